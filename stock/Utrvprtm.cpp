/*
 * Keeps stock lots: rows of PrtMag, their texts in SzczegPrtMag and the RozPrtMag rows that tie a
 * lot to document lines. TTRVPrtMag holds one lot in memory and runs a cycle of read, edit and
 * save guarded by the Zmiana stamp. The free functions reuse, add and copy lots and write
 * allocations, from which PrzeliczPartie derives the lot's totals. Znaczenie 1 marks the origin
 * line, 0 a quantity that counts as delivered and remaining, 2 one that counts only as delivered.
 * The public writers each open a TTRVTransakcja, often nested in a caller's, and end it with
 * Zatwierdz.
 */
#include "stock/Utrvprtm.h"

#include "context/Dwykazy.h"
#include "framework/Utrvipcw.h"
#include "framework/Utrvvat.h"
#include "framework/Utrvwder.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Tdttools.h"
#include "qx7tools/Txftools.h"
#include "qx7tools/Txtools.h"
#include "stock/Utrvwedi.h"
#include "trvdb/Trvbaza.h"
#include "trvdb/Trvexcep.h"

#include <memory>
#include <set>

namespace {

AnsiString L(long long n) { return std::to_string(n); }

// The date literal, or null for no date.
AnsiString DataDoSQL(TDateTime d) { return d < 0.1 ? AnsiString("null") : TdtTools::ToDBField(d, 9); }

// A text literal, or null when the trimmed text is empty.
AnsiString TekstLubNull(const AnsiString& tekst) {
  // Trimming serves the test alone; a text that is not blank is passed on with its outer blanks.
  return Trim(tekst).empty() ? AnsiString("null") : TxTools::ToDBField(tekst, -1);
}

// NULL becomes 0, which DataDoSQL writes as null again, so a missing date survives a read and a
// write.
TDateTime DataZPola(TMField* pole) { return pole->GetIsNull() ? 0 : TdtTools::Date(pole->GetAsDateTime()); }
// NULL becomes -1, the value Wyczysc gives to an unset id or number.
int IntZPola(TMField* pole) { return pole->GetIsNull() ? -1 : pole->GetAsInteger(); }
// NULL, empty and blank texts all read as empty, so the object can no longer tell them apart.
AnsiString TekstZPola(TMField* pole) { return pole->GetIsNull() ? AnsiString() : Trim(pole->GetAsString()); }

// Opens a query on the shared connection. A forward-only query is walked once from start to end;
// PrzeniesCechyPartii passes false because it moves between rows by position.
std::unique_ptr<TKMQuery> Zapytanie(TDmTRVWDWykazy* wykazy, const AnsiString& sql, bool tylkoWPrzod) {
  auto q = std::make_unique<TKMQuery>();
  wykazy->Baza->PowiazQuery(q.get());
  q->SetForwardOnly(tylkoWPrzod);
  q->GetSQL()->SetText(sql);
  q->Open();
  return q;
}

// The lot row the query has read (none: 2048): its key, warehouse and
// supplier under the table's column names, and the fields PrtMag and
// SklepPrtMag share.
void WczytajWierszPartii(TTRVPrtMag& p, TKMQuery* q, const char* poleTowaru, const char* poleMagazynu,
                         const char* poleKontrahenta) {
  if (q->GetEof()) throw ETRVWDError(2048, "");
  p.TowId = q->FieldByName(poleTowaru)->GetAsInteger();
  p.PMId = q->FieldByName("PMId")->GetAsInteger();
  p.MagId = IntZPola(q->FieldByName(poleMagazynu));
  p.KontrId = IntZPola(q->FieldByName(poleKontrahenta));
  p.Status = static_cast<std::uint8_t>(q->FieldByName("Status")->GetAsInteger());
  p.Data = DataZPola(q->FieldByName("Data"));
  p.KolejnyWDniu = IntZPola(q->FieldByName("KolejnyWDniu"));
  p.NrPozycji = IntZPola(q->FieldByName("NrPozycji"));
  p.NrDostawy = TekstZPola(q->FieldByName("NrDostawy"));
  p.NrPartii = TekstZPola(q->FieldByName("NrPartii"));
  p.DataWazn = DataZPola(q->FieldByName("DataWazn"));
  p.CenaZak = CenaZPola(q->FieldByName("CenaZak"));
  p.Stawka = StawkaVatZPola(q->FieldByName("Stawka"));
  p.Dostarczono = IloscZPola(q->FieldByName("Dostarczono"), false);
  p.Pozostalo = IloscZPola(q->FieldByName("Pozostalo"), true);
  // The stamp is taken whole, without DataZPola, because Zapisz compares it for equality with the
  // stored one.
  p.Zmiana = q->FieldByName("Zmiana")->GetIsNull() ? 0 : q->FieldByName("Zmiana")->GetAsDateTime();
  // Set last, so a lot whose read failed stays unloaded, and WczytajSzczegoly and Zapisz do
  // nothing for it.
  p.Wczytana = true;
}

// Bound values: the value each literal of the statement's text would have
// been given by the connection.
TMValue W(const AnsiString& literal) { return TRVWartoscLiteralu(literal); }
TMValue I(long long n) { return TMValue::OfInteger(n); }

// The key as literals, for statements built as text. It ends with a line break, so callers can
// append further conditions or an order directly.
AnsiString KluczPartii(int towId, int pmId) {
  return "where TowId = " + L(towId) + "\r\n"
         "and   PMId = " + L(pmId) + "\r\n";
}

// An insert of a new lot row up to its values (shared by the find-or-add
// and the copy).
const char* const WstawieniePartii =
    "insert into PrtMag (\r\n"
    " TowId, PMId, MagId, Status,\r\n"
    " Data, KolejnyWDniu,\r\n"
    " NrPartii, DataWazn,\r\n"
    " CenaZak, Stawka, Pozostalo, Dostarczono, Zmiana)\r\n";

// The stored stamp of a lot (every write of the row sets it); -1 when the row is gone.
TDateTime ZmianaPartii(TDmTRVWDWykazy* wykazy, int towId, int pmId) {
  auto q = Zapytanie(wykazy, "select Zmiana from PrtMag\r\n" + KluczPartii(towId, pmId), true);
  if (q->GetEof()) return -1;
  // NULL gives 0 just as in WczytajWierszPartii, so a lot without a stamp still passes the
  // comparison in Zapisz.
  return q->FieldByName("Zmiana")->GetIsNull() ? 0 : q->FieldByName("Zmiana")->GetAsDateTime();
}

}  // namespace

// ---------------------------------------------------------------- detail lists

// ---------------------------------------------------------------- the lot object

