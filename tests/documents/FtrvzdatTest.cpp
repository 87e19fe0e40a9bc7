// The date-range dialog driven by its keys, editors and pickers: the layout
// with and without the payment kinds, the arrow moves between the kinds,
// the number editors' texts and buttons, the period's two dates, Enter and
// OK committing what was typed, Cancel and the saved default.
#include "documents/Ftrvzdat.h"

#include "controls/Veledit.h"
#include "controls/Velstbtn.h"
#include "tests/support/UiTestSupport.h"
#include "vcl/core/DateUtils.h"
#include "vcl/core/Registry.h"
#include "vcl/ui/ComCtrls.h"
#include "vcl/ui/StdCtrls.h"

#include <QDateEdit>
#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace trvtest;

namespace {

// 2024-03-15.
const TDateTime Dzis = EncodeDate(2024, 3, 15);

// Fixture that runs the real dialog modally against a fixed clock. Each test fills a range record,
// passes a step that presses keys while the dialog is open, and then checks the record after the
// dialog has closed. Checks inside the step see the dialog's working copy, o->Zakres; checks after
// it see what reached the caller.
class ZakresDatTest : public UiTest {
protected:
  void SetUp() override {
    UiTest::SetUp();
    // The clock stands still at 10:30 on the day held in Dzis, so dates taken from the clock don't
    // depend on the day the tests run.
    SetClock([] { return EncodeDateTime(2024, 3, 15, 10, 30, 0, 0); });
  }
  void TearDown() override {
    // The fixed clock is dropped before the base teardown so that it can't leak into later tests.
    SetClock(nullptr);
    UiTest::TearDown();
  }
  // The dialog over z through the record's own operation; krok plays the
  // person, and the dialog is cancelled when krok closes nothing.
  bool Edytuj(TTRVZakresDat& z, bool platnosci, const std::function<void(TFmTRVZakresDat*)>& krok) {
    // The handler has to be registered before EdytujZakres, which returns only once the dialog is
    // closed. An ASSERT inside it or inside krok leaves just that lambda, not the test.
    script.OnModal([&](TCustomForm* f) {
      auto* o = dynamic_cast<TFmTRVZakresDat*>(f);
      ASSERT_NE(o, nullptr);
      Application->ProcessMessages();
      krok(o);
      Application->ProcessMessages();
      // A result set by krok, for example through F2 or Escape, is left alone. The fallback also
      // ends the modal loop when an ASSERT leaves krok early.
      if (o->GetModalResult() == mrNone) o->SetModalResult(mrCancel);
    });
    // The name Zwykle is also the key under which the saved default and the window placement are
    // looked up in the Cancel test.
    return z.EdytujZakres("Zwykle", platnosci);
  }
  static TWinControl* Fokus(TFmTRVZakresDat* o) {
    TWinControl* k = o->GetActiveControl();
    // A number editor is a grid whose inner control may hold the focus. Returning the parent grid
    // lets tests compare the result with the editor itself.
    if (k && dynamic_cast<TMCustomGrid*>(k->GetParent())) return k->GetParent();
    return k;
  }
  // Clears the focused editor and types tekst.
  static void Wpisz(TFmTRVZakresDat* o, const std::string& tekst) {
    // Six presses each way clear the text wherever the caret stands, as long as no more than six
    // characters lie on either side of it.
    for (int i = 0; i < 6; ++i) PressKey(o, VK_BACK);
    for (int i = 0; i < 6; ++i) PressKey(o, VK_DELETE);
    TypeText(o, tekst);
  }
  // Reads the text the editor shows in its single cell, which can differ from the number in the
  // record until the typing is taken.
  static std::string Tekst(TMEditor* e) {
    AnsiString t;
    e->DoGetText(0, 0, t);
    return t;
  }
};

TEST_F(ZakresDatTest, WithoutPaymentKindsTheirRowsAndKeysAreGone) {
  TTRVZakresDat z(0);
  z.JakiZakres = 5;
  const bool ok = Edytuj(z, false, [&](TFmTRVZakresDat* o) {
    EXPECT_EQ(o->GetHeight(), 272);
    EXPECT_EQ(o->GetCaption(), "Wybierz zakres przeszukiwania");
    for (TControl* k : std::initializer_list<TControl*>{o->RbPlatneDoTerminu, o->MEdTermin, o->RbPlatneDoDaty,
                                                         o->DtpDataPlat, o->LblPlatne})
      EXPECT_FALSE(k->GetVisible()) << k->GetName();
    // The caller's payment kind shows as all documents.
    EXPECT_TRUE(o->RbWszystkie->GetChecked());
    // Kind 5 needs a row that is hidden here, so the dialog falls back to kind 0.
    EXPECT_EQ(o->Zakres.JakiZakres, 0);
    EXPECT_EQ(o->StatBar->ButtonByName("Zapisz")->GetText(), "Zapisz jako domyślny");
    CheckWindow(o, "FmTRVZakresDat");
    PressKey(o, 'Z', {ssCtrl});
    EXPECT_EQ(Fokus(o), o->RbZakres);
    EXPECT_EQ(o->Zakres.JakiZakres, 4);
    // Kind 4 is the last visible row, so Down has nowhere to go and the choice stays.
    PressKey(o, VK_DOWN);
    EXPECT_EQ(Fokus(o), o->RbZakres);
    PressKey(o, 'P', {ssCtrl});
    PressKey(o, 'T', {ssCtrl});
    EXPECT_EQ(Fokus(o), o->RbZakres);
    EXPECT_EQ(o->Zakres.JakiZakres, 4);
    PressKey(o, VK_UP);
    EXPECT_EQ(Fokus(o), o->RbOdDaty);
    EXPECT_EQ(o->Zakres.JakiZakres, 3);
    // The choice of a kind enables its own picker and disables those of the period.
    EXPECT_TRUE(o->DtpOdDaty->GetEnabled());
    EXPECT_FALSE(o->DtpPoczatek->GetEnabled());
    PressKey(o, VK_ESCAPE);
  });
  EXPECT_FALSE(ok);
  // The fallback from 5 to 0 reaches the caller's record and is not undone by Escape.
  EXPECT_EQ(z.JakiZakres, 0);
}

TEST_F(ZakresDatTest, WithPaymentKindsTheDialogIsTallerAndSavesForSettlements) {
  TTRVZakresDat z(0);
  // The defaults for settlements select kind 5, the payment term, which the checks below rely on.
  z.UstawDomyslne(true);
  const bool ok = Edytuj(z, true, [&](TFmTRVZakresDat* o) {
    EXPECT_EQ(o->GetHeight(), 336);
    EXPECT_TRUE(o->RbPlatneDoTerminu->GetVisible());
    EXPECT_TRUE(o->RbPlatneDoTerminu->GetChecked());
    EXPECT_TRUE(o->MEdTermin->GetEnabled());
    EXPECT_EQ(o->StatBar->ButtonByName("Zapisz")->GetText(), "Zapisz jako domyślny dla rozliczeń");
    CheckWindow(o, "FmTRVZakresDatPlatnosci");
    PressKey(o, 'Z', {ssCtrl});
    // With the payment rows present the arrows go on past kind 4, to 5 and then 6.
    PressKey(o, VK_DOWN);
    EXPECT_EQ(Fokus(o), o->RbPlatneDoTerminu);
    PressKey(o, VK_DOWN);
    EXPECT_EQ(Fokus(o), o->RbPlatneDoDaty);
    EXPECT_EQ(o->Zakres.JakiZakres, 6);
    EXPECT_TRUE(o->DtpDataPlat->GetEnabled());
    EXPECT_FALSE(o->MEdTermin->GetEnabled());
    o->DtpDataPlat->SetDate(EncodeDate(2024, 3, 31));
    PressKey(o, VK_F2);
  });
  EXPECT_TRUE(ok);
  EXPECT_EQ(z.JakiZakres, 6);
  EXPECT_EQ(z.DataPlatnosci, EncodeDate(2024, 3, 31));
}

TEST_F(ZakresDatTest, ThePaymentTermShowsItsSignAndDayWord) {
  // Zero carries a plus sign and the plural word; the singular is used for 1 and -1 alone.
  const struct {
    int termin;
    const char* tekst;
    const char* jednostka;
  } przypadki[] = {{1, "+1", "DZIEŃ"}, {-1, "-1", "DZIEŃ"}, {0, "+0", "DNI"}, {2, "+2", "DNI"}, {-2, "-2", "DNI"}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.termin);
    TTRVZakresDat z(0);
    z.JakiZakres = 5;
    z.TerminPlatnosci = p.termin;
    // The step closes nothing, so each round ends in a cancel and just the displayed texts are
    // tested.
    Edytuj(z, true, [&](TFmTRVZakresDat* o) {
      EXPECT_EQ(Tekst(o->MEdTermin), p.tekst);
      EXPECT_EQ(o->LblPlatne->GetCaption(), p.jednostka);
    });
  }
}

