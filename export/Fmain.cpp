#include "export/Fmain.h"

#include "context/Dwykazy.h"
#include "export/Fdirbox.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Mexcept.h"
#include "qx7tools/Mexever.h"
#include "trvdb/Trvbaza.h"

#include <filesystem>
#include <memory>

TFrmMain* FrmMain = nullptr;

TFrmMain::TFrmMain(TComponent* AOwner) : TFCPeltBase(AOwner, "BRASK") {
  SetName("FrmMain");

  // Three rows for shop replicas between the compensation option and the
  // export-file panel.
  const char* const panele[] = {"PanKontoSklepu", "PanAdresZeSklepu", "PanKontoUznawane"};
  const char* const pola[] = {"CBKontoSklepu", "CBAdresSklepu", "CBKontoUznawane"};
  const char* const teksty[] = {"Pobieraj nr. konta ze sklepu powiązanego z dokumentem",
                                "Pobieraj adres ze sklepu powiązanego z dokumentem",
                                "Pobieraj nr konta i adres dla konta uznawanego z replik sklepowych"};
  TPanel** panel[] = {&PanKontoSklepu, &PanAdresZeSklepu, &PanKontoUznawane};
  TCheckBox** pole[] = {&CBKontoSklepu, &CBAdresSklepu, &CBKontoUznawane};
  Panel1->DisableAlign();
  for (int i = 0; i < 3; ++i) {
    auto* p = new TPanel(this);
    p->SetName(panele[i]);
    p->SetParent(Panel1);
    p->SetBevelOuter(bvNone);
    p->SetCaption("");
    p->SetBounds(0, PanKompensaty->GetTop() + 1 + i, PanKompensaty->GetWidth(), 24);
    p->SetAlign(alTop);
    auto* c = new TCheckBox(this);
    c->SetName(pola[i]);
    c->SetParent(p);
    c->SetCaption(teksty[i]);
    c->SetBounds(8, 3, 560, 19);
    *panel[i] = p;
    *pole[i] = c;
  }
  Panel1->EnableAlign();

  // The archive row between the file name and the Polish letters.
  PanPlikuEksp->SetHeight(PanPlikuEksp->GetHeight() + 28);
  Label3->SetTop(Label3->GetTop() + 28);
  CBPolskieZnaki->SetTop(CBPolskieZnaki->GetTop() + 28);
  Label6 = new TLabel(this);
  Label6->SetName("Label6");
  Label6->SetParent(PanPlikuEksp);
  Label6->SetCaption("KatalogArchiwum:");
  Label6->SetLeft(Label2->GetLeft());
  Label6->SetTop(Label2->GetTop() + 28);
  EdKatalogArchiwum = new TEdit(this);
  EdKatalogArchiwum->SetName("EdKatalogArchiwum");
  EdKatalogArchiwum->SetParent(PanPlikuEksp);
  EdKatalogArchiwum->SetBounds(EdPlikEksportu->GetLeft(), EdPlikEksportu->GetTop() + 28, EdPlikEksportu->GetWidth(),
                               EdPlikEksportu->GetHeight());
  EdKatalogArchiwum->SetText("");
  SBKatalogArchiwum = new TSpeedButton(this);
  SBKatalogArchiwum->SetName("SBKatalogArchiwum");
  SBKatalogArchiwum->SetParent(PanPlikuEksp);
  SBKatalogArchiwum->SetCaption("...");
  SBKatalogArchiwum->SetBounds(SBPlikEksportu->GetLeft(), SBPlikEksportu->GetTop() + 28, SBPlikEksportu->GetWidth(),
                               SBPlikEksportu->GetHeight());
  SBKatalogArchiwum->OnClick = [this](TObject* s) { SBKatalogArchiwumClick(s); };
  DopasujWysokosc();

  ExDlg = new TMExceptionDialog(this);
  ExDlg->SetName("ExDlg");
  ExDlg->SetUsed(true);
  OnShow = [this](TObject* s) { FormShow(s); };
}

TFrmMain::~TFrmMain() {
  if (FrmMain == this) FrmMain = nullptr;
}

// ---------------------------------------------------------------- first show

void TFrmMain::FormShow(TObject*) {
  // The sequence runs once, at the first show.
  if (Baza) return;
  std::unique_ptr<TMConfig> zbior;
  try {
    Baza = new TTRVBazaDanych(4, ExeVersion->GetFileVersion());
    Baza->Polacz(TTRVBazaDanych::WczytajDomyslnePolaczenie(), 3, "", "", true);
    if (!Baza->GetPolaczenieAktywne()) Abort();
    Wykazy = new TDmTRVWDWykazy(nullptr, nullptr, Baza, nullptr);
    Wykazy->WczytajUstawienia();
    Zapytanie = new TKMQuery(nullptr);
    Wykazy->Baza->PowiazQuery(Zapytanie);
    WypelnijFormyPlatnosci();
    UstawDomyslne();
    zbior = std::make_unique<TMConfig>();
    ZapiszUstawienia(zbior.get());
    Baza->WczytajKonfiguracje(zbior.get(), NazwaKonfiguracji);
    if (zbior->GetParams()->GetCount() > 0) {
      WczytajUstawienia(zbior.get());
      const AnsiString plik = NazwaPlikuZeSciezki(EdPlikEksportu->GetText());
      EdPlikEksportu->SetText(plik.find('.') == std::string::npos ? plik + ".pli" : plik);
    }
    DodajDanePlatnikaFirmy();
  } catch (const EAbort&) {
  } catch (const std::exception& e) {
    EMException::ShowExceptionNow(&e);
  } catch (...) {
    EMException::ShowExceptionNow(nullptr);
  }
  if (!Baza || !Baza->GetPolaczenieAktywne()) Close();
}

