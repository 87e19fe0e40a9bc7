/*
 * Drives the print module taken from the context through page building, the preview, output to a
 * printer, a port or a PDF file, and the settings kept in the registry. A test writes its
 * settings, gets the module and queues with script.OnModal what is done in a window, since Drukuj
 * returns only once the modal preview has closed. The builder passed to Drukuj fills the document
 * on a worker thread before the preview opens. Results are then read back from output files, the
 * registry and the module's own fields. The current printer and the orientation belong to the
 * TMPrinter class and not to one object, so they outlive a test unless put back.
 */
#include "context/Dwykazy.h"
#include "exchange/print/Dtrvdruk.h"
#include "exchange/print/Ftrvustw.h"
#include "exchange/print/Ftrvzakr.h"
#include "framework/Ftrvprgr.h"
#include "qx7print/Mprproj.h"
#include "qx7tools/Mexcept.h"
#include "qx7tools/Velcont.h"
#include "tests/support/DrukarkiSystemu.h"
#include "tests/support/OknaTestSupport.h"
#include "tests/support/PdfTools.h"
#include "tests/support/PoleNaPasmie.h"
#include "tests/support/UiTestSupport.h"
#include "vcl/core/Registry.h"
#include "vcl/ui/Forms.h"
#include "vcl/ui/StdCtrls.h"
#include "controls/Trvcbox.h"
#include "controls/Velstbtn.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace trvtest;

namespace {

// Writes values under the product key's subkey of root.
void Zapisz(HKEY root, const std::string& podklucz, const std::function<void(TRegistry&)>& zapis) {
  TRegistry reg;
  reg.SetRootKey(root);
  // The key is created when it is not there yet. A failed assertion leaves only this helper: zapis
  // is then not called, while the calling test goes on and is marked as failed.
  ASSERT_TRUE(reg.OpenKey("SOFTWARE\\QUILLON\\TRVWin\\" + podklucz, true));
  zapis(reg);
}

// Every value of a key with its type: "s:text" or "i:number".
std::map<std::string, std::string> Wartosci(HKEY root, const std::string& podklucz) {
  std::map<std::string, std::string> w;
  TRegistry reg;
  reg.SetRootKey(root);
  // A key that does not exist gives an empty map, which lets a test check with empty() that
  // nothing was written.
  if (!reg.OpenKeyReadOnly("SOFTWARE\\QUILLON\\TRVWin\\" + podklucz)) return w;
  TStringList nazwy;
  reg.GetValueNames(&nazwy);
  for (int i = 0; i < nazwy.GetCount(); ++i) {
    const std::string n = nazwy.GetStrings(i);
    // The type is part of the text, so a number 1 ("i:1") and a text "1" ("s:1") compare as
    // different. Whatever is not a string is read as an integer, so the keys examined here may
    // hold just these two kinds.
    w[n] = reg.GetDataType(n) == TRegDataType::rdString ? "s:" + reg.ReadString(n)
                                                        : "i:" + std::to_string(reg.ReadInteger(n));
  }
  return w;
}

// A small template: a bold title "Łódź" over rows "poz. N", 12 characters wide.
const char* const kSzablon = R"(
band Tytul
  style STytul size=12 bold textbold
  column C width=1500 textwidth=12
  row R height=60 textheight=1
  field Tytul cols=C rows=R style=STytul align=center text="Łódź"
end
band Wiersz
  column C width=1500 textwidth=12
  row R height=50 textheight=1
  field Poz cols=C rows=R details
end
)";

// A printout of n records made from kSzablon, with its own freshly parsed bands. The bands belong
// to pasma, and both the placement handler and the builder use them through plain pointers, so the
// object has to stay alive until the Drukuj or EksportujDoPDF call has returned.
struct Wydruk {
  std::map<std::string, std::unique_ptr<TMPrintBand>> pasma = TMPrintProject::Parse(kSzablon, "test.q7p");
  int rekordy;
  // Counts the builder's runs: 0 shows that an export gave up before building, 2 that the pages
  // were built again for an export from the preview.
  int budowy = 0;
  explicit Wydruk(int n) : rekordy(n) {
    TMPrintField* poz = pasma.at("Wiersz")->FieldByName("Poz");
    // The text is set at the moment a record is placed, since one field serves all records. Record
    // counts from 0, so Wydruk(3) prints "poz. 1" to "poz. 3".
    pasma.at("Wiersz")->OnPlacement = [poz](TMPrintBand*, const TMPrintPlacement& p) {
      poz->SetText("poz. " + std::to_string(p.Record + 1));
    };
  }
  // The returned function keeps a pointer to this object. It may be called repeatedly, each time
  // with another document.
  TTRVBudujStrony Budowniczy() {
    return [this](TMPrintDocument* doc, TFmTRVProgress*) {
      ++budowy;
      TMPrintBand* tytul = pasma.at("Tytul").get();
      // The callback puts the title at the head of a page as the page is made. In text mode it
      // takes one line of the page's height, which the page counts in the tests below depend on.
      doc->AddRecordsInOneColumnEx(pasma.at("Wiersz").get(), rekordy,
                                   [tytul](TMPrintPage* s) { s->AddHeaderBandImage(tytul); });
      return doc->GetRecordCount();
    };
  }
};

// The printing system's client asks this program's printers' peer.
const bool kGniazdoDrukarek = UstawGniazdoDrukarek();

// Gives each test a context of its own. The print module is not asked for here, so settings a test
// writes before its first GetDrukarka call are the ones the module starts with.
class DtrvdrukTest : public UiTest {
protected:
  void SetUp() override {
    UiTest::SetUp();
    EnsureApplication();
    wykazy = MakeDataModule<TDmTRVWDWykazy>(nullptr, nullptr, nullptr, nullptr);
  }
  void TearDown() override {
    // The orientation is set on the class, so a landscape value read from one test's settings
    // would otherwise be in force in the next test.
    TMPrinter::SetLandscape(false);
    wykazy.reset();
    UiTest::TearDown();
  }
  // The PDF target written by the program itself, into the folder.
  void PdfWbudowany(const std::string& folder) {
    // The driver and the folder are written together; other values already in the key stay as they
    // are. Call it before the module is first taken, or load the settings afterwards.
    Zapisz(HKEY_CURRENT_USER, "Wydruki", [&](TRegistry& r) {
      r.WriteString("PDFDriver", SterownikPDFWbudowany);
      r.WriteString("PDFFolder", folder);
    });
  }
  TDataModulePtr<TDmTRVWDWykazy> wykazy;
};

// Repeated calls hand out the same module, which points back to its context. The one copy seen
// here is the resting value that later tests expect to find again after a printout.
TEST_F(DtrvdrukTest, TheContextKeepsOneModule) {
  TDmTRVDrukarka* d = wykazy->GetDrukarka();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(wykazy->GetDrukarka(), d);
  EXPECT_EQ(d->Wykazy, wykazy.get());
  EXPECT_EQ(d->Drukarka->GetJobTitle(), "Tarvik 7");
  EXPECT_EQ(d->Drukarka->GetCopies(), 1);
}

