// The EDI module at work: the format choice, the export of a schedule entry
// through a driver under the local-files lock, and the reading of an import
// file.
#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "controls/Mctrlerr.h"
#include "controls/Velstbtn.h"
#include "devices/Utrvster.h"
#include "devices/Utrvstzw.h"
#include "exchange/edi/Dtrvedi.h"
#include "exchange/edi/DtrvediImport.h"
#include "exchange/edi/DtrvediSprawdz.h"
#include "exchange/edi/Ftrvliedi.h"
#include "exchange/edi/Ftrvpoedi.h"
#include "exchange/edi/Ftrvwyedi.h"
#include "admin/Ftrvfmwa.h"
#include "controls/Velgrid.h"
#include "exchange/edi/Utrvpedi.h"
#include "framework/Ftrvprgr.h"
#include "framework/Utrvwder.h"
#include "prices/Dtrvharm.h"
#include "qx7data/Mdataset.h"
#include "qx7files/Mfile.h"
#include "qx7files/Mthread.h"
#include "qx7tools/Codepage.h"
#include "qx7tools/Velcont.h"
#include "tests/support/BazaUiTest.h"
#include "tests/support/Komunikat.h"
#include "tests/support/TestDb.h"
#include "tests/support/UiTestSupport.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/DateUtils.h"
#include "vcl/core/Registry.h"
#include "vcl/ui/Dialogs.h"
#include "vcl/ui/StdCtrls.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using trvtest::Komunikat;
using trvtest::ReadFile;
using trvtest::SourceDir;

// Reads the numeric code through a const reference, so the catch blocks below can compare it with
// one short call.
int Kod(const ETRVWDError& e) { return e.GetKod(); }

