/*
 * Reads shop documents, their contractors and lists of documents from the SklepDok and SklepKontr
 * tables into queries held by data modules. TDmCentrDokument and TDmCKontrahent load one record
 * through Wczytaj, and their getters then read the current row, giving neutral values when there
 * is none. The list class only prepares its SQL from the date, type and shop settings; opening the
 * query is a separate step. The per-rate sums class just defines the fields of its query.
 */
#include "documents/Dcentdok.h"

#include "context/Dwykazy.h"
#include "contractors/Dtrvkont.h"
#include "framework/Utrvipcw.h"
#include "framework/Utrvwder.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Tdttools.h"
#include "qx7tools/Velcont.h"
#include "trvdb/Trvbaza.h"

#include <algorithm>

// ---------------------------------------------------------------- one shop document

TDmCentrDokument::TDmCentrDokument(TComponent* owner, TDmTRVWDWykazy* wykazy) : TDmCDokBs(owner), Wykazy(wykazy) {
  // The query is owned by this module and freed with it, so the destructor only closes it. The
  // names below must match the columns selected in Wczytaj, because Pole finds fields by name.
  Query = new TKMQuery(this);
  Query->SetName("Query");
  for (const char* nazwa :
       {"DokId", "SklepDokId", "SklepId", "SklepKontrId", "KontrId", "TerminPlat", "PoziomCen", "KolejnyWDniu",
        "TypDok", "Opcja1", "Opcja2", "Opcja3", "Opcja4", "FormaPlat", "Param1", "Param2", "Param3", "Param4",
        "EksportFK", "CentrEksportFK", "SklepUzId", "UzId", "SklepKasaId", "PoprzedniSklepId", "SklepMagId",
        "PoprzedniSklepDokId"})
    Query->GetFields()->Add(nazwa, mftInteger);
  for (const char* nazwa : {"Data", "DataDod", "DataPom"}) Query->GetFields()->Add(nazwa, mftDateTime);
  Query->GetFields()->Add("NrDok", mftString);
  for (const char* nazwa : {"Netto", "Podatek", "NettoDet", "PodatekDet", "NettoMag", "PodatekMag", "DoZaplaty",
                            "Zaplacono", "Razem", "Kwota1", "Kwota2", "Kwota3", "Kwota4", "Kwota5", "Kwota6", "Kwota7",
                            "Kwota8", "Kwota9", "Kwota10", "Kwota11", "Kwota12"})
    Query->GetFields()->Add(nazwa, mftExtended);
}

TDmCentrDokument::~TDmCentrDokument() { Query->Close(); }

TMField* TDmCentrDokument::Pole(const char* nazwa) { return Query->FieldByName(nazwa); }

void TDmCentrDokument::Zamknij() { Query->Close(); }

// Loads one document by its id within the shop; both numbers are needed in the condition. Exactly
// one of two outcomes follows: a row is current, or an exception leaves and the query is closed.
void TDmCentrDokument::Wczytaj(int sklepDokId, int sklepId) {
  Query->Close();
  TTRVBazaDanych* baza = Wykazy->Baza;
  baza->PowiazQuery(Query);
  Query->SetOpenEmpty(false);
  try {
    const int rodzaj = baza->RodzajSerwera();
    // Server kinds 1 and 2 get "top 1" and a standard outer join. The others get min and the older
    // "*=" form of the same join.
    const bool nowy = rodzaj == 1 || rodzaj == 2;
    AnsiString sql = "select SD.*, SZ.PoprzedniSklepDokId\r\n";
    // A subquery used as a column may return only one row, so several matching contractors are
    // reduced to one KontrId. With no match it is null and GetKontrId gives -1.
    sql += ", (select ";
    sql += nowy ? "top 1 " : "min";
    sql += "(KontrId) from SklepKontr where SklepId = SD.SklepId and SklepKontrId = SD.SklepKontrId) as KontrId\r\n";
    // Both forms keep the SklepDok row when SklepZaleznosc has no match, with PoprzedniSklepDokId
    // null. An inner join would make such a document look missing and raise WD2001.
    if (nowy) {
      sql += "from SklepZaleznosc SZ right outer join SklepDok SD on (SD.SklepDokId = SZ.SklepDokId and SD.SklepId = "
             "SZ.SklepId)\r\n"
             "where SD.SklepDokId = " + IntToStr(sklepDokId) + "\r\n"
             "and SD.SklepId = " + IntToStr(sklepId) + "\r\n";
    } else {
      sql += "from SklepDok SD, SklepZaleznosc SZ\r\n"
             "where SD.SklepDokId = " + IntToStr(sklepDokId) + "\r\n"
             "and   SD.SklepId = " + IntToStr(sklepId) + "\r\n"
             "and   SD.SklepDokId *= SZ.SklepDokId\r\n"
             "and   SD.SklepId *= SZ.SklepId\r\n";
    }
    Query->GetSQL()->SetText(sql);
    Query->Open();
    if (Query->GetIsEmpty()) throw ETRVWDError(WD2001_BrakObiektu);
  } catch (...) {
    // Closing makes CzyPusty true, so after a failed load the getters return their neutral values
    // and not data of a half-loaded document.
    Zamknij();
    throw;
  }
}

