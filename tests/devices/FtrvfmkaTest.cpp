// The device form: the numbering of a new device, the rights, the pages by
// kind, the assortments and their counters, the VAT-rate order grid, the
// save checks and captions, and its transmissions: the download of the
// rates from a fiscal printer, the connection test and the special
// operations written as till-server orders.
#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "controls/Trvcbox.h"
#include "controls/Veledit.h"
#include "controls/Velgrid.h"
#include "controls/Velstbtn.h"
#include "devices/Dtrvkasa.h"
#include "devices/Ftrvfmka.h"
#include "devices/Utrvster.h"
#include "devices/Utrvstzw.h"
#include "devices/Utrvurz.h"
#include "devices/Utrvzlec.h"
#include "framework/Ftrvprgr.h"
#include "framework/Utrvwder.h"
#include "goods/catalogue/Dtrvlias.h"
#include "goods/catalogue/Ftrvdras.h"
#include "qx7data/Kmquery.h"
#include "qx7data/Mdataset.h"
#include "tests/devices/SterownikiTestSupport.h"
#include "tests/devices/ZleceniaTestSupport.h"
#include "tests/support/Komunikat.h"
#include "tests/support/NaNastepnymOknie.h"
#include "tests/support/TestDb.h"
#include "tests/support/UiTestSupport.h"
#include "tests/support/Wiersze.h"
#include "tests/support/WykazOknaTestSupport.h"
#include "tests/support/ZrzutBazy.h"
#include "trvdb/Trvbaza.h"
#include "vcl/ui/Buttons.h"
#include "vcl/ui/ComCtrls.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/StdCtrls.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace trvtest;

