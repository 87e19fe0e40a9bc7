/*
 * Keeps all sub-queues in one deque in order of arrival, each entry tagged with its number. Each
 * access to the deque holds mutex_. Clear and ClearAll move entries out under the lock and report
 * them to OnDeleteData after releasing it.
 */
#include "qx7files/Mqueue.h"

#include <algorithm>

TMQueue::TMQueue(TComponent* owner) : TComponent(owner) {}

// OnDeleteData may be called from here, so whatever it uses must still exist.
TMQueue::~TMQueue() { ClearAll(); }

void TMQueue::Put(void* item, int queue) {
  std::lock_guard<std::mutex> lock(mutex_);
  entries_.push_back({queue, item});
}

void* TMQueue::GetAny() {
  std::lock_guard<std::mutex> lock(mutex_);
  // A null item that was put in looks the same to the caller as an empty queue.
  if (entries_.empty()) return nullptr;
  void* item = entries_.front().item;
  entries_.pop_front();
  return item;
}

void* TMQueue::Get(int queue) {
  std::lock_guard<std::mutex> lock(mutex_);
  // With (1,A), (2,B), (1,C), Get(2) returns B and leaves A before C.
  auto it = std::find_if(entries_.begin(), entries_.end(), [queue](const Entry& e) { return e.queue == queue; });
  if (it == entries_.end()) return nullptr;
  void* item = it->item;
  entries_.erase(it);
  return item;
}

// The handler runs outside the lock, so it may use the queue.
void TMQueue::Discard(std::deque<Entry>& gone) {
  for (const Entry& e : gone)
    if (OnDeleteData) OnDeleteData(this, e.item);
}

void TMQueue::Clear(int queue) {
  std::deque<Entry> gone;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    std::deque<Entry> kept;
    for (const Entry& e : entries_) (e.queue == queue ? gone : kept).push_back(e);
    entries_.swap(kept);
  }
  Discard(gone);
}

void TMQueue::ClearAll() {
  std::deque<Entry> gone;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    gone.swap(entries_);
  }
  Discard(gone);
}

int TMQueue::Count(int queue) const {
  std::lock_guard<std::mutex> lock(mutex_);
  return static_cast<int>(
      std::count_if(entries_.begin(), entries_.end(), [queue](const Entry& e) { return e.queue == queue; }));
}

int TMQueue::CountAll() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return static_cast<int>(entries_.size());
}
