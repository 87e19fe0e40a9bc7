// The password dialog driven through its keys: "OK" only while both entries
// are equal as typed, Enter moves from the first entry and confirms in the
// second, the result comes back without blanks around it, a cancel keeps
// the caller's text, and the placement is kept either way.
#include "admin/Ftrvhasl.h"
#include "controls/Velstbtn.h"
#include "tests/support/NaNastepnymOknie.h"
#include "tests/support/UiTestSupport.h"
#include "vcl/core/Registry.h"
#include "vcl/ui/Graphics.h"
#include "vcl/ui/StdCtrls.h"

#include <QFontMetrics>
#include <QImage>

#include <gtest/gtest.h>

using namespace trvtest;

namespace {

// Runs the password dialog without a database. Podaj queues a step, then calls PodajPierwszeHaslo,
// which shows the dialog modally and writes the result back into the caller's string. The steps
// work through keys and watch the OK button, the focus and the modal result; the returned text and
// the placement in the registry are checked after the dialog has closed.
class PierwszeHaslo : public UiTest {
protected:
  // haslo goes in and comes out: it is replaced on OK and left as it was on a cancel. nowe chooses
  // between the two sets of captions.
  bool Podaj(AnsiString& haslo, bool nowe, std::function<void(TFmTRVPierwszeHaslo*)> krok) {
    NaNastepnymOknie<TFmTRVPierwszeHaslo>(script, [krok](auto* d) {
      krok(d);
    });
    return PodajPierwszeHaslo(haslo, nowe);
  }
  static TMStatusButton* Ok(TFmTRVPierwszeHaslo* d) { return d->StatBar->FindButton("OK"); }
  // The "Left" value stands for the whole placement, so a key without it does not count as saved.
  static bool ZapisanePolozenie() {
    TRegistry r;
    return r.OpenKeyReadOnly("\\SOFTWARE\\QUILLON\\TRVWin\\Okna\\PierwszeHaslo") && r.ValueExists("Left");
  }
  static void UsunPolozenie() {
    TRegistry r;
    r.DeleteKey("\\SOFTWARE\\QUILLON\\TRVWin\\Okna\\PierwszeHaslo");
  }
  // Types into the first entry, Enter, into the second.
  static void Wpisz(TFmTRVPierwszeHaslo* d, const std::string& a, const std::string& b) {
    d->SetActiveControl(d->EdHaslo1);
    TypeText(d, a);
    PressKey(d, VK_RETURN);
    // Enter in the first entry only moves the focus on; the result is still 0, so the dialog stays
    // open for the second text.
    EXPECT_EQ(d->GetActiveControl(), d->EdHaslo2);
    EXPECT_EQ(d->GetModalResult(), 0);
    TypeText(d, b);
  }
};

TEST_F(PierwszeHaslo, EntriesDifferingByATrailingBlankKeepOkDisabled) {
  AnsiString haslo = "bez zmian";
  EXPECT_TRUE(Podaj(haslo, false, [](TFmTRVPierwszeHaslo* d) {
    // The entries are compared with their blanks, though the result is returned without them.
    // These two would be equal once trimmed and must still block OK.
    Wpisz(d, "abc", "abc ");
    EXPECT_FALSE(Ok(d)->GetEnabled());
    EXPECT_EQ(Ok(d)->GetShortCutText(), "F2, Enter");
    PressKey(d, VK_F2);
    PressKey(d, VK_RETURN);
    EXPECT_EQ(d->GetModalResult(), 0);
    PressKey(d, VK_BACK);
    EXPECT_TRUE(Ok(d)->GetEnabled());
    d->SetActiveControl(d->EdHaslo1);
    // Enter confirms only from the second entry, so the shortcut text depends on the focus and is
    // worked out again here after the move.
    d->UstawStan();
    EXPECT_EQ(Ok(d)->GetShortCutText(), "");
    d->SetActiveControl(d->EdHaslo2);
    PressKey(d, VK_RETURN);
    EXPECT_EQ(d->GetModalResult(), mrOk);
  }));
  EXPECT_EQ(haslo, "abc");
}

TEST_F(PierwszeHaslo, APasswordTypedTwiceWithBlanksAroundComesBackWithoutThem) {
  AnsiString haslo;
  EXPECT_TRUE(Podaj(haslo, true, [](TFmTRVPierwszeHaslo* d) {
    // Blanks at both ends go, while the one inside "Źdźbło 7" stays.
    Wpisz(d, "  Źdźbło 7 ", "  Źdźbło 7 ");
    // Ctrl+Enter in the second entry does nothing.
    PressKey(d, VK_RETURN, TShiftState{ssCtrl});
    EXPECT_EQ(d->GetModalResult(), 0);
    EXPECT_EQ(d->GetActiveControl(), d->EdHaslo2);
    PressKey(d, VK_F2);
    EXPECT_EQ(d->GetModalResult(), mrOk);
  }));
  EXPECT_EQ(haslo, "Źdźbło 7");
}

TEST_F(PierwszeHaslo, CancelLeavesTheCallersTextAndBothWaysKeepThePlacement) {
  const struct {
    WORD klawisz;
    bool wynik;
    const char* haslo;
  } przypadki[] = {{VK_ESCAPE, false, "stare"}, {VK_F2, true, ""}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.wynik);
    // Removes the placement of an earlier pass or run, which would otherwise satisfy the check at
    // the end.
    UsunPolozenie();
    AnsiString haslo = "stare";
    EXPECT_EQ(Podaj(haslo, false,
                    [&p](TFmTRVPierwszeHaslo* d) {
                      // Two empty entries are equal.
                      EXPECT_TRUE(Ok(d)->GetEnabled());
                      d->SetActiveControl(d->EdHaslo1);
                      TypeText(d, "x");
                      // OK needs equal entries, so the "x" is taken back before F2. Escape has to
                      // work with the entries different.
                      if (p.klawisz == VK_F2) PressKey(d, VK_BACK);
                      PressKey(d, p.klawisz);
                    }),
              p.wynik);
    EXPECT_EQ(haslo, p.haslo);
    EXPECT_TRUE(ZapisanePolozenie());
  }
}

