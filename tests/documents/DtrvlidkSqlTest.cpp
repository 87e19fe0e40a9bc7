// The document list's statement: its exact text for the server kinds, the
// open-empty cases and the id lists, and the same statements run on a small
// database for the filters, the paid and remaining amounts and the order.
#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "documents/Dtrvlidk.h"
#include "qx7tools/Tdttools.h"
#include "qx7tools/Velcont.h"
#include "tests/documents/DocTestDb.h"
#include "tests/documents/ListaNaSerwerze.h"

#include <functional>
#include <map>
#include <vector>

namespace {

// A list kind whose every answer a test sets; by default it offers nothing.
class ListaSql : public trvtest::NaSerwerze<TDmTRVListaDokumentowBase> {
public:
  // Every call in this class answers from a public field, so a test describes a list kind by
  // setting fields between Lista() and Sql(), without a new descendant for each case.
  explicit ListaSql(TDmTRVWDWykazy* wykazy) : NaSerwerze(wykazy, false) {}
  TFmTRVWykazElementow* UtworzWykaz(std::uint8_t) override { return nullptr; }
  bool CzyWszystkieTypy() override { return WszystkieTypy; }
  void GetTypyDok(TTRVTypyDok& typy) override { typy = Typy; }
  std::uint8_t GetZakresTypow() override { return ZakresTypow; }
  bool CzyRepliki() override { return Repliki; }
  int GetDokIdRozliczajacego() override { return DokIdRozliczajacego; }
  // The names offer the two settlement columns, and an empty name leaves its column out. The
  // returned flag turns the direction of a sort by one of these amounts: with it set, an ascending
  // sort by Zaplacono gives "D.Zaplacono desc" while the tie-breaks stay as they were.
  bool GetNazwyKwotRozliczen(AnsiString& doZaplaty, AnsiString& zaplacono, bool& aktywne) override {
    doZaplaty = NazwaDoZaplaty;
    zaplacono = NazwaZaplacono;
    aktywne = true;
    return OdwrocKwoty;
  }
  // The six names belong to the value columns in statement order, so Kwoty[2] stands for Netto and
  // emptying it takes only that column away. With roznica true the statement subtracts the
  // follow-on document's values, as in "D.Netto - FO.Netto".
  void GetNazwyKwot(bool, AnsiString& a, AnsiString& b, AnsiString& c, AnsiString& d, AnsiString& e, AnsiString& f,
                    bool& roznica) override {
    a = Kwoty[0], b = Kwoty[1], c = Kwoty[2], d = Kwoty[3], e = Kwoty[4], f = Kwoty[5];
    roznica = Roznica;
  }
  void GetNazwyKwotMag(bool, AnsiString& n, AnsiString& b) override { n = b = NazwaMag; }
  // Only option 2 can have a name. That is why a sort by Opcja2 is accepted in the order test,
  // while a sort by Opcja1 falls back to the natural order.
  AnsiString GetNazweOpcji(int nr, bool& aktywna) override {
    aktywna = true;
    return nr == 2 ? NazwaOpcji2 : "";
  }
  AnsiString GetNazweRazem(bool& aktywna) override {
    aktywna = true;
    return NazwaRazem;
  }
  void GetNazwyDat(bool, AnsiString& dod, AnsiString& pom) override { dod = pom = NazwaDat; }
  bool CzyTerminPlat(bool) override { return TerminPlat; }
  void GetNazwyDni(bool, AnsiString& a, AnsiString& b) override { a = b = NazwaDni; }
  // Each number picks the Param column that goes with one of the three dates, and 0 means none.
  // NrData 1 and NrDataDod 2 give "D.Param1, D.DataDod, D.Param2, D.DataPom", and NrDataPom 4 in
  // the replica list puts SD.Param4 after SD.DataPom.
  void GetParametryGodzin(int& a, int& b, int& c) override {
    a = NrData;
    b = NrDataDod;
    c = NrDataPom;
  }
  AnsiString GetNazweTekstu(std::uint8_t nr, bool& aktywna) override {
    aktywna = true;
    // The count test comes first because operator[] on a map would insert an empty entry for a
    // number that was only asked about.
    return NazwyTekstow.count(nr) ? NazwyTekstow[nr] : "";
  }
  bool CzyKwotyBezDetalu() override { return BezDetalu; }
  // The type is offered only when positive. With 9 it ends up in the cashier's subselect as
  // "KD.TypDok = 9"; with the default 0 the method answers false.
  bool GetTypDokumentuKasjera(short& typ) override {
    typ = TypKasjera;
    return TypKasjera > 0;
  }
  // Offers KolumnyKwot consecutive amounts starting at Kwota5: index 0 gives "D.Kwota5 as Kwota5"
  // with column number 31, index 1 gives Kwota6 with 32. From index KolumnyKwot on it answers
  // false and leaves the output arguments untouched.
  bool GetKolumneKwoty(int i, bool& aktywna, AnsiString& wyrazenie, AnsiString& pole, AnsiString& sekcja,
                       AnsiString& naglowek, std::uint8_t& nr) override {
    if (i >= KolumnyKwot) return false;
    aktywna = true;
    // The prefix has to match the alias of the document table in the from clause, which is SD for
    // replicas and D otherwise.
    wyrazenie = (Repliki ? "SD.Kwota" : "D.Kwota") + IntToStr(5 + i) + " as Kwota" + IntToStr(5 + i);
    pole = sekcja = "Kwota" + IntToStr(5 + i);
    naglowek = "Kwota";
    nr = static_cast<std::uint8_t>(31 + i);
    return true;
  }
  // Offers two differently built links. Index 0 goes through Zaleznosc by way of the document's
  // predecessor and is limited to types 1 and 2; index 1 goes straight to Rozlicza with no type
  // limit. Between them they reach both forms of the subselect in the expected texts.
  bool GetDokumentPowiazany(int i, bool& aktywna, TVelSetOfIntegers* typy, AnsiString& naglowek, AnsiString& pole,
                            std::uint8_t& nr, AnsiString& tabela, AnsiString& prefiks, bool& odStrony,
                            bool& przezPoprzednika) override {
    if (i >= DokumentyPowiazane) return false;
    aktywna = true;
    // The set belongs to the caller, so it is emptied first. Index 1 adds nothing to it, and an
    // empty set leaves the "RD.TypDok in" condition out.
    typy->Clear();
    if (i == 0) {
      // Added as 2 and then 1, yet the statement reads "in (1, 2)": the order of adding does not
      // show in the text.
      typy->Add(2);
      typy->Add(1);
    }
    naglowek = "Dokument";
    pole = "DokPow" + IntToStr(i + 1);
    nr = static_cast<std::uint8_t>(43 + i);
    tabela = i == 0 ? "Zaleznosc" : "Rozlicza";
    prefiks = i == 0 ? "Poprzedni" : "Rozliczany";
    odStrony = i == 0;
    przezPoprzednika = i == 0;
    return true;
  }
  bool CzyNrFaktury() override { return NrFaktury; }
  bool CzyFiltrStanowiska(std::uint8_t& rodzaj) override {
    rodzaj = 1;
    return true;
  }
  bool CzyFiltrFormyPlatnosci() override { return true; }
  // Ties the option filter to option 2, so FiltrOpcji 1 becomes "D.Opcja2 = 1". The list of
  // choices is left as the caller passed it.
  bool GetDefinicjeFiltruOpcji(AnsiString& naglowek, TStrings*, int& nrOpcji) override {
    naglowek = "Status";
    nrOpcji = 2;
    return true;
  }

  // The defaults describe a list of all types in range 0 that offers no optional column. Sql() on
  // such a list gives the shortest statement, which the first test spells out.
  bool WszystkieTypy = true;
  TTRVTypyDok Typy;
  std::uint8_t ZakresTypow = 0;
  bool Repliki = false;
  // With -1 there is no settling document and the statement has no PR join. A real id adds a left
  // join on Rozlicza and takes that document's own settlement off the paid amount.
  int DokIdRozliczajacego = -1;
  bool OdwrocKwoty = false;
  AnsiString NazwaDoZaplaty, NazwaZaplacono, Kwoty[6], NazwaMag, NazwaOpcji2, NazwaRazem, NazwaDat, NazwaDni;
  bool Roznica = false, TerminPlat = false, BezDetalu = false, NrFaktury = false;
  int NrData = 0, NrDataDod = 0, NrDataPom = 0;
  std::map<int, AnsiString> NazwyTekstow;
  short TypKasjera = 0;
  int KolumnyKwot = 0;
  int DokumentyPowiazane = 0;

