// The goods record's price modifiers and recalculation, the packed texts
// Rezerwa1 and Rezerwa2, the head office's control texts and the old prices
// kept in the notes.
#include "context/Dwykazy.h"
#include "context/Utrvkcen.h"
#include "context/Utrvmod.h"
#include "documents/Dtrvpoz.h"
#include "framework/Dtrvelem.h"
#include "framework/Utrvwder.h"
#include "framework/Utrvzacz.h"
#include "goods/Dtrvtow.h"
#include "goods/catalogue/Dtrvasor.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Txftools.h"
#include "qx7tools/Txtools.h"
#include "trvdb/Trvbaza.h"

#include <memory>
#include <utility>

namespace {

// Modifier kinds: 0 margin, 1 wholesale discount, 2 night surcharge. They
// share the base's bounds, so one calculator of the wanted form serves all.
enum { Marza = 0, RabatHurtowy = 1, NarzutNocny = 2 };

// Holds the one factory used by UtworzMarzownikTowaru. It must be filled through
// UstawFabrykeMarzownikow before a price is recalculated, because without a factory the first
// Marzownik call throws.
TTRVZaczep<TTRVFabrykaMarzownikow> Fabryka;

// Reads a modifier stored as two fields, a number and the form it was entered in, and returns it
// in the form the caller wants. A NULL number counts as 0.
Extended ZPol(TMField* wartosc, TMField* opcja, bool forma) {
  TTRVModyfikatorBase m(0);
  // The order matters: the calculator is first put into the stored form so that the number is
  // taken as it was entered, and the later UstawOpcje(forma) switches it to the wanted form.
  // Setting the wanted form first would misread a number stored in the other one.
  m.UstawOpcje(opcja->GetAsInteger() != 0);
  m.SetWartosc(wartosc->GetIsNull() ? 0 : wartosc->GetAsExtended());
  m.UstawOpcje(forma);
  return m.GetWartosc();
}

AnsiString Slowo(const AnsiString& tekst, int i) {
  bool koniec = false;
  return Trim(TxTools::SelectWordEx(tekst, i, koniec, ";"));
}

// Turns an exception from the number parser into the caller's default, so a damaged part of a
// packed text does not stop the record from being read.
Extended LiczbaZTekstu(const AnsiString& tekst, Extended przyBledzie) {
  try {
    return TxfTools().FromDBField(tekst).Value();
  } catch (const std::exception&) {
    return przyBledzie;
  }
}

// At most 10 decimals, none written for a whole number.
AnsiString Liczba10(Extended x) { return TxfTools::ToDBField(x, 0, 10); }

}  // namespace

TTRVFabrykaMarzownikow UstawFabrykeMarzownikow(TTRVFabrykaMarzownikow fabryka) {
  return Fabryka.Ustaw(std::move(fabryka));
}

Extended OdczytajMarzeZPol(TMField* wartosc, TMField* opcja, bool forma) { return ZPol(wartosc, opcja, forma); }
Extended OdczytajRabatHurtowyZPol(TMField* wartosc, TMField* opcja, bool forma) {
  return ZPol(wartosc, opcja, forma);
}
Extended OdczytajNarzutNocnyZPol(TMField* wartosc, TMField* opcja, bool forma) { return ZPol(wartosc, opcja, forma); }

// ------------------------------------------------------------ modifiers

Extended TDmTRVTowar::Modyfikator(int, TMField* wartosc, TMField* opcja, bool forma) {
  return ZPol(wartosc, opcja, forma);
}

// Stores the number and its form together, since ZPol can interpret the number only with the
// matching form. The kind is not used, because reading and writing are the same for all three.
void TDmTRVTowar::UstawModyfikator(int, TMField* wartosc, TMField* opcja, bool forma, Extended x) {
  TTRVModyfikatorBase nowy(forma ? 1 : 0);
  nowy.SetWartosc(x);
  // Compares in the wanted form, so a number stored in the other form but worth the same stays as
  // it is, form included. NULL is tested separately because ZPol reads it as 0: without the test,
  // setting 0 on a NULL field would leave the NULL in place.
  if (!wartosc->GetIsNull() && ZPol(wartosc, opcja, forma) == nowy.GetWartosc()) return;
  wartosc->SetAsExtended(nowy.GetWartosc());
  opcja->SetAsInteger(forma ? 1 : 0);
}

