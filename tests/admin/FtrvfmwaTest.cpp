// The currency form and the rate dialog driven as a person would: the home
// currency's fixed rates, the rights of currencies and rates, the inverted
// rate, and the day entries of the history proposed, stored and emptied.
#include "admin/Dtrvwal.h"
#include "admin/Ftrvfmwa.h"
#include "admin/Ftrvkurs.h"
#include "context/Dwykazy.h"
#include "controls/Velgrid.h"
#include "controls/Velstbtn.h"
#include "framework/Utrvipcw.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Tdttools.h"
#include "tests/support/BezSrodowiska.h"
#include "tests/support/Liczba.h"
#include "tests/support/NaNastepnymOknie.h"
#include "tests/support/TestDb.h"
#include "tests/support/UiTestSupport.h"
#include "tests/support/WykazOknaTestSupport.h"
#include "trvdb/Trvbaza.h"
#include "vcl/ui/ComCtrls.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/StdCtrls.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace trvtest;

namespace {

// Drives the currency form, and the rate dialog it opens, against a test database. Each test loads
// a TDmTRVWaluta from the tables, queues a step with Edytuj and lets the modal form run that step.
// Inside the step, rate dialogs and question answers are queued before the key that brings them
// up, because that key press returns only after the window has closed. Outcomes are read from the
// form's edits, from the history dataset and, after a save, straight from the tables.
class FormularzWaluty : public BazaOknaTest {
protected:
  void SetUp() override {
    BazaOknaTest::SetUp();
    BezUzytkownikaIBazyZSrodowiska();
    // The current dollar rates, 3.95 and 3.9, equal no rate of the history below, so a check can
    // tell which source a number came from. In the history the rate is the source rate raised by
    // the spread: 3.9 * 1.01 = 3.939, 3.92 * 1.02 = 3.9984 and 3.96 * 1.01 = 3.9996.
    baza->ExecSQL("insert into Waluta (WalId, Kod, Nazwa, Kurs, KursZak, Spread, SpreadZak, Znaczenie, Aktywny) values "
                  "(1, 'PLN', 'Złoty polski', 1, 1, 0, 0, 1, 1), "
                  "(2, 'USD', 'Dolar amerykański', 3.95, 3.9, 0.01, 0, 2, 1)");
    // Days 45000, 45004 (selling and buying) and 45010 (selling only).
    baza->ExecSQL(
        "insert into KursWaluty (WalId, Data, KursZr, Spread, Kurs, NrTabeli, KursZakZr, SpreadZak, KursZak, "
        "NrTabeliZak) values "
        "(2, 45000, 3.9, 0.01, 3.939, '001/A/NBP/2023', 3.85, 0, 3.85, '001/C/NBP/2023'),"
        "(2, 45004, 3.92, 0.02, 3.9984, '003/A/NBP/2023', 3.88, 0, 3.88, '003/C/NBP/2023'),"
        "(2, 45010, 3.96, 0.01, 3.9996, '007/A/NBP/2023', null, null, null, null)");
    UtworzWykazy();
  }
  // Reads the currency afresh on each call, so a test that changes rights or tables must call it
  // again to see the change. The caller owns the module and must keep it until the form has
  // closed.
  TDataModulePtr<TDmTRVWaluta> Waluta(int id) {
    auto w = MakeDataModule<TDmTRVWaluta>(nullptr, wykazy.get());
    w->Wczytaj(id);
    return w;
  }
  // The step has to be queued first, since w->Edytuj() holds the caller until the form closes. The
  // result tells whether the currency was stored.
  bool Edytuj(TDmTRVWaluta* w, std::function<void(TFmTRVFormularzWaluty*)> krok) {
    NaOknie<TFmTRVFormularzWaluty>(script, krok);
    return w->Edytuj();
  }
  // The person's turn at the rate dialog: the day, then the rate step.
  void Dialog(TDateTime dzien, std::function<void(TFmTRVKursWaluty*)> krok, bool obraz = false) {
    // The captures are by value because this step runs after Dialog has returned, when its
    // arguments are gone.
    NaNastepnymOknie<TFmTRVKursWaluty>(script, [dzien, krok, obraz](auto* d) {
      EXPECT_EQ(d->StatBar->FindButton("OK")->GetText(), "Dalej");
      EXPECT_TRUE(d->PanData->GetVisible());
      if (obraz) CheckWindow(d, "KursWaluty_Data");
      d->DtpData->SetDate(dzien);
      // The first F2 acts as "Dalej": it leaves the day step for the rate step and does not close
      // the dialog.
      PressKey(d, VK_F2);
      ASSERT_TRUE(d->PanKurs->GetVisible());
      krok(d);
      // A step may already have closed the dialog with Escape or its own F2. Only a dialog still
      // open, with result 0, is confirmed here.
      if (d->GetModalResult() == 0) PressKey(d, VK_F2);
    });
  }
  // Gives one text per history row as day|selling|buying, with "-" for a null, so 45000 without a
  // selling rate reads "45000|-|3.85". Rows come in dataset order, so comparing the whole vector
  // checks the order too. The walk leaves QKursy on its last row.
  std::vector<std::string> Historia(TDmTRVWaluta* w) {
    std::vector<std::string> r;
    TKMQuery* h = w->QKursy;
    for (int i = 0; i < h->GetCount(); ++i) {
      h->SetPosition(i);
      const auto t = [h](const char* p) {
        return h->FieldByName(p)->GetIsNull() ? std::string("-") : std::string(h->FieldByName(p)->GetAsString());
      };
      r.push_back(std::to_string(static_cast<int>(h->FieldByName("Data")->GetAsDateTime())) + "|" + t("Kurs") + "|" +
                  t("KursZak"));
    }
    return r;
  }
};

TEST_F(FormularzWaluty, TheHomeCurrencysRatesAreFixed) {
  auto pln = Waluta(1);
  Edytuj(pln.get(), [](TFmTRVFormularzWaluty* f) {
    EXPECT_EQ(f->GetCaption(), "Waluta [1]");
    // A rate of 1 is its own inverse, so both directions on both sides show the same text.
    for (TEdit* e : {f->MEdPLN, f->MEdEUR, f->MEdPLNZak, f->MEdEURZak}) {
      EXPECT_TRUE(e->GetReadOnly()) << e->GetName();
      EXPECT_EQ(e->GetFont()->GetColor(), clGrayText) << e->GetName();
      EXPECT_EQ(e->GetText(), "1.0000");
    }
    // The history grid is made active first, so that the rate button is looked at where it is
    // shown: visible, yet disabled for this currency.
    f->AktywujKontrolke(f->GrKursy);
    EXPECT_TRUE(f->StatBar->FindButton("KursSp")->GetVisible());
    EXPECT_FALSE(f->StatBar->FindButton("KursSp")->GetEnabled());
    // Ctrl+S opens no dialog.
    PressKey(f, 'S', TShiftState{ssCtrl});
  });
  script.VerifyAllUsed();
}

TEST_F(FormularzWaluty, RatesShownBothWaysAndTheRightsOfCurrencyAndRates) {
  auto usd = Waluta(2);
  Edytuj(usd.get(), [this](TFmTRVFormularzWaluty* f) {
    EXPECT_EQ(f->LblPLN->GetCaption(), "PLN = 1.00 USD");
    EXPECT_EQ(f->MEdPLN->GetText(), "3.9500");
    // The inverse of the rate, rounded to four places: 1 / 3.95 = 0.25316.
    EXPECT_EQ(f->MEdEUR->GetText(), "0.2532");
    EXPECT_EQ(f->GetAktywnaKontrolka(), f->MEdPLN);
    CheckWindow(f, "FormularzWaluty");
    f->AktywujKontrolke(f->MEdEUR);
    f->MEdEUR->SetText("0.25");
    // SetText only fills the edit. This call hands the typed text over, and the inverted 1 / 0.25
    // = 4 then appears in the other edit.
    f->ZmianaKontrolki(f->MEdEUR);
    EXPECT_EQ(f->GetWaluta()->GetKurs(), 4);
    EXPECT_EQ(f->MEdPLN->GetText(), "4.0000");
    // The value already shown changes nothing.
    f->MEdEUR->SetText("0.25");
    f->ZmianaKontrolki(f->MEdEUR);
    EXPECT_EQ(f->GetWaluta()->GetKurs(), 4);
    // No save is asked for in this step, so the Yes answers the question put when the changed form
    // closes, and the typed rate is dropped.
    script.AnswerBox(IDYES);
  });
  // Right 42 without right 1: the rates change, the rest is read-only and not stored.
  baza->ExecSQL("delete from Uprawnienie where UzId = 1 and Rodzaj = 1");
  // The right was deleted directly in the table, so the user's data must be read again before the
  // next form opens.
  baza->OdswiezDaneUzytkownika();
  auto druga = Waluta(2);
  const bool zapisano = Edytuj(druga.get(), [this](TFmTRVFormularzWaluty* f) {
    EXPECT_FALSE(f->EdKod->GetEnabled());
    EXPECT_FALSE(f->CbReszta->GetEnabled());
    EXPECT_FALSE(f->MEdPLNZak->GetReadOnly());
    f->MEdPLNZak->SetText("3.95");
    f->ZmianaKontrolki(f->MEdPLNZak);
    // Sets the code past the disabled edit, so that the save itself has to leave it out.
    f->GetWaluta()->SetKod("USX");
    script.AnswerBox(IDYES);
    PressKey(f, VK_F2);
  });
  EXPECT_TRUE(zapisano);
  // The buying rate went from 3.9 to 3.95 while the code is still USD, not USX.
  EXPECT_EQ(Jedno("select Kod || '/' || KursZak from Waluta where WalId = 2"), "USD/3.95");
  script.VerifyAllUsed();
}

// The buying side as the selling one: shown per złoty and per unit, typed in
// either, stored as the rate per unit (the euro side inverted).
TEST_F(FormularzWaluty, TheBuyingRateIsShownBothWaysAndStoredPerUnit) {
  auto usd = Waluta(2);
  const bool zapisano = Edytuj(usd.get(), [this](TFmTRVFormularzWaluty* f) {
    EXPECT_EQ(f->MEdPLNZak->GetText(), "3.9000");
    EXPECT_EQ(f->MEdEURZak->GetText(), "0.2564");
    f->AktywujKontrolke(f->MEdEURZak);
    f->MEdEURZak->SetText("0.25");
    f->ZmianaKontrolki(f->MEdEURZak);
    EXPECT_EQ(f->GetWaluta()->GetKursZak(), 4);
    EXPECT_EQ(f->MEdPLNZak->GetText(), "4.0000");
    EXPECT_EQ(f->GetWaluta()->GetKurs(), 3.95L) << "the selling side stays";
    f->AktywujKontrolke(f->MEdPLNZak);
    f->MEdPLNZak->SetText("3.80");
    f->ZmianaKontrolki(f->MEdPLNZak);
    // 1 / 3.80 = 0.26316, shown to four places.
    EXPECT_EQ(f->MEdEURZak->GetText(), "0.2632");
    f->AktywujKontrolke(f->MEdEURZak);
    // The inverse of 0.3125 is exactly 3.2, so the stored value can be compared as text with no
    // rounding in it.
    f->MEdEURZak->SetText("0.3125");
    f->ZmianaKontrolki(f->MEdEURZak);
    script.AnswerBox(IDYES);
    PressKey(f, VK_F2);
  });
  EXPECT_TRUE(zapisano);
  EXPECT_EQ(Jedno("select KursZak || '/' || Kurs from Waluta where WalId = 2"), "3.2/3.95");
}

// Another program saved the currency after this one loaded it: the save
// says so, writes nothing and the form stays open with what was typed.
TEST_F(FormularzWaluty, ASaveAfterAnotherProgramsSaveIsRefusedAndTheFormKeepsWhatWasTyped) {
  // This load must come before the other program's save below. Loaded later, the currency would
  // already hold 4.1 and there would be no conflict.
  auto usd = Waluta(2);
  TTRVBazaDanych druga(4, "test");
  ASSERT_TRUE(druga.Polacz(baza->GetNazwaPolaczenia(), 3, "", "", false));
  // Built on the second connection, so the module made from these lookups saves through that
  // connection and not through the form's.
  auto drugieWykazy = MakeDataModule<TDmTRVWDWykazy>(nullptr, nullptr, &druga, nullptr);
  {
    auto inna = MakeDataModule<TDmTRVWaluta>(nullptr, drugieWykazy.get());
    inna->Wczytaj(2);
    inna->SetKurs(4.1);
    inna->Zapisz();
  }
  Edytuj(usd.get(), [this](TFmTRVFormularzWaluty* f) {
    f->MEdPLN->SetText("4.05");
    f->ZmianaKontrolki(f->MEdPLN);
    f->EdNazwa->SetText("Dolar USA");
    f->ZmianaKontrolki(f->EdNazwa);
    script.AnswerBox(IDYES);
    PressKey(f, VK_F2);
    const std::vector<ShownException> bledy = TakeExceptions();
    // An assertion that stops the step, because the next line reads the first element.
    ASSERT_EQ(bledy.size(), 1u);
    EXPECT_EQ(bledy[0].message, "Te same dane zmienił w tym samym czasie inny program");
    EXPECT_EQ(f->GetModalResult(), mrNone);
    EXPECT_EQ(f->MEdPLN->GetText(), "4.0500");
    EXPECT_EQ(f->EdNazwa->GetText(), "Dolar USA");
    EXPECT_EQ(f->GetWaluta()->GetKurs(), 4.05L);
    CheckWindow(f, "FormularzWalutyOdmowa");
    // Closed, the typed changes are dropped after the question.
    script.AnswerBox(IDYES);
    f->SetModalResult(mrCancel);
  });
  // The first save stands whole: its 4.1 and the old name, with neither the refused 4.05 nor the
  // refused name.
  EXPECT_EQ(Jedno("select Kurs || '/' || Nazwa from Waluta where WalId = 2"), "4.1/Dolar amerykański");
  // The lookups go while the connection they were built on still exists.
  drugieWykazy.reset();
}

TEST_F(FormularzWaluty, TheDialogProposesTheNearestStoredDay) {
  auto usd = Waluta(2);
  Edytuj(usd.get(), [this](TFmTRVFormularzWaluty* f) {
    f->AktywujKontrolke(f->GrKursy);
    // 45002 lies as far from 45000 as from 45004: the later one is proposed.
    Dialog(TDateTime(45002), [](TFmTRVKursWaluty* d) {
      // A rate is offered as present although 45002 itself has no row; the number and table below
      // are those of 45004.
      EXPECT_TRUE(d->JestKurs);
      EXPECT_EQ(d->MEdKurs->GetText(), "3.9984");
      EXPECT_EQ(d->EdNrTabeli->GetText(), "003/A/NBP/2023");
      EXPECT_EQ(d->CbJestKurs->GetCaption(),
                "Dla daty " + TdtTools::ToString(TDateTime(45002), 1) + " zapamiętać kurs sprzedażowy waluty");
      CheckWindow(d, "KursWaluty");
      // Escape sets a result, so the helper does not press F2 afterwards and the proposal is not
      // stored.
      PressKey(d, VK_ESCAPE);
    }, true);
    PressKey(f, 'S', TShiftState{ssCtrl});
    // 45001 is nearer to 45000; the buying side of 45008 is proposed from 45004 (45010 has none).
    Dialog(TDateTime(45001), [](TFmTRVKursWaluty* d) {
      EXPECT_EQ(d->MEdKurs->GetText(), "3.9390");
      PressKey(d, VK_ESCAPE);
    });
    PressKey(f, 'S', TShiftState{ssCtrl});
    // Over all rows 45010 is nearest, two days off, but its buying side is null. The search
    // therefore goes on to 45004, four days off, with 3.88.
    Dialog(TDateTime(45008), [](TFmTRVKursWaluty* d) {
      EXPECT_EQ(d->MEdKurs->GetText(), "3.8800");
      PressKey(d, VK_ESCAPE);
    });
    PressKey(f, 'Z', TShiftState{ssCtrl});
    // Three proposals were opened and cancelled; none of them may count as a change of the
    // currency.
    EXPECT_FALSE(f->GetWaluta()->CzyZmieniony());
  });
  script.VerifyAllUsed();
}

TEST_F(FormularzWaluty, OkOfTheRateStepTakesTheFieldStillBeingTyped) {
  // Day 45002 is proposed from 45004.
  const struct {
    // The edit that is typed into, given as a member pointer because the dialog does not exist yet
    // when the table is built. The expected text is day:rate:table number, and the part not typed
    // keeps its proposed value, 3.9984 or 003/A/NBP/2023.
    TEdit* TFmTRVKursWaluty::*pole;
    const char* tekst;
    const char* zapis;
  } przypadki[] = {{&TFmTRVKursWaluty::MEdKurs, "3.95", "45002:3.95:003/A/NBP/2023"},
                   {&TFmTRVKursWaluty::EdNrTabeli, "077/A/NBP/2023", "45002:3.9984:077/A/NBP/2023"}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.tekst);
    // The first pass stores this day. Left there, it would be the nearest day in the second pass
    // and propose 3.95 instead of 3.9984.
    baza->ExecSQL("delete from KursWaluty where cast(Data as integer) = 45002");
    auto usd = Waluta(2);
    EXPECT_TRUE(Edytuj(usd.get(), [&](TFmTRVFormularzWaluty* f) {
      f->AktywujKontrolke(f->GrKursy);
      Dialog(TDateTime(45002), [&](TFmTRVKursWaluty* d) {
        TEdit* e = d->*p.pole;
        d->AktywujKontrolke(e);
        // The proposed text is selected so that typing replaces it and does not add to it.
        e->SelectAll();
        TypeText(d, p.tekst);
        // Pressed with the focus still in the edit and without ZmianaKontrolki, so OK has to take
        // the unfinished text by itself.
        PressKey(d, VK_F2);
        EXPECT_EQ(d->GetModalResult(), mrOk);
      });
      PressKey(f, 'S', TShiftState{ssCtrl});
      script.AnswerBox(IDYES);
      PressKey(f, VK_F2);
    }));
    EXPECT_EQ(Jedno("select cast(Data as integer) || ':' || Kurs || ':' || ifnull(NrTabeli, '') from KursWaluty"
                    " where cast(Data as integer) = 45002"),
              p.zapis);
  }
}

