#include "exchange/labels/Dtrvdret.h"

#include "contractors/Dtrvkont.h"
#include "context/Dwykazy.h"
#include "documents/Dtrvdok.h"
#include "exchange/labels/Dtrvkodk.h"
#include "exchange/labels/Utrvetyk.h"
#include "framework/Ftrvprgr.h"
#include "goods/Dtrvtow.h"
#include "qx7data/Kmquery.h"
#include "qx7data/Mdataset.h"
#include "qx7files/Mddecli.h"
#include "qx7files/Mserport.h"
#include "qx7print/Mprinter.h"
#include "qx7tools/Mexcept.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/Utf8.h"
#include "vcl/ui/Forms.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <unistd.h>

#include <algorithm>
#include <filesystem>

namespace {

TMField* Pole(TMDataSet* ds, const char* nazwa, TMFieldType typ) { return ds->GetFields()->Add(nazwa, typ); }

void UstawTekstLubNull(TMField* pole, const AnsiString& tekst) {
  if (tekst.empty())
    pole->SetNull();
  else
    pole->SetAsString(tekst);
}

void UstawCene(TMField* pole, bool jest, Extended cena) {
  if (jest)
    pole->SetAsExtended(cena);
  else
    pole->SetNull();
}

void* Dolaczony(TObject* obiekt) { return static_cast<void*>(obiekt); }

}  // namespace

// ------------------------------------------------------------ snapshot

TTRVTowarDlaEtykiety::TTRVTowarDlaEtykiety(TDmTRVTowar* towar) {
  Id = towar->GetId();
  Nazwa = towar->GetNazwa();
  Skrot = towar->GetSkrot();
  Indeks1 = towar->GetIndeks1();
  Indeks2 = towar->GetIndeks2();
  Kod = towar->GetKod();
  Producent = towar->GetProducent();
  JMId = towar->GetJMId();
  AsId = towar->GetAsId();
  Stawka = towar->GetStawka();
  CenaEw = towar->GetCenaEw();
  CenaDet = towar->GetCenaDet();
  CenaHurt = towar->GetCenaHurt();
  CenaDod = towar->GetCenaDod();
  CenaNoc = towar->GetCenaNoc();
  IleWCalosci = towar->GetIleWCalosci();
  Opis1 = towar->GetOpis1();
  Opis2 = towar->GetOpis2();
  Opis3 = towar->GetOpis3();
  Opis4 = towar->GetOpis4();
}

int TTRVTowarDlaEtykiety::PrzepiszDoTowaru(TDmTRVTowar* towar) const {
  towar->Query->FieldByName("Nazwa")->SetAsString(Nazwa);
  towar->Query->FieldByName("Skrot")->SetAsString(Skrot);
  towar->SetIndeks1(Indeks1);
  towar->SetIndeks2(Indeks2);
  towar->SetKod(Kod);
  towar->SetProducent(Producent);
  towar->SetJMId(JMId);
  towar->SetAsId(AsId);
  towar->SetStawka(Stawka);
  towar->SetCenaEw(CenaEw);
  towar->SetCenaDet(CenaDet);
  towar->SetCenaHurt(CenaHurt);
  towar->SetCenaDod(CenaDod);
  towar->SetCenaNoc(CenaNoc);
  towar->SetIleWCalosci(IleWCalosci);
  towar->SetOpis1(Opis1);
  towar->SetOpis2(Opis2);
  towar->SetOpis3(Opis3);
  towar->SetOpis4(Opis4);
  return Id;
}

// ------------------------------------------------------------ the printer

