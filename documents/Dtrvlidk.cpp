#include "documents/Dtrvlidk.h"

#include "admin/Dtrvuzyt.h"
#include "context/Dwykazy.h"
#include "context/Utrvfpl.h"
#include "context/Utrvkody.h"
#include "contractors/Dtrvkont.h"
#include "controls/Cfgparam.h"
#include "devices/Dtrvkasa.h"
#include "documents/Dtrvdok.h"
#include "framework/Utrvipcw.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Tdttools.h"
#include "qx7tools/Txftools.h"
#include "qx7tools/Velcont.h"

#include <memory>

namespace {

// Above this many ids the rows are kept by the set after loading; up to it
// the statement lists the ids.
constexpr int MaksIdowWWarunku = 255;
constexpr int MaksSklepow = 255;

bool JestNazwa(const AnsiString& naglowek) { return !Trim(naglowek).empty(); }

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
  try {
    wczytaj();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

TDmTRVListaDokumentowBase::TDmTRVListaDokumentowBase(TComponent* owner, TDmTRVWDWykazy* wykazy, bool bezCache)
    : TDmTRVListaElementow(owner, wykazy, bezCache) {
  TMFields* pola = Query->GetFields();
  auto obsluz = [this](TMField* pole, void (TDmTRVListaDokumentowBase::*metoda)(TMField*, AnsiString&, bool)) {
    pole->OnGetText = [this, metoda](TMField* p, AnsiString& t, bool w) { (this->*metoda)(p, t, w); };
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
  obsluz(pola->Add("Data", mftDateTime), &TDmTRVListaDokumentowBase::QueryFieldsDataGetText);
  pola->Add("KolejnyWDniu", mftInteger);
  obsluz(pola->Add("DataPlat", mftDateTime), &TDmTRVListaDokumentowBase::QueryFieldsDataGetText);
  obsluz(pola->Add("FormaPlat", mftInteger), &TDmTRVListaDokumentowBase::QueryFieldsFormaPlatGetText);
  obsluz(pola->Add("DataDod", mftDateTime), &TDmTRVListaDokumentowBase::QueryFieldsDataDodGetText);
  obsluz(pola->Add("DataPom", mftDateTime), &TDmTRVListaDokumentowBase::QueryFieldsDataPomGetText);
  pola->Add("TerminPlat", mftInteger);
  pola->Add("NrDok", mftString);
  obsluz(pola->Add("TypDok", mftInteger), &TDmTRVListaDokumentowBase::QueryFieldsTypDokGetText);
  pola->Add("Aktywny", mftInteger);
  obsluz(pola->Add("Opcja1", mftInteger), &TDmTRVListaDokumentowBase::QueryFieldsOpcja1GetText);
  obsluz(pola->Add("Opcja2", mftInteger), &TDmTRVListaDokumentowBase::QueryFieldsOpcja2GetText);
  obsluz(pola->Add("Opcja3", mftInteger), &TDmTRVListaDokumentowBase::QueryFieldsOpcja3GetText);
  obsluz(pola->Add("Opcja4", mftInteger), &TDmTRVListaDokumentowBase::QueryFieldsOpcja4GetText);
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

  Kolumny.set();
  Teksty.set();
  Teksty.reset(0);
  KierowcaINrRejestracyjny = Wykazy->GetParam(333, true)->GetAsInteger() != 0;
  DostawyWDrodze = Wykazy->GetParam(117, true)->GetAsInteger();
}

TDmTRVListaDokumentowBase::~TDmTRVListaDokumentowBase() {
  delete FormyPlatnosci;
  delete FiltrSklepow;
}

// ---------------------------------------------------------------- the framework's operations

void TDmTRVListaDokumentowBase::WczytajElement(TDmTRVElement* element) {
  int k1, k2;
  if (!GetKlucz(k1, k2)) return;
  if (k1 < 0)
    element->Wczytaj(k2);
  else
    element->WczytajKopie(k1, k2, false);
}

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
    const AnsiString tekst = "Tekst" + IntToStr(n);
    if (!Teksty.test(n) || !TMField::IsTheSameName(nazwa, tekst)) continue;
    if (!JestNazwa(GetNazweTekstu(static_cast<std::uint8_t>(n), aktywna))) continue;
    nazwa = tekst;
    return true;
  }

  AnsiString wyrazenie, pole, sekcja, naglowek;
  std::uint8_t nr = 0;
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
  auto* dok = static_cast<TDmTRVDokument*>(element);
  TKMQuery* q = Query;

  const int uzId = dok->GetUzId();
  UstawLubNull(q->FieldByName("UzId"), uzId >= 0, uzId);
  AnsiString autor;
  const bool jestAutor = uzId >= 0 && Zaladuj([&] {
    auto uzytkownik = MakeDataModule<TDmTRVUzytkownik>(nullptr, Wykazy);
    uzytkownik->Wczytaj(uzId);
    autor = uzytkownik->GetIdentyfikator();
  });
  UstawLubNull(q->FieldByName("Autor"), jestAutor, autor);

  const int magId = dok->GetMagId();
  UstawLubNull(q->FieldByName("MagId"), magId >= 0, magId);
  q->FieldByName("Data")->SetAsDateTime(dok->GetData());
  q->FieldByName("NrDok")->SetAsString(dok->GetNrDok());
  q->FieldByName("TypDok")->SetAsInteger(dok->GetTypDok());
  q->FieldByName("Aktywny")->SetAsInteger(dok->CzyAktywny() ? 1 : 0);

  const int kasaId = dok->GetKasaId();
  UstawLubNull(q->FieldByName("KasaId"), kasaId >= 0, kasaId);
  AnsiString nazwaKasy;
  int numerKasy = 0;
  const bool jestKasa = kasaId >= 0 && Zaladuj([&] {
    auto kasa = MakeDataModule<TDmTRVKasa>(nullptr, Wykazy);
    kasa->Wczytaj(kasaId);
    nazwaKasy = kasa->GetNazwa();
    numerKasy = kasa->GetNumer();
  });
  UstawLubNull(q->FieldByName("NazwaKasy"), jestKasa, nazwaKasy);
  UstawLubNull(q->FieldByName("NumerKasy"), jestKasa, numerKasy);

  const int kontrId = dok->GetKontrId();
  UstawLubNull(q->FieldByName("KontrId"), kontrId >= 0, kontrId);
  AnsiString nazwa, skrot;
  int staly = 0;
  const bool jestKontrahent = kontrId >= 0 && Zaladuj([&] {
    auto kontrahent = MakeDataModule<TDmTRVKontrahent>(nullptr, Wykazy);
    kontrahent->Wczytaj(kontrId);
    nazwa = kontrahent->GetNazwa();
    staly = kontrahent->GetStaly();
    skrot = kontrahent->GetSkrot();
  });
  UstawLubNull(q->FieldByName("NazwaKontrahenta"), jestKontrahent, nazwa);
  UstawLubNull(q->FieldByName("CharakterKontrahenta"), jestKontrahent, staly);
  UstawLubNull(q->FieldByName("SkrotKontrahenta"), jestKontrahent, skrot);

  const Extended doZaplaty = dok->GetDoZaplaty();
  const Extended zaplacono = dok->GetZaplaconoRazem(false);
  if (TMField* p = q->FindField("DoZaplaty")) UstawKwote(p, doZaplaty);
  if (TMField* p = q->FindField("Zaplacono")) UstawKwote(p, zaplacono);
  if (TMField* p = q->FindField("Pozostalo")) UstawKwote(p, doZaplaty - zaplacono);
}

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
  if (IdyDokumentow && IdyDokumentow->GetCount() > MaksIdowWWarunku) UsunWierszeSpozaIdow();
}

