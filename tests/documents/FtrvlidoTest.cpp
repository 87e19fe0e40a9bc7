// The window of the list of the documents of one type, opened through the
// list's browse and pick operations: the receipt columns, the settings and
// range names by type, the contractor kind, the caption, the warehouse
// label of transfers, the print title and a receipt pick without a target.
#include "documents/Ftrvlido.h"

#include "context/Dwykazy.h"
#include "context/Utrvkody.h"
#include "controls/Trvcbox.h"
#include "controls/Umheader.h"
#include "controls/Velgrid.h"
#include "devices/Ftrvimpa.h"
#include "documents/Dtrvdok.h"
#include "documents/Dtrvlido.h"
#include "framework/Ftrvprgr.h"
#include "qx7data/Kmquery.h"
#include "tests/documents/DocOknoTestSupport.h"
#include "tests/support/TestDb.h"
#include "tests/support/UiTestSupport.h"
#include "trvdb/Sqlconn.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/DateUtils.h"
#include "vcl/ui/StdCtrls.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

using namespace trvtest;

namespace {

// Works on one list module, `lista`, built over the base fixture's `wykazy`. A test sets the type
// and option values on the list, then lets the list open its window, and checks what that window
// made of them. Since the module lives for the whole test, values set for one window are still
// there for the next unless cleared.
class OknoListyDokumentowTest : public DocOknoTest {
protected:
  void SetUp() override {
    DocOknoTest::SetUp();
    // The expected counts and labels rest on these rows: two receipts of type 21, one goods
    // receipt of type 2 tied to contractor 5, one transfer of type 12. Both receipts hang on till
    // 2 through DokKasa, and that till's Numer 1 and Nazwa give the device label "[1] Posnet
    // Thermal HD" in the import window.
    Natywnie(
        "insert into Kontrahent (KontrId, Nazwa, Dostawca) values (5, 'Hurtownia Społem sp. z o.o.', 1);"
        "insert into Magazyn (MagId, Nazwa) values (1, 'Magazyn główny'), (2, 'Sklep Kraków');"
        "insert into Kasa (KasaId, MagId, Numer, Nazwa, Rodzaj) values (2, 1, 1, 'Posnet Thermal HD', 3);"
        "insert into Dok (DokId, Data, KolejnyWDniu, NrDok, TypDok, MagId, Aktywny, Param1, Param2, Opcja1,"
        " Netto, Podatek, Razem, Zaplacono, Kwota4, Kwota5, Kwota6, Kwota7, Kwota10, Kwota11) values"
        " (1, 45366, 1, 'PAR 1/2024', 21, 1, 1, 1201, 17, 0, 40.65, 9.35, 50, 50, 0, 20, 0, 0, 0, 0),"
        " (2, 45366, 2, 'PAR 2/2024', 21, 1, 1, 1202, 17, 0, 100.81, 23.19, 124, 124, 0, 0, 0, 0, 0, 0),"
        " (3, 45366, 3, 'PZ 8/2024', 2, 1, 1, 0, 0, 0, 1000, 230, 1230, 0, 0, 0, 0, 0, 0, 0),"
        " (4, 45366, 4, 'MM 2/2024', 12, 1, 1, 0, 0, 0, 300, 69, 369, 0, 0, 0, 0, 0, 0, 0);"
        "insert into DokKontr values (3, 5);"
        "insert into DokKasa values (1, 2), (2, 2);");
    lista = MakeDataModule<TDmTRVListaDokumentow>(nullptr, wykazy.get());
  }
  // The list was built over the base fixture's `wykazy`, so it is released before the base tears
  // down.
  void TearDown() override {
    lista.reset();
    DocOknoTest::TearDown();
  }
  // Browses the list of the type; tura plays the person.
  void Przegladaj(short typ, const std::function<void(TFmTRVWykazDokumentow*)>& tura) {
    lista->TypDok = typ;
    // The script has to be in place before the list opens its window, because `Przegladaj` on the
    // list returns after the window has closed.
    NaOknieListy<TFmTRVWykazDokumentow>(script, tura);
    lista->Przegladaj();
  }
  static std::string Kolumny(TMHeader* h) {
    std::string s;
    for (int i = 0; i < h->GetSections()->GetCount(); ++i) {
      TMSection* k = h->GetSections()->GetSections(i);
      if (k->GetActive()) s += (s.empty() ? "" : " ") + k->GetTitle();
    }
    return s;
  }
  TDataModulePtr<TDmTRVListaDokumentow> lista;
};

TEST_F(OknoListyDokumentowTest, FiscalReceiptsShowTheirNumberAndShift) {
  Przegladaj(21, [](TFmTRVWykazDokumentow* o) {
    EXPECT_EQ(o->GetCaption(), "Dokumenty PAR_DF / znaleziono: 2");
    TMSections* s = o->Header->GetSections();
    ASSERT_NE(s->Find("NrParagonu"), nullptr);
    EXPECT_EQ(s->Find("NrParagonu")->GetTitle(), "Nr par");
    EXPECT_TRUE(s->Find("NrZmiany")->GetActive());
    EXPECT_EQ(s->Find("NrZmiany")->GetTitle(), "Nr zmiany");
    // The fiscal printer's filter and columns, no contractor.
    EXPECT_EQ(o->LblFiltrKasa2->GetCaption(), "Drukarka:");
    EXPECT_EQ(s->Find("NazwaKontrahenta"), nullptr);
    AnsiString nazwa;
    o->GetNazweWykazu(nazwa);
    EXPECT_EQ(nazwa, "Dokumenty\\PAR_DF");
    AnsiString sekcja;
    o->GetSekcjaOkresu(sekcja);
    EXPECT_EQ(sekcja, "DokumentyDF");
    // The column needs data behind it, so the query is checked for the field as well as the header
    // for the section.
    ASSERT_NE(o->Lista->Query->FindField("NrParagonu"), nullptr);
    CheckWindow(o, "FmTRVWykazDokumentow");
  });
  // The same list object is browsed again with another type, so this also proves that the receipt
  // columns do not linger from the first window.
  Przegladaj(2, [](TFmTRVWykazDokumentow* o) {
    EXPECT_EQ(o->Header->GetSections()->Find("NrParagonu"), nullptr);
    EXPECT_EQ(o->Header->GetSections()->Find("NrZmiany"), nullptr);
    EXPECT_EQ(o->GetCaption(), "Dokumenty PZ / znaleziono: 1");
    EXPECT_EQ(o->EdFiltrKontrahent->GetVisible(), true);
    CheckWindow(o, "FmTRVWykazDokumentowPZ");
  });
}

TEST_F(OknoListyDokumentowTest, TheRangeSectionsFollowTheTypeAndItsValues) {
  // A saved main range of all documents under "DokumentyDF"; the default is today's.
  TTRVZakresDat wszystkie(0);
  wszystkie.JakiZakres = 0;
  // Saved under one section name, this range is what tells the sections apart: a window reading
  // "DokumentyDF" gets 0, while one reading "Zwykle" finds nothing saved here and starts with 1.
  wszystkie.ZapiszZakres("DokumentyDF");
  const struct {
    std::vector<int> opcje3;
    const char* sekcja;
    int zakres;
  } przypadki[] = {{{1, 2}, "DokumentyDF", 0}, {{}, "Zwykle", 1}, {{2}, "Zwykle", 1}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.sekcja);
    // The set belongs to the shared list, so without clearing it the 1 of the first case would
    // leak into the following ones.
    lista->GetWartosciOpcji3()->Clear();
    for (int v : p.opcje3) lista->GetWartosciOpcji3()->Add(v);
    Przegladaj(8, [&](TFmTRVWykazDokumentow* o) {
      AnsiString sekcja;
      o->GetSekcjaOkresu(sekcja);
      EXPECT_EQ(sekcja, p.sekcja);
      EXPECT_EQ(o->Okres.JakiZakres, p.zakres);
      // These two sections are named from the type number, here 8, and stay the same in all three
      // cases whatever the option values are.
      o->GetSekcjaOkresuDod(sekcja);
      EXPECT_EQ(sekcja, "DataDod_8");
      o->GetSekcjaOkresuPom(sekcja);
      EXPECT_EQ(sekcja, "DataPom_8");
    });
  }
}

