// The EDI identification window's actions: picking, restoring, creating and
// unlinking goods for the lines, the goods made from the lines with the name
// caches, the command bar with its keys and searches, and the name search
// dialog.
#include "context/Dwykazy.h"
#include "context/Utrvkcen.h"
#include "controls/Cfgparam.h"
#include "controls/Msection.h"
#include "controls/Umheader.h"
#include "controls/Velgrid.h"
#include "controls/Velstbtn.h"
#include "devices/Dtrvwaga.h"
#include "exchange/edi/DtrvediSprawdz.h"
#include "exchange/edi/Ftrvpoedi.h"
#include "exchange/edi/Ftrvszedi.h"
#include "exchange/labels/Utrvetyk.h"
#include "framework/Ftrvprgr.h"
#include "goods/Dtrvtow.h"
#include "goods/catalogue/Dtrvasor.h"
#include "goods/catalogue/Dtrvlias.h"
#include "goods/catalogue/Ftrvdras.h"
#include "goods/catalogue/Ftrvfmas.h"
#include "goods/catalogue/Ftrvwyad.h"
#include "goods/catalogue/Ftrvzmko.h"
#include "goods/windows/Dtrvlitw.h"
#include "goods/windows/Ftrvfmtw.h"
#include "goods/windows/Ftrvkodt.h"
#include "prices/Dtrvliha.h"
#include "prices/Dtrvmarz.h"
#include "prices/Dtrvrkas.h"
#include "stock/Dtrvjm.h"
#include "stock/Dtrvmag.h"
#include "stock/Ftrvfmjm.h"
#include "qx7data/Mdataset.h"
#include "tests/support/BazaUiTest.h"
#include "tests/support/Komunikat.h"
#include "tests/support/ListaWierszy.h"
#include "tests/support/TestDb.h"
#include "tests/support/UiTestSupport.h"
#include "trvdb/Trvbaza.h"
#include "trvdb/Trvbuft.h"
#include "vcl/ui/Buttons.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/StdCtrls.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using trvtest::CheckWindow;
using trvtest::Click;
using trvtest::Komunikat;
using trvtest::PressKey;

using Linia = std::map<std::string, std::string>;

// Keeps the import lines in a data set in memory and the goods in a test database. The window
// works on linie and wybrane through pointers, so a test can read the outcome of a command there,
// in the database, and in the boxes and windows recorded by script.
class IdentyfikacjaEDI : public trvtest::BazaUiTest {
protected:
  void SetUp() override {
    BazaUiTest::SetUp();
    // The goods card and its parts are plugged in before a window can ask for them. TearDown sets
    // the card constructor and the two factories back to null, so they do not reach into other
    // tests.
    ZainstalujKarteTowaru();
    ZainstalujKarteKoduTowaru();
    ZainstalujWageKoduTowaru();
    ZainstalujEtykietyKartyTowaru();
    ZainstalujHarmonogramKartyTowaru();
    ZainstalujUstawieniaMagazynu();
    ZainstalujMarzownikiTowarow();
    ZainstalujJednostkiTowarow();
    UtworzWykazy();
    // The fields must be defined before the data set is opened.
    UtworzPolaLiniiEDI(&linie);
    linie.Open();
    imp = std::make_unique<TTRVImportLiniiEDI>(wykazy.get(), &linie);
    imp->Plik = "/srv/edi/dostawa-0412.edi";
    Sql("insert into JM (JMId, Nazwa, Precyzja) values (1, 'szt.', 0), (2, 'kg', 3)");
    Sql("insert into Asort (AsId, Nazwa) values (1, 'Napoje'), (2, 'Słodycze')");
    Sql("insert into Vat (Stawka) values (2300), (800), (500)");
    Towar(1, "Woda mineralna Żywiec 1,5 l", "5900001000011", 2300);
    Towar(2, "Sok jabłkowy Tymbark 1 l", "5900001000028", 2300);
    // Item 3 is the deleted one: Aktywny is 0. Tests of restoring and of deleted links build on
    // it.
    Towar(3, "Kawa Jacobs Krönung 250 g", "5900001000035", 2300, false);
    // Rights and settings for the common case; a test that needs others overwrites them with the
    // same helpers.
    Prawa({11, 12});
    Ustaw(95, 1);
    Ustaw(0, 0);
  }
  void TearDown() override {
    UstawKonstruktorKartyTowaru(nullptr);
    UstawFabrykeMarzownikow(nullptr);
    UstawFabrykeJednostek(nullptr);
    // The window goes before the import object it was given, and both go before the base takes
    // down the context and the database.
    okno.reset();
    imp.reset();
    BazaUiTest::TearDown();
  }
  void Sql(const std::string& s) { baza->ExecSQL(s); }
  std::string Tekst(const std::string& sql) { return trvtest::Tekst(*baza, sql); }
  // The texts are pasted into the statement as they are, so a name must not hold an apostrophe.
  // Unit 1 and assortment 1 are fixed, and the first version is Zmiana 1; tests that change a row
  // behind the window's back write 2.
  void Towar(int id, const std::string& nazwa, const std::string& kod, int stawka, bool aktywny = true) {
    Sql("insert into Towar (TowId, Nazwa, Skrot, Kod, Stawka, Aktywny, TypTowaru, JMId, AsId, Zmiana) values (" +
        std::to_string(id) + ", '" + nazwa + "', 'Towar " + std::to_string(id) + "', '" + kod + "', " + std::to_string(stawka) + ", " +
        (aktywny ? "1" : "0") + ", 0, 1, 1, 1)");
  }
  void Ustaw(int nr, int v) { wykazy->GetParam(nr, true)->SetAsInteger(v); }
  // Replaces the whole set of rights, so Prawa({}) leaves none. The user's data are read again at
  // the end, because the rows in the table alone do not change what was loaded before.
  void Prawa(const std::vector<int>& prawa) {
    Sql("delete from Uprawnienie where UzId = " + std::to_string(baza->GetUzId()));
    for (int p : prawa)
      Sql("insert into Uprawnienie (UzId, Rodzaj) values (" + std::to_string(baza->GetUzId()) + ", " +
          std::to_string(p) + ")");
    baza->OdswiezDaneUzytkownika();
  }
  // Values are given as texts, ids and prices included. A field the line does not name stays null,
  // which is how a line without TowId counts as unlinked.
  void Dodaj(const Linia& l) {
    linie.Append();
    linie.FieldByName("LP")->SetAsInteger(linie.GetCount());
    for (const auto& [pole, wartosc] : l) linie.FieldByName(pole)->SetAsString(wartosc);
  }
  // A complete line of new goods: every value known.
  Linia Nowa(const std::string& nazwa, const std::string& kod) {
    // With these values an item can be created without opening its card. Tests erase Stawka or
    // pass an unknown name to force the card or a question.
    return {{"Nazwa", nazwa}, {"Kody", kod}, {"Stawka", "2300"}, {"JM", "szt."}, {"Asortyment", "Napoje"},
            {"Cena", "2.50"}};
  }
  // Moves the data set to line i and leaves it there. An unlinked line gives -1, which no goods
  // item in these tests has as its id.
  int TowId(int i) {
    linie.SetPosition(i);
    return linie.FieldByName("TowId")->GetIsNull() ? -1 : linie.FieldByName("TowId")->GetAsInteger();
  }
  // The goods buffer is refreshed first, so items inserted by the test are known to the window.
  // Then the lines are checked, those that may be chosen are chosen, and the controls are set.
  // Lines belong in linie before this call; one added later needs SetRows and SprawdzPozycje.
  TFmTRVPorownanieEDI* Okno() {
    wykazy->OdswiezBuforTowarow(false);
    okno = std::make_unique<TFmTRVPorownanieEDI>(nullptr, wykazy.get(), imp.get(), &linie, &wybrane, imp->Plik);
    okno->SprawdzPozycje();
    okno->ZaznaczWszystkie();
    okno->OdswiezKontrolki();
    return okno.get();
  }
  // UstawStan works out the commands for the new row. It also makes changed rights show, which is
  // why tests call Wiersz again after Prawa.
  void Wiersz(int w) {
    okno->GrLinie->SetSelRow(w);
    okno->UstawStan();
  }
  void Przycisk(const char* nazwa) { okno->StatBar->FindButton(nazwa)->DoClick(); }
  // The next goods-code dialog: the person types the code and presses Enter.
  void Wybieraj(const std::string& kod) {
    // Registered before the command that opens the dialog. The counter wyborow lets a test prove
    // that a dialog did not open.
    script.OnModal([this, kod](TCustomForm* f) {
      auto* o = dynamic_cast<TFmTRVKodTowaru*>(f);
      ASSERT_NE(o, nullptr);
      ++wyborow;
      EXPECT_EQ(o->Tryb, 2);
      Application->ProcessMessages();
      o->AktywujKontrolke(o->EdKod);
      trvtest::TypeText(o, kod);
      PressKey(o, VK_RETURN);
      Application->ProcessMessages();
      // If the code was not accepted the dialog is still open; cancelling it ends the modal loop,
      // so the test fails on its checks and does not hang.
      if (o->GetModalResult() == mrNone) o->SetModalResult(mrCancel);
    });
  }
  // The next goods card: krok drives it; without OK it is closed unsaved.
  void Karta(std::function<void(TFmTRVFormularzTowaru*, TDmTRVTowar*)> krok) {
    // The card is opened from inside ZalozTowarDlaPozycji or a button, so krok runs during that
    // call and may refer to the test's local variables.
    script.OnModal([this, krok](TCustomForm* f) {
      auto* fm = dynamic_cast<TFmTRVFormularzTowaru*>(f);
      ASSERT_NE(fm, nullptr);
      Application->ProcessMessages();
      krok(fm, fm->GetTowar());
      // Many tests look at the card and leave it open on purpose: the cancel here makes
      // ZalozTowarDlaPozycji return -1 and leaves the line unlinked.
      if (fm->GetModalResult() == mrNone) fm->SetModalResult(mrCancel);
    });
  }
  void ZapiszKarte(TFmTRVFormularzTowaru* f) {
    // The answer is queued first because the question appears while F2 is being handled.
    script.AnswerBox(IDYES);
    PressKey(f, VK_F2);
    Application->ProcessMessages();
  }

