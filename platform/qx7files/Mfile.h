#pragma once
// TMCustomFile and TMFile: a file read and written at a 64-bit position.
// TMFile writes the bytes it is given (callers convert to a code page
// first). Every failure raises EMFileError naming the file.
#include "qx7tools/Mexcept.h"
#include "vcl/core/Classes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class EMFileError : public EMException {
public:
  // err: the system's error number behind it (0: none).
  explicit EMFileError(std::string message, int err = 0);
  EMException* Clone() const override;
  int GetErrno() const { return errno_; }

private:
  int errno_ = 0;
};

// A line longer than the limit its reader set.
class EMLineTooLong : public EMFileError {
public:
  using EMFileError::EMFileError;
  EMException* Clone() const override;
};

// The cause behind a system error number in the user's language: the usual
// causes of a file that cannot be written in plain words, any other the
// system's own text.
std::string OpisBleduSystemu(int err);

// How a file opened for writing comes to be.
enum class TMCreation {
  // A missing file is created, an existing one keeps its contents; a link
  // at the name is followed (a printer's device, a file the user chose).
  OpenOrCreate,
  // Only a new file: any existing name, a link too, is refused.
  CreateNew,
  // A deliberate overwrite: an existing file is emptied first; a link at
  // the name is refused, so no file elsewhere is written through it.
  Replace,
};

class TMCustomFile : public TComponent {
public:
  explicit TMCustomFile(TComponent* owner = nullptr);
  // Closes the file.
  ~TMCustomFile() override;

  // A new path closes the open file.
  void SetPath(const std::string& path);
  const std::string& GetPath() const { return path_; }
  // Read-only files are opened for reading; others for reading and writing.
  void SetReadOnly(bool readOnly);
  bool GetReadOnly() const { return readOnly_; }

  // For writing: how the file comes to be (OpenOrCreate by default).
  void SetCreation(TMCreation creation);
  TMCreation GetCreation() const { return creation_; }

  // Opens the file at position 0; unless read-only, as the creation says (a
  // new file gets the user's umask: a bank program must read it). Nothing
  // when already open.
  void Open();
  void Close();
  bool GetActive() const { return fd_ >= 0; }

  int64_t GetPointer() const { return pointer_; }
  void SetPointer(int64_t pos);
  int64_t GetSize() const;
  void SetSize(int64_t size);
  // Cuts the file at the position.
  void SetEof();
  // Reads up to count bytes at the position and moves past them; the number read.
  int64_t Read(void* buffer, int64_t count);
  // Writes count bytes at the position and moves past them.
  void Write(const void* buffer, int64_t count);
  // Writes the file's data through to the disk.
  void Flush();
  // Opens a second descriptor of a file open elsewhere (same file, same
  // position rules), named path; closes what was open.
  void OpenDuplicate(int fd, const std::string& path);
  // The name errors give (empty: the path); a file written under another
  // name is named as the file it becomes.
  void SetShownPath(const std::string& path) { shownPath_ = path; }

protected:
  [[noreturn]] void Fail(const char* whatPl, const char* whatEn, int err) const;
  void CheckOpen() const;

private:
  std::string path_, shownPath_;
  bool readOnly_ = false;
  TMCreation creation_ = TMCreation::OpenOrCreate;
  int fd_ = -1;
  int64_t pointer_ = 0;
};

class TMFile : public TMCustomFile {
public:
  explicit TMFile(TComponent* owner = nullptr) : TMCustomFile(owner) {}

  // Writes line followed by terminator.
  void WriteLine(std::string_view line, std::string_view terminator = "\r\n");
  // The next line without its end (CR LF or LF); false at the end of the file.
  bool ReadLine(std::string& line);
  // The same with at most maxLength bytes before the line's end; a longer
  // line raises EMLineTooLong without being read whole.
  bool ReadLine(std::string& line, size_t maxLength);
  bool GetEof() const { return GetPointer() >= GetSize(); }
};

// A file written beside its target under an unpredictable name
// ("<target's name>.<random letters>.tmp"), created exclusively and never
// through a link (a new file gets the user's umask), and locked: its
// descriptor stays open until the file gets the target's name or goes, so
// the name renamed is the file written, and another process can tell that
// the file is in use.
// Renames from to to unless a file of that name is there (then false with
// errno EEXIST); a file system without an atomic no-replace rename gets a
// check of the name first. False with errno on any other failure.
bool RenameNoReplace(const std::string& from, const std::string& to);

class TMTempFile {
public:
  // True when path is one of the names this class gives target's temporary
  // files: target, a dot, 12 letters or digits, ".tmp".
  static bool IsTempNameOf(const std::string& path, const std::string& target);
  // Creates a new temporary file beside target.
  explicit TMTempFile(const std::string& target);
  // Takes over a temporary file left at path by a process that ended
  // (never through a link; a file another process holds, or a path that is
  // not one of target's temporary names, is refused).
  TMTempFile(const std::string& path, const std::string& target);
  // Closes the descriptor; the file stays.
  ~TMTempFile();
  TMTempFile(const TMTempFile&) = delete;
  TMTempFile& operator=(const TMTempFile&) = delete;

  const std::string& GetPath() const { return path_; }
  const std::string& GetTarget() const { return target_; }
  int64_t GetSize() const;
  // Cuts the file at size.
  void SetSize(int64_t size);
  // A TMFile writing this file.
  std::unique_ptr<TMFile> OpenFile() const;
  // Flushes the file, checks that its name still names it, gives it the
  // target's name (a file of that name is replaced; without replace the
  // rename fails with EEXIST instead) and flushes the folder. A failure
  // raises and leaves the temporary file as it was.
  void Commit(bool replace = true);
  // Removes the file when its name still names it; closes.
  void Remove();

private:
  [[noreturn]] void Fail(const char* whatPl, const char* whatEn, int err) const;
  bool NameIsFile() const;
  std::string path_, target_;
  int fd_ = -1;
};
