// The devices window: the filter rows the operation offers, the captions per
// operation, mode and schedule entry, the schedule time editors, the keys of
// the kind filters, Enter on a row of an operation with parameters, the
// delete and restore questions and the stored splitter height.
#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "controls/Trvcbox.h"
#include "controls/Veledit.h"
#include "controls/Velgrid.h"
#include "controls/Velstbtn.h"
#include "devices/Dtrvharm.h"
#include "devices/Dtrvlika.h"
#include "devices/Fnowurz.h"
#include "devices/Ftrvfmka.h"
#include "devices/Ftrvwyka.h"
#include "devices/Utrvster.h"
#include "documents/Dtrvdok.h"
#include "framework/Ftrvprgr.h"
#include "qx7data/Kmquery.h"
#include "tests/devices/SterownikiTestSupport.h"
#include "tests/support/Komunikat.h"
#include "tests/support/TestDb.h"
#include "tests/support/UiTestSupport.h"
#include "tests/support/WykazOknaTestSupport.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/Registry.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/Splitter.h"
#include "vcl/ui/StdCtrls.h"
#include "vcl/ui/Windows.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

using namespace trvtest;

namespace {

// Opens the devices window over a small set of tills, fiscal printers, counters and a scale, and
// checks what it shows and does for a given operation number and mode. Okno builds the list module
// for the operation, with a schedule when planning, and Otworz lets that list create and
// initialise its window; tests that need a document or an entry mode build the list themselves and
// call Otworz directly. Pokaz then runs the test's step while the window is modal. The fixture's
// lista is the module behind the latest window, so the steps check results through it.
class WykazKas : public BazaWykazowTest {
protected:
  void SetUp() override {
    BazaWykazowTest::SetUp();
    baza->SetBlokadaMigracjiWag(true);
    // Rodzaj gives the kind: three tills (1), two fiscal printers (3), two customer counters (5)
    // and one scale (2). Counter 7 is the only inactive row, which the restore question needs. The
    // row counts and numbers expected in the tests follow from this data.
    baza->ExecSQLSkrypt(
        "insert into Magazyn (MagId, Nazwa) values (1, 'Magazyn główny'), (2, 'Sklep przy Rynku 12');"
        "insert into Kasa (KasaId, MagId, Numer, Nazwa, Rodzaj, Typ, Stanowisko, Aktywny) values "
        "(1, 1, 1, 'Kasa przy wejściu', 1, 'ELZAB', 'KASA-01', 1), (2, 1, 2, 'Kasa mięsna', 1, 'ELZAB', 'KASA-02', 1),"
        "(3, 2, 3, 'Kasa stoisko z pieczywem', 1, '', 'KASA-03', 1), (4, 1, 1, 'Posnet Thermal HD', 3, '', 'KASA-01', 1),"
        "(5, 2, 2, 'Novitus Deon', 3, '', 'KASA-03', 1), (6, 1, 1, 'Licznik przy drzwiach', 5, 'LK', '', 1),"
        "(7, 1, 2, 'Licznik zaplecze', 5, 'LK', '', 0), (8, 1, 1, 'Waga Dibal przy mięsie', 2, '', '', 1);");
    baza->ExecSQL("insert or ignore into Uprawnienie (UzId, Rodzaj) values (1, 1), (1, 48)");
    // The user's rights are read again after the insert; a change in Uprawnienie has to be
    // followed by this call to count.
    baza->OdswiezDaneUzytkownika();
    trvtest::UstawKaseElzab(kasa);
    licznik.Nazwa = "Licznik Vitatronic";
    licznik.NazwaKodowa = "LK";
    sterowniki.Add(&kasa);
    sterowniki.Add(&licznik);
    wykazy = MakeDataModule<TDmTRVWDWykazy>(nullptr, &sterowniki, baza.get(), nullptr);
    wykazy->GetParam(363, true)->SetAsInteger(0);
  }
  void TearDown() override {
    // The list holds a pointer to the schedule, so it goes first.
    lista.reset();
    harmonogram.reset();
    BazaOknaTest::TearDown();
  }
  std::unique_ptr<TFmTRVWykazKas> Okno(int operacja, std::uint8_t tryb, bool planowanie = false, bool odswiez = true) {
    // The schedule is created once and kept for later windows of the same test, while the list
    // below is replaced on each call. Values read through lista after a second call therefore come
    // from a fresh module.
    if (planowanie && !harmonogram) harmonogram = MakeDataModule<TDmTRVHarmonogramSerKas>(nullptr, wykazy.get());
    lista = MakeDataModule<TDmTRVListaKas>(nullptr, wykazy.get(), static_cast<std::uint8_t>(operacja),
                                           planowanie ? harmonogram.get() : nullptr, nullptr, nullptr);
    return Otworz(tryb, odswiez);
  }
  std::unique_ptr<TFmTRVWykazKas> Otworz(std::uint8_t tryb, bool odswiez = true) {
    std::unique_ptr<TFmTRVWykazKas> okno(dynamic_cast<TFmTRVWykazKas*>(lista->UtworzWykaz(tryb)));
    EXPECT_NE(okno, nullptr);
    // With odswiez false the rows are not read yet, which lets a test see the caption from before
    // the first search.
    okno->Inicjuj(odswiez);
    return okno;
  }
  void Pokaz(TFmTRVWykazKas* okno, std::function<void(TFmTRVWykazKas*)> krok) {
    // The step is queued before ShowModal, which blocks until the window closes. A step that
    // leaves the result at 0 gets mrCancel, as the window would otherwise stay open; a result set
    // by the step, such as mrOk after F2, is kept.
    script.OnModal([okno, krok](TCustomForm*) {
      krok(okno);
      if (okno->GetModalResult() == 0) okno->SetModalResult(mrCancel);
    });
    okno->ShowModal();
  }
  TTRVSterownik kasa{1};
  TTRVSterownik licznik{10};
  TList sterowniki;
  TDataModulePtr<TDmTRVHarmonogramSerKas> harmonogram;
  TDataModulePtr<TDmTRVListaKas> lista;
};

TEST_F(WykazKas, TheOperationChoosesTheFilterRowsAndTheCaptions) {
  auto liczniki = Okno(13, 5);
  EXPECT_FALSE(liczniki->CbKasy->GetVisible());
  EXPECT_TRUE(liczniki->CbLiczniki->GetVisible());
  // With only the counters' row offered, that row stands at the top of the panel and the panel
  // shrinks to the height of one row.
  EXPECT_EQ(liczniki->LblFiltr[5]->GetTop(), 8);
  EXPECT_EQ(liczniki->PanFiltry->GetHeight(), 32);
  EXPECT_TRUE(liczniki->GrParametry->GetVisible());
  AnsiString nazwa;
  liczniki->GetNazweWykazu(nazwa);
  EXPECT_EQ(nazwa, "Urzadzenia_operacja");

  auto fiskalne = Okno(4, 0, false, false);
  EXPECT_EQ(fiskalne->GetCaption(), "Kasy i drukarki fiskalne");
  fiskalne->Odswiez(false);
  // The five found are the three tills and the two fiscal printers; the counters and the scale are
  // not fiscal devices. The caption changes only with this first search.
  EXPECT_EQ(fiskalne->GetCaption(), "Urządzenia fiskalne / znaleziono: 5");
  EXPECT_FALSE(fiskalne->Splitter->GetVisible());
  auto zdalne = Okno(5, 0);
  Pokaz(zdalne.get(), [](TFmTRVWykazKas* o) { CheckWindow(o, "FmTRVWykazKas"); });
}

TEST_F(WykazKas, APlannedExportShowsTheDayAndTimeOfTheNewEntry) {
  auto okno = Okno(6, 5, true);
  EXPECT_FALSE(okno->CbFiltrAktywne->GetVisible());
  EXPECT_TRUE(okno->PanKiedy->GetVisible());
  EXPECT_EQ(okno->GetCaption(), "Nowy wpis w harmonogramie Serwera Kasowego");
  EXPECT_EQ(okno->PanOpis->GetCaption(), "NOWY: EKSPORT DANYCH");
  Pokaz(okno.get(), [this](TFmTRVWykazKas* o) {
    EXPECT_EQ(o->GetActiveControl(), static_cast<TWinControl*>(o->CbDzienTyg));
    CheckWindow(o, "FmTRVWykazKasHarmonogram");
    o->AktywujKontrolke(o->MEdGodz);
    // The colon ends the hour: 7 is taken at once and the focus moves to the minutes, so the next
    // typing lands there without a Tab.
    TypeText(o, "7:");
    EXPECT_EQ(lista->Godzina, 7);
    EXPECT_EQ(o->GetActiveControl(), static_cast<TWinControl*>(o->MEdMin));
    TypeText(o, "75");
    PressKey(o, VK_TAB);
    // Minutes above the range are cut to the largest valid value, 75 to 59, when the field is
    // left.
    EXPECT_EQ(lista->Minuta, 59);
    lista->UstawGodzineHarmonogramu(23);
    // One step up from 23 stays at 23; the hour does not wrap round to 0.
    o->MEdGodzButtonClick(true);
    EXPECT_EQ(lista->Godzina, 23);
  });
}

TEST_F(WykazKas, OkTakesTheParameterStillBeingTyped) {
  auto okno = Okno(7, 5);
  Pokaz(okno.get(), [this](TFmTRVWykazKas* o) {
    // One till marked; its operation's parameters.
    o->AktywujKontrolke(o->GrDane);
    // Activating an unmarked row marks it, and the operation's parameters need a marked device.
    o->AktywujWiersz(0, false);
    ASSERT_EQ(o->TFmTRVWykazElementow::Zaznaczone->GetCount(), 1);
    o->AktywujKontrolke(o->GrParametry);
    int wiersz = -1;
    // The row is looked up by the parameter's name, so the test does not depend on the order of
    // the grid.
    for (int r = 0; r < o->GrParametry->GetRows(); ++r)
      if (o->GrParametry->RowToParam(r)->GetName() == "SprawdzanieEksportuAutomatycznego") wiersz = r;
    ASSERT_GE(wiersz, 0);
    o->GrParametry->SetSelRow(wiersz);
    // The in-place editor opens while messages are processed; without this the keys below would
    // have no editor to go to.
    Application->ProcessMessages();
    ASSERT_TRUE(o->GrParametry->GetEditorMode());
    // Five Backspaces and five Deletes empty the editor wherever the caret stands, for a value of
    // up to five characters.
    for (int i = 0; i < 5; ++i) PressKey(o, VK_BACK);
    for (int i = 0; i < 5; ++i) PressKey(o, VK_DELETE);
    TypeText(o, "30");
    ASSERT_NE(o->GrParametry->GetInplaceEditor(), nullptr);
    EXPECT_EQ(o->GrParametry->GetInplaceEditor()->GetText(), "30");
    // The operation's summary shows the period typed.
    script.AnswerBox(IDOK);
    // F2 is pressed with the editor still open, so the 30 reaches the summary and the parameter
    // only if the window first takes over the text being typed. The answer is queued beforehand
    // because the summary box is modal.
    PressKey(o, VK_F2);
    ASSERT_EQ(script.boxes.size(), 1u);
    EXPECT_EQ(script.boxes[0].Text.rfind("Sprawdzanie co 30 sekund dla 1 urządzenia.", 0), 0u) << script.boxes[0].Text;
    EXPECT_EQ(o->GetModalResult(), mrOk);
    EXPECT_EQ(lista->CfgKontekst->ParamByName("SprawdzanieEksportuAutomatycznego")->GetAsInteger(), 30);
  });
}

TEST_F(WykazKas, AReceiptImportSearchesByTheNumberStillBeingTyped) {
  auto dokument = MakeDataModule<TDmTRVDokument>(nullptr, wykazy.get());
  // Built by hand because Okno passes no document; the receipt's date is set before the window
  // opens, so only the number is left to type.
  lista = MakeDataModule<TDmTRVListaKas>(nullptr, wykazy.get(), static_cast<std::uint8_t>(10), nullptr,
                                         dokument.get(), nullptr);
  lista->CfgKontekst->ParamByName("DataParagonu")->SetAsDateTime(EncodeDate(2026, 12, 17));
  auto okno = Otworz(5);
  Pokaz(okno.get(), [this](TFmTRVWykazKas* o) {
    // A fiscal printer marked; the receipt's number typed in its parameter.
    o->AktywujKontrolke(o->GrDane);
    o->AktywujWiersz(0, false);
    ASSERT_EQ(o->TFmTRVWykazElementow::Zaznaczone->GetCount(), 1);
    o->AktywujKontrolke(o->GrParametry);
    int wiersz = -1;
    for (int r = 0; r < o->GrParametry->GetRows(); ++r)
      if (o->GrParametry->RowToParam(r)->GetName() == "NumerParagonu") wiersz = r;
    ASSERT_GE(wiersz, 0);
    o->GrParametry->SetSelRow(wiersz);
    Application->ProcessMessages();
    ASSERT_TRUE(o->GrParametry->GetEditorMode());
    for (int i = 0; i < 5; ++i) PressKey(o, VK_BACK);
    for (int i = 0; i < 5; ++i) PressKey(o, VK_DELETE);
    TypeText(o, "77");
    script.AnswerBox(IDOK);
    PressKey(o, VK_F2);
    ASSERT_EQ(script.boxes.size(), 1u);
    EXPECT_EQ(script.boxes[0].Caption, "Błąd lub zły numer paragonu");
    // No receipt 77 exists, so the search fails, and its message names the number. That shows that
    // the typed value was taken before the search; it also stays in the parameter afterwards.
    EXPECT_EQ(script.boxes[0].Text, "Nie znaleziono paragonu o numerze 77 dnia " +
                                        std::string(DateToStr(EncodeDate(2026, 12, 17))) + ".");
    EXPECT_EQ(lista->CfgKontekst->ParamByName("NumerParagonu")->GetAsInteger(), 77);
  });
}

TEST_F(WykazKas, AltF2KeepsAsDefaultTheParameterStillBeingTyped) {
  auto import = Okno(8, 5);
  Pokaz(import.get(), [this](TFmTRVWykazKas* o) {
    o->AktywujKontrolke(o->GrDane);
    o->AktywujWiersz(0, false);
    o->AktywujKontrolke(o->GrParametry);
    Application->ProcessMessages();
    ASSERT_EQ(o->GrParametry->RowToParam(0)->GetName(), "RaportDobowy");
    ASSERT_TRUE(o->GrParametry->GetEditorMode());
    PressKey(o, VK_BACK);
    PressKey(o, VK_BACK);
    TypeText(o, "0");
    PressKey(o, VK_F2, {ssAlt});
    EXPECT_EQ(lista->CfgKontekst->ParamByName("RaportDobowy")->GetAsInteger(), 0);
  });
  // The next window over the operation starts from the kept value.
  auto znowu = Okno(8, 5);
  // This list is a new module that never saw the typing, so a 0 here instead of the driver's 1 can
  // only come from what Alt+F2 stored.
  EXPECT_EQ(lista->CfgKontekst->ParamByName("RaportDobowy")->GetAsInteger(), 0);
}

TEST_F(WykazKas, TheHourAndMinuteButtonsCountFromWhatIsTyped) {
  auto okno = Okno(6, 5, true);
  Pokaz(okno.get(), [this](TFmTRVWykazKas* o) {
    // Each row types a value and presses Ctrl with an arrow before the field is left: hour 7 up
    // gives 8, minute 30 down gives 29. Counting from the old stored value would give something
    // else. A -1 marks the part that the row does not check.
    const struct {
      TMEditor* edytor;
      const char* tekst;
      bool wGore;
      int godzina, minuta;
    } przypadki[] = {{o->MEdGodz, "7", true, 8, -1}, {o->MEdMin, "30", false, -1, 29}};
    for (const auto& p : przypadki) {
      SCOPED_TRACE(p.tekst);
      o->AktywujKontrolke(p.edytor);
      Application->ProcessMessages();
      for (int i = 0; i < 3; ++i) PressKey(o, VK_BACK);
      for (int i = 0; i < 3; ++i) PressKey(o, VK_DELETE);
      TypeText(o, p.tekst);
      PressKey(o, p.wGore ? VK_UP : VK_DOWN, {ssCtrl});
      EXPECT_EQ(p.godzina >= 0 ? lista->Godzina : -1, p.godzina);
      EXPECT_EQ(p.minuta >= 0 ? lista->Minuta : -1, p.minuta);
    }
  });
}

TEST_F(WykazKas, AnInactiveEntrySeenWithoutRight48CannotBeChanged) {
  baza->ExecSQL("delete from Uprawnienie where UzId = 1 and Rodzaj = 48");
  baza->OdswiezDaneUzytkownika();
  harmonogram = MakeDataModule<TDmTRVHarmonogramSerKas>(nullptr, wykazy.get());
  lista = MakeDataModule<TDmTRVListaKas>(nullptr, wykazy.get(), std::uint8_t{12}, harmonogram.get(), nullptr, nullptr);
  // Set between creating the list and opening the window, because the captions and the enabled
  // fields are chosen from it during Inicjuj; Okno leaves no room for this.
  lista->TrybWpisu = 3;
  auto okno = Otworz(5);
  EXPECT_EQ(okno->GetCaption(), "Szczegóły wpisu w harmonogramie Serwera Kasowego");
  EXPECT_EQ(okno->PanOpis->GetCaption(), "NIEAKTYWNY: ZMIANA POZIOMU CEN");
  Pokaz(okno.get(), [](TFmTRVWykazKas* o) {
    EXPECT_FALSE(o->CbDzienTyg->GetEnabled());
    EXPECT_FALSE(o->MEdGodz->GetEnabled());
  });
}

TEST_F(WykazKas, KindKeysOfTills) {
  auto kasy = Okno(0, 0);
  Pokaz(kasy.get(), [this](TFmTRVWykazKas* o) {
    EXPECT_EQ(lista->GetIlosc(), 3);
    o->AktywujKontrolke(o->GrDane);
    // Ctrl+W selects the kinds this operation offers, here just kind 1. Ctrl+K then switches the
    // tills off, and an empty set of kinds means no rows at all, not an unfiltered list.
    PressKey(o, 'W', TShiftState{ssCtrl});
    EXPECT_EQ(lista->Rodzaje, (std::set<int>{1}));
    PressKey(o, 'K', TShiftState{ssCtrl});
    EXPECT_TRUE(lista->Rodzaje.empty());
    EXPECT_FALSE(o->CbKasy->GetChecked());
    EXPECT_EQ(lista->GetIlosc(), 0);
  });
}

TEST_F(WykazKas, EnterOnARowOfASalesImportGoesToTheParameters) {
  auto import = Okno(8, 5);
  Pokaz(import.get(), [](TFmTRVWykazKas* o) {
    o->AktywujKontrolke(o->GrDane);
    o->AktywujWiersz(0, false);
    // The first activation marks the row; the second finds it already marked and moves on to the
    // parameters instead of accepting the window, so the modal result stays 0.
    o->AktywujWiersz(0, false);
    EXPECT_EQ(o->GetActiveControl(), static_cast<TWinControl*>(o->GrParametry));
    EXPECT_EQ(o->GrParametry->RowToParam(0)->GetName(), "RaportDobowy");
    EXPECT_EQ(o->GetModalResult(), 0);
  });
}

TEST_F(WykazKas, DeleteAndRestoreAskByTheKindOfDevice) {
  auto okno = Okno(5, 0);
  // With this value both active and inactive devices are listed; counter 7 could not be found
  // otherwise. The filter works only after the refresh.
  lista->FiltrAktywnych = 2;
  okno->Odswiez(false);
  Pokaz(okno.get(), [this](TFmTRVWykazKas* o) {
    ASSERT_TRUE(lista->Znajdz(6, -1));
    script.AnswerBox(IDNO);
    EXPECT_FALSE(o->Usun());
    ASSERT_TRUE(lista->Znajdz(7, -1));
    script.AnswerBox(IDNO);
    EXPECT_FALSE(o->Przywroc());
    // Till 1 is active, yet the question is still asked; the row is here for the wording used for
    // a till. Answering No makes each call return false.
    ASSERT_TRUE(lista->Znajdz(1, -1));
    script.AnswerBox(IDNO);
    EXPECT_FALSE(o->Przywroc());
  });
  ASSERT_EQ(script.boxes.size(), 3u);
  EXPECT_THAT(script.boxes[0],
              Komunikat("Usuwanie licznika klientów", "Czy na pewno usunąć ten licznik klientów z listy aktywnych ?"));
  EXPECT_EQ(script.boxes[1].Text, "Czy na pewno przywrócić ten licznik klientów");
  EXPECT_EQ(script.boxes[2].Text, "Czy na pewno przywrócić tą kasę ?");
  EXPECT_EQ(script.boxes[2].DefaultButton, IDNO);
}

TEST_F(WykazKas, AStoredSplitterHeightIsKeptWithinItsBounds) {
  TRegistry rej;
  rej.SetRootKey(HKEY_CURRENT_USER);
  ASSERT_TRUE(rej.OpenKey(TFmTRVWDBase::KluczUstawien("Wykazy\\Urzadzenia_operacja"), true));
  // Stored before the window is created, under the name GetNazweWykazu gives for an operation's
  // window. The 300 is cut to the upper bound of 180.
  rej.WriteInteger("Splitter", 300);
  rej.CloseKey();
  auto okno = Okno(6, 5);
  EXPECT_EQ(okno->PanParametry->GetHeight(), 180);
  // Moving the splitter by 100 takes that much off the panel: 180 - 100 = 80. The second move
  // would give -20 and stops at the lower bound of 56.
  okno->Splitter->MoveSplitter(100);
  EXPECT_EQ(okno->PanParametry->GetHeight(), 80);
  okno->Splitter->MoveSplitter(100);
  EXPECT_EQ(okno->PanParametry->GetHeight(), 56);
}

TEST_F(WykazKas, InsertAddsOnlySimpleDevicesThroughTheNewDeviceDialog) {
  auto zdalne = Okno(5, 0);
  std::string wybrany;
  Pokaz(zdalne.get(), [&](TFmTRVWykazKas* o) {
    o->AktywujKontrolke(o->GrDane);
    // Queued inside the outer step because Insert opens a second modal window over the first. The
    // dialog comes up with the scale already chosen, and cancelling it leaves the list at its five
    // rows.
    script.OnModal([&](TCustomForm* f) {
      auto* dialog = dynamic_cast<TFmTRVNoweUrzadzenie*>(f);
      ASSERT_NE(dialog, nullptr);
      if (dialog->RbWaga->GetChecked()) wybrany = "waga";
      f->SetModalResult(mrCancel);
    });
    PressKey(o, VK_INSERT);
  });
  EXPECT_EQ(wybrany, "waga");
  EXPECT_EQ(lista->GetIlosc(), 5);
  // Other operations add nothing.
  auto kasy = Okno(0, 0);
  EXPECT_FALSE(kasy->CzyDodawanie());
}

TEST_F(WykazKas, InsertOpensTheFormOfTheChosenKind) {
  auto zdalne = Okno(5, 0);
  std::string tytul, numer;
  Pokaz(zdalne.get(), [&](TFmTRVWykazKas* o) {
    o->AktywujKontrolke(o->GrDane);
    // The two steps are used up in the order they are queued: first the choice of kind, accepted
    // with mrOk, then the form which that choice opens.
    script.OnModal([&](TCustomForm* f) {
      auto* dialog = dynamic_cast<TFmTRVNoweUrzadzenie*>(f);
      ASSERT_NE(dialog, nullptr);
      dialog->RbSprawdzarka->SetChecked(true);
      f->SetModalResult(mrOk);
    });
    script.OnModal([&](TCustomForm* f) {
      auto* fm = dynamic_cast<TFmTRVFormularzKasy*>(f);
      ASSERT_NE(fm, nullptr);
      tytul = fm->GetCaption();
      numer = fm->EdNumer->GetText();
      script.AnswerBox(IDYES);
      f->SetModalResult(mrCancel);
    });
    PressKey(o, VK_INSERT);
  });
  EXPECT_EQ(tytul, "Nowa sprawdzarka cen");
  // The highest number among the stored devices is 3, and the new one is offered 4. The form is
  // cancelled, so the list still counts five.
  EXPECT_EQ(numer, "4");
  EXPECT_EQ(lista->GetIlosc(), 5);
}

}  // namespace
