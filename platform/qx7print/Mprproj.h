#pragma once
// TMPrintProject: a print template file of named bands (format in README.md).
#include "qx7print/Mprband.h"

#include <map>
#include <memory>
#include <string>

class TMPrintProject : public TComponent {
public:
  explicit TMPrintProject(TComponent* owner = nullptr);
  ~TMPrintProject() override;

  // A new path drops what was read of the old one.
  void SetPath(const std::string& path);
  const std::string& GetPath() const { return path_; }

  // Reads the template (once per path) and makes band a copy of its band
  // name. A band the template lacks raises when mustExist, else answers
  // false and leaves band alone. An unreadable or faulty template raises
  // EMPrintError naming the file and line.
  bool ReadBand(TMPrintBand* band, const std::string& name, bool mustExist);

  // Reads a template text (path names it in errors) into bands by name.
  static std::map<std::string, std::unique_ptr<TMPrintBand>> Parse(const std::string& text, const std::string& path);

private:
  void Load();
  std::string path_;
  bool loaded_ = false;
  std::map<std::string, std::unique_ptr<TMPrintBand>> bands_;
};
