// The export base of pelt::TFPeltBase: the combined gathering as plain code,
// and a small edition on the base (one text line per transfer) driven as a
// person drives it on a real database: options, selection, the single and
// the combined walk with settlement, a stop and an error.
#include "export/Pelt.h"

#include "controls/Velstbtn.h"
#include "export/Cpelt1Plik.h"
#include "export/Plkonwer.h"
#include "qx7files/Mfile.h"
#include "qx7files/Mthread.h"
#include "tests/export/ZachowanyTestSupport.h"
#include "tests/export/PeltTestSupport.h"
#include "tests/support/OknaTestSupport.h"
#include "trvdb/Sqlconn.h"
#include "vcl/core/Registry.h"

#include <QDateEdit>
#include <QImage>

#include <chrono>
#include <cstdio>

using namespace trvtest;
namespace fs = std::filesystem;

namespace {

// An edition on the base: each transfer is a line "name;title;date;amount".
class TFPeltProba : public pelt::TFPeltBase {
public:
  // The name "Proba" given to the base is also the Konfig group (ParGrupa) under which the tests
  // below find the saved options.
  explicit TFPeltProba(TComponent* owner) : TFPeltBase(owner, "Proba") {}

  // These values are also what the loading tests fall back on: when a stored key is no number or
  // is marked by the head office, the box keeps the state set here. Changing CBRozliczWyslane or
  // CBPrzelew here changes those expectations.
  void UstawDomyslne() override {
    SetCaption("Eksport zobowiązań płatniczych do Próby");
    EdKatalogWymiany->SetText("/tmp");
    EdPlikEksportu->SetText("Proba.txt");
    SaveDialog->SetFilter("Pliki próby (Proba*.txt)|*.txt|Wszystkie pliki (*.*)|*");
    CBRozliczWyslane->SetChecked(true);
    CBLaczZobowDostawcy->SetChecked(true);
    // The code numbers and the list index set next go together: index 1 gives KodDocelowy 1 in the
    // first-show test, and a stored index 2 gives 2 after loading. Setting one without the other
    // would convert to a code the list doesn't show.
    KodZrodlowy = KodDocelowy = 0;
    CBPolskieZnaki->SetItemIndex(0);
    CBPrzelew->SetChecked(true);
    for (TCheckBox* c : {CBGotowka, CBCzek, CBKarta, CBInna}) c->SetChecked(false);
    // A date box and its picker are opposites: the picker is enabled while the box is off. Both
    // boxes start ticked here, so both pickers start disabled.
    CBDataZDokumentu->SetChecked(true);
    DateTimePicker->SetEnabled(false);
    CBDataZPrzelewu->SetChecked(true);
    DateTimePicker1->SetEnabled(false);
  }
  // The hook runs after Rozlicz has returned but before the base gets the answer. A stop set there
  // therefore finds this document already settled, while an exception thrown there leaves through
  // this method, and the error case below expects that settlement to be undone.
  bool RozliczDokument(int dokId, Extended kwota, TDateTime data) override {
    const bool wynik = Rozlicz(OpcjeRozliczeniaPelt("Rozliczono w Próbie, dokument nr.: ", 4), dokId, kwota, data);
    if (PoRozliczeniu) PoRozliczeniu(biezace);
    return wynik;
  }
  // The window is kept in biezace before anything else, because the writer and RozliczDokument get
  // no window of their own to hand to the hooks. PrzedEksportem runs before the walk starts, so a
  // stop set there comes ahead of the first transfer.
  void EksportujPojedynczo(TFmTRVProgress* okno) override {
    biezace = okno;
    if (PrzedEksportem) PrzedEksportem(okno);
    EksportPojedynczy(okno, "Eksport zobowiązań do Próby", "Rozliczanie dokumentów", Zapis());
  }
  // Unlike the one-by-one walk this one calls no PrzedEksportem. The message's %s takes the
  // supplier's name, and the whole text is what EksportZUjemnaSuma compares with.
  void EksportujLaczac(TFmTRVProgress* okno) override {
    biezace = okno;
    EksportLaczony(okno, Zasady, "Eksport zobowiązań do Próby",
                   "Suma płatności wybranych faktur dostawcy:\n%s\njest ujemna. Faktury nie zostaną wysłane.",
                   Zapis());
  }
  // Builds the writer that both walks share. The lambda captures this, so it reads Niezapisani and
  // PoZapisie as they stand at the moment of each transfer, and it must not outlive the window.
  TZapisPrzelewu Zapis() {
    return [this](TDmTRVKontrahent* k, const AnsiString& tytul, TDateTime data, Extended kwota) {
      // Answering false before WriteLine leaves no line in the file and tells the base that the
      // transfer was not written, so the supplier's documents must stay unpaid.
      if (Niezapisani.count(k->GetId())) return false;
      int r, m, d;
      DecodeDate(data, r, m, d);
      char tekst[64];
      // The buffer takes just the date and the amount, such as ";20240313;300.00"; the name and
      // title, whose length is open, are joined as strings outside it. The L in %.2Lf requires
      // Extended to be a long double, otherwise the argument would be misread.
      std::snprintf(tekst, sizeof tekst, ";%04d%02d%02d;%.2Lf", r, m, d, kwota);
      PlikEksportu->WriteLine(k->GetNazwa() + ";" + tytul + tekst);
      // Called with the line written but before true goes back to the walk, so a stop set here
      // arrives while the document is not yet settled.
      if (PoZapisie) PoZapisie(biezace);
      return true;
    };
  }