  // The order of these members matters: imp points to linie, and okno points to imp, linie and
  // wybrane. Members are destroyed in reverse, so the users go before what they use.
  TMDataSet linie;
  std::unique_ptr<TTRVImportLiniiEDI> imp;
  TVelSetOfIntegers wybrane{100};
  std::unique_ptr<TFmTRVPorownanieEDI> okno;
  int wyborow = 0;
};

// ---------------------------------------------------------------- new goods

TEST_F(IdentyfikacjaEDI, NewGoodsTakeTheLinesValues) {
  // The prices can be followed by hand: 24.60 gross at 23 % is 24.60 / 1.23 = 20 net; a value of
  // 100.00 for 3 pieces is 33.33 each; a quantity of 0 cannot be divided by, so the price stays 0.
  // In the first row the empty part between the two semicolons gives no code.
  struct Przypadek {
    const char* opis;
    Linia linia;
    std::string kod, kodyDod;
    double cenaEw;
  } przypadki[] = {
      {"codes trimmed, the empty part skipped",
       {{"Kody", " 5901234123457 ;; 5907777000015 "}, {"Cena", "2.50"}},
       "5901234123457",
       "5907777000015",
       2.5},
      {"gross price at 23 %",
       {{"Kody", "5901234000017"}, {"Cena", "24.60"}, {"CenaBrutto", "1"}, {"CenaSp", "36.90"},
        {"CenaSpBrutto", "1"}},
       "5901234000017",
       "",
       20},
      {"net value by quantity",
       {{"Kody", "5901234000024"}, {"Wartosc", "100.00"}, {"Ilosc", "3"}, {"CenaSp", "40"}},
       "5901234000024",
       "",
       33.33},
      {"no quantity keeps the default", {{"Kody", "5901234000031"}, {"Wartosc", "100.00"}, {"Ilosc", "0"}},
       "5901234000031", "", 0},
  };
  for (const auto& p : przypadki) {
    // Common values first; the row's own fields then replace or extend them. The assortment is
    // written " napoje " to show that blanks and case do not matter when Napoje is looked up.
    Linia l = {{"Nazwa", std::string("Baton Prince Polo ") + p.opis}, {"Stawka", "2300"}, {"JM", "szt."},
               {"Asortyment", " napoje "}};
    for (const auto& [k, v] : p.linia) l[k] = v;
    Dodaj(l);
  }
  // Creation needs this call first, once for the run, before ZalozTowarDlaPozycji is called for
  // single lines.
  Okno()->PrzygotujZakladanie();
  for (int i = 0; i < linie.GetCount(); ++i) {
    SCOPED_TRACE(przypadki[i].opis);
    const int id = okno->ZalozTowarDlaPozycji(i);
    ASSERT_GE(id, 0);
    const std::string w = "where TowId = " + std::to_string(id);
    EXPECT_EQ(Tekst("select Kod from Towar " + w), przypadki[i].kod);
    // group_concat over no rows is NULL, and the helper returns that as the text "NULL"; it stands
    // for an item without additional codes.
    EXPECT_EQ(Tekst("select group_concat(Kod) from KodDod " + w),
              przypadki[i].kodyDod.empty() ? "NULL" : przypadki[i].kodyDod);
    // Rounded in the query, because 100 / 3 has no exact end and would not equal 33.33.
    EXPECT_DOUBLE_EQ(std::stod(Tekst("select round(CenaEw, 2) from Towar " + w)), przypadki[i].cenaEw);
    // Assortment, unit, rate and batch tracking in one text. The last 0 is for ordinary goods; the
    // press goods of the next test get 1.
    EXPECT_EQ(Tekst("select AsId || '/' || JMId || '/' || Stawka || '/' || SledzPartii from Towar " + w),
              "1/1/2300/0");
    EXPECT_TRUE(wybrane.Contains(i));
  }
  // Since the values were complete, no card and no question may have appeared.
  EXPECT_TRUE(script.modalForms.empty());
  EXPECT_TRUE(script.boxes.empty());
}

// Both codes start with 977, the EAN prefix for periodicals. The complete line becomes an item
// without a card and with SledzPartii 1; the line without a rate goes through the card, which
// already shows the press kind.
TEST_F(IdentyfikacjaEDI, PressGoodsAndTheCardWhenSomethingIsMissing) {
  // Right 78 alone creates press goods.
  Prawa({78});
  Dodaj(Nowa("Gazeta Wyborcza 12/2026", "9770860000004"));
  // Without a rate on the line the card opens, though the item has a default one.
  Dodaj({{"Nazwa", "Dziennik Wschodni"}, {"Kody", "9771234567003"}, {"JM", "szt."}, {"Asortyment", "Napoje"},
         {"CenaSp", "3.20"}, {"CenaSpBrutto", "0"}});
  Okno()->PrzygotujZakladanie();
  const int id = okno->ZalozTowarDlaPozycji(0);
  ASSERT_GE(id, 0);
  EXPECT_EQ(Tekst("select SledzPartii from Towar where TowId = " + std::to_string(id)), "1");
  EXPECT_TRUE(script.modalForms.empty());

  bool otwarta = false;
  // CenaSp 3.20 must reach the retail price unchanged, although the line marks it with
  // CenaSpBrutto 0.
  Karta([&](TFmTRVFormularzTowaru*, TDmTRVTowar* t) {
    otwarta = true;
    EXPECT_EQ(t->GetNazwa(), "Dziennik Wschodni");
    EXPECT_EQ(t->GetRodzajTowaru(), 1);
    EXPECT_DOUBLE_EQ(static_cast<double>(t->GetCenaDet()), 3.2);
  });
  // The card was closed unsaved, so there is no id and the line must not become chosen.
  EXPECT_EQ(okno->ZalozTowarDlaPozycji(1), -1);
  EXPECT_TRUE(otwarta);
  EXPECT_FALSE(wybrane.Contains(1));
}

TEST_F(IdentyfikacjaEDI, AShopOfAChainTakesOnlyLocalCodes) {
  // Set before the window is made, so the window works under it from the start.
  wykazy->KontrolaCentralna->ZarzTowK = true;
  Dodaj(Nowa("Ciastka Delicje 147 g", "5906747000018"));
  Okno();
  // The head office manages goods: no creation from the window.
  EXPECT_FALSE(okno->CzyMoznaZakladac());
  // Creation is called directly here although CzyMoznaZakladac refuses it, to reach what happens
  // to the code from the file.
  okno->PrzygotujZakladanie();
  // Without a main code the save fails; the error is shown and the card opens.
  bool otwarta = false;
  // The code 5906747000018 is on the line, but the card has neither a main nor an additional code:
  // in this mode it is not carried over. The name is.
  Karta([&](TFmTRVFormularzTowaru*, TDmTRVTowar* t) {
    otwarta = true;
    EXPECT_EQ(t->GetKod(), "");
    EXPECT_EQ(t->GetIloscKodowDod(), 0);
    EXPECT_EQ(t->GetNazwa(), "Ciastka Delicje 147 g");
  });
  EXPECT_EQ(okno->ZalozTowarDlaPozycji(0), -1);
  EXPECT_TRUE(otwarta);
  // The failed save leaves one collected error and does not throw out of ZalozTowarDlaPozycji,
  // which goes on to the card.
  const auto bledy = TakeExceptions();
  ASSERT_EQ(bledy.size(), 1u);
  EXPECT_EQ(bledy[0].code, "WD2816");
}