Extended TDmTRVTowar::GetMarza() { return Modyfikator(Marza, FMarza, FOpcjaMarzy, FormaMarzy); }
void TDmTRVTowar::SetMarza(Extended x) { UstawModyfikator(Marza, FMarza, FOpcjaMarzy, FormaMarzy, x); }
// Uses the same two fields as GetHurtRabat. The stored number is a margin on the purchase price
// when WszystkieCenyOdCenyZak is set and a discount off the retail price otherwise, so the caller
// must pick the accessor that fits the setting. Writing through one accessor overwrites what the
// other reads.
Extended TDmTRVTowar::GetMarzaHurt() { return Modyfikator(Marza, FHurtRabat, FOpcjaRabatu, FormaMarzy); }
void TDmTRVTowar::SetMarzaHurt(Extended x) { UstawModyfikator(Marza, FHurtRabat, FOpcjaRabatu, FormaMarzy, x); }
// Shares its fields with GetNocNarzut in the same way: a margin on the purchase price or a
// surcharge on the retail price, depending on WszystkieCenyOdCenyZak.
Extended TDmTRVTowar::GetMarzaNoc() { return Modyfikator(Marza, FNocNarzut, FOpcjaNarzutu, FormaMarzy); }
void TDmTRVTowar::SetMarzaNoc(Extended x) { UstawModyfikator(Marza, FNocNarzut, FOpcjaNarzutu, FormaMarzy, x); }
Extended TDmTRVTowar::GetHurtRabat() { return Modyfikator(RabatHurtowy, FHurtRabat, FOpcjaRabatu, FormaRabatu); }
void TDmTRVTowar::SetHurtRabat(Extended x) {
  UstawModyfikator(RabatHurtowy, FHurtRabat, FOpcjaRabatu, FormaRabatu, x);
}
Extended TDmTRVTowar::GetNocNarzut() { return Modyfikator(NarzutNocny, FNocNarzut, FOpcjaNarzutu, FormaNarzutu); }
void TDmTRVTowar::SetNocNarzut(Extended x) {
  UstawModyfikator(NarzutNocny, FNocNarzut, FOpcjaNarzutu, FormaNarzutu, x);
}

// Works backwards from two prices to the modifier that joins them. The value is returned whatever
// UstalZCen reports, so the caller has to look at ok before using it.
Extended TDmTRVTowar::Efektywny(int rodzaj, bool forma, Extended cenaWe, Extended cenaWy, std::uint8_t& ok) {
  if (rodzaj == RabatHurtowy) {
    TTRVRabatHurtowy r(forma ? 1 : 0);
    ok = r.UstalZCen(nullptr, cenaWe, cenaWy);
    return r.GetWartosc();
  }
  // The margin and the night surcharge both come here, because each raises the first price to the
  // second. They differ in the prices passed: purchase for a margin, retail for the surcharge.
  TTRVMarza m(forma ? 1 : 0);
  ok = m.UstalZCen(nullptr, cenaWe, cenaWy);
  return m.GetWartosc();
}

Extended TDmTRVTowar::GetMarzaEfektywna(std::uint8_t& ok) {
  return Efektywny(Marza, FormaMarzy, GetCenaEw(), GetCenaDet(), ok);
}
Extended TDmTRVTowar::GetMarzaHurtEfektywna(std::uint8_t& ok) {
  return Efektywny(Marza, FormaMarzy, GetCenaEw(), GetCenaHurt(), ok);
}
Extended TDmTRVTowar::GetMarzaNocEfektywna(std::uint8_t& ok) {
  return Efektywny(Marza, FormaMarzy, GetCenaEw(), GetCenaNoc(), ok);
}
// UstalZCen of the wholesale discount takes (retail, wholesale).
Extended TDmTRVTowar::GetHurtRabatEfektywny(std::uint8_t& ok) {
  return Efektywny(RabatHurtowy, FormaRabatu, GetCenaDet(), GetCenaHurt(), ok);
}
Extended TDmTRVTowar::GetNocNarzutEfektywny(std::uint8_t& ok) {
  return Efektywny(NarzutNocny, FormaNarzutu, GetCenaDet(), GetCenaNoc(), ok);
}

TTRVMarzownikTowaru* UtworzMarzownikTowaru(TDmTRVWDWykazy* wykazy, std::uint8_t poziomCen) {
  if (!Fabryka()) throw ETRVWDError(WD2029_BrakImplementacji, "TDmTRVMarzownik", nullptr);
  return Fabryka()(wykazy, poziomCen);
}

