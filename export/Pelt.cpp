/*
 * Exports chosen unpaid documents to a transfer file and, when asked, settles them in the
 * database. Eksport leads the run: documents are picked, a temporary file is opened, a walk runs
 * on the worker thread, the file gets its name or is given up, and the options are saved. The
 * walks, EksportPojedynczy and EksportLaczony, receive the writing of one transfer as a callback
 * and know nothing of the file's format. While przebiegTrwa_ is set, Przebieg keeps a record of
 * the run and each transfer is settled right after it is written; without it a second pass settles
 * the documents at the end. The joined walk relies on Laczenie, Lista1 and dokumentyLaczenia_
 * having the same supplier at the same index.
 */
#include "export/Pelt.h"

#include "contractors/Dtrvkont.h"
#include "contractors/Dtrvliko.h"
#include "context/Dwykazy.h"
#include "controls/Velstbtn.h"
#include "documents/Dtrvdok.h"
#include "export/Cpelt1Lista.h"
#include "export/Cpelt1Opcje.h"
#include "export/Cpelt1Platnik.h"
#include "export/Cpelt1Plik.h"
#include "export/Dtrvlifk.h"
#include "export/Dtrvrozl.h"
#include "export/FmainPojedynczo.h"
#include "export/Fdirbox.h"
#include "export/Plkonwer.h"
#include "framework/Ftrvprgr.h"
#include "qx7files/Mfile.h"
#include "qx7tools/Mcleanup.h"
#include "qx7tools/Mexever.h"
#include "trvdb/Trvbaza.h"
#include "trvdb/Trvexcep.h"
#include "vcl/core/Utf8.h"

#include <cstdio>
#include <atomic>
#include <filesystem>
#include <memory>
#include <system_error>

namespace u8 = vcl::utf8;

