#include "documents/Dtrvdok.h"

#include "admin/Dtrvdkur.h"
#include "admin/Dtrvdwal.h"
#include "context/Dwykazy.h"
#include "context/Utrvkody.h"
#include "controls/Cfgparam.h"
#include "documents/Dtrvlirz.h"
#include "documents/Dtrvrozb.h"
#include "framework/Utrvwder.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Tdttools.h"
#include "qx7tools/Txftools.h"
#include "trvdb/Trvbaza.h"

#include <algorithm>
#include <memory>

namespace {

const int MaxZnaczenieTekstu = 999;
const int MaxDlugoscTekstu = 255;
const int MaxTerminPlat = 9999;

int Liczba(TMField* pole) { return pole->GetIsNull() ? 0 : pole->GetAsInteger(); }

int Id(TMField* pole) { return pole->GetIsNull() ? -1 : pole->GetAsInteger(); }

void UstawId(TMField* pole, int id) {
  if (id < 0)
    pole->SetNull();
  else
    pole->SetAsInteger(id);
}

TDateTime DataZPola(TMField* pole) { return pole->GetIsNull() ? Date() : DateOf(pole->GetAsDateTime()); }

// A customer's discount: 4 decimals within 0..0.9999.
Extended NormalizujRabat(Extended x) { return std::clamp<Extended>(TxfTools::Round(x, 4), 0, 0.9999L); }

template <class T>
void Zwolnij(T*& czesc) {
  T* c = czesc;
  czesc = nullptr;
  FreeDataModule(c);
}

}  // namespace

TDmTRVDokument::TDmTRVDokument(TComponent* owner, TDmTRVWDWykazy* wykazy) : TDmTRVElement(owner, wykazy) {
  Pole("DokId", mftInteger);
  pZmiana_ = Pole("Zmiana", mftDateTime);
  pUzId_ = Pole("UzId", mftInteger);
  pMagId_ = Pole("MagId", mftInteger);
  pData_ = Pole("Data", mftDateTime);
  pKolejnyWDniu_ = Pole("KolejnyWDniu", mftInteger);
  pDataDod_ = Pole("DataDod", mftDateTime);
  pDataPom_ = Pole("DataPom", mftDateTime);
  pNrDok_ = Pole("NrDok", mftString);
  pTypDok_ = Pole("TypDok", mftInteger);
  pAktywny_ = Pole("Aktywny", mftInteger);
  pOpcja1_ = Pole("Opcja1", mftInteger);
  pOpcja2_ = Pole("Opcja2", mftInteger);
  pOpcja3_ = Pole("Opcja3", mftInteger);
  pOpcja4_ = Pole("Opcja4", mftInteger);
  pCenyZakBrutto_ = Pole("CenyZakBrutto", mftInteger);
  pCenySpBrutto_ = Pole("CenySpBrutto", mftInteger);
  pFormaPlat_ = Pole("FormaPlat", mftInteger);
  pTerminPlat_ = Pole("TerminPlat", mftInteger);
  pPoziomCen_ = Pole("PoziomCen", mftInteger);
  pRabatProc_ = Pole("RabatProc", mftExtended);
  pNetto_ = Pole("Netto", mftExtended);
  pPodatek_ = Pole("Podatek", mftExtended);
  pNettoUslugi_ = Pole("NettoUslugi", mftExtended);
  pPodatekUslugi_ = Pole("PodatekUslugi", mftExtended);
  pNettoDet_ = Pole("NettoDet", mftExtended);
  pPodatekDet_ = Pole("PodatekDet", mftExtended);
  pNettoDetUslugi_ = Pole("NettoDetUslugi", mftExtended);
  pPodatekDetUslugi_ = Pole("PodatekDetUslugi", mftExtended);
  pNettoMag_ = Pole("NettoMag", mftExtended);
  pPodatekMag_ = Pole("PodatekMag", mftExtended);
  pNettoMagUslugi_ = Pole("NettoMagUslugi", mftExtended);
  pPodatekMagUslugi_ = Pole("PodatekMagUslugi", mftExtended);
  pRazem_ = Pole("Razem", mftExtended);
  pDoZaplaty_ = Pole("DoZaplaty", mftExtended);
  pZaplacono_ = Pole("Zaplacono", mftExtended);
  pKwota1_ = Pole("Kwota1", mftExtended);
  pKwota2_ = Pole("Kwota2", mftExtended);
  pKwota3_ = Pole("Kwota3", mftExtended);
  pKwota4_ = Pole("Kwota4", mftExtended);
  pKwota5_ = Pole("Kwota5", mftExtended);
  pKwota6_ = Pole("Kwota6", mftExtended);
  pKwota7_ = Pole("Kwota7", mftExtended);
  pKwota8_ = Pole("Kwota8", mftExtended);
  pKwota9_ = Pole("Kwota9", mftExtended);
  pKwota10_ = Pole("Kwota10", mftExtended);
  pKwota11_ = Pole("Kwota11", mftExtended);
  pKwota12_ = Pole("Kwota12", mftExtended);
  for (int i = 0; i < 6; ++i) pParam_[i] = Pole(("Param" + IntToStr(i + 1)).c_str(), mftInteger);
  pEksportFK_ = Pole("EksportFK", mftInteger);
  pKasaId_ = Pole("KasaId", mftInteger);
  pKontrId_ = Pole("KontrId", mftInteger);
  pPoprzedniDokId_ = Pole("PoprzedniDokId", mftInteger);
  for (const char* nazwa : {"SklepUzId", "SklepMagId", "SklepKasaId", "SklepKontrId", "PoprzedniSklepId",
                            "PoprzedniSklepDokId", "CentrEksportFK", "WskTypDok"})
    Pole(nazwa, mftInteger);

  QTeksty = new TKMQuery(this);
  QTeksty->SetName("QTeksty");
  QTeksty->SetCachedUpdates(true);
  pZnaczenie_ = QTeksty->GetFields()->Add("Znaczenie", mftInteger);
  pTekst_ = QTeksty->GetFields()->Add("Tekst", mftString);
}

