#include "export/Cpelt1.h"

#include "context/Dwykazy.h"
#include "context/Utrvfpl.h"
#include "contractors/Dtrvliko.h"
#include "controls/Velstbtn.h"
#include "documents/Dcentdok.h"
#include "documents/Dtrvdok.h"
#include "export/Cpelt1Opcje.h"
#include "export/Cpelt1Plik.h"
#include "export/Dtrvlifk.h"
#include "export/Dtrvrozl.h"
#include "export/Ftrvdsrc.h"
#include "export/Orxkwoty.h"
#include "export/PeltWspolne.h"
#include "framework/Frcbskl.h"
#include "framework/Ftrvprgr.h"
#include "qx7data/Kmquery.h"
#include "qx7data/Mfield.h"
#include "qx7files/Mfile.h"
#include "qx7tools/Mcleanup.h"
#include "qx7tools/Mexever.h"
#include "trvdb/Trvbaza.h"
#include "trvdb/Trvexcep.h"
#include "vcl/ui/Menus.h"
#include "vcl/ui/VclWidget.h"

#include <filesystem>
#include <memory>
#include <system_error>

// ---------------------------------------------------------------- exception dialog

TMExceptionDialog::~TMExceptionDialog() { SetUsed(false); }

void TMExceptionDialog::SetUsed(bool v) {
  if (v == used_) return;
  used_ = v;
  if (!v) {
    EMException::SetDisplay(nullptr);
    return;
  }
  EMException::SetDisplay([](const std::exception* e) {
    EMException::Texts t = EMException::TextsOf(e);
    std::string tekst = t.message;
    if (!t.code.empty()) tekst = "[" + t.code + "] " + tekst;
    if (!t.description.empty()) tekst += "\n\n" + t.description;
    if (!Application) return;
    auto pokaz = [&] { Application->MessageBox(tekst, t.title, MB_OK | MB_ICONERROR); };
    if (Application->InGuiThread())
      pokaz();
    else
      Application->Synchronize(pokaz);
  });
}

// ---------------------------------------------------------------- paths

AnsiString NazwaPlikuZeSciezki(const AnsiString& sciezka) {
  size_t p = sciezka.find_last_of('/');
  return p == std::string::npos ? sciezka : sciezka.substr(p + 1);
}

AnsiString KatalogZeSciezki(const AnsiString& sciezka) { return KatalogSciezki(sciezka); }

AnsiString TFCPeltBase::BezKoncowegoSeparatora(const AnsiString& katalog) { return KatalogBezSeparatora(katalog); }

// ---------------------------------------------------------------- construction

TFCPeltBase::TFCPeltBase(TComponent* AOwner, const AnsiString& nazwaKonfiguracji) : TForm(AOwner) {
  UtworzOknoEksportu(this, "FCPeltBase", "Eksport zobowiązań płatniczych z Orvanty", 460);

  TBudowaOpcji b(this, Panel1);
  BudujWierszeRozliczen(b);
  BudujKompensaty(b);
  BudujPanelPliku(b);
  GBFormyPlatnosci = BudujFormyPlatnosci(b, "GBFormyPlatnosci", "Formy płatności ");

  BudujDatePlatnosci(b, false);
  BudujDateRozliczenia(b, true);

  CBPoleTresc = b.Grupa("CBPoleTresc", "Dla przelewów łączonych", 50);
  CBWPoluTrescCzescBNumeruDok =
      b.CheckBox(CBPoleTresc, "CBWPoluTrescCzescBNumeruDok",
                 "W polu treść wpisz sekcję \\B numeru dok. (tylko dok. centralne)", 10, 22, 560);

  DokonczBudowe(this, nazwaKonfiguracji);
  PodlaczZdarzeniaOpcji(this);
  SbFormyPlatnosci->OnClick = [this](TObject* s) { SbFormyPlatnosciClick(s); };
  KwotyDokumentow = new TVelPointerIndex(100);
  KwotyReplik = new TVelPointerIndex(100);
  DopasujWysokosc();
}

TFCPeltBase::~TFCPeltBase() {
  ZamknijPliki();
  ZwolnijPolaczenie();
  delete Zapytanie;
  Zapytanie = nullptr;
  ZwolnijListy();
  WyczyscKwoty();
  delete KwotyDokumentow;
  delete KwotyReplik;
  KwotyDokumentow = KwotyReplik = nullptr;
  WyczyscParametryWydruku();
}

