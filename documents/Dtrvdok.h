#pragma once
// TDmTRVDokument: one document, a row of table Dok with its till, contractor
// and predecessor links and its texts, held in memory and changed through
// its accessors; its VAT breakdown, currency amounts, exchange rates and
// settlement lists are created on first use and owned by it. A shop's
// replica is read as a read-only shop copy. Zapisz inserts or updates the
// document with its satellites and parts in one transaction, numbering a
// new one.
#include "context/Dtrvnrdk.h"
#include "framework/Dtrvelem.h"
#include "framework/Utrvipcw.h"
#include "framework/Utrvpodz.h"
#include "qx7data/Mtypes.h"
#include "vcl/core/DateUtils.h"

#include <cstdint>
#include <utility>
#include <vector>

class TKMQuery;
class TMField;
class TDmTRVRozbicieDok;
class TDmTRVDokWaluty;
class TDmTRVDokKursy;
class TDmTRVListaDokumentowRozliczanych;
class TDmTRVListaDokumentowRozliczajacych;
class TDmTRVPozycjeDok;
struct TTRVDaneNowejPrtMag;

class TDmTRVDokument : public TDmTRVElement, public TTRVDokumentNumerowany {
public:
  // Create with CreateDataModule/MakeDataModule: a new document with its
  // defaults once construction has finished.
  TDmTRVDokument(TComponent* owner, TDmTRVWDWykazy* wykazy);
  ~TDmTRVDokument() override;

  // No edit form of its own.
  TFmTRVFormularzElementu* UtworzFormularz() override { return nullptr; }
  void GetNazwePolaId(AnsiString& nazwa) override { nazwa = "DokId"; }
  AnsiString TabelaWersji() override { return "Dok"; }

  // ---- the record; setters change the memory only, Zapisz writes.
  // Ids read -1 for NULL; a negative id stores NULL.
  int GetUzId();
  void SetUzId(int id);
  int GetMagId() override;
  void SetMagId(int id);
  int GetKasaId() override;
  void SetKasaId(int id);
  int GetKontrId();
  void SetKontrId(int id);
  int GetPoprzedniDokId();
  void SetPoprzedniDokId(int id);
  int GetKolejnyWDniu();
  // Set nowhere: -1.
  int GetDrugiKontrId() const { return drugiKontrId_; }

  // Dates without their time; NULL reads as today.
  TDateTime GetData() override;
  void SetData(TDateTime data);
  TDateTime GetDataDod();
  void SetDataDod(TDateTime data);
  TDateTime GetDataPom();
  void SetDataPom(TDateTime data);

  AnsiString GetNrDok() override;
  // The trimmed number; blanks on a saved document bring back the number read.
  void SetNrDok(const AnsiString& nrDok);
  // The user-typed part of the number, trimmed.
  void SetNumerReczny(const AnsiString& tekst);
  AnsiString GetNumerReczny() override { return NumerReczny; }
  bool CzyNowy() override { return TDmTRVElement::CzyNowy(); }

  // The type 1..999; 999 for the flagged variant and for any other value.
  std::int16_t GetTypDok() override;
  // The flag of the stored type; kod as RozkodujNumerIFlage gives it.
  bool GetTypDokZFlaga(std::int16_t& kod);
  // Keeps the stored flag.
  void SetTypDok(std::int16_t kod);

  bool CzyAktywny();
  void SetAktywny(bool aktywny);

  // Options, raw and as the types read them.
  int GetOpcja1();
  int GetOpcja2();
  int GetOpcja3();
  int GetOpcja4();
  void SetOpcja1(int x);
  void SetOpcja2(int x);
  void SetOpcja3(int x);
  void SetOpcja4(int x);
  // Type 1: 1 with customers, 0 with suppliers.
  bool CzyOpakowaniaOdbiorcy() override;
  // Type 39: 0..5, other values 0.
  std::int8_t GetRodzajFakturyWewn() override;
  // Payments (51, 54), settlements (15), notes (43): 0 or 1, other values 1.
  std::int8_t GetKierunek() override;
  void SetKierunek(std::int8_t kierunek);
  // Type 33: 0..3, other values 0.
  std::int8_t GetRodzajFakturyOdbiorcy() override;
  // Opcja1 is 1.
  bool CzyOpcja1();
  void SetCzyOpcja1(bool x);
  bool CzyNiezerowaOpcja1();
  // Type 31: Opcja2 0..4, other values 4.
  std::int8_t GetRodzajFakturyDostawcy() override;
  bool CzyOpcja2();
  void SetCzyOpcja2(bool x);
  bool CzyOpcja3();
  // Opcja3 neither 0 nor 2: a correction.
  bool CzyOpcja3Korekty() override;
  void SetCzyOpcja3(bool x);
  bool CzyOpcja4();
  void SetCzyOpcja4(bool x);

