#include "framework/Ftrvform.h"
#include "framework/Ftrvprot.h"

#include "controls/Velstbtn.h"
#include "framework/Dtrvelem.h"
#include "framework/Utrvform.h"
#include "framework/Utrvkram.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Mcleanup.h"
#include "qx7tools/Mexcept.h"
#include "qx7tools/Velcont.h"
#include "trvdb/Trvbaza.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/ImgList.h"

#include <QImage>

TFmTRVFormularzElementu::TFmTRVFormularzElementu(TComponent* owner, TDmTRVElement* element)
    : TFmTRVWDDlgBase(owner), Element(element), Wykazy(element->Wykazy), BylNowy(element->CzyNowy()) {
  SetBorderStyle(bsSingle);
  SetBorderIcons(TBorderIcons{biSystemMenu});
  Image = new TImage(this);
  Image->SetName("Image");
  Image->SetParent(this);
  Image->SetBounds(8, 8, 32, 32);

  const TTRVPrzyciskPaska przyciski[] = {
      {"OK", "Zapis i wyjście", ShortCut(VK_F2, {}), true},
      {"Zastosuj", "Tylko zapis", ShortCut(VK_F2, {ssShift}), false},
      {"Anuluj", "Wyjście bez zapisu", ShortCut(VK_ESCAPE, {}), true},
  };
  TMStatusButtons* lista = StatBar->GetButtons();
  lista->BeginUpdate();
  DodajPrzyciskiPaska(lista, przyciski);
  lista->EndUpdate();
  OnCloseQuery = [this](TObject* Sender, bool& CanClose) { FormCloseQuery(Sender, CanClose); };
}

TFmTRVFormularzElementu::~TFmTRVFormularzElementu() = default;

AnsiString TFmTRVFormularzElementu::KluczFormularza() {
  AnsiString nazwa;
  GetNazweFormularza(nazwa);
  return "Formularze\\" + nazwa;
}

void TFmTRVFormularzElementu::WczytajUstawienia() {
  const AnsiString klucz = KluczFormularza();
  TVelListOfIntegers parametry;
  WczytajUstawieniaOkna(klucz, &parametry);
  WczytajUstawieniaTxt(klucz);
  WczytajUstawieniaDod(&parametry);
}

void TFmTRVFormularzElementu::ZapiszUstawienia() {
  TRVZapiszUstawieniaUzytkownika([&] {
    const AnsiString klucz = KluczFormularza();
    TVelListOfIntegers parametry;
    ZapiszUstawieniaDod(&parametry);
    ZapiszUstawieniaOkna(klucz, &parametry);
    ZapiszUstawieniaTxt(klucz);
  });
}

void TFmTRVFormularzElementu::OdswiezKontrolki() {
  TFmTRVWDDlgBase::OdswiezKontrolki();
  RysujIkone();
  UstawTytul();
}

void TFmTRVFormularzElementu::RysujIkone() {
  int ikona1 = -1;
  int ikona2 = -1;
  GetIkony(ikona1, ikona2);
  TBitmap obraz(32, 32);
  TCanvas* c = obraz.GetCanvas();
  c->GetBrush()->SetColor(GetColor());
  c->GetBrush()->SetStyle(bsSolid);
  c->FillRect(Rect(0, 0, 32, 32));
  if (TImageList* ikony = Wykazy ? KontekstRamy(Wykazy)->ObrazkiFormularzy() : nullptr) {
    for (int i : {ikona1, ikona2})
      if (i >= 0 && i < ikony->GetCount()) ikony->Draw(c, 0, 0, i);
  }
  Image->GetPicture()->SetGraphic(&obraz);
}

void TFmTRVFormularzElementu::UstawPrzyciski(TMStatusButtonBar* pasek) {
  if (TMStatusButton* ok = pasek->FindButton("OK")) ok->SetEnabled(CzyEdycja());
  if (TMStatusButton* zastosuj = pasek->FindButton("Zastosuj")) {
    bool zmieniony = Element->CzyDoZapisu();
    const bool widoczny = CzyZastosujWidoczny(zmieniony);
    zastosuj->SetVisible(widoczny);
    zastosuj->SetEnabled(widoczny && CzyEdycja() && (zmieniony || CzyKontrolkaZmieniona(GetAktywnaKontrolka())));
  }
  TFmTRVWDDlgBase::UstawPrzyciski(pasek);
}

void TFmTRVFormularzElementu::ZapiszElement(bool bylNowy) {
  Element->Zapisz();
  ZapiszDodatkowe(bylNowy);
}

void TFmTRVFormularzElementu::WczytajPoZapisie() { Element->Wczytaj(Element->GetId()); }

