/*
 * Keeps sets of integers and of integer pairs as sorted vectors without duplicates, next to a
 * plain integer list and a deque of pointers. The sorted order is what every set lookup relies on:
 * single changes find their place by binary search, while AddMany and RemoveMany hand the whole
 * batch to MergeIn and TakeOut, which do one pass instead of many shifting inserts. Positions
 * count from 0 in ascending order and move when the set changes. A bad position raises EListError,
 * whereas an absent value is reported by the result.
 */
#include "qx7tools/Velcont.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <limits>

namespace {
// Callers test the index themselves before they use it, because operator[] does not check.
[[noreturn]] void OutOfRange(int i) { throw EListError("Indeks poza zakresem (" + std::to_string(i) + ")"); }

// Integers and pairs as unsigned keys of the same order.
std::uint32_t Key(int v) { return static_cast<std::uint32_t>(v) ^ 0x80000000u; }
// The first number fills the high half, so keys compare as std::pair does, by first and then by
// second. With the sign bits flipped, {-1, 5} has the high half 0x7FFFFFFF and sorts before {0,
// -9} with 0x80000000.
std::uint64_t Key(const std::pair<int, int>& p) {
  return (static_cast<std::uint64_t>(Key(p.first)) << 32) | Key(p.second);
}

// Ascending order in linear time: a radix sort by bytes, least significant
// first, passing over the bytes that all the values share. Small sets go
// to std::sort.
template <typename T>
void Sort(std::vector<T>& values) {
  if (values.size() < 512) {
    std::sort(values.begin(), values.end());
    return;
  }
  // Four passes at most for integers, eight for pairs.
  constexpr int kBytes = static_cast<int>(sizeof(decltype(Key(values.front()))));
  std::vector<T> buffer(values.size());
  for (int b = 0; b < kBytes; ++b) {
    const int shift = 8 * b;
    size_t count[256] = {};
    for (const T& v : values) ++count[(Key(v) >> shift) & 0xFF];
    // One bucket holding all the values means this byte cannot change their order. For the numbers
    // 0 to 999 only the two low bytes need a pass.
    if (std::find(std::begin(count), std::end(count), values.size()) != std::end(count)) continue;
    size_t position = 0;
    // Turns each count into the position where its bucket begins: counts 2, 0, 3 become 0, 2, 2.
    for (size_t& c : count) {
      const size_t n = c;
      c = position;
      position += n;
    }
    // Going forward keeps values with equal bytes in their earlier order; without that the work of
    // the lower bytes would be lost.
    for (const T& v : values) buffer[count[(Key(v) >> shift) & 0xFF]++] = v;
    // The newest order is thus always in values, whether or not later passes are skipped.
    values.swap(buffer);
  }
}

// The sorted members gain (lose) the values: one sort of the values, one
// merge with the members.
template <typename T>
int MergeIn(std::vector<T>& members, std::vector<T>& values) {
  Sort(values);
  // unique removes only neighbouring duplicates, so the sort must come first.
  values.erase(std::unique(values.begin(), values.end()), values.end());
  if (values.empty()) return 0;
  const size_t before = members.size();
  // When all new values lie above the last member, they are simply appended: 7 and 9 after 1 and
  // 5.
  if (members.empty() || members.back() < values.front()) {
    members.insert(members.end(), values.begin(), values.end());
  } else {
    std::vector<T> merged;
    merged.reserve(members.size() + values.size());
    // A value present on both sides is written once, so the growth in size is the number of values
    // really added.
    std::set_union(members.begin(), members.end(), values.begin(), values.end(), std::back_inserter(merged));
    members.swap(merged);
  }
  return static_cast<int>(members.size() - before);
}

template <typename T>
int TakeOut(std::vector<T>& members, std::vector<T>& values) {
  if (members.empty() || values.empty()) return 0;
  const size_t before = members.size();
  // With 10 members and 1000 values, sorting the values would cost more than it gains. They are
  // taken unsorted and each is searched in the sorted members; a repeated value just sets the same
  // mark again.
  if (members.size() * 16 < values.size()) {
    // Few members: each is looked up among the values.
    std::vector<char> gone(members.size(), 0);
    for (const T& v : values) {
      auto it = std::lower_bound(members.begin(), members.end(), v);
      if (it != members.end() && *it == v) gone[static_cast<size_t>(it - members.begin())] = 1;
    }
    size_t out = 0;
    for (size_t i = 0; i < members.size(); ++i)
      if (!gone[i]) members[out++] = members[i];
    members.resize(out);
    return static_cast<int>(before - members.size());
  }
  Sort(values);
  auto v = values.begin();
  auto out = members.begin();
  // Both sides are sorted, so v only moves forward. It stays on a match, and its duplicates are
  // passed when a larger member comes.
  for (auto it = members.begin(); it != members.end(); ++it) {
    while (v != values.end() && *v < *it) ++v;
    if (v != values.end() && *v == *it) continue;
    *out++ = *it;
  }
  members.erase(out, members.end());
  return static_cast<int>(before - members.size());
}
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

// The values come as a copy, which MergeIn is free to sort and shorten; RemoveMany works the same
// way.
int TVelSetOfIntegers::AddMany(std::vector<int> values) { return MergeIn(values_, values); }

int TVelSetOfIntegers::RemoveMany(std::vector<int> values) { return TakeOut(values_, values); }

// Takes a position, unlike Remove, which takes the value itself.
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

// value need not be a member, so a loop may remove the current value and go on. In {2, 5, 9} both
// 5 and 6 lead to 9; after 9 the answer is false and value stays.
bool TVelSetOfIntegers::GetNext(int& value) const {
  auto it = std::upper_bound(values_.begin(), values_.end(), value);
  if (it == values_.end()) return false;
  value = *it;
  return true;
}

// A null source empties the set.
void TVelSetOfIntegers::CopySet(const TVelSetOfIntegers* source) {
  if (source == this) return;
  values_ = source ? source->values_ : std::vector<int>();
}

// TVelListOfIntegers -------------------------------------------------------------

TVelListOfIntegers::TVelListOfIntegers(int growth) { values_.reserve(growth > 0 ? growth : 0); }

// Keeps the order of adding and allows duplicates, unlike the sets.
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

// Replaces an existing entry only; an index equal to the count raises and does not extend the
// list.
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

int TVelSetOfCoords::AddMany(std::vector<std::pair<int, int>> pairs) { return MergeIn(pairs_, pairs); }

int TVelSetOfCoords::RemoveMany(std::vector<std::pair<int, int>> pairs) { return TakeOut(pairs_, pairs); }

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
  std::vector<std::pair<int, int>> pary;
  pary.reserve(static_cast<size_t>(ys->GetCount()));
  // The ys come in ascending order under one x, so the batch is already sorted: x 3 with {1, 4}
  // gives (3,1) and (3,4).
  for (int i = 0; i < ys->GetCount(); ++i) pary.emplace_back(x, ys->GetValues(i));
  AddMany(std::move(pary));
}

int TVelSetOfCoords::ExtractSetOfY(int x, TVelSetOfIntegers* ys) const {
  if (ys) ys->Clear();
  int n = 0;
  // The smallest possible y leads to the first pair with this x, and the pairs that share it
  // follow one another. A null ys just gets them counted.
  auto it = std::lower_bound(pairs_.begin(), pairs_.end(), std::pair<int, int>{x, std::numeric_limits<int>::min()});
  for (; it != pairs_.end() && it->first == x; ++it, ++n)
    if (ys) ys->Add(it->second);
  return n;
}

// TVelList, TVelDeque -------------------------------------------------------------

TVelList::TVelList(int) {}

TVelDeque::TVelDeque(int) {}

// Only the pointer leaves the deque; what it points to is not freed here. A null answer means
// empty, or that a null pointer was stored.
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

// Raises on a bad index, where the Pop methods answer null on an empty deque.
void* TVelDeque::GetItems(int i) const {
  if (i < 0 || i >= GetCount()) OutOfRange(i);
  return items_[i];
}
