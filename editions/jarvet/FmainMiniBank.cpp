/*
 * Builds one transfer line from a record of 17 fields and writes it to two files. The account
 * splitters and the caller fill the fields, then the control sum is taken over fields 1 to 16, so
 * it must come after their last change and before the line is made. The weight counter belongs to
 * the caller and carries on from one record to the next. Questions and warnings go out through
 * callbacks.
 */
#include "editions/jarvet/FmainMiniBank.h"

#include "editions/jarvet/Fkrozne.h"
#include "export/FmainPojedynczo.h"
#include "export/Plkonwer.h"
#include "qx7files/Mfile.h"
#include "qx7tools/Txftools.h"

#include <cmath>
#include <cstdio>
#include <exception>

const char* const NaglowekArchiwum = "### Archiwum danych eksportowanych do Minibanku";

namespace {

// Entry nr - 1 belongs to field nr and counts the NUL: field 2 with 4 holds three digits, which is
// why the running number stops at 999.
constexpr std::array<int, TRekordMiniBank::IloscPol> kPojemnosci{11, 4, 11, 13, 13, 13, 13, 11, 13,
                                                                13, 13, 13, 141, 24, 4, 141, 13};

// The first 26 digits of the text, in order; fewer when it has fewer.
AnsiString Cyfry(const AnsiString& konto) {
  AnsiString cyfry;
  for (char c : konto) {
    if (cyfry.size() == 26) break;
    if (c >= '0' && c <= '9') cyfry += c;
  }
  return cyfry;
}

// Fields pierwsze to pierwsze + 4 from the digits of an account; empty
// unless there are 26.
void WpiszKonto(const AnsiString& cyfry, TRekordMiniBank& rekord, int pierwsze) {
  // Clearing first keeps the previous account's parts out of the record when the new one lacks 26
  // digits. The fifth field stays empty in either case.
  for (int i = 0; i < 5; ++i) rekord.Ustaw(pierwsze + i, "");
  if (cyfry.size() != 26) return;
  // Digits 3 to 10 go first, then "PL" with the two check digits, then the next 12 digits and the
  // last 4.
  rekord.Ustaw(pierwsze, cyfry.substr(2, 8));
  rekord.Ustaw(pierwsze + 1, "PL" + cyfry.substr(0, 2));
  rekord.Ustaw(pierwsze + 2, cyfry.substr(10, 12));
  rekord.Ustaw(pierwsze + 3, cyfry.substr(22, 4));
}

}  // namespace

int TRekordMiniBank::Pojemnosc(int nr) { return kPojemnosci[nr - 1]; }

void TRekordMiniBank::Ustaw(int nr, const AnsiString& tekst) {
  const size_t najwyzej = static_cast<size_t>(Pojemnosc(nr) - 1);
  pola_[nr - 1] = tekst.size() > najwyzej ? tekst.substr(0, najwyzej) : tekst;
}

void RozbijKontoWlasne(const AnsiString& konto, TRekordMiniBank& rekord, const TKomunikatyKonta& komunikaty) {
  const AnsiString cyfry = Cyfry(konto);
  WpiszKonto(cyfry, rekord, 3);
  // The fields are already filled here, so an account with wrong check digits stays in the record
  // after the warning.
  if (cyfry.size() == 26 && CzyPoprawneNRB(cyfry)) return;
  AnsiString tekst;
  if (Trim(konto).empty())
    tekst = "Brak konta własnego";
  else if (cyfry.size() < 26)
    tekst = "Konto własne nie zawiera 26 cyfr (" + konto + ").";
  else
    tekst = "Konto własne ma błędne cyfry kontrolne (" + konto + ").";
  if (komunikaty.Pokaz) komunikaty.Pokaz(tekst, "UWAGA");
}

bool RozbijKontoKontrahenta(const AnsiString& nazwa, const AnsiString& konto, TRekordMiniBank& rekord,
                            const TKomunikatyKonta& komunikaty) {
  const AnsiString cyfry = Cyfry(konto);
  WpiszKonto(cyfry, rekord, 8);
  if (cyfry.size() == 26 && CzyPoprawneNRB(cyfry)) return true;
  AnsiString tekst;
  if (Trim(konto).empty())
    tekst = "Brak konta kontrahenta\r" + nazwa;
  else if (cyfry.size() < 26)
    tekst = "Konto kontrahenta:\r" + nazwa + "\rnie zawiera 26 cyfr (" + konto + "). Czy kontynować?";
  else
    tekst = "Konto kontrahenta:\r" + nazwa + "\rma błędne cyfry kontrolne (" + konto + "). Czy kontynować?";
  return komunikaty.PytajOkAnuluj && komunikaty.PytajOkAnuluj(tekst, "UWAGA");
}