namespace {

class FormularzKasy : public BazaWykazowTest {
protected:
  // The open cell's text replaced by "0", then F2, its question answered
  // Yes: the form closes with OK.
  void ZapiszZero(TFmTRVFormularzKasy* fm) {
    // Clears up to four characters on each side of the caret, so it doesn't matter where in the
    // cell the caret stands. A longer text would leave a remainder in front of the "0".
    for (int i = 0; i < 4; ++i) PressKey(fm, VK_BACK);
    for (int i = 0; i < 4; ++i) PressKey(fm, VK_DELETE);
    TypeText(fm, "0");
    // The answer has to wait in the script before F2 is pressed, because the question is asked
    // while the key is being handled.
    script.AnswerBox(IDYES);
    PressKey(fm, VK_F2);
    EXPECT_EQ(fm->GetModalResult(), mrOk);
  }
  void SetUp() override {
    BazaWykazowTest::SetUp();
    baza->SetBlokadaMigracjiWag(true);
    nasze = baza->GetNazwaStanowiska();
    // Devices 1, 2 and 5 belong to this workstation, 3 and 4 to KASA-99; 5 is inactive and its
    // type matches no driver. Device 1 is assigned to assortment 99, which has no row in Asort.
    // Rates are kept in hundredths of a percent, so 2300 is 23 %, and -1 stands for the exempt
    // rate shown as "ZW". Position 3 of the printer's order is left out on purpose to give a gap.
    // The numbers 3, 7, 2, 1 and 1 are what the numbering of new devices is worked out from.
    baza->ExecSQLSkrypt(
        "insert into Magazyn (MagId, Nazwa) values (1, 'Sklep przy Rynku 12'), (2, 'Magazyn główny');"
        "insert into Asort (AsId, Nazwa) values (1, 'Napoje'), (2, 'Pieczywo'), (3, 'Nabiał'), (4, 'Soki owocowe');"
        "insert into Zasob (Tabela, Id, Typ, Sciezka) values (1052, 4, 'TREE_PARENT', '1');"
        "insert into Kasa (KasaId, MagId, Numer, Nazwa, Rodzaj, Typ, Stanowisko, Aktywny) values "
        "(1, 1, 3, 'Kasa przy wejściu', 1, 'ELZAB', '" + nasze + "', 1),"
        "(2, 1, 7, 'Posnet Thermal HD', 3, 'DF_POSNET', '" + nasze + "', 1),"
        "(3, 1, 2, 'Waga Dibal przy mięsie', 2, 'DIBAL', 'KASA-99', 1),"
        "(4, 1, 1, 'Licznik przy drzwiach', 5, 'LK', 'KASA-99', 1),"
        "(5, 1, 1, 'Kasa stoisko z pieczywem', 1, 'BRAK', '" + nasze + "', 0);"
        "insert into KasPar (KasaId, ParNazwa, ParWartosc) values (2, 'KolejnoscStawek0', '2300'),"
        "(2, 'KolejnoscStawek1', '800'), (2, 'KolejnoscStawek2', '500'), (2, 'KolejnoscStawek4', '-1'),"
        "(2, 'KopiaParagonu', '1'), (2, 'Szuflada', '0');"
        "insert into Przydzial (KasaId, AsId) values (1, 1), (1, 99), (1, 2);");
    // Both rights are the default here; tests of restricted users call Prawa again before they
    // open the form.
    Prawa({1, 55});

    kasa.Nazwa = "Elzab Mera";
    kasa.NazwaKodowa = "ELZAB";
    kasa.Okna->Add("Zerowanie licznika paragonów");
    kasa.Okna->Add("Ustawienie zegara kasy");
    // Stands in for the driver's own dialog: it records "number/edit flag" for each call, hands
    // back 42 and "ZEROWANIE" for the order, and accepts or refuses according to zgodaOkna.
    kasa.TRVDLLSerKasPokazOkno = [this](TTRVUchwyt, TObject* okno, int nr, int edycja, int& liczba,
                                        AnsiString& bufor) {
      // The driver gets a plain TObject, so the cast shows whether the object passed also
      // implements the interface a driver expects of its owner window.
      oknoSterownika = dynamic_cast<TTRVOknoUrzadzeniaSerKas*>(okno) != nullptr;
      wywolaniaOkna.push_back(std::to_string(nr) + "/" + std::to_string(edycja));
      liczba = 42;
      bufor = "ZEROWANIE";
      return zgodaOkna ? 1 : 0;
    };
    waga.Nazwa = "Waga Dibal";
    waga.NazwaKodowa = "DIBAL";
    licznik.Nazwa = "Licznik Vitatronic";
    licznik.NazwaKodowa = "LK";
    trvtest::UstawDrukarkePosnet(drukarka);
    // Only property 3 is answered; its text is what the form shows in MemDodOpis.
    drukarka.TRVDLLWlasciwosci = [](AnsiString& bufor, int nr) {
      if (nr == 3) bufor = "Drukarki Posnet z protokołem Thermal, port szeregowy";
    };
    // Opening succeeds with a non-zero handle while the download throws, so a session is already
    // open when the error comes and has to be closed. The closings are counted in zamkniecia.
    drukarka.TRVDLLDFOtworzSesje = [](TTRVUchwyt, TObject*) -> TTRVUchwyt { return 77; };
    drukarka.TRVDLLDFZamknijSesje = [this](TTRVUchwyt) { ++zamkniecia; };
    drukarka.TRVDLLDFSciagnijStawki = [](TTRVUchwyt, std::vector<int>&, std::vector<std::int16_t>&) -> int {
      throw std::runtime_error("Błąd transmisji z drukarką");
    };
    // The list holds the addresses of the fixture's own members, so a driver must be taken off it
    // before it is destroyed.
    for (TTRVSterownik* s : {&kasa, &waga, &licznik, &drukarka}) sterowniki.Add(s);
    wykazy = MakeDataModule<TDmTRVWDWykazy>(nullptr, &sterowniki, baza.get(), nullptr);
    wykazy->GetParam(363, true)->SetAsInteger(0);
  }
  void TearDown() override {
    // The element was built on wykazy, so it is released first, while the data module and the
    // drivers still exist.
    element.reset();
    BazaOknaTest::TearDown();
  }
  // Opens the form of a stored device (id) or of a new one of that kind.
  bool Edytuj(int id, int rodzaj, std::function<void(TFmTRVFormularzKasy*)> krok) {
    // Frees the previous element before a new one is made; the assignment alone would build the
    // new one while the old still lived.
    element.reset();
    element = MakeDataModule<TDmTRVKasa>(nullptr, wykazy.get());
    if (id >= 0) {
      element->Wczytaj(id);
    } else {
      element->Nowy();
      element->UstawRodzaj(rodzaj);
    }
    NaNastepnymOknie<TFmTRVFormularzKasy>(script, [this, krok](auto* fm) {
      // Lets the messages left from opening the form be handled, so focus and the active page are
      // settled before the step looks at them.
      Application->ProcessMessages();
      krok(fm);
      // A step that pressed F2 successfully has already closed the form with mrOk. Otherwise, as
      // after a refused save or a mere look at the controls, the form is cancelled here so that
      // the modal call can return.
      if (fm->GetModalResult() != mrNone) return;
      // Leaving with changes is confirmed.
      if (fm->Element->CzyDoZapisu()) script.AnswerBox(IDYES);
      fm->SetModalResult(mrCancel);
    });
    // True when the form was closed with OK, false when it was cancelled.
    return element->Edytuj();
  }
  // F7 and Ctrl+F7 in the form: the rates' download fails with one error
  // about the transmission, kept in blad.
  void NieudanePobranieStawek(TFmTRVFormularzKasy* fm, ShownException& blad) {
    // F7 brings up the page of rates and Ctrl+F7 starts the download from it. The error is caught
    // by the application while the key is handled, so it is collected with TakeExceptions and not
    // thrown to the caller.
    PressKey(fm, VK_F7);
    PressKey(fm, VK_F7, {ssCtrl});
    auto bledy = TakeExceptions();
    // A fatal assertion leaves just this helper, not the test, and needs a void function. That is
    // why the error goes out through a parameter and callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE.
    ASSERT_EQ(bledy.size(), 1u);
    EXPECT_NE(bledy[0].message.find("Błąd transmisji z drukarką"), std::string::npos) << bledy[0].message;
    blad = bledy[0];
  }
  static std::string Tekst(TMCustomGrid* g, int c, int r) {
    AnsiString t;
    g->DoGetText(c, r, t);
    return t;
  }
  static TMStatusButton* Przycisk(TFmTRVFormularzKasy* fm, const char* nazwa) {
    return fm->StatBar->FindButton(nazwa);
  }
  // The orders of a device of one kind: "opis|numer" each.
  std::vector<std::string> Zlecenia(int kasaId, int typ) {
    // Reads the orders back from the database and not from the form, so it shows what was really
    // written. The list gives the ids, and each order is then loaded in full.
    TTRVListaZlecenSerKas l(baza.get());
    OdswiezZlecenia(l, kasaId, typ);
    std::vector<std::string> w;
    for (int i = 0; i < l.GetIlosc(); ++i) {
      TTRVZlecenieSerKas z(kasaId, "", 0, static_cast<std::uint8_t>(typ));
      z.Wczytaj(baza.get(), l.GetZlecId(i), nullptr, false);
      w.push_back(z.Opis + "|" + std::to_string(z.Parametr));
    }
    return w;
  }
  void ZdarzenieKomunikacji() {
    // Besides recording calls, having this event set is what makes the TsInne page visible, so it
    // must be set before the form is opened. A record "1,1,0" means: sent by this data module,
    // second argument 1, third null or pointing at 0.
    wykazy->OnOknoStatusuKomunikacji = [this](TDmTRVWDWykazy* w, int a, int* b) {
      zdarzenia.push_back(std::to_string(w == wykazy.get()) + "," + std::to_string(a) + "," +
                          std::to_string(b == nullptr ? 0 : *b));
    };
  }

