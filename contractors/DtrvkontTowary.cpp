// The goods of suppliers and producers: Dostawca rows, the supplier blocks
// of shops (SklepFlagi, SklepNarzDost), Towar.Producent, and the goods the
// shops' replicas tie to a supplier.
#include "context/Dwykazy.h"
#include "context/Utrvkcen.h"
#include "contractors/Dtrvkont.h"
#include "framework/Dtrvelem.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Velcont.h"
#include "trvdb/Trvbaza.h"

namespace {

constexpr int TabelaKontrahentow = 4;

// Runs the statement and puts every non-NULL first column into the set.
int Pobierz(TDmTRVWDWykazy* wykazy, const AnsiString& sql, TVelSetOfIntegers& towIds) {
  // The set is emptied before the query, so the result replaces its old content.
  towIds.Clear();
  auto q = OtworzZapytanie(wykazy->Baza, sql);
  for (q->First(); !q->GetEof(); q->Next())
    if (!q->GetField(0)->GetIsNull()) towIds.Add(q->GetField(0)->GetAsInteger());
  return towIds.GetCount();
}

// The contractor's flag column (Dostawca, Producent): -1 without a row.
int FlagaKontrahenta(TDmTRVWDWykazy* wykazy, const char* kolumna, int kontrId) {
  // The column name goes into the statement as it is, so it must be a literal from this code and
  // never a text from outside.
  auto q = OtworzZapytanie(wykazy->Baza,
                           AnsiString("select ") + kolumna + " from Kontrahent where KontrId = " + IntToStr(kontrId));
  // Callers compare the result with 0 or 1 exactly, which keeps a missing contractor apart from
  // one whose flag is off.
  if (q->GetEof()) return -1;
  return q->GetField(0)->GetAsInteger() != 0 ? 1 : 0;
}

void StempelTowaru(TDmTRVWDWykazy* wykazy, int towId) {
  wykazy->Baza->ExecSQL("update Towar set Zmiana = getdate(), ZmianaIstotna = getdate() where TowId = " +
                        IntToStr(towId));
}

void StempelKontrahenta(TDmTRVWDWykazy* wykazy, int kontrId) {
  wykazy->Baza->ExecSQL("update Kontrahent set Zmiana = getdate() where KontrId = " + IntToStr(kontrId));
}

// Stamps the flag rows of the goods item in every shop, since the condition names no SklepId.
void StempelFlagWszystkichSklepow(TDmTRVWDWykazy* wykazy, int towId) {
  wykazy->Baza->ExecSQL("update SklepFlagi set Zmiana = getdate(), ZmianaIstotna = getdate()\r\nwhere TowId = " +
                        IntToStr(towId));
}

// The flag and the stamp are written each time; the "+P" log entry appears only when the
// contractor was not a producer before.
void OznaczProducenta(TDmTRVWDWykazy* wykazy, int kontrId, bool byl) {
  wykazy->Baza->ExecSQL("update Kontrahent set Producent = 1, Zmiana = getdate() where KontrId = " +
                        IntToStr(kontrId));
  if (!byl) wykazy->Baza->RejestrujZmiane(305, "+P", TabelaKontrahentow, kontrId, -1, "");
}

bool CzyCentrala(TDmTRVWDWykazy* wykazy) {
  int ile = 0;
  return wykazy->CzyCentralaSieci(ile, false);
}

bool CzySklep(TDmTRVWDWykazy* wykazy) {
  int nr = 0, ile = 0;
  return wykazy->CzySklepSieci(nr, ile, false);
}

// Gives the goods of towIds producer kontrId (ustaw) or takes it from them,
// each goods item only where that changes something; true when any did.
bool ZmienProducentaTowarow(TDmTRVWDWykazy* wykazy, int kontrId, const TVelSetOfIntegers& towIds, bool ustaw) {
  const bool centrala = CzyCentrala(wykazy);
  TVelSetOfIntegers obecne;
  // Read before the loop, so each item is compared with the state before this change.
  PobierzTowaryProducenta(wykazy, kontrId, obecne);
  const AnsiString producent = ustaw ? IntToStr(kontrId) : AnsiString("null");
  bool zmiana = false;
  for (int i = 0; i < towIds.GetCount(); ++i) {
    const int towId = towIds.GetValues(i);
    // One comparison serves both directions. With item 5 already tied to the producer and items 5
    // and 6 given, setting skips 5 and updates 6, while taking away clears 5 and skips 6. Goods of
    // another producer are therefore never cleared by a removal.
    if (obecne.Contains(towId) == ustaw) continue;
    wykazy->Baza->ExecSQL("update Towar set Producent = " + producent +
                          ", Zmiana = getdate(), ZmianaIstotna = getdate() where TowId = " + IntToStr(towId));
    // At the head office the shops' flag rows of the goods item are stamped along with the item
    // itself.
    if (centrala) StempelFlagWszystkichSklepow(wykazy, towId);
    zmiana = true;
  }
  return zmiana;
}

}  // namespace

