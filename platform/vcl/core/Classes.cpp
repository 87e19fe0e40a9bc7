/*
 * Implements the base classes of the component library: class names from run-time type data,
 * copying between objects, ownership of components, and the pointer, string and item lists.
 * Components and collection items are linked to their holder from both sides, and their
 * destructors undo the link, so deleting one also takes it off the holder's list. TStrings builds
 * its text formats and searches on a few virtual primitives that TStringList supplies over its own
 * storage. Changes can be bracketed by BeginUpdate and EndUpdate; while the update count is above
 * zero, TStringList and TCollection hold back their change notices and send one at the end.
 */
#include "vcl/core/Classes.h"

#include "vcl/core/DbFiles.h"
#include "vcl/core/Props.h"
#include "vcl/core/Utf8.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

// ---------------------------------------------------------------- class names

std::string ClassNameOf(const std::type_info& ti) {
  // A name that cannot be demangled is used as type_info gives it. The demangled buffer comes from
  // malloc, hence the free.
  int status = 0;
  char* dem = abi::__cxa_demangle(ti.name(), nullptr, nullptr, &status);
  std::string full = (status == 0 && dem) ? dem : ti.name();
  std::free(dem);
  // Drop template arguments and namespaces: the class's own name.
  size_t lt = full.find('<');
  // Template arguments go first, since they may hold "::" themselves: a::B<c::D> becomes a::B and
  // then B.
  if (lt != std::string::npos) full.resize(lt);
  size_t colon = full.rfind("::");
  if (colon != std::string::npos) full = full.substr(colon + 2);
  return full;
}

// Climbs the type data of the Itanium C++ ABI: a class with one plain base is an
// __si_class_type_info, one with several or virtual bases a __vmi_class_type_info whose bases are
// tried in turn. A class without bases is neither and ends the search with false.
bool TypeInheritsFromName(const std::type_info& ti, std::string_view name) {
  if (SameText(ClassNameOf(ti), name)) return true;
  if (auto si = dynamic_cast<const abi::__si_class_type_info*>(&ti))
    return TypeInheritsFromName(*si->__base_type, name);
  if (auto vmi = dynamic_cast<const abi::__vmi_class_type_info*>(&ti)) {
    for (unsigned i = 0; i < vmi->__base_count; ++i)
      if (TypeInheritsFromName(*vmi->__base_info[i].__base_type, name)) return true;
  }
  return false;
}

bool TObject::ClassNameIs(std::string_view name) const { return SameText(ClassName(), name); }

// ---------------------------------------------------------------- TPersistent

void TPersistent::Assign(const TPersistent* source) {
  // The source does the copying through its AssignTo. A class that can read a given source
  // overrides Assign and passes the rest here; if the source does not know the target either, the
  // base AssignTo throws.
  if (source) {
    source->AssignTo(this);
    return;
  }
  throw EConvertError("Cannot assign a nil to a " + ClassName());
}

void TPersistent::AssignTo(TPersistent* dest) const {
  throw EConvertError("Cannot assign a " + ClassName() + " to a " + dest->ClassName());
}

// ---------------------------------------------------------------- TComponent

TComponent::TComponent(TComponent* owner) {
  if (owner) owner->InsertComponent(this);
}

// Linked components are told first, then the owned ones are destroyed, and only then does the
// component leave its owner. By now the derived parts are gone, so virtual calls on this object
// reach the versions of TComponent.
TComponent::~TComponent() {
  destroying_ = true;
  // Walks a copy, because a notified component may drop links and so change freeNotifies_ during
  // the loop.
  for (TComponent* c : std::vector<TComponent*>(freeNotifies_)) {
    c->Notification(this, TOperation::opRemove);
    // Taken out here as well, so that no pointer to this object stays behind when an override of
    // Notification does not call the base.
    auto& back = c->freeNotifies_;
    back.erase(std::remove(back.begin(), back.end(), this), back.end());
  }
  freeNotifies_.clear();
  DestroyComponents();
  if (owner_) owner_->RemoveComponent(this);
}

void TComponent::SetName(const std::string& name) {
  if (name == name_) return;
  if (!name.empty() && owner_) {
    // Names are unique within an owner, ignoring case. The search may find the component itself,
    // as when Edit1 becomes EDIT1, and that is allowed.
    TComponent* other = owner_->FindComponent(name);
    if (other && other != this) throw EComponentError("A component named " + name + " already exists");
  }
  name_ = name;
}

