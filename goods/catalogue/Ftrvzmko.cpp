#include "goods/catalogue/Ftrvzmko.h"

#include "context/Dwykazy.h"
#include "controls/Velstbtn.h"
#include "framework/Ftrvnowa.h"
#include "framework/Utrvform.h"
#include "framework/Utrvpnlt.h"
#include "goods/Dtrvtow.h"
#include "goods/Utrvtow.h"
#include "goods/classification/Dtrvnskr.h"
#include "trvdb/Trvbuft.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/StdCtrls.h"

#include <memory>

namespace {

const char* const kKlucz = "Okna\\ZmianaKoduTowaru";
constexpr TColor kKolorAktywny = RGB(223, 239, 255);
constexpr TColor kKolorUsuniety = RGB(255, 227, 223);

const char* const kKomendy[4] = {"GlownyNadpisac", "GlownyDoDodatkowych", "NowyDoDodatkowych", "NieZmieniac"};

// The item's kind, with the deletion word of its gender.
AnsiString Status(std::uint8_t typ, bool aktywny) {
  switch (typ) {
    case 1: return AnsiString(aktywny ? "" : "usunięte ") + "opakowanie zwrotne";
    case 2: return AnsiString(aktywny ? "" : "usunięta ") + "usługa";
    case 3: return AnsiString(aktywny ? "" : "usunięty ") + "prepaid";
    default: return AnsiString(aktywny ? "" : "usunięty ") + "towar";
  }
}

bool ZKodamiDodatkowymi(std::uint8_t typ) { return typ == 0 || typ == 3; }

}  // namespace

TFmTRVZmianaKodu::TFmTRVZmianaKodu(TComponent* owner) : TFmTRVWDDlgBase(owner) {
  SetName("FmTRVZmianaKodu");
  SetCaption("Nowy kod towaru");
  SetBorderStyle(bsSingle);
  SetBorderIcons({biSystemMenu});
  SetWidth(489);
  SetHeight(381);

  TMStatusButtons* przyciski = StatBar->GetButtons();
  przyciski->BeginUpdate();
  for (int i = 0; i < 4; ++i) {
    TMStatusButton* b = przyciski->Add();
    b->SetName(kKomendy[i]);
    b->SetText(IntToStr(i + 1));
    b->SetShortCut(ShortCut(static_cast<WORD>('1' + i), {}));
    b->SetVisible(false);
  }
  przyciski->EndUpdate();
  DodajOkIAnuluj("OK", "Rezygnacja - wcale nie o ten towar chodziło", "F2, Enter");

  auto panel = [this](const char* nazwa, int y) { return NowyPanelTekstu(this, this, nazwa, 264, y, 217); };
  auto opis = [&](const char* nazwa, const char* tekst, int y) {
    TLabel* l = NowaEtykieta(this, this, nazwa, tekst, 8, y, 473);
    l->GetFont()->SetColor(clNavy);
    return l;
  };
  auto opcja = [this](const char* nazwa, const char* tekst, int y) {
    auto* r = NowaKontrolka<TRadioButton>(this, this, nazwa);
    r->SetCaption(tekst);
    r->SetBounds(36, y, 445, 19);
    return r;
  };

  LblNowyKod = NowaEtykieta(this, this, "LblNowyKod", "Tego kodu jeszcze nie ma w bazie danych:", 8, 10, 252);
  PanNowyKod = panel("PanNowyKod", 8);
  PanNowyKod->SetColor(clWindow);
  LblTowar = NowaEtykieta(this, this, "LblTowar", "Wybrany towar:", 8, 34, 252);
  PanTowar = panel("PanTowar", 32);
  LblStatusTowaru = NowaEtykieta(this, this, "LblStatusTowaru", "Status:", 8, 58, 252);
  PanStatus = panel("PanStatus", 56);
  LblStaryKod = NowaEtykieta(this, this, "LblStaryKod", "Dotychczasowy kod główny:", 8, 82, 252);
  PanStaryKod = panel("PanStaryKod", 80);

  LblOpis1 = opis("LblOpis1", "Czy zmodyfikować kod główny towaru ?", 112);
  LblGlownyNadpisac = NowaEtykieta(this, this, "LblGlownyNadpisac", "1", 20, 133, 12);
  RbGlownyNadpisac = opcja("RbGlownyNadpisac", "Tak, a dotychczasowy kod główny usunąć z bazy *.", 132);
  LblGlownyDoDodatkowych = NowaEtykieta(this, this, "LblGlownyDoDodatkowych", "2", 20, 155, 12);
  RbGlownyDoDodatkowych = opcja("RbGlownyDoDodatkowych",
                                "Tak, a dotychczasowy kod główny dodać do listy kodów dodatkowych * **.", 154);
  LblOpis2 = opis("LblOpis2", "Czy raczej pozostawić kod główny bez zmian, a nowy kod dodać do listy kodów", 182);
  LblOpis3 = opis("LblOpis3", "dodatkowych tego towaru ?", 198);
  LblNowyDoDodatkowych = NowaEtykieta(this, this, "LblNowyDoDodatkowych", "3", 20, 219, 12);
  RbNowyDoDodatkowych = opcja("RbNowyDoDodatkowych", "Nowy kod dodać do listy kodów dodatkowych **.", 218);
  LblOpis4 = opis("LblOpis4", "Oczywiście można też wcale nie modyfikować kodów tego towaru:", 246);
  LblNieZmieniac = NowaEtykieta(this, this, "LblNieZmieniac", "4", 20, 267, 12);
  RbNieZmieniac =
      opcja("RbNieZmieniac", "Nie zmianiać towaru - nowy kod nie zostanie dodany do bazy danych.", 266);
  LblUwaga1 = opis("LblUwaga1",
                   "*) Opcje modyfikacji kodu głównego nie są dostępne jeśli towar jest wysłany na urządzenia.", 296);
  LblUwaga2 = opis("LblUwaga2",
                   "**) Opcje dopisywania do listy kodów dodatkowych nie są dostępne dla opakowań i usług.", 312);
  LblUwaga1->GetFont()->SetSize(7);
  LblUwaga2->GetFont()->SetSize(7);
  for (TLabel* l : {LblGlownyNadpisac, LblGlownyDoDodatkowych, LblNowyDoDodatkowych, LblNieZmieniac})
    l->GetFont()->SetStyle({fsBold});
  RbNieZmieniac->SetChecked(true);
  SetActiveControl(RbNieZmieniac);
}