TEST_F(DtrvdrukTest, DrukujBuildsThePagesShowsThePreviewAndRestoresTheCopies) {
  TDmTRVDrukarka* d = wykazy->GetDrukarka();
  // Naming the file beforehand sends the printout to a PDF that can be read back at the end of the
  // test.
  d->Drukarka->SetPdfFileName(tmp.File("d.pdf"));
  TMPrintBand band;
  TMPrintField* f = PoleNaCalymPasmie(band, 1950, 50);
  f->SetText("Harmonogram");

  // The builder appends from the worker thread and the preview's handler from the window's side.
  // The steps follow one another, so the list needs no lock and its order is the order of the
  // calls.
  std::vector<std::string> log;
  const std::thread::id gui = std::this_thread::get_id();
  // Has to be queued before Drukuj, which opens the preview itself and waits for it. The title,
  // the job and the three copies are checked here because they hold only while the call lasts.
  script.OnModal([&](TCustomForm* form) {
    auto* preview = dynamic_cast<TMPrintPreview*>(form);
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->GetCaption(), "Podgląd próbny");
    EXPECT_EQ(d->Drukarka->GetPrintOptions(), 2);
    EXPECT_EQ(d->Drukarka->GetJobTitle(), "zadanie");
    EXPECT_EQ(d->Drukarka->GetCopies(), 3);
    log.push_back("podglad");
    Click(preview->BtnDrukuj);
  });
  d->Drukuj(
      2, "Podgląd próbny",
      [&](TMPrintDocument* doc, TFmTRVProgress* postep) {
        EXPECT_NE(postep, nullptr) << "the progress service's step";
        EXPECT_NE(std::this_thread::get_id(), gui) << "on its worker thread";
        EXPECT_EQ(doc, d->Dokument);
        log.push_back("buduj");
        doc->AddRecordsInOneColumnEx(&band, 1, nullptr);
        return doc->GetRecordCount();
      },
      "zadanie", 3, [&](TObject* s) { log.push_back(s == d ? "przed" : "?"); },
      [&](TObject* s) { log.push_back(s == d ? "po" : "?"); });
  // The hook after building runs before the preview opens, so it may release what the builder
  // needed but cannot know whether anything was printed.
  EXPECT_EQ(log, (std::vector<std::string>{"przed", "buduj", "po", "podglad"}));
  EXPECT_EQ(d->Drukarka->GetCopies(), 1);
  // The three callbacks capture local variables by reference. Emptying the slots keeps the module
  // from holding functions whose captured variables are gone.
  EXPECT_FALSE(d->BudujStrony || d->PrzedBudowa || d->PoBudowie);
  EXPECT_NE(PdfText(tmp.File("d.pdf")).find("Harmonogram"), std::string::npos);
}

// With two failures the first one is the cause and must not be hidden by the second. The message
// stays the builder's, and the hook's text is carried in the description of an EMException.
TEST_F(DtrvdrukTest, AFailingBuilderWhoseAfterHookFailsTooRaisesTheBuildersError) {
  TDmTRVDrukarka* d = wykazy->GetDrukarka();
  try {
    d->Drukuj(
        2, "",
        [&](TMPrintDocument*, TFmTRVProgress*) -> int { throw std::runtime_error("zepsute strony"); }, "", 1,
        nullptr, [&](TObject*) { throw std::runtime_error("zepsute sprzątanie"); });
    ADD_FAILURE() << "no error";
  } catch (const std::exception& e) {
    EXPECT_NE(std::string(e.what()).find("zepsute strony"), std::string::npos) << e.what();
    // The cast is needed because the handler catches the common base. The plain std::runtime_error
    // thrown by the builder has no place for the second text.
    auto* razem = dynamic_cast<const EMException*>(&e);
    ASSERT_NE(razem, nullptr);
    EXPECT_NE(razem->VelDescription().find("zepsute sprzątanie"), std::string::npos) << razem->VelDescription();
  }
  EXPECT_FALSE(d->BudujStrony || d->PoBudowie);
  EXPECT_TRUE(script.modalForms.empty());
}

// With a single failure the caller gets an error it can catch as std::runtime_error. The hook
// still runs, and the copies go from 2 back to 1.
TEST_F(DtrvdrukTest, AFailingBuilderShowsNoPreviewAndLeavesTheModuleReady) {
  TDmTRVDrukarka* d = wykazy->GetDrukarka();
  bool po = false;
  TMPrintDocument* zbudowany = nullptr;
  EXPECT_THROW(d->Drukuj(
                   2, "",
                   [&](TMPrintDocument* doc, TFmTRVProgress*) -> int {
                     // Remembering the document proves that the builder was entered. A page is
                     // added before the throw, so the preview is withheld because of the error and
                     // not because the document is empty.
                     zbudowany = doc;
                     doc->NewPage(nullptr);
                     throw std::runtime_error("zepsute");
                   },
                   "", 2, nullptr, [&](TObject*) { po = true; }),
               std::runtime_error);
  EXPECT_TRUE(po);
  EXPECT_NE(zbudowany, nullptr);
  EXPECT_EQ(d->Drukarka->GetCopies(), 1);
  EXPECT_FALSE(d->BudujStrony || d->PoBudowie);
  EXPECT_TRUE(script.modalForms.empty());
}

TEST_F(DtrvdrukTest, OtherWindowsPaintNothingWhileThePagesAreBuilt) {
  TDmTRVDrukarka* d = wykazy->GetDrukarka();
  TForm okno(nullptr);
  okno.SetBounds(0, 0, 300, 200);
  okno.Show();
  // The window has to be really shown, with its pending events handled, before its starting state
  // says anything.
  Application->ProcessMessages();
  ASSERT_TRUE(okno.Widget()->updatesEnabled());
  // Starts as true, so the check after the printout fails also when the builder never ran.
  bool malowanie = true;
  script.OnModal([&](TCustomForm* form) {
    EXPECT_TRUE(okno.Widget()->updatesEnabled()) << "again for the preview";
    form->SetModalResult(mrCancel);
  });
  d->Drukuj(
      2, "",
      [&](TMPrintDocument* doc, TFmTRVProgress*) {
        // Read inside the builder, the one moment when painting is expected to be off. Qt does not
        // repaint a widget while its updates are disabled.
        malowanie = okno.Widget()->updatesEnabled();
        doc->NewPage(nullptr);
        return 0;
      },
      "", 1, nullptr, nullptr);
  EXPECT_FALSE(malowanie);
  EXPECT_TRUE(okno.Widget()->updatesEnabled());
}

