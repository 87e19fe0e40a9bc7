// The regular-customer form on the screen: its fields and their editability,
// the checks before a save, the switch to the full contractor form, the card
// reader's polling, and the new card that the card check offers to register.
#include "context/Dwykazy.h"
#include "context/Utrvrepl.h"
#include "contractors/Dtrvkont.h"
#include "controls/Cfgparam.h"
#include "controls/Trvcbox.h"
#include "controls/Veledit.h"
#include "controls/Velstbtn.h"
#include "framework/Utrvwder.h"
#include "prices/Dtrvrkas.h"
#include "prices/Ftrvfmsk.h"
#include "qx7data/Kmquery.h"
#include "tests/support/BezSrodowiska.h"
#include "tests/support/Komunikat.h"
#include "tests/support/NaNastepnymOknie.h"
#include "tests/support/PrawaUzytkownika.h"
#include "tests/support/TestDb.h"
#include "tests/support/UiTestSupport.h"
#include "tests/support/WykazOknaTestSupport.h"
#include "trvdb/Trvbaza.h"
#include "vcl/ui/ComCtrls.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/StdCtrls.h"

#include <gtest/gtest.h>

#include <QLineEdit>

#include <cstdlib>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace trvtest;

namespace {

// Gives a date as the plain number it is stored as, ready to be pasted into SQL. std::to_string
// uses the C locale's decimal separator, so the text fits the statement only while that is a
// point.
std::string Dzien(int r, int m, int d) { return std::to_string(static_cast<double>(EncodeDate(r, m, d))); }

// Builds the data, the settings and the form's registration that the tests share. Customer 20 has
// every field and a card, 25 has no card and is the one most tests edit, 26 holds the code 5555,
// and 20 to 23 exist for the NIP check.
class StalyKlient : public BazaOknaTest {
protected:
  void SetUp() override {
    BazaOknaTest::SetUp();
    BezUzytkownikaIBazyZSrodowiska();
    // Customers 20 to 23 carry the same ten NIP digits, written with dashes, with spaces or bare,
    // and 23 has Aktywny 0. The counts in the NIP test rest on these rows. RabatOdb is a fraction:
    // 0.05 is shown as 5 percent.
    baza->ExecSQL(
        "insert into Kontrahent (KontrId, Nazwa, Ulica, Kod, Miasto, NIP, EMail, Telefon, Odbiorca, RabatOdb, "
        "KodKarty, KartaAktywna, TermWaznKarty, PoziomRabatu, Aktywny) values "
        "(20, 'Anna Nowak', 'ul. Długa 5', '31-147', 'Kraków', '676-101-37-17', 'anna.nowak@poczta.pl', "
        "'12 421 55 10', 1, 0.05, '1234567', 1, " +
        Dzien(2027, 12, 31) +
        ", 2, 1),"
        "(21, 'Piotr Zając', 'ul. Krótka 2', '30-001', 'Kraków', '6761013717', '', '', 1, 0, '', 1, 0, 0, 1),"
        "(22, 'Ewa Lis', '', '', '', '676 101 37 17', '', '', 1, 0, '', 1, 0, 0, 1),"
        "(23, 'Marek Wójcik', '', '', '', '6761013717', '', '', 1, 0, '', 1, 0, 0, 0),"
        "(25, 'Jan Kowalczyk', 'ul. Polna 12', '32-020', 'Wieliczka', '', '', '', 1, 0, '', 1, 0, 0, 1),"
        "(26, 'Zofia Wiśniewska', '', '', '', '9451234567', '', '', 1, 0, '5555', 1, 0, 1, 1)");
    // The form reads these texts by Znaczenie: 5 into EdWiek, 6 into EdKartaMatka, and 12 is the
    // first transaction as year, month and day without separators. The spaces around 42 are there
    // to be trimmed.
    baza->ExecSQL("insert into KontrOpis (KontrId, Znaczenie, Tekst) values (20, 5, ' 42 '), (20, 6, '7654321'), "
                  "(20, 12, '20240315')");
    TTRVParametryKonfiguracji typy;
    typy.DodajParametr("TypKarty0", "Podstawowa", 0);
    typy.DodajParametr("TypKarty1", "Srebrna", 0);
    typy.DodajParametr("TypKarty2", "Złota", 0);
    // The type names go into the database before the settings are read below. Only levels 0 to 2
    // get a name, so the list can also be checked for a level without one.
    baza->ZapiszKonfiguracje(&typy, "RabatyLojalnosciowe");
    UtworzWykazy();
    wykazy->WczytajUstawienia();
    // Set after the load, so that this value stands whatever was loaded. With 1 the levels appear
    // as card types, with 0 as bare digits.
    Ustaw(322, 1);
    ZainstalujFormularzStalegoKlienta();
  }
  void TearDown() override {
    // The installed form and the pinned date outlive a single test, so both are put back before
    // the base fixture is torn down.
    UstawFormularzStalegoKlienta(nullptr);
    UstawDzisiejszaDate(0);
    BazaOknaTest::TearDown();
  }
  void Ustaw(int numer, int wartosc) { wykazy->GetParam(numer, true)->SetAsInteger(wartosc); }
  void Prawa(const std::vector<int>& prawa) { PrawaZalogowanego(*baza, prawa); }
  // This installation as shop 2 of 3, the head office keeping the listed
  // contractor attributes.
  void SklepSieci(const std::vector<int>& atrybuty) {
    // The tests call this before they create the customer and the form whose locks they check.
    wykazy->IloscSklepowWSieci = 3;
    Ustaw(220, 2);
    for (int nr : atrybuty) wykazy->CfgReplKth->FindParam(NazwaAtrybutuReplKth(nr, true))->SetAsInteger(1);
  }
  // A negative id skips the load and leaves an empty contractor, which the form presents as a new
  // customer. TrybStalegoKlienta is what the switch to the full form clears, so tests of the
  // switch look at it afterwards.
  TDataModulePtr<TDmTRVKontrahent> Klient(int id) {
    auto k = MakeDataModule<TDmTRVKontrahent>(nullptr, wykazy.get());
    if (id >= 0) k->Wczytaj(id);
    k->TrybStalegoKlienta = true;
    return k;
  }
  // The form on its own, with its data shown.
  std::unique_ptr<TFmTRVFormularzStalegoKlienta> Formularz(TDmTRVKontrahent* k) {
    // The form works on the caller's contractor through a plain pointer, so the contractor has to
    // be declared first and destroyed last. The controls are filled and then enabled or locked
    // here because most callers never show the window.
    auto f = std::make_unique<TFmTRVFormularzStalegoKlienta>(nullptr, k);
    f->OdswiezKontrolki();
    f->UstawStan();
    return f;
  }
  // Edits through the contractor's Edytuj, the step driving the form.
  bool Edytuj(TDmTRVKontrahent* k, std::function<void(TFmTRVFormularzStalegoKlienta*)> krok) {
    // The step is queued first because k->Edytuj() does not return until its window has closed.
    // The result is true after a save and false when the step leaves with Escape.
    NaOknie<TFmTRVFormularzStalegoKlienta>(script, krok);
    return k->Edytuj();
  }
  // The discount field has two texts: the one displayed and the one offered for editing. A stored
  // 0.125 gives "12,50" for display and "12.5" for editing.
  static std::string TekstRabatu(TFmTRVFormularzStalegoKlienta* f, bool doWyswietlenia) {
    AnsiString t;
    if (doWyswietlenia)
      f->MEdRabatOdbiorcy->DoGetText(0, 0, t);
    else
      f->MEdRabatOdbiorcy->DoGetEditText(0, 0, t);
    return t;
  }
  std::string Wiersz(const std::string& sql) { return trvtest::PierwszaWartosc(*baza, sql); }
  // At least one message box must have opened already, since back() on an empty list is undefined.
  const TMessageBoxInfo& OstatniKomunikat() { return script.boxes.back(); }

};

// Customer 20 has a first transaction of his own, 15 March 2024, but the shop's report of 10
// January 2023 is what the form must show.
TEST_F(StalyKlient, AStoredCustomerWithTheCardTypesAndTheFirstTransactionInAShop) {
  // At the head office the first transaction is the earliest a shop reported.
  wykazy->CentralaSieci = true;
  wykazy->IloscSklepowWSieci = 3;
  baza->ExecSQL("insert into Kontrahent (KontrId, Nazwa, Aktywny) values (30, 'Sklep Kraków Rynek', 1)");
  baza->ExecSQL("insert into Sklep (SklepId, NrSklepu) values (30, 2)");
  // The shop knows the customer under its own number, 501, and this row ties that number to
  // contractor 20. The reported date in SklepKontrOpis hangs on the shop's number, so without the
  // row it could not be traced to him.
  baza->ExecSQL("insert into SklepKontr (SklepId, SklepKontrId, KontrId, Nazwa) values (30, 501, 20, 'Anna Nowak')");
  baza->ExecSQL("insert into SklepKontrOpis (SklepId, SklepKontrId, Znaczenie, Tekst) values (30, 501, 12, "
                "'20230110')");
  auto k = Klient(20);
  const bool zapisano = Edytuj(k.get(), [](TFmTRVFormularzStalegoKlienta* f) {
    EXPECT_EQ(f->GetCaption(), "Klient [20]");
    EXPECT_EQ(f->EdNazwa->GetText(), "Anna Nowak");
    EXPECT_EQ(f->EdMiasto->GetText(), "Kraków");
    EXPECT_EQ(f->EdNIP->GetText(), "676-101-37-17");
    EXPECT_EQ(f->EdKodKarty->GetText(), "1234567");
    EXPECT_EQ(f->CbKartaAktywna->GetItemIndex(), 1);
    EXPECT_EQ(f->DtTermWaznKarty->GetDate(), EncodeDate(2027, 12, 31));
    EXPECT_EQ(f->LblPoziomRabatu->GetCaption(), "Typ karty:");
    // There are ten levels however many names are configured; level 3 has none and shows just its
    // number. The assertion stops the step before the list is indexed if the count is wrong.
    ASSERT_EQ(f->CbPoziomRabatu->GetItems()->GetCount(), 10);
    EXPECT_EQ(f->CbPoziomRabatu->GetItems()->GetStrings(2), "[2] Złota");
    EXPECT_EQ(f->CbPoziomRabatu->GetItems()->GetStrings(3), "[3] ");
    EXPECT_EQ(f->CbPoziomRabatu->GetItemIndex(), 2);
    EXPECT_EQ(f->EdWiek->GetText(), "42");
    EXPECT_EQ(f->EdKartaMatka->GetText(), "7654321");
    EXPECT_EQ(TekstRabatu(f, true), "5,00");
    EXPECT_EQ(TekstRabatu(f, false), "5");
    EXPECT_TRUE(f->DtPierwTrans->GetVisible());
    // At the head office the date comes from the shops' reports, so it can be seen but not
    // changed.
    EXPECT_FALSE(f->DtPierwTrans->GetEnabled());
    EXPECT_EQ(f->DtPierwTrans->GetDate(), EncodeDate(2023, 1, 10));
    EXPECT_TRUE(f->EdPierwSklep->GetVisible());
    EXPECT_EQ(f->EdPierwSklep->GetText(), "nr 2 'Sklep Kraków Rynek'");
    EXPECT_TRUE(f->TimerCzytnika->GetEnabled());
    CheckWindow(f, "FormularzStalegoKlienta");
    // No answer is queued for a box, so leaving an unchanged form must not ask anything.
    PressKey(f, VK_ESCAPE);
  });
  EXPECT_FALSE(zapisano);
  script.VerifyAllUsed();
}

// A zero discount is displayed as an empty text, yet editing it starts from "0", so the two texts
// differ for the same value.
TEST_F(StalyKlient, WithoutTheDiscountRulesTheLevelsAreDigitsAndNoDiscountIsEmpty) {
  Ustaw(322, 0);
  auto k = Klient(25);
  auto f = Formularz(k.get());
  EXPECT_EQ(f->LblPoziomRabatu->GetCaption(), "Poziom rabatu:");
  ASSERT_EQ(f->CbPoziomRabatu->GetItems()->GetCount(), 10);
  EXPECT_EQ(f->CbPoziomRabatu->GetItems()->GetStrings(0), "0");
  EXPECT_EQ(f->CbPoziomRabatu->GetItems()->GetStrings(9), "9");
  EXPECT_EQ(TekstRabatu(f.get(), true), "");
  EXPECT_EQ(TekstRabatu(f.get(), false), "0");
  // Outside a chain the first transaction is the customer's own, editable.
  EXPECT_TRUE(f->DtPierwTrans->GetVisible());
  EXPECT_TRUE(f->DtPierwTrans->GetEnabled());
  EXPECT_FALSE(f->EdPierwSklep->GetVisible());
}

TEST_F(StalyKlient, CaptionsAndRights) {
  // Right 14 opens an existing customer for editing, while 15 or 84 allows a new one. The second
  // row has both of those without 14 and stays read-only; 13 allows neither. Customer 23 has
  // Aktywny 0, which changes the caption but not the editing.
  const struct {
    std::vector<int> prawa;
    int id;
    bool edycja;
    const char* tytul;
  } przypadki[] = {
      {{60, 14}, 20, true, "Klient [20]"},  {{60, 15, 84}, 20, false, "Klient [20]"},
      {{60, 15}, -1, true, "Nowy klient"},  {{60, 84}, -1, true, "Nowy klient"},
      {{60, 13}, -1, false, "Nowy klient"}, {{60, 14}, 23, true, "Usunięty klient [23]"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.tytul + std::string(" ") + std::to_string(p.prawa.back()));
    // The rights are set before the customer and the form are created, so each row starts with its
    // own.
    Prawa(p.prawa);
    auto k = Klient(p.id);
    auto f = Formularz(k.get());
    EXPECT_EQ(f->CzyEdycja(), p.edycja);
    EXPECT_EQ(f->GetCaption(), p.tytul);
    EXPECT_EQ(f->EdNazwa->GetEnabled(), p.edycja);
    EXPECT_EQ(f->EdKodKarty->GetEnabled(), p.edycja);
    EXPECT_EQ(f->StatBar->FindButton("OK")->GetEnabled(), p.edycja);
  }
}

TEST_F(StalyKlient, InAChainsShopTheHeadOfficesAttributesAreLocked) {
  SklepSieci({0, 9, 25, 31, 32, 33, 34, 35, 36});
  // Each row gives the customer and whether each group of fields may be edited. The address stays
  // open in every row, so it shows that only the listed attributes are locked and not the whole
  // form.
  const struct {
    int id;
    bool nazwa, ulica, nip, rabat, karta;
  } przypadki[] = {
      // The card was issued: the card fields stay the head office's.
      {20, false, true, false, false, false},
      // No card yet: the shop may give one.
      {25, false, true, false, false, true},
      // A new customer is the shop's own.
      {-1, true, true, true, true, true},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.id);
    auto k = Klient(p.id);
    auto f = Formularz(k.get());
    EXPECT_EQ(f->EdNazwa->GetEnabled(), p.nazwa);
    EXPECT_EQ(f->EdUlica->GetEnabled(), p.ulica);
    EXPECT_EQ(f->EdMiasto->GetEnabled(), p.ulica);
    EXPECT_EQ(f->EdNIP->GetEnabled(), p.nip);
    EXPECT_EQ(f->MEdRabatOdbiorcy->GetEnabled(), p.rabat);
    // The six card controls share one expected value because they are locked or opened together;
    // the name in the message tells which one differs.
    for (TControl* c : std::vector<TControl*>{f->EdKodKarty, f->CbKartaAktywna, f->DtTermWaznKarty,
                                              f->CbPoziomRabatu, f->EdWiek, f->EdKartaMatka})
      EXPECT_EQ(c->GetEnabled(), p.karta) << c->GetName();
  }
  // A locked field keeps the stored value whatever the control holds.
  auto k = Klient(20);
  auto f = Formularz(k.get());
  // Setting the text from code works on a disabled control too, so this reaches a state the user
  // could not type. ZatwierdzKontrolki must then pass over the locked fields instead of copying
  // them to the contractor.
  f->EdKodKarty->SetText("999");
  f->EdNazwa->SetText("Anna Nowak-Kowalska");
  f->ZatwierdzKontrolki();
  EXPECT_EQ(k->GetKodKarty(), "1234567");
  EXPECT_EQ(k->GetNazwa(), "Anna Nowak");
}