TRadioButton* TFmTRVZmianaKodu::Opcja(int i) const {
  switch (i) {
    case 0: return RbGlownyNadpisac;
    case 1: return RbGlownyDoDodatkowych;
    case 2: return RbNowyDoDodatkowych;
    case 3: return RbNieZmieniac;
    default: return nullptr;
  }
}

int TFmTRVZmianaKodu::IndeksOpcji(TWinControl* kontrolka) const {
  for (int i = 0; i < 4; ++i)
    if (kontrolka && kontrolka == Opcja(i)) return i;
  return -1;
}

void TFmTRVZmianaKodu::UstawDostepnosc(int i, bool dostepna) {
  TLabel* numery[4] = {LblGlownyNadpisac, LblGlownyDoDodatkowych, LblNowyDoDodatkowych, LblNieZmieniac};
  if (i < 0 || i > 3) return;
  Opcja(i)->SetEnabled(dostepna);
  numery[i]->SetEnabled(dostepna);
}

namespace {

// Focuses (and so selects) an enabled option; false for a disabled one.
bool Wybierz(TRadioButton* opcja) {
  if (!opcja || !opcja->GetEnabled()) return false;
  opcja->SetChecked(true);
  if (opcja->CanFocus()) opcja->SetFocus();
  return true;
}

}  // namespace

bool TFmTRVZmianaKodu::PrzejdzDoKontrolki(TWinControl* kontrolka, bool naprzod) {
  const int i = IndeksOpcji(kontrolka);
  if (i < 0) return TFmTRVWDDlgBase::PrzejdzDoKontrolki(kontrolka, naprzod);
  Wybierz(Opcja(naprzod ? i + 1 : i - 1));
  return true;
}