// Reads a full set of values, saves them and compares the two states of the key. The numbers are
// mostly unlike one another, so that values exchanged between two names would show.
TEST_F(DtrvdrukTest, EveryValueOfTheUsersKeyIsReadAndWrittenBackWithItsType) {
  const std::string folder = tmp.Path().string();
  Zapisz(HKEY_CURRENT_USER, "Wydruki", [&](TRegistry& r) {
    r.WriteInteger("PrintOutput", 1);
    r.WriteInteger("ScrollDiv", 3);
    r.WriteInteger("PreviewPrefersText", 1);
    r.WriteInteger("Factor", 55);
    r.WriteString("Driver", "Drukarka działu kadr");
    r.WriteString("PDFDriver", SterownikPDFWbudowany);
    // Blanks at both ends and the closing slash are there to be removed on reading; the folder in
    // the module must equal the bare path.
    r.WriteString("PDFFolder", " " + folder + "/ ");
    r.WriteInteger("FullPDFPath", 1);
    r.WriteInteger("WaitForPDF", 1);
    r.WriteInteger("DeadMarginLeft", 5);
    r.WriteInteger("DeadMarginTop", 6);
    r.WriteInteger("DeadMarginRight", 7);
    r.WriteInteger("DeadMarginBottom", 8);
    r.WriteInteger("Orientation", 1);
    r.WriteInteger("DriverPrefersText", 1);
    r.WriteInteger("AvoidRasterPrinting", 1);
    r.WriteString("PortName", " LPT3 ");
    r.WriteInteger("CharSet", 3);
    r.WriteInteger("Special", 1);
    r.WriteInteger("FormFeed", 3);
    r.WriteInteger("SavePaper", 2);
    r.WriteInteger("MinRange", 7);
    r.WriteInteger("TextHeight", 44);
    r.WriteInteger("Indirect", 1);
    r.WriteInteger("ExportCharSet", 2);
  });
  // The first use of the module loads the settings; there is no WczytajUstawienia call in this
  // test until after the save.
  TDmTRVDrukarka* d = wykazy->GetDrukarka();
  TMPrinter* p = d->Drukarka;
  EXPECT_EQ(p->GetPrintOutput(), mpoPort);
  EXPECT_EQ(p->GetScrollDiv(), 3);
  EXPECT_TRUE(p->GetPreviewPrefersText());
  EXPECT_EQ(p->GetFactor(), 55);
  EXPECT_EQ(d->Driver, "") << "no such printer is installed";
  EXPECT_EQ(d->PDFDriver, SterownikPDFWbudowany);
  EXPECT_EQ(d->PDFFolder, folder);
  EXPECT_TRUE(d->FullPDFPath);
  EXPECT_TRUE(d->WaitForPDF);
  // The margins 5, 6, 7 and 8 were written for left, top, right and bottom, so index i must give 5
  // + i. This fixes the order of the sides as well as their values.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(p->GetDeadMargin(i), 5 + i);
  EXPECT_TRUE(TMPrinter::GetLandscape());
  EXPECT_TRUE(p->GetDriverPrefersText());
  EXPECT_TRUE(p->GetAvoidRasterPrinting());
  EXPECT_EQ(p->GetPortName(), "LPT3");
  EXPECT_EQ(p->GetCharSet(), mcsMazovia);
  EXPECT_EQ(d->Special, 1);
  EXPECT_EQ(p->GetFormFeed(), 3);
  EXPECT_EQ(p->GetSavePaper(), 2);
  EXPECT_EQ(p->GetMinPageCountToQuery(), 7);
  EXPECT_EQ(p->GetTextHeight(), 44);
  EXPECT_TRUE(p->GetIndirect());
  EXPECT_EQ(p->GetExportCharSet(), mcsLatin2);

  // The state is noted before the key is deleted. With the old values gone, whatever is found
  // later must have been written by ZapiszUstawienia.
  auto przed = Wartosci(HKEY_CURRENT_USER, "Wydruki");
  {
    TRegistry r;
    ASSERT_TRUE(r.DeleteKey("\\SOFTWARE\\QUILLON\\TRVWin\\Wydruki"));
  }
  // Set by hand to show that saving clears the flag. PrintOutput is still expected as 1 in the
  // comparison below.
  d->PortPrzelaczony = true;
  d->ZapiszUstawienia();
  EXPECT_FALSE(d->PortPrzelaczony);
  // Written as held: trimmed, and the printer that is not installed as "".
  przed["PDFFolder"] = "s:" + folder;
  przed["PortName"] = "s:LPT3";
  przed["Driver"] = "s:";
  EXPECT_EQ(Wartosci(HKEY_CURRENT_USER, "Wydruki"), przed);
  // Loading must not change the key: a second comparison with the same map would catch a value
  // rewritten or added on reading.
  d->WczytajUstawienia();
  EXPECT_EQ(Wartosci(HKEY_CURRENT_USER, "Wydruki"), przed);
  EXPECT_EQ(p->GetTextHeight(), 44);
  EXPECT_EQ(d->PDFFolder, folder);
}

TEST_F(DtrvdrukTest, ValuesOutOfRangeOrOfAnotherTypeInTheUsersKey) {
  TDmTRVDrukarka* d = wykazy->GetDrukarka();
  TMPrinter* p = d->Drukarka;
  // Noted while the key holds no folder yet, so that the later fall back to the default can be
  // compared with it.
  const std::string domyslny = d->PDFFolder;
  EXPECT_FALSE(domyslny.empty());
  Zapisz(HKEY_CURRENT_USER, "Wydruki", [](TRegistry& r) {
    // The text ends in two backslashes and a blank, and all of them are to go: the expected folder
    // is "/tmp/pdf".
    r.WriteString("PDFFolder", "  /tmp/pdf\\\\ ");
    r.WriteInteger("FullPDFPath", 1);
    // For these switches 1 means on. A 2 counts as off, both here and for FullPDFPath further
    // down, although it is not zero.
    r.WriteInteger("WaitForPDF", 2);
    r.WriteInteger("Special", 2);
    r.WriteInteger("CharSet", 2);
    r.WriteString("PDFDriver", "Nie ma takiej drukarki");
  });
  d->WczytajUstawienia();
  EXPECT_EQ(d->PDFFolder, "/tmp/pdf");
  EXPECT_TRUE(d->FullPDFPath);
  EXPECT_FALSE(d->WaitForPDF);
  EXPECT_EQ(d->Special, 2);
  EXPECT_EQ(p->GetCharSet(), mcsLatin2);
  EXPECT_EQ(d->PDFDriver, "") << "only an installed target is taken";

  // Goes over the first set of values, so names not mentioned here keep what was written above.
  // Special 3 is past its range and falls to 0, whereas the 2 used before was accepted; CharSet 7
  // falls to mcsAnsiWindows.
  Zapisz(HKEY_CURRENT_USER, "Wydruki", [](TRegistry& r) {
    r.WriteInteger("Special", 3);
    r.WriteInteger("FullPDFPath", 2);
    r.WriteInteger("CharSet", 7);
    r.WriteInteger("PDFFolder", 5);
    r.WriteString("PrintOutput", "1");
    r.WriteInteger("DeadMarginLeft", 20);
    r.WriteInteger("DeadMarginTop", 20);
    r.WriteInteger("DeadMarginRight", 20);
  });
  d->WczytajUstawienia();
  EXPECT_EQ(d->Special, 0);
  EXPECT_FALSE(d->FullPDFPath);
  EXPECT_EQ(p->GetCharSet(), mcsAnsiWindows);
  EXPECT_EQ(d->PDFFolder, domyslny) << "a value of another type leaves the default";
  EXPECT_EQ(p->GetPrintOutput(), mpoPrinter) << "an output stored as text is ignored";
  for (int i = 0; i < 4; ++i) EXPECT_EQ(p->GetDeadMargin(i), 0) << "three margins of four give none";
}