TEST_F(OknoListyDokumentowTest, TheContractorKindFollowsTheTypeAndItsFirstValue) {
  const struct {
    short typ;
    std::vector<int> opcje1;
    bool jest;
    int rodzaj;
  } przypadki[] = {{1, {0}, true, 1}, {1, {3}, true, 2}, {1, {}, true, 2},  {31, {}, true, 1},
                   {33, {}, true, 2}, {49, {}, true, 2}, {15, {}, true, 0}, {21, {}, false, 0}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.typ);
    lista->TypDok = p.typ;
    lista->GetWartosciOpcji1()->Clear();
    for (int v : p.opcje1) lista->GetWartosciOpcji1()->Add(v);
    // The caller owns the window that `UtworzWykaz` returns. It is neither started nor shown, as
    // the contractor kind can be read from the list's settings alone.
    std::unique_ptr<TFmTRVWykazElementow> okno(lista->UtworzWykaz(0));
    auto* o = dynamic_cast<TFmTRVWykazDokumentow*>(okno.get());
    ASSERT_NE(o, nullptr);
    // 9 is none of the expected kinds, so the check below proves that the method writes its result
    // even when it returns false, as for type 21.
    std::uint8_t rodzaj = 9;
    EXPECT_EQ(o->GetRodzajKontrahentow(rodzaj), p.jest);
    EXPECT_EQ(rodzaj, p.rodzaj);
  }
}

