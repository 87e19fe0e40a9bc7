/*
 * Asks the user, in a modal dialog, which label printer to use, how many labels to print and
 * whether the count comes from the document's lines. ZapytajOWydrukEtykiet is the way in: it skips
 * the dialog when neither printer nor count is asked for, otherwise it shows the needed panels,
 * fills them, and copies the answers back after OK. Inside the dialog IleSztuk and IloscZPozycji
 * hold the data; KontrolkaDoDanych takes it from the controls, and DaneDoKontrolki and
 * GetTekstKontrolki put it back on screen. Panel visibility decides which of these apply, so
 * UstawPanele must run before the controls are refreshed.
 */
#include "exchange/labels/Ftrvprzet.h"

#include "controls/Trvcbox.h"
#include "controls/Veledit.h"
#include "controls/Velstbtn.h"
#include "exchange/labels/Utrvetyk.h"
#include "framework/Ftrvprot.h"
#include "framework/Utrvdlst.h"
#include "framework/Utrvform.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/StdCtrls.h"

#include <algorithm>
#include <memory>

namespace {

const char* const kKlucz = "Okna\\PrzedWydrukiemEtykiety";
constexpr int kWysokoscPanelu = 24;
constexpr int kLewaPola = 96;

TPanel* NowyPanel(TWinControl* okno, const char* nazwa, int gora, int wysokosc) {
  auto* p = new TPanel(okno);
  p->SetName(nazwa);
  p->SetParent(okno);
  p->SetBevelOuter(bvNone);
  p->SetCaption("");
  p->SetTop(gora);
  p->SetHeight(wysokosc);
  p->SetAlign(alTop);
  return p;
}

// A grid's in-place editor stands for its grid.
TWinControl* Kontrolka(TWinControl* k) {
  // While a cell is being edited the focus is in the grid's inner editor, so comparing the focused
  // control with the grid itself would fail.
  if (k && dynamic_cast<TMCustomGrid*>(k->GetParent())) return k->GetParent();
  return k;
}

// A whole number typed in the field; false for anything else.
bool Liczba(const AnsiString& tekst, int& wynik) {
  const AnsiString t = Trim(tekst);
  // Nine characters at most keep the value within int, so std::stoi below cannot overflow: the
  // largest is 999999999. On false wynik stays untouched, which KontrolkaDoDanych relies on.
  if (t.empty() || t.size() > 9) return false;
  size_t i = t[0] == '-' || t[0] == '+' ? 1 : 0;
  // A sign with no digit after it is refused; "+12" gives 12.
  if (i == t.size()) return false;
  for (size_t k = i; k < t.size(); ++k)
    if (t[k] < '0' || t[k] > '9') return false;
  wynik = std::stoi(t);
  return true;
}

}  // namespace

TFmTRVPrzedWydrukiemEtykiet::TFmTRVPrzedWydrukiemEtykiet(TComponent* owner, TTRVEtykiety* zestaw)
    : TFmTRVDialogEnterOK(owner), Zestaw(zestaw) {
  UstawDialogStaly(this, "FmTRVPrzedWydrukiemEtykiet", "Wydruk etykiet", 320);

  TMStatusButtons* przyciski = StatBar->GetButtons();
  przyciski->BeginUpdate();
  DodajPrzyciskPaska(przyciski, "OK", "OK", ShortCut(VK_F2, {}));
  DodajPrzyciskPaska(przyciski, "Anuluj", "Anuluj", ShortCut(VK_ESCAPE, {}));
  przyciski->EndUpdate();

  PanOdstep = NowyPanel(this, "PanOdstep", 0, 9);
  PanDrukarka = NowyPanel(this, "PanDrukarka", 9, kWysokoscPanelu);
  LblDrukarka = NowaEtykieta(PanDrukarka, PanDrukarka, "LblDrukarka", "Drukarka:", 12, 4);
  CbDrukarka = new TTRVComboBox(PanDrukarka);
  CbDrukarka->SetName("CbDrukarka");
  CbDrukarka->SetParent(PanDrukarka);
  CbDrukarka->SetBounds(kLewaPola, 0, 212, 23);
  CbDrukarka->SetTabOrder(0);
  LblDrukarka->SetFocusControl(CbDrukarka);

  PanIleSztuk = NowyPanel(this, "PanIleSztuk", 9 + kWysokoscPanelu, kWysokoscPanelu);
  LblIleSztuk = NowaEtykieta(PanIleSztuk, PanIleSztuk, "LblIleSztuk", "Ile sztuk:", 12, 4);
  MEdIleSztuk = new TMEditor(PanIleSztuk);
  MEdIleSztuk->SetName("MEdIleSztuk");
  MEdIleSztuk->SetParent(PanIleSztuk);
  MEdIleSztuk->SetBounds(kLewaPola, 0, 72, 23);
  MEdIleSztuk->SetEditStyle(mesUpDown);
  MEdIleSztuk->SetAlignment(maRightBottom);
  // Room for one digit too many, so that a count above 999 can be corrected.
  MEdIleSztuk->SetEditLimit(4);
  MEdIleSztuk->SetTabStop(true);
  // Tab order counts within the parent, so the control in each panel can be 0; the order between
  // the panels is set at the end of the constructor.
  MEdIleSztuk->SetTabOrder(0);
  PodlaczTekstyEdytora(this, MEdIleSztuk);
  MEdIleSztuk->OnButtonClick = [this](TMCustomGrid* s, int c, int r, bool& d) { MEdIleSztukButtonClick(s, c, r, d); };

  PanelIloscZPozycji = NowyPanel(this, "PanelIloscZPozycji", 9 + 2 * kWysokoscPanelu, kWysokoscPanelu);
  CBIloscZPozycji = new TCheckBox(PanelIloscZPozycji);
  CBIloscZPozycji->SetName("CBIloscZPozycji");
  CBIloscZPozycji->SetParent(PanelIloscZPozycji);
  CBIloscZPozycji->SetBounds(kLewaPola, 2, 216, 21);
  CBIloscZPozycji->SetCaption("Ilość sztuk z pozycji dokumentu");
  CBIloscZPozycji->SetTabOrder(0);
  CBIloscZPozycji->OnClick = [this](TObject* s) { CBIloscZPozycjiClick(s); };

  PanOdstep->SetTabOrder(0);
  PanDrukarka->SetTabOrder(1);
  PanIleSztuk->SetTabOrder(2);
  PanelIloscZPozycji->SetTabOrder(3);
  UstawPanele(true, true, true);
}