// Fixture that builds the EDI module on a temporary folder and in-process drivers. A test first
// creates its drivers and settings, then calls Modul(), then Wpisy() if it needs entries; the
// steps depend on each other in that order.
class ModulEDIWPracy : public trvtest::BazaUiTest {
protected:
  // The base set-up runs first because the folder path is built from its temporary directory. The
  // path goes to the registry before any module exists, since Modul() reads the settings once,
  // right after creating the module.
  void SetUp() override {
    BazaUiTest::SetUp();
    katalog = tmp.Path() / "EDI";
    TRegistry reg;
    reg.SetRootKey(HKEY_LOCAL_MACHINE);
    EXPECT_TRUE(reg.OpenKey("SOFTWARE\\QUILLON\\TRVWin\\EDI", true));
    reg.WriteString("Katalog", katalog.string());
  }
  // Frees things in reverse order of dependence: the EDI module and both entries were built on
  // wykazy, and wykazy was given the list of drivers. Deleting a driver earlier would leave the
  // modules with pointers to freed objects until their own destruction.
  void TearDown() override {
    edi.reset();
    wpisZak.reset();
    wpisSp.reset();
    wykazy.reset();
    for (TTRVSterownik* s : sterowniki) delete s;
    BazaUiTest::TearDown();
  }
  void Sql(const std::string& s) { baza->ExecSQL(s); }
  // Stores a numeric setting under the EDI key. A module that already exists is not told, so call
  // this before Modul(), or call Modul() again afterwards. ASSERT_TRUE leaves this helper alone on
  // failure; the calling test carries on.
  static void Ustaw(const std::string& nazwa, int wartosc) {
    TRegistry reg;
    reg.SetRootKey(HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(reg.OpenKey("SOFTWARE\\QUILLON\\TRVWin\\EDI", true));
    reg.WriteInteger(nazwa, wartosc);
  }
  // The text counterpart of the overload above. A string literal cannot convert to int, so it
  // selects this one, while a plain number selects the other.
  static void Ustaw(const std::string& nazwa, const std::string& wartosc) {
    TRegistry reg;
    reg.SetRootKey(HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(reg.OpenKey("SOFTWARE\\QUILLON\\TRVWin\\EDI", true));
    reg.WriteString(nazwa, wartosc);
  }
  // A driver that proposes a name and filter, may show the save dialog, and
  // copies the export file to the target.
  TTRVSterownik* Sterownik(const std::string& nazwa, const std::string& kod) {
    // The callbacks capture the fixture, not copies of its fields, so a test may change
    // nazwaDocelowa, pokazDialog, dozwolony or konwersjaUdana after the driver is made and the
    // next call sees the new value.
    auto* s = new TTRVSterownik(4);
    s->Nazwa = nazwa;
    s->NazwaKodowa = kod;
    s->KontekstBiblioteki = 1;
    s->TRVDLLEdiPrzedEksportem = [this](TTRVUchwyt, TObject*, AnsiString& n, AnsiString& filtr, AnsiString&,
                                        int& flaga) {
      // The answer before an export: a proposed target name, a dialog filter and a flag. Flag 1
      // makes the module show the save dialog, flag 0 makes it take the proposed name as it is.
      n = nazwaDocelowa;
      filtr = "Pliki EDI (*.edi)|*.edi";
      flaga = pokazDialog ? 1 : 0;
      // Returning 0 refuses the export, which the module turns into EAbort before it writes the
      // entry file.
      return dozwolony ? 1 : 0;
    };
    s->TRVDLLEdiEksportujDokument = [this](TTRVUchwyt, TObject*, const AnsiString& wewnetrzny,
                                           const AnsiString& docelowy) {
      // Both paths are recorded before the failure switch is tested. A failed conversion therefore
      // still leaves them filled, and an empty otrzymanyPlik proves that the driver was never
      // asked to convert.
      otrzymanyPlik = wewnetrzny;
      otrzymanyCel = docelowy;
      if (!konwersjaUdana) return 0;
      // Without overwrite_existing the copy would throw when the target is already there, as it is
      // in the test that stops an export half way and then repeats it.
      std::filesystem::copy_file(wewnetrzny, docelowy, std::filesystem::copy_options::overwrite_existing);
      return 1;
    };
    s->TRVDLLEdiImportujDokument = [](TTRVUchwyt, TObject*, const AnsiString& wewnetrzny,
                                      const AnsiString& zrodlowy) {
      // The internal file comes first among the arguments here too, but the copy runs the other
      // way: from the chosen source into the file that the module then reads.
      std::filesystem::copy_file(zrodlowy, wewnetrzny, std::filesystem::copy_options::overwrite_existing);
      return 1;
    };
    // The driver goes into two containers with different roles: sterowniki is what TearDown
    // deletes, lista is what the modules see and owns nothing.
    sterowniki.push_back(s);
    lista.Add(s);
    return s;
  }
  // Builds, or rebuilds, the modules so that they pick up the current drivers and registry
  // settings. With false the list pointer is null, which gives a module without drivers.
  void Modul(bool zListaSterownikow = true) {
    // The old EDI module has to go before wykazy is replaced, because it was constructed on the
    // old one.
    edi.reset();
    wykazy = MakeDataModule<TDmTRVWDWykazy>(nullptr, zListaSterownikow ? &lista : nullptr, baza.get(), nullptr);
    edi = MakeDataModule<TDmTRVEDI>(nullptr, wykazy.get());
    edi->WczytajUstawieniaEDI();
  }
  // The fixture of the reference entry file.
  void Wpisy() {
    // These parameters, the goods and the prices below are the input of the reference file
    // wpis_promocja.exp. A change to any value that reaches the export needs the same change in
    // that file. Call this after Modul(), as both entries are built on the current wykazy.
    wykazy->GetParam(0, true)->SetAsInteger(1);
    wykazy->GetParam(209, true)->SetAsString("Hurtownia Żbik");
    wykazy->GetParam(211, true)->SetAsString("Prosta 1");
    wykazy->GetParam(212, true)->SetAsString("00-950");
    wykazy->GetParam(213, true)->SetAsString("Warszawa");
    wykazy->GetParam(215, true)->SetAsString("22 628 00 00");
    wykazy->GetParam(217, true)->SetAsString("Bank Śląski");
    wykazy->GetParam(218, true)->SetAsString("12 1050 0000 0000 0000 0000 0001");
    wykazy->GetParam(219, true)->SetAsString("526-000-12-46");
    Sql("insert into JM (JMId, Nazwa) values (1, 'l')");
    Sql("insert into Asort (AsId, Nazwa) values (1, 'Napoje')");
    // The goods carry awkward values on purpose for the format: a name with braces, which delimit
    // fields in an EDI line, an index with blanks around it, and a second good with an empty code.
    // The empty code is what later leaves that good unlinked on import.
    Sql("insert into Towar (TowId, Nazwa, Kod, Stawka, JMId, AsId, Indeks1, Indeks2, IleWZgrzewce, Rezerwa1, "
        "Zmiana) values (1, 'Sok {jabłkowy}', '590123', 2300, 1, 1, ' SWW-01 ', '10.32', 6, '0;0;222', 1), "
        "(2, 'Woda mineralna', '', 550, 1, 1, '', '', 0, '', 1)");
    // Two additional codes for the first good, one of them padded with blanks, in a given order.
    Sql("insert into KodDod (TowId, Kod, Kolejnosc) values (1, '111', 1), (1, ' 222 ', 2)");
    wpisZak = MakeDataModule<TDmTRVHarmWpis>(nullptr, wykazy.get());
    wpisSp = MakeDataModule<TDmTRVHarmWpis>(nullptr, wykazy.get());
    wpisZak->SetHarmTyp(3);
    wpisSp->SetHarmTyp(1);
    // Both entries get the same validity range, 20 to 31 December 2026.
    for (auto* w : {wpisZak.get(), wpisSp.get()}) {
      w->SetWaznyOd(EncodeDate(2026, 12, 20));
      w->SetWaznyDo(EncodeDate(2026, 12, 31));
    }
    wpisZak->DodajTowar(1, -1);
    wpisZak->UstawCene(1, 1, 1234.5);
    wpisSp->DodajTowar(1, -1);
    wpisSp->DodajTowar(2, -1);
    // Prices for the two goods in slots 1 to 4. At p = 2, for example, the loop stores 12 in slot
    // 3 of the first good and 8 in slot 3 of the second. All eight values differ, so a mixed-up
    // slot cannot pass for the right one.
    const Extended c1[] = {10, 9, 12, 11}, c2[] = {2, 4, 8, 6};
    for (int p = 0; p < 4; ++p) {
      wpisSp->UstawCene(1, p + 1, c1[p]);
      wpisSp->UstawCene(2, p + 1, c2[p]);
    }
    // Goods 1 and 2 exist in the database; 99 has no row there, so the export also meets an
    // identifier it cannot look up.
    for (int t : {1, 2, 99}) towary.Add(t);
  }
  // Where the module writes the entry file: the folder stored in the registry by SetUp plus a
  // fixed name. The folder itself is not created by the fixture.
  std::string PlikExp() const { return (katalog / "EDI.exp").string(); }

  TDataModulePtr<TDmTRVEDI> edi;
  TDataModulePtr<TDmTRVHarmWpis> wpisZak, wpisSp;
  TVelListOfIntegers towary;
  // Drivers created by Sterownik(), owned here through raw pointers and deleted in TearDown.
  std::vector<TTRVSterownik*> sterowniki;
  // The list handed to the modules by address, so it must outlive them. Tests that add a driver
  // program put it here alone, because they own that program themselves, and clear the list before
  // the program ends.
  TList lista;
  std::filesystem::path katalog;
  std::string nazwaDocelowa;
  bool pokazDialog = false;
  bool dozwolony = true;
  bool konwersjaUdana = true;
  // The arguments of the last conversion call. They stay empty until a driver is really asked to
  // convert.
  AnsiString otrzymanyPlik, otrzymanyCel;
};

TEST_F(ModulEDIWPracy, WithoutDriversEveryExportRaises2856) {
  Modul(false);
  try {
    // Null entries are enough here, as the check for drivers is expected to raise before the
    // entries are used.
    edi->EksportujWpisHarmonogramu(nullptr, nullptr, &towary);
    FAIL() << "no error";
  } catch (const ETRVWDError& e) {
    EXPECT_EQ(Kod(e), 2856);
    AnsiString komunikat, opis;
    e.GetTekstyBledu(komunikat, opis);
    EXPECT_EQ(opis, "Nie znaleziono sterowników EDI.");
  }
  // The error comes before any output: not even an empty entry file is left behind.
  EXPECT_FALSE(std::filesystem::exists(PlikExp()));
}

TEST_F(ModulEDIWPracy, AConfiguredFormatNamingNoDriverRaises2855) {
  Sterownik("EDI Plus", "EDIPLUS");
  // No driver has this code name, so the configured format cannot be resolved and the code is
  // 2855, distinct from 2856 for having no drivers at all.
  Ustaw("Konwerter", "INNY");
  Modul();
  try {
    edi->EksportujWpisHarmonogramu(nullptr, nullptr, &towary);
    FAIL() << "no error";
  } catch (const ETRVWDError& e) {
    EXPECT_EQ(Kod(e), 2855);
  }
  // A valid format and no choice list: no dialog, nothing changes.
  Ustaw("Konwerter", "ediplus");
  // The changed setting takes effect through a new module; the previous one still holds the old
  // format.
  Modul();
  WybierzFormatEDI(edi.get());
  // The lower-case setting matches the driver's code EDIPLUS regardless of case, and it is kept as
  // written, not replaced by the driver's spelling.
  EXPECT_EQ(edi->Konwerter, "ediplus");
  EXPECT_TRUE(script.modalForms.empty());
}

TEST_F(ModulEDIWPracy, FormatChoiceDialog) {
  Sterownik("EDI Plus — hurtownie", "EDIPLUS");
  Sterownik("Hurt XML", "HXML");
  // PokazacListe forces the dialog even if a format is configured. BRAK matches neither driver, so
  // the combo opens with no item selected, index -1.
  Ustaw("PokazacListe", 1);
  Ustaw("Konwerter", "BRAK");
  Modul();
  // No item chosen: "Dalej" takes the first driver.
  script.OnModal([](TCustomForm* f) {
    // The handler is queued before the call that opens the window and runs inside it. An ASSERT
    // here returns from the handler only, not from the test.
    auto* okno = dynamic_cast<TFmTRVWyborEDI*>(f);
    ASSERT_NE(okno, nullptr);
    EXPECT_EQ(okno->GetCaption(), "Wybierz format EDI");
    EXPECT_EQ(okno->CbTyp->GetItems()->GetCount(), 2);
    EXPECT_EQ(okno->CbTyp->GetItemIndex(), -1);
    trvtest::CheckWindow(okno, "WyborEDI");
    // Confirming with index -1 does not fail: the choice falls on the driver at index 0, EDIPLUS.
    okno->StatBar->ButtonByName("OK")->DoClick();
  });
  WybierzFormatEDI(edi.get());
  EXPECT_EQ(edi->Konwerter, "EDIPLUS");
  // The configured format chosen; Esc ends silently and keeps it.
  edi->UstawKonwerter(1);
  // Handlers are used up one per modal window, in the order they were queued, so each expected
  // window needs its own.
  script.OnModal([](TCustomForm* f) {
    auto* okno = static_cast<TFmTRVWyborEDI*>(f);
    // The format set by index 1 is HXML, and the combo now opens on that item.
    EXPECT_EQ(okno->CbTyp->GetItemIndex(), 1);
    trvtest::PressKey(okno, VK_ESCAPE);
  });
  // Esc must raise EAbort, the exception the VCL treats as a silent cancel, so that the caller's
  // whole operation ends and does not go on with an unconfirmed format.
  EXPECT_THROW(WybierzFormatEDI(edi.get()), EAbort);
  EXPECT_EQ(edi->Konwerter, "HXML");
}

TEST_F(ModulEDIWPracy, EnterInTheComboConfirmsTheOnlyDriver) {
  Sterownik("EDI Plus", "EDIPLUS");
  Ustaw("PokazacListe", 1);
  Modul();
  script.OnModal([](TCustomForm* f) {
    auto* okno = static_cast<TFmTRVWyborEDI*>(f);
    // The combo takes the focus before Return is sent to it, since the case under test is the key
    // pressed in the combo and not in the window at large.
    okno->CbTyp->SetFocus();
    okno->CbTyp->SetItemIndex(0);
    trvtest::PressKey(okno->CbTyp, VK_RETURN);
  });
  WybierzFormatEDI(edi.get());
  EXPECT_EQ(edi->Konwerter, "EDIPLUS");
  // One window and no second question: Return both accepts the item and closes the dialog.
  EXPECT_EQ(script.modalForms.size(), 1u);
}

TEST_F(ModulEDIWPracy, ExportWritesTheReferenceFileAndHandsItToTheDriver) {
  Sterownik("EDI Plus", "EDIPLUS");
  Ustaw("Konwerter", "EDIPLUS");
  Modul();
  Wpisy();
  // Set after the driver was created, which works because its callback reads the field at the time
  // of the call.
  nazwaDocelowa = (tmp.Path() / "promocja.edi").string();
  edi->EksportujWpisHarmonogramu(wpisZak.get(), wpisSp.get(), &towary);
  const std::string wzorzec = ReadFile((SourceDir() / "tests/exchange/data/edi/wpis_promocja.exp").string());
  // A comparison of whole contents, so line ends, code page and field order all count. The same
  // reference is then expected in the driver's copy.
  EXPECT_EQ(ReadFile(PlikExp()), wzorzec);
  EXPECT_EQ(otrzymanyPlik, PlikExp());
  // With the flag at 0 the proposed name reaches the conversion unchanged and no dialog is opened.
  EXPECT_EQ(otrzymanyCel, nazwaDocelowa);
  EXPECT_EQ(ReadFile(nazwaDocelowa), wzorzec);
  // The module keeps the entries and the goods list just for the length of the export. Their owner
  // may free them afterwards, so the pointers must be null again.
  EXPECT_EQ(edi->WpisZak, nullptr);
  EXPECT_EQ(edi->Towary, nullptr);
  // The save dialog offers the driver's name and filter.
  pokazDialog = true;
  const std::string wybrany = (tmp.Path() / "wybrany.edi").string();
  // Queues the answer for the next file dialog. The accepted name then replaces the one the driver
  // proposed.
  script.AcceptFile(wybrany);
  towary.Clear();
  // The first entry may be null and the goods list empty: the export still produces a file, whose
  // header states IloscLinii:0.
  edi->EksportujWpisHarmonogramu(nullptr, wpisSp.get(), &towary);
  ASSERT_EQ(script.dialogs.size(), 1u);
  EXPECT_EQ(script.dialogs[0].Title, "EKSPORT EDI: podaj nazwę dla nowego pliku");
  EXPECT_EQ(script.dialogs[0].Filter, "Pliki EDI (*.edi)|*.edi");
  EXPECT_EQ(otrzymanyCel, wybrany);
  EXPECT_NE(ReadFile(PlikExp()).find("\r\nIloscLinii:0\r\n"), std::string::npos);
}

TEST_F(ModulEDIWPracy, RefusalOrCancelLeavesTheExportFile) {
  Sterownik("EDI Plus", "EDIPLUS");
  Ustaw("Konwerter", "EDIPLUS");
  Modul();
  Wpisy();
  // No export has run yet, so the folder is missing, and an ofstream does not create folders. The
  // old content written next shows whether a stopped export touched the file.
  std::filesystem::create_directories(katalog);
  { std::ofstream(PlikExp()) << "poprzedni"; }
  dozwolony = false;
  // The driver answers 0 before the export, so the abort comes ahead of opening the entry file and
  // the text in it survives.
  EXPECT_THROW(edi->EksportujWpisHarmonogramu(wpisZak.get(), wpisSp.get(), &towary), EAbort);
  EXPECT_EQ(ReadFile(PlikExp()), "poprzedni");
  dozwolony = true;
  pokazDialog = true;
  // The second way out: the driver agrees and asks for the save dialog, and the person cancels it.
  // This too has to happen before the entry file is overwritten.
  script.CancelDialog();
  EXPECT_THROW(edi->EksportujWpisHarmonogramu(wpisZak.get(), wpisSp.get(), &towary), EAbort);
  EXPECT_EQ(ReadFile(PlikExp()), "poprzedni");
  EXPECT_EQ(otrzymanyPlik, "");
  // The lock is free again.
  EXPECT_TRUE(wykazy->ZablokujPlikiLokalne(false, "test"));
  // Each successful lock needs its own release, otherwise the lock taken by this check would stay
  // held.
  wykazy->OdblokujPlikiLokalne();
}

TEST_F(ModulEDIWPracy, AFailedConversionIsReported) {
  Sterownik("EDI Plus", "EDIPLUS");
  Ustaw("Konwerter", "EDIPLUS");
  Modul();
  Wpisy();
  konwersjaUdana = false;
  // The answer has to be waiting before the export, because the message box opens inside that
  // call.
  script.AnswerBox(IDOK);
  // A driver that returns 0 from the conversion ends in a message, not in an exception. By then
  // the entry file is complete, as the comparison at the end confirms.
  edi->EksportujWpisHarmonogramu(wpisZak.get(), wpisSp.get(), &towary);
  ASSERT_EQ(script.boxes.size(), 1u);
  EXPECT_EQ(script.boxes[0].Text, "Sterownik EDI nie utworzył pliku docelowego.");
  EXPECT_EQ(ReadFile(PlikExp()), ReadFile((SourceDir() / "tests/exchange/data/edi/wpis_promocja.exp").string()));
}

TEST_F(ModulEDIWPracy, AnotherInstanceHoldingTheLocalFilesStopsTheExport) {
  Sterownik("EDI Plus", "EDIPLUS");
  Ustaw("Konwerter", "EDIPLUS");
  Modul();
  Wpisy();
  // Another instance of the programs: its own open of the lock file.
  const int inny = ::open(TDmTRVWDWykazy::PlikBlokadyLokalnej().c_str(), O_RDWR | O_CREAT, 0644);
  ASSERT_GE(inny, 0);
  // A flock belongs to the open file description, so this separate open conflicts with the
  // module's own even though both are in one process. LOCK_NB makes the call fail at once where it
  // would otherwise wait.
  ASSERT_EQ(::flock(inny, LOCK_EX | LOCK_NB), 0);
  // The quiet form of the call: the lock is taken, the result is false and nothing is raised.
  EXPECT_FALSE(wykazy->ZablokujPlikiLokalne(false, "Import EDI"));
  try {
    edi->EksportujWpisHarmonogramu(wpisZak.get(), wpisSp.get(), &towary);
    FAIL() << "no error";
  } catch (const ETRVWDError& e) {
    EXPECT_EQ(Kod(e), 2929);
    AnsiString komunikat, opis;
    e.GetTekstyBledu(komunikat, opis);
    // Only the end of the description is compared, the part that names the refused operation. The
    // size is checked first, as the subtraction in substr would wrap around for a shorter text.
    const std::string koniec = "Nie można wykonać operacji: Eksport EDI wpisu HZC";
    ASSERT_GE(opis.size(), koniec.size());
    EXPECT_EQ(opis.substr(opis.size() - koniec.size()), koniec);
  }
  // The lock is taken before the export writes, so a refused export leaves no file.
  EXPECT_FALSE(std::filesystem::exists(PlikExp()));
  ::close(inny);
  // Closing the descriptor dropped the other lock, so the module can take it now. It may take it
  // again while holding it, and two successful calls are matched by two releases.
  EXPECT_TRUE(wykazy->ZablokujPlikiLokalne(true, "Import EDI"));
  EXPECT_TRUE(wykazy->ZablokujPlikiLokalne(true, "Import EDI"));
  wykazy->OdblokujPlikiLokalne();
  wykazy->OdblokujPlikiLokalne();
}

// A lock file that cannot be made (its folder cannot be) is no other
// instance: the message names the file and the cause, in Polish.
TEST_F(ModulEDIWPracy, ALockFileThatCannotBeMadeIsToldWithItsCause) {
  Sterownik("EDI Plus", "EDIPLUS");
  Modul();
  // A regular file stands where the configuration path needs a folder. Nothing can be created
  // below it, so the lock file cannot be made whatever the user's rights are.
  const std::string plik = (tmp.Path() / "zajete").string();
  trvtest::WriteFile(plik, "x");
  // Copied into a string because setenv may invalidate the pointer that getenv returned. The
  // variable must already be set, as a string cannot be built from a null pointer.
  const std::string dawny = std::getenv("TRV_MACHINE_CONFIG");
  setenv("TRV_MACHINE_CONFIG", (plik + "/machine.ini").c_str(), 1);
  // Lets go of the lock file belonging to the former path, so that the next attempt works on the
  // path derived from the changed variable.
  wykazy->ZamknijBlokadePlikow();
  EXPECT_FALSE(wykazy->ZablokujPlikiLokalne(false, "Import EDI"));
  try {
    wykazy->ZablokujPlikiLokalne(true, "Import EDI");
    ADD_FAILURE() << "no error";
  } catch (const Exception& e) {
    const std::string tekst = e.Message();
    // The cause must not be confused with a lock held elsewhere: the text may not speak of another
    // instance, and it has to name the lock file and the refused operation.
    EXPECT_EQ(tekst.find("inną instancję"), std::string::npos) << tekst;
    EXPECT_NE(tekst.find(plik + "/pliki-lokalne.lock"), std::string::npos) << tekst;
    EXPECT_NE(tekst.find("Import EDI"), std::string::npos) << tekst;
  }
  // Restored before the last attempt, which shows that the earlier failure is not remembered. The
  // variable is shared by the whole process, so other tests depend on it as well.
  setenv("TRV_MACHINE_CONFIG", dawny.c_str(), 1);
  EXPECT_TRUE(wykazy->ZablokujPlikiLokalne(true, "Import EDI"));
  wykazy->OdblokujPlikiLokalne();
}

// "Przerwij" while the entry file is written: the silent abort, the driver
// never converts it, the target keeps what it held, the file is closed and the
// lock released; the next export runs whole.
TEST_F(ModulEDIWPracy, AStopWhileWritingLeavesTheTargetAndClosesTheFile) {
  Sterownik("EDI Plus", "EDIPLUS");
  Ustaw("Konwerter", "EDIPLUS");
  Modul();
  Wpisy();
  towary.Clear();
  // Fills the list with 250 lines alternating between goods 1 and 2. That is long enough for the
  // stop at index 150 to fall well before the last index, 249.
  for (int i = 0; i < 250; ++i) towary.Add(i % 2 + 1);
  nazwaDocelowa = (tmp.Path() / "promocja.edi").string();
  { std::ofstream(nazwaDocelowa) << "poprzedni"; }
  int ostatnia = -1;
  // The hook runs before a line is written and gets its zero-based index. At 150 it imitates the
  // button: it marks the progress window as interrupted and tells its thread to end.
  edi->PrzedLiniaEksportu = [&ostatnia](TFmTRVProgress* okno, int linia) {
    ostatnia = linia;
    if (linia == 150) {
      okno->Przerwano = true;
      okno->Thread->SetAlive(false);
    }
  };
  EXPECT_THROW(edi->EksportujWpisHarmonogramu(wpisZak.get(), wpisSp.get(), &towary), EAbort);
  // The stop need not take effect on the very line where it was requested, so a range is accepted:
  // from 150 up to, but not including, the last line, 249.
  EXPECT_GE(ostatnia, 150);
  EXPECT_LT(ostatnia, 249);
  EXPECT_TRUE(script.boxes.empty());
  // An empty path proves that the driver never got the unfinished file, which is why the target
  // still holds its old text.
  EXPECT_EQ(otrzymanyPlik, "");
  EXPECT_EQ(ReadFile(nazwaDocelowa), "poprzedni");
  // The abort passes through the export as an exception, and the file must be closed and the
  // borrowed pointers cleared on that path too.
  EXPECT_FALSE(edi->PlikExp->GetActive());
  EXPECT_EQ(edi->Towary, nullptr);
  EXPECT_EQ(edi->WpisSp, nullptr);
  const std::string czesc = ReadFile(PlikExp());
  // The header is written ahead of the lines and states the planned count. A cut-off file
  // therefore says 250 while holding fewer lines, which is how a reader can tell that it is
  // incomplete.
  EXPECT_NE(czesc.find("\r\nIloscLinii:250\r\n"), std::string::npos);
  EXPECT_TRUE(wykazy->ZablokujPlikiLokalne(false, "test"));
  wykazy->OdblokujPlikiLokalne();
  // Without the stop the same export reaches the driver with every line.
  edi->PrzedLiniaEksportu = [&ostatnia](TFmTRVProgress*, int linia) { ostatnia = linia; };
  // The hook that stops the export has been replaced, so this run goes through every index from 0
  // to 249 on the same module.
  edi->EksportujWpisHarmonogramu(wpisZak.get(), wpisSp.get(), &towary);
  EXPECT_EQ(ostatnia, 249);
  EXPECT_EQ(otrzymanyPlik, PlikExp());
  const std::string caly = ReadFile(nazwaDocelowa);
  EXPECT_EQ(caly, ReadFile(PlikExp()));
  EXPECT_GT(caly.size(), czesc.size());
  // Compares the two files up to their first goods line: the header is the same in both, so the
  // stopped run differs in its missing lines and not in its beginning.
  EXPECT_EQ(caly.substr(0, caly.find("Linia:")), czesc.substr(0, czesc.find("Linia:")));
}

TEST_F(ModulEDIWPracy, EntryFileProgressEveryHundredGoods) {
  Modul(false);
  Wpisy();
  TVelListOfIntegers duzo;
  // Identifiers 1000 to 1249 have no rows in the goods table, yet each still counts as a line: the
  // header has to say 250.
  for (int i = 0; i < 250; ++i) duzo.Add(1000 + i);
  // The writer is called directly here, so the test sets up what the full export would otherwise
  // prepare: the entry, the goods list and an open output file.
  edi->WpisSp = wpisSp.get();
  edi->Towary = &duzo;
  edi->PlikExp->SetPath((tmp.Path() / "duzo.exp").string());
  edi->PlikExp->Open();
  std::vector<int> procenty;
  ZapiszPlikWpisuEDI(edi.get(), [&](int i, int ile) {
    // The guard keeps calls with a negative index out of the sample. For 250 goods the integer
    // division gives 0 * 100 / 250 = 0, 100 * 100 / 250 = 40 and 200 * 100 / 250 = 80.
    if (i >= 0 && i % 100 == 0) procenty.push_back(i * 100 / ile);
  });
  // Closed before it is read back, so that the content is complete on disk.
  edi->PlikExp->Close();
  EXPECT_EQ(procenty, (std::vector<int>{0, 40, 80}));
  EXPECT_NE(ReadFile((tmp.Path() / "duzo.exp").string()).find("IloscLinii:250\r\n"), std::string::npos);
}

// ------------------------------------------------------------------ the reader

class CzytnikEDI : public ModulEDIWPracy {
protected:
  // Edi.imp written in Windows-1250 with CR LF; the module reads it.
  void Czytaj(const std::vector<std::string>& linie) {
    // Creates a module without drivers just when there is none yet. A test can thus read several
    // files in a row with one module and see whether anything is left from the previous one.
    if (!edi) Modul(false);
    std::string tekst;
    // The literals in this source are UTF-8, while the reader requires Windows-1250, so each line
    // is converted before it gets its CR LF.
    for (const auto& l : linie) tekst += Utf8ToCodePage(l, TMCodePage::Windows1250) + "\r\n";
    const std::string plik = (tmp.Path() / "Edi.imp").string();
    // Binary mode keeps the line ends as given. The temporary stream is destroyed at the end of
    // the statement, so the file is closed before the module opens it.
    std::ofstream(plik, std::ios::binary) << tekst;
    edi->PlikImp->SetPath(plik);
    edi->WczytajPlikImportuEDI(nullptr);
  }
  // Reads a field of the line at a zero-based position. A null field comes back as the word NULL,
  // so that it can be told apart from an empty text.
  AnsiString Pole(int linia, const char* pole) {
    edi->DSLinie->SetPosition(linia);
    return edi->DSLinie->FieldByName(pole)->GetIsNull() ? "NULL" : edi->DSLinie->FieldByName(pole)->GetAsString();
  }
};

TEST_F(CzytnikEDI, LineFieldsAndCodes) {
  // Adjacent literals join into one string, so this makes three header lines and three goods
  // lines. The last two goods carry the edge cases: a pack of one or zero, an exempt rate, a comma
  // in the price, a negative number and text in numeric fields.
  Czytaj({"TypDok:HZC_ZMIANA", "NrDok:A/1", "NrDok:A/2",
          "Linia:Nazwa{ Sok jabłkowy }Kod{5900000000017}Kod1{4000000000001}KodA{5901234123457}Vat{23}Jm{l}"
          "IleWOpak{6}Cena{n2.50}CenaSp{b3.99}Ilosc{-2}IdxLinii{0}",
          "Linia:Nazwa{Łódź}IleWOpak{1}Vat{ZW}Cena{b1,20}Wartosc{b12}",
          "Linia:Nazwa{Zero}IleWOpak{0}NrWyd{-3}StanPocz{x}Kod{ABC}"});
  ASSERT_EQ(edi->DSLinie->GetCount(), 3);
  // LP counts from 1, although the position in the dataset counts from 0.
  EXPECT_EQ(Pole(0, "LP"), "1");
  EXPECT_EQ(Pole(0, "Nazwa"), "Sok jabłkowy");
  // Kod and Kod1 are joined with a semicolon in one field. KodA is not among them, and a value
  // that is no bar code, such as ABC on the third line, leaves the field null.
  EXPECT_EQ(Pole(0, "Kody"), "5900000000017;4000000000001");
  // The rate is kept in hundredths of a percent: 23 becomes 2300. The text ZW on the second line
  // becomes -1.
  EXPECT_EQ(Pole(0, "Stawka"), "2300");
  EXPECT_EQ(Pole(0, "IleWZgrzewce"), "6");
  EXPECT_EQ(Pole(0, "Ilosc"), "-2");
  // The letter before an amount tells net, n, from gross, b. Here b3.99 sets the gross mark of the
  // sale price.
  EXPECT_EQ(Pole(0, "CenaSpBrutto"), "1");
  EXPECT_EQ(Pole(0, "IdxLinii"), "0");
  // The reader does not look the goods up. The identifier stays null until a later step matches
  // the line with the database.
  EXPECT_EQ(Pole(0, "TowId"), "NULL");
  EXPECT_EQ(Pole(1, "Nazwa"), "Łódź");
  // A pack size of 1 says nothing about packs and is stored as null, as is 0 on the third line;
  // the 6 on the first line is kept.
  EXPECT_EQ(Pole(1, "IleWZgrzewce"), "NULL");
  EXPECT_EQ(Pole(1, "Stawka"), "-1");
  // The comma in b1,20 is accepted as a decimal separator.
  EXPECT_EQ(Pole(1, "Cena"), "1.2");
  EXPECT_EQ(Pole(2, "IleWZgrzewce"), "NULL");
  // A negative number becomes 0, while text that is no number at all, in the next check, leaves
  // its field null.
  EXPECT_EQ(Pole(2, "NrWyd"), "0");
  EXPECT_EQ(Pole(2, "StanPocz"), "NULL");
  EXPECT_EQ(Pole(2, "Kody"), "NULL");
  // The second "NrDok" in the member, the first in the parameters.
  EXPECT_EQ(edi->NrDok, "A/2");
  EXPECT_EQ(edi->CfgParametry->FindParam("NrDok")->GetValue(), "A/1");
  EXPECT_EQ(edi->TypDok, "HZC_ZMIANA");
  // The first priced line is net, the first valued one gross.
  EXPECT_FALSE(edi->CenyBrutto);
  EXPECT_TRUE(edi->WartosciBrutto);
  EXPECT_TRUE(edi->CenySpBrutto);
}

TEST_F(CzytnikEDI, GrossFirstPriceAndEmptyFile) {
  Czytaj({"Linia:Nazwa{A}Cena{b12.30}", "Linia:Nazwa{B}Cena{n10}"});
  EXPECT_TRUE(edi->CenyBrutto);
  // No line of this file has a value field, so the mark is true here without any value being read.
  EXPECT_TRUE(edi->WartosciBrutto);
  // An empty file is valid. The second read on the same module must clear everything the first one
  // set: the datasets, the document data, the price marks and the parameters.
  Czytaj({});
  EXPECT_EQ(edi->DSLinie->GetCount(), 0);
  EXPECT_EQ(edi->DSPartie->GetCount(), 0);
  EXPECT_EQ(edi->NrDok, "");
  EXPECT_EQ(edi->TypDok, "");
  EXPECT_EQ(edi->NrWystawcyWSieciSklepow, -1);
  EXPECT_FALSE(edi->CenyBrutto);
  EXPECT_EQ(edi->CfgParametry->GetParams()->GetCount(), 0);
}

TEST_F(CzytnikEDI, AHeaderKeyWithABlankEndsTheRead) {
  try {
    Czytaj({"TypDok:FW", "Nr Dok:1", "Linia:Nazwa{A}"});
    FAIL() << "no error";
  } catch (const EMCtrlsError& e) {
    EXPECT_EQ(e.VelCode(), "CTRLS/521");
  }
  // The error leaves the reader by an exception, and the input file has to be closed on that path
  // as well, or the next read could not start cleanly.
  EXPECT_FALSE(edi->PlikImp->GetActive());
}

TEST_F(CzytnikEDI, LotsComeSortedByLineAndLot) {
  // The lots are given out of order. The last one has no quantity and is dropped, so four lots in
  // the file give three rows. The lot for line index 1 is kept although the file has a single
  // goods line.
  Czytaj({"Linia:Nazwa{A}", "Partia:IdxLinii{1}IdxPartii{0}Ilosc{2}", "Partia:IdxLinii{0}IdxPartii{1}Ilosc{3}",
          "Partia:IdxLinii{0}IdxPartii{0}Ilosc{4}", "Partia:IdxLinii{0}IdxPartii{2}"});
  ASSERT_EQ(edi->DSPartie->GetCount(), 3);
  std::vector<std::string> kolejnosc;
  for (int i = 0; i < 3; ++i) {
    edi->DSPartie->SetPosition(i);
    kolejnosc.push_back(edi->DSPartie->FieldByName("IdxPoz")->GetAsString() + "/" +
                        edi->DSPartie->FieldByName("IdxPrt")->GetAsString());
  }
  EXPECT_EQ(kolejnosc, (std::vector<std::string>{"0/0", "0/1", "1/0"}));
}

// A lot whose date is there but cannot be read stops the file with the line
// and the text; an empty field is no date.
TEST_F(CzytnikEDI, AnUnreadableLotDateRefusesTheFile) {
  const std::string plik = (tmp.Path() / "Edi.imp").string();
  // Each case pairs the bad field with the text expected in the message: a two-digit year, the
  // year written first, 31 April, 29 February in a year that is not a leap year, and month 13.
  const struct {
    const char* partia;
    const char* powod;
  } przypadki[] = {
      {"DataWazn{31.12.27}", "DataWazn '31.12.27'"},   {"DataWazn{2027-12-31}", "DataWazn '2027-12-31'"},
      {"DataWazn{31.04.2027}", "DataWazn '31.04.2027'"}, {"DataWazn{29.02.2027}", "DataWazn '29.02.2027'"},
      {"Data{1.13.2026}", "Data '1.13.2026'"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.partia);
    try {
      Czytaj({"TypDok:PZ", "Linia:Nazwa{Sok}", "Partia:IdxLinii{0}IdxPartii{0}Ilosc{1}DataWazn{29.02.2028}",
              std::string("Partia:IdxLinii{0}IdxPartii{1}Ilosc{2}") + p.partia});
      ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
      EXPECT_EQ(std::string(e.what()), "Plik EDI '" + plik + "' nie został wczytany: linia 4: " + p.powod +
                                           " nie jest datą w postaci dzień.miesiąc.rok.");
    }
    // The rows read before the faulty one are removed too: a file is taken whole or not at all.
    EXPECT_EQ(edi->DSPartie->GetCount(), 0);
    EXPECT_EQ(edi->DSLinie->GetCount(), 0);
  }
  // The same 29 February is a real date in 2028, and the empty Data field is accepted and stored
  // as null.
  Czytaj({"TypDok:PZ", "Linia:Nazwa{Sok}", "Partia:IdxLinii{0}IdxPartii{0}Ilosc{1}DataWazn{29.02.2028}Data{}"});
  ASSERT_EQ(edi->DSPartie->GetCount(), 1);
  edi->DSPartie->SetPosition(0);
  EXPECT_EQ(edi->DSPartie->FieldByName("DataWazn")->GetAsDateTime(), EncodeDate(2028, 2, 29));
  EXPECT_TRUE(edi->DSPartie->FieldByName("Data")->GetIsNull());
}

TEST_F(CzytnikEDI, TheDriverConvertsTheChosenFileFirst) {
  Sterownik("EDI Plus", "EDIPLUS");
  Modul();
  const std::string zrodlo = (tmp.Path() / "dostawa.txt").string();
  std::ofstream(zrodlo, std::ios::binary) << "TypDok:PZ\r\nLinia:Nazwa{Woda}Ilosc{3}\r\n";
  // Does by hand what the choice windows normally do: it picks the driver, names the source in the
  // open dialog and sets the path the driver converts into.
  edi->Sterownik = edi->GetSterownik(0);
  edi->OpenDlg->SetFileName(zrodlo);
  edi->PlikImp->SetPath((tmp.Path() / "Edi.imp").string());
  // The driver first copies dostawa.txt to Edi.imp, then the module reads Edi.imp. The values
  // checked below can only come from the source, as nothing else wrote the internal file.
  edi->WczytajDokumentEDI(nullptr);
  EXPECT_EQ(edi->TypDok, "PZ");
  ASSERT_EQ(edi->DSLinie->GetCount(), 1);
  EXPECT_EQ(Pole(0, "Ilosc"), "3");
}

// Which lines are UTF-8 rather than Windows-1250.
TEST(LiniaEDI, UTF8IsToldFromWindows1250) {
  // The hard cases are texts valid in both readings. In Windows-1250 the letters ÓŁ of PÓŁKA are
  // the bytes D3 A3, which also form a correct two-byte UTF-8 sequence, and the answer must still
  // be false. Plain ASCII is the same in both, so it counts as false, and E0 82 80 is an overlong
  // form that UTF-8 forbids.
  const struct {
    std::string linia;
    bool utf8;
  } przypadki[] = {
      {"Linia:Nazwa{Sok żółć}", true},
      {"Linia:Nazwa{Kawa – 250 g, 12 €}", true},
      // Cyrillic in UTF-8: a byte Windows-1250 has no letter for, or two
      // letters no pair of Polish letters reads as.
      {"Linia:Nazwa{шоколад}", true},
      {"Linia:Nazwa{Привет}", true},
      {"Linia:Nazwa{Молоко 1 л}", true},
      {"Linia:Nazwa{Γάλα}", true},
      {"Linia:Nazwa{Czekolada Milka™ → ✓ №5}", true},
      {"Linia:Nazwa{Woda}", false},
      {Utf8ToCodePage("Linia:Nazwa{Sok żółć}", TMCodePage::Windows1250), false},
      {Utf8ToCodePage("Linia:Nazwa{PÓŁKA}", TMCodePage::Windows1250), false},
      {Utf8ToCodePage("Linia:Nazwa{ŻÓŁTY SER}", TMCodePage::Windows1250), false},
      {Utf8ToCodePage("Linia:Nazwa{PÓŁKA DO PÓŁ, KOŃŚ}", TMCodePage::Windows1250), false},
      {"Linia:Nazwa{\xE0\x82\x80}", false},
  };
  for (const auto& p : przypadki) EXPECT_EQ(CzyLiniaWUTF8(p.linia), p.utf8) << p.linia;
}

// ------------------------------------------------------------------ the choice list

class ListaEDI : public ModulEDIWPracy {
protected:
  // Writes the lines as a choice list in Windows-1250 and loads them, replacing the rows of an
  // earlier call.
  void Lista(const std::vector<std::string>& linie) {
    if (!edi) Modul(false);
    std::string tekst;
    for (const auto& l : linie) tekst += Utf8ToCodePage(l, TMCodePage::Windows1250) + "\r\n";
    const std::string plik = (tmp.Path() / "EdiLista.imp").string();
    std::ofstream(plik, std::ios::binary) << tekst;
    // Closing and opening the dataset empties it. Without this a second call in one test would add
    // its rows to those of the first.
    edi->DSLista->Close();
    edi->DSLista->Open();
    edi->PlikListy->SetPath(plik);
    edi->PlikListy->Open();
    edi->WczytajListeWyboruEDI();
    // Not reached when the read raises, so a test that expects an error closes the file itself.
    edi->PlikListy->Close();
  }
  // Collects one column in the order in which the dataset holds its rows. It leaves the dataset on
  // its last row.
  std::vector<std::string> Kolumna(const char* pole) {
    std::vector<std::string> w;
    for (int i = 0; i < edi->DSLista->GetCount(); ++i) {
      edi->DSLista->SetPosition(i);
      w.push_back(edi->DSLista->FieldByName(pole)->GetAsString());
    }
    return w;
  }
  // Gives the positions of the rows marked as chosen, not their keys. Like Kolumna(), it moves the
  // current row to the end.
  std::vector<int> Wybrane() {
    std::vector<int> w;
    for (int i = 0; i < edi->DSLista->GetCount(); ++i) {
      edi->DSLista->SetPosition(i);
      if (edi->DSLista->FieldByName("Wybrany")->GetAsInteger()) w.push_back(i);
    }
    return w;
  }
  // Three files: two deliveries and an invoice correction.
  void TrzyPliki() {
    // The third document has no date and a type other than the PZ of the first two. Each document
    // is one line, built from adjacent literals.
    Lista({"Dokument:NazwaZb{dostawa-0412.edi}Sciezka{/srv/edi/dostawa-0412.edi}TypDok{PZ}NrDok{PZ/41/2026}"
           "Data{04.12.2026}Wystawca{Hurtownia Napojów Łódź}Nip{725-000-11-22}NrSklepu{3}",
           "Dokument:NazwaZb{dostawa-0415.edi}Sciezka{/srv/edi/dostawa-0415.edi}TypDok{PZ}NrDok{PZ/44/2026}"
           "Data{15.12.2026}Wystawca{Hurtownia Napojów Łódź}",
           "Dokument:NazwaZb{korekta-77.edi}Sciezka{/srv/edi/korekta-77.edi}TypDok{FW_KOR}NrDok{FK/77/2026}"
           "Wystawca{Sklep Pod Lipą}"});
  }
};

// The folder a driver's choice list names is only where the open dialog
// starts: a handled file is moved only out of the folders the program owns.
TEST_F(ListaEDI, AFolderTheDriverNamesLetsNoFileBeMoved) {
  // The list names the root folder, below which every path lies. If that counted as an allowed
  // place, the file created next could be moved away.
  Lista({"Katalog:/"});
  const std::string obcy = (tmp.Path() / "dane.txt").string();
  trvtest::WriteFile(obcy, "cudze dane");
  TStringList pliki;
  pliki.Add(obcy);
  script.AnswerBox(IDOK);
  // The refusal is a false result together with a message, so the queued answer for the box is
  // needed.
  EXPECT_FALSE(edi->UsunPlikiEDI(&pliki));
  ASSERT_FALSE(script.boxes.empty());
  EXPECT_NE(script.boxes.back().Text.find("nie leży w katalogu EDI"), std::string::npos) << script.boxes.back().Text;
  EXPECT_TRUE(std::filesystem::exists(obcy));
  EXPECT_FALSE(std::filesystem::exists(tmp.Path() / "Usuniete"));
}

TEST_F(ListaEDI, TheChoiceListFile) {
  // Of these lines two become rows. The others with file data are dropped because the name or the
  // path is missing, or because the line starts with a different word; a line without a colon is
  // skipped. Field names are recognised regardless of case.
  Lista({"WskazPlik:Pliki EDI (*.edi)|*.edi", "Katalog:/srv/edi", "bez dwukropka",
         "Dokument:NazwaZb{zamówienie Łódź.edi}Sciezka{/srv/edi/a.edi}Data{}TypDok{ZAM}",
         "Dokument:Sciezka{/srv/edi/bez-nazwy.edi}",
         "dokument: nazwazb{Apteka.edi}SCIEZKA{/srv/edi/b.edi}Data{1.2.2026}Magazyn{Główny}Wystawca{Apteka}",
         "Dokument:NazwaZb{bez-sciezki.edi}", "Inny:NazwaZb{x}Sciezka{y}"});
  EXPECT_TRUE(edi->WskazPlik);
  EXPECT_EQ(edi->OpenDlg->GetFilter(), "Pliki EDI (*.edi)|*.edi");
  EXPECT_EQ(edi->OpenDlg->GetInitialDir(), "/srv/edi");
  // The rows come back sorted by name and not in file order, so position 0 below is the document
  // listed second of the two.
  EXPECT_EQ(Kolumna("NazwaZb"), (std::vector<std::string>{"Apteka.edi", "zamówienie Łódź.edi"}));
  edi->DSLista->SetPosition(0);
  // Day first, and single digits are allowed: 1.2.2026 is 1 February.
  EXPECT_EQ(edi->DSLista->FieldByName("Data")->GetAsDateTime(), EncodeDate(2026, 2, 1));
  EXPECT_EQ(edi->DSLista->FieldByName("Magazyn")->GetAsString(), "Główny");
  edi->DSLista->SetPosition(1);
  EXPECT_TRUE(edi->DSLista->FieldByName("Data")->GetIsNull());
  EXPECT_EQ(edi->DSLista->FieldByName("TypDok")->GetAsString(), "ZAM");
}

// A listed document whose date cannot be read stops the list with the line
// and the text.
TEST_F(ListaEDI, AnUnreadableDocumentDateRefusesTheList) {
  const std::string plik = (tmp.Path() / "EdiLista.imp").string();
  for (const char* data : {"31-04-2026", "04.12.26", "2026-12-04"}) {
    SCOPED_TRACE(data);
    try {
      // The faulty date sits in the third line, after a correct document, and the message has to
      // give that line number.
      Lista({"Katalog:/srv/edi", "Dokument:NazwaZb{a.edi}Sciezka{/srv/edi/a.edi}Data{04.12.2026}TypDok{PZ}",
             std::string("Dokument:NazwaZb{b.edi}Sciezka{/srv/edi/b.edi}Data{") + data + "}TypDok{PZ}"});
      ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
      EXPECT_EQ(std::string(e.what()), "Plik EDI '" + plik + "' nie został wczytany: linia 3: Data '" + data +
                                           "' nie jest datą w postaci dzień.miesiąc.rok.");
    }
    // The failed read skipped the closing in Lista(), and the next pass writes and opens the same
    // file again.
    edi->PlikListy->Close();
  }
}

TEST_F(ListaEDI, AChoiceListOutsideWindows1250IsRefusedWhole) {
  // UTF-8 with or without its mark, or a byte Windows-1250 does not define.
  const std::string dokument = "Dokument:NazwaZb{dostawa żółć.edi}Sciezka{/srv/edi/dostawa żółć.edi}TypDok{PZ}\r\n";
  // In the last case the letter ł of the name is written as the byte 0x88, for which Windows-1250
  // has no character, so the line cannot be read in the required code page. The other two are
  // given away by their UTF-8 letters and by the mark at the start.
  const struct {
    std::string tresc, powod;
  } przypadki[] = {
      {"Katalog:/srv/edi\r\n" + dokument, "linia 2 jest zapisana w UTF-8, a plik EDI musi być zapisany w Windows-1250"},
      {"\xEF\xBB\xBFKatalog:/srv/edi\r\n", "linia 1 jest zapisana w UTF-8, a plik EDI musi być zapisany w Windows-1250"},
      {"Katalog:/srv/edi\r\n" + Utf8ToCodePage(dokument, TMCodePage::Latin2),
       "linia 2 zawiera bajt 0x88, którego nie ma strona kodowa Windows-1250, w której musi być zapisany plik EDI"},
  };
  Modul(false);
  const std::string plik = (tmp.Path() / "EdiLista.imp").string();
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.powod);
    std::ofstream(plik, std::ios::binary) << p.tresc;
    edi->DSLista->Close();
    edi->DSLista->Open();
    edi->PlikListy->SetPath(plik);
    edi->PlikListy->Open();
    try {
      edi->WczytajListeWyboruEDI();
      ADD_FAILURE() << "read";
    } catch (const Exception& e) {
      EXPECT_EQ(std::string(e.what()), "Plik EDI '" + plik + "' nie został wczytany: " + p.powod + ".");
    }
    edi->PlikListy->Close();
    // The folder line in front of the document is correct, yet no row may appear: the code page is
    // judged for the list as a whole.
    EXPECT_EQ(edi->DSLista->GetCount(), 0);
  }
}

