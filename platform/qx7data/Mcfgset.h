#pragma once
// TTRVZbiorParametrow: a configuration set as the database layer sees it, a
// list of named text parameters. The database layer loads and saves any set
// through it; the configuration sets of the control library implement it.
#include <string>

class TTRVZbiorParametrow {
public:
  virtual ~TTRVZbiorParametrow() = default;
  // Sets the value of the named parameter (names compare trimmed, ignoring
  // case), adding the parameter when the set lacks it. tag 1: the head office
  // imposes the value, 0: it does not.
  virtual void DodajParametr(const std::string& nazwa, const std::string& wartosc, int tag) = 0;
  virtual int IloscParametrow() const = 0;
  virtual void PodajParametr(int i, std::string& nazwa, std::string& wartosc, int& tag) const = 0;
};