bool TFmTRVFormularzElementu::Zapisz(bool zastosuj) {
  try {
    ZatwierdzKontrolki();
    if (Application->MessageBox("Czy na pewno zapisać ?", GetCaption(), MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON1) !=
        IDYES)
      return false;
    PrzedZapisem();
    const bool bylNowy = Element->CzyNowy();
    const bool wlasnaTransakcja = !KontekstRamy(Wykazy)->BazaKontekstu()->GetCzyWTransakcji();
    try {
      // Only a transaction this save opened is committed or rolled back here.
      TTRVTransakcja transakcja(KontekstRamy(Wykazy)->BazaKontekstu());
      ZapiszElement(bylNowy);
      transakcja.Zatwierdz();
    } catch (...) {
      // The element's insert went back with the transaction: it is new again,
      // so the next save inserts it instead of updating a missing record.
      if (wlasnaTransakcja && bylNowy && !Element->CzyNowy()) {
        AnsiString pole;
        Element->GetNazwePolaId(pole);
        Element->Query->FieldByName(pole)->SetNull();
      }
      throw;
    }
    // Committed: saved, even when reading it back fails below; what the
    // save and its additions wrote is the version read from now on.
    if (wlasnaTransakcja) Element->PrzyjmijZapisanaWersje();
    UstawZapisano();
    // Reloaded, the element holds what was saved and has nothing pending.
    if (zastosuj) WczytajPoZapisie();
    try {
      PoZapisie(bylNowy);
    } catch (const std::exception& e) {
      EMException::ShowExceptionNow(&e);
    } catch (...) {
      EMException::ShowExceptionNow(nullptr);
    }
    return true;
  } catch (...) {
    // The save's error is the one shown; a failing refresh is added to it.
    CleanUpAndRethrow([this] { OdswiezKontrolki(); });
  }
}

bool TFmTRVFormularzElementu::PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji,
                                              bool dozwolony) {
  if (przycisk->HasName("OK")) {
    if (!dozwolony || !CzyEdycja()) return false;
    ZatwierdzBiezacaKontrolke();
    if (Zapisz(false)) {
      ZamykaniePoZapisie = true;
      SetModalResult(mrOk);
    } else {
      OdswiezKontrolki();
    }
    return true;
  }
  if (przycisk->HasName("Zastosuj")) {
    if (!dozwolony || !CzyEdycja()) return false;
    bool zmieniony = Element->CzyDoZapisu();
    if (!CzyZastosujWidoczny(zmieniony)) return false;
    ZatwierdzBiezacaKontrolke();
    Zapisz(true);
    OdswiezKontrolki();
    return true;
  }
  if (przycisk->HasName("Anuluj")) {
    if (!dozwolony) return false;
    if (!Zapisano) {
      // The question about unsaved changes comes with the close.
      SetModalResult(mrCancel);
    } else if (!Element->CzyDoZapisu() || CzyPorzucicZmiany()) {
      // Saved earlier with "Zastosuj": the caller learns the element changed,
      // and reads what was saved, not the edits dropped since.
      Anulowano = true;
      SetModalResult(mrOk);
    }
    return true;
  }
  return TFmTRVWDDlgBase::PrzyciskStatusu(przycisk, dozwolonyPodczasEdycji, dozwolony);
}

void TFmTRVFormularzElementu::PorzucZmiany() {
  // Saved with "Zastosuj", the form closes reporting a change: the caller
  // reads the element as last saved. Closed without any save, the caller
  // learns nothing changed and the element is left as the form left it.
  if (!Zapisano || Element->CzyNowy()) return;
  try {
    WczytajPoZapisie();
  } catch (const std::exception& e) {
    EMException::ShowExceptionNow(&e);
  } catch (...) {
    EMException::ShowExceptionNow(nullptr);
  }
}

void TFmTRVFormularzElementu::FormCloseQuery(TObject* Sender, bool& CanClose) {
  (void)Sender;
  const bool anulowany = GetModalResult() == mrCancel;
  if (anulowany && Element->CzyDoZapisu() && !CzyPorzucicZmiany()) CanClose = false;
  if (!CanClose) return;
  try {
    if (!CzyMoznaZamknac(!anulowany, BylNowy)) CanClose = false;
  } catch (const std::exception& e) {
    EMException::ShowExceptionNow(&e);
  } catch (...) {
    EMException::ShowExceptionNow(nullptr);
  }
  const bool porzucone = anulowany || Anulowano;
  Anulowano = false;
  if (CanClose && porzucone) PorzucZmiany();
  // Closed by its close box or Alt+F4 after "Zastosuj" saved: as with
  // "Anuluj", the caller learns that the element changed.
  if (CanClose && anulowany && Zapisano) SetModalResult(mrOk);
  const bool poZapisie = ZamykaniePoZapisie;
  ZamykaniePoZapisie = false;
  // Saved by "OK" but kept open: the element holds what was saved, as after
  // "Zastosuj", so a further save does not repeat the first one.
  if (!CanClose && poZapisie) {
    WczytajPoZapisie();
    OdswiezKontrolki();
  }
}