  std::string nasze;
  // The number is the driver's type, which is not the Rodzaj of a device: the printer of kind 3 is
  // served by a driver of type 5, and the counter of kind 5 by one of type 10.
  TTRVSterownik kasa{1};
  TTRVSterownik waga{2};
  TTRVSterownik licznik{10};
  TTRVSterownik drukarka{5};
  TList sterowniki;
  // Set to false to make the driver's dialog answer as if it had been refused.
  bool zgodaOkna = true;
  bool oknoSterownika = false;
  std::vector<std::string> wywolaniaOkna;
  std::vector<std::string> zdarzenia;
  int zamkniecia = 0;
  TDataModulePtr<TDmTRVKasa> element;
};

TEST_F(FormularzKasy, ANewDeviceIsNumberedApartForFiscalPrinters) {
  // Tills, scales and counters share one sequence, printers have their own. The highest number
  // outside printers is 3, so a new till and a new scale both get 4; the only printer has 7, so
  // the next gets 8.
  const struct {
    int rodzaj;
    bool pusta;
    std::string numer, tytul;
  } przypadki[] = {
      {1, false, "4", "Nowa kasa fiskalna"},
      {3, false, "8", "Nowa drukarka fiskalna"},
      {2, false, "4", "Nowa waga metkująca"},
      {1, true, "1", "Nowa kasa fiskalna"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.numer + " " + p.tytul);
    // The deletion lasts for the rest of the test, so the case with an empty table has to stay
    // last.
    if (p.pusta) baza->ExecSQL("delete from Kasa");
    Edytuj(-1, p.rodzaj, [&](TFmTRVFormularzKasy* fm) {
      EXPECT_EQ(fm->EdNumer->GetText(), p.numer);
      EXPECT_EQ(fm->GetCaption(), p.tytul);
    });
  }
}

TEST_F(FormularzKasy, CaptionsFollowTheKindAndState) {
  // The bracketed number is KasaId, not the device's Numer: device 2 has Numer 7 and shows [2].
  // Device 5 has Aktywny 0, which turns its caption into that of a removed till.
  const struct {
    int id;
    std::string tytul;
  } przypadki[] = {
      {1, "Kasa fiskalna [1]"},
      {2, "Drukarka fiskalna [2]"},
      {3, "Waga metkująca [3]"},
      {4, "Licznik klientów [4]"},
      {5, "Usunięta kasa fiskalna [5]"},
  };
  for (const auto& p : przypadki) {
    Edytuj(p.id, 0, [&](TFmTRVFormularzKasy* fm) {
      EXPECT_EQ(fm->GetCaption(), p.tytul);
      EXPECT_EQ(fm->GetActiveControl(), fm->EdNazwa);
    });
  }
}

TEST_F(FormularzKasy, ThePagesFollowTheKind) {
  const struct {
    int id;
    // A counter has neither assortments nor rates, and the order of rates belongs to the fiscal
    // printer alone; the parameters page is there for all four.
    bool asortymenty, stawki;
  } przypadki[] = {{1, true, false}, {2, true, true}, {3, true, false}, {4, false, false}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.id);
    Edytuj(p.id, 0, [&](TFmTRVFormularzKasy* fm) {
      EXPECT_EQ(fm->TsAsortymenty->GetTabVisible(), p.asortymenty);
      EXPECT_TRUE(fm->TsParametry->GetTabVisible());
      EXPECT_EQ(fm->TsStawki->GetTabVisible(), p.stawki);
      // No edition sets the communication-status event.
      EXPECT_FALSE(fm->TsInne->GetTabVisible());
    });
  }
}

TEST_F(FormularzKasy, EveryPageOfAFiscalPrinterShowsItsData) {
  ZdarzenieKomunikacji();
  Edytuj(1, 0, [&](TFmTRVFormularzKasy* fm) {
    EXPECT_EQ(fm->CbTyp->GetTRVText(), "Elzab Mera");
    EXPECT_EQ(Tekst(fm->MEdRazemKodow, 0, 0), "0");
    CheckWindow(fm, "FormularzKasy");
    ASSERT_TRUE(fm->TsInne->GetTabVisible());
    fm->PgCtrl->SetActivePage(fm->TsInne);
    // The page is filled explicitly after it is made active, before its panels are examined.
    fm->DaneDoKontrolki(fm->TsInne);
    // The till's driver lists two special operations, so panels 0 and 1 are in use and panel 2
    // stays hidden.
    EXPECT_TRUE(fm->PanAkcja[1]->GetVisible());
    EXPECT_FALSE(fm->PanAkcja[2]->GetVisible());
    EXPECT_EQ(fm->PanAkcja[0]->GetCaption(), "Zerowanie licznika paragonów");
    CheckWindow(fm, "FormularzKasyInne");
  });
  // Taken off again so that the printer opens without the TsInne page.
  wykazy->OnOknoStatusuKomunikacji = nullptr;
  Edytuj(2, 0, [&](TFmTRVFormularzKasy* fm) {
    EXPECT_EQ(fm->CbTyp->GetTRVText(), "Posnet Thermal HD");
    EXPECT_EQ(fm->MemDodOpis->GetText(), "Drukarki Posnet z protokołem Thermal, port szeregowy");
    PressKey(fm, VK_F6);
    EXPECT_EQ(fm->PgCtrl->GetActivePage(), fm->TsParametry);
    EXPECT_EQ(Tekst(fm->GrParametry, 0, 0), "Drukuj kopię paragonu");
    CheckWindow(fm, "FormularzKasyParametry");
    PressKey(fm, VK_F7);
    EXPECT_EQ(fm->PgCtrl->GetActivePage(), fm->TsStawki);
    // The grid has a row for each position the driver offers, not for each stored one. Column 0 is
    // the position's letter and column 1 its rate; row 3 has no stored parameter and shows
    // "<brak>", while row 4 holds -1 and shows "ZW".
    EXPECT_EQ(fm->GrStawki->GetRows(), 8);
    EXPECT_EQ(Tekst(fm->GrStawki, 0, 1), "B");
    EXPECT_EQ(Tekst(fm->GrStawki, 1, 0), "23 %");
    EXPECT_EQ(Tekst(fm->GrStawki, 1, 4), "ZW");
    EXPECT_EQ(Tekst(fm->GrStawki, 1, 3), "<brak>");
    CheckWindow(fm, "FormularzKasyStawki");
  });
}

TEST_F(FormularzKasy, TheRateOfAPositionIsTypedOrRemoved) {
  // A typed percentage is stored times a hundred, "zw" in lower case is stored as -1, and "<brak>"
  // takes the position out of the order. In that last case stawka is not read, because jest is
  // false.
  const struct {
    std::string wpis;
    bool jest;
    int stawka;
    std::string pokazana;
  } przypadki[] = {
      {"23", true, 2300, "23 %"},
      {"zw", true, -1, "ZW"},
      {"<brak>", false, -1, "<brak>"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.wpis);
    Edytuj(2, 0, [&](TFmTRVFormularzKasy* fm) {
      // Hands the text straight to the grid's accept handler, without opening an editor. Row 1 is
      // parameter KolejnoscStawek1, which starts at 800.
      fm->GrStawki->OnAcceptText(fm->GrStawki, 1, 1, p.wpis, -1);
      EXPECT_EQ(Tekst(fm->GrStawki, 1, 1), p.pokazana);
      script.AnswerBox(IDYES);
      PressKey(fm, VK_F2);
    });
    EXPECT_EQ(Jedno("select ParWartosc from KasPar where KasaId = 2 and ParNazwa = 'KolejnoscStawek1'"),
              p.jest ? std::to_string(p.stawka) : "<brak>");
  }
}

