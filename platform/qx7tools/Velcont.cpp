#include "qx7tools/Velcont.h"

#include <algorithm>
#include <limits>

namespace {
[[noreturn]] void OutOfRange(int i) { throw EListError("Indeks poza zakresem (" + std::to_string(i) + ")"); }
}  // namespace

// TVelSetOfIntegers ------------------------------------------------------------

TVelSetOfIntegers::TVelSetOfIntegers(int capacity) { values_.reserve(capacity > 0 ? capacity : 0); }

bool TVelSetOfIntegers::Add(int value) {
  auto it = std::lower_bound(values_.begin(), values_.end(), value);
  if (it != values_.end() && *it == value) return false;
  values_.insert(it, value);
  return true;
}

bool TVelSetOfIntegers::Remove(int value) {
  auto it = std::lower_bound(values_.begin(), values_.end(), value);
  if (it == values_.end() || *it != value) return false;
  values_.erase(it);
  return true;
}

void TVelSetOfIntegers::Delete(int position) {
  if (position < 0 || position >= GetCount()) OutOfRange(position);
  values_.erase(values_.begin() + position);
}

bool TVelSetOfIntegers::Contains(int value) const { return std::binary_search(values_.begin(), values_.end(), value); }

int TVelSetOfIntegers::IndexOf(int value) const {
  auto it = std::lower_bound(values_.begin(), values_.end(), value);
  return it != values_.end() && *it == value ? static_cast<int>(it - values_.begin()) : -1;
}

int TVelSetOfIntegers::GetValues(int position) const {
  if (position < 0 || position >= GetCount()) OutOfRange(position);
  return values_[position];
}

bool TVelSetOfIntegers::GetFirst(int& value) const {
  if (values_.empty()) return false;
  value = values_.front();
  return true;
}

bool TVelSetOfIntegers::GetNext(int& value) const {
  auto it = std::upper_bound(values_.begin(), values_.end(), value);
  if (it == values_.end()) return false;
  value = *it;
  return true;
}

void TVelSetOfIntegers::CopySet(const TVelSetOfIntegers* source) {
  if (source == this) return;
  values_ = source ? source->values_ : std::vector<int>();
}

// TVelListOfIntegers -------------------------------------------------------------

TVelListOfIntegers::TVelListOfIntegers(int growth) { values_.reserve(growth > 0 ? growth : 0); }

int TVelListOfIntegers::Add(int value) {
  values_.push_back(value);
  return GetCount() - 1;
}

void TVelListOfIntegers::Delete(int index) {
  if (index < 0 || index >= GetCount()) OutOfRange(index);
  values_.erase(values_.begin() + index);
}

int TVelListOfIntegers::GetValues(int index) const {
  if (index < 0 || index >= GetCount()) OutOfRange(index);
  return values_[index];
}

void TVelListOfIntegers::SetValues(int index, int value) {
  if (index < 0 || index >= GetCount()) OutOfRange(index);
  values_[index] = value;
}

// TVelSetOfCoords ----------------------------------------------------------------

TVelSetOfCoords::TVelSetOfCoords(int capacity) { pairs_.reserve(capacity > 0 ? capacity : 0); }

bool TVelSetOfCoords::Add(int x, int y) {
  std::pair<int, int> p{x, y};
  auto it = std::lower_bound(pairs_.begin(), pairs_.end(), p);
  if (it != pairs_.end() && *it == p) return false;
  pairs_.insert(it, p);
  return true;
}

bool TVelSetOfCoords::Remove(int x, int y) {
  std::pair<int, int> p{x, y};
  auto it = std::lower_bound(pairs_.begin(), pairs_.end(), p);
  if (it == pairs_.end() || *it != p) return false;
  pairs_.erase(it);
  return true;
}

bool TVelSetOfCoords::Contains(int x, int y) const {
  return std::binary_search(pairs_.begin(), pairs_.end(), std::pair<int, int>{x, y});
}

void TVelSetOfCoords::GetValues(int position, int& x, int& y) const {
  if (position < 0 || position >= GetCount()) OutOfRange(position);
  x = pairs_[position].first;
  y = pairs_[position].second;
}

void TVelSetOfCoords::CopySet(const TVelSetOfCoords* source) {
  if (source == this) return;
  pairs_ = source ? source->pairs_ : std::vector<std::pair<int, int>>();
}

void TVelSetOfCoords::AddSetOfY(int x, const TVelSetOfIntegers* ys) {
  if (!ys) return;
  for (int i = 0; i < ys->GetCount(); ++i) Add(x, ys->GetValues(i));
}

int TVelSetOfCoords::ExtractSetOfY(int x, TVelSetOfIntegers* ys) const {
  if (ys) ys->Clear();
  int n = 0;
  auto it = std::lower_bound(pairs_.begin(), pairs_.end(), std::pair<int, int>{x, std::numeric_limits<int>::min()});
  for (; it != pairs_.end() && it->first == x; ++it, ++n)
    if (ys) ys->Add(it->second);
  return n;
}

// TVelList, TVelDeque -------------------------------------------------------------

TVelList::TVelList(int) {}

TVelDeque::TVelDeque(int) {}

void* TVelDeque::PopFront() {
  if (items_.empty()) return nullptr;
  void* p = items_.front();
  items_.pop_front();
  return p;
}

void* TVelDeque::PopBack() {
  if (items_.empty()) return nullptr;
  void* p = items_.back();
  items_.pop_back();
  return p;
}

void* TVelDeque::GetItems(int i) const {
  if (i < 0 || i >= GetCount()) OutOfRange(i);
  return items_[i];
}
