#include "devices/Utrvster.h"

#include "devices/Dtrvkasa.h"
#include "devices/Dtrvwaga.h"
#include "framework/Utrvipcw.h"
#include "framework/Utrvwder.h"
#include "vcl/core/SysUtils.h"
#include "vcl/core/Utf8.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

AnsiString Przytnij(const AnsiString& tekst) {
  return vcl::utf8::Length(tekst) > static_cast<size_t>(DlugoscTekstuSterownika)
             ? vcl::utf8::Left(tekst, DlugoscTekstuSterownika)
             : tekst;
}

TTRVSterownik* Element(TList* sterowniki, int i) { return static_cast<TTRVSterownik*>(sterowniki->Get(i)); }

template <typename Pole>
TTRVSterownik* Znajdz(TList* sterowniki, int typ, const AnsiString& nazwa, int* pozycja, Pole pole) {
  if (pozycja) *pozycja = -1;
  const AnsiString szukana = UpperCase(Trim(nazwa));
  if (!sterowniki || szukana.empty()) return nullptr;
  for (int i = 0; i < sterowniki->GetCount(); ++i) {
    TTRVSterownik* s = Element(sterowniki, i);
    if (!s || s->Typ() != typ) continue;
    if (pozycja) ++*pozycja;
    if (UpperCase(Trim(pole(s))) == szukana) return s;
  }
  if (pozycja) *pozycja = -1;
  return nullptr;
}

}  // namespace

TTRVSterownik::TTRVSterownik(int typ) : Okna(new TStringList), typ_(typ) {}

TTRVSterownik::~TTRVSterownik() { delete Okna; }

int TTRVSterownik::Typ() { return typ_; }

TStrings* TTRVSterownik::Komunikaty(TObject* wlasciciel) {
  auto it = komunikaty_.find(wlasciciel);
  return it == komunikaty_.end() ? nullptr : it->second.get();
}

void TTRVSterownik::DodajKomunikat(TObject* wlasciciel, const AnsiString& linia) {
  auto& lista = komunikaty_[wlasciciel];
  if (!lista) lista = std::make_unique<TStringList>();
  lista->Add(linia);
}

void TTRVSterownik::UsunKomunikaty(TObject* wlasciciel) { komunikaty_.erase(wlasciciel); }

// ---- Lookups

int IleSterownikow(TList* sterowniki, int typ) {
  if (!sterowniki) return 0;
  int ile = 0;
  for (int i = 0; i < sterowniki->GetCount(); ++i)
    if (Element(sterowniki, i) && Element(sterowniki, i)->Typ() == typ) ++ile;
  return ile;
}

TTRVSterownik* PodajSterownik(TList* sterowniki, int typ, int nr) {
  if (!sterowniki || nr < 0) return nullptr;
  for (int i = 0; i < sterowniki->GetCount(); ++i) {
    TTRVSterownik* s = Element(sterowniki, i);
    if (s && s->Typ() == typ && nr-- == 0) return s;
  }
  return nullptr;
}

TTRVSterownik* ZnajdzSterownikWgNazwy(TList* sterowniki, int typ, const AnsiString& nazwa, int* pozycja) {
  return Znajdz(sterowniki, typ, nazwa, pozycja, [](TTRVSterownik* s) { return s->Nazwa; });
}

TTRVSterownik* ZnajdzSterownik(TList* sterowniki, int typ, const AnsiString& nazwa, int* pozycja) {
  return Znajdz(sterowniki, typ, nazwa, pozycja, [](TTRVSterownik* s) { return s->NazwaKodowa; });
}

// ---- Predicates

bool CzySterownikSerKas(TTRVSterownik* s) { return s && s->Typ() == 1; }
bool CzySerKasWlasciwosc103(TTRVSterownik* s) { return CzySterownikSerKas(s) && LiczbaSterownika(s, 103) != 0; }
bool CzySerKasWlasciwosc102(TTRVSterownik* s) { return CzySterownikSerKas(s) && LiczbaSterownika(s, 102) != 0; }
bool CzySterownikSzukaParagonu(TTRVSterownik* s) {
  return CzySterownikSerKas(s) && s->TRVDLLSerKasJakSzukacParagonu && LiczbaSterownika(s, 104) != 0;
}
bool CzySterownikTestujePolaczenie(TTRVSterownik*) { return true; }
bool CzyWlasciwosc601(TTRVSterownik* s) {
  return s && (s->Typ() == 6 || s->Typ() == 11) && LiczbaSterownika(s, 601) != 0;
}
bool CzyBezWlasciwosci601(TTRVSterownik* s) { return !CzyWlasciwosc601(s); }
bool CzyWlasciwosc105(TTRVSterownik* s) { return LiczbaSterownika(s, 105) != 0; }

