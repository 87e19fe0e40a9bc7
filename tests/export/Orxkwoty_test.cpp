// The amounts dialog on a real database: the rows prepared from head-office
// documents and shop replicas, the "Wypłacić" edits typed into the grid, the
// sums, sorting by the header, the result handed back on OK, and the ways it
// ends without one.
#include "export/Orxkwoty.h"

#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "controls/Umheader.h"
#include "controls/Velgrid.h"
#include "controls/Velstbtn.h"
#include "framework/Ftrvprgr.h"
#include "framework/Utrvipcw.h"
#include "qx7print/Mprinter.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Velcont.h"
#include "tests/export/WydrukTestSupport.h"
#include "tests/support/PdfTools.h"
#include "tests/support/TestDb.h"
#include "tests/support/UiTestSupport.h"
#include "tests/support/WykazOknaTestSupport.h"
#include "tests/export/PrzebiegOknaTestSupport.h"
#include "trvdb/Sqlconn.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/DataModule.h"
#include "vcl/core/Registry.h"

#include <QImage>

#include <atomic>
#include <fstream>
#include <regex>
#include <sstream>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

using namespace trvtest;

namespace {

// Fixture of the amounts dialog tests. A test inserts its rows through the helpers, queues with
// script.OnModal what a person does in the dialog, then calls ZmienKwotyDokumentow or
// ZmienKwotyReplik, whose dialog runs that queued step. The statements run meanwhile are collected
// in polecenia, so a test can also count database reads.
class Kwoty : public BazaOknaTest {
protected:
  void SetUp() override {
    BazaOknaTest::SetUp();
    // The clock stands still at 2024-03-15 10:30, which the printout's version line is checked
    // against. A test that needs time to pass has to put the real clock back first, as the one
    // that stops the preparation does.
    SetClock([] { return EncodeDateTime(2024, 3, 15, 10, 30, 0, 0); });
    CzasZamknieciaPostepu = 0;
    PozycjaPostepu = TPoint(-1, -1);
    OpoznieniePostepu = -1;
    // These firm rows are what the dialog shows as payer when the shop's own account is not
    // chosen: the account 12124045100000111122223333 and the address "ul. Żółkiewskiego 12,
    // 31-539, Kraków".
    Sql("insert into Konfig (ParGrupa, ParNazwa, ParWartosc) values ('Firma', 'Ulica', 'ul. Żółkiewskiego 12'),"
        " ('Firma', 'Kod', '31-539'), ('Firma', 'Miasto', 'Kraków'),"
        " ('Firma', 'Konto', '12124045100000111122223333')");
    // With code 5 added, the first unused payment form code is 6. The document KOR/1/MK carries
    // that 6 to show that a code just past the last form gives an empty text.
    Sql("insert into FormaPlatnosci (FormaPlat, Tekst) values (5, 'kompensata')");
    UtworzWykazy();
    wykazy->WczytajUstawienia();
    auto* polaczenie = static_cast<TTRVPolaczenieSQLite*>(baza->GetPolaczenie());
    // The callback receives a statement and its error text. Statements that failed are left out of
    // polecenia, while wstrzymaj is called for them too, on whichever thread ran the statement,
    // which is how a test can hold the worker.
    polaczenie->OnOperacja = [this](const std::string& sql, const std::string& blad) {
      if (blad.empty()) polecenia.push_back(sql);
      if (wstrzymaj) wstrzymaj();
    };
    // The progress window, when it shows at all, just lets time pass.
    PrzepuszczajPostep([this](TFmTRVProgress* okno) {
      // The test's own hook goes first, so it can press keys in the progress window before the
      // pause.
      if (naPostep) naPostep(okno);
      Sleep(2);
    });
  }
  void TearDown() override {
    // The callback captures this fixture and writes to its members, so it is detached before the
    // base class takes the database down.
    static_cast<TTRVPolaczenieSQLite*>(baza->GetPolaczenie())->OnOperacja = nullptr;
    // Tests that set a space and a comma as separators do not put them back themselves; it is done
    // here for all of them.
    UstawSystemoweSeparatory(0, 0);
    SetClock(nullptr);
    BazaOknaTest::TearDown();
  }

  // The cast relies on the fixture's database being SQLite. The text runs exactly as built, so
  // names passed to the helpers below must not contain an apostrophe, which would end the SQL
  // literal.
  void Sql(const std::string& s) { static_cast<TTRVPolaczenieSQLite*>(baza->GetPolaczenie())->ExecuteNative(s); }

  // The account and the address are built from the id, so expectations can name them: id 1 gives
  // an account ending in "0123 451" and "ul. Polna 1, 60-833 Poznań". The tests see staly shown as
  // "stały" for 1, "umowa" for 2, "tymczasowy" for 0 and an empty text for 3.
  void Dostawca(int id, const std::string& nazwa, const std::string& nip, int staly = 1) {
    Sql("insert into Kontrahent (KontrId, Nazwa, Ulica, Kod, Miasto, Konto, NIP, Staly, Dostawca) values (" +
        std::to_string(id) + ", '" + nazwa + "', 'ul. Polna " + std::to_string(id) +
        "', '60-833', 'Poznań', '10 1020 4040 0000 3402 0123 45" + std::to_string(id % 10) + "', '" + nip + "', " +
        std::to_string(staly) + ", 1)");
  }
  // A head-office document: obligations are negative in the books.
  void Dokument(int dokId, int kontrId, const std::string& nr, int dzien, int termin, int forma, double doZaplaty,
                double zaplacono, const std::string& kwota12 = "null", int typ = 31) {
    // dzien is a day of March 2024 and termin a number of days. Amounts pass through
    // std::to_string, which writes six decimals, enough for the half-grosz cases such as -100.005.
    // kwota12 is pasted in as SQL text, so its default gives a real null.
    Sql("insert into Dok (DokId, Data, NrDok, TypDok, FormaPlat, TerminPlat, DoZaplaty, Zaplacono, Kwota12) values (" +
        std::to_string(dokId) + ", " + std::to_string(EncodeDate(2024, 3, dzien)) + ", '" + nr + "', " +
        std::to_string(typ) + ", " + std::to_string(forma) + ", " + std::to_string(termin) + ", " +
        std::to_string(doZaplaty) + ", " + std::to_string(zaplacono) + ", " + kwota12 + ")");
    // An id of zero or less leaves the document without a contractor link; BEZ/1 uses this to get
    // a row with empty contractor and account.
    if (kontrId > 0)
      Sql("insert into DokKontr (DokId, KontrId) values (" + std::to_string(dokId) + ", " + std::to_string(kontrId) +
          ")");
  }

  // Supplier 1 with its invoice "A" of 700.00 (document 21), what the tests
  // of a single chosen document choose.
  void FakturaA() {
    Dostawca(1, "Dostawca", "1");
    Dokument(21, 1, "A", 1, 0, 1, -700.00, 0);
  }