void TFCPeltBase::DopasujWysokosc() { DopasujWysokoscOkna(this); }

// ---------------------------------------------------------------- lists of a run

void TFCPeltBase::WyczyscKwoty() {
  ZwolnijKwoty(KwotyDokumentow);
  ZwolnijKwotyReplik(KwotyReplik);
}

// ---------------------------------------------------------------- command bar

void TFCPeltBase::MStatusButtonBarButtonClick(TMStatusButtonBar*, TMStatusButton* Button, bool& Handled) {
  ObsluzPasekEksportu(this, Button, Handled, [this] { ZapiszKonfig(); }, [this] { Eksport(); });
}

// ---------------------------------------------------------------- the export run

bool TFCPeltBase::WybierzDokumenty() {
  // 1. The source.
  if (!WybierzZrodloDokumentow(Repliki)) return false;
  // 2. The shops as payers, when their accounts or addresses are used.
  if (Repliki && (KontoZeSklepu() || AdresZeSklepu()) && !WczytajDaneSklepow()) return false;
  // 3. One supplier or all.
  const int kontrahent = WybierzDostawce(Wykazy);
  // 4. The unpaid documents of the supplier (or of all).
  auto lista = MakeDataModule<TDmTRVListaFakturNierozliczonychFK>(nullptr, Wykazy, Repliki ? 0 : 1);
  lista->Repliki = Repliki;
  UstawListeZobowiazan(lista.get(), kontrahent, CBLaczZobowDostawcy->GetChecked());
  UstawFormyPlatnosciListy(lista.get(), FiltrFormPlatnosci, CBKompensaty->GetChecked());
  lista->OnWydrukWgSzablonu = [this](TDmTRVListaElementow* l, TVelSetOfIntegers* wiersze) {
    WydrukRozliczen(l, wiersze);
  };
  // 5. The documents marked in its window.
  WybraneDokumenty.Clear();
  WybraneRepliki.Clear();
  const bool wybrano =
      Repliki ? lista->WybierzWieleKluczy(&WybraneRepliki, false) : lista->WybierzWiele(&WybraneDokumenty, false);
  // 6.
  lista.reset();
  // 7.
  return WybranoDokumenty(wybrano, WybraneDokumenty.GetIsEmpty() && WybraneRepliki.GetIsEmpty());
}

void TFCPeltBase::WydrukRozliczen(TDmTRVListaElementow* lista, TVelSetOfIntegers* wiersze) {
  if (auto* nierozliczone = dynamic_cast<TDmTRVListaFakturNierozliczonych*>(lista))
    DrukujRozliczenia(Wykazy, nierozliczone, wiersze);
}

bool TFCPeltBase::ZmienKwoty() {
  if (Repliki)
    return ZmienKwotyReplik(Wykazy, &WybraneRepliki, KwotyReplik, &ParametryWydruku, KontoZeSklepu(),
                            AdresZeSklepu(), KontoUznawaneZReplik());
  return ZmienKwotyDokumentow(Wykazy, &WybraneDokumenty, KwotyDokumentow, &ParametryWydruku);
}

void TFCPeltBase::KontrahentRepliki(int sklepId, int sklepDokId, int& kontrId) {
  kontrId = -1;
  Zapytanie->Close();
  Zapytanie->GetSQL()->SetText(AnsiString("select KontrId from SklepKontr SK, SklepDok SD") + "\r\n" +
                               "where SK.SklepKontrId=Sd.SklepKontrId and SK.SklepId=SD.SklepId and SK.SklepId=" +
                               IntToStr(sklepId) + " and SD.sklepDokId=" + IntToStr(sklepDokId));
  try {
    Zapytanie->Open();
    if (!Zapytanie->GetIsEmpty()) {
      TMField* pole = Zapytanie->FieldByName("KontrId");
      if (!pole->GetIsNull()) kontrId = pole->GetAsInteger();
    }
  } catch (...) {
    Zapytanie->Close();
    throw;
  }
  Zapytanie->Close();
}

TListaDokumentow* TFCPeltBase::NoweListyKontrahenta() {
  auto faktury = std::make_unique<TListaDokumentow>();
  auto korekty = std::make_unique<TListaDokumentow>();
  ListyFaktur->push_back(faktury.get());
  Faktury = faktury.release();
  ListyKorekt->push_back(korekty.get());
  Korekty = korekty.release();
  return Faktury;
}