TTRVPrtMag::TTRVPrtMag(TDmTRVWDWykazy* wykazy, int towId, int pmId) : Wykazy(wykazy) { Wyczysc(towId, pmId, -1); }

TTRVPrtMag::~TTRVPrtMag() { ZwolnijSzczegoly(); }

void TTRVPrtMag::ZwolnijSzczegoly() {
  // TList holds bare pointers and does not free what they point to, so the entries are cleared
  // before the list is deleted.
  WyczyscSzczegolyPrtMag(Szczegoly);
  delete Szczegoly;
  Szczegoly = nullptr;
}

// Puts the object in the state of an unread lot. The read methods call it before their query, so a
// key that finds no row leaves an empty object instead of the previous lot. SklepId -1 means a lot
// of PrtMag and 0 or more a shop's replica; WczytajSzczegoly chooses its table by it.
void TTRVPrtMag::Wyczysc(int towId, int pmId, int sklepId) {
  ZwolnijSzczegoly();
  SklepId = sklepId;
  TowId = towId;
  PMId = pmId;
  Wczytana = false;
  MagId = -1;
  Status = 1;
  Data = 0;
  KolejnyWDniu = NrPozycji = KontrId = -1;
  NrDostawy.clear();
  NrPartii.clear();
  DataWazn = 0;
  CenaZak = 0;
  Stawka = -1;
  Dostarczono = Pozostalo = 0;
  Zmiana = 0;
}

void TTRVPrtMag::Wczytaj(int towId, int pmId) {
  Wyczysc(towId, pmId, -1);
  auto q = Zapytanie(Wykazy, "select * from PrtMag\r\n" + KluczPartii(towId, pmId), true);
  WczytajWierszPartii(*this, q.get(), "TowId", "MagId", "KontrId");
  // The number and the expiry date as read are the baseline by which Zapisz decides whether either
  // column has changed.
  nrPartiiWczytany_ = NrPartii;
  dataWaznWczytana_ = DataWazn;
}

void TTRVPrtMag::WczytajKopie(int sklepId, int sklepTowId, int pmId) {
  Wyczysc(sklepTowId, pmId, sklepId);
  auto q = Zapytanie(Wykazy,
                     "select * from SklepPrtMag\r\n"
                     "where SklepId = " + L(sklepId) + "\r\n"
                     "and   SklepTowId = " + L(sklepTowId) + "\r\n"
                     "and   PMId = " + L(pmId) + "\r\n",
                     true);
  // TowId then holds SklepTowId, which identifies the goods only together with SklepId.
  WczytajWierszPartii(*this, q.get(), "SklepTowId", "SklepMagId", "SklepKontrId");
}

void TTRVPrtMag::WczytajSzczegoly() {
  // An unread lot leaves Szczegoly as it was, possibly null, and ZapewnijSzczegoly then supplies
  // an empty list.
  if (!Wczytana) return;
  // A repeated read keeps the list object but replaces its entries, so detail changes not yet
  // saved are lost.
  if (Szczegoly)
    WyczyscSzczegolyPrtMag(Szczegoly);
  else
    Szczegoly = new TList;
  AnsiString sql;
  if (SklepId < 0)
    sql = "/* odczyt listy dodatkowych szczegolow jednej partii */\r\n"
          "select TypDanych, Tekst\r\n"
          "from SzczegPrtMag\r\n" +
          KluczPartii(TowId, PMId) + "order by TowId, PMId, TypDanych";
  else
    sql = "/* odczyt listy dodatkowych szczegolow jednej repliki partii */\r\n"
          "select TypDanych, Tekst\r\n"
          "from SklepSzczegPrtMag\r\n"
          "where SklepId = " + L(SklepId) + "\r\n"
          "and   SklepTowId = " + L(TowId) + "\r\n"
          "and   PMId = " + L(PMId) + "\r\n"
          "order by SklepId, SklepTowId, PMId, TypDanych";
  auto q = Zapytanie(Wykazy, sql, true);
  for (; !q->GetEof(); q->Next())
    UstawSzczegolPrtMag(Szczegoly, static_cast<std::int16_t>(q->FieldByName("TypDanych")->GetAsInteger()),
                        q->FieldByName("Tekst")->GetAsString());
}

// An object that was never read keeps its details in memory only.
void TTRVPrtMag::ZapewnijSzczegoly() {
  // Loading waits for the first GetSzczegol or SetSzczegol. A lot whose details nobody asks for
  // costs no second query, and Zapisz then leaves its stored details alone.
  if (!Szczegoly) WczytajSzczegoly();
  if (!Szczegoly) Szczegoly = new TList;
}

AnsiString TTRVPrtMag::GetSzczegol(std::int16_t typDanych) {
  ZapewnijSzczegoly();
  return PodajSzczegolPrtMag(Szczegoly, typDanych);
}

// Changes memory only, until Zapisz is called. A blank text set for a stored type makes Zapisz
// delete that row.
void TTRVPrtMag::SetSzczegol(std::int16_t typDanych, const AnsiString& tekst) {
  ZapewnijSzczegoly();
  UstawSzczegolPrtMag(Szczegoly, typDanych, tekst);
}

