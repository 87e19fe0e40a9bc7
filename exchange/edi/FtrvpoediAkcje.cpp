// The identification window's actions on the lines (pick, restore, create,
// unlink and their group forms) and the creation of goods from EDI lines
// with the caches of assortment and unit names.
#include "context/Dwykazy.h"
#include "context/Utrvkcen.h"
#include "controls/Cfgparam.h"
#include "controls/Velgrid.h"
#include "exchange/edi/DtrvediSprawdz.h"
#include "exchange/edi/Ftrvpoedi.h"
#include "framework/Ftrvprgr.h"
#include "framework/Utrvipcw.h"
#include "framework/Utrvwder.h"
#include "goods/Dtrvtow.h"
#include "goods/Utrvtow.h"
#include "goods/barcodes/Dtrvlikw.h"
#include "goods/catalogue/Dtrvasor.h"
#include "goods/catalogue/Ftrvzmko.h"
#include "goods/windows/Dtrvlitw.h"
#include "goods/windows/Ftrvkodt.h"
#include "qx7data/Kmquery.h"
#include "qx7data/Mdataset.h"
#include "qx7tools/Mcleanup.h"
#include "qx7tools/Mexcept.h"
#include "qx7tools/Txftools.h"
#include "trvdb/Trvbaza.h"
#include "trvdb/Trvbuft.h"
#include "vcl/ui/Forms.h"

#include <functional>
#include <vector>

namespace {

// The non-empty codes of a line's Kody, trimmed, in their order.
std::vector<AnsiString> KodyLinii(const AnsiString& kody) {
  // Cuts the text at each semicolon and drops the empty pieces. "590;;123" has 8 characters: the
  // cuts fall at 3 and 4, the last search finds nothing and takes the end, 8, then od becomes 9
  // and the loop stops with two codes.
  std::vector<AnsiString> wynik;
  const AnsiString t = Trim(kody);
  size_t od = 0;
  while (od <= t.size()) {
    size_t do_ = t.find(';', od);
    if (do_ == AnsiString::npos) do_ = t.size();
    const AnsiString kod = Trim(t.substr(od, do_ - od));
    if (!kod.empty()) wynik.push_back(kod);
    od = do_ + 1;
  }
  return wynik;
}

// The form in which names are compared for the caches: names that differ just in letter case or
// outer spaces count as the same.
AnsiString Wielkimi(const AnsiString& s) { return AnsiUpperCase(Trim(s)); }

// Shows e at once and goes on (a group action's run).
void PokazWyjatek(const std::exception& e) {
  // An EAbort, as raised by Abort() when the user breaks a run off, ends the action without a
  // message.
  if (dynamic_cast<const EAbort*>(&e)) return;
  EMException::ShowExceptionNow(&e);
}

// Runs the query of ids and names and hands each row's id and trimmed name on.
void CzytajSlownik(TTRVBazaDanych* baza, const char* sql,
                   const std::function<void(int, const AnsiString&)>& zapamietaj) {
  // Fields are read by position, so the statement must select the id first and the name second.
  TKMQuery q;
  baza->PowiazQuery(&q);
  q.GetSQL()->SetText(sql);
  q.Open();
  for (q.First(); !q.GetEof(); q.Next()) zapamietaj(q.GetField(0)->GetAsInteger(), Trim(q.GetField(1)->GetAsString()));
}

}  // namespace

// ---------------------------------------------------------------- helpers

bool TFmTRVPorownanieEDI::Uprawnienie(int nr) const { return Wykazy->Baza->GetUprawnienia()->Contains(nr); }

bool TFmTRVPorownanieEDI::CzyMoznaPrzywracac() const { return Uprawnienie(11); }

// Central management of goods, when switched on, bars creation whatever the rights say. Without it
// either of the two rights is enough; which of them the user has later decides the kind of the new
// item in ZalozTowarDlaPozycji.
bool TFmTRVPorownanieEDI::CzyMoznaZakladac() const {
  if (Wykazy->KontrolaCentralna && Wykazy->KontrolaCentralna->ZarzTowK) return false;
  return Uprawnienie(12) || Uprawnienie(78);
}

// A closed data set counts as having no lines, so the loops over lines and BiezacaLinia need no
// check of their own.
int TFmTRVPorownanieEDI::IloscLinii() const { return Linie->GetActive() ? Linie->GetCount() : 0; }

// Gives -1 when no row is selected or the selected row lies past the last line; callers test for
// it before touching Linie.
int TFmTRVPorownanieEDI::BiezacaLinia() const {
  const int r = GrLinie->GetSelRow();
  return r >= 0 && r < IloscLinii() ? r : -1;
}

