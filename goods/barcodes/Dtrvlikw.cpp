#include "goods/barcodes/Dtrvlikw.h"

int RozpoznajRodzajKodu(AnsiString& kod, bool obetnij) {
  kod = Trim(kod);
  const std::string cyfry = "0123456789";
  if (kod.find('?') != std::string::npos && kod.find_first_not_of(cyfry + "?") == std::string::npos &&
      kod.size() == 13 && kod[0] == '2') {
    const std::size_t p = kod.find('?');
    if (p > 2) {
      kod.resize(p);
      if (obetnij) {
        std::string reszta = kod.substr(2);
        const std::size_t pierwsza = reszta.find_first_not_of('0');
        if (pierwsza != std::string::npos) reszta.erase(0, pierwsza);
        kod = reszta;
      }
      return 5;
    }
  }
  if (kod.find_first_not_of(cyfry) != std::string::npos) return 0;
  switch (kod.size()) {
    case 7:
      kod.insert(0, "0");
      return 4;
    case 8:
      return kod[0] == '0' ? 4 : 1;
    case 11:
      kod.insert(0, "0");
      return 3;
    case 12:
      return 3;
    case 13:
      return 2;
    default:
      return 0;
  }
}
