#pragma once
// What the tests of the element, list and list window bases repeat: the
// three rows of TestElem and its fields on a query, a statement run with an
// element's fields as its parameters, and the contents of the marking sets.
#include "context/Dwykazy.h"
#include "framework/Dtrvelem.h"
#include "qx7data/Kmquery.h"
#include "qx7data/Mupdate.h"
#include "qx7tools/Velcont.h"
#include "trvdb/Trvbaza.h"

#include <string>
#include <utility>
#include <vector>

namespace trvtest {

// TestElem with Cukier (9), Groch (4) and Mąka (17).
inline constexpr const char* kTrzyElementy =
    "create table TestElem (ElemId integer primary key, Nazwa text collate PL not null, Ilosc integer);"
    "insert into TestElem values (4, 'Groch', 2);"
    "insert into TestElem values (9, 'Cukier', 5);"
    "insert into TestElem values (17, 'Mąka', 1);";

// TestElem's fields on an element's or a list's query: ElemId, Nazwa, Ilosc.
inline void DodajPolaTestElem(TKMQuery* q) {
  q->GetFields()->Add("ElemId", mftInteger);
  q->GetFields()->Add("Nazwa", mftString);
  q->GetFields()->Add("Ilosc", mftInteger);
}

// Runs sql on the element's database with its fields as the parameters.
inline void WykonajNaPolach(TDmTRVElement* element, const std::string& sql) {
  TMUpdate u;
  u.GetSQL()->SetText(sql);
  u.SetDataSet(element->Query);
  element->Wykazy->Baza->PowiazQuery(&u);
  u.ExecSQL();
}

inline std::vector<int> Elementy(const TVelSetOfIntegers& s) {
  std::vector<int> v;
  for (int i = 0; i < s.GetCount(); ++i) v.push_back(s.GetValues(i));
  return v;
}

inline std::vector<std::pair<int, int>> Pary(const TVelSetOfCoords& s) {
  std::vector<std::pair<int, int>> v;
  for (int i = 0; i < s.GetCount(); ++i) {
    int x, y;
    s.GetValues(i, x, y);
    v.emplace_back(x, y);
  }
  return v;
}

}  // namespace trvtest
