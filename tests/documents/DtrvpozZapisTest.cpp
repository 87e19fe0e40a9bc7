// The line write on a database built from schema/: PozDok rows by the lines'
// order, the stock of the document's warehouses, flagged documents, removed
// lines with their rule rows, texts, batches and settlements, the lot
// allocations of the lines, and the whole road through the document's save.
#include "documents/Dtrvdok.h"
#include "documents/Dtrvpoz.h"
#include "qx7data/Kmquery.h"
#include "documents/Utrvrozp.h"
#include "tests/documents/DocTestDb.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/DateUtils.h"

#include <algorithm>
#include <string>

namespace {

// Fixture for the line write. Warehouse 5 starts with 100 of goods 1, 50 of goods 2 and 20 of
// goods 7, and warehouse 7 with none, so each expected stock below is one of these figures plus or
// minus the line quantities. Tests either build a document in memory or put rows in by SQL and
// load them with Wczytaj(), then save and read the tables back.
class ZapisPozycji : public trvtest::DokumentNaDzien {
protected:
  void SetUp() override {
    DokumentNaDzien::SetUp();
    Natywnie("insert into Towar (TowId, Nazwa, TypTowaru, CenaEw) values (1, 'Mleko 2%', 0, 2.1),"
             " (2, 'Chleb razowy', 0, 3.2), (3, 'Transport', 2, 0), (7, 'Cukier biały', 0, 3.5);"
             "insert into Istw (TowId, MagId, StanMag, CenaMag) values (1, 5, 100, 2.1), (2, 5, 50, 3.2),"
             " (7, 5, 20, 3.5), (1, 7, 0, 2.1), (2, 7, 0, 3.2), (7, 7, 0, 3.5);"
             "insert into Magazyn (MagId, Nazwa) values (5, 'Główny'), (7, 'Sklep przy Długiej');");
    wykazy->OdswiezBuforTowarow(false);
    // Writes counted by triggers: prepared batches run past the statement log.
    std::string liczniki = "create table Licznik (Co TEXT);";
    // Each entry becomes one trigger: kiedy is the verb, tabela the watched table, co the text
    // stored in Licznik. IlePolecen() compares that text exactly, so a co spelled differently from
    // the test's string would count 0 and let the checks that expect 0 pass without proving
    // anything.
    const struct {
      const char* kiedy;
      const char* tabela;
      const char* co;
    } zdarzenia[] = {{"insert", "PozDok", "insert into PozDok"},     {"update", "PozDok", "update PozDok"},
                     {"delete", "PozDok", "delete from PozDok"},     {"update", "Istw", "update Istw"},
                     {"insert", "Partia", "insert into Partia"},     {"update", "Partia", "update Partia"},
                     {"delete", "Partia", "delete from Partia"},     {"insert", "RozPrtMag", "insert into RozPrtMag"},
                     {"update", "RozPrtMag", "update RozPrtMag"},    {"delete", "RozPrtMag", "delete from RozPrtMag"},
                     {"update", "PrtMag", "update PrtMag"},          {"delete", "TekstPoz", "delete from TekstPoz"}};
    int n = 0;
    // The number n keeps the trigger names apart, Licz1 to Licz12. An after-update trigger also
    // fires when the new values equal the old ones, so a count of 0 means that no row was
    // rewritten, not merely that no value changed.
    for (const auto& z : zdarzenia)
      liczniki += std::string("create trigger Licz") + std::to_string(++n) + " after " + z.kiedy + " on " + z.tabela +
                  " begin insert into Licznik (Co) values ('" + z.co + "'); end;";
    Natywnie(liczniki);
    d = MakeDataModule<TDmTRVDokument>(nullptr, wykazy.get());
  }
  // A stored document and its line rows, natively.
  void Dokument(int dokId, int typDok, int magId = 5, int aktywny = 1) {
    // Writes the Dok row alone. Neither this nor Wiersz() touches Istw, so a test that needs the
    // stock to include its stored lines has to raise StanMag itself.
    Natywnie("insert into Dok (DokId, UzId, MagId, Data, KolejnyWDniu, NrDok, TypDok, Aktywny) values (" +
             std::to_string(dokId) + ", 1, " + std::to_string(magId) + ", 45366, 1, 'D/" + std::to_string(dokId) +
             "', " + std::to_string(typDok) + ", " + std::to_string(aktywny) + ");");
  }
  // A line with its whole quantity in IloscPlus. The price serves both before and after a rebate
  // of 0, and Wartosc is price times quantity: 2.5 * 10 gives 25. With nr left negative the line
  // number equals kolejnosc.
  void Wiersz(int dokId, int kolejnosc, int towId, int typPoz, double plus, double cena = 2.5, int nr = -1) {
    Natywnie("insert into PozDok (DokId, Kolejnosc, NrPozycji, TowId, TypPoz, Stawka, CenaPoRab, CenaDet, IloscPlus,"
             " IloscMinus, PoziomCen, Metoda, CenaDomyslna, CenaPrzedRab, RabatProc, Wartosc, CenaMag, TypTowaru,"
             " IleWZgrzewce) values (" +
             std::to_string(dokId) + ", " + std::to_string(kolejnosc) + ", " +
             std::to_string(nr < 0 ? kolejnosc : nr) + ", " + std::to_string(towId) + ", " + std::to_string(typPoz) +
             ", 2300, " + std::to_string(cena) + ", 0, " + std::to_string(plus) + ", 0, 1, 1, 0, " +
             std::to_string(cena) + ", 0, " + std::to_string(cena * plus) + ", 0, 0, 0);");
  }
  std::string Stan(int towId, int magId) {
    return Wartosc("select StanMag from Istw where TowId = " + std::to_string(towId) +
                   " and MagId = " + std::to_string(magId));
  }
  // Rows written since the last save started, by statement kind.
  int IlePolecen(const std::string& co) { return Ile("Licznik", "Co = '" + co + "'"); }
  // Licznik is emptied first because the native inserts made while a test sets up fire the same
  // triggers; without that their rows would be counted as the save's own.
  int Zapisz() {
    Natywnie("delete from Licznik;");
    return d->Zapisz();
  }
  // A fresh module takes the place of the old one, so what follows works on what was really stored
  // and not on values left in memory.
  void Wczytaj(int dokId) {
    d = MakeDataModule<TDmTRVDokument>(nullptr, wykazy.get());
    d->Wczytaj(dokId);
  }

};

// One document goes through four saves, and each section starts from the stock the one before it
// left, so the sections cannot be reordered or run alone.
TEST_F(ZapisPozycji, LinesFollowTheDocumentThroughOrderWarehouseAndActivity) {
  Nowy(5);
  Linia(1, 2, 10);
  // Kind 4 takes goods out where kind 2 brings them in: the 2 given here lowers bread from 50 to
  // 48, while the two milk lines raise milk by 10 and 3, from 100 to 113.
  Linia(2, 4, 2);
  Linia(1, 2, 3);
  const int id = Zapisz();
  const std::string dok = "DokId = " + std::to_string(id);
  EXPECT_EQ(Ile("PozDok", dok), 3);
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(Ile("PozDok", dok + " and Kolejnosc = " + std::to_string(k) + " and NrPozycji = " + std::to_string(k)), 1) << k;
  EXPECT_EQ(IlePolecen("insert into PozDok"), 3);
  // One update per goods item: 10 + 3 of milk, -2 of bread.
  EXPECT_EQ(IlePolecen("update Istw"), 2);
  EXPECT_EQ(Stan(1, 5), "113");
  EXPECT_EQ(Stan(2, 5), "48");
  EXPECT_EQ(Stan(7, 5), "20");
  // Zmiana is null on all the goods put in by SetUp(), so a filled one shows which goods the save
  // stamped: milk and bread, but not sugar, which has no line here.
  EXPECT_EQ(Ile("Towar", "Zmiana is not null"), 2);
  EXPECT_EQ(Ile("Towar", "TowId = 7 and Zmiana is not null"), 0);

  // Line 2 dragged before line 1: both rows renumbered, no stock moves.
  Wczytaj(id);
  TDmTRVPozycjeDok* p = d->GetPozycje();
  p->UstawPozycje(1);
  // UstawPozycje() counts from 0, so the current line is the second one, and it trades places with
  // the first. Kolejnosc is the key that texts, batches and allocations refer to, so it stays with
  // its line; only NrPozycji changes.
  p->QLinie->Exchange(0);
  Zapisz();
  EXPECT_EQ(IlePolecen("update PozDok"), 2);
  // The counts cannot be negative, so a sum of 0 proves that each of them is 0. The same short
  // form is used in the tests below.
  EXPECT_EQ(IlePolecen("insert into PozDok") + IlePolecen("delete from PozDok"), 0);
  EXPECT_EQ(IlePolecen("update Istw"), 0);
  EXPECT_EQ(Wartosc("select NrPozycji from PozDok where Kolejnosc = 2 and " + dok), "1");
  EXPECT_EQ(Wartosc("select NrPozycji from PozDok where Kolejnosc = 1 and " + dok), "2");
  EXPECT_EQ(Stan(1, 5), "113");

  // To warehouse 7: taken back in 5, applied in 7.
  Wczytaj(id);
  d->SetMagId(7);
  Zapisz();
  // Milk goes 113 - 13 = 100 in warehouse 5 and 0 + 13 = 13 in warehouse 7. Bread goes 48 + 2 = 50
  // and 0 - 2 = -2, so the stock may fall below zero.
  EXPECT_EQ(Stan(1, 5), "100");
  EXPECT_EQ(Stan(2, 5), "50");
  EXPECT_EQ(Stan(1, 7), "13");
  EXPECT_EQ(Stan(2, 7), "-2");

  // Deactivated: the stored effect goes, nothing comes.
  Wczytaj(id);
  d->SetAktywny(false);
  Zapisz();
  EXPECT_EQ(Stan(1, 7), "0");
  EXPECT_EQ(Stan(2, 7), "0");
  // Warehouse 5 already got its goods back when the document moved, so it must not be credited a
  // second time. The lines themselves stay stored, as the next check shows.
  EXPECT_EQ(Stan(1, 5), "100");
  EXPECT_EQ(Ile("PozDok", dok), 3);
}

TEST_F(ZapisPozycji, AFlaggedDocumentMovesNoStockAndParksItsKinds) {
  Nowy(5);
  // With this document type the line's kind is stored raised by 100, so 2 becomes 102, and the
  // save leaves Istw alone.
  d->Query->FieldByName("TypDok")->SetAsInteger(10002);
  Linia(1, 2, 10);
  const int id = Zapisz();
  EXPECT_EQ(Wartosc("select TypPoz from PozDok where DokId = " + std::to_string(id)), "102");
  EXPECT_EQ(Stan(1, 5), "100");
  EXPECT_EQ(IlePolecen("update Istw"), 0);
  TDmTRVPozycjeDok* p = d->GetPozycje();
  p->UstawPozycje(0);
  // The raised kind belongs to the table only. The lines in memory must still answer 2 after the
  // save, because the next save compares and stores from them.
  EXPECT_EQ(p->GetTypPoz(), 2);
  EXPECT_EQ(p->GetKodTypuPoz(), 2);

  // Saved again, from memory and after loading afresh: the line is unchanged.
  Zapisz();
  EXPECT_EQ(IlePolecen("update PozDok") + IlePolecen("insert into PozDok"), 0);
  Wczytaj(id);
  d->GetPozycje();
  Zapisz();
  // After a fresh load the stored 102 has to count as equal to the kind 2 in memory. If the 100
  // were not taken off on reading, or were added twice, the row would be written again with a
  // wrong kind.
  EXPECT_EQ(IlePolecen("update PozDok") + IlePolecen("insert into PozDok"), 0);
  EXPECT_EQ(Wartosc("select TypPoz from PozDok where DokId = " + std::to_string(id)), "102");
  EXPECT_EQ(Stan(1, 5), "100");
}

TEST_F(ZapisPozycji, ARemovedLineTakesItsRowsWithIt) {
  Dokument(30, 5);
  Wiersz(30, 1, 1, 2, 10);
  Wiersz(30, 2, 7, 2, 4);
  Natywnie("insert into RegulaPozDok (DokId, Kolejnosc) values (30, 1), (30, 2), (30, 2);"
           "insert into TekstPoz (DokId, Kolejnosc, Znaczenie, Tekst) values (30, 1, 1, 'Pierwsza'),"
           " (30, 2, 1, 'Druga'), (30, 2, 2, 'Uwagi');"
           "insert into Partia (DokId, Kolejnosc, TypPartii, TowId, Pozostalo) values (30, 1, 0, 1, 10), (30, 2, 0, 7, 4);"
           "update Istw set StanMag = StanMag + 10 where TowId = 1 and MagId = 5;"
           "update Istw set StanMag = StanMag + 4 where TowId = 7 and MagId = 5;");
  Wczytaj(30);
  TDmTRVPozycjeDok* p = d->GetPozycje();
  // UsunPozycje() works on the current line, so the line has to be chosen first.
  p->UstawPozycje(1);
  p->UsunPozycje();
  Zapisz();
  EXPECT_EQ(Ile("PozDok", "DokId = 30"), 1);
  // Line 2's rows go, line 1's stay.
  for (const char* tabela : {"PozDok", "RegulaPozDok", "TekstPoz"}) {
    EXPECT_EQ(Ile(tabela, "DokId = 30 and Kolejnosc = 1"), 1) << tabela;
    EXPECT_EQ(Ile(tabela, "DokId = 30 and Kolejnosc = 2"), 0) << tabela;
  }
  EXPECT_EQ(Ile("Partia", "DokId = 30"), 1);
  EXPECT_EQ(IlePolecen("delete from TekstPoz"), 2);
  // Only the removed line's effect is taken back: 24 - 4 = 20 for goods 7, while goods 1 keeps its
  // 110.
  EXPECT_EQ(Stan(7, 5), "20");
  EXPECT_EQ(Stan(1, 5), "110");
}

TEST_F(ZapisPozycji, ASettledBatchIsNotRemovedAndTheSaveLeavesNothing) {
  Dokument(30, 5);
  Wiersz(30, 1, 1, 2, 10);
  Wiersz(30, 2, 7, 2, 4);
  // Document 12 needs no lines. It is the settling side of the batch row below, and its id has to
  // turn up in the error text.
  Dokument(12, 5);
  Natywnie("insert into Partia (DokId, Kolejnosc, TypPartii, TowId, Pozostalo) values (30, 2, 0, 7, 1);"
           "insert into RozliczeniePartii (RozDokId, RozKolejnosc, PrtDokId, PrtKolejnosc, Rozliczenie)"
           " values (12, 1, 30, 2, 3);");
  Wczytaj(30);
  TDmTRVPozycjeDok* p = d->GetPozycje();
  p->UstawPozycje(1);
  p->UsunPozycje();
  p->UstawPozycje(0);
  // The other line is changed from 10 to 12 as well, so that the failed save has more to undo than
  // the refused removal.
  p->UstawIloscICene(2.5, 12, 0, 0);
  try {
    d->Zapisz();
    FAIL() << "saved";
  } catch (const ETRVWDError& e) {
    EXPECT_EQ(e.GetKod(), 2045);
    AnsiString komunikat, opis;
    e.GetTekstyBledu(komunikat, opis);
    EXPECT_EQ(komunikat, "Usuwanie partii rozliczonej");
    const std::string koniec = "(id dokumentu rozliczającego: 12, id towaru: 7)";
    // Checked with ASSERT because the subtraction below is unsigned: with a shorter text it would
    // wrap round to a huge position and substr() would throw.
    ASSERT_GE(opis.size(), koniec.size());
    EXPECT_EQ(opis.substr(opis.size() - koniec.size()), koniec);
  }
  EXPECT_FALSE(baza->GetCzyWTransakcji());
  EXPECT_EQ(Ile("PozDok", "DokId = 30"), 2);
  EXPECT_EQ(Ile("PozDok", "DokId = 30 and IloscPlus = 10"), 1);
  EXPECT_EQ(Ile("Partia", "DokId = 30 and Kolejnosc = 2"), 1);
  EXPECT_EQ(Stan(1, 5), "100");
  EXPECT_EQ(Ile("RejestrZmian"), 0);
}

TEST_F(ZapisPozycji, RemovingEveryLineTakesBackTheDocumentsSettlements) {
  Dokument(20, 2);
  Wiersz(20, 1, 1, 2, 10);
  Natywnie("insert into Partia (DokId, Kolejnosc, TypPartii, TowId, Pozostalo) values (20, 1, 0, 1, 6);");
  Dokument(30, 5);
  Wiersz(30, 1, 1, 2, 4);
  Natywnie("insert into RozliczeniePartii (RozDokId, RozKolejnosc, PrtDokId, PrtKolejnosc, Rozliczenie)"
           " values (30, 1, 20, 1, 4);"
           "insert into TekstPoz (DokId, Kolejnosc, Znaczenie, Tekst) values (30, 1, 1, 'Mleko');");
  Wczytaj(30);
  d->GetPozycje()->UsunPozycje();
  Zapisz();
  EXPECT_EQ(Ile("PozDok", "DokId = 30"), 0);
  EXPECT_EQ(Ile("TekstPoz", "DokId = 30"), 0);
  EXPECT_EQ(Ile("RozliczeniePartii"), 0);
  EXPECT_EQ(Wartosc("select Pozostalo from Partia where DokId = 20"), "2");
  // Document 20 was never opened here, yet it gets a change stamp because the save altered a batch
  // that belongs to it.
  EXPECT_EQ(Ile("Dok", "DokId = 20 and Zmiana is not null"), 1);
  // The stored line was put in without raising the stock, so taking back its 4 gives 100 - 4 = 96.
  EXPECT_EQ(Stan(1, 5), "96");
}

TEST_F(ZapisPozycji, ALineWithoutGoodsIsNotStoredButKeepsItsTexts) {
  Dokument(30, 5);
  Wiersz(30, 1, 1, 2, 10);
  Wiersz(30, 2, 7, 2, 4);
  Natywnie("insert into TekstPoz (DokId, Kolejnosc, Znaczenie, Tekst) values (30, 2, 1, 'Bez towaru');");
  Wczytaj(30);
  TDmTRVPozycjeDok* p = d->GetPozycje();
  p->UstawPozycje(1);
  // Two sorts of line without goods are covered: this one had goods and lost them, and the one
  // added next never gets any. Neither may leave a PozDok row.
  p->QLinie->FieldByName("TowId")->SetNull();
  p->DodajPozycje(-1);
  Zapisz();
  EXPECT_EQ(Ile("PozDok", "DokId = 30"), 1);
  EXPECT_EQ(Ile("PozDok", "DokId = 30 and Kolejnosc = 1"), 1);
  // This is where such a line differs from a removed one: UsunPozycje() takes the texts along,
  // while a line that merely has no goods loses its PozDok row and keeps its text.
  EXPECT_EQ(Ile("TekstPoz", "DokId = 30 and Kolejnosc = 2"), 1);
}

TEST_F(ZapisPozycji, ADocumentLoadedWithBatchesAndSettlementsKeepsThem) {
  Dokument(20, 2);
  Wiersz(20, 1, 1, 2, 10);
  Natywnie("insert into Partia (DokId, Kolejnosc, TypPartii, TowId, Pozostalo, Cecha1, DataWazn)"
           " values (20, 1, 1, 1, 6, 'LOT-7', 45400);");
  Dokument(30, 5);
  Wiersz(30, 1, 1, 2, 4);
  Natywnie("insert into Partia (DokId, Kolejnosc, TypPartii, TowId, Pozostalo) values (30, 1, 0, 1, 4);"
           "insert into RozliczeniePartii (RozDokId, RozKolejnosc, PrtDokId, PrtKolejnosc, Rozliczenie)"
           " values (30, 1, 20, 1, 4);");
  // Document 20 owns a batch that another document settles, and document 30 owns one and settles
  // another. Loading and saving either must leave the batch rows unwritten, not written again with
  // equal values.
  for (int dokId : {20, 30}) {
    Wczytaj(dokId);
    d->GetPozycje();
    Zapisz();
    EXPECT_EQ(IlePolecen("update Partia") + IlePolecen("insert into Partia") + IlePolecen("delete from Partia"), 0)
        << dokId;
  }
  // The feature text and the date are checked by value, since a batch rebuilt from its line alone
  // would come back without them.
  EXPECT_EQ(Ile("Partia", "DokId = 20 and Pozostalo = 6 and Cecha1 = 'LOT-7' and DataWazn = 45400"), 1);
  EXPECT_EQ(Ile("Partia", "DokId = 30 and Pozostalo = 4"), 1);
  EXPECT_EQ(Ile("RozliczeniePartii", "RozDokId = 30 and PrtDokId = 20 and Rozliczenie = 4"), 1);
}

// ---------------------------------------------------------------- lots

class PartiePozycji : public ZapisPozycji {
protected:
  // Switches the lot handling on, so it has to run before the test makes or loads its document.
  // The goods are changed by SQL, hence the second refresh of the goods buffer. It fills Zmiana on
  // all goods, so the stamp check used on Towar in the first test would tell nothing here.
  void Partie() {
    Natywnie("insert into Upgrade (Nr) values (117);"
             "insert into Konfig (ParGrupa, ParNazwa, ParWartosc) values ('ProfilePrtMag', 'A00_Nazwa', 'Standard'),"
             " ('ProfilePrtMag', 'A01_Nazwa', 'Partie'), ('ProfilePrtMag', 'A01_PartieWOkresieOtwartym', '1');"
             "update Towar set ObslugaPartii = 1, Zmiana = 45366.4;");
    wykazy->OdswiezBuforTowarow(false);
  }
  // Stored receipt 30 in warehouse 5: 10 of goods 1 at 4.50, and goods 1's lot 1 at that price.
  void DostawaZPartia() {
    // No allocation is written here: each test adds the rows it needs with Rozpis(). The stock is
    // not raised either.
    Dokument(30, 2);
    Wiersz(30, 1, 1, 2, 10, 4.5);
    Lot(1, 1, 4.5);
  }
  // The lines' current line asks for a new lot of 10 of goods 1.
  void NowaPartia(TDmTRVPozycjeDok* p) {
    // The allocations are loaded before the list is asked for and added to. The lot id -2 stands
    // for a lot still to be made, and its quantity of 10 matches the line's, so callers must use a
    // line of 10.
    p->WczytajRozPrtMag();
    TList* rozpis = p->GetRozPrtMag(true);
    const int j = DodajRozPrtMagJednejPoz(rozpis, wykazy.get(), 1, -2);
    static_cast<TTRVRozPrtMagJednejPoz*>(rozpis->Get(j))->IloscPrt = 10;
  }
  // A new receipt of 10 of goods 1 at 4.50 whose line asks for a new lot.
  void DostawaZNowaPartia() {
    Nowy(2);
    Linia(1, 2, 10, 0, 4.5);
    NowaPartia(d->GetPozycje());
  }
  // Automatic lot numbers: "L" and four digits, the counter at 41.
  void NumeryPartii() { Natywnie("insert into NumDok (TypNumeru, Licznik, Format) values (1001, 41, 'L\\4N');"); }
  // A column of the lot the document's origin allocation names.
  std::string PartiaDokumentu(int dokId, const std::string& kolumna) {
    // Works for a document with a single allocation of Znaczenie 0. The lot is looked up by PMId
    // alone, although lots are numbered per goods, so it also relies on the test having lots of
    // one goods item only.
    return Wartosc("select " + kolumna + " from PrtMag where PMId = (select PMId from RozPrtMag where Znaczenie = 0"
                   " and DokId = " + std::to_string(dokId) + ")");
  }
  // Lot numbers start again for each goods item: (1, 1) and (7, 1) are two different lots.
  // Pozostalo starts at 0 and Zmiana stays null, so a filled Zmiana later shows that the save
  // recomputed the lot.
  void Lot(int towId, int pmId, double cena) {
    Natywnie("insert into PrtMag (TowId, PMId, MagId, Status, CenaZak, Stawka, Pozostalo) values (" +
             std::to_string(towId) + ", " + std::to_string(pmId) + ", 5, 1, " + std::to_string(cena) + ", 2300, 0);");
  }
  // The quantity is passed as SQL text so that a test can give NULL or an exact figure such as
  // 10.0004.
  void Rozpis(int towId, int pmId, int znaczenie, int dokId, int kolejnosc, const std::string& ilosc) {
    Natywnie("insert into RozPrtMag (TowId, PMId, Znaczenie, DokId, Kolejnosc, IloscPrt) values (" +
             std::to_string(towId) + ", " + std::to_string(pmId) + ", " + std::to_string(znaczenie) + ", " +
             std::to_string(dokId) + ", " + std::to_string(kolejnosc) + ", " + ilosc + ");");
  }
  std::vector<std::string> Rozpisy(int dokId) {
    std::vector<std::string> w;
    TKMQuery q;
    baza->PowiazQuery(&q);
    q.GetSQL()->SetText("select TowId, PMId, Znaczenie, Kolejnosc, IloscPrt from RozPrtMag where DokId = " +
                        std::to_string(dokId) + " order by Kolejnosc, TowId, PMId, Znaczenie");
    q.Open();
    for (; !q.GetEof(); q.Next()) {
      std::string s;
      for (int i = 0; i < 5; ++i)
        s += (i ? "|" : "") + (q.GetField(i)->GetIsNull() ? std::string("NULL") : q.GetField(i)->GetAsString());
      w.push_back(s);
    }
    return w;
  }
  // The lines' write alone, as the update calls it, without the lot settlement.
  void ZapiszPozycje(int dokId) {
    d->TrybZapisu = 1;
    Natywnie("delete from Licznik;");
    TTRVTransakcja t(baza.get());
    d->GetPozycje()->Zapisz(dokId, true, 5);
    t.Zatwierdz();
  }
};

// Partie() is left out on purpose: with lot handling off, rows of any Znaczenie go, the one
// without a quantity included, and the lot itself is not stamped.
TEST_F(PartiePozycji, WithoutLotsEveryStoredAllocationGoes) {
  DostawaZPartia();
  Rozpis(1, 1, 0, 30, 1, "10");
  Rozpis(1, 1, 1, 30, 1, "NULL");
  Rozpis(1, 1, 5, 30, 1, "3");
  Wczytaj(30);
  ZapiszPozycje(30);
  EXPECT_TRUE(Rozpisy(30).empty());
  EXPECT_EQ(Ile("PrtMag", "Zmiana is not null"), 0);
}

TEST_F(PartiePozycji, ALineOfOtherGoodsLosesAllItsAllocations) {
  Partie();
  Dokument(30, 2);
  Wiersz(30, 1, 1, 2, 10, 4.5);
  Wiersz(30, 2, 7, 2, 2, 4.5);
  Lot(1, 1, 4.5);
  Lot(7, 1, 4.5);
  Rozpis(1, 1, 0, 30, 1, "10");
  Rozpis(1, 1, 5, 30, 1, "3");
  Rozpis(7, 1, 0, 30, 2, "2");
  Wczytaj(30);
  TDmTRVPozycjeDok* p = d->GetPozycje();
  p->UstawPozycje(0);
  p->QLinie->FieldByName("TowId")->SetAsInteger(2);
  ZapiszPozycje(30);
  EXPECT_EQ(Rozpisy(30), (std::vector<std::string>{"7|1|0|2|2"}));
  // The lot the line left is recomputed; the kept one is not touched.
  EXPECT_EQ(Ile("PrtMag", "TowId = 1 and Zmiana is not null"), 1);
  EXPECT_EQ(Ile("PrtMag", "TowId = 7 and Zmiana is not null"), 0);
}

TEST_F(PartiePozycji, AnEqualQuantityAtThreeDecimalsWritesNothing) {
  Partie();
  DostawaZPartia();
  // 10.0004 and the line's 10 are both 10.000 at three decimals, so they count as equal. The
  // stored figure must stay 10.0004 and not be tidied to 10.
  Rozpis(1, 1, 0, 30, 1, "10.0004");
  Wczytaj(30);
  ZapiszPozycje(30);
  EXPECT_EQ(Rozpisy(30), (std::vector<std::string>{"1|1|0|1|10.0004"}));
  EXPECT_EQ(IlePolecen("insert into RozPrtMag") + IlePolecen("update RozPrtMag") +
                IlePolecen("delete from RozPrtMag") + IlePolecen("update PrtMag"),
            0);
}

TEST_F(PartiePozycji, AReceiptWhoseText119BecomesZeroMovesItsAllocationsToKind2) {
  Partie();
  DostawaZPartia();
  Rozpis(1, 1, 0, 30, 1, "10");
  Rozpis(1, 1, 1, 30, 1, "NULL");
  Wczytaj(30);
  d->SetTekst(119, "0");
  TDmTRVPozycjeDok* p = d->GetPozycje();
  p->UstawPozycje(0);
  // The quantity changes together with the text, so the expected row has both a new Znaczenie and
  // a new amount: 0 with 10 becomes 2 with 12. The row of Znaczenie 1 stays as it was.
  p->UstawIloscICene(4.5, 12, 0, 0);
  ZapiszPozycje(30);
  EXPECT_EQ(Rozpisy(30), (std::vector<std::string>{"1|1|1|1|NULL", "1|1|2|1|12"}));
}

TEST_F(PartiePozycji, ANewLotWithoutAPriceTakesTheLinesPriceByLotMode) {
  Partie();
  const struct {
    // The line is priced 4.5 and its CenaMag is 3.2. As the two differ, the lot's price tells
    // which one was taken: the line price for type 2, CenaMag for type 16.
    int typDok;
    const char* cenaZak;
  } przypadki[] = {{2, "4.5"}, {16, "3.2"}};
  for (const auto& c : przypadki) {
    Nowy(c.typDok);
    Linia(1, 2, 10, 0, 4.5);
    TDmTRVPozycjeDok* p = d->GetPozycje();
    p->SetCenaMag(3.2);
    NowaPartia(p);
    // Mode 1 keeps the lot settlement out, so the lot can only come from the write of the lines.
    d->TrybZapisu = 1;
    const int id = Zapisz();
    EXPECT_EQ(PartiaDokumentu(id, "CenaZak"), c.cenaZak) << c.typDok;
    EXPECT_EQ(Ile("RozPrtMag", "DokId = " + std::to_string(id) + " and Znaczenie = 0 and IloscPrt = 10"), 1);
  }
}

TEST_F(PartiePozycji, AReceiptWithLotsSavedAgainUnchangedWritesNoRow) {
  Partie();
  Nowy(2);
  d->SetKontrId(77);
  d->SetTekst(1, "dostawa poranna");
  Linia(1, 2, 10, 0, 4.5);
  Linia(7, 2, 5, 0, 3.9);
  // As the document's window saves: the totals, then the save.
  d->GetPozycje()->PrzeliczDokument(false, nullptr, 0);
  const int id = Zapisz();
  Wczytaj(id);
  d->GetTekst(1);
  // The totals are worked out again from the loaded values, so they must come to exactly what was
  // stored; a rounding difference would show as a written row.
  d->GetPozycje()->PrzeliczDokument(false, nullptr, 0);
  const std::string zmiana = Wartosc("select Zmiana from Dok where DokId = " + std::to_string(id));
  const std::string wpisy = Wartosc("select count(*) from RejestrZmian");
  // A Zmiana stamped by the second save would carry this time, which the comparison with the saved
  // value is there to catch.
  SetClock([] { return EncodeDateTime(2024, 3, 15, 11, 0, 0, 0); });
  const long long przed = baza->ZapisaneWiersze();
  // Called on d and not through Zapisz(), which would first delete from Licznik between the two
  // readings of the row count.
  d->Zapisz();
  EXPECT_EQ(baza->ZapisaneWiersze() - przed, 0);
  EXPECT_EQ(Wartosc("select Zmiana from Dok where DokId = " + std::to_string(id)), zmiana);
  EXPECT_EQ(Wartosc("select count(*) from RejestrZmian"), wpisy);
}

// An issue settled against the lots of a receipt, reloaded and saved as it
// is: its lines, allocations and lots stay as the first save left them.
TEST_F(PartiePozycji, AnIssueSettledAgainstLotsSavedAgainUnchangedWritesNoRow) {
  Partie();
  Nowy(2);
  Linia(1, 2, 10, 0, 4.5);
  Linia(7, 2, 6, 0, 3.9);
  d->GetPozycje()->PrzeliczDokument(false, nullptr, 0);
  Zapisz();
  Nowy(5);
  Linia(1, 2, 0, 4, 6);
  Linia(7, 2, 0, 2, 5);
  d->GetPozycje()->PrzeliczDokument(false, nullptr, 0);
  const int id = Zapisz();
  // Guards the rest of the test: without one allocation per issued line the comparison below would
  // hold without any lots being involved.
  ASSERT_EQ(Ile("RozPrtMag", "DokId = " + std::to_string(id) + " and Znaczenie = 0"), 2);
  // One text holding all allocations, all lots with their balance and the document's lines. The
  // inner selects are sorted so that equal data gives equal text. A missing quantity is turned
  // into -1, because NULL would make its whole entry NULL and group_concat would drop it silently.
  const std::string kStan =
      "select (select group_concat(TowId || ':' || PMId || ':' || Znaczenie || ':' || DokId || ':' || Kolejnosc || ':' ||"
      " coalesce(IloscPrt, -1), ';') from (select * from RozPrtMag order by TowId, PMId, Znaczenie, DokId, Kolejnosc) R)"
      " || '|' || (select group_concat(TowId || ':' || PMId || ':' || Pozostalo, ';') from"
      " (select * from PrtMag order by TowId, PMId) P)"
      " || '|' || (select group_concat(Kolejnosc || ':' || CenaMag || ':' || Netto, ';') from"
      " (select * from PozDok where DokId = " + std::to_string(id) + " order by Kolejnosc) L)";
  const std::string stan = Wartosc(kStan);
  Wczytaj(id);
  d->GetPozycje()->PrzeliczDokument(false, nullptr, 0);
  const long long przed = baza->ZapisaneWiersze();
  d->Zapisz();
  EXPECT_EQ(baza->ZapisaneWiersze() - przed, 0);
  EXPECT_EQ(Wartosc(kStan), stan);
}

TEST_F(PartiePozycji, AReceiptGetsItsLotThroughTheDocumentsSave) {
  Partie();
  Nowy(2);
  Linia(1, 2, 10, 0, 4.5);
  const int id = Zapisz();
  const std::string dok = std::to_string(id);
  // The settlement leaves two rows for the line: Znaczenie 0 with the quantity received and
  // Znaczenie 1, the lot's origin, without a quantity.
  EXPECT_EQ(Rozpisy(id), (std::vector<std::string>{"1|1|0|1|10", "1|1|1|1|NULL"}));
  EXPECT_EQ(Wartosc("select Pozostalo from PrtMag where TowId = 1 and PMId = 1"), "10");
  EXPECT_EQ(Stan(1, 5), "110");

  // Unchanged: nothing moves.
  Wczytaj(id);
  d->GetPozycje();
  Zapisz();
  EXPECT_EQ(IlePolecen("update Istw") + IlePolecen("insert into RozPrtMag") + IlePolecen("delete from RozPrtMag") +
                IlePolecen("update PozDok"),
            0);
  EXPECT_EQ(Stan(1, 5), "110");
  EXPECT_EQ(Rozpisy(id), (std::vector<std::string>{"1|1|0|1|10", "1|1|1|1|NULL"}));

  // In save mode 1 the settlement does not run: a new line gets no lot.
  Wczytaj(id);
  d->TrybZapisu = 1;
  Linia(7, 2, 5, 0, 3.9);
  Zapisz();
  // The stock still moves in this mode, 20 + 5 = 25; only the allocation is left out.
  EXPECT_EQ(Stan(7, 5), "25");
  EXPECT_EQ(Ile("PozDok", "DokId = " + dok), 2);
  EXPECT_EQ(Ile("RozPrtMag", "DokId = " + dok + " and Kolejnosc = 2"), 0);

  // Deactivated: the stock goes back and the lot keeps its origin row.
  Wczytaj(id);
  d->SetAktywny(false);
  Zapisz();
  // Both lines are taken back, 110 - 10 = 100 and 25 - 5 = 20. The quantity row goes with them,
  // and only the origin row of Znaczenie 1 remains.
  EXPECT_EQ(Stan(1, 5), "100");
  EXPECT_EQ(Stan(7, 5), "20");
  EXPECT_EQ(Rozpisy(id), (std::vector<std::string>{"1|1|1|1|NULL"}));
}

}  // namespace

