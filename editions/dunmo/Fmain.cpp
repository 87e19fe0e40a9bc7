#include "editions/dunmo/Fmain.h"

#include "contractors/Dtrvkont.h"
#include "context/Dwykazy.h"
#include "export/Fdirbox.h"
#include "export/FmainPojedynczo.h"
#include "export/FmainPrzelew.h"
#include "export/Plkonwer.h"
#include "framework/Ftrvprgr.h"
#include "qx7files/Mfile.h"
#include "qx7tools/Mexcept.h"
#include "qx7tools/Mexever.h"
#include "trvdb/Trvbaza.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace dunmo {

TFrmMain* FrmMain = nullptr;

namespace {

// A text of one line of the list: control characters become blanks.
AnsiString JednaLinia(AnsiString tekst) {
  for (char& z : tekst)
    if (static_cast<unsigned char>(z) < 0x20 || z == 0x7F) z = ' ';
  return tekst;
}

}  // namespace

AnsiString TekstListyPrzelewow(const std::vector<AnsiString>& nazwy, const std::vector<TListaDokumentow*>& faktury) {
  AnsiString tekst;
  for (size_t i = 0; i < faktury.size() && i < nazwy.size(); ++i) {
    const TListaDokumentow* lista = faktury[i];
    if (!lista || lista->GetCount() == 0) continue;
    tekst += "Kontrahent: " + JednaLinia(nazwy[i]) + "\r\n";
    Extended suma = 0;
    for (int j = 0; j < lista->GetCount(); ++j) {
      const TRekordPomocniczy* r = lista->GetRekord(j);
      int rok = 0, miesiac = 0, dzien = 0;
      DecodeDate(r->DataPlatnosci, rok, miesiac, dzien);
      char data[16];
      std::snprintf(data, sizeof data, "%02d-%02d-%04d", dzien, miesiac, rok);
      tekst += AnsiString(data) + "  Zapłata za: " + JednaLinia(r->NrDok) + "\t" + pelt1::KwotaZGroszy(r->Kwota) + "\r\n";
      suma += r->Kwota;
    }
    tekst += "Razem\t\t" + pelt1::KwotaZGroszy(suma) + "\r\n\r\n";
  }
  return tekst;
}

TFrmMain::TFrmMain(TComponent* AOwner, const AnsiString& nazwaKonfiguracji)
    : pelt1::TFPeltBase(AOwner, nazwaKonfiguracji) {
  SetName("FrmMain");
  SetCaption("Eksport zobowiązań płatniczych do Systemu MultiCash");

  // The archive row between the file name and the Polish letters.
  BudujWierszArchiwum(this, *this, "Katalog archiwum:");
  EdKatalogArchiwum->OnChange = [this](TObject* s) { EdKatalogArchiwumChange(s); };
  DopasujWysokosc();

  UstawStartOkna(this);
}

TFrmMain::~TFrmMain() {
  if (FrmMain == this) FrmMain = nullptr;
}

// ---------------------------------------------------------------- first show

void TFrmMain::FormShow(TObject*) {
  PolaczPrzyPierwszymPokazaniu(this, ".pli", [this] { WypelnijFormyPlatnosci(); }, [this] {
    WczytajDaneFirmy();
    GBPoleTresc->SetEnabled(true);
    GBPoleTresc->SetVisible(true);
    DopasujWysokosc();
    // A run that was killed: its file is finished now or the record stays.
    DokonczPrzerwanePrzebiegi(Baza, NazwaKonfiguracji);
  });
}

// ---------------------------------------------------------------- defaults and options

void TFrmMain::UstawDomyslne() {
  SetCaption("Eksport zobowiązań płatniczych do Systemu MultiCash");
  std::error_code blad;
  AnsiString katalog = std::filesystem::current_path(blad).string();
  EdKatalogArchiwum->SetText(SciezkaWKatalogu(katalog, "Arch"));
  UstawDomyslneEksportu(BezKoncowegoSeparatora(katalog), "Dunmo.pli",
                        "Pliki Dunmo (Dunmo*.pli)|*.pli|Wszystkie pliki (*.*)|*", 1);
  DatyZDokumentuIPrzelewu();
  CBWPoluTrescCzescBNumeruDok->SetChecked(false);
}

void TFrmMain::ZapiszUstawienia(TMConfig* zbior) {
  TMCfgParam* p = zbior->GetParams()->Add();
  p->SetName("ParArchiwumDir");
  p->SetValue(EdKatalogArchiwum->GetText());
  pelt1::TFPeltBase::ZapiszUstawienia(zbior);
}

