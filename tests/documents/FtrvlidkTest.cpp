// The filter panel of the document list window over a real database: its
// layout by the list's answers, the combo filters refreshing only on a new
// value, the keys and where they act, the contractor, till, shop and date
// range picks answered by the scripted person.
#include "documents/Ftrvlidk.h"

#include "contractors/Ftrvwyko.h"
#include "context/Dwykazy.h"
#include "controls/Trvcbox.h"
#include "controls/Umheader.h"
#include "controls/Velgrid.h"
#include "controls/Velstbtn.h"
#include "documents/Dtrvlidk.h"
#include "documents/Ftrvzdat.h"
#include "framework/Ftrvprgr.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Velcont.h"
#include "tests/documents/DocOknoTestSupport.h"
#include "tests/support/TestDb.h"
#include "tests/support/UiTestSupport.h"
#include "trvdb/Sqlconn.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/DateUtils.h"
#include "vcl/core/Registry.h"
#include "vcl/ui/Buttons.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/StdCtrls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

using namespace trvtest;

namespace {

// A document list whose answers the test sets.
class ListaTestowa : public TDmTRVListaDokumentowBase {
public:
  explicit ListaTestowa(TDmTRVWDWykazy* wykazy) : TDmTRVListaDokumentowBase(nullptr, wykazy, false) {}
  TFmTRVWykazElementow* UtworzWykaz(std::uint8_t tryb) override;
  bool CzyWszystkieTypy() override { return true; }
  // The list already answers that it takes every type, so the set is left empty.
  void GetTypyDok(TTRVTypyDok& typy) override { typy.reset(); }
  bool CzyRepliki() override { return Repliki; }
  // Stanowisko serves as both answers: 0 means no till columns, and any other value is handed on
  // as the kind of device.
  bool CzyKolumnyKasy(std::uint8_t& rodzaj) override {
    rodzaj = static_cast<std::uint8_t>(Stanowisko);
    return Stanowisko != 0;
  }
  // Asks the same method as the columns, so the till filter and the till columns cannot disagree
  // in a test.
  bool CzyFiltrStanowiska(std::uint8_t& rodzaj) override { return CzyKolumnyKasy(rodzaj); }
  bool CzyFiltrFormyPlatnosci() override { return FormyPlat; }
  bool GetDefinicjeFiltruOpcji(AnsiString& naglowek, TStrings* pozycje, int& nr) override {
    // With Opcja off the base class answers, so the other tests see its default behaviour.
    if (!Opcja) return TDmTRVListaDokumentowBase::GetDefinicjeFiltruOpcji(naglowek, pozycje, nr);
    naglowek = "Status:";
    nr = 1;
    // The list of items may be null, in which case the caller gets just the heading and the
    // number. An item is written as text=value, so "otwarte=0" shows "otwarte" and stands for 0.
    if (pozycje) {
      pozycje->Clear();
      for (const char* p : {"<wszystkie>=-1", "otwarte=0", "zamknięte=1"}) pozycje->Add(p);
    }
    return true;
  }
  // A date filter that is not available gets an empty name. The default names and the current ones
  // are the same here.
  void GetNazwyDat(bool domyslne, AnsiString& dataDod, AnsiString& dataPom) override {
    (void)domyslne;
    dataDod = FiltrDatyDodDostepny ? "Data dostawy" : "";
    dataPom = FiltrDatyPomDostepny ? "Termin realizacji" : "";
  }
  // These switches are set before Przegladaj, since the window asks for the answers when it lays
  // out its panel. The defaults give a plain list with a contractor filter.
  bool Repliki = false;
  int Stanowisko = 0;
  bool FormyPlat = false;
  bool Opcja = false;
  bool Kontrahenci = true;
  std::uint8_t RodzajKontrahentow = 1;
};

class OknoTestowe : public TFmTRVWykazDokumentowBase {
public:
  OknoTestowe(ListaTestowa* lista, std::uint8_t tryb) : TFmTRVWykazDokumentowBase(nullptr, lista, tryb) {}
  void GetNazweWykazu(AnsiString& nazwa) override { nazwa = "Dokumenty\\Test"; }
  bool GetRodzajKontrahentow(std::uint8_t& rodzaj) override {
    // The cast holds because the constructor accepts nothing but a ListaTestowa.
    auto* l = static_cast<ListaTestowa*>(Lista);
    rodzaj = l->RodzajKontrahentow;
    return l->Kontrahenci;
  }
};

// Defined down here because it creates an OknoTestowe, which has to be a complete type first.
TFmTRVWykazElementow* ListaTestowa::UtworzWykaz(std::uint8_t tryb) { return new OknoTestowe(this, tryb); }

// Fixture whose rows fix the counts seen in captions. Of four documents, number 4 is inactive, so
// a plain list shows 3. Replicas exist for shops 20, 21 and 23, one each. Shop 22 is inactive and
// shop 24 is active but has no replica. SklepId and NrSklepu differ on purpose in use: 20 to 24
// are ids, 1 to 5 are the numbers people see.
class PanelFiltrowTest : public DocOknoTest {
protected:
  void SetUp() override {
    DocOknoTest::SetUp();
    Natywnie(
        "insert into Kontrahent (KontrId, Nazwa, Dostawca, Odbiorca, Aktywny) values"
        " (5, 'Hurtownia Społem sp. z o.o.', 1, 0, 1), (6, 'Piekarnia Zbożowa Jan Kowalski', 1, 0, 1),"
        " (7, 'Mleczarnia Łowicz', 1, 0, 1), (8, 'Ogrodnik Żaneta Wiśniewska', 0, 1, 1),"
        " (20, 'Sklep Kraków Rynek', 0, 0, 1), (21, 'Sklep Łódź Piotrkowska', 0, 0, 1),"
        " (22, 'Sklep Gdańsk Długa', 0, 0, 0), (23, 'Sklep Poznań Półwiejska', 0, 0, 1),"
        " (24, 'Sklep Wrocław Świdnicka', 0, 0, 1);"
        "insert into Sklep (SklepId, NrSklepu) values (20, 1), (21, 2), (22, 3), (23, 4), (24, 5);"
        "insert into Magazyn (MagId, Nazwa) values (1, 'Magazyn główny'), (2, 'Hurtownia'), (3, 'Zaplecze');"
        "insert into Kasa (KasaId, MagId, Numer, Nazwa, Rodzaj) values (1, 1, 1, 'Kasa przy wejściu', 1),"
        " (2, 1, 2, 'Drukarka fiskalna Posnet', 3);"
        "insert into Dok (DokId, Data, KolejnyWDniu, NrDok, TypDok, MagId, Aktywny, Razem, Opcja1) values"
        " (1, 45366, 1, 'PZ 1/03/2024', 2, 1, 1, 1250.5, 0),"
        " (2, 45366, 2, 'PZ 2/03/2024', 2, 2, 1, 348.2, 1),"
        " (3, 45366, 3, 'PZ 3/03/2024', 2, 1, 1, 92.15, 0),"
        " (4, 45366, 4, 'PZ 4/03/2024', 2, 1, 0, 10, 0);"
        "insert into DokKontr values (1, 5), (2, 6), (3, 7), (4, 7);"
        "insert into SklepDok (SklepId, SklepDokId, Data, KolejnyWDniu, NrDok, TypDok, Aktywny) values"
        " (20, 1, 45366, 1, 'PA 1/2024', 21, 1), (21, 1, 45366, 1, 'PA 7/2024', 21, 1),"
        " (23, 1, 45366, 1, 'PA 3/2024', 21, 1);");
    lista = MakeDataModule<ListaTestowa>(wykazy.get());
    // Counts the refreshes the list reports, which is how the tests tell a real change of filter
    // from a choice that changed nothing.
    lista->OnPoOdswiezeniu = [this](TDmTRVListaElementow*, bool) { ++odswiezenia; };
  }
  void TearDown() override {
    // The list uses wykazy and its callback points at this fixture, so it goes before the base
    // class is torn down.
    lista.reset();
    DocOknoTest::TearDown();
  }
  // Browses the list; tura plays the person in the window.
  void Przegladaj(const std::function<void(OknoTestowe*)>& tura) {
    // The turn is only queued here. It runs when lista->Przegladaj() below opens the window, and
    // it must leave a modal result so that the window closes.
    script.OnModal([this, tura](TCustomForm* f) {
      auto* o = dynamic_cast<OknoTestowe*>(f);
      // A failed ASSERT inside a handler returns from the handler alone; the test method goes on.
      ASSERT_NE(o, nullptr);
      // Most filter keys act only from the grid, so the turn starts with the focus there.
      o->GrDane->SetFocus();
      Application->ProcessMessages();
      // Zeroed after the window has settled, so that refreshes made while opening do not count.
      odswiezenia = 0;
      tura(o);
      Application->ProcessMessages();
      // A turn that already closed the window keeps its own result.
      if (o->GetModalResult() == mrNone) o->SetModalResult(mrCancel);
    });
    lista->Przegladaj();
  }
  // The person's turn at a list window that opens from the filter: the
  // row whose Nazwa is nazwa, then OK; "" cancels, "*" takes "Wszystko".
  void WybierzWOknie(const std::string& nazwa) {
    // This only queues the answer, so it has to be called before the key or click that opens the
    // list window. The name is captured by value because the handler runs after this method has
    // returned.
    script.OnModal([nazwa](TCustomForm* f) {
      auto* w = dynamic_cast<TFmTRVWykazZwykly*>(f);
      ASSERT_NE(w, nullptr);
      Application->ProcessMessages();
      if (nazwa.empty()) {
        PressKey(w, VK_ESCAPE);
      } else if (nazwa == "*") {
        PressKey(w, VK_F3);
      } else {
        TDmTRVListaElementow* l = w->Lista;
        for (int i = 0; i < l->GetIlosc(); ++i) {
          // Moves the list to row i so that Query reads that row. The grid's own selection is set
          // separately, once the name matches, and F2 then accepts it.
          l->UstawIndeks(i);
          if (l->Query->FieldByName("Nazwa")->GetAsString() == nazwa) {
            w->GrDane->SetSelRow(i);
            PressKey(w, VK_F2);
            return;
          }
        }
        // Reached only when no row matched, since a match returns from the handler.
        ADD_FAILURE() << "no row " << nazwa;
      }
    });
  }
  // Marks the shops of these numbers in the mark-many window, then OK.
  void ZaznaczSklepy(std::vector<int> numery) {
    script.OnModal([numery](TCustomForm* f) {
      auto* w = dynamic_cast<TFmTRVWykazZwykly*>(f);
      ASSERT_NE(w, nullptr);
      // Mode 5 is the one in which rows are marked, which the Space key below relies on.
      EXPECT_EQ(w->Tryb, 5);
      w->GrDane->SetFocus();
      Application->ProcessMessages();
      TDmTRVListaElementow* l = w->Lista;
      for (int i = 0; i < l->GetIlosc(); ++i) {
        // Both the shop number and GetId are read from the current row, so the list has to be
        // moved first.
        l->UstawIndeks(i);
        const int nr = l->Query->FieldByName("NrSklepu")->GetAsInteger();
        const bool chce = std::find(numery.begin(), numery.end(), nr) != numery.end();
        const bool jest = w->Zaznaczone->Contains(-1, l->GetId());
        // Space toggles a mark, and shops chosen earlier come up marked. It is therefore pressed
        // only where the wished state differs: going from {1} to {1, 2, 4} presses it on 2 and 4.
        // A number that has no row is passed over silently.
        if (chce != jest) {
          w->GrDane->SetSelRow(i);
          PressKey(w->GrDane, VK_SPACE);
        }
      }
      PressKey(w, VK_F2);
    });
  }
  // Chooses item k of a combo dropped down by its key, as the mouse does.
  static void WybierzPozycje(TTRVComboBox* c, int k) {
    // The combo must already be open; a key that failed to drop it down is caught here and not
    // hidden by the selection below.
    EXPECT_TRUE(c->GetDroppedDown());
    c->SetItemIndex(k);
    c->SetDroppedDown(false);
    // Lets the window handle the closing before the caller looks at the focus or the refresh
    // count.
    Application->ProcessMessages();
  }
  static std::vector<std::string> Pozycje(TTRVComboBox* c) {
    std::vector<std::string> p;
    for (int i = 0; i < c->GetItems()->GetCount(); ++i) p.push_back(c->GetItems()->Get(i));
    return p;
  }

