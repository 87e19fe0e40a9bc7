// The selection of an export run and the gathering per contractor on a real
// database: the source, supplier and unpaid-documents windows driven as a
// person would, and the per-contractor lists with their amounts, payment
// dates and titles.
#include "export/Cpelt1.h"

#include "contractors/Ftrvwyko.h"
#include "controls/Velgrid.h"
#include "controls/Velstbtn.h"
#include "export/Dtrvlifk.h"
#include "export/Ftrvdsrc.h"
#include "export/Ftrvlifk.h"
#include "export/Orxkwoty.h"
#include "framework/Ftrvprgr.h"
#include "framework/Utrvipcw.h"
#include "exchange/print/Dtrvdruk.h"
#include "context/Dwykazy.h"
#include "qx7data/Kmquery.h"
#include "qx7print/Mprinter.h"
#include "tests/export/PrzebiegOknaTestSupport.h"
#include "tests/export/WydrukTestSupport.h"
#include "tests/support/OknaTestSupport.h"
#include "tests/support/PdfTools.h"
#include "tests/export/ExportTestSupport.h"
#include "trvdb/Sqlconn.h"
#include "vcl/core/Registry.h"
#include "vcl/ui/StdCtrls.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>
#include <string>
#include <vector>

using namespace trvtest;
namespace fs = std::filesystem;

namespace {

// One gathered record as the test compares it.
struct Rekord {
  // For a replica this is the shop's own document number (SklepDokId), so two shops may give equal
  // values here; the tests that need the shop read SklepId from the record itself.
  int dokId;
  // In grosze, with the sign turned against DoZaplaty: an obligation of -100 is gathered as 10000,
  // a correction of 10 as -1000.
  Extended kwota;
  std::string tytul;
  bool operator==(const Rekord&) const = default;
};

// Keeps the order of the list, so comparing the result with a literal vector checks the sorting as
// well as the contents. The contractor, the shop and the payment date are not copied; tests that
// care about them go to GetRekord.
std::vector<Rekord> Rekordy(const TListaDokumentow* lista) {
  std::vector<Rekord> w;
  for (int i = 0; i < lista->GetCount(); ++i) {
    const TRekordPomocniczy* r = lista->GetRekord(i);
    w.push_back({r->DokId, r->Kwota, r->Tytul});
  }
  return w;
}

// Reads the set by position, so the comparisons also pin its order: documents marked for
// contractor 7 before contractor 3 are still expected as {3, 7}.
std::vector<int> Elementy(const TVelSetOfIntegers& s) {
  std::vector<int> w;
  for (int i = 0; i < s.GetCount(); ++i) w.push_back(s.GetValues(i));
  return w;
}

// The main window whose export operations only record what the gathering left.
class TFrmMainWybor : public TFrmMain {
public:
  using TFrmMain::TFrmMain;
  // Grows by one name per export call, so a run that is stopped before exporting leaves it empty.
  // A test that runs more than once in one window has to clear it between the runs.
  std::vector<std::string> operacje;
  std::vector<int> kontrahenci;
  // One inner vector per contractor, in the order of kontrahenci. Unlike kontrahenci, which each
  // call overwrites, these are only appended to, so a second export in the same test would add its
  // lists behind the first ones.
  std::vector<std::vector<int>> faktury, korekty;

  // None of the four overrides writes a transfer or touches the progress window. The rest of the
  // run still goes its normal way and therefore ends with its message that nothing was exported.
  void EksportujPojedynczo(TFmTRVProgress*) override { Zapamietaj("EksportujPojedynczo"); }
  void EksportujLaczac(TFmTRVProgress*) override { Zapamietaj("EksportujLaczac"); }
  void EksportujRepliki(TFmTRVProgress*) override { Zapamietaj("EksportujRepliki"); }
  void EksportujReplikiLaczac(TFmTRVProgress*) override { Zapamietaj("EksportujReplikiLaczac"); }
  // zWybranych: the run takes the documents and amounts the test marked.
  bool WybierzDokumenty() override { return zWybranych || TFrmMain::WybierzDokumenty(); }
  // With zWybranych set the base method is not called, so no amounts window opens and the script
  // needs no turn for it. The amounts must then already be in KwotyDokumentow or KwotyReplik.
  bool ZmienKwoty() override { return zWybranych || TFrmMain::ZmienKwoty(); }
  bool zWybranych = false;

private:
  // Copies ids at the moment of the call instead of keeping pointers to the lists, because the
  // next gathering builds the lists anew.
  void Zapamietaj(const char* nazwa) {
    operacje.push_back(nazwa);
    kontrahenci = Elementy(Kontrahenci);
    for (auto [listy, cel] : {std::pair{ListyFaktur, &faktury}, {ListyKorekt, &korekty}})
      for (TListaDokumentow* l : *listy) {
        // Added before the records are read, so a contractor without any gets an empty vector and
        // the positions keep matching kontrahenci. Two contractors without corrections give {{},
        // {}}, not {}.
        cel->emplace_back();
        for (int i = 0; i < l->GetCount(); ++i) cel->back().push_back(l->GetRekord(i)->DokId);
      }
  }
};

class Wybor : public BraskTest {
protected:
  void SetUp() override {
    BraskTest::SetUp();
    // A fixed moment makes dates predictable: the printout by template is expected to carry
    // 2024-05-20. Tests that watch the progress window drop this clock again with
    // SetClock(nullptr).
    Zegar(2024, 5, 20, 10, 0, 0);
    // naPostep is looked up on each call, not captured by value, so a test can set or reset it
    // after SetUp. While it is empty the progress window gets no extra handling.
    PrzepuszczajPostep([this](TFmTRVProgress* postep) {
      if (naPostep) naPostep(postep);
    });
    f = Otworz<TFrmMainWybor>();
    // Transfers only.
    f->FiltrFormPlatnosci.UstawStan(1, 1);
    // Two suppliers, whose order by name (Alfa, Beta) is the reverse of their order by id (3, 7),
    // so the expected {3, 7} shows which of the two is used. Contractor 12 is the shop itself and
    // no supplier.
    Sql("insert into Kontrahent (KontrId, Nazwa, Dostawca, Aktywny, Staly) values"
        " (3, 'Beta', 1, 1, 1), (7, 'Alfa', 1, 1, 1), (12, 'Sklep 1', 0, 1, 1);"
        "insert into Sklep (SklepId, NrSklepu) values (12, 1);");
  }

  // Takes several statements separated by semicolons. The text goes in as it stands, so values
  // pasted into it must not contain a single quote; the double quotes in a number such as FZ "7"
  // do no harm.
  void Sql(const std::string& s) { trvtest::Natywnie(*f->Baza, s); }

