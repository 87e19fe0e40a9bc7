// The goods code entry dialog on the offscreen platform, run through
// WybierzTowarWgKodu on a database built from schema/ and driven through its
// code field, keys and command bar: the goods list, the quantity before the
// code, weighed codes, returnable packages, the check digit, unknown codes and
// assortments, extra codes, regular-customer cards, deleted goods, a new item
// with the code, the list opened at once and the scanner channel.
#include "context/Dwykazy.h"
#include "context/Utrvkcen.h"
#include "controls/Cfgparam.h"
#include "controls/Veledit.h"
#include "controls/Velstbtn.h"
#include "devices/Dtrvwaga.h"
#include "exchange/labels/Utrvetyk.h"
#include "goods/Dtrvtow.h"
#include "goods/barcodes/Dtrvlikw.h"
#include "goods/catalogue/Dtrvliar.h"
#include "goods/windows/Dtrvlitw.h"
#include "goods/windows/Ftrvfmtw.h"
#include "goods/windows/Ftrvkodt.h"
#include "goods/windows/Ftrvwytw.h"
#include "prices/Dtrvliha.h"
#include "prices/Dtrvrkas.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Velcont.h"
#include "stock/Dtrvlimg.h"
#include "stock/Dtrvmag.h"
#include "tests/goods/WykazTowarowUiTest.h"
#include "tests/support/CzytnikTestu.h"
#include "tests/support/Komunikat.h"
#include "tests/support/NaNastepnymOknie.h"
#include "tests/support/OknaTestSupport.h"
#include "tests/support/TestDb.h"
#include "tests/support/UiTestSupport.h"
#include "tests/support/Wiersze.h"
#include "trvdb/Trvbaza.h"
#include "trvdb/Trvczyt.h"
#include "vcl/core/Registry.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/StdCtrls.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace trvtest;

namespace {

using Okno = TFmTRVKodTowaru;

// Gathers everything WybierzTowarWgKodu hands back. The starting values differ from what a call
// normally leaves, for example towId -2 against the -1 of a call that chose nothing, so a check
// also shows that the value was really written.
struct Wynik {
  bool ok = false;
  int towId = -2;
  AnsiString kod;
  bool zListy = false;
  bool kodWazony = false;
  bool wartoscWKodzie = false;
  Extended wartosc = -1;
  Extended ilosc = -1;
  // Works in both directions: it goes in as permission to enter a quantity and comes back telling
  // whether one was entered.
  bool iloscPodana = false;
  bool zamknij = false;
  Extended ileWKodzie = -1;
};

// The fixture provides one item for each kind of code and a weighed code definition. A test
// describes its steps in a callback, which runs while the dialog is open, and checks the returned
// Wynik afterwards.
class KodTowaru : public WykazTowarowUiTest {
protected:
  void SetUp() override {
    WykazTowarowUiTest::SetUp();
    ZainstalujKarteTowaru();
    ZainstalujKarteKoduTowaru();
    ZainstalujWageKoduTowaru();
    ZainstalujEtykietyKartyTowaru();
    ZainstalujHarmonogramKartyTowaru();
    ZainstalujUstawieniaMagazynu();
    OtworzBaze();
    baza->ExecSQL("insert into Magazyn (MagId, Nazwa) values (1, 'Główny')");
    baza->ExecSQL("insert into Asort (AsId, Nazwa) values (3, 'Napoje'), (4, 'Wędliny')");
    baza->ExecSQL("insert into JM (JMId, Nazwa, Precyzja) values (1, 'szt.', 0), (2, 'kg', 3)");
    baza->ExecSQL("insert into Vat (Stawka) values (2300), (800), (500), (-1)");
    // Item 10 is ordinary, 12 is a returnable package, 17 has a weighed pattern as its main code
    // and 18 is deleted. The backslashes keep neighbouring question marks from forming a trigraph;
    // the stored code is 2112345 followed by six question marks.
    baza->ExecSQL(
        "insert into Towar (TowId, Nazwa, Skrot, Kod, AsId, JMId, TypTowaru, Stawka, CenaEw, CenaDet, Aktywny, Zmiana)"
        " values"
        " (10, 'Sok jabłkowy 1 l', 'SOK JABŁKOWY', '5900001000014', 3, 1, 0, 500, 2.1, 3.49, 1, getdate()),"
        " (12, 'Butelka zwrotna 0,5 l', 'BUTELKA', '5900002000013', 3, 1, 1, -1, 0.5, 0.5, 1, getdate()),"
        " (17, 'Szynka konserwowa', 'SZYNKA', '2112345?\?\?\?\?\?', 4, 2, 0, 500, 21, 29.9, 1, getdate()),"
        " (18, 'Kiełbasa krakowska sucha', 'KIEŁBASA', '5900004000011', 4, 2, 0, 500, 30, 42.5, 0, getdate())");
    baza->ExecSQL("insert into KodDod (TowId, Kod, IleWKodzie) values (10, '5900001000069', 6)");
    // Describes codes with prefix 21, five fixed digits and a value with three decimals. In
    // 2112345012349 the parts are 21, 12345, 01234 and a last digit 9, which gives 1.234.
    baza->ExecSQL("insert into KodWazony (Prefix, Nazwa, CzescStala, WartoscWKodzie, DodKontrola, PrecyzjaWKodzie)"
                  " values (21, 'Wędliny', 5, 1, 0, 3)");
    // Right 11 allows restoring deleted goods and 12 adding new ones. Tests about rights replace
    // this set with their own.
    Prawa({11, 12, 13, 26});
    UtworzWykazy();
    // With both settings off the dialog opens without the article panel and does not jump straight
    // to the goods list; tests of those features switch them on.
    Ustaw({{59, "0"}, {300, "0"}});
    UtworzListe();
    // Filled from the definitions inserted above, so it has to come after them.
    kody = MakeDataModule<TDmTRVListaKodowWazonych>(nullptr, wykazy.get(), false);
    kody->Odswiez();
  }
  void TearDown() override {
    // Released first, because it was created on wykazy, which belongs to the base class.
    kody.reset();
    WykazTowarowUiTest::TearDown();
  }
  void Ustaw(std::initializer_list<std::pair<int, const char*>> ustawienia) {
    for (const auto& [nr, wartosc] : ustawienia) wykazy->GetParam(nr, true)->SetAsString(wartosc);
  }
  void Prawa(const std::vector<int>& prawa) { NadajPrawa(*baza, prawa); }
  std::string Tekst(const std::string& sql) { return trvtest::Jedno(*baza, sql); }