TComponent* TComponent::FindComponent(std::string_view name) const {
  // Unnamed components have an empty name, so without this test an empty search would return the
  // first of them.
  if (name.empty()) return nullptr;
  for (TComponent* c : components_)
    if (SameText(c->name_, name)) return c;
  return nullptr;
}

void TComponent::InsertComponent(TComponent* c) {
  // A component has one owner at most, so it leaves the former one before it joins this list.
  if (c->owner_) c->owner_->RemoveComponent(c);
  components_.push_back(c);
  c->owner_ = this;
  Notification(c, TOperation::opInsert);
}

void TComponent::RemoveComponent(TComponent* c) {
  auto it = std::find(components_.begin(), components_.end(), c);
  if (it == components_.end()) return;
  // Sent while the component is still listed and still has its owner. The position is then
  // searched again, because an override of Notification may change the list and make the iterator
  // invalid.
  Notification(c, TOperation::opRemove);
  components_.erase(std::find(components_.begin(), components_.end(), c));
  c->owner_ = nullptr;
}

void TComponent::DestroyComponents() {
  // Goes from the newest to the oldest and reads the list afresh each time, since a destructor may
  // remove other components too. RemoveComponent clears owner_ before the delete, so the dying
  // component does not call back here.
  while (!components_.empty()) {
    TComponent* c = components_.back();
    RemoveComponent(c);
    delete c;
  }
}

void TComponent::Notification(TComponent* c, TOperation op) {
  if (op == TOperation::opRemove) {
    freeNotifies_.erase(std::remove(freeNotifies_.begin(), freeNotifies_.end(), c), freeNotifies_.end());
  }
}

// Links both components to each other, so whichever is destroyed first tells the other and leaves
// no pointer to itself. A repeated call adds nothing; null and the component itself are ignored.
void TComponent::FreeNotification(TComponent* c) {
  if (!c || c == this) return;
  if (std::find(freeNotifies_.begin(), freeNotifies_.end(), c) == freeNotifies_.end()) freeNotifies_.push_back(c);
  if (std::find(c->freeNotifies_.begin(), c->freeNotifies_.end(), this) == c->freeNotifies_.end())
    c->freeNotifies_.push_back(this);
}

void TComponent::RemoveFreeNotification(TComponent* c) {
  if (!c) return;
  freeNotifies_.erase(std::remove(freeNotifies_.begin(), freeNotifies_.end(), c), freeNotifies_.end());
  c->freeNotifies_.erase(std::remove(c->freeNotifies_.begin(), c->freeNotifies_.end(), this),
                         c->freeNotifies_.end());
}

// ---------------------------------------------------------------- TList

void TList::Check(int index) const {
  if (index < 0 || index >= GetCount()) throw EListError("List index out of bounds (" + std::to_string(index) + ")");
}

int TList::Add(void* item) {
  items_.push_back(item);
  return GetCount() - 1;
}

void TList::Insert(int index, void* item) {
  // An index equal to the count is allowed and appends.
  if (index < 0 || index > GetCount()) throw EListError("List index out of bounds (" + std::to_string(index) + ")");
  items_.insert(items_.begin() + index, item);
}

void TList::Delete(int index) {
  Check(index);
  items_.erase(items_.begin() + index);
}

int TList::Remove(void* item) {
  int i = IndexOf(item);
  if (i >= 0) Delete(i);
  return i;
}

