// Brask's export operations end to end: the window on a real database, the
// run's fields filled as the gathering fills them, the run from the button's
// operation through the progress service, the ".pli" file compared byte by
// byte with a reference file, and the payment documents in the database.
#include "export/Fmain.h"
#include "tests/support/TestDb.h"

#include "contractors/Dtrvkont.h"
#include "context/Dwykazy.h"
#include "export/Cpelt1Plik.h"
#include "export/Przebieg.h"
#include "framework/Ftrvprgr.h"
#include "qx7data/Kmquery.h"
#include "qx7files/Mfile.h"
#include "qx7files/Mqueue.h"
#include "qx7files/Mthread.h"
#include "tests/export/DzieckoTestSupport.h"
#include "tests/export/PrzebiegOknaTestSupport.h"
#include "tests/export/ExportTestSupport.h"
#include "tests/export/FolderPrzebieguTestSupport.h"
#include "tests/support/PgKlaster.h"
#include "tests/support/Potomek.h"
#include "tests/support/LimitRozmiaruPlikow.h"
#include "tests/export/ZachowanyTestSupport.h"
#include "tests/support/WykazOknaTestSupport.h"
#include "tests/support/Wiersze.h"
#include "trvdb/Sqlconn.h"
#include "trvdb/Trvpolacz.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace trvtest;
namespace fs = std::filesystem;

namespace {

// One document of a run: its contractor, number, amount to pay in the
// currency unit (a correction below 0) and the payment date on its transfer.
struct Dokument {
  int dokId;
  int kontrId;
  const char* nrDok;
  double kwota;
  TDateTime dataPlatnosci;
  // Replicas: the shop and its contractor; -1 for a head-office document.
  int sklepId = -1;
  int sklepKontrId = -1;
};

const TDateTime D14 = 45365;  // 2024-03-14
const TDateTime D15 = 45366;  // 2024-03-15
const TDateTime D20 = 45371;  // 2024-03-20

// The window whose selection, amounts and gathering take the test's
// documents, as those steps would.
class TFrmMainRun : public TFrmMain {
public:
  using TFrmMain::TFrmMain;
  std::vector<Dokument> dokumenty;

  bool WybierzDokumenty() override {
    WybraneDokumenty.Clear();
    WybraneRepliki.Clear();
    for (const Dokument& d : dokumenty)
      if (Repliki)
        WybraneRepliki.Add(d.sklepId, d.dokId);
      else
        WybraneDokumenty.Add(d.dokId);
    return true;
  }
  bool ZmienKwoty() override {
    WyczyscKwoty();
    for (const Dokument& d : dokumenty) {
      auto* kwota = new double(d.kwota * 100);
      if (!Repliki) {
        KwotyDokumentow->Add(d.dokId, kwota);
        continue;
      }
      void* wewn = nullptr;
      if (!KwotyReplik->Contains(d.sklepId, wewn)) {
        wewn = new TVelPointerIndex(10);
        KwotyReplik->Add(d.sklepId, wewn);
      }
      static_cast<TVelPointerIndex*>(wewn)->Add(d.dokId, kwota);
    }
    return true;
  }
  void GromadzDokumenty(TFmTRVProgress*) override {
    Gromadz();
    if (poGromadzeniu) poGromadzeniu();
  }
  void GromadzRepliki(TFmTRVProgress*) override { Gromadz(); }
  // Run after the gathering of head-office documents.
  std::function<void()> poGromadzeniu;

  // Per contractor in the order of first appearance: invoices by falling
  // amount, corrections by rising amount.
  void Gromadz() {
    ZwolnijListy();
    Kontrahenci.Clear();
    ListyFaktur = new std::vector<TListaDokumentow*>;
    ListyKorekt = new std::vector<TListaDokumentow*>;
    std::map<int, int> pozycja;
    for (const Dokument& d : dokumenty) {
      if (!pozycja.count(d.kontrId)) {
        pozycja[d.kontrId] = Kontrahenci.GetCount();
        Kontrahenci.Add(d.kontrId);
        ListyFaktur->push_back(new TListaDokumentow);
        ListyKorekt->push_back(new TListaDokumentow);
      }
      auto* r = new TRekordPomocniczy;
      r->Kwota = d.kwota * 100;
      r->Tytul = d.nrDok;
      r->DataPlatnosci = d.dataPlatnosci;
      r->SklepId = d.sklepId;
      r->SklepKontrId = d.sklepKontrId;
      r->KontrId = d.kontrId;
      r->DokId = d.dokId;
      const int i = pozycja[d.kontrId];
      (r->Kwota > 0 ? (*ListyFaktur)[i] : (*ListyKorekt)[i])->Add(r);
    }
    for (TListaDokumentow* l : *ListyFaktur) l->Sort(PorownajKwotyMalejaco);
    for (TListaDokumentow* l : *ListyKorekt) l->Sort(PorownajKwotyRosnaco);
  }
};

const char* const KontoZle = "Nieprawidłowe konto kontrahenta:\r\nInny dostawca\r\n10901014\r\nCzy wysyłać?";
const char* const NiektoreKorekty =
    "Niektórych korekt dla Dostawca Bis\r\nnie da się skompensować płatności na fakturach\r\n\r\n"
    "Czy kontynuować proces dla tego kontrahenta?";
const char* const TylkoKorekty =
    "Dla kontrahenta Dostawca Trzeci\r\nznaleziono jedynie dokumenty korekt z płatnościami dla kontrahenta";
const char* const Zakonczono = "Eksport zobowiązań zakończono";

class EksportBraska : public BraskTest {
protected:
  void SetUp() override {
    BraskTest::SetUp();
    wymiana = tmp.Folder("Wymiana");
    archiwum = (tmp.Path() / "Archiwum").string();
    // The progress window waits for its worker; other modal windows are the script's.
    PrzepuszczajPostep([](TFmTRVProgress*) { Sleep(2); });
  }

  // The window with the run's folders, payer and settlement date.
  TFrmMainRun* OknoBezDanych() {
    f = Otworz<TFrmMainRun>();
    f->EdKatalogWymiany->SetText(wymiana);
    f->EdPlikEksportu->SetText("przelewy.pli");
    f->EdKatalogArchiwum->SetText(archiwum);
    f->DodajDanePlatnika(-1, "Brask Sp. z o.o.", "Dział płatności", "Główna 1", "00-001", "Warszawa",
                         "61 1090 1014 0000 0712 1981 2874", true);
    // Settlement dated by its own picker.
    f->CBDataZPrzelewu->SetChecked(false);
    f->DateTimePicker1->SetDate(D20);
    return f;
  }

  TFrmMainRun* Okno() {
    OknoBezDanych();
    Natywnie(
        "insert into Magazyn (MagId, Nazwa) values (1, 'Główny');"
        "insert into Magazyn (MagId, Nazwa) values (2, 'Sklep');"
        "insert into Kontrahent (KontrId, Nazwa, NaPrzelewie1, NaPrzelewie2, Ulica, Kod, Miasto, Bank, Konto)"
        "  values (77, 'Hurtownia Żak', 'Hurtownia Żak', 'Spółka z o.o.', 'Polna 1', '00-950', 'Warszawa',"
        "  'PKO BP', '95 1020 1026 0000 0502 0123 4567');"
        // A wrong check digit.
        "insert into Kontrahent (KontrId, Nazwa, Ulica, Kod, Miasto, Konto)"
        "  values (78, 'Inny dostawca', 'Boczna 3', '00-100', 'Radom', '62 1090 1014 0000 0712 1981 2874');"
        "insert into Kontrahent (KontrId, Nazwa, Ulica, Kod, Miasto, Bank, Konto)"
        "  values (79, 'Dostawca Bis', 'Leśna 2', '30-001', 'Kraków', 'mBank', '93116022020000000012345678');"
        "insert into Kontrahent (KontrId, Nazwa, Konto) values (80, 'Dostawca Trzeci', '93116022020000000012345678');");
    return f;
  }

  // Head-office documents: obligations are negative in the table.
  void Dokumenty(const std::vector<Dokument>& lista) {
    f->dokumenty = lista;
    for (const Dokument& d : lista) {
      const std::string id = std::to_string(d.dokId);
      Natywnie("insert into Dok (DokId, UzId, MagId, Data, DataDod, TerminPlat, KolejnyWDniu, NrDok, TypDok, Aktywny,"
               "  DoZaplaty, Zaplacono) values (" +
               id + ", 1, 2, 45300, 45300, 14, " + id + ", '" + d.nrDok + "', " + (d.kwota > 0 ? "31" : "32") +
               ", 1, " + std::to_string(-d.kwota) + ", 0);"
               "insert into DokKontr (DokId, KontrId) values (" + id + ", " + std::to_string(d.kontrId) + ");");
    }
  }

  // The usual four contractors: 77 compensates, 78 has a wrong account, 79
  // leaves a correction out, 80 has corrections only.
  void CzteryKontrahenci() {
    Dokumenty({
        {10, 77, "FA/1", 100, D14},
        {11, 77, "FA/2", 100, D15},
        {12, 77, "K/1", -150, D14},
        {20, 78, "FX/1", 70, D14},
        {30, 79, "FB/1", 100, D14},
        {31, 79, "FB/2", 30, D15},
        {32, 79, "KB/1", -90, D14},
        {33, 79, "KB/2", -60, D14},
        {40, 80, "KC/1", -20, D14},
    });
  }

  // The next case of a table: no box, row or window is left and the
  // options are gone.
  void NastepnyPrzypadek() {
    script.boxes.clear();
    Natywnie("delete from Dok; delete from DokKontr; delete from Kontrahent; delete from Magazyn;");
    delete okno;
    okno = nullptr;
    Zapisz("BRASK", {});
  }

  // The export run of the button, from the file on.
  void Eksportuj() {
    script.AcceptFile(wymiana + "/przelewy.pli");
    f->Eksport();
  }

  void Natywnie(const std::string& sql) {
    trvtest::Natywnie(*f->Baza, sql);
  }
  std::string Wartosc(const std::string& sql) { return trvtest::Wartosc(*f->Baza, sql); }
  int Ile(const std::string& tabela, const std::string& warunek = "1 = 1") {
    return std::stoi(Wartosc("select count(*) from " + tabela + " where " + warunek));
  }
  // The payment document of type 51 that settles document dokId.
  std::string Platnosc(int dokId) {
    return Wartosc("select R.DokId from Rozlicza R, Dok D where D.DokId = R.DokId and D.TypDok = 51"
                   " and R.RozliczanyDokId = " +
                   std::to_string(dokId));
  }
  std::string Pole(const std::string& dokId, const std::string& pole) {
    return Wartosc("select " + pole + " from Dok where DokId = " + dokId);
  }
  std::string Tekst(const std::string& dokId, int znaczenie) {
    return Wartosc("select Tekst from TekstDok where DokId = " + dokId +
                   " and Znaczenie = " + std::to_string(znaczenie));
  }
  std::string Wzor(const std::string& nazwa) {
    return ReadFile((SourceDir() / "tests/export/data" / nazwa).string());
  }
  // The files of the export folder.
  std::vector<std::string> PlikiWymiany() { return Pliki(wymiana); }
  std::vector<std::string> PlikiArchiwum() {
    std::vector<std::string> p;
    if (!fs::exists(archiwum)) return p;
    for (const auto& e : fs::directory_iterator(archiwum)) p.push_back(e.path().string());
    return p;
  }

  // The run of the four contractors with combined transfers, settled: the
  // file and the payment documents it leaves.
  // A run into a folder as deep as the file system takes: its record holds
  // the whole path and the run goes through.
  void GlebokiFolder() {
    fs::path folder = wymiana;
    for (int i = 0; i < 5; ++i) folder /= "Przelewy dostawców " + std::string(200, static_cast<char>('a' + i));
    fs::create_directories(folder);
    wymiana = folder.string();
    ASSERT_GT(wymiana.size(), 1000u);
    Okno();
    Dokumenty({{10, 77, "FA/1", 100, D14}});
    script.AnswerBox(IDOK);  // the end
    Eksportuj();
    EXPECT_EQ(Teksty(), (std::vector<std::string>{Zakonczono}));
    EXPECT_TRUE(fs::exists(wymiana + "/przelewy.pli"));
    EXPECT_EQ(Ile("Dok", "TypDok = 51"), 1);
    EXPECT_EQ(Ile("EksportPrzebieg"), 0);
  }