TDmTRVDrukarkaEtykiet::TDmTRVDrukarkaEtykiet(TComponent* owner, TTRVEtykiety* etykiety, TDmTRVWDWykazy* wykazy)
    : TDmTRVWDBase(owner), Etykiety(etykiety), Wykazy(wykazy) {
  DSKolejka = new TMDataSet(this);
  DSKolejka->SetName("DSKolejka");
  fTowId = Pole(DSKolejka, "TowId", mftInteger);
  fIleEtykiet = Pole(DSKolejka, "IleEtykiet", mftInteger);
  fFormat = Pole(DSKolejka, "Format", mftString);
  fCenaEw = Pole(DSKolejka, "CenaEw", mftExtended);
  fCenaDet = Pole(DSKolejka, "CenaDet", mftExtended);
  fCenaHurt = Pole(DSKolejka, "CenaHurt", mftExtended);
  fCenaDod = Pole(DSKolejka, "CenaDod", mftExtended);
  fCenaNoc = Pole(DSKolejka, "CenaNoc", mftExtended);
  fNazwaDostawcy = Pole(DSKolejka, "NazwaDostawcy", mftString);
  fKodDostawcy = Pole(DSKolejka, "KodDostawcy", mftString);
  fNrDok = Pole(DSKolejka, "NrDok", mftString);
  fNrFakt = Pole(DSKolejka, "NrFakt", mftString);
  fDataDok = Pole(DSKolejka, "DataDok", mftDateTime);
  fTermWazn = Pole(DSKolejka, "TermWazn", mftDateTime);
  fIloscTowaru = Pole(DSKolejka, "IloscTowaru", mftExtended);
  fOpisPartii1 = Pole(DSKolejka, "OpisPartii1", mftString);
  fOpisPartii2 = Pole(DSKolejka, "OpisPartii2", mftString);
  fOpisPartii3 = Pole(DSKolejka, "OpisPartii3", mftString);
  fKod = Pole(DSKolejka, "Kod", mftString);
  fIleWKodzie = Pole(DSKolejka, "IleWKodzie", mftExtended);
  fPoziomCen = Pole(DSKolejka, "PoziomCen", mftInteger);
  DSKolejka->OnDeleteData = [this](TMCustomDataSet* ds, void* dane) { DSKolejkaDeleteData(ds, dane); };
  DSKolejka->Open();

  DDEClient = new TMDDEClient(this);
  DDEClient->SetServiceName("ETYKIETY_SPEC");
  DDEClient->SetTopicName("ETYKIETY");
  ZalogowaneZmienne = new TStringList();
}

TDmTRVDrukarkaEtykiet::~TDmTRVDrukarkaEtykiet() {
  ZwolnijKontrahenta();
  delete ZalogowaneZmienne;
  ZalogowaneZmienne = nullptr;
  FreeDataModule(towar_);
  towar_ = nullptr;
  DSKolejka->Close();
  if (Etykiety) {
    auto& lista = Etykiety->Drukarki;
    for (int i = static_cast<int>(lista.size()) - 1; i >= 0; --i)
      if (lista[i] == this) lista.erase(lista.begin() + i);
  }
}

void TDmTRVDrukarkaEtykiet::DSKolejkaDeleteData(TObject*, void* Data) {
  // A row carries its own snapshot (owned) or a document (not owned).
  if (migawki_.erase(Data)) delete static_cast<TTRVTowarDlaEtykiety*>(static_cast<TObject*>(Data));
}

TDmTRVTowar* TDmTRVDrukarkaEtykiet::GetTowar() {
  if (!towar_) towar_ = CreateDataModule<TDmTRVTowar>(nullptr, Wykazy);
  return towar_;
}

void TDmTRVDrukarkaEtykiet::ZwolnijKontrahenta() {
  FreeDataModule(Producent);
  Producent = nullptr;
}

