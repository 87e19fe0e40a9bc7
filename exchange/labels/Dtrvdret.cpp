/*
 * Queues label rows and prints them through an external label server reached over a DDE link. Rows
 * enter DSKolejka, may then be completed with document data, and go out when DrukujKolejke
 * connects and runs KrokWydruku tick by tick under a progress window. Each tick advances
 * StanWydruku, loads the row's goods into the shared towar_ module, pokes the label's variables to
 * the server and orders the drawing. The helpers that gather label data read the current queue row
 * and towar_, so both must be in place before they are called. Zajeta keeps a second print run
 * from starting while the link is in use.
 */
#include "exchange/labels/Dtrvdret.h"

#include "admin/Dtrvliwa.h"
#include "contractors/Dtrvkont.h"
#include "context/Dwykazy.h"
#include "documents/Dtrvdok.h"
#include "exchange/labels/Dtrvkodk.h"
#include "exchange/labels/Utrvetyk.h"
#include "framework/Ftrvprgr.h"
#include "framework/Utrvipcw.h"
#include "goods/Dtrvtow.h"
#include "goods/barcodes/Dtrvlikw.h"
#include "qx7data/Kmquery.h"
#include "qx7data/Mdataset.h"
#include "qx7files/Mddecli.h"
#include "qx7files/Mserport.h"
#include "qx7print/Mprinter.h"
#include "qx7tools/Mexcept.h"
#include "qx7tools/Tdttools.h"
#include "qx7tools/Txftools.h"
#include "controls/Cfgparam.h"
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

// Row data is kept as void*, so every pointer passes through TObject* on the way in and on the way
// back. This keeps the cast to TTRVTowarDlaEtykiety valid and lets document pointers be compared
// by address.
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
  towar->GetNotatki(Notatki);
}

// The reverse of the constructor, used on a goods module that has just been given a new record.
// The id is not written into the module, only returned to the caller.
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
  towar->SetNotatki(Notatki);
  return Id;
}

// ------------------------------------------------------------ the printer

TDmTRVDrukarkaEtykiet::TDmTRVDrukarkaEtykiet(TComponent* owner, TTRVEtykiety* etykiety, TDmTRVWDWykazy* wykazy)
    : TDmTRVWDBase(owner), Etykiety(etykiety), Wykazy(wykazy) {
  // The queue's columns are created here and the field pointers kept; they always refer to the
  // dataset's current row. A null TowId marks a row whose goods come from a snapshot, and a null
  // price means that the price on the goods record applies.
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
  // A starting value only: PolaczZSerwerem replaces the service name with the server's own before
  // it opens the link.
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
  // Closed here in the body, while migawki_ and the delete handler's target still exist. The
  // printer then takes itself off the owner's list, so no pointer to a destroyed object stays
  // there.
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
  // One module serves all labels and is created on first use. Its content is that of the last row
  // loaded by KrokWydruku.
  if (!towar_) towar_ = CreateDataModule<TDmTRVTowar>(nullptr, Wykazy);
  return towar_;
}

void TDmTRVDrukarkaEtykiet::ZwolnijKontrahenta() {
  FreeDataModule(Producent);
  Producent = nullptr;
}

