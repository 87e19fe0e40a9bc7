#pragma once
// TFmTRVWykazTowPorownanieGrupSklepow: the goods window with a second grid
// beside the goods grid: one column per shop, or per value of a shop
// parameter (a group of shops), and in every cell one datum of the chosen
// kind for the row's goods item (a lock, an imposed price, the stock). The
// two grids act as one (rows, top rows, the keys at their edges). The cells
// fill from a worker thread of the window: a 300 ms timer takes the answers
// into the buffer and orders the data of the rows around the visible ones;
// the worker runs one request at a time on its own query under the window's
// busy guard (owner 1001; the refresh holds it as owner 0).
#include "goods/Utrvpgs.h"
#include "goods/windows/Ftrvwytw.h"
#include "qx7tools/Velcont.h"

#include <cstdint>

class TDmTRVListaKontrahentow;
class TFmTRVFiltrKthParam;
class TKMQuery;
class TMHeader;
class TMQueue;
class TMThread;
class TMTextGrid;
class TTRVComboBox;

// The data kinds the window offers and the chosen position among them.
class TTRVPGSTypyDanych : public TObject {
public:
  // 0..3; 4 or 5 by zakupBrutto; 6, 8, 10, 12 or 7, 9, 11, 13 by
  // sprzedazBrutto; 14.
  void Wypelnij(bool zakupBrutto, bool sprzedazBrutto);
  int GetIlosc() const { return Typy.GetCount(); }
  // 6 outside the positions.
  std::uint8_t GetTyp(int i) const;
  AnsiString GetNazwe(int i) const;
  // The position clamped into the kinds (-1 with none).
  int GetIndeks();
  void UstawIndeks(int i);
  std::uint8_t GetTypBiezacy() { return GetTyp(GetIndeks()); }

  TVelListOfIntegers Typy{20};
  int Indeks = 0;
};

class TFmTRVWykazTowPorownanieGrupSklepow : public TFmTRVWykazTowarow {
public:
  TFmTRVWykazTowPorownanieGrupSklepow(TComponent* owner, std::uint8_t tryb, TDmTRVListaTowarow* lista);
  ~TFmTRVWykazTowPorownanieGrupSklepow() override;