void TDmTRVDrukarkaEtykiet::DodajDoKolejki(bool sumuj, TDmTRVTowar* towar, const TTRVDaneEtykiety& e) {
  if (!towar && e.TowId < 0) return;
  const int ile = std::clamp(e.IleEtykiet, 1, 999);
  const AnsiString kod = Trim(e.Kod);
  const bool cenyPodane = e.JestCenaNoc || e.JestCenaDod || e.JestCenaHurt || e.JestCenaDet || e.JestCenaEw;
  void* dokument = Dolaczony(e.Dokument);
  bool znaleziony = false;
  if (!towar && kod.empty() && (sumuj || !cenyPodane)) {
    for (DSKolejka->First(); !DSKolejka->GetEof(); DSKolejka->Next()) {
      if (fTowId->GetIsNull() || !fKod->GetIsNull()) continue;
      if (fTowId->GetAsInteger() == e.TowId && DSKolejka->GetData() == dokument) {
        znaleziony = true;
        break;
      }
    }
  }
  int obecne = 0;
  int dodane = ile;
  if (znaleziony) {
    obecne = std::max(0, fIleEtykiet->GetAsInteger());
    if (sumuj) dodane = std::max(0, ile - obecne);
  } else {
    DSKolejka->Append();
    if (towar) {
      fTowId->SetNull();
      void* migawka = Dolaczony(new TTRVTowarDlaEtykiety(towar));
      migawki_.insert(migawka);
      DSKolejka->SetData(migawka);
    } else {
      fTowId->SetAsInteger(e.TowId);
      DSKolejka->SetData(dokument);
    }
  }
  fIleEtykiet->SetAsInteger(obecne + dodane);
  fFormat->SetAsString(Format);
  UstawCene(fCenaEw, e.JestCenaEw, e.CenaEw);
  UstawCene(fCenaDet, e.JestCenaDet, e.CenaDet);
  UstawCene(fCenaHurt, e.JestCenaHurt, e.CenaHurt);
  UstawCene(fCenaDod, e.JestCenaDod, e.CenaDod);
  UstawCene(fCenaNoc, e.JestCenaNoc, e.CenaNoc);
  for (TMField* f : {fNazwaDostawcy, fKodDostawcy, fNrDok, fNrFakt, fDataDok}) f->SetNull();
  if (e.TermWazn < 0.1)
    fTermWazn->SetNull();
  else
    fTermWazn->SetAsDateTime(e.TermWazn);
  if (e.IloscTowaru > 0)
    fIloscTowaru->SetAsExtended(e.IloscTowaru);
  else
    fIloscTowaru->SetNull();
  fOpisPartii1->SetAsString(Trim(e.OpisPartii1));
  fOpisPartii2->SetAsString(Trim(e.OpisPartii2));
  fOpisPartii3->SetAsString(Trim(e.OpisPartii3));
  UstawTekstLubNull(fKod, kod);
  fIleWKodzie->SetAsExtended(e.IleWKodzie > 0 ? e.IleWKodzie : 1);
  fPoziomCen->SetAsInteger(e.PoziomCen);
  IleWKolejce += dodane;
}

void TDmTRVDrukarkaEtykiet::UzupelnijDaneDokumentu(TDmTRVDokument* dokument, const AnsiString& nrFaktury) {
  if (!dokument) return;
  AnsiString nrDok, nrFakt;
  TDateTime data = 0;
  bool dostawca = false;
  switch (dokument->GetTypDok()) {
    case 2:
    case 82:
    case 91:
      nrDok = Trim(dokument->GetNrDok());
      nrFakt = Trim(nrFaktury);
      data = dokument->GetData();
      dostawca = true;
      break;
    case 3:
    case 81:
      nrDok = Trim(dokument->GetNrDok());
      data = dokument->GetData();
      dostawca = true;
      break;
    case 5:
    case 6:
    case 80:
      nrDok = Trim(dokument->GetNrDok());
      nrFakt = Trim(nrFaktury);
      data = dokument->GetData();
      break;
    case 33:
    case 40:
      nrDok = Trim(dokument->GetNrDok());
      nrFakt = nrDok;
      data = dokument->GetDataDod();
      break;
    default:
      break;
  }
  AnsiString nazwaDostawcy, kodDostawcy;
  if (dostawca && dokument->GetKontrId() >= 0) {
    TDataModulePtr<TDmTRVKontrahent> kontrahent = MakeDataModule<TDmTRVKontrahent>(nullptr, Wykazy);
    kontrahent->Wczytaj(dokument->GetKontrId());
    nazwaDostawcy = Trim(kontrahent->GetSkrot());
    kodDostawcy = Trim(kontrahent->GetKodKontr());
  }
  void* dane = Dolaczony(dokument);
  for (DSKolejka->First(); !DSKolejka->GetEof(); DSKolejka->Next()) {
    if (fTowId->GetIsNull() || DSKolejka->GetData() != dane) continue;
    fNazwaDostawcy->SetAsString(nazwaDostawcy);
    fKodDostawcy->SetAsString(kodDostawcy);
    fNrDok->SetAsString(nrDok);
    fNrFakt->SetAsString(nrFakt);
    if (data < 0.1)
      fDataDok->SetNull();
    else
      fDataDok->SetAsDateTime(data);
  }
}

