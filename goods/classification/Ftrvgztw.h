#pragma once
// TFmTRVGrupowaZmianaTowarow: the base of the dialogs of a group change of
// marked goods: the goods data, the marked goods and those that may be
// changed, their counters at the top, "OK" that asks first, and the modal run
// under the window's settings.
#include "framework/Ftrvwddg.h"
#include "qx7tools/Velcont.h"

class TDmTRVWDWykazy;
class TLabel;
class TMEditor;

class TFmTRVGrupowaZmianaTowarow : public TFmTRVWDDlgBase {
public:
  // zaznaczone: the marked goods ids, the caller's.
  TFmTRVGrupowaZmianaTowarow(TComponent* owner, TDmTRVWDWykazy* wykazy, TVelSetOfIntegers* zaznaczone);

  // "OK" closes when PotwierdzZmiane agrees; "Anuluj" closes.
  bool PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) override;

  // The counters filled, the dialog shown modally between the read and the
  // save of the window settings under klucz; true on "OK".
  bool Pokaz(const char* klucz);

  TDmTRVWDWykazy* Wykazy;
  TVelSetOfIntegers* Zaznaczone;
  // The marked goods that may be changed.
  TVelSetOfIntegers BezBlokady{100};

  TLabel* LblTowarow = nullptr;
  TMEditor* MEdTowarow = nullptr;
  // Nil in a dialog without the second counter.
  TLabel* LblBezBlokady = nullptr;
  TMEditor* MEdBezBlokady = nullptr;

protected:
  // "Zaznaczono towarów:" with its counter; with nazwaBezBlokady also the
  // row of BezBlokady under it. Labels from x 8, counters from xLicznika.
  void DodajLiczniki(int szerokoscEtykiety, int xLicznika, int szerokoscLicznika,
                     const char* nazwaBezBlokady = nullptr, const AnsiString& tekstBezBlokady = "");
  // A line across the dialog (8 px from its sides) at top.
  void DodajLinie(const char* nazwa, int top);
  // The checks and the question of "OK"; true lets the dialog close.
  virtual bool PotwierdzZmiane() = 0;
  // The question, then the service password; a password not passed raises.
  bool PotwierdzHaslem(const AnsiString& pytanie, const AnsiString& tytul);
};

// False, after the warning under tytul, when no goods are marked.
bool ZaznaczonoTowary(const TVelSetOfIntegers* zaznaczone, const AnsiString& tytul);
// The first line of a group change's report: ended or stopped.
AnsiString WynikZmianyGrupowej(bool koniec);
// The last line of a stopped group change's report: the goods it did not
// reach stay as they were; nothing for one that ended.
AnsiString ResztaZmianyGrupowej(bool koniec);
