/*
 * Builds the option panel, the window and the command bar that the export forms share, and does
 * the common work before and after an export run. Controls are made through TBudowaOpcji, whose
 * running row offset turns the order of the building calls into the order on the screen.
 * TDaneEksportu holds the lists, files and print parameters of a run as raw pointers, which its
 * own methods free and set back to null. UruchomDoKonca tells whether the operation on the worker
 * thread finished, and ZakonczPrzebiegEksportu picks the ending from such an answer once the files
 * are closed. Worker code shows its message boxes through PytajZWatku and OstrzezZWatku.
 */
#include "export/PeltWspolne.h"

#include "context/Dwykazy.h"
#include "contractors/Dtrvliko.h"
#include "export/Cpelt1.h"
#include "export/Cpelt1Lista.h"
#include "export/Dtrvlifk.h"
#include "export/Fdirbox.h"
#include "export/Orxkwoty.h"
#include "framework/Ftrvnowa.h"
#include "framework/Utrvform.h"
#include "qx7files/Mfile.h"
#include "qx7tools/Mcleanup.h"
#include "trvdb/Trvexcep.h"

#include <algorithm>
#include <atomic>

namespace {

// The width of a row of the option panel.
constexpr int kSzerokoscWiersza = 592;

}  // namespace

// ---------------------------------------------------------------- option panel

TPanel* TBudowaOpcji::Wiersz(const char* nazwa, int wysokosc) {
  auto* p = NowaKontrolka<TPanel>(wlasciciel_, panel_, nazwa);
  p->SetBevelOuter(bvNone);
  // Naming a VCL panel can also make the name its caption, so the caption is emptied after the
  // panel has its name.
  p->SetCaption("");
  // The top is the sum of the heights made so far, because alTop controls stack by their position.
  // Rows of 24, 24 and 92 start at 0, 24 and 48, and the next one at 140. Without the offset a new
  // row could land above older ones.
  p->SetBounds(0, wiersz_, kSzerokoscWiersza, wysokosc);
  p->SetAlign(alTop);
  wiersz_ += wysokosc;
  return p;
}

TGroupBox* TBudowaOpcji::Grupa(const char* nazwa, const char* tekst, int wysokosc) {
  auto* g = NowaKontrolka<TGroupBox>(wlasciciel_, panel_, nazwa);
  g->SetCaption(tekst);
  g->SetBounds(0, wiersz_, kSzerokoscWiersza, wysokosc);
  g->SetAlign(alTop);
  // Groups and rows advance the same counter, so the two kinds can be mixed in one panel.
  wiersz_ += wysokosc;
  return g;
}

TCheckBox* TBudowaOpcji::CheckBox(TWinControl* rodzic, const char* nazwa, const char* tekst, int x, int y, int w) {
  auto* c = NowaKontrolka<TCheckBox>(wlasciciel_, rodzic, nazwa);
  c->SetCaption(tekst);
  c->SetBounds(x, y, w, 19);
  return c;
}

TLabel* TBudowaOpcji::Etykieta(TWinControl* rodzic, const char* nazwa, const char* tekst, int x, int y) {
  auto* l = NowaKontrolka<TLabel>(wlasciciel_, rodzic, nazwa);
  l->SetCaption(tekst);
  l->SetLeft(x);
  l->SetTop(y);
  return l;
}

TSpeedButton* TBudowaOpcji::Przycisk(TWinControl* rodzic, const char* nazwa, int x, int y) {
  auto* b = NowaKontrolka<TSpeedButton>(wlasciciel_, rodzic, nazwa);
  b->SetCaption("...");
  b->SetBounds(x, y, 25, 23);
  return b;
}

TEdit* TBudowaOpcji::Edycja(TWinControl* rodzic, const char* nazwa, int x, int y, int w) {
  auto* e = NowaKontrolka<TEdit>(wlasciciel_, rodzic, nazwa);
  e->SetText("");
  e->SetBounds(x, y, w, 23);
  return e;
}

