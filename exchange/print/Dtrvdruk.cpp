/*
 * Runs the program's printouts through three TMPrinter objects: the main printer with preview, a
 * PDF printer and a text export. A caller hands a page builder to Drukuj or EksportujDoPDF, which
 * park it in members; the printer then calls back to read the settings, and DrukarkaBuildDoc runs
 * the builder on the progress worker. Because the builder, its hooks and Dokument are shared
 * members, one job at a time uses them and they are cleared when it ends. Settings live in the
 * Windows registry and are read again before a job. EksportujDoPDF can also wait for the finished
 * file.
 */
#include "exchange/print/Dtrvdruk.h"
#include "framework/Ftrvprot.h"

#include "context/Dwykazy.h"
#include "exchange/print/Ftrvustw.h"
#include "exchange/print/Ftrvzakr.h"
#include "framework/Ftrvprgr.h"
#include "qx7files/Mfile.h"
#include "qx7tools/Mcleanup.h"
#include "qx7tools/Velcont.h"
#include "vcl/core/Registry.h"
#include "vcl/ui/Forms.h"

#include <QDir>
#include <QPointer>
#include <QStandardPaths>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <exception>
#include <thread>
#include <vector>

namespace {

// Runs dzialanie, then porzadki; porzadki run also when dzialanie raises,
// and its error goes on.
template <class F, class G>
void WykonajIPosprzataj(F dzialanie, G porzadki) {
  // The normal call of porzadki stands outside the try block, so an error raised by porzadki
  // itself does not make it run a second time.
  try {
    dzialanie();
  } catch (...) {
    porzadki();
    throw;
  }
  porzadki();
}

// The windows open while a page builder runs on the progress worker paint
// nothing until it has ended: a list's grid moves its rows to paint them,
// and the builder reads the same rows.
class TZamrozoneOkna {
public:
  TZamrozoneOkna() {
    if (!Screen) return;
    for (int i = 0; i < Screen->GetFormCount(); ++i) {
      QWidget* w = Screen->GetForms(i)->Widget();
      // A window that is hidden or already has updates off is left out, so the destructor does not
      // switch on painting that something else had stopped.
      if (!w || !w->isVisible() || !w->updatesEnabled()) continue;
      w->setUpdatesEnabled(false);
      // QPointer becomes null when its widget is destroyed, so a window closed during the build is
      // simply skipped at the end.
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
const char* const BladPDF =
    "Błąd konfiguracji sterownika wirtualnej drukarki PDF.\r\nProszę sprawdzić konfigurację drukarek.";
// The order left, top, right, bottom is also the index passed to SetDeadMargin, so this table and
// the next must keep the same order.
const char* const NazwyMarginesow[4] = {"DeadMarginLeft", "DeadMarginTop", "DeadMarginRight", "DeadMarginBottom"};
const char* const StaryMargines[4] = {"LeftPrinterMargin", "TopPrinterMargin", "RightPrinterMargin",
                                      "BottomPrinterMargin"};

// The installed printer of that name (trimmed, any letter case); "" none.
AnsiString ZainstalowanaDrukarka(const AnsiString& nazwa) {
  const AnsiString szukana = Trim(nazwa);
  if (szukana.empty()) return "";
  // The result is the system's own spelling, not the text searched for, so it can be compared
  // directly with the current printer's name later.
  for (const std::string& n : TMPrinter::PrinterNames())
    if (SameText(Trim(n), szukana)) return Trim(n);
  return "";
}

// The installed printer or the built-in writer of that name; "" none.
AnsiString CelPDF(const AnsiString& nazwa) {
  // Tested before the installed printers, so the built-in writer is found even on a machine with
  // no printers.
  if (SameText(Trim(nazwa), SterownikPDFWbudowany)) return SterownikPDFWbudowany;
  return ZainstalowanaDrukarka(nazwa);
}

// A folder without blanks around it and without trailing separators.
AnsiString BezKoncowychSeparatorow(AnsiString folder) {
  folder = Trim(folder);
  while (!folder.empty() && (folder.back() == '\\' || folder.back() == '/'))
    folder = Trim(folder.substr(0, folder.size() - 1));
  return folder;
}

AnsiString DomyslnyFolderPDF() {
  const QString dokumenty = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // The home folder is used when Qt knows no documents folder.
  return dokumenty.isEmpty() ? AnsiString(QDir::homePath().toStdString()) : AnsiString(dokumenty.toStdString());
}

// The design-time values shared by the three printers.
void Wspolne(TMPrinter* p) {
  p->SetPortName("LPT1");
  p->SetFactor(40);
  p->SetScrollDiv(2);
  p->SetTextCondensedWidth(132);
  p->SetExportPageBreak("****************");
}

}  // namespace

// This text is saved under "PDFDriver" and compared when settings are read. Changing it would make
// saved choices of the built-in writer unrecognised, and the PDF export would then count as not
// set up.
const char* const SterownikPDFWbudowany = "Zapis PDF przez program";

// The three printers are owned by this module as components, so the destructor has nothing to
// free. They share one build handler, while only the main printer shows the settings window and
// handles special sequences.
TDmTRVDrukarka::TDmTRVDrukarka(TComponent* owner, TDmTRVWDWykazy* wykazy)
    : TDmTRVWDBase(owner),
      Wykazy(wykazy),
      Drukarka(new TMPrinter(this)),
      DrukarkaPDF(new TMPrinter(this)),
      DrukarkaDoPlikuTxt(new TMPrinter(this)) {
  PDFFolder = DomyslnyFolderPDF();
  for (TMPrinter* p : {Drukarka, DrukarkaPDF, DrukarkaDoPlikuTxt}) {
    Wspolne(p);
    p->OnBuildDoc = [this](TObject* s, TMPrintDocument* d) { DrukarkaBuildDoc(s, d); };
  }
  Drukarka->SetName("Drukarka");
  Drukarka->SetPrintOptions(mpoText);
  Drukarka->SetJobTitle("Tarvik 7");
  Drukarka->SetCharSet(mcsLatin2);
  Drukarka->OnGetSpecialBuffer = [this](TObject* s, std::string& b, TVelSetOfIntegers& k, bool& o, uint8_t r) {
    DrukarkaGetSpecialBuffer(s, b, k, o, r);
  };
  Drukarka->OnReadConfig = [this](TObject* s) { DrukarkaReadConfig(s); };
  Drukarka->OnConfig = [this](TObject* s, bool& z) { DrukarkaConfig(s, z); };
  Drukarka->OnPageRange = [this](TObject* s, bool& d, int& od, int& doS, int n, bool e) {
    DrukarkaPageRange(s, d, od, doS, n, e);
  };

  DrukarkaPDF->SetName("DrukarkaPDF");
  DrukarkaPDF->SetJobTitle("Tarvik 7");
  DrukarkaPDF->SetCharSet(mcsAnsiWindows);
  DrukarkaPDF->OnReadConfig = [this](TObject* s) { DrukarkaPDFReadConfig(s); };
  DrukarkaPDF->OnPageRange = [this](TObject* s, bool& d, int& od, int& doS, int n, bool e) {
    DrukarkaPDFPageRange(s, d, od, doS, n, e);
  };

  DrukarkaDoPlikuTxt->SetName("DrukarkaDoPlikuTxt");
  DrukarkaDoPlikuTxt->SetPrintOptions(mpoText);
  DrukarkaDoPlikuTxt->SetPrintOutput(mpoPort);
  DrukarkaDoPlikuTxt->SetPreviewPrefersText(true);
  DrukarkaDoPlikuTxt->SetDriverPrefersText(true);
  DrukarkaDoPlikuTxt->SetJobTitle("Tarvik 7 - eksport tekstowy");
  DrukarkaDoPlikuTxt->SetPreviewTitle("Eksport tekstowy");
  DrukarkaDoPlikuTxt->SetCharSet(mcsAnsiWindows);
  DrukarkaDoPlikuTxt->OnPageRange = [this](TObject* s, bool& d, int& od, int& doS, int n, bool e) {
    DrukarkaDoPlikuTxtPageRange(s, d, od, doS, n, e);
  };
}

TDmTRVDrukarka::~TDmTRVDrukarka() = default;

// The arguments are parked in members because the printer asks for pages through events while
// ModalPreview runs. The call returns after the preview closes, and the cleanup then drops the
// builder along with everything it captured.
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
  PortPrzelaczony = false;
  auto posprzataj = [this] {
    // DrukarkaReadConfig may have sent this job to the printer instead of the port. The user's
    // port setting is put back here, unless ZapiszUstawienia has meanwhile cleared the flag.
    if (PortPrzelaczony) {
      PortPrzelaczony = false;
      Drukarka->SetPrintOutput(mpoPort);
    }
    BudujStrony = nullptr;
    PrzedBudowa = nullptr;
    PoBudowie = nullptr;
    Dokument = nullptr;
    Drukarka->SetCopies(1);
  };
  WykonajIPosprzataj([this] { Drukarka->ModalPreview(); }, posprzataj);
}

// Called on the progress worker, with Dokument already set by DrukarkaBuildDoc. Without a builder
// the document simply stays as it is.
void TDmTRVDrukarka::ZbudujStrony(TFmTRVProgress* postep) {
  postep->UstawTekst1(Dokument->GetTextMode() ? "Przygotowanie stron wydruku tekstowego..."
                                              : "Przygotowanie stron wydruku graficznego...");
  if (!BudujStrony) return;
  try {
    BudujStrony(Dokument, postep);
  } catch (...) {
    // Pages built before the error are dropped, so a partial printout is not left in the document.
    Dokument->Clear();
    throw;
  }
}

void TDmTRVDrukarka::DrukarkaBuildDoc(TObject*, TMPrintDocument* dokument) {
  // Stays set after the build, until the job's cleanup, and EksportujPDFZPodgladu preserves it
  // across an export.
  Dokument = dokument;
  // Runs before the try block: if this hook raises, no pages are built and PoBudowie is not
  // called.
  if (PrzedBudowa) PrzedBudowa(this);
  try {
    // The pages are built on the progress service's worker thread; the
    // builder's error comes back here and passes on to the printout's caller.
    std::exception_ptr blad;
    bool zbudowano = false;
    {
      // The inner braces end this object's life as soon as the worker is done, so the windows
      // paint again before any error is handled.
      TZamrozoneOkna zamrozone;
      zbudowano = UruchomZPostepem(Wykazy, true, nullptr, [this, &blad](TFmTRVProgress* postep) {
        try {
          ZbudujStrony(postep);
        } catch (...) {
          // An exception cannot cross from one thread to another by itself, so it is carried over
          // as a pointer and raised again after the worker has ended.
          blad = std::current_exception();
        }
      });
    }
    if (blad || !zbudowano) {
      // A real error is raised again as it was. A false result without an error ends in Abort, the
      // VCL's silent exception, so no message follows.
      Dokument->Clear();
      if (blad) std::rethrow_exception(blad);
      Abort();
    }
  } catch (...) {
    // A failing after-build hook is added to the build's error.
    CleanUpAndRethrow([this] {
      if (PoBudowie) PoBudowie(this);
    });
  }
  // The call for a successful build stands outside the try block; inside it, an error from this
  // hook would lead to a second call.
  if (PoBudowie) PoBudowie(this);
}

void TDmTRVDrukarka::WczytajUstawienia() {
  // These fields are reset first, so a value missing from the registry gives the default and not a
  // leftover from the previous read. The printer's own properties are not reset and keep their
  // present value instead.
  Driver.clear();
  PDFDriver.clear();
  PDFFolder = DomyslnyFolderPDF();
  FullPDFPath = false;
  WaitForPDF = false;
  const std::vector<std::string> drukarki = TMPrinter::PrinterNames();
  if (!drukarki.empty() && TMPrinter::CurrentPrinterIndex() >= 0) Driver = Trim(TMPrinter::CurrentPrinterName());

  TRegistry reg;
  int liczba;
  std::string tekst;
  reg.SetRootKey(HKEY_CURRENT_USER);
  if (reg.OpenKeyReadOnly(std::string(KluczProduktu) + "Wydruki")) {
    // A value outside 0..maks becomes 0, not the nearest bound: a stored CharSet of 7 gives 0, not
    // 3.
    auto zakres = [](int v, int maks) { return v >= 0 && v <= maks ? v : 0; };
    if (reg.TryReadInteger("PrintOutput", liczba)) Drukarka->SetPrintOutput(liczba != 0 ? mpoPort : mpoPrinter);
    if (reg.TryReadInteger("ScrollDiv", liczba)) Drukarka->SetScrollDiv(liczba);
    if (reg.TryReadInteger("PreviewPrefersText", liczba)) Drukarka->SetPreviewPrefersText(liczba != 0);
    if (reg.TryReadInteger("Factor", liczba)) Drukarka->SetFactor(liczba);
    AnsiString nazwa;
    // A stored printer that is no longer installed is ignored, and Driver keeps the system's
    // current printer chosen above.
    if (!drukarki.empty() && reg.TryReadString("Driver", tekst) && !(nazwa = ZainstalowanaDrukarka(tekst)).empty())
      Driver = nazwa;
    // A name that matches neither the built-in writer nor an installed printer leaves PDFDriver
    // empty, which switches the PDF export off.
    if (reg.TryReadString("PDFDriver", tekst) && !(nazwa = CelPDF(tekst)).empty()) PDFDriver = nazwa;
    if (reg.TryReadString("PDFFolder", tekst)) PDFFolder = BezKoncowychSeparatorow(tekst);
    if (reg.TryReadInteger("FullPDFPath", liczba)) FullPDFPath = liczba == 1;
    if (reg.TryReadInteger("WaitForPDF", liczba)) WaitForPDF = liczba == 1;
    int marginesy[4];
    bool wszystkie = true;
    // The read stands on the left of && so that it runs for all four names. One missing value
    // leaves wszystkie false and no margin is set, so unread elements are not used.
    for (int i = 0; i < 4; ++i) wszystkie = reg.TryReadInteger(NazwyMarginesow[i], marginesy[i]) && wszystkie;
    if (wszystkie)
      for (int i = 0; i < 4; ++i) Drukarka->SetDeadMargin(i, marginesy[i]);
    // Orientation is a static setting of TMPrinter, so it is not limited to the main printer
    // object.
    if (reg.TryReadInteger("Orientation", liczba)) TMPrinter::SetLandscape(liczba != 0);
    if (reg.TryReadInteger("DriverPrefersText", liczba)) Drukarka->SetDriverPrefersText(liczba != 0);
    if (reg.TryReadInteger("AvoidRasterPrinting", liczba)) Drukarka->SetAvoidRasterPrinting(liczba != 0);
    if (reg.TryReadString("PortName", tekst)) Drukarka->SetPortName(Trim(tekst));
    if (reg.TryReadInteger("CharSet", liczba)) Drukarka->SetCharSet(zakres(liczba, 3));
    if (reg.TryReadInteger("Special", liczba)) Special = zakres(liczba, 2);
    if (reg.TryReadInteger("FormFeed", liczba)) Drukarka->SetFormFeed(zakres(liczba, 3));
    if (reg.TryReadInteger("SavePaper", liczba)) Drukarka->SetSavePaper(zakres(liczba, 2));
    if (reg.TryReadInteger("MinRange", liczba)) Drukarka->SetMinPageCountToQuery(liczba);
    if (reg.TryReadInteger("TextHeight", liczba)) Drukarka->SetTextHeight(liczba);
    if (reg.TryReadInteger("Indirect", liczba)) Drukarka->SetIndirect(liczba == 1);
    if (reg.TryReadInteger("ExportCharSet", liczba)) Drukarka->SetExportCharSet(zakres(liczba, 3));
    // Once the user's key opens, the machine-wide key is not consulted, even for values the user's
    // key lacks.
    return;
  }
  // The older machine-wide settings, read only.
  reg.SetRootKey(HKEY_LOCAL_MACHINE);
  if (!reg.OpenKeyReadOnly(std::string(KluczProduktu) + "Drukarka")) return;
  // The older settings stored a position in the printer list, so it is checked against the present
  // list before use.
  if (reg.TryReadInteger("DriverIndex", liczba) && liczba >= 0 && liczba < static_cast<int>(drukarki.size()))
    Driver = Trim(drukarki[static_cast<size_t>(liczba)]);
  bool style = true, sekwencje = true;
  if (reg.TryReadInteger("TextStyles", liczba)) style = liczba != 0;
  if (reg.TryReadString("PortName", tekst)) Drukarka->SetPortName(tekst);
  if (reg.TryReadInteger("CharSet", liczba)) {
    Drukarka->SetCharSet(liczba);
    Drukarka->SetExportCharSet(liczba);
  }
  if (reg.TryReadInteger("PrinterSupport", liczba)) sekwencje = liczba != 0;
  if (reg.TryReadInteger("TextHeight", liczba)) Drukarka->SetTextHeight(liczba);
  for (int i = 0; i < 4; ++i)
    if (reg.TryReadInteger(StaryMargines[i], liczba)) Drukarka->SetDeadMargin(i, liczba);
  // Code 2 also sends a form feed for sequence kind 2, code 3 only for kind 1;
  // DrukarkaGetSpecialBuffer shows the difference.
  if (reg.TryReadInteger("FormFeedOnEnd", liczba)) Drukarka->SetFormFeed(liczba != 0 ? 2 : 3);
  Drukarka->SetSavePaper(0);
  Drukarka->SetMinPageCountToQuery(1);
  // Sequences switched off win over styles switched off. PrinterSupport 0 gives 2 whatever
  // TextStyles says, TextStyles 0 alone gives 1, and otherwise the result is 0.
  Special = !sekwencje ? 2 : !style ? 1 : 0;
}

void TDmTRVDrukarka::ZapiszUstawienia() {
  TRVZapiszUstawieniaUzytkownika([&] {
    TRegistry reg;
    reg.SetRootKey(HKEY_CURRENT_USER);
    if (!reg.OpenKey(std::string(KluczProduktu) + "Wydruki", true))
      throw ERegistryException("Nie można zapisać ustawień wydruków");
    auto liczba = [&reg](const char* nazwa, int v) {
      // The old value is removed first, whatever its type, and then written anew as an integer.
      if (reg.ValueExists(nazwa)) reg.DeleteValue(nazwa);
      reg.WriteInteger(nazwa, v);
    };
    auto tekst = [&reg](const char* nazwa, const AnsiString& v) {
      if (reg.ValueExists(nazwa)) reg.DeleteValue(nazwa);
      reg.WriteString(nazwa, v);
    };
    liczba("PrintOutput", Drukarka->GetPrintOutput() == mpoPort ? 1 : 0);
    liczba("ScrollDiv", Drukarka->GetScrollDiv());
    liczba("PreviewPrefersText", Drukarka->GetPreviewPrefersText() ? 1 : 0);
    liczba("Factor", Drukarka->GetFactor());
    tekst("Driver", Driver);
    tekst("PDFDriver", PDFDriver);
    tekst("PDFFolder", Trim(PDFFolder));
    // Written as 1 or 0, because WczytajUstawienia takes only 1 as true for this value.
    liczba("FullPDFPath", FullPDFPath ? 1 : 0);
    liczba("WaitForPDF", WaitForPDF ? 1 : 0);
    for (int i = 0; i < 4; ++i) liczba(NazwyMarginesow[i], Drukarka->GetDeadMargin(i));
    liczba("Orientation", TMPrinter::GetLandscape() ? 1 : 0);
    liczba("DriverPrefersText", Drukarka->GetDriverPrefersText() ? 1 : 0);
    liczba("AvoidRasterPrinting", Drukarka->GetAvoidRasterPrinting() ? 1 : 0);
    tekst("PortName", Trim(Drukarka->GetPortName()));
    liczba("CharSet", Drukarka->GetCharSet());
    liczba("Special", Special);
    liczba("FormFeed", Drukarka->GetFormFeed());
    liczba("SavePaper", Drukarka->GetSavePaper());
    liczba("MinRange", Drukarka->GetMinPageCountToQuery());
    liczba("TextHeight", Drukarka->GetTextHeight());
    liczba("Indirect", Drukarka->GetIndirect() ? 1 : 0);
    liczba("ExportCharSet", Drukarka->GetExportCharSet());
    reg.CloseKey();
    // The output in force has just become the saved setting, so the cleanup in Drukuj must no
    // longer put the port back.
    PortPrzelaczony = false;
  });
}

bool TDmTRVDrukarka::CzyJestSterownikPDF() const { return !Trim(PDFDriver).empty(); }

void TDmTRVDrukarka::UstawDrukarke(bool pdf) {
  const AnsiString nazwa = Trim(pdf ? PDFDriver : Driver);
  // The built-in writer needs no printer.
  if (pdf && SameText(nazwa, SterownikPDFWbudowany)) return;
  const AnsiString drukarka = ZainstalowanaDrukarka(nazwa);
  if (drukarka.empty()) {
    // A PDF job must not fall through to an ordinary printer, so a missing PDF printer is an
    // error. An ordinary job keeps the current printer.
    if (pdf) throw Exception(BladPDF);
    return;
  }
  // The printer is selected only when it differs from the current one.
  if (TMPrinter::CurrentPrinterName() != drukarka) TMPrinter::SetCurrentPrinterName(drukarka);
}

bool TDmTRVDrukarka::PokazUstawienia() { return PokazUstawieniaWydrukow(this); }

void TDmTRVDrukarka::UstawEksportPDF() {
  // The export is offered in the preview only while a PDF target is set. This is called again
  // after each settings change, so the offer follows PDFDriver.
  if (CzyJestSterownikPDF())
    Drukarka->RegisterExportType("PDF", [this](TObject* s) { EksportujPDFZPodgladu(s); }, 2);
  else
    Drukarka->UnregisterExportType("PDF");
}

void TDmTRVDrukarka::DrukarkaReadConfig(TObject*) {
  // The order matters: reading the settings fills Driver and PDFDriver, which the next two calls
  // depend on.
  WczytajUstawienia();
  UstawDrukarke(false);
  UstawEksportPDF();
  // A job with print options 0 does not go to the port. It is switched to the printer for this job
  // only, and the flag tells Drukuj to undo that.
  if (Drukarka->GetPrintOptions() == 0 && Drukarka->GetPrintOutput() == mpoPort) {
    Drukarka->SetPrintOutput(mpoPrinter);
    PortPrzelaczony = true;
  }
}

void TDmTRVDrukarka::DrukarkaPDFReadConfig(TObject*) {
  WczytajUstawienia();
  UstawDrukarke(true);
  // The built-in target writes the file itself; a printer writes it by the job's title.
  DrukarkaPDF->SetPdfFileName(SameText(Trim(PDFDriver), SterownikPDFWbudowany) ? SciezkaPDF : "");
  // WczytajUstawienia fills only the main printer, so its values are copied after it has run. The
  // character set is not copied; the PDF printer keeps the one from the constructor.
  DrukarkaPDF->SetAvoidRasterPrinting(Drukarka->GetAvoidRasterPrinting());
  for (int i = 0; i < 4; ++i) DrukarkaPDF->SetDeadMargin(i, Drukarka->GetDeadMargin(i));
  DrukarkaPDF->SetDriverPrefersText(Drukarka->GetDriverPrefersText());
  DrukarkaPDF->SetFactor(Drukarka->GetFactor());
  DrukarkaPDF->SetMinPageCountToQuery(Drukarka->GetMinPageCountToQuery());
  DrukarkaPDF->SetTextNormalWidth(Drukarka->GetTextNormalWidth());
  DrukarkaPDF->SetTextCondensedWidth(Drukarka->GetTextCondensedWidth());
  DrukarkaPDF->SetTextHeight(Drukarka->GetTextHeight());
}

void TDmTRVDrukarka::DrukarkaConfig(TObject*, bool& zmieniono) {
  zmieniono = PokazUstawienia();
  // The printer is selected again even when the window reports no change, so the current printer
  // matches Driver whatever the window left selected.
  UstawDrukarke(false);
  if (zmieniono) UstawEksportPDF();
}

void TDmTRVDrukarka::DrukarkaPageRange(TObject*, bool& drukowac, int& odStrony, int& doStrony, int liczbaStron,
                                       bool eksport) {
  drukowac = ZapytajOZakresStron(odStrony, doStrony, liczbaStron, eksport);
}

// The PDF export asks no question and leaves the page range as it came.
void TDmTRVDrukarka::DrukarkaPDFPageRange(TObject*, bool& drukowac, int&, int&, int, bool) { drukowac = true; }

void TDmTRVDrukarka::DrukarkaDoPlikuTxtPageRange(TObject*, bool& drukowac, int&, int&, int, bool) {
  drukowac = true;
}

void TDmTRVDrukarka::DrukarkaGetSpecialBuffer(TObject*, AnsiString& bufor, TVelSetOfIntegers& kody,
                                              bool& obsluzono, uint8_t rodzajSekwencji) {
  // Special 0 leaves the arguments untouched, 1 blanks only sequence kinds 3 and 4, and 2 answers
  // every kind here except 9 and 10.
  if (Special == 0) return;
  if (rodzajSekwencji == 3 || rodzajSekwencji == 4) {
    bufor.clear();
    kody.Clear();
    obsluzono = true;
    return;
  }
  if (Special == 1) return;
  bufor.clear();
  kody.Clear();
  obsluzono = true;
  // With FormFeed 2 both kinds 1 and 2 get a form feed, with 1 or 3 only kind 1, with 0 neither.
  const int wysuw = Drukarka->GetFormFeed();
  switch (rodzajSekwencji) {
    case 1:
      if (wysuw != 0) TMPrinter::ConcatenateBuffer(bufor, kody, "\x0C");
      break;
    case 2:
      if (wysuw == 2) TMPrinter::ConcatenateBuffer(bufor, kody, "\x0C");
      break;
    case 6:
    case 8: TMPrinter::ConcatenateBuffer(bufor, kody, "\r\n"); break;
    case 9:
    // Kinds 9 and 10 are handed back as not handled. Any kind not listed stays handled with an
    // empty buffer.
    case 10: obsluzono = false; break;
    default: break;
  }
}

// The title is cut to a bare file name. "Faktury/FV.12.pdf" loses ".pdf", then ".12", then the
// folder part, and gives "FV". A separator inside a number counts too, so "FV 12/2024" gives
// "2024".
AnsiString TDmTRVDrukarka::NazwaPlikuPDF(const AnsiString& tytulZadania, const AnsiString& tytulPodgladu) {
  AnsiString nazwa = Trim(tytulZadania);
  if (nazwa.empty()) nazwa = Trim(tytulPodgladu);
  if (nazwa.empty()) nazwa = "Tarvik_7";
  // From the end: a dot cuts the name there; a separator ends the folder part.
  size_t i = nazwa.size();
  while (i > 0) {
    const char c = nazwa[--i];
    if (c == '.') {
      nazwa = Trim(nazwa.substr(0, i));
      // The scan restarts at the new end, because trimming may have removed more than the dot and
      // what followed it.
      i = nazwa.size();
    } else if (c == '\\' || c == '/') {
      nazwa = Trim(nazwa.substr(i + 1));
      break;
    }
  }
  return nazwa;
}

AnsiString TDmTRVDrukarka::EksportujDoPDF(uint8_t rodzaj, const AnsiString& tytulPodgladu,
                                          TTRVBudujStrony budujStrony, const AnsiString& tytulZadania, int kopie,
                                          TNotifyEvent przedBudowa, TNotifyEvent poBudowie, bool czekaj,
                                          bool dodajRozszerzenie) {
  // An empty result tells the caller that no PDF target is set; nothing has been changed by then.
  if (!CzyJestSterownikPDF()) return "";
  AnsiString nazwa = NazwaPlikuPDF(tytulZadania, tytulPodgladu);
  if (dodajRozszerzenie) nazwa += ".pdf";
  // Trailing separators are removed before one is added, so "C:\Out\" and "FV.pdf" give
  // "C:\Out/FV.pdf".
  SciezkaPDF = BezKoncowychSeparatorow(PDFFolder) + "/" + nazwa;
  DrukarkaPDF->SetPrintOptions(rodzaj);
  // A printer driver learns the file from the job's title, with or without the folder depending on
  // FullPDFPath.
  DrukarkaPDF->SetJobTitle(FullPDFPath ? SciezkaPDF : nazwa);
  DrukarkaPDF->SetPreviewTitle(tytulPodgladu);
  DrukarkaPDF->SetCopies(kopie);
  BudujStrony = std::move(budujStrony);
  PrzedBudowa = std::move(przedBudowa);
  PoBudowie = std::move(poBudowie);
  auto posprzataj = [this] {
    BudujStrony = nullptr;
    PrzedBudowa = nullptr;
    PoBudowie = nullptr;
    Dokument = nullptr;
    DrukarkaPDF->SetCopies(1);
  };
  // Files of that name written before this export do not count.
  const auto od = std::filesystem::file_time_type::clock::now() - std::chrono::milliseconds(20);
  // The start time above has to be taken before this call, otherwise a file written quickly could
  // look older than the export and be ignored.
  WykonajIPosprzataj([this] { DrukarkaPDF->PrintWithoutPreview(); }, posprzataj);
  // Either the caller or the user's setting can ask for the wait. Without it the path is returned
  // although the file may not be complete yet.
  if (czekaj || WaitForPDF) CzekajNaPlikPDF(od);
  return SciezkaPDF;
}

void TDmTRVDrukarka::CzekajNaPlikPDF(std::filesystem::file_time_type od) {
  const std::filesystem::path sciezka(SciezkaPDF);
  // The path and its text are copied into the lambda, so the worker does not read the member while
  // it waits.
  const AnsiString opis = SciezkaPDF;
  // A configured limit of zero or less is raised to one second.
  const int limit = std::max(1, SekundyCzekaniaNaPDF);
  const bool zakonczono = UruchomZPostepem(Wykazy, true, nullptr, [sciezka, opis, od, limit](TFmTRVProgress* postep) {
    postep->RozpocznijEtap("Eksport do PDF", opis);
    // The limit is measured with the steady clock, which changes to the system time do not
    // disturb; file times need the file clock used for od.
    const auto start = std::chrono::steady_clock::now();
    // No real size equals -1, so the first look cannot succeed and at least two looks are needed.
    int64_t rozmiar = -1;
    int zostalo = -1;
    for (;;) {
      if (postep->CzyPrzerwano()) Abort();
      const auto minelo = std::chrono::steady_clock::now() - start;
      if (minelo >= std::chrono::seconds(limit))
        throw Exception("Nie znaleziono pliku '" + opis + "' w ciągu " + IntToStr(limit) +
                        " s. Możliwy błąd konfiguracji drukarki PDF !");
      // The seconds left, counted down in line 1.
      const int sekundy =
          limit - static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(minelo).count());
      if (sekundy != zostalo) {
        zostalo = sekundy;
        postep->UstawTekst1("Eksport do PDF: koniec oczekiwania za " + IntToStr(zostalo) + " s");
      }
      std::error_code ec;
      // With an error code the call does not raise when the file is absent; that is an ordinary
      // state while waiting.
      const auto czas = std::filesystem::last_write_time(sciezka, ec);
      // An older file of the same name stays unnoticed until it is written again. The 20 ms taken
      // off od allow for file times coarser than the clock.
      if (!ec && czas >= od) {
        // Finished once it opens and its size holds between two looks.
        bool gotowy = false;
        try {
          TMFile plik;
          plik.SetPath(sciezka.string());
          plik.SetReadOnly(true);
          plik.Open();
          const int64_t teraz = plik.GetSize();
          plik.Close();
          // Sizes of 0, 4096 and 4096 in three looks finish at the third: an empty file does not
          // count, and the second look has nothing equal to compare with.
          gotowy = teraz > 0 && teraz == rozmiar;
          rozmiar = teraz;
        } catch (const EMFileError&) {
          // A file that cannot be opened is taken as still being written. The remembered size is
          // dropped, so two good looks in a row are needed again.
          rozmiar = -1;
        }
        if (gotowy) return;
        postep->UstawTekst3("trwa zapis pliku...");
      } else {
        postep->UstawTekst3(minelo <= std::chrono::seconds(4) ? "oczekiwanie na plik..."
                                                              : "Nie znaleziono pliku. Możliwy błąd konfiguracji !");
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
  });
  // A wait that did not finish ends in the same silent abort as an interrupted build.
  if (!zakonczono) Abort();
}

void TDmTRVDrukarka::EksportujPDFZPodgladu(TObject*) {
  // The preview is still open and needs its builder and document, but EksportujDoPDF replaces both
  // and clears them when done. They are saved here and put back on success and on error alike.
  TTRVBudujStrony zachowany = BudujStrony;
  TMPrintDocument* dokument = Dokument;
  try {
    EksportujDoPDF(Drukarka->GetPrintOptions(), Drukarka->GetPreviewTitle(), zachowany, Drukarka->GetJobTitle(),
                   Drukarka->GetCopies(), nullptr, nullptr, false, true);
  } catch (...) {
    BudujStrony = zachowany;
    Dokument = dokument;
    throw;
  }
  BudujStrony = zachowany;
  Dokument = dokument;
}

TDmTRVDrukarka* TDmTRVWDWykazy::GetDrukarka() {
  if (!Drukarka) {
    // The smart pointer holds the module until its settings have been read, so an error there
    // frees it and the next call starts afresh.
    TDataModulePtr<TDmTRVDrukarka> drukarka = MakeDataModule<TDmTRVDrukarka>(nullptr, this);
    drukarka->WczytajUstawienia();
    Drukarka = drukarka.release();
    // Two actions are registered with the settings object: one frees the module and clears the
    // pointer, so a later GetDrukarka builds a new one, and the other reads the settings again.
    ZachowajObiektUstawien(
        [this] {
          FreeDataModule(Drukarka);
          Drukarka = nullptr;
        },
        [this] { Drukarka->WczytajUstawienia(); });
  }
  return Drukarka;
}

void TDmTRVWDWykazy::DrukujZPodgladem(TTRVBudowaWydruku buduj) {
  // One copy, no hooks and an empty job title; the call returns once the preview has been closed.
  GetDrukarka()->Drukuj(2, "", std::move(buduj), "", 1, nullptr, nullptr);
}

void TDmTRVWDWykazy::DrukujZPodgladem(const AnsiString& tytulPodgladu, TTRVBudowaWydruku buduj) {
  GetDrukarka()->Drukuj(2, tytulPodgladu, std::move(buduj), "", 1, nullptr, nullptr);
}