void TFCPeltBase::DodajRekord(TRekordPomocniczy* rekord) {
  OczyscTekstPola(rekord->Tytul);
  if (rekord->Kwota > 0)
    Faktury->Add(rekord);
  else
    Korekty->Add(rekord);
}

void TFCPeltBase::UporzadkujListy() {
  for (TListaDokumentow* l : *ListyFaktur) l->Sort(PorownajKwotyMalejaco);
  for (TListaDokumentow* l : *ListyKorekt) l->Sort(PorownajKwotyRosnaco);
}

void TFCPeltBase::GromadzDokumenty(TFmTRVProgress* okno) {
  GromadzWybraneDokumenty(*this, okno, [this](TDmTRVDokument* dok) { return SekcjaBNumeru(dok); });
  // The last contractor's lists stay the current ones.
  if (!ListyFaktur->empty()) {
    Faktury = ListyFaktur->back();
    Korekty = ListyKorekt->back();
  }
}

void TFCPeltBase::GromadzRepliki(TFmTRVProgress* okno) {
  const int ilosc = WybraneRepliki.GetCount();
  // Each replica is read twice: its contractor, then the replica.
  TPostepGromadzenia postep(okno, ilosc, 2);
  auto dok = MakeDataModule<TDmCentrDokument>(nullptr, Wykazy);
  dok->Zamknij();
  // The head-office contractor of each marked replica, by its position in
  // the set; -1 leaves the replica out.
  Kontrahenci.Clear();
  std::vector<int> kontrahenciReplik;
  kontrahenciReplik.reserve(100);
  // With the payer's account or address from the shop, a shop registered
  // without payer data (no row of its own) would give an empty payer.
  const bool platnikZeSklepu = KontoZeSklepu() || AdresZeSklepu();
  for (int j = 0; j < ilosc; ++j) {
    postep.Nastepny();
    int sklepId, sklepDokId, kontrId;
    WybraneRepliki.GetValues(j, sklepId, sklepDokId);
    KontrahentRepliki(sklepId, sklepDokId, kontrId);
    if (kontrId < 0) {
      PominReplike(dok.get(), sklepId, sklepDokId);
    } else if (platnikZeSklepu && DanePlatnikow.count(sklepId) == 0) {
      PominReplike(dok.get(), sklepId, sklepDokId, true);
      kontrId = -1;
    }
    kontrahenciReplik.push_back(kontrId);
    if (kontrId >= 0) Kontrahenci.Add(kontrId);
  }
  ZwolnijListy();
  ListyFaktur = new std::vector<TListaDokumentow*>;
  ListyKorekt = new std::vector<TListaDokumentow*>;
  const bool dataZDokumentu = CBDataZDokumentu->GetChecked();
  const TDateTime dataPrzelewu = DateTimePicker->GetDate();
  const TDateTime dzienBiegu = Date();
  for (int k = 0; k < Kontrahenci.GetCount(); ++k) {
    const int kontrId = Kontrahenci.GetValues(k);
    NoweListyKontrahenta();
    for (int j = 0; j < ilosc; ++j) {
      if (kontrahenciReplik[j] != kontrId) continue;
      postep.Nastepny();
      int sklepId, sklepDokId;
      WybraneRepliki.GetValues(j, sklepId, sklepDokId);
      dok->Wczytaj(sklepDokId, sklepId);
      void* kwotySklepu = nullptr;
      void* kwota = nullptr;
      if (!KwotyReplik->Contains(sklepId, kwotySklepu) || !kwotySklepu ||
          !static_cast<TVelPointerIndex*>(kwotySklepu)->Contains(sklepDokId, kwota) || !kwota)
        continue;
      auto rekord = std::make_unique<TRekordPomocniczy>();
      rekord->Kwota = CaleGrosze(*static_cast<double*>(kwota));
      rekord->SklepId = sklepId;
      rekord->SklepKontrId = dok->GetSklepKontrId();
      rekord->KontrId = kontrId;
      rekord->DokId = sklepDokId;
      rekord->DataPlatnosci =
          DataWBiegu(dataZDokumentu ? DataPlatnosciDokumentu(dok->GetTypDok(), dok->GetData(), dok->GetDataDod(),
                                                             dok->GetTerminPlat())
                                    : dataPrzelewu,
                     dzienBiegu);
      // The numbering format's title section is the head office's own.
      rekord->Tytul = dok->GetNrDok();
      rekord->NrDok = rekord->Tytul;
      DodajRekord(rekord.release());
    }
  }
  UporzadkujListy();
}

