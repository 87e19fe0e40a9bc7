// The settings of the firm, accounting, head office, other settings and the
// replication groups through the events as a settings grid raises them,
// with questions answered through the message-box responder, pick windows
// and dialogs through the modal hook, and the clock and the chain role set
// per case.
#include "context/Dwykazy.h"

#include "controls/Cfgparam.h"
#include "controls/Umheader.h"
#include "controls/Velstbtn.h"
#include "framework/Ftrvprgr.h"
#include "framework/Dtrvlist.h"
#include "framework/Ftrvwyk.h"
#include "framework/Utrvwder.h"
#include "goods/classification/Ftrvzvat.h"
#include "qx7tools/Tdttools.h"
#include "tests/context/UstawieniaTestSupport.h"
#include "tests/support/TestDb.h"
#include "tests/support/UiTestSupport.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/Registry.h"
#include "vcl/ui/ComCtrls.h"
#include "vcl/ui/Forms.h"
#include "vcl/ui/StdCtrls.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace trvtest;

namespace {

// Fixture for settings that depend on the chain role. Centrala() and Sklep() switch the same
// module between head office and shop, also in the middle of a test, and the values already stored
// in the settings stay.
class EdytoryCentrali : public UstawieniaTest {
protected:
  void SetUp() override {
    UstawieniaTest::SetUp();
    UtworzWykazy();
  }
  void Centrala() {
    wykazy->CentralaSieci = true;
    // The role alone is not enough: the chain size is set as well, and shop numbers are limited by
    // it.
    wykazy->IloscSklepowWSieci = 5;
  }
  void Sklep(int nr = 2) {
    wykazy->CentralaSieci = false;
    wykazy->IloscSklepowWSieci = 5;
    // The number is set after the role and the size, because how a shop number reads depends on
    // both.
    wykazy->CfgFirma->ParamByName("NrSklepu")->SetValue(std::to_string(nr));
  }
  // Needs at least one recorded box, since back() on an empty list is undefined. Tests use it
  // right after the action that raised the box.
  const TMessageBoxInfo& Ostatnie() { return script.boxes.back(); }
};

// ------------------------------------------------------------------ firm and accounting

TEST_F(EdytoryCentrali, TheShopNumberFollowsTheChainRole) {
  TMCfgParam* nr = P(220);
  Centrala();
  // At the head office the stored 3 is not used: the setting reads as 0 and shows the role in
  // place of a number.
  nr->SetValue("3");
  EXPECT_EQ(nr->GetAsInteger(), 0);
  EXPECT_EQ(Pokaz(nr), "CENTRALA SIECI");
  EXPECT_EQ(Edycja(nr), "0");
  wykazy->CentralaSieci = false;
  // Each entry holds the stored text, the number read and the text shown. In a chain of 5 shops 7
  // reads as 5, while a negative or unreadable value reads as 0, which means no chain.
  SprawdzOdczyty(nr, {{"7", 5, "5"}, {"-2", 0, "BRAK OBSŁUGI SIECI"}, {"x", 0, "BRAK OBSŁUGI SIECI"}, {"3", 3, "3"}});
  nr->SetValue("5");
  // The step up stops at the chain size of 5; the step down gives 4.
  Strzalka(nr, false);
  EXPECT_EQ(nr->GetValue(), "5");
  Strzalka(nr, true);
  EXPECT_EQ(nr->GetValue(), "4");
}

TEST_F(EdytoryCentrali, LoyaltyPointsAtTheHeadOfficeAreAShopSetting) {
  TMCfgParam* p = P(222);
  p->SetValue("1");
  // Before a chain role is set the stored 1 reads as 0. In a chain it reads as 1, both in a shop
  // and at the head office.
  EXPECT_EQ(p->GetAsInteger(), 0);
  Sklep();
  EXPECT_EQ(p->GetAsInteger(), 1);
  Centrala();
  EXPECT_EQ(p->GetAsInteger(), 1);
  p->SetValue("0");
  // The head office sees the value but cannot change it: the pick is dropped without a message.
  Wybierz(p, 1);
  EXPECT_EQ(p->GetValue(), "0");
  Sklep();
  // Typing the shown word does not change the setting; it takes a pick from the list.
  Wpisz(p, "tak");
  EXPECT_EQ(p->GetValue(), "0");
  Wybierz(p, 1);
  EXPECT_EQ(p->GetValue(), "1");
  EXPECT_EQ(Pokaz(p), "tak");
}

TEST_F(EdytoryCentrali, TheSelmoHeadOfficeIsAContractorPickedWithNoLinkPossible) {
  baza->ExecSQL("insert into Kontrahent (KontrId, Nazwa) values (3, 'Centrala Sieci Smak Sp. z o.o.'), (4, 'Hurtownia "
                "Kowalski')");
  TMCfgParam* p = wykazy->CfgFirma->ParamByName("CentralaDlaSelmo");
  // -1 means no link and shows as empty, unlike an id without a contractor, which shows as a
  // question mark.
  EXPECT_EQ(p->GetValue(), "-1");
  EXPECT_EQ(Pokaz(p), "");
  p->SetValue("3");
  EXPECT_EQ(Pokaz(p), "Centrala Sieci Smak Sp. z o.o.");
  EXPECT_EQ(Edycja(p), "Centrala Sieci Smak Sp. z o.o.");
  p->SetValue("99");
  EXPECT_EQ(Pokaz(p), "?");
  p->SetValue("4");
  EXPECT_EQ(Pokaz(p), "Hurtownia Kowalski");

  // The modal step is queued before the button is pressed, because the press does not return until
  // the window has closed.
  script.OnModal([](TCustomForm* f) {
    auto* okno = dynamic_cast<TFmTRVWykazElementow*>(f);
    // A failed ASSERT inside the lambda leaves just the lambda; the test body goes on after it.
    ASSERT_NE(okno, nullptr);
    EXPECT_EQ(okno->StatBar->FindButton("Wszystko")->GetText(), "Brak powiązania");
    // Escape keeps contractor 4.
    PressKey(okno, VK_ESCAPE);
  });
  Przycisk(p);
  EXPECT_EQ(p->GetValue(), "4");
  script.OnModal([](TCustomForm* f) {
    auto* okno = dynamic_cast<TFmTRVWykazElementow*>(f);
    ASSERT_NE(okno, nullptr);
    // The list is placed on contractor 3 before F2 accepts it.
    okno->Lista->Znajdz(3, -1);
    PressKey(okno, VK_F2);
  });
  Przycisk(p);
  EXPECT_EQ(p->GetValue(), "3");
  // F3 takes the choice "Brak powiązania" and stores -1.
  script.OnModal([](TCustomForm* f) { PressKey(f, VK_F3); });
  Przycisk(p);
  EXPECT_EQ(p->GetValue(), "-1");
  script.VerifyAllUsed();
}

TEST_F(EdytoryCentrali, ClosedPeriodDatesAreShownAndReadInDateForm1) {
  TMCfgParam* p = P(373);
  EXPECT_EQ(Pokaz(p), "2000-01-01");
  EXPECT_EQ(Edycja(p), "2000-01-01");
  // The time part is dropped and the date is stored as eight digits, year first.
  Wpisz(p, "2024-03-31 17:45");
  EXPECT_EQ(p->GetValue(), "20240331");
  // Text that is no date throws, and the stored date stays as it was.
  EXPECT_ANY_THROW(Wpisz(p, "31 marca"));
  EXPECT_EQ(p->GetValue(), "20240331");
}

// ------------------------------------------------------------------ head office

TEST_F(EdytoryCentrali, ImposedPricesAskOncePerRunAtTheHeadOffice) {
  wykazy->WczytajUstawienia();
  Centrala();
  TMCfgParam* zak = P(227);
  // The answer No leaves the value at 0, and the next pick asks again.
  script.AnswerBox(IDNO);
  Wybierz(zak, 1);
  EXPECT_EQ(zak->GetValue(), "0");
  ASSERT_EQ(script.boxes.size(), 1u);
  EXPECT_EQ(Ostatnie().Caption, "Zmiana zasad blokowania cen");
  EXPECT_EQ(Ostatnie().DefaultButton, IDNO);
  EXPECT_EQ(Ostatnie().Text,
            "Po zmianie tego parametru konieczna będzie aktualizacja wszystkich towarów centralnych\r\n"
            "na wszystkich sklepach, aby zagwarantować zgodność odpowiednich danych sklepu i centrali.\r\n"
            "\r\n"
            "Za chwilę, przy zapisie zmodyfikowanych parametrów, program automatycznie ustawi\r\n"
            "wszystkim towarom centralnym flagę 'do wysłania na sklepy'.\r\n"
            "Najbliższa replikacja do sklepów może być długotrwała.\r\n"
            "\r\n"
            "Czy na pewno chcesz zmienić wartość parametru ?\r\n");
  script.AnswerBox(IDYES);
  Wybierz(zak, 1);
  EXPECT_EQ(zak->GetValue(), "1");
  // The Yes is remembered in the module, so the other price settings and the goods attribute below
  // change without another question. The count of two boxes further down proves it.
  EXPECT_TRUE(wykazy->AktualizacjaTowarowPotwierdzona);
  Wybierz(P(228), 1);
  Wybierz(P(229), 1);
  Wybierz(P(260), 1);
  EXPECT_EQ(P(228)->GetValue(), "1");
  EXPECT_EQ(P(229)->GetValue(), "1");
  EXPECT_EQ(P(260)->GetValue(), "1");
  TMCfgParam* atrybut = wykazy->CfgReplTow->GetParams()->GetParams(2);
  atrybut->SetValue("0");
  Wybierz(atrybut, 2);
  EXPECT_EQ(atrybut->GetValue(), "2");
  Wybierz(zak, 1);
  EXPECT_EQ(script.boxes.size(), 2u);
  script.VerifyAllUsed();
  // The same entry again asks nothing, also before any confirmation.
  wykazy->AktualizacjaTowarowPotwierdzona = false;
  // The flag is cleared, yet picking the present entry asks nothing, so an unchanged value is
  // recognised without the confirmation.
  Wybierz(zak, 1);
  EXPECT_EQ(zak->GetValue(), "1");
  EXPECT_EQ(script.boxes.size(), 2u);

  // A freed context object asks again; a shop never asks.
  wykazy = MakeDataModule<TDmTRVWDWykazy>(nullptr, nullptr, baza.get(), nullptr);
  Centrala();
  // The confirmation was lost with the old module. The picked values were not saved either:
  // setting 228 starts from 0 again, otherwise picking 1 would be no change and would raise no
  // box.
  script.AnswerBox(IDNO);
  Wybierz(P(228), 1);
  EXPECT_EQ(P(228)->GetValue(), "0");
  Sklep();
  Wybierz(P(228), 1);
  EXPECT_EQ(P(228)->GetValue(), "1");
  EXPECT_EQ(script.boxes.size(), 3u);
}

TEST_F(EdytoryCentrali, ExtraCopiesAndNetworkSettlementsExcludeEachOther) {
  Centrala();
  const std::string ostrzezenie =
      "Nie mogą być w centrali włączone oba parametry:\r\n"
      "\"Dodatkowe kopie dokumentów ze sklepów w magazynach centrali\" oraz\r\n"
      "\"Replikacja należności na sklepy (rozliczenia sieciowe)\".";
  TMCfgParam* kopie = P(235);
  TMCfgParam* rozliczenia = P(275);
  // SetValue stores directly and raises no question, so the tests use it to prepare a state that a
  // pick would refuse.
  kopie->SetValue("1");
  // The box just informs: after OK the pick is refused and the settlements stay at 0, whichever of
  // their entries was chosen.
  script.AnswerBox(IDOK);
  Wybierz(rozliczenia, 2);
  EXPECT_EQ(rozliczenia->GetValue(), "0");
  EXPECT_EQ(Ostatnie().Caption, "Nieprawidłowa konfiguracja centrali");
  EXPECT_EQ(Ostatnie().Text, ostrzezenie);
  EXPECT_EQ(Ostatnie().Icon, static_cast<UINT>(MB_ICONWARNING));
  kopie->SetValue("0");
  // The same rule from the other side: with settlements on, the copies cannot be switched on.
  rozliczenia->SetValue("1");
  script.AnswerBox(IDOK);
  Wybierz(kopie, 1);
  EXPECT_EQ(kopie->GetValue(), "0");
  EXPECT_EQ(Ostatnie().Text, ostrzezenie);
  EXPECT_EQ(script.boxes.size(), 2u);
  script.VerifyAllUsed();
}

TEST_F(EdytoryCentrali, TheGoodsLinkConflictEndsTheEditSilentlyOnNo) {
  Centrala();
  TMCfgParam* kopie = P(235);
  TMCfgParam* powiazania = P(242);
  kopie->SetValue("1");
  script.AnswerBox(IDNO);
  // EAbort is the VCL's silent exception: the edit ends without an error message, and the caller
  // must let it pass. The links keep their value of 2.
  EXPECT_THROW(Wybierz(powiazania, 3), EAbort);
  EXPECT_EQ(powiazania->GetValue(), "2");
  EXPECT_EQ(Ostatnie().Caption, "Wykryto potencjalny problem");
  // Picking 2, the value that goes together with the copies, asks nothing.
  Wybierz(powiazania, 2);
  EXPECT_EQ(script.boxes.size(), 1u);
  // Here Yes lets the conflicting value in, unlike the exclusion of copies and settlements, which
  // has no way through.
  script.AnswerBox(IDYES);
  Wybierz(powiazania, 1);
  EXPECT_EQ(powiazania->GetValue(), "1");
  // Switching the copies on while the links are not 2 asks as well.
  kopie->SetValue("0");
  script.AnswerBox(IDNO);
  EXPECT_THROW(Wybierz(kopie, 1), EAbort);
  EXPECT_EQ(kopie->GetValue(), "0");
  script.VerifyAllUsed();
}

TEST_F(EdytoryCentrali, TheContractorBlockAsksTheBlockQuestionThenTheResendQuestionUntilYes) {
  Centrala();
  TMCfgParam* p = P(241);
  // Going from 0 to a block raises the block question. Going from one block to another, or back to
  // 0, raises the resend question with a different caption.
  script.AnswerBox(IDYES);
  Wybierz(p, 2);
  EXPECT_EQ(p->GetValue(), "2");
  EXPECT_EQ(Ostatnie().Caption, "Blokada replikacji kontrahentów");
  const std::string koniec = "\r\n\r\nCzy na pewno zmienić wartość tego parametru ?";
  // Compares just the end of the text, so the explanation before the closing question may vary.
  EXPECT_EQ(Ostatnie().Text.rfind(koniec), Ostatnie().Text.size() - koniec.size());
  script.AnswerBox(IDNO);
  Wybierz(p, 1);
  EXPECT_EQ(p->GetValue(), "2");
  EXPECT_EQ(Ostatnie().Caption, "Zmiana zasad replikacji kontrahentów");
  script.AnswerBox(IDYES);
  Wybierz(p, 0);
  EXPECT_EQ(p->GetValue(), "0");
  // Neither picking 0 again nor picking entry 4 from 0 raises a box.
  Wybierz(p, 0);
  Wybierz(p, 4);
  EXPECT_EQ(script.boxes.size(), 3u);
  // Confirmed: a later change between blocks asks no more, 0 to a block still does.
  p->SetValue("1");
  Wybierz(p, 3);
  EXPECT_EQ(p->GetValue(), "3");
  EXPECT_EQ(script.boxes.size(), 3u);
  script.VerifyAllUsed();
}

TEST_F(EdytoryCentrali, HeadOfficeOnlySettingsKeepTheirValuesElsewhere) {
  Sklep();
  // Outside the head office the pick is dropped without a message and the value stays 0.
  for (int numer : {270, 271, 272, 274, 337}) {
    Wybierz(P(numer), 1);
    EXPECT_EQ(P(numer)->GetValue(), "0") << numer;
  }
  Centrala();
  for (int numer : {270, 271, 272, 274, 337}) {
    Wybierz(P(numer), 1);
    EXPECT_EQ(P(numer)->GetValue(), "1") << numer;
    // Even at the head office typed text is ignored; these settings change through the list.
    Wpisz(P(numer), "x");
    EXPECT_EQ(P(numer)->GetValue(), "1") << numer;
  }
}

TEST_F(EdytoryCentrali, DaysTimesAndDatesOfTheHeadOffice) {
  TMCfgParam* historia = P(259);
  historia->SetValue("0");
  // Zero is shown in words but edited as a plain number. One day takes the singular form.
  EXPECT_EQ(Pokaz(historia), "nie replikować historii kursu");
  EXPECT_EQ(Edycja(historia), "0");
  Strzalka(historia, false);
  EXPECT_EQ(Pokaz(historia), "1 dzień");

  TMCfgParam* procent = P(276);
  EXPECT_EQ(Pokaz(procent), "0 %");
  TMCfgParam* kwota = P(277);
  // A negative amount becomes 0.
  Wpisz(kwota, "-2");
  EXPECT_EQ(kwota->GetAsExtended(), 0);

  TMCfgParam* data = P(273);
  // An empty and an incomplete date both read as 2 January 2006, shown with its weekday.
  for (const char* zapisana : {"", "2006"}) {
    data->SetValue(zapisana);
    EXPECT_EQ(data->GetAsDateTime(), EncodeDate(2006, 1, 2)) << zapisana;
    EXPECT_EQ(Pokaz(data), "2006-01-02 poniedziałek") << zapisana;
  }
  // The added 0.5 is noon; the stored date must not carry it.
  data->SetFromDateTimeEditor(EncodeDate(2023, 9, 1) + 0.5);
  EXPECT_EQ(data->GetValue(), "20230901");
  TMCalendarData kalendarz;
  data->PrepareCalendar(kalendarz);
  EXPECT_EQ(kalendarz.Date, EncodeDate(2023, 9, 1));

  TMCfgParam* odstep = P(278);
  // Two parts are read as minutes and seconds, not hours and minutes: 5 * 60 + 30 = 330 seconds.
  Wpisz(odstep, "5:30");
  EXPECT_EQ(odstep->GetValue(), "00:05:30");
  EXPECT_EQ(odstep->GetAsInteger(), 330);
  // Unreadable text does not keep the previous interval but sets 15 minutes.
  Wpisz(odstep, "za chwilę");
  EXPECT_EQ(odstep->GetValue(), "00:15:00");
  EXPECT_EQ(Pokaz(odstep), "00:15:00");

  TMCfgParam* dni = P(248);
  Wpisz(dni, "-4");
  EXPECT_EQ(dni->GetAsInteger(), 0);
  // Clearing the field stores "0", not an empty value.
  Wpisz(dni, "");
  EXPECT_EQ(dni->GetValue(), "0");
  Strzalka(dni, false);
  EXPECT_EQ(Pokaz(dni), "1");
}

// ------------------------------------------------------------------ other settings

TEST_F(EdytoryCentrali, DayCountsTimesOfDayAndSizes) {
  TMCfgParam* dni = P(305);
  dni->SetValue("1");
  EXPECT_EQ(Pokaz(dni), "1 dzień");
  dni->SetValue("7");
  EXPECT_EQ(Pokaz(dni), "7 dni");

  TMCfgParam* godzina = P(352);
  // The time of day is kept in minutes and read within 1 to 1439: -5 becomes 00:01 and 2000
  // becomes 23:59.
  godzina->SetValue("-5");
  EXPECT_EQ(godzina->GetAsInteger(), 1);
  EXPECT_EQ(Pokaz(godzina), "00:01");
  godzina->SetValue("2000");
  EXPECT_EQ(godzina->GetAsInteger(), 1439);
  EXPECT_EQ(Pokaz(godzina), "23:59");
  // A single digit is accepted for the minutes: 7 * 60 + 5 = 425.
  Wpisz(godzina, "7:5");
  EXPECT_EQ(godzina->GetValue(), "425");
  // A wrong hour, a dot and a three-digit hour are all refused, and the earlier 425 stays. There
  // is no fallback value as there is for the interval setting 278.
  for (const char* zly : {"24:00", "7.30", "123:4"}) {
    Wpisz(godzina, zly);
    EXPECT_EQ(godzina->GetValue(), "425") << zly;
  }
  // Seconds are cut off, not rounded: 18 * 60 + 15 = 1095.
  P(353)->SetAsDateTime(EncodeTime(18, 15, 59, 0));
  EXPECT_EQ(P(353)->GetValue(), "1095");

  TMCfgParam* zdjecie = P(338);
  // A stored value out of range is limited when it is read. A typed one is limited before it is
  // stored, so -20 is kept as "0".
  zdjecie->SetValue("12000");
  EXPECT_EQ(zdjecie->GetAsInteger(), 9999);
  EXPECT_EQ(Pokaz(zdjecie), "9999 kB");
  EXPECT_EQ(Edycja(zdjecie), "9999");
  Wpisz(zdjecie, "-20");
  EXPECT_EQ(zdjecie->GetValue(), "0");

  TMCfgParam* raporty = P(341);
  // This setting shares the lower limit of 0 but takes 100000, whereas the delay below is cut to
  // 999.
  raporty->SetValue("-3");
  EXPECT_EQ(raporty->GetAsInteger(), 0);
  Wpisz(raporty, "100000");
  EXPECT_EQ(raporty->GetValue(), "100000");
  TMCfgParam* opoznienie = P(356);
  Wpisz(opoznienie, "5000");
  EXPECT_EQ(opoznienie->GetValue(), "999");
}

TEST_F(EdytoryCentrali, TheVatChangeDateGoesThroughItsDialog) {
  TMCfgParam* p = P(344);
  EXPECT_EQ(Pokaz(p), "");
  EXPECT_EQ(p->GetAsDateTime(), 0);
  // Accepted switched off: no date.
  script.OnModal([](TCustomForm* f) {
    auto* okno = dynamic_cast<TFmTRVDataZmianyStawekVAT*>(f);
    ASSERT_NE(okno, nullptr);
    EXPECT_TRUE(okno->RbOFF->GetChecked());
    EXPECT_FALSE(okno->DtpData->GetEnabled());
    // With no stored date the picker is switched off and stands on today. Accepting in that state
    // must store nothing, not today's date.
    EXPECT_EQ(okno->DtpData->GetDate(), Date());
    CheckWindow(okno, "FmTRVDataZmianyStawekVAT");
    PressKey(okno, VK_F2);
  });
  Przycisk(p);
  EXPECT_EQ(p->GetValue(), "");
  // Switched on with a date.
  script.OnModal([](TCustomForm* f) {
    auto* okno = dynamic_cast<TFmTRVDataZmianyStawekVAT*>(f);
    ASSERT_NE(okno, nullptr);
    // Choosing the switch enables the date picker, so it has to be clicked before the date is set.
    Click(okno->RbON);
    EXPECT_TRUE(okno->DtpData->GetEnabled());
    okno->DtpData->SetDate(EncodeDate(2025, 7, 1));
    PressKey(okno, VK_F2);
  });
  Przycisk(p);
  EXPECT_EQ(p->GetValue(), "20250701");
  EXPECT_EQ(Pokaz(p), "2025-07-01");
  // Cancelled: unchanged; the dialog opens on the stored date.
  script.OnModal([](TCustomForm* f) {
    auto* okno = dynamic_cast<TFmTRVDataZmianyStawekVAT*>(f);
    ASSERT_NE(okno, nullptr);
    EXPECT_TRUE(okno->RbON->GetChecked());
    EXPECT_EQ(okno->DtpData->GetDate(), EncodeDate(2025, 7, 1));
    // The switch is changed before Escape, so the unchanged value below proves that cancelling
    // throws away edits made in the dialog.
    Click(okno->RbOFF);
    PressKey(okno, VK_ESCAPE);
  });
  Przycisk(p);
  EXPECT_EQ(p->GetValue(), "20250701");
  script.VerifyAllUsed();
  TRegistry r;
  r.SetRootKey(HKEY_CURRENT_USER);
  // Opening read-only does not create a key, so success means the dialog itself left its window
  // settings there.
  EXPECT_TRUE(r.OpenKeyReadOnly("SOFTWARE\\QUILLON\\TRVWin\\Okna\\DataZmianyStawekVAT"));
}

TEST_F(EdytoryCentrali, TheDefaultPaymentFormComesFromThePaymentForms) {
  TMCfgParam* p = P(358);
  p->SetValue("0");
  EXPECT_EQ(Pokaz(p), "Pobierana z pierwszego dokumentu");
  p->SetValue("2");
  EXPECT_EQ(Pokaz(p), "przelew");
  EXPECT_EQ(Edycja(p), "przelew");
  // An id without a payment form reads as 0, which means taken from the first document.
  p->SetValue("9");
  EXPECT_EQ(p->GetAsInteger(), 0);
  TStringList lista;
  int wiersze = 0;
  p->GetDropList(&lista, wiersze);
  // Entry 0 is the choice without a fixed form; the five payment forms follow it.
  ASSERT_EQ(lista.GetCount(), 6);
  EXPECT_EQ(lista.GetStrings(0), "Pobierana z pierwszego dokumentu");
  EXPECT_EQ(lista.GetStrings(1), "gotówka");
  Wybierz(p, 4);
  EXPECT_EQ(p->GetValue(), "4");
  // A typed name is ignored even when it matches a form, so 4 stays.
  Wpisz(p, "gotówka");
  EXPECT_EQ(p->GetValue(), "4");
}

TEST_F(EdytoryCentrali, FifoSettlementIsRefusedWhileLotsAreInUse) {
  TMCfgParam* p = P(323);
  // Without lots the pick goes through and asks nothing.
  Wybierz(p, 1);
  EXPECT_EQ(p->GetValue(), "1");
  p->SetValue("0");
  // This row is what makes the program treat lots as in use. From then on the same pick is refused
  // with a warning.
  baza->ExecSQL("insert into Upgrade (Nr) values (117)");
  script.AnswerBox(IDOK);
  Wybierz(p, 1);
  EXPECT_EQ(p->GetValue(), "0");
  EXPECT_EQ(Ostatnie().Caption, "UWAGA!");
  EXPECT_EQ(Ostatnie().Text,
            "Gdy włączona praca z partiami towarów nie można używać rozliczania programem Brumel.exe.");
  script.VerifyAllUsed();
}

TEST_F(EdytoryCentrali, TheTillReportWayAsksOnlyForShiftSettlements) {
  TMCfgParam* p = P(339);
  // Entry 1 raises the question and entry 2 does not. No keeps 0, and coming back from 2 to 1 asks
  // once more, so the answer is not remembered.
  script.AnswerBox(IDNO);
  Wybierz(p, 1);
  EXPECT_EQ(p->GetValue(), "0");
  ASSERT_EQ(script.boxes.size(), 1u);
  EXPECT_EQ(Ostatnie().Caption, "Raport kasowy");
  EXPECT_EQ(Ostatnie().DefaultButton, IDYES);
  EXPECT_EQ(Ostatnie().Icon, static_cast<UINT>(MB_ICONWARNING));
  EXPECT_EQ(Ostatnie().Text.substr(0, 20), "Raport z takim ustaw");
  Wybierz(p, 2);
  EXPECT_EQ(p->GetValue(), "2");
  script.AnswerBox(IDYES);
  Wybierz(p, 1);
  EXPECT_EQ(p->GetValue(), "1");
  EXPECT_EQ(script.boxes.size(), 2u);
  script.VerifyAllUsed();
}

TEST_F(EdytoryCentrali, TheUnitForSummedQuantitiesMayBeAllUnits) {
  TMCfgParam* p = P(302);
  EXPECT_EQ(Pokaz(p), "");
  std::string widziany;
  script.OnModal([&widziany](TCustomForm* f) {
    // The caption is copied out because the window may be gone once the button call returns.
    // Setting the modal result closes it as cancelled.
    widziany = f->GetCaption();
    f->SetModalResult(mrCancel);
  });
  Przycisk(p);
  // 24 is a length in bytes: the phrase has 23 letters and spaces, and ę takes two bytes in UTF-8.
  EXPECT_EQ(widziany.substr(0, 24), "Wybierz jednostkę miary");
  EXPECT_EQ(Pokaz(p), "");
}

TEST_F(EdytoryCentrali, TheClosedPeriodForReportsStaysInTheOpenPeriod) {
  TMCfgParam* p = P(359);
  // An unset date reads as 1 January 2000 but is shown as empty.
  EXPECT_EQ(p->GetAsDateTime(), EncodeDate(2000, 1, 1));
  EXPECT_EQ(Pokaz(p), "");
  // The clock is fixed because the setting is compared with today, here 10 May 2024 with a time of
  // day that must not reach the stored value.
  SetClock([] { return EncodeDate(2024, 5, 10) + 0.4; });
  P(373)->SetValue("20240331");
  p->SetValue("20240401");
  EXPECT_EQ(Pokaz(p), "2024-04-01");
  script.AnswerBox(IDOK);
  // 15 March lies before the end of the closed period, 31 March, so the date is refused and 1
  // April stays.
  p->SetFromDateTimeEditor(EncodeDate(2024, 3, 15));
  EXPECT_EQ(p->GetValue(), "20240401");
  EXPECT_EQ(Ostatnie().Caption, "Korekta parametru");
  EXPECT_EQ(Ostatnie().Text,
            "Parametr \"Zamykanie okresu bez wpływu na raporty do daty\" po modyfikacji musi być w okresie otwartym.");
  // A date in the future is cut to today without a message: 20 May becomes 10 May.
  p->SetFromDateTimeEditor(EncodeDate(2024, 5, 20));
  EXPECT_EQ(p->GetValue(), "20240510");
  // Now the stored date itself lies in the closed period. That locks the setting, and even 20
  // April, which is in the open period, is refused.
  p->SetValue("20240320");
  for (TDateTime d : {EncodeDate(2024, 4, 20), EncodeDate(2024, 3, 1)}) {
    script.AnswerBox(IDOK);
    p->SetFromDateTimeEditor(d);
    EXPECT_EQ(p->GetValue(), "20240320");
    EXPECT_EQ(Ostatnie().Caption, "Modyfikacja parametru zabroniona");
  }
  EXPECT_EQ(Ostatnie().Text,
            "Parametr \"Zamykanie okresu bez wpływu na raporty do daty\" jest w okresie zamkniętym. Nie można go "
            "zmienić.");
  TMCalendarData kalendarz;
  // With nothing stored the calendar opens on the same date the setting reads as.
  p->SetValue("");
  p->PrepareCalendar(kalendarz);
  EXPECT_EQ(kalendarz.Date, EncodeDate(2000, 1, 1));
  script.VerifyAllUsed();
}

// ------------------------------------------------------------------ replication

TEST_F(EdytoryCentrali, ContractorAttributesMoveToTheHeadOfficeAfterOneQuestion) {
  wykazy->WczytajUstawienia();
  TMCfgParams* atrybuty = wykazy->CfgReplKth->GetParams();
  ASSERT_GE(atrybuty->GetCount(), 2);
  TMCfgParam* a = atrybuty->GetParams(0);
  TMCfgParam* b = atrybuty->GetParams(1);
  a->SetValue("0");
  b->SetValue("0");
  EXPECT_EQ(Pokaz(a), "w sklepie");
  Sklep();
  // In a shop the pick is dropped and no question is raised.
  Wybierz(a, 1);
  EXPECT_EQ(a->GetValue(), "0");
  EXPECT_TRUE(script.boxes.empty());
  Centrala();
  script.AnswerBox(IDNO);
  Wybierz(a, 1);
  EXPECT_EQ(a->GetValue(), "0");
  EXPECT_EQ(Ostatnie().Caption, "Zmiana zasad replikacji kontrahentów");
  script.AnswerBox(IDYES);
  // This single Yes covers the other attribute as well, and also the way back to the shop, so the
  // count ends at two boxes.
  Wybierz(a, 1);
  EXPECT_EQ(a->GetValue(), "1");
  Wybierz(b, 1);
  EXPECT_EQ(b->GetValue(), "1");
  Wybierz(a, 0);
  EXPECT_EQ(a->GetValue(), "0");
  // The typed text is ignored although the setting could be changed by a pick.
  Wpisz(a, "w centrali");
  EXPECT_EQ(a->GetValue(), "0");
  EXPECT_EQ(script.boxes.size(), 2u);
  script.VerifyAllUsed();
}

TEST_F(EdytoryCentrali, GoodsAttributesAskOnlyWhenTheHeadOfficeOverwritesMore) {
  wykazy->WczytajUstawienia();
  Centrala();
  TMCfgParam* a = wykazy->CfgReplTow->GetParams()->GetParams(3);
  // The values rank how much the head office overwrites. Going up from 1 to 2 asks, while going
  // down from 2 to 0 or picking the same entry does not.
  a->SetValue("1");
  script.AnswerBox(IDNO);
  Wybierz(a, 2);
  EXPECT_EQ(a->GetValue(), "1");
  EXPECT_EQ(Ostatnie().Caption, "Zmiana zasad replikacji towarów centralnych");
  a->SetValue("2");
  Wybierz(a, 0);
  EXPECT_EQ(a->GetValue(), "0");
  Wybierz(a, 0);
  EXPECT_EQ(script.boxes.size(), 1u);
  // After this Yes a further step up, from 1 to 2, asks no more.
  script.AnswerBox(IDYES);
  Wybierz(a, 1);
  EXPECT_EQ(a->GetValue(), "1");
  Wybierz(a, 2);
  EXPECT_EQ(a->GetValue(), "2");
  EXPECT_EQ(script.boxes.size(), 2u);
  script.VerifyAllUsed();
  // The article fields are plain drop lists.
  TMCfgParam* pole = wykazy->CfgArtPola->GetParams()->GetParams(0);
  Wybierz(pole, 1);
  EXPECT_EQ(pole->GetValue(), "1");
  EXPECT_EQ(Pokaz(pole), "tak");
}

}  // namespace