// Three lines share one unknown assortment name. The choice made on a saved card is remembered for
// that name; a card closed unsaved leaves nothing to remember.
TEST_F(IdentyfikacjaEDI, AMissingAssortmentIsAskedOnceAndTheCardsChoiceServesTheNext) {
  Ustaw(95, 0);
  for (const char* n : {"Ptasie mleczko waniliowe", "Ptasie mleczko czekoladowe", "Ptasie mleczko kokosowe"}) {
    Linia l = Nowa(n, "");
    l["Asortyment"] = "Wyroby czekoladowe";
    Dodaj(l);
  }
  Okno()->PrzygotujZakladanie();
  const std::string komunikat =
      "Nie znaleziono asortymentu o nazwie \"Wyroby czekoladowe\".\r\nW karcie towaru wybierz jeden z istniejących "
      "asortymentów albo załóż nowy.\r\nKolejne towary z pliku EDI o nazwie asortymentu \"Wyroby "
      "czekoladowe\"\r\nzostaną automatycznie przypisane do wybranego / założonego asortymentu.";

  // The first card closed unsaved: the next line asks again.
  script.AnswerBox(IDOK);
  // The card opens with no assortment, shown as -1, and is left for Karta to cancel.
  Karta([](TFmTRVFormularzTowaru*, TDmTRVTowar* t) { EXPECT_EQ(t->GetAsId(), -1); });
  EXPECT_EQ(okno->ZalozTowarDlaPozycji(0), -1);
  ASSERT_EQ(script.boxes.size(), 1u);
  EXPECT_THAT(script.boxes[0], Komunikat("Nieznana nazwa asortymentu", komunikat));
  // The pending name is cleared after the card closes; otherwise a later card could be tied to a
  // name from another line.
  EXPECT_TRUE(okno->NieznanyAsortyment.empty());

  // Saved with an existing assortment of another name: the next line takes it silently.
  script.AnswerBox(IDOK);
  Karta([&](TFmTRVFormularzTowaru* f, TDmTRVTowar* t) {
    EXPECT_EQ(okno->NieznanyAsortyment, "Wyroby czekoladowe");
    // A new assortment made from the card starts with the missing name.
    auto as = MakeDataModule<TDmTRVAsortyment>(nullptr, wykazy.get());
    as->Nowy();
    // The card calls this handler when a new assortment is started. It is called by hand here to
    // see that the pending name is filled in.
    t->OnPrzygotujAsortyment(t, as.get());
    EXPECT_EQ(as->GetNazwa(), "Wyroby czekoladowe");
    // Assortment 2 is Słodycze, a name unlike the one in the file, so the next line can get it
    // just through the remembered choice. The lines carry no code, so one is typed in before
    // saving.
    t->SetAsId(2);
    t->SetKod("5901588016443");
    ZapiszKarte(f);
  });
  const int id = okno->ZalozTowarDlaPozycji(1);
  ASSERT_GE(id, 0);
  // Three boxes so far: the unknown name for the first line, the same again for the second, and
  // the question on saving the card.
  EXPECT_EQ(script.boxes.size(), 3u);
  script.boxes.clear();
  Karta([](TFmTRVFormularzTowaru*, TDmTRVTowar* t) { EXPECT_EQ(t->GetAsId(), 2); });
  EXPECT_EQ(okno->ZalozTowarDlaPozycji(2), -1);
  EXPECT_TRUE(script.boxes.empty());
  // The remembered name is found with a leading blank and other capitals as well.
  EXPECT_EQ(okno->ZnajdzAsortyment(" WYROBY czekoladowe"), 2);

  // A new assortment saved from a card maps the missing name to itself.
  script.AnswerBox(IDOK);
  // An unknown name shows the message, returns -1 and becomes the pending name, even when no card
  // follows.
  EXPECT_EQ(okno->ZnajdzAsortyment("Bakalie"), -1);
  auto as = MakeDataModule<TDmTRVAsortyment>(nullptr, wykazy.get());
  as->Nowy();
  // The two handlers are called in the order a card would use them: one fills in the name before
  // the edit, the other takes the saved id and ties the pending name to it. Zapisz has to stand
  // between them, as it gives the id.
  okno->NowyTowar->OnPrzygotujAsortyment(okno->NowyTowar, as.get());
  EXPECT_EQ(as->GetNazwa(), "Bakalie");
  const int nowy = as->Zapisz();
  okno->NowyTowar->OnDodanoAsortyment(okno->NowyTowar, as.get());
  EXPECT_TRUE(okno->NieznanyAsortyment.empty());
  script.boxes.clear();
  EXPECT_EQ(okno->ZnajdzAsortyment("BAKALIE"), nowy);
  EXPECT_TRUE(script.boxes.empty());
}

// The same memory for units of measure, kept apart from the one for assortments: NieznanaJednostka
// holds the pending name while the card is open.
TEST_F(IdentyfikacjaEDI, AMissingUnitIsAskedOnceAndTheCardsChoiceServesTheNext) {
  Ustaw(95, 0);
  for (const char* n : {"Cukier biały Diamant", "Cukier trzcinowy Diamant"}) {
    Linia l = Nowa(n, "");
    l["JM"] = "opak.";
    Dodaj(l);
  }
  Okno()->PrzygotujZakladanie();
  script.AnswerBox(IDOK);
  Karta([&](TFmTRVFormularzTowaru* f, TDmTRVTowar* t) {
    EXPECT_EQ(t->GetJMId(), -1);
    EXPECT_EQ(okno->NieznanaJednostka, "opak.");
    // Unit 2 is kg, not the "opak." of the file, so a 2 on the next card can come just from the
    // choice made here.
    t->SetJMId(2);
    t->SetKod("5900001000042");
    ZapiszKarte(f);
  });
  ASSERT_GE(okno->ZalozTowarDlaPozycji(0), 0);
  // One message for the unknown unit and one question on saving.
  ASSERT_EQ(script.boxes.size(), 2u);
  EXPECT_THAT(
      script.boxes[0],
      Komunikat("Nieznana nazwa jednostki miary",
                "Nie znaleziono jednostki miary o nazwie \"opak.\".\r\nW karcie towaru wybierz jedną z istniejących "
                "jednostek albo załóż nową.\r\nKolejne towary z pliku EDI o nazwie jednostki miary "
                "\"opak.\"\r\nzostaną automatycznie przypisane do wybranej / założonej jednostki miary."));
  script.boxes.clear();
  Karta([](TFmTRVFormularzTowaru*, TDmTRVTowar* t) { EXPECT_EQ(t->GetJMId(), 2); });
  EXPECT_EQ(okno->ZalozTowarDlaPozycji(1), -1);
  EXPECT_TRUE(script.boxes.empty());

  // A new unit made from a card starts with the missing name and, saved, maps it.
  script.AnswerBox(IDOK);
  EXPECT_EQ(okno->ZnajdzJednostke("karton"), -1);
  auto jm = MakeDataModule<TDmTRVJednostka>(nullptr, wykazy.get());
  jm->Nowy();
  // As with assortments: the name is filled in before the edit, and the saved unit is tied to the
  // pending name afterwards. The lookup below then finds it despite blanks and capitals.
  okno->NowyTowar->OnPrzedNowaJM(okno->NowyTowar, jm.get());
  EXPECT_EQ(jm->GetNazwa(), "karton");
  const int nowa = jm->Zapisz();
  okno->NowyTowar->OnPoNowejJM(okno->NowyTowar, jm.get());
  script.boxes.clear();
  EXPECT_EQ(okno->ZnajdzJednostke(" KARTON "), nowa);
  EXPECT_TRUE(script.boxes.empty());
}

