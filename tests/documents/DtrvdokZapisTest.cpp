// The document's save: the insert with its number, satellites, texts and
// settlement links in one transaction; the update in its save modes; the
// checks, the date rules, KolejnyWDniu, the warehouse markers and the change
// log.
#include "controls/Cfgparam.h"
#include "devices/Dtrvkasa.h"
#include "documents/Dtrvdok.h"
#include "documents/Dtrvlirz.h"
#include "documents/Dtrvrozb.h"
#include "tests/documents/DocTestDb.h"
#include "tests/support/Wiersze.h"
#include "trvdb/Trvexcep.h"

#include <algorithm>
#include <functional>
#include <string>

namespace {

class ZapisDokumentu : public trvtest::DokumentNaDzien {
protected:
  void SetUp() override {
    DokumentNaDzien::SetUp();
    ZainstalujNumerKasy();
    // A purchase invoice to pay, partly paid.
    Natywnie("insert into Dok (DokId, UzId, MagId, Data, KolejnyWDniu, NrDok, TypDok, Aktywny, DoZaplaty, Zaplacono)"
             "  values (10, 1, 1, 45300, 1, 'FZ/1', 31, 1, 300, 50);");
    d = MakeDataModule<TDmTRVDokument>(nullptr, wykazy.get());
  }
  // Where the first statement holding the fragment ran (-1: none).
  int Gdzie(const std::string& fragment) {
    for (std::size_t i = 0; i < Polecenia.size(); ++i)
      if (Polecenia[i].find(fragment) != std::string::npos) return static_cast<int>(i);
    return -1;
  }
  int IleZapisow() {
    return static_cast<int>(std::count_if(Polecenia.begin(), Polecenia.end(), [](const std::string& p) {
      return p.rfind("insert", 0) == 0 || p.rfind("update", 0) == 0 || p.rfind("delete", 0) == 0;
    }));
  }
  // The export's payment: type 51, form 1, a contractor, texts and one
  // settled document.
  void Platnosc() {
    d->Nowy();
    d->SetTypDok(51);
    d->SetFormaPlat(1);
    d->SetMagId(1);
    d->SetKontrId(77);
    d->SetDataDod(EncodeDate(2024, 3, 1));
    d->SetRazem(100);
    d->SetTekst(1, "Zapłata za 'FZ/1'");
    d->SetTekst(39, "Przelew 2024-03-15");
    TDmTRVListaDokumentowRozliczanych* rozliczane = d->GetRozliczane();
    rozliczane->DodajWiersz(10);
    rozliczane->SetRozliczenie(100);
  }
};

TEST_F(ZapisDokumentu, TheExportsPaymentIsSavedInOrder) {
  Platnosc();
  Polecenia.clear();
  const int id = d->Zapisz();
  EXPECT_FALSE(baza->GetCzyWTransakcji());
  EXPECT_EQ(d->GetId(), id);
  EXPECT_FALSE(d->CzyNowy());
  EXPECT_EQ(d->GetNrDok(), "PLAT/240315/1");
  EXPECT_FALSE(d->NumerZTekstemRecznym);
  EXPECT_EQ(d->GetKolejnyWDniu(), 1);

  const std::string dok = "from Dok where DokId = " + IntToStr(id);
  EXPECT_EQ(trvtest::Wiersze(*baza, "select NrDok, TypDok, FormaPlat, UzId, KolejnyWDniu, Razem " + dok),
            "PLAT/240315/1|51|1|1|1|100");
  EXPECT_EQ(Wartosc("select count(*) " + dok + " and Data = 45366 and DataDod = 45366 and DataPom = 45366"), "1");
  EXPECT_EQ(Wartosc("select count(*) " + dok + " and Zmiana is not null"), "1");
  EXPECT_EQ(Wartosc("select Licznik from NumDok where TypNumeru = 28"), "1");
  EXPECT_EQ(Wartosc("select KontrId from DokKontr where DokId = " + IntToStr(id)), "77");
  EXPECT_EQ(Wartosc("select Tekst from TekstDok where Znaczenie = 1 and DokId = " + IntToStr(id)), "Zapłata za 'FZ/1'");
  EXPECT_EQ(Wartosc("select Tekst from TekstDok where Znaczenie = 39 and DokId = " + IntToStr(id)), "Przelew 2024-03-15");
  EXPECT_EQ(Ile("Rozlicza", "DokId = " + IntToStr(id) + " and Kolejnosc = 1 and RozliczanyDokId = 10 and Rozliczenie = 100"), 1);
  EXPECT_EQ(Wartosc("select Zaplacono from Dok where DokId = 10"), "150");
  EXPECT_EQ(Ile("Dok", "DokId = 10 and Zmiana is not null"), 1);
  EXPECT_EQ(Wartosc("select Opis from RejestrZmian where Kod = 401 and Tabela = 3 and Id = " + IntToStr(id)),
            "51(PLATN)/'PLAT/240315/1'/20240315/20240315/20240315");
  EXPECT_EQ(Ile("RejestrZmian"), 1);

  // The number, the row, the contractor, the texts, the link, the paid amount, the change.
  const int kroki[] = {Gdzie("update NumDok"),          Gdzie("insert into Dok ("),  Gdzie("insert into DokKontr"),
                       Gdzie("insert into TekstDok"),   Gdzie("insert into Rozlicza"), Gdzie("round(Zaplacono + (select sum("),
                       Gdzie("insert into RejestrZmian")};
  for (int i = 0; i < 7; ++i) EXPECT_GE(kroki[i], 0) << i;
  EXPECT_TRUE(std::is_sorted(std::begin(kroki), std::end(kroki)));
  EXPECT_EQ(Gdzie("DokKasa"), -1);
  EXPECT_EQ(Gdzie("Zaleznosc"), -1);
  EXPECT_EQ(Gdzie("RozbicieDok"), -1);
  // No lines: nothing of the line write, stock or lots.
  for (const char* tabela : {"PozDok", "Istw", "Partia", "RozPrtMag", "TekstPoz", "Towar"}) EXPECT_EQ(Gdzie(tabela), -1) << tabela;
}

TEST_F(ZapisDokumentu, AFailureAtAnyStatementLeavesNothingBehind) {
  const char* miejsca[] = {
      "before insert on NumDok", "before insert on Dok",     "before insert on DokKontr",
      "before insert on TekstDok", "before insert on Rozlicza", "before update of Zaplacono on Dok",
      "before insert on RejestrZmian",
  };
  for (const char* miejsce : miejsca) {
    Natywnie(std::string("create trigger Blad ") + miejsce + " begin select raise(abort, 'awaria'); end;");
    Platnosc();
    EXPECT_THROW(d->Zapisz(), ETRVBladBazy) << miejsce;
    Natywnie("drop trigger Blad;");
    EXPECT_FALSE(baza->GetCzyWTransakcji());
    EXPECT_TRUE(d->CzyNowy()) << miejsce;
    EXPECT_EQ(Ile("Dok"), 1) << miejsce;
    EXPECT_EQ(Ile("NumDok") + Ile("NumMag"), 0) << miejsce;
    EXPECT_EQ(Ile("DokKontr") + Ile("TekstDok") + Ile("Rozlicza") + Ile("RejestrZmian"), 0) << miejsce;
    EXPECT_EQ(Wartosc("select Zaplacono from Dok where DokId = 10"), "50") << miejsce;
    EXPECT_EQ(Ile("Dok", "DokId = 10 and Zmiana is null"), 1) << miejsce;
  }
  // The counter was never spent.
  Platnosc();
  d->Zapisz();
  EXPECT_EQ(d->GetNrDok(), "PLAT/240315/1");
}

TEST_F(ZapisDokumentu, TypedTextsAreStoredAsTyped) {
  Natywnie(R"(insert into NumDok values (28, 0, 'P''/\B/\5P');)");
  Platnosc();
  d->SetNumerReczny(" O'Brien'); delete from Dok; -- ");
  d->SetTekst(2, "it's'); delete from Dok; --");
  const int id = d->Zapisz();
  const AnsiString numer = "P'/O'Brien'); delete from Dok; --/" + AnsiString(5 - IntToStr(id).size(), '0') + IntToStr(id);
  EXPECT_EQ(d->GetNrDok(), numer);
  EXPECT_TRUE(d->NumerZTekstemRecznym);
  EXPECT_EQ(Wartosc("select NrDok from Dok where DokId = " + IntToStr(id)), numer);
  EXPECT_EQ(Wartosc("select Tekst from TekstDok where Znaczenie = 2"), "it's'); delete from Dok; --");
  EXPECT_EQ(Ile("Dok"), 2);
  EXPECT_GE(Gdzie("update Dok set NrDok = "), 0);
}

TEST_F(ZapisDokumentu, NoAuthorOrNoWarehouseRefusesBeforeWriting) {
  Platnosc();
  d->SetUzId(-1);
  EXPECT_EQ(KodBledu([&] { d->Zapisz(); }), 2841);
  Platnosc();
  d->SetMagId(-1);
  EXPECT_EQ(KodBledu([&] { d->Zapisz(); }), 2842);
  EXPECT_EQ(Ile("Dok") + Ile("NumDok") + Ile("Rozlicza") + Ile("RejestrZmian"), 1);
  try {
    d->Zapisz();
  } catch (const ETRVWDError& e) {
    AnsiString komunikat, opis;
    e.GetTekstyBledu(komunikat, opis);
    EXPECT_EQ(komunikat, "Brak magazynu dla dokumentu");
    EXPECT_EQ(opis, "Nie można zapisać dokumentu, dla którego nie wybrano magazynu");
  }
}

TEST_F(ZapisDokumentu, TheClosedPeriod) {
  struct Przypadek {
    int dzien;  // of March 2024; the period ends on the 15th
    std::int16_t typ;
    bool prawo16, fifo323, partie;
    int kod;
  };
  const Przypadek przypadki[] = {
      {15, 51, true, false, false, 0},    {16, 51, false, false, false, 0}, {15, 51, false, false, false, 2945},
      {15, 51, true, true, false, 2945},  {15, 31, true, true, false, 0},   {15, 32, true, true, false, 0},
      {14, 31, true, false, true, 2945},
  };
  Natywnie("insert into Konfig (ParGrupa, ParNazwa, ParWartosc) values ('Ksiegowosc', 'KoniecOkresuZamknietego', "
           "'20240315');");
  for (const Przypadek& p : przypadki) {
    Natywnie(p.prawo16 ? "insert or ignore into Uprawnienie values (1, 16);" : "delete from Uprawnienie where Rodzaj = 16;");
    Natywnie(p.partie ? "insert or ignore into Upgrade (Nr) values (117);" : "delete from Upgrade;");
    baza->OdswiezDaneUzytkownika();
    Ustaw(323, p.fifo323 ? "1" : "0");
    d->Nowy();
    d->SetTypDok(p.typ);
    d->SetMagId(1);
    d->SetData(EncodeDate(2024, 3, p.dzien));
    const int przed = Ile("Dok");
    EXPECT_EQ(KodBledu([&] { d->Zapisz(); }), p.kod) << p.dzien << " " << p.typ;
    EXPECT_EQ(Ile("Dok"), przed + (p.kod == 0 ? 1 : 0));
  }
  EXPECT_EQ(wykazy->GetParam(373, true)->GetAsDateTime(), EncodeDate(2024, 3, 15));

  // No stored end: nothing lies in the closed period.
  Natywnie("delete from Konfig; delete from Uprawnienie where Rodzaj = 16;");
  baza->OdswiezDaneUzytkownika();
  bool mozeZmieniac = true;
  EXPECT_FALSE(CzyWOkresieZamknietym(wykazy.get(), mozeZmieniac, true, EncodeDate(1999, 1, 1)));
  EXPECT_FALSE(mozeZmieniac);
  EXPECT_EQ(wykazy->GetParam(373, true)->GetAsDateTime(), 0);
}

TEST_F(ZapisDokumentu, KolejnyWDniuCountsTheDocumentsOfADay) {
  auto zapisz = [&](TDateTime data) {
    d->Nowy();
    d->SetTypDok(22);
    d->SetMagId(1);
    d->SetData(data);
    return d->Zapisz();
  };
  const int a = zapisz(EncodeDate(2024, 5, 10));
  EXPECT_EQ(d->GetKolejnyWDniu(), 1);
  zapisz(EncodeDate(2024, 5, 10));
  EXPECT_EQ(d->GetKolejnyWDniu(), 2);
  const int c = zapisz(EncodeDate(2024, 5, 11));
  EXPECT_EQ(d->GetKolejnyWDniu(), 1);

  // The same date keeps it; another date takes the next one of that date.
  d->Wczytaj(a);
  d->SetRazem(5);
  Polecenia.clear();
  d->Zapisz();
  EXPECT_EQ(Gdzie("KolejnyWDniu ="), -1);
  EXPECT_EQ(Wartosc("select KolejnyWDniu from Dok where DokId = " + IntToStr(a)), "1");
  d->Wczytaj(c);
  d->SetData(EncodeDate(2024, 5, 10));
  d->Zapisz();
  EXPECT_EQ(Wartosc("select KolejnyWDniu from Dok where DokId = " + IntToStr(c)), "3");
  EXPECT_EQ(Wartosc("select ParWartosc from Konfig where ParNazwa = 'NajwczesniejszaZmianaDaty'"), "20240510000000000");
}

TEST_F(ZapisDokumentu, DatesByType) {
  struct Przypadek {
    std::int16_t typ;
    const char* tekst119;
    bool dataDod, dataPom;  // taken from Data
  };
  const Przypadek przypadki[] = {
      {51, "", true, true},   {2, "1", false, false}, {2, "0", true, false}, {3, "1", false, true},
      {9, "", true, true},    {15, "", false, true},  {24, "", false, false}, {98, "", false, false},
      {999, "", true, true},
  };
  const TDateTime data = EncodeDate(2024, 3, 10), inna = EncodeDate(2024, 2, 1);
  for (const Przypadek& p : przypadki) {
    d->Nowy();
    d->SetTypDok(p.typ);
    d->SetTekst(119, p.tekst119);
    d->SetData(data);
    d->SetDataDod(inna);
    d->SetDataPom(inna);
    d->UzupelnijDaty();
    EXPECT_EQ(d->GetDataDod(), p.dataDod ? data : inna) << p.typ;
    EXPECT_EQ(d->GetDataPom(), p.dataPom ? data : inna) << p.typ;
  }
}

class PoprawaDokumentu : public ZapisDokumentu {
protected:
  void SetUp() override {
    ZapisDokumentu::SetUp();
    // A stored payment of 100 to document 10, with its till, contractor,
    // predecessor and texts.
    Natywnie("insert into Dok (DokId, UzId, MagId, Data, KolejnyWDniu, NrDok, TypDok, Aktywny, FormaPlat, Razem)"
             "  values (20, 1, 2, 45422, 1, 'PLAT/1', 51, 1, 1, 100);"
             "insert into Dok (DokId, TypDok, Aktywny) values (9, 31, 1);"
             "insert into DokKasa values (20, 4);"
             "insert into DokKontr values (20, 77);"
             "insert into Zaleznosc values (20, 9);"
             "insert into TekstDok values (20, 1, 'uwagi');"
             "insert into TekstDok values (20, 39, 'stały');"
             "insert into TekstDok values (20, 1000, 'poza');"
             "insert into Rozlicza values (20, 1, 10, 100);"
             "update Dok set Zaplacono = 150 where DokId = 10;");
    d->Wczytaj(20);
    Polecenia.clear();
  }
  std::string Kody() {
    TKMQuery q;
    trvtest::Otworz(q, *baza, "select Kod from RejestrZmian order by RzId");
    std::string kody;
    for (q.First(); !q.GetEof(); q.Next()) kody += (kody.empty() ? "" : " ") + q.GetField(0)->GetAsString();
    return kody;
  }
};

TEST_F(PoprawaDokumentu, ModeZeroRewritesTheSatellitesButNotUnreadTexts) {
  d->SetKontrId(78);
  d->SetKasaId(-1);
  d->SetPoprzedniDokId(-1);
  d->SetRazem(90);
  ASSERT_EQ(d->GetRozliczane()->GetIlosc(), 1);
  Polecenia.clear();
  d->Zapisz();
  EXPECT_EQ(Wartosc("select Razem from Dok where DokId = 20"), "90");
  EXPECT_EQ(Wartosc("select KontrId from DokKontr where DokId = 20"), "78");
  EXPECT_EQ(Ile("DokKasa") + Ile("Zaleznosc"), 0);
  EXPECT_EQ(Ile("Dok", "DokId = 9 and Zmiana is not null"), 1);
  EXPECT_EQ(Ile("TekstDok", "DokId = 20"), 3);
  EXPECT_EQ(Gdzie("delete from TekstDok"), -1);
  EXPECT_EQ(Gdzie("insert into TekstDok"), -1);
  // Unchanged links: only their comparison ran.
  EXPECT_GE(Gdzie("select Kolejnosc, RozliczanyDokId, Rozliczenie from Rozlicza"), 0);
  EXPECT_EQ(Gdzie("insert into Rozlicza"), -1);
  EXPECT_EQ(Gdzie("round(Zaplacono"), -1);
  EXPECT_EQ(Kody(), "404");
  EXPECT_EQ(Wartosc("select Opis from RejestrZmian"), "51(PLATN)/'PLAT/1'/20240510/20240510/20240510");
}

// A save that would write back what is stored writes nothing: no row, no
// stamp for the exchange, no change-log entry. Anything it does write, the
// document's own row or not, stamps the row and logs the save.
TEST_F(PoprawaDokumentu, ASaveThatChangesNothingWritesNothingAndAnyChangeStampsTheRow) {
  d->GetTekst(1);
  d->Zapisz();  // the date rules fill what the stored row lacks
  const struct {
    const char* co;
    std::function<void()> zmiana;
    bool pisze;
  } przypadki[] = {
      {"nothing", [] {}, false},
      {"a text", [&] { d->SetTekst(1, "inne uwagi"); }, true},
      {"the contractor", [&] { d->SetKontrId(78); }, true},
      {"the till", [&] { d->SetKasaId(5); }, true},
      {"no till", [&] { d->SetKasaId(-1); }, true},
      {"nothing again", [] {}, false},
      {"the amount", [&] { d->SetRazem(95); }, true},
  };
  int minuta = 31;
  for (const auto& p : przypadki) {
    d->Wczytaj(20);
    d->GetTekst(1);
    p.zmiana();
    SetClock([minuta] { return EncodeDateTime(2024, 3, 15, 10, minuta, 0, 0); });
    ++minuta;
    const long long przed = baza->ZapisaneWiersze();
    const int wpisy = Ile("RejestrZmian", "Kod = 404");
    const std::string zmiana = Wartosc("select Zmiana from Dok where DokId = 20");
    d->Zapisz();
    EXPECT_EQ(baza->ZapisaneWiersze() != przed, p.pisze) << p.co;
    EXPECT_EQ(Ile("RejestrZmian", "Kod = 404") - wpisy, p.pisze ? 1 : 0) << p.co;
    EXPECT_EQ(Wartosc("select Zmiana from Dok where DokId = 20") != zmiana, p.pisze) << p.co;
  }
  EXPECT_EQ(Wartosc("select Tekst from TekstDok where DokId = 20 and Znaczenie = 1"), "inne uwagi");
  EXPECT_EQ(Wartosc("select KontrId from DokKontr where DokId = 20"), "78");
  EXPECT_EQ(Ile("DokKasa", "DokId = 20"), 0);
  EXPECT_EQ(Wartosc("select Razem from Dok where DokId = 20"), "95");
}

// Lines whose stored price level or goods type reads other than stored
// (NULL, 0, a type outside 0..3) are unchanged for a save that changes
// nothing: it rewrites no line, stamps nothing and logs nothing.
TEST_F(PoprawaDokumentu, LinesReadOtherThanStoredAreNotRewritten) {
  Natywnie("insert into PozDok (DokId, Kolejnosc, NrPozycji, TowId, TypPoz, Stawka, CenaPoRab, CenaDet, IloscPlus,"
           " IloscMinus, PoziomCen, Metoda, CenaDomyslna, CenaPrzedRab, RabatProc, Wartosc, CenaMag, TypTowaru,"
           " IleWZgrzewce) values"
           " (20, 1, 1, 5, 0, 2300, 2, 3, 1, 0, NULL, 0, 2, 2, 0, 2, 1, 0, 1),"
           " (20, 2, 2, 6, 0, 2300, 2, 3, 1, 0, 0, 0, 2, 2, 0, 2, 1, 7, 1),"
           " (20, 3, 3, 7, 0, 2300, 2, 3, 1, 0, 2, NULL, 2, 2, 0, 2, 1, NULL, 1)");
  d->Wczytaj(20);
  d->GetTekst(1);
  d->Zapisz();  // the date rules fill what the stored row lacks
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    d->Wczytaj(20);
    d->GetTekst(1);
    ASSERT_EQ(d->GetPozycje()->GetLiczbaPozycji(), 3);
    const long long przed = baza->ZapisaneWiersze();
    const int wpisy = Ile("RejestrZmian", "Kod = 404");
    d->Zapisz();
    EXPECT_EQ(baza->ZapisaneWiersze(), przed);
    EXPECT_EQ(Ile("RejestrZmian", "Kod = 404"), wpisy);
  }
  EXPECT_EQ(Ile("PozDok", "DokId = 20 and PoziomCen is null"), 1);
  EXPECT_EQ(Ile("PozDok", "DokId = 20 and TypTowaru = 7"), 1);
}