  // Rules for the combined walk; a test that leaves them alone runs on the defaults of
  // TZasadyLaczenia.
  pelt::TZasadyLaczenia Zasady;
  // Suppliers whose transfer the writer does not write.
  std::set<int> Niezapisani;
  // Places where a test can step into a run: before the one-by-one walk, after a written line and
  // after a settlement. An empty function is skipped. They receive biezace, which is null when the
  // walk is called without a progress window, as EksportBezOkien does.
  std::function<void(TFmTRVProgress*)> PrzedEksportem, PoZapisie, PoRozliczeniu;
  TFmTRVProgress* biezace = nullptr;
};

// ---------------------------------------------------------------- gathering

struct Dokument {
  int kontrId;
  // Signed from the payer's side: an invoice is positive and a correction negative, the reverse of
  // DoZaplaty in the database.
  Extended kwota;
  // A borrowed pointer: the text must stay alive until Gromadz has returned.
  const char* nr;
  TDateTime data;
};

// Feeds the documents one after another into the same records and the same kontrahenci, since each
// call builds on what the earlier ones gathered. The supplier list is handed back through the
// parameter so that a test can check that its order matches the records; kod becomes the target
// code for converting the numbers.
std::vector<pelt::RekordLaczenia> Gromadz(const pelt::TZasadyLaczenia& zasady, const std::vector<Dokument>& dok,
                                          TVelListOfIntegers& kontrahenci, std::uint8_t kod = 0) {
  std::vector<pelt::RekordLaczenia> r;
  pelt::TOpcjeEksportu opcje;
  opcje.KodDocelowy = kod;
  for (const Dokument& d : dok)
    pelt::DolaczDokument(r, kontrahenci, zasady, opcje, d.kontrId, d.kwota, d.nr, d.data);
  return r;
}

TEST(PeltLaczenie, SuppliersGetRecordsInTheOrderTheyFirstOccurWithTotalTitleAndLastDate) {
  TVelListOfIntegers kontrahenci;
  // The two suppliers alternate, so a record has to be found by its supplier and not by being the
  // last one. For supplier 7 the sum is 100 - 30.5 = 69.5, and the correction's number joins the
  // title like an invoice's.
  const auto r = Gromadz({}, {{7, 100, "FA/1", 10}, {5, 20, "FB/1", 11}, {7, -30.5L, "KFA/1", 12}, {5, 1, "FB/2", 9}},
                         kontrahenci);
  ASSERT_EQ(r.size(), 2u);
  ASSERT_EQ(kontrahenci.GetCount(), 2);
  // The list and the records run in parallel: position i in both belongs to the same supplier.
  EXPECT_EQ(kontrahenci.GetValues(0), 7);
  EXPECT_EQ(kontrahenci.GetValues(1), 5);
  EXPECT_EQ(r[0].KontrId, 7);
  EXPECT_DOUBLE_EQ(static_cast<double>(r[0].Kwota), 69.5);
  EXPECT_EQ(r[0].Tytul, "FA/1, KFA/1");
  EXPECT_EQ(r[0].Data, 12) << "the date of the supplier's last document";
  EXPECT_EQ(r[1].Tytul, "FB/1, FB/2");
  EXPECT_EQ(r[1].Data, 9) << "the last in the selection's order, not the latest";
}

TEST(PeltLaczenie, TheEditionChoosesUnitLimitAndConversion) {
  // With numbers of 15 characters and the 2 of ", ", a title of n numbers has 17n - 2 characters:
  // 15, 32, 49 and so on. The lengths in the table below rest on this, hence the check of the
  // size.
  const std::string n15 = "FV/2024/0000001";  // 15 characters
  ASSERT_EQ(n15.size(), 15u);
  struct Przypadek {
    const char* nazwa;
    pelt::TZasadyLaczenia zasady;
    int dokumentow;
    const char* numer;
    size_t dlugosc;  // of the title
    // Every document counts in the amount, also when its number no longer fits the title. With
    // limit 35 the title stops at 3 numbers (49 characters), yet the amount is 4; with limit 140
    // the ninth number takes the title from 134 to 151, which is cut to 140, and the amount is
    // still 12. In grosze, 2 documents of 1 give 200.
    Extended kwota;  // of the record
  } const przypadki[] = {
      // While shorter than 35: the third number still joins (32 < 35), the fourth not.
      {"limit 35", {false, 35, 140, false}, 4, "FV/2024/0000001", 49, 4},
      // While shorter than 140, then cut to 140.
      {"limit 140", {false, 140, 140, false}, 12, "FV/2024/0000001", 140, 12},
      {"grosze", {true, 140, 140, false}, 2, "F/1", 8, 200},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    std::vector<Dokument> d;
    // An amount of 1 per document makes the expected sum equal to the number of documents.
    for (int i = 0; i < p.dokumentow; ++i) d.push_back({3, 1, p.numer, static_cast<TDateTime>(i)});
    TVelListOfIntegers k;
    const auto r = Gromadz(p.zasady, d, k);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].Tytul.size(), p.dlugosc);
    EXPECT_DOUBLE_EQ(static_cast<double>(r[0].Kwota), static_cast<double>(p.kwota));
  }
  // Converted numbers are the file's bytes and are counted as bytes.
  TVelListOfIntegers k;
  // In UTF-8 the letter Ż takes two bytes, so the joined title would have 10 bytes; in the target
  // code it takes one, which gives the 8 expected below. A limit counted before the conversion
  // would cut such titles too early.
  const auto r = Gromadz({false, 140, 140, true}, {{3, 1, "Ż/1", 0}, {3, 1, "Ż/2", 0}}, k, 1);
  AnsiString oczekiwany = "Ż/1, Ż/2";
  KonwertujPolskieZnaki(oczekiwany, 0, 1);
  EXPECT_EQ(r[0].Tytul, oczekiwany);
  EXPECT_EQ(r[0].Tytul.size(), 8u);
}

// A number joins while the title is shorter than the limit, and the title is
// then cut to its length: 34 characters join, 35 do not; 140 stay, 141 are cut.
TEST(PeltLaczenie, TitleLimitsAtTheirBoundaries) {
  // The second number is FZ/99, so joining adds 2 + 5 = 7 characters. First numbers of 132, 133
  // and 134 characters then give 139, 140 and 141, just around the cut.
  const struct {
    const char* nazwa;
    int limit, obciecie;
    size_t pierwszy;  // length of the first number
    size_t dlugosc;   // of the title
  } przypadki[] = {
      {"33 under 35 joins", 35, 140, 33, 33 + 2 + 5},
      {"34 under 35 joins", 35, 140, 34, 34 + 2 + 5},
      {"35 at 35 does not join", 35, 140, 35, 35},
      {"joined 140 stays whole", 140, 140, 133, 140},
      {"joined 141 is cut to 140", 140, 140, 134, 140},
      {"joined 139 stays whole", 140, 140, 132, 139},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    const std::string pierwszy(p.pierwszy, 'A');
    TVelListOfIntegers k;
    // The pointer from c_str() is good here because pierwszy lives until the end of the loop's
    // turn, longer than the call.
    const auto r = Gromadz({false, p.limit, p.obciecie, false}, {{3, 1, pierwszy.c_str(), 0}, {3, 1, "FZ/99", 1}}, k);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].Tytul.size(), p.dlugosc);
    EXPECT_EQ(r[0].Tytul.substr(0, p.pierwszy), pierwszy);
    // Checked just where a second number joined. In the 141 case the cut takes the last character
    // of the second number, so the separator is still in its place.
    if (p.dlugosc > p.pierwszy) {
      EXPECT_EQ(r[0].Tytul.substr(p.pierwszy, 2), ", ");
    }
  }
}

// ---------------------------------------------------------------- the window

class Pelt : public PeltTest {
protected:
  // The firm, warehouse 1, suppliers 77 and 79, and the documents of 77:
  // invoices FZ/101 (300.00) and FZ/102 (200.00), the correction KFZ/7
  // (-100.00), an invoice paid by cash FG/1 and one of 79.
  void Dane(TTRVBazaDanych& b) {
    // The payer's data comes before the documents because the window reads it at its first show.
    // Nazwa1, Kod, Miasto and Konto reappear in the test of the payer's lines.
    UstawieniaFirmy(b, {{"Nazwa1", "Hurt-Pol Sp. z o.o."}, {"Nazwa2", "Dział płatności"}, {"Ulica", "Główna 1"},
                        {"Kod", "00-001"}, {"Miasto", "Łódź"}, {"Konto", "61 1090 1014 0000 0712 1981 2874"}});
    Dostawca(b, 77, "Hurtownia Żak", "Polna 1", "00-950", "Warszawa", "PKO BP", "95 1020 1026 0000 0502 0123 4567",
             "Hurtownia Żak", "Spółka z o.o.");
    Dostawca(b, 79, "Dostawca Bis", "Leśna 2", "30-001", "Kraków", "", "93116022020000000012345678");
    // The payment date counts from DataDod, 28 February, not from the document's date: 14 days
    // give 13 March (45364), 21 days give 20 March (45371) and 7 days give 6 March (45357). The
    // dates expected in the tests below come from these terms.
    Dokument(b, 101, 77, "FZ/101", 31, -300, 14);
    Dokument(b, 102, 77, "FZ/102", 31, -200, 21);
    // The correction has the opposite sign to the invoices, so combined with both it leaves 300 +
    // 200 - 100 = 400 to pay.
    Dokument(b, 103, 77, "KFZ/7", 32, 100, 14);
    // The last argument, payment form 0, makes this the cash invoice, so it stays out of the list
    // while just transfers are ticked.
    Dokument(b, 104, 77, "FG/1", 31, -40, 0, 0);
    Dokument(b, 201, 79, "FB/1", 31, -50, 7);
  }
  // The order matters: the data is in the database before the window opens, since the first show
  // reads the payer from it, and the exchange folder is set after opening, since the defaults
  // would put /tmp over it. A test that needs its own clock sets it before calling this.
  TFPeltProba* Start() {
    Przygotuj([this](TTRVBazaDanych& b) { Dane(b); });
    auto* f = Otworz<TFPeltProba>();
    EXPECT_TRUE(TakeExceptions().empty());
    f->EdKatalogWymiany->SetText(wymiana);
    return f;
  }
  // The name the run is meant to leave. During the walk the bytes stand under NazwaTymczasowa of
  // this path, so a test that skips the final rename reads that one instead.
  std::string plik() const { return wymiana + "/Proba.txt"; }
};

