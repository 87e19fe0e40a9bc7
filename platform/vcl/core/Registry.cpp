#include "vcl/core/Registry.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <set>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char* kMarker = "@";  // keeps an empty key in the file

// One key or value name as a QSettings name: "/" is QSettings' separator and
// "%" and "@" are ours, so all three are escaped.
QString EncodeName(const std::string& name) {
  std::string out;
  for (char c : name) {
    if (c == '%' || c == '/' || c == '@' || c == '\\') {
      char buf[4];
      std::snprintf(buf, sizeof buf, "%%%02X", static_cast<unsigned char>(c));
      out += buf;
    } else {
      out += c;
    }
  }
  return QString::fromStdString(out);
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A "%" not followed by two hex digits (a file edited by hand) stays as text.
std::string DecodeName(const QString& q) {
  std::string s = q.toStdString(), out;
  for (size_t i = 0; i < s.size(); ++i) {
    const int hi = s[i] == '%' && i + 2 < s.size() ? HexDigit(s[i + 1]) : -1;
    const int lo = hi >= 0 ? HexDigit(s[i + 2]) : -1;
    if (lo >= 0) {
      out += static_cast<char>(hi * 16 + lo);
      i += 2;
    } else {
      out += s[i];
    }
  }
  return out;
}

std::vector<std::string> SplitKey(const std::string& key) {
  std::vector<std::string> parts;
  std::string cur;
  for (char c : key) {
    if (c == '\\') {
      if (!cur.empty()) parts.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) parts.push_back(cur);
  return parts;
}

QString GroupOf(const std::string& path) {
  QStringList parts;
  for (auto& p : SplitKey(path)) parts << EncodeName(p);
  return parts.join('/');
}

struct Nieczytelne {
  std::mutex mutex;
  std::set<std::string> zgloszone;
  std::function<void(const std::string&)> handler;
};

Nieczytelne& StanNieczytelnych() {
  static Nieczytelne stan;
  return stan;
}

// A file that stands but cannot be read (another user's, a folder under the
// name) is told once per program; its settings read as absent.
bool Nieczytelny(const std::string& file) {
  struct stat st;
  if (::stat(file.c_str(), &st) != 0) return false;
  if (S_ISREG(st.st_mode) && ::access(file.c_str(), R_OK) == 0) return false;
  std::function<void(const std::string&)> handler;
  {
    Nieczytelne& stan = StanNieczytelnych();
    std::lock_guard<std::mutex> lock(stan.mutex);
    if (stan.zgloszone.insert(file).second) handler = stan.handler;
  }
  if (handler) handler(file);
  return true;
}

std::unique_ptr<QSettings> Open(HKEY root) {
  const std::string file = TRegistry::RootFile(root);
  Nieczytelny(file);
  auto s = std::make_unique<QSettings>(QString::fromStdString(file), QSettings::IniFormat);
  return s;
}

// A write would replace a file that could not be read with the few values
// written: it is refused and the file stays as it is.
void WymagajCzytelnego(HKEY root, const std::string& name) {
  const std::string file = TRegistry::RootFile(root);
  if (Nieczytelny(file))
    throw ERegistryException("Failed to set data for '" + name + "': the settings file '" + file +
                             "' cannot be read");
}

// Writes the settings out. The user's file holds the user's own data: its
// folder is made for the owner only and the file is created 0600 before
// the first write (an existing file keeps its permissions through Qt's
// save).
void Sync(QSettings& s, HKEY root) {
  if (root != HKEY_LOCAL_MACHINE) {
    const std::string file = TRegistry::RootFile(root);
    const size_t slash = file.find_last_of('/');
    if (slash != std::string::npos && slash > 0) {
      const std::string dir = file.substr(0, slash);
      struct stat st;
      if (::stat(dir.c_str(), &st) != 0) {
        QDir().mkpath(QString::fromStdString(dir));
        ::chmod(dir.c_str(), 0700);
      }
    }
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0) ::close(fd);
  }
  s.sync();
}

bool GroupExists(QSettings& s, const QString& group) {
  if (group.isEmpty()) return true;
  int slash = group.lastIndexOf('/');
  QString parent = slash < 0 ? QString() : group.left(slash);
  QString leaf = slash < 0 ? group : group.mid(slash + 1);
  if (!parent.isEmpty()) s.beginGroup(parent);
  bool found = s.childGroups().contains(leaf);
  if (!parent.isEmpty()) s.endGroup();
  return found;
}

enum class Kind { None, Str, Int, Bin };

// A value as its text: an unquoted hand-edited text with a comma is a list
// to QSettings, whose items are joined back.
QString TekstWartosci(const QVariant& v) {
  if (v.typeId() == QMetaType::QStringList) return v.toStringList().join(", ");
  return v.toString();
}

Kind Classify(const QString& raw, QString& payload) {
  if (raw.startsWith("s:")) {
    payload = raw.mid(2);
    return Kind::Str;
  }
  if (raw.startsWith("i:")) {
    payload = raw.mid(2);
    return Kind::Int;
  }
  if (raw.startsWith("b:")) {
    payload = raw.mid(2);
    return Kind::Bin;
  }
  payload = raw;  // written by hand: a string
  return Kind::Str;
}

}  // namespace