// The order of the tests matters: the field is read only once the query is known to be open and to
// have a row.
bool TDmCentrDokument::CzyPusty() { return !Query->GetActive() || Query->GetIsEmpty() || Pole("SklepId")->GetIsNull(); }

// -1 stands for "no id", both without a document and for a null column. A stored 0 is returned as
// 0.
int TDmCentrDokument::IdZPola(const char* nazwa) {
  if (CzyPusty() || Pole(nazwa)->GetIsNull()) return -1;
  return Pole(nazwa)->GetAsInteger();
}

int TDmCentrDokument::GetDokId() { return IdZPola("DokId"); }
int TDmCentrDokument::GetSklepDokId() { return IdZPola("SklepDokId"); }
int TDmCentrDokument::GetSklepId() { return IdZPola("SklepId"); }

namespace {
// Drops the time of day. A null date becomes today, so callers cannot tell a missing date from a
// document of today.
TDateTime DzienZPola(TMField* pole) { return pole->GetIsNull() ? Date() : DateOf(pole->GetAsDateTime()); }
}  // namespace

TDateTime TDmCentrDokument::GetData() { return CzyPusty() ? Date() : DzienZPola(Pole("Data")); }
TDateTime TDmCentrDokument::GetDataDod() { return CzyPusty() ? Date() : DzienZPola(Pole("DataDod")); }
AnsiString TDmCentrDokument::GetNrDok() { return CzyPusty() ? AnsiString() : Pole("NrDok")->GetAsString(); }

// Keeps the type within 1 to 999, the range PrzygotujSQL also walks through. No document or a
// stored 0 gives 1, and 1200 gives 999.
std::int16_t TDmCentrDokument::GetTypDok() {
  const int typ = CzyPusty() ? 0 : Pole("TypDok")->GetAsInteger();
  return static_cast<std::int16_t>(std::clamp(typ, 1, 999));
}

int TDmCentrDokument::GetFormaPlat() { return CzyPusty() ? 0 : std::max(0, Pole("FormaPlat")->GetAsInteger()); }
int TDmCentrDokument::GetTerminPlat() {
  // Forces the stored term into 0 to 9999, so a negative one reads as 0.
  return CzyPusty() ? 0 : std::clamp(Pole("TerminPlat")->GetAsInteger(), 0, 9999);
}
Extended TDmCentrDokument::GetDoZaplaty() { return CzyPusty() ? 0 : KwotaZPola(Pole("DoZaplaty")); }
Extended TDmCentrDokument::GetZaplacono() { return CzyPusty() ? 0 : KwotaZPola(Pole("Zaplacono")); }
int TDmCentrDokument::GetKontrId() { return IdZPola("KontrId"); }

// A contractor number has meaning only together with its shop, as TDmCKontrahent::Wczytaj looks it
// up by both. Without a full document key it is therefore reported as -1.
int TDmCentrDokument::GetSklepKontrId() {
  if (GetSklepId() == -1 || GetSklepDokId() == -1) return -1;
  return IdZPola("SklepKontrId");
}

// ---------------------------------------------------------------- one shop contractor

TDmCKontrahent::TDmCKontrahent(TComponent* owner, TDmTRVWDWykazy* wykazy) : TDmCDokBs(owner), Wykazy(wykazy) {
  QueryKontr = new TKMQuery(this);
  QueryKontr->SetName("QueryKontr");
  for (const char* nazwa : {"SklepKontrId", "KontrId", "Staly", "Dostawca", "Producent", "Odbiorca", "Aktywny",
                            "SklepId", "Sklep", "NrAnalityki"})
    QueryKontr->GetFields()->Add(nazwa, mftInteger);
  for (const char* nazwa : {"Nazwa", "Skrot", "KodKontr", "Ulica", "Kod", "Miasto", "Telefon", "Fax", "Bank", "Konto",
                            "NIP", "NaPrzelewie1", "NaPrzelewie2", "KodKarty"})
    QueryKontr->GetFields()->Add(nazwa, mftString);
  // Shows the number in Staly as a word wherever the field's display text is used; GetStaly still
  // returns the number. The handler holds this, which is valid as long as the query, since the
  // module owns it.
  QueryKontr->FieldByName("Staly")->OnGetText = [this](TMField* pole, AnsiString& tekst, bool wyswietl) {
    QueryKontrFieldsStalyGetText(pole, tekst, wyswietl);
  };
}