// Creates the calculator of a price level on first use and keeps it, so a factory installed later
// does not replace those already made. Levels start at 1, as the index is poziom - 1; PrzeliczCeny
// uses 1 for retail, 2 for wholesale and 3 for night.
TTRVMarzownikTowaru* TDmTRVTowar::Marzownik(std::uint8_t poziom) {
  TTRVMarzownikTowaru*& m = Marzowniki[poziom - 1];
  if (!m) m = UtworzMarzownikTowaru(Wykazy, poziom);
  return m;
}

// The code co tells which prices to recalculate: 1 and 2 do all three, 3 starts from retail, 4
// does wholesale and 5 night. Code 6 derives wholesale and night from the present retail price, so
// it does nothing when WszystkieCenyOdCenyZak is set. A price whose base is zero or negative keeps
// its old value.
void TDmTRVTowar::PrzeliczCeny(std::uint8_t co) {
  // False just for type 0 combined with kind 5. For such an item no price is derived from the
  // purchase price, but wholesale and night may still follow the retail price.
  const bool nieZestaw = GetTypTowaru() != 0 || GetRodzajTowaru() != 5;
  auto jest = [co](std::initializer_list<int> kody) {
    for (int k : kody)
      if (k == co) return true;
    return false;
  };
  // Passes a computed price through the calculator of its level, together with the rate and the
  // purchase price, before it is stored.
  auto doprowadz = [this](std::uint8_t poziom, Extended cena) {
    return Marzownik(poziom)->DociagnijCene(GetStawka(), cena, GetCenaEw());
  };
  // Retail has to come first, because the branch without WszystkieCenyOdCenyZak reads GetCenaDet
  // again and must see the new price. With code 3 in that mode, a new retail price therefore
  // carries on into wholesale and night.
  if (jest({1, 2, 3}) && GetCenaEw() > 0 && nieZestaw) {
    TTRVMarza m(FormaMarzy ? 1 : 0);
    m.SetWartosc(GetMarza());
    SetCenaDet(doprowadz(1, m.ObliczCene(GetCenaEw())));
  }
  // In this mode the three prices are independent, each with its own margin on the purchase price.
  // Code 3 then changes retail alone, and 4 or 5 changes just its own level.
  if (WszystkieCenyOdCenyZak) {
    if (jest({1, 2, 4}) && GetCenaEw() > 0 && nieZestaw) {
      TTRVMarza m(FormaMarzy ? 1 : 0);
      m.SetWartosc(GetMarzaHurt());
      SetCenaHurt(doprowadz(2, m.ObliczCene(GetCenaEw())));
    }
    if (jest({1, 2, 5}) && GetCenaEw() > 0 && nieZestaw) {
      TTRVMarza m(FormaMarzy ? 1 : 0);
      m.SetWartosc(GetMarzaNoc());
      SetCenaNoc(doprowadz(3, m.ObliczCene(GetCenaEw())));
    }
  } else {
    // The base here is the retail price, so code 3 belongs in both lists: a changed retail price
    // moves wholesale and night with it. The purchase price is not required, except as an argument
    // to DociagnijCene.
    if (jest({1, 2, 3, 4, 6}) && GetCenaDet() > 0) {
      TTRVRabatHurtowy r(FormaRabatu ? 1 : 0);
      r.SetWartosc(GetHurtRabat());
      SetCenaHurt(doprowadz(2, r.ObliczCene(GetCenaDet())));
    }
    if (jest({1, 2, 3, 5, 6}) && GetCenaDet() > 0) {
      TTRVNarzutNocny n(FormaNarzutu ? 1 : 0);
      n.SetWartosc(GetNocNarzut());
      SetCenaNoc(doprowadz(3, n.ObliczCene(GetCenaDet())));
    }
  }
}