TEST_F(ZakresDatTest, TypedDaysAreTakenOnEnterAndOnOk) {
  // Text that is not a number leaves the 7 set beforehand, while a plus sign and spaces are
  // accepted, so " + 12" gives 12.
  const struct {
    const char* wpisane;
    WORD klawisz;
    int dni;
  } przypadki[] = {{"+5", VK_RETURN, 5}, {"abc", VK_RETURN, 7}, {"30", VK_F2, 30}, {" + 12", VK_F2, 12}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.wpisane);
    TTRVZakresDat z(0);
    z.IleOstatnichDni = 7;
    const bool ok = Edytuj(z, false, [&](TFmTRVZakresDat* o) {
      PressKey(o, 'O', {ssCtrl});
      EXPECT_EQ(Fokus(o), o->RbOstatnieDni);
      // Enter in the kind's button moves the focus instead of confirming, so OK doesn't advertise
      // it until the editor is reached.
      EXPECT_EQ(o->StatBar->ButtonByName("OK")->GetShortCutText(), "");
      // Enter in the kind's button moves to its editor.
      PressKey(o, VK_RETURN);
      ASSERT_EQ(Fokus(o), o->MEdIleDni);
      EXPECT_EQ(o->StatBar->ButtonByName("OK")->GetShortCutText(), "F2, Enter");
      Wpisz(o, p.wpisane);
      // With F2 the typed text has not been confirmed by Enter first, so OK itself has to take it.
      PressKey(o, p.klawisz);
    });
    EXPECT_TRUE(ok);
    EXPECT_EQ(z.JakiZakres, 2);
    EXPECT_EQ(z.IleOstatnichDni, p.dni);
  }
}