TEST_F(FormularzKasy, F2SavesARateStillInTheRateGridsEditor) {
  Edytuj(2, 0, [&](TFmTRVFormularzKasy* fm) {
    TMCustomGrid* g = fm->GrStawki;
    fm->AktywujKontrolke(g);
    g->SetSelRow(1);
    g->SetSelCol(1);
    Application->ProcessMessages();
    // Selecting the cell may already have opened the editor, so it is opened by hand only when it
    // is still closed.
    if (!g->GetEditorMode()) g->SetEditorMode(true);
    ASSERT_TRUE(g->GetEditorMode());
    // Selects the whole text so that the typed digit replaces it and is not added to it. The
    // editor is deliberately left open: F2 itself has to commit the cell before it saves.
    PressKey(g, 'A', TShiftState{ssCtrl});
    TypeText(g, "8");
    script.AnswerBox(IDYES);
    PressKey(fm, VK_F2);
    EXPECT_EQ(fm->GetModalResult(), mrOk);
  });
  EXPECT_EQ(Jedno("select ParWartosc from KasPar where KasaId = 2 and ParNazwa = 'KolejnoscStawek1'"), "800");
}

TEST_F(FormularzKasy, F2SavesAValueStillInTheParameterGridsEditor) {
  Edytuj(2, 0, [&](TFmTRVFormularzKasy* fm) {
    PressKey(fm, VK_F6);
    Application->ProcessMessages();
    ASSERT_EQ(fm->GetActiveControl(), static_cast<TWinControl*>(fm->GrParametry));
    // ZapiszZero types into whatever cell is open, so it relies on F6 having put the focus in the
    // grid with its editor active on row 0, KopiaParagonu.
    ASSERT_TRUE(fm->GrParametry->GetEditorMode());
    ZapiszZero(fm);
  });
  EXPECT_EQ(Jedno("select ParWartosc from KasPar where KasaId = 2 and ParNazwa = 'KopiaParagonu'"), "0");
}

TEST_F(FormularzKasy, UpAndDownMoveTheRowsOfTheParameterGrid) {
  Edytuj(2, 0, [&](TFmTRVFormularzKasy* fm) {
    PressKey(fm, VK_F6);
    Application->ProcessMessages();
    ASSERT_EQ(fm->GetActiveControl(), static_cast<TWinControl*>(fm->GrParametry));
    // The rows are KopiaParagonu and Szuflada; the order of rates is stored in the same table but
    // isn't listed here. The arrows must change the row without moving the focus out of the grid.
    ASSERT_EQ(fm->GrParametry->GetRows(), 2);
    PressKey(fm, VK_DOWN);
    EXPECT_EQ(fm->GetActiveControl(), static_cast<TWinControl*>(fm->GrParametry));
    EXPECT_EQ(fm->GrParametry->GetRow(), 1);
    PressKey(fm, VK_UP);
    EXPECT_EQ(fm->GetActiveControl(), static_cast<TWinControl*>(fm->GrParametry));
    EXPECT_EQ(fm->GrParametry->GetRow(), 0);
  });
}

// A parameter another program stored under a name the configuration cannot
// take: a row of its own after the driver's, shown as stored and not
// editable; it is no change and a save keeps it.
TEST_F(FormularzKasy, AParameterNameTheConfigurationCannotTakeIsShownAndKept) {
  baza->ExecSQL("insert into KasPar (KasaId, ParNazwa, ParWartosc) values (2, 'Port COM', 'COM5')");
  Edytuj(2, 0, [&](TFmTRVFormularzKasy* fm) {
    EXPECT_FALSE(fm->Element->CzyDoZapisu());
    PressKey(fm, VK_F6);
    Application->ProcessMessages();
    ASSERT_EQ(fm->GetActiveControl(), static_cast<TWinControl*>(fm->GrParametry));
    ASSERT_EQ(fm->GrParametry->GetRows(), 3);
    EXPECT_EQ(Tekst(fm->GrParametry, 0, 2), "Port COM");
    EXPECT_EQ(Tekst(fm->GrParametry, 1, 2), "COM5");
    TMEditStyle styl = mesEdit;
    // Starts as true so that a false afterwards can only have been written by GetEditStyle.
    bool edycja = true;
    fm->GrParametry->GetEditStyle(1, 2, styl, edycja);
    EXPECT_FALSE(edycja);
    PressKey(fm, VK_DOWN);
    PressKey(fm, VK_DOWN);
    ASSERT_EQ(fm->GrParametry->GetRow(), 2);
    EXPECT_FALSE(fm->GrParametry->GetEditorMode());
    // With no editor open on this row, a typed digit must neither change the value nor mark the
    // element as changed.
    TypeText(fm, "9");
    EXPECT_EQ(Tekst(fm->GrParametry, 1, 2), "COM5");
    EXPECT_FALSE(fm->Element->CzyDoZapisu());
    CheckWindow(fm, "FormularzKasyParametrObcy");
    // A change of the driver's own parameter is saved beside it.
    PressKey(fm, VK_UP);
    PressKey(fm, VK_UP);
    ASSERT_EQ(fm->GrParametry->GetRow(), 0);
    // Opens the editor on KopiaParagonu, which ZapiszZero needs in order to type into it.
    fm->GrParametry->SetEditorMode(true);
    ZapiszZero(fm);
  });
  // The order of rates is filtered out and the names are sorted by their bytes, so the joined text
  // has a fixed order: the changed parameter, the foreign one with its value intact, and the
  // untouched one.
  EXPECT_EQ(Jedno("select group_concat(ParNazwa || '=' || ParWartosc, ';') from (select * from KasPar where"
                  " KasaId = 2 and ParNazwa not like 'Kolejnosc%' order by ParNazwa collate binary)"),
            "KopiaParagonu=0;Port COM=COM5;Szuflada=0");
  EXPECT_TRUE(TakeExceptions().empty());
}

TEST_F(FormularzKasy, RightFiftyFiveChangesOnlyTheAssortments) {
  Prawa({55});
  Edytuj(1, 0, [&](TFmTRVFormularzKasy* fm) {
    EXPECT_FALSE(fm->EdNazwa->GetEnabled());
    EXPECT_FALSE(fm->CbTyp->GetEnabled());
    EXPECT_FALSE(fm->CbMagazyn->GetEnabled());
    EXPECT_TRUE(Przycisk(fm, "OK")->GetEnabled());
    EXPECT_FALSE(fm->Drzewko->GrAsortymenty->GetReadOnly());
    // Setting the text from code gets past the disabled control, so the form does hold a changed
    // name at the save; the check of Kasa below shows that it isn't written.
    fm->EdNazwa->SetText("Kasa zmieniona");
    fm->AktywujKontrolke(fm->Drzewko->GrAsortymenty);
    // Refreshes the state of the status buttons, which depends on the control that has the focus.
    fm->UstawStan();
    EXPECT_TRUE(Przycisk(fm, "Ins")->GetEnabled());
    // Ins in the tree assigns all the assortments. Device 1 had rows for 1, 99 and 2; after the
    // save it has exactly four, one for each of the seeded assortments.
    EXPECT_TRUE(fm->PrzyciskStatusu(Przycisk(fm, "Ins"), true, true));
    EXPECT_EQ(Tekst(fm->MEdRazemKodow, 0, 0), "0");
    script.AnswerBox(IDYES);
    PressKey(fm, VK_F2);
  });
  EXPECT_EQ(Jedno("select count(*) from Przydzial where KasaId = 1"), "4");
  EXPECT_EQ(Jedno("select Nazwa from Kasa where KasaId = 1"), "Kasa przy wejściu");
  // The reverse case: right 1 without 55 opens the device but leaves its tree of assortments
  // read-only.
  Prawa({1});
  Edytuj(1, 0, [&](TFmTRVFormularzKasy* fm) { EXPECT_TRUE(fm->Drzewko->GrAsortymenty->GetReadOnly()); });
}