// ------------------------------------------------------------- readers

int PobierzTowaryDostawcy(TDmTRVWDWykazy* wykazy, int kontrId, TVelSetOfIntegers& towIds) {
  return Pobierz(wykazy, "select TowId from Dostawca where KontrId = " + IntToStr(kontrId), towIds);
}

// Lists the goods this supplier may be given, including those it already supplies.
// JestTowaremDostawcy is NULL when no Dostawca row ties the two. Only at a chain's shop, and only
// for goods with a CKU and a supplier block, does that NULL leave the item out.
int PobierzTowaryDostepneDlaDostawcy(TDmTRVWDWykazy* wykazy, int kontrId, TVelSetOfIntegers& towIds) {
  towIds.Clear();
  const bool sklep = CzySklep(wykazy);
  auto q = OtworzZapytanie(wykazy->Baza,
                           "select TowId, CKU, BlokDostawcow,\r\n"
                           " (select KontrId from Dostawca where TowId = Towar.TowId and KontrId = " +
                               IntToStr(kontrId) +
                               ") as JestTowaremDostawcy\r\n"
                               "from Towar\r\n"
                               "order by TowId");
  for (q->First(); !q->GetEof(); q->Next()) {
    // At a chain's shop the head office chooses the suppliers of its
    // blocked goods.
    if (sklep && !Trim(q->FieldByName("CKU")->GetAsString()).empty() &&
        q->FieldByName("BlokDostawcow")->GetAsInteger() != 0 && q->FieldByName("JestTowaremDostawcy")->GetIsNull())
      continue;
    towIds.Add(q->FieldByName("TowId")->GetAsInteger());
  }
  return towIds.GetCount();
}

// A null ograniczenie means no limit, while an empty one means that nothing can match. Outside a
// chain's shop the answer is an empty set and 0.
int PobierzTowaryZBlokadaDostawcow(TDmTRVWDWykazy* wykazy, TVelSetOfIntegers& towIds,
                                   const TVelSetOfIntegers* ograniczenie) {
  towIds.Clear();
  if (!CzySklep(wykazy)) return 0;
  TKMQuery q;
  wykazy->Baza->PowiazQuery(&q);
  q.SetForwardOnly(true);
  AnsiString sql =
      "/* Wyszukiwanie towarow z blokadami dostawcow */\r\n"
      "select TowId from Towar\r\n"
      "where CKU <> '' and BlokDostawcow <> 0\r\n";
  // Up to 255 ids go into the statement itself. With 256 or more the query reads all blocked goods
  // and the Contains test in the loop does the narrowing, so that test must stay even though it
  // looks redundant for short lists.
  if (ograniczenie && ograniczenie->GetIsEmpty())
    q.SetOpenEmpty(true);
  else if (ograniczenie && ograniczenie->GetCount() <= 255)
    sql += "and   TowId in (\r\n" + ListaIdowNaTekst(ograniczenie, 1, 16) + ")\r\n";
  sql += "order by TowId";
  q.GetSQL()->SetText(sql);
  q.Open();
  for (q.First(); !q.GetEof(); q.Next()) {
    const int towId = q.GetField(0)->GetAsInteger();
    if (!ograniczenie || ograniczenie->Contains(towId)) towIds.Add(towId);
  }
  return towIds.GetCount();
}