TEST_F(OknoListyDokumentowTest, TransfersNameTheirWarehouseAndTheTypeNamesThePrintout) {
  Przegladaj(12, [](TFmTRVWykazDokumentow* o) {
    EXPECT_EQ(o->LblFiltrMagazyn2->GetCaption(), "Mag. końcowy:");
    // The longer transfer label pushes the box from its usual left edge of 88 to 112. The right
    // edge is expected at 289, so the width here is 289 - 112 = 177.
    EXPECT_EQ(o->CbFiltrMagazyn->GetLeft(), 112);
    EXPECT_EQ(o->CbFiltrMagazyn->GetLeft() + o->CbFiltrMagazyn->GetWidth(), 289);
    AnsiString t1, t2, nazwa;
    EXPECT_TRUE(o->GetTytulyWydruku(t1, t2, nazwa));
    EXPECT_EQ(t1, "Lista dokumentów");
    EXPECT_EQ(t2, "Dokumenty typu: MM");
    CheckWindow(o, "FmTRVWykazDokumentowMM");
  });
  // A type without a code name.
  short bezNazwy = 1;
  while (bezNazwy < 999 && !KodTypuDok(bezNazwy).empty()) ++bezNazwy;
  ASSERT_LT(bezNazwy, 999);
  Przegladaj(bezNazwy, [](TFmTRVWykazDokumentow* o) {
    AnsiString nazwa, t1, t2;
    o->GetNazweWykazu(nazwa);
    // An empty code leaves the fixed prefix with its trailing backslash, and likewise the print
    // title keeps its trailing space.
    EXPECT_EQ(nazwa, "Dokumenty\\");
    o->GetTytulyWydruku(t1, t2, nazwa);
    EXPECT_EQ(t2, "Dokumenty typu: ");
    EXPECT_EQ(o->LblFiltrMagazyn2->GetCaption(), "Magazyn:");
    EXPECT_EQ(o->CbFiltrMagazyn->GetLeft(), 88);
  });
}

TEST_F(OknoListyDokumentowTest, AReceiptPickWithoutATargetClosesNormally) {
  lista->TypDok = 21;
  lista->GetWartosciOpcji1()->Add(0);
  script.OnModal([](TCustomForm* f) {
    auto* o = dynamic_cast<TFmTRVWykazDokumentow*>(f);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->GetCaption(), "Wybierz dokument PAR_DF / znaleziono: 2");
    o->GrDane->SetFocus();
    // Lets pending focus messages run, so that the grid is settled before F2 arrives.
    Application->ProcessMessages();
    PressKey(o, VK_F2);
  });
  int id = -1;
  EXPECT_TRUE(lista->Wybierz(nullptr, &id));
  // Either receipt will do, since the test does not fix the row on which the list opens. The start
  // value -1 shows that the id was written.
  EXPECT_TRUE(id == 1 || id == 2);
  EXPECT_TRUE(TakeExceptions().empty());
}