  void LaczoneZRozliczeniem() {
    Okno();
    CzteryKontrahenci();
    script.AnswerBox(IDNO);   // 78's account: skip it
    script.AnswerBox(IDYES);  // 79: go on
    script.AnswerBox(IDOK);   // 80: corrections only
    script.AnswerBox(IDOK);   // the end
    Eksportuj();
    EXPECT_EQ(Teksty(), (std::vector<std::string>{KontoZle, NiektoreKorekty, TylkoKorekty, Zakonczono}));
    for (const TMessageBoxInfo& b : script.boxes)
      if (b.Text != Zakonczono) {
        EXPECT_EQ(b.Caption, "Uwaga");
      }
    EXPECT_EQ(script.boxes[1].Icon, static_cast<UINT>(MB_ICONQUESTION));
    EXPECT_EQ(script.boxes[2].Icon, static_cast<UINT>(MB_ICONWARNING));

    // 50.00 titled K/1,FA/1,FA/2 and 40.00 whose -60.00 stays out.
    EXPECT_EQ(ReadFile(wymiana + "/przelewy.pli"), Wzor("laczone_latin2.pli"));
    EXPECT_EQ(PlikiWymiany(), std::vector<std::string>{"przelewy.pli"}) << "no temporary file is left";
    const auto kopie = PlikiArchiwum();
    ASSERT_EQ(kopie.size(), 1u);
    EXPECT_EQ(ReadFile(kopie[0]), Wzor("laczone_latin2.pli"));

    EXPECT_EQ(Ile("Dok", "TypDok = 51"), 2);
    const std::string p77 = Platnosc(10);
    ASSERT_FALSE(p77.empty());
    EXPECT_EQ(Platnosc(11), p77);
    EXPECT_EQ(Platnosc(12), p77);
    EXPECT_EQ(Ile("Rozlicza", "DokId = " + p77), 3);
    EXPECT_EQ(Ile("Rozlicza", "DokId = " + p77 + " and RozliczanyDokId = 12 and Rozliczenie = 150"), 1);
    EXPECT_EQ(Ile("Rozlicza", "DokId = " + p77 + " and RozliczanyDokId = 10 and Rozliczenie = -100"), 1);
    EXPECT_EQ(Pole(p77, "Zaplacono"), "-50");
    EXPECT_EQ(Pole(p77, "Opcja1"), "1");
    EXPECT_EQ(Pole(p77, "Data"), "45371");
    EXPECT_EQ(Pole(p77, "FormaPlat"), "1");
    EXPECT_EQ(Wartosc("select KontrId from DokKontr where DokId = " + p77), "77");
    EXPECT_EQ(Tekst(p77, 17), "Rozliczono w MultiCash, dokument nr.: FA/1, FA/2, K/1");
    EXPECT_EQ(Tekst(p77, 18), "FA/1, FA/2, K/1");
    EXPECT_EQ(Tekst(p77, 1), "Hurtownia Żak");
    EXPECT_EQ(Tekst(p77, 2), "Spółka z o.o.");
    EXPECT_EQ(Pole("10", "Zaplacono"), "-100");
    EXPECT_EQ(Pole("12", "Zaplacono"), "150");

    const std::string p79 = Platnosc(30);
    ASSERT_FALSE(p79.empty());
    EXPECT_NE(p79, p77);
    EXPECT_EQ(Ile("Rozlicza", "DokId = " + p79), 3);
    EXPECT_EQ(Pole(p79, "Zaplacono"), "-40");
    EXPECT_EQ(Tekst(p79, 18), "FB/1, FB/2, KB/1");
    EXPECT_EQ(Platnosc(33), "") << "-60.00 is neither exported nor settled";
    EXPECT_EQ(Pole("33", "Zaplacono"), "0");
    EXPECT_EQ(Platnosc(20), "") << "the skipped contractor";
    EXPECT_EQ(Platnosc(40), "") << "corrections only";
    EXPECT_TRUE(f->WybraneDokumenty.GetIsEmpty()) << "the settled set is handed on and emptied";
  }

  TFrmMainRun* f = nullptr;
  std::string wymiana, archiwum;
};


// ---------------------------------------------------------------- combined transfers

TEST_F(EksportBraska, CombinedTransfersCompensateCorrectionsAndSettlePerContractor) { LaczoneZRozliczeniem(); }

// The same run on a PostgreSQL server: the same file byte for byte and the
// same payment documents.
class EksportBraskaNaSerwerze : public EksportBraska {
protected:
  void SetUp() override {
    EksportBraska::SetUp();
    TRV_WYMAGA_POSTGRESQL();
    dbPath = PgKlaster::Wspolny().NowaBazaZeSchematem("trv_brask");
    setenv("TRV_DB", dbPath.c_str(), 1);
  }
};

TEST_F(EksportBraskaNaSerwerze, CombinedTransfersCompensateCorrectionsAndSettlePerContractor) {
  LaczoneZRozliczeniem();
  EXPECT_NE(f->Baza->GetNazwaPolaczenia().find("postgresql://"), std::string::npos);
}

TEST_F(EksportBraska, AFolderAsDeepAsTheFileSystemTakesIsExportedInto) { GlebokiFolder(); }

// The same on a server database made while the run record's columns had a
// width: they are widened when the program opens it.
TEST_F(EksportBraskaNaSerwerze, AFolderAsDeepAsTheFileSystemTakesIsExportedIntoOnAnOlderDatabase) {
  {
    TTRVBazaDanych dawna(4, "test");
    dawna.Polacz(dbPath, 3, "", "", false);
    auto* c = static_cast<TTRVPolaczenie*>(dawna.GetPolaczenie());
    c->ExecuteNative("alter table eksportprzebieg alter column program type varchar(40)");
    for (const char* kolumna : {"plik", "archiwum", "pliktymczasowy", "archiwumtymczasowe"})
      c->ExecuteNative(std::string("alter table eksportprzebieg alter column ") + kolumna + " type varchar(1000)");
  }
  GlebokiFolder();
}

TEST_F(EksportBraska, WithoutSettlementNothingIsWrittenToTheDatabase) {
  Okno();
  CzteryKontrahenci();
  f->CBRozliczWyslane->SetChecked(false);
  for (int odp : {IDNO, IDYES, IDOK, IDOK}) script.AnswerBox(odp);
  Eksportuj();
  EXPECT_EQ(ReadFile(wymiana + "/przelewy.pli"), Wzor("laczone_latin2.pli"));
  EXPECT_EQ(Ile("Dok", "TypDok = 51"), 0);
  EXPECT_EQ(Ile("Rozlicza"), 0);
}

// ---------------------------------------------------------------- one transfer per document

TEST_F(EksportBraska, OneTransferPerInvoiceEachSettledByItsOwnPayment) {
  Okno();
  CzteryKontrahenci();
  f->CBLaczZobowDostawcy->SetChecked(false);
  script.AnswerBox(IDNO);  // 78's account
  script.AnswerBox(IDOK);  // the end
  Eksportuj();
  EXPECT_EQ(Teksty(), (std::vector<std::string>{KontoZle, Zakonczono})) << "corrections raise no question";
  EXPECT_EQ(ReadFile(wymiana + "/przelewy.pli"), Wzor("pojedyncze_latin2.pli"));

  EXPECT_EQ(Ile("Dok", "TypDok = 51"), 4);
  for (int dokId : {10, 11, 30, 31}) {
    SCOPED_TRACE(dokId);
    const std::string p = Platnosc(dokId);
    ASSERT_FALSE(p.empty());
    EXPECT_EQ(Ile("Rozlicza", "DokId = " + p), 1);
    EXPECT_EQ(Pole(p, "Opcja1"), "1");
    EXPECT_EQ(Pole(p, "Zaplacono"), Pole(std::to_string(dokId), "Zaplacono"));
    const std::string nr = Pole(std::to_string(dokId), "NrDok");
    EXPECT_EQ(Tekst(p, 17), "Rozliczono w MultiCash, dokument nr.: " + nr);
  }
  EXPECT_EQ(Pole(Platnosc(31), "Zaplacono"), "-30");
  EXPECT_EQ(Pole(Platnosc(11), "Data"), "45366") << "the transfer's payment date";
  for (int dokId : {12, 20, 32, 33, 40}) EXPECT_EQ(Platnosc(dokId), "") << dokId;
}

TEST_F(EksportBraska, ASkippedContractorStillMovesThePercentAndSettlingShowsItsLine) {
  Okno();
  Dokumenty({{20, 78, "FX/1", 70, D14}, {10, 77, "FA/1", 100, D14}, {11, 77, "FA/2", 100, D15}});
  f->WybierzDokumenty();
  f->ZmienKwoty();
  f->Gromadz();
  script.AcceptFile(wymiana + "/przelewy.pli");
  ASSERT_TRUE(f->OtworzPlikEksportu(""));
  // The operation called directly on a progress window that is not shown:
  // what it reports stays in the window's queue.
  auto okno = std::make_unique<TFmTRVProgress>(nullptr, true, nullptr, nullptr, f->Wykazy);
  script.AnswerBox(IDNO);
  f->EksportujPojedynczo(okno.get());
  EXPECT_EQ(f->PlikEksportu, nullptr) << "the operation closes the files";
  std::vector<std::string> komunikaty;
  while (auto* k = static_cast<TTRVProgressMessage*>(okno->Queue->Get(0))) {
    komunikaty.push_back(std::to_string(k->Rodzaj) + ":" + k->Tekst);
    delete k;
  }
  // The refused contractor shows no percent of its own; FA/1's counts it.
  // A settlement keeps the run's percent: the bar never falls back to 0.
  EXPECT_EQ(komunikaty, (std::vector<std::string>{"0:Łączenie zobowiązań i rozliczanie dokumentów", "3:0", "3:66",
                                                  "0:Rozliczanie dokumentów", "3:100", "0:Rozliczanie dokumentów"}));
  EXPECT_EQ(Ile("Dok", "TypDok = 51"), 2);
}

TEST_F(EksportBraska, CombinedTransfersFromAnInvoiceOnGoIntoTheSettledSet) {
  Okno();
  Dokumenty({{10, 77, "FA/1", 300, D14}, {11, 77, "FA/2", 200, D14}, {12, 77, "FA/3", 100, D15}});
  f->WybierzDokumenty();
  f->ZmienKwoty();
  f->Gromadz();
  f->WybraneDokumenty.Clear();
  script.AcceptFile(wymiana + "/przelewy.pli");
  ASSERT_TRUE(f->OtworzPlikEksportu(""));
  auto kontrahent = MakeDataModule<TDmTRVKontrahent>(nullptr, f->Wykazy);
  kontrahent->Wczytaj(77);
  f->RozbijKonto(kontrahent->GetKonto(), f->NrBankuOdbiorcy, f->KontoOdbiorcy);
  f->Faktury = (*f->ListyFaktur)[0];
  f->ZapiszPrzelewyLaczone(1, kontrahent.get());
  f->ZamknijPliki();
  const std::string linia = ReadFile(NazwaTymczasowa(wymiana + "/przelewy.pli"));
  EXPECT_EQ(linia.substr(0, 19), "110,20240315,30000,");
  EXPECT_NE(linia.find("\"FA/2,FA/3|||\""), std::string::npos) << linia;
  ASSERT_EQ(f->WybraneDokumenty.GetCount(), 2);
  EXPECT_EQ(f->WybraneDokumenty.GetValues(0), 11);
  EXPECT_EQ(f->WybraneDokumenty.GetValues(1), 12);
  EXPECT_EQ(f->LiniaOdbiorcy1, "Hurtownia \xBD" "ak") << "the payee's lines in the file's code page";
}

// ---------------------------------------------------------------- stopping and errors

TEST_F(EksportBraska, YesToStopAtTheFirmsAccountEndsTheRunAndRemovesTheEmptiedFiles) {
  for (bool laczac : {true, false}) {
    SCOPED_TRACE(laczac);
    Okno();
    if (!laczac) f->EdPlikEksportu->SetText("inny.pli");
    Dokumenty({{10 + laczac, 77, "FA/1", 100, D14}});
    f->CBLaczZobowDostawcy->SetChecked(laczac);
    f->DanePlatnikow.erase(-1);
    script.AnswerBox(IDYES);
    script.AcceptFile(wymiana + "/" + f->EdPlikEksportu->GetText());
    f->Eksport();
    EXPECT_EQ(Teksty(), std::vector<std::string>{"Brak konta firmy\r\nCzy przerwać?"});
    EXPECT_TRUE(PlikiWymiany().empty()) << "neither the file nor its temporary copy";
    EXPECT_TRUE(PlikiArchiwum().empty()) << "the emptied archive copy is gone";
    EXPECT_EQ(Ile("Dok", "TypDok = 51"), 0);
    EXPECT_EQ(f->PlikEksportu, nullptr);
    EXPECT_TRUE(TakeExceptions().empty());
    EXPECT_NE(Wczytaj("BRASK").Znajdz("ParNazwaPliku"), nullptr) << "the options are saved";
    NastepnyPrzypadek();
  }
}

// "Nie" to the only contractor's doubtful account: no transfer, so no empty
// file under the name (nor an archive copy), and the message says why. The
// question puts its default on "Nie".
TEST_F(EksportBraska, NoToTheOnlyTransferLeavesNoFileAndSaysSo) {
  for (bool laczac : {true, false}) {
    SCOPED_TRACE(laczac);
    Okno();
    Dokumenty({{20 + laczac, 78, "FX/1", 70, D14}});
    f->CBLaczZobowDostawcy->SetChecked(laczac);
    script.AnswerBox(IDNO);
    script.AnswerBox(IDOK);
    Eksportuj();
    EXPECT_EQ(Teksty(), (std::vector<std::string>{KontoZle, "Nie wyeksportowano żadnego przelewu, plik eksportu " +
                                                               wymiana + "/przelewy.pli nie został zapisany."}));
    ASSERT_EQ(script.boxes.size(), 2u);
    EXPECT_EQ(script.boxes[0].DefaultButton, IDNO);
    EXPECT_TRUE(PlikiWymiany().empty());
    EXPECT_TRUE(PlikiArchiwum().empty());
    EXPECT_EQ(Ile("Dok", "TypDok = 51"), 0);
    EXPECT_EQ(Ile("EksportPrzebieg"), 0);
    NastepnyPrzypadek();
  }
}

TEST_F(EksportBraska, NoToStopAtAWrongFirmAccountGoesOn) {
  Okno();
  Dokumenty({{10, 77, "FA/1", 100, D14}});
  f->DodajDanePlatnika(-1, "Brask", "", "", "", "", "61 1090 1014", true);
  script.AnswerBox(IDNO);
  script.AnswerBox(IDOK);
  Eksportuj();
  EXPECT_EQ(Teksty(), (std::vector<std::string>{"Nieprawidłowe konto firmy: 61 1090 1014\r\nCzy przerwać?",
                                                Zakonczono}));
  EXPECT_TRUE(fs::exists(wymiana + "/przelewy.pli"));
  EXPECT_EQ(Ile("Dok", "TypDok = 51"), 1);
}

class Przerwanie : public EksportBraska, public ::testing::WithParamInterface<bool> {};

TEST_P(Przerwanie, TheFileKeepsExactlyTheSettledTransfersAndTheUserHearsWhereTheyAre) {
  const bool laczac = GetParam();
  {
    Okno();
    CzteryKontrahenci();
    f->CBLaczZobowDostawcy->SetChecked(laczac);
    // The person presses "Przerwij" while 78's account question is up, then
    // answers it with Yes.
    auto zwykly = Application->Script.MessageBoxHook;
    Application->Script.MessageBoxHook = [zwykly](const TMessageBoxInfo& b) {
      if (b.Text == KontoZle) NacisnijPrzerwij();
      return zwykly(b);
    };
    script.AnswerBox(IDYES);
    script.AnswerBox(IDOK);
    Eksportuj();
    Application->Script.MessageBoxHook = zwykly;
    // One by one the stop comes before 78's invoice; combined, 78's group is
    // written and settled whole and the stop comes before 79.
    const auto kopie = PlikiArchiwum();
    ASSERT_EQ(kopie.size(), 1u);
    ASSERT_EQ(script.boxes.size(), 2u);
    EXPECT_EQ(script.boxes[1].Text,
              "Eksport nie został zakończony.\r\nPrzelewy rozliczonych dokumentów zapisano w pliku " + wymiana +
                  "/przelewy.pli (przelewów: 2, dokumentów: " + (laczac ? "4" : "2") +
                  ").\r\nKopia archiwalna: " + kopie[0] + ".\r\nRozliczono dokumenty: " +
                  std::string(laczac ? "K/1, FA/1, FA/2, FX/1" : "FA/1, FA/2"));
    EXPECT_EQ(script.boxes[1].Caption, "Uwaga");
    EXPECT_EQ(PlikiWymiany(), std::vector<std::string>{"przelewy.pli"}) << "no temporary file is left";
    const std::string plik = ReadFile(wymiana + "/przelewy.pli");
    EXPECT_EQ(std::count(plik.begin(), plik.end(), '\n'), 2);
    EXPECT_EQ(ReadFile(kopie[0]), plik);
    // The first transfer as the uninterrupted run writes it.
    const std::string wzor = Wzor(laczac ? "laczone_latin2.pli" : "pojedyncze_latin2.pli");
    EXPECT_EQ(plik.substr(0, plik.find('\n') + 1), wzor.substr(0, wzor.find('\n') + 1));
    EXPECT_EQ(Ile("Dok", "TypDok = 51"), 2);
    EXPECT_EQ(Platnosc(20).empty(), !laczac);
    EXPECT_EQ(Platnosc(30), "");
    EXPECT_EQ(Ile("EksportPrzebieg"), 0) << "the run's record goes with its finished file";
    EXPECT_TRUE(TakeExceptions().empty()) << "a stop is silent";
  }
}

INSTANTIATE_TEST_SUITE_P(Eksport, Przerwanie, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "Laczac" : "Pojedynczo"; });