  // A head-office document of the contractor, dated 2 May 2024 with DataDod
  // 30 April and a term of 14 days; obligations are negative.
  void Dokument(int id, int kontrId, const std::string& nr, double doZaplaty, int typ = 31) {
    // Dates are stored as day numbers: 2 May 2024 is 45414 and 30 April is 45412. The id also
    // serves as KolejnyWDniu, which keeps documents of the same day apart, and the DokKontr row is
    // what ties the document to its contractor.
    Sql("insert into Dok (DokId, Data, KolejnyWDniu, DataDod, TerminPlat, NrDok, TypDok, FormaPlat, DoZaplaty,"
        " Zaplacono, Aktywny) values (" +
        std::to_string(id) + ", " + std::to_string(static_cast<double>(EncodeDate(2024, 5, 2))) + ", " +
        std::to_string(id) + ", " + std::to_string(static_cast<double>(EncodeDate(2024, 4, 30))) + ", 14, '" + nr +
        "', " + std::to_string(typ) + ", 1, " + std::to_string(doZaplaty) + ", 0, 1);"
        "insert into DokKontr (DokId, KontrId) values (" + std::to_string(id) + ", " + std::to_string(kontrId) +
        ");");
  }
  // A replica of shop 12 whose shop contractor stands for kontrId (null: none).
  void Replika(int sklepDokId, int sklepKontrId, const std::string& kontrId, const std::string& nr,
               double doZaplaty) {
    // "or ignore" lets several replicas share one shop contractor: the first call writes the
    // mapping and later calls leave it as it is. kontrId is text so that "null" can be pasted in
    // as an SQL null.
    Sql("insert or ignore into SklepKontr (SklepId, SklepKontrId, KontrId) values (12, " +
        std::to_string(sklepKontrId) + ", " + kontrId + ");"
        "insert into SklepDok (SklepId, SklepDokId, SklepKontrId, Data, KolejnyWDniu, DataDod, TerminPlat, NrDok,"
        " TypDok, FormaPlat, DoZaplaty, Zaplacono) values (12, " +
        std::to_string(sklepDokId) + ", " + std::to_string(sklepKontrId) + ", " +
        std::to_string(static_cast<double>(EncodeDate(2024, 5, 2))) + ", " + std::to_string(sklepDokId) + ", " +
        std::to_string(static_cast<double>(EncodeDate(2024, 4, 30))) + ", 14, '" + nr + "', 31, 1, " +
        std::to_string(doZaplaty) + ", 0);");
  }
  // The amount of a marked head-office document, in grosze.
  void Kwota(int dokId, double grosze) {
    // Marks the document and gives it an amount in one step, standing in for the unpaid window and
    // the amounts window. The amount is independent of DoZaplaty in the table, so a caller has to
    // keep the two in step where it matters.
    f->WybraneDokumenty.Add(dokId);
    f->KwotyDokumentow->Add(dokId, new double(grosze));
  }
  void KwotaReplik(int sklepDokId, double grosze) {
    f->WybraneRepliki.Add(12, sklepDokId);
    void* p = nullptr;
    // The amounts of replicas lie two levels deep: shop id, then SklepDokId, then the double. The
    // first replica of shop 12 creates the inner index; the later ones find it through p and add
    // to it, since a new one would not hold the earlier amounts.
    if (!f->KwotyReplik->Contains(12, p)) {
      p = new TVelPointerIndex(10);
      f->KwotyReplik->Add(12, p);
    }
    static_cast<TVelPointerIndex*>(p)->Add(sklepDokId, new double(grosze));
  }

  // The person's turn at the source question.
  void Zrodlo(bool repliki) { NaPytanieOZrodlo(script, repliki); }
  // The person's turn at the supplier pick: all (F3), or the row of kontrId.
  void Dostawca(int kontrId) {
    // Only queues the answer; it runs when the window opens. Windows are answered in the order the
    // turns were queued, so this belongs after Zrodlo and before the turn for the unpaid window.
    // The callers pass -1 for all suppliers.
    script.OnModal([kontrId](TCustomForm* okno) {
      auto* w = dynamic_cast<TFmTRVWykazKontrahentow*>(okno);
      ASSERT_NE(w, nullptr);
      EXPECT_EQ(w->Tryb, 2);
      EXPECT_EQ(w->StatBar->FindButton("Wszystko")->GetText(), "Wszyscy kontrahenci");
      WybierzWWykazieDostawcow(w, kontrId);
    });
  }
  // Marks the rows of the keys in the unpaid window by clicking their check boxes.
  static void Zaznacz(TFmTRVWykazFakturNierozliczonychFK* w, std::initializer_list<std::pair<int, int>> klucze) {
    // Each key is {shop, document}: -1 as the shop stands for a head-office document, as in {-1,
    // 2}, while {12, 1} is replica 1 of shop 12.
    ZaznaczKlucze(w, klucze);
  }
  // Uses EXPECT because ASSERT can't be used in a function that returns a value. A wrong window
  // therefore comes back as null, and callers must check the result with ASSERT_NE before they use
  // it.
  static TFmTRVWykazFakturNierozliczonychFK* OknoFK(TCustomForm* okno) {
    auto* w = dynamic_cast<TFmTRVWykazFakturNierozliczonychFK*>(okno);
    EXPECT_NE(w, nullptr);
    return w;
  }
  // The cast is unchecked, so w must be a window obtained through OknoFK and known not to be null.
  static TDmTRVListaFakturNierozliczonychFK* ListaFK(TFmTRVWykazFakturNierozliczonychFK* w) {
    return static_cast<TDmTRVListaFakturNierozliczonychFK*>(w->Lista);
  }

  TFrmMainWybor* f = nullptr;
  // The tests store lambdas here that capture their local variables by reference, so they reset it
  // to nullptr before those variables go out of scope.
  std::function<void(TFmTRVProgress*)> naPostep;
};

// ---------------------------------------------------------------- the selection

TEST_F(Wybor, AWholeRunMarksDocumentsOfSeveralContractorsAndGathersThemPerContractor) {
  // The contractors alternate (7, 3, 7), so the result {{2}, {1, 3}} can only come from grouping
  // and not from the order of marking.
  Dokument(1, 7, "FZ 1", -100);
  Dokument(2, 3, "FZ 2", -250);
  Dokument(3, 7, "FZ 3", -40);
  // This box decides which operation the run ends in: checked, the head-office documents go to
  // EksportujLaczac. The list in the unpaid window is expected to take over both this box and the
  // one for compensations.
  f->CBLaczZobowDostawcy->SetChecked(true);
  f->CBKompensaty->SetChecked(false);
  const std::string wymiana = tmp.Folder("Wymiana");
  f->EdKatalogWymiany->SetText(wymiana);
  f->EdPlikEksportu->SetText("przelewy.pli");

  // All turns have to be queued before F2 starts the run, in the order the person meets them:
  // source, supplier, unpaid documents, amounts, file name, closing message.
  Zrodlo(false);
  Dostawca(-1);
  script.OnModal([](TCustomForm* okno) {
    TFmTRVWykazFakturNierozliczonychFK* w = OknoFK(okno);
    // ASSERT_NE leaves only this handler, not the test, so the run continues after a failure here
    // and the checks further down still execute.
    ASSERT_NE(w, nullptr);
    TDmTRVListaFakturNierozliczonychFK* l = ListaFK(w);
    EXPECT_EQ(w->Tryb, 5);
    EXPECT_FALSE(w->PustyWyborDozwolony);
    EXPECT_EQ(w->Centrala, 1);
    EXPECT_EQ(l->GetFiltrKontrahenta(), -1);
    EXPECT_FALSE(l->Naleznosci);
    EXPECT_FALSE(l->Repliki);
    EXPECT_TRUE(l->WgFiltraFormPlatnosci);
    // Comes from the filter that SetUp set to transfers only; Dokument and Replika write FormaPlat
    // 1, so their rows pass it.
    EXPECT_EQ(l->KodyFormPlatnosci(), "1");
    EXPECT_TRUE(l->LaczZobowiazania);
    EXPECT_FALSE(l->Kompensaty);
    EXPECT_EQ(l->DataOd, 0);
    EXPECT_EQ(l->DataDo, 0);
    EXPECT_EQ(w->StatBar->FindButton("OK")->GetText(), "Eksportuj zobowiązania");
    ASSERT_EQ(l->GetIlosc(), 3);
    Zaznacz(w, {{-1, 1}, {-1, 2}, {-1, 3}});
    EXPECT_EQ(w->Zaznaczone->GetCount(), 3);
    // Documents of two contractors are taken together.
    PressKey(w, VK_F2);
    EXPECT_EQ(w->GetModalResult(), mrOk);
  });
  script.OnModal([](TCustomForm* okno) {
    auto* d = dynamic_cast<TORXZmianaKwot*>(okno);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->DokGrid->GetRows(), 3);
    PressKey(d, VK_F2);
  });
  script.AcceptFile(wymiana + "/przelewy.pli");
  script.AnswerBox(IDOK);
  PressKey(f, VK_F2);
  Application->ProcessMessages();

