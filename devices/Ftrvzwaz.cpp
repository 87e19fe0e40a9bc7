#include "devices/Ftrvzwaz.h"

#include "controls/Velstbtn.h"
#include "devices/Dtrvwaga.h"
#include "framework/Utrvform.h"
#include "framework/Utrvipcw.h"
#include "qx7tools/Mexcept.h"
#include "qx7tools/Txftools.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/StdCtrls.h"

TFmTRVZwaz::TFmTRVZwaz(TComponent* owner, TDmTRVWagaPrzyKasie* waga) : TFmTRVWDDlgBase(owner), Waga(waga) {
  SetName("FmTRVZwaz");
  SetCaption("Komunikacja z wagą");
  SetBorderStyle(bsSingle);
  SetBorderIcons({biSystemMenu});
  SetClientWidth(260);
  SetClientHeight(52);

  TMStatusButtons* przyciski = StatBar->GetButtons();
  przyciski->BeginUpdate();
  TMStatusButton* anuluj = przyciski->Add();
  anuluj->SetName("Anuluj");
  anuluj->SetText("Rezygnacja");
  anuluj->SetShortCut(ShortCut(VK_ESCAPE, {}));
  anuluj->SetShortCutText("Esc");
  przyciski->EndUpdate();

  LblMasa = NowaEtykieta(this, this, "LblMasa", "Wynik ważenia:", 10, 16);
  PanMasa = new TPanel(this);
  PanMasa->SetName("PanMasa");
  PanMasa->SetParent(this);
  PanMasa->SetBounds(118, 10, 132, 28);
  PanMasa->SetBevelOuter(bvLowered);
  PanMasa->SetAlignment(taRightJustify);
  PanMasa->SetCaption("");

  Timer = new TTimer(this);
  Timer->SetName("Timer");
  Timer->SetEnabled(false);
  Timer->SetInterval(200);
  Timer->OnTimer = [this](TObject*) { TimerTimer(); };
}

void TFmTRVZwaz::DoShow() {
  TFmTRVWDDlgBase::DoShow();
  FormShow();
}

void TFmTRVZwaz::FormShow() {
  if (!pierwszePokazanie_) return;
  pierwszePokazanie_ = false;
  Timer->SetEnabled(true);
}

void TFmTRVZwaz::DaneDoKontrolki(TControl* kontrolka) {
  if (kontrolka == PanMasa) {
    PanMasa->SetCaption(JestWaga ? LiczbaDlaUzytkownika(IloscNaTekst(3, true, OstatniaWaga)) + " " : AnsiString());
    return;
  }
  TFmTRVWDDlgBase::DaneDoKontrolki(kontrolka);
}

void TFmTRVZwaz::TimerTimer() {
  Timer->SetEnabled(false);
  bool koniec = false;
  long double waga = 0;
  AnsiString kod;
  bool jest;
  try {
    jest = Waga->OdczytajWynik(koniec, waga, kod);
  } catch (const std::exception& e) {
    EMException::ShowExceptionNow(&e);
    SetModalResult(mrCancel);
    return;
  }
  if (!jest) {
    OstatniaWaga = 0;
    Kod.clear();
    if (JestWaga) {
      JestWaga = false;
      OdswiezKontrolki();
    }
    Timer->SetEnabled(true);
    return;
  }
  if (!koniec && JestWaga && TxfTools::Round(waga - OstatniaWaga, 3) == 0) {
    Timer->SetEnabled(true);
    return;
  }
  JestWaga = true;
  OstatniaWaga = waga;
  if (koniec) {
    Kod = kod;
    OdswiezKontrolki();
    PanMasa->Repaint();
    SetModalResult(mrOk);
  } else {
    Kod.clear();
    OdswiezKontrolki();
    Timer->SetEnabled(true);
  }
}

bool TFmTRVZwaz::PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) {
  return PrzyciskOkAnuluj(przycisk, dozwolonyPodczasEdycji, dozwolony);
}