  // ---- overrides
  void CzyOpuscicSiatke(bool& pozwol, TWinControl* siatka, bool naprzod) override;
  void KontrolkaDoDanych(TWinControl* kontrolka) override;
  void EnterWKontrolce(TWinControl* kontrolka, bool& przejdzDalej, bool ctrlEnter) override;
  void DaneDoKontrolki(TControl* kontrolka) override;
  bool PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) override;
  void KasujWyszukiwanie(bool wszystko) override;
  void WczytajUstawieniaDod(AnsiString klucz) override;
  void ZapiszUstawieniaDod(AnsiString klucz) override;
  void GetNazweWykazu(AnsiString& nazwa) override { nazwa = "TowaryNaGrupachSklepow"; }
  void UstawTytul(bool pelny) override;
  void PrzedZamknieciem() override;
  // No printing.
  bool GetTytulyWydruku(AnsiString& tytul1, AnsiString& tytul2, AnsiString& nazwa) override;
  void ZaznaczWszystkie() override;
  void OdznaczWszystkie() override;
  void OdwrocZaznaczenie() override;
  void ZaznaczTylkoBiezacy() override;
  bool CzyAktywny() override;
  void Inicjuj(bool odswiez) override;
  void Odswiez(bool pozycjonuj) override;
  void PoZmianieZaznaczenia(bool odswiezSiatke) override;
  void OdswiezWyszukiwarke() override;
  bool CzySiatkaAktywna(bool dokladnie) override;
  void ZapamietajFokus() override;
  bool CzyWyszukiwarkaWidoczna() override { return false; }
  void KoloryKomorki(int kol, int wiersz, TColor& tlo, TColor& tekst, bool podswietlony) override;
  void PoZmianieWiersza(TMCustomGrid* siatka) override;
  bool CzyOdroczonaAkcja(int& parametr, TMCustomGrid* siatka) override;
  void OdroczonaAkcja(int parametr) override;
  void PoNawigacji(TMCustomGrid* siatka, TMGridNavigation nav, int nowaKol, int nowaLewaKol, int staraKol,
                   int staraLewaKol) override;
  void OdswiezWiersz(int wiersz) override;
  int GetPrawaKrawedzFiltrow() override;
  bool CzyFiltrAsortymentuStaly() override { return false; }
  bool CzyPanelArtykuluStaly() override { return true; }

  // ---- own operations
  // The goods id of a row; -1 outside the list.
  int IdTowaruWiersza(int wiersz);
  // The goods ids of ile rows from pierwszy (cut to the list); their number.
  int IdyTowarowWierszy(TVelSetOfIntegers& zbior, int pierwszy, int ile);
  void WypelnijTypyDanych();
  // One GUI turn of the worker cycle: the answers into the buffer, the
  // visible rows ordered; odswiez repaints and restarts a dead worker.
  void ObsluzDaneSklepow(bool odswiez);

  // ---- handlers
  void GrSklepyGetText(TMCustomGrid* Sender, int kol, int wiersz, AnsiString& tekst);
  void GrSklepyGetAlignment(TMCustomGrid* Sender, int kol, int wiersz, TMAlignment& wyrownanie);
  void GrSklepyGetColors(TMCustomGrid* Sender, int kol, int wiersz, TColor& tlo, TColor& tekst, bool podswietlony);
  void GrSklepyKeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
  void GrZnajdzSklepyGetText(TMCustomGrid* Sender, int kol, int wiersz, AnsiString& tekst);
  void GrZnajdzSklepyGetAlignment(TMCustomGrid* Sender, int kol, int wiersz, TMAlignment& wyrownanie);
  void GrZnajdzSklepyGetColors(TMCustomGrid* Sender, int kol, int wiersz, TColor& tlo, TColor& tekst,
                               bool podswietlony);
  void SbFiltrParametrySklepowClick(TObject* Sender);
  void PanWszystkoResize(TObject* Sender);
  void FormDestroy(TObject* Sender);
  // The worker loop (worker thread).
  void ThrSklepyProcedure(TObject* Sender);
  void TimerSklepyTimer(TObject* Sender);
  void QueueDeleteData(TObject* Sender, void* dane);

  // ---- form
  TEdit* EdFiltrParametrySklepow = nullptr;
  TSpeedButton* SbFiltrParametrySklepow = nullptr;
  TTRVComboBox* CbGrupowanie = nullptr;
  TLabel* LblPole1 = nullptr;
  TLabel* LblPole2 = nullptr;
  TTRVComboBox* CbPole = nullptr;
  TSplitter* SplitTowary = nullptr;
  TPanel* PanSklepy = nullptr;
  TMHeader* HdSklepy = nullptr;
  TMTextGrid* GrZnajdzSklepy = nullptr;
  TMTextGrid* GrSklepy = nullptr;
  TMThread* ThrSklepy = nullptr;
  TMQueue* QReq = nullptr;
  TMQueue* QRsp = nullptr;
  TTimer* TimerSklepy = nullptr;

  // ---- members
  TTRVPGSBufor* Bufor = nullptr;
  TTRVPGSTypyDanych* TypyDanych = nullptr;
  TDmTRVListaKontrahentow* Sklepy = nullptr;
  TFmTRVFiltrKthParam* FiltrSklepow = nullptr;
  // The contractor parameter whose values group the shops; -1 a column per shop.
  int ParametrGrupowania = -1;
  TVelIntegerIndex* KolumnaSklepu = nullptr;
  TVelListOfIntegers* SklepyKolumn = nullptr;
  TVelIntegerIndex* NumerSklepu = nullptr;
  TVelListOfIntegers* WartosciKolumn = nullptr;
  TVelIntegerIndex* KolumnaWartosci = nullptr;
  TVelIntegerIndex* SklepyWartosci = nullptr;
  bool RysujeSklepy = false;
  bool PierwszePokazanie = true;

protected:
  void DoShow() override;

private:
  // Stops the timer and the worker, waits for it, frees what the queues hold.
  void ZatrzymajSklepy();
};
