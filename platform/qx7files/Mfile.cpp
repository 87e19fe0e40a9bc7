#include "qx7files/Mfile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

EMFileError::EMFileError(std::string message) : EMException(nullptr) { SetMessage(std::move(message)); }

EMException* EMFileError::Clone() const { return new EMFileError(Message()); }

TMCustomFile::TMCustomFile(TComponent* owner) : TComponent(owner) {}

TMCustomFile::~TMCustomFile() { Close(); }

void TMCustomFile::Fail(const char* whatPl, const char* whatEn, int err) const {
  std::string text = EMException::Language == 1 ? whatEn : whatPl;
  text += " \"" + path_ + "\"";
  if (err) text += std::string(": ") + std::strerror(err);
  throw EMFileError(text);
}

void TMCustomFile::CheckOpen() const {
  if (fd_ < 0) Fail("Plik nie jest otwarty:", "The file is not open:", 0);
}

void TMCustomFile::SetPath(const std::string& path) {
  if (path == path_) return;
  Close();
  path_ = path;
}

void TMCustomFile::SetReadOnly(bool readOnly) {
  if (readOnly == readOnly_) return;
  Close();
  readOnly_ = readOnly;
}

void TMCustomFile::SetCreation(TMCreation creation) {
  if (creation == creation_) return;
  Close();
  creation_ = creation;
}

void TMCustomFile::Open() {
  if (fd_ >= 0) return;
  int fd;
  if (readOnly_) {
    fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
  } else {
    int flags = O_RDWR | O_CREAT | O_CLOEXEC;
    if (creation_ == TMCreation::CreateNew) flags |= O_EXCL | O_NOFOLLOW;
    if (creation_ == TMCreation::Replace) flags |= O_TRUNC | O_NOFOLLOW;
    fd = ::open(path_.c_str(), flags, 0666);
  }
  if (fd < 0) Fail("Nie można otworzyć pliku", "Cannot open the file", errno);
  fd_ = fd;
  pointer_ = 0;
}

void TMCustomFile::Close() {
  if (fd_ < 0) return;
  ::close(fd_);
  fd_ = -1;
  pointer_ = 0;
}

void TMCustomFile::SetPointer(int64_t pos) {
  CheckOpen();
  if (pos < 0) Fail("Niepoprawna pozycja w pliku", "Invalid position in the file", EINVAL);
  pointer_ = pos;
}

int64_t TMCustomFile::GetSize() const {
  CheckOpen();
  struct stat st;
  if (::fstat(fd_, &st) != 0) Fail("Błąd odczytu pliku", "Cannot read the file", errno);
  return st.st_size;
}

void TMCustomFile::SetSize(int64_t size) {
  CheckOpen();
  if (size < 0 || ::ftruncate(fd_, size) != 0) Fail("Błąd zapisu do pliku", "Cannot write the file", size < 0 ? EINVAL : errno);
}

void TMCustomFile::SetEof() { SetSize(pointer_); }

int64_t TMCustomFile::Read(void* buffer, int64_t count) {
  CheckOpen();
  int64_t done = 0;
  char* p = static_cast<char*>(buffer);
  while (done < count) {
    ssize_t n = ::pread(fd_, p + done, count - done, pointer_ + done);
    if (n < 0) {
      if (errno == EINTR) continue;
      Fail("Błąd odczytu pliku", "Cannot read the file", errno);
    }
    if (n == 0) break;
    done += n;
  }
  pointer_ += done;
  return done;
}

void TMCustomFile::Write(const void* buffer, int64_t count) {
  CheckOpen();
  int64_t done = 0;
  const char* p = static_cast<const char*>(buffer);
  while (done < count) {
    ssize_t n = ::pwrite(fd_, p + done, count - done, pointer_ + done);
    if (n < 0) {
      if (errno == EINTR) continue;
      Fail("Błąd zapisu do pliku", "Cannot write the file", errno);
    }
    if (n == 0) Fail("Błąd zapisu do pliku", "Cannot write the file", ENOSPC);
    done += n;
  }
  pointer_ += done;
}

void TMCustomFile::Flush() {
  CheckOpen();
  if (!GetReadOnly() && ::fsync(fd_) != 0 && errno != EINVAL)
    Fail("Błąd zapisu do pliku", "Cannot write the file", errno);
}

void TMFile::WriteLine(std::string_view line, std::string_view terminator) {
  std::string out;
  out.reserve(line.size() + terminator.size());
  out.append(line);
  out.append(terminator);
  Write(out.data(), static_cast<int64_t>(out.size()));
}

bool TMFile::ReadLine(std::string& line) {
  line.clear();
  char buf[4096];
  bool any = false;
  for (;;) {
    int64_t start = GetPointer();
    int64_t n = Read(buf, sizeof buf);
    if (n == 0) break;
    any = true;
    const char* nl = static_cast<const char*>(std::memchr(buf, '\n', n));
    if (nl) {
      line.append(buf, nl - buf);
      SetPointer(start + (nl - buf) + 1);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      return true;
    }
    line.append(buf, n);
  }
  return any;
}
