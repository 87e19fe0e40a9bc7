/*
 * Turns a request for a label into a queued row and a print run on one of the workstation's label
 * printers. WybierzDrukarkeAkcji resolves an action's server text to a printer index and settles
 * the count, the row joins that printer's queue, and Zakoncz fills in the document data and runs
 * the queue. A series splits the same path into three calls, with the caller carrying the index
 * from RozpocznijWydruk to the other two. BiezacyDokument and BiezacyNrFaktury stand in when no
 * document is given. The two install functions at the end connect the goods windows to these entry
 * points.
 */
#include "exchange/labels/Utrvetyk.h"

#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "exchange/labels/Dtrvdret.h"
#include "exchange/labels/Ftrvprzet.h"
#include "goods/Dtrvtow.h"
#include "goods/windows/Ftrvfmtw.h"
#include "goods/windows/Ftrvwytw.h"
#include "vcl/core/Classes.h"

#include <algorithm>

namespace {

// The label of towId's lot: its descriptions, quantity and expiry, the
// document and the count; the prices are the caller's.
TTRVDaneEtykiety EtykietaPartii(int towId, int ilosc, TDmTRVDokument* dokument, TDateTime terminWazn,
                                Extended iloscTowaru, const AnsiString& opisPartii1, const AnsiString& opisPartii2,
                                const AnsiString& opisPartii3) {
  // Fields not named here keep the defaults of TTRVDaneEtykiety, which is why callers set the
  // price flags afterwards. Designated initialisers must follow the order in which the struct
  // declares its fields, so reordering only one of the two breaks the build.
  return {.Kod = {},
          .OpisPartii3 = opisPartii3,
          .OpisPartii2 = opisPartii2,
          .OpisPartii1 = opisPartii1,
          .IloscTowaru = iloscTowaru,
          .TermWazn = terminWazn,
          .Dokument = dokument,
          .IleEtykiet = ilosc,
          .TowId = towId};
}

}  // namespace

// The set owns the five actions and the destructor deletes them. A fresh action asks nothing and
// has an empty server text, so it finds a printer only once Sterownik has been filled in.
TTRVEtykiety::TTRVEtykiety(TDmTRVWDWykazy* wykazy)
    : Wykazy(wykazy),
      EtykietaNaZadanie1(new TTRVAkcjaEtykiet),
      EtykietaNaZadanie2(new TTRVAkcjaEtykiet),
      SeriaEtykiet(new TTRVAkcjaEtykiet),
      EtykietaGdyNowyTowar(new TTRVAkcjaEtykiet),
      EtykietaGdyZmianaCeny(new TTRVAkcjaEtykiet) {}

TTRVEtykiety::~TTRVEtykiety() {
  for (TTRVAkcjaEtykiet* akcja :
       {EtykietaNaZadanie1, EtykietaNaZadanie2, SeriaEtykiet, EtykietaGdyNowyTowar, EtykietaGdyZmianaCeny})
    delete akcja;
  Dokumenty.clear();
  // The vector holds plain pointers, so the printers must be freed explicitly. It has to happen
  // while Drukarki still exists, because the loop and the printers both change it.
  UsunDrukarki();
}

TDmTRVDrukarkaEtykiet* TTRVEtykiety::DodajDrukarke() {
  // Created with no owner, so UsunDrukarki is what frees it. The printer gets this set as its
  // parent object.
  TDmTRVDrukarkaEtykiet* drukarka = CreateDataModule<TDmTRVDrukarkaEtykiet>(nullptr, this, Wykazy);
  Drukarki.push_back(drukarka);
  return drukarka;
}

void TTRVEtykiety::UsunDrukarki() {
  // Each printer takes itself off the list.
  while (!Drukarki.empty()) {
    TDmTRVDrukarkaEtykiet* drukarka = Drukarki.back();
    FreeDataModule(drukarka);
    // Only the address is compared, the freed object is not touched. The check drops an entry that
    // is still listed, so the loop shortens the list on each pass and ends.
    if (!Drukarki.empty() && Drukarki.back() == drukarka) Drukarki.pop_back();
  }
}

int TTRVEtykiety::GetIloscDrukarek() const { return static_cast<int>(Drukarki.size()); }

TDmTRVDrukarkaEtykiet* TTRVEtykiety::GetDrukarkaEtykiet(int i) const {
  // The range is checked on the signed value before the cast; -1 cast to size_t would become a
  // huge index.
  return i >= 0 && i < GetIloscDrukarek() ? Drukarki[static_cast<size_t>(i)] : nullptr;
}