  // Offers every column that the answers above can offer.
  void OferujWszystko() {
    // Roznica, BezDetalu, the Param numbers and the settling document are not touched here, so a
    // test that needs them sets them itself. Values that narrow the offer must be set after this
    // call, or it overwrites them.
    NazwaDoZaplaty = "Do zapłaty";
    NazwaZaplacono = "Zapłacono";
    for (auto& k : Kwoty) k = "Kwota";
    NazwaMag = "Mag";
    NazwaOpcji2 = "Status";
    NazwaRazem = "Razem";
    NazwaDat = "Data";
    TerminPlat = true;
    NazwaDni = "Dni";
    // Texts 3 and 12 become the columns Tekst3 and Tekst12. A number missing here, such as 13, is
    // not offered even when a test wants every text.
    NazwyTekstow = {{3, "Uwagi"}, {12, "Kierowca"}};
    TypKasjera = 9;
    KolumnyKwot = 2;
    DokumentyPowiazane = 2;
    NrFaktury = true;
  }
};

// Statement lines joined as the query holds them.
std::string Linie(std::initializer_list<const char*> linie) {
  // Every line ends with CRLF, the last one too, so blocks built by separate calls can be joined
  // with + and nothing between them. An empty string gives a blank line, which the statement has
  // where no optional column is chosen.
  std::string s;
  for (const char* l : linie) s += std::string(l) + "\r\n";
  return s;
}

// Shared ground for the statement tests. A test takes a fresh list from Lista(), sets its answers
// and filters, calls Sql() to build the text without opening the query, and then may read the
// order with Porzadek(). Porzadek() reads a macro that the build fills, so it has to come after
// Sql().
class ListaSqlTest : public trvtest::DocTestNaDzien {
protected:
  TDataModulePtr<ListaSql> Lista() {
    auto l = MakeDataModule<ListaSql>(wykazy.get());
    // Clearing both sets means a test's wanted columns are exactly those it sets itself, whatever
    // the new list started with.
    l->Kolumny.reset();
    l->Teksty.reset();
    return l;
  }
  // Builds the statement as the refresh does.
  static std::string Sql(ListaSql* l) {
    // Tests call this repeatedly on one list, also after a refresh, so the query is closed and the
    // open-empty mode is cleared before the text is built anew. The returned text still holds the
    // macros as names, such as ":DodatkoweWarunki"; their values are checked separately.
    l->Query->Close();
    l->Query->SetOpenEmpty(false);
    l->PrzygotujSQL();
    return l->Query->GetSQL()->GetText();
  }
  // The filters both list kinds are checked with: contractor 77, goods 300, till 4, warehouse 2,
  // option 2 and the date from 1 March 2024.
  static void FiltrujWszystko(ListaSql* l) {
    l->FiltrKontrahenta = 77;
    l->FiltrTowaru = 300;
    l->FiltrKasy = 4;
    l->FiltrMagazynu = 2;
    // This is the value the option must have, not its number; the number 2 comes from
    // GetDefinicjeFiltruOpcji, and the condition reads "Opcja2 = 1".
    l->FiltrOpcji = 1;
    l->DataOd = EncodeDate(2024, 3, 1);
  }
  static std::string Porzadek(ListaSql* l) { return l->Query->ParamByName("KolejnoscSortowania")->GetAsString(); }
  // Replaces user 1's warehouse rows instead of adding to them, so calls in a loop do not pile up.
  // An empty list leaves the user with no assigned warehouse, and then the statement has no
  // warehouse condition.
  void MagazynyUzytkownika(std::initializer_list<int> magazyny) {
    wykazy->GetParam(51, true)->SetValue("1");
    baza->ExecSQL("delete from PowiazanieUz");
    for (int m : magazyny)
      baza->ExecSQL("insert into PowiazanieUz (UzId, RodzajPow, Id) values (1, 2000, " + std::to_string(m) + ")");
    // Comes after the inserts, so that the user's data is refreshed from the new rows and not from
    // the previous case's.
    baza->OdswiezDaneUzytkownika();
  }
};

// ---------------------------------------------------------------- exact text

TEST_F(ListaSqlTest, TheLeastStatementForEveryServerKind) {
  // The blank line is where the optional columns would stand. KasaId and the four options are
  // selected even though no column is wanted.
  const std::string zTop = Linie({
      "select :DodatkowePola",
      " D.DokId, D.MagId, D.Data, D.KolejnyWDniu,",
      " D.NrDok, D.TypDok, D.Aktywny,",
      "",
      " (select top 1 KasaId from DokKasa where DokId = D.DokId) as KasaId,",
      " D.Opcja1, D.Opcja2, D.Opcja3, D.Opcja4",
      "from :DodatkoweTabele",
      " Dok D",
      "where D.Aktywny <> 0",
      ":DodatkoweWarunki",
      "and   D.TypDok between 1 and 999",
      "order by :KolejnoscSortowania",
  });
  std::string bezTop = zTop;
  // The shortest text holds "top 1 " once, six characters with the space, so a single replacement
  // makes the form for the other kinds.
  bezTop.replace(bezTop.find("top 1 "), 6, "");
  const struct {
    int rodzaj;
    const std::string& sql;
  } przypadki[] = {{1, zTop}, {2, zTop}, {3, bezTop}, {0, bezTop}, {4, bezTop}};
  // Kinds 1 and 2 take "top 1 ", while 3, 0 and the otherwise untested number 4 give the same text
  // without it.
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.rodzaj);
    auto l = Lista();
    l->Rodzaj = p.rodzaj;
    EXPECT_EQ(Sql(l.get()), p.sql);
    EXPECT_EQ(Porzadek(l.get()), "D.Data desc, D.KolejnyWDniu desc");
    // The build gives each macro an empty value, so a list to which no descendant adds anything
    // has no unassigned macro left in its text.
    for (const char* makro : {"DodatkowePola", "DodatkoweTabele", "DodatkoweWarunki"}) {
      EXPECT_TRUE(l->Query->ParamByName(makro)->GetAssigned());
      EXPECT_EQ(l->Query->ParamByName(makro)->GetAsString(), "");
    }
    EXPECT_FALSE(l->Query->GetOpenEmpty());
  }
}

