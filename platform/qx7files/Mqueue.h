#pragma once
// TMQueue: a queue of items in numbered sub-queues, safe to use from several
// threads at once. The queue does not own its items: every item it discards
// (Clear, ClearAll, the destructor) goes to OnDeleteData.
#include "vcl/core/Classes.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>

class TMQueue : public TComponent {
public:
  explicit TMQueue(TComponent* owner = nullptr);
  ~TMQueue() override;

  // Appends item to sub-queue queue.
  void Put(void* item, int queue = 0);
  // Takes out the oldest item of any sub-queue; null when all are empty.
  void* GetAny();
  // Takes out the oldest item of sub-queue queue; null when it is empty.
  void* Get(int queue = 0);
  // Discards the items of sub-queue queue (of all sub-queues).
  void Clear(int queue = 0);
  void ClearAll();
  int Count(int queue = 0) const;
  int CountAll() const;

  std::function<void(TObject* Sender, void* Data)> OnDeleteData;

private:
  struct Entry {
    int queue;
    void* item;
  };
  void Discard(std::deque<Entry>& gone);
  mutable std::mutex mutex_;
  std::deque<Entry> entries_;  // in the order of Put
};