TEST_F(OknoListyDokumentowTest, AReceiptPickIntoADocumentGoesToTheReceiptImport) {
  // As at the program's start.
  ZainstalujImportParagonow();
  auto dokument = MakeDataModule<TDmTRVDokument>(nullptr, wykazy.get());
  lista->TypDok = 21;
  lista->DokumentDocelowy = dokument.get();
  // Handlers nest as the windows do: the one for the import is registered inside this one, before
  // F2 opens that window. The ASSERT macros leave just the handler they stand in, not the test.
  script.OnModal([this](TCustomForm* f) {
    auto* o = dynamic_cast<TFmTRVWykazDokumentow*>(f);
    ASSERT_NE(o, nullptr);
    o->GrDane->SetFocus();
    Application->ProcessMessages();
    // The import window shows the picked receipt's device; cancelled, the
    // list stays open.
    script.OnModal([](TCustomForm* g) {
      auto* import = dynamic_cast<TFmTRVImportParagonu*>(g);
      ASSERT_NE(import, nullptr);
      EXPECT_EQ(import->LblUrzadzenie->GetCaption(), "Drukarka:");
      EXPECT_EQ(import->StUrzadzenie->GetCaption(), "[1] Posnet Thermal HD");
      g->SetModalResult(mrCancel);
    });
    PressKey(o, VK_F2);
    Application->ProcessMessages();
    EXPECT_TRUE(TakeExceptions().empty());
    // With no modal result the list window is still running after the cancelled import. Escape
    // then closes it, which is why `Wybierz` returns false below.
    EXPECT_EQ(o->GetModalResult(), mrNone);
    PressKey(o, VK_ESCAPE);
  });
  EXPECT_FALSE(lista->Wybierz(nullptr, nullptr));
  // `dokument` is a local and dies before TearDown releases the list, so the list must not keep
  // pointing to it.
  lista->DokumentDocelowy = nullptr;
  UstawImportParagonow({});
}

// Marked receipts the list's filter hides go to the import with the rest,
// with their device.
TEST_F(OknoListyDokumentowTest, MarkedReceiptsTheFilterHidesGoToTheImport) {
  std::vector<int> importowane;
  int kasa = -2;
  auto poprzedni = UstawImportParagonow(
      {[&](TDmTRVDokument*, TVelSetOfIntegers* paragony, int kasaId) {
         for (int i = 0; i < paragony->GetCount(); ++i) importowane.push_back(paragony->GetValues(i));
         kasa = kasaId;
         return true;
       },
       [](TDmTRVDokument*, int, bool, int) { return false; }});
  auto dokument = MakeDataModule<TDmTRVDokument>(nullptr, wykazy.get());
  lista->TypDok = 21;
  lista->DokumentDocelowy = dokument.get();
  TVelSetOfIntegers kandydaci;
  kandydaci.Add(1);
  script.OnModal([&](TCustomForm* f) {
    auto* o = dynamic_cast<TFmTRVWykazDokumentow*>(f);
    ASSERT_NE(o, nullptr);
    o->GrDane->SetFocus();
    Application->ProcessMessages();
    PressKey(o, VK_INSERT);
    EXPECT_EQ(o->Zaznaczone->GetCount(), 2);
    // Narrows the list to document 1 once both rows are marked. After F8 the list holds one row
    // while the marks still number two, so F2 must work from the marks and not from the visible
    // rows.
    lista->IdyDokumentow = &kandydaci;
    PressKey(o, VK_F8);
    EXPECT_EQ(lista->GetIlosc(), 1);
    PressKey(o, VK_F2);
  });
  TVelSetOfIntegers wybrane;
  EXPECT_TRUE(lista->WybierzWiele(&wybrane, false));
  EXPECT_EQ(importowane, (std::vector<int>{1, 2}));
  // Both receipts are linked to till 2, so the import gets that id, although receipt 2 is no
  // longer in the list.
  EXPECT_EQ(kasa, 2);
  EXPECT_EQ(wybrane.GetCount(), 2);
  // The candidate set is a local too, so the list lets go of it before it is destroyed.
  lista->IdyDokumentow = nullptr;
  lista->DokumentDocelowy = nullptr;
  UstawImportParagonow(poprzedni);
}

}  // namespace
