/*
 * Moves a computed net price to a permitted price ending, following the price ranges configured
 * for one price level. Wczytaj reads the ranges in ascending order into DSZakresy, where each
 * record also carries its own set of endings. DociagnijCene picks the range of the price, asks
 * SzukajWZakresie for the nearest candidates below and above, and turns to neighbouring ranges
 * when its own has none. KandydaciKoncowki does the arithmetic for a single ending. Prices are
 * compared after rounding to two places, so tiny floating-point differences do not decide a
 * choice.
 */
#include "prices/Dtrvmarz.h"

#include "context/Dwykazy.h"
#include "goods/Dtrvtow.h"
#include "controls/Cfgparam.h"
#include "framework/Utrvipcw.h"
#include "framework/Utrvwder.h"
#include "qx7data/Mdataset.h"
#include "qx7data/Mfield.h"
#include "qx7tools/Txftools.h"
#include "qx7tools/Velcont.h"
#include "trvdb/Trvbaza.h"

#include <cmath>
#include <memory>

namespace {

Extended Zaokraglij(Extended v, int miejsca = 2) { return TxfTools::Round(v, miejsca); }
int Porownaj(Extended a, Extended b) { return PorownajZaokraglone(2, a, b); }

const char* NazwaKonfiguracji(std::uint8_t poziom) {
  switch (poziom) {
    case 2:
      return "MarzownikHurt";
    case 3:
      return "MarzownikNoc";
    default:
      return "MarzownikDet";
  }
}

}  // namespace

// ---------------------------------------------------------------- endings

bool ParsujKoncowke(const AnsiString& tekst, int& cyfr, int& wartosc) {
  cyfr = 0;
  wartosc = 0;
  const AnsiString t = Trim(tekst);
  const char lokalny = DecimalSeparator < 0x80 ? static_cast<char>(DecimalSeparator) : '.';
  int po = -1;
  bool wiodace = true;
  std::string cyfry;
  for (char c : t) {
    if (po >= 2) return false;
    if (c == '.' || c == ',' || c == lokalny) {
      if (po >= 0) return false;
      po = 0;
    } else if (c == 'X' || c == 'x') {
      if (!wiodace) return false;
      if (po >= 0) ++po;
    } else if (c >= '0' && c <= '9') {
      wiodace = false;
      cyfry += c;
      if (po >= 0) ++po;
    } else {
      return false;
    }
  }
  cyfr = static_cast<int>(cyfry.size());
  // A token without digits, such as "X.XX", is valid and means that no ending is imposed.
  if (cyfr == 0) return true;
  if (cyfr > 8) return false;
  // Missing decimals are filled with zeros so that the value is in hundredths: "5" becomes 500.
  if (po <= 0)
    cyfry += "00";
  else if (po == 1)
    cyfry += "0";
  const long long v = std::stoll(cyfry);
  // Eight digits plus the two added zeros can exceed an int, hence the long long; a value that
  // does not fit becomes 0.
  wartosc = v < 0 || v > 0x7fffffff ? 0 : static_cast<int>(v);
  return true;
}

int ParsujKoncowki(const AnsiString& tekst, bool lagodnie, int& cyfr, TVelSetOfIntegers* koncowki) {
  koncowki->Clear();
  cyfr = 0;
  std::size_t poczatek = 0;
  for (int k = 0;; ++k) {
    if (poczatek > tekst.size()) break;
    const std::size_t koniec = std::min(tekst.find(';', poczatek), tekst.size());
    const AnsiString slowo = Trim(tekst.substr(poczatek, koniec - poczatek));
    poczatek = koniec + 1;
    // An empty token ends the list in both modes, so "X.49;;X.99" yields only 49. A trailing
    // semicolon is therefore harmless.
    if (slowo.empty()) break;
    int c = 0, w = 0;
    if (!ParsujKoncowke(slowo, c, w)) {
      if (lagodnie) break;
      throw ETRVWDError(2408, slowo);
    }
    // The first token fixes the digit count for the whole set, since a range stores a single
    // CyfrKoncowki for all its endings.
    if (k == 0) cyfr = c;
    if (c != cyfr) {
      if (lagodnie) continue;
      throw ETRVWDError(2408, slowo);
    }
    if (c > 0) koncowki->Add(w);
  }
  return koncowki->GetCount();
}