TEST_F(ListaEDI, SingleChoiceEnterMarksEscLeavesNothing) {
  TrzyPliki();
  script.OnModal([](TCustomForm* f) {
    auto* okno = dynamic_cast<TFmTRVListaEDI*>(f);
    ASSERT_NE(okno, nullptr);
    EXPECT_EQ(okno->GrLista->GetRows(), 3);
    trvtest::CheckWindow(okno, "ListaEDI");
    okno->GrLista->SetFocus();
    // Moves to the second row, so the mark checked after the call has to be at position 1 and
    // cannot be there by default.
    okno->GrLista->SetSelRow(1);
    trvtest::PressKey(okno->GrLista, VK_RETURN);
  });
  EXPECT_TRUE(WybierzListeEDI(edi.get(), false, 32, 0));
  EXPECT_EQ(Wybrane(), (std::vector<int>{1}));
  script.OnModal([](TCustomForm* f) { trvtest::PressKey(f, VK_ESCAPE); });
  // The mark left by the first call must not survive a cancelled second one, so Esc returns false
  // and clears it.
  EXPECT_FALSE(WybierzListeEDI(edi.get(), false, 32, 0));
  EXPECT_TRUE(Wybrane().empty());
}

TEST_F(ListaEDI, SeveralFilesEnterLeavesOnlyTheCurrentOne) {
  TrzyPliki();
  script.OnModal([this](TCustomForm* f) {
    auto* okno = static_cast<TFmTRVListaEDI*>(f);
    okno->Zaznacz(1, 0);
    okno->Zaznacz(1, 1);
    EXPECT_EQ(okno->IleZaznaczonych(), 2);
    EXPECT_TRUE(okno->StatBar->ButtonByName("Ins")->GetVisible());
    okno->GrLista->SetFocus();
    okno->GrLista->SetSelRow(2);
    // The first Return does not close the window while other rows are marked. It drops the marks
    // on rows 0 and 1, marks the current row 2 and leaves the modal result at none.
    trvtest::PressKey(okno->GrLista, VK_RETURN);
    EXPECT_EQ(Wybrane(), (std::vector<int>{2}));
    EXPECT_EQ(okno->GetModalResult(), mrNone);
    // Now the current row is the only marked one, and the same key confirms the choice.
    trvtest::PressKey(okno->GrLista, VK_RETURN);
  });
  EXPECT_TRUE(WybierzListeEDI(edi.get(), true, 32, 0));
  EXPECT_EQ(Wybrane(), (std::vector<int>{2}));
}

