#pragma once
// Exceptions and string helpers of the VCL-like core.
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

using AnsiString = std::string;
using String = std::string;
using Extended = long double;

class Exception : public std::exception {
public:
  explicit Exception(std::string message = {}) : message_(std::move(message)) {}
  ~Exception() override = default;
  const char* what() const noexcept override { return message_.c_str(); }
  const std::string& Message() const { return message_; }
  void SetMessage(std::string m) { message_ = std::move(m); }
  // The class name, for displays and class tests.
  std::string ClassName() const;

private:
  std::string message_;
};

// The silent exception: ends an action with nothing to report.
class EAbort : public Exception {
public:
  explicit EAbort(std::string message = "Operation aborted") : Exception(std::move(message)) {}
};

class EConvertError : public Exception {
public:
  using Exception::Exception;
};

class EListError : public Exception {
public:
  using Exception::Exception;
};

class EInOutError : public Exception {
public:
  using Exception::Exception;
};

class EComponentError : public Exception {
public:
  using Exception::Exception;
};

[[noreturn]] void Abort();

std::string IntToStr(long long v);
// Raises EConvertError on text that is no integer.
int StrToInt(std::string_view s);
int StrToIntDef(std::string_view s, int def);
bool TryStrToInt(std::string_view s, int& out);
std::string Trim(std::string_view s);
std::string TrimLeft(std::string_view s);
std::string TrimRight(std::string_view s);
// Character-wise, every letter (Polish ones too).
std::string UpperCase(std::string_view s);
std::string LowerCase(std::string_view s);
std::string AnsiUpperCase(std::string_view s);
std::string AnsiLowerCase(std::string_view s);
int CompareText(std::string_view a, std::string_view b);
int AnsiCompareText(std::string_view a, std::string_view b);
bool SameText(std::string_view a, std::string_view b);
std::string StringReplaceAll(std::string s, std::string_view from, std::string_view to);
std::string IncludeTrailingPathDelimiter(std::string_view path);
std::string ExtractFilePath(std::string_view path);
std::string ExtractFileName(std::string_view path);
std::string ExtractFileExt(std::string_view path);
std::string ChangeFileExt(std::string_view path, std::string_view ext);
bool FileExists(std::string_view path);
bool DirectoryExists(std::string_view path);
