#pragma once
#include <mutex>

// A re-entrant lock, as the VCL's critical section.
class TCriticalSection {
public:
  void Enter() { m_.lock(); }
  void Leave() { m_.unlock(); }
  void Acquire() { Enter(); }
  void Release() { Leave(); }
  bool TryEnter() { return m_.try_lock(); }

private:
  std::recursive_mutex m_;
};

// Holds a critical section for a scope.
class TCriticalSectionLock {
public:
  explicit TCriticalSectionLock(TCriticalSection& cs) : cs_(cs) { cs_.Enter(); }
  ~TCriticalSectionLock() { cs_.Leave(); }
  TCriticalSectionLock(const TCriticalSectionLock&) = delete;
  TCriticalSectionLock& operator=(const TCriticalSectionLock&) = delete;

private:
  TCriticalSection& cs_;
};