TEST_F(ListaEDI, FilterByTheTargetTypeAndTheImportColumn) {
  TrzyPliki();
  Lista({"WskazPlik:", "Dokument:NazwaZb{a.edi}Sciezka{/a}TypDok{PZ}", "Dokument:NazwaZb{b.edi}Sciezka{/b}TypDok{???}",
         "Dokument:NazwaZb{c.edi}Sciezka{/c}TypDok{FW_KOR}"});
  // Mode 1, a target type no file has: an empty grid.
  script.OnModal([](TCustomForm* f) {
    auto* okno = static_cast<TFmTRVListaEDI*>(f);
    EXPECT_EQ(okno->GrLista->GetRows(), 0);
    // Brings the buttons up to date with the current rows, so that their state can be checked at
    // once and not after the next idle moment.
    okno->UstawStan();
    // With no rows there is nothing to confirm or remove, but the filter and the manual choice
    // stay available as ways out of the empty list.
    EXPECT_FALSE(okno->StatBar->ButtonByName("OK")->GetEnabled());
    EXPECT_FALSE(okno->StatBar->ButtonByName("Usun")->GetEnabled());
    EXPECT_TRUE(okno->StatBar->ButtonByName("WskazPlik")->GetEnabled());
    EXPECT_TRUE(okno->CbFiltrTypDok->GetEnabled());
    trvtest::PressKey(f, VK_ESCAPE);
  });
  EXPECT_FALSE(WybierzListeEDI(edi.get(), false, 33, 1));
  EXPECT_TRUE(Wybrane().empty());
  // "<wszystkie>": an unknown type and FW_KOR are imported as FW.
  script.OnModal([](TCustomForm* f) {
    auto* okno = static_cast<TFmTRVListaEDI*>(f);
    EXPECT_EQ(okno->CbFiltrTypDok->GetItemIndex(), 0);
    EXPECT_EQ(okno->CbFiltrTypDok->GetItems()->GetStrings(0), "<wszystkie>");
    ASSERT_EQ(okno->GrLista->GetRows(), 3);
    AnsiString t;
    // Asks for the displayed text of column 6, row by row. Rows 1 and 2 show the type they would
    // be imported as, while row 0 shows its own PZ.
    okno->GrLista->OnGetText(okno->GrLista, 6, 1, t);
    EXPECT_EQ(t, "faktura własna");
    okno->GrLista->OnGetText(okno->GrLista, 6, 2, t);
    EXPECT_EQ(t, "faktura własna");
    okno->GrLista->OnGetText(okno->GrLista, 6, 0, t);
    EXPECT_EQ(t, "PZ");
    trvtest::PressKey(f, VK_ESCAPE);
  });
  EXPECT_FALSE(WybierzListeEDI(edi.get(), false, 19, 0));
  // Mode 2 holds the type: no manual choice, the filter locked.
  script.OnModal([](TCustomForm* f) {
    auto* okno = static_cast<TFmTRVListaEDI*>(f);
    // For the same target type 19, mode 0 listed all three rows; mode 2 leaves the two that are
    // imported as that type.
    EXPECT_EQ(okno->GrLista->GetRows(), 2);
    EXPECT_TRUE(okno->TypNarzucony);
    okno->UstawStan();
    EXPECT_FALSE(okno->StatBar->ButtonByName("WskazPlik")->GetEnabled());
    EXPECT_FALSE(okno->CbFiltrTypDok->GetEnabled());
    trvtest::PressKey(f, VK_ESCAPE);
  });
  EXPECT_FALSE(WybierzListeEDI(edi.get(), false, 19, 2));
}