void DodajDoSumyKontrolnej(const AnsiString& tekst, double& suma, int& waga) {
  size_t poczatek = 0, koniec = tekst.size();
  auto bialy = [](char c) { return static_cast<unsigned char>(c) <= 32; };
  while (poczatek < koniec && bialy(tekst[poczatek])) ++poczatek;
  while (koniec > poczatek && bialy(tekst[koniec - 1])) --koniec;
  double s = 0;
  for (size_t i = poczatek; i < koniec; ++i) s += static_cast<unsigned char>(tekst[i]);
  // ldexp gives s * 2^waga: the text "1" (byte 49) at weight 1 adds 98.
  suma += std::ldexp(s, waga);
  // A tenth in extended precision, stored back as a double.
  while (suma > 9999999999.0) suma = static_cast<double>(static_cast<long double>(suma) * 0.1L);
  // Empty text moves the weight too, so a field's weight depends on its place and not on what the
  // fields before it hold.
  if (++waga > 16) waga = 1;
}

AnsiString KwotaSumyKontrolnej(const AnsiString& kwota) {
  AnsiString tekst = kwota;
  ZamienSeparatorDziesietny(tekst);
  double liczba = 0;
  if (!TekstNaLiczbe(tekst, liczba)) liczba = 0;
  return TfTools::ToString(liczba, 0, 0);
}

void ObliczSumeKontrolna(TRekordMiniBank& rekord, int& waga) {
  double suma = 0;
  // One record makes 16 additions, a full round of the weights: a counter at 1 gives field nr the
  // weight nr and is back at 1 for the next record.
  for (int nr = 1; nr <= 13; ++nr) DodajDoSumyKontrolnej(rekord.Pole(nr), suma, waga);
  DodajDoSumyKontrolnej(KwotaSumyKontrolnej(rekord.Pole(14)), suma, waga);
  DodajDoSumyKontrolnej(rekord.Pole(15), suma, waga);
  DodajDoSumyKontrolnej(rekord.Pole(16), suma, waga);
  char bufor[64];
  std::snprintf(bufor, sizeof bufor, "%.0lf", suma);
  rekord.Ustaw(17, bufor);
}

int NastepnyNumerPrzelewu(int numer) {
  constexpr int kNajwiecej = 999;
  if (numer >= kNajwiecej)
    throw Exception("Plik MiniBanku mieści najwyżej " + IntToStr(kNajwiecej) + " przelewów; eksport przerwano przed "
                    "przelewem nr " + IntToStr(numer + 1) + ".");
  return numer + 1;
}

AnsiString LiniaPrzelewu(const TRekordMiniBank& rekord) {
  AnsiString linia;
  for (int nr = 1; nr <= TRekordMiniBank::IloscPol; ++nr) {
    if (nr > 1) linia += ',';
    // Fields 1, 2, 14 and 17 go without bars; in the others the bars set a comma in the text apart
    // from the separators.
    const bool kreski = (nr >= 3 && nr <= 13) || nr == 15 || nr == 16;
    if (kreski) linia += '|';
    linia += rekord.Pole(nr);
    if (kreski) linia += '|';
  }
  return linia;
}

bool ZapiszPrzelew(TMFile* plikEksportu, TMFile* plikArchiwum, const TRekordMiniBank& rekord, AnsiString* blad) {
  try {
    const AnsiString linia = LiniaPrzelewu(rekord);
    plikEksportu->WriteLine(linia, "\r\n");
    // When this second write fails, the export file already holds the line, so false does not mean
    // that nothing was written.
    plikArchiwum->WriteLine(linia, "\r\n");
    return true;
  } catch (const std::exception& e) {
    if (blad) *blad = e.what();
    return false;
  }
}

AnsiString OczyscTekstMiniBank(const AnsiString& tekst) {
  AnsiString t = tekst;
  for (char& c : t) {
    if (c == '|')
      c = '/';
    else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
      c = ' ';
  }
  return t;
}

AnsiString TekstRekordu(const AnsiString& tekst, std::uint8_t zrodlo, std::uint8_t cel, size_t dlugosc) {
  return PoleStrony(OczyscTekstMiniBank(tekst), 0, dlugosc, zrodlo, cel);
}

AnsiString OdbiorcaRekordu(const AnsiString& nazwa, const AnsiString& ulica, const AnsiString& kod,
                           const AnsiString& miasto, std::uint8_t zrodlo, std::uint8_t cel) {
  // The 140 characters cover the joined text, so a long name pushes out the end of the address.
  return TekstRekordu(nazwa + " " + ulica + " " + kod + " " + miasto, zrodlo, cel, 140);
}