TEST_F(StalyKlient, CtrlF7WithoutACardCodeAsksBeforeTheSwitch) {
  // This turns on the duplicate code question. Customers 21 and 22 have an empty code just like
  // 25, so a check that compared empty codes would open a box here and break the count of two
  // below.
  Ustaw(43, 1);
  auto k = Klient(25);
  auto f = Formularz(k.get());
  // The window is run with ShowModal and not through the contractor's Edytuj, which would take
  // mrRetry as a request to open a form again and hide the result checked here.
  script.OnModal([this](TCustomForm* w) {
    auto* f = static_cast<TFmTRVFormularzStalegoKlienta*>(w);
    Wait(10);
    // The answer is queued before the key is pressed, because the box opens and closes inside
    // PressKey.
    script.AnswerBox(IDNO);
    PressKey(f, VK_F7, {ssCtrl});
    EXPECT_THAT(
        OstatniKomunikat(),
        Komunikat("Niekompletne dane",
                  "Nie wpisano kodu karty stałego klienta.\r\nCzy na pewno zmienić okno z danymi kontrahenta ?"));
    // Answering no leaves the form open and puts the focus where the missing code belongs.
    EXPECT_EQ(f->GetModalResult(), mrNone);
    EXPECT_EQ(f->GetAktywnaKontrolka(), f->EdKodKarty);
    script.AnswerBox(IDYES);
    PressKey(f, VK_F7, {ssCtrl});
  });
  EXPECT_EQ(f->ShowModal(), mrRetry);
  EXPECT_FALSE(k->TrybStalegoKlienta);
  // No question about a duplicate code, and nothing saved.
  EXPECT_EQ(script.boxes.size(), 2u);
  // The 1 before the slash is the fixture's own Odbiorca and the code after it is still empty, so
  // the row is untouched.
  EXPECT_EQ(Wiersz("select Odbiorca || '/' || KodKarty from Kontrahent where KontrId = 25"), "1/");
  script.VerifyAllUsed();
}

