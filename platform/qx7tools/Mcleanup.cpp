/*
 * Keeps the first error of an operation from being lost when the clean-up after it fails too.
 * CleanUpAndRethrow captures the current exception, runs the clean-up and hands both outcomes to
 * RethrowWithCleanup, which picks what to throw. EMCleanupFailed holds both exceptions as pointers
 * and reads its texts from them on each call.
 */
#include "qx7tools/Mcleanup.h"

namespace {
// A held exception can be read only by throwing it again, so e must not be null. The texts are
// copied out before the handler ends.
EMException::Texts TextsOfPtr(const std::exception_ptr& e) {
  try {
    std::rethrow_exception(e);
  } catch (const std::exception& ex) {
    return EMException::TextsOf(&ex);
  } catch (...) {
    return EMException::TextsOf(nullptr);
  }
}
}  // namespace

EMCleanupFailed::EMCleanupFailed(std::exception_ptr first, std::exception_ptr cleanup)
    : first_(std::move(first)), cleanup_(std::move(cleanup)) {
  SetMessage(FirstTexts().message);
}

EMException::Texts EMCleanupFailed::FirstTexts() const { return TextsOfPtr(first_); }
int EMCleanupFailed::VelIcon() const { return FirstTexts().icon; }
std::string EMCleanupFailed::VelTitle() const { return FirstTexts().title; }
std::string EMCleanupFailed::VelCode() const { return FirstTexts().code; }
std::string EMCleanupFailed::VelMessage() const { return FirstTexts().message; }

std::string EMCleanupFailed::VelDescription() const {
  std::string opis = FirstTexts().description;
  const Texts c = TextsOfPtr(cleanup_);
  if (!opis.empty()) opis += "\r\n";
  opis += Language == 1 ? "Then the clean-up failed as well: " : "Następnie nie powiodło się także porządkowanie: ";
  if (!c.code.empty()) opis += "[" + c.code + "] ";
  opis += c.message;
  if (!c.description.empty()) opis += "\r\n" + c.description;
  return opis;
}

EMException* EMCleanupFailed::Clone() const { return new EMCleanupFailed(first_, cleanup_); }

const char* EMCleanupFailed::what() const noexcept {
  try {
    const Texts t = FirstTexts();
    // The member string keeps the returned pointer valid until the next call of what().
    what_ = (t.code.empty() ? "" : t.code + ": ") + t.message + "\r\n" + VelDescription();
  } catch (...) {
    what_ = "EMCleanupFailed";
  }
  return what_.c_str();
}

void RethrowWithCleanup(std::exception_ptr first, std::exception_ptr cleanup) {
  if (!first && !cleanup) Abort();
  if (!cleanup) std::rethrow_exception(first);
  if (!first) std::rethrow_exception(cleanup);
  try {
    std::rethrow_exception(first);
  } catch (const EAbort&) {
    // Thrown from inside a handler, this leaves the function; the catch-all below does not see it.
    std::rethrow_exception(cleanup);
  } catch (...) {
  }
  throw EMCleanupFailed(first, cleanup);
}

void CleanUpAndRethrow(const std::function<void()>& cleanup) {
  std::exception_ptr first = std::current_exception();
  std::exception_ptr failure;
  try {
    // An empty function counts as a clean-up that succeeded.
    if (cleanup) cleanup();
  } catch (...) {
    failure = std::current_exception();
  }
  RethrowWithCleanup(first, failure);
}