// Goes through the real windows where the two tests before called the handlers by hand: the card
// opens the assortment list, the list opens the assortment form, and the card then opens the unit
// form.
TEST_F(IdentyfikacjaEDI, TheCardsNewAssortmentAndUnitStartWithTheMissingNamesAndServeTheNextLines) {
  Ustaw(95, 0);
  Prawa({1, 7, 11, 12});
  for (const char* n : {"Orzechy włoskie 200 g", "Orzechy laskowe 200 g", "Migdały 100 g"}) {
    Linia l = Nowa(n, "");
    l["Asortyment"] = "Bakalie";
    l["JM"] = "opak.";
    Dodaj(l);
  }
  Okno()->PrzygotujZakladanie();
  // Hands over the captions and clears the boxes, so the next check sees just what came after this
  // one.
  auto captions = [this] {
    std::vector<std::string> c;
    for (const auto& b : script.boxes) c.push_back(b.Caption);
    script.boxes.clear();
    return c;
  };
  // The assortment is looked up before the unit, so the messages come in this order.
  const std::vector<std::string> obaKomunikaty = {"Nieznana nazwa asortymentu", "Nieznana nazwa jednostki miary"};

  // Closed unsaved: both names are asked again for the next line.
  script.AnswerBox(IDOK);
  script.AnswerBox(IDOK);
  Karta([](TFmTRVFormularzTowaru*, TDmTRVTowar*) {});
  EXPECT_EQ(okno->ZalozTowarDlaPozycji(0), -1);
  EXPECT_EQ(captions(), obaKomunikaty);

  // The card adds an assortment through its list and a unit; each starts with the name from the file.
  script.AnswerBox(IDOK);
  script.AnswerBox(IDOK);
  int asId = -1, jmId = -1;
  Karta([&](TFmTRVFormularzTowaru* f, TDmTRVTowar* t) {
    // Handlers are nested because each window is opened from within the one before. A handler has
    // to be registered before the key or click that opens its window.
    script.OnModal([&](TCustomForm* lista) {
      auto* o = dynamic_cast<TFmTRVWykazAsortymentowZDrzewkiem*>(lista);
      ASSERT_NE(o, nullptr);
      Application->ProcessMessages();
      o->AktywujKontrolke(o->Drzewko->GrAsortymenty);
      o->Drzewko->GrAsortymenty->SetSelRow(0);
      o->UstawStan();
      script.OnModal([&](TCustomForm* fa) {
        auto* fm = dynamic_cast<TFmTRVFormularzAsortymentu*>(fa);
        ASSERT_NE(fm, nullptr);
        Application->ProcessMessages();
        EXPECT_EQ(fm->EdNazwa->GetText(), "Bakalie");
        script.AnswerBox(IDYES);
        PressKey(fm, VK_F2);
        if (fm->GetModalResult() == mrNone) fm->SetModalResult(mrCancel);
      });
      // Insert opens the form handled above and returns after it was saved. The list then stands
      // on the new assortment, and Enter takes it to the card.
      PressKey(o, VK_INSERT);
      ASSERT_EQ(o->Drzewko->WezelBiezacy()->Nazwa, "Bakalie");
      PressKey(o->Drzewko->GrAsortymenty, VK_RETURN);
      if (o->GetModalResult() == mrNone) o->SetModalResult(mrCancel);
    });
    Click(f->SbAsortyment);
    // Click returns after the list has closed, so the card already holds the new id.
    asId = t->GetAsId();
    script.OnModal([&](TCustomForm* fj) {
      auto* fm = dynamic_cast<TFmTRVFormularzJednostki*>(fj);
      ASSERT_NE(fm, nullptr);
      Application->ProcessMessages();
      EXPECT_EQ(fm->EdNazwa->GetText(), "opak.");
      script.AnswerBox(IDYES);
      PressKey(fm, VK_F2);
      if (fm->GetModalResult() == mrNone) fm->SetModalResult(mrCancel);
    });
    Click(f->SbNowaJM);
    jmId = t->GetJMId();
    t->SetKod("5901588016467");
    ZapiszKarte(f);
  });
  ASSERT_GE(okno->ZalozTowarDlaPozycji(1), 0);
  // Two messages about the unknown names and three questions on saving: the assortment, the unit
  // and the goods.
  EXPECT_EQ(captions().size(), 5u);
  EXPECT_EQ(Tekst("select Nazwa from Asort where AsId = " + std::to_string(asId)), "Bakalie");
  EXPECT_EQ(Tekst("select Nazwa from JM where JMId = " + std::to_string(jmId)), "opak.");

  // The third line takes both without a message.
  Karta([&](TFmTRVFormularzTowaru*, TDmTRVTowar* t) {
    EXPECT_EQ(t->GetAsId(), asId);
    EXPECT_EQ(t->GetJMId(), jmId);
  });
  EXPECT_EQ(okno->ZalozTowarDlaPozycji(2), -1);
  EXPECT_TRUE(script.boxes.empty());
}

// A line without a rate opens the card in both rounds. Since the card is closed unsaved, the line
// stays unlinked and can be used again.
TEST_F(IdentyfikacjaEDI, Setting362DecidesWhetherTheNewCardTakesTheAssortmentsMargins) {
  Linia bezStawki = Nowa("Herbatniki Petitki", "5900001000172");
  bezStawki.erase("Stawka");
  Dodaj(bezStawki);
  Okno();
  for (const int ustawienie : {1, 0}) {
    SCOPED_TRACE(ustawienie);
    Ustaw(362, ustawienie);
    // Called again after the setting changes, so the second round starts with the new value.
    okno->PrzygotujZakladanie();
    // Starts as the opposite of the expected value: false when 362 is 1, true when it is 0. If the
    // card did not open, the check after the call would fail.
    bool wcisniety = !ustawienie;
    Karta([&](TFmTRVFormularzTowaru* f, TDmTRVTowar* t) {
      EXPECT_EQ(t->MarzeZAsortymentu, ustawienie == 1);
      wcisniety = f->SbAsortMarza->GetDown();
    });
    EXPECT_EQ(okno->ZalozTowarDlaPozycji(0), -1);
    EXPECT_EQ(wcisniety, ustawienie == 1);
  }
}

// ---------------------------------------------------------------- single lines

TEST_F(IdentyfikacjaEDI, F5LinksThePickedItemAndOffersANewCode) {
  Sql("insert into KodDod (TowId, Kod, IleWKodzie) values (2, '5900001000998', 6)");
  Dodaj({{"Nazwa", "Woda Żywiec 6-pak"}, {"Kody", "5900001000998"}});
  Dodaj({{"Nazwa", "Woda Żywiec zgrzewka"}, {"Kody", "5900001000103"}, {"IleWZgrzewce", "12"}});
  Dodaj({{"Nazwa", "Woda Żywiec sztuka"}, {"Kody", "5900001000110"}, {"IleWZgrzewce", "1"}});
  Dodaj({{"Nazwa", "Woda Żywiec dwa kody"}, {"Kody", "5900001000127;5900001000134"}, {"IleWZgrzewce", "12"}});
  Dodaj({{"Nazwa", "Kawa Jacobs"}, {"Kody", "5900001000141"}});
  Okno();
  const std::string woda = "5900001000011";

  // A code another item owns: linked at once.
  Wybieraj(woda);
  Wiersz(0);
  PressKey(okno->GrLinie, VK_F5);
  EXPECT_EQ(TowId(0), 1);
  EXPECT_TRUE(wybrane.Contains(0));
  // One window in all: the pick dialog, with no code dialog after it.
  EXPECT_EQ(script.modalForms.size(), 1u);

  // F5 on a linked line does nothing.
  PressKey(okno->GrLinie, VK_F5);
  EXPECT_EQ(wyborow, 1);

  // A new code goes to the code dialog with the pack size of a single code.
  const std::pair<int, std::string> przypadki[] = {{1, "12"}, {2, "1"}, {3, "1"}};
  for (const auto& [wiersz, ile] : przypadki) {
    SCOPED_TRACE(wiersz);
    Wiersz(wiersz);
    // Two handlers are queued in the order the windows open: the pick first, then the code dialog,
    // where the new code is sent to the additional ones.
    Wybieraj(woda);
    script.OnModal([](TCustomForm* f) {
      auto* z = dynamic_cast<TFmTRVZmianaKodu*>(f);
      ASSERT_NE(z, nullptr);
      z->RbNowyDoDodatkowych->SetChecked(true);
      z->StatBar->FindButton("OK")->DoClick();
    });
    Przycisk("Wybor");
    EXPECT_EQ(TowId(wiersz), 1);
    linie.SetPosition(wiersz);
    const std::string kody = linie.FieldByName("Kody")->GetAsString();
    // The first code on the line. Without a semicolon find returns npos, and substr then gives the
    // whole text.
    const std::string kod = kody.substr(0, kody.find(';'));
    EXPECT_EQ(Tekst("select IleWKodzie from KodDod where Kod = '" + kod + "'"), ile);
  }

  // Without right 11 no code is offered.
  Prawa({12});
  Wiersz(4);
  Wybieraj(woda);
  Przycisk("Wybor");
  EXPECT_EQ(TowId(4), 1);
  EXPECT_EQ(Tekst("select count(*) from KodDod where Kod = '5900001000141'"), "0");
  EXPECT_EQ(wyborow, 5);
  EXPECT_EQ(script.modalForms.size(), 8u);
  // The pick list opens on the item picked last.
  EXPECT_EQ(okno->ListaTowarowDoWyboru->PozycjaKlucz2, 1);
}