// Edytuj goes on opening forms while one closes with mrRetry and picks the form by
// TrybStalegoKlienta. The first step sets the flag back after the switch has cleared it, so this
// same form opens a second time, within one call.
TEST_F(StalyKlient, TheContractorsEditOpensTheFormAgainAfterASwitch) {
  auto k = Klient(25);
  int przebieg = 0;
  script.OnModal([&](TCustomForm* w) {
    auto* f = static_cast<TFmTRVFormularzStalegoKlienta*>(w);
    Wait(10);
    ++przebieg;
    f->EdKodKarty->SetText("0004711");
    PressKey(f, VK_F7, {ssCtrl});
    EXPECT_EQ(f->GetModalResult(), mrRetry);
    EXPECT_FALSE(k->TrybStalegoKlienta);
    // The full form switches back the same way.
    k->TrybStalegoKlienta = true;
  });
  script.OnModal([&](TCustomForm* w) {
    auto* f = static_cast<TFmTRVFormularzStalegoKlienta*>(w);
    Wait(10);
    ++przebieg;
    // The code typed before the switch is carried over unsaved in the contractor, and its leading
    // zeros are gone: "0004711" became "4711".
    EXPECT_EQ(f->EdKodKarty->GetText(), "4711");
    f->EdTelefon->SetText("12 278 30 44");
    script.AnswerBox(IDYES);
    PressKey(f, VK_F2);
  });
  EXPECT_TRUE(k->Edytuj());
  EXPECT_EQ(przebieg, 2);
  // The code comes from the first pass and the telephone from the second; one save writes both.
  EXPECT_EQ(Wiersz("select KodKarty || '/' || Telefon from Kontrahent where KontrId = 25"), "4711/12 278 30 44");
  script.VerifyAllUsed();
}