// ---------------------------------------------------------------- defaults and settings

void TFrmMain::UstawDomyslne() {
  SetCaption("Eksport zobowiązań płatniczych do Systemu MultiCash");
  std::error_code blad;
  AnsiString katalog = std::filesystem::current_path(blad).string();
  if (!katalog.empty() && katalog.back() == '/') katalog.pop_back();
  EdKatalogWymiany->SetText(katalog);
  EdPlikEksportu->SetText("Dunmo.pli");
  SaveDialog->SetFilter("Pliki Brask (Brask*.pli)|*.pli|Wszystkie pliki (*.*)|*");
  CBRozliczWyslane->SetChecked(true);
  CBLaczZobowDostawcy->SetChecked(true);
  CBKontoSklepu->SetChecked(false);
  CBAdresSklepu->SetChecked(false);
  CBKontoUznawane->SetChecked(false);
  KodZrodlowy = 0;
  KodDocelowy = 1;
  CBPolskieZnaki->SetItemIndex(1);
  CBDataZDokumentu->SetChecked(true);
  DateTimePicker->SetEnabled(false);
  CBDataZPrzelewu->SetChecked(true);
  DateTimePicker1->SetEnabled(false);
  CBWPoluTrescCzescBNumeruDok->SetChecked(false);
}

void TFrmMain::ZapiszUstawienia(TMConfig* zbior) {
  auto dodaj = [zbior](const AnsiString& nazwa, const AnsiString& wartosc) {
    TMCfgParam* p = zbior->GetParams()->Add();
    p->SetName(nazwa);
    p->SetValue(wartosc);
  };
  dodaj("ParArchiwumDir", EdKatalogArchiwum->GetText());
  dodaj("ParKontoSklepu", CBKontoSklepu->GetChecked() ? "1" : "0");
  dodaj("ParAdresSklepu", CBAdresSklepu->GetChecked() ? "1" : "0");
  dodaj("ParKontoUznawane", CBKontoUznawane->GetChecked() ? "1" : "0");
  TFCPeltBase::ZapiszUstawienia(zbior);
}

void TFrmMain::WczytajUstawienia(TMConfig* zbior) {
  try {
    if (TMCfgParam* p = zbior->ParamByName("ParArchiwumDir"); p->Tag == 0) EdKatalogArchiwum->SetText(p->GetValue());
    const std::pair<const char*, TCheckBox*> pola[] = {
        {"ParKontoSklepu", CBKontoSklepu}, {"ParAdresSklepu", CBAdresSklepu}, {"ParKontoUznawane", CBKontoUznawane}};
    for (const auto& [nazwa, pole] : pola)
      if (TMCfgParam* p = zbior->ParamByName(nazwa); p->Tag == 0) pole->SetChecked(p->GetValue() == "1");
  } catch (const EAbort&) {
    throw;
  } catch (...) {
    // A missing key ends this part; the base form's keys are read all the same.
  }
  TFCPeltBase::WczytajUstawienia(zbior);
}

void TFrmMain::ZbierzParametryWydruku() {
  TFCPeltBase::ZbierzParametryWydruku();
  for (TCheckBox* c : {CBKontoSklepu, CBAdresSklepu, CBKontoUznawane})
    ParametryWydruku.push_back(new TORXParam(c->GetCaption(), c->GetChecked() ? "Tak" : "Nie"));
}

bool TFrmMain::KontoZeSklepu() { return CBKontoSklepu->GetChecked(); }
bool TFrmMain::AdresZeSklepu() { return CBAdresSklepu->GetChecked(); }
bool TFrmMain::KontoUznawaneZReplik() { return CBKontoUznawane->GetChecked(); }

// ---------------------------------------------------------------- archive copy

void TFrmMain::KatalogArchiwum(AnsiString& katalog) { katalog = EdKatalogArchiwum->GetText(); }

void TFrmMain::NazwaPlikuArchiwum(AnsiString& nazwa) {
  // The stamp goes before the first dot; a name without one gets it at the
  // end (expanded behind a dot, as the tokens at the very end are not).
  const size_t p = nazwa.find('.');
  if (p != std::string::npos) {
    nazwa = nazwa.substr(0, p) + "_YYYYMMDD_hhmmss" + nazwa.substr(p);
    RozwinDateCzas(nazwa);
    return;
  }
  nazwa += "_YYYYMMDD_hhmmss.";
  RozwinDateCzas(nazwa);
  nazwa.pop_back();
}

void TFrmMain::SBKatalogArchiwumClick(TObject*) {
  auto okno = std::make_unique<TFrmDirBox>(nullptr);
  okno->EdtDir->SetText(EdKatalogArchiwum->GetText());
  okno->SetCaption("Wskaż folder archiwum");
  if (okno->ShowModal() == mrOk) EdKatalogArchiwum->SetText(okno->DirListBox->GetDirectory());
}

// ---------------------------------------------------------------- export operations

// One transfer per central document, with its settlement.
void TFrmMain::EksportujPojedynczo(TFmTRVProgress*) {}

// Combined transfers with compensation, central documents.
void TFrmMain::EksportujLaczac(TFmTRVProgress*) {}

// One transfer per shop replica.
void TFrmMain::EksportujRepliki(TFmTRVProgress*) {}

// Combined transfers with compensation, shop replicas.
void TFrmMain::EksportujReplikiLaczac(TFmTRVProgress*) {}
