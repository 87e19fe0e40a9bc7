// The contractor's description texts, registration numbers, first
// transaction date, the shop's FTP text, the record checks and the firm's
// further bank accounts, on a database built from schema/.
#include "context/Dwykazy.h"
#include "context/Utrvrepl.h"
#include "contractors/Dtrvkont.h"
#include "contractors/Ftrvkont.h"
#include "controls/Cfgparam.h"
#include "qx7data/Kmquery.h"
#include "tests/contractors/KontrahentTestSupport.h"
#include "tests/support/TestDb.h"
#include "tests/support/Wiersze.h"
#include "trvdb/Sqlconn.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/DateUtils.h"
#include "vcl/core/Registry.h"
#include "vcl/core/Utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using trvtest::CzytajDaneFtp;
using trvtest::DaneFtp;
using trvtest::UstawKluczHaslaFtp;

namespace {

// Fixture for the tests that work on a contractor record. Contractor 7 is no shop and holds a card
// and five texts; 8 and 9 are shops with their own copies of it. k starts as a new, empty element,
// so a test that needs contractor 7 must call Wczytaj(7) itself.
class KontrahentOpisy : public trvtest::KontrahentBazaTest {
protected:
  void SetUp() override {
    // The rows go in after DbTest::SetUp has prepared the database and before UtworzKontrahenta
    // makes k. Texts 33 and 40 are leftovers for the registration number test to delete, and shop
    // 9 has the earlier of the two copied dates under meaning 12.
    DbTest::SetUp();
    Natywnie(
        "insert into Kontrahent (KontrId, Nazwa, NIP, Dostawca, KodKarty, KartaAktywna, TermWaznKarty, Ulica)"
        "  values (7, 'Hurtownia Mąki Łódź', 'pl5678', 1, '123', 0, 40543.0, 'Piotrkowska 1');"
        "insert into KontrOpis values (7, 10, 'O;20240105;C;T;L');"
        "insert into KontrOpis values (7, 11, 'Dostawa we wtorki');"
        "insert into KontrOpis values (7, 33, 'STARY1');"
        "insert into KontrOpis values (7, 40, 'STARY2');"
        "insert into KontrOpis values (7, 9999, 'Uwagi do adresu');"
        // Two shops of the chain with their copies of contractor 7.
        "insert into Kontrahent (KontrId, Nazwa) values (8, 'Sklep Kraków');"
        "insert into Kontrahent (KontrId, Nazwa) values (9, 'Sklep Gdańsk');"
        "insert into Sklep (SklepId, NrSklepu, NrSeryjny, Rola) values (8, 2, 'SN-2', 1);"
        "insert into Sklep (SklepId, NrSklepu, NrSeryjny, Rola) values (9, 3, 'SN-3', 0);"
        "insert into SklepKontr (SklepId, SklepKontrId, KontrId, Sklep, Nazwa, Staly) values (8, 40, 7, 0, 'Mąka', 1);"
        "insert into SklepKontr (SklepId, SklepKontrId, KontrId, Sklep, Nazwa, Staly) values (9, 41, 7, 0, 'Mąka', 1);"
        "insert into SklepKontrOpis values (8, 40, 12, '20040501');"
        "insert into SklepKontrOpis values (9, 41, 12, '20030115');"
        "insert into SklepKontrOpis values (8, 40, 5, '42');");
    UtworzKontrahenta();
  }
  // Counts the rows held in memory, not those in the database. This lets a test tell a removed
  // text from one that is merely blank, since GetOpis returns an empty string for both.
  int IloscOpisow() { return k->QOpisy->GetCount(); }

};

// A list of registration numbers freed with the test.
struct ListaNr {
  // TList holds plain pointers, so the numbers must be released here, while the list member still
  // exists.
  ~ListaNr() { WyczyscNrRej(&lista); }
  // Copies the numbers in list order, so one comparison checks the sorting, the stored spelling
  // and the absence of extra entries.
  std::vector<std::string> Numery() {
    std::vector<std::string> n;
    for (int i = 0; i < lista.GetCount(); ++i) n.push_back(static_cast<TTRVNrRej*>(lista.Get(i))->Numer);
    return n;
  }
  TList lista;
};

// ------------------------------------------------------------ registration numbers

TEST(NumeryRej, EqualNumbersIgnoreBlanksTabsAndLetterCase) {
  ListaNr l;
  // Starts at a value the list cannot give, which shows that the position really is written.
  int poz = 7;
  EXPECT_TRUE(DodajNrRej(&l.lista, " kr12345 ", &poz));
  EXPECT_EQ(poz, 0);
  // A refused duplicate still reports a position, that of the equal number already stored. The
  // first spelling stays: the later check finds "kr12345", not "KR 12345".
  EXPECT_FALSE(DodajNrRej(&l.lista, "KR 12345", &poz));
  EXPECT_EQ(poz, 0);
  EXPECT_FALSE(DodajNrRej(&l.lista, "k\tR1 2345", nullptr));
  // Letter case must be folded for Polish letters too, or "ŁÓD 1" and "łód1" would count as two
  // numbers. Blanks inside a number are ignored only in comparing; they stay in the stored text.
  EXPECT_TRUE(DodajNrRej(&l.lista, "ŁÓD 1", nullptr));
  EXPECT_FALSE(DodajNrRej(&l.lista, "łód1", nullptr));
  EXPECT_TRUE(DodajNrRej(&l.lista, "GD 7", nullptr));
  EXPECT_EQ(l.Numery(), (std::vector<std::string>{"GD 7", "kr12345", "ŁÓD 1"}));
  AnsiString numer = "x";
  // Index 3 is one past the end of a list of three. A failed read leaves the caller's string as it
  // was.
  EXPECT_FALSE(PobierzNrRej(&l.lista, 3, numer));
  EXPECT_EQ(numer, "x");
  EXPECT_FALSE(UsunNrRej(&l.lista, -1));
  // Removing "GD 7" moves the rest up, so index 0 now gives "kr12345".
  EXPECT_TRUE(UsunNrRej(&l.lista, 0));
  EXPECT_TRUE(PobierzNrRej(&l.lista, 0, numer));
  EXPECT_EQ(numer, "kr12345");
  // Parsing adds to the list and does not clear it first. "ka 1" and "gd7" are new, the empty
  // piece between the two semicolons is skipped, and "KR12345" is dropped as equal to the
  // "kr12345" already there.
  ParsujNrRej(&l.lista, " ka 1 ; KR12345;;gd7");
  EXPECT_EQ(l.Numery(), (std::vector<std::string>{"gd7", "ka 1", "kr12345", "ŁÓD 1"}));
}

TEST(NumeryRej, FormattingPacksTextsOf255Characters) {
  ListaNr l;
  AnsiString tekst = "x";
  int indeks = 0;
  // An empty list gives false and also clears the text, so a caller cannot save the previous one
  // by mistake.
  EXPECT_FALSE(FormatujNrRej(&l.lista, tekst, indeks));
  EXPECT_EQ(tekst, "");

  // A number holding ";" is stored without it; an over-long one opening a
  // text is cut to 255 characters and trimmed.
  l.lista.Add(new TTRVNrRej("AB;12"));
  // The numbers are added straight to the list, bypassing DodajNrRej, to get the odd forms in.
  // This one has 254 + 1 + 45 = 300 characters; cut to 255 it ends in a blank, and trimming leaves
  // the 254 letters C.
  l.lista.Add(new TTRVNrRej(std::string(254, 'C') + " " + std::string(45, 'D')));
  l.lista.Add(new TTRVNrRej("ZZ 1"));
  // indeks is the next number to pack and carries the progress from call to call. The first text
  // stops after "AB12" because the long number does not fit beside it, so indeks becomes 1.
  EXPECT_TRUE(FormatujNrRej(&l.lista, tekst, indeks));
  EXPECT_EQ(tekst, "AB12");
  EXPECT_EQ(indeks, 1);
  EXPECT_TRUE(FormatujNrRej(&l.lista, tekst, indeks));
  EXPECT_EQ(tekst, std::string(254, 'C'));
  // "ZZ 1" needs a text of its own: 254 characters plus a separator and 4 more would make 259.
  EXPECT_TRUE(FormatujNrRej(&l.lista, tekst, indeks));
  EXPECT_EQ(tekst, "ZZ 1");
  // With all three numbers used, the call returns false and indeks stays at 3, which ends a
  // caller's loop.
  EXPECT_FALSE(FormatujNrRej(&l.lista, tekst, indeks));
  EXPECT_EQ(indeks, 3);
}

TEST_F(KontrahentOpisy, FortyNumbersFillTexts31And32AndTheRestIsDeleted) {
  k->Wczytaj(7);
  ListaNr l;
  // Each number has 10 characters. With separators, 23 of them take 230 + 22 = 252; a 24th would
  // need 11 more and pass 255. So text 31 gets numbers 0 to 22 and text 32 the other 17, starting
  // with WX10000023.
  for (int i = 0; i < 40; ++i) DodajNrRej(&l.lista, "WX" + std::to_string(10000000 + i), nullptr);
  k->ZapiszNumeryRej(&l.lista);
  const AnsiString t31 = k->GetOpis(31), t32 = k->GetOpis(32);
  EXPECT_EQ(t31.size(), 252u);
  EXPECT_EQ(std::count(t31.begin(), t31.end(), ';'), 22);
  EXPECT_EQ(std::count(t32.begin(), t32.end(), ';'), 16);
  EXPECT_EQ(t32.substr(0, 10), "WX10000023");
  // The old texts 33 and 40 must go, or a later read would mix stale numbers with the new ones.
  // Text 11 lies outside the range and has to survive.
  for (int z = 33; z <= 60; ++z) EXPECT_EQ(k->GetOpis(z), "") << z;
  EXPECT_EQ(k->GetOpis(11), "Dostawa we wtorki");

  // Reading joins the texts again, so the split between 31 and 32 leaves no trace in the list.
  ListaNr odczytane;
  k->PobierzNumeryRej(&odczytane.lista);
  EXPECT_EQ(odczytane.Numery(), l.Numery());
}

// ------------------------------------------------------------ descriptions

TEST_F(KontrahentOpisy, DescriptionsAreTrimmedCutAndRemovedWhenEmpty) {
  k->Wczytaj(7);
  EXPECT_EQ(k->GetOpis(11), "Dostawa we wtorki");
  const int ile = IloscOpisow();
  // Meaning 10 cannot be changed through UstawOpis: the call is ignored without an error and the
  // loaded text stays.
  k->UstawOpis(10, "X;20250101");
  EXPECT_EQ(k->GetOpis(10), "O;20240105;C;T;L");
  k->UstawOpis(11, "   ");
  EXPECT_EQ(k->GetOpis(11), "");
  EXPECT_EQ(IloscOpisow(), ile - 1);
  // A blank text for a meaning that has no row must not create one.
  k->UstawOpis(12, "  ");
  EXPECT_EQ(IloscOpisow(), ile - 1);
  // The text is cut first and trimmed afterwards: 255 characters are 250 letters and 5 blanks, and
  // the blanks then go. Trimming alone would keep the inner blanks and leave 255 characters.
  const std::string dlugi = std::string(250, 'a') + std::string(10, ' ') + std::string(40, 'b');
  k->UstawOpis(63, dlugi);
  EXPECT_EQ(k->GetOpis(63), std::string(250, 'a'));
  k->UstawOpis(63, " Kurier DPD ");
  EXPECT_EQ(k->GetOpis(63), "Kurier DPD");
  // Nothing reaches the database before the save.
  TKMQuery q;
  trvtest::Otworz(q, *baza, "select count(*) from KontrOpis where KontrId = 7");
  EXPECT_EQ(q.GetField(0)->GetAsInteger(), 5);
}

TEST_F(KontrahentOpisy, AddressFieldsLiveInMeanings8000To9999) {
  k->Wczytaj(7);
  // Address a and field f map to meaning 8000 + 20 * a + f - 1, with a from 0 to 99 and f from 1
  // to 20. Address 99, field 20 is 8000 + 1980 + 19 = 9999; address 0, field 2 is 8001.
  EXPECT_EQ(k->GetPoleAdresu(99, 20), "Uwagi do adresu");
  EXPECT_EQ(k->GetPoleAdresu(100, 1), "");
  EXPECT_EQ(k->GetPoleAdresu(-1, 1), "");
  const int ile = IloscOpisow();
  // Both pairs would land on meaning 10000, past the range. Such a write does nothing, which the
  // unchanged row count confirms.
  k->UstawPoleAdresu(100, 1, "Magazyn");
  k->UstawPoleAdresu(99, 21, "Magazyn");
  EXPECT_EQ(IloscOpisow(), ile);
  k->UstawPoleAdresu(0, 2, " ul. Długa 5 ");
  EXPECT_EQ(k->GetOpis(8001), "ul. Długa 5");
  k->UstawPoleAdresu(99, 20, "");
  EXPECT_EQ(k->GetOpis(9999), "");
}

TEST_F(KontrahentOpisy, ANewElementStartsEmptyAndAShopsCopyReadsItsOwnTexts) {
  EXPECT_EQ(k->GetOpis(11), "");
  EXPECT_EQ(IloscOpisow(), 0);
  // This unsaved text must not survive the load below, where the shop's own row gives "42".
  k->UstawOpis(5, "33");
  EXPECT_EQ(k->GetOpis(5), "33");
  k->WczytajKopie(8, 40, false);
  EXPECT_EQ(k->GetOpis(5), "42");
  EXPECT_EQ(k->GetOpis(12), "20040501");
  // Text 11 exists for contractor 7 at the head office, but the copy reads SklepKontrOpis and does
  // not fall back to it.
  EXPECT_EQ(k->GetOpis(11), "");
}

// ------------------------------------------------------------ first transaction

TEST(DatyOpisu, DatesAsDescriptionTexts) {
  // Zero stands for no date in both directions. The time of day is dropped, here 0.75 of a day,
  // and a text that is not a full date reads as zero rather than raising an error.
  EXPECT_EQ(DataNaTekstOpisu(0), "");
  EXPECT_EQ(DataNaTekstOpisu(EncodeDate(2003, 1, 15) + 0.75), "20030115");
  EXPECT_EQ(TekstOpisuNaDate(" 20030115 "), EncodeDate(2003, 1, 15));
  EXPECT_EQ(TekstOpisuNaDate(""), 0);
  EXPECT_EQ(TekstOpisuNaDate("2003-01"), 0);
  // Blanks, dots and backslashes are stripped at the start, and blanks and backslashes at the end;
  // the backslash between the two folders stays, giving a relative path.
  EXPECT_EQ(NormalizujKatalogLokalny(" .\\ \\sklep\\wymiana\\ \\ "), "sklep\\wymiana");
}

TEST_F(KontrahentOpisy, FirstTransactionAtTheHeadOfficeIsTheShopsEarliest) {
  wykazy->CentralaSieci = true;
  wykazy->IloscSklepowWSieci = 3;
  k->Wczytaj(7);
  // The flags start at the opposite of what is expected, so a method that forgot to set them would
  // fail the test.
  bool edytowalna = true, widoczna = false;
  AnsiString nazwa;
  int nr = 0, sklepId = 0;
  // Contractor 7 has no date of its own, so the copies decide: shop 8 has 2004-05-01 and shop 9
  // has 2003-01-15. The result comes from shop 9, with its number and name, and may not be edited
  // here because it belongs to the shop.
  EXPECT_EQ(k->GetDataPierwszejTransakcji(edytowalna, widoczna, nazwa, nr, sklepId), EncodeDate(2003, 1, 15));
  EXPECT_FALSE(edytowalna);
  EXPECT_TRUE(widoczna);
  EXPECT_EQ(sklepId, 9);
  EXPECT_EQ(nr, 3);
  EXPECT_EQ(nazwa, "Sklep Gdańsk");

  // The contractor's own date wins a tie.
  k->UstawOpis(12, "20030115");
  EXPECT_EQ(k->GetDataPierwszejTransakcji(edytowalna, widoczna, nazwa, nr, sklepId), EncodeDate(2003, 1, 15));
  EXPECT_TRUE(edytowalna);
  EXPECT_EQ(sklepId, -1);

  Natywnie("delete from SklepKontrOpis");
  // The reload also discards the unsaved own date. With no date left anywhere, today's date is
  // offered for editing.
  k->Wczytaj(7);
  EXPECT_EQ(k->GetDataPierwszejTransakcji(edytowalna, widoczna, nazwa, nr, sklepId), Date());
  EXPECT_TRUE(edytowalna);
  EXPECT_EQ(nazwa, "");
}

TEST_F(KontrahentOpisy, FirstTransactionInAShopIsEditableOnlyForALocalContractor) {
  wykazy->IloscSklepowWSieci = 3;
  wykazy->GetParam(220, true)->SetAsInteger(2);
  bool edytowalna, widoczna;
  AnsiString nazwa;
  int nr, sklepId;
  k->Wczytaj(7);
  k->GetDataPierwszejTransakcji(edytowalna, widoczna, nazwa, nr, sklepId);
  EXPECT_TRUE(edytowalna);
  EXPECT_TRUE(widoczna);
  // A value in CentrKontrId is what makes the contractor no longer local. It then cannot be
  // edited, and with no stored date it is not shown at all; once text 12 has a date, it is shown
  // but stays locked.
  Natywnie("update Kontrahent set CentrKontrId = 70 where KontrId = 7");
  k->Wczytaj(7);
  k->GetDataPierwszejTransakcji(edytowalna, widoczna, nazwa, nr, sklepId);
  EXPECT_FALSE(edytowalna);
  EXPECT_FALSE(widoczna);
  k->UstawOpis(12, "20100102");
  EXPECT_EQ(k->GetDataPierwszejTransakcji(edytowalna, widoczna, nazwa, nr, sklepId), EncodeDate(2010, 1, 2));
  EXPECT_FALSE(edytowalna);
  EXPECT_TRUE(widoczna);
}

// ------------------------------------------------------------ FTP

TEST_F(KontrahentOpisy, FtpTextRoundTripsWithoutThePasswordInClear) {
  // The key text has to be set before encoding, since the password is encrypted under it and must
  // be read back with the same one.
  UstawKluczHaslaFtp("klucz-instalacji-7f3a");
  const AnsiString tekst = ZakodujDaneFTP(" ftp.sklep;kraków.pl ", 21, true, " sklep 2 ", " tajne!Hasło ");
  EXPECT_EQ(tekst.find("tajne"), std::string::npos);
  // The fields are server, port, passive flag, user and password, separated by semicolons. A
  // semicolon inside the server name is therefore written as \3B, or it would shift the fields
  // that follow.
  EXPECT_EQ(tekst.substr(0, tekst.find(";1;")), "ftp.sklep\\3Bkraków.pl;21");
  const DaneFtp ftp = CzytajDaneFtp(tekst);
  EXPECT_TRUE(ftp.odczytane);
  EXPECT_EQ(ftp.serwer, "ftp.sklep;kraków.pl");
  EXPECT_EQ(ftp.port, 21);
  EXPECT_TRUE(ftp.pasywny);
  EXPECT_EQ(ftp.uzytkownik, "sklep 2");
  EXPECT_EQ(ftp.haslo, "tajne!Hasło");

  struct Przypadek {
    const char* tekst;
    bool ok;
    const char* serwer;
    int port;
    bool pasywny;
  };
  // Unreadable parts fall back on their own. A missing server or a text that breaks off fails, yet
  // the fields that could be read are still returned. A negative port becomes -1 and a flag other
  // than 1 means not passive, both without failure; a password that cannot be decrypted reads as
  // empty.
  const Przypadek przypadki[] = {
      {"host;abc", false, "host", -1, false},   {";21;1;u;", false, "", 21, true},
      {"host;-7;x;u;", true, "host", -1, false}, {"host;2121;0;u;ZZZ", true, "host", 2121, false},
      {"", false, "", -1, false},
  };
  for (const auto& p : przypadki) {
    const DaneFtp d = CzytajDaneFtp(p.tekst);
    EXPECT_EQ(d.odczytane, p.ok) << p.tekst;
    EXPECT_EQ(d.serwer, p.serwer) << p.tekst;
    EXPECT_EQ(d.port, p.port) << p.tekst;
    EXPECT_EQ(d.pasywny, p.pasywny) << p.tekst;
    EXPECT_EQ(d.haslo, "") << p.tekst;
  }
}

TEST_F(KontrahentOpisy, AnFtpTextLongerThanADescriptionIsRefusedNotCut) {
  UstawKluczHaslaFtp("klucz-instalacji-7f3a");
  k->Wczytaj(7);
  const AnsiString stary = ZakodujDaneFTP("ftp.sklep.pl", 21, false, "sklep2", "tajne");
  k->UstawOpis(1, stary);
  const AnsiString dlugi = ZakodujDaneFTP("ftp" + std::string(70, ' ') + "sklep.pl", 21,
                                          false, "sklep2", "tajne");
  // Guards the premise of the test. The length is counted in characters, not in UTF-8 bytes.
  ASSERT_GT(vcl::utf8::Length(dlugi), 255u);
  try {
    k->UstawOpis(1, dlugi);
    ADD_FAILURE() << "a cut text would lose the password";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Za długie dane połączenia FTP: dane połączenia FTP (serwer, port, użytkownik i "
                           "zaszyfrowane hasło) razem mogą mieć najwyżej 255 znaków.");
  }
  // A refused write must leave the previous text whole, with its password still readable.
  EXPECT_EQ(k->GetOpis(1), stary);
  EXPECT_EQ(CzytajDaneFtp(k->GetOpis(1)).haslo, "tajne");
  // The key text is set through a free function and does not belong to k, so it is emptied again
  // here.
  UstawKluczHaslaFtp("");
}

TEST_F(KontrahentOpisy, APasswordUnderAnotherKeyReadsEmptyAndSurvivesAnEdit) {
  UstawKluczHaslaFtp("klucz-A");
  const AnsiString stary = ZakodujDaneFTP("ftp.sklep.pl", 21, false, "sklep2", "tajne");
  // The password is the last field, so everything after the last semicolon is its stored form.
  const AnsiString pole5 = stary.substr(stary.rfind(';') + 1);
  ASSERT_FALSE(pole5.empty());
  // A wrong key and no key at all must behave alike: reading succeeds and only the password comes
  // back empty.
  for (const char* klucz : {"klucz-B", ""}) {
    UstawKluczHaslaFtp(klucz);
    AnsiString serwer, uzytkownik, haslo = "x";
    int port;
    bool pasywny;
    EXPECT_TRUE(OdczytajDaneFTP(serwer, port, pasywny, uzytkownik, haslo, stary)) << klucz;
    EXPECT_EQ(haslo, "");
    // Another server and port; the password field is kept as stored.
    const AnsiString nowy = ZakodujDaneFTP("ftp2.sklep.pl", 2121, true, uzytkownik, haslo, stary);
    EXPECT_EQ(nowy, "ftp2.sklep.pl;2121;1;sklep2;" + pole5);
  }
  // Without a key text no new password can be set, and the message never
  // shows it.
  try {
    // The loop ended with an empty key text, which is the state this call needs.
    ZakodujDaneFTP("ftp.sklep.pl", 21, false, "sklep2", "nowe-tajne", stary);
    FAIL() << "a password was set without the key text";
  } catch (const Exception& e) {
    EXPECT_EQ(std::string(e.what()).find("nowe-tajne"), std::string::npos);
  }
  // With the original key the password reads back, and a readable one is
  // re-encrypted under the new user.
  UstawKluczHaslaFtp("klucz-A");
  // Here the stored password can be read, so an empty one counts as intended and the last field is
  // left empty, unlike the same call under the other keys.
  const AnsiString nowy = ZakodujDaneFTP("ftp.sklep.pl", 21, false, "sklep3", "", stary);
  EXPECT_EQ(nowy, "ftp.sklep.pl;21;0;sklep3;");
}

// ------------------------------------------------------------ record checks

class KontrolaNIP : public KontrahentOpisy {
protected:
  void SetUp() override {
    KontrahentOpisy::SetUp();
    Natywnie(
        "insert into Kontrahent (KontrId, Nazwa, NIP) values (22, ' Piekarnia Kłos ', '12 34');"
        "insert into Kontrahent (KontrId, Nazwa, NIP) values (20, 'Młyn Zbożowy', '12-34');"
        "insert into Kontrahent (KontrId, Nazwa, NIP) values (21, 'Hurt Spożywczy', '1234');"
        "insert into Kontrahent (KontrId, Nazwa, NIP, Aktywny) values (23, 'Nieczynny', '1234', 0);"
        "insert into Kontrahent (KontrId, Nazwa, NIP) values (24, 'Bez NIP', '');"
        "insert into Kontrahent (KontrId, Nazwa, NIP) values (25, 'Sam siebie', '9999');"
        "insert into Kontrahent (KontrId, Nazwa, NIP) values (26, 'Inny', '12-35');");
  }
};

TEST_F(KontrolaNIP, BothSearchesFindTheThreeOthers) {
  for (bool wPamieci : {false, true}) {
    SCOPED_TRACE(wPamieci);
    k->Wczytaj(25);
    k->SetNIP("1234");
    int id = 0, ile = 0;
    AnsiString nazwa;
    EXPECT_TRUE(wPamieci ? k->SzukajNIPWPamieci(id, nazwa, ile) : k->CzyPowtorzonyNIP(id, nazwa, ile));
    EXPECT_EQ(ile, 3);
    // Among several matches the lowest KontrId is reported: 22 was inserted first and 21 comes
    // first by name, yet 20 is returned.
    EXPECT_EQ(id, 20);
    EXPECT_EQ(nazwa, "Młyn Zbożowy");
    EXPECT_FALSE(k->QNIPy->GetActive());
    // The saved contractor itself is never counted.
    Natywnie("update Kontrahent set NIP = '1234' where KontrId = 25");
    k->Wczytaj(25);
    // The stored number is now equal in digits, but the hyphen makes it a changed text, so the
    // search still runs and finds the same three.
    k->SetNIP("12-34");
    EXPECT_TRUE(wPamieci ? k->SzukajNIPWPamieci(id, nazwa, ile) : k->CzyPowtorzonyNIP(id, nazwa, ile));
    EXPECT_EQ(ile, 3);
    k->SetNIP("5555");
    EXPECT_FALSE(wPamieci ? k->SzukajNIPWPamieci(id, nazwa, ile) : k->CzyPowtorzonyNIP(id, nazwa, ile));
    EXPECT_EQ(ile, 0);
    EXPECT_EQ(id, -1);
    // Puts the number back, so the second pass of the loop starts from the same data.
    Natywnie("update Kontrahent set NIP = '9999' where KontrId = 25");
  }
  // Letters: the server search keeps them, the in-memory search drops them.
  k->Wczytaj(25);
  k->SetNIP("PL1234");
  int id, ile;
  AnsiString nazwa;
  EXPECT_FALSE(k->CzyPowtorzonyNIP(id, nazwa, ile));
  EXPECT_TRUE(k->SzukajNIPWPamieci(id, nazwa, ile));
  EXPECT_EQ(ile, 3);
}

TEST_F(KontrolaNIP, UnchangedOrBlankNipsAreNotSearched) {
  // The outputs start with junk to show that they are reset even when no search takes place.
  int id = 5, ile = 5;
  AnsiString nazwa = "x";
  k->SetNIP("   ");
  EXPECT_FALSE(k->CzyPowtorzonyNIP(id, nazwa, ile));
  EXPECT_EQ(id, -1);
  EXPECT_EQ(nazwa, "");
  EXPECT_EQ(ile, 0);
  Natywnie("insert into Kontrahent (KontrId, Nazwa, NIP) values (27, 'Drugi 567899', '5678-99');");
  k->Wczytaj(7);
  k->SetNIP(" PL5678 ");
  EXPECT_FALSE(k->CzyPowtorzonyNIP(id, nazwa, ile));
  k->SetNIP("56 78-99");
  EXPECT_TRUE(k->CzyPowtorzonyNIP(id, nazwa, ile));
  EXPECT_EQ(id, 27);
  // Leading zeros count, so these two numbers differ; separators do not count, as the next line
  // shows.
  EXPECT_EQ(PorownajNIP("0123", "123") != 0, true);
  EXPECT_EQ(PorownajNIP("12-34", "1 2 3 4"), 0);
}

TEST_F(KontrolaNIP, RepeatedCardCode) {
  Natywnie(
      "insert into Kontrahent (KontrId, Nazwa, KodKarty) values (30, 'Jan Kowalski', '555');"
      "insert into Kontrahent (KontrId, Nazwa, KodKarty, Aktywny) values (31, 'Stary klient', '777', 0);");
  int id;
  AnsiString nazwa;
  k->SetKodKarty("555");
  EXPECT_TRUE(k->CzyPowtorzonyKodKarty(id, nazwa));
  EXPECT_EQ(id, 30);
  EXPECT_EQ(nazwa, "Jan Kowalski");
  // Code 777 belongs only to an inactive contractor, which does not block its use by another.
  k->SetKodKarty("777");
  EXPECT_FALSE(k->CzyPowtorzonyKodKarty(id, nazwa));
  k->Wczytaj(30);
  // A loaded contractor is not reported as a duplicate of itself.
  EXPECT_FALSE(k->CzyPowtorzonyKodKarty(id, nazwa));
  EXPECT_EQ(id, -1);
}

TEST_F(KontrahentOpisy, SignificantChanges) {
  Natywnie("insert into Kontrahent (KontrId, Nazwa, KodKarty, KartaAktywna) values (32, 'Bez karty', '', 1);");
  struct Przypadek {
    const char* opis;
    int id;
    std::function<void(TDmTRVKontrahent*)> zmiana;
    bool istotna;
  };
  const Przypadek przypadki[] = {
      {"address", 7, [](TDmTRVKontrahent* e) { e->SetUlica("Nowa 2"); }, false},
      {"time of day", 7,
       [](TDmTRVKontrahent* e) { e->Query->FieldByName("TermWaznKarty")->SetAsDateTime(40543.6); }, false},
      {"validity day", 7, [](TDmTRVKontrahent* e) { e->Query->FieldByName("TermWaznKarty")->SetAsDateTime(40544); },
       true},
      {"card cleared", 7, [](TDmTRVKontrahent* e) { e->SetKodKarty(""); }, true},
      {"card active", 7, [](TDmTRVKontrahent* e) { e->SetKartaAktywna(true); }, true},
      {"customer", 7, [](TDmTRVKontrahent* e) { e->SetOdbiorca(true); }, true},
      {"no card, active", 32, [](TDmTRVKontrahent* e) { e->SetKartaAktywna(false); }, false},
      {"shop serial", 8, [](TDmTRVKontrahent* e) { e->SetNrSeryjny("SN-9"); }, true},
      {"shop number", 8, [](TDmTRVKontrahent* e) { e->SetNrSklepu(5); }, true},
      {"no longer a shop", 8, [](TDmTRVKontrahent* e) { e->SetSklep(false); }, true},
      {"nothing", 8, [](TDmTRVKontrahent*) {}, false},
  };
  for (const auto& p : przypadki) {
    // Reloading drops the previous case's unsaved change and gives CzyIstotnaZmiana fresh values
    // to compare with.
    k->Wczytaj(p.id);
    p.zmiana(k.get());
    EXPECT_EQ(k->CzyIstotnaZmiana(), p.istotna) << p.opis;
  }
}

TEST_F(KontrahentOpisy, KindTexts) {
  struct Przypadek {
    const char* tekst;
    std::function<void(TDmTRVKontrahent*)> ustaw;
  };
  const Przypadek przypadki[] = {
      {"", [](TDmTRVKontrahent* e) { e->SetKodKarty(""); }},
      {"PD",
       [](TDmTRVKontrahent* e) {
         e->SetDostawca(true);
         e->SetProducent(true);
       }},
      {"S(3/X1)",
       [](TDmTRVKontrahent* e) {
         e->SetSklep(true);
         e->SetNrSklepu(3);
         e->SetNrSeryjny("X1");
       }},
      {"OK('0042'A20101231)",
       [](TDmTRVKontrahent* e) {
         e->SetOdbiorca(true);
         e->Query->FieldByName("KodKarty")->SetAsString("0042");
         e->SetKartaAktywna(true);
         e->SetTermWaznKarty(EncodeDate(2010, 12, 31));
       }},
      {"K('9'N20260301)",
       [](TDmTRVKontrahent* e) {
         e->SetKodKarty("9");
         e->SetKartaAktywna(false);
         e->SetTermWaznKarty(EncodeDate(2026, 3, 1));
       }},
  };
  for (const auto& p : przypadki) {
    k->Nowy();
    p.ustaw(k.get());
    EXPECT_EQ(k->GetOpisRodzaju(), p.tekst);
  }
}

TEST_F(KontrahentOpisy, RoleChangeAndLoyaltyRules) {
  EXPECT_FALSE(k->CzyZmienionoRole());
  k->Wczytaj(7);
  k->SetRola(2);
  // Contractor 7 is not a shop, so its role is of no interest. Contractor 8 is one, and moving
  // from role 1 to 2 counts.
  EXPECT_FALSE(k->CzyZmienionoRole());
  k->Wczytaj(8);
  EXPECT_FALSE(k->CzyZmienionoRole());
  k->SetRola(2);
  EXPECT_TRUE(k->CzyZmienionoRole());
  EXPECT_FALSE(CzySaRegulyLojalnosciowe(wykazy.get()));
  // The earlier negative answer is not remembered: the same wykazy object reports the rules as
  // soon as the row exists.
  Natywnie("insert into Konfig (ParGrupa, ParNazwa, ParWartosc) values ('KRB_RulesConfiguration_2', 'Prog', '100');");
  EXPECT_TRUE(CzySaRegulyLojalnosciowe(wykazy.get()));
}

// ------------------------------------------------------------ attributes, accounts

TEST_F(KontrahentOpisy, AttributesKeptAtTheHeadOffice) {
  EXPECT_TRUE(AtrybutyReplKth(wykazy.get()).none());
  wykazy->UtworzParametryReplKth();
  const TTRVAtrybutyReplKth zbior = AtrybutyReplKth(wykazy.get());
  // The count together with the three tested bits proves that exactly 32, 33 and 34 are set.
  EXPECT_EQ(zbior.count(), 3u);
  EXPECT_TRUE(zbior.test(32) && zbior.test(33) && zbior.test(34));
}

TEST_F(KontrahentOpisy, FirmsFurtherBankAccounts) {
  TTRVListaKontBankowych konta(wykazy.get());
  konta.Wczytaj();
  EXPECT_EQ(konta.GetIlosc(), 0);
  // The store keeps one row per name ignoring letter case, so the lower-case
  // entry carries a blank in front.
  Natywnie(
      "insert into Konfig (ParGrupa, ParNazwa, ParWartosc) values ('KontaDodatkowe', ' a0012', 'Bank X');"
      "insert into Konfig (ParGrupa, ParNazwa, ParWartosc) values ('KontaDodatkowe', 'A0012', ' Bank Y ');"
      "insert into Konfig (ParGrupa, ParNazwa, ParWartosc) values ('KontaDodatkowe', 'B55', 'Bank B');"
      "insert into Konfig (ParGrupa, ParNazwa, ParWartosc) values ('KontaDodatkowe', 'A', 'Bank pusty');"
      "insert into Konfig (ParGrupa, ParNazwa, ParWartosc) values ('KontaDodatkowe', 'A12 34', 'Bank spacja');"
      "insert into Konfig (ParGrupa, ParNazwa, ParWartosc) values ('KontaDodatkowe', 'a 7788', 'PKO BP');"
      "insert into Konfig (ParGrupa, ParNazwa, ParWartosc) values ('KontaDodatkowe', 'A7788', 'Pekao');");
  // An entry name is a capital A followed directly by the account number, and the value is the
  // bank, trimmed. "B55" has another prefix, "A" has no number and "A12 34" holds a blank, so none
  // of them appears. For 0012 and 7788 the properly written entry supplies the bank, not its
  // lower-case twin.
  konta.Wczytaj();
  ASSERT_EQ(konta.GetIlosc(), 2);
  EXPECT_EQ(konta.GetKonto(0), "0012");
  EXPECT_EQ(konta.GetBank(0), "Bank Y");
  EXPECT_EQ(konta.GetKonto(1), "7788");
  EXPECT_EQ(konta.GetBank(1), "Pekao");
  EXPECT_EQ(konta.GetKonto(-1), "");
  // An index equal to the count is already out of range and gives an empty text, as does -1.
  EXPECT_EQ(konta.GetKonto(konta.GetIlosc()), "");
  EXPECT_EQ(konta.GetBank(2), "");
}

}  // namespace
