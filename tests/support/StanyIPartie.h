#pragma once
// The stock figures and lots checked against the documents that stand behind
// them, straight from the stored rows:
// - Istw.StanMag of every goods item and warehouse is its opening stock plus
//   the effects of the active documents (not flagged 10000+) of that
//   warehouse; a line moves stock when its goods kind (NULL read as 0) is 0
//   or 1: TypPoz 1, 2, 3 by IloscPlus - IloscMinus, 4 by the negated net
//   quantity, 7 by -IloscMinus, each quantity NULL 0 and rounded to 3
//   decimals (halves away from zero) before the difference;
// - every lot's Pozostalo is the sum of its quantity rows (RozPrtMag of
//   Znaczenie 0): what came in less what was allocated out;
// - a line has at most one quantity row in a lot, and its rows belong to an
//   active document's stored line of the same goods; with sledzone given,
//   every line of those goods that moves stock is covered by its rows
//   exactly, and the lines of every other goods have no quantity rows.
// The answer lists every disagreement as a text; empty when all hold.
#include "qx7data/Kmquery.h"
#include "trvdb/Trvbaza.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace trvtest {

inline double ZaokraglijPol(double x, int miejsca) {
  const double m = std::pow(10.0, miejsca);
  return std::round(x * m + (x >= 0 ? 1e-9 : -1e-9)) / m;
}

// The stock effect of one stored line by the rule above.
inline double EfektLinii(TMField* typPoz, TMField* typTowaru, TMField* plus, TMField* minus) {
  const int rodzaj = typTowaru->GetIsNull() ? 0 : typTowaru->GetAsInteger();
  if (rodzaj != 0 && rodzaj != 1) return 0;
  const double p = plus->GetIsNull() ? 0 : ZaokraglijPol(static_cast<double>(plus->GetAsExtended()), 3);
  const double m = minus->GetIsNull() ? 0 : ZaokraglijPol(static_cast<double>(minus->GetAsExtended()), 3);
  switch (typPoz->GetIsNull() ? 0 : typPoz->GetAsInteger()) {
    case 1:
    case 2:
    case 3: return ZaokraglijPol(p - m, 3);
    case 4: return ZaokraglijPol(m - p, 3);
    case 7: return -m;
    default: return 0;
  }
}

// (TowId, MagId) -> stock.
using TStanyMagazynow = std::map<std::pair<int, int>, double>;