TEST_F(ListaEDI, AnEmptyListWithoutPointingShowsAMessage) {
  // Neither documents nor a WskazPlik line: there is nothing to choose and no other way to name a
  // file, so a message takes the place of the window.
  Lista({});
  script.AnswerBox(IDOK);
  EXPECT_FALSE(WybierzListeEDI(edi.get(), false, 32, 0));
  ASSERT_EQ(script.boxes.size(), 1u);
  EXPECT_THAT(script.boxes[0], Komunikat("Import dokumentu z EDI", "Brak plików do importu"));
  // With pointing allowed the open dialog comes at once.
  Lista({"WskazPlik:*.edi"});
  script.AcceptFile("/srv/edi/reczny.edi");
  // The file accepted in the dialog becomes the one row of the list, and the call succeeds as if
  // it had been chosen there.
  EXPECT_TRUE(WybierzListeEDI(edi.get(), false, 32, 0));
  EXPECT_EQ(Kolumna("Sciezka"), (std::vector<std::string>{"/srv/edi/reczny.edi"}));
}

TEST_F(ListaEDI, RemovingAFileTakesItsRowAway) {
  std::filesystem::create_directories(katalog);
  std::vector<std::string> sciezki;
  std::vector<std::string> linie;
  for (const char* n : {"a.edi", "b.edi", "c.edi"}) {
    sciezki.push_back((katalog / n).string());
    std::ofstream(sciezki.back()) << "x";
    linie.push_back(std::string("Dokument:NazwaZb{") + n + "}Sciezka{" + sciezki.back() + "}TypDok{PZ}");
  }
  // This row points outside the EDI folder, unlike the three files just created inside it. It must
  // survive the attempt to remove it.
  linie.push_back("Dokument:NazwaZb{d.edi}Sciezka{/etc/passwd}TypDok{PZ}");
  Lista(linie);
  script.OnModal([&](TCustomForm* f) {
    auto* okno = static_cast<TFmTRVListaEDI*>(f);
    okno->GrLista->SetSelRow(1);
    script.AnswerBox(IDYES);
    okno->StatBar->ButtonByName("Usun")->DoClick();
    // Four rows become three and the selection stays at index 1, which is now the row of c.edi.
    EXPECT_EQ(okno->GrLista->GetRows(), 3);
    EXPECT_EQ(okno->GrLista->GetSelRow(), 1);
    // A path outside the EDI folders is refused and keeps its row.
    okno->GrLista->SetSelRow(2);
    script.AnswerBox(IDOK);
    okno->StatBar->ButtonByName("Usun")->DoClick();
    EXPECT_EQ(okno->GrLista->GetRows(), 3);
    trvtest::PressKey(f, VK_ESCAPE);
  });
  EXPECT_FALSE(WybierzListeEDI(edi.get(), false, 0, 0));
  EXPECT_EQ(Kolumna("NazwaZb"), (std::vector<std::string>{"a.edi", "c.edi", "d.edi"}));
  // Removing means moving to the Usuniete subfolder, so the file can still be found there.
  EXPECT_TRUE(std::filesystem::exists(katalog / "Usuniete" / "b.edi"));
  EXPECT_TRUE(std::filesystem::exists("/etc/passwd"));
  // The first box is the question before the move and the second the refusal. A path that is
  // refused is never put to the person as a question.
  ASSERT_EQ(script.boxes.size(), 2u);
  EXPECT_EQ(script.boxes[0].Text, "Czy usunąć plik EDI '" + sciezki[1] + "' ?");
}