// A SklepNarzDost row counts only while the shop's SklepFlagi row for the same goods has its block
// on; supplier rows under a lifted block are not returned.
int PobierzBlokadyDostawcyWSklepie(int sklepId, TDmTRVWDWykazy* wykazy, int kontrId, TVelSetOfIntegers& towIds) {
  return Pobierz(wykazy,
                 "select SND.TowId from SklepNarzDost SND, SklepFlagi SF\r\n"
                 "where SND.SklepId = SF.SklepId and SF.SklepId = " +
                     IntToStr(sklepId) +
                     "\r\n"
                     "and   SND.TowId = SF.TowId\r\n"
                     "and   SF.BlokDostawcow <> 0\r\n"
                     "and   SND.KontrId = " +
                     IntToStr(kontrId),
                 towIds);
}

// Goes from the shop's goods through its supplier links to its contractors and matches the
// contractor by KontrId. The SklepTowId and SklepKontrId keys are compared within one shop, so
// SklepId is fixed in all three tables.
int PobierzTowaryDostawcyZeSklepu(int sklepId, TDmTRVWDWykazy* wykazy, int kontrId, TVelSetOfIntegers& towIds) {
  const AnsiString sklep = IntToStr(sklepId);
  return Pobierz(wykazy,
                 "select ST.TowId from SklepTowar ST, SklepDost SD, SklepKontr SK\r\n"
                 "where ST.SklepId = " +
                     sklep + "\r\nand   SD.SklepId = " + sklep + "\r\nand   SK.SklepId = " + sklep +
                     "\r\n"
                     "and   ST.SklepTowId = SD.SklepTowId\r\n"
                     "and   SD.SklepKontrId = SK.SklepKontrId\r\n"
                     "and   SK.KontrId = " +
                     IntToStr(kontrId),
                 towIds);
}

// The same path over all shops at once. SklepId has to be part of both joins, otherwise a row of
// one shop could meet a row of another that carries the same key.
int PobierzTowaryDostawcyZeSklepow(TDmTRVWDWykazy* wykazy, int kontrId, TVelSetOfIntegers& towIds) {
  return Pobierz(wykazy,
                 "select ST.TowId from SklepTowar ST, SklepDost SD, SklepKontr SK\r\n"
                 "where ST.SklepId = SD.SklepId and ST.SklepTowId = SD.SklepTowId\r\n"
                 "and   SD.SklepId = SK.SklepId and SD.SklepKontrId = SK.SklepKontrId\r\n"
                 "and   SK.KontrId = " +
                     IntToStr(kontrId),
                 towIds);
}

// For a negative kontrId it returns before writing jestProducentem, so a caller that passes the
// pointer must give the variable a value first. The pointer itself may be null.
int PobierzTowaryProducenta(TDmTRVWDWykazy* wykazy, int kontrId, TVelSetOfIntegers& towIds, bool* jestProducentem) {
  towIds.Clear();
  if (kontrId < 0) return 0;
  Pobierz(wykazy, "select TowId from Towar where Producent = " + IntToStr(kontrId), towIds);
  if (jestProducentem) *jestProducentem = FlagaKontrahenta(wykazy, "Producent", kontrId) == 1;
  return towIds.GetCount();
}

// ------------------------------------------------------------- changers