  EXPECT_EQ(Elementy(f->WybraneDokumenty), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(f->operacje, (std::vector<std::string>{"EksportujLaczac"}));
  EXPECT_EQ(f->kontrahenci, (std::vector<int>{3, 7}));
  // Contractor 3 has document 2. Contractor 7 has documents 1 and 3 in this order because 100 is
  // more than 40.
  EXPECT_EQ(f->faktury, (std::vector<std::vector<int>>{{2}, {1, 3}}));
  EXPECT_EQ(f->korekty, (std::vector<std::vector<int>>{{}, {}}));
  ASSERT_EQ(script.boxes.size(), 1u);
  // The stand-in export writes no transfer: the run leaves no file.
  EXPECT_EQ(script.boxes[0].Text, "Nie wyeksportowano żadnego przelewu, plik eksportu " + wymiana +
                                      "/przelewy.pli nie został zapisany.");
}

// A document marked and then hidden by the contractor filter (F10) still
// goes into the run; the window's caption counts it.
TEST_F(Wybor, AMarkedDocumentTheContractorFilterHidesStaysChosen) {
  Dokument(1, 7, "FZ 1", -100);
  Dokument(2, 3, "FZ 2", -250);
  Dokument(3, 7, "FZ 3", -40);
  const std::string wymiana = tmp.Folder("Wymiana");
  f->EdKatalogWymiany->SetText(wymiana);
  f->EdPlikEksportu->SetText("przelewy.pli");
  // Already the default; stated because this test depends on the real selection and amounts
  // windows being opened.
  f->zWybranych = false;
  Zrodlo(false);
  Dostawca(-1);
  // Filled inside the handler while the window is open and checked after the run, when the window
  // is gone.
  std::set<int> widoczne;
  std::string tytul;
  script.OnModal([&](TCustomForm* okno) {
    TFmTRVWykazFakturNierozliczonychFK* w = OknoFK(okno);
    ASSERT_NE(w, nullptr);
    Zaznacz(w, {{-1, 1}, {-1, 2}, {-1, 3}});
    // The supplier list is opened by F10 from within this handler, so its answer must be queued
    // before the key is pressed. The turn for the amounts window follows only after F10 has used
    // up this one.
    NaWykazDostawcow(script, 7);
    w->GrDane->SetFocus();
    PressKey(w, VK_F10);
    widoczne = IdyWierszy(w);
    tytul = w->GetCaption();
    script.OnModal([](TCustomForm* okno) {
      auto* d = dynamic_cast<TORXZmianaKwot*>(okno);
      ASSERT_NE(d, nullptr);
      // Three rows although the grid shows two: the amounts window works from the marks, not from
      // the visible rows.
      EXPECT_EQ(d->DokGrid->GetRows(), 3);
      PressKey(d, VK_F2);
    });
    PressKey(w, VK_F2);
    EXPECT_EQ(w->GetModalResult(), mrOk);
  });
  script.AcceptFile(wymiana + "/przelewy.pli");
  script.AnswerBox(IDOK);
  PressKey(f, VK_F2);
  Application->ProcessMessages();
  EXPECT_EQ(widoczne, (std::set<int>{1, 3}));
  // Documents 1 and 3 of contractor 7 stay visible; the hidden one of the three marked is document
  // 2 of contractor 3.
  EXPECT_NE(tytul.find(" / zaznaczono: 3, w tym niewidocznych: 1"), std::string::npos) << tytul;
  EXPECT_EQ(Elementy(f->WybraneDokumenty), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(f->kontrahenci, (std::vector<int>{3, 7}));
}

TEST_F(Wybor, NothingMarkedEndsTheRunWithTheMessage) {
  Dokument(1, 7, "FZ 1", -100);
  Zrodlo(false);
  Dostawca(7);
  script.OnModal([](TCustomForm* okno) {
    TFmTRVWykazFakturNierozliczonychFK* w = OknoFK(okno);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(ListaFK(w)->GetFiltrKontrahenta(), 7);
    // The window itself refuses OK with nothing marked...
    EXPECT_FALSE(w->StatBar->FindButton("OK")->GetEnabled());
    // With OK disabled F2 must have no effect, hence the modal result of 0. The handler then sets
    // mrOk itself to reach the check that runs after the window has closed.
    PressKey(w, VK_F2);
    EXPECT_EQ(w->GetModalResult(), 0);
    // ...and the selection still guards against an empty confirmed choice.
    w->SetModalResult(mrOk);
  });
  script.AnswerBox(IDOK);
  PressKey(f, VK_F2);
  Application->ProcessMessages();
  ASSERT_EQ(script.boxes.size(), 1u);
  EXPECT_EQ(script.boxes[0].Text, "Nie wybrano żadnego dokumentu do rozliczenia");
  EXPECT_EQ(script.boxes[0].Caption, "Eksport zobowiązań");
  // The check for an empty choice comes before the file dialog, so the run ends without asking for
  // a name.
  EXPECT_TRUE(script.dialogs.empty()) << "no file is asked for";
  EXPECT_TRUE(f->WybraneDokumenty.GetIsEmpty());
}

TEST_F(Wybor, EndsWithoutAWordWhenTheSourceSupplierOrListIsCancelled) {
  Dokument(1, 7, "FZ 1", -100);
  struct Przypadek {
    const char* opis;
    std::function<void(UiScript&)> ustaw;
    // The number of modal windows opened up to the point of cancelling: 1 at the source, 2 at the
    // supplier, 3 at the unpaid list. A window more would mean that the run went on after the
    // cancel.
    int okien;
  } const przypadki[] = {
      {"source cancelled", [](UiScript& s) { s.OnModal([](TCustomForm* o) { o->SetModalResult(mrCancel); }); }, 1},
      {"supplier pick cancelled",
       [this](UiScript& s) {
         Zrodlo(false);
         s.OnModal([](TCustomForm* o) { PressKey(o, VK_ESCAPE); });
       },
       2},
      {"unpaid list cancelled",
       [this](UiScript& s) {
         Zrodlo(false);
         Dostawca(-1);
         s.OnModal([](TCustomForm* o) {
           TFmTRVWykazFakturNierozliczonychFK* w = OknoFK(o);
           ASSERT_NE(w, nullptr);
           // Something is marked before Escape on purpose: WybraneDokumenty must still be empty
           // afterwards, so marks in a cancelled window may not reach the run.
           Zaznacz(w, {{-1, 1}});
           PressKey(w, VK_ESCAPE);
         });
       },
       3},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    // The list of windows grows over the cases, so it is emptied for each count. boxes and dialogs
    // are left alone, as they have to stay empty through the whole test.
    script.modalForms.clear();
    p.ustaw(script);
    PressKey(f, VK_F2);
    Application->ProcessMessages();
    EXPECT_EQ(static_cast<int>(script.modalForms.size()), p.okien);
    EXPECT_TRUE(script.boxes.empty());
    EXPECT_TRUE(script.dialogs.empty());
    EXPECT_TRUE(f->WybraneDokumenty.GetIsEmpty());
  }
}

TEST_F(Wybor, ShopsAreRegisteredAsPayersForReplicasAndAStopThereEndsTheSelection) {
  // The shop's own contractor row with an account that is not 26 digits.
  Sql("insert into SklepKontr (SklepId, SklepKontrId, KontrId, NaPrzelewie1, Konto) values"
      " (12, 12, 12, 'Sklep 1', '1020 4040');");
  auto* frm = static_cast<TFrmMain*>(f);
  frm->CBKontoSklepu->SetChecked(true);
  struct Przypadek {
    // The answer to the question whether to stop. IDYES ends the selection after the source window
    // alone; IDNO goes on to the supplier pick, the second window, which the test then cancels
    // with Escape.
    int odpowiedz;
    int okien;
  } const przypadki[] = {{IDYES, 1}, {IDNO, 2}};
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.odpowiedz);
    script.boxes.clear();
    script.modalForms.clear();
    // Emptied so that the count of 1 below comes from this case's run and not from the previous
    // one.
    f->DanePlatnikow.clear();
    Zrodlo(true);
    script.AnswerBox(p.odpowiedz);
    if (p.odpowiedz == IDNO) script.OnModal([](TCustomForm* o) { PressKey(o, VK_ESCAPE); });
    PressKey(f, VK_F2);
    Application->ProcessMessages();
    ASSERT_EQ(script.boxes.size(), 1u);
    EXPECT_EQ(script.boxes[0].Text, "Nieprawidłowe konto sklepu o id: 12: 1020 4040\r\nCzy przerwać?");
    EXPECT_EQ(static_cast<int>(script.modalForms.size()), p.okien);
    // The shop is registered as payer after either answer, even though its account was reported as
    // invalid.
    EXPECT_EQ(f->DanePlatnikow.count(12), 1u);
  }
  // Central documents need no shop as payer.
  script.boxes.clear();
  // The faulty account is still in the table and the box for the shop's account is still checked,
  // so the silence is due to the choice of source alone.
  Zrodlo(false);
  script.OnModal([](TCustomForm* o) { PressKey(o, VK_ESCAPE); });
  PressKey(f, VK_F2);
  Application->ProcessMessages();
  EXPECT_TRUE(script.boxes.empty());
}

