// Combined transfers: the compensation of a group's corrections by its
// invoices, the split of long titles, the one-by-one walk with its stop,
// the amount orders and the groups of shop replicas.
#include "export/FmainLaczenie.h"
#include "export/FmainPojedynczo.h"
#include "tests/documents/DocTestDb.h"
#include "vcl/core/Utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace {

// Drives the grouping, combining and walking functions on hand-built document lists and compares
// what they ask for through their events with written-out expectations. Lista turns Dok rows into
// sorted record lists, Zapis plugs recorders and prepared answers into the event set, and the
// recorded transfers, questions and settlements are checked after the call. Table amounts are in
// zloty while recorded amounts are in grosze, so 50 in a row comes back as 5000. Two table-driven
// suites take that path, the walk tests keep one ordered trace of events, and the replica tests
// also need database rows with the shops' copies of a contractor.
struct Dok {
  double zl;
  std::string tytul;
  // The replica tests alone set these two; the other rows leave both at -1.
  int sklepId = -1, sklepKontrId = -1;
};

// One recorded call of ZapiszPrzelew, also used for the expected rows. A record title beside the
// transfer title lets a test see which document of the group was handed over with it.
struct Przelew {
  std::string tytul;
  Extended grosze;
  std::string rekord;  // title of the record passed with the transfer
  // The amounts are compared exactly, without a tolerance. That holds here because the tables
  // compared this way use whole zloty; a row with 100.01 would not give exactly 10001 grosze,
  // which is why the Granice suite rounds before it compares.
  bool operator==(const Przelew&) const = default;
};

// gtest prints a mismatching transfer through this operator, so a failure shows title, amount and
// record title.
std::ostream& operator<<(std::ostream& os, const Przelew& p) {
  return os << "{" << p.tytul << ", " << static_cast<double>(p.grosze) << ", " << p.rekord << "}";
}

// Builds a list as the code under test expects it: amounts in grosze, contractor 77 on each
// record, and the order already applied. Rows may be written in any order, but expected titles
// must follow the sorted one.
std::unique_ptr<TListaDokumentow> Lista(const std::vector<Dok>& dokumenty, bool faktury) {
  auto lista = std::make_unique<TListaDokumentow>();
  int id = faktury ? 100 : 200;
  for (const Dok& d : dokumenty) {
    auto* r = new TRekordPomocniczy;
    // The widening comes before the multiplication, so the product is formed in Extended. A
    // fraction such as 0.01 has no exact binary form, and the result can differ from a whole
    // number of grosze by a tiny amount.
    r->Kwota = static_cast<Extended>(d.zl) * 100;
    r->Tytul = d.tytul;
    r->KontrId = 77;
    // Ids follow the order of the rows, not the sorted order. Invoices count from 100 and
    // corrections from 200, so the two lists of one group stay distinct up to 100 invoices; two
    // invoice lists in the same test repeat the same ids.
    r->DokId = id++;
    r->SklepId = d.sklepId;
    r->SklepKontrId = d.sklepKontrId;
    lista->Add(r);
  }
  // Invoices go largest first. Corrections are negative, so rising order also puts the largest
  // debt first: -50 comes before -20.
  lista->Sort(faktury ? PorownajKwotyMalejaco : PorownajKwotyRosnaco);
  return lista;
}

// Records what a group's handling asks for; answers questions from a queue.
struct Zapis {
  std::vector<Przelew> przelewy;
  std::vector<std::string> rozliczone, pytania, ostrzezenia;
  int rozliczen = 0;
  // Answers in the order the questions are expected. A test that checks this is empty afterwards
  // also proves that no expected question was left out.
  std::deque<bool> odpowiedzi;
  bool kontoDobre = true;

  // The handlers capture this object by pointer, so the Zapis must stay in place and alive for as
  // long as the returned events are used.
  TZdarzeniaLaczenia Zdarzenia() {
    TZdarzeniaLaczenia z;
    z.ZapiszPrzelew = [this](const AnsiString& t, Extended k, TRekordPomocniczy* r) {
      przelewy.push_back({t, k, r->Tytul});
    };
    z.DodajRozliczony = [this](TRekordPomocniczy* r) { rozliczone.push_back(r->Tytul); };
    z.Pytaj = [this](const AnsiString& t) {
      pytania.push_back(t);
      // A question without a prepared answer fails the test but lets it run on. The early false
      // below is needed because front() on an empty deque is undefined.
      EXPECT_FALSE(odpowiedzi.empty()) << "unexpected question " << t;
      if (odpowiedzi.empty()) return false;
      const bool tak = odpowiedzi.front();
      odpowiedzi.pop_front();
      return tak;
    };
    z.Ostrzez = [this](const AnsiString& t) { ostrzezenia.push_back(t); };
    z.WczytajKontrahenta = [](TRekordPomocniczy*) { return AnsiString("Hurtownia Żak"); };
    z.SprawdzKontoKontrahenta = [this] { return kontoDobre; };
    z.Rozlicz = [this] { ++rozliczen; };
    return z;
  }
};

// Asked when a correction cannot be placed but the group is not finished with: either more
// corrections follow it, or it was left over after an earlier transfer went out. The name in the
// text is what WczytajKontrahenta returns.
const std::string Niektorych =
    "Niektórych korekt dla Hurtownia Żak\r\nnie da się skompensować płatności na fakturach\r\n\r\n"
    "Czy kontynuować proces dla tego kontrahenta?";
