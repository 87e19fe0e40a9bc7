/*
 * Loads the head-office settings into plain members and converts two kinds of record to and from
 * ";"-joined text. Each decoder first sets its outputs to defaults, splits the text with Pola and
 * then overwrites what it can read, so a short or damaged record still gives defined values. Field
 * positions are fixed by the matching encoder, so the two functions of a pair must change
 * together.
 */
#include "context/Utrvkcen.h"

#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "qx7tools/Tdttools.h"
#include "qx7tools/Txftools.h"
#include "qx7tools/Txtools.h"
#include "trvdb/Trvbaza.h"

#include <algorithm>
#include <memory>

namespace {

// The fields of a record, each trimmed.
std::vector<std::string> Pola(const AnsiString& tekst) {
  TStringList lista;
  TxTools::ParseLineFields(tekst, &lista, U';');
  std::vector<std::string> pola;
  for (int i = 0; i < lista.GetCount(); ++i) pola.push_back(Trim(lista.GetStrings(i)));
  return pola;
}

// Gives '\0' for a missing or empty field, so callers can compare letters without checking the
// field count.
char Pierwszy(const std::vector<std::string>& pola, size_t i) {
  return i < pola.size() && !pola[i].empty() ? pola[i][0] : '\0';
}

// Accepts both cases of the letter; litera must be a capital, as 'T' - 'A' + 'a' gives 't'.
bool Flaga(const std::vector<std::string>& pola, size_t i, char litera) {
  const char c = Pierwszy(pola, i);
  return c == litera || c == litera - 'A' + 'a';
}

// wynik is assigned only after the parse succeeds, so a missing or unreadable field keeps the
// caller's default. A dzielnik of 100 turns a stored percentage of 12.5 back into the fraction
// 0.125.
void Liczba(const std::vector<std::string>& pola, size_t i, Extended& wynik, Extended dzielnik) {
  if (i >= pola.size()) return;
  try {
    wynik = TxfTools::ParseDBField(pola[i]) / dzielnik;
  } catch (const EConvertError&) {
  }
}

std::string Procent(Extended ulamek) { return TxfTools::ToDBField(ulamek * 100, 2, 2); }

}  // namespace

TTRVKontrolaCentralna::TTRVKontrolaCentralna(TDmTRVWDWykazy* wykazy) : Wykazy(wykazy) { Wyczysc(); }

void TTRVKontrolaCentralna::Wyczysc() {
  ZarzDostK = ZarzOdbK = ZarzTowK = ZarzUzytK = ZarzZrDostK = false;
  IlDniTowarK = IlDniDostK = 0;
  OstZmiana = 0;
}

void TTRVKontrolaCentralna::Wczytaj() {
  auto grupa = std::make_unique<TMConfig>(nullptr);
  grupa->GetParams()->Clear();
  Wykazy->Baza->WczytajKonfiguracje(grupa.get(), "KontrolaCentralna");
  // Cleared only after the read above, so an exception there leaves the old members, while a
  // parameter absent from the group ends as false or 0.
  Wyczysc();
  auto flaga = [&](const char* nazwa, bool& wynik) {
    if (TMCfgParam* p = grupa->FindParam(nazwa)) wynik = p->GetAsInteger() != 0;
  };
  auto dni = [&](const char* nazwa, int& wynik) {
    // A negative day count is stored as 0.
    if (TMCfgParam* p = grupa->FindParam(nazwa)) wynik = std::max(0, p->GetAsInteger());
  };
  flaga("ZarzDostK", ZarzDostK);
  flaga("ZarzOdbK", ZarzOdbK);
  flaga("ZarzTowK", ZarzTowK);
  flaga("ZarzUzytK", ZarzUzytK);
  flaga("ZarzZrDostK", ZarzZrDostK);
  dni("IlDniTowarK", IlDniTowarK);
  dni("IlDniDostK", IlDniDostK);
  if (TMCfgParam* p = grupa->FindParam("OstZmiana")) {
    try {
      OstZmiana = TdtTools().FromString(Trim(p->GetValue()), 13).Value();
    } catch (const EConvertError&) {
      OstZmiana = 0;
    }
  }
}

AnsiString ZakodujKCStatus(int stan, bool flagaC1, bool flagaT, TDateTime data, bool flagaC2) {
  std::string d = Trim(TdtTools::ToString(data, 13));
  // Cuts whatever follows the eight date characters, so no time of day is stored.
  if (d.size() > 8) d = Trim(d.substr(0, 8));
  // Only the sign of stan survives: 5 is written as "O" and reads back as 1. With flagaC1 alone
  // set, the text is "O;yyyymmdd;C;N;L".
  return std::string(stan < 0 ? "Z" : stan == 0 ? "D" : "O") + ";" + d + ";" + (flagaC1 ? "C" : "L") + ";" +
         (flagaT ? "T" : "N") + ";" + (flagaC2 ? "C" : "L");
}

void OdczytajKCStatus(const AnsiString& tekst, int& stan, TDateTime& data, bool& flagaC1, bool& flagaT,
                      bool& flagaC2) {
  stan = 0;
  data = 0;
  flagaC1 = flagaT = flagaC2 = false;
  const auto pola = Pola(tekst);
  const char s = Pierwszy(pola, 0);
  // "D", an empty field and unknown letters all leave stan at 0.
  if (s == 'O' || s == 'o') stan = 1;
  if (s == 'Z' || s == 'z') stan = -1;
  if (pola.size() > 1) {
    try {
      data = DateOf(TdtTools().FromString(pola[1], 13).Value());
    } catch (const EConvertError&) {
    }
  }
  flagaC1 = Flaga(pola, 2, 'C');
  flagaT = Flaga(pola, 3, 'T');
  flagaC2 = Flaga(pola, 4, 'C');
}

AnsiString ZakodujKCCenySp(int rodzaj, bool flaga1, bool flaga2, Extended wartosc, Extended marzaMin,
                           Extended marzaMax, Extended marza) {
  // The margin marza comes after flaga1, not beside the other two margins. Fractions 0.1, 0.3 and
  // 0.2 are written as 10, 30 and 20 percent in fields 3, 4 and 6.
  return IntToStr(rodzaj) + ";" + TxfTools::ToDBField(TxfTools::Round(wartosc, 4), 4, 4) + ";" + Procent(marzaMin) +
         ";" + Procent(marzaMax) + ";" + (flaga1 ? "T" : "N") + ";" + Procent(marza) + ";" + (flaga2 ? "T" : "N");
}

void OdczytajKCCenySp(const AnsiString& tekst, int& rodzaj, Extended& wartosc, Extended& marzaMin,
                      Extended& marzaMax, bool& flaga1, Extended& marza, bool& flaga2) {
  rodzaj = -1;
  wartosc = marzaMin = marzaMax = marza = 0;
  flaga1 = flaga2 = false;
  const auto pola = Pola(tekst);
  if (!pola.empty()) {
    const int r = StrToIntDef(pola[0], -1);
    // The encoder writes any kind, but only 2 and 3 are taken back: a record written with kind 1
    // reads as -1.
    if (r == 2 || r == 3) rodzaj = r;
  }
  Liczba(pola, 1, wartosc, 1);
  Liczba(pola, 2, marzaMin, 100);
  Liczba(pola, 3, marzaMax, 100);
  flaga1 = Flaga(pola, 4, 'T');
  Liczba(pola, 5, marza, 100);
  flaga2 = Flaga(pola, 6, 'T');
}
