#include "export/Cpelt1Plik.h"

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
