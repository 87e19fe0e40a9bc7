#pragma once
// One gathered document of an export run and a contractor's ordered list of
// them (its invoices or its corrections), with the two amount orders.
#include "vcl/core/Classes.h"
#include "vcl/core/DateUtils.h"
#include "vcl/core/SysUtils.h"

// One chosen document.
struct TRekordPomocniczy {
  // Amount to pay in grosze: above 0 an invoice, 0 or below a correction.
  Extended Kwota = 0;
  // Transfer title, without double quotes.
  AnsiString Tytul;
  // Payment date written on the transfer.
  TDateTime DataPlatnosci = 0;
  // The replica's shop and shop contractor; -1 for a head-office document.
  int SklepId = -1;
  int SklepKontrId = -1;
  // Head-office contractor (the payee).
  int KontrId = -1;
  // Head-office document: its DokId; replica: its SklepDokId.
  int DokId = -1;
};

// An ordered list of TRekordPomocniczy*. It owns its records, except a list
// made by the replica grouping (ZGrupowania), whose records belong to the
// contractor's own lists.
class TListaDokumentow : public TList {
public:
  TListaDokumentow() = default;
  explicit TListaDokumentow(bool zGrupowania) : ZGrupowania(zGrupowania) {}
  ~TListaDokumentow() override;
  TListaDokumentow(const TListaDokumentow&) = delete;
  TListaDokumentow& operator=(const TListaDokumentow&) = delete;

  TRekordPomocniczy* GetRekord(int i) const { return static_cast<TRekordPomocniczy*>(Get(i)); }
  // Empties the list; frees the records unless ZGrupowania.
  void Zwolnij();

  bool ZGrupowania = false;
};

// List comparators by Kwota (by the sign of the difference, so any two
// amounts order rightly however far apart).
int PorownajKwotyRosnaco(void* a, void* b);
int PorownajKwotyMalejaco(void* a, void* b);