void TTRVEtykiety::WypelnijListeDrukarek(TStrings* lista, bool zPustym, bool nazwy) const {
  lista->Clear();
  if (zPustym) lista->Add("<nie wybrany>");
  // Rows follow the order of Drukarki, so with zPustym printer i sits in row i + 1. ZnajdzDrukarke
  // returns its index with the same shift, and the two must stay in step.
  for (TDmTRVDrukarkaEtykiet* d : Drukarki) lista->Add(nazwy ? d->Nazwa : d->Sterownik);
}

int TTRVEtykiety::ZnajdzDrukarke(AnsiString& sterownik, bool zPustym) const {
  const AnsiString szukany = AnsiUpperCase(Trim(sterownik));
  for (int i = 0; i < GetIloscDrukarek(); ++i) {
    const AnsiString wlasny = Trim(Drukarki[static_cast<size_t>(i)]->Sterownik);
    if (AnsiUpperCase(wlasny) != szukany) continue;
    sterownik = wlasny;
    // With printers "Zebra" and "Cab" the text " cab " becomes "Cab" and the result is 1, or 2
    // with zPustym, where row 0 means no choice.
    return zPustym ? i + 1 : i;
  }
  sterownik.clear();
  return zPustym ? 0 : -1;
}

int TTRVEtykiety::IndeksDrukarkiAkcji(TTRVAkcjaEtykiet* akcja, bool popraw, bool zPustym) const {
  // The search rewrites its argument, so it works on a copy. With popraw and no match the action's
  // server text is therefore emptied; without popraw the action is unchanged.
  AnsiString sterownik = akcja->Sterownik;
  const int indeks = ZnajdzDrukarke(sterownik, zPustym);
  if (popraw) akcja->Sterownik = sterownik;
  return indeks;
}

void TTRVEtykiety::DodajDokument(TDmTRVDokument* dokument) {
  // The linear search keeps each document in the list once, in the order of first use.
  if (dokument && std::find(Dokumenty.begin(), Dokumenty.end(), dokument) == Dokumenty.end())
    Dokumenty.push_back(dokument);
}

bool TTRVEtykiety::WybierzDrukarkeAkcji(TTRVAkcjaEtykiet* akcja, int& indeks, int& ilosc, bool& iloscZPozycji,
                                        bool pokazIloscZPozycji) {
  iloscZPozycji = false;
  // Whatever index the caller passed is overwritten here. It is -1 when the action's server
  // matches no printer, and the dialog may still supply one.
  indeks = IndeksDrukarkiAkcji(akcja, false, false);
  bool zapamietaj = false;
  if (akcja->PytanieOIlosc) {
    // With a last count of 5, a caller passing 0 starts the dialog at 5 and the accepted count is
    // remembered. A caller passing 7 starts at 7, and the last count stays 5.
    if (ilosc <= 0) {
      ilosc = OstatniaIlosc;
      zapamietaj = true;
    }
  } else {
    // An action that does not ask for a count prints one label, whatever count the caller passed.
    ilosc = 1;
  }
  ilosc = std::clamp(ilosc, 1, 999);
  // The series is recognised by the identity of the action object, so replacing SeriaEtykiet with
  // an equal copy would lose its Yes/No question.
  if (!ZapytajOWydrukEtykiet(this, indeks, ilosc, akcja->WyborSterownika, akcja->PytanieOIlosc,
                             akcja == SeriaEtykiet, iloscZPozycji, pokazIloscZPozycji))
    return false;
  // The index is checked again after the dialog, because the entry points use the printer without
  // a null test and rely on true meaning a valid index.
  if (indeks < 0 || indeks >= GetIloscDrukarek()) return false;
  ilosc = std::clamp(ilosc, 1, 999);
  // Stored only after the user has accepted and the printer is valid, so a cancelled dialog leaves
  // the last count alone.
  if (zapamietaj) OstatniaIlosc = ilosc;
  return true;
}

bool TTRVEtykiety::WybierzDrukarke(TTRVAkcjaEtykiet* akcja, int& indeks, int& ilosc) {
  bool iloscZPozycji = false;
  return WybierzDrukarkeAkcji(akcja, indeks, ilosc, iloscZPozycji, false);
}

