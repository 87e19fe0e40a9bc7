/*
 * Holds a data set's records in memory with one current position and tells the attached data
 * interfaces of changes. Open, Close and Refresh replace the records, the first and last through
 * the descendant's InternalOpen; other methods move the position or edit records, whose values
 * match the fields by index. Changes are announced through Notify, which holds them back between
 * BeginUpdate and EndUpdate. Edits stay marked as record states until ApplyUpdates hands them to
 * OnUpdateRecord or CommitUpdates accepts them as they are.
 */
#include "qx7data/Mdataset.h"

#include "qx7data/Mdataerr.h"
#include "vcl/core/Finally.h"

#include <algorithm>

namespace {
// One shared NULL, so the value readers can return a reference even without a current record or a
// matching field.
const TMValue& NullValue() {
  static const TMValue v;
  return v;
}
}  // namespace

TMDataInterface::TMDataInterface(TComponent* owner, TObject* control) : TComponent(owner), control_(control) {}

TMDataInterface::~TMDataInterface() {
  if (dataSet_) dataSet_->Detach(this);
}

void TMDataInterface::SetDataSet(TMCustomDataSet* dataSet) {
  if (dataSet == dataSet_) return;
  if (dataSet_) dataSet_->Detach(this);
  dataSet_ = dataSet;
  if (dataSet_) dataSet_->Attach(this);
  if (OnNotify) OnNotify(this, mdaDataSetChanged, 0);
}

TMCustomDataSet::TMCustomDataSet(TComponent* owner) : TComponent(owner), fields_(this) {}

TMCustomDataSet::~TMCustomDataSet() {
  DiscardRecords();
  // links_ is emptied and the interface's dataSet_ cleared before its handler runs, so the handler
  // finds no data set and does not detach from the one being destroyed.
  std::vector<TMDataInterface*> links = links_;
  links_.clear();
  for (TMDataInterface* l : links) {
    l->dataSet_ = nullptr;
    if (l->OnNotify) l->OnNotify(l, mdaDataSetChanged, 0);
  }
}

void TMCustomDataSet::Attach(TMDataInterface* link) { links_.push_back(link); }

void TMCustomDataSet::Detach(TMDataInterface* link) {
  links_.erase(std::remove(links_.begin(), links_.end(), link), links_.end());
}

void TMCustomDataSet::NotifyInterfaces(TMDataInterfaceAction action, int param) {
  // Handlers may attach or detach interfaces, so a copy is walked and each entry is checked
  // against links_ before its call.
  std::vector<TMDataInterface*> links = links_;
  for (TMDataInterface* l : links) {
    if (std::find(links_.begin(), links_.end(), l) == links_.end()) continue;
    if (l->OnNotify) l->OnNotify(l, action, param);
  }
}

void TMCustomDataSet::Notify(TMDataInterfaceAction action, int param) {
  if (links_.empty()) return;
  // Changes held back here are dropped, not queued: a listener has to read the data set again on
  // mdaEndUpdate.
  if (update_ > 0 && action != mdaBeginUpdate && action != mdaEndUpdate) return;
  if (scrollUpdate_ > 0 && (action == mdaBeforeScroll || action == mdaAfterScroll)) return;
  NotifyInterfaces(action, param);
}

void TMCustomDataSet::BeginUpdate() {
  if (update_++ == 0) Notify(mdaBeginUpdate, 0);
}

void TMCustomDataSet::EndUpdate() {
  if (update_ == 0) return;
  if (--update_ == 0) Notify(mdaEndUpdate, 0);
}

void TMCustomDataSet::BeginScrollUpdate() {
  if (scrollUpdate_++ == 0) {
    savedPosition_ = position_;
    savedEof_ = eof_;
    savedBof_ = bof_;
  }
}

void TMCustomDataSet::EndScrollUpdate() {
  if (scrollUpdate_ == 0) return;
  if (--scrollUpdate_ > 0) return;
  const int count = GetCount();
  // With 5 records left, a saved position 7 becomes 4, and the scroll notifications are sent once
  // for the whole move. An unchanged position restores the saved flags and sends nothing.
  int target = std::min(savedPosition_, count - 1);
  if (target < 0 && count > 0) target = 0;
  position_ = target;
  if (target == savedPosition_) {
    eof_ = savedEof_;
    bof_ = savedBof_;
  } else {
    eof_ = bof_ = count == 0;
    Notify(mdaBeforeScroll, savedPosition_);
    Notify(mdaAfterScroll, target);
  }
}