TEST_F(Pelt, TheFirstShowAppliesTheDefaultsAndThePayerData) {
  TFPeltProba* f = Start();
  EXPECT_TRUE(f->Baza && f->Baza->GetPolaczenieAktywne());
  EXPECT_EQ(f->GetHeight(), 386);
  EXPECT_EQ(f->GetCaption(), "Eksport zobowiązań płatniczych do Próby");
  EXPECT_FALSE(f->GBPoleTresc->GetVisible());
  EXPECT_FALSE(f->GBPoleTresc->GetEnabled());
  EXPECT_EQ(f->PlatnikNazwa1, "Hurt-Pol Sp. z o.o.");
  EXPECT_EQ(f->PlatnikKodMiasto, Utf8NaAnsi("00-001 Łódź")) << "Windows-1250 bytes for the file";
  // The bank number is the eight digits after the two check digits: from 61 1090 1014 ... it is
  // 10901014.
  EXPECT_EQ(f->PlatnikNumerBanku, "10901014");
  EXPECT_EQ(f->PlatnikKonto, "61109010140000071219812874");
  // The shared split: a country prefix or dashes still give the 26 digits.
  for (const char* konto : {"PL61109010140000071219812874", "61-1090-1014-0000-0712-1981-2874"}) {
    AnsiString bank, rachunek;
    f->RozbijKonto(konto, bank, rachunek);
    EXPECT_EQ(rachunek, "61109010140000071219812874") << konto;
    EXPECT_EQ(bank, "10901014") << konto;
  }
  // Another code page converts the payer's lines anew.
  f->CBPolskieZnaki->SetItemIndex(1);
  // The handler is called by hand after the index is set. It has to convert from the original text
  // again: converting the Windows-1250 bytes already held as if they were code 0 would spoil the
  // letters.
  f->CBPolskieZnakiChange(f->CBPolskieZnaki);
  AnsiString latin2 = "00-001 Łódź";
  KonwertujPolskieZnaki(latin2, 0, 1);
  EXPECT_EQ(f->KodDocelowy, 1);
  EXPECT_EQ(f->PlatnikKodMiasto, latin2);
}

TEST_F(Pelt, OptionsRoundTripInTheirKeyOrder) {
  TFPeltProba* f = Start();
  f->CBLaczZobowDostawcy->SetChecked(false);
  f->CBGotowka->SetChecked(true);
  f->CBInna->SetChecked(true);
  f->CBPolskieZnaki->SetItemIndex(2);
  f->CBDataZPrzelewu->SetChecked(false);
  f->CBGdyTrescZaDluga->SetItemIndex(1);
  // A name typed with a folder in front: just "Moje.txt" is saved, and the exchange folder stays
  // the one in its own field.
  f->EdPlikEksportu->SetText("/inny/katalog/Moje.txt");
  // Alt+F2 saves the options without starting a run, so no supplier or file is scripted here.
  PressKey(f, VK_F2, TShiftState{ssAlt});
  const auto zbior = Wczytaj("Proba");
  std::vector<std::string> klucze, wartosci;
  for (const auto& p : zbior.Parametry) {
    klucze.push_back(p.Nazwa);
    wartosci.push_back(p.Wartosc);
  }
  // The order of the keys is compared as well as their names. The values below follow the same
  // order, so a new key has to be added to both lists at the same position.
  EXPECT_EQ(klucze, (std::vector<std::string>{"ParNazwaPliku", "ParEksportDir", "ParLaczZobowDostawcy",
                                              "ParRozliczWyslane", "ParPolskieZnaki", "ParPrzelew", "ParGotowka",
                                              "ParCzek", "ParKarta", "ParInna", "ParDataZDok", "ParDataZPrzelewu",
                                              "ParWPoluTrescSekB", "ParGdyTrescZaDluga", "ParGdyTrescKorZaDluga"}));
  EXPECT_EQ(wartosci, (std::vector<std::string>{"Moje.txt", wymiana, "0", "1", "2", "1", "1", "0", "0", "1", "1",
                                                "0", "0", "1", "0"}));
  // The next start brings them back.
  delete okno;
  // The fixture's pointer is cleared after the delete, as it would otherwise refer to a destroyed
  // window; f is just as invalid from here on. The second window has to get its values from the
  // database.
  okno = nullptr;
  auto* g = Otworz<TFPeltProba>();
  EXPECT_EQ(g->EdPlikEksportu->GetText(), "Moje.txt");
  EXPECT_EQ(g->EdKatalogWymiany->GetText(), wymiana);
  EXPECT_FALSE(g->CBLaczZobowDostawcy->GetChecked());
  EXPECT_TRUE(g->CBGotowka->GetChecked());
  EXPECT_TRUE(g->CBInna->GetChecked());
  EXPECT_EQ(g->CBPolskieZnaki->GetItemIndex(), 2);
  // Loading the index must also set the code used for writing; otherwise the list would show one
  // code page and the file would get another.
  EXPECT_EQ(g->KodDocelowy, 2);
  EXPECT_FALSE(g->CBDataZPrzelewu->GetChecked());
  EXPECT_TRUE(g->DateTimePicker1->GetEnabled()) << "the picker follows its check box";
  EXPECT_EQ(g->CBGdyTrescZaDluga->GetItemIndex(), 1);
}

TEST_F(Pelt, LoadingReadsEveryKeyOnItsOwnAndHonoursTheHeadOfficeMark) {
  struct Przypadek {
    const char* nazwa;
    std::vector<std::pair<std::string, std::string>> klucze;
    // The key to be marked as set by the head office; in the case without one the update below is
    // skipped.
    const char* narzucony;
  } const przypadki[] = {
      {"ParPrzelew no number",
       {{"ParLaczZobowDostawcy", "0"}, {"ParRozliczWyslane", "0"}, {"ParEksportDir", "/zapis"},
        {"ParNazwaPliku", "Zapis"}, {"ParPrzelew", "tak"}, {"ParGotowka", "1"}, {"ParPolskieZnaki", "3"},
        {"ParDataZPrzelewu", "0"}, {"ParGdyTrescZaDluga", "1"}, {"ParGdyTrescKorZaDluga", "9"}},
       ""},
      {"ParRozliczWyslane marked", {{"ParLaczZobowDostawcy", "0"}, {"ParRozliczWyslane", "0"}}, "ParRozliczWyslane"},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    // The options are stored before the window opens, because they are read at its start. That is
    // why this test opens the window itself and doesn't go through Start.
    Zapisz("Proba", p.klucze);
    if (*p.narzucony)
      Sql(std::string("update Konfig set Narzucony = 1 where ParGrupa = 'Proba' and ParNazwa = '") + p.narzucony +
          "'");
    auto* f = Otworz<TFPeltProba>();
    EXPECT_FALSE(f->CBLaczZobowDostawcy->GetChecked());
    if (*p.narzucony) {
      // The stored value is 0 but the box is ticked, so the marked key was not taken over from the
      // database.
      EXPECT_TRUE(f->CBRozliczWyslane->GetChecked()) << "marked: the default stays";
      // A save keeps the head office's value of the marked key, not the default.
      f->ZapiszKonfiguracjeEksportu();
      EXPECT_EQ(Wczytaj("Proba").Znajdz("ParRozliczWyslane")->Wartosc, "0");
      EXPECT_EQ(Wczytaj("Proba").Znajdz("ParRozliczWyslane")->Tag, 1);
    } else {
      EXPECT_FALSE(f->CBRozliczWyslane->GetChecked());
      EXPECT_EQ(f->EdKatalogWymiany->GetText(), "/zapis");
      EXPECT_EQ(f->EdPlikEksportu->GetText(), "Zapis.pli") << "a name without an extension";
      EXPECT_TRUE(f->CBPrzelew->GetChecked()) << "the bad key keeps its default";
      // The keys after a bad or missing one are read all the same.
      EXPECT_TRUE(f->CBGotowka->GetChecked());
      EXPECT_EQ(f->CBPolskieZnaki->GetItemIndex(), 3);
      EXPECT_EQ(f->KodDocelowy, 3);
      EXPECT_FALSE(f->CBDataZPrzelewu->GetChecked());
      EXPECT_EQ(f->CBGdyTrescZaDluga->GetItemIndex(), 1);
      EXPECT_EQ(f->CBGdyTrescKorektZaDluga->GetItemIndex(), 0) << "no index of the list";
    }
    EXPECT_TRUE(TakeExceptions().empty()) << "no message";
    delete okno;
    okno = nullptr;
    // The next case stores its own keys in the same group, so the rows of this one must go first.
    Sql("delete from Konfig where ParGrupa = 'Proba'");
  }
}

