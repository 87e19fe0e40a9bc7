// The new-sizes wizard on the offscreen platform, driven through its two
// pages: the sizes from the category's size parameter, their names and
// endings, marking, saving one by one and the goods card as the fallback,
// the model's category and producer, and the category left unpicked.
#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "controls/Msection.h"
#include "controls/Umheader.h"
#include "controls/Velgrid.h"
#include "controls/Velstbtn.h"
#include "exchange/labels/Utrvetyk.h"
#include "framework/Ftrvwyk.h"
#include "goods/Dtrvtow.h"
#include "goods/catalogue/Dtrvart.h"
#include "goods/catalogue/Ftrvfmar.h"
#include "goods/catalogue/Ftrvnroz.h"
#include "goods/classification/Ftrvpars.h"
#include "goods/windows/Dtrvlitw.h"
#include "goods/windows/Ftrvfmtw.h"
#include "context/Utrvkcen.h"
#include "context/Utrvrepl.h"
#include "prices/Dtrvliha.h"
#include "stock/Dtrvmag.h"
#include "tests/support/BazaUiTest.h"
#include "tests/support/NaNastepnymOknie.h"
#include "vcl/core/SysUtils.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Velcont.h"
#include "tests/support/OknaTestSupport.h"
#include "tests/support/TestDb.h"
#include "tests/support/UiTestSupport.h"
#include "trvdb/Trvbaza.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/Forms.h"
#include "vcl/ui/StdCtrls.h"

#include <gtest/gtest.h>

#include <QLineEdit>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace trvtest;

