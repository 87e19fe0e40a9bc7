// The goods list's group actions on the goods marked in its mark-many
// window: the menu that OK drops, the three batch changes of Towar, the
// cloning of goods cards into move patterns and the dialogs handed the
// marked goods.
#include "goods/windows/Dtrvlitw.h"

#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "controls/Velstbtn.h"
#include "framework/Ftrvprgr.h"
#include "framework/Ftrvwyk.h"
#include "framework/Utrvwder.h"
#include "goods/Dtrvtow.h"
#include "goods/Utrvprtw.h"
#include "goods/barcodes/Dtrvkw.h"
#include "goods/barcodes/Dtrvlikw.h"
#include "goods/catalogue/Dtrvlias.h"
#include "goods/catalogue/Ftrvgzdk.h"
#include "goods/classification/Dtrvlikt.h"
#include "goods/classification/Dtrvlipa.h"
#include "goods/classification/Dtrvpara.h"
#include "goods/classification/Dtrvwzor.h"
#include "goods/classification/Ftrvgzpa.h"
#include "goods/classification/Ftrvgzvt.h"
#include "goods/classification/Ftrvklon.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Txftools.h"
#include "qx7tools/Txtools.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/SysUtils.h"
#include "vcl/core/Utf8.h"
#include "vcl/ui/Forms.h"
#include "vcl/ui/Menus.h"

#include <algorithm>
#include <memory>