TEST_F(Pelt, TheListOffersTheTickedPaymentKindsOfOneSupplierOrOfAll) {
  struct Przypadek {
    const char* nazwa;
    // Pointers to members, because the table is built before there is a window; f->*pole turns
    // them into the check boxes of the open one.
    std::vector<TCheckBox* TFPeltProba::*> rodzaje;
    bool laczac;
    int dostawca;
    // The correction 103 is offered in the combined case of supplier 77 but in neither one-by-one
    // case: alone its amount is negative, and it makes sense just as a deduction from invoices.
    // The cash invoice 104 shows up only under its own kind.
    std::set<int> widoczne;
  } const przypadki[] = {
      {"transfer, combined", {&TFPeltProba::CBPrzelew}, true, 77, {101, 102, 103}},
      {"transfer, one by one", {&TFPeltProba::CBPrzelew}, false, 77, {101, 102}},
      {"cash", {&TFPeltProba::CBGotowka}, true, 77, {104}},
      {"all suppliers", {&TFPeltProba::CBPrzelew}, false, -1, {101, 102, 201}},
      {"no kind", {}, true, -1, {}},
  };
  TFPeltProba* f = Start();
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    // One window serves the whole table, so the kinds left from the previous case are cleared
    // before this case's are ticked.
    for (TCheckBox* c : {f->CBPrzelew, f->CBGotowka, f->CBCzek, f->CBKarta, f->CBInna}) c->SetChecked(false);
    for (auto pole : p.rodzaje) (f->*pole)->SetChecked(true);
    f->CBLaczZobowDostawcy->SetChecked(p.laczac);
    WybierzDostawce(p.dostawca);
    // No marks and Esc: what is checked is the list offered, and the run ends before it would ask
    // for a file.
    Oznacz(p.widoczne, {}, true);
    PressKey(f, VK_F2);
    Application->ProcessMessages();
    script.VerifyAllUsed();
    EXPECT_EQ(Teksty(), std::vector<std::string>{});
    EXPECT_EQ(script.dialogs.size(), 0u) << "a cancelled choice asks for no file";
    script.Clear();
    // The script is emptied and hooked in again, so answers and texts of one case can't be counted
    // in the next.
    script.Install();
  }
  EXPECT_TRUE(Wczytaj("Proba").Parametry.empty()) << "a run without documents saves nothing";
  // A cancelled supplier choice ends the run silently.
  script.OnModal([](TCustomForm* o) { PressKey(o, VK_ESCAPE); });
  PressKey(f, VK_F2);
  Application->ProcessMessages();
  script.VerifyAllUsed();
  EXPECT_TRUE(script.boxes.empty());
  EXPECT_TRUE(TakeExceptions().empty());
}

TEST_F(Pelt, OneByOneRunWritesEachMarkedDocumentAndSettlesItUnderTheChosenName) {
  TFPeltProba* f = Start();
  f->CBLaczZobowDostawcy->SetChecked(false);
  WybierzDostawce(-1);
  // 102 is shown but left unmarked; the file and the payments below must not contain it.
  Oznacz({101, 102, 201}, {101, 201});
  EksportZakonczony(f, plik());
  EXPECT_EQ(PlikiWymiany(), std::vector<std::string>{"Proba.txt"}) << "no temporary file stays";
  EXPECT_EQ(ReadFile(plik()),
            "Hurtownia Żak;FZ/101;20240313;300.00\r\n"
            "Dostawca Bis;FB/1;20240306;50.00\r\n");
  EXPECT_EQ(Platnosci(), (std::vector<std::string>{"101", "201"}));
  // The payment takes the sign of the invoice's DoZaplaty, so -300 here is 300.00 in the file.
  // Opcja1 is 1 for a payment of an invoice; for a correction in the combined test it is 0.
  PolaPlatnosci(101, {{"Zaplacono", "-300"}, {"FormaPlat", "4"}, {"Opcja1", "1"}, {"Opcja2", "1"}, {"MagId", "1"}});
  EXPECT_EQ(PolePlatnosci(101, "Data"), "45364") << "settled at its payment date";
  TekstyPlatnosci(101, {{17, "Rozliczono w Próbie, dokument nr.: FZ/101"}, {18, "FZ/101"}, {1, "Hurtownia Żak"},
                        {2, "Spółka z o.o."}});
  EXPECT_EQ(Wartosc("select Zaplacono from Dok where DokId = 101"), "-300");
  // Nobody pressed Alt+F2 in this test, so the value can have come just from the run.
  EXPECT_EQ(Wczytaj("Proba").Znajdz("ParLaczZobowDostawcy")->Wartosc, "0") << "the run saves the options";
}

// A name chosen without its extension: the question is about the file the
// run will write, so an earlier bank file of that name is never replaced
// unasked.
TEST_F(Pelt, TheExistingFileQuestionNamesTheFileWithTheExtensionAdded) {
  TFPeltProba* f = Start();
  f->CBLaczZobowDostawcy->SetChecked(false);
  WriteFile(plik(), "poprzedni");
  WybierzDostawce(77);
  Oznacz({101, 102}, {101});
  script.AnswerBox(IDCANCEL);
  // The name is typed without .txt, while the file on the disk has it. The question must be asked
  // about Proba.txt; looking for a file called Proba would find nothing and ask nothing.
  Eksport(f, wymiana + "/Proba");
  script.VerifyAllUsed();
  EXPECT_EQ(Teksty(), std::vector<std::string>{"Plik " + plik() + " już istnieje. Czy usunąć go?"});
  EXPECT_TRUE(TakeExceptions().empty());
  EXPECT_EQ(PlikiWymiany(), std::vector<std::string>{"Proba.txt"});
  EXPECT_EQ(ReadFile(plik()), "poprzedni");
  EXPECT_TRUE(Platnosci().empty());
  // The refusal ends the run before anything is written or settled, but after the choice of
  // options, and these are kept.
  EXPECT_TRUE(Wczytaj("Proba").Znajdz("ParNazwaPliku")) << "the options are saved";
}

TEST_F(Pelt, OneByOneSkipsANegativeAmountAndWritesAndSettlesAZeroOne) {
  TFPeltProba* f = Start();
  // Changed after the choice: 102 overpaid, 101 paid to the last grosz.
  Sql("update Dok set Zaplacono = -250 where DokId = 102");
  Sql("update Dok set Zaplacono = -300 where DokId = 101");
  // The ids go straight into the selection, past the unpaid window. The walk must therefore work
  // out the open amounts anew: 102 has -200 - (-250) = 50 too much paid and is skipped, 101 has
  // exactly 0 left and is still written.
  for (int id : {101, 102, 201}) f->WybraneDokumenty.Add(id);
  ASSERT_NO_FATAL_FAILURE(EksportBezOkien(f, plik(), false));
  // Read under the temporary name, because EksportBezOkien closes the file without the step that
  // gives it its final one.
  EXPECT_EQ(ReadFile(NazwaTymczasowa(plik())),
            "Hurtownia Żak;FZ/101;20240313;0.00\r\n"
            "Dostawca Bis;FB/1;20240306;50.00\r\n");
  EXPECT_EQ(Platnosci(), (std::vector<std::string>{"101", "201"}));
  EXPECT_EQ(PolePlatnosci(101, "Opcja1"), "1") << "an amount of 0 pays out";
  // The numbers settled are kept in the order of the walk; 102, which was skipped, must not be
  // among them.
  EXPECT_EQ(f->Rozliczone, (std::vector<AnsiString>{"FZ/101", "FB/1"}));
}

