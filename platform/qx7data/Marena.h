#pragma once
// TMArena: the memory of a data set's records. Allocation only moves a
// pointer; Reset makes the whole arena free again but keeps its blocks, so
// a query read again reuses memory that is already mapped.
#include <cstddef>
#include <memory>
#include <memory_resource>
#include <utility>
#include <vector>

class TMArena : public std::pmr::memory_resource {
public:
  void Reset() {
    current_ = 0;
    used_ = 0;
  }
  void Release() {
    blocks_.clear();
    Reset();
  }

private:
  static constexpr size_t First = 64 * 1024, Largest = 16 * 1024 * 1024;

  void* do_allocate(size_t bytes, size_t align) override {
    for (;;) {
      if (current_ < blocks_.size()) {
        const size_t size = blocks_[current_].second;
        const size_t at = (used_ + align - 1) & ~(align - 1);
        if (at + bytes <= size) {
          used_ = at + bytes;
          return blocks_[current_].first.get() + at;
        }
        ++current_;
        used_ = 0;
        continue;
      }
      size_t size = blocks_.empty() ? First : std::min(blocks_.back().second * 2, Largest);
      if (size < bytes + align) size = bytes + align;
      blocks_.emplace_back(std::unique_ptr<std::byte[]>(new std::byte[size]), size);
    }
  }
  void do_deallocate(void*, size_t, size_t) override {}
  bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }

  std::vector<std::pair<std::unique_ptr<std::byte[]>, size_t>> blocks_;
  size_t current_ = 0;
  size_t used_ = 0;
};