TEST_F(Wybor, TheRunParametersNameTheChosenPaymentFormsAndTheSource) {
  // Five forms; a value is long when more than three but not all are chosen.
  const struct {
    // The position is the code of the payment form. The cases show the order of the names: {1, 1,
    // 0, 1, 0} skips "czek potwierdzony" at position 2 and names "karta płatnicza" at position 3.
    int stany[5];
    bool repliki;
    const char* formy;
    int dluga;
  } przypadki[] = {
      {{0, 0, 0, 0, 0}, false, "", 0},
      {{1, 1, 0, 1, 0}, false, "gotówka, przelew, karta płatnicza", 0},
      {{1, 1, 1, 0, 1}, true, "gotówka, przelew, czek potwierdzony, inna", 1},
      {{1, 1, 1, 1, 1}, true, "<wszystkie>", 0},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.formy);
    // All five states are written, zeros included, so that neither the filter from SetUp nor the
    // previous case shows through.
    for (int kod = 0; kod < 5; ++kod) f->FiltrFormPlatnosci.UstawStan(kod, p.stany[kod]);
    f->Repliki = p.repliki;
    // Clearing first puts this case's parameters at positions 0 and 1; further parameters may
    // follow and are not checked here.
    f->WyczyscParametryWydruku();
    f->ZbierzParametryWydruku();
    ASSERT_GE(f->ParametryWydruku.size(), 2u);
    EXPECT_EQ(f->ParametryWydruku[0]->Nazwa, "Formy płatności ");
    EXPECT_EQ(f->ParametryWydruku[0]->Wartosc, p.formy);
    EXPECT_EQ(f->ParametryWydruku[0]->Dluga, p.dluga);
    EXPECT_EQ(f->ParametryWydruku[1]->Nazwa, "Rozliczanie:");
    EXPECT_EQ(f->ParametryWydruku[1]->Wartosc,
              p.repliki ? "replik dokumentów ze sklepów" : "własnych dokumentów centrali");
  }
}

// ---------------------------------------------------------------- gathering

TEST_F(Wybor, DocumentsAreGatheredPerContractorAndOrderedByAmount) {
  Dokument(1, 7, "FZ 1", -100);
  Dokument(2, 3, "FZ 2", -250);
  Dokument(3, 7, "FZ 3", -250);
  Dokument(4, 7, "FZ 4", -100);
  Dokument(5, 7, "KFZ 1", 10, 32);
  Dokument(6, 7, "KFZ 2", 30, 32);
  Dokument(7, 7, "FZ 5", -5);
  Dokument(8, 7, "FZ 6", -5);
  // The sign of the amount decides the list: above 0 goes to ListyFaktur, anything else to
  // ListyKorekt. Amounts are in grosze, so the obligation of -100 is 10000 and the correction of
  // 10 is -1000.
  Kwota(1, 10000);
  Kwota(2, 25000);
  Kwota(3, 25000);
  Kwota(4, 10000);
  Kwota(5, -1000);
  Kwota(6, -3000);
  // An amount of 0 is no obligation: the document goes with the corrections.
  Kwota(7, 0);
  // A marked document the amounts dialog gave nothing for is left out.
  f->WybraneDokumenty.Add(8);

  // The gathering also works without a progress window; null is passed wherever it is called
  // directly on the test's thread.
  f->GromadzDokumenty(nullptr);
  EXPECT_EQ(Elementy(f->Kontrahenci), (std::vector<int>{3, 7}));
  ASSERT_EQ(f->ListyFaktur->size(), 2u);
  ASSERT_EQ(f->ListyKorekt->size(), 2u);
  EXPECT_EQ(Rekordy((*f->ListyFaktur)[0]), (std::vector<Rekord>{{2, 25000, "FZ 2"}}));
  EXPECT_TRUE((*f->ListyKorekt)[0]->GetCount() == 0);
  const std::vector<Rekord> faktury = Rekordy((*f->ListyFaktur)[1]);
  // Seven documents belong to contractor 7: two are corrections, document 7 moves to them with its
  // 0 and document 8 is left out, which leaves 3, 1 and 4.
  ASSERT_EQ(faktury.size(), 3u);
  EXPECT_EQ(faktury[0], (Rekord{3, 25000, "FZ 3"}));
  // Documents 1 and 4 have equal amounts and their order among themselves is not fixed, so only
  // the amounts are compared.
  EXPECT_EQ(faktury[1].kwota, 10000);
  EXPECT_EQ(faktury[2].kwota, 10000);
  // Both lists run from the largest obligation or correction to the smallest. For corrections this
  // means ascending values: -3000, -1000, 0.
  EXPECT_EQ(Rekordy((*f->ListyKorekt)[1]),
            (std::vector<Rekord>{{6, -3000, "KFZ 2"}, {5, -1000, "KFZ 1"}, {7, 0, "FZ 5"}}));
  const TRekordPomocniczy* r = (*f->ListyFaktur)[0]->GetRekord(0);
  EXPECT_EQ(r->KontrId, 3);
  // -1 marks a head-office document, which has neither a shop nor a shop contractor.
  EXPECT_EQ(r->SklepId, -1);
  EXPECT_EQ(r->SklepKontrId, -1);
  // After the gathering Faktury and Korekty point to the lists of the last contractor, here 7.
  // They are the same objects as in ListyFaktur and ListyKorekt, not copies.
  EXPECT_EQ(f->Faktury, (*f->ListyFaktur)[1]);
  EXPECT_EQ(f->Korekty, (*f->ListyKorekt)[1]);

  // The next gathering starts afresh.
  f->WybraneDokumenty.Clear();
  // Document 2 needs no new amount, as the one given above is still in KwotyDokumentow: only the
  // marks were cleared.
  f->WybraneDokumenty.Add(2);
  f->GromadzDokumenty(nullptr);
  EXPECT_EQ(Elementy(f->Kontrahenci), (std::vector<int>{3}));
  EXPECT_EQ(f->ListyFaktur->size(), 1u);
}