// The goods line shows the item as the buffer holds it now: a unit, an
// assortment and an extra code made while the window is open (on the
// item's card, which reads the item into the buffer again when saved).
TEST_F(IdentyfikacjaEDI, TheGoodsLineShowsWhatWasAddedWhileTheWindowIsOpen) {
  Dodaj({{"Nazwa", "Sok Tymbark jabłko 1L"}, {"Kody", "5900001000028"}, {"TowId", "2"}});
  Okno();
  // Asks the grid's own text handler for a cell. The column is looked up by name, since its index
  // depends on the active sections, and a missing column gives a text that no check expects.
  auto tekst = [this](const std::string& kol) {
    for (int c = 0; c < okno->HdLinie->GetActiveSectionCount(); ++c)
      if (okno->HdLinie->GetActiveSections(c)->GetName() == kol) {
        // The handler gives the line's own values or those of the goods depending on CurrentLine;
        // 1 selects the goods.
        okno->GrLinie->CurrentLine = 1;
        AnsiString t;
        okno->GrLinieGetText(okno->GrLinie, c, 0, t);
        return std::string(t);
      }
    return std::string("<no column>");
  };
  EXPECT_EQ(tekst("JM"), "szt.");
  EXPECT_EQ(tekst("Kody"), "5900001000028");
  Sql("insert into JM (JMId, Nazwa, Precyzja) values (3, 'karton', 0)");
  Sql("insert into Asort (AsId, Nazwa) values (3, 'Soki')");
  Sql("insert into KodDod (TowId, Kod, IleWKodzie) values (2, '5900001000998', 6)");
  // The row is changed in the database past the window. What makes the change visible is
  // WczytajTowar reading item 2 into the buffer again; the window itself is not refreshed in
  // between.
  Sql("update Towar set JMId = 3, AsId = 3, Zmiana = 2 where TowId = 2");
  wykazy->BuforTowarow->WczytajTowar(2, 0);
  EXPECT_EQ(tekst("JM"), "karton");
  EXPECT_EQ(tekst("Asortyment"), "Soki");
  // The dots after the main code stand for further codes, here the one inserted above.
  EXPECT_EQ(tekst("Kody"), "5900001000028...");
}

TEST_F(IdentyfikacjaEDI, F5OnADeletedItemLinksButDoesNotChoose) {
  // The rights are set before the window opens; 12 without 11 leads to the question instead of a
  // plain refusal.
  Prawa({12});
  Dodaj({{"Nazwa", "Kawa Jacobs 250 g"}, {"Kody", "5900001000035"}});
  Dodaj({{"Nazwa", "Kawa mielona"}});
  Okno();
  // Without right 11 the dialog asks whether to take it deleted.
  Wybieraj("5900001000035");
  script.AnswerBox(IDYES);
  Wiersz(1);
  Przycisk("Wybor");
  ASSERT_EQ(script.boxes.size(), 1u);
  EXPECT_EQ(script.boxes[0].Caption, "Kod towaru usuniętego");
  EXPECT_EQ(TowId(1), 3);
  EXPECT_FALSE(wybrane.Contains(1));
  EXPECT_EQ(okno->PanUsunietych->GetCaption(), "1");
  // Given up in the dialog: nothing changes.
  Dodaj({{"Nazwa", "Kawa rozpuszczalna"}});
  // The line was added after the window opened, so the grid gets its third row and the lines are
  // checked again before the row can be used.
  okno->GrLinie->SetRows(3);
  okno->SprawdzPozycje();
  Wiersz(2);
  script.OnModal([](TCustomForm* f) { f->SetModalResult(mrCancel); });
  Przycisk("Wybor");
  EXPECT_EQ(TowId(2), -1);
}

// Restoring reads the item's state from the database at the moment of the command, not from what
// the window showed when it opened.
TEST_F(IdentyfikacjaEDI, F6RestoresOrFindsTheItemRestored) {
  Towar(4, "Herbata Lipton 100 torebek", "5900001000059", 2300, false);
  Dodaj({{"Nazwa", "Kawa Jacobs"}, {"TowId", "3"}});
  Dodaj({{"Nazwa", "Herbata Lipton"}, {"TowId", "4"}});
  Okno();
  EXPECT_EQ(okno->PanUsunietych->GetCaption(), "2");

  // Another user restored it meanwhile: no question, the line is chosen.
  Sql("update Towar set Aktywny = 1, Zmiana = 2 where TowId = 3");
  // The panel above still counted item 3 among the deleted, but the database now has it active, so
  // there is nothing left to ask and the line is simply chosen.
  Wiersz(0);
  Przycisk("Przywroc");
  EXPECT_TRUE(script.boxes.empty());
  EXPECT_TRUE(wybrane.Contains(0));

  // Answered No: the item stays deleted and the line unchosen.
  Wiersz(1);
  script.AnswerBox(IDNO);
  Przycisk("Przywroc");
  ASSERT_EQ(script.boxes.size(), 1u);
  EXPECT_THAT(script.boxes[0],
              Komunikat("Przywracanie towaru", "Czy na pewno przywrócić towar [4] 'Herbata Lipton 100 torebek' ?"));
  EXPECT_FALSE(wybrane.Contains(1));
  // The same line again, now with Yes: the No before it must have left the command usable.
  script.AnswerBox(IDYES);
  Przycisk("Przywroc");
  EXPECT_EQ(Tekst("select Aktywny from Towar where TowId = 4"), "1");
  EXPECT_TRUE(wybrane.Contains(1));
  EXPECT_EQ(okno->PanUsunietych->GetCaption(), "0");
}

TEST_F(IdentyfikacjaEDI, F6AsksAboutARateNoLongerConfiguredButShiftF6DoesNot) {
  // Rate 700 is not among the rates 2300, 800 and 500 inserted by SetUp.
  Towar(4, "Herbata Lipton 100 torebek", "5900001000059", 700, false);
  Towar(5, "Kawa Tchibo 500 g", "5900001000066", 700, false);
  Dodaj({{"Nazwa", "Herbata Lipton"}, {"TowId", "4"}});
  Dodaj({{"Nazwa", "Kawa Tchibo"}, {"TowId", "5"}});
  Okno();
  Wiersz(0);
  // Answers for two questions in a row: Yes to restoring, No to going on with the old rate. The
  // second answer is enough to leave the item deleted.
  script.AnswerBox(IDYES);
  script.AnswerBox(IDNO);
  Przycisk("Przywroc");
  ASSERT_EQ(script.boxes.size(), 2u);
  EXPECT_EQ(Tekst("select Aktywny from Towar where TowId = 4"), "0");

  script.boxes.clear();
  script.AnswerBox(IDYES);
  Przycisk("PrzywrocWszystkie");
  // One box for the whole run, though both items have the missing rate.
  ASSERT_EQ(script.boxes.size(), 1u);
  EXPECT_EQ(script.boxes[0].Text, "Czy na pewno przywrócić wszystkie usunięte towary powiązane z liniami importu ?");
  // Aktywny is 0 or 1, so a sum of 2 over two items means both are active.
  EXPECT_EQ(Tekst("select sum(Aktywny) from Towar where TowId in (4, 5)"), "2");
  EXPECT_TRUE(wybrane.Contains(0));
  EXPECT_TRUE(wybrane.Contains(1));
  EXPECT_EQ(okno->PanUsunietych->GetCaption(), "0");
}

// A line linked to an id no goods item has (removed from the database) is
// never chosen, and restoring skips it: F6 asks nothing, Shift+F6 restores
// the other lines' goods and shows no error.
TEST_F(IdentyfikacjaEDI, RestoringSkipsALinkToGoodsTheDatabaseLacks) {
  Dodaj({{"Nazwa", "Herbata Saga"}, {"TowId", "77"}});
  Dodaj({{"Nazwa", "Kawa Jacobs"}, {"TowId", "3"}});
  Okno();
  // The link to item 77 counts among the deleted ones, just like the link to item 3.
  EXPECT_EQ(okno->PanUsunietych->GetCaption(), "2");
  Wiersz(0);
  Przycisk("Przywroc");
  EXPECT_TRUE(script.boxes.empty());
  EXPECT_FALSE(wybrane.Contains(0));
  script.AnswerBox(IDYES);
  Przycisk("PrzywrocWszystkie");
  ASSERT_EQ(script.boxes.size(), 1u);
  EXPECT_TRUE(TakeExceptions().empty());
  EXPECT_EQ(Tekst("select Aktywny from Towar where TowId = 3"), "1");
  EXPECT_TRUE(wybrane.Contains(1));
  EXPECT_FALSE(wybrane.Contains(0));
  // Item 3 left the count; the link to 77 stays in it, since there is nothing to restore.
  EXPECT_EQ(okno->PanUsunietych->GetCaption(), "1");
}