// A paid amount saved inside a caller's transaction that rolls back counts
// as not stored: the retry writes it.
TEST_F(ZapisDokumentu, APaidAmountTheCallerRollsBackIsWrittenByTheRetry) {
  d->Wczytaj(10);
  d->SetZaplacono(80);
  baza->StartTransakcji();
  d->Zapisz();
  baza->WycofTransakcji();
  EXPECT_EQ(Wartosc("select Zaplacono from Dok where DokId = 10"), "50");
  d->Zapisz();
  EXPECT_EQ(Wartosc("select Zaplacono from Dok where DokId = 10"), "80");
  d->Zapisz();
  EXPECT_EQ(Wartosc("select Zaplacono from Dok where DokId = 10"), "80");
}

TEST_F(PoprawaDokumentu, TextThirtyNineStaysThroughUpdates) {
  d->WyczyscTeksty();
  d->SetTekst(39, "nowy");
  d->SetTekst(2, "drugi");
  d->Zapisz();
  EXPECT_EQ(Wartosc("select Tekst from TekstDok where DokId = 20 and Znaczenie = 39"), "stały");
  EXPECT_EQ(Wartosc("select Tekst from TekstDok where DokId = 20 and Znaczenie = 2"), "drugi");
  EXPECT_EQ(Ile("TekstDok", "DokId = 20 and Znaczenie = 1"), 0);
  EXPECT_EQ(Ile("TekstDok", "DokId = 20 and Znaczenie = 1000"), 1);
}