// Asked when the last correction fails and no transfer has used a correction yet. Yes sends the
// invoices alone, no sends nothing. The comparison is exact, so the double space before "dla"
// belongs to the text.
const std::string Ostatnie =
    "Płatności na fakturach  dla Hurtownia Żak\r\nnie kompensują płatności na korektach\r\n"
    "Czy utworzyć przelew dla samych faktur?";
// A warning and not a question: with no invoices there is nothing to decide, and neither a
// transfer nor a settlement follows.
const std::string TylkoKorekty =
    "Dla kontrahenta Hurtownia Żak\r\nznaleziono jedynie dokumenty korekt z płatnościami dla kontrahenta";

// n titles of 15 characters, numbered from 1.
std::vector<Dok> Pietnastki(int n, const std::string& poczatek) {
  // The prefix and the number together may take at most 13 characters, because the count of
  // padding zeros is unsigned and would wrap below zero. "FA" with number 1 gets 10 zeros: 2 + 10
  // + 1 + 2 for "/X" makes 15.
  std::vector<Dok> wynik;
  for (int i = 1; i <= n; ++i) {
    std::string numer = std::to_string(i);
    std::string t = poczatek + std::string(13 - numer.size() - vcl::utf8::Length(poczatek), '0') + numer + "/X";
    EXPECT_EQ(vcl::utf8::Length(t), 15u);
    // Amounts fall from 999 by one zloty, so sorting largest first keeps the numbering order and
    // the expected titles can be cut straight from this vector.
    wynik.push_back({1000.0 - i, t});
  }
  return wynik;
}

// Joins ile titles starting at index od with commas, as the transfer title does. The range must
// lie inside the vector, since indexing is unchecked.
std::string Polacz(const std::vector<Dok>& d, std::size_t od, std::size_t ile) {
  std::string t;
  for (std::size_t i = od; i < od + ile; ++i) t += (t.empty() ? "" : ",") + d[i].tytul;
  return t;
}

// One group, the answers given to its questions and all that must come out of it. Empty lists mean
// that nothing of the kind is expected, except for rozliczone, which the test skips when it is
// empty while transfers are expected.
struct Przypadek {
  const char* nazwa;
  std::vector<Dok> faktury, korekty;
  std::deque<bool> odpowiedzi;
  std::vector<Przelew> przelewy;
  std::vector<std::string> rozliczone;
  std::vector<std::string> pytania;
  std::vector<std::string> ostrzezenia;
  int rozliczen;
  // Stands last with a default, so that rows may leave it out; the row with the refused account is
  // the one that sets it.
  bool kontoDobre = true;
};

std::vector<Przypadek> Przypadki() {
  // Eight titles of 15 with seven commas make 127 characters and a ninth would make 143, over the
  // limit of 140. Hence transfers of 8 and 4.
  const auto dwanascie = Pietnastki(12, "FA");
  // The four prefix letters take two bytes each in UTF-8, so a title is 15 characters but 19
  // bytes. Counting bytes would stop after seven titles (139) because eight make 159; the expected
  // split of 8 and 4 shows that characters are counted.
  const auto polskie = Pietnastki(12, "ŻÓŁĆ");
  // Longer than the 140 limit by itself. It is still expected uncut in a transfer of its own, and
  // the shorter titles after it start a fresh one.
  const std::string dlugi(150, 'D');
  return {
      {"CorrectionCompensatedByTwoInvoices",
       {{100, "FA/1"}, {100, "FA/2"}},
       {{-150, "K/1"}},
       {},
       {{"K/1,FA/1,FA/2", 5000, "FA/2"}},
       {"K/1", "FA/1", "FA/2"},
       {},
       {},
       1},
      {"WideningTakesTheSecondCorrectionThenTheLastInvoice",
       {{100, "FA/2"}, {300, "FA/1"}},
       {{-20, "K/2"}, {-50, "K/1"}},
       {},
       {{"K/1,K/2,FA/1,FA/2", 33000, "FA/2"}},
       {"K/1", "K/2", "FA/1", "FA/2"},
       {},
       {},
       1},
      {"ACorrectionLeftWithoutInvoicesIsNeverSettledYes",
       {{100, "FA/1"}, {30, "FA/2"}},
       {{-90, "K/1"}, {-60, "K/2"}},
       {true},
       {{"K/1,FA/1,FA/2", 4000, "FA/2"}},
       {"K/1", "FA/1", "FA/2"},
       {Niektorych},
       {},
       1},
      {"ACorrectionLeftWithoutInvoicesIsNeverSettledNo",
       {{100, "FA/1"}, {30, "FA/2"}},
       {{-90, "K/1"}, {-60, "K/2"}},
       {false},
       {{"K/1,FA/1,FA/2", 4000, "FA/2"}},
       {"K/1", "FA/1", "FA/2"},
       {Niektorych},
       {},
       1},
      {"ACorrectionBiggerThanAllInvoicesYesWritesTheInvoices",
       {{100, "FA/1"}, {30, "FA/2"}},
       {{-500, "K/1"}},
       {true},
       {{"FA/1,FA/2", 13000, "FA/2"}},
       {"FA/1", "FA/2"},
       {Ostatnie},
       {},
       1},
      {"ACorrectionBiggerThanAllInvoicesNoWritesNothing",
       {{100, "FA/1"}, {30, "FA/2"}},
       {{-500, "K/1"}},
       {false},
       {},
       {},
       {Ostatnie},
       {},
       1},
      {"AnUncompensableFirstCorrectionAsksThenTheNextOneGoesOut",
       {{100, "FA/1"}},
       {{-500, "K/1"}, {-10, "K/2"}},
       {true},
       {{"K/2,FA/1", 9000, "FA/1"}},
       {"K/2", "FA/1"},
       {Niektorych},
       {},
       1},
      {"NoToContinueSendsTheInvoicesWithoutCorrections",
       {{100, "FA/1"}},
       {{-500, "K/1"}, {-10, "K/2"}},
       {false},
       {{"FA/1", 10000, "FA/1"}},
       {"FA/1"},
       {Niektorych},
       {},
       1},
      {"CorrectionsOnlyWarnOnce", {}, {{-10, "K/1"}, {-20, "K/2"}}, {}, {}, {}, {}, {TylkoKorekty}, 0},
      {"TwelveTitlesOf15CharactersGoOutAs8And4",
       dwanascie,
       {},
       {},
       {{Polacz(dwanascie, 0, 8), 0, dwanascie[7].tytul}, {Polacz(dwanascie, 8, 4), 0, dwanascie[11].tytul}},
       {},
       {},
       {},
       1},
      {"TitlesCountCharactersNotBytes",
       polskie,
       {},
       {},
       {{Polacz(polskie, 0, 8), 0, polskie[7].tytul}, {Polacz(polskie, 8, 4), 0, polskie[11].tytul}},
       {},
       {},
       {},
       1},
      {"ALongTitleGoesAloneWithoutAnEmptyTransferBeforeIt",
       {{500, dlugi}, {100, "FA/2"}, {50, "FA/3"}},
       {},
       {},
       {{dlugi, 50000, dlugi}, {"FA/2,FA/3", 15000, "FA/3"}},
       {dlugi, "FA/2", "FA/3"},
       {},
       {},
       1},
      {"ARefusedPayeeAccountWritesAndSettlesNothing",
       {{100, "FA/1"}},
       {{-10, "K/1"}},
       {},
       {},
       {},
       {},
       {},
       0,
       false},
  };
}