void TFmTRVZmianaKodu::EnterWKontrolce(TWinControl* kontrolka, bool& przejdzDalej, bool ctrlEnter) {
  if (IndeksOpcji(kontrolka) < 0) {
    TFmTRVWDDlgBase::EnterWKontrolce(kontrolka, przejdzDalej, ctrlEnter);
    return;
  }
  przejdzDalej = false;
  if (ctrlEnter) return;
  if (TMStatusButton* ok = StatBar->FindButton("OK")) ok->DoClick();
}

bool TFmTRVZmianaKodu::PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) {
  for (int i = 0; i < 4; ++i)
    if (przycisk->HasName(kKomendy[i])) {
      if (!dozwolony) return false;
      Wybierz(Opcja(i));
      return true;
    }
  return PrzyciskOkAnuluj(przycisk, dozwolonyPodczasEdycji, dozwolony);
}

bool ZmienKodTowaru(TDmTRVWDWykazy* wykazy, int towId, const AnsiString& nowyKod, Extended ilosc) {
  TDataModulePtr<TDmTRVTowar> towar = MakeDataModule<TDmTRVTowar>(nullptr, wykazy);
  towar->Wczytaj(towId);
  const bool wyslany = CzyTowarWyslanyNaKasy(wykazy->Baza, towId);
  const std::uint8_t typ = towar->GetTypTowaru();
  const bool aktywny = towar->GetAktywny();

  int akcja = 0;
  {
    std::unique_ptr<TFmTRVZmianaKodu> d(new TFmTRVZmianaKodu(nullptr));
    d->PanNowyKod->SetCaption(nowyKod);
    d->PanTowar->SetCaption("[" + IntToStr(towId) + "] " + towar->GetNazwa());
    d->PanStatus->SetCaption(Status(typ, aktywny));
    d->PanStaryKod->SetCaption(towar->GetKod());
    for (TPanel* p : {d->PanTowar, d->PanStatus, d->PanStaryKod}) {
      p->SetColor(aktywny ? kKolorAktywny : kKolorUsuniety);
      p->GetFont()->SetColor(clBlack);
    }
    for (int i = 0; i < 3; ++i) d->Opcja(i)->SetChecked(false);
    d->UstawDostepnosc(0, !wyslany);
    d->UstawDostepnosc(1, !wyslany && ZKodamiDodatkowymi(typ));
    d->UstawDostepnosc(2, ZKodamiDodatkowymi(typ));
    d->UstawDostepnosc(3, true);
    d->RbNieZmieniac->SetChecked(true);

    d->WczytajUstawieniaOkna(kKlucz, nullptr);
    d->OdswiezKontrolki();
    const bool ok = d->ShowModal() == mrOk;
    d->ZapiszUstawieniaOkna(kKlucz, nullptr);
    if (!ok) return false;
    // The choice is checked again against the item: a disabled option does nothing.
    if (d->RbGlownyNadpisac->GetChecked() && !wyslany)
      akcja = 1;
    else if (d->RbGlownyDoDodatkowych->GetChecked() && !wyslany && ZKodamiDodatkowymi(typ))
      akcja = 2;
    else if (d->RbNowyDoDodatkowych->GetChecked() && ZKodamiDodatkowymi(typ))
      akcja = 3;
  }

  auto skrot = [&] {
    AnsiString wynik;
    towar->GetNazwySkrocone()->UtworzSkrot(towar->GetNazwa(), nullptr, wynik, nullptr, -1, true,
                                           towar->GetIloscKodowDod());
    return wynik;
  };
  switch (akcja) {
    case 1:
      towar->SetKod(nowyKod);
      towar->Zapisz();
      break;
    case 2: {
      const AnsiString stary = towar->GetKod();
      towar->SetKod(nowyKod);
      towar->DodajKodDod(stary, skrot());
      towar->Zapisz();
      break;
    }
    case 3: {
      const int i = towar->DodajKodDod(nowyKod, skrot());
      if (ilosc > 0) towar->SetIleWKodzieDod(i, ilosc, false);
      towar->Zapisz();
      break;
    }
    default: break;
  }
  towar.reset();
  if (wykazy->BuforTowarow) wykazy->BuforTowarow->WczytajTowar(towId, 0);
  return true;
}