void TFrmMain::WczytajUstawienia(TMConfig* zbior) {
  // A missing key: the base form's keys are read all the same.
  CzytajDoPierwszegoBraku([&] {
    if (TMCfgParam* p = zbior->ParamByName("ParArchiwumDir"); p->Tag == 0) EdKatalogArchiwum->SetText(p->GetValue());
  });
  pelt1::TFPeltBase::WczytajUstawienia(zbior);
}

// ---------------------------------------------------------------- archive copy

void TFrmMain::KatalogArchiwum(AnsiString& katalog, bool& rozwinDate) {
  katalog = EdKatalogArchiwum->GetText();
  rozwinDate = false;
}

void TFrmMain::NazwaPlikuArchiwum(AnsiString& nazwa) {
  DodajStempelArchiwum(nazwa, [this](AnsiString& n) { RozwinZnacznikiDaty(n); });
}

void TFrmMain::EdKatalogArchiwumChange(TObject*) { UsunKoncowySeparator(EdKatalogArchiwum); }

// ---------------------------------------------------------------- summary list

AnsiString TFrmMain::SciezkaListy() {
  // Beside the file it tells of, wherever the dialog put that.
  const AnsiString katalog =
      SciezkaPlikuEksportu.empty() ? EdKatalogWymiany->GetText() : KatalogZeSciezki(SciezkaPlikuEksportu);
  return SciezkaWKatalogu(katalog, "lista.txt");
}

bool TFrmMain::OtworzPlikEksportu(const AnsiString& katalogArchiwum, bool rozwinDate) {
  Wyslane.clear();
  WPrzelewie.clear();
  WyslaneRozliczone = 0;
  if (!pelt1::TFPeltBase::OtworzPlikEksportu(katalogArchiwum, rozwinDate)) return false;
  std::error_code blad;
  std::filesystem::remove(SciezkaListy(), blad);
  return true;
}

void TFrmMain::Wyslano() {
  Wyslane.insert(Wyslane.end(), WPrzelewie.begin(), WPrzelewie.end());
  WPrzelewie.clear();
}

void TFrmMain::ZapiszListePrzelewow(bool udany) {
  // What the file holds, per contractor in the run's order.
  const size_t ile = udany ? Wyslane.size() : std::min(WyslaneRozliczone, Wyslane.size());
  std::vector<AnsiString> nazwy;
  std::vector<std::unique_ptr<TListaDokumentow>> listy;
  std::vector<TListaDokumentow*> wskazniki;
  auto kontrahent = MakeDataModule<TDmTRVKontrahent>(nullptr, Wykazy);
  for (int k = 0; k < Kontrahenci.GetCount(); ++k) {
    const int kontrId = Kontrahenci.GetValues(k);
    // Not the owner: the records stay the gathered lists'.
    auto lista = std::make_unique<TListaDokumentow>(true);
    for (size_t i = 0; i < ile; ++i)
      if (Wyslane[i]->KontrId == kontrId) lista->Add(Wyslane[i]);
    if (lista->GetCount() == 0) continue;
    kontrahent->Wczytaj(kontrId);
    nazwy.push_back(kontrahent->GetNazwa());
    wskazniki.push_back(lista.get());
    listy.push_back(std::move(lista));
  }
  const std::vector<TListaDokumentow*>& faktury = wskazniki;
  TMFile plik;
  plik.SetPath(SciezkaListy());
  plik.SetReadOnly(false);
  plik.SetCreation(TMCreation::Replace);
  plik.Open();
  plik.SetPointer(0);
  const AnsiString bajty = Utf8NaAnsi(TekstListyPrzelewow(nazwy, faktury));
  plik.Write(bajty.data(), static_cast<int>(bajty.size()));
}

// ---------------------------------------------------------------- questions

bool TFrmMain::Pytaj(const AnsiString& tekst, unsigned ikona) { return PytajZWatku(tekst, ikona); }

void TFrmMain::Ostrzez(const AnsiString& tekst) { OstrzezZWatku(tekst); }

bool TFrmMain::SprawdzKontoOdbiorcy(TDmTRVKontrahent* kontrahent) {
  RozbijKonto(kontrahent->GetKonto(), NrBankuOdbiorcy, KontoOdbiorcy);
  // Sending to a doubtful account is not the default.
  return ::SprawdzKontoKontrahenta(
      kontrahent->GetNazwa(), NrBankuOdbiorcy, KontoOdbiorcy,
      [this](const AnsiString& t) { return Pytaj(t, MB_DEFBUTTON2); }, true);
}

// ---------------------------------------------------------------- transfers and settlements

