#pragma once
// The building blocks the list windows share: their header columns and
// command buttons described as tables, and the controls of their filter
// panels.
#include "controls/Mctltype.h"
#include "vcl/ui/Controls.h"
#include "vcl/ui/Windows.h"

#include <initializer_list>
#include <span>

class TCheckBox;
class TComboBox;
class TEdit;
class TFmTRVWDBase;
class TLabel;
class TMHeader;
class TMSection;
class TMStatusButton;
class TMStatusButtons;
class TRadioButton;
class TSpeedButton;
class TTRVComboBox;

// A header column: the field's name, its title, width and alignment, and
// whether it shows before the user's layout is read.
struct TTRVKolumnaNaglowka {
  const char* nazwa;
  const char* tytul;
  int szerokosc;
  TMAlignment wyrownanie;
  bool widoczna;
};

// Appends the column to the header, its title centred, sorted by a click.
TMSection* DodajKolumneWykazu(TMHeader* naglowek, const TTRVKolumnaNaglowka& kolumna);
// The same for each column of the table.
void DodajKolumnyWykazu(TMHeader* naglowek, std::span<const TTRVKolumnaNaglowka> kolumny);

// A command button: its name, text and shortcut; a hidden one (a filter's,
// whose control is on the filter panel) still answers its shortcut.
struct TTRVPrzyciskWykazu {
  const char* nazwa;
  const char* tekst;
  WORD klawisz;
  TShiftState shift;
  bool ukryty = false;
};

// Appends the buttons to the command bar, each through DodajPrzyciskPaska.
void DodajPrzyciskiWykazu(TMStatusButtons* przyciski, std::span<const TTRVPrzyciskWykazu> tabela);

// Shows or hides a command button and enables it; nothing without a button.
void UstawPrzycisk(TMStatusButton* przycisk, bool widoczny, bool dostepny);

// Makes the controls of a filter panel: each owned by the window, placed on
// rodzic, out of the tab order, and reporting
// its changes through the window's ZmianaKontrolki.
class TTRVKontrolkiFiltrow {
 public:
  TTRVKontrolkiFiltrow(TFmTRVWDBase* okno, TWinControl* rodzic) : okno_(okno), rodzic_(rodzic) {}

  // An auto-sized label 17 pixels high; a key's label is bold.
  TLabel* Etykieta(const char* nazwa, const char* napis, int x, int y, bool pogrubiona = false) const;
  // The library's combo box with its items, reporting at close-up and exit.
  TTRVComboBox* Lista(const char* nazwa, int x, int y, int szerokosc, int wysokosc = 21,
                      std::initializer_list<const char*> pozycje = {}) const;
  // A plain drop-down list with its items, reporting at close-up and exit.
  TComboBox* ListaStala(const char* nazwa, int x, int y, int szerokosc,
                        std::initializer_list<const char*> pozycje = {}) const;
  // A check box reporting at a click, and with przyWyjsciu at exit too.
  TCheckBox* Pole(const char* nazwa, const char* napis, int x, int y, int szerokosc, int wysokosc,
                  bool przyWyjsciu) const;
  // A radio button reporting at a click.
  TRadioButton* Radio(const char* nazwa, const char* napis, int x, int y, int szerokosc, int wysokosc) const;
  // A read-only field 21 pixels high that shows a chosen filter.
  TEdit* PoleOpisu(const char* nazwa, int x, int y, int szerokosc) const;
  // A speed button with its hint ("" none); its click is the caller's.
  TSpeedButton* Przycisk(const char* nazwa, const char* napis, const char* podpowiedz, int x, int y, int szerokosc,
                         int wysokosc) const;

 private:
  TFmTRVWDBase* okno_;
  TWinControl* rodzic_;
};