TComboBox* TBudowaOpcji::Lista(TWinControl* rodzic, const char* nazwa, int x, int y, int w,
                               std::initializer_list<const char*> pozycje) {
  auto* c = NowaKontrolka<TComboBox>(wlasciciel_, rodzic, nazwa);
  c->SetStyle(csDropDownList);
  c->SetBounds(x, y, w, 23);
  for (const char* p : pozycje) c->GetItems()->Add(p);
  return c;
}

TDateTimePicker* TBudowaOpcji::Data(TWinControl* rodzic, const char* nazwa, int x, int y) {
  auto* d = NowaKontrolka<TDateTimePicker>(wlasciciel_, rodzic, nazwa);
  d->SetBounds(x, y, 130, 23);
  return d;
}

// ---------------------------------------------------------------- the shared controls

namespace {

// The controls of a date group, with their names.
struct TGrupaDaty {
  const char* NazwaZaznaczenia;
  const char* TekstZaznaczenia;
  const char* NazwaEtykiety;
  const char* NazwaDaty;
  // References to the form's own control fields: BudujGrupeDaty fills the fields through them, so
  // one routine serves both date groups.
  TCheckBox*& Zaznaczenie;
  TLabel*& Etykieta;
  TDateTimePicker*& Data;
};

void BudujGrupeDaty(TBudowaOpcji& b, TGroupBox* grupa, bool dataNajpierw, const TGrupaDaty& g) {
  // Both branches create the controls from left to right, which in VCL is also the order of the
  // Tab key. With the date first, the picker takes 10 to 140, "lub" stands at 152 and the tick at
  // 190; otherwise the tick takes 10 to 300, "lub" stands at 310 and the picker at 350.
  if (dataNajpierw) {
    g.Data = b.Data(grupa, g.NazwaDaty, 10, 20);
    g.Etykieta = b.Etykieta(grupa, g.NazwaEtykiety, "lub", 152, 24);
    g.Zaznaczenie = b.CheckBox(grupa, g.NazwaZaznaczenia, g.TekstZaznaczenia, 190, 22, 300);
  } else {
    g.Zaznaczenie = b.CheckBox(grupa, g.NazwaZaznaczenia, g.TekstZaznaczenia, 10, 22, 290);
    g.Etykieta = b.Etykieta(grupa, g.NazwaEtykiety, "lub", 310, 24);
    g.Data = b.Data(grupa, g.NazwaDaty, 350, 20);
  }
}

}  // namespace

void TKontrolkiEksportu::BudujDatePlatnosci(TBudowaOpcji& b, bool dataNajpierw) {
  GBDataPlatnosci = b.Grupa("GBDataPlatnosci", "Data płatności na przelewie", 52);
  BudujGrupeDaty(b, GBDataPlatnosci, dataNajpierw,
                 {"CBDataZDokumentu", "zgodnie z datą płatności dokumentu", "Label4", "DateTimePicker",
                  CBDataZDokumentu, Label4, DateTimePicker});
}

void TKontrolkiEksportu::BudujDateRozliczenia(TBudowaOpcji& b, bool dataNajpierw) {
  GBDataRozliczeniaDok = b.Grupa("GBDataRozliczeniaDok", "Data rozliczenia dokumentów", 52);
  BudujGrupeDaty(b, GBDataRozliczeniaDok, dataNajpierw,
                 {"CBDataZPrzelewu", "zgodnie z datą na przelewie", "Label5", "DateTimePicker1", CBDataZPrzelewu,
                  Label5, DateTimePicker1});
}

void TKontrolkiEksportu::BudujWierszeRozliczen(TBudowaOpcji& b) {
  PanLaczZobow = b.Wiersz("PanLaczZobow", 24);
  CBLaczZobowDostawcy =
      b.CheckBox(PanLaczZobow, "CBLaczZobowDostawcy", "Łącz zobowiązania wobec dostawcy", 8, 3, 560);
  PanRozlicz = b.Wiersz("PanRozlicz", 24);
  CBRozliczWyslane =
      b.CheckBox(PanRozlicz, "CBRozliczWyslane", "Automatycznie rozliczaj wysłane dokumenty", 8, 3, 560);
}