class Kompensata : public ::testing::TestWithParam<Przypadek> {};

// Runs one table row through ObsluzGrupe and checks everything it asked for. The sequence matters:
// corrections come before invoices in the title and in the settled list, and the record passed
// along is the last invoice of the title.
TEST_P(Kompensata, GroupGoesOutAsExpected) {
  const Przypadek& p = GetParam();
  auto f = Lista(p.faktury, true);
  auto k = Lista(p.korekty, false);
  Zapis zapis;
  zapis.odpowiedzi = p.odpowiedzi;
  zapis.kontoDobre = p.kontoDobre;
  ObsluzGrupe(f.get(), k.get(), zapis.Zdarzenia());

  // A copy, because the parameter is const and the placeholder amounts are filled in below. Title
  // and search key are both wrapped in commas so that only whole titles match. For the first eight
  // of the twelve titles this gives 999 + 998 + ... + 992 = 7964 zloty, or 796400 grosze.
  std::vector<Przelew> oczekiwane = p.przelewy;
  // Amounts 0 in the table stand for the sum of the titles' invoices.
  for (Przelew& o : oczekiwane)
    if (o.grosze == 0)
      for (const Dok& d : p.faktury)
        if (("," + o.tytul + ",").find("," + d.tytul + ",") != std::string::npos) o.grosze += d.zl * 100;
  EXPECT_EQ(zapis.przelewy, oczekiwane);
  // An empty settled list in the table is checked only where nothing goes out.
  if (!p.rozliczone.empty() || p.przelewy.empty()) {
    EXPECT_EQ(zapis.rozliczone, p.rozliczone);
  }
  EXPECT_EQ(zapis.pytania, p.pytania);
  EXPECT_EQ(zapis.ostrzezenia, p.ostrzezenia);
  EXPECT_EQ(zapis.rozliczen, p.rozliczen);
  // A leftover answer means that a question the row counts on was never asked.
  EXPECT_TRUE(zapis.odpowiedzi.empty());
}

// The row's name becomes part of the test name, so it must be unique within the table and use
// letters, digits and underscores only, as gtest requires.
INSTANTIATE_TEST_SUITE_P(Laczenie, Kompensata, ::testing::ValuesIn(Przypadki()),
                         [](const auto& info) { return std::string(info.param.nazwa); });

