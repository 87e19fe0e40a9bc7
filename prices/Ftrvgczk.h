#pragma once
// The group purchase-price wizard of the price schedule: a new purchase
// price for every marked goods item of the form's purchase entry, by a
// discount from or a mark-up to the current purchase price, or one price for
// all. TFmTRVHarmWpisGrupowyBase holds what it shares with the sales-price
// wizard (Ftrvgmar): the choice page and one value page, "Dalej"/"Zapisz"
// and "Rezygnacja"/"Wstecz", Enter on the confirming control, the arrows
// among the option buttons and the goods caption; the last settings are
// kept per user as strings under the window's key + "\OstatnieUstawienia".
#include "context/Utrvmod.h"
#include "framework/Ftrvdlen.h"

#include <vector>

class TDmTRVHarmWpis;
class TDmTRVWDWykazy;
class TEdit;
class TLabel;
class TMEditor;
class TPageControl;
class TPanel;
class TRadioButton;
class TTabSheet;
class TVelSetOfIntegers;

// A registry text read as a number ('.' point); unreadable text gives 0, a
// negative value 0 unless ujemneDozwolone; rounded to miejsca decimals.
Extended LiczbaZRejestru(int miejsca, bool ujemneDozwolone, const AnsiString& tekst);
// The number as a registry text with at most miejsca decimals.
AnsiString LiczbaDoRejestru(int miejsca, Extended wartosc);

class TFmTRVHarmWpisGrupowyBase : public TFmTRVDialogEnterOK {
public:
  // wpis and towary stay the caller's.
  TFmTRVHarmWpisGrupowyBase(TComponent* owner, TDmTRVHarmWpis* wpis, TVelSetOfIntegers* towary);

  TDmTRVWDWykazy* GetWykazy();
  // Shown modal from the choice page with the window's settings under
  // klucz; true when it closed with "Zapisz".
  bool Pokaz(const char* klucz);
  // Makes the page's tab the only visible one and the page the active page.
  void PokazStrone(TTabSheet* strona);
  bool CzyStronaWidoczna(TTabSheet* strona) const;
  // An option button while the choice page is shown, or the confirming
  // editor of the shown value page.
  bool EnterZatwierdza(TWinControl* kontrolka) const override;
  void PgCtrlChange(TObject* Sender);

  bool PrzejdzDoKontrolki(TWinControl* kontrolka, bool naprzod) override;
  // The value pages' editors show and take the fraction or the price
  // behind them (Modyfikator, Cena).
  void GetTekstKontrolki(AnsiString& tekst, TWinControl* kontrolka, bool doWyswietlenia) override;
  void KontrolkaDoDanych(TWinControl* kontrolka) override;
  void DaneDoKontrolki(TControl* kontrolka) override;
  void UstawPrzyciski(TMStatusButtonBar* pasek) override;
  // The last settings in the subkey "OstatnieUstawienia": "Opcja", the
  // option to show, then what the derived wizard keeps (CzytajUstawienia,
  // ZapiszUstawienia); written only on "Zapisz" from a value page.
  void WczytajZRejestru(TRegistry* rejestr, AnsiString klucz) override;
  void ZapiszDoRejestru(TRegistry* rejestr, AnsiString klucz) override;
  bool PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) override;

  TDmTRVHarmWpis* Wpis;
  TVelSetOfIntegers* Towary;

  TPanel* PnNaglowek = nullptr;
  TLabel* LblTowary = nullptr;
  TEdit* EdTowary = nullptr;
  TPageControl* PgCtrl = nullptr;
  TTabSheet* TsWybor = nullptr;

