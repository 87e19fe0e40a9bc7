#pragma once
// The options every export base form keeps under its edition's configuration
// name: the export file and folder, the check boxes, the code page, the
// dates, the title section and one key per payment form; and the
// payment-form filter they choose from. Plain code over the form's controls.
#include "vcl/core/SysUtils.h"

class TCheckBox;
class TComboBox;
class TDmTRVWDWykazy;
class TEdit;
class TLkSkladniki;
class TMConfig;
class TORXParam;
class TTRVBazaDanych;
class TGroupBox;

#include <vector>

// The controls of a base form that hold its options.
struct TKontrolkiOpcji {
  TEdit* EdPlikEksportu = nullptr;
  TEdit* EdKatalogWymiany = nullptr;
  TCheckBox* CBLaczZobowDostawcy = nullptr;
  TCheckBox* CBRozliczWyslane = nullptr;
  TCheckBox* CBKompensaty = nullptr;
  TComboBox* CBPolskieZnaki = nullptr;
  TCheckBox* CBDataZDokumentu = nullptr;
  TCheckBox* CBDataZPrzelewu = nullptr;
  TCheckBox* CBWPoluTrescCzescBNumeruDok = nullptr;
  TLkSkladniki* FiltrFormPlatnosci = nullptr;
  TEdit* EdFormyPlatnosci = nullptr;
  // The export file's code page, set from "ParPolskieZnaki".
  unsigned char* KodDocelowy = nullptr;
};

// Appends the keys in their order: "ParNazwaPliku" (the file-name part of
// EdPlikEksportu, which is set to it), "ParEksportDir", "ParLaczZobowDostawcy",
// "ParRozliczWyslane", "ParKompensaty", "ParPolskieZnaki", "ParDataZDok",
// "ParDataZPrzelewu", "ParWPoluTrescSekB", then prefix + key of every payment
// form with its state.
void ZapiszOpcjeEksportu(TMConfig* zbior, const TKontrolkiOpcji& k);

// Applies the keys not marked by the head office (Tag 0), each on its own: a
// missing key or an unreadable value leaves only its option as it was. The
// payment forms take a stored state that names one of the list's states,
// else their default; the summary shows the result.
void WczytajOpcjeEksportu(TMConfig* zbior, const TKontrolkiOpcji& k);

// Stores the options under nazwa, as the database layer does, but a key the
// head office marked keeps its stored value: the form never applied it, so
// the control's value is not the head office's. The payment forms' keys
// (prefiksFormPlatnosci; empty for a form without them) are read whatever
// the mark and are stored as shown.
void ZapiszOpcjeZNarzuconymi(TTRVBazaDanych* baza, TMConfig* zbior, const AnsiString& nazwa,
                             const AnsiString& prefiksFormPlatnosci);

// The payment-form filter: title "Wybierz formy płatności", key prefix
// "FormyPlatDunmo_", states "Pomiń" (the list's default) and "Uwzględnij",
// one item "FPL_<code>" per payment form, each in its default state
// (transfer (1) chosen, the others skipped).
void WypelnijFiltrFormPlatnosci(TLkSkladniki& filtr, TDmTRVWDWykazy* wykazy);

// The run parameter of the chosen payment forms: their names joined by ", ",
// "<wszystkie>" when every form is chosen; a long text beyond three.
TORXParam* ParametrFormPlatnosci(const AnsiString& tytul, TLkSkladniki& filtr);
