// The question for the logged-in user's own password before a service
// operation: installed for the database layer, driven through its keys.
#include "framework/Ftrvhsrw.h"
#include "controls/Velstbtn.h"
#include "tests/support/TestDb.h"
#include "tests/support/UiTestSupport.h"
#include "trvdb/Trvexcep.h"
#include "trvdb/Trvhaslo.h"
#include "vcl/core/Registry.h"
#include "vcl/ui/Graphics.h"
#include "vcl/ui/StdCtrls.h"

#include <QFontMetrics>
#include <QImage>

#include <gtest/gtest.h>

using namespace trvtest;

namespace {

// Connects a fresh test database as user admin and installs the password question, so that a
// database call can open the dialog and a scripted person can answer it.
class HasloSerwisowe : public UiTest {
protected:
  void SetUp() override {
    UiTest::SetUp();
    dbPath = CreateTestDatabase(tmp.Path());
    baza = std::make_unique<TTRVBazaDanych>();
    baza->Polacz(dbPath, 0, "admin", "", false);
    ZainstalujPytanieOHaslo();
  }
  void TearDown() override {
    // The question is taken out before the connection goes, in the reverse order of SetUp.
    UstawPytanieOHaslo(nullptr);
    baza.reset();
    UiTest::TearDown();
  }
  // The person's turn: types the text and presses the key.
  void Osoba(const std::string& tekst, WORD klawisz) {
    // The handler runs when the dialog opens, so this is called before the operation that asks.
    // The focus is checked first, because the person types without clicking into the field.
    script.OnModal([tekst, klawisz](TCustomForm* f) {
      auto* d = dynamic_cast<TFmTRVHasloSerwisowe*>(f);
      ASSERT_NE(d, nullptr);
      EXPECT_EQ(d->GetActiveControl(), d->EdHaslo);
      TypeText(d, tekst);
      PressKey(d, klawisz);
    });
  }
  std::string dbPath;
  std::unique_ptr<TTRVBazaDanych> baza;
};

TEST_F(HasloSerwisowe, TheOwnPasswordLetsTheOperationGoOnAnythingElseStopsIt) {
  baza->ZapiszHasloUzytkownika(1, "Serwis 1");
  Osoba("Serwis 1", VK_RETURN);
  EXPECT_NO_THROW(baza->WeryfikacjaHaslaPrzedOperacjaSerwisowa(3));
  // The small first letter makes it a different password. F2 accepts just as Enter does: the
  // result is the wrong-password error, not the EAbort of a cancelled question.
  Osoba("serwis 1", VK_F2);
  try {
    baza->WeryfikacjaHaslaPrzedOperacjaSerwisowa(3);
    FAIL() << "a wrong password passed";
  } catch (const ETRVBladBazy& e) {
    EXPECT_EQ(e.GetKod(), ETRVBladBazy::ZleHaslo);
    EXPECT_EQ(e.VelMessage(), "Nieprawidłowe hasło");
  }
  // Typed with a blank after it, as it was set (trimmed): the same password.
  Osoba("Serwis 1 ", VK_RETURN);
  EXPECT_NO_THROW(baza->WeryfikacjaHaslaPrzedOperacjaSerwisowa(3));
  // Escape cancels even though the right password has been typed.
  Osoba("Serwis 1", VK_ESCAPE);
  EXPECT_THROW(baza->WeryfikacjaHaslaPrzedOperacjaSerwisowa(3), EAbort);
  TRegistry r;
  EXPECT_TRUE(r.OpenKeyReadOnly("\\SOFTWARE\\QUILLON\\TRVWin\\Okna\\HasloSerwisowe") && r.ValueExists("Left"));
}

TEST_F(HasloSerwisowe, TheDialogNamesTheUserAndItsCaptionsFit) {
  // A cancelled question must leave this value alone, which the last check compares.
  AnsiString haslo = "bez zmian";
  script.OnModal([](TCustomForm* f) {
    auto* d = dynamic_cast<TFmTRVHasloSerwisowe*>(f);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->LblUzytkownik->GetCaption(), "Operacja wymaga hasła użytkownika Małgorzata.");
    EXPECT_EQ(d->EdHaslo->GetPasswordChar(), U'*');
    for (TLabel* l : {d->LblUzytkownik, d->LblHaslo}) {
      QFontMetrics m(l->GetFont()->ToQFont());
      EXPECT_LE(m.horizontalAdvance(QString::fromStdString(l->GetCaption())), l->GetWidth()) << l->GetCaption();
    }
    EXPECT_LE(d->LblHaslo->GetLeft() + d->LblHaslo->GetWidth(), d->EdHaslo->GetLeft());
    QFontMetrics m(d->GetFont()->ToQFont());
    EXPECT_LE(m.horizontalAdvance(QString::fromStdString(d->GetCaption())) + 70, d->GetWidth());
    TypeText(d, "ćma");
    // Ctrl+Enter must not accept: the modal result stays 0 and the window is still there for the
    // picture.
    PressKey(d, VK_RETURN, TShiftState{ssCtrl});
    EXPECT_EQ(d->GetModalResult(), 0);
    EXPECT_TRUE(Grab(d).save(QString::fromStdString(WindowPngPath("haslo_serwisowe"))));
    CheckWindow(d, "HasloSerwisowe");
    PressKey(d, VK_ESCAPE);
  });
  // The blanks round the name are trimmed: the label above is expected to show it directly before
  // the full stop.
  EXPECT_FALSE(PodajHasloSerwisowe(3, " Małgorzata ", haslo));
  EXPECT_EQ(haslo, "bez zmian");
}

}  // namespace
