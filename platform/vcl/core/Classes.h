#pragma once
// TObject, TPersistent, TComponent, TList, TStrings/TStringList and TCollection.
#include "vcl/core/SysUtils.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

class TObject;
using TNotifyEvent = std::function<void(TObject* Sender)>;

// The unqualified class name of a dynamic type ("TStringList").
std::string ClassNameOf(const std::type_info& ti);
// True when the type or one of its ancestors is named name (ignoring case).
bool TypeInheritsFromName(const std::type_info& ti, std::string_view name);

class TObject {
public:
  TObject() = default;
  virtual ~TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;

  std::string ClassName() const { return ClassNameOf(typeid(*this)); }
  bool ClassNameIs(std::string_view name) const;
  // The class or one of its ancestors bears the name.
  bool InheritsFromName(std::string_view name) const { return TypeInheritsFromName(typeid(*this), name); }
};

class TFiler;

class TPersistent : public TObject {
public:
  // Copies source's state; the base raises for an unsupported source.
  virtual void Assign(const TPersistent* source);
  // Names the stored values beyond the plain properties (Filer.h).
  virtual void DefineProperties(TFiler* Filer) { (void)Filer; }

protected:
  virtual void AssignTo(TPersistent* dest) const;
};

enum class TOperation { opInsert, opRemove };

class TComponent : public TPersistent {
public:
  explicit TComponent(TComponent* owner = nullptr);
  ~TComponent() override;

  TComponent* GetOwner() const { return owner_; }
  const std::string& GetName() const { return name_; }
  void SetName(const std::string& name);
  int GetTag() const { return tag_; }
  void SetTag(int tag) { tag_ = tag; }
  int GetComponentCount() const { return static_cast<int>(components_.size()); }
  TComponent* GetComponent(int i) const { return components_.at(i); }
  TComponent* FindComponent(std::string_view name) const;
  void InsertComponent(TComponent* c);
  void RemoveComponent(TComponent* c);
  // Frees every owned component (last first).
  void DestroyComponents();
  bool IsDestroying() const { return destroying_; }

  // Tells others that c is added or going away.
  virtual void Notification(TComponent* c, TOperation op);
  // Asks to be told when c is freed.
  void FreeNotification(TComponent* c);
  void RemoveFreeNotification(TComponent* c);

protected:
  virtual void Loaded() {}

private:
  TComponent* owner_ = nullptr;
  std::string name_;
  int tag_ = 0;
  bool destroying_ = false;
  std::vector<TComponent*> components_;
  std::vector<TComponent*> freeNotifies_;
};

// A list of untyped pointers.
class TList : public TObject {
public:
  int Add(void* item);
  void Insert(int index, void* item);
  void Delete(int index);
  int Remove(void* item);
  int IndexOf(void* item) const;
  void Clear() { items_.clear(); }
  void Move(int from, int to);
  void Exchange(int a, int b);
  void* Extract(void* item);
  void* First() const { return Get(0); }
  void* Last() const { return Get(GetCount() - 1); }
  void* Get(int index) const;
  void Put(int index, void* item);
  void* operator[](int index) const { return Get(index); }
  int GetCount() const { return static_cast<int>(items_.size()); }
  void SetCount(int n);
  void Pack();
  void Sort(const std::function<int(void*, void*)>& compare);

private:
  void Check(int index) const;
  std::vector<void*> items_;
};

enum class TDuplicates { dupIgnore, dupAccept, dupError };

class TStrings : public TPersistent {
public:
  // Storage: a descendant supplies these.
  virtual int GetCount() const = 0;
  virtual std::string Get(int index) const = 0;
  virtual void Put(int index, const std::string& s);
  virtual TObject* GetObject(int index) const;
  virtual void PutObject(int index, TObject* obj);
  virtual void Insert(int index, const std::string& s) = 0;
  virtual void Delete(int index) = 0;
  virtual void Clear() = 0;

  virtual int Add(const std::string& s);
  int AddObject(const std::string& s, TObject* obj);
  void InsertObject(int index, const std::string& s, TObject* obj);
  void AddStrings(const TStrings* other);
  void Append(const std::string& s) { Add(s); }
  void Move(int from, int to);
  void Exchange(int a, int b);
  // Ignores letter case, as the VCL's string lists do.
  virtual int IndexOf(std::string_view s) const;
  int IndexOfName(std::string_view name) const;
  int IndexOfObject(const TObject* obj) const;
  void Assign(const TPersistent* source) override;
  bool Equals(const TStrings* other) const;

  std::string operator[](int i) const { return Get(i); }
  std::string GetStrings(int i) const { return Get(i); }
  void SetStrings(int i, const std::string& s) { Put(i, s); }
  TObject* GetObjects(int i) const { return GetObject(i); }
  void SetObjects(int i, TObject* o) { PutObject(i, o); }

  // The lines joined by CR LF (each line ended); setting splits at CR LF, LF or CR.
  std::string GetText() const;
  void SetText(std::string_view text);
  std::string GetCommaText() const;
  void SetCommaText(std::string_view text);
  char GetDelimiter() const { return delimiter_; }
  void SetDelimiter(char c) { delimiter_ = c; }
  char GetQuoteChar() const { return quoteChar_; }
  void SetQuoteChar(char c) { quoteChar_ = c; }
  bool GetStrictDelimiter() const { return strictDelimiter_; }
  void SetStrictDelimiter(bool b) { strictDelimiter_ = b; }
  std::string GetDelimitedText() const;
  void SetDelimitedText(std::string_view text);
  // name=value lines.
  std::string GetName(int index) const;
  std::string GetValueFromIndex(int index) const;
  std::string GetValue(std::string_view name) const;
  void SetValue(std::string_view name, const std::string& value);

