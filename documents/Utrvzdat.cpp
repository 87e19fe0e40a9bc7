#include "documents/Utrvzdat.h"
#include "framework/Ftrvprot.h"

#include "documents/Dtrvlidk.h"
#include "documents/Ftrvzdat.h"
#include "qx7tools/Tdttools.h"
#include "qx7tools/Txtools.h"
#include "vcl/core/Registry.h"

#include <memory>

namespace {

const char* const KluczZakresow = "\\SOFTWARE\\QUILLON\\TRVWin\\Wykazy\\ZakresListyDokumentow\\";

const char* const WartoscJakiZakres = "JakiZakres";
const char* const WartoscIleOstatnichDni = "IleOstatnichDni";
const char* const WartoscPrzyszloscTez = "PrzyszloscTez";
const char* const WartoscDataPoczatkowa = "DataPoczatkowa";
const char* const WartoscPoczatekZakresu = "PoczatekZakresu";
const char* const WartoscKoniecZakresu = "KoniecZakresu";
const char* const WartoscTerminPlatnosci = "TerminPlatnosci";
const char* const WartoscDataPlatnosci = "DataPlatnosci";

AnsiString Klucz(const AnsiString& nazwa) { return AnsiString(KluczZakresow) + Trim(nazwa); }

int Ogranicz(int x, int min, int max) { return x < min ? min : (x > max ? max : x); }

void ZapiszTekst(TRegistry& rej, const char* nazwa, const AnsiString& wartosc) {
  if (rej.ValueExists(nazwa)) rej.DeleteValue(nazwa);
  rej.WriteString(nazwa, wartosc);
}

void ZapiszLiczbe(TRegistry& rej, const char* nazwa, int wartosc) {
  if (rej.ValueExists(nazwa)) rej.DeleteValue(nazwa);
  rej.WriteInteger(nazwa, wartosc);
}

bool CzytajTekst(TRegistry& rej, const char* nazwa, AnsiString& wartosc) {
  if (!rej.ValueExists(nazwa) || rej.GetDataType(nazwa) != TRegDataType::rdString) return false;
  wartosc = rej.ReadString(nazwa);
  return true;
}

bool CzytajLiczbe(TRegistry& rej, const char* nazwa, int& wartosc) {
  if (!rej.ValueExists(nazwa) || rej.GetDataType(nazwa) != TRegDataType::rdInteger) return false;
  wartosc = rej.ReadInteger(nazwa);
  return true;
}

void CzytajDate(TRegistry& rej, const char* nazwa, TDateTime& data) {
  AnsiString tekst;
  if (CzytajTekst(rej, nazwa, tekst)) data = DataZTekstu(tekst);
}

AnsiString TekstDaty(TDateTime data) { return TdtTools::ToString(data, 1); }

}  // namespace

TTRVZakresDat::TTRVZakresDat(std::uint8_t rodzajDaty) : RodzajDaty(rodzajDaty) { UstawDomyslne(false); }

void TTRVZakresDat::UstawDomyslne(bool platnosci) {
  const TDateTime dzis = Date();
  JakiZakres = RodzajDaty != 0 ? 0 : (platnosci ? 5 : 1);
  IleOstatnichDni = 7;
  PrzyszloscTez = true;
  DataPoczatkowa = dzis;
  PoczatekZakresu = dzis;
  KoniecZakresu = dzis;
  TerminPlatnosci = 0;
  DataPlatnosci = dzis;
  if (RodzajDaty == 0) Normalizuj(platnosci);
}

void TTRVZakresDat::Normalizuj(bool platnosci) {
  if (JakiZakres > 6 || (!platnosci && (JakiZakres == 5 || JakiZakres == 6))) JakiZakres = 0;
  IleOstatnichDni = Ogranicz(IleOstatnichDni, 0, 9999);
  const TDateTime dzis = Date();
  if (DataPoczatkowa > dzis) DataPoczatkowa = dzis;
  if (PoczatekZakresu > KoniecZakresu) PoczatekZakresu = KoniecZakresu;
  TerminPlatnosci = Ogranicz(TerminPlatnosci, -999, 999);
}

void TTRVZakresDat::Granice(TDateTime& dolna, TDateTime& gorna, bool& platnosc) const {
  const TDateTime dzis = Date();
  dolna = 0;
  gorna = 0;
  platnosc = false;
  switch (JakiZakres) {
    case 1:
      dolna = dzis;
      gorna = PrzyszloscTez ? 0 : dzis;
      break;
    case 2:
      dolna = IncDay(dzis, -IleOstatnichDni);
      gorna = PrzyszloscTez ? 0 : dzis;
      break;
    case 3:
      dolna = DataPoczatkowa;
      gorna = PrzyszloscTez ? 0 : dzis;
      break;
    case 4:
      dolna = PoczatekZakresu;
      gorna = KoniecZakresu;
      break;
    case 5:
      gorna = IncDay(dzis, TerminPlatnosci);
      platnosc = true;
      break;
    case 6:
      gorna = DataPlatnosci;
      platnosc = true;
      break;
    default:
      break;
  }
}

void TTRVZakresDat::Zastosuj(TDmTRVListaDokumentowBase* lista, bool platnosci) {
  if (RodzajDaty == 0) Normalizuj(platnosci);
  TDateTime dolna, gorna;
  bool platnosc;
  Granice(dolna, gorna, platnosc);
  lista->ZakresyUstalone = false;
  switch (RodzajDaty) {
    case 0:
      lista->DataOd = dolna;
      lista->DataDo = gorna;
      lista->ZakresDaty = *this;
      if (platnosci) lista->UstawFiltrTerminu(JakiZakres == 5 || JakiZakres == 6);
      break;
    case 1:
      lista->DataDodOd = dolna;
      lista->DataDodDo = gorna;
      lista->ZakresDatyDod = *this;
      break;
    case 2:
      lista->DataPomOd = dolna;
      lista->DataPomDo = gorna;
      lista->ZakresDatyPom = *this;
      break;
    default:
      break;
  }
}