TEST_F(ZakresDatTest, TheEditorButtonsStopAtTheBounds) {
  // The range is 0 to 9999: a step down from 0 or up from 9999 changes nothing, while 7 moves to 6
  // or 8.
  const struct {
    int od;
    bool wDol;
    int wynik;
  } przypadki[] = {{0, true, 0}, {9999, false, 9999}, {7, true, 6}, {7, false, 8}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.od);
    TTRVZakresDat z(0);
    z.JakiZakres = 2;
    z.IleOstatnichDni = p.od;
    Edytuj(z, false, [&](TFmTRVZakresDat* o) {
      o->AktywujKontrolke(o->MEdIleDni);
      Application->ProcessMessages();
      PressKey(o, p.wDol ? VK_DOWN : VK_UP, {ssCtrl});
      // The step reaches the working record and the shown text at once, before anything is
      // confirmed.
      EXPECT_EQ(o->Zakres.IleOstatnichDni, p.wynik);
      EXPECT_EQ(Tekst(o->MEdIleDni), std::to_string(p.wynik));
      PressKey(o, VK_F2);
    });
    EXPECT_EQ(z.IleOstatnichDni, p.wynik);
  }
}

TEST_F(ZakresDatTest, APeriodStartAfterItsEndTakesTheEndAlong) {
  TTRVZakresDat z(0);
  z.JakiZakres = 4;
  z.PoczatekZakresu = EncodeDate(2024, 3, 1);
  z.KoniecZakresu = EncodeDate(2024, 3, 10);
  const bool ok = Edytuj(z, false, [&](TFmTRVZakresDat* o) {
    EXPECT_TRUE(o->DtpPoczatek->GetEnabled());
    o->AktywujKontrolke(o->DtpPoczatek);
    // The end was March 10, so a start of March 12 pulls it to March 12.
    o->DtpPoczatek->ChooseInCalendar(EncodeDate(2024, 3, 12));
    EXPECT_EQ(o->DtpKoniec->GetDate(), EncodeDate(2024, 3, 12));
    // The arrows move between the two dates; Enter in the start goes on to the end.
    PressKey(o, VK_DOWN);
    EXPECT_EQ(Fokus(o), o->DtpKoniec);
    // The rule works the other way too: an end of March 5 pulls the start back from March 12.
    o->DtpKoniec->ChooseInCalendar(EncodeDate(2024, 3, 5));
    EXPECT_EQ(o->DtpPoczatek->GetDate(), EncodeDate(2024, 3, 5));
    PressKey(o, VK_UP);
    EXPECT_EQ(Fokus(o), o->DtpPoczatek);
    PressKey(o, VK_RETURN);
    EXPECT_EQ(Fokus(o), o->DtpKoniec);
    // Enter in the start date must not close the dialog; the next one, in the end date, does.
    EXPECT_EQ(o->GetModalResult(), mrNone);
    PressKey(o, VK_RETURN);
  });
  EXPECT_TRUE(ok);
  EXPECT_EQ(z.PoczatekZakresu, EncodeDate(2024, 3, 5));
  EXPECT_EQ(z.KoniecZakresu, EncodeDate(2024, 3, 5));
}

