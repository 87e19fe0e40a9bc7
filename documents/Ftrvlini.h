#pragma once
// TFmTRVWykazFakturNierozliczonych: the window of the unpaid documents list.
// The document list window with the settlement side: the caption names the
// side and whose documents show, the main date range offers the payable-until
// kinds, the due date and amounts are always fetched, each row shows a due or
// overdue picture, OK issues a payment document and is refused for marked
// documents of different contractors.
#include "documents/Ftrvlidk.h"

class TDmTRVListaFakturNierozliczonych;
class TImageList;

class TFmTRVWykazFakturNierozliczonych : public TFmTRVWykazDokumentowBase {
public:
  TFmTRVWykazFakturNierozliczonych(TComponent* owner, TDmTRVListaFakturNierozliczonych* lista, std::uint8_t tryb);
  ~TFmTRVWykazFakturNierozliczonych() override;

  TDmTRVListaFakturNierozliczonych* GetLista() const;

  // The state pictures of the rows: 0 due or overdue, 1 a type a payment
  // cannot settle, 2 the same highlighted.
  TImageList* ImLPrzeterm = nullptr;

  // The sums row, then the plain list window's state.
  void UstawStan() override;
  // The base's buttons; OK reads "Wystaw dok. płatności".
  void UstawPrzyciski(TMStatusButtonBar* pasek) override;
  // OK refuses marked documents of different contractors (error 2807)
  // unless the list allows any contractors.
  bool PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) override;
  void GetNazweWykazu(AnsiString& nazwa) override { nazwa = "Dokumenty\\Rozliczenia"; }
  void GetIkony2(int& obraz, int& maska, bool podswietlony) override;
  void UstawTytul(bool pelny) override;
  // Only while the list shows active documents alone.
  bool CzyMoznaDrukowac() override;
  void PoZmianieZaznaczenia(bool odswiezSiatke) override;
  void GetSekcjaOkresu(AnsiString& sekcja) override { sekcja = "Rozliczenia"; }
  // Long contractor names take the width the other columns leave.
  AnsiString KolumnaWypelniajaca() override { return "NazwaKontrahenta"; }
  // The due date sorts latest first in the ascending order, as the dates do.
  bool CzyRosnacoOdKonca(const AnsiString& pole) override;
  bool CzyOkresPlatnosci() override { return true; }
  // Customers on the receivables side, suppliers on the payables side.
  bool GetRodzajKontrahentow(std::uint8_t& rodzaj) override;
  // The base's columns and, always, the due date, amounts, the contractor's
  // id, character and short name.
  TTRVKolumnyDok GetKolumnyZapytania() override;
};

// The designed columns of the unpaid documents window.
const std::vector<TTRVKolumnaWykazu>& KolumnyWykazuFakturNierozliczonych();
