/*
 * Reads, writes and resizes files through system descriptors, and builds new files under a
 * temporary name until they are complete. TMCustomFile keeps its own position and passes it to
 * each read and write, and TMFile adds lines on top. TMTempFile creates or takes over a locked
 * temporary file; OpenFile hands out a TMFile on a copy of its descriptor, and Commit then flushes
 * and renames the file, or Remove deletes it. After either, the object is closed. Failures end in
 * a Fail method, which picks the language and adds the system's cause.
 */
#include "qx7files/Mfile.h"

#include "vcl/core/DbFiles.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char* const kPlikBazyPl = "To jest plik bazy danych programu; należy wybrać inny plik:";
const char* const kPlikBazyEn = "This is a file of the program's database; choose another file:";

}  // namespace

EMFileError::EMFileError(std::string message, int err) : EMException(nullptr), errno_(err) {
  SetMessage(std::move(message));
}

// Copies the number along with the text, so a handler of the copy can still ask GetErrno.
EMException* EMFileError::Clone() const { return new EMFileError(Message(), errno_); }

// Several numbers share one text where the user's remedy is the same. EWOULDBLOCK is what flock
// reports for a lock held elsewhere.
std::string OpisBleduSystemu(int err) {
  const bool en = EMException::Language == 1;
  switch (err) {
    case ENOENT: return en ? "the file or folder does not exist" : "plik lub folder nie istnieje";
    case ENOTDIR: return en ? "a part of the path is not a folder" : "część ścieżki nie jest folderem";
    case EACCES:
    case EPERM: return en ? "no permission to write (read-only)" : "brak prawa zapisu (tylko do odczytu)";
    case EROFS: return en ? "the disk is read-only" : "dysk jest tylko do odczytu";
    case ENOSPC:
    case EDQUOT: return en ? "no space left on the disk" : "brak miejsca na dysku";
    case EISDIR: return en ? "a folder has that name" : "pod tą nazwą jest folder";
    case EIO: return en ? "the disk cannot be read or written" : "błąd odczytu lub zapisu dysku";
    case EBUSY:
    case ETXTBSY:
    case EWOULDBLOCK: return en ? "the file is in use" : "plik jest używany przez inny program";
    case ENAMETOOLONG: return en ? "the name is too long" : "nazwa jest za długa";
    case ELOOP: return en ? "a symbolic link has that name" : "pod tą nazwą jest dowiązanie symboliczne";
    case EFBIG: return en ? "the file would exceed the size allowed" : "plik przekroczyłby dozwolony rozmiar";
    default: return std::strerror(err);
  }
}

// Makes the derived type again, so that a copy is still caught as EMLineTooLong. The error number
// is left at 0, as ReadLine raises it.
EMException* EMLineTooLong::Clone() const { return new EMLineTooLong(Message()); }

TMCustomFile::TMCustomFile(TComponent* owner) : TComponent(owner) {}

TMCustomFile::~TMCustomFile() { Close(); }

// err comes in as an argument because building the text may itself change errno. With 0 no cause
// is added.
void TMCustomFile::Fail(const char* whatPl, const char* whatEn, int err) const {
  std::string text = EMException::Language == 1 ? whatEn : whatPl;
  text += " \"" + (shownPath_.empty() ? path_ : shownPath_) + "\"";
  if (err) text += ": " + OpisBleduSystemu(err);
  throw EMFileError(text, err);
}

void TMCustomFile::CheckOpen() const {
  if (fd_ < 0) Fail("Plik nie jest otwarty:", "The file is not open:", 0);
}

