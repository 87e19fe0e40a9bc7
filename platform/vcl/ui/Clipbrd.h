#pragma once
// The clipboard (Qt's): text and pictures.
#include "vcl/core/Classes.h"
#include "vcl/ui/Windows.h"

#include <string>

enum : UINT { CF_TEXT = 1, CF_BITMAP = 2, CF_UNICODETEXT = 13, CF_PICTURE = 0xFFFE };

class TClipboard : public TPersistent {
public:
  std::string GetAsText() const;
  void SetAsText(const std::string& v);
  bool HasFormat(UINT Format) const;
  void Clear();
  // Open and Close bracket several writes; Qt needs no bracket.
  void Open() {}
  void Close() {}
  // Puts a graphic or picture on the clipboard.
  void Assign(const TPersistent* source) override;

protected:
  // Copies the clipboard's picture into a graphic or picture.
  void AssignTo(TPersistent* dest) const override;
};

TClipboard* Clipboard();