TEST_F(EksportBraska, AnErrorLeavesTheSettledTransfersUnderTheFilesNameAndSaysSo) {
  Okno();
  // Contractor 90 does not exist: its load fails after 77 was settled.
  Dokumenty({{10, 77, "FA/1", 100, D14}, {50, 90, "FZ/1", 10, D14}});
  f->CBLaczZobowDostawcy->SetChecked(false);
  script.AnswerBox(IDOK);
  Eksportuj();
  EXPECT_EQ(TakeExceptions().size(), 1u);
  const auto kopie = PlikiArchiwum();
  ASSERT_EQ(kopie.size(), 1u);
  ASSERT_EQ(script.boxes.size(), 1u);
  EXPECT_EQ(script.boxes[0].Text, "Eksport nie został zakończony.\r\nPrzelewy rozliczonych dokumentów zapisano w pliku " +
                                      wymiana + "/przelewy.pli (przelewów: 1, dokumentów: 1).\r\nKopia archiwalna: " +
                                      kopie[0] + ".\r\nRozliczono dokumenty: FA/1");
  EXPECT_EQ(PlikiWymiany(), std::vector<std::string>{"przelewy.pli"});
  const std::string plik = ReadFile(wymiana + "/przelewy.pli");
  EXPECT_EQ(std::count(plik.begin(), plik.end(), '\n'), 1);
  EXPECT_NE(plik.find("\"FA/1|||\""), std::string::npos) << plik;
  EXPECT_EQ(ReadFile(kopie[0]), plik);
  EXPECT_EQ(Ile("Dok", "TypDok = 51"), 1);
}

// A finished bank file of an earlier run may hold settled transfers not yet
// sent: exporting again under its name keeps it beside the new one under the
// time it was written and says so; a kept file of that name is never
// replaced, and a file another program writes under the name while the run
// goes stays too.
TEST_F(EksportBraska, AnEarlierFinishedFileIsKeptBesideTheNewOneAndNoKeptFileIsReplaced) {
  Okno();
  Dokumenty({{10, 77, "FA/1", 100, D14}});
  f->CBLaczZobowDostawcy->SetChecked(false);
  const std::string plik = wymiana + "/przelewy.pli";
  WriteFile(plik, "plik wcześniejszego eksportu\r\n");
  const std::string zachowany = NazwaZachowanego(plik);
  WriteFile(zachowany, "zachowany wcześniej\r\n");
  PunktPrzebiegu = [&](TPunktPrzebiegu p, int) {
    if (p == TPunktPrzebiegu::Rozliczenie) WriteFile(plik, "plik innego programu\r\n");
  };
  script.AnswerBox(IDOK);  // the file exists: replace it
  script.AnswerBox(IDOK);
  Eksportuj();
  PunktPrzebiegu = nullptr;
  script.VerifyAllUsed();
  ASSERT_EQ(Teksty().size(), 2u);
  EXPECT_EQ(Teksty()[0], "Plik " + plik + " już istnieje. Czy usunąć go?");
  const std::string koniec = Teksty()[1];
  EXPECT_EQ(koniec.rfind(std::string(Zakonczono) + "\r\nWcześniejszy plik " + plik + " zachowano pod nazwą " +
                             zachowany + "_2; nie pochodzi z tego eksportu.\r\nWcześniejszy plik " + plik +
                             " zachowano pod nazwą ",
                         0),
            0u)
      << koniec;
  std::map<std::string, std::string> tresci;
  for (const std::string& nazwa : PlikiWymiany()) tresci[ReadFile(wymiana + "/" + nazwa)] = nazwa;
  EXPECT_EQ(tresci.size(), 4u) << "the run's file and three kept ones";
  EXPECT_EQ(tresci["zachowany wcześniej\r\n"], fs::path(zachowany).filename().string());
  EXPECT_EQ(tresci["plik wcześniejszego eksportu\r\n"], fs::path(zachowany).filename().string() + "_2");
  const std::string innego = tresci["plik innego programu\r\n"];
  ASSERT_FALSE(innego.empty());
  EXPECT_NE(koniec.find(" zachowano pod nazwą " + wymiana + "/" + innego + "; nie pochodzi z tego eksportu."),
            std::string::npos)
      << koniec;
  EXPECT_NE(ReadFile(plik).find("FA/1"), std::string::npos);
  EXPECT_FALSE(Platnosc(10).empty());
}

// The run's record cannot be written once the files are open: the error is
// the one shown, the user is told where the earlier file went, and the
// options are saved.
TEST_F(EksportBraska, ARunWhoseRecordCannotBeWrittenSaysWhereTheEarlierFileIs) {
  Okno();
  Dokumenty({{10, 77, "FA/1", 100, D14}});
  Natywnie("create trigger BladPrzebiegu before insert on EksportPrzebieg"
           " begin select raise(abort, 'awaria zapisu'); end;");
  const std::string plik = wymiana + "/przelewy.pli";
  WriteFile(plik, "poprzedni plik");
  const std::string zachowany = NazwaZachowanego(plik);
  script.AnswerBox(IDOK);  // the file exists: replace it
  script.AnswerBox(IDOK);
  script.AcceptFile(plik);
  std::string blad;
  try {
    f->Eksport();
    ADD_FAILURE() << "the run ends with an error";
  } catch (const std::exception& e) {
    blad = e.what();
  }
  EXPECT_NE(blad.find("awaria zapisu"), std::string::npos) << blad;
  EXPECT_EQ(Teksty(), (std::vector<std::string>{"Plik " + plik + " już istnieje. Czy usunąć go?",
                                                "Eksport nie został zakończony, plik eksportu " + plik +
                                                    " nie został zapisany.\r\nWcześniejszy plik " + plik +
                                                    " zachowano pod nazwą " + zachowany +
                                                    "; nie pochodzi z tego eksportu."}));
  EXPECT_EQ(PlikiWymiany(), std::vector<std::string>{fs::path(zachowany).filename().string()})
      << "no temporary file is left";
  EXPECT_EQ(ReadFile(zachowany), "poprzedni plik");
  EXPECT_TRUE(PlikiArchiwum().empty());
  EXPECT_EQ(Ile("Dok", "TypDok = 51"), 0);
  EXPECT_NE(Wczytaj("BRASK").Znajdz("ParNazwaPliku"), nullptr) << "the options are saved";
}

TEST_F(EksportBraska, AFileThatCannotTakeItsNameStillSavesTheOptions) {
  Okno();
  Dokumenty({{10, 77, "FA/1", 100, D14}});
  // A folder takes the export file's name while the run goes on.
  f->poGromadzeniu = [this] { fs::create_directories(wymiana + "/przelewy.pli/zajety"); };
  script.AcceptFile(wymiana + "/przelewy.pli");
  EXPECT_THROW(f->Eksport(), Exception);
  EXPECT_TRUE(Teksty().empty()) << "no closing message";
  const std::string tymczasowa = NazwaTymczasowa(wymiana + "/przelewy.pli");
  ASSERT_FALSE(tymczasowa.empty());
  EXPECT_TRUE(fs::exists(tymczasowa)) << "the transfers stay in the temporary file";
  EXPECT_NE(ReadFile(tymczasowa).find("\"FA/1|||\""), std::string::npos);
  UsunPlikTymczasowy(wymiana + "/przelewy.pli");
  EXPECT_NE(Wczytaj("BRASK").Znajdz("ParNazwaPliku"), nullptr) << "the options are saved";
}

// When the options cannot be saved after that failure either, the failed
// rename is still what the person is shown, the failed save added to it.
TEST_F(EksportBraska, AFailingSaveOfTheOptionsKeepsTheFirstError) {
  Okno();
  Dokumenty({{10, 77, "FA/1", 100, D14}});
  for (const std::string zdarzenie : {"insert", "update"})
    Natywnie("create trigger BlokadaKonfig_" + zdarzenie + " before " + zdarzenie +
             " on Konfig begin select raise(abort, 'zapis ustawień zablokowany'); end;");
  f->poGromadzeniu = [this] { fs::create_directories(wymiana + "/przelewy.pli/zajety"); };
  script.AcceptFile(wymiana + "/przelewy.pli");
  EMException::Texts teksty;
  try {
    f->Eksport();
    ADD_FAILURE() << "the run ends with an error";
  } catch (const std::exception& e) {
    teksty = EMException::TextsOf(&e);
  }
  EXPECT_NE(teksty.message.find(NazwaTymczasowa(wymiana + "/przelewy.pli")), std::string::npos) << teksty.message;
  EXPECT_NE(teksty.description.find("Następnie nie powiodło się także porządkowanie: "), std::string::npos)
      << teksty.description;
  EXPECT_NE(teksty.description.find("zapis ustawień zablokowany"), std::string::npos) << teksty.description;
  UsunPlikTymczasowy(wymiana + "/przelewy.pli");
}