TEST_F(PoprawaDokumentu, ActivityMovesTheLinksInAndOutOfThePaidAmount) {
  d->SetAktywny(false);
  d->Zapisz();
  EXPECT_EQ(Wartosc("select Zaplacono from Dok where DokId = 10"), "50");
  EXPECT_EQ(Ile("Rozlicza", "DokId = 20 and Rozliczenie = 100"), 1);
  EXPECT_EQ(Kody(), "404 402");

  d->Wczytaj(20);
  d->SetAktywny(true);
  d->Zapisz();
  EXPECT_EQ(Wartosc("select Zaplacono from Dok where DokId = 10"), "150");
  EXPECT_EQ(Kody(), "404 402 404 403");

  // A changed amount: off with the old, on with the new.
  d->Wczytaj(20);
  TDmTRVListaDokumentowRozliczanych* rozliczane = d->GetRozliczane();
  rozliczane->UstawIndeks(0);
  rozliczane->SetRozliczenie(80);
  d->Zapisz();
  EXPECT_EQ(Wartosc("select Zaplacono from Dok where DokId = 10"), "130");
  EXPECT_EQ(Ile("Rozlicza", "DokId = 20 and Kolejnosc = 1 and Rozliczenie = 80"), 1);
}

TEST_F(PoprawaDokumentu, ModeEightWritesTheDokRowOnly) {
  d->TrybZapisu = 8;
  d->SetKontrId(78);
  d->SetTekst(1, "inne");
  d->SetUzId(5);
  d->SetAktywny(false);
  d->SetRazem(70);
  d->Zapisz();
  EXPECT_EQ(IleZapisow(), 1);
  EXPECT_EQ(Wartosc("select Razem from Dok where DokId = 20"), "70");
  EXPECT_EQ(Wartosc("select UzId from Dok where DokId = 20"), "5");
  EXPECT_EQ(Wartosc("select Aktywny from Dok where DokId = 20"), "0");
  EXPECT_EQ(Wartosc("select KontrId from DokKontr where DokId = 20"), "77");
  EXPECT_EQ(Wartosc("select Tekst from TekstDok where DokId = 20 and Znaczenie = 1"), "uwagi");
  EXPECT_EQ(Wartosc("select Zaplacono from Dok where DokId = 10"), "150");
  EXPECT_EQ(Ile("RejestrZmian"), 0);
}