// Shows the wanted panels and fits the window to them. The tops 0, 9, 33 and 57 only fix the
// stacking order; alignment then closes the gaps left by hidden panels.
void TFmTRVPrzedWydrukiemEtykiet::UstawPanele(bool drukarka, bool ileSztuk, bool iloscZPozycji) {
  PanDrukarka->SetVisible(drukarka);
  PanIleSztuk->SetVisible(ileSztuk);
  PanelIloscZPozycji->SetVisible(iloscZPozycji);
  // Top-aligned panels keep their order when shown again.
  PanOdstep->SetTop(0);
  PanDrukarka->SetTop(9);
  PanIleSztuk->SetTop(9 + kWysokoscPanelu);
  PanelIloscZPozycji->SetTop(9 + 2 * kWysokoscPanelu);
  // One visible panel gives a height of 88, all three give 136.
  SetHeight(64 + kWysokoscPanelu * (int(drukarka) + int(ileSztuk) + int(iloscZPozycji)));
}

bool TFmTRVPrzedWydrukiemEtykiet::EnterZatwierdza(TWinControl* kontrolka) const {
  // Enter confirms from the count field, or from anywhere when exactly one of the printer and
  // count panels is shown. With both visible, Enter on the printer list does not confirm, so the
  // user can still go on to the count.
  return Kontrolka(kontrolka) == MEdIleSztuk || PanDrukarka->GetVisible() != PanIleSztuk->GetVisible();
}

void TFmTRVPrzedWydrukiemEtykiet::GetTekstKontrolki(AnsiString& tekst, TWinControl* kontrolka, bool doWyswietlenia) {
  // The editor shows the stored count, not a text of its own, so a change of IleSztuk appears once
  // the view is reset.
  if (kontrolka == MEdIleSztuk && PanIleSztuk->GetVisible()) tekst = IntToStr(IleSztuk);
  TFmTRVWDDlgBase::GetTekstKontrolki(tekst, kontrolka, doWyswietlenia);
}

void TFmTRVPrzedWydrukiemEtykiet::KontrolkaDoDanych(TWinControl* kontrolka) {
  if (kontrolka == MEdIleSztuk && PanIleSztuk->GetVisible()) {
    // Starts from the current count, so an empty or unreadable text such as "abc" keeps the old
    // number.
    int ile = IleSztuk;
    Liczba(MEdIleSztuk->GetText(), ile);
    if (ile <= 0 || ile >= 1000) {
      // Out of range goes to the nearer limit: 0 or -5 becomes 1, 1000 becomes 999. The corrected
      // number is shown and Abort then stops the action that caused the transfer, so the user sees
      // the change before going on.
      IleSztuk = ile <= 0 ? 1 : 999;
      DaneDoKontrolki(MEdIleSztuk);
      Abort();
    }
    IleSztuk = ile;
  } else if (kontrolka == CBIloscZPozycji && PanelIloscZPozycji->GetVisible()) {
    IloscZPozycji = CBIloscZPozycji->GetChecked();
    DaneDoKontrolki(CBIloscZPozycji);
    DaneDoKontrolki(MEdIleSztuk);
  }
  TFmTRVWDDlgBase::KontrolkaDoDanych(kontrolka);
}