TEST_F(IdentyfikacjaEDI, F7CreatesOrOpensTheCardAndF8Unlinks) {
  Dodaj(Nowa("Czekolada Wedel gorzka 100 g", "5901588016450"));
  Dodaj({{"Nazwa", "Kawa Jacobs"}, {"TowId", "3"}});
  Okno();
  Wiersz(0);
  EXPECT_EQ(okno->LblKartaNowy->GetCaption(), "Nowy towar");
  // The line is complete, so the item is created without a card. The check for a single window
  // further down relies on this.
  Przycisk("KartaNowy");
  const int id = TowId(0);
  ASSERT_GE(id, 0);
  EXPECT_EQ(Tekst("select Nazwa from Towar where TowId = " + std::to_string(id)), "Czekolada Wedel gorzka 100 g");
  EXPECT_TRUE(wybrane.Contains(0));
  EXPECT_EQ(okno->LblKartaNowy->GetCaption(), "Karta towaru");

  // The card of a deleted item opens too; without right 11 it refuses edits.
  Prawa({12});
  // Goods stay linked to this line through both openings; what changes between them is the right,
  // and with it whether the card's fields are enabled.
  Wiersz(1);
  Karta([](TFmTRVFormularzTowaru* f, TDmTRVTowar* t) {
    EXPECT_EQ(t->GetId(), 3);
    EXPECT_FALSE(f->CzyMoznaEdytowac());
    EXPECT_FALSE(f->EdNazwa->GetEnabled());
  });
  Przycisk("KartaNowy");
  EXPECT_EQ(script.modalForms.size(), 1u);
  // With right 11 the same card may be edited.
  Prawa({11, 12});
  Karta([](TFmTRVFormularzTowaru* f, TDmTRVTowar*) {
    EXPECT_TRUE(f->CzyMoznaEdytowac());
    EXPECT_TRUE(f->EdNazwa->GetEnabled());
  });
  Przycisk("KartaNowy");
  EXPECT_EQ(script.modalForms.size(), 2u);
  Prawa({12});

  // F8 asks; Yes unlinks and unchooses.
  Wiersz(0);
  script.AnswerBox(IDYES);
  // Right 12 alone is in force here, so unlinking does not need right 11.
  PressKey(okno->GrLinie, VK_F8);
  ASSERT_EQ(script.boxes.size(), 1u);
  EXPECT_THAT(script.boxes[0],
              Komunikat("Usuwanie powiązania", "Czy na pewno usunąć powiązanie z towarem dla tej pozycji ?"));
  EXPECT_EQ(TowId(0), -1);
  EXPECT_FALSE(wybrane.Contains(0));
}

// ---------------------------------------------------------------- group actions

TEST_F(IdentyfikacjaEDI, ShiftF8NoUnlinksEveryLine) {
  Dodaj({{"Nazwa", "Woda"}, {"TowId", "1"}});
  Dodaj({{"Nazwa", "Kawa"}, {"TowId", "3"}});
  Dodaj({{"Nazwa", "Sok"}, {"TowId", "2"}});
  Okno();
  script.AnswerBox(IDYES);
  Przycisk("UsunWszystkie");
  EXPECT_EQ(script.boxes[0].Text,
            "Czy usunąć tylko powiązania z towarami usuniętymi ?\r\n Tak - tylko z towarami usuniętymi\r\n Nie - "
            "usuwanie wszystkich powiązań\r\n Anuluj - rezygnacja");
  EXPECT_EQ(TowId(1), -1);
  EXPECT_EQ(TowId(0), 1);
  script.AnswerBox(IDNO);
  Przycisk("UsunWszystkie");
  for (int i = 0; i < 3; ++i) EXPECT_EQ(TowId(i), -1);
  EXPECT_TRUE(wybrane.GetIsEmpty());
  EXPECT_EQ(okno->PanNiepowiazanych->GetCaption(), "3");
  // With no link left the command has nothing to work on and is switched off.
  EXPECT_FALSE(okno->SbUsunWszystkie->GetEnabled());
}

TEST_F(IdentyfikacjaEDI, AFailedGroupRunIsShownAndTheWindowGoesOn) {
  Towar(4, "Herbata Lipton 100 torebek", "5900001000059", 2300, false);
  // The line order matters: item 3 is restored before the run reaches item 4 and fails.
  Dodaj({{"Nazwa", "Kawa Jacobs"}, {"TowId", "3"}});
  Dodaj({{"Nazwa", "Herbata Lipton"}, {"TowId", "4"}});
  Okno();
  // The second restore fails in the database.
  baza->ExecSQLSkrypt("create trigger NieDlaHerbaty before update on Towar when old.TowId = 4 begin select raise(abort, 'zablokowany "
      "przez inny program'); end");
  script.AnswerBox(IDYES);
  Przycisk("PrzywrocWszystkie");
  // The error arrives in the list of shown exceptions; it does not leave Przycisk.
  const auto bledy = TakeExceptions();
  ASSERT_EQ(bledy.size(), 1u);
  EXPECT_NE(bledy[0].message.find("zablokowany przez inny program"), std::string::npos) << bledy[0].message;
  // The closing steps ran: the restored item is chosen, the other counted as deleted, the grid paints again.
  EXPECT_EQ(Tekst("select Aktywny from Towar where TowId = 3"), "1");
  EXPECT_TRUE(wybrane.Contains(0));
  EXPECT_FALSE(wybrane.Contains(1));
  EXPECT_EQ(okno->PanUsunietych->GetCaption(), "1");
  EXPECT_EQ(okno->GrLinie->GetUpdateCount(), 0);
  EXPECT_TRUE(okno->SbPrzywrocWszystkie->GetEnabled());
}

// The links are missing on purpose. Opening the window does not search by code, so a link found
// afterwards comes from this command.
TEST_F(IdentyfikacjaEDI, ShiftF5SearchesAgainAndChoosesTheFoundLines) {
  Dodaj({{"Nazwa", "Woda"}, {"Kody", "5900001000011"}});
  Dodaj({{"Nazwa", "Nieznany"}, {"Kody", "5909999999999"}});
  Okno();
  script.AnswerBox(IDYES);
  Przycisk("Automat");
  EXPECT_EQ(script.boxes[0].Caption, "Automatyczne wyszukiwanie towarów");
  EXPECT_EQ(TowId(0), 1);
  EXPECT_TRUE(wybrane.Contains(0));
  EXPECT_EQ(TowId(1), -1);
}

TEST_F(IdentyfikacjaEDI, ShiftF7CreatesFiveLinesATick) {
  // Two digits are added in each pass, from 10 to 21, so the codes differ and keep 13 digits.
  for (int i = 0; i < 12; ++i)
    Dodaj(Nowa("Baton Grześki " + std::to_string(i + 1), "59012340001" + std::to_string(10 + i)));
  Okno()->PrzygotujZakladanie();
  TFmTRVProgress postep(nullptr, true, nullptr, nullptr, wykazy.get());
  std::vector<int> liczniki;
  std::vector<bool> konce;
  // The steps are called by hand in place of the progress window's own run, so the state after
  // each one can be read.
  for (int tick = 0; tick < 3; ++tick) {
    bool koniec = false;
    okno->KrokZakladaniaTowarow(&postep, koniec);
    liczniki.push_back(okno->LicznikZakladania);
    konce.push_back(koniec);
  }
  // Twelve lines at five a step: 5, 10, then the last two. The end is reported in the step that
  // reaches the last line, with no empty step after it.
  EXPECT_EQ(liczniki, (std::vector<int>{5, 10, 12}));
  EXPECT_EQ(konce, (std::vector<bool>{false, false, true}));
  for (int i = 0; i < 12; ++i) EXPECT_GE(TowId(i), 0) << i;
}

TEST_F(IdentyfikacjaEDI, ShiftF7AsksToStopWhenACardIsClosedUnsaved) {
  Dodaj(Nowa("Baton Grześki", "5901234000109"));
  // The middle line has no rate, so its card opens between two lines that need none.
  Linia bezStawki = Nowa("Baton Prince Polo", "5901234000116");
  bezStawki.erase("Stawka");
  Dodaj(bezStawki);
  Dodaj(Nowa("Baton Lion", "5901234000123"));
  Okno();
  // The replies stand in the order they are needed: Yes to start, the card closed unsaved, Yes to
  // stop, OK to the summary.
  script.AnswerBox(IDYES);
  Karta([](TFmTRVFormularzTowaru*, TDmTRVTowar*) {});
  script.AnswerBox(IDYES);
  script.AnswerBox(IDOK);
  Przycisk("NoweWszystkie");
  ASSERT_EQ(script.boxes.size(), 3u);
  EXPECT_EQ(script.boxes[0].Text, "Czy zakładać karty towarów dla pozycji niepowiązanych ?");
  EXPECT_THAT(script.boxes[1],
              Komunikat("Zakladanie nowych kart towarów", "Czy przerwać operację zakładania kart towarów ?"));
  EXPECT_GE(TowId(0), 0);
  EXPECT_EQ(TowId(1), -1);
  EXPECT_EQ(TowId(2), -1);
  EXPECT_EQ(okno->PanNiepowiazanych->GetCaption(), "2");
  EXPECT_THAT(script.boxes[2], Komunikat("Zakladanie nowych kart towarów", "Operacja została przerwana.\r\n"
                                                                          "Zapisano zmiany dla 1 z 3.\r\n"
                                                                          "Pozostałych nie zmieniono."));

  // The retry creates cards only for the lines still without goods.
  const int grzeski = TowId(0);
  script.boxes.clear();
  script.AnswerBox(IDYES);
  Karta([](TFmTRVFormularzTowaru*, TDmTRVTowar*) {});
  script.AnswerBox(IDNO);
  Przycisk("NoweWszystkie");
  EXPECT_EQ(TowId(0), grzeski);
  EXPECT_EQ(TowId(1), -1);
  EXPECT_GE(TowId(2), 0);
  EXPECT_EQ(script.boxes.size(), 2u);
}

// ---------------------------------------------------------------- commands