// ------------------------------------------------------------------ the whole import into an entry

TEST_F(ListaEDI, ImportIntoAnEntryThroughTheDriver) {
  TTRVSterownik* s = Sterownik("EDI Plus", "EDIPLUS");
  Ustaw("Konwerter", "EDIPLUS");
  const std::filesystem::path skrzynka = tmp.Path() / "skrzynka";
  std::filesystem::create_directories(skrzynka);
  const std::string plik = (skrzynka / "promocja-12.edi").string();
  // The juice comes before the water here, while in the database the water is 1 and the juice 2.
  // The order of the results therefore shows whether lines follow the file and goods are matched
  // by code.
  std::ofstream(plik, std::ios::binary) << "TypDok:HZC_PROMOCJA\r\nLinia:Nazwa{Sok}Kod{5900001000028}Vat{23}"
                                           "Ilosc{6}Cena{n3.20}\r\nLinia:Nazwa{Woda}Kod{5900001000011}Vat{23}Ilosc{12}"
                                           "Cena{n1.89}\r\n";
  // The driver reports the documents waiting for import by writing a choice list into the file it
  // is given. Here it names a single document.
  s->TRVDLLEdiUtworzListeWyboruImportu = [&](TTRVUchwyt, TObject*, const AnsiString& lista) {
    std::ofstream(lista, std::ios::binary) << "Dokument:NazwaZb{promocja-12.edi}Sciezka{" + plik + "}TypDok{HZC_PROMOCJA}\r\n";
    return 1;
  };
  // Captured by reference in the callback below, so changing it later changes what the driver
  // answers in the second import.
  AnsiString waluta = "EUR";
  s->TRVDLLWlasciwosciUrzadzenia = [&](TTRVUchwyt, TObject*, AnsiString& bufor, int nr) {
    // Only property 1401 gets the currency code; each other property comes back empty.
    bufor = nr == 1401 ? waluta : AnsiString();
  };
  Modul();
  Sql("insert into Waluta (WalId, Kod, Nazwa, Kurs) values (3, 'EUR', 'euro', 4.3)");
  Sql("insert into Towar (TowId, Nazwa, Kod, Stawka, Zmiana) values (1, 'Woda mineralna', '5900001000011', 2300, 1), "
      "(2, 'Sok jabłkowy', '5900001000028', 2300, 1)");
  wykazy->GetParam(294, true)->SetAsInteger(1);
  script.OnModal([](TCustomForm* f) {
    ASSERT_NE(dynamic_cast<TFmTRVListaEDI*>(f), nullptr);
    static_cast<TFmTRVListaEDI*>(f)->GrLista->SetFocus();
    trvtest::PressKey(static_cast<TFmTRVListaEDI*>(f)->GrLista, VK_RETURN);
  });
  // Queued second, because the currency form opens after the file has been chosen. Cancelling it
  // does not cancel the import.
  script.OnModal([](TCustomForm* f) {
    EXPECT_EQ(f->GetName(), "FmTRVFormularzWaluty");
    f->SetModalResult(mrCancel);
  });
  TStringList pobrane;
  std::vector<std::pair<int, double>> linie;
  AnsiString komunikat;
  EXPECT_TRUE(edi->ImportujWpisHarmonogramu(
      &pobrane, true,
      [&](TTRVImportLiniiEDI*, TTRVTowarEDI* t, TTRVPozycjaEDI* p) {
        // Called once for each line that is pulled, with the matched good and the position.
        linie.emplace_back(t->TowId, static_cast<double>(p->Cena));
      },
      33, komunikat));
  ASSERT_EQ(linie.size(), 2u);
  EXPECT_EQ(linie[0].first, 2);
  EXPECT_NEAR(linie[0].second, 3.2, 1e-9);
  EXPECT_EQ(linie[1].first, 1);
  EXPECT_EQ(komunikat, plik + "\r\nImport zakończony pomyślnie.\r\nLinii w pliku EDI: 2\r\nWybrano linii: 2\r\n"
                              "Wciągnięto na dokument: 2\r\n");
  EXPECT_EQ(pobrane.GetCount(), 1);
  // The file list and the currency form, and no window for identifying goods, as both codes were
  // found in the database.
  EXPECT_EQ(script.modalForms.size(), 2u);
  // An unknown currency opens nothing and the import goes on.
  waluta = "XYZ";
  script.OnModal([](TCustomForm* f) {
    static_cast<TFmTRVListaEDI*>(f)->GrLista->SetFocus();
    trvtest::PressKey(static_cast<TFmTRVListaEDI*>(f)->GrLista, VK_RETURN);
  });
  script.AnswerBox(IDYES);
  EXPECT_TRUE(edi->ImportujWpisHarmonogramu(&pobrane, true, [](auto*, auto*, auto*) {}, 33, komunikat));
  // The total since the start of the test: two from the first import and one file list from this
  // one, with no currency form.
  EXPECT_EQ(script.modalForms.size(), 3u);
  // Without drivers the import stops at the format check.
  Modul(false);
  try {
    edi->ImportujWpisHarmonogramu(&pobrane, true, [](auto*, auto*, auto*) {}, 33, komunikat);
    FAIL() << "no error";
  } catch (const ETRVWDError& e) {
    EXPECT_EQ(Kod(e), 2856);
  }
}