int TList::IndexOf(void* item) const {
  auto it = std::find(items_.begin(), items_.end(), item);
  return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

// The target is the index the item has afterwards: Move(0, 2) on A B C D takes A out, leaving B C
// D, and puts it back at 2, giving B C A D.
void TList::Move(int from, int to) {
  if (from == to) return;
  Check(from);
  Check(to);
  void* item = items_[from];
  items_.erase(items_.begin() + from);
  items_.insert(items_.begin() + to, item);
}

void TList::Exchange(int a, int b) {
  Check(a);
  Check(b);
  std::swap(items_[a], items_[b]);
}

// Answers the pointer it took out, or null if it was not in the list; the object itself is not
// deleted.
void* TList::Extract(void* item) {
  int i = IndexOf(item);
  if (i < 0) return nullptr;
  Delete(i);
  return item;
}

void* TList::Get(int index) const {
  Check(index);
  return items_[index];
}

void TList::Put(int index, void* item) {
  Check(index);
  items_[index] = item;
}

// Growing fills the new places with null. Shrinking drops the pointers at the end without deleting
// what they point to.
void TList::SetCount(int n) {
  if (n < 0) throw EListError("List count out of bounds");
  items_.resize(n, nullptr);
}

void TList::Pack() { items_.erase(std::remove(items_.begin(), items_.end(), nullptr), items_.end()); }

// The comparison answers below, at or above zero and must be a consistent order, as
// std::stable_sort requires. Items that compare equal keep their order.
void TList::Sort(const std::function<int(void*, void*)>& compare) {
  std::stable_sort(items_.begin(), items_.end(), [&](void* a, void* b) { return compare(a, b) < 0; });
}

// ---------------------------------------------------------------- TStrings

void TStrings::Put(int index, const std::string& s) {
  TObject* obj = GetObject(index);
  Delete(index);
  InsertObject(index, s, obj);
}

// The base keeps no objects. A list that stores them has to override both this and PutObject.
TObject* TStrings::GetObject(int) const { return nullptr; }
void TStrings::PutObject(int, TObject*) {}

int TStrings::Add(const std::string& s) {
  int n = GetCount();
  Insert(n, s);
  return n;
}

int TStrings::AddObject(const std::string& s, TObject* obj) {
  // The place comes from Add, since a sorted list need not put the line at the end.
  int i = Add(s);
  PutObject(i, obj);
  return i;
}

void TStrings::InsertObject(int index, const std::string& s, TObject* obj) {
  Insert(index, s);
  PutObject(index, obj);
}

void TStrings::AddStrings(const TStrings* other) {
  BeginUpdate();
  for (int i = 0; i < other->GetCount(); ++i) AddObject(other->Get(i), other->GetObject(i));
  EndUpdate();
}

void TStrings::Move(int from, int to) {
  if (from == to) return;
  std::string s = Get(from);
  TObject* obj = GetObject(from);
  Delete(from);
  InsertObject(to, s, obj);
}

void TStrings::Exchange(int a, int b) {
  // All four values are read before the first write, because the first Put already overwrites line
  // a.
  std::string sa = Get(a), sb = Get(b);
  TObject *oa = GetObject(a), *ob = GetObject(b);
  Put(a, sb);
  PutObject(a, ob);
  Put(b, sa);
  PutObject(b, oa);
}

int TStrings::IndexOf(std::string_view s) const {
  for (int i = 0; i < GetCount(); ++i)
    if (SameText(Get(i), s)) return i;
  return -1;
}

// A line without "=" has an empty name, so the second test keeps a search for an empty name from
// matching it.
int TStrings::IndexOfName(std::string_view name) const {
  for (int i = 0; i < GetCount(); ++i)
    if (SameText(GetName(i), name) && Get(i).find('=') != std::string::npos) return i;
  return -1;
}

int TStrings::IndexOfObject(const TObject* obj) const {
  for (int i = 0; i < GetCount(); ++i)
    if (GetObject(i) == obj) return i;
  return -1;
}

void TStrings::Assign(const TPersistent* source) {
  if (auto other = dynamic_cast<const TStrings*>(source)) {
    // Clearing the target would empty the source too if both were the same list.
    if (other == this) return;
    BeginUpdate();
    Clear();
    AddStrings(other);
    EndUpdate();
    return;
  }
  TPersistent::Assign(source);
}

// Lines must match exactly, case included, and in the same order; the attached objects are not
// compared.
bool TStrings::Equals(const TStrings* other) const {
  if (GetCount() != other->GetCount()) return false;
  for (int i = 0; i < GetCount(); ++i)
    if (Get(i) != other->Get(i)) return false;
  return true;
}

// The last line gets its line break too. SetText adds no empty line for a final break, so the
// lines read back the same provided none holds a break itself.
std::string TStrings::GetText() const {
  std::string out;
  for (int i = 0; i < GetCount(); ++i) {
    out += Get(i);
    out += "\r\n";
  }
  return out;
}

// Takes CR, LF and CR LF each as one break. In "a", CR, LF, LF, "b" the first pair ends "a", the
// second LF gives an empty line, and "b" follows.
void TStrings::SetText(std::string_view text) {
  BeginUpdate();
  Clear();
  size_t start = 0;
  while (start < text.size()) {
    size_t e = text.find_first_of("\r\n", start);
    if (e == std::string_view::npos) {
      Add(std::string(text.substr(start)));
      break;
    }
    Add(std::string(text.substr(start, e - start)));
    start = e + 1;
    if (text[e] == '\r' && start < text.size() && text[start] == '\n') ++start;
  }
  EndUpdate();
}

// An empty item is quoted so that a list of one empty line differs from an empty list. Unless
// strictDelimiter_ is set, blanks and control characters also call for quotes, since the reader
// splits on them. Quotes inside are doubled: a"b becomes "a""b".
std::string TStrings::QuoteItem(const std::string& s, char delim) const {
  bool needs = s.empty() || s.find(quoteChar_) != std::string::npos || s.find(delim) != std::string::npos;
  if (!strictDelimiter_)
    needs = needs || std::any_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) <= ' '; });
  if (!needs) return s;
  std::string q(1, quoteChar_);
  for (char c : s) {
    q += c;
    if (c == quoteChar_) q += c;
  }
  q += quoteChar_;
  return q;
}

