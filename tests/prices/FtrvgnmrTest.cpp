// The dialog of the group imposition of sales conditions on the offscreen
// platform: the captions by setting 4, the editors and boxes driven as a
// person would, "OK" by the flags, the summary and question, and the
// options kept per user and per database in the registry.
#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "controls/Trvcbox.h"
#include "controls/Veledit.h"
#include "controls/Velstbtn.h"
#include "framework/Ftrvhsrw.h"
#include "prices/Ftrvgnmr.h"
#include "qx7tools/Velcont.h"
#include "tests/prices/HarmTestSupport.h"
#include "tests/support/NaOknieDoEsc.h"
#include "tests/support/TestDb.h"
#include "tests/support/UiTestSupport.h"
#include "tests/support/WyborWPolu.h"
#include "tests/support/WykazOknaTestSupport.h"
#include "trvdb/Trvbaza.h"
#include "trvdb/Trvhaslo.h"
#include "vcl/core/Registry.h"
#include "vcl/ui/StdCtrls.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

using namespace trvtest;

namespace {

const char* const kTytul = "Grupowe narzucanie warunków sprzedaży";

// Every test here sets up what it needs, hands Otworz a step and checks afterwards what the step
// left in script.boxes and in the registry. The options outlive the dialog, so Klucz() is where a
// later opening finds them.
class NarzucanieMarzy : public BazaOknaTest {
protected:
  void SetUp() override {
    BazaOknaTest::SetUp();
    UtworzWykazy();
    // Zeros select the "w 100" form for margin, discount and mark-up, and the wholesale discount
    // instead of a wholesale margin. A test that wants another mode sets the parameter before
    // Otworz, because the dialog is built there.
    for (int nr : {1, 2, 3, 4}) wykazy->GetParam(nr, true)->SetAsInteger(0);
    // The ids are 101 to 137; the summary texts below count on exactly 37 of them.
    for (int i = 1; i <= 37; ++i) towary.Add(100 + i);
    ZainstalujPytanieOHaslo();
    // Zatwierdz types this same text. The two must stay equal, or each confirmed run ends as a
    // refused password.
    baza->ZapiszHasloUzytkownika(baza->GetUzId(), "Cennik 9");
  }
  void TearDown() override {
    // The password question installed in SetUp is taken out before the base class tears down, so
    // it does not stay in place for the next test.
    UstawPytanieOHaslo(nullptr);
    BazaOknaTest::TearDown();
  }
  // The options' key of this database.
  std::string Klucz() {
    // The connection name forms one key level under the window's key. A backslash separates levels
    // in a registry path, hence the pass through EscapeKeyName.
    return "\\SOFTWARE\\QUILLON\\TRVWin\\Okna\\GrupoweNarzucanieCenSp\\" +
           TRegistry::EscapeKeyName(baza->GetNazwaPolaczenia());
  }
  // Opens the dialog; krok acts in it while it is shown.
  bool Otworz(std::function<void(TFmTRVGrupoweNarzucanieMarzy*)> krok) {
    // The step has to be registered first: Pokaz returns only once the dialog is closed.
    NaOknieDoEsc<TFmTRVGrupoweNarzucanieMarzy>(script, krok);
    // A new dialog for each call, so values seen on a second opening cannot be left over in the
    // fields of the first.
    auto d = std::make_unique<TFmTRVGrupoweNarzucanieMarzy>(nullptr, wykazy.get(), &towary);
    return d->Pokaz();
  }
  static std::string Tekst(TMEditor* e) { return TekstEdytora(e); }
  static bool OkWlaczony(TFmTRVGrupoweNarzucanieMarzy* d) { return d->StatBar->FindButton("OK")->GetEnabled(); }
  static void Wpisz(TFmTRVGrupoweNarzucanieMarzy* d, TMEditor* e, const std::string& tekst) {
    d->AktywujKontrolke(e);
    // Eight keys in each direction empty the editor wherever the caret stands, as long as no more
    // than eight characters lie on either side of it.
    for (int i = 0; i < 8; ++i) PressKey(d, VK_BACK);
    for (int i = 0; i < 8; ++i) PressKey(d, VK_DELETE);
    TypeText(d, tekst);
    // Leaving the editor accepts the text and formats it, so "27,5" then reads "27,50".
    PressKey(d, VK_TAB);
  }
  // The person presses "OK", answers Yes and gives the password.
  void Zatwierdz(TFmTRVGrupoweNarzucanieMarzy* d) {
    // Both answers are queued before F2, since the question and the password window open while
    // that key is still being handled. The order matches theirs: the box first, then the password.
    script.AnswerBox(IDYES);
    script.OnModal([](TCustomForm* h) {
      TypeText(h, "Cennik 9");
      PressKey(h, VK_RETURN);
    });
    PressKey(d, VK_F2);
  }

