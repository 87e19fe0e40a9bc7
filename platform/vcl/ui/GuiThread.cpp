#include "vcl/ui/GuiThread.h"

#include "vcl/ui/Forms.h"

#include <QApplication>
#include <QMetaObject>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>

namespace {

struct Wywolanie {
  std::function<void()> f;
  std::exception_ptr blad;
  bool gotowe = false;
};

std::mutex kolejkaMutex;
std::condition_variable kolejkaGotowe;
std::deque<Wywolanie*> kolejka;

std::atomic<bool> sprawdzanie{
#ifdef NDEBUG
    false
#else
    true
#endif
};

bool WWatkuGui() { return Application && Application->InGuiThread(); }

}  // namespace

void RunOnGuiThread(const std::function<void()>& f) {
  if (!Application) throw EInvalidOperation("No application to run a call on the GUI thread");
  Wywolanie w{f, nullptr, false};
  {
    std::lock_guard<std::mutex> lock(kolejkaMutex);
    kolejka.push_back(&w);
  }
  QMetaObject::invokeMethod(Application->QtApplication(), [] { CheckSynchronize(); }, Qt::QueuedConnection);
  {
    std::unique_lock<std::mutex> lock(kolejkaMutex);
    kolejkaGotowe.wait(lock, [&w] { return w.gotowe; });
  }
  if (w.blad) std::rethrow_exception(w.blad);
}

void CheckSynchronize() {
  if (!WWatkuGui()) return;
  for (;;) {
    Wywolanie* w = nullptr;
    {
      std::lock_guard<std::mutex> lock(kolejkaMutex);
      if (kolejka.empty()) return;
      w = kolejka.front();
      kolejka.pop_front();
    }
    try {
      w->f();
    } catch (...) {
      w->blad = std::current_exception();
    }
    {
      std::lock_guard<std::mutex> lock(kolejkaMutex);
      w->gotowe = true;
    }
    kolejkaGotowe.notify_all();
  }
}

void CheckGuiThread(const std::string& What) {
  if (sprawdzanie && Application && !Application->InGuiThread())
    throw EInvalidOperation(What + " off the GUI thread: only the GUI thread may touch windows");
}

bool GetGuiThreadChecks() { return sprawdzanie; }
void SetGuiThreadChecks(bool on) { sprawdzanie = on; }
