#pragma once
// TFmTRVFormularzElementu: the base of the edit form of one element. It owns
// the save flow: "OK" saves and closes, "Zastosuj" saves and stays, "Anuluj"
// closes without saving; a save is confirmed by the user and runs in a
// transaction with the derived form's hooks around it. It also draws the
// form's icon, keeps its caption and stores its placement per user.
#include "framework/Ftrvwddg.h"

class TDmTRVElement;
class TDmTRVWDWykazy;
class TImage;
class TVelListOfIntegers;

class TFmTRVFormularzElementu : public TFmTRVWDDlgBase {
public:
  TFmTRVFormularzElementu(TComponent* owner, TDmTRVElement* element);
  ~TFmTRVFormularzElementu() override;

  // The element being edited (not owned) and its context object.
  TDmTRVElement* Element = nullptr;
  TDmTRVWDWykazy* Wykazy = nullptr;
  // Something was saved while the form was open.
  bool Zapisano = false;
  // The element was new when the form was created.
  bool BylNowy = false;
  // The form's icon, 32 by 32 at the top left.
  TImage* Image = nullptr;

  // Placement and extra settings under "Formularze\" + GetNazweFormularza().
  void WczytajUstawienia();
  void ZapiszUstawienia();
  void UstawZapisano() { Zapisano = true; }
  // The form's OnCloseQuery handler: unsaved changes dropped only when
  // CzyPorzucicZmiany allows it, then CzyMoznaZamknac.
  void FormCloseQuery(TObject* Sender, bool& CanClose);

  // The inherited refresh, then the icon and the caption.
  void OdswiezKontrolki() override;
  // "OK" enabled while the element may be edited; "Zastosuj" shown as
  // CzyZastosujWidoczny says and enabled when there is something to save.
  void UstawPrzyciski(TMStatusButtonBar* pasek) override;
  // "OK", "Zastosuj" and "Anuluj"; a refused command answers false.
  bool PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) override;

  // Draws the two icons of GetIkony, the second over the first, on the form's colour.
  virtual void RysujIkone();
  // May unsaved changes be dropped? The default does not ask.
  virtual bool CzyPorzucicZmiany() { return true; }
  // After the user confirmed the save, before the transaction.
  virtual void PrzedZapisem() {}
  // Element->Zapisz(), then ZapiszDodatkowe.
  virtual void ZapiszElement(bool bylNowy);
  // Further saves inside the same transaction.
  virtual void ZapiszDodatkowe(bool bylNowy) { (void)bylNowy; }
  // After the commit of "Zastosuj": the saved data read again (the element by its id).
  virtual void WczytajPoZapisie();
  // After the commit; what it raises is shown and the save stands.
  virtual void PoZapisie(bool bylNowy) { (void)bylNowy; }
  // The user may change this element.
  virtual bool CzyEdycja() = 0;
  // The form's name for its registry key.
  virtual void GetNazweFormularza(AnsiString& nazwa) = 0;
  // Two indexes into the context's form icons, -1 for none.
  virtual void GetIkony(int& ikona1, int& ikona2) = 0;
  // Sets the caption.
  virtual void UstawTytul() = 0;
  // Extra integer settings: filled before they are written, applied after they were read.
  virtual void ZapiszUstawieniaDod(TVelListOfIntegers* parametry) { (void)parametry; }
  virtual void WczytajUstawieniaDod(TVelListOfIntegers* parametry) { (void)parametry; }
  // Is "Zastosuj" shown? zmieniony comes in as Element->CzyDoZapisu() and may be changed.
  virtual bool CzyZastosujWidoczny(bool& zmieniony) {
    (void)zmieniony;
    return false;
  }
  // The control holds a change not yet stored into the data.
  virtual bool CzyKontrolkaZmieniona(TWinControl* kontrolka) {
    (void)kontrolka;
    return false;
  }
  // May the form close (ok: not cancelled)?
  virtual bool CzyMoznaZamknac(bool ok, bool bylNowy) {
    (void)ok;
    (void)bylNowy;
    return true;
  }
  // Further settings under the form's key.
  virtual void ZapiszUstawieniaTxt(AnsiString klucz) { (void)klucz; }
  virtual void WczytajUstawieniaTxt(AnsiString klucz) { (void)klucz; }

private:
  AnsiString KluczFormularza();
  // The confirmed save in a transaction; false when the user declined.
  // zastosuj reloads the element after the commit.
  bool Zapisz(bool zastosuj);
  // "OK" saved and is closing the form; a refused close reloads the element.
  bool ZamykaniePoZapisie = false;
  // "Anuluj" is closing the form after "Zastosuj" saved.
  bool Anulowano = false;
  // The edits of a form cancelled after "Zastosuj" leave the element: it is
  // read again as last saved.
  void PorzucZmiany();
};
