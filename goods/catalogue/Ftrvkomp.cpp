/*
 * Shows one goods set in a modal dialog and stores the changes. EdytujKomplet prepares a set
 * object on its stack and PokazFormularzKompletu runs the dialog on it, so the set outlives the
 * window that borrows it. Data goes from the set to the controls in DaneDoKontrolki and back in
 * KontrolkaDoDanych, and Zapisz then writes the set. CzyEdycja is asked anew at each of these
 * steps, so a user without the right can look but changes nothing.
 */
#include "goods/catalogue/Ftrvkomp.h"

#include "context/Dwykazy.h"
#include "controls/Velstbtn.h"
#include "framework/Ftrvnowa.h"
#include "framework/Utrvdlrs.h"
#include "framework/Utrvform.h"
#include "goods/catalogue/Utrvkomp.h"
#include "vcl/ui/StdCtrls.h"

#include <memory>

namespace {

const char* const kKlucz = "Formularze\\Komplet";

}  // namespace

TFmTRVKomplet::TFmTRVKomplet(TComponent* owner, TTRVKomplet* komplet) : TFmTRVWDDlgBase(owner), Komplet(komplet) {
  UstawDialogRozciagany(this, "FmTRVKomplet", "Szczegóły kompletu", 440, 290, 300, 180);

  DodajOkIAnuluj("Zapisz zmiany", "Wyjście bez zapisu");

  LblNazwa = NowaEtykieta(this, this, "LblNazwa", "Nazwa:", 8, 12, 48);
  EdNazwa = NowePoleOkna(this, this, "EdNazwa", 60, 8, 372);
  EdNazwa->SetAnchors({akLeft, akTop, akRight});
  EdNazwa->OnChange = [this](TObject* s) { EdNazwaChange(s); };
  LblNazwa->SetFocusControl(EdNazwa);

  LblTekst = NowaEtykieta(this, this, "LblTekst", "Tekst podpowiedzi dla sprzedawcy:", 8, 40, 240);

  MemTekst = NowaKontrolka<TMemo>(this, this, "MemTekst");
  MemTekst->SetBounds(8, 60, 424, 190);
  MemTekst->SetAnchors({akLeft, akTop, akRight, akBottom});
  MemTekst->SetScrollBars(ssBoth);
  MemTekst->SetWordWrap(false);
  ZmianaPrzyWyjsciu(this, MemTekst);
  LblTekst->SetFocusControl(MemTekst);

  SetActiveControl(EdNazwa);
}

bool TFmTRVKomplet::CzyEdycja() { return CzyMoznaZmieniacKomplety(Komplet->Wykazy); }

void TFmTRVKomplet::DaneDoKontrolki(TControl* kontrolka) {
  const bool edycja = CzyEdycja();
  if (kontrolka == EdNazwa) {
    SetCaption(Komplet->CzyNowy() ? "Nowy komplet" : "Szczegóły kompletu");
    EdNazwa->SetEnabled(edycja);
    EdNazwa->SetText(Komplet->Nazwa);
    // Called directly, so the label colour is right even if setting the text raises no OnChange.
    EdNazwaChange(EdNazwa);
  } else if (kontrolka == MemTekst) {
    MemTekst->GetLines()->Assign(Komplet->Tekst);
    MemTekst->SetReadOnly(!edycja);
    MemTekst->SetWantReturns(edycja);
  }
  TFmTRVWDDlgBase::DaneDoKontrolki(kontrolka);
}

void TFmTRVKomplet::KontrolkaDoDanych(TWinControl* kontrolka) {
  // Without the right the control's content is dropped here, but the base class still gets its
  // call.
  if (CzyEdycja()) {
    if (kontrolka == EdNazwa)
      Komplet->UstawNazwe(EdNazwa->GetText());
    else if (kontrolka == MemTekst)
      Komplet->Tekst->Assign(MemTekst->GetLines());
  }
  TFmTRVWDDlgBase::KontrolkaDoDanych(kontrolka);
}

