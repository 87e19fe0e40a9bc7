#include "framework/Ftrvwddg.h"

#include "controls/Velstbtn.h"
#include "framework/Ftrvprot.h"
#include "trvdb/Trvbaza.h"

TFmTRVWDDlgBase::TFmTRVWDDlgBase(TComponent* AOwner) : TFmTRVWDBase(AOwner) {
  StatBar = TRVNowyPasek(this);
  TRVPrzygotujPasek(StatBar, [this](TMStatusButtonBar* Sender, TMStatusButton* AButton, bool& Handled) {
    StatBarButtonClick(Sender, AButton, Handled);
  });
}

TFmTRVWDDlgBase::~TFmTRVWDDlgBase() = default;

void TFmTRVWDDlgBase::DodajOkIAnuluj(const AnsiString& ok, const AnsiString& anuluj, const AnsiString& skrotOk) {
  TMStatusButtons* przyciski = StatBar->GetButtons();
  przyciski->BeginUpdate();
  TMStatusButton* przyciskOk = przyciski->Add();
  przyciskOk->SetName("OK");
  przyciskOk->SetText(ok);
  przyciskOk->SetShortCut(ShortCut(VK_F2, {}));
  if (!skrotOk.empty()) przyciskOk->SetShortCutText(skrotOk);
  TMStatusButton* przyciskAnuluj = przyciski->Add();
  przyciskAnuluj->SetName("Anuluj");
  przyciskAnuluj->SetText(anuluj);
  przyciskAnuluj->SetShortCut(ShortCut(VK_ESCAPE, {}));
  przyciski->EndUpdate();
}

bool TFmTRVWDDlgBase::PrzyciskOkAnuluj(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony,
                                       const std::function<bool()>& zamknac) {
  if (przycisk->HasName("OK")) {
    if (!dozwolony) return false;
    ZatwierdzKontrolki();
    if (!zamknac || zamknac()) SetModalResult(mrOk);
    return true;
  }
  if (przycisk->HasName("Anuluj")) {
    if (!dozwolony) return false;
    SetModalResult(mrCancel);
    return true;
  }
  return TFmTRVWDDlgBase::PrzyciskStatusu(przycisk, dozwolonyPodczasEdycji, dozwolony);
}

void TFmTRVWDDlgBase::Notification(TComponent* AComponent, TOperation Operation) {
  TFmTRVWDBase::Notification(AComponent, Operation);
  if (Operation == TOperation::opRemove && AComponent == StatBar) StatBar = nullptr;
}

void TFmTRVWDDlgBase::UstawStan() {
  if (!StatBar) return;
  TRVUstawStanPaska(StatBar, [this] { UstawPrzyciski(StatBar); });
}

void TFmTRVWDDlgBase::StatBarButtonClick(TMStatusButtonBar* Sender, TMStatusButton* AButton, bool& Handled) {
  (void)Sender;
  TRVKlikPaska(*this, AButton, Handled, !EnterTylkoWKontrolce);
}

bool PotwierdzOperacjeSerwisowa(TTRVBazaDanych* baza, int operacja, const AnsiString& pytanie,
                                const AnsiString& tytul) {
  if (Application->MessageBox(pytanie, tytul, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES) return false;
  baza->WeryfikacjaHaslaPrzedOperacjaSerwisowa(operacja);
  return true;
}
