#pragma once
// TMNamedItem: an item of the library's named collections (sections,
// configuration parameters, command buttons, tool icons, tool-panel buttons):
// its name, compared the Mctlname way, and shown as its display name. Each
// item checks and sets its name its own way (its ValidateName and SetName).
#include "controls/Mctlname.h"
#include "vcl/core/Classes.h"

class TMNamedItem : public TCollectionItem {
public:
  using TCollectionItem::TCollectionItem;

  // Both trimmed; false when either is empty; else equal ignoring letter case.
  static bool IsTheSameName(const AnsiString& A, const AnsiString& B) { return MIsTheSameName(A, B); }
  bool HasName(const AnsiString& AName) const { return IsTheSameName(name_, AName); }
  const AnsiString& GetName() const { return name_; }
  // The name, or the item's default when it has none.
  std::string GetDisplayName() const override { return name_.empty() ? TCollectionItem::GetDisplayName() : name_; }

protected:
  AnsiString name_;
};