// Allowed prices of one ending lie krok apart: 1.00 for two digits, 10.00 for three. With ending
// 49 and price 12.80, the first guess is 13.49 and 14.49; the loop steps down to 12.49 and 13.49.
// For price 0.30 the lower candidate would be -0.51, so dolna becomes 0, gorna is 0.49 and the
// result is false.
bool KandydaciKoncowki(int wartosc, Extended cena, int cyfr, Extended& dolna, Extended& gorna) {
  if (cena < 0) cena = 0;
  cena = Zaokraglij(cena);
  if (wartosc < 0) wartosc = 0;
  long long okno = 1;
  for (int i = 0; i < cyfr; ++i) okno *= 10;
  wartosc = static_cast<int>(wartosc % okno);
  const Extended krok = static_cast<Extended>(okno) / 100;
  const Extended koncowka = wartosc * 0.01L;
  // A zero price has no lower candidate; the upper one is the ending itself, for example 0.49.
  if (Porownaj(cena, 0) == 0) {
    gorna = Zaokraglij(koncowka);
    dolna = 0;
    return false;
  }
  dolna = Zaokraglij(Zaokraglij(cena, 2 - cyfr) + koncowka);
  gorna = Zaokraglij(dolna + krok);
  // Both candidates move together, so they stay exactly one step apart while they are brought
  // around the price.
  while (Porownaj(dolna, cena) > 0) {
    gorna = dolna;
    dolna = Zaokraglij(dolna - krok);
  }
  while (Porownaj(gorna, cena) < 0) {
    dolna = gorna;
    gorna = Zaokraglij(gorna + krok);
  }
  if (Porownaj(dolna, cena) == 0 || Porownaj(gorna, cena) == 0) {
    dolna = gorna = cena;
    return true;
  }
  const bool ok = Porownaj(dolna, 0) > 0;
  if (!ok) dolna = 0;
  return ok;
}

// ---------------------------------------------------------------- the module

TDmTRVMarzownik::TDmTRVMarzownik(TComponent* owner, TDmTRVWDWykazy* wykazy, std::uint8_t poziomCen)
    : TDmTRVWDBase(owner), Wykazy(wykazy), PoziomCen(poziomCen == 2 || poziomCen == 3 ? poziomCen : 1) {
  DSZakresy = new TMDataSet(this);
  DSZakresy->SetName("DSZakresy");
  DSZakresy->GetFields()->Add("OdCeny", mftExtended);
  DSZakresy->GetFields()->Add("Zaokraglanie", mftInteger);
  DSZakresy->GetFields()->Add("CyfrKoncowki", mftInteger);
  DSZakresy->OnDeleteData = [this](TMCustomDataSet* Sender, void* Data) { DSZakresyDeleteData(Sender, Data); };
  DSZakresy->Open();
}

// Closing here keeps the object whole while records are released, because the OnDeleteData handler
// calls back through this.
TDmTRVMarzownik::~TDmTRVMarzownik() { DSZakresy->Close(); }

void TDmTRVMarzownik::DSZakresyDeleteData(TMCustomDataSet* Sender, void* Data) {
  (void)Sender;
  // The record holds a plain void pointer; the cast is needed for the destructor of the set to
  // run.
  delete static_cast<TVelSetOfIntegers*>(Data);
}

void TDmTRVMarzownik::Wczytaj() {
  DSZakresy->Close();
  DSZakresy->Open();
  TMCfgParam* brutto = Wykazy->GetParam(0, true);
  CenyBrutto = brutto->GetAsInteger() != 0;
  auto config = std::make_unique<TMConfig>(nullptr);
  Wykazy->Baza->WczytajKonfiguracje(config.get(), NazwaKonfiguracji(PoziomCen));
  TMCfgParam* pilnowac = config->FindParam("PilnowacMinCeny");
  PilnowacMinCeny = pilnowac == nullptr || pilnowac->GetAsInteger() != 0;
  // Starting just below zero lets a first range from 0.00 pass the strictly ascending test below.
  Extended poprzednia = -0.01L;
  // Keys are numbered from 0 and reading stops at the first gap, missing key or start that is not
  // above the previous one; ranges already read stay. All checks come before Append, so no
  // half-filled range is added.
  for (int n = 0;; ++n) {
    const AnsiString nr = std::to_string(n);
    TMCfgParam* od = config->FindParam("OdCeny" + nr);
    if (od == nullptr) break;
    Extended odCeny = Zaokraglij(od->GetAsExtended());
    if (odCeny < 0) odCeny = 0;
    if (Porownaj(odCeny, poprzednia) <= 0) break;
    poprzednia = odCeny;
    TMCfgParam* zaokr = config->FindParam("Zaokraglanie" + nr);
    if (zaokr == nullptr) break;
    int zaokraglanie = zaokr->GetAsInteger();
    if (zaokraglanie < 0 || zaokraglanie > 2) zaokraglanie = 0;
    TMCfgParam* konc = config->FindParam("Koncowki" + nr);
    if (konc == nullptr) break;
    auto koncowki = std::make_unique<TVelSetOfIntegers>();
    int cyfr = 0;
    ParsujKoncowki(konc->GetAsString(), true, cyfr, koncowki.get());
    DSZakresy->Append();
    DSZakresy->FieldByName("OdCeny")->SetAsExtended(odCeny);
    DSZakresy->FieldByName("Zaokraglanie")->SetAsInteger(zaokraglanie);
    DSZakresy->FieldByName("CyfrKoncowki")->SetAsInteger(cyfr);
    // The record takes over the set, which DSZakresyDeleteData later frees.
    DSZakresy->SetData(koncowki.release());
  }
}

