#pragma once
// TFmTRVNumeryRejestracyjne: the dialog of a contractor's vehicle
// registration numbers: a private sorted copy edited in a one-column grid
// with an entry row, written back into the element on OK only.
#include "framework/Ftrvwddg.h"
#include "controls/Ucstgrid.h"
#include "vcl/ui/Messages.h"

class TDmTRVKontrahent;
class TList;
class TMHeader;
class TMStatusButton;
class TMStatusButtonBar;
class TMTextGrid;
class TPanel;

// The message the dialog posts to itself to select a grid row.
constexpr UINT WM_POKAZ_NUMER = WM_USER + 401;

class TFmTRVNumeryRejestracyjne : public TFmTRVWDDlgBase {
public:
  explicit TFmTRVNumeryRejestracyjne(TComponent* owner);
  ~TFmTRVNumeryRejestracyjne() override;

  // Editable: entry row and the editor kept open; otherwise the numbers only.
  void UstawSiatke();
  void PokazNumer(int wiersz);
  void WMPokazNumer(TMessage& Message);

  void EnterWKontrolce(TWinControl* kontrolka, bool& przejdzDalej, bool ctrlEnter) override;
  void UstawPrzyciski(TMStatusButtonBar* pasek) override;
  bool PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) override;
  void Dispatch(TMessage& Message) override;

  void GrNumeryGetText(TMCustomGrid* Sender, int ACol, int ARow, AnsiString& Txt);
  void GrNumeryGetEditText(TMCustomGrid* Sender, int ACol, int ARow, AnsiString& Txt);
  void GrNumeryGetEditStyle(TMCustomGrid* Sender, int ACol, int ARow, TMEditStyle& EditStyle, bool& AllowEdit);
  void GrNumeryAcceptText(TMCustomGrid* Sender, int ACol, int ARow, const AnsiString& Value);

  // TTRVNrRej entries, owned.
  TList* Numery = nullptr;
  bool Edycja = false;

  TPanel* PanNumery = nullptr;
  TMHeader* HdNumery = nullptr;
  TMTextGrid* GrNumery = nullptr;
};

// The whole edit; true after OK, which stored the numbers into the element.
bool EdytujNumeryRejestracyjne(TDmTRVKontrahent* kontrahent, bool edycja);