// Every column wanted and offered, with a settling document; the server kind
// chooses "top 1 ", the day count's form and the predecessor's aggregate.
TEST_F(ListaSqlTest, EveryColumnOfTheHeadOfficeList) {
  // The two joins treat missing rows differently. PR is a left outer join, so a document not
  // settled by 77 stays in the list and coalesce counts its settlement as 0.0. FO is reached by
  // plain conditions through ZFO, so a document with no follow-on document drops out of the
  // result.
  const std::string kolumnyTop = Linie({
      "/* Lista dokumentów */",
      "select :DodatkowePola",
      " D.DokId, D.UzId, D.MagId, D.Data, D.KolejnyWDniu,",
      " D.Zmiana, D.EksportFK, D.NrDok, D.TypDok, D.Aktywny,",
      " (select top 1 Identyfikator from Uzytkownik where UzId = D.UzId) as Autor,",
      " D.Param1, D.DataDod, D.Param2, D.DataPom, D.TerminPlat,",
      " D.DoZaplaty,",
      " D.Zaplacono",
      " - coalesce(PR.Rozliczenie, 0.0) as Zaplacono,",
      " D.DoZaplaty - (D.Zaplacono - coalesce(PR.Rozliczenie, 0.0)) as Pozostalo, D.Kwota1 + D.Kwota2 as "
      "PrzychBrutto, D.Kwota3 + D.Kwota4 as RozchBrutto, D.Netto - FO.Netto as Netto, D.Netto + D.Podatek - "
      "(FO.Netto + FO.Podatek) as Brutto, D.NettoDet - FO.NettoDet as NettoDet, D.NettoDet + D.PodatekDet - "
      "(FO.NettoDet + FO.PodatekDet) as BruttoDet, D.NettoMag - FO.NettoMag as NettoMag, D.NettoMag + D.PodatekMag - "
      "(FO.NettoMag + FO.PodatekMag) as BruttoMag, D.Razem - FO.Razem as Razem,",
      " (select top 1 Tekst from TekstDok where DokId = D.DokId and Znaczenie = 3) as Tekst3,",
      " (select top 1 Tekst from TekstDok where DokId = D.DokId and Znaczenie = 12) as Tekst12,",
      " (select top 1 KS.Nazwa from Kasa KS, DokKasa DKS where KS.KasaId = DKS.KasaId and DKS.DokId = D.DokId) as "
      "NazwaKasy,",
      " (select top 1 KS.Numer from Kasa KS, DokKasa DKS where KS.KasaId = DKS.KasaId and DKS.DokId = D.DokId) as "
      "NumerKasy,",
      " (select top 1 KasaId from DokKasa where DokId = D.DokId) as KasaId,",
      " (select top 1 KH.Nazwa from Kontrahent KH, DokKontr DKH where KH.KontrId = DKH.KontrId and DKH.DokId = "
      "D.DokId) as NazwaKontrahenta,",
      " (select top 1 KH.Staly from Kontrahent KH, DokKontr DKH where KH.KontrId = DKH.KontrId and DKH.DokId = "
      "D.DokId) as CharakterKontrahenta,",
      " (select top 1 KH.Skrot from Kontrahent KH, DokKontr DKH where KH.KontrId = DKH.KontrId and DKH.DokId = "
      "D.DokId) as SkrotKontrahenta,",
      " (select top 1 KontrId from DokKontr where DokId = D.DokId) as KontrId,",
      " (select top 1 Nazwa from Magazyn where MagId = D.MagId) as NazwaMagazynu,",
      " (select Nazwisko from Uzytkownik where UzId =",
      "  (select top 1 KD.UzId",
      "   from   Dok KD, Zaleznosc KZ",
      "   where  KD.DokId = KZ.DokId and KD.TypDok = 9",
      "   and    KZ.PoprzedniDokId = D.DokId)) as Kasjer,",
      " (case",
      " when D.Opcja1 < 3 and D.Data <= getdate() then  -datediff(day,D.DataDod,getdate())  when D.Opcja1 < 3 and "
      "D.Data > getdate() then  -datediff(day,D.DataDod,getdate())  else NULL end) as DniDoZakRekl,",
      " (case",
      " when D.Opcja1 < 3 then NULL",
      " else ",
      " D.DataPom - D.Data",
      " end) as WIleDniZakRekl,",
      " D.Kwota5 as Kwota5, D.Kwota6 as Kwota6,",
      " (case ",
      " when (select count(R.DokId) from Zaleznosc R, Dok RD where  R.DokId = (select top 1  Z.PoprzedniDokId from "
      "Zaleznosc Z where Z.DokId = D.DokId) and R.PoprzedniDokId = RD.DokId  and RD.TypDok in (1, 2) ) > 1 then ",
      "'Dokumentów: ' + (select  CAST(count(RD.DokId) as varchar(10))  from Zaleznosc R, Dok RD where  R.DokId = "
      "(select top 1  Z.PoprzedniDokId from Zaleznosc Z where Z.DokId = D.DokId) and R.PoprzedniDokId = RD.DokId  and "
      "RD.TypDok in (1, 2) )",
      " else ",
      "(select top 1  (RD.NrDok) from Zaleznosc R, Dok RD where  R.DokId = (select top 1  Z.PoprzedniDokId from "
      "Zaleznosc Z where Z.DokId = D.DokId) and R.PoprzedniDokId = RD.DokId  and RD.TypDok in (1, 2) )",
      " end) as DokPow1,  (case ",
      " when (select count(R.DokId) from Rozlicza R, Dok RD where  R.RozliczanyDokid = D.DokId and R.DokId = RD.DokId "
      ") > 1 then ",
      "'Dokumentów: ' + (select  CAST(count(RD.DokId) as varchar(10))  from Rozlicza R, Dok RD where  "
      "R.RozliczanyDokid = D.DokId and R.DokId = RD.DokId )",
      " else ",
      "(select top 1  (RD.NrDok) from Rozlicza R, Dok RD where  R.RozliczanyDokid = D.DokId and R.DokId = RD.DokId )",
      " end) as DokPow2, ",
      " D.Opcja1, D.Opcja2, D.Opcja3, D.Opcja4",
      "from :DodatkoweTabele",
      " Zaleznosc ZFO, Dok FO,",
      " Dok D",
      " left outer join Rozlicza PR on (PR.RozliczanyDokId = D.DokId and PR.DokId = 77)",
      "where D.Aktywny <> 0",
      "and   D.DokId = ZFO.PoprzedniDokId and ZFO.DokId = FO.DokId",
      ":DodatkoweWarunki",
      "and   D.TypDok between 1 and 999",
      "order by :KolejnoscSortowania",
  });
  // The other kinds: no "top 1 ", min() for the predecessor and the cashier,
  // and (kind 3) the day count against today's date.
  auto bezTop = [&](const std::string& dni) {
    // The expected text for the other kinds is derived from the "top 1 " text, so a change to the
    // statement has to be entered in one place only.
    std::string s = kolumnyTop;
    auto zamien = [&s](const std::string& z, const std::string& na) {
      // The search goes on behind the inserted text. For kind 0 the day count is replaced by the
      // very same string, and searching again from the same position would never end.
      for (size_t i = s.find(z); i != std::string::npos; i = s.find(z, i + na.size())) s.replace(i, z.size(), na);
    };
    // The two specific replacements must run before the general one. Once "top 1 " is gone their
    // patterns no longer match, and min() would not get into the text.
    zamien("  (select top 1 KD.UzId", "  (select min(KD.UzId)");
    zamien("(select top 1  Z.PoprzedniDokId", "(select min(Z.PoprzedniDokId)");
    zamien("top 1 ", "");
    // The pattern takes one blank on each side of the day count, and the kind 3 form ends in a
    // line break instead. That is why its "when" and "else" start on new lines.
    zamien(" -datediff(day,D.DataDod,getdate()) ", dni);
    return s;
  };
  const struct {
    int rodzaj;
    std::string sql;
  } przypadki[] = {{1, kolumnyTop},
                   {2, kolumnyTop},
                   {3, bezTop(" D.DataDod - cast({d '2024-03-15'} as Date)\r\n")},
                   {0, bezTop(" -datediff(day,D.DataDod,getdate()) ")}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.rodzaj);
    auto l = Lista();
    l->Rodzaj = p.rodzaj;
    l->OferujWszystko();
    l->Roznica = true;
    // With 77 the left join reads "PR.DokId = 77", and both the paid and the remaining amount take
    // the settlement into account.
    l->DokIdRozliczajacego = 77;
    // Data goes with Param1 and DataDod with Param2. NrDataPom stays 0, so no Param column follows
    // D.DataPom.
    l->NrData = 1;
    l->NrDataDod = 2;
    l->KomentarzSQL = true;
    // Every column and text is wanted, so what appears depends only on what the list kind offers.
    l->Kolumny.set();
    l->Teksty.set();
    EXPECT_EQ(Sql(l.get()), p.sql);
  }
  // Kind 3's day count spelled out: the same in both branches.
  auto l = Lista();
  l->Rodzaj = 3;
  l->NazwaDni = "Dni";
  // NazwaDni names both day columns, but only column 41 is wanted, so the text has DniDoZakRekl
  // and not WIleDniZakRekl.
  l->Kolumny.set(41);
  const std::string sql = Sql(l.get());
  EXPECT_NE(sql.find(" (case\r\n"
                     " when D.Opcja1 < 3 and D.Data <= getdate() then  D.DataDod - cast({d '2024-03-15'} as Date)\r\n"
                     " when D.Opcja1 < 3 and D.Data > getdate() then  D.DataDod - cast({d '2024-03-15'} as Date)\r\n"
                     " else NULL end) as DniDoZakRekl,\r\n"),
            std::string::npos)
      << sql;
}

// Checks three forms of the value line. Without retail, only Netto and Brutto remain and the
// retail part is subtracted; plain columns are selected as stored; and with no value column wanted
// the line is blank. The last field of a case tells whether the follow-on document is joined.
TEST_F(ListaSqlTest, ValueColumnsWithoutRetailOrFollowOn) {
  const struct {
    bool bezDetalu;
    bool roznica;
    bool wartosci;
    const char* linia;
    bool zFO;
  } przypadki[] = {
      {true, false, true, " D.Netto - D.NettoDet as Netto, D.Netto + D.Podatek - (D.NettoDet + D.PodatekDet) as Brutto,",
       false},
      // The retail-less forms win over the follow-on document, which stays joined.
      {true, true, true, " D.Netto - D.NettoDet as Netto, D.Netto + D.Podatek - (D.NettoDet + D.PodatekDet) as Brutto,",
       true},
      {false, false, true,
       " D.Netto, D.Netto + D.Podatek as Brutto, D.NettoDet, D.NettoDet + D.PodatekDet as BruttoDet, D.NettoMag, "
       "D.NettoMag + D.PodatekMag as BruttoMag, D.Razem,",
       false},
      // No value column wanted: the follow-on document is not joined.
      {false, true, false, "", false},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.linia);
    auto l = Lista();
    l->OferujWszystko();
    l->BezDetalu = p.bezDetalu;
    l->Roznica = p.roznica;
    // Numbers 14 to 20 are the seven value columns from Netto to Razem. When they are not set they
    // are still offered, which shows that offering a column alone does not join the follow-on
    // document.
    if (p.wartosci)
      for (int n = 14; n <= 20; ++n) l->Kolumny.set(n);
    const std::string sql = Sql(l.get());
    // The expected line is tied to the fixed columns just above it and to the line break after it.
    // With an empty expected text this still checks something, namely that a blank line stands
    // there.
    EXPECT_NE(sql.find(" D.NrDok, D.TypDok, D.Aktywny,\r\n" + std::string(p.linia) + "\r\n"), std::string::npos)
        << sql;
    // The tables in the from clause and the condition that links them must come and go together;
    // one without the other would give a wrong product of rows or an unknown alias.
    EXPECT_EQ(sql.find("ZFO") != std::string::npos, p.zFO);
    EXPECT_EQ(sql.find("FO.DokId") != std::string::npos, p.zFO);
  }
}