inline std::vector<std::string> SprawdzStanyIPartie(TTRVBazaDanych* baza, const TStanyMagazynow& poczatek = {},
                                                    const std::set<int>* sledzone = nullptr) {
  std::vector<std::string> bledy;
  auto otworz = [baza](TKMQuery& q, const std::string& sql) {
    baza->PowiazQuery(&q);
    q.GetSQL()->SetText(sql);
    q.Open();
  };
  auto liczba = [](TMField* f) { return f->GetIsNull() ? 0.0 : static_cast<double>(f->GetAsExtended()); };
  auto tekst = [](double x) {
    char b[64];
    std::snprintf(b, sizeof b, "%.4f", x);
    return std::string(b);
  };

  // Stock: the documents' effects per goods item and warehouse.
  TStanyMagazynow oczekiwane = poczatek;
  // (DokId, Kolejnosc) -> (TowId, effect) of the lines of active documents.
  std::map<std::pair<int, int>, std::pair<int, double>> linie;
  {
    TKMQuery q;
    otworz(q,
           "select D.MagId, P.TowId, P.TypPoz, P.TypTowaru, P.IloscPlus, P.IloscMinus, P.DokId, P.Kolejnosc\r\n"
           "from Dok D, PozDok P\r\n"
           "where P.DokId = D.DokId and D.Aktywny <> 0 and D.TypDok < 10000 and D.MagId is not null\r\n"
           "and   P.TowId is not null");
    for (; !q.GetEof(); q.Next()) {
      const double e = EfektLinii(q.GetField(2), q.GetField(3), q.GetField(4), q.GetField(5));
      const int towId = q.GetField(1)->GetAsInteger();
      linie[{q.GetField(6)->GetAsInteger(), q.GetField(7)->GetAsInteger()}] = {towId, e};
      double& s = oczekiwane[{towId, q.GetField(0)->GetAsInteger()}];
      s = ZaokraglijPol(s + e, 3);
    }
  }
  TStanyMagazynow stany;
  {
    TKMQuery q;
    otworz(q, "select TowId, MagId, StanMag from Istw");
    for (; !q.GetEof(); q.Next())
      stany[{q.GetField(0)->GetAsInteger(), q.GetField(1)->GetAsInteger()}] = liczba(q.GetField(2));
  }
  for (const auto& [klucz, s] : oczekiwane) {
    const auto jest = stany.find(klucz);
    const double stan = jest == stany.end() ? 0 : jest->second;
    if (std::fabs(stan - s) > 0.0005)
      bledy.push_back("Istw towaru " + std::to_string(klucz.first) + " w magazynie " + std::to_string(klucz.second) +
                      ": " + tekst(stan) + " zamiast " + tekst(s));
  }
  for (const auto& [klucz, stan] : stany)
    if (!oczekiwane.count(klucz) && std::fabs(stan) > 0.0005)
      bledy.push_back("Istw towaru " + std::to_string(klucz.first) + " w magazynie " + std::to_string(klucz.second) +
                      ": " + tekst(stan) + " bez dokumentów");

  // Lots: what remains is what the quantity rows say.
  {
    TKMQuery q;
    otworz(q,
           "select PM.TowId, PM.PMId, PM.Pozostalo,\r\n"
           " (select sum(IloscPrt) from RozPrtMag R where R.TowId = PM.TowId and R.PMId = PM.PMId"
           " and R.Znaczenie = 0)\r\n"
           "from PrtMag PM");
    for (; !q.GetEof(); q.Next())
      if (std::fabs(liczba(q.GetField(2)) - liczba(q.GetField(3))) > 0.0005)
        bledy.push_back("partia " + std::to_string(q.GetField(0)->GetAsInteger()) + "/" +
                        std::to_string(q.GetField(1)->GetAsInteger()) + ": Pozostalo " + tekst(liczba(q.GetField(2))) +
                        ", wiersze " + tekst(liczba(q.GetField(3))));
  }
  {
    TKMQuery q;
    otworz(q,
           "select TowId, PMId, DokId, Kolejnosc, count(*) from RozPrtMag where Znaczenie = 0\r\n"
           "group by TowId, PMId, DokId, Kolejnosc having count(*) > 1");
    for (; !q.GetEof(); q.Next())
      bledy.push_back("linia " + std::to_string(q.GetField(2)->GetAsInteger()) + "/" +
                      std::to_string(q.GetField(3)->GetAsInteger()) + " ma " +
                      std::to_string(q.GetField(4)->GetAsInteger()) + " wiersze w partii " +
                      std::to_string(q.GetField(0)->GetAsInteger()) + "/" +
                      std::to_string(q.GetField(1)->GetAsInteger()));
  }
  std::map<std::pair<int, int>, double> pokrycie;
  {
    TKMQuery q;
    otworz(q, "select DokId, Kolejnosc, TowId, sum(IloscPrt) from RozPrtMag where Znaczenie = 0\r\n"
              "group by DokId, Kolejnosc, TowId");
    for (; !q.GetEof(); q.Next()) {
      const std::pair<int, int> linia{q.GetField(0)->GetAsInteger(), q.GetField(1)->GetAsInteger()};
      const auto jest = linie.find(linia);
      const std::string nazwa = std::to_string(linia.first) + "/" + std::to_string(linia.second);
      if (jest == linie.end() || jest->second.first != q.GetField(2)->GetAsInteger()) {
        bledy.push_back("wiersze partii linii " + nazwa + " bez aktywnej linii tego towaru");
        continue;
      }
      pokrycie[linia] = ZaokraglijPol(pokrycie[linia] + liczba(q.GetField(3)), 3);
    }
  }
  if (sledzone)
    for (const auto& [linia, dane] : linie) {
      const double w = pokrycie.count(linia) ? pokrycie[linia] : 0;
      const double ma = sledzone->count(dane.first) ? dane.second : 0;
      if (std::fabs(w - ma) > 0.0005)
        bledy.push_back("linia " + std::to_string(linia.first) + "/" + std::to_string(linia.second) + " towaru " +
                        std::to_string(dane.first) + " w partiach " + tekst(w) + " zamiast " + tekst(ma));
    }
  return bledy;
}

}  // namespace trvtest