void TMCustomDataSet::DiscardRecords() {
  {
    // The records move to a local first, so an OnDeleteData handler already sees the data set
    // empty. The block ends before the arena is reset because the destructors of the values still
    // touch arena memory.
    std::vector<TMRecord> records = std::move(records_);
    records_.clear();
    deleted_.clear();
    for (TMRecord& r : records)
      if (r.data && OnDeleteData) {
        void* data = r.data;
        r.data = nullptr;
        OnDeleteData(this, data);
      }
  }
  // A handler may have added records, and then their memory must not be handed out again.
  if (records_.empty() && deleted_.empty()) arena_.Reset();
}

void TMCustomDataSet::Open() {
  if (active_) return;
  BeginUpdate();
  Finally end{[this] { EndUpdate(); }};
  DiscardRecords();
  marks_.Clear();
  // A failed open discards the rows read so far and leaves the data set closed at position -1; end
  // still closes the update.
  try {
    InternalOpen();
  } catch (...) {
    DiscardRecords();
    position_ = -1;
    eof_ = bof_ = true;
    throw;
  }
  active_ = true;
  position_ = records_.empty() ? -1 : 0;
  eof_ = records_.empty();
  bof_ = true;
}

void TMCustomDataSet::Close() {
  if (!active_) return;
  BeginUpdate();
  Finally end{[this] { EndUpdate(); }};
  active_ = false;
  marks_.Clear();
  position_ = -1;
  eof_ = bof_ = true;
  DiscardRecords();
}

void TMCustomDataSet::Refresh() {
  if (!active_) {
    Open();
    return;
  }
  const int was = position_;
  BeginUpdate();
  Finally end{[this] { EndUpdate(); }};
  marks_.Clear();
  active_ = false;
  position_ = -1;
  eof_ = bof_ = true;
  DiscardRecords();
  InternalOpen();
  active_ = true;
  // The position is kept by number, not by record: from position 9 with 6 rows now, it goes to 5.
  // A failing InternalOpen does not get here and leaves the data set closed.
  position_ = records_.empty() ? -1 : std::clamp(was, 0, GetCount() - 1);
  eof_ = records_.empty();
  bof_ = position_ <= 0;
}

void TMCustomDataSet::MoveTo(int position) {
  if (position == position_) return;
  Notify(mdaBeforeScroll, position_);
  position_ = position;
  Notify(mdaAfterScroll, position_);
}

void TMCustomDataSet::First() {
  if (records_.empty()) {
    eof_ = bof_ = true;
    return;
  }
  MoveTo(0);
  bof_ = true;
  eof_ = false;
}

void TMCustomDataSet::Next() {
  if (position_ >= 0 && position_ < GetCount() - 1) {
    MoveTo(position_ + 1);
    bof_ = eof_ = false;
  } else {
    // On the last record nothing moves and only eof_ is raised, so a loop that runs until eof_
    // handles that record once.
    eof_ = true;
  }
}

void TMCustomDataSet::Prior() {
  if (position_ > 0) {
    MoveTo(position_ - 1);
    bof_ = eof_ = false;
  } else {
    bof_ = true;
  }
}

void TMCustomDataSet::Last() {
  if (records_.empty()) {
    eof_ = bof_ = true;
    return;
  }
  MoveTo(GetCount() - 1);
  eof_ = true;
  bof_ = false;
}

void TMCustomDataSet::SetPosition(int position) {
  if (position < 0 || position >= GetCount()) return;
  MoveTo(position);
  eof_ = bof_ = false;
}

void TMCustomDataSet::Exchange(int position) {
  if (position_ < 0 || position < 0 || position >= GetCount() || position == position_) return;
  BeginUpdate();
  Finally end{[this] { EndUpdate(); }};
  std::swap(records_[position_], records_[position]);
}