// ---------------------------------------------------------------- shop replicas

class EksportReplik : public EksportBraska {
protected:
  void Repliki() {
    Okno();
    f->Wykazy->CentralaSieci = true;
    f->Repliki = true;
    Natywnie(
        "insert into Kontrahent (KontrId, Nazwa) values (3, 'Sklep 1');"
        "insert into Kontrahent (KontrId, Nazwa) values (4, 'Sklep 2');"
        "insert into Sklep (SklepId, NrSklepu, MagId) values (3, 1, 2);"
        "insert into Sklep (SklepId, NrSklepu, MagId) values (4, 2, 2);"
        "insert into SklepKontr (SklepId, SklepKontrId, KontrId, Nazwa, NaPrzelewie1, NaPrzelewie2, Ulica, Kod,"
        "  Miasto, Bank, Konto) values (3, 8, 77, 'Żak w sklepie', 'Żak sklepowy', 'Dział zakupów', 'Leśna 5',"
        "  '90-002', 'Łódź', 'Pekao', '95 1020 1026 0000 0502 0123 4567');"
        "insert into SklepKontr (SklepId, SklepKontrId, KontrId, Nazwa, Konto)"
        "  values (4, 5, 77, 'Żak w drugim', '95 1020 1026 0000 0502 0123 4567');"
        "insert into SklepDok (SklepId, SklepDokId, DokId, SklepKontrId, Data, DataDod, DataPom, NrDok, TypDok,"
        "  Aktywny, DoZaplaty, Zaplacono, Zmiana)"
        "  values (3, 40, null, 8, 45300, 45301, 45302, 'S/1/24', 31, 1, -120.00, 0, 1);"
        "insert into SklepDok (SklepId, SklepDokId, DokId, SklepKontrId, Data, DataDod, DataPom, NrDok, TypDok,"
        "  Aktywny, DoZaplaty, Zaplacono, Zmiana)"
        "  values (4, 50, null, 5, 45300, 45301, 45302, 'S/2/24', 31, 1, -30.00, 0, 1);");
    // Two shops paying from one account; their names carry Polish letters.
    f->DodajDanePlatnika(3, "Sklep Żółw", "Oddział Łódź", "Łąkowa 3", "90-001", "Łódź",
                         "61 1090 1014 0000 0712 1981 2874", true);
    f->DodajDanePlatnika(4, "Sklep Łoś", "", "Polna 9", "90-002", "Łódź", "61 1090 1014 0000 0712 1981 2874", true);
    // The gathering's head-office contractor of each replica.
    f->dokumenty = {{40, 77, "S/1/24", 120, D14, 3, 8}, {50, 77, "S/2/24", 30, D15, 4, 5}};
  }
  std::string Wskaznikowy(int sklepId, int sklepDokId) {
    return Wartosc("select DokId from SklepDok where SklepId = " + std::to_string(sklepId) +
                   " and SklepDokId = " + std::to_string(sklepDokId));
  }
};

TEST_F(EksportReplik, ShopsWithOnePayerAccountShareATransferAndThePaymentKeepsTheSystemsText) {
  Repliki();
  f->CBKontoSklepu->SetChecked(true);
  script.AnswerBox(IDOK);
  Eksportuj();
  EXPECT_EQ(Teksty(), std::vector<std::string>{Zakonczono});
  EXPECT_EQ(ReadFile(wymiana + "/przelewy.pli"), Wzor("repliki_latin2.pli"));
  EXPECT_EQ(Ile("Dok", "TypDok = 51"), 1);
  const std::string w40 = Wskaznikowy(3, 40), w50 = Wskaznikowy(4, 50);
  ASSERT_FALSE(w40.empty());
  const std::string p = Platnosc(std::stoi(w40));
  ASSERT_FALSE(p.empty());
  EXPECT_EQ(Platnosc(std::stoi(w50)), p);
  EXPECT_EQ(Pole(p, "Zaplacono"), "-150");
  EXPECT_EQ(Tekst(p, 18), "S/1/24, S/2/24");
  // The shop texts of the last replica, as the system holds them (the file
  // has them in Latin II).
  EXPECT_EQ(Tekst(p, 126), "4;;;");
  EXPECT_EQ(Tekst(p, 122), "Sklep Łoś");
  EXPECT_EQ(Tekst(p, 125), "61109010140000071219812874");
}

TEST_F(EksportReplik, OneByOneTheShopsCopyOfTheContractorIsThePayee) {
  Repliki();
  f->CBLaczZobowDostawcy->SetChecked(false);
  f->CBKontoUznawane->SetChecked(true);
  f->CBAdresSklepu->SetChecked(true);
  f->dokumenty.pop_back();
  script.AnswerBox(IDOK);
  Eksportuj();
  EXPECT_EQ(Teksty(), std::vector<std::string>{Zakonczono});
  EXPECT_EQ(ReadFile(wymiana + "/przelewy.pli"), Wzor("replika_uznawane_latin2.pli"));
  const std::string p = Platnosc(std::stoi(Wskaznikowy(3, 40)));
  ASSERT_FALSE(p.empty());
  EXPECT_EQ(Wartosc("select KontrId from DokKontr where DokId = " + p), "77");
  EXPECT_EQ(Tekst(p, 126), ";3;3;8");
  EXPECT_EQ(Tekst(p, 124), "Łąkowa 3 90-001 Łódź");
  EXPECT_EQ(Tekst(p, 1), "Żak sklepowy");
  EXPECT_EQ(Pole(p, "Zaplacono"), "-120");
}

// ---------------------------------------------------------------- the temporary file

TEST(PlikEksportu, TheTemporaryFileBecomesTheExportFileOnlyWhenTheRunEndsWell) {
  trvtest::TempDir tmp;
  const std::string plik = (tmp.Path() / "przelewy.pli").string();
  const std::string kopia = (tmp.Path() / "kopia.pli").string();
  EXPECT_EQ(NazwaTymczasowa(plik), "") << "none before it is made";

  WriteFile(plik, "stary\r\n");
  UtworzPlikTymczasowy(plik)->WriteLine("110");
  const std::string tymczasowa = NazwaTymczasowa(plik);
  EXPECT_EQ(fs::path(tymczasowa).parent_path(), tmp.Path()) << "beside the file";
  EXPECT_EQ(ReadFile(tymczasowa), "110\r\n");
  EXPECT_EQ(ReadFile(plik), "stary\r\n") << "the file stays until the run ends well";
  ZakonczPlikEksportu(plik, "", true);
  EXPECT_EQ(ReadFile(plik), "110\r\n");
  EXPECT_FALSE(fs::exists(tymczasowa));
  EXPECT_EQ(NazwaTymczasowa(plik), "");

  fs::remove(plik);
  UtworzPlikTymczasowy(plik)->WriteLine("110");
  const std::string druga = NazwaTymczasowa(plik);
  EXPECT_NE(druga, tymczasowa) << "every run's name is new";
  WriteFile(kopia, "");
  ZakonczPlikEksportu(plik, kopia, false);
  EXPECT_FALSE(fs::exists(plik));
  EXPECT_FALSE(fs::exists(druga));
  EXPECT_FALSE(fs::exists(kopia)) << "an empty copy goes";
  WriteFile(kopia, "110\r\n");
  ZakonczPlikEksportu(plik, kopia, false);
  EXPECT_TRUE(fs::exists(kopia)) << "a copy with transfers stays";

  EXPECT_THROW(ZakonczPlikEksportu(plik, "", true), Exception) << "nothing to rename";
}

TEST(PlikEksportu, NoFilePlantedUnderAGuessableNameIsFollowedOrOverwritten) {
  trvtest::TempDir tmp;
  const std::string plik = (tmp.Path() / "przelewy.pli").string();
  const std::string cudzy = (tmp.Path() / "cudzy.txt").string();
  WriteFile(cudzy, "cudze dane\n");
  // The names a predictable scheme would use, a link and a file.
  fs::create_symlink(cudzy, plik + ".tmp");
  WriteFile(plik + "~", "obcy plik\n");
  fs::create_symlink(cudzy, plik + ".1.tmp");
  UtworzPlikTymczasowy(plik)->WriteLine("NEW");
  const std::string tymczasowa = NazwaTymczasowa(plik);
  for (const std::string& z : {plik + ".tmp", plik + "~", plik + ".1.tmp"}) EXPECT_NE(tymczasowa, z);
  EXPECT_FALSE(fs::is_symlink(tymczasowa));
  ZakonczPlikEksportu(plik, "", true);
  EXPECT_EQ(ReadFile(plik), "NEW\r\n");
  EXPECT_EQ(ReadFile(cudzy), "cudze dane\n");
  EXPECT_EQ(ReadFile(plik + "~"), "obcy plik\n");
  EXPECT_TRUE(fs::is_symlink(plik + ".tmp"));

  // The temporary name swapped for a link while the run writes: the rename
  // refuses it, the export file and the link's target stay.
  UtworzPlikTymczasowy(plik)->WriteLine("NEWER");
  const std::string druga = NazwaTymczasowa(plik);
  fs::remove(druga);
  fs::create_symlink(cudzy, druga);
  EXPECT_THROW(ZakonczPlikEksportu(plik, "", true), Exception);
  EXPECT_EQ(ReadFile(plik), "NEW\r\n");
  EXPECT_TRUE(fs::is_symlink(druga));
  EXPECT_EQ(ReadFile(cudzy), "cudze dane\n");
  // Removing it leaves the link alone too.
  UsunPlikTymczasowy(plik);
  EXPECT_TRUE(fs::is_symlink(druga));
  EXPECT_EQ(ReadFile(cudzy), "cudze dane\n");
}

// The settled-documents list describes the file beside it or is not there:
// an earlier run's list goes with the earlier file when that is kept aside,
// a list left without its file does not stay beside a new one, and a list
// that cannot be written whole is not left behind.
TEST(PlikEksportu, TheSettledListDescribesTheFileBesideItOrIsNotThere) {
  trvtest::TempDir tmp;
  const std::string plik = (tmp.Path() / "przelewy.pli").string(), lista = plik + ".rozliczone.txt";
  WriteFile(plik, "wcześniejszy\r\n");
  WriteFile(lista, "lista wcześniejszego\r\n");
  const std::string zachowany = NazwaZachowanego(plik);
  ASSERT_TRUE(OdsunPoprzedniPlik(plik));
  EXPECT_EQ(ReadFile(zachowany), "wcześniejszy\r\n");
  EXPECT_EQ(ReadFile(zachowany + ".rozliczone.txt"), "lista wcześniejszego\r\n");
  EXPECT_FALSE(fs::exists(lista));

  WriteFile(lista, "lista bez pliku\r\n");
  UtworzPlikTymczasowy(plik)->WriteLine("NOWY");
  ZakonczPlikEksportu(plik, "", true);
  EXPECT_EQ(ReadFile(plik), "NOWY\r\n");
  EXPECT_FALSE(fs::exists(lista)) << "not beside a file it does not describe";
  int zachowane = 0;
  for (const auto& e : fs::directory_iterator(tmp.Path()))
    zachowane += ReadFile(e.path().string()) == "lista bez pliku\r\n";
  EXPECT_EQ(zachowane, 1) << "kept aside, not deleted";

  std::vector<AnsiString> numery;
  for (int i = 1; i <= 30; ++i) numery.push_back("FZ/" + std::to_string(i));
  trvtest::LimitRozmiaruPlikow limit;
  ASSERT_NO_FATAL_FAILURE(limit.Ustaw(40));
  const std::string tekst = ListaNumerow(numery, plik, "Dokumenty rozliczone przelewami z pliku " + plik + ":");
  limit.Zdejmij();
  EXPECT_NE(tekst.find(" ... i 10 innych.\r\nPełnej listy dokumentów nie można zapisać w pliku " + lista + "."),
            std::string::npos)
      << tekst;
  EXPECT_FALSE(fs::exists(lista)) << "no list cut short by the full disk";
}

class PrzebiegWToku : public BazaOknaTest {};

