#pragma once
// A size limit on the files the process writes, standing in for a full disk:
// SIGXFSZ is ignored while it holds, so a write past it fails instead of
// ending the process. The old limit and handler come back when it is lifted.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>

namespace trvtest {

class LimitRozmiaruPlikow {
public:
  LimitRozmiaruPlikow() = default;
  LimitRozmiaruPlikow(const LimitRozmiaruPlikow&) = delete;
  LimitRozmiaruPlikow& operator=(const LimitRozmiaruPlikow&) = delete;
  ~LimitRozmiaruPlikow() { Zdejmij(); }
  // Files may grow to bajty from now on (call under ASSERT_NO_FATAL_FAILURE).
  void Ustaw(rlim_t bajty) {
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &dawny_), 0);
    sygnal_ = std::signal(SIGXFSZ, SIG_IGN);
    ustawiony_ = true;
    rlimit nowy = dawny_;
    nowy.rlim_cur = bajty;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &nowy), 0);
  }
  // The old limit and handler again.
  void Zdejmij() {
    if (!ustawiony_) return;
    ::setrlimit(RLIMIT_FSIZE, &dawny_);
    std::signal(SIGXFSZ, sygnal_);
    ustawiony_ = false;
  }

private:
  rlimit dawny_{};
  void (*sygnal_)(int) = SIG_DFL;
  bool ustawiony_ = false;
};

}  // namespace trvtest