// Checks the index and makes row i current. The getters using it therefore move the dataset
// position, although they are const.
bool TDmTRVMarzownik::Wiersz(int i) const {
  if (i < 0 || i >= DSZakresy->GetCount()) return false;
  DSZakresy->SetPosition(i);
  return true;
}

int TDmTRVMarzownik::GetIloscZakresow() const { return DSZakresy->GetCount(); }

Extended TDmTRVMarzownik::GetOdCeny(int i) const {
  return Wiersz(i) ? Zaokraglij(DSZakresy->FieldByName("OdCeny")->GetAsExtended()) : 0;
}

// A range ends one hundredth below the next start: 10.00 there gives 9.99 here. The last range has
// no upper end and returns 0, so callers must test for it before comparing.
Extended TDmTRVMarzownik::GetDoCeny(int i) const {
  if (i < 0 || i >= DSZakresy->GetCount() - 1) return 0;
  return Zaokraglij(GetOdCeny(i + 1) - 0.01L);
}

int TDmTRVMarzownik::GetZaokraglanie(int i) const {
  if (!Wiersz(i)) return 0;
  const int z = DSZakresy->FieldByName("Zaokraglanie")->GetAsInteger();
  return z == 1 || z == 2 ? z : 0;
}

int TDmTRVMarzownik::GetCyfrKoncowki(int i) const {
  return Wiersz(i) ? DSZakresy->FieldByName("CyfrKoncowki")->GetAsInteger() : 0;
}

TVelSetOfIntegers* TDmTRVMarzownik::GetKoncowki(int i) const {
  return i < 0 || i >= DSZakresy->GetCount() ? nullptr : static_cast<TVelSetOfIntegers*>(DSZakresy->GetRecordData(i));
}

// Keeps the highest lower and the lowest upper candidate over all endings of the range. With
// endings 49 and 99 and price 12.70, that is 12.49 and 12.99. A price is meaningful only when its
// flag is set.
void TDmTRVMarzownik::SzukajWZakresie(int i, Extended cena, Extended& dolna, bool& maDolna, Extended& gorna,
                                      bool& maGorna) {
  maDolna = maGorna = false;
  if (i < 0 || i >= GetIloscZakresow()) return;
  TVelSetOfIntegers* koncowki = GetKoncowki(i);
  const int cyfr = GetCyfrKoncowki(i);
  // A range without endings allows any price, so the price is its own lower and upper candidate.
  if (koncowki == nullptr || koncowki->GetIsEmpty() || cyfr < 1 || cyfr > 8) {
    dolna = gorna = cena;
    maDolna = maGorna = true;
    return;
  }
  const Extended lo = GetOdCeny(i);
  const Extended hi = GetDoCeny(i);
  const bool ostatni = i == GetIloscZakresow() - 1;
  for (int k = 0; k < koncowki->GetCount(); ++k) {
    const int wartosc = koncowki->GetValues(k);
    if (wartosc < 0) continue;
    Extended d = 0, g = 0;
    const bool ok = KandydaciKoncowki(wartosc, cena, cyfr, d, g);
    if (ok && Porownaj(d, lo) >= 0 && (!maDolna || Porownaj(d, dolna) > 0)) {
      dolna = d;
      maDolna = true;
    }
    // The end of the last range reads as 0, so comparing with it would reject every candidate
    // above zero.
    if ((ostatni || Porownaj(g, hi) <= 0) && (!maGorna || Porownaj(g, gorna) < 0)) {
      gorna = g;
      maGorna = true;
    }
  }
}