TEST_F(FormularzWaluty, StoredAndEmptiedDays) {
  auto usd = Waluta(2);
  const bool zapisano = Edytuj(usd.get(), [this](TFmTRVFormularzWaluty* f) {
    TDmTRVWaluta* w = f->GetWaluta();
    f->AktywujKontrolke(f->GrKursy);
    // A day after all others is appended and becomes the current selling rate and spread.
    Dialog(TDateTime(45012), [](TFmTRVKursWaluty* d) {
      // The spread is typed in percent: 2 is kept as 0.02, and a source rate of 4 gives 4 * 1.02 =
      // 4.08.
      d->MEdSpread->SetText("2");
      d->ZmianaKontrolki(d->MEdSpread);
      d->MEdKursZr->SetText("4");
      d->ZmianaKontrolki(d->MEdKursZr);
      EXPECT_EQ(d->MEdKurs->GetText(), "4.0800");
      // Seventy characters, more than are kept; the query at the end finds 60.
      d->EdNrTabeli->SetText(std::string(70, 'T'));
      d->ZmianaKontrolki(d->EdNrTabeli);
    });
    PressKey(f, 'S', TShiftState{ssCtrl});
    EXPECT_EQ(w->GetKurs(), 4.08L);
    EXPECT_EQ(w->GetSpread(), 0.02L);
    EXPECT_EQ(f->MEdPLN->GetText(), "4.0800");
    // An earlier day goes in date order and leaves the current rate.
    Dialog(TDateTime(45002), [](TFmTRVKursWaluty* d) {
      d->MEdKurs->SetText("3.95");
      d->ZmianaKontrolki(d->MEdKurs);
    });
    PressKey(f, 'S', TShiftState{ssCtrl});
    EXPECT_EQ(w->GetKurs(), 4.08L);
    // Unticked: a day with no other side goes, a day with one keeps it.
    Dialog(TDateTime(45010), [](TFmTRVKursWaluty* d) { Click(d->CbJestKurs); });
    PressKey(f, 'S', TShiftState{ssCtrl});
    Dialog(TDateTime(45000), [](TFmTRVKursWaluty* d) { Click(d->CbJestKurs); });
    PressKey(f, 'S', TShiftState{ssCtrl});
    // Day 45010 had only a selling side and is gone, while 45000 stays for its buying rate of
    // 3.85. Day 45002 was given a selling side alone.
    EXPECT_EQ(Historia(w), (std::vector<std::string>{"45000|-|3.85", "45002|3.95|-", "45004|3.9984|3.88",
                                                     "45012|4.08|-"}));
    script.AnswerBox(IDYES);
    PressKey(f, VK_F2);
  });
  EXPECT_TRUE(zapisano);
  // The lengths show what became of the table numbers: 0 where the selling side was emptied, 14
  // for 003/A/NBP/2023, proposed for 45002 from 45004, and 60 for the long one. The inner query
  // sorts by day, so the joined text has a fixed order.
  EXPECT_EQ(Jedno("select group_concat(cast(Data as integer) || ':' || case when Kurs is null then '-' else '' || Kurs"
                  " end || ':' || ifnull(length(NrTabeli), 0), ' ') from (select * from KursWaluty order by Data)"),
            "45000:-:0 45002:3.95:14 45004:3.9984:14 45012:4.08:60");
  EXPECT_EQ(Jedno("select Kurs || '/' || Spread from Waluta where WalId = 2"), "4.08/0.02");
  script.VerifyAllUsed();
}