void TDmTRVListaDokumentowBase::UsunWierszeSpozaIdow() {
  if (GetIlosc() == 0) return;
  Query->BeginUpdate();
  try {
    for (int i = GetIlosc() - 1; i >= 0; --i) {
      Query->SetPosition(i);
      if (CzyIdPuste() || !IdyDokumentow->Contains(GetId())) Query->Delete();
    }
    Query->First();
  } catch (...) {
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
  if (CzyRepliki()) k1 = GetSklepId();
  return true;
}

// ---------------------------------------------------------------- what each list kind states

void TDmTRVListaDokumentowBase::KopiujZDokumentu(TDmTRVDokument* dok) {
  TKMQuery* q = Query;
  auto kwota = [q](const char* nazwa, Extended x) { UstawKwote(q->FieldByName(nazwa), x); };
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
  const Extended zaplacono = suma(KwotaZPola(q->FieldByName("Zaplacono")), dok->GetZaplacono());
  kwota("Zaplacono", zaplacono);
  kwota("Pozostalo", TxfTools::Round(doZaplaty - zaplacono, 2));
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
  std::uint8_t rodzaj;
  return CzyFiltrStanowiska(rodzaj) ? FiltrKasy : -1;
}

bool TDmTRVListaDokumentowBase::CzyFiltrKasy() {
  std::uint8_t rodzaj;
  return CzyFiltrStanowiska(rodzaj) && FiltrKasyDostepny;
}

bool TDmTRVListaDokumentowBase::GetDefinicjeFiltruOpcji(AnsiString& naglowek, TStrings* pozycje, int& nrOpcji) {
  naglowek = "";
  if (pozycje) pozycje->Clear();
  nrOpcji = -1;
  return false;
}

bool TDmTRVListaDokumentowBase::GetNazwyKwotRozliczen(AnsiString& doZaplaty, AnsiString& zaplacono, bool& aktywne) {
  doZaplaty = "";
  zaplacono = "";
  aktywne = false;
  return false;
}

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
  nrData = nrDataDod = nrDataPom = 0;
}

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
  if (wartosc < 0) return "";
  return AnsiString(CzyRepliki() ? "and   SD.Opcja" : "and   D.Opcja") + IntToStr(nrOpcji) + " = " +
         IntToStr(wartosc) + "\r\n";
}

