// The weighed-barcode formats' window and edit form on the offscreen
// platform: adding through the form and its controls, the prefix test,
// updating, the delete question, the unusual prefix 20 and right 1.
#include "context/Dwykazy.h"
#include "controls/Trvcbox.h"
#include "controls/Veledit.h"
#include "controls/Velstbtn.h"
#include "goods/barcodes/Dtrvkw.h"
#include "goods/barcodes/Dtrvlikw.h"
#include "goods/barcodes/Ftrvfmkw.h"
#include "goods/barcodes/Ftrvwykw.h"
#include "qx7tools/Velcont.h"
#include "tests/support/Komunikat.h"
#include "tests/support/OknaTestSupport.h"
#include "tests/support/TestDb.h"
#include "tests/support/UiTestSupport.h"
#include "tests/support/UsunKlawiszemDel.h"
#include "tests/support/Wiersze.h"
#include "tests/support/WykazOknaTestSupport.h"
#include "trvdb/Trvbaza.h"
#include "vcl/ui/ComCtrls.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/StdCtrls.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace trvtest;

namespace {

// Checks how a barcode format is stored, shown as a 13-character pattern, edited in its form and
// logged in RejestrZmian. The list window and the form are driven by scripted steps: Formularz has
// to be called before the key or the call that opens the form, and AnswerBox before the key that
// raises the question. Most checks compare the pattern on screen with the row in KodWazony, so the
// two have to agree about the same few numbers.
class KodyWazoneOkno : public WykazOknaTest<TDmTRVListaKodowWazonych, TFmTRVWykazKodowWazonych> {
protected:
  void SetUp() override {
    WykazOknaTest::SetUp();
    baza->ExecSQL(
        "insert into KodWazony (KWId, Prefix, Nazwa, CzescStala, WartoscWKodzie, DodKontrola, PrecyzjaWKodzie) values "
        "(1, 21, 'Wędliny i sery', 5, 0, 1, 3),"
        "(2, 27, 'Pieczywo na sztuki', 4, 1, 20, 2),"
        "(3, 20, 'Owoce z wagi sklepowej', 5, 0, 0, 3)");
    Prawa({1});
    UtworzWykazy();
    lista = MakeDataModule<TDmTRVListaKodowWazonych>(nullptr, wykazy.get(), false);
  }
  // Writes the flag to the configuration in the database. The list takes it into account at its
  // next refresh, not at once.
  void Nietypowy(const char* wartosc) {
    TTRVParametryKonfiguracji zbior;
    zbior.DodajParametr("NietypowyKodWaga", wartosc, 0);
    baza->ZapiszKonfiguracje(&zbior, "ParametryZewn");
  }
  // The trvtest:: prefix is required: inside the class a plain Jedno would find this one-argument
  // member and not the free function that takes the database.
  AnsiString Jedno(const AnsiString& sql) { return trvtest::Jedno(*baza, sql); }
  // The next edit form's turn.
  void Formularz(std::function<void(TFmTRVFormularzKoduWazonego*)> krok) {
    NaOknie<TFmTRVFormularzKoduWazonego>(script, krok);
  }
  // Types the text into the edit and leaves it, as the user does.
  static void Wpisz(TFmTRVFormularzKoduWazonego* f, TEdit* edycja, const AnsiString& tekst) {
    // The focus has to be in the edit first, because the form checks and corrects the value when
    // Tab leaves it.
    f->SetActiveControl(edycja);
    edycja->SetText(tekst);
    PressKey(edycja, VK_TAB);
  }
  // Walks through the whole list, so it leaves the last row as the current one; a test that needs
  // a certain row has to set it again.
  std::vector<AnsiString> Wzorce() {
    std::vector<AnsiString> w;
    for (int i = 0; i < lista->GetIlosc(); ++i) {
      lista->UstawIndeks(i);
      w.push_back(lista->GetWzorzecKodu());
    }
    return w;
  }
};

TEST_F(KodyWazoneOkno, TheWindowShowsTheFormatsAndItsCaptionByMode) {
  // Three formats are in the table but two are counted, as the one with prefix 20 is left out by
  // default.
  const std::pair<std::uint8_t, const char*> tytuly[] = {{0, "Formaty kodów ważonych / znaleziono: 2"},
                                                        {1, "Wybierz format kodu ważonego / znaleziono: 2"},
                                                        {2, "Wybierz format kodu ważonego / znaleziono: 2"},
                                                        {3, "Wybierz formaty kodów ważonych / znaleziono: 2"}};
  for (const auto& [tryb, tytul] : tytuly) EXPECT_EQ(Okno(tryb)->GetCaption(), tytul);
  auto okno = Okno();
  lista->UstawIndeks(0);
  EXPECT_EQ(lista->Query->FieldByName("Prefix")->GetDisplayText(), "21SSSSSK????K");
  EXPECT_EQ(lista->Query->FieldByName("WartoscWKodzie")->GetDisplayText(), "ilość / waga");
  EXPECT_EQ(lista->Query->FieldByName("PrecyzjaWKodzie")->GetDisplayText(), "0.001");
  EXPECT_EQ(lista->Query->FieldByName("DodKontrola")->GetDisplayText(), "tak");
  lista->UstawIndeks(1);
  EXPECT_EQ(lista->Query->FieldByName("Prefix")->GetDisplayText(), "27GGSS??????K");
  EXPECT_EQ(lista->Query->FieldByName("WartoscWKodzie")->GetDisplayText(), "wartość");
  EXPECT_EQ(lista->Query->FieldByName("PrecyzjaWKodzie")->GetDisplayText(), "0.010");
  EXPECT_EQ(lista->Query->FieldByName("DodKontrola")->GetDisplayText(), "nie");
  Pokaz(okno.get(), [](TFmTRVWykazKodowWazonych* o) {
    // Browsing: the framework hides "Wszystko" outside the pick-many modes.
    for (const char* przycisk : {"Anuluj", "Ins", "Del", "Szczegoly"}) {
      TMStatusButton* b = o->StatBar->FindButton(przycisk);
      ASSERT_NE(b, nullptr) << przycisk;
      EXPECT_TRUE(b->GetVisible()) << przycisk;
    }
    EXPECT_FALSE(o->PanFiltry->GetVisible());
    CheckWindow(o, "FmTRVWykazKodowWazonych");
  });
}

TEST_F(KodyWazoneOkno, PrefixTwentyIsListedOnlyWithTheUnusualPrefixFlag) {
  EXPECT_EQ(Wzorce(), (std::vector<AnsiString>{}));  // not refreshed yet
  // Making the window fills the list; before that it has no rows at all.
  auto okno = Okno();
  EXPECT_EQ(Wzorce(), (std::vector<AnsiString>{"21SSSSSK????K", "27GGSS??????K"}));
  Nietypowy("1");
  okno->Odswiez(false);
  EXPECT_EQ(Wzorce(), (std::vector<AnsiString>{"20SSSSS?????K", "21SSSSSK????K", "27GGSS??????K"}));
}

// A new format through the form: its defaults, the prefix typed out of range,
// the track bar and the greyed sub-group items, then OK saves and logs 151.
TEST_F(KodyWazoneOkno, AddingAFormatThroughTheForm) {
  auto okno = Okno();
  auto formularz = [this](TFmTRVFormularzKoduWazonego* f) {
    EXPECT_EQ(f->GetCaption(), "Nowy format kodu ważonego");
    EXPECT_EQ(f->EdPrefix->GetText(), "21");
    EXPECT_EQ(f->TbCzescStala->GetPosition(), 4);
    EXPECT_EQ(f->CbGrupa->GetTRVText(), "brak");
    EXPECT_EQ(f->CbDodatkowaKontrola->GetTRVText(), "w środku kodu");
    EXPECT_EQ(f->CbWartoscWKodzie->GetTRVText(), "ilość lub wagę towaru");
    EXPECT_EQ(f->CbPrecyzja->GetTRVText(), "0.001");
    // The default pattern adds up to 13: prefix 2, constant part 4, middle K, five places for the
    // value and the closing K.
    EXPECT_EQ(f->MEdFormat->GetText(), "21SSSSK?????K");
    EXPECT_FALSE(f->MEdFormat->GetEnabled());

    Wpisz(f, f->EdNazwa, "Sery żółte na wagę");
    // A number outside the range is moved to the nearer end: 35 becomes 29 and 5 becomes 21.
    Wpisz(f, f->EdPrefix, "35");
    EXPECT_EQ(f->EdPrefix->GetText(), "29");
    Wpisz(f, f->EdPrefix, "x");  // no number: the stored prefix comes back
    EXPECT_EQ(f->EdPrefix->GetText(), "29");
    Wpisz(f, f->EdPrefix, "5");
    EXPECT_EQ(f->EdPrefix->GetText(), "21");
    Wpisz(f, f->EdPrefix, "23");

    // Up and Down do not move the track bar; its change reaches the pattern.
    f->SetActiveControl(f->TbCzescStala);
    PressKey(f->TbCzescStala, VK_UP);
    PressKey(f->TbCzescStala, VK_DOWN);
    EXPECT_EQ(f->TbCzescStala->GetPosition(), 4);
    f->TbCzescStala->SetPosition(1);
    EXPECT_EQ(f->MEdFormat->GetText(), "23SK????????K");
    // A group may take fewer places than the constant part has. With one place item 1 is grey;
    // with two places item 1 is available and item 2 is grey. The variable is reused while true,
    // so the handler has to write false as well.
    bool szary = false;
    f->CbGrupa->OnIsItemGrayed(f->CbGrupa, 1, szary);
    EXPECT_TRUE(szary);
    f->TbCzescStala->SetPosition(2);
    f->CbGrupa->OnIsItemGrayed(f->CbGrupa, 1, szary);
    EXPECT_FALSE(szary);
    f->CbGrupa->OnIsItemGrayed(f->CbGrupa, 2, szary);
    EXPECT_TRUE(szary);
    f->TbCzescStala->SetPosition(6);
    f->CbGrupa->SetItemIndex(2);
    // The index is set from code, so the event that normally follows the user's choice is called
    // by hand; the same goes for the two combos below.
    f->CbGrupa->OnCloseUp(f->CbGrupa);
    f->CbWartoscWKodzie->SetItemIndex(1);
    f->CbWartoscWKodzie->OnCloseUp(f->CbWartoscWKodzie);
    f->CbPrecyzja->SetItemIndex(2);
    f->CbPrecyzja->OnCloseUp(f->CbPrecyzja);
    EXPECT_EQ(f->MEdFormat->GetText(), "23GGSSSSK???K");
    CheckWindow(f, "FmTRVFormularzKoduWazonego");
    // The answer is queued before F2, because the question appears while the key is being handled.
    script.AnswerBox(IDYES);  // "Czy na pewno zapisać ?"
    PressKey(f, VK_F2);
    EXPECT_EQ(f->GetModalResult(), mrOk);
  };
  Pokaz(okno.get(), [&](TFmTRVWykazKodowWazonych* o) {
    Formularz(formularz);
    PressKey(o, VK_INSERT);
  });
  EXPECT_EQ(Jedno("select Nazwa || '|' || Prefix || '|' || CzescStala || '|' || DodKontrola || '|' || "
                  "WartoscWKodzie || '|' || PrecyzjaWKodzie from KodWazony where Prefix = 23"),
            "Sery żółte na wagę|23|6|21|1|2");
  EXPECT_EQ(Jedno("select Opis from RejestrZmian where Kod = 151"), "23GGSSSSK???K");
  EXPECT_EQ(okno->GetCaption(), "Formaty kodów ważonych / znaleziono: 3");
}

TEST_F(KodyWazoneOkno, ATakenPrefixIsRefusedAndAFormatKeepsItsOwn) {
  auto okno = Okno();
  auto formularz = [this](TFmTRVFormularzKoduWazonego* f) {
    // Prefix 27 belongs to format 2. The refusal comes only after the user has confirmed saving,
    // so the question still has to be answered.
    Wpisz(f, f->EdPrefix, "27");
    script.AnswerBox(IDYES);
    PressKey(f, VK_F2);
    EXPECT_EQ(f->GetModalResult(), 0);  // the form stays open
    const auto bledy = TakeExceptions();
    // A failed assertion leaves just this lambda and not the whole test, so the checks after Pokaz
    // run either way.
    ASSERT_EQ(bledy.size(), 1u);
    EXPECT_NE(bledy[0].message.find("Przedostek kodu ważonego nie jest unikalny"), std::string::npos)
        << bledy[0].title << "|" << bledy[0].message << "|" << bledy[0].description;
    EXPECT_NE(bledy[0].description.find("Id formatu = 2"), std::string::npos) << bledy[0].description;
  };
  Pokaz(okno.get(), [&](TFmTRVWykazKodowWazonych* o) {
    Formularz(formularz);
    PressKey(o, VK_INSERT);
  });
  EXPECT_EQ(Jedno("select count(*) from KodWazony"), "3");
  // The refused save leaves no trace in the change log either.
  EXPECT_EQ(Jedno("select count(*) from RejestrZmian"), "0");

  // Updating format 2 with its own prefix.
  auto kw = MakeDataModule<TDmTRVKodWazony>(nullptr, wykazy.get());
  kw->Wczytaj(2);
  Formularz([this](TFmTRVFormularzKoduWazonego* f) {
    EXPECT_EQ(f->GetCaption(), "Format kodu ważonego [2]");
    EXPECT_EQ(f->MEdFormat->GetText(), "27GGSS??????K");
    Wpisz(f, f->EdNazwa, "Pieczywo i ciasta");
    script.AnswerBox(IDYES);
    PressKey(f, VK_F2);
    EXPECT_EQ(f->GetModalResult(), mrOk);
  });
  // The prefix is unchanged and yet accepted, so the test for uniqueness does not count the
  // format's own row.
  EXPECT_TRUE(kw->Edytuj());
  EXPECT_EQ(Jedno("select Nazwa || '|' || Prefix from KodWazony where KWId = 2"), "Pieczywo i ciasta|27");
  // The query returns one value with code 153 and the id of the updated format.
  EXPECT_EQ(Jedno("select Kod || '|' || Id from RejestrZmian"), "153|2");
}

TEST_F(KodyWazoneOkno, DeletingAsksFirstAndNoKeepsTheRow) {
  auto okno = Okno();
  Pokaz(okno.get(), [this](TFmTRVWykazKodowWazonych* o) {
    // No row is looked up first, so Del works on whichever format is current once the window has
    // opened.
    UsunKlawiszemDel(script, o, {IDNO});
    EXPECT_EQ(Jedno("select count(*) from KodWazony"), "3");
    UsunKlawiszemDel(script, o, {IDYES});
  });
  ASSERT_EQ(script.boxes.size(), 2u);
  EXPECT_THAT(script.boxes[0],
              Komunikat("Formaty kodów ważonych", "Czy na pewno chcesz usunąć ten format kodu ważonego ?", IDNO));
  EXPECT_EQ(Jedno("select count(*) from KodWazony"), "2");
  EXPECT_EQ(Jedno("select Kod from RejestrZmian"), "152");
}

TEST_F(KodyWazoneOkno, WithoutRightOneNothingCanBeChanged) {
  Prawa({});
  auto okno = Okno();
  EXPECT_FALSE(okno->CzyMoznaDodac());
  EXPECT_FALSE(okno->CzyMoznaUsunac());
  Pokaz(okno.get(), [](TFmTRVWykazKodowWazonych* o) {
    // No form and no answer are scripted here, because neither key may open anything.
    PressKey(o, VK_INSERT);
    PressKey(o, VK_DELETE);
  });
  EXPECT_TRUE(script.boxes.empty());
  EXPECT_EQ(Jedno("select count(*) from KodWazony"), "3");

  // The form is opened through the data module and not through the list, so it has to apply the
  // right by itself: it can be viewed, but its fields are disabled.
  auto kw = MakeDataModule<TDmTRVKodWazony>(nullptr, wykazy.get());
  kw->Wczytaj(1);
  Formularz([](TFmTRVFormularzKoduWazonego* f) {
    for (TControl* c : std::initializer_list<TControl*>{f->EdNazwa, f->EdPrefix, f->TbCzescStala, f->CbGrupa,
                                                        f->CbDodatkowaKontrola, f->CbWartoscWKodzie, f->CbPrecyzja})
      EXPECT_FALSE(c->GetEnabled()) << c->GetName();
    CheckWindow(f, "FmTRVFormularzKoduWazonego_bez_prawa");
  });
  kw->Edytuj();
}

}  // namespace