  void LoadFromFile(const std::string& path);
  void SaveToFile(const std::string& path) const;
  virtual void BeginUpdate() { ++updateCount_; }
  virtual void EndUpdate() {
    if (updateCount_ > 0) --updateCount_;
  }
  int GetUpdateCount() const { return updateCount_; }

private:
  std::string QuoteItem(const std::string& s, char delim) const;
  char delimiter_ = ',';
  char quoteChar_ = '"';
  bool strictDelimiter_ = false;
  int updateCount_ = 0;
};

class TStringList : public TStrings {
public:
  TStringList() = default;
  ~TStringList() override;

  int GetCount() const override { return static_cast<int>(items_.size()); }
  std::string Get(int index) const override;
  void Put(int index, const std::string& s) override;
  TObject* GetObject(int index) const override;
  void PutObject(int index, TObject* obj) override;
  void Insert(int index, const std::string& s) override;
  void Delete(int index) override;
  void Clear() override;
  int Add(const std::string& s) override;
  int IndexOf(std::string_view s) const override;
  void EndUpdate() override;

  // Finds s in a sorted list; index is where it is or would be.
  bool Find(std::string_view s, int& index) const;
  void Sort();
  void CustomSort(const std::function<int(TStringList*, int, int)>& compare);
  bool GetSorted() const { return sorted_; }
  void SetSorted(bool sorted);
  TDuplicates GetDuplicates() const { return duplicates_; }
  void SetDuplicates(TDuplicates d) { duplicates_ = d; }
  bool GetCaseSensitive() const { return caseSensitive_; }
  void SetCaseSensitive(bool b);
  // The list frees its objects when they are deleted or the list is freed.
  bool GetOwnsObjects() const { return ownsObjects_; }
  void SetOwnsObjects(bool b) { ownsObjects_ = b; }

  TNotifyEvent OnChange;
  TNotifyEvent OnChanging;

protected:
  void Changed();
  void Changing();
  int CompareStrings(std::string_view a, std::string_view b) const;

private:
  struct Item {
    std::string s;
    TObject* obj = nullptr;
  };
  void Check(int index) const;
  void FreeObject(TObject* obj);
  std::vector<Item> items_;
  bool sorted_ = false;
  bool caseSensitive_ = false;
  bool ownsObjects_ = false;
  TDuplicates duplicates_ = TDuplicates::dupIgnore;
};

class TCollection;

class TCollectionItem : public TPersistent {
public:
  explicit TCollectionItem(TCollection* collection);
  ~TCollectionItem() override;
  TCollection* GetCollection() const { return collection_; }
  void SetCollection(TCollection* c);
  int GetIndex() const;
  void SetIndex(int index);
  int GetID() const { return id_; }
  virtual std::string GetDisplayName() const { return ClassName(); }

protected:
  // Tells the collection this item changed (all items when allItems).
  void Changed(bool allItems);

private:
  friend class TCollection;
  TCollection* collection_ = nullptr;
  int id_ = 0;
};

// Items owned by the collection; the owner hears of every change through Update.
class TCollection : public TPersistent {
public:
  using ItemFactory = std::function<TCollectionItem*(TCollection*)>;
  explicit TCollection(ItemFactory factory);
  ~TCollection() override;

  TCollectionItem* Add();
  TCollectionItem* Insert(int index);
  void Delete(int index);
  void Clear();
  int GetCount() const { return static_cast<int>(items_.size()); }
  TCollectionItem* GetItem(int index) const;
  TCollectionItem* FindItemID(int id) const;
  void BeginUpdate();
  void EndUpdate();
  int GetUpdateCount() const { return updateCount_; }
  void Assign(const TPersistent* source) override;
  virtual TPersistent* GetOwner() const { return nullptr; }

protected:
  // Called after a change: item is the changed item or null for all of them.
  virtual void Update(TCollectionItem* item) { (void)item; }
  // Called when an item is added or is about to be removed.
  virtual void Notify(TCollectionItem* item, bool added) {
    (void)item;
    (void)added;
  }
  void Changed();

private:
  friend class TCollectionItem;
  void InsertItem(TCollectionItem* item);
  void RemoveItem(TCollectionItem* item);
  void MoveItem(TCollectionItem* item, int newIndex);
  ItemFactory factory_;
  std::vector<TCollectionItem*> items_;
  int updateCount_ = 0;
  int nextId_ = 0;
  bool clearing_ = false;
};

// A non-visual container of components. OnCreate runs in AfterConstruction,
// after every constructor (the creator calls it); OnDestroy in
// BeforeDestruction, which the destructor calls when nobody did earlier.
class TDataModule : public TComponent {
public:
  explicit TDataModule(TComponent* owner = nullptr) : TComponent(owner) {}
  ~TDataModule() override { BeforeDestruction(); }
  void AfterConstruction() {
    if (created_) return;
    created_ = true;
    if (OnCreate) OnCreate(this);
  }
  void BeforeDestruction() {
    if (!created_ || destroyed_) return;
    destroyed_ = true;
    if (OnDestroy) OnDestroy(this);
  }
  TNotifyEvent OnCreate;
  TNotifyEvent OnDestroy;

private:
  bool created_ = false;
  bool destroyed_ = false;
};