void TFCPeltBase::PominReplike(TDmCentrDokument* dok, int sklepId, int sklepDokId, bool bezPlatnika) {
  AnsiString nr = "(" + IntToStr(sklepId) + ", " + IntToStr(sklepDokId) + ")";
  try {
    dok->Wczytaj(sklepDokId, sklepId);
    nr = dok->GetNrDok();
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception&) {
  }
  dok->Zamknij();
  const AnsiString tekst = (bezPlatnika ? "Sklep dokumentu " + nr + " (SklepId: " + IntToStr(sklepId) +
                                              ") nie ma w centrali danych płatnika."
                                        : "Kontrahent dokumentu " + nr + " nie ma odpowiednika w centrali.") +
                           "\r\nDokument nie zostanie wyeksportowany.";
  auto pokaz = [&] { Application->MessageBox(tekst, "Uwaga", MB_OK | MB_ICONWARNING); };
  if (Application->InGuiThread())
    pokaz();
  else
    Application->Synchronize(pokaz);
}

void TFCPeltBase::Eksport() {
  // A run that was killed is finished first (or stays recorded).
  if (Wykazy) DokonczPrzerwanePrzebiegi(Wykazy->Baza, NazwaKonfiguracji);
  // 1. The documents of the run.
  if (!WybierzDokumenty()) return;
  // 2. The archive folder.
  AnsiString katalogArchiwum;
  KatalogArchiwum(katalogArchiwum);
  // 3. The run parameters.
  WyczyscParametryWydruku();
  ZbierzParametryWydruku();
  // 4. The amounts to pay.
  if (!ZmienKwoty()) return;
  TVelPointerIndex* kwoty = Repliki ? KwotyReplik : KwotyDokumentow;
  if (!kwoty || kwoty->GetIsEmpty()) return;
  // 5. The export file; from here on the options are saved.
  if (!OtworzPlikEksportu(katalogArchiwum)) {
    ZapiszKonfig();
    return;
  }
  // The files are closed on every way out; a run that did not end well
  // leaves the transfers of the documents it settled under the file's name
  // and nothing else.
  Rozliczone.clear();
  struct Zamykanie {
    TFCPeltBase* forma;
    bool zakonczono = false;
    ~Zamykanie() {
      forma->ZamknijPliki();
      if (zakonczono) return;
      try {
        forma->Przebieg.Zakoncz(false);
      } catch (...) {
      }
    }
  } zamykanie{this};
  // The record is written from here on: a failure removes the files.
  try {
    Przebieg.Rozpocznij(Wykazy ? Wykazy->Baza : nullptr, NazwaKonfiguracji, SciezkaPlikuEksportu,
                        SciezkaPlikuArchiwum, {}, CBRozliczWyslane->GetChecked());
  } catch (...) {
    // Nothing is written yet: the files go, the user learns where an earlier
    // file went, the options are saved, and the first error is shown.
    CleanUpAndRethrow([this, &zamykanie] {
      ZamknijPliki();
      zamykanie.zakonczono = true;
      Przebieg.Zakoncz(false);
      if (PoprzedniOdsuniety)
        Application->MessageBox(KomunikatBezPliku(SciezkaPlikuEksportu, true), "Uwaga", MB_OK | MB_ICONWARNING);
      ZapiszKonfig();
    });
  }
  // 6. Gathering per contractor.
  const bool repliki = Repliki;
  // The run's windows are seen at once: "Przerwij" works from the start.
  bool zebrano = UruchomZPostepem(
      Wykazy, true, nullptr,
      [this, repliki](TFmTRVProgress* okno) {
        if (repliki)
          GromadzRepliki(okno);
        else
          GromadzDokumenty(okno);
      },
      true);
  if (!zebrano) {
    // Nothing is settled before the export step: the run leaves no file.
    ZamknijPliki();
    zamykanie.zakonczono = true;
    try {
      Przebieg.Zakoncz(false);
    } catch (...) {
    }
    if (PoprzedniOdsuniety)
      Application->MessageBox(KomunikatBezPliku(SciezkaPlikuEksportu, true), "Uwaga", MB_OK | MB_ICONWARNING);
    return;
  }
  // 7. The export operation. Its outcome is whether it ran to its end: a
  // "Przerwij" pressed after the last transfer stops nothing.
  const bool laczac = CBLaczZobowDostawcy->GetChecked();
  const bool wyeksportowano = UruchomDoKonca(Wykazy, [this, repliki, laczac](TFmTRVProgress* okno) {
    if (laczac && repliki)
      EksportujReplikiLaczac(okno);
    else if (laczac)
      EksportujLaczac(okno);
    else if (repliki)
      EksportujRepliki(okno);
    else
      EksportujPojedynczo(okno);
  });
  // 8. Whatever is still open is closed; the file gets its name only now.
  ZamknijPliki();
  zamykanie.zakonczono = true;
  ZakonczPrzebiegEksportu(Przebieg, wyeksportowano, SciezkaPlikuEksportu, SciezkaPlikuArchiwum, PoprzedniOdsuniety,
                          Rozliczone, {}, [this] { ZapiszKonfig(); });
  // 9. The options of the run.
  ZapiszKonfig();
}

