// The goods card's accepting of edits: each control's value into the goods
// item with its guard, conversion, questions and refreshes, and the main
// code with the numbering of own codes. The price controls are in
// FtrvfmtwCeny.cpp.
#include "context/Dwykazy.h"
#include "context/Utrvmod.h"
#include "controls/Trvcbox.h"
#include "controls/Veledit.h"
#include "framework/Utrvipcw.h"
#include "goods/Dtrvtow.h"
#include "goods/Utrvtow.h"
#include "goods/barcodes/Dtrvlikw.h"
#include "goods/catalogue/Dtrvart.h"
#include "goods/classification/Dtrvlikt.h"
#include "goods/classification/Ftrvpars.h"
#include "goods/windows/Ftrvfmtw.h"
#include "documents/Utrvprof.h"
#include "vcl/ui/Buttons.h"
#include "vcl/ui/ComCtrls.h"
#include "vcl/ui/StdCtrls.h"

#include <algorithm>
#include <cmath>

namespace {

// A quantity of 3 decimals, not negative; 2405 and 2406 for a bad text.
Extended Ilosc(const AnsiString& tekst) { return IloscZTekstu(tekst, 3, false); }

// The same, an empty text giving 0.
Extended IloscLubZero(const AnsiString& tekst) { return Trim(tekst).empty() ? 0 : Ilosc(tekst); }

// The trimmed text as a whole number; 0 when it is not one.
int LiczbaCalkowita(const AnsiString& tekst) {
  int n = 0;
  return TryStrToInt(Trim(tekst), n) ? n : 0;
}

// Kilograms or metres as grams or millimetres, refused beyond what 32 bits
// of thousandths hold.
int Tysiecznie(const AnsiString& tekst, const AnsiString& pole) {
  return static_cast<int>(std::llround(LiczbaZZakresu(tekst, TTRVRodzajLiczby::Waga, pole) * 1000));
}

AnsiString TekstEdytora(TWinControl* k) { return static_cast<TMEditor*>(k)->GetText(); }

constexpr const char* TytulKoduWlasnego = "Generowanie kodu własnego";
constexpr const char* ZmienUstawienia = "Aby program mógł nadawać kody własne, należy zmienić ustawienia programu.";

}  // namespace

bool TFmTRVFormularzTowaru::CzyZmienionyTekst(TWinControl* kontrolka) {
  AnsiString zapisany;
  GetTekstKontrolki(zapisany, kontrolka, false);
  return TekstEdytora(kontrolka) != zapisany;
}