// Writes the difference between memory and the database. It first sorts the stored details into
// deleted, unchanged and changed ones and notes whether any are new. If nothing differs it stops;
// otherwise it checks the stamp, writes the details, then the lot row, and has the remaining
// quantity recomputed. The whole sequence runs in one transaction.
void TTRVPrtMag::Zapisz() {
  if (!Wczytana) return;
  TTRVBazaDanych* baza = Wykazy->Baza;
  TTRVTransakcja transakcja(baza);
  std::set<int> usuniete, niezmienione, zmienione;
  bool dodane = false;
  if (Szczegoly) {
    {
      // The inner scope ends this query before the statements below use the same connection.
      auto q = Zapytanie(Wykazy,
                         "/* odczyt przed modyfikacja dodatkowych szczegolow jednej partii */\r\n"
                         "select TypDanych, Tekst\r\n"
                         "from SzczegPrtMag\r\n" +
                             KluczPartii(TowId, PMId) + "order by TowId, PMId, TypDanych",
                         true);
      // Stored texts 1 'a', 2 'b', 3 'c' against 1 'a', 2 'x', 3 blank and 4 'd' in memory make 1
      // unchanged, 2 changed and 3 deleted; the loop over the list then finds 4 as new.
      for (; !q->GetEof(); q->Next()) {
        const auto typ = static_cast<std::int16_t>(q->FieldByName("TypDanych")->GetAsInteger());
        const AnsiString wPamieci = PodajSzczegolPrtMag(Szczegoly, typ);
        if (Trim(wPamieci).empty())
          usuniete.insert(typ);
        else if (q->FieldByName("Tekst")->GetAsString() == wPamieci)
          niezmienione.insert(typ);
        else
          zmienione.insert(typ);
      }
    }
    for (int i = 0; i < Szczegoly->GetCount(); ++i) {
      auto* s = static_cast<TTRVSzczegPrtMag*>(Szczegoly->Get(i));
      // A type absent from both sets was not found in the table with a text to keep. The test for
      // blank text stops a type marked for deletion, or an empty new entry, from counting as an
      // addition.
      if (!niezmienione.count(s->TypDanych) && !zmienione.count(s->TypDanych) && !Trim(s->Tekst).empty())
        dodane = true;
    }
  }
  // A lot that reads as loaded is not written: its stamp, number and date
  // stay as stored.
  const bool nrZmieniony = NrPartii != nrPartiiWczytany_, dataZmieniona = DataWazn != dataWaznWczytana_;
  if (usuniete.empty() && zmienione.empty() && !dodane && !nrZmieniony && !dataZmieniona) {
    // Nothing was written, but the transaction opened above is still ended in the regular way.
    transakcja.Zatwierdz();
    return;
  }
  // Another program wrote the lot since it was read: this save would put
  // back its number and expiry date.
  if (ZmianaPartii(Wykazy, TowId, PMId) != Zmiana) throw ETRVBladBazy(ETRVBladBazy::KonfliktZapisu);
  if (Szczegoly) {
    // Deletions go by the types found in the table, because a detail emptied in memory need not
    // have an entry in the list.
    for (int typ : usuniete) UsunSzczegPrtMag(Wykazy, TowId, PMId, static_cast<std::int16_t>(typ));
    for (int i = 0; i < Szczegoly->GetCount(); ++i) {
      auto* s = static_cast<TTRVSzczegPrtMag*>(Szczegoly->Get(i));
      // The order of the tests matters: unchanged types are left, changed ones updated, and only a
      // type in neither set is inserted. A deleted type reaches the last test with blank text and
      // is passed over.
      if (niezmienione.count(s->TypDanych)) continue;
      if (zmienione.count(s->TypDanych))
        ZmienSzczegPrtMag(Wykazy, TowId, PMId, s->TypDanych, s->Tekst);
      else if (!Trim(s->Tekst).empty())
        DodajSzczegPrtMag(Wykazy, TowId, PMId, s->TypDanych, s->Tekst);
    }
  }
  // A column left as read keeps its stored value (a time of day, '' or NULL).
  baza->ExecSQL("update PrtMag set\r\n" +
                (nrZmieniony ? " NrPartii = " + TekstLubNull(NrPartii) + ",\r\n" : AnsiString()) +
                (dataZmieniona ? " DataWazn = " + DataDoSQL(DataWazn) + ",\r\n" : AnsiString()) +
                " Zmiana = getdate()\r\n" + KluczPartii(TowId, PMId));
  // With all three flags false this renews only Pozostalo and the stamp; delivery data, the
  // delivered sum and the status stay as stored.
  PrzeliczPartie(Wykazy, TowId, PMId, false, false, false);
  // PrzeliczPartie has set Zmiana once more, so the stamp is read after it. An earlier value could
  // make the next save of this same object fail as a conflict.
  const TDateTime zapisana = ZmianaPartii(Wykazy, TowId, PMId);
  transakcja.Zatwierdz();
  // The object takes the new stamp and baseline only after Zatwierdz, so an exception before this
  // point leaves them as they were read.
  Zmiana = zapisana;
  nrPartiiWczytany_ = NrPartii;
  dataWaznWczytana_ = DataWazn;
}

// ---------------------------------------------------------------- row operations

namespace {

// The lot that receipt line (dokId, kolejnosc) created on an earlier save
// and that holds no quantity rows of the line; -1 when none.
int PartiaLinii(TTRVBazaDanych* baza, int towId, int magId, Extended cenaZak, std::int16_t stawka, int dokId,
                int kolejnosc) {
  int wynik = -1;
  bool pierwszy = true;
  // Quantity rows that other lines hold in the lot do not rule it out, since both subqueries test
  // only this DokId and Kolejnosc. A lot whose CenaZak or Stawka is NULL is not found, because =
  // is not true for NULL in SQL.
  baza->Zapytaj("select PMId\r\n"
                "from PrtMag\r\n"
                "where TowId = :TowId\r\n"
                "and   MagId = :MagId\r\n"
                "and   Status in (0, 1)\r\n"
                "and   CenaZak = :CenaZak\r\n"
                "and   Stawka = :Stawka\r\n"
                "and exists (select * from RozPrtMag\r\n"
                "            where TowId = PrtMag.TowId and PMId = PrtMag.PMId\r\n"
                "            and   Znaczenie = 1\r\n"
                "            and   DokId = :DokId and Kolejnosc = :Kolejnosc)\r\n"
                "and not exists (select * from RozPrtMag\r\n"
                "                where TowId = PrtMag.TowId and PMId = PrtMag.PMId\r\n"
                "                and   Znaczenie in (0, 2)\r\n"
                "                and   DokId = :DokId and Kolejnosc = :Kolejnosc)\r\n",
                {{"TowId", I(towId)},
                 {"MagId", I(magId)},
                 {"CenaZak", W(CenaDoSQL(cenaZak))},
                 {"Stawka", I(stawka)},
                 {"DokId", I(dokId)},
                 {"Kolejnosc", I(kolejnosc)}},
                [&](TMStatement& st) {
                  // Several lots may match; the first row delivered wins and the rest are ignored.
                  if (!pierwszy) return;
                  pierwszy = false;
                  TMValue v;
                  st.Column(0, v);
                  // The id is accepted as an integer or as a float. A value of another kind leaves
                  // -1, as if no lot had been found.
                  if (v.kind == TMValue::Integer) wynik = static_cast<int>(v.i);
                  else if (v.kind == TMValue::Float) wynik = static_cast<int>(v.d);
                });
  return wynik;
}

// A lot found again is current again, with the date and the expiry.
void OdnowPartie(TTRVBazaDanych* baza, int towId, int pmId, TDateTime data, int kolejnyWDniu, TDateTime dataWazn) {
  // Warehouse, price and rate need no update because the search has matched them. NrPartii is not
  // written either, so a reused lot keeps its stored number.
  baza->ExecSQL("update PrtMag set\r\n"
                " Status = 1,\r\n"
                " Data = :Data,\r\n"
                " KolejnyWDniu = :KolejnyWDniu,\r\n"
                " DataWazn = :DataWazn,\r\n"
                " Zmiana = getdate()\r\n"
                "where TowId = :TowId\r\n"
                "and   PMId = :PMId\r\n",
                {{"Data", W(DataDoSQL(data))},
                 {"KolejnyWDniu", I(kolejnyWDniu)},
                 {"DataWazn", W(DataDoSQL(dataWazn))},
                 {"TowId", I(towId)},
                 {"PMId", I(pmId)}});
}

}  // namespace

