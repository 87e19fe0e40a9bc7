// The article list and its window over the goods buffer on the offscreen
// platform: sort keys by rights and gross prices, the computed columns asked
// of the buffer, the columns of unshared fields, the field texts, the
// caption, positioning and the delete of an article.
#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "controls/Msection.h"
#include "controls/Umheader.h"
#include "controls/Velstbtn.h"
#include "goods/catalogue/Dtrvart.h"
#include "goods/catalogue/Dtrvliar.h"
#include "goods/catalogue/Ftrvwyar.h"
#include "qx7data/Kmquery.h"
#include "tests/support/BazaUiTest.h"
#include "tests/support/Komunikat.h"
#include "tests/support/OknaTestSupport.h"
#include "tests/support/TestDb.h"
#include "tests/support/UiTestSupport.h"
#include "tests/support/UsunKlawiszemDel.h"
#include "tests/support/Wiersze.h"
#include "trvdb/Trvbaza.h"
#include "trvdb/Trvbuft.h"
#include "vcl/ui/Forms.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace trvtest;

namespace {

// Runs the article list and its window against a small goods database that the fixture fills
// before each test. Tests change rights, parameters or rows, then refresh the window and read
// texts from the current row of the list's query, or captions and columns from the window. The
// window is made by the list and works on its data, so a filter or position set on the list
// outlives the window when it is opened again. Keyboard deletes run inside a scripted modal loop
// that supplies the answers.
class WykazArtykulow : public BazaUiTest {
protected:
  void SetUp() override {
    BazaUiTest::SetUp();
    // The precisions 3, 0 and 5 give three different unit texts: 0.001 kg, 1.000 szt. and 1.000
    // op.
    baza->ExecSQL("insert into JM (JMId, Nazwa, Precyzja) values (1, 'kg', 3), (2, 'szt.', 0), (3, 'op.', 5)");
    baza->ExecSQL("insert into Kontrahent (KontrId, Nazwa, Producent) values (7, 'Szwalnia Łódź', 1)");
    baza->ExecSQL("insert into Artykul (ArtId, ArtNazwa) values (1, 'Koszula flanelowa'), (2, 'Sok jabłkowy'),"
                  " (3, 'Sok pomarańczowy'), (4, 'Bluza z kapturem')");
    // Five goods share four articles: items 1 and 2 both belong to article 1. Item 3 has a
    // purchase price of 0.004, below 0.01, and item 4 is inactive, yet its article 3 is still
    // listed.
    baza->ExecSQL(
        "insert into Towar (TowId, Nazwa, Kod, ArtId, JMId, Producent, Aktywny, Stawka, CenaEw, CenaDet, Marza,"
        " OpcjaMarzy, Indeks2, Zmiana) values"
        " (1, 'Koszula flanelowa M', 'K1', 1, 2, 7, 1, 2300, 60.00, 99.99, 0.25, 1, '14.13.21', getdate()),"
        " (2, 'Koszula flanelowa L', 'K2', 1, 2, 7, 1, 2300, 60.00, 99.99, 0.25, 1, '14.13.21', getdate()),"
        " (3, 'Sok jabłkowy 1 l', 'S1', 2, 3, null, 1, 500, 0.004, 4.50, null, null, null, getdate()),"
        " (4, 'Sok pomarańczowy 1 l', 'S2', 3, 1, null, 0, 500, 3.20, 5.20, null, null, null, getdate()),"
        " (5, 'Bluza z kapturem XL', 'B1', 4, 2, 7, 1, 2300, 1200.00, 1999.00, 0.4, 1, null, getdate())");
    Prawa({11, 12, 13});
    UtworzWykazy();
    wykazy->WczytajUstawienia();
    // Parameter 0 switches sales prices to gross, so it has to start at zero for the net figures
    // the tests expect.
    for (int nr : {0, 1, 59}) wykazy->GetParam(nr, true)->SetAsInteger(0);
    lista = MakeDataModule<TDmTRVListaArtykulow>(nullptr, wykazy.get(), false);
  }
  void TearDown() override {
    // The window goes before the list that created it and whose rows it shows.
    okno.reset();
    lista.reset();
    BazaUiTest::TearDown();
  }
  // The given rights replace the earlier set: after {11, 12, 13}, a call with {11} leaves 12 and
  // 13 withdrawn.
  void Prawa(const std::vector<int>& prawa) { NadajPrawa(*baza, prawa); }
  void Otworz(std::uint8_t tryb = 0) {
    okno.reset(dynamic_cast<TFmTRVWykazArtykulow*>(lista->UtworzWykaz(tryb)));
    ASSERT_NE(okno, nullptr);
    okno->Inicjuj(true);
  }
  // The step is registered before ShowModal, because that call returns only once the window is
  // closed. Expectations inside the step therefore run while the window is open.
  void Pokaz(std::function<void(TFmTRVWykazArtykulow*)> krok) {
    TFmTRVWykazArtykulow* o = okno.get();
    script.OnModal([o, krok](TCustomForm*) {
      krok(o);
      // A step that leaves the result at 0 would keep the modal loop running, so the window is
      // cancelled for it. A result the step has set is kept.
      if (o->GetModalResult() == 0) o->SetModalResult(mrCancel);
    });
    o->ShowModal();
  }
  // Names without a section in the header are skipped. PoZmianieKolumn comes first because it
  // updates the flags of computed columns, and the refresh then loads the rows with them.
  void Kolumny(std::initializer_list<const char*> nazwy) {
    for (const char* n : nazwy)
      if (TMSection* s = okno->Header->FindSection(n)) s->SetActive(true);
    okno->PoZmianieKolumn();
    okno->Odswiez(true);
  }
  // Leaves the list on the article it finds, so Tekst can read that row straight afterwards. When
  // nothing matches, the list stays on its last row and the result is false.
  bool NaArtykule(int artId) {
    for (int i = 0; i < lista->GetIlosc(); ++i) {
      lista->UstawIndeks(i);
      if (lista->GetId() == artId) return true;
    }
    return false;
  }
  std::string Tekst(const char* pole) { return lista->Query->FieldByName(pole)->GetDisplayText(); }
  // The namespace is spelled out because this member hides the free function of the same name.
  std::string Jedno(const std::string& sql) { return trvtest::Jedno(*baza, sql); }