protected:
  // One option of the choice page: its button, the page it opens, the
  // editor focused there and the editor whose Enter saves.
  struct TOpcja {
    TRadioButton* Przycisk;
    TTabSheet* Strona;
    TMEditor* Pierwszy;
    TMEditor* Zatwierdzajacy;
  };
  TTabSheet* NowaStrona(const char* nazwa, const char* tytul);
  TRadioButton* NowaOpcja(const char* nazwa, const AnsiString& tytul, TTabSheet* strona, TMEditor* pierwszy,
                          TMEditor* zatwierdzajacy);
  TLabel* NowaEtykieta(TWinControl* rodzic, const char* nazwa, const AnsiString& tekst, int x, int y, int szer);
  TMEditor* NowyEdytor(TWinControl* rodzic, const char* nazwa, int x, int y, int szer);
  // The shown value page; null on the choice page.
  TTabSheet* StronaWartosci();
  // Checks the button (the others of the page go unchecked) and focuses it.
  void WybierzOpcje(TRadioButton* przycisk);
  // Every option unchecked and without a tab stop.
  void OdznaczOpcje();
  // Writes the prices of every goods item on the shown value page.
  virtual void UstalCeny() = 0;
  // The fraction and the price an editor of a value page edits; null for
  // any other control.
  virtual TTRVModyfikatorBase* Modyfikator(TControl* kontrolka) = 0;
  virtual Extended* Cena(TControl* kontrolka) = 0;
  // The wizard's own settings read from and written to the open subkey; the
  // option button of a stored option's first letter.
  virtual void CzytajUstawienia(TRegistry* rejestr) = 0;
  virtual void ZapiszUstawienia(TRegistry* rejestr, TTabSheet* strona) = 0;
  virtual TRadioButton* ZapamietanaOpcja(char litera) = 0;
  // Fits the form's height to the pages and the bar.
  void UstalWysokosc(int wysokoscStron);

  // ---- the last settings: string values only
  // Trimmed; empty for a missing value or one of another type.
  static AnsiString CzytajTekst(TRegistry* rejestr, const char* nazwa);
  // The first letter in upper case; 0 for an empty text.
  static char PierwszaLitera(const AnsiString& tekst);
  // "Od_100" (form 1) or "W_100" (form 0) by the first letter; inna for any other text.
  static bool FormaZTekstu(const AnsiString& tekst, bool inna);
  static AnsiString FormaNaTekst(bool forma);
  // Deleted first when present, then written.
  static void ZapiszTekst(TRegistry* rejestr, const char* nazwa, const AnsiString& wartosc);
  // A stored fraction taken in formaZapisana, then switched to formaWMocy.
  static void CzytajModyfikator(TRegistry* rejestr, const char* nazwa, bool formaZapisana, bool formaWMocy,
                                TTRVModyfikatorBase& m);
  // A stored price (2 decimals, not negative); false when there is none.
  static bool CzytajCene(TRegistry* rejestr, const char* nazwa, Extended& cena);

  std::vector<TOpcja> opcje_;
};

// Remembered purchase-price settings: "Opcja", "KtoreCeny", "RachunekRabatu",
// "RachunekNarzutu", "Rabat", "Narzut", "CenaZak".
class TFmTRVHarmWpisGrupowaCenaZak : public TFmTRVHarmWpisGrupowyBase {
public:
  TFmTRVHarmWpisGrupowaCenaZak(TComponent* owner, TDmTRVHarmWpis* wpis, TVelSetOfIntegers* towary);

  TTRVRabatHurtowy Rabat{0};
  TTRVNarzutNocny Narzut{0};
  // The forms in force (catalogue settings 2 and 3): true "od 100".
  bool RachunekRabatu = false;
  bool RachunekNarzutu = false;
  // The equal net price.
  Extended CenaZak = 0;

  TRadioButton* RbRabat = nullptr;
  TRadioButton* RbNarzut = nullptr;
  TRadioButton* RbCeny = nullptr;
  TTabSheet* TsRabat = nullptr;
  TTabSheet* TsNarzut = nullptr;
  TTabSheet* TsCeny = nullptr;
  TMEditor* MEdRabat = nullptr;
  TMEditor* MEdNarzut = nullptr;
  TMEditor* MEdCenaZak = nullptr;
  TLabel* LblZakBrutto = nullptr;

protected:
  void UstalCeny() override;

  TTRVModyfikatorBase* Modyfikator(TControl* kontrolka) override;
  Extended* Cena(TControl* kontrolka) override;
  void CzytajUstawienia(TRegistry* rejestr) override;
  void ZapiszUstawienia(TRegistry* rejestr, TTabSheet* strona) override;
  TRadioButton* ZapamietanaOpcja(char litera) override;
};

// The wizard over the purchase entry for the goods of towary; false at once
// for an empty set (no window), else true when it closed with "Zapisz".
bool UstalCenyZakGrupowo(TDmTRVHarmWpis* wpisZakupu, TVelSetOfIntegers* towary);