// Lines read again into the same lines object read their lot links again:
// saved unchanged, the document keeps them.
TEST_F(PartiePozycji, LinesReadAgainKeepTheirLotLinks) {
  Partie();
  DostawaZPartia();
  Rozpis(1, 1, 0, 30, 1, "10");
  Wczytaj(30);
  TDmTRVPozycjeDok* p = d->GetPozycje();
  // The order matters: the links are loaded first and the lines are then read again over them. If
  // the lines object still took the links for loaded, the write would find lines without links and
  // delete the stored row.
  p->WczytajRozPrtMag();
  p->Wczytaj();
  ZapiszPozycje(30);
  EXPECT_EQ(Rozpisy(30), (std::vector<std::string>{"1|1|0|1|10"}));
}

// A save rolled back gives back the automatic lot numbers it handed out: the
// retry takes them from the counter again, and the next document's lot gets
// the next number, not the same one.
TEST_F(PartiePozycji, ARolledBackSaveGivesItsLotNumbersBack) {
  Partie();
  NumeryPartii();
  DostawaZNowaPartia();
  // The failure is set on the change log table, and the same document is saved again right after
  // it. The number has to be given back both in NumDok and in the line's memory.
  ZapisNieudanyNa("RejestrZmian", [this] { Zapisz(); });
  const int pierwsza = Zapisz();
  EXPECT_EQ(Wartosc("select Licznik from NumDok where TypNumeru = 1001"), "42");
  DostawaZNowaPartia();
  const int druga = Zapisz();
  // The counter stood at 41, so the first saved lot gets 42, padded to L0042, and the second
  // L0043. A number lost in the failed save would have shifted both by one.
  EXPECT_EQ(PartiaDokumentu(pierwsza, "NrPartii"), "L0042");
  EXPECT_EQ(PartiaDokumentu(druga, "NrPartii"), "L0043");
}

// A new lot asked for by a line, saved twice from memory: the second save
// makes no second lot and moves nothing.
TEST_F(PartiePozycji, ANewLotSavedAgainFromMemoryStaysOne) {
  Partie();
  NumeryPartii();
  DostawaZNowaPartia();
  const int id = Zapisz();
  // The lot count, the lots' total balance, the stock, the number counter and the document's
  // allocations in one text, so a second lot or a repeated movement shows in at least one part.
  auto obraz = [&] {
    return Wartosc("select count(*) from PrtMag") + "|" + Wartosc("select sum(Pozostalo) from PrtMag") + "|" +
           Stan(1, 5) + "|" + Wartosc("select Licznik from NumDok where TypNumeru = 1001") + "|" +
           std::to_string(Ile("RozPrtMag", "DokId = " + std::to_string(id)));
  };
  const std::string po = obraz();
  EXPECT_EQ(Wartosc("select count(*) from PrtMag"), "1");
  // After the first save the line has to name the lot it was given. If it still asked for lot -2,
  // this save would make another one and raise the counter again.
  Zapisz();
  EXPECT_EQ(obraz(), po);
}
