/*
 * Builds and shows lists of documents, either the own ones (table Dok) or the shops' replicas
 * (SklepDok), with CzyRepliki choosing between them. PrzygotujSQL asks the list kind, through Get
 * and Czy methods whose base versions mostly offer nothing, which columns and filters it has, and
 * assembles one select. A column needs its bit in Kolumny or Teksty and, where it is optional, a
 * caption as well. PoOdswiezeniu then looks up the fields that the row getters and display
 * handlers read, so those need a refresh first. KopiujZElementu and KopiujZDokumentu fill a row
 * from a loaded document instead.
 */
#include "documents/Dtrvlidk.h"

#include "context/Dwykazy.h"
#include "context/Utrvfpl.h"
#include "context/Utrvkody.h"
#include "contractors/Dtrvkont.h"
#include "controls/Cfgparam.h"
#include "documents/Dtrvdok.h"
#include "framework/Utrvipcw.h"
#include "framework/Utrvzacz.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Tdttools.h"
#include "qx7tools/Txftools.h"
#include "qx7tools/Velcont.h"
#include "trvdb/Trvbaza.h"

#include <memory>

namespace {

// Above this many ids the rows are kept by the set after loading; up to it
// the statement lists the ids.
constexpr int MaksIdowWWarunku = 255;
// Cap on the shop filter of a list that allows several shops; GetFiltrSklepow cuts the surplus off
// the end.
constexpr int MaksSklepow = 255;

// A caption is what offers an optional column: a list kind that answers with nothing or with
// blanks does not have the column, whatever Kolumny says.
bool JestNazwa(const AnsiString& naglowek) { return !Trim(naglowek).empty(); }

// Unknown values go into the row as NULL, not as -1 or an empty text, so that getters such as
// GetKontrId can tell them from real ones.
void UstawLubNull(TMField* pole, bool jest, int wartosc) {
  if (jest)
    pole->SetAsInteger(wartosc);
  else
    pole->SetNull();
}

void UstawLubNull(TMField* pole, bool jest, const AnsiString& wartosc) {
  if (jest)
    pole->SetAsString(wartosc);
  else
    pole->SetNull();
}

// Runs a load whose failure only leaves its columns empty; false when it failed.
bool Zaladuj(const std::function<void()>& wczytaj) {
  // Absorbs std::exception and what derives from it; anything else still leaves the copying of the
  // row.
  try {
    wczytaj();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// The columns of row id kept in pamiec, loaded by wczytaj on first use (jest
// false when that failed); no row below id 0.
template <class T, class F>
T ZPamieci(std::map<int, T>& pamiec, int id, F wczytaj) {
  if (id < 0) return T{};
  auto it = pamiec.find(id);
  if (it == pamiec.end()) {
    T wartosc{};
    // A failed load is remembered too: the entry is stored with jest false, so later rows with the
    // same id get empty columns without a second attempt. An entry once stored is not replaced
    // here.
    wartosc.jest = Zaladuj([&] { wczytaj(wartosc); });
    it = pamiec.emplace(id, wartosc).first;
  }
  return it->second;
}

// Readers registered from outside through the two functions below. Until one is set,
// KopiujZElementu leaves the author or till columns NULL.
TTRVZaczep<TTRVAutorDokumentu> AutorDokumentu;
TTRVZaczep<TTRVKasaDokumentuZId> KasaDokumentu;

}  // namespace

TTRVAutorDokumentu UstawAutoraListyDokumentow(TTRVAutorDokumentu autor) {
  return AutorDokumentu.Ustaw(std::move(autor));
}

TTRVKasaDokumentuZId UstawKaseListyDokumentow(TTRVKasaDokumentuZId kasa) {
  return KasaDokumentu.Ustaw(std::move(kasa));
}

// Adds the fields whose names are fixed, with their display handlers; whether the select fills
// them is decided later by PrzygotujSQL. Text columns, amount columns and related-document columns
// get their fields there, because their names depend on the list kind.
TDmTRVListaDokumentowBase::TDmTRVListaDokumentowBase(TComponent* owner, TDmTRVWDWykazy* wykazy, bool bezCache)
    : TDmTRVListaElementow(owner, wykazy, bezCache) {
  TMFields* pola = Query->GetFields();
  auto obsluz = [this](TMField* pole, void (TDmTRVListaDokumentowBase::*metoda)(TMField*, AnsiString&, bool)) {
    pole->OnGetText = [this, metoda](TMField* p, AnsiString& t, bool w) { (this->*metoda)(p, t, w); };
  };
  // A date shown with the hour of the list's parameter for it: 0 the
  // document's date, 1 the second, 2 the third.
  auto data = [&](const char* nazwa, int ktora) {
    // Only the index of the date is fixed here. The number of the hour parameter is asked for when
    // the text is made, through TekstDatyPola.
    pola->Add(nazwa, mftDateTime)->OnGetText = [this, ktora](TMField* p, AnsiString& t, bool) {
      TekstDatyPola(p, ktora, t);
    };
  };
  auto kwota = [&](const char* nazwa, void (TDmTRVListaDokumentowBase::*metoda)(TMField*, AnsiString&, bool)) {
    obsluz(pola->Add(nazwa, mftExtended), metoda);
  };

  pola->Add("SklepId", mftInteger);
  obsluz(pola->Add("NrSklepu", mftInteger), &TDmTRVListaDokumentowBase::QueryFieldsNrSklepuGetText);
  pola->Add("SklepDokId", mftInteger);
  pola->Add("DokId", mftInteger);
  pola->Add("UzId", mftInteger);
  pola->Add("Autor", mftString);
  pola->Add("MagId", mftInteger);
  data("Data", 0);
  pola->Add("KolejnyWDniu", mftInteger);
  data("DataPlat", 0);
  obsluz(pola->Add("FormaPlat", mftInteger), &TDmTRVListaDokumentowBase::QueryFieldsFormaPlatGetText);
  data("DataDod", 1);
  data("DataPom", 2);
  pola->Add("TerminPlat", mftInteger);
  pola->Add("NrDok", mftString);
  obsluz(pola->Add("TypDok", mftInteger), &TDmTRVListaDokumentowBase::QueryFieldsTypDokGetText);
  pola->Add("Aktywny", mftInteger);
  for (int n = 1; n <= 4; ++n)
    pola->Add("Opcja" + IntToStr(n), mftInteger)->OnGetText = [this, n](TMField* p, AnsiString& t, bool w) {
      // n is captured by value because the handler outlives the loop; a reference would dangle
      // once the constructor returns.
      TekstOpcji(p, n, t, w);
    };
  pola->Add("KasaId", mftInteger);
  pola->Add("NazwaKasy", mftString);
  pola->Add("NumerKasy", mftInteger);
  pola->Add("KontrId", mftInteger);
  pola->Add("NazwaKontrahenta", mftString);
  obsluz(pola->Add("CharakterKontrahenta", mftInteger),
         &TDmTRVListaDokumentowBase::QueryFieldsCharakterKontrahentaGetText);
  pola->Add("SkrotKontrahenta", mftString);
  kwota("Rozliczenie", &TDmTRVListaDokumentowBase::QueryFieldsKwotaGetText);
  kwota("PoprzRozliczenie", &TDmTRVListaDokumentowBase::QueryFieldsKwotaGetText);
  // The three settlement amounts have a handler of their own: their sign on screen follows
  // GetNazwyKwotRozliczen, while the other amounts follow CzyKwotaUjemna.
  kwota("DoZaplaty", &TDmTRVListaDokumentowBase::QueryFieldsRozliczeniaGetText);
  kwota("Zaplacono", &TDmTRVListaDokumentowBase::QueryFieldsRozliczeniaGetText);
  kwota("Pozostalo", &TDmTRVListaDokumentowBase::QueryFieldsRozliczeniaGetText);
  kwota("PrzychBrutto", &TDmTRVListaDokumentowBase::QueryFieldsPrzychRozchGetText);
  kwota("RozchBrutto", &TDmTRVListaDokumentowBase::QueryFieldsPrzychRozchGetText);
  kwota("Netto", &TDmTRVListaDokumentowBase::QueryFieldsKwotaGetText);
  kwota("Brutto", &TDmTRVListaDokumentowBase::QueryFieldsKwotaGetText);
  kwota("NettoDet", &TDmTRVListaDokumentowBase::QueryFieldsKwotaGetText);
  kwota("BruttoDet", &TDmTRVListaDokumentowBase::QueryFieldsKwotaGetText);
  kwota("Razem", &TDmTRVListaDokumentowBase::QueryFieldsKwotaGetText);
  pola->Add("EksportFK", mftInteger);
  obsluz(pola->Add("NrFaktury", mftString), &TDmTRVListaDokumentowBase::QueryFieldsNrFakturyGetText);
  obsluz(pola->Add("Zmiana", mftDateTime), &TDmTRVListaDokumentowBase::QueryFieldsZmianaGetText);
  pola->Add("DniDoZakRekl", mftInteger);
  pola->Add("WIleDniZakRekl", mftInteger);

  // Everything is wanted at the start, so the captions alone decide what is shown until somebody
  // clears bits. Text 0 is taken out because text numbers run from 1 to 127.
  Kolumny.set();
  Teksty.set();
  Teksty.reset(0);
  KierowcaINrRejestracyjny = Wykazy->GetParam(333, true)->GetAsInteger() != 0;
  DostawyWDrodze = Wykazy->GetParam(117, true)->GetAsInteger();
}

// Both objects are made on first use and may still be null here, which delete accepts.
TDmTRVListaDokumentowBase::~TDmTRVListaDokumentowBase() {
  delete FormyPlatnosci;
  delete FiltrSklepow;
}

// ---------------------------------------------------------------- the framework's operations

void TDmTRVListaDokumentowBase::WczytajElement(TDmTRVElement* element) {
  // The key's first part tells the source: below 0 the element loads document k2 of the own table,
  // otherwise it loads the replica of document k2 of shop k1. Without a key the element stays
  // untouched.
  int k1, k2;
  if (!GetKlucz(k1, k2)) return;
  if (k1 < 0)
    element->Wczytaj(k2);
  else
    element->WczytajKopie(k1, k2, false);
}

// Tells whether the list can be sorted by nazwa and, if so, replaces it with the spelling used
// here; on false nazwa is unchanged. An accepted name may still have no sort of its own: "Data"
// without an hour parameter matches no candidate in PrzygotujSQL and gets the natural order, which
// is by date anyway.
bool TDmTRVListaDokumentowBase::CzyPoleSortowania(AnsiString& nazwa) {
  AnsiString doZaplaty, zaplacono;
  bool aktywna = false;
  GetNazwyKwotRozliczen(doZaplaty, zaplacono, aktywna);
  AnsiString przychBrutto, rozchBrutto, netto, brutto, nettoDet, bruttoDet;
  bool roznica = false;
  GetNazwyKwot(false, przychBrutto, rozchBrutto, netto, brutto, nettoDet, bruttoDet, roznica);
  AnsiString nettoMag, bruttoMag;
  GetNazwyKwotMag(false, nettoMag, bruttoMag);
  AnsiString opcje[4];
  for (int n = 0; n < 4; ++n) opcje[n] = GetNazweOpcji(n + 1, aktywna);
  const AnsiString razem = GetNazweRazem(aktywna);
  AnsiString dataDod, dataPom;
  GetNazwyDat(false, dataDod, dataPom);
  const bool terminPlat = CzyTerminPlat(false);
  AnsiString dniDoZakRekl, wIleDniZakRekl;
  GetNazwyDni(false, dniDoZakRekl, wIleDniZakRekl);
  short typKasjera = 0;
  const bool kasjer = GetTypDokumentuKasjera(typKasjera);

  auto k = [this](int n) { return Kolumny.test(n); };
  // Names marked true can be sorted by in any list; the others need their column bit, their
  // caption or both. Pozostalo asks for two captions because its value is DoZaplaty less
  // Zaplacono.
  const struct {
    const char* nazwa;
    bool warunek;
  } nazwy[] = {
      {"DokId", true},
      {"SklepDokId", true},
      {"NrSklepu", CzyRepliki()},
      {"Autor", k(1)},
      {"Data", true},
      {"Zmiana", k(2)},
      {"NrDok", true},
      {"NazwaKasy", k(21)},
      {"NumerKasy", k(22)},
      {"NazwaKontrahenta", k(23)},
      {"CharakterKontrahenta", k(24)},
      {"SkrotKontrahenta", k(46)},
      {"NazwaMagazynu", k(47)},
      {"DoZaplaty", k(7) && JestNazwa(doZaplaty)},
      {"Zaplacono", k(8) && JestNazwa(zaplacono)},
      {"Pozostalo", k(9) && JestNazwa(doZaplaty) && JestNazwa(zaplacono)},
      {"PrzychBrutto", k(12) && JestNazwa(przychBrutto)},
      {"RozchBrutto", k(13) && JestNazwa(rozchBrutto)},
      {"Netto", k(14) && JestNazwa(netto)},
      {"Brutto", k(15) && JestNazwa(brutto)},
      {"NettoDet", k(16) && JestNazwa(nettoDet)},
      {"BruttoDet", k(17) && JestNazwa(bruttoDet)},
      {"NettoMag", k(18) && JestNazwa(nettoMag)},
      {"BruttoMag", k(19) && JestNazwa(bruttoMag)},
      {"Opcja1", JestNazwa(opcje[0])},
      {"Opcja2", JestNazwa(opcje[1])},
      {"Opcja3", JestNazwa(opcje[2])},
      {"Opcja4", JestNazwa(opcje[3])},
      {"Razem", k(20) && JestNazwa(razem)},
      {"DataDod", k(4) && JestNazwa(dataDod)},
      {"DataPom", k(5) && JestNazwa(dataPom)},
      {"TerminPlat", k(6) && terminPlat},
      {"Kasjer", k(26) && kasjer},
      {"NrFaktury", k(40) && CzyNrFaktury()},
      {"DniDoZakRekl", k(41) && JestNazwa(dniDoZakRekl)},
      {"WIleDniZakRekl", k(42) && JestNazwa(wIleDniZakRekl)},
  };
  for (const auto& n : nazwy)
    if (n.warunek && TMField::IsTheSameName(nazwa, n.nazwa)) {
      nazwa = n.nazwa;
      return true;
    }

  for (int n = 1; n <= 127; ++n) {
    // The bit and the name are tested first, so the list kind is asked for a caption just for the
    // text that matches.
    const AnsiString tekst = "Tekst" + IntToStr(n);
    if (!Teksty.test(n) || !TMField::IsTheSameName(nazwa, tekst)) continue;
    if (!JestNazwa(GetNazweTekstu(static_cast<std::uint8_t>(n), aktywna))) continue;
    nazwa = tekst;
    return true;
  }

  AnsiString wyrazenie, pole, sekcja, naglowek;
  std::uint8_t nr = 0;
  // The list kind is asked for index 0, 1, 2 and so on until it answers false. The number it
  // returns is checked against the size first, since test() throws for a bit outside the set.
  for (int i = 0; GetKolumneKwoty(i, aktywna, wyrazenie, pole, sekcja, naglowek, nr); ++i)
    if (nr < Kolumny.size() && Kolumny.test(nr) && TMField::IsTheSameName(nazwa, pole)) {
      nazwa = Trim(pole);
      return true;
    }

  TVelSetOfIntegers typy(100);
  AnsiString tabela, prefiks;
  bool odStrony = false, przezPoprzednika = false;
  for (int i = 0;
       GetDokumentPowiazany(i, aktywna, &typy, naglowek, pole, nr, tabela, prefiks, odStrony, przezPoprzednika);
       ++i)
    if (nr < Kolumny.size() && Kolumny.test(nr) && TMField::IsTheSameName(nazwa, pole)) {
      nazwa = Trim(pole);
      return true;
    }
  return false;
}

void TDmTRVListaDokumentowBase::GetNazwePolaId(AnsiString& nazwa) { nazwa = CzyRepliki() ? "SklepDokId" : "DokId"; }

void TDmTRVListaDokumentowBase::GetOpis(AnsiString& opis) { opis = GetNrDok(); }

void TDmTRVListaDokumentowBase::KopiujZElementu(TDmTRVElement* element) {
  // An unchecked cast: the element must be a TDmTRVDokument, the kind that UtworzElement creates.
  auto* dok = static_cast<TDmTRVDokument*>(element);
  TKMQuery* q = Query;
  // Without a shared one every copy reads afresh.
  TPamiecKolumnDokumentu jednorazowa;
  // A shared cache spares a read per row when many rows have the same author, till or contractor.
  // Its names stay as first read: a contractor renamed meanwhile keeps the old name in rows copied
  // through the same cache.
  TPamiecKolumnDokumentu& pamiec = PamiecKolumn ? *PamiecKolumn : jednorazowa;

  const int uzId = dok->GetUzId();
  UstawLubNull(q->FieldByName("UzId"), uzId >= 0, uzId);
  const auto autor = ZPamieci(pamiec.Autorzy, uzId, [&](TPamiecKolumnDokumentu::Autor& a) {
    // Zaladuj catches this, so a missing reader leaves Autor NULL instead of stopping the copy of
    // the whole row.
    if (!AutorDokumentu()) throw Exception("Brak odczytu autora dokumentu");
    a.identyfikator = AutorDokumentu()(Wykazy, uzId);
  });
  UstawLubNull(q->FieldByName("Autor"), autor.jest, autor.identyfikator);

  const int magId = dok->GetMagId();
  UstawLubNull(q->FieldByName("MagId"), magId >= 0, magId);
  q->FieldByName("Data")->SetAsDateTime(dok->GetData());
  q->FieldByName("NrDok")->SetAsString(dok->GetNrDok());
  q->FieldByName("TypDok")->SetAsInteger(dok->GetTypDok());
  q->FieldByName("Aktywny")->SetAsInteger(dok->CzyAktywny() ? 1 : 0);

  const int kasaId = dok->GetKasaId();
  UstawLubNull(q->FieldByName("KasaId"), kasaId >= 0, kasaId);
  const auto kasa = ZPamieci(pamiec.Kasy, kasaId, [&](TPamiecKolumnDokumentu::Kasa& w) {
    if (!KasaDokumentu()) throw Exception("Brak odczytu kasy dokumentu");
    const TTRVKasaDokumentu k = KasaDokumentu()(Wykazy, kasaId);
    w.nazwa = k.Nazwa;
    w.numer = k.Numer;
  });
  UstawLubNull(q->FieldByName("NazwaKasy"), kasa.jest, kasa.nazwa);
  UstawLubNull(q->FieldByName("NumerKasy"), kasa.jest, kasa.numer);

  const int kontrId = dok->GetKontrId();
  UstawLubNull(q->FieldByName("KontrId"), kontrId >= 0, kontrId);
  const auto kontr = ZPamieci(pamiec.Kontrahenci, kontrId, [&](TPamiecKolumnDokumentu::Kontrahent& w) {
    // A whole contractor is loaded into a temporary module for three values, which is what makes
    // the cache worth having.
    auto kontrahent = MakeDataModule<TDmTRVKontrahent>(nullptr, Wykazy);
    kontrahent->Wczytaj(kontrId);
    w.nazwa = kontrahent->GetNazwa();
    w.staly = kontrahent->GetStaly();
    w.skrot = kontrahent->GetSkrot();
  });
  UstawLubNull(q->FieldByName("NazwaKontrahenta"), kontr.jest, kontr.nazwa);
  UstawLubNull(q->FieldByName("CharakterKontrahenta"), kontr.jest, kontr.staly);
  UstawLubNull(q->FieldByName("SkrotKontrahenta"), kontr.jest, kontr.skrot);

  const Extended doZaplaty = dok->GetDoZaplaty();
  // The total that includes Kwota12 and the shops' payments, to agree with the extra terms that
  // the select adds to the stored Zaplacono. With 100 to pay and 30 paid in total, Pozostalo
  // becomes 70.
  const Extended zaplacono = dok->GetZaplaconoRazem(false);
  // FindField gives null for a column the list does not have, and the value is then skipped; the
  // fields taken with FieldByName above have to exist.
  if (TMField* p = q->FindField("DoZaplaty")) UstawKwote(p, doZaplaty);
  if (TMField* p = q->FindField("Zaplacono")) UstawKwote(p, zaplacono);
  if (TMField* p = q->FindField("Pozostalo")) UstawKwote(p, doZaplaty - zaplacono);
}

// Looks the fields up again after each refresh for the row getters and handlers. Those taken with
// FieldByName must be in the list; those taken with FindField may be null, and their users test
// for that.
void TDmTRVListaDokumentowBase::PoOdswiezeniu(bool pelne) {
  TDmTRVListaElementow::PoOdswiezeniu(pelne);
  PoleAktywny = Query->FieldByName("Aktywny");
  PoleTypDok = Query->FieldByName("TypDok");
  PoleNrDok = Query->FieldByName("NrDok");
  PoleData = Query->FieldByName("Data");
  PoleKontrId = Query->FieldByName("KontrId");
  PoleSklepId = Query->FieldByName("SklepId");
  PoleFakturaWCentrali = Query->FindField("FakturaWCentrali");
  PoleNrFakturyWCentrali = Query->FindField("NrFakturyWCentrali");
  PoleParam1 = Query->FindField("Param1");
  PoleParam2 = Query->FindField("Param2");
  PoleParam3 = Query->FindField("Param3");
  PoleParam4 = Query->FindField("Param4");
  PoleParam5 = Query->FindField("Param5");
  PoleParam6 = Query->FindField("Param6");
  // Both with and without cached rows: an uncached list would otherwise
  // show documents outside the set.
  if (IdyDokumentow && IdyDokumentow->GetCount() > MaksIdowWWarunku && !CzyWszystkieDokumenty()) UsunWierszeSpozaIdow();
}

void TDmTRVListaDokumentowBase::UsunWierszeSpozaIdow() {
  if (GetIlosc() == 0) return;
  Query->BeginUpdate();
  try {
    // Goes from the last row to the first because deleting moves the later rows up: once row 3 is
    // gone, the old row 4 is the new row 3 and has been checked already. Rows without an id go
    // too.
    for (int i = GetIlosc() - 1; i >= 0; --i) {
      Query->SetPosition(i);
      if (CzyIdPuste() || !IdyDokumentow->Contains(GetId())) Query->Delete();
    }
    Query->First();
  } catch (...) {
    // EndUpdate has to match BeginUpdate on the failure path as well, otherwise the query would
    // stay in its update state.
    Query->EndUpdate();
    throw;
  }
  Query->EndUpdate();
}

TDmTRVElement* TDmTRVListaDokumentowBase::UtworzElement(TDmTRVElement* wzor) {
  (void)wzor;
  return CreateDataModule<TDmTRVDokument>(nullptr, Wykazy);
}

bool TDmTRVListaDokumentowBase::GetKlucz(int& k1, int& k2) {
  if (!TDmTRVListaElementow::GetKlucz(k1, k2)) return false;
  // A shop's document id names a document only together with its shop, so for replicas the shop
  // takes the first part of the key. This is the part WczytajElement tests.
  if (CzyRepliki()) k1 = GetSklepId();
  return true;
}

// ---------------------------------------------------------------- what each list kind states

void TDmTRVListaDokumentowBase::KopiujZDokumentu(TDmTRVDokument* dok) {
  // Fills the row from the document alone. Author, till and contractor are not touched, unlike in
  // KopiujZElementu.
  TKMQuery* q = Query;
  auto kwota = [q](const char* nazwa, Extended x) { UstawKwote(q->FieldByName(nazwa), x); };
  // Rounded again after adding, so that binary remainders of the two amounts do not reach the row.
  auto suma = [](Extended a, Extended b) { return TxfTools::Round(a + b, 2); };

  q->FieldByName("Data")->SetAsDateTime(dok->GetData());
  q->FieldByName("KolejnyWDniu")->SetAsInteger(dok->GetKolejnyWDniu());
  q->FieldByName("NrDok")->SetAsString(dok->GetNrDok());
  q->FieldByName("TypDok")->SetAsInteger(dok->GetTypDok());
  q->FieldByName("Aktywny")->SetAsInteger(dok->CzyAktywny() ? 1 : 0);
  q->FieldByName("DataDod")->SetAsDateTime(dok->GetDataDod());
  q->FieldByName("DataPom")->SetAsDateTime(dok->GetDataPom());
  const Extended doZaplaty = dok->GetDoZaplaty();
  kwota("DoZaplaty", doZaplaty);
  // Adds to what the row already holds, so the row's Zaplacono must be set before the call and a
  // second call counts the document twice. A row with 20 and a document with 30 paid gives 50;
  // with 100 to pay, Pozostalo is 50.
  const Extended zaplacono = suma(KwotaZPola(q->FieldByName("Zaplacono")), dok->GetZaplacono());
  kwota("Zaplacono", zaplacono);
  kwota("Pozostalo", TxfTools::Round(doZaplaty - zaplacono, 2));
  // Income is Kwota1 plus Kwota2 and outgo is Kwota3 plus Kwota4, the same pairs as in the select.
  kwota("PrzychBrutto", suma(dok->GetKwota1(), dok->GetKwota2()));
  kwota("RozchBrutto", suma(dok->GetKwota3(), dok->GetKwota4()));
  kwota("Brutto", suma(dok->GetNetto(), dok->GetPodatek()));
  kwota("BruttoDet", suma(dok->GetNettoDet(), dok->GetPodatekDet()));
  kwota("Netto", dok->GetNetto());
  kwota("NettoDet", dok->GetNettoDet());
  kwota("Razem", dok->GetRazem());
  q->FieldByName("Opcja1")->SetAsInteger(dok->GetOpcja1());
  q->FieldByName("Opcja2")->SetAsInteger(dok->GetOpcja2());
  q->FieldByName("Opcja3")->SetAsInteger(dok->GetOpcja3());
  q->FieldByName("Opcja4")->SetAsInteger(dok->GetOpcja4());
}

TVelSetOfIntegers* TDmTRVListaDokumentowBase::GetFiltrSklepow() {
  // The set is made on first use and belongs to the list; callers change it through the returned
  // pointer. The limits are applied again on every call, so an excess disappears at the next read:
  // with JedenSklep, 4, 7 and 9 shrink to the entry at index 0. A list of own documents has its
  // set emptied.
  if (!FiltrSklepow) FiltrSklepow = new TVelSetOfIntegers(100);
  if (!CzyRepliki()) FiltrSklepow->Clear();
  const int limit = JedenSklep ? 1 : MaksSklepow;
  while (FiltrSklepow->GetCount() > limit) FiltrSklepow->Delete(FiltrSklepow->GetCount() - 1);
  return FiltrSklepow;
}

bool TDmTRVListaDokumentowBase::CzyKolumnyKasy(std::uint8_t& rodzaj) {
  rodzaj = 1;
  return false;
}

bool TDmTRVListaDokumentowBase::CzyFiltrStanowiska(std::uint8_t& rodzaj) {
  rodzaj = 1;
  return false;
}

int TDmTRVListaDokumentowBase::GetFiltrKasy() {
  // The stored FiltrKasy counts only in a list kind that has a till filter; -1 means no filter.
  std::uint8_t rodzaj;
  return CzyFiltrStanowiska(rodzaj) ? FiltrKasy : -1;
}

bool TDmTRVListaDokumentowBase::CzyFiltrKasy() {
  std::uint8_t rodzaj;
  return CzyFiltrStanowiska(rodzaj) && FiltrKasyDostepny;
}

// pozycje may be null when the caller wants just the option number, as PrzygotujSQL does. The
// outputs are set even on false.
bool TDmTRVListaDokumentowBase::GetDefinicjeFiltruOpcji(AnsiString& naglowek, TStrings* pozycje, int& nrOpcji) {
  naglowek = "";
  if (pozycje) pozycje->Clear();
  nrOpcji = -1;
  return false;
}

// The result is not a success flag: true means that settlement amounts are shown with their sign
// turned. QueryFieldsRozliczeniaGetText negates them then, and PrzygotujSQL turns their sort
// direction to match. Empty captions mean that the list has no such columns.
bool TDmTRVListaDokumentowBase::GetNazwyKwotRozliczen(AnsiString& doZaplaty, AnsiString& zaplacono, bool& aktywne) {
  doZaplaty = "";
  zaplacono = "";
  aktywne = false;
  return false;
}

// roznica set to true asks PrzygotujSQL to join the follow-on document and show the values less
// that document's.
void TDmTRVListaDokumentowBase::GetNazwyKwot(bool domyslne, AnsiString& przychBrutto, AnsiString& rozchBrutto,
                                             AnsiString& netto, AnsiString& brutto, AnsiString& nettoDet,
                                             AnsiString& bruttoDet, bool& roznica) {
  (void)domyslne;
  przychBrutto = rozchBrutto = netto = brutto = nettoDet = bruttoDet = "";
  roznica = false;
}

void TDmTRVListaDokumentowBase::GetNazwyKwotMag(bool domyslne, AnsiString& nettoMag, AnsiString& bruttoMag) {
  (void)domyslne;
  nettoMag = bruttoMag = "";
}

// Enumerates the related-document columns: callers count indeks up from 0 and stop at the first
// false, so a list kind must answer without gaps. The outputs count only after true.
bool TDmTRVListaDokumentowBase::GetDokumentPowiazany(int indeks, bool& aktywna, TVelSetOfIntegers* typy,
                                                     AnsiString& naglowek, AnsiString& nazwaPola,
                                                     std::uint8_t& nrKolumny, AnsiString& tabela,
                                                     AnsiString& prefiksKolumny, bool& odStrony,
                                                     bool& przezPoprzednika) {
  (void)indeks, (void)aktywna, (void)typy, (void)naglowek, (void)nazwaPola, (void)nrKolumny, (void)tabela;
  (void)prefiksKolumny, (void)odStrony, (void)przezPoprzednika;
  return false;
}

void TDmTRVListaDokumentowBase::GetNazwyDat(bool domyslne, AnsiString& dataDod, AnsiString& dataPom) {
  (void)domyslne;
  dataDod = dataPom = "";
}

void TDmTRVListaDokumentowBase::GetNazwyDni(bool domyslne, AnsiString& dniDoZakRekl, AnsiString& wIleDniZakRekl) {
  (void)domyslne;
  dniDoZakRekl = wIleDniZakRekl = "";
}

void TDmTRVListaDokumentowBase::GetParametryGodzin(int& nrData, int& nrDataDod, int& nrDataPom) {
  // 0 stands for a date without an hour; 1 to 6 name the column Param1 to Param6 that holds it.
  nrData = nrDataDod = nrDataPom = 0;
}

// One bound of a date range, both bounds inclusive. For od true and ktora 1 in a list of replicas
// the text is "and   SD.DataDod >= " and the date from DataDodOd; a ktora other than 1 and 2 takes
// the document's own date.
AnsiString TDmTRVListaDokumentowBase::WarunekDaty(bool od, std::uint8_t ktora) {
  AnsiString tekst = CzyRepliki() ? "and   SD.Data" : "and   D.Data";
  TDateTime dolna = DataOd, gorna = DataDo;
  if (ktora == 1) {
    tekst += "Dod";
    dolna = DataDodOd;
    gorna = DataDodDo;
  } else if (ktora == 2) {
    tekst += "Pom";
    dolna = DataPomOd;
    gorna = DataPomDo;
  }
  tekst += od ? " >= " + TdtTools::ToDBField(dolna, 9) : " <= " + TdtTools::ToDBField(gorna, 9);
  return tekst + "\r\n";
}

AnsiString TDmTRVListaDokumentowBase::WarunekOpcji(int nrOpcji) {
  const int wartosc = GetFiltrOpcji();
  // A negative filter value means no choice and adds no condition. Value 1 for option 2 gives "and
  // D.Opcja2 = 1".
  if (wartosc < 0) return "";
  return AnsiString(CzyRepliki() ? "and   SD.Opcja" : "and   D.Opcja") + IntToStr(nrOpcji) + " = " +
         IntToStr(wartosc) + "\r\n";
}

AnsiString TDmTRVListaDokumentowBase::GetNazweOpcji(int nrOpcji, bool& aktywna) {
  (void)nrOpcji;
  aktywna = true;
  // Without a caption the option cannot be sorted by; its value is in the select all the same.
  return "";
}

AnsiString TDmTRVListaDokumentowBase::GetTekstOpcji(TMField* pole, int nrOpcji, bool doWyswietlenia) {
  (void)nrOpcji;
  (void)doWyswietlenia;
  return pole->GetAsString();
}

AnsiString TDmTRVListaDokumentowBase::GetNazweTekstu(std::uint8_t nrTekstu, bool& aktywna) {
  (void)nrTekstu;
  aktywna = true;
  return "";
}

AnsiString TDmTRVListaDokumentowBase::GetTekstTekstu(std::uint8_t nrTekstu, AnsiString tekst, bool pusty) {
  (void)nrTekstu;
  (void)pusty;
  return tekst;
}

AnsiString TDmTRVListaDokumentowBase::GetNazweRazem(bool& aktywna) {
  aktywna = true;
  return "";
}

void TDmTRVListaDokumentowBase::PoliczSumy(bool zaznaczone, TVelSetOfCoords* kopie, TVelSetOfIntegers* idy,
                                           TMSections* sekcje) {
  (void)zaznaczone, (void)kopie, (void)idy, (void)sekcje;
}

bool TDmTRVListaDokumentowBase::GetSume(AnsiString& tekst, AnsiString nazwaPola, bool zaznaczone) {
  (void)nazwaPola, (void)zaznaczone;
  tekst = "";
  return false;
}

// Enumerated like the related documents: index by index from 0 until false. wyrazenie goes into
// the select as it stands, without a comma.
bool TDmTRVListaDokumentowBase::GetKolumneKwoty(int indeks, bool& aktywna, AnsiString& wyrazenie,
                                                AnsiString& nazwaPola, AnsiString& nazwaSekcji,
                                                AnsiString& naglowek, std::uint8_t& nrKolumny) {
  (void)indeks, (void)aktywna, (void)wyrazenie, (void)nazwaPola, (void)nazwaSekcji, (void)naglowek;
  (void)nrKolumny;
  return false;
}

bool TDmTRVListaDokumentowBase::CzyDanePlatnosci(bool& wariant, bool domyslne) {
  (void)domyslne;
  wariant = false;
  return false;
}

bool TDmTRVListaDokumentowBase::CzyWszystkieSklepy() {
  // An empty shop filter means all shops, not none. Own documents have no shop filter, so they
  // count as unrestricted.
  return !CzyRepliki() || GetFiltrSklepow()->GetIsEmpty();
}

// ---------------------------------------------------------------- the current row

bool TDmTRVListaDokumentowBase::CzyAktywny() { return PoleAktywny->GetAsInteger() != 0; }

short TDmTRVListaDokumentowBase::GetTypDok() {
  const int typ = PoleTypDok->GetAsInteger();
  // Clamped to 1..999: a stored 0 reads as 1, and a flagged code such as 10033 reads as 999.
  return static_cast<short>(typ < 1 ? 1 : (typ > 999 ? 999 : typ));
}

AnsiString TDmTRVListaDokumentowBase::GetNrDok() { return PoleNrDok ? Trim(PoleNrDok->GetAsString()) : ""; }

int TDmTRVListaDokumentowBase::GetKontrId() { return PoleKontrId->GetIsNull() ? -1 : PoleKontrId->GetAsInteger(); }

int TDmTRVListaDokumentowBase::GetSklepId() { return PoleSklepId->GetIsNull() ? -1 : PoleSklepId->GetAsInteger(); }

// The key comes with the shop first, while this method's caller gets the document id first; the
// arguments are swapped on purpose.
bool TDmTRVListaDokumentowBase::GetKluczDokumentu(int& id, int& sklepId) { return GetKlucz(sklepId, id); }

int TDmTRVListaDokumentowBase::GetFiltrFormyPlatnosci() {
  return CzyFiltrFormyPlatnosci() ? FiltrFormyPlatnosci : -1;
}

// ---------------------------------------------------------------- display texts

TMField* TDmTRVListaDokumentowBase::PoleParametru(int nr) {
  switch (nr) {
    case 1: return PoleParam1;
    case 2: return PoleParam2;
    case 3: return PoleParam3;
    case 4: return PoleParam4;
    case 5: return PoleParam5;
    case 6: return PoleParam6;
    default: return nullptr;
  }
}

void TDmTRVListaDokumentowBase::TekstDatyIGodziny(TMField* pole, int nrParametru, AnsiString& tekst) {
  tekst = "";
  if (pole->GetIsNull()) return;
  tekst = TdtTools::ToString(pole->GetAsDateTime(), 1);
  TMField* parametr = PoleParametru(nrParametru);
  if (!parametr) return;
  // The parameter holds minutes since midnight: 615 gives 615 / 60 = 10 and 615 % 60 = 15, shown
  // as 10:15. A value outside 0..1439 is no time of day and leaves the date alone.
  const int minuty = parametr->GetAsInteger();
  if (minuty < 0 || minuty > 1439) return;
  tekst += " " + TdtTools::ToString(EncodeTime(minuty / 60, minuty % 60, 0, 0), 3);
}

void TDmTRVListaDokumentowBase::TekstDatyPola(TMField* pole, int ktora, AnsiString& tekst) {
  int nr[3];
  GetParametryGodzin(nr[0], nr[1], nr[2]);
  // ktora indexes the three numbers and has to be 0, 1 or 2.
  TekstDatyIGodziny(pole, nr[ktora], tekst);
}

void TDmTRVListaDokumentowBase::QueryFieldsZmianaGetText(TMField* Sender, AnsiString& Text, bool DisplayText) {
  (void)DisplayText;
  Text = "";
  if (!Sender->GetIsNull()) Text = TdtTools::ToString(Sender->GetAsDateTime(), 7);
}

void TDmTRVListaDokumentowBase::QueryFieldsFormaPlatGetText(TMField* Sender, AnsiString& Text, bool DisplayText) {
  (void)DisplayText;
  if (!FormyPlatnosci) {
    // Read when the first payment form is shown. The local owner frees the object if the loading
    // throws, and FormyPlatnosci stays null, so the next display tries again.
    auto formy = std::make_unique<TTRVFormyPlatnosci>(Wykazy);
    formy->Wczytaj();
    FormyPlatnosci = formy.release();
  }
  const int kod = Sender->GetAsInteger();
  Text = FormyPlatnosci->GetNazweSkrocona(kod < 0 ? 0 : kod);
}

void TDmTRVListaDokumentowBase::QueryFieldsTypDokGetText(TMField* Sender, AnsiString& Text, bool DisplayText) {
  (void)DisplayText;
  Text = "";
  if (Sender->GetIsNull()) return;
  // Works on the stored code, not on the clamped GetTypDok: a code outside 1..999 shows as an
  // empty text.
  const int typ = Sender->GetAsInteger();
  if (typ >= 1 && typ <= 999) Text = KodTypuDok(static_cast<std::int16_t>(typ));
}

void TDmTRVListaDokumentowBase::QueryFieldsKwotaGetText(TMField* Sender, AnsiString& Text, bool DisplayText) {
  (void)DisplayText;
  Text = "";
  if (Sender->GetIsNull()) return;
  Extended kwota = KwotaZPola(Sender);
  // The sign is turned for the display alone; the value in the row stays as stored.
  if (CzyKwotaUjemna()) kwota = -kwota;
  Text = KwotaNaTekst(true, kwota);
}

void TDmTRVListaDokumentowBase::QueryFieldsRozliczeniaGetText(TMField* Sender, AnsiString& Text, bool DisplayText) {
  (void)DisplayText;
  Text = "";
  if (Sender->GetIsNull()) return;
  AnsiString doZaplaty, zaplacono;
  bool aktywne;
  Extended kwota = KwotaZPola(Sender);
  // A true result turns the sign, so a stored 100 is shown as -100.
  if (GetNazwyKwotRozliczen(doZaplaty, zaplacono, aktywne)) kwota = -kwota;
  Text = KwotaNaTekst(true, kwota);
}

void TDmTRVListaDokumentowBase::QueryFieldsPrzychRozchGetText(TMField* Sender, AnsiString& Text, bool DisplayText) {
  Text = "";
  // Income and outgo are shown for types 1 and 30 and left empty for other types. The type comes
  // from the current row, so the handler relies on the query standing on the row being drawn.
  const short typ = GetTypDok();
  if (typ == 1 || typ == 30) QueryFieldsKwotaGetText(Sender, Text, DisplayText);
}

void TDmTRVListaDokumentowBase::QueryFieldsTekstGetText(TMField* Sender, AnsiString& Text, bool DisplayText) {
  (void)DisplayText;
  Text = Trim(Sender->GetAsString());
  const AnsiString& nazwa = Sender->GetName();
  const std::size_t p = nazwa.find("Tekst");
  if (p == AnsiString::npos) return;
  // The text number is taken from the field's name: "Tekst17" gives 17. The NULL flag is passed on
  // so that a list kind can tell a missing text from an empty one.
  const int nr = StrToIntDef(Trim(nazwa.substr(p + 5)), -1);
  if (nr >= 1 && nr <= 127) Text = GetTekstTekstu(static_cast<std::uint8_t>(nr), Text, Sender->GetIsNull());
}

void TDmTRVListaDokumentowBase::TekstOpcji(TMField* pole, int nrOpcji, AnsiString& tekst, bool doWyswietlenia) {
  // On NULL the text is left as the caller passed it.
  if (!pole->GetIsNull()) tekst = GetTekstOpcji(pole, nrOpcji, doWyswietlenia);
}

void TDmTRVListaDokumentowBase::QueryFieldsNrSklepuGetText(TMField* Sender, AnsiString& Text, bool DisplayText) {
  (void)Sender;
  (void)DisplayText;
  // The label is made by OnOpisSklepu from the shop's id, not from the number in the field.
  // Without a handler or an id the text stays as passed.
  if (PoleSklepId && !PoleSklepId->GetIsNull() && OnOpisSklepu) OnOpisSklepu(this, Text, PoleSklepId->GetAsInteger());
}

void TDmTRVListaDokumentowBase::QueryFieldsNrFakturyGetText(TMField* Sender, AnsiString& Text, bool DisplayText) {
  (void)DisplayText;
  // The document's own number comes first, then the one inside FakturaWCentrali, then
  // NrFakturyWCentrali. The star marks a number from the last two: a date, ";" and 12/A in
  // FakturaWCentrali shows as "12/A *".
  Text = Trim(Sender->GetAsString());
  if (!Text.empty()) return;
  if (PoleFakturaWCentrali) {
    TDateTime data;
    AnsiString numer;
    if (RozbierzFaktureWCentrali(Trim(PoleFakturaWCentrali->GetAsString()), data, numer)) {
      Text = Trim(numer) + " *";
      return;
    }
  }
  if (PoleNrFakturyWCentrali && !PoleNrFakturyWCentrali->GetIsNull())
    Text = Trim(PoleNrFakturyWCentrali->GetAsString()) + " *";
}

void TDmTRVListaDokumentowBase::QueryFieldsCharakterKontrahentaGetText(TMField* Sender, AnsiString& Text,
                                                                        bool DisplayText) {
  (void)DisplayText;
  if (Sender->GetIsNull()) return;
  switch (Sender->GetAsInteger()) {
    case 0: Text = "tymczasowy"; break;
    case 1: Text = "stały"; break;
    case 2: Text = "umowa"; break;
    default: break;
  }
}

bool RozbierzFaktureWCentrali(const AnsiString& tekst, TDateTime& data, AnsiString& numer) {
  return RozbierzDateITekst(data, numer, tekst);
}

// ---------------------------------------------------------------- the statement

namespace {

// A plain C string, so a sum starting with it needs AnsiString around it: two character pointers
// cannot be added.
const char* const NL = "\r\n";

// " D.Param3," for a number 1..6, else nothing.
AnsiString TekstParametru(const AnsiString& p, int nr) {
  // The fragment brings its own blank and comma, so it can be appended to the select list
  // unconditionally.
  return nr >= 1 && nr <= 6 ? " " + p + "Param" + IntToStr(nr) + "," : AnsiString();
}

}  // namespace

int TDmTRVListaDokumentowBase::RodzajSerwera() { return Wykazy->Baza->RodzajSerwera(); }

AnsiString TDmTRVListaDokumentowBase::GetWyrazenieDoZaplaty() { return CzyRepliki() ? "SD.DoZaplaty" : "D.DoZaplaty"; }

namespace {

// The terms that the paid amount adds to the stored Zaplacono.
AnsiString SkladnikiZaplaconoCentrali(TDmTRVWDWykazy* wykazy) {
  // In a chain's shop Kwota12 is added. In the head office a settlement (type 15 with Opcja4) gets
  // what its active shop replicas paid: 40 paid here plus replicas with 10 and 5 read as 55.
  // coalesce is needed because a sum over no rows is NULL and would make the whole amount NULL.
  int nrSklepu = 0, iloscSklepow = 0;
  if (wykazy->CzySklepSieci(nrSklepu, iloscSklepow, false)) return AnsiString(NL) + " + coalesce(D.Kwota12, 0.0)";
  if (wykazy->CzyCentralaSieci(iloscSklepow, false))
    return AnsiString(NL) + " + coalesce((select sum(SDRS.Zaplacono) from SklepDok SDRS, Dok DRS" + NL +
           "                 where SDRS.DokId = D.DokId and SDRS.Aktywny <> 0 and SDRS.TypDok = " + IntToStr(15) + NL +
           "                 and   SDRS.DokId = DRS.DokId and DRS.TypDok = " + IntToStr(15) +
           " and DRS.Opcja4 <> 0), 0.0)";
  return "";
}

AnsiString SkladnikiZaplaconoRepliki(int dokIdRozliczajacego) {
  // Adds what active own documents settle through the type 65 document tied to this replica.
  AnsiString t = AnsiString(NL) + " + coalesce((select sum(CPR.Rozliczenie) from Dok DCPR, Rozlicza CPR, Dok CPRD" +
                 NL +
                 "                 where DCPR.DokId = SD.DokId and CPR.DokId = CPRD.DokId and CPRD.Aktywny <> 0 and "
                 "DCPR.TypDok = " +
                 IntToStr(65) + " and DCPR.DokId = CPR.RozliczanyDokId), 0.0)";
  // Adds what the other shops paid on the same settlement. The replica's own shop is left out
  // because its payment is already in SD.Zaplacono.
  t += AnsiString(NL) + " + coalesce((select sum(SDRS.Zaplacono) from SklepDok SDRS, Dok DRS" + NL +
       "                 where SDRS.DokId = SD.DokId and SDRS.SklepId <> SD.SklepId and SDRS.Aktywny <> 0 and "
       "SDRS.TypDok = " +
       IntToStr(15) + " and SDRS.DokId = DRS.DokId and DRS.TypDok = " + IntToStr(15) + " and DRS.Opcja4 <> 0), 0.0)";
  // PR is the outer join that PrzygotujSQL adds under the same condition; using one without the
  // other gives a statement that does not run.
  if (dokIdRozliczajacego >= 0) t += AnsiString(NL) + " - coalesce(PR.Rozliczenie, 0.0)";
  return t;
}

}  // namespace

AnsiString TDmTRVListaDokumentowBase::GetWyrazenieZaplacono(int dokIdRozliczajacego) {
  if (CzyRepliki()) return "SD.Zaplacono" + SkladnikiZaplaconoRepliki(dokIdRozliczajacego) + " as Zaplacono";
  AnsiString t = "D.Zaplacono" + SkladnikiZaplaconoCentrali(Wykazy);
  // Takes out what the settling document itself has settled, so it can be settled anew there: with
  // 80 paid, 30 of it by that document, the list shows 50.
  if (dokIdRozliczajacego >= 0) t += AnsiString(NL) + " - coalesce(PR.Rozliczenie, 0.0)";
  return t + " as Zaplacono";
}

AnsiString TDmTRVListaDokumentowBase::GetWyrazeniePozostalo(int dokIdRozliczajacego) {
  // Has to use the same terms as GetWyrazenieZaplacono, or the columns would not add up. The
  // brackets make the minus cover every term: 100 - (80 - 30) is 50.
  if (CzyRepliki())
    return "SD.DoZaplaty - (SD.Zaplacono" + SkladnikiZaplaconoRepliki(dokIdRozliczajacego) + ") as Pozostalo";
  AnsiString t = "D.DoZaplaty - (D.Zaplacono" + SkladnikiZaplaconoCentrali(Wykazy);
  if (dokIdRozliczajacego >= 0) t += " - coalesce(PR.Rozliczenie, 0.0)";
  return t + ") as Pozostalo";
}

AnsiString TDmTRVListaDokumentowBase::ZrodloDokumentowPowiazanych(TVelSetOfIntegers& typy, AnsiString tabela,
                                                                  AnsiString prefiksKolumny, bool odStrony,
                                                                  bool przezPoprzednika) {
  const int rodzaj = RodzajSerwera();
  // Server kinds 1 and 2 take "top 1"; for the others min() brings the predecessors down to one
  // value, since a subselect compared with = must not return several rows.
  const bool top = rodzaj == 1 || rodzaj == 2;
  const bool repliki = CzyRepliki();
  AnsiString k;
  if (!repliki) {
    k = "D.DokId";
    if (przezPoprzednika)
      k = AnsiString("(select ") + (top ? "top 1  Z.PoprzedniDokId" : "min(Z.PoprzedniDokId)") +
          " from Zaleznosc Z where Z.DokId = D.DokId)";
  } else {
    k = "SD.SklepDokId";
    if (przezPoprzednika)
      k = AnsiString("(select ") + (top ? "top 1  SZ.PoprzedniSklepDokId" : "min(SZ.PoprzedniSklepDokId)") +
          " from SklepZaleznosc SZ where" + " SZ.SklepDokId = SD.SklepDokId and SZ.SklepId = SD.SklepId)";
  }
  // Gives the tables and conditions that follow "from" in the related-document subselects. With
  // odStrony the listed document is on the DokId side of the link table, otherwise on the prefixed
  // side: table Zaleznosc, prefix Poprzedni and odStrony false find the documents that follow the
  // listed one. For replicas both ends are matched by shop as well, because document ids repeat
  // between shops.
  AnsiString t;
  if (!repliki) {
    t = tabela + " R, Dok RD where ";
    if (odStrony)
      t += " R.DokId = " + k + " and R." + prefiksKolumny + "DokId = RD.DokId ";
    else
      t += " R." + prefiksKolumny + "Dokid = " + k + " and R.DokId = RD.DokId ";
  } else {
    t = "Sklep" + tabela + " SR, SklepDok SRD where ";
    if (odStrony)
      t += " SR.SklepDokId = " + k + " and SR.SklepId = SD.SklepId " + " and SR." + prefiksKolumny +
           "SklepDokId = SRD.SklepDokId " + " and SR." + prefiksKolumny + "SklepId = SRD.SklepId ";
    else
      t += " SR." + prefiksKolumny + "SklepDokId = " + k + " and SR." + prefiksKolumny + "SklepId = SD.SklepId " +
           " and SR.SklepDokId = SRD.SklepDokId and SR.SklepId = SRD.SklepId ";
  }
  // An empty set of types puts no condition on the type, so related documents of every type count.
  if (!typy.GetIsEmpty()) {
    t += repliki ? " and SRD.TypDok in (" : " and RD.TypDok in (";
    for (int i = 0; i < typy.GetCount(); ++i) {
      if (i > 0) t += ", ";
      t += IntToStr(typy.GetValues(i));
    }
    t += ") ";
  }
  return t;
}

// Assembles the statement in the order in which it is read: select list, tables, conditions,
// order. The filters and captions are asked for at the start and used in several of these parts,
// so a filter that adds a table must also add its condition and the other way round.
void TDmTRVListaDokumentowBase::PrzygotujSQL() {
  const bool repliki = CzyRepliki();
  const AnsiString p = repliki ? "SD." : "D.";
  AnsiString s;
  auto tekst = [&s](const AnsiString& t) { s += t; };
  auto linia = [&s](const AnsiString& t) { s += t + NL; };

  // What the list offers.
  const int dokIdRozliczajacego = GetDokIdRozliczajacego();
  AnsiString capDoZaplaty, capZaplacono;
  bool aktywna = false;
  const bool odwrocKwoty = GetNazwyKwotRozliczen(capDoZaplaty, capZaplacono, aktywna);
  AnsiString kwoty[6];
  bool roznica = false;
  GetNazwyKwot(false, kwoty[0], kwoty[1], kwoty[2], kwoty[3], kwoty[4], kwoty[5], roznica);
  AnsiString nettoMag, bruttoMag;
  GetNazwyKwotMag(false, nettoMag, bruttoMag);
  bool opcja[4];
  for (int n = 0; n < 4; ++n) opcja[n] = JestNazwa(GetNazweOpcji(n + 1, aktywna));
  const AnsiString razem = GetNazweRazem(aktywna);
  AnsiString dataDod, dataPom;
  GetNazwyDat(false, dataDod, dataPom);
  const bool terminPlat = CzyTerminPlat(false);
  AnsiString dniDoZakRekl, wIleDniZakRekl;
  GetNazwyDni(false, dniDoZakRekl, wIleDniZakRekl);
  int nrData = 0, nrDataDod = 0, nrDataPom = 0;
  GetParametryGodzin(nrData, nrDataDod, nrDataPom);

  // Uses the bit numbers of Kolumny. Columns without a caption of their own, such as the till's 21
  // and 22, have no bit here and are tested in Kolumny directly.
  TTRVKolumnyDok oferowane;
  oferowane.set(4, JestNazwa(dataDod));
  oferowane.set(5, JestNazwa(dataPom));
  oferowane.set(6, terminPlat);
  oferowane.set(7, JestNazwa(capDoZaplaty));
  oferowane.set(8, JestNazwa(capZaplacono));
  for (int n = 0; n < 6; ++n) oferowane.set(12 + n, JestNazwa(kwoty[n]));
  oferowane.set(18, JestNazwa(nettoMag));
  oferowane.set(19, JestNazwa(bruttoMag));
  oferowane.set(20, JestNazwa(razem));
  oferowane.set(41, JestNazwa(dniDoZakRekl));
  oferowane.set(42, JestNazwa(wIleDniZakRekl));
  auto jest = [&](int n) { return oferowane.test(n) && Kolumny.test(n); };
  // For numbers given by the list kind: the range test comes first because test() throws outside
  // the set.
  auto chciana = [&](int n) { return n >= 0 && n < static_cast<int>(Kolumny.size()) && Kolumny.test(n); };

  // The follow-on document is joined only for a value column.
  bool wartosci = false;
  for (int n = 14; n <= 20; ++n) wartosci = wartosci || jest(n);
  roznica = roznica && wartosci;
  const int rodzaj = RodzajSerwera();
  const AnsiString top = rodzaj == 1 || rodzaj == 2 ? "top 1 " : "";

  // A list of every document its own conditions select takes no filter.
  const bool wszystkie = CzyWszystkieDokumenty();
  const int filtrKontrahenta = wszystkie ? -1 : GetFiltrKontrahenta();
  const int filtrTowaru = wszystkie ? -1 : GetFiltrTowaru();
  // Replicas get no till filter: the joined table DokKasa exists just in the statement for own
  // documents.
  const int filtrKasy = repliki || wszystkie ? -1 : GetFiltrKasy();

  // Head.
  if (KomentarzSQL) linia(repliki ? "/* Lista replik dokumentów */" : "/* Lista dokumentów */");
  // The Dodatkowe names are places for text in the statement, emptied once it is set;
  // KolejnoscSortowania receives the order at the end.
  linia("select :DodatkowePola");

  // Select list.
  if (repliki) {
    linia(" SD.SklepId, SD.SklepDokId, S.NrSklepu,");
    tekst(" SD.DokId,");
  } else {
    tekst(" D.DokId,");
  }
  if (Kolumny.test(0)) tekst(repliki ? "SD.SklepUzId, " : " D.UzId,");
  linia(repliki ? "SD.SklepMagId, SD.Data, SD.KolejnyWDniu," : " D.MagId, D.Data, D.KolejnyWDniu,");
  if (Kolumny.test(2)) tekst(" " + p + "Zmiana,");
  if (Kolumny.test(3)) tekst(repliki ? " SD.EksportFK, SD.CentrEksportFK," : " D.EksportFK,");
  linia(" " + p + "NrDok, " + p + "TypDok, " + p + "Aktywny,");
  if (Kolumny.test(1)) {
    tekst(" (select " + top);
    linia(repliki ? "Identyfikator from SklepUzytkownik where SklepId = SD.SklepId and SklepUzId = SD.SklepUzId) as "
                    "Autor,"
                  : "Identyfikator from Uzytkownik where UzId = D.UzId) as Autor,");
  }
  // The hour column is selected next to its date so that PoOdswiezeniu finds it and the date
  // handler can add the time.
  tekst(TekstParametru(p, nrData));
  if (jest(4)) tekst(" " + p + "DataDod," + TekstParametru(p, nrDataDod));
  if (jest(5)) tekst(" " + p + "DataPom," + TekstParametru(p, nrDataPom));
  if (jest(6)) tekst(" " + p + "TerminPlat,");
  if (jest(7)) tekst(AnsiString(NL) + " " + GetWyrazenieDoZaplaty() + ",");
  if (jest(8)) tekst(AnsiString(NL) + " " + GetWyrazenieZaplacono(dokIdRozliczajacego) + ",");
  // Needs its own bit but both captions of the other two; DoZaplaty and Zaplacono themselves may
  // be switched off.
  if (Kolumny.test(9) && oferowane.test(7) && oferowane.test(8))
    tekst(AnsiString(NL) + " " + GetWyrazeniePozostalo(dokIdRozliczajacego) + ",");
  if (jest(12)) tekst(" " + p + "Kwota1 + " + p + "Kwota2 as PrzychBrutto,");
  if (jest(13)) tekst(" " + p + "Kwota3 + " + p + "Kwota4 as RozchBrutto,");
  {
    // Leaving out the retail part takes precedence over the follow-on document: Netto 100 with
    // NettoDet 30 gives 70, whatever roznica says, and columns 16 to 20 are then not selected.
    // Without it, Netto 100 against a follow-on document's 60 gives 40.
    const bool bezDetalu = CzyKwotyBezDetalu();
    const AnsiString f = repliki ? "SFO." : "FO.";
    // Each value column: its form without the retail part ("" none), net of
    // the follow-on document, and plain.
    const struct {
      int nr;
      AnsiString bezDetalu, roznica, zwykla;
    } formy[] = {
        {14, " " + p + "Netto - " + p + "NettoDet as Netto,", " " + p + "Netto - " + f + "Netto as Netto,",
         " " + p + "Netto,"},
        {15, " " + p + "Netto + " + p + "Podatek - (" + p + "NettoDet + " + p + "PodatekDet) as Brutto,",
         " " + p + "Netto + " + p + "Podatek - (" + f + "Netto + " + f + "Podatek) as Brutto,",
         " " + p + "Netto + " + p + "Podatek as Brutto,"},
        {16, "", " " + p + "NettoDet - " + f + "NettoDet as NettoDet,", " " + p + "NettoDet,"},
        {17, "", " " + p + "NettoDet + " + p + "PodatekDet - (" + f + "NettoDet + " + f + "PodatekDet) as BruttoDet,",
         " " + p + "NettoDet + " + p + "PodatekDet as BruttoDet,"},
        {18, "", " " + p + "NettoMag - " + f + "NettoMag as NettoMag,", " " + p + "NettoMag,"},
        {19, "", " " + p + "NettoMag + " + p + "PodatekMag - (" + f + "NettoMag + " + f + "PodatekMag) as BruttoMag,",
         " " + p + "NettoMag + " + p + "PodatekMag as BruttoMag,"},
        {20, "", " " + p + "Razem - " + f + "Razem as Razem,", " " + p + "Razem,"},
    };
    for (const auto& forma : formy) {
      if (!jest(forma.nr)) continue;
      if (bezDetalu)
        tekst(forma.bezDetalu);
      else
        tekst(roznica ? forma.roznica : forma.zwykla);
    }
  }
  linia("");

  // Fields whose names exist only at run time.
  auto poleWykonania = [this](const AnsiString& nazwa, TMFieldType typ,
                              void (TDmTRVListaDokumentowBase::*obsluga)(TMField*, AnsiString&, bool)) {
    // The statement is built again on later refreshes; a field made by an earlier run is kept, not
    // added twice.
    if (Query->FindField(nazwa)) return;
    TMField* pole = Query->GetFields()->Add();
    pole->SetName(nazwa);
    pole->SetType(typ);
    if (obsluga) pole->OnGetText = [this, obsluga](TMField* f, AnsiString& t, bool w) { (this->*obsluga)(f, t, w); };
  };

  for (int n = 1; n <= 127; ++n) {
    if (!Teksty.test(n) || !JestNazwa(GetNazweTekstu(static_cast<std::uint8_t>(n), aktywna))) continue;
    const AnsiString nazwa = "Tekst" + IntToStr(n);
    poleWykonania(nazwa, mftString, &TDmTRVListaDokumentowBase::QueryFieldsTekstGetText);
    if (repliki)
      tekst(" (select " + top +
            "Tekst from SklepTekstDok where SklepId = SD.SklepId and SklepDokId = SD.SklepDokId and Znaczenie = " +
            IntToStr(n) + ") as " + nazwa);
    else
      tekst(" (select " + top + "Tekst from TekstDok where DokId = D.DokId and Znaczenie = " + IntToStr(n) + ") as " +
            nazwa);
    linia(",");
  }
  const char* const kasy[2][2] = {
      {"KS.Nazwa from Kasa KS, DokKasa DKS where KS.KasaId = DKS.KasaId and DKS.DokId = D.DokId) as NazwaKasy,",
       "KS.Numer from Kasa KS, DokKasa DKS where KS.KasaId = DKS.KasaId and DKS.DokId = D.DokId) as NumerKasy,"},
      {"Nazwa from SklepKasa where SklepId = SD.SklepId and SklepKasaId = SD.SklepKasaId) as NazwaKasy,",
       "Numer from SklepKasa where SklepId = SD.SklepId and SklepKasaId = SD.SklepKasaId) as NumerKasy,"}};
  for (int i = 0; i < 2; ++i)
    if (Kolumny.test(21 + i)) {
      tekst(" (select " + top);
      linia(kasy[repliki ? 1 : 0][i]);
    }
  if (!repliki) {
    // With a till filter the link row is joined already and gives the id. Otherwise a subselect
    // reads it, which keeps documents without a till in the list with NULL.
    if (filtrKasy >= 0) {
      linia(" DKS.KasaId,");
    } else {
      tekst(" (select " + top);
      linia("KasaId from DokKasa where DokId = D.DokId) as KasaId,");
    }
  }
  const struct {
    int nr;
    const char* kolumna;
    const char* alias;
  } kontrahenci[] = {{23, "KH.Nazwa", "NazwaKontrahenta"},
                     {24, "KH.Staly", "CharakterKontrahenta"},
                     {46, "KH.Skrot", "SkrotKontrahenta"}};
  for (const auto& k : kontrahenci) {
    if (!Kolumny.test(k.nr)) continue;
    tekst(" (select " + top);
    // A replica knows its contractor by the shop's id; SklepKontr leads from there to the head
    // office's contractor, whose name is shown.
    if (repliki) {
      linia(AnsiString(k.kolumna) + " from Kontrahent KH, SklepKontr SKH");
      linia("  where KH.KontrId = SKH.KontrId and SKH.SklepId = SD.SklepId and SKH.SklepKontrId = SD.SklepKontrId) "
            "as " +
            AnsiString(k.alias) + ",");
    } else {
      linia(AnsiString(k.kolumna) +
            " from Kontrahent KH, DokKontr DKH where KH.KontrId = DKH.KontrId and DKH.DokId = D.DokId) as " + k.alias +
            ",");
    }
  }
  if (Kolumny.test(25)) {
    if (filtrKontrahenta >= 0) {
      linia(repliki ? " SKH.KontrId," : " DKH.KontrId,");
    } else {
      tekst(" (select " + top);
      linia(repliki ? "KontrId from SklepKontr where SklepId = SD.SklepId and SklepKontrId = SD.SklepKontrId) as KontrId,"
                    : "KontrId from DokKontr where DokId = D.DokId) as KontrId,");
    }
  }
  if (Kolumny.test(47)) {
    tekst(" (select " + top);
    linia(repliki ? "Nazwa from SklepMagazyn where SklepId = SD.SklepId and SklepMagId = SD.SklepMagId) as NazwaMagazynu,"
                  : "Nazwa from Magazyn where MagId = D.MagId) as NazwaMagazynu,");
  }
  short typKasjera = 0;
  // The cashier is the user of the document of type typKasjera that names the listed one as its
  // predecessor. min or top 1 picks one when there are several such documents.
  if (Kolumny.test(26) && GetTypDokumentuKasjera(typKasjera)) {
    if (repliki) {
      linia(" (select min(KSU.Nazwisko) from SklepUzytkownik KSU, SklepDok KSD, SklepZaleznosc KSZ");
      linia("  where KSU.SklepId = KSD.SklepId and KSU.SklepUzId = KSD.SklepUzId");
      tekst("  and   KSD.SklepId = KSZ.SklepId and KSD.SklepDokId = KSZ.SklepDokId and KSD.TypDok = " +
            IntToStr(typKasjera) + NL);
      linia("  and   KSZ.PoprzedniSklepId = SD.SklepId and KSZ.PoprzedniSklepDokId = SD.SklepDokId) as Kasjer,");
    } else {
      linia(" (select Nazwisko from Uzytkownik where UzId =");
      linia(top.empty() ? "  (select min(KD.UzId)" : "  (select top 1 KD.UzId");
      linia("   from   Dok KD, Zaleznosc KZ");
      tekst("   where  KD.DokId = KZ.DokId and KD.TypDok = " + IntToStr(typKasjera) + NL);
      linia("   and    KZ.PoprzedniDokId = D.DokId)) as Kasjer,");
    }
  }
  auto koniecKolumny = [&](const AnsiString& t) {
    if (repliki)
      tekst(t);
    else
      linia(t);
  };
  if (jest(41)) {
    // The due date less today in whole days, for documents of any date.
    const AnsiString dni = rodzaj == 3 ? " " + p + "DataDod - cast(" + TdtTools::ToDBField(Date(), 9) + " as Date)" + NL
                                       : " -datediff(day," + p + "DataDod,getdate()) ";
    // Filled for documents with Opcja1 below 3, NULL for others. Due on the 10th, the column shows
    // 5 on the 5th and -2 on the 12th.
    linia(" (case");
    tekst(" when " + p + "Opcja1 < " + IntToStr(3) + " and " + p + "Data <= getdate() then ");
    tekst(dni);
    tekst(" when " + p + "Opcja1 < " + IntToStr(3) + " and " + p + "Data > getdate() then ");
    tekst(dni);
    tekst(" else NULL");
    koniecKolumny(" end) as DniDoZakRekl,");
  }
  // The counterpart of the column above: NULL below Opcja1 3, otherwise DataPom less Data, so the
  // 3rd to the 10th gives 7.
  if (jest(42)) {
    linia(" (case");
    tekst(" when " + p + "Opcja1 < " + IntToStr(3));
    linia(" then NULL");
    linia(" else ");
    linia(" " + p + "DataPom - " + p + "Data");
    koniecKolumny(" end) as WIleDniZakRekl,");
  }
  {
    AnsiString wyrazenie, nazwaPola, nazwaSekcji, naglowek;
    std::uint8_t nr = 0;
    int j = 0;
    for (; GetKolumneKwoty(j, aktywna, wyrazenie, nazwaPola, nazwaSekcji, naglowek, nr); ++j) {
      if (!chciana(nr)) continue;
      poleWykonania(nazwaSekcji, mftExtended, &TDmTRVListaDokumentowBase::QueryFieldsKwotaGetText);
      tekst(" " + wyrazenie + ",");
    }
    if (j > 0) linia("");
  }
  {
    TVelSetOfIntegers typy(100);
    AnsiString naglowek, nazwaPola, tabela, prefiksKolumny;
    std::uint8_t nr = 0;
    bool odStrony = false, przezPoprzednika = false;
    int j = 0;
    // The same set typy is handed to each call, so the list kind has to clear it before adding the
    // types of the next column.
    for (; GetDokumentPowiazany(j, aktywna, &typy, naglowek, nazwaPola, nr, tabela, prefiksKolumny, odStrony,
                                przezPoprzednika);
         ++j) {
      if (!chciana(nr)) continue;
      poleWykonania(nazwaPola, mftString, nullptr);
      const AnsiString t = ZrodloDokumentowPowiazanych(typy, tabela, prefiksKolumny, odStrony, przezPoprzednika);
      // More than one related document shows as a count, such as "Dokumentów: 3"; a single one
      // shows its number, and none gives NULL. The else branch meets at most one row, so it is
      // valid on servers without "top 1" too.
      linia(" (case ");
      if (repliki) {
        linia(" when (select count(SR.SklepDokId) from " + t + ") > 1 then ");
        linia("'Dokumentów: ' + (select  CAST(count(SRD.NrDok) as varchar(10))  from " + t + ")");
        linia(" else ");
        linia("(select " + top + " (SRD.NrDok) from " + t + ")");
      } else {
        linia(" when (select count(R.DokId) from " + t + ") > 1 then ");
        linia("'Dokumentów: ' + (select  CAST(count(RD.DokId) as varchar(10))  from " + t + ")");
        linia(" else ");
        linia("(select " + top + " (RD.NrDok) from " + t + ")");
      }
      tekst(" end) as " + nazwaPola + ", ");
    }
    if (j > 0 && !repliki) linia("");
  }
  // The options are selected in every list and stand last without a comma, so that each optional
  // column before them can end with one.
  linia(" " + p + "Opcja1, " + p + "Opcja2, " + p + "Opcja3, " + p + "Opcja4");

  // From.
  linia("from :DodatkoweTabele");
  if (repliki) {
    if (roznica) linia(" SklepZaleznosc SZFO, SklepDok SFO,");
    if (filtrKontrahenta >= 0) linia(" SklepKontr SKH,");
    // SD must stay the last table before the joins: an outer join binds tighter than the comma, so
    // its condition sees SD but not the tables listed before.
    linia(" Sklep S, SklepDok SD");
    // An outer join keeps the documents that the settling one has not touched; their
    // PR.Rozliczenie is NULL and coalesce makes it 0. The settling id stands in the join
    // condition, since in the where clause it would drop those rows.
    if (dokIdRozliczajacego >= 0) {
      linia(" left outer join Dok DPR on (DPR.DokId = SD.DokId)");
      linia(" left outer join Rozlicza PR on (PR.RozliczanyDokId = DPR.DokId and PR.DokId = " +
            IntToStr(dokIdRozliczajacego) + ")");
    }
  } else {
    if (roznica) linia(" Zaleznosc ZFO, Dok FO,");
    if (filtrKontrahenta >= 0) linia(" DokKontr DKH,");
    if (filtrKasy >= 0) linia(" DokKasa DKS,");
    // Last before the join for the same reason as SD above.
    linia(" Dok D");
    if (dokIdRozliczajacego >= 0)
      linia(" left outer join Rozlicza PR on (PR.RozliczanyDokId = D.DokId and PR.DokId = " +
            IntToStr(dokIdRozliczajacego) + ")");
  }

  // Where.
  switch (wszystkie ? 2 : FiltrAktywne) {
    case 0: linia("where " + p + "Aktywny <> 0"); break;
    case 1: linia("where " + p + "Aktywny = 0"); break;
    // True for every document with the flag set to something, and written out so that the later
    // conditions can begin with "and".
    default: linia("where " + p + "Aktywny is not null"); break;
  }
  // Called twice, for the dates and for the option, because the shop or warehouse conditions go
  // between them. A date of 0 is an open bound.
  auto datyIOpcje = [&](bool opcja) {
    if (wszystkie) return;
    if (!opcja) {
      if (DataOd != 0) tekst(WarunekDaty(true, 0));
      if (DataDo != 0) tekst(WarunekDaty(false, 0));
      if (DataDodOd != 0) tekst(WarunekDaty(true, 1));
      if (DataDodDo != 0) tekst(WarunekDaty(false, 1));
      if (DataPomOd != 0) tekst(WarunekDaty(true, 2));
      if (DataPomDo != 0) tekst(WarunekDaty(false, 2));
      return;
    }
    AnsiString naglowek;
    int nrOpcji = -1;
    if (GetDefinicjeFiltruOpcji(naglowek, nullptr, nrOpcji)) tekst(WarunekOpcji(nrOpcji));
  };
  if (repliki) {
    linia("and   S.SklepId = SD.SklepId");
    if (roznica) {
      linia("and   SD.SklepId = SZFO.PoprzedniSklepId and SD.SklepDokId = SZFO.PoprzedniSklepDokId and");
      linia("      SZFO.SklepId = SFO.SklepId and SZFO.SklepDokId = SFO.SklepDokId");
    }
    if (filtrKontrahenta >= 0) {
      linia("and   SKH.SklepId = SD.SklepId and SKH.SklepKontrId = SD.SklepKontrId");
      linia("and   SKH.KontrId = " + IntToStr(filtrKontrahenta));
    }
    if (filtrTowaru >= 0) {
      // exists instead of a join, so a document with several lines of the same goods is listed
      // once.
      linia("and   exists (select SPD.SklepId, SPD.SklepDokId, SPD.Kolejnosc from SklepPozDok SPD, SklepTowar ST");
      linia("              where SPD.SklepId = SD.SklepId and SPD.SklepDokId = SD.SklepDokId");
      linia("              and   SPD.SklepId = ST.SklepId and SPD.SklepTowId = ST.SklepTowId");
      linia("              and   ST.TowId = " + IntToStr(filtrTowaru) + ")");
    }
    linia(":DodatkoweWarunki");
    datyIOpcje(false);
    if (!wszystkie && !CzyWszystkieSklepy()) {
      TVelSetOfIntegers* sklepy = GetFiltrSklepow();
      // The filter holds at least one shop here, since CzyWszystkieSklepy was false, so index 0
      // can be read.
      if (JedenSklep)
        linia("and   SD.SklepId = " + IntToStr(sklepy->GetValues(0)));
      else
        linia("and   SD.SklepId in (" + ListaIdowNaTekst(sklepy, 21, 16) + ")");
    }
    datyIOpcje(true);
  } else {
    if (roznica) linia("and   D.DokId = ZFO.PoprzedniDokId and ZFO.DokId = FO.DokId");
    if (filtrKontrahenta >= 0) linia("and   DKH.DokId = D.DokId and DKH.KontrId = " + IntToStr(filtrKontrahenta));
    if (filtrTowaru >= 0) {
      linia("and   exists (select PD.DokId, PD.Kolejnosc from PozDok PD");
      linia("              where PD.DokId = D.DokId and PD.TowId = " + IntToStr(filtrTowaru) + ")");
    }
    if (filtrKasy >= 0) linia("and   DKS.DokId = D.DokId and DKS.KasaId = " + IntToStr(filtrKasy));
    linia(":DodatkoweWarunki");
    datyIOpcje(false);
    // The chosen warehouse and the user's own warehouses are separate conditions: choosing one
    // outside the user's set gives an empty list.
    if (FiltrMagazynu >= 0 && !wszystkie) linia("and   D.MagId = " + IntToStr(FiltrMagazynu));
    datyIOpcje(true);
    TVelSetOfIntegers magazyny(100);
    if (!wszystkie && Wykazy->GetMagazynyUzytkownika(&magazyny)) {
      tekst("and   D.MagId in (");
      for (int i = 0; i < magazyny.GetCount(); ++i) {
        if (i > 0) tekst(",");
        tekst(i % 16 == 0 ? AnsiString(NL) + " " : AnsiString(" "));
        tekst(IntToStr(magazyny.GetValues(i)));
      }
      // A restricted user without a warehouse gets -1 in the brackets, because "in ()" is not
      // valid SQL; no document has that warehouse, so nothing is listed.
      if (magazyny.GetIsEmpty()) tekst(IntToStr(-1));
      linia(")");
    }
  }

  // Common tail.
  bool pusta = false;
  // Scope 1 lists the flagged variants, stored as the type plus 10000: type 33 is looked for as
  // 10033, and all types mean 10001 to 10999.
  const int baza = GetZakresTypow() == 1 ? 10000 : 0;
  if (wszystkie) {
    // Every stored code, flagged variants too.
  } else if (CzyWszystkieTypy()) {
    linia("and   " + p + "TypDok between " + IntToStr(baza + 1) + " and " + IntToStr(baza + 999));
  } else {
    TTRVTypyDok typy;
    GetTypyDok(typy);
    tekst("and   " + p + "TypDok in (");
    bool pierwszy = true;
    for (int t = 1; t <= 999; ++t) {
      if (!typy.test(t)) continue;
      if (!pierwszy) tekst(", ");
      tekst(IntToStr(baza + t));
      pierwszy = false;
    }
    linia(")");
    // No type chosen leaves empty brackets in the text; pusta then has the query opened empty
    // through SetOpenEmpty.
    pusta = pusta || pierwszy;
  }
  const int formaPlatnosci = wszystkie ? -1 : GetFiltrFormyPlatnosci();
  if (formaPlatnosci >= 0) linia("and   " + p + "FormaPlat = " + IntToStr(formaPlatnosci));
  if (IdyDokumentow && !wszystkie) {
    // A null pointer means no restriction, an empty set means no documents. With 1 to 255 ids they
    // are listed here; with more the statement reads without them and PoOdswiezeniu removes the
    // surplus rows.
    const int ile = IdyDokumentow->GetCount();
    if (ile == 0) {
      pusta = true;
    } else if (ile <= MaksIdowWWarunku) {
      tekst("and   " + p + "DokId in (" + IntToStr(IdyDokumentow->GetValues(0)));
      for (int i = 1; i < ile; ++i)
        tekst((i % 16 != 0 ? AnsiString(", ") : AnsiString(",") + NL + AnsiString(18, ' ')) +
              IntToStr(IdyDokumentow->GetValues(i)));
      linia(")");
    }
  }
  // The complaint columns sort only the documents they fill.
  if (!wszystkie && TMField::IsTheSameName(Sortowanie, "DniDoZakRekl")) linia("and " + p + "Opcja1 < " + IntToStr(3));
  else if (!wszystkie && TMField::IsTheSameName(Sortowanie, "WIleDniZakRekl"))
    linia("and " + p + "Opcja1 >= " + IntToStr(3));
  tekst("order by :KolejnoscSortowania");

  // Finishing.
  Query->GetSQL()->SetText(s);
  Query->ParamByName("DodatkowePola")->SetAsString("");
  Query->ParamByName("DodatkoweTabele")->SetAsString("");
  Query->ParamByName("DodatkoweWarunki")->SetAsString("");
  // Set after the text and its places are filled, for a set of types or ids that can match
  // nothing.
  if (pusta) Query->SetOpenEmpty(true);

  // Order by: the first candidate whose name is Sortowanie and whose
  // condition holds; none gives the natural order.
  const AnsiString alias;
  AnsiString porzadek;
  bool znaleziony = false;
  auto sortuj = [&](bool warunek, const AnsiString& prefiks, const AnsiString& pole, bool rosnaco, int nr,
                    const AnsiString& prefiksDaty, bool odwrotnie = false) {
    // The first match wins, so the order of the calls below decides between equal names. The
    // comparison ignores what the list shows: warunek has to state that the column is really
    // there.
    if (znaleziony || !warunek || !TMField::IsTheSameName(Sortowanie, pole)) return;
    porzadek = TekstSortowania(prefiks, pole, rosnaco, nr, prefiksDaty, odwrotnie);
    znaleziony = true;
  };
  sortuj(repliki, p, "SklepDokId", Rosnaco, -1, p);
  sortuj(repliki, "S.", "NrSklepu", Rosnaco, -1, p);
  // An id is unique among own documents, so no date order follows it; replica ids repeat between
  // shops and get one.
  sortuj(!repliki, p, "DokId", Rosnaco, -1, "");
  sortuj(Kolumny.test(1), alias, "Autor", Rosnaco, -1, p);
  sortuj(true, p, "NrDok", Rosnaco, -1, p);
  sortuj(Kolumny.test(2), p, "Zmiana", Rosnaco, -1, p);
  const struct {
    const char* nazwa;
    int nr;
  } aliasy[] = {{"NazwaKasy", 21},           {"NumerKasy", 22},        {"NazwaKontrahenta", 23},
                {"CharakterKontrahenta", 24}, {"SkrotKontrahenta", 46}, {"NazwaMagazynu", 47}};
  for (const auto& a : aliasy) sortuj(Kolumny.test(a.nr), alias, a.nazwa, Rosnaco, -1, p);
  // The settlement amounts turn their own direction only: the date
  // tie-breaks keep Rosnaco's.
  sortuj(jest(7), p, "DoZaplaty", Rosnaco, -1, p, odwrocKwoty);
  // The head office sorts the stored paid amount, replicas the computed one.
  sortuj(jest(8), repliki ? alias : p, "Zaplacono", Rosnaco, -1, p, odwrocKwoty);
  sortuj(Kolumny.test(9) && oferowane.test(7) && oferowane.test(8), alias, "Pozostalo", Rosnaco, -1, p, odwrocKwoty);
  const char* const wartosciKolumn[] = {"PrzychBrutto", "RozchBrutto", "Netto",    "Brutto",
                                        "NettoDet",     "BruttoDet",   "NettoMag", "BruttoMag"};
  for (int n = 0; n < 8; ++n) sortuj(jest(12 + n), alias, wartosciKolumn[n], Rosnaco, -1, p);
  for (int n = 1; n <= 4; ++n) sortuj(opcja[n - 1], alias, "Opcja" + IntToStr(n), Rosnaco, -1, p);
  sortuj(jest(20), alias, "Razem", Rosnaco, -1, p);
  sortuj(Kolumny.test(40) && CzyNrFaktury(), alias, "NrFaktury", Rosnaco, -1, p);
  // Dates sort newest first while Rosnaco holds.
  sortuj(nrData >= 1 && nrData <= 6, p, "Data", !Rosnaco, nrData, "");
  // Rosnaco is passed negated, which turns the hour column too: with Rosnaco true and hour
  // parameter 3 the order is "D.DataDod desc, D.Param3 desc". No document date follows.
  sortuj(Kolumny.test(4), p, "DataDod", !Rosnaco, nrDataDod, "");
  sortuj(Kolumny.test(5), p, "DataPom", !Rosnaco, nrDataPom, "");
  // Only where the select has them.
  sortuj(jest(41), alias, "DniDoZakRekl", Rosnaco, -1, p);
  sortuj(jest(42), alias, "WIleDniZakRekl", Rosnaco, -1, p);
  for (int n = 1; n <= 127 && !znaleziony; ++n)
    if (Teksty.test(n) && TMField::IsTheSameName(Sortowanie, "Tekst" + IntToStr(n)))
      sortuj(JestNazwa(GetNazweTekstu(static_cast<std::uint8_t>(n), aktywna)), alias, "Tekst" + IntToStr(n), Rosnaco,
             -1, p);
  {
    AnsiString wyrazenie, nazwaPola, nazwaSekcji, naglowek;
    std::uint8_t nr = 0;
    for (int j = 0; !znaleziony && GetKolumneKwoty(j, aktywna, wyrazenie, nazwaPola, nazwaSekcji, naglowek, nr); ++j)
      sortuj(chciana(nr), alias, nazwaSekcji, Rosnaco, -1, p);
  }
  {
    TVelSetOfIntegers typy(100);
    AnsiString naglowek, nazwaPola, tabela, prefiksKolumny;
    std::uint8_t nr = 0;
    bool odStrony = false, przezPoprzednika = false;
    for (int j = 0; !znaleziony && GetDokumentPowiazany(j, aktywna, &typy, naglowek, nazwaPola, nr, tabela,
                                                         prefiksKolumny, odStrony, przezPoprzednika);
         ++j)
      sortuj(chciana(nr), alias, nazwaPola, Rosnaco, -1, p);
  }
  // The natural order: with Rosnaco true "D.Data desc, D.KolejnyWDniu desc", newest first.
  if (!znaleziony) porzadek = TekstSortowania("", "", Rosnaco, -1, p, false);
  Query->ParamByName("KolejnoscSortowania")->SetAsString(porzadek);
}

AnsiString TekstSortowania(AnsiString prefiks, AnsiString pole, bool rosnaco, int nrParametru, AnsiString prefiksDaty,
                           bool odwrotnie) {
  AnsiString wynik;
  // odwrotnie turns this part alone: with rosnaco true DoZaplaty sorts desc while the dates keep
  // their direction.
  if (!Trim(pole).empty()) wynik = prefiks + pole + (rosnaco != odwrotnie ? " asc" : " desc");
  if (nrParametru >= 1 && nrParametru <= 6) {
    if (!wynik.empty()) wynik += ", ";
    wynik += prefiks + "Param" + IntToStr(nrParametru) + (rosnaco ? " asc" : " desc");
  }
  if (!Trim(prefiksDaty).empty()) {
    if (!wynik.empty()) wynik += ", ";
    wynik += prefiksDaty + "Data" + (rosnaco ? " desc" : " asc");
    wynik += ", " + prefiksDaty + "KolejnyWDniu" + (rosnaco ? " desc" : " asc");
  }
  return wynik;
}