TEST_F(PierwszeHaslo, EntriesHoldSixteenCharactersShownAsStars) {
  AnsiString haslo;
  EXPECT_TRUE(Podaj(haslo, false, [](TFmTRVPierwszeHaslo* d) {
    EXPECT_EQ(d->EdHaslo1->GetPasswordChar(), U'*');
    EXPECT_EQ(d->EdHaslo2->GetPasswordChar(), U'*');
    Wpisz(d, "ąęćłńóśźż0123456789", "ąęćłńóśźż0123456789");
    // Nine Polish letters and seven digits make sixteen characters. The limit counts characters,
    // not bytes, of which each of those letters takes two in UTF-8.
    EXPECT_EQ(d->EdHaslo1->GetText(), "ąęćłńóśźż0123456");
    PressKey(d, VK_RETURN);
  }));
  EXPECT_EQ(haslo, "ąęćłńóśźż0123456");
}

TEST_F(PierwszeHaslo, BothModesShowTheirCaptionsWhollyAndArePictured) {
  const struct {
    bool nowe;
    const char* tytul;
    const char* etykieta;
    const char* plik;
  } przypadki[] = {{false, "Podaj hasło dla nowego użytkownika", "Początkowe hasło", "pierwsze_haslo.png"},
                   {true, "Podaj nowe hasło", "Hasło", "nowe_haslo.png"}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.tytul);
    AnsiString haslo;
    EXPECT_FALSE(Podaj(haslo, p.nowe, [&p](TFmTRVPierwszeHaslo* d) {
      EXPECT_EQ(d->GetCaption(), p.tytul);
      EXPECT_EQ(d->LblHaslo1->GetCaption(), p.etykieta);
      EXPECT_EQ(d->LblHaslo2->GetCaption(), "Powtórz hasło:");
      EXPECT_EQ(d->GetClientWidth(), 305);
      // Every caption fits its control; the window's beside its icon and close box.
      for (TLabel* l : {d->LblHaslo1, d->LblHaslo2}) {
        QFontMetrics m(l->GetFont()->ToQFont());
        EXPECT_LE(m.horizontalAdvance(QString::fromStdString(l->GetCaption())), l->GetWidth()) << l->GetCaption();
        EXPECT_LE(l->GetLeft() + l->GetWidth(), d->EdHaslo1->GetLeft());
      }
      QFontMetrics m(d->GetFont()->ToQFont());
      // The 70 pixels on top of the text are the room kept for the icon and the close box.
      EXPECT_LE(m.horizontalAdvance(QString::fromStdString(d->GetCaption())) + 70, d->GetWidth());
      d->SetActiveControl(d->EdHaslo1);
      // Only the first entry is filled, for the picture's stars; the step then cancels, hence the
      // expected false.
      TypeText(d, "tajne");
      QImage obraz = Grab(d);
      EXPECT_TRUE(obraz.save(QString::fromStdString(p.plik)));
      CheckWindow(d, p.nowe ? "NoweHaslo" : "PierwszeHaslo");
      PressKey(d, VK_ESCAPE);
    }));
  }
}

}  // namespace