  TDataModulePtr<ListaTestowa> lista;
  int odswiezenia = 0;
};

TEST_F(PanelFiltrowTest, ThePanelIsLaidOutByTheListsAnswers) {
  const struct {
    const char* nazwa;
    bool kontrahenci, repliki;
    int stanowisko;
    bool formy, opcja, dod, pom;
    int wysokosc;
    const char* napisKasy;
  } przypadki[] = {
      {"plain", true, false, 0, false, false, false, false, 57, ""},
      {"replicas without contractors", false, true, 0, false, false, false, false, 57, ""},
      {"tills", true, false, 1, false, false, true, false, 81, "Kasa:"},
      {"fiscal printers", true, false, 3, false, false, false, false, 81, "Drukarka:"},
      {"payment forms", true, false, 0, true, false, false, false, 81, "Forma płat.:"},
      {"option with DataPom", true, false, 0, false, true, true, true, 81, ""},
      {"option without DataPom", true, false, 0, false, true, true, false, 57, ""},
  };
  // One list serves all the rows, and each pass sets every switch again, so nothing is carried
  // over from the row before. A new window is opened in each pass.
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    lista->Kontrahenci = p.kontrahenci;
    lista->Repliki = p.repliki;
    lista->Stanowisko = p.stanowisko;
    lista->FormyPlat = p.formy;
    lista->Opcja = p.opcja;
    lista->FiltrDatyDodDostepny = p.dod;
    lista->FiltrDatyPomDostepny = p.pom;
    Przegladaj([&](OknoTestowe* o) {
      TMSections* s = o->Header->GetSections();
      // 81 is the panel with its second line of filters, 57 the panel without it. A till or a
      // payment form needs that line; the option needs it only when DataPom is there too.
      EXPECT_EQ(o->PanFiltry->GetHeight(), p.wysokosc);
      EXPECT_EQ(o->EdFiltrKontrahent->GetVisible(), p.kontrahenci);
      EXPECT_EQ(o->SbKasujKontrahenta->GetVisible(), p.kontrahenci);
      EXPECT_EQ(s->Find("NazwaKontrahenta") != nullptr, p.kontrahenci);
      EXPECT_EQ(o->EdFiltrSklepy->GetVisible(), p.repliki);
      EXPECT_EQ(o->CbFiltrMagazyn->GetVisible(), !p.repliki);
      // The shops edit and the warehouse combo share one place, and the two checks above make sure
      // that just one of them is visible.
      EXPECT_EQ(o->EdFiltrSklepy->GetTop(), o->CbFiltrMagazyn->GetTop());
      EXPECT_EQ(s->Find("NrSklepu") != nullptr, p.repliki);
      EXPECT_EQ(o->EdFiltrKasa->GetVisible(), p.stanowisko != 0);
      EXPECT_EQ(o->CbFiltrFormaPlat->GetVisible(), p.formy);
      EXPECT_EQ(o->LblFiltrKasa2->GetVisible(), std::string(p.napisKasy) != "");
      if (*p.napisKasy) {
        // Tills and payment forms share this label, so its text has to follow the filter that is
        // shown.
        EXPECT_EQ(o->LblFiltrKasa2->GetCaption(), p.napisKasy);
      }
      EXPECT_EQ(s->Find("NazwaKasy") != nullptr, p.stanowisko != 0);
      if (p.stanowisko == 3) {
        EXPECT_EQ(s->Find("NumerKasy")->GetTitle(), "Nr drukarki");
      }
      EXPECT_EQ(o->EdOkresDod->GetVisible(), p.dod);
      EXPECT_EQ(o->EdOkresPom->GetVisible(), p.pom);
      EXPECT_EQ(o->CbFiltrOpcja->GetVisible(), p.opcja);
      if (p.opcja) {
        // Without DataPom the option moves up into the free place of EdOkresPom, which is why that
        // row keeps the height 57. With DataPom it stands at 52, on the second line.
        EXPECT_EQ(o->CbFiltrOpcja->GetTop(), p.pom ? 52 : o->EdOkresPom->GetTop());
        EXPECT_EQ(o->LblOpcja2->GetCaption(), "Status:");
      }
      if (p.dod) {
        EXPECT_EQ(o->LblOkresDod2->GetCaption(), "Data dostawy");
      }
      if (std::string(p.nazwa) == "tills") CheckWindow(o, "FmTRVWykazDokumentowBase");
      if (p.repliki) CheckWindow(o, "FmTRVWykazDokumentowBaseRepliki");
    });
  }
}