namespace {

// Seeds a small shop database, scripts the wizard's windows and checks what ends up in Towar and
// TowWartosc. A test loads an article into a, queues a handler for each window in the order the
// windows open, and then calls DodajRozmiaryArtykulu, which runs those handlers while its modal
// windows are up. The handlers must therefore be queued before the call. The seed holds goods 1
// and 2, so the queries find new sizes as TowId > 2, and the call's result is the number of sizes
// saved.
class NoweRozmiary : public BazaUiTest {
protected:
  void SetUp() override {
    BazaUiTest::SetUp();
    ZainstalujWartosciTowaruDlaPozycji();
    ZainstalujKarteTowaru();
    ZainstalujEtykietyKartyTowaru();
    ZainstalujHarmonogramKartyTowaru();
    ZainstalujUstawieniaMagazynu();
    baza->ExecSQL("insert into Magazyn (MagId, Nazwa) values (1, 'Sklep Rynek')");
    baza->ExecSQL("insert into JM (JMId, Nazwa, Precyzja) values (1, 'szt.', 0)");
    baza->ExecSQL("insert into Vat (Stawka) values (2300), (800)");
    baza->ExecSQL("insert into Asort (AsId, Nazwa) values (1, 'Odzież')");
    baza->ExecSQL("insert into Kontrahent (KontrId, Nazwa, KodKontr, Producent) values (30, 'Szwalnia Łódź', '77', 1)");
    baza->ExecSQL("insert into Parametr (ParId, Nazwa, TypPar, WartMin, WartMax) values (7, 'Rozmiar', 0, 0, 0),"
                  " (8, 'Kolor', 0, 0, 0)");
    // Three size values mean three rows on the second page. Their order S, M, L gives rows 0, 1
    // and 2, which the tests address by number.
    baza->ExecSQL("insert into ParWartosc (ParId, Wartosc, KolejnoscListy, Tekst) values (7, 1, 1, 'S'),"
                  " (7, 2, 2, 'M'), (7, 3, 3, 'L'), (8, 1, 1, 'biały'), (8, 2, 2, 'niebieski')");
    baza->ExecSQL("insert into Kategoria (KatId, Nazwa) values (5, 'Koszule'), (6, 'Swetry')");
    // Both parameters start at value 1 in category 5. Category 6 gets no parameters at all.
    baza->ExecSQL("insert into KatParam (KatId, ParId, Kolejnosc, WartDom) values (5, 7, 1, 1), (5, 8, 2, 1)");
    // For category 5 the part in angle brackets is filled with the size's value: M has value 2, so
    // its code is 20002. Category 6 has -1 in place of a size parameter and an "@" in its format,
    // which the producer test relies on.
    baza->ExecSQL("insert into Zasob (Tabela, Id, Typ, Sciezka) values (1012, 5, 'Format', '2000<1x7>'),"
                  " (1012, 5, 'ParRozmiar', '7'), (1012, 6, 'Format', '<4x@>'), (1012, 6, 'ParRozmiar', '-1')");
    baza->ExecSQL("insert into Artykul (ArtId, ArtNazwa) values (1, 'Koszula'), (2, 'Bluza'), (3, 'Sweter')");
    // Goods 1 is the model for article 1, with category 5 and producer 30. Goods 2 is the model
    // for article 3, with category 6 and no producer. Article 2 has no goods, so nothing gives it
    // a category. Code 20000 is taken here, so a new size that uses it is refused.
    baza->ExecSQL(
        "insert into Towar (TowId, Nazwa, Kod, Skrot, JMId, AsId, TypTowaru, ArtId, KatId, Producent, Aktywny,"
        " Stawka, CenaEw, CenaDet, CenaHurt, CenaNoc, CenaDod, Zmiana) values"
        " (1, 'Koszula XS', '20000', 'KOSZULA XS', 1, 1, 0, 1, 5, 30, 1, 2300, 60, 99.99, 99.99, 99.99, 99.99,"
        " getdate()),"
        " (2, 'Sweter gruby', '30000', 'SWETER', 1, 1, 0, 3, 6, null, 1, 2300, 60, 149, 149, 149, 149, getdate())");
    // Enough rights for the wizard to create goods. The last but one test replaces them with
    // smaller sets.
    Prawa({11, 12, 13, 26, 67, 68, 77, 78, 94});
    UtworzWykazy();
    wykazy->WczytajUstawienia();
    // Zeroed after the settings are read, so that the tests start from the same values whatever
    // was loaded.
    for (int nr : {0, 1, 22, 23, 24, 49, 59}) wykazy->GetParam(nr, true)->SetAsInteger(0);
    a = MakeDataModule<TDmTRVArtykul>(nullptr, wykazy.get());
  }
  void TearDown() override {
    // The module was built on wykazy, so it is released before the base fixture takes its own
    // objects down.
    a.reset();
    BazaUiTest::TearDown();
  }
  void Prawa(const std::vector<int>& prawa) { NadajPrawa(*baza, prawa); }
  // Joins the first column of all rows with ";" in query order, so one comparison checks both the
  // number of rows and their values. Null reads as "<brak>", and a query without rows gives an
  // empty string. Callers that expect several rows need an "order by".
  std::string Jedno(const std::string& sql) {
    TKMQuery q;
    baza->PowiazQuery(&q);
    q.GetSQL()->SetText(sql);
    q.Open();
    std::string wynik;
    for (q.First(); !q.GetEof(); q.Next()) {
      if (!wynik.empty()) wynik += ";";
      wynik += q.GetField(0)->GetIsNull() ? "<brak>" : q.GetField(0)->GetAsString();
    }
    return wynik;
  }
  // The first page: the fragment typed, "Dalej" pressed.
  void Strona1(const std::string& fragment, std::function<void(TFmTRVNoweRozmiary*)> krok = nullptr) {
    // Only queues the step; it runs when the window opens. The fragment and krok are captured by
    // value because this method has returned by then.
    NaNastepnymOknie<TFmTRVNoweRozmiary>(script, [fragment, krok](auto* s) {
      Application->ProcessMessages();
      if (!fragment.empty()) {
        s->EdFragment->SetFocus();
        TypeText(s->EdFragment, fragment);
      }
      // Runs after the fragment is typed and before F2, so whatever krok changes is part of what
      // the page accepts.
      if (krok) krok(s);
      PressKey(s, VK_F2);
      // If F2 did not close the page, cancelling ends the modal loop, so the test goes on to its
      // checks instead of hanging.
      if (s->GetModalResult() == mrNone) s->SetModalResult(mrCancel);
    });
  }
  // The second page; krok drives it (without a result: cancelled).
  void Strona2(std::function<void(TFmTRVNoweRozmiary2*)> krok) {
    NaOknie<TFmTRVNoweRozmiary2>(script, krok);
  }
  // Asks the grid's own text event, so the test sees what the grid would show. Column 0 is the
  // size, 1 the code and 2 the name ending.
  static std::string Komorka(TFmTRVNoweRozmiary2* s, int kolumna, int wiersz) {
    AnsiString t;
    s->GrRozmiary->OnGetText(s->GrRozmiary, kolumna, wiersz, t);
    return t;
  }
  // Hands the text straight to the accept event, without opening a cell editor. Tests about the
  // editor itself type keys instead.
  static void Wpisz(TFmTRVNoweRozmiary2* s, int kolumna, int wiersz, const std::string& tekst) {
    s->GrRozmiary->OnAcceptText(s->GrRozmiary, kolumna, wiersz, tekst, -1);
  }
  static void Przycisk(TFmTRVNoweRozmiary2* s, const char* nazwa) {
    s->StatBar->FindButton(nazwa)->DoClick();
    Application->ProcessMessages();
  }