  bool CzyCenyZakBrutto();
  void SetCenyZakBrutto(bool x);
  bool CzyCenySpBrutto();
  void SetCenySpBrutto(bool x);

  // Never negative.
  int GetFormaPlat() override;
  void SetFormaPlat(int forma);
  // Days within -9999..9999.
  int GetTerminPlat();
  void SetTerminPlat(int dni);
  // 1..7; other values read as 1.
  std::int8_t GetPoziomCen();
  void SetPoziomCen(std::int8_t poziom);
  // A fraction within 0..0.9999 at 4 decimals; a value equal to the stored
  // one writes nothing.
  Extended GetRabatProc();
  void SetRabatProc(Extended x);

  // Amounts: read with 2 decimals (NULL as 0), written with 4; a value
  // beyond 1e11 - 0.0001 raises ETRVWDError 2006 and changes nothing.
  Extended GetNetto() { return KwotaZPola(pNetto_); }
  void SetNetto(Extended x) { UstawKwote(pNetto_, x); }
  Extended GetPodatek() { return KwotaZPola(pPodatek_); }
  void SetPodatek(Extended x) { UstawKwote(pPodatek_, x); }
  Extended GetNettoUslugi() { return KwotaZPola(pNettoUslugi_); }
  void SetNettoUslugi(Extended x) { UstawKwote(pNettoUslugi_, x); }
  Extended GetPodatekUslugi() { return KwotaZPola(pPodatekUslugi_); }
  void SetPodatekUslugi(Extended x) { UstawKwote(pPodatekUslugi_, x); }
  Extended GetNettoDet() { return KwotaZPola(pNettoDet_); }
  void SetNettoDet(Extended x) { UstawKwote(pNettoDet_, x); }
  Extended GetPodatekDet() { return KwotaZPola(pPodatekDet_); }
  void SetPodatekDet(Extended x) { UstawKwote(pPodatekDet_, x); }
  Extended GetNettoDetUslugi() { return KwotaZPola(pNettoDetUslugi_); }
  void SetNettoDetUslugi(Extended x) { UstawKwote(pNettoDetUslugi_, x); }
  Extended GetPodatekDetUslugi() { return KwotaZPola(pPodatekDetUslugi_); }
  void SetPodatekDetUslugi(Extended x) { UstawKwote(pPodatekDetUslugi_, x); }
  Extended GetNettoMag() { return KwotaZPola(pNettoMag_); }
  void SetNettoMag(Extended x) { UstawKwote(pNettoMag_, x); }
  Extended GetPodatekMag() { return KwotaZPola(pPodatekMag_); }
  void SetPodatekMag(Extended x) { UstawKwote(pPodatekMag_, x); }
  Extended GetNettoMagUslugi() { return KwotaZPola(pNettoMagUslugi_); }
  void SetNettoMagUslugi(Extended x) { UstawKwote(pNettoMagUslugi_, x); }
  Extended GetPodatekMagUslugi() { return KwotaZPola(pPodatekMagUslugi_); }
  void SetPodatekMagUslugi(Extended x) { UstawKwote(pPodatekMagUslugi_, x); }
  Extended GetRazem() { return KwotaZPola(pRazem_); }
  void SetRazem(Extended x) { UstawKwote(pRazem_, x); }
  Extended GetDoZaplaty() { return KwotaZPola(pDoZaplaty_); }
  void SetDoZaplaty(Extended x) { UstawKwote(pDoZaplaty_, x); }
  Extended GetZaplacono() { return KwotaZPola(pZaplacono_); }
  void SetZaplacono(Extended x) { UstawKwote(pZaplacono_, x); }
  Extended GetKwota1() { return KwotaZPola(pKwota_[0]); }
  void SetKwota1(Extended x) { UstawKwote(pKwota_[0], x); }
  Extended GetKwota2() { return KwotaZPola(pKwota_[1]); }
  void SetKwota2(Extended x) { UstawKwote(pKwota_[1], x); }
  Extended GetKwota3() { return KwotaZPola(pKwota_[2]); }
  void SetKwota3(Extended x) { UstawKwote(pKwota_[2], x); }
  Extended GetKwota4() { return KwotaZPola(pKwota_[3]); }
  void SetKwota4(Extended x) { UstawKwote(pKwota_[3], x); }
  Extended GetKwota5() { return KwotaZPola(pKwota_[4]); }
  void SetKwota5(Extended x) { UstawKwote(pKwota_[4], x); }
  Extended GetKwota6() { return KwotaZPola(pKwota_[5]); }
  void SetKwota6(Extended x) { UstawKwote(pKwota_[5], x); }
  Extended GetKwota7() { return KwotaZPola(pKwota_[6]); }
  void SetKwota7(Extended x) { UstawKwote(pKwota_[6], x); }
  Extended GetKwota8() { return KwotaZPola(pKwota_[7]); }
  void SetKwota8(Extended x) { UstawKwote(pKwota_[7], x); }
  Extended GetKwota9() { return KwotaZPola(pKwota_[8]); }
  void SetKwota9(Extended x) { UstawKwote(pKwota_[8], x); }
  Extended GetKwota10() { return KwotaZPola(pKwota_[9]); }
  void SetKwota10(Extended x) { UstawKwote(pKwota_[9], x); }
  Extended GetKwota11() { return KwotaZPola(pKwota_[10]); }
  void SetKwota11(Extended x) { UstawKwote(pKwota_[10], x); }
  Extended GetKwota12() { return KwotaZPola(pKwota_[11]); }
  void SetKwota12(Extended x) { UstawKwote(pKwota_[11], x); }
  // Kwota10 read as an exchange rate.
  Extended GetKwota10JakoKurs();