// A negative id clears the link by writing NULL, which is how the unlink actions use it. The
// method moves the shared position of Linie and does not itself touch Niepowiazane,
// PowiazaneZUsunietymi or Wybrane, so a caller has to follow it with a new check of the lines.
void TFmTRVPorownanieEDI::UstawTowarLinii(int linia, int towId) {
  Linie->SetPosition(linia);
  TMField* f = Linie->FieldByName("TowId");
  if (towId < 0)
    f->SetNull();
  else
    f->SetAsInteger(towId);
}

// The closing step of an action on one line. The lines are checked again first, so that the
// redrawn row and the button states come from the result of the action and not from what held
// before it.
void TFmTRVPorownanieEDI::PoAkcji(int linia) {
  SprawdzPozycje();
  GrLinie->InvalidateRowEx(linia);
  UstawStan();
}

// The same closing step after a group action, where many rows may have changed and the whole grid
// is redrawn.
void TFmTRVPorownanieEDI::PoAkcjiGrupowej() {
  SprawdzPozycje();
  GrLinie->Invalidate();
  UstawStan();
}

// ---------------------------------------------------------------- single lines

void TFmTRVPorownanieEDI::SbWyborClick(TObject*) {
  const int linia = BiezacaLinia();
  // Only an unlinked line can be given an item here; a linked one has to be unlinked first.
  if (linia < 0 || TowarLinii(linia) >= 0) return;
  // The list of goods is created on the first use and kept in the form, so later picks go on with
  // the same list. The weighed codes below are made and read anew at each click.
  if (!ListaTowarowDoWyboru) {
    ListaTowarowDoWyboru = CreateDataModule<TDmTRVListaTowarow>(this, Wykazy, false);
    ListaTowarowDoWyboru->FiltrGrupyDostepny = true;
    ListaTowarowDoWyboru->StatusFiltru = 0;
    ListaTowarowDoWyboru->ZmianaStatusuDozwolona = true;
  }
  auto kodyWazone = MakeDataModule<TDmTRVListaKodowWazonych>(nullptr, Wykazy, true);
  kodyWazone->Odswiez();
  int towId = -1;
  AnsiString kod;
  bool zListy = false, kodWazony = false, wartoscWKodzie = false, iloscPodana = false;
  Extended wartosc = 0, ilosc = 0;
  // A cancelled choice or a negative id leaves the line as it was.
  if (!WybierzTowarWgKodu(towId, kod, ListaTowarowDoWyboru, kodyWazone.get(), zListy, 2, kodWazony, wartoscWKodzie,
                          wartosc, ilosc, iloscPodana, nullptr, nullptr, nullptr) ||
      towId < 0)
    return;
  ListaTowarowDoWyboru->PozycjaKlucz2 = towId;

  // The position of Linie is shared, so it is set again before the line's codes are read.
  Linie->SetPosition(linia);
  const std::vector<AnsiString> kody = KodyLinii(Linie->FieldByName("Kody")->GetAsString());
  // With no code on the line, or without the right checked here, the item is linked and its codes
  // stay untouched. Otherwise the line's first code is looked at below and may be given to the
  // chosen item.
  bool polacz = kody.empty() || !CzyMoznaPrzywracac();
  if (!polacz) {
    int wlasciciel = -1;
    bool aktywny = false;
    AnsiString opis;
    // A non-zero result means the linking goes ahead with no change of codes.
    if (kodyWazone->ZnajdzTowarKodu(kody[0], wlasciciel, aktywny, opis) != 0) {
      polacz = true;
    } else {
      Extended ile = 0;
      // The pack quantity goes along only when the line has a single code, and only when it is
      // positive and other than 1. A pack of 12 with one code passes 12; the same pack with two
      // codes passes 0.
      if (kody.size() == 1) {
        Linie->SetPosition(linia);
        const Extended wZgrzewce = IloscZPola(Linie->FieldByName("IleWZgrzewce"), false);
        if (wZgrzewce > 0 && wZgrzewce != 1) ile = wZgrzewce;
      }
      // The link now depends on the outcome of the code change: if it returns false, the line
      // stays unlinked and unchosen.
      polacz = ZmienKodTowaru(Wykazy, towId, kody[0], ile);
    }
  }
  if (!polacz) return;
  UstawTowarLinii(linia, towId);
  Wybrane->Add(linia);
  PoAkcji(linia);
}