int PartiaDoPonownegoUzycia(TDmTRVWDWykazy* wykazy, int towId, int magId, Extended cenaZak, std::int16_t stawka,
                            int dokId, int kolejnosc) {
  return PartiaLinii(wykazy->Baza, towId, magId, cenaZak, stawka, dokId, kolejnosc);
}

// Returns the lot for a receipt line, reused when szukaj is set and one is found, otherwise new. A
// new lot starts with zero Pozostalo and Dostarczono and with an origin row only. The caller still
// has to add the quantity row and run PrzeliczPartie, as ZnajdzLubDodajPartieZIloscia does.
int ZnajdzLubDodajPartie(TDmTRVWDWykazy* wykazy, int towId, int magId, Extended cenaZak, std::int16_t stawka,
                         TDateTime data, int kolejnyWDniu, const AnsiString& nrPartii, TDateTime dataWazn,
                         bool szukaj, int dokId, int kolejnosc, TDateTime dzien) {
  TTRVBazaDanych* baza = wykazy->Baza;
  TTRVTransakcja transakcja(baza);
  int wynik = szukaj ? PartiaLinii(baza, towId, magId, cenaZak, stawka, dokId, kolejnosc) : -1;
  if (wynik >= 0) {
    OdnowPartie(baza, towId, wynik, data, kolejnyWDniu, dataWazn);
  } else {
    bool pierwsza = false;
    // The id is drawn in the transaction that also inserts the lot and its origin row, so the
    // three belong to one unit of work.
    wynik = baza->GenerujPMIdWTransakcji(pierwsza, towId);
    baza->ExecSQL(AnsiString(WstawieniePartii) +
                      "values (\r\n"
                      " :TowId, :PMId, :MagId, 1,\r\n"
                      " :Data, :KolejnyWDniu, :NrPartii, :DataWazn,\r\n"
                      " :CenaZak, :Stawka, 0.0, 0.0, getdate())",
                  {{"TowId", I(towId)},
                   {"PMId", I(wynik)},
                   {"MagId", I(magId)},
                   {"Data", W(DataDoSQL(data))},
                   {"KolejnyWDniu", I(kolejnyWDniu)},
                   {"NrPartii", W(TekstLubNull(nrPartii))},
                   {"DataWazn", W(DataDoSQL(dataWazn))},
                   {"CenaZak", W(CenaDoSQL(cenaZak))},
                   {"Stawka", I(stawka)}});
    // This origin row is what lets PartiaLinii find the lot when the same line is saved again. The
    // quantity 0 passed here is stored as NULL.
    DodajRozPrtMag(wykazy, towId, wynik, RPM_Zrodlo, dokId, kolejnosc, 0, dzien);
  }
  transakcja.Zatwierdz();
  return wynik;
}

// Reads once what the lots of a delivery take from its document, so that
// ZnajdzLubDodajPartieZIloscia can insert complete rows without querying Dok for each line. Values
// stay as TMValue, which carries NULL and the type unchanged into the insert. If the document does
// not exist, Jest stays false and that function takes its step-by-step path.
void TTRVDaneDostawy::Wczytaj(TDmTRVWDWykazy* wykazy, int dokId) {
  DokId = dokId;
  Jest = false;
  Data = KolejnyWDniu = NrDok = KontrId = TMValue();
  NrPozycji.clear();
  TTRVBazaDanych* baza = wykazy->Baza;
  baza->Zapytaj("select Data, KolejnyWDniu, NrDok,\r\n"
                " (select top 1 KontrId from DokKontr where DokId = Dok.DokId) as KontrId\r\n"
                "from Dok\r\n"
                "where DokId = :DokId",
                {{"DokId", I(dokId)}}, [&](TMStatement& st) {
                  if (Jest) return;
                  Jest = true;
                  st.Column(0, Data);
                  st.Column(1, KolejnyWDniu);
                  st.Column(2, NrDok);
                  st.Column(3, KontrId);
                });
  baza->Zapytaj("select Kolejnosc, NrPozycji from PozDok where DokId = :DokId", {{"DokId", I(dokId)}},
                [&](TMStatement& st) {
                  TMValue k, nr;
                  st.Column(0, k);
                  st.Column(1, nr);
                  // A row whose Kolejnosc is not an integer is skipped, and emplace keeps the
                  // first entry if a number comes twice.
                  if (k.kind == TMValue::Integer) NrPozycji.emplace(static_cast<int>(k.i), nr);
                });
}