  // Runs WybierzTowarWgKodu; krok drives the dialog, which is cancelled when
  // the turn leaves it open.
  Wynik Uruchom(std::uint8_t tryb, bool iloscDozwolona, std::function<void(Okno*)> krok, AnsiString kod = "",
                TDmTRVRabatyKasowe* rabaty = nullptr, bool zParagonem = false) {
    // The step is registered before the call, since the dialog runs inside Wybierz and the result
    // exists only after it has closed.
    NaOknie<Okno>(script, krok);
    return Wybierz(tryb, iloscDozwolona, kod, rabaty, zParagonem);
  }
  Wynik Wybierz(std::uint8_t tryb, bool iloscDozwolona, AnsiString kod = "", TDmTRVRabatyKasowe* rabaty = nullptr,
                bool zParagonem = false) {
    Wynik w;
    w.kod = kod;
    w.iloscPodana = iloscDozwolona;
    // The receipt flag is passed only when asked for; otherwise the function gets a null pointer
    // and w.zamknij keeps its false.
    w.ok = WybierzTowarWgKodu(w.towId, w.kod, lista.get(), kody.get(), w.zListy, tryb, w.kodWazony, w.wartoscWKodzie,
                              w.wartosc, w.ilosc, w.iloscPodana, rabaty, zParagonem ? &w.zamknij : nullptr,
                              &w.ileWKodzie);
    return w;
  }
  // The person picks the item in the goods list's window (-1: closes it).
  void ZListy(int towId) {
    // Only registers the answer, so it must be called before the key or click that opens the list.
    NaNastepnymOknie<TFmTRVWykazTowarow>(script, [towId](auto* w) {
      if (towId < 0) {
        w->SetModalResult(mrCancel);
        return;
      }
      // When the item is not in the list the test fails here and the window is not confirmed.
      ASSERT_TRUE(w->Lista->Znajdz(towId, -1));
      w->SetModalResult(mrOk);
    });
  }
  // Focuses the code field and types, instead of setting the text, so that a star takes effect in
  // the middle: "3*" leaves the field empty and sets the quantity.
  static void Wpisz(Okno* o, const std::string& tekst) {
    o->AktywujKontrolke(o->EdKod);
    TypeText(o, tekst);
  }
  static void Enter(Okno* o) {
    PressKey(o, VK_RETURN);
    // Lets queued messages run, so that the caller checks the state after the key has been fully
    // handled.
    Application->ProcessMessages();
  }
  static bool Widoczny(Okno* o, const char* przycisk) { return o->StatBar->FindButton(przycisk)->GetVisible(); }
  static bool Wlaczony(Okno* o, const char* przycisk) { return o->StatBar->FindButton(przycisk)->GetEnabled(); }
  // The texts of the boxes shown, "title: text".
  std::vector<std::string> Komunikaty() const {
    std::vector<std::string> w;
    for (const auto& b : script.boxes) w.push_back(b.Caption + ": " + b.Text);
    return w;
  }