TEST_F(PanelFiltrowTest, ACombosValueRefreshesOnlyWhenItChanges) {
  lista->Opcja = true;
  lista->FormyPlat = true;
  Przegladaj([&](OknoTestowe* o) {
    EXPECT_EQ(o->GetCaption(), "Dokumenty / znaleziono: 3");
    EXPECT_EQ(Pozycje(o->CbFiltrMagazyn),
              (std::vector<std::string>{"<wszystkie>", "Hurtownia", "Magazyn główny", "Zaplecze"}));
    EXPECT_EQ(o->CbFiltrMagazyn->GetItemIndex(), 0);
    PressKey(o, VK_F5);
    EXPECT_EQ(o->GetActiveControl(), o->CbFiltrMagazyn);
    // Item 0 is already selected. Choosing it again must not refresh, yet the focus still returns
    // to the grid.
    WybierzPozycje(o->CbFiltrMagazyn, 0);
    EXPECT_EQ(odswiezenia, 0);
    EXPECT_EQ(o->GetActiveControl(), o->GrDane);
    PressKey(o, VK_F5);
    // The combo is sorted by name, not by id, so item 2 is "Magazyn główny" with MagId 1.
    WybierzPozycje(o->CbFiltrMagazyn, 2);
    EXPECT_EQ(odswiezenia, 1);
    EXPECT_EQ(lista->FiltrMagazynu, 1);
    // Warehouse 1 holds documents 1, 3 and 4, and 4 is inactive, which leaves 2.
    EXPECT_EQ(o->GetCaption(), "Dokumenty / znaleziono: 2");

    o->GrDane->SetFocus();
    PressKey(o, VK_F6);
    EXPECT_EQ(o->GetActiveControl(), o->CbFiltrAktywne);
    WybierzPozycje(o->CbFiltrAktywne, 0);
    EXPECT_EQ(odswiezenia, 1);
    PressKey(o, VK_F6);
    WybierzPozycje(o->CbFiltrAktywne, 2);
    EXPECT_EQ(odswiezenia, 2);
    EXPECT_EQ(lista->FiltrAktywne, 2);
    // The warehouse filter is still on, so the 3 rows are documents 1, 3 and the inactive 4, not
    // the 3 rows of the start.
    EXPECT_EQ(o->GetCaption(), "Dokumenty / znaleziono: 3");

    o->GrDane->SetFocus();
    // Ctrl+F12 opens the option filter and plain F12, further down, the payment form. Both are
    // pressed from the grid.
    PressKey(o, VK_F12, {ssCtrl});
    EXPECT_EQ(Pozycje(o->CbFiltrOpcja), (std::vector<std::string>{"<wszystkie>", "otwarte", "zamknięte"}));
    WybierzPozycje(o->CbFiltrOpcja, 0);
    EXPECT_EQ(odswiezenia, 2);
    PressKey(o, VK_F12, {ssCtrl});
    WybierzPozycje(o->CbFiltrOpcja, 1);
    EXPECT_EQ(odswiezenia, 3);
    // Item 1 is "otwarte=0", so the filter takes the value 0 behind the item and not its index.
    EXPECT_EQ(lista->FiltrOpcji, 0);

    o->GrDane->SetFocus();
    PressKey(o, VK_F12);
    EXPECT_EQ(o->CbFiltrFormaPlat->GetItems()->Get(0), "<wszystkie>");
    WybierzPozycje(o->CbFiltrFormaPlat, 0);
    EXPECT_EQ(odswiezenia, 3);
    PressKey(o, VK_F12);
    WybierzPozycje(o->CbFiltrFormaPlat, 1);
    EXPECT_EQ(odswiezenia, 4);
    EXPECT_EQ(lista->FiltrFormyPlatnosci, 0);
  });
}