void TFmTRVFormularzTowaru::KontrolkaDoDanych(TWinControl* kontrolka) {
  if (KontrolkaDoDanychCeny(kontrolka)) return;
  TDmTRVTowar* t = GetTowar();
  const bool edycja = CzyMoznaEdytowac();
  const bool lokalny = !CzyCentralny();
  auto pole = [&](std::uint8_t atrybut) { return CzyPoleEdytowalne(atrybut) && edycja; };
  auto zaznaczony = [&]() { return static_cast<TCheckBox*>(kontrolka)->GetChecked(); };
  auto indeks = [&]() { return static_cast<TTRVComboBox*>(kontrolka)->GetItemIndex(); };
  auto tekst = [&]() -> AnsiString {
    if (auto* e = dynamic_cast<TCustomEdit*>(kontrolka)) return e->GetText();
    if (auto* m = dynamic_cast<TCustomMemo*>(kontrolka)) return m->GetText();
    return TekstEdytora(kontrolka);
  };

  if (kontrolka == EdNazwa) {
    if (edycja && !CzyBlokadaCentrali(3) && (lokalny || CzyCentralaSieci())) {
      NazwaDoDanych();
      if (!WTrakcieZatwierdzania) DaneDoKontrolki(EdSkrot);
    }
  } else if (kontrolka == EdSkrot) {
    if (!CzyBlokadaCentrali(3) && edycja && !(WyslanyNaKasy && BlokadaSkrotu)) t->SetSkrot(tekst());
  } else if (kontrolka == EdKodGlowny) {
    KodGlownyDoDanych();
  } else if (kontrolka == EdIndeks1) {
    if (pole(2)) t->SetIndeks1(tekst());
  } else if (kontrolka == EdIndeks2) {
    if (pole(3)) t->SetIndeks2(tekst());
  } else if (kontrolka == CbJM) {
    const int i = indeks();
    if (pole(4) && i >= 0 && i < ListaJednostek->GetIlosc()) {
      ListaJednostek->UstawIndeks(i);
      t->SetJMId(ListaJednostek->GetId());
    }
  } else if (kontrolka == EdCKU) {
    if (CzyCentralaSieci() && edycja) t->SetCKU(tekst());
  } else if (kontrolka == CbTypTowaru) {
    if (edycja && !CzyBlokadaCentrali(0) && !WyslanyNaKasy && (lokalny || CzyCentralaSieci())) TypTowaruDoDanych();
  } else if (kontrolka == CbEmpStatusZak) {
    if (edycja && CentralaZarzadzaTowarami) {
      int stan = 0;
      TDateTime data = 0;
      bool c1 = false, czescT = false, c2 = false;
      t->GetKCStatus(stan, data, c1, czescT, c2);
      // A status the head office set stays.
      if (!c1) {
        switch (indeks()) {
          case 0: stan = -1; break;
          case 1: stan = 0; break;
          case 2: stan = 1; break;
          default: break;
        }
        t->UstawKCStatus(stan);
      }
    }
  } else if (kontrolka == CbKategoria) {
    if (edycja && (lokalny || !SklepSieci)) {
      const int i = indeks() - 1;
      int katId = -1;
      if (i >= 0 && i < ListaKategorii->GetIlosc()) {
        ListaKategorii->UstawIndeks(i);
        katId = ListaKategorii->GetId();
      }
      if (katId != t->GetKatId()) {
        t->SetKatId(katId);
        if (!WTrakcieZatwierdzania) {
          DaneDoKontrolki(PgCtrl);
          DaneDoKontrolki(PanelParametrow);
        }
      }
    }
  } else if (kontrolka == CbWysylacNaKasy) {
    if (CzyMoznaZmieniacWysylanie() && !CentralaZarzadzaTowarami) t->SetWysylacNaKasy(zaznaczony());
  } else if (kontrolka == CbEmpWysylacNaKasy) {
    if (CzyMoznaZmieniacWysylanie() && CentralaZarzadzaTowarami) t->SetWysylacNaKasy(zaznaczony());
  } else if (kontrolka == CbAkcyzowy) {
    if (pole(20)) t->SetAkcyzowy(zaznaczony());
  } else if (kontrolka == CbPrzeznaczenieUE) {
    if (pole(21)) t->SetPrzeznaczenieUE(zaznaczony());
  } else if (kontrolka == CbPrzeznaczenieNonUE) {
    if (pole(21)) t->SetPrzeznaczenieNonUE(zaznaczony());
  } else if (kontrolka == CbCenaOtwarta || kontrolka == CbEmpCenaOtwarta) {
    if (CzyPoleEdytowalne(1) && CentralaZarzadzaTowarami == (kontrolka == CbEmpCenaOtwarta)) {
      const int i = indeks();
      t->SetCenaOtwarta(static_cast<std::uint8_t>(i >= 0 && i <= 2 ? i : 0));
    }
  } else if (kontrolka == MEdIleWZgrzewce) {
    if (pole(5)) t->SetIleWZgrzewce(IloscLubZero(tekst()));
  } else if (kontrolka == MEdUbytki) {
    if (SprzedazUbytki && pole(6) && CzyZmienionyTekst(kontrolka)) {
      TTRVRabatIlosciowy ubytki;
      const AnsiString s = tekst();
      if (Trim(s).empty())
        ubytki.SetWartosc(0);
      else
        ubytki.SetTekst(s);
      t->SetUbytki(ubytki.GetWartosc());
    }
  } else if (kontrolka == CbTandem) {
    if (t->GetOpakId() >= 0 && edycja) {
      t->SetTandem(zaznaczony());
      DaneDoKontrolki(MEdIleWOpak);
    }
  } else if (kontrolka == MEdIleWOpak) {
    if (t->GetOpakId() >= 0 && !t->GetTandem() && edycja) t->SetIleWOpak(Ilosc(tekst()));
  } else if (kontrolka == MEdIleWCalosci) {
    if (pole(9)) t->SetIleWCalosci(IloscLubZero(tekst()));
  } else if (kontrolka == CbObslugaPartii) {
    const int i = indeks();
    if (edycja && ProfilePrtMag && i >= 0 && i < ProfilePrtMag->GetCount() && i != t->GetObslugaPartii())
      t->SetObslugaPartii(i);
  } else if (kontrolka == EdOpis1) {
    if (pole(10)) t->SetOpis1(tekst());
  } else if (kontrolka == EdOpis2) {
    if (pole(11)) t->SetOpis2(tekst());
  } else if (kontrolka == EdOpis3) {
    if (pole(12)) t->SetOpis3(tekst());
  } else if (kontrolka == EdOpis4) {
    if (pole(13)) t->SetOpis4(tekst());
  } else if (kontrolka == MemNotatki) {
    if (pole(18)) t->SetNotatki(Trim(tekst()));
  } else if (kontrolka == MemUwagiDoDostaw) {
    if (edycja) t->SetUwagiDoDostaw(tekst());
  } else if (kontrolka == EdPrefPlu) {
    if (edycja) t->SetPrefPLU(LiczbaCalkowita(tekst()));
  } else if (kontrolka == EdTermWazn) {
    if (pole(14)) t->SetTermWazn(LiczbaCalkowita(tekst()));
  } else if (kontrolka == EdNrDrukarki) {
    if (pole(15)) t->SetNrDrukarki(LiczbaCalkowita(tekst()));
  } else if (kontrolka == CbUkrycNaKasie) {
    if (edycja) t->SetUkrycNaKasie(zaznaczony());
  } else if (kontrolka == MemAtrybuty) {
    if (edycja) t->SetAtrybuty(tekst());
  } else if (kontrolka == MEdWaga) {
    if (pole(16)) t->SetWaga(Tysiecznie(tekst(), "Waga [kg]"));
  } else if (kontrolka == MEdSzerokosc) {
    if (pole(16)) t->SetSzerokosc(Tysiecznie(tekst(), "Szerokość [m]"));
  } else if (kontrolka == MEdWysokosc) {
    if (pole(16)) t->SetWysokosc(Tysiecznie(tekst(), "Wysokość [m]"));
  } else if (kontrolka == MEdGlebokosc) {
    if (pole(16)) t->SetGlebokosc(Tysiecznie(tekst(), "Głębokość [m]"));
  } else if (kontrolka == CbSkladowanie) {
    if (pole(16)) t->SetSkladowanie(static_cast<std::uint8_t>(std::clamp(indeks(), 0, 2)));
  } else if (kontrolka == MEdIleNaPalecie) {
    if (pole(16)) t->SetIleNaPalecie(Ilosc(tekst()));
  } else if (kontrolka == CbKodDlaZamowien) {
    const int i = indeks() - 1;
    if (edycja) {
      if (i < 0) {
        t->SetKodDlaZamowien("");
      } else if (i < t->GetIloscKodowDod()) {
        AnsiString kod;
        t->GetKodDod(i, kod);
        t->SetKodDlaZamowien(kod);
      }
    }
  } else if (kontrolka == MEdKosztTransportu || kontrolka == MEdKosztPrzechowywania || kontrolka == MEdKosztyInne) {
    if (edycja) {
      const Extended kwota = KwotaZTekstu(tekst());
      // Read first: the costs are written only when they were read.
      t->WczytajKoszty();
      (kontrolka == MEdKosztTransportu       ? t->KosztTransportu
       : kontrolka == MEdKosztPrzechowywania ? t->KosztPrzechowywania
                                             : t->KosztyInne) = kwota;
    }
  }
  TFmTRVFormularzElementu::KontrolkaDoDanych(kontrolka);
}