void TMCustomFile::SetPath(const std::string& path) {
  // Setting the same path again keeps the file open and its position; only a real change closes
  // it.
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
  // Its descriptor, once closed, would take the database's locks with it.
  if (IsDatabaseFile(path_)) Fail(kPlikBazyPl, kPlikBazyEn, 0);
  int fd;
  if (readOnly_) {
    fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
  } else {
    // The flags act at every opening: with Replace, a file closed and opened again is emptied
    // again.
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
  // A position past the end is allowed: Read then returns 0, and Write leaves a gap that reads as
  // zeros.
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
  // A negative size never reaches ftruncate, so errno would be stale and EINVAL is given instead.
  // The position stays where it was, even when the file becomes shorter than it.
  if (size < 0 || ::ftruncate(fd_, size) != 0) Fail("Błąd zapisu do pliku", "Cannot write the file", size < 0 ? EINVAL : errno);
}

void TMCustomFile::SetEof() { SetSize(pointer_); }

int64_t TMCustomFile::Read(void* buffer, int64_t count) {
  CheckOpen();
  int64_t done = 0;
  char* p = static_cast<char*>(buffer);
  while (done < count) {
    // pread takes the offset explicitly and leaves the descriptor's own one alone. Descriptors
    // copied by OpenDuplicate share that offset, so plain reads would disturb each other.
    ssize_t n = ::pread(fd_, p + done, count - done, pointer_ + done);
    if (n < 0) {
      if (errno == EINTR) continue;
      Fail("Błąd odczytu pliku", "Cannot read the file", errno);
    }
    if (n == 0) break;
    done += n;
  }
  // Moved only after the loop: when an error is raised the position is unchanged, though part of
  // the buffer may be filled.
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
    // No progress without an error would repeat forever, so it is reported as a full disk.
    if (n == 0) Fail("Błąd zapisu do pliku", "Cannot write the file", ENOSPC);
    done += n;
  }
  pointer_ += done;
}

void TMCustomFile::Flush() {
  CheckOpen();
  // EINVAL means that the target cannot be synchronised, as with some devices, and does not count
  // as a failure.
  if (!GetReadOnly() && ::fsync(fd_) != 0 && errno != EINVAL)
    Fail("Błąd zapisu do pliku", "Cannot write the file", errno);
}

void TMCustomFile::OpenDuplicate(int fd, const std::string& path) {
  // Closing comes first, so fd must not be this object's own descriptor. The caller keeps fd and
  // this object closes only its copy.
  Close();
  path_ = path;
  readOnly_ = false;
  const int kopia = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
  if (kopia < 0) Fail("Nie można otworzyć pliku", "Cannot open the file", errno);
  fd_ = kopia;
  pointer_ = 0;
}

void TMFile::WriteLine(std::string_view line, std::string_view terminator) {
  // Joined first so that line and terminator go out in one Write; a failure then leaves the
  // position before the line.
  std::string out;
  out.reserve(line.size() + terminator.size());
  out.append(line);
  out.append(terminator);
  Write(out.data(), static_cast<int64_t>(out.size()));
}

bool TMFile::ReadLine(std::string& line) {
  // No bound: the longest line a string can hold (one byte below, for the CR).
  return ReadLine(line, std::numeric_limits<size_t>::max() - 1);
}

bool TMFile::ReadLine(std::string& line, size_t maxLength) {
  line.clear();
  char buf[4096];
  bool any = false;
  // After this the position is past the line if its newline was found, otherwise after the last
  // block read, possibly inside the line.
  auto tooLong = [&] {
    throw EMLineTooLong("Wiersz pliku \"" + GetPath() + "\" jest dłuższy niż " + std::to_string(maxLength) + " bajtów");
  };
  for (;;) {
    const int64_t start = GetPointer();
    const int64_t n = Read(buf, sizeof buf);
    if (n == 0) break;
    any = true;
    const char* nl = static_cast<const char*>(std::memchr(buf, '\n', n));
    if (nl) {
      line.append(buf, nl - buf);
      // The block usually holds more than the line, so the position goes back to just after the
      // newline. With start 100 and "abc\r\ndef" the newline is at 4, the next read begins at 105
      // and line becomes "abc".
      SetPointer(start + (nl - buf) + 1);
      // Tested on the collected line, not on the block, so a CR that ended the previous block is
      // removed too.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (line.size() > maxLength) tooLong();
      return true;
    }
    line.append(buf, n);
    // One byte more may be the CR of the line's end.
    if (line.size() > maxLength + 1) tooLong();
  }
  // The last line has no newline here, so a CR at its end is kept and counts towards the limit.
  if (line.size() > maxLength) tooLong();
  return any;
}