void TKontrolkiEksportu::BudujPanelPliku(TBudowaOpcji& b) {
  PanPlikuEksp = b.Wiersz("PanPlikuEksp", 92);
  Label1 = b.Etykieta(PanPlikuEksp, "Label1", "Katalog eksportu:", 8, 10);
  EdKatalogWymiany = b.Edycja(PanPlikuEksp, "EdKatalogWymiany", 172, 6, 384);
  SBKatalogWymiany = b.Przycisk(PanPlikuEksp, "SBKatalogWymiany", 560, 6);
  Label2 = b.Etykieta(PanPlikuEksp, "Label2", "Plik eksportu:", 8, 38);
  EdPlikEksportu = b.Edycja(PanPlikuEksp, "EdPlikEksportu", 172, 34, 384);
  SBPlikEksportu = b.Przycisk(PanPlikuEksp, "SBPlikEksportu", 560, 34);
  Label3 = b.Etykieta(PanPlikuEksp, "Label3", "Standard polskich znaków:", 8, 66);
  // The position in this list is the code page number kept in KodDocelowy: "Windows" is 0, "Latin
  // II" 1, "Mazovia" 2 and "ASCII" 3. Reordering the items would change the meaning of the stored
  // number.
  CBPolskieZnaki =
      b.Lista(PanPlikuEksp, "CBPolskieZnaki", 172, 62, 160, {"Windows", "Latin II", "Mazovia", "ASCII"});
}

void TKontrolkiEksportu::DokonczBudowe(TComponent* wlasciciel, const AnsiString& nazwaKonfiguracji) {
  ExeVersion = new TMExeVersion(wlasciciel);
  ExeVersion->SetName("ExeVersion");
  SaveDialog = new TSaveDialog(wlasciciel);
  SaveDialog->SetName("SaveDialog");
  NazwaKonfiguracji = nazwaKonfiguracji;
  KodZrodlowy = 0;
  KodDocelowy = 1;
  // Both pickers must exist by now, so BudujDatePlatnosci and BudujDateRozliczenia have to be
  // called before this method.
  DateTimePicker->SetDateToday();
  DateTimePicker1->SetDateToday();
}

void TKontrolkiEksportu::DopasujWysokoscOkna(TForm* forma) {
  // The panel's border counts twice, above and below the rows. With a border of 4 and visible rows
  // of 24, 92 and 52 the sum is 8 + 168 = 176, to which the command bar's height is added.
  int wysokosc = 2 * Panel1->GetBorderWidth();
  for (int i = 0; i < Panel1->GetControlCount(); ++i) {
    TControl* c = Panel1->GetControls(i);
    // Hidden rows add nothing, so the height has to be worked out again after a row is shown or
    // hidden.
    if (c->GetVisible() && c->GetAlign() == alTop) wysokosc += c->GetHeight();
  }
  forma->SetClientHeight(wysokosc + MStatusButtonBar->GetHeight());
}

void TKontrolkiEksportu::SBKatalogWymianyClick(TObject*) { WybierzKatalog(EdKatalogWymiany); }

void TKontrolkiEksportu::WybierzPlikEksportu(const std::function<AnsiString(const AnsiString&)>& katalogPliku) {
  SaveDialog->SetFileName(EdPlikEksportu->GetText());
  SaveDialog->SetInitialDir(EdKatalogWymiany->GetText());
  // A cancelled dialog leaves both edits as they were.
  if (!SaveDialog->Execute()) return;
  const AnsiString sciezka = SaveDialog->GetFileName();
  EdPlikEksportu->SetText(NazwaPlikuZeSciezki(sciezka));
  EdKatalogWymiany->SetText(katalogPliku(sciezka));
}

void TKontrolkiEksportu::UstawDomyslneEksportu(const AnsiString& katalog, const char* plik, const char* filtr,
                                               unsigned char kod) {
  EdKatalogWymiany->SetText(katalog);
  EdPlikEksportu->SetText(plik);
  SaveDialog->SetFilter(filtr);
  CBRozliczWyslane->SetChecked(true);
  CBLaczZobowDostawcy->SetChecked(true);
  // The number and the combo box are set together from kod, so they agree without the combo box's
  // change handler having to run.
  KodZrodlowy = 0;
  KodDocelowy = kod;
  CBPolskieZnaki->SetItemIndex(kod);
}