TEST_F(ListaSqlTest, EveryFilterOfTheHeadOfficeList) {
  // The warehouses have to exist, because assigned numbers without a row in Magazyn do not get
  // into the condition.
  baza->ExecSQL("insert into Magazyn (MagId, Nazwa) values (2, 'Główny'), (5, 'Sklep')");
  // Given as 5 and 2 but expected as "2, 5". The user's own condition stands beside the chosen
  // warehouse filter, and both apply.
  MagazynyUzytkownika({5, 2});
  auto l = Lista();
  // Value 1 asks for the deleted documents, "D.Aktywny = 0"; the default in the other tests gives
  // "D.Aktywny <> 0".
  l->FiltrAktywne = 1;
  FiltrujWszystko(l.get());
  l->FiltrFormyPlatnosci = 3;
  l->DataDo = EncodeDate(2024, 3, 31);
  l->DataDodOd = EncodeDate(2024, 4, 1);
  l->DataDodDo = EncodeDate(2024, 4, 2);
  l->DataPomOd = EncodeDate(2024, 5, 1);
  l->DataPomDo = EncodeDate(2024, 5, 2);
  l->WszystkieTypy = false;
  // In type range 1 each number is raised by 10000, so types 1 and 31 are written as 10001 and
  // 10031, in ascending order whatever the order of setting.
  l->Typy.set(31);
  l->Typy.set(1);
  l->ZakresTypow = 1;
  TVelSetOfIntegers idy(100);
  // Seventeen ids, one more than fits on a line: 10 to 160 fill the first line of sixteen and 170
  // wraps to the second.
  for (int id = 1; id <= 17; ++id) idy.Add(id * 10);
  l->IdyDokumentow = &idy;
  // With the contractor filter on, DokKontr is already joined as DKH, so the contractor's id is
  // taken from the join. Without the filter the same column is a subselect. The till's id changes
  // to DKS.KasaId in the same way.
  l->Kolumny.set(25);
  EXPECT_EQ(Sql(l.get()), Linie({
                              "select :DodatkowePola",
                              " D.DokId, D.MagId, D.Data, D.KolejnyWDniu,",
                              " D.NrDok, D.TypDok, D.Aktywny,",
                              "",
                              " DKS.KasaId,",
                              " DKH.KontrId,",
                              " D.Opcja1, D.Opcja2, D.Opcja3, D.Opcja4",
                              "from :DodatkoweTabele",
                              " DokKontr DKH,",
                              " DokKasa DKS,",
                              " Dok D",
                              "where D.Aktywny = 0",
                              "and   DKH.DokId = D.DokId and DKH.KontrId = 77",
                              "and   exists (select PD.DokId, PD.Kolejnosc from PozDok PD",
                              "              where PD.DokId = D.DokId and PD.TowId = 300)",
                              "and   DKS.DokId = D.DokId and DKS.KasaId = 4",
                              ":DodatkoweWarunki",
                              "and   D.Data >= {d '2024-03-01'}",
                              "and   D.Data <= {d '2024-03-31'}",
                              "and   D.DataDod >= {d '2024-04-01'}",
                              "and   D.DataDod <= {d '2024-04-02'}",
                              "and   D.DataPom >= {d '2024-05-01'}",
                              "and   D.DataPom <= {d '2024-05-02'}",
                              "and   D.MagId = 2",
                              "and   D.Opcja2 = 1",
                              "and   D.MagId in (",
                              " 2, 5)",
                              "and   D.TypDok in (10001, 10031)",
                              "and   D.FormaPlat = 3",
                              "and   D.DokId in (10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150, 160,",
                              "                  170)",
                              "order by :KolejnoscSortowania",
                          }));
  // Any value but 0 and 1 takes every document.
  l->FiltrAktywne = 2;
  EXPECT_NE(Sql(l.get()).find("\r\nwhere D.Aktywny is not null\r\n"), std::string::npos);
}