TEST_F(PrzebiegWToku, ARunStillWritingInAnotherProgramIsLeftAloneAndOneThatSettledNothingIsCleared) {
  const std::string plik = (tmp.Path() / "przelewy.pli").string();
  // A run as another program keeps it: its record names its temporary file,
  // which that program holds (a file taken over here stands for it).
  auto zapis = UtworzPlikTymczasowy(plik);
  zapis->WriteLine("110");
  TPrzebiegEksportu przebieg;
  przebieg.Rozpocznij(baza.get(), "BRASK", plik, "");
  const std::string tymczasowa = NazwaTymczasowa(plik);
  przebieg.Rozlicz(zapis.get(), nullptr, [] { return 1; });
  zapis.reset();
  ZwolnijPlikTymczasowy(plik);
  auto trzyma = std::make_unique<TMTempFile>(tymczasowa, plik);
  ASSERT_EQ(PrzerwanePrzebiegi(baza.get(), "BRASK").size(), 1u);
  EXPECT_EQ(PrzerwanePrzebiegi(baza.get(), "BRASK")[0].PlikTymczasowy, tymczasowa);

  DokonczPrzerwanePrzebiegi(baza.get(), "BRASK");
  EXPECT_TRUE(script.boxes.empty()) << "no question about a run still going";
  EXPECT_EQ(PrzerwanePrzebiegi(baza.get(), "BRASK").size(), 1u);
  EXPECT_TRUE(fs::exists(tymczasowa));

  // That program ended (killed): the question comes, Yes finishes the file.
  trzyma.reset();
  script.AnswerBox(IDYES);
  DokonczPrzerwanePrzebiegi(baza.get(), "BRASK");
  script.VerifyAllUsed();
  EXPECT_EQ(ReadFile(plik), "110\r\n");
  EXPECT_FALSE(fs::exists(tymczasowa));
  EXPECT_TRUE(PrzerwanePrzebiegi(baza.get(), "BRASK").empty());

  // A killed run that settled nothing: cleared without a question.
  auto drugi = UtworzPlikTymczasowy(plik);
  TPrzebiegEksportu pusty;
  pusty.Rozpocznij(baza.get(), "BRASK", plik, "");
  const std::string druga = NazwaTymczasowa(plik);
  drugi.reset();
  ZwolnijPlikTymczasowy(plik);
  script.Clear();
  DokonczPrzerwanePrzebiegi(baza.get(), "BRASK");
  EXPECT_TRUE(script.boxes.empty());
  EXPECT_FALSE(fs::exists(druga));
  EXPECT_EQ(ReadFile(plik), "110\r\n") << "the finished file stays";
  EXPECT_TRUE(PrzerwanePrzebiegi(baza.get(), "BRASK").empty());
}

// The record takes a path as long as the file system takes, on both engines;
// a server database made while its columns had a width gets them widened
// when it is opened.
TEST_F(PrzebiegWToku, TheRecordTakesAPathAsLongAsTheFileSystemTakes) {
  fs::path folder = tmp.Path();
  for (int i = 0; i < 5; ++i) folder /= "Przelewy dostawców " + std::string(200, static_cast<char>('a' + i));
  fs::create_directories(folder);
  const std::string plik = (folder / "przelewy.pli").string();
  ASSERT_GT(plik.size(), 1000u);
  auto zapisany = [&](TTRVBazaDanych* b) {
    TPrzebiegEksportu przebieg;
    przebieg.Rozpocznij(b, "BRASK", plik, "");
    const auto rekordy = PrzerwanePrzebiegi(b, "BRASK");
    return rekordy.size() == 1 ? rekordy[0].Plik + "|" + rekordy[0].PlikTymczasowy : std::string("(brak)");
  };
  EXPECT_EQ(zapisany(baza.get()), plik + "|" + NazwaTymczasowa(plik));

  TRV_WYMAGA_POSTGRESQL();
  const std::string adres = PgKlaster::Wspolny().NowaBazaZeSchematem("trv_dluga_sciezka");
  {
    TTRVBazaDanych dawna(4, "test");
    dawna.Polacz(adres, 3, "", "", false);
    auto* c = dynamic_cast<TTRVPolaczenie*>(dawna.GetPolaczenie());
    c->ExecuteNative("alter table eksportprzebieg alter column program type varchar(40)");
    for (const char* kolumna : {"plik", "archiwum", "pliktymczasowy", "archiwumtymczasowe"})
      c->ExecuteNative(std::string("alter table eksportprzebieg alter column ") + kolumna + " type varchar(1000)");
  }
  TTRVBazaDanych serwer(4, "test");
  serwer.Polacz(adres, 3, "", "", false);
  EXPECT_EQ(zapisany(&serwer), plik + "|" + NazwaTymczasowa(plik));
}

class PlikiEksportuOkno : public UiTest {};

TEST_F(PlikiEksportuOkno, AnArchiveCopyIsWrittenAfreshAndNoFileFollowsAPlantedLink) {
  const std::string wymiana = tmp.Folder("wymiana"), archiwum = tmp.Folder("archiwum");
  TSaveDialog dialog(nullptr);
  dialog.SetFilter("Pliki przelewów (*.pli)|*.pli");
  const std::string kopia = archiwum + "/20240131_101500.pli";

  // An archive copy of the same name from an earlier run.
  WriteFile(kopia, "OLD-OLDLINE-OLDLINE\r\n");
  script.AcceptFile(wymiana + "/przelewy.pli");
  {
    TPlikiEksportu pliki;
    ASSERT_TRUE(OtworzPlikiEksportu(&dialog, wymiana, "przelewy.pli", archiwum, "20240131_101500.pli", pliki));
    pliki.Eksport->WriteLine("NEW");
    pliki.Archiwum->WriteLine("NEW");
  }
  EXPECT_EQ(ReadFile(kopia), "NEW\r\n");

  // A link planted under the coming archive name: the run does not start
  // and its target stays untouched.
  const std::string cudzy = (tmp.Path() / "cudzy.txt").string();
  fs::remove(kopia);
  WriteFile(cudzy, "cudze dane\n");
  fs::create_symlink(cudzy, kopia);
  script.AcceptFile(wymiana + "/nowe.pli");
  script.AnswerBox(IDOK);
  {
    TPlikiEksportu pliki;
    EXPECT_FALSE(OtworzPlikiEksportu(&dialog, wymiana, "nowe.pli", archiwum, "20240131_101500.pli", pliki));
  }
  EXPECT_EQ(ReadFile(cudzy), "cudze dane\n");
  ASSERT_EQ(script.boxes.size(), 1u);
  EXPECT_EQ(script.boxes[0].Text, "Błąd otwarcia pliku " + kopia +
                                      ".\nPod tą nazwą jest dowiązanie symboliczne; plik nie zostanie zapisany przez nie.");

  EXPECT_EQ(NazwaTymczasowa(wymiana + "/nowe.pli"), "") << "the temporary file goes with the failed open";
  EXPECT_EQ(std::distance(fs::directory_iterator(wymiana), fs::directory_iterator()), 1) << "only the first run's";

  // One under a guessable temporary name is neither written through nor
  // taken away.
  fs::remove(kopia);
  fs::create_symlink(cudzy, wymiana + "/nowe.pli.tmp");
  script.AcceptFile(wymiana + "/nowe.pli");
  {
    TPlikiEksportu pliki;
    ASSERT_TRUE(OtworzPlikiEksportu(&dialog, wymiana, "nowe.pli", archiwum, "20240131_101500.pli", pliki));
    pliki.Eksport->WriteLine("NEW");
  }
  EXPECT_EQ(ReadFile(cudzy), "cudze dane\n");
  EXPECT_TRUE(fs::is_symlink(wymiana + "/nowe.pli.tmp"));
  EXPECT_EQ(ReadFile(NazwaTymczasowa(wymiana + "/nowe.pli")), "NEW\r\n");
  UsunPlikTymczasowy(wymiana + "/nowe.pli");
  UsunPlikTymczasowy(wymiana + "/przelewy.pli");
}


// ---------------------------------------------------------------- stop, error and kill at every point

// Five documents of three contractors with sound accounts: one by one five
// transfers, combined three.
class PunktyBraska : public EksportBraska {
protected:
  void TearDown() override {
    PunktPrzebiegu = nullptr;
    ZrodloNazwyStanowiska = nullptr;
    EksportBraska::TearDown();
  }

  // The documents of each transfer, in the order of the file.
  static std::vector<std::vector<int>> Grupy(bool laczac) {
    if (laczac) return {{10, 11}, {30, 31}, {40}};
    return {{10}, {11}, {30}, {31}, {40}};
  }

  static std::vector<Dokument> PiecDokumentow() {
    return {{10, 77, "FA/1", 100, D14},
            {11, 77, "FA/2", 50, D15},
            {30, 79, "FB/1", 100, D14},
            {31, 79, "FB/2", 30, D15},
            {40, 80, "FC/1", 20, D14}};
  }

  // A fresh database and folders for the next run.
  void Nowy() {
    delete okno;
    okno = nullptr;
    script.Clear();
    archiwum = NowyFolderPrzebiegu(tmp.Path(), ++numer, dbPath, wymiana);
    if (naSerwerze) {
      // A name of its own in the process: a server session may outlive its
      // connection for a moment.
      static int bazy = 0;
      dbPath = PgKlaster::Wspolny().NowaBazaZeSchematem("trv_punkty" + std::to_string(++bazy));
      setenv("TRV_DB", dbPath.c_str(), 1);
    }
    Okno();
    Dokumenty(PiecDokumentow());
  }

  // Runs the export with the given preparation; the closing message, when
  // there is one, is answered OK.
  void Uruchom(bool laczac, const std::function<void()>& przygotuj = nullptr, bool komunikat = true) {
    Nowy();
    f->CBLaczZobowDostawcy->SetChecked(laczac);
    if (przygotuj) przygotuj();
    if (komunikat) script.AnswerBox(IDOK);
    Eksportuj();
    PunktPrzebiegu = nullptr;
  }

  // The documents settled in the database.
  std::set<int> Rozliczone() {
    std::set<int> r;
    for (int id : {10, 11, 30, 31, 40})
      if (!Platnosc(id).empty()) r.insert(id);
    return r;
  }

  // The lines of the uninterrupted run's file, one per transfer.
  std::vector<std::string> Wzorzec(bool laczac) {
    Uruchom(laczac);
    EXPECT_EQ(Teksty(), std::vector<std::string>{Zakonczono});
    const std::string plik = ReadFile(wymiana + "/przelewy.pli");
    std::vector<std::string> linie;
    for (size_t p = 0, k; (k = plik.find("\r\n", p)) != std::string::npos; p = k + 2)
      linie.push_back(plik.substr(p, k + 2 - p));
    EXPECT_EQ(linie.size(), Grupy(laczac).size());
    return linie;
  }

  // The file and the database agree: the settled documents are the first
  // whole transfers of the run, and the final file and its archive copy hold
  // exactly their lines; no temporary file and no open record are left.
  // Answers how many transfers that is.
  size_t SprawdzZgodnosc(bool laczac, const std::vector<std::string>& wzorzec) {
    const auto grupy = Grupy(laczac);
    const std::set<int> rozliczone = Rozliczone();
    std::set<int> oczekiwane;
    size_t k = 0;
    while (k < grupy.size() && rozliczone.count(grupy[k][0])) {
      oczekiwane.insert(grupy[k].begin(), grupy[k].end());
      ++k;
    }
    EXPECT_EQ(rozliczone, oczekiwane) << "settled: whole transfers from the first on";
    std::string plik;
    for (size_t i = 0; i < k; ++i) plik += wzorzec[i];
    const auto kopie = PlikiArchiwum();
    if (k == 0) {
      EXPECT_TRUE(PlikiWymiany().empty()) << "nothing settled, no file";
      EXPECT_TRUE(kopie.empty());
    } else {
      EXPECT_EQ(PlikiWymiany(), std::vector<std::string>{"przelewy.pli"});
      EXPECT_EQ(ReadFile(wymiana + "/przelewy.pli"), plik);
      EXPECT_EQ(kopie.size(), 1u);
      if (!kopie.empty()) {
        EXPECT_EQ(ReadFile(kopie[0]), plik);
      }
    }
    EXPECT_EQ(Ile("EksportPrzebieg"), 0);
    // What is settled is paid: the unpaid list no longer offers it.
    for (int id : {10, 11, 30, 31, 40})
      EXPECT_EQ(Pole(std::to_string(id), "Zaplacono") == "0", !rozliczone.count(id)) << id;
    return k;
  }

  // Every point a case stops the run at, traced: one by one and combined,
  // the write and the commit of every transfer n (from 1).
  void KazdyPunkt(const std::function<void(bool laczac, TPunktPrzebiegu punkt, int n,
                                           const std::vector<std::string>& wzorzec)>& przypadek) {
    for (bool laczac : {false, true}) {
      const auto wzorzec = Wzorzec(laczac);
      KazdyPunktPrzebiegu(laczac, Grupy(laczac).size(),
                          [&](TPunktPrzebiegu punkt, int n) { przypadek(laczac, punkt, n, wzorzec); });
    }
  }

  // The program started again on its files (the window before closed), the
  // start's questions answered in order, every answer used.
  void Start(std::initializer_list<int> odpowiedzi = {}) {
    delete okno;
    okno = nullptr;
    script.Clear();
    for (int o : odpowiedzi) script.AnswerBox(o);
    f = Otworz<TFrmMainRun>();
    script.VerifyAllUsed();
  }