bool TTRVEtykiety::Ustawienie(int numer) const {
  // A null Wykazy or an absent parameter counts as switched off, the same as the value 0.
  TMCfgParam* p = Wykazy ? Wykazy->GetParam(numer, false) : nullptr;
  return p && p->GetAsInteger() != 0;
}

void TTRVEtykiety::Zakoncz(TDmTRVDrukarkaEtykiet* drukarka, TDmTRVDokument* dokument, const AnsiString& nrFaktury) {
  // Document and invoice number go as a pair. Without a document both come from the current ones,
  // and the nrFaktury passed in is not used.
  if (dokument)
    drukarka->UzupelnijDaneDokumentu(dokument, nrFaktury);
  else
    drukarka->UzupelnijDaneDokumentu(BiezacyDokument, BiezacyNrFaktury);
  drukarka->DrukujKolejke(false);
}

// ------------------------------------------------------------ entry points

void TTRVEtykiety::DrukujEtykieteTowaru(TTRVAkcjaEtykiet* akcja, TDmTRVTowar* towar, int ilosc, const AnsiString& kod,
                                        Extended ileWKodzie, std::uint8_t poziomCen, bool cenyPodane,
                                        Extended cenaDet, Extended cenaHurt, Extended cenaDod, Extended cenaNoc) {
  int indeks = -1;
  // A null towar leaves before the dialog is shown. After this line the index is known to be
  // valid.
  if (!towar || !WybierzDrukarke(akcja, indeks, ilosc)) return;
  TDmTRVDrukarkaEtykiet* drukarka = GetDrukarkaEtykiet(indeks);
  TTRVDaneEtykiety e;
  // A single flag covers the four selling prices: they are all given or all absent. JestCenaEw is
  // not touched and keeps its default.
  e.JestCenaDet = e.JestCenaHurt = e.JestCenaDod = e.JestCenaNoc = cenyPodane;
  e.CenaDet = cenaDet;
  e.CenaHurt = cenaHurt;
  e.CenaDod = cenaDod;
  e.CenaNoc = cenaNoc;
  e.PoziomCen = poziomCen;
  e.IleWKodzie = ileWKodzie;
  e.Kod = kod;
  e.IleEtykiet = ilosc;
  e.TowId = towar->GetId();
  // The goods object itself is passed along with the row, unlike the paths that know only the
  // goods id and pass null.
  drukarka->DodajDoKolejki(false, towar, e);
  DodajDokument(BiezacyDokument);
  Zakoncz(drukarka, nullptr, BiezacyNrFaktury);
}

void TTRVEtykiety::DrukujEtykieteSpec(TDmTRVTowar* towar, int ilosc, const AnsiString& kod, Extended ileWKodzie,
                                      std::uint8_t poziomCen, bool cenyPodane, Extended cenaDet, Extended cenaHurt,
                                      Extended cenaDod, Extended cenaNoc) {
  DrukujEtykieteTowaru(EtykietaNaZadanie1, towar, ilosc, kod, ileWKodzie, poziomCen, cenyPodane, cenaDet, cenaHurt,
                       cenaDod, cenaNoc);
}

void TTRVEtykiety::DrukujEtykieteSys(TDmTRVTowar* towar, int ilosc, const AnsiString& kod, Extended ileWKodzie,
                                     std::uint8_t poziomCen, bool cenyPodane, Extended cenaDet, Extended cenaHurt,
                                     Extended cenaDod, Extended cenaNoc) {
  DrukujEtykieteTowaru(EtykietaNaZadanie2, towar, ilosc, kod, ileWKodzie, poziomCen, cenyPodane, cenaDet, cenaHurt,
                       cenaDod, cenaNoc);
}

void TTRVEtykiety::DrukujEtykieteZWykazu(TTRVAkcjaEtykiet* akcja, bool sumuj, int towId, bool jestCenaEw,
                                         Extended cenaEw, Extended cenaDet, bool jestCenaDet, int ilosc,
                                         TDmTRVDokument* dokument, const AnsiString& nrFaktury, TDateTime terminWazn,
                                         Extended iloscTowaru, const AnsiString& opisPartii1,
                                         const AnsiString& opisPartii2, const AnsiString& opisPartii3) {
  int indeks = -1;
  if (!WybierzDrukarke(akcja, indeks, ilosc)) return;
  TDmTRVDrukarkaEtykiet* drukarka = GetDrukarkaEtykiet(indeks);
  // The row and the remembered document use the substitute, while Zakoncz below gets the original
  // pointer. That null is what makes it take the current invoice number too.
  TDmTRVDokument* dok = dokument ? dokument : BiezacyDokument;
  TTRVDaneEtykiety e =
      EtykietaPartii(towId, ilosc, dok, terminWazn, iloscTowaru, opisPartii1, opisPartii2, opisPartii3);
  e.JestCenaEw = jestCenaEw;
  e.CenaEw = cenaEw;
  e.JestCenaDet = jestCenaDet;
  e.CenaDet = cenaDet;
  drukarka->DodajDoKolejki(sumuj, nullptr, e);
  DodajDokument(dok);
  Zakoncz(drukarka, dokument, nrFaktury);
}

