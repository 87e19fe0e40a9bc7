#include "exchange/print/Dtrvdruk.h"

#include "framework/Ftrvprgr.h"
#include "vcl/core/Registry.h"
#include "vcl/ui/Forms.h"

#include <QPointer>
#include <QWidget>

#include <exception>
#include <vector>

namespace {

// The windows open while a page builder runs on the progress worker paint
// nothing until it has ended: a list's grid moves its rows to paint them,
// and the builder reads the same rows.
class TZamrozoneOkna {
public:
  TZamrozoneOkna() {
    if (!Screen) return;
    for (int i = 0; i < Screen->GetFormCount(); ++i) {
      QWidget* w = Screen->GetForms(i)->Widget();
      if (!w || !w->isVisible() || !w->updatesEnabled()) continue;
      w->setUpdatesEnabled(false);
      okna_.emplace_back(w);
    }
  }
  ~TZamrozoneOkna() {
    for (const QPointer<QWidget>& w : okna_)
      if (w) w->setUpdatesEnabled(true);
  }
  TZamrozoneOkna(const TZamrozoneOkna&) = delete;
  TZamrozoneOkna& operator=(const TZamrozoneOkna&) = delete;

private:
  std::vector<QPointer<QWidget>> okna_;
};

const char* const KluczProduktu = "SOFTWARE\\QUILLON\\TRVWin\\";

// The installed printer of that name (trimmed, any letter case); "" none.
AnsiString ZainstalowanaDrukarka(const AnsiString& nazwa) {
  const AnsiString szukana = Trim(nazwa);
  for (const std::string& n : TMPrinter::PrinterNames())
    if (SameText(Trim(n), szukana)) return Trim(n);
  return "";
}

}  // namespace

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
      // The pages are built on the progress service's worker thread; its
      // error comes back here.
      std::exception_ptr blad;
      bool zbudowano = false;
      {
        TZamrozoneOkna zamrozone;
        zbudowano = UruchomZPostepem(Wykazy, false, nullptr, [this, &blad](TFmTRVProgress* okno) {
          try {
            BudujStrony(Dokument, okno);
          } catch (...) {
            blad = std::current_exception();
          }
        });
      }
      if (blad || !zbudowano) {
        Dokument->Clear();
        if (blad) std::rethrow_exception(blad);
        Abort();
      }
    }
  } catch (...) {
    if (PoBudowie) PoBudowie(this);
    throw;
  }
  if (PoBudowie) PoBudowie(this);
}

void TDmTRVDrukarka::WczytajUstawienia() {
  Driver.clear();
  PDFDriver.clear();
  PDFFolder = "c:";
  FullPDFPath = false;
  WaitForPDF = false;
  const std::vector<std::string> drukarki = TMPrinter::PrinterNames();
  if (!drukarki.empty()) Driver = Trim(TMPrinter::DefaultPrinterName());

  TRegistry reg;
  int liczba;
  std::string tekst;
  reg.SetRootKey(HKEY_CURRENT_USER);
  if (reg.OpenKeyReadOnly(std::string(KluczProduktu) + "Wydruki")) {
    if (!drukarki.empty()) {
      AnsiString nazwa;
      if (reg.TryReadString("Driver", tekst) && !(nazwa = ZainstalowanaDrukarka(tekst)).empty()) Driver = nazwa;
      if (reg.TryReadString("PDFDriver", tekst) && !(nazwa = ZainstalowanaDrukarka(tekst)).empty())
        PDFDriver = nazwa;
    }
    if (reg.TryReadString("PDFFolder", tekst)) {
      AnsiString folder = Trim(tekst);
      while (!folder.empty() && folder.back() == '\\') folder.pop_back();
      PDFFolder = folder;
    }
    if (reg.TryReadInteger("FullPDFPath", liczba)) FullPDFPath = liczba == 1;
    if (reg.TryReadInteger("WaitForPDF", liczba)) WaitForPDF = liczba == 1;
    if (reg.TryReadInteger("Special", liczba)) Special = liczba >= 0 && liczba <= 2 ? liczba : 0;
    return;
  }
  // The older machine-wide settings.
  reg.SetRootKey(HKEY_LOCAL_MACHINE);
  if (!reg.OpenKeyReadOnly(std::string(KluczProduktu) + "Drukarka")) return;
  if (reg.TryReadInteger("DriverIndex", liczba) && liczba >= 0 && liczba < static_cast<int>(drukarki.size()))
    Driver = Trim(drukarki[static_cast<size_t>(liczba)]);
  bool style = true, sekwencje = true;
  if (reg.TryReadInteger("TextStyles", liczba)) style = liczba != 0;
  if (reg.TryReadInteger("PrinterSupport", liczba)) sekwencje = liczba != 0;
  Special = !sekwencje ? 2 : !style ? 1 : 0;
}