  // The next start after a kill at punkt of transfer n (SprawdzStartPoZabiciu);
  // with nothing settled it clears the run. Answers how many are settled.
  size_t StartPoZabiciu(TPunktPrzebiegu punkt, int n) {
    const size_t k = RozliczonePrzedZabiciem(punkt, n);
    SprawdzStartPoZabiciu(script, k, wymiana + "/przelewy.pli", [this] { f = Otworz<TFrmMainRun>(); });
    if (k == 0) {
      EXPECT_EQ(Ile("EksportPrzebieg"), 0) << "the start clears the run and its files";
    }
    return k;
  }

  std::string Komunikat(size_t przelewow, size_t dokumentow) {
    return "Eksport nie został zakończony.\r\nPrzelewy rozliczonych dokumentów zapisano w pliku " + wymiana +
           "/przelewy.pli (przelewów: " + std::to_string(przelewow) + ", dokumentów: " + std::to_string(dokumentow) +
           ").";
  }

  // The files a kill leaves at a point of the run, with their contents.
  std::map<std::string, std::string> Zrzut() {
    std::map<std::string, std::string> z;
    for (const std::string& p : {dbPath, dbPath + "-wal"})
      if (fs::exists(p)) z[p] = ReadFile(p);
    for (const std::string& k : {wymiana, archiwum})
      if (fs::exists(k))
        for (const auto& e : fs::directory_iterator(k)) z[e.path().string()] = ReadFile(e.path().string());
    return z;
  }
  // The files as a kill at punkt of transfer n leaves them (flushed, as the
  // run flushes them before every commit).
  std::map<std::string, std::string> ZrzutW(bool laczac, TPunktPrzebiegu punkt, int n) {
    std::map<std::string, std::string> zrzut;
    Uruchom(laczac, [&] {
      PunktPrzebiegu = [&, punkt, n](TPunktPrzebiegu p, int i) {
        if (p == punkt && i == n) zrzut = Zrzut();
      };
    });
    return zrzut;
  }
  // Puts the files back as the kill left them, the program closed.
  void Odtworz(const std::map<std::string, std::string>& z) {
    delete okno;
    okno = nullptr;
    fs::remove_all(wymiana);
    fs::remove_all(archiwum);
    fs::create_directories(wymiana);
    for (const std::string& p : {dbPath, dbPath + "-wal", dbPath + "-shm"}) fs::remove(p);
    for (const auto& [sciezka, tresc] : z) {
      fs::create_directories(fs::path(sciezka).parent_path());
      WriteFile(sciezka, tresc);
    }
  }

  // The program started again as workstation stanowisko.
  void StartJako(const std::string& stanowisko, std::initializer_list<int> odpowiedzi = {}) {
    ZrodloNazwyStanowiska = [stanowisko] { return AnsiString(stanowisko); };
    Start(odpowiedzi);
  }

  // A run whose record another program deletes or changes after its first
  // settlement stops before it settles the next transfer and says so; the
  // file holds the settled transfer.
  void ZapisZmienionyWTrakcie() {
    const auto wzorzec = Wzorzec(false);
    for (const std::string zmiana : {"delete from EksportPrzebieg", "update EksportPrzebieg set Proces = Proces + 1"}) {
      SCOPED_TRACE(zmiana);
      Uruchom(false, [&] {
        PunktPrzebiegu = [&](TPunktPrzebiegu p, int i) {
          if (p == TPunktPrzebiegu::Rozliczenie && i == 1)
            NaWlasnymPolaczeniu([&](TTRVBazaDanych& b) { b.ExecSQL(zmiana); });
        };
      });
      EXPECT_EQ(Rozliczone(), (std::set<int>{10}));
      const auto bledy = TakeExceptions();
      ASSERT_EQ(bledy.size(), 1u);
      EXPECT_EQ(bledy[0].message,
                "Zapis tego eksportu w bazie danych usunął lub zmienił inny program.\r\n"
                "Eksport zatrzymano przed rozliczeniem kolejnych dokumentów.");
      ASSERT_EQ(Teksty().size(), 1u);
      EXPECT_EQ(Teksty()[0].substr(0, Teksty()[0].find("\r\nKopia")), Komunikat(1, 1));
      EXPECT_EQ(ReadFile(wymiana + "/przelewy.pli"), wzorzec[0]);
      EXPECT_EQ(Ile("EksportPrzebieg"), zmiana[0] == 'd' ? 0 : 1) << "a changed record is not this run's to remove";
    }
  }

  bool naSerwerze = false;
  int numer = 0;
};

TEST_F(PunktyBraska, PrzerwijAtEveryTransferAndAfterTheLastLeavesExactlyTheSettledTransfers) {
  KazdyPunkt([&](bool laczac, TPunktPrzebiegu punkt, int n, const std::vector<std::string>& wzorzec) {
    const auto grupy = Grupy(laczac);
    Uruchom(laczac, [&] {
      PunktPrzebiegu = [punkt, n](TPunktPrzebiegu p, int i) {
        if (p == punkt && i == n) NacisnijPrzerwij();
      };
    });
    // A transfer written is settled before the next stop is taken; a
    // press after the last transfer stops nothing.
    const size_t k = SprawdzZgodnosc(laczac, wzorzec);
    EXPECT_EQ(k, static_cast<size_t>(n));
    if (k == grupy.size()) {
      EXPECT_EQ(Teksty(), std::vector<std::string>{Zakonczono});
    } else {
      ASSERT_EQ(Teksty().size(), 1u);
      size_t dokumentow = 0;
      for (size_t i = 0; i < k; ++i) dokumentow += grupy[i].size();
      EXPECT_EQ(Teksty()[0].substr(0, Teksty()[0].find("\r\nKopia")), Komunikat(k, dokumentow));
    }
    EXPECT_TRUE(TakeExceptions().empty());
  });
}

TEST_F(PunktyBraska, ADatabaseErrorAtEverySettlementLeavesExactlyTheSettledTransfers) {
  for (bool laczac : {false, true}) {
    const auto wzorzec = Wzorzec(laczac);
    const auto grupy = Grupy(laczac);
    for (int n = 1; n <= static_cast<int>(grupy.size()); ++n) {
      SCOPED_TRACE(std::string(laczac ? "combined" : "one by one") + ", settlement " + std::to_string(n));
      // The n-th payment document cannot be written (a lock held too long,
      // a full disk): the database refuses it.
      Uruchom(laczac, [&] {
        Natywnie("create trigger Awaria before insert on Dok when new.TypDok = 51 and"
                 " (select count(*) from Dok where TypDok = 51) >= " +
                 std::to_string(n - 1) + " begin select raise(abort, 'baza zablokowana'); end");
      }, n > 1);
      EXPECT_EQ(SprawdzZgodnosc(laczac, wzorzec), static_cast<size_t>(n - 1));
      EXPECT_EQ(TakeExceptions().size(), 1u);
      if (n == 1) {
        EXPECT_TRUE(Teksty().empty()) << "nothing settled: no file and nothing to tell but the error";
      } else {
        ASSERT_EQ(Teksty().size(), 1u);
        size_t dokumentow = 0;
        for (int i = 0; i < n - 1; ++i) dokumentow += grupy[static_cast<size_t>(i)].size();
        EXPECT_EQ(Teksty()[0].substr(0, Teksty()[0].find("\r\nKopia")),
                  Komunikat(static_cast<size_t>(n - 1), dokumentow));
      }
    }
  }
}

TEST_F(PunktyBraska, AKillAtEveryWriteAndCommitIsFinishedAtTheNextStart) {
  KazdyPunkt([&](bool laczac, TPunktPrzebiegu punkt, int n, const std::vector<std::string>& wzorzec) {
    const auto zrzut = ZrzutW(laczac, punkt, n);
    ASSERT_FALSE(zrzut.empty());
    Odtworz(zrzut);
    const size_t k = StartPoZabiciu(punkt, n);
    EXPECT_EQ(SprawdzZgodnosc(laczac, wzorzec), k);
  });
}

// The other side of the test below, in a process of its own: the export run
// over the database and folders the parent prepared, ended by SIGKILL at the
// point the parent names. Skipped when run on its own.
TEST_F(PunktyBraska, RunInAChildProcess) {
  const auto z = ZlecenieRodzica();
  if (!z) GTEST_SKIP() << "started by the kill test";
  dbPath = z->baza;
  wymiana = z->wymiana;
  archiwum = z->archiwum;
  OknoBezDanych();
  f->dokumenty = PiecDokumentow();
  f->CBLaczZobowDostawcy->SetChecked(z->laczac);
  f->CBRozliczWyslane->SetChecked(z->rozliczaj);
  script.AnswerBox(IDOK);
  Eksportuj();
  // Not killed: the parent sees the exit code and what was shown.
  ZakonczDziecko(Teksty());
}

TEST_F(PunktyBraska, AProcessKilledAtEveryWriteAndCommitIsFinishedAtItsNextStart) {
  KazdyPunkt([&](bool laczac, TPunktPrzebiegu punkt, int n, const std::vector<std::string>& wzorzec) {
    // The database and folders; the program closed while the child runs.
    Nowy();
    delete okno;
    okno = nullptr;
    const std::string dziennik = (tmp.Path() / "dziecko.txt").string();
    const int stan =
        UruchomDziecko("PunktyBraska.RunInAChildProcess", {punkt, n, laczac, dbPath, wymiana, archiwum}, dziennik);
    ASSERT_TRUE(ZabityPrzezSigkill(stan)) << "status " << stan << "\n" << ReadFile(dziennik);

    const size_t k = StartPoZabiciu(punkt, n);
    if (k == 0) {
      EXPECT_EQ(Ile("Dok", "TypDok = 51"), 0);
    }
    EXPECT_EQ(SprawdzZgodnosc(laczac, wzorzec), k);
    // A second run over what the unpaid list still offers pays none of
    // them again.
    std::vector<Dokument> nieoplacone;
    for (const Dokument& d : PiecDokumentow())
      if (Pole(std::to_string(d.dokId), "Zaplacono") == "0") nieoplacone.push_back(d);
    if (nieoplacone.empty()) return;
    delete okno;
    okno = nullptr;
    script.Clear();
    f = OknoBezDanych();
    f->dokumenty = nieoplacone;
    f->CBLaczZobowDostawcy->SetChecked(laczac);
    fs::remove(wymiana + "/przelewy.pli");
    for (const auto& kopia : PlikiArchiwum()) fs::remove(kopia);
    script.AnswerBox(IDOK);
    Eksportuj();
    for (int id : {10, 11, 30, 31, 40})
      EXPECT_EQ(Ile("Rozlicza R, Dok D",
                    "D.DokId = R.DokId and D.TypDok = 51 and R.RozliczanyDokId = " + std::to_string(id)),
                1)
          << id << " settled once";
  });
}

// A run without settlement killed at its third transfer: the next start
// keeps the temporary file with what was written, says where it is and
// clears the record; nothing is settled and no file takes the name.
TEST_F(PunktyBraska, AKilledRunWithoutSettlementKeepsItsTransfersAndSaysWhereTheyAre) {
  Nowy();
  delete okno;
  okno = nullptr;
  const std::string dziennik = (tmp.Path() / "dziecko.txt").string();
  TZlecenieDziecka z{TPunktPrzebiegu::Zapis, 3, false, dbPath, wymiana, archiwum};
  z.rozliczaj = false;
  const int stan = UruchomDziecko("PunktyBraska.RunInAChildProcess", z, dziennik);
  ASSERT_TRUE(ZabityPrzezSigkill(stan)) << "status " << stan << "\n" << ReadFile(dziennik);
  const auto pliki = PlikiWymiany();
  ASSERT_EQ(pliki.size(), 1u);
  const std::string tymczasowy = wymiana + "/" + pliki[0];
  ASSERT_TRUE(TMTempFile::IsTempNameOf(tymczasowy, wymiana + "/przelewy.pli")) << tymczasowy;
  const std::string tresc = ReadFile(tymczasowy);
  ASSERT_FALSE(tresc.empty());

  Start({IDOK});
  ASSERT_EQ(Teksty().size(), 1u);
  EXPECT_NE(Teksty()[0].find(" bez rozliczania dokumentów nie został zakończony.\r\nPrzelewy zapisane przed "
                             "przerwaniem pozostawiono w pliku " + tymczasowy + "; ostatni z nich może być niepełny."),
            std::string::npos)
      << Teksty()[0];
  EXPECT_NE(Teksty()[0].find("\r\nŻadnego dokumentu nie rozliczono."), std::string::npos) << Teksty()[0];
  EXPECT_EQ(ReadFile(tymczasowy), tresc) << "the transfers written stay as they were";
  EXPECT_EQ(PlikiWymiany(), pliki) << "no file takes the name";
  EXPECT_EQ(Ile("EksportPrzebieg"), 0);
  EXPECT_EQ(Ile("Dok", "TypDok = 51"), 0);
  // The next start asks nothing.
  Start();
  EXPECT_TRUE(Teksty().empty());
}