void TTRVZakresDat::GetOpisZakresu(AnsiString& etykieta, AnsiString& tekst, bool platnosci) {
  Normalizuj(platnosci);
  TDateTime dolna, gorna;
  bool platnosc;
  Granice(dolna, gorna, platnosc);
  if (platnosc) {
    etykieta = "Płatne do:";
    tekst = TekstDaty(gorna);
    return;
  }
  etykieta = "Data:";
  if (dolna == 0 && gorna == 0)
    tekst = "wszystkie dokumenty";
  else if (dolna == gorna)
    tekst = TekstDaty(dolna);
  else {
    tekst = "od " + TekstDaty(dolna);
    if (gorna > 0) tekst += " do " + TekstDaty(gorna);
  }
}

void TTRVZakresDat::ZapiszZakres(const AnsiString& nazwa) {
  TRVZapiszUstawieniaUzytkownika([&] {
    auto rej = std::make_unique<TRegistry>();
    rej->SetRootKey(HKEY_CURRENT_USER);
    if (!rej->OpenKey(Klucz(nazwa), true))
      throw ERegistryException("Nie można zapisać zakresu dat '" + Trim(nazwa) + "' w rejestrze");
    ZapiszTekst(*rej, WartoscJakiZakres, KodZakresu(JakiZakres));
    ZapiszLiczbe(*rej, WartoscIleOstatnichDni, IleOstatnichDni);
    ZapiszLiczbe(*rej, WartoscPrzyszloscTez, PrzyszloscTez ? 1 : 0);
    ZapiszTekst(*rej, WartoscDataPoczatkowa, DataNaTekst(DataPoczatkowa));
    ZapiszTekst(*rej, WartoscPoczatekZakresu, DataNaTekst(PoczatekZakresu));
    ZapiszTekst(*rej, WartoscKoniecZakresu, DataNaTekst(KoniecZakresu));
    ZapiszLiczbe(*rej, WartoscTerminPlatnosci, TerminPlatnosci);
    ZapiszTekst(*rej, WartoscDataPlatnosci, DataNaTekst(DataPlatnosci));
    rej->CloseKey();
  });
}

void TTRVZakresDat::WczytajZakres(const AnsiString& nazwa, bool platnosci) {
  UstawDomyslne(platnosci);
  try {
    auto rej = std::make_unique<TRegistry>();
    rej->SetRootKey(HKEY_CURRENT_USER);
    if (rej->OpenKeyReadOnly(Klucz(nazwa))) {
      AnsiString kod;
      if (CzytajTekst(*rej, WartoscJakiZakres, kod)) JakiZakres = ZakresZKodu(kod, platnosci);
      CzytajLiczbe(*rej, WartoscIleOstatnichDni, IleOstatnichDni);
      int przyszlosc;
      if (CzytajLiczbe(*rej, WartoscPrzyszloscTez, przyszlosc)) PrzyszloscTez = przyszlosc != 0;
      CzytajDate(*rej, WartoscDataPoczatkowa, DataPoczatkowa);
      CzytajDate(*rej, WartoscPoczatekZakresu, PoczatekZakresu);
      CzytajDate(*rej, WartoscKoniecZakresu, KoniecZakresu);
      CzytajLiczbe(*rej, WartoscTerminPlatnosci, TerminPlatnosci);
      CzytajDate(*rej, WartoscDataPlatnosci, DataPlatnosci);
      rej->CloseKey();
    }
  } catch (...) {
    Normalizuj(platnosci);
    throw;
  }
  Normalizuj(platnosci);
}

bool TTRVZakresDat::EdytujZakres(const AnsiString& nazwa, bool platnosci) {
  bool ok = false;
  try {
    ok = EdytujZakresDat(this, nazwa, platnosci);
  } catch (...) {
    Normalizuj(platnosci);
    throw;
  }
  Normalizuj(platnosci);
  return ok;
}

AnsiString KodZakresu(std::uint8_t rodzaj) {
  static const char* const kody[] = {"W", "D", "O", "A", "Z", "T", "P"};
  return rodzaj <= 6 ? kody[rodzaj] : "W";
}

std::uint8_t ZakresZKodu(const AnsiString& tekst, bool platnosci) {
  const AnsiString t = Trim(tekst);
  if (t.empty()) return 0;
  switch (t[0]) {
    case 'A': case 'a': return 3;
    case 'D': case 'd': return 1;
    case 'O': case 'o': return 2;
    case 'Z': case 'z': return 4;
    case 'T': case 't': return platnosci ? 5 : 0;
    case 'P': case 'p': return platnosci ? 6 : 0;
    default: return 0;
  }
}

AnsiString DataNaTekst(TDateTime data) { return TdtTools::ToString(data, 13).substr(0, 8); }

TDateTime DataZTekstu(const AnsiString& tekst) {
  const AnsiString cyfry = TxTools::DelAnyOtherChar(tekst, "0123456789");
  if (cyfry.size() < 8) return Date();
  try {
    return TdtTools().FromString(cyfry.substr(0, 8), 13).Value();
  } catch (const EConvertError&) {
    return Date();
  }
}
