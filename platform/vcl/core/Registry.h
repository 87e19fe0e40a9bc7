#pragma once
// TRegistry over INI files. HKEY_CURRENT_USER lives in the user's configuration
// folder ($TRV_CONFIG_HOME, else ~/.config/trvwin), HKEY_LOCAL_MACHINE in one
// machine file ($TRV_MACHINE_CONFIG, else machine.ini beside the user's file).
// Values keep their type: a read of the wrong type reports the value absent.
// An object collects its changes and writes the file once, on CloseKey (also
// through SetRootKey) or at its end; while a TRegistryBatch stands on the
// thread every object's changes wait for the batch. The file is read anew
// then and only the changed values are put into it, so another program's
// values stay.
#include "vcl/core/Classes.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

enum class HKEY { HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE };
constexpr HKEY HKEY_CURRENT_USER = HKEY::HKEY_CURRENT_USER;
constexpr HKEY HKEY_LOCAL_MACHINE = HKEY::HKEY_LOCAL_MACHINE;

enum class TRegDataType { rdUnknown, rdString, rdInteger, rdBinary };

class QSettings;
struct TRegistryChanges;

class ERegistryException : public Exception {
public:
  using Exception::Exception;
};

class TRegistry : public TObject {
public:
  TRegistry();
  ~TRegistry() override;

  HKEY GetRootKey() const { return root_; }
  void SetRootKey(HKEY root);
  // Keys are paths of names separated by "\"; a leading "\" starts at the root,
  // else the path is relative to the open key.
  bool OpenKey(const std::string& key, bool canCreate);
  bool OpenKeyReadOnly(const std::string& key);
  bool KeyExists(const std::string& key) const;
  bool DeleteKey(const std::string& key);
  bool CreateKey(const std::string& key);
  // Writes the changes collected since the last write; raises
  // ERegistryException when the file cannot be written (the destructor
  // writes them too, without raising).
  void CloseKey();
  std::string GetCurrentPath() const { return current_; }
  bool HasSubKeys() const;
  void GetKeyNames(TStrings* out) const;
  void GetValueNames(TStrings* out) const;

  bool ValueExists(const std::string& name) const;
  TRegDataType GetDataType(const std::string& name) const;
  bool DeleteValue(const std::string& name);
  // Readers raise ERegistryException when the value is absent or of another type.
  std::string ReadString(const std::string& name) const;
  int ReadInteger(const std::string& name) const;
  bool ReadBool(const std::string& name) const;
  std::vector<uint8_t> ReadBinaryData(const std::string& name) const;
  // A double kept as the 8 raw bytes of a binary value; other sizes raise.
  double ReadFloat(const std::string& name) const;
  void WriteString(const std::string& name, const std::string& value);
  void WriteInteger(const std::string& name, int value);
  void WriteBool(const std::string& name, bool value);
  void WriteBinaryData(const std::string& name, const std::vector<uint8_t>& value);
  void WriteFloat(const std::string& name, double value);
  // Typed look-ups that answer false instead of raising.
  bool TryReadString(const std::string& name, std::string& out) const;
  bool TryReadInteger(const std::string& name, int& out) const;

  // Makes outside text (a connection name) one key name that cannot reach
  // another key: the path separators and "%" are escaped.
  static std::string EscapeKeyName(const std::string& text);
  // The file that holds a root.
  static std::string RootFile(HKEY root);
  // Hears, once per file and program, of a settings file that stands but
  // cannot be read: its values read as absent and no write replaces it.
  static void SetUnreadableFileHandler(std::function<void(const std::string& File)> handler);

private:
  std::string Resolve(const std::string& key) const;
  // The changes of this object, or of the thread's batch; null when there
  // are none yet.
  TRegistryChanges* Zmiany() const;
  TRegistryChanges& DoZmiany();
  // The settings as this object sees them: the collected changes over the
  // file, or the file read anew when there are none (held in tymczasowe).
  QSettings& Widok(std::unique_ptr<QSettings>& tymczasowe) const;
  // Collects the value (its tagged text) under name in the open key.
  void Zapisz(const std::string& name, const std::string& wartosc);
  std::unique_ptr<TRegistryChanges> zmiany_;
  bool readOnly_ = false;
  HKEY root_ = HKEY_CURRENT_USER;
  std::string current_;
  bool open_ = false;
};

// Makes one write of each settings file out of every TRegistry write of this
// thread while it stands (a window's save of its settings). A batch opened
// inside another leaves the writing to the outer one.
class TRegistryBatch {
public:
  TRegistryBatch();
  // Writes what was not written yet, without raising.
  ~TRegistryBatch();
  TRegistryBatch(const TRegistryBatch&) = delete;
  TRegistryBatch& operator=(const TRegistryBatch&) = delete;
  // Writes the collected changes now; raises ERegistryException when a file
  // cannot be written. Nothing for an inner batch.
  void Write();

private:
  bool outer_;
};
