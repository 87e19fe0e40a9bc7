#pragma once
// TMCustomDataSet: records held in memory with a current record, fields,
// per-record objects, cached changes with the values as loaded, marks, and
// notification links to the controls that show it. TMDataInterface is such a
// link; TMDataSet is the in-memory data set with declared fields only.
#include "qx7data/Marena.h"
#include "qx7data/Mfield.h"
#include "qx7tools/Velcont.h"
#include "vcl/core/Classes.h"

#include <functional>
#include <memory>
#include <memory_resource>
#include <span>
#include <string_view>
#include <vector>

class TMCustomDataSet;

// What a data set tells its links.
enum TMDataInterfaceAction : int {
  mdaDataSetChanged = 0,  // the link was attached or its data set went away
  mdaLayoutChanged = 1,   // fields were added or removed
  mdaBeginUpdate = 2,     // the contents start to change
  mdaEndUpdate = 3,       // the contents have changed
  mdaUpdateData = 7,      // controls store their pending edits now
  mdaFieldChanged = 8,    // Param: the field's index (-1: the whole record)
  mdaBookmarkChanged = 9, // Param: the record whose mark changed (-1: all)
  mdaBeforeScroll = 10,   // Param: the position being left
  mdaAfterScroll = 11     // Param: the new position
};

class TMDataInterface : public TComponent {
public:
  TMDataInterface(TComponent* owner, TObject* control);
  ~TMDataInterface() override;

  TMCustomDataSet* GetDataSet() const { return dataSet_; }
  // Leaves the former data set and attaches to this one (null: none).
  void SetDataSet(TMCustomDataSet* dataSet);
  TObject* GetControl() const { return control_; }

  std::function<void(TMDataInterface* Sender, TMDataInterfaceAction Action, int Param)> OnNotify;

private:
  friend class TMCustomDataSet;
  TMCustomDataSet* dataSet_ = nullptr;
  TObject* control_;
};

enum class TMRecordStatus : uint8_t { Unmodified, Modified, Inserted };

class TMCustomDataSet : public TComponent {
public:
  explicit TMCustomDataSet(TComponent* owner = nullptr);
  ~TMCustomDataSet() override;

  void Open();
  void Close();
  // Reads the contents again; the position is kept where possible.
  virtual void Refresh();
  bool GetActive() const { return active_; }
  void SetActive(bool v) { v ? Open() : Close(); }

  void First();
  void Next();
  void Prior();
  void Last();
  bool GetEof() const { return eof_; }
  bool GetBof() const { return bof_; }
  bool GetIsEmpty() const { return records_.empty(); }
  int GetCount() const { return static_cast<int>(records_.size()); }
  // 0-based; -1 without records. A position outside the records is ignored.
  int GetPosition() const { return position_; }
  void SetPosition(int position);
  // The current record's values in field order, for a reader of many rows
  // (empty when the data set stands on no record).
  std::span<const TMValue> GetCurrentValues() const;
  bool GetReadOnly() const { return readOnly_; }
  void SetReadOnly(bool v) { readOnly_ = v; }
  // Every record is read at Open; nothing is left to fetch.
  void FetchAll() {}

  // A new empty record at the end becomes current (in memory only).
  void Append();
  // A new empty record before the current one (at the end without one)
  // becomes current (in memory only).
  void Insert();
  // Removes the current record from the data set only.
  void Delete();
  // Swaps the current record with the record at position (in memory only);
  // the current position stays where it was.
  void Exchange(int position);

  TMFields* GetFields() { return &fields_; }
  int GetFieldCount() const { return fields_.GetCount(); }
  TMField* GetField(int i) const { return fields_.GetField(i); }
  // Raises EMDataError for an unknown name.
  TMField* FieldByName(std::string_view name) const;
  // Null for an unknown name.
  TMField* FindField(std::string_view name) const { return fields_.Find(name); }
  // Copies the values of every field of source that has a namesake here into
  // the current record.
  void CopyFieldValuesByName(const TMCustomDataSet* source);

  // The object the current record carries (null without one or a record).
  void* GetData() const;
  void SetData(void* data);
  void* GetRecordData(int record) const;
  // Fired with a record's object when the data set discards it (Delete,
  // Close, Refresh, destruction).
  std::function<void(TMCustomDataSet* Sender, void* Data)> OnDeleteData;

