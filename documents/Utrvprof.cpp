/*
 * Loads numbered lot profiles from the configuration into a list that owns them, hands them out by
 * number, and looks up the lot data of a goods item. The item's Profil is the number to give to
 * PodajProfilPrtMag. Refilling or clearing a list frees its profiles, so pointers taken from it
 * earlier must not be used afterwards.
 */
#include "documents/Utrvprof.h"

#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "framework/Utrvipcw.h"
#include "framework/Utrvtlst.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Txtools.h"
#include "trvdb/Trvbaza.h"
#include "trvdb/Trvbuft.h"

#include <memory>

const char* const NazwaDomyslnegoProfiluPrtMag = "Domyślny";

TList* UtworzListeProfiliPrtMag(TDmTRVWDWykazy* wykazy) {
  if (!wykazy->CzyPartieMagazynowe()) return nullptr;
  auto lista = std::make_unique<TList>();
  WczytajProfilePrtMag(lista.get(), wykazy);
  return lista.release();
}

// Puts the default profile in first, so the list holds at least one entry even when the
// configuration has none. Reading stops at the first number without a Nazwa parameter: with A00,
// A01 and A03 present, A03 is not reached and the answer is 2.
int WczytajProfilePrtMag(TList* lista, TDmTRVWDWykazy* wykazy) {
  WyczyscListeProfiliPrtMag(lista);
  auto* domyslny = new TTRVProfilPrtMag;
  domyslny->Nazwa = NazwaDomyslnegoProfiluPrtMag;
  lista->Add(domyslny);
  auto config = std::make_unique<TMConfig>(nullptr);
  wykazy->Baza->WczytajKonfiguracje(config.get(), "ProfilePrtMag");
  for (int nr = 0;; ++nr) {
    // True for number 0 only: the default profile already in the list is filled in place. Later
    // numbers get an object of their own, added once its reading succeeded.
    if (nr < lista->GetCount()) {
      if (!WczytajProfilPrtMag(static_cast<TTRVProfilPrtMag*>(lista->Get(nr)), config.get(), nr)) break;
      continue;
    }
    auto nowy = std::make_unique<TTRVProfilPrtMag>();
    if (!WczytajProfilPrtMag(nowy.get(), config.get(), nr)) break;
    lista->Add(nowy.release());
  }
  return lista->GetCount();
}

TTRVProfilPrtMag* PodajProfilPrtMag(TList* lista, int nr) {
  if (!lista) return nullptr;
  if (lista->GetCount() == 0) {
    auto* domyslny = new TTRVProfilPrtMag;
    domyslny->Nazwa = NazwaDomyslnegoProfiluPrtMag;
    lista->Add(domyslny);
  }
  // An item may carry a number that the settings no longer hold; it falls back to profile 0
  // instead of reading past the list.
  if (nr < 0 || nr >= lista->GetCount()) nr = 0;
  return static_cast<TTRVProfilPrtMag*>(lista->Get(nr));
}

void ZwolnijListeProfiliPrtMag(TList* lista) {
  if (!lista) return;
  WyczyscListeProfiliPrtMag(lista);
  delete lista;
}

void WyczyscListeProfiliPrtMag(TList* lista) { UsunElementyListy<TTRVProfilPrtMag>(lista); }

void UstawDomyslnyProfilPrtMag(TTRVProfilPrtMag* profil) {
  // The name is kept aside because the assignment below resets the whole structure.
  const AnsiString nazwa = profil->Nazwa;
  *profil = TTRVProfilPrtMag{};
  profil->Nazwa = nazwa;
}

TMCfgParam* ParametrProfiluPrtMag(TMConfig* config, int nr, const AnsiString& klucz) {
  const AnsiString numer = TxTools::PadLeft(std::to_string(nr), U'0', 2, 2);
  return config->FindParam("A" + numer + "_" + Trim(klucz));
}

bool WczytajProfilPrtMag(TTRVProfilPrtMag* profil, TMConfig* config, int nr) {
  TMCfgParam* p = ParametrProfiluPrtMag(config, nr, "Nazwa");
  if (!p) return false;
  profil->Nazwa = Trim(p->GetAsString());
  // Looks for the current key first and for the older one only when that is missing. With neither
  // present the field keeps its value, which for a new profile is its default.
  auto flaga = [&](const char* klucz, const char* starszy, bool& pole) {
    TMCfgParam* par = ParametrProfiluPrtMag(config, nr, klucz);
    if (!par && starszy) par = ParametrProfiluPrtMag(config, nr, starszy);
    if (par) pole = par->GetAsInteger() != 0;
  };
  flaga("PartieWOkresieOtwartym", "DostawaAutoNowaPartia", profil->PartieWOkresieOtwartym);
  flaga("FormatkaNowejPartii", nullptr, profil->FormatkaNowejPartii);
  if (TMCfgParam* par = ParametrProfiluPrtMag(config, nr, "UnikalnyNrPartii")) {
    const int v = par->GetAsInteger();
    // A number outside 0..2 is ignored and the earlier setting stays.
    if (v >= 0 && v <= 2) profil->UnikalnyNrPartii = static_cast<std::uint8_t>(v);
  }
  AnsiString* opisy[4] = {&profil->DodOpisPartii1, &profil->DodOpisPartii2, &profil->DodOpisPartii3,
                          &profil->DodOpisPartii4};
  for (int i = 0; i < 4; ++i)
    if (TMCfgParam* par = ParametrProfiluPrtMag(config, nr, "DodOpisPartii" + std::to_string(i + 1)))
      *opisy[i] = Trim(par->GetAsString());
  // This flag and the next share one older key, so a configuration that has only
  // "ReczneRozliczanie" sets both alike.
  flaga("WyborPartiiNaKorekcieDostawy", "ReczneRozliczanie", profil->WyborPartiiNaKorekcieDostawy);
  flaga("WyborPartiiNaDokRozchodowym", "ReczneRozliczanie", profil->WyborPartiiNaDokRozchodowym);
  return true;
}

TTRVDanePartiiTowaru DanePartiiTowaru(TDmTRVWDWykazy* wykazy, int towId) {
  TTRVDanePartiiTowaru dane;
  auto calkowita = [](TMField* p) { return p->GetIsNull() ? 0 : p->GetAsInteger(); };
  if (TTRVBuforTowarow* bufor = wykazy->BuforTowarow) {
    // The lock object stays in scope until all three fields are copied from the buffer's record.
    // If the buffer does not have the item, the query below is used.
    TTRVBlokadaTowaru blokada(bufor, towId);
    if (blokada.Jest()) {
      dane.Profil = calkowita(bufor->FieldByName("ObslugaPartii"));
      dane.TerminWaznosci = calkowita(bufor->FieldByName("TermWazn"));
      dane.CenaEw = CenaZPola(bufor->FieldByName("CenaEw"));
      return dane;
    }
  }
  TKMQuery q;
  wykazy->Baza->PowiazQuery(&q);
  q.SetForwardOnly(true);
  q.GetSQL()->SetText("select ObslugaPartii, TermWazn, CenaEw from Towar where TowId = " + IntToStr(towId));
  q.Open();
  if (q.GetEof())
    throw Exception("Brak towaru w bazie danych (id towaru: " + IntToStr(towId) +
                    "). Nie można rozliczyć partii pozycji dokumentu.");
  dane.Profil = calkowita(q.GetField(0));
  dane.TerminWaznosci = calkowita(q.GetField(1));
  dane.CenaEw = CenaZPola(q.GetField(2));
  return dane;
}