TEST_F(StalyKlient, NoSaveWithoutACardCode) {
  auto k = Klient(25);
  const bool zapisano = Edytuj(k.get(), [this](TFmTRVFormularzStalegoKlienta* f) {
    // Two boxes follow one F2: first the question whether to save, answered yes, then the notice
    // that the code is missing. The notice is therefore the last box.
    script.AnswerBox(IDYES);
    script.AnswerBox(IDOK);
    PressKey(f, VK_F2);
    EXPECT_THAT(
        OstatniKomunikat(),
        Komunikat(
            "Niekompletne dane",
            "Nie wpisano kodu karty stałego klienta.\r\nNie można zapisać danych stałego klienta bez kodu karty."));
    EXPECT_EQ(f->GetModalResult(), mrNone);
    EXPECT_EQ(f->GetAktywnaKontrolka(), f->EdKodKarty);
    // The refused save must not leave the reader switched off, since the customer may now present
    // the card.
    EXPECT_TRUE(f->TimerCzytnika->GetEnabled());
    // The text goes to the field that has the focus, which the refusal has just made the card
    // field. It is stored as 987, without the leading zeros.
    TypeText(f, "000987");
    f->EdWiek->SetText(" 67 ");
    f->EdKartaMatka->SetText("1234567");
    f->DtPierwTrans->SetDate(EncodeDate(2025, 2, 1));
    f->ZatwierdzKontrolki();
    script.AnswerBox(IDYES);
    PressKey(f, VK_F2);
  });
  EXPECT_TRUE(zapisano);
  EXPECT_EQ(Wiersz("select Odbiorca || '/' || KodKarty from Kontrahent where KontrId = 25"), "1/987");
  // The inner query sorts the rows so that group_concat joins them in order of Znaczenie. It also
  // shows the stored forms: " 67 " trimmed to 67 and the date as 20250201.
  EXPECT_EQ(Wiersz("select group_concat(Znaczenie || '=' || Tekst, ';') from (select * from KontrOpis where KontrId = "
                   "25 order by Znaczenie)"),
            "5=67;6=1234567;12=20250201");
  script.VerifyAllUsed();
}