TDmCKontrahent::~TDmCKontrahent() { QueryKontr->Close(); }

// Unlike the document's Wczytaj, a missing row raises nothing here: the text getters then return
// "" and GetStaly 0.
void TDmCKontrahent::Wczytaj(int sklepKontrId, int sklepId) {
  QueryKontr->Close();
  Wykazy->Baza->PowiazQuery(QueryKontr);
  QueryKontr->SetOpenEmpty(false);
  QueryKontr->GetSQL()->SetText("select K.*\r\nfrom SklepKontr K\r\nwhere K.SklepKontrId = " + IntToStr(sklepKontrId) +
                                "\r\nand K.SklepId = " + IntToStr(sklepId) + "\r\n");
  QueryKontr->Open();
}

// The common guard of the text getters, so they can be called before Wczytaj or after it found
// nothing.
AnsiString TDmCKontrahent::Tekst(const char* nazwa) {
  if (!QueryKontr->GetActive() || QueryKontr->GetIsEmpty()) return {};
  return QueryKontr->FieldByName(nazwa)->GetAsString();
}

AnsiString TDmCKontrahent::GetNazwa() { return Tekst("Nazwa"); }
AnsiString TDmCKontrahent::GetUlica() { return Tekst("Ulica"); }
AnsiString TDmCKontrahent::GetKod() { return Tekst("Kod"); }
AnsiString TDmCKontrahent::GetMiasto() { return Tekst("Miasto"); }
AnsiString TDmCKontrahent::GetKonto() { return Tekst("Konto"); }
AnsiString TDmCKontrahent::GetNIP() { return Tekst("NIP"); }
AnsiString TDmCKontrahent::GetAdres() { return FormatujAdres(Trim(GetUlica()), Trim(GetKod()), Trim(GetMiasto())); }

// 0 is also the value shown as "tymczasowy", so the result alone does not tell that from a missing
// contractor.
int TDmCKontrahent::GetStaly() {
  if (!QueryKontr->GetActive() || QueryKontr->GetIsEmpty()) return 0;
  return QueryKontr->FieldByName("Staly")->GetAsInteger();
}

// The last argument is ignored, so the same word is given for display and for editing. Values
// outside 0 to 2 show as empty.
void TDmCKontrahent::QueryKontrFieldsStalyGetText(TMField* Sender, AnsiString& Text, bool) {
  switch (Sender->GetAsInteger()) {
    case 0: Text = "tymczasowy"; break;
    case 1: Text = "stały"; break;
    case 2: Text = "umowa"; break;
    default: Text = ""; break;
  }
}

// ---------------------------------------------------------------- all shop documents

TDmCentrListaDokumentowWszystkich::TDmCentrListaDokumentowWszystkich(TComponent* owner, TDmTRVWDWykazy* wykazy)
    : TDmCDokBs(owner), Wykazy(wykazy) {
  Query = new TKMQuery(this);
  Query->SetName("Query");
  for (const char* nazwa : {"SklepId", "SklepDokId", "SklepKontrId", "DokId", "TerminPlat", "KolejnyWDniu",
                            "FormaPlat", "TypDok", "Aktywny", "Opcja1", "Opcja2", "EksportFK"})
    Query->GetFields()->Add(nazwa, mftInteger);
  for (const char* nazwa : {"Data", "DataDod", "DataPom"}) Query->GetFields()->Add(nazwa, mftDateTime);
  Query->GetFields()->Add("NrDok", mftString);
  for (const char* nazwa : {"DoZaplaty", "Zaplacono", "Netto", "Podatek", "NettoDet", "PodatekDet", "NettoMag",
                            "PodatekMag", "Kwota1", "Kwota2"})
    Query->GetFields()->Add(nazwa, mftExtended);
}

TDmCentrListaDokumentowWszystkich::~TDmCentrListaDokumentowWszystkich() { Query->Close(); }