TEST_F(FormularzKasy, DeleteInTheTreeClearsEveryAssignmentAndIsNotHandled) {
  Edytuj(1, 0, [&](TFmTRVFormularzKasy* fm) {
    // The assignment to the assortment that no longer exists is gone.
    EXPECT_EQ(element->Przydzialy, (std::vector<int>{1, 2}));
    fm->AktywujKontrolke(fm->Drzewko->GrAsortymenty);
    // The result is false although the assignments were cleared, so false can't be read as
    // "nothing happened". Ins in the tree, by contrast, returns true.
    EXPECT_FALSE(fm->PrzyciskStatusu(Przycisk(fm, "Del"), true, true));
    EXPECT_TRUE(element->Przydzialy.empty());
    // Outside the tree the keys do nothing.
    fm->AktywujKontrolke(fm->EdNazwa);
    EXPECT_FALSE(fm->PrzyciskStatusu(Przycisk(fm, "Ins"), true, true));
    EXPECT_TRUE(element->Przydzialy.empty());
  });
}

TEST_F(FormularzKasy, SavingRemovesTheAssignmentToADeletedAssortment) {
  Edytuj(1, 0, [&](TFmTRVFormularzKasy* fm) {
    script.AnswerBox(IDYES);
    PressKey(fm, VK_F2);
  });
  // Nothing was changed by hand, yet the row for assortment 99 goes: it is dropped when the device
  // is loaded, and the save writes the list that remains.
  EXPECT_EQ(Jedno("select group_concat(AsId) from (select AsId from Przydzial where KasaId = 1 order by AsId)"),
            "1,2");
}

TEST_F(FormularzKasy, OkOnAnUntouchedDeviceChangesNothing) {
  // A save that turned a NULL into an empty text would show up as a difference, so two devices are
  // given NULL in these columns.
  baza->ExecSQL("update Kasa set Nazwa = NULL, Stanowisko = NULL where KasaId in (3, 4)");
  // The save drops an assignment to a deleted assortment: none here.
  baza->ExecSQL("delete from Przydzial where AsId = 99");
  const std::string plik = (tmp.Path() / "trv.db").string();
  for (int id : {1, 2, 3, 4}) {
    SCOPED_TRACE(id);
    // The database is dumped before and after each save and the two are compared as a whole, so a
    // stray write to another table is found as well.
    const TZrzutBazy przed = ZrzutBazy(plik);
    EXPECT_TRUE(Edytuj(id, 0, [&](TFmTRVFormularzKasy* fm) {
      script.AnswerBox(IDYES);
      PressKey(fm, VK_F2);
      EXPECT_EQ(fm->GetModalResult(), mrOk);
    }));
    EXPECT_EQ(RoznicaZrzutow(przed, ZrzutBazy(plik)), "");
  }
}

TEST_F(FormularzKasy, TheSaveNeedsAWarehouseAndAsksAboutAMissingDriver) {
  baza->ExecSQL("delete from Magazyn");
  Edytuj(-1, 2, [&](TFmTRVFormularzKasy* fm) {
    // With no warehouse in the database there is none to preset, and the element keeps -1.
    EXPECT_EQ(element->GetMagId(), -1);
    fm->EdNazwa->SetText("Waga na zapleczu");
    script.AnswerBox(IDYES);
    PressKey(fm, VK_F2);
    auto bledy = TakeExceptions();
    ASSERT_EQ(bledy.size(), 1u);
    EXPECT_EQ(bledy[0].code, "WD2845");
    EXPECT_EQ(bledy[0].description, "Urządzenie należy przypisać do któregoś magazynu");
    // A refused save must leave the form open with what was typed, so no modal result may be set.
    EXPECT_EQ(fm->GetModalResult(), mrNone);
  });
  baza->ExecSQL("insert into Magazyn (MagId, Nazwa) values (1, 'Sklep przy Rynku 12')");
  // Clears the boxes of the first part, so that the count of two below covers this attempt alone.
  script.boxes.clear();
  Edytuj(-1, 2, [&](TFmTRVFormularzKasy* fm) {
    fm->EdNazwa->SetText("Waga na zapleczu");
    // The answers are used in order: Yes to the question about saving, then No to the one about
    // the missing driver. The No has to stop the save and keep the form open; the second attempt
    // answers Yes to both.
    script.AnswerBox(IDYES);
    script.AnswerBox(IDNO);
    PressKey(fm, VK_F2);
    ASSERT_EQ(script.boxes.size(), 2u);
    EXPECT_THAT(script.boxes[1],
                Komunikat("Uwaga", "Nie wybrano sterownika (typu) urządzenia\r\nCzy na pewno zapisać ?"));
    EXPECT_EQ(fm->GetModalResult(), mrNone);
    script.boxes.clear();
    script.AnswerBox(IDYES);
    script.AnswerBox(IDYES);
    PressKey(fm, VK_F2);
  });
  // The refused attempts used up no number: the highest outside printers is still 3, so the scale
  // gets 4.
  EXPECT_EQ(Jedno("select Nazwa || '|' || Numer from Kasa where Nazwa = 'Waga na zapleczu'"), "Waga na zapleczu|4");
}