TEST_F(StalyKlient, ACardCodeAnotherCustomerHolds) {
  // This turns on the question about a code that another contractor already has; 5555 belongs to
  // customer 26.
  Ustaw(43, 1);
  auto nowy = Klient(-1);
  const bool zapisano = Edytuj(nowy.get(), [this](TFmTRVFormularzStalegoKlienta* f) {
    EXPECT_EQ(f->GetCaption(), "Nowy klient");
    f->EdNazwa->SetText("Krystyna Mazur");
    f->EdKodKarty->SetText("5555");
    // Yes answers the general question about saving and no answers the one about the duplicate,
    // which comes second and keeps the form open.
    script.AnswerBox(IDYES);
    script.AnswerBox(IDNO);
    PressKey(f, VK_F2);
    EXPECT_THAT(
        OstatniKomunikat(),
        Komunikat("Nieunikalny kod karty",
                  "Jest już kontrahent o takim samym kodzie karty stałego klienta:\r\n[26] Zofia Wiśniewska.\r\n"
                  "Czy na pewno zapisać ?"));
    EXPECT_EQ(f->GetModalResult(), mrNone);
  });
  EXPECT_FALSE(zapisano);
  EXPECT_EQ(Wiersz("select count(*) from Kontrahent where Nazwa = 'Krystyna Mazur'"), "0");
  // The holder himself, saved with his own code, is not asked.
  auto wlasciciel = Klient(26);
  // One answer is queued, for the general question alone. Customer 26 must be left out of the
  // search for his own code, or a second box would open.
  EXPECT_TRUE(Edytuj(wlasciciel.get(), [this](TFmTRVFormularzStalegoKlienta* f) {
    f->EdTelefon->SetText("600 100 200");
    script.AnswerBox(IDYES);
    PressKey(f, VK_F2);
  }));
  EXPECT_EQ(OstatniKomunikat().Text, "Czy na pewno zapisać ?");
  script.VerifyAllUsed();
}