  void SetParam1(int x);
  void SetParam2(int x);
  void SetParam3(int x);
  void SetParam4(int x);
  void SetParam5(int x);
  void SetParam6(int x);
  void SetEksportFK(int x);

  // ---- parts made on first use, loaded from the shop's replica, the saved
  // document or nothing; the same object until the document is cleared.
  TDmTRVRozbicieDok* GetRozbicie();
  // The lines, made and loaded on first use.
  TDmTRVPozycjeDok* GetPozycje();
  TDmTRVDokWaluty* GetWaluty();
  TDmTRVDokKursy* GetKursy();
  TDmTRVListaDokumentowRozliczanych* GetRozliczane();
  TDmTRVListaDokumentowRozliczajacych* GetRozliczajace();

  // ---- texts by meaning
  // Reads the texts once per load (none for a new document).
  void WczytajTeksty();
  // The trimmed text; "" without one.
  AnsiString GetTekst(std::int8_t znaczenie);
  // Trimmed and cut to 255 characters; an empty text removes the meaning.
  void SetTekst(std::int8_t znaczenie, const AnsiString& tekst);
  // No texts: the next save removes the stored ones.
  void WyczyscTeksty();
  // Text 119: 0 empty, 2 "0", 1 any other.
  int GetStanTekstu119();

  // Zaplacono, with Kwota12 for a shop copy or in a chain's shop, and with
  // what the shops paid for a head office's settlement (type 15, Opcja4).
  Extended GetZaplaconoRazem(bool przelicz);

