#pragma once
// TPartiaPolecen: a batch of the line save's prepared statements, begun
// together and fetched and ended together, also when one of them failed.
#include "qx7data/Mupdate.h"

#include <initializer_list>
#include <vector>

struct TPartiaPolecen {
  explicit TPartiaPolecen(std::initializer_list<TMUpdate*> u) : polecenia(u) {
    for (TMUpdate* p : polecenia) p->BeginUpdate();
  }
  ~TPartiaPolecen() {
    for (TMUpdate* p : polecenia) {
      p->Fetch();
      p->EndUpdate();
    }
  }
  TPartiaPolecen(const TPartiaPolecen&) = delete;
  TPartiaPolecen& operator=(const TPartiaPolecen&) = delete;
  std::vector<TMUpdate*> polecenia;
};