// Copies the assortment's modifiers to the item and recalculates. Without an assortment, or when
// reading it fails, the item's modifiers and prices stay untouched.
void TDmTRVTowar::UstawModyfikatoryZAsortymentu() {
  if (GetAsId() < 0) return;
  TDataModulePtr<TDmTRVAsortyment> a = MakeDataModule<TDmTRVAsortyment>(nullptr, Wykazy);
  try {
    a->Wczytaj(GetAsId());
  } catch (const std::exception&) {
    // An assortment that cannot be read gives nothing.
    return;
  }
  // A modifier of zero or less in the assortment counts as not given, so the item keeps its own.
  // For example, an assortment with margin 20 and wholesale discount 0 changes the margin and
  // leaves the discount.
  if (a->GetMarza() > 0) SetMarza(a->GetMarza());
  // The assortment has separate values for the two modes, while the item has one pair of fields
  // for each, so just the set that fits the mode is copied.
  if (WszystkieCenyOdCenyZak) {
    if (a->GetHurtRabatWgMarzy() > 0) SetMarzaHurt(a->GetHurtRabatWgMarzy());
    if (a->GetNocNarzutWgMarzy() > 0) SetMarzaNoc(a->GetNocNarzutWgMarzy());
  } else {
    if (a->GetHurtRabat() > 0) SetHurtRabat(a->GetHurtRabat());
    if (a->GetNocNarzut() > 0) SetNocNarzut(a->GetNocNarzut());
  }
  PrzeliczCeny(3);
}

// ------------------------------------------------------------ packed texts

void ParsujRezerwa1(const AnsiString& tekst, std::uint8_t& skladowanie, Extended& ileNaPalecie,
                    AnsiString& kodDlaZamowien) {
  // The text has three parts split by semicolons: storage, quantity per pallet and ordering code.
  // "5;-3;AB" gives storage 2, quantity 0 and code AB, because storage is held to 0..2 and a
  // negative quantity becomes 0.
  const AnsiString t = Trim(tekst);
  const int s = StrToIntDef(Slowo(t, 0), 0);
  skladowanie = static_cast<std::uint8_t>(s < 0 ? 0 : s > 2 ? 2 : s);
  // An unreadable quantity falls back to 1, not 0, unlike the numbers of Rezerwa2.
  ileNaPalecie = LiczbaZTekstu(Slowo(t, 1), 1);
  if (ileNaPalecie < 0) ileNaPalecie = 0;
  kodDlaZamowien = Slowo(t, 2);
}

// With poprzednia set, it parses the field's previous text instead of the current one, so both
// states are read by the same rules.
void OdczytajRezerwa1(TMField* pole, bool poprzednia, std::uint8_t& skladowanie, Extended& ileNaPalecie,
                      AnsiString& kodDlaZamowien) {
  ParsujRezerwa1(poprzednia ? pole->GetPreviousString() : pole->GetAsString(), skladowanie, ileNaPalecie,
                 kodDlaZamowien);
}

// The parameters are in a different order from the text: kod comes before ileNaPalecie here, but
// the quantity is written second and the code last, where ParsujRezerwa1 expects them. Storage 1,
// code AB and quantity 12 give "1;12;AB".
AnsiString FormatujRezerwa1(std::uint8_t skladowanie, const AnsiString& kod, Extended ileNaPalecie) {
  return IntToStr(skladowanie) + ";" + Liczba10(ileNaPalecie) + ";" + Trim(kod);
}

void ZapiszRezerwa1(TMField* pole, std::uint8_t skladowanie, const AnsiString& kod, Extended ileNaPalecie) {
  pole->SetAsString(FormatujRezerwa1(skladowanie, kod, ileNaPalecie));
}

// Four numbers in a fixed order, each 0 when unreadable. FormatujRezerwa2 must write them in the
// same order.
void ParsujRezerwa2(const AnsiString& tekst, Extended& ubytki, Extended& rabatNaKasach, Extended& minRabat,
                    Extended& maxRabat) {
  const AnsiString t = Trim(tekst);
  ubytki = LiczbaZTekstu(Slowo(t, 0), 0);
  rabatNaKasach = LiczbaZTekstu(Slowo(t, 1), 0);
  minRabat = LiczbaZTekstu(Slowo(t, 2), 0);
  maxRabat = LiczbaZTekstu(Slowo(t, 3), 0);
}

void OdczytajRezerwa2(TMField* pole, bool poprzednia, Extended& ubytki, Extended& rabatNaKasach, Extended& minRabat,
                      Extended& maxRabat) {
  ParsujRezerwa2(poprzednia ? pole->GetPreviousString() : pole->GetAsString(), ubytki, rabatNaKasach, minRabat,
                 maxRabat);
}

AnsiString FormatujRezerwa2(Extended ubytki, Extended rabatNaKasach, Extended minRabat, Extended maxRabat) {
  return Liczba10(ubytki) + ";" + Liczba10(rabatNaKasach) + ";" + Liczba10(minRabat) + ";" + Liczba10(maxRabat);
}