  // ---- the save
  // The checks before a save: ETRVWDError 2841 without an author, 2842
  // without a warehouse, 2945 for a date in the closed period that the user
  // may not change.
  void Waliduj();
  // DataDod and DataPom from Data, as the document's type wants them.
  void UzupelnijDaty();
  // The change log's text: the type, its code name, the number and the
  // three dates.
  AnsiString GetOpisZmiany();
  // Numbers and expiry dates of the new lots of the lines, from the lot
  // counter and the goods' shelf life.
  void NadajNumeryPartii();
  // A saved, active head-office document's warehouse values and its lines'
  // CenaMag straight to the database; Zmiana the server time below 0.1.
  void ZapiszWartosciMagazynowe(TDateTime zmiana);

  // The head-office document tied to the loaded shop copy: makes or
  // refreshes its pointer document (type 65) and ties the replica to it.
  // With dopuscInny a replica tied to another kind of document gives that
  // document back unchanged. ETRVWDError 2862 outside a chain's head office,
  // 2043 for no shop copy, 2039 (wrapping the failure) for anything after.
  int DokumentWskaznikowy(bool dopuscInny);

  // 0 normal, 1 re-pricing of lots, 8 after a VAT-rate change; kept across
  // loads.
  std::uint8_t TrybZapisu = 0;
  AnsiString NumerReczny;
  // Set by the numbering: the number takes the user-typed text.
  bool NumerZTekstemRecznym = true;
  TKMQuery* QTeksty = nullptr;

protected:
  void PrzygotujOdczyt(int id) override;
  void Wyczysc() override;
  void Inicjuj(bool nowy, int id) override;
  int Dodaj() override;
  void Popraw(int id) override;
  void PoZapisaniu() override;
  void PrzygotujOdczytKopii() override;
  void PoOdczycieKopii(bool jakoNowy) override;

private:
  TMField* Pole(const char* nazwa, TMFieldType typ);
  // The lines and the parts, made on first use, freed; the texts closed.
  void ZwolnijCzesci();
  void UstawDomyslne();
  // The ordinal of a new document of that date among the stored ones.
  int KolejnyWDniuDla(TKMQuery* q);
  // The Dok insert, its columns by lines; parametry: their values.
  AnsiString SQLWstawienia(int kolejnyWDniu, std::vector<TTRVBazaDanych::TParametr>& parametry);
  AnsiString SQLPoprawy(int dokId, int kolejnyWDniu);
  // The columns an update writes, each with the SQL of its value.
  std::vector<std::pair<AnsiString, AnsiString>> KolumnyPoprawy(int kolejnyWDniu);
  // The stored rows hold what the update would write already: the Dok row
  // (its Zmiana aside), the till's or the contractor's link row, the texts.
  bool CzyWierszZapisany(int dokId, int kolejnyWDniu);
  bool CzyPowiazanieZapisane(const char* tabela, const char* kolumna, int dokId, int id);
  // The cached texts a correction writes (up to meaning 999, without 39), by
  // meaning, and the document's own stored ones as read or last saved.
  TTRVWierszePodzbioru WierszeTekstow();
  TTRVPodzbior tekstyOdczytane_{"TekstDok", "DokId", "Znaczenie, Tekst"};
  void WstawKase(int dokId);
  void WstawKontrahenta(int dokId);
  void WstawZaleznosc(int dokId);
  // The cached texts up to meaning 999 (without 39 when bez39).
  void WstawTeksty(int dokId, bool bez39);
  // The VAT breakdown, currency amounts and exchange rates that were made.
  void ZapiszCzesci(int dokId, bool nowy);
  // The lines' share of a save: the price step, the line write with its
  // stock, lots and position check, and the goods of the contractor.
  void ZapiszPozycjeNowego(int dokId, bool centrala);
  void ZapiszPozycje(int dokId, bool poprzedniAktywny, int poprzedniMagId);