// Gives a receipt line its lot together with the quantity, in one of two ways. A new lot is
// written complete by two inserts when its document data are loaded and no leftover allocation
// rows name its id. A reused lot, or a new one that lacks these conditions, goes through
// DodajRozPrtMag and PrzeliczPartie, which work the values out from the tables.
int ZnajdzLubDodajPartieZIloscia(TDmTRVWDWykazy* wykazy, int towId, int magId, Extended cenaZak, std::int16_t stawka,
                                 TDateTime data, int kolejnyWDniu, const AnsiString& nrPartii, TDateTime dataWazn,
                                 int dokId, int kolejnosc, Extended iloscPrt, TDateTime dzien,
                                 const TTRVDaneDostawy& dane) {
  TTRVBazaDanych* baza = wykazy->Baza;
  TTRVTransakcja transakcja(baza);
  // One question first: whether the line has origin rows at all (only then
  // may an earlier lot of the line be found), and whether allocation rows
  // left by a lot removed elsewhere name the next lot id (they would count
  // in the recomputation).
  long long zrodla = 1, pozostawione = 1;
  // The next id is worked out as the highest PMId plus 1: with 7 as the highest, rows under 8
  // count as left over, and with no lots the id looked at is 1. The check holds only while
  // GenerujPMIdWTransakcji numbers in the same way. Both counters start at 1, so a missing or
  // non-integer answer leads to the search and the step-by-step path.
  baza->Zapytaj("select\r\n"
                " (select count(*) from RozPrtMag\r\n"
                "  where DokId = :DokId and Kolejnosc = :Kolejnosc and Znaczenie = 1) as Zrodla,\r\n"
                " (select count(*) from RozPrtMag\r\n"
                "  where TowId = :TowId\r\n"
                "  and   PMId = (select case when coalesce(max(PMId), 0) > 0 then max(PMId) else 0 end + 1\r\n"
                "                from PrtMag where TowId = :TowId)) as Pozostawione",
                {{"DokId", I(dokId)}, {"Kolejnosc", I(kolejnosc)}, {"TowId", I(towId)}}, [&](TMStatement& st) {
                  TMValue v;
                  st.Column(0, v);
                  zrodla = v.kind == TMValue::Integer ? v.i : 1;
                  st.Column(1, v);
                  pozostawione = v.kind == TMValue::Integer ? v.i : 1;
                });
  int wynik = zrodla > 0 ? PartiaLinii(baza, towId, magId, cenaZak, stawka, dokId, kolejnosc) : -1;
  if (wynik >= 0) OdnowPartie(baza, towId, wynik, data, kolejnyWDniu, dataWazn);
  // dane is loaded separately by the caller, so its DokId is compared before its values go into
  // this line's lot.
  const bool wolna = wynik < 0 && pozostawione == 0 && dane.Jest && dane.DokId == dokId;
  if (wolna) {
    bool pierwsza = false;
    wynik = baza->GenerujPMIdWTransakcji(pierwsza, towId);
  }
  if (!wolna) {
    // szukaj is passed as false because the search has either been made above without success or
    // was ruled out for lack of origin rows.
    if (wynik < 0)
      wynik = ZnajdzLubDodajPartie(wykazy, towId, magId, cenaZak, stawka, data, kolejnyWDniu, nrPartii, dataWazn,
                                   false, dokId, kolejnosc, dzien);
    DodajRozPrtMag(wykazy, towId, wynik, RPM_Ilosc, dokId, kolejnosc, iloscPrt, dzien);
    // The sums come from RozPrtMag, so the quantity row has to be in place first. The status needs
    // no recomputation: a renewed lot and an inserted one both carry 1 already.
    PrzeliczPartie(wykazy, towId, wynik, true, true, false);
    transakcja.Zatwierdz();
    return wynik;
  }
  // The origin row, the quantity row, and the lot as PrzeliczPartie leaves
  // it: the origin document is the line's, the delivered and the remaining
  // quantity are the line's quantity row.
  const TMValue ilosc = W(IloscDoSQL(iloscPrt));
  // For iloscPrt 12 PrzeliczPartie would sum the one row with Znaczenie 0 to 12 for Pozostalo and,
  // as the origin is the same document, to 12 for Dostarczono. One bound value can therefore serve
  // the allocation row and both totals.
  baza->ExecSQL("insert into RozPrtMag (TowId, PMId, Znaczenie, DokId, Kolejnosc, IloscPrt, Dzien)\r\n"
                "values\r\n"
                " (:TowId, :PMId, 1, :DokId, :Kolejnosc, null, :Dzien),\r\n"
                " (:TowId, :PMId, 0, :DokId, :Kolejnosc, :IloscPrt, :Dzien)",
                {{"TowId", I(towId)},
                 {"PMId", I(wynik)},
                 {"DokId", I(dokId)},
                 {"Kolejnosc", I(kolejnosc)},
                 {"IloscPrt", ilosc},
                 {"Dzien", W(DataDoSQL(dzien))}});
  // A line that is not in the map gets NULL as its position, as the subquery in PrzeliczPartie
  // does when it finds no PozDok row.
  const auto nr = dane.NrPozycji.find(kolejnosc);
  // Data and KolejnyWDniu come from the document and not from the arguments, because
  // PrzeliczPartie with daneDostawy would replace the arguments with the document's values anyway.
  baza->ExecSQL("insert into PrtMag (\r\n"
                " TowId, PMId, MagId, Status,\r\n"
                " Data, KolejnyWDniu, NrDostawy, KontrId, NrPozycji,\r\n"
                " NrPartii, DataWazn,\r\n"
                " CenaZak, Stawka, Pozostalo, Dostarczono, Zmiana)\r\n"
                "values (\r\n"
                " :TowId, :PMId, :MagId, 1,\r\n"
                " :Data, :KolejnyWDniu, :NrDostawy, :KontrId, :NrPozycji,\r\n"
                " :NrPartii, :DataWazn,\r\n"
                " :CenaZak, :Stawka, :Pozostalo, :Dostarczono, getdate())",
                {{"TowId", I(towId)},
                 {"PMId", I(wynik)},
                 {"MagId", I(magId)},
                 {"Data", dane.Data},
                 {"KolejnyWDniu", dane.KolejnyWDniu},
                 {"NrDostawy", dane.NrDok},
                 {"KontrId", dane.KontrId},
                 {"NrPozycji", nr == dane.NrPozycji.end() ? TMValue() : nr->second},
                 {"NrPartii", W(TekstLubNull(nrPartii))},
                 {"DataWazn", W(DataDoSQL(dataWazn))},
                 {"CenaZak", W(CenaDoSQL(cenaZak))},
                 {"Stawka", I(stawka)},
                 {"Pozostalo", ilosc},
                 {"Dostarczono", ilosc}});
  transakcja.Zatwierdz();
  return wynik;
}

// Makes a new lot of the same goods with the source's number, expiry date and purchase price, but
// with the warehouse, date and rate given. Details and allocation rows are not copied, and both
// quantities are zero until rows are added and PrzeliczPartie runs.
int KopiujPartie(TDmTRVWDWykazy* wykazy, int towId, int pmId, int magId, TDateTime data, int kolejnyWDniu,
                 std::int16_t stawka) {
  TTRVBazaDanych* baza = wykazy->Baza;
  TTRVTransakcja transakcja(baza);
  bool pierwsza = false;
  const int nowyId = baza->GenerujPMIdWTransakcji(pierwsza, towId);
  // The source lot must exist: the new row is selected from it, and without it nothing is inserted
  // although the new id is still returned.
  baza->ExecSQL(AnsiString(WstawieniePartii) +
                "select\r\n"
                " " + L(towId) + ", " + L(nowyId) + ", " + L(magId) + ", 1,\r\n"
                " " + DataDoSQL(data) + ", " + L(kolejnyWDniu) + ",\r\n"
                " NrPartii, DataWazn,\r\n"
                " CenaZak, " + L(stawka) + ", 0.0, 0.0, getdate()\r\n"
                "from PrtMag\r\n" +
                KluczPartii(towId, pmId));
  transakcja.Zatwierdz();
  return nowyId;
}

