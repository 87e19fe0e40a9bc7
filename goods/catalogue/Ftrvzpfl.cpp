#include "goods/catalogue/Ftrvzpfl.h"

#include "context/Dwykazy.h"
#include "controls/Velstbtn.h"
#include "framework/Ftrvnowa.h"
#include "framework/Utrvdlst.h"
#include "framework/Utrvform.h"
#include "goods/classification/Dtrvgrup.h"
#include "goods/classification/Dtrvligr.h"
#include "qx7data/Kmquery.h"
#include "qx7data/Mfield.h"
#include "vcl/ui/Buttons.h"
#include "vcl/ui/StdCtrls.h"

#include <memory>

namespace {

const char* const kKlucz = "Okna\\ZapisFiltraTowarow";

// Names compare trimmed, letter case aside.
bool TaSamaNazwa(const AnsiString& a, const AnsiString& b) { return AnsiCompareText(Trim(a), Trim(b)) == 0; }

// The id of the first saved filter (in list order) of that name; -1 for none.
int IdFiltru(TDmTRVListaGrup* lista, const AnsiString& nazwa) {
  for (int i = 0; i < lista->GetIlosc(); ++i) {
    lista->UstawIndeks(i);
    if (TaSamaNazwa(lista->GetNazwa(), nazwa)) return lista->GetId();
  }
  return -1;
}

}  // namespace

TFmTRVZapisFiltraTowarow::TFmTRVZapisFiltraTowarow(TComponent* owner, TDmTRVWDWykazy* wykazy, TDmTRVGrupa* filtr)
    : TFmTRVWDDlgBase(owner), Wykazy(wykazy), Filtr(filtr) {
  UstawDialogStaly(this, "FmTRVZapisFiltraTowarow", "Zapis ustawień filtra", 315);

  DodajOkIAnuluj("Zapis filtra", "Rezygnacja");

  LblNazwa = NowaEtykieta(this, this, "LblNazwa", "Nazwa:", 8, 16, 44);
  EdNazwa = NowePoleOkna(this, this, "EdNazwa", 56, 12, 222);
  EdNazwa->OnChange = [this](TObject* s) { ZmianaKontrolki(s); };
  LblNazwa->SetFocusControl(EdNazwa);
  SbWybor = NowaKontrolka<TSpeedButton>(this, this, "SbWybor");
  SbWybor->SetCaption("...");
  SbWybor->SetBounds(282, 12, 25, 23);
  SbWybor->SetHint("Wybierz jedną z nazw już użytych");
  SbWybor->SetShowHint(true);
  SbWybor->OnClick = [this](TObject* s) { SbWyborClick(s); };

  SetClientHeight(67);
  SetActiveControl(EdNazwa);
}

void TFmTRVZapisFiltraTowarow::SbWyborClick(TObject*) {
  SbWybor->SetTag(0);
  TDataModulePtr<TDmTRVListaGrup> lista = MakeDataModule<TDmTRVListaGrup>(nullptr, Wykazy, true);
  lista->Odswiez();
  int start = Filtr->GetId();
  const int zNazwy = IdFiltru(lista.get(), EdNazwa->GetText());
  if (zNazwy >= 0) start = zNazwy;
  lista->UstawSortowanie("Nazwa");
  lista->UstawRosnaco(true);
  lista->PozycjaKlucz2 = start;
  int id = -1;
  if (!lista->Wybierz(nullptr, &id) || id < 0) return;
  lista->Znajdz(id, -1);
  EdNazwa->SetText(lista->GetNazwa());
  SbWybor->SetTag(1);
}

void TFmTRVZapisFiltraTowarow::UstawPrzyciski(TMStatusButtonBar* pasek) {
  if (TMStatusButton* ok = pasek->FindButton("OK")) ok->SetEnabled(!Trim(EdNazwa->GetText()).empty());
  TFmTRVWDDlgBase::UstawPrzyciski(pasek);
}

void TFmTRVZapisFiltraTowarow::KontrolkaDoDanych(TWinControl* kontrolka) {
  if (kontrolka == EdNazwa) UstawStan();
  TFmTRVWDDlgBase::KontrolkaDoDanych(kontrolka);
}

void TFmTRVZapisFiltraTowarow::EnterWKontrolce(TWinControl* kontrolka, bool& przejdzDalej, bool ctrlEnter) {
  if (kontrolka != EdNazwa) {
    TFmTRVWDDlgBase::EnterWKontrolce(kontrolka, przejdzDalej, ctrlEnter);
    return;
  }
  przejdzDalej = KliknijPrzycisk(SbWybor) && !ctrlEnter;
}

bool TFmTRVZapisFiltraTowarow::PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji,
                                               bool dozwolony) {
  if (przycisk->HasName("OK")) return dozwolony && Zapisz();
  // "Anuluj" and the rest as in any dialog ("OK" is answered above).
  return PrzyciskOkAnuluj(przycisk, dozwolonyPodczasEdycji, dozwolony);
}

bool TFmTRVZapisFiltraTowarow::Zapisz() {
  const AnsiString nazwa = Trim(EdNazwa->GetText());
  if (nazwa.empty()) return false;
  ZatwierdzKontrolki();
  int d;
  {
    TDataModulePtr<TDmTRVListaGrup> lista = MakeDataModule<TDmTRVListaGrup>(nullptr, Wykazy, true);
    lista->Odswiez();
    d = IdFiltru(lista.get(), nazwa);
  }
  if (d >= 0 &&
      Application->MessageBox("Jest już zapisany filtr o nazwie '" + nazwa +
                                  "'.\r\nCzy zastąpić stary zapis w bazie nowymi ustawieniami filtra ?",
                              GetCaption(), MB_YESNO | MB_ICONQUESTION) != IDYES)
    return true;
  int id;
  {
    TDataModulePtr<TDmTRVGrupa> zapis = MakeDataModule<TDmTRVGrupa>(nullptr, Wykazy);
    zapis->KopiujZ(Filtr);
    TMField* klucz = zapis->Query->FieldByName("GrId");
    if (d < 0) {
      klucz->SetNull();
    } else {
      // The user chose to replace that row as it is stored now.
      klucz->SetAsInteger(d);
      zapis->PrzyjmijZapisanaWersje();
    }
    zapis->UstawNazwe(nazwa);
    id = zapis->Zapisz();
  }
  Filtr->Wczytaj(id);
  SetModalResult(mrOk);
  return true;
}

bool ZapiszFiltrPodNazwa(TDmTRVWDWykazy* wykazy, TDmTRVGrupa* filtr) {
  std::unique_ptr<TFmTRVZapisFiltraTowarow> d(new TFmTRVZapisFiltraTowarow(nullptr, wykazy, filtr));
  d->WczytajUstawieniaOkna(kKlucz, nullptr);
  d->EdNazwa->SetText(filtr->GetNazwa());
  d->OdswiezKontrolki();
  const bool ok = d->ShowModal() == mrOk;
  d->ZapiszUstawieniaOkna(kKlucz, nullptr);
  return ok;
}

bool WczytajFiltrZapisany(TDmTRVWDWykazy* wykazy, TDmTRVGrupa* filtr) {
  TDataModulePtr<TDmTRVListaGrup> lista = MakeDataModule<TDmTRVListaGrup>(nullptr, wykazy, true);
  lista->UstawSortowanie("Nazwa");
  lista->UstawRosnaco(true);
  lista->PozycjaKlucz2 = filtr->GetId();
  int id = -1;
  if (!lista->Wybierz(nullptr, &id) || id < 0) return false;
  filtr->Wczytaj(id);
  return true;
}