void TMCustomDataSet::QuickSort() {
  if (!OnCacheCurrentValue || !OnCompareCurrentValue || records_.size() < 2) {
    First();
    return;
  }
  BeginUpdate();
  Finally end{[this] { EndUpdate(); }};
  // Compares records a and b: b's value kept, a compared with it.
  auto przed = [this](size_t a, size_t b) {
    // The handlers read the current record, so position_ is set directly, without scroll
    // notifications. A result of 0 means that a comes before b; the answers must form a consistent
    // order, as std::stable_sort requires.
    position_ = static_cast<int>(b);
    OnCacheCurrentValue(this);
    position_ = static_cast<int>(a);
    unsigned char wynik = 1;
    OnCompareCurrentValue(this, wynik);
    return wynik == 0;
  };
  // Records that come in order (as a statement sorted them) stay as they are.
  bool uporzadkowane = true;
  for (size_t i = 1; i < records_.size() && uporzadkowane; ++i) uporzadkowane = !przed(i, i - 1);
  // Indexes are sorted rather than records, because the handlers need every record in its place
  // while comparing. An order of {2, 0, 1} then takes the third record first; equal records keep
  // their order.
  std::vector<size_t> kolejnosc(records_.size());
  for (size_t i = 0; i < kolejnosc.size(); ++i) kolejnosc[i] = i;
  if (!uporzadkowane) std::stable_sort(kolejnosc.begin(), kolejnosc.end(), przed);
  std::vector<TMRecord> posortowane;
  posortowane.reserve(records_.size());
  for (size_t i : kolejnosc) posortowane.push_back(std::move(records_[i]));
  records_ = std::move(posortowane);
  // Bookmarks are record numbers and would now point to other records.
  marks_.Clear();
  position_ = 0;
  bof_ = true;
  eof_ = false;
}

// Binary search, so the records must already be in the order the handler compares by. The handler
// answers 1 for a match, 0 when the current record lies before the sought one, and another value
// when it lies after. With 5 records, a value beyond the last is probed at 2, 3 and 4. A match
// returns 0, not its number, and becomes the current record.
int TMCustomDataSet::QuickFind() {
  if (!OnCompareCurrentValue || records_.empty()) return -1;
  int dol = 0, gora = GetCount() - 1;
  while (dol <= gora) {
    const int m = (dol + gora) / 2;
    SetPosition(m);
    unsigned char wynik = 1;
    OnCompareCurrentValue(this, wynik);
    if (wynik == 1) return 0;
    if (wynik == 0)
      dol = m + 1;
    else
      gora = m - 1;
  }
  return -1;
}

void TMCustomDataSet::Append() {
  if (!active_) throw EMDataError("Zbiór danych " + GetName() + " nie jest otwarty");
  BeginUpdate();
  Finally end{[this] { EndUpdate(); }};
  TMRecord r(&arena_);
  r.values.resize(fields_.GetCount());
  r.status = TMRecordStatus::Inserted;
  records_.push_back(std::move(r));
  position_ = GetCount() - 1;
  eof_ = bof_ = false;
}

void TMCustomDataSet::Insert() {
  if (!active_) throw EMDataError("Zbiór danych " + GetName() + " nie jest otwarty");
  if (position_ < 0 || position_ >= GetCount()) return Append();
  BeginUpdate();
  Finally end{[this] { EndUpdate(); }};
  const int at = position_;
  TMRecord r(&arena_);
  r.values.resize(fields_.GetCount());
  r.status = TMRecordStatus::Inserted;
  records_.insert(records_.begin() + at, std::move(r));
  TVelSetOfIntegers marks;
  for (int i = 0; i < marks_.GetCount(); ++i) {
    const int m = marks_.GetValues(i);
    // With an insertion at 3, marks 1 and 4 become 1 and 5, so they stay on the same records.
    marks.Add(m >= at ? m + 1 : m);
  }
  marks_.CopySet(&marks);
  eof_ = bof_ = false;
}

void TMCustomDataSet::Delete() {
  if (!active_ || position_ < 0 || position_ >= GetCount())
    throw EMDataError("Brak bieżącego rekordu w zbiorze danych " + GetName());
  BeginUpdate();
  Finally end{[this] { EndUpdate(); }};
  const int at = position_;
  TMRecord r = std::move(records_[at]);
  records_.erase(records_.begin() + at);
  TVelSetOfIntegers marks;
  for (int i = 0; i < marks_.GetCount(); ++i) {
    int m = marks_.GetValues(i);
    // Deleting record 3 turns marks 1, 3 and 5 into 1 and 4.
    if (m != at) marks.Add(m > at ? m - 1 : m);
  }
  marks_.CopySet(&marks);
  // The following record moves up into the position; after deleting the last one, the new last is
  // current.
  position_ = records_.empty() ? -1 : std::min(at, GetCount() - 1);
  eof_ = bof_ = records_.empty();
  void* data = r.data;
  r.data = nullptr;
  // Only a record that existed before the pending edits is kept for ApplyUpdates; deleting an
  // inserted one just undoes the insertion.
  if (cachedUpdates_ && r.status != TMRecordStatus::Inserted) deleted_.push_back(std::move(r));
  if (data && OnDeleteData) OnDeleteData(this, data);
}