void ZapiszRezerwa2(TMField* pole, Extended ubytki, Extended rabatNaKasach, Extended minRabat, Extended maxRabat) {
  pole->SetAsString(FormatujRezerwa2(ubytki, rabatNaKasach, minRabat, maxRabat));
}

std::uint8_t TDmTRVTowar::GetSkladowanie() {
  std::uint8_t s;
  Extended ile;
  AnsiString kod;
  OdczytajRezerwa1(FRezerwa1, false, s, ile, kod);
  return s;
}

// All three values share one field, so each setter reads the whole text, replaces its own part and
// writes it all back. A new record is written even when the value is equal, which gives it a
// complete text from the start.
void TDmTRVTowar::SetSkladowanie(std::uint8_t n) {
  std::uint8_t s;
  Extended ile;
  AnsiString kod;
  OdczytajRezerwa1(FRezerwa1, false, s, ile, kod);
  // A stored item's value that reads the same leaves the text ('' and NULL too).
  if (!CzyNowy() && s == n) return;
  ZapiszRezerwa1(FRezerwa1, n, kod, ile);
}

Extended TDmTRVTowar::GetIleNaPalecie() {
  std::uint8_t s;
  Extended ile;
  AnsiString kod;
  OdczytajRezerwa1(FRezerwa1, false, s, ile, kod);
  return ile;
}

void TDmTRVTowar::SetIleNaPalecie(Extended x) {
  std::uint8_t s;
  Extended ile;
  AnsiString kod;
  OdczytajRezerwa1(FRezerwa1, false, s, ile, kod);
  // Compares the numbers as they would be written, so a difference that vanishes at 10 decimals
  // does not touch a stored record.
  if (!CzyNowy() && Liczba10(ile) == Liczba10(x)) return;
  ZapiszRezerwa1(FRezerwa1, s, kod, x);
}

void TDmTRVTowar::GetKodDlaZamowien(AnsiString& kod) {
  std::uint8_t s;
  Extended ile;
  OdczytajRezerwa1(FRezerwa1, false, s, ile, kod);
}

// Spaces around the code do not count as a change; the formatter trims them as well.
void TDmTRVTowar::SetKodDlaZamowien(const AnsiString& kod) {
  std::uint8_t s;
  Extended ile;
  AnsiString stary;
  OdczytajRezerwa1(FRezerwa1, false, s, ile, stary);
  if (!CzyNowy() && Trim(stary) == Trim(kod)) return;
  ZapiszRezerwa1(FRezerwa1, s, kod, ile);
}

namespace {

// Passes the number through the quantity discount's calculator and takes back what that class
// holds, so reading and setting follow the same rules.
Extended JakoUbytki(Extended x) {
  TTRVRabatIlosciowy u;
  u.SetWartosc(x);
  return u.GetWartosc();
}

Extended JakoRabat(Extended x) {
  TTRVRabatKontrahenta r;
  r.SetWartosc(x);
  return r.GetWartosc();
}

}  // namespace

// Normalises the numbers on reading too, so a setter that changes one of them writes the other
// three back in their normalised form.
TDmTRVTowar::TRezerwa2 TDmTRVTowar::Rezerwa2() {
  TRezerwa2 r;
  OdczytajRezerwa2(FRezerwa2, false, r.Ubytki, r.Rabat, r.MinRabat, r.MaxRabat);
  return {JakoUbytki(r.Ubytki), JakoRabat(r.Rabat), JakoRabat(r.MinRabat), JakoRabat(r.MaxRabat)};
}

// Writes unconditionally: unlike the Rezerwa1 setters, the four built on it do not skip an equal
// value.
void TDmTRVTowar::UstawRezerwa2(const TRezerwa2& r) {
  ZapiszRezerwa2(FRezerwa2, r.Ubytki, r.Rabat, r.MinRabat, r.MaxRabat);
}

Extended TDmTRVTowar::GetUbytki() { return Rezerwa2().Ubytki; }
Extended TDmTRVTowar::GetRabatNaKasach() { return Rezerwa2().Rabat; }
Extended TDmTRVTowar::GetMinRabatZReki() { return Rezerwa2().MinRabat; }
Extended TDmTRVTowar::GetMaxRabatZReki() { return Rezerwa2().MaxRabat; }

void TDmTRVTowar::SetUbytki(Extended x) {
  TRezerwa2 r = Rezerwa2();
  r.Ubytki = JakoUbytki(x);
  UstawRezerwa2(r);
}

