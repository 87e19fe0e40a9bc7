/*
 * Checks a queue of untyped pointers split into numbered sub-queues. Put adds to one sub-queue,
 * Get takes from one, and GetAny takes the oldest item of them all or returns null when nothing
 * waits. Items never taken go to OnDeleteData, on a clear or in the destructor.
 */
#include "qx7files/Mqueue.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

// Turns a number into a pointer that is only compared, never dereferenced. Zero would look like
// the null of an empty queue, so the tests start at 1.
void* Item(intptr_t n) { return reinterpret_cast<void*>(n); }

TEST(TMQueue, OldestFirstAcrossSubQueues) {
  TMQueue q;
  q.Put(Item(1), 0);
  q.Put(Item(2), 1);
  q.Put(Item(3), 0);
  EXPECT_EQ(q.CountAll(), 3);
  EXPECT_EQ(q.Count(0), 2);
  EXPECT_EQ(q.Get(1), Item(2));
  EXPECT_EQ(q.GetAny(), Item(1));
  EXPECT_EQ(q.GetAny(), Item(3));
  EXPECT_EQ(q.GetAny(), nullptr);
}

TEST(TMQueue, ClearDiscardsThroughOnDeleteDataAndLaterItemsSurvive) {
  std::vector<void*> deleted;
  TMQueue q;
  q.OnDeleteData = [&](TObject* sender, void* data) {
    EXPECT_EQ(sender, &q);
    deleted.push_back(data);
  };
  q.Put(Item(1), 0);
  q.Put(Item(2), 1);
  q.Put(Item(3), 0);
  q.Clear(0);
  EXPECT_EQ(deleted, (std::vector<void*>{Item(1), Item(3)}));
  q.Put(Item(4), 0);  // put after Clear
  EXPECT_EQ(q.GetAny(), Item(2));
  EXPECT_EQ(q.GetAny(), Item(4));
  EXPECT_EQ(q.GetAny(), nullptr);
  EXPECT_EQ(deleted.size(), 2u);

  q.Put(Item(5), 3);
  q.ClearAll();
  EXPECT_EQ(deleted.back(), Item(5));
  EXPECT_EQ(q.CountAll(), 0);
}

TEST(TMQueue, DestructorDiscardsWhatIsLeft) {
  int discarded = 0;
  {
    TMQueue q;
    q.OnDeleteData = [&](TObject*, void* data) { delete static_cast<int*>(data), ++discarded; };
    q.Put(new int(1));
    q.Put(new int(2), 2);
  }
  EXPECT_EQ(discarded, 2);
}

TEST(TMQueue, PutFromManyThreadsLosesNothing) {
  TMQueue q;
  std::vector<std::thread> writers;
  for (int w = 0; w < 4; ++w)
    writers.emplace_back([&q, w] {
      for (int i = 1; i <= 2000; ++i) q.Put(Item(w * 10000 + i));
    });
  // Writer w puts w * 10000 + 1 to w * 10000 + 2000, so the numbers are distinct and the largest,
  // 32000, fits.
  std::vector<bool> seen(40000, false);
  int got = 0;
  while (got < 8000) {
    // Null only means that the queue is empty at this moment; the writers may still be running, so
    // the loop tries again.
    if (void* p = q.GetAny()) {
      intptr_t n = reinterpret_cast<intptr_t>(p);
      EXPECT_FALSE(seen[n]);
      seen[n] = true;
      ++got;
    }
  }
  for (auto& t : writers) t.join();
  EXPECT_EQ(q.CountAll(), 0);
}

}  // namespace
