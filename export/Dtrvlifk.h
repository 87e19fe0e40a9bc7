#pragma once
// TDmTRVListaFakturNierozliczonychFK: the unpaid documents an export run may
// pay, of the head office (Dok) or of the shops' replicas (SklepDok), with
// each row's payment form and due date (DataPlat), limited to the payment
// forms chosen for the export and, unless a supplier's obligations are
// combined, to documents on which the firm still owes money.
#include "documents/Dtrvlini.h"

#include <bitset>
#include <memory>

class TLkSkladniki;

// Payment-form codes 0..4: 0 "gotówka", 1 "przelew", 2 "czek potwierdzony",
// 3 "Karta płatnicza", 4 "inna".
using TTRVRodzajePlatnosci = std::bitset<5>;

class TDmTRVListaFakturNierozliczonychFK : public TDmTRVListaFakturNierozliczonych {
public:
  // Create with CreateDataModule/MakeDataModule. The context stays in the
  // list's Wykazy; centrala is handed on to the list's window.
  TDmTRVListaFakturNierozliczonychFK(TComponent* owner, TDmTRVWDWykazy* wykazy, int centrala);
  ~TDmTRVListaFakturNierozliczonychFK() override;

  // A TFmTRVWykazFakturNierozliczonychFK in the mode, with Wykazy and Centrala.
  TFmTRVWykazElementow* UtworzWykaz(std::uint8_t tryb) override;

  // The document-list statement with FormaPlat and DataPlat in front, the
  // conditions of an export (has a contractor, not fully paid, still owed
  // unless LaczZobowiazania, the chosen payment forms) and the order by the
  // two added columns. No chosen payment form: the list opens empty.
  void PrzygotujSQL() override;
  // With Kompensaty every settleable type, else the unpaid list's own.
  void GetTypyDok(TTRVTypyDok& typy) override;

  // The chosen payment-form codes, ascending, joined by ", "; empty when none.
  AnsiString KodyFormPlatnosci();

  // Combine a supplier's obligations: documents the contractor owes on are
  // listed too.
  bool LaczZobowiazania = false;
  // Not 0 for the head office's own documents.
  int Centrala = 0;
  // The payment forms while WgFiltraFormPlatnosci is off.
  TTRVRodzajePlatnosci RodzajePlatnosci;
  // The payment forms while WgFiltraFormPlatnosci is on: item ids are the
  // codes, an item whose state is not 0 is chosen. Owned.
  std::unique_ptr<TLkSkladniki> FiltrFormPlatnosci;
  bool WgFiltraFormPlatnosci = false;
  // Documents for compensation: the sales-side types join the list of all
  // contractors.
  bool Kompensaty = false;
};
