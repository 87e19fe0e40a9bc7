#include "export/Pelt1.h"

#include "context/Dwykazy.h"
#include "contractors/Dtrvliko.h"
#include "controls/Velstbtn.h"
#include "documents/Dtrvdok.h"
#include "export/Cpelt1.h"
#include "export/Cpelt1Lista.h"
#include "export/Cpelt1Opcje.h"
#include "export/Cpelt1Plik.h"
#include "export/Dtrvlifk.h"
#include "export/Dtrvrozl.h"
#include "export/Fdirbox.h"
#include "framework/Frcbskl.h"
#include "framework/Ftrvprgr.h"
#include "qx7files/Mfile.h"
#include "qx7tools/Mcleanup.h"
#include "qx7tools/Mexever.h"
#include "trvdb/Trvbaza.h"
#include "trvdb/Trvexcep.h"

#include <atomic>
#include <cmath>
#include <cstdio>
#include <memory>

namespace pelt1 {

namespace {

const char* const kPolskieZnaki[] = {"Windows", "Latin II", "Mazovia", "ASCII"};

AnsiString NazwaZeSciezki(const AnsiString& sciezka) {
  const size_t p = sciezka.find_last_of('/');
  return p == std::string::npos ? sciezka : sciezka.substr(p + 1);
}

}  // namespace

// ---------------------------------------------------------------- construction

TPanel* TFPeltBase::NowyWiersz(const char* nazwa, int wysokosc) {
  auto* p = new TPanel(this);
  p->SetName(nazwa);
  p->SetParent(Panel1);
  p->SetBevelOuter(bvNone);
  p->SetCaption("");
  p->SetBounds(0, wiersz_, 592, wysokosc);
  p->SetAlign(alTop);
  wiersz_ += wysokosc;
  return p;
}

TCheckBox* TFPeltBase::NowyCheckBox(TWinControl* rodzic, const char* nazwa, const char* tekst, int x, int y, int w) {
  auto* c = new TCheckBox(this);
  c->SetName(nazwa);
  c->SetParent(rodzic);
  c->SetCaption(tekst);
  c->SetBounds(x, y, w, 19);
  return c;
}

TLabel* TFPeltBase::NowaEtykieta(TWinControl* rodzic, const char* nazwa, const char* tekst, int x, int y) {
  auto* l = new TLabel(this);
  l->SetName(nazwa);
  l->SetParent(rodzic);
  l->SetCaption(tekst);
  l->SetLeft(x);
  l->SetTop(y);
  return l;
}

TSpeedButton* TFPeltBase::NowyPrzycisk(TWinControl* rodzic, const char* nazwa, int x, int y) {
  auto* b = new TSpeedButton(this);
  b->SetName(nazwa);
  b->SetParent(rodzic);
  b->SetCaption("...");
  b->SetBounds(x, y, 25, 23);
  return b;
}

TEdit* TFPeltBase::NowaEdycja(TWinControl* rodzic, const char* nazwa, int x, int y, int w) {
  auto* e = new TEdit(this);
  e->SetName(nazwa);
  e->SetParent(rodzic);
  e->SetText("");
  e->SetBounds(x, y, w, 23);
  return e;
}

TFPeltBase::TFPeltBase(TComponent* AOwner, const AnsiString& nazwaKonfiguracji) : TForm(AOwner) {
  SetName("FPeltBase");
  SetCaption("Eksport zobowiązań płatniczych");
  SetBorderStyle(bsSingle);
  SetBorderIcons(TBorderIcons{biSystemMenu, biMinimize});
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(600);
  SetClientHeight(460);

  MStatusButtonBar = new TMStatusButtonBar(this);
  MStatusButtonBar->SetName("MStatusButtonBar");
  MStatusButtonBar->SetParent(this);
  MStatusButtonBar->SetAlign(alBottom);
  struct Przycisk {
    const char* nazwa;
    const char* tekst;
    TShortCut klawisz;
  } const przyciski[] = {
      {"Eksport", "Eksport", ShortCut(VK_F2, {})},
      {"Konfig", "Zap. konfig.", ShortCut(VK_F2, TShiftState{ssAlt})},
      {"Wyjscie", "Wyjście", ShortCut(VK_ESCAPE, {})},
  };
  for (const Przycisk& p : przyciski) {
    TMStatusButton* b = MStatusButtonBar->GetButtons()->Add();
    b->SetName(p.nazwa);
    b->SetText(p.tekst);
    b->SetShortCut(p.klawisz);
  }
  MStatusButtonBar->OnButtonClick = [this](TMStatusButtonBar* s, TMStatusButton* b, bool& h) {
    MStatusButtonBarButtonClick(s, b, h);
  };

  Panel1 = new TPanel(this);
  Panel1->SetName("Panel1");
  Panel1->SetParent(this);
  Panel1->SetAlign(alClient);
  Panel1->SetBevelOuter(bvNone);
  Panel1->SetCaption("");
  Panel1->SetBorderWidth(4);

  auto nowaGrupa = [&](const char* nazwa, const char* tekst, int wysokosc) {
    auto* g = new TGroupBox(this);
    g->SetName(nazwa);
    g->SetParent(Panel1);
    g->SetCaption(tekst);
    g->SetBounds(0, wiersz_, 592, wysokosc);
    g->SetAlign(alTop);
    wiersz_ += wysokosc;
    return g;
  };

  PanLaczZobow = NowyWiersz("PanLaczZobow", 24);
  CBLaczZobowDostawcy =
      NowyCheckBox(PanLaczZobow, "CBLaczZobowDostawcy", "Łącz zobowiązania wobec dostawcy", 8, 3, 560);
  PanRozlicz = NowyWiersz("PanRozlicz", 24);
  CBRozliczWyslane =
      NowyCheckBox(PanRozlicz, "CBRozliczWyslane", "Automatycznie rozliczaj wysłane dokumenty", 8, 3, 560);

  PanPlikuEksp = NowyWiersz("PanPlikuEksp", 92);
  Label1 = NowaEtykieta(PanPlikuEksp, "Label1", "Katalog eksportu:", 8, 10);
  EdKatalogWymiany = NowaEdycja(PanPlikuEksp, "EdKatalogWymiany", 172, 6, 384);
  SBKatalogWymiany = NowyPrzycisk(PanPlikuEksp, "SBKatalogWymiany", 560, 6);
  Label2 = NowaEtykieta(PanPlikuEksp, "Label2", "Plik eksportu:", 8, 38);
  EdPlikEksportu = NowaEdycja(PanPlikuEksp, "EdPlikEksportu", 172, 34, 384);
  SBPlikEksportu = NowyPrzycisk(PanPlikuEksp, "SBPlikEksportu", 560, 34);
  Label3 = NowaEtykieta(PanPlikuEksp, "Label3", "Standard polskich znaków:", 8, 66);
  CBPolskieZnaki = new TComboBox(this);
  CBPolskieZnaki->SetName("CBPolskieZnaki");
  CBPolskieZnaki->SetParent(PanPlikuEksp);
  CBPolskieZnaki->SetStyle(csDropDownList);
  CBPolskieZnaki->SetBounds(172, 62, 160, 23);
  for (const char* z : kPolskieZnaki) CBPolskieZnaki->GetItems()->Add(z);

  GroupBox1 = nowaGrupa("GroupBox1", " Formy płatności ", 52);
  EdFormyPlatnosci = NowaEdycja(GroupBox1, "EdFormyPlatnosci", 10, 20, 542);
  EdFormyPlatnosci->SetReadOnly(true);
  EdFormyPlatnosci->SetTabStop(false);
  SbFormyPlatnosci = NowyPrzycisk(GroupBox1, "SbFormyPlatnosci", 556, 20);

  GBDataPlatnosci = nowaGrupa("GBDataPlatnosci", "Data płatności na przelewie", 52);
  CBDataZDokumentu =
      NowyCheckBox(GBDataPlatnosci, "CBDataZDokumentu", "zgodnie z datą płatności dokumentu", 10, 22, 290);
  Label4 = NowaEtykieta(GBDataPlatnosci, "Label4", "lub", 310, 24);
  DateTimePicker = new TDateTimePicker(this);
  DateTimePicker->SetName("DateTimePicker");
  DateTimePicker->SetParent(GBDataPlatnosci);
  DateTimePicker->SetBounds(350, 20, 130, 23);

  GBDataRozliczeniaDok = nowaGrupa("GBDataRozliczeniaDok", "Data rozliczenia dokumentów", 52);
  CBDataZPrzelewu =
      NowyCheckBox(GBDataRozliczeniaDok, "CBDataZPrzelewu", "zgodnie z datą na przelewie", 10, 22, 290);
  Label5 = NowaEtykieta(GBDataRozliczeniaDok, "Label5", "lub", 310, 24);
  DateTimePicker1 = new TDateTimePicker(this);
  DateTimePicker1->SetName("DateTimePicker1");
  DateTimePicker1->SetParent(GBDataRozliczeniaDok);
  DateTimePicker1->SetBounds(350, 20, 130, 23);

  // Shown by the edition's start-up.
  GBPoleTresc = nowaGrupa("GBPoleTresc", "Dla przelewów łączonych", 50);
  CBWPoluTrescCzescBNumeruDok = NowyCheckBox(GBPoleTresc, "CBWPoluTrescCzescBNumeruDok",
                                             "W polu opis wpisz sekcję '\\B' numeru dokumentu", 10, 22, 560);
  GBPoleTresc->SetEnabled(false);
  GBPoleTresc->SetVisible(false);

  PanKompensaty = NowyWiersz("PanKompensaty", 24);
  CBKompensaty = NowyCheckBox(PanKompensaty, "CBKompensaty",
                              "Pokaż dokumenty do kompensaty kiedy wszyscy kontrahenci", 8, 3, 560);
  CBKompensaty->SetChecked(true);

  ExeVersion = new TMExeVersion(this);
  ExeVersion->SetName("ExeVersion");
  SaveDialog = new TSaveDialog(this);
  SaveDialog->SetName("SaveDialog");

  SbFormyPlatnosci->OnClick = [this](TObject* s) { SbFormyPlatnosciClick(s); };
  CBPolskieZnaki->OnChange = [this](TObject* s) { CBPolskieZnakiChange(s); };
  SBKatalogWymiany->OnClick = [this](TObject* s) { SBKatalogWymianyClick(s); };
  SBPlikEksportu->OnClick = [this](TObject* s) { SBPlikEksportuClick(s); };
  EdKatalogWymiany->OnChange = [this](TObject* s) { EdKatalogWymianyChange(s); };
  CBDataZDokumentu->OnClick = [this](TObject* s) { CBDataZDokumentuClick(s); };
  CBDataZPrzelewu->OnClick = [this](TObject* s) { CBDataZPrzelewuClick(s); };

  NazwaKonfiguracji = nazwaKonfiguracji;
  KodZrodlowy = 0;
  KodDocelowy = 1;
  DateTimePicker->SetDate(Date());
  DateTimePicker1->SetDate(Date());
  KwotyDokumentow = new TVelPointerIndex(100);
  DopasujWysokosc();
}

TFPeltBase::~TFPeltBase() {
  ZamknijPliki();
  delete Wykazy;
  Wykazy = nullptr;
  if (Baza) {
    Baza->Odlacz();
    delete Baza;
    Baza = nullptr;
  }
  ZwolnijListy();
  ZwolnijKwoty(KwotyDokumentow);
  delete KwotyDokumentow;
  KwotyDokumentow = nullptr;
  WyczyscParametryWydruku();
}

void TFPeltBase::DopasujWysokosc() {
  int wysokosc = 2 * Panel1->GetBorderWidth();
  for (int i = 0; i < Panel1->GetControlCount(); ++i) {
    TControl* c = Panel1->GetControls(i);
    if (c->GetVisible() && c->GetAlign() == alTop) wysokosc += c->GetHeight();
  }
  SetClientHeight(wysokosc + MStatusButtonBar->GetHeight());
}

AnsiString TFPeltBase::BezKoncowegoSeparatora(const AnsiString& katalog) {
  if (!katalog.empty() && katalog.back() == '/') return katalog.substr(0, katalog.size() - 1);
  return katalog;
}

void TFPeltBase::ZwolnijListy() {
  for (auto** listy : {&ListyFaktur, &ListyKorekt}) {
    if (!*listy) continue;
    for (TListaDokumentow* l : **listy) delete l;
    delete *listy;
    *listy = nullptr;
  }
  Faktury = Korekty = nullptr;
}

void TFPeltBase::WyczyscParametryWydruku() {
  for (TORXParam* p : ParametryWydruku) delete p;
  ParametryWydruku.clear();
}

void TFPeltBase::ZamknijPliki() {
  delete PlikEksportu;
  PlikEksportu = nullptr;
  delete PlikArchiwum;
  PlikArchiwum = nullptr;
}

// ---------------------------------------------------------------- options

namespace {

TKontrolkiOpcji Kontrolki(TFPeltBase* f) {
  TKontrolkiOpcji k;
  k.EdPlikEksportu = f->EdPlikEksportu;
  k.EdKatalogWymiany = f->EdKatalogWymiany;
  k.CBLaczZobowDostawcy = f->CBLaczZobowDostawcy;
  k.CBRozliczWyslane = f->CBRozliczWyslane;
  k.CBKompensaty = f->CBKompensaty;
  k.CBPolskieZnaki = f->CBPolskieZnaki;
  k.CBDataZDokumentu = f->CBDataZDokumentu;
  k.CBDataZPrzelewu = f->CBDataZPrzelewu;
  k.CBWPoluTrescCzescBNumeruDok = f->CBWPoluTrescCzescBNumeruDok;
  k.FiltrFormPlatnosci = &f->FiltrFormPlatnosci;
  k.EdFormyPlatnosci = f->EdFormyPlatnosci;
  k.KodDocelowy = &f->KodDocelowy;
  return k;
}

}  // namespace

void TFPeltBase::ZapiszUstawienia(TMConfig* zbior) { ZapiszOpcjeEksportu(zbior, Kontrolki(this)); }

void TFPeltBase::WczytajUstawienia(TMConfig* zbior) { WczytajOpcjeEksportu(zbior, Kontrolki(this)); }

void TFPeltBase::ZapiszKonfiguracjeEksportu() {
  auto zbior = std::make_unique<TMConfig>();
  ZapiszUstawienia(zbior.get());
  if (!Baza) throw ETRVBladBazy(ETRVBladBazy::BrakPolaczenia);
  ZapiszOpcjeZNarzuconymi(Baza, zbior.get(), NazwaKonfiguracji, FiltrFormPlatnosci.GetPrefiksKlucza());
}

void TFPeltBase::WypelnijFormyPlatnosci() {
  WypelnijFiltrFormPlatnosci(FiltrFormPlatnosci, Wykazy);
  EdFormyPlatnosci->SetText(FiltrFormPlatnosci.GetPodsumowanie());
}

void TFPeltBase::ZbierzParametryWydruku() {
  ParametryWydruku.push_back(ParametrFormPlatnosci(GroupBox1->GetCaption(), FiltrFormPlatnosci));
  auto takNie = [](TCheckBox* c) { return AnsiString(c->GetChecked() ? "Tak" : "Nie"); };
  for (TCheckBox* c : {CBLaczZobowDostawcy, CBRozliczWyslane, CBKompensaty})
    ParametryWydruku.push_back(new TORXParam(c->GetCaption(), takNie(c)));
  ParametryWydruku.push_back(new TORXParam(GBDataPlatnosci->GetCaption() + " " + CBDataZDokumentu->GetCaption(),
                                           takNie(CBDataZDokumentu)));
  ParametryWydruku.push_back(new TORXParam(
      GBDataRozliczeniaDok->GetCaption() + " " + CBDataZPrzelewu->GetCaption(), takNie(CBDataZPrzelewu)));
}

// ---------------------------------------------------------------- payer and accounts

void TFPeltBase::WczytajDaneFirmy() {
  Platnik.Wyczysc();
  if (!Wykazy) return;
  TDanePlatnikow dane;
  TOpcjePlatnikow opcje;
  opcje.KodZrodlowy = KodZrodlowy;
  opcje.KodDocelowy = KodDocelowy;
  opcje.Rozbij = [this](const AnsiString& k, AnsiString& numerBanku, AnsiString& rachunek) {
    RozbijKonto(k, numerBanku, rachunek);
  };
  UstawKomunikatyAplikacji(opcje);
  try {
    DodajDanePlatnikaFirmy(Wykazy, [&](int sklepId, const AnsiString& n1, const AnsiString& n2, const AnsiString& u,
                                       const AnsiString& kod, const AnsiString& m, const AnsiString& konto, bool kom) {
      return DodajDanePlatnika(dane, opcje, sklepId, n1, n2, u, kod, m, konto, kom);
    });
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception&) {
    Application->MessageBox("Nie zdefiniowano konta", "UWAGA", MB_OK);
  }
  if (auto it = dane.find(PlatnikFirma); it != dane.end()) Platnik = it->second;
}

void TFPeltBase::RozbijKonto(const AnsiString& konto, AnsiString& numerBanku, AnsiString& rachunek) {
  ::RozbijKonto(konto, numerBanku, rachunek);
}

AnsiString TFPeltBase::FormatNumeracji(unsigned char typNumeru, int magId) {
  return FormatNumeru(Wykazy->Baza, typNumeru, magId);
}

AnsiString TFPeltBase::SekcjaBNumeru(TDmTRVDokument* dokument) {
  return ::SekcjaBNumeru(dokument->GetNrDok(), FormatNumeracji(TypNumeruDok(dokument), dokument->GetMagId()));
}

void TFPeltBase::OczyscSrednik(AnsiString& tekst) {
  for (char& c : tekst)
    if (c == ';') c = ',';
}

void TFPeltBase::PrzecinekDziesietny(AnsiString& tekst) {
  if (size_t p = tekst.find('.'); p != std::string::npos) tekst[p] = ',';
}

// ---------------------------------------------------------------- export file

void TFPeltBase::KatalogArchiwum(AnsiString& katalog, bool& rozwinDate) {
  katalog.clear();
  rozwinDate = false;
}

void TFPeltBase::NazwaPlikuArchiwum(AnsiString&) {}

void TFPeltBase::RozwinZnacznikiDaty(AnsiString& nazwa) {
  int rok, miesiac, dzien, godzina, minuta, sekunda, ms;
  DecodeDateTime(Now(), rok, miesiac, dzien, godzina, minuta, sekunda, ms);
  if (!TFCPeltBase::ZastapZnacznik("YYYY", static_cast<short>(rok), nazwa))
    TFCPeltBase::ZastapZnacznik("YY", static_cast<short>(rok % 100), nazwa);
  TFCPeltBase::ZastapZnacznik("MM", static_cast<short>(miesiac), nazwa);
  TFCPeltBase::ZastapZnacznik("DD", static_cast<short>(dzien), nazwa);
  TFCPeltBase::ZastapZnacznik("hh", static_cast<short>(godzina), nazwa);
  TFCPeltBase::ZastapZnacznik("mm", static_cast<short>(minuta), nazwa);
  TFCPeltBase::ZastapZnacznik("ss", static_cast<short>(sekunda), nazwa);
}

bool TFPeltBase::OtworzPlikEksportu(const AnsiString& katalogArchiwum, bool rozwinDate) {
  EdKatalogWymiany->SetText(BezKoncowegoSeparatora(EdKatalogWymiany->GetText()));
  AnsiString nazwa = EdPlikEksportu->GetText();
  if (rozwinDate) RozwinZnacznikiDaty(nazwa);
  AnsiString nazwaArchiwum = nazwa;
  if (!katalogArchiwum.empty()) NazwaPlikuArchiwum(nazwaArchiwum);
  TPlikiEksportu pliki;
  // A fixed file name gives the archive copy the same name at every run:
  // the earlier copy stays until this run ends with a file.
  if (!OtworzPlikiEksportu(SaveDialog, EdKatalogWymiany->GetText(), nazwa, katalogArchiwum, nazwaArchiwum, pliki,
                           true))
    return false;
  // Without an archive the chosen name becomes the edition's file name.
  if (katalogArchiwum.empty()) EdPlikEksportu->SetText(NazwaZeSciezki(pliki.Sciezka));
  ZamknijPliki();
  SciezkaPlikuEksportu = pliki.Sciezka;
  SciezkaPlikuArchiwum = pliki.SciezkaArchiwum;
  PoprzedniOdsuniety = pliki.Odsuniety;
  PlikEksportu = pliki.Eksport.release();
  PlikArchiwum = pliki.Archiwum.release();
  return true;
}

// ---------------------------------------------------------------- the run

void TFPeltBase::MStatusButtonBarButtonClick(TMStatusButtonBar*, TMStatusButton* Button, bool& Handled) {
  Handled = true;
  if (!Button) return;
  if (TMStatusButton::IsTheSameName(Button->GetName(), "Wyjscie"))
    Close();
  else if (TMStatusButton::IsTheSameName(Button->GetName(), "Konfig"))
    ZapiszKonfiguracjeEksportu();
  else if (TMStatusButton::IsTheSameName(Button->GetName(), "Eksport"))
    Eksport();
}

bool TFPeltBase::WybierzDokumenty() {
  bool wszyscy = false;
  int kontrId = -1;
  {
    auto kontrahenci = MakeDataModule<TDmTRVListaKontrahentow>(nullptr, false, Wykazy);
    kontrahenci->UstawRodzaj(1);
    const bool wybrano = kontrahenci->WybierzZWyszukaniem(wszyscy, "Wszyscy kontrahenci", nullptr, &kontrId);
    if (!wybrano || (!wszyscy && kontrId < 0)) Abort();
  }
  auto lista = MakeDataModule<TDmTRVListaFakturNierozliczonychFK>(nullptr, Wykazy, 1);
  lista->Naleznosci = false;
  lista->FiltrAktywne = 0;
  lista->DataOd = lista->DataDo = 0;
  lista->ZakresDaty.JakiZakres = 0;
  lista->ZakresyUstalone = true;
  lista->FiltrMagazynu = -1;
  lista->FiltrKontrahenta = wszyscy ? -1 : kontrId;
  lista->RodzajePlatnosci.reset();
  lista->WgFiltraFormPlatnosci = true;
  lista->FiltrFormPlatnosci->Kopiuj(FiltrFormPlatnosci);
  lista->Kompensaty = CBKompensaty->GetChecked();
  lista->LaczZobowiazania = CBLaczZobowDostawcy->GetChecked();
  lista->OnWydrukWgSzablonu = [this](TDmTRVListaElementow* l, TVelSetOfIntegers* wiersze) {
    DrukujRozliczeniaWykazu(l, wiersze);
  };
  WybraneDokumenty.Clear();
  const bool wybrano = lista->WybierzWiele(&WybraneDokumenty, false);
  lista.reset();
  if (!wybrano) return false;
  if (WybraneDokumenty.GetIsEmpty()) {
    Application->MessageBox("Nie wybrano żadnego dokumentu do rozliczenia", "Eksport zobowiązań",
                            MB_OK | MB_ICONINFORMATION);
    return false;
  }
  return true;
}

void TFPeltBase::DrukujRozliczeniaWykazu(TDmTRVListaElementow* lista, TVelSetOfIntegers* wiersze) {
  auto* nierozliczone = dynamic_cast<TDmTRVListaFakturNierozliczonych*>(lista);
  if (!nierozliczone) return;
  DrukujRozliczenia(Wykazy, nierozliczone, wiersze);
}

bool TFPeltBase::ZmienKwoty() {
  ZwolnijKwoty(KwotyDokumentow);
  return ZmienKwotyDokumentow(Wykazy, &WybraneDokumenty, KwotyDokumentow, &ParametryWydruku);
}

void TFPeltBase::ZbierzDokumenty(TFmTRVProgress* okno) {
  ZwolnijListy();
  ListyFaktur = new std::vector<TListaDokumentow*>;
  ListyKorekt = new std::vector<TListaDokumentow*>;
  TOpcjeGromadzenia opcje;
  opcje.DataZDokumentu = CBDataZDokumentu->GetChecked();
  opcje.DataPrzelewu = DateTimePicker->GetDate();
  if (CBWPoluTrescCzescBNumeruDok->GetChecked())
    opcje.Tytul = [this](TDmTRVDokument* dok) { return SekcjaBNumeru(dok); };
  GromadzDokumentyCentrali(Wykazy, okno, WybraneDokumenty, KwotyDokumentow, opcje, Kontrahenci, *ListyFaktur,
                           *ListyKorekt);
}

void TFPeltBase::Eksport() {
  // A run that was killed is finished first (or stays recorded).
  if (Wykazy) DokonczPrzerwanePrzebiegi(Wykazy->Baza, NazwaKonfiguracji);
  // 1. The documents.
  if (!WybierzDokumenty()) return;
  // 2. The run parameters.
  WyczyscParametryWydruku();
  ZbierzParametryWydruku();
  // 3. The amounts to pay.
  if (!ZmienKwoty() || KwotyDokumentow->GetIsEmpty()) return;
  // 4. Gathering per contractor.
  // The run's windows are seen at once: "Przerwij" works from the start.
  if (!UruchomZPostepem(Wykazy, true, nullptr, [this](TFmTRVProgress* okno) { ZbierzDokumenty(okno); }, true)) return;
  // 5. The list of the transfers follows the run, from what the file holds.
  // 6., 7. The export file and its archive copy.
  AnsiString katalogArchiwum;
  bool rozwinDate = false;
  KatalogArchiwum(katalogArchiwum, rozwinDate);
  if (OtworzPlikEksportu(katalogArchiwum, rozwinDate)) {
    // The files are closed on every way out; a run that did not end well
    // leaves the transfers of the documents it settled under the file's
    // name and nothing else.
    Rozliczone.clear();
    bool wyeksportowano = false;
    try {
      // The record is written from here on: a failure removes the files.
      Przebieg.Rozpocznij(Wykazy ? Wykazy->Baza : nullptr, NazwaKonfiguracji, SciezkaPlikuEksportu,
                          SciezkaPlikuArchiwum);
      // 8. The export operation. Its outcome is whether it ran to its end: a
      // "Przerwij" pressed after the last transfer stops nothing.
      const bool laczac = CBLaczZobowDostawcy->GetChecked();
      std::atomic<bool> doKonca{false};
      wyeksportowano =
          UruchomZPostepem(Wykazy, true, nullptr, [this, laczac, &doKonca](TFmTRVProgress* okno) {
            if (laczac)
              EksportujLaczac(okno);
            else
              EksportujPojedynczo(okno);
            doKonca = true;
          }, true) || doKonca;
      // 9. The files; the export file gets its name only now.
      ZamknijPliki();
    } catch (...) {
      // The first error is the one shown; the files end as after a stop,
      // the user learns where an earlier file went, the options are saved.
      CleanUpAndRethrow([this] {
        ZamknijPliki();
        if (Przebieg.Zakoncz(false)) {
          if (PoprzedniOdsuniety) UsunPoprzedniPlik(SciezkaPlikuEksportu);
          ZapiszListePrzelewow(false);
        } else if (PoprzedniOdsuniety) {
          Application->MessageBox(KomunikatBezPliku(SciezkaPlikuEksportu, true), "Uwaga", MB_OK | MB_ICONWARNING);
        }
        ZapiszKonfiguracjeEksportu();
      });
    }
    try {
      if (wyeksportowano && Przebieg.BezPrzelewow()) {
        // Every transfer declined: no empty file under the name.
        Przebieg.Zakoncz(false);
        Application->MessageBox(KomunikatBezPrzelewow(SciezkaPlikuEksportu, PoprzedniOdsuniety), "Uwaga",
                                MB_OK | MB_ICONINFORMATION);
      } else if (wyeksportowano) {
        Przebieg.Zakoncz(true);
        if (PoprzedniOdsuniety) UsunPoprzedniPlik(SciezkaPlikuEksportu);
        ZapiszListePrzelewow(true);
        Application->MessageBox("Eksport zobowiązań zakończono", "UWAGA", MB_OK);
      } else if (!Przebieg.Zakoncz(false)) {
        if (PoprzedniOdsuniety)
          Application->MessageBox(KomunikatBezPliku(SciezkaPlikuEksportu, true), "Uwaga", MB_OK | MB_ICONWARNING);
      } else {
        if (PoprzedniOdsuniety) UsunPoprzedniPlik(SciezkaPlikuEksportu);
        ZapiszListePrzelewow(false);
        Application->MessageBox(KomunikatPrzerwanegoEksportu(SciezkaPlikuEksportu, SciezkaPlikuArchiwum,
                                                             Przebieg.Czesc(), Rozliczone),
                                "Uwaga", MB_OK | MB_ICONWARNING);
      }
    } catch (...) {
      CleanUpAndRethrow([this] { ZapiszKonfiguracjeEksportu(); });
    }
  }
  ZamknijPliki();
  // 10. The options of the run.
  ZapiszKonfiguracjeEksportu();
}

// ---------------------------------------------------------------- handlers

void TFPeltBase::SbFormyPlatnosciClick(TObject*) {
  PokazWyborSkladnikow(FiltrFormPlatnosci);
  EdFormyPlatnosci->SetText(FiltrFormPlatnosci.GetPodsumowanie());
}

void TFPeltBase::CBPolskieZnakiChange(TObject*) {
  const int indeks = CBPolskieZnaki->GetItemIndex();
  if (indeks < 0) return;
  KodDocelowy = static_cast<unsigned char>(indeks);
  // The payer's lines follow the new code page.
  WczytajDaneFirmy();
}

void TFPeltBase::SBKatalogWymianyClick(TObject*) {
  auto okno = std::make_unique<TFrmDirBox>(nullptr);
  okno->EdtDir->SetText(EdKatalogWymiany->GetText());
  if (okno->ShowModal() == mrOk) EdKatalogWymiany->SetText(okno->DirListBox->GetDirectory());
}

void TFPeltBase::SBPlikEksportuClick(TObject*) {
  SaveDialog->SetFileName(EdPlikEksportu->GetText());
  SaveDialog->SetInitialDir(EdKatalogWymiany->GetText());
  if (!SaveDialog->Execute()) return;
  const AnsiString sciezka = SaveDialog->GetFileName();
  EdPlikEksportu->SetText(NazwaZeSciezki(sciezka));
  EdKatalogWymiany->SetText(BezKoncowegoSeparatora(KatalogZeSciezki(sciezka)));
}

void TFPeltBase::EdKatalogWymianyChange(TObject*) {
  const AnsiString tekst = EdKatalogWymiany->GetText();
  if (!tekst.empty() && tekst.back() == '/') EdKatalogWymiany->SetText(tekst.substr(0, tekst.size() - 1));
}

void TFPeltBase::CBDataZDokumentuClick(TObject*) { DateTimePicker->SetEnabled(!CBDataZDokumentu->GetChecked()); }

void TFPeltBase::CBDataZPrzelewuClick(TObject*) { DateTimePicker1->SetEnabled(!CBDataZPrzelewu->GetChecked()); }

AnsiString KwotaZGroszy(Extended grosze) {
  SprawdzKwotePrzelewu(grosze);
  const long long g = std::llround(grosze);
  const long long a = g < 0 ? -g : g;
  char bufor[40];
  std::snprintf(bufor, sizeof bufor, "%s%lld.%02lld", g < 0 ? "-" : "", a / 100, a % 100);
  return bufor;
}

}  // namespace pelt1