TDmTRVDokument::~TDmTRVDokument() {
  Zwolnij(rozbicie_);
  Zwolnij(waluty_);
  Zwolnij(kursy_);
  Zwolnij(rozliczane_);
  Zwolnij(rozliczajace_);
  QTeksty->Close();
}

TMField* TDmTRVDokument::Pole(const char* nazwa, TMFieldType typ) { return Query->GetFields()->Add(nazwa, typ); }

// ---------------------------------------------------------------- the element

void TDmTRVDokument::PrzygotujOdczyt(int id) {
  const AnsiString dokId = IntToStr(id);
  AnsiString sql = "select D.*, DKS.KasaId, Z.PoprzedniDokId, DKH.KontrId";
  int iloscSklepow;
  if (Wykazy->CzyCentralaSieci(iloscSklepow, false))
    sql += ",\r\n (select min(TypDok) from SklepDok where DokId = " + dokId + ") as WskTypDok";
  sql += "\r\n"
         "from Zaleznosc Z right outer join Dok D on (D.DokId = Z.DokId)\r\n"
         "     left outer join DokKontr DKH on (D.DokId = DKH.DokId),\r\n"
         "     Dok D2 left outer join DokKasa DKS on (D2.DokId = DKS.DokId)\r\n"
         "where D2.DokId = D.DokId and D.DokId = " + dokId + "\r\n";
  Query->GetSQL()->SetText(sql);
}

void TDmTRVDokument::PrzygotujOdczytKopii() {
  Query->GetSQL()->SetText(
      "select SD.*, SK.KontrId, SZ.PoprzedniSklepId, SZ.PoprzedniSklepDokId, PSD.DokId as PoprzedniDokId\r\n"
      "from (SklepDok SD\r\n"
      "      left outer join SklepKontr SK on (SK.SklepId = SD.SklepId and SK.SklepKontrId = SD.SklepKontrId))\r\n"
      "     left outer join SklepZaleznosc SZ on (SZ.SklepId = SD.SklepId and SZ.SklepDokId = SD.SklepDokId)\r\n"
      "     left outer join SklepDok PSD on (PSD.SklepId = SZ.PoprzedniSklepId and PSD.SklepDokId = "
      "SZ.PoprzedniSklepDokId)\r\n"
      "where SD.SklepId = " + IntToStr(SklepId) + " and SD.SklepDokId = " + IntToStr(SklepElementId) + "\r\n");
}

void TDmTRVDokument::PoOdczycieKopii(bool jakoNowy) {
  (void)jakoNowy;
  Wyczysc();
}

void TDmTRVDokument::Wyczysc() {
  Zwolnij(rozbicie_);
  Zwolnij(waluty_);
  Zwolnij(kursy_);
  Zwolnij(rozliczane_);
  Zwolnij(rozliczajace_);
  QTeksty->Close();
  NumerReczny.clear();
}