// DodajRozPrtMag, UsunRozPrtMag and UstawIloscRozPrtMag leave PrtMag alone, so Pozostalo and
// Dostarczono match the allocations again only after PrzeliczPartie.
void DodajRozPrtMag(TDmTRVWDWykazy* wykazy, int towId, int pmId, std::uint8_t znaczenie, int dokId, int kolejnosc,
                    Extended iloscPrt, TDateTime dzien) {
  // An origin row only links the lot to a line, so its quantity is NULL whatever iloscPrt holds.
  const AnsiString ilosc = znaczenie == RPM_Zrodlo ? AnsiString("null") : IloscDoSQL(iloscPrt);
  TTRVTransakcja transakcja(wykazy->Baza);
  wykazy->Baza->ExecSQL("insert into RozPrtMag (TowId, PMId, Znaczenie, DokId, Kolejnosc, IloscPrt, Dzien)\r\n"
                        "values (\r\n"
                        " :TowId, :PMId, :Znaczenie, :DokId, :Kolejnosc, :IloscPrt, :Dzien)",
                        {{"TowId", I(towId)},
                         {"PMId", I(pmId)},
                         {"Znaczenie", I(znaczenie)},
                         {"DokId", I(dokId)},
                         {"Kolejnosc", I(kolejnosc)},
                         {"IloscPrt", W(ilosc)},
                         {"Dzien", W(DataDoSQL(dzien))}});
  transakcja.Zatwierdz();
}

void UsunRozPrtMag(TDmTRVWDWykazy* wykazy, int towId, int pmId, std::uint8_t znaczenie, int dokId, int kolejnosc) {
  // Asking for either quantity code removes the line's rows of both, so a quantity stored under
  // the other code does not stay behind. Any other code removes only its own rows, which keeps the
  // origin row when quantities are withdrawn.
  const AnsiString kody = znaczenie == RPM_Ilosc || znaczenie == RPM_IloscPoza
                              ? AnsiString("and   Znaczenie in (0, 2)\r\n")
                              : AnsiString("and   Znaczenie = :Znaczenie\r\n");
  TTRVTransakcja transakcja(wykazy->Baza);
  wykazy->Baza->ExecSQL("delete from RozPrtMag\r\n"
                        "where TowId = :TowId\r\n"
                        "and   PMId = :PMId\r\n" +
                            kody +
                            "and   DokId = :DokId\r\n"
                            "and   Kolejnosc = :Kolejnosc\r\n",
                        {{"TowId", I(towId)},
                         {"PMId", I(pmId)},
                         {"Znaczenie", I(znaczenie)},
                         {"DokId", I(dokId)},
                         {"Kolejnosc", I(kolejnosc)}});
  transakcja.Zatwierdz();
}

// Unlike UsunRozPrtMag this matches the exact code, so a quantity under 0 is not reached by asking
// for 2. A row that does not exist is not created.
void UstawIloscRozPrtMag(TDmTRVWDWykazy* wykazy, int towId, int pmId, std::uint8_t znaczenie, int dokId,
                         int kolejnosc, Extended iloscPrt) {
  const AnsiString ilosc = TxfTools::ToDBField(iloscPrt, 1, 10);
  TTRVTransakcja transakcja(wykazy->Baza);
  wykazy->Baza->ExecSQL("update RozPrtMag set IloscPrt = :IloscPrt\r\n"
                        "where TowId = :TowId\r\n"
                        "and   PMId = :PMId\r\n"
                        "and   Znaczenie = :Znaczenie\r\n"
                        "and   DokId = :DokId\r\n"
                        "and   Kolejnosc = :Kolejnosc\r\n",
                        {{"IloscPrt", W(ilosc)},
                         {"TowId", I(towId)},
                         {"PMId", I(pmId)},
                         {"Znaczenie", I(znaczenie)},
                         {"DokId", I(dokId)},
                         {"Kolejnosc", I(kolejnosc)}});
  transakcja.Zatwierdz();
}

// The three detail writers do not touch the lot's Zmiana; Zapisz stamps the lot itself after
// calling them.
void DodajSzczegPrtMag(TDmTRVWDWykazy* wykazy, int towId, int pmId, std::int16_t typDanych, const AnsiString& tekst) {
  TTRVTransakcja transakcja(wykazy->Baza);
  wykazy->Baza->ExecSQL("insert into SzczegPrtMag (TowId, PMId, TypDanych, Tekst)\r\n"
                        "values (" + L(towId) + ", " + L(pmId) + ", " + L(typDanych) + ", " +
                        TxTools::ToDBField(tekst, 255) + ")\r\n");
  transakcja.Zatwierdz();
}

// A type without a stored row is left without one, which is why Zapisz calls this only for types
// it has just read from the table.
void ZmienSzczegPrtMag(TDmTRVWDWykazy* wykazy, int towId, int pmId, std::int16_t typDanych, const AnsiString& tekst) {
  TTRVTransakcja transakcja(wykazy->Baza);
  wykazy->Baza->ExecSQL("update SzczegPrtMag set Tekst = " + TxTools::ToDBField(tekst, 255) + "\r\n" +
                        KluczPartii(towId, pmId) + "and   TypDanych = " + L(typDanych) + "\r\n");
  transakcja.Zatwierdz();
}

void UsunSzczegPrtMag(TDmTRVWDWykazy* wykazy, int towId, int pmId, std::int16_t typDanych) {
  TTRVTransakcja transakcja(wykazy->Baza);
  wykazy->Baza->ExecSQL("delete from SzczegPrtMag\r\n" + KluczPartii(towId, pmId) +
                        "and   TypDanych = " + L(typDanych) + "\r\n");
  transakcja.Zatwierdz();
}

// ---------------------------------------------------------------- recomputation

