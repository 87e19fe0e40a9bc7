/*
 * Runs a procedure on a worker thread and keeps the exception that ended it in error_, under
 * errorMutex_, until ShowExitError takes it out on the caller's thread.
 */
#include "qx7files/Mthread.h"

#include "qx7tools/Mexcept.h"

TMThread::TMThread(TComponent* owner) : TComponent(owner) {}

TMThread::~TMThread() {
  shouldEnd_ = true;
  Join();
}

void TMThread::Join() {
  if (worker_.joinable()) worker_.join();
}

void TMThread::SetAlive(bool alive) {
  if (!alive) {
    shouldEnd_ = true;
    return;
  }
  if (alive_) return;
  Join();  // the previous run has ended
  {
    std::lock_guard<std::mutex> lock(errorMutex_);
    error_ = nullptr;
  }
  shouldEnd_ = false;
  // Set before the thread exists, so a second start right after this one finds the run going.
  alive_ = true;
  // Copies, so the worker does not read members that may be reassigned meanwhile.
  TNotifyEvent procedure = OnProcedure;
  std::function<void()> ended = OnEnded;
  worker_ = std::thread([this, procedure, ended] {
    try {
      if (procedure) procedure(this);
    } catch (...) {
      std::lock_guard<std::mutex> lock(errorMutex_);
      error_ = std::current_exception();
    }
    alive_ = false;
    if (ended) ended();
  });
}

bool TMThread::ShowExitError(bool raise) {
  std::exception_ptr e;
  {
    std::lock_guard<std::mutex> lock(errorMutex_);
    // The swap empties error_, so one failure is reported once.
    e.swap(error_);
  }
  if (!e) return false;
  if (raise) std::rethrow_exception(e);
  try {
    std::rethrow_exception(e);
  } catch (const EAbort&) {
  } catch (const std::exception& ex) {
    EMException::ShowExceptionNow(&ex);
  } catch (...) {
    EMException::ShowExceptionNow(nullptr);
  }
  return true;
}
