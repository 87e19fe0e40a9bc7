#include "contractors/Ftrvkont.h"

#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/Utf8.h"
#include "qx7data/Mcfgset.h"

#include <set>
#include <vector>

namespace utf8 = vcl::utf8;

namespace {

bool SameCyfry(const AnsiString& tekst) {
  for (char c : tekst)
    if (c < '0' || c > '9') return false;
  return true;
}

// The stored entries in their order, one per name (names compare trimmed,
// ignoring case; a later value replaces an earlier one).
class TZapisane : public TTRVZbiorParametrow {
public:
  void DodajParametr(const std::string& nazwa, const std::string& wartosc, int) override {
    for (auto& w : Wpisy)
      if (AnsiCompareText(Trim(w.first), Trim(nazwa)) == 0) {
        w.second = wartosc;
        return;
      }
    Wpisy.emplace_back(nazwa, wartosc);
  }
  int IloscParametrow() const override { return static_cast<int>(Wpisy.size()); }
  void PodajParametr(int i, std::string& nazwa, std::string& wartosc, int& tag) const override {
    nazwa = Wpisy.at(i).first;
    wartosc = Wpisy.at(i).second;
    tag = 0;
  }
  std::vector<std::pair<AnsiString, AnsiString>> Wpisy;
};

}  // namespace

TTRVListaKontBankowych::TTRVListaKontBankowych(TDmTRVWDWykazy* wykazy) : Wykazy(wykazy), Konta(new TMConfig()) {}

TTRVListaKontBankowych::~TTRVListaKontBankowych() { delete Konta; }

void TTRVListaKontBankowych::Wyczysc() { Konta->GetParams()->Clear(); }

void TTRVListaKontBankowych::Wczytaj() {
  Wyczysc();
  Wykazy->WczytajGrupeUstawien(Wykazy->CfgFirma, "Firma");
  // The stored names are read as they are: a name the configuration set
  // would refuse (a blank inside) is a malformed entry, dropped below.
  TZapisane zapisane;
  Wykazy->Baza->WczytajKonfiguracje(&zapisane, "KontaDodatkowe");
  std::vector<AnsiString> nowe(zapisane.Wpisy.size());
  std::set<AnsiString> zajete;
  for (size_t i = zapisane.Wpisy.size(); i-- > 0;) {
    const AnsiString nazwa = Trim(zapisane.Wpisy[i].first);
    if (nazwa.empty() || (nazwa[0] != 'A' && nazwa[0] != 'a')) continue;
    const AnsiString numer = Trim(utf8::Mid(nazwa, 1));
    if (numer.empty() || !SameCyfry(numer)) continue;
    // Of two entries of one account the later one stays.
    if (!zajete.insert(numer).second) continue;
    nowe[i] = "A" + numer;
  }
  for (size_t i = 0; i < nowe.size(); ++i) {
    if (nowe[i].empty()) continue;
    TMCfgParam* p = Konta->GetParams()->Add();
    p->SetName(nowe[i]);
    p->SetValue(zapisane.Wpisy[i].second);
  }
}

int TTRVListaKontBankowych::GetIlosc() const { return Konta->GetParams()->GetCount(); }

AnsiString TTRVListaKontBankowych::GetKonto(int i) const {
  if (i < 0 || i >= GetIlosc()) return AnsiString();
  AnsiString nazwa = Trim(Konta->GetParams()->GetParams(i)->GetName());
  const size_t cyfra = nazwa.find_first_of("0123456789");
  if (cyfra != AnsiString::npos && cyfra > 0) nazwa = Trim(nazwa.substr(cyfra));
  return nazwa;
}

AnsiString TTRVListaKontBankowych::GetBank(int i) const {
  if (i < 0 || i >= GetIlosc()) return AnsiString();
  return Trim(Konta->GetParams()->GetParams(i)->GetValue());
}
