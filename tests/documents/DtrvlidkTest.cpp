// The document list base: its start state, the current row, display texts,
// sortable columns, the shop filter, the id-set rule, the condition lines,
// and a document copied into its row.
#include "admin/Dtrvuzyt.h"
#include "controls/Cfgparam.h"
#include "devices/Dtrvkasa.h"
#include "documents/Dtrvdok.h"
#include "documents/Dtrvlidk.h"
#include "framework/Utrvipcw.h"
#include "qx7tools/Velcont.h"
#include "tests/documents/DocTestDb.h"

#include <map>

namespace {

// A list kind whose statement and answers a test sets.
class ListaTestowa : public TDmTRVListaDokumentowBase {
public:
  // Both fields share QueryFieldsTekstGetText, which tells them apart by name: Tekst12 ends in a
  // text number and goes on to GetTekstTekstu, while Uwagi has no number and shows its trimmed
  // value.
  ListaTestowa(TDmTRVWDWykazy* wykazy, bool bezCache) : TDmTRVListaDokumentowBase(nullptr, wykazy, bezCache) {
    Query->GetFields()->Add("Tekst12", mftString)->OnGetText = [this](TMField* p, AnsiString& t, bool w) {
      QueryFieldsTekstGetText(p, t, w);
    };
    Query->GetFields()->Add("Uwagi", mftString)->OnGetText = [this](TMField* p, AnsiString& t, bool w) {
      QueryFieldsTekstGetText(p, t, w);
    };
  }
  // No test on this list opens a window, so there is none to make.
  TFmTRVWykazElementow* UtworzWykaz(std::uint8_t) override { return nullptr; }
  // The text is handed over anew at a refresh, so a test changes Sql and then calls Odswiez to see
  // the effect.
  void PrzygotujSQL() override { Query->GetSQL()->SetText(Sql); }
  bool CzyWszystkieTypy() override { return true; }
  void GetTypyDok(TTRVTypyDok& typy) override { typy.reset(); }
  bool CzyRepliki() override { return Repliki; }
  bool CzyKwotaUjemna() override { return KwotaUjemna; }
  // Gives the numbers of the ParamN columns that hold the minutes of the day for Data, DataDod and
  // DataPom. The starting 0 means that the date has no time of its own.
  void GetParametryGodzin(int& a, int& b, int& c) override {
    a = NrData;
    b = NrDataDod;
    c = NrDataPom;
  }
  // The result says whether the settlement amounts change their sign. An empty caption takes the
  // column away, as the sorting test shows for Zaplacono. The false in aktywne does not: DoZaplaty
  // can still be sorted by once it has a caption.
  bool GetNazwyKwotRozliczen(AnsiString& doZaplaty, AnsiString& zaplacono, bool& aktywne) override {
    doZaplaty = NazwaDoZaplaty;
    zaplacono = NazwaZaplacono;
    aktywne = false;
    return OdwrocRozliczenia;
  }
  // Asks count first because operator[] would insert an empty entry for a number that is merely
  // queried. A number without a name answers an empty caption, which leaves that text column out.
  AnsiString GetNazweTekstu(std::uint8_t nr, bool& aktywna) override {
    aktywna = true;
    return NazwyTekstow.count(nr) ? NazwyTekstow[nr] : "";
  }
  // Wraps what the base passes in, so that a test sees the number, the already trimmed text and
  // the null flag: ' uwagi ' comes out as "[12:uwagi]", a null as "[12::NULL]" and an empty string
  // as "[12:]".
  AnsiString GetTekstTekstu(std::uint8_t nr, AnsiString tekst, bool pusty) override {
    return "[" + IntToStr(nr) + ":" + tekst + (pusty ? ":NULL" : "") + "]";
  }
  // Echoes the option's number and raw value, so 7 in Opcja1 reads "opcja 1=7". A null option
  // stays blank, without this prefix.
  AnsiString GetTekstOpcji(TMField* pole, int nr, bool) override {
    return "opcja " + IntToStr(nr) + "=" + pole->GetAsString();
  }
  // Offers a single extra amount column at index 0; the false for a higher index ends the caller's
  // enumeration. The 31 in nr is the column's number in Kolumny, so resetting that bit removes
  // Kwota5 from the sortable names.
  bool GetKolumneKwoty(int i, bool& aktywna, AnsiString& wyrazenie, AnsiString& pole, AnsiString& sekcja,
                       AnsiString& naglowek, std::uint8_t& nr) override {
    if (i > 0) return false;
    aktywna = true;
    wyrazenie = "D.Kwota5";
    pole = "Kwota5";
    sekcja = "Kwota5";
    naglowek = "Kaucje";
    nr = 31;
    return true;
  }