TEST_F(PoprawaDokumentu, ModeOneNeitherChecksNorWritesTheAuthor) {
  d->TrybZapisu = 1;
  d->SetUzId(-1);
  d->SetKontrId(78);
  d->SetRazem(60);
  d->Zapisz();
  EXPECT_EQ(Wartosc("select UzId from Dok where DokId = 20"), "1");
  EXPECT_EQ(Wartosc("select Razem from Dok where DokId = 20"), "60");
  EXPECT_EQ(Wartosc("select KontrId from DokKontr where DokId = 20"), "77");
  EXPECT_EQ(Gdzie("UzId ="), -1);
  EXPECT_EQ(Kody(), "404");
}

TEST_F(PoprawaDokumentu, AnUpdateOfAMissingRowRaises2001) {
  Natywnie("delete from Dok where DokId = 20;");
  EXPECT_EQ(KodBledu([&] { d->Zapisz(); }), 2001);
  EXPECT_EQ(Ile("RejestrZmian"), 0);
  EXPECT_EQ(Ile("DokKontr"), 1);
}

TEST_F(PoprawaDokumentu, MovingADocumentRemovesTheWarehousesLaterMarkers) {
  Natywnie("insert into Zasob (Tabela, Id, Typ) values (1075, 2, '20240509000000');"
           "insert into Zasob (Tabela, Id, Typ) values (1075, 2, '20240510000000');"
           "insert into Zasob (Tabela, Id, Typ) values (1075, 2, '20240511120000');"
           "insert into Zasob (Tabela, Id, Typ) values (1075, 2, 'zly');"
           "insert into Zasob (Tabela, Id, Typ) values (1075, 3, '20240601000000');"
           "insert into Zasob (Tabela, Id, Typ) values (1088, 2, '20240601000000');");
  // Earlier: none go.
  d->SetData(EncodeDate(2024, 5, 8));
  d->Zapisz();
  EXPECT_EQ(Ile("Zasob"), 6);
  // Later (from 8 to 12 May): those from 8 May on, and the unreadable one.
  d->Wczytaj(20);
  d->SetData(EncodeDate(2024, 5, 12));
  d->Zapisz();
  EXPECT_EQ(Wartosc("select group_concat(Typ) from Zasob where Tabela = 1075 and Id = 2"), "");
  EXPECT_EQ(Ile("Zasob"), 2);

  // Another warehouse on the same day: the old one's markers from that day.
  Natywnie("insert into Zasob (Tabela, Id, Typ) values (1075, 2, '20240511000000');"
           "insert into Zasob (Tabela, Id, Typ) values (1075, 2, '20240512000000');");
  d->Wczytaj(20);
  d->SetMagId(3);
  d->Zapisz();
  EXPECT_EQ(Wartosc("select group_concat(Typ) from Zasob where Tabela = 1075 and Id = 2"), "20240511000000");
  EXPECT_EQ(Ile("Zasob", "Id = 3"), 1);

  // A document that was of type 74 never removes any.
  Natywnie("update Dok set TypDok = 74 where DokId = 20;");
  d->Wczytaj(20);
  d->SetMagId(2);
  d->SetData(EncodeDate(2024, 6, 30));
  d->Zapisz();
  EXPECT_EQ(Ile("Zasob"), 3);
}

}  // namespace