namespace {

// Holds the callbacks installed through UstawAkcjeGrupoweTowarow. The static is built on the first
// call, so a unit that registers during its own static initialisation still finds a finished
// object.
TTRVAkcjeGrupoweTowarow& AkcjeGrupowe() {
  static TTRVAkcjeGrupoweTowarow akcje;
  return akcje;
}

// Ids per statement and transaction; a query carries at most that many.
constexpr int kPartia = 255;
// The Notatki row linking a cloned card and its clone to their pattern.
constexpr int kNotatkaKlonu = 23;
// Counted in characters. NazwaWzorca puts the try's number inside this length as long as the
// number has at most five digits.
constexpr int kDlugoscNazwy = 120;

const char* const kOperacjeGrupowe = "Operacje grupowe";
const char* const kTytulAsortymentu = "Przenoszenie towarów do asortymentu";
const char* const kTytulKategorii = "Przenoszenie towarów do kategorii";
const char* const kTytulUkrycia = "Zmiana parametru: ukryć na kasach";
const char* const kTytulKlonowania = "Klonowanie kartotek";
const char* const kSukces = "Operacja zakończona pomyślnie";
const char* const kPrzerwanePrzenoszenie = "Operacja została przerwana.\r\nMogła zostać przeniesiona tylko część towarów.";

// The target pick of a group action: the pick list (made on first use)
// opens on the last target; the picked id becomes the target, a cancel
// forgets it (-1) and answers false.
template <class TLista>
bool WybierzCel(TLista*& lista, TDmTRVWDWykazy* wykazy, int& cel) {
  // The parameter is a reference to the caller's pointer, so the new list lands in the member
  // itself and later picks reuse it. It has no owner; ZwolnijListyAkcji frees it.
  if (!lista) lista = CreateDataModule<TLista>(nullptr, wykazy, false);
  lista->PozycjaKlucz2 = cel;
  int id = -1;
  if (!lista->Wybierz(nullptr, &id)) {
    cel = -1;
    return false;
  }
  cel = id;
  return true;
}

// Asks whether to move the marked goods to the target (dokad: "asortymentu",
// "kategorii"); No is the default.
bool CzyPrzeniesc(int ile, const char* dokad, int id, const AnsiString& opis, const char* tytul) {
  // The count covers all marked goods. Those already in the target are sorted out later, in
  // ZmienPartiami, so the number really changed can be lower.
  const AnsiString pytanie = "Zaznaczono towarów: " + IntToStr(ile) +
                             ".\r\nCzy wszystkie te towary przenieść teraz do " + dokad + "\r\n[id = " +
                             IntToStr(id) + "] " + opis + " ?";
  return Application->MessageBox(pytanie, tytul, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
}

// "in" lists: sixteen ids to a line, each line begun by a blank.
AnsiString ListaIdow(const TVelSetOfIntegers* idy) { return ListaIdowNaTekst(idy, 1, 16); }

// Adds to wynik the marked goods among the rows of select (its where clause
// included) in the order of column towId; few marked goods join the
// conditions, before the further ones (dalej).
void ZaznaczoneWsrod(TTRVBazaDanych* baza, const TVelSetOfIntegers& zaznaczone, const AnsiString& select,
                     const char* towId, const AnsiString& dalej, TVelSetOfIntegers& wynik) {
  TKMQuery q;
  baza->PowiazQuery(&q);
  q.SetForwardOnly(true);
  // The further conditions are glued on with "and", so select has to bring its own where clause
  // and end with a line break.
  AnsiString sql = select;
  // With 255 marked goods the server gets the id list. With 256 the list is left out, every row
  // that select allows is read, and the Contains test below does the filtering.
  if (zaznaczone.GetCount() <= kPartia)
    sql += AnsiString("and   ") + towId + " in (\r\n" + ListaIdow(&zaznaczone) + ")\r\n";
  q.GetSQL()->SetText(sql + dalej + "order by " + towId);
  q.Open();
  for (; !q.GetEof(); q.Next()) {
    // The field is read by its bare name, while towId may carry a table alias for the order
    // clause, as "T.TowId" does for the cloning.
    const int id = q.FieldByName("TowId")->GetAsInteger();
    if (zaznaczone.Contains(id)) wynik.Add(id);
  }
}

// Chooses in ZmienPartiami the title, the column of Towar to set and the test for goods that still
// need the change.
enum class TRodzajZmiany { Asortyment, Kategoria, Ukrycie };

// The batch family: the analysis of the goods that need the change, then
// batches of kPartia ids, each in a transaction of its own.
void ZmienPartiami(TDmTRVListaTowarow* lista, TFmTRVProgress* postep, TRodzajZmiany rodzaj) {
  const char* tytul = rodzaj == TRodzajZmiany::Asortyment  ? kTytulAsortymentu
                      : rodzaj == TRodzajZmiany::Kategoria ? kTytulKategorii
                                                           : "Zmiana parametru: ukryć na Ventro 7";
  postep->RozpocznijEtap(tytul);
  const TVelSetOfIntegers& zaznaczone = lista->ZaznaczoneTowary;
  const int ile = zaznaczone.GetCount();
  // Nothing marked ends the step before any query; both counters keep the zeros set by
  // WykonajAkcjeGrupowa.
  if (ile == 0) return;
  TDmTRVWDWykazy* wykazy = lista->Wykazy;
  TTRVBazaDanych* baza = wykazy->Baza;
  int iloscSklepow = 0;
  // Hiding never asks about the head office because the first condition stops the call. Only the
  // moves to an assortment or a category can therefore stamp SklepFlagi below.
  const bool centrala = rodzaj != TRodzajZmiany::Ukrycie && wykazy->CzyCentralaSieci(iloscSklepow, false);

  AnsiString wybor, ustaw;
  switch (rodzaj) {
    case TRodzajZmiany::Asortyment:
      // Goods without an assortment are moved too.
      wybor = "where (AsId is null or AsId <> " + IntToStr(lista->CelAsortyment) + ")\r\n";
      ustaw = "set AsId = " + IntToStr(lista->CelAsortyment);
      break;
    case TRodzajZmiany::Kategoria:
      wybor = "where ((KatId is null) or (KatId <> " + IntToStr(lista->CelKategoria) + "))\r\n";
      ustaw = "set KatId = " + IntToStr(lista->CelKategoria);
      break;
    case TRodzajZmiany::Ukrycie:
      // A null counts as not hidden. Hiding picks up rows with null or any value other than 1,
      // while switching it off touches the rows holding 1 and leaves the nulls alone.
      wybor = lista->UkrywacNaKasach ? "where (UkrycNaKasie <> 1 or UkrycNaKasie is null)\r\n"
                                     : "where UkrycNaKasie = 1\r\n";
      ustaw = AnsiString("set UkrycNaKasie = ") + (lista->UkrywacNaKasach ? "1 " : "0 ");
      break;
  }

  postep->UstawTekst2("Analiza potrzeb...");
  TVelSetOfIntegers potrzebne(100);
  ZaznaczoneWsrod(baza, zaznaczone, "select TowId from Towar\r\n" + wybor, "TowId", "", potrzebne);
  const int potrzeba = potrzebne.GetCount();
  // Stored before the first chance to abort, because WykonajAkcjeGrupowa reads it for the message
  // about an interrupted run.
  lista->PotrzebneWAkcji = potrzeba;
  postep->UstawTekst2("Zmiana potrzebna dla " + IntToStr(potrzeba) + " z zaznaczonych " + IntToStr(ile));
  // Abort raises EAbort, so leaving here means that no batch has been started and the database is
  // unchanged.
  if (postep->CzyPrzerwano()) Abort();
  Sleep(100);

  int gotowe = 0;
  // For 600 goods od takes the values 0, 255 and 510, which gives batches of 255, 255 and 90 ids.
  // When nothing needs the change the loop does not run at all.
  for (int od = 0; od < potrzeba; od += kPartia) {
    // Asked between transactions, so an interruption never cuts a batch in half. The batches
    // committed earlier stay in the database.
    if (postep->CzyPrzerwano()) Abort();
    TVelSetOfIntegers partia(kPartia);
    for (int i = od; i < std::min(potrzeba, od + kPartia); ++i) partia.Add(potrzebne.GetValues(i));
    // Both updates share this condition, so SklepFlagi is stamped for exactly the goods whose
    // Towar rows change.
    const AnsiString warunek = "where TowId in (\r\n" + ListaIdow(&partia) + ")\r\n";
    baza->StartTransakcji();
    try {
      // The dates are set by the server in the same statement as the value, so a changed row
      // cannot miss its stamp.
      baza->ExecSQL("update Towar\r\n" + ustaw + ", Zmiana = getdate(), ZmianaIstotna = getdate()\r\n" + warunek);
      if (centrala) baza->ExecSQL("update SklepFlagi set ZmianaIstotna = getdate()\r\n" + warunek);
    } catch (...) {
      // Takes back the current batch only and passes the error on, which also ends the loop.
      baza->WycofTransakcji();
      throw;
    }
    baza->KoniecTransakcji();
    gotowe += partia.GetCount();
    // Raised only after the commit, so the number shown after an interruption counts goods whose
    // change is really stored.
    lista->ZmienioneWAkcji = gotowe;
    postep->UstawTekst3("Gotowe dla: " + IntToStr(gotowe) + " z " + IntToStr(potrzeba));
    Sleep(100);
  }
}

// The move pattern's name: the clone's name cut to 120 characters; while a
// move pattern has it, its last character (from the tenth try its last
// five) gives way to the try's number.
AnsiString NazwaWzorca(TDmTRVWDWykazy* wykazy, const AnsiString& nazwaKlonu) {
  const AnsiString podstawa = ObetnijTekst(nazwaKlonu, kDlugoscNazwy);
  // The length is in characters because Polish letters take more than one byte in UTF-8; a cut by
  // bytes could split a letter.
  const int dlugosc = static_cast<int>(vcl::utf8::Length(podstawa));
  AnsiString nazwa = podstawa;
  int wzId = -1;
  // The id found goes to wzId and is not used here; what counts is whether the name is taken. The
  // loop ends at the first free name.
  for (int j = 1; ZnajdzWzorzecPoNazwie(wykazy, wzId, nazwa, 1, -1); ++j) {
    // A name of 120 characters keeps 119 and gets "1" to "9", then keeps 115 and gets "10".
    // "Mleko" gives "Mlek1" and from the tenth try just "10". The floor of zero matters for names
    // under five characters, as a negative number would turn huge in the cast to size_t.
    const int zostaje = std::max(0, j <= 9 ? dlugosc - 1 : dlugosc - 5);
    nazwa = vcl::utf8::Left(podstawa, static_cast<size_t>(zostaje)) + IntToStr(j);
  }
  return nazwa;
}

}  // namespace

// Answers the callbacks that were in force before, so a caller can put them back later. They are
// copied out first because the assignment overwrites them.
TTRVAkcjeGrupoweTowarow UstawAkcjeGrupoweTowarow(TTRVAkcjeGrupoweTowarow akcje) {
  TTRVAkcjeGrupoweTowarow poprzednie = AkcjeGrupowe();
  AkcjeGrupowe() = std::move(akcje);
  return poprzednie;
}

// ---------------------------------------------------------------- the menu

void TDmTRVListaTowarow::UtworzMenuAkcji() {
  PopMenAkcjeGrupowe = new TPopupMenu(this);
  PopMenAkcjeGrupowe->SetName("PopMenAkcjeGrupowe");
  // The menu does not open by itself on a right click; ZatwierdzWybor drops it from the OK button
  // once the marked goods are collected.
  PopMenAkcjeGrupowe->SetAutoPopup(false);
  using L = TDmTRVListaTowarow;
  // The items in the menu's order; the two with their own conditions are kept.
  const struct {
    const char* Nazwa;
    const char* Napis;
    // The handler as a pointer to a member function, called on this list when the item is clicked.
    void (L::*Obsluga)(TObject*);
    // The member that is to keep the created item, or null when no later code needs it by name.
    TMenuItem* L::*Pozycja;
  } pozycje[] = {
      {"PMIAkcjaGrupowaZmianaAsortymentu", "Zmiana &asortymentu", &L::PMIAkcjaGrupowaZmianaAsortymentuClick, nullptr},
      {"PMIAkcjaGrupowaZmianaKategorii", "Zmiana &kategorii", &L::PMIAkcjaGrupowaZmianaKategoriiClick, nullptr},
      {"PMIAkcjaGrupowaZmianaParametru", "Zmiana &wartości jednego parametru",
       &L::PMIAkcjaGrupowaZmianaParametruClick, nullptr},
      {"PMIAkcjaGrupowaMarzaRabatNarzut", "Ustalenie &marż / przeliczenie cen sprzedaży",
       &L::PMIAkcjaGrupowaMarzaRabatNarzutClick, nullptr},
      {"PMIAkcjaGrupowaZmianaStawkiVAT", "Zmiana stawki &VAT", &L::PMIAkcjaGrupowaZmianaStawkiVATClick, nullptr},
      {"PMIAkcjaGrupowaZmianaDrukarkiKuchennej", "Wybór &drukarki kuchennej",
       &L::PMIAkcjaGrupowaZmianaDrukarkiKuchennejClick, nullptr},
      {"PMIAkcjaGrupowaZmianaProfiluPrtMag", "Zmiana &profilu obsługi partii towarów",
       &L::PMIAkcjaGrupowaZmianaProfiluPrtMagClick, &L::PMIAkcjaGrupowaZmianaProfiluPrtMag},
      {"PMIAkcjaGrupowaUkrycNaKasie", "Ukryć towary na Ventro 7", &L::PMIAkcjaGrupowaUkrycNaKasieClick, nullptr},
      {"PMIAkcjaGrupowaKlonowanie", "K&lonowanie kartotek do wzorców przesunięć",
       &L::PMIAkcjaGrupowaKlonowanieClick, &L::PMIAkcjaGrupowaKlonowanie},
  };
  for (const auto& p : pozycje) {
    // The lambda outlives both p and the local table, so it takes a copy of the handler pointer
    // and not a reference to the row.
    auto obsluga = p.Obsluga;
    TMenuItem* item = NewItem(p.Napis, 0, false, true, [this, obsluga](TObject* s) { (this->*obsluga)(s); }, p.Nazwa);
    PopMenAkcjeGrupowe->GetItems()->Add(item);
    if (p.Pozycja) this->*p.Pozycja = item;
  }
}

// WybierzCel makes a list only when its pointer is null, so clearing the pointers lets a later
// pick build new ones. The last targets are kept.
void TDmTRVListaTowarow::ZwolnijListyAkcji() {
  FreeDataModule(AsortymentyAkcji);
  FreeDataModule(KategorieAkcji);
  FreeDataModule(ParametryAkcji);
  AsortymentyAkcji = nullptr;
  KategorieAkcji = nullptr;
  ParametryAkcji = nullptr;
}

bool TDmTRVListaTowarow::CzyPrawoEdycji() { return CzyPrawo(PrawoEdycji); }

// Uses the window remembered by the last ZatwierdzWybor; before that there may be none to refresh.
void TDmTRVListaTowarow::OdswiezOknoAkcji() {
  if (OknoAkcji) OknoAkcji->Odswiez(true);
}

bool TDmTRVListaTowarow::ZatwierdzWybor(TFmTRVWykazElementow* okno, TVelSetOfCoords* zaznaczone) {
  const bool piec = okno && okno->Tryb == 5;
  // The comparison's marks only mark: OK does nothing.
  if (piec && RodzajWykazu == 2) return false;
  // Only mode 5 with list kind 1 goes on to the group actions. Other modes and kinds keep the
  // ordinary confirmation of the base class.
  if (!piec || RodzajWykazu != 1) return TDmTRVListaElementow::ZatwierdzWybor(okno, zaznaczone);

  OknoAkcji = okno;
  // Emptied before the marks are read, so goods from an earlier OK cannot stay in and a null
  // zaznaczone ends in the message below.
  ZaznaczoneTowary.Clear();
  // The goods ids are the Y coordinates of the marks; the set of them is what all the actions work
  // on.
  if (zaznaczone) zaznaczone->ExtractSetOfY(-1, &ZaznaczoneTowary);
  // The value -1 stays when none of the marked goods is among the rows of the query.
  PierwszyZaznaczony = -1;
  if (ZaznaczoneTowary.GetCount() == 0) {
    Application->MessageBox("Nic nie zaznaczono", kOperacjeGrupowe, MB_OK | MB_ICONINFORMATION);
    return false;
  }
  // The walk moves the cursor of the query behind the window. Each begin needs its end, so the end
  // is called on the error path as well.
  Query->BeginScrollUpdate();
  try {
    // Finds the first marked item in the order of the list, not the lowest id: with rows 40, 12, 7
    // and marks on 7 and 12 the answer is 12. The VAT, printer and batch profile dialogs receive
    // it.
    for (Query->First(); !Query->GetEof(); Query->Next()) {
      TMField* pole = Query->FieldByName("TowId");
      if (!pole->GetIsNull() && ZaznaczoneTowary.Contains(pole->GetAsInteger())) {
        PierwszyZaznaczony = pole->GetAsInteger();
        break;
      }
    }
  } catch (...) {
    Query->EndScrollUpdate();
    throw;
  }
  Query->EndScrollUpdate();

  const bool prawo = CzyPrawoEdycji();
  // Every item on with the right; the profiles and the cloning then ask more.
  TMenuItem* menu = PopMenAkcjeGrupowe->GetItems();
  // The menu is reused, so each opening sets every item again and no state is left over from the
  // previous one.
  for (int i = 0; i < menu->GetCount(); ++i) {
    menu->GetItem(i)->SetEnabled(prawo);
    menu->GetItem(i)->SetVisible(true);
  }
  const bool partie = Wykazy->CzyPartieMagazynowe();
  PMIAkcjaGrupowaZmianaProfiluPrtMag->SetVisible(partie);
  PMIAkcjaGrupowaZmianaProfiluPrtMag->SetEnabled(prawo && partie);
  PMIAkcjaGrupowaKlonowanie->SetVisible(true);
  PMIAkcjaGrupowaKlonowanie->SetEnabled(CzyKlonowanieDozwolone());
  if (TMStatusButtonBar* pasek = okno->StatBar)
    if (TMStatusButton* ok = pasek->ButtonByName("OK")) ok->DoPopupMenu(PopMenAkcjeGrupowe);
  // The answer is false even after the menu was dropped, because the goods are handled by the
  // menu's handlers and not returned as a pick.
  return false;
}

// ---------------------------------------------------------------- target actions

void TDmTRVListaTowarow::PMIAkcjaGrupowaZmianaAsortymentuClick(TObject*) {
  if (!CzyPrawoEdycji()) return;
  if (!WybierzCel(AsortymentyAkcji, Wykazy, CelAsortyment)) return;
  bool maPodasortymenty = false;
  AnsiString nazwa;
  const AnsiString sciezka = SciezkaAsortymentu(Wykazy, CelAsortyment, maPodasortymenty, nazwa);
  if (!CzyPrzeniesc(ZaznaczoneTowary.GetCount(), "asortymentu", CelAsortyment, sciezka, kTytulAsortymentu)) return;
  // The step reads the target from CelAsortyment through the list, so the pick has to be finished
  // before the run starts.
  WykonajAkcjeGrupowa(kTytulAsortymentu, kPrzerwanePrzenoszenie,
                      [this](TFmTRVProgress* p) { PrzeniesDoAsortymentu(this, p); });
}

void TDmTRVListaTowarow::PMIAkcjaGrupowaZmianaKategoriiClick(TObject*) {
  if (!CzyPrawoEdycji()) return;
  if (!WybierzCel(KategorieAkcji, Wykazy, CelKategoria)) return;
  // Stays as the description when the picked category cannot be found in the list again.
  AnsiString opis = "???";
  if (KategorieAkcji->Znajdz(CelKategoria, -1)) KategorieAkcji->GetOpisPelny(opis);
  if (!CzyPrzeniesc(ZaznaczoneTowary.GetCount(), "kategorii", CelKategoria, opis, kTytulKategorii)) return;
  WykonajAkcjeGrupowa(kTytulKategorii, kPrzerwanePrzenoszenie,
                      [this](TFmTRVProgress* p) { PrzeniesDoKategorii(this, p); });
}

void TDmTRVListaTowarow::PMIAkcjaGrupowaZmianaParametruClick(TObject*) {
  if (!CzyPrawoEdycji()) return;
  if (!WybierzCel(ParametryAkcji, Wykazy, CelParametr)) return;
  TDataModulePtr<TDmTRVParametr> parametr = MakeDataModule<TDmTRVParametr>(nullptr, Wykazy);
  parametr->Wczytaj(CelParametr);
  // This dialog runs without the progress window of WykonajAkcjeGrupowa, so the refresh is done
  // here, and only when it answers true.
  if (GrupowaZmianaWartosciParametru(Wykazy, &ZaznaczoneTowary, parametr.get())) OdswiezOknoAkcji();
}

// ---------------------------------------------------------------- dialog actions

void TDmTRVListaTowarow::PMIAkcjaGrupowaMarzaRabatNarzutClick(TObject*) {
  if (!CzyPrawoEdycji()) return;
  const auto& akcja = AkcjeGrupowe().NarzucanieWarunkowSprzedazy;
  // The pricing dialog is reached through a registered callback. Without one the click ends in
  // this error instead of a call through an empty function, which would raise
  // std::bad_function_call.
  if (!akcja) throw ETRVWDError(WD2029_BrakImplementacji, "GrupoweNarzucanieWarunkowSprzedazy", nullptr);
  if (akcja(Wykazy, &ZaznaczoneTowary)) OdswiezOknoAkcji();
}

void TDmTRVListaTowarow::PMIAkcjaGrupowaZmianaStawkiVATClick(TObject*) {
  if (!CzyPrawoEdycji()) return;
  if (GrupowaZmianaStawkiVAT(Wykazy, &ZaznaczoneTowary, PierwszyZaznaczony)) OdswiezOknoAkcji();
}

void TDmTRVListaTowarow::PMIAkcjaGrupowaZmianaDrukarkiKuchennejClick(TObject*) {
  if (!CzyPrawoEdycji()) return;
  if (GrupowaZmianaDrukarkiKuchennej(Wykazy, &ZaznaczoneTowary, PierwszyZaznaczony)) OdswiezOknoAkcji();
}

void TDmTRVListaTowarow::PMIAkcjaGrupowaZmianaProfiluPrtMagClick(TObject*) {
  // Repeats the two conditions under which ZatwierdzWybor enables the item.
  if (!CzyPrawoEdycji() || !Wykazy->CzyPartieMagazynowe()) return;
  const auto& akcja = AkcjeGrupowe().ZmianaProfiluPrtMag;
  if (!akcja) throw ETRVWDError(WD2029_BrakImplementacji, "GrupowaZmianaProfiluPrtMag", nullptr);
  if (akcja(Wykazy, &ZaznaczoneTowary, PierwszyZaznaczony)) OdswiezOknoAkcji();
}

// ---------------------------------------------------------------- hiding and cloning

void TDmTRVListaTowarow::PMIAkcjaGrupowaUkrycNaKasieClick(TObject*) {
  if (!CzyPrawoEdycji()) return;
  const AnsiString pytanie = "Zaznaczono towarów: " + IntToStr(ZaznaczoneTowary.GetCount()) +
                             ".\r\n"
                             "Czy zmienić ustawienie parametru \"ukryć na Ventro 7\":\r\n\r\n"
                             " TAK - ukrywać wybrane towary na kasach\r\n"
                             " NIE - wyłączyć ukrywanie wybranych towarów na kasach\r\n"
                             " ANULUJ - anulowanie operacji\r\n";
  const int odpowiedz = Application->MessageBox(pytanie, kTytulUkrycia, MB_YESNOCANCEL | MB_ICONQUESTION);
  // Cancel, or closing the box, leaves UkrywacNaKasach and the goods untouched.
  if (odpowiedz != IDYES && odpowiedz != IDNO) return;
  // Has to be set before the run, since ZmienPartiami builds both its selection and its update
  // from it.
  UkrywacNaKasach = odpowiedz == IDYES;
  WykonajAkcjeGrupowa(kTytulUkrycia,
                      "Operacja została przerwana.\r\nParametr mógł zostać zmieniony tylko dla części towarów.",
                      [this](TFmTRVProgress* p) { ZmienUkrycNaKasie(this, p); });
}

// Cloning makes new goods cards into move patterns: the item and its
// handler ask the same.
bool TDmTRVListaTowarow::CzyKlonowanieDozwolone() {
  return CzyPrawoEdycji() && CzyPrawo(PrawoWzorcow) && CzyPrawo(PrawoDodawania) && CzyWzorcePrzesuniecDozwolone(Wykazy);
}

void TDmTRVListaTowarow::PMIAkcjaGrupowaKlonowanieClick(TObject*) {
  if (!CzyKlonowanieDozwolone()) return;
  // Starts from zero each time, so a percentage from an earlier cloning is not offered again.
  ProcentStraty = 0;
  if (!PodajOpcjeKlonowania(ProcentStraty, ZaznaczoneTowary.GetCount())) return;
  WykonajAkcjeGrupowa(kTytulKlonowania, "Operacja została przerwana",
                      [this](TFmTRVProgress* p) { KlonujKartoteki(this, p); });
}

void TDmTRVListaTowarow::WykonajAkcjeGrupowa(const char* tytul, const char* przerwana,
                                             std::function<void(TFmTRVProgress*)> krok) {
  Wykazy->Baza->WeryfikacjaHaslaPrzedOperacjaSerwisowa(3);
  // Cleared before every run, because the message about an interruption would otherwise show the
  // numbers of the previous action.
  PotrzebneWAkcji = ZmienioneWAkcji = 0;
  if (UruchomZPostepem(Wykazy, true, nullptr, std::move(krok)))
    Application->MessageBox(kSukces, tytul, MB_OK | MB_ICONINFORMATION);
  else
    Application->MessageBox(AnsiString(przerwana) + "\r\n" + OpisPrzerwanejOperacji(ZmienioneWAkcji, PotrzebneWAkcji),
                            tytul, MB_OK | MB_ICONWARNING);
  // Done after an interruption too, as part of the goods may already have been changed.
  OdswiezOknoAkcji();
}

// ---------------------------------------------------------------- steps

void PrzeniesDoAsortymentu(TDmTRVListaTowarow* lista, TFmTRVProgress* postep) {
  ZmienPartiami(lista, postep, TRodzajZmiany::Asortyment);
}

void PrzeniesDoKategorii(TDmTRVListaTowarow* lista, TFmTRVProgress* postep) {
  ZmienPartiami(lista, postep, TRodzajZmiany::Kategoria);
}

void ZmienUkrycNaKasie(TDmTRVListaTowarow* lista, TFmTRVProgress* postep) {
  ZmienPartiami(lista, postep, TRodzajZmiany::Ukrycie);
}

// For each candidate a new card and a move pattern are prepared in memory, then both are saved
// with their notes in one transaction. An error or an interruption keeps the pairs that are
// already committed.
void KlonujKartoteki(TDmTRVListaTowarow* lista, TFmTRVProgress* postep) {
  postep->RozpocznijEtap("Operacja klonowania kartotek");
  const TVelSetOfIntegers& zaznaczone = lista->ZaznaczoneTowary;
  const int ile = zaznaczone.GetCount();
  if (ile == 0) return;
  TDmTRVWDWykazy* wykazy = lista->Wykazy;
  TTRVBazaDanych* baza = wykazy->Baza;

  postep->UstawTekst2("Analiza potrzeb...");
  TVelSetOfIntegers kandydaci(100);
  {
    int nrSklepu = 0, iloscSklepow = 0;
    const bool sklep = wykazy->CzySklepSieci(nrSklepu, iloscSklepow, false);
    // Goods with the linking note are left out, both sources and clones, so a second run over the
    // same marks takes up only what remains. In a shop of a network goods with a CKU are left out
    // as well.
    ZaznaczoneWsrod(baza, zaznaczone,
                    "select T.TowId from Towar T\r\n"
                    "where not exists (select N.TowId from Notatki N where N.TowId = T.TowId and N.Kolejnosc = " +
                        IntToStr(kNotatkaKlonu) + ")\r\n",
                    "T.TowId", sklep ? "and   T.CKU = ''\r\n" : "", kandydaci);
  }
  const int ileKandydatow = kandydaci.GetCount();
  lista->PotrzebneWAkcji = ileKandydatow;
  postep->UstawTekst2("Można wykonać operację dla " + IntToStr(ileKandydatow) + " z zaznaczonych " + IntToStr(ile));
  if (postep->CzyPrzerwano()) Abort();
  Sleep(100);

  // These helpers are made once and reused for all goods; only the clone is created anew in every
  // pass.
  TDataModulePtr<TDmTRVTowar> zrodlo = MakeDataModule<TDmTRVTowar>(nullptr, wykazy);
  TDataModulePtr<TDmTRVWzorzec> wzorzec = MakeDataModule<TDmTRVWzorzec>(nullptr, wykazy);
  TDataModulePtr<TDmTRVListaKodowWazonych> kody = MakeDataModule<TDmTRVListaKodowWazonych>(nullptr, wykazy, false);
  kody->Odswiez();
  std::unique_ptr<TTRVMarzownikTowaru> marzownik(UtworzMarzownikTowaru(wykazy, 1));
  const AnsiString prefix = wykazy->GetParam(64, true)->GetAsString();
  const AnsiString sufix = wykazy->GetParam(65, true)->GetAsString();
  const int procent = lista->ProcentStraty;

  for (int i = 0; i < ileKandydatow; ++i) {
    const int towId = kandydaci.GetValues(i);
    zrodlo->Wczytaj(towId);
    TDataModulePtr<TDmTRVTowar> klon(static_cast<TDmTRVTowar*>(lista->UtworzElement(zrodlo.get())));

    AnsiString kod = zrodlo->GetKod();
    AnsiString nowyKod;
    // A weighed code leads to a weighed code for the clone, built on the prefix of the first entry
    // in the list. If the list is empty, the clone gets a free own code like any other item.
    if (kody->GetIlosc() > 0 && RozpoznajRodzajKodu(kod, false) == 5) {
      kody->UstawIndeks(0);
      nowyKod = IntToStr(static_cast<TDmTRVKodWazony*>(kody->ElementBiezacy())->GetPrefix());
      // Kept for the error text, because nowyKod is handed to the call below to be filled in.
      const AnsiString przedrostek = nowyKod;
      // A bare prefix is no code: without a new weighed code there is no clone.
      if (!kody->UzupelnijKodWazony(nowyKod, 0))
        throw Exception("Nie nadano nowego kodu ważonego z przedrostkiem " + przedrostek + " dla klonu towaru „" +
                        zrodlo->GetNazwa() + "”.");
    } else {
      nowyKod = kody->PodajWolnyKodWlasny();
    }
    klon->SetKod(nowyKod);
    klon->SetNazwa(prefix + zrodlo->GetNazwa() + sufix);
    // A source without a CKU gives the clone none here; one that has it gets a free one, so the
    // two cards do not share it.
    if (!Trim(zrodlo->GetCKU()).empty()) {
      AnsiString cku;
      klon->PodajWolneCKU(cku);
      klon->SetCKU(cku);
    }
    Extended cena = zrodlo->GetCenaDet();
    // The price falls by the percentage: 10.00 with 15 gives 10 - 10 * 15 * 0.01 = 8.50, kept to
    // four decimals before the margin object adjusts it.
    cena = TxfTools::Round(cena - cena * procent * 0.01, 4);
    klon->SetCenaDet(marzownik->DociagnijCene(klon->GetStawka(), cena, 0));

    wzorzec->Nowy();
    wzorzec->UstawTypWzorca(1);
    wzorzec->UstawNazwe(NazwaWzorca(wykazy, klon->GetNazwa()));
    wzorzec->UstawParam1(procent);
    // The source enters the pattern with 0 on the plus side and 1 on the minus side; the clone is
    // added below the other way round.
    const int pierwsza = wzorzec->DodajPozycje(towId, -1);
    wzorzec->UstawIloscPlus(pierwsza, 0);
    wzorzec->UstawIloscMinus(pierwsza, 1);

    baza->StartTransakcji();
    try {
      // The clone is saved first, because its id is needed for the second pattern position and for
      // the notes.
      const int klonId = klon->Zapisz();
      const int druga = wzorzec->DodajPozycje(klonId, -1);
      wzorzec->UstawIloscPlus(druga, 1);
      wzorzec->UstawIloscMinus(druga, 0);
      const AnsiString wzId = TxTools::ToDBField(IntToStr(wzorzec->Zapisz()), -1);
      // Both cards get the pattern's id as note text. This row is what the analysis above looks
      // for.
      for (const int id : {towId, klonId})
        baza->ExecSQL("Insert into Notatki (TowId, Kolejnosc, Tekst, KoniecLinii) values (" + IntToStr(id) + ", " +
                      IntToStr(kNotatkaKlonu) + ", " + wzId + ", 0)");
      baza->ExecSQL("Update Towar set Zmiana = getDate() where TowId in (" + IntToStr(towId) + ", " +
                    IntToStr(klonId) + ")");
      baza->KoniecTransakcji();
    } catch (...) {
      // The commit lies inside the try, so an error can arrive with the transaction already
      // closed; the rollback is asked for only while one is open.
      if (baza->GetCzyWTransakcji()) baza->WycofTransakcji();
      throw;
    }
    lista->ZmienioneWAkcji = i + 1;
    // With 120 goods this runs after the 1st, 51st and 101st, so a wish to stop can wait for up to
    // fifty goods.
    if (i % 50 == 0) {
      postep->UstawTekst3("Gotowe dla: " + IntToStr(i + 1) + " z " + IntToStr(ileKandydatow));
      if (postep->CzyPrzerwano()) Abort();
      Sleep(50);
    }
  }
}