void PrzeliczPartie(TDmTRVWDWykazy* wykazy, int towId, int pmId, bool daneDostawy, bool dostarczono, bool status) {
  // The flags choose what is rebuilt: the delivery columns, the delivered sum and the switch of
  // status between 0 and 1. Pozostalo and Zmiana are written on every call, so any recomputation
  // makes a TTRVPrtMag read earlier fail the stamp check when it has changes to save.
  TTRVBazaDanych* baza = wykazy->Baza;
  TTRVTransakcja transakcja(baza);
  // The lot is bound: its statements are prepared once for every lot.
  const char* const partia =
      "where PrtMag.TowId = :TowId\r\n"
      "and   PrtMag.PMId = :PMId\r\n";
  // The unqualified key serves the updates that name PrtMag alone; the delivery update also draws
  // on Dok and takes the qualified one.
  const char* const klucz =
      "where TowId = :TowId\r\n"
      "and   PMId = :PMId\r\n";
  // With this condition a lot without an origin row keeps its stored delivery data and delivered
  // sum instead of having them cleared.
  const char* const maZrodlo =
      "and   exists (select top 1 DokId from RozPrtMag\r\n"
      "              where TowId = PrtMag.TowId\r\n"
      "              and   PMId = PrtMag.PMId\r\n"
      "              and   Znaczenie = 1)\r\n";
  auto pisz = [&](const AnsiString& sql) { baza->ExecSQL(sql, {{"TowId", I(towId)}, {"PMId", I(pmId)}}); };
  // When origin rows name several documents, the lowest DokId supplies all delivery columns: with
  // 12 and 15 they come from 12. If that document has several origin lines, NrPozycji is taken
  // from one of them in no set order. A supplier or position that is not found becomes NULL.
  if (daneDostawy)
    pisz(AnsiString("update PrtMag set\r\n"
                    " Data = Dok.Data,\r\n"
                    " KolejnyWDniu = Dok.KolejnyWDniu,\r\n"
                    " NrDostawy = Dok.NrDok,\r\n"
                    " KontrId = (select top 1 KontrId from DokKontr\r\n"
                    "            where DokId = Dok.DokId),\r\n"
                    " NrPozycji = (select top 1 PD1.NrPozycji from PozDok PD1, RozPrtMag RPM1\r\n"
                    "              where RPM1.TowId = PrtMag.TowId\r\n"
                    "              and   RPM1.PMId = PrtMag.PMId\r\n"
                    "              and   RPM1.Znaczenie = 1\r\n"
                    "              and   RPM1.DokId = Dok.DokId\r\n"
                    "              and   PD1.DokId = RPM1.DokId\r\n"
                    "              and   PD1.Kolejnosc = RPM1.Kolejnosc)\r\n"
                    "from Dok\r\n") +
         partia +
         "and   Dok.DokId = (select min(DokId) from RozPrtMag\r\n"
         "                   where TowId = PrtMag.TowId\r\n"
         "                   and   PMId = PrtMag.PMId\r\n"
         "                   and   Znaczenie = 1)\r\n" +
         maZrodlo);
  // Only quantities from documents that also have an origin row for the lot count as delivered.
  // With the origin in document 12, rows of 10 (code 0) and 2 (code 2) from 12 and -3 (code 0)
  // from document 20 give Dostarczono 12. Pozostalo below takes code 0 from every document and
  // gets 10 - 3 = 7.
  if (dostarczono)
    pisz(AnsiString("update PrtMag set\r\n"
                    " Dostarczono = coalesce((select sum(coalesce(RPM1.IloscPrt, 0.0)) from RozPrtMag RPM1\r\n"
                    "                         where RPM1.TowId = PrtMag.TowId and RPM1.PMId = PrtMag.PMId\r\n"
                    "                         and   RPM1.Znaczenie in (0, 2)\r\n"
                    "                         and   exists (select * from RozPrtMag RPM2\r\n"
                    "                                       where RPM2.TowId = RPM1.TowId and RPM2.PMId = RPM1.PMId\r\n"
                    "                                       and   RPM2.Znaczenie = 1\r\n"
                    "                                       and   RPM2.DokId = RPM1.DokId)), 0.0)\r\n") +
         klucz + maZrodlo);
  if (status) {
    // A lot without quantity rows goes to 0 from any other status, and one at 0 that has them goes
    // to 1; a different status with quantity rows stays. The two conditions exclude each other, so
    // the second update cannot undo the first.
    pisz(AnsiString("update PrtMag set\r\n"
                    " Status = 0\r\n") +
         klucz +
         "and   Status <> 0\r\n"
         "and   not exists (select * from RozPrtMag\r\n"
         "                  where TowId = PrtMag.TowId and PMId = PrtMag.PMId\r\n"
         "                  and   Znaczenie in (0, 2))\r\n");
    pisz(AnsiString("update PrtMag set\r\n"
                    " Status = 1\r\n") +
         klucz +
         "and   Status = 0\r\n"
         "and   exists (select * from RozPrtMag\r\n"
         "              where TowId = PrtMag.TowId and PMId = PrtMag.PMId\r\n"
         "              and   Znaczenie in (0, 2))\r\n");
  }
  // Runs last and for every call, and brings the stamp with it. A lot without rows of code 0 gets
  // 0.0 and not NULL, and a NULL quantity adds nothing.
  pisz(AnsiString("update PrtMag set\r\n"
                  " Pozostalo = coalesce((select sum(coalesce(IloscPrt, 0.0)) from RozPrtMag\r\n"
                  "                       where TowId = PrtMag.TowId and PMId = PrtMag.PMId\r\n"
                  "                       and   Znaczenie = 0), 0.0),\r\n"
                  " Zmiana = getdate()\r\n") +
       klucz);
  transakcja.Zatwierdz();
}

// ---------------------------------------------------------------- attribute transfer

namespace {

// Aliases for the detail columns of the transfer query. Entry i belongs to type SPM_Opis1 + i here
// and to SPM_OrygData + i in Oryg, so the order of the names has to follow the order of the codes.
const char* const Opisy[4] = {"DodOpisPartii1", "DodOpisPartii2", "DodOpisPartii3", "DodOpisPartii4"};
const char* const Oryg[4] = {"OrygData", "OrygNrDostawy", "OrygNrPozycji", "OrygDostarczono"};

// Turns one detail row into a column of the lot's row, NULL when the lot has no such detail. The
// closing comma relies on TowId and PMId always ending the select list.
AnsiString Szczegol(int typ, const char* nazwa) {
  return "(select top 1 Tekst from SzczegPrtMag where TowId = PrtMag.TowId and PMId = PrtMag.PMId and TypDanych = " +
         L(typ) + ") as " + nazwa + ",\r\n";
}

}  // namespace