TEST_F(DtrvdrukTest, WithoutTheUsersKeyTheOlderMachineKeyIsReadAndNeverWritten) {
  // The older key has no Special value; it is worked out from two others. PrinterSupport 0 gives 2
  // whatever TextStyles says; with PrinterSupport 1, TextStyles 1 gives 0 and TextStyles 0 gives
  // 1. FormFeedOnEnd 1 becomes form feed 2, and 0 becomes 3.
  const struct {
    int styl, obsluga, wysuwNaKoncu, special, wysuw;
  } przypadki[] = {{1, 1, 1, 0, 2}, {0, 1, 0, 1, 3}, {0, 0, 1, 2, 2}, {1, 0, 0, 2, 3}};
  TDmTRVDrukarka* d = wykazy->GetDrukarka();
  TMPrinter* p = d->Drukarka;
  EXPECT_EQ(d->Special, 0);
  for (const auto& c : przypadki) {
    // The older key has nothing for these two settings. Values other than the defaults are put in
    // first, so the 0 and 1 expected below show that loading resets them and does not just leave
    // them alone.
    p->SetSavePaper(2);
    p->SetMinPageCountToQuery(9);
    Zapisz(HKEY_LOCAL_MACHINE, "Drukarka", [&](TRegistry& r) {
      r.WriteInteger("TextStyles", c.styl);
      r.WriteInteger("PrinterSupport", c.obsluga);
      r.WriteInteger("FormFeedOnEnd", c.wysuwNaKoncu);
      r.WriteInteger("CharSet", 3);
      r.WriteInteger("TextHeight", 66);
      r.WriteInteger("LeftPrinterMargin", 4);
      r.WriteString("PortName", "LPT2");
    });
    const auto stare = Wartosci(HKEY_LOCAL_MACHINE, "Drukarka");
    d->WczytajUstawienia();
    EXPECT_EQ(d->Special, c.special) << c.styl << c.obsluga;
    EXPECT_EQ(p->GetFormFeed(), c.wysuw) << c.wysuwNaKoncu;
    EXPECT_EQ(p->GetCharSet(), mcsMazovia);
    // One CharSet value of the older key serves both for printing and for export.
    EXPECT_EQ(p->GetExportCharSet(), mcsMazovia);
    EXPECT_EQ(p->GetSavePaper(), 0);
    EXPECT_EQ(p->GetMinPageCountToQuery(), 1);
    EXPECT_EQ(p->GetTextHeight(), 66);
    EXPECT_EQ(p->GetDeadMargin(mfsLeft), 4);
    EXPECT_EQ(p->GetPortName(), "LPT2");
    EXPECT_EQ(Wartosci(HKEY_LOCAL_MACHINE, "Drukarka"), stare) << "nothing is written there";
    EXPECT_TRUE(Wartosci(HKEY_CURRENT_USER, "Wydruki").empty());
  }
  // The user's key, once there, wins.
  Zapisz(HKEY_CURRENT_USER, "Wydruki", [](TRegistry& r) { r.WriteInteger("FormFeed", 1); });
  // The user's key holds nothing but FormFeed, yet its 1 wins over the 3 that the last row's
  // machine key would give.
  d->WczytajUstawienia();
  EXPECT_EQ(p->GetFormFeed(), 1);
}

TEST_F(DtrvdrukTest, SpecialSequencesForThePort) {
  // With Special 2, kind 1 gives the form feed character for settings 1 and 3 but nothing for 0,
  // and kind 2 gives it for 2 but not for 3. Kinds 6 and 8 give a line end. Kinds 9 and 10 empty
  // the buffer yet report it as not handled. With Special 1, kinds 3 and 4 are answered with
  // nothing, while the rows with Special 0 leave everything alone.
  const struct {
    int special, wysuw, rodzaj;
    bool obsluzono;
    std::string bufor;
  } przypadki[] = {
      {2, 3, 1, true, "\x0C"}, {2, 3, 2, true, ""},     {2, 2, 2, true, "\x0C"}, {2, 0, 1, true, ""},
      {2, 1, 1, true, "\x0C"}, {2, 2, 6, true, "\r\n"}, {2, 2, 8, true, "\r\n"}, {2, 2, 5, true, ""},
      {2, 2, 9, false, ""},    {2, 2, 10, false, ""},   {1, 2, 3, true, ""},     {1, 2, 4, true, ""},
      {1, 2, 1, false, "?"},   {0, 2, 3, false, "?"},   {0, 2, 1, false, "?"},
  };
  TDmTRVDrukarka* d = wykazy->GetDrukarka();
  for (const auto& c : przypadki) {
    d->Special = c.special;
    d->Drukarka->SetFormFeed(c.wysuw);
    // The mark "?" is no answer of the handler, so finding it afterwards means the buffer was not
    // touched. This tells "left alone" apart from "answered with an empty text".
    std::string bufor = "?";
    TVelSetOfIntegers kody;
    kody.Add(0);
    bool obsluzono = false;
    d->DrukarkaGetSpecialBuffer(d->Drukarka, bufor, kody, obsluzono, static_cast<uint8_t>(c.rodzaj));
    EXPECT_EQ(obsluzono, c.obsluzono) << c.special << " " << c.wysuw << " " << c.rodzaj;
    // Kinds the handler does not answer keep what the package put there.
    EXPECT_EQ(bufor, c.bufor) << c.special << " " << c.wysuw << " " << c.rodzaj;
    // There must be one code for each character: two for a line end, none for an empty answer. The
    // single code added above therefore has to be removed when the answer is empty.
    if (c.bufor != "?") {
      EXPECT_EQ(kody.GetCount(), static_cast<int>(bufor.size()));
    }
  }
}

TEST_F(DtrvdrukTest, APortPrintoutInLatin2EqualsTheReferenceDirectlyAndThroughAFile) {
  const std::string wzorzec = ReadFile((SourceDir() / "tests/exchange/data/port_lodz_latin2.prn").string());
  // The second round changes the registry when the module already exists and does not load the
  // settings itself. It can pass only if Drukuj reads them again.
  for (const bool posrednio : {false, true}) {
    const std::string port = tmp.File(posrednio ? "lpt3.prn" : "lpt2.prn");
    // A port's name leads to a file in the test's folder, so what would go to the device can be
    // compared byte by byte.
    Zapisz(HKEY_LOCAL_MACHINE, "Porty", [&](TRegistry& r) { r.WriteString(posrednio ? "LPT3" : "LPT2", port); });
    Zapisz(HKEY_CURRENT_USER, "Wydruki", [&](TRegistry& r) {
      r.WriteInteger("PrintOutput", 1);
      // The small letters and the trailing blank must still find the entry written as LPT2.
      r.WriteString("PortName", posrednio ? "LPT3" : "lpt2 ");
      r.WriteInteger("CharSet", 2);
      r.WriteInteger("Special", 2);
      r.WriteInteger("FormFeed", 2);
      // Four lines a page hold the title and three records, so five records take two pages.
      // MinRange 10 is above that count, so no page range is asked for.
      r.WriteInteger("TextHeight", 4);
      r.WriteInteger("MinRange", 10);
      r.WriteInteger("Indirect", posrednio ? 1 : 0);
    });
    TDmTRVDrukarka* d = wykazy->GetDrukarka();
    Wydruk w(5);
    script.OnModal([&](TCustomForm* f) {
      auto* podglad = dynamic_cast<TMPrintPreview*>(f);
      ASSERT_NE(podglad, nullptr);
      EXPECT_TRUE(d->Drukarka->GetDocument()->GetTextMode());
      EXPECT_EQ(d->Drukarka->GetDocument()->GetPageCount(), 2);
      CheckWindow(podglad, posrednio ? "MPrintPreviewTekst2" : "MPrintPreviewTekst");
      Click(podglad->BtnDrukuj);
    });
    d->Drukuj(2, "Miasta", w.Budowniczy(), "", 1, nullptr, nullptr);
    EXPECT_EQ(ReadFile(port), wzorzec) << (posrednio ? "indirectly" : "directly");
    EXPECT_EQ(d->Drukarka->GetPrintOutput(), mpoPort);
  }
}