TEST_F(IdentyfikacjaEDI, ButtonsFollowTheCurrentLine) {
  // One line for each state: linked to active goods, unlinked, and linked to deleted goods. The
  // table below says what each state allows.
  Prawa({11, 12});
  Dodaj({{"Nazwa", "Woda"}, {"TowId", "1"}});
  Dodaj({{"Nazwa", "Nowość"}});
  Dodaj({{"Nazwa", "Kawa"}, {"TowId", "3"}});
  Okno();
  struct Stan {
    int wiersz;
    bool wybor, przywroc, kartaNowy, usun;
    const char* etykieta;
  } stany[] = {
      {0, false, false, true, true, "Karta towaru"},
      {1, true, false, true, false, "Nowy towar"},
      {2, false, true, true, true, "Karta towaru"},
  };
  for (const auto& s : stany) {
    SCOPED_TRACE(s.wiersz);
    Wiersz(s.wiersz);
    EXPECT_EQ(okno->SbWybor->GetEnabled(), s.wybor);
    EXPECT_EQ(okno->LblWybor->GetEnabled(), s.wybor);
    EXPECT_EQ(okno->SbPrzywroc->GetEnabled(), s.przywroc);
    EXPECT_EQ(okno->SbKartaNowy->GetEnabled(), s.kartaNowy);
    EXPECT_EQ(okno->SbUsunPowiazanie->GetEnabled(), s.usun);
    EXPECT_EQ(okno->LblKartaNowy->GetCaption(), s.etykieta);
  }
  EXPECT_TRUE(okno->SbAutomat->GetEnabled());
  EXPECT_TRUE(okno->SbPrzywrocWszystkie->GetEnabled());
  EXPECT_TRUE(okno->SbNoweWszystkie->GetEnabled());
  EXPECT_TRUE(okno->SbUsunWszystkie->GetEnabled());
  // No search has been made yet, so there is no next match to go to.
  EXPECT_FALSE(okno->StatBar->FindButton("Nastepny")->GetEnabled());
  EXPECT_EQ(okno->StatBar->FindButton("OK")->GetText(), "Do harmonogramu");

  // Moving through the grid by keys: the buttons follow each new row.
  Wiersz(0);
  // The window has to be shown before the grid can take the focus, which the key part of the test
  // relies on.
  okno->Show();
  Application->ProcessMessages();
  okno->AktywujKontrolke(okno->GrLinie);
  ASSERT_EQ(okno->GetAktywnaKontrolka(), okno->GrLinie);
  for (const auto& s : stany) {
    SCOPED_TRACE(s.wiersz);
    // The grid already stands on row 0, so the first pass checks it as it is and Down is pressed
    // from the second pass on.
    if (s.wiersz > 0) PressKey(okno->GrLinie, VK_DOWN);
    ASSERT_EQ(okno->GrLinie->GetSelRow(), s.wiersz);
    EXPECT_EQ(okno->SbWybor->GetEnabled(), s.wybor);
    EXPECT_EQ(okno->LblPrzywroc->GetEnabled(), s.przywroc);
    EXPECT_EQ(okno->SbUsunPowiazanie->GetEnabled(), s.usun);
    EXPECT_EQ(okno->LblUsunPowiazanie->GetEnabled(), s.usun);
    EXPECT_EQ(okno->LblKartaNowy->GetCaption(), s.etykieta);
  }

  // Without rights 11 and 12 (nor 78) no restore and no new goods.
  Prawa({});
  // Choosing the row again is what brings the new rights to the buttons.
  Wiersz(1);
  EXPECT_FALSE(okno->SbKartaNowy->GetEnabled());
  EXPECT_FALSE(okno->SbNoweWszystkie->GetEnabled());
  EXPECT_FALSE(okno->SbPrzywrocWszystkie->GetEnabled());
  Wiersz(2);
  EXPECT_FALSE(okno->SbPrzywroc->GetEnabled());

  CheckWindow(okno.get(), "IdentyfikacjaEDIAkcje");
}

TEST_F(IdentyfikacjaEDI, EveryKeyReachesItsCommand) {
  // A deleted, an unlinked and an active item together, so that the commands tried below have
  // something to work on and are not switched off.
  Dodaj({{"Nazwa", "Kawa"}, {"TowId", "3"}});
  Dodaj({{"Nazwa", "Nowość"}});
  Dodaj({{"Nazwa", "Woda"}, {"TowId", "1"}});
  Okno();
  Wiersz(0);
  // The answers turn the commands down, so one set of lines serves all rows. Shift+F8 needs Cancel
  // for this, because No there means unlinking every line.
  const struct {
    WORD klawisz;
    TShiftState shift;
    const char* tytul;
    int odpowiedz;
  } przypadki[] = {
      {VK_F6, {}, "Przywracanie towaru", IDNO},
      {VK_F5, {ssShift}, "Automatyczne wyszukiwanie towarów", IDNO},
      {VK_F6, {ssShift}, "Przywracanie towarów", IDNO},
      {VK_F7, {ssShift}, "Zakładanie nowych towarów", IDNO},
      {VK_F8, {ssShift}, "Usuwanie powiązań", IDCANCEL},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.tytul);
    script.boxes.clear();
    script.AnswerBox(p.odpowiedz);
    PressKey(okno->GrLinie, p.klawisz, p.shift);
    ASSERT_EQ(script.boxes.size(), 1u);
    EXPECT_EQ(script.boxes[0].Caption, p.tytul);
  }
  // The links are as they were: the refused commands changed nothing.
  EXPECT_EQ(TowId(0), 3);
  EXPECT_EQ(TowId(2), 1);

  // F7 on a linked line opens its card.
  Karta([](TFmTRVFormularzTowaru*, TDmTRVTowar* t) { EXPECT_EQ(t->GetId(), 3); });
  PressKey(okno->GrLinie, VK_F7);
  EXPECT_EQ(script.modalForms.size(), 1u);

  // Del and Ins empty and fill the choice; Ctrl+S pops up the search menu.
  PressKey(okno->GrLinie, VK_DELETE);
  EXPECT_TRUE(wybrane.GetIsEmpty());
  PressKey(okno->GrLinie, VK_INSERT);
  EXPECT_EQ(wybrane.GetCount(), 1);
  EXPECT_TRUE(wybrane.Contains(2));
  script.ChoosePopup("Szukaj pozycji &niepowiązanych");
  PressKey(okno->GrLinie, 'S', {ssCtrl});
  EXPECT_EQ(okno->GrLinie->GetSelRow(), 1);
  EXPECT_EQ(okno->TrybSzukania, TFmTRVPorownanieEDI::tsBrakPowiazania);
}

TEST_F(IdentyfikacjaEDI, SearchByStateWrapsAndNameSearchLooksIntoTheGoods) {
  // Unlinked lines stand at 0 and 2, so the search steps from 0 to 2, wraps to 0, and backwards
  // from 0 wraps to 2.
  Dodaj({{"Nazwa", "Nowość 1"}});
  Dodaj({{"Nazwa", "Woda 1,5L"}, {"TowId", "1"}});
  Dodaj({{"Nazwa", "Nowość 2"}});
  Dodaj({{"Nazwa", "Sok 1L"}, {"TowId", "2"}});
  Okno();
  script.ChoosePopup("Szukaj pozycji &niepowiązanych");
  Przycisk("Szukaj");
  EXPECT_EQ(okno->GrLinie->GetSelRow(), 0);
  EXPECT_TRUE(okno->StatBar->FindButton("Nastepny")->GetEnabled());
  PressKey(okno->GrLinie, 'N', {ssCtrl});
  EXPECT_EQ(okno->GrLinie->GetSelRow(), 2);
  PressKey(okno->GrLinie, 'N', {ssCtrl});
  EXPECT_EQ(okno->GrLinie->GetSelRow(), 0);
  PressKey(okno->GrLinie, 'N', {ssCtrl, ssShift});
  EXPECT_EQ(okno->GrLinie->GetSelRow(), 2);

  // A kind without lines says so and ends the search.
  script.ChoosePopup("Szukaj towarów &usuniętych");
  script.AnswerBox(IDOK);
  Przycisk("Szukaj");
  ASSERT_EQ(script.boxes.size(), 1u);
  EXPECT_THAT(script.boxes[0],
              Komunikat("Brak pasujących pozycji", "Nie znaleziono ani jednej pozycji powiązanej z towarem usuniętym"));
  EXPECT_FALSE(okno->StatBar->FindButton("Nastepny")->GetEnabled());

  // The goods' name holds "mineralna", the file's does not.
  Wiersz(3);
  script.OnModal([](TCustomForm* f) {
    auto* d = dynamic_cast<TFmTRVWyszukiwarkaEDI*>(f);
    ASSERT_NE(d, nullptr);
    d->EdFragment->SetText("mineralna");
    d->StatBar->FindButton("OK")->DoClick();
  });
  PressKey(okno->GrLinie, VK_F9);
  EXPECT_EQ(okno->GrLinie->GetSelRow(), 1);
  EXPECT_EQ(okno->TrybSzukania, TFmTRVPorownanieEDI::tsNazwa);
  EXPECT_FALSE(okno->OdPoczatku);
}

