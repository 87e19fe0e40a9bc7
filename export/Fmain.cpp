/*
 * Adds shop-replica options and an archive folder to the common export window, and runs the export
 * either with one transfer per document or with transfers combined per contractor. The four export
 * entry points lead to two workers, which fill a record of callbacks for loading the payee,
 * testing its account, writing the transfer and settling, and leave the sequence to free
 * functions. The callbacks cooperate through members: the account test leaves the split account
 * for the transfer writer, and combined transfers collect their documents in the selection sets
 * until the group is settled. Local guard objects do the clean-up, so it also happens when a run
 * is aborted.
 */
#include "export/Fmain.h"

#include "contractors/Dtrvkont.h"
#include "context/Dwykazy.h"
#include "export/Fdirbox.h"
#include "export/FmainPojedynczo.h"
#include "export/FmainPrzelew.h"
#include "framework/Ftrvprgr.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Mexcept.h"
#include "qx7tools/Mexever.h"
#include "trvdb/Trvbaza.h"

#include <algorithm>
#include <filesystem>
#include <memory>

TFrmMain* FrmMain = nullptr;

TFrmMain::TFrmMain(TComponent* AOwner) : TFCPeltBase(AOwner, "BRASK") {
  SetName("FrmMain");

  // Three rows for shop replicas between the compensation option and the
  // export-file panel.
  const char* const panele[] = {"PanKontoSklepu", "PanAdresZeSklepu", "PanKontoUznawane"};
  // Index i ties together the panel, its check box, the caption and the members that receive them,
  // so the five arrays must keep the same order.
  const char* const pola[] = {"CBKontoSklepu", "CBAdresSklepu", "CBKontoUznawane"};
  const char* const teksty[] = {"Pobieraj nr. konta ze sklepu powiązanego z dokumentem",
                                "Pobieraj adres ze sklepu powiązanego z dokumentem",
                                "Pobieraj nr konta i adres dla konta uznawanego z replik sklepowych"};
  TPanel** panel[] = {&PanKontoSklepu, &PanAdresZeSklepu, &PanKontoUznawane};
  TCheckBox** pole[] = {&CBKontoSklepu, &CBAdresSklepu, &CBKontoUznawane};
  // Alignment is held back until all three rows are in place, so the panel is laid out once.
  Panel1->DisableAlign();
  for (int i = 0; i < 3; ++i) {
    auto* p = new TPanel(this);
    p->SetName(panele[i]);
    p->SetParent(Panel1);
    p->SetBevelOuter(bvNone);
    p->SetCaption("");
    // Controls aligned to the top are ordered by their Top value. With PanKompensaty at 100 the
    // rows start at 101, 102 and 103, which puts them right after it in array order.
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
  BudujWierszArchiwum(this, *this, "KatalogArchiwum:");
  DopasujWysokosc();

  UstawStartOkna(this);
}

TFrmMain::~TFrmMain() {
  // The global is cleared only when it points to this window, so destroying another instance
  // leaves it valid.
  if (FrmMain == this) FrmMain = nullptr;
}

// ---------------------------------------------------------------- first show

void TFrmMain::FormShow(TObject*) {
  PolaczPrzyPierwszymPokazaniu(
      this, ".pli",
      [this] {
        // This callback needs Wykazy and its Baza to exist, since the query is bound to that
        // database before the payment forms are filled in.
        Zapytanie = new TKMQuery(nullptr);
        Wykazy->Baza->PowiazQuery(Zapytanie);
        WypelnijFormyPlatnosci();
      },
      [this] {
        DodajDanePlatnikaFirmy();
        // A run that was killed: its file is finished now or the record stays.
        DokonczPrzerwanePrzebiegi(Baza, NazwaKonfiguracji);
      });
}

// ---------------------------------------------------------------- defaults and settings

void TFrmMain::UstawDomyslne() {
  SetCaption("Eksport zobowiązań płatniczych do Systemu MultiCash");
  // With the error code a current folder that cannot be read gives an empty path instead of an
  // exception while the defaults are set.
  std::error_code blad;
  const AnsiString katalog = KatalogBezSeparatora(std::filesystem::current_path(blad).string());
  UstawDomyslneEksportu(katalog, "Dunmo.pli", "Pliki Brask (Brask*.pli)|*.pli|Wszystkie pliki (*.*)|*", 1);
  for (TCheckBox* c : {CBKontoSklepu, CBAdresSklepu, CBKontoUznawane}) c->SetChecked(false);
  DatyZDokumentuIPrzelewu();
  CBWPoluTrescCzescBNumeruDok->SetChecked(false);
}

void TFrmMain::ZapiszUstawienia(TMConfig* zbior) {
  auto stan = [](TCheckBox* c) { return AnsiString(c->GetChecked() ? "1" : "0"); };
  // The keys and the "1"/"0" values have to match what WczytajUstawienia looks for. They are added
  // before the base class receives the same set.
  DodajOpcje(zbior, {{"ParArchiwumDir", EdKatalogArchiwum->GetText()},
                     {"ParKontoSklepu", stan(CBKontoSklepu)},
                     {"ParAdresSklepu", stan(CBAdresSklepu)},
                     {"ParKontoUznawane", stan(CBKontoUznawane)}});
  TFCPeltBase::ZapiszUstawienia(zbior);
}

void TFrmMain::WczytajUstawienia(TMConfig* zbior) {
  // Each key on its own: a missing or marked key keeps its option.
  if (TMCfgParam* p = zbior->FindParam("ParArchiwumDir"); p && p->Tag == 0) EdKatalogArchiwum->SetText(p->GetValue());
  const std::pair<const char*, TCheckBox*> pola[] = {
      {"ParKontoSklepu", CBKontoSklepu}, {"ParAdresSklepu", CBAdresSklepu}, {"ParKontoUznawane", CBKontoUznawane}};
  // A key that is present decides the box both ways: "1" checks it and any other value clears it.
  for (const auto& [nazwa, pole] : pola)
    if (TMCfgParam* p = zbior->FindParam(nazwa); p && p->Tag == 0) pole->SetChecked(p->GetValue() == "1");
  TFCPeltBase::WczytajUstawienia(zbior);
}

void TFrmMain::ZbierzParametryWydruku() {
  // The base class goes first, so the three shop options follow its entries in the printed
  // parameters.
  TFCPeltBase::ZbierzParametryWydruku();
  for (TCheckBox* c : {CBKontoSklepu, CBAdresSklepu, CBKontoUznawane})
    ParametryWydruku.push_back(new TORXParam(c->GetCaption(), c->GetChecked() ? "Tak" : "Nie"));
}

// These three read the check box at the moment of the call; a worker that needs one steady value
// through a run keeps its own copy.
bool TFrmMain::KontoZeSklepu() { return CBKontoSklepu->GetChecked(); }
bool TFrmMain::AdresZeSklepu() { return CBAdresSklepu->GetChecked(); }
bool TFrmMain::KontoUznawaneZReplik() { return CBKontoUznawane->GetChecked(); }

// ---------------------------------------------------------------- archive copy

void TFrmMain::KatalogArchiwum(AnsiString& katalog) { katalog = EdKatalogArchiwum->GetText(); }

void TFrmMain::NazwaPlikuArchiwum(AnsiString& nazwa) {
  DodajStempelArchiwum(nazwa, [this](AnsiString& n) { RozwinDateCzas(n); });
}

// ---------------------------------------------------------------- questions

bool TFrmMain::Pytaj(const AnsiString& tekst, unsigned ikona) { return PytajZWatku(tekst, ikona); }

void TFrmMain::Ostrzez(const AnsiString& tekst) { OstrzezZWatku(tekst); }

// An answer of false means the run must not go on; both workers abort on it.
bool TFrmMain::SprawdzKontoPlatnika() {
  // With the account from the shop each shop's account was tested when it
  // was registered.
  if (Repliki && KontoZeSklepu()) return true;
  // find is used so that a missing payer is not inserted into the map. Its account is then passed
  // on as an empty text, and the check decides what to do about it.
  const auto it = DanePlatnikow.find(PlatnikFirma);
  return SprawdzKontoFirmy(it == DanePlatnikow.end() ? AnsiString() : it->second.Konto,
                           [this](const AnsiString& tekst) { return Pytaj(tekst, 0); });
}

bool TFrmMain::SprawdzKontoOdbiorcy(TDmTRVKontrahent* kontrahent) {
  // The split account stays in NrBankuOdbiorcy and KontoOdbiorcy, and ZapiszPrzelew writes the
  // transfer from them. This check therefore has to run for a contractor before its transfer is
  // written, or the previous payee's account would be used.
  RozbijKonto(kontrahent->GetKonto(), NrBankuOdbiorcy, KontoOdbiorcy);
  // The whole name: only the compensation questions cut it.
  // Sending to a doubtful account is not the default.
  return ::SprawdzKontoKontrahenta(kontrahent->GetNazwa(), NrBankuOdbiorcy, KontoOdbiorcy,
                                   [this](const AnsiString& tekst) { return Pytaj(tekst, MB_DEFBUTTON2); });
}

// ---------------------------------------------------------------- options of the run

TOpcjeRozliczenia TFrmMain::OpcjeRozliczenia() {
  // The options are gathered afresh for each settlement call, from the current state of the
  // controls.
  TOpcjeRozliczenia o;
  o.Repliki = Repliki;
  o.KontoZeSklepu = KontoZeSklepu();
  o.AdresZeSklepu = AdresZeSklepu();
  o.KontoUznawaneZReplik = KontoUznawaneZReplik();
  o.DataZPrzelewu = CBDataZPrzelewu->GetChecked();
  o.DataZDokumentu = CBDataZDokumentu->GetChecked();
  o.DataPrzelewu = DateTimePicker->GetDate();
  o.DataRozliczenia = DateTimePicker1->GetDate();
  o.DzienBiegu = Date();
  o.KwotaDoZaplaty = KwotyZIndeksow(KwotyDokumentow, KwotyReplik);
  // The callback captures this window, so the options must not outlive it.
  o.DanePlatnika = OpcjeGrupowania().DanePlatnika;
  // Shared by all settlements of one run; each worker puts a new object here when it starts.
  o.Pamiec = PamiecRozliczenia;
  return o;
}

TOpcjeGrupowania TFrmMain::OpcjeGrupowania() {
  TOpcjeGrupowania o;
  o.KontoZeSklepu = KontoZeSklepu();
  o.AdresZeSklepu = AdresZeSklepu();
  o.KontoUznawaneZReplik = KontoUznawaneZReplik();
  // What goes into the database is the system's own text, not the file's
  // code page.
  o.DanePlatnika = [this](int sklepId) {
    // Looks the payer up by shop id at the time of the call. An unknown shop gives a record as
    // first constructed, and nothing is added to the map.
    TDanePlatnikaTekst d;
    const auto it = DanePlatnikow.find(sklepId);
    if (it == DanePlatnikow.end()) return d;
    d.Nazwa1 = it->second.Tekst.Nazwa1;
    d.Nazwa2 = it->second.Tekst.Nazwa2;
    d.Ulica = it->second.Tekst.Ulica;
    d.KodMiasto = it->second.Tekst.KodMiasto;
    d.NumerBanku = it->second.NumerBanku;
    d.Konto = it->second.Konto;
    return d;
  };
  return o;
}

// ---------------------------------------------------------------- transfers and settlements

void TFrmMain::ZapiszPrzelew(TRekordPomocniczy* rekord, AnsiString& tytul, TDmTRVKontrahent* kontrahent,
                             Extended kwota) {
  // The method and the free function have the same name; the leading "::" in the call below picks
  // the free one.
  TOpcjePrzelewu opcje;
  opcje.KodZrodlowy = KodZrodlowy;
  opcje.KodDocelowy = KodDocelowy;
  opcje.Repliki = Repliki;
  opcje.KontoZeSklepu = KontoZeSklepu();
  opcje.AdresZeSklepu = AdresZeSklepu();
  TLinieOdbiorcy linie;
  ::ZapiszPrzelew(PlikEksportu, PlikArchiwum, DanePlatnikow, opcje, rekord->DataPlatnosci, rekord->SklepId, tytul,
                  DaneOdbiorcy(kontrahent), KontoOdbiorcy, NrBankuOdbiorcy, kwota, linie);
  // Reached only when the write did not throw, so a failed transfer changes neither the date nor
  // the run's record. In a combined run this date becomes the settlement date of the group.
  DataOstatniegoPrzelewu = rekord->DataPlatnosci;
  Przebieg.Zapisano();
  LiniaOdbiorcy1 = linie.Linia1;
  LiniaOdbiorcy2 = linie.Linia2;
  LiniaOdbiorcy3 = linie.Linia3;
  LiniaOdbiorcy4 = linie.Linia4;
}

// Fills in the two callbacks for writing a transfer and noting a settled document.
// EksportujLaczacZ adds the others to the record it gets.
TZdarzeniaLaczenia TFrmMain::ZdarzeniaLaczenia(TDmTRVKontrahent* kontrahent) {
  TZdarzeniaLaczenia z;
  z.ZapiszPrzelew = [this, kontrahent](const AnsiString& tytul, Extended kwota, TRekordPomocniczy* rekord) {
    // The callback receives a constant title while the writer takes a changeable one, so a copy is
    // passed.
    AnsiString t = tytul;
    ZapiszPrzelew(rekord, t, kontrahent, kwota);
  };
  // A replica is noted by shop and document id together, a central document by its id alone. The
  // title waits in DoRozliczenia until the group has been settled.
  z.DodajRozliczony = [this](TRekordPomocniczy* rekord) {
    if (Repliki)
      WybraneRepliki.Add(rekord->SklepId, rekord->DokId);
    else
      WybraneDokumenty.Add(rekord->DokId);
    DoRozliczenia.push_back(rekord->Tytul);
  };
  return z;
}

void TFrmMain::ZapiszPrzelewyLaczone(int pierwsza, TDmTRVKontrahent* kontrahent) {
  ::ZapiszPrzelewyLaczone(Faktury, pierwsza, ZdarzeniaLaczenia(kontrahent));
}

bool TFrmMain::RozliczDokument(int sklepId, int dokId, TDateTime data, Extended kwota) {
  // A sklepId of -1 stands for a central document, as EksportujPojedynczoZ passes it.
  return ::RozliczDokument(Wykazy, OpcjeRozliczenia(), sklepId, dokId, data, kwota);
}

bool TFrmMain::RozliczDokumentyKontrahenta(int kontrId, TVelSetOfIntegers* dokumenty, TVelSetOfCoords* repliki,
                                           int sklepId, int sklepKontrId, TDateTime dataPrzelewu) {
  return ::RozliczDokumentyKontrahenta(Wykazy, OpcjeRozliczenia(), kontrId, dokumenty, repliki, sklepId, sklepKontrId,
                                       nullptr, dataPrzelewu);
}

void TFrmMain::PobierzKontrIdCentrali(int sklepId, int sklepKontrId, int& kontrId) {
  ::PobierzKontrIdCentrali(Wykazy->Baza, sklepId, sklepKontrId, kontrId);
}

void TFrmMain::PogrupujReplikiKontrahenta(TListaDokumentow* faktury, TListaDokumentow* korekty,
                                          std::vector<TListaDokumentow*>& grupyKorekt,
                                          std::vector<TListaDokumentow*>& grupyFaktur) {
  ::PogrupujReplikiKontrahenta(faktury, korekty, grupyKorekt, grupyFaktur,
                               [this](TKluczeGrup& klucze, int kontrId) { WypelnijKluczeGrup(klucze, kontrId); });
}

void TFrmMain::WypelnijKluczeGrup(TKluczeGrup& klucze, int kontrId) {
  ::WypelnijKluczeGrup(Wykazy, OpcjeGrupowania(), klucze, kontrId);
}

void TFrmMain::ZwolnijGrupy(std::vector<TListaDokumentow*>& grupyKorekt, std::vector<TListaDokumentow*>& grupyFaktur) {
  ::ZwolnijGrupy(grupyKorekt, grupyFaktur);
}

// ---------------------------------------------------------------- export operations

namespace {

// Loads the payee of a record: the shop's copy of the contractor, or the
// head-office contractor; answers its name.
AnsiString WczytajOdbiorce(TDmTRVKontrahent* kontrahent, const TRekordPomocniczy* rekord, bool kopiaZeSklepu) {
  if (kopiaZeSklepu)
    kontrahent->WczytajKopie(rekord->SklepId, rekord->SklepKontrId, false);
  else
    kontrahent->Wczytaj(rekord->KontrId);
  return kontrahent->GetNazwa();
}

const char* PierwszaLinia(bool rozliczaj) {
  return rozliczaj ? "Łączenie zobowiązań i rozliczanie dokumentów" : "Łączenie zobowiązań";
}

}  // namespace

// One transfer per central document, with its settlement.
void TFrmMain::EksportujPojedynczo(TFmTRVProgress* okno) { EksportujPojedynczoZ(okno, false); }

// Combined transfers with compensation, central documents.
void TFrmMain::EksportujLaczac(TFmTRVProgress* okno) { EksportujLaczacZ(okno, false); }

// One transfer per shop replica.
void TFrmMain::EksportujRepliki(TFmTRVProgress* okno) { EksportujPojedynczoZ(okno, true); }

// Combined transfers with compensation, shop replicas.
void TFrmMain::EksportujReplikiLaczac(TFmTRVProgress* okno) { EksportujLaczacZ(okno, true); }

void TFrmMain::EksportujPojedynczoZ(TFmTRVProgress* okno, bool repliki) {
  // Declared before the other locals, so it is destroyed after them on each way out, including the
  // exception from Abort.
  TZamykaniePlikow zamykanie{this};
  PamiecRozliczenia = std::make_shared<TPamiecRozliczenia>();
  // "Yes" to stop ends the run as stopped: no closing message, and the
  // emptied files are removed.
  if (!SprawdzKontoPlatnika()) Abort();
  // The payer's account is questioned before this test, so the question can appear even when
  // nothing is selected.
  if (repliki ? WybraneRepliki.GetCount() == 0 : WybraneDokumenty.GetCount() == 0) return;
  const bool rozliczaj = CBRozliczWyslane->GetChecked();
  const bool uznawane = KontoUznawaneZReplik();
  if (okno) {
    okno->UstawTekst1(PierwszaLinia(rozliczaj));
    okno->UstawProcent(0);
  }
  // One contractor module serves the whole run and is loaded again for each record; the callbacks
  // below share it, so they always see the payee loaded last.
  auto kontrahent = MakeDataModule<TDmTRVKontrahent>(nullptr, Wykazy);

  TZdarzeniaPojedynczo z;
  z.WczytajKontrahenta = [&](TRekordPomocniczy* rekord) {
    if (repliki) {
      // A replica knows the shop's contractor id, so the head-office id is looked up and stored in
      // the record first. Loading the payee relies on it unless the shop's own copy is used.
      int kontrId = -1;
      PobierzKontrIdCentrali(rekord->SklepId, rekord->SklepKontrId, kontrId);
      rekord->KontrId = kontrId;
    }
    return WczytajOdbiorce(kontrahent.get(), rekord, repliki && uznawane);
  };
  z.SprawdzKontoKontrahenta = [&] { return SprawdzKontoOdbiorcy(kontrahent.get()); };
  z.ZapiszPrzelew = [&](const AnsiString& tytul, Extended kwota, TRekordPomocniczy* rekord) {
    AnsiString t = tytul;
    ZapiszPrzelew(rekord, t, kontrahent.get(), kwota);
  };
  // Without the settlement option z.Rozlicz stays unset and the documents are exported without
  // being settled here.
  if (rozliczaj)
    z.Rozlicz = [&](TRekordPomocniczy* rekord) {
      // The bar keeps the run's percent.
      if (okno) okno->UstawTekst1("Rozliczanie dokumentów");
      Przebieg.Rozlicz(PlikEksportu, PlikArchiwum, [&] {
        // Kwota is scaled by 0.01 and its sign reversed: -12345 is settled as 123.45.
        RozliczDokument(repliki ? rekord->SklepId : -1, rekord->DokId, rekord->DataPlatnosci,
                        -rekord->Kwota * 0.01L);
        // The title is added to Rozliczone after this callback, hence the 1: with 4 titles already
        // there the answer is 5. If the settlement throws, the title is not listed as settled.
        return static_cast<int>(Rozliczone.size()) + 1;
      });
      Rozliczone.push_back(rekord->Tytul);
    };
  // The progress window is optional; without it the run cannot be interrupted this way and shows
  // no percent.
  z.CzyPrzerwano = [okno] { return okno && okno->CzyPrzerwano(); };
  z.Procent = [okno](int procent) {
    if (okno) okno->UstawProcent(procent);
  };
  // A missing ListyFaktur is replaced by an empty list, so the loop function has nothing to
  // export.
  static const std::vector<TListaDokumentow*> brak;
  ::EksportujKolejno(ListyFaktur ? *ListyFaktur : brak, z);
}

void TFrmMain::EksportujLaczacZ(TFmTRVProgress* okno, bool repliki) {
  std::vector<TListaDokumentow*> grupyKorekt, grupyFaktur;
  // Releases the groups on each way out, also when Abort unwinds the function. It refers to the
  // two vectors, which are declared before it and therefore outlive it.
  struct Grupy {
    TFrmMain* forma;
    std::vector<TListaDokumentow*>& korekty;
    std::vector<TListaDokumentow*>& faktury;
    ~Grupy() { forma->ZwolnijGrupy(korekty, faktury); }
  } grupy{this, grupyKorekt, grupyFaktur};
  TZamykaniePlikow zamykanie{this};
  PamiecRozliczenia = std::make_shared<TPamiecRozliczenia>();

  if (!SprawdzKontoPlatnika()) Abort();
  if (repliki ? WybraneRepliki.GetCount() == 0 : WybraneDokumenty.GetCount() == 0) return;
  // From here on the set collects what went into transfers.
  WybraneDokumenty.Clear();
  // The sets have already served the test for an empty selection. Were they not emptied, documents
  // that went into no transfer would be settled with the first group.
  WybraneRepliki.Clear();
  DoRozliczenia.clear();
  // 0 means that no transfer has been written since the last settlement.
  DataOstatniegoPrzelewu = 0;
  const bool rozliczaj = CBRozliczWyslane->GetChecked();
  const bool uznawane = KontoUznawaneZReplik();
  // Replicas are split into groups only when the account or address can depend on the shop.
  // Otherwise a contractor's documents form a single group.
  const bool grupuj = repliki && (KontoZeSklepu() || AdresZeSklepu() || uznawane);
  if (okno) {
    okno->UstawTekst1(PierwszaLinia(rozliczaj));
    okno->UstawProcent(0);
  }
  auto kontrahent = MakeDataModule<TDmTRVKontrahent>(nullptr, Wykazy);

  // Set when the payee is loaded and dereferenced when the group is settled, so loading must come
  // first in each group.
  TRekordPomocniczy* pierwszy = nullptr;
  TZdarzeniaLaczenia z = ZdarzeniaLaczenia(kontrahent.get());
  z.Pytaj = [this](const AnsiString& tekst) { return Pytaj(tekst, MB_ICONQUESTION); };
  z.Ostrzez = [this](const AnsiString& tekst) { Ostrzez(tekst); };
  z.WczytajKontrahenta = [&](TRekordPomocniczy* rekord) {
    pierwszy = rekord;
    return WczytajOdbiorce(kontrahent.get(), rekord, repliki && uznawane);
  };
  z.SprawdzKontoKontrahenta = [&] { return SprawdzKontoOdbiorcy(kontrahent.get()); };
  if (rozliczaj)
    z.Rozlicz = [&] {
      // The gathered head-office contractor: a shop copy's own id is its
      // SklepKontr row's KontrId, null for a contractor the head office lacks.
      const int sklepId = repliki && uznawane ? pierwszy->SklepId : -1;
      const int sklepKontrId = repliki && uznawane ? pierwszy->SklepKontrId : -1;
      Przebieg.Rozlicz(PlikEksportu, PlikArchiwum, [&] {
        // Dated as the group's last transfer is in the file.
        RozliczDokumentyKontrahenta(pierwszy->KontrId, &WybraneDokumenty, &WybraneRepliki, sklepId, sklepKontrId,
                                    DataOstatniegoPrzelewu);
        // The titles of the current group are not yet in Rozliczone, so they are added to the
        // count: 10 settled earlier and 3 in this group give 13.
        return static_cast<int>(Rozliczone.size() + DoRozliczenia.size());
      });
      DataOstatniegoPrzelewu = 0;
      // The titles move over only after the settlement has returned. Emptying the sets then lets
      // the next group start clean; otherwise its settlement would include these documents again.
      Rozliczone.insert(Rozliczone.end(), DoRozliczenia.begin(), DoRozliczenia.end());
      WybraneDokumenty.Clear();
      WybraneRepliki.Clear();
      DoRozliczenia.clear();
    };

  const int ilosc = LiczbaZebranychKontrahentow();
  int ostatniProcent = 0;
  for (int i = 0; i < ilosc; ++i) {
    // The two lists run in parallel: the same index gives the invoices and the corrections of one
    // contractor. Faktury also has to be current for ZapiszPrzelewyLaczone, which reads the
    // member.
    Faktury = (*ListyFaktur)[i];
    Korekty = (*ListyKorekt)[i];
    // The previous contractor's groups are released before the vectors are filled for this one.
    ZwolnijGrupy(grupyKorekt, grupyFaktur);
    if (grupuj) {
      PogrupujReplikiKontrahenta(Faktury, Korekty, grupyKorekt, grupyFaktur);
    } else {
      grupyFaktur.push_back(Faktury);
      grupyKorekt.push_back(Korekty);
    }
    // Counted by contractors and shown before the contractor is processed: three of them give 33,
    // 66 and 100. The window is updated only when the whole number changes. With no contractors
    // the loop does not run, so there is no division by zero.
    const int procent = (i + 1) * 100 / ilosc;
    if (procent != ostatniProcent && okno) okno->UstawProcent(procent);
    ostatniProcent = procent;
    // A stop is taken between groups, never between a group's transfers and
    // their settlement.
    for (size_t g = 0; g < grupyFaktur.size(); ++g) {
      // Abort leaves by an exception, so the guards declared at the top still do their work.
      // Groups handled before it have already gone through ObsluzGrupe.
      if (okno && okno->CzyPrzerwano()) Abort();
      ObsluzGrupe(grupyFaktur[g], grupyKorekt[g], z);
    }
  }
}