AnsiString TDmTRVDrukarkaEtykiet::OpisDrukarki() {
  switch (RodzajDrukarki) {
    case 0: {
      const AnsiString nazwa = Trim(Driver);
      const AnsiString szukana = AnsiUpperCase(nazwa);
      for (const std::string& n : TMPrinter::PrinterNames()) {
        if (AnsiUpperCase(Trim(n)) != szukana) continue;
        TMPrinter::SetCurrentPrinterName(n);
        const AnsiString biezaca = TMPrinter::CurrentPrinterName();
        return vcl::utf8::Length(biezaca) > 260 ? vcl::utf8::Left(biezaca, 260) : biezaca;
      }
      return nazwa;
    }
    case 1:
      return Trim(PortLPT);
    case 2: {
      AnsiString opis = Trim(PortCOM);
      const AnsiString baud = TMSerialPort::BaudRateText(BaudRate);
      const AnsiString parzystosc = TMSerialPort::ParityText(Parity);
      const AnsiString dane = TMSerialPort::ByteSizeText(ByteSize);
      if (!baud.empty()) opis += " baud=" + baud;
      if (!parzystosc.empty()) opis += " parity=" + parzystosc.substr(0, 1);
      if (!dane.empty()) opis += " data=" + dane;
      if (StopBits <= 2) opis += " stop=" + TMSerialPort::StopBitsText(StopBits);
      return opis;
    }
    default:
      return {};
  }
}

void TDmTRVDrukarkaEtykiet::ZapiszZmienna(const AnsiString& zmienna, const AnsiString& wartosc) {
  DDEClient->Poke(zmienna, wartosc);
}

void TDmTRVDrukarkaEtykiet::UruchomSerwer() {
  namespace fs = std::filesystem;
  const AnsiString nazwa = OczyscNazweSerwera(Sterownik);
  std::error_code ec;
  const fs::path folder = fs::canonical(fs::path(TTRVBazaDanych::WczytajSciezkeDoBinariow()), ec);
  if (nazwa.empty() || ec) throw EMDDEError("Brak programu serwera wydruku etykiet '" + nazwa + "'");
  const fs::path program = fs::weakly_canonical(folder / nazwa, ec);
  if (ec || program.parent_path() != folder || !fs::is_regular_file(program, ec) ||
      ::access(program.c_str(), X_OK) != 0)
    throw EMDDEError("Brak programu serwera wydruku etykiet: " + (folder / nazwa).string());
  // No shell and no arguments.
  QProcess::startDetached(QString::fromStdString(program.string()), {}, QString::fromStdString(folder.string()));
}

void TDmTRVDrukarkaEtykiet::PolaczZSerwerem(bool uruchom) {
  if (DDEClient->GetConnected() || Trim(Sterownik).empty()) return;
  ZalogowaneZmienne->Clear();
  Zajeta = true;
  try {
    DDEClient->SetServiceName(Trim(Sterownik));
    try {
      DDEClient->OpenLink();
    } catch (const std::exception&) {
      // Without uruchom the printer simply stays disconnected.
      if (uruchom) {
        UruchomSerwer();
        // Until the started program listens: every 100 ms, 2 s at most.
        QElapsedTimer zegar;
        zegar.start();
        for (;;) {
          try {
            DDEClient->OpenLink();
            break;
          } catch (const std::exception&) {
            if (zegar.elapsed() >= 2000) throw;
            QThread::msleep(100);
          }
        }
      }
    }
    if (DDEClient->GetConnected()) ZapiszZmienna("drukarka", OpisDrukarki());
  } catch (...) {
    Zajeta = false;
    RozlaczZSerwerem(false);
    throw;
  }
  Zajeta = false;
}

void TDmTRVDrukarkaEtykiet::RozlaczZSerwerem(bool zamknijSerwer) {
  if (!DDEClient->GetConnected()) return;
  Zajeta = true;
  if (zamknijSerwer) {
    StanZamykania = 0;
    try {
      UruchomCyklicznieZPostepem(Wykazy, true, 100,
                                 [this](TFmTRVProgress* okno, bool& zakonczono) { KrokZamykaniaSerwera(okno, zakonczono); });
    } catch (...) {
    }
  }
  Zajeta = false;
  DDEClient->CloseLink();
}