TEST_F(Wybor, AStopDuringTheGatheringEndsItWithoutRecords) {
  Dokument(1, 7, "FZ 1", -100);
  Kwota(1, 10000);
  {
    TRegistry r;
    r.SetRootKey(HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(r.OpenKey("SOFTWARE\\QUILLON\\TRVWin\\Instalacja", true));
    r.WriteInteger("ProgressDelay", 0);
  }
  SetClock(nullptr);
  OpoznieniePostepu = -1;
  CzasZamknieciaPostepu = 0;
  // The worker waits after its first read of the documents (the look-up of a
  // new document's warehouse aside) until the person has pressed "Przerwij".
  const std::thread::id gui = std::this_thread::get_id();
  // Atomic because the worker polls it while the window's thread writes it.
  std::atomic<bool> przerwano{false};
  auto* polaczenie = static_cast<TTRVPolaczenieSQLite*>(f->Baza->GetPolaczenie());
  polaczenie->OnOperacja = [&](const std::string& sql, const std::string&) {
    if (sql.find("from Magazyn where MagId") != std::string::npos) return;
    while (std::this_thread::get_id() != gui && !przerwano) Sleep(1);
  };
  naPostep = [&](TFmTRVProgress* okno) {
    // A hidden window can't be operated by a person, and once the stop is accepted there is
    // nothing more to press.
    if (okno->Ukryte || przerwano) return;
    PressKey(okno, 'P', TShiftState{ssCtrl});
    // Taken from the window rather than simply set to true, so the worker is released only when
    // the window has accepted the stop.
    przerwano = okno->Przerwano;
  };
  EXPECT_FALSE(UruchomZPostepem(f->Wykazy, true, nullptr, [this](TFmTRVProgress* okno) { f->GromadzDokumenty(okno); }));
  // Both hooks refer to local variables of this test and have to be removed before it returns.
  polaczenie->OnOperacja = nullptr;
  naPostep = nullptr;
  OpoznieniePostepu = -1;
  EXPECT_TRUE(przerwano);
  // The contractor had been read when the stop came, but no document had been recorded. The list
  // for 7 therefore exists and is empty, and callers must expect such a half-built state after a
  // stop.
  EXPECT_EQ(Elementy(f->Kontrahenci), (std::vector<int>{7}));
  ASSERT_EQ(f->ListyFaktur->size(), 1u);
  EXPECT_EQ((*f->ListyFaktur)[0]->GetCount(), 0);
  EXPECT_TRUE(TakeExceptions().empty()) << "a stop is silent";
}

// The whole run of 2,000 marked documents of 20 contractors (or 2,000
// replicas), with the installation's usual delay of the progress window:
// the window is seen from its first turn, its bar moves while the documents
// are read, and "Przerwij" stops the gathering within a second: no export
// operation, no file, nothing settled.
TEST_F(Wybor, PrzerwijDuringTheGatheringOf2000DocumentsStopsItWithinASecond) {
  for (bool repliki : {false, true}) {
    SCOPED_TRACE(repliki ? "replicas" : "head-office documents");
    // The second pass uses the same window and database, so the rows, marks and amounts of the
    // first pass have to go before new ones are written.
    Sql("delete from Dok; delete from DokKontr; delete from SklepDok; delete from SklepKontr;");
    f->WybraneDokumenty.Clear();
    f->WybraneRepliki.Clear();
    f->WyczyscKwoty();
    const double maj = static_cast<double>(EncodeDate(2024, 5, 2)), kwiecien = static_cast<double>(EncodeDate(2024, 4, 30));
    if (repliki) {
      // Shop contractor 3 maps to head-office contractor 3, and 4 maps to 7. With 3 + i % 2 the
      // even replicas go to the first and the odd ones to the second, 1,000 each.
      Sql("insert into SklepKontr (SklepId, SklepKontrId, KontrId) values (12, 3, 3), (12, 4, 7);"
          "with recursive n(i) as (select 1 union all select i + 1 from n where i < 2000)"
          " insert into SklepDok (SklepId, SklepDokId, SklepKontrId, Data, KolejnyWDniu, DataDod, TerminPlat, NrDok,"
          " TypDok, FormaPlat, DoZaplaty, Zaplacono) select 12, i, 3 + i % 2, " + std::to_string(maj) +
          ", i, " + std::to_string(kwiecien) + ", 14, 'S12/' || i, 31, 1, -10, 0 from n;");
      for (int i = 1; i <= 2000; ++i) KwotaReplik(i, 1000);
    } else {
      std::string kontrahenci = "insert into Kontrahent (KontrId, Nazwa, Dostawca, Aktywny, Staly) values ";
      // Adds 18 contractors, 100 to 117, which with 3 and 7 makes the 20 of this test. In the
      // statement below document 20 goes to 3, document 21 to 7 and document 22 to 104, as 22 % 18
      // is 4.
      for (int k = 100; k < 118; ++k) kontrahenci += (k > 100 ? ", (" : "(") + std::to_string(k) + ", 'D" + std::to_string(k) + "', 1, 1, 1)";
      Sql("delete from Kontrahent where KontrId >= 100;" + kontrahenci + ";"
          "with recursive n(i) as (select 1 union all select i + 1 from n where i < 2000)"
          " insert into Dok (DokId, Data, KolejnyWDniu, DataDod, TerminPlat, NrDok, TypDok, FormaPlat, DoZaplaty,"
          " Zaplacono, Aktywny) select i, " + std::to_string(maj) + ", i, " + std::to_string(kwiecien) +
          ", 14, 'FZ ' || i, 31, 1, -10, 0, 1 from n;"
          "insert into DokKontr (DokId, KontrId) select DokId, case DokId % 20 when 0 then 3 when 1 then 7"
          " else 100 + DokId % 18 end from Dok;");
      for (int i = 1; i <= 2000; ++i) Kwota(i, 1000);
    }
    f->zWybranych = true;
    // Set by hand because zWybranych skips the selection, and with it the question about the
    // source.
    f->Repliki = repliki;
    const std::string wymiana = tmp.Folder("Wymiana");
    f->EdKatalogWymiany->SetText(wymiana);
    f->EdPlikEksportu->SetText("przelewy.pli");
    f->EdKatalogArchiwum->SetText("");
    f->operacje.clear();
    SetClock(nullptr);
    PostepJakPoUruchomieniu();
    // Every statement of the worker takes a moment more: some seconds in all.
    const std::thread::id gui = std::this_thread::get_id();
    auto* polaczenie = static_cast<TTRVPolaczenieSQLite*>(f->Baza->GetPolaczenie());
    polaczenie->OnOperacja = [gui](const std::string&, const std::string&) {
      // The delay applies to the worker alone; on the window's own thread it would slow down the
      // reaction to the key that this test measures.
      if (std::this_thread::get_id() != gui) Sleep(1);
    };
    int tury = 0;
    // Starts as true so that the check after the run also fails when the progress handler was
    // never called.
    bool ukrytaNaPoczatku = true, przerwano = false;
    std::vector<int> procenty;
    std::chrono::steady_clock::time_point nacisniecie;
    naPostep = [&](TFmTRVProgress* okno) {
      if (++tury == 1) ukrytaNaPoczatku = okno->Ukryte;
      Sleep(2);
      if (okno->Ukryte || przerwano || !okno->PrBar->GetVisible()) return;
      // Records a position only when it changes, so the last element is the position of the bar at
      // the moment of the press.
      if (procenty.empty() || procenty.back() != okno->PrBar->GetPosition()) procenty.push_back(okno->PrBar->GetPosition());
      // Pressed once the bar has moved, while the documents are still read.
      if (okno->PrBar->GetPosition() == 0 || okno->Lbl1->GetCaption() != "Gromadzenie i porządkowanie danych") return;
      // The window as the person sees it then: its lines and the bar fit.
      if (!repliki) CheckWindow(okno, "postep_gromadzenia");
      // Taken before the key is pressed, so the measured second includes the window's own handling
      // of it.
      nacisniecie = std::chrono::steady_clock::now();
      PressKey(okno, 'P', TShiftState{ssCtrl});
      przerwano = okno->Przerwano;
    };
    script.AcceptFile(wymiana + "/przelewy.pli");
    // Called directly instead of through F2, so that the time can be taken as soon as the run
    // returns.
    f->Eksport();
    const auto koniec = std::chrono::steady_clock::now();
    polaczenie->OnOperacja = nullptr;
    naPostep = nullptr;
    EXPECT_FALSE(ukrytaNaPoczatku) << "the run's window is seen at once";
    // Must come before the checks of procenty: a press happens only after a position other than 0
    // was recorded, so this also guarantees that back() has an element to return.
    ASSERT_TRUE(przerwano) << "the bar moved while the documents were read";
    EXPECT_GT(procenty.back(), 0);
    // A position below 100 shows that the stop came while work was still left to do.
    EXPECT_LT(procenty.back(), 100);
    EXPECT_LT(koniec - nacisniecie, std::chrono::seconds(1));
    EXPECT_TRUE(f->operacje.empty()) << "nothing is exported";
    EXPECT_TRUE(fs::is_empty(wymiana)) << "no file is left";
    EXPECT_TRUE(script.boxes.empty());
    EXPECT_TRUE(TakeExceptions().empty()) << "a stop is silent";
    // Drops what this pass left in the script, so that the pass with replicas starts with no old
    // turns or records.
    script.Clear();
  }
}

TEST_F(Wybor, PaymentDateFromTheDocumentOrFromThePicker) {
  // 2 May, DataDod 30 April, 14 days.
  Dokument(1, 7, "FZ 1", -100, 31);
  Dokument(2, 7, "KFZ 1", -100, 32);
  Dokument(3, 7, "OP 1", -100, 1);
  Dokument(4, 7, "NK 1", -100, 43);
  // All four amounts are positive, so the documents share one list. Its order is by falling
  // amount, document 4 first, which is why the dates are looked up below by DokId and not by
  // position.
  for (int id : {1, 2, 3, 4}) Kwota(id, 1000 * id);
  // A run on the documents' day, and one after two of them fell due: those
  // are paid on the run's day.
  struct Przypadek {
    bool zDokumentu;
    int dzienBiegu;
    // By document id, 1 to 4. Types 31 and 32 count the 14 days from DataDod, 30 April, and give
    // 14 May; types 1 and 43 count from 2 May and give 16 May. On 15 May the first two are overdue
    // and move to that day, while 16 May stands.
    TDateTime oczekiwane[4];
  } const przypadki[] = {
      {true, 2,
       {EncodeDate(2024, 5, 14), EncodeDate(2024, 5, 14), EncodeDate(2024, 5, 16), EncodeDate(2024, 5, 16)}},
      {true, 15,
       {EncodeDate(2024, 5, 15), EncodeDate(2024, 5, 15), EncodeDate(2024, 5, 16), EncodeDate(2024, 5, 16)}},
      {false, 2,
       {EncodeDate(2024, 6, 3), EncodeDate(2024, 6, 3), EncodeDate(2024, 6, 3), EncodeDate(2024, 6, 3)}},
  };
  // Set once for all cases: the date in the picker may only matter where the box for the
  // document's date is unchecked.
  f->DateTimePicker->SetDate(EncodeDate(2024, 6, 3));
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(std::to_string(p.zDokumentu) + " " + std::to_string(p.dzienBiegu));
    // Has to precede the gathering, which compares the payment dates with the current day.
    Zegar(2024, 5, p.dzienBiegu, 10, 0, 0);
    f->CBDataZDokumentu->SetChecked(p.zDokumentu);
    f->GromadzDokumenty(nullptr);
    const TListaDokumentow* l = (*f->ListyFaktur)[0];
    ASSERT_EQ(l->GetCount(), 4);
    for (int i = 0; i < 4; ++i) {
      const TRekordPomocniczy* r = l->GetRekord(i);
      EXPECT_EQ(r->DataPlatnosci, p.oczekiwane[r->DokId - 1]) << r->DokId;
    }
  }
}