// Two programs on one database: A holds document 10 while B settles it; A's
// later save is refused, and once A has read it again its change leaves B's
// payment in Zaplacono, A's own change of the amount added to it, not written
// over it.
TEST_F(ZapisDokumentu, ASaveKeepsThePaidAmountAnotherProgramSettledMeanwhile) {
  auto drugaBaza = std::make_unique<TTRVBazaDanych>(4, "test");
  drugaBaza->Polacz(dbPath, 3, "", "", false);
  auto drugieWykazy = MakeDataModule<TDmTRVWDWykazy>(nullptr, nullptr, drugaBaza.get(), nullptr);

  const struct {
    const char* opis;
    Extended wlasnaZmiana;  // A's own change of the paid amount
    const char* zaplacono;
  } przypadki[] = {{"only the description", 0, "150"}, {"and 5 paid by A", 5, "155"}, {"and 20 taken off", -20, "130"}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    Natywnie("delete from Rozlicza; delete from Dok where DokId <> 10; update Dok set Zaplacono = 50;");
    d->Wczytaj(10);
    ASSERT_DOUBLE_EQ(d->GetZaplacono(), 50);

    auto platnosc = MakeDataModule<TDmTRVDokument>(nullptr, drugieWykazy.get());
    platnosc->Nowy();
    platnosc->SetTypDok(51);
    platnosc->SetFormaPlat(1);
    platnosc->SetMagId(1);
    platnosc->GetRozliczane()->DodajWiersz(10);
    platnosc->GetRozliczane()->SetRozliczenie(100);
    platnosc->Zapisz();
    ASSERT_EQ(Wartosc("select Zaplacono from Dok where DokId = 10"), "150");

    // A's save, loaded before the payment, hears of it and writes nothing;
    // loaded again, A's change is saved beside the payment.
    d->SetTekst(1, "Faktura za dostawę z 1 marca");
    d->SetZaplacono(d->GetZaplacono() + p.wlasnaZmiana);
    int kod = 0;
    try {
      d->Zapisz();
    } catch (const ETRVBladBazy& e) {
      kod = e.GetKod();
    }
    EXPECT_EQ(kod, ETRVBladBazy::KonfliktZapisu);
    EXPECT_EQ(Wartosc("select Zaplacono from Dok where DokId = 10"), "150");
    d->Wczytaj(10);
    d->SetTekst(1, "Faktura za dostawę z 1 marca");
    d->SetZaplacono(d->GetZaplacono() + p.wlasnaZmiana);
    d->Zapisz();
    EXPECT_EQ(Wartosc("select Zaplacono from Dok where DokId = 10"), p.zaplacono);
    EXPECT_EQ(Wartosc("select Tekst from TekstDok where Znaczenie = 1 and DokId = 10"),
              "Faktura za dostawę z 1 marca");
    // Saved again unchanged, the amount stays.
    d->Zapisz();
    EXPECT_EQ(Wartosc("select Zaplacono from Dok where DokId = 10"), p.zaplacono);
  }
}