void TDmTRVTowar::SetRabatNaKasach(Extended x) {
  TRezerwa2 r = Rezerwa2();
  r.Rabat = JakoRabat(x);
  UstawRezerwa2(r);
}

// The lowest and the highest manual discount keep their order: the other one
// follows the value set.
void TDmTRVTowar::SetMinRabatZReki(Extended x) {
  TRezerwa2 r = Rezerwa2();
  r.MinRabat = JakoRabat(x);
  // With limits 5 and 10, a new minimum of 12 that JakoRabat leaves as it is moves the maximum to
  // 12 as well. In SetMaxRabatZReki, a new maximum of 3 pulls the minimum down to 3.
  if (r.MinRabat > r.MaxRabat) r.MaxRabat = r.MinRabat;
  UstawRezerwa2(r);
}

void TDmTRVTowar::SetMaxRabatZReki(Extended x) {
  TRezerwa2 r = Rezerwa2();
  r.MaxRabat = JakoRabat(x);
  if (r.MaxRabat < r.MinRabat) r.MinRabat = r.MaxRabat;
  UstawRezerwa2(r);
}

// ------------------------------------------------------------ head-office texts

void TDmTRVTowar::GetKCStatus(int& status, TDateTime& data, bool& czescC1, bool& czescT, bool& czescC2) {
  // The status field may be absent from the data set; an empty text is then decoded, so the
  // outputs are still set by the decoder.
  OdczytajKCStatus(FKCStatus ? Trim(FKCStatus->GetAsString()) : AnsiString(), status, data, czescC1, czescT,
                   czescC2);
}

// Replaces the status and stamps today's date, carrying over the T and C2 marks. ZmienionoKCStatus
// is raised just when the text was really written.
void TDmTRVTowar::UstawKCStatus(int status) {
  if (!FKCStatus) return;
  int stary;
  TDateTime data;
  bool c1, t, c2;
  OdczytajKCStatus(Trim(FKCStatus->GetAsString()), stary, data, c1, t, c2);
  // A text with the C1 mark is left alone, which is also why false can be passed for that mark
  // below without losing anything.
  if (c1) return;
  FKCStatus->SetAsString(ZakodujKCStatus(status, false, t, Date(), c2));
  ZmienionoKCStatus = true;
}

// The result is true for kinds 2 and 3, and narzucone tells them apart by being set for kind 2.
// czescNieT is the reverse of the second flag in the text.
bool TDmTRVTowar::GetKCCenySp(bool& narzucone, Extended& marzaMin, Extended& marzaMax, bool& czescT, Extended& marza,
                              bool& czescNieT) {
  int rodzaj;
  Extended wartosc;
  bool flaga2;
  OdczytajKCCenySp(FKCCenySp ? Trim(FKCCenySp->GetAsString()) : AnsiString(), rodzaj, wartosc, marzaMin, marzaMax,
                   czescT, marza, flaga2);
  narzucone = rodzaj == 2;
  czescNieT = !flaga2;
  return rodzaj == 2 || rodzaj == 3;
}

// Changes just the three margins. The kind, the value and both flags are decoded first and written
// back, since the text is encoded as a whole.
void TDmTRVTowar::SetKCCenySp(Extended marzaMin, Extended marzaMax, Extended marza) {
  if (!FKCCenySp) return;
  int rodzaj;
  Extended wartosc, staraMin, staraMax, staraMarza;
  bool flaga1, flaga2;
  OdczytajKCCenySp(Trim(FKCCenySp->GetAsString()), rodzaj, wartosc, staraMin, staraMax, flaga1, staraMarza, flaga2);
  FKCCenySp->SetAsString(ZakodujKCCenySp(rodzaj, flaga1, flaga2, wartosc, marzaMin, marzaMax, marza));
  ZmienionoKCCenySp = true;
}

// ------------------------------------------------------------ old prices