// The first argument of Drukuj decides here: 0 overrides the port of the settings for one
// printout, 2 respects it. The override must not outlast the call, or a later save would store it.
TEST_F(DtrvdrukTest, PrintOptionsZeroWhileTheOutputIsThePortGoesToThePrinterOnce) {
  const std::string port = tmp.File("lpt1.prn");
  Zapisz(HKEY_LOCAL_MACHINE, "Porty", [&](TRegistry& r) { r.WriteString("LPT1", port); });
  Zapisz(HKEY_CURRENT_USER, "Wydruki", [&](TRegistry& r) { r.WriteInteger("PrintOutput", 1); });
  TDmTRVDrukarka* d = wykazy->GetDrukarka();
  // The printer's output gets a file of its own, so it can be told which of the two targets was
  // used.
  d->Drukarka->SetPdfFileName(tmp.File("drukarka.pdf"));
  Wydruk w(3);
  script.OnModal([&](TCustomForm* f) {
    auto* podglad = dynamic_cast<TMPrintPreview*>(f);
    ASSERT_NE(podglad, nullptr);
    EXPECT_EQ(d->Drukarka->GetPrintOutput(), mpoPrinter);
    // The flag marks the switched output while the preview is open; after the call it is cleared
    // and the port is back.
    EXPECT_TRUE(d->PortPrzelaczony);
    Click(podglad->BtnDrukuj);
  });
  d->Drukuj(0, "", w.Budowniczy(), "", 1, nullptr, nullptr);
  EXPECT_EQ(d->Drukarka->GetPrintOutput(), mpoPort);
  EXPECT_FALSE(d->PortPrzelaczony);
  EXPECT_TRUE(std::filesystem::exists(tmp.File("drukarka.pdf")));
  EXPECT_FALSE(std::filesystem::exists(port));

  // With the printout's kind 2 the port is used.
  script.OnModal([&](TCustomForm* f) {
    EXPECT_EQ(d->Drukarka->GetPrintOutput(), mpoPort);
    Click(dynamic_cast<TMPrintPreview*>(f)->BtnDrukuj);
  });
  // The same Wydruk is built a second time, and its last record must reach the port's file that
  // the first printout did not create.
  d->Drukuj(2, "", w.Budowniczy(), "", 1, nullptr, nullptr);
  EXPECT_NE(ReadFile(port).find("poz. 3"), std::string::npos);
}

TEST_F(DtrvdrukTest, PdfFileNamesFromTheTitles) {
  const std::string folder = tmp.Path().string() + "/pdf";
  std::filesystem::create_directories(folder);
  // The name comes from the job's title, or from the preview's caption when the title is blank, or
  // from the program's name when both are. The folder part is dropped first, then all from the
  // first dot: "zestaw.nowy.txt" leaves "zestaw". In the opposite order "../../etc/passwd" would
  // leave nothing.
  const struct {
    std::string zadanie, podglad, plik;
  } przypadki[] = {
      {"", "", "Tarvik_7.pdf"},
      {"  ", " Harmonogram zmian cen ", "Harmonogram zmian cen.pdf"},
      {"D:\\raporty\\zestaw.nowy.txt", "Podgląd", "zestaw.pdf"},
      {"../../etc/passwd", "", "passwd.pdf"},
      {"Zestawienie sprzedaży. marzec", "", "Zestawienie sprzedaży.pdf"},
  };
  // The folder is given with blanks and closing separators of both kinds, so each path below also
  // shows that they were stripped and a single slash put in.
  PdfWbudowany(" " + folder + "//\\ ");
  TDmTRVDrukarka* d = wykazy->GetDrukarka();
  for (const auto& c : przypadki) {
    Wydruk w(2);
    const AnsiString sciezka = d->EksportujDoPDF(2, c.podglad, w.Budowniczy(), c.zadanie, 1, nullptr, nullptr,
                                                 true, true);
    EXPECT_EQ(sciezka, folder + "/" + c.plik) << c.zadanie;
    EXPECT_EQ(d->SciezkaPDF, sciezka);
    // By default the job carries the bare file name; the full path is used after FullPDFPath is
    // switched on below.
    EXPECT_EQ(d->DrukarkaPDF->GetJobTitle(), c.plik);
    EXPECT_NE(PdfText(sciezka).find("poz. 2"), std::string::npos) << sciezka;
    EXPECT_FALSE(d->BudujStrony || d->PrzedBudowa || d->PoBudowie);
    EXPECT_EQ(d->DrukarkaPDF->GetCopies(), 1);
  }
  // Without the extension; the full path as the job's title.
  Zapisz(HKEY_CURRENT_USER, "Wydruki", [](TRegistry& r) { r.WriteInteger("FullPDFPath", 1); });
  d->WczytajUstawienia();
  Wydruk w(1);
  // The last argument is false this time, so ".pdf" is not added.
  const AnsiString sciezka = d->EksportujDoPDF(2, "", w.Budowniczy(), "Raport", 2, nullptr, nullptr, true, false);
  EXPECT_EQ(sciezka, folder + "/Raport");
  EXPECT_EQ(d->DrukarkaPDF->GetJobTitle(), sciezka);
  EXPECT_TRUE(std::filesystem::exists(sciezka));
}

TEST_F(DtrvdrukTest, WithoutAPdfTargetNothingIsExportedAndThePreviewOffersNoPdf) {
  TDmTRVDrukarka* d = wykazy->GetDrukarka();
  Wydruk w(2);
  // No target is a normal state and not an error: the path comes back empty and the builder is not
  // run. The count is checked before Drukuj below, which does build.
  EXPECT_EQ(d->EksportujDoPDF(2, "", w.Budowniczy(), "Raport", 1, nullptr, nullptr, false, true), "");
  EXPECT_EQ(w.budowy, 0);
  d->Drukarka->SetPdfFileName(tmp.File("d.pdf"));
  script.OnModal([&](TCustomForm* f) {
    auto* podglad = dynamic_cast<TMPrintPreview*>(f);
    EXPECT_FALSE(podglad->BtnEksport->GetVisible());
    EXPECT_TRUE(podglad->BtnUstawienia->GetVisible());
    EXPECT_EQ(podglad->MenuEksportu->GetItems()->GetCount(), 0);
    f->SetModalResult(mrCancel);
  });
  d->Drukuj(2, "", w.Budowniczy(), "", 1, nullptr, nullptr);
}

