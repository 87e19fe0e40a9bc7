#include "exchange/print/Dtrvdruk.h"

TDmTRVDrukarka::TDmTRVDrukarka(TComponent* owner, TDmTRVWDWykazy* wykazy)
    : TDmTRVWDBase(owner), Wykazy(wykazy), Drukarka(new TMPrinter(this)) {
  Drukarka->SetName("Drukarka");
  Drukarka->SetPrintOptions(mpoText);
  Drukarka->SetJobTitle("Tarvik 7");
  Drukarka->OnBuildDoc = [this](TObject* sender, TMPrintDocument* dokument) { DrukarkaBuildDoc(sender, dokument); };
}

TDmTRVDrukarka::~TDmTRVDrukarka() = default;

void TDmTRVDrukarka::Drukuj(uint8_t rodzaj, const AnsiString& tytulPodgladu, TTRVBudujStrony budujStrony,
                            const AnsiString& tytulZadania, int kopie, TNotifyEvent przedBudowa,
                            TNotifyEvent poBudowie) {
  Drukarka->SetPrintOptions(rodzaj);
  Drukarka->SetJobTitle(tytulZadania);
  Drukarka->SetPreviewTitle(tytulPodgladu);
  Drukarka->SetCopies(kopie);
  BudujStrony = std::move(budujStrony);
  PrzedBudowa = std::move(przedBudowa);
  PoBudowie = std::move(poBudowie);
  auto posprzataj = [this] {
    BudujStrony = nullptr;
    PrzedBudowa = nullptr;
    PoBudowie = nullptr;
    Dokument = nullptr;
    Drukarka->SetCopies(1);
  };
  try {
    Drukarka->ModalPreview();
  } catch (...) {
    posprzataj();
    throw;
  }
  posprzataj();
}

void TDmTRVDrukarka::DrukarkaBuildDoc(TObject*, TMPrintDocument* dokument) {
  Dokument = dokument;
  if (PrzedBudowa) PrzedBudowa(this);
  try {
    if (BudujStrony) {
      try {
        BudujStrony(Dokument, nullptr);
      } catch (...) {
        Dokument->Clear();
        throw;
      }
    }
  } catch (...) {
    if (PoBudowie) PoBudowie(this);
    throw;
  }
  if (PoBudowie) PoBudowie(this);
}