void TFmTRVFormularzTowaru::NazwaDoDanych() {
  TDmTRVTowar* t = GetTowar();
  const AnsiString tekst = Trim(EdNazwa->GetText());
  if (tekst == (NazwaZgodnaZArtykulem ? Rozmiar : t->GetNazwa())) return;
  if (TrybArtykulu != 2) {
    Rozmiar = "";
    NazwaZgodnaZArtykulem = false;
    t->SetNazwa(tekst);
    return;
  }
  // The field holds the size of an article's item.
  AnsiString artykul;
  t->GetNazweArtykulu(artykul);
  Rozmiar = WytnijRozmiarZNazwy(artykul, tekst, NazwaZgodnaZArtykulem);
  // The whole name typed, or a size: the name follows the article at once,
  // also when the card is saved without the field being shown again.
  const AnsiString nazwa = NazwaTowaruRozmiaru(artykul, NazwaZgodnaZArtykulem ? Rozmiar : tekst);
  if (nazwa != t->GetNazwa()) t->SetNazwa(nazwa);
  Rozmiar = WytnijRozmiarZNazwy(artykul, t->GetNazwa(), NazwaZgodnaZArtykulem);
}

void TFmTRVFormularzTowaru::TypTowaruDoDanych() {
  TDmTRVTowar* t = GetTowar();
  std::uint8_t typ = 0, rodzaj = 0;
  if (StatusNaTyp(CbTypTowaru->GetItemIndex(), typ, rodzaj)) {
    bool zapisz = true;
    if (Element->CzyNowy()) {
      const bool p12 = Prawo(12), p78 = Prawo(78);
      const bool prasa = typ == 0 && rodzaj == 1;
      if (!(p12 && p78)) {
        if (p12 && prasa) {
          Application->MessageBox("Brak uprawnień na zakładanie kartotek \"prasa\"", "Brak uprawnień",
                                  MB_OK | MB_ICONWARNING);
          rodzaj = 0;
        } else if (!p12 && !prasa) {
          Application->MessageBox("Brak uprawnień na zakładanie innych kartotek niż \"prasa\"", "Brak uprawnień",
                                  MB_OK | MB_ICONWARNING);
          typ = 0;
          rodzaj = 1;
        }
      }
    } else if ((t->GetTypTowaru() >= 2) != (typ >= 2)) {
      // Between goods or packages and services or prepaid.
      zapisz = Application->MessageBox(
                   "Jeśli towar występuje już na dokumentach taka zmiana typu towaru może spowodować rozbieżności "
                   "w raportach.\n"
                   "Zaleca się utworzenie nowego towaru z danym typem.\n\n"
                   "Kontynuować zmianę typu towaru?",
                   "Uwaga - zmiana typu towaru", MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON1) == IDYES;
    }
    if (zapisz) {
      t->SetTypTowaru(typ);
      t->SetRodzajTowaru(rodzaj);
    }
  }
  SbWzorzecZestawu->SetEnabled(typ == 0 && t->GetRodzajTowaru() == 5);
  LblWzorzecZestawu->SetEnabled(SbWzorzecZestawu->GetEnabled());
  for (TControl* k : std::initializer_list<TControl*>{MEdCenaDet, PgCtrl, MEdIloscOgolem, MEdEmpIloscOgolem})
    DaneDoKontrolki(k);
  RysujIkone();
  UstawTytul();
}

