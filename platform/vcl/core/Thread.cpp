/*
 * Runs Execute once on a worker thread, keeps an exception that escapes it, and sets finished_
 * last, after normal and failed runs alike.
 */
#include "vcl/core/Thread.h"

#include <chrono>

TThread::~TThread() {
  Terminate();
  if (thread_.joinable()) thread_.join();
}

void TThread::Start() {
  // A repeated Start does nothing.
  if (started_.exchange(true)) return;
  thread_ = std::thread([this] {
    try {
      Execute();
    } catch (...) {
      fatal_ = std::current_exception();
    }
    finished_ = true;
  });
}

int TThread::WaitFor() {
  if (thread_.joinable()) thread_.join();
  return returnValue_;
}

void TThread::Sleep(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