TEST_F(FormularzKasy, LeavingWithChangesAndAnsweringNoKeepsTheForm) {
  // The helper Edytuj isn't used, because it cancels the form after one step, while here the same
  // form has to be met twice.
  element = MakeDataModule<TDmTRVKasa>(nullptr, wykazy.get());
  element->Wczytaj(2);
  bool otwarty = false;
  NaNastepnymOknie<TFmTRVFormularzKasy>(script, [&](auto* fm) {
    fm->AktywujKontrolke(fm->EdNazwa);
    fm->EdNazwa->SetText("Posnet główny");
    // Passes the text from the control to the element; the question on leaving depends on the
    // element having changes.
    fm->ZatwierdzBiezacaKontrolke();
    script.AnswerBox(IDNO);
    PressKey(fm, VK_ESCAPE);
  });
  // Runs when the form, kept open by the No, goes on in its modal state. This time the answer is
  // Yes, and the name in the database must remain the old one.
  script.OnModal([&](TCustomForm* f) {
    ASSERT_EQ(script.boxes.size(), 1u);
    EXPECT_THAT(script.boxes[0], Komunikat("W oknie dokonywano zmian", "Czy na pewno wyjść bez zapisu ?"));
    otwarty = f->GetVisible();
    script.AnswerBox(IDYES);
    f->SetModalResult(mrCancel);
  });
  EXPECT_FALSE(element->Edytuj());
  EXPECT_TRUE(otwarty);
  EXPECT_EQ(Jedno("select Nazwa from Kasa where KasaId = 2"), "Posnet Thermal HD");
}

// Device 6, a fiscal printer of driver "DF_VENTRO_7" whose four parameters
// are stored 0.
class FormularzKasyVentro : public FormularzKasy {
protected:
  void SetUp() override {
    // The base creates the list, the database and the data module that the lines below add to.
    FormularzKasy::SetUp();
    ventro.Nazwa = "Ventro";
    ventro.NazwaKodowa = "DF_VENTRO_7";
    ventro.KontekstBiblioteki = 6;
    // Parameters 0 to 3 come out as TrybA, StawkaA, TrybB and StawkaB: nr % 2 chooses the word and
    // nr / 2 the letter. For example nr 3 gives "Stawka" and 'A' + 1, so StawkaB. Another
    // configuration or a higher number returns 0, which means there is no such parameter.
    ventro.TRVDLLParametr = [](int konfiguracja, int nr, AnsiString& nazwa, AnsiString& tytul, AnsiString& domyslna,
                               AnsiString& minimum, AnsiString& maksimum, int& tag) {
      if (konfiguracja != 501 || nr > 3) return 0;
      nazwa = (nr % 2 ? "Stawka" : "Tryb") + std::string(1, static_cast<char>('A' + nr / 2));
      tytul = (nr % 2 ? "Stawka na pozycji " : "Tryb pozycji ") + std::string(1, static_cast<char>('A' + nr / 2));
      domyslna = "0";
      minimum = "0";
      maksimum = "1";
      tag = 1;
      return 4;
    };
    sterowniki.Add(&ventro);
    baza->ExecSQLSkrypt(
        "insert into Kasa (KasaId, MagId, Numer, Nazwa, Rodzaj, Typ, Stanowisko, Aktywny) values "
        "(6, 1, 2, 'Ventro przy kasie 2', 3, 'DF_VENTRO_7', '', 1);"
        "insert into KasPar (KasaId, ParNazwa, ParWartosc) values (6, 'TrybA', '0'), (6, 'StawkaA', '0'),"
        "(6, 'TrybB', '0'), (6, 'StawkaB', '0');");
  }
  void TearDown() override {
    // ventro belongs to the derived class and is destroyed before the base's list, so its address
    // is taken off the list first.
    sterowniki.Remove(&ventro);
    FormularzKasy::TearDown();
  }
  std::string Wartosci() {
    // One digit for each parameter in the driver's order, taken from the element in memory whether
    // or not it has been saved.
    std::string w;
    for (int i = 0; i < element->CfgWlasne->GetParams()->GetCount(); ++i)
      w += element->CfgWlasne->GetParams()->GetParams(i)->GetAsString();
    return w;
  }
  std::string Zapisane() {
    // Sorted by name, so the order differs from that of Wartosci: StawkaA, StawkaB, TrybA, TrybB.
    // Values that read "0101" in memory would read "1100" here once stored.
    return Wiersze(*baza, "select ParWartosc from KasPar where KasaId = 6 and ParNazwa in ('TrybA', 'StawkaA', "
                          "'TrybB', 'StawkaB') order by ParNazwa", "", "");
  }
  TTRVSterownik ventro{5};
};

TEST_F(FormularzKasyVentro, InsertAndDeleteSwitchTheOddParametersOfOneDriver) {
  Edytuj(6, 0, [&](TFmTRVFormularzKasy* fm) {
    // The form opens with the focus outside both the tree and the parameters, so Ins has nothing
    // to act on.
    EXPECT_FALSE(fm->PrzyciskStatusu(Przycisk(fm, "Ins"), true, true));
    PressKey(fm, VK_F11);
    EXPECT_EQ(fm->PgCtrl->GetActivePage(), fm->TsParametry);
    fm->UstawStan();
    EXPECT_TRUE(Przycisk(fm, "Ins")->GetEnabled());
    EXPECT_TRUE(fm->PrzyciskStatusu(Przycisk(fm, "Ins"), true, true));
    // Ins sets parameters 1 and 3, the two rates, to 1 and leaves the modes at 0; Del puts the
    // rates back to 0.
    EXPECT_EQ(Wartosci(), "0101");
    EXPECT_TRUE(fm->PrzyciskStatusu(Przycisk(fm, "Del"), true, true));
    EXPECT_EQ(Wartosci(), "0000");
    // F11 goes to the next page and Shift+F11 to the previous one.
    PressKey(fm, VK_F11, {ssShift});
    EXPECT_EQ(fm->PgCtrl->GetActivePage(), fm->TsAsortymenty);
  });
}

// Without right 1 the driver's parameters stay as stored: Ins and Del are
// off on their page, their keys do nothing, and the device's save stores
// nothing but the assignments, whoever changed the parameters.
TEST_F(FormularzKasyVentro, WithoutRightOneTheParametersStayAsStored) {
  Prawa({55});
  Edytuj(6, 0, [&](TFmTRVFormularzKasy* fm) {
    PressKey(fm, VK_F11);
    ASSERT_EQ(fm->PgCtrl->GetActivePage(), fm->TsParametry);
    fm->UstawStan();
    EXPECT_FALSE(Przycisk(fm, "Ins")->GetEnabled());
    EXPECT_FALSE(Przycisk(fm, "Del")->GetEnabled());
    CheckWindow(fm, "FmTRVFormularzKasy-parametry-bez-prawa");
    PressKey(fm, VK_INSERT);
    // The key was tried just above; this calls the button's handler directly, which has to refuse
    // on its own and not rely on the button being disabled.
    EXPECT_FALSE(fm->PrzyciskStatusu(Przycisk(fm, "Ins"), true, true));
    EXPECT_EQ(Wartosci(), "0000");
    script.AnswerBox(IDYES);
    PressKey(fm, VK_F2);
  });
  EXPECT_EQ(Zapisane(), "0000");
  // The element saved from elsewhere: the assignments go, the rest stays.
  element.reset();
  // No form takes part here, so it is the element's own save that must keep to the rights. Of the
  // three changes made below, to a parameter, the name and the assignments, only the assignments
  // may reach the database.
  element = MakeDataModule<TDmTRVKasa>(nullptr, wykazy.get());
  element->Wczytaj(6);
  element->CfgWlasne->GetParams()->GetParams(1)->SetAsString("1");
  element->UstawNazwe("Ventro zmieniona");
  element->Przydzialy = {2};
  element->Zapisz();
  EXPECT_EQ(Zapisane(), "0000");
  EXPECT_EQ(Jedno("select Nazwa from Kasa where KasaId = 6"), "Ventro przy kasie 2");
  EXPECT_EQ(Wiersze(*baza, "select AsId from Przydzial where KasaId = 6 order by AsId", ",", ""), "2");
  // Without right 55 either, nothing: the save is refused.
  Prawa({});
  // Loading is still possible without rights; it is the save that throws, and the assignment to 2
  // stored before must survive it.
  element->Wczytaj(6);
  element->Przydzialy = {1, 2};
  EXPECT_THROW(element->Zapisz(), Exception);
  EXPECT_EQ(Wiersze(*baza, "select AsId from Przydzial where KasaId = 6 order by AsId", ",", ""), "2");
}

