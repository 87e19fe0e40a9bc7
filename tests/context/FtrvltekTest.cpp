// The shipment kinds and couriers: their storage in Konfig, the checks that
// keep a name a contractor uses, and the text-list dialog driven through its
// grid and buttons as a person would.
#include "context/Dwykazy.h"
#include "context/Ftrvltek.h"
#include "context/Utrvdlog.h"

#include "controls/Velgrid.h"
#include "controls/Velstbtn.h"
#include "framework/Utrvwder.h"
#include "qx7data/Kmquery.h"
#include "tests/support/WykazOknaTestSupport.h"
#include "tests/support/Wiersze.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/Registry.h"
#include "vcl/core/Utf8.h"
#include "vcl/ui/Forms.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace trvtest;

namespace {

// Gives each test a database and a context, reads stored lists directly from Konfig, and scripts
// what a person does in the modal editor. The script is queued before the dialog opens, because
// the opening call does not return until the window closes.
class ListyTekstow : public BazaOknaTest {
protected:
  void SetUp() override {
    BazaOknaTest::SetUp();
    UtworzWykazy();
  }
  // The stored parameters of a configuration, in name order of their counters.
  std::vector<std::string> Zapisane(const std::string& grupa) {
    std::vector<std::string> wartosci;
    TKMQuery q;
    // Sorting by length before name puts a piece numbered 10 after the one numbered 9; plain text
    // order would place it after 1 and join the pieces wrongly.
    trvtest::Otworz(q, *baza,
                    "select ParWartosc from Konfig where ParGrupa = '" + grupa +
                        "' order by length(ParNazwa), ParNazwa");
    for (; !q.GetEof(); q.Next()) wartosci.push_back(q.GetField(0)->GetAsString());
    return wartosci;
  }
  static std::vector<std::string> Wpisy(const TStringList* l) {
    std::vector<std::string> w;
    // Copies the entries out, so the result can be compared later even after the list itself has
    // been reloaded or changed.
    for (int i = 0; i < l->GetCount(); ++i) w.push_back(l->GetStrings(i));
    return w;
  }
  void Opis(int kontrId, int znaczenie, const std::string& tekst) {
    // The second value says what the text means: the checks below find couriers under 64 and
    // shipment kinds under 63.
    baza->ExecSQL("insert into KontrOpis (KontrId, Znaczenie, Tekst) values (" + std::to_string(kontrId) + ", " +
                  std::to_string(znaczenie) + ", '" + tekst + "')");
  }
  // The person's turn at the next modal window, which must be the list editor.
  void NaEdytorze(const std::function<void(TFmTRVKonfiguracjaListyTekstow*)>& tura) {
    // The action is copied into the handler, as it runs later, inside the modal call. What the
    // action captures by reference must still be alive then, which holds while the test itself
    // makes that call.
    script.OnModal([tura](TCustomForm* f) {
      TFmTRVKonfiguracjaListyTekstow* o = Okno(f);
      ASSERT_NE(o, nullptr);
      tura(o);
    });
  }
  static TFmTRVKonfiguracjaListyTekstow* Okno(TCustomForm* f) {
    auto* okno = dynamic_cast<TFmTRVKonfiguracjaListyTekstow*>(f);
    EXPECT_NE(okno, nullptr);
    return okno;
  }
  static std::string Komorka(TFmTRVKonfiguracjaListyTekstow* o, int wiersz) {
    AnsiString t;
    // The text is taken through the grid's own text request for column 0, so it also covers the
    // add row, which is not an entry of the list.
    o->GrTeksty->DoGetText(0, wiersz, t);
    return t;
  }
};

TEST_F(ListyTekstow, ListsAreStoredInPiecesOfAtMost256CharactersAndReadBackEqual) {
  TTRVDaneLogistyczne* dane = wykazy->GetDaneLogistyczne();
  // 59 names of 9 characters, one of 10 and 59 separators: 600 characters.
  for (int i = 0; i < 59; ++i) dane->Kurierzy->Add("Kurier " + std::string(i < 10 ? "0" : "") + std::to_string(i));
  dane->Kurierzy->Add("Kurier 59ą");
  dane->Zapisz();
  const std::vector<std::string> kawalki = Zapisane("Dane_logistyczne_kurierzy");
  // The 600 characters are cut as 255 + 255 + 90. Lengths count characters: the last piece holds a
  // two-byte letter and still counts as 90. The cuts fall without regard to names, so the pieces
  // make sense only when joined again.
  ASSERT_EQ(kawalki.size(), 3u);
  EXPECT_EQ(vcl::utf8::Length(kawalki[0]), 255u);
  EXPECT_EQ(vcl::utf8::Length(kawalki[1]), 255u);
  EXPECT_EQ(vcl::utf8::Length(kawalki[2]), 90u);
  const std::vector<std::string> przed = Wpisy(dane->Kurierzy);
  // The reload replaces the list in memory with what was stored, so the comparison really tests
  // the stored pieces.
  dane->Wczytaj();
  EXPECT_EQ(Wpisy(dane->Kurierzy), przed);
  EXPECT_TRUE(Zapisane("Dane_logistyczne_wysylki").empty());

  // Exactly 256 characters is one piece, and the longer former text is gone.
  dane->Kurierzy->Clear();
  // 249 characters, one separator and 6 more make 256, which stays in one piece. The two further
  // pieces of the longer text must go, or they would be joined to the new one on reading.
  dane->Kurierzy->Add(std::string(249, 'x'));
  dane->Kurierzy->Add("Poczta");
  dane->Zapisz();
  EXPECT_EQ(Zapisane("Dane_logistyczne_kurierzy"), (std::vector<std::string>{std::string(249, 'x') + ";Poczta"}));
}

TEST_F(ListyTekstow, ANameInUseNamesItsFirstElevenContractors) {
  TTRVDaneLogistyczne* dane = wykazy->GetDaneLogistyczne();
  // Fifteen contractors use the name, four more than the message lists, so the text ends in dots
  // after the eleventh id. Contractor 20 has the same name as a shipment kind and must not appear
  // among the couriers.
  for (int id = 1; id <= 15; ++id) Opis(id, 64, "DPD Polska");
  Opis(20, 63, "DPD Polska");
  AnsiString komunikat;
  ASSERT_TRUE(dane->CzyKurierUzywany("DPD Polska", komunikat));
  EXPECT_EQ(komunikat,
            "Kurier: DPD Polska jest wybrany na kontrahentach o id: 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11...\n"
            "Nie można usunąć tego kuriera dopóki jest on ustawiony na dowolnym kontrahencie.");
  // The comparison ignores case, and the message repeats the name as the caller wrote it.
  ASSERT_TRUE(dane->CzyRodzajWysylkiUzywany("dpd polska", komunikat));
  EXPECT_EQ(komunikat,
            "Rodzaj wysyłki: dpd polska jest wybrany na kontrahentach o id: 20\n"
            "Nie można usunąć tego rodzaju wysyłki dopóki jest on ustawiony na dowolnym kontrahencie.");
  EXPECT_FALSE(dane->CzyKurierUzywany("", komunikat));
  // Wildcards in a name match only that very name.
  Opis(30, 64, "Kurier_1");
  Opis(31, 64, "KurierX1");
  Opis(32, 64, "Rabat 50%");
  Opis(33, 64, "Rabat 50 zł");
  Opis(34, 64, "[A] Ekspres");
  Opis(35, 64, "A Ekspres");
  ASSERT_TRUE(dane->CzyKurierUzywany("Kurier_1", komunikat));
  // The line break straight after the id proves that it is the only one found. Read as a pattern,
  // the underscore would also match contractor 31.
  EXPECT_NE(komunikat.find("o id: 30\n"), std::string::npos);
  ASSERT_TRUE(dane->CzyKurierUzywany("Rabat 50%", komunikat));
  EXPECT_NE(komunikat.find("o id: 32\n"), std::string::npos);
  ASSERT_TRUE(dane->CzyKurierUzywany("[A] Ekspres", komunikat));
  EXPECT_NE(komunikat.find("o id: 34\n"), std::string::npos);
  // A name that is merely the beginning of stored ones does not count as used.
  EXPECT_FALSE(dane->CzyKurierUzywany("Kurier", komunikat));
}

TEST_F(ListyTekstow, ANameTypedIntoTheAddRowIsAppendedAndSavedSortedAfterOk) {
  TTRVDaneLogistyczne* dane = wykazy->GetDaneLogistyczne();
  dane->RodzajeWysylki->Add("Paczkomat");
  dane->RodzajeWysylki->Add("Kurier");
  dane->Kurierzy->Add("InPost");
  // The names were added in the other order, but the editor shows them sorted, followed by the add
  // row; hence three rows for two names.
  NaEdytorze([&](TFmTRVKonfiguracjaListyTekstow* o) {
    EXPECT_EQ(o->GetCaption(), "Rodzaje wysyłki - konfiguracja");
    EXPECT_EQ(o->TytulKolumny, "Rodzaj wysyłki");
    ASSERT_EQ(o->GrTeksty->GetRows(), 3);
    EXPECT_EQ(Komorka(o, 0), "Kurier");
    EXPECT_EQ(Komorka(o, 1), "Paczkomat");
    EXPECT_EQ(Komorka(o, 2), "<dodaj>");
    CheckWindow(o, "FmTRVKonfiguracjaListyTekstowPrzed");
    TMStatusButton* ok = o->StatBar->FindButton("OK");
    EXPECT_EQ(ok->GetText(), "Zapisz");
    EXPECT_TRUE(ok->GetEnabled());
    EXPECT_EQ(o->StatBar->FindButton("Usun")->GetText(), "Usuń");
    PressKey(o, VK_INSERT);
    ASSERT_TRUE(o->GrTeksty->GetEditorMode());
    // The semicolon separates names in storage, so the editor drops it; kept, it would turn this
    // one name into two on the next load.
    TypeText(o->GrTeksty, "Odbiór; osobisty");
    PressKey(o->GrTeksty, VK_RETURN);
    Wait(50);
    EXPECT_EQ(o->GrTeksty->GetRows(), 4);
    EXPECT_EQ(Komorka(o, 2), "Odbiór osobisty");
    // The new name stays where it was typed until saving, and the selection moves on to the add
    // row, ready for another name.
    EXPECT_EQ(o->GrTeksty->GetSelRow(), 3);
    CheckWindow(o, "FmTRVKonfiguracjaListyTekstow");
    // The answer is queued before the key is sent, because the question opens while the key press
    // is still being handled.
    script.AnswerBox(IDYES);
    PressKey(o, VK_F2);
  });
  // The first argument picks the list to edit: true the shipment kinds, false the couriers.
  EXPECT_TRUE(dane->Edytuj(true, true));
  ASSERT_EQ(script.boxes.size(), 1u);
  EXPECT_EQ(script.boxes[0].Text, "Czy na pewno zapisać ?");
  EXPECT_EQ(script.boxes[0].Caption, "UWAGA: zmiana tekstów");
  EXPECT_EQ(script.boxes[0].DefaultButton, IDYES);
  EXPECT_EQ(Wpisy(dane->RodzajeWysylki), (std::vector<std::string>{"Kurier", "Odbiór osobisty", "Paczkomat"}));
  EXPECT_EQ(Zapisane("Dane_logistyczne_wysylki"), (std::vector<std::string>{"Kurier;Odbiór osobisty;Paczkomat"}));
  // Saving writes both lists. The courier was added in memory only and reaches the database
  // although the other list was edited.
  EXPECT_EQ(Zapisane("Dane_logistyczne_kurierzy"), (std::vector<std::string>{"InPost"}));
  script.VerifyAllUsed();
}

TEST_F(ListyTekstow, ACourierInUseIsKeptWithAWarning) {
  TTRVDaneLogistyczne* dane = wykazy->GetDaneLogistyczne();
  dane->Kurierzy->Add("DPD Polska");
  dane->Kurierzy->Add("GLS");
  for (int id = 1; id <= 15; ++id) Opis(id, 64, "DPD Polska");
  NaEdytorze([&](TFmTRVKonfiguracjaListyTekstow* o) {
    o->GrTeksty->SetSelRow(0);
    // The cell editor is closed so that the Delete key removes the row; in an open editor it would
    // delete a character.
    o->GrTeksty->HideEditorNoMove();
    // Two boxes follow one key press: the question whether to delete, then the warning that the
    // name is in use. The row therefore stays, and the count remains two names plus the add row.
    script.AnswerBox(IDYES);
    script.AnswerBox(IDOK);
    PressKey(o, VK_DELETE);
    EXPECT_EQ(o->GrTeksty->GetRows(), 3);
    // GLS goes.
    o->GrTeksty->SetSelRow(1);
    o->GrTeksty->HideEditorNoMove();
    script.AnswerBox(IDYES);
    PressKey(o, VK_DELETE);
    EXPECT_EQ(o->GrTeksty->GetRows(), 2);
    // Leaving with the change asks.
    script.AnswerBox(IDYES);
    PressKey(o, VK_ESCAPE);
  });
  EXPECT_FALSE(dane->Edytuj(false, true));
  // The four boxes in order are the question and the warning for the first courier, the question
  // for the second, and the question about dropping the changes.
  ASSERT_EQ(script.boxes.size(), 4u);
  EXPECT_EQ(script.boxes[0].Text, "Czy na pewno usunąć : DPD Polska?");
  EXPECT_EQ(script.boxes[0].Caption, "Usuwanie pozycji");
  EXPECT_EQ(script.boxes[1].Caption, "Usuwanie pozycji");
  EXPECT_EQ(script.boxes[1].Icon, static_cast<UINT>(MB_ICONWARNING));
  EXPECT_NE(script.boxes[1].Text.find("1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11...\n"), std::string::npos);
  EXPECT_EQ(script.boxes[3].Text, "Czy na pewno anulować wprowadzone zmiany?");
  // Cancelled: the list and the database stay as they were.
  EXPECT_EQ(Wpisy(dane->Kurierzy), (std::vector<std::string>{"DPD Polska", "GLS"}));
  EXPECT_TRUE(Zapisane("Dane_logistyczne_kurierzy").empty());
  script.VerifyAllUsed();
}

TEST_F(ListyTekstow, WithoutEditingThereIsNoAddRowAndOnlyCancelLeaves) {
  TStringList lista;
  lista.Add("UPS");
  NaEdytorze([&](TFmTRVKonfiguracjaListyTekstow* o) {
    EXPECT_EQ(o->GrTeksty->GetRows(), 1);
    // Besides the disabled button, the keys for saving and adding must do nothing either: the
    // modal result stays 0 and no row appears. Escape closes without a question, as there is no
    // change to lose.
    EXPECT_FALSE(o->StatBar->FindButton("OK")->GetEnabled());
    PressKey(o, VK_F2);
    PressKey(o, VK_INSERT);
    EXPECT_EQ(o->GetModalResult(), 0);
    EXPECT_EQ(o->GrTeksty->GetRows(), 1);
    PressKey(o, VK_ESCAPE);
  });
  EXPECT_FALSE(EdytujListeTekstow(&lista, "", "", nullptr, false));
  EXPECT_EQ(Wpisy(&lista), (std::vector<std::string>{"UPS"}));
  EXPECT_TRUE(script.boxes.empty());
  script.VerifyAllUsed();
}

TEST_F(ListyTekstow, OkWithoutAChangeClosesAsCancelledAndWritesNothing) {
  TTRVDaneLogistyczne* dane = wykazy->GetDaneLogistyczne();
  dane->Kurierzy->Add("Pocztex");
  // Without a change the save key closes the window with no question and the call answers false.
  // The courier added in memory beforehand is therefore not written.
  script.OnModal([](TCustomForm* f) { PressKey(f, VK_F2); });
  EXPECT_FALSE(dane->Edytuj(false, true));
  EXPECT_TRUE(script.boxes.empty());
  EXPECT_TRUE(Zapisane("Dane_logistyczne_kurierzy").empty());
  script.VerifyAllUsed();
}

TEST_F(ListyTekstow, DeleteWorksInsideAnOpenEditorAndThePlacementIsKept) {
  TStringList lista;
  lista.Add("GLS");
  NaEdytorze([&](TFmTRVKonfiguracjaListyTekstow* o) {
    o->SetBounds(30, 40, 420, 340);
    PressKey(o, VK_INSERT);
    ASSERT_TRUE(o->GrTeksty->GetEditorMode());
    TypeText(o->GrTeksty, "xPocztex");
    PressKey(o->GrTeksty, VK_HOME);
    // With the editor open, Delete takes the extra first letter out of the typed name. No deletion
    // question may appear, which the empty box list confirms.
    PressKey(o->GrTeksty, VK_DELETE);
    PressKey(o->GrTeksty, VK_RETURN);
    Wait(50);
    EXPECT_TRUE(script.boxes.empty());
    EXPECT_EQ(Komorka(o, 1), "Pocztex");
    script.AnswerBox(IDYES);
    PressKey(o, VK_F2);
  });
  EXPECT_TRUE(EdytujListeTekstow(&lista, "", "", nullptr, true));
  EXPECT_EQ(Wpisy(&lista), (std::vector<std::string>{"GLS", "Pocztex"}));
  TRegistry r;
  r.SetRootKey(HKEY_CURRENT_USER);
  // The window's placement is stored per user under its own key when it closes; the width read
  // back is the 420 set during the dialog.
  ASSERT_TRUE(r.OpenKeyReadOnly("SOFTWARE\\QUILLON\\TRVWin\\Formularze\\ListaTekstow"));
  int w = 0;
  EXPECT_TRUE(r.TryReadInteger("Width", w));
  EXPECT_EQ(w, 420);
  script.VerifyAllUsed();
}

}  // namespace
