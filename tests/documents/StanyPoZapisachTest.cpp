// Stock and lots through sequences of real document saves: a document of
// each kind that moves stock, written by our writer or by plain SQL (NULL
// kinds and quantities, four decimals), with and without lots, is saved
// again unchanged, reloaded, changed, cut, deactivated and restored; after
// every step Istw and the lots agree with the documents, and a save of an
// unchanged document moves nothing.
#include "documents/Dtrvdok.h"
#include "documents/Dtrvpoz.h"
#include "qx7data/Kmquery.h"
#include "tests/documents/DocTestDb.h"
#include "tests/support/StanyIPartie.h"
#include "tests/support/Wiersze.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/DateUtils.h"

#include <set>
#include <string>
#include <vector>

namespace {

enum class Pisarz { Nasz, Sql };
enum class Poprzednik { Brak, WydanieZJednejPartii, DostawaZJednejPartii };
enum class Bufor { Wczytany, TowarPoWczytaniu, NieWczytany };

struct TLinia {
  int towId;
  int typPoz;
  const char* plus;   // SQL text; NULL allowed
  const char* minus;  // SQL text; NULL allowed
  const char* typTowaru = "0";
  int metoda = 1;
  const char* wartosc = nullptr;  // a value-entered line (Metoda 4)
};

struct TPrzypadek {
  const char* nazwa;
  int typDok;
  bool partie;
  Pisarz pisarz;
  std::vector<TLinia> linie;
  Poprzednik poprzednik = Poprzednik::Brak;
  Bufor bufor = Bufor::Wczytany;
};

void PrintTo(const TPrzypadek& p, std::ostream* os) { *os << p.nazwa; }

double Liczba(const char* t) { return std::string(t) == "NULL" ? 0 : std::stod(t); }

class StanyPoZapisach : public trvtest::DocTestNaDzien, public ::testing::WithParamInterface<TPrzypadek> {
protected:
  void SetUp() override {
    DocTestNaDzien::SetUp();
    Natywnie("insert into Magazyn (MagId, Nazwa) values (5, 'Główny');"
             "insert into Towar (TowId, Nazwa, TypTowaru, CenaEw, ObslugaPartii) values"
             " (1, 'Mleko 2%', 0, 2.1, 0), (2, 'Skrzynka plastikowa', 1, 8, 0), (3, 'Transport', 2, 0, 0);"
             "insert into Istw (TowId, MagId, StanMag, CenaMag) values (1, 5, 0, 2.1), (2, 5, 0, 8), (3, 5, 0, 0),"
             " (8, 5, 0, 1.9);");
    const TPrzypadek& c = GetParam();
    if (c.partie)
      // Profile 0 settles lots; profile 1 does not.
      Natywnie("insert into Upgrade (Nr) values (117);"
               "insert into Konfig (ParGrupa, ParNazwa, ParWartosc) values ('ProfilePrtMag', 'A00_Nazwa', 'Partie'),"
               " ('ProfilePrtMag', 'A00_PartieWOkresieOtwartym', '1'), ('ProfilePrtMag', 'A01_Nazwa', 'Bez partii');");
    if (c.bufor != Bufor::NieWczytany) wykazy->OdswiezBuforTowarow(false);
    // Goods the buffer does not hold: its profile keeps it out of lots.
    Natywnie("insert into Towar (TowId, Nazwa, TypTowaru, CenaEw, ObslugaPartii) values (8, 'Kefir', 0, 1.9, 1);");
  }
  void TearDown() override {
    d.reset();
    DocTestNaDzien::TearDown();
  }

