/*
 * Opens the export form on a fresh database and checks its defaults, stored settings, archive
 * names, run parameters and layout. Zapisz and Wczytaj write and read the BRASK group of settings
 * directly, while Otworz opens the form, which loads them into its controls. Values meant to be
 * loaded must therefore be written before Otworz is called. Alt+F2 saves the controls back, and
 * the result is checked through Wczytaj or by opening a second form. Errors raised while opening
 * are collected and fetched with TakeExceptions.
 */
#include "export/Fmain.h"

#include "controls/Velstbtn.h"
#include "tests/export/ExportTestSupport.h"
#include "vcl/ui/Menus.h"

#include <QImage>

#include <cstdlib>
#include <filesystem>

using namespace trvtest;

namespace {

class FrmMainTest : public BraskTest {};

TEST_F(FrmMainTest, TheFirstShowConnectsAndPutsTheEditionsDefaultsInTheControls) {
  // Nothing is stored in the BRASK group yet, so every value checked below is a default.
  TFrmMain* f = Otworz();
  ASSERT_NE(f->Baza, nullptr);
  EXPECT_TRUE(f->Baza->GetPolaczenieAktywne());
  EXPECT_NE(f->Wykazy, nullptr);
  EXPECT_NE(f->Zapytanie, nullptr);
  EXPECT_TRUE(f->GetVisible());
  EXPECT_EQ(f->GetCaption(), "Eksport zobowiązań płatniczych do Systemu MultiCash");
  EXPECT_EQ(f->EdPlikEksportu->GetText(), "Dunmo.pli");
  // With no stored folder, the exchange folder is the working directory of the process, so the
  // expected value is computed and not written out.
  EXPECT_EQ(f->EdKatalogWymiany->GetText(), std::filesystem::current_path().string());
  EXPECT_EQ(f->EdKatalogArchiwum->GetText(), "");
  EXPECT_TRUE(f->CBLaczZobowDostawcy->GetChecked());
  EXPECT_TRUE(f->CBRozliczWyslane->GetChecked());
  EXPECT_TRUE(f->CBKompensaty->GetChecked());
  EXPECT_FALSE(f->CBKontoSklepu->GetChecked());
  EXPECT_EQ(f->CBPolskieZnaki->GetItemIndex(), 1);
  EXPECT_EQ(f->CBPolskieZnaki->GetText(), "Latin II");
  // The target code page follows the position in the list: item 1, "Latin II", gives 1.
  EXPECT_EQ(f->KodDocelowy, 1);
  EXPECT_TRUE(f->CBDataZDokumentu->GetChecked());
  // A ticked box takes the date from elsewhere, so its picker is disabled. The stored-settings
  // test shows the opposite state.
  EXPECT_FALSE(f->DateTimePicker->GetEnabled());
  EXPECT_FALSE(f->DateTimePicker1->GetEnabled());
  EXPECT_FALSE(f->CBWPoluTrescCzescBNumeruDok->GetChecked());
  // Five built-in payment forms; with nothing stored each is in its default
  // state: the transfer chosen, the others skipped.
  EXPECT_EQ(f->FiltrFormPlatnosci.GetIloscSkladnikow(), 5);
  EXPECT_EQ(f->FiltrFormPlatnosci.GetTytul(), "Wybierz formy płatności");
  EXPECT_EQ(f->FiltrFormPlatnosci.GetPrefiksKlucza(), "FormyPlatDunmo_");
  // The two states are 0 for skipped and 1 for chosen. The summary text counts the forms in state
  // 1, hence "1 z 5" with only code 1 chosen.
  EXPECT_EQ(f->FiltrFormPlatnosci.GetIloscStanow(), 2);
  EXPECT_EQ(f->EdFormyPlatnosci->GetText(), "wybranych: 1 z 5");
  EXPECT_EQ(f->FiltrFormPlatnosci.GetStan(1), 1);
  for (int kod : {0, 2, 3, 4}) EXPECT_EQ(f->FiltrFormPlatnosci.GetStan(kod), 0) << kod;
  EXPECT_EQ(f->FiltrFormPlatnosci.GetStanDomyslnySkladnika(1), 1);
  EXPECT_EQ(f->FiltrFormPlatnosci.GetNazwe(1), "przelew");
}

TEST_F(FrmMainTest, WithoutADatabaseTheWindowSaysSoAndCloses) {
  // The variable must change before Otworz, because the form looks up the database when it opens.
  // The fixture had pointed it at a real one.
  setenv("TRV_DB", tmp.File("brak.db").c_str(), 1);
  TFrmMain* f = Otworz();
  // The error does not come out of Otworz. The form still returns a pointer, so its visibility can
  // be checked below.
  auto bledy = TakeExceptions();
  ASSERT_EQ(bledy.size(), 1u);
  EXPECT_EQ(bledy[0].message, "Brak pliku bazy danych");
  EXPECT_FALSE(f->GetVisible());
  EXPECT_FALSE(std::filesystem::exists(tmp.File("brak.db"))) << "no database is created";
}

TEST_F(FrmMainTest, AnOperatingSystemUserWhoIsNoUserOfTheDatabaseIsToldSoAndTheWindowCloses) {
  // The database is there; "admin" may use it, the system's user may not.
  TTRVBazaDanych::UstawZalogowanego("");
  TFrmMain* f = Otworz();
  // The logged-in name is set through a static call and outlives the form. It is restored before
  // the first ASSERT, since a failed ASSERT leaves the test at once and would skip a later
  // restore.
  TTRVBazaDanych::UstawZalogowanego("admin");
  auto bledy = TakeExceptions();
  ASSERT_EQ(bledy.size(), 1u);
  EXPECT_EQ(bledy[0].message, "Użytkownik nie może się zalogować: " + TTRVBazaDanych::LoginSystemu());
  EXPECT_FALSE(f->GetVisible());
}

TEST_F(FrmMainTest, TheExceptionDialogShowsErrorsInAMessageBox) {
  // The form is constructed but not opened through Otworz; that is enough for an exception to
  // reach the message box.
  auto* f = new TFrmMain(nullptr);
  okno = f;
  script.AnswerBox(IDOK);
  Exception blad("Coś poszło nie tak");
  EMException::ShowExceptionNow(&blad);
  ASSERT_EQ(script.boxes.size(), 1u);
  EXPECT_EQ(script.boxes[0].Text, "Coś poszło nie tak");
  EXPECT_EQ(script.boxes[0].Icon, static_cast<UINT>(MB_ICONERROR));
}

TEST_F(FrmMainTest, StoredSettingsComeBackIntoTheControls) {
  // One case: the text for SCOPED_TRACE, the key and value pairs to store, and the check to run on
  // the opened form. Values are stored as text, so unreadable ones can be tried too.
  struct Przypadek {
    const char* opis;
    std::vector<std::pair<std::string, std::string>> zapisane;
    std::function<void(TFrmMain*)> sprawdz;
  };
  const std::vector<Przypadek> przypadki = {
      {"a check-box value 2 ticks a base box; only 1 ticks a Brask box",
       {{"ParRozliczWyslane", "2"}, {"ParLaczZobowDostawcy", "0"}, {"ParKontoSklepu", "2"}, {"ParAdresSklepu", "1"},
        {"ParKontoUznawane", "true"}},
       [](TFrmMain* f) {
         // The same stored "2" ticks CBRozliczWyslane but leaves CBKontoSklepu clear. For the
         // Brask boxes the word "true" does not count as 1 either.
         EXPECT_TRUE(f->CBRozliczWyslane->GetChecked());
         EXPECT_FALSE(f->CBLaczZobowDostawcy->GetChecked());
         EXPECT_FALSE(f->CBKontoSklepu->GetChecked());
         EXPECT_TRUE(f->CBAdresSklepu->GetChecked());
         EXPECT_FALSE(f->CBKontoUznawane->GetChecked());
       }},
      {"a file name with a folder and no extension",
       {{"ParNazwaPliku", "/dane/eksport/przelewy"}, {"ParEksportDir", "/dane/eksport"}, {"ParArchiwumDir", "/arch"}},
       [](TFrmMain* f) {
         // Only the last part of the path is kept, and ".pli" is added because there is no
         // extension. The folder shown comes from ParEksportDir alone.
         EXPECT_EQ(f->EdPlikEksportu->GetText(), "przelewy.pli");
         EXPECT_EQ(f->EdKatalogWymiany->GetText(), "/dane/eksport");
         EXPECT_EQ(f->EdKatalogArchiwum->GetText(), "/arch");
       }},
      {"another extension stays", {{"ParNazwaPliku", "przelewy.txt"}},
       [](TFrmMain* f) { EXPECT_EQ(f->EdPlikEksportu->GetText(), "przelewy.txt"); }},
      {"code page and dates",
       {{"ParPolskieZnaki", "2"}, {"ParDataZDok", "0"}, {"ParDataZPrzelewu", "0"}, {"ParWPoluTrescSekB", "1"}},
       [](TFrmMain* f) {
         // The stored "2" must reach both the list and KodDocelowy, as the two are separate
         // values.
         EXPECT_EQ(f->CBPolskieZnaki->GetItemIndex(), 2);
         EXPECT_EQ(f->KodDocelowy, 2);
         EXPECT_FALSE(f->CBDataZDokumentu->GetChecked());
         EXPECT_TRUE(f->DateTimePicker->GetEnabled()) << "the picker follows its box";
         EXPECT_TRUE(f->DateTimePicker1->GetEnabled());
         EXPECT_TRUE(f->CBWPoluTrescCzescBNumeruDok->GetChecked());
       }},
      {"a code page outside 0 to 3 leaves the target code page", {{"ParPolskieZnaki", "7"}},
       [](TFrmMain* f) {
         // The list has no item 7, so nothing is selected in it, while KodDocelowy keeps its
         // default of 1. Here the two values differ.
         EXPECT_EQ(f->KodDocelowy, 1);
         EXPECT_EQ(f->CBPolskieZnaki->GetItemIndex(), -1);
       }},
      {"payment-form states: unreadable and too big give the default, 0 clears",
       {{"FormyPlatDunmo_FPL_1", "x"}, {"FormyPlatDunmo_FPL_0", "1"}, {"FormyPlatDunmo_FPL_2", "7"},
        {"FormyPlatDunmo_FPL_3", "0"}},
       [](TFrmMain* f) {
         // Code 1 has the unreadable "x" and falls back to its default 1. Code 2 has 7, beyond the
         // two states, and falls back to 0. With code 0 stored as 1 and code 3 as 0, two forms are
         // chosen, hence "2 z 5".
         EXPECT_EQ(f->FiltrFormPlatnosci.GetStan(1), 1);
         EXPECT_EQ(f->FiltrFormPlatnosci.GetStan(0), 1);
         EXPECT_EQ(f->FiltrFormPlatnosci.GetStan(2), 0);
         EXPECT_EQ(f->EdFormyPlatnosci->GetText(), "wybranych: 2 z 5");
       }},
      {"the stored 0 clears the transfer", {{"FormyPlatDunmo_FPL_1", "0"}},
       [](TFrmMain* f) { EXPECT_EQ(f->FiltrFormPlatnosci.GetStan(1), 0); }},
      {"a check-box value that is no number costs only its own key",
       {{"ParRozliczWyslane", "tak"}, {"ParLaczZobowDostawcy", "0"}, {"ParDataZDok", "0"}, {"ParNazwaPliku", "inny.pli"}},
       [](TFrmMain* f) {
         // "tak" cannot be read as a number, but the failure must stay with its own key. The keys
         // with readable values still take effect.
         EXPECT_FALSE(f->CBLaczZobowDostawcy->GetChecked());
         EXPECT_TRUE(f->CBRozliczWyslane->GetChecked()) << "the bad key: the default";
         EXPECT_FALSE(f->CBDataZDokumentu->GetChecked()) << "read after the bad key";
         EXPECT_EQ(f->EdPlikEksportu->GetText(), "inny.pli");
       }},
      {"an unreadable code page keeps every later key",
       {{"ParPolskieZnaki", "Latin2"}, {"ParLaczZobowDostawcy", "0"}, {"ParKompensaty", "1"},
        {"ParEksportDir", "/dane/wymiana"}, {"ParDataZPrzelewu", "0"}, {"ParWPoluTrescSekB", "1"},
        {"FormyPlatDunmo_FPL_3", "1"}},
       [](TFrmMain* f) {
         // Unlike the number 7 above, text that cannot be read leaves the list on its default item
         // as well as KodDocelowy.
         EXPECT_EQ(f->KodDocelowy, 1);
         EXPECT_EQ(f->CBPolskieZnaki->GetItemIndex(), 1);
         EXPECT_FALSE(f->CBLaczZobowDostawcy->GetChecked());
         EXPECT_TRUE(f->CBKompensaty->GetChecked());
         EXPECT_EQ(f->EdKatalogWymiany->GetText(), "/dane/wymiana");
         EXPECT_FALSE(f->CBDataZPrzelewu->GetChecked());
         EXPECT_TRUE(f->CBWPoluTrescCzescBNumeruDok->GetChecked());
         EXPECT_EQ(f->FiltrFormPlatnosci.GetStan(3), 1);
       }},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    Zapisz("BRASK", p.zapisane);
    TFrmMain* f = Otworz();
    p.sprawdz(f);
    // Each case needs a newly opened form, since settings are loaded on opening. Clearing the
    // pointer keeps the deleted form from being used again.
    delete okno;
    okno = nullptr;
    // The group is written empty so that the next case does not start with this case's keys.
    Zapisz("BRASK", {});
  }
}

TEST_F(FrmMainTest, KeysTheHeadOfficeMarkedLeaveTheirControlsAlone) {
  Zapisz("BRASK", {{"ParArchiwumDir", "/arch"},
                   {"ParKontoSklepu", "1"},
                   {"ParLaczZobowDostawcy", "0"},
                   {"ParRozliczWyslane", "0"},
                   {"ParPolskieZnaki", "3"},
                   {"FormyPlatDunmo_FPL_0", "1"}});
  {
    // A separate connection used only in this block, so it is gone before the form opens its own.
    TTRVBazaDanych baza(4, "test");
    baza.Polacz(dbPath, 3, "", "", false);
    // The rows must already exist for the update to mark them, so it follows Zapisz.
    // ParKontoSklepu and ParLaczZobowDostawcy stay unmarked, to show that ordinary keys are still
    // loaded.
    baza.ExecSQL(
        "update Konfig set Narzucony = 1 where ParGrupa = 'BRASK' and ParNazwa in "
        "('ParArchiwumDir', 'ParRozliczWyslane', 'ParPolskieZnaki', 'FormyPlatDunmo_FPL_0')");
  }
  TFrmMain* f = Otworz();
  EXPECT_EQ(f->EdKatalogArchiwum->GetText(), "") << "marked: the default stays";
  EXPECT_TRUE(f->CBKontoSklepu->GetChecked());
  EXPECT_FALSE(f->CBLaczZobowDostawcy->GetChecked());
  EXPECT_TRUE(f->CBRozliczWyslane->GetChecked()) << "marked: the default stays";
  // The stored "3" is marked, so neither the list nor the code page takes it.
  EXPECT_EQ(f->CBPolskieZnaki->GetItemIndex(), 1);
  EXPECT_EQ(f->KodDocelowy, 1);
  EXPECT_EQ(f->FiltrFormPlatnosci.GetStan(0), 1) << "payment forms are read whatever the mark";

  // A save (Alt+F2, as every run's end does) keeps what the head office
  // marked: its value, not the control's default, and its mark.
  f->CBLaczZobowDostawcy->SetChecked(true);
  // Code 0 was loaded as 1 in spite of its mark. It is changed to 0 here to show that payment
  // forms are saved in spite of the mark too.
  f->FiltrFormPlatnosci.UstawStan(0, 0);
  PressKey(f, VK_F2, TShiftState{ssAlt});
  // Lets pending messages run, so that the save is finished before the settings are read back.
  Application->ProcessMessages();
  TTRVParametryKonfiguracji zbior = Wczytaj("BRASK");
  // The first three keys are marked and keep their stored values, although the controls showed an
  // empty field, a ticked box and item 1. The last two take the new values from the form.
  const std::pair<const char*, const char*> zapisane[] = {{"ParArchiwumDir", "/arch"},
                                                          {"ParRozliczWyslane", "0"},
                                                          {"ParPolskieZnaki", "3"},
                                                          {"ParLaczZobowDostawcy", "1"},
                                                          {"FormyPlatDunmo_FPL_0", "0"}};
  for (const auto& [nazwa, wartosc] : zapisane) {
    // A missing key gives a null pointer, so the ASSERT must come before the value is read.
    const auto* p = zbior.Znajdz(nazwa);
    ASSERT_NE(p, nullptr) << nazwa;
    EXPECT_EQ(p->Wartosc, wartosc) << nazwa;
  }
  // Tag carries the mark: 1 for a marked key, 0 for an ordinary one. Saving must not clear it.
  EXPECT_EQ(zbior.Znajdz("ParArchiwumDir")->Tag, 1);
  EXPECT_EQ(zbior.Znajdz("ParLaczZobowDostawcy")->Tag, 0);
}

TEST_F(FrmMainTest, AltF2SavesTheKeysInTheirOrderAndTheyComeBack) {
  TFrmMain* f = Otworz();
  f->EdKatalogArchiwum->SetText("/arch");
  f->CBKontoUznawane->SetChecked(true);
  f->CBRozliczWyslane->SetChecked(false);
  f->EdPlikEksportu->SetText("/inny/przelewy");
  f->CBPolskieZnaki->SetItemIndex(3);
  f->FiltrFormPlatnosci.UstawStan(4, 1);
  PressKey(f, VK_F2, TShiftState{ssAlt});
  Application->ProcessMessages();

  TTRVParametryKonfiguracji zbior = Wczytaj("BRASK");
  std::vector<std::string> nazwy, wartosci;
  // Names and values are collected in the order they are read, because the order of the keys is
  // part of what is checked.
  for (const auto& p : zbior.Parametry) {
    nazwy.push_back(p.Nazwa);
    wartosci.push_back(p.Wartosc);
  }
  const std::vector<std::string> oczekiwane = {
      "ParArchiwumDir",       "ParKontoSklepu",       "ParAdresSklepu",       "ParKontoUznawane",
      "ParNazwaPliku",        "ParEksportDir",        "ParLaczZobowDostawcy", "ParRozliczWyslane",
      "ParKompensaty",        "ParPolskieZnaki",      "ParDataZDok",          "ParDataZPrzelewu",
      "ParWPoluTrescSekB",    "FormyPlatDunmo_FPL_0", "FormyPlatDunmo_FPL_1", "FormyPlatDunmo_FPL_2",
      "FormyPlatDunmo_FPL_3", "FormyPlatDunmo_FPL_4"};
  // Comparing the whole list catches a missing, added or moved key. A new setting on the form must
  // be added here and, at the same position, to the values below.
  EXPECT_EQ(nazwy, oczekiwane);
  // The transfer (FPL_1) kept as the first start chose it, the fifth form ticked.
  const std::vector<std::string> wartosciOczekiwane = {
      "/arch", "0", "0", "1", "przelewy.pli", f->EdKatalogWymiany->GetText(), "1", "0", "1", "3", "1", "1", "0",
      "0",     "1", "0", "0", "1"};
  EXPECT_EQ(wartosci, wartosciOczekiwane);
  EXPECT_EQ(f->EdPlikEksportu->GetText(), "przelewy.pli") << "the field is normalised too";

  // The first form is deleted, so what the second one shows can only come from the database.
  delete okno;
  okno = nullptr;
  TFrmMain* g = Otworz();
  EXPECT_EQ(g->EdKatalogArchiwum->GetText(), "/arch");
  EXPECT_TRUE(g->CBKontoUznawane->GetChecked());
  EXPECT_FALSE(g->CBRozliczWyslane->GetChecked());
  EXPECT_EQ(g->CBPolskieZnaki->GetItemIndex(), 3);
  EXPECT_EQ(g->KodDocelowy, 3);
  EXPECT_EQ(g->FiltrFormPlatnosci.GetStan(4), 1);
  EXPECT_EQ(g->FiltrFormPlatnosci.GetStan(1), 1);
  // Code 1, chosen by default, and code 4, ticked before the save, make two.
  EXPECT_EQ(g->EdFormyPlatnosci->GetText(), "wybranych: 2 z 5");
}

TEST_F(FrmMainTest, EscClosesTheWindow) {
  TFrmMain* f = Otworz();
  ASSERT_TRUE(f->GetVisible());
  PressKey(f, VK_ESCAPE);
  // Closing may wait in the message queue, so visibility is checked only after the queue has run.
  Application->ProcessMessages();
  EXPECT_FALSE(f->GetVisible());
}

TEST_F(FrmMainTest, ArchiveNamesCarryTheDateAndTimeBeforeTheFirstDot) {
  TFrmMain* f = Otworz();
  // The stamp is _yyyymmdd_hhnnss with every part padded: 7:05:09 gives 070509. It goes before the
  // first dot, so "raport.maj.pli" keeps ".maj.pli" after it, and a name without a dot gets it at
  // the end. In "rapYYx.pli" the YY inside the name is replaced as well, by 24 for 2024.
  struct Przypadek {
    const char* nazwa;
    int h, mi, s;
    const char* wynik;
  } const przypadki[] = {
      {"przelewy.pli", 9, 30, 5, "przelewy_20240502_093005.pli"},
      {"przelewy.pli", 7, 5, 9, "przelewy_20240502_070509.pli"},
      {"raport.maj.pli", 23, 59, 58, "raport_20240502_235958.maj.pli"},
      {"przelewy", 9, 30, 5, "przelewy_20240502_093005"},
      {"rapYYx.pli", 9, 30, 5, "rap24x_20240502_093005.pli"},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    // The clock is fixed before the name is built, otherwise the stamp could not be predicted.
    Zegar(2024, 5, 2, p.h, p.mi, p.s);
    // NazwaPlikuArchiwum changes its argument in place, so each case works on its own copy.
    AnsiString nazwa = p.nazwa;
    f->NazwaPlikuArchiwum(nazwa);
    EXPECT_EQ(nazwa, p.wynik);
  }
}

TEST_F(FrmMainTest, ZastapZnacznikSkipsTokensAtTheEdges) {
  // The number is written with two digits, so 5 gives "05". A token at the very start or end of
  // the name is not replaced, and the result is then false. When a token occurs twice inside the
  // name only the last one changes: "aMMbMMc" with 3 becomes "aMMb03c".
  struct Przypadek {
    const char* znacznik;
    short liczba;
    const char* nazwa;
    bool wynik;
    const char* po;
  } const przypadki[] = {
      {"MM", 5, "aMMb", true, "a05b"},
      {"MM", 12, "MMab", false, "MMab"},
      {"MM", 12, "abMM", false, "abMM"},
      {"MM", 3, "aMMbMMc", true, "aMMb03c"},
      {"ss", 9, "x", false, "x"},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    AnsiString nazwa = p.nazwa;
    // The return value and the text are checked together: on false the name must be unchanged.
    EXPECT_EQ(TFCPeltBase::ZastapZnacznik(p.znacznik, p.liczba, nazwa), p.wynik);
    EXPECT_EQ(nazwa, p.po);
  }
}

TEST_F(FrmMainTest, RunParametersListTheShopOptionsAfterTheBaseOnes) {
  TFrmMain* f = Otworz();
  f->CBAdresSklepu->SetChecked(true);
  f->FiltrFormPlatnosci.UstawStan(1, 1);
  f->CBKompensaty->SetChecked(false);
  f->CBDataZPrzelewu->SetChecked(false);
  f->ZbierzParametryWydruku();
  // The order matters, as the entries are compared by index. The first seven come from the base
  // options and the last three from the shop ones. Ticked boxes give "Tak" and clear ones "Nie".
  const std::vector<std::pair<std::string, std::string>> oczekiwane = {
      {"Formy płatności ", "przelew"},
      {"Rozliczanie:", "własnych dokumentów centrali"},
      {"Łącz zobowiązania wobec dostawcy", "Tak"},
      {"Automatycznie rozliczaj wysłane dokumenty", "Tak"},
      {"Pokaż dokumenty do kompensaty kiedy wszyscy kontrahenci", "Nie"},
      {"Data płatności na przelewie zgodnie z datą płatności dokumentu", "Tak"},
      {"Data rozliczenia dokumentów zgodnie z datą na przelewie", "Nie"},
      {"Pobieraj nr. konta ze sklepu powiązanego z dokumentem", "Nie"},
      {f->CBAdresSklepu->GetCaption(), "Tak"},
      {"Pobieraj nr konta i adres dla konta uznawanego z replik sklepowych", "Nie"},
  };
  // This must be an ASSERT: with a shorter list the loop below would index past its end.
  ASSERT_EQ(f->ParametryWydruku.size(), oczekiwane.size());
  for (size_t i = 0; i < oczekiwane.size(); ++i) {
    EXPECT_EQ(f->ParametryWydruku[i]->Nazwa, oczekiwane[i].first) << i;
    EXPECT_EQ(f->ParametryWydruku[i]->Wartosc, oczekiwane[i].second) << i;
  }
  // With all five forms chosen, the value is one word for all of them in place of a list of names.
  for (int kod = 0; kod < 5; ++kod) f->FiltrFormPlatnosci.UstawStan(kod, 1);
  // The old entries are cleared first, so that index 0 belongs to the second collection.
  f->WyczyscParametryWydruku();
  f->ZbierzParametryWydruku();
  EXPECT_EQ(f->ParametryWydruku[0]->Wartosc, "<wszystkie>");
}

TEST_F(FrmMainTest, TheMainWindowLooksFinished) {
  TFrmMain* f = Otworz();
  QImage obraz = Grab(f);
  ASSERT_FALSE(obraz.isNull());
  EXPECT_EQ(obraz.width(), f->GetWidth());
  // Every row of the option panel lies above the command bar.
  for (int i = 0; i < f->Panel1->GetControlCount(); ++i) {
    TControl* c = f->Panel1->GetControls(i);
    // The bottom edge of each control must fit in the client height, or part of it would be cut
    // off.
    EXPECT_LE(c->GetTop() + c->GetHeight(), f->Panel1->GetClientHeight()) << c->GetName();
  }
  // The shop rows stand between the compensation option and the export-file panel.
  const std::vector<TControl*> wiersze = {f->PanKompensaty, f->PanKontoSklepu, f->PanAdresZeSklepu,
                                          f->PanKontoUznawane, f->PanPlikuEksp, f->GBFormyPlatnosci};
  // Each row must start exactly where the previous one ends, which rules out gaps, overlaps and a
  // changed order. The loop starts at 1 because the first row has none before it.
  for (size_t i = 1; i < wiersze.size(); ++i)
    EXPECT_EQ(wiersze[i]->GetTop(), wiersze[i - 1]->GetTop() + wiersze[i - 1]->GetHeight()) << wiersze[i]->GetName();
  EXPECT_GT(f->Label3->GetTop(), f->Label6->GetTop()) << "the archive row comes before the Polish letters";
  // The picture is written only when TRV_SCREENSHOT names a file; an ordinary run leaves nothing
  // behind.
  if (const char* plik = std::getenv("TRV_SCREENSHOT")) obraz.save(QString::fromStdString(plik));
}

}  // namespace