// Either extends a matching row or appends one, then writes all the details to whichever row is
// current. Without towar a negative TowId is ignored; with towar the row gets its own snapshot.
// The label count is held to 1..999 per call, so 0 queues one label, while the sum in an extended
// row may go beyond 999.
void TDmTRVDrukarkaEtykiet::DodajDoKolejki(bool sumuj, TDmTRVTowar* towar, const TTRVDaneEtykiety& e) {
  if (!towar && e.TowId < 0) return;
  const int ile = std::clamp(e.IleEtykiet, 1, 999);
  const AnsiString kod = Trim(e.Kod);
  const bool cenyPodane = e.JestCenaNoc || e.JestCenaDod || e.JestCenaHurt || e.JestCenaDet || e.JestCenaEw;
  void* dokument = Dolaczony(e.Dokument);
  bool znaleziony = false;
  // Only plain requests may join an existing row: no snapshot and no barcode of their own. Given
  // prices also force a new row unless sumuj is set, in which case they replace those of the row
  // found.
  if (!towar && kod.empty() && (sumuj || !cenyPodane)) {
    for (DSKolejka->First(); !DSKolejka->GetEof(); DSKolejka->Next()) {
      if (fTowId->GetIsNull() || !fKod->GetIsNull()) continue;
      // The document is part of the match, so the same goods queued from two documents stay in two
      // rows. The break leaves the matching row current, which the writes below depend on.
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
    // With sumuj the row is raised to the requested count rather than increased by it. A row of 3
    // and a request for 5 adds 2 and ends at 5; a request for 2 adds nothing. Without sumuj a row
    // of 3 and a request for 5 ends at 8.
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
  // The document columns are emptied even on a row that was extended, so UzupelnijDaneDokumentu
  // has to run after the rows of a document have been queued.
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

// Finds the rows by the document pointer stored with them, so it must be the same object that was
// passed to DodajDoKolejki. Kinds outside the switch still overwrite their rows, with blank texts
// and no date. The loop leaves the queue past its last row.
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
      // For these kinds the document's own number serves as the invoice number, nrFaktury is
      // ignored, and the date comes from GetDataDod.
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

// Builds the text that tells the server where to print: a system printer name, a parallel port, or
// a serial port with its settings. Any other RodzajDrukarki gives an empty text.
AnsiString TDmTRVDrukarkaEtykiet::OpisDrukarki() {
  switch (RodzajDrukarki) {
    case 0: {
      const AnsiString nazwa = Trim(Driver);
      const AnsiString szukana = AnsiUpperCase(nazwa);
      for (const std::string& n : TMPrinter::PrinterNames()) {
        if (AnsiUpperCase(Trim(n)) != szukana) continue;
        // Looking up the name has a side effect: the matching printer becomes the current one, and
        // its name is read back from there. The comparison ignores letter case and outer spaces;
        // without a match the configured name is returned as it is.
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
      // Only the first letter of the parity name is sent. A setting without a text is left out of
      // the description instead of being written empty.
      if (!parzystosc.empty()) opis += " parity=" + parzystosc.substr(0, 1);
      if (!dane.empty()) opis += " data=" + dane;
      if (StopBits <= 2) opis += " stop=" + TMSerialPort::StopBitsText(StopBits);
      return opis;
    }
    default:
      return {};
  }
}

// Lets a failed write reach the caller, without the logging and link closing of UstawZmienna. Note
// the argument order: name first here, value first in UstawZmienna.
void TDmTRVDrukarkaEtykiet::ZapiszZmienna(const AnsiString& zmienna, const AnsiString& wartosc) {
  DDEClient->Poke(zmienna, wartosc);
}

AnsiString TDmTRVDrukarkaEtykiet::NazwaSerwera() const { return OczyscNazweSerwera(Sterownik); }

// Starts the server program from the program's own folder and returns without waiting for it to
// listen; the retry loop in PolaczZSerwerem does that.
void TDmTRVDrukarkaEtykiet::UruchomSerwer() {
  namespace fs = std::filesystem;
  const AnsiString nazwa = NazwaSerwera();
  std::error_code ec;
  const fs::path folder = fs::canonical(fs::path(TTRVBazaDanych::WczytajSciezkeDoBinariow()), ec);
  if (nazwa.empty() || ec) throw EMDDEError("Brak programu serwera wydruku etykiet '" + nazwa + "'");
  // Links and ".." are resolved before the folder is compared, so the file itself must lie
  // directly in that folder. A name such as "../x" or a link leading elsewhere ends in the
  // exception below, as does a file that cannot be executed.
  const fs::path program = fs::weakly_canonical(folder / nazwa, ec);
  if (ec || program.parent_path() != folder || !fs::is_regular_file(program, ec) ||
      ::access(program.c_str(), X_OK) != 0)
    throw EMDDEError("Brak programu serwera wydruku etykiet: " + (folder / nazwa).string());
  // No shell and no arguments.
  QProcess::startDetached(QString::fromStdString(program.string()), {}, QString::fromStdString(folder.string()));
}

// Does nothing when already connected or when no server is configured. With uruchom a missing
// server is started and a final failure is thrown; without it the caller has to look at
// GetConnected to learn the outcome.
void TDmTRVDrukarkaEtykiet::PolaczZSerwerem(bool uruchom) {
  if (DDEClient->GetConnected() || Trim(Sterownik).empty()) return;
  // The list holds the variables whose failure has already been logged, so each new connection may
  // log them once more.
  ZalogowaneZmienne->Clear();
  Zajeta = true;
  try {
    // The program started below listens under this same name.
    DDEClient->SetServiceName(NazwaSerwera());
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
            // The time is checked only after a failed attempt, so the last exception from OpenLink
            // is the one that leaves the loop.
            if (zegar.elapsed() >= 2000) throw;
            QThread::msleep(100);
          }
        }
      }
    }
    // The server learns its target printer right after connecting, before any label is sent. If
    // this write fails, the handler below closes the link again, so a connected link implies that
    // the printer was passed on.
    if (DDEClient->GetConnected()) ZapiszZmienna("drukarka", OpisDrukarki());
  } catch (...) {
    Zajeta = false;
    RozlaczZSerwerem(false);
    throw;
  }
  Zajeta = false;
}