  // The goods whose lines are settled on lots.
  std::set<int> Sledzone() const {
    return GetParam().partie ? std::set<int>{1, 2} : std::set<int>{};
  }
  // pokrycie: the lines are expected on their lots (not yet for rows another
  // program stored without them).
  void Sprawdz(const std::string& krok, bool pokrycie = true) {
    const std::set<int> sledzone = Sledzone();
    const auto bledy = trvtest::SprawdzStanyIPartie(baza.get(), {}, pokrycie ? &sledzone : nullptr);
    std::string opis;
    for (const auto& b : bledy) opis += "\n  " + b;
    EXPECT_TRUE(bledy.empty()) << GetParam().nazwa << ", " << krok << ":" << opis;
  }
  // Everything a save may move: stock, lots and their rows.
  std::string Obraz(bool tylkoStany) {
    std::string w;
    auto dodaj = [&](const std::string& sql) {
      TKMQuery q;
      trvtest::Otworz(q, *baza, sql);
      for (; !q.GetEof(); q.Next()) {
        for (int i = 0; i < q.GetFieldCount(); ++i)
          w += (q.GetField(i)->GetIsNull() ? std::string("NULL") : std::string(q.GetField(i)->GetAsString())) + "|";
        w += "\n";
      }
    };
    dodaj("select TowId, MagId, StanMag from Istw order by TowId, MagId");
    if (!tylkoStany) {
      dodaj("select TowId, PMId, Status, Pozostalo, Dostarczono from PrtMag order by TowId, PMId");
      dodaj("select TowId, PMId, Znaczenie, DokId, Kolejnosc, IloscPrt from RozPrtMag"
            " order by TowId, PMId, Znaczenie, DokId, Kolejnosc, IloscPrt");
    }
    return w;
  }
  // The effect of the rows of a document written by another program goes
  // onto Istw as that program would have put it.
  void StanyInnegoProgramu(int dokId) {
    TKMQuery q;
    baza->PowiazQuery(&q);
    q.GetSQL()->SetText("select TowId, TypPoz, TypTowaru, IloscPlus, IloscMinus from PozDok where DokId = " +
                        std::to_string(dokId));
    q.Open();
    for (; !q.GetEof(); q.Next()) {
      const double e = trvtest::EfektLinii(q.GetField(1), q.GetField(2), q.GetField(3), q.GetField(4));
      char t[64];
      std::snprintf(t, sizeof t, "%.4f", e);
      Natywnie("update Istw set StanMag = round(StanMag + " + std::string(t) +
               ", 4) where MagId = 5 and TowId = " + std::to_string(q.GetField(0)->GetAsInteger()) + ";");
    }
  }
  void Wczytaj(int dokId) {
    d = MakeDataModule<TDmTRVDokument>(nullptr, wykazy.get());
    d->Wczytaj(dokId);
    d->GetPozycje();
  }
  // The first line gets one unit more on its side (plus, or minus when it has no plus).
  TDmTRVPozycjeDok* JednostkaWiecejWPierwszejLinii() {
    TDmTRVPozycjeDok* p = d->GetPozycje();
    p->UstawPozycje(0);
    const Extended plus = p->GetIloscPlus(), minus = p->GetIloscMinus();
    if (plus > 0)
      p->UstawIloscICene(2.5, plus + 1, 0, minus);
    else
      p->UstawIloscICene(2.5, plus, 0, minus + 1);
    return p;
  }
  // As the document's window does: the totals, then the save.
  int Zapisz() {
    d->GetPozycje()->PrzeliczDokument(false, nullptr, 0);
    return d->Zapisz();
  }
  int NaszDokument(int typDok, const std::vector<TLinia>& linie, int poprzedni = -1, const std::string& tekst29 = "") {
    d = MakeDataModule<TDmTRVDokument>(nullptr, wykazy.get());
    d->Nowy();
    // A flagged type (10000+) goes in as stored.
    if (typDok >= 10000)
      d->Query->FieldByName("TypDok")->SetAsInteger(typDok);
    else
      d->SetTypDok(static_cast<std::int16_t>(typDok));
    d->SetMagId(5);
    if (poprzedni >= 0) d->SetPoprzedniDokId(poprzedni);
    if (!tekst29.empty()) d->SetTekst(29, tekst29);
    TDmTRVPozycjeDok* p = d->GetPozycje();
    for (const TLinia& l : linie) {
      p->DodajPozycje(l.towId);
      p->SetTypPoz(static_cast<std::int8_t>(l.typPoz));
      if (l.wartosc)
        p->UstawIloscIWartosc(2.5, std::stod(l.wartosc), Liczba(l.plus), 0, Liczba(l.minus));
      else
        p->UstawIloscICene(2.5, Liczba(l.plus), 0, Liczba(l.minus));
      p->SetStawka(2300);
      p->SetTypTowaru(static_cast<std::uint8_t>(Liczba(l.typTowaru)));
    }
    return Zapisz();
  }
  int DokumentSql(int dokId, int typDok, const std::vector<TLinia>& linie, int poprzedni = -1,
                  const std::string& tekst29 = "") {
    const std::string id = std::to_string(dokId);
    Natywnie("insert into Dok (DokId, UzId, MagId, Data, KolejnyWDniu, NrDok, TypDok, Aktywny) values (" + id +
             ", 1, 5, 45366, 1, 'INNY/" + id + "', " + std::to_string(typDok) + ", 1);");
    if (poprzedni >= 0) Natywnie("insert into Zaleznosc values (" + id + ", " + std::to_string(poprzedni) + ");");
    if (!tekst29.empty()) Natywnie("insert into TekstDok values (" + id + ", 29, '" + tekst29 + "');");
    int k = 0;
    for (const TLinia& l : linie) {
      ++k;
      const std::string wartosc = l.wartosc ? l.wartosc : "2.5 * (" + std::string(l.plus) + " - " + l.minus + ")";
      Natywnie("insert into PozDok (DokId, Kolejnosc, NrPozycji, TowId, TypPoz, Stawka, CenaPoRab, CenaPrzedRab,"
               " CenaDet, CenaMag, IloscPlus, IloscMinus, PoziomCen, Metoda, Wartosc, TypTowaru) values (" +
               id + ", " + std::to_string(k) + ", " + std::to_string(k) + ", " + std::to_string(l.towId) + ", " +
               std::to_string(l.typPoz) + ", 2300, 2.5, 2.5, 0, 0, " + l.plus + ", " + l.minus + ", 1, " +
               std::to_string(l.wartosc ? 4 : l.metoda) + ", " + wartosc + ", " + l.typTowaru + ");");
    }
    StanyInnegoProgramu(dokId);
    return dokId;
  }