TEST_F(Pelt, DatesComeFromThePickersWhenTheirBoxesAreOff) {
  TFPeltProba* f = Start();
  struct Przypadek {
    bool zDokumentu, zPrzelewu;
    const char* linia;       // the transfer's date
    const char* rozliczenie;  // the payment document's date
  } const przypadki[] = {
      {true, true, "20240313", "45364"},
      {false, true, "20240501", "45413"},
      {true, false, "20240313", "45444"},
      {false, false, "20240501", "45444"},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.linia + std::string(" ") + p.rozliczenie);
    // The previous case's payment goes with its rows.
    for (const char* t : {"Rozlicza", "DokKontr", "TekstDok"})
      Sql(std::string("delete from ") + t + " where DokId in (select DokId from Dok where TypDok = 51)");
    // The payment documents go last: the deletes above find their rows through Dok, and with these
    // rows gone first they would match nothing.
    Sql("delete from Dok where TypDok = 51");
    // Without this reset the invoice would count as paid and the next case would write 0.00
    // instead of 300.00.
    Sql("update Dok set Zaplacono = 0");
    f->CBDataZDokumentu->SetChecked(p.zDokumentu);
    f->CBDataZPrzelewu->SetChecked(p.zPrzelewu);
    // The 0.75 is a time of 18:00. The expected payment date is the whole number 45413, so the
    // time of day must not reach the database.
    f->DateTimePicker->SetDate(EncodeDate(2024, 5, 1) + 0.75);
    f->DateTimePicker1->SetDate(EncodeDate(2024, 6, 1));
    f->WybraneDokumenty.Clear();
    f->WybraneDokumenty.Add(101);
    ASSERT_NO_FATAL_FAILURE(EksportBezOkien(f, plik(), false));
    EXPECT_EQ(ReadFile(NazwaTymczasowa(plik())), std::string("Hurtownia Żak;FZ/101;") + p.linia + ";300.00\r\n");
    EXPECT_EQ(PolePlatnosci(101, "Data"), p.rozliczenie);
  }
}

// A run on 1 May 2024 pays FZ/101, due 13 March, on the run's day, in the
// file and in its payment, whichever date box is ticked (a chosen transfer
// date before the run's day too); FB/2, due 28 May, keeps its due date, and
// a settlement date the person chose stays.
TEST_F(Pelt, AnOverdueInvoiceIsPaidOnTheRunsDayAndALaterDueDateIsKept) {
  // The clock is set before the window opens, 1 May being 45413, so FZ/101 due on 45364 is overdue
  // for the whole test.
  Zegar(2024, 5, 1, 9, 30, 0);
  TFPeltProba* f = Start();
  // 90 days from 28 February give 28 May (45440), later than the run's day. This invoice shows
  // that moving overdue dates forward leaves future ones alone.
  Sql("insert into Dok (DokId, UzId, MagId, Data, DataDod, KolejnyWDniu, TerminPlat, NrDok, TypDok, FormaPlat,"
      " Aktywny, DoZaplaty, Zaplacono) values (202, 1, 1, 45352, 45350, 202, 90, 'FB/2', 31, 1, 1, -70, 0);"
      "insert into DokKontr (DokId, KontrId) values (202, 79);");
  f->CBLaczZobowDostawcy->SetChecked(false);
  struct Przypadek {
    bool zDokumentu, zPrzelewu;
    const char* plik;
    const char* rozliczenie101;
    const char* rozliczenie202;
  } const przypadki[] = {
      {true, true, "Hurtownia Żak;FZ/101;20240501;300.00\r\nDostawca Bis;FB/2;20240528;70.00\r\n", "45413",
       "45440"},
      {false, true, "Hurtownia Żak;FZ/101;20240501;300.00\r\nDostawca Bis;FB/2;20240501;70.00\r\n", "45413",
       "45413"},
      {true, false, "Hurtownia Żak;FZ/101;20240501;300.00\r\nDostawca Bis;FB/2;20240528;70.00\r\n", "45444",
       "45444"},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(std::to_string(p.zDokumentu) + std::to_string(p.zPrzelewu));
    for (const char* t : {"Rozlicza", "DokKontr", "TekstDok"})
      Sql(std::string("delete from ") + t + " where DokId in (select DokId from Dok where TypDok = 51)");
    Sql("delete from Dok where TypDok = 51");
    Sql("update Dok set Zaplacono = 0");
    f->CBDataZDokumentu->SetChecked(p.zDokumentu);
    f->CBDataZPrzelewu->SetChecked(p.zPrzelewu);
    // A transfer date before the run's day: with the first box off, both transfers go out on 1 May
    // instead of 20 April. FB/2 gives up its 28 May in that case, since its due date is then not
    // asked for.
    f->DateTimePicker->SetDate(EncodeDate(2024, 4, 20));
    f->DateTimePicker1->SetDate(EncodeDate(2024, 6, 1));
    f->WybraneDokumenty.Clear();
    f->WybraneDokumenty.Add(101);
    f->WybraneDokumenty.Add(202);
    ASSERT_NO_FATAL_FAILURE(EksportBezOkien(f, plik(), false));
    EXPECT_EQ(ReadFile(NazwaTymczasowa(plik())), p.plik);
    EXPECT_EQ(PolePlatnosci(101, "Data"), p.rozliczenie101);
    EXPECT_EQ(PolePlatnosci(202, "Data"), p.rozliczenie202);
  }
}

// The window opened before midnight and run after it: the pickers nobody
// touched give the run's day; the dates the person set in them stay.
TEST_F(Pelt, UntouchedPickersGiveTheDayOfTheRun) {
  Zegar(2024, 4, 30, 23, 58, 0);
  TFPeltProba* f = Start();
  // Moves the due date to 28 May, so that neither the old 6 March nor the due date can be mistaken
  // for the run's day in the results.
  Sql("update Dok set TerminPlat = 90 where DokId = 201");
  f->CBDataZDokumentu->SetChecked(false);
  f->CBDataZPrzelewu->SetChecked(false);
  // The clock passes midnight with the window already open. A date taken when the window opened
  // would give 30 April here.
  Zegar(2024, 5, 1, 0, 2, 0);
  f->WybraneDokumenty.Add(201);
  ASSERT_NO_FATAL_FAILURE(EksportBezOkien(f, plik(), false));
  EXPECT_EQ(ReadFile(NazwaTymczasowa(plik())), "Dostawca Bis;FB/1;20240501;50.00\r\n");
  EXPECT_EQ(PolePlatnosci(201, "Data"), "45413");

  // Undoes the first payment so that FB/1 has 50.00 open again. The selection still holds 201 and
  // is used a second time.
  for (const char* t : {"Rozlicza", "DokKontr", "TekstDok"})
    Sql(std::string("delete from ") + t + " where DokId in (select DokId from Dok where TypDok = 51)");
  Sql("delete from Dok where TypDok = 51");
  Sql("update Dok set Zaplacono = 0");
  // The dates are set in the Qt editors beneath the pickers, the way a person's input arrives, so
  // the window can tell them from dates it filled in itself.
  auto* przelew = dynamic_cast<QDateEdit*>(f->DateTimePicker->GetHandle());
  auto* rozliczenie = dynamic_cast<QDateEdit*>(f->DateTimePicker1->GetHandle());
  ASSERT_TRUE(przelew && rozliczenie);
  przelew->setDate(QDate(2024, 5, 3));
  rozliczenie->setDate(QDate(2024, 5, 6));
  // The run's day is now 2 May, different from both chosen dates, so 3 May in the file and 6 May
  // (45418) in the payment can come just from the pickers.
  Zegar(2024, 5, 2, 8, 0, 0);
  ASSERT_NO_FATAL_FAILURE(EksportBezOkien(f, plik(), false));
  EXPECT_EQ(ReadFile(NazwaTymczasowa(plik())), "Dostawca Bis;FB/1;20240503;50.00\r\n");
  EXPECT_EQ(PolePlatnosci(201, "Data"), "45418");
}

// "zgodnie z datą na przelewie": a supplier's documents combined into one
// transfer are settled on the date that transfer carries (FZ/102's 20 March;
// FZ/101 is due 13 March), as a run writes and settles them and as the
// operation alone does.
TEST_F(Pelt, CombinedDocumentsAreSettledOnTheirTransfersDateInARun) {
  TFPeltProba* f = Start();
  // The expectations below hold for combining with both date boxes ticked, so a change of the
  // defaults stops the test here and not at a puzzling date.
  ASSERT_TRUE(f->CBLaczZobowDostawcy->GetChecked());
  ASSERT_TRUE(f->CBDataZDokumentu->GetChecked());
  ASSERT_TRUE(f->CBDataZPrzelewu->GetChecked());
  f->Zasady = {false, 35, 140, false};
  WybierzDostawce(77);
  Oznacz({101, 102, 103}, {101, 102});
  script.AnswerBox(IDOK);
  Eksport(f, plik());
  script.VerifyAllUsed();
  EXPECT_EQ(ReadFile(plik()), "Hurtownia Żak;FZ/101, FZ/102;20240320;500.00\r\n");
  // 45371 is 20 March, the date of the transfer. FZ/101 alone would have been settled on 45364.
  EXPECT_EQ(PolePlatnosci(101, "Data"), "45371");
  EXPECT_EQ(PolePlatnosci(102, "Data"), "45371");
}

