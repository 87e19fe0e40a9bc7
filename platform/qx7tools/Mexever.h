#pragma once
// TMExeVersion: the running program's version, as the build gives it.
#include "vcl/core/Classes.h"

#include <string>

class TMExeVersion : public TComponent {
public:
  explicit TMExeVersion(TComponent* owner = nullptr) : TComponent(owner) {}

  // "major.minor.patch" of the build.
  std::string GetFileVersion() const;
  int GetMajorVersion() const;
  int GetMinorVersion() const;
  int GetReleaseVersion() const;
  // The program's description: the application name when one is set, else
  // the executable's file name.
  std::string GetFileDescription() const;
};