TEST_F(FormularzWaluty, AnEmptyOrARepeatedNameIsQuestionedBeforeTheSave) {
  const struct {
    const char* nazwa;
    int odpowiedz;
    // Empty in the last case, which means the question's text is not compared again.
    std::string pytanie;
  } przypadki[] = {
      {"", IDNO, "Uwaga: pole nazwa nie jest wypełnione.\r\nCzy na pewno zapisać walutę z pustą nazwą ?"},
      {"Dolar amerykański", IDNO,
       "Uwaga: nazwa \"Dolar amerykański\" jest już używana przez inną walutę:\r\n\"Dolar amerykański\" (id: 2, "
       "status: aktywna, kod: USD)\r\nCzy na pewno zapisać walutę z nieunikalną nazwą ?"},
      {"Dolar amerykański", IDYES, ""},
  };
  for (const auto& p : przypadki) {
    // Nothing is loaded into this module, so the form treats it as a new currency.
    auto w = MakeDataModule<TDmTRVWaluta>(nullptr, wykazy.get());
    const bool zapisano = Edytuj(w.get(), [this, &p](TFmTRVFormularzWaluty* f) {
      EXPECT_EQ(f->GetCaption(), "Nowa waluta");
      f->EdKod->SetText("USN");
      f->ZmianaKontrolki(f->EdKod);
      f->EdNazwa->SetText(p.nazwa);
      f->ZmianaKontrolki(f->EdNazwa);
      // Answers are used in the order they are queued: this Yes is for the save question, the next
      // one for the question about the name.
      script.AnswerBox(IDYES);
      script.AnswerBox(p.odpowiedz);
      PressKey(f, VK_F2);
      // After a No the form is still open with changes, so closing it asks once more and needs its
      // own answer.
      if (p.odpowiedz == IDNO) script.AnswerBox(IDYES);
    });
    EXPECT_EQ(zapisano, p.odpowiedz == IDYES) << p.nazwa;
    if (!p.pytanie.empty()) {
      ASSERT_GE(script.boxes.size(), 2u);
      EXPECT_EQ(script.boxes[1].Text, p.pytanie);
    }
    // The boxes pile up over the passes; without this, index 1 would keep pointing at the first
    // pass's question.
    script.boxes.clear();
  }
  // Three passes used the code USN, but only the one answered with Yes has stored a row.
  EXPECT_EQ(Liczba(*baza, "select count(*) from Waluta where Kod = 'USN'"), 1);
  script.VerifyAllUsed();
}

}  // namespace