TEST_F(Wybor, TitlesTakeSectionBOfCentralNumbersOnlyAndLoseDoubleQuotes) {
  // In this format section B is the last part, so FZ/24/125/ABC yields ABC. The number FZ "7"
  // doesn't follow the format and is kept whole in both cases, with its double quotes turned into
  // single ones.
  Sql("insert into NumDok (TypNumeru, Format) values (0, 'FZ/\\r/\\N/\\B');");
  Dokument(1, 7, "FZ/24/125/ABC", -100);
  Dokument(2, 7, "FZ \"7\"", -50);
  Kwota(1, 10000);
  Kwota(2, 5000);
  Replika(1, 3, "7", "FZ/24/9/XYZ", -30);
  KwotaReplik(1, 3000);
  struct Przypadek {
    bool sekcjaB;
    const char* tytul1;
  } const przypadki[] = {{true, "ABC"}, {false, "FZ/24/125/ABC"}};
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.sekcjaB);
    f->CBWPoluTrescCzescBNumeruDok->SetChecked(p.sekcjaB);
    f->GromadzDokumenty(nullptr);
    EXPECT_EQ(Rekordy((*f->ListyFaktur)[0]),
              (std::vector<Rekord>{{1, 10000, p.tytul1}, {2, 5000, "FZ '7'"}}));
    // A replica's title is always its whole number.
    f->GromadzRepliki(nullptr);
    // GromadzRepliki has replaced the lists of the head-office run above. Its record also has id
    // 1, but this one is the replica: 3000 and its full number, whatever the box says.
    EXPECT_EQ(Rekordy((*f->ListyFaktur)[0]), (std::vector<Rekord>{{1, 3000, "FZ/24/9/XYZ"}}));
  }
}

TEST_F(Wybor, ReplicasGoToTheHeadOfficeContractorAndOneWithoutIsReportedAndLeftOut) {
  // Shop contractor numbers are separate from head-office ones: here 3 stands for contractor 7, 5
  // for contractor 3, and 4 has none.
  Replika(1, 3, "7", "S12/1", -100);
  Replika(2, 4, "null", "S12/2", -60);
  Replika(3, 3, "7", "S12/3", 20);
  Replika(4, 5, "3", "S12/4", -80);
  KwotaReplik(1, 10000);
  KwotaReplik(2, 6000);
  KwotaReplik(3, -2000);
  KwotaReplik(4, 8000);

  int kontrId = 0;
  f->KontrahentRepliki(12, 1, kontrId);
  EXPECT_EQ(kontrId, 7);
  // kontrId still holds 7 from the call before, so -1 proves that the method writes its result
  // when there is no contractor too.
  f->KontrahentRepliki(12, 2, kontrId);
  EXPECT_EQ(kontrId, -1) << "a shop contractor without its head-office contractor";
  f->KontrahentRepliki(12, 99, kontrId);
  EXPECT_EQ(kontrId, -1) << "no such replica";

  // Queued before the gathering, which shows the report itself while it runs.
  script.AnswerBox(IDOK);
  f->GromadzRepliki(nullptr);
  ASSERT_EQ(script.boxes.size(), 1u);
  EXPECT_NE(script.boxes[0].Text.find("S12/2"), std::string::npos) << script.boxes[0].Text;
  EXPECT_EQ(script.boxes[0].Caption, "Uwaga");
  EXPECT_EQ(Elementy(f->Kontrahenci), (std::vector<int>{3, 7}));
  EXPECT_EQ(Rekordy((*f->ListyFaktur)[0]), (std::vector<Rekord>{{4, 8000, "S12/4"}}));
  EXPECT_EQ(Rekordy((*f->ListyFaktur)[1]), (std::vector<Rekord>{{1, 10000, "S12/1"}}));
  EXPECT_EQ(Rekordy((*f->ListyKorekt)[1]), (std::vector<Rekord>{{3, -2000, "S12/3"}}));
  const TRekordPomocniczy* r = (*f->ListyFaktur)[1]->GetRekord(0);
  EXPECT_EQ(r->SklepId, 12);
  // The record keeps both numbers: 3 is the contractor as the shop knows it, 7 the one the head
  // office pays.
  EXPECT_EQ(r->SklepKontrId, 3);
  EXPECT_EQ(r->KontrId, 7);
}