// Checks rules that must hold for any mix instead of a fixed list of transfers: the title limit, a
// positive amount in each transfer, and no money lost or counted twice. The remainders 13 and 7
// vary the title lengths out of step with each other.
TEST(Laczenie, NoTransferTitleExceeds140Characters) {
  // Titles of varied lengths with corrections among them.
  std::vector<Dok> faktury, korekty;
  for (int i = 0; i < 40; ++i) faktury.push_back({100.0 + i, "FAKTURA/" + std::string(i % 13, 'x') + std::to_string(i)});
  for (int i = 0; i < 15; ++i) korekty.push_back({-50.0 - i, "KOR/" + std::string(i % 7, 'y') + std::to_string(i)});
  auto f = Lista(faktury, true);
  auto k = Lista(korekty, false);
  Zapis zapis;
  // Allows up to two questions to be answered with yes. How many are really asked is not checked
  // here.
  zapis.odpowiedzi = {true, true};
  ObsluzGrupe(f.get(), k.get(), zapis.Zdarzenia());
  Extended razem = 0;
  for (const Przelew& p : zapis.przelewy) {
    EXPECT_LE(vcl::utf8::Length(p.tytul), 140u) << p.tytul;
    EXPECT_GT(p.grosze, 0) << p.tytul;
    razem += p.grosze;
  }
  // Every document went into exactly one transfer here.
  EXPECT_EQ(zapis.rozliczone.size(), 55u);
  Extended suma = 0;
  for (const Dok& d : faktury) suma += d.zl * 100;
  for (const Dok& d : korekty) suma += d.zl * 100;
  // Invoices of 4780 zloty less corrections of 855 leave 3925, so all transfers together must
  // carry 392500 grosze. A document left out or sent twice would shift this sum even if the count
  // of settled records still matched.
  EXPECT_EQ(razem, suma);
}

// The comparators return an int while the amounts are Extended. Narrowing the difference itself to
// int would fail here, as 2,999,999,950 is above the 32-bit maximum of 2,147,483,647, and the
// order would come out wrong.
TEST(Laczenie, AmountOrdersHoldBeyondTheIntegerRangeOfGrosze) {
  // 30,000,000.00 and 0.50: a difference of 2,999,999,950 grosze.
  auto f = Lista({{0.5, "MALA"}, {30000000.0, "DUZA"}, {250, "SREDNIA"}}, true);
  EXPECT_EQ(f->GetRekord(0)->Tytul, "DUZA");
  EXPECT_EQ(f->GetRekord(1)->Tytul, "SREDNIA");
  EXPECT_EQ(f->GetRekord(2)->Tytul, "MALA");
  auto k = Lista({{-10, "K10"}, {-30000000.0, "K30M"}, {-30, "K30"}}, false);
  EXPECT_EQ(k->GetRekord(0)->Tytul, "K30M");
  EXPECT_EQ(k->GetRekord(1)->Tytul, "K30");
  EXPECT_EQ(k->GetRekord(2)->Tytul, "K10");
  // Half a grosz apart: a difference cut to an integer would be 0 and make the two look equal. The
  // sign must come from comparing the amounts.
  TRekordPomocniczy a, b;
  a.Kwota = 1;
  b.Kwota = 1.5;
  EXPECT_LT(PorownajKwotyRosnaco(&a, &b), 0);
  EXPECT_GT(PorownajKwotyMalejaco(&a, &b), 0);
  EXPECT_EQ(PorownajKwotyRosnaco(&a, &a), 0);
}

// ------------------------------------------------------------ boundaries
// Each case stands on one side of a rule's boundary: a sum that must stay
// above zero (exactly zero, one grosz above, one below) and a title that may
// reach 140 characters or must stay under 140 (at the limit, one under, one over).

// A title of n characters starting with the prefix.
std::string Tytul(const std::string& poczatek, std::size_t n) { return poczatek + std::string(n - poczatek.size(), 'x'); }

// Like Przypadek, but with amounts rounded to whole grosze and without a settled list, which the
// test derives from the expected titles.
struct Granica {
  const char* nazwa;
  std::vector<Dok> faktury, korekty;
  std::deque<bool> odpowiedzi;
  std::vector<std::pair<std::string, long long>> przelewy;  // title, grosze
  std::vector<std::string> pytania;
};