TEST_F(DtrvdrukTest, APdfTargetThatIsGoneRaisesTheConfigurationError) {
  Zapisz(HKEY_CURRENT_USER, "Wydruki", [](TRegistry& r) { r.WriteString("PDFDriver", "Drukarka PDF biura"); });
  TDmTRVDrukarka* d = wykazy->GetDrukarka();
  // Loading the settings drops the name of a printer that is not installed, so the field is filled
  // by hand too. With it set the export has to raise, where a missing target just gives an empty
  // path.
  d->PDFDriver = "Drukarka PDF biura";
  Wydruk w(2);
  try {
    d->EksportujDoPDF(2, "", w.Budowniczy(), "Raport", 1, nullptr, nullptr, false, true);
    ADD_FAILURE() << "no error";
  } catch (const Exception& e) {
    EXPECT_EQ(std::string(e.what()),
              "Błąd konfiguracji sterownika wirtualnej drukarki PDF.\r\nProszę sprawdzić konfigurację drukarek.");
  }
  // The target is examined before any pages are built, and the failure leaves no callbacks and no
  // changed copy count behind.
  EXPECT_EQ(w.budowy, 0);
  EXPECT_FALSE(d->BudujStrony || d->PrzedBudowa || d->PoBudowie);
  EXPECT_EQ(d->DrukarkaPDF->GetCopies(), 1);
}

TEST_F(DtrvdrukTest, ExportFromThePreviewWritesThePdfAndReturnsToThePreview) {
  const std::string folder = tmp.Path().string();
  PdfWbudowany(folder);
  TDmTRVDrukarka* d = wykazy->GetDrukarka();
  Wydruk w(3);
  // The export runs while Drukuj is still waiting on the preview, with the same module. It borrows
  // the builder's slot and the document, so both must be put back for a printout started from the
  // preview afterwards.
  script.OnModal([&](TCustomForm* f) {
    auto* podglad = dynamic_cast<TMPrintPreview*>(f);
    ASSERT_TRUE(podglad->BtnEksport->GetVisible());
    CheckWindow(podglad, "MPrintPreview");
    // The choice is queued first, because the menu opens and is answered within the click.
    script.ChoosePopup("PDF");
    Click(podglad->BtnEksport);
    EXPECT_EQ(f->GetModalResult(), 0) << "the preview stays";
    EXPECT_TRUE(d->BudujStrony) << "the preview's builder is back";
    EXPECT_EQ(d->Dokument, d->Drukarka->GetDocument());
    // The job's title is empty in this call, so the file is named after the preview's caption.
    EXPECT_NE(PdfText(folder + "/Harmonogram zmian cen.pdf").find("poz. 3"), std::string::npos);

    // The target removed while the preview is open: the export raises, the builder is back.
    Zapisz(HKEY_CURRENT_USER, "Wydruki", [](TRegistry& r) { r.DeleteValue("PDFDriver"); });
    script.ChoosePopup("PDF");
    Click(podglad->BtnEksport);
    // An error raised by the click ends in the program's handling of exceptions and not in this
    // function, so it is fetched from the list kept by the fixture.
    const auto bledy = TakeExceptions();
    ASSERT_EQ(bledy.size(), 1u);
    EXPECT_NE(bledy[0].message.find("Błąd konfiguracji sterownika wirtualnej drukarki PDF."), std::string::npos);
    EXPECT_TRUE(d->BudujStrony);
    f->SetModalResult(mrCancel);
  });
  d->Drukuj(2, "Harmonogram zmian cen", w.Budowniczy(), "", 1, nullptr, nullptr);
  // One build for the preview and one for the successful export; the failed export stopped before
  // building.
  EXPECT_EQ(w.budowy, 2);
  EXPECT_FALSE(d->BudujStrony);
}

TEST_F(DtrvdrukTest, SettingsSavedFromThePreviewWithAPdfTargetOfferPdfInTheSamePreview) {
  TDmTRVDrukarka* d = wykazy->GetDrukarka();
  Wydruk w(1);
  script.OnModal([&](TCustomForm* f) {
    auto* podglad = dynamic_cast<TMPrintPreview*>(f);
    EXPECT_FALSE(podglad->BtnEksport->GetVisible());
    // A handler queued inside a handler: the settings window opens over the preview during the
    // click below, so its answer has to be ready before that click.
    script.OnModal([&](TCustomForm* u) {
      auto* ustawienia = dynamic_cast<TFmTRVUstawieniaWydrukow*>(u);
      ASSERT_NE(ustawienia, nullptr);
      // Item 1 is the program's own PDF target, as the value found in the registry at the end
      // confirms.
      ustawienia->CbPDFDriver->SetItemIndex(1);
      PressKey(ustawienia, VK_F2);
    });
    Click(podglad->BtnUstawienia);
    // Checked in the preview that was already open, whose button and menu have to be refreshed
    // once the settings window has closed.
    EXPECT_TRUE(podglad->BtnEksport->GetVisible());
    ASSERT_EQ(podglad->MenuEksportu->GetItems()->GetCount(), 1);
    EXPECT_EQ(podglad->MenuEksportu->GetItems()->GetItem(0)->GetCaption(), "PDF");
    f->SetModalResult(mrCancel);
  });
  d->Drukuj(2, "", w.Budowniczy(), "", 1, nullptr, nullptr);
  EXPECT_EQ(Wartosci(HKEY_CURRENT_USER, "Wydruki")["PDFDriver"], std::string("s:") + SterownikPDFWbudowany);
}

// The person at the PDF wait: what line 3 showed, pressing "Przerwij" when told.
class CzekanieNaPdf : public DtrvdrukTest {
protected:
  void SetUp() override {
    DtrvdrukTest::SetUp();
    // No delay, so the progress window appears even for short work and its texts can be followed.
    Zapisz(HKEY_LOCAL_MACHINE, "Instalacja", [](TRegistry& r) { r.WriteInteger("ProgressDelay", 0); });
    // This variable is not part of the fixture, so it is set to -1 again in TearDown to keep this
    // test's delay away from later ones.
    OpoznieniePostepu = -1;
    PrzepuszczajPostep([this](TFmTRVProgress* okno) {
      const std::string linia = okno->Lbl3->GetCaption();
      // Only a changed text is added, so linie lists the successive texts and not each pass of the
      // hook. It is added before tura is called, which can therefore rely on finding the current
      // text there.
      if (linie.empty() || linie.back() != linia) linie.push_back(linia);
      if (tura) tura(okno, linia);
      // A short rest on each pass keeps the waiting loop from running at full speed.
      Sleep(5);
    });
  }
  void TearDown() override {
    OpoznieniePostepu = -1;
    DtrvdrukTest::TearDown();
  }
  std::vector<std::string> linie;
  // Set by a test that wants to act during the wait, otherwise empty. It usually captures the
  // test's locals by reference, so it may be called only while that test's wait is running.
  std::function<void(TFmTRVProgress*, const std::string&)> tura;
};

