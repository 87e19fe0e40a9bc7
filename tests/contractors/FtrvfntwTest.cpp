// The context search dialog: OK by F2 or Enter in the text, Esc keeps the
// caller's text, the placement is kept under the list's key either way.
#include "contractors/Ftrvfntw.h"
#include "tests/support/NaNastepnymOknie.h"
#include "tests/support/UiTestSupport.h"
#include "vcl/core/Registry.h"
#include "vcl/ui/StdCtrls.h"

#include <gtest/gtest.h>

using namespace trvtest;

namespace {

// The dialog is run through PodajTekstKontekstu, the call its users make, so the tests see both
// the controls during the turn and what the caller gets back.
class KontekstTest : public UiTest {
protected:
  // Runs the dialog with the step as the person's turn.
  bool Podaj(AnsiString& tekst, std::uint8_t tryb, std::function<void(TFmTRVFiltrNazwyTowaru*)> krok) {
    // Queued before the call below, which does not return until the dialog closes.
    NaNastepnymOknie<TFmTRVFiltrNazwyTowaru>(script, [krok](auto* d) {
      krok(d);
    });
    return PodajTekstKontekstu(tekst, "Kontrahenci", tryb);
  }
  // The list's name passed to the dialog is part of this key; read-only opening keeps the check
  // from creating it.
  static bool ZapisanePolozenie() {
    TRegistry r;
    return r.OpenKeyReadOnly("\\SOFTWARE\\QUILLON\\TRVWin\\Wykazy\\Kontrahenci\\Kontekst") && r.ValueExists("Left");
  }
};

TEST_F(KontekstTest, EscKeepsTheTextAndStillSavesThePlacement) {
  AnsiString tekst = "ab";
  EXPECT_FALSE(Podaj(tekst, 0, [](TFmTRVFiltrNazwyTowaru* d) {
    EXPECT_EQ(d->EdFragment->GetText(), "ab");
    d->EdFragment->SetText("xyz");
    PressKey(d, VK_ESCAPE);
  }));
  // The edited "xyz" is dropped; the caller's string changes only on confirmation.
  EXPECT_EQ(tekst, "ab");
  EXPECT_TRUE(ZapisanePolozenie());
}

TEST_F(KontekstTest, EnterInTheTextConfirmsCtrlEnterDoesNot) {
  AnsiString tekst = "ab";
  EXPECT_TRUE(Podaj(tekst, 0, [](TFmTRVFiltrNazwyTowaru* d) {
    d->SetActiveControl(d->EdFragment);
    // The caret goes behind "ab", so that the typed letter is appended.
    d->EdFragment->SetSelStart(2);
    TypeText(d, "c");
    PressKey(d, VK_RETURN, TShiftState{ssCtrl});
    // Zero means the dialog has no result yet and stays open.
    EXPECT_EQ(d->GetModalResult(), 0);
    PressKey(d, VK_RETURN);
    EXPECT_EQ(d->GetModalResult(), mrOk);
  }));
  EXPECT_EQ(tekst, "abc");
}

TEST_F(KontekstTest, AnEmptiedTextIsConfirmedAndTheModesNameTheirField) {
  // Mode 7 is outside the modes with wording of their own and falls back to the search by name.
  const struct {
    std::uint8_t tryb;
    const char* tytul;
    const char* etykieta;
  } przypadki[] = {{0, "Wyszukiwanie kontekstowe po nazwie", "Tekst w nazwie:"},
                   {1, "Wyszukiwanie kontekstowe po PKWiU", "Początek kodu:"},
                   {7, "Wyszukiwanie kontekstowe po nazwie", "Tekst w nazwie:"}};
  for (const auto& p : przypadki) {
    AnsiString tekst = " ab ";
    EXPECT_TRUE(Podaj(tekst, p.tryb, [&p](TFmTRVFiltrNazwyTowaru* d) {
      EXPECT_EQ(d->GetCaption(), p.tytul);
      EXPECT_EQ(d->LblFragment->GetCaption(), p.etykieta);
      d->EdFragment->SetText("");
      PressKey(d, VK_F2);
    }));
    // An empty text is a valid answer: the call returns true and clears the string, unlike Esc.
    EXPECT_EQ(tekst, "");
  }
}

}  // namespace
