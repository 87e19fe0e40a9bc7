// The dialog of one goods set on a database built from schema/: a new set, a
// clone, a stored set renamed with the question about its goods, the red
// label of a changed name, and the read-only dialog without right 11.
#include "framework/Utrvwder.h"
#include "goods/catalogue/Ftrvkomp.h"
#include "goods/catalogue/Utrvkomp.h"
#include "tests/goods/KompletyUiTest.h"
#include "tests/support/Komunikat.h"
#include "vcl/core/Registry.h"
#include "vcl/ui/StdCtrls.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace trvtest;

namespace {

// Compared with the first message box of a rename, so wording, spaces and \r\n breaks are all part
// of the expectation.
const char* const kPytanie =
    "UWAGA: zmieniono nazwę kompletu !\r\n"
    "Czy dla towarów dotychczas powiązanych z tym kompletem poprawić odpowiednie pole Opis ?\r\n\r\n"
    " [TAK] - zapis zmian kompletu i poprawienie pola Opis w powiązanych towarach\r\n"
    " [NIE] - tylko zapis zmian kompletu, mogą pozostać towary z nieprawidłowym wpisem\r\n"
    " [ANULUJ] - rezygnacja z zapisu mian kompletu";

// Each test first scripts what happens inside the modal dialog, then calls EdytujKomplet, which
// runs that script. The tests rely on four goods whose Opis reads "Zestaw kawowy", "zestaw
// KAWOWY", "Grill ogrodowy" and null.
class FormularzKompletu : public KompletyUiTest {
protected:
  // Uses EXPECT_NE because gtest's fatal ASSERT_ macros cannot be used in a function that returns
  // a value. A form of another class is recorded as a failure and comes back as null.
  static TFmTRVKomplet* Dialog(TCustomForm* f) {
    auto* d = dynamic_cast<TFmTRVKomplet*>(f);
    EXPECT_NE(d, nullptr);
    return d;
  }
  static bool Czerwona(TFmTRVKomplet* d) { return d->LblNazwa->GetFont()->GetColor() == clRed; }
  // Renames "Zestaw kawowy" to "Kawa i dodatki" answering the question.
  void ZmienNazwe(int odpowiedz) {
    // Only registers the handler, so it must be called before EdytujKomplet. The answer is
    // captured by value because the handler runs after ZmienNazwe has returned.
    script.OnModal([this, odpowiedz](TCustomForm* f) {
      auto* d = Dialog(f);
      d->EdNazwa->SetText("Kawa i dodatki");
      // Answers are queued before F2 is pressed, since the boxes open while that key is being
      // handled.
      script.AnswerBox(odpowiedz);
      // Only the Yes path shows a second box, the report of how many goods were corrected, and it
      // needs an OK of its own.
      if (odpowiedz == IDYES) script.AnswerBox(IDOK);
      PressKey(d, VK_F2);
    });
  }
};

TEST_F(FormularzKompletu, ANewSetIsSavedWithItsNameAndLines) {
  script.OnModal([](TCustomForm* f) {
    auto* d = Dialog(f);
    EXPECT_EQ(d->GetCaption(), "Nowy komplet");
    EXPECT_EQ(Napis(d, "OK"), "Zapisz nowy");
    EXPECT_EQ(Napis(d, "Anuluj"), "Wyjście bez zapisu");
    EXPECT_EQ(d->EdNazwa->GetText(), "");
    EXPECT_TRUE(d->EdNazwa->GetEnabled());
    EXPECT_FALSE(d->MemTekst->GetReadOnly());
    EXPECT_TRUE(d->MemTekst->GetWantReturns());
    // A new set never shows the label red.
    d->EdNazwa->SetText("  Pierogi na wagę  ");
    EXPECT_FALSE(Czerwona(d));
    d->MemTekst->SetText("Polecić śmietanę 18%\r\nCebulka prażona gratis");
    CheckWindow(d, "FmTRVKomplet");
    PressKey(d, VK_F2);
  });
  // A name made only of spaces counts as no name: with the flag true it opens an empty new set,
  // not a clone.
  EXPECT_TRUE(EdytujKomplet(wykazy.get(), true, "   "));
  EXPECT_TRUE(script.boxes.empty());
  // The name was typed with spaces around it, and finding the row without the leading ones shows
  // that they were trimmed. Both lines of text sit in the single row with Id 1.
  EXPECT_EQ(Tekst("select Sciezka from Zasob where Tabela = 1001 and Id = 1 and Typ = 'Pierogi na wagę'"),
            "Polecić śmietanę 18%\r\nCebulka prażona gratis");
  // The second argument of OpenKey forbids creating the key, so the call succeeds only if the key
  // exists once the dialog has closed.
  TRegistry r;
  EXPECT_TRUE(r.OpenKey("SOFTWARE\\QUILLON\\TRVWin\\Formularze\\Komplet", false));
}

TEST_F(FormularzKompletu, AStoredSetShowsItsNameAndEveryRowOfItsText) {
  script.OnModal([](TCustomForm* f) {
    auto* d = Dialog(f);
    EXPECT_EQ(d->GetCaption(), "Szczegóły kompletu");
    EXPECT_EQ(Napis(d, "OK"), "Zapisz zmiany");
    EXPECT_EQ(d->EdNazwa->GetText(), "Zestaw kawowy");
    // The set is stored in two rows, yet its text appears as one run of three lines.
    EXPECT_EQ(d->MemTekst->GetText(), "Zaproponuj filiżanki i spodeczki.\r\nCukier gratis\r\nŁyżeczki w promocji");
    CheckWindow(d, "FmTRVKompletSzczegoly");
    PressKey(d, VK_ESCAPE);
  });
  EXPECT_FALSE(EdytujKomplet(wykazy.get(), false, "Zestaw kawowy"));
  // Still two rows after Escape. A save would have packed the text into one, as the renaming tests
  // show.
  EXPECT_EQ(Liczba("select count(*) from Zasob where Tabela = 1001 and Typ = 'Zestaw kawowy'"), 2);
  // A set gone meanwhile.
  EXPECT_EQ(Kod([&] { EdytujKomplet(wykazy.get(), false, "Zestaw herbaciany"); }), 2001);
}

TEST_F(FormularzKompletu, TheLabelTurnsRedWhileTheNormalisedNameDiffers) {
  script.OnModal([](TCustomForm* f) {
    auto* d = Dialog(f);
    EXPECT_FALSE(Czerwona(d));
    d->EdNazwa->SetFocus();
    // Emptied first so that the typed characters make up the whole name.
    d->EdNazwa->SetText("");
    TypeText(d->EdNazwa, "Zestaw kawowy");
    EXPECT_FALSE(Czerwona(d));
    TypeText(d->EdNazwa, "x");
    EXPECT_TRUE(Czerwona(d));
    PressKey(d->EdNazwa, VK_BACK);
    EXPECT_FALSE(Czerwona(d));
    // Letter case and outer spaces do not count as a change, while an added " 2" or an empty name
    // does. In the last case an x far behind the name, after a long run of spaces, does not count
    // either.
    const struct {
      const char* tekst;
      bool czerwona;
    } przypadki[] = {{"ZESTAW KAWOWY", false},
                     {"   zestaw kawowy   ", false},
                     {"Zestaw kawowy 2", true},
                     {"", true},
                     {"Zestaw kawowy                                    x", false}};
    for (const auto& p : przypadki) {
      SCOPED_TRACE(p.tekst);
      d->EdNazwa->SetText(p.tekst);
      EXPECT_EQ(Czerwona(d), p.czerwona);
    }
    PressKey(d, VK_ESCAPE);
  });
  EXPECT_FALSE(EdytujKomplet(wykazy.get(), false, "Zestaw kawowy"));
}

TEST_F(FormularzKompletu, RenamingWithYesRepointsTheGoods) {
  ZmienNazwe(IDYES);
  EXPECT_TRUE(EdytujKomplet(wykazy.get(), false, "Zestaw kawowy"));
  // Fatal on purpose, because the lines below index both boxes.
  ASSERT_EQ(script.boxes.size(), 2u);
  EXPECT_THAT(script.boxes[0], Komunikat("Modyfikacja kompletu", kPytanie));
  EXPECT_EQ(script.boxes[0].Icon, static_cast<UINT>(MB_ICONQUESTION));
  EXPECT_THAT(script.boxes[1], Komunikat("Zmieniono komplet", "Poprawiono odpowiednie pole Opis dla towarów: 2"));
  // The goods are matched without regard to letter case: "zestaw KAWOWY" is corrected too, which
  // gives the 2 in the report. The other set's goods and the null stay as they were.
  EXPECT_EQ(Opisy(), "Kawa i dodatki|Kawa i dodatki|Grill ogrodowy|<null>");
  // The two rows' lines fit one row now.
  EXPECT_EQ(Tekst("select Sciezka from Zasob where Tabela = 1001 and Id = 1 and Typ = 'Kawa i dodatki'"),
            "Zaproponuj filiżanki i spodeczki.\r\nCukier gratis\r\nŁyżeczki w promocji");
  EXPECT_EQ(Liczba("select count(*) from Zasob where Tabela = 1001 and Typ = 'Zestaw kawowy'"), 0);
}

TEST_F(FormularzKompletu, RenamingWithNoKeepsTheGoodsAndCancelKeepsTheDialog) {
  ZmienNazwe(IDNO);
  EXPECT_TRUE(EdytujKomplet(wykazy.get(), false, "Zestaw kawowy"));
  ASSERT_EQ(script.boxes.size(), 1u);
  // The set itself is renamed, but both goods keep the old name, each in its own spelling.
  EXPECT_EQ(Opisy(), "Zestaw kawowy|zestaw KAWOWY|Grill ogrodowy|<null>");
  EXPECT_EQ(Liczba("select count(*) from Zasob where Tabela = 1001 and Typ = 'Kawa i dodatki'"), 1);

  script.Clear();
  script.OnModal([this](TCustomForm* f) {
    auto* d = Dialog(f);
    d->EdNazwa->SetText("Grill węglowy");
    script.AnswerBox(IDCANCEL);
    PressKey(d, VK_F2);
    // A modal result of 0 means the dialog is still open: Cancel abandons the save, not the
    // editing, and the typed name stays in the field.
    EXPECT_EQ(d->GetModalResult(), 0);
    EXPECT_EQ(d->EdNazwa->GetText(), "Grill węglowy");
    PressKey(d, VK_ESCAPE);
  });
  EXPECT_FALSE(EdytujKomplet(wykazy.get(), false, "Grill ogrodowy"));
  EXPECT_EQ(Liczba("select count(*) from Zasob where Tabela = 1001 and Typ = 'Grill ogrodowy'"), 1);
  EXPECT_EQ(Opisy(), "Zestaw kawowy|zestaw KAWOWY|Grill ogrodowy|<null>");
}

// The flag true together with an existing name opens a clone: captions of a new set, but name and
// text filled in from the source. Both refused saves leave the dialog open, so a third F2 with a
// free name can still succeed.
TEST_F(FormularzKompletu, ACloneSavedUnderItsOwnNameStaysOpenWith2916) {
  script.OnModal([this](TCustomForm* f) {
    auto* d = Dialog(f);
    EXPECT_EQ(d->GetCaption(), "Nowy komplet");
    EXPECT_EQ(Napis(d, "OK"), "Zapisz nowy");
    EXPECT_EQ(d->EdNazwa->GetText(), "Grill ogrodowy");
    PressKey(d, VK_F2);
    EXPECT_EQ(d->GetModalResult(), 0);
    EXPECT_EQ(Blad(), "Nazwa kompletu wykorzystana | Już jest w bazie komplet o tej nazwie");
    // No name: 2915.
    d->EdNazwa->SetText("   ");
    PressKey(d, VK_F2);
    EXPECT_EQ(d->GetModalResult(), 0);
    EXPECT_EQ(Blad(), "Brak nazwy kompletu | Nie można zapisać kompletu z pustą nazwą");
    d->EdNazwa->SetText("Grill elektryczny");
    PressKey(d, VK_F2);
  });
  EXPECT_TRUE(EdytujKomplet(wykazy.get(), true, "Grill ogrodowy"));
  // The name now differs from the source's, but a clone is a new set, so no question about goods
  // is asked.
  EXPECT_TRUE(script.boxes.empty());
  // The handler never touches the text field, so this text was carried over from the source set.
  EXPECT_EQ(Tekst("select Sciezka from Zasob where Tabela = 1001 and Typ = 'Grill elektryczny'"),
            "Węgiel drzewny, rozpałka i tacki aluminiowe");
  EXPECT_EQ(Liczba("select count(*) from Zasob where Tabela = 1001 and Typ = 'Grill ogrodowy'"), 1);
  EXPECT_EQ(Opisy(), "Zestaw kawowy|zestaw KAWOWY|Grill ogrodowy|<null>");
}

TEST_F(FormularzKompletu, WithoutRightElevenTheDialogIsReadOnly) {
  // Grants 12 without 11, and must come before the dialog is opened for the captions and fields to
  // reflect it.
  Prawa({12});
  script.OnModal([](TCustomForm* f) {
    auto* d = Dialog(f);
    EXPECT_FALSE(Widoczny(d, "OK"));
    EXPECT_FALSE(Dostepny(d, "OK"));
    EXPECT_EQ(Napis(d, "Anuluj"), "Powrót");
    EXPECT_FALSE(d->EdNazwa->GetEnabled());
    EXPECT_TRUE(d->MemTekst->GetReadOnly());
    EXPECT_FALSE(d->MemTekst->GetWantReturns());
    CheckWindow(d, "FmTRVKompletPodglad");
    // A changed text is neither stored nor saved.
    d->EdNazwa->SetText("Zestaw do kawy");
    // The same kind of change turns the label red in an editable dialog; here it has no effect.
    EXPECT_FALSE(Czerwona(d));
    PressKey(d, VK_F2);
    EXPECT_EQ(d->GetModalResult(), 0);
    PressKey(d, VK_ESCAPE);
  });
  EXPECT_FALSE(EdytujKomplet(wykazy.get(), false, "Zestaw kawowy"));
  EXPECT_TRUE(script.boxes.empty());
  // Two rows as before, so F2 wrote nothing: a save would have merged them into one.
  EXPECT_EQ(Liczba("select count(*) from Zasob where Tabela = 1001 and Typ = 'Zestaw kawowy'"), 2);
}

}  // namespace
