/*
 * Checks a worker thread that is started and asked to stop through SetAlive. OnProcedure runs on
 * the worker and has to poll GetShouldEnd, since the request does not interrupt it. An exception
 * that leaves the procedure is kept until ShowExitError shows it or raises it in the calling
 * thread.
 */
#include "qx7files/Mthread.h"

#include "qx7tools/Mexcept.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

namespace {

bool WaitUntilDead(const TMThread& t) {
  // A bound of 30 s only a hung worker reaches.
  for (int i = 0; i < 15000 && t.GetAlive(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  return !t.GetAlive();
}

// Collects the messages that would be displayed. The hook captures the fixture, so TearDown
// removes it before the fixture is gone.
class TMThreadTest : public ::testing::Test {
protected:
  void SetUp() override {
    EMException::SetDisplay([this](const std::exception* e) { shown.push_back(e ? e->what() : "?"); });
  }
  void TearDown() override { EMException::SetDisplay(nullptr); }
  std::vector<std::string> shown;
};

TEST_F(TMThreadTest, RunsTheProcedureUntilAskedToEnd) {
  TMThread t;
  // Atomic because the worker writes these while the test thread reads them.
  std::atomic<int> rounds{0};
  std::atomic<TObject*> sender{nullptr};
  t.OnProcedure = [&](TObject* s) {
    sender = s;
    while (!static_cast<TMThread*>(s)->GetShouldEnd()) {
      ++rounds;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  };
  t.SetAlive(true);
  EXPECT_TRUE(t.GetAlive());
  EXPECT_FALSE(t.GetShouldEnd());
  while (rounds < 3) std::this_thread::yield();
  t.SetAlive(false);  // returns at once
  EXPECT_TRUE(t.GetShouldEnd());
  ASSERT_TRUE(WaitUntilDead(t));
  EXPECT_EQ(sender.load(), &t);
  EXPECT_FALSE(t.ShowExitError(false));
  EXPECT_TRUE(shown.empty());

  // It starts again after it has ended.
  t.SetAlive(true);
  // A new start clears the earlier request to end; otherwise the procedure would stop at once.
  EXPECT_FALSE(t.GetShouldEnd());
  t.SetAlive(false);
  ASSERT_TRUE(WaitUntilDead(t));
}

TEST_F(TMThreadTest, AWorkerThatRaisesIsReportedExactlyOnce) {
  TMThread t;
  t.OnProcedure = [](TObject*) { throw Exception("Brak połączenia"); };
  t.SetAlive(true);
  ASSERT_TRUE(WaitUntilDead(t));
  EXPECT_TRUE(t.ShowExitError(false));
  // The first call used the error up, so there is nothing left to report.
  EXPECT_FALSE(t.ShowExitError(false));
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], "Brak połączenia");

  // Raise passes the exception on instead of showing it.
  t.SetAlive(true);
  ASSERT_TRUE(WaitUntilDead(t));
  EXPECT_THROW(t.ShowExitError(true), Exception);
  EXPECT_FALSE(t.ShowExitError(false));
}

TEST_F(TMThreadTest, AnAbortEndsSilently) {
  TMThread t;
  t.OnProcedure = [](TObject*) { Abort(); };
  t.SetAlive(true);
  ASSERT_TRUE(WaitUntilDead(t));
  // An abort still counts as an exit by exception, hence true, but nothing is displayed.
  EXPECT_TRUE(t.ShowExitError(false));
  EXPECT_TRUE(shown.empty());
}

TEST_F(TMThreadTest, DestructorStopsAndWaits) {
  // Declared outside the block so that it outlives the worker, which sets it as its last step.
  std::atomic<bool> ended{false};
  {
    TMThread t;
    t.OnProcedure = [&](TObject* s) {
      while (!static_cast<TMThread*>(s)->GetShouldEnd()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      ended = true;
    };
    t.SetAlive(true);
  }
  EXPECT_TRUE(ended);
}

}  // namespace
