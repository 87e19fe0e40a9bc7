#include "vcl/core/SysUtils.h"

#include "vcl/core/Classes.h"
#include "vcl/core/Utf8.h"

#include <charconv>
#include <filesystem>

std::string Exception::ClassName() const { return ::ClassNameOf(typeid(*this)); }

void Abort() { throw EAbort(); }

std::string IntToStr(long long v) { return std::to_string(v); }

bool TryStrToInt(std::string_view s, int& out) {
  std::string t = Trim(s);
  if (t.empty()) return false;
  const char* b = t.data();
  const char* e = t.data() + t.size();
  if (*b == '+') ++b;
  int v = 0;
  auto r = std::from_chars(b, e, v);
  if (r.ec != std::errc() || r.ptr != e) return false;
  out = v;
  return true;
}

int StrToInt(std::string_view s) {
  int v = 0;
  if (!TryStrToInt(s, v)) throw EConvertError("'" + std::string(s) + "' is not a valid integer value");
  return v;
}

int StrToIntDef(std::string_view s, int def) {
  int v = 0;
  return TryStrToInt(s, v) ? v : def;
}

static bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

std::string TrimLeft(std::string_view s) {
  size_t b = 0;
  while (b < s.size() && IsBlank(s[b])) ++b;
  return std::string(s.substr(b));
}

std::string TrimRight(std::string_view s) {
  size_t e = s.size();
  while (e > 0 && IsBlank(s[e - 1])) --e;
  return std::string(s.substr(0, e));
}

std::string Trim(std::string_view s) { return TrimLeft(TrimRight(s)); }

std::string UpperCase(std::string_view s) { return vcl::utf8::Upper(s); }
std::string LowerCase(std::string_view s) { return vcl::utf8::Lower(s); }
std::string AnsiUpperCase(std::string_view s) { return vcl::utf8::Upper(s); }
std::string AnsiLowerCase(std::string_view s) { return vcl::utf8::Lower(s); }
int CompareText(std::string_view a, std::string_view b) { return vcl::utf8::CompareIgnoreCase(a, b); }
int AnsiCompareText(std::string_view a, std::string_view b) { return vcl::utf8::CompareIgnoreCase(a, b); }
bool SameText(std::string_view a, std::string_view b) { return vcl::utf8::SameIgnoreCase(a, b); }

std::string StringReplaceAll(std::string s, std::string_view from, std::string_view to) {
  if (from.empty()) return s;
  size_t p = 0;
  while ((p = s.find(from, p)) != std::string::npos) {
    s.replace(p, from.size(), to);
    p += to.size();
  }
  return s;
}

static bool IsDelim(char c) { return c == '/' || c == '\\'; }

std::string IncludeTrailingPathDelimiter(std::string_view path) {
  std::string p(path);
  if (p.empty() || !IsDelim(p.back())) p += '/';
  return p;
}

std::string ExtractFilePath(std::string_view path) {
  size_t i = path.find_last_of("/\\");
  return i == std::string_view::npos ? std::string() : std::string(path.substr(0, i + 1));
}

std::string ExtractFileName(std::string_view path) {
  size_t i = path.find_last_of("/\\");
  return std::string(i == std::string_view::npos ? path : path.substr(i + 1));
}

std::string ExtractFileExt(std::string_view path) {
  std::string name = ExtractFileName(path);
  size_t i = name.rfind('.');
  return i == std::string::npos ? std::string() : name.substr(i);
}

std::string ChangeFileExt(std::string_view path, std::string_view ext) {
  std::string dir = ExtractFilePath(path);
  std::string name = ExtractFileName(path);
  size_t i = name.rfind('.');
  if (i != std::string::npos) name.resize(i);
  return dir + name + std::string(ext);
}

bool FileExists(std::string_view path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(std::filesystem::path(std::string(path)), ec);
}

bool DirectoryExists(std::string_view path) {
  std::error_code ec;
  return std::filesystem::is_directory(std::filesystem::path(std::string(path)), ec);
}