namespace {

const char* const CRLF = "\r\n";

// Fields of a packed text: the tag and the "C" mark; false without a tag.
bool NaglowekStarychCen(const AnsiString& tekst, TStringList& pola, int& id, bool& centralne) {
  // Both outputs are set before the first return, so a failed call leaves -1 and false, never the
  // caller's earlier values.
  id = -1;
  centralne = false;
  const AnsiString t = Trim(tekst);
  if (t.empty()) return false;
  TxTools::ParseLineFields(t, &pola, U';');
  if (pola.GetCount() < 1) return false;
  // A tag that is no number or is negative makes the whole text invalid. "12;c;..." gives tag 12
  // with the central mark set; the mark is taken from the first letter in either case, and another
  // letter or a missing field means not central.
  id = StrToIntDef(Trim(pola.GetStrings(0)), -1);
  if (id < 0) {
    id = -1;
    return false;
  }
  if (pola.GetCount() > 1) {
    const AnsiString c = Trim(pola.GetStrings(1));
    centralne = !c.empty() && (c[0] == 'C' || c[0] == 'c');
  }
  return true;
}

// A price that is missing, empty, unreadable or negative becomes 0, so a shorter text still loads
// and its last prices are zero.
Extended CenaZPolaTekstu(TStringList& pola, int i) {
  if (i >= pola.GetCount()) return 0;
  const AnsiString t = Trim(pola.GetStrings(i));
  if (t.empty()) return 0;
  const Extended x = LiczbaZTekstu(t, 0);
  return x < 0 ? 0 : x;
}

AnsiString Cena4(Extended x) { return TxfTools::ToDBField(x, 0, 4); }

// Gives an empty text both for a missing note and for a blank one; Wczytaj treats the two alike.
AnsiString TekstNotatki(TDmTRVWDWykazy* wykazy, int towId, int kolejnosc) {
  auto q = OtworzZapytaniePrzewijane(wykazy->Baza, AnsiString("select Tekst from Notatki") + CRLF +
                                                       "where TowId = " + IntToStr(towId) + CRLF +
                                                       "and   Kolejnosc = " + IntToStr(kolejnosc) + CRLF);
  if (q->GetIsEmpty()) return AnsiString();
  q->First();
  return Trim(q->GetField(0)->GetAsString());
}

// Replaces the note in slot kolejnosc by deleting and inserting, so it works whether or not the
// row exists. With jest false it just deletes. The optional stamps run in the same transaction as
// the note.
void ZapiszNotatke(TDmTRVWDWykazy* wykazy, int towId, int kolejnosc, bool jest, const AnsiString& tekst,
                   bool stempluj, bool trzyLinie) {
  // A negative id means there is no stored item to attach the note to.
  if (towId < 0) return;
  TTRVBazaDanych* baza = wykazy->Baza;
  TTRVTransakcja transakcja(baza);
  // Each statement gets a query of its own, bound to the same database and so run inside the open
  // transaction.
  auto wykonaj = [baza](const AnsiString& sql) {
    TKMQuery q;
    baza->PowiazQuery(&q);
    q.GetSQL()->SetText(sql);
    q.ExecSQL();
  };
  const AnsiString id = IntToStr(towId);
  wykonaj(AnsiString("delete from Notatki") + CRLF + "where TowId = " + id + CRLF + "and   Kolejnosc = " +
          IntToStr(kolejnosc) + CRLF);
  if (jest)
    wykonaj(AnsiString("insert into Notatki (TowId, Kolejnosc, Tekst, KoniecLinii)") + CRLF + "values (" + id + ", " +
            IntToStr(kolejnosc) + ", " + TxTools::ToDBField(Trim(tekst), -1) + ", 0)");
  if (stempluj) {
    // Both branches run the same update; just the line breaks in the statement differ.
    if (trzyLinie)
      wykonaj(AnsiString("update Towar") + CRLF + "set Zmiana = getdate(), ZmianaTylkoCen = getdate()" + CRLF +
              "where TowId = " + id);
    else
      wykonaj(AnsiString("update Towar set Zmiana = getdate(), ZmianaTylkoCen = getdate()") + CRLF +
              "where TowId = " + id);
    int ileSklepow = 0;
    // The shop flags are stamped just where the database is a chain's head office. The number of
    // shops is filled in by the call but not needed here.
    if (wykazy->CzyCentralaSieci(ileSklepow, false))
      wykonaj(AnsiString("update SklepFlagi set ZmianaTylkoCen = getdate()") + CRLF + "where TowId = " + id);
  }
  // Reached just when every statement has succeeded; an exception above leaves without confirming
  // the transaction.
  transakcja.Zatwierdz();
}

}  // namespace

void TTRVTowOdlozoneCeny::Wyczysc() {
  Id = -1;
  Centralne = false;
  for (Extended* cena : Ceny()) *cena = 0;
}