void TFrmMain::ZapiszPrzelew(TRekordPomocniczy* rekord, const AnsiString& tytul, TDmTRVKontrahent* kontrahent,
                             Extended kwota) {
  TOpcjePrzelewu opcje;
  opcje.KodZrodlowy = KodZrodlowy;
  opcje.KodDocelowy = KodDocelowy;
  const TDanePlatnikow platnicy{{PlatnikFirma, Platnik}};
  AnsiString t = tytul;
  TLinieOdbiorcy linie;
  ::ZapiszPrzelew(PlikEksportu, PlikArchiwum, platnicy, opcje, rekord->DataPlatnosci, PlatnikFirma, t,
                  DaneOdbiorcy(kontrahent), KontoOdbiorcy, NrBankuOdbiorcy, kwota, linie);
  LiniaOdbiorcy1 = linie.Linia1;
  LiniaOdbiorcy2 = linie.Linia2;
  LiniaOdbiorcy3 = linie.Linia3;
  LiniaOdbiorcy4 = linie.Linia4;
}

TOpcjeRozliczenia TFrmMain::OpcjeRozliczenia() {
  TOpcjeRozliczenia o;
  o.DataZPrzelewu = CBDataZPrzelewu->GetChecked();
  o.DataZDokumentu = CBDataZDokumentu->GetChecked();
  o.DataPrzelewu = DateTimePicker->GetDate();
  o.DataRozliczenia = DateTimePicker1->GetDate();
  o.DzienBiegu = Date();
  o.KwotaDoZaplaty = KwotyZIndeksow(KwotyDokumentow, nullptr);
  o.Tekst17 = PrefiksRozliczenia();
  o.TekstyKontrahenta = {1, 2, 4};
  o.Pamiec = PamiecRozliczenia;
  return o;
}

bool TFrmMain::RozliczDokument(int dokId, Extended kwota, TDateTime data) {
  return ::RozliczDokument(Wykazy, OpcjeRozliczenia(), -1, dokId, data, kwota);
}

bool TFrmMain::RozliczDokumentyKontrahenta(int kontrId, TVelSetOfIntegers* dokumenty, TDateTime dataPrzelewu) {
  return ::RozliczDokumentyKontrahenta(Wykazy, OpcjeRozliczenia(), kontrId, dokumenty, nullptr, -1, -1, nullptr,
                                       dataPrzelewu);
}

TZdarzeniaLaczenia TFrmMain::ZdarzeniaLaczenia(TDmTRVKontrahent* kontrahent) {
  TZdarzeniaLaczenia z;
  z.ZapiszPrzelew = [this, kontrahent](const AnsiString& tytul, Extended kwota, TRekordPomocniczy* rekord) {
    ZapiszPrzelew(rekord, tytul, kontrahent, kwota);
    DataOstatniegoPrzelewu = rekord->DataPlatnosci;
    Wyslano();
    Przebieg.Zapisano();
  };
  z.DodajRozliczony = [this](TRekordPomocniczy* rekord) {
    WPrzelewie.push_back(rekord);
    WybraneDokumenty.Add(rekord->DokId);
    DoRozliczenia.push_back(rekord->NrDok);
  };
  z.Pytaj = [this](const AnsiString& tekst) { return Pytaj(tekst, MB_ICONQUESTION); };
  z.Ostrzez = [this](const AnsiString& tekst) { Ostrzez(tekst); };
  UzupelnijZdarzenia(z, kontrahent);
  return z;
}

void TFrmMain::ZapiszPrzelewyLaczone(int pierwsza, TDmTRVKontrahent* kontrahent) {
  ::ZapiszPrzelewyLaczone(Faktury, pierwsza, ZdarzeniaLaczenia(kontrahent));
}

// ---------------------------------------------------------------- export operations