void TFmTRVKomplet::UstawPrzyciski(TMStatusButtonBar* pasek) {
  const bool edycja = CzyEdycja();
  if (TMStatusButton* ok = pasek->FindButton("OK")) {
    ok->SetText(Komplet->CzyNowy() ? "Zapisz nowy" : "Zapisz zmiany");
    ok->SetEnabled(edycja);
    ok->SetVisible(edycja);
  }
  if (TMStatusButton* anuluj = pasek->FindButton("Anuluj"))
    anuluj->SetText(edycja ? "Wyjście bez zapisu" : "Powrót");
  TFmTRVWDDlgBase::UstawPrzyciski(pasek);
}

bool TFmTRVKomplet::PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) {
  if (przycisk->HasName("OK")) {
    // The right is tested again here and does not rest on the button being hidden or disabled.
    if (!dozwolony || !CzyEdycja()) return false;
    Zapisz();
    return true;
  }
  // "Anuluj" and the rest as in any dialog ("OK" is answered above).
  return PrzyciskOkAnuluj(przycisk, dozwolonyPodczasEdycji, dozwolony);
}

void TFmTRVKomplet::Zapisz() {
  // Must come before the rename test: CzyZmienionaNazwa looks at the set, not at the edit field,
  // so a name still waiting in the control would be missed.
  ZatwierdzKontrolki();
  if (Komplet->CzyZmienionaNazwa()) {
    // The third button is the default, so a hasty Enter gives up the save instead of touching the
    // linked goods.
    const int odpowiedz = Application->MessageBox(
        AnsiString("UWAGA: zmieniono nazwę kompletu !\r\n") +
            "Czy dla towarów dotychczas powiązanych z tym kompletem poprawić odpowiednie pole Opis ?\r\n\r\n" +
            " [TAK] - zapis zmian kompletu i poprawienie pola Opis w powiązanych towarach\r\n" +
            " [NIE] - tylko zapis zmian kompletu, mogą pozostać towary z nieprawidłowym wpisem\r\n" +
            " [ANULUJ] - rezygnacja z zapisu mian kompletu",
        "Modyfikacja kompletu", MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON3);
    if (odpowiedz == IDYES) {
      int ile = 0;
      // Passing a counter asks for the linked goods to be corrected too and returns how many were;
      // the other branches pass null and store just the set.
      Komplet->Zapisz(&ile);
      Application->MessageBox("Poprawiono odpowiednie pole Opis dla towarów: " + IntToStr(ile), "Zmieniono komplet",
                              MB_OK | MB_ICONINFORMATION);
    } else if (odpowiedz == IDNO) {
      Komplet->Zapisz(nullptr);
    } else {
      // No modal result is set, so the dialog stays open with what was typed. An exception from
      // Komplet->Zapisz has the same effect.
      return;
    }
  } else {
    Komplet->Zapisz(nullptr);
  }
  SetModalResult(mrOk);
}

void TFmTRVKomplet::EdNazwaChange(TObject* Sender) {
  (void)Sender;
  const bool inna = CzyEdycja() && Komplet->CzyInnaNazwa(EdNazwa->GetText());
  LblNazwa->GetFont()->SetColor(inna ? clRed : clWindowText);
}

bool PokazFormularzKompletu(TTRVKomplet* komplet) {
  std::unique_ptr<TFmTRVKomplet> dialog(new TFmTRVKomplet(nullptr, komplet));
  dialog->WczytajUstawieniaOkna(kKlucz, nullptr);
  dialog->OdswiezKontrolki();
  const bool ok = dialog->ShowModal() == mrOk;
  // The window settings are kept after a cancel as well as after a save.
  dialog->ZapiszUstawieniaOkna(kKlucz, nullptr);
  return ok;
}

bool EdytujKomplet(TDmTRVWDWykazy* wykazy, bool nowy, const AnsiString& nazwa) {
  TTRVKomplet komplet(wykazy);
  if (!nowy) {
    komplet.Wczytaj(nazwa, false);
  } else if (!Trim(nazwa).empty()) {
    komplet.Wczytaj(nazwa, false);
    // The clone is a loaded set with its original name cleared; nothing else sets it apart from a
    // set opened for editing. With a blank name nothing is loaded.
    komplet.NazwaOryginalna.clear();
  }
  return PokazFormularzKompletu(&komplet);
}