// With zamknijSerwer the server is first taken through the closing steps. Whatever they throw is
// dropped, so the link is closed in any case.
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

// One tick of closing the server: 0 prepares the window, 1 clears the page, 2 checks for messages,
// 3 orders the shutdown, 4 checks again, 5 ends. From state 1 on, a tick that finds the server
// busy changes nothing, and the next one tries again.
void TDmTRVDrukarkaEtykiet::KrokZamykaniaSerwera(TFmTRVProgress* okno, bool& zakonczono) {
  if (okno->CzyPrzerwano()) Abort();
  zakonczono = false;
  // A failed command is shown and then passed over, so the sequence still moves on to its next
  // state.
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
      // The state is advanced before the command or check is made. If that step throws, a later
      // tick continues with the next state instead of repeating it.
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

// Sends one variable, value first. With cicho a failure is logged once per variable and connection
// and then forgotten, which suits variables a label can do without. Otherwise the link is closed,
// the failure logged and the original exception rethrown, so the next print run has to connect
// again.
void TDmTRVDrukarkaEtykiet::UstawZmienna(const AnsiString& wartosc, const AnsiString& zmienna, bool cicho) {
  AnsiString komunikat;
  std::exception_ptr blad;
  try {
    DDEClient->Poke(zmienna, wartosc);
    return;
  } catch (const Exception& e) {
    komunikat = Trim(e.Message());
    if (komunikat.empty()) komunikat = "nieznany błąd";
    // Keeping the exception itself, not just its text, lets the rethrow below preserve its type
    // for the caller's handlers.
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

// Collects the server's error first and then its warning. With pytaj the user may stop the work:
// answering No raises an abort, and after a No to the error the warning is not read. In program
// kinds 6 and 14 no box appears, but the messages are still fetched and cleared.
void TDmTRVDrukarkaEtykiet::SprawdzBladIOstrzezenie(bool pytaj) {
  const int rodzaj = Wykazy && Wykazy->Baza ? Wykazy->Baza->RodzajProgramu() : 0;
  const bool tlumione = rodzaj == 6 || rodzaj == 14;
  auto sprawdz = [&](const char* zmienna, UINT ikona) {
    AnsiString tekst;
    try {
      tekst = TekstSerwera(OdczytajZmiennaSerwera(DDEClient, zmienna));
      // Clearing the variable on the server keeps the same message from being reported again at
      // the next check. A failed read or clear counts as no message.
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

// ------------------------------------------------------------ the print run

AnsiString TDmTRVDrukarkaEtykiet::PlikFormatu(const AnsiString& format) const {
  // Only a plain file name may reach the server's path.
  if (format.find('/') != AnsiString::npos || format.find('\\') != AnsiString::npos ||
      format.find("..") != AnsiString::npos)
    throw Exception("Niedozwolona nazwa formatu etykiety '" + format + "': format musi być nazwą pliku w katalogu '" +
                    Trim(Katalog) + "'");
  AnsiString katalog = Trim(Katalog);
  // Spaces are stripped together with the separators, so "etykiety/ /" is reduced to "etykiety"
  // and format "mala" gives "etykiety/mala.dlx".
  while (!katalog.empty() && (katalog.back() == '/' || katalog.back() == '\\' || katalog.back() == ' '))
    katalog.pop_back();
  return katalog + "/" + format + ".dlx";
}

// Returns false when no run was started: nothing queued, the printer busy, or fewer labels than
// Buforowanie without wymus. With Buforowanie 8 and 5 labels queued, only a forced call prints.
// True means that a run took place, not that it succeeded, since failures within it are shown or
// dropped here. A failed connection is thrown to the caller.
bool TDmTRVDrukarkaEtykiet::DrukujKolejke(bool wymus) {
  if (IleWKolejce < 1 || Zajeta || (!wymus && IleWKolejce < Buforowanie)) return false;
  // Connecting comes before Zajeta is set, because PolaczZSerwerem clears that flag when it
  // finishes.
  PolaczZSerwerem(true);
  Zajeta = true;
  try {
    // Dropping the cached producer makes the run read contractor data afresh; the euro rate is
    // likewise read once for the whole run.
    ZwolnijKontrahenta();
    WczytajKursEuro();
    IleWydrukowano = 0;
    IleNaStronie = 0;
    OstatniPlikFormatu.clear();
    Wymuszony = wymus;
    StanWydruku = -1;
    UruchomCyklicznieZPostepem(Wykazy, true, 100,
                               [this](TFmTRVProgress* okno, bool& zakonczono) { KrokWydruku(okno, zakonczono); });
  } catch (const EAbort&) {
  } catch (const std::exception& e) {
    // The window shows the failures of its ticks; this one came before it.
    EMException::ShowExceptionNow(&e);
  }
  Zajeta = false;
  return true;
}

bool TDmTRVDrukarkaEtykiet::SerwerWolny(TFmTRVProgress* okno) {
  const AnsiString zajety = TekstSerwera(OdczytajZmiennaSerweraCicho(DDEClient, "zajety"));
  okno->UstawTekst3(zajety);
  return zajety.empty();
}

// One tick of the print run. State -1 prepares the window, 0 picks the row and its format, 1 sends
// the labels, 2 decides whether the page is full. The states follow one another within a tick
// until the server is busy; the state is then kept and the next tick resumes there.
void TDmTRVDrukarkaEtykiet::KrokWydruku(TFmTRVProgress* okno, bool& zakonczono) {
  if (okno->CzyPrzerwano()) Abort();
  zakonczono = false;
  if (StanWydruku < -1 || StanWydruku > 2) StanWydruku = 0;
  if (StanWydruku == -1) {
    okno->UstawTekst1("Wydruk etykiet na serwerze '" + Sterownik + "'");
    okno->UstawTekst2("");
    okno->UstawTekst3("");
    okno->UstawProcent(-1);
    UstawZmienna("", "blad", false);
    UstawZmienna("", "ostrzezenie", false);
    StanWydruku = 0;
  }
  if (StanWydruku == 0) {
    // IleWKolejce is not lowered as rows go out, only zeroed here once the queue is empty. An
    // unforced run that started above the threshold therefore carries on to the last row.
    if (DSKolejka->GetIsEmpty() || IleWKolejce < 1) {
      DSKolejka->Close();
      DSKolejka->Open();
      IleWKolejce = 0;
    }
    if (IleWKolejce < 1 || (!Wymuszony && IleWKolejce < Buforowanie)) {
      zakonczono = true;
      return;
    }
    DSKolejka->First();
    AnsiString nazwa = Trim(fFormat->GetAsString());
    if (nazwa.empty()) nazwa = Trim(Format);
    const AnsiString plik = PlikFormatu(nazwa);
    // The format is sent at the start of every page and whenever the file changes, not for every
    // row. The file is remembered only after the write succeeded.
    if (IleNaStronie == 0 || OstatniPlikFormatu.empty() ||
        AnsiUpperCase(plik) != AnsiUpperCase(OstatniPlikFormatu)) {
      if (!SerwerWolny(okno)) return;
      SprawdzBladIOstrzezenie(true);
      UstawZmienna(plik, "format", false);
      OstatniPlikFormatu = plik;
    }
    StanWydruku = 1;
  }
  if (StanWydruku == 1) {
    if (!SerwerWolny(okno)) return;
    SprawdzBladIOstrzezenie(true);
    DSKolejka->First();
    const int n = std::max(1, fIleEtykiet->GetAsInteger());
    int k = n;
    // Copies are limited to the room left on the page. With Buforowanie 8, 5 already on the page
    // and 10 wanted, k is 3: the row stays with 7, the page is ordered out, and the next pass
    // sends those 7. With Buforowanie 0 all copies go at once and no page command follows.
    if (Buforowanie > 0) k = std::max(1, std::min(n, Buforowanie - IleNaStronie));
    TDmTRVTowar* towar = GetTowar();
    if (fTowId->GetIsNull()) {
      // A snapshot row fills a blank record, so values of the previous label's goods do not carry
      // over. The pointer is checked against migawki_ before it is cast.
      towar->Nowy();
      void* dane = DSKolejka->GetData();
      if (migawki_.count(dane)) static_cast<TTRVTowarDlaEtykiety*>(static_cast<TObject*>(dane))->PrzepiszDoTowaru(towar);
    } else {
      towar->Wczytaj(fTowId->GetAsInteger());
    }
    okno->UstawTekst3("Wysyłanie: " + towar->GetNazwa());
    WyslijZmienneEtykiety(k);
    DDEClient->Execute("maluj");
    // The count change and the delete act on the current row, so the first row is selected again.
    // This comes after the drawing command: if sending throws, the row is still queued for a later
    // run.
    DSKolejka->First();
    if (k < n)
      fIleEtykiet->SetAsInteger(n - k);
    else
      DSKolejka->Delete();
    IleNaStronie += k;
    IleWydrukowano += k;
    okno->UstawTekst2("Wydrukowano etykiet: " + IntToStr(IleWydrukowano));
    StanWydruku = 2;
  }
  if (StanWydruku == 2) {
    if (Buforowanie < 1 || IleNaStronie < Buforowanie) {
      StanWydruku = 0;
      // A row went out and nothing is waited for: the next row's tick
      // follows at once (a busy server is still waited for tick by tick).
      okno->NastepnyTaktOdRazu();
      return;
    }
    if (!SerwerWolny(okno)) return;
    SprawdzBladIOstrzezenie(true);
    okno->UstawTekst3("wymuszenie wydruku strony...");
    DDEClient->Execute("drukuj");
    IleNaStronie = 0;
    StanWydruku = 0;
    okno->NastepnyTaktOdRazu();
  }
}

// Gives the net prices of the current label. The goods record supplies the defaults, prices stored
// in the row replace them, a barcode for several pieces multiplies them, and finally the price
// level chooses which one is shown as the retail price.
void TDmTRVDrukarkaEtykiet::PodajCenyEtykiety(AnsiString& kod, Extended& cenaEw, Extended& cenaDet,
                                              Extended& cenaHurt, Extended& cenaNoc, Extended& cenaDod) {
  TDmTRVTowar* towar = GetTowar();
  kod = towar->GetKod();
  cenaEw = towar->GetCenaEw();
  cenaDet = towar->GetCenaDet();
  cenaHurt = towar->GetCenaHurt();
  cenaNoc = towar->GetCenaNoc();
  cenaDod = towar->GetCenaDod();
  auto zamien = [](TMField* pole, Extended& cena) {
    if (!pole->GetIsNull()) cena = CenaZPola(pole);
  };
  zamien(fCenaEw, cenaEw);
  zamien(fCenaDet, cenaDet);
  zamien(fCenaHurt, cenaHurt);
  zamien(fCenaNoc, cenaNoc);
  zamien(fCenaDod, cenaDod);
  if (!fKod->GetIsNull() && !Trim(fKod->GetAsString()).empty()) {
    kod = fKod->GetAsString();
    const Extended ile = std::max<Extended>(0, fIleWKodzie->GetAsExtended());
    // Only a quantity above 1 changes the prices; the row holds 1 when none was given.
    if (PorownajIlosci(3, ile, 1) > 0) {
      const StawkaVat stawka = towar->GetStawka();
      auto razy = [&](Extended& cena) {
        // The gross price of one piece is rounded before multiplying, so the pack costs exactly
        // that many times the printed unit price. At 23% a net 0.99 is 1.22 gross and six cost
        // 7.32; multiplying the unrounded 1.2177 would give 7.31. The purchase price cenaEw is
        // simply multiplied.
        const Extended brutto = TxfTools::Round(BruttoZNetto(stawka, cena), 2);
        cena = NettoZBrutto(stawka, TxfTools::Round(brutto * ile, 2));
      };
      cenaEw *= ile;
      razy(cenaDet);
      razy(cenaHurt);
      razy(cenaNoc);
      razy(cenaDod);
    }
  }
  // Done last, so the replacement is already the price for the whole barcode quantity. Everything
  // later derived from cenaDet, including the euro price, follows this choice.
  switch (fPoziomCen->GetAsInteger()) {
    case 2: cenaDet = cenaHurt; break;
    case 3: cenaDet = cenaNoc; break;
    case 4: cenaDet = cenaDod; break;
    default: break;
  }
}

// Reads the row's document and lot details, with null giving an empty text, a zero date or a zero
// quantity.
void TDmTRVDrukarkaEtykiet::PodajDaneWiersza(AnsiString& nrDok, AnsiString& nrFaktury, AnsiString& opisPartii1,
                                             AnsiString& opisPartii2, AnsiString& opisPartii3, Extended& iloscTowaru,
                                             AnsiString& kodDostawcy, AnsiString& nazwaDostawcy, TDateTime& dataDok,
                                             TDateTime& terminWazn) {
  auto tekst = [](TMField* pole) { return pole->GetIsNull() ? AnsiString() : Trim(pole->GetAsString()); };
  nrDok = tekst(fNrDok);
  nrFaktury = tekst(fNrFakt);
  opisPartii1 = tekst(fOpisPartii1);
  opisPartii2 = tekst(fOpisPartii2);
  opisPartii3 = tekst(fOpisPartii3);
  kodDostawcy = tekst(fKodDostawcy);
  nazwaDostawcy = tekst(fNazwaDostawcy);
  dataDok = fDataDok->GetIsNull() ? 0 : TdtTools::Date(fDataDok->GetAsDateTime());
  if (!fTermWazn->GetIsNull()) {
    terminWazn = TdtTools::Date(fTermWazn->GetAsDateTime());
  } else {
    // Without an expiry date of its own, the row gets the document date plus the goods' shelf
    // days: 10 March and 30 days give 9 April. With no document date or no positive day count the
    // result is 0, meaning none.
    const int dni = fDataDok->GetIsNull() ? 0 : GetTowar()->GetTermWazn();
    terminWazn = dni > 0 ? dataDok + dni : 0;
  }
  iloscTowaru = fIloscTowaru->GetIsNull() ? 0 : fIloscTowaru->GetAsExtended();
}

// Neighbouring labels often share a producer, so the contractor module is kept and reloaded only
// when the id differs. A negative id leaves both texts empty.
void TDmTRVDrukarkaEtykiet::PodajProducenta(AnsiString& nazwa, AnsiString& kod) {
  nazwa.clear();
  kod.clear();
  const int id = GetTowar()->GetProducent();
  if (id < 0) return;
  if (!Producent) Producent = CreateDataModule<TDmTRVKontrahent>(nullptr, Wykazy);
  if (Producent->CzyNowy() || Producent->GetId() != id) Producent->Wczytaj(id);
  nazwa = Producent->GetSkrot();
  kod = Producent->GetKodKontr();
}

void TDmTRVDrukarkaEtykiet::WczytajKursEuro() {
  int walId;
  AnsiString kod, nazwa;
  Extended kurs, kursZak;
  bool aktywny;
  PodajWaluteEuro(Wykazy, walId, kod, nazwa, kurs, kursZak, aktywny);
  KursEuro = kurs;
}

// Gathers all the data first and then pokes it for k copies of the label. Name, barcode and retail
// price are sent with cicho false, so a failure there stops the label; the other variables may
// fail without stopping it. Empty values are sent too, overwriting those of the previous label.
void TDmTRVDrukarkaEtykiet::WyslijZmienneEtykiety(int k) {
  TDmTRVTowar* towar = GetTowar();
  AnsiString kod;
  Extended cenaEw, cenaDet, cenaHurt, cenaNoc, cenaDod;
  PodajCenyEtykiety(kod, cenaEw, cenaDet, cenaHurt, cenaNoc, cenaDod);
  AnsiString nrDok, nrFaktury, opis1, opis2, opis3, kodDostawcy, nazwaDostawcy;
  Extended iloscTowaru;
  TDateTime dataDok, terminWazn;
  PodajDaneWiersza(nrDok, nrFaktury, opis1, opis2, opis3, iloscTowaru, kodDostawcy, nazwaDostawcy, dataDok,
                   terminWazn);
  AnsiString producent, kodProducenta;
  PodajProducenta(producent, kodProducenta);

  const StawkaVat stawka = towar->GetStawka();
  // Prices are held net throughout, and this turns one into the gross text for the label.
  auto brutto = [&](Extended cena) { return CenaBruttoNaTekst(stawka, false, cena); };
  auto zaCalosc = [&](Extended cena) {
    Extended wynik;
    // When the goods cannot be converted to a whole unit, the price for it is sent as an empty
    // text.
    return towar->PrzeliczNaCalosc(wynik, cena) ? brutto(wynik) : AnsiString();
  };
  auto data = [](TDateTime d) { return d < 1.0 ? AnsiString() : AnsiString(TdtTools::ToString(d, 1)); };

  // The barcode with the letter of its kind.
  TMCfgParam* bezPrefiksu = Wykazy->GetParam(18, false);
  const bool obetnij = bezPrefiksu && bezPrefiksu->GetAsInteger() != 0;
  AnsiString kodKreskowy = kod;
  static const char* const litery = "EBACD";
  const int rodzaj = RozpoznajRodzajKodu(kodKreskowy, obetnij);
  // The recognised kind is the index into litery, so kind 1 gives B and kind 2 gives A. Anything
  // outside 1..4 falls back to E.
  const char litera = rodzaj >= 1 && rodzaj <= 4 ? litery[rodzaj] : 'E';

  // The retail price in euro, back to net for its gross text.
  const Extended detBrutto = TxfTools::Round(BruttoZNetto(stawka, cenaDet), 2);
  // The conversion starts from the rounded gross price, as printed: 9.99 at a rate of 4.50 gives
  // 2.22. It is turned back to net when sent, because brutto expects a net price.
  const Extended euroBrutto = TxfTools::Round(IloczynKursow(detBrutto, KursOdwrotny(KursEuro)), 2);

  AnsiString notatki, jm;
  towar->GetNotatki(notatki);
  towar->GetNazweJM(jm);

  UstawZmienna(IntToStr(k), "ilosc", true);
  UstawZmienna(towar->GetNazwa(), "nazwa", false);
  UstawZmienna(AnsiString(1, litera) + kodKreskowy, "kod_kresk", false);
  UstawZmienna(brutto(cenaDet), "cena_det", false);
  UstawZmienna(producent, "producent_ns", true);
  UstawZmienna(kodProducenta, "producent_kod", true);
  UstawZmienna(zaCalosc(cenaDet), "cena_za_", true);
  UstawZmienna(zaCalosc(cenaHurt), "cena_za_hurt", true);
  UstawZmienna(zaCalosc(cenaNoc), "cena_za_noc", true);
  UstawZmienna(towar->GetSkrot(), "nazwa_skr", true);
  UstawZmienna(brutto(cenaHurt), "cena_hurt", true);
  UstawZmienna(brutto(cenaNoc), "cena_noc", true);
  UstawZmienna(brutto(cenaDod), "cena_dod", true);
  UstawZmienna(CenaNaTekst(false, cenaEw), "cena_zak", true);
  UstawZmienna(towar->GetOpis1(), "opis_1", true);
  UstawZmienna(towar->GetOpis2(), "opis_2", true);
  UstawZmienna(towar->GetOpis3(), "opis_3", true);
  UstawZmienna(towar->GetOpis4(), "opis_4", true);
  UstawZmienna(notatki, "notatki", true);
  UstawZmienna(towar->GetIndeks1(), "sww", true);
  UstawZmienna(towar->GetIndeks2(), "pkwiu", true);
  UstawZmienna(data(Date()), "data_biez", true);
  UstawZmienna(jm, "jm", true);
  UstawZmienna(data(terminWazn), "termin_wazn", true);
  UstawZmienna(data(dataDok), "data_dok", true);
  UstawZmienna(nazwaDostawcy, "dostawca_ns", true);
  UstawZmienna(kodDostawcy, "dostawca_kod", true);
  UstawZmienna(KursNaTekst(false, KursEuro), "kurs_euro", true);
  UstawZmienna(brutto(NettoZBrutto(stawka, euroBrutto)), "cena_w_euro", true);
  UstawZmienna(nrDok, "nr_dok", true);
  UstawZmienna(nrFaktury, "nr_faktury", true);
  UstawZmienna(opis1, "opis_partii_1", true);
  UstawZmienna(opis2, "opis_partii_2", true);
  UstawZmienna(opis3, "opis_partii_3", true);
  UstawZmienna(iloscTowaru > 0 ? IloscNaTekst(towar->GetPrecyzjeJM(), true, iloscTowaru) : AnsiString(),
               "ilosc_towaru", true);
}