std::string TStrings::GetDelimitedText() const {
  if (GetCount() == 1 && Get(0).empty()) return std::string(2, quoteChar_);
  std::string out;
  for (int i = 0; i < GetCount(); ++i) {
    if (i) out += delimiter_;
    out += QuoteItem(Get(i), delimiter_);
  }
  return out;
}

// Reads what GetDelimitedText writes, and looser text too. Without strictDelimiter_, blanks
// separate items as well and are skipped around delimiters: with a comma, the text a, "b c", gives
// a, then b c, then an empty item. With it, only the delimiter separates and blanks belong to the
// item.
void TStrings::SetDelimitedText(std::string_view text) {
  BeginUpdate();
  Clear();
  auto isSep = [&](char c) {
    return c == delimiter_ || (!strictDelimiter_ && static_cast<unsigned char>(c) <= ' ' && c != '\0');
  };
  size_t p = 0, n = text.size();
  auto skipBlanks = [&] {
    if (!strictDelimiter_)
      while (p < n && static_cast<unsigned char>(text[p]) <= ' ') ++p;
  };
  skipBlanks();
  while (p < n) {
    std::string item;
    if (text[p] == quoteChar_) {
      ++p;
      while (p < n) {
        if (text[p] == quoteChar_) {
          // A doubled quote stands for one and the item goes on; a single one closes it. Text
          // between the closing quote and the next separator still joins the item, so "a"b reads
          // as ab.
          if (p + 1 < n && text[p + 1] == quoteChar_) {
            item += quoteChar_;
            p += 2;
            continue;
          }
          ++p;
          break;
        }
        item += text[p++];
      }
      while (p < n && !isSep(text[p])) item += text[p++];
    } else {
      while (p < n && !isSep(text[p])) item += text[p++];
    }
    Add(item);
    skipBlanks();
    if (p < n && text[p] == delimiter_) {
      ++p;
      skipBlanks();
      // A delimiter at the very end announces one more item, which the loop would not reach.
      if (p >= n) Add("");
    }
  }
  EndUpdate();
}

std::string TStrings::GetCommaText() const {
  TStringList copy;
  copy.Assign(this);
  copy.SetDelimiter(',');
  copy.SetQuoteChar('"');
  return copy.GetDelimitedText();
}

void TStrings::SetCommaText(std::string_view text) {
  // The list's own settings are put aside for the parse, which needs comma, double quote and
  // splitting on blanks, and are put back afterwards.
  char d = delimiter_, q = quoteChar_;
  bool strict = strictDelimiter_;
  delimiter_ = ',';
  quoteChar_ = '"';
  strictDelimiter_ = false;
  SetDelimitedText(text);
  delimiter_ = d;
  quoteChar_ = q;
  strictDelimiter_ = strict;
}

std::string TStrings::GetName(int index) const {
  std::string s = Get(index);
  size_t e = s.find('=');
  return e == std::string::npos ? std::string() : s.substr(0, e);
}