  TVelSetOfIntegers towary{100};
};

// No stored options: zeros, boxes off, first items; only the markdown
// option changed leaves "OK" disabled.
TEST_F(NarzucanieMarzy, StartValuesAndOkFollowsTheFlags) {
  EXPECT_FALSE(Otworz([](TFmTRVGrupoweNarzucanieMarzy* d) {
    EXPECT_EQ(d->LblNowyRabat1->GetCaption(), "Rabat hurtowy:");
    EXPECT_EQ(d->CbWpisacRabat->GetCaption(), "Wpisać ten rabat do karty towaru jako rabat domyślny");
    // The percent editors show two decimals, the three MEdMargines editors whole numbers.
    for (TMEditor* e : {d->MEdNowaMarza, d->MEdNowyRabat, d->MEdNowyNarzut}) EXPECT_EQ(Tekst(e), "0,00");
    for (TMEditor* e : {d->MEdMarginesDet, d->MEdMarginesHurt, d->MEdMarginesNoc}) EXPECT_EQ(Tekst(e), "0");
    for (TCheckBox* c : {d->CbWpisacMarze, d->CbWpisacCeneDet, d->CbDociagnacCeneDet, d->CbWpisacRabat,
                         d->CbWpisacCeneHurt, d->CbDociagnacCeneHurt, d->CbWpisacNarzut, d->CbWpisacCeneNoc,
                         d->CbDociagnacCeneNoc})
      EXPECT_FALSE(c->GetChecked());
    for (TTRVComboBox* c : {d->CbPrzeceny, d->CbZmianaCenyDod, d->CbJakieZmiany}) EXPECT_EQ(c->GetItemIndex(), 0);
    EXPECT_FALSE(d->MEdMarginesDet->GetEnabled());
    EXPECT_FALSE(d->CbPrzeceny->GetEnabled());
    EXPECT_FALSE(OkWlaczony(d));
    // The markdown goes with a retail price change. Without one there is nothing to run, so the
    // choice is stored in OpcjaPrzeceny while "OK" stays disabled.
    WybierzWPolu(d, d->CbPrzeceny, 3);
    EXPECT_EQ(d->OpcjaPrzeceny, 3);
    EXPECT_FALSE(OkWlaczony(d));
    // This one flag enables "OK" as well as the two retail controls that were disabled above.
    Click(d->CbWpisacCeneDet);
    EXPECT_TRUE(d->WpisacCeneDet);
    EXPECT_TRUE(OkWlaczony(d));
    EXPECT_TRUE(d->MEdMarginesDet->GetEnabled());
    EXPECT_TRUE(d->CbPrzeceny->GetEnabled());
    Wpisz(d, d->MEdNowaMarza, "27,5");
    EXPECT_EQ(Tekst(d->MEdNowaMarza), "27,50");
    Wpisz(d, d->MEdMarginesDet, "2");
    EXPECT_EQ(Tekst(d->MEdMarginesDet), "2");
    CheckWindow(d, "FmTRVGrupoweNarzucanieMarzy");
  }));
  // The step changed several fields, but the dialog was left without OK, so the options' key was
  // not even created.
  TRegistry r;
  EXPECT_FALSE(r.OpenKeyReadOnly(Klucz()));
}

// Setting 4: the wholesale editor edits MarzaHurt; only the open-price
// option gives "brak zmian" in the other sections; No keeps the dialog.
TEST_F(NarzucanieMarzy, WholesaleMarginModeAndTheSummary) {
  wykazy->GetParam(4, true)->SetAsInteger(1);
  EXPECT_FALSE(Otworz([this](TFmTRVGrupoweNarzucanieMarzy* d) {
    EXPECT_EQ(d->LblNowyRabat1->GetCaption(), "Marża hurtowa:");
    EXPECT_EQ(d->CbWpisacRabat->GetCaption(), "Wpisać do karty towaru jako domyślną marżę hurtową");
    EXPECT_EQ(d->LblNowyNarzut1->GetCaption(), "Marża nocna:");
    // One editor serves two fields: with setting 4 on, 15 goes to MarzaHurt as the fraction 0.15
    // and Rabat stays 0.
    Wpisz(d, d->MEdNowyRabat, "15");
    EXPECT_NEAR(static_cast<double>(d->MarzaHurt.GetWartosc()), 0.15, 1e-9);
    EXPECT_EQ(d->Rabat.GetWartosc(), 0);
    // Unlike the markdown, this option is a change in its own right and enables "OK" with no flag
    // set.
    WybierzWPolu(d, d->CbJakieZmiany, 2);
    ASSERT_TRUE(OkWlaczony(d));
    // No password answer is queued here, because No ends the confirmation before the password is
    // asked for.
    script.AnswerBox(IDNO);
    PressKey(d, VK_F2);
    EXPECT_EQ(d->GetModalResult(), mrNone);
    CheckWindow(d, "FmTRVGrupoweNarzucanieMarzyHurt");
  }));
  ASSERT_EQ(script.boxes.size(), 1u);
  EXPECT_EQ(script.boxes[0].Caption, kTytul);
  // No is the default button, so a bare Enter on the question does not start the operation.
  EXPECT_EQ(script.boxes[0].DefaultButton, IDNO);
  // The 15 % typed above is missing from the text: no wholesale flag is set, so that section still
  // reads "brak zmian".
  EXPECT_EQ(script.boxes[0].Text,
            "Zaznaczonych towarów: 37.\r\n\r\n"
            "Opcje dla CENY DETALICZNEJ:\r\n- brak zmian\r\n\r\n"
            "Opcje dla CENY HURTOWEJ:\r\n- brak zmian\r\n\r\n"
            "Opcje dla CENY NOCNEJ:\r\n- brak zmian\r\n\r\n"
            "Modyfikacja CENY DODATKOWEJ:\r\n- brak zmian\r\n\r\n"
            "Modyfikacja JAKIE ZMIANY DOZWOLONE:\r\n- zmienić na 'cena otwarta'\r\n"
            "\r\nCzy uruchomić teraz operację dla wybranych towarów ?");
}

// The options are written only after OK and read back on the next opening.
TEST_F(NarzucanieMarzy, OptionsAreKeptAfterOk) {
  // The same edits are used twice, first abandoned and then confirmed, so the confirmation is all
  // that differs between the two runs.
  auto ustaw = [](TFmTRVGrupoweNarzucanieMarzy* d) {
    Wpisz(d, d->MEdNowaMarza, "25");
    Click(d->CbWpisacMarze);
    Click(d->CbWpisacCeneHurt);
    Wpisz(d, d->MEdNowyRabat, "10");
    WybierzWPolu(d, d->CbZmianaCenyDod, 4);
  };
  EXPECT_FALSE(Otworz(ustaw));
  {
    TRegistry r;
    EXPECT_FALSE(r.OpenKeyReadOnly(Klucz()));
  }
  EXPECT_TRUE(Otworz([&](TFmTRVGrupoweNarzucanieMarzy* d) {
    ustaw(d);
    Zatwierdz(d);
  }));
  ASSERT_EQ(script.boxes.size(), 1u);
  EXPECT_EQ(script.boxes[0].Text,
            "Zaznaczonych towarów: 37.\r\n\r\n"
            "Opcje dla CENY DETALICZNEJ:\r\n- wpisać domyślną marżę 25 %\r\n\r\n"
            "Opcje dla CENY HURTOWEJ:\r\n- obliczyć cenę hurtową wg rabatu 10 % od ceny detalicznej\r\n\r\n"
            "Opcje dla CENY NOCNEJ:\r\n- brak zmian\r\n\r\n"
            "Modyfikacja CENY DODATKOWEJ:\r\n- wpisać nową cenę detaliczną\r\n\r\n"
            "Modyfikacja JAKIE ZMIANY DOZWOLONE:\r\n- brak zmian\r\n"
            "\r\nCzy uruchomić teraz operację dla wybranych towarów ?");
  {
    TRegistry r;
    ASSERT_TRUE(r.OpenKeyReadOnly(Klucz()));
    // The percentage is kept as a fraction, 25 % as 0.25. That value is exact in binary, so a
    // plain equality is enough.
    EXPECT_EQ(r.ReadFloat("Marza"), 0.25);
    // The form is stored beside the margin, because the same fraction means another price under
    // the other form.
    EXPECT_EQ(r.ReadInteger("MarzaOd100"), 0);
    EXPECT_EQ(r.ReadInteger("WpisacMarze"), 1);
    EXPECT_EQ(r.ReadInteger("OpcjaCenyDod"), 4);
  }
  EXPECT_FALSE(Otworz([](TFmTRVGrupoweNarzucanieMarzy* d) {
    EXPECT_EQ(Tekst(d->MEdNowaMarza), "25,00");
    EXPECT_EQ(Tekst(d->MEdNowyRabat), "10,00");
    EXPECT_TRUE(d->CbWpisacMarze->GetChecked());
    EXPECT_TRUE(d->CbWpisacCeneHurt->GetChecked());
    EXPECT_FALSE(d->CbWpisacCeneDet->GetChecked());
    EXPECT_EQ(d->CbZmianaCenyDod->GetItemIndex(), 4);
  }));
}

// OK's summary and the options kept hold the margin still being typed.
TEST_F(NarzucanieMarzy, OkTakesTheMarginStillBeingTyped) {
  EXPECT_TRUE(Otworz([this](TFmTRVGrupoweNarzucanieMarzy* d) {
    Click(d->CbWpisacMarze);
    // Wpisz is avoided on purpose: its Tab would accept the text. Here F2 arrives with "25" still
    // pending in the focused editor.
    d->AktywujKontrolke(d->MEdNowaMarza);
    for (int i = 0; i < 8; ++i) PressKey(d, VK_BACK);
    for (int i = 0; i < 8; ++i) PressKey(d, VK_DELETE);
    TypeText(d, "25");
    Zatwierdz(d);
  }));
  ASSERT_EQ(script.boxes.size(), 1u);
  EXPECT_NE(script.boxes[0].Text.find("- wpisać domyślną marżę 25 %"), std::string::npos) << script.boxes[0].Text;
  TRegistry r;
  ASSERT_TRUE(r.OpenKeyReadOnly(Klucz()));
  EXPECT_EQ(r.ReadFloat("Marza"), 0.25);
}

// A wrong service password keeps the dialog open and writes no options.
TEST_F(NarzucanieMarzy, AWrongPasswordKeepsTheDialogOpen) {
  EXPECT_FALSE(Otworz([this](TFmTRVGrupoweNarzucanieMarzy* d) {
    // An ending flag alone is enough to enable "OK", so F2 gets as far as the password.
    Click(d->CbDociagnacCeneNoc);
    script.AnswerBox(IDYES);
    script.OnModal([](TCustomForm* h) {
      TypeText(h, "Cennik 8");
      PressKey(h, VK_RETURN);
    });
    PressKey(d, VK_F2);
    EXPECT_EQ(d->GetModalResult(), mrNone);
    EXPECT_TRUE(d->CbDociagnacCeneNoc->GetChecked());
  }));
  // The refusal arrives as one exception, while the dialog keeps its flag and has no modal result.
  EXPECT_EQ(TakeExceptions().size(), 1u);
  TRegistry r;
  EXPECT_FALSE(r.OpenKeyReadOnly(Klucz()));
}

// Stored values: an "od 100" margin read under "w 100", a missing ending
// flag following the flag before it, values of another type or out of range
// ignored.
TEST_F(NarzucanieMarzy, StoredOptionsAreReadWithTheirTypes) {
  {
    // The block closes this registry object before the dialog reads the key.
    TRegistry r;
    ASSERT_TRUE(r.OpenKey(Klucz(), true));
    // 0.25 "od 100" becomes 0.25 / 1.25 = 0.20 "w 100". The price is the same: 8.00 * 1.25 and
    // 8.00 / 0.80 both give 10.00.
    r.WriteInteger("MarzaOd100", 1);
    r.WriteFloat("Marza", 0.25);
    // DociagnacCeneDet is not stored, so it takes this 1. The wholesale pair has neither value, so
    // its ending flag stays off.
    r.WriteInteger("WpisacCeneDet", 1);
    // A string where a number is expected: the discount stays 0 and is not parsed to 0.3.
    r.WriteString("Rabat", "0,3");
    r.WriteInteger("MarginesDet", 5);
    r.WriteInteger("OpcjaPrzeceny", 9);
    r.WriteInteger("OpcjaCenyOtwartej", 3);
  }
  EXPECT_FALSE(Otworz([](TFmTRVGrupoweNarzucanieMarzy* d) {
    EXPECT_EQ(d->Marza.Opcja, 0);
    EXPECT_EQ(Tekst(d->MEdNowaMarza), "20,00");
    EXPECT_TRUE(d->WpisacCeneDet);
    EXPECT_TRUE(d->DociagnacCeneDet);
    EXPECT_TRUE(d->CbDociagnacCeneDet->GetChecked());
    EXPECT_FALSE(d->DociagnacCeneHurt);
    EXPECT_EQ(d->Rabat.GetWartosc(), 0);
    EXPECT_EQ(Tekst(d->MEdMarginesDet), "0");
    EXPECT_EQ(d->CbPrzeceny->GetItemIndex(), 0);
    EXPECT_EQ(d->CbJakieZmiany->GetItemIndex(), 3);
  }));
}

// The change-log text of a run for some option sets.
TEST_F(NarzucanieMarzy, ChangeLogText) {
  struct Przypadek {
    // Sets the fields directly, without controls, so the text is checked apart from the enabling
    // rules of the window.
    std::function<void(TFmTRVGrupoweNarzucanieMarzy*)> ustaw;
    int towarow;
    std::string tekst;
  };
  const Przypadek przypadki[] = {
      {[](TFmTRVGrupoweNarzucanieMarzy* d) {
         d->Marza.SetWartosc(0.25L);
         d->WpisacMarze = d->WpisacCeneDet = true;
         d->OpcjaPrzeceny = 3;
       },
       120, "MarDet25 Przec+ / 120"},
      {[](TFmTRVGrupoweNarzucanieMarzy* d) {
         // The ending flag without WpisacCeneDet: the text has "DKonc" and no retail margin, and
         // the markdown still counts as part of a retail change.
         d->DociagnacCeneDet = true;
         d->OpcjaPrzeceny = 4;
         // The log text writes 0.125 as "12.5", with a point, where the editors use a comma.
         d->Rabat.SetWartosc(0.125L);
         d->WpisacCeneHurt = d->DociagnacCeneHurt = true;
         d->WpisacNarzut = true;
         d->Narzut.SetWartosc(0.05L);
         d->OpcjaCenyDod = 4;
         d->OpcjaCenyOtwartej = 2;
       },
       3, "DKoncPrzec0 HurtHKonc12.5 Narz5 Dod<-NwDet CenaOtw / 3"},
      {[](TFmTRVGrupoweNarzucanieMarzy* d) {
         // Stands in for setting 4, which is off in SetUp: the wholesale rate then comes from
         // MarzaHurt and is logged as "MaH30".
         d->WszystkieCenySpLiczoneOdCenyZak = true;
         d->MarzaHurt.SetWartosc(0.3L);
         d->WpisacRabat = true;
         // Narzut is left at zero, hence "Noc0": a zero rate is still written out.
         d->WpisacCeneNoc = true;
         d->OpcjaPrzeceny = 2;  // no retail price change: not in the text
       },
       1, "MaH30 Noc0 / 1"},
  };
  for (const Przypadek& p : przypadki) {
    TVelSetOfIntegers zaznaczone(200);
    for (int i = 1; i <= p.towarow; ++i) zaznaczone.Add(i);
    // The dialog is built but not shown; the text needs just its fields and the number of marked
    // goods, which ends it after the slash.
    TFmTRVGrupoweNarzucanieMarzy d(nullptr, wykazy.get(), &zaznaczone);
    p.ustaw(&d);
    EXPECT_EQ(TekstRejestruNarzucania(&d), p.tekst);
  }
}

}  // namespace