  TDataModulePtr<TDmTRVListaArtykulow> lista;
  std::unique_ptr<TFmTRVWykazArtykulow> okno;
};

// Each row gives the key with right 13, without it, and with gross prices; -1 means the column
// cannot be sorted by. CenaDet goes 28, 28, 29, while CenaEw goes 27, -1, 27: it depends on the
// right but not on the gross setting.
TEST_F(WykazArtykulow, SortKeysFollowRightThirteenAndGrossPrices) {
  struct Przypadek {
    const char* kolumna;
    int zPrawem, bezPrawa, brutto;
  } przypadki[] = {{"ArtId", 0, 0, 0},     {" artnazwa ", 4, 4, 4}, {"Marza", 17, -1, 17}, {"MarzaEf", 18, -1, 18},
                   {"CenaEw", 27, -1, 27}, {"CenaDet", 28, 28, 29}, {"CenaHurt", 30, 30, 31}, {"CenaNoc", 32, 32, 33},
                   {"CenaDod", 34, 34, 35}, {"Stawka", 37, 37, 37}, {"JM", 2, 2, 2},        {"Asortyment", 1, 1, 1},
                   {"Kategoria", 3, 3, 3},  {"Opis3", 14, 14, 14},  {"NazwaProducenta", 16, 16, 16},
                   {"Nazwa", -1, -1, -1}};
  for (const Przypadek& p : przypadki) {
    // The call can rewrite its argument, so each pass starts from a fresh copy of the name.
    AnsiString pole = p.kolumna;
    EXPECT_EQ(lista->UstalKodSortowania(pole), p.zPrawem) << p.kolumna;
    if (p.zPrawem >= 0) {
      EXPECT_TRUE(TMField::IsTheSameName(pole, p.kolumna));
      // The blanks around the name must be gone from the returned field, not merely ignored while
      // looking up key 4.
      EXPECT_NE(pole, " artnazwa ");
    }
  }
  // No refresh follows: a change of rights counts at the very next call.
  Prawa({11});
  for (const Przypadek& p : przypadki) {
    AnsiString pole = p.kolumna;
    EXPECT_EQ(lista->UstalKodSortowania(pole), p.bezPrawa) << p.kolumna;
  }
  // Right 13 alone brings back keys 17, 18 and 27, so they do not need right 11.
  Prawa({13});
  wykazy->GetParam(0, true)->SetAsInteger(1);
  lista->PoOdswiezeniu(false);
  for (const Przypadek& p : przypadki) {
    AnsiString pole = p.kolumna;
    EXPECT_EQ(lista->UstalKodSortowania(pole), p.brutto) << p.kolumna;
  }
}

TEST_F(WykazArtykulow, WithoutRightThirteenTheBufferIsNotAskedForMargins) {
  Prawa({11, 12});
  Otworz();
  Kolumny({"Marza", "MarzaEf", "CenaEw", "CenaDet", "Indeks2", "NazwaProducenta"});
  // Held by reference, so the checks after the second PoZmianieKolumn see the updated flags
  // without fetching them again.
  const TTRVKolumnyListyTowarow& k = lista->KolumnyWyliczane;
  EXPECT_FALSE(k[4] || k[5] || k[10]);
  EXPECT_TRUE(k[11] && k[2] && k[27]);
  ASSERT_TRUE(NaArtykule(1));
  EXPECT_EQ(Tekst("CenaEw"), "");
  EXPECT_EQ(Tekst("Marza"), "");

  Prawa({11, 12, 13});
  // True reports that the set of computed columns has changed. The repeated call below finds the
  // same set and returns false.
  EXPECT_TRUE(okno->PoZmianieKolumn());
  EXPECT_TRUE(k[4] && k[5] && k[10]);
  EXPECT_FALSE(okno->PoZmianieKolumn());
}

TEST_F(WykazArtykulow, OneRowPerArticleWithTheTextsOfItsFirstSize) {
  Otworz();
  Kolumny({"ArtId", "Marza", "MarzaEf", "CenaEw", "CenaDet", "Stawka", "JM", "Indeks2", "NazwaProducenta"});
  // Five goods make four rows, since the two sizes of article 1 are merged.
  EXPECT_EQ(lista->GetIlosc(), 4);
  ASSERT_TRUE(NaArtykule(1));
  EXPECT_EQ(Tekst("ArtNazwa"), "Koszula flanelowa");
  EXPECT_EQ(Tekst("CenaDet"), "99,99");
  EXPECT_EQ(Tekst("CenaEw"), "60,00");
  // The rate is stored in hundredths of a percent: 2300 / 100 = 23.
  EXPECT_EQ(Tekst("Stawka"), "23 %");
  // The quantity is the smallest step the unit's precision allows: precision 0 gives 1.000, and
  // precision 3 gives 0.001 for kg.
  EXPECT_EQ(Tekst("JM"), "1.000 szt.");
  EXPECT_EQ(Tekst("NazwaProducenta"), "Szwalnia Łódź");
  EXPECT_EQ(Tekst("Indeks2"), "14.13.21");
  EXPECT_FALSE(Tekst("Marza").empty());
  EXPECT_FALSE(Tekst("MarzaEf").empty());
  // A purchase price under a grosz gives no effective margin; precision 5
  // counts as whole units.
  ASSERT_TRUE(NaArtykule(2));
  EXPECT_EQ(Tekst("MarzaEf"), "");
  EXPECT_EQ(Tekst("JM"), "1.000 op.");
  ASSERT_TRUE(NaArtykule(3));
  EXPECT_EQ(Tekst("JM"), "0.001 kg");
  ASSERT_TRUE(NaArtykule(4));
  EXPECT_EQ(Tekst("CenaDet"), "1 999,00");

  // Gross sales prices; the record price stays net.
  wykazy->GetParam(0, true)->SetAsInteger(1);
  okno->Odswiez(true);
  ASSERT_TRUE(NaArtykule(1));
  // 99.99 * 1.23 = 122.9877, rounded to 122,99.
  EXPECT_EQ(Tekst("CenaDet"), "122,99");
  EXPECT_EQ(Tekst("CenaEw"), "60,00");
  Pokaz([](TFmTRVWykazArtykulow* o) { CheckWindow(o, "FmTRVWykazArtykulow"); });
}

TEST_F(WykazArtykulow, ColumnsOfUnsharedFieldsAreRemoved) {
  ASSERT_NE(wykazy->CfgArtPola, nullptr);
  // Every field is switched off and one switched back on before the window opens, because the
  // columns are removed while it is being opened.
  for (int i = 0; i < wykazy->CfgArtPola->GetParams()->GetCount(); ++i)
    wykazy->CfgArtPola->GetParams()->GetParams(i)->SetAsInteger(0);
  wykazy->CfgArtPola->FindParam("CenaDet")->SetAsInteger(1);
  Otworz();
  // ArtId, ArtNazwa and Stawka stay even with all the other parameters at zero.
  for (const char* jest : {"ArtId", "ArtNazwa", "CenaDet", "Stawka"})
    EXPECT_NE(okno->Header->FindSection(jest), nullptr) << jest;
  for (const char* brak : {"Marza", "MarzaEf", "CenaEw", "CenaHurt", "CenaNoc", "CenaDod", "Indeks1", "Indeks2", "JM",
                           "Asortyment", "Kategoria", "Opis1", "Opis4", "NazwaProducenta"})
    EXPECT_EQ(okno->Header->FindSection(brak), nullptr) << brak;
  // Marza is already gone, so removing it again must change nothing: the four sections found above
  // remain.
  okno->UsunKolumne("Marza");
  EXPECT_EQ(okno->Header->GetSections()->GetCount(), 4);
}

TEST_F(WykazArtykulow, TheCaptionCarriesTheModeTheFilterAndTheCount) {
  Otworz(1);
  EXPECT_EQ(okno->GetCaption(), "Wybierz artykuł / znaleziono: 4");
  // The filter ignores letter case and matches the two articles that start with "Sok". It belongs
  // to the list, so it still applies when the window is opened again in mode 3.
  lista->FiltrNazwy = "sok";
  okno->Odswiez(true);
  EXPECT_EQ(okno->GetCaption(), "Wybierz artykuł \"sok\" / znaleziono: 2");
  Otworz(3);
  EXPECT_EQ(okno->GetCaption(), "Wybierz artykuły \"sok\" / znaleziono: 2");
  lista->FiltrNazwy.clear();
  Otworz(0);
  EXPECT_EQ(okno->GetCaption(), "Artykuły / znaleziono: 4");
}

TEST_F(WykazArtykulow, ARefreshStaysOnTheCurrentArticle) {
  Otworz();
  ASSERT_TRUE(NaArtykule(3));
  baza->ExecSQL("insert into Artykul (ArtId, ArtNazwa) values (5, 'Bluza polarowa')");
  // The new article needs a goods item to be listed, which brings the count from 4 to 5.
  baza->ExecSQL("insert into Towar (TowId, Nazwa, Kod, ArtId, Aktywny, Zmiana) values"
                " (6, 'Bluza polarowa S', 'B2', 5, 1, getdate())");
  okno->Odswiez(true);
  EXPECT_EQ(lista->GetIlosc(), 5);
  // The position is kept by article id; the row number may change when rows are added.
  EXPECT_EQ(lista->GetId(), 3);
  EXPECT_EQ(lista->Warunki.WierszPozycji, okno->GetPozycjePoczatkowa());
  EXPECT_GE(okno->GetPozycjePoczatkowa(), 0);
}

TEST_F(WykazArtykulow, RightsAndTheHeadOfficeDecideAddingAndDeleting) {
  Otworz();
  EXPECT_TRUE(okno->CzyMoznaDodac());
  EXPECT_TRUE(okno->CzyMoznaUsunac());
  // Right 11 governs deleting and right 12 adding. The window stays open throughout, so both are
  // checked at each call.
  Prawa({11});
  EXPECT_FALSE(okno->CzyMoznaDodac());
  EXPECT_TRUE(okno->CzyMoznaUsunac());
  Prawa({12});
  EXPECT_TRUE(okno->CzyMoznaDodac());
  EXPECT_FALSE(okno->CzyMoznaUsunac());
}

TEST_F(WykazArtykulow, DeletingAReplicatedArticleAsksFirstThenRefuses) {
  baza->ExecSQL("insert into Artykul (ArtId, ArtNazwa) values (9, 'Czapka zimowa')");
  baza->ExecSQL("insert into Towar (TowId, Nazwa, Kod, Aktywny, Zmiana) values (9, 'Czapka', 'C1', 1, getdate())");
  baza->ExecSQL("insert into Zasob (Tabela, Id, Typ, Sciezka) values (1041, 9, 'CentrArtId', '120')");
  wykazy->IloscSklepowWSieci = 3;
  wykazy->GetParam(220, true)->SetAsInteger(2);
  // Article 9 has no goods item left; it is listed once it has one.
  baza->ExecSQL("update Towar set ArtId = 9, Zmiana = getdate() where TowId = 9");
  Otworz();
  ASSERT_TRUE(NaArtykule(9));
  // The link is cut only after the row has been loaded. The article stays on screen but groups no
  // goods, so the refusal can come only from its replication.
  baza->ExecSQL("update Towar set ArtId = null where TowId = 9");
  Pokaz([this](TFmTRVWykazArtykulow* o) {
    UsunKlawiszemDel(script, o, {IDNO});
    UsunKlawiszemDel(script, o, {IDYES, IDOK});
  });
  // Answering No shows one box; answering Yes shows the question and then the refusal, making
  // three in all.
  ASSERT_EQ(script.boxes.size(), 3u);
  EXPECT_THAT(script.boxes[0], Komunikat("Artykuły", "Czy na pewno chcesz usunąć ten artykuł ?", IDNO));
  EXPECT_EQ(script.boxes[2].Text, "To jest artykuł replikowany z centrali. Nie można usunąć.");
  EXPECT_EQ(Jedno("select count(*) from Artykul where ArtId = 9"), "1");
}

TEST_F(WykazArtykulow, AnArticleWithSizesIsNotDeletedAndAnEmptyOneIs) {
  Otworz();
  ASSERT_TRUE(NaArtykule(4));
  // Only the question is answered here, because the refusal arrives as an exception, collected
  // after the window closes.
  Pokaz([this](TFmTRVWykazArtykulow* o) {
    UsunKlawiszemDel(script, o, {IDYES});
  });
  std::vector<ShownException> bledy = TakeExceptions();
  ASSERT_EQ(bledy.size(), 1u);
  EXPECT_EQ(bledy[0].code, "WD2930");
  EXPECT_EQ(bledy[0].message, "Usuwany artykuł wciąż grupuje jakieś towary");
  EXPECT_EQ(bledy[0].description, "Nie można usunąć artykułu, do którego jest jeszcze przypisany jakiś towar");
  EXPECT_EQ(Jedno("select count(*) from Artykul where ArtId = 4"), "1");

  // Item 5 was the only one in article 4. No explicit refresh follows, so the delete has to look
  // at the database and not at the loaded row.
  baza->ExecSQL("update Towar set ArtId = null where TowId = 5");
  ASSERT_TRUE(NaArtykule(4));
  Pokaz([this](TFmTRVWykazArtykulow* o) {
    UsunKlawiszemDel(script, o, {IDYES});
  });
  EXPECT_EQ(Jedno("select count(*) from Artykul where ArtId = 4"), "0");
}

}  // namespace