// A file that is too long, not in Windows-1250 or shorter than its header
// says is refused whole: the person is told why, and no line of it is
// matched or pulled.
TEST_F(ListaEDI, ARefusedFileImportsNothing) {
  TTRVSterownik* s = Sterownik("EDI Plus", "EDIPLUS");
  Ustaw("Konwerter", "EDIPLUS");
  const std::filesystem::path skrzynka = tmp.Path() / "skrzynka";
  std::filesystem::create_directories(skrzynka);
  std::string plik;
  s->TRVDLLEdiUtworzListeWyboruImportu = [&](TTRVUchwyt, TObject*, const AnsiString& lista) {
    std::ofstream(lista, std::ios::binary) << "Dokument:NazwaZb{plik.edi}Sciezka{" + plik + "}TypDok{PZ}\r\n";
    return 1;
  };
  Modul();
  Sql("insert into Towar (TowId, Nazwa, Kod, Stawka, Zmiana) values (1, 'Sok', '5900001000028', 2300, 1)");
  // A correct line, already in Windows-1250 and with its CR LF. Cases built from it fail for the
  // one reason they name.
  const std::string linia = Utf8ToCodePage("Linia:Nazwa{Sok jabłkowy}Kod{5900001000028}Vat{23}Ilosc{6}Cena{n3.20}\r\n",
                                           TMCodePage::Windows1250);
  std::string dziewiec;
  for (int i = 0; i < 9; ++i) dziewiec += linia;
  const struct {
    const char* nazwa;
    std::string tresc;
    std::string powod;
  } przypadki[] = {
      {"dluga.edi", "TypDok:PZ\r\nIloscLinii:2\r\n" + linia + "Linia:Nazwa{" + std::string(10 << 20, 'x') + "}\r\n",
       "linia 4 jest dłuższa niż 65536 bajtów"},
      {"utf8.edi", "TypDok:PZ\r\n" + linia + "Linia:Nazwa{Sok żółć}Kod{5900001000028}Vat{23}Ilosc{6}Cena{n3.20}\r\n",
       "linia 3 jest zapisana w UTF-8, a plik EDI musi być zapisany w Windows-1250"},
      // Checked for its code page before a line is taken.
      {"latin2.edi",
       "TypDok:PZ\r\n" + Utf8ToCodePage("Linia:Nazwa{Sok jabłkowy Łódź żółć}Kod{5900001000028}\r\n", TMCodePage::Latin2),
       "linia 2 zawiera bajt 0x88, którego nie ma strona kodowa Windows-1250, w której musi być zapisany plik EDI"},
      {"symbol.edi", "TypDok:PZ\r\n" + linia + "Linia:Nazwa{Czekolada Milka™}Kod{5900001000028}\r\n",
       "linia 3 jest zapisana w UTF-8, a plik EDI musi być zapisany w Windows-1250"},
      {"cyrylica.edi", "TypDok:PZ\r\n" + linia + "Linia:Nazwa{Молоко}Kod{5900001000028}\r\n",
       "linia 3 jest zapisana w UTF-8, a plik EDI musi być zapisany w Windows-1250"},
      // UTF-8 throughout is told before any line, though no line alone says so.
      {"calyutf8.edi", "TypDok:PZ\r\nLinia:Nazwa{Я 1}Kod{5900001000028}\r\nLinia:Nazwa{Ж 2}Kod{5900001000028}\r\n",
       "linia 2 jest zapisana w UTF-8, a plik EDI musi być zapisany w Windows-1250"},
      {"bom.edi", "\xEF\xBB\xBFTypDok:PZ\r\n" + linia,
       "linia 1 jest zapisana w UTF-8, a plik EDI musi być zapisany w Windows-1250"},
      {"krotka.edi", "TypDok:PZ\r\nIloscLinii:12\r\n" + dziewiec, "IloscLinii podaje 12 linii, a plik zawiera 9"},
      {"nadmiar.edi", "TypDok:HZC_PROMOCJA\r\nIloscLinii:1\r\n" + linia + linia,
       "IloscLinii podaje 1 linii, a plik zawiera 2"},
      {"wielka.edi", "", "plik ma więcej niż 67108864 bajtów"},
  };
  for (const auto& p : przypadki) {
    // The driver's callback holds this variable by reference, so assigning it makes the choice
    // list point to the current case.
    plik = (skrzynka / p.nazwa).string();
    {
      std::ofstream out(plik, std::ios::binary);
      out << p.tresc;
    }
    // The empty content marks the size case. The file is stretched to (64 << 20) + 1 = 67108865
    // bytes, one more than the limit of 67108864, without writing that much from the test.
    if (p.tresc.empty()) std::filesystem::resize_file(plik, (64u << 20) + 1);
    shown.clear();
    edi->DSLista->Close();
    script.OnModal([](TCustomForm* f) {
      ASSERT_NE(dynamic_cast<TFmTRVListaEDI*>(f), nullptr);
      static_cast<TFmTRVListaEDI*>(f)->GrLista->SetFocus();
      trvtest::PressKey(static_cast<TFmTRVListaEDI*>(f)->GrLista, VK_RETURN);
    });
    TStringList pobrane;
    int linii = 0;
    AnsiString komunikat;
    // A refused file gives false and no exception. The counter in the callback shows that no line
    // got through, even where the lines before the fault were correct.
    EXPECT_FALSE(edi->ImportujWpisHarmonogramu(
        &pobrane, true, [&](TTRVImportLiniiEDI*, TTRVTowarEDI*, TTRVPozycjaEDI*) { ++linii; }, 33, komunikat))
        << p.nazwa;
    EXPECT_EQ(linii, 0) << p.nazwa;
    EXPECT_EQ(pobrane.GetCount(), 0) << p.nazwa;
    // The dataset may be closed or open and empty; both mean that no line was kept.
    EXPECT_FALSE(edi->DSLinie->GetActive() && edi->DSLinie->GetCount() > 0) << p.nazwa;
    EXPECT_EQ(edi->TypDok, "") << p.nazwa;
    EXPECT_EQ(edi->CfgParametry->GetParams()->GetCount(), 0) << p.nazwa;
    ASSERT_EQ(shown.size(), 1u) << p.nazwa;
    EXPECT_EQ(shown[0].message, "Plik EDI '" + plik + "' nie został wczytany: " + p.powod + ".") << p.nazwa;
    EXPECT_TRUE(script.boxes.empty()) << p.nazwa;
  }
  shown.clear();
  // A file that keeps to the limits is read as before.
  plik = (skrzynka / "dobra.edi").string();
  // Nine lines and a header that says nine: the counterpart of krotka.edi, which has the same
  // lines under a header that says twelve.
  std::ofstream(plik, std::ios::binary) << "TypDok:PZ\r\nIloscLinii:9\r\n" + dziewiec;
  edi->DSLista->Close();
  script.OnModal([](TCustomForm* f) {
    static_cast<TFmTRVListaEDI*>(f)->GrLista->SetFocus();
    trvtest::PressKey(static_cast<TFmTRVListaEDI*>(f)->GrLista, VK_RETURN);
  });
  // Chooses and reads the file without pulling its lines anywhere, so the nine rows can be
  // counted.
  ASSERT_TRUE(edi->WybierzPlikEDI(33));
  EXPECT_EQ(edi->DSLinie->GetCount(), 9);
}