namespace {

// "a/b" gives "a", "/b" gives "/" and a bare "b" gives ".".
std::string FolderOf(const std::string& path) {
  const size_t p = path.find_last_of('/');
  if (p == std::string::npos) return ".";
  return p == 0 ? std::string("/") : path.substr(0, p);
}

std::string RandomLetters(size_t n) {
  static const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  // n must not exceed these 32 bytes; the temporary names use 12.
  unsigned char bytes[32];
  size_t got = 0;
  while (got < n) {
    const ssize_t r = ::getrandom(bytes + got, n - got, 0);
    if (r < 0) {
      if (errno == EINTR) continue;
      throw EMFileError(std::string("getrandom: ") + std::strerror(errno));
    }
    got += static_cast<size_t>(r);
  }
  std::string out;
  for (size_t i = 0; i < n; ++i) out += letters[bytes[i] % 36];
  return out;
}

}  // namespace

void TMTempFile::Fail(const char* whatPl, const char* whatEn, int err) const {
  std::string text = EMException::Language == 1 ? whatEn : whatPl;
  // Named as the file it becomes: the temporary name is the program's own.
  text += " \"" + (target_.empty() ? path_ : target_) + "\"";
  if (err) text += ": " + OpisBleduSystemu(err);
  throw EMFileError(text, err);
}

TMTempFile::TMTempFile(const std::string& target) : target_(target) {
  if (IsDatabaseFile(target)) {
    path_ = target;
    Fail(kPlikBazyPl, kPlikBazyEn, 0);
  }
  // Only a name already taken is worth another try; any other error would come back with every new
  // name.
  for (int attempt = 0; attempt < 100; ++attempt) {
    path_ = target + "." + RandomLetters(12) + ".tmp";
    // The user's umask applies: a bank program reads the renamed file.
    fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd_ >= 0) break;
    if (errno != EEXIST) Fail("Nie można utworzyć pliku", "Cannot create the file", errno);
  }
  if (fd_ < 0) Fail("Nie można utworzyć pliku", "Cannot create the file", EEXIST);
  if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    // Saved because unlink and close may change errno. The destructor does not run when a
    // constructor throws, so the new file and its descriptor are cleared away here.
    const int err = errno;
    ::unlink(path_.c_str());
    ::close(fd_);
    fd_ = -1;
    Fail("Nie można zablokować pliku", "Cannot lock the file", err);
  }
}

bool TMTempFile::IsTempNameOf(const std::string& path, const std::string& target) {
  constexpr size_t kLetters = 12;
  const std::string tail = ".tmp";
  // The exact length is tested first, which keeps the later indexes in range. For target "a.txt"
  // it is 5 + 1 + 12 + 4 = 22.
  if (target.empty() || target.back() == '/' || path.size() != target.size() + 1 + kLetters + tail.size() ||
      path.compare(0, target.size(), target) != 0 || path[target.size()] != '.' ||
      path.compare(path.size() - tail.size(), tail.size(), tail) != 0)
    return false;
  for (size_t i = target.size() + 1; i < target.size() + 1 + kLetters; ++i)
    if (!((path[i] >= 'a' && path[i] <= 'z') || (path[i] >= '0' && path[i] <= '9'))) return false;
  return true;
}