void TKontrolkiEksportu::DatyZDokumentuIPrzelewu() {
  CBDataZDokumentu->SetChecked(true);
  // The pickers are switched off directly, so the state is right even when the click handlers are
  // not connected yet.
  DateTimePicker->SetEnabled(false);
  CBDataZPrzelewu->SetChecked(true);
  DateTimePicker1->SetEnabled(false);
}

void TKontrolkiEksportu::ZwolnijPolaczenie() {
  // The context object was made over Baza in UtworzWykazy, so it goes first, while the connection
  // still exists. The nulls make a second call do nothing.
  delete Wykazy;
  Wykazy = nullptr;
  if (Baza) {
    Baza->Odlacz();
    delete Baza;
    Baza = nullptr;
  }
}

// ---------------------------------------------------------------- the run's data

void TDaneEksportu::WyczyscParametryWydruku() { ZwolnijParametry(ParametryWydruku); }

void TDaneEksportu::ZamknijPliki() {
  // Deleting null is allowed, so this may run both when an operation ends and again when
  // PrzejmijPliki takes over new files.
  delete PlikEksportu;
  PlikEksportu = nullptr;
  delete PlikArchiwum;
  PlikArchiwum = nullptr;
}

void TDaneEksportu::ZwolnijListy() {
  ZwolnijListyDokumentow(ListyFaktur, ListyKorekt);
  // These two point at lists that have just been freed, so they must not outlive them.
  Faktury = Korekty = nullptr;
}

int TDaneEksportu::LiczbaZebranychKontrahentow() const {
  if (!ListyFaktur || !ListyKorekt) return 0;
  // An interrupted gathering can leave the three collections with different lengths. With 5
  // contractors, 5 invoice lists and 4 correction lists the answer is 4, so every index below it
  // is valid in all three.
  return std::min({Kontrahenci.GetCount(), static_cast<int>(ListyFaktur->size()), static_cast<int>(ListyKorekt->size())});
}

void TDaneEksportu::GromadzWybraneDokumenty(const TKontrolkiEksportu& k, TFmTRVProgress* okno,
                                            const std::function<AnsiString(TDmTRVDokument*)>& sekcjaB) {
  // The results of an earlier gathering are dropped first. The new vectors go straight into the
  // fields, so whatever was gathered before an exception still has an owner and is freed by
  // ZwolnijListy.
  ZwolnijListy();
  ListyFaktur = new std::vector<TListaDokumentow*>;
  ListyKorekt = new std::vector<TListaDokumentow*>;
  TOpcjeGromadzenia opcje;
  opcje.DataZDokumentu = k.CBDataZDokumentu->GetChecked();
  opcje.DataPrzelewu = k.DateTimePicker->GetDate();
  opcje.DzienBiegu = Date();
  // Without the tick Tytul stays empty, and sekcjaB is not passed on.
  if (k.CBWPoluTrescCzescBNumeruDok->GetChecked()) opcje.Tytul = sekcjaB;
  GromadzDokumentyCentrali(k.Wykazy, okno, WybraneDokumenty, KwotyDokumentow, opcje, Kontrahenci, *ListyFaktur,
                           *ListyKorekt);
}

void CzytajDoPierwszegoBraku(const std::function<void()>& czytaj) {
  // Options that czytaj has not reached keep their current values, so the order of its reads
  // decides what survives an incomplete set. EAbort is caught ahead of the general handler, which
  // would otherwise swallow a stop.
  try {
    czytaj();
  } catch (const EAbort&) {
    throw;
  } catch (...) {
    // The keys before the missing one stay read.
  }
}

bool PytajZWatku(const AnsiString& tekst, unsigned ikona) {
  // Starts as No, so only an explicit Yes counts as consent. The box runs through Synchronize
  // because windows belong to the main thread; the local captured by reference relies on the call
  // returning only after the answer.
  int odpowiedz = IDNO;
  Application->Synchronize([&] { odpowiedz = Application->MessageBox(tekst, "Uwaga", MB_YESNO | ikona); });
  return odpowiedz == IDYES;
}

void OstrzezZWatku(const AnsiString& tekst) {
  Application->Synchronize([&] { Application->MessageBox(tekst, "Uwaga", MB_OK | MB_ICONWARNING); });
}