void DodajTowaryDostawcy(TDmTRVWDWykazy* wykazy, int kontrId, const TVelSetOfIntegers& towIds) {
  // Links, stamps, flag and log entry belong to one transaction; Zatwierdz is reached only when
  // every statement has gone through.
  TTRVTransakcja transakcja(wykazy->Baza);
  const AnsiString kontr = IntToStr(kontrId);
  TVelSetOfIntegers obecne;
  PobierzTowaryDostawcy(wykazy, kontrId, obecne);
  bool dodane = false;
  for (int i = 0; i < towIds.GetCount(); ++i) {
    const int towId = towIds.GetValues(i);
    if (obecne.Contains(towId)) continue;
    const AnsiString tow = IntToStr(towId);
    // The purchase price starts as the item's CenaEw and the discount as 0. Because the values are
    // selected from Towar, a TowId without a row there inserts nothing.
    wykazy->Baza->ExecSQL("insert into Dostawca (KontrId, TowId, CenaZak, RabatOdWart)\r\nselect " + kontr + ", " +
                          tow + ", CenaEw, 0.0\r\nfrom Towar where TowId = " + tow);
    StempelTowaru(wykazy, towId);
    dodane = true;
  }
  TTRVKontrolaCentralna* kc = wykazy->KontrolaCentralna;
  // The flag depends on goods being given, not on new links: if item 7 is already linked and the
  // flag is 0, nothing is inserted, yet the flag turns 1 and "+D" is logged. Central control with
  // ZarzDostK set leaves the flag alone. This branch stamps the contractor itself, so the other
  // one is needed only for plain additions.
  if (!towIds.GetIsEmpty() && !(kc && kc->ZarzDostK) && FlagaKontrahenta(wykazy, "Dostawca", kontrId) == 0) {
    wykazy->Baza->ExecSQL("update Kontrahent set Dostawca = 1, Zmiana = getdate() where KontrId = " + kontr);
    wykazy->Baza->RejestrujZmiane(305, "+D", TabelaKontrahentow, kontrId, -1, "");
  } else if (dodane) {
    StempelKontrahenta(wykazy, kontrId);
  }
  transakcja.Zatwierdz();
}

// Deletes and stamps only goods that are really tied to the supplier. The contractor's Dostawca
// flag stays as it is even when the last item goes.
void UsunTowaryDostawcy(TDmTRVWDWykazy* wykazy, int kontrId, const TVelSetOfIntegers& towIds) {
  TTRVTransakcja transakcja(wykazy->Baza);
  TVelSetOfIntegers obecne;
  PobierzTowaryDostawcy(wykazy, kontrId, obecne);
  bool usuniete = false;
  for (int i = 0; i < towIds.GetCount(); ++i) {
    const int towId = towIds.GetValues(i);
    if (!obecne.Contains(towId)) continue;
    wykazy->Baza->ExecSQL("delete from Dostawca where KontrId = " + IntToStr(kontrId) +
                          " and TowId = " + IntToStr(towId));
    StempelTowaru(wykazy, towId);
    usuniete = true;
  }
  if (usuniete) StempelKontrahenta(wykazy, kontrId);
  transakcja.Zatwierdz();
}

void DodajBlokadyDostawcyWSklepie(int sklepId, TDmTRVWDWykazy* wykazy, int kontrId, const TVelSetOfIntegers& towIds) {
  TTRVTransakcja transakcja(wykazy->Baza);
  const AnsiString sklep = IntToStr(sklepId);
  TVelSetOfIntegers zFlagami, zablokowane;
  // Tells the goods that already have a flag row in this shop, whatever its block, from those that
  // need one inserted.
  Pobierz(wykazy, "select TowId from SklepFlagi where SklepId = " + sklep + " order by SklepId, TowId", zFlagami);
  PobierzBlokadyDostawcyWSklepie(sklepId, wykazy, kontrId, zablokowane);
  for (int i = 0; i < towIds.GetCount(); ++i) {
    const int towId = towIds.GetValues(i);
    if (zablokowane.Contains(towId)) continue;
    const AnsiString tow = IntToStr(towId);
    // An existing flag row keeps its other blocks and only gains the supplier block; a new row
    // starts with the other blocks at 0.
    if (zFlagami.Contains(towId))
      wykazy->Baza->ExecSQL(
          "update SklepFlagi set BlokDostawcow = 1, Zmiana = getdate(), ZmianaIstotna = getdate()\r\n"
          "where SklepId = " +
          sklep + " and TowId = " + tow);
    else
      wykazy->Baza->ExecSQL(
          "insert into SklepFlagi (SklepId, TowId, BlokDostawcow, BlokCenyZak, BlokCenSp, BlokZmian, Zmiana, "
          "ZmianaIstotna, ZmianaTylkoCen)\r\n"
          "values (" +
          sklep + ", " + tow + ", 1, 0, 0, 0, getdate(), getdate(), getdate())");
    wykazy->Baza->ExecSQL("insert into SklepNarzDost (SklepId, TowId, KontrId)\r\nvalues (" + sklep + ", " + tow +
                          ", " + IntToStr(kontrId) + ")");
    StempelTowaru(wykazy, towId);
  }
  transakcja.Zatwierdz();
}

