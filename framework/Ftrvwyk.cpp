#include "framework/Ftrvwyk.h"

#include "framework/Dtrvlist.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Mexcept.h"
#include "qx7tools/Velcont.h"

TFmTRVWykazElementow::TFmTRVWykazElementow(TComponent* owner, TDmTRVListaElementow* lista, std::uint8_t tryb)
    : TForm(owner), Lista(lista), Tryb(tryb), Zaznaczone(new TVelSetOfCoords(200)) {}

TFmTRVWykazElementow::~TFmTRVWykazElementow() { delete Zaznaczone; }

TDmTRVWDWykazy* TFmTRVWykazElementow::GetWykazy() { return Lista->Wykazy; }

void TFmTRVWykazElementow::UstawNapisWszystko(AnsiString napis) {
  if (!Trim(napis).empty()) NapisWszystko = napis;
}

AnsiString TFmTRVWykazElementow::KluczUstawien() {
  AnsiString nazwa;
  GetNazweWykazu(nazwa);
  return "Wykazy\\" + nazwa;
}

void TFmTRVWykazElementow::ZapiszUstawieniaWykazu() {
  const AnsiString klucz = KluczUstawien();
  ZapiszUstawieniaDod(klucz);
  ZapiszUstawienia(klucz);
}

void TFmTRVWykazElementow::Inicjuj(bool odswiez) {
  const AnsiString klucz = KluczUstawien();
  WczytajUstawienia(klucz);
  if (!odswiez) return;
  WczytajUstawieniaDod(klucz);
  PoZmianieKolumn();
  Lista->WTrakcieOdswiezania = true;
  struct Koniec {
    TDmTRVListaElementow* lista;
    ~Koniec() { lista->WTrakcieOdswiezania = false; }
  } koniec{Lista};
  try {
    Odswiez(true);
  } catch (const std::exception& blad) {
    // The window opens all the same, on the empty list.
    Lista->OtworzPusta();
    EMException::ShowExceptionNow(&blad);
  } catch (...) {
    Lista->OtworzPusta();
    EMException::ShowExceptionNow(nullptr);
  }
}

void TFmTRVWykazElementow::Odswiez(bool pozycjonuj) {
  (void)pozycjonuj;
  UstawTytul(false);
  TKMQuery* query = Lista->Query;
  query->BeginUpdate();
  try {
    // Runs directly until the progress service is there; it then runs this
    // step on its worker thread under the busy guard.
    OdswiezZPozycjonowaniem(nullptr);
  } catch (...) {
    query->EndUpdate();
    if (Tryb == 5) PoZmianieZaznaczenia(false);
    throw;
  }
  query->EndUpdate();
  if (Trim(Lista->Tytul).empty())
    UstawTytul(true);
  else
    SetCaption(Trim(Lista->Tytul));
  if (Tryb == 5) PoZmianieZaznaczenia(false);
}

void TFmTRVWykazElementow::OdswiezZPozycjonowaniem(TFmTRVProgress* postep) {
  (void)postep;
  TKMQuery* query = Lista->Query;
  int k1 = Lista->PozycjaKlucz1;
  int k2 = Lista->PozycjaKlucz2;
  Lista->PozycjaKlucz1 = -1;
  Lista->PozycjaKlucz2 = -1;

  bool zachowaj = Tryb == 5 && CzyZaznaczanie();
  TVelSetOfCoords stare(200);
  if (zachowaj) {
    stare.CopySet(Zaznaczone);
    Zaznaczone->Clear();
  }

  const int staryIndeks = Lista->GetIndeks();
  if (staryIndeks >= 0 && k2 < 0) Lista->GetKlucz(k1, k2);

  PrzedOdswiezeniem(k1, k2);
  if (Lista->CzyOdswiezac()) Lista->Odswiez();

  int nowy = GetPozycjePoczatkowa();
  query->First();
  while ((zachowaj || (nowy < 0 && k2 >= 0)) && !query->GetEof()) {
    int r1, r2;
    if (Lista->GetKlucz(r1, r2)) {
      if (zachowaj && stare.Contains(r1, r2)) {
        Zaznaczone->Add(r1, r2);
        if (CzyZaznaczanieJednego()) zachowaj = false;
      }
      if (nowy < 0 && KluczeRowne(k1, k2, r1, r2)) nowy = Lista->GetIndeks();
    }
    query->Next();
  }
  if (nowy < 0) nowy = staryIndeks;
  query->SetPosition(nowy);

  if ((Tryb == 3 || Tryb == 4) && Lista->GetIndeks() >= 0) query->SetBookmark(Lista->GetIndeks(), true);
}