// ---- Texts

AnsiString TekstSterownika(TTRVSterownik* s, int nr) {
  if (!s || !s->TRVDLLWlasciwosci) return {};
  AnsiString bufor;
  s->TRVDLLWlasciwosci(bufor, nr);
  return Przytnij(bufor);
}

int LiczbaSterownika(TTRVSterownik* s, int nr) { return StrToIntDef(Trim(TekstSterownika(s, nr)), 0); }

AnsiString OpisSterownika(TTRVSterownik* s) { return TekstSterownika(s, 3); }

AnsiString TekstUrzadzeniaSterownika(TTRVSterownik* s, TObject* obiekt, int nr) {
  if (!s || !obiekt || !s->TRVDLLWlasciwosciUrzadzenia) return {};
  AnsiString bufor;
  s->TRVDLLWlasciwosciUrzadzenia(s->KontekstBiblioteki, obiekt, bufor, nr);
  return Przytnij(bufor);
}

// ---- Messages

void WyczyscKomunikatySterownika(TTRVSterownik* s, TObject* wlasciciel) {
  if (!s) return;
  if (TStrings* lista = s->Komunikaty(wlasciciel)) lista->Clear();
}

void ZglosKomunikatySterownika(TTRVSterownik* s, TObject* wlasciciel, int kodBledu, int kodKomunikatu) {
  if (!s) return;
  TStrings* lista = s->Komunikaty(wlasciciel);
  if (!lista) return;
  // Every real message wraps the earlier ones; the last real one is raised,
  // also when empty lines follow it.
  std::optional<ETRVWDError> blad;
  for (int i = 0; i < lista->GetCount(); ++i) {
    const AnsiString linia = Trim(lista->GetStrings(i));
    if (linia.empty()) continue;
    size_t pos = 0;
    const char32_t rodzaj = vcl::utf8::Next(linia, pos);
    const AnsiString tekst = Trim(linia.substr(pos));
    if (tekst.empty()) continue;
    const int kod = rodzaj == U'w' || rodzaj == U'W' ? kodKomunikatu : kodBledu;
    if (blad) {
      ETRVWDError nastepny(kod, tekst, &*blad);
      blad.emplace(nastepny);
    } else {
      blad.emplace(kod, tekst);
    }
  }
  if (blad) throw *blad;
}

void PokazKomunikatySterownika(TTRVSterownik* s, TObject* wlasciciel, int kodBledu, int kodKomunikatu) {
  try {
    ZglosKomunikatySterownika(s, wlasciciel, kodBledu, kodKomunikatu);
  } catch (const Exception& e) {
    EMException::ShowExceptionNow(&e);
  } catch (...) {
    EMException::ShowExceptionNow(nullptr);
  }
}

// ---- Till-server drivers

int IleOkienSterownika(TTRVSterownik* s) { return s && s->Okna ? s->Okna->GetCount() : 0; }

AnsiString NazwaOknaSterownika(TTRVSterownik* s, int i) {
  if (i < 0 || i >= IleOkienSterownika(s)) return {};
  return s->Okna->GetStrings(i);
}

bool PokazOknoSterownika(TTRVSterownik* s, TObject* okno, int i, AnsiString& tekst, int& parametr, bool edycja) {
  tekst.clear();
  parametr = 0;
  if (i < 0 || i >= IleOkienSterownika(s) || !s->TRVDLLSerKasPokazOkno) return false;
  int liczba = 0;
  AnsiString bufor;
  if (s->TRVDLLSerKasPokazOkno(s->KontekstBiblioteki, okno, i, edycja ? 1 : 0, liczba, bufor) == 0) return false;
  parametr = liczba;
  tekst = Przytnij(bufor);
  return true;
}

bool JakSzukacParagonu(TTRVSterownik* s, TObject* konwerter, int& t, int& p, int& z) {
  t = p = z = -1;
  if (!CzySterownikSzukaParagonu(s)) return false;
  int t1 = -1, p1 = -1, z1 = -1;
  if (s->TRVDLLSerKasJakSzukacParagonu(s->KontekstBiblioteki, konwerter, t1, p1, z1) == 0) return false;
  if (t1 < 0 && p1 < 0 && z1 < 0) return false;
  t = t1;
  p = p1;
  z = z1;
  return true;
}

AnsiString NazwaZasobuDzielonego(TTRVSterownik* s, TObject* urzadzenie) {
  if (!s || !s->TRVDLLSerKasNazwaZasobuDzielonego) return {};
  AnsiString bufor;
  s->TRVDLLSerKasNazwaZasobuDzielonego(s->KontekstBiblioteki, urzadzenie, bufor);
  return Przytnij(bufor);
}