// The default formats with "\k" carry the number of the document's till.
TEST_F(ZapisDokumentu, ATillDocumentsNumberCarriesItsTillsNumber) {
  Natywnie("insert into Magazyn (MagId, Nazwa) values (1, 'Sklep Kraków');"
           "insert into Kasa (KasaId, MagId, Numer, Nazwa, Stanowisko)"
           "  values (7, 1, 3, 'Kasa przy wejściu', 'KASA-03');");
  const struct {
    short typDok;
    int kasaId;
    const char* numer;
  } przypadki[] = {
      {52, 7, "KASY/UTARG/240315/3"},   // till takings, numbering type 29
      {53, 7, "DF/UTARG/240315/1/3"},   // fiscal daily report, type 32
      {52, -1, "KASY/UTARG/240315/"},  // no till
  };
  for (const auto& p : przypadki) {
    auto dok = MakeDataModule<TDmTRVDokument>(nullptr, wykazy.get());
    dok->Nowy();
    dok->SetTypDok(p.typDok);
    dok->SetMagId(1);
    if (p.kasaId >= 0) dok->SetKasaId(p.kasaId);
    const int id = dok->Zapisz();
    EXPECT_EQ(dok->GetNrDok(), p.numer) << p.typDok << " " << p.kasaId;
    EXPECT_EQ(Wartosc("select NrDok from Dok where DokId = " + IntToStr(id)), p.numer);
  }
}