// ------------------------------------------------------------------ a driver program

TEST_F(ListaEDI, TheDriverProgramExportsAndImports) {
  const std::filesystem::path skrzynka = tmp.Path() / "skrzynka";
  std::filesystem::create_directories(skrzynka);
  const std::string cel = (tmp.Path() / "wyslane" ).string();
  std::filesystem::create_directories(cel);
  const std::string skrypt = tmp.File("edi.json");
  // The script of the driver program: it accepts the export, proposes a name in cel and sets the
  // flag to 0, so no save dialog opens. The currency is given with blanks around it and has to be
  // recognised all the same.
  trvtest::WriteFile(skrypt, R"({"typ": 4, "nazwa": "EDI Plus", "kod": "EDIPLUS", "kontekst": 5,
    "katalogEdi": ")" + skrzynka.string() + R"(", "typEdi": "HZC_PROMOCJA",
    "wlasciwosciUrzadzenia": {"1401": " EUR "},
    "odpowiedzi": {"EdiPrzedEksportem": [{"w": 1, "o": {"nazwa": ")" + cel + R"(/promocja.edi", "filtr": "*.edi", "flaga": 0}}]}
  })");
  // The driver now runs as a separate process, started through the same interface that the
  // in-process drivers stand in for. The local handle owns it.
  auto program = TTRVSterownikZewnetrzny::Uruchom(TRV_PEERS_DIR, "trv_sterownik", {"--skrypt", skrypt});
  lista.Add(program.get());
  Ustaw("Konwerter", "EDIPLUS");
  Modul();
  Wpisy();
  edi->EksportujWpisHarmonogramu(wpisZak.get(), wpisSp.get(), &towary);
  const std::string wzorzec = ReadFile((SourceDir() / "tests/exchange/data/edi/wpis_promocja.exp").string());
  // The same reference as for the in-process driver: which kind of driver is used makes no
  // difference to the entry file.
  EXPECT_EQ(ReadFile(PlikExp()), wzorzec);
  EXPECT_EQ(ReadFile(cel + "/promocja.edi"), wzorzec);

  // The exported file comes back through the choice list; its currency EUR
  // opens the currency form first.
  std::filesystem::copy_file(cel + "/promocja.edi", skrzynka / "promocja.edi");
  Sql("insert into Waluta (WalId, Kod, Nazwa, Kurs) values (3, 'EUR', 'euro', 4.3)");
  wykazy->GetParam(294, true)->SetAsInteger(1);
  script.OnModal([](TCustomForm* f) {
    auto* okno = dynamic_cast<TFmTRVListaEDI*>(f);
    ASSERT_NE(okno, nullptr);
    EXPECT_EQ(okno->GrLista->GetRows(), 1);
    okno->GrLista->SetFocus();
    trvtest::PressKey(okno->GrLista, VK_RETURN);
  });
  script.OnModal([](TCustomForm* f) {
    EXPECT_EQ(f->GetName(), "FmTRVFormularzWaluty");
    f->SetModalResult(mrCancel);
  });
  // The water has no code in the file: the identification window shows it
  // unlinked and OK pulls the juice.
  script.OnModal([](TCustomForm* f) {
    auto* okno = dynamic_cast<TFmTRVPorownanieEDI*>(f);
    ASSERT_NE(okno, nullptr);
    // The water was entered with an empty code, so nothing in the file ties it to a good.
    // Confirming with it unlinked leaves it out and pulls the juice alone.
    EXPECT_EQ(okno->Niepowiazane.GetCount(), 1);
    okno->StatBar->ButtonByName("OK")->DoClick();
  });
  TStringList pobrane;
  std::vector<int> towaryLinii;
  AnsiString komunikat;
  EXPECT_TRUE(edi->ImportujWpisHarmonogramu(
      &pobrane, true, [&](TTRVImportLiniiEDI*, TTRVTowarEDI* t, TTRVPozycjaEDI*) { towaryLinii.push_back(t->TowId); },
      33, komunikat));
  EXPECT_EQ(towaryLinii, (std::vector<int>{1}));
  EXPECT_EQ(edi->TypDok, "HZC_PROMOCJA");
  // The program ends with this test body, before TearDown frees the modules, which still refer to
  // the list. Emptying it keeps them from reaching a driver that is gone.
  lista.Clear();
}

TEST_F(ListaEDI, DriverProgramsGiveTheirParametersAndTheRegistryOverridesThem) {
  // Starts one driver program from a script text. The returned handle keeps it running, so it has
  // to be held for as long as the list contains it.
  auto uruchom = [&](const std::string& nazwa, const std::string& tekst) {
    const std::string plik = tmp.File(nazwa);
    trvtest::WriteFile(plik, tekst);
    return TTRVSterownikZewnetrzny::Uruchom(TRV_PEERS_DIR, "trv_sterownik", {"--skrypt", plik});
  };
  auto z = uruchom("z.json", R"({"typ": 4, "nazwa": "EDI Plus", "kod": "EDIPLUS", "kontekst": 5, "parametry": {"401": [
    {"rodzaj": 1, "nazwa": "KatalogWyjsciowy", "tytul": "Katalog wyjściowy", "domyslna": "/srv/edi/out"},
    {"rodzaj": 1, "nazwa": "Format", "tytul": "Format", "domyslna": "EDIFACT"}]}})");
  auto bez = uruchom("bez.json", R"({"typ": 4, "nazwa": "Bez nazwy kodowej", "kod": "", "kontekst": 6})");
  // The driver without a code name goes in first on purpose: it is left out by the module, and
  // index 0 must then mean the second one.
  lista.Add(bez.get());
  lista.Add(z.get());
  {
    TRegistry reg;
    reg.SetRootKey(HKEY_LOCAL_MACHINE);
    // The overrides sit in a subkey named after the driver's code. The block closes the registry
    // object before the module reads the key.
    ASSERT_TRUE(reg.OpenKey("SOFTWARE\\QUILLON\\TRVWin\\EDI\\EDIPLUS", true));
    reg.WriteString("Format", "XML");
  }
  Modul();
  ASSERT_EQ(edi->LiczbaSterownikow(), 1);
  TMConfig* p = edi->GetSterownik(0)->Parametry;
  // Nothing is stored for this parameter, so the driver's default stands; Format in the next check
  // has a stored value, and that wins over EDIFACT.
  EXPECT_EQ(p->FindParam("KatalogWyjsciowy")->GetValue(), "/srv/edi/out");
  EXPECT_EQ(p->FindParam("Format")->GetValue(), "XML");
  // The module goes before the programs it was built with, and the list is emptied before their
  // handles are destroyed at the end of the test. The pointer p is not valid after this line.
  edi.reset();
  lista.Clear();
}

}  // namespace
