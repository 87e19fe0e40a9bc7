// The goods card on the offscreen platform, opened through the goods
// element's Edytuj and driven through its command bar: the rights of a new
// card, the caption and icons, the editability of replicated attributes, the
// article panel, the two price sets and the checks and writes of the save.
#include "context/Dwykazy.h"
#include "context/Utrvkcen.h"
#include "context/Utrvrepl.h"
#include "controls/Cfgparam.h"
#include "controls/Trvcbox.h"
#include "controls/Veledit.h"
#include "controls/Velgrid.h"
#include "controls/Velstbtn.h"
#include "goods/Dtrvtow.h"
#include "goods/catalogue/Dtrvart.h"
#include "goods/windows/Ftrvfmtw.h"
#include "tests/goods/KartaTowaruTestSupport.h"
#include "qx7data/Kmquery.h"
#include "tests/support/Komunikat.h"
#include "tests/support/TestDb.h"
#include "tests/support/UiTestSupport.h"
#include "tests/support/WzrostSterty.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/Registry.h"
#include "vcl/core/Utf8.h"
#include "vcl/ui/Buttons.h"
#include "vcl/ui/ComCtrls.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/StdCtrls.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace trvtest;

namespace {

// The fixture adds nothing to its base; the item t, the database baza, the register wykazy, the
// script of answers and helpers such as Edytuj, Zapisz, Prawa and Ustaw come from the support
// headers. A test first sets rights, settings and rows, then calls Edytuj with an item number, or
// with -1 to open whatever t already holds. The lambda runs while the card is open and plays the
// user. What the save left behind is read afterwards from t or by SQL, because inside the lambda t
// may hold a swapped set of prices.
class KartaTowaru : public KartaTowaruTest {};

// ------------------------------------------------------------------ rights of a new card

TEST_F(KartaTowaru, NewCardFollowsTheRightsToCreateOrdinaryAndPressCards) {
  // One row: the rights granted, the kind put on the element before the card opens, and the status
  // the type combo must then show.
  struct Przypadek {
    std::vector<int> prawa;
    int rodzajPrzed;
    int status;
  };
  // Right 78 alone allows press only, so kinds 0 and 3 both open as 1. Right 12 alone allows the
  // others: 1 falls back to 0, while 3 is kept. With both rights the starting kind stays as it
  // was.
  const Przypadek przypadki[] = {
      {{78}, 0, 1}, {{78}, 3, 1}, {{12}, 1, 0}, {{12}, 3, 3}, {{12, 78}, 1, 1}, {{12, 78}, 0, 0},
  };
  for (const Przypadek& p : przypadki) {
    // Rights and kind are set before Edytuj because the card has to have corrected the kind by the
    // time the lambda runs.
    Prawa(p.prawa);
    t->Nowy();
    t->SetRodzajTowaru(static_cast<std::uint8_t>(p.rodzajPrzed));
    Edytuj(-1, [&](TFmTRVFormularzTowaru* f) {
      EXPECT_EQ(f->CbTypTowaru->GetItemIndex(), p.status) << p.rodzajPrzed;
      EXPECT_EQ(f->GetCaption(), "Nowy towar");
    });
  }
}

// The forbidden kind is set on t inside the lambda, after the opening has done its own correction,
// so that only the save can still object.
TEST_F(KartaTowaru, SavingAKindTheUserMayNotCreateIsRefused) {
  // Counted before both halves and compared at the very end, so one number covers both refused
  // saves.
  const int przed = static_cast<int>(Liczba("select count(*) from Towar"));
  // A central card in a chain's shop: its kind cannot be chosen on the card,
  // so the save is the one to refuse it.
  wykazy->IloscSklepowWSieci = 5;
  // Setting 220 holds the shop's number; a non-zero one in a chain of five makes this a shop and
  // not a single store.
  Ustaw({{220, "1"}});
  // Right 12 without 78: a press card.
  Prawa({12});
  t->Nowy();
  // The central code is what makes the card central, and with it locks the type combo checked
  // below.
  t->SetCKU("P000099");
  Edytuj(-1, [&](TFmTRVFormularzTowaru* f) {
    t->SetNazwa("Gazeta Lubelska");
    t->SetKod("9771234567003");
    t->SetRodzajTowaru(1);
    // Zapisz answers the save question itself and takes only the answers to boxes that follow. One
    // extra answer therefore goes with two recorded boxes, the refusal at index 1.
    Zapisz(f, script, {IDOK});
    ASSERT_EQ(script.boxes.size(), 2u);
    EXPECT_THAT(script.boxes[1], Komunikat("Brak uprawnień", "Brak uprawnień na zakładanie kartotek \"prasa\""));
    // mrNone means that the refusal did not close the card.
    EXPECT_EQ(f->GetModalResult(), mrNone);
    // A central item's type is locked in a shop: the combo cannot take the focus.
    EXPECT_FALSE(f->CbTypTowaru->GetEnabled());
  });
  // Right 78 alone: anything but press.
  script.Clear();
  // The script is emptied and installed again so that the second card's boxes are counted from
  // zero.
  script.Install();
  Prawa({78});
  t->Nowy();
  t->SetCKU("P000098");
  Edytuj(-1, [&](TFmTRVFormularzTowaru* f) {
    t->SetNazwa("Krzyżówki panoramiczne");
    t->SetKod("9771234567010");
    t->SetRodzajTowaru(0);
    Zapisz(f, script, {IDOK});
    ASSERT_EQ(script.boxes.size(), 2u);
    EXPECT_EQ(script.boxes[1].Text, "Brak uprawnień na zakładanie innych kartotek niż \"prasa\"");
  });
  // Neither refusal may have left a row behind.
  EXPECT_EQ(Liczba("select count(*) from Towar"), przed);
}

// Asks the combo's gray handler about single statuses, then checks the static conversions between
// a status and the type and kind pair.
TEST_F(KartaTowaru, StatusComboGreysTheKindsANewCardMayNotTake) {
  struct Przypadek {
    std::vector<int> prawa;
    bool nowy;
    // Expected greying of status 1 (press), 0 (ordinary) and 7 (service).
    bool prasaSzara, zwyklySzary, uslugaSzara;
  };
  // On a new card each right greys what it does not cover. The last row loads an existing item:
  // right 78 alone greys nothing there, since the limits concern creation.
  const Przypadek przypadki[] = {
      {{12}, true, true, false, false},
      {{78}, true, false, true, true},
      {{12, 78}, true, false, false, false},
      {{78}, false, false, false, false},
  };
  for (const Przypadek& p : przypadki) {
    Prawa(p.prawa);
    if (p.nowy)
      t->Nowy();
    else
      t->Wczytaj(10);
    // With -1 the card takes t as it stands, here either the new item or item 10 just loaded.
    Edytuj(-1, [&](TFmTRVFormularzTowaru* f) {
      // Calls the event directly instead of drawing the list. The flag starts as false, so an
      // index the handler leaves alone counts as not greyed.
      auto szary = [f](int i) {
        bool g = false;
        f->CbTypTowaru->OnIsItemGrayed(f->CbTypTowaru, i, g);
        return g;
      };
      EXPECT_EQ(szary(1), p.prasaSzara);
      EXPECT_EQ(szary(0), p.zwyklySzary);
      EXPECT_EQ(szary(7), p.uslugaSzara);
      // Status 9 is already rejected by StatusNaTyp below, so 12 is an index with no kind behind
      // it; it must stay ungreyed under every set of rights tried here.
      EXPECT_FALSE(szary(12));
    });
  }
  // Both outputs start at 9 so that the zeros below prove they are reset even when the function
  // returns false.
  std::uint8_t typ = 9, rodzaj = 9;
  EXPECT_FALSE(TFmTRVFormularzTowaru::StatusNaTyp(9, typ, rodzaj));
  EXPECT_EQ(typ, 0);
  EXPECT_EQ(rodzaj, 0);
  EXPECT_TRUE(TFmTRVFormularzTowaru::StatusNaTyp(8, typ, rodzaj));
  EXPECT_EQ(typ, 3);
  // Under type 0 the kind decides: 4 gives status 4, while 7 falls back to 0. Under type 1 the
  // same kind 4 gives status 6, so the type has to be looked at first.
  EXPECT_EQ(TFmTRVFormularzTowaru::TypNaStatus(0, 7), 0);
  EXPECT_EQ(TFmTRVFormularzTowaru::TypNaStatus(0, 4), 4);
  EXPECT_EQ(TFmTRVFormularzTowaru::TypNaStatus(1, 4), 6);
}

// The assignment limits the categories a user may choose; the category an item
// already has stays with it (shown, and written back by a save that does not
// change it), also when its assortment cannot be read. A unit that no longer
// exists is dropped.
TEST_F(KartaTowaru, ACategoryOutsideTheAssortmentsAssignmentStaysWithTheItem) {
  // Only categories 5 and 6 are in the assignment inserted next; 4 is the one outside it that item
  // 10 is given.
  baza->ExecSQL("insert into Kategoria (KatId, Nazwa) values (4, 'Obuwie'), (5, 'Napoje gazowane'), (6, 'Soki')");
  baza->ExecSQL("insert into Zasob (Tabela, Id, Typ, Sciezka) values (1051, 3, 'Kategorie_1', 'Y5;Y6')");
  baza->ExecSQL("update Towar set KatId = 4, JMId = 2 where TowId = 10");
  // Assortment 99 does not exist: its assignment cannot be read.
  baza->ExecSQL("update Towar set KatId = 6, AsId = 99, JMId = 9 where TowId = 12");
  Ustaw({{61, "1"}});
  // Returns the entries in their displayed order, so the comparisons check sorting as well as
  // content.
  auto pozycje = [](TFmTRVFormularzTowaru* f) {
    std::vector<std::string> v;
    for (int i = 0; i < f->CbKategoria->GetItems()->GetCount(); ++i) v.push_back(f->CbKategoria->GetItems()->GetStrings(i));
    return v;
  };
  Edytuj(10, [&](TFmTRVFormularzTowaru* f) {
    EXPECT_EQ(t->GetKatId(), 4);
    // Categories 5 and 6 come from the assignment and 4 (Obuwie) from the item itself. It is
    // sorted in by name, which puts it at index 2 and not at the end.
    EXPECT_EQ(pozycje(f), (std::vector<std::string>{"<nie wybrana>", "Napoje gazowane", "Obuwie", "Soki"}));
    EXPECT_EQ(f->CbKategoria->GetItemIndex(), 2);
    CheckWindow(f, "FmTRVFormularzTowaru-kategoria");
    // Saved without touching the combo: the category outside the assignment must be written back
    // and not cleared.
    Zapisz(f, script);
  });
  EXPECT_EQ(Tekst("select KatId from Towar where TowId = 10"), "4");
  Edytuj(12, [&](TFmTRVFormularzTowaru* f) {
    EXPECT_EQ(t->GetKatId(), 6);
    // Unit 9 has no row, so the element falls back to -1, its value for no unit.
    EXPECT_EQ(t->GetJMId(), -1);
    EXPECT_EQ(f->CbJM->GetItems()->GetStrings(0), "kg");
    // With no readable assignment the list shrinks to the placeholder and the item's own category.
    EXPECT_EQ(pozycje(f), (std::vector<std::string>{"<nie wybrana>", "Soki"}));
    EXPECT_EQ(f->CbKategoria->GetItemIndex(), 1);
    // Escape leaves the card without a save, so the unit dropped in memory does not reach the row.
    PressKey(f, VK_ESCAPE);
  });
  EXPECT_EQ(Tekst("select KatId from Towar where TowId = 12"), "6");
}

// ------------------------------------------------------------------ caption and icons

// A card opened and closed many times leaves nothing behind it in the heap.
TEST_F(KartaTowaru, ACardOpenedAndClosedManyTimesLeavesTheHeapAsItWas) {
  // Counts how often the lambda really ran. If the card failed to open, the heap would not grow
  // either and the limit below would prove nothing.
  int otwarc = 0;
  const double naOtwarcie = WzrostStertyNaOtwarcie([&] {
    Edytuj(10, [&](TFmTRVFormularzTowaru* f) {
      ++otwarc;
      // Cancelling keeps the runs alike: no save, no questions and no rows that change between
      // openings.
      f->SetModalResult(mrCancel);
    });
  });
  EXPECT_EQ(otwarc, 80);
  // The pass mark is a small growth per opening, not an exact zero.
  EXPECT_LT(naOtwarcie, 1024.0);
}

TEST_F(KartaTowaru, CaptionAndIconsFollowTheItem) {
  // A till row that holds a sent code is what adds "wysłany na kasy" to the caption of item 12.
  baza->ExecSQL("insert into KasTow (TowId, KasaId, FlagaExp, KodWyslany) values (12, 1, 0, '5900002000013')");
  struct Przypadek {
    int towId;
    const char* tytul;
    int ikona1, ikona2;
  };
  // An icon of -1 means none, while 0 for the deleted item 17 is a real second icon.
  const Przypadek przypadki[] = {
      {10, "Towar [10]", 5, -1},
      {12, "Towar [12] - wysłany na kasy", 6, -1},
      {17, "Usunięty towar [17]", 7, 0},
  };
  for (const Przypadek& p : przypadki) {
    Edytuj(p.towId, [&](TFmTRVFormularzTowaru* f) {
      EXPECT_EQ(f->GetCaption(), p.tytul);
      // Started at -2, a value no case expects, so GetIkony has to write both numbers, the -1
      // included.
      int i1 = -2, i2 = -2;
      f->GetIkony(i1, i2);
      EXPECT_EQ(i1, p.ikona1);
      EXPECT_EQ(i2, p.ikona2);
    });
  }
}

// ------------------------------------------------------------------ editability

TEST_F(KartaTowaru, ReplicatedAttributesAreEditableByChainRoleAndHeadOfficeLock) {
  // The parameters must be created first: the FindParam results below are used without a null
  // check.
  wykazy->UtworzParametryReplTow();
  // Opis 1 (10) comes from the head office for all central goods, Opis 2 (11)
  // for those with the change lock.
  wykazy->CfgReplTow->FindParam(NazwaAtrybutuReplikacji(10, true))->SetValue("2");
  wykazy->CfgReplTow->FindParam(NazwaAtrybutuReplikacji(11, true))->SetValue("1");
  // Value 0 leaves attribute 12 to the shop, so it stays editable even when the item carries the
  // change lock.
  wykazy->CfgReplTow->FindParam(NazwaAtrybutuReplikacji(12, true))->SetValue("0");
  // nrSklepu goes into setting 220; with 0 the flag centrala tells the head office from a single
  // shop.
  struct Przypadek {
    const char* opis;
    int nrSklepu;
    bool centrala;
    bool blokadaZmian;
    int atrybut;
    bool edytowalne;
  };
  // The same value 1 on attribute 11 gives both answers in a shop, depending on blokadaZmian
  // alone. The head office and a single shop are not bound by the settings. Attribute 2 is closed
  // in both roles tried.
  const Przypadek przypadki[] = {
      {"sklep, ustawienie 2", 1, false, false, 10, false},
      {"sklep, ustawienie 1 bez blokady", 1, false, false, 11, true},
      {"sklep, ustawienie 1 z blokadą", 1, false, true, 11, false},
      {"sklep, atrybut lokalny z blokadą", 1, false, true, 12, true},
      {"centrala, ustawienie 2", 0, true, true, 10, true},
      {"pojedynczy sklep, ustawienie 1", 0, false, true, 11, true},
      {"Indeks1 w centrali", 0, true, false, 2, false},
      {"Indeks1 w sklepie", 0, false, false, 2, false},
  };
  // Item 10 needs a central code, because the replication settings speak of central goods only.
  baza->ExecSQL("update Towar set CKU = 'P000010' where TowId = 10");
  for (const Przypadek& p : przypadki) {
    wykazy->IloscSklepowWSieci = 5;
    wykazy->CentralaSieci = p.centrala;
    // The pointer from c_str lives only until the end of this statement, so the number is built
    // inside the call itself.
    Ustaw({{220, std::to_string(p.nrSklepu).c_str()}});
    // The lock is written to the row before the card opens, since Edytuj is given the item number.
    baza->ExecSQL(std::string("update Towar set BlokZmian = ") + (p.blokadaZmian ? "1" : "0") + " where TowId = 10");
    Edytuj(10, [&](TFmTRVFormularzTowaru* f) {
      // The cast fits the one-byte attribute number; the table keeps plain int values.
      EXPECT_EQ(f->CzyPoleEdytowalne(static_cast<std::uint8_t>(p.atrybut)), p.edytowalne) << p.opis;
    });
  }
}

TEST_F(KartaTowaru, WithTheHeadOfficeManagingGoodsEveryAttributeButThePictureFollowsItsLock) {
  wykazy->KontrolaCentralna->ZarzTowK = true;
  for (bool blokada : {false, true}) {
    // Without this delete the second pass would add another note with the same TowId and
    // Kolejnosc.
    baza->ExecSQL("delete from Notatki where TowId = 10 and Kolejnosc = 10");
    // The note is built by the encoder the program itself supplies; its third argument is the lock
    // that this loop switches.
    baza->ExecSQL("insert into Notatki (TowId, Kolejnosc, Tekst) values (10, 10, '" +
                  ZakodujKCStatus(0, true, blokada, 46000, false) + "')");
    Edytuj(10, [&](TFmTRVFormularzTowaru* f) {
      // Only number 3 follows the lock. Number 6 is blocked and 2 and 8 are free in both passes.
      EXPECT_EQ(f->CzyBlokadaCentrali(3), blokada);
      EXPECT_TRUE(f->CzyBlokadaCentrali(6));
      EXPECT_FALSE(f->CzyBlokadaCentrali(2));
      EXPECT_FALSE(f->CzyBlokadaCentrali(8));
      for (int a = 0; a <= 22; ++a) {
        // Attribute 2 is closed and 19, the picture, open whatever the lock says; the others in 0
        // to 22 are open exactly when the lock is off.
        const bool oczekiwane = a == 2 ? false : (a == 19 ? true : !blokada);
        EXPECT_EQ(f->CzyPoleEdytowalne(static_cast<std::uint8_t>(a)), oczekiwane) << a << " " << blokada;
      }
      // The edit control has to agree with the answer CzyPoleEdytowalne gives.
      EXPECT_EQ(f->EdNazwa->GetEnabled(), !blokada);
    });
  }
}

// ------------------------------------------------------------------ article panel

TEST_F(KartaTowaru, ArticlePanelByTheSettingAndTheName) {
  // Setting 59 off: the name fills the width, no article buttons.
  Edytuj(20, [&](TFmTRVFormularzTowaru* f) {
    EXPECT_EQ(f->TrybArtykulu, 0);
    EXPECT_FALSE(f->PanArtykul->GetVisible());
    EXPECT_FALSE(f->SbArtykul->GetVisible());
    // With the article panel hidden the name panel must take up the whole row, as wide as the
    // description's.
    EXPECT_EQ(f->PanNazwa->GetWidth(), f->PanOpis->GetWidth());
    EXPECT_EQ(f->EdNazwa->GetText(), "Koszula Oxford M");
  });
  Ustaw({{59, "1"}});
  // A text in place of the width is ignored.
  {
    // The block ends the registry object's life, and with it its open key, before the card reads
    // the same place.
    TRegistry r;
    r.SetRootKey(HKEY_CURRENT_USER);
    ASSERT_TRUE(r.OpenKey("SOFTWARE\\QUILLON\\TRVWin\\Formularze\\Towar", true));
    r.WriteString("ArtWidth", "250");
  }
  Edytuj(20, [&](TFmTRVFormularzTowaru* f) {
    EXPECT_EQ(f->TrybArtykulu, 2);
    // 250 was stored as text, so the width falls back to 400.
    EXPECT_EQ(f->SzerokoscArtykulu, 400);
    EXPECT_EQ(f->PanArtykul->GetWidth(), 400);
    // "Koszula Oxford M" is shown in two parts: the article's name, and the size M that remains
    // once it is cut off.
    EXPECT_EQ(f->EdArtykul->GetText(), "Koszula Oxford");
    EXPECT_EQ(f->EdNazwa->GetText(), "M");
    EXPECT_EQ(f->EdNazwa->GetColor(), clWindow);
    CheckWindow(f, "FmTRVFormularzTowaru-artykul");
  });
  // Written back as an integer, read next time.
  Edytuj(22, [&](TFmTRVFormularzTowaru* f) {
    EXPECT_EQ(f->SzerokoscArtykulu, 400);
    // The name of item 22 does not begin with its article's name, so no size can be cut. The edit
    // shows the full name on a pale red ground (255, 231, 231) as a warning.
    EXPECT_FALSE(f->NazwaZgodnaZArtykulem);
    EXPECT_EQ(f->EdNazwa->GetText(), "Koszula flanelowa XL");
    EXPECT_EQ(f->EdNazwa->GetColor(), TColor(255 | (231 << 8) | (231 << 16)));
  });
  // An item without an article: only the choice button.
  Edytuj(10, [&](TFmTRVFormularzTowaru* f) {
    // Mode 1: articles are switched on, but this item has none.
    EXPECT_EQ(f->TrybArtykulu, 1);
    EXPECT_TRUE(f->SbArtykul->GetVisible());
    EXPECT_FALSE(f->EdArtykul->GetVisible());
  });
}

// Needs no card and no database: both are free functions, one cutting the size off a name and the
// other putting the name together again.
TEST(RozmiarArtykulu, SizeCutFromTheNameAndTheNameOfASize) {
  struct Przypadek {
    const char* artykul;
    const char* towar;
    const char* rozmiar;
    bool zgodna;
  };
  // Case, Polish letters included, and outer spaces do not count in the comparison. An empty
  // article fits every name and returns it whole. A name equal to its article gives an empty size
  // too, so only the flag tells a match without a size from a mismatch.
  const Przypadek przypadki[] = {
      {"Koszula Oxford", "Koszula Oxford M", "M", true},
      {" koszula oxford ", "KOSZULA OXFORD  XL ", "XL", true},
      {"Żółta czapka", "żółta czapka 56", "56", true},
      {"Koszula Oxford", "Koszula Oxford", "", true},
      {"", "Koszula Oxford L", "Koszula Oxford L", true},
      {"Koszula Oxford", "Koszula flanelowa L", "", false},
      {"Koszula Oxford", "Koszula", "", false},
  };
  for (const Przypadek& p : przypadki) {
    // Started as the opposite of the expected answer, so the function must set the flag in each
    // case.
    bool zgodna = !p.zgodna;
    EXPECT_EQ(WytnijRozmiarZNazwy(p.artykul, p.towar, zgodna), p.rozmiar) << p.towar;
    EXPECT_EQ(zgodna, p.zgodna) << p.towar;
  }
  // Both parts are trimmed and joined by one space; with an empty size no trailing space is left.
  EXPECT_EQ(NazwaTowaruRozmiaru(" Koszula Oxford ", " M "), "Koszula Oxford M");
  EXPECT_EQ(NazwaTowaruRozmiaru("Koszula Oxford", ""), "Koszula Oxford");
  // 118 letters, a space and "XXL" make 122 characters; the result is cut to 120, counted in
  // characters and not in bytes.
  EXPECT_EQ(vcl::utf8::Length(NazwaTowaruRozmiaru(std::string(118, 'a'), "XXL")), 120u);
}

// ------------------------------------------------------------------ price sets

TEST_F(KartaTowaru, ItemWithoutKeptPricesShowsNoSwitchAndSavesNoNotes) {
  Edytuj(10, [&](TFmTRVFormularzTowaru* f) {
    EXPECT_FALSE(f->SbCenyZwykle->GetVisible());
    EXPECT_FALSE(f->SbCenyPromocyjne->GetVisible());
    EXPECT_FALSE(f->ShKtoreCeny->GetVisible());
    EXPECT_EQ(f->LblEmpCenaSp->GetCaption(), "Aktualna:");
    EXPECT_EQ(f->LblCenaEw1->GetCaption(), "Cena ewidencyjna:");
    EXPECT_FALSE(f->MEdEmpCenaPoPromNetto->GetVisible());
    EXPECT_EQ(f->LblCenySp1->GetCaption(), "netto");
    AnsiString cena;
    // The editor gives its text through an out parameter; the price comes with two places and a
    // decimal comma.
    f->MEdCenaDet->DoGetText(0, 0, cena);
    EXPECT_EQ(cena, "10,00");
    Zapisz(f, script);
    EXPECT_EQ(f->GetModalResult(), mrOk);
  });
  // A save with nothing kept must not start a note, or the next opening would take the item for
  // one on promotion.
  EXPECT_EQ(Liczba("select count(*) from Notatki where TowId = 10"), 0);
}

TEST_F(KartaTowaru, PromotionClosedWithCancelKeepsCurrentAndRegularPrices) {
  // Note 2 keeps the regular sale prices and note 4 the regular purchase price. During a promotion
  // the item's own row holds the promotional ones, here 10 and 7 against the kept 12 and 8.
  baza->ExecSQL("insert into Notatki (TowId, Kolejnosc, Tekst) values (10, 2, '1;S;12;11;11.5;13'), (10, 4, '1;S;8')");
  Edytuj(10, [&](TFmTRVFormularzTowaru* f) {
    EXPECT_TRUE(f->SaStareCeny);
    EXPECT_TRUE(f->SbCenyPromocyjne->GetDown());
    EXPECT_FALSE(f->SbCenyZwykle->GetDown());
    // Pale red marks the promotional set; the regular set below turns the same shape pale blue.
    EXPECT_EQ(f->ShKtoreCeny->GetBrush()->GetColor(), TColor(239 | (207 << 8) | (207 << 16)));
    EXPECT_EQ(f->LblCenaEw1->GetCaption(), "C. ew. promocyjna:");
    EXPECT_EQ(f->LblEmpCenaSp->GetCaption(), "Cena promocyjna:");
    // Inside the card the element holds the regular prices.
    EXPECT_DOUBLE_EQ(static_cast<double>(t->GetCenaDet()), 12);
    EXPECT_DOUBLE_EQ(static_cast<double>(t->GetCenaEw()), 8);
    // The switch to the regular set.
    Click(f->SbCenyZwykle);
    EXPECT_FALSE(f->PokazCenyPromocyjne);
    EXPECT_EQ(f->ShKtoreCeny->GetBrush()->GetColor(), TColor(207 | (207 << 8) | (239 << 16)));
    Click(f->LblCenaEw1);
    EXPECT_EQ(f->LblCenaEw1->GetCaption(), "C. ew. zwykła:");
    CheckWindow(f, "FmTRVFormularzTowaru-promocja");
    PressKey(f, VK_ESCAPE);
  });
  // Cancel must undo the swap made on opening. Otherwise the element would leave the card with the
  // regular 12 as its current price and the promotional 10 among the kept ones.
  EXPECT_DOUBLE_EQ(static_cast<double>(t->GetCenaDet()), 10);
  EXPECT_DOUBLE_EQ(static_cast<double>(t->GetCenaNoc()), 11);
  EXPECT_DOUBLE_EQ(static_cast<double>(t->GetCenaEw()), 7);
  EXPECT_DOUBLE_EQ(static_cast<double>(t->GetStareCeny()->CenaDet), 12);
  EXPECT_DOUBLE_EQ(static_cast<double>(t->GetStaraCenaZak()->CenaEw), 8);
}

TEST_F(KartaTowaru, EditingTheRegularPriceKeepsThePromotionalOneInTheItem) {
  baza->ExecSQL("insert into Notatki (TowId, Kolejnosc, Tekst) values (10, 2, '1;S;12;11;11.5;13')");
  EXPECT_TRUE(Edytuj(10, [&](TFmTRVFormularzTowaru* f) {
    Click(f->SbCenyZwykle);
    // While the card is open CenaDet of the element is the regular price, so 12.5 belongs in the
    // note and the row's 10 must not move.
    t->SetCenaDet(12.5);
    Zapisz(f, script);
    EXPECT_EQ(f->GetModalResult(), mrOk);
  }));
  EXPECT_DOUBLE_EQ(Liczba("select CenaDet from Towar where TowId = 10"), 10);
  // Twelve characters cover the flags, the changed 12.5 and the untouched 11; the rest of the note
  // is not compared.
  EXPECT_EQ(Tekst("select Tekst from Notatki where TowId = 10 and Kolejnosc = 2").substr(0, 12), "1;S;12.5;11;");
  // The helper gives a null as the text "NULL", so this checks that the price change was stamped.
  EXPECT_NE(Tekst("select ZmianaTylkoCen from Towar where TowId = 10"), "NULL");
}

TEST_F(KartaTowaru, WithTheHeadOfficeManagingGoodsAllSalePricesAreTheRetailOne) {
  wykazy->KontrolaCentralna->ZarzTowK = true;
  baza->ExecSQL("insert into Notatki (TowId, Kolejnosc, Tekst) values (10, 2, '1;S;12;11;11.5;13')");
  EXPECT_TRUE(Edytuj(10, [&](TFmTRVFormularzTowaru* f) {
    // The ordinary price tab gives way to TsCenyEmp, which must also be the page the card opens
    // on.
    EXPECT_FALSE(f->TsCeny->GetTabVisible());
    EXPECT_TRUE(f->TsCenyEmp->GetTabVisible());
    EXPECT_EQ(f->PgCtrl->GetActivePage(), f->TsCenyEmp);
    CheckWindow(f, "FmTRVFormularzTowaru-TsCenyEmp");
    Zapisz(f, script);
  }));
  // During a promotion the regular prices are made one; the current ones stay.
  EXPECT_EQ(Tekst("select Tekst from Notatki where TowId = 10 and Kolejnosc = 2"), "1;S;12;12;12;12");
  // 10, 9 and 11 still differ, so only the kept set was levelled.
  EXPECT_DOUBLE_EQ(Liczba("select CenaDet from Towar where TowId = 10"), 10);
  EXPECT_DOUBLE_EQ(Liczba("select CenaHurt from Towar where TowId = 10"), 9);
  EXPECT_DOUBLE_EQ(Liczba("select CenaNoc from Towar where TowId = 10"), 11);
  // Without a promotion the item's own prices are made one.
  baza->ExecSQL("delete from Notatki where TowId = 10");
  // The same save without a note now acts on the row itself: 9 and 11 both become the retail 10.
  EXPECT_TRUE(Edytuj(10, [&](TFmTRVFormularzTowaru* f) { Zapisz(f, script); }));
  EXPECT_DOUBLE_EQ(Liczba("select CenaHurt from Towar where TowId = 10"), 10);
  EXPECT_DOUBLE_EQ(Liczba("select CenaNoc from Towar where TowId = 10"), 10);
  EXPECT_DOUBLE_EQ(Liczba("select CenaDod from Towar where TowId = 10"), 10);
}

// ------------------------------------------------------------------ save checks

TEST_F(KartaTowaru, PackageWithAnotherRateThanExemptAsksUnlessSentWithTheRateLock) {
  // Item 12 is a returnable package; 2300 stands for 23 %, hence not exempt.
  baza->ExecSQL("update Towar set Stawka = 2300 where TowId = 12");
  EXPECT_FALSE(Edytuj(12, [&](TFmTRVFormularzTowaru* f) {
    t->SetStawka(2300);
    Zapisz(f, script, {IDNO});
    ASSERT_EQ(script.boxes.size(), 2u);
    EXPECT_THAT(script.boxes[1],
                Komunikat("Opakowania powinny mieć stawkę ZW",
                          "Dla opakowania zwrotnego wybrano inną stawkę niż ZW.\r\nCzy mimo to zapisać ?"));
    EXPECT_EQ(f->GetAktywnaKontrolka(), f->CbStawka);
    // Answering No leaves the card open, so the price sets must again be in the arrangement the
    // card works with.
    EXPECT_TRUE(f->CenyZamienione);
  }));
  // Sent to tills with setting 35 on: no question.
  baza->ExecSQL("insert into KasTow (TowId, KasaId, FlagaExp, KodWyslany) values (12, 1, 0, '5900002000013')");
  Ustaw({{35, "1"}});
  script.Clear();
  script.Install();
  EXPECT_TRUE(Edytuj(12, [&](TFmTRVFormularzTowaru* f) {
    Zapisz(f, script);
    // Only the save's own question may appear.
    EXPECT_EQ(script.boxes.size(), 1u);
  }));
}

TEST_F(KartaTowaru, ChangedRateAsksWithNoAsDefaultAndNoKeepsTheCardOpen) {
  EXPECT_FALSE(Edytuj(10, [&](TFmTRVFormularzTowaru* f) {
    // The save commits the combo: the rate is chosen there.
    f->CbStawka->SetItemIndex(f->StawkiVat->Indeks(800));
    Zapisz(f, script, {IDNO});
    ASSERT_EQ(script.boxes.size(), 2u);
    EXPECT_EQ(script.boxes[1].Caption, "Zmiana stawki VAT");
    // Only the first sentence, 28 characters long, is compared.
    EXPECT_EQ(script.boxes[1].Text.substr(0, 28), "Zmiana stawki z 23 % na 8 %.");
    // No is the default, so a stray Enter does not accept a new rate.
    EXPECT_EQ(script.boxes[1].DefaultButton, IDNO);
    EXPECT_EQ(f->GetModalResult(), mrNone);
    EXPECT_EQ(f->GetAktywnaKontrolka(), f->CbStawka);
    EXPECT_TRUE(f->CenyZamienione);
  }));
  EXPECT_DOUBLE_EQ(Liczba("select Stawka from Towar where TowId = 10"), 2300);
}

TEST_F(KartaTowaru, ExemptRateWithoutPkwiuAsks) {
  // A rate of -1 is the exempt one (ZW), and Indeks2 is the field the message calls PKWiU.
  baza->ExecSQL("update Towar set Stawka = -1, Indeks2 = '' where TowId = 10");
  Edytuj(10, [&](TFmTRVFormularzTowaru* f) {
    Zapisz(f, script, {IDNO});
    ASSERT_EQ(script.boxes.size(), 2u);
    EXPECT_THAT(script.boxes[1],
                Komunikat("Brak PKWiU przy stawce ZW",
                          "Nie wypełniono pola 'PKWiU' a towar ma stawkę ZW.\r\nCzy mimo to zapisać ?"));
    EXPECT_EQ(f->GetAktywnaKontrolka(), f->EdIndeks2);
  });
}

TEST_F(KartaTowaru, RequiredPurchasePriceAndCentralCode) {
  // Setting 22 makes the purchase price compulsory; the zero written next breaks that rule.
  Ustaw({{22, "1"}});
  baza->ExecSQL("update Towar set CenaEw = 0 where TowId = 10");
  Edytuj(10, [&](TFmTRVFormularzTowaru* f) {
    Zapisz(f, script);
    // This refusal comes as a shown exception and not as a box, so it is taken from the exception
    // list. The size is asserted before the first entry is read.
    const auto bledy = TakeExceptions();
    ASSERT_EQ(bledy.size(), 1u);
    EXPECT_EQ(bledy[0].code, "WD2858");
    EXPECT_EQ(bledy[0].description, "Towary muszą mieć wypełnioną cenę ewidencyjną");
    EXPECT_EQ(f->GetAktywnaKontrolka(), f->MEdCenaEw);
  });
  // The row still has a zero purchase price. Setting 22 must be off again, or the save would stop
  // there before reaching the check of the central code.
  Ustaw({{22, "0"}, {254, "0"}});
  wykazy->CentralaSieci = true;
  script.Clear();
  script.Install();
  Edytuj(10, [&](TFmTRVFormularzTowaru* f) {
    Zapisz(f, script, {IDOK});
    ASSERT_EQ(script.boxes.size(), 2u);
    EXPECT_THAT(script.boxes[1],
                Komunikat("Nie wpisano CKU", "W centrali jest włączona blokada zapisu towarów bez CKU."));
    EXPECT_EQ(f->GetAktywnaKontrolka(), f->EdCKU);
  });
}

TEST_F(KartaTowaru, DescriptionThatNamesNoGoodsSetAsks) {
  Ustaw({{49, "2"}});
  // The set's name stands in the Typ column; the description is compared with it.
  baza->ExecSQL("insert into Zasob (Tabela, Id, Typ, Sciezka) values (1001, 1, 'Zestaw kawowy', '')");
  struct Przypadek {
    const char* opis2;
    bool pyta;
  };
  // Three ways through the check: an unknown name asks, a known one passes, and an empty
  // description is no name at all and passes too.
  for (const Przypadek& p : {Przypadek{"Zestaw herbaciany", true}, Przypadek{"Zestaw kawowy", false},
                             Przypadek{"", false}}) {
    script.Clear();
    script.Install();
    Edytuj(10, [&](TFmTRVFormularzTowaru* f) {
      // Written into the edit and not into t, so the save has to commit the control before it
      // checks.
      f->EdOpis2->SetText(p.opis2);
      // The extra answer is queued only where a question is due.
      Zapisz(f, script, p.pyta ? std::vector<int>{IDNO} : std::vector<int>{});
      if (p.pyta) {
        ASSERT_EQ(script.boxes.size(), 2u);
        EXPECT_THAT(
            script.boxes[1],
            Komunikat("Zła nazwa kompletu",
                      "W polu Opis 2 jest tekst nie odpowiadający nazwie żadnego z zapisanych w bazie kompletów.\r\n"
                      "Czy mimo to zapisać towar ?",
                      IDNO));
        EXPECT_EQ(f->GetAktywnaKontrolka(), f->EdOpis2);
      } else {
        EXPECT_EQ(script.boxes.size(), 1u) << p.opis2;
        EXPECT_EQ(f->GetModalResult(), mrOk);
      }
    });
  }
}

// ------------------------------------------------------------------ article copy

TEST_F(KartaTowaru, SavingAnItemOfAnArticleCopiesTheSharedFieldsToItsSizes) {
  Ustaw({{59, "1"}});
  wykazy->UtworzParametryArtPola();
  // Field 16 is marked as shared by the article, which makes the save carry Opis 1 over to the
  // other sizes.
  wykazy->CfgArtPola->FindParam(NazwaPolaArtykulu(16, true))->SetValue("1");
  EXPECT_TRUE(Edytuj(20, [&](TFmTRVFormularzTowaru* f) {
    f->EdOpis1->SetText("len");
    Zapisz(f, script);
  }));
  EXPECT_EQ(Tekst("select Opis1 from Towar where TowId = 21"), "len");
  EXPECT_EQ(Tekst("select Opis1 from Towar where TowId = 22"), "len");

  // A size that cannot be saved takes the whole save back; the card stays open.
  baza->ExecSQL("create unique index UxOpisTestowy on Towar (Opis1) where Opis1 = 'wełna'");
  // The index admits one row with this text, so writing it to the article's sizes must collide
  // part of the way through. The result is still true, because the second save in the same lambda
  // succeeds.
  EXPECT_TRUE(Edytuj(20, [&](TFmTRVFormularzTowaru* f) {
    f->EdOpis1->SetText("wełna");
    Zapisz(f, script);
    EXPECT_EQ(TakeExceptions().size(), 1u);
    EXPECT_EQ(f->GetModalResult(), mrNone);
    // Items 20 and 21 both read "len" again: the item and its sizes are saved together or not at
    // all.
    EXPECT_EQ(Tekst("select Opis1 from Towar where TowId = 20"), "len");
    EXPECT_EQ(Tekst("select Opis1 from Towar where TowId = 21"), "len");
    // Once the obstacle is gone, the same edit is saved.
    baza->ExecSQL("drop index UxOpisTestowy");
    // The typed text outlived the failed save, so nothing has to be entered again.
    Zapisz(f, script);
    EXPECT_EQ(f->GetModalResult(), mrOk);
  }));
  EXPECT_EQ(Tekst("select Opis1 from Towar where TowId = 20"), "wełna");
  EXPECT_EQ(Tekst("select Opis1 from Towar where TowId = 21"), "wełna");
}

// ------------------------------------------------------------------ messages and tabs

TEST_F(KartaTowaru, PrivateMessagesAndEveryTabSheet) {
  Ustaw({{41, "1"}});
  Edytuj(10, [&](TFmTRVFormularzTowaru* f) {
    TTabSheet* strony[] = {f->TsCeny, f->TsParametry, f->TsOpisDodatkowy, f->TsStany,
                           f->TsDodKody, f->TsDostawcy, f->TsGastro};
    for (TTabSheet* s : strony) {
      EXPECT_TRUE(s->GetTabVisible()) << s->GetName();
      f->PgCtrl->SetActivePage(s);
      // Setting the page from code does not raise OnChange in the VCL, so the handler is called by
      // hand as a user's click would do.
      if (f->PgCtrl->OnChange) f->PgCtrl->OnChange(f->PgCtrl);
      // Lets messages posted by the tab change arrive before the window is compared.
      Application->ProcessMessages();
      CheckWindow(f, "FmTRVFormularzTowaru-" + s->GetName());
    }
    // The tab change's message focused the Gastronomy tab's first control.
    EXPECT_EQ(f->GetAktywnaKontrolka(), f->MemAtrybuty);
    // Grid rows move after the current event, clamped to the grid.
    f->GrDodKody->SetRows(3);
    f->GrDostawcy->SetRows(2);
    // Both targets lie outside the grids on purpose: 7 of three rows and -4 of two.
    f->PrzejdzDoWierszaKodow(7);
    f->PrzejdzDoWierszaDostawcow(-4);
    // Still on row 0, because the move is only posted and waits for the message loop.
    EXPECT_EQ(f->GrDodKody->GetSelRow(), 0);
    // Moved off row 0 first, so that the clamped result 0 is a visible change.
    f->GrDostawcy->SetSelRow(1);
    Application->ProcessMessages();
    // 7 is clamped to 2, the last of three rows, and -4 to 0.
    EXPECT_EQ(f->GrDodKody->GetSelRow(), 2);
    EXPECT_EQ(f->GrDostawcy->GetSelRow(), 0);
    EXPECT_FALSE(f->TsCenyEmp->GetTabVisible());
  });
}

}  // namespace