// Builds the tag, the mark C or S, and then the prices in the order Ceny lists them. Tag 7 without
// the central mark starts "7;S;". That order is part of the stored format: changing it in Ceny
// would make existing notes load into the wrong prices.
bool TTRVTowOdlozoneCeny::NaTekst(AnsiString& tekst) const {
  tekst.clear();
  if (Id < 0) return false;
  tekst = IntToStr(Id) + ";" + (Centralne ? "C" : "S");
  // Ceny only hands out the members' addresses; they are read here.
  for (const Extended* cena : const_cast<TTRVTowOdlozoneCeny*>(this)->Ceny()) tekst += ";" + Cena4(*cena);
  return true;
}

// Clears first, so a text without a valid tag leaves an unset record with zero prices and not a
// mixture of old and new.
bool TTRVTowOdlozoneCeny::ZTekstu(const AnsiString& tekst) {
  Wyczysc();
  TStringList pola;
  if (!NaglowekStarychCen(tekst, pola, Id, Centralne)) return false;
  // Prices start at field 2, after the tag in field 0 and the mark in field 1.
  int pole = 2;
  for (Extended* cena : Ceny()) *cena = CenaZPolaTekstu(pola, pole++);
  return true;
}

bool TTRVTowOdlozoneCeny::Wczytaj(TDmTRVWDWykazy* wykazy, int towId) {
  Wyczysc();
  const AnsiString tekst = TekstNotatki(wykazy, towId, kolejnosc_);
  return !tekst.empty() && ZTekstu(tekst);
}

// An unset record, with Id below 0, yields no text, so saving it removes the note from the
// database.
void TTRVTowOdlozoneCeny::Zapisz(TDmTRVWDWykazy* wykazy, int towId, bool stempluj) {
  AnsiString tekst;
  const bool jest = NaTekst(tekst);
  // The purchase row's statement has always been written over three lines.
  ZapiszNotatke(wykazy, towId, kolejnosc_, jest, tekst, stempluj, kolejnosc_ == 4);
}

// Loads the old prices on first use and keeps them until ZwolnijStareCeny. The item owns the
// object, so callers must not delete it or hold the pointer past that call.
TTRVTowStareCeny* TDmTRVTowar::GetStareCeny() {
  if (!StareCeny) {
    StareCeny = new TTRVTowStareCeny();
    // A new item or a copy from a shop is not looked up in the database and starts with the
    // freshly constructed object.
    if (!CzyNowy() && !CzyKopiaZeSklepu()) StareCeny->Wczytaj(Wykazy, GetId());
  }
  return StareCeny;
}

TTRVTowStaraCenaZak* TDmTRVTowar::GetStaraCenaZak() {
  if (!StaraCenaZak) {
    StaraCenaZak = new TTRVTowStaraCenaZak();
    if (!CzyNowy() && !CzyKopiaZeSklepu()) StaraCenaZak->Wczytaj(Wykazy, GetId());
  }
  return StaraCenaZak;
}

// Clearing the pointer makes the next GetStareCeny build the object again, and for a stored item
// read the note again; it also makes a second release harmless.
void TDmTRVTowar::ZwolnijStareCeny() {
  delete StareCeny;
  StareCeny = nullptr;
}

void TDmTRVTowar::ZwolnijStaraCeneZak() {
  delete StaraCenaZak;
  StaraCenaZak = nullptr;
}

// Registers the function through which document lines get an item's values. It has to run before a
// line asks for them through that reader.
void ZainstalujWartosciTowaruDlaPozycji() {
  UstawCzytnikWartosciTowaru([](TDmTRVTowar* towar, int magId, bool cenyZwykle) {
    TTRVWartosciTowaruDlaPozycji w;
    w.TypTowaru = towar->GetTypTowaru();
    w.Stawka = towar->GetStawka();
    w.CenaDet = towar->GetCenaDet();
    // A negative warehouse id means no warehouse, and CenaMag then keeps the default of its
    // structure.
    if (magId >= 0) w.CenaMag = towar->GetCenaMagBezFiltra(magId);
    // The regular price is fetched on request because GetStareCeny may have to query the database.
    // CenaZwykla is filled just when old prices are set, so JestCenaZwykla must be checked first.
    if (cenyZwykle) {
      TTRVStareCeny* stare = towar->GetStareCeny();
      w.JestCenaZwykla = stare && stare->CzyUstawione();
      if (w.JestCenaZwykla) w.CenaZwykla = stare->CenaDet;
    }
    return w;
  });
}