TMTempFile::TMTempFile(const std::string& path, const std::string& target) : path_(path), target_(target) {
  if (!IsTempNameOf(path, target))
    throw EMFileError((EMException::Language == 1 ? "Not a temporary file of \"" + target + "\": \""
                                                   : "To nie jest plik tymczasowy pliku \"" + target + "\": \"") +
                          path + "\"",
                      EINVAL);
  if (IsDatabaseFile(path)) Fail(kPlikBazyPl, kPlikBazyEn, 0);
  if (IsDatabaseFile(target)) {
    path_ = target;
    Fail(kPlikBazyPl, kPlikBazyEn, 0);
  }
  // Opened without O_CREAT or O_TRUNC: the file must exist and keeps its contents, so the caller
  // can continue it or cut it with SetSize.
  fd_ = ::open(path_.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
  if (fd_ < 0) Fail("Nie można otworzyć pliku", "Cannot open the file", errno);
  struct stat st;
  int err = 0;
  if (::fstat(fd_, &st) != 0)
    err = errno;
  else if (!S_ISREG(st.st_mode))
    err = EINVAL;
  else if (::flock(fd_, LOCK_EX | LOCK_NB) != 0)
    err = errno;
  if (err) {
    ::close(fd_);
    fd_ = -1;
    if (err == EWOULDBLOCK) Fail("Plik jest używany przez inny proces:", "The file is in use by another process:", 0);
    Fail("Nie można otworzyć pliku", "Cannot open the file", err);
  }
}

TMTempFile::~TMTempFile() {
  // The lock belongs to the open file, which copies from OpenFile share, so it lasts until the
  // last of them is closed.
  if (fd_ >= 0) ::close(fd_);
}

int64_t TMTempFile::GetSize() const {
  struct stat st;
  if (fd_ < 0 || ::fstat(fd_, &st) != 0) Fail("Błąd odczytu pliku", "Cannot read the file", fd_ < 0 ? EBADF : errno);
  return st.st_size;
}

void TMTempFile::SetSize(int64_t size) {
  if (fd_ < 0 || size < 0 || ::ftruncate(fd_, size) != 0)
    Fail("Nie można skrócić pliku", "Cannot cut the file", fd_ < 0 ? EBADF : size < 0 ? EINVAL : errno);
}

std::unique_ptr<TMFile> TMTempFile::OpenFile() const {
  if (fd_ < 0) Fail("Plik nie jest otwarty:", "The file is not open:", 0);
  auto file = std::make_unique<TMFile>();
  // The copy has its own position, starting at 0, even when the file already has contents.
  file->OpenDuplicate(fd_, path_);
  file->SetShownPath(target_);
  return file;
}

// Compares device and inode of the open file with those now at the name. False also when the file
// is closed or the name is gone; a link at the name counts as another file.
bool TMTempFile::NameIsFile() const {
  struct stat own, named;
  return fd_ >= 0 && ::fstat(fd_, &own) == 0 && ::lstat(path_.c_str(), &named) == 0 && own.st_dev == named.st_dev &&
         own.st_ino == named.st_ino;
}

bool RenameNoReplace(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  // These errors mean that the no-replace flag is not supported, so the check by hand follows;
  // others are final.
  if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return false;
  struct stat st;
  // lstat also finds a link whose target is missing. A successful call does not set errno, hence
  // EEXIST by hand.
  if (::lstat(to.c_str(), &st) == 0) {
    errno = EEXIST;
    return false;
  }
  return ::rename(from.c_str(), to.c_str()) == 0;
}

void TMTempFile::Commit(bool replace) {
  if (fd_ < 0) Fail("Plik nie jest otwarty:", "The file is not open:", 0);
  // The data must reach the disk before the rename, or a crash could leave the target's name on an
  // incomplete file.
  if (::fsync(fd_) != 0 && errno != EINVAL) Fail("Błąd zapisu do pliku", "Cannot write the file", errno);
  if (!NameIsFile()) Fail("Nazwa pliku wskazuje inny plik:", "The file's name names another file:", 0);
  const int renamed = replace ? ::rename(path_.c_str(), target_.c_str())
                              : (RenameNoReplace(path_, target_) ? 0 : -1);
  if (renamed != 0) Fail("Nie można zmienić nazwy pliku", "Cannot rename the file", errno);
  // The new name is an entry in the folder, so the folder is flushed too for the rename to last.
  const int folder = ::open(FolderOf(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  const bool synced = folder >= 0 && ::fsync(folder) == 0;
  const int err = errno;
  if (folder >= 0) ::close(folder);
  ::close(fd_);
  fd_ = -1;
  path_ = target_;
  // The rename is done by now: this error comes with the file already under the target's name and
  // the object closed.
  if (!synced) Fail("Nie można zapisać na dysk folderu pliku", "Cannot flush the folder of the file", err);
}

void TMTempFile::Remove() {
  // Deleted while still open, so the inode compared cannot have been reused. After Commit fd_ is
  // -1, the test fails and the finished target stays.
  if (NameIsFile()) ::unlink(path_.c_str());
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}