// An update that fails after its Dok row was written is rolled back; saved
// again, the document still carries the user's change of the paid amount.
TEST_F(ZapisDokumentu, ARetriedUpdateStillWritesThePaidAmountsChange) {
  d->Wczytaj(10);
  d->SetZaplacono(d->GetZaplacono() + 25);
  d->SetTekst(1, "Zapłata częściowa");
  ZapisNieudanyNa("TekstDok", [this] { d->Zapisz(); });
  ASSERT_EQ(Wartosc("select Zaplacono from Dok where DokId = 10"), "50");
  d->Zapisz();
  EXPECT_EQ(Wartosc("select Zaplacono from Dok where DokId = 10"), "75");
  EXPECT_EQ(Wartosc("select Tekst from TekstDok where Znaczenie = 1 and DokId = 10"), "Zapłata częściowa");
}

// The same for the VAT breakdown: a failure at the end of the update (the
// change log) rolls its rows back, and the retry writes them again.
TEST_F(ZapisDokumentu, ARetriedUpdateStillWritesTheChangedBreakdown) {
  Natywnie("insert into RozbicieDok (DokId, Stawka, Netto, Podatek, NettoDet, PodatekDet)"
           "  values (10, 2300, 200, 46, 0, 0);");
  d->Wczytaj(10);
  ASSERT_EQ(d->GetRozbicie()->GetIlosc(), 1);
  d->GetRozbicie()->SetNetto(0, 210);
  d->GetRozbicie()->SetPodatek(0, 48.3);
  ZapisNieudanyNa("RejestrZmian", [this] { d->Zapisz(); });
  ASSERT_EQ(Wartosc("select Netto from RozbicieDok where DokId = 10"), "200");
  d->Zapisz();
  EXPECT_EQ(Wartosc("select Netto from RozbicieDok where DokId = 10"), "210");
  EXPECT_EQ(Wartosc("select Podatek from RozbicieDok where DokId = 10"), "48.3");
}