  // Cached changes: while on, edits, appends and deletes are pending until
  // CommitUpdates.
  bool GetCachedUpdates() const { return cachedUpdates_; }
  void SetCachedUpdates(bool v);
  bool GetUpdatesPending() const;
  bool GetIsRecordModified() const;
  bool GetIsRecordInserted() const;
  // The changes become the values as loaded.
  void CommitUpdates();
  // Hands every cached change to OnUpdateRecord, the deleted records first
  // (each current for the call): kind 0 a changed, 1 an added, 2 a deleted
  // record. The handler sets the action: 0 the change is done (it leaves
  // the cache), 2 it is left (it stays cached; a deleted row stays in the
  // database). The action starts at 2. Method 4 is the only one: the
  // package writes no SQL of its own. An exception stops the walk and
  // keeps the changes not yet done.
  void ApplyUpdates(int metoda = 4);
  std::function<void(TMCustomDataSet* DataSet, int UpdateKind, int& UpdateAction)> OnUpdateRecord;

  // Walks without moving the controls: moves inside the bracket tell no
  // link, and the end puts the current record back where it was.
  void BeginScrollUpdate();
  void EndScrollUpdate();
  int GetScrollUpdateCount() const { return scrollUpdate_; }
  // Bulk change: the links hear 2 at the start and 3 at the end, nothing between.
  void BeginUpdate();
  void EndUpdate();
  int GetUpdateCount() const { return update_; }

  // Marks: a set of record numbers.
  TVelSetOfIntegers* GetBookmarks() { return &marks_; }
  int GetBookmarkCount() const { return marks_.GetCount(); }
  bool GetBookmark(int record) const { return marks_.Contains(record); }
  void SetBookmark(int record, bool marked);
  void ClearBookmarks();

  // In-memory order through the two events: OnCacheCurrentValue keeps the
  // current record's value, OnCompareCurrentValue compares the current
  // record with the kept value (0 before, 1 equal, 2 after). QuickSort orders
  // the records by them (marks are cleared, the first record becomes
  // current); QuickFind searches the sorted records for the value kept last
  // (the caller may set it itself): 0 with the current record on an equal
  // one, -1 when none is equal.
  std::function<void(TMCustomDataSet* Sender)> OnCacheCurrentValue;
  std::function<void(TMCustomDataSet* Sender, unsigned char& Result)> OnCompareCurrentValue;
  void QuickSort();
  int QuickFind();

  // Tells every link (at once, whatever the brackets).
  void NotifyInterfaces(TMDataInterfaceAction action, int param);
  // Asks the links to store their pending edits (action 7).
  void UpdateRecord() { NotifyInterfaces(mdaUpdateData, 0); }

protected:
  // Fills the records on Open (the fields are in place; records_ is empty).
  virtual void InternalOpen() = 0;
  // Record storage for descendants.
  // A record's values live in the data set's arena until the records are
  // discarded, so a large read costs few allocations.
  struct TMRecord {
    explicit TMRecord(std::pmr::memory_resource* arena) : values(arena) {}
    std::pmr::vector<TMValue> values;
    std::unique_ptr<std::vector<TMValue>> previous;
    void* data = nullptr;
    TMRecordStatus status = TMRecordStatus::Unmodified;
  };
  std::vector<TMRecord>& Records() { return records_; }
  std::pmr::memory_resource* Arena() { return &arena_; }
  TMField* AddAutoField(const std::string& name, TMFieldType type) { return fields_.AddField(name, type, false); }
  void RemoveAutoFields(const std::vector<bool>& keep);
  // Sends an action unless a bracket holds it back.
  void Notify(TMDataInterfaceAction action, int param);

private:
  friend class TMField;
  friend class TMFields;
  friend class TMDataInterface;
  const TMValue& CurrentValue(int field) const;
  const TMValue& PreviousValue(int field) const;
  void WriteValue(int field, TMValue v);
  void DiscardRecords();
  void MoveTo(int position);
  void FieldAdded();
  void FieldRemoving(int index);
  void Attach(TMDataInterface* link);
  void Detach(TMDataInterface* link);

  TMFields fields_;
  TMArena arena_;
  std::vector<TMRecord> records_;
  std::vector<TMRecord> deleted_;
  std::vector<TMDataInterface*> links_;
  TVelSetOfIntegers marks_;
  int position_ = -1;
  bool eof_ = true;
  bool bof_ = true;
  bool active_ = false;
  bool readOnly_ = false;
  bool cachedUpdates_ = false;
  int scrollUpdate_ = 0;
  int savedPosition_ = -1;
  bool savedEof_ = true, savedBof_ = true;
  int update_ = 0;
};

// An in-memory data set: its declared fields, no SQL; Open makes it empty.
class TMDataSet : public TMCustomDataSet {
public:
  explicit TMDataSet(TComponent* owner = nullptr) : TMCustomDataSet(owner) {}
  // The records are the contents: the links are only told to show them again.
  void Refresh() override {
    if (!GetActive()) {
      Open();
      return;
    }
    BeginUpdate();
    EndUpdate();
  }

protected:
  void InternalOpen() override {}
};