TMField* TMCustomDataSet::FieldByName(std::string_view name) const {
  if (TMField* f = fields_.Find(name)) return f;
  throw EMDataError("Pole '" + std::string(name) + "' nie istnieje w zbiorze danych " + GetName());
}

void TMCustomDataSet::CopyFieldValuesByName(const TMCustomDataSet* source) {
  if (!source) return;
  for (int i = 0; i < source->GetFieldCount(); ++i) {
    TMField* from = source->GetField(i);
    if (TMField* to = FindField(from->GetName())) to->SetValue(from->GetValue());
  }
}

void* TMCustomDataSet::GetData() const { return GetRecordData(position_); }

void TMCustomDataSet::SetData(void* data) {
  if (position_ < 0 || position_ >= GetCount()) throw EMDataError("Brak bieżącego rekordu w zbiorze danych " + GetName());
  records_[position_].data = data;
}

void* TMCustomDataSet::GetRecordData(int record) const {
  return record >= 0 && record < GetCount() ? records_[record].data : nullptr;
}

void TMCustomDataSet::SetCachedUpdates(bool v) {
  // Switching off accepts the pending changes without calling OnUpdateRecord.
  if (!v) CommitUpdates();
  cachedUpdates_ = v;
}

bool TMCustomDataSet::GetUpdatesPending() const {
  if (!cachedUpdates_) return false;
  if (!deleted_.empty()) return true;
  return std::any_of(records_.begin(), records_.end(),
                     [](const TMRecord& r) { return r.status != TMRecordStatus::Unmodified; });
}

bool TMCustomDataSet::GetIsRecordModified() const {
  return position_ >= 0 && position_ < GetCount() && records_[position_].status == TMRecordStatus::Modified;
}

bool TMCustomDataSet::GetIsRecordInserted() const {
  return position_ >= 0 && position_ < GetCount() && records_[position_].status == TMRecordStatus::Inserted;
}

void TMCustomDataSet::CommitUpdates() {
  deleted_.clear();
  for (TMRecord& r : records_) {
    r.status = TMRecordStatus::Unmodified;
    r.previous.reset();
  }
}

// Hands each pending change to OnUpdateRecord as the current record, deletions first; the second
// argument is 2 for deleted, 1 for inserted and 0 for modified. The handler accepts a change by
// setting akcja to 0; with another value, the initial 2 included, it stays pending. The scroll
// update puts the position back at the end.
void TMCustomDataSet::ApplyUpdates(int metoda) {
  if (metoda != 4) throw EMDataError("Nieobsługiwana metoda zapisu zmian: " + std::to_string(metoda));
  if (!cachedUpdates_ || !OnUpdateRecord) return;
  BeginScrollUpdate();
  Finally end{[this] { EndScrollUpdate(); }};
  std::vector<TMRecord> pozostawione;
  // A deleted record rides at the end of the records while its handler runs.
  while (!deleted_.empty()) {
    records_.push_back(std::move(deleted_.front()));
    deleted_.erase(deleted_.begin());
    position_ = GetCount() - 1;
    eof_ = bof_ = false;
    int akcja = 2;
    try {
      OnUpdateRecord(this, 2, akcja);
    } catch (...) {
      // The failing record returns to the front, those not yet tried follow and the refused ones
      // go to the end, so no deletion is lost.
      deleted_.insert(deleted_.begin(), std::move(records_.back()));
      records_.pop_back();
      for (TMRecord& r : pozostawione) deleted_.push_back(std::move(r));
      throw;
    }
    TMRecord r = std::move(records_.back());
    records_.pop_back();
    if (akcja != 0) pozostawione.push_back(std::move(r));
  }
  deleted_ = std::move(pozostawione);
  for (int i = 0; i < GetCount(); ++i) {
    if (records_[i].status == TMRecordStatus::Unmodified) continue;
    position_ = i;
    eof_ = bof_ = false;
    int akcja = 2;
    OnUpdateRecord(this, records_[i].status == TMRecordStatus::Inserted ? 1 : 0, akcja);
    // The handler may have removed records, so i is checked again.
    if (akcja == 0 && i < GetCount()) {
      records_[i].status = TMRecordStatus::Unmodified;
      records_[i].previous.reset();
    }
  }
}