TEST_F(PanelFiltrowTest, TheGridKeysActOnlyFromTheGrid) {
  lista->Opcja = true;
  lista->FiltrDatyDodDostepny = true;
  lista->FiltrDatyPomDostepny = true;
  Przegladaj([&](OknoTestowe* o) {
    // Takes the focus off the grid before the keys are tried.
    o->AktywujKontrolke(o->EdOkres);
    Application->ProcessMessages();
    // None of these opens anything away from the grid.
    for (auto [klawisz, stan] : {std::pair<WORD, TShiftState>{VK_F5, {}},
                                 {VK_F6, {}},
                                 {VK_F11, {}},
                                 {VK_F10, {ssCtrl}},
                                 {VK_F11, {ssCtrl}},
                                 {VK_F12, {ssCtrl}}}) {
      PressKey(o, klawisz, stan);
      // A combo that opened would take the focus, so an unchanged active control means that the
      // key did nothing to it.
      EXPECT_EQ(o->GetActiveControl(), o->EdOkres) << klawisz;
    }
    EXPECT_EQ(odswiezenia, 0);
    // F10 reaches the contractor filter from anywhere.
    WybierzWOknie("");
    PressKey(o, VK_F10);
    EXPECT_EQ(odswiezenia, 0);
    // The two windows are the list itself and the contractor pick. A dialog opened by one of the
    // six keys above would make the number larger.
    EXPECT_EQ(script.modalForms.size(), 2u);
  });
}