  // EXPECT is used because the ASSERT macros cannot stand in a function that returns a value. On
  // another window the result is null, with the failure already recorded.
  static TORXZmianaKwot* Dialog(TCustomForm* f) {
    auto* d = dynamic_cast<TORXZmianaKwot*>(f);
    EXPECT_NE(d, nullptr);
    return d;
  }
  static std::string Komorka(TMTextGrid* g, const std::string& kolumna, int wiersz) {
    return KomorkaSiatki(g, kolumna, wiersz, "<brak kolumny " + kolumna + ">");
  }
  static std::string Tekst(TORXZmianaKwot* d, const std::string& kolumna, int wiersz) {
    return Komorka(d->DokGrid, kolumna, wiersz);
  }
  // The sums sit in a grid of one row that answers to the same column names as the document grid,
  // hence the fixed row 0.
  static std::string Suma(TORXZmianaKwot* d, const std::string& kolumna) { return Komorka(d->SumaGrid, kolumna, 0); }
  // The row showing a document number.
  static int Wiersz(TORXZmianaKwot* d, const std::string& nr) {
    // Tests look rows up by number because sorting moves them. The first match wins, so the
    // numbers within one test must differ.
    for (int r = 0; r < d->DokGrid->GetRows(); ++r)
      if (Tekst(d, "NrDok", r) == nr) return r;
    ADD_FAILURE() << "no row " << nr;
    // A missing number is reported as a failure without stopping the test, and the caller goes on
    // with -1 as its row.
    return -1;
  }
  // An amount typed into "Wypłacić" of a row; the editor is closed after it.
  static void Wpisz(TORXZmianaKwot* d, int wiersz, const std::string& tekst) {
    // A fatal failure inside WpiszKwote would end just that helper. This macro makes Wpisz return
    // as well, so the editor check below is not run on a half-done edit.
    ASSERT_NO_FATAL_FAILURE(WpiszKwote(d, wiersz, tekst));
    EXPECT_FALSE(d->DokGrid->GetEditorMode());
  }
  static void KliknijNaglowek(TORXZmianaKwot* d, const std::string& nazwa) {
    TMHeaderControl* h = d->DokHeader->GetHeaderControl();
    // The header control knows only the sections being shown, so the section's own index has to be
    // converted to its place among the active ones. With "Sklep" hidden for head-office documents
    // the two can differ, and the click would land on a neighbour.
    const int n = d->DokHeader->GetActiveIndexOfSection(d->DokHeader->SectionByName(nazwa)->GetIndex());
    TRect r = h->SectionRect(n);
    // The middle of the section is clicked, away from its edges. The section must lie within the
    // visible width, so a test that clicks a far column widens the dialog first.
    ClickAt(h, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
  }
  static void Przycisk(TORXZmianaKwot* d, WORD klawisz) { PressKey(d, klawisz); }

  // Statements that succeeded, in the order they ran, including a test's own inserts if they pass
  // through the callback. Fragments to count are therefore chosen so that inserts do not match:
  // "from Kontrahent" does not occur in "insert into Kontrahent".
  std::vector<std::string> polecenia;
  // Empty unless a test wants to hold the thread that has just run a statement.
  std::function<void()> wstrzymaj;
  // Empty unless a test acts on the progress window; it may be called many times for one window,
  // so it must tolerate repetition.
  std::function<void(TFmTRVProgress*)> naPostep;
};

// Counts statements, not occurrences: one that holds the fragment twice adds one. The match is
// exact, including letter case and spaces.
int Ile(const std::vector<std::string>& polecenia, const std::string& fragment) {
  int n = 0;
  for (const auto& p : polecenia)
    if (p.find(fragment) != std::string::npos) ++n;
  return n;
}

// ---------------------------------------------------------------- head office

TEST_F(Kwoty, HeadOfficeRowsTurnTheSignAndLoadEachContractorOnce) {
  Dostawca(1, "Młyn Zbożowy „Kłos” Sp. z o.o.", "7781002341", 1);
  Dostawca(2, "Zakłady Mięsne Żabiński", "7272014562", 2);
  // Paid is the 200.00 of Zaplacono plus the 100.00 of Kwota12, so 300.00 of the 1200.00 is gone
  // and 900.00 remains.
  Dokument(11, 1, "FV/1/MK", 1, 14, 1, -1200.00, -200.00, "-100");
  Dokument(12, 1, "FV/2/MK", 2, 14, 5, -300.00, 0);
  // A correction stands in the books with the opposite sign to an invoice, so its +50.00 has to
  // come out in the dialog as -50.00.
  Dokument(13, 1, "KOR/1/MK", 3, 0, 6, 50.00, 0, "null", 32);
  Dokument(14, 2, "1204/ZMZ", 4, 21, 0, -8640.00, -3000.00);
  Dokument(15, -1, "BEZ/1", 5, 7, 1, -10.00, 0);
  // Delivered two days before its date: due 14 days after the delivery.
  Sql("update Dok set DataDod = " + std::to_string(EncodeDate(2024, 2, 28)) + " where DokId = 11");
  TVelSetOfIntegers dok;
  for (int id : {11, 12, 13, 14, 15}) dok.Add(id);
  // The index maps a document id to a double allocated by the dialog function. The caller owns
  // those doubles and gives them back with ZwolnijKwoty.
  TVelPointerIndex wynik;

  // The step is queued before the call, because ZmienKwotyDokumentow does not return until its
  // modal dialog closes. The lambda runs inside that call, so the locals it captures by reference
  // are still alive.
  script.OnModal([&](TCustomForm* f) {
    TORXZmianaKwot* d = Dialog(f);
    EXPECT_EQ(d->GetCaption(), "Zobowiązania sklepu wobec dostawców / wybrano: 5");
    ASSERT_EQ(d->DokGrid->GetRows(), 5);
    EXPECT_EQ(d->SumaGrid->GetRows(), 1);
    // The shop column is active for replicas and hidden here, as head-office documents have no
    // shop to name.
    EXPECT_FALSE(d->DokHeader->SectionByName("Sklep")->GetActive());
    // The second image of a section is its sort mark: 0 for ascending, 1 for descending and -1 for
    // a column that is not sorted by.
    EXPECT_EQ(d->DokHeader->SectionByName("Kontrahent")->GetSecondImageIndex(), 0);
    // Sorted by contractor: the one without a contractor first.
    EXPECT_EQ(Tekst(d, "NrDok", 0), "BEZ/1");
    EXPECT_EQ(Tekst(d, "Kontrahent", 0), "");
    EXPECT_EQ(Tekst(d, "Konto", 0), "");

    const int r = Wiersz(d, "FV/1/MK");
    EXPECT_EQ(Tekst(d, "Id", r), "11");
    EXPECT_EQ(Tekst(d, "DataDok", r), "2024-03-01");
    // 28 February plus 14 days is 13 March, as 2024 is a leap year. Counted from the document's
    // own date, 1 March, it would have been 15 March.
    EXPECT_EQ(Tekst(d, "PlatneDo", r), "2024-03-13");
    EXPECT_EQ(Tekst(d, "FormaPlat", r), "przelew");
    EXPECT_EQ(Tekst(d, "Kontrahent", r), "Młyn Zbożowy „Kłos” Sp. z o.o.");
    EXPECT_EQ(Tekst(d, "Charakter", r), "stały");
    EXPECT_EQ(Tekst(d, "NIP", r), "7781002341");
    EXPECT_EQ(Tekst(d, "Konto", r), "10 1020 4040 0000 3402 0123 451");
    EXPECT_EQ(Tekst(d, "Adres", r), "ul. Polna 1, 60-833 Poznań");
    // Paid: Zaplacono and what the shops paid (Kwota12).
    EXPECT_EQ(Tekst(d, "DoWyplaty", r), KwotaNaTekst(true, 1200));
    EXPECT_EQ(Tekst(d, "Wyplacono", r), KwotaNaTekst(true, 300));
    EXPECT_EQ(Tekst(d, "Pozostalo", r), KwotaNaTekst(true, 900));
    EXPECT_EQ(Tekst(d, "Wyplacic", r), KwotaNaTekst(true, 900));

    EXPECT_EQ(Tekst(d, "FormaPlat", Wiersz(d, "FV/2/MK")), "kompensata");
    EXPECT_EQ(Tekst(d, "FormaPlat", Wiersz(d, "KOR/1/MK")), "") << "the code equal to the number of forms";
    EXPECT_EQ(Tekst(d, "Wyplacic", Wiersz(d, "KOR/1/MK")), KwotaNaTekst(true, -50));
    EXPECT_EQ(Tekst(d, "Charakter", Wiersz(d, "1204/ZMZ")), "umowa");

    // The correction lowers the totals: 1200 + 300 - 50 + 8640 + 10 gives 10100.00 to pay. With
    // 3300.00 already paid, 6800.00 remains, which is also the initial sum of the amounts to pay
    // out.
    EXPECT_EQ(Suma(d, "DoWyplaty"), KwotaNaTekst(true, 1200 + 300 - 50 + 8640 + 10));
    EXPECT_EQ(Suma(d, "Wyplacono"), KwotaNaTekst(true, 300 + 3000));
    EXPECT_EQ(Suma(d, "Pozostalo"), KwotaNaTekst(true, 900 + 300 - 50 + 5640 + 10));
    EXPECT_EQ(Suma(d, "Wyplacic"), Suma(d, "Pozostalo"));
    EXPECT_EQ(Suma(d, "NrDok"), "");
    Przycisk(d, VK_F2);
  });
  ASSERT_TRUE(ZmienKwotyDokumentow(wykazy.get(), &dok, &wynik, nullptr));
  // Four of the five documents have a contractor and three of those share number 1, so a load per
  // document would give more than the two expected.
  EXPECT_EQ(Ile(polecenia, "from Kontrahent"), 2) << "one load per contractor";

  // Every row comes back in grosze, also with its sign.
  ASSERT_EQ(wynik.GetCount(), 5);
  // Amounts leave the dialog multiplied by 100: 900.00 becomes 90000 and the correction of -50.00
  // becomes -5000.
  const std::pair<int, double> oczekiwane[] = {{11, 90000}, {12, 30000}, {13, -5000}, {14, 564000}, {15, 1000}};
  for (const auto& [id, grosze] : oczekiwane) {
    // The index stores untyped pointers. For head-office documents each one found here points
    // straight to a double; for replicas there is one more level in between.
    void* p = nullptr;
    ASSERT_TRUE(wynik.Contains(id, p)) << id;
    EXPECT_DOUBLE_EQ(*static_cast<double*>(p), grosze) << id;
  }
  ZwolnijKwoty(&wynik);
}

// The cap follows the sign of what remains. A positive remainder bounds the amount from above, a
// negative one from below, and a remainder of zero sets no bound.
TEST_F(Kwoty, TypedAmountsAreCappedByTheRemainingAmountAndTheSumFollows) {
  Dostawca(1, "Dostawca", "1");
  Dokument(21, 1, "A-700", 1, 0, 1, -700.00, 0);
  Dokument(22, 1, "B-KOR", 2, 0, 1, 50.00, 0, "null", 32);
  Dokument(23, 1, "C-ZERO", 3, 0, 1, -100.00, -100.00);
  TVelSetOfIntegers dok;
  for (int id : {21, 22, 23}) dok.Add(id);
  TVelPointerIndex wynik;
  // The separators are set outright so that "1 000" and "12345,67" read the same on a machine with
  // other regional formats.
  UstawSystemoweSeparatory(U' ', U',');

  // wynik is the amount the row must show after the edit. The cases run in one dialog and build on
  // each other: "abc" expects 123.46 because the case before it left that amount there.
  const struct {
    const char* nr;
    const char* tekst;
    Extended wynik;
    bool odmowa;
    bool ucieta = false;
  } przypadki[] = {
      {"A-700", "800", 700.00, false, true},    // capped by the remaining 700.00, and said so
      {"A-700", "123,456", 123.46, false},   // rounded to grosze
      {"A-700", "abc", 123.46, true},        // not a number: refused, nothing changes
      {"A-700", "1 000", 700.00, false, true},  // thousand groups, capped
      {"A-700", "700", 700.00, false},       // the remainder itself is no cap
      {"A-700", "12.5", 12.50, false},       // a point as the decimal mark
      {"A-700", "1 00", 12.50, true},        // a group of two digits
      {"A-700", "-20", -20.00, false},       // no lower bound for a positive remainder
      {"B-KOR", "-80", -50.00, false, true},  // a correction: capped by -50.00
      {"B-KOR", "10", 10.00, false},         // and not bounded above
      {"C-ZERO", "12345,67", 12345.67, false},  // nothing remains: no cap
  };
  script.OnModal([&](TCustomForm* f) {
    TORXZmianaKwot* d = Dialog(f);
    ASSERT_EQ(d->DokGrid->GetRows(), 3);
    // The running amounts start at what remains for each document, since that is what the dialog
    // proposes: 700.00, -50.00 and 0.00.
    Extended a = 700, b = -50, c = 0;
    for (const auto& p : przypadki) {
      const int r = Wiersz(d, p.nr);
      // Boxes from earlier cases stay in the list, so the count before the edit is what shows
      // whether this edit opened exactly one or none.
      const size_t okna = script.boxes.size();
      // The answer must be queued before typing, because the message opens while Wpisz is still
      // closing the editor.
      if (p.odmowa || p.ucieta) script.AnswerBox(IDOK);
      Wpisz(d, r, p.tekst);
      ASSERT_EQ(script.boxes.size(), okna + (p.odmowa || p.ucieta ? 1 : 0)) << p.tekst;
      if (p.ucieta) {
        // The message repeats the text as it was typed, "800" and not "800,00", and then names the
        // amount accepted instead, 700,00.
        EXPECT_EQ(script.boxes.back().Text, std::string("Kwota „") + p.tekst +
                                                "” przekracza kwotę pozostałą do wypłaty.\r\nDo wypłaty przyjęto " +
                                                KwotaNaTekst(true, p.wynik) + ".");
        EXPECT_EQ(script.boxes.back().Caption, "Uwaga");
        EXPECT_EQ(script.boxes.back().Icon, static_cast<UINT>(MB_ICONWARNING));
      }
      if (p.odmowa) {
        EXPECT_EQ(script.boxes.back().Text, std::string("Nie można odczytać kwoty „") + p.tekst +
                                                "”.\r\nKwota do wypłaty pozostaje bez zmian.");
        EXPECT_EQ(script.boxes.back().Icon, static_cast<UINT>(MB_ICONWARNING));
      }
      EXPECT_EQ(Tekst(d, "Wyplacic", r), KwotaNaTekst(true, p.wynik)) << p.nr << " " << p.tekst;
      EXPECT_EQ(Wiersz(d, p.nr), r) << "an edit does not sort";
      (std::string(p.nr) == "A-700" ? a : std::string(p.nr) == "B-KOR" ? b : c) = p.wynik;
      // The sum is compared after each edit. It starts from 700 - 50 + 0 = 650.00 and ends at -20
      // + 10 + 12345.67 = 12335.67.
      EXPECT_EQ(Suma(d, "Wyplacic"), KwotaNaTekst(true, a + b + c)) << p.nr << " " << p.tekst;
      // Editing changes what is to be paid out now, not what remains, so this total stays at 700 -
      // 50 + 0.
      EXPECT_EQ(Suma(d, "Pozostalo"), KwotaNaTekst(true, 650));
    }
    // The expectations above are formatted by the same function as the grid's texts could be, so
    // one amount is held against a literal text here.
    EXPECT_EQ(KwotaNaTekst(true, 12345.67), "12 345,67");
    Przycisk(d, VK_F2);
  });
  ASSERT_TRUE(ZmienKwotyDokumentow(wykazy.get(), &dok, &wynik, nullptr));
  void* p = nullptr;
  ASSERT_TRUE(wynik.Contains(21, p));
  // -20.00 was the last amount accepted for this row; it comes back as -2000 with its sign,
  // although the remainder was positive.
  EXPECT_DOUBLE_EQ(*static_cast<double*>(p), -2000);
  ASSERT_TRUE(wynik.Contains(22, p));
  EXPECT_DOUBLE_EQ(*static_cast<double*>(p), 1000);
  ASSERT_TRUE(wynik.Contains(23, p));
  EXPECT_NEAR(*static_cast<double*>(p), 1234567, 1e-6);
  ZwolnijKwoty(&wynik);
}

// The editor reads back what the grid shows and what a person types under
// the user's formats: thousand groups or none, comma or point as the
// decimal mark; a text it cannot read is refused with a message.
TEST_F(Kwoty, TheEditorReadsTheShownAndTypedFormsOfAnAmount) {
  Dostawca(1, "Dostawca", "1");
  // The remainder of 10000.00 is above every amount typed in this test, so no edit is capped and
  // no message for a cap has to be answered.
  Dokument(31, 1, "FZ/10000", 1, 0, 1, -10000.00, 0);
  TVelSetOfIntegers dok;
  dok.Add(31);
  TVelPointerIndex wynik;
  const TFormatSettings polskie = GetLocaleFormatSettings("pl_PL.UTF-8");
  const TFormatSettings angielskie = GetLocaleFormatSettings("en_US.UTF-8");
  // The rest of the test tells the two formats apart by their separators. If the English locale
  // were not available, it would stop here and not fail later in a less clear place.
  ASSERT_EQ(angielskie.ThousandSeparator, U',');
  ASSERT_EQ(angielskie.DecimalSeparator, U'.');
  script.OnModal([&](TCustomForm* f) {
    TORXZmianaKwot* d = Dialog(f);
    ASSERT_EQ(d->DokGrid->GetRows(), 1);
    // The shown text, grouped, with its last digit changed.
    SetFormatSettings(polskie);
    Wpisz(d, 0, "5000");
    // The second pass depends on the first. Polish "5 000,00" has its last digit replaced by 7,
    // giving 5000.07; after the switch to the English format the open dialog must show that as
    // "5,000.07", and a 9 makes it 5000.09.
    for (const auto& [formaty, pokazany, cyfra, zmieniony] :
         {std::tuple{polskie, "5 000,00", "7", 5000.07L}, std::tuple{angielskie, "5,000.07", "9", 5000.09L}}) {
      SetFormatSettings(formaty);
      ASSERT_EQ(Tekst(d, "Wyplacic", 0), pokazany);
      d->DokGrid->SetFocus();
      d->DokGrid->SetSelRow(0);
      // Home brings the selection into the amount column, the one that can be edited; Enter then
      // opens the editor on the shown text.
      PressKey(d->DokGrid, VK_HOME);
      PressKey(d->DokGrid, VK_RETURN);
      ASSERT_TRUE(d->DokGrid->GetEditorMode());
      EXPECT_EQ(d->DokGrid->GetInplaceEditor()->GetText(), pokazany);
      // The amount stays where the column shows it, on the right.
      EXPECT_EQ(d->DokGrid->GetInplaceEditor()->GetAlignment(), taRightJustify);
      // The window is checked and pictured with its editor open in the first pass alone, as both
      // passes would use the same name.
      if (cyfra == std::string("7")) CheckWindow(d, "kwoty_edycja");
      PressKey(d->DokGrid, VK_END);
      PressKey(d->DokGrid, VK_BACK);
      TypeText(d->DokGrid, cyfra);
      PressKey(d->DokGrid, VK_RETURN);
      EXPECT_EQ(Tekst(d, "Wyplacic", 0), KwotaNaTekst(true, zmieniony)) << pokazany;
    }
    const struct {
      const TFormatSettings& formaty;
      const char* tekst;
    } przypadki[] = {
        {polskie, "1 234,56"}, {polskie, "1\u00A0234,56"}, {polskie, "1234,56"}, {polskie, "1.234,56"},
        {angielskie, "1,234.56"}, {angielskie, "1234.56"},
    };
    // The first case starts from 5000.09, the later ones from 1000.00. Without this reset they
    // would find 1234.56 left by the case before and would pass even if their own text were
    // ignored.
    Extended poprzednia = 5000.09L;
    for (const auto& p : przypadki) {
      SetFormatSettings(p.formaty);
      // Each case starts from another amount, so the edit is always a change.
      Wpisz(d, 0, KwotaNaTekst(true, poprzednia));
      Wpisz(d, 0, p.tekst);
      EXPECT_EQ(Tekst(d, "Wyplacic", 0), KwotaNaTekst(true, 1234.56)) << p.tekst;
      EXPECT_EQ(Suma(d, "Wyplacic"), KwotaNaTekst(true, 1234.56)) << p.tekst;
      poprzednia = 1000;
    }
    // Unreadable: refused with its message, the amount stays.
    SetFormatSettings(polskie);
    script.AnswerBox(IDOK);
    // The text begins with digits, so it shows that a number followed by other characters is
    // refused as a whole and not read as 12.
    Wpisz(d, 0, "12x");
    ASSERT_FALSE(script.boxes.empty());
    EXPECT_EQ(script.boxes.back().Text, "Nie można odczytać kwoty „12x”.\r\nKwota do wypłaty pozostaje bez zmian.");
    EXPECT_EQ(script.boxes.back().Caption, "Uwaga");
    EXPECT_EQ(Tekst(d, "Wyplacic", 0), "1 234,56");
    Przycisk(d, VK_F2);
  });
  ASSERT_TRUE(ZmienKwotyDokumentow(wykazy.get(), &dok, &wynik, nullptr));
  script.VerifyAllUsed();
  void* p = nullptr;
  ASSERT_TRUE(wynik.Contains(31, p));
  // The comparison is exact on purpose. 1234.56 has no exact binary form, so a bare multiplication
  // by 100 could leave a tiny fraction; the value handed back must be the integer itself.
  EXPECT_EQ(*static_cast<double*>(p), 123456.0) << "whole grosze";
  ZwolnijKwoty(&wynik);
}

// A remaining amount of half a grosz goes back as one whole integer of
// grosze, halves away from zero, whatever its binary neighbour.
TEST_F(Kwoty, TheResultIsInWholeGroszeWithHalvesAwayFromZero) {
  Dostawca(1, "Dostawca", "1");
  // 2.675 and 1.005 are stored in binary slightly below the half, yet must give 268 and 101. The
  // correction of 0.125 turns into -12.5 grosze and goes to -13, which is away from zero and not
  // merely upwards.
  const struct {
    int id;
    double doZaplaty;
    double grosze;
  } przypadki[] = {{41, -100.005, 10001}, {42, -2.675, 268}, {43, -1.005, 101}, {44, -1234.565, 123457},
                   {45, 0.125, -13},      {46, -0.015, 2}};
  TVelSetOfIntegers dok;
  for (const auto& p : przypadki) {
    Dokument(p.id, 1, "D" + std::to_string(p.id), 1, 0, 1, p.doZaplaty, 0, "null", p.doZaplaty > 0 ? 32 : 31);
    dok.Add(p.id);
  }
  TVelPointerIndex wynik;
  // OK is pressed without any edit, so the amounts handed back are the remainders the dialog
  // proposed, rounded on the way out.
  script.OnModal([](TCustomForm* f) { Przycisk(Dialog(f), VK_F2); });
  ASSERT_TRUE(ZmienKwotyDokumentow(wykazy.get(), &dok, &wynik, nullptr));
  for (const auto& p : przypadki) {
    void* w = nullptr;
    ASSERT_TRUE(wynik.Contains(p.id, w)) << p.id;
    EXPECT_EQ(*static_cast<double*>(w), p.grosze) << p.doZaplaty;
  }
  ZwolnijKwoty(&wynik);
}

// An amount still in the editor when OK is pressed is the amount paid; one
// the dialog refuses or caps keeps it open, so the user sees what is paid.
TEST_F(Kwoty, AnAmountStillInTheEditorIsTakenByOK) {
  Dostawca(1, "Dostawca", "1");
  Dokument(41, 1, "D41", 1, 0, 1, -100.00, 0);
  // "40" is accepted and OK closes the dialog at once. "abc" is refused, which leaves the proposed
  // 100.00, and "150" is capped to the same 100.00; both give 10000 grosze after a second OK.
  const struct {
    const char* tekst;
    bool komunikat;
    double grosze;
  } przypadki[] = {{"40", false, 4000}, {"abc", true, 10000}, {"150", true, 10000}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.tekst);
    TVelSetOfIntegers dok;
    dok.Add(41);
    TVelPointerIndex wynik;
    script.OnModal([&](TCustomForm* f) {
      TORXZmianaKwot* d = Dialog(f);
      d->DokGrid->SetFocus();
      d->DokGrid->SetSelRow(0);
      PressKey(d->DokGrid, VK_HOME);
      PressKey(d->DokGrid, VK_RETURN);
      ASSERT_TRUE(d->DokGrid->GetEditorMode());
      // Ctrl+A selects the text already in the editor, so typing replaces it. Otherwise the digits
      // would be added to the amount shown.
      PressKey(d->DokGrid, 'A', TShiftState{ssCtrl});
      TypeText(d->DokGrid, p.tekst);
      const size_t okna = script.boxes.size();
      if (p.komunikat) script.AnswerBox(IDOK);
      Przycisk(d, VK_F2);
      EXPECT_FALSE(d->DokGrid->GetEditorMode());
      ASSERT_EQ(script.boxes.size(), okna + (p.komunikat ? 1 : 0));
      if (p.komunikat) {
        EXPECT_EQ(d->GetModalResult(), mrNone) << "the dialog stays open after the message";
        // The first OK ended with the message and the editor closed; the second finds nothing
        // pending and closes the dialog with the amount now visible.
        Przycisk(d, VK_F2);
      }
    });
    ASSERT_TRUE(ZmienKwotyDokumentow(wykazy.get(), &dok, &wynik, nullptr));
    void* w = nullptr;
    ASSERT_TRUE(wynik.Contains(41, w));
    EXPECT_EQ(*static_cast<double*>(w), p.grosze);
    ZwolnijKwoty(&wynik);
  }
}

TEST_F(Kwoty, KeysKeepTheSelectionInTheAmountColumnAndOnlyItEdits) {
  FakturaA();
  Dokument(22, 1, "B", 2, 0, 1, -70.00, 0);
  TVelSetOfIntegers dok;
  dok.Add(21);
  dok.Add(22);
  TVelPointerIndex wynik;
  script.OnModal([&](TCustomForm* f) {
    TORXZmianaKwot* d = Dialog(f);
    const int wyplacic = d->DokHeader->GetActiveIndexOfSection(d->DokHeader->SectionByName("Wyplacic")->GetIndex());
    d->DokGrid->SetFocus();
    // The selection is moved in code to a column that cannot be edited. The arrow key then has to
    // change the row and also bring the column back to "Wyplacic".
    d->DokGrid->SetSelCol(0);
    PressKey(d->DokGrid, VK_DOWN);
    EXPECT_EQ(d->DokGrid->GetSelCol(), wyplacic);
    EXPECT_EQ(d->DokGrid->GetSelRow(), 1);
    PressKey(d->DokGrid, VK_UP);
    EXPECT_EQ(d->DokGrid->GetSelCol(), wyplacic);
    // The outputs start with the opposite of the expected answer, so a handler that left them
    // alone would fail. After the first call they hold the refusal, which makes the second call
    // prove that editing is really granted.
    TMEditStyle es = mesEdit;
    bool wolno = true;
    d->DokGrid->GetEditStyle(0, 0, es, wolno);
    EXPECT_EQ(es, mesStatic);
    EXPECT_FALSE(wolno);
    d->DokGrid->GetEditStyle(wyplacic, 0, es, wolno);
    EXPECT_EQ(es, mesEdit);
    EXPECT_TRUE(wolno);
    // The amount column is marked, the rest is plain.
    TColor tlo = clNone, tekst = clNone;
    d->DokGrid->DoGetColors(wyplacic, 0, tlo, tekst, false);
    EXPECT_EQ(tlo, clInfoBk);
    // The last argument says whether the cell is selected. Selection wins over the colour that
    // marks the amount column, so the selected cell still stands out.
    d->DokGrid->DoGetColors(wyplacic, 0, tlo, tekst, true);
    EXPECT_EQ(tlo, clHighlight);
    d->DokGrid->DoGetColors(0, 0, tlo, tekst, false);
    EXPECT_EQ(tlo, clWindow);
    d->SumaGrid->DoGetColors(wyplacic, 0, tlo, tekst, false);
    EXPECT_EQ(tlo, clInfoBk);
    Przycisk(d, VK_ESCAPE);
  });
  EXPECT_FALSE(ZmienKwotyDokumentow(wykazy.get(), &dok, &wynik, nullptr));
}

TEST_F(Kwoty, HeaderClicksSortAndMoveTheMarkWhileTheSumsStay) {
  Dostawca(1, "Alfa", "300");
  Dostawca(2, "Beta", "100");
  Dostawca(3, "Ćma", "200");
  Dostawca(4, "Celina", "400");
  // The data give a different order for each key: by contractor A, B, D, C, by NIP (100, 200, 300,
  // 400) B, C, A, D, and by amount A, B, C, D. A sort by the wrong column is therefore visible.
  Dokument(31, 3, "C", 1, 0, 1, -30.00, 0);
  Dokument(32, 1, "A", 2, 0, 1, -10.00, 0);
  Dokument(33, 2, "B", 3, 0, 1, -20.00, 0);
  Dokument(34, 4, "D", 4, 0, 1, -40.00, 0);
  TVelSetOfIntegers dok;
  for (int id : {31, 32, 33, 34}) dok.Add(id);
  TVelPointerIndex wynik;
  // Document numbers are single letters here, so joining them from top to bottom gives the row
  // order as one short text.
  auto kolejnosc = [](TORXZmianaKwot* d) {
    std::string s;
    for (int r = 0; r < d->DokGrid->GetRows(); ++r) s += Tekst(d, "NrDok", r);
    return s;
  };
  script.OnModal([&](TCustomForm* f) {
    TORXZmianaKwot* d = Dialog(f);
    // The clicks go to real positions in the header, so the dialog is made wide enough to bring
    // the farther columns, such as NIP, into view.
    d->SetBounds(0, 0, 1700, 460);
    EXPECT_EQ(kolejnosc(d), "ABDC") << "Polish order: C before Ć";
    const std::string suma = Suma(d, "DoWyplaty");
    // A click on the column already sorted by turns the direction round; a click on another
    // column, as with NIP below, starts again from ascending and takes the mark off the old one.
    KliknijNaglowek(d, "Kontrahent");
    EXPECT_EQ(kolejnosc(d), "CDBA");
    EXPECT_EQ(d->DokHeader->SectionByName("Kontrahent")->GetSecondImageIndex(), 1);
    KliknijNaglowek(d, "Kontrahent");
    EXPECT_EQ(kolejnosc(d), "ABDC");
    EXPECT_EQ(d->DokHeader->SectionByName("Kontrahent")->GetSecondImageIndex(), 0);
    KliknijNaglowek(d, "NIP");
    EXPECT_EQ(kolejnosc(d), "BCAD");
    EXPECT_EQ(d->DokHeader->SectionByName("NIP")->GetSecondImageIndex(), 0);
    EXPECT_EQ(d->DokHeader->SectionByName("Kontrahent")->GetSecondImageIndex(), -1);
    KliknijNaglowek(d, "DoWyplaty");
    EXPECT_EQ(kolejnosc(d), "ABCD");
    KliknijNaglowek(d, "DoWyplaty");
    EXPECT_EQ(kolejnosc(d), "DCBA");
    EXPECT_EQ(d->KolumnaSortowania, "DoWyplaty");
    EXPECT_EQ(d->KierunekSortowania, -1);
    EXPECT_FALSE(d->DokGrid->GetReadOnly());
    EXPECT_EQ(Suma(d, "DoWyplaty"), suma);
    Przycisk(d, VK_F2);
  });
  ASSERT_TRUE(ZmienKwotyDokumentow(wykazy.get(), &dok, &wynik, nullptr));
  ZwolnijKwoty(&wynik);
}

// ---------------------------------------------------------------- shop replicas

class KwotyReplik : public Kwoty {
protected:
  // Every source of the same fact holds a different text: the shop's account is "99 CENTRALA" in
  // the head office's contractor row and "55 1240 ..." in the shop's own row, and supplier 1 is
  // stored a second time as the shop's contractor 11. The tests can so tell which row was read.
  void SetUp() override {
    Kwoty::SetUp();
    Dostawca(1, "Młyn Zbożowy „Kłos”", "7781002341");
    // The shop 5: its head-office contractor row and its own row as it holds it.
    Sql("insert into Kontrahent (KontrId, Nazwa, Ulica, Kod, Miasto, Konto) values (5, 'Sklep nr 1 — Kraków',"
        " 'Rynek Podgórski 8 (centrala)', '30-000', 'Kraków', '99 CENTRALA')");
    Sql("insert into Sklep (SklepId, NrSklepu) values (5, 1)");
    Sql("insert into SklepKontr (SklepId, SklepKontrId, KontrId, Nazwa, Ulica, Kod, Miasto, Konto, NIP, Staly) values"
        " (5, 5, 5, 'Sklep nr 1', 'Rynek Podgórski 8', '30-533', 'Kraków', '55 1240 0000 0000 0000 0000 0005', '',"
        " 1),"
        " (5, 11, 1, 'Młyn Kłos (sklep)', 'Mickiewicza 27', '60-833', 'Poznań', '77 SKLEP', '778-100', 0)");
    // The replica's pointer document (65) in the head office, settled by an
    // active payment and by one that was cancelled.
    Sql("insert into Dok (DokId, TypDok, DoZaplaty) values (500, 65, -980)");
    // Only the active payment 501 may count. Its 150.25 with the 100.00 paid in the shop makes
    // 250.25; had the inactive 502 been added, the row would show 650.25.
    Sql("insert into Dok (DokId, TypDok, Aktywny) values (501, 51, 1), (502, 51, 0)");
    Sql("insert into Rozlicza (DokId, Kolejnosc, RozliczanyDokId, Rozliczenie) values (501, 1, 500, -150.25),"
        " (502, 1, 500, -400)");
    // Replica 101 points to head-office document 500 and so takes in its settlements. Replica 102
    // has a null there, which leaves the shop's own payment of 20.00.
    Sql("insert into SklepDok (SklepId, SklepDokId, DokId, SklepKontrId, Data, NrDok, TypDok, FormaPlat, TerminPlat,"
        " DoZaplaty, Zaplacono) values (5, 101, 500, 11, " +
        std::to_string(EncodeDate(2024, 3, 1)) +
        ", 'FV/2301/MK', 31, 1, 14, -980, -100),"
        " (5, 102, null, 11, " +
        std::to_string(EncodeDate(2024, 3, 2)) + ", 'FV/2302/MK', 31, 1, 14, -200, -20)");
    pary.Add(5, 101);
    pary.Add(5, 102);
  }
  // Pairs of shop id and the document's id within that shop; the shop comes first, and the result
  // is grouped the same way.
  TVelSetOfCoords pary;
};

TEST_F(KwotyReplik, PaidIncludesThePointerDocumentsSettlementsAndTheShopIsShownAsPayer) {
  TVelPointerIndex wynik;
  script.OnModal([&](TCustomForm* f) {
    TORXZmianaKwot* d = Dialog(f);
    EXPECT_TRUE(d->DokHeader->SectionByName("Sklep")->GetActive());
    ASSERT_EQ(d->DokGrid->GetRows(), 2);
    const int r = Wiersz(d, "FV/2301/MK");
    EXPECT_EQ(Tekst(d, "Id", r), "101");
    EXPECT_EQ(Tekst(d, "Sklep", r), "Sklep nr 1 — Kraków");
    EXPECT_EQ(Tekst(d, "DoWyplaty", r), KwotaNaTekst(true, 980));
    EXPECT_EQ(Tekst(d, "Wyplacono", r), KwotaNaTekst(true, 250.25)) << "100 paid in the shop, 150.25 in the head office";
    EXPECT_EQ(Tekst(d, "Pozostalo", r), KwotaNaTekst(true, 729.75));
    // Without a pointer document only the replica's own payment counts.
    EXPECT_EQ(Tekst(d, "Wyplacono", Wiersz(d, "FV/2302/MK")), KwotaNaTekst(true, 20));
    // The contractor from the head office.
    EXPECT_EQ(Tekst(d, "Kontrahent", r), "Młyn Zbożowy „Kłos”");
    EXPECT_EQ(Tekst(d, "Charakter", r), "stały");
    // The shop as payer: its account and address from its own row as the shop holds it.
    const ZKFakturaRec* w = d->Faktury->Wiersz(r);
    EXPECT_EQ(w->SklepId, 5);
    EXPECT_EQ(w->SklepKontrId, 11);
    EXPECT_EQ(w->KontrId, 1);
    // This is the account from the shop's own row. The head office's row for the same shop would
    // have given "99 CENTRALA".
    EXPECT_EQ(w->KontoSklepu, "55 1240 0000 0000 0000 0000 0005");
    // The shop's address has a comma between postcode and town, while a supplier's address, such
    // as "60-833 Poznań", has a space.
    EXPECT_EQ(w->AdresSklepu, "Rynek Podgórski 8, 30-533, Kraków");
    Wpisz(d, r, "100");
    Przycisk(d, VK_F2);
  });
  ASSERT_TRUE(ZmienKwotyReplik(wykazy.get(), &pary, &wynik, nullptr, true, true, false));
  // Both documents belong to shop 5, so reading the shop for each document would give two.
  EXPECT_EQ(Ile(polecenia, "from Kontrahent K left join Sklep S"), 1) << "each shop read once";
  ASSERT_EQ(wynik.GetCount(), 1);
  void* p = nullptr;
  ASSERT_TRUE(wynik.Contains(5, p));
  // For replicas the result has two levels: the shop id leads to an inner index, where the
  // document id leads to the double. This is why it is released with ZwolnijKwotyReplik and not
  // with ZwolnijKwoty.
  auto* sklep = static_cast<TVelPointerIndex*>(p);
  ASSERT_EQ(sklep->GetCount(), 2);
  ASSERT_TRUE(sklep->Contains(101, p));
  EXPECT_DOUBLE_EQ(*static_cast<double*>(p), 10000);
  ASSERT_TRUE(sklep->Contains(102, p));
  // The second replica was not edited, so its whole remainder comes back: 200.00 less 20.00 is
  // 18000 grosze.
  EXPECT_DOUBLE_EQ(*static_cast<double*>(p), 18000);
  ZwolnijKwotyReplik(&wynik);
}

TEST_F(KwotyReplik, TheShopOptionsChooseBetweenTheShopsRowTheFirmAndTheShopsContractorCopy) {
  TVelPointerIndex wynik;
  script.OnModal([&](TCustomForm* f) {
    TORXZmianaKwot* d = Dialog(f);
    // The record is taken by the grid's row number, as the grid and Faktury keep the same order.
    // The lookup has to be repeated if the rows are sorted in between.
    const ZKFakturaRec* w = d->Faktury->Wiersz(Wiersz(d, "FV/2301/MK"));
    EXPECT_EQ(w->KontoSklepu, "12124045100000111122223333") << "the firm's account";
    EXPECT_EQ(w->AdresSklepu, "ul. Żółkiewskiego 12, 31-539, Kraków");
    // The contractor as the shop holds it.
    EXPECT_EQ(w->Kontrahent, "Młyn Kłos (sklep)");
    EXPECT_EQ(w->Konto, "77 SKLEP");
    EXPECT_EQ(w->NIP, "778-100");
    // The shop's copy of the contractor has Staly 0, while the head office has 1 for the same
    // supplier, so this text also shows which of the two was read.
    EXPECT_EQ(w->Charakter, "tymczasowy");
    EXPECT_EQ(w->Adres, "Mickiewicza 27, 60-833 Poznań");
    Przycisk(d, VK_ESCAPE);
  });
  // These flags are the opposite of those in the test above: the payer is now the firm and the
  // contractor comes from the shop's copy.
  EXPECT_FALSE(ZmienKwotyReplik(wykazy.get(), &pary, &wynik, nullptr, false, false, true));
  EXPECT_EQ(wynik.GetCount(), 0);

  // The firm's address with parts missing.
  TKMQuery q;
  baza->PowiazQuery(&q);
  // An empty street disappears together with its separator, and an address with no parts is an
  // empty text. With just the street present both separators stay, which gives "ul. Długa 1, , ".
  const struct {
    const char *ulica, *kod, *miasto, *adres;
  } przypadki[] = {
      {"", "31-539", "Kraków", "31-539, Kraków"},
      {"", "", "", ""},
      {"ul. Długa 1", "", "", "ul. Długa 1, , "},
  };
  for (const auto& p : przypadki) {
    // The parameters are changed in memory in the open settings, so the next call sees them
    // without a new load from the database.
    wykazy->GetParam(211, true)->SetAsString(p.ulica);
    wykazy->GetParam(212, true)->SetAsString(p.kod);
    wykazy->GetParam(213, true)->SetAsString(p.miasto);
    EXPECT_EQ(OpisSklepuJakoPlatnika(wykazy.get(), &q, 5, false, false).Adres, p.adres);
  }
  // The shop's own row with no address: the two separators; no row at all: empty texts.
  Sql("update SklepKontr set Ulica = null, Kod = null, Miasto = null where SklepKontrId = 5");
  EXPECT_EQ(OpisSklepuJakoPlatnika(wykazy.get(), &q, 5, true, true).Adres, ", , ");
  // With the shop's own row gone its name can still come from the head office, but the account
  // must stay empty: money must not be drawn on "99 CENTRALA" in its place.
  Sql("delete from SklepKontr where SklepKontrId = 5");
  const TDaneOpisSklepu bez = OpisSklepuJakoPlatnika(wykazy.get(), &q, 5, true, false);
  EXPECT_EQ(bez.Nazwa, "Sklep nr 1 — Kraków");
  EXPECT_EQ(bez.Konto, "") << "never the head office's row of the shop";
}

// ---------------------------------------------------------------- no result

TEST_F(Kwoty, NothingToShowCancelAndAnEmptyResultGiveFalse) {
  TVelSetOfIntegers pusty;
  TVelPointerIndex wynik;
  // An entry from an earlier run tells two outcomes apart. Calls with no documents leave it in the
  // index, while a call that gets as far as the dialog releases it, even when the dialog is
  // cancelled. It is allocated with new because the index owner frees it.
  wynik.Add(7, new double(1));
  EXPECT_FALSE(ZmienKwotyDokumentow(wykazy.get(), &pusty, &wynik, nullptr));
  EXPECT_FALSE(ZmienKwotyDokumentow(wykazy.get(), nullptr, &wynik, nullptr));
  EXPECT_EQ(wynik.GetCount(), 1) << "untouched without documents";
  TVelSetOfCoords pustePary;
  EXPECT_FALSE(ZmienKwotyReplik(wykazy.get(), &pustePary, &wynik, nullptr, false, false, false));
  // An empty or null set returns before any window is made, so no modal step had to be queued for
  // the three calls above.
  EXPECT_TRUE(script.modalForms.empty());

  FakturaA();
  TVelSetOfIntegers dok;
  dok.Add(21);
  script.OnModal([&](TCustomForm* f) { Przycisk(Dialog(f), VK_ESCAPE); });
  EXPECT_FALSE(ZmienKwotyDokumentow(wykazy.get(), &dok, &wynik, nullptr));
  EXPECT_EQ(wynik.GetCount(), 0) << "the previous contents are released";

  // A document that no longer exists ends the preparation with its error; OK
  // on no rows hands back nothing.
  TVelSetOfIntegers brak;
  brak.Add(404);
  script.OnModal([&](TCustomForm* f) {
    EXPECT_EQ(Dialog(f)->DokGrid->GetRows(), 0);
    EXPECT_EQ(f->GetCaption(), "Zobowiązania sklepu wobec dostawców / wybrano: 0");
    Przycisk(Dialog(f), VK_F2);
  });
  // OK was pressed, yet the answer is false, because a true result promises the caller at least
  // one amount.
  EXPECT_FALSE(ZmienKwotyDokumentow(wykazy.get(), &brak, &wynik, nullptr));
  EXPECT_EQ(TakeExceptions().size(), 1u);
}

TEST_F(Kwoty, TheCommandsTheDialogTakesAreHandledSoTheKeyGoesNoFurther) {
  FakturaA();
  TVelSetOfIntegers dok;
  dok.Add(21);
  TVelPointerIndex wynik;
  // Both commands close the dialog with different results, so the return value of the call is
  // ignored and only the report that the click was handled is checked.
  for (const char* nazwa : {"Anuluj", "OK"}) {
    SCOPED_TRACE(nazwa);
    bool obslugany = false;
    script.OnModal([&](TCustomForm* f) {
      TORXZmianaKwot* d = Dialog(f);
      EXPECT_FALSE(d->StatBar->DoButtonClick(nullptr));
      obslugany = d->StatBar->FindButton(nazwa)->DoClick();
      // If a command did nothing, the dialog would stay open and the test would hang in its modal
      // loop; cancelling it lets the check below report the failure instead.
      if (d->GetModalResult() == mrNone) d->SetModalResult(mrCancel);
    });
    ZmienKwotyDokumentow(wykazy.get(), &dok, &wynik, nullptr);
    EXPECT_TRUE(obslugany);
    // Also reached after "Anuluj", when the index holds nothing to release.
    ZwolnijKwoty(&wynik);
  }
}

TEST_F(Kwoty, AnErrorEndsThePreparationButTheRowsSoFarAreShown) {
  FakturaA();
  Dokument(23, 1, "C", 1, 0, 1, -300.00, 0);
  TVelSetOfIntegers dok;
  // Document 22 is never inserted. Preparation takes 21, fails on 22 and does not reach 23,
  // although 23 exists, so a single row is left.
  for (int id : {21, 22, 23}) dok.Add(id);
  TVelPointerIndex wynik;
  script.OnModal([&](TCustomForm* f) {
    TORXZmianaKwot* d = Dialog(f);
    ASSERT_EQ(d->DokGrid->GetRows(), 1);
    EXPECT_EQ(Tekst(d, "NrDok", 0), "A");
    Przycisk(d, VK_F2);
  });
  ASSERT_TRUE(ZmienKwotyDokumentow(wykazy.get(), &dok, &wynik, nullptr));
  EXPECT_EQ(wynik.GetCount(), 1) << "no entry for the documents after the failing one";
  // The error is reported once and does not prevent OK from handing back the amount of the
  // document prepared before it.
  auto bledy = TakeExceptions();
  ASSERT_EQ(bledy.size(), 1u);
  ZwolnijKwoty(&wynik);
}

TEST_F(Kwoty, StoppingThePreparationGivesFalseAndShowsNoDialog) {
  FakturaA();
  TVelSetOfIntegers dok;
  dok.Add(21);
  TVelPointerIndex wynik;
  {
    TRegistry r;
    r.SetRootKey(HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(r.OpenKey("SOFTWARE\\QUILLON\\TRVWin\\Instalacja", true));
    // With no delay the progress window may appear at once. The worker is held until that window
    // has been used, so the test depends on it being shown.
    r.WriteInteger("ProgressDelay", 0);
  }
  // The progress window shows itself by the clock.
  SetClock(nullptr);
  // The worker waits at its first statement until the person has pressed "Przerwij".
  const std::thread::id gui = std::this_thread::get_id();
  // Written on the window's thread and read by the worker, hence atomic.
  std::atomic<bool> przerwano{false};
  // Statements on the window's own thread pass without waiting. If that thread waited here too,
  // nobody could press the key that ends the wait.
  wstrzymaj = [&] {
    while (std::this_thread::get_id() != gui && !przerwano) Sleep(1);
  };
  naPostep = [&](TFmTRVProgress* okno) {
    // The hook runs again and again while the window exists; keys sent before it is shown, or
    // after the stop was accepted, are of no use.
    if (okno->Ukryte || przerwano) return;
    PressKey(okno, 'P', TShiftState{ssCtrl});
    // The worker is let go by the window's own flag and not by the key press itself. If the press
    // was not taken, the flag stays false and the next pass tries again.
    przerwano = okno->Przerwano;
  };
  EXPECT_FALSE(ZmienKwotyDokumentow(wykazy.get(), &dok, &wynik, nullptr));
  EXPECT_TRUE(przerwano);
  EXPECT_TRUE(script.modalForms.empty()) << "no dialog";
  EXPECT_EQ(wynik.GetCount(), 0);
  EXPECT_TRUE(TakeExceptions().empty());
  // The function captures locals of this test by reference and the callback stays attached until
  // TearDown, so it must be dropped before they go out of scope.
  wstrzymaj = nullptr;
}

// ---------------------------------------------------------------- window

TEST_F(Kwoty, ThePlacementIsKeptPerUser) {
  FakturaA();
  TVelSetOfIntegers dok;
  dok.Add(21);
  TVelPointerIndex wynik;
  script.OnModal([&](TCustomForm* f) {
    // The dialog opens at 1104 pixels or at the width of the screen if that is smaller, as no
    // placement has been stored for the user yet.
    EXPECT_EQ(f->GetWidth(), std::min(1104, Screen->GetWidth()));
    f->SetBounds(30, 40, 500, 300);
    Przycisk(Dialog(f), VK_ESCAPE);
  });
  EXPECT_FALSE(ZmienKwotyDokumentow(wykazy.get(), &dok, &wynik, nullptr));
  TRegistry r;
  r.SetRootKey(HKEY_CURRENT_USER);
  ASSERT_TRUE(r.OpenKeyReadOnly("SOFTWARE\\QUILLON\\TRVWin\\Okna\\PELT\\Share\\ZmianaKwot"));
  EXPECT_EQ(r.ReadInteger("Width"), 500);
  EXPECT_EQ(r.ReadInteger("Left"), 30);
  r.CloseKey();

  // A second dialog made directly, without the function that normally opens it, shows that the
  // constructor alone restores the stored placement.
  TORXZmianaKwot d(nullptr);
  EXPECT_EQ(d.GetLeft(), 30);
  EXPECT_EQ(d.GetTop(), 40);
  EXPECT_EQ(d.GetWidth(), 500);
  EXPECT_EQ(d.GetHeight(), 300);
}

TEST_F(Kwoty, TenDocumentsReadAsAClearTable) {
  const char* nazwy[] = {"Młyn Zbożowy „Kłos” Sp. z o.o.", "Zakłady Mięsne Żabiński i Syn Sp.j.",
                         "Spółdzielnia Mleczarska „Żuławy”", "PH „Gąsior” Stanisław Gąsior"};
  // The NIP numbers are spread by steps of 1111, from 7781002341 to 7781003452 and on. The LL
  // suffix is needed because they exceed 32 bits.
  for (int k = 0; k < 4; ++k) Dostawca(k + 1, nazwy[k], std::to_string(7781002341LL + k * 1111));
  const struct {
    int kontr;
    const char* nr;
    int dzien, termin, forma;
    double doZaplaty, zaplacono;
    int typ;
  } dokumenty[] = {
      {1, "FV/2231/MK", 1, 14, 1, -4410.00, 0, 31},         {1, "FV/2388/MK", 3, 14, 1, -1969.17, -1000.00, 31},
      {1, "KOR/117/MK", 6, 14, 1, 220.50, 0, 32},           {2, "1204/ZMZ", 2, 21, 1, -9072.00, -3000.00, 31},
      {2, "1311/ZMZ", 11, 21, 1, -2428.39, 0, 31},          {3, "FS 0412/SM", 4, 30, 1, -3307.50, -1307.50, 31},
      {3, "FS 0588/SM", 9, 30, 5, -5754.21, 0, 31},         {3, "FK 0031/SM", 13, 30, 5, 126.00, 0, 32},
      {4, "F/0093/G", 5, 7, 1, -1992.60, 0, 31},            {4, "F/0101/G", 14, 0, 0, -478.47, -200.00, 31},
  };
  TVelSetOfIntegers dok;
  int id = 100;
  for (const auto& x : dokumenty) {
    Dokument(++id, x.kontr, x.nr, x.dzien, x.termin, x.forma, x.doZaplaty, x.zaplacono, "null", x.typ);
    dok.Add(id);
  }
  TVelPointerIndex wynik;
  UstawSystemoweSeparatory(U' ', U',');
  const std::string plik = tmp.File("kwoty.png");
  script.OnModal([&](TCustomForm* f) {
    TORXZmianaKwot* d = Dialog(f);
    ASSERT_EQ(d->DokGrid->GetRows(), 10);
    d->SetBounds(0, 0, 1104, 460);
    // 9072.00 less 3000.00 leaves 6072.00, so 2000 is accepted without the message about a cap,
    // for which no answer is queued.
    Wpisz(d, Wiersz(d, "1204/ZMZ"), "2000");
    d->DokGrid->SetSelRow(Wiersz(d, "FS 0588/SM"));
    QImage obraz = Grab(d);
    EXPECT_EQ(obraz.width(), d->GetWidth());
    EXPECT_TRUE(obraz.save(QString::fromStdString(plik)));
    Przycisk(d, VK_F2);
  });
  ASSERT_TRUE(ZmienKwotyDokumentow(wykazy.get(), &dok, &wynik, nullptr));
  ASSERT_TRUE(std::filesystem::exists(plik));
  // Setting TRV_KWOTY_PNG to a path keeps a copy of the picture, replacing an older one, since the
  // original lies in the test's temporary folder.
  if (const char* kopia = std::getenv("TRV_KWOTY_PNG")) std::filesystem::copy_file(plik, kopia, std::filesystem::copy_options::overwrite_existing);
  ZwolnijKwoty(&wynik);
}

// Totals of ten million and more fit their cells and sums whole.
TEST_F(Kwoty, AmountsOfTenMillionFitTheirColumns) {
  Dostawca(1, "Hurtownia „Żubr” Sp. z o.o.", "7781002341");
  Dostawca(2, "Zakłady Mięsne Żabiński i Syn Sp.j.", "7781003452");
  Dokument(31, 1, "FV/1/2026", 1, 14, 1, -9999999.99, 0);
  // One grosz already paid makes the remainder 9 999 999,99 while the amount due has eight digits
  // before the comma, so both widths appear in the table.
  Dokument(32, 2, "FV/2/2026", 2, 14, 1, -10000000.00, -0.01);
  TVelSetOfIntegers dok;
  for (int id : {31, 32}) dok.Add(id);
  TVelPointerIndex wynik;
  UstawSystemoweSeparatory(U' ', U',');
  script.OnModal([&](TCustomForm* f) {
    TORXZmianaKwot* d = Dialog(f);
    ASSERT_EQ(d->DokGrid->GetRows(), 2);
    EXPECT_EQ(Suma(d, "DoWyplaty"), "19 999 999,99");
    EXPECT_EQ(Tekst(d, "DoWyplaty", Wiersz(d, "FV/2/2026")), "10 000 000,00");
    // The column width comes from the header section and has to hold both the cells and the sum
    // below them. For "DoWyplaty" the longest text is the sum, 19 999 999,99.
    for (const char* kolumna : {"DoWyplaty", "Wyplacono", "Pozostalo", "Wyplacic"}) {
      const int szerokosc = d->DokHeader->SectionByName(kolumna)->GetSize();
      std::vector<std::string> teksty{Suma(d, kolumna)};
      for (int r = 0; r < 2; ++r) teksty.push_back(Tekst(d, kolumna, r));
      for (const std::string& t : teksty)
        EXPECT_LE(CaptionTextWidth(d->DokGrid->GetFont(), t) + 4, szerokosc) << kolumna << " " << t;
    }
    CheckWindow(d, "kwoty_10_mln");
    Przycisk(d, VK_F2);
  });
  ASSERT_TRUE(ZmienKwotyDokumentow(wykazy.get(), &dok, &wynik, nullptr));
  ZwolnijKwoty(&wynik);
}

// ---------------------------------------------------------------- transfer-list printout

// The template beside the test program without one band.
std::string SzablonBez(const std::string& pasmo, const std::string& plik) {
  // The band is cut from its "band" line to the nearest line that reads "end": [^] matches line
  // breaks as well, and the ? after the star stops the match at the first such line, so later
  // bands survive.
  std::ifstream in(TTRVBazaDanych::WczytajSciezkeDoBinariow() + "Dunmo.q7p");
  std::stringstream ss;
  ss << in.rdbuf();
  const std::string bez = std::regex_replace(ss.str(), std::regex("\nband " + pasmo + "\n[^]*?\nend\n"), "\n");
  // If the pattern matched nothing, a test would go on with the complete template and prove
  // nothing; this reports it together with the band's name.
  EXPECT_NE(bez, ss.str()) << pasmo;
  // The stream is a temporary, closed at the end of this statement, so the file is complete before
  // its path is returned.
  std::ofstream(plik) << bez;
  return plik;
}

class KwotyWydruk : public Kwoty {
protected:
  // Adds the firm's name and NIP for the head of the printout. The name is stored with spaces
  // around it, and the test of the list expects it printed without them.
  void SetUp() override {
    Kwoty::SetUp();
    Sql("insert into Konfig (ParGrupa, ParNazwa, ParWartosc) values"
        " ('Firma', 'Nazwa1', '  Hurtownia „Pod Dębem” Sp. z o.o. '), ('Firma', 'NIP', '677-001-22-33')");
  }
  // The dialog for the documents: przed runs first, then "Drukuj" (F4) with
  // the preview's document handed to podglad; the dialog is then cancelled.
  void Drukuj(TVelSetOfIntegers& dok, std::function<void(TORXZmianaKwot*)> przed,
              std::function<void(TORXZmianaKwot*, TMPrintDocument*)> podglad,
              const std::vector<TORXParam*>* parametry = nullptr) {
    TVelPointerIndex wynik;
    script.OnModal([&](TCustomForm* f) {
      TORXZmianaKwot* d = Dialog(f);
      if (przed) przed(d);
      // The step for the preview is queued from inside the dialog's own step, because the preview
      // opens during the F4 press below. podglad has to read the document here, while the preview
      // is still open.
      script.OnModal([&, d](TCustomForm* p) {
        auto* okno = dynamic_cast<TMPrintPreview*>(p);
        ASSERT_NE(okno, nullptr);
        EXPECT_EQ(okno->GetCaption(), "Lista przelewów");
        podglad(d, d->Drukarka->GetDocument());
        // Closing the preview lets the F4 press return; until then the lines below it do not run.
        Click(okno->BtnZamknij);
      });
      Przycisk(d, VK_F4);
      EXPECT_EQ(d->GetModalResult(), mrNone) << "the dialog stays open";
      Przycisk(d, VK_ESCAPE);
    });
    EXPECT_FALSE(ZmienKwotyDokumentow(wykazy.get(), &dok, &wynik, parametry));
  }
};

TEST_F(KwotyWydruk, TheListGroupsTheChosenDocumentsPerContractorWithSumsAndTotals) {
  Dostawca(1, "Młyn Zbożowy „Kłos”", "7781002341", 1);
  Dostawca(2, "Zakłady Mięsne Żabiński", "7272014562", 3);
  // A: a supplier invoice dated 5 March, delivered 1 March, 14 days, and a
  // correction; B: one invoice. The numbers sort against the ids.
  Dokument(11, 1, "Z-FV/11", 5, 14, 1, -100.00, 0);
  Sql("update Dok set DataDod = " + std::to_string(EncodeDate(2024, 3, 1)) + " where DokId = 11");
  Dokument(12, 1, "A-KOR/12", 6, 0, 1, 30.00, 0, "null", 32);
  Sql("update Dok set DataDod = " + std::to_string(EncodeDate(2024, 3, 4)) + " where DokId = 12");
  Dokument(13, 2, "M-FV/13", 7, 10, 1, -250.00, 0, "null", 1);
  TVelSetOfIntegers dok;
  for (int id : {11, 12, 13}) dok.Add(id);
  // The parameters live on the stack and the vector holds plain pointers to them, so they must
  // outlast the whole call that shows and prints the dialog.
  TORXParam forma("Formy płatności:", "przelew, kompensata"), laczenie("Łącz zobowiązania wobec dostawcy:", "Tak");
  const std::vector<TORXParam*> parametry{&forma, &laczenie};
  const std::string pdf = tmp.File("lista.pdf");

  std::vector<Obraz> o;
  Drukuj(
      dok,
      [&](TORXZmianaKwot* d) {
        // The command bar sizes every button to its text.
        ASSERT_TRUE(d->StatBar->FindButton("Drukuj")->GetVisible());
        // Sorting puts document 12 at the top of the grid. The printout is later expected to start
        // with document 11, which shows that it does not take over the order on the screen.
        KliknijNaglowek(d, "NrDok");
        ASSERT_EQ(Tekst(d, "NrDok", 0), "A-KOR/12") << "sorted by number";
        // Due as the unpaid list, the printout and the file have it: a
        // supplier's document from DataDod, any other from Data.
        EXPECT_EQ(Tekst(d, "PlatneDo", Wiersz(d, "Z-FV/11")), "2024-03-15");
        EXPECT_EQ(Tekst(d, "PlatneDo", Wiersz(d, "A-KOR/12")), "2024-03-04");
        EXPECT_EQ(Tekst(d, "PlatneDo", Wiersz(d, "M-FV/13")), "2024-03-17");
        // A row with zero to pay is kept: it is still printed with its own heading and a sum of
        // 0,00.
        Wpisz(d, Wiersz(d, "M-FV/13"), "0");
      },
      [&](TORXZmianaKwot* d, TMPrintDocument* doc) {
        o = Obrazy(doc);
        d->Drukarka->WritePdf(pdf);
      },
      &parametry);

  const auto firma = Pasma(o, "BFirma");
  ASSERT_EQ(firma.size(), 1u);
  EXPECT_EQ(firma[0].strona, 0);
  EXPECT_EQ(firma[0].Pole("Nazwa"), "Hurtownia „Pod Dębem” Sp. z o.o.");
  EXPECT_EQ(firma[0].Pole("Adres"), "ul. Żółkiewskiego 12, 31-539 Kraków");
  EXPECT_EQ(firma[0].Pole("NIP"), "NIP:677-001-22-33");
  const auto naglowek = Pasma(o, "BNaglowek");
  ASSERT_EQ(naglowek.size(), 1u);
  EXPECT_EQ(naglowek[0].Pole("Nazwa"), "Lista przelewów");
  EXPECT_FALSE(naglowek[0].Wiersz("VData"));

  const auto param = Pasma(o, "BParams");
  // Each option gives one band, and the heading rows come with the first of them alone.
  ASSERT_EQ(param.size(), 2u);
  EXPECT_TRUE(param[0].Wiersz("RowNaglowek") && param[0].Wiersz("RowMargin") && param[0].Wiersz("RowRekord"));
  EXPECT_FALSE(param[1].Wiersz("RowNaglowek") || param[1].Wiersz("RowMargin"));
  EXPECT_EQ(param[1].Pole("NazwaParam"), "Łącz zobowiązania wobec dostawcy:");
  EXPECT_EQ(param[1].Pole("WartoscParamDluga"), "Tak");

  // The chosen documents' order: per contractor, the ids ascending.
  const auto linie = Pasma(o, "BLiniaRap");
  ASSERT_EQ(linie.size(), 3u);
  // Numbering restarts with each contractor. The heading goes with the first line of a group and
  // the sum with its last, so the second line carries 100.00 - 30.00 = 70,00, while the single
  // line of the other supplier has both.
  const struct {
    const char *lp, *nr, *data, *kwota;
    bool naglowek, suma;
    const char* sumaKwota;
  } oczekiwane[] = {
      {"1", "Z-FV/11", "15-03-2024", "100,00", true, false, ""},
      {"2", "A-KOR/12", "04-03-2024", "-30,00", false, true, "70,00"},
      {"1", "M-FV/13", "17-03-2024", "0,00", true, true, "0,00"},
  };
  for (size_t i = 0; i < 3; ++i) {
    const Obraz& l = linie[i];
    const auto& e = oczekiwane[i];
    EXPECT_EQ(l.Pole("Lp"), e.lp) << i;
    EXPECT_EQ(l.Pole("NrDok"), e.nr) << i;
    EXPECT_EQ(l.Pole("Data"), e.data) << i;
    EXPECT_EQ(l.Pole("WKwota"), e.kwota) << i;
    EXPECT_TRUE(l.Wiersz("VSLinia")) << i;
    for (const char* w : {"VSOpis", "RNadNaglowkiem", "VSNagl", "VSNagl1", "RPodNaglowkiem", "VSSkip", "VSSkip1",
                          "RNadRekordem"})
      EXPECT_EQ(l.Wiersz(w), e.naglowek) << i << " " << w;
    for (const char* w : {"VSPodRekordem", "VSSuma", "RPodSuma"}) EXPECT_EQ(l.Wiersz(w), e.suma) << i << " " << w;
    if (e.suma) {
      EXPECT_EQ(l.Pole("SKwota"), e.sumaKwota) << i;
    }
  }
  EXPECT_EQ(linie[0].Pole("Opis"),
            "Kontrahent: Młyn Zbożowy „Kłos” (stały), NIP: 7781002341, Konto: 10 1020 4040 0000 3402 0123 451,"
            " Adres: ul. Polna 1, 60-833 Poznań");
  // rfind with position 0 tests how the text begins. Staly is 3 for this supplier, which has no
  // name of its own and leaves the brackets empty.
  EXPECT_EQ(linie[2].Pole("Opis").rfind("Kontrahent: Zakłady Mięsne Żabiński (), NIP: 7272014562", 0), 0u)
      << linie[2].Pole("Opis");

  const auto suma = Pasma(o, "BPodsumowanie");
  ASSERT_EQ(suma.size(), 1u);
  // Amounts are split by sign: 100.00 and 0.00 go to the obligations and -30.00 to the
  // compensations, and the two together make the 70,00 to pay.
  EXPECT_EQ(suma[0].Pole("Zobowiazania"), "100,00");
  EXPECT_EQ(suma[0].Pole("Kompensaty"), "-30,00");
  EXPECT_EQ(suma[0].Pole("suma"), "70,00");

  const auto stopka = Pasma(o, "BStopka");
  ASSERT_EQ(stopka.size(), 1u);
  EXPECT_EQ(stopka[0].Pole("NrStrony"), "Strona 1 / 1");
  const auto wersja = Pasma(o, "BWersja");
  ASSERT_EQ(wersja.size(), 1u);
  EXPECT_TRUE(std::regex_match(wersja[0].Pole("Wersja"),
                               std::regex("Data wykonania: 2024-03-15 10:30(:00)? .+ wersja: [0-9.]+ Autor: .* "
                                          "Stanowisko: .+")))
      << wersja[0].Pole("Wersja");
  // The author and the workstation as the database knows them.
  const std::string koniec =
      " Autor: " + wykazy->Baza->GetIdentyfikatorUzytkownika() + " Stanowisko: " + wykazy->Baza->GetNazwaStanowiska();
  const std::string linia = wersja[0].Pole("Wersja");
  // Checks the end of the line, after making sure it is longer than the expected ending; otherwise
  // the subtraction of the two sizes would wrap round.
  EXPECT_TRUE(linia.size() > koniec.size() && linia.compare(linia.size() - koniec.size(), koniec.size(), koniec) == 0)
      << linia;

  // The printout as paper: every text there, one page as a picture.
  const std::string tekst = PdfText(pdf);
  for (const char* t : {"Hurtownia „Pod Dębem” Sp. z o.o.", "NIP:677-001-22-33", "Lista przelewów",
                        "Parametry eksportu", "Formy płatności:", "Kontrahent: Młyn Zbożowy „Kłos” (stały)",
                        "Z-FV/11", "15-03-2024", "A-KOR/12", "-30,00", "M-FV/13", "Razem dla kontrahenta:", "70,00",
                        "Zobowiązania razem:", "Kompensaty razem:", "Do zapłaty razem:", "Strona 1 / 1"})
    EXPECT_NE(tekst.find(t), std::string::npos) << t << "\n" << tekst;
  ASSERT_TRUE(PdfPageToPng(pdf, 1, 100, (std::filesystem::current_path() / "lista_przelewow_kwoty").string()));
}

TEST_F(KwotyWydruk, AnAmountStillInTheEditorIsPrintedAsTyped) {
  Dostawca(1, "Młyn Zbożowy „Kłos”", "7781002341", 1);
  Dokument(11, 1, "FV/11", 5, 14, 1, -100.00, 0);
  TVelSetOfIntegers dok;
  dok.Add(11);
  std::vector<Obraz> o;
  // The editor is left open on purpose: F4 has to take the typed 40 over before the lines are
  // built, or the list would still show the proposed 100,00.
  Drukuj(
      dok,
      [&](TORXZmianaKwot* d) {
        d->DokGrid->SetFocus();
        PressKey(d->DokGrid, VK_HOME);
        PressKey(d->DokGrid, VK_RETURN);
        ASSERT_TRUE(d->DokGrid->GetEditorMode());
        PressKey(d->DokGrid, 'A', TShiftState{ssCtrl});
        TypeText(d->DokGrid, "40");
      },
      [&](TORXZmianaKwot*, TMPrintDocument* doc) { o = Obrazy(doc); });
  const auto linie = Pasma(o, "BLiniaRap");
  ASSERT_EQ(linie.size(), 1u);
  EXPECT_EQ(linie[0].Pole("WKwota"), "40,00");
  const auto suma = Pasma(o, "BPodsumowanie");
  ASSERT_EQ(suma.size(), 1u);
  EXPECT_EQ(suma[0].Pole("suma"), "40,00");
}

TEST_F(KwotyWydruk, ALineMovedToTheNextPageCountsOnceAndRepeatsItsHeading) {
  Dostawca(1, "Młyn Zbożowy „Kłos”", "7781002341", 1);
  TVelSetOfIntegers dok;
  for (int i = 0; i < 60; ++i) {
    // The remainder keeps the day between 1 and 28, so all 60 dates are valid.
    Dokument(100 + i, 1, "FV/" + std::to_string(100 + i), 1 + i % 28, 14, 1, -10.00, 0);
    dok.Add(100 + i);
  }
  std::vector<Obraz> o;
  int strony = 0;
  Drukuj(dok, nullptr, [&](TORXZmianaKwot*, TMPrintDocument* doc) {
    o = Obrazy(doc);
    strony = doc->GetPageCount();
  });
  ASSERT_EQ(strony, 2);
  const auto linie = Pasma(o, "BLiniaRap");
  // A line that does not fit on page 1 is laid out again on page 2. Had the first try been
  // counted, there would be more than 60 lines or a gap in the numbering below.
  ASSERT_EQ(linie.size(), 60u);
  int naglowki = 0;
  for (size_t i = 0; i < linie.size(); ++i) {
    EXPECT_EQ(linie[i].Pole("Lp"), std::to_string(i + 1));
    if (linie[i].Wiersz("VSOpis")) {
      ++naglowki;
      EXPECT_TRUE(i == 0 || linie[i].strona != linie[i - 1].strona) << "a heading opens a page: " << i;
    }
  }
  EXPECT_EQ(naglowki, 2) << "the group continues on page 2 under its heading";
  // 60 documents of 10.00 each; a line counted twice at the page break would show here as 610,00.
  EXPECT_EQ(linie.back().Pole("SKwota"), "600,00");
  const auto suma = Pasma(o, "BPodsumowanie");
  ASSERT_EQ(suma.size(), 1u);
  EXPECT_EQ(suma[0].Pole("Zobowiazania"), "600,00");
  EXPECT_EQ(suma[0].Pole("suma"), "600,00");
  const auto stopki = Pasma(o, "BStopka");
  ASSERT_EQ(stopki.size(), 2u);
  EXPECT_EQ(stopki[0].Pole("NrStrony"), "Strona 1 / 2");
  EXPECT_EQ(stopki[1].Pole("NrStrony"), "Strona 2 / 2");
  // The firm's head is printed once for the whole list, while the footer and the version line
  // appear on both pages.
  EXPECT_EQ(Pasma(o, "BFirma").size(), 1u);
  EXPECT_EQ(Pasma(o, "BWersja").size(), 2u);
}

TEST_F(KwotyWydruk, ATemplateWithoutParametersLeavesTheOptionsOutOneWithoutTheFirmRaises) {
  Dostawca(1, "Młyn Zbożowy „Kłos”", "7781002341", 1);
  Dokument(11, 1, "FV/11", 5, 14, 1, -100.00, 0);
  TVelSetOfIntegers dok;
  dok.Add(11);
  TORXParam forma("Formy płatności:", "przelew");
  const std::vector<TORXParam*> parametry{&forma};

  std::vector<Obraz> o;
  Drukuj(
      dok, [&](TORXZmianaKwot* d) { d->SzablonWydruku = SzablonBez("Parametry", tmp.File("bez_parametrow.q7p")); },
      [&](TORXZmianaKwot*, TMPrintDocument* doc) { o = Obrazy(doc); }, &parametry);
  EXPECT_TRUE(Pasma(o, "BParams").empty());
  EXPECT_EQ(Pasma(o, "BLiniaRap").size(), 1u);
  EXPECT_EQ(Pasma(o, "BPodsumowanie").size(), 1u);

  TVelPointerIndex wynik;
  script.OnModal([&](TCustomForm* f) {
    TORXZmianaKwot* d = Dialog(f);
    d->SzablonWydruku = SzablonBez("Firma", tmp.File("bez_firmy.q7p"));
    Wpisz(d, 0, "40");
    // The printing is called directly and not through F4, so that the exception arrives in this
    // try block.
    try {
      d->Drukuj();
      ADD_FAILURE() << "no error";
    } catch (const EMPrintError& e) {
      EXPECT_NE(std::string(e.what()).find("Firma"), std::string::npos) << e.what();
    }
    // The error has to come before any band is filled from the template, so a failed attempt
    // leaves nothing half loaded behind.
    EXPECT_EQ(d->BFirma->GetFields()->GetCount(), 0) << "the bands stay as they were";
    EXPECT_EQ(d->BLiniaRap->GetFields()->GetCount(), 0);
    EXPECT_EQ(d->GetModalResult(), mrNone);
    // The amount typed before the failed printing is still there, and OK hands it back below as
    // 4000 grosze.
    EXPECT_EQ(Tekst(d, "Wyplacic", 0), KwotaNaTekst(true, 40));
    Przycisk(d, VK_F2);
  });
  ASSERT_TRUE(ZmienKwotyDokumentow(wykazy.get(), &dok, &wynik, &parametry));
  void* p = nullptr;
  ASSERT_TRUE(wynik.Contains(11, p));
  EXPECT_DOUBLE_EQ(*static_cast<double*>(p), 4000);
  ZwolnijKwoty(&wynik);
}

TEST_F(KwotyReplik, TheTransferListOfReplicasNamesTheShopAndOmitsTheAccountsWhenTheyComeFromTheReplicas) {
  // With kontoUznawane set, the heading stops after the contractor's name and character; without
  // it, NIP, account and address follow. zeSklepu decides whether a line names the shop's own
  // account; where the band has no such field, the placeholder text is expected.
  const struct {
    bool kontoUznawane, zeSklepu;
    const char* opis;
    const char* kontoSklepu;
  } przypadki[] = {
      {true, false, "Kontrahent: Młyn Zbożowy „Kłos” (stały)", "<brak pola KontoSklepu>"},
      {false, false,
       "Kontrahent: Młyn Zbożowy „Kłos” (stały), NIP: 7781002341, Konto: 10 1020 4040 0000 3402 0123 451,"
       " Adres: ul. Polna 1, 60-833 Poznań",
       "<brak pola KontoSklepu>"},
      // Paid from the shop's account: the line band with the shop as payer.
      {true, true, "Kontrahent: Młyn Zbożowy „Kłos” (stały)", "55 1240 0000 0000 0000 0000 0005"},
  };
  for (const auto& c : przypadki) {
    TVelPointerIndex wynik;
    std::vector<Obraz> o;
    script.OnModal([&](TCustomForm* f) {
      TORXZmianaKwot* d = Dialog(f);
      script.OnModal([&, d](TCustomForm* p) {
        o = Obrazy(d->Drukarka->GetDocument());
        PressKey(p, VK_ESCAPE);
      });
      Przycisk(d, VK_F4);
      Przycisk(d, VK_ESCAPE);
    });
    EXPECT_FALSE(ZmienKwotyReplik(wykazy.get(), &pary, &wynik, nullptr, c.zeSklepu, false, c.kontoUznawane));
    const auto linie = Pasma(o, "BLiniaRap");
    ASSERT_EQ(linie.size(), 2u) << c.kontoUznawane;
    EXPECT_EQ(linie[0].Pole("Opis"), c.opis);
    EXPECT_EQ(linie[0].Pole("NrDok"), "FV/2301/MK");
    EXPECT_EQ(linie[0].Pole("Sklep"), "Sklep nr 1 — Kraków") << "the replica's line band";
    EXPECT_EQ(linie[0].Pole("WKwota"), "729,75");
    // The sum on the group's last line covers both replicas: 729.75 + 180.00 = 909.75.
    EXPECT_EQ(linie[1].Pole("SKwota"), "909,75");
    EXPECT_EQ(linie[0].Pole("KontoSklepu"), c.kontoSklepu);
  }
}

}  // namespace