TEST_F(CzekanieNaPdf, AFileOlderThanTheExportDoesNotEndTheWait) {
  TDmTRVDrukarka* d = wykazy->GetDrukarka();
  // No export runs here; the wait is called directly, so the path it watches is set by hand.
  d->SciezkaPDF = tmp.File("Raport.pdf");
  WriteFile(d->SciezkaPDF, "%PDF stary");
  // The old file gets a time one hour back, clearly before the starting moment taken next, so its
  // mere existence must not be enough.
  std::filesystem::last_write_time(d->SciezkaPDF,
                                   std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
  const auto od = std::filesystem::file_time_type::clock::now();
  bool zapisano = false;
  tura = [&](TFmTRVProgress*, const std::string& linia) {
    // The new file is written only after the waiting text has appeared. If the old file had ended
    // the wait, this would never happen and zapisano would stay false.
    if (!zapisano && linia == "oczekiwanie na plik...") {
      WriteFile(d->SciezkaPDF, "%PDF nowy");
      zapisano = true;
    }
  };
  d->CzekajNaPlikPDF(od);
  EXPECT_TRUE(zapisano);
  EXPECT_EQ(linie.front(), "");
  EXPECT_NE(std::find(linie.begin(), linie.end(), "oczekiwanie na plik..."), linie.end());
}

TEST_F(CzekanieNaPdf, AfterFourSecondsWithoutAFileTheWarningShowsUntilPrzerwij) {
  TDmTRVDrukarka* d = wykazy->GetDrukarka();
  d->SciezkaPDF = tmp.File("brak.pdf");
  tura = [&](TFmTRVProgress* okno, const std::string& linia) {
    // The hook comes round many times while the warning stands, so the button is pressed only as
    // long as the break has not been noted.
    if (linia == "Nie znaleziono pliku. Możliwy błąd konfiguracji !" && !okno->Przerwano)
      okno->StatBar->FindButton("Przerwij")->DoClick();
  };
  // Breaking off is reported as EAbort, the VCL's silent exception, so the caller stops without an
  // error message.
  EXPECT_THROW(d->CzekajNaPlikPDF(std::filesystem::file_time_type::clock::now()), EAbort);
  EXPECT_NE(std::find(linie.begin(), linie.end(), "oczekiwanie na plik..."), linie.end());
  EXPECT_EQ(linie.back(), "Nie znaleziono pliku. Możliwy błąd konfiguracji !");
}

// A file that never comes ends the wait after its limit; the window counts
// the seconds left down and the person is told the file was not found.
TEST_F(CzekanieNaPdf, AFileThatNeverComesEndsTheWaitAfterItsLimit) {
  TDmTRVDrukarka* d = wykazy->GetDrukarka();
  d->SciezkaPDF = tmp.File("brak.pdf");
  // A limit of three seconds keeps the test short and gives a countdown of 3, 2 and 1 to look for.
  d->SekundyCzekaniaNaPDF = 3;
  std::vector<std::string> tytuly;
  std::string obraz;
  tura = [&](TFmTRVProgress* okno, const std::string&) {
    const std::string t = okno->Lbl1->GetCaption();
    if (tytuly.empty() || tytuly.back() != t) tytuly.push_back(t);
    // The picture is taken once, at a fixed text, so that the image compared does not depend on
    // when the hook happened to run.
    if (obraz.empty() && t == "Eksport do PDF: koniec oczekiwania za 2 s")
      obraz = CheckWindow(okno, "FmTRVProgressCzekanieNaPdf");
  };
  const auto start = std::chrono::steady_clock::now();
  EXPECT_THROW(d->CzekajNaPlikPDF(std::filesystem::file_time_type::clock::now()), EAbort);
  const auto trwalo = std::chrono::steady_clock::now() - start;
  // The lower bound allows 100 ms for rounding of the clock; the wide upper one tolerates a slow
  // machine but still catches a limit that is ignored.
  EXPECT_GE(trwalo, std::chrono::milliseconds(2900));
  EXPECT_LT(trwalo, std::chrono::seconds(10));
  const std::vector<std::string> odliczanie{"Eksport do PDF: koniec oczekiwania za 3 s",
                                           "Eksport do PDF: koniec oczekiwania za 2 s",
                                           "Eksport do PDF: koniec oczekiwania za 1 s"};
  // Each text is looked for by itself, because the window may show other captions before the
  // countdown.
  for (const std::string& t : odliczanie)
    EXPECT_NE(std::find(tytuly.begin(), tytuly.end(), t), tytuly.end()) << t;
  EXPECT_FALSE(obraz.empty());
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].message, "Nie znaleziono pliku '" + d->SciezkaPDF +
                                  "' w ciągu 3 s. Możliwy błąd konfiguracji drukarki PDF !");
  shown.clear();
}