// A shop whose own contractor row the head office lacks is no payer: with
// the payer's account or address from the shop, its replicas are reported
// and left out, not written with an empty payer.
TEST_F(Wybor, AReplicaOfAShopWithoutPayerDataIsReportedAndLeftOutWhenThePayerComesFromTheShop) {
  // Shop 13 has a row for its own contractor 13, which makes it a payer. Shop 12 gets only the
  // supplier row that Replika writes. The day numbers 45414 and 45412 are the same 2 May and 30
  // April as in Replika.
  Sql("insert into Kontrahent (KontrId, Nazwa, Dostawca, Aktywny, Staly) values (13, 'Sklep 2', 0, 1, 1);"
      "insert into Sklep (SklepId, NrSklepu) values (13, 2);"
      "insert into SklepKontr (SklepId, SklepKontrId, KontrId, NaPrzelewie1, Konto) values"
      " (13, 13, 13, 'Sklep 2', '61 1090 1014 0000 0712 1981 2874'), (13, 3, 7, null, null);"
      "insert into SklepDok (SklepId, SklepDokId, SklepKontrId, Data, KolejnyWDniu, DataDod, TerminPlat, NrDok,"
      " TypDok, FormaPlat, DoZaplaty, Zaplacono) values (13, 9, 3, 45414, 9, 45412, 14, 'S13/9', 31, 1, -40, 0);");
  Replika(1, 3, "7", "S12/1", -100);
  KwotaReplik(1, 10000);
  // KwotaReplik works for shop 12 only, so the mark and the two-level amount of shop 13 are built
  // here by hand.
  f->WybraneRepliki.Add(13, 9);
  auto* wewn = new TVelPointerIndex(10);
  wewn->Add(9, new double(4000));
  f->KwotyReplik->Add(13, wewn);
  auto* frm = static_cast<TFrmMain*>(f);
  // The source question isn't asked here, as WczytajDaneSklepow and GromadzRepliki are called
  // directly.
  f->Repliki = true;
  const struct {
    bool konto, adres;
    // Either box is enough to require payer data from the shop. With both unchecked the replica of
    // shop 12 is gathered normally, though the shop is no more registered than before.
    bool pominieta;
  } przypadki[] = {{true, false, true}, {false, true, true}, {false, false, false}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(std::to_string(p.konto) + std::to_string(p.adres));
    frm->CBKontoSklepu->SetChecked(p.konto);
    frm->CBAdresSklepu->SetChecked(p.adres);
    script.boxes.clear();
    // Shop 12 has no row of its own: it is not registered.
    ASSERT_TRUE(f->WczytajDaneSklepow());
    ASSERT_EQ(f->DanePlatnikow.count(12), 0u);
    ASSERT_EQ(f->DanePlatnikow.count(13), 1u);
    // An answer is queued only where a report is expected, so none is left over for the next case.
    if (p.pominieta) script.AnswerBox(IDOK);
    f->GromadzRepliki(nullptr);
    ASSERT_EQ(script.boxes.size(), p.pominieta ? 1u : 0u);
    if (p.pominieta) {
      EXPECT_EQ(script.boxes[0].Text,
                "Sklep dokumentu S12/1 (SklepId: 12) nie ma w centrali danych płatnika.\r\n"
                "Dokument nie zostanie wyeksportowany.");
      EXPECT_EQ(script.boxes[0].Caption, "Uwaga");
      EXPECT_EQ(Elementy(f->Kontrahenci), (std::vector<int>{7}));
      EXPECT_EQ(Rekordy((*f->ListyFaktur)[0]), (std::vector<Rekord>{{9, 4000, "S13/9"}}));
    } else {
      // Both replicas belong to contractor 7 and share a list across shops, ordered by amount:
      // 10000 before 4000.
      EXPECT_EQ(Rekordy((*f->ListyFaktur)[0]), (std::vector<Rekord>{{1, 10000, "S12/1"}, {9, 4000, "S13/9"}}));
    }
  }
}

TEST_F(Wybor, AReplicaRunReportsTheUnmappedReplicaFromTheWorkerAndExportsTheRest) {
  Replika(1, 3, "7", "S12/1", -100);
  Replika(2, 4, "null", "S12/2", -60);
  const std::string wymiana = tmp.Folder("Wymiana");
  f->EdKatalogWymiany->SetText(wymiana);
  f->EdPlikEksportu->SetText("przelewy.pli");
  // Unchecked, so the run with replicas ends in EksportujRepliki rather than in
  // EksportujReplikiLaczac.
  f->CBLaczZobowDostawcy->SetChecked(false);

  Zrodlo(true);
  Dostawca(-1);
  script.OnModal([](TCustomForm* okno) {
    TFmTRVWykazFakturNierozliczonychFK* w = OknoFK(okno);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Centrala, 0);
    EXPECT_TRUE(ListaFK(w)->Repliki);
    Zaznacz(w, {{12, 1}, {12, 2}});
    PressKey(w, VK_F2);
  });
  script.OnModal([](TCustomForm* okno) { PressKey(okno, VK_F2); });
  script.AcceptFile(wymiana + "/przelewy.pli");
  // Two answers for two messages: the report on S12/2 during the gathering, then the closing one
  // that no transfer was exported.
  script.AnswerBox(IDOK);
  script.AnswerBox(IDOK);
  PressKey(f, VK_F2);
  Application->ProcessMessages();

  ASSERT_EQ(script.boxes.size(), 2u);
  EXPECT_NE(script.boxes[0].Text.find("S12/2"), std::string::npos) << script.boxes[0].Text;
  EXPECT_EQ(script.boxes[1].Text, "Nie wyeksportowano żadnego przelewu, plik eksportu " + wymiana +
                                      "/przelewy.pli nie został zapisany.");
  EXPECT_EQ(f->operacje, (std::vector<std::string>{"EksportujRepliki"}));
  EXPECT_EQ(f->kontrahenci, (std::vector<int>{7}));
  // Replica 2 was marked and had an amount, but without a head-office contractor it never reaches
  // the export.
  EXPECT_EQ(f->faktury, (std::vector<std::vector<int>>{{1}}));
}

// ---------------------------------------------------------------- printouts of the unpaid window

TEST_F(Wybor, DrukujWithHeadOfficeDocumentsMarkedPreviewsTheTransferListPerContractor) {
  Dokument(1, 7, "FZ 1", -100);
  Dokument(2, 3, "FZ 2", -250);
  Dokument(3, 7, "FZ 3", -40);
  // Left unmarked below, so its 75,00 must appear neither in the lines nor in the sums.
  Dokument(4, 7, "FZ 4", -75);
  Dokument(5, 7, "KFZ 5", 30, 32);
  f->CBLaczZobowDostawcy->SetChecked(true);
  // No tax number is among these settings, so the header is expected to show the bare label
  // "NIP:".
  Sql("insert into Konfig (ParGrupa, ParNazwa, ParWartosc) values ('Firma', 'Nazwa1', 'Hurtownia „Pod Dębem”'),"
      " ('Firma', 'Ulica', 'ul. Długa 5'), ('Firma', 'Kod', '31-147'), ('Firma', 'Miasto', 'Kraków')");

  std::vector<Obraz> o;
  const std::string pdf = tmp.File("lista.pdf");
  Zrodlo(false);
  Dostawca(-1);
  script.OnModal([&](TCustomForm* okno) {
    TFmTRVWykazFakturNierozliczonychFK* w = OknoFK(okno);
    ASSERT_NE(w, nullptr);
    Zaznacz(w, {{-1, 1}, {-1, 2}, {-1, 3}, {-1, 5}});
    // F4 opens the preview from within the unpaid window, so its turn is queued before the key is
    // pressed. The pages and the PDF are taken while the preview is still open.
    script.OnModal([&](TCustomForm* p) {
      auto* podglad = dynamic_cast<TMPrintPreview*>(p);
      ASSERT_NE(podglad, nullptr);
      EXPECT_EQ(podglad->GetCaption(), "Lista przelewów");
      o = Obrazy(w->Drukarka->GetDocument());
      w->Drukarka->WritePdf(pdf);
      Click(podglad->BtnZamknij);
    });
    PressKey(w, VK_F4);
    // Printing doesn't end the selection: the window stays open with its marks until Escape closes
    // it, and nothing is exported.
    EXPECT_EQ(w->GetModalResult(), mrNone);
    EXPECT_EQ(w->Zaznaczone->GetCount(), 4) << "the marks stay";
    PressKey(w, VK_ESCAPE);
  });
  PressKey(f, VK_F2);
  Application->ProcessMessages();
  EXPECT_TRUE(script.popups.empty()) << "no print menu";

  const auto firma = Pasma(o, "BFirma");
  ASSERT_EQ(firma.size(), 1u);
  EXPECT_EQ(firma[0].Pole("Nazwa"), "Hurtownia „Pod Dębem”");
  EXPECT_EQ(firma[0].Pole("Adres"), "ul. Długa 5, 31-147 Kraków");
  EXPECT_EQ(firma[0].Pole("NIP"), "NIP:");
  const auto naglowek = Pasma(o, "BNaglowek");
  ASSERT_EQ(naglowek.size(), 1u);
  EXPECT_EQ(naglowek[0].Pole("Nazwa"), "Lista przelewów");
  EXPECT_FALSE(naglowek[0].Wiersz("VData"));
  // Beta (3) then Alfa (7): FZ 2; FZ 1, FZ 3 and the correction.
  const auto linie = Pasma(o, "BLiniaRap");
  ASSERT_EQ(linie.size(), 4u);
  const struct {
    // nullptr means that the part isn't printed on that line. The contractor's heading stands on
    // the first line of the group and the sum on its last, so Beta's single line has both. Alfa's
    // sum is 100 + 40 - 30 = 110.
    const char *lp, *nr, *kwota, *opis, *suma;
  } oczekiwane[] = {
      {"1", "FZ 2", "250,00", "Kontrahent: Beta (stały)", "250,00"},
      {"1", "FZ 1", "100,00", "Kontrahent: Alfa (stały)", nullptr},
      {"2", "FZ 3", "40,00", nullptr, nullptr},
      {"3", "KFZ 5", "-30,00", nullptr, "110,00"},
  };
  for (size_t i = 0; i < linie.size(); ++i) {
    const auto& e = oczekiwane[i];
    EXPECT_EQ(linie[i].Pole("Lp"), e.lp) << i;
    EXPECT_EQ(linie[i].Pole("NrDok"), e.nr) << i;
    EXPECT_EQ(linie[i].Pole("WKwota"), e.kwota) << i;
    EXPECT_EQ(linie[i].Pole("Data"), "14-05-2024") << "DataDod 30 April plus 14 days";
    EXPECT_EQ(linie[i].Wiersz("VSOpis"), e.opis != nullptr) << i;
    if (e.opis) {
      EXPECT_EQ(linie[i].Pole("Opis"), e.opis) << i;
    }
    EXPECT_EQ(linie[i].Wiersz("VSSuma"), e.suma != nullptr) << i;
    if (e.suma) {
      EXPECT_EQ(linie[i].Pole("SKwota"), e.suma) << i;
    }
  }
  const auto suma = Pasma(o, "BPodsumowanie");
  ASSERT_EQ(suma.size(), 1u);
  // Obligations 250 + 100 + 40 = 390, compensations -30, together 360.
  EXPECT_EQ(suma[0].Pole("Zobowiazania"), "390,00");
  EXPECT_EQ(suma[0].Pole("Kompensaty"), "-30,00");
  EXPECT_EQ(suma[0].Pole("suma"), "360,00");
  const auto stopka = Pasma(o, "BStopka");
  ASSERT_EQ(stopka.size(), 1u);
  EXPECT_EQ(stopka[0].Pole("NrStrony"), "Strona 1 / 1");

  // Reads the text back from the written PDF, so the Polish letters and quotation marks are
  // checked there too and not only in the captured pages.
  const std::string tekst = PdfText(pdf);
  for (const char* t : {"Hurtownia „Pod Dębem”", "ul. Długa 5, 31-147 Kraków", "Lista przelewów",
                        "Kontrahent: Beta (stały)", "Kontrahent: Alfa (stały)", "FZ 2", "FZ 1", "FZ 3", "KFZ 5",
                        "14-05-2024", "250,00", "110,00", "390,00", "-30,00", "360,00", "Strona 1 / 1"})
    EXPECT_NE(tekst.find(t), std::string::npos) << t << "\n" << tekst;
}