TEST_F(ZakresDatTest, ADateTypedPartByPartMovesTheOtherOnlyOnceTaken) {
  TTRVZakresDat z(0);
  z.JakiZakres = 4;
  z.PoczatekZakresu = EncodeDate(2024, 3, 1);
  z.KoniecZakresu = EncodeDate(2024, 3, 10);
  const bool ok = Edytuj(z, false, [&](TFmTRVZakresDat* o) {
    o->AktywujKontrolke(o->DtpPoczatek);
    Application->ProcessMessages();
    // The sections of the date can be selected only on the underlying Qt widget.
    auto* w = dynamic_cast<QDateEdit*>(o->DtpPoczatek->GetHandle());
    ASSERT_NE(w, nullptr);
    // The day 20 passes through 03-20, after the end, on the way to 02-20.
    w->setSelectedSection(QDateTimeEdit::DaySection);
    TypeText(o, "20");
    w->setSelectedSection(QDateTimeEdit::MonthSection);
    TypeText(o, "02");
    EXPECT_EQ(o->DtpPoczatek->GetDate(), EncodeDate(2024, 2, 20));
    // Had the end followed the passing March 20, it would now read March 20 instead of March 10.
    EXPECT_EQ(o->DtpKoniec->GetDate(), EncodeDate(2024, 3, 10));
    PressKey(o, VK_F2);
  });
  EXPECT_TRUE(ok);
  EXPECT_EQ(z.PoczatekZakresu, EncodeDate(2024, 2, 20));
  EXPECT_EQ(z.KoniecZakresu, EncodeDate(2024, 3, 10));
}