void TTRVEtykiety::DrukujEtykieteSpecZWykazu(int towId, bool jestCenaEw, Extended cenaEw, Extended cenaDet,
                                             bool jestCenaDet, int ilosc, TDmTRVDokument* dokument,
                                             const AnsiString& nrFaktury, TDateTime terminWazn, Extended iloscTowaru,
                                             const AnsiString& opisPartii1, const AnsiString& opisPartii2,
                                             const AnsiString& opisPartii3) {
  DrukujEtykieteZWykazu(EtykietaNaZadanie1, false, towId, jestCenaEw, cenaEw, cenaDet, jestCenaDet, ilosc, dokument,
                        nrFaktury, terminWazn, iloscTowaru, opisPartii1, opisPartii2, opisPartii3);
}

void TTRVEtykiety::DrukujEtykieteSysZWykazu(int towId, bool jestCenaEw, Extended cenaEw, Extended cenaDet,
                                            bool jestCenaDet, int ilosc, TDmTRVDokument* dokument,
                                            const AnsiString& nrFaktury, TDateTime terminWazn, Extended iloscTowaru,
                                            const AnsiString& opisPartii1, const AnsiString& opisPartii2,
                                            const AnsiString& opisPartii3) {
  DrukujEtykieteZWykazu(EtykietaNaZadanie2, false, towId, jestCenaEw, cenaEw, cenaDet, jestCenaDet, ilosc, dokument,
                        nrFaktury, terminWazn, iloscTowaru, opisPartii1, opisPartii2, opisPartii3);
}

void TTRVEtykiety::DrukujEtykieteNowegoTowaru(int towId, bool jestCenaEw, Extended cenaEw, Extended cenaDet,
                                              bool jestCenaDet, int ilosc, TDmTRVDokument* dokument,
                                              const AnsiString& nrFaktury, TDateTime terminWazn,
                                              Extended iloscTowaru, const AnsiString& opisPartii1,
                                              const AnsiString& opisPartii2, const AnsiString& opisPartii3) {
  // Tested before anything else, so a switched-off setting shows no dialog and queues nothing.
  if (!Ustawienie(96)) return;
  DrukujEtykieteZWykazu(EtykietaGdyNowyTowar, false, towId, jestCenaEw, cenaEw, cenaDet, jestCenaDet, ilosc,
                        dokument, nrFaktury, terminWazn, iloscTowaru, opisPartii1, opisPartii2, opisPartii3);
}

void TTRVEtykiety::DrukujEtykieteZmianyCeny(int towId, bool jestCenaEw, Extended cenaEw, Extended cenaDet,
                                            bool jestCenaDet, int ilosc, TDmTRVDokument* dokument,
                                            const AnsiString& nrFaktury, TDateTime terminWazn, Extended iloscTowaru,
                                            const AnsiString& opisPartii1, const AnsiString& opisPartii2,
                                            const AnsiString& opisPartii3) {
  if (!Ustawienie(97)) return;
  // The only request that passes true for sumuj; the other rows are queued without merging.
  DrukujEtykieteZWykazu(EtykietaGdyZmianaCeny, true, towId, jestCenaEw, cenaEw, cenaDet, jestCenaDet, ilosc,
                        dokument, nrFaktury, terminWazn, iloscTowaru, opisPartii1, opisPartii2, opisPartii3);
}

// ------------------------------------------------------------ series

bool TTRVEtykiety::RozpocznijWydruk(int& indeks, int& ilosc, TDmTRVDokument* dokument, bool& iloscZPozycji) {
  // Only a series offers the choice of taking counts from the document lines. The answer comes
  // back in iloscZPozycji, and the caller has to act on it when it calls DodajEtykiete.
  if (!WybierzDrukarkeAkcji(SeriaEtykiet, indeks, ilosc, iloscZPozycji, true)) return false;
  DodajDokument(dokument ? dokument : BiezacyDokument);
  return true;
}