void TDmTRVDrukarkaEtykiet::KrokZamykaniaSerwera(TFmTRVProgress* okno, bool& zakonczono) {
  if (okno->CzyPrzerwano()) Abort();
  zakonczono = false;
  auto wyslij = [this](const char* polecenie) {
    try {
      DDEClient->Execute(polecenie);
    } catch (const std::exception& e) {
      EMException::ShowExceptionNow(&e);
    }
  };
  if (StanZamykania == 0) {
    okno->UstawTekst1("Zamykanie serwera wydruku etykiet '" + Sterownik + "'");
    okno->UstawTekst2("");
    okno->UstawTekst3("");
    okno->UstawProcent(-1);
    UstawZmienna("", "blad", false);
    UstawZmienna("", "ostrzezenie", false);
    StanZamykania = 1;
    return;
  }
  if (StanZamykania >= 5) {
    zakonczono = true;
    return;
  }
  const AnsiString zajety = TekstSerwera(OdczytajZmiennaSerweraCicho(DDEClient, "zajety"));
  if (!zajety.empty()) {
    if (StanZamykania == 1) okno->UstawTekst3(zajety);
    return;
  }
  okno->UstawTekst3("");
  switch (StanZamykania) {
    case 1:
      okno->UstawTekst2("Polecenie wyczyszczenia strony");
      StanZamykania = 2;
      wyslij("zeruj");
      break;
    case 2:
      StanZamykania = 3;
      SprawdzBladIOstrzezenie(true);
      break;
    case 3:
      okno->UstawTekst2("Polecenie zamknięcia programu");
      StanZamykania = 4;
      wyslij("zamknij");
      break;
    case 4:
      StanZamykania = 5;
      SprawdzBladIOstrzezenie(false);
      break;
  }
}

void TDmTRVDrukarkaEtykiet::UstawZmienna(const AnsiString& wartosc, const AnsiString& zmienna, bool cicho) {
  AnsiString komunikat;
  std::exception_ptr blad;
  try {
    DDEClient->Poke(zmienna, wartosc);
    return;
  } catch (const Exception& e) {
    komunikat = Trim(e.Message());
    if (komunikat.empty()) komunikat = "nieznany błąd";
    blad = std::current_exception();
  } catch (...) {
    komunikat = "nieznany wyjątek";
    blad = std::current_exception();
  }
  const AnsiString log = "Serwer wydruku etykiet '" + Sterownik + "': błąd ustawiania zmiennej '" + zmienna +
                         "'\r\nKomunikat: " + TekstSerwera(komunikat);
  auto loguj = [&] {
    if (Wykazy && Wykazy->Baza) Wykazy->Baza->LogujKomunikat(log);
  };
  if (!cicho) {
    DDEClient->CloseLink();
    loguj();
    std::rethrow_exception(blad);
  }
  if (ZalogowaneZmienne->IndexOf(zmienna) < 0) {
    ZalogowaneZmienne->Add(zmienna);
    loguj();
  }
}

void TDmTRVDrukarkaEtykiet::SprawdzBladIOstrzezenie(bool pytaj) {
  const int rodzaj = Wykazy && Wykazy->Baza ? Wykazy->Baza->RodzajProgramu() : 0;
  const bool tlumione = rodzaj == 6 || rodzaj == 14;
  auto sprawdz = [&](const char* zmienna, UINT ikona) {
    AnsiString tekst;
    try {
      tekst = TekstSerwera(OdczytajZmiennaSerwera(DDEClient, zmienna));
      if (!tekst.empty()) ZapiszZmienna(zmienna, "");
    } catch (const std::exception&) {
      tekst.clear();
    }
    if (tekst.empty() || tlumione) return;
    if (pytaj) {
      if (Application->MessageBox(tekst + "\r\nCzy kontynuować ?", "Wydruk etykiety", MB_YESNO | ikona) != IDYES)
        Abort();
    } else {
      Application->MessageBox(tekst, "Wydruk etykiety", MB_OK | ikona);
    }
  };
  sprawdz("blad", MB_ICONERROR);
  sprawdz("ostrzezenie", MB_ICONWARNING);
}