TEST_F(ListaSqlTest, TheReplicaList) {
  // A replica is identified by shop and shop document number together, so the subselects for
  // users, texts, tills and links compare SklepId as well. Leaving it out would mix rows of
  // different shops that share a number.
  auto l = Lista();
  l->Repliki = true;
  l->OferujWszystko();
  l->Roznica = true;
  l->DokIdRozliczajacego = 77;
  // Only the third date gets its Param column here, the reverse of the head office test, so the
  // two tests together cover all three places.
  l->NrDataPom = 4;
  l->KomentarzSQL = true;
  l->Kolumny.set();
  l->Teksty.set();
  // Both limits are lowered after OferujWszystko, which sets them to 2. One link and one amount
  // remain: DokPow1 and Kwota5.
  l->DokumentyPowiazane = 1;
  l->KolumnyKwot = 1;
  // The same filters as for the head office give different conditions here. Contractor 77 is found
  // through SklepKontr and goods 300 through SklepTowar, while the till and the warehouse leave no
  // condition in the replica text.
  FiltrujWszystko(l.get());
  l->GetFiltrSklepow()->Add(12);
  l->GetFiltrSklepow()->Add(15);
  // What the head office and the other shops settled of the copy, added to the shop's own payments.
  const std::string doplaty = Linie({
      " + coalesce((select sum(CPR.Rozliczenie) from Dok DCPR, Rozlicza CPR, Dok CPRD",
      "                 where DCPR.DokId = SD.DokId and CPR.DokId = CPRD.DokId and CPRD.Aktywny <> 0 and DCPR.TypDok "
      "= 65 and DCPR.DokId = CPR.RozliczanyDokId), 0.0)",
      " + coalesce((select sum(SDRS.Zaplacono) from SklepDok SDRS, Dok DRS",
      "                 where SDRS.DokId = SD.DokId and SDRS.SklepId <> SD.SklepId and SDRS.Aktywny <> 0 and "
      "SDRS.TypDok = 15 and SDRS.DokId = DRS.DokId and DRS.TypDok = 15 and DRS.Opcja4 <> 0), 0.0)",
  });
  // The two additional sums are inserted twice, in Zaplacono and inside the brackets of Pozostalo.
  // They have to be identical, or the remaining amount would not be the amount due less the paid
  // amount shown beside it.
  const std::string zTop = Linie({
      "/* Lista replik dokumentów */",
      "select :DodatkowePola",
      " SD.SklepId, SD.SklepDokId, S.NrSklepu,",
      " SD.DokId,SD.SklepUzId, SD.SklepMagId, SD.Data, SD.KolejnyWDniu,",
      " SD.Zmiana, SD.EksportFK, SD.CentrEksportFK, SD.NrDok, SD.TypDok, SD.Aktywny,",
      " (select top 1 Identyfikator from SklepUzytkownik where SklepId = SD.SklepId and SklepUzId = SD.SklepUzId) as "
      "Autor,",
      " SD.DataDod, SD.DataPom, SD.Param4, SD.TerminPlat,",
      " SD.DoZaplaty,",
      " SD.Zaplacono",
  }) + doplaty + Linie({
      " - coalesce(PR.Rozliczenie, 0.0) as Zaplacono,",
      " SD.DoZaplaty - (SD.Zaplacono",
  }) + doplaty + Linie({
      " - coalesce(PR.Rozliczenie, 0.0)) as Pozostalo, SD.Kwota1 + SD.Kwota2 as PrzychBrutto, SD.Kwota3 + SD.Kwota4 "
      "as RozchBrutto, SD.Netto - SFO.Netto as Netto, SD.Netto + SD.Podatek - (SFO.Netto + SFO.Podatek) as Brutto, "
      "SD.NettoDet - SFO.NettoDet as NettoDet, SD.NettoDet + SD.PodatekDet - (SFO.NettoDet + SFO.PodatekDet) as "
      "BruttoDet, SD.NettoMag - SFO.NettoMag as NettoMag, SD.NettoMag + SD.PodatekMag - (SFO.NettoMag + "
      "SFO.PodatekMag) as BruttoMag, SD.Razem - SFO.Razem as Razem,",
      " (select top 1 Tekst from SklepTekstDok where SklepId = SD.SklepId and SklepDokId = SD.SklepDokId and "
      "Znaczenie = 3) as Tekst3,",
      " (select top 1 Tekst from SklepTekstDok where SklepId = SD.SklepId and SklepDokId = SD.SklepDokId and "
      "Znaczenie = 12) as Tekst12,",
      " (select top 1 Nazwa from SklepKasa where SklepId = SD.SklepId and SklepKasaId = SD.SklepKasaId) as NazwaKasy,",
      " (select top 1 Numer from SklepKasa where SklepId = SD.SklepId and SklepKasaId = SD.SklepKasaId) as NumerKasy,",
      " (select top 1 KH.Nazwa from Kontrahent KH, SklepKontr SKH",
      "  where KH.KontrId = SKH.KontrId and SKH.SklepId = SD.SklepId and SKH.SklepKontrId = SD.SklepKontrId) as "
      "NazwaKontrahenta,",
      " (select top 1 KH.Staly from Kontrahent KH, SklepKontr SKH",
      "  where KH.KontrId = SKH.KontrId and SKH.SklepId = SD.SklepId and SKH.SklepKontrId = SD.SklepKontrId) as "
      "CharakterKontrahenta,",
      " (select top 1 KH.Skrot from Kontrahent KH, SklepKontr SKH",
      "  where KH.KontrId = SKH.KontrId and SKH.SklepId = SD.SklepId and SKH.SklepKontrId = SD.SklepKontrId) as "
      "SkrotKontrahenta,",
      " SKH.KontrId,",
      " (select top 1 Nazwa from SklepMagazyn where SklepId = SD.SklepId and SklepMagId = SD.SklepMagId) as "
      "NazwaMagazynu,",
      " (select min(KSU.Nazwisko) from SklepUzytkownik KSU, SklepDok KSD, SklepZaleznosc KSZ",
      "  where KSU.SklepId = KSD.SklepId and KSU.SklepUzId = KSD.SklepUzId",
      "  and   KSD.SklepId = KSZ.SklepId and KSD.SklepDokId = KSZ.SklepDokId and KSD.TypDok = 9",
      "  and   KSZ.PoprzedniSklepId = SD.SklepId and KSZ.PoprzedniSklepDokId = SD.SklepDokId) as Kasjer,",
      " (case",
      " when SD.Opcja1 < 3 and SD.Data <= getdate() then  -datediff(day,SD.DataDod,getdate())  when SD.Opcja1 < 3 and "
      "SD.Data > getdate() then  -datediff(day,SD.DataDod,getdate())  else NULL end) as DniDoZakRekl, (case",
      " when SD.Opcja1 < 3 then NULL",
      " else ",
      " SD.DataPom - SD.Data",
      " end) as WIleDniZakRekl, SD.Kwota5 as Kwota5,",
      " (case ",
      " when (select count(SR.SklepDokId) from SklepZaleznosc SR, SklepDok SRD where  SR.SklepDokId = (select top 1  "
      "SZ.PoprzedniSklepDokId from SklepZaleznosc SZ where SZ.SklepDokId = SD.SklepDokId and SZ.SklepId = SD.SklepId) "
      "and SR.SklepId = SD.SklepId  and SR.PoprzedniSklepDokId = SRD.SklepDokId  and SR.PoprzedniSklepId = "
      "SRD.SklepId  and SRD.TypDok in (1, 2) ) > 1 then ",
      "'Dokumentów: ' + (select  CAST(count(SRD.NrDok) as varchar(10))  from SklepZaleznosc SR, SklepDok SRD where  "
      "SR.SklepDokId = (select top 1  SZ.PoprzedniSklepDokId from SklepZaleznosc SZ where SZ.SklepDokId = "
      "SD.SklepDokId and SZ.SklepId = SD.SklepId) and SR.SklepId = SD.SklepId  and SR.PoprzedniSklepDokId = "
      "SRD.SklepDokId  and SR.PoprzedniSklepId = SRD.SklepId  and SRD.TypDok in (1, 2) )",
      " else ",
      "(select top 1  (SRD.NrDok) from SklepZaleznosc SR, SklepDok SRD where  SR.SklepDokId = (select top 1  "
      "SZ.PoprzedniSklepDokId from SklepZaleznosc SZ where SZ.SklepDokId = SD.SklepDokId and SZ.SklepId = "
      "SD.SklepId) and SR.SklepId = SD.SklepId  and SR.PoprzedniSklepDokId = SRD.SklepDokId  and "
      "SR.PoprzedniSklepId = SRD.SklepId  and SRD.TypDok in (1, 2) )",
      " end) as DokPow1,  SD.Opcja1, SD.Opcja2, SD.Opcja3, SD.Opcja4",
      "from :DodatkoweTabele",
      " SklepZaleznosc SZFO, SklepDok SFO,",
      " SklepKontr SKH,",
      " Sklep S, SklepDok SD",
      " left outer join Dok DPR on (DPR.DokId = SD.DokId)",
      " left outer join Rozlicza PR on (PR.RozliczanyDokId = DPR.DokId and PR.DokId = 77)",
      "where SD.Aktywny <> 0",
      "and   S.SklepId = SD.SklepId",
      "and   SD.SklepId = SZFO.PoprzedniSklepId and SD.SklepDokId = SZFO.PoprzedniSklepDokId and",
      "      SZFO.SklepId = SFO.SklepId and SZFO.SklepDokId = SFO.SklepDokId",
      "and   SKH.SklepId = SD.SklepId and SKH.SklepKontrId = SD.SklepKontrId",
      "and   SKH.KontrId = 77",
      "and   exists (select SPD.SklepId, SPD.SklepDokId, SPD.Kolejnosc from SklepPozDok SPD, SklepTowar ST",
      "              where SPD.SklepId = SD.SklepId and SPD.SklepDokId = SD.SklepDokId",
      "              and   SPD.SklepId = ST.SklepId and SPD.SklepTowId = ST.SklepTowId",
      "              and   ST.TowId = 300)",
      ":DodatkoweWarunki",
      "and   SD.Data >= {d '2024-03-01'}",
      "and   SD.SklepId in (                     12, 15)",
      "and   SD.Opcja2 = 1",
      "and   SD.TypDok between 1 and 999",
      "order by :KolejnoscSortowania",
  });
  EXPECT_EQ(Sql(l.get()), zTop);
  // Kind 3: no "top 1 ", min() for the predecessor, the day count by cast.
  l->Rodzaj = 3;
  std::string bezTop = zTop;
  auto zamien = [&bezTop](const std::string& z, const std::string& na) {
    // As above, the search continues behind the replacement, so inserted text is not searched
    // again.
    for (size_t i = bezTop.find(z); i != std::string::npos; i = bezTop.find(z, i + na.size()))
      bezTop.replace(i, z.size(), na);
  };
  // The predecessor is again replaced before "top 1 " is removed. The cashier needs no replacement
  // here, since the replica text uses min() for every kind.
  zamien("(select top 1  SZ.PoprzedniSklepDokId", "(select min(SZ.PoprzedniSklepDokId)");
  zamien("top 1 ", "");
  zamien(" -datediff(day,SD.DataDod,getdate()) ", " SD.DataDod - cast({d '2024-03-15'} as Date)\r\n");
  EXPECT_EQ(Sql(l.get()), bezTop);

  // Single-shop mode keeps the first shop of the set.
  l->JedenSklep = true;
  const std::string sql = Sql(l.get());
  EXPECT_NE(sql.find("\r\nand   SD.SklepId = 12\r\nand   SD.Opcja2 = 1\r\n"), std::string::npos) << sql;
  EXPECT_EQ(sql.find("SD.SklepId in ("), std::string::npos);
}

// ---------------------------------------------------------------- open-empty and lists of ids

TEST_F(ListaSqlTest, NoTypeOrAnEmptyIdSetOpensEmpty) {
  Natywnie("insert into Dok (DokId, Data, NrDok, TypDok, Aktywny) values (1, 45366, 'A', 31, 1);");
  auto l = Lista();
  // The one row shows that the list does find the document, so the later zero counts come from the
  // open-empty mode and not from missing data.
  l->Odswiez();
  EXPECT_EQ(l->GetIlosc(), 1);

  l->WszystkieTypy = false;
  // Only the statements sent by the next refresh are to be examined, so the log is emptied first.
  Polecenia.clear();
  l->Odswiez();
  EXPECT_TRUE(l->Query->GetOpenEmpty());
  EXPECT_EQ(l->GetIlosc(), 0);
  // KolejnyWDniu stands in every list statement built here, so its absence from the log shows that
  // the list's own select was not sent at all.
  for (const auto& p : Polecenia) EXPECT_EQ(p.find("KolejnyWDniu"), std::string::npos) << p;

  // With a type chosen, the empty id set is the only reason left for opening empty.
  l->Typy.set(31);
  TVelSetOfIntegers idy(100);
  // The list works from this very set by pointer, so ids added or removed later take effect at the
  // next refresh or build without assigning it again.
  l->IdyDokumentow = &idy;
  Polecenia.clear();
  l->Odswiez();
  EXPECT_TRUE(l->Query->GetOpenEmpty());
  EXPECT_EQ(l->GetIlosc(), 0);
  for (const auto& p : Polecenia) EXPECT_EQ(p.find("KolejnyWDniu"), std::string::npos) << p;
  // An empty set writes no id condition, since "in ()" is not valid in standard SQL; the
  // open-empty mode does the work instead.
  EXPECT_EQ(Sql(l.get()).find("DokId in"), std::string::npos);

  // The refresh clears the mode again.
  idy.Add(1);
  l->Odswiez();
  EXPECT_FALSE(l->Query->GetOpenEmpty());
  EXPECT_EQ(l->GetIlosc(), 1);
  // 256 ids are applied after the open, not in the statement.
  for (int id = 2; id <= 256; ++id) idy.Add(id);
  EXPECT_EQ(Sql(l.get()).find("DokId in"), std::string::npos);
  // The set held 1 to 256. Dropping one leaves 255, the largest count here that is still written
  // into the statement, so the two checks stand on either side of the limit.
  idy.Remove(256);
  EXPECT_NE(Sql(l.get()).find("DokId in"), std::string::npos);
}

