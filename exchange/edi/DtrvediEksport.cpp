// TDmTRVEDI: the export of a price-schedule entry through the chosen driver.
#include "context/Dwykazy.h"
#include "devices/Utrvster.h"
#include "exchange/edi/Dtrvedi.h"
#include "exchange/edi/Ftrvwyedi.h"
#include "exchange/edi/Utrvpedi.h"
#include "framework/Ftrvprgr.h"
#include "framework/Utrvwder.h"
#include "qx7files/Mfile.h"
#include "qx7tools/Velcont.h"
#include "vcl/ui/Dialogs.h"
#include "vcl/ui/Forms.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Forgets the entries and closes the file on every path.
struct ZamknijEksport {
  // Not owned; it must outlive the guard, which lives inside a method of the same object.
  TDmTRVEDI* edi;
  ~ZamknijEksport() {
    edi->WpisZak = nullptr;
    edi->WpisSp = nullptr;
    edi->Towary = nullptr;
    if (edi->PlikExp->GetActive()) edi->PlikExp->Close();
  }
};

// Gives the local-files lock back when the scope ends, also when Abort or an error unwinds it.
struct ZwolnijBlokade {
  TDmTRVWDWykazy* wykazy;
  ~ZwolnijBlokade() { wykazy->OdblokujPlikiLokalne(); }
};

}  // namespace

void TDmTRVEDI::SprawdzWyborFormatu(bool pokazacListe) {
  if (LiczbaSterownikow() == 0) throw ETRVWDError(2856);
  // With the choice list shown the user picks a format there, so the stored Konwerter need not
  // name a driver yet.
  if (pokazacListe) return;
  const int nr = NumerKonwertera();
  if (nr < 0 || nr >= LiczbaSterownikow()) throw ETRVWDError(2855);
}

void TDmTRVEDI::EksportujWpisHarmonogramu(TDmTRVHarmWpis* wpisZak, TDmTRVHarmWpis* wpisSp,
                                          TVelListOfIntegers* towary) {
  Wykazy->ZablokujPlikiLokalne(true, "Eksport EDI wpisu HZC");
  // Built only after the lock call has returned: if that call raises, nothing is unlocked.
  ZwolnijBlokade blokada{Wykazy};
  WybierzFormatEDI(this);
  const fs::path katalog(UstawSterownikIKatalog());
  // UstawSterownikIKatalog resolves Konwerter into Sterownik, so the format must be settled before
  // this and every later use of Sterownik.
  PlikExp->SetPath((katalog / "EDI.exp").string());

  Dokument = nullptr;
  WpisZak = wpisZak;
  WpisSp = wpisSp;
  Towary = towary;
  {
    // The inner scope ends before the conversion, so EDI.exp is closed by the time the driver is
    // given its path.
    ZamknijEksport zamknij{this};
    if (!UruchomZPostepem(Wykazy, Sterownik->Sterownik->PrzerywalnaAnaliza != 0, nullptr,
                          [this](TFmTRVProgress* okno) { PrzygotujEksportEDI(okno); }))
      Abort();
    if (!EksportDozwolony) Abort();
    if (PokazDialog && !SaveDlg->Execute()) Abort();
    PlikExp->Open();
    // Each export reuses the same EDI.exp; ending the file at position 0 keeps the tail of a
    // longer earlier export from following a shorter new one.
    PlikExp->SetPointer(0);
    PlikExp->SetEof();
    if (!UruchomZPostepem(Wykazy, true, nullptr, [this](TFmTRVProgress* okno) { EksportujDokumentEDI(okno); }))
      Abort();
  }
  // The entries are already forgotten here; the conversion works from the file alone. A stopped
  // conversion gives false and shows no warning.
  const bool przekonwertowano = UruchomZPostepem(Wykazy, Sterownik->Sterownik->PrzerywalnaKonwersja != 0, nullptr,
                                                 [this](TFmTRVProgress* okno) { KonwertujEksportEDI(okno); });
  // The driver says through the flag whether it made the target file.
  if (przekonwertowano && !EksportDozwolony)
    Application->MessageBox("Sterownik EDI nie utworzył pliku docelowego.", "Eksport EDI", MB_OK | MB_ICONWARNING);
}

void TDmTRVEDI::PrzygotujEksportEDI(TFmTRVProgress* okno) {
  if (okno) okno->UstawTekst1("Analiza sytuacji przed eksportem EDI");
  AnsiString nazwa, tekst, filtr;
  // Both answers start as false, so a driver that leaves them alone refuses the export.
  EksportDozwolony = false;
  PokazDialog = false;
  SterownikEDIPrzedEksportem(Sterownik->Sterownik, this, nazwa, -1, EksportDozwolony, PokazDialog, tekst, filtr);
  SaveDlg->SetFileName(nazwa);
  SaveDlg->SetFilter(filtr);
}

void TDmTRVEDI::EksportujDokumentEDI(TFmTRVProgress* okno) {
  if (okno) {
    okno->UstawTekst1("Eksport wpisu do EDI");
    okno->UstawTekst2("Eksport danych nagłówkowych");
  }
  // The lines read the goods through the buffer.
  Wykazy->OdswiezBuforTowarow(false);
  ZapiszPlikWpisuEDI(this, [&](int i, int ile) {
    if (i < 0) {
      if (okno) okno->UstawTekst2("Eksport linii towarowych");
      return;
    }
    if (PrzedLiniaEksportu) PrzedLiniaEksportu(okno, i);
    if (i % 100 == 0) {
      if (okno && okno->CzyPrzerwano()) Abort();
      if (okno) okno->UstawProcent(i * 100 / ile);
    }
  });
  if (okno) okno->UstawProcent(-1);
}

void TDmTRVEDI::KonwertujEksportEDI(TFmTRVProgress* okno) {
  if (okno) okno->UstawTekst1("Konwersja dokumentu do docelowego formatu EDI");
  SterownikEDIEksportujDokument(Sterownik->Sterownik, this, PlikExp->GetPath(), EksportDozwolony,
                                SaveDlg->GetFileName());
}
