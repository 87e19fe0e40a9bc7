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

// ---------------------------------------------------------------- construction

TFPeltBase::TFPeltBase(TComponent* AOwner, const AnsiString& nazwaKonfiguracji) : TForm(AOwner) {
  UtworzOknoEksportu(this, "FPeltBase", "Eksport zobowiązań płatniczych", 460);

  Budowa.UstawPanel(Panel1);
  BudujWierszeRozliczen(Budowa);
  BudujPanelPliku(Budowa);
  GroupBox1 = BudujFormyPlatnosci(Budowa, "GroupBox1", " Formy płatności ");

  BudujDatePlatnosci(Budowa, false);
  BudujDateRozliczenia(Budowa, false);

  // Shown by the edition's start-up.
  GBPoleTresc = Budowa.Grupa("GBPoleTresc", "Dla przelewów łączonych", 50);
  CBWPoluTrescCzescBNumeruDok = Budowa.CheckBox(GBPoleTresc, "CBWPoluTrescCzescBNumeruDok",
                                                "W polu opis wpisz sekcję '\\B' numeru dokumentu", 10, 22, 560);
  GBPoleTresc->SetEnabled(false);
  GBPoleTresc->SetVisible(false);

  BudujKompensaty(Budowa);

  DokonczBudowe(this, nazwaKonfiguracji);
  PodlaczZdarzeniaOpcji(this);
  SbFormyPlatnosci->OnClick = [this](TObject* s) { SbFormyPlatnosciClick(s); };
  KwotyDokumentow = new TVelPointerIndex(100);
  DopasujWysokosc();
}

TFPeltBase::~TFPeltBase() {
  ZamknijPliki();
  ZwolnijPolaczenie();
  ZwolnijListy();
  ZwolnijKwoty(KwotyDokumentow);
  delete KwotyDokumentow;
  KwotyDokumentow = nullptr;
  WyczyscParametryWydruku();
}

void TFPeltBase::DopasujWysokosc() { DopasujWysokoscOkna(this); }

AnsiString TFPeltBase::BezKoncowegoSeparatora(const AnsiString& katalog) { return KatalogBezSeparatora(katalog); }

// ---------------------------------------------------------------- options

void TFPeltBase::ZapiszUstawienia(TMConfig* zbior) { ZapiszOpcjeEksportu(zbior, KontrolkiOpcjiFormy(this)); }

void TFPeltBase::WczytajUstawienia(TMConfig* zbior) { WczytajOpcjeEksportu(zbior, KontrolkiOpcjiFormy(this)); }

void TFPeltBase::ZapiszKonfiguracjeEksportu() {
  ZapiszKonfiguracjeOpcji(Baza, [this](TMConfig* zbior) { ZapiszUstawienia(zbior); }, NazwaKonfiguracji,
                          FiltrFormPlatnosci.GetPrefiksKlucza());
}

void TFPeltBase::WypelnijFormyPlatnosci() { OdswiezFormyPlatnosci(FiltrFormPlatnosci, Wykazy); }

void TFPeltBase::ZbierzParametryWydruku() {
  ParametryWydruku.push_back(ParametrFormPlatnosci(GroupBox1->GetCaption(), FiltrFormPlatnosci));
  DodajParametryOpcji(ParametryWydruku, *this, CBKompensaty);
}

// ---------------------------------------------------------------- payer and accounts

void TFPeltBase::WczytajDaneFirmy() {
  Platnik.Wyczysc();
  if (!Wykazy) return;
  TDanePlatnikow dane;
  const TOpcjePlatnikow opcje =
      OpcjePlatnikow(*this, [this](const AnsiString& k, AnsiString& numerBanku, AnsiString& rachunek) {
        RozbijKonto(k, numerBanku, rachunek);
      });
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
  if (katalogArchiwum.empty()) EdPlikEksportu->SetText(NazwaPlikuZeSciezki(pliki.Sciezka));
  PrzejmijPliki(this, pliki);
  return true;
}

// ---------------------------------------------------------------- the run