  // The article under test. Each test loads it with Wczytaj before starting the wizard.
  TDataModulePtr<TDmTRVArtykul> a;
};

// The full path: a colour chosen on page one, the third size renamed and recoded on page two, all
// rows marked and saved. The queries then check names, codes, the fields taken from the model and
// both parameter values.
TEST_F(NoweRozmiary, SizesOfTheModelsCategoryAreNamedMarkedAndSaved) {
  a->Wczytaj(1);
  Strona1("", [](TFmTRVNoweRozmiary* s) {
    EXPECT_EQ(s->PanKategoria->GetCaption(), "Koszule");
    EXPECT_EQ(s->PanProducent->GetCaption(), "Szwalnia Łódź");
    EXPECT_EQ(s->EdArtNazwa->GetText(), "Koszula");
    // One frame: the size parameter has none; the colour is set once for all sizes.
    ASSERT_EQ(s->Parametry->GetIlosc(), 1);
    EXPECT_EQ(s->PodajWartoscParametru(8), 1);
    // Raises the event a frame raises when a value is picked. The refresh that follows makes the
    // frame show the new value before the window is compared.
    s->Parametry->OnSetWartosc(s->Parametry, 8, 2);
    s->OdswiezParametry();
    CheckWindow(s, "FmTRVNoweRozmiary");
  });
  Strona2([](TFmTRVNoweRozmiary2* s) {
    ASSERT_EQ(s->GrRozmiary->GetRows(), 3);
    const char* rozmiary[] = {"S", "M", "L"};
    for (int r = 0; r < 3; ++r) {
      EXPECT_EQ(Komorka(s, 0, r), rozmiary[r]);
      EXPECT_EQ(Komorka(s, 1, r), "2000" + std::to_string(r + 1));
      EXPECT_EQ(Komorka(s, 2, r), rozmiary[r]);
    }
    CheckWindow(s, "FmTRVNoweRozmiary2");
    // Nothing marked: "OK" does nothing.
    EXPECT_FALSE(s->StatBar->FindButton("OK")->GetEnabled());
    // A click on the disabled button must leave the page open, hence the check for mrNone.
    Przycisk(s, "OK");
    EXPECT_EQ(s->GetModalResult(), mrNone);
    // The ending typed with or without the article's name.
    for (const char* tekst : {"Koszula XL", "XL", " koszula XL "}) {
      // The article's name is cut off the front whatever its case, and outer spaces go too: "
      // koszula XL " leaves the ending "XL" and the name "Koszula XL".
      Wpisz(s, 2, 2, tekst);
      EXPECT_EQ((*s->Towary)[2]->GetNazwa(), "Koszula XL") << tekst;
      EXPECT_EQ(Komorka(s, 2, 2), "XL") << tekst;
    }
    // The spaces are there on purpose: the code is stored as 20009 without them.
    Wpisz(s, 1, 2, " 20009 ");
    Przycisk(s, "Wszystkie");
    EXPECT_TRUE(s->StatBar->FindButton("OK")->GetEnabled());
    Przycisk(s, "OK");
  });
  EXPECT_EQ(DodajRozmiaryArtykulu(a.get()), 3);
  // The model gave the category, producer and assortment: no lists opened.
  EXPECT_EQ(script.modalForms.size(), 2u);
  EXPECT_EQ(Jedno("select Nazwa || '|' || Kod || '|' || KatId || '|' || Producent || '|' || AsId || '|' || ArtId"
                  " from Towar where TowId > 2 order by TowId"),
            "Koszula S|20001|5|30|1|1;Koszula M|20002|5|30|1|1;Koszula XL|20009|5|30|1|1");
  // The short names are made by the wizard, not typed, and must differ between the sizes.
  EXPECT_EQ(Jedno("select count(distinct Skrot) from Towar where TowId > 2"), "3");
  // The size value belongs to the row and not to the typed ending: the goods renamed to "Koszula
  // XL" still has value 3, the one for L.
  EXPECT_EQ(Jedno("select Wartosc from TowWartosc where ParId = 7 order by TowId"), "1;2;3");
  // Page one set the colour to 2, and each new size gets it instead of the category's default 1.
  EXPECT_EQ(Jedno("select Wartosc from TowWartosc where ParId = 8 order by TowId"), "2;2;2");
}

// F2 arrives while the code cell is still in edit mode. If the open editor were not accepted
// first, the third size would be saved with the proposed 20003.
TEST_F(NoweRozmiary, OkTakesTheCodeStillBeingTyped) {
  a->Wczytaj(1);
  Strona1("");
  Strona2([](TFmTRVNoweRozmiary2* s) {
    // Rows are marked before the editor opens, so that no other click comes between the typing and
    // F2.
    Przycisk(s, "Wszystkie");
    TMCustomGrid* g = s->GrRozmiary;
    g->SetFocus();
    g->SetSelRow(2);
    g->SetSelCol(1);
    Application->ProcessMessages();
    // Selecting the cell may already have opened the editor, so it is opened only when it is still
    // closed.
    if (!g->GetEditorMode()) g->SetEditorMode(true);
    ASSERT_TRUE(g->GetEditorMode());
    // Selects the proposed code, so the typed one replaces it instead of being added to it.
    PressKey(g, 'A', TShiftState{ssCtrl});
    TypeText(g, "20009");
    PressKey(s, VK_F2);
    Application->ProcessMessages();
  });
  EXPECT_EQ(DodajRozmiaryArtykulu(a.get()), 3);
  EXPECT_EQ(Jedno("select Kod from Towar where TowId > 2 order by TowId"), "20001;20002;20009");
}

// A name is the article's name, the fragment and the size, joined by spaces. The page is only read
// and then cancelled, so each call must answer 0.
TEST_F(NoweRozmiary, TheFragmentAndALongArticleNameShapeTheNames) {
  struct Przypadek {
    std::string artykul, fragment;
    std::vector<std::string> nazwy;
  };
  // 8 characters and 111 make 119. Adding " S" would give 121, and the expected result is the bare
  // article name for all three sizes.
  const std::string dluga = "Koszula " + std::string(111, 'x');
  ASSERT_EQ(dluga.size(), 119u);
  const Przypadek przypadki[] = {
      {"Koszula", "", {"Koszula S", "Koszula M", "Koszula L"}},
      {"Koszula", "biała", {"Koszula biała S", "Koszula biała M", "Koszula biała L"}},
      {dluga, "", {dluga, dluga, dluga}},
  };
  for (const auto& p : przypadki) {
    // Reloaded for each case, because UstawNazwe changed the loaded article in the previous one.
    a->Wczytaj(1);
    a->UstawNazwe(p.artykul);
    Strona1(p.fragment);
    std::vector<std::string> nazwy, skroty;
    // Capturing the local vectors by reference works because the handler runs inside the
    // DodajRozmiaryArtykulu call below, in the same pass of the loop.
    Strona2([&](TFmTRVNoweRozmiary2* s) {
      for (TDmTRVTowar* t : *s->Towary) {
        nazwy.push_back(t->GetNazwa());
        skroty.push_back(t->GetSkrot());
      }
    });
    EXPECT_EQ(DodajRozmiaryArtykulu(a.get()), 0) << p.fragment;
    EXPECT_EQ(nazwy, p.nazwy) << p.fragment;
    // In the long case the three names are equal, so the short names are what tells the sizes
    // apart.
    EXPECT_EQ(std::set<std::string>(skroty.begin(), skroty.end()).size(), 3u) << p.artykul;
  }
  // Cancelling stores nothing.
  EXPECT_EQ(Jedno("select count(*) from Towar"), "2");
}

// Article 2 has no goods to take a category from, so a list opens first. Cancelling it leads to
// one ordinary goods card, and the answer is 1 or 0 depending on whether that card is saved.
TEST_F(NoweRozmiary, WithoutACategoryASingleGoodsCardDecides) {
  // The unsaved pass comes first. A card saved earlier would already be goods of article 2, and
  // the second pass would no longer start without a model.
  for (bool zapisz : {false, true}) {
    a->Wczytaj(2);
    NaNastepnymOknie<TFmTRVWykazElementow>(script, [](auto* w) {
      w->SetModalResult(mrCancel);
    });
    NaNastepnymOknie<TFmTRVFormularzTowaru>(script, [this, zapisz](auto* k) {
      Application->ProcessMessages();
      if (zapisz) {
        k->GetTowar()->SetNazwa("Bluza z kapturem");
        k->GetTowar()->SetKod("40001");
        k->GetTowar()->SetJMId(1);
        // The values were set on the goods object behind the form, so the controls are refreshed
        // before F2 accepts the card.
        k->OdswiezKontrolki();
        // The answer is queued before the key, because the question opens while the key is being
        // handled.
        script.AnswerBox(IDYES);
        PressKey(k, VK_F2);
        Application->ProcessMessages();
      }
      if (k->GetModalResult() == mrNone) k->SetModalResult(mrCancel);
    });
    EXPECT_EQ(DodajRozmiaryArtykulu(a.get()), zapisz ? 1 : 0);
  }
  EXPECT_EQ(Jedno("select Nazwa || '|' || ArtId from Towar where TowId > 2"), "Bluza z kapturem|2");
}

// The model has a category but no producer, so the producer list opens. Whether a question follows
// depends on how the list was left and on the "@" in the code format.
TEST_F(NoweRozmiary, TheProducerIsAskedForWhenTheModelHasNone) {
  // Article 3: its model's category has no size parameter and a code format with "@".
  baza->ExecSQL("insert into Artykul (ArtId, ArtNazwa) values (4, 'Kurtka')");
  // Article 4 gets a model in category 5, whose format has no "@". The Producent column is left
  // out, so it is null.
  baza->ExecSQL("insert into Towar (TowId, Nazwa, Kod, JMId, AsId, TypTowaru, ArtId, KatId, Aktywny, Stawka, Zmiana)"
                " values (3, 'Kurtka zimowa', '20004', 1, 1, 0, 4, 5, 1, 2300, getdate())");
  struct Przypadek {
    int artId;
    bool pomin;       // "Pomiń wybór producenta", else the list cancelled
    bool pytanie;     // the question is expected
    int odpowiedz;    // its answer
    bool strona1;     // the first page opens
  };
  const Przypadek przypadki[] = {
      {4, true, false, 0, true},      // skipped, no "@": nothing asked
      {4, false, true, IDYES, true},  // cancelled: asked, Yes goes on
      {3, true, true, IDNO, false},   // skipped but "@" in the format: asked, No ends silently
  };
  for (const auto& p : przypadki) {
    // Drops the boxes recorded for the previous case, so the count below covers this case only.
    script.Clear();
    a->Wczytaj(p.artId);
    NaNastepnymOknie<TFmTRVWykazElementow>(script, [p](auto* w) {
      if (p.pomin) {
        EXPECT_EQ(w->StatBar->FindButton("Wszystko")->GetText(), "Pomiń wybór producenta");
        w->StatBar->FindButton("Wszystko")->DoClick();
      }
      // Skipping may already have closed the list with its own result, which must stay. Otherwise
      // the list is cancelled.
      if (w->GetModalResult() == mrNone) w->SetModalResult(mrCancel);
    });
    if (p.pytanie) script.AnswerBox(p.odpowiedz);
    if (p.strona1)
      NaNastepnymOknie<TFmTRVNoweRozmiary>(script, [](auto* s) {
        EXPECT_EQ(s->PanProducent->GetCaption(), "");
        s->SetModalResult(mrCancel);
      });
    // Going on reaches page one, which is cancelled, so the answer is 0. Answering No raises
    // EAbort, the exception that ends an operation without an error message.
    if (p.strona1)
      EXPECT_EQ(DodajRozmiaryArtykulu(a.get()), 0);
    else
      EXPECT_THROW(DodajRozmiaryArtykulu(a.get()), EAbort);
    // Stops the test here on a wrong count, because boxes[0] is read next.
    ASSERT_EQ(script.boxes.size(), p.pytanie ? 1u : 0u) << p.artId << p.pomin;
    if (p.pytanie) {
      EXPECT_EQ(script.boxes[0].Caption, "Pominięto wybór producenta");
      const std::string tekst = script.boxes[0].Text;
      // Searching backwards from position 0 can match only at the start, so this checks how the
      // text begins and leaves its end free.
      EXPECT_EQ(tekst.rfind("Nowe towary nie będą miały przypisanego producenta.\r\nCzy kontynuować ?\r\n", 0), 0u);
      // The sentence about the contractor's code belongs only to article 3, whose format contains
      // "@".
      EXPECT_EQ(tekst.find("przewiduje użycie kodu kontrahenta") != std::string::npos, p.artId == 3);
    }
  }
  // Two goods from SetUp and the one added above: no case created any.
  EXPECT_EQ(Jedno("select count(*) from Towar"), "3");
}

// The first size gets a code that is already in use, so saving it fails and its goods card opens.
// What is entered there must carry over to the sizes saved after it.
TEST_F(NoweRozmiary, ARefusedSizeOpensItsCardWhichBecomesTheModel) {
  for (int i = 0; i < wykazy->CfgArtPola->GetParams()->GetCount(); ++i)
    wykazy->CfgArtPola->GetParams()->GetParams(i)->SetAsInteger(0);
  // Only this field is switched on, after the loop has cleared them all, so the carried Indeks2
  // cannot come from some other setting.
  wykazy->CfgArtPola->FindParam("Indeks2")->SetAsInteger(1);
  // With a head office and two shops, the new goods also need a CKU, which the last query checks.
  wykazy->CentralaSieci = true;
  wykazy->IloscSklepowWSieci = 2;
  a->Wczytaj(1);
  Strona1("");
  Strona2([](TFmTRVNoweRozmiary2* s) {
    // The model's code: the first size is refused.
    Wpisz(s, 1, 0, "20000");
    Przycisk(s, "Wszystkie");
    Przycisk(s, "OK");
  });
  NaNastepnymOknie<TFmTRVFormularzTowaru>(script, [this](auto* k) {
    Application->ProcessMessages();
    EXPECT_EQ(k->GetTowar()->GetNazwa(), "Koszula S");
    k->GetTowar()->SetKod("20005");
    // Entered for "Koszula S" only. Finding 14.13 on M and L as well shows that the corrected card
    // served as their model.
    k->GetTowar()->SetIndeks2("14.13");
    k->OdswiezKontrolki();
    script.AnswerBox(IDYES);
    PressKey(k, VK_F2);
    Application->ProcessMessages();
    if (k->GetModalResult() == mrNone) k->SetModalResult(mrCancel);
  });
  // The size corrected on its card counts as saved, so the answer is 3 and not 2.
  EXPECT_EQ(DodajRozmiaryArtykulu(a.get()), 3);
  const auto bledy = TakeExceptions();
  // One refusal, for the first size: M and L went through with their proposed codes.
  ASSERT_EQ(bledy.size(), 1u);
  EXPECT_NE(bledy[0].code.find("WD"), std::string::npos) << bledy[0].code;
  EXPECT_EQ(Jedno("select Nazwa || '|' || Kod || '|' || Indeks2 from Towar where TowId > 2 order by TowId"),
            "Koszula S|20005|14.13;Koszula M|20002|14.13;Koszula L|20003|14.13");
  // At the head office every size has its own central code.
  EXPECT_EQ(Jedno("select count(distinct CKU) from Towar where TowId > 2 and CKU <> ''"), "3");
}

// Counts the marked rows after each key: plus marks one, star inverts, and Shift with minus or
// plus clears or marks all. The second page is cancelled at the end.
TEST_F(NoweRozmiary, MarkingKeysOfTheSecondPage) {
  a->Wczytaj(1);
  Strona1("");
  // Filled inside the handler and compared after the wizard returns, so a page that never opened
  // shows up as an empty list.
  std::vector<int> ile;
  Strona2([&ile](TFmTRVNoweRozmiary2* s) {
    s->GrRozmiary->SetFocus();
    auto stan = [&] { ile.push_back(s->Wybrane->GetCount()); };
    PressKey(s->GrRozmiary, VK_ADD, TShiftState(), "+");  // row 0 marked, cursor on row 1
    stan();
    EXPECT_EQ(s->GrRozmiary->GetSelRow(), 1);
    PressKey(s->GrRozmiary, VK_MULTIPLY, TShiftState(), "*");  // rows 1 and 2
    stan();
    // Row 0 was marked before the star. Losing its mark shows that the key inverts the rows and
    // does not just mark the rest.
    EXPECT_FALSE(s->Wybrane->Contains(0));
    PressKey(s->GrRozmiary, VK_SUBTRACT, {ssShift}, "-");
    stan();
    PressKey(s->GrRozmiary, VK_ADD, {ssShift}, "+");
    stan();
  });
  EXPECT_EQ(DodajRozmiaryArtykulu(a.get()), 0);
  EXPECT_EQ(ile, (std::vector<int>{1, 2, 0, 3}));
}

// Here the wizard runs inside the article form. The new size must appear in the form's list as
// soon as the wizard closes.
TEST_F(NoweRozmiary, TheArticleFormStartsTheWizardAndReloadsItsSizes) {
  a->Wczytaj(1);
  NaNastepnymOknie<TFmTRVFormularzArtykulu>(script, [this](auto* fm) {
    EXPECT_EQ(fm->GetArtykul()->GetListaTowarow()->GetIlosc(), 1);
    // Both pages are queued before the click below, which returns only after the wizard has
    // finished.
    Strona1("");
    Strona2([](TFmTRVNoweRozmiary2* s) {
      s->Wybrane->Add(1);
      // The row was added to Wybrane directly, so the buttons have to be refreshed. Without that,
      // "OK" stays disabled and the click does nothing.
      s->UstawStan();
      Przycisk(s, "OK");
    });
    fm->DodajNowy->Click();
    EXPECT_EQ(fm->GetArtykul()->GetListaTowarow()->GetIlosc(), 2);
    // The form is cancelled, yet "Koszula M" is found afterwards, because the wizard saves its
    // sizes itself.
    fm->SetModalResult(mrCancel);
  });
  a->Edytuj();
  EXPECT_EQ(Jedno("select Nazwa from Towar where TowId > 2"), "Koszula M");
}

// The sizes are new goods cards: the wizard creates none that the goods card
// would refuse, nor any while the head office manages the goods, whether
// started from the article form's menu or on its own.
TEST_F(NoweRozmiary, TheWizardCreatesNoCardTheGoodsCardWouldRefuse) {
  struct Przypadek {
    const char* opis;
    std::vector<int> prawa;
    bool centrala;
    const char* komunikat;  // nullptr: none
  } przypadki[] = {
      {"right 11 only", {11, 13, 26}, false, "Brak uprawnień na zakładanie innych kartotek niż \"prasa\""},
      {"press cards only", {11, 13, 26, 78}, false, "Brak uprawnień na zakładanie innych kartotek niż \"prasa\""},
      {"the head office manages the goods", {11, 12, 13, 26, 78}, true, nullptr},
  };
  for (const Przypadek& p : przypadki) {
    // The same refusal must hold on both ways in, so neither caller may be the only place that
    // checks it.
    for (bool zFormularza : {true, false}) {
      SCOPED_TRACE(std::string(p.opis) + (zFormularza ? ", from the form's menu" : ", on its own"));
      script.Clear();
      script.Install();
      Prawa(p.prawa);
      wykazy->KontrolaCentralna->ZarzTowK = p.centrala;
      // Queued only where a message is expected. When the head office manages the goods, the
      // wizard ends without one.
      if (p.komunikat) script.AnswerBox(IDOK);
      a->Wczytaj(1);
      if (zFormularza) {
        NaNastepnymOknie<TFmTRVFormularzArtykulu>(script, [](auto* fm) {
          fm->DodajNowy->Click();
          fm->SetModalResult(mrCancel);
        });
        a->Edytuj();
      } else {
        EXPECT_EQ(DodajRozmiaryArtykulu(a.get()), 0);
      }
      EXPECT_EQ(Jedno("select count(*) from Towar"), "2");
      // Only the article form opened: no wizard page.
      EXPECT_EQ(script.modalForms.size(), zFormularza ? 1u : 0u);
      std::vector<std::string> komunikaty;
      // Caption and text go into one string, so the comparison checks the number of boxes and the
      // wording of each.
      for (const auto& b : script.boxes) komunikaty.push_back(b.Caption + ": " + b.Text);
      EXPECT_EQ(komunikaty, p.komunikat ? std::vector<std::string>{std::string("Brak uprawnień: ") + p.komunikat}
                                        : std::vector<std::string>{});
    }
  }
  // The last case left this switched on.
  wykazy->KontrolaCentralna->ZarzTowK = false;
}

// The code cell and the name ending are edited one after the other in the same grid. The code's
// limit of 20 characters must not stay in force for the longer ending.
TEST_F(NoweRozmiary, TheNameEndingOpenedAfterTheCodeIsEditedWhole) {
  a->Wczytaj(1);
  // 21 characters; with " S" the ending has 23. An editor still limited to 20 would lose the last
  // three.
  Strona1("biała w drobną kratkę");
  Strona2([](TFmTRVNoweRozmiary2* s) {
    TMTextGrid* g = s->GrRozmiary;
    g->SetFocus();
    g->SetSelRow(0);
    g->SetSelCol(1);
    Application->ProcessMessages();
    // The code cell (20 characters) opened and closed, then the name ending.
    auto otworz = [g](int kolumna) {
      const TRect r = g->CellRect(kolumna, 0);
      DoubleClickAt(g, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
      Application->ProcessMessages();
    };
    otworz(1);
    ASSERT_TRUE(g->GetEditorMode());
    EXPECT_EQ(static_cast<TCustomGrid*>(g)->GetInplaceEditor()->GetText(), "20001");
    // Closes the code editor without a change, so the next editor opens right after it.
    PressKey(g, VK_ESCAPE);
    otworz(2);
    ASSERT_EQ(g->GetSelCol(), 2);
    ASSERT_TRUE(g->GetEditorMode());
    // Reads the text from the line edit itself, where a leftover length limit would have cut it.
    EXPECT_EQ(static_cast<QLineEdit*>(static_cast<TCustomGrid*>(g)->GetInplaceEditor()->Widget())->text().toStdString(),
              "biała w drobną kratkę S");
    PressKey(g, VK_END);
    // Removes the "S" at the end, so typing "XL" turns the size ending into "XL" and leaves the
    // fragment alone.
    PressKey(g, VK_BACK);
    TypeText(g, "XL");
    PressKey(g, VK_RETURN);
    EXPECT_EQ((*s->Towary)[0]->GetNazwa(), "Koszula biała w drobną kratkę XL");
  });
  EXPECT_EQ(DodajRozmiaryArtykulu(a.get()), 0);
}

}  // namespace