// The number in a local's name is its title length in characters. A joined title adds one comma
// per join: k9 with fa130 gives 9 + 1 + 130 = 140, and with fa131 it gives 141.
std::vector<Granica> PrzypadkiGranic() {
  const std::string k9 = Tytul("K/", 9), fa100 = Tytul("FA/", 100), fa130 = Tytul("FA/", 130), fa131 = Tytul("FA/", 131);
  const std::string kb29 = Tytul("KB/", 29), kb30 = Tytul("KB/", 30);
  const std::string f35 = Tytul("FB/", 35), f36 = Tytul("FB/", 36), f37 = Tytul("FB/", 37);
  const std::string z70 = Tytul("FA/", 70), z69 = Tytul("FB/", 69), z70b = Tytul("FB/", 70);
  // Rows come in neighbouring groups that differ by one grosz or one character, so a changed
  // comparison (> against >=) breaks a single row. Two limits are in play: "KA," + 100 + "," + 36
  // is exactly 140, too long for taking in a further invoice, though plain combining accepts 140.
  return {
      // The attempt: invoices are added until the sum is above zero.
      {"AttemptReachingExactlyZeroFails", {{100, "FA/1"}}, {{-100, "K/1"}}, {false}, {}, {Ostatnie}},
      {"AttemptAtZeroTakesTheNextInvoice", {{100, "FA/1"}, {50, "FA/2"}}, {{-100, "K/1"}}, {}, {{"K/1,FA/1,FA/2", 5000}}, {}},
      {"AttemptOneGroszAboveZeroGoesOut", {{100.01, "FA/1"}}, {{-100, "K/1"}}, {}, {{"K/1,FA/1", 1}}, {}},
      {"AttemptOneGroszBelowZeroFails", {{99.99, "FA/1"}}, {{-100, "K/1"}}, {true}, {{"FA/1", 9999}}, {Ostatnie}},
      // The widening: a further correction is taken only while the sum stays above zero.
      {"WideningToExactlyZeroLeavesTheCorrection",
       {{100, "FA/1"}},
       {{-60, "K/1"}, {-40, "K/2"}},
       {true},
       {{"K/1,FA/1", 4000}},
       {Niektorych}},
      {"WideningToOneGroszAboveZeroTakesIt", {{100, "FA/1"}}, {{-60, "K/1"}, {-39.99, "K/2"}}, {}, {{"K/1,K/2,FA/1", 1}}, {}},
      {"WideningToOneGroszBelowZeroLeavesIt",
       {{100, "FA/1"}},
       {{-60, "K/1"}, {-40.01, "K/2"}},
       {true},
       {{"K/1,FA/1", 4000}},
       {Niektorych}},
      // The attempt's title may reach 140 characters.
      {"AttemptTitleOf140Fits", {{100, fa130}}, {{-10, k9}}, {}, {{k9 + "," + fa130, 9000}}, {}},
      {"AttemptTitleOf141Fails", {{100, fa131}}, {{-10, k9}}, {true}, {{fa131, 10000}}, {Ostatnie}},
      // A further correction's title may reach 140 characters.
      {"WideningCorrectionTitleOf140IsTaken",
       {{100, fa100}},
       {{-10, k9}, {-5, kb29}},
       {},
       {{k9 + "," + kb29 + "," + fa100, 8500}},
       {}},
      {"WideningCorrectionTitleOf141IsLeft",
       {{100, fa100}},
       {{-10, k9}, {-5, kb30}},
       {true},
       {{k9 + "," + fa100, 9000}},
       {Niektorych}},
      // An invoice taken in to make room for a correction must keep the title under 140.
      {"InvoiceForACorrectionAt139IsTaken",
       {{100, fa100}, {50, f35}},
       {{-95, "KA"}, {-10, "KB"}},
       {true},
       {{"KA," + fa100 + "," + f35, 5500}},
       {Niektorych}},
      {"InvoiceForACorrectionAt140IsNot",
       {{100, fa100}, {50, f36}},
       {{-95, "KA"}, {-10, "KB"}},
       {},
       {{"KA," + fa100, 500}, {"KB," + f36, 4000}},
       {}},
      // With no correction left, invoices join while the title stays under 140.
      {"LastInvoicesAt139Join", {{100, fa100}, {50, f35}}, {{-10, "KA"}}, {}, {{"KA," + fa100 + "," + f35, 14000}}, {}},
      {"LastInvoicesAt140GoOutAlone",
       {{100, fa100}, {50, f36}},
       {{-10, "KA"}},
       {},
       {{"KA," + fa100, 9000}, {f36, 5000}},
       {}},
      {"LastInvoicesAt141GoOutAlone",
       {{100, fa100}, {50, f37}},
       {{-10, "KA"}},
       {},
       {{"KA," + fa100, 9000}, {f37, 5000}},
       {}},
      // Plain combining: the joined title may reach 140 characters.
      {"CombinedTitleOf140IsOneTransfer", {{100, z70}, {50, z69}}, {}, {}, {{z70 + "," + z69, 15000}}, {}},
      {"CombinedTitleOf141IsTwoTransfers", {{100, z70}, {50, z70b}}, {}, {}, {{z70, 10000}, {z70b, 5000}}, {}},
  };
}

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of Granica.
// Without it a failing parameter would be printed as raw bytes.
void PrintTo(const Granica& g, std::ostream* os) { *os << g.nazwa; }

class Granice : public ::testing::TestWithParam<Granica> {};

// Checks transfers and questions in order, then compares the settled documents with those named in
// the expected titles. Where a row expects no transfer, the settled list must therefore be empty
// too.
TEST_P(Granice, GroupGoesOutAsTheRulesSay) {
  const Granica& g = GetParam();
  auto f = Lista(g.faktury, true);
  auto k = Lista(g.korekty, false);
  Zapis zapis;
  zapis.odpowiedzi = g.odpowiedzi;
  ObsluzGrupe(f.get(), k.get(), zapis.Zdarzenia());
  std::vector<std::pair<std::string, long long>> przelewy;
  // Rounding is needed because amounts such as 100.01 - 100 zloty come out only close to 1 grosz,
  // and cutting off the fraction could turn that into 0.
  for (const Przelew& p : zapis.przelewy) przelewy.emplace_back(p.tytul, std::llround(static_cast<double>(p.grosze)));
  EXPECT_EQ(przelewy, g.przelewy);
  EXPECT_EQ(zapis.pytania, g.pytania);
  EXPECT_TRUE(zapis.odpowiedzi.empty());
  // What is settled is exactly what went out.
  std::vector<std::string> wyslane;
  // Splits a joined title back into document titles. This works because no title in the table
  // contains a comma; the piece after the last comma is added once the loop ends.
  for (const auto& p : g.przelewy) {
    std::size_t od = 0;
    for (std::size_t i; (i = p.first.find(',', od)) != std::string::npos; od = i + 1) wyslane.push_back(p.first.substr(od, i - od));
    wyslane.push_back(p.first.substr(od));
  }
  std::vector<std::string> rozliczone = zapis.rozliczone;
  // Both sides are sorted, so this compares which documents were settled and how many times, not
  // in what order.
  std::sort(wyslane.begin(), wyslane.end());
  std::sort(rozliczone.begin(), rozliczone.end());
  EXPECT_EQ(rozliczone, wyslane);
}

