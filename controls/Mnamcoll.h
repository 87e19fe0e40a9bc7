#pragma once
// Typed access to the library's collections of named items (sections,
// configuration parameters, command buttons, tool icons and buttons, tool-panel
// buttons): by index, by name, adding, the check that a name is free, and work
// inside the collection's update bracket. Item names follow Mctlname; an item
// type offers HasName.
#include "controls/Mctlname.h"
#include "controls/Mctrlerr.h"
#include "qx7tools/Mexcept.h"
#include "vcl/core/Classes.h"

#include <string>

// The item at Index; raises code with the index as text outside 0..Count-1.
template <class Item>
Item* MItemAt(const TCollection& c, int Index, int code) {
  if (Index < 0 || Index >= c.GetCount()) RaiseCtrlsError(code, std::to_string(Index));
  return static_cast<Item*>(c.GetItem(Index));
}

// The first item with that name, or null.
template <class Item>
Item* MFindNamed(const TCollection& c, const AnsiString& Name) {
  for (int i = 0; i < c.GetCount(); ++i)
    if (auto* item = dynamic_cast<Item*>(c.GetItem(i)); item && item->HasName(Name)) return item;
  return nullptr;
}

// MFindNamed; raises code with the name when there is none.
template <class Item>
Item* MNamedOrRaise(const TCollection& c, const AnsiString& Name, int code) {
  Item* item = MFindNamed<Item>(c, Name);
  if (!item) RaiseCtrlsError(code, Name);
  return item;
}

// A new item; raises code when the collection made an item of another kind.
template <class Item>
Item* MAddItem(TCollection& c, int code) {
  auto* item = dynamic_cast<Item*>(c.TCollection::Add());
  if (!item) RaiseCtrlsError(code);
  return item;
}

// Raises code with text when another item of self's collection has the name;
// the empty name is always free.
template <class Item>
void MCheckNameFree(const Item* self, const AnsiString& Name, int code, const AnsiString& text) {
  const TCollection* c = self->GetCollection();
  if (Name.empty() || !c) return;
  for (int i = 0; i < c->GetCount(); ++i)
    if (auto* other = dynamic_cast<const Item*>(c->GetItem(i)); other && other != self && other->HasName(Name))
      RaiseCtrlsError(code, text);
}

// The name Value gives self: trimmed, checked by Item::ValidateName and free
// in self's collection (raises usedCode with Value when taken); false when it
// is self's name already.
template <class Item>
bool MNewName(const Item* self, const AnsiString& Value, int usedCode, AnsiString& Name) {
  Name = Trim(Value);
  if (Name == self->GetName()) return false;
  Name = Item::ValidateName(Name);
  MCheckNameFree(self, Name, usedCode, Value);
  return true;
}

// Source as an Item when its class is className or derives from it; else null.
template <class Item>
const Item* MSameKind(const TPersistent* Source, const char* className) {
  return Source && IsNameOfObjectParentClass(Source, className, true) ? dynamic_cast<const Item*>(Source) : nullptr;
}

// Takes Name, or no name when Name is refused (malformed or taken).
template <class Item>
void MTakeNameOrNone(Item& item, const AnsiString& Name) {
  try {
    item.SetName(Name);
  } catch (const std::exception&) {
    item.SetName(AnsiString());
  }
}

// Whether a caption only repeats the item's name (or both are empty): such a
// caption follows the item's new name.
inline bool MCaptionFollowsName(const AnsiString& Caption, const AnsiString& Name) {
  return (Caption.empty() && Name.empty()) || MIsTheSameName(Caption, Name);
}

// Names an unnamed item after its caption; a name derived from the caption
// that the item refuses (malformed or taken) leaves it unnamed.
template <class Item>
void MNameAfterCaption(Item& item, const AnsiString& Caption) {
  if (!item.GetName().empty()) return;
  try {
    item.SetName(MNameFromCaption(Caption));
  } catch (const std::exception&) {
  }
}

// Runs work between BeginUpdate and EndUpdate of c (when not null); the
// bracket is closed also when the work raises.
template <class Work>
void MInUpdate(TCollection* c, Work&& work) {
  if (c) c->BeginUpdate();
  try {
    work();
  } catch (...) {
    if (c) c->EndUpdate();
    throw;
  }
  if (c) c->EndUpdate();
}