// ---------------------------------------------------------------- run parameters

void TFCPeltBase::ZbierzParametryWydruku() {
  ParametryWydruku.push_back(ParametrFormPlatnosci(GBFormyPlatnosci->GetCaption(), FiltrFormPlatnosci));
  ParametryWydruku.push_back(
      new TORXParam("Rozliczanie:", Repliki ? "replik dokumentów ze sklepów" : "własnych dokumentów centrali"));
  DodajParametryOpcji(ParametryWydruku, *this, CBKompensaty);
}

// ---------------------------------------------------------------- settings

void TFCPeltBase::WypelnijFormyPlatnosci() { OdswiezFormyPlatnosci(FiltrFormPlatnosci, Wykazy); }

TKontrolkiOpcji TFCPeltBase::KontrolkiOpcji() { return KontrolkiOpcjiFormy(this); }

void TFCPeltBase::ZapiszUstawienia(TMConfig* zbior) {
  // Brask keeps its file name with an extension.
  const AnsiString plik = NazwaPlikuZeSciezki(EdPlikEksportu->GetText());
  EdPlikEksportu->SetText(plik.find('.') == std::string::npos ? plik + ".pli" : plik);
  ZapiszOpcjeEksportu(zbior, KontrolkiOpcji());
}

void TFCPeltBase::WczytajUstawienia(TMConfig* zbior) { WczytajOpcjeEksportu(zbior, KontrolkiOpcji()); }

void TFCPeltBase::ZapiszKonfig() {
  ZapiszKonfiguracjeOpcji(Baza, [this](TMConfig* zbior) { ZapiszUstawienia(zbior); }, NazwaKonfiguracji,
                          FiltrFormPlatnosci.GetPrefiksKlucza());
}

// ---------------------------------------------------------------- option handlers

void TFCPeltBase::SBPlikEksportuClick(TObject*) {
  WybierzPlikEksportu([](const AnsiString& s) { return BezKoncowegoSeparatora(KatalogZeSciezki(s)); });
}

void TFCPeltBase::CBPolskieZnakiChange(TObject*) {
  const int indeks = CBPolskieZnaki->GetItemIndex();
  if (indeks < 0) return;
  KodDocelowy = static_cast<unsigned char>(indeks);
  // The firm's lines follow the new code page.
  DodajDanePlatnikaFirmy();
}

void TFCPeltBase::EdKatalogWymianyChange(TObject*) { UsunKoncowySeparator(EdKatalogWymiany); }

void TFCPeltBase::SbFormyPlatnosciClick(TObject*) { WybierzFormyPlatnosci(FiltrFormPlatnosci); }

// ---------------------------------------------------------------- export file

void TFCPeltBase::KatalogArchiwum(AnsiString& katalog) { katalog.clear(); }

void TFCPeltBase::NazwaPlikuArchiwum(AnsiString&) {}