// Restores the deleted item behind the current line. The item is loaded into the buffer before its
// state is read, since the decision rests on Aktywny there and not on the set PowiazaneZUsunietymi
// alone.
void TFmTRVPorownanieEDI::SbPrzywrocClick(TObject*) {
  const int linia = BiezacaLinia();
  if (linia < 0 || !PowiazaneZUsunietymi.Contains(linia) || !CzyMoznaPrzywracac()) return;
  const int towId = TowarLinii(linia);
  TTRVBuforTowarow* bufor = Wykazy->BuforTowarow;
  bufor->WczytajTowar(towId, 0);
  // A link to an id no goods item has: nothing to restore.
  bool aktywny = true;
  AnsiString nazwa;
  {
    // The inner block ends the lock before the question is shown, so the buffer is not held while
    // the user thinks. Name and state are copied out for use after it.
    TTRVBlokadaTowaru blokada(bufor, towId);
    if (blokada.Jest()) {
      aktywny = bufor->FieldByName("Aktywny")->GetAsInteger() != 0;
      nazwa = Trim(bufor->FieldByName("Nazwa")->GetAsString());
    }
  }
  // The conditions run in order: an item that is active already brings up no question, and the
  // second confirmation comes only after a Yes to the first.
  if (!aktywny &&
      Application->MessageBox("Czy na pewno przywrócić towar [" + IntToStr(towId) + "] '" + nazwa + "' ?",
                              "Przywracanie towaru", MB_YESNO | MB_ICONQUESTION) == IDYES &&
      PotwierdzPrzywrocenieTowaru(Wykazy, towId)) {
    PrzywrocTowar(Wykazy, towId);
    // Reads the item again, so that the check in PoAkcji meets its restored state.
    bufor->WczytajTowar(towId, 0);
  }
  Wybrane->Add(linia);
  PoAkcji(linia);
}

// One button with two roles: on an unlinked line it creates a new item and links it, on a linked
// line it opens that item's card. UstawPrzyciski changes the label by the same distinction.
void TFmTRVPorownanieEDI::SbKartaNowyClick(TObject*) {
  const int linia = BiezacaLinia();
  if (linia < 0) return;
  const int towId = TowarLinii(linia);
  TTRVBuforTowarow* bufor = Wykazy->BuforTowarow;
  if (towId < 0) {
    if (!CzyMoznaZakladac()) return;
    // Has to come before ZalozTowarDlaPozycji, which works on the NowyTowar, Kody and caches
    // prepared here.
    PrzygotujZakladanie();
    const int nowy = ZalozTowarDlaPozycji(linia);
    if (nowy < 0) return;
    UstawTowarLinii(linia, nowy);
    // The new item is brought into the buffer before SprawdzPozycje looks at the lines.
    bufor->WczytajTowar(nowy, 0);
    GrLinie->InvalidateRowEx(linia);
    SprawdzPozycje();
    UstawStan();
    return;
  }
  // Also a deleted item; the card itself guards the right to edit.
  auto towar = MakeDataModule<TDmTRVTowar>(nullptr, Wykazy);
  towar->Wczytaj(towId);
  if (!towar->Edytuj()) return;
  // The card may have changed the item, so the buffer's copy is renewed before the lines are
  // checked.
  bufor->WczytajTowar(towId, 0);
  PoAkcji(linia);
}

void TFmTRVPorownanieEDI::SbUsunPowiazanieClick(TObject*) {
  const int linia = BiezacaLinia();
  if (linia < 0 || TowarLinii(linia) < 0) return;
  if (Application->MessageBox("Czy na pewno usunąć powiązanie z towarem dla tej pozycji ?", "Usuwanie powiązania",
                              MB_YESNO | MB_ICONQUESTION) != IDYES)
    return;
  UstawTowarLinii(linia, -1);
  // A line that loses its item also leaves the choice, as the single and the group unlinking both
  // do.
  Wybrane->Remove(linia);
  PoAkcji(linia);
}

// ---------------------------------------------------------------- group actions