TEST_F(Pelt, CombinedDocumentsAreSettledOnTheirTransfersDateByTheOperation) {
  TFPeltProba* f = Start();
  f->Zasady = {false, 35, 140, false};
  f->WybraneDokumenty.Clear();
  f->WybraneDokumenty.Add(101);
  f->WybraneDokumenty.Add(102);
  // The same selection without the run driver: the walk itself has to settle on the transfer's
  // date, and must not rely on the driver for it.
  ASSERT_NO_FATAL_FAILURE(EksportBezOkien(f, plik(), true));
  EXPECT_EQ(ReadFile(NazwaTymczasowa(plik())), "Hurtownia Żak;FZ/101, FZ/102;20240320;500.00\r\n");
  EXPECT_EQ(PolePlatnosci(101, "Data"), "45371");
  EXPECT_EQ(PolePlatnosci(102, "Data"), "45371");
}

TEST_F(Pelt, WithoutADatabaseTheWindowSaysSoAndCloses) {
  // The name given is of a database that was not created, so the connection fails during the first
  // show.
  setenv("TRV_DB", tmp.File("brak.db").c_str(), 1);
  auto* f = Otworz<TFPeltProba>();
  EXPECT_FALSE(f->GetVisible());
  EXPECT_FALSE(f->Baza && f->Baza->GetPolaczenieAktywne());
  // One error in all: the failed connection must not be followed by further ones from steps that
  // need the database.
  EXPECT_EQ(TakeExceptions().size(), 1u);
}

TEST_F(Pelt, EscClosesWithoutSavingAndATypedTrailingSlashIsDropped) {
  TFPeltProba* f = Start();
  f->EdKatalogWymiany->SetText(wymiana + "/");
  EXPECT_EQ(f->EdKatalogWymiany->GetText(), wymiana);
  PressKey(f, VK_ESCAPE);
  Application->ProcessMessages();
  EXPECT_FALSE(f->GetVisible());
  EXPECT_TRUE(Wczytaj("Proba").Parametry.empty());
}

TEST_F(Pelt, CombinedRunRefusesASupplierWhoseCorrectionsOutweighItsInvoices) {
  TFPeltProba* f = Start();
  // Against the invoice of 50 this correction of 80 brings supplier 79 to 50 - 80 = -30, so its
  // documents are refused together.
  Przygotuj([](TTRVBazaDanych& b) { Dokument(b, 202, 79, "KFB/1", 32, 80, 7); });
  f->Zasady = {false, 35, 140, false};
  WybierzDostawce(-1);
  Oznacz({101, 102, 103, 201, 202}, {101, 102, 103, 201, 202});
  EksportZUjemnaSuma(f, plik(), "Dostawca Bis");
  // The amount is 300 + 200 - 100 = 400. The date is 13 March from KFZ/7, although FZ/102, earlier
  // in the selection, is due later, on 20 March.
  EXPECT_EQ(ReadFile(plik()), "Hurtownia Żak;FZ/101, FZ/102, KFZ/7;20240313;400.00\r\n")
      << "dated by the supplier's last document";
  EXPECT_EQ(Platnosci(), (std::vector<std::string>{"101", "102", "103"}));
  // A correction is settled with its own sign, 100, and Opcja1 0, not with a share of the combined
  // transfer.
  EXPECT_EQ(PolePlatnosci(103, "Zaplacono"), "100");
  EXPECT_EQ(PolePlatnosci(103, "Opcja1"), "0");
  EXPECT_EQ(Wartosc("select Zaplacono from Dok where DokId = 201"), "0");
}

// A supplier's combined total one grosz below, at and above zero: below is
// refused as negative, zero and above go out and are settled.
TEST_F(Pelt, CombinedTotalsOneGroszEitherSideOfZero) {
  TFPeltProba* f = Start();
  Przygotuj([](TTRVBazaDanych& b) {
    // The three suppliers stand around zero: 79 has 50 - 50.01 = -0.01, 81 has 50 - 50 = 0 and 83
    // has 50 - 49.99 = 0.01. The comparison must be made in whole grosze, or a rounding remainder
    // could push the middle one below zero.
    Dokument(b, 202, 79, "KFB/1", 32, 50.01, 7);
    Dostawca(b, 81, "Trzeci Dostawca", "Długa 3", "60-001", "Poznań", "", "93116022020000000012345678");
    Dostawca(b, 83, "Czwarty Dostawca", "Krótka 4", "80-001", "Gdańsk", "", "93116022020000000012345678");
    Dokument(b, 301, 81, "FC/1", 31, -50, 7);
    Dokument(b, 302, 81, "KFC/1", 32, 50, 7);
    Dokument(b, 401, 83, "FD/1", 31, -50, 7);
    Dokument(b, 402, 83, "KFD/1", 32, 49.99, 7);
  });
  WybierzDostawce(-1);
  Oznacz({101, 102, 103, 201, 202, 301, 302, 401, 402}, {201, 202, 301, 302, 401, 402});
  EksportZUjemnaSuma(f, plik(), "Dostawca Bis");
  EXPECT_EQ(ReadFile(plik()), "Trzeci Dostawca;FC/1, KFC/1;20240306;0.00\r\n"
                              "Czwarty Dostawca;FD/1, KFD/1;20240306;0.01\r\n");
  EXPECT_EQ(Platnosci(), (std::vector<std::string>{"301", "302", "401", "402"}));
  EXPECT_EQ(Wartosc("select Zaplacono from Dok where DokId = 201"), "0");
  EXPECT_EQ(Wartosc("select Zaplacono from Dok where DokId = 202"), "0");
}

// A supplier whose transfer the writer did not write is settled by neither
// pass: the one in the run's record (the driver) nor the one after the walk.
TEST_F(Pelt, ACombinedSupplierWhoseTransferWasNotWrittenIsNotSettled) {
  for (const bool zPrzebiegiem : {true, false}) {
    SCOPED_TRACE(zPrzebiegiem ? "with the run's record" : "the walk alone");
    TFPeltProba* f = Start();
    // Supplier 79's transfer is turned down by the writer, while 77's goes out in the same walk;
    // the refusal must not spread to the other supplier.
    f->Niezapisani = {79};
    if (zPrzebiegiem) {
      EksportOdpowiadajac(f, plik(), {101, 102, 103, 201}, {101, 201}, {IDOK});
      EXPECT_EQ(Teksty(), std::vector<std::string>{"Eksport zobowiązań zakończono"});
      EXPECT_EQ(ReadFile(plik()), "Hurtownia Żak;FZ/101;20240313;300.00\r\n");
    } else {
      for (int id : {101, 201}) f->WybraneDokumenty.Add(id);
      ASSERT_NO_FATAL_FAILURE(EksportBezOkien(f, plik(), true));
      EXPECT_EQ(ReadFile(NazwaTymczasowa(plik())), "Hurtownia Żak;FZ/101;20240313;300.00\r\n");
      ZakonczPlikEksportu(plik(), "", false);
    }
    EXPECT_EQ(Platnosci(), std::vector<std::string>{"101"});
    EXPECT_EQ(Wartosc("select Zaplacono from Dok where DokId = 201"), "0");
    delete okno;
    okno = nullptr;
    // The second turn needs unpaid documents again and gets a new database. TRV_DB has to point to
    // it before Start, which fills and opens whatever that variable names.
    dbPath = CreateTestDatabase(tmp.Path(), zPrzebiegiem ? "trv-a.db" : "trv-b.db");
    setenv("TRV_DB", dbPath.c_str(), 1);
    fs::remove(plik());
    script.Clear();
    script.Install();
  }
}