  TDataModulePtr<TDmTRVListaKodowWazonych> kody;
};

TEST_F(KodTowaru, EnterWithAnEmptyCodeOpensTheGoodsList) {
  const Wynik w = Uruchom(1, true, [this](Okno* o) {
    EXPECT_EQ(o->GetCaption(), "Wpisz kod towaru");
    EXPECT_EQ(o->GetClientWidth(), 410);
    EXPECT_EQ(o->GetAktywnaKontrolka(), o->EdKod);
    EXPECT_FALSE(o->PanIlosc->GetVisible());
    EXPECT_FALSE(o->PanArtykuly->GetVisible());
    // Empty code: "Z listy" answers Enter, "Znajdź" and "Nowy" are hidden.
    EXPECT_FALSE(Widoczny(o, "Kod"));
    EXPECT_TRUE(Widoczny(o, "Lista"));
    EXPECT_EQ(o->StatBar->FindButton("Lista")->GetShortCutText(), "F2, F3, Enter");
    EXPECT_FALSE(Widoczny(o, "Dodaj"));
    EXPECT_FALSE(Widoczny(o, "Ilosc"));
    EXPECT_FALSE(Widoczny(o, "Zwaz"));
    EXPECT_FALSE(Widoczny(o, "Zamknij"));
    EXPECT_FALSE(Widoczny(o, "Artykuly"));
    CheckWindow(o, "FmTRVKodTowaru");
    // Has to precede Enter, which opens the list and returns only after the list has closed.
    ZListy(12);
    Enter(o);
  });
  EXPECT_TRUE(w.ok);
  EXPECT_EQ(w.towId, 12);
  EXPECT_EQ(w.kod, "");
  EXPECT_TRUE(w.zListy);
  // The permission passed in as true comes back false, because no quantity was entered.
  EXPECT_FALSE(w.iloscPodana);
  EXPECT_EQ(lista->PozycjaKlucz2, 12);
}

TEST_F(KodTowaru, EnterWithACodeSearchesIt) {
  const Wynik w = Uruchom(1, true, [](Okno* o) {
    Wpisz(o, "5900001000014");
    EXPECT_TRUE(Widoczny(o, "Kod"));
    EXPECT_EQ(o->StatBar->FindButton("Kod")->GetShortCutText(), "F2, Enter");
    // Once a code is typed, Enter and F2 move from "Z listy" to "Znajdź"; F3 leaves the list
    // button too.
    EXPECT_EQ(o->StatBar->FindButton("Lista")->GetShortCutText(), "");
    EXPECT_TRUE(Wlaczony(o, "Dodaj"));
    EXPECT_TRUE(Widoczny(o, "Ilosc"));
    CheckWindow(o, "FmTRVKodTowaru-kod");
    Enter(o);
  });
  EXPECT_TRUE(w.ok);
  EXPECT_EQ(w.towId, 10);
  EXPECT_EQ(w.kod, "5900001000014");
  EXPECT_FALSE(w.zListy);
  EXPECT_FALSE(w.iloscPodana);
  EXPECT_FALSE(w.kodWazony);
  // One scan of a main code counts as one piece; only an extra code brings another number.
  EXPECT_EQ(w.ileWKodzie, 1);
  EXPECT_TRUE(script.boxes.empty());
}

TEST_F(KodTowaru, AStarTurnsTheNumberIntoTheQuantityAndZeroHidesIt) {
  const Wynik w = Uruchom(1, true, [](Okno* o) {
    Wpisz(o, "3*");
    EXPECT_EQ(o->EdKod->GetText(), "");
    EXPECT_TRUE(o->PanIlosc->GetVisible());
    EXPECT_TRUE(o->IloscPodana);
    EXPECT_EQ(o->Ilosc, 3);
    AnsiString t;
    o->MEdIlosc->DoGetText(0, 0, t);
    EXPECT_EQ(t, "3");
    // A given quantity: no second one, no receipt's end.
    Wpisz(o, "12");
    EXPECT_FALSE(Widoczny(o, "Ilosc"));
    TypeText(o, "*");
    // As a quantity is already set, the second star is ordinary text and stays in the field.
    EXPECT_EQ(o->EdKod->GetText(), "12*");
    CheckWindow(o, "FmTRVKodTowaru-ilosc");
    // 0 typed into the quantity hides it again.
    o->AktywujKontrolke(o->MEdIlosc);
    Application->ProcessMessages();
    // In the quantity Enter is no search.
    EXPECT_EQ(o->StatBar->FindButton("Kod")->GetShortCutText(), "");
    // Selects the old 3 so that the typed 0 replaces it instead of being added to it.
    PressKey(o, 'A', TShiftState{ssCtrl});
    TypeText(o, "0");
    Enter(o);
    EXPECT_FALSE(o->PanIlosc->GetVisible());
    EXPECT_FALSE(o->IloscPodana);
    EXPECT_EQ(o->GetAktywnaKontrolka(), o->EdKod);
    // Removes the "12*" left from above, which would otherwise stand before the next quantity.
    o->EdKod->SetText("");
    Wpisz(o, "2*");
    EXPECT_EQ(o->Ilosc, 2);
    Wpisz(o, "5900001000014");
    Enter(o);
  });
  EXPECT_TRUE(w.ok);
  EXPECT_EQ(w.towId, 10);
  EXPECT_TRUE(w.iloscPodana);
  EXPECT_EQ(w.ilosc, 2);
}

TEST_F(KodTowaru, NoQuantityWhenTheCallerAllowsNone) {
  // With quantities not allowed the star is a plain character. The step leaves the dialog open, so
  // it is cancelled and no item is returned.
  const Wynik w = Uruchom(1, false, [](Okno* o) {
    Wpisz(o, "3*");
    EXPECT_EQ(o->EdKod->GetText(), "3*");
    EXPECT_FALSE(Widoczny(o, "Ilosc"));
    EXPECT_FALSE(o->PanIlosc->GetVisible());
  });
  EXPECT_FALSE(w.ok);
  EXPECT_EQ(w.towId, -1);
}

TEST_F(KodTowaru, AFullWeighedCodeAfterAQuantityIsRefusedAndAloneGivesItsValue) {
  script.AnswerBox(IDOK);
  const Wynik w = Uruchom(1, true, [this](Okno* o) {
    // The first Enter is refused, since the 2 typed before the star conflicts with the amount
    // inside the code. The refusal drops the quantity but keeps the code, so the second Enter
    // accepts it.
    Wpisz(o, "2*2112345012349");
    Enter(o);
    EXPECT_EQ(o->GetModalResult(), mrNone);
    ASSERT_EQ(script.boxes.size(), 1u);
    EXPECT_THAT(script.boxes[0],
                Komunikat("Pełny kod ważony", "Ilość towaru wynika z kodu i nie może być dodatkowo wprowadzona."));
    EXPECT_EQ(script.boxes[0].Icon, static_cast<UINT>(MB_ICONWARNING));
    EXPECT_FALSE(o->IloscPodana);
    EXPECT_EQ(o->Ilosc, 0);
    EXPECT_FALSE(o->PanIlosc->GetVisible());
    Enter(o);
  });
  ASSERT_EQ(script.boxes.size(), 1u);
  EXPECT_TRUE(w.ok);
  EXPECT_EQ(w.towId, 17);
  EXPECT_TRUE(w.kodWazony);
  EXPECT_TRUE(w.wartoscWKodzie);
  // Digits 01234 of the code, read with three decimals.
  EXPECT_NEAR(static_cast<double>(w.wartosc), 1.234, 1e-9);
  // The caller gets the item's pattern, not the digits that were scanned; the amount comes
  // separately in wartosc.
  EXPECT_EQ(w.kod, "2112345??????");
  EXPECT_FALSE(w.iloscPodana);
  // The quantity per scan is an extra code's, never a weighed code's.
  EXPECT_EQ(w.ileWKodzie, 1);
}

TEST_F(KodTowaru, ANegativeQuantityOnlyForAReturnablePackage) {
  const char* const odmowa = "Nie opakowanie zwrotne: Wprowadzono ujemną ilość towaru.\r\n"
                             "Można zwracać tylko opakowania zwrotne.";
  const struct {
    const char* kod;
    int towId;  // from the list when no code
    bool przyjety;
  } przypadki[] = {{"5900002000013", 12, true}, {"5900001000014", 10, false}, {"", 12, true}, {"", 10, false}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(std::string(p.kod) + " " + std::to_string(p.towId));
    // Each row starts without the boxes and answers of the one before.
    script.Clear();
    script.Install();
    // An answer is queued only where a refusal is expected; for an accepted row the check further
    // down demands that no box appeared.
    if (!p.przyjety) script.AnswerBox(IDOK);
    const Wynik w = Uruchom(1, true, [&](Okno* o) {
      Wpisz(o, "-2*" + std::string(p.kod));
      if (!*p.kod) ZListy(p.towId);
      Enter(o);
      if (p.przyjety) return;
      EXPECT_EQ(o->GetModalResult(), mrNone);
      EXPECT_EQ(o->EdKod->GetText(), p.kod);
      // From a code the quantity is dropped, from the list it stays.
      EXPECT_EQ(o->IloscPodana, !*p.kod);
    });
    EXPECT_EQ(w.ok, p.przyjety);
    if (p.przyjety) {
      EXPECT_EQ(w.towId, 12);
      EXPECT_TRUE(w.iloscPodana);
      EXPECT_EQ(w.ilosc, -2);
      EXPECT_TRUE(script.boxes.empty());
    } else {
      EXPECT_EQ(Komunikaty(), std::vector<std::string>{odmowa});
    }
  }
}

TEST_F(KodTowaru, AShortWeighedCodeIsCompletedToItsPattern) {
  // Setting 16: weighed codes recognised from their fixed part.
  Ustaw({{16, "1"}});
  // The list made in SetUp was filled with the setting still unchanged, so a new one is made after
  // it.
  kody = MakeDataModule<TDmTRVListaKodowWazonych>(nullptr, wykazy.get(), false);
  kody->Odswiez();
  const Wynik w = Uruchom(1, true, [](Okno* o) {
    Wpisz(o, "2112345");
    Enter(o);
    // The seven typed characters are the prefix and the fixed part; six question marks fill the
    // pattern up to 13 characters.
    EXPECT_EQ(o->EdKod->GetText(), "2112345??????");
  });
  EXPECT_TRUE(w.ok);
  EXPECT_EQ(w.towId, 17);
  EXPECT_EQ(w.kod, "2112345??????");
  // The pattern itself carries no value.
  EXPECT_FALSE(w.kodWazony);
  EXPECT_TRUE(script.boxes.empty());
}

TEST_F(KodTowaru, AWrongCheckDigitIsCorrectedOnYes) {
  script.AnswerBox(IDYES);
  const Wynik w = Uruchom(1, true, [](Okno* o) {
    // The last digit should be 4. The first twelve give 6 from the odd places and three times 10
    // from the even ones, together 36, and 4 more reach 40.
    Wpisz(o, "5900001000015");
    Enter(o);
  });
  ASSERT_EQ(script.boxes.size(), 1u);
  EXPECT_EQ(script.boxes[0].Caption, "Błąd sumy kontrolnej kodu EAN 13");
  EXPECT_TRUE(w.ok);
  EXPECT_EQ(w.towId, 10);
  EXPECT_EQ(w.kod, "5900001000014");
}

TEST_F(KodTowaru, UnknownCodesAssortmentsAndExtraCodes) {
  // No: the code stays as typed and is unknown.
  script.AnswerBox(IDNO);
  // Two answers for two boxes: the first declines the correction, the second closes the message
  // about the unknown code.
  script.AnswerBox(IDOK);
  Wynik w = Uruchom(1, true, [](Okno* o) {
    Wpisz(o, "5900001000015");
    Enter(o);
    EXPECT_EQ(o->GetModalResult(), mrNone);
  });
  EXPECT_FALSE(w.ok);
  ASSERT_EQ(script.boxes.size(), 2u);
  EXPECT_THAT(script.boxes[1],
              Komunikat("Zły kod towaru", "Kod 5900001000015 nie jest wykorzystywany przez żaden towar"));

  // Only beverages may be chosen.
  script.Clear();
  script.Install();
  TVelSetOfIntegers dozwolone(10);
  dozwolone.Add(3);
  // The list keeps a pointer to this local set, so it must be cleared before the test ends.
  lista->AsortymentyDozwolone = &dozwolone;
  script.AnswerBox(IDOK);
  w = Uruchom(1, true, [](Okno* o) {
    Wpisz(o, "2112345012349");
    Enter(o);
    EXPECT_EQ(o->GetModalResult(), mrNone);
  });
  EXPECT_FALSE(w.ok);
  // The code is recognised, but its item 17 belongs to assortment 4 and only 3 is allowed.
  EXPECT_EQ(Komunikaty(), std::vector<std::string>{"Towar w asortymencie nieprzydzielonym: Kod 2112345?????? jest "
                                                   "kodem głównym towaru [17]: Szynka konserwowa"});

  // A six-pack's extra code.
  script.Clear();
  script.Install();
  w = Uruchom(1, true, [](Okno* o) {
    Wpisz(o, "5900001000069");
    Enter(o);
  });
  // Cleared only after the extra code was tried, so that run was still restricted; item 10 passes
  // because it is in assortment 3.
  lista->AsortymentyDozwolone = nullptr;
  EXPECT_TRUE(w.ok);
  EXPECT_EQ(w.towId, 10);
  EXPECT_EQ(w.ileWKodzie, 6);
  EXPECT_EQ(w.kod, "5900001000069");
}

TEST_F(KodTowaru, ARegularCustomerCardClosesWithItsCodeUnlessAQuantityWasTyped) {
  // Starts from a known state for all ten settings, with just 183 and 188 on. The last part of the
  // test switches 188 off, and the same card becomes an unknown code.
  for (int n = 180; n <= 189; ++n) wykazy->GetParam(n, true)->SetAsInteger(n == 183 || n == 188 ? 1 : 0);
  auto rabaty = MakeDataModule<TDmTRVRabatyKasowe>(nullptr, wykazy.get());
  const AnsiString karta = "9900000004293";
  Wynik w = Uruchom(
      1, true,
      [&](Okno* o) {
        Wpisz(o, karta);
        Enter(o);
        EXPECT_EQ(o->GetModalResult(), mrYes);
      },
      "", rabaty.get());
  EXPECT_TRUE(w.ok);
  // A card counts as success without an item: the caller sees true, towId -1 and the card's code.
  EXPECT_EQ(w.towId, -1);
  EXPECT_EQ(w.kod, karta);

  script.AnswerBox(IDOK);
  w = Uruchom(
      1, true,
      [&](Okno* o) {
        Wpisz(o, "4*" + karta);
        Enter(o);
        EXPECT_EQ(o->GetModalResult(), mrNone);
        // The refusal also clears the quantity and returns the focus to the code field, so the
        // next input starts afresh.
        EXPECT_FALSE(o->IloscPodana);
        EXPECT_EQ(o->Ilosc, 0);
        EXPECT_FALSE(o->PanIlosc->GetVisible());
        EXPECT_EQ(o->GetAktywnaKontrolka(), o->EdKod);
      },
      "", rabaty.get());
  EXPECT_FALSE(w.ok);
  EXPECT_EQ(Komunikaty(), std::vector<std::string>{"Kod karty stałego klienta: Wpisano ilość i wprowadzono kod karty "
                                                   "stałego klienta.\r\nZachodzi obawa, że nastąpiła jakaś pomyłka."});

  // Without scanning cards everywhere the card is an unknown code.
  wykazy->GetParam(188, true)->SetAsInteger(0);
  script.Clear();
  script.Install();
  script.AnswerBox(IDOK);
  w = Uruchom(
      1, true,
      [&](Okno* o) {
        Wpisz(o, karta);
        Enter(o);
      },
      "", rabaty.get());
  EXPECT_FALSE(w.ok);
  ASSERT_EQ(script.boxes.size(), 1u);
  EXPECT_EQ(script.boxes[0].Caption, "Zły kod towaru");
}

TEST_F(KodTowaru, DeletedGoodsByModeAndRight11) {
  const char* const opis = "Kod 5900004000011 jest kodem głównym usuniętego towaru [18]: Kiełbasa krakowska sucha";
  // Mode 1 takes a deleted item without a question. Mode 2 can take it restored or still deleted,
  // and mode 3 takes it only once it is restored. Right 11 decides whether restoring is offered.
  const struct {
    const char* nazwa;
    std::uint8_t tryb;
    bool prawo;
    std::vector<int> odpowiedzi;
    const char* pytanie;  // the text after the description; null: none
    bool wybrany;
    bool przywrocony;
    // The item's VAT rate is no longer configured: the restore is asked again.
    bool zlaStawka = false;
  } przypadki[] = {
      {"3 with 11, Yes", 3, true, {IDYES},
       "Nie można wybrać towaru usuniętego !\r\nCzy przywrócić teraz ten towar ?", true, true},
      {"3 with 11, No", 3, true, {IDNO}, "Nie można wybrać towaru usuniętego !\r\nCzy przywrócić teraz ten towar ?",
       false, false},
      {"3 without 11", 3, false, {IDOK},
       "Nie można wybrać towaru usuniętego !\r\nBrak odpowiednich uprawnień do przywracania towarów.", false, false},
      {"2 with 11, Yes", 2, true, {IDYES}, nullptr, true, true},
      {"2 with 11, No", 2, true, {IDNO}, nullptr, true, false},
      {"2 with 11, Cancel", 2, true, {IDCANCEL}, nullptr, false, false},
      {"2 without 11, Yes", 2, false, {IDYES},
       "Brak uprawnień do przywracania.\r\nCzy na pewno chcesz wybrać ten towar, pozostawiając mu status "
       "'usunięty' ?",
       true, false},
      {"2 without 11, No", 2, false, {IDNO}, nullptr, false, false},
      {"1", 1, true, {}, nullptr, true, false},
      {"3 with 11, Yes, restoring refused", 3, true, {IDYES, IDNO}, nullptr, false, false, true},
      {"2 with 11, Yes, restoring refused", 2, true, {IDYES, IDNO}, nullptr, false, false, true},
      {"2 with 11, Yes, restoring confirmed", 2, true, {IDYES, IDYES}, nullptr, true, true, true},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    // Puts the item back to deleted, since an earlier row may have restored it. The rate 700 is
    // not among those inserted into Vat, which brings up the second question.
    baza->ExecSQL(std::string("update Towar set Aktywny = 0, Stawka = ") + (p.zlaStawka ? "700" : "500") +
                  " where TowId = 18");
    Prawa(p.prawo ? std::vector<int>{11, 12} : std::vector<int>{12});
    script.Clear();
    script.Install();
    for (int a : p.odpowiedzi) script.AnswerBox(a);
    const Wynik w = Uruchom(p.tryb, true, [](Okno* o) {
      Wpisz(o, "5900004000011");
      Enter(o);
    });
    EXPECT_EQ(w.ok, p.wybrany);
    EXPECT_EQ(w.towId, p.wybrany ? 18 : -1);
    EXPECT_EQ(Tekst("select Aktywny from Towar where TowId = 18"), p.przywrocony ? "1" : "0");
    // The number of boxes must equal the number of answers, so a missing question fails as well as
    // an extra one.
    ASSERT_EQ(script.boxes.size(), p.odpowiedzi.size());
    // Rows without a question have no box for the checks below to index.
    if (p.odpowiedzi.empty()) continue;
    EXPECT_EQ(script.boxes[0].Caption, "Kod towaru usuniętego");
    if (p.pytanie) {
      EXPECT_EQ(script.boxes[0].Text, std::string(opis) + "\r\n" + p.pytanie);
    }
    if (p.zlaStawka) {
      EXPECT_EQ(script.boxes[1].Caption, "Przywracanie towaru z niewłaściwą stawką VAT");
    }
  }
  baza->ExecSQL("update Towar set Stawka = 500 where TowId = 18");
  // The three-way question.
  ASSERT_EQ(przypadki[3].tryb, 2);
  Prawa({11});
  baza->ExecSQL("update Towar set Aktywny = 0 where TowId = 18");
  script.Clear();
  script.Install();
  script.AnswerBox(IDCANCEL);
  lista->StatusFiltru = 9;
  Uruchom(2, true, [this](Okno* o) {
    ZListy(18);
    o->StatBar->FindButton("Lista")->DoClick();
  });
  ASSERT_EQ(script.boxes.size(), 1u);
  EXPECT_THAT(script.boxes[0],
              Komunikat("Wybrano towar usunięty",
                        "Towar 'Kiełbasa krakowska sucha' jest usunięty.\r\n\r\n"
                        "Można wybrać towar usunięty.\r\nAle może chcesz teraz przywrócić ten towar ?\r\n\r\n"
                        " [Tak] - wybrany towar zostanie przywrócony do 'aktywnych'\r\n"
                        " [Nie] - wybrany towar nadal będzie 'usunięty'\r\n"
                        " [Anuluj] - rezygnacja z wyboru"));
  EXPECT_EQ(script.boxes[0].Buttons, (std::vector<int>{IDYES, IDNO, IDCANCEL}));
  // Cancel is the default, so confirming the box without reading it neither chooses nor restores
  // the item.
  EXPECT_EQ(script.boxes[0].DefaultButton, IDCANCEL);
}

TEST_F(KodTowaru, NewItemWithTheCode) {
  // A code another item uses.
  script.AnswerBox(IDOK);
  Wynik w = Uruchom(1, true, [](Okno* o) {
    Wpisz(o, "5900001000069");
    // Insert acts as "Dodaj". The code is already an extra code of item 10, so a message appears
    // and no card opens.
    PressKey(o, VK_INSERT);
    EXPECT_EQ(o->GetModalResult(), mrNone);
  });
  EXPECT_FALSE(w.ok);
  EXPECT_EQ(Komunikaty(), std::vector<std::string>{
                              "Kod jest wykorzystany: Kod 5900001000069 jest kodem dodatkowym towaru [10]: Sok "
                              "jabłkowy 1 l"});

  // A free weighed code: the card opens with its pattern and the name is typed.
  const auto nowaKarta = [this](const char* nazwa, const char* innyKod) {
    // Registers what is to be done in the card, so the lambda must be called before the button
    // that opens it.
    NaNastepnymOknie<TFmTRVFormularzTowaru>(script, [this, nazwa, innyKod](auto* k) {
      Application->ProcessMessages();
      EXPECT_EQ(k->GetCaption(), "Nowy towar");
      // The typed 2112399012347 is reduced to its pattern, so that the new item matches any amount
      // and not just 1.234.
      EXPECT_EQ(k->GetTowar()->GetKod(), "2112399??????");
      k->AktywujKontrolke(k->EdNazwa);
      TypeText(k, nazwa);
      if (innyKod) {
        k->AktywujKontrolke(k->EdKodGlowny);
        PressKey(k, 'A', TShiftState{ssCtrl});
        TypeText(k, innyKod);
      }
      // Queued before F2, because the question comes up while that key is being handled.
      script.AnswerBox(IDYES);
      PressKey(k, VK_F2);
      Application->ProcessMessages();
      // A card that is still open would keep the modal call from ending, so the failure is
      // recorded and the card cancelled.
      if (k->GetModalResult() == mrNone) {
        ADD_FAILURE() << "the card was not saved";
        k->SetModalResult(mrCancel);
      }
    });
  };
  script.Clear();
  script.Install();
  w = Uruchom(1, true, [&](Okno* o) {
    Wpisz(o, "2112399012347");
    nowaKarta("Polędwica sopocka", nullptr);
    o->StatBar->FindButton("Dodaj")->DoClick();
  });
  EXPECT_TRUE(w.ok);
  const std::string id = Tekst("select TowId from Towar where Nazwa = 'Polędwica sopocka'");
  EXPECT_EQ(std::to_string(w.towId), id);
  EXPECT_EQ(w.kod, "2112399??????");
  EXPECT_TRUE(w.kodWazony);
  // The amount from the typed code survives the adding of the item: 01234 gives 1.234.
  EXPECT_NEAR(static_cast<double>(w.wartosc), 1.234, 1e-9);
  EXPECT_EQ(lista->OstatniDodanyId, w.towId);
  EXPECT_EQ(lista->PozycjaKlucz2, w.towId);

  // The user gives the new item another main code: no weighed details.
  baza->ExecSQL("delete from Towar where TowId = " + id);
  script.Clear();
  script.Install();
  w = Uruchom(1, true, [&](Okno* o) {
    Wpisz(o, "2112399012347");
    nowaKarta("Schab pieczony", "5900005000010");
    o->StatBar->FindButton("Dodaj")->DoClick();
  });
  EXPECT_TRUE(w.ok);
  EXPECT_EQ(Tekst("select Kod from Towar where TowId = " + std::to_string(w.towId)), "5900005000010");
  // The saved main code is no longer the weighed pattern, so the amount read from the typed code
  // does not apply to this item.
  EXPECT_FALSE(w.kodWazony);
  EXPECT_FALSE(w.wartoscWKodzie);
  EXPECT_EQ(w.wartosc, 0);

  // Neither right 12 nor 78, or a head office managing the goods: no new item.
  for (bool centrala : {false, true}) {
    SCOPED_TRACE(centrala);
    // The first pass lacks both rights for adding. The second has both, but the head office
    // manages the goods, which blocks adding in spite of them.
    Prawa(centrala ? std::vector<int>{12, 78} : std::vector<int>{11});
    wykazy->KontrolaCentralna->ZarzTowK = centrala;
    script.Clear();
    script.Install();
    Uruchom(1, true, [](Okno* o) {
      Wpisz(o, "5900006000019");
      EXPECT_TRUE(Widoczny(o, "Dodaj"));
      EXPECT_FALSE(Wlaczony(o, "Dodaj"));
      // The button is visible but disabled, and its key must not get round that.
      PressKey(o, VK_INSERT);
      EXPECT_EQ(o->GetModalResult(), mrNone);
    });
  }
}

TEST_F(KodTowaru, ANewItemAfterAQuantityKeepsTheDialogOpen) {
  // Without a quantity, adding an item closes the dialog with that item chosen. Here the 2 typed
  // first keeps it open, and a further Enter on the same code completes the choice with both item
  // and quantity.
  const Wynik w = Uruchom(1, true, [this](Okno* o) {
    Wpisz(o, "2*5900007000018");
    NaNastepnymOknie<TFmTRVFormularzTowaru>(script, [this](auto* k) {
      Application->ProcessMessages();
      EXPECT_EQ(k->GetTowar()->GetKod(), "5900007000018");
      k->AktywujKontrolke(k->EdNazwa);
      TypeText(k, "Pasztet drobiowy");
      script.AnswerBox(IDYES);
      PressKey(k, VK_F2);
      Application->ProcessMessages();
      if (k->GetModalResult() == mrNone) {
        ADD_FAILURE() << "the card was not saved";
        k->SetModalResult(mrCancel);
      }
    });
    PressKey(o, VK_INSERT);
    // The quantity waits for the code, which now finds the new item.
    EXPECT_EQ(o->GetModalResult(), mrNone);
    EXPECT_TRUE(o->IloscPodana);
    EXPECT_TRUE(o->PanIlosc->GetVisible());
    EXPECT_EQ(o->EdKod->GetText(), "5900007000018");
    Enter(o);
  });
  const std::string id = Tekst("select TowId from Towar where Nazwa = 'Pasztet drobiowy'");
  EXPECT_TRUE(w.ok);
  EXPECT_EQ(std::to_string(w.towId), id);
  EXPECT_EQ(w.kod, "5900007000018");
  EXPECT_TRUE(w.iloscPodana);
  EXPECT_EQ(w.ilosc, 2);
  EXPECT_EQ(lista->OstatniDodanyId, w.towId);
}

TEST_F(KodTowaru, LookUpModeShowsTheItemInItsCardAndChoosesNothing) {
  // In mode 0 an item is only looked at: its card opens, and when that closes the dialog ends as
  // cancelled. The result is therefore false, with towId -1 and the code emptied, although the
  // code was found.
  const Wynik w = Uruchom(
      0, false,
      [this](Okno* o) {
        // The code given comes in trimmed.
        EXPECT_EQ(o->EdKod->GetText(), "5900002000013");
        NaNastepnymOknie<TFmTRVFormularzTowaru>(script, [](auto* k) {
          EXPECT_EQ(k->GetTowar()->GetId(), 12);
          k->SetModalResult(mrCancel);
        });
        Enter(o);
        EXPECT_EQ(o->GetModalResult(), mrCancel);
      },
      "  5900002000013 ");
  EXPECT_FALSE(w.ok);
  EXPECT_EQ(w.towId, -1);
  EXPECT_EQ(w.kod, "");

  // The list is browsed, and the dialog closes after it.
  script.Clear();
  script.Install();
  const Wynik l = Uruchom(0, false, [this](Okno* o) {
    ZListy(-1);
    Enter(o);
    EXPECT_EQ(o->GetModalResult(), mrCancel);
  });
  EXPECT_FALSE(l.ok);
  EXPECT_TRUE(l.zListy);
  EXPECT_EQ(l.towId, -1);
  // Exactly the dialog and the list were shown, so no card opened after the list was closed.
  EXPECT_EQ(script.modalForms.size(), 2u);
}

TEST_F(KodTowaru, AnInvalidCodeIsShownAsAnErrorAndTheDialogStays) {
  Uruchom(1, true, [this](Okno* o) {
    // The star accepts 3 as the quantity before the code is judged. The bad code then raises an
    // error but leaves the quantity in place, unlike the refused weighed code or customer card.
    Wpisz(o, "3*AB-12");
    Enter(o);
    EXPECT_EQ(o->GetModalResult(), mrNone);
    // The error arrives as an exception and not as a message box, so it is collected here, inside
    // the step, while the dialog is still open.
    const auto bledy = TakeExceptions();
    ASSERT_EQ(bledy.size(), 1u);
    EXPECT_EQ(bledy[0].message, "Błąd wprowadzania kodu kreskowego");
    EXPECT_EQ(o->EdKod->GetText(), "AB-12");
    EXPECT_TRUE(o->IloscPodana);
  });
  // A quantity that is no number: the error, the text selected, no quantity.
  Uruchom(1, true, [this](Okno* o) {
    Wpisz(o, "2x5*");
    EXPECT_EQ(o->GetModalResult(), mrNone);
    const auto bledy = TakeExceptions();
    ASSERT_EQ(bledy.size(), 1u);
    EXPECT_EQ(o->EdKod->GetText(), "2x5");
    // All three characters are selected, so the next key typed replaces the wrong quantity. The
    // star itself did not enter the field.
    EXPECT_EQ(o->EdKod->GetSelLength(), 3);
    EXPECT_FALSE(o->IloscPodana);
    EXPECT_FALSE(o->PanIlosc->GetVisible());
  });
}

TEST_F(KodTowaru, Setting300WithoutAScaleOpensTheListAtOnce) {
  Ustaw({{300, "1"}});
  ZListy(10);
  // Wybierz is called directly, because the code dialog does not appear and there is no step to
  // run in it. The code passed in is ignored: item 10 comes from the list and the returned code is
  // empty.
  Wynik w = Wybierz(1, true, "5900002000013");
  EXPECT_TRUE(w.ok);
  EXPECT_TRUE(w.zListy);
  EXPECT_EQ(w.towId, 10);
  EXPECT_EQ(w.kod, "");
  EXPECT_FALSE(w.iloscPodana);
  EXPECT_EQ(lista->PozycjaKlucz2, 10);
  // Closed without a pick: the last added id is back.
  lista->OstatniDodanyId = 7;
  ZListy(-1);
  w = Wybierz(1, true, "");
  EXPECT_FALSE(w.ok);
  EXPECT_TRUE(w.zListy);
  EXPECT_EQ(w.towId, -1);
  EXPECT_EQ(lista->OstatniDodanyId, 7);
  // One window for each of the two calls, which shows that the code dialog was never opened.
  EXPECT_EQ(script.modalForms.size(), 2u);
}

TEST_F(KodTowaru, ReceiptEndOnTheKeypadPlus) {
  const Wynik w = Uruchom(
      1, true,
      [](Okno* o) {
        EXPECT_TRUE(Widoczny(o, "Zamknij"));
        EXPECT_EQ(o->StatBar->FindButton("Zamknij")->GetShortCutText(), "szary +");
        CheckWindow(o, "FmTRVKodTowaru-paragon");
        Wpisz(o, "2*");
        // A quantity waiting for its code hides "Zamknij", so the receipt cannot be ended in
        // between.
        EXPECT_FALSE(Widoczny(o, "Zamknij"));
        // A disabled button leaves the key to the field.
        PressKey(o, VK_ADD, {}, "+");
        EXPECT_EQ(o->GetModalResult(), mrNone);
        EXPECT_EQ(o->EdKod->GetText(), "+");
        o->EdKod->SetText("");
        o->AktywujKontrolke(o->MEdIlosc);
        PressKey(o, 'A', TShiftState{ssCtrl});
        // Entering 0 removes the quantity, which brings "Zamknij" and its key back.
        TypeText(o, "0");
        Enter(o);
        EXPECT_TRUE(Widoczny(o, "Zamknij"));
        PressKey(o, VK_ADD, {}, "+");
        EXPECT_EQ(o->GetModalResult(), mrCancel);
      },
      "", nullptr, true);
  EXPECT_FALSE(w.ok);
  // Ending the receipt and giving up both return false; this flag is what tells the caller the two
  // apart.
  EXPECT_TRUE(w.zamknij);
}

TEST_F(KodTowaru, TheArticleChoiceIsKeptPerUser) {
  Ustaw({{59, "1"}});
  auto artykuly = MakeDataModule<TDmTRVListaArtykulow>(nullptr, wykazy.get(), false);
  // The list gets a plain pointer to a local module, so it is reset at the end of the test, before
  // that module is destroyed.
  lista->ListaArtykulow = artykuly.get();
  Uruchom(1, true, [](Okno* o) {
    EXPECT_TRUE(o->PanArtykuly->GetVisible());
    EXPECT_FALSE(o->CbArtykuly->GetChecked());
    EXPECT_EQ(o->GetClientHeight(), 40 + 17 + o->StatBar->GetHeight());
    CheckWindow(o, "FmTRVKodTowaru-artykuly");
    // F8 ticks the box; its state is stored when the dialog closes and read by the next run.
    PressKey(o, VK_F8);
    EXPECT_TRUE(o->CbArtykuly->GetChecked());
  });
  TRegistry reg;
  ASSERT_TRUE(reg.OpenKeyReadOnly("SOFTWARE\\QUILLON\\TRVWin\\Okna\\KodTowaru"));
  // Checks the stored value itself, and the second run then shows that a new dialog starts from
  // it.
  EXPECT_EQ(reg.ReadInteger("Param1"), 1);
  reg.CloseKey();
  Uruchom(1, true, [this](Okno* o) {
    EXPECT_TRUE(o->CbArtykuly->GetChecked());
    o->AktywujKontrolke(o->EdKod);
    // The article is asked for before the list opens; without one the list
    // does not open and the dialog stays.
    script.OnModal([](TCustomForm* f) {
      EXPECT_EQ(f->GetName(), "FmTRVWykazArtykulow");
      f->SetModalResult(mrCancel);
    });
    Enter(o);
    EXPECT_EQ(o->GetModalResult(), mrNone);
    EXPECT_TRUE(lista->WyborArtykuluPrzyOtwarciu);
  });
  lista->ListaArtykulow = nullptr;
}

// ------------------------------------------------------------------ scanner channel

class KodTowaruCzytnik : public KodTowaru {
protected:
  // The variable points the scanner channel at the test's own directory and is set after the base
  // SetUp, but before a dialog can poll it.
  void SetUp() override {
    KodTowaru::SetUp();
    setenv("TRV_CZYTNIK_DIR", tmp.Path().c_str(), 1);
  }
  void TearDown() override {
    // Environment variables last for the whole process, so it is removed or the following tests
    // would see it.
    unsetenv("TRV_CZYTNIK_DIR");
    KodTowaru::TearDown();
  }
  CzytnikTestu czytnik;
};

TEST_F(KodTowaruCzytnik, AScannedCodeIsSearched) {
  const Wynik w = Uruchom(1, true, [this](Okno* o) {
    EXPECT_TRUE(o->TimerCzytnika->GetEnabled());
    EXPECT_EQ(o->TimerCzytnika->GetInterval(), 300u);
    czytnik.aktywne = o->GetHandle();
    // The first poll (the timer's tick, given here) opens the channel.
    o->TimerCzytnikaTimer(o->TimerCzytnika);
    ASSERT_NE(baza->GetKanalCzytnika(), nullptr);
    ASSERT_TRUE(baza->GetKanalCzytnika()->Otwarty());
    // Typed before the scan on purpose: the scanned code must replace the 12, not be added to it.
    Wpisz(o, "12");
    czytnik.Wyslij("5900002000013\n", 1);
    // The second poll reads the code, puts it into the field and searches it at once, so the
    // dialog closes without Enter.
    o->TimerCzytnikaTimer(o->TimerCzytnika);
    EXPECT_EQ(o->GetModalResult(), mrOk);
    EXPECT_EQ(o->EdKod->GetText(), "5900002000013");
  });
  EXPECT_TRUE(w.ok);
  EXPECT_EQ(w.towId, 12);
  EXPECT_EQ(w.kod, "5900002000013");
}

}  // namespace