void TFmTRVPrzedWydrukiemEtykiet::DaneDoKontrolki(TControl* kontrolka) {
  if (kontrolka == MEdIleSztuk) {
    // The open in-place editor is dropped first, as it would otherwise keep showing the typed text
    // over the refreshed cell.
    MEdIleSztuk->DiscardEditor();
    MEdIleSztuk->ResetView();
  } else if (kontrolka == CBIloscZPozycji && PanelIloscZPozycji->GetVisible()) {
    {
      // Setting Checked from code fires OnClick in the VCL, and that handler calls
      // ZmianaKontrolki. The flag marks the change as the program's own, and the inner block
      // lowers it again right after the assignment.
      TTRVFlaga flaga(WTrakcieZmiany);
      CBIloscZPozycji->SetChecked(IloscZPozycji);
    }
    // A count taken from the document's lines makes the typed one irrelevant, so the field is
    // disabled and greyed; IleSztuk itself is kept and returns when the box is cleared.
    MEdIleSztuk->SetEnabled(!IloscZPozycji);
    MEdIleSztuk->GetFont()->SetColor(IloscZPozycji ? clInactiveCaptionText : clWindowText);
    DaneDoKontrolki(MEdIleSztuk);
  }
  TFmTRVWDDlgBase::DaneDoKontrolki(kontrolka);
}

bool TFmTRVPrzedWydrukiemEtykiet::PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji,
                                                  bool dozwolony) {
  return PrzyciskOkAnuluj(przycisk, dozwolonyPodczasEdycji, dozwolony, [this] {
    // Checked only when the printer was asked for, because otherwise the list is never filled and
    // its index means nothing. Abort leaves before the result is given, so the dialog stays open
    // for a choice.
    if (PanDrukarka->GetVisible()) {
      const int i = CbDrukarka->GetItemIndex();
      if (i < 0 || i >= CbDrukarka->GetItems()->GetCount()) {
        Application->MessageBox("Nie wybrano drukarki etykiet", "Niekompletne dane", MB_OK | MB_ICONWARNING);
        Abort();
      }
    }
    return true;
  });
}

void TFmTRVPrzedWydrukiemEtykiet::MEdIleSztukButtonClick(TMCustomGrid*, int, int, bool& Down) {
  MEdIleSztuk->HideEditorNoMove();
  // Steps from the stored count and stops at the limits: up from 999 stays 999, down from 1 stays
  // 1.
  IleSztuk = std::clamp(IleSztuk + (Down ? -1 : 1), 1, 999);
  TTRVFlaga flaga(WTrakcieZmiany);
  DaneDoKontrolki(MEdIleSztuk);
}

void TFmTRVPrzedWydrukiemEtykiet::CBIloscZPozycjiClick(TObject* Sender) { ZmianaKontrolki(Sender); }

bool ZapytajOWydrukEtykiet(TTRVEtykiety* zestaw, int& indeks, int& ilosc, bool pytajODrukarke, bool pytajOIlosc,
                           bool seria, bool& iloscZPozycji, bool pokazIloscZPozycji) {
  // With nothing to ask, the caller's printer index must already be valid. A single print goes
  // ahead at once and a series needs a Yes; ilosc and iloscZPozycji are left as they came.
  if (!pytajODrukarke && !pytajOIlosc) {
    if (indeks < 0 || indeks >= zestaw->GetIloscDrukarek()) return false;
    if (!seria) return true;
    return Application->MessageBox("Czy wydrukować po jednej etykiecie dla każdej pozycji dokumentu ?",
                                   "Wydruk serii etykiet", MB_YESNO | MB_ICONQUESTION) == IDYES;
  }
  // Created without an owner, so the unique_ptr alone frees the window, also when something below
  // raises.
  auto okno = std::make_unique<TFmTRVPrzedWydrukiemEtykiet>(nullptr, zestaw);
  okno->SetCaption(seria ? "Wydruk serii etykiet" : "Wydruk etykiet");
  okno->WczytajUstawieniaOkna(kKlucz, nullptr);
  okno->UstawPanele(pytajODrukarke, pytajOIlosc, pokazIloscZPozycji);
  if (pytajODrukarke) {
    zestaw->WypelnijListeDrukarek(okno->CbDrukarka->GetItems(), false, true);
    // An index outside the list becomes "nothing selected", and OK then insists on a choice. This
    // writes to the caller's variable already, so it can hold -1 even after Cancel.
    if (indeks < 0 || indeks >= okno->CbDrukarka->GetItems()->GetCount()) indeks = -1;
    okno->CbDrukarka->SetItemIndex(indeks);
    okno->SetActiveControl(okno->CbDrukarka);
  } else {
    okno->SetActiveControl(okno->MEdIleSztuk);
  }
  // Must come before the refresh, which draws the count from this field.
  okno->IleSztuk = ilosc;
  okno->OdswiezKontrolki();
  const bool ok = okno->ShowModal() == mrOk;
  if (ok) {
    // Only answers to questions that were shown are copied back; the other arguments keep the
    // caller's values.
    if (pytajODrukarke) indeks = okno->CbDrukarka->GetItemIndex();
    if (pytajOIlosc) ilosc = okno->IleSztuk;
    if (pokazIloscZPozycji) iloscZPozycji = okno->IloscZPozycji;
  }
  // Window settings are saved after Cancel as well as after OK.
  okno->ZapiszUstawieniaOkna(kKlucz, nullptr);
  return ok;
}
