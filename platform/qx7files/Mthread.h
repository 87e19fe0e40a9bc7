#pragma once
// TMThread: a worker thread that runs OnProcedure once per start.
#include "vcl/core/Classes.h"

#include <atomic>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

class TMThread : public TComponent {
public:
  explicit TMThread(TComponent* owner = nullptr);
  // Asks the worker to end and waits for it.
  ~TMThread() override;

  // true starts the worker (nothing while it runs); false asks it to end and
  // returns at once.
  void SetAlive(bool alive);
  // True while the procedure runs.
  bool GetAlive() const { return alive_; }
  // The stop request, for the procedure to poll.
  bool GetShouldEnd() const { return shouldEnd_; }
  // When an exception ended the last run: shows it through the exception
  // display (an EAbort silently), forgets it and answers true; raise throws
  // it instead of showing it. False when there is none.
  bool ShowExitError(bool raise);

  // Runs on the worker thread with this thread object as Sender.
  TNotifyEvent OnProcedure;
  // Runs on the worker thread once a run has ended (GetAlive already false),
  // so that whoever waits for it may be told at once.
  std::function<void()> OnEnded;

private:
  void Join();
  std::thread worker_;
  std::atomic<bool> alive_{false};
  std::atomic<bool> shouldEnd_{false};
  std::mutex errorMutex_;
  std::exception_ptr error_;
};
