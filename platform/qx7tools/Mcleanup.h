#pragma once
// A first error kept with the failure of the clean-up that followed it.
#include "qx7tools/Mexcept.h"

#include <exception>
#include <functional>
#include <string>

// The first error of an operation together with the failure of the
// clean-up that followed it: the display shows the first error (its icon,
// title, code and message), the clean-up's failure added to its description.
class EMCleanupFailed : public EMException {
public:
  EMCleanupFailed(std::exception_ptr first, std::exception_ptr cleanup);

  int VelIcon() const override;
  std::string VelTitle() const override;
  std::string VelCode() const override;
  std::string VelMessage() const override;
  std::string VelDescription() const override;
  EMException* Clone() const override;
  const char* what() const noexcept override;

  std::exception_ptr First() const { return first_; }
  std::exception_ptr Cleanup() const { return cleanup_; }

private:
  Texts FirstTexts() const;
  std::exception_ptr first_;
  std::exception_ptr cleanup_;
  mutable std::string what_;
};

// Raises first again; when the clean-up failed too (cleanup set), raises
// EMCleanupFailed, or the clean-up's failure alone when first is the silent
// abort, which has nothing to show.
[[noreturn]] void RethrowWithCleanup(std::exception_ptr first, std::exception_ptr cleanup);
// Inside a catch block: runs cleanup, then passes the exception being
// handled on, with the clean-up's failure added to it when it fails too.
[[noreturn]] void CleanUpAndRethrow(const std::function<void()>& cleanup);