TEST_F(Wybor, DrukujWithNothingMarkedOpensThePrintMenu) {
  Dokument(1, 7, "FZ 1", -100);
  Zrodlo(false);
  Dostawca(-1);
  script.OnModal([&](TCustomForm* okno) {
    TFmTRVWykazFakturNierozliczonychFK* w = OknoFK(okno);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Centrala, 1);
    script.ChoosePopup("");
    PressKey(w, VK_F4);
    PressKey(w, VK_ESCAPE);
  });
  PressKey(f, VK_F2);
  Application->ProcessMessages();
  // The counterpart of the test above: with marked head-office rows F4 goes straight to the
  // preview, without marks it asks through the menu.
  EXPECT_EQ(script.popups.size(), 1u);
}

// F4 in the real window: the print menu opens for the person, with the
// list's printouts to choose.
TEST_F(Wybor, F4OpensTheRealPrintMenuWithItsItems) {
  Dokument(1, 7, "FZ 1", -100);
  Zrodlo(false);
  Dostawca(-1);
  std::vector<std::string> pozycje;
  script.OnModal([&](TCustomForm* okno) {
    TFmTRVWykazFakturNierozliczonychFK* w = OknoFK(okno);
    ASSERT_NE(w, nullptr);
    // Without the hook the scripted answer is bypassed and a real QMenu opens, which something has
    // to read and close.
    Application->Script.PopupHook = nullptr;
    // Plays the person. It polls every 20 ms, since the menu appears only after F4 below and the
    // code that pressed the key may still be busy with the open menu.
    QTimer osoba;
    osoba.setInterval(20);
    QObject::connect(&osoba, &QTimer::timeout, [&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!menu || !menu->isVisible()) return;
      // Collects what a person would see: hidden items and separators are skipped, accelerator
      // marks removed. A disabled item gets a suffix and so fails the comparison.
      for (QAction* a : menu->actions())
        if (a->isVisible() && !a->isSeparator())
          pozycje.push_back(a->text().remove('&').toStdString() + (a->isEnabled() ? "" : " (wyłączona)"));
      menu->close();
    });
    osoba.start();
    PressKey(w, VK_F4);
    trvtest::WaitUntil([&] { return !pozycje.empty(); });
    // Stopped before the window closes, so that no later tick can add to pozycje.
    osoba.stop();
    PressKey(w, VK_ESCAPE);
  });
  PressKey(f, VK_F2);
  Application->ProcessMessages();
  EXPECT_EQ(pozycje, (std::vector<std::string>{"Wydruk na drukarce", "Eksport do Excel", "Eksport do pliku TXT",
                                               "Eksport do OpenOffice", "Wydruk wg szablonu"}));
}

TEST_F(Wybor, ThePrintMenusItemByTemplatePrintsTheSettlementsOfTheMarkedRows) {
  Replika(1, 3, "7", "S12/1", -100);
  Replika(2, 3, "7", "S12/2", -60.50);
  Replika(3, 5, "3", "S12/3", -80);

  std::vector<Obraz> o;
  Zrodlo(true);
  Dostawca(-1);
  script.OnModal([&](TCustomForm* okno) {
    TFmTRVWykazFakturNierozliczonychFK* w = OknoFK(okno);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Centrala, 0);
    ASSERT_EQ(w->Lista->GetIlosc(), 3);
    // Two of three rows are marked, leaving out S12/2 with its 60.50. This is the "2 z 3" in the
    // title band.
    Zaznacz(w, {{12, 1}, {12, 3}});
    DrukujWgSzablonu(script, w, IDYES, f->Wykazy, o);
  });
  PressKey(f, VK_F2);
  Application->ProcessMessages();

  ASSERT_EQ(script.popups.size(), 1u);
  ASSERT_EQ(script.boxes.size(), 1u);
  EXPECT_NE(script.boxes[0].Text.find("Zaznaczono elementów: 2"), std::string::npos) << script.boxes[0].Text;
  const auto tytul = Pasma(o, "BTytul");
  ASSERT_EQ(tytul.size(), 1u);
  EXPECT_EQ(tytul[0].Pole("Tytul"), "ZOBOWIĄZANIA SKLEPU WZGLĘDEM DOSTAWCÓW");
  EXPECT_EQ(tytul[0].Pole("ParNazwa"), "Wybrano dokumentów:\nWykaz wydrukowano dnia ");
  EXPECT_EQ(tytul[0].Pole("ParWartosc"), "2 z 3\n2024-05-20");
  const auto linie = Pasma(o, "BRozliczenia");
  ASSERT_EQ(linie.size(), 2u);
  std::vector<std::string> numery{linie[0].Pole("NrDok"), linie[1].Pole("NrDok")};
  // Sorted because the order of the lines in the printout isn't what this test fixes.
  std::sort(numery.begin(), numery.end());
  EXPECT_EQ(numery, (std::vector<std::string>{"S12/1", "S12/3"}));
  // The total stands on the last line and covers the marked rows only: 100 + 80 = 180.
  EXPECT_EQ(linie[1].Pole("RazemWartosc"), KwotaNaTekst(true, 180));
}

}  // namespace
