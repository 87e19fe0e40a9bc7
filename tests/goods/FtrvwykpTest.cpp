// The window of goods sets on a database built from schema/: where it opens,
// picking by Enter, F2 and a double click, details by Ctrl+Enter, adding,
// deleting with the question about the goods, the rows' menu, the refresh
// on the same name, and a user without right 11.
#include "controls/Msection.h"
#include "controls/Umheader.h"
#include "controls/Velgrid.h"
#include "goods/catalogue/Ftrvkomp.h"
#include "goods/catalogue/Ftrvwykp.h"
#include "goods/catalogue/Utrvkomp.h"
#include "qx7data/Kmquery.h"
#include "tests/goods/KompletyUiTest.h"
#include "tests/support/Komunikat.h"
#include "tests/support/NaNastepnymOknie.h"
#include "tests/support/UsunKlawiszemDel.h"
#include "vcl/core/Registry.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/Menus.h"
#include "vcl/ui/StdCtrls.h"

#include <gtest/gtest.h>

#include <string>

using namespace trvtest;

namespace {

// Each test hands the fixture a step, lets WybierzKomplet open the list modally, and then checks
// three things: the returned answer, the name variable and what the database holds. The step runs
// while the window is open, so it both checks the window and closes it, with Escape for a refusal
// or a pick for an answer. Dialogs and message boxes that the step will cause have to be announced
// to script before the key that opens them. The constant below is the exact text expected in the
// question asked before a set is deleted.
const char* const kPytanie =
    "Komplet o nazwie Grill ogrodowy zostanie usunięty.\r\n"
    "Czy dla towarów dotychczas powiązanych z tym kompletem wyczyścić odpowiednie pole Opis ?\r\n\r\n"
    " [TAK] - usunięcie kompletu i wyczyszczenie pola Opis w powiązanych towarach\r\n"
    " [NIE] - tylko usunięcie kompletu, mogą pozostać towary z nieprawidłowym wpisem\r\n"
    " [ANULUJ] - rezygnacja z usunięcia tego kompletu";

// The helpers read the window through its grid and its list of sets, so a test can compare what is
// displayed with what is current. The data comes from the base fixture: the list starts with three
// sets, in the order Grill ogrodowy, Śniadanie szkolne, Zestaw kawowy.
class WykazKompletow : public KompletyUiTest {
protected:
  // A window of another class is reported but does not end the test, and null is returned, so the
  // caller has to check the pointer before using it.
  static TFmTRVWykazKompletow* Okno(TCustomForm* f) {
    auto* o = dynamic_cast<TFmTRVWykazKompletow*>(f);
    EXPECT_NE(o, nullptr);
    return o;
  }
  static std::string Biezacy(TFmTRVWykazKompletow* o) { return o->Komplety->GetNazwa(); }
  static std::string Komorka(TFmTRVWykazKompletow* o, int kolumna, int wiersz) {
    AnsiString t;
    o->GrDane->DoGetText(kolumna, wiersz, t);
    return t;
  }
  // Mouse helpers take points and not row numbers, so the row is turned into the middle of its
  // cell in column 0.
  static TPoint SrodekWiersza(TFmTRVWykazKompletow* o, int wiersz) {
    const TRect r = o->GrDane->CellRect(0, wiersz);
    return TPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
  }
  // Opens the window on nazwa; krok drives it. The answer of WybierzKomplet.
  bool Wybierz(AnsiString& nazwa, std::function<void(TFmTRVWykazKompletow*)> krok) {
    // The step has to be registered before WybierzKomplet is called, because that call comes back
    // only when the modal window has closed. nazwa goes in as the name to open on and comes out as
    // the picked name; a refusal leaves it as it was.
    script.OnModal([krok](TCustomForm* f) {
      auto* o = Okno(f);
      if (o) krok(o);
    });
    return WybierzKomplet(wykazy.get(), nazwa);
  }
};

TEST_F(WykazKompletow, OpensOnTheSetOfTheNameOrOnTheFirstOne) {
  // The spelling differs from the stored "Zestaw kawowy" on purpose: the name is matched without
  // regard to case and the window opens on row 2.
  AnsiString nazwa = "ZESTAW kawowy";
  EXPECT_FALSE(Wybierz(nazwa, [](TFmTRVWykazKompletow* o) {
    EXPECT_EQ(o->GetCaption(), "Wykaz kompletów dla towarów (podpowiedzi dla sprzedawcy) ");
    EXPECT_EQ(o->PanOpis->GetCaption(), "Wybierz jeden z kompletów:");
    EXPECT_EQ(Biezacy(o), "Zestaw kawowy");
    EXPECT_EQ(o->GrDane->GetSelRow(), 2);
    EXPECT_EQ(Komorka(o, 0, 0), "Grill ogrodowy");
    EXPECT_EQ(Komorka(o, 1, 0), "Węgiel drzewny, rozpałka i tacki aluminiowe...");
    EXPECT_EQ(Komorka(o, 0, 1), "Śniadanie szkolne");
    EXPECT_EQ(Komorka(o, 1, 1), "");
    EXPECT_EQ(Komorka(o, 1, 2), "Zaproponuj filiżanki i spodeczki....");
    EXPECT_EQ(Napis(o, "OK"), "Wybór");
    EXPECT_EQ(Napis(o, "Anuluj"), "Rezygnacja");
    EXPECT_EQ(o->StatBar->FindButton("OK")->GetShortCutText(), "F2, Enter");
    for (const char* b : {"OK", "Szczegoly", "Dodaj", "Klonuj", "Usun", "Odswiez"}) {
      SCOPED_TRACE(b);
      EXPECT_TRUE(Dostepny(o, b));
    }
    CheckWindow(o, "FmTRVWykazKompletow");
    PressKey(o, VK_ESCAPE);
  }));
  // After Escape the caller's own spelling is still there, not replaced by the one stored in the
  // database.
  EXPECT_EQ(nazwa, "ZESTAW kawowy");

  // An unknown name, an empty one and one of blanks alone all fall back to row 0.
  for (const char* n : {"Zestaw herbaciany", "", "   "}) {
    SCOPED_TRACE(n);
    AnsiString inna = n;
    EXPECT_FALSE(Wybierz(inna, [](TFmTRVWykazKompletow* o) {
      EXPECT_EQ(o->GrDane->GetSelRow(), 0);
      EXPECT_EQ(Biezacy(o), "Grill ogrodowy");
      PressKey(o, VK_ESCAPE);
    }));
  }

  // With no sets left there is no current row, so the position is -1 and the actions that need a
  // row are disabled, while adding stays possible.
  baza->ExecSQL("delete from Zasob");
  EXPECT_FALSE(Wybierz(nazwa, [](TFmTRVWykazKompletow* o) {
    EXPECT_EQ(o->Komplety->GetPozycja(), -1);
    for (const char* b : {"OK", "Szczegoly", "Klonuj", "Usun"}) {
      SCOPED_TRACE(b);
      EXPECT_FALSE(Dostepny(o, b));
    }
    EXPECT_TRUE(Dostepny(o, "Dodaj"));
    EXPECT_EQ(o->StatBar->FindButton("OK")->GetShortCutText(), "");
    // Enter on an empty list does nothing.
    o->GrDane->SetFocus();
    PressKey(o->GrDane, VK_RETURN);
    // A modal result of 0 means that the window has not been told to close, so Enter did not pick
    // anything.
    EXPECT_EQ(o->GetModalResult(), 0);
    PressKey(o, VK_ESCAPE);
  }));
}

// The three openings form a chain, as each starts on the name left by the one before: from row 2
// Up gives row 1, the double click goes to row 0, and Down from there gives row 1 again.
TEST_F(WykazKompletow, EnterF2AndADoubleClickPick) {
  AnsiString nazwa = "Zestaw kawowy";
  EXPECT_TRUE(Wybierz(nazwa, [](TFmTRVWykazKompletow* o) {
    o->GrDane->SetFocus();
    PressKey(o->GrDane, VK_UP);
    EXPECT_EQ(Biezacy(o), "Śniadanie szkolne");
    PressKey(o->GrDane, VK_RETURN);
  }));
  EXPECT_EQ(nazwa, "Śniadanie szkolne");

  EXPECT_TRUE(Wybierz(nazwa, [](TFmTRVWykazKompletow* o) {
    EXPECT_EQ(Biezacy(o), "Śniadanie szkolne");
    const TPoint p = SrodekWiersza(o, 0);
    DoubleClickAt(o->GrDane, p.X, p.Y);
    // Waiting messages are handled while the window still exists, so that whatever the double
    // click has queued takes effect before the step ends.
    Application->ProcessMessages();
  }));
  EXPECT_EQ(nazwa, "Grill ogrodowy");

  EXPECT_TRUE(Wybierz(nazwa, [](TFmTRVWykazKompletow* o) {
    o->GrDane->SetFocus();
    PressKey(o->GrDane, VK_DOWN);
    PressKey(o->GrDane, VK_F2);
  }));
  EXPECT_EQ(nazwa, "Śniadanie szkolne");
}

TEST_F(WykazKompletow, CtrlEnterAndCtrlWithADoubleClickOpenTheDetails) {
  AnsiString nazwa = "Grill ogrodowy";
  EXPECT_FALSE(Wybierz(nazwa, [this](TFmTRVWykazKompletow* o) {
    // The step for the details dialog is set up first, since the key press below opens the dialog
    // and the step has to be ready to close it.
    NaNastepnymOknie<TFmTRVKomplet>(script, [](auto* d) {
      EXPECT_EQ(d->EdNazwa->GetText(), "Grill ogrodowy");
      PressKey(d, VK_ESCAPE);
    });
    o->GrDane->SetFocus();
    PressKey(o->GrDane, VK_RETURN, {ssCtrl});
    EXPECT_EQ(o->GetModalResult(), 0);
    NaNastepnymOknie<TFmTRVKomplet>(script, [](auto* d) {
      EXPECT_EQ(d->EdNazwa->GetText(), "Zestaw kawowy");
      PressKey(d, VK_ESCAPE);
    });
    // The cell handler is called directly with column 0, row 2 and both ssDouble and ssCtrl. Ctrl
    // turns the pick into opening the details, yet the clicked row still becomes the current one.
    o->GrDaneCellClick(o->GrDane, 0, 2, 5, 5, mbLeft, {ssDouble, ssCtrl});
    EXPECT_EQ(o->GetModalResult(), 0);
    EXPECT_EQ(Biezacy(o), "Zestaw kawowy");
    PressKey(o, VK_ESCAPE);
  }));
  // Three windows were shown modally: the list itself and the details opened twice.
  EXPECT_EQ(script.modalForms.size(), 3u);
}

TEST_F(WykazKompletow, DeletingWithYesEmptiesTheGoodsSetColumn) {
  AnsiString nazwa = "Grill ogrodowy";
  // Item 4 joins the set under a different spelling. Together with the item that already has
  // "Grill ogrodowy" this makes two goods to clear, which proves that the clearing ignores case
  // too.
  baza->ExecSQL("update Towar set Opis2 = 'GRILL ogrodowy' where TowId = 4");
  EXPECT_FALSE(Wybierz(nazwa, [this](TFmTRVWykazKompletow* o) {
    // Cancel: nothing.
    UsunKlawiszemDel(script, o, {IDCANCEL});
    EXPECT_EQ(o->Komplety->Query->GetCount(), 3);
    // Two answers are needed here, IDYES for the question and IDOK for the message that reports
    // the number of cleared goods.
    UsunKlawiszemDel(script, o, {IDYES, IDOK});
    EXPECT_EQ(o->Komplety->Query->GetCount(), 2);
    // The name is gone: the former row number.
    EXPECT_EQ(Biezacy(o), "Śniadanie szkolne");
    PressKey(o, VK_ESCAPE);
  }));
  // Box 0 is the cancelled question, box 1 the accepted one and box 2 the report. The assertion
  // stops the test before the indexing below could run past the end.
  ASSERT_EQ(script.boxes.size(), 3u);
  EXPECT_THAT(script.boxes[1], Komunikat("Usuwanie kompletu", kPytanie));
  EXPECT_EQ(script.boxes[1].Icon, static_cast<UINT>(MB_ICONQUESTION));
  EXPECT_THAT(script.boxes[2], Komunikat("Usunięto komplet", "Wyczyszczono odpowiednie pole Opis dla towarów: 2"));
  // The last two fields are now empty strings and not nulls, which Opisy would show as <null>;
  // goods of the other set keep their text.
  EXPECT_EQ(Opisy(), "Zestaw kawowy|zestaw KAWOWY||");
  EXPECT_EQ(Liczba("select count(*) from Zasob where Tabela = 1001 and Typ = 'Grill ogrodowy'"), 0);
}

TEST_F(WykazKompletow, DeletingWithNoLeavesTheGoods) {
  AnsiString nazwa = "Zestaw kawowy";
  EXPECT_FALSE(Wybierz(nazwa, [this](TFmTRVWykazKompletow* o) {
    // One answer is enough, because after No there is no report about cleared goods.
    UsunKlawiszemDel(script, o, {IDNO});
    EXPECT_EQ(o->Komplety->Query->GetCount(), 2);
    // The last row was deleted: the list's last row.
    EXPECT_EQ(Biezacy(o), "Śniadanie szkolne");
    PressKey(o, VK_ESCAPE);
  }));
  ASSERT_EQ(script.boxes.size(), 1u);
  // The first two goods still name the deleted set, just as the question warns for this answer.
  EXPECT_EQ(Opisy(), "Zestaw kawowy|zestaw KAWOWY|Grill ogrodowy|<null>");
  EXPECT_EQ(Liczba("select count(*) from Zasob where Tabela = 1001 and Typ = 'Zestaw kawowy'"), 0);
}

TEST_F(WykazKompletow, AddingAndCloningRefreshTheListOnTheSameName) {
  AnsiString nazwa = "Śniadanie szkolne";
  EXPECT_TRUE(Wybierz(nazwa, [this](TFmTRVWykazKompletow* o) {
    NaNastepnymOknie<TFmTRVKomplet>(script, [](auto* d) {
      EXPECT_EQ(d->GetCaption(), "Nowy komplet");
      d->EdNazwa->SetText("Akcesoria do grilla");
      PressKey(d, VK_F2);
    });
    PressKey(o, VK_INSERT);
    EXPECT_EQ(o->Komplety->Query->GetCount(), 4);
    EXPECT_EQ(Biezacy(o), "Śniadanie szkolne");
    // "Akcesoria do grilla" sorts before both sets above the current one, so the same name moves
    // from row 1 to row 2. Staying on the old row number would have left the window on Grill
    // ogrodowy.
    EXPECT_EQ(o->GrDane->GetSelRow(), 2);
    // A clone of the current set under another name.
    NaNastepnymOknie<TFmTRVKomplet>(script, [](auto* d) {
      EXPECT_EQ(d->GetCaption(), "Nowy komplet");
      // The clone's form starts with the name of the current set, so the step has to type another
      // one before saving.
      EXPECT_EQ(d->EdNazwa->GetText(), "Śniadanie szkolne");
      d->EdNazwa->SetText("Drugie śniadanie");
      PressKey(d, VK_F2);
    });
    PressKey(o, VK_INSERT, {ssCtrl});
    EXPECT_EQ(o->Komplety->Query->GetCount(), 5);
    EXPECT_EQ(Biezacy(o), "Śniadanie szkolne");
    // A set added elsewhere: F8 reads it and stays on the same name.
    baza->ExecSQL("insert into Zasob (Tabela, Id, Typ, Sciezka) values (1001, 1, 'Babeczki', 'Pieczone rano')");
    PressKey(o, VK_F8);
    EXPECT_EQ(o->Komplety->Query->GetCount(), 6);
    EXPECT_EQ(Biezacy(o), "Śniadanie szkolne");
    PressKey(o, VK_F2);
  }));
  EXPECT_EQ(nazwa, "Śniadanie szkolne");
  EXPECT_EQ(Tekst("select count(*) from Zasob where Tabela = 1001 and Typ in ('Akcesoria do grilla', 'Drugie "
                  "śniadanie')"),
            "2");
}

TEST_F(WykazKompletow, TheRowMenuOffersWhatTheUserMay) {
  AnsiString nazwa;
  EXPECT_FALSE(Wybierz(nazwa, [this](TFmTRVWykazKompletow* o) {
    // The menu choice is scripted before the right click, because the menu is answered while it is
    // being shown.
    script.ChoosePopup("Szczegóły");
    NaNastepnymOknie<TFmTRVKomplet>(script, [](auto* d) {
      EXPECT_EQ(d->EdNazwa->GetText(), "Śniadanie szkolne");
      PressKey(d, VK_ESCAPE);
    });
    const TPoint p = SrodekWiersza(o, 1);
    RightClickAt(o->GrDane, p.X, p.Y);
    Application->ProcessMessages();
    // The window opened on row 0, so the click itself moved to row 1. It did so before the menu
    // command ran, as the details above already show the clicked set.
    EXPECT_EQ(Biezacy(o), "Śniadanie szkolne");
    for (TMenuItem* i : {o->PMISzczegoly, o->PMIDodaj, o->PMIKlonuj, o->PMIUsun}) EXPECT_TRUE(i->GetEnabled());
    PressKey(o, VK_ESCAPE);
  }));
  ASSERT_EQ(script.popups.size(), 1u);
  EXPECT_EQ(script.popups[0], "PopMen");
}

TEST_F(WykazKompletow, WithoutRightElevenOnlyPickingAndDetailsRemain) {
  // Rights are withdrawn before the window is opened, so it starts with its buttons in the
  // restricted state.
  Prawa({});
  AnsiString nazwa = "Grill ogrodowy";
  EXPECT_FALSE(Wybierz(nazwa, [this](TFmTRVWykazKompletow* o) {
    EXPECT_TRUE(Dostepny(o, "OK"));
    EXPECT_TRUE(Dostepny(o, "Szczegoly"));
    EXPECT_TRUE(Dostepny(o, "Odswiez"));
    for (const char* b : {"Dodaj", "Klonuj", "Usun"}) {
      SCOPED_TRACE(b);
      EXPECT_FALSE(Dostepny(o, b));
    }
    // The keys do nothing: no dialog, no question.
    PressKey(o, VK_INSERT);
    PressKey(o, VK_INSERT, {ssCtrl});
    PressKey(o, VK_DELETE);
    // The methods are also called directly, which goes round the disabled buttons: each one
    // refuses by itself and returns false.
    EXPECT_FALSE(o->DodajKomplet());
    EXPECT_FALSE(o->KlonujKomplet());
    EXPECT_FALSE(o->UsunBiezacyKomplet());
    script.ChoosePopup("");
    o->PokazMenuKontekstowe(0, 5, 5);
    EXPECT_TRUE(o->PMISzczegoly->GetEnabled());
    for (TMenuItem* i : {o->PMIDodaj, o->PMIKlonuj, o->PMIUsun}) EXPECT_FALSE(i->GetEnabled());
    // Details read-only.
    NaNastepnymOknie<TFmTRVKomplet>(script, [](auto* d) {
      EXPECT_EQ(Napis(d, "Anuluj"), "Powrót");
      EXPECT_FALSE(Widoczny(d, "OK"));
      PressKey(d, VK_ESCAPE);
    });
    PressKey(o, VK_F7);
    CheckWindow(o, "FmTRVWykazKompletowBezPrawa");
    PressKey(o, VK_ESCAPE);
  }));
  EXPECT_TRUE(script.boxes.empty());
  // The table holds four rows with Tabela 1001 although the list shows three sets, so this number
  // is not the one seen in the grid.
  EXPECT_EQ(Liczba("select count(*) from Zasob where Tabela = 1001"), 4);
}

TEST_F(WykazKompletow, TheWidthOfTheNameColumnIsKept) {
  AnsiString nazwa;
  EXPECT_FALSE(Wybierz(nazwa, [](TFmTRVWykazKompletow* o) {
    // The width is changed and the window is then left with Escape, so saving it does not depend
    // on a set being picked.
    o->HdDane->SectionByName("Nazwa")->SetSize(260);
    PressKey(o, VK_ESCAPE);
  }));
  TRegistry r;
  // The second argument false forbids creating the key, so the assertion proves that closing the
  // window wrote it.
  ASSERT_TRUE(r.OpenKey("SOFTWARE\\QUILLON\\TRVWin\\Wykazy\\Komplety", false));
  EXPECT_EQ(r.ReadInteger("Param1"), 260);
  EXPECT_FALSE(Wybierz(nazwa, [](TFmTRVWykazKompletow* o) {
    EXPECT_EQ(o->HdDane->SectionByName("Nazwa")->GetSize(), 260);
    PressKey(o, VK_ESCAPE);
  }));
}

// The set was deleted by someone else: 2001 is shown and the window stays.
TEST_F(WykazKompletow, DetailsOfASetDeletedMeanwhileShowTheError) {
  AnsiString nazwa = "Grill ogrodowy";
  EXPECT_FALSE(Wybierz(nazwa, [this](TFmTRVWykazKompletow* o) {
    // The row disappears from the table while the open list still shows it, so F7 starts from a
    // current set and fails only when the details are read.
    baza->ExecSQL("delete from Zasob where Typ = 'Grill ogrodowy'");
    PressKey(o, VK_F7);
    EXPECT_EQ(Blad(), "Brak obiektu w bazie danych | Nie powiodła się próba odczytu rekordu z tabeli w bazie danych");
    EXPECT_EQ(o->GetModalResult(), 0);
    PressKey(o, VK_ESCAPE);
  }));
}

// A failed re-read is shown by the progress service; the window goes on.
TEST_F(WykazKompletow, AFailedRefreshIsShownAndTheWindowStaysOpen) {
  AnsiString nazwa = "Grill ogrodowy";
  EXPECT_TRUE(Wybierz(nazwa, [this](TFmTRVWykazKompletow* o) {
    // Renaming the table makes the next read fail without losing any rows, so the same window can
    // be shown to recover once the name is restored.
    baza->ExecSQL("alter table Zasob rename to ZasobStary");
    PressKey(o, VK_F8);
    EXPECT_EQ(TakeExceptions().size(), 1u);
    EXPECT_EQ(o->GetModalResult(), 0);
    // After the failed read the list has no current row, and so picking is disabled as on an empty
    // list.
    EXPECT_EQ(o->Komplety->GetPozycja(), -1);
    EXPECT_FALSE(Dostepny(o, "OK"));
    baza->ExecSQL("alter table ZasobStary rename to Zasob");
    PressKey(o, VK_F8);
    EXPECT_EQ(o->Komplety->Query->GetCount(), 3);
    PressKey(o, VK_F2);
  }));
  EXPECT_EQ(nazwa, "Grill ogrodowy");
}

}  // namespace