// NIPs are compared by their digits, whatever separators were typed. The first number finds 20, 21
// and 22 but not the inactive 23, hence three and an example; the second finds just 26, hence the
// singular wording.
TEST_F(StalyKlient, OthersWithTheSameNIP) {
  Ustaw(42, 1);
  const struct {
    const char* nip;
    const char* pytanie;
  } przypadki[] = {
      {"676-101-37-17",
       "Jest już 3 kontrahentów o takim samym NIP, np: [20] Anna Nowak.\r\nCzy na pewno zapisać ?"},
      {"945 123 45 67", "Jest już kontrahent o takim samym NIP: [26] Zofia Wiśniewska.\r\nCzy na pewno zapisać ?"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nip);
    auto nowy = Klient(-1);
    EXPECT_FALSE(Edytuj(nowy.get(), [&](TFmTRVFormularzStalegoKlienta* f) {
      f->EdNazwa->SetText("Tomasz Dąbrowski");
      f->EdNIP->SetText(p.nip);
      f->EdKodKarty->SetText("8080");
      script.AnswerBox(IDYES);
      script.AnswerBox(IDNO);
      PressKey(f, VK_F2);
      EXPECT_THAT(OstatniKomunikat(), Komunikat("Nieunikalny numer NIP", p.pytanie));
      EXPECT_EQ(f->GetModalResult(), mrNone);
    }));
  }
  EXPECT_EQ(Wiersz("select count(*) from Kontrahent where Nazwa = 'Tomasz Dąbrowski'"), "0");
  script.VerifyAllUsed();
}

TEST_F(StalyKlient, TheDiscountAsTyped) {
  auto k = Klient(25);
  EXPECT_TRUE(Edytuj(k.get(), [this](TFmTRVFormularzStalegoKlienta* f) {
    EXPECT_EQ(TekstRabatu(f, true), "");
    f->AktywujKontrolke(f->MEdRabatOdbiorcy);
    TypeText(f, "12,5");
    // Return commits the typed text: "12,5" is a percentage that becomes the fraction 0.125 in the
    // database.
    PressKey(f, VK_RETURN);
    EXPECT_EQ(TekstRabatu(f, true), "12,50");
    EXPECT_EQ(TekstRabatu(f, false), "12.5");
    // Out of range: the modifier's error, the stored value back in the field.
    f->AktywujKontrolke(f->MEdRabatOdbiorcy);
    TypeText(f, "150");
    PressKey(f, VK_RETURN);
    // The refused 150 is reported as an exception and not as a message box, so it is collected
    // here. The field then shows the last accepted value and not the empty one it started with.
    const auto bledy = TakeExceptions();
    ASSERT_EQ(bledy.size(), 1u);
    EXPECT_EQ(bledy[0].code, "WD2402");
    EXPECT_EQ(TekstRabatu(f, true), "12,50");
    f->EdKodKarty->SetText("3131");
    script.AnswerBox(IDYES);
    PressKey(f, VK_F2);
  }));
  EXPECT_EQ(Wiersz("select RabatOdb from Kontrahent where KontrId = 25"), "0.125");
  script.VerifyAllUsed();
}

// The last field gets neither Return nor a change of focus before F2, so the save itself has to
// commit the control being edited. Three kinds of data are tried: the discount, a column of
// Kontrahent and a text in KontrOpis.
TEST_F(StalyKlient, F2SavesTheFieldStillBeingTyped) {
  const struct {
    const char* pole;
    const char* tekst;
    const char* sql;
    const char* wynik;
  } przypadki[] = {{"MEdRabatOdbiorcy", "7,5", "select RabatOdb from Kontrahent where KontrId = 25", "0.075"},
                   {"EdMiasto", "Gniezno", "select Miasto from Kontrahent where KontrId = 25", "Gniezno"},
                   {"EdWiek", "37", "select Tekst from KontrOpis where KontrId = 25 and Znaczenie = 5", "37"}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.pole);
    auto k = Klient(25);
    EXPECT_TRUE(Edytuj(k.get(), [&](TFmTRVFormularzStalegoKlienta* f) {
      f->EdKodKarty->SetText("3131");
      // The code was set from program code and not typed, so the change is reported by hand before
      // the focus moves on.
      f->ZmianaKontrolki(f->EdKodKarty);
      // The control is looked up by its name from the table. ASSERT_NE leaves only this step if
      // the name is wrong, not the whole test.
      auto* c = dynamic_cast<TWinControl*>(f->FindComponent(p.pole));
      ASSERT_NE(c, nullptr);
      f->AktywujKontrolke(c);
      Application->ProcessMessages();
      // Selecting the old text lets the typing replace it; otherwise "Gniezno" would be added to
      // the "Wieliczka" already in the field.
      if (auto* e = dynamic_cast<TCustomEdit*>(c)) e->SelectAll();
      TypeText(f, p.tekst);
      script.AnswerBox(IDYES);
      PressKey(f, VK_F2);
    }));
    EXPECT_EQ(Wiersz(p.sql), p.wynik);
  }
  script.VerifyAllUsed();
}

