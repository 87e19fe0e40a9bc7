// The goods card's controls after a refresh: the value each control shows and
// its state, case by case on a fresh database, and the parameters panel kept
// in step with the item's category.
#include "context/Dwykazy.h"
#include "context/Utrvkcen.h"
#include "controls/Cfgparam.h"
#include "controls/Msection.h"
#include "controls/Trvcbox.h"
#include "controls/Umheader.h"
#include "controls/Veledit.h"
#include "controls/Velgrid.h"
#include "goods/Dtrvtow.h"
#include "goods/classification/Ftrvparf.h"
#include "goods/classification/Ftrvpars.h"
#include "goods/windows/Ftrvfmtw.h"
#include "tests/goods/KartaTowaruTestSupport.h"
#include "tests/support/OknaTestSupport.h"
#include "tests/support/TestDb.h"
#include "tests/support/UiTestSupport.h"
#include "trvdb/Trvbaza.h"
#include "vcl/ui/Buttons.h"
#include "vcl/ui/ComCtrls.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/StdCtrls.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

using namespace trvtest;

namespace {

// Common ground for the case table and for the tab walk at the end: one category tree, three
// items, one item category with two parameters, and a user with a fixed set of rights. The
// expected texts and numbers below are taken from these rows, so a changed row here usually means
// changed expectations in several cases.
class KartaStanyBaza : public KartaTowaruBaza {
protected:
  void SetUp() override {
    // The base SetUp has to run first, because every insert below goes through baza.
    KartaTowaruBaza::SetUp();
    baza->ExecSQL("insert into Asort (AsId, Nazwa) values (3, 'Napoje'), (5, 'Soki')");
    // Makes assortment 3 the parent of 5. The path "Napoje / Soki" expected in the assortment hint
    // rests on this row.
    baza->ExecSQL("insert into Zasob (Tabela, Id, Typ, Sciezka) values (1052, 5, 'TREE_PARENT', '3')");
    baza->ExecSQL("insert into JM (JMId, Nazwa, Precyzja) values (1, 'szt.', 0), (2, 'kg', 3)");
    baza->ExecSQL("insert into Vat (Stawka) values (2300), (800), (500), (-1)");
    // Item 10 is a plain product, item 11 a set (TypTowaru 0 with SledzPartii 5) and item 12 a
    // returnable package (TypTowaru 1). KatId is left out, so a case that needs the parameters
    // panel sets the category itself before the card opens.
    baza->ExecSQL(
        "insert into Towar (TowId, Nazwa, Skrot, Kod, AsId, JMId, TypTowaru, SledzPartii, Stawka, CenaEw, CenaDet,"
        " CenaHurt, CenaDod, CenaNoc, PoziomCen, Aktywny, Indeks2, Zmiana) values"
        " (10, 'Sok jabłkowy 1 l', 'Sok jab 1l', '5900001000014', 5, 1, 0, 0, 2300, 7, 10, 9, 9.5, 11, 0, 1,"
        " '10.32', 45000.5),"
        " (11, 'Zestaw śniadaniowy', 'Zestaw', '5900004000011', 3, 1, 0, 5, 800, 12, 25, 23, 24, 26, 0, 1, '10.71',"
        " 45000.5),"
        " (12, 'Butelka zwrotna 0,5 l', 'Butelka', '5900002000013', 3, 1, 1, 0, -1, 0.3, 0.5, 0.5, 0.5, 0.5, 0, 1,"
        " '', 45000.5)");
    // A category with a range and a list parameter.
    baza->ExecSQL("insert into Kategoria (KatId, Nazwa) values (4, 'Soki owocowe')");
    // Parameter 5 gets a range frame and parameter 3 a list frame. The blanks around the first
    // name are deliberate: the caption is expected without them, as "Pojemność [ml]:".
    baza->ExecSQL(
        "insert into Parametr (ParId, Nazwa, TypPar, WartMin, WartMax) values (5, ' Pojemność [ml] ', 1, 250, 2000),"
        " (3, 'Smak', 0, 0, 0)");
    // The list order (4, 2, 6) differs from the numeric order (2, 4, 6). This lets a case tell
    // "smallest number", which is 2, from "first on the list", which is 4.
    baza->ExecSQL(
        "insert into ParWartosc (ParId, Wartosc, KolejnoscListy, Tekst) values (3, 4, 1, 'jabłkowy'),"
        " (3, 2, 2, 'pomarańczowy'), (3, 6, 3, 'wieloowocowy')");
    // Kolejnosc puts parameter 5 in frame 0 and parameter 3 in frame 1, the indexes the cases use.
    // The defaults are 1000 for the range and 6, "wieloowocowy", for the list.
    baza->ExecSQL("insert into KatParam (KatId, ParId, Kolejnosc, WartDom) values (4, 5, 1, 1000), (4, 3, 2, 6)");
    // Right 11 is the one the read-only case takes away again, so it must be granted here.
    Prawa({11, 12, 13, 26, 67, 68, 77, 78, 94});
    UtworzWykazy();
    // Baseline settings. A case overrides single numbers through UstawTu before the card opens,
    // for example 49 set to "2".
    Ustaw({{0, "0"}, {59, "0"}, {22, "0"}, {23, "0"}, {49, "0"}, {41, "1"}, {45, "1"}});
    UtworzTowar();
  }
  // Opens the card of the item (-1: a new one) and runs krok in it.
  void Edytuj(int towId, const std::function<void(TFmTRVFormularzTowaru*)>& krok) {
    // Any negative number means a new item, not only -1.
    if (towId >= 0)
      t->Wczytaj(towId);
    else
      t->Nowy();
    // The step is handed over before the card is opened, because krok runs while t->Edytuj() has
    // the window up. By the time Edytuj returns, the checks are done and the form must no longer
    // be used.
    NaOknie<TFmTRVFormularzTowaru>(script, krok);
    t->Edytuj();
  }
public:
  // Public and static so that the lambdas of the table, which are not members of the fixture, can
  // call it. The texts come back in display order, so a comparison also checks the order.
  static std::vector<std::string> Pozycje(TTRVComboBox* c) {
    std::vector<std::string> w;
    for (int i = 0; i < c->GetItems()->GetCount(); ++i) w.push_back(c->GetItems()->GetStrings(i));
    return w;
  }
};

// ------------------------------------------------------------------ the table of states

struct Stan {
  // Becomes part of the test's name through the generator at INSTANTIATE_TEST_SUITE_P, so it must
  // be unique in the table and hold only ASCII letters, digits and underscores.
  const char* nazwa;
  int towId;
  // Before the card opens: the database and the settings.
  std::function<void(KartaStanyBaza&)> przed;
  // Inside the card.
  std::function<void(TFmTRVFormularzTowaru*, TDmTRVTowar*)> sprawdz;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in its
// messages instead of a dump of the struct's bytes.
void PrintTo(const Stan& s, std::ostream* os) { *os << s.nazwa; }

// Opens the protected members of the fixture to the free functions and lambdas of the table
// through public accessors. It adds no set-up of its own.
class KartaStany : public KartaStanyBaza, public ::testing::WithParamInterface<Stan> {
public:
  TTRVBazaDanych* Baza() { return baza.get(); }
  TDmTRVWDWykazy* Wykazy() { return wykazy.get(); }
  void UstawTu(std::initializer_list<std::pair<int, const char*>> u) { Ustaw(u); }
};

// The downcast is valid only when f really is a KartaStany. That holds for the przed steps, which
// the parametrised test calls with *this; a test built directly on KartaStanyBaza must use baza
// instead.
void Sql(KartaStanyBaza& f, const std::string& sql) { static_cast<KartaStany&>(f).Baza()->ExecSQL(sql); }

// The head office's sale-price record of item 10.
void CenySp(KartaStanyBaza& f, int rodzaj, bool czesc4, bool czesc6) {
  // Central management of items is off unless a case turns it on; the status case without it
  // expects an empty status box.
  static_cast<KartaStany&>(f).Wykazy()->KontrolaCentralna->ZarzTowK = true;
  // The price record is stored as a note under Kolejnosc 11, while the status record of a later
  // case uses 10. The two can therefore be set independently.
  Sql(f, "insert into Notatki (TowId, Kolejnosc, Tekst) values (10, 11, '" +
             ZakodujKCCenySp(rodzaj, czesc4, czesc6, 12.3, 0.2, 0.3, 0.25) + "')");
}

// Each row gives a name, an item, an optional preparation (nullptr when the common rows are
// enough) and the checks. The preparation runs when the item module already exists but before the
// item is loaded, so changes made with SQL are picked up by the load.
const Stan stany[] = {
    {"ZestawMaZablokowanaTylkoCeneDetaliczna", 11, nullptr,
     [](TFmTRVFormularzTowaru* f, TDmTRVTowar*) {
       EXPECT_FALSE(f->MEdCenaDet->GetEnabled());
       EXPECT_EQ(f->MEdCenaDet->GetFont()->GetColor(), clGrayText);
       EXPECT_TRUE(f->MEdCenaHurt->GetEnabled());
       EXPECT_TRUE(f->MEdCenaNoc->GetEnabled());
       EXPECT_TRUE(f->MEdCenaDod->GetEnabled());
       // Item 11 has TypTowaru 0, so the type number alone would not lead to entry 5; the expected
       // index equals its SledzPartii.
       EXPECT_EQ(f->CbTypTowaru->GetItemIndex(), 5);
     }},
    {"CenyPromocyjneTylkoDoOdczytuZwykleEdytowalne", 10,
     [](KartaStanyBaza& f) { Sql(f, "insert into Notatki (TowId, Kolejnosc, Tekst) values (10, 2, '1;S;12;11;11.5;13')"); },
     [](TFmTRVFormularzTowaru* f, TDmTRVTowar*) {
       TMEditor* ceny[] = {f->MEdCenaDet, f->MEdCenaHurt, f->MEdCenaNoc, f->MEdCenaDod};
       // With the promotion note present the card opens on the promotional prices, so the editors
       // are closed before any click. The two clicks then check that the state follows the chosen
       // view in both directions.
       for (TMEditor* e : ceny) EXPECT_FALSE(e->GetEnabled()) << e->GetName();
       Click(f->SbCenyZwykle);
       for (TMEditor* e : ceny) EXPECT_TRUE(e->GetEnabled()) << e->GetName();
       Click(f->SbCenyPromocyjne);
       for (TMEditor* e : ceny) EXPECT_FALSE(e->GetEnabled()) << e->GetName();
     }},
    {"AsortymentPokazujeNazweZeSciezkaWPodpowiedzi", 10, nullptr,
     [](TFmTRVFormularzTowaru* f, TDmTRVTowar* t) {
       EXPECT_EQ(f->EdAsortyment->GetText(), "Soki");
       EXPECT_EQ(f->EdAsortyment->GetHint(), "Napoje / Soki");
       EXPECT_TRUE(f->EdAsortyment->GetReadOnly());
       EXPECT_TRUE(f->SbAsortyment->GetEnabled());
       // Setting a value in the item module is followed by an explicit DaneDoKontrolki for the
       // control concerned; the checks read the control only after that refresh. Here -1 stands
       // for no assortment.
       t->SetAsId(-1);
       f->DaneDoKontrolki(f->EdAsortyment);
       EXPECT_EQ(f->EdAsortyment->GetText(), "");
       EXPECT_EQ(f->EdAsortyment->GetHint(), "nie wybrano asortymentu");
     }},
    {"KategoriaSpozaListyToNieWybranaIPustyPanel", 10,
     [](KartaStanyBaza& f) { Sql(f, "update Towar set KatId = 4 where TowId = 10"); },
     [](TFmTRVFormularzTowaru* f, TDmTRVTowar* t) {
       // Entry 0 is the "<nie wybrana>" line, so the only category in the database, number 4, sits
       // at index 1.
       EXPECT_EQ(f->CbKategoria->GetItemIndex(), 1);
       EXPECT_EQ(f->PanelParametrow->GetIlosc(), 2);
       // Building the frames takes neither the focus nor the page.
       EXPECT_EQ(f->PgCtrl->GetActivePage(), f->TsCeny);
       EXPECT_EQ(f->PanelParametrow->IndeksAktywnego(), -1);
       EXPECT_TRUE(f->TsParametry->GetTabVisible());
       // A rebuild keeps the focus where it is when no frame had it.
       f->AktywujKontrolke(f->CbKategoria);
       // Going through -1 empties the panel and going back to 4 builds the frames anew. Setting 4
       // over 4 would test nothing, since an unchanged parameter list keeps its frames.
       t->SetKatId(-1);
       f->DaneDoKontrolki(f->PanelParametrow);
       t->SetKatId(4);
       f->DaneDoKontrolki(f->PanelParametrow);
       EXPECT_EQ(f->PanelParametrow->GetIlosc(), 2);
       EXPECT_EQ(f->GetAktywnaKontrolka(), f->CbKategoria);
       EXPECT_EQ(f->PgCtrl->GetActivePage(), f->TsCeny);
       // No category 77 exists. The box must fall back to entry 0 and the panel must lose its two
       // frames, rather than keep those of category 4.
       t->SetKatId(77);
       f->OdswiezKontrolki();
       EXPECT_EQ(f->CbKategoria->GetItemIndex(), 0);
       EXPECT_EQ(f->CbKategoria->GetText(), "<nie wybrana>");
       EXPECT_EQ(f->PanelParametrow->GetIlosc(), 0);
     }},
    {"ZakresZGornaGranicaPonizejDolnej", 10,
     [](KartaStanyBaza& f) {
       // The limits are crossed on purpose: minimum 500, maximum 330. The upper one is raised to
       // the lower, giving the range 500 to 500, so the stored 1000 ends as 500, in the item and
       // not only on screen.
       Sql(f, "update Parametr set WartMin = 500, WartMax = 330 where ParId = 5");
       Sql(f, "update Towar set KatId = 4 where TowId = 10");
       Sql(f, "insert into TowWartosc (TowId, ParId, Wartosc) values (10, 5, 1000)");
     },
     [](TFmTRVFormularzTowaru* f, TDmTRVTowar* t) {
       auto* r = dynamic_cast<TFmTRVParametrZakres*>(f->PanelParametrow->GetParametr(0));
       ASSERT_NE(r, nullptr);
       EXPECT_EQ(r->WartMin, 500);
       EXPECT_EQ(r->WartMax, 500);
       EXPECT_EQ(t->GetWartoscParametru(5), 500);
     }},
    {"ListaZPowtorzonymNumeremPokazujeGoRazZPierwszymTekstem", 10,
     [](KartaStanyBaza& f) {
       // A list whose numbers repeat, as an older database may hold it.
       Sql(f, "drop table ParWartosc");
       Sql(f, "create table ParWartosc (ParId INTEGER, Wartosc INTEGER, KolejnoscListy INTEGER, Tekst TEXT)");
       Sql(f,
           "insert into ParWartosc (ParId, Wartosc, KolejnoscListy, Tekst) values (3, 4, 1, 'jabłkowy'),"
           " (3, 2, 2, 'pomarańczowy'), (3, 4, 3, 'jabłko'), (3, 6, 4, 'wieloowocowy')");
       Sql(f, "update Towar set KatId = 4 where TowId = 10");
       // Both stored values are unusable: 9 is not on the list of parameter 3, and 3000 lies above
       // the maximum of 2000 for parameter 5.
       Sql(f, "insert into TowWartosc (TowId, ParId, Wartosc) values (10, 3, 9), (10, 5, 3000)");
     },
     [](TFmTRVFormularzTowaru* f, TDmTRVTowar* t) {
       auto* r = dynamic_cast<TFmTRVParametrLista*>(f->PanelParametrow->GetParametr(1));
       ASSERT_NE(r, nullptr);
       EXPECT_EQ(KartaStanyBaza::Pozycje(r->CbWartosc),
                 (std::vector<std::string>{"jabłkowy", "pomarańczowy", "wieloowocowy"}));
       // Wartosci runs parallel to the combo's entries. The second 4 ("jabłko") is dropped from
       // both, so index 2 holds 6 and not the repeated number. The count is asserted first because
       // the next line reads that index.
       ASSERT_EQ(r->Wartosci.GetCount(), 3);
       EXPECT_EQ(r->Wartosci.GetValues(2), 6);
       // 9 is not on the list: the smallest number; 3000 clamped to the range.
       EXPECT_EQ(t->GetWartoscParametru(3), 2);
       EXPECT_EQ(r->CbWartosc->GetText(), "pomarańczowy");
       EXPECT_EQ(t->GetWartoscParametru(5), 2000);
     }},
    {"BrakujacaWartoscBierzeDomyslnaKategorii", 10,
     [](KartaStanyBaza& f) { Sql(f, "update Towar set KatId = 4 where TowId = 10"); },
     [](TFmTRVFormularzTowaru* f, TDmTRVTowar* t) {
       // The item has no TowWartosc rows here, so both numbers can only come from WartDom of
       // category 4.
       EXPECT_EQ(t->GetWartoscParametru(5), 1000);
       EXPECT_EQ(t->GetWartoscParametru(3), 6);
       auto* r = dynamic_cast<TFmTRVParametrLista*>(f->PanelParametrow->GetParametr(1));
       ASSERT_NE(r, nullptr);
       EXPECT_EQ(r->CbWartosc->GetText(), "wieloowocowy");
       EXPECT_EQ(f->PanelParametrow->GetParametr(0)->LblOpis->GetCaption(), "Pojemność [ml]:");
       // The frames stay while the category's list is unchanged.
       TFmTRVParametr* pierwsza = f->PanelParametrow->GetParametr(0);
       t->SetWartoscParametru(3, 4);
       f->DaneDoKontrolki(f->PanelParametrow);
       EXPECT_EQ(f->PanelParametrow->GetParametr(0), pierwsza);
       // r was fetched before the refresh and is read again here, which holds only because the
       // frames were not rebuilt. After a change of category such pointers must be fetched anew.
       EXPECT_EQ(r->CbWartosc->GetText(), "jabłkowy");
       EXPECT_TRUE(r->CzyEdycja());
     }},
    {"PrzebudowaOddajeFokusRamceOTymSamymNumerze", 10,
     [](KartaStanyBaza& f) {
       Sql(f, "insert into Kategoria (KatId, Nazwa) values (6, 'Napoje smakowe')");
       // Category 6 has the same two parameters in reverse order and with other defaults (2 and
       // 500). A value replaced by a default would therefore show up as a different number.
       Sql(f, "insert into KatParam (KatId, ParId, Kolejnosc, WartDom) values (6, 3, 1, 2), (6, 5, 2, 500)");
       Sql(f, "update Towar set KatId = 4 where TowId = 10");
     },
     [](TFmTRVFormularzTowaru* f, TDmTRVTowar* t) {
       f->PanelParametrow->PokazParametr(1);
       ASSERT_EQ(f->PanelParametrow->IndeksAktywnego(), 1);
       t->SetKatId(6);
       f->DaneDoKontrolki(f->PanelParametrow);
       ASSERT_EQ(f->PanelParametrow->GetIlosc(), 2);
       EXPECT_EQ(f->PanelParametrow->GetParametr(0)->ParId, 3);
       // Focus goes back by position, not by parameter. Frame 1 showed parameter 3 before the
       // change and shows parameter 5 after it, yet index 1 stays active.
       EXPECT_EQ(f->PanelParametrow->IndeksAktywnego(), 1);
       // The values found are kept: 6 is on the list, 1000 within the range.
       EXPECT_EQ(t->GetWartoscParametru(3), 6);
       EXPECT_EQ(t->GetWartoscParametru(5), 1000);
     }},
    {"BezPrawaEdycjiRamkiParametrowTylkoDoOdczytu", 10,
     [](KartaStanyBaza& f) {
       Sql(f, "update Towar set KatId = 4 where TowId = 10");
       // SetUp has already granted the rights, so deleting the row is followed by a refresh of the
       // user's data before the card opens.
       static_cast<KartaStany&>(f).Baza()->ExecSQL("delete from Uprawnienie where Rodzaj = 11");
       static_cast<KartaStany&>(f).Baza()->OdswiezDaneUzytkownika();
     },
     [](TFmTRVFormularzTowaru* f, TDmTRVTowar*) {
       EXPECT_FALSE(f->PanelParametrow->GetParametr(0)->CzyEdycja());
       EXPECT_FALSE(f->EdSkrot->GetEnabled());
       EXPECT_FALSE(f->CbKategoria->GetEnabled());
       // The notes are read-only while the other fields checked here are disabled, so this line
       // asks for a different property.
       EXPECT_TRUE(f->MemNotatki->GetReadOnly());
     }},
    {"KodDlaZamowienSpozaKodowDodatkowychToGlowny", 10,
     [](KartaStanyBaza& f) {
       Sql(f, "insert into KodDod (TowId, Kod, Skrot, Kolejnosc, PoziomCen, PrefPLU, IleWKodzie) values"
              " (10, '5900001000021', 'Sok 6 szt.', 1, 1, 0, 6), (10, '5900001000038', 'Sok karton', 2, 1, 0, 12)");
     },
     [](TFmTRVFormularzTowaru* f, TDmTRVTowar* t) {
       EXPECT_EQ(KartaStanyBaza::Pozycje(f->CbKodDlaZamowien),
                 (std::vector<std::string>{"< główny >", "5900001000021", "5900001000038"}));
       t->SetKodDlaZamowien("5900001000038");
       f->DaneDoKontrolki(f->CbKodDlaZamowien);
       EXPECT_EQ(f->CbKodDlaZamowien->GetItemIndex(), 2);
       // This code belongs to none of the item's additional codes. The box shows the main code
       // instead, and the count of 3 checks that the unknown code was not added to the list.
       t->SetKodDlaZamowien("5900001000099");
       f->DaneDoKontrolki(f->CbKodDlaZamowien);
       EXPECT_EQ(f->CbKodDlaZamowien->GetItemIndex(), 0);
       EXPECT_EQ(f->CbKodDlaZamowien->GetItems()->GetCount(), 3);
       EXPECT_EQ(f->GrDodKody->GetRows(), 3);
     }},
    {"ObslugaPartiiPozaListaToPierwszyProfil", 10,
     [](KartaStanyBaza& f) {
       Sql(f, "insert into Upgrade (Nr) values (117)");
       Sql(f, "insert into Konfig (ParGrupa, ParNazwa, ParWartosc) values ('ProfilePrtMag', 'A00_Nazwa', 'Standard'),"
              " ('ProfilePrtMag', 'A01_Nazwa', 'Leki z datą ważności'), ('ProfilePrtMag', 'A02_Nazwa', 'Elektronika')");
       // There are three profiles, so the valid positions are 0 to 2, and 5 must show the first.
       // The later value 2 shows the third, "Elektronika".
       Sql(f, "update Towar set ObslugaPartii = 5 where TowId = 10");
     },
     [](TFmTRVFormularzTowaru* f, TDmTRVTowar* t) {
       ASSERT_EQ(f->CbObslugaPartii->GetItems()->GetCount(), 3);
       EXPECT_EQ(f->CbObslugaPartii->GetItemIndex(), 0);
       EXPECT_EQ(f->CbObslugaPartii->GetText(), "Standard");
       t->SetObslugaPartii(2);
       f->DaneDoKontrolki(f->CbObslugaPartii);
       EXPECT_EQ(f->CbObslugaPartii->GetText(), "Elektronika");
     }},
    {"Ustawienie49PrzesuwaPrzyciskKompletuDoOpisu2", 10,
     [](KartaStanyBaza& f) { static_cast<KartaStany&>(f).UstawTu({{49, "2"}}); },
     [](TFmTRVFormularzTowaru* f, TDmTRVTowar*) {
       EXPECT_TRUE(f->SbKomplet->GetVisible());
       EXPECT_TRUE(f->SbKomplet->GetEnabled());
       // The button takes its room from the second description: it starts where that field ends,
       // and the two widths add up to 289, the full width of the first description.
       EXPECT_EQ(f->SbKomplet->GetTop(), f->EdOpis2->GetTop());
       EXPECT_EQ(f->SbKomplet->GetLeft(), f->EdOpis2->GetLeft() + f->EdOpis2->GetWidth());
       EXPECT_EQ(f->EdOpis2->GetWidth() + f->SbKomplet->GetWidth(), 289);
       EXPECT_EQ(f->EdOpis1->GetWidth(), 289);
       // Changed on the open form, so both descriptions are refreshed by hand. The button
       // disappears and the second description gets its full 289 back.
       f->PoleKompletu = 5;
       f->DaneDoKontrolki(f->EdOpis2);
       f->DaneDoKontrolki(f->EdOpis1);
       EXPECT_FALSE(f->SbKomplet->GetVisible());
       EXPECT_EQ(f->EdOpis2->GetWidth(), 289);
     }},
    {"NieczytelneOpakowanieToBladOdczytu", 10,
     [](KartaStanyBaza& f) {
       // No item 999 exists. The card shows an error text, but the link still counts as set: it
       // can be deleted and its quantity edited.
       Sql(f, "insert into Powiazanie (TowId, OpakId, IleWOpak, Tandem) values (10, 999, 1, 0)");
     },
     [](TFmTRVFormularzTowaru* f, TDmTRVTowar* t) {
       EXPECT_EQ(f->EdPowiazanie->GetText(), "<błąd odczytu>");
       EXPECT_TRUE(f->SbKasujPowiazanie->GetEnabled());
       EXPECT_TRUE(f->CbTandem->GetEnabled());
       EXPECT_TRUE(f->MEdIleWOpak->GetEnabled());
       EXPECT_EQ(f->MEdIleWOpak->GetColor(), clWindow);
       t->SetOpakId(12);
       f->DaneDoKontrolki(f->EdPowiazanie);
       EXPECT_EQ(f->EdPowiazanie->GetText(), "Butelka zwrotna 0,5 l");
       // Here -1 means no package. The link and the quantity are refreshed separately, and an
       // empty link must close the quantity editor and turn it to the button colour.
       t->SetOpakId(-1);
       f->DaneDoKontrolki(f->EdPowiazanie);
       f->DaneDoKontrolki(f->MEdIleWOpak);
       EXPECT_EQ(f->EdPowiazanie->GetText(), "");
       EXPECT_FALSE(f->SbKasujPowiazanie->GetEnabled());
       EXPECT_FALSE(f->MEdIleWOpak->GetEnabled());
       EXPECT_EQ(f->MEdIleWOpak->GetColor(), clBtnFace);
     }},
    {"CenaNarzuconaBlokujeMarzeCenyIGranice", 10, [](KartaStanyBaza& f) { CenySp(f, 2, false, false); },
     [](TFmTRVFormularzTowaru* f, TDmTRVTowar*) {
       // Record kind 2 locks all five editors even though both part flags are false.
       for (TMEditor* e : {f->MEdEmpMarza, f->MEdEmpCenaSpNetto, f->MEdEmpCenaSpBrutto, f->MEdEmpMarzaMin,
                           f->MEdEmpMarzaMax})
         EXPECT_FALSE(e->GetEnabled()) << e->GetName();
     }},
    {"Rekord3ZCzescia6TBlokujeTylkoGranice", 10, [](KartaStanyBaza& f) { CenySp(f, 3, false, true); },
     [](TFmTRVFormularzTowaru* f, TDmTRVTowar*) {
       // With kind 3 the flags decide. czesc6 alone closes the margin limits and leaves the margin
       // and the net price open.
       EXPECT_TRUE(f->MEdEmpMarza->GetEnabled());
       EXPECT_TRUE(f->MEdEmpCenaSpNetto->GetEnabled());
       EXPECT_FALSE(f->MEdEmpCenaSpBrutto->GetEnabled());  // prices entered net
       EXPECT_FALSE(f->MEdEmpMarzaMin->GetEnabled());
       EXPECT_FALSE(f->MEdEmpMarzaMax->GetEnabled());
     }},
    {"Rekord3ZCzesciami4I6TBlokujeCenyIGranice", 10, [](KartaStanyBaza& f) { CenySp(f, 3, true, true); },
     [](TFmTRVFormularzTowaru* f, TDmTRVTowar*) {
       // With both flags true the margin and the net price are locked as well as the limits. The
       // next case shows that czesc4 without czesc6 locks nothing, so the flags cannot be read
       // independently.
       EXPECT_FALSE(f->MEdEmpMarza->GetEnabled());
       EXPECT_FALSE(f->MEdEmpCenaSpNetto->GetEnabled());
       EXPECT_FALSE(f->MEdEmpMarzaMin->GetEnabled());
     }},
    {"Rekord3ZCzescia6NNieBlokujeNiczego", 10, [](KartaStanyBaza& f) { CenySp(f, 3, true, false); },
     [](TFmTRVFormularzTowaru* f, TDmTRVTowar*) {
       // The gross price is left out of this loop, as it stays closed while prices are entered
       // net, whatever the record says.
       for (TMEditor* e : {f->MEdEmpMarza, f->MEdEmpCenaSpNetto, f->MEdEmpMarzaMin, f->MEdEmpMarzaMax})
         EXPECT_TRUE(e->GetEnabled()) << e->GetName();
       EXPECT_TRUE(f->CbEmpStatusZak->GetEnabled());
       // Only the price record exists here, not a status record, so the card shows the permitted
       // status of a local, unverified item and leaves it editable.
       EXPECT_EQ(f->CbEmpStatusZak->GetText(), "DOZWOLONY");
       EXPECT_EQ(f->LblEmpStatusTow->GetCaption(), "Pochodzenie: lokalny, zweryfikowany: nie.");
       EXPECT_FALSE(f->MEdEmpCenaPoPromNetto->GetVisible());
     }},
    {"StatusCentralnyZakazanyZweryfikowany", 10,
     [](KartaStanyBaza& f) {
       static_cast<KartaStany&>(f).Wykazy()->KontrolaCentralna->ZarzTowK = true;
       Sql(f, "insert into Notatki (TowId, Kolejnosc, Tekst) values (10, 10, '" +
                  ZakodujKCStatus(-1, true, true, 46000, false) + "')");
     },
     [](TFmTRVFormularzTowaru* f, TDmTRVTowar*) {
       EXPECT_EQ(f->CbEmpStatusZak->GetText(), "ZABRONIONY");
       // A status set by the head office is shown but cannot be changed on the card, unlike the
       // local one in the previous case.
       EXPECT_FALSE(f->CbEmpStatusZak->GetEnabled());
       EXPECT_EQ(f->LblEmpStatusTow->GetCaption(), "Pochodzenie: centralny, zweryfikowany: tak.");
       EXPECT_TRUE(f->LblEmpStatusTow->GetVisible());
     }},
    {"BezZarzadzaniaTowaramiPrzezCentraleStatusPusty", 10, nullptr,
     [](TFmTRVFormularzTowaru* f, TDmTRVTowar*) {
       // Index -1 means nothing is selected at all, which differs from the "DOZWOLONY" shown when
       // management is on and no status record exists.
       EXPECT_EQ(f->CbEmpStatusZak->GetItemIndex(), -1);
       EXPECT_FALSE(f->CbEmpStatusZak->GetEnabled());
       EXPECT_EQ(f->LblEmpStatusTow->GetCaption(), "");
     }},
    {"NowyTowarBezHistoriiDostawIHarmonogramu", -1, nullptr,
     [](TFmTRVFormularzTowaru* f, TDmTRVTowar*) {
       // A new item has no stored record yet, so all four buttons are closed. The next case checks
       // the same four on the stored item 10.
       for (TSpeedButton* b : {f->SbDostawy, f->SbEmpDostawy, f->SbHZC, f->SbEmpHZC})
         EXPECT_FALSE(b->GetEnabled()) << b->GetName();
     }},
    {"ZapisanyTowarMaHistorieDostawIHarmonogram", 10, nullptr,
     [](TFmTRVFormularzTowaru* f, TDmTRVTowar*) {
       for (TSpeedButton* b : {f->SbDostawy, f->SbEmpDostawy, f->SbHZC, f->SbEmpHZC})
         EXPECT_TRUE(b->GetEnabled()) << b->GetName();
     }},
    {"BliznieWysylaniaICenyOtwartejOdswiezaneRazem", 10, nullptr,
     [](TFmTRVFormularzTowaru* f, TDmTRVTowar* t) {
       t->SetWysylacNaKasy(true);
       t->SetCenaOtwarta(2);
       // The first refresh names the Emp twin and the second the ordinary one, so the pairs are
       // checked from both sides: whichever control is refreshed, its counterpart must follow.
       f->DaneDoKontrolki(f->CbEmpWysylacNaKasy);
       f->DaneDoKontrolki(f->CbCenaOtwarta);
       EXPECT_TRUE(f->CbWysylacNaKasy->GetChecked());
       EXPECT_TRUE(f->CbEmpWysylacNaKasy->GetChecked());
       EXPECT_EQ(f->CbEmpCenaOtwarta->GetText(), "tylko rabat z karty");
       EXPECT_EQ(f->CbCenaOtwarta->GetText(), "tylko rabat z karty");
     }},
    {"OpakowanieBezDostawcowIZZakladkaStanow", 12, nullptr,
     [](TFmTRVFormularzTowaru* f, TDmTRVTowar*) {
       // Item 12 is a package: the stock and parameter tabs stay, the additional codes and
       // suppliers go, and the parameters tab keeps its logistics panel without the
       // parametrisation one.
       EXPECT_TRUE(f->TsStany->GetTabVisible());
       EXPECT_FALSE(f->TsDodKody->GetTabVisible());
       EXPECT_FALSE(f->TsDostawcy->GetTabVisible());
       EXPECT_TRUE(f->TsParametry->GetTabVisible());
       EXPECT_TRUE(f->PanLogistyczne->GetVisible());
       EXPECT_FALSE(f->PanParametryzacja->GetVisible());
       EXPECT_FALSE(f->BvParametry->GetVisible());
       EXPECT_TRUE(f->PanKoszty->GetVisible());
     }},
    {"DostawcyBezStatusuGdyCentralaNieZarzadzaZrodlami", 10, nullptr,
     [](TFmTRVFormularzTowaru* f, TDmTRVTowar*) {
       EXPECT_FALSE(f->HdDostawcy->GetSections()->Find("Status")->GetActive());
       EXPECT_EQ(f->HdDostawcy->GetHeight(), 1);
       EXPECT_EQ(f->GrDostawcy->GetRows(), 1);
     }},
    {"EdytorPoZatwierdzeniuPokazujeStanIDaneBezOtwartejEdycji", 10, nullptr,
     [](TFmTRVFormularzTowaru* f, TDmTRVTowar*) {
       f->AktywujKontrolke(f->MEdMarza);
       // Messages are pumped after the focus change and again after Tab, so that work queued by
       // either is done before the editor is typed into or examined.
       Application->ProcessMessages();
       TypeText(f->MEdMarza, "25");
       PressKey(f->MEdMarza, VK_TAB);
       Application->ProcessMessages();
       EXPECT_FALSE(f->MEdMarza->GetEditorMode());
       EXPECT_TRUE(f->MEdMarza->GetEnabled());
       EXPECT_NE(f->GetAktywnaKontrolka(), f->MEdMarza);
     }},
    {"WyslanyNaKasyBlokujeTypSkrotKodIStawke", 10,
     [](KartaStanyBaza& f) {
       // Marks the item as sent to a till with its current main code. Together with settings 34
       // and 35 this closes the type, the short name, the code and the VAT rate, while the full
       // name stays editable.
       Sql(f, "insert into KasTow (TowId, KasaId, FlagaExp, KodWyslany) values (10, 1, 0, '5900001000014')");
       static_cast<KartaStany&>(f).UstawTu({{34, "1"}, {35, "1"}});
     },
     [](TFmTRVFormularzTowaru* f, TDmTRVTowar*) {
       EXPECT_FALSE(f->CbTypTowaru->GetEnabled());
       EXPECT_FALSE(f->EdSkrot->GetEnabled());
       EXPECT_FALSE(f->EdKodGlowny->GetEnabled());
       EXPECT_FALSE(f->CbStawka->GetEnabled());
       EXPECT_TRUE(f->EdNazwa->GetEnabled());
     }},
};

// Runs one row of the table: preparation, opening of the card, checks inside it. A failed ASSERT
// in sprawdz leaves only that lambda, so the checks after the card is closed still run.
TEST_P(KartaStany, ControlShowsTheItemsValueAndState) {
  const Stan& s = GetParam();
  if (s.przed) s.przed(*this);
  // Guards against an empty pass: if the card never opened, no check would run and the case would
  // otherwise succeed.
  bool otwarta = false;
  Edytuj(s.towId, [&](TFmTRVFormularzTowaru* f) {
    otwarta = true;
    s.sprawdz(f, t.get());
  });
  EXPECT_TRUE(otwarta);
  // Exceptions collected by the test support during the run also fail the case, even when every
  // control looked right.
  EXPECT_TRUE(TakeExceptions().empty());
}

// Names each test after its row, so a single case can be picked with a filter; the default would
// be a bare index.
INSTANTIATE_TEST_SUITE_P(Przypadki, KartaStany, ::testing::ValuesIn(stany),
                         [](const ::testing::TestParamInfo<Stan>& i) { return std::string(i.param.nazwa); });

// ------------------------------------------------------------------ the tabs on screen

TEST_F(KartaStanyBaza, EveryTabWithACategoryAndCosts) {
  // Fills the item so that the tabs have something to show: a category with both parameter values,
  // a package, an additional code, a description and a shelf life.
  baza->ExecSQL("update Towar set KatId = 4, Opis1 = 'tłoczony', TermWazn = 180 where TowId = 10");
  baza->ExecSQL("insert into Powiazanie (TowId, OpakId, IleWOpak, Tandem) values (10, 12, 1, 0)");
  baza->ExecSQL("insert into TowWartosc (TowId, ParId, Wartosc) values (10, 5, 1000), (10, 3, 4)");
  baza->ExecSQL(
      "insert into KodDod (TowId, Kod, Skrot, Kolejnosc, PoziomCen, PrefPLU, IleWKodzie) values"
      " (10, '5900001000021', 'Sok 6 szt.', 1, 1, 0, 6)");
  Ustaw({{49, "2"}});
  Edytuj(10, [&](TFmTRVFormularzTowaru* f) {
    for (TTabSheet* s : {f->TsCeny, f->TsParametry, f->TsOpisDodatkowy, f->TsStany, f->TsDodKody, f->TsDostawcy,
                         f->TsGastro}) {
      // A hidden tab ends the walk here, because the remaining steps need the sheet to be
      // selectable.
      ASSERT_TRUE(s->GetTabVisible()) << s->GetName();
      f->PgCtrl->SetActivePage(s);
      // Lets the newly selected page handle its pending messages before the window is checked. The
      // sheet's name goes into the check's name, which keeps the seven results apart.
      Application->ProcessMessages();
      CheckWindow(f, "FmTRVFormularzTowaru-stany-" + s->GetName());
    }
    EXPECT_EQ(f->EdPowiazanie->GetText(), "Butelka zwrotna 0,5 l");
    EXPECT_EQ(f->EdTermWazn->GetText(), "180");
    EXPECT_EQ(f->PanelParametrow->GetIlosc(), 2);
  });
}

}  // namespace