// ---------------------------------------------------------------- transmissions

TEST_F(FormularzKasy, TransmissionsAskToSaveFirst) {
  const std::string dalej = ".\r\nMożna to zrobić nie wychodząc z okna, za pomocą przycisku \"Zastosuj\"";
  Edytuj(2, 0, [&](TFmTRVFormularzKasy* fm) {
    PressKey(fm, VK_F7);
    fm->EdNazwa->SetText("Posnet przy kasie 2");
    script.AnswerBox(IDOK);
    PressKey(fm, VK_F7, {ssCtrl});
    ASSERT_EQ(script.boxes.size(), 1u);
    EXPECT_THAT(script.boxes[0],
                Komunikat("Najpierw zapisz", "Przed uruchomieniem transmisji należy zapisać dokonane zmiany" + dalej));
    // No session was closed, so the download stopped at the message and never got as far as the
    // failing driver.
    EXPECT_EQ(zamkniecia, 0);
  });
  script.boxes.clear();
  Edytuj(-1, 3, [&](TFmTRVFormularzKasy* fm) {
    PressKey(fm, VK_F7);
    script.AnswerBox(IDOK);
    PressKey(fm, VK_F7, {ssCtrl});
    ASSERT_EQ(script.boxes.size(), 1u);
    EXPECT_EQ(script.boxes[0].Text, "Przed uruchomieniem transmisji należy zapisać dane nowego urządzenia" + dalej);
  });
  script.boxes.clear();
  Prawa({55});
  Edytuj(2, 0, [&](TFmTRVFormularzKasy* fm) {
    PressKey(fm, VK_F7);
    // Calls the click handler directly. Without right 1 it must end silently: no message is shown
    // and no session is used, even though nothing is unsaved.
    fm->SbSciagnijStawkiClick(fm->SbSciagnijStawki);
    EXPECT_TRUE(script.boxes.empty());
    EXPECT_EQ(zamkniecia, 0);
  });
}

TEST_F(FormularzKasy, AFailedDownloadClosesTheConnectionAndABusyPrinterRaises) {
  Edytuj(2, 0, [&](TFmTRVFormularzKasy* fm) {
    ShownException blad;
    ASSERT_NO_FATAL_FAILURE(NieudanePobranieStawek(fm, blad));
    // The session was opened before the download threw, so it has to be closed exactly once, the
    // handle returned to 0 and the printer's id taken off the driver's open sessions. A leftover
    // id would make the next attempt fail as busy.
    EXPECT_EQ(zamkniecia, 1);
    EXPECT_EQ(element->PolaczenieDrukarki, 0);
    EXPECT_FALSE(drukarka.OtwarteSesje.Contains(2));
    EXPECT_EQ(fm->GrStawki->GetRows(), 8);
    // Another connection to this printer is open.
    drukarka.OtwarteSesje.Add(2);
    // The rates page is still active, so Ctrl+F7 alone starts the second attempt.
    PressKey(fm, VK_F7, {ssCtrl});
    auto bledy = TakeExceptions();
    ASSERT_EQ(bledy.size(), 1u);
    EXPECT_EQ(bledy[0].code, "WD2847");
    // The entry was put there by hand, so it is taken off by hand as well.
    drukarka.OtwarteSesje.Remove(2);
  });
}

TEST_F(FormularzKasy, AFailedDownloadWhoseCloseFailsTooShowsTheDownloadsError) {
  // Replaces the closing set up by the fixture with one that counts the call and then fails.
  drukarka.TRVDLLDFZamknijSesje = [this](TTRVUchwyt) {
    ++zamkniecia;
    throw std::runtime_error("Sterownik nie odpowiada");
  };
  Edytuj(2, 0, [&](TFmTRVFormularzKasy* fm) {
    ShownException blad;
    ASSERT_NO_FATAL_FAILURE(NieudanePobranieStawek(fm, blad));
    // The download's error stays the main one, as the helper has checked in the message, and the
    // closing error is added to the description. The handle must be cleared even though the
    // closing failed.
    EXPECT_NE(blad.description.find("Sterownik nie odpowiada"), std::string::npos) << blad.description;
    EXPECT_EQ(zamkniecia, 1);
    EXPECT_EQ(element->PolaczenieDrukarki, 0);
    EXPECT_EQ(fm->GrStawki->GetRows(), 8);
  });
}