TRegistry::TRegistry() = default;
TRegistry::~TRegistry() = default;

std::string TRegistry::RootFile(HKEY root) {
  if (root == HKEY_LOCAL_MACHINE) {
    if (const char* m = std::getenv("TRV_MACHINE_CONFIG"); m && *m) return m;
  }
  std::string dir;
  if (const char* h = std::getenv("TRV_CONFIG_HOME"); h && *h) {
    dir = h;
  } else {
    dir = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).toStdString() + "/trvwin";
  }
  return dir + (root == HKEY_LOCAL_MACHINE ? "/machine.ini" : "/user.ini");
}

void TRegistry::SetUnreadableFileHandler(std::function<void(const std::string& File)> handler) {
  Nieczytelne& stan = StanNieczytelnych();
  std::lock_guard<std::mutex> lock(stan.mutex);
  stan.handler = std::move(handler);
}

std::string TRegistry::EscapeKeyName(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\\' || c == '/' || c == '%') {
      char buf[4];
      std::snprintf(buf, sizeof buf, "%%%02X", static_cast<unsigned char>(c));
      out += buf;
    } else {
      out += c;
    }
  }
  return out;
}

void TRegistry::SetRootKey(HKEY root) {
  CloseKey();
  root_ = root;
}

std::string TRegistry::Resolve(const std::string& key) const {
  if (!key.empty() && key[0] == '\\') return key.substr(1);
  if (current_.empty()) return key;
  return current_ + "\\" + key;
}

bool TRegistry::OpenKey(const std::string& key, bool canCreate) {
  std::string path = Resolve(key);
  auto s = Open(root_);
  QString group = GroupOf(path);
  if (!GroupExists(*s, group)) {
    if (!canCreate) return false;
    if (Nieczytelny(TRegistry::RootFile(root_))) return false;
    // Mark every level so empty keys survive in the file.
    QString acc;
    for (auto& part : SplitKey(path)) {
      acc = acc.isEmpty() ? EncodeName(part) : acc + "/" + EncodeName(part);
      s->setValue(acc + "/" + kMarker, QString());
    }
    Sync(*s, root_);
    if (s->status() != QSettings::NoError) {
      // A damaged file read sets the status though the key was written.
      if (s->status() != QSettings::FormatError) return false;
      auto znowu = Open(root_);
      if (znowu->status() != QSettings::NoError || !GroupExists(*znowu, group)) return false;
    }
  }
  std::vector<std::string> parts = SplitKey(path);
  current_.clear();
  for (auto& p : parts) current_ += (current_.empty() ? "" : "\\") + p;
  open_ = true;
  readOnly_ = false;
  return true;
}

bool TRegistry::OpenKeyReadOnly(const std::string& key) {
  bool ok = OpenKey(key, false);
  readOnly_ = ok;
  return ok;
}

bool TRegistry::CreateKey(const std::string& key) {
  std::string saved = current_;
  bool wasOpen = open_;
  bool ok = OpenKey(key, true);
  current_ = saved;
  open_ = wasOpen;
  return ok;
}

bool TRegistry::KeyExists(const std::string& key) const {
  auto s = Open(root_);
  return GroupExists(*s, GroupOf(Resolve(key)));
}

bool TRegistry::DeleteKey(const std::string& key) {
  auto s = Open(root_);
  QString group = GroupOf(Resolve(key));
  if (group.isEmpty() || !GroupExists(*s, group)) return false;
  if (Nieczytelny(TRegistry::RootFile(root_))) return false;
  s->remove(group);
  s->sync();
  return true;
}

void TRegistry::CloseKey() {
  current_.clear();
  open_ = false;
  readOnly_ = false;
}

bool TRegistry::HasSubKeys() const {
  auto s = Open(root_);
  QString g = GroupOf(current_);
  if (!g.isEmpty()) s->beginGroup(g);
  return !s->childGroups().isEmpty();
}

void TRegistry::GetKeyNames(TStrings* out) const {
  out->Clear();
  auto s = Open(root_);
  QString g = GroupOf(current_);
  if (!g.isEmpty()) s->beginGroup(g);
  for (const QString& k : s->childGroups()) out->Add(DecodeName(k));
}

void TRegistry::GetValueNames(TStrings* out) const {
  out->Clear();
  auto s = Open(root_);
  QString g = GroupOf(current_);
  if (!g.isEmpty()) s->beginGroup(g);
  for (const QString& k : s->childKeys())
    if (k != kMarker) out->Add(DecodeName(k));
}

static QString ValueKey(const std::string& current, const std::string& name) {
  QString g = GroupOf(current);
  return g.isEmpty() ? EncodeName(name) : g + "/" + EncodeName(name);
}

bool TRegistry::ValueExists(const std::string& name) const { return GetDataType(name) != TRegDataType::rdUnknown; }