  // The order by DokId fixes the rows that the tests address by index: document 10 is row 0 and
  // document 11 is row 1.
  AnsiString Sql = "select D.*, (select KontrId from DokKontr where DokId = D.DokId) as KontrId\r\n"
                   "from Dok D order by D.DokId";
  bool Repliki = false;
  bool KwotaUjemna = false;
  bool OdwrocRozliczenia = false;
  int NrData = 0, NrDataDod = 0, NrDataPom = 0;
  AnsiString NazwaDoZaplaty, NazwaZaplacono;
  std::map<int, AnsiString> NazwyTekstow;
};

class ListaDokumentow : public trvtest::DocTestNaDzien {
protected:
  // The base set-up runs first, since the inserts below need its database.
  void SetUp() override {
    DocTestNaDzien::SetUp();
    // As at the program's start.
    ZainstalujAutoraListyDokumentow();
    ZainstalujKaseListyDokumentow();
    // Fixed separators, a space for groups and a comma for decimals, make 1234.5 read "1 234,50"
    // whatever the machine's regional settings are.
    UstawSystemoweSeparatory(U' ', U',');
    // Document 10 has its values filled and links to till 4 and contractor 77, which exist.
    // Document 11 is the opposite: its author 42, till 99 and contractor 88 do not load and its
    // amounts are not given. Day 45366 is 2024-03-15.
    Natywnie(
        "insert into Kasa (KasaId, MagId, Numer, Nazwa, Rodzaj) values (4, 2, 3, 'Kasa przy wejściu', 1);"
        "insert into Kontrahent (KontrId, Nazwa, Skrot, Staly) values (77, 'Hurtownia Zbyszko', 'Zbyszko', 2);"
        "insert into Dok (DokId, UzId, MagId, Data, KolejnyWDniu, DataDod, DataPom, NrDok, TypDok, Aktywny,"
        "  Opcja1, Opcja2, Opcja3, Opcja4, FormaPlat, Netto, Podatek, NettoDet, PodatekDet, Razem, DoZaplaty,"
        "  Zaplacono, Kwota1, Kwota2, Kwota3, Kwota4, Param2, Param3)"
        "  values (10, 1, 2, 45366, 3, 45367, 45368, ' FZ 5/2024 ', 31, 1, 1, 2, null, 4, 1, 1000, 230, 50,"
        "  11.5, 1230, 1234.5, 50, 100, 23.45, 7, 0.5, 615, 75);"
        "insert into DokKasa values (10, 4);"
        "insert into DokKontr values (10, 77);"
        "insert into Dok (DokId, UzId, Data, NrDok, TypDok, Aktywny, FormaPlat, Param2)"
        "  values (11, 42, 45366, 'PZ 1', 2, 0, -2, 1440);"
        "insert into DokKasa values (11, 99);"
        "insert into DokKontr values (11, 88);");
  }
  // The separators and the two hooks are set through free functions, not on a list, so they would
  // outlive the test. They are put back before the base tears down what it made.
  void TearDown() override {
    UstawSystemoweSeparatory(0, 0);
    UstawAutoraListyDokumentow(nullptr);
    UstawKaseListyDokumentow(nullptr);
    DocTestNaDzien::TearDown();
  }
  // The list comes back unopened. Parameters it reads at construction must be set before this
  // call, and Sql, Repliki and the like before Odswiez.
  TDataModulePtr<ListaTestowa> Lista(bool bezCache = false) {
    return MakeDataModule<ListaTestowa>(wykazy.get(), bezCache);
  }
  // GetDisplayText goes through the field's text event, whereas GetAsString would give the stored
  // value. The formatting checks therefore read through here.
  static std::string Tekst(ListaTestowa* l, const char* pole) { return l->Query->FieldByName(pole)->GetDisplayText(); }
};

TEST_F(ListaDokumentow, StartsWithNoFilterEveryColumnAndTheSettingsRead) {
  // Both parameters are set before the list is made, because the expectations on
  // KierowcaINrRejestracyjny and DostawyWDrodze follow with no refresh in between.
  wykazy->GetParam(333, true)->SetValue("1");
  wykazy->GetParam(117, true)->SetValue("2");
  auto l = Lista();
  EXPECT_EQ(l->FiltrAktywne, 0);
  EXPECT_TRUE(l->FiltrAktywneDostepny);
  EXPECT_EQ(l->DataOd, 0);
  EXPECT_EQ(l->DataPomDo, 0);
  EXPECT_FALSE(l->CzyFiltrDatyDod());
  EXPECT_FALSE(l->CzyFiltrDatyPom());
  // The main date starts with range kind 1, the two additional dates with 0, which goes with their
  // filters being off. RodzajDaty 1 and 2 are also the numbers that WarunekDaty takes for DataDod
  // and DataPom.
  EXPECT_EQ(l->ZakresDaty.JakiZakres, 1);
  EXPECT_EQ(l->ZakresDatyDod.RodzajDaty, 1);
  EXPECT_EQ(l->ZakresDatyDod.JakiZakres, 0);
  EXPECT_EQ(l->ZakresDatyPom.RodzajDaty, 2);
  EXPECT_EQ(l->ZakresDatyPom.JakiZakres, 0);
  EXPECT_FALSE(l->ZakresyUstalone);
  EXPECT_EQ(l->GetFiltrKontrahenta(), -1);
  EXPECT_EQ(l->GetFiltrTowaru(), -1);
  EXPECT_EQ(l->GetFiltrOpcji(), -1);
  EXPECT_EQ(l->Kolumny.count(), 48u);
  EXPECT_EQ(l->Teksty.count(), 127u);
  // Text numbers start at 1, so bit 0 stays clear and 127 is the full count.
  EXPECT_FALSE(l->Teksty.test(0));
  EXPECT_TRUE(l->KierowcaINrRejestracyjny);
  EXPECT_EQ(l->DostawyWDrodze, 2);
  EXPECT_EQ(l->IdyDokumentow, nullptr);
  EXPECT_EQ(l->GetIlosc(), 0);

  // The till filter applies only where documents have tills, the payment
  // form filter only where it is offered.
  l->FiltrKasy = 4;
  // The raw fields now hold 4 and 1, yet the getters below answer -1. Code that builds conditions
  // must go through the getters, or a filter that the list does not offer would still take effect.
  l->FiltrFormyPlatnosci = 1;
  // Starts at 0 to show that CzyKolumnyKasy writes the kind, here 1, even when its answer is
  // false.
  std::uint8_t rodzaj = 0;
  EXPECT_FALSE(l->CzyKolumnyKasy(rodzaj));
  EXPECT_EQ(rodzaj, 1);
  EXPECT_EQ(l->GetFiltrKasy(), -1);
  EXPECT_FALSE(l->CzyFiltrKasy());
  EXPECT_EQ(l->GetFiltrFormyPlatnosci(), -1);
  AnsiString nazwa;
  l->GetNazweListy(nazwa);
  EXPECT_EQ(nazwa, "Dokument");
}

TEST_F(ListaDokumentow, TheCurrentRowAndItsDocument) {
  auto l = Lista();
  l->Odswiez();
  ASSERT_EQ(l->GetIlosc(), 2);
  l->UstawIndeks(0);
  EXPECT_TRUE(l->CzyAktywny());
  // The number is stored as ' FZ 5/2024 '; the getter trims it.
  EXPECT_EQ(l->GetNrDok(), "FZ 5/2024");
  AnsiString opis;
  l->GetOpisPelny(opis);
  EXPECT_EQ(opis, "FZ 5/2024");
  EXPECT_EQ(l->GetKontrId(), 77);
  EXPECT_EQ(l->GetSklepId(), -1);
  int k1, k2, id, sklep;
  ASSERT_TRUE(l->GetKlucz(k1, k2));
  // The first part of the key is the shop, with -1 for a head-office document, and the second is
  // the document. GetKluczDokumentu gives the same pair in the opposite order.
  EXPECT_EQ(k1, -1);
  EXPECT_EQ(k2, 10);
  ASSERT_TRUE(l->GetKluczDokumentu(id, sklep));
  EXPECT_EQ(id, 10);
  EXPECT_EQ(sklep, -1);
  // ElementBiezacy returns a more general type; the cast relies on this list's elements being
  // documents.
  auto* dok = static_cast<TDmTRVDokument*>(l->ElementBiezacy());
  EXPECT_EQ(dok->GetId(), 10);
  EXPECT_FALSE(dok->CzyKopiaZeSklepu());
  l->UstawIndeks(1);
  EXPECT_FALSE(l->CzyAktywny());
  EXPECT_EQ(l->GetKontrId(), 88);

  // A replica's key carries its shop, and its document is the shop copy.
  Natywnie("insert into SklepDok (SklepId, SklepDokId, DokId, NrDok, TypDok, Aktywny) values (3, 40, null, 'S/1',"
           " 31, 1);");
  // Repliki is set before the refresh because the key is then read from SklepId and SklepDokId
  // instead of DokId, a column this statement does not even select.
  auto r = Lista();
  r->Repliki = true;
  r->Sql = "select SD.SklepId, SD.SklepDokId, SD.NrDok, SD.TypDok, SD.Aktywny from SklepDok SD";
  r->Odswiez();
  ASSERT_EQ(r->GetIlosc(), 1);
  EXPECT_EQ(r->GetId(), 40);
  ASSERT_TRUE(r->GetKlucz(k1, k2));
  EXPECT_EQ(k1, 3);
  EXPECT_EQ(k2, 40);
  ASSERT_TRUE(r->GetKluczDokumentu(id, sklep));
  EXPECT_EQ(id, 40);
  EXPECT_EQ(sklep, 3);
  // The statement has no KontrId column, and the getter answers -1 for that instead of failing.
  EXPECT_EQ(r->GetKontrId(), -1);
  auto* kopia = static_cast<TDmTRVDokument*>(r->ElementBiezacy());
  EXPECT_TRUE(kopia->CzyKopiaZeSklepu());
  EXPECT_EQ(kopia->SklepId, 3);
  EXPECT_EQ(kopia->SklepElementId, 40);
  EXPECT_EQ(kopia->GetNrDok(), "S/1");
  // Both parts of the key must match: document 40 is found in shop 3 but not as a head-office
  // document.
  EXPECT_TRUE(r->Znajdz(40, 3));
  EXPECT_FALSE(r->Znajdz(40, -1));

  // The shop number's text comes from the window's event.
  EXPECT_EQ(Tekst(r.get(), "NrSklepu"), "");
  // The event is attached after the refresh and still takes effect, since the display text is made
  // when it is read. Without a handler the column shows nothing.
  r->OnOpisSklepu = [](TDmTRVListaDokumentowBase*, AnsiString& tekst, int sklepId) {
    tekst = "id = " + IntToStr(sklepId);
  };
  EXPECT_EQ(Tekst(r.get(), "NrSklepu"), "id = 3");
}

TEST_F(ListaDokumentow, TheTypeIsHeldWithinItsRangeAndShownByItsCode) {
  // GetTypDok holds the value within 1..999: 1500 and 1000 become 999, while 0, -4 and null become
  // 1. The shown code comes from the stored value instead. Otherwise the row with 0 would read
  // OBR_OPAK, the code of type 1, and not an empty text.
  const struct {
    const char* typ;
    short wynik;
    const char* kod;
  } typy[] = {{"0", 1, ""}, {"1500", 999, ""}, {"1000", 999, ""}, {"31", 31, "FAKT_DOST"},
              {"1", 1, "OBR_OPAK"}, {"-4", 1, ""}, {"null", 1, ""}};
  auto l = Lista();
  for (const auto& t : typy) {
    // A select without a table makes a one-row list, so each case can carry a type that the
    // fixture's documents lack.
    l->Sql = std::string("select 10 as DokId, ") + t.typ + " as TypDok";
    l->Odswiez();
    EXPECT_EQ(l->GetTypDok(), t.wynik) << t.typ;
    EXPECT_EQ(Tekst(l.get(), "TypDok"), t.kod) << t.typ;
  }
}

TEST_F(ListaDokumentow, DatesShowTheTimeOfTheirParameterWithinTheDay) {
  auto l = Lista();
  l->NrData = 2;
  l->NrDataDod = 3;
  // The parameter counts minutes from midnight and is valid from 0 to 1439: 615 is 10 * 60 + 15,
  // so 10:15:00. Both -1 and 1440 fall outside the day and leave the bare date, but 0 is a real
  // time, midnight.
  const struct {
    const char* minuty;
    const char* tekst;
  } czasy[] = {{"1440", "2024-03-15"},         {"-1", "2024-03-15"},          {"0", "2024-03-15 00:00:00"},
               {"615", "2024-03-15 10:15:00"}, {"1439", "2024-03-15 23:59:00"}};
  for (const auto& c : czasy) {
    // The .75 in Data stands for 18:00 and must not appear; the time comes from Param2 alone.
    l->Sql = std::string("select 10 as DokId, 45366.75 as Data, 45367 as DataPlat, null as DataDod, ") + c.minuty +
             " as Param2, 75 as Param3";
    l->Odswiez();
    EXPECT_EQ(Tekst(l.get(), "Data"), c.tekst) << c.minuty;
    // The payment date takes the time of Data's parameter. Adding 10 skips the ten characters of
    // the date in the expected text, leaving the time or nothing to append to the next day.
    EXPECT_EQ(Tekst(l.get(), "DataPlat"), std::string("2024-03-16") + (c.tekst + 10)) << c.minuty;
    EXPECT_EQ(Tekst(l.get(), "DataDod"), "");
  }
  // DataDod reads Param3, and 75 minutes make 01:15:00. DataPom has parameter number 0, so the 75
  // in Param1 does not affect it.
  l->Sql = "select 10 as DokId, 45366 as DataDod, 45367 as DataPom, 75 as Param3, 75 as Param1";
  l->Odswiez();
  EXPECT_EQ(Tekst(l.get(), "DataDod"), "2024-03-15 01:15:00");
  EXPECT_EQ(Tekst(l.get(), "DataPom"), "2024-03-16");
  // A parameter the query lacks, or a number outside 1..6, adds nothing.
  l->NrData = 2;
  l->Sql = "select 10 as DokId, 45366 as Data";
  l->Odswiez();
  EXPECT_EQ(Tekst(l.get(), "Data"), "2024-03-15");
  l->NrData = 7;
  l->Sql = "select 10 as DokId, 45366 as Data, 600 as Param1";
  l->Odswiez();
  EXPECT_EQ(Tekst(l.get(), "Data"), "2024-03-15");

  // Zmiana is a moment and not a day: it shows the time held in the value itself, so .5 reads
  // 12:00:00, and no parameter is involved.
  l->Sql = "select 10 as DokId, 45366.5 as Zmiana union all select 11, null";
  l->Odswiez();
  EXPECT_EQ(Tekst(l.get(), "Zmiana"), "2024-03-15 12:00:00");
  l->UstawIndeks(1);
  EXPECT_EQ(Tekst(l.get(), "Zmiana"), "");
}

TEST_F(ListaDokumentow, AmountsShowWithGroupsAndTheListsSign) {
  auto l = Lista();
  // TypDok is selected because the visibility of PrzychBrutto depends on it. Document 10 is of
  // type 31, so the column stays blank although the sum is 123.45.
  l->Sql = "select D.DokId, D.TypDok, D.Netto, D.DoZaplaty, D.Kwota1 + D.Kwota2 as PrzychBrutto,"
           " D.DoZaplaty as Rozliczenie, D.Zaplacono from Dok D order by D.DokId";
  l->Odswiez();
  EXPECT_EQ(Tekst(l.get(), "Netto"), "1 000,00");
  EXPECT_EQ(Tekst(l.get(), "DoZaplaty"), "1 234,50");
  EXPECT_EQ(Tekst(l.get(), "Rozliczenie"), "1 234,50");
  EXPECT_EQ(Tekst(l.get(), "PrzychBrutto"), "");
  // The sign is applied when the text is made, so no refresh is needed. KwotaUjemna alone turns
  // Rozliczenie and leaves DoZaplaty as it is; DoZaplaty and Zaplacono turn once
  // GetNazwyKwotRozliczen answers true as well.
  l->KwotaUjemna = true;
  EXPECT_EQ(Tekst(l.get(), "Rozliczenie"), "-1 234,50");
  EXPECT_EQ(Tekst(l.get(), "DoZaplaty"), "1 234,50");
  l->OdwrocRozliczenia = true;
  EXPECT_EQ(Tekst(l.get(), "DoZaplaty"), "-1 234,50");
  EXPECT_EQ(Tekst(l.get(), "Zaplacono"), "-50,00");
  // Document 11 was inserted without amounts, and these show as an empty text, not as 0,00.
  l->UstawIndeks(1);
  EXPECT_EQ(Tekst(l.get(), "DoZaplaty"), "");
  EXPECT_EQ(Tekst(l.get(), "Netto"), "");

  // Receipts and issues show only for types 1 and 30.
  l->KwotaUjemna = false;
  for (int typ : {1, 2, 30, 31}) {
    l->Sql = "select 10 as DokId, " + IntToStr(typ) + " as TypDok, 1234.5 as PrzychBrutto, 7 as RozchBrutto";
    l->Odswiez();
    const bool widoczne = typ == 1 || typ == 30;
    EXPECT_EQ(Tekst(l.get(), "PrzychBrutto"), widoczne ? "1 234,50" : "") << typ;
    EXPECT_EQ(Tekst(l.get(), "RozchBrutto"), widoczne ? "7,00" : "") << typ;
  }
}

TEST_F(ListaDokumentow, CodesOptionsTextsAndContractorKindsAsText) {
  // Form 5 gets its name from this table.
  Natywnie("insert into FormaPlatnosci values (5, 'bon towarowy');");
  auto l = Lista();
  // The first select of the union names the columns, so the later ones list their values in the
  // same order: DokId, FormaPlat, CharakterKontrahenta, Opcja1, Opcja2, Tekst12, Uwagi.
  l->Sql = "select 1 as DokId, 1 as FormaPlat, 0 as CharakterKontrahenta, 7 as Opcja1, null as Opcja2,"
           " ' uwagi ' as Tekst12, ' x ' as Uwagi union all"
           " select 2, -2, 1, 0, 3, null, null union all"
           " select 3, 5, 2, null, null, '', '' union all"
           " select 4, null, 3, null, null, null, null union all"
           " select 5, 9, null, null, null, null, null";
  l->Odswiez();
  // A null payment form reads as cash, just like -2, while the unknown 9 shows nothing. An unknown
  // contractor kind such as 3 shows its number instead, and a null kind is blank. Option 0 is a
  // value and gets its text.
  const struct {
    const char* forma;
    const char* charakter;
    const char* opcja1;
    const char* opcja2;
    const char* tekst;
  } wiersze[] = {
      {"przelew", "tymczasowy", "opcja 1=7", "", "[12:uwagi]"},
      {"gotówka", "stały", "opcja 1=0", "opcja 2=3", "[12::NULL]"},
      {"bon towarowy", "umowa", "", "", "[12:]"},
      {"gotówka", "3", "", "", "[12::NULL]"},
      {"", "", "", "", "[12::NULL]"},
  };
  for (int i = 0; i < 5; ++i) {
    l->UstawIndeks(i);
    EXPECT_EQ(Tekst(l.get(), "FormaPlat"), wiersze[i].forma) << i;
    EXPECT_EQ(Tekst(l.get(), "CharakterKontrahenta"), wiersze[i].charakter) << i;
    EXPECT_EQ(Tekst(l.get(), "Opcja1"), wiersze[i].opcja1) << i;
    EXPECT_EQ(Tekst(l.get(), "Opcja2"), wiersze[i].opcja2) << i;
    EXPECT_EQ(Tekst(l.get(), "Tekst12"), wiersze[i].tekst) << i;
  }
  // A name without a text number shows the trimmed value.
  l->UstawIndeks(0);
  EXPECT_EQ(Tekst(l.get(), "Uwagi"), "x");
}

TEST_F(ListaDokumentow, TheInvoiceNumberFallsBackToTheHeadOfficesNumber) {
  auto l = Lista();
  // FakturaWCentrali holds a timestamp, a semicolon and a number. The row's own number wins; next
  // comes the number from this text, then NrFakturyWCentrali. Row 3 has no semicolon and rows 4
  // and 5 have no timestamp before it, so these three go on to the last source.
  l->Sql = "select 1 as DokId, ' FV 1 ' as NrFaktury, '20240301120000;FV 7' as FakturaWCentrali,"
           " 'FK 0' as NrFakturyWCentrali union all"
           " select 2, null, ' 20240301120000; FV 7/2024 ', 'FK 0' union all"
           " select 3, '  ', 'bez średnika', ' FK 9 ' union all"
           " select 4, '', 'x;FV 8', null union all"
           " select 5, '', 'x;FV 8', 'FK 10'";
  l->Odswiez();
  // The star marks a number taken from the head office. Row 4 finds no number in any source and
  // stays empty, without a star.
  const char* teksty[] = {"FV 1", "FV 7/2024 *", "FK 9 *", "", "FK 10 *"};
  for (int i = 0; i < 5; ++i) {
    l->UstawIndeks(i);
    EXPECT_EQ(Tekst(l.get(), "NrFaktury"), teksty[i]) << i;
  }
  // The two fallback columns are optional: this statement lacks FakturaWCentrali, the next one
  // lacks both, and reading the text must not fail.
  l->Sql = "select 1 as DokId, null as NrFaktury, ' FK 2' as NrFakturyWCentrali";
  l->Odswiez();
  EXPECT_EQ(Tekst(l.get(), "NrFaktury"), "FK 2 *");
  l->Sql = "select 1 as DokId, null as NrFaktury";
  l->Odswiez();
  EXPECT_EQ(Tekst(l.get(), "NrFaktury"), "");

  TDateTime data = 0;
  // The preset text shows that a failed parse leaves the number untouched. On success the date
  // comes without its time: the stamp says 12:00:00, but the result equals the plain 2024-03-01.
  AnsiString numer = "bez zmian";
  EXPECT_FALSE(RozbierzFaktureWCentrali("20240301", data, numer));
  EXPECT_EQ(numer, "bez zmian");
  EXPECT_TRUE(RozbierzFaktureWCentrali("20240301120000; FV 7 ", data, numer));
  EXPECT_EQ(data, EncodeDate(2024, 3, 1));
  EXPECT_EQ(numer, "FV 7");
}

TEST_F(ListaDokumentow, SortableColumnsFollowTheWantedColumnsAndTheCaptions) {
  auto l = Lista();
  l->NazwaDoZaplaty = "Do zapłaty";
  l->NazwyTekstow[5] = "Uwagi";
  // A caption of a single space counts as no caption, so Tekst6 cannot be sorted by.
  l->NazwyTekstow[6] = " ";
  // CzyPoleSortowania takes the name by reference and rewrites it in the column's own spelling.
  // The helper returns that spelling, or "-" when the name is refused.
  auto pole = [&](const char* nazwa) -> std::string {
    AnsiString n = nazwa;
    return l->CzyPoleSortowania(n) ? n : "-";
  };
  EXPECT_EQ(pole(" dokid"), "DokId");
  EXPECT_EQ(pole("SKLEPDOKID"), "SklepDokId");
  EXPECT_EQ(pole("nrsklepu"), "-");
  EXPECT_EQ(pole("autor"), "Autor");
  EXPECT_EQ(pole("data"), "Data");
  EXPECT_EQ(pole("nrdok"), "NrDok");
  EXPECT_EQ(pole("nazwamagazynu"), "NazwaMagazynu");
  // DoZaplaty has a caption and Zaplacono has none. Pozostalo, the difference of the two, is
  // refused along with Zaplacono.
  EXPECT_EQ(pole("dozaplaty"), "DoZaplaty");
  EXPECT_EQ(pole("zaplacono"), "-");
  EXPECT_EQ(pole("pozostalo"), "-");
  EXPECT_EQ(pole("netto"), "-");
  EXPECT_EQ(pole("opcja1"), "-");
  EXPECT_EQ(pole("dataDod"), "-");
  EXPECT_EQ(pole("tekst5"), "Tekst5");
  EXPECT_EQ(pole("tekst6"), "-");
  EXPECT_EQ(pole("kwota5"), "Kwota5");
  EXPECT_EQ(pole("Cena"), "-");

  // Columns 1, 7 and 31 and text 5 are switched off. Their names stop being sortable at once,
  // while Data, whose number stays set, is still accepted.
  l->Kolumny.reset(1);
  l->Kolumny.reset(7);
  l->Kolumny.reset(31);
  l->Teksty.reset(5);
  EXPECT_EQ(pole("autor"), "-");
  EXPECT_EQ(pole("dozaplaty"), "-");
  EXPECT_EQ(pole("kwota5"), "-");
  EXPECT_EQ(pole("tekst5"), "-");
  EXPECT_EQ(pole("data"), "Data");

  l->Repliki = true;
  EXPECT_EQ(pole("nrsklepu"), "NrSklepu");
  // The name is stored in its proper spelling. A refused name such as "Cena" leaves the previous
  // sorting in force and raises no error.
  l->UstawSortowanie(" nrSKLEPU ");
  EXPECT_EQ(l->Sortowanie, "NrSklepu");
  l->UstawSortowanie("Cena");
  EXPECT_EQ(l->Sortowanie, "NrSklepu");
}

TEST_F(ListaDokumentow, TheShopFilterIsTrimmedToTheListsLimit) {
  auto l = Lista();
  // The getter hands out the list's own set, the same object on each call here, so the test fills
  // it directly. The trimming to the limit happens inside the getter, not when ids are added.
  TVelSetOfIntegers* sklepy = l->GetFiltrSklepow();
  ASSERT_NE(sklepy, nullptr);
  EXPECT_EQ(l->GetFiltrSklepow(), sklepy);
  for (int i = 1; i <= 5; ++i) sklepy->Add(i);
  // A head-office list has no shop restriction.
  EXPECT_TRUE(l->CzyWszystkieSklepy());
  EXPECT_EQ(sklepy->GetCount(), 5);
  EXPECT_TRUE(l->GetFiltrSklepow()->GetIsEmpty());

  l->Repliki = true;
  // With replicas on, an empty set means that there is no restriction by shop.
  EXPECT_TRUE(l->CzyWszystkieSklepy());
  // Of 300 ids the first 255 stay, so the last index, 254, holds shop 255. JedenSklep lowers the
  // limit to one, and shop 1 remains.
  for (int i = 1; i <= 300; ++i) sklepy->Add(i);
  EXPECT_EQ(l->GetFiltrSklepow()->GetCount(), 255);
  EXPECT_EQ(sklepy->GetValues(254), 255);
  EXPECT_FALSE(l->CzyWszystkieSklepy());
  l->JedenSklep = true;
  EXPECT_EQ(l->GetFiltrSklepow()->GetCount(), 1);
  EXPECT_EQ(sklepy->GetValues(0), 1);
}

TEST_F(ListaDokumentow, AnIdSetAbove255IdsKeepsOnlyItsRowsCachedOrNot) {
  Natywnie(
      "delete from Dok;"
      "with recursive n(i) as (select 1 union all select i + 1 from n where i < 300)"
      " insert into Dok (DokId, TypDok, Aktywny) select i, 31, 1 from n;");
  TVelSetOfIntegers idy(300);
  // These are the even ids from 2 to 510. Documents exist up to 300, so 150 of the ids have a row.
  for (int i = 1; i <= 255; ++i) idy.Add(2 * i);
  TVelSetOfIntegers wiersze(300);
  for (bool bezCache : {false, true}) {
    auto l = Lista(bezCache);
    // The list gets the address of the test's own set and sees later changes to it without being
    // told. The set is declared outside the loop and so outlives the list.
    l->IdyDokumentow = &idy;
    // Does nothing in the first pass and undoes the Add of the pass before in the second, so that
    // both passes start with exactly 255 ids.
    idy.Remove(512);
    l->Odswiez();
    // Up to 255 ids the statement's condition restricts the rows.
    EXPECT_EQ(l->GetIlosc(), 300) << bezCache;

    // The set grows to 257 ids, and the list itself now drops the rows that are not in it. Id 512
    // has no document and 3 has one, which makes 150 + 1 = 151 rows.
    idy.Add(512);
    idy.Add(3);
    l->Odswiez();
    ASSERT_EQ(l->GetIlosc(), 151) << bezCache;
    // After the unwanted rows are gone the list stands on its first remaining row, document 2, as
    // document 1 is not in the set.
    EXPECT_EQ(l->GetIndeks(), 0);
    EXPECT_EQ(l->GetId(), 2);
    l->GetIdy(&wiersze);
    EXPECT_TRUE(wiersze.Contains(3));
    for (int i = 0; i < wiersze.GetCount(); ++i) EXPECT_TRUE(idy.Contains(wiersze.GetValues(i)));
    idy.Remove(3);
  }
}

TEST_F(ListaDokumentow, TheDateAndOptionConditionLines) {
  auto l = Lista();
  l->DataOd = EncodeDate(2024, 3, 1);
  l->DataDo = EncodeDate(2024, 3, 31);
  l->DataDodOd = EncodeDate(2024, 2, 1);
  l->DataDodDo = EncodeDate(2024, 2, 29);
  l->DataPomOd = EncodeDate(2024, 1, 1);
  l->DataPomDo = EncodeDate(2024, 1, 31);
  // The first argument picks the lower or the upper bound, both inclusive. The second picks the
  // date: 1 is DataDod, 2 is DataPom, and the other values tried here, 0 and 7, mean Data.
  EXPECT_EQ(l->WarunekDaty(true, 0), "and   D.Data >= {d '2024-03-01'}\r\n");
  EXPECT_EQ(l->WarunekDaty(false, 7), "and   D.Data <= {d '2024-03-31'}\r\n");
  EXPECT_EQ(l->WarunekDaty(true, 1), "and   D.DataDod >= {d '2024-02-01'}\r\n");
  EXPECT_EQ(l->WarunekDaty(false, 2), "and   D.DataPom <= {d '2024-01-31'}\r\n");
  // FiltrOpcji starts at -1, which means no filter and gives no line at all.
  EXPECT_EQ(l->WarunekOpcji(2), "");
  l->FiltrOpcji = 3;
  EXPECT_EQ(l->WarunekOpcji(2), "and   D.Opcja2 = 3\r\n");
  // With replicas the same lines refer to the alias SD instead of D, so the statement has to use
  // that alias for the shop's documents.
  l->Repliki = true;
  EXPECT_EQ(l->WarunekDaty(false, 1), "and   SD.DataDod <= {d '2024-02-29'}\r\n");
  EXPECT_EQ(l->WarunekOpcji(4), "and   SD.Opcja4 = 3\r\n");
}

TEST_F(ListaDokumentow, ASavedDocumentIsCopiedIntoItsRow) {
  auto l = Lista();
  // Opens the list without rows, so that DodajWiersz has an open query to add to. The values
  // checked below then come from the saved document and not from Sql.
  l->OtworzPusta();
  l->DodajWiersz(10);
  TKMQuery* q = l->Query;
  // The field is looked up on each call and reads the current row, so the same helper serves the
  // rows added later.
  auto pole = [&](const char* nazwa) { return q->FieldByName(nazwa); };
  EXPECT_EQ(l->GetId(), 10);
  EXPECT_EQ(pole("UzId")->GetAsInteger(), 1);
  EXPECT_EQ(pole("Autor")->GetAsString(), "admin");
  EXPECT_EQ(pole("MagId")->GetAsInteger(), 2);
  EXPECT_EQ(pole("Data")->GetAsDateTime(), EncodeDate(2024, 3, 15));
  EXPECT_EQ(l->GetNrDok(), "FZ 5/2024");
  EXPECT_EQ(l->GetTypDok(), 31);
  EXPECT_TRUE(l->CzyAktywny());
  EXPECT_EQ(pole("KasaId")->GetAsInteger(), 4);
  EXPECT_EQ(pole("NazwaKasy")->GetAsString(), "Kasa przy wejściu");
  EXPECT_EQ(pole("NumerKasy")->GetAsInteger(), 3);
  EXPECT_EQ(l->GetKontrId(), 77);
  EXPECT_EQ(pole("NazwaKontrahenta")->GetAsString(), "Hurtownia Zbyszko");
  EXPECT_EQ(Tekst(l.get(), "CharakterKontrahenta"), "umowa");
  EXPECT_EQ(pole("SkrotKontrahenta")->GetAsString(), "Zbyszko");
  EXPECT_DOUBLE_EQ(KwotaZPola(pole("DoZaplaty")), 1234.5);
  EXPECT_DOUBLE_EQ(KwotaZPola(pole("Zaplacono")), 50);
  // Worked out from the two amounts above: 1234.5 - 50 = 1184.5.
  EXPECT_DOUBLE_EQ(KwotaZPola(pole("Pozostalo")), 1184.5);

  // The author, the till and the contractor that do not load leave their
  // columns empty; their ids stay.
  l->DodajWiersz(11);
  EXPECT_EQ(pole("UzId")->GetAsInteger(), 42);
  EXPECT_TRUE(pole("Autor")->GetIsNull());
  EXPECT_TRUE(pole("MagId")->GetIsNull());
  EXPECT_FALSE(l->CzyAktywny());
  EXPECT_EQ(pole("KasaId")->GetAsInteger(), 99);
  EXPECT_TRUE(pole("NazwaKasy")->GetIsNull());
  EXPECT_TRUE(pole("NumerKasy")->GetIsNull());
  EXPECT_EQ(l->GetKontrId(), 88);
  EXPECT_TRUE(pole("NazwaKontrahenta")->GetIsNull());
  EXPECT_TRUE(pole("CharakterKontrahenta")->GetIsNull());
  EXPECT_TRUE(pole("SkrotKontrahenta")->GetIsNull());
  EXPECT_EQ(l->GetIlosc(), 2);

  // No till and no contractor at all.
  Natywnie("delete from DokKasa; delete from DokKontr;");
  // Document 10 is read from the database again. The new current row must not carry over the till
  // and contractor that its earlier row showed.
  l->DodajWiersz(10);
  EXPECT_TRUE(pole("KasaId")->GetIsNull());
  EXPECT_TRUE(pole("NazwaKasy")->GetIsNull());
  EXPECT_TRUE(pole("KontrId")->GetIsNull());
  EXPECT_TRUE(pole("NazwaKontrahenta")->GetIsNull());
  EXPECT_EQ(l->GetKontrId(), -1);
}

TEST_F(ListaDokumentow, ATillWithAParameterNoConfigurationTakesIsNamedInTheRow) {
  // The row needs just the till's name and number, so this parameter must not lead to the empty
  // columns that a till which does not load leaves.
  Natywnie("insert into KasPar (KasaId, ParNazwa, ParWartosc) values (4, 'Port COM', 'COM1');");
  auto l = Lista();
  l->OtworzPusta();
  l->DodajWiersz(10);
  EXPECT_EQ(l->Query->FieldByName("NazwaKasy")->GetAsString(), "Kasa przy wejściu");
  EXPECT_EQ(l->Query->FieldByName("NumerKasy")->GetAsInteger(), 3);
}

TEST_F(ListaDokumentow, ADocumentsValuesGoIntoTheCurrentRow) {
  auto l = Lista();
  l->Odswiez();
  l->UstawIndeks(0);
  auto dok = MakeDataModule<TDmTRVDokument>(nullptr, wykazy.get());
  dok->Wczytaj(10);
  // The changes are made on the document in memory and are not saved, so the values checked below
  // can come only from the object that is passed in.
  dok->SetNrDok("FZ 6/2024");
  dok->SetZaplacono(20.25);
  l->KopiujZDokumentu(dok.get());
  TKMQuery* q = l->Query;
  auto kwota = [&](const char* nazwa) { return KwotaZPola(q->FieldByName(nazwa)); };
  EXPECT_EQ(l->GetNrDok(), "FZ 6/2024");
  EXPECT_EQ(q->FieldByName("KolejnyWDniu")->GetAsInteger(), 3);
  EXPECT_EQ(q->FieldByName("DataDod")->GetAsDateTime(), EncodeDate(2024, 3, 16));
  EXPECT_EQ(q->FieldByName("DataPom")->GetAsDateTime(), EncodeDate(2024, 3, 17));
  EXPECT_DOUBLE_EQ(kwota("DoZaplaty"), 1234.5);
  // The row's paid amount grows by the document's.
  EXPECT_DOUBLE_EQ(kwota("Zaplacono"), 70.25);
  EXPECT_DOUBLE_EQ(kwota("Pozostalo"), 1164.25);
  // The gross columns are sums: receipts 100 + 23.45, issues 7 + 0.5, Brutto 1000 + 230 and
  // BruttoDet 50 + 11.5.
  EXPECT_DOUBLE_EQ(kwota("PrzychBrutto"), 123.45);
  EXPECT_DOUBLE_EQ(kwota("RozchBrutto"), 7.5);
  EXPECT_DOUBLE_EQ(kwota("Netto"), 1000);
  EXPECT_DOUBLE_EQ(kwota("Brutto"), 1230);
  EXPECT_DOUBLE_EQ(kwota("NettoDet"), 50);
  EXPECT_DOUBLE_EQ(kwota("BruttoDet"), 61.5);
  EXPECT_DOUBLE_EQ(kwota("Razem"), 1230);
  EXPECT_EQ(q->FieldByName("Opcja2")->GetAsInteger(), 2);
  EXPECT_EQ(q->FieldByName("Opcja4")->GetAsInteger(), 4);
}

}  // namespace