  TDataModulePtr<TDmTRVDokument> d;
};

TEST_P(StanyPoZapisach, StockAndLotsHoldThroughEverySave) {
  const TPrzypadek& c = GetParam();
  int poprzedni = -1;
  std::string tekst29;
  if (c.poprzednik == Poprzednik::WydanieZJednejPartii) {
    // A lot of 10, then a receipt-issue (PAR_DF) that takes 3 of it on each of two lines.
    NaszDokument(2, {{1, 2, "10", "0"}});
    const int wydanie = NaszDokument(21, {{1, 2, "0", "3"}, {1, 2, "0", "3"}});
    tekst29 = Wartosc("select NrDok from Dok where DokId = " + std::to_string(wydanie));
    ASSERT_FALSE(tekst29.empty());
  } else if (c.poprzednik == Poprzednik::DostawaZJednejPartii) {
    // A delivery whose two lines filled one lot with 4 and 6, and an earlier
    // return of 7 from it, both stored by another program.
    DokumentSql(700, 2, {{1, 2, "4", "0"}, {1, 2, "6", "0"}});
    DokumentSql(701, 4, {{1, 2, "0", "7"}}, 700);
    Natywnie("insert into PrtMag (TowId, PMId, MagId, Status, Data, KolejnyWDniu, CenaZak, Stawka, Pozostalo,"
             " Dostarczono) values (1, 1, 5, 1, 45366, 1, 2.5, 2300, 3, 10);"
             "insert into RozPrtMag (TowId, PMId, Znaczenie, DokId, Kolejnosc, IloscPrt) values"
             " (1, 1, 1, 700, 1, NULL), (1, 1, 0, 700, 1, 4), (1, 1, 0, 700, 2, 6), (1, 1, 0, 701, 1, -7);");
    poprzedni = 700;
  }
  Sprawdz("poprzednik");

  const int id = c.pisarz == Pisarz::Nasz ? NaszDokument(c.typDok, c.linie, poprzedni, tekst29)
                                          : DokumentSql(900, c.typDok, c.linie, poprzedni, tekst29);
  Sprawdz("nowy", c.pisarz == Pisarz::Nasz);

  // Reloaded and saved: stock never moves; lots only for rows another
  // program stored without them.
  std::string przed = Obraz(c.pisarz == Pisarz::Sql && c.partie);
  Wczytaj(id);
  Zapisz();
  EXPECT_EQ(Obraz(c.pisarz == Pisarz::Sql && c.partie), przed) << c.nazwa << ", wczytany i zapisany";
  Sprawdz("wczytany i zapisany");

  // Saved again from memory, and reloaded and saved again: nothing moves.
  przed = Obraz(false);
  Zapisz();
  EXPECT_EQ(Obraz(false), przed) << c.nazwa << ", zapisany ponownie";
  Wczytaj(id);
  Zapisz();
  EXPECT_EQ(Obraz(false), przed) << c.nazwa << ", wczytany ponownie";
  Sprawdz("bez zmian");

  // One line changed by one unit on its side.
  Wczytaj(id);
  TDmTRVPozycjeDok* p = JednostkaWiecejWPierwszejLinii();
  Zapisz();
  Sprawdz("linia zmieniona");

  // The last line removed.
  if (p->GetLiczbaPozycji() > 1) {
    Wczytaj(id);
    p = d->GetPozycje();
    p->UstawPozycje(p->GetLiczbaPozycji() - 1);
    p->UsunPozycje();
    Zapisz();
    Sprawdz("linia usunięta");
  }

  Wczytaj(id);
  d->SetAktywny(false);
  Zapisz();
  Sprawdz("dezaktywowany");

  Wczytaj(id);
  d->SetAktywny(true);
  Zapisz();
  Sprawdz("przywrócony");

  przed = Obraz(false);
  Wczytaj(id);
  Zapisz();
  EXPECT_EQ(Obraz(false), przed) << c.nazwa << ", po przywróceniu";
  Sprawdz("po przywróceniu");
}

// A save that fails at its very end (the change log) is rolled back whole;
// the same element saved again moves stock and lots once.
TEST_P(StanyPoZapisach, ASaveRolledBackAndRetriedMovesStockOnce) {
  const TPrzypadek& c = GetParam();
  int id = 900;
  if (c.pisarz == Pisarz::Nasz) {
    ZapisNieudanyNa("RejestrZmian", [&] { NaszDokument(c.typDok, c.linie); });
    ASSERT_EQ(Wartosc("select count(*) from PozDok"), "0") << c.nazwa;
    id = Zapisz();
    Sprawdz("nowy po błędzie");
  } else {
    DokumentSql(id, c.typDok, c.linie);
  }

  Wczytaj(id);
  JednostkaWiecejWPierwszejLinii();
  const std::string przed = Obraz(false);
  ZapisNieudanyNa("RejestrZmian", [this] { Zapisz(); });
  EXPECT_EQ(Obraz(false), przed) << c.nazwa << ", wycofany";
  Zapisz();
  Sprawdz("zmieniony po błędzie");
  const std::string po = Obraz(false);
  Wczytaj(id);
  Zapisz();
  EXPECT_EQ(Obraz(false), po) << c.nazwa << ", wczytany po błędzie";
}

// Lines of every kind that moves stock (TypPoz 1, 2, 3, 4 and 7), goods and
// packaging, a service that moves nothing.
const std::vector<TLinia> Rozne = {{1, 2, "10", "0"}, {2, 1, "4", "1"}, {1, 3, "2", "0"},
                                   {1, 4, "0", "3"},  {1, 7, "0", "2"}, {3, 2, "5", "0", "2"}};

const TPrzypadek Przypadki[] = {
    {"PZ_nasz", 2, false, Pisarz::Nasz, Rozne},
    {"PZ_nasz_partie", 2, true, Pisarz::Nasz, Rozne},
    {"WZ_nasz_partie", 5, true, Pisarz::Nasz, {{1, 2, "0", "4"}, {2, 2, "0", "1"}, {1, 2, "0", "2"}}},
    {"RW_nasz_partie", 10, true, Pisarz::Nasz, {{1, 2, "0", "4"}, {1, 7, "0", "1"}}},
    {"ZM_ST_VAT_nasz", 100, false, Pisarz::Nasz, {{1, 4, "5", "0"}, {1, 2, "5", "0"}}},
    {"REM_nasz", 16, false, Pisarz::Nasz, {{1, 2, "7", "0"}, {2, 7, "0", "2"}}},
    // Rows of another program: NULL kinds and NULL quantities.
    {"PZ_sql_NULL", 2, false, Pisarz::Sql,
     {{1, 2, "10", "NULL"}, {2, 2, "3", "0", "NULL"}, {1, 7, "NULL", "2"}, {1, 4, "NULL", "1", "NULL"}}},
    {"PZ_sql_NULL_partie", 2, true, Pisarz::Sql,
     {{1, 2, "10", "NULL"}, {2, 2, "3", "0", "NULL"}, {1, 2, "NULL", "2"}}},
    {"WZ_sql_NULL_partie", 5, true, Pisarz::Sql, {{1, 2, "NULL", "4", "NULL"}, {1, 2, "0", "NULL"}}},
    // A kind left parked (TypPoz + 100) moves nothing; a flagged document
    // parks its own kinds and moves nothing either.
    {"PZ_sql_zaparkowany", 2, false, Pisarz::Sql, {{1, 102, "10", "0"}, {1, 2, "3", "0"}}},
    {"PZ_oznaczony_nasz_partie", 10002, true, Pisarz::Nasz, {{1, 2, "10", "0"}, {2, 2, "0", "1"}}},
    // Four decimals: each quantity rounds to three before the difference.
    {"PZ_sql_4_miejsca", 2, false, Pisarz::Sql,
     {{1, 2, "2.0005", "1.0004"}, {2, 4, "0.0015", "3.0004"}, {1, 7, "0", "1.0005"}}},
    {"PZ_sql_4_miejsca_partie", 2, true, Pisarz::Sql, {{1, 2, "2.0005", "1.0004"}, {1, 2, "12.0005", "0"}}},
    // A customer return against an issue that took one lot on two lines.
    {"ZW_PAR_nasz_partie", 8, true, Pisarz::Nasz, {{1, 2, "5", "0"}}, Poprzednik::WydanieZJednejPartii},
    {"ZW_PAR_sql_partie", 8, true, Pisarz::Sql, {{1, 2, "5", "0"}}, Poprzednik::WydanieZJednejPartii},
    // A return to the supplier against a delivery that filled one lot on two lines.
    {"ZW_DOST_nasz_partie", 4, true, Pisarz::Nasz, {{1, 2, "0", "5"}}, Poprzednik::DostawaZJednejPartii},
    {"ZW_DOST_sql_partie", 4, true, Pisarz::Sql, {{1, 2, "0", "5"}, {1, 2, "0", "1"}},
     Poprzednik::DostawaZJednejPartii},
    // Goods added after the buffer was read, and a buffer never read.
    {"PZ_towar_po_buforze_partie", 2, true, Pisarz::Nasz, {{8, 2, "6", "0"}, {1, 2, "4", "0"}}, Poprzednik::Brak,
     Bufor::TowarPoWczytaniu},
    {"WZ_bufor_niewczytany_partie", 5, true, Pisarz::Nasz, {{1, 2, "0", "3"}, {8, 2, "0", "1"}}, Poprzednik::Brak,
     Bufor::NieWczytany},
    // Packaging turnover entered by value with quantities that cancel out.
    {"OBR_OPAK_wartosc_nasz", 1, false, Pisarz::Nasz, {{2, 2, "5", "-5", "1", 4, "40"}, {2, 2, "3", "0", "1"}}},
    {"OBR_OPAK_wartosc_sql_partie", 1, true, Pisarz::Sql, {{2, 2, "5", "-5", "1", 4, "40"}}},
};

INSTANTIATE_TEST_SUITE_P(Dokumenty, StanyPoZapisach, ::testing::ValuesIn(Przypadki),
                         [](const ::testing::TestParamInfo<TPrzypadek>& i) { return std::string(i.param.nazwa); });

}  // namespace