void TFPeltBase::MStatusButtonBarButtonClick(TMStatusButtonBar*, TMStatusButton* Button, bool& Handled) {
  ObsluzPasekEksportu(this, Button, Handled, [this] { ZapiszKonfiguracjeEksportu(); }, [this] { Eksport(); });
}

bool TFPeltBase::WybierzDokumenty() {
  const int kontrahent = WybierzDostawce(Wykazy);
  auto lista = MakeDataModule<TDmTRVListaFakturNierozliczonychFK>(nullptr, Wykazy, 1);
  UstawListeZobowiazan(lista.get(), kontrahent, CBLaczZobowDostawcy->GetChecked());
  UstawFormyPlatnosciListy(lista.get(), FiltrFormPlatnosci, CBKompensaty->GetChecked());
  lista->OnWydrukWgSzablonu = [this](TDmTRVListaElementow* l, TVelSetOfIntegers* wiersze) {
    DrukujRozliczeniaWykazu(l, wiersze);
  };
  WybraneDokumenty.Clear();
  const bool wybrano = lista->WybierzWiele(&WybraneDokumenty, false);
  lista.reset();
  return WybranoDokumenty(wybrano, WybraneDokumenty.GetIsEmpty());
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
  GromadzWybraneDokumenty(*this, okno, [this](TDmTRVDokument* dok) { return SekcjaBNumeru(dok); });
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
                          SciezkaPlikuArchiwum, {}, CBRozliczWyslane->GetChecked());
      // 8. The export operation. Its outcome is whether it ran to its end: a
      // "Przerwij" pressed after the last transfer stops nothing.
      const bool laczac = CBLaczZobowDostawcy->GetChecked();
      wyeksportowano = UruchomDoKonca(Wykazy, [this, laczac](TFmTRVProgress* okno) {
        if (laczac)
          EksportujLaczac(okno);
        else
          EksportujPojedynczo(okno);
      });
      // 9. The files; the export file gets its name only now.
      ZamknijPliki();
    } catch (...) {
      // The first error is the one shown; the files end as after a stop,
      // the user learns where an earlier file went, the options are saved.
      CleanUpAndRethrow([this] {
        ZamknijPliki();
        if (Przebieg.Zakoncz(false)) {
          ZapiszListePrzelewow(false);
        } else if (PoprzedniOdsuniety) {
          Application->MessageBox(KomunikatBezPliku(SciezkaPlikuEksportu, true), "Uwaga", MB_OK | MB_ICONWARNING);
        }
        ZapiszKonfiguracjeEksportu();
      });
    }
    ZakonczPrzebiegEksportu(Przebieg, wyeksportowano, SciezkaPlikuEksportu, SciezkaPlikuArchiwum, PoprzedniOdsuniety,
                            Rozliczone, [this](bool udany) { ZapiszListePrzelewow(udany); },
                            [this] { ZapiszKonfiguracjeEksportu(); });
  }
  ZamknijPliki();
  // 10. The options of the run.
  ZapiszKonfiguracjeEksportu();
}

// ---------------------------------------------------------------- handlers

void TFPeltBase::SbFormyPlatnosciClick(TObject*) { WybierzFormyPlatnosci(FiltrFormPlatnosci); }

void TFPeltBase::CBPolskieZnakiChange(TObject*) {
  const int indeks = CBPolskieZnaki->GetItemIndex();
  if (indeks < 0) return;
  KodDocelowy = static_cast<unsigned char>(indeks);
  // The payer's lines follow the new code page.
  WczytajDaneFirmy();
}

void TFPeltBase::SBPlikEksportuClick(TObject*) {
  WybierzPlikEksportu([](const AnsiString& s) { return BezKoncowegoSeparatora(KatalogZeSciezki(s)); });
}

void TFPeltBase::EdKatalogWymianyChange(TObject*) { UsunKoncowySeparator(EdKatalogWymiany); }

AnsiString KwotaZGroszy(Extended grosze) {
  SprawdzKwotePrzelewu(grosze);
  const long long g = std::llround(grosze);
  const long long a = g < 0 ? -g : g;
  char bufor[40];
  std::snprintf(bufor, sizeof bufor, "%s%lld.%02lld", g < 0 ? "-" : "", a / 100, a % 100);
  return bufor;
}

}  // namespace pelt1
