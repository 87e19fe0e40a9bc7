#pragma once
// VAT rates: the rate as a small integer, its text, its reading from fields,
// the conversions between net, gross and VAT, and the set of rates that the
// table Vat defines.
#include "vcl/core/Classes.h"

#include <cstdint>

class TMField;
class TTRVBazaDanych;
class TVelSetOfIntegers;

// A rate in hundredths of a percent: 2300 is 23 %, 550 is 5.5 %; valid
// values 0..10000 and -1 for exempt ("ZW").
using StawkaVat = std::int16_t;

// "ZW" for the exempt rate, else the percent with 0 to 2 decimals, followed
// by " %" when zProcentem is set.
AnsiString StawkaVatNaTekst(StawkaVat stawka, bool zProcentem);
// Reads a rate typed by the user: "%" signs and blanks are ignored, a text
// starting with "ZW" (any case) is the exempt rate; otherwise a number of
// percent, with two decimals when ulamkowe is set, else whole percent.
// Raises ETRVWDError 2401 for a text that is no number and for a number
// outside 0..100 %.
StawkaVat StawkaVatZTekstu(const AnsiString& tekst, bool ulamkowe);
// NULL reads as 0; the value is clamped into -1..10000.
StawkaVat StawkaVatZPola(TMField* pole);
// The same on the field's value before the current edit.
StawkaVat PoprzedniaStawkaVatZPola(TMField* pole);

// Conversions at a rate; 0 and the exempt rate mean no VAT. No rounding.
Extended BruttoZNetto(StawkaVat stawka, Extended netto);
Extended NettoZBrutto(StawkaVat stawka, Extended brutto);
Extended VatZNetto(StawkaVat stawka, Extended netto);
Extended VatZBrutto(StawkaVat stawka, Extended brutto);

// Net and VAT totals of a line from its net unit price and quantity, rounded
// at every step to 2 decimals (dwaMiejsca) or 6; zBrutto takes the VAT out of
// the unit gross price instead of adding it to the unit net price. The VAT is
// taken per unit and then multiplied.
void ObliczWartosciVat(StawkaVat stawka, Extended cenaJednostkowa, Extended ilosc, bool zBrutto,
                       bool dwaMiejsca, Extended& wartoscNetto, Extended& wartoscVat);

// The set of distinct rates, indexed from the highest: the exempt rate comes last.
class TTRVStawkiVat : public TObject {
public:
  TTRVStawkiVat();
  ~TTRVStawkiVat() override;
  TTRVStawkiVat(const TTRVStawkiVat&) = delete;
  TTRVStawkiVat& operator=(const TTRVStawkiVat&) = delete;

  int GetIlosc() const;
  StawkaVat GetStawka(int indeks) const;

  // Adds the clamped rate once.
  void Dodaj(StawkaVat stawka);
  void Usun(int indeks);
  void Wyczysc();
  bool CzyZawiera(StawkaVat stawka) const;
  // Index of the rate, -1 when absent.
  int Indeks(StawkaVat stawka) const;
  bool CzyRowne(const TTRVStawkiVat* inne) const;
  // Adds the rates of the table Vat; rates outside -1..10000 are skipped.
  void Wczytaj(TTRVBazaDanych* baza);

private:
  TVelSetOfIntegers* stawki_;
};