bool TFCPeltBase::OtworzPlikEksportu(const AnsiString& katalogArchiwum) {
  AnsiString nazwaArchiwum = EdPlikEksportu->GetText();
  if (!katalogArchiwum.empty()) NazwaPlikuArchiwum(nazwaArchiwum);
  EdKatalogWymiany->SetText(BezKoncowegoSeparatora(EdKatalogWymiany->GetText()));
  TPlikiEksportu pliki;
  if (!OtworzPlikiEksportu(SaveDialog, EdKatalogWymiany->GetText(), EdPlikEksportu->GetText(), katalogArchiwum,
                           nazwaArchiwum, pliki))
    return false;
  EdPlikEksportu->SetText(NazwaPlikuZeSciezki(pliki.Sciezka));
  PrzejmijPliki(this, pliki);
  return true;
}

void TFCPeltBase::RozwinDateCzas(AnsiString& nazwa) {
  int rok, miesiac, dzien, godzina, minuta, sekunda, ms;
  DecodeDateTime(Now(), rok, miesiac, dzien, godzina, minuta, sekunda, ms);
  ZastapZnacznik("YYYY", static_cast<short>(rok), nazwa);
  ZastapZnacznik("YY", static_cast<short>(rok % 100), nazwa);
  ZastapZnacznik("MM", static_cast<short>(miesiac), nazwa);
  ZastapZnacznik("DD", static_cast<short>(dzien), nazwa);
  ZastapZnacznik("hh", static_cast<short>(godzina), nazwa);
  ZastapZnacznik("mm", static_cast<short>(minuta), nazwa);
  ZastapZnacznik("ss", static_cast<short>(sekunda), nazwa);
}

bool TFCPeltBase::ZastapZnacznik(const AnsiString& znacznik, short liczba, AnsiString& nazwa) {
  const size_t n = nazwa.size(), d = znacznik.size();
  if (d == 0 || n < d + 2) return false;
  // The last occurrence that touches neither the first nor the last character.
  size_t p = std::string::npos;
  for (size_t i = n - 1 - d; i >= 1; --i)
    if (nazwa.compare(i, d, znacznik) == 0) {
      p = i;
      break;
    }
  if (p == std::string::npos) return false;
  while (p + d < n && nazwa[p + d] == znacznik[0] && n - p - 1 >= 4) ++p;
  const AnsiString liczbaTekst = liczba >= 0 && liczba < 10 ? "0" + IntToStr(liczba) : IntToStr(liczba);
  nazwa.replace(p, std::min(d, n - p), liczbaTekst);
  return true;
}

// ---------------------------------------------------------------- payers

bool TFCPeltBase::DodajDanePlatnika(int sklepId, const AnsiString& nazwa1, const AnsiString& nazwa2,
                                    const AnsiString& ulica, const AnsiString& kod, const AnsiString& miasto,
                                    const AnsiString& konto, bool komunikaty) {
  const TOpcjePlatnikow opcje = OpcjePlatnikow(
      *this, [this](const AnsiString& k, AnsiString& numerBanku, AnsiString& rachunek) {
        RozbijKonto(k, numerBanku, rachunek);
      });
  return ::DodajDanePlatnika(DanePlatnikow, opcje, sklepId, nazwa1, nazwa2, ulica, kod, miasto, konto, komunikaty);
}

void TFCPeltBase::RozbijKonto(const AnsiString& konto, AnsiString& numerBanku, AnsiString& rachunek) {
  ::RozbijKonto(konto, numerBanku, rachunek);
}

AnsiString TFCPeltBase::SekcjaBNumeru(TTRVDokumentNumerowany* dokument) {
  return ::SekcjaBNumeru(dokument, Wykazy->Baza);
}

namespace {
TDodajDanePlatnikaFn Rejestracja(TFCPeltBase* forma) {
  return [forma](int sklepId, const AnsiString& nazwa1, const AnsiString& nazwa2, const AnsiString& ulica,
                 const AnsiString& kod, const AnsiString& miasto, const AnsiString& konto, bool komunikaty) {
    return forma->DodajDanePlatnika(sklepId, nazwa1, nazwa2, ulica, kod, miasto, konto, komunikaty);
  };
}
}  // namespace

void TFCPeltBase::DodajDanePlatnikaFirmy() {
  if (!Wykazy) return;
  ::DodajDanePlatnikaFirmy(Wykazy, Rejestracja(this));
}

bool TFCPeltBase::WczytajDaneSklepow() {
  return ::WczytajDaneSklepow(DanePlatnikow, Wykazy, KontoZeSklepu(), Rejestracja(this));
}