TEST_F(PanelFiltrowTest, TheContractorFilterPicksClearsAndShowsUnknownOnes) {
  Przegladaj([&](OknoTestowe* o) {
    EXPECT_EQ(o->EdFiltrKontrahent->GetText(), "");
    EXPECT_FALSE(o->SbKasujKontrahenta->GetEnabled());
    // Cancelled: nothing.
    WybierzWOknie("");
    PressKey(o, VK_F10);
    EXPECT_EQ(odswiezenia, 0);
    WybierzWOknie("Mleczarnia Łowicz");
    PressKey(o, VK_F10);
    EXPECT_EQ(odswiezenia, 1);
    EXPECT_EQ(lista->FiltrKontrahenta, 7);
    EXPECT_EQ(o->EdFiltrKontrahent->GetText(), "Mleczarnia Łowicz");
    // Contractor 7 has documents 3 and 4, and only 3 is active.
    EXPECT_EQ(o->GetCaption(), "Dokumenty / znaleziono: 1");
    EXPECT_TRUE(o->SbKasujKontrahenta->GetEnabled());
    // With a contractor set F10 goes to its edit; Enter there opens the pick,
    // and the same contractor again refreshes nothing.
    PressKey(o, VK_F10);
    EXPECT_EQ(o->GetActiveControl(), o->EdFiltrKontrahent);
    // Del belongs to one button at a time. In this edit "Kasuj" takes the shortcut to clear the
    // filter, while "Del" loses it but keeps showing its text. Back in the grid the two swap
    // again.
    EXPECT_EQ(o->StatBar->ButtonByName("Kasuj")->GetShortCut(), ShortCut(VK_DELETE, {}));
    EXPECT_EQ(o->StatBar->ButtonByName("Del")->GetShortCut(), 0);
    EXPECT_EQ(o->StatBar->ButtonByName("Del")->GetShortCutText(), "Del");
    WybierzWOknie("Mleczarnia Łowicz");
    PressKey(o, VK_RETURN);
    EXPECT_EQ(odswiezenia, 1);
    // Del in the edit clears the filter.
    o->AktywujKontrolke(o->EdFiltrKontrahent);
    Application->ProcessMessages();
    PressKey(o, VK_DELETE);
    EXPECT_EQ(odswiezenia, 2);
    EXPECT_EQ(lista->FiltrKontrahenta, -1);
    EXPECT_EQ(o->EdFiltrKontrahent->GetText(), "");
    // With the filter gone the focus goes back to the grid, which the shortcut checks below depend
    // on.
    EXPECT_EQ(o->GetActiveControl(), o->GrDane);
    EXPECT_EQ(o->StatBar->ButtonByName("Del")->GetShortCut(), ShortCut(VK_DELETE, {}));
    EXPECT_EQ(o->StatBar->ButtonByName("Kasuj")->GetShortCut(), 0);
    // "Wszyscy kontrahenci" clears a set filter.
    WybierzWOknie("Hurtownia Społem sp. z o.o.");
    PressKey(o, VK_F10);
    EXPECT_EQ(odswiezenia, 3);
    // Queued before Enter. With a contractor set, F10 would only move to the edit, so the pick has
    // to be opened from there.
    WybierzWOknie("*");
    o->AktywujKontrolke(o->EdFiltrKontrahent);
    Application->ProcessMessages();
    PressKey(o, VK_RETURN);
    EXPECT_EQ(lista->FiltrKontrahenta, -1);
    EXPECT_EQ(odswiezenia, 4);
    // A contractor that cannot be read.
    lista->FiltrKontrahenta = 999;
    // Writing the field tells the window nothing, so the value is carried to the edit by hand.
    o->DaneDoKontrolki(o->EdFiltrKontrahent);
    EXPECT_EQ(o->EdFiltrKontrahent->GetText(), "???");
  });
}

