#pragma once
// TFmTRVParametry: the panel of a host form with one frame per parameter
// (a list value, an integer within a range or a filter condition) in a
// scroll box; it reads and stores values only through its four events.
#include "framework/Ftrvwdbs.h"

#include <functional>
#include <vector>

class TDmTRVListaParametrow;
class TDmTRVParametr;
class TDmTRVTowar;
class TFmTRVParametr;
class TScrollBox;
class TStringList;
class TVelListOfIntegers;

class TFmTRVParametry : public TFmTRVWDBase {
public:
  explicit TFmTRVParametry(TComponent* owner);
  ~TFmTRVParametry() override;

  void DodajParametrLista(int parId, const AnsiString& nazwa, TStringList* teksty, TVelListOfIntegers* wartosci);
  void DodajParametrZakres(int parId, const AnsiString& nazwa, int wartMin, int wartMax);
  void DodajParametrFiltr(int parId, const AnsiString& nazwa);
  // Destroys the frames, last first.
  void UsunWszystkie();
  int GetIlosc() const { return static_cast<int>(Ramki.size()); }
  TFmTRVParametr* GetParametr(int i) const;
  // The frame whose control is the parent form's active control; -1 without one.
  int IndeksAktywnego();
  // Activates frame i (clamped) and scrolls it into view; nothing without frames.
  void PokazParametr(int i);
  // Lays the frames out, with the letters A..Z of the code format or without.
  void UlozParametry(bool zLiterami);
  // Every frame shows its current value or condition.
  void OdswiezParametry();
  void FormResize(TObject* Sender);

  // A frame going away leaves the list.
  void UsunZListy(TFmTRVParametr* ramka);

  std::function<void(TObject* Sender, int ParId, AnsiString& Tekst)> OnGetTekstWarunku;
  std::function<void(TObject* Sender, int ParId, bool& Zmieniono)> OnEdytujWarunek;
  std::function<void(TObject* Sender, int ParId, int& Wartosc)> OnGetWartosc;
  std::function<void(TObject* Sender, int ParId, int Wartosc)> OnSetWartosc;

  TScrollBox* SBox = nullptr;
  std::vector<TFmTRVParametr*> Ramki;

private:
  void Dodaj(TFmTRVParametr* ramka);
};

// True when the panel's frames are the list's parameters in the list's order;
// the list's current row moves.
bool CzyParametryListy(TFmTRVParametry* panel, TDmTRVListaParametrow* parametry);

// Adds the list's current parameter to the panel and puts the goods item's value
// of it in order: a missing value takes the parameter's default, a range value is
// clamped (an upper bound below the lower one is the lower), a list value it does
// not offer becomes the smallest number kept; a number repeated in the list is
// offered once, with its first text.
void DodajParametrTowaru(TFmTRVParametry* panel, TDmTRVListaParametrow* parametry, TDmTRVTowar* towar);
// What list-kind parameter p offers: each number once, with its first text;
// a wartosc it does not offer becomes the smallest number.
void OferowaneWartosci(TDmTRVParametr* p, TStringList& teksty, TVelListOfIntegers& wartosci, int& wartosc);
