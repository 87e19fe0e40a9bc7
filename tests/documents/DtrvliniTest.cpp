// The unpaid documents list run on a small database: what is listed on each
// side, the amounts, the days to the due date and the due-date filter.
#include "documents/Dtrvlini.h"
#include "documents/Dtrvdok.h"
#include "documents/Dtrvlirz.h"
#include "framework/Ftrvwyk.h"
#include "qx7tools/Velcont.h"
#include "vcl/ui/Forms.h"
#include "vcl/ui/Windows.h"
#include "tests/documents/DocTestDb.h"
#include "tests/documents/ListaNaSerwerze.h"
#include "tests/documents/NumeryListy.h"
#include "tests/support/UiTestSupport.h"

#include <string>

namespace {

using trvtest::Numery;
using Lista = trvtest::NaSerwerze<TDmTRVListaFakturNierozliczonych>;

// The plainest list window, for the OK check.
class Okno : public TFmTRVWykazElementow {
public:
  using TFmTRVWykazElementow::TFmTRVWykazElementow;
  // The window is only handed to ZatwierdzWybor, so the overrides give it a name, -1 for both
  // picture numbers and an empty UstawTytul.
  void GetNazweWykazu(AnsiString& nazwa) override { nazwa = "Nierozliczone"; }
  void GetIkony(int& obraz, int& maska) override { obraz = maska = -1; }
  void UstawTytul(bool) override {}
};

// The tests count days from 45366, which is 15 March 2024 and which DaysToTheDueDate reads back as
// DataOdniesienia. The dates in the inserts are day numbers on the same scale.
class Nierozliczone : public trvtest::DocTestNaDzien {
protected:
  // Turning Naleznosci off gives the payables side. A list made without this step shows
  // receivables, and several tests use one as the counterpart.
  TDataModulePtr<Lista> Platnosci() {
    auto l = MakeDataModule<Lista>(wykazy.get());
    l->Naleznosci = false;
    return l;
  }
  // The list refreshed: its numbers.
  static std::string Odswiezone(Lista* l) {
    l->Odswiez();
    return Numery(l);
  }
};

// FZ 1 has -100 to pay and -40 paid, so -60 remains and it is listed; FZ 2 is paid to the full
// -100 and is left out. The three getters keep the stored signs, unlike the sums further down.
TEST_F(Nierozliczone, APartlyPaidPurchaseInvoiceShowsItsRemainder) {
  Natywnie(
      "insert into Dok (DokId, Data, DataDod, NrDok, TypDok, DoZaplaty, Zaplacono) values"
      " (1, 45366, 45366, 'FZ 1', 31, -100, -40), (2, 45366, 45366, 'FZ 2', 31, -100, -100);");
  auto l = Platnosci();
  ASSERT_EQ(Odswiezone(l.get()), "FZ 1");
  EXPECT_DOUBLE_EQ(static_cast<double>(l->GetDoZaplaty()), -100.0);
  EXPECT_DOUBLE_EQ(static_cast<double>(l->GetZaplacono()), -40.0);
  EXPECT_DOUBLE_EQ(static_cast<double>(l->GetPozostalo()), -60.0);
  // The payables side shows the amounts negated: 60.
  AnsiString a, b;
  bool aktywne = false;
  EXPECT_TRUE(l->GetNazwyKwotRozliczen(a, b, aktywne));
  EXPECT_EQ(a, "Do wypłaty");
  EXPECT_EQ(b, "Wypłacono");
  AnsiString suma;
  TVelSetOfCoords kopie;
  // With no key in the set the sum is an empty text, not 0,00. Once the key of FZ 1 has been
  // added, the same call gives 60,00.
  l->PoliczSumy(true, &kopie, nullptr, nullptr);
  EXPECT_TRUE(l->GetSume(suma, "Pozostalo", true));
  EXPECT_EQ(suma, "");
  int k1 = 0, k2 = 0;
  // GetKlucz reads the current row, so the index has to be set first.
  l->UstawIndeks(0);
  ASSERT_TRUE(l->GetKlucz(k1, k2));
  kopie.Add(k1, k2);
  l->PoliczSumy(true, &kopie, nullptr, nullptr);
  EXPECT_TRUE(l->GetSume(suma, "Pozostalo", true));
  EXPECT_EQ(suma, "60,00");
  EXPECT_TRUE(l->GetSume(suma, "DoZaplaty", true));
  EXPECT_EQ(suma, "100,00");
  // NrDok is not an amount column, so GetSume answers false for it.
  EXPECT_FALSE(l->GetSume(suma, "NrDok", true));
  auto n = MakeDataModule<Lista>(wykazy.get());
  EXPECT_FALSE(n->GetNazwyKwotRozliczen(a, b, aktywne));
  EXPECT_EQ(a, "Do wpłaty");
  // A purchase invoice is not a receivable.
  n->Odswiez();
  EXPECT_EQ(Numery(n.get()), "");
}

// The settlement of FZ 1 exists only in the unsaved payment d, where the row is added and given
// the full -100. In the database FZ 1 is still unpaid, so it can drop out only because the list
// looks at its Dokument.
TEST_F(Nierozliczone, DocumentsThePaymentAlreadySettlesAreLeftOut) {
  Natywnie(
      "insert into Dok (DokId, Data, KolejnyWDniu, DataDod, NrDok, TypDok, DoZaplaty, Zaplacono) values"
      " (1, 45366, 1, 45366, 'FZ 1', 31, -100, 0), (2, 45366, 2, 45366, 'FZ 2', 31, -50, 0);");
  auto d = MakeDataModule<TDmTRVDokument>(nullptr, wykazy.get());
  d->Nowy();
  d->SetTypDok(51);
  d->GetRozliczane()->DodajWiersz(1);
  d->GetRozliczane()->SetRozliczenie(-100);
  auto l = Platnosci();
  // The list gets a bare pointer. As d is declared before l, it is destroyed after it.
  l->Dokument = d.get();
  EXPECT_EQ(Odswiezone(l.get()), "FZ 2");
  // A new payment has no settlements of its own in the statement.
  EXPECT_EQ(l->GetDokIdRozliczajacego(), -1);
}

// Opcja1 works in opposite directions for the two types. Type 1 is a receivable with 1 (O1) and a
// payable with 0 (O0); type 43 is a receivable with 0 (N0) and a payable with 1 (N1). The DokKontr
// rows tie all four to contractor 5 for the last check.
TEST_F(Nierozliczone, Opcja1PutsTypes1And43OnTheirSide) {
  Natywnie(
      "insert into Kontrahent (KontrId, Nazwa) values (5, 'K');"
      "insert into Dok (DokId, Data, KolejnyWDniu, NrDok, TypDok, Opcja1, DoZaplaty, Zaplacono) values"
      " (1, 45366, 1, 'O0', 1, 0, 10, 0), (2, 45366, 2, 'O1', 1, 1, 10, 0),"
      " (3, 45366, 3, 'N0', 43, 0, 10, 0), (4, 45366, 4, 'N1', 43, 1, 10, 0);"
      "insert into DokKontr values (1, 5), (2, 5), (3, 5), (4, 5);");
  auto n = MakeDataModule<Lista>(wykazy.get());
  n->Odswiez();
  EXPECT_EQ(Numery(n.get()), "N0|O1");
  auto p = Platnosci();
  p->Odswiez();
  EXPECT_EQ(Numery(p.get()), "N1|O0");
  // With a contractor filter the type set alone decides.
  p->FiltrKontrahenta = 5;
  p->Odswiez();
  EXPECT_EQ(Numery(p.get()), "N1|N0|O1|O0");
}

// FZ 1 is off by about 5.6e-17 and must count as paid, while FZ 2 is short by 0.0001 and must stay
// listed. The tolerance of the comparison has to lie between the two.
TEST_F(Nierozliczone, PaidInPartsWithFloatingPointNoiseIsNotListed) {
  // 0.1 + 0.2 differs from 0.3 only in the last bits.
  Natywnie(
      "insert into Dok (DokId, Data, DataDod, NrDok, TypDok, DoZaplaty, Zaplacono) values"
      " (1, 45366, 45366, 'FZ 1', 31, 0.3, 0.1 + 0.2), (2, 45366, 45366, 'FZ 2', 31, 0.3, 0.2999);");
  auto l = Platnosci();
  EXPECT_EQ(Odswiezone(l.get()), "FZ 2");
}

// The due dates are 45360 + 5 = 45365, 45366 + 0 = 45366 and 45360 + 7 = 45367. The date that must
// not be used is set far off in each row, so picking the wrong one would change the day count.
TEST_F(Nierozliczone, DaysToTheDueDate) {
  // Purchase invoices are due from DataDod, other types from Data.
  Natywnie(
      "insert into Dok (DokId, Data, KolejnyWDniu, DataDod, TerminPlat, NrDok, TypDok, Opcja1, DoZaplaty, Zaplacono)"
      " values (1, 45300, 1, 45360, 5, 'wczoraj', 31, 0, -10, 0),"
      "        (2, 45300, 2, 45366, 0, 'dziś', 31, 0, -10, 0),"
      "        (3, 45360, 3, 45000, 7, 'jutro', 1, 0, -10, 0);");
  auto l = Platnosci();
  l->Sortowanie = "DataPlat";
  l->Rosnaco = false;
  ASSERT_EQ(Odswiezone(l.get()), "wczoraj|dziś|jutro");
  for (int i = 0; i < 3; ++i) {
    l->UstawIndeks(i);
    // Row 0 is one day overdue, row 1 is due on the day itself and row 2 a day later: -1, 0 and 1.
    EXPECT_EQ(l->DniDoTerminu(), i - 1);
  }
  EXPECT_EQ(l->DataOdniesienia, 45366);
  // Ascending shows the latest due date first.
  l->Rosnaco = true;
  EXPECT_EQ(Odswiezone(l.get()), "jutro|dziś|wczoraj");
}

// A is due on 45365 (45360 + 5), B on 45367 (45366 + 1) and C on 45367 (45360 + 7), so bounds
// around 45366 split A from the other two.
TEST_F(Nierozliczone, TheDueDateFilterRunsForEveryServerKind) {
  Natywnie(
      "insert into Dok (DokId, Data, KolejnyWDniu, DataDod, TerminPlat, NrDok, TypDok, Opcja1, DoZaplaty, Zaplacono)"
      " values (1, 45300, 1, 45360, 5, 'A', 31, 0, -10, 0), (2, 45366, 2, 45366, 1, 'B', 31, 0, -10, 0),"
      "        (3, 45360, 3, 45000, 7, 'C', 1, 0, -10, 0);");
  for (int rodzaj : {1, 2, 3}) {
    SCOPED_TRACE(rodzaj);
    // Each pass needs a new list, because the previous one ended with FiltrTerminu turned off.
    auto l = Platnosci();
    l->Rodzaj = rodzaj;
    l->DataDo = 45366;
    EXPECT_EQ(Odswiezone(l.get()), "A");
    // 0 lifts the upper bound; left at 45366 it would make the range starting at 45367 empty.
    l->DataDo = 0;
    l->DataOd = 45367;
    EXPECT_EQ(Odswiezone(l.get()), "B|C");
    // Off: the range limits the document date.
    l->FiltrTerminu = false;
    EXPECT_EQ(Odswiezone(l.get()), "");
  }
}

// The shop's document S12/1 points through its DokId to document 8, and payment 7 settles that
// pointer by -60. Together with the -40 paid in the shop this covers the -100, so the replica is
// hidden at first.
TEST_F(Nierozliczone, AReplicaReappearsWhenItsPointersPaymentIsDeactivated) {
  Natywnie(
      "insert into Kontrahent (KontrId, Nazwa) values (12, 'Sklep 12');"
      "insert into Sklep (SklepId, NrSklepu) values (12, 1);"
      "insert into Dok (DokId, Data, NrDok, TypDok, Aktywny) values (8, 45366, 'WSK 1', 65, 1),"
      "  (7, 45366, 'KW 1', 15, 1);"
      "insert into Rozlicza values (7, 1, 8, -60);"
      "insert into SklepDok (SklepId, SklepDokId, DokId, Data, KolejnyWDniu, DataDod, NrDok, TypDok, Aktywny,"
      "  DoZaplaty, Zaplacono) values (12, 1, 8, 45366, 1, 45366, 'S12/1', 31, 1, -100, -40);");
  auto l = Platnosci();
  l->Repliki = true;
  EXPECT_EQ(Odswiezone(l.get()), "");
  // Only the payment's activity changes. Its Rozlicza row stays, so the list must check the
  // settling document and not just the link.
  Natywnie("update Dok set Aktywny = 0 where DokId = 7;");
  ASSERT_EQ(Odswiezone(l.get()), "S12/1");
  EXPECT_DOUBLE_EQ(static_cast<double>(l->GetPozostalo()), -60.0);
}

// The receipt has no DoZaplaty of its own; the amount to pay comes from Razem with the sign
// turned, 250 becoming -250. Payment 7 is linked to it but inactive at first, so the receipt
// counts as unpaid.
TEST_F(Nierozliczone, AGoodsReceiptIsPaidOnlyThroughAnActiveSettlement) {
  Natywnie(
      "insert into Dok (DokId, Data, NrDok, TypDok, Aktywny, Razem) values (2, 45366, 'PZ 1', 2, 1, 250),"
      "  (7, 45366, 'KW 1', 15, 0, 0);"
      "insert into Rozlicza values (7, 1, 2, 0);");
  auto l = Platnosci();
  l->DokumentyMagazynowe = 2;
  l->FiltrKontrahenta = 5;
  Natywnie("insert into Kontrahent (KontrId, Nazwa) values (5, 'Dostawca'); insert into DokKontr values (2, 5);");
  ASSERT_EQ(Odswiezone(l.get()), "PZ 1");
  EXPECT_DOUBLE_EQ(static_cast<double>(l->GetDoZaplaty()), -250.0);
  EXPECT_DOUBLE_EQ(static_cast<double>(l->GetZaplacono()), 0.0);
  // Any row of an active settling document, even of 0, pays it.
  Natywnie("update Dok set Aktywny = 1 where DokId = 7;");
  EXPECT_EQ(Odswiezone(l.get()), "");
}

// Two purchase invoices and one goods receipt are all listed, but the receipt, PZ 1, is the one a
// payment cannot settle from here.
TEST_F(Nierozliczone, OkDropsTheMarksOfDocumentsThatCannotBeSettled) {
  Natywnie(
      "insert into Kontrahent (KontrId, Nazwa) values (5, 'Dostawca');"
      "insert into Dok (DokId, Data, DataDod, NrDok, TypDok, DoZaplaty, Zaplacono, Razem) values"
      " (1, 45366, 45366, 'FZ 1', 31, -100, 0, 0), (2, 45366, 45366, 'PZ 1', 2, 0, 0, 250),"
      " (3, 45366, 45366, 'FZ 2', 31, -50, 0, 0);"
      "insert into DokKontr values (1, 5), (2, 5), (3, 5);");
  auto l = Platnosci();
  l->DokumentyMagazynowe = 2;
  l->FiltrKontrahenta = 5;
  l->Odswiez();
  ASSERT_EQ(l->GetIlosc(), 3);
  trvtest::EnsureApplication();
  std::vector<TMessageBoxInfo> okna;
  std::vector<int> odpowiedzi{IDCANCEL, IDOK};
  // The hook stands in for the user: it records each box and returns the next prepared answer, so
  // the list must hold at least one answer per box.
  Application->Script.MessageBoxHook = [&](const TMessageBoxInfo& box) {
    okna.push_back(box);
    const int a = odpowiedzi.front();
    odpowiedzi.erase(odpowiedzi.begin());
    return a;
  };
  std::unique_ptr<TFmTRVWykazElementow> okno(new Okno(nullptr, l.get(), 5));
  TVelSetOfCoords zaznaczone;
  int k1 = 0, k2 = 0;
  for (int i = 0; i < 3; ++i) {
    l->UstawIndeks(i);
    ASSERT_TRUE(l->GetKlucz(k1, k2));
    zaznaczone.Add(k1, k2);
  }
  // The box is answered with IDCANCEL and the call returns false, yet the mark of PZ 1 is gone
  // from the set afterwards.
  EXPECT_FALSE(l->ZatwierdzWybor(okno.get(), &zaznaczone));
  ASSERT_EQ(okna.size(), 1u);
  EXPECT_EQ(okna[0].Caption, "Niewłaściwy typ dokumentu");
  EXPECT_EQ(okna[0].Text,
            "Nie wszystkie z zaznaczonych dokumentów można rozliczać dokumentem zapłaty.\r\n"
            "Z grupy zaznaczonych dokumentów wykluczono: 1");
  EXPECT_EQ(zaznaczone.GetCount(), 2);
  // k1 is left over from the last row marked in the loop, and 2 is the DokId of PZ 1.
  EXPECT_FALSE(zaznaczone.Contains(k1, 2));
  // Nothing left to exclude: the base decides.
  EXPECT_TRUE(l->ZatwierdzWybor(okno.get(), &zaznaczone));
  EXPECT_EQ(okna.size(), 1u);
  // An empty choice is refused unless the window allows it.
  TVelSetOfCoords pusty;
  EXPECT_FALSE(l->ZatwierdzWybor(okno.get(), &pusty));
  okno->PustyWyborDozwolony = true;
  EXPECT_TRUE(l->ZatwierdzWybor(okno.get(), &pusty));
  okno.reset();
  // The hook holds references to okna and odpowiedzi, so it is taken off before these locals go.
  Application->Script.MessageBoxHook = nullptr;
}

}  // namespace