void TDmTRVDokument::Inicjuj(bool nowy, int id) {
  (void)id;
  Wyczysc();
  if (nowy) UstawDomyslne();
}

void TDmTRVDokument::UstawDomyslne() {
  SetMagId(Wykazy->GetDomyslnyMagazyn(false));
  SetUzId(Wykazy->Baza->GetUzId());
  const TDateTime dzis = Date();
  pData_->SetAsDateTime(dzis);
  pDataDod_->SetAsDateTime(dzis);
  pDataPom_->SetAsDateTime(dzis);
  pAktywny_->SetAsInteger(1);
  for (TMField* pole : {pOpcja1_, pOpcja2_, pOpcja3_, pOpcja4_, pCenyZakBrutto_, pFormaPlat_, pTerminPlat_})
    pole->SetAsInteger(0);
  pCenySpBrutto_->SetAsInteger(Wykazy->GetParam(120, true)->GetAsInteger() != 0 ? 1 : 0);
  pPoziomCen_->SetAsInteger(1);
  pRabatProc_->SetAsExtended(0);
  for (TMField* pole : {pNetto_, pPodatek_, pNettoUslugi_, pPodatekUslugi_, pNettoDet_, pPodatekDet_,
                        pNettoDetUslugi_, pPodatekDetUslugi_, pNettoMag_, pPodatekMag_, pNettoMagUslugi_,
                        pPodatekMagUslugi_, pRazem_, pDoZaplaty_, pZaplacono_, pKwota1_, pKwota2_, pKwota3_,
                        pKwota4_, pKwota5_, pKwota6_, pKwota7_, pKwota8_, pKwota9_, pKwota10_, pKwota11_, pKwota12_})
    pole->SetAsExtended(0);
  for (TMField* pole : pParam_) pole->SetAsInteger(0);
  pEksportFK_->SetAsInteger(0);
  pKasaId_->SetNull();
  pKontrId_->SetNull();
  pPoprzedniDokId_->SetNull();
}

int TDmTRVDokument::Dodaj() {
  // The document's insert comes with its save.
  throw ETRVWDError(WD2029_BrakImplementacji, ClassName());
}

void TDmTRVDokument::Popraw(int id) {
  (void)id;
  throw ETRVWDError(WD2029_BrakImplementacji, ClassName());
}

// ---------------------------------------------------------------- accessors

int TDmTRVDokument::GetUzId() { return Id(pUzId_); }
void TDmTRVDokument::SetUzId(int id) { UstawId(pUzId_, id); }
int TDmTRVDokument::GetMagId() { return Id(pMagId_); }
void TDmTRVDokument::SetMagId(int id) { UstawId(pMagId_, id); }
int TDmTRVDokument::GetKasaId() { return Id(pKasaId_); }
void TDmTRVDokument::SetKasaId(int id) { UstawId(pKasaId_, id); }
int TDmTRVDokument::GetKontrId() { return Id(pKontrId_); }
void TDmTRVDokument::SetKontrId(int id) { UstawId(pKontrId_, id); }
int TDmTRVDokument::GetPoprzedniDokId() { return Id(pPoprzedniDokId_); }
void TDmTRVDokument::SetPoprzedniDokId(int id) { UstawId(pPoprzedniDokId_, id); }
int TDmTRVDokument::GetKolejnyWDniu() { return Id(pKolejnyWDniu_); }

TDateTime TDmTRVDokument::GetData() { return DataZPola(pData_); }
void TDmTRVDokument::SetData(TDateTime data) { pData_->SetAsDateTime(DateOf(data)); }
TDateTime TDmTRVDokument::GetDataDod() { return DataZPola(pDataDod_); }
void TDmTRVDokument::SetDataDod(TDateTime data) { pDataDod_->SetAsDateTime(DateOf(data)); }
TDateTime TDmTRVDokument::GetDataPom() { return DataZPola(pDataPom_); }
void TDmTRVDokument::SetDataPom(TDateTime data) { pDataPom_->SetAsDateTime(DateOf(data)); }

AnsiString TDmTRVDokument::GetNrDok() { return pNrDok_->GetAsString(); }

void TDmTRVDokument::SetNrDok(const AnsiString& nrDok) {
  const AnsiString nr = Trim(nrDok);
  if (nr.empty() && !CzyNowy())
    pNrDok_->SetValue(pNrDok_->GetPreviousValue());
  else
    pNrDok_->SetAsString(nr);
}

void TDmTRVDokument::SetNumerReczny(const AnsiString& tekst) { NumerReczny = Trim(tekst); }

