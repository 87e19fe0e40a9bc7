/*
 * Carries the export options between the panel's controls and a parameter set, and merges marked
 * stored values into a set before it is saved. The payment-form filter travels with them, one key
 * per form. It must be filled before the options are read or saved, because both walk only the
 * forms it already holds.
 */
#include "export/Cpelt1Opcje.h"

#include "context/Utrvfpl.h"
#include "controls/Cfgparam.h"
#include "export/Orxkwoty.h"
#include "framework/Kskladn.h"
#include "trvdb/Trvbaza.h"
#include "vcl/ui/StdCtrls.h"

#include <memory>

namespace {

// Only a forward slash separates: "a/b/plik.txt" gives "plik.txt", a text without a slash comes
// back whole, and one ending in a slash gives an empty name.
AnsiString NazwaZeSciezki(const AnsiString& sciezka) {
  const size_t p = sciezka.find_last_of('/');
  return p == std::string::npos ? sciezka : sciezka.substr(p + 1);
}

}  // namespace

void ZapiszOpcjeEksportu(TMConfig* zbior, const TKontrolkiOpcji& k) {
  // Appends without looking for an existing key, so saving twice into one set adds the keys again.
  auto dodaj = [zbior](const AnsiString& nazwa, const AnsiString& wartosc) {
    TMCfgParam* p = zbior->GetParams()->Add();
    p->SetName(nazwa);
    p->SetValue(wartosc);
  };
  auto stan = [](TCheckBox* c) { return AnsiString(c->GetChecked() ? "1" : "0"); };
  // The field itself is cut to the bare name, so saving also changes what the user sees; the
  // folder is kept apart under ParEksportDir.
  k.EdPlikEksportu->SetText(NazwaZeSciezki(k.EdPlikEksportu->GetText()));
  dodaj("ParNazwaPliku", k.EdPlikEksportu->GetText());
  dodaj("ParEksportDir", k.EdKatalogWymiany->GetText());
  dodaj("ParLaczZobowDostawcy", stan(k.CBLaczZobowDostawcy));
  dodaj("ParRozliczWyslane", stan(k.CBRozliczWyslane));
  dodaj("ParKompensaty", stan(k.CBKompensaty));
  dodaj("ParPolskieZnaki", IntToStr(k.CBPolskieZnaki->GetItemIndex()));
  dodaj("ParDataZDok", stan(k.CBDataZDokumentu));
  dodaj("ParDataZPrzelewu", stan(k.CBDataZPrzelewu));
  dodaj("ParWPoluTrescSekB", stan(k.CBWPoluTrescCzescBNumeruDok));
  TLkSkladniki& filtr = *k.FiltrFormPlatnosci;
  for (int i = 0; i < filtr.GetIloscSkladnikow(); ++i) {
    const int id = filtr.GetIdWgIndeksu(i);
    // The state is stored under the form's key rather than its position, so a changed order of
    // forms does not shift the choices.
    dodaj(filtr.GetPrefiksKlucza() + filtr.GetKlucz(id), IntToStr(filtr.GetStan(id)));
  }
}

void WczytajOpcjeEksportu(TMConfig* zbior, const TKontrolkiOpcji& k) {
  // Each key on its own: a missing key, one the head office marked or an
  // unreadable value leaves that option as it was, and the others are read.
  auto wartosc = [zbior](const char* nazwa, AnsiString& tekst) {
    TMCfgParam* p = zbior->FindParam(nazwa);
    if (!p || p->Tag != 0) return false;
    tekst = p->GetValue();
    return true;
  };
  auto liczba = [&](const char* nazwa, int& n) {
    AnsiString tekst;
    return wartosc(nazwa, tekst) && TryStrToInt(Trim(tekst), n);
  };
  auto zaznacz = [&](const char* nazwa, TCheckBox* c) {
    int n = 0;
    if (liczba(nazwa, n)) c->SetChecked(n != 0);
  };
  AnsiString tekst;
  int kod = 0;
  if (liczba("ParPolskieZnaki", kod)) {
    k.CBPolskieZnaki->SetItemIndex(kod);
    // The range is checked before the narrowing cast, which would otherwise turn 256 into code 0;
    // outside 0 to 3 the previous code stays.
    if (kod >= 0 && kod <= 3) *k.KodDocelowy = static_cast<unsigned char>(kod);
  }
  zaznacz("ParLaczZobowDostawcy", k.CBLaczZobowDostawcy);
  zaznacz("ParRozliczWyslane", k.CBRozliczWyslane);
  zaznacz("ParKompensaty", k.CBKompensaty);
  if (wartosc("ParEksportDir", tekst)) k.EdKatalogWymiany->SetText(tekst);
  if (wartosc("ParNazwaPliku", tekst)) k.EdPlikEksportu->SetText(tekst);
  zaznacz("ParDataZDok", k.CBDataZDokumentu);
  zaznacz("ParDataZPrzelewu", k.CBDataZPrzelewu);
  // Runs even when no name was stored, so a path already in the field is also reduced to its name.
  k.EdPlikEksportu->SetText(NazwaZeSciezki(k.EdPlikEksportu->GetText()));
  zaznacz("ParWPoluTrescSekB", k.CBWPoluTrescCzescBNumeruDok);
  TLkSkladniki& filtr = *k.FiltrFormPlatnosci;
  for (int i = 0; i < filtr.GetIloscSkladnikow(); ++i) {
    const int id = filtr.GetIdWgIndeksu(i);
    const AnsiString klucz = filtr.GetKlucz(id);
    TMCfgParam* p = zbior->FindParam(filtr.GetPrefiksKlucza() + klucz);
    // A missing or unreadable value becomes -99, which the range test below turns into the form's
    // default. With two states, "1" is taken and "2" falls back. Tag is not looked at here, so a
    // marked value is applied too.
    int stan = p ? StrToIntDef(Trim(p->GetValue()), -99) : -99;
    if (stan < 0 || stan >= filtr.GetIloscStanow()) stan = filtr.GetStanDomyslnySkladnika(id);
    filtr.UstawStanWgKlucza(klucz, stan);
  }
  k.EdFormyPlatnosci->SetText(filtr.GetPodsumowanie());
}