// ---------------------------------------------------------------- window and command bar

void UstawOknoEksportu(TForm* forma, const char* nazwa, const char* tytul, int wysokosc) {
  forma->SetName(nazwa);
  forma->SetCaption(tytul);
  forma->SetBorderStyle(bsSingle);
  forma->SetBorderIcons(TBorderIcons{biSystemMenu, biMinimize});
  forma->SetPosition(poScreenCenter);
  // The form sees keys before the focused control does, which lets F2, Alt+F2 and Esc work from
  // inside an edit.
  forma->SetKeyPreview(true);
  // The panel's border of 4 on each side leaves 592 for a row, the value of kSzerokoscWiersza; the
  // two widths and the border have to change together.
  forma->SetClientWidth(600);
  forma->SetClientHeight(wysokosc);
}

TMStatusButtonBar* NowyPasekEksportu(TForm* forma, TMStatusBarButtonClickEvent obsluga) {
  auto* pasek = new TMStatusButtonBar(forma);
  pasek->SetName("MStatusButtonBar");
  pasek->SetParent(forma);
  pasek->SetAlign(alBottom);
  // The first text of each entry is the name that ObsluzPasekEksportu compares, so a renamed
  // button must be renamed there too.
  const TTRVPrzyciskPaska przyciski[] = {
      {"Eksport", "Eksport", ShortCut(VK_F2, {})},
      {"Konfig", "Zap. konfig.", ShortCut(VK_F2, TShiftState{ssAlt})},
      {"Wyjscie", "Wyjście", ShortCut(VK_ESCAPE, {})},
  };
  DodajPrzyciskiPaska(pasek->GetButtons(), przyciski);
  pasek->OnButtonClick = std::move(obsluga);
  return pasek;
}

TPanel* NowyPanelOpcji(TForm* forma) {
  auto* panel = new TPanel(forma);
  panel->SetName("Panel1");
  panel->SetParent(forma);
  panel->SetAlign(alClient);
  panel->SetBevelOuter(bvNone);
  panel->SetCaption("");
  panel->SetBorderWidth(4);
  return panel;
}

void ObsluzPasekEksportu(TForm* forma, TMStatusButton* przycisk, bool& obsluzono,
                         const std::function<void()>& zapiszOpcje, const std::function<void()>& eksport) {
  // Set before any check, so a press without a button or with an unknown name also counts as
  // handled and does nothing more.
  obsluzono = true;
  if (!przycisk) return;
  if (TMStatusButton::IsTheSameName(przycisk->GetName(), "Wyjscie"))
    forma->Close();
  else if (TMStatusButton::IsTheSameName(przycisk->GetName(), "Konfig"))
    zapiszOpcje();
  else if (TMStatusButton::IsTheSameName(przycisk->GetName(), "Eksport"))
    eksport();
}

// ---------------------------------------------------------------- folders and files

void WybierzKatalog(TEdit* pole, const char* tytul) {
  auto okno = std::make_unique<TFrmDirBox>(nullptr);
  okno->EdtDir->SetText(pole->GetText());
  if (tytul) okno->SetCaption(tytul);
  if (okno->ShowModal() == mrOk) pole->SetText(okno->DirListBox->GetDirectory());
}

void UsunKoncowySeparator(TEdit* pole, size_t minimum) {
  const AnsiString tekst = pole->GetText();
  // The root folder's separator is not a trailing one.
  if (tekst.size() > std::max<size_t>(minimum, 1) && tekst.back() == '/')
    pole->SetText(tekst.substr(0, tekst.size() - 1));
}

// ---------------------------------------------------------------- start-up and options

void UtworzWykazy(TDmTRVWDWykazy*& wykazy, TTRVBazaDanych* baza) {
  // The caller's pointer is set before the settings are read, so if reading them raises, the
  // object can still be freed by ZwolnijPolaczenie.
  wykazy = new TDmTRVWDWykazy(nullptr, nullptr, baza, nullptr);
  wykazy->WczytajUstawienia();
}