// Splits at the first "=", so in a=b=c the name is a and the value b=c. A line without one gives
// an empty value.
std::string TStrings::GetValueFromIndex(int index) const {
  std::string s = Get(index);
  size_t e = s.find('=');
  return e == std::string::npos ? std::string() : s.substr(e + 1);
}

std::string TStrings::GetValue(std::string_view name) const {
  int i = IndexOfName(name);
  return i < 0 ? std::string() : GetValueFromIndex(i);
}

void TStrings::SetValue(std::string_view name, const std::string& value) {
  int i = IndexOfName(name);
  // An empty value removes the line, so a name cannot be given an empty value this way.
  if (value.empty()) {
    if (i >= 0) Delete(i);
    return;
  }
  std::string line = std::string(name) + "=" + value;
  if (i >= 0)
    Put(i, line);
  else
    Add(line);
}

void TStrings::LoadFromFile(const std::string& path) {
  // Its descriptor, once closed, would take the database's locks with it.
  if (IsDatabaseFile(path)) throw EInOutError("To jest plik bazy danych programu: \"" + path + "\"");
  // Binary mode leaves the line breaks as they are in the file; SetText handles every kind.
  std::ifstream in(path, std::ios::binary);
  if (!in) throw EInOutError("Cannot open file \"" + path + "\"");
  std::ostringstream ss;
  ss << in.rdbuf();
  SetText(ss.str());
}

void TStrings::SaveToFile(const std::string& path) const {
  // Tested before the open, since truncation would already have emptied the file.
  if (IsDatabaseFile(path)) throw EInOutError("To jest plik bazy danych programu: \"" + path + "\"");
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) throw EInOutError("Cannot create file \"" + path + "\"");
  out << GetText();
  if (!out) throw EInOutError("Cannot write file \"" + path + "\"");
}

// ---------------------------------------------------------------- TStringList

TStringList::~TStringList() {
  if (ownsObjects_)
    for (auto& it : items_) delete it.obj;
}

void TStringList::Check(int index) const {
  if (index < 0 || index >= GetCount())
    throw EListError("List index out of bounds (" + std::to_string(index) + ")");
}

void TStringList::FreeObject(TObject* obj) {
  if (ownsObjects_) delete obj;
}

// Silent while an update is open; EndUpdate makes up for it with one OnChange when the outermost
// one closes.
void TStringList::Changed() {
  if (GetUpdateCount() == 0 && OnChange) OnChange(this);
}

void TStringList::Changing() {
  if (GetUpdateCount() == 0 && OnChanging) OnChanging(this);
}

void TStringList::EndUpdate() {
  TStrings::EndUpdate();
  if (GetUpdateCount() == 0) Changed();
}

std::string TStringList::Get(int index) const {
  Check(index);
  return items_[index].s;
}

void TStringList::Put(int index, const std::string& s) {
  // Writing at a chosen place could break the order that the binary search in Find relies on.
  if (sorted_) throw EListError("Operation not allowed on sorted list");
  Check(index);
  Changing();
  items_[index].s = s;
  Changed();
}

TObject* TStringList::GetObject(int index) const {
  Check(index);
  return items_[index].obj;
}

void TStringList::PutObject(int index, TObject* obj) {
  Check(index);
  Changing();
  items_[index].obj = obj;
  Changed();
}

void TStringList::Insert(int index, const std::string& s) {
  if (sorted_) throw EListError("Operation not allowed on sorted list");
  if (index < 0 || index > GetCount()) throw EListError("List index out of bounds (" + std::to_string(index) + ")");
  Changing();
  items_.insert(items_.begin() + index, Item{s, nullptr});
  Changed();
}

// A sorted list takes the place from Find. For a line already there, dupIgnore answers the
// existing index with no event, dupError throws, and dupAccept inserts the new line before its
// equals.
int TStringList::Add(const std::string& s) {
  if (!sorted_) {
    Changing();
    items_.push_back(Item{s, nullptr});
    Changed();
    return GetCount() - 1;
  }
  int index;
  if (Find(s, index)) {
    if (duplicates_ == TDuplicates::dupIgnore) return index;
    if (duplicates_ == TDuplicates::dupError) throw EListError("String list does not allow duplicates");
  }
  Changing();
  items_.insert(items_.begin() + index, Item{s, nullptr});
  Changed();
  return index;
}