// Copies chosen groups of attributes from a source lot to a target lot. One query reads both lots,
// and each flag is switched off when its group already agrees. If a flag is left, the target is
// loaded, changed and saved through TTRVPrtMag, so the stamp check and the recomputation in Zapisz
// apply here too.
void PrzeniesCechyPartii(TDmTRVWDWykazy* wykazy, int towId, int pmId, int zrodloTowId, int zrodloPmId, bool nrPartii,
                         bool dataWazn, bool opisy, bool daneZrodlowe) {
  // A negative id stands for no lot, and with one side absent nothing is transferred.
  if (towId < 0 || pmId < 0 || zrodloTowId < 0 || zrodloPmId < 0) return;
  TTRVTransakcja transakcja(wykazy->Baza);
  AnsiString sql = "select\r\n";
  if (nrPartii) sql += " NrPartii,\r\n";
  if (dataWazn) sql += " DataWazn,\r\n";
  if (opisy)
    for (int i = 0; i < 4; ++i) sql += Szczegol(SPM_Opis1 + i, Opisy[i]);
  if (daneZrodlowe) {
    sql += " Data, KolejnyWDniu, NrDostawy, KontrId, NrPozycji, Dostarczono,\r\n";
    for (int i = 0; i < 4; ++i) sql += Szczegol(SPM_OrygData + i, Oryg[i]);
  }
  // Source and target may be the same lot; the query then returns one row, which serves as both
  // zrodlo and cel.
  const bool innaPartia = towId != zrodloTowId || pmId != zrodloPmId;
  sql += " TowId, PMId\r\n"
         "from PrtMag\r\n"
         "where ((TowId = " + L(towId) + " and PMId = " + L(pmId) + ")";
  if (innaPartia)
    sql += " or\r\n"
           "       (TowId = " + L(zrodloTowId) + " and PMId = " + L(zrodloPmId) + "))\r\n";
  else
    sql += ")\r\n";
  // Not forward-only and fetched whole, because the code below jumps back and forth between the
  // two rows.
  auto q = Zapytanie(wykazy, sql, false);
  q->FetchAll();
  int zrodlo = -1, cel = -1;
  // The query sets no order, so each row is recognised by its key. The search ends as soon as both
  // are known.
  for (int i = 0; i < q->GetCount() && (zrodlo < 0 || cel < 0); ++i) {
    q->SetPosition(i);
    const int t = q->FieldByName("TowId")->GetAsInteger(), p = q->FieldByName("PMId")->GetAsInteger();
    if (t == zrodloTowId && p == zrodloPmId) zrodlo = i;
    if (t == towId && p == pmId) cel = i;
  }
  if (zrodlo < 0 || cel < 0) {
    transakcja.Zatwierdz();
    return;
  }
  // Moves the query's position as a side effect, so code that reads fields directly has to set the
  // position again first.
  auto tekst = [&](int wiersz, const char* pole) {
    q->SetPosition(wiersz);
    return TekstZPola(q->FieldByName(pole));
  };

  AnsiString nowyNrPartii;
  if (nrPartii) {
    nowyNrPartii = tekst(zrodlo, "NrPartii");
    if (nowyNrPartii == tekst(cel, "NrPartii")) nrPartii = false;
  }
  TDateTime nowaDataWazn = 0;
  if (dataWazn) {
    q->SetPosition(zrodlo);
    nowaDataWazn = DataZPola(q->FieldByName("DataWazn"));
    q->SetPosition(cel);
    TMField* docelowa = q->FieldByName("DataWazn");
    // A source without a date agrees only with a NULL target. With a date, the target must have
    // one too and DateCompare must find them equal; the stored value then stays as it is.
    if (nowaDataWazn < 0.1 ? docelowa->GetIsNull()
                           : !docelowa->GetIsNull() && TdtTools::DateCompare(docelowa->GetAsDateTime(), nowaDataWazn) == 0)
      dataWazn = false;
  }
  AnsiString noweOpisy[4];
  if (opisy) {
    // The four texts are compared as a group, and one difference hands over all four. Zapisz then
    // works out which rows really change, and a blank source text removes the target's detail.
    bool rowne = true;
    for (int i = 0; i < 4; ++i) {
      noweOpisy[i] = tekst(zrodlo, Opisy[i]);
      rowne = rowne && noweOpisy[i] == tekst(cel, Opisy[i]);
    }
    if (rowne) opisy = false;
  }
  AnsiString noweOryg[4];
  if (daneZrodlowe) {
    // Origin details noted on the source come first, and its own delivery columns only fill the
    // gaps. The first delivery so survives a chain: when B has all four details from A, a transfer
    // from B to C passes on A's data and not B's.
    for (int i = 0; i < 4; ++i) noweOryg[i] = tekst(zrodlo, Oryg[i]);
    q->SetPosition(zrodlo);
    if (noweOryg[0].empty() && !q->FieldByName("Data")->GetIsNull())
      noweOryg[0] = TdtTools::ToString(q->FieldByName("Data")->GetAsDateTime(), 13).substr(0, 8);
    if (noweOryg[1].empty() && !q->FieldByName("NrDostawy")->GetIsNull())
      noweOryg[1] = Trim(q->FieldByName("NrDostawy")->GetAsString());
    if (noweOryg[2].empty() && !q->FieldByName("NrPozycji")->GetIsNull())
      noweOryg[2] = L(q->FieldByName("NrPozycji")->GetAsInteger());
    if (noweOryg[3].empty() && !q->FieldByName("Dostarczono")->GetIsNull())
      noweOryg[3] = Trim(LiczbaEDI(IloscZPola(q->FieldByName("Dostarczono"), true)));
    // A lot is not its own source: its own delivery is no source delivery.
    bool rowne = true;
    for (int i = 0; i < 4; ++i) rowne = rowne && noweOryg[i] == tekst(cel, Oryg[i]);
    if (rowne || !innaPartia) daneZrodlowe = false;
  }
  if (!nrPartii && !dataWazn && !opisy && !daneZrodlowe) {
    transakcja.Zatwierdz();
    return;
  }
  auto partia = std::make_unique<TTRVPrtMag>(wykazy, towId, pmId);
  // Wczytaj sets the stamp and the baseline that Zapisz needs. After the constructor alone
  // Wczytana would be false and Zapisz would return without writing.
  partia->Wczytaj(towId, pmId);
  if (nrPartii) partia->NrPartii = nowyNrPartii;
  if (dataWazn) partia->DataWazn = nowaDataWazn;
  if (opisy)
    for (int i = 0; i < 4; ++i) partia->SetSzczegol(static_cast<std::int16_t>(SPM_Opis1 + i), noweOpisy[i]);
  if (daneZrodlowe)
    for (int i = 0; i < 4; ++i) partia->SetSzczegol(static_cast<std::int16_t>(SPM_OrygData + i), noweOryg[i]);
  // The comparison above and this save run under the one outer transaction, with the transaction
  // of Zapisz nested in it.
  partia->Zapisz();
  transakcja.Zatwierdz();
}

void ZainstalujPartieRozPrtMag() {
  // Hands over three functions to create, read and destroy a lot object; what the first makes with
  // new the third deletes. A negative sklepId reads PrtMag and 0 or more the shop's replica, the
  // same rule by which WczytajSzczegoly picks its table.
  UstawPartieRozPrtMag({[](TDmTRVWDWykazy* wykazy, int towId, int pmId) { return new TTRVPrtMag(wykazy, towId, pmId); },
                        [](TTRVPrtMag* partia, int sklepId, int towId, int pmId) {
                          if (sklepId < 0)
                            partia->Wczytaj(towId, pmId);
                          else
                            partia->WczytajKopie(sklepId, towId, pmId);
                        },
                        [](TTRVPrtMag* partia) { delete partia; }});
}