AnsiString TDmTRVListaDokumentowBase::GetNazweOpcji(int nrOpcji, bool& aktywna) {
  (void)nrOpcji;
  aktywna = true;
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
  return !CzyRepliki() || GetFiltrSklepow()->GetIsEmpty();
}

// ---------------------------------------------------------------- the current row

bool TDmTRVListaDokumentowBase::CzyAktywny() { return PoleAktywny->GetAsInteger() != 0; }

short TDmTRVListaDokumentowBase::GetTypDok() {
  const int typ = PoleTypDok->GetAsInteger();
  return static_cast<short>(typ < 1 ? 1 : (typ > 999 ? 999 : typ));
}

AnsiString TDmTRVListaDokumentowBase::GetNrDok() { return PoleNrDok ? Trim(PoleNrDok->GetAsString()) : ""; }

int TDmTRVListaDokumentowBase::GetKontrId() { return PoleKontrId->GetIsNull() ? -1 : PoleKontrId->GetAsInteger(); }

int TDmTRVListaDokumentowBase::GetSklepId() { return PoleSklepId->GetIsNull() ? -1 : PoleSklepId->GetAsInteger(); }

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
  const int minuty = parametr->GetAsInteger();
  if (minuty < 0 || minuty > 1439) return;
  tekst += " " + TdtTools::ToString(EncodeTime(minuty / 60, minuty % 60, 0, 0), 3);
}

void TDmTRVListaDokumentowBase::QueryFieldsDataGetText(TMField* Sender, AnsiString& Text, bool DisplayText) {
  (void)DisplayText;
  int nrData, nrDataDod, nrDataPom;
  GetParametryGodzin(nrData, nrDataDod, nrDataPom);
  TekstDatyIGodziny(Sender, nrData, Text);
}

void TDmTRVListaDokumentowBase::QueryFieldsDataDodGetText(TMField* Sender, AnsiString& Text, bool DisplayText) {
  (void)DisplayText;
  int nrData, nrDataDod, nrDataPom;
  GetParametryGodzin(nrData, nrDataDod, nrDataPom);
  TekstDatyIGodziny(Sender, nrDataDod, Text);
}

