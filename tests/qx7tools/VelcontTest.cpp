/*
 * Checks the integer containers: sets of numbers and of pairs kept in ascending order without
 * duplicates, a list in insertion order, indexes from a key to a number or pointer, and a pointer
 * list and deque. Members are read back by position, so the checks cover order as well as content.
 * Bulk changes are compared with the same changes made one by one, and the counts they return must
 * be the real changes, not the number of values passed in.
 */
#include "qx7tools/Velcont.h"

#include <gtest/gtest.h>

namespace {

// Reads by position and does not sort, so comparing its result also checks the set's order.
std::vector<int> Members(const TVelSetOfIntegers& s) {
  std::vector<int> out;
  for (int i = 0; i < s.GetCount(); ++i) out.push_back(s.GetValues(i));
  return out;
}

TEST(TVelSetOfIntegers, StaysAscendingWithoutDuplicates) {
  TVelSetOfIntegers s(2);  // grows past its hint
  for (int v : {5, -3, 17, 5, 0, 17, 2}) s.Add(v);
  EXPECT_EQ(Members(s), (std::vector<int>{-3, 0, 2, 5, 17}));
  EXPECT_FALSE(s.Add(2));
  EXPECT_TRUE(s.Remove(0));
  EXPECT_FALSE(s.Remove(0));
  // Delete takes a position where Remove takes a value: with 0 already gone, position 0 holds -3.
  s.Delete(0);
  EXPECT_EQ(Members(s), (std::vector<int>{2, 5, 17}));
  EXPECT_TRUE(s.Contains(5));
  EXPECT_FALSE(s.Contains(4));
  EXPECT_EQ(s.IndexOf(17), 2);
  // Three members are left, so 3 is the first position past the end.
  EXPECT_THROW(s.GetValues(3), EListError);
  EXPECT_THROW(s.Delete(-1), EListError);
  s.Clear();
  EXPECT_TRUE(s.GetIsEmpty());
}

TEST(TVelSetOfIntegers, GetNextWalksEachMemberOnce) {
  TVelSetOfIntegers s;
  // Added from the highest down, so each new member belongs in front of those already there. The
  // last value of the loop is 6, as 1000 = 142 * 7 + 6.
  for (int v = 1000; v > 0; v -= 7) s.Add(v);
  s.Add(-5);
  std::vector<int> walked;
  int v = 0;
  // The variable v is the only cursor: GetNext looks for the smallest member above it and writes
  // that back. The loop body must therefore leave v alone.
  for (bool ok = s.GetFirst(v); ok; ok = s.GetNext(v)) walked.push_back(v);
  EXPECT_EQ(walked, Members(s));
  TVelSetOfIntegers empty;
  EXPECT_FALSE(empty.GetFirst(v));
  // The next member above any value, member or not.
  v = 6;
  ASSERT_TRUE(s.GetNext(v));
  EXPECT_EQ(v, 13);
}

TEST(TVelListOfIntegers, KeepsInsertionOrder) {
  TVelListOfIntegers l;
  // Add returns the position of the new value, and a repeated value is kept.
  EXPECT_EQ(l.Add(3), 0);
  l.Add(1);
  l.Add(3);
  EXPECT_EQ(l.GetCount(), 3);
  EXPECT_EQ(l.GetValues(2), 3);
  l.SetValues(1, 9);
  EXPECT_EQ(l.GetValues(1), 9);
  // SetValues only replaces; the position just past the end raises and does not append.
  EXPECT_THROW(l.SetValues(3, 0), EListError);
  l.Clear();
  EXPECT_EQ(l.GetCount(), 0);
}

TEST(TVelSetOfCoords, AddsRemovesExtractsAndCopies) {
  TVelSetOfCoords c(2);
  EXPECT_TRUE(c.Add(-1, 10));
  EXPECT_FALSE(c.Add(-1, 10));
  TVelSetOfIntegers ys;
  for (int y : {7, 3, 5}) ys.Add(y);
  c.AddSetOfY(4, &ys);
  c.Add(2, 1);
  EXPECT_EQ(c.GetCount(), 5);
  int x = 0, y = 0;
  c.GetValues(0, x, y);
  EXPECT_EQ(std::make_pair(x, y), std::make_pair(-1, 10));
  // Pairs are ordered by x and then by y: (-1,10), (2,1), (4,3), (4,5), (4,7), so position 2 holds
  // (4,3).
  c.GetValues(2, x, y);
  EXPECT_EQ(std::make_pair(x, y), std::make_pair(4, 3));

  TVelSetOfIntegers out;
  // A leftover member shows that ExtractSetOfY replaces the contents of the target and does not
  // add to them.
  out.Add(99);
  // Despite its name the call leaves the pairs in c; the Remove of (4,5) below still finds its
  // pair.
  EXPECT_EQ(c.ExtractSetOfY(4, &out), 3);
  EXPECT_EQ(Members(out), (std::vector<int>{3, 5, 7}));
  EXPECT_EQ(c.ExtractSetOfY(8, &out), 0);
  EXPECT_TRUE(out.GetIsEmpty());

  EXPECT_TRUE(c.Remove(4, 5));
  EXPECT_FALSE(c.Contains(4, 5));
  EXPECT_TRUE(c.Contains(4, 7));

  TVelSetOfCoords copy;
  copy.Add(100, 100);
  // The copy replaces what was there and stands on its own: clearing c afterwards leaves its four
  // pairs.
  copy.CopySet(&c);
  EXPECT_EQ(copy.GetCount(), 4);
  EXPECT_FALSE(copy.Contains(100, 100));
  c.Clear();
  EXPECT_TRUE(c.GetIsEmpty());
  EXPECT_EQ(copy.GetCount(), 4);
}

// Many values at once, in any order and with repeats: one merge gives the
// same members as the one-by-one calls and counts what it changed.
TEST(TVelSetOfIntegers, AddManyAndRemoveManyMergeOnce) {
  struct Case {
    std::vector<int> before, added, removed, after;
    int addedCount, removedCount;
  };
  const std::vector<Case> cases = {
      {{}, {9, 3, 3, 7}, {}, {3, 7, 9}, 3, 0},
      {{2, 8}, {10, 12}, {}, {2, 8, 10, 12}, 2, 0},         // all above the members
      {{2, 8}, {8, 5, 1, 2}, {}, {1, 2, 5, 8}, 2, 0},       // among them
      {{1, 2, 5, 8}, {}, {8, 8, 1, 4}, {2, 5}, 0, 2},       // a non-member removes nothing
      {{1, 2, 5}, {6}, {5, 6}, {1, 2}, 1, 2},
      {{}, {}, {3}, {}, 0, 0},
  };
  for (const Case& p : cases) {
    TVelSetOfIntegers s;
    for (int v : p.before) s.Add(v);
    // The count is of new members, so {9, 3, 3, 7} into an empty set gives 3 and a value already
    // present adds nothing.
    EXPECT_EQ(s.AddMany(p.added), p.addedCount);
    EXPECT_EQ(s.RemoveMany(p.removed), p.removedCount);
    EXPECT_EQ(Members(s), p.after);
  }
}

TEST(TVelSetOfCoords, AddManyAndRemoveManyMergeOnce) {
  TVelSetOfCoords c;
  c.Add(2, 5);
  // Of five pairs, (2,5) is already a member and (4,1) comes twice, which leaves three new ones.
  EXPECT_EQ(c.AddMany({{4, 1}, {-1, 9}, {2, 5}, {2, 3}, {4, 1}}), 3);
  std::vector<std::pair<int, int>> pairs;
  for (int i = 0; i < c.GetCount(); ++i) {
    int x, y;
    c.GetValues(i, x, y);
    pairs.emplace_back(x, y);
  }
  EXPECT_EQ(pairs, (std::vector<std::pair<int, int>>{{-1, 9}, {2, 3}, {2, 5}, {4, 1}}));
  EXPECT_EQ(c.RemoveMany({{4, 1}, {7, 7}, {-1, 9}}), 2);
  EXPECT_TRUE(c.Contains(2, 3));
  EXPECT_TRUE(c.Contains(2, 5));
  EXPECT_EQ(c.GetCount(), 2);
}

// Thousands at once, negative and positive, in no order: the same members
// as a one-by-one fill, for removals of few members and of many.
TEST(TVelSetOfCoords, AddManyOfThousandsKeepsTheOrderOfPairs) {
  std::vector<std::pair<int, int>> pairs;
  // The remainders scatter the pairs without a random source: x runs from -3 to 3 and y starts at
  // -10000. No y repeats within the 5000 steps, so all the pairs differ.
  for (int i = 0; i < 5000; ++i) pairs.emplace_back((i * 37) % 7 - 3, (i * 7919) % 20011 - 10000);
  TVelSetOfCoords bulk, one;
  for (const auto& [x, y] : pairs) one.Add(x, y);
  // This is the pair that i = 0 gives, so AddMany finds one member already present and must count
  // one fewer.
  bulk.Add(-3, -10000);
  EXPECT_EQ(bulk.AddMany(pairs), one.GetCount() - 1);
  ASSERT_EQ(bulk.GetCount(), one.GetCount());
  for (int i = 0; i < one.GetCount(); ++i) {
    int x1, y1, x2, y2;
    one.GetValues(i, x1, y1);
    bulk.GetValues(i, x2, y2);
    ASSERT_EQ(std::make_pair(x1, y1), std::make_pair(x2, y2)) << i;
  }
  const std::vector<std::pair<int, int>> half(pairs.begin(), pairs.begin() + 2500);
  TVelSetOfCoords few;
  few.Add(pairs[10].first, pairs[10].second);
  // No generated x exceeds 3, so this pair is not among those to remove and must survive. Only one
  // of the 2500 requests finds a member.
  few.Add(99, 99);
  EXPECT_EQ(few.RemoveMany(half), 1);
  EXPECT_TRUE(few.Contains(99, 99));
  for (const auto& [x, y] : half) one.Remove(x, y);
  EXPECT_EQ(bulk.RemoveMany(half), bulk.GetCount() - one.GetCount());
  EXPECT_EQ(bulk.GetCount(), one.GetCount());

  TVelSetOfIntegers ints;
  std::vector<int> values;
  for (int i = 0; i < 3000; ++i) values.push_back((i * 7919) % 6007 - 3000);
  ints.AddMany(values);
  // Strictly less, so a duplicate fails as well as a wrong order.
  for (int i = 1; i < ints.GetCount(); ++i) ASSERT_LT(ints.GetValues(i - 1), ints.GetValues(i));
  // All 3000 generated values differ, so a lower count would mean that the merge lost some.
  EXPECT_EQ(ints.GetCount(), 3000);
}

TEST(TVelIntegerIndex, OneEntryPerKeyInKeyOrder) {
  TVelIntegerIndex idx;
  EXPECT_TRUE(idx.Add(30, 1));
  EXPECT_TRUE(idx.Add(10, 2));
  EXPECT_FALSE(idx.Add(30, 3));  // the first value stays
  int v = 0;
  ASSERT_TRUE(idx.Contains(30, v));
  EXPECT_EQ(v, 1);
  EXPECT_FALSE(idx.Contains(20, v));
  EXPECT_EQ(idx.GetCount(), 2);
  // Positions follow the keys, not the order of adding: 10 came second and stands first.
  EXPECT_EQ(idx.GetKeys(0), 10);
  EXPECT_EQ(idx.GetPointers(0), 2);
  // Changes the value at a position and leaves its key, so the lookup by key 10 now gives 5.
  idx.SetPointers(0, 5);
  EXPECT_TRUE(idx.Contains(10, v));
  EXPECT_EQ(v, 5);
  EXPECT_TRUE(idx.Remove(10));
  EXPECT_THROW(idx.GetKeys(1), EListError);
  idx.Clear();
  EXPECT_EQ(idx.GetCount(), 0);
}

TEST(TVelPointerIndex, HoldsPointersItDoesNotOwn) {
  double a = 1, b = 2;
  TVelPointerIndex idx;
  idx.Add(7, &a);
  idx.Add(3, nullptr);
  // Position 0 is key 3, the smaller one, whose null pointer is replaced here. A null is a valid
  // stored value.
  idx.SetPointers(0, &b);
  void* p = nullptr;
  ASSERT_TRUE(idx.Contains(3, p));
  EXPECT_EQ(p, &b);
  ASSERT_TRUE(idx.Contains(7, p));
  // The pointers lead to local variables, so the index must never free them; the caller keeps them
  // alive while it uses the index.
  EXPECT_EQ(*static_cast<double*>(p), 1);
}

TEST(TVelListAndDeque, Order) {
  int a = 1, b = 2, c = 3;
  // The 100 is only room made in advance; the count starts at zero.
  TVelList l(100);
  l.Add(&a);
  l.Add(&b);
  EXPECT_EQ(l.GetCount(), 2);
  EXPECT_EQ(l.Get(1), &b);

  TVelDeque d;
  d.PushBack(&b);
  d.PushFront(&a);
  d.PushBack(&c);
  EXPECT_EQ(d.GetCount(), 3);
  EXPECT_EQ(d.GetItems(1), &b);
  EXPECT_EQ(d.PopFront(), &a);
  EXPECT_EQ(d.PopBack(), &c);
  EXPECT_EQ(d.PopBack(), &b);
  // An empty deque gives nullptr and does not raise, so code that stores null pointers must ask
  // GetIsEmpty to tell the two cases apart.
  EXPECT_EQ(d.PopFront(), nullptr);
  EXPECT_TRUE(d.GetIsEmpty());
}

}  // namespace
