#pragma once
// A minimal TThread: Execute runs on a worker thread once Start is called
// (never from the constructor, so the derived Execute is in place). A derived
// class whose Execute uses its own members calls Terminate and WaitFor in its
// destructor.
#include "vcl/core/Classes.h"

#include <atomic>
#include <exception>
#include <thread>

class TThread : public TObject {
public:
  TThread() = default;
  ~TThread() override;

  void Start();
  // Asks Execute to end; it polls Terminated().
  void Terminate() { terminated_ = true; }
  bool Terminated() const { return terminated_; }
  bool Finished() const { return finished_; }
  // Waits for the end of Execute; answers ReturnValue.
  int WaitFor();
  int GetReturnValue() const { return returnValue_; }
  // The exception that ended Execute, if any.
  std::exception_ptr GetFatalException() const { return fatal_; }
  static void Sleep(int ms);

protected:
  virtual void Execute() = 0;
  void SetReturnValue(int v) { returnValue_ = v; }

private:
  std::thread thread_;
  std::atomic<bool> terminated_{false};
  std::atomic<bool> finished_{false};
  std::atomic<bool> started_{false};
  int returnValue_ = 0;
  std::exception_ptr fatal_;
};