TEST_F(StalyKlient, TheReaderPutsItsCodeIntoTheCardField) {
  std::vector<std::string> kody = {" 5901234123457 "};
  bool awaria = false;
  const void* oknoFormularza = nullptr;
  int pytania = 0;
  // Stands in for the reader: true with a code, false when there is none, an exception for a
  // fault. It counts each call and hands the code only to the window it knows, so nothing is given
  // out before the step has stored the form's handle.
  baza->UstawZrodloKodow([&](const void* okno, AnsiString& kod) {
    ++pytania;
    if (awaria) throw std::runtime_error("Czytnik kart: brak odpowiedzi na porcie COM3");
    if (okno != oknoFormularza || kody.empty()) return false;
    kod = kody.front();
    kody.erase(kody.begin());
    return true;
  });
  auto k = Klient(25);
  EXPECT_FALSE(Edytuj(k.get(), [&](TFmTRVFormularzStalegoKlienta* f) {
    oknoFormularza = f->GetHandle();
    EXPECT_TRUE(f->TimerCzytnika->GetEnabled());
    EXPECT_EQ(f->TimerCzytnika->GetInterval(), 400u);
    // The timer's tick; a code the reader gives stays the first one taken.
    EXPECT_TRUE(WaitUntil([&] { return kody.empty(); }));
    EXPECT_EQ(f->EdKodKarty->GetText(), "5901234123457");
    EXPECT_EQ(f->GetAktywnaKontrolka(), f->EdKodKarty);
    // All 13 characters are selected, so that typing would replace the code that was read.
    EXPECT_EQ(f->EdKodKarty->GetSelLength(), 13);
    // A fault: shown, and the reader asked only every 5 seconds.
    awaria = true;
    f->TimerCzytnikaTimer(f->TimerCzytnika);
    const auto bledy = TakeExceptions();
    ASSERT_EQ(bledy.size(), 1u);
    EXPECT_NE(bledy[0].message.find("COM3"), std::string::npos);
    EXPECT_EQ(f->TimerCzytnika->GetInterval(), 5000u);
    EXPECT_TRUE(f->TimerCzytnika->GetEnabled());
    // The next good tick brings the pace back.
    awaria = false;
    // The list of codes is empty by now, so an answer without a code is already enough to return
    // from 5000 to 400 milliseconds.
    f->TimerCzytnikaTimer(f->TimerCzytnika);
    EXPECT_EQ(f->TimerCzytnika->GetInterval(), 400u);
    PressKey(f, VK_ESCAPE);
  }));
  // A customer whose card field is locked is never read for.
  SklepSieci({31});
  auto zKarta = Klient(20);
  auto f = Formularz(zKarta.get());
  // The count is compared, and not just the field, because the source must not be asked at all
  // when customer 20's card is locked.
  const int przed = pytania;
  f->TimerCzytnikaTimer(f->TimerCzytnika);
  EXPECT_EQ(pytania, przed);
  script.VerifyAllUsed();
}

TEST_F(StalyKlient, AFailingFirstTransactionQueryIsShownAndTheFormOpens) {
  wykazy->CentralaSieci = true;
  wykazy->IloscSklepowWSieci = 3;
  // Dropping the table makes the head office's query for the first transaction fail. The error is
  // reported once, the three controls for it are hidden and the rest of the form is still filled.
  baza->ExecSQL("drop table SklepKontrOpis");
  auto k = Klient(20);
  auto f = Formularz(k.get());
  EXPECT_EQ(TakeExceptions().size(), 1u);
  EXPECT_FALSE(f->DtPierwTrans->GetVisible());
  EXPECT_FALSE(f->LblPierwTrans->GetVisible());
  EXPECT_FALSE(f->EdPierwSklep->GetVisible());
  EXPECT_EQ(f->EdNazwa->GetText(), "Anna Nowak");
}

// ---------------------------------------------------------------- a new card from the card check

class NowaKarta : public StalyKlient {
protected:
  void SetUp() override {
    // The base has to run first, because it creates the lists that Ustaw writes to.
    StalyKlient::SetUp();
    Ustaw(189, 1);
    // Today is pinned so that the card expiring on 30 June 2028 is still valid on whatever day the
    // test runs. The base TearDown releases the date.
    UstawDzisiejszaDate(EncodeDate(2026, 5, 15));
  }
};

