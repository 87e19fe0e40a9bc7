#include "vcl/core/Registry.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <mutex>
#include <set>
#include <utility>
#include <vector>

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

// Readies the file for a write and answers whether it can be written. The
// user's file holds the user's own data: its folder is made for the owner
// only and the file is created 0600 before the first write (an existing file
// keeps its permissions through Qt's save). The file is put in place by a
// rename, so its folder must take a new file too.
bool Zapisywalny(HKEY root) {
  const std::string file = TRegistry::RootFile(root);
  const size_t slash = file.find_last_of('/');
  const std::string dir = slash == std::string::npos ? std::string(".") : slash == 0 ? "/" : file.substr(0, slash);
  struct stat st;
  if (::stat(dir.c_str(), &st) != 0) {
    QDir().mkpath(QString::fromStdString(dir));
    if (root != HKEY_LOCAL_MACHINE) ::chmod(dir.c_str(), 0700);
  }
  if (root != HKEY_LOCAL_MACHINE) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0) ::close(fd);
  }
  if (::access(dir.c_str(), W_OK) != 0) return false;
  return ::stat(file.c_str(), &st) != 0 || ::access(file.c_str(), W_OK) == 0;
}

// Writes the settings out.
void Sync(QSettings& s, HKEY root) {
  Zapisywalny(root);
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

// Changes collected for one settings file: QSettings holds them until its
// sync; the values written are kept to read them back.
struct TRegistryChanges {
  // A file that cannot be written (no folder, no right) is told at the first
  // change, as a write would; a full disk only when the changes are written.
  explicit TRegistryChanges(HKEY root) : root(root) {
    if (!Zapisywalny(root))
      throw ERegistryException("Failed to set data in '" + TRegistry::RootFile(root) + "': the file cannot be written");
    s = Open(root);
  }
  HKEY root;
  std::unique_ptr<QSettings> s;
  std::vector<std::pair<QString, QString>> zapisane;
};

namespace {

// One write of the file for every change collected: QSettings reads the file
// anew when another program changed it and puts only these changes into it,
// through a temporary file renamed into place under its lock.
void ZapiszZmiany(std::unique_ptr<TRegistryChanges> zmiany) {
  if (!zmiany) return;
  const HKEY root = zmiany->root;
  Sync(*zmiany->s, root);
  const QSettings::Status po = zmiany->s->status();
  zmiany->s.reset();
  if (po == QSettings::NoError) return;
  // A damaged file read leaves its status set though the write went through
  // (the file is written anew): what reads back decides.
  if (po == QSettings::FormatError) {
    auto znowu = Open(root);
    bool wszystkie = znowu->status() == QSettings::NoError;
    for (size_t i = 0; wszystkie && i < zmiany->zapisane.size(); ++i)
      wszystkie = znowu->value(zmiany->zapisane[i].first).toString() == zmiany->zapisane[i].second;
    if (wszystkie) return;
  }
  throw ERegistryException("Failed to write the settings to '" + TRegistry::RootFile(root) + "'");
}

// The thread's batch: the changes of each root while it stands.
struct Pakiet {
  std::unique_ptr<TRegistryChanges> zmiany[2];
};
thread_local Pakiet* pakiet = nullptr;

std::unique_ptr<TRegistryChanges>& ZmianyPakietu(HKEY root) {
  return pakiet->zmiany[root == HKEY_LOCAL_MACHINE ? 1 : 0];
}

}  // namespace

TRegistryBatch::TRegistryBatch() : outer_(pakiet == nullptr) {
  if (outer_) pakiet = new Pakiet;
}

TRegistryBatch::~TRegistryBatch() {
  if (!outer_) return;
  try {
    Write();
  } catch (...) {
    // A destructor does not raise: what could not be written stays unwritten.
  }
  delete pakiet;
  pakiet = nullptr;
}

void TRegistryBatch::Write() {
  if (!outer_) return;
  // Both files are tried; the first failure is the one told.
  std::exception_ptr blad;
  for (auto& z : pakiet->zmiany) {
    try {
      ZapiszZmiany(std::move(z));
    } catch (...) {
      if (!blad) blad = std::current_exception();
    }
  }
  if (blad) std::rethrow_exception(blad);
}

TRegistry::TRegistry() = default;

TRegistry::~TRegistry() {
  try {
    ZapiszZmiany(std::move(zmiany_));
  } catch (...) {
    // A destructor does not raise: what could not be written stays unwritten.
  }
}

TRegistryChanges* TRegistry::Zmiany() const {
  if (zmiany_) return zmiany_.get();
  return pakiet ? ZmianyPakietu(root_).get() : nullptr;
}

TRegistryChanges& TRegistry::DoZmiany() {
  if (TRegistryChanges* z = Zmiany()) return *z;
  std::unique_ptr<TRegistryChanges>& z = pakiet ? ZmianyPakietu(root_) : zmiany_;
  z = std::make_unique<TRegistryChanges>(root_);
  return *z;
}

QSettings& TRegistry::Widok(std::unique_ptr<QSettings>& tymczasowe) const {
  if (TRegistryChanges* z = Zmiany()) return *z->s;
  tymczasowe = Open(root_);
  return *tymczasowe;
}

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
  std::unique_ptr<QSettings> tymczasowe;
  QSettings* s = &Widok(tymczasowe);
  QString group = GroupOf(path);
  if (!GroupExists(*s, group)) {
    if (!canCreate) return false;
    if (Nieczytelny(TRegistry::RootFile(root_))) return false;
    tymczasowe.reset();
    TRegistryChanges* z = nullptr;
    try {
      z = &DoZmiany();
    } catch (const ERegistryException&) {
      return false;
    }
    s = z->s.get();
    // Mark every level so empty keys survive in the file.
    QString acc;
    for (auto& part : SplitKey(path)) {
      acc = acc.isEmpty() ? EncodeName(part) : acc + "/" + EncodeName(part);
      s->setValue(acc + "/" + kMarker, QString());
      z->zapisane.emplace_back(acc + "/" + kMarker, QString());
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
  std::unique_ptr<QSettings> tymczasowe;
  return GroupExists(Widok(tymczasowe), GroupOf(Resolve(key)));
}

bool TRegistry::DeleteKey(const std::string& key) {
  QString group = GroupOf(Resolve(key));
  if (group.isEmpty() || !KeyExists(key)) return false;
  if (Nieczytelny(TRegistry::RootFile(root_))) return false;
  DoZmiany().s->remove(group);
  return true;
}

void TRegistry::CloseKey() {
  current_.clear();
  open_ = false;
  readOnly_ = false;
  ZapiszZmiany(std::move(zmiany_));
}

namespace {

// The names of a group's subgroups or values, the group left as it was.
QStringList Nazwy(QSettings& s, const QString& g, bool grupy) {
  if (!g.isEmpty()) s.beginGroup(g);
  QStringList nazwy = grupy ? s.childGroups() : s.childKeys();
  if (!g.isEmpty()) s.endGroup();
  return nazwy;
}

}  // namespace

bool TRegistry::HasSubKeys() const {
  std::unique_ptr<QSettings> tymczasowe;
  return !Nazwy(Widok(tymczasowe), GroupOf(current_), true).isEmpty();
}

void TRegistry::GetKeyNames(TStrings* out) const {
  out->Clear();
  std::unique_ptr<QSettings> tymczasowe;
  for (const QString& k : Nazwy(Widok(tymczasowe), GroupOf(current_), true)) out->Add(DecodeName(k));
}

void TRegistry::GetValueNames(TStrings* out) const {
  out->Clear();
  std::unique_ptr<QSettings> tymczasowe;
  for (const QString& k : Nazwy(Widok(tymczasowe), GroupOf(current_), false))
    if (k != kMarker) out->Add(DecodeName(k));
}

static QString ValueKey(const std::string& current, const std::string& name) {
  QString g = GroupOf(current);
  return g.isEmpty() ? EncodeName(name) : g + "/" + EncodeName(name);
}

bool TRegistry::ValueExists(const std::string& name) const { return GetDataType(name) != TRegDataType::rdUnknown; }

TRegDataType TRegistry::GetDataType(const std::string& name) const {
  std::unique_ptr<QSettings> tymczasowe;
  QVariant v = Widok(tymczasowe).value(ValueKey(current_, name));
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
  QString k = ValueKey(current_, name);
  {
    std::unique_ptr<QSettings> tymczasowe;
    if (!Widok(tymczasowe).contains(k)) return false;
  }
  if (Nieczytelny(TRegistry::RootFile(root_))) return false;
  DoZmiany().s->remove(k);
  return true;
}

bool TRegistry::TryReadString(const std::string& name, std::string& out) const {
  std::unique_ptr<QSettings> tymczasowe;
  QVariant v = Widok(tymczasowe).value(ValueKey(current_, name));
  if (!v.isValid()) return false;
  QString payload;
  if (Classify(TekstWartosci(v), payload) != Kind::Str) return false;
  out = payload.toStdString();
  return true;
}

bool TRegistry::TryReadInteger(const std::string& name, int& out) const {
  std::unique_ptr<QSettings> tymczasowe;
  QVariant v = Widok(tymczasowe).value(ValueKey(current_, name));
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
  std::unique_ptr<QSettings> tymczasowe;
  QVariant v = Widok(tymczasowe).value(ValueKey(current_, name));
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

void TRegistry::Zapisz(const std::string& name, const std::string& wartosc) {
  if (readOnly_) throw ERegistryException("Failed to set data for '" + name + "': key opened read-only");
  WymagajCzytelnego(root_, name);
  const QString klucz = ValueKey(current_, name);
  TRegistryChanges& z = DoZmiany();
  z.s->setValue(klucz, QString::fromStdString(wartosc));
  z.zapisane.emplace_back(klucz, QString::fromStdString(wartosc));
}

void TRegistry::WriteString(const std::string& name, const std::string& value) {
  Zapisz(name, "s:" + value);
}

void TRegistry::WriteInteger(const std::string& name, int value) {
  Zapisz(name, "i:" + std::to_string(value));
}

void TRegistry::WriteBool(const std::string& name, bool value) { WriteInteger(name, value ? 1 : 0); }

void TRegistry::WriteBinaryData(const std::string& name, const std::vector<uint8_t>& value) {
  QByteArray bytes(reinterpret_cast<const char*>(value.data()), static_cast<qsizetype>(value.size()));
  Zapisz(name, "b:" + bytes.toHex().toStdString());
}

void TRegistry::WriteFloat(const std::string& name, double value) {
  std::vector<uint8_t> bytes(sizeof value);
  std::memcpy(bytes.data(), &value, sizeof value);
  WriteBinaryData(name, bytes);
}
