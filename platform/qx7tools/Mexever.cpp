/*
 * Answers version questions from the TRV_VERSION text fixed at build time, cutting out one dotted
 * part per call.
 */
#include "qx7tools/Mexever.h"

#include <QCoreApplication>

#include <filesystem>

#ifndef TRV_VERSION
#error "TRV_VERSION must come from the build"
#endif

namespace {
int Part(int index) {
  std::string v = TRV_VERSION;
  size_t start = 0;
  for (int i = 0; i < index; ++i) {
    start = v.find('.', start);
    if (start == std::string::npos) return 0;
    ++start;
  }
  // For "3.12.5" and index 1, start is 2 and the next dot is at 4, giving 12. Without a next dot
  // the length is huge and substr stops at the end.
  return StrToIntDef(v.substr(start, v.find('.', start) - start), 0);
}
}  // namespace

std::string TMExeVersion::GetFileVersion() const { return TRV_VERSION; }
int TMExeVersion::GetMajorVersion() const { return Part(0); }
int TMExeVersion::GetMinorVersion() const { return Part(1); }
int TMExeVersion::GetReleaseVersion() const { return Part(2); }

std::string TMExeVersion::GetFileDescription() const {
  std::string name = QCoreApplication::applicationName().toStdString();
  if (!name.empty()) return name;
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : exe.filename().string();
}
