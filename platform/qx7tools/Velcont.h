#pragma once
// The id containers: integer sets, lists and indexes, pairs of integers, and
// lists of pointers. The constructors' argument is a size hint only; every
// container grows as needed. A position out of range raises EListError.
#include "vcl/core/Classes.h"

#include <algorithm>
#include <deque>
#include <string>
#include <utility>
#include <vector>

// An ascending set of integers without duplicates.
class TVelSetOfIntegers : public TObject {
public:
  explicit TVelSetOfIntegers(int capacity = 100);

  // True when value was not a member yet.
  bool Add(int value);
  // True when value was a member.
  bool Remove(int value);
  // Many at once: the values are sorted and merged in one pass, whatever
  // their order; duplicates count once. The number added (removed).
  int AddMany(std::vector<int> values);
  int RemoveMany(std::vector<int> values);
  // Removes the member at position.
  void Delete(int position);
  void Clear() { values_.clear(); }
  bool Contains(int value) const;
  // Position of value, -1 when it is no member.
  int IndexOf(int value) const;
  int GetCount() const { return static_cast<int>(values_.size()); }
  bool GetIsEmpty() const { return values_.empty(); }
  // The member at position (ascending order).
  int GetValues(int position) const;
  // The smallest member; false for an empty set.
  bool GetFirst(int& value) const;
  // The smallest member above value; false when there is none.
  bool GetNext(int& value) const;
  void CopySet(const TVelSetOfIntegers* source);

private:
  std::vector<int> values_;
};

// Integers in the order they were added (duplicates kept).
class TVelListOfIntegers : public TObject {
public:
  explicit TVelListOfIntegers(int growth = 100);

  // The new item's index.
  int Add(int value);
  void Clear() { values_.clear(); }
  void Delete(int index);
  int GetCount() const { return static_cast<int>(values_.size()); }
  int GetValues(int index) const;
  void SetValues(int index, int value);

private:
  std::vector<int> values_;
};

// A set of integer pairs (x, y), ordered by x, then y.
class TVelSetOfCoords : public TObject {
public:
  explicit TVelSetOfCoords(int capacity = 200);

  bool Add(int x, int y);
  bool Remove(int x, int y);
  // Many at once, as TVelSetOfIntegers::AddMany.
  int AddMany(std::vector<std::pair<int, int>> pairs);
  int RemoveMany(std::vector<std::pair<int, int>> pairs);
  bool Contains(int x, int y) const;
  void Clear() { pairs_.clear(); }
  int GetCount() const { return static_cast<int>(pairs_.size()); }
  bool GetIsEmpty() const { return pairs_.empty(); }
  // The pair at position.
  void GetValues(int position, int& x, int& y) const;
  // Makes this set a copy of source (empty for null).
  void CopySet(const TVelSetOfCoords* source);
  // Adds (x, y) for every member y of ys.
  void AddSetOfY(int x, const TVelSetOfIntegers* ys);
  // Fills ys (cleared first) with the y of every pair whose first member is
  // x; the pairs stay. The number found.
  int ExtractSetOfY(int x, TVelSetOfIntegers* ys) const;

private:
  std::vector<std::pair<int, int>> pairs_;
};

// An index from integer keys to values, ordered by key; one entry per key.
template <typename V>
class TVelIndex : public TObject {
public:
  explicit TVelIndex(int capacity) { entries_.reserve(capacity > 0 ? capacity : 0); }

  // Adds key -> value; a key already present keeps its value and gives false.
  bool Add(int key, V value) {
    auto it = Find(key);
    if (it != entries_.end() && it->first == key) return false;
    entries_.insert(it, {key, value});
    return true;
  }
  bool Contains(int key) const {
    auto it = Find(key);
    return it != entries_.end() && it->first == key;
  }
  // True and the key's value when the key is present.
  bool Contains(int key, V& value) const {
    auto it = Find(key);
    if (it == entries_.end() || it->first != key) return false;
    value = it->second;
    return true;
  }
  bool Remove(int key) {
    auto it = Find(key);
    if (it == entries_.end() || it->first != key) return false;
    entries_.erase(it);
    return true;
  }
  void Clear() { entries_.clear(); }
  int GetCount() const { return static_cast<int>(entries_.size()); }
  bool GetIsEmpty() const { return entries_.empty(); }
  // Key and value of entry i (ascending keys).
  int GetKeys(int i) const { return At(i).first; }
  V GetPointers(int i) const { return At(i).second; }
  void SetPointers(int i, V value) { const_cast<std::pair<int, V>&>(At(i)).second = value; }

private:
  using Entries = std::vector<std::pair<int, V>>;
  typename Entries::const_iterator Find(int key) const {
    return std::lower_bound(entries_.begin(), entries_.end(), key,
                            [](const std::pair<int, V>& e, int k) { return e.first < k; });
  }
  typename Entries::iterator Find(int key) {
    return std::lower_bound(entries_.begin(), entries_.end(), key,
                            [](const std::pair<int, V>& e, int k) { return e.first < k; });
  }
  const std::pair<int, V>& At(int i) const {
    if (i < 0 || i >= GetCount()) throw EListError("Indeks poza zakresem (" + std::to_string(i) + ")");
    return entries_[i];
  }
  Entries entries_;
};

// Integer key -> integer value.
class TVelIntegerIndex : public TVelIndex<int> {
public:
  explicit TVelIntegerIndex(int capacity = 100) : TVelIndex<int>(capacity) {}
};

// Integer key -> pointer; the index never frees what its values point to.
class TVelPointerIndex : public TVelIndex<void*> {
public:
  explicit TVelPointerIndex(int capacity = 100) : TVelIndex<void*>(capacity) {}
};

// A list of pointers; the list never frees its items.
class TVelList : public TList {
public:
  explicit TVelList(int capacity = 100);
};

// A double-ended queue of pointers; the queue never frees its items.
class TVelDeque : public TObject {
public:
  explicit TVelDeque(int capacity = 100);

  void PushBack(void* item) { items_.push_back(item); }
  void PushFront(void* item) { items_.push_front(item); }
  // The first (last) item taken out; null when the queue is empty.
  void* PopFront();
  void* PopBack();
  void* GetFirst() const { return items_.empty() ? nullptr : items_.front(); }
  void* GetLast() const { return items_.empty() ? nullptr : items_.back(); }
  void* GetItems(int i) const;
  int GetCount() const { return static_cast<int>(items_.size()); }
  bool GetIsEmpty() const { return items_.empty(); }
  void Clear() { items_.clear(); }

private:
  std::deque<void*> items_;
};