AnsiString TFmTRVFormularzTowaru::NowyKodWlasny() {
  AnsiString kod;
  try {
    kod = Trim(ListaKodowWazonych->PodajWolnyKodWlasny());
    if (kod.empty()) {
      Application->MessageBox(AnsiString("Koniec zakresu numeracji kodów własnych.\r\n") + ZmienUstawienia,
                              TytulKoduWlasnego, MB_OK | MB_ICONINFORMATION);
      return "";
    }
    AnsiString kopia = kod;
    if (ListaKodowWazonych->UzupelnijKodWazony(kopia, 1)) {
      Application->MessageBox("Wygenerowany kod własny '" + kod + "'\r\n" +
                                  "mógłby zostać zinterpretowany jako początek kodu ważonego.\r\n" + ZmienUstawienia,
                              TytulKoduWlasnego, MB_OK | MB_ICONINFORMATION);
      return "";
    }
    kopia = kod;
    long double wartosc = 0;
    bool wartoscWKodzie = false;
    if (ListaKodowWazonych->RozpoznajKod(kopia, wartosc, wartoscWKodzie, true, true) != 0) {
      Application->MessageBox("Wygenerowany kod własny '" + kod + "'\r\n" +
                                  "mógłby zostać zinterpretowany jako kod ważony.\r\n" + ZmienUstawienia,
                              TytulKoduWlasnego, MB_OK | MB_ICONINFORMATION);
      return "";
    }
  } catch (const std::exception&) {
    return "";
  }
  return kod;
}

void TFmTRVFormularzTowaru::KodGlownyDoDanych() {
  TDmTRVTowar* t = GetTowar();
  if (CzyBlokadaCentrali(7) || !CzyMoznaEdytowac() || (WyslanyNaKasy && BlokadaKodu)) return;
  AnsiString kod = Trim(EdKodGlowny->GetText());
  if (kod.empty()) {
    kod = NowyKodWlasny();
  } else {
    const AnsiString zapisany = Trim(t->GetKod());
    if (t->GetTypTowaru() == 0 && kod != zapisany) ListaKodowWazonych->UzupelnijKodWazony(kod, 0);
    long double wartosc = 0;
    bool wartoscWKodzie = false;
    ListaKodowWazonych->RozpoznajKod(kod, wartosc, wartoscWKodzie, true, true);
    const bool nowy = kod != zapisany;
    if (!WTrakcieZatwierdzania && nowy) ListaKodowWazonych->SprawdzSumeKontrolna(kod, 3);
    // The local-code rule is for codes added here; the stored code (from the
    // head office, or accepted before) is kept as it is.
    if (CentralaZarzadzaTowarami && nowy && !CzyDozwolonyKodLokalny(kod, true)) Abort();
  }
  t->SetKod(kod);
}