TEST_F(ListaSqlTest, TheUsersWarehouses) {
  // A case creates warehouses 1 to istniejace and assigns the user those in przypisane; the
  // condition keeps the numbers found in both. If none is left it must still be written, as "in
  // (-1)", because dropping it would show the documents of every warehouse. Seventeen numbers wrap
  // after the sixteenth.
  const struct {
    int istniejace;
    std::initializer_list<int> przypisane;
    std::string warunek;
  } przypadki[] = {
      // Assigned warehouses of which none exists: no row at all.
      {0, {99}, "and   D.MagId in (-1)\r\n"},
      {3, {3}, "and   D.MagId in (\r\n 3)\r\n"},
      {17,
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17},
       "and   D.MagId in (\r\n 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16,\r\n 17)\r\n"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.warunek);
    // Warehouses of the previous case would otherwise still exist and change the outcome.
    baza->ExecSQL("delete from Magazyn");
    for (int m = 1; m <= p.istniejace; ++m)
      baza->ExecSQL("insert into Magazyn (MagId, Nazwa) values (" + std::to_string(m) + ", 'M" + std::to_string(m) +
                    "')");
    MagazynyUzytkownika(p.przypisane);
    auto l = Lista();
    const std::string sql = Sql(l.get());
    // The text around the condition fixes its place as well: straight after the descendant's macro
    // and before the type condition.
    EXPECT_NE(sql.find(":DodatkoweWarunki\r\n" + p.warunek + "and   D.TypDok"), std::string::npos) << sql;
    // The replica list has no warehouse condition.
    l->Repliki = true;
    EXPECT_EQ(Sql(l.get()).find("MagId in"), std::string::npos);
  }
  // A user without assigned warehouses gets no condition.
  MagazynyUzytkownika({});
  auto l = Lista();
  EXPECT_EQ(Sql(l.get()).find("MagId in"), std::string::npos);
}

TEST_F(ListaSqlTest, TheTypeCondition) {
  // The range adds 10000 to the bounds or to the listed types, so 2, 31 and 999 become 10002,
  // 10031 and 10999. The replica flag changes only the alias.
  const struct {
    bool wszystkie;
    std::uint8_t zakres;
    bool repliki;
    const char* warunek;
  } przypadki[] = {
      {true, 0, false, "and   D.TypDok between 1 and 999\r\n"},
      {true, 1, false, "and   D.TypDok between 10001 and 10999\r\n"},
      {true, 1, true, "and   SD.TypDok between 10001 and 10999\r\n"},
      {false, 0, false, "and   D.TypDok in (2, 31, 999)\r\n"},
      {false, 1, true, "and   SD.TypDok in (10002, 10031, 10999)\r\n"},
  };
  for (const auto& p : przypadki) {
    auto l = Lista();
    l->WszystkieTypy = p.wszystkie;
    l->ZakresTypow = p.zakres;
    l->Repliki = p.repliki;
    // The types are set in every case, also where all types are taken, to show that the set is
    // then ignored. They go in from the highest down, and the text lists them from the lowest up.
    l->Typy.set(999);
    l->Typy.set(31);
    l->Typy.set(2);
    EXPECT_NE(Sql(l.get()).find(p.warunek), std::string::npos) << p.warunek;
  }
}

// A descendant's macros land where the text expects them.
TEST_F(ListaSqlTest, TheMacrosOfADescendant) {
  auto l = Lista();
  // The build assigns empty values to the macros, so a descendant's values must be set after it or
  // they would be lost.
  Sql(l.get());
  // The pieces must fit the text around them: the column and the table end with a comma because
  // the list's own follow, and the condition starts with "and" because others stand before it.
  l->Query->ParamByName("DodatkowePola")->SetAsString("R.Kolejnosc as KolejnoscRozliczania,");
  l->Query->ParamByName("DodatkoweTabele")->SetAsString("Rozlicza R,");
  l->Query->ParamByName("DodatkoweWarunki")->SetAsString("and   R.RozliczanyDokId = D.DokId");
  // Unlike the text returned by Sql(), this one has the macros' values put in, including the
  // order.
  const std::string sql = l->Query->GetFinalSQL();
  EXPECT_NE(sql.find("select R.Kolejnosc as KolejnoscRozliczania,\r\n D.DokId,"), std::string::npos) << sql;
  EXPECT_NE(sql.find("from Rozlicza R,\r\n Dok D\r\n"), std::string::npos) << sql;
  EXPECT_NE(sql.find("\r\nand   R.RozliczanyDokId = D.DokId\r\n"), std::string::npos) << sql;
  EXPECT_NE(sql.find("order by D.Data desc, D.KolejnyWDniu desc"), std::string::npos) << sql;
}

// ---------------------------------------------------------------- the order

