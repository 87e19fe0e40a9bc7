#pragma once
// Counts the times a file is written anew, that is put in place by a rename
// (a settings file is written to a temporary file first), as the kernel
// tells it through inotify. The events are queued by the time the writing
// call returns, so reading them after the operation needs no wait.
#include <sys/inotify.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace trvtest {

class LicznikZapisow {
public:
  explicit LicznikZapisow(const std::filesystem::path& plik) : nazwa_(plik.filename().string()) {
    fd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    // The temporary files' moves keep the kernel from folding the moves
    // into the file, alike and one after another, into one event.
    czuwa_ = fd_ >= 0 && ::inotify_add_watch(fd_, plik.parent_path().c_str(), IN_MOVED_FROM | IN_MOVED_TO) >= 0;
  }
  ~LicznikZapisow() {
    if (fd_ >= 0) ::close(fd_);
  }
  LicznikZapisow(const LicznikZapisow&) = delete;
  LicznikZapisow& operator=(const LicznikZapisow&) = delete;

  // Whether the kernel watches the file's folder.
  bool Czuwa() const { return czuwa_; }

  // The writes since the last call.
  int Policz() {
    int ile = 0;
    alignas(inotify_event) char bufor[16384];
    for (;;) {
      const ssize_t n = ::read(fd_, bufor, sizeof bufor);
      if (n <= 0) break;
      for (ssize_t i = 0; i < n;) {
        const auto* e = reinterpret_cast<const inotify_event*>(bufor + i);
        if ((e->mask & IN_MOVED_TO) && e->len > 0 && nazwa_ == e->name) ++ile;
        i += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
      }
    }
    return ile;
  }

private:
  std::string nazwa_;
  int fd_ = -1;
  bool czuwa_ = false;
};

}  // namespace trvtest