// The stored configuration must be read before the save, which writes under the same name. Each
// stored parameter with a nonzero Tag overrides the caller's value: a marked "1" replaces a "0" in
// zbior, which is changed in place.
void ZapiszOpcjeZNarzuconymi(TTRVBazaDanych* baza, TMConfig* zbior, const AnsiString& nazwa,
                             const AnsiString& prefiksFormPlatnosci) {
  auto zapisane = std::make_unique<TMConfig>();
  baza->WczytajKonfiguracje(zapisane.get(), nazwa);
  TMCfgParams* parametry = zapisane->GetParams();
  for (int i = 0; i < parametry->GetCount(); ++i) {
    TMCfgParam* z = parametry->GetParams(i);
    if (z->Tag == 0) continue;
    // Keys beginning with the prefix are passed over, so the caller's payment-form states are
    // saved even where the stored ones are marked. An empty prefix would match every name, hence
    // the first test.
    if (!prefiksFormPlatnosci.empty() && z->GetName().rfind(prefiksFormPlatnosci, 0) == 0) continue;
    TMCfgParam* p = zbior->FindParam(z->GetName());
    if (!p) {
      p = zbior->GetParams()->Add();
      p->SetName(z->GetName());
    }
    p->SetValue(z->GetValue());
  }
  baza->ZapiszKonfiguracje(zbior, nazwa);
}

void WypelnijFiltrFormPlatnosci(TLkSkladniki& filtr, TDmTRVWDWykazy* wykazy) {
  filtr.Wyczysc();
  auto formy = std::make_unique<TTRVFormyPlatnosci>(wykazy);
  formy->Wczytaj();
  filtr.SetTytul("Wybierz formy płatności");
  filtr.SetPrefiksKlucza("FormyPlatDunmo_");
  filtr.DodajStan(0, "Pomiń", "Pomiń");
  filtr.DodajStan(1, "Uwzględnij", "Uwzględnij");
  filtr.UstawStanDomyslny(0);
  // Each form starts in its default state (transfers chosen): the stored
  // options are read over it, so a form they do not name keeps it.
  for (int kod = 0; kod < formy->GetIlosc(); ++kod) {
    // Only code 1 starts as included, and the same value serves as its current and default state.
    // Its option is then stored under "FormyPlatDunmo_FPL_1".
    const int domyslny = kod == 1 ? 1 : 0;
    filtr.DodajSkladnik(kod, domyslny, domyslny, "FPL_" + IntToStr(kod), formy->GetNazwe(kod));
  }
}

TORXParam* ParametrFormPlatnosci(const AnsiString& tytul, TLkSkladniki& filtr) {
  const int ilosc = filtr.GetIloscSkladnikow();
  AnsiString formy;
  int wybrane = 0;
  for (int i = 0; i < ilosc; ++i) {
    const int id = filtr.GetIdWgIndeksu(i);
    if (filtr.GetStan(id) == 0) continue;
    if (wybrane++) formy += ", ";
    formy += filtr.GetNazwe(id);
  }
  // An empty filter does not count as all chosen, so it yields an empty text.
  const bool wszystkie = ilosc > 0 && wybrane == ilosc;
  // The last argument is 1 only when more than three but not all forms are named: 4 of 6 give 1,
  // while 3 of 6 or 6 of 6 give 0. The new object is not kept here; it passes to the caller.
  return new TORXParam(tytul, wszystkie ? "<wszystkie>" : formy, !wszystkie && wybrane > 3 ? 1 : 0);
}