int OperacjaSterownika(TTRVSterownik* s, TObject* urzadzenie, RekordOperacjiSerKas* rekord, int a, int b) {
  if (!s || !s->TRVDLLSerKasOperacja) throw ETRVWDError(WD2029_BrakImplementacji, "TTRVSterownik");
  AnsiString& dane = rekord->Dane;
  const int wynik = s->TRVDLLSerKasOperacja(s->KontekstBiblioteki, urzadzenie, rekord, dane, a, b);
  dane = Przytnij(dane);
  return wynik;
}

// ---- EDI drivers

void SterownikEDIPrzedEksportem(TTRVSterownik* s, TObject* modul, AnsiString& nazwaPliku, int idDokumentu,
                                bool& eksportDozwolony, bool& pokazDialog, AnsiString& tekst, AnsiString& filtr) {
  eksportDozwolony = false;
  WyczyscKomunikatySterownika(s, modul);
  AnsiString nazwa = idDokumentu >= 0 ? IntToStr(idDokumentu) : AnsiString();
  AnsiString bFiltr, bTekst;
  int flaga = 0;
  if (s && s->TRVDLLEdiPrzedEksportem &&
      s->TRVDLLEdiPrzedEksportem(s->KontekstBiblioteki, modul, nazwa, bFiltr, bTekst, flaga) != 0)
    eksportDozwolony = true;
  nazwaPliku = Przytnij(nazwa);
  filtr = Przytnij(bFiltr);
  tekst = Przytnij(bTekst);
  pokazDialog = flaga != 0;
  ZglosKomunikatySterownika(s, modul, 2306, 2356);
}

void SterownikEDIEksportujDokument(TTRVSterownik* s, TObject* modul, const AnsiString& plikWewnetrzny,
                                   bool& eksportDozwolony, const AnsiString& plikDocelowy) {
  eksportDozwolony = false;
  WyczyscKomunikatySterownika(s, modul);
  if (s && s->TRVDLLEdiEksportujDokument &&
      s->TRVDLLEdiEksportujDokument(s->KontekstBiblioteki, modul, plikWewnetrzny, plikDocelowy) != 0)
    eksportDozwolony = true;
  ZglosKomunikatySterownika(s, modul, 2306, 2356);
}

void SterownikEDIUtworzListeWyboru(TTRVSterownik* s, TObject* modul, const AnsiString& plikListy) {
  WyczyscKomunikatySterownika(s, modul);
  const bool ok = s && s->TRVDLLEdiUtworzListeWyboruImportu &&
                  s->TRVDLLEdiUtworzListeWyboruImportu(s->KontekstBiblioteki, modul, plikListy) != 0;
  ZglosKomunikatySterownika(s, modul, 2307, 2357);
  if (!ok) Abort();
}

void SterownikEDIImportujDokument(TTRVSterownik* s, TObject* modul, const AnsiString& plikWewnetrzny,
                                  const AnsiString& plikZrodlowy) {
  WyczyscKomunikatySterownika(s, modul);
  const bool ok = s && s->TRVDLLEdiImportujDokument &&
                  s->TRVDLLEdiImportujDokument(s->KontekstBiblioteki, modul, plikWewnetrzny, plikZrodlowy) != 0;
  ZglosKomunikatySterownika(s, modul, 2308, 2358);
  if (!ok) Abort();
}

bool SterownikEDIKodWaluty(TTRVSterownik* s, TObject* modul, AnsiString& kod) {
  kod = Trim(TekstUrzadzeniaSterownika(s, modul, 1401));
  return !kod.empty();
}

// ---- Scale at the till and till display

bool OtworzSesjeWagi(TTRVSterownik* s, TDmTRVWagaPrzyKasie* modul) {
  ZamknijSesjeWagi(s, modul);
  WyczyscKomunikatySterownika(s, modul);
  modul->Polaczenie = s && s->TRVDLLWPKOtworzSesje ? s->TRVDLLWPKOtworzSesje(s->KontekstBiblioteki, modul) : 0;
  PokazKomunikatySterownika(s, modul, 2322, 2372);
  return modul->Polaczenie != 0;
}

void ZapytajWage(TTRVSterownik* s, TDmTRVWagaPrzyKasie* modul) {
  if (!s || modul->Polaczenie == 0) Abort();
  WyczyscKomunikatySterownika(s, modul);
  const bool ok = s->TRVDLLWPKZapytaj && s->TRVDLLWPKZapytaj(modul->Polaczenie) != 0;
  PokazKomunikatySterownika(s, modul, 2322, 2372);
  if (!ok) Abort();
}