// Both limits are inclusive. The leading blank and "and" let the text be appended straight after
// the fixed condition on Aktywny.
AnsiString TDmCentrListaDokumentowWszystkich::WarunekDaty(bool od) {
  return AnsiString(od ? " and SD.Data >= " : " and SD.Data <= ") + TdtTools::ToDBField(od ? DataOd : DataDo, 9) +
         "\r\n";
}

// Builds the SQL anew from the current settings and leaves the query closed, so it has to be
// called again after any of them changes.
void TDmCentrListaDokumentowWszystkich::PrzygotujSQL() {
  Query->Close();
  if (Wykazy) Wykazy->Baza->PowiazQuery(Query);
  // Reset each time, because an earlier call with no types chosen may have left it set to true.
  Query->SetOpenEmpty(false);
  // The ":" names are slots for pieces of SQL. Because of where they stand, text for extra columns
  // or tables must end with its own comma, and extra conditions must begin with "and".
  AnsiString sql =
      "select :DodatkowePola\r\n"
      " SD.SklepId, SD.SklepDokId, SD.DokId, SD.SklepKontrId, SD.Data, SD.DataDod, SD.DataPom, SD.TerminPlat, "
      "SD.FormaPlat, SD.KolejnyWDniu, SD.NrDok, SD.TypDok, SD.Aktywny, SD.EksportFK,\r\n"
      " SD.DoZaplaty, SD.Zaplacono, SD.Kwota1, SD.Kwota2, SD.Opcja1, SD.Opcja2,"
      " SD.Netto, SD.Podatek, SD.NettoDet, SD.PodatekDet, SD. NettoMag, SD.PodatekMag\r\n"
      "from :DodatkoweTabele\r\n"
      " SklepDok SD\r\n"
      "where SD.Aktywny <> 0\r\n";
  // A date of 0 means no limit on that side.
  if (DataOd != 0) sql += WarunekDaty(true);
  if (DataDo != 0) sql += WarunekDaty(false);
  if (!CzyWszystkieTypy()) {
    TTypyDok typy;
    GetTypyDokumentow(typy);
    AnsiString lista;
    // Types 1 and 5 give "1, 5"; the comma is added only once the list has something in it.
    for (int kod = 1; kod <= 999; ++kod)
      if (typy.test(kod)) lista += (lista.empty() ? "" : ", ") + IntToStr(kod);
    sql += "and SD.TypDok in (" + lista + ")\r\n";
    // With no type chosen the condition would read "in ()", which is not valid SQL, so the query
    // is marked to open empty.
    if (lista.empty()) Query->SetOpenEmpty(true);
  }
  // Works the other way round from the types: no shop list, or an empty one, means documents of
  // all shops.
  if (Sklepy && !Sklepy->GetIsEmpty()) {
    AnsiString lista;
    for (int i = 0; i < Sklepy->GetCount(); ++i) lista += (i ? ", " : "") + IntToStr(Sklepy->GetValues(i));
    sql += "and SD.SklepId in (" + lista + ")\r\n";
  }
  sql += ":DodatkoweWarunki\r\norder by :KolejnoscSortowania";
  Query->GetSQL()->SetText(sql);
  // The slots are filled after SetText, since they belong to the text just set. These three start
  // out empty and the statement is complete without them.
  Query->ParamByName("DodatkowePola")->SetAsString("");
  Query->ParamByName("DodatkoweTabele")->SetAsString("");
  Query->ParamByName("DodatkoweWarunki")->SetAsString("");
  // Newest documents first; within a day and shop, the highest KolejnyWDniu comes first.
  Query->ParamByName("KolejnoscSortowania")->SetAsString("SD.Data desc, SD.SklepId desc, SD.KolejnyWDniu desc");
}

// ---------------------------------------------------------------- per-rate sums

TDmCentrRozbicieDok::TDmCentrRozbicieDok(TComponent* owner) : TDmCDokBs(owner) {
  QSumy = new TKMQuery(this);
  QSumy->SetName("QSumy");
  // One row is meant for each rate, with net and tax amounts beside it. No SQL is set here, so the
  // query needs its text before it can be opened.
  QSumy->GetFields()->Add("Stawka", mftInteger);
  for (const char* nazwa : {"Netto", "Podatek", "NettoDet", "PodatekDet"}) QSumy->GetFields()->Add(nazwa, mftExtended);
}

TDmCentrRozbicieDok::~TDmCentrRozbicieDok() { QSumy->Close(); }