void TDmTRVListaDokumentowBase::QueryFieldsDataPomGetText(TMField* Sender, AnsiString& Text, bool DisplayText) {
  (void)DisplayText;
  int nrData, nrDataDod, nrDataPom;
  GetParametryGodzin(nrData, nrDataDod, nrDataPom);
  TekstDatyIGodziny(Sender, nrDataPom, Text);
}

void TDmTRVListaDokumentowBase::QueryFieldsZmianaGetText(TMField* Sender, AnsiString& Text, bool DisplayText) {
  (void)DisplayText;
  Text = "";
  if (!Sender->GetIsNull()) Text = TdtTools::ToString(Sender->GetAsDateTime(), 7);
}

void TDmTRVListaDokumentowBase::QueryFieldsFormaPlatGetText(TMField* Sender, AnsiString& Text, bool DisplayText) {
  (void)DisplayText;
  if (!FormyPlatnosci) {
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
  const int typ = Sender->GetAsInteger();
  if (typ >= 1 && typ <= 999) Text = KodTypuDok(static_cast<std::int16_t>(typ));
}

void TDmTRVListaDokumentowBase::QueryFieldsKwotaGetText(TMField* Sender, AnsiString& Text, bool DisplayText) {
  (void)DisplayText;
  Text = "";
  if (Sender->GetIsNull()) return;
  Extended kwota = KwotaZPola(Sender);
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
  if (GetNazwyKwotRozliczen(doZaplaty, zaplacono, aktywne)) kwota = -kwota;
  Text = KwotaNaTekst(true, kwota);
}

void TDmTRVListaDokumentowBase::QueryFieldsPrzychRozchGetText(TMField* Sender, AnsiString& Text, bool DisplayText) {
  Text = "";
  const short typ = GetTypDok();
  if (typ == 1 || typ == 30) QueryFieldsKwotaGetText(Sender, Text, DisplayText);
}

void TDmTRVListaDokumentowBase::QueryFieldsTekstGetText(TMField* Sender, AnsiString& Text, bool DisplayText) {
  (void)DisplayText;
  Text = Trim(Sender->GetAsString());
  const AnsiString& nazwa = Sender->GetName();
  const std::size_t p = nazwa.find("Tekst");
  if (p == AnsiString::npos) return;
  const int nr = StrToIntDef(Trim(nazwa.substr(p + 5)), -1);
  if (nr >= 1 && nr <= 127) Text = GetTekstTekstu(static_cast<std::uint8_t>(nr), Text, Sender->GetIsNull());
}

void TDmTRVListaDokumentowBase::TekstOpcji(TMField* pole, int nrOpcji, AnsiString& tekst, bool doWyswietlenia) {
  if (!pole->GetIsNull()) tekst = GetTekstOpcji(pole, nrOpcji, doWyswietlenia);
}

void TDmTRVListaDokumentowBase::QueryFieldsOpcja1GetText(TMField* Sender, AnsiString& Text, bool DisplayText) {
  TekstOpcji(Sender, 1, Text, DisplayText);
}

void TDmTRVListaDokumentowBase::QueryFieldsOpcja2GetText(TMField* Sender, AnsiString& Text, bool DisplayText) {
  TekstOpcji(Sender, 2, Text, DisplayText);
}

void TDmTRVListaDokumentowBase::QueryFieldsOpcja3GetText(TMField* Sender, AnsiString& Text, bool DisplayText) {
  TekstOpcji(Sender, 3, Text, DisplayText);
}

void TDmTRVListaDokumentowBase::QueryFieldsOpcja4GetText(TMField* Sender, AnsiString& Text, bool DisplayText) {
  TekstOpcji(Sender, 4, Text, DisplayText);
}

void TDmTRVListaDokumentowBase::QueryFieldsNrSklepuGetText(TMField* Sender, AnsiString& Text, bool DisplayText) {
  (void)Sender;
  (void)DisplayText;
  if (PoleSklepId && !PoleSklepId->GetIsNull() && OnOpisSklepu) OnOpisSklepu(this, Text, PoleSklepId->GetAsInteger());
}

void TDmTRVListaDokumentowBase::QueryFieldsNrFakturyGetText(TMField* Sender, AnsiString& Text, bool DisplayText) {
  (void)DisplayText;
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
