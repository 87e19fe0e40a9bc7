/*
 * Keeps the lot-number counter in the database and builds a lot number from a format text.
 * Reading, writing and building are separate steps: NowyNumerPartii neither reads nor advances the
 * counter, so the caller passes in the format and the numbers and stores the new counter value
 * itself.
 */
#include "documents/Utrvnrpm.h"

#include "context/Dwykazy.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Txtools.h"
#include "trvdb/Trvbaza.h"

#include <cstdio>

bool CzytajLicznikPartii(TDmTRVWDWykazy* wykazy, AnsiString& format, int& licznik, bool* znaleziono) {
  format.clear();
  licznik = 0;
  if (znaleziono) *znaleziono = false;
  TKMQuery q;
  wykazy->Baza->PowiazQuery(&q);
  q.SetForwardOnly(true);
  q.GetSQL()->SetText("select * from NumDok where TypNumeru = " + std::to_string(TypNumeruPartii));
  q.Open();
  if (!q.GetEof()) {
    TMField* l = q.FieldByName("Licznik");
    licznik = l->GetIsNull() ? 0 : l->GetAsInteger();
    format = Trim(q.FieldByName("Format")->GetAsString());
    if (znaleziono) *znaleziono = true;
  }
  if (licznik < 0) licznik = 0;
  return !format.empty();
}

void ZapiszLicznikPartii(TDmTRVWDWykazy* wykazy, int licznik) {
  if (licznik < 0) licznik = 0;
  TTRVTransakcja transakcja(wykazy->Baza);
  AnsiString format;
  int stary = 0;
  bool jest = false;
  // The row's existence decides between update and insert, not the returned value: a row with an
  // empty format returns false too, and an insert would then add a second row of the same type.
  CzytajLicznikPartii(wykazy, format, stary, &jest);
  if (jest)
    wykazy->Baza->ExecSQL("update NumDok set Licznik = " + std::to_string(licznik) + "\r\n"
                          "where TypNumeru = " + std::to_string(TypNumeruPartii));
  else
    wykazy->Baza->ExecSQL("insert into NumDok (TypNumeru, Licznik, Format)\r\n"
                          "values (" + std::to_string(TypNumeruPartii) + ", " + std::to_string(licznik) + ", '')");
  transakcja.Zatwierdz();
}

namespace {

AnsiString Dwucyfrowo(int n) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d", n);
  return buf;
}

AnsiString Liczba(long long n, int szerokosc) {
  return TxTools::PadLeft(std::to_string(n), U'0', szerokosc, szerokosc > 0 ? szerokosc : 0);
}

}  // namespace

// Walks the format once, taking one or two characters more after a backslash. Format "P\4N/\r"
// with numer 27 and a date in 2024 gives "P0027/24".
AnsiString NowyNumerPartii(TDmTRVWDWykazy* wykazy, const AnsiString& format, int numer, int numer2, TDateTime data) {
  const AnsiString f = Trim(format);
  AnsiString wynik;
  int rok = 0, miesiac = 0, dzien = 0;
  DecodeDate(data, rok, miesiac, dzien);
  // The codes are plain ASCII; every other byte (a Polish letter's too) is copied.
  for (size_t i = 0; i < f.size(); ++i) {
    if (f[i] != '\\') {
      wynik += f[i];
      continue;
    }
    // A backslash at the very end has no code to read, so the number ends there.
    if (++i >= f.size()) break;
    int szerokosc = 0;
    char kod = f[i];
    if (kod >= '1' && kod <= '9') {
      szerokosc = kod - '0';
      if (++i >= f.size()) break;
      kod = f[i];
      // A width before any other code drops the code as well as the digit: "\4D" adds nothing,
      // while "\D" adds the day.
      if (kod != 'N' && kod != 'L' && kod != 'S' && kod != 'P' && kod != 'T') continue;
    }
    switch (kod) {
      case 'D': wynik += Dwucyfrowo(dzien); break;
      case 'M': wynik += Dwucyfrowo(miesiac); break;
      case 'R': wynik += std::to_string(rok); break;
      case 'r': wynik += Dwucyfrowo(rok % 100); break;
      case 'N': wynik += Liczba(numer, szerokosc); break;
      case 'L': wynik += Liczba(numer2, szerokosc); break;
      case 'S': {
        int nrSklepu = 0, iloscSklepow = 0;
        // The shop number is cleared when the call answers false, so whatever it left in nrSklepu
        // stays out of the number.
        if (!wykazy->CzySklepSieci(nrSklepu, iloscSklepow, false)) nrSklepu = 0;
        wynik += Liczba(nrSklepu, szerokosc);
        break;
      }
      case '\\': wynik += '\\'; break;
      default: break;
    }
  }
  return wynik;
}