TEST_F(PanelFiltrowTest, TheTillFilterShowsItsDeviceAndClears) {
  // A parameter another program stored under a name no configuration takes
  // does not hide the device.
  baza->ExecSQL("insert into KasPar (KasaId, ParNazwa, ParWartosc) values (1, 'Port COM', 'COM1')");
  // Both values are set before the window opens, so it has to describe the device while it is
  // being built.
  lista->Stanowisko = 1;
  lista->FiltrKasy = 1;
  Przegladaj([&](OknoTestowe* o) {
    EXPECT_EQ(o->EdFiltrKasa->GetText(), "(1) Kasa przy wejściu");
    EXPECT_TRUE(o->SbKasujKase->GetEnabled());
    // F12 goes to the edit, also from another control; Enter there opens
    // the device pick, here left with Esc.
    o->AktywujKontrolke(o->EdOkres);
    Application->ProcessMessages();
    PressKey(o, VK_F12);
    EXPECT_EQ(o->GetActiveControl(), o->EdFiltrKasa);
    std::string wybor;
    // wybor is captured by reference. That holds because PressKey below runs the whole dialog
    // before it returns.
    script.OnModal([&](TCustomForm* f) {
      wybor = f->GetCaption();
      f->SetModalResult(mrCancel);
    });
    PressKey(o, VK_RETURN);
    // The other device has Rodzaj 3, so the pick for kind 1 finds one.
    EXPECT_EQ(wybor, "Wybierz kasę / znaleziono: 1");
    EXPECT_EQ(o->EdFiltrKasa->GetText(), "(1) Kasa przy wejściu");
    o->AktywujKontrolke(o->EdFiltrKasa);
    Application->ProcessMessages();
    PressKey(o, VK_DELETE);
    EXPECT_EQ(lista->FiltrKasy, -1);
    EXPECT_EQ(o->EdFiltrKasa->GetText(), "");
    EXPECT_EQ(odswiezenia, 1);
    lista->FiltrKasy = 77;
    o->DaneDoKontrolki(o->EdFiltrKasa);
    // There is no device 77, so the number falls to 0 and the name to question marks.
    EXPECT_EQ(o->EdFiltrKasa->GetText(), "(0) ???");
  });
}

TEST_F(PanelFiltrowTest, TheShopsFilterKeepsOnlyActiveShops) {
  lista->Repliki = true;
  Przegladaj([&](OknoTestowe* o) {
    EXPECT_EQ(o->EdFiltrSklepy->GetText(), "<wszystkie>");
    EXPECT_EQ(o->GetCaption(), "Dokumenty / znaleziono: 3");
    const struct {
      std::vector<int> numery;
      const char* tekst;
      int wierszy;
    } przypadki[] = {
        {{1}, "1 Sklep Kraków Rynek", 1},
        {{1, 2, 4}, "<wybrano 3>", 3},
        {{1, 2, 4, 5}, "<wszystkie>", 3},
        {{}, "<wszystkie>", 3},
    };
    // The four passes use one window, so each starts from the choice of the one before. Shops 1,
    // 2, 4 and 5 are all the active ones, so marking them reads the same as marking none. The row
    // count stays 3 because shop 5 has no replica.
    for (const auto& p : przypadki) {
      SCOPED_TRACE(p.tekst);
      o->GrDane->SetFocus();
      // The answer is queued first; either the key or the button below then opens the window that
      // uses it.
      ZaznaczSklepy(p.numery);
      // F5 picks while no shop is chosen; the button always does.
      if (lista->CzyWszystkieSklepy())
        PressKey(o, VK_F5);
      else
        o->KliknijPrzycisk(o->SbFiltrSklepy);
      EXPECT_EQ(o->EdFiltrSklepy->GetText(), p.tekst);
      EXPECT_EQ(lista->GetIlosc(), p.wierszy);
    }
    // An inactive shop among the chosen ones is dropped before the filter is stored.
    lista->GetFiltrSklepow()->Clear();
    // The filter holds SklepId, not the shop number: 22 is shop 3, the inactive one, and 21 is
    // shop 2.
    lista->GetFiltrSklepow()->Add(22);
    o->DaneDoKontrolki(o->EdFiltrSklepy);
    // An inactive shop gets no number or name here, just its id.
    EXPECT_EQ(o->EdFiltrSklepy->GetText(), "id = 22");
    lista->GetFiltrSklepow()->Add(21);
    ZaznaczSklepy({2});
    o->GrDane->SetFocus();
    o->KliknijPrzycisk(o->SbFiltrSklepy);
    // Shop 21 was in the filter already and stays. 22 is gone although the person never unmarked
    // it.
    EXPECT_EQ(lista->GetFiltrSklepow()->GetCount(), 1);
    EXPECT_EQ(o->EdFiltrSklepy->GetText(), "2 Sklep Łódź Piotrkowska");
    // Enter in the shops edit opens nothing; Del there clears.
    PressKey(o, VK_F5);
    EXPECT_EQ(o->GetActiveControl(), o->EdFiltrSklepy);
    const size_t okna = script.modalForms.size();
    PressKey(o, VK_RETURN);
    // The count taken just before Enter is unchanged, so no window was opened.
    EXPECT_EQ(script.modalForms.size(), okna);
    o->AktywujKontrolke(o->EdFiltrSklepy);
    Application->ProcessMessages();
    PressKey(o, VK_DELETE);
    EXPECT_EQ(o->EdFiltrSklepy->GetText(), "<wszystkie>");
    EXPECT_TRUE(lista->CzyWszystkieSklepy());
  });
}

