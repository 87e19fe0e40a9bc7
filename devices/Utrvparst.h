#pragma once
// A driver's parameters as a configuration set: each parameter gets its
// driver's name (normalised), title, default, list items, editor and a
// validator (TTRVWalidatorParametru) that keeps its value within the kind's
// rules when the configuration grid or a program sets it.
//
// Kinds: 2 a list text, 3 a list text or any text, 4 a whole number within
// bounds, 5 a date within bounds, 6 a folder, 7 the index of a list item,
// 8 a decimal number within bounds (bounds "x|n" give the decimal counts),
// 9 an optional whole number 0..999999999 (-1 none), any other plain text.
#include "controls/Cfgparam.h"
#include "devices/Utrvster.h"

class TRegistry;

class TTRVWalidatorParametru : public TObject {
public:
  TTRVWalidatorParametru(int rodzaj, const AnsiString& domyslna, const AnsiString& minimum,
                         const AnsiString& maksimum);

  // The handlers of the parameter's events.
  void Koduj(TMCfgParam* Sender, TMFieldType DataType, const AnsiString& AString, int AInteger, double AFloat,
             long double AExtended, TDateTime ADateTime);
  void Dekoduj(TMCfgParam* Sender, TMFieldType DataType, AnsiString& AString, int& AInteger, double& AFloat,
               long double& AExtended, TDateTime& ADateTime);
  // Down: the lower arrow of a spin editor; for a folder, whether one was chosen.
  void Przycisk(TMCfgParam* Sender, bool& Down);
  void PrzygotujKalendarz(TMCfgParam* Sender, TMCalendarData& CalData);
  void PodajTekst(TMCfgParam* Sender, AnsiString& Text, bool DisplayText);
  void UstawTekst(TMCfgParam* Sender, const AnsiString& Text, int DropPos);

  // Kind 8: the minimum and maximum number of decimals.
  void MiejscaDziesietne(int& minimum, int& maksimum) const;
  // The trimmed text as a number; false when it is none.
  static bool WartoscZTekstu(long double& wynik, const AnsiString& tekst);

  // Sets the six events of the parameter to this validator's handlers.
  void Podlacz(TMCfgParam* p);

  int Rodzaj;
  AnsiString Domyslna, Minimum, Maksimum;

private:
  // A kind-8 bound without its "|n" part.
  static AnsiString Granica(const AnsiString& tekst);
  void KlamrujCalkowita(int& v) const;
  void KlamrujDate(TDateTime& d) const;
  void KlamrujLiczbe(long double& x) const;
};

// Letters without Polish marks, digits and "_" only, trimmed; "_" before a
// leading digit.
AnsiString NormalizujNazweParametru(const AnsiString& nazwa);
// Adds the driver's parameters of configuration nrKonfiguracji (the set's
// Tag) that the set does not hold yet.
void WczytajParametrySterownika(TTRVSterownik* sterownik, TMConfig* config, int nrKonfiguracji);
// The driver of kind typ named by value "TypUrzadzenia" of the open key reg;
// null when there is none (or no driver list).
TTRVSterownik* SterownikZRejestru(TRegistry& reg, TList* sterowniki, int typ);
// The values the set's parameters have under the device's key klucz of
// HKEY_LOCAL_MACHINE, in its subkey of the driver's code name when it has one.
void WczytajWartosciParametrow(TTRVSterownik* sterownik, TMConfig* config, const AnsiString& klucz);
// Adds one parameter; nothing for a nil handle, kind 0, an empty name or a
// name the set holds.
void DodajParametrSterownika(TTRVUchwyt uchwyt, TMConfig* config, const AnsiString& nazwa,
                             const AnsiString& tytul, const AnsiString& domyslna, const AnsiString& minimum,
                             const AnsiString& maksimum, int rodzaj, int tag, TStrings* lista);
// Makes visible the parameters of the set that the driver lists under the
// configuration number; adds nothing.
void PokazParametrySterownika(TTRVSterownik* sterownik, TMConfig* config, int nrKonfiguracji);
// The set's OnDeleteData handler: frees a parameter's validator.
void ZwolnijDaneParametru(TMConfig* Sender, void* dane);