void TFmTRVPorownanieEDI::SbAutomatClick(TObject*) {
  if (Niepowiazane.GetIsEmpty()) return;
  if (Application->MessageBox("Czy uruchomić teraz ponownie wyszukiwanie towarów\r\ndla wszystkich pozycji "
                              "aktualnie niepowiązanych ?",
                              "Automatyczne wyszukiwanie towarów", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
    return;
  // Notes which lines were unlinked before the search. Afterwards the ones that gained an item are
  // added to the choice, while lines linked earlier keep the choice the user made for them.
  std::vector<int> przed;
  for (int k = 0; k < Niepowiazane.GetCount(); ++k) przed.push_back(Niepowiazane.GetValues(k));
  GrLinie->BeginUpdate();
  // Errors are shown here and not passed on, so that EndUpdate below is reached and the new check
  // of the lines still takes place.
  try {
    UruchomZPostepem(Wykazy, true, nullptr, [this](TFmTRVProgress* okno) { Edi->WyszukajTowaryLiniiEDI(okno); });
  } catch (const std::exception& e) {
    PokazWyjatek(e);
  }
  // Runs after a failed or broken-off search too: lines it managed to link by then are chosen.
  for (int linia : przed)
    if (TowarLinii(linia) >= 0) Wybrane->Add(linia);
  GrLinie->EndUpdate();
  PoAkcjiGrupowej();
}

void TFmTRVPorownanieEDI::KrokPrzywracaniaTowarow(TFmTRVProgress* okno) {
  okno->UstawTekst1("Przywracanie towarów usuniętych, powiązanych z liniami importu");
  // Sets only the texts and the progress for a reading; the reading itself is the
  // OdswiezBuforTowarow call that follows each use.
  auto odczyt = [&] {
    okno->UstawTekst2("Odczyt zmian towarów do bufora");
    okno->UstawTekst3("");
    okno->UstawProcent(-1);
  };
  odczyt();
  if (okno->CzyPrzerwano()) Abort();
  try {
    // The buffer is refreshed before the loop, because each item's Aktywny decides below whether
    // it is restored.
    Wykazy->OdswiezBuforTowarow(false);
    okno->UstawTekst2("Przywracanie...");
    okno->UstawTekst3("");
    okno->UstawProcent(0);
    TTRVBuforTowarow* bufor = Wykazy->BuforTowarow;
    const int ile = PowiazaneZUsunietymi.GetCount();
    for (int i = 0; i < ile; ++i) {
      // Progress and the wish to stop are looked at on every tenth line: at i = 30 of 120 the bar
      // shows 25 percent.
      if (i % 10 == 0) {
        okno->UstawProcent(i * 100 / ile);
        if (okno->CzyPrzerwano()) Abort();
      }
      const int linia = PowiazaneZUsunietymi.GetValues(i);
      const int towId = TowarLinii(linia);
      if (towId >= 0) {
        // Only an item the database holds as deleted is restored.
        bool usuniety;
        {
          // The lock covers only the reading of the state and is gone before PrzywrocTowar is
          // called.
          TTRVBlokadaTowaru blokada(bufor, towId, true);
          usuniety = blokada.Jest() && bufor->FieldByName("Aktywny")->GetAsInteger() == 0;
        }
        if (usuniety) PrzywrocTowar(Wykazy, towId);
      }
      Wybrane->Add(linia);
    }
  } catch (...) {
    // A failing read of the changes is added to the first error.
    CleanUpAndRethrow([&] {
      // Runs after an error and after a cancel alike: items restored up to that point have changed
      // in the database, and the buffer has to learn of them before the exception goes on.
      odczyt();
      Wykazy->OdswiezBuforTowarow(false);
    });
  }
  odczyt();
  Wykazy->OdswiezBuforTowarow(false);
}

void TFmTRVPorownanieEDI::SbPrzywrocWszystkieClick(TObject*) {
  if (PowiazaneZUsunietymi.GetIsEmpty() || !CzyMoznaPrzywracac()) return;
  if (Application->MessageBox("Czy na pewno przywrócić wszystkie usunięte towary powiązane z liniami importu ?",
                              "Przywracanie towarów", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
    return;
  GrLinie->BeginUpdate();
  try {
    UruchomZPostepem(Wykazy, true, nullptr, [this](TFmTRVProgress* okno) { KrokPrzywracaniaTowarow(okno); });
  } catch (const std::exception& e) {
    PokazWyjatek(e);
  }
  GrLinie->EndUpdate();
  PoAkcjiGrupowej();
}

void TFmTRVPorownanieEDI::KrokZakladaniaTowarow(TFmTRVProgress* okno, bool& zakonczono) {
  // One step of a cyclic run, called until zakonczono is set. Each call takes up to five lines and
  // LicznikZakladania carries the place from call to call. With 7 unlinked lines the first call
  // takes indexes 0 to 4, the second starts at 71 percent, takes 5 and 6 and reports the end.
  if (LicznikZakladania == 0) {
    okno->UstawTekst1("Zakladanie nowych kart towarów");
    okno->UstawTekst2("");
    okno->UstawTekst3("");
  }
  if (okno->CzyPrzerwano()) Abort();
  // The counter is an index into Niepowiazane, so the set must not be rebuilt during the run. That
  // is why the lines are linked with UstawTowarLinii alone and checked only when the run is over.
  const int ile = Niepowiazane.GetCount();
  for (int n = 0; n < 5 && LicznikZakladania < ile; ++n) {
    if (n == 0) okno->UstawProcent(LicznikZakladania * 100 / ile);
    const int linia = Niepowiazane.GetValues(LicznikZakladania);
    // Moved on before the creation, so a line whose card was given up is passed over and not
    // offered again in this run.
    ++LicznikZakladania;
    const int towId = ZalozTowarDlaPozycji(linia);
    // No item was created when the id is negative; the user then chooses between ending the run
    // and going on with the next line.
    if (towId >= 0) {
      ++IleZalozonych;
      UstawTowarLinii(linia, towId);
    } else if (Application->MessageBox("Czy przerwać operację zakładania kart towarów ?",
                                       "Zakladanie nowych kart towarów", MB_YESNO | MB_ICONQUESTION) == IDYES) {
      Abort();
    }
  }
  zakonczono = LicznikZakladania >= ile;
}

void TFmTRVPorownanieEDI::SbNoweWszystkieClick(TObject*) {
  if (Niepowiazane.GetIsEmpty() || !CzyMoznaZakladac()) return;
  if (Application->MessageBox("Czy zakładać karty towarów dla pozycji niepowiązanych ?", "Zakładanie nowych towarów",
                              MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
    return;
  GrLinie->BeginUpdate();
  try {
    // Resets the counter and the number of created items, on which both the steps and the message
    // about a broken-off run depend.
    PrzygotujZakladanie();
    // Taken before the run, so that the message can set the created items against all the lines
    // there were to do.
    const int ile = Niepowiazane.GetCount();
    if (!UruchomCyklicznieZPostepem(Wykazy, true, 100,
                                    [this](TFmTRVProgress* okno, bool& koniec) { KrokZakladaniaTowarow(okno, koniec); }))
      Application->MessageBox("Operacja została przerwana.\r\n" + OpisPrzerwanejOperacji(IleZalozonych, ile),
                              "Zakladanie nowych kart towarów", MB_OK | MB_ICONWARNING);
  } catch (const std::exception& e) {
    PokazWyjatek(e);
  }
  // A separate try: the buffer is refreshed even when the creation failed or was stopped, as items
  // may have been saved by then, and an error here still lets the grid be released. The steps do
  // not load new items into the buffer one by one as SbKartaNowyClick does.
  try {
    Wykazy->OdswiezBuforTowarow(true);
  } catch (const std::exception& e) {
    PokazWyjatek(e);
  }
  GrLinie->EndUpdate();
  PoAkcjiGrupowej();
}

void TFmTRVPorownanieEDI::SbUsunWszystkieClick(TObject*) {
  // When every line is unlinked, or there are no lines, there is nothing to remove.
  if (Niepowiazane.GetCount() >= IloscLinii()) return;
  const int odp = Application->MessageBox(
      "Czy usunąć tylko powiązania z towarami usuniętymi ?\r\n Tak - tylko z towarami usuniętymi\r\n Nie - "
      "usuwanie wszystkich powiązań\r\n Anuluj - rezygnacja",
      "Usuwanie powiązań", MB_YESNOCANCEL | MB_ICONQUESTION);
  // Anything but Yes or No gives up the action.
  if (odp != IDYES && odp != IDNO) return;
  GrLinie->BeginUpdate();
  try {
    // The lines are gathered first and changed afterwards, so the loop that unlinks does not
    // depend on the set it was filled from.
    std::vector<int> linie;
    if (odp == IDYES)
      for (int k = 0; k < PowiazaneZUsunietymi.GetCount(); ++k) linie.push_back(PowiazaneZUsunietymi.GetValues(k));
    else
      for (int i = 0; i < IloscLinii(); ++i) linie.push_back(i);
    for (int linia : linie) {
      UstawTowarLinii(linia, -1);
      Wybrane->Remove(linia);
    }
  } catch (const std::exception& e) {
    PokazWyjatek(e);
  }
  GrLinie->EndUpdate();
  PoAkcjiGrupowej();
}

// ---------------------------------------------------------------- new goods

void TFmTRVPorownanieEDI::ZwolnijZakladanie() {
  // The item goes first, because it holds a pointer to the list of weighed codes set in
  // PrzygotujZakladanie. The pointers are set to null so that the method can be called again with
  // nothing created.
  delete NowyTowar;
  NowyTowar = nullptr;
  delete ListaKodowWazonych;
  ListaKodowWazonych = nullptr;
  delete Kody;
  Kody = nullptr;
}

// Builds the working objects for creating goods, for one line or for a whole run. What an earlier
// run left is released first, so every run starts with a fresh item, fresh weighed codes and
// counters at zero.
void TFmTRVPorownanieEDI::PrzygotujZakladanie() {
  ZwolnijZakladanie();
  Kody = new TStringList();
  ListaKodowWazonych = CreateDataModule<TDmTRVListaKodowWazonych>(nullptr, Wykazy, true);
  ListaKodowWazonych->Odswiez();
  NowyTowar = CreateDataModule<TDmTRVTowar>(nullptr, Wykazy);
  NowyTowar->ListaKodowWazonych = ListaKodowWazonych;
  // The four handlers capture this form, so the item must not raise them after the form is gone.
  // They carry names between the card and the caches: the pair before an addition offers the name
  // from the file, the pair after it stores the new entry.
  NowyTowar->OnPrzygotujAsortyment = [this](TDmTRVTowar* t, TDmTRVElement* e) { PrzedNowymAsortymentem(t, e); };
  NowyTowar->OnDodanoAsortyment = [this](TDmTRVTowar* t, TDmTRVElement* e) { PoNowymAsortymencie(t, e); };
  NowyTowar->OnPrzedNowaJM = [this](TDmTRVTowar* t, TDmTRVElement* e) { PrzedNowaJednostka(t, e); };
  NowyTowar->OnPoNowejJM = [this](TDmTRVTowar* t, TDmTRVElement* e) { PoNowejJednostce(t, e); };
  LicznikZakladania = 0;
  IleZalozonych = 0;
  // Reading again does not empty the caches: ZapamietajWCache skips pairs it already has, so names
  // learned from earlier lines stay.
  WczytajAsortymenty();
  WczytajJednostki();
}

void TFmTRVPorownanieEDI::WczytajAsortymenty() {
  CzytajSlownik(Wykazy->Baza, "select AsId, Nazwa from Asort order by AsId",
                [this](int id, const AnsiString& nazwa) { ZapamietajAsortyment(id, nazwa); });
  // No name from the file is awaiting an answer at the start of a run.
  NieznanyAsortyment.clear();
}

void TFmTRVPorownanieEDI::WczytajJednostki() {
  CzytajSlownik(Wykazy->Baza, "select JMId, Nazwa from JM order by JMId",
                [this](int id, const AnsiString& nazwa) { ZapamietajJednostke(id, nazwa); });
  NieznanaJednostka.clear();
}

// Looks the name up among the aliases. On a miss the trimmed name stays in nieznana, where the
// message and the handler for a new entry take it from; on a hit nieznana is emptied.
int TFmTRVPorownanieEDI::ZnajdzWCache(TMDataSet* cache, AnsiString& nieznana, const AnsiString& nazwa) {
  nieznana = Trim(nazwa);
  const AnsiString szukana = Wielkimi(nieznana);
  for (int i = 0; i < cache->GetCount(); ++i) {
    cache->SetPosition(i);
    if (Wielkimi(cache->FieldByName("Alias")->GetAsString()) == szukana) {
      nieznana.clear();
      return cache->FieldByName("Id")->GetAsInteger();
    }
  }
  return -1;
}

void TFmTRVPorownanieEDI::ZapamietajWCache(TMDataSet* cache, AnsiString& nieznana, int id,
                                           const AnsiString& nazwa) {
  // A negative id means nothing was chosen, so there is nothing to remember.
  if (id < 0) return;
  const AnsiString alias = Trim(nazwa);
  const AnsiString wielkimi = Wielkimi(alias);
  for (int i = 0; i < cache->GetCount(); ++i) {
    cache->SetPosition(i);
    // Only the same id with the same alias is a repeat. One id may have several aliases: if the
    // file says "szt" and the user picks unit 3 named "Sztuka", the cache holds both names for 3,
    // and a later "SZT " finds it.
    if (cache->FieldByName("Id")->GetAsInteger() == id &&
        Wielkimi(cache->FieldByName("Alias")->GetAsString()) == wielkimi)
      return;
  }
  // An empty cache has no first record to move to.
  if (cache->GetCount() > 0) cache->SetPosition(0);
  cache->Insert();
  cache->FieldByName("Id")->SetAsInteger(id);
  cache->FieldByName("Alias")->SetAsString(alias);
  // The name that was waiting for an answer has just got one, so it is no longer offered for a new
  // entry.
  if (wielkimi == AnsiUpperCase(nieznana)) nieznana.clear();
}

int TFmTRVPorownanieEDI::ZnajdzAsortyment(const AnsiString& nazwa) {
  // Must come before the message, which quotes the name this search leaves in NieznanyAsortyment.
  // The message only informs; the -1 returned makes ZalozTowarDlaPozycji open the card.
  const int id = ZnajdzWCache(DSAsortymenty, NieznanyAsortyment, nazwa);
  if (id < 0)
    Application->MessageBox("Nie znaleziono asortymentu o nazwie \"" + NieznanyAsortyment +
                                "\".\r\nW karcie towaru wybierz jeden z istniejących asortymentów albo załóż "
                                "nowy.\r\nKolejne towary z pliku EDI o nazwie asortymentu \"" +
                                NieznanyAsortyment +
                                "\"\r\nzostaną automatycznie przypisane do wybranego / założonego asortymentu.",
                            "Nieznana nazwa asortymentu", MB_OK | MB_ICONINFORMATION);
  return id;
}

int TFmTRVPorownanieEDI::ZnajdzJednostke(const AnsiString& nazwa) {
  const int id = ZnajdzWCache(DSJM, NieznanaJednostka, nazwa);
  if (id < 0)
    Application->MessageBox("Nie znaleziono jednostki miary o nazwie \"" + NieznanaJednostka +
                                "\".\r\nW karcie towaru wybierz jedną z istniejących jednostek albo załóż "
                                "nową.\r\nKolejne towary z pliku EDI o nazwie jednostki miary \"" +
                                NieznanaJednostka +
                                "\"\r\nzostaną automatycznie przypisane do wybranej / założonej jednostki miary.",
                            "Nieznana nazwa jednostki miary", MB_OK | MB_ICONINFORMATION);
  return id;
}

void TFmTRVPorownanieEDI::ZapamietajAsortyment(int id, const AnsiString& nazwa) {
  ZapamietajWCache(DSAsortymenty, NieznanyAsortyment, id, nazwa);
}

void TFmTRVPorownanieEDI::ZapamietajJednostke(int id, const AnsiString& nazwa) {
  ZapamietajWCache(DSJM, NieznanaJednostka, id, nazwa);
}

void TFmTRVPorownanieEDI::PrzedNowymAsortymentem(TDmTRVTowar*, TDmTRVElement* asortyment) {
  // Fills in the name from the file when the user adds a new assortment from the card. It is empty
  // when the lookup succeeded or the name has been settled, and then the new element is left
  // alone.
  const AnsiString nazwa = Trim(NieznanyAsortyment);
  if (nazwa.empty()) return;
  if (auto* as = dynamic_cast<TDmTRVAsortyment*>(asortyment)) as->UstawNazwe(nazwa);
}

void TFmTRVPorownanieEDI::PoNowymAsortymencie(TDmTRVTowar*, TDmTRVElement* asortyment) {
  // Stores the new assortment under the name the user finally gave it, which may differ from the
  // one in the file; the file's name is stored by ZalozTowarDlaPozycji after the card is accepted.
  if (auto* as = dynamic_cast<TDmTRVAsortyment*>(asortyment)) ZapamietajAsortyment(as->GetId(), as->GetNazwa());
}

// The unit element belongs to the stock, above this folder: its name is the
// column Nazwa of its record.
void TFmTRVPorownanieEDI::PrzedNowaJednostka(TDmTRVTowar*, TDmTRVElement* jednostka) {
  const AnsiString nazwa = Trim(NieznanaJednostka);
  if (nazwa.empty() || !jednostka || !jednostka->Query) return;
  if (TMField* f = jednostka->Query->FindField("Nazwa")) f->SetAsString(nazwa);
}

void TFmTRVPorownanieEDI::PoNowejJednostce(TDmTRVTowar*, TDmTRVElement* jednostka) {
  if (!jednostka || !jednostka->Query) return;
  if (TMField* f = jednostka->Query->FindField("Nazwa")) ZapamietajJednostke(jednostka->GetId(), f->GetAsString());
}

// Fills a new item from the line and saves it either directly or through the card. Returns its id,
// or -1 when none was saved. It expects PrzygotujZakladanie to have run, and leaves the linking of
// the line to the caller.
int TFmTRVPorownanieEDI::ZalozTowarDlaPozycji(int pozycja) {
  // All the fields read below through pole belong to the line this position selects.
  Linie->SetPosition(pozycja);
  TMField* fStawka = Linie->FieldByName("Stawka");
  auto pole = [this](const char* n) { return Linie->FieldByName(n); };
  // An empty flag counts as not set, so a price without a mark is taken as net.
  auto flaga = [&](const char* n) { return !pole(n)->GetIsNull() && pole(n)->GetAsInteger() != 0; };

  // The same object serves every line of a run; Nowy() starts a new item in it.
  TDmTRVTowar* t = NowyTowar;
  t->Nowy();
  t->MarzeZAsortymentu = true;
  t->SetTypTowaru(0);
  // Kind 1 is for a user who has right 78 without right 12; anyone else creates kind 0.
  t->SetRodzajTowaru(Uprawnienie(78) && !Uprawnienie(12) ? 1 : 0);
  t->SetNazwa(Trim(pole("Nazwa")->GetAsString()));
  t->SetIndeks1(Trim(pole("Indeks1")->GetAsString()));
  t->SetIndeks2(Trim(pole("Indeks2")->GetAsString()));

  // Codes: the first taken one is the main code, the rest extra codes.
  const bool zarzTowK = Wykazy->KontrolaCentralna && Wykazy->KontrolaCentralna->ZarzTowK;
  Kody->Clear();
  for (const AnsiString& kod : KodyLinii(pole("Kody")->GetAsString())) {
    if (zarzTowK && !CzyDozwolonyKodLokalny(kod, false)) continue;
    Kody->Add(kod);
  }
  for (int i = 0; i < Kody->GetCount(); ++i) {
    if (Trim(t->GetKod()).empty())
      t->SetKod(Kody->GetStrings(i));
    else
      t->DodajKodDod(Kody->GetStrings(i), "");
  }

  // Tells whether the line itself gives a VAT rate. The conversions from gross below are made only
  // then, never on a rate the item may have on its own.
  const bool jestStawka = !fStawka->GetIsNull();
  if (jestStawka) t->SetStawka(StawkaVatZPola(fStawka));
  const StawkaVat stawka = t->GetStawka();

  // The purchase price, net.
  TMField* fCena = pole("Cena");
  TMField* fWartosc = pole("Wartosc");
  // A net price is taken as it is and a gross one is converted by the rate. With no price, or a
  // gross one without a rate, it is worked out from value and quantity: net 100.00 for 3 gives
  // 33.33, gross 123.00 for 10 gives 12.30 and at 23% a net 10.00. A quantity of zero or less sets
  // no price.
  if (!fCena->GetIsNull() && !flaga("CenaBrutto")) {
    t->SetCenaEw(KwotaZPola(fCena));
  } else if (fCena->GetIsNull() || !jestStawka) {
    const Extended q = IloscZPola(pole("Ilosc"), false);
    if (!fWartosc->GetIsNull() && q > 0 && !flaga("WartoscBrutto"))
      t->SetCenaEw(TxfTools::Round(KwotaZPola(fWartosc) / q, 2));
    else if (!fWartosc->GetIsNull() && q > 0 && jestStawka)
      t->SetCenaEw(NettoZBrutto(stawka, TxfTools::Round(KwotaZPola(fWartosc) / q, 2)));
  } else {
    t->SetCenaEw(NettoZBrutto(stawka, KwotaZPola(fCena)));
  }

  // The retail price, net.
  TMField* fCenaSp = pole("CenaSp");
  // A gross retail price without a rate on the line cannot be converted, so the field is not set.
  if (!fCenaSp->GetIsNull() && !flaga("CenaSpBrutto"))
    t->SetCenaDet(KwotaZPola(fCenaSp));
  else if (!fCenaSp->GetIsNull() && jestStawka)
    t->SetCenaDet(NettoZBrutto(stawka, KwotaZPola(fCenaSp)));

  const AnsiString nazwaAsortymentu = Trim(pole("Asortyment")->GetAsString());
  const AnsiString nazwaJM = Trim(pole("JM")->GetAsString());
  const int asId = ZnajdzAsortyment(nazwaAsortymentu);
  t->SetAsId(asId);
  const int jmId = ZnajdzJednostke(nazwaJM);
  t->SetJMId(jmId);

  int wynik = -1;
  // Parameter 95 allows saving without the card, but only when the assortment and the unit were
  // both found and the line gives a rate. In any other case the user has to complete the card.
  TMCfgParam* automat = Wykazy->GetParam(95, false);
  if (automat && automat->GetAsInteger() != 0 && asId >= 0 && jmId >= 0 && t->CzyJestStawka() && jestStawka) {
    t->UstawModyfikatoryZAsortymentu();
    AnsiString opis;
    const int kod = t->SprawdzPrzedZapisem(opis);
    // A failed check is shown and leaves wynik at -1, so the card opens below and the user can
    // correct the data.
    if (kod != 0) {
      const ETRVWDError blad(kod, opis);
      EMException::ShowExceptionNow(&blad);
    } else {
      wynik = t->Zapisz();
    }
  }
  // Applied after the direct save, so it affects only an item that goes through the card. A
  // missing parameter leaves the setting on.
  TMCfgParam* marze = Wykazy->GetParam(362, false);
  if (marze && marze->GetAsInteger() == 0) t->MarzeZAsortymentu = false;

  if (wynik < 0 && t->Edytuj()) {
    wynik = t->GetId();
    // Ties the file's name to what the user picked in the card, so the next line with this name
    // finds it without asking.
    if (asId == -1) ZapamietajAsortyment(t->GetAsId(), nazwaAsortymentu);
    if (jmId == -1) ZapamietajJednostke(t->GetJMId(), nazwaJM);
  }
  if (wynik >= 0) Wybrane->Add(pozycja);
  // Cleared on every outcome, so that a name left from this line is not offered for a new entry on
  // the next one.
  NieznanyAsortyment.clear();
  NieznanaJednostka.clear();
  return wynik;
}