INSTANTIATE_TEST_SUITE_P(Laczenie, Granice, ::testing::ValuesIn(PrzypadkiGranic()),
                         [](const auto& info) { return std::string(info.param.nazwa); });

// ---------------------------------------------------------------- one by one

TEST(Pojedynczo, EachInvoiceIsWrittenAndSettledARefusedContractorStillMovesThePercent) {
  // List b is refused by the account check and list c is empty. The trace shows that an empty list
  // does not even load its contractor, and that the contractor is loaded once per list, not once
  // per invoice.
  auto a = Lista({{100, "A/1"}, {50, "A/2"}}, true);
  auto b = Lista({{10, "B/1"}}, true);
  auto c = Lista({}, true);
  auto d = Lista({{20, "D/1"}}, true);
  // The second pass leaves Rozlicz unset, which the walk must accept as "do not settle". Both
  // passes use the same lists, so the walk must leave them unchanged.
  for (bool rozliczaj : {true, false}) {
    SCOPED_TRACE(rozliczaj);
    std::vector<std::string> slad;
    TZdarzeniaPojedynczo z;
    std::string biezacy;
    z.WczytajKontrahenta = [&](TRekordPomocniczy* r) {
      biezacy = r->Tytul.substr(0, 1);
      slad.push_back("kontrahent " + biezacy);
      return AnsiString(biezacy);
    };
    // Relies on WczytajKontrahenta having run first for the same list, since that handler sets
    // biezacy.
    z.SprawdzKontoKontrahenta = [&] { return biezacy != "B"; };
    z.ZapiszPrzelew = [&](const AnsiString& t, Extended k, TRekordPomocniczy*) {
      slad.push_back("przelew " + t + " " + std::to_string(static_cast<long>(k)));
    };
    // The settlement shows percent 0 on the window.
    if (rozliczaj) z.Rozlicz = [&](TRekordPomocniczy* r) { slad.push_back("rozlicz " + r->Tytul + " 0%"); };
    // Expected after the transfer and before its settlement. B's invoice is the third of four, so
    // 75% never appears and D/1 goes straight to 100%.
    z.Procent = [&](int p) { slad.push_back(std::to_string(p) + "%"); };
    EksportujKolejno({a.get(), b.get(), c.get(), d.get()}, z);
    // Four invoices: 25% each; B's refused invoice shows no percent of its
    // own, D/1's counts it.
    if (rozliczaj)
      EXPECT_EQ(slad, (std::vector<std::string>{"kontrahent A", "przelew A/1 10000", "25%", "rozlicz A/1 0%",
                                                "przelew A/2 5000", "50%", "rozlicz A/2 0%", "kontrahent B",
                                                "kontrahent D", "przelew D/1 2000", "100%", "rozlicz D/1 0%"}));
    else
      EXPECT_EQ(slad, (std::vector<std::string>{"kontrahent A", "przelew A/1 10000", "25%", "przelew A/2 5000", "50%",
                                                "kontrahent B", "kontrahent D", "przelew D/1 2000", "100%"}));
  }
}

// A percent is reported only when it differs from the one on display, and a settlement puts the
// display back to 0. Transfer 3 stands at 3 / 2 = 1: after a settlement 1% is shown again, without
// settlements it is still on display and is not repeated.
TEST(Pojedynczo, AfterASettlementTheNextTransferShowsItsPercentAgain) {
  // 200 invoices: transfer n stands at n / 2 percent.
  std::vector<Dok> dokumenty;
  for (int i = 0; i < 200; ++i) dokumenty.push_back({1000.0 - i, "F/" + std::to_string(i)});
  auto f = Lista(dokumenty, true);
  for (bool rozliczaj : {true, false}) {
    SCOPED_TRACE(rozliczaj);
    std::vector<std::string> slad;
    TZdarzeniaPojedynczo z;
    z.WczytajKontrahenta = [](TRekordPomocniczy*) { return AnsiString("A"); };
    z.ZapiszPrzelew = [&](const AnsiString&, Extended, TRekordPomocniczy*) { slad.push_back("przelew"); };
    if (rozliczaj) z.Rozlicz = [&](TRekordPomocniczy*) { slad.push_back("0%"); };
    z.Procent = [&](int p) { slad.push_back(std::to_string(p) + "%"); };
    EksportujKolejno({f.get()}, z);
    // Keeps the events of the first four transfers with settlements, or the first five without.
    // Transfer 1 stands at 0 and reports nothing. A trace that is too short would be padded with
    // empty strings and fail the comparison.
    slad.resize(rozliczaj ? 11 : 7);
    if (rozliczaj)
      EXPECT_EQ(slad, (std::vector<std::string>{"przelew", "0%", "przelew", "1%", "0%", "przelew", "1%", "0%",
                                                "przelew", "2%", "0%"}));
    else
      EXPECT_EQ(slad, (std::vector<std::string>{"przelew", "przelew", "1%", "przelew", "przelew", "2%", "przelew"}));
  }
}