TEST_F(ListaSqlTest, TheOrderAndItsTieBreaks) {
  // With Rosnaco true a named column ascends, but dates run from the newest, so both the natural
  // order and the tie-breaks descend. False turns all of them round. DokId, Data and DataDod get
  // no further tie-break by day and number; Data is followed by its Param column instead. The name
  // is matched without regard to case, as "nrdok" shows.
  const struct {
    const char* sortowanie;
    bool rosnaco;
    bool repliki;
    bool odwroc;
    const char* porzadek;
  } przypadki[] = {
      {"", true, false, false, "D.Data desc, D.KolejnyWDniu desc"},
      {"", false, false, false, "D.Data asc, D.KolejnyWDniu asc"},
      {"nrdok", true, false, false, "D.NrDok asc, D.Data desc, D.KolejnyWDniu desc"},
      {"DokId", false, false, false, "D.DokId desc"},
      {"Data", true, false, false, "D.Data desc, D.Param3 desc"},
      {"DataDod", false, false, false, "D.DataDod asc"},
      // The settlement amounts turn only their own term.
      {"Zaplacono", true, false, true, "D.Zaplacono desc, D.Data desc, D.KolejnyWDniu desc"},
      {"Zaplacono", true, true, false, "Zaplacono asc, SD.Data desc, SD.KolejnyWDniu desc"},
      {"DoZaplaty", false, false, true, "D.DoZaplaty asc, D.Data asc, D.KolejnyWDniu asc"},
      {"Pozostalo", true, false, false, "Pozostalo asc, D.Data desc, D.KolejnyWDniu desc"},
      {"NrSklepu", true, true, false, "S.NrSklepu asc, SD.Data desc, SD.KolejnyWDniu desc"},
      {"SklepDokId", true, true, false, "SD.SklepDokId asc, SD.Data desc, SD.KolejnyWDniu desc"},
      // Names of the other list kind, or of a column not there: natural order.
      {"SklepDokId", true, false, false, "D.Data desc, D.KolejnyWDniu desc"},
      {"DokId", true, true, false, "SD.Data desc, SD.KolejnyWDniu desc"},
      {"Netto", true, false, false, "D.Data desc, D.KolejnyWDniu desc"},
      {"Brutto", true, false, false, "Brutto asc, D.Data desc, D.KolejnyWDniu desc"},
      {"Opcja2", true, false, false, "Opcja2 asc, D.Data desc, D.KolejnyWDniu desc"},
      {"Opcja1", true, false, false, "D.Data desc, D.KolejnyWDniu desc"},
      {"Tekst12", true, false, false, "Tekst12 asc, D.Data desc, D.KolejnyWDniu desc"},
      {"Tekst13", true, false, false, "D.Data desc, D.KolejnyWDniu desc"},
      {"Kwota6", false, false, false, "Kwota6 desc, D.Data asc, D.KolejnyWDniu asc"},
      {"DokPow2", true, false, false, "DokPow2 asc, D.Data desc, D.KolejnyWDniu desc"},
      {"NazwaKontrahenta", true, false, false, "NazwaKontrahenta asc, D.Data desc, D.KolejnyWDniu desc"},
      {"NrFaktury", true, false, false, "NrFaktury asc, D.Data desc, D.KolejnyWDniu desc"},
      {"DniDoZakRekl", true, false, false, "DniDoZakRekl asc, D.Data desc, D.KolejnyWDniu desc"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(std::string(p.sortowanie) + (p.repliki ? " replica" : ""));
    auto l = Lista();
    l->OferujWszystko();
    // Takes Netto off the offer although every column is wanted, so a sort by it falls back to the
    // natural order while Brutto still works.
    l->Kwoty[2] = "";
    // Makes Param3 the companion of Data, which gives "D.Data desc, D.Param3 desc" in the case
    // sorted by Data.
    l->NrData = 3;
    l->Repliki = p.repliki;
    l->OdwrocKwoty = p.odwroc;
    l->Kolumny.set();
    l->Teksty.set();
    l->Sortowanie = p.sortowanie;
    l->Rosnaco = p.rosnaco;
    // The text itself is not needed; building it fills the order macro read on the next line.
    Sql(l.get());
    EXPECT_EQ(Porzadek(l.get()), p.porzadek);
  }
  // Sorting by DoZaplaty without its column: natural order.
  auto l = Lista();
  // Every column is offered but none is wanted, so DoZaplaty is not selected and must not be used
  // for sorting.
  l->OferujWszystko();
  l->Sortowanie = "DoZaplaty";
  Sql(l.get());
  EXPECT_EQ(Porzadek(l.get()), "D.Data desc, D.KolejnyWDniu desc");
  // The complaint columns sort only the documents that have them.
  l->Kolumny.set(41);
  l->Kolumny.set(42);
  l->Sortowanie = "DniDoZakRekl";
  // DniDoZakRekl is NULL for documents with Opcja1 of 3 or more, and WIleDniZakRekl is NULL for
  // those below 3. Each sort therefore adds the condition that leaves out the rows with no value
  // in its column.
  EXPECT_NE(Sql(l.get()).find("\r\nand D.Opcja1 < 3\r\norder by"), std::string::npos);
  l->Sortowanie = "WIleDniZakRekl";
  EXPECT_NE(Sql(l.get()).find("\r\nand D.Opcja1 >= 3\r\norder by"), std::string::npos);
  EXPECT_EQ(Porzadek(l.get()), "WIleDniZakRekl asc, D.Data desc, D.KolejnyWDniu desc");
}

// The column ascends when the third and the last argument differ, and the tie-breaks descend when
// the last one is true. A Param term is written for number 2 but not for -1, 0 or 7. Blank names
// count as empty, so the third call yields no order at all.
TEST(TekstSortowania, OneTerm) {
  EXPECT_EQ(TekstSortowania("D.", "NrDok", true, -1, "D.", true), "D.NrDok desc, D.Data desc, D.KolejnyWDniu desc");
  EXPECT_EQ(TekstSortowania("D.", "", true, 2, "", false), "D.Param2 asc");
  EXPECT_EQ(TekstSortowania("D.", " ", false, 7, " ", true), "");
  EXPECT_EQ(TekstSortowania("", "Razem", false, 0, "SD.", false), "Razem desc, SD.Data asc, SD.KolejnyWDniu asc");
}

// ---------------------------------------------------------------- run on a database

// Documents of the clock's day and later, a contractor, a till, a text, a
// goods line, settlements and shop replicas.
class ListaSqlNaBazie : public ListaSqlTest {
protected:
  // The documents are numbered within the day from 1 to 7, so the natural order has no ties,
  // except that FZ 3 is dated four days later. FZ 4 is deleted. Most documents lack a contractor,
  // till, text or goods line, so each filter has rows to leave out and each column has NULLs to
  // show.
  void SetUp() override {
    // The base set-up comes first, as the rows below need its database.
    ListaSqlTest::SetUp();
    // 45366 is 2024-03-15, the clock's day.
    Natywnie(
        "insert into Kontrahent (KontrId, Nazwa, Skrot, Staly) values (77, 'Hurtownia Zbyszko', 'Zbyszko', 2);"
        "insert into Kasa (KasaId, MagId, Numer, Nazwa) values (4, 2, 3, 'Kasa 3');"
        "insert into Magazyn (MagId, Nazwa) values (2, 'Główny');"
        "insert into Dok (DokId, MagId, Data, KolejnyWDniu, DataDod, DataPom, NrDok, TypDok, Aktywny, Opcja1, Opcja2,"
        "  Opcja4, DoZaplaty, Zaplacono, Kwota12, Netto, Podatek, FormaPlat)"
        "  values (1, 2, 45366, 1, 45376, 45370, 'FZ 1', 31, 1, 0, 1, 0, 100, 10, 5, 80, 20, 1),"
        "         (2, 2, 45366, 2, 45360, 45366, 'FZ 2', 31, 1, 1, 0, 0, 200, 0, null, 150, 50, 2),"
        "         (3, 2, 45370, 1, 45380, null, 'FZ 3', 31, 1, 0, 1, 0, 300, 300, null, 250, 50, 1),"
        "         (4, 2, 45366, 3, null, 45368, 'PZ 1', 2, 1, 5, 0, 0, 40, 0, null, 40, 0, 1),"
        "         (5, 2, 45366, 4, null, null, 'FZ 4', 31, 0, 0, 0, 0, 50, 0, null, 50, 0, 1),"
        "         (6, 2, 45366, 5, null, null, 'KP 1', 15, 1, 0, 0, 1, 70, 0, null, 0, 0, 1),"
        "         (7, 2, 45366, 6, null, null, 'KP 2', 15, 1, 0, 0, 1, 0, 0, null, 0, 0, 1),"
        "         (8, 2, 45366, 7, null, null, 'WSK 1', 65, 1, 0, 0, 0, 0, 0, null, 0, 0, 1);"
        "insert into DokKontr values (1, 77), (3, 77);"
        "insert into DokKasa values (2, 4);"
        "insert into TekstDok values (1, 12, 'Jan Nowak');"
        "insert into PozDok (DokId, Kolejnosc, TowId) values (2, 1, 300);"
        // Payment 7 settles 30 of invoice 1, 50 of invoice 2 and 15 of the
        // pointer 8 to shop 12's invoice.
        "insert into Rozlicza values (7, 1, 1, 30), (7, 2, 2, 50), (7, 3, 8, 15);"
        // Shop 12's invoice tied to the pointer 8, and cash payments of two
        // shops tied to the head office's payment 6.
        "insert into Kontrahent (KontrId, Nazwa) values (12, 'Sklep 12'), (15, 'Sklep 15');"
        "insert into Sklep (SklepId, NrSklepu) values (12, 1), (15, 2);"
        "insert into SklepDok (SklepId, SklepDokId, DokId, Data, KolejnyWDniu, DataDod, NrDok, TypDok, Aktywny,"
        "  Opcja1, DoZaplaty, Zaplacono, SklepKontrId)"
        "  values (12, 1, 8, 45366, 1, 45370, 'S12/1', 31, 1, 0, 100, 5, 9),"
        "         (12, 2, 6, 45366, 2, null, 'S12/KP', 15, 1, 0, 70, 20, null),"
        "         (15, 1, 6, 45367, 1, null, 'S15/KP', 15, 1, 0, 70, 25, null);"
        "insert into SklepKontr (SklepId, SklepKontrId, KontrId) values (12, 9, 77);");
  }
  // The rows' values of one column, in order ("-" for NULL).
  static std::string Kolumna(ListaSql* l, const char* pole) {
    // Moves the list's current row as it reads and leaves it on the last one. A list without rows
    // gives an empty string, which the warehouse case expects.
    std::string s;
    for (int i = 0; i < l->GetIlosc(); ++i) {
      l->UstawIndeks(i);
      TMField* f = l->Query->FieldByName(pole);
      // A NULL is shown as "-" so that it can be told from an empty text.
      s += (i ? "|" : "") + (f->GetIsNull() ? std::string("-") : f->GetAsString());
    }
    return s;
  }
  // A member and not a local of the case that fills it: the list keeps its address and reads it
  // during the refresh, after the lambda has returned.
  TVelSetOfIntegers Idy{100};
};

TEST_F(ListaSqlNaBazie, FiltersAndOrderForEveryServerKind) {
  // The same rows are expected for every server kind, since the kinds differ in how the statement
  // is written and not in what it finds. FZ 4 appears only in the cases "deleted" and "all".
  const struct {
    const char* opis;
    std::function<void(ListaSql*)> ustaw;
    const char* numery;
  } przypadki[] = {
      {"natural", [](ListaSql*) {}, "FZ 3|WSK 1|KP 2|KP 1|PZ 1|FZ 2|FZ 1"},
      {"ascending", [](ListaSql* l) { l->Rosnaco = false; }, "FZ 1|FZ 2|PZ 1|KP 1|KP 2|WSK 1|FZ 3"},
      {"deleted", [](ListaSql* l) { l->FiltrAktywne = 1; }, "FZ 4"},
      {"all", [](ListaSql* l) { l->FiltrAktywne = 2; }, "FZ 3|WSK 1|KP 2|KP 1|FZ 4|PZ 1|FZ 2|FZ 1"},
      {"contractor", [](ListaSql* l) { l->FiltrKontrahenta = 77; }, "FZ 3|FZ 1"},
      {"goods", [](ListaSql* l) { l->FiltrTowaru = 300; }, "FZ 2"},
      {"till", [](ListaSql* l) { l->FiltrKasy = 4; }, "FZ 2"},
      {"dates",
       [](ListaSql* l) {
         // The day range drops FZ 3, dated 45370. Of the rest, FZ 1 with DataDod 45376 passes the
         // limit of 45361, FZ 2 with 45360 does not, and a NULL date never satisfies the
         // comparison.
         l->DataOd = 45366;
         l->DataDo = 45366;
         l->DataDodOd = 45361;
       },
       "FZ 1"},
      {"warehouse", [](ListaSql* l) { l->FiltrMagazynu = 3; }, ""},
      {"payment form", [](ListaSql* l) { l->FiltrFormyPlatnosci = 2; }, "FZ 2"},
      {"option", [](ListaSql* l) { l->FiltrOpcji = 1; }, "FZ 3|FZ 1"},
      {"types",
       [](ListaSql* l) {
         l->WszystkieTypy = false;
         l->Typy.set(2);
         l->Typy.set(15);
       },
       "KP 2|KP 1|PZ 1"},
      {"ids",
       [this](ListaSql* l) {
         // The set is shared by all passes of the loop, so it is emptied before this case fills
         // it.
         Idy.Clear();
         Idy.Add(1);
         Idy.Add(4);
         l->IdyDokumentow = &Idy;
       },
       "PZ 1|FZ 1"},
      {"number", [](ListaSql* l) { l->Sortowanie = "NrDok"; }, "FZ 1|FZ 2|FZ 3|KP 1|KP 2|PZ 1|WSK 1"},
      {"contractor name",
       [](ListaSql* l) {
         // The column must be wanted for the sort to be accepted. The documents without a
         // contractor come first in natural order; FZ 3 and FZ 1 share one name and are ordered by
         // the later date.
         l->Kolumny.set(23);
         l->Sortowanie = "NazwaKontrahenta";
       },
       "WSK 1|KP 2|KP 1|PZ 1|FZ 2|FZ 3|FZ 1"},
  };
  for (int rodzaj : {1, 3, 0}) {
    for (const auto& p : przypadki) {
      SCOPED_TRACE(std::string(p.opis) + " kind " + std::to_string(rodzaj));
      auto l = Lista();
      // Each case works on a new list, so a filter set by one case cannot reach the next.
      l->Rodzaj = rodzaj;
      p.ustaw(l.get());
      l->Odswiez();
      EXPECT_EQ(Kolumna(l.get(), "NrDok"), p.numery);
    }
  }
}

TEST_F(ListaSqlNaBazie, EveryColumnRunsForEveryServerKind) {
  for (int rodzaj : {1, 2, 3, 0}) {
    for (bool repliki : {false, true}) {
      SCOPED_TRACE(std::to_string(rodzaj) + (repliki ? " replica" : ""));
      auto l = Lista();
      l->Rodzaj = rodzaj;
      l->Repliki = repliki;
      // The follow-on difference stays off. Its join would drop the documents that have no
      // follow-on document, and the full lists below could not appear.
      l->OferujWszystko();
      l->Kolumny.set();
      l->Teksty.set();
      // Document 7 is a payment with settlements, so the PR join runs against real rows.
      l->DokIdRozliczajacego = 7;
      l->NrData = 1;
      l->Sortowanie = repliki ? "SklepDokId" : "DokId";
      l->Odswiez();
      if (repliki) {
        // S15/KP and S12/1 both have shop document number 1. The tie-break puts the later date
        // first, 45367 before 45366, and S12/KP with number 2 comes last.
        EXPECT_EQ(Kolumna(l.get(), "NrDok"), "S15/KP|S12/1|S12/KP");
        // Only S12/1 has a shop contractor, number 9 of shop 12, which SklepKontr leads to
        // contractor 77.
        EXPECT_EQ(Kolumna(l.get(), "NazwaKontrahenta"), "-|Hurtownia Zbyszko|-");
        // Due date 45370 less today.
        EXPECT_EQ(Kolumna(l.get(), "DniDoZakRekl"), "-|4|-");
        continue;
      }
      EXPECT_EQ(Kolumna(l.get(), "NrDok"), "FZ 1|FZ 2|FZ 3|PZ 1|KP 1|KP 2|WSK 1");
      EXPECT_EQ(Kolumna(l.get(), "Tekst12"), "Jan Nowak|-|-|-|-|-|-");
      EXPECT_EQ(Kolumna(l.get(), "NazwaKontrahenta"), "Hurtownia Zbyszko|-|Hurtownia Zbyszko|-|-|-|-");
      EXPECT_EQ(Kolumna(l.get(), "NazwaKasy"), "-|Kasa 3|-|-|-|-|-");
      EXPECT_EQ(Kolumna(l.get(), "NazwaMagazynu"), "Główny|Główny|Główny|Główny|Główny|Główny|Główny");
      // Payment 7, numbered KP 2, is the only document settling 1, 2 and 8, so its number is
      // shown. Had more than one settled a document, the column would give their count after
      // "Dokumentów: " instead.
      EXPECT_EQ(Kolumna(l.get(), "DokPow2"), "KP 2|KP 2|-|-|-|-|KP 2");
      // The due date less today in whole days, also for FZ 3 dated later.
      EXPECT_EQ(Kolumna(l.get(), "DniDoZakRekl"), "10|-6|14|-|-|-|-");
      // Only PZ 1 has Opcja1 of at least 3. Its DataPom 45368 less its date 45366 gives 2, and the
      // others are NULL by the case expression.
      EXPECT_EQ(Kolumna(l.get(), "WIleDniZakRekl"), "-|-|-|2|-|-|-");
    }
  }
}

// The run-time fields are made once, with their types and display handlers.
TEST_F(ListaSqlNaBazie, FieldsMadeAtRunTime) {
  auto l = Lista();
  l->OferujWszystko();
  l->Kolumny.set();
  l->Teksty.set();
  // Puts document 1 in the first row; it is the one that has a text of kind 12, which the last
  // check reads.
  l->Sortowanie = "DokId";
  l->Odswiez();
  // The pointers are kept to see after the second refresh whether the query still holds the same
  // field objects.
  TMField* kwota = l->Query->FieldByName("Kwota5");
  TMField* tekst = l->Query->FieldByName("Tekst12");
  TMField* powiazany = l->Query->FieldByName("DokPow2");
  EXPECT_TRUE(kwota->GetDeclared());
  EXPECT_EQ(kwota->GetType(), mftExtended);
  EXPECT_TRUE(kwota->OnGetText != nullptr);
  EXPECT_TRUE(tekst->GetDeclared());
  EXPECT_EQ(tekst->GetType(), mftString);
  EXPECT_TRUE(tekst->OnGetText != nullptr);
  EXPECT_TRUE(powiazany->GetDeclared());
  // The linked document is shown as the query returns it, so unlike the amount and the text it has
  // no display handler.
  EXPECT_TRUE(powiazany->OnGetText == nullptr);
  // A refresh that made the fields again would raise this count or put a different object under
  // the same name; both are checked after the second refresh.
  const int pola = l->Query->GetFields()->GetCount();
  l->Odswiez();
  EXPECT_EQ(l->Query->GetFields()->GetCount(), pola);
  EXPECT_EQ(l->Query->FieldByName("Kwota5"), kwota);
  // The text column shows through the list's text handler.
  l->UstawIndeks(0);
  EXPECT_EQ(tekst->GetDisplayText(), "Jan Nowak");
}

TEST_F(ListaSqlNaBazie, PaidAndRemainingAmounts) {
  // In the head office case KP 1 gets 20 and 25 from the two shops, 45 in all, and 70 less 45
  // leaves 25. In the settling case FZ 1 has 10 less 30, so -20 paid and 120 remaining. Replica
  // S12/1 has its own 5 plus 15 settled through the pointer, 20, and document 7 as the settling
  // one takes the 15 off again. S12/KP has 20 of its own and 25 from shop 15.
  const struct {
    const char* opis;
    bool repliki;
    int sklep;  // setting 220: this installation is that shop of its chain
    bool centrala;
    int rozliczajacy;
    const char* zaplacono;
    const char* pozostalo;
  } przypadki[] = {
      // FZ 1, FZ 2, FZ 3, KP 1: the stored amounts.
      {"plain", false, 0, false, -1, "10|0|300|0", "90|200|0|70"},
      // A shop of the chain adds Kwota12.
      {"shop", false, 1, false, -1, "15|0|300|0", "85|200|0|70"},
      // The head office adds its shops' cash payments of KP 1 (Opcja4 set).
      {"head office", false, 0, true, -1, "10|0|300|45", "90|200|0|25"},
      // Settling document 7 leaves out its own settlements.
      {"settling", false, 0, false, 7, "-20|-50|300|0", "120|250|0|70"},
      // S12/KP, S12/1, S15/KP: stored, plus what the head office settled
      // against pointer 8, plus the other shops' cash payments of KP 1.
      {"replicas", true, 0, false, -1, "45|20|45", "25|80|25"},
      {"replicas settling", true, 0, false, 7, "45|5|45", "25|95|25"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    // The settings live in the fixture and outlast a pass of the loop, so all three are set for
    // every case.
    wykazy->IloscSklepowWSieci = 3;
    wykazy->GetParam(220, true)->SetValue(std::to_string(p.sklep));
    wykazy->CentralaSieci = p.centrala;
    auto l = Lista();
    l->Repliki = p.repliki;
    // Only the settlement amounts are named, and columns 7 to 9 ask for them, so the statement has
    // no other optional column.
    l->NazwaDoZaplaty = "Do zapłaty";
    l->NazwaZaplacono = "Zapłacono";
    l->Kolumny.set(7);
    l->Kolumny.set(8);
    l->Kolumny.set(9);
    l->DokIdRozliczajacego = p.rozliczajacy;
    if (p.repliki) {
      // Shop 12 has number 1 and shop 15 number 2. Within shop 12 the tie-break puts S12/KP,
      // second of the day, before S12/1.
      l->Sortowanie = "NrSklepu";
    } else {
      l->Sortowanie = "DokId";
      Idy.Clear();
      // Limits the rows to FZ 1, FZ 2, FZ 3 and KP 1, the four documents whose amounts the cases
      // list, in the order of their ids.
      for (int id : {1, 2, 3, 6}) Idy.Add(id);
      l->IdyDokumentow = &Idy;
    }
    l->Odswiez();
    EXPECT_EQ(Kolumna(l.get(), "Zaplacono"), p.zaplacono);
    EXPECT_EQ(Kolumna(l.get(), "Pozostalo"), p.pozostalo);
  }
}

}  // namespace