void TStringList::Delete(int index) {
  Check(index);
  Changing();
  // The line leaves the list before its object is freed, so the object's destructor no longer
  // finds it there.
  TObject* obj = items_[index].obj;
  items_.erase(items_.begin() + index);
  FreeObject(obj);
  Changed();
}

void TStringList::Clear() {
  if (items_.empty()) return;
  Changing();
  // The items are moved aside first, so the list is already empty while the owned objects are
  // destroyed. A list that was empty raises no events.
  auto old = std::move(items_);
  items_.clear();
  for (auto& it : old) FreeObject(it.obj);
  Changed();
}

// The one order used by sorting, Find and IndexOf; they must agree, or the binary search would
// miss lines.
int TStringList::CompareStrings(std::string_view a, std::string_view b) const {
  return caseSensitive_ ? AnsiCompareStr(a, b) : AnsiCompareText(a, b);
}

int TStringList::IndexOf(std::string_view s) const {
  if (!sorted_) {
    for (int i = 0; i < GetCount(); ++i)
      if (CompareStrings(items_[i].s, s) == 0) return i;
    return -1;
  }
  int index;
  return Find(s, index) ? index : -1;
}

// Binary search, valid only while the list is in CompareStrings order. If the line is missing,
// index is where it belongs: for d in a, c, e the search passes c, then e, and ends with index 2.
bool TStringList::Find(std::string_view s, int& index) const {
  int lo = 0, hi = GetCount() - 1;
  bool found = false;
  while (lo <= hi) {
    int mid = (lo + hi) / 2;
    int c = CompareStrings(items_[mid].s, s);
    if (c < 0) {
      lo = mid + 1;
    } else {
      hi = mid - 1;
      if (c == 0) {
        found = true;
        // Without duplicates the match is final: hi is already below mid, so the loop ends with
        // index at mid. With dupAccept the search goes on to the left and ends at the first of the
        // equal lines.
        if (duplicates_ != TDuplicates::dupAccept) lo = mid;
      }
    }
  }
  index = lo;
  return found;
}

void TStringList::Sort() {
  CustomSort([](TStringList* l, int a, int b) { return l->CompareStrings(l->items_[a].s, l->items_[b].s); });
}

// Lines that compare equal keep their order, and each object moves with its line. The comparison
// gets indexes into the unsorted list, so it must not change the list.
void TStringList::CustomSort(const std::function<int(TStringList*, int, int)>& compare) {
  if (items_.size() < 2) return;
  Changing();
  // Sort indexes so the comparison sees the list as it stands.
  std::vector<int> order(items_.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return compare(this, a, b) < 0; });
  std::vector<Item> sorted;
  sorted.reserve(items_.size());
  for (int i : order) sorted.push_back(items_[i]);
  items_ = std::move(sorted);
  Changed();
}

void TStringList::SetSorted(bool sorted) {
  if (sorted == sorted_) return;
  // Only switching on sorts; switching off keeps the present order. Duplicates already in the list
  // stay, as duplicates_ is checked only in Add.
  if (sorted) Sort();
  sorted_ = sorted;
}

void TStringList::SetCaseSensitive(bool b) {
  if (!SetChanged(caseSensitive_, b)) return;
  // The order depends on the case setting, so a sorted list is sorted again to keep Find working.
  if (sorted_) Sort();
}

// ---------------------------------------------------------------- TCollection

TCollectionItem::TCollectionItem(TCollection* collection) { SetCollection(collection); }

// This is how a plain delete takes an item out of its collection; Delete, Clear and the
// collection's destructor rely on it.
TCollectionItem::~TCollectionItem() {
  if (collection_) collection_->RemoveItem(this);
}

// RemoveItem and InsertItem set collection_ themselves. Null only detaches the item.
void TCollectionItem::SetCollection(TCollection* c) {
  if (c == collection_) return;
  if (collection_) collection_->RemoveItem(this);
  if (c) c->InsertItem(this);
}

// The index is not stored but searched for, so it stays right after moves and removals, at a cost
// that grows with the list.
int TCollectionItem::GetIndex() const {
  if (!collection_) return -1;
  auto& v = collection_->items_;
  auto it = std::find(v.begin(), v.end(), this);
  return it == v.end() ? -1 : static_cast<int>(it - v.begin());
}