// Killed after two settlements, and then its temporary file was deleted:
// the start says which documents are settled without a bank file, with
// their sum and the file they were meant for; No keeps the record, Yes
// writes them out for a manual transfer and clears it.
TEST_F(PunktyBraska, ALostTemporaryFileIsToldWithTheSettledDocumentsAndTheirSumAndListedForAManualTransfer) {
  Odtworz(ZrzutW(false, TPunktPrzebiegu::Zapis, 3));
  // The temporary file goes; the record still names it.
  const auto pliki = PlikiWymiany();
  ASSERT_EQ(pliki.size(), 1u);
  ASSERT_NE(pliki[0].find(".tmp"), std::string::npos) << pliki[0];
  fs::remove(wymiana + "/" + pliki[0]);
  const std::string plik = wymiana + "/przelewy.pli", lista = plik + ".rozliczone.txt";
  const std::string pytanie =
      " nie został zakończony, a jego plik tymczasowy zniknął z dysku.\r\n"
      "Rozliczone dokumenty bez pliku banku: 2, na kwotę 150,00; ich przelewy nie trafiły do pliku " + plik +
      ".\r\nDokumenty: FA/1, FA/2.\r\nTrzeba je zapłacić przelewem wysłanym ręcznie.\r\n"
      "Tak: zapisz ich listę do ręcznego przelewu w pliku " + lista +
      " i usuń zapis eksportu.\r\nNie: zostaw zapis eksportu; pytanie wróci przy następnym uruchomieniu.";
  Start({IDNO});
  ASSERT_EQ(Teksty().size(), 1u);
  EXPECT_EQ(Teksty()[0].rfind("Eksport zobowiązań rozpoczęty ", 0), 0u) << Teksty()[0];
  EXPECT_EQ(Teksty()[0].substr(Teksty()[0].find(" nie został")), pytanie);
  EXPECT_EQ(Ile("EksportPrzebieg"), 1) << "No keeps the record";
  EXPECT_FALSE(fs::exists(lista));

  Start({IDYES, IDOK});
  ASSERT_EQ(Teksty().size(), 2u);
  EXPECT_EQ(Teksty()[1], "Listę dokumentów do ręcznego przelewu zapisano w pliku " + lista + ".");
  const std::string zawartosc = ReadFile(lista);
  const std::string linie = zawartosc.substr(zawartosc.find("\r\n") + 2);
  EXPECT_EQ(zawartosc.rfind("Przelewy do wysłania ręcznie: dokumenty rozliczone w eksporcie rozpoczętym ", 0), 0u);
  EXPECT_EQ(linie,
            "Hurtownia Żak; konto: 95 1020 1026 0000 0502 0123 4567; kwota: 100,00; dokumenty: FA/1\r\n"
            "Hurtownia Żak; konto: 95 1020 1026 0000 0502 0123 4567; kwota: 50,00; dokumenty: FA/2\r\n"
            "Razem dokumentów: 2, kwota: 150,00.\r\n");
  EXPECT_EQ(Ile("EksportPrzebieg"), 0);
  EXPECT_EQ(Ile("EksportPrzebiegDok"), 0);
  EXPECT_EQ(Rozliczone(), (std::set<int>{10, 11})) << "the settlements stay";
  Start();
  EXPECT_TRUE(Teksty().empty()) << "asked no more";
}

// Killed after two settlements with its temporary file gone: a file standing
// under the name is the run's only when the temporary file became it (a kill
// after the rename); any other file there is not taken for it, the settled
// documents are told as without a bank file and that file stays as it is.
TEST_F(PunktyBraska, WithTheTemporaryFileGoneOnlyTheFileItBecameIsTakenForTheRunsOwn) {
  for (bool swoj : {false, true}) {
    SCOPED_TRACE(swoj);
    Nowy();
    const std::string plik = wymiana + "/przelewy.pli";
    delete okno;
    okno = nullptr;
    const std::string dziennik = (tmp.Path() / "dziecko.txt").string();
    const int stan = UruchomDziecko("PunktyBraska.RunInAChildProcess",
                                    {TPunktPrzebiegu::Zapis, 3, false, dbPath, wymiana, archiwum}, dziennik);
    ASSERT_TRUE(ZabityPrzezSigkill(stan)) << "status " << stan << "\n" << ReadFile(dziennik);
    const auto pliki = PlikiWymiany();
    ASSERT_EQ(pliki.size(), 1u);
    ASSERT_NE(pliki[0].find(".tmp"), std::string::npos) << pliki[0];
    const std::string tymczasowa = wymiana + "/" + pliki[0];
    if (swoj) {
      // The run's own file took its name just before the kill.
      const std::string dlugosc = NaWlasnymPolaczeniu(
          [](TTRVBazaDanych& b) { return trvtest::Wartosc(b, "select DlugoscEksportu from EksportPrzebieg"); });
      fs::resize_file(tymczasowa, std::stoull(dlugosc));
      fs::rename(tymczasowa, plik);
    } else {
      fs::remove(tymczasowa);
      WriteFile(plik, "plik innego eksportu\r\n");
    }
    const std::string przed = ReadFile(plik);
    Start({swoj ? IDYES : IDNO});
    EXPECT_EQ(ReadFile(plik), przed) << "the file under the name stays as it is";
    EXPECT_EQ(Rozliczone(), (std::set<int>{10, 11}));
    if (swoj) {
      ASSERT_EQ(Teksty().size(), 1u);
      EXPECT_NE(Teksty()[0].find("\r\nCzy dokończyć plik teraz?"), std::string::npos) << Teksty()[0];
      EXPECT_EQ(Ile("EksportPrzebieg"), 0) << "the finished file only loses its record";
      continue;
    }
    ASSERT_EQ(Teksty().size(), 1u);
    EXPECT_NE(Teksty()[0].find(" nie został zakończony, a jego plik tymczasowy zniknął z dysku.\r\n"
                               "Rozliczone dokumenty bez pliku banku: 2, na kwotę 150,00; ich przelewy nie trafiły"
                               " do pliku " + plik + ".\r\nPlik " + plik + ", który jest pod tą nazwą, nie pochodzi"
                               " z tego eksportu; pozostaje bez zmian.\r\nDokumenty: FA/1, FA/2."),
              std::string::npos)
        << Teksty()[0];
    EXPECT_EQ(Ile("EksportPrzebieg"), 1) << "No keeps the record";
  }
}

TEST_F(PunktyBraska, TheRecoveryQuestionNoKeepsTheRecordAndAsksAgainYesFinishesTheFileAndItsCopy) {
  const auto wzorzec = Wzorzec(false);
  // Killed while the third transfer is written, two documents settled.
  Odtworz(ZrzutW(false, TPunktPrzebiegu::Zapis, 3));
  const std::string pytanie = "\r\nPlik: " + wymiana +
                              "/przelewy.pli\r\nPrzelewy rozliczonych dokumentów: 2, rozliczone dokumenty: 2.\r\n"
                              "Czy dokończyć plik teraz?";
  for (int start = 0; start < 2; ++start) {
    Start({IDNO});
    ASSERT_EQ(Teksty().size(), 1u);
    EXPECT_EQ(Teksty()[0].rfind("Eksport zobowiązań rozpoczęty ", 0), 0u) << Teksty()[0];
    EXPECT_EQ(Teksty()[0].substr(Teksty()[0].find("\r\nPlik")), pytanie);
    EXPECT_EQ(script.boxes[0].Caption, "Uwaga");
    // The record names the temporary file, which nothing touched.
    const fs::path tymczasowa(Wartosc("select PlikTymczasowy from EksportPrzebieg"));
    EXPECT_EQ(tymczasowa.parent_path(), fs::path(wymiana));
    EXPECT_EQ(PlikiWymiany(), std::vector<std::string>{tymczasowa.filename().string()}) << "nothing touched";
    EXPECT_EQ(Ile("EksportPrzebieg"), 1) << "the record stays";
  }
  Start({IDYES});
  EXPECT_EQ(SprawdzZgodnosc(false, wzorzec), 2u) << "the file and its archive copy as a finished run leaves them";
  // Asked no more.
  Start();
  EXPECT_TRUE(Teksty().empty());
}

// Killed after its file took its name, before its record went: the next
// run that takes the name keeps the file aside and says how many settled
// transfers it holds, and the record, with nothing left to finish, goes.
TEST_F(PunktyBraska, AKilledRunsFinishedFileKeptAsideIsToldWithItsSettledTransfers) {
  const auto wzorzec = Wzorzec(false);
  // A run of 10 and 11 ended, then its record put back as the kill left it.
  Uruchom(false, [&] { f->dokumenty.resize(2); });
  const std::string plik = wymiana + "/przelewy.pli";
  ASSERT_EQ(ReadFile(plik), wzorzec[0] + wzorzec[1]);
  Natywnie("insert into EksportPrzebieg (Program, Plik, Rozpoczety, DlugoscEksportu, Przelewy, Dokumenty,"
           " PlikTymczasowy, Stanowisko, Uzytkownik, Proces, PlikWezel) values ('BRASK', '" + plik + "', " +
           std::to_string(static_cast<double>(Now())) + ", " + std::to_string(fs::file_size(plik)) + ", 2, 2, '" +
           std::string(NazwaTymczasowa(plik)) + "', '" + std::string(NazwaStanowiska()) + "', '" +
           std::string(UzytkownikSystemu()) + "', 1, '" + std::string(WezelPliku(plik)) + "')");
  delete okno;
  okno = nullptr;
  const std::string zachowany = NazwaZachowanego(plik);
  // No at the start and again before the run, OK to the name, OK at the end.
  script.Clear();
  for (int odp : {IDNO, IDNO, IDOK, IDOK}) script.AnswerBox(odp);
  OknoBezDanych();
  f->dokumenty = {{30, 79, "FB/1", 100, D14}, {31, 79, "FB/2", 30, D15}};
  f->CBLaczZobowDostawcy->SetChecked(false);
  Eksportuj();
  script.VerifyAllUsed();
  ASSERT_EQ(Teksty().size(), 4u);
  EXPECT_EQ(Teksty()[3], std::string(Zakonczono) + "\r\nWcześniejszy plik " + plik + " zachowano pod nazwą " +
                             zachowany +
                             " (przelewy rozliczonych dokumentów: 2, rozliczone dokumenty: 2); nie pochodzi z tego "
                             "eksportu.");
  EXPECT_EQ(ReadFile(zachowany), wzorzec[0] + wzorzec[1]) << "the killed run's two settled transfers";
  EXPECT_EQ(Ile("EksportPrzebieg"), 0);
  // Asked no more.
  Start();
  EXPECT_TRUE(Teksty().empty());
}

// Records whose paths name files the run never made: with nothing settled
// the start would remove them, with settled documents Yes would cut one and
// rename it over the other. Both are refused, naming the file; nothing is
// touched and the records stay.
TEST_F(PunktyBraska, ARecordNamingFilesOutsideItsRunIsRefusedAndNothingIsDeletedCutOrRenamed) {
  Nowy();
  const std::string umowa = wymiana + "/umowa.odt", notatki = archiwum + "/notatki.txt";
  fs::create_directories(archiwum);
  WriteFile(umowa, "umowa\r\n");
  WriteFile(notatki, "notatki\r\n");
  const std::string plik = wymiana + "/przelewy.pli";
  auto zapis = [&](const std::string& p, const std::string& tymczasowa, const std::string& kopia, int dokumenty) {
    Natywnie("insert into EksportPrzebieg (Program, Plik, Archiwum, Rozpoczety, Przelewy, Dokumenty, PlikTymczasowy,"
             " ArchiwumTymczasowe, Stanowisko, Uzytkownik, Proces) values ('BRASK', '" + p + "', '" + kopia +
             "', 45371.5, " + std::to_string(dokumenty) + ", " + std::to_string(dokumenty) + ", '" + tymczasowa +
             "', '', '" + std::string(NazwaStanowiska()) + "', 'ktos', 1)");
  };
  zapis(plik, umowa, notatki, 0);
  zapis(notatki, umowa, "", 3);
  Start({IDOK, IDOK});
  ASSERT_EQ(Teksty().size(), 2u);
  EXPECT_EQ(Teksty()[0], "Zapis eksportu zobowiązań rozpoczętego 2024-03-20 12:00 wskazuje plik " + umowa +
                             ", który nie jest plikiem tymczasowym pliku " + plik +
                             ".\r\nNie usunięto, nie skrócono ani nie przemianowano żadnego pliku; zapis eksportu "
                             "pozostaje.");
  EXPECT_NE(Teksty()[1].find(" wskazuje plik " + umowa + ", który nie jest plikiem tymczasowym pliku " + notatki + "."),
            std::string::npos)
      << Teksty()[1];
  EXPECT_EQ(script.boxes[1].Caption, "Uwaga");
  EXPECT_EQ(ReadFile(umowa), "umowa\r\n");
  EXPECT_EQ(ReadFile(notatki), "notatki\r\n");
  EXPECT_FALSE(fs::exists(plik));
  EXPECT_EQ(Ile("EksportPrzebieg"), 2);
}