TEST_F(FormularzKasy, ThePrinterOfTheTestPeerSetsTheRateOrder) {
  // A rate counts only where its flag is 1. In the first answer flags 0, 1, 3 and 7 are set, so
  // the 700 at position 2 is ignored. The second printer declares 40 positions but answers for
  // two, and only position 1 is flagged.
  const struct {
    int sloty;
    std::string odpowiedz, stawki;
  } przypadki[] = {
      {8, R"({"w": 1, "o": {"flagi": [1, 1, 0, 1, 0, 0, 0, 1], "stawki": [2300, 800, 700, 500, 0, 0, 0, -1]}})",
       "0:2300 1:800 3:500 7:-1 "},
      {40, R"({"w": 1, "o": {"flagi": [0, 1], "stawki": [0, 500]}})", "1:500 "},
  };
  // A rate already stored at the last position, 29. Neither expected order contains it, so a
  // download has to replace the whole order and not merely the positions the printer answered for.
  // The form is left without saving, so both cases start with it.
  baza->ExecSQL("insert into KasPar (KasaId, ParNazwa, ParWartosc) values (2, 'KolejnoscStawek29', '700')");
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.sloty);
    const std::string plik = tmp.File("drukarka.json");
    WriteFile(plik, R"({"typ": 5, "nazwa": "Posnet Thermal HD", "kod": "DF_POSNET", "kontekst": 5, "liczbaStawek": )" +
                        std::to_string(p.sloty) +
                        R"(, "odpowiedzi": {"DFOtworzSesje": [{"w": 501}], "DFZamknijSesje": [{"w": 0}],
                            "DFSciagnijStawki": [)" +
                        p.odpowiedz + "]}}");
    // Starts a driver in a separate process that replies from the script file just written.
    auto peer = TTRVSterownikZewnetrzny::Uruchom(TRV_PEERS_DIR, "trv_sterownik", {"--skrypt", plik});
    // The peer has the same code as the fixture's printer, so that one leaves the list while the
    // peer is in use.
    sterowniki.Remove(&drukarka);
    sterowniki.Add(peer.get());
    Edytuj(2, 0, [&](TFmTRVFormularzKasy* fm) {
      PressKey(fm, VK_F7);
      PressKey(fm, VK_F7, {ssCtrl});
      std::string stawki;
      for (int i = 0; i < 30; ++i)
        if (element->CzyPozycjaKolejnosciStawek(i))
          stawki += std::to_string(i) + ":" + std::to_string(element->GetStawkeKolejnosci(i)) + " ";
      EXPECT_EQ(stawki, p.stawki);
      EXPECT_EQ(element->PolaczenieDrukarki, 0);
      // The grid stops at 30 rows: 8 positions give 8, 40 give 30.
      EXPECT_EQ(fm->GrStawki->GetRows(), std::min(p.sloty, 30));
      EXPECT_EQ(Tekst(fm->GrStawki, 1, 1), p.sloty == 8 ? "8 %" : "5 %");
    });
    // The peer is destroyed at the end of this pass, so its address must not stay on the list.
    sterowniki.Remove(peer.get());
    sterowniki.Add(&drukarka);
    // Empties the collected errors so that they don't carry over into the next case.
    TakeExceptions();
  }
}

TEST_F(FormularzKasy, TheConnectionTestChecksTheDriverAndTheWorkstation) {
  // A till whose code finds no driver.
  baza->ExecSQL("update Kasa set Aktywny = 1 where KasaId = 5");
  Edytuj(5, 0, [&](TFmTRVFormularzKasy* fm) {
    script.AnswerBox(IDOK);
    fm->SbTestPolaczeniaClick(fm->SbTestPolaczenia);
    ASSERT_EQ(script.boxes.size(), 1u);
    EXPECT_THAT(script.boxes[0],
                Komunikat("Operacja niemożliwa", "Nie wybrano sterownika lub brak obsługi testu połączenia"));
  });
  // With parameter 363 at 1 the workstation matters: device 3 belongs to KASA-99 and its test
  // raises 2899, while the counter, device 4, is let through from the same foreign workstation.
  wykazy->GetParam(363, true)->SetAsInteger(1);
  Edytuj(3, 0, [&](TFmTRVFormularzKasy* fm) {
    // Called directly, the handler's exception reaches the test and not the application, and
    // catching it by hand allows its code to be read.
    try {
      fm->SbTestPolaczeniaClick(fm->SbTestPolaczenia);
      ADD_FAILURE() << "no error";
    } catch (const ETRVWDError& e) {
      EXPECT_EQ(e.GetKod(), 2899);
    }
  });
  Edytuj(4, 0, [&](TFmTRVFormularzKasy* fm) { fm->SbTestPolaczeniaClick(fm->SbTestPolaczenia); });
  // Without the communication-status event no order is written.
  EXPECT_TRUE(Zlecenia(4, 0).empty());
  ZdarzenieKomunikacji();
  Edytuj(4, 0, [&](TFmTRVFormularzKasy* fm) {
    ASSERT_TRUE(fm->TsInne->GetTabVisible());
    fm->PgCtrl->SetActivePage(fm->TsInne);
    // Ctrl+1 on this page is the connection test; the special operations follow from Ctrl+2.
    PressKey(fm, '1', {ssCtrl});
  });
  // The connection test is written as an order of type 0 with no description and parameter 0,
  // hence "|0".
  EXPECT_EQ(Zlecenia(4, 0), (std::vector<std::string>{"|0"}));
  EXPECT_EQ(wykazy->TytulZlecen, "TEST POŁĄCZENIA");
  EXPECT_EQ(zdarzenia, (std::vector<std::string>{"1,1,0"}));
}

TEST_F(FormularzKasy, ASpecialOperationIsPreparedByTheDriverAndOrdered) {
  Edytuj(1, 0, [&](TFmTRVFormularzKasy* fm) {
    // Without the event the operation ends after the driver's dialog.
    fm->WykonajOperacjeSpecjalna(0);
    // The driver has two operations, so index 5 is out of range and must be ignored: a single
    // call, "0/1", is recorded below.
    fm->WykonajOperacjeSpecjalna(5);
  });
  EXPECT_EQ(wywolaniaOkna, (std::vector<std::string>{"0/1"}));
  EXPECT_TRUE(oknoSterownika);
  EXPECT_TRUE(Zlecenia(1, 7).empty());
  ZdarzenieKomunikacji();
  zgodaOkna = false;
  // The driver's dialog is refused here, so although the event is set no order may be written.
  Edytuj(1, 0, [&](TFmTRVFormularzKasy* fm) { fm->WykonajOperacjeSpecjalna(1); });
  EXPECT_TRUE(Zlecenia(1, 7).empty());
  zgodaOkna = true;
  Prawa({55});
  Edytuj(1, 0, [&](TFmTRVFormularzKasy* fm) {
    fm->PgCtrl->SetActivePage(fm->TsInne);
    PressKey(fm, '2', {ssCtrl});
  });
  // Ctrl+2 is the first special operation, number 0. The flag after the slash is 0 because right 1
  // is missing; with it the same dialog was opened with 1.
  EXPECT_EQ(wywolaniaOkna.back(), "0/0");
  // The text and the number are the ones the driver's dialog handed back, stored as an order of
  // type 7.
  EXPECT_EQ(Zlecenia(1, 7), (std::vector<std::string>{"ZEROWANIE|42"}));
  EXPECT_EQ(wykazy->TytulZlecen, "OPERACJA SPECJALNA: ZEROWANIE");
  // One event in all: neither the run without a handler nor the refused one may add another.
  EXPECT_EQ(zdarzenia, (std::vector<std::string>{"1,1,0"}));
}

}  // namespace