std::int16_t TDmTRVDokument::GetTypDok() {
  const int typ = Liczba(pTypDok_);
  return static_cast<std::int16_t>(typ >= 1 && typ <= 999 ? typ : 999);
}

bool TDmTRVDokument::GetTypDokZFlaga(std::int16_t& kod) { return RozkodujNumerIFlage(Liczba(pTypDok_), kod); }

void TDmTRVDokument::SetTypDok(std::int16_t kod) {
  std::int16_t stary;
  const bool flaga = GetTypDokZFlaga(stary);
  pTypDok_->SetAsInteger(ZakodujNumerIFlage(flaga ? 1 : 0, kod));
}

bool TDmTRVDokument::CzyAktywny() { return Liczba(pAktywny_) != 0; }
void TDmTRVDokument::SetAktywny(bool aktywny) { pAktywny_->SetAsInteger(aktywny ? 1 : 0); }

int TDmTRVDokument::GetOpcja1() { return Liczba(pOpcja1_); }
int TDmTRVDokument::GetOpcja2() { return Liczba(pOpcja2_); }
int TDmTRVDokument::GetOpcja3() { return Liczba(pOpcja3_); }
int TDmTRVDokument::GetOpcja4() { return Liczba(pOpcja4_); }
void TDmTRVDokument::SetOpcja1(int x) { pOpcja1_->SetAsInteger(x); }
void TDmTRVDokument::SetOpcja2(int x) { pOpcja2_->SetAsInteger(x); }
void TDmTRVDokument::SetOpcja3(int x) { pOpcja3_->SetAsInteger(x); }
void TDmTRVDokument::SetOpcja4(int x) { pOpcja4_->SetAsInteger(x); }

bool TDmTRVDokument::CzyOpakowaniaOdbiorcy() { return GetOpcja1() == 1; }

std::int8_t TDmTRVDokument::GetRodzajFakturyWewn() {
  const int o = GetOpcja1();
  return static_cast<std::int8_t>(o >= 0 && o <= 5 ? o : 0);
}

std::int8_t TDmTRVDokument::GetKierunek() { return static_cast<std::int8_t>(GetOpcja1() == 0 ? 0 : 1); }
void TDmTRVDokument::SetKierunek(std::int8_t kierunek) { SetOpcja1(kierunek); }

std::int8_t TDmTRVDokument::GetRodzajFakturyOdbiorcy() {
  const int o = GetOpcja1();
  return static_cast<std::int8_t>(o >= 0 && o <= 3 ? o : 0);
}

bool TDmTRVDokument::CzyOpcja1() { return GetOpcja1() == 1; }
void TDmTRVDokument::SetCzyOpcja1(bool x) { SetOpcja1(x ? 1 : 0); }
bool TDmTRVDokument::CzyNiezerowaOpcja1() { return GetOpcja1() != 0; }

std::int8_t TDmTRVDokument::GetRodzajFakturyDostawcy() {
  const int o = GetOpcja2();
  return static_cast<std::int8_t>(o >= 0 && o <= 4 ? o : 4);
}

bool TDmTRVDokument::CzyOpcja2() { return GetOpcja2() != 0; }
void TDmTRVDokument::SetCzyOpcja2(bool x) { SetOpcja2(x ? 1 : 0); }
bool TDmTRVDokument::CzyOpcja3() { return GetOpcja3() != 0; }
bool TDmTRVDokument::CzyOpcja3Korekty() { return GetOpcja3() != 0 && GetOpcja3() != 2; }
void TDmTRVDokument::SetCzyOpcja3(bool x) { SetOpcja3(x ? 1 : 0); }
bool TDmTRVDokument::CzyOpcja4() { return GetOpcja4() != 0; }
void TDmTRVDokument::SetCzyOpcja4(bool x) { SetOpcja4(x ? 1 : 0); }

bool TDmTRVDokument::CzyCenyZakBrutto() { return Liczba(pCenyZakBrutto_) != 0; }
void TDmTRVDokument::SetCenyZakBrutto(bool x) { pCenyZakBrutto_->SetAsInteger(x ? 1 : 0); }
bool TDmTRVDokument::CzyCenySpBrutto() { return Liczba(pCenySpBrutto_) != 0; }
void TDmTRVDokument::SetCenySpBrutto(bool x) { pCenySpBrutto_->SetAsInteger(x ? 1 : 0); }