TEST_F(PanelFiltrowTest, InSingleShopModeAllShopsRemovesTheRestriction) {
  lista->Repliki = true;
  lista->JedenSklep = true;
  // Id 21 is shop number 2, with the single replica "PA 7/2024".
  lista->GetFiltrSklepow()->Add(21);
  Przegladaj([&](OknoTestowe* o) {
    EXPECT_EQ(o->EdFiltrSklepy->GetText(), "2 Sklep Łódź Piotrkowska");
    EXPECT_EQ(o->GetCaption(), "Dokumenty / znaleziono: 1");
    // Scripted here and not through WybierzWOknie, because the text of the button has to be
    // checked as well.
    script.OnModal([](TCustomForm* f) {
      auto* w = dynamic_cast<TFmTRVWykazZwykly*>(f);
      ASSERT_NE(w, nullptr);
      EXPECT_EQ(w->StatBar->ButtonByName("Wszystko")->GetText(), "Wszystkie sklepy");
      PressKey(w, VK_F3);
    });
    // The button is used because F5 would only go to the edit while a shop is chosen.
    o->KliknijPrzycisk(o->SbFiltrSklepy);
    EXPECT_EQ(o->EdFiltrSklepy->GetText(), "<wszystkie>");
    EXPECT_EQ(o->GetCaption(), "Dokumenty / znaleziono: 3");
  });
}

TEST_F(PanelFiltrowTest, MoreThan255ShopsSwitchTheFilterOff) {
  std::string sql = "insert into Kontrahent (KontrId, Nazwa, Aktywny) values ";
  std::string sklepy = "insert into Sklep (SklepId, NrSklepu) values ";
  // 252 more shops: 256 active ones in all.
  for (int i = 0; i < 252; ++i) {
    // Ids run from 100 to 351 and shop numbers from 10 to 261, clear of the fixture's own rows.
    sql += (i ? ", (" : "(") + std::to_string(100 + i) + ", 'Sklep " + std::to_string(i + 10) + "', 1)";
    sklepy += (i ? ", (" : "(") + std::to_string(100 + i) + ", " + std::to_string(i + 10) + ")";
  }
  Natywnie(sql + ";" + sklepy + ";");
  lista->Repliki = true;
  std::vector<int> wszystkie;
  for (int nr : {1, 2, 4, 5}) wszystkie.push_back(nr);
  for (int i = 0; i < 252; ++i) wszystkie.push_back(i + 10);
  Przegladaj([&](OknoTestowe* o) {
    // 255 of 256 stay.
    std::vector<int> bez = wszystkie;
    // Drops shop 261 and leaves 255, the largest choice the filter keeps.
    bez.pop_back();
    ZaznaczSklepy(bez);
    PressKey(o, VK_F5);
    EXPECT_EQ(lista->GetFiltrSklepow()->GetCount(), 255);
    EXPECT_EQ(o->EdFiltrSklepy->GetText(), "<wybrano 255>");
    // At exactly 255 there must be no message; the limit is passed only with the next shop.
    EXPECT_TRUE(script.boxes.empty());
  });
  // Shop 400 is added but not put into wszystkie. The 256 marked shops are thus still a part of
  // 257; marking every shop would count as no restriction and miss the limit.
  Natywnie("insert into Kontrahent (KontrId, Nazwa, Aktywny) values (400, 'Sklep 400', 1);"
           "insert into Sklep (SklepId, NrSklepu) values (400, 400);");
  // Clears the 255 shops stored by the first window, so that F5 opens the pick again.
  lista->GetFiltrSklepow()->Clear();
  Przegladaj([&](OknoTestowe* o) {
    // 256 of 257.
    ZaznaczSklepy(wszystkie);
    // The answer to the message box has to be waiting before F5, since the box appears while the
    // key is being handled.
    script.AnswerBox(IDOK);
    PressKey(o, VK_F5);
    ASSERT_EQ(script.boxes.size(), 1u);
    EXPECT_EQ(script.boxes[0].Caption, "Ograniczenie technologiczne");
    EXPECT_EQ(script.boxes[0].Text,
              "Nie można zaznaczyć więcej sklepów niż 255.\r\n"
              "Filtr zostaje wyłączony. Pokazane zostaną dokumenty wszystkich sklepów.");
    // A choice over the limit is not cut down to 255 shops; the filter is emptied.
    EXPECT_TRUE(lista->CzyWszystkieSklepy());
    EXPECT_EQ(o->EdFiltrSklepy->GetText(), "<wszystkie>");
  });
}