void DodajRozszerzenie(TEdit* plik, const AnsiString& rozszerzenie) {
  const AnsiString nazwa = NazwaPlikuZeSciezki(plik->GetText());
  // Any dot in the name counts as an extension. With ".txt" the name "przelewy" becomes
  // "przelewy.txt", and "przelewy.01" stays.
  plik->SetText(nazwa.find('.') == std::string::npos ? nazwa + rozszerzenie : nazwa);
}

void DodajOpcje(TMConfig* zbior, std::initializer_list<std::pair<const char*, AnsiString>> opcje) {
  for (const auto& [nazwa, wartosc] : opcje) {
    TMCfgParam* p = zbior->GetParams()->Add();
    p->SetName(nazwa);
    p->SetValue(wartosc);
  }
}

void ZapiszKonfiguracjeOpcji(TTRVBazaDanych* baza, const std::function<void(TMConfig*)>& zapisz,
                             const AnsiString& nazwa, const AnsiString& prefiks) {
  auto zbior = std::make_unique<TMConfig>();
  zapisz(zbior.get());
  // A missing connection raises an error instead of skipping the save quietly; zapisz has already
  // run by then.
  if (!baza) throw ETRVBladBazy(ETRVBladBazy::BrakPolaczenia);
  ZapiszOpcjeZNarzuconymi(baza, zbior.get(), nazwa, prefiks);
}

void DodajParametryOpcji(std::vector<TORXParam*>& parametry, const TKontrolkiEksportu& k, TCheckBox* kompensaty) {
  auto takNie = [](TCheckBox* c) { return AnsiString(c->GetChecked() ? "Tak" : "Nie"); };
  // Parameters are appended and owned by the vector, so it has to be emptied with ZwolnijParametry
  // before it is filled again. The tick kompensaty must exist.
  for (TCheckBox* c : {k.CBLaczZobowDostawcy, k.CBRozliczWyslane, kompensaty})
    parametry.push_back(new TORXParam(c->GetCaption(), takNie(c)));
  // The group's caption goes in front of the tick's, since the tick's text alone does not say
  // which date is meant.
  parametry.push_back(new TORXParam(k.GBDataPlatnosci->GetCaption() + " " + k.CBDataZDokumentu->GetCaption(),
                                    takNie(k.CBDataZDokumentu)));
  parametry.push_back(new TORXParam(k.GBDataRozliczeniaDok->GetCaption() + " " + k.CBDataZPrzelewu->GetCaption(),
                                    takNie(k.CBDataZPrzelewu)));
}

void ZwolnijParametry(std::vector<TORXParam*>& parametry) {
  for (TORXParam* p : parametry) delete p;
  parametry.clear();
}

TOpcjePlatnikow OpcjePlatnikow(const TKontrolkiEksportu& k,
                               std::function<void(const AnsiString&, AnsiString&, AnsiString&)> rozbij) {
  TOpcjePlatnikow opcje;
  opcje.KodZrodlowy = k.KodZrodlowy;
  opcje.KodDocelowy = k.KodDocelowy;
  opcje.Rozbij = std::move(rozbij);
  UstawKomunikatyAplikacji(opcje);
  return opcje;
}

// ---------------------------------------------------------------- the documents of a run

int WybierzDostawce(TDmTRVWDWykazy* wykazy) {
  bool wszyscy = false;
  int kontrId = -1;
  auto kontrahenci = MakeDataModule<TDmTRVListaKontrahentow>(nullptr, false, wykazy);
  kontrahenci->UstawRodzaj(1);
  const bool wybrano = kontrahenci->WybierzZWyszukaniem(wszyscy, "Wszyscy kontrahenci", nullptr, &kontrId);
  // Here -1 means that nobody was picked, while the returned -1 means all contractors; wszyscy
  // tells the two apart. Abort raises EAbort, the silent stop, so the caller gets no value to
  // check.
  if (!wybrano || (!wszyscy && kontrId < 0)) Abort();
  return wszyscy ? -1 : kontrId;
}

void UstawListeZobowiazan(TDmTRVListaFakturNierozliczonychFK* lista, int kontrahent, bool laczac) {
  lista->Naleznosci = false;
  lista->FiltrAktywne = 0;
  lista->DataOd = lista->DataDo = 0;
  lista->ZakresDaty.JakiZakres = 0;
  lista->ZakresyUstalone = true;
  lista->FiltrMagazynu = -1;
  lista->FiltrKontrahenta = kontrahent;
  lista->LaczZobowiazania = laczac;
}