int TDmTRVDokument::GetFormaPlat() { return std::max(Liczba(pFormaPlat_), 0); }
void TDmTRVDokument::SetFormaPlat(int forma) { pFormaPlat_->SetAsInteger(std::max(forma, 0)); }

int TDmTRVDokument::GetTerminPlat() { return std::clamp(Liczba(pTerminPlat_), -MaxTerminPlat, MaxTerminPlat); }
void TDmTRVDokument::SetTerminPlat(int dni) {
  pTerminPlat_->SetAsInteger(std::clamp(dni, -MaxTerminPlat, MaxTerminPlat));
}

std::int8_t TDmTRVDokument::GetPoziomCen() {
  const int p = Liczba(pPoziomCen_);
  return static_cast<std::int8_t>(p >= 1 && p <= 7 ? p : 1);
}
void TDmTRVDokument::SetPoziomCen(std::int8_t poziom) { pPoziomCen_->SetAsInteger(poziom); }

Extended TDmTRVDokument::GetRabatProc() {
  return NormalizujRabat(pRabatProc_->GetIsNull() ? 0 : pRabatProc_->GetAsExtended());
}

void TDmTRVDokument::SetRabatProc(Extended x) {
  const Extended nowy = NormalizujRabat(x);
  if (!pRabatProc_->GetIsNull() && NormalizujRabat(pRabatProc_->GetAsExtended()) == nowy) return;
  pRabatProc_->SetAsExtended(nowy);
}

Extended TDmTRVDokument::GetKwota10JakoKurs() { return KursZPola(pKwota10_); }

void TDmTRVDokument::SetParam1(int x) { pParam_[0]->SetAsInteger(x); }
void TDmTRVDokument::SetParam2(int x) { pParam_[1]->SetAsInteger(x); }
void TDmTRVDokument::SetParam3(int x) { pParam_[2]->SetAsInteger(x); }
void TDmTRVDokument::SetParam4(int x) { pParam_[3]->SetAsInteger(x); }
void TDmTRVDokument::SetParam5(int x) { pParam_[4]->SetAsInteger(x); }
void TDmTRVDokument::SetParam6(int x) { pParam_[5]->SetAsInteger(x); }
void TDmTRVDokument::SetEksportFK(int x) { pEksportFK_->SetAsInteger(x); }

// ---------------------------------------------------------------- parts

TDmTRVRozbicieDok* TDmTRVDokument::GetRozbicie() {
  if (!rozbicie_) {
    // The part stays even when its reading fails.
    rozbicie_ = CreateDataModule<TDmTRVRozbicieDok>(nullptr, Wykazy);
    if (CzyKopiaZeSklepu())
      rozbicie_->WczytajKopie(SklepId, SklepElementId);
    else if (!CzyNowy())
      rozbicie_->Wczytaj(GetId());
  }
  return rozbicie_;
}

TDmTRVDokWaluty* TDmTRVDokument::GetWaluty() {
  if (!waluty_) {
    waluty_ = CreateDataModule<TDmTRVDokWaluty>(nullptr, Wykazy);
    if (CzyKopiaZeSklepu())
      waluty_->WczytajZeSklepu(SklepId, SklepElementId);
    else if (!CzyNowy())
      waluty_->Wczytaj(GetId());
  }
  return waluty_;
}

TDmTRVDokKursy* TDmTRVDokument::GetKursy() {
  if (!kursy_) {
    kursy_ = CreateDataModule<TDmTRVDokKursy>(nullptr, Wykazy);
    if (CzyKopiaZeSklepu())
      kursy_->WczytajZeSklepu(SklepId, SklepElementId);
    else if (!CzyNowy())
      kursy_->Wczytaj(GetId());
  }
  return kursy_;
}

TDmTRVListaDokumentowRozliczanych* TDmTRVDokument::GetRozliczane() {
  if (!rozliczane_) {
    rozliczane_ = CreateDataModule<TDmTRVListaDokumentowRozliczanych>(nullptr, Wykazy);
    rozliczane_->Dokument = this;
    rozliczane_->Odswiez();
  }
  return rozliczane_;
}

TDmTRVListaDokumentowRozliczajacych* TDmTRVDokument::GetRozliczajace() {
  if (!rozliczajace_) {
    rozliczajace_ = CreateDataModule<TDmTRVListaDokumentowRozliczajacych>(nullptr, Wykazy);
    rozliczajace_->Dokument = this;
    rozliczajace_->Odswiez();
  }
  return rozliczajace_;
}

// ---------------------------------------------------------------- texts

