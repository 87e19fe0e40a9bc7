#include "export/Cpelt1Plik.h"

#include "qx7files/Mfile.h"
#include "vcl/ui/Dialogs.h"
#include "vcl/ui/Forms.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

AnsiString NazwaTymczasowa(const AnsiString& sciezka) { return sciezka + ".tmp"; }

void ZakonczPlikEksportu(const AnsiString& sciezka, const AnsiString& sciezkaArchiwum, bool udany) {
  if (sciezka.empty()) return;
  const AnsiString tymczasowa = NazwaTymczasowa(sciezka);
  std::error_code blad;
  if (udany) {
    fs::rename(std::string(tymczasowa), std::string(sciezka), blad);
    if (blad)
      throw Exception("Nie można zapisać pliku " + sciezka + "\nPrzelewy pozostały w pliku " + tymczasowa + ".");
    return;
  }
  fs::remove(std::string(tymczasowa), blad);
  if (!sciezkaArchiwum.empty() && fs::is_regular_file(std::string(sciezkaArchiwum), blad) &&
      fs::file_size(std::string(sciezkaArchiwum), blad) == 0 && !blad)
    fs::remove(std::string(sciezkaArchiwum), blad);
}

AnsiString KomunikatRozliczonych(const std::vector<AnsiString>& rozliczone) {
  AnsiString tekst = "Eksport nie został zakończony, plik eksportu nie został zapisany.\r\nRozliczono dokumenty: ";
  for (size_t i = 0; i < rozliczone.size(); ++i) tekst += (i ? ", " : "") + rozliczone[i];
  return tekst;
}

TPlikiEksportu::TPlikiEksportu() = default;
TPlikiEksportu::~TPlikiEksportu() = default;

namespace {

AnsiString NazwaZeSciezki(const AnsiString& sciezka) {
  const size_t p = sciezka.find_last_of('/');
  return p == std::string::npos ? sciezka : sciezka.substr(p + 1);
}

std::unique_ptr<TMFile> OtworzOdPoczatku(const AnsiString& sciezka) {
  auto plik = std::make_unique<TMFile>();
  plik->SetPath(sciezka);
  plik->SetReadOnly(false);
  plik->Open();
  plik->SetPointer(0);
  return plik;
}

}  // namespace

bool OtworzPlikiEksportu(TSaveDialog* dialog, const AnsiString& katalogWymiany, const AnsiString& nazwa,
                         const AnsiString& katalogArchiwum, const AnsiString& nazwaArchiwum, TPlikiEksportu& pliki) {
  pliki.Eksport.reset();
  pliki.Archiwum.reset();
  pliki.Sciezka.clear();
  pliki.SciezkaArchiwum.clear();
  try {
    dialog->SetFileName(katalogWymiany + "/" + nazwa);
    dialog->SetInitialDir(katalogWymiany);
    if (!dialog->Execute()) return false;
    AnsiString sciezka = dialog->GetFileName();
    // The default extension from the dialog's filter ("*.pli)|" gives "pli").
    const AnsiString filtr = dialog->GetFilter();
    AnsiString rozszerzenie;
    if (size_t p = filtr.find("*."); p != std::string::npos) {
      size_t k = filtr.find(")|");
      if (k != std::string::npos && k > p + 2) rozszerzenie = filtr.substr(p + 2, k - p - 2);
    }
    const AnsiString wybrana = NazwaZeSciezki(sciezka);
    const size_t kropka = wybrana.find_last_of('.');
    if (kropka == std::string::npos)
      sciezka += "." + rozszerzenie;
    else if (kropka == wybrana.size() - 1)
      sciezka += rozszerzenie;
    // The question is about the file that will be written.
    if (FileExists(sciezka)) {
      if (Application->MessageBox("Plik " + sciezka + " już istnieje. Czy usunąć go?", "UWAGA", MB_OKCANCEL) != IDOK)
        return false;
      fs::remove(std::string(sciezka));
    }
    pliki.Sciezka = sciezka;
    // Written under a temporary name until the run ends well.
    const AnsiString tymczasowa = NazwaTymczasowa(sciezka);
    std::error_code bladUsuwania;
    fs::remove(std::string(tymczasowa), bladUsuwania);
    pliki.Eksport = OtworzOdPoczatku(tymczasowa);

    if (!katalogArchiwum.empty()) {
      AnsiString sciezkaArchiwum;
      std::error_code blad;
      if (katalogArchiwum == katalogWymiany)
        sciezkaArchiwum = katalogArchiwum + "/Arch_" + nazwaArchiwum;
      else if (DirectoryExists(katalogArchiwum))
        sciezkaArchiwum = katalogArchiwum + "/" + nazwaArchiwum;
      else if (fs::create_directories(std::string(katalogArchiwum), blad) && !blad)
        sciezkaArchiwum = katalogArchiwum + "/" + nazwaArchiwum;
      else {
        Application->MessageBox("Błąd tworzenia folderu archiwum " + katalogArchiwum +
                                    "\narchiwa zostaną zapisane do: " + katalogWymiany,
                                "Informacja", MB_OK);
        sciezkaArchiwum = katalogWymiany + "/Arch_" + nazwaArchiwum;
      }
      pliki.Archiwum = OtworzOdPoczatku(sciezkaArchiwum);
      pliki.SciezkaArchiwum = sciezkaArchiwum;
    }
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception&) {
    // The temporary export file opened here goes with it.
    if (pliki.Eksport) {
      const std::string tymczasowa = pliki.Eksport->GetPath();
      pliki.Eksport.reset();
      std::error_code blad;
      fs::remove(tymczasowa, blad);
    }
    pliki.Archiwum.reset();
    pliki.Sciezka.clear();
    pliki.SciezkaArchiwum.clear();
    Application->MessageBox("Błąd otwarcia pliku " + nazwa + "\nByć może plik jest używany przez inną aplikację.",
                            "UWAGA", MB_OK);
    return false;
  }
  return true;
}