void TCollectionItem::SetIndex(int index) {
  if (collection_) collection_->MoveItem(this, index);
}

void TCollectionItem::Changed(bool allItems) {
  // Update gets the one changed item, or null when the whole collection is concerned.
  if (collection_ && collection_->updateCount_ == 0) collection_->Update(allItems ? nullptr : this);
}

TCollection::TCollection(ItemFactory factory) : factory_(std::move(factory)) {}

TCollection::~TCollection() {
  // The raised count silences Update and clearing_ silences Notify while the items go. Each
  // deleted item removes itself from items_, which is what ends the loop.
  updateCount_ = 1;
  clearing_ = true;
  while (!items_.empty()) delete items_.back();
}

void TCollection::InsertItem(TCollectionItem* item) {
  items_.push_back(item);
  item->collection_ = this;
  // Ids count up and are not given again within the collection; an item that comes from another
  // collection gets a new one.
  item->id_ = nextId_++;
  Notify(item, true);
  Changed();
}

void TCollection::RemoveItem(TCollectionItem* item) {
  auto it = std::find(items_.begin(), items_.end(), item);
  if (it == items_.end()) return;
  // Notify runs while the item is still listed and attached. The place is searched again
  // afterwards, because Notify may have changed the list.
  if (!clearing_) Notify(item, false);
  items_.erase(std::find(items_.begin(), items_.end(), item));
  item->collection_ = nullptr;
  if (!clearing_) Changed();
}

void TCollection::MoveItem(TCollectionItem* item, int newIndex) {
  int cur = item->GetIndex();
  if (cur < 0) return;
  // An index out of range means the nearest end: with three items, 10 becomes 2 and -1 becomes 0.
  newIndex = std::clamp(newIndex, 0, GetCount() - 1);
  if (cur == newIndex) return;
  items_.erase(items_.begin() + cur);
  items_.insert(items_.begin() + newIndex, item);
  Changed();
}

TCollectionItem* TCollection::Add() {
  TCollectionItem* item = factory_(this);
  // An item that the factory made without attaching it to this collection is attached here.
  if (item->collection_ != this) item->SetCollection(this);
  return item;
}

TCollectionItem* TCollection::Insert(int index) {
  // The item is added at the end and then moved, which would be two changes; the open update makes
  // them one. The handler closes it as well, or the count would stay raised and silence later
  // changes.
  BeginUpdate();
  TCollectionItem* item = nullptr;
  try {
    item = Add();
    item->SetIndex(index);
  } catch (...) {
    EndUpdate();
    throw;
  }
  EndUpdate();
  return item;
}

// The item's destructor takes it off the list.
void TCollection::Delete(int index) { delete GetItem(index); }

void TCollection::Clear() {
  if (items_.empty()) return;
  BeginUpdate();
  try {
    while (!items_.empty()) delete items_.back();
  } catch (...) {
    EndUpdate();
    throw;
  }
  EndUpdate();
}

TCollectionItem* TCollection::GetItem(int index) const {
  if (index < 0 || index >= GetCount()) throw EListError("List index out of bounds (" + std::to_string(index) + ")");
  return items_[index];
}

TCollectionItem* TCollection::FindItemID(int id) const {
  for (auto* i : items_)
    if (i->id_ == id) return i;
  return nullptr;
}

void TCollection::BeginUpdate() { ++updateCount_; }

void TCollection::EndUpdate() {
  // A surplus EndUpdate does nothing, so the count cannot fall below zero.
  if (updateCount_ > 0 && --updateCount_ == 0) Changed();
}

void TCollection::Changed() {
  if (updateCount_ == 0) Update(nullptr);
}

void TCollection::Assign(const TPersistent* source) {
  auto other = dynamic_cast<const TCollection*>(source);
  if (!other) {
    TPersistent::Assign(source);
    return;
  }
  if (other == this) return;
  BeginUpdate();
  try {
    Clear();
    // Items are made by this collection's own factory, and each copies its counterpart through
    // Assign. They are new objects with new ids, so pointers to the former items are no longer
    // valid.
    for (auto* src : other->items_) Add()->Assign(src);
  } catch (...) {
    EndUpdate();
    throw;
  }
  EndUpdate();
}