TEST_F(ZakresDatTest, CtrlFInvertsLaterDocumentsOnlyForTheOpenKinds) {
  // Kinds 1 to 3 let the flag change; for 0 and 4 the box is disabled and the key is ignored.
  const struct {
    std::uint8_t rodzaj;
    bool zmiana;
  } przypadki[] = {{0, false}, {1, true}, {2, true}, {3, true}, {4, false}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(static_cast<int>(p.rodzaj));
    TTRVZakresDat z(0);
    z.JakiZakres = p.rodzaj;
    z.PrzyszloscTez = true;
    Edytuj(z, false, [&](TFmTRVZakresDat* o) {
      EXPECT_EQ(o->CbPrzyszlosc->GetEnabled(), p.zmiana);
      PressKey(o, 'F', {ssCtrl});
      // The flag starts as true, so it ends false exactly where a change is allowed.
      EXPECT_EQ(o->Zakres.PrzyszloscTez, !p.zmiana);
      EXPECT_EQ(o->CbPrzyszlosc->GetChecked(), !p.zmiana);
      PressKey(o, VK_F2);
    });
    EXPECT_EQ(z.PrzyszloscTez, !p.zmiana);
  }
}

TEST_F(ZakresDatTest, CancelKeepsTheCallersRangeButNotTheSavedDefault) {
  TTRVZakresDat z(0);
  z.JakiZakres = 1;
  const bool ok = Edytuj(z, false, [&](TFmTRVZakresDat* o) {
    PressKey(o, 'O', {ssCtrl});
    PressKey(o, VK_RETURN);
    Wpisz(o, "14");
    // Saved as typed, while the dialog stays open.
    PressKey(o, VK_F2, {ssAlt});
    EXPECT_EQ(o->GetModalResult(), mrNone);
    EXPECT_TRUE(o->GetVisible());
    // This change comes after the save, so it must appear neither in the saved default nor, after
    // Escape, in the caller's record.
    PressKey(o, 'W', {ssCtrl});
    EXPECT_EQ(o->Zakres.JakiZakres, 0);
    PressKey(o, VK_ESCAPE);
  });
  EXPECT_FALSE(ok);
  EXPECT_EQ(z.JakiZakres, 1);
  // The 7 was never set here; it comes from the record's construction, and the typed 14 must not
  // replace it.
  EXPECT_EQ(z.IleOstatnichDni, 7);
  // A fresh record proves that the default was really stored: kind 2 with 14 days, not the kind 0
  // chosen later.
  TTRVZakresDat zapisany(0);
  zapisany.WczytajZakres("Zwykle", false);
  EXPECT_EQ(zapisany.JakiZakres, 2);
  EXPECT_EQ(zapisany.IleOstatnichDni, 14);
  // The dialog's placement is kept under the range's name.
  TRegistry rej;
  rej.SetRootKey(HKEY_CURRENT_USER);
  EXPECT_TRUE(rej.OpenKeyReadOnly("\\SOFTWARE\\QUILLON\\TRVWin\\Okna\\Zwykle"));
  // Confirms that Date follows the fixed clock.
  EXPECT_EQ(Dzis, Date());
}

TEST_F(ZakresDatTest, EnterInTheLastControlOfARowConfirms) {
  // These two kinds have no editor of their own, so Enter in the button confirms directly, unlike
  // kind 2, where it moves to the day count.
  for (char klawisz : {'W', 'D'}) {
    SCOPED_TRACE(klawisz);
    TTRVZakresDat z(0);
    // Starting from 3, a kind that neither key selects, shows that the result comes from the key
    // press.
    z.JakiZakres = 3;
    const bool ok = Edytuj(z, false, [&](TFmTRVZakresDat* o) {
      PressKey(o, klawisz, {ssCtrl});
      PressKey(o, VK_RETURN);
    });
    EXPECT_TRUE(ok);
    EXPECT_EQ(z.JakiZakres, klawisz == 'W' ? 0 : 1);
  }
}

}  // namespace
