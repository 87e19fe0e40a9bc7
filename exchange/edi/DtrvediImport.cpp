#include "exchange/edi/DtrvediImport.h"

#include "vcl/core/Classes.h"
#include "vcl/core/Registry.h"
#include "vcl/ui/Forms.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace {

const char* const kTytulUsuwania = "Usuwanie pliku EDI";

void Ostrzez(const AnsiString& tekst) { Application->MessageBox(tekst, kTytulUsuwania, MB_OK | MB_ICONWARNING); }

// The canonical form of an existing path; empty when it cannot be resolved.
fs::path Kanoniczna(const fs::path& p) {
  std::error_code ec;
  fs::path w = fs::canonical(p, ec);
  return ec ? fs::path() : w;
}

}  // namespace

AnsiString KatalogEDI() {
  TRegistry reg;
  reg.SetRootKey(HKEY_LOCAL_MACHINE);
  std::string katalog;
  if (reg.OpenKeyReadOnly("\\SOFTWARE\\QUILLON\\TRVWin\\EDI") && reg.TryReadString("Katalog", katalog) &&
      !Trim(katalog).empty())
    return fs::path(Trim(katalog)).lexically_normal().string();
  return (fs::path(Application->GetExeName()).parent_path() / "EDI").string();
}

bool CzyPlikWKatalogach(const AnsiString& plik, const std::vector<AnsiString>& katalogi) {
  const fs::path p = Kanoniczna(fs::path(plik));
  if (p.empty()) return false;
  for (const AnsiString& k : katalogi) {
    if (Trim(k).empty()) continue;
    const fs::path katalog = Kanoniczna(fs::path(Trim(k)));
    if (katalog.empty()) continue;
    const fs::path wzgledna = p.lexically_relative(katalog);
    if (!wzgledna.empty() && *wzgledna.begin() != ".." && wzgledna != ".") return true;
  }
  return false;
}

int PrzeniesPlikiEDIDoUsunietych(const TStringList* pliki, const std::vector<AnsiString>& dozwolone) {
  int przeniesione = 0;
  for (int i = 0; pliki && i < pliki->GetCount(); ++i) {
    const AnsiString nazwa = Trim(pliki->GetStrings(i));
    if (nazwa.empty()) continue;
    std::error_code ec;
    if (!fs::is_regular_file(fs::path(nazwa), ec)) {
      Ostrzez("Nie znaleziono wskazanego pliku na dysku");
      continue;
    }
    if (!CzyPlikWKatalogach(nazwa, dozwolone)) {
      Ostrzez("Plik '" + nazwa + "' nie leży w katalogu EDI.\r\nPlik EDI nie zostanie usunięty.");
      continue;
    }
    if (Application->MessageBox("Czy usunąć plik EDI '" + nazwa + "' ?", kTytulUsuwania,
                                MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
      continue;
    const fs::path plik = Kanoniczna(fs::path(nazwa));
    const fs::path katalog = plik.parent_path() / "Usuniete";
    fs::create_directories(katalog, ec);
    if (ec || !fs::is_directory(katalog)) {
      Ostrzez("Nie można utworzyć katalogu '" + katalog.string() + "'\r\nPlik EDI nie zostanie usunięty.");
      continue;
    }
    fs::path cel = katalog / plik.filename();
    for (int n = 1; fs::exists(cel, ec) && n <= 999; ++n) {
      char rozszerzenie[8];
      std::snprintf(rozszerzenie, sizeof rozszerzenie, ".%03d", n);
      cel = katalog / plik.filename();
      cel.replace_extension(rozszerzenie);
    }
    if (fs::exists(cel, ec)) {
      Ostrzez("Nie można przenieść pliku do katalogu usuniętych.\r\nPlik '" + cel.string() +
              "' już istnieje.\r\nW związku z tym plik EDI nie zostanie usunięty.");
      continue;
    }
    fs::rename(plik, cel, ec);
    if (ec) {
      Ostrzez("Nie można przenieść pliku '" + nazwa + "' do katalogu '" + katalog.string() + "'.\r\n" + ec.message());
      continue;
    }
    ++przeniesione;
  }
  return przeniesione;
}