void UstawFormyPlatnosciListy(TDmTRVListaFakturNierozliczonychFK* lista, const TLkSkladniki& filtr, bool kompensaty) {
  lista->RodzajePlatnosci.reset();
  lista->WgFiltraFormPlatnosci = true;
  lista->FiltrFormPlatnosci->Kopiuj(filtr);
  lista->Kompensaty = kompensaty;
}

bool WybranoDokumenty(bool wybrano, bool puste) {
  // A cancelled list ends quietly; the message is only for a list accepted with nothing marked.
  if (!wybrano) return false;
  if (puste) {
    Application->MessageBox("Nie wybrano żadnego dokumentu do rozliczenia", "Eksport zobowiązań",
                            MB_OK | MB_ICONINFORMATION);
    return false;
  }
  return true;
}

void ZwolnijListyDokumentow(std::vector<TListaDokumentow*>*& faktury, std::vector<TListaDokumentow*>*& korekty) {
  // The loop goes over the addresses of the caller's pointers, so the nulls reach the caller's own
  // variables. A vector that was never made is skipped.
  for (auto** listy : {&faktury, &korekty}) {
    if (!*listy) continue;
    for (TListaDokumentow* l : **listy) delete l;
    delete *listy;
    *listy = nullptr;
  }
}

// ---------------------------------------------------------------- the run

bool UruchomDoKonca(TDmTRVWDWykazy* wykazy, const TTRVProceduraPostepu& operacja) {
  // Atomic because the worker thread sets it and the calling thread reads it. It turns true only
  // after operacja has returned, so an exception inside leaves it false. The service's result
  // stands on the left of the "or", so the flag is read after the run is over.
  std::atomic<bool> doKonca{false};
  return UruchomZPostepem(wykazy, true, nullptr, [&operacja, &doKonca](TFmTRVProgress* okno) {
    operacja(okno);
    doKonca = true;
  }, true) || doKonca;
}

void ZakonczPrzebiegEksportu(TPrzebiegEksportu& przebieg, bool wyeksportowano, const AnsiString& sciezka,
                             const AnsiString& sciezkaArchiwum, bool odsuniety,
                             const std::vector<AnsiString>& rozliczone, const std::function<void(bool)>& poZapisie,
                             const std::function<void()>& zapiszOpcje) {
  auto zapisano = [&](bool udany) {
    if (poZapisie) poZapisie(udany);
  };
  try {
    // Each path calls Zakoncz exactly once, and before poZapisie or any message, so these speak of
    // files whose fate is already settled.
    if (wyeksportowano && przebieg.BezPrzelewow()) {
      // Every transfer declined: no empty file under the name.
      przebieg.Zakoncz(false);
      Application->MessageBox(KomunikatBezPrzelewow(sciezka, odsuniety), "Uwaga", MB_OK | MB_ICONINFORMATION);
    } else if (wyeksportowano) {
      przebieg.Zakoncz(true);
      // An exception from poZapisie skips the closing message and goes to the handler below,
      // although the file already has its name.
      zapisano(true);
      Application->MessageBox(KomunikatZakonczenia(sciezka), "UWAGA", MB_OK);
    } else if (!przebieg.Zakoncz(false)) {
      // Zakoncz(false) answered that no part was kept. The user hears of it only when an earlier
      // file had been moved aside; otherwise the run ends without a message.
      if (odsuniety) Application->MessageBox(KomunikatBezPliku(sciezka, true), "Uwaga", MB_OK | MB_ICONWARNING);
    } else {
      // A part of the export was kept, so the list is written with udany false and the message
      // gets the numbers of the documents already settled.
      zapisano(false);
      Application->MessageBox(KomunikatPrzerwanegoEksportu(sciezka, sciezkaArchiwum, przebieg.Czesc(), rozliczone),
                              "Uwaga", MB_OK | MB_ICONWARNING);
    }
  } catch (...) {
    // The options are saved however the run ends; a failing save is added
    // to what ended it.
    CleanUpAndRethrow([&] { zapiszOpcje(); });
  }
}