// Saves inside a caller's transaction that fails after them: the rollback
// puts back what the transaction found (the paid amount as stored, the
// breakdown as stored, a new document new again), whether the transaction
// held no write of the document, one save or two; the retry writes the
// change once and a second retry writes nothing.
TEST_F(ZapisDokumentu, ACallersRollbackPutsBackWhatItsTransactionFoundAfterAnyNumberOfSaves) {
  Natywnie("insert into RozbicieDok (DokId, Stawka, Netto, Podatek, NettoDet, PodatekDet)"
           "  values (10, 2300, 200, 46, 0, 0);");
  struct Przypadek {
    const char* co;
    std::function<void()> przed;  // before the caller's transaction
    std::function<void()> wTransakcji;
    std::function<void()> ponowienie;  // before the retry
    std::string zaplacono, netto;
  };
  const std::vector<Przypadek> przypadki = {
      {"an unchanged save", [this] { d->Wczytaj(10); }, [this] { d->Zapisz(); },
       [this] { d->SetZaplacono(80); }, "80", "200"},
      {"two saves", [this] { d->Wczytaj(10); },
       [this] {
         d->SetZaplacono(80);
         d->GetRozbicie()->SetNetto(0, 210);
         d->Zapisz();
         d->SetZaplacono(90);
         d->Zapisz();
       },
       [] {}, "90", "210"},
      {"a new payment saved twice", [this] { Platnosc(); },
       [this] {
         d->Zapisz();
         d->Zapisz();
       },
       [] {}, "150", "200"},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.co);
    Natywnie("update Dok set Zaplacono = 50 where DokId = 10; update RozbicieDok set Netto = 200;"
             " delete from Dok where DokId <> 10;");
    p.przed();
    const bool nowy = d->CzyNowy();
    EXPECT_ANY_THROW({
      TTRVTransakcja transakcja(baza.get());
      EXPECT_NO_THROW(p.wTransakcji());
      baza->ExecSQL("update BrakTakiejTabeli set Kolumna = 1");
      transakcja.Zatwierdz();
    });
    ASSERT_FALSE(baza->GetCzyWTransakcji());
    ASSERT_EQ(Wartosc("select Zaplacono from Dok where DokId = 10"), "50");
    EXPECT_EQ(d->CzyNowy(), nowy);
    p.ponowienie();
    EXPECT_NO_THROW(d->Zapisz());
    EXPECT_EQ(Wartosc("select Zaplacono from Dok where DokId = 10"), p.zaplacono);
    EXPECT_EQ(Wartosc("select Netto from RozbicieDok where DokId = 10"), p.netto);
    EXPECT_EQ(Wartosc("select count(*) from Dok"), nowy ? "2" : "1");
    const long long przed = baza->ZapisaneWiersze();
    EXPECT_NO_THROW(d->Zapisz());
    EXPECT_EQ(baza->ZapisaneWiersze(), przed);
    EXPECT_EQ(Wartosc("select Zaplacono from Dok where DokId = 10"), p.zaplacono);
  }
}