void TFrmMain::EksportujPojedynczo(TFmTRVProgress* okno) {
  TZamykaniePlikow zamykanie{this};
  PamiecRozliczenia = std::make_shared<TPamiecRozliczenia>();
  // "Yes" to stop ends the run as stopped: no closing message.
  if (PytajOKontoFirmyPojedynczo() &&
      !SprawdzKontoFirmy(Platnik.Konto, [this](const AnsiString& t) { return Pytaj(t, 0); }))
    Abort();
  if (WybraneDokumenty.GetCount() == 0) return;
  if (okno) {
    okno->UstawTekst1("Łączenie zobowiązań");
    okno->UstawProcent(0);
  }
  auto kontrahent = MakeDataModule<TDmTRVKontrahent>(nullptr, Wykazy);
  const bool rozliczaj = CBRozliczWyslane->GetChecked();

  TZdarzeniaPojedynczo z;
  z.WczytajKontrahenta = [&](TRekordPomocniczy* rekord) {
    kontrahent->Wczytaj(rekord->KontrId);
    return kontrahent->GetNazwa();
  };
  z.SprawdzKontoKontrahenta = [&] { return SprawdzKontoOdbiorcy(kontrahent.get()); };
  z.ZapiszPrzelew = [&](const AnsiString& tytul, Extended kwota, TRekordPomocniczy* rekord) {
    ZapiszPrzelew(rekord, tytul, kontrahent.get(), kwota);
    WPrzelewie.push_back(rekord);
    Wyslano();
    Przebieg.Zapisano();
  };
  if (rozliczaj)
    z.Rozlicz = [&](TRekordPomocniczy* rekord) {
      // The bar keeps the run's percent.
      if (okno) okno->UstawTekst1("Rozliczanie dokumentów");
      Przebieg.Rozlicz(PlikEksportu, PlikArchiwum, [&] {
        RozliczDokument(rekord->DokId, -rekord->Kwota * 0.01L, rekord->DataPlatnosci);
        return static_cast<int>(Rozliczone.size()) + 1;
      });
      WyslaneRozliczone = Wyslane.size();
      Rozliczone.push_back(rekord->NrDok);
    };
  z.CzyPrzerwano = [okno] { return okno && okno->CzyPrzerwano(); };
  z.Procent = [okno](int procent) {
    if (okno) okno->UstawProcent(procent);
  };
  static const std::vector<TListaDokumentow*> brak;
  EksportujKolejno(ListyFaktur ? *ListyFaktur : brak, z);
}

void TFrmMain::EksportujLaczac(TFmTRVProgress* okno) {
  TZamykaniePlikow zamykanie{this};
  PamiecRozliczenia = std::make_shared<TPamiecRozliczenia>();
  if (!SprawdzKontoFirmy(Platnik.Konto, [this](const AnsiString& t) { return Pytaj(t, 0); })) Abort();
  if (WybraneDokumenty.GetCount() == 0) return;
  // From here on the set collects what went into transfers.
  WybraneDokumenty.Clear();
  DoRozliczenia.clear();
  DataOstatniegoPrzelewu = 0;
  const bool rozliczaj = CBRozliczWyslane->GetChecked();
  if (okno) {
    okno->UstawTekst1(rozliczaj ? "Łączenie zobowiązań i rozliczanie dokumentów" : "Łączenie zobowiązań");
    okno->UstawProcent(0);
  }
  auto kontrahent = MakeDataModule<TDmTRVKontrahent>(nullptr, Wykazy);
  int kontrId = -1;
  TZdarzeniaLaczenia z = ZdarzeniaLaczenia(kontrahent.get());
  z.WczytajKontrahenta = [&](TRekordPomocniczy* rekord) {
    kontrahent->Wczytaj(rekord->KontrId);
    return kontrahent->GetNazwa();
  };
  z.SprawdzKontoKontrahenta = [&] { return SprawdzKontoOdbiorcy(kontrahent.get()); };
  if (rozliczaj)
    z.Rozlicz = [&] {
      Przebieg.Rozlicz(PlikEksportu, PlikArchiwum, [&] {
        // Dated as the contractor's last transfer is.
        RozliczDokumentyKontrahenta(kontrId, &WybraneDokumenty, DataOstatniegoPrzelewu);
        return static_cast<int>(Rozliczone.size() + DoRozliczenia.size());
      });
      WyslaneRozliczone = Wyslane.size();
      DataOstatniegoPrzelewu = 0;
      Rozliczone.insert(Rozliczone.end(), DoRozliczenia.begin(), DoRozliczenia.end());
      WybraneDokumenty.Clear();
      DoRozliczenia.clear();
    };

  const int ilosc = LiczbaZebranychKontrahentow();
  int ostatniProcent = 0;
  for (int i = 0; i < ilosc; ++i) {
    // A stop is taken between contractors, never between a contractor's
    // transfers and their settlement.
    const int procent = (i + 1) * 100 / ilosc;
    if (procent != ostatniProcent) {
      if (okno && okno->CzyPrzerwano()) Abort();
      if (okno) okno->UstawProcent(procent);
      ostatniProcent = procent;
    }
    kontrId = Kontrahenci.GetValues(i);
    Faktury = (*ListyFaktur)[i];
    Korekty = (*ListyKorekt)[i];
    ObsluzGrupe(Faktury, Korekty, z);
  }
}

}  // namespace dunmo