TEST(Pojedynczo, AStopIsTestedBeforeATransferNeverBetweenItAndItsSettlement) {
  auto a = Lista({{100, "A/1"}, {50, "A/2"}, {20, "A/3"}}, true);
  int zapisane = 0, rozliczone = 0;
  TZdarzeniaPojedynczo z;
  z.WczytajKontrahenta = [](TRekordPomocniczy*) { return AnsiString("A"); };
  z.ZapiszPrzelew = [&](const AnsiString&, Extended, TRekordPomocniczy*) { ++zapisane; };
  z.Rozlicz = [&](TRekordPomocniczy*) { ++rozliczone; };
  // The stop arrives while the first transfer is written.
  z.CzyPrzerwano = [&] { return zapisane >= 1; };
  // Before the first transfer the counter is 0, so the walk begins. The stop is then seen ahead of
  // the second transfer and ends the walk with EAbort; a test placed between writing and settling
  // would leave rozliczone at 0.
  EXPECT_THROW(EksportujKolejno({a.get()}, z), EAbort);
  EXPECT_EQ(zapisane, 1);
  EXPECT_EQ(rozliczone, 1);
}

// The two checks put opposite questions. For the company account yes means stop and gives false;
// for the contractor's account yes means send and gives true. A valid account asks nothing,
// whatever the answer would be.
TEST(Pojedynczo, AccountQuestions) {
  std::vector<std::string> pytania;
  // Makes a handler with a fixed answer. The answer is captured by value because the handler
  // outlives this call, while the question log is shared by reference.
  auto odpowiedz = [&](bool tak) {
    return [&pytania, tak](const AnsiString& t) {
      pytania.push_back(t);
      return tak;
    };
  };
  const std::string dobre = "61109010140000071219812874";  // right check digits
  EXPECT_TRUE(CzyPoprawneNRB(dobre));
  EXPECT_FALSE(CzyPoprawneNRB("62109010140000071219812874"));
  EXPECT_FALSE(CzyPoprawneNRB("6110901014000007121981287"));

  EXPECT_TRUE(SprawdzKontoFirmy(dobre, odpowiedz(true)));
  EXPECT_FALSE(SprawdzKontoFirmy("", odpowiedz(true)));
  EXPECT_TRUE(SprawdzKontoFirmy("123", odpowiedz(false)));
  EXPECT_TRUE(SprawdzKontoKontrahenta("Żak", "10901014", dobre, odpowiedz(false)));
  EXPECT_FALSE(SprawdzKontoKontrahenta("Żak", "10901014", "62109010140000071219812874", odpowiedz(false)));
  EXPECT_TRUE(SprawdzKontoKontrahenta("Żak", "", "", odpowiedz(true)));
  // Six calls leave four questions, in call order, because the two with a valid account add none.
  // For an invalid contractor account the text quotes the second argument, not the account itself.
  EXPECT_EQ(pytania, (std::vector<std::string>{
                         "Brak konta firmy\r\nCzy przerwać?",
                         "Nieprawidłowe konto firmy: 123\r\nCzy przerwać?",
                         "Nieprawidłowe konto kontrahenta:\r\nŻak\r\n10901014\r\nCzy wysyłać?",
                         "Brak konta kontrahenta:\r\nŻak\r\nCzy wysyłać?",
                     }));
}

// ---------------------------------------------------------------- replica groups

class GrupyReplik : public trvtest::DocTest {
protected:
  void SetUp() override {
    DocTest::SetUp();
    // Shops 3 and 4 write the same account with different separators, so their copies agree only
    // when the digits alone are compared. Shop 9 gets no row on purpose: the tests use it for keys
    // without a copy.
    Natywnie(
        "insert into Kontrahent (KontrId, Nazwa) values (77, 'Dostawca');"
        "insert into SklepKontr (SklepId, SklepKontrId, KontrId, Nazwa, Bank, Konto) values (3, 8, 77, 'Dostawca', "
        "'PKO', '11 1111');"
        "insert into SklepKontr (SklepId, SklepKontrId, KontrId, Nazwa, Bank, Konto) values (4, 8, 77, 'Dostawca', "
        "'PKO', '11-1111');"
        "insert into SklepKontr (SklepId, SklepKontrId, KontrId, Nazwa, Bank, Konto) values (5, 9, 77, 'Dostawca', "
        "'PKO', '22 2222');"
        "insert into SklepKontr (SklepId, SklepKontrId, KontrId, Nazwa, Bank, Konto) values (6, 9, 77, 'Dostawca', "
        "'PKOB', 'P 22 2222');");
    // Payer data by shop, answered through DanePlatnika. Shops 3 and 4 share bank and account but
    // not the address; 4 and 5 share the address but not the account, so each option groups them
    // differently.
    platnicy[3] = {"Sklep 3", "", "Długa 1", "00-001 Warszawa", "10901014", "1111"};
    platnicy[4] = {"Sieć Żak", "", "Krótka 2", "00-002 Kraków", "10901014", "1111"};
    platnicy[5] = {"Sieć Żak", "", "Krótka 2", "00-002 Kraków", "10901015", "2222"};
    // Joined without a separator, shop 6's account reads like shop 5's.
    platnicy[6] = {"Sklep 6", "", "Krótka 2", "00-002 Kraków", "1090101", "52222"};
  }
  // Captures the options by value, since callers pass a temporary that is gone by the time the
  // grouping calls the handler.
  TWypelnijKluczeGrup Wypelnij(const TOpcjeGrupowania& opcje) {
    return [this, opcje](TKluczeGrup& klucze, int kontrId) { WypelnijKluczeGrup(wykazy.get(), opcje, klucze, kontrId); };
  }
  TOpcjeGrupowania Opcje(bool konto, bool adres, bool uznawane) {
    TOpcjeGrupowania o;
    o.KontoZeSklepu = konto;
    o.AdresZeSklepu = adres;
    o.KontoUznawaneZReplik = uznawane;
    // Looking up an unknown shop adds an empty entry to the map instead of failing, so shop 9
    // answers with blank payer data.
    o.DanePlatnika = [this](int sklepId) { return platnicy[sklepId]; };
    return o;
  }
  // Reduces groups to their titles for comparison. An empty group stays as an empty inner list, so
  // the pairing of correction and invoice groups by index remains visible.
  static std::vector<std::vector<std::string>> Tytuly(const std::vector<TListaDokumentow*>& grupy) {
    std::vector<std::vector<std::string>> wynik;
    for (auto* l : grupy) {
      wynik.emplace_back();
      for (int i = 0; i < l->GetCount(); ++i) wynik.back().push_back(l->GetRekord(i)->Tytul);
    }
    return wynik;
  }
  std::map<int, TDanePlatnikaTekst> platnicy;
};