TEST_F(Pelt, AStopOrAnErrorLeavesExactlyTheSettledDocumentsTransfersUnderTheFilesName) {
  const std::string pierwszy = "Hurtownia Żak;FZ/101;20240313;300.00\r\n";
  const std::string laczony = "Hurtownia Żak;FZ/101, FZ/102;20240320;500.00\r\n";
  struct Przypadek {
    const char* nazwa;
    bool laczac;
    bool wRozliczaniu;  // the stop comes after the first settlement, else after the first record
    bool blad;          // an error instead of a stop
    std::vector<std::string> platnosci;
    std::string plik;   // the file's content after the run; none when the run left no file
    int przelewow, dokumentow;
    std::string numery;
    // The default lets the other rows of the table leave this value out.
    bool naStarcie = false;  // the stop comes before the first transfer
  } const przypadki[] = {
      // A transfer written is settled before the stop is taken.
      {"stop while writing", false, false, false, {"101"}, pierwszy, 1, 1, "FZ/101"},
      {"stop while settling", false, true, false, {"101"}, pierwszy, 1, 1, "FZ/101"},
      // A supplier's documents are settled together with its one transfer;
      // a stop during the last one stops nothing: the run ended.
      {"combined, stop while settling the last", true, true, false, {"101", "102"}, laczony, 0, 0, ""},
      // The failed settlement is rolled back: nothing settled, no file; the
      // earlier file is not left under the name as if it were this run's.
      {"error while settling", false, true, true, {}, "", 0, 0, ""},
      {"stop before the first transfer", false, false, false, {}, "", 0, 0, "", true},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    TFPeltProba* f = Start();
    // An earlier file of that name is kept beside whatever the run leaves.
    WriteFile(plik(), "poprzedni");
    const std::string zachowany = NazwaZachowanego(plik());
    // The sentence is added to the end of each closing message below, as an earlier file is put
    // aside in each case.
    const std::string zdanie =
        "\r\nWcześniejszy plik " + plik() + " zachowano pod nazwą " + zachowany + "; nie pochodzi z tego eksportu.";
    f->CBLaczZobowDostawcy->SetChecked(p.laczac);
    int zapisane = 0;
    // Ends the run in one of two ways: the exception travels up out of the hook, while a cleared
    // Alive is just a sign that the walk has to notice by itself. It uses okno without a check,
    // which works because the run driver supplies the progress window.
    auto stop = [&p](TFmTRVProgress* okno) {
      if (p.blad) throw Exception("Błąd zapisu płatności");
      okno->Thread->SetAlive(false);
    };
    if (p.naStarcie)
      f->PrzedEksportem = stop;
    else if (p.wRozliczaniu)
      f->PoRozliczeniu = stop;
    else
      f->PoZapisie = [&](TFmTRVProgress* okno) {
        // Counted before the stop, so a second transfer written after it would show as 2.
        ++zapisane;
        stop(okno);
      };
    WybierzDostawce(77);
    // The combined list offers the correction 103 as well; it is left unmarked, so the total stays
    // 300 + 200 = 500.
    Oznacz(p.laczac ? std::set<int>{101, 102, 103} : std::set<int>{101, 102}, {101, 102});
    script.AnswerBox(IDOK);  // the file exists: replace it
    // The second answer is for the closing message, which comes after a stop or an error too.
    script.AnswerBox(IDOK);
    Eksport(f, plik());
    script.VerifyAllUsed();
    std::vector<std::string> oczekiwane{"Plik " + plik() + " już istnieje. Czy usunąć go?"};
    // The combined case closes with the ordinary end message: both documents belong to one
    // transfer, and the stop comes when no other transfer is left to hold back.
    if (p.laczac)
      oczekiwane.push_back("Eksport zobowiązań zakończono" + zdanie);
    else if (p.dokumentow > 0)
      oczekiwane.push_back("Eksport nie został zakończony.\r\nPrzelewy rozliczonych dokumentów zapisano w pliku " +
                           plik() + " (przelewów: " + std::to_string(p.przelewow) + ", dokumentów: " +
                           std::to_string(p.dokumentow) + ").\r\nRozliczono dokumenty: " + p.numery + zdanie);
    else
      oczekiwane.push_back("Eksport nie został zakończony, plik eksportu " + plik() + " nie został zapisany." +
                           zdanie);
    EXPECT_EQ(Teksty(), oczekiwane) << "no end message";
    const auto bledy = TakeExceptions();
    EXPECT_EQ(bledy.size(), p.blad ? 1u : 0u) << "a stop is silent, an error shown";
    for (const auto& b : bledy) EXPECT_EQ(b.message, "Błąd zapisu płatności");
    // The earlier file waits beside, under a name no bank program takes.
    const std::string kopia = fs::path(zachowany).filename().string();
    EXPECT_EQ(ReadFile(zachowany), "poprzedni");
    // Without a settled document the folder must hold nothing but the earlier file under its new
    // name, so the temporary file has to be gone as well.
    if (p.plik.empty()) {
      EXPECT_EQ(PlikiWymiany(), std::vector<std::string>{kopia});
    } else {
      EXPECT_EQ(PlikiWymiany(), (std::vector<std::string>{"Proba.txt", kopia}));
      EXPECT_EQ(ReadFile(plik()), p.plik);
    }
    // The counter is raised in the PoZapisie hook, which the cases stopped while settling do not
    // set.
    if (!p.wRozliczaniu) {
      EXPECT_EQ(zapisane, p.naStarcie ? 0 : 1) << "nothing is written after the stop";
    }
    EXPECT_EQ(Platnosci(), p.platnosci);
    // The record exists for the duration of a run; a row left behind here would make a finished
    // run look interrupted.
    EXPECT_EQ(Wartosc("select count(*) from EksportPrzebieg"), "0") << "the run's record goes";
    EXPECT_TRUE(Wczytaj("Proba").Znajdz("ParNazwaPliku")) << "the options are saved";
    delete okno;
    okno = nullptr;
    // The next case on a database of its own.
    dbPath = CreateTestDatabase(tmp.Path(), std::string("trv") + std::to_string(&p - przypadki) + ".db");
    setenv("TRV_DB", dbPath.c_str(), 1);
    fs::remove(plik());
    // A kept file left here would turn up in the next case's listing of the exchange folder.
    fs::remove(zachowany);
    script.Clear();
    script.Install();
  }
}

// A stop after many settled documents: the box names the first numbers and
// how many more, and the whole list is in a text file it names.
TEST_F(Pelt, AStopAfterManySettledDocumentsListsTheFirstInTheBoxAndAllInAFile) {
  TFPeltProba* f = Start();
  std::vector<int> ids;
  std::set<int> widoczne{101, 102};
  Przygotuj([&](TTRVBazaDanych& b) {
    // 30 invoices of 10.00 are marked and the stop comes after 25, so five stay unpaid, and 25 is
    // more than the 20 numbers the box shows.
    for (int i = 1001; i <= 1030; ++i) {
      Dokument(b, i, 77, "FZ/" + std::to_string(i), 31, -10, 14);
      ids.push_back(i);
      widoczne.insert(i);
    }
  });
  f->CBLaczZobowDostawcy->SetChecked(false);
  int rozliczone = 0;
  f->PoRozliczeniu = [&](TFmTRVProgress* okno) {
    // Stops at exactly the 25th settlement; the comparison with == sends the signal once.
    if (++rozliczone == 25) okno->Thread->SetAlive(false);
  };
  WybierzDostawce(77);
  Oznacz(widoczne, ids);
  script.AnswerBox(IDOK);
  Eksport(f, plik());
  script.VerifyAllUsed();
  ASSERT_EQ(Teksty().size(), 1u);
  const std::string tekst = Teksty()[0];
  const std::string lista = plik() + ".rozliczone.txt";
  // The numbers settled, in the order of the run: the list file's lines.
  const std::string zawartosc = ReadFile(lista);
  std::vector<std::string> linie;
  for (size_t p = 0, k; (k = zawartosc.find("\r\n", p)) != std::string::npos; p = k + 2)
    linie.push_back(zawartosc.substr(p, k - p));
  // One heading and 25 numbers make 26 lines.
  ASSERT_EQ(linie.size(), 26u) << zawartosc;
  EXPECT_EQ(linie[0], "Dokumenty rozliczone przelewami z pliku " + plik() + ":");
  // The heading is left out, and as a set drops repeats, a size of 25 also proves that no number
  // is listed twice.
  std::set<std::string> numery(linie.begin() + 1, linie.end());
  EXPECT_EQ(numery.size(), 25u);
  for (const std::string& n : numery) EXPECT_EQ(n.rfind("FZ/10", 0), 0u) << n;
  std::string pierwsze;
  for (size_t i = 1; i <= 20; ++i) pierwsze += (i > 1 ? ", " : "") + linie[i];
  EXPECT_EQ(tekst, "Eksport nie został zakończony.\r\nPrzelewy rozliczonych dokumentów zapisano w pliku " + plik() +
                       " (przelewów: 25, dokumentów: 25).\r\nRozliczono dokumenty: " + pierwsze +
                       " ... i 5 innych.\r\nPełna lista dokumentów (25) jest w pliku " + lista + ".");
  EXPECT_EQ(Platnosci().size(), 25u);
  EXPECT_TRUE(TakeExceptions().empty());
}