void TTRVEtykiety::DodajEtykiete(int indeks, int ilosc, int towId, TDmTRVDokument* dokument, TDateTime terminWazn,
                                 Extended iloscTowaru, const AnsiString& opisPartii1, const AnsiString& opisPartii2,
                                 const AnsiString& opisPartii3, Extended cenaEw, bool jestCenaEw, Extended cenaDet,
                                 bool jestCenaDet, Extended cenaHurt, bool jestCenaHurt, Extended cenaDod,
                                 bool jestCenaDod, Extended cenaNoc, bool jestCenaNoc) {
  TDmTRVDrukarkaEtykiet* drukarka = GetDrukarkaEtykiet(indeks);
  // An index without a printer is skipped silently. The count is queued as given, since the 1..999
  // limit is applied only in RozpocznijWydruk.
  if (!drukarka) return;
  TTRVDaneEtykiety e = EtykietaPartii(towId, ilosc, dokument ? dokument : BiezacyDokument, terminWazn, iloscTowaru,
                                      opisPartii1, opisPartii2, opisPartii3);
  e.JestCenaEw = jestCenaEw;
  e.CenaEw = cenaEw;
  e.JestCenaDet = jestCenaDet;
  e.CenaDet = cenaDet;
  e.JestCenaHurt = jestCenaHurt;
  e.CenaHurt = cenaHurt;
  e.JestCenaDod = jestCenaDod;
  e.CenaDod = cenaDod;
  e.JestCenaNoc = jestCenaNoc;
  e.CenaNoc = cenaNoc;
  // The row only joins the queue here; no run starts before ZakonczWydruk, so a whole document can
  // be collected first.
  drukarka->DodajDoKolejki(false, nullptr, e);
}

void TTRVEtykiety::ZakonczWydruk(int indeks, TDmTRVDokument* dokument, const AnsiString& nrFaktury) {
  if (TDmTRVDrukarkaEtykiet* drukarka = GetDrukarkaEtykiet(indeks)) Zakoncz(drukarka, dokument, nrFaktury);
}

void ZainstalujEtykietyWykazuTowarow() {
  DrukujEtykieteZWykazuTowarow = [](TDmTRVWDWykazy* wykazy, int towId, bool systemowa) {
    // The label set is looked up at each call, not at installation, so it may be created or
    // replaced later.
    TTRVEtykiety* etykiety = wykazy->Etykiety;
    if (!etykiety) return;
    if (systemowa)
      etykiety->DrukujEtykieteSysZWykazu(towId, false, 0, 0, false, 0, nullptr, "", 0, 0, "", "", "");
    else
      etykiety->DrukujEtykieteSpecZWykazu(towId, false, 0, 0, false, 0, nullptr, "", 0, 0, "", "", "");
  };
}

void ZainstalujEtykietyKartyTowaru() {
  TTRVEtykietyKartyTowaru etykiety;
  etykiety.Drukuj = [](TDmTRVWDWykazy* wykazy, TDmTRVTowar* towar, bool systemowa, const AnsiString& kod,
                       Extended ileWKodzie, std::uint8_t poziomCen, bool cenyPodane, Extended cenaDet,
                       Extended cenaHurt, Extended cenaDod, Extended cenaNoc) {
    TTRVEtykiety* e = wykazy->Etykiety;
    if (!e) return;
    if (systemowa)
      e->DrukujEtykieteSys(towar, 0, kod, ileWKodzie, poziomCen, cenyPodane, cenaDet, cenaHurt, cenaDod, cenaNoc);
    else
      e->DrukujEtykieteSpec(towar, 0, kod, ileWKodzie, poziomCen, cenyPodane, cenaDet, cenaHurt, cenaDod, cenaNoc);
  };
  etykiety.PoZapisie = [](TDmTRVWDWykazy* wykazy, int towId, bool nowy) {
    TTRVEtykiety* e = wykazy->Etykiety;
    if (!e) return;
    // A newly saved item goes through setting 96, an existing one through setting 97; with the
    // matching setting off the save prints nothing.
    if (nowy)
      e->DrukujEtykieteNowegoTowaru(towId, false, 0, 0, false, 0, nullptr, "", 0, 0, "", "", "");
    else
      e->DrukujEtykieteZmianyCeny(towId, false, 0, 0, false, 0, nullptr, "", 0, 0, "", "", "");
  };
  UstawEtykietyKartyTowaru(std::move(etykiety));
}
