// The FTP password dialog on the offscreen platform: typed twice, "OK" only
// for equal entries, the password trimmed, Esc leaving the caller's text.
#include "contractors/Ftrvpwd.h"
#include "controls/Velstbtn.h"
#include "tests/support/OknaTestSupport.h"
#include "tests/support/UiTestSupport.h"
#include "vcl/core/Registry.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/StdCtrls.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace trvtest;

namespace {

// Each test hands Podaj a step that acts as the person at the dialog: it types, presses keys and
// looks at the OK button while the dialog is up. After the dialog closes, the test body checks the
// returned flag and the caller's string. That string mostly starts as "stare", so an untouched
// text can be told from one replaced by an empty password. The last test also follows the dialog's
// position through the registry, in both directions.
class HasloFtp : public UiTest {
protected:
  // Runs PodajHasloFtp with the dialog driven by krok.
  bool Podaj(AnsiString& haslo, std::function<void(TFmTRVPWD*)> krok) {
    // The step is registered first, because PodajHasloFtp returns with the dialog's outcome and by
    // then there is no dialog left to drive.
    NaOknie<TFmTRVPWD>(script, krok);
    return PodajHasloFtp(haslo);
  }
  static bool OkWlaczony(TFmTRVPWD* d) { return d->StatBar->FindButton("OK")->GetEnabled(); }
  // Types a text into an edit, as the keyboard does.
  static void Wpisz(TFmTRVPWD* d, TEdit* e, const std::string& tekst) {
    // TypeText gets the form and not the edit, so the focus decides where the characters land.
    d->AktywujKontrolke(e);
    TypeText(d, tekst);
  }
};

TEST_F(HasloFtp, EqualEntriesWithTrailingBlanksGiveTheTrimmedPassword) {
  AnsiString haslo = "stare";
  EXPECT_TRUE(Podaj(haslo, [](TFmTRVPWD* d) {
    EXPECT_EQ(d->GetCaption(), "Podaj hasło konta FTP");
    EXPECT_EQ(d->EdHaslo1->GetPasswordChar(), U'*');
    EXPECT_EQ(d->EdHaslo1->GetMaxLength(), 16);
    Wpisz(d, d->EdHaslo1, "Żółw-77  ");
    Wpisz(d, d->EdHaslo2, "Żółw-77");
    // The raw texts are compared: two trailing blanks make the entries differ, though trimmed they
    // would be equal.
    EXPECT_FALSE(OkWlaczony(d));
    EXPECT_EQ(d->StatBar->FindButton("OK")->GetShortCutText(), "F2, Enter");
    // The focus is still in the second entry, so the blanks complete it and both texts are 9
    // characters long.
    TypeText(d, "  ");
    EXPECT_TRUE(OkWlaczony(d));
    EXPECT_EQ(CheckWindow(d, "FmTRVPWD"), WindowPngPath("FmTRVPWD"));
    PressKey(d, VK_RETURN);
  }));
  EXPECT_EQ(haslo, "Żółw-77");
  EXPECT_TRUE(script.boxes.empty());
}

TEST_F(HasloFtp, EntriesDifferingInLetterCaseKeepOkDisabled) {
  AnsiString haslo = "stare";
  EXPECT_FALSE(Podaj(haslo, [](TFmTRVPWD* d) {
    Wpisz(d, d->EdHaslo1, "Sklep");
    Wpisz(d, d->EdHaslo2, "sklep");
    EXPECT_FALSE(OkWlaczony(d));
    PressKey(d, VK_F2);
    // mrNone means the key did not close the dialog; a disabled OK holds back its shortcuts too.
    EXPECT_EQ(d->GetModalResult(), mrNone);
    PressKey(d, VK_RETURN);
    EXPECT_EQ(d->GetModalResult(), mrNone);
    d->AktywujKontrolke(d->EdHaslo1);
    // The shortcut text follows the focus, not the comparison: in the second entry it reads "F2,
    // Enter" even while OK is disabled.
    EXPECT_EQ(d->StatBar->FindButton("OK")->GetShortCutText(), "");
  }));
  EXPECT_EQ(haslo, "stare");
}

TEST_F(HasloFtp, TwoEmptyEntriesGiveAnEmptyPassword) {
  AnsiString haslo = "stare";
  EXPECT_TRUE(Podaj(haslo, [](TFmTRVPWD* d) {
    // Nothing has been typed, and two empty texts count as equal.
    EXPECT_TRUE(OkWlaczony(d));
    PressKey(d, VK_F2);
  }));
  EXPECT_EQ(haslo, "");
}

TEST_F(HasloFtp, EscLeavesTheCallersText) {
  AnsiString haslo = "stare";
  EXPECT_FALSE(Podaj(haslo, [](TFmTRVPWD* d) {
    Wpisz(d, d->EdHaslo1, "nowe");
    Wpisz(d, d->EdHaslo2, "nowe");
    PressKey(d, VK_ESCAPE);
    EXPECT_EQ(d->GetModalResult(), mrCancel);
  }));
  EXPECT_EQ(haslo, "stare");
}

// The dialog is placed under "Okna\FTP_PWD": written on both ways out and
// read when it opens; a key is drawn at the left of the entries.
TEST_F(HasloFtp, PlacementUnderOknaFtpPwd) {
  const char* klucz = "\\SOFTWARE\\QUILLON\\TRVWin\\Okna\\FTP_PWD";
  for (WORD klawisz : {VK_ESCAPE, VK_F2}) {
    SCOPED_TRACE(klawisz);
    // Removed in each round, so a "Left" value found afterwards was written by this way of
    // closing.
    TRegistry().DeleteKey(klucz);
    AnsiString haslo = "stare";
    Podaj(haslo, [klawisz](TFmTRVPWD* d) {
      ASSERT_NE(d->Image, nullptr);
      EXPECT_FALSE(d->Image->GetPicture()->GetGraphic()->GetEmpty());
      EXPECT_LE(d->Image->GetLeft() + d->Image->GetWidth(), d->LblHaslo1->GetLeft());
      PressKey(d, klawisz);
    });
    TRegistry r;
    EXPECT_TRUE(r.OpenKeyReadOnly(klucz) && r.ValueExists("Left"));
  }
  {
    TRegistry r;
    ASSERT_TRUE(r.OpenKey(klucz, true));
    r.WriteInteger("Left", 137);
    r.WriteInteger("Top", 91);
  }
  AnsiString haslo;
  // Start values that differ from the stored position, so a step that did not run fails the checks
  // below.
  int lewa = -1, gora = -1;
  Podaj(haslo, [&](TFmTRVPWD* d) {
    lewa = d->GetLeft();
    gora = d->GetTop();
    PressKey(d, VK_ESCAPE);
  });
  EXPECT_EQ(lewa, 137);
  EXPECT_EQ(gora, 91);
}

}  // namespace