TEST_F(PanelFiltrowTest, TheDateRangeButtonsOpenTheDialogUnderTheSectionNames) {
  lista->FiltrDatyDodDostepny = true;
  Przegladaj([&](OknoTestowe* o) {
    // Today's documents and later ones.
    EXPECT_EQ(o->EdOkres->GetText(), "od 2024-03-15");
    EXPECT_EQ(o->LblOkres2->GetCaption(), "Data:");
    // Ctrl+W chooses all documents and F2 accepts. The range by Data does not offer
    // RbPlatneDoTerminu.
    script.OnModal([](TCustomForm* f) {
      auto* d = dynamic_cast<TFmTRVZakresDat*>(f);
      ASSERT_NE(d, nullptr);
      EXPECT_FALSE(d->RbPlatneDoTerminu->GetVisible());
      PressKey(d, 'W', {ssCtrl});
      PressKey(d, VK_F2);
    });
    PressKey(o, VK_F11);
    EXPECT_EQ(odswiezenia, 1);
    EXPECT_EQ(o->EdOkres->GetText(), "wszystkie dokumenty");
    // 0 is the range without limits, shown as "wszystkie dokumenty".
    EXPECT_EQ(lista->ZakresDaty.JakiZakres, 0);
    EXPECT_EQ(o->GetCaption(), "Dokumenty / znaleziono: 3");
    // A cancelled dialog changes nothing.
    script.OnModal([](TCustomForm* f) { PressKey(f, VK_ESCAPE); });
    PressKey(o, VK_F10, {ssCtrl});
    EXPECT_EQ(odswiezenia, 1);
    script.OnModal([](TCustomForm* f) {
      auto* d = dynamic_cast<TFmTRVZakresDat*>(f);
      ASSERT_NE(d, nullptr);
      PressKey(d, 'D', {ssCtrl});
      PressKey(d, VK_F2);
    });
    // Enter in a range edit opens the same dialog as its key, here for the second date. Ctrl+D
    // sets the range back to one that starts on 2024-03-15.
    o->AktywujKontrolke(o->EdOkresDod);
    PressKey(o, VK_RETURN);
    EXPECT_EQ(odswiezenia, 2);
    EXPECT_EQ(o->EdOkresDod->GetText(), "od 2024-03-15");
  });
  TRegistry rej;
  rej.SetRootKey(HKEY_CURRENT_USER);
  // The key is opened read-only and so is not created by this check; it must have been left by the
  // windows above. The ranges by Data and by the second date use separate keys, Zwykle and
  // ZwykleDod.
  EXPECT_TRUE(rej.OpenKeyReadOnly("\\SOFTWARE\\QUILLON\\TRVWin\\Okna\\Zwykle"));
  rej.CloseKey();
  EXPECT_TRUE(rej.OpenKeyReadOnly("\\SOFTWARE\\QUILLON\\TRVWin\\Okna\\ZwykleDod"));
}

TEST_F(PanelFiltrowTest, TheWindowDescribesTheShopsOnlyWhileItsDescriptionIsTheListsOwn) {
  lista->Repliki = true;
  Przegladaj([&](OknoTestowe* o) {
    ASSERT_TRUE(static_cast<bool>(lista->OnOpisSklepu));
    AnsiString tekst;
    // Calls the handler directly with a SklepId. 23 is shop number 4, and the text gives the
    // number and not the id.
    lista->OnOpisSklepu(lista.get(), tekst, 23);
    EXPECT_EQ(tekst, "4 Sklep Poznań Półwiejska");
    EXPECT_EQ(o->GetCaption(), "Dokumenty / znaleziono: 3");
  });
  // Closed: the list no longer asks the window.
  EXPECT_FALSE(static_cast<bool>(lista->OnOpisSklepu));
  bool inny = false;
  Przegladaj([&](OknoTestowe*) {
    // Replaces the window's handler while the window is open. inny is declared outside, so the
    // reference is still good after the window has closed.
    lista->OnOpisSklepu = [&inny](TDmTRVListaDokumentowBase*, AnsiString&, int) { inny = true; };
  });
  // Somebody else's description stays.
  ASSERT_TRUE(static_cast<bool>(lista->OnOpisSklepu));
  AnsiString tekst;
  lista->OnOpisSklepu(lista.get(), tekst, 20);
  EXPECT_TRUE(inny);
}

}  // namespace