  int drugiKontrId_ = -1;
  TDmTRVRozbicieDok* rozbicie_ = nullptr;
  TDmTRVDokWaluty* waluty_ = nullptr;
  TDmTRVDokKursy* kursy_ = nullptr;
  TDmTRVListaDokumentowRozliczanych* rozliczane_ = nullptr;
  TDmTRVListaDokumentowRozliczajacych* rozliczajace_ = nullptr;
  // Zaplacono as loaded or last saved: an update writes only the caller's
  // change of it, relatively, so that settlements saved meanwhile by others
  // stay counted.
  Extended zaplaconoZapisane_ = 0;
  // The lines, made on first use; none until then.
  TDmTRVPozycjeDok* pozycje_ = nullptr;
  // The lot numbers and expiry dates NadajNumeryPartii gave in the saves of
  // a transaction still open, with what the lot entries held before.
  struct TNadanaPartia {
    TTRVDaneNowejPrtMag* Dane;
    AnsiString NrPartii;
    TDateTime DataWazn;
  };
  std::vector<TNadanaPartia> nadanePartie_;
  // The lot entries given after the first zostaje go back to what they held.
  void OddajPartie(std::size_t zostaje);

  TMField* pZmiana_ = nullptr;
  TMField* pUzId_ = nullptr;
  TMField* pMagId_ = nullptr;
  TMField* pData_ = nullptr;
  TMField* pKolejnyWDniu_ = nullptr;
  TMField* pDataDod_ = nullptr;
  TMField* pDataPom_ = nullptr;
  TMField* pNrDok_ = nullptr;
  TMField* pTypDok_ = nullptr;
  TMField* pAktywny_ = nullptr;
  TMField* pOpcja1_ = nullptr;
  TMField* pOpcja2_ = nullptr;
  TMField* pOpcja3_ = nullptr;
  TMField* pOpcja4_ = nullptr;
  TMField* pCenyZakBrutto_ = nullptr;
  TMField* pCenySpBrutto_ = nullptr;
  TMField* pFormaPlat_ = nullptr;
  TMField* pTerminPlat_ = nullptr;
  TMField* pPoziomCen_ = nullptr;
  TMField* pRabatProc_ = nullptr;
  TMField* pNetto_ = nullptr;
  TMField* pPodatek_ = nullptr;
  TMField* pNettoUslugi_ = nullptr;
  TMField* pPodatekUslugi_ = nullptr;
  TMField* pNettoDet_ = nullptr;
  TMField* pPodatekDet_ = nullptr;
  TMField* pNettoDetUslugi_ = nullptr;
  TMField* pPodatekDetUslugi_ = nullptr;
  TMField* pNettoMag_ = nullptr;
  TMField* pPodatekMag_ = nullptr;
  TMField* pNettoMagUslugi_ = nullptr;
  TMField* pPodatekMagUslugi_ = nullptr;
  TMField* pRazem_ = nullptr;
  TMField* pDoZaplaty_ = nullptr;
  TMField* pZaplacono_ = nullptr;
  TMField* pKwota_[12] = {};
  TMField* pParam_[6] = {};
  TMField* pEksportFK_ = nullptr;
  TMField* pKasaId_ = nullptr;
  TMField* pKontrId_ = nullptr;
  TMField* pPoprzedniDokId_ = nullptr;
  TMField* pZnaczenie_ = nullptr;
  TMField* pTekst_ = nullptr;
};

// A text of a date (form 13), a ";" and a rest: the date without its time
// and the trimmed rest. False, with both left as they were, without a ";"
// or when the part before it is no date.
bool RozbierzDateITekst(TDateTime& data, AnsiString& tekst, const AnsiString& zrodlo);

// The date lies on or before the end of the closed accounting period
// (setting 373; with odswiez first read again from Konfig). mozeZmieniac:
// the user may still save there (right 16, never with warehouse lots).
bool CzyWOkresieZamknietym(TDmTRVWDWykazy* wykazy, bool& mozeZmieniac, bool odswiez, TDateTime data);
// Removes the warehouse's dated markers (Zasob, Tabela 1075) of that day and
// later, in the open transaction or one of its own.
void UsunZnacznikiMagazynuOdDaty(TDmTRVWDWykazy* wykazy, int magId, TDateTime data);

// The shop replica tied to head-office document dokId: its shop, its id in
// the shop, its shop contractor and the head-office contractor (-1 each when
// not found or NULL). False without one, or ETRVWDError 2044 when wymagana.
bool ZnajdzReplikeDokumentu(TDmTRVWDWykazy* wykazy, int& sklepId, int& sklepDokId, int& sklepKontrId, int& kontrId,
                            int dokId, bool wymagana);