TRegDataType TRegistry::GetDataType(const std::string& name) const {
  auto s = Open(root_);
  QVariant v = s->value(ValueKey(current_, name));
  if (!v.isValid()) return TRegDataType::rdUnknown;
  QString payload;
  switch (Classify(TekstWartosci(v), payload)) {
    case Kind::Str: return TRegDataType::rdString;
    case Kind::Int: {
      // A damaged number (a text, an overflow) is no integer ReadInteger could give.
      bool ok = false;
      payload.toInt(&ok);
      return ok ? TRegDataType::rdInteger : TRegDataType::rdUnknown;
    }
    case Kind::Bin: return TRegDataType::rdBinary;
    default: return TRegDataType::rdUnknown;
  }
}

bool TRegistry::DeleteValue(const std::string& name) {
  auto s = Open(root_);
  QString k = ValueKey(current_, name);
  if (!s->contains(k)) return false;
  if (Nieczytelny(TRegistry::RootFile(root_))) return false;
  s->remove(k);
  s->sync();
  return true;
}

bool TRegistry::TryReadString(const std::string& name, std::string& out) const {
  auto s = Open(root_);
  QVariant v = s->value(ValueKey(current_, name));
  if (!v.isValid()) return false;
  QString payload;
  if (Classify(TekstWartosci(v), payload) != Kind::Str) return false;
  out = payload.toStdString();
  return true;
}

bool TRegistry::TryReadInteger(const std::string& name, int& out) const {
  auto s = Open(root_);
  QVariant v = s->value(ValueKey(current_, name));
  if (!v.isValid()) return false;
  QString payload;
  const QString raw = TekstWartosci(v);
  const Kind kind = Classify(raw, payload);
  // A value written without its tag (an older program, a hand edit) that is
  // a number reads as one.
  if (kind != Kind::Int && !(kind == Kind::Str && payload == raw)) return false;
  bool ok = false;
  int n = payload.trimmed().toInt(&ok);
  if (!ok) return false;
  out = n;
  return true;
}

std::string TRegistry::ReadString(const std::string& name) const {
  std::string out;
  if (!TryReadString(name, out)) throw ERegistryException("Invalid data type for '" + name + "'");
  return out;
}

int TRegistry::ReadInteger(const std::string& name) const {
  int out = 0;
  if (!TryReadInteger(name, out)) throw ERegistryException("Invalid data type for '" + name + "'");
  return out;
}

bool TRegistry::ReadBool(const std::string& name) const { return ReadInteger(name) != 0; }

std::vector<uint8_t> TRegistry::ReadBinaryData(const std::string& name) const {
  auto s = Open(root_);
  QVariant v = s->value(ValueKey(current_, name));
  QString payload;
  if (!v.isValid() || Classify(TekstWartosci(v), payload) != Kind::Bin)
    throw ERegistryException("Invalid data type for '" + name + "'");
  QByteArray bytes = QByteArray::fromHex(payload.toLatin1());
  return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

double TRegistry::ReadFloat(const std::string& name) const {
  const std::vector<uint8_t> bytes = ReadBinaryData(name);
  if (bytes.size() != sizeof(double)) throw ERegistryException("Invalid data type for '" + name + "'");
  double value = 0;
  std::memcpy(&value, bytes.data(), sizeof value);
  return value;
}

static void Store(HKEY root, const std::string& current, bool readOnly, const std::string& name, const QString& v) {
  if (readOnly) throw ERegistryException("Failed to set data for '" + name + "': key opened read-only");
  WymagajCzytelnego(root, name);
  auto s = Open(root);
  const QString klucz = ValueKey(current, name);
  s->setValue(klucz, v);
  Sync(*s, root);
  const QSettings::Status po = s->status();
  if (po == QSettings::NoError) return;
  // A damaged file read leaves its status set though the write went through
  // (the file is written anew): what reads back decides.
  if (po == QSettings::FormatError) {
    auto znowu = Open(root);
    if (znowu->status() == QSettings::NoError && znowu->value(klucz).toString() == v) return;
  }
  throw ERegistryException("Failed to set data for '" + name + "' in '" + TRegistry::RootFile(root) + "'");
}

void TRegistry::WriteString(const std::string& name, const std::string& value) {
  Store(root_, current_, readOnly_, name, "s:" + QString::fromStdString(value));
}

void TRegistry::WriteInteger(const std::string& name, int value) {
  Store(root_, current_, readOnly_, name, "i:" + QString::number(value));
}

void TRegistry::WriteBool(const std::string& name, bool value) { WriteInteger(name, value ? 1 : 0); }

void TRegistry::WriteBinaryData(const std::string& name, const std::vector<uint8_t>& value) {
  QByteArray bytes(reinterpret_cast<const char*>(value.data()), static_cast<qsizetype>(value.size()));
  Store(root_, current_, readOnly_, name, "b:" + QString::fromLatin1(bytes.toHex()));
}

void TRegistry::WriteFloat(const std::string& name, double value) {
  std::vector<uint8_t> bytes(sizeof value);
  std::memcpy(bytes.data(), &value, sizeof value);
  WriteBinaryData(name, bytes);
}