Extended TDmTRVMarzownik::DociagnijCene(StawkaVat stawkaVat, Extended cena, Extended cenaMinimalna) {
  if (cena < 0) cena = 0;
  if (cenaMinimalna < 0) cenaMinimalna = 0;
  // Endings apply to the price as configured, so with gross prices both values are converted first
  // and the result is turned back to net at the end.
  if (CenyBrutto) {
    cena = BruttoZNetto(stawkaVat, cena);
    cenaMinimalna = BruttoZNetto(stawkaVat, cenaMinimalna);
  }
  cena = Zaokraglij(cena);
  cenaMinimalna = Zaokraglij(cenaMinimalna);
  if (PilnowacMinCeny && Porownaj(cena, cenaMinimalna) < 0) cena = cenaMinimalna;
  const int ilosc = GetIloscZakresow();
  if (ilosc > 0) {
    // The last range is assumed unless the price fits under the end of an earlier one.
    int q = ilosc - 1;
    for (int i = 0; i < ilosc - 1; ++i)
      if (Porownaj(cena, GetDoCeny(i)) <= 0) {
        q = i;
        break;
      }
    Extended dolna = 0, gorna = 0;
    bool maDolna = false, maGorna = false;
    SzukajWZakresie(q, cena, dolna, maDolna, gorna, maGorna);
    const int m = GetZaokraglanie(q);
    // A lower range is asked with its own top price, which yields its highest ending. Say price
    // 10.20 lies in a range from 10.00 with ending X.49: 9.49 falls outside, so a range below
    // ending at 9.99 with X.99 supplies 9.99. Rounding up (2) skips this search.
    if (m != 2)
      for (int i = q - 1; i >= 0 && !maDolna; --i) {
        Extended g = 0;
        bool maG = false;
        SzukajWZakresie(i, GetDoCeny(i), dolna, maDolna, g, maG);
      }
    // This must precede the upward search: dropping a lower candidate under the minimum makes an
    // upper one necessary even when rounding down.
    if (PilnowacMinCeny && maDolna && Porownaj(dolna, cenaMinimalna) < 0) maDolna = false;
    if (!(m == 1 && maDolna))
      for (int i = q + 1; i < ilosc && !maGorna; ++i) {
        Extended d = 0;
        bool maD = false;
        SzukajWZakresie(i, GetOdCeny(i), d, maD, gorna, maGorna);
      }
    if (maDolna && maGorna) {
      if (m == 2)
        cena = gorna;
      else if (m == 1)
        cena = dolna;
      else
        cena = Porownaj(cena - dolna, gorna - cena) >= 0 ? gorna : dolna;
    } else if (maDolna) {
      cena = dolna;
    } else if (maGorna) {
      cena = gorna;
    }
  }
  if (CenyBrutto) cena = NettoZBrutto(stawkaVat, cena);
  return cena;
}

TDmTRVMarzownik* UtworzMarzownik(TDmTRVWDWykazy* wykazy, std::uint8_t poziomCen) {
  TDmTRVMarzownik* m = CreateDataModule<TDmTRVMarzownik>(nullptr, wykazy, poziomCen);
  try {
    m->Wczytaj();
  } catch (...) {
    // The module has no owner, so nothing else would free it when loading fails.
    FreeDataModule(m);
    throw;
  }
  return m;
}

namespace {

// The goods record's view of a calculator of this unit; frees it.
class TMarzownikTowaru : public TTRVMarzownikTowaru {
public:
  explicit TMarzownikTowaru(TDmTRVMarzownik* marzownik) : marzownik_(marzownik) {}
  ~TMarzownikTowaru() override { FreeDataModule(marzownik_); }
  Extended DociagnijCene(StawkaVat stawka, Extended cena, Extended cenaMinimalna) override {
    return marzownik_->DociagnijCene(stawka, cena, cenaMinimalna);
  }

private:
  TDmTRVMarzownik* marzownik_;
};

}  // namespace

void ZainstalujMarzownikiTowarow() {
  // Every call loads a new calculator from the configuration. The returned object owns it and
  // frees it in its destructor.
  UstawFabrykeMarzownikow([](TDmTRVWDWykazy* wykazy, std::uint8_t poziomCen) -> TTRVMarzownikTowaru* {
    return new TMarzownikTowaru(UtworzMarzownik(wykazy, poziomCen));
  });
}