// A run of 2,000 documents under the installation's usual delay of the
// progress window: the window is seen at once and "Przerwij" pressed on its
// first turn stops the gathering within a second; nothing is written.
TEST_F(Pelt, PrzerwijFromTheFirstMomentStopsTheGatheringOf2000DocumentsWithinASecond) {
  TFPeltProba* f = Start();
  Przygotuj([&](TTRVBazaDanych& b) {
    // Creates the documents 5001 to 7000 inside the database in one go, each with 10 to pay,
    // instead of 2,000 calls of Dokument. The second insert picks them by DokId > 5000, which
    // leaves the documents of Dane alone.
    static_cast<TTRVPolaczenie*>(b.GetPolaczenie())
        ->ExecuteNative(
            "with recursive n(i) as (select 1 union all select i + 1 from n where i < 2000)"
            " insert into Dok (DokId, UzId, MagId, Data, DataDod, KolejnyWDniu, TerminPlat, NrDok, TypDok, FormaPlat,"
            " Aktywny, DoZaplaty, Zaplacono) select 5000 + i, 1, 1, 45352, 45350, 5000 + i, 14, 'FM/' || i, 31, 1, 1,"
            " -10, 0 from n;"
            "insert into DokKontr (DokId, KontrId) select DokId, 77 from Dok where DokId > 5000;");
  });
  PostepJakPoUruchomieniu();
  f->CBLaczZobowDostawcy->SetChecked(true);
  int tury = 0;
  bool ukrytaNaPoczatku = true, przerwano = false;
  std::chrono::steady_clock::time_point nacisniecie;
  // The script's own modal hook is kept and put back after the run, because the progress window's
  // turns are handled by another one in between.
  auto zwykly = Application->Script.ModalHook;
  PrzepuszczajPostep([&](TFmTRVProgress* postep) {
    // Noted on the first turn alone: the question is whether the window was visible from the
    // start, not whether it appeared later.
    if (++tury == 1) ukrytaNaPoczatku = postep->Ukryte;
    if (!postep->Ukryte && !przerwano) {
      // Taken just before the key press. If the press is not accepted, the next turn tries again
      // and takes a new time, so the second is measured from the press that worked.
      nacisniecie = std::chrono::steady_clock::now();
      PressKey(postep, 'P', TShiftState{ssCtrl});
      przerwano = postep->Przerwano;
    }
    Sleep(2);
  });
  WybierzDostawce(77);
  script.OnModal([](TCustomForm* okno) {
    auto* w = dynamic_cast<TFmTRVWykazFakturNierozliczonychFK*>(okno);
    ASSERT_NE(w, nullptr);
    // At least 2,000, because supplier 77's documents from Dane are in the list too.
    EXPECT_GE(w->Lista->GetIlosc(), 2000);
    w->GrDane->SetFocus();
    PressKey(w->GrDane, VK_MULTIPLY, TShiftState(), "*");
    PressKey(w, VK_F2);
  });
  Eksport(f, plik());
  const auto koniec = std::chrono::steady_clock::now();
  Application->Script.ModalHook = zwykly;
  script.VerifyAllUsed();
  EXPECT_FALSE(ukrytaNaPoczatku) << "the run's window is seen at once";
  // Has to hold before the time is compared: without a press nacisniecie would have no meaningful
  // value.
  ASSERT_TRUE(przerwano);
  EXPECT_LT(koniec - nacisniecie, std::chrono::seconds(1));
  EXPECT_EQ(Teksty(), std::vector<std::string>{}) << "nothing settled, nothing to tell";
  EXPECT_EQ(PlikiWymiany(), std::vector<std::string>{}) << "no file";
  EXPECT_TRUE(Platnosci().empty());
  EXPECT_TRUE(TakeExceptions().empty()) << "a stop is silent";
}

TEST_F(Pelt, AFileThatCannotTakeItsNameKeepsItsTransfersUnderTheTemporaryName) {
  TFPeltProba* f = Start();
  f->CBLaczZobowDostawcy->SetChecked(false);
  // A folder of that name, not empty: the written file cannot replace it.
  fs::create_directories(plik() + "/zajete");
  WybierzDostawce(77);
  Oznacz({101, 102}, {101});
  Eksport(f, plik());
  script.VerifyAllUsed();
  EXPECT_EQ(Teksty(), std::vector<std::string>{}) << "no end message";
  const auto bledy = TakeExceptions();
  ASSERT_EQ(bledy.size(), 1u);
  EXPECT_NE(bledy[0].message.find(NazwaTymczasowa(plik())), std::string::npos) << bledy[0].message;
  EXPECT_EQ(ReadFile(NazwaTymczasowa(plik())), "Hurtownia Żak;FZ/101;20240313;300.00\r\n")
      << "the settled transfer is not lost";
  // The payment stays although the run ended with an error. Its transfer must therefore stay
  // readable somewhere, and the error has to say where.
  EXPECT_EQ(Platnosci(), std::vector<std::string>{"101"});
  EXPECT_TRUE(Wczytaj("Proba").Znajdz("ParNazwaPliku")) << "the options are saved";
}

// When the options cannot be saved after that failure either, the person
// still sees the failed rename, with the failed save added to it.
TEST_F(Pelt, AFailingSaveOfTheOptionsKeepsTheFirstError) {
  TFPeltProba* f = Start();
  f->CBLaczZobowDostawcy->SetChecked(false);
  fs::create_directories(plik() + "/zajete");
  // Both kinds of write to Konfig are blocked, so the save fails whether it adds a key or changes
  // one. The text raised here is looked for in the error's description below.
  for (const char* zdarzenie : {"insert", "update"})
    Sql(std::string("create trigger BlokadaKonfig_") + zdarzenie + " before " + zdarzenie +
        " on Konfig begin select raise(abort, 'zapis ustawień zablokowany'); end");
  WybierzDostawce(77);
  Oznacz({101, 102}, {101});
  Eksport(f, plik());
  script.VerifyAllUsed();
  const auto bledy = TakeExceptions();
  // Two things failed but one error is shown: the rename gives the message and the failed save
  // goes into the description. Were the second to replace the first, the person would not learn
  // where the transfers are.
  ASSERT_EQ(bledy.size(), 1u);
  EXPECT_NE(bledy[0].message.find(NazwaTymczasowa(plik())), std::string::npos) << bledy[0].message;
  EXPECT_NE(bledy[0].description.find("Następnie nie powiodło się także porządkowanie: "), std::string::npos)
      << bledy[0].description;
  EXPECT_NE(bledy[0].description.find("zapis ustawień zablokowany"), std::string::npos) << bledy[0].description;
  EXPECT_EQ(ReadFile(NazwaTymczasowa(plik())), "Hurtownia Żak;FZ/101;20240313;300.00\r\n");
  EXPECT_EQ(Platnosci(), std::vector<std::string>{"101"});
}

TEST_F(Pelt, TheWindowLooksFinished) {
  TFPeltProba* f = Start();
  // The picture is taken before the measurements, so the window has been drawn once when the
  // widths are compared.
  QImage obraz = Grab(f);
  ASSERT_FALSE(obraz.isNull());
  SprawdzWyglad(f, f->Panel1);
  // These three labels stand to the left of the folder field, so a longer caption or a wider font
  // must not run into it.
  for (TLabel* l : {f->Label1, f->Label2, f->Label3})
    EXPECT_LT(l->GetLeft() + l->GetWidth(), f->EdKatalogWymiany->GetLeft()) << l->GetCaption();
  // Saved in the folder the test is started from, for a look by eye; the result of saving is not
  // checked.
  obraz.save(QString::fromStdString((fs::current_path() / "pelt_base.png").string()));
}

}  // namespace