using Grupy = std::vector<std::vector<std::string>>;

TEST_F(GrupyReplik, ShopsWithTheSamePayerAccountShareAGroupAndItsTransfers) {
  // Sorted by amount the invoices stand as S3, S5, S4, S6, so the expected groups prove that shop
  // 4 was joined to shop 3 although shop 5 lies between them.
  auto f = Lista({{100, "S3/1", 3, 8}, {50, "S5/1", 5, 9}, {30, "S4/1", 4, 8}, {20, "S6/1", 6, 9}}, true);
  auto k = Lista({{-10, "S4/K", 4, 8}}, false);
  std::vector<TListaDokumentow*> korekty, faktury;
  PogrupujReplikiKontrahenta(f.get(), k.get(), korekty, faktury, Wypelnij(Opcje(true, false, false)));
  // Keys in text order: 3_8, 4_8 (same account as 3_8), 5_9, 6_9 (fields differ).
  EXPECT_EQ(Tytuly(faktury), (Grupy{{"S3/1", "S4/1"}, {"S5/1"}, {"S6/1"}}));
  // Both results have the same length, with an empty list where a group has no corrections. S4/K
  // lands in group 0 because shop 4 shares that group with shop 3.
  EXPECT_EQ(Tytuly(korekty), (Grupy{{"S4/K"}, {}, {}}));
  for (auto* l : faktury) EXPECT_TRUE(l->ZGrupowania);

  Zapis zapis;
  // The shared index is what joins a group's corrections to its invoices. In group 0, 100 - 10 =
  // 90 is already above zero, then the last invoice of 30 joins and makes 120 zloty, sent as
  // 12000.
  for (std::size_t g = 0; g < faktury.size(); ++g) ObsluzGrupe(faktury[g], korekty[g], zapis.Zdarzenia());
  EXPECT_EQ(zapis.przelewy, (std::vector<Przelew>{{"S4/K,S3/1,S4/1", 12000, "S4/1"},
                                                  {"S5/1", 5000, "S5/1"},
                                                  {"S6/1", 2000, "S6/1"}}));
  EXPECT_EQ(zapis.rozliczen, 3);

  // The caller must release the groups. This empties both vectors and frees the group lists, but
  // leaves the records, which the groups merely refer to.
  ZwolnijGrupy(korekty, faktury);
  EXPECT_TRUE(faktury.empty());
  EXPECT_TRUE(korekty.empty());
  // The records still belong to the contractor's lists.
  EXPECT_EQ(f->GetCount(), 4);
  EXPECT_EQ(f->GetRekord(0)->Tytul, "S3/1");
}

TEST_F(GrupyReplik, GroupDataFollowsTheOptions) {
  // Shop 9 appears with two different contractor keys, 9_1 and 9_2. They still end in one group
  // under both options, as they have the same blank address and neither has a copy row.
  auto f = Lista({{100, "S3/1", 3, 8}, {90, "S4/1", 4, 8}, {80, "S5/1", 5, 9}, {70, "S9/1", 9, 1}, {60, "S9/2", 9, 2}},
                 true);
  auto k = Lista({}, false);
  const struct {
    const char* opis;
    TOpcjeGrupowania opcje;
    Grupy grupy;
  } przypadki[] = {
      // Address: shops 4 and 5 share name, street and city, shop 3 does not.
      {"address", Opcje(false, true, false), {{"S3/1"}, {"S4/1", "S5/1"}, {"S9/1", "S9/2"}}},
      // The shop's copy of the contractor: digits of the accounts (3 and 4
      // alike), keys without a row share one group.
      {"copy", Opcje(false, false, true), {{"S3/1", "S4/1"}, {"S5/1"}, {"S9/1", "S9/2"}}},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    std::vector<TListaDokumentow*> korekty, faktury;
    // The same two lists are grouped again for the next option, which works because releasing the
    // groups does not touch the records. With no corrections at all, the correction groups must
    // still match the invoice groups in number.
    PogrupujReplikiKontrahenta(f.get(), k.get(), korekty, faktury, Wypelnij(p.opcje));
    EXPECT_EQ(Tytuly(faktury), p.grupy);
    EXPECT_EQ(korekty.size(), faktury.size());
    ZwolnijGrupy(korekty, faktury);
  }
}

}  // namespace
