// Warehouse lots, their allocation rows and details, the recomputation of a
// lot and the transfer of its attributes, on a database built from schema/.
#include "framework/Utrvwder.h"
#include "documents/Utrvnrpm.h"
#include "stock/Utrvprtm.h"
#include "tests/stock/PartieTestBase.h"
#include "trvdb/Trvbaza.h"

#include <memory>

namespace {

using trvtest::PartieTest;

// Runs the lot operations on database rows that a test sets up, then compares what was stored as
// text, with columns joined by '|' and a null shown as NULL. ZnajdzLubDodajPartie makes or finds a
// lot, the RozPrtMag calls attach its allocation rows, PrzeliczPartie derives state and quantities
// from those rows, and TTRVPrtMag reads and saves one lot as an object. The fixture Partie
// supplies the row readers, and PrzeniesienieCech adds a filled source lot and a bare target. The
// save tests send a marker select first and search the SQL that follows it, because unwanted
// writes would not show in the stored rows. Dates are compared as whole day numbers, which D
// produces.
std::string D(int r, int m, int d) { return std::to_string(static_cast<int>(EncodeDate(r, m, d))); }

// The readers below are fixed to TowId 1. Rows of another goods item, or a shop's replica rows,
// need a query of their own.
class Partie : public PartieTest {
protected:
  // A receipt document with a contractor and numbered lines.
  void Dokument(int dokId, const std::string& nrDok, TDateTime data, int kolejny, int kontrId,
                std::vector<std::pair<int, int>> liniePozycje) {
    // The date goes in as a decimal number, so 2013-09-16 is sent as 41533.000000.
    baza->ExecSQL("insert into Dok (DokId, NrDok, Data, KolejnyWDniu, TypDok) values (" + std::to_string(dokId) +
                  ", '" + nrDok + "', " + std::to_string(static_cast<double>(data)) + ", " + std::to_string(kolejny) +
                  ", 1)");
    // A negative kontrId leaves the document without a DokKontr row, as for the issue document in
    // the recomputation test.
    if (kontrId >= 0)
      baza->ExecSQL("insert into DokKontr (DokId, KontrId) values (" + std::to_string(dokId) + ", " +
                    std::to_string(kontrId) + ")");
    // The first number of a pair is the key that allocation rows refer to, the second the line
    // number shown on the document. {1, 3} is found through Kolejnosc 1 and gives the lot
    // NrPozycji 3.
    for (auto [kolejnosc, nr] : liniePozycje)
      baza->ExecSQL("insert into PozDok (DokId, Kolejnosc, NrPozycji, TowId) values (" + std::to_string(dokId) + ", " +
                    std::to_string(kolejnosc) + ", " + std::to_string(nr) + ", 1)");
  }
  // PMId repeats from one goods item to the next, so the lot is picked by both keys. The values
  // come back in the order the columns are named.
  std::string Partia(int pmId, const std::string& kolumny) {
    return Wiersz("select " + kolumny + " from PrtMag where TowId = 1 and PMId = " + std::to_string(pmId));
  }
  // A row reads as meaning|document|line|quantity, where meaning 0 is a quantity, 1 the origin and
  // 2 a quantity kept apart. The full ordering makes the expected lists independent of the order
  // of insertion.
  std::vector<std::string> Rozpisy(int pmId) {
    return Wiersze("select Znaczenie, DokId, Kolejnosc, IloscPrt from RozPrtMag where TowId = 1 and PMId = " +
                   std::to_string(pmId) + " order by DokId, Kolejnosc, Znaczenie");
  }
  std::vector<std::string> Szczegoly(int pmId) {
    return Wiersze("select TypDanych, Tekst from SzczegPrtMag where TowId = 1 and PMId = " + std::to_string(pmId) +
                   " order by TypDanych");
  }
};

TEST_F(Partie, ANewLotHasItsOriginRowAndNoDates) {
  const TDateTime data = EncodeDate(2013, 9, 16);
  // The blank lot number and the expiry 0 both end up as null, and the price 12.34567 is stored
  // with four decimals as 12.3457. The last argument is the day of the origin row, where 0 also
  // means null.
  const int pmId = ZnajdzLubDodajPartie(wykazy.get(), 1, 2, 12.34567, 2300, data, 3, "   ", 0, false, 10, 1, 0);
  EXPECT_EQ(pmId, 1);
  EXPECT_EQ(Partia(pmId, "MagId, Status, Data, KolejnyWDniu, NrPartii, DataWazn, CenaZak, Stawka"),
            "2|1|" + D(2013, 9, 16) + "|3|NULL|NULL|12.3457|2300");
  // The origin row stores no quantity and no day.
  EXPECT_EQ(Wiersze("select Znaczenie, DokId, Kolejnosc, IloscPrt, Dzien from RozPrtMag"),
            (std::vector<std::string>{"1|10|1|NULL|NULL"}));

  TTRVPrtMag partia(wykazy.get(), 0, 0);
  partia.Wczytaj(1, pmId);
  EXPECT_TRUE(partia.Wczytana);
  EXPECT_EQ(partia.DataWazn, 0);
  EXPECT_EQ(partia.Data, data);
  // Null columns come back as different markers: -1 for the contractor and the line number, 0 for
  // a date, an empty string for the lot number.
  EXPECT_EQ(partia.KontrId, -1);
  EXPECT_EQ(partia.NrPozycji, -1);
  EXPECT_EQ(partia.NrPartii, "");
  EXPECT_EQ(partia.Stawka, 2300);

  // The ids count per goods item.
  EXPECT_EQ(ZnajdzLubDodajPartie(wykazy.get(), 1, 2, 1, 800, data, 1, " L/7 ", data + 400, false, 11, 1, data), 2);
  // Item 5 starts again at id 1. The date 0.05 has a time but no whole day, so it counts as no
  // date and is stored as null.
  EXPECT_EQ(ZnajdzLubDodajPartie(wykazy.get(), 5, 2, 1, 800, 0.05, 1, "", 0, false, 11, 2, 0), 1);
  EXPECT_EQ(Wiersz("select Data from PrtMag where TowId = 5"), "NULL");
  // Only a wholly blank number becomes null; one with text keeps its outer spaces.
  EXPECT_EQ(Partia(2, "NrPartii, DataWazn"), " L/7 |" + std::to_string(static_cast<int>(data) + 400));
  EXPECT_EQ(Wiersz("select Dzien from RozPrtMag where DokId = 11 and Kolejnosc = 1"), D(2013, 9, 16));
}

TEST_F(Partie, ASecondSaveOfAReceiptLineFindsItsLotAgain) {
  const TDateTime data = EncodeDate(2014, 3, 5);
  const int pmId = ZnajdzLubDodajPartie(wykazy.get(), 1, 2, 10, 2300, data, 1, "A1", 0, true, 10, 1, 0);
  // This quantity row marks the receipt line as saved, which keeps the next call from reusing lot
  // 1 although price, rate and warehouse agree.
  DodajRozPrtMag(wykazy.get(), 1, pmId, RPM_Ilosc, 10, 1, 6, 0);
  PrzeliczPartie(wykazy.get(), 1, pmId, true, true, true);
  // While the line's quantity rows are there, the lot is not taken again.
  EXPECT_EQ(ZnajdzLubDodajPartie(wykazy.get(), 1, 2, 10, 2300, data, 1, "", 0, true, 10, 1, 0), 2);
  UsunRozPrtMag(wykazy.get(), 1, 2, RPM_Zrodlo, 10, 1);
  baza->ExecSQL("delete from PrtMag where PMId = 2");

  // The document is saved again: its quantity rows are deleted first.
  UsunRozPrtMag(wykazy.get(), 1, pmId, RPM_Ilosc, 10, 1);
  // Recomputing after the quantity rows are gone sets the state to 0, since only the origin row
  // remains. The next call has to find the lot in that state and set it back to 1.
  PrzeliczPartie(wykazy.get(), 1, pmId, true, true, true);
  EXPECT_EQ(Partia(pmId, "Status"), "0");
  const TDateTime nowa = EncodeDate(2014, 3, 6);
  // Date, order within the day, number and expiry all differ from the stored lot and still do not
  // prevent the match. Of these, only the number is left as it was, so A1 stays and "inny" is
  // dropped.
  EXPECT_EQ(ZnajdzLubDodajPartie(wykazy.get(), 1, 2, 10, 2300, nowa, 4, "inny", nowa + 30, true, 10, 1, 0), pmId);
  // Found again: state, date and expiry renewed, the lot number kept, no second origin row.
  EXPECT_EQ(Partia(pmId, "Status, Data, KolejnyWDniu, NrPartii, DataWazn"),
            "1|" + D(2014, 3, 6) + "|4|A1|" + std::to_string(static_cast<int>(nowa) + 30));
  EXPECT_EQ(Rozpisy(pmId), (std::vector<std::string>{"1|10|1|NULL"}));

  // Another price or rate makes a new lot; the old one keeps its origin row.
  struct Przypadek {
    Extended cena;
    std::int16_t stawka;
  };
  // Each case changes one value against the lot's price 10 and rate 2300, so a failure points to
  // the value that was ignored in the search.
  for (const Przypadek& p : {Przypadek{10.5, 2300}, Przypadek{10, 800}}) {
    const int nowy = ZnajdzLubDodajPartie(wykazy.get(), 1, 2, p.cena, p.stawka, nowa, 4, "", 0, true, 10, 1, 0);
    EXPECT_NE(nowy, pmId);
    EXPECT_EQ(Rozpisy(nowy), (std::vector<std::string>{"1|10|1|NULL"}));
    // Takes the new lot's origin row away, so the next case again starts with lot 1 as the only
    // one with an origin row for this line.
    UsunRozPrtMag(wykazy.get(), 1, nowy, RPM_Zrodlo, 10, 1);
  }
  EXPECT_EQ(Rozpisy(pmId), (std::vector<std::string>{"1|10|1|NULL"}));
  // Another warehouse does not find it either.
  EXPECT_NE(ZnajdzLubDodajPartie(wykazy.get(), 1, 3, 10, 2300, nowa, 4, "", 0, true, 10, 1, 0), pmId);
}

TEST_F(Partie, DeletingAllocationRowsByCode) {
  struct Przypadek {
    std::uint8_t kod;
    std::vector<std::string> zostaje;
  };
  const std::vector<Przypadek> przypadki = {
      {RPM_IloscPoza, {"1|10|1|NULL", "0|10|2|4"}},
      {RPM_Ilosc, {"1|10|1|NULL", "0|10|2|4"}},
      {RPM_Zrodlo, {"0|10|1|5", "2|10|1|-1.5", "0|10|2|4"}},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(static_cast<int>(p.kod));
    baza->ExecSQL("delete from RozPrtMag");
    // The quantity 99 is passed on purpose: an origin row stores null instead, as the expected
    // "1|10|1|NULL" shows.
    DodajRozPrtMag(wykazy.get(), 1, 1, RPM_Zrodlo, 10, 1, 99, 0);
    DodajRozPrtMag(wykazy.get(), 1, 1, RPM_Ilosc, 10, 1, 5, 0);
    DodajRozPrtMag(wykazy.get(), 1, 1, RPM_IloscPoza, 10, 1, -1.5, 0);
    DodajRozPrtMag(wykazy.get(), 1, 1, RPM_Ilosc, 10, 2, 4, 0);
    // Lot 2 shares the document and line with lot 1, which shows that the deletion is also limited
    // by lot.
    DodajRozPrtMag(wykazy.get(), 1, 2, RPM_Ilosc, 10, 1, 7, 0);
    UsunRozPrtMag(wykazy.get(), 1, 1, p.kod, 10, 1);
    EXPECT_EQ(Rozpisy(1), p.zostaje);
    EXPECT_EQ(Rozpisy(2), (std::vector<std::string>{"0|10|1|7"}));
  }
  // Works on the rows left by the last case. The new value replaces the 4 and is not added to it,
  // and a negative quantity with three decimals is kept exactly.
  UstawIloscRozPrtMag(wykazy.get(), 1, 1, RPM_Ilosc, 10, 2, -2.125);
  EXPECT_EQ(Wiersz("select IloscPrt from RozPrtMag where PMId = 1 and Kolejnosc = 2"), "-2.125");
}

TEST_F(Partie, AMissingLotRaises2048AndStaysEmpty) {
  TTRVPrtMag partia(wykazy.get(), 1, 1);
  // A leftover value from before the read. The failed read must clear it, or the object would show
  // data of another lot under the new key.
  partia.NrPartii = "x";
  try {
    partia.Wczytaj(1, 7);
    FAIL() << "no error";
  } catch (const ETRVWDError& e) {
    EXPECT_EQ(e.GetKod(), 2048);
    EXPECT_EQ(e.VelDescription(), "Nie powiodła się próba odczytu rekordu partii towaru z tabeli w bazie danych");
  }
  EXPECT_FALSE(partia.Wczytana);
  EXPECT_EQ(partia.NrPartii, "");
  // The key asked for is kept although no row was found; the same holds for SklepId after the
  // failed replica read below.
  EXPECT_EQ(partia.PMId, 7);
  EXPECT_THROW(partia.WczytajKopie(3, 1, 7), ETRVWDError);
  EXPECT_EQ(partia.SklepId, 3);
  // An unread object writes nothing and reads no details.
  partia.Zapisz();
  partia.WczytajSzczegoly();
  EXPECT_FALSE(partia.CzySzczegolyWczytane());
  EXPECT_TRUE(Wiersze("select * from PrtMag").empty());
}

TEST_F(Partie, AShopsReplicaLotWithItsDetails) {
  // The row carries a time of day in 41533.75 and spaces around the delivery number, and it names
  // no order within the day. Reading cuts the date to 41533, trims the number to PZ/1 and answers
  // -1 for the missing order.
  baza->ExecSQL(
      "insert into SklepPrtMag (SklepId, SklepTowId, PMId, SklepMagId, Status, Data, SklepKontrId, NrDostawy, "
      "NrPartii, CenaZak, Stawka, Dostarczono, Pozostalo) values (4, 70, 2, 9, 1, 41533.75, 12, ' PZ/1 ', 'S-1', "
      "3.5, 500, 10, -2)");
  // The second detail belongs to lot 3 of the same shop and item, so a read that ignored the lot
  // would count two.
  baza->ExecSQL("insert into SklepSzczegPrtMag values (4, 70, 2, 101, 'Żółty'), (4, 70, 3, 101, 'obcy')");
  TTRVPrtMag partia(wykazy.get(), 0, 0);
  partia.WczytajKopie(4, 70, 2);
  EXPECT_EQ(partia.SklepId, 4);
  EXPECT_EQ(partia.TowId, 70);
  EXPECT_EQ(partia.MagId, 9);
  EXPECT_EQ(partia.KontrId, 12);
  EXPECT_EQ(partia.Data, 41533);
  EXPECT_EQ(partia.NrDostawy, "PZ/1");
  EXPECT_EQ(partia.Pozostalo, -2);
  EXPECT_EQ(partia.KolejnyWDniu, -1);
  // GetSzczegol comes before the count because it loads the details on demand.
  EXPECT_EQ(partia.GetSzczegol(101), "Żółty");
  EXPECT_EQ(partia.Szczegoly->GetCount(), 1);
}

TEST_F(Partie, RowOperationsJoinTheCallersTransaction) {
  // The caller's transaction is opened first. Each operation below has to work inside it and must
  // not commit, or the rollback could not undo its rows.
  baza->StartTransakcji();
  const int pmId = ZnajdzLubDodajPartie(wykazy.get(), 1, 2, 5, 2300, EncodeDate(2014, 1, 2), 1, "X", 0, false, 10, 1, 0);
  DodajRozPrtMag(wykazy.get(), 1, pmId, RPM_Ilosc, 10, 1, 3, 0);
  DodajSzczegPrtMag(wykazy.get(), 1, pmId, 101, "opis");
  ZmienSzczegPrtMag(wykazy.get(), 1, pmId, 101, "opis 2");
  KopiujPartie(wykazy.get(), 1, pmId, 3, EncodeDate(2014, 1, 3), 1, 800);
  PrzeliczPartie(wykazy.get(), 1, pmId, true, true, true);
  ZapiszLicznikPartii(wykazy.get(), 5);
  // Still open after seven operations, so none of them ended a transaction it had not started.
  EXPECT_TRUE(baza->GetCzyWTransakcji());
  baza->WycofTransakcji();
  // NumDok is in the list because ZapiszLicznikPartii writes the lot counter there, and the
  // counter has to roll back together with the lots.
  for (const char* tabela : {"PrtMag", "RozPrtMag", "SzczegPrtMag", "NumDok"})
    EXPECT_TRUE(Wiersze(std::string("select * from ") + tabela).empty()) << tabela;

  // A failure inside an operation's own transaction leaves nothing behind.
  EXPECT_THROW(ZnajdzLubDodajPartie(wykazy.get(), 1, 2, 2e11, 2300, 0, 1, "", 0, false, 10, 1, 0), ETRVWDError);
  EXPECT_FALSE(baza->GetCzyWTransakcji());
  EXPECT_TRUE(Wiersze("select * from PrtMag").empty());
  // A large negative quantity is refused just like a large price.
  EXPECT_THROW(DodajRozPrtMag(wykazy.get(), 1, 1, RPM_Ilosc, 10, 1, -2e11, 0), ETRVWDError);
  EXPECT_FALSE(baza->GetCzyWTransakcji());
}

TEST_F(Partie, ACopiedLotTakesNumberExpiryAndPrice) {
  const TDateTime data = EncodeDate(2014, 1, 2);
  const int zrodlo = ZnajdzLubDodajPartie(wykazy.get(), 1, 2, 7.25, 2300, data, 1, "S/9", data + 90, false, 10, 1, 0);
  DodajSzczegPrtMag(wykazy.get(), 1, zrodlo, 101, "opis");
  // Warehouse, date, order within the day and rate are given by the caller; number, expiry and
  // price come from the source lot.
  const int kopia = KopiujPartie(wykazy.get(), 1, zrodlo, 3, EncodeDate(2014, 2, 1), 5, 800);
  EXPECT_EQ(kopia, 2);
  EXPECT_EQ(Partia(kopia, "MagId, Status, Data, KolejnyWDniu, NrPartii, DataWazn, CenaZak, Stawka, Pozostalo"),
            "3|1|" + D(2014, 2, 1) + "|5|S/9|" + std::to_string(static_cast<int>(data) + 90) + "|7.25|800|0");
  // The copy has neither allocation rows nor details, and its remaining quantity is 0. A caller
  // who needs them has to add them itself.
  EXPECT_TRUE(Rozpisy(kopia).empty());
  EXPECT_TRUE(Szczegoly(kopia).empty());
  // A source that is not there: the id is answered, nothing is inserted.
  EXPECT_EQ(KopiujPartie(wykazy.get(), 1, 77, 3, data, 1, 800), 3);
  EXPECT_EQ(Wiersze("select PMId from PrtMag where TowId = 1").size(), 2u);
}

TEST_F(Partie, DetailListsInMemory) {
  TList lista;
  // Blank text for a type that is not in the list adds no entry.
  UstawSzczegolPrtMag(&lista, 101, "   ");
  EXPECT_EQ(lista.GetCount(), 0);
  UstawSzczegolPrtMag(&lista, 101, " Seria A ");  // appended as given
  UstawSzczegolPrtMag(&lista, 102, "B");
  EXPECT_EQ(PodajSzczegolPrtMag(&lista, 101), " Seria A ");
  UstawSzczegolPrtMag(&lista, 101, " Seria C ");  // replaced trimmed
  EXPECT_EQ(PodajSzczegolPrtMag(&lista, 101), "Seria C");
  UstawSzczegolPrtMag(&lista, 101, "  ");  // blanks remove it
  EXPECT_EQ(PodajSzczegolPrtMag(&lista, 101), "");
  // These start values differ both from the entry's values and from the reset values, so the
  // checks show that the call really assigned them.
  std::int16_t typ = -1;
  AnsiString tekst = "x";
  // With 101 removed, the entry for 102 has moved up to index 0.
  ASSERT_TRUE(PodajSzczegolPrtMagWgIndeksu(&lista, 0, typ, tekst));
  EXPECT_EQ(typ, 102);
  EXPECT_EQ(tekst, "B");
  // An index past the end answers false and resets both outputs to 0 and an empty string, so no
  // value of an earlier call survives.
  EXPECT_FALSE(PodajSzczegolPrtMagWgIndeksu(&lista, 1, typ, tekst));
  EXPECT_EQ(typ, 0);
  EXPECT_EQ(tekst, "");
  EXPECT_FALSE(PodajSzczegolPrtMagWgIndeksu(&lista, -1, typ, tekst));
  WyczyscSzczegolyPrtMag(&lista);
  EXPECT_EQ(lista.GetCount(), 0);
}

TEST_F(Partie, SavingALotWritesOnlyTheChangedDetails) {
  const int pmId = ZnajdzLubDodajPartie(wykazy.get(), 1, 2, 5, 2300, EncodeDate(2014, 1, 2), 1, "N1", 0, false, 10, 1, 0);
  // The only quantity row of the lot. Its 8 turns up later in Pozostalo, because saving a changed
  // lot also recomputes it.
  DodajRozPrtMag(wykazy.get(), 1, pmId, RPM_Ilosc, 10, 1, 8, 0);
  DodajSzczegPrtMag(wykazy.get(), 1, pmId, 101, "Seria A");
  DodajSzczegPrtMag(wykazy.get(), 1, pmId, 102, "abc");
  DodajSzczegPrtMag(wykazy.get(), 1, pmId, 103, "zbędny");

  TTRVPrtMag partia(wykazy.get(), 1, pmId);
  partia.Wczytaj(1, pmId);
  // Reading the lot leaves its details unread until one is asked for. The save later uses this to
  // leave the detail table alone.
  EXPECT_FALSE(partia.CzySzczegolyWczytane());
  EXPECT_EQ(partia.GetSzczegol(103), "zbędny");
  // The comparison has to respect letter case, or this change from abc to ABC would be lost.
  partia.SetSzczegol(102, "ABC");  // letter case only
  // Blank text marks the detail for deletion, and type 104 below is not stored yet, so one save
  // covers an update, a delete and an insert.
  partia.SetSzczegol(103, "   ");
  partia.SetSzczegol(104, "nowy");
  partia.NrPartii = "  ";
  partia.DataWazn = EncodeDate(2015, 6, 30);
  // The select changes no data; its text only marks a place among the statements sent. The closing
  // quote in the search keeps "1'" from matching the later marker "1b'".
  baza->ExecSQL("select 'przed zapisem 1'");
  partia.Zapisz();
  const std::string wyslane = PoZnaczniku("przed zapisem 1'");
  // Type 101 was loaded but not changed, so no statement may mention it.
  EXPECT_EQ(wyslane.find("TypDanych = 101"), std::string::npos) << wyslane;
  EXPECT_NE(wyslane.find("update SzczegPrtMag set Tekst = 'ABC'"), std::string::npos) << wyslane;
  EXPECT_EQ(Szczegoly(pmId), (std::vector<std::string>{"101|Seria A", "102|ABC", "104|nowy"}));
  EXPECT_EQ(Partia(pmId, "NrPartii, DataWazn, Pozostalo"), "NULL|" + D(2015, 6, 30) + "|8");
  // The same object saved again without a reload writes no detail again.
  baza->ExecSQL("select 'przed zapisem 1b'");
  // This works only if the first save made the written details the new basis for comparison.
  // Otherwise the update, insert and delete would all be sent again.
  partia.Zapisz();
  const std::string ponowne = PoZnaczniku("przed zapisem 1b'");
  EXPECT_EQ(ponowne.find("SzczegPrtMag set"), std::string::npos) << ponowne;
  EXPECT_EQ(ponowne.find("insert into SzczegPrtMag"), std::string::npos) << ponowne;
  EXPECT_EQ(ponowne.find("delete from SzczegPrtMag"), std::string::npos) << ponowne;
  EXPECT_EQ(Szczegoly(pmId), (std::vector<std::string>{"101|Seria A", "102|ABC", "104|nowy"}));
  EXPECT_EQ(Partia(pmId, "NrPartii, DataWazn, Pozostalo"), "NULL|" + D(2015, 6, 30) + "|8");

  // Details never touched: only the lot row and its recomputation are sent.
  TTRVPrtMag druga(wykazy.get(), 1, pmId);
  druga.Wczytaj(1, pmId);
  // 0.05 holds no whole day, so it clears the stored expiry of 2015-06-30.
  druga.DataWazn = 0.05;
  baza->ExecSQL("select 'przed zapisem 2'");
  druga.Zapisz();
  const std::string drugie = PoZnaczniku("przed zapisem 2'");
  // Not even a select on the details is expected, since this object never asked for one.
  EXPECT_EQ(drugie.find("SzczegPrtMag"), std::string::npos) << drugie;
  // The match includes the line break and the space, so it depends on the layout of the statement.
  // DataWazn directly after "set" also shows that the unchanged number is not written before it.
  EXPECT_NE(drugie.find("update PrtMag set\r\n DataWazn = null,"), std::string::npos) << drugie;
  EXPECT_NE(drugie.find(" Pozostalo = coalesce("), std::string::npos) << drugie;
  EXPECT_EQ(Partia(pmId, "DataWazn"), "NULL");
  EXPECT_EQ(Szczegoly(pmId).size(), 3u);
}

// A lot saved as read sends no write: its empty number, the time of its
// expiry date and its stamp stay; a changed number writes just that.
TEST_F(Partie, AnUnchangedLotSaveWritesNothing) {
  const int pmId = ZnajdzLubDodajPartie(wykazy.get(), 1, 2, 5, 2300, EncodeDate(2014, 1, 2), 1, "N1", 0, false, 10, 1, 0);
  DodajSzczegPrtMag(wykazy.get(), 1, pmId, 101, "Seria A");
  // Values a save would not produce itself: an empty number instead of null, and an expiry with a
  // time. A save that wrote these fields back in its usual form would change them.
  baza->ExecSQL("update PrtMag set NrPartii = '', DataWazn = 47000.75, Zmiana = 46000.5 where TowId = 1 and PMId = " +
                std::to_string(pmId));
  // Joining a null gives null in SQL, so coalesce keeps the text readable and lets an empty number
  // be told apart from a null one.
  const std::string kolumny = "coalesce(NrPartii, 'NULL') || '|' || DataWazn || '|' || Zmiana || '|' || Pozostalo";
  const std::string przed = Partia(pmId, kolumny);
  TTRVPrtMag partia(wykazy.get(), 1, pmId);
  partia.Wczytaj(1, pmId);
  // Loads the details too, so the save has them at hand and must still find nothing to write.
  EXPECT_EQ(partia.GetSzczegol(101), "Seria A");
  baza->ExecSQL("select 'przed zapisem 3'");
  partia.Zapisz();
  const std::string wyslane = PoZnaczniku("przed zapisem 3'");
  EXPECT_EQ(wyslane.find("update"), std::string::npos) << wyslane;
  EXPECT_EQ(wyslane.find("insert"), std::string::npos) << wyslane;
  EXPECT_EQ(Partia(pmId, kolumny), przed);
  EXPECT_EQ(Szczegoly(pmId), (std::vector<std::string>{"101|Seria A"}));
  // Changes one field only; the time part in the expiry has to survive this real write as well.
  partia.NrPartii = "L-7";
  partia.Zapisz();
  EXPECT_EQ(Partia(pmId, "NrPartii || '|' || DataWazn"), "L-7|" + Partia(pmId, "DataWazn"));
  // The number was empty, so the earlier text begins "|47000.75|". Reading from position 1 up to
  // the next '|' at position 9 takes 8 characters, the expiry 47000.75.
  EXPECT_EQ(Partia(pmId, "DataWazn"), przed.substr(1, przed.find('|', 1) - 1));
}

TEST_F(Partie, RecomputingALotFromItsAllocationRows) {
  // The receipt with the lower id is also the earlier one. Its line has key 1 but number 3, which
  // shows which of the two reaches the lot.
  Dokument(10, "PZ/13/7", EncodeDate(2013, 9, 16), 2, 55, {{1, 3}});
  Dokument(12, "PZ/13/9", EncodeDate(2013, 9, 18), 1, 56, {{4, 1}});
  Dokument(20, "WZ/13/1", EncodeDate(2013, 9, 20), 1, -1, {{1, 1}});

  // Only the origin row: nothing is left, nothing was delivered.
  DodajRozPrtMag(wykazy.get(), 1, 1, RPM_Zrodlo, 10, 1, 0, 0);
  // The 99s are stale on purpose: the recomputation has to replace them with 0, not leave them
  // because no quantity row exists.
  baza->ExecSQL("insert into PrtMag (TowId, PMId, MagId, Status, Dostarczono, Pozostalo) values (1, 1, 2, 1, 99, 99)");
  PrzeliczPartie(wykazy.get(), 1, 1, true, true, true);
  EXPECT_EQ(Partia(1, "Status, Pozostalo, Dostarczono, Data, NrDostawy, KontrId, NrPozycji, KolejnyWDniu"),
            "0|0|0|" + D(2013, 9, 16) + "|PZ/13/7|55|3|2");

  // Two origin documents and an issue.
  baza->ExecSQL("insert into PrtMag (TowId, PMId, MagId, Status) values (1, 2, 2, 0)");
  // The later receipt's rows go in first, so taking the origin data from whichever row was
  // inserted first would give the wrong document.
  DodajRozPrtMag(wykazy.get(), 1, 2, RPM_Zrodlo, 12, 4, 0, 0);
  DodajRozPrtMag(wykazy.get(), 1, 2, RPM_Ilosc, 12, 4, 4, 0);
  DodajRozPrtMag(wykazy.get(), 1, 2, RPM_Zrodlo, 10, 1, 0, 0);
  DodajRozPrtMag(wykazy.get(), 1, 2, RPM_Ilosc, 10, 1, 6, 0);
  DodajRozPrtMag(wykazy.get(), 1, 2, RPM_Ilosc, 20, 1, -3, 0);
  // Every flag off: only what is left.
  PrzeliczPartie(wykazy.get(), 1, 2, false, false, false);
  // 4 + 6 - 3 leaves 7. State, delivered quantity and date stay as inserted because their flags
  // are off.
  EXPECT_EQ(Partia(2, "Status, Pozostalo, Dostarczono, Data"), "0|7|NULL|NULL");
  PrzeliczPartie(wykazy.get(), 1, 2, true, true, true);
  // Delivered is 4 + 6 = 10, without the issue of 3. The origin data come from document 10, the
  // earlier of the two receipts.
  EXPECT_EQ(Partia(2, "Status, Pozostalo, Dostarczono, Data, NrDostawy, KontrId, NrPozycji"),
            "1|7|10|" + D(2013, 9, 16) + "|PZ/13/7|55|3");
  // A quantity kept apart counts as delivered, not as left.
  DodajRozPrtMag(wykazy.get(), 1, 2, RPM_IloscPoza, 10, 1, 5, 0);
  PrzeliczPartie(wykazy.get(), 1, 2, true, true, true);
  // The 5 raises delivered from 10 to 15, while the remaining quantity stays at 7.
  EXPECT_EQ(Partia(2, "Status, Pozostalo, Dostarczono"), "1|7|15");
  EXPECT_NE(Partia(2, "Zmiana"), "NULL");

  // A lot without an origin row keeps its origin data and delivered quantity.
  baza->ExecSQL("insert into PrtMag (TowId, PMId, MagId, Status, Dostarczono, NrDostawy) values (1, 3, 2, 1, 4, 'R')");
  DodajRozPrtMag(wykazy.get(), 1, 3, RPM_Ilosc, 20, 1, -1, 0);
  PrzeliczPartie(wykazy.get(), 1, 3, true, true, true);
  // The remaining quantity may go below zero, here to -1, and the lot keeps state 1.
  EXPECT_EQ(Partia(3, "Status, Pozostalo, Dostarczono, NrDostawy"), "1|-1|4|R");
}

class PrzeniesienieCech : public Partie {
protected:
  void SetUp() override {
    // The base set-up has to run first, as the statements below use its database connection.
    Partie::SetUp();
    // The ".4" is joined to the day number and makes 41533.4, a date with a time. That and the
    // spaces around both texts let the tests see whether the transfer cleans its values.
    baza->ExecSQL(
        "insert into PrtMag (TowId, PMId, MagId, Status, Data, NrDostawy, NrPozycji, Dostarczono, NrPartii, DataWazn) "
        "values (1, 1, 2, 1, " + D(2013, 9, 16) + ".4, ' PZ/13/7 ', 3, 12.5, ' L-01 ', " + D(2014, 1, 31) + ")");
    DodajSzczegPrtMag(wykazy.get(), 1, 1, 101, "Seria");
    DodajSzczegPrtMag(wykazy.get(), 1, 1, 103, "Kolor");
    // The target has no number, expiry, details or change stamp, so whatever appears there later
    // came from a transfer.
    baza->ExecSQL("insert into PrtMag (TowId, PMId, MagId, Status) values (1, 2, 3, 1)");
  }
};

TEST_F(PrzeniesienieCech, TheTargetGetsNumberExpiryDescriptionsAndSourceDelivery) {
  // The source has no detail 102, so this one has to disappear: descriptions are replaced as a
  // set, not merged.
  DodajSzczegPrtMag(wykazy.get(), 1, 2, 102, "stary opis");
  // The target lot comes before the source, each preceded by its goods item. The four flags choose
  // number, expiry, descriptions and source delivery data.
  PrzeniesCechyPartii(wykazy.get(), 1, 2, 1, 1, true, true, true, true);
  EXPECT_EQ(Partia(2, "NrPartii, DataWazn"), "L-01|" + D(2014, 1, 31));
  // The delivery data are stored as details of their own: 41533.4 becomes 20130916 under 1101, the
  // delivery number is trimmed under 1102, and line number and delivered quantity follow under
  // 1103 and 1104.
  EXPECT_EQ(Szczegoly(2), (std::vector<std::string>{"101|Seria", "103|Kolor", "1101|20130916", "1102|PZ/13/7",
                                                    "1103|3", "1104|12.5"}));

  // A lot that descends from this one gets the first delivery's data.
  baza->ExecSQL("insert into PrtMag (TowId, PMId, MagId, Status, Data, NrDostawy, Dostarczono) "
                "values (1, 3, 4, 1, " + D(2014, 5, 5) + ", 'MM/1', 2)");
  // Lot 2 already carries details 1101 to 1104, and these are passed on unchanged. Details 101 and
  // 103 stay behind because the description flag is off.
  PrzeniesCechyPartii(wykazy.get(), 1, 3, 1, 2, false, false, false, true);
  EXPECT_EQ(Szczegoly(3), (std::vector<std::string>{"1101|20130916", "1102|PZ/13/7", "1103|3", "1104|12.5"}));
  EXPECT_EQ(Partia(3, "NrPartii, DataWazn"), "NULL|NULL");
}

TEST_F(PrzeniesienieCech, NothingIsWrittenWhereNothingDiffers) {
  struct Przypadek {
    const char* opis;
    int cel, zrodlo;
    bool nrPartii, dataWazn, opisy, daneZrodlowe;
  };
  // A source without expiry against a target without one, the source as its
  // own target, negative ids and a missing lot: the target is not touched.
  baza->ExecSQL("insert into PrtMag (TowId, PMId, MagId, Status) values (1, 4, 3, 1)");
  // A missing or negative source raises no error. In the last case both lots lack number and
  // descriptions, so even with those flags set there is nothing to write.
  const std::vector<Przypadek> przypadki = {
      {"bez terminu", 2, 4, false, true, false, false},
      {"to samo", 1, 1, true, true, true, true},
      {"ujemny", 2, -1, true, true, true, true},
      {"brak zrodla", 2, 9, true, true, true, true},
      {"opisy puste", 2, 4, true, false, true, false},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    PrzeniesCechyPartii(wykazy.get(), 1, p.cel, 1, p.zrodlo, p.nrPartii, p.dataWazn, p.opisy, p.daneZrodlowe);
    // Both targets were inserted without a change stamp, and a real transfer sets one, as checked
    // further down. A null stamp therefore shows that the row was not written.
    EXPECT_EQ(Partia(p.cel, "Zmiana"), "NULL");
  }
  EXPECT_FALSE(baza->GetCzyWTransakcji());

  // A source without expiry clears a target's expiry.
  baza->ExecSQL("update PrtMag set DataWazn = " + D(2015, 1, 1) + " where PMId = 2");
  // The same source and flag as in the first case, but now the target has an expiry, so the lots
  // differ and the null is carried over.
  PrzeniesCechyPartii(wykazy.get(), 1, 2, 1, 4, false, true, false, false);
  EXPECT_EQ(Partia(2, "DataWazn"), "NULL");
  EXPECT_NE(Partia(2, "Zmiana"), "NULL");
  // Source descriptions all empty remove the target's.
  DodajSzczegPrtMag(wykazy.get(), 1, 2, 104, "opis");
  PrzeniesCechyPartii(wykazy.get(), 1, 2, 1, 4, false, false, true, false);
  EXPECT_TRUE(Szczegoly(2).empty());
}

}  // namespace