void TDmTRVDokument::WczytajTeksty() {
  if (QTeksty->GetActive()) return;
  Wykazy->Baza->PowiazQuery(QTeksty);
  if (CzyKopiaZeSklepu()) {
    QTeksty->SetOpenEmpty(false);
    QTeksty->GetSQL()->SetText("select Znaczenie, Tekst from SklepTekstDok\r\n"
                               "where SklepId = " + IntToStr(SklepId) + "\r\n"
                               "and   SklepDokId = " + IntToStr(SklepElementId) + "\r\n"
                               "and   Znaczenie <= " + IntToStr(MaxZnaczenieTekstu));
  } else if (CzyNowy()) {
    QTeksty->SetOpenEmpty(true);
  } else {
    QTeksty->SetOpenEmpty(false);
    QTeksty->GetSQL()->SetText("select Znaczenie, Tekst from TekstDok\r\n"
                               "where DokId = " + IntToStr(GetId()) + "\r\n"
                               "and   Znaczenie <= " + IntToStr(MaxZnaczenieTekstu));
  }
  QTeksty->Open();
  QTeksty->FetchAll();
}

AnsiString TDmTRVDokument::GetTekst(std::int8_t znaczenie) {
  WczytajTeksty();
  for (QTeksty->First(); !QTeksty->GetEof(); QTeksty->Next())
    if (Liczba(pZnaczenie_) == znaczenie) return Trim(pTekst_->GetAsString());
  return "";
}

void TDmTRVDokument::SetTekst(std::int8_t znaczenie, const AnsiString& tekst) {
  const AnsiString nowy = ObetnijTekst(tekst, MaxDlugoscTekstu);
  WczytajTeksty();
  for (QTeksty->First(); !QTeksty->GetEof(); QTeksty->Next()) {
    if (Liczba(pZnaczenie_) != znaczenie) continue;
    if (nowy.empty())
      QTeksty->Delete();
    else
      pTekst_->SetAsString(nowy);
    return;
  }
  if (nowy.empty()) return;
  QTeksty->Append();
  pZnaczenie_->SetAsInteger(znaczenie);
  pTekst_->SetAsString(nowy);
}

void TDmTRVDokument::WyczyscTeksty() {
  QTeksty->Close();
  Wykazy->Baza->PowiazQuery(QTeksty);
  QTeksty->SetOpenEmpty(true);
  QTeksty->Open();
}

int TDmTRVDokument::GetStanTekstu119() {
  const AnsiString t = GetTekst(119);
  if (t.empty()) return 0;
  return t == "0" ? 2 : 1;
}

// ---------------------------------------------------------------- paid amount

Extended TDmTRVDokument::GetZaplaconoRazem(bool przelicz) {
  (void)przelicz;
  Extended suma = GetZaplacono();
  int nrSklepu, iloscSklepow;
  if (CzyKopiaZeSklepu() || Wykazy->CzySklepSieci(nrSklepu, iloscSklepow, false))
    suma = TxfTools::Round(suma + GetKwota12(), 2);
  if (!CzyNowy() && !CzyKopiaZeSklepu() && Wykazy->CzyCentralaSieci(iloscSklepow, false) && GetTypDok() == 15 &&
      CzyOpcja4()) {
    auto q = std::make_unique<TKMQuery>();
    Wykazy->Baza->PowiazQuery(q.get());
    q->SetForwardOnly(true);
    q->GetSQL()->SetText("select sum(Zaplacono) as ZaplaconoWSklepach\r\n"
                         "from SklepDok where DokId = " + IntToStr(GetId()) + "\r\n"
                         "and  TypDok = " + IntToStr(15) + "\r\n"
                         "and  Aktywny <> 0");
    q->Open();
    if (!q->GetIsEmpty()) suma = TxfTools::Round(suma + KwotaZPola(q->FieldByName("ZaplaconoWSklepach")), 2);
  }
  return suma;
}

// ---------------------------------------------------------------- free functions

bool RozbierzDateITekst(TDateTime& data, AnsiString& tekst, const AnsiString& zrodlo) {
  const std::size_t srednik = zrodlo.find(';');
  if (srednik == AnsiString::npos) return false;
  TDateTime odczytana;
  try {
    odczytana = TdtTools().FromString(Trim(zrodlo.substr(0, srednik)), 13).Value();
  } catch (const EConvertError&) {
    return false;
  }
  data = DateOf(odczytana);
  tekst = Trim(zrodlo.substr(srednik + 1));
  return true;
}