bool SprawdzOdpowiedzWagi(TTRVSterownik* s, TDmTRVWagaPrzyKasie* modul, bool& koniec, long double& waga,
                          AnsiString& kod) {
  koniec = false;
  waga = 0;
  kod.clear();
  if (!s || modul->Polaczenie == 0) Abort();
  WyczyscKomunikatySterownika(s, modul);
  long double odczyt = 0;
  AnsiString bufor;
  int stan = s->TRVDLLWPKSprawdzOdpowiedz ? s->TRVDLLWPKSprawdzOdpowiedz(modul->Polaczenie, odczyt, bufor) : -1;
  PokazKomunikatySterownika(s, modul, 2322, 2372);
  if (stan == 2 && odczyt <= 0) stan = 1;
  switch (stan) {
    case 2:
      koniec = true;
      waga = odczyt;
      kod = Przytnij(bufor);
      return true;
    case 1: waga = odczyt; return true;
    case 0: return false;
    default: Abort();
  }
}

void TrybJalowyWagi(TTRVSterownik* s, TDmTRVWagaPrzyKasie* modul) {
  if (!s || modul->Polaczenie == 0) return;
  WyczyscKomunikatySterownika(s, modul);
  if (s->TRVDLLWPKTrybJalowy) s->TRVDLLWPKTrybJalowy(modul->Polaczenie);
  PokazKomunikatySterownika(s, modul, 2322, 2372);
}

void ZamknijSesjeWagi(TTRVSterownik* s, TDmTRVWagaPrzyKasie* modul) {
  const TTRVUchwyt polaczenie = modul->Polaczenie;
  modul->Polaczenie = 0;
  if (polaczenie && s && s->TRVDLLWPKZamknijSesje) s->TRVDLLWPKZamknijSesje(polaczenie);
}

void ZamknijSesjeWyswietlacza(TTRVSterownik* s, TDmTRVWyswietlaczKasowy* modul) {
  const TTRVUchwyt polaczenie = modul->Polaczenie;
  modul->Polaczenie = 0;
  if (polaczenie && s && s->TRVDLLWSKZamknijSesje) s->TRVDLLWSKZamknijSesje(polaczenie);
}

// ---- Fiscal printers

void OtworzSesjeDrukarkiFiskalnej(TTRVSterownik* s, TDmTRVKasa* kasa) {
  if (!s) throw ETRVWDError(WD2843_NieznanySterownik, "");
  const int id = kasa->GetId();
  if (s->OtwarteSesje.Contains(id)) throw ETRVWDError(2847, "");
  WyczyscKomunikatySterownika(s, kasa);
  kasa->PolaczenieDrukarki = s->TRVDLLDFOtworzSesje ? s->TRVDLLDFOtworzSesje(s->KontekstBiblioteki, kasa) : 0;
  PokazKomunikatySterownika(s, kasa, 2321, 2371);
  if (kasa->PolaczenieDrukarki == 0) Abort();
  s->OtwarteSesje.Add(id);
}

void ZamknijSesjeDrukarkiFiskalnej(TTRVSterownik* s, TDmTRVKasa* kasa) {
  const TTRVUchwyt polaczenie = kasa->PolaczenieDrukarki;
  kasa->PolaczenieDrukarki = 0;
  if (!s) return;
  s->OtwarteSesje.Remove(kasa->GetId());
  if (polaczenie != 0 && s->TRVDLLDFZamknijSesje) s->TRVDLLDFZamknijSesje(polaczenie);
}

void SciagnijStawkiZDrukarki(TTRVSterownik* s, TDmTRVKasa* kasa) {
  if (!s) throw ETRVWDError(WD2843_NieznanySterownik, "");
  // The driver's count sizes the request and the buffers: checked first.
  const int n = std::max(static_cast<int>(WartoscZZakresu(s->LiczbaStawek, TTRVZakresLiczby{0, 0, 255},
                                                          "Liczba stawek VAT drukarki fiskalnej")),
                         1);
  WyczyscKomunikatySterownika(s, kasa);
  std::vector<int> flagi(n, 0);
  std::vector<std::int16_t> stawki(n, 0);
  const bool ok = s->TRVDLLDFSciagnijStawki && s->TRVDLLDFSciagnijStawki(kasa->PolaczenieDrukarki, flagi, stawki) != 0;
  if (ok) {
    flagi.resize(n, 0);
    stawki.resize(n, 0);
    for (int i = 0; i < n && i < 30; ++i) {
      kasa->UstawPozycjeKolejnosciStawek(i, flagi[i] != 0);
      if (kasa->CzyPozycjaKolejnosciStawek(i)) kasa->UstawStawkeKolejnosci(i, stawki[i]);
    }
    for (int i = n; i < 30; ++i) kasa->UstawPozycjeKolejnosciStawek(i, false);
  }
  PokazKomunikatySterownika(s, kasa, 2321, 2371);
  if (!ok) Abort();
}