namespace pelt {

namespace {

// A title's length and cut: characters of the program's text, or bytes of
// a text already converted to an 8-bit code page.
size_t Dlugosc(const AnsiString& t, bool bajty) { return bajty ? t.size() : u8::Length(t); }
// In an 8-bit code page one byte is one character, so a plain cut will do. The program's own text
// is UTF-8, where a letter such as "ą" takes two bytes and a cut by bytes could leave half of it.
AnsiString Obetnij(const AnsiString& t, size_t n, bool bajty) { return bajty ? t.substr(0, n) : u8::Left(t, n); }

}  // namespace

// ---------------------------------------------------------------- plain code

AnsiString NazwaPliku(const AnsiString& sciezka) {
  // For "/a/b.txt" the last slash is at 2 and the result is "b.txt". A text without a slash comes
  // back whole, and one that ends with a slash gives an empty name.
  const size_t p = sciezka.find_last_of('/');
  return p == std::string::npos ? sciezka : sciezka.substr(p + 1);
}

AnsiString KatalogPliku(const AnsiString& sciezka) { return KatalogSciezki(sciezka); }

// The sign is turned so that a debt to the supplier is positive: nothing paid, GetKwota12 of 0 and
// GetDoZaplaty of -100.00 give 100.00. A negative result is not paid by the walks, and the
// settling passes hand over the amount with the sign reversed.
Extended KwotaDokumentu(TDmTRVDokument* dok) {
  return KwotaDoGrosza(dok->GetZaplacono() + dok->GetKwota12() - dok->GetDoZaplaty());
}

TDateTime DataPlatnosci(TDmTRVDokument* dok, const TOpcjeEksportu& opcje) {
  // Both ways pass through DataWBiegu with the day held in the options, not with the current date,
  // so a run that crosses midnight keeps one day for its transfers.
  if (!opcje.DataZDokumentu) return DataWBiegu(opcje.DataPrzelewu, opcje.DzienBiegu);
  return DataWBiegu(DataPlatnosciDokumentu(dok->GetTypDok(), dok->GetData(), dok->GetDataDod(), dok->GetTerminPlat()),
                    opcje.DzienBiegu);
}

// With DataZPrzelewu the settlement date is computed exactly as the transfer's date; otherwise the
// one date from the options serves every document.
TDateTime DataRozliczenia(TDmTRVDokument* dok, const TOpcjeEksportu& opcje) {
  return opcje.DataZPrzelewu ? DataPlatnosci(dok, opcje) : opcje.DataRozliczenia;
}

// The two lists must be passed in step: the supplier at index j of kontrahenci owns record j of
// rekordy. They are extended together here and have to be cleared together by the caller,
// otherwise an amount lands on another supplier or at() throws.
void DolaczDokument(std::vector<RekordLaczenia>& rekordy, TVelListOfIntegers& kontrahenci,
                    const TZasadyLaczenia& zasady, const TOpcjeEksportu& opcje, int kontrId, Extended kwota,
                    const AnsiString& nrDok, TDateTime data) {
  AnsiString numer = nrDok;
  // Each number is converted before it is joined, so the title is in one code page throughout and
  // its length can be counted in bytes.
  if (zasady.KonwertujNumery) KonwertujPolskieZnaki(numer, opcje.KodZrodlowy, opcje.KodDocelowy);
  const bool bajty = zasady.KonwertujNumery;
  // In grosze the sum is built from whole numbers: 12.34 enters as 1234, and fractions that binary
  // floating point cannot hold do not pile up over many documents.
  const Extended wartosc = zasady.WGroszach ? GroszeKwoty(kwota) : kwota;
  const int j = TFPeltBase::IndeksNaLiscie(kontrId, kontrahenci);
  if (j < 0) {
    RekordLaczenia r;
    r.Kwota = wartosc;
    r.Tytul = numer;
    r.Data = data;
    r.KontrId = kontrId;
    rekordy.push_back(r);
    kontrahenci.Add(kontrId);
    return;
  }
  RekordLaczenia& r = rekordy.at(static_cast<size_t>(j));
  r.Kwota += wartosc;
  AnsiString tytul = Trim(r.Tytul);
  // The limit is tested before the number is added, so the title may pass it and is then cut. With
  // Limit 30 and Obciecie 35, a title of 28 characters takes ", FV/12/2024", grows to 40 and is
  // cut to 35. From then on further numbers are left out, while their amounts still enter the sum.
  if (Dlugosc(tytul, bajty) < static_cast<size_t>(zasady.Limit)) tytul += ", " + numer;
  r.Tytul = Obetnij(tytul, static_cast<size_t>(zasady.Obciecie), bajty);
  // The document joined last sets the date of the whole transfer: dates of the 3rd, the 10th and
  // the 5th, in that order, give the 5th.
  r.Data = data;
}

// The rules must be the same ones the record was gathered with, because they decide the unit of
// Kwota: whole grosze with WGroszach, otherwise an amount rounded to the grosz.
Extended KwotaLaczenia(const RekordLaczenia& rekord, const TZasadyLaczenia& zasady) {
  return zasady.WGroszach ? CaleGrosze(rekord.Kwota) : KwotaDoGrosza(rekord.Kwota);
}

TPostepPelt::TPostepPelt(TFmTRVProgress* okno, const AnsiString& tekst, int ilosc) : okno_(okno), ilosc_(ilosc) {
  // Without a window both this constructor and Krok do nothing, so a walk can run with no progress
  // shown.
  if (!okno_) return;
  okno_->UstawTekst1(tekst);
  okno_->UstawProcent(0);
}

void TPostepPelt::Krok(int i) {
  if (!okno_) return;
  // Asked before every item, so nothing more is written after "Przerwij".
  if (okno_->CzyPrzerwano()) Abort();
  // Counts the current item as done: of three items the first shows 33 and the last 100. With 1000
  // items ten steps share a percentage, and the comparison below spares the window the repeated
  // updates.
  const int procent = ilosc_ > 0 ? (i + 1) * 100 / ilosc_ : 100;
  if (procent == procent_) return;
  procent_ = procent;
  okno_->UstawProcent(procent);
}

// ---------------------------------------------------------------- construction

TFPeltBase::TFPeltBase(TComponent* AOwner, const AnsiString& nazwaKonfiguracji) : TForm(AOwner) {
  UtworzOknoEksportu(this, "FPeltBase", "Eksport zobowiązań płatniczych", 457);

  TBudowaOpcji b(this, Panel1);
  BudujWierszeRozliczen(b);
  BudujPanelPliku(b);

  GroupBox1 = b.Grupa("GroupBox1", " Formy płatności ", 72);
  CBPrzelew = b.CheckBox(GroupBox1, "CBPrzelew", "przelew", 10, 22, 130);
  CBGotowka = b.CheckBox(GroupBox1, "CBGotowka", "gotówka", 150, 22, 130);
  CBKarta = b.CheckBox(GroupBox1, "CBKarta", "Karta płatnicza", 290, 22, 160);
  CBCzek = b.CheckBox(GroupBox1, "CBCzek", "czek potwierdzony", 10, 46, 180);
  CBInna = b.CheckBox(GroupBox1, "CBInna", "inna", 290, 46, 130);

  BudujDatePlatnosci(b, true);
  BudujDateRozliczenia(b, true);

  // Stored and loaded with the options only; no export reads them.
  GBPoleTresc = b.Grupa("GBPoleTresc", "Dla przelewów łączonych", 106);
  CBWPoluTrescCzescBNumeruDok = b.CheckBox(GBPoleTresc, "CBWPoluTrescCzescBNumeruDok",
                                           "W polu opis wpisz sekcję '\\B' numeru dokumentu", 10, 20, 560);
  Label6 = b.Etykieta(GBPoleTresc, "Label6", "Gdy długość opisu jest za duża", 10, 48);
  CBGdyTrescZaDluga =
      b.Lista(GBPoleTresc, "CBGdyTrescZaDluga", 330, 44, 250, {"Dziel przelew na kilka", "Obcinaj opis"});
  Label7 = b.Etykieta(GBPoleTresc, "Label7", "Gdy korekta powoduje przekroczenie dł. opisu", 10, 76);
  CBGdyTrescKorektZaDluga =
      b.Lista(GBPoleTresc, "CBGdyTrescKorektZaDluga", 330, 72, 250, {"Obcinaj opis", "Pomiń korektę"});
  // The first entries are the defaults; WczytajUstawienia leaves them in place when the key is
  // missing or its number is outside the list.
  CBGdyTrescZaDluga->SetItemIndex(0);
  CBGdyTrescKorektZaDluga->SetItemIndex(0);
  // The group is hidden but has to exist, because saving and loading the options use its controls
  // without a null check.
  GBPoleTresc->SetEnabled(false);
  GBPoleTresc->SetVisible(false);

  DokonczBudowe(this, nazwaKonfiguracji);
  PodlaczZdarzeniaOpcji(this);
  DopasujWysokosc();

  UstawStartOkna(this);
}

void TFPeltBase::FormShow(TObject*) {
  // The sequence runs once, at the first show.
  if (Baza) return;
  SetHeight(WysokoscPoStarcie);
  // Both steps of the callback depend on the connection: WczytajDaneFirmy returns at once without
  // Wykazy, and the finishing of killed runs is handed Baza.
  PolaczPrzyPierwszymPokazaniu(this, RozszerzeniePoStarcie, {}, [this] {
    WczytajDaneFirmy();
    // A run that was killed: its file is finished now or the record stays.
    DokonczPrzerwanePrzebiegi(Baza, NazwaKonfiguracji, PlikiPrzebiegu().Domknij);
  });
}

TFPeltBase::~TFPeltBase() {
  // The window owns the file object; deleting a null pointer is allowed, so a window closed
  // without an export needs no test.
  delete PlikEksportu;
  PlikEksportu = nullptr;
  ZwolnijPolaczenie();
}

void TFPeltBase::DopasujWysokosc() { DopasujWysokoscOkna(this); }

// ---------------------------------------------------------------- options

void TFPeltBase::ZapiszUstawienia(TMConfig* zbior) {
  // Adds without looking for an entry of the same name, so the set handed in should not hold these
  // keys yet.
  auto dodaj = [zbior](const AnsiString& nazwa, const AnsiString& wartosc) {
    TMCfgParam* p = zbior->GetParams()->Add();
    p->SetName(nazwa);
    p->SetValue(wartosc);
  };
  auto stan = [](TCheckBox* c) { return AnsiString(c->GetChecked() ? "1" : "0"); };
  // Also changes the edit field: a path typed there is cut to the name, as the directory is kept
  // under its own key.
  EdPlikEksportu->SetText(NazwaPliku(EdPlikEksportu->GetText()));
  dodaj("ParNazwaPliku", EdPlikEksportu->GetText());
  dodaj("ParEksportDir", EdKatalogWymiany->GetText());
  dodaj("ParLaczZobowDostawcy", stan(CBLaczZobowDostawcy));
  dodaj("ParRozliczWyslane", stan(CBRozliczWyslane));
  dodaj("ParPolskieZnaki", IntToStr(CBPolskieZnaki->GetItemIndex()));
  dodaj("ParPrzelew", stan(CBPrzelew));
  dodaj("ParGotowka", stan(CBGotowka));
  dodaj("ParCzek", stan(CBCzek));
  dodaj("ParKarta", stan(CBKarta));
  dodaj("ParInna", stan(CBInna));
  dodaj("ParDataZDok", stan(CBDataZDokumentu));
  dodaj("ParDataZPrzelewu", stan(CBDataZPrzelewu));
  dodaj("ParWPoluTrescSekB", stan(CBWPoluTrescCzescBNumeruDok));
  dodaj("ParGdyTrescZaDluga", IntToStr(CBGdyTrescZaDluga->GetItemIndex()));
  dodaj("ParGdyTrescKorZaDluga", IntToStr(CBGdyTrescKorektZaDluga->GetItemIndex()));
}

void TFPeltBase::WczytajUstawienia(TMConfig* zbior) {
  // Each key on its own: a missing key, one the head office marked or an
  // unreadable value leaves that option as it was, and the others are read.
  auto param = [zbior](const char* nazwa) -> TMCfgParam* {
    TMCfgParam* p = zbior->FindParam(nazwa);
    return p && p->Tag == 0 ? p : nullptr;
  };
  auto liczba = [&](const char* nazwa, int& n) {
    // False stands for a missing, marked or unreadable value alike, and the callers then leave
    // their control untouched.
    TMCfgParam* p = param(nazwa);
    return p && TryStrToInt(Trim(p->GetValue()), n);
  };
  auto zaznacz = [&](const char* nazwa, TCheckBox* c) {
    int n = 0;
    if (liczba(nazwa, n)) c->SetChecked(n != 0);
  };
  // An index of the combo's list; any other number leaves it as it was.
  auto pozycja = [&](const char* nazwa, TComboBox* c) {
    int n = 0;
    if (liczba(nazwa, n) && n >= 0 && n < c->GetItems()->GetCount()) c->SetItemIndex(n);
  };
  zaznacz("ParLaczZobowDostawcy", CBLaczZobowDostawcy);
  zaznacz("ParRozliczWyslane", CBRozliczWyslane);
  if (TMCfgParam* p = param("ParEksportDir")) EdKatalogWymiany->SetText(p->GetValue());
  if (TMCfgParam* p = param("ParNazwaPliku")) EdPlikEksportu->SetText(p->GetValue());
  zaznacz("ParPrzelew", CBPrzelew);
  zaznacz("ParGotowka", CBGotowka);
  zaznacz("ParCzek", CBCzek);
  zaznacz("ParKarta", CBKarta);
  zaznacz("ParInna", CBInna);
  zaznacz("ParDataZDok", CBDataZDokumentu);
  // Called directly, so that whatever depends on the box follows it even when the key was missing
  // and the box did not change.
  CBDataZDokumentuClick(CBDataZDokumentu);
  zaznacz("ParDataZPrzelewu", CBDataZPrzelewu);
  CBDataZPrzelewuClick(CBDataZPrzelewu);
  EdPlikEksportu->SetText(NazwaPliku(EdPlikEksportu->GetText()));
  int kod = 0;
  // Only 0 to 3 are accepted; a stored 7 leaves KodDocelowy alone. The combo is then set from
  // KodDocelowy and not from the stored number, so the two cannot differ after loading.
  if (liczba("ParPolskieZnaki", kod) && kod >= 0 && kod <= 3) KodDocelowy = static_cast<std::uint8_t>(kod);
  CBPolskieZnaki->SetItemIndex(KodDocelowy);
  zaznacz("ParWPoluTrescSekB", CBWPoluTrescCzescBNumeruDok);
  pozycja("ParGdyTrescZaDluga", CBGdyTrescZaDluga);
  pozycja("ParGdyTrescKorZaDluga", CBGdyTrescKorektZaDluga);
}

void TFPeltBase::ZapiszKonfiguracjeEksportu() {
  ZapiszKonfiguracjeOpcji(Baza, [this](TMConfig* zbior) { ZapiszUstawienia(zbior); }, NazwaKonfiguracji, "");
}

// ---------------------------------------------------------------- payer

void TFPeltBase::RozbijKonto(const AnsiString& konto, AnsiString& numerBanku, AnsiString& rachunek) {
  ::RozbijKonto(konto, numerBanku, rachunek);
}

void TFPeltBase::WczytajDaneFirmy() {
  if (!Wykazy) return;
  TDanePlatnikow dane;
  const TOpcjePlatnikow opcje =
      OpcjePlatnikow(*this, [this](const AnsiString& k, AnsiString& numerBanku, AnsiString& rachunek) {
        RozbijKonto(k, numerBanku, rachunek);
      });
  ::DodajDanePlatnikaFirmy(Wykazy, [&](int sklepId, const AnsiString& nazwa1, const AnsiString& nazwa2,
                                       const AnsiString& ulica, const AnsiString& kod, const AnsiString& miasto,
                                       const AnsiString& konto, bool komunikaty) {
    return ::DodajDanePlatnika(dane, opcje, sklepId, nazwa1, nazwa2, ulica, kod, miasto, konto, komunikaty);
  });
  // The payer's data are gathered into a local collection and only the firm's entry is kept,
  // copied into the Platnik fields.
  const TDaneSklepu& firma = dane[PlatnikFirma];
  PlatnikNazwa1 = firma.Nazwa1;
  PlatnikNazwa2 = firma.Nazwa2;
  PlatnikUlica = firma.Ulica;
  PlatnikKodMiasto = firma.KodMiasto;
  PlatnikNumerBanku = firma.NumerBanku;
  PlatnikKonto = firma.Konto;
}

// ---------------------------------------------------------------- command bar and run

void TFPeltBase::MStatusButtonBarButtonClick(TMStatusButtonBar*, TMStatusButton* Button, bool& Handled) {
  ObsluzPasekEksportu(this, Button, Handled, [this] { ZapiszKonfiguracjeEksportu(); }, [this] { Eksport(); });
}

void TFPeltBase::TylkoPrzelew() {
  CBPrzelew->SetChecked(true);
  for (TCheckBox* c : {CBGotowka, CBCzek, CBKarta, CBInna}) c->SetChecked(false);
}

void TFPeltBase::UstawDomyslnePrzelewow(const char* plik, const char* filtr, unsigned char kod) {
  // With the error code a failure does not throw; it leaves an empty path as the directory.
  std::error_code blad;
  AnsiString katalog = std::filesystem::current_path(blad).string();
  // The root "/" has length 1 and keeps its slash; a longer path loses the one at its end.
  if (katalog.size() > 1 && katalog.back() == '/') katalog.pop_back();
  UstawDomyslneEksportu(katalog, plik, filtr, kod);
  TylkoPrzelew();
  DatyZDokumentuIPrzelewu();
}

// A snapshot of the controls, taken before the worker thread starts. The walks read Opcje and
// never the controls, so nothing in the window is touched from the worker and a run keeps one set
// of options to its end.
TOpcjeEksportu TFPeltBase::OpcjeZKontrolek() const {
  TOpcjeEksportu o;
  o.Laczac = CBLaczZobowDostawcy->GetChecked();
  o.Rozliczaj = CBRozliczWyslane->GetChecked();
  o.DataZDokumentu = CBDataZDokumentu->GetChecked();
  o.DataPrzelewu = DateOf(DateTimePicker->GetDate());
  o.DataZPrzelewu = CBDataZPrzelewu->GetChecked();
  o.DataRozliczenia = DateOf(DateTimePicker1->GetDate());
  o.DzienBiegu = Date();
  o.KodZrodlowy = KodZrodlowy;
  o.KodDocelowy = KodDocelowy;
  return o;
}

void TFPeltBase::Eksport() {
  // A run that was killed is finished first (or stays recorded).
  if (Wykazy) DokonczPrzerwanePrzebiegi(Wykazy->Baza, NazwaKonfiguracji, PlikiPrzebiegu().Domknij);
  // 1. Nothing chosen: the options are not saved.
  if (!WybierzDokumenty()) return;
  // 2. The file; a run that cannot write still saves the options.
  if (OtworzPlikEksportu()) {
    Opcje = OpcjeZKontrolek();
    // The results of the previous run are dropped here. Without this the messages would list its
    // documents, and the answers about suppliers' accounts would be reused without asking.
    Rozliczone.clear();
    kontaOdbiorcow_.clear();
    rozliczonychDokumentow_ = 0;
    zapisanoCzesc_ = false;
    const TPlikiPrzebiegu pliki = PlikiPrzebiegu();
    przebiegTrwa_ = pliki.Eksport != nullptr;
    // A copy is needed after the run, because ZakonczPlikiEksportu clears przebiegTrwa_ before the
    // message is chosen.
    const bool zapisywany = przebiegTrwa_;
    const bool laczac = Opcje.Laczac;
    bool udany = false;
    bool odsuniety = false;
    try {
      // The name holds no earlier file while the run writes.
      odsuniety = OdsunPoprzedniPlik(SciezkaPlikuEksportu);
      Przebieg.Rozpocznij(przebiegTrwa_ && Wykazy ? Wykazy->Baza : nullptr, NazwaKonfiguracji, SciezkaPlikuEksportu,
                          pliki.SciezkaArchiwum, pliki.Domknij, Opcje.Rozliczaj);
      // 3. The export operation on the worker thread.
      // The outcome is whether the operation ran to its end: a "Przerwij"
      // pressed after its last step stops nothing.
      udany = UruchomDoKonca(Wykazy, [this, laczac](TFmTRVProgress* okno) {
        if (laczac)
          EksportujLaczac(okno);
        else
          EksportujPojedynczo(okno);
      });
    } catch (...) {
      CleanUpAndRethrow([&] {
        // The file is closed before it is renamed or given up. The flags tested below are set by
        // ZakonczPlikiEksportu, so the messages must come after it.
        ZamknijPlikEksportu();
        ZakonczPlikiEksportu(false);
        if (zachowanoNierozliczone_)
          Application->MessageBox(KomunikatPrzerwanegoBezRozliczenia(SciezkaPlikuEksportu, Przebieg.Czesc()),
                                  "Uwaga", MB_OK | MB_ICONWARNING);
        else if (odsuniety && !zapisanoCzesc_)
          Application->MessageBox(KomunikatBezPliku(SciezkaPlikuEksportu, true), "Uwaga", MB_OK | MB_ICONWARNING);
        ZapiszKonfiguracjeEksportu();
      });
    }
    ZamknijPlikEksportu();
    if (udany && zapisywany && Przebieg.BezPrzelewow()) {
      // Every transfer declined: no empty file under the name.
      ZakonczPlikiEksportu(false);
      Application->MessageBox(KomunikatBezPrzelewow(SciezkaPlikuEksportu, odsuniety), "Uwaga",
                              MB_OK | MB_ICONINFORMATION);
    } else if (udany) {
      // The file gets its name only now; a failing rename leaves the
      // temporary file with the transfers and says where it is.
      try {
        ZakonczPlikiEksportu(true);
      } catch (...) {
        CleanUpAndRethrow([this] { ZapiszKonfiguracjeEksportu(); });
      }
      Application->MessageBox(KomunikatZakonczenia(SciezkaPlikuEksportu), "UWAGA", MB_OK);
    } else {
      // Sets the two flags that pick the message. The cases run from a file kept whole without
      // settlements, through a part already settled and documents settled outside a recorded run,
      // to an earlier file that was merely moved aside.
      ZakonczPlikiEksportu(false);
      if (zapisywany && zachowanoNierozliczone_) {
        Application->MessageBox(KomunikatPrzerwanegoBezRozliczenia(SciezkaPlikuEksportu, Przebieg.Czesc()), "Uwaga",
                                MB_OK | MB_ICONWARNING);
      } else if (zapisywany && zapisanoCzesc_) {
        Application->MessageBox(KomunikatPrzerwanegoEksportu(SciezkaPlikuEksportu, pliki.SciezkaArchiwum,
                                                             Przebieg.Czesc(), Rozliczone),
                                "Uwaga", MB_OK | MB_ICONWARNING);
      } else if (!zapisywany && !Rozliczone.empty()) {
        Application->MessageBox(KomunikatRozliczonych(Rozliczone, SciezkaPlikuEksportu), "Uwaga", MB_OK | MB_ICONWARNING);
      } else if (odsuniety) {
        Application->MessageBox(KomunikatBezPliku(SciezkaPlikuEksportu, true), "Uwaga", MB_OK | MB_ICONWARNING);
      }
    }
  }
  // 4. The options of the run.
  ZapiszKonfiguracjeEksportu();
}

bool TFPeltBase::WybierzDokumenty() {
  // 1. One supplier or all.
  const int kontrahent = WybierzDostawce(Wykazy);
  // 2. The unpaid documents of the supplier (or of all) in the checked
  // payment kinds; the list window keeps its ordinary printout (flag 0) and
  // prints the settlements through DrukujRozliczeniaWykazu.
  auto lista = MakeDataModule<TDmTRVListaFakturNierozliczonychFK>(nullptr, Wykazy, 0);
  lista->Repliki = false;
  UstawListeZobowiazan(lista.get(), kontrahent, CBLaczZobowDostawcy->GetChecked());
  lista->WgFiltraFormPlatnosci = false;
  // Emptied first, so the list shows the kinds ticked in this window and no others.
  lista->RodzajePlatnosci.reset();
  const std::pair<TCheckBox*, int> rodzaje[] = {
      {CBGotowka, Gotowka}, {CBPrzelew, Przelew}, {CBCzek, Czek}, {CBKarta, Karta}, {CBInna, Inna}};
  for (const auto& [pole, kod] : rodzaje)
    if (pole->GetChecked()) lista->RodzajePlatnosci.set(static_cast<size_t>(kod));
  lista->Kompensaty = false;
  lista->OnWydrukWgSzablonu = [this](TDmTRVListaElementow* l, TVelSetOfIntegers* w) { DrukujRozliczeniaWykazu(l, w); };
  // 3. The marked documents.
  WybraneDokumenty.Clear();
  const bool wybrano = lista->WybierzWiele(&WybraneDokumenty, false);
  // The chosen ids are already in WybraneDokumenty, which belongs to the window, so the list can
  // go before the export starts.
  lista.reset();
  // 4.
  return WybranoDokumenty(wybrano, WybraneDokumenty.GetIsEmpty());
}

void TFPeltBase::DrukujRozliczeniaWykazu(TDmTRVListaElementow* lista, TVelSetOfIntegers* wiersze) {
  // A list of another type fails the cast and nothing is printed.
  if (auto* l = dynamic_cast<TDmTRVListaFakturNierozliczonych*>(lista)) DrukujRozliczenia(Wykazy, l, wiersze);
}

// Writing and settling both take the amount through this method, so what is settled matches what
// was put in the file.
Extended TFPeltBase::KwotaOtwarta(TDmTRVDokument* dok) { return KwotaDokumentu(dok); }

// Finds the first match or returns -1. The position matters as much as the presence: for Lista1 it
// is also the index of the supplier's record in Laczenie.
int TFPeltBase::IndeksNaLiscie(int wartosc, const TVelListOfIntegers& lista) {
  for (int i = 0; i < lista.GetCount(); ++i)
    if (lista.GetValues(i) == wartosc) return i;
  return -1;
}

// ---------------------------------------------------------------- export file

bool TFPeltBase::OtworzPlikEksportu() {
  std::unique_ptr<TMFile> plik;
  // Kept for the error message only: first the path made of the two fields, later the one chosen
  // in the dialog.
  AnsiString otwierany = SciezkaWKatalogu(EdKatalogWymiany->GetText(), EdPlikEksportu->GetText());
  try {
    const AnsiString katalog = KatalogBezSeparatora(EdKatalogWymiany->GetText());
    if (katalog != EdKatalogWymiany->GetText()) EdKatalogWymiany->SetText(katalog);
    SaveDialog->SetFileName(EdPlikEksportu->GetText());
    SaveDialog->SetInitialDir(EdKatalogWymiany->GetText());
    if (!SaveDialog->Execute()) return false;
    AnsiString sciezka = SaveDialog->GetFileName();
    // The default extension: the filter's text between "*." and ")|".
    const AnsiString filtr = SaveDialog->GetFilter();
    AnsiString rozszerzenie;
    // In "Pliki (*.txt)|*.txt" the mask is found at 7 and ")|" at 12, so three characters from
    // position 9 are taken: "txt".
    if (const size_t p = filtr.find("*."); p != std::string::npos) {
      const size_t k = filtr.find(")|");
      if (k != std::string::npos && k > p + 2) rozszerzenie = filtr.substr(p + 2, k - p - 2);
    }
    const AnsiString nazwa = NazwaPliku(sciezka);
    const size_t kropka = nazwa.find_last_of('.');
    // With "txt" as the extension, "lista" and "lista." both become "lista.txt", while "lista.dat"
    // stays as typed.
    if (DodajRozszerzenie) {
      if (kropka == std::string::npos)
        sciezka += "." + rozszerzenie;
      else if (kropka == nazwa.size() - 1)
        sciezka += rozszerzenie;
    }
    // The question is about the file that will be written.
    if (!ZgodaNaNazwe(sciezka)) return false;
    SciezkaPlikuEksportu = sciezka;
    otwierany = sciezka;
    EdPlikEksportu->SetText(NazwaPliku(sciezka));
    // An existing file stays until the new one replaces it at the end of a
    // run that ended well.
    plik = UtworzPlikTymczasowy(sciezka);
  } catch (const EAbort&) {
    // A cancelled operation is passed on instead of being shown as a failure to open the file.
    throw;
  } catch (const std::exception& e) {
    if (plik) {
      plik.reset();
      UsunPlikTymczasowy(SciezkaPlikuEksportu);
    }
    Application->MessageBox(KomunikatBleduOtwarcia(otwierany, e), "UWAGA", MB_OK);
    return false;
  }
  // The previous file object is deleted only once the new file is open; release() hands the new
  // one over to the window.
  delete PlikEksportu;
  PlikEksportu = plik.release();
  return true;
}

void TFPeltBase::ZakonczPlikiEksportu(bool udany) {
  if (!przebiegTrwa_) {
    ZakonczPlikEksportu(SciezkaPlikuEksportu, "", udany);
    return;
  }
  // Cleared before the record is closed, so the run no longer counts as active even if closing it
  // throws.
  przebiegTrwa_ = false;
  // An interrupted run may still keep its file when ZachowajNierozliczone allows it: settling was
  // off, at least one transfer was written and no document was settled. After three written
  // transfers and "Przerwij" the run is then closed like a successful one, and the user is told.
  zachowanoNierozliczone_ =
      !udany && ZachowajNierozliczone && !Opcje.Rozliczaj && !Przebieg.BezPrzelewow() && Przebieg.Czesc().Dokumenty == 0;
  zapisanoCzesc_ = Przebieg.Zakoncz(udany || zachowanoNierozliczone_);
}

TFPeltBase::TPlikiPrzebiegu TFPeltBase::PlikiPrzebiegu() {
  TPlikiPrzebiegu pliki;
  // The file pointer decides the kind of run: Eksport starts a recorded one only when it is not
  // null.
  pliki.Eksport = PlikEksportu;
  return pliki;
}

void TFPeltBase::ZamknijPlikEksportu() {
  delete PlikEksportu;
  PlikEksportu = nullptr;
}

// ---------------------------------------------------------------- option handlers

void TFPeltBase::CBPolskieZnakiChange(TObject*) {
  const int indeks = CBPolskieZnaki->GetItemIndex();
  if (indeks < 0) return;
  KodDocelowy = static_cast<std::uint8_t>(indeks);
  // The payer's texts are prepared with the window's current options, so they are read again after
  // the target code changes.
  WczytajDaneFirmy();
}

void TFPeltBase::SBPlikEksportuClick(TObject*) { WybierzPlikEksportu(KatalogPliku); }

void TFPeltBase::EdKatalogWymianyChange(TObject*) { UsunKoncowySeparator(EdKatalogWymiany, 1); }

// ---------------------------------------------------------------- export walks

bool TFPeltBase::KontoOdbiorcyPrzyjete(TDmTRVKontrahent* kontrahent) {
  const int id = kontrahent->GetId();
  // The answer is remembered per supplier for the run, so a supplier with several documents is
  // asked about once.
  if (auto z = kontaOdbiorcow_.find(id); z != kontaOdbiorcow_.end()) return z->second;
  AnsiString numerBanku, rachunek;
  RozbijKonto(kontrahent->GetKonto(), numerBanku, rachunek);
  // "No" is the default button, so pressing Enter refuses the account; the supplier's transfers
  // are accepted only on a clear "Yes".
  const bool tak = ::SprawdzKontoKontrahenta(
      kontrahent->GetNazwa(), numerBanku, rachunek,
      [](const AnsiString& tekst) { return Komunikat(tekst, "Uwaga", MB_YESNO | MB_DEFBUTTON2) == IDYES; }, true);
  kontaOdbiorcow_[id] = tak;
  return tak;
}

// Message boxes belong to the GUI thread, while the walks run on a worker. Synchronize has to
// return only after the box is closed, because the lambda writes the answer into a local variable
// of this method.
int TFPeltBase::Komunikat(const AnsiString& tekst, const AnsiString& tytul, unsigned flagi) {
  int wynik = 0;
  auto pokaz = [&] { wynik = Application->MessageBox(tekst, tytul, flagi); };
  if (Application->InGuiThread())
    pokaz();
  else
    Application->Synchronize(pokaz);
  return wynik;
}

TOpcjeRozliczenia TFPeltBase::OpcjeRozliczeniaPelt(const AnsiString& tekst17, int formaPlat) {
  TOpcjeRozliczenia o;
  o.Tekst17 = tekst17;
  o.FormaPlat = formaPlat;
  o.TekstyKontrahenta = {1, 2, 4};
  o.MagazynDomyslny = false;
  return o;
}

bool TFPeltBase::Rozlicz(const TOpcjeRozliczenia& opcje, int dokId, Extended kwota, TDateTime data) {
  AnsiString nrDok;
  const bool wynik = ::RozliczDokument(Wykazy, opcje, -1, dokId, data, kwota, &nrDok);
  // These numbers feed the messages of Eksport, and RozliczWPrzebiegu cuts the list back when a
  // transaction fails.
  Rozliczone.push_back(nrDok);
  return wynik;
}

// The settling pass for runs without a record. It calls przyjmij exactly once per chosen document
// and in list order, and EksportPojedynczy counts on that. An empty data function means the date
// comes from DataRozliczenia.
void TFPeltBase::RozliczWybrane(TFmTRVProgress* okno, const AnsiString& tekst,
                                const std::function<bool(TDmTRVDokument* dok)>& przyjmij,
                                const std::function<TDateTime(TDmTRVDokument* dok)>& data) {
  const int ilosc = WybraneDokumenty.GetCount();
  TPostepPelt postep(okno, tekst, ilosc);
  auto dok = MakeDataModule<TDmTRVDokument>(nullptr, Wykazy);
  for (int i = 0; i < ilosc; ++i) {
    postep.Krok(i);
    const int dokId = WybraneDokumenty.GetValues(i);
    dok->Wczytaj(dokId);
    if (!przyjmij(dok.get())) continue;
    // The sign is reversed: an open amount of 100.00 is settled with -100.00.
    RozliczDokument(dokId, -KwotaOtwarta(dok.get()), data ? data(dok.get()) : DataRozliczenia(dok.get(), Opcje));
  }
}

void TFPeltBase::EksportPojedynczy(TFmTRVProgress* okno, const AnsiString& tekstZapisu,
                                   const AnsiString& tekstRozliczenia, const TZapisPrzelewu& zapisz) {
  const int ilosc = WybraneDokumenty.GetCount();
  if (ilosc == 0) return;
  TPostepPelt postep(okno, tekstZapisu, ilosc);
  auto kontrahent = MakeDataModule<TDmTRVKontrahent>(nullptr, Wykazy);
  auto dok = MakeDataModule<TDmTRVDokument>(nullptr, Wykazy);
  std::vector<bool> zapisane(static_cast<size_t>(ilosc), false);
  for (int i = 0; i < ilosc; ++i) {
    postep.Krok(i);
    const int dokId = WybraneDokumenty.GetValues(i);
    dok->Wczytaj(dokId);
    const Extended kwota = KwotaOtwarta(dok.get());
    // Zero goes through; a negative amount is skipped, and since its entry in zapisane stays false
    // it is not settled either.
    if (GroszeKwoty(kwota) < 0) continue;
    kontrahent->Wczytaj(dok->GetKontrId());
    zapisane[static_cast<size_t>(i)] =
        zapisz(kontrahent.get(), dok->GetNrDok(), DataPlatnosci(dok.get(), Opcje), kwota);
    // With a record each written transfer is settled before the next stop.
    if (przebiegTrwa_ && zapisane[static_cast<size_t>(i)]) {
      Przebieg.Zapisano();
      if (Opcje.Rozliczaj) RozliczZapisane({dokId});
    }
  }
  // A recorded run has settled its transfers inside the loop, so a second pass would settle them
  // again.
  if (!Opcje.Rozliczaj || przebiegTrwa_) return;
  int i = 0;
  // The counter stands in for the position in the list: the n-th call answers for the n-th
  // document, skipped ones included. It would drift if RozliczWybrane left out a call.
  RozliczWybrane(okno, tekstRozliczenia, [&](TDmTRVDokument*) { return zapisane[static_cast<size_t>(i++)]; });
}

void TFPeltBase::GromadzLaczenie(TFmTRVProgress* okno, const TZasadyLaczenia& zasady) {
  const int ilosc = WybraneDokumenty.GetCount();
  TPostepPelt postep(okno, "Łączenie zobowiązań", ilosc);
  // The three collections share one index and are cleared together; a leftover in one would shift
  // the suppliers against their records.
  Laczenie.clear();
  Lista1.Clear();
  dokumentyLaczenia_.clear();
  auto dok = MakeDataModule<TDmTRVDokument>(nullptr, Wykazy);
  for (int i = 0; i < ilosc; ++i) {
    postep.Krok(i);
    const int dokId = WybraneDokumenty.GetValues(i);
    dok->Wczytaj(dokId);
    DolaczDokument(Laczenie, Lista1, zasady, Opcje, dok->GetKontrId(), KwotaOtwarta(dok.get()), dok->GetNrDok(),
                   DataPlatnosci(dok.get(), Opcje));
    // The documents are kept under the index of their supplier's record: 11 and 13 of one supplier
    // with 12 of another between them give {11, 13} and {12}.
    const int rekord = IndeksNaLiscie(dok->GetKontrId(), Lista1);
    if (rekord < 0) continue;
    if (static_cast<size_t>(rekord) >= dokumentyLaczenia_.size()) dokumentyLaczenia_.resize(rekord + 1);
    dokumentyLaczenia_[static_cast<size_t>(rekord)].push_back(dokId);
  }
}

void TFPeltBase::RozliczWPrzebiegu(const std::function<int()>& rozlicz) {
  if (!przebiegTrwa_) {
    // Outside a recorded run only the count is kept, and an exception passes straight to the
    // caller.
    rozliczonychDokumentow_ += rozlicz();
    return;
  }
  // A failed transaction settled none of them.
  const size_t numerow = Rozliczone.size();
  const int rozliczonych = rozliczonychDokumentow_;
  try {
    const TPlikiPrzebiegu pliki = PlikiPrzebiegu();
    Przebieg.Rozlicz(pliki.Eksport, pliki.Archiwum, [&] {
      rozliczonychDokumentow_ += rozlicz();
      return rozliczonychDokumentow_;
    });
  } catch (...) {
    // The numbers added by the failed attempt are cut off and the count goes back, so the messages
    // list only documents that remained settled.
    Rozliczone.resize(numerow);
    rozliczonychDokumentow_ = rozliczonych;
    throw;
  }
}

// The documents passed together are settled in one step of the record, so a supplier's invoices
// and corrections succeed or fail as a whole. A dataPrzelewu that is not above zero means that no
// transfer date was given, and each document then gets its own.
void TFPeltBase::RozliczZapisane(const std::vector<int>& dokumenty, TDateTime dataPrzelewu) {
  auto dok = MakeDataModule<TDmTRVDokument>(nullptr, Wykazy);
  RozliczWPrzebiegu([&] {
    for (int dokId : dokumenty) {
      dok->Wczytaj(dokId);
      const TDateTime data =
          Opcje.DataZPrzelewu && dataPrzelewu > 0 ? dataPrzelewu : DataRozliczenia(dok.get(), Opcje);
      RozliczDokument(dokId, -KwotaOtwarta(dok.get()), data);
    }
    return static_cast<int>(dokumenty.size());
  });
}

void TFPeltBase::EksportLaczony(TFmTRVProgress* okno, const TZasadyLaczenia& zasady, const AnsiString& tekstZapisu,
                                const AnsiString& komunikatUjemnej, const TZapisPrzelewu& zapisz) {
  if (WybraneDokumenty.GetIsEmpty()) return;
  GromadzLaczenie(okno, zasady);
  // One transfer per supplier; a negative total is refused.
  const int ilosc = static_cast<int>(Laczenie.size());
  TPostepPelt postep(okno, tekstZapisu, ilosc);
  // Gathers the suppliers whose transfer was refused or not written; the settling pass at the end
  // leaves their documents out.
  Lista2.Clear();
  auto kontrahent = MakeDataModule<TDmTRVKontrahent>(nullptr, Wykazy);
  for (int k = 0; k < ilosc; ++k) {
    postep.Krok(k);
    // A reference into Laczenie, so the callback that writes the transfer must not add to that
    // vector or clear it.
    const RekordLaczenia& r = Laczenie[static_cast<size_t>(k)];
    kontrahent->Wczytaj(r.KontrId);
    // The sign of the total in whole grosze: invoices and corrections that
    // cancel out make 0.00, however their floating sum ends.
    const Extended kwota = KwotaLaczenia(r, zasady);
    if (kwota >= 0) {
      // A supplier whose transfer was not written is settled by no pass.
      if (!zapisz(kontrahent.get(), r.Tytul, r.Data, kwota)) {
        Lista2.Add(r.KontrId);
        continue;
      }
      // With a record the supplier's documents are settled together right
      // after its transfer.
      if (przebiegTrwa_) {
        Przebieg.Zapisano();
        // Dated as the supplier's transfer is.
        if (Opcje.Rozliczaj && static_cast<size_t>(k) < dokumentyLaczenia_.size())
          RozliczZapisane(dokumentyLaczenia_[static_cast<size_t>(k)], r.Data);
      }
      continue;
    }
    Lista2.Add(r.KontrId);
    const AnsiString nazwa = u8::Left(kontrahent->GetNazwa(), 70);
    AnsiString tekst = komunikatUjemnej;
    // Only the first "%s" is replaced, and a text without it is shown as it stands. The supplier's
    // name is inserted as plain text, so a percent sign in it has no effect.
    if (const size_t p = tekst.find("%s"); p != std::string::npos) tekst.replace(p, 2, nazwa);
    Komunikat(tekst, "UWAGA", MB_OK);
  }
  if (!Opcje.Rozliczaj || przebiegTrwa_) return;
  // Every document of an accepted supplier, corrections included.
  // With DataZPrzelewu each on the date of its supplier's transfer.
  RozliczWybrane(
      okno, "Rozliczanie dokumentów",
      [this](TDmTRVDokument* dok) { return IndeksNaLiscie(dok->GetKontrId(), Lista2) < 0; },
      [this](TDmTRVDokument* dok) {
        // Lista1 and Laczenie share the index, so this finds the supplier's transfer. If its
        // documents fall on the 3rd and the 10th and the transfer went out with the 10th, both are
        // settled on the 10th, where DataRozliczenia alone would put the first on the 3rd.
        const int j = IndeksNaLiscie(dok->GetKontrId(), Lista1);
        return Opcje.DataZPrzelewu && j >= 0 && static_cast<size_t>(j) < Laczenie.size()
                   ? Laczenie[static_cast<size_t>(j)].Data
                   : DataRozliczenia(dok, Opcje);
      });
}

}  // namespace pelt