void TMCustomDataSet::SetBookmark(int record, bool marked) {
  bool changed;
  if (marked) {
    if (record < 0 || record >= GetCount()) return;
    changed = marks_.Add(record);
  } else {
    changed = marks_.Remove(record);
  }
  if (changed) Notify(mdaBookmarkChanged, record);
}

void TMCustomDataSet::ClearBookmarks() {
  if (marks_.GetIsEmpty()) return;
  marks_.Clear();
  Notify(mdaBookmarkChanged, -1);
}

std::span<const TMValue> TMCustomDataSet::GetCurrentValues() const {
  if (position_ < 0 || position_ >= GetCount()) return {};
  const TMRecord& r = records_[position_];
  return {r.values.data(), r.values.size()};
}

const TMValue& TMCustomDataSet::CurrentValue(int field) const {
  if (position_ < 0 || position_ >= GetCount()) return NullValue();
  const TMRecord& r = records_[position_];
  return field >= 0 && field < static_cast<int>(r.values.size()) ? r.values[field] : NullValue();
}

const TMValue& TMCustomDataSet::PreviousValue(int field) const {
  if (position_ < 0 || position_ >= GetCount()) return NullValue();
  const TMRecord& r = records_[position_];
  if (r.status == TMRecordStatus::Inserted) return NullValue();
  if (r.previous) return field >= 0 && field < static_cast<int>(r.previous->size()) ? (*r.previous)[field] : NullValue();
  return field >= 0 && field < static_cast<int>(r.values.size()) ? r.values[field] : NullValue();
}

void TMCustomDataSet::WriteValue(int field, TMValue v) {
  if (position_ < 0 || position_ >= GetCount())
    throw EMDataError("Brak bieżącego rekordu w zbiorze danych " + GetName());
  TMRecord& r = records_[position_];
  if (field < 0 || field >= static_cast<int>(r.values.size())) return;
  // Only the first write saves the old values: after 5 becomes 6 and then 7, PreviousValue still
  // answers 5 until the change is accepted. An inserted record stays Inserted and saves none.
  if (r.status == TMRecordStatus::Unmodified) {
    r.previous = std::make_unique<std::vector<TMValue>>(r.values.begin(), r.values.end());
    r.status = TMRecordStatus::Modified;
  }
  r.values[field] = std::move(v);
  Notify(mdaFieldChanged, field);
}

// The new value is appended, so the added field has to be the last one. Saved previous values and
// deleted records grow too, since they are read by the same field index.
void TMCustomDataSet::FieldAdded() {
  auto grow = [](std::vector<TMRecord>& records) {
    for (TMRecord& r : records) {
      r.values.emplace_back();
      if (r.previous) r.previous->emplace_back();
    }
  };
  grow(records_);
  grow(deleted_);
  if (active_) Notify(mdaLayoutChanged, -1);
}

// Has to run before the field itself is erased, while index still names the same field in the
// records.
void TMCustomDataSet::FieldRemoving(int index) {
  auto shrink = [index](std::vector<TMRecord>& records) {
    for (TMRecord& r : records) {
      if (index < static_cast<int>(r.values.size())) r.values.erase(r.values.begin() + index);
      if (r.previous && index < static_cast<int>(r.previous->size())) r.previous->erase(r.previous->begin() + index);
    }
  };
  shrink(records_);
  shrink(deleted_);
}

void TMCustomDataSet::RemoveAutoFields(const std::vector<bool>& keep) {
  // Runs from the end, so a removal shifts no index still to be checked against keep: with four
  // undeclared fields and keep {true, false, true, false}, 3 goes first and then 1. Declared
  // fields stay whatever keep says; undeclared ones beyond its size are removed.
  for (int i = fields_.GetCount() - 1; i >= 0; --i) {
    TMField* f = fields_.GetField(i);
    if (!f->GetDeclared() && (i >= static_cast<int>(keep.size()) || !keep[i])) {
      FieldRemoving(i);
      fields_.Erase(i);
    }
  }
}