// Takes the supplier off the goods it is allowed for in this shop. With odblokuj false the block
// stays on even when no supplier remains.
void UsunBlokadyDostawcyWSklepie(int sklepId, TDmTRVWDWykazy* wykazy, int kontrId, const TVelSetOfIntegers& towIds,
                                 bool odblokuj) {
  TTRVTransakcja transakcja(wykazy->Baza);
  const AnsiString sklep = IntToStr(sklepId);
  TVelSetOfIntegers zablokowane;
  PobierzBlokadyDostawcyWSklepie(sklepId, wykazy, kontrId, zablokowane);
  for (int i = 0; i < towIds.GetCount(); ++i) {
    const int towId = towIds.GetValues(i);
    if (!zablokowane.Contains(towId)) continue;
    const AnsiString tow = IntToStr(towId);
    // The supplier's row must go before the test below; otherwise "not exists" would still find it
    // and the block would never be lifted. With suppliers 3 and 8 allowed, removing 3 keeps the
    // block and removing 8 as well lifts it.
    wykazy->Baza->ExecSQL("delete from SklepNarzDost\r\nwhere SklepId = " + sklep + "\r\nand   TowId = " + tow +
                          "\r\nand   KontrId = " + IntToStr(kontrId));
    // The block is lifted only when no allowed supplier is left.
    if (odblokuj)
      wykazy->Baza->ExecSQL("update SklepFlagi set BlokDostawcow = 0\r\nwhere SklepId = " + sklep +
                            "\r\nand   TowId = " + tow +
                            "\r\nand   not exists\r\n(select KontrId from SklepNarzDost\r\n where SklepId = " + sklep +
                            "\r\n and   TowId = " + tow + ")");
    // Stamped by a statement of its own, so the change is marked whether or not the block was
    // lifted.
    wykazy->Baza->ExecSQL("update SklepFlagi set Zmiana = getdate(), ZmianaIstotna = getdate()\r\nwhere SklepId = " +
                          sklep + "\r\nand TowId = " + tow);
    StempelTowaru(wykazy, towId);
  }
  transakcja.Zatwierdz();
}

// Acts only on a flag read as 0: a contractor already marked is neither stamped nor logged again,
// and a missing one is left out.
void OznaczJakoProducenta(TDmTRVWDWykazy* wykazy, int kontrId) {
  if (kontrId < 0) return;
  TTRVTransakcja transakcja(wykazy->Baza);
  if (FlagaKontrahenta(wykazy, "Producent", kontrId) == 0) OznaczProducenta(wykazy, kontrId, false);
  transakcja.Zatwierdz();
}

// Two things lead to marking the contractor: some goods changed, or goods were given while the
// flag was 0. With flag 1 and one item changed, only the stamp is renewed; with flag 0 and no item
// changed, the flag is set and "+P" logged.
void UstawProducentaTowarow(TDmTRVWDWykazy* wykazy, int kontrId, const TVelSetOfIntegers& towIds) {
  TTRVTransakcja transakcja(wykazy->Baza);
  bool zmiana = ZmienProducentaTowarow(wykazy, kontrId, towIds, true);
  bool byl = false;
  if (!towIds.GetIsEmpty()) {
    const int flaga = FlagaKontrahenta(wykazy, "Producent", kontrId);
    byl = flaga == 1;
    if (flaga == 0) zmiana = true;
  }
  if (zmiana) OznaczProducenta(wykazy, kontrId, byl);
  transakcja.Zatwierdz();
}

// Clears Producent only on goods that name this contractor and stamps the contractor only if there
// were any. Its own Producent flag is not taken back.
void UsunProducentaTowarow(TDmTRVWDWykazy* wykazy, int kontrId, const TVelSetOfIntegers& towIds) {
  TTRVTransakcja transakcja(wykazy->Baza);
  if (ZmienProducentaTowarow(wykazy, kontrId, towIds, false)) StempelKontrahenta(wykazy, kontrId);
  transakcja.Zatwierdz();
}