// The search settings are written straight into the window, as if the dialog had returned them.
// The lines have no goods, so with the file's names left out there is no name to compare.
TEST_F(IdentyfikacjaEDI, NameSearchAmongUnlinkedLinesWithoutTheFileFindsNothing) {
  Dodaj({{"Nazwa", "Woda mineralna"}});
  Dodaj({{"Nazwa", "Woda źródlana"}});
  Okno();
  okno->SzukanyTekst = "woda";
  okno->WPliku = false;
  okno->TrybSzukania = TFmTRVPorownanieEDI::tsNazwa;
  okno->UstawStan();
  EXPECT_TRUE(okno->StatBar->FindButton("Nastepny")->GetEnabled());
  script.AnswerBox(IDOK);
  Przycisk("Nastepny");
  ASSERT_EQ(script.boxes.size(), 1u);
  EXPECT_EQ(script.boxes[0].Text, "Nie znaleziono ani jednej pozycji z towarem o szukanej nazwie");
  EXPECT_FALSE(okno->StatBar->FindButton("Nastepny")->GetEnabled());
  // With the file's names it finds the next one, from the top again.
  okno->WPliku = true;
  // The failed search ended the mode, so it is set again before the next try.
  okno->TrybSzukania = TFmTRVPorownanieEDI::tsNazwa;
  okno->UstawStan();
  // Row 1 holds "woda" too, but the search starts behind the current row and wraps, so row 0 is
  // the next match.
  Wiersz(1);
  Przycisk("Nastepny");
  EXPECT_EQ(okno->GrLinie->GetSelRow(), 0);
}

TEST_F(IdentyfikacjaEDI, KeypadKeysChooseLines) {
  Dodaj({{"Nazwa", "Woda"}, {"TowId", "1"}});
  Dodaj({{"Nazwa", "Nowość"}});
  Dodaj({{"Nazwa", "Sok"}, {"TowId", "2"}});
  Okno();
  // Two of three lines: the unlinked one cannot be chosen.
  EXPECT_EQ(wybrane.GetCount(), 2);
  // The asterisk with every line chosen empties the choice, and again chooses them.
  PressKey(okno->GrLinie, VK_MULTIPLY);
  EXPECT_TRUE(wybrane.GetIsEmpty());
  EXPECT_EQ(okno->PanWybranych->GetCaption(), "0");
  EXPECT_FALSE(okno->StatBar->FindButton("OK")->GetEnabled());
  PressKey(okno->GrLinie, VK_MULTIPLY);
  EXPECT_EQ(wybrane.GetCount(), 2);

  // Minus on a linked line takes it out and moves down; plus on an unlinked
  // line leaves the choice and moves down; on the last row the row stays.
  Wiersz(0);
  PressKey(okno->GrLinie, VK_SUBTRACT);
  EXPECT_FALSE(wybrane.Contains(0));
  EXPECT_EQ(okno->GrLinie->GetSelRow(), 1);
  PressKey(okno->GrLinie, VK_ADD);
  EXPECT_EQ(wybrane.GetCount(), 1);
  EXPECT_EQ(okno->GrLinie->GetSelRow(), 2);
  PressKey(okno->GrLinie, VK_ADD);
  EXPECT_EQ(okno->GrLinie->GetSelRow(), 2);

  // With Shift the same keys act on all lines at once: minus empties the choice and plus fills it
  // with the two linked lines. The buttons below do the same.
  PressKey(okno->GrLinie, VK_SUBTRACT, {ssShift});
  EXPECT_TRUE(wybrane.GetIsEmpty());
  PressKey(okno->GrLinie, VK_ADD, {ssShift});
  EXPECT_EQ(wybrane.GetCount(), 2);
  Przycisk("Zaden");
  EXPECT_TRUE(wybrane.GetIsEmpty());
  Przycisk("Wszystkie");
  EXPECT_EQ(wybrane.GetCount(), 2);
}

// ---------------------------------------------------------------- the name search dialog

TEST_F(IdentyfikacjaEDI, TheSearchDialogKeysAndArguments) {
  AnsiString tekst;
  // These go in as the dialog's first state and come back changed just when it is accepted. Here
  // they select the start of the name and the names of the file.
  bool odPoczatku = true, wPliku = true, wBazie = false;
  script.OnModal([](TCustomForm* f) {
    auto* d = dynamic_cast<TFmTRVWyszukiwarkaEDI*>(f);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->RbPoczatek->GetChecked());
    EXPECT_TRUE(d->RbEDI->GetChecked());
    EXPECT_FALSE(d->StatBar->FindButton("OK")->GetEnabled());
    EXPECT_EQ(d->GetCaption(), "Szukaj towarów o nazwie");
    CheckWindow(d, "WyszukiwarkaEDI");
    // The order in which F12 moves the source on: from the file to the database, to both, and back
    // to the file. The list ends where the dialog started, so a full round is checked.
    const std::vector<TRadioButton*> zrodla = {d->RbBaza, d->RbOba, d->RbEDI};
    for (TRadioButton* r : zrodla) {
      PressKey(d, VK_F12);
      EXPECT_TRUE(r->GetChecked());
    }
    // F11 has two states, so the second press returns to the first.
    PressKey(d, VK_F11);
    EXPECT_TRUE(d->RbFragment->GetChecked());
    PressKey(d, VK_F11);
    EXPECT_TRUE(d->RbPoczatek->GetChecked());
    d->SetModalResult(mrCancel);
  });
  EXPECT_FALSE(PodajWzorzecSzukaniaEDI(tekst, odPoczatku, wPliku, wBazie));
  EXPECT_EQ(tekst, "");
  EXPECT_TRUE(odPoczatku);
  EXPECT_TRUE(wPliku);
  EXPECT_FALSE(wBazie);

  // Esc leaves every argument as it was.
  tekst = "Żywiec";
  script.OnModal([](TCustomForm* f) {
    auto* d = dynamic_cast<TFmTRVWyszukiwarkaEDI*>(f);
    EXPECT_EQ(d->EdFragment->GetText(), "Żywiec");
    // The source and the text are both changed before Esc, so the unchanged arguments afterwards
    // show that nothing was written back.
    d->RbBaza->SetChecked(true);
    d->EdFragment->SetText("Tymbark");
    PressKey(d, VK_ESCAPE);
  });
  EXPECT_FALSE(PodajWzorzecSzukaniaEDI(tekst, odPoczatku, wPliku, wBazie));
  EXPECT_EQ(tekst, "Żywiec");
  EXPECT_TRUE(odPoczatku);
  EXPECT_TRUE(wPliku);
  EXPECT_FALSE(wBazie);

  // Blanks count as a text and come back as typed; the database alone.
  script.OnModal([](TCustomForm* f) {
    auto* d = dynamic_cast<TFmTRVWyszukiwarkaEDI*>(f);
    d->EdFragment->SetText("   ");
    // The change handler is called by hand so that the state of OK is worked out for the new text
    // before it is checked.
    d->ZmianaKontrolki(d->EdFragment);
    EXPECT_TRUE(d->StatBar->FindButton("OK")->GetEnabled());
    d->RbFragment->SetChecked(true);
    d->RbBaza->SetChecked(true);
    PressKey(d, VK_F2);
  });
  // The choices arrive as flags: a fragment gives odPoczatku false, and the database alone gives
  // wPliku false and wBazie true. The three blanks come back untrimmed.
  EXPECT_TRUE(PodajWzorzecSzukaniaEDI(tekst, odPoczatku, wPliku, wBazie));
  EXPECT_EQ(tekst, "   ");
  EXPECT_FALSE(odPoczatku);
  EXPECT_FALSE(wPliku);
  EXPECT_TRUE(wBazie);
}

TEST_F(IdentyfikacjaEDI, TheFocusReturnsToTheTextAfterARadioButton) {
  // Made directly and shown without a modal loop, so the test can send events and look at the
  // focus between them.
  TFmTRVWyszukiwarkaEDI d(nullptr);
  d.OdswiezKontrolki();
  d.Show();
  Application->ProcessMessages();
  // The focus is moved to the radio button first; without that, finding it in the text field after
  // the click would prove nothing.
  d.AktywujKontrolke(d.RbBaza);
  EXPECT_EQ(d.GetAktywnaKontrolka(), d.RbBaza);
  trvtest::Click(d.RbBaza);
  Application->ProcessMessages();
  EXPECT_TRUE(d.RbBaza->GetChecked());
  EXPECT_EQ(d.GetAktywnaKontrolka(), d.EdFragment);
  // The radio button is out of the Tab order even while it is checked.
  EXPECT_FALSE(d.RbBaza->GetTabStop());
  // Up and Down keep the focus in the text.
  PressKey(d.EdFragment, VK_DOWN);
  PressKey(d.EdFragment, VK_UP);
  Application->ProcessMessages();
  EXPECT_EQ(d.GetAktywnaKontrolka(), d.EdFragment);
  d.Close();
}

}  // namespace