TEST_F(CzekanieNaPdf, ThePagesAreBuiltUnderTheProgressWindowThatNamesTheirKind) {
  const std::string port = tmp.File("lpt1.prn");
  Zapisz(HKEY_LOCAL_MACHINE, "Porty", [&](TRegistry& r) { r.WriteString("LPT1", port); });
  TDmTRVDrukarka* d = wykazy->GetDrukarka();
  std::vector<std::string> pierwsze;
  // Written by the window's hook and read by the builder on the worker thread, hence atomic. The
  // list itself is left to the hook while the pages are being built.
  std::atomic<size_t> ile{0};
  tura = [&](TFmTRVProgress* okno, const std::string&) {
    const std::string linia = okno->Lbl1->GetCaption();
    if (!linia.empty() && (pierwsze.empty() || pierwsze.back() != linia)) pierwsze.push_back(linia);
    ile = pierwsze.size();
  };
  for (const bool port1 : {false, true}) {
    Zapisz(HKEY_CURRENT_USER, "Wydruki", [&](TRegistry& r) { r.WriteInteger("PrintOutput", port1 ? 1 : 0); });
    Wydruk w(2);
    TTRVBudujStrony budowniczy = w.Budowniczy();
    // The number of texts seen so far, taken before each round. The builder then waits until the
    // number changes, so the second round is not satisfied by the text of the first.
    const size_t widziane = ile;
    script.OnModal([&](TCustomForm* f) { f->SetModalResult(mrCancel); });
    d->Drukuj(
        2, "",
        [&](TMPrintDocument* doc, TFmTRVProgress* postep) {
          // Long enough for the window to show its first line.
          for (int i = 0; i < 3000 && ile == widziane; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
          return budowniczy(doc, postep);
        },
        "", 1, nullptr, nullptr);
  }
  EXPECT_EQ(pierwsze, (std::vector<std::string>{"Przygotowanie stron wydruku graficznego...",
                                                "Przygotowanie stron wydruku tekstowego..."}));
}

TEST_F(DtrvdrukTest, ThePageRangeIsAskedFromTheMinimumCountAndOnlyThosePagesGoToThePort) {
  const std::string port = tmp.File("lpt1.prn");
  Zapisz(HKEY_LOCAL_MACHINE, "Porty", [&](TRegistry& r) { r.WriteString("LPT1", port); });
  Zapisz(HKEY_CURRENT_USER, "Wydruki", [&](TRegistry& r) {
    r.WriteInteger("PrintOutput", 1);
    r.WriteInteger("Special", 2);
    r.WriteInteger("FormFeed", 0);
    r.WriteInteger("SavePaper", 2);
    r.WriteInteger("TextHeight", 3);
    // The limit equals the page count: ten records at two a page make five pages, and five must
    // already bring up the question.
    r.WriteInteger("MinRange", 5);
  });
  TDmTRVDrukarka* d = wykazy->GetDrukarka();
  Wydruk w(10);  // two records a page: five pages
  script.OnModal([&](TCustomForm* f) {
    EXPECT_EQ(d->Drukarka->GetDocument()->GetPageCount(), 5);
    script.OnModal([&](TCustomForm* z) {
      auto* zakres = dynamic_cast<TFmTRVPageRange*>(z);
      ASSERT_NE(zakres, nullptr);
      EXPECT_EQ(zakres->LblOdStrony->GetCaption(), "Wydruk &od strony");
      EXPECT_EQ(zakres->EdDoStrony->GetText(), "5");
      // The field is made active and its text selected before typing, so the new number replaces
      // the proposed one and is not added to it.
      zakres->SetActiveControl(zakres->EdOdStrony);
      zakres->EdOdStrony->SelectAll();
      TypeText(zakres, "2");
      zakres->SetActiveControl(zakres->EdDoStrony);
      zakres->EdDoStrony->SelectAll();
      TypeText(zakres, "3");
      PressKey(zakres, VK_RETURN);
    });
    Click(dynamic_cast<TMPrintPreview*>(f)->BtnDrukuj);
  });
  d->Drukuj(2, "", w.Budowniczy(), "", 1, nullptr, nullptr);
  // Pages 2 and 3 hold records 3 to 6, each page under its title. The title has four characters in
  // a width of 12, hence (12 - 4) / 2 = 4 blanks before it. The literal is split before "d"
  // because that letter is a hexadecimal digit and would be taken into the escape.
  EXPECT_EQ(ReadFile(port), "    \x9D\xA2" "d\xAB\r\npoz. 3\r\npoz. 4\r\n    \x9D\xA2" "d\xAB\r\npoz. 5\r\npoz. 6\r\n");

  // Below the minimum nothing is asked; a cancelled range prints nothing.
  std::filesystem::remove(port);
  // Eight records make four pages, one below the limit. The file was removed first, so "poz. 8"
  // can only come from this printout.
  Wydruk krotki(8);
  script.OnModal([&](TCustomForm* f) { Click(dynamic_cast<TMPrintPreview*>(f)->BtnDrukuj); });
  d->Drukuj(2, "", krotki.Budowniczy(), "", 1, nullptr, nullptr);
  EXPECT_NE(ReadFile(port).find("poz. 8"), std::string::npos);
  std::filesystem::remove(port);
  script.OnModal([&](TCustomForm* f) {
    script.OnModal([](TCustomForm* z) { PressKey(z, VK_ESCAPE); });
    Click(dynamic_cast<TMPrintPreview*>(f)->BtnDrukuj);
    EXPECT_EQ(f->GetModalResult(), 0) << "the preview stays";
    // Cancelling the range leaves the preview open, so it is closed here; otherwise Drukuj would
    // not return.
    f->SetModalResult(mrCancel);
  });
  d->Drukuj(2, "", w.Budowniczy(), "", 1, nullptr, nullptr);
  EXPECT_FALSE(std::filesystem::exists(port));
}

// "Drukuj" in the preview prints on the printer of the print settings, or
// on the system's default one, also when the system names no default.
TEST_F(DtrvdrukTest, ThePrintoutReachesThePrinterOfTheSettings) {
  DrukarkiSystemu drukarki(tmp, TRV_PEERS_DIR);
  // A printer named in the settings goes before the system's default, and is found regardless of
  // letter case and blanks around it. An empty name falls back to the default, as in the last row.
  const struct {
    const char* driver;
    const char* domyslna;
    const char* cel;
  } przypadki[] = {{" magazyn ", "", "Magazyn"}, {"Magazyn", "Biuro", "Magazyn"}, {"", "Biuro", "Biuro"}};
  // Grows with each row, because the list of jobs it is compared with also keeps those of the
  // earlier rows.
  std::vector<ZadanieDruku> oczekiwane;
  for (const auto& p : przypadki) {
    drukarki.Ustaw({"Biuro", "Magazyn"}, p.domyslna);
    // Clears the printer chosen in the previous row, which could otherwise make this row pass
    // without any choice being made.
    TMPrinter::SetCurrentPrinterName("");
    Zapisz(HKEY_CURRENT_USER, "Wydruki", [&](TRegistry& r) { r.WriteString("Driver", p.driver); });
    TDmTRVDrukarka* d = wykazy->GetDrukarka();
    Wydruk w(3);
    script.OnModal([&](TCustomForm* f) { Click(dynamic_cast<TMPrintPreview*>(f)->BtnDrukuj); });
    d->Drukuj(2, "", w.Budowniczy(), "Zestawienie", 1, nullptr, nullptr);
    oczekiwane.push_back({p.cel, "Zestawienie", "%PDF"});
    EXPECT_EQ(drukarki.Zadania(), oczekiwane) << p.driver << "/" << p.domyslna;
  }
  EXPECT_TRUE(script.dialogs.empty()) << "no PDF file is asked for";
  TMPrinter::SetCurrentPrinterName("");
}

TEST_F(DtrvdrukTest, ThePrintersAreChosenByTheirNamesTrimmedInAnyCase) {
  DrukarkiSystemu drukarki(tmp, TRV_PEERS_DIR);
  drukarki.Ustaw({"Biuro_HP_LaserJet", "Magazyn_Epson_LQ"}, "Biuro_HP_LaserJet");
  TDmTRVDrukarka* d = wykazy->GetDrukarka();
  TMPrinter::SetCurrentPrinterName("Biuro_HP_LaserJet");
  d->Driver = " MAGAZYN_epson_lq";
  // The argument selects the name used: false takes Driver, true takes PDFDriver.
  d->UstawDrukarke(false);
  EXPECT_EQ(TMPrinter::CurrentPrinterName(), "Magazyn_Epson_LQ");
  d->Driver = "Księgowość";
  d->UstawDrukarke(false);
  EXPECT_EQ(TMPrinter::CurrentPrinterName(), "Magazyn_Epson_LQ") << "an unknown printer changes nothing";
  d->PDFDriver = "biuro_hp_laserjet ";
  d->UstawDrukarke(true);
  EXPECT_EQ(TMPrinter::CurrentPrinterName(), "Biuro_HP_LaserJet");
  d->PDFDriver = SterownikPDFWbudowany;
  EXPECT_NO_THROW(d->UstawDrukarke(true));
  d->PDFDriver = "Księgowość";
  // An unknown PDF target is an error, unlike an unknown ordinary printer, which leaves the
  // current one in place.
  EXPECT_THROW(d->UstawDrukarke(true), Exception);
  // Any name that is not blank counts here, even one that is not installed; only UstawDrukarke
  // finds out whether the target exists.
  EXPECT_TRUE(d->CzyJestSterownikPDF());
  d->PDFDriver = "  ";
  EXPECT_FALSE(d->CzyJestSterownikPDF());
  TMPrinter::SetCurrentPrinterName("");
}

}  // namespace