// The unknown code is reported, the offer is accepted, the form opens with the code filled in, and
// after the save the check runs again and finds the new customer. Both the answer and the step are
// queued beforehand, since all of it happens inside SprawdzKarte.
TEST_F(NowaKarta, AnUnknownCardIsRegisteredAndCheckedAgain) {
  Prawa({60, 15});
  auto reguly = MakeDataModule<TDmTRVRabatyKasowe>(nullptr, wykazy.get());
  script.AnswerBox(IDYES);
  NaNastepnymOknie<TFmTRVFormularzStalegoKlienta>(script, [this](auto* f) {
    Wait(10);
    EXPECT_EQ(f->GetCaption(), "Nowy klient");
    EXPECT_EQ(f->EdKodKarty->GetText(), "777");
    f->EdNazwa->SetText("Halina Kaczmarek");
    f->DtTermWaznKarty->SetDate(EncodeDate(2028, 6, 30));
    f->CbPoziomRabatu->SetItemIndex(1);
    f->ZatwierdzKontrolki();
    script.AnswerBox(IDYES);
    PressKey(f, VK_F2);
  });
  AnsiString kod = " 00777 ";
  EXPECT_TRUE(reguly->SprawdzKarte(kod, true, true));
  const auto bledy = TakeExceptions();
  // The error of the first check stays reported although the second one succeeds and the call
  // returns true.
  ASSERT_EQ(bledy.size(), 1u);
  EXPECT_EQ(bledy[0].code, "WD2898");
  ASSERT_GE(script.boxes.size(), 1u);
  EXPECT_THAT(script.boxes[0], Komunikat("Nieznany numer karty", "Czy założyć nową kartę stałego klienta ?"));
  // The code is passed by reference and comes back normalised: " 00777 " without its spaces and
  // leading zeros.
  EXPECT_EQ(kod, "777");
  EXPECT_EQ(reguly->NazwaKlienta, "Halina Kaczmarek");
  EXPECT_EQ(reguly->RodzajKarty, 1);
  EXPECT_EQ(reguly->TermWaznKarty, EncodeDate(2028, 6, 30));
  EXPECT_EQ(Wiersz("select Odbiorca || '/' || KodKarty from Kontrahent where KontrId = " +
                   std::to_string(reguly->KontrIdKarty)),
            "1/777");
  script.VerifyAllUsed();
}

// Four ways to end without a new card: no right to add customers, the offer declined, the form
// left with Escape, and the caller not allowing registration through the third argument. In each
// the error is reported once and the check ends with EAbort, which shows no message of its own.
TEST_F(NowaKarta, OtherwiseTheCheckEndsSilently) {
  enum Przebieg { BezPrawa, Nie, BezZapisu, BezZakladania };
  for (Przebieg p : {BezPrawa, Nie, BezZapisu, BezZakladania}) {
    SCOPED_TRACE(p);
    // Clears the boxes of the previous round, as they are counted anew for each case.
    script.Clear();
    Prawa(p == BezPrawa ? std::vector<int>{60, 14} : std::vector<int>{60, 84});
    auto reguly = MakeDataModule<TDmTRVRabatyKasowe>(nullptr, wykazy.get());
    if (p == Nie) script.AnswerBox(IDNO);
    if (p == BezZapisu) {
      script.AnswerBox(IDYES);
      NaNastepnymOknie<TFmTRVFormularzStalegoKlienta>(script, [](auto* f) {
        f->EdNazwa->SetText("Halina Kaczmarek");
        PressKey(f, VK_ESCAPE);
      });
    }
    AnsiString kod = "00777";
    EXPECT_THROW(reguly->SprawdzKarte(kod, true, p != BezZakladania), EAbort);
    const auto bledy = TakeExceptions();
    ASSERT_EQ(bledy.size(), 1u);
    EXPECT_EQ(bledy[0].code, "WD2898");
    // The condition covers both comparisons: one box, the offer, when it was declined or the form
    // was abandoned, and none when the offer was never made.
    EXPECT_EQ(script.boxes.size(), p == Nie || p == BezZapisu ? 1u : 0u);
    script.VerifyAllUsed();
  }
  EXPECT_EQ(Wiersz("select count(*) from Kontrahent where KodKarty = '777'"), "0");
}

TEST_F(StalyKlient, ACardCodeLongerThanTheFieldsLimitIsShownAndEditedWhole) {
  const std::string kod = "590123412345712345678901";
  const void* oknoFormularza = nullptr;
  baza->UstawZrodloKodow([&](const void* okno, AnsiString& wynik) {
    if (okno != oknoFormularza) return false;
    wynik = kod;
    return true;
  });
  auto k = Klient(25);
  EXPECT_TRUE(Edytuj(k.get(), [&](TFmTRVFormularzStalegoKlienta* f) {
    oknoFormularza = f->GetHandle();
    // Guards the premise: the 24-character code must exceed the field's limit, or the test would
    // prove nothing.
    ASSERT_LT(f->EdKodKarty->GetMaxLength(), static_cast<int>(kod.size()));
    f->TimerCzytnikaTimer(f->TimerCzytnika);
    // The text is read from the Qt widget itself, to see that the screen holds the whole code and
    // not one cut to the limit.
    EXPECT_EQ(static_cast<QLineEdit*>(f->EdKodKarty->Widget())->text().toStdString(), kod);
    // A digit past the limit is refused; Backspace takes only the last one.
    PressKey(f, VK_END);
    TypeText(f, "9");
    EXPECT_EQ(f->EdKodKarty->GetText(), kod);
    PressKey(f, VK_BACK);
    EXPECT_EQ(f->EdKodKarty->GetText(), kod.substr(0, kod.size() - 1));
    script.AnswerBox(IDYES);
    PressKey(f, VK_F2);
  }));
  // The 23 remaining characters are saved, so the limit does not shorten the code on its way to
  // the database either.
  EXPECT_EQ(Wiersz("select KodKarty from Kontrahent where KontrId = 25"), kod.substr(0, kod.size() - 1));
}

}  // namespace