TEST_F(PunktyBraska, ARunWhoseRecordIsDeletedOrChangedStopsBeforeSettlingMoreAndSaysSo) { ZapisZmienionyWTrakcie(); }

// A run killed after its first settlement, kept by No; a later run at the
// same time writes the same file name and the same archive name (in place)
// for the rest. Yes then gives the killed run's file its name, keeps the
// later file under a dated name and leaves the later archive copy whole.
TEST_F(PunktyBraska, AKilledRunFinishedAfterALaterRunKeepsTheLaterFileAndItsArchiveCopy) {
  Zegar(2024, 3, 20, 10, 0, 0);
  const auto wzorzec = Wzorzec(false);
  Odtworz(ZrzutW(false, TPunktPrzebiegu::Zapis, 2));
  const std::string plik = wymiana + "/przelewy.pli";

  script.Clear();
  script.AnswerBox(IDNO);
  script.AnswerBox(IDNO);
  script.AnswerBox(IDOK);
  OknoBezDanych();
  const auto piec = PiecDokumentow();
  f->dokumenty.assign(piec.begin() + 1, piec.end());
  Eksportuj();
  script.VerifyAllUsed();
  ASSERT_EQ(Teksty().back(), Zakonczono);
  const std::string pozniejszy = ReadFile(plik);
  const auto kopie = PlikiArchiwum();
  ASSERT_EQ(kopie.size(), 1u);
  EXPECT_EQ(ReadFile(kopie[0]), pozniejszy) << "the later run's archive copy took the same name";

  Start({IDYES, IDOK});
  const std::string odsuniety = plik + ".20240320_100000";
  EXPECT_EQ(ReadFile(plik), wzorzec[0]);
  EXPECT_EQ(ReadFile(odsuniety), pozniejszy);
  EXPECT_EQ(ReadFile(kopie[0]), pozniejszy) << "never cut below what the later run wrote";
  ASSERT_EQ(Teksty().size(), 2u);
  EXPECT_EQ(Teksty()[1], "Eksport zobowiązań rozpoczęty 2024-03-20 10:00 został dokończony: przelewy jego"
                         " rozliczonych dokumentów są w pliku " + plik + ".\r\nKopia archiwalna " + kopie[0] +
                             " nie pochodzi z tego eksportu; pozostawiono ją bez zmian.\r\nPlik, który był pod nazwą " +
                             plik + ", nie pochodzi z tego eksportu; przeniesiono go do " + odsuniety + ".");
  for (const Dokument& d : piec)
    EXPECT_EQ(Ile("Rozlicza R, Dok D",
                  "D.DokId = R.DokId and D.TypDok = 51 and R.RozliczanyDokId = " + std::to_string(d.dokId)),
              1)
        << d.dokId << " settled once";
  EXPECT_EQ(Ile("EksportPrzebieg"), 0);

  // Finished again later, a dated name already taken is never replaced.
  EXPECT_EQ(OdsunPozniejszyPlik(plik), odsuniety + "_2");
  EXPECT_EQ(ReadFile(odsuniety), pozniejszy);
  EXPECT_EQ(ReadFile(odsuniety + "_2"), wzorzec[0]);
}

// Two workstations on one server database: A's run killed in its own
// process (nothing settled, or two documents settled); B's start says whose
// run it is and that it stays, and touches nothing; A's next start finishes it.
class PunktyBraskaNaSerwerze : public PunktyBraska {
protected:
  void SetUp() override {
    PunktyBraska::SetUp();
    TRV_WYMAGA_POSTGRESQL();
    naSerwerze = true;
  }
};

TEST_F(PunktyBraskaNaSerwerze, AnotherWorkstationsRunIsToldAndKeptUntilItsOwnWorkstationFinishesIt) {
  const auto wzorzec = Wzorzec(false);
  for (int n : {1, 3}) {
    SCOPED_TRACE(n);
    Nowy();
    delete okno;
    okno = nullptr;
    const std::string dziennik = (tmp.Path() / "dziecko.txt").string();
    const int stan = UruchomDziecko("PunktyBraska.RunInAChildProcess",
                                    {TPunktPrzebiegu::Zapis, n, false, dbPath, wymiana, archiwum, "stanowisko-a"},
                                    dziennik);
    ASSERT_TRUE(ZabityPrzezSigkill(stan)) << "status " << stan << "\n" << ReadFile(dziennik);
    const auto pliki = Zrzut();

    StartJako("stanowisko-b", {IDOK});
    ASSERT_EQ(Teksty().size(), 1u);
    EXPECT_NE(Teksty()[0].find(" na stanowisku stanowisko-a (użytkownik: " + std::string(UzytkownikSystemu()) +
                               ", proces "),
              std::string::npos)
        << Teksty()[0];
    EXPECT_NE(Teksty()[0].find("nie został zakończony.\r\nPlik: " + wymiana + "/przelewy.pli\r\n"
                               "Przelewy rozliczonych dokumentów: " + std::to_string(n - 1) +
                               ", rozliczone dokumenty: " + std::to_string(n - 1) +
                               ".\r\nZapis tego eksportu pozostaje, dopóki nie dokończy go program na stanowisku "
                               "stanowisko-a; tutaj nie zmienia się ani jego plików, ani jego zapisu."),
              std::string::npos)
        << Teksty()[0];
    EXPECT_EQ(Zrzut(), pliki) << "nothing of A's is moved or removed";
    EXPECT_EQ(Ile("EksportPrzebieg"), 1);
    EXPECT_FALSE(fs::exists(wymiana + "/przelewy.pli.rozliczone.txt"));

    ZrodloNazwyStanowiska = [] { return AnsiString("stanowisko-a"); };
    const size_t k = StartPoZabiciu(TPunktPrzebiegu::Zapis, n);
    EXPECT_EQ(SprawdzZgodnosc(false, wzorzec), k);
  }
}

// The server ends the program's connection after the second settlement:
// the file holds the two settled transfers and the user gets the run's
// summary; the cause is told in Polish, the server's text only as its last
// line and no SQL anywhere.
TEST_F(PunktyBraskaNaSerwerze, ALostServerConnectionEndsTheRunWithItsSummaryInPolish) {
  const auto wzorzec = Wzorzec(false);
  Nowy();
  f->CBLaczZobowDostawcy->SetChecked(false);
  PunktPrzebiegu = [&](TPunktPrzebiegu p, int i) {
    if (p != TPunktPrzebiegu::Rozliczenie || i != 2) return;
    NaWlasnymPolaczeniu([](TTRVBazaDanych& b) {
      b.ExecSQL("select pg_terminate_backend(pid) from pg_stat_activity where datname = current_database()"
                " and pid <> pg_backend_pid()");
    });
  };
  script.AnswerBox(IDOK);
  // The options cannot be saved after the run either: told the same way.
  std::vector<std::string> pokazane;
  try {
    Eksportuj();
  } catch (const std::exception& e) {
    pokazane.push_back(e.what());
  }
  PunktPrzebiegu = nullptr;
  script.VerifyAllUsed();
  const auto bledy = TakeExceptions();
  ASSERT_EQ(bledy.size(), 1u);
  EXPECT_EQ(bledy[0].message.rfind("Utracono połączenie z serwerem bazy danych: ", 0), 0u) << bledy[0].message;
  for (const auto& b : bledy) pokazane.push_back(b.message + "\r\n" + b.description);
  for (const std::string& t : pokazane) {
    EXPECT_EQ(t.find("Polecenie"), std::string::npos) << t;
    EXPECT_EQ(t.find("update "), std::string::npos) << t;
    EXPECT_EQ(t.find("insert "), std::string::npos) << t;
    EXPECT_EQ(t.find("select "), std::string::npos) << t;
  }
  ASSERT_EQ(Teksty().size(), 1u);
  EXPECT_EQ(Teksty()[0].substr(0, Teksty()[0].find("\r\nKopia")), Komunikat(2, 2)) << Teksty()[0];
  EXPECT_EQ(ReadFile(wymiana + "/przelewy.pli"), wzorzec[0] + wzorzec[1]);
}

// A server role without the privileges the program needs: refused at the
// start when it may read nothing, at the first settlement when it may not
// write the settlements, after two settlements when they are taken away
// during the run (the run's summary then). Every text is Polish, the
// server's words only as the description's last line, no SQL anywhere.
TEST_F(PunktyBraskaNaSerwerze, ARoleWithoutPrivilegesIsToldInPolishWithoutTheStatement) {
  const auto wzorzec = Wzorzec(false);
  const std::string rola = "kasjer_" + std::to_string(getpid());
  const struct {
    const char* nazwa;
    bool prawa;           // the role may read and write the tables
    const char* odebrane;  // taken away from the start
    const char* wTrakcie;  // taken away after the second settlement
    size_t rozliczone;
  } przypadki[] = {
      {"no privileges", false, nullptr, nullptr, 0},
      {"no settlements", true, "rozlicza", nullptr, 0},
      {"taken away during the run", true, nullptr, "dok", 2},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    Nowy();
    delete okno;
    okno = nullptr;
    script.Clear();
    const std::string adres = dbPath;
    auto polecenie = [&](const std::string& sql) {
      NaWlasnymPolaczeniu([&](TTRVBazaDanych& b) { static_cast<TTRVPolaczenie*>(b.GetPolaczenie())->ExecuteNative(sql); });
    };
    polecenie("do $$ begin create role " + rola + " login; exception when duplicate_object then null; end $$");
    if (p.prawa) {
      polecenie("grant select, insert, update, delete on all tables in schema public to " + rola);
      polecenie("grant usage, select, update on all sequences in schema public to " + rola);
    }
    if (p.odebrane) polecenie(std::string("revoke all on ") + p.odebrane + " from " + rola);
    PunktPrzebiegu = [&](TPunktPrzebiegu punkt, int i) {
      if (p.wTrakcie && punkt == TPunktPrzebiegu::Rozliczenie && i == 2)
        polecenie(std::string("revoke all on ") + p.wTrakcie + " from " + rola);
    };
    setenv("TRV_DB", (adres.substr(0, adres.find("&user=")) + "&user=" + rola).c_str(), 1);
    OknoBezDanych();
    auto bledy = TakeExceptions();
    if (p.prawa) {
      EXPECT_TRUE(bledy.empty());
      f->dokumenty = PiecDokumentow();
      f->CBLaczZobowDostawcy->SetChecked(false);
      if (p.rozliczone) script.AnswerBox(IDOK);
      try {
        Eksportuj();
      } catch (const std::exception& e) {
        ADD_FAILURE() << e.what();
      }
      bledy = TakeExceptions();
    }
    PunktPrzebiegu = nullptr;
    setenv("TRV_DB", adres.c_str(), 1);
    ASSERT_EQ(bledy.size(), 1u);
    EXPECT_EQ(bledy[0].message, "Błąd wykonania polecenia SQL: brak uprawnień na serwerze bazy danych");
    const std::string& opis = bledy[0].description;
    EXPECT_EQ(opis.rfind("Komunikat bazy danych: ERROR:  permission denied for table ", 0), 0u) << opis;
    EXPECT_EQ(opis.find("\n"), std::string::npos) << "the server's words are the only line: " << opis;
    for (const std::string& t : {bledy[0].message + opis}) {
      EXPECT_EQ(t.find("Polecenie"), std::string::npos) << t;
      EXPECT_EQ(t.find("select "), std::string::npos) << t;
      EXPECT_EQ(t.find("update "), std::string::npos) << t;
      EXPECT_EQ(t.find("insert "), std::string::npos) << t;
    }
    if (p.rozliczone) {
      ASSERT_EQ(Teksty().size(), 1u);
      EXPECT_EQ(Teksty()[0].substr(0, Teksty()[0].find("\r\nKopia")), Komunikat(2, 2)) << Teksty()[0];
      EXPECT_EQ(ReadFile(wymiana + "/przelewy.pli"), wzorzec[0] + wzorzec[1]);
    } else {
      EXPECT_TRUE(Teksty().empty());
      EXPECT_FALSE(fs::exists(wymiana + "/przelewy.pli")) << "nothing settled, no file";
    }
    EXPECT_EQ(NaWlasnymPolaczeniu([](TTRVBazaDanych& b) {
                return trvtest::Wartosc(b, "select count(*) from Dok where TypDok = 51");
              }),
              std::to_string(p.rozliczone));
    script.VerifyAllUsed();
  }
}

TEST_F(PunktyBraskaNaSerwerze, ARunWhoseRecordIsDeletedOrChangedStopsBeforeSettlingMoreAndSaysSo) {
  ZapisZmienionyWTrakcie();
}

}  // namespace
