// Whole export runs as a person makes them: the Brask window on a real
// database, the "Eksport" key, and every modal window of the run driven by
// its keys and check boxes (payment-form choice, source, supplier, unpaid
// documents, amounts, file, progress). The ".pli" file is compared byte by
// byte with a reference file and the database with the payments expected.
#include "export/Fmain.h"

#include "context/Dwykazy.h"
#include "contractors/Ftrvwyko.h"
#include "controls/Velgrid.h"
#include "controls/Velstbtn.h"
#include "export/Dtrvlifk.h"
#include "export/Ftrvdsrc.h"
#include "export/Ftrvlifk.h"
#include "export/Orxkwoty.h"
#include "framework/Frcbskl.h"
#include "framework/Ftrvprgr.h"
#include "framework/Utrvipcw.h"
#include "tests/export/ExportTestSupport.h"
#include "tests/export/PlatnosciTestSupport.h"
#include "tests/export/PrzebiegOknaTestSupport.h"
#include "tests/support/Wiersze.h"
#include "tools/Trvdemo.h"
#include "trvdb/Sqlconn.h"
#include "vcl/core/Utf8.h"
#include "vcl/ui/StdCtrls.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace trvtest;
namespace fs = std::filesystem;

namespace {

const char* const Zakonczono = "Eksport zobowiązań zakończono";

class Przebieg : public CzytaPlatnosci<BraskTest> {
protected:
  void SetUp() override {
    CzytaPlatnosci::SetUp();
    // The archive copy's name carries the time of the run.
    Zegar(2024, 3, 20, 10, 0, 0);
    wymiana = tmp.Folder("Wymiana");
    archiwum = tmp.Folder("Archiwum");
  }

  // The firm with its account, one warehouse and the supplier 77 as the
  // reference files have them.
  void Firma(TTRVBazaDanych& b) {
    for (auto [nazwa, wartosc] : {std::pair{"Nazwa1", "Brask Sp. z o.o."},
                                  {"Nazwa2", "Dział płatności"},
                                  {"Ulica", "Główna 1"},
                                  {"Kod", "00-001"},
                                  {"Miasto", "Warszawa"},
                                  {"Konto", "61 1090 1014 0000 0712 1981 2874"}})
      b.ExecSQL(std::string("insert into Konfig (ParGrupa, ParNazwa, ParWartosc) values ('Firma', '") + nazwa +
                "', '" + wartosc + "')");
    b.ExecSQL("insert into Magazyn (MagId, Nazwa) values (1, 'Główny')");
    b.ExecSQL(
        "insert into Kontrahent (KontrId, Nazwa, NaPrzelewie1, NaPrzelewie2, Ulica, Kod, Miasto, Bank, Konto,"
        " Dostawca, Aktywny, Staly) values (77, 'Hurtownia Żak', 'Hurtownia Żak', 'Spółka z o.o.', 'Polna 1',"
        " '00-950', 'Warszawa', 'PKO BP', '95 1020 1026 0000 0502 0123 4567', 1, 1, 1)");
    b.ExecSQL(
        "insert into Kontrahent (KontrId, Nazwa, Ulica, Kod, Miasto, Konto, Dostawca, Aktywny, Staly)"
        " values (79, 'Dostawca Bis', 'Leśna 2', '30-001', 'Kraków', '93116022020000000012345678', 1, 1, 1)");
  }

  // A purchase document of the head office's warehouse 1.
  static void Dokument(TTRVBazaDanych& b, int id, int kontrId, const std::string& nr, int typ, double doZaplaty,
                       int termin) {
    DokumentZakupu(b, 1, id, kontrId, nr, typ, doZaplaty, termin);
  }

  // Supplier 77: invoices of 300.00 (due 13 March) and 200.00 (due 20 March)
  // and a correction of -100.00; supplier 79 has an invoice that the run
  // for 77 never shows.
  void Faktury(TTRVBazaDanych& b) {
    Firma(b);
    Dokument(b, 101, 77, "FZ/101", 31, -300, 14);
    Dokument(b, 102, 77, "FZ/102", 31, -200, 21);
    Dokument(b, 103, 77, "KFZ/7", 32, 100, 14);
    Dokument(b, 201, 79, "FB/1", 31, -50, 14);
  }

  TFrmMain* Start() {
    TFrmMain* f = Otworz();
    EXPECT_TRUE(TakeExceptions().empty());
    // The person's folders and file name.
    f->EdKatalogWymiany->SetText(wymiana);
    f->EdPlikEksportu->SetText("przelewy.pli");
    f->EdKatalogArchiwum->SetText(archiwum);
    return f;
  }

  // The payment-form button: on a fresh database the transfer is chosen and
  // every other form is "Pomiń", and the person keeps that for "przelew";
  // otherwise the person ticks the forms whose names are given ("*": all).
  void FormyPlatnosci(TFrmMain* f, const std::vector<std::string>& formy, bool swiezaBaza = true) {
    if (swiezaBaza) {
      EXPECT_EQ(f->FiltrFormPlatnosci.GetStan(1), 1) << "a fresh database starts with the transfer chosen";
      EXPECT_EQ(f->EdFormyPlatnosci->GetText(), "wybranych: 1 z 5");
      if (formy == std::vector<std::string>{"przelew"}) return;
    }
    script.OnModal([formy](TCustomForm* okno) {
      auto* d = dynamic_cast<TFmTrvRapFiltrTypowDok*>(okno);
      ASSERT_NE(d, nullptr);
      d->GrDok->SetFocus();
      Application->ProcessMessages();
      if (formy == std::vector<std::string>{"*"}) {
        PressKey(d, VK_INSERT);  // Wszystkie
      } else {
        for (int w = 0; w < d->GrDok->GetRows(); ++w) {
          AnsiString t;
          d->GrDok->DoGetText(0, w, t);
          if (std::find(formy.begin(), formy.end(), t) == formy.end()) continue;
          d->GrDok->SetSelRow(w);
          PressKey(d, VK_SPACE);
        }
      }
      PressKey(d, VK_F2);
    });
    Click(f->SbFormyPlatnosci);
    Application->ProcessMessages();
  }

  void Zrodlo(bool repliki) { NaPytanieOZrodlo(script, repliki); }
  // The supplier's row (F2), or "Wszyscy kontrahenci" (F3) for kontrId < 0.
  void Dostawca(int kontrId) { NaWykazDostawcow(script, kontrId); }
  static TFmTRVWykazFakturNierozliczonychFK* Nierozliczone(TCustomForm* okno) {
    auto* w = dynamic_cast<TFmTRVWykazFakturNierozliczonychFK*>(okno);
    EXPECT_NE(w, nullptr);
    return w;
  }
  // The unpaid window's turn: krok on the window shown.
  void NaNierozliczone(const std::function<void(TFmTRVWykazFakturNierozliczonychFK*)>& krok) {
    script.OnModal([krok](TCustomForm* okno) {
      TFmTRVWykazFakturNierozliczonychFK* w = Nierozliczone(okno);
      ASSERT_NE(w, nullptr);
      krok(w);
    });
  }
  // The keys (k1, id) of the window's rows.
  static std::set<std::pair<int, int>> Wiersze(TFmTRVWykazFakturNierozliczonychFK* w) {
    std::set<std::pair<int, int>> k;
    for (int i = 0; i < w->Lista->GetIlosc(); ++i) {
      w->Lista->UstawIndeks(i);
      int k1 = -1, k2 = -1;
      if (w->Lista->GetKlucz(k1, k2)) k.insert({k1, k2});
    }
    return k;
  }
  // Clicks the check boxes of the rows with the keys.
  static void Zaznacz(TFmTRVWykazFakturNierozliczonychFK* w, const std::vector<std::pair<int, int>>& klucze) {
    ZaznaczKlucze(w, klucze);
  }
  // The unpaid window: the rows shown, the marks, then "Eksportuj zobowiązania".
  void Oznacz(std::set<std::pair<int, int>> widoczne, std::vector<std::pair<int, int>> klucze) {
    NaNierozliczone([widoczne, klucze](TFmTRVWykazFakturNierozliczonychFK* w) {
      EXPECT_EQ(Wiersze(w), widoczne);
      Zaznacz(w, klucze);
      EXPECT_EQ(w->StatBar->FindButton("OK")->GetText(), "Eksportuj zobowiązania");
      PressKey(w, VK_F2);
      EXPECT_EQ(w->GetModalResult(), mrOk);
    });
  }
  // A run for the supplier whose unpaid window shows exactly the documents
  // klucze, every one of them marked; the amounts dialog then has their rows.
  void OznaczWszystkie(int kontrId, const std::vector<std::pair<int, int>>& klucze, bool repliki = false) {
    Zrodlo(repliki);
    Dostawca(kontrId);
    Oznacz({klucze.begin(), klucze.end()}, klucze);
  }
  // The amounts dialog: optional amounts typed into "Wypłacić" of the rows
  // with the numbers, then OK.
  void Kwoty(int wierszy, std::vector<std::pair<std::string, std::string>> wpisy = {}) {
    script.OnModal([wierszy, wpisy](TCustomForm* okno) {
      auto* d = dynamic_cast<TORXZmianaKwot*>(okno);
      ASSERT_NE(d, nullptr);
      EXPECT_EQ(d->DokGrid->GetRows(), wierszy);
      for (const auto& [nr, kwota] : wpisy) {
        const int r = Wiersz(d, nr);
        ASSERT_GE(r, 0) << nr;
        ASSERT_NO_FATAL_FAILURE(WpiszKwote(d, r, kwota));
      }
      PressKey(d, VK_F2);
    });
  }
  static std::string Komorka(TMTextGrid* g, const std::string& kolumna, int wiersz) {
    return KomorkaSiatki(g, kolumna, wiersz, "");
  }
  static int Wiersz(TORXZmianaKwot* d, const std::string& nr) {
    for (int r = 0; r < d->DokGrid->GetRows(); ++r)
      if (Komorka(d->DokGrid, "NrDok", r) == nr) return r;
    return -1;
  }

  // "Eksport" (F2) with the file accepted in the save dialog.
  void Eksport(TFrmMain* f) {
    script.AcceptFile(wymiana + "/przelewy.pli");
    PressKey(f, VK_F2);
    Application->ProcessMessages();
  }

  // "Eksport" with the closing message acknowledged; every scripted turn is used.
  void EksportDoKonca(TFrmMain* f) {
    script.AnswerBox(IDOK);
    Eksport(f);
    script.VerifyAllUsed();
  }
  // A fresh script for the next run in the same window.
  void NowyPrzebieg() {
    script.Clear();
    script.Install();
  }
  // "Eksport" (F2) of a run the person leaves before the file is asked for.
  void EksportBezPliku(TFrmMain* f) {
    PressKey(f, VK_F2);
    Application->ProcessMessages();
    script.VerifyAllUsed();
  }

  // ---- the database after the run
  int Ile(const std::string& tabela, const std::string& warunek = "1 = 1") {
    return std::stoi(Wartosc("select count(*) from " + tabela + " where " + warunek));
  }

  std::string Wzor(const std::string& nazwa) { return ReadFile((SourceDir() / "tests/export/data" / nazwa).string()); }

  std::string wymiana, archiwum;
};

// ---------------------------------------------------------------- head office, one supplier

TEST_F(Przebieg, OneSupplierCombinedWithCompensationAndSettledAutomatically) {
  Przygotuj([this](TTRVBazaDanych& b) { Faktury(b); });
  TFrmMain* f = Start();
  EXPECT_TRUE(f->CBLaczZobowDostawcy->GetChecked());
  EXPECT_TRUE(f->CBRozliczWyslane->GetChecked());
  FormyPlatnosci(f, {"przelew"});
  EXPECT_EQ(f->FiltrFormPlatnosci.GetStan(1), 1);

  OznaczWszystkie(77, {{-1, 101}, {-1, 102}, {-1, 103}});
  Kwoty(3);
  EksportDoKonca(f);
  ASSERT_EQ(Teksty(), std::vector<std::string>{Zakonczono});
  EXPECT_TRUE(TakeExceptions().empty());

  // 300.00 + 200.00 - 100.00 in one transfer, dated by its last invoice.
  EXPECT_EQ(ReadFile(wymiana + "/przelewy.pli"), Wzor("przebieg_laczone_latin2.pli"));
  EXPECT_EQ(Pliki(wymiana), std::vector<std::string>{"przelewy.pli"}) << "no temporary file is left";
  EXPECT_EQ(Pliki(archiwum), std::vector<std::string>{"przelewy_20240320_100000.pli"});
  EXPECT_EQ(ReadFile(archiwum + "/przelewy_20240320_100000.pli"), Wzor("przebieg_laczone_latin2.pli"));

  const std::vector<std::string> p = Platnosci();
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(Rozliczenia(p[0]), (std::vector<std::string>{"101:-300.00", "102:-200.00", "103:100.00"}));
  EXPECT_EQ(Pole(p[0], "Zaplacono"), "-400");
  EXPECT_EQ(Pole(p[0], "FormaPlat"), "1");
  // "zgodnie z datą na przelewie": dated as its transfer is (FZ/102, 28
  // February + 21 days, 20240320 in the file), not by the last settled
  // document (KFZ/7, due 13 March).
  EXPECT_EQ(Pole(p[0], "Data"), "45371");
  EXPECT_EQ(Wartosc("select KontrId from DokKontr where DokId = " + p[0]), "77");
  EXPECT_EQ(Tekst(p[0], 17), "Rozliczono w MultiCash, dokument nr.: FZ/101, FZ/102, KFZ/7");
  EXPECT_EQ(Tekst(p[0], 18), "FZ/101, FZ/102, KFZ/7");
  EXPECT_EQ(Tekst(p[0], 1), "Hurtownia Żak");
  EXPECT_EQ(Tekst(p[0], 2), "Spółka z o.o.");
  EXPECT_EQ(Pole("101", "Zaplacono"), "-300");
  EXPECT_EQ(Pole("102", "Zaplacono"), "-200");
  EXPECT_EQ(Pole("103", "Zaplacono"), "100");
  EXPECT_EQ(Pole("201", "Zaplacono"), "0");
  EXPECT_EQ(Wczytaj("BRASK").Znajdz("FormyPlatDunmo_FPL_1")->Wartosc, "1") << "the chosen form is kept";
}

// ---------------------------------------------------------------- one transfer per document

TEST_F(Przebieg, OneTransferPerDocumentWithASmallerAmountLeavesTheRestUnpaid) {
  Przygotuj([this](TTRVBazaDanych& b) { Faktury(b); });
  TFrmMain* f = Start();
  FormyPlatnosci(f, {"przelew"});
  Click(f->CBLaczZobowDostawcy);
  ASSERT_FALSE(f->CBLaczZobowDostawcy->GetChecked());

  // One by one the correction is not offered.
  OznaczWszystkie(77, {{-1, 101}, {-1, 102}});
  Kwoty(2, {{"FZ/101", "120"}});
  EksportDoKonca(f);
  ASSERT_EQ(Teksty(), std::vector<std::string>{Zakonczono});
  EXPECT_TRUE(TakeExceptions().empty());

  EXPECT_EQ(ReadFile(wymiana + "/przelewy.pli"), Wzor("przebieg_pojedyncze_latin2.pli"));
  EXPECT_EQ(Pliki(wymiana), std::vector<std::string>{"przelewy.pli"});
  EXPECT_EQ(ReadFile(archiwum + "/przelewy_20240320_100000.pli"), Wzor("przebieg_pojedyncze_latin2.pli"));

  const std::vector<std::string> p = Platnosci();
  ASSERT_EQ(p.size(), 2u);
  for (const std::string& dok : p) {
    SCOPED_TRACE(dok);
    const std::vector<std::string> r = Rozliczenia(dok);
    ASSERT_EQ(r.size(), 1u);
    const bool pierwsza = r[0] == "101:-120.00";
    EXPECT_TRUE(pierwsza || r[0] == "102:-200.00") << r[0];
    EXPECT_EQ(Pole(dok, "Zaplacono"), pierwsza ? "-120" : "-200");
    // FZ/101, due 13 March, is paid on the run's day (20 March) as FZ/102.
    EXPECT_EQ(Pole(dok, "Data"), "45371");
    EXPECT_EQ(Tekst(dok, 17), std::string("Rozliczono w MultiCash, dokument nr.: ") + (pierwsza ? "FZ/101" : "FZ/102"));
    EXPECT_EQ(Tekst(dok, 1), "Hurtownia Żak");
  }
  EXPECT_EQ(Pole("101", "Zaplacono"), "-120");
  EXPECT_EQ(Pole("102", "Zaplacono"), "-200");
  EXPECT_EQ(Pole("103", "Zaplacono"), "0");

  // The next run offers the rest of FZ/101 (180.00) and not FZ/102.
  NowyPrzebieg();
  Zrodlo(false);
  Dostawca(77);
  NaNierozliczone([](TFmTRVWykazFakturNierozliczonychFK* w) {
    EXPECT_EQ(Wiersze(w), (std::set<std::pair<int, int>>{{-1, 101}}));
    Zaznacz(w, {{-1, 101}});
    PressKey(w, VK_F2);
  });
  script.OnModal([](TCustomForm* okno) {
    auto* d = dynamic_cast<TORXZmianaKwot*>(okno);
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->DokGrid->GetRows(), 1);
    EXPECT_EQ(Komorka(d->DokGrid, "NrDok", 0), "FZ/101");
    EXPECT_EQ(Komorka(d->DokGrid, "Wyplacic", 0), "180,00");
    PressKey(d, VK_ESCAPE);
  });
  EksportBezPliku(f);
}

// ---------------------------------------------------------------- shop replicas

TEST_F(Przebieg, ShopReplicasAreSettledThroughTheirPointerDocuments) {
  Przygotuj([this](TTRVBazaDanych& b) {
    Firma(b);
    b.ExecSQL("insert into Magazyn (MagId, Nazwa) values (2, 'Sklep')");
    b.ExecSQL("insert into Kontrahent (KontrId, Nazwa) values (3, 'Sklep 1'), (4, 'Sklep 2')");
    b.ExecSQL("insert into Sklep (SklepId, NrSklepu, MagId) values (3, 1, 2), (4, 2, 2)");
    b.ExecSQL("insert into SklepKontr (SklepId, SklepKontrId, KontrId, Nazwa, Konto) values"
              " (3, 8, 77, 'Żak w sklepie', '95 1020 1026 0000 0502 0123 4567'),"
              " (4, 5, 77, 'Żak w drugim', '95 1020 1026 0000 0502 0123 4567')");
    b.ExecSQL("insert into SklepDok (SklepId, SklepDokId, DokId, SklepKontrId, Data, DataDod, KolejnyWDniu, TerminPlat,"
              " NrDok, TypDok, FormaPlat, Aktywny, DoZaplaty, Zaplacono, Zmiana) values"
              " (3, 40, null, 8, 45352, 45350, 1, 14, 'S/1/24', 31, 1, 1, -120, 0, 1),"
              " (4, 50, null, 5, 45352, 45350, 2, 21, 'S/2/24', 31, 1, 1, -30, 0, 1)");
  });
  TFrmMain* f = Start();
  f->Wykazy->CentralaSieci = true;
  FormyPlatnosci(f, {"przelew"});

  OznaczWszystkie(77, {{3, 40}, {4, 50}}, true);
  Kwoty(2);
  fs::remove(wymiana + "/przelewy.pli");
  EksportDoKonca(f);
  ASSERT_EQ(Teksty(), std::vector<std::string>{Zakonczono});
  EXPECT_TRUE(TakeExceptions().empty());

  EXPECT_EQ(ReadFile(wymiana + "/przelewy.pli"), Wzor("przebieg_repliki_latin2.pli"));
  EXPECT_EQ(Pliki(wymiana), std::vector<std::string>{"przelewy.pli"});

  const std::string w40 = Wartosc("select DokId from SklepDok where SklepId = 3 and SklepDokId = 40");
  const std::string w50 = Wartosc("select DokId from SklepDok where SklepId = 4 and SklepDokId = 50");
  ASSERT_FALSE(w40.empty()) << "the replica got its pointer document";
  ASSERT_FALSE(w50.empty());
  const std::vector<std::string> p = Platnosci();
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(Rozliczenia(p[0]), (std::vector<std::string>{w40 + ":-120.00", w50 + ":-30.00"}));
  EXPECT_EQ(Pole(p[0], "Zaplacono"), "-150");
  EXPECT_EQ(Wartosc("select KontrId from DokKontr where DokId = " + p[0]), "77");
  EXPECT_EQ(Tekst(p[0], 18), "S/1/24, S/2/24");
  // Dated as the transfer is (S/2/24: 28 February + 21 days, 20240320 in the
  // file), not by the pointer documents' own date (1 March).
  EXPECT_EQ(Pole(p[0], "Data"), "45371");
  EXPECT_EQ(Pole(w40, "Zaplacono"), "-120");
  EXPECT_EQ(Pole(w50, "Zaplacono"), "-30");

  // Paid through their pointers, the replicas are no longer offered.
  NowyPrzebieg();
  Zrodlo(true);
  Dostawca(77);
  NaNierozliczone([](TFmTRVWykazFakturNierozliczonychFK* w) {
    EXPECT_EQ(w->Lista->GetIlosc(), 0);
    PressKey(w, VK_ESCAPE);
  });
  EksportBezPliku(f);
}

// ---------------------------------------------------------------- the demo database

TEST_F(Przebieg, TheDemoRunOverAllSuppliersLeavesNothingToPayForTheSecondRun) {
  Przygotuj([](TTRVBazaDanych& b) { TRVWypelnijDemo(&b); });
  TFrmMain* f = Start();
  // The demo's saved choice: transfers and compensation, not cash.
  EXPECT_EQ(f->FiltrFormPlatnosci.GetStan(1), 1);
  EXPECT_EQ(f->FiltrFormPlatnosci.GetStan(5), 1);
  EXPECT_EQ(f->FiltrFormPlatnosci.GetStan(0), 0);
  // Every payment form, through the filter's "Wszystkie".
  FormyPlatnosci(f, {"*"}, false);
  // All suppliers, every document shown marked with "*".
  std::set<std::pair<int, int>> pokazane;
  auto wszystkie = [&pokazane](TFmTRVWykazFakturNierozliczonychFK* w) {
    pokazane = Wiersze(w);
    w->GrDane->SetFocus();
    PressKey(w->GrDane, VK_MULTIPLY, TShiftState(), "*");
    EXPECT_EQ(w->Zaznaczone->GetCount(), static_cast<int>(pokazane.size()));
    PressKey(w, VK_F2);
  };
  Zrodlo(false);
  Dostawca(-1);
  NaNierozliczone(wszystkie);
  script.OnModal([](TCustomForm* okno) { PressKey(okno, VK_F2); });
  EksportDoKonca(f);
  ASSERT_EQ(Teksty(), std::vector<std::string>{Zakonczono});
  EXPECT_TRUE(TakeExceptions().empty());
  // The demo's unpaid head-office documents; 6 and 10 were paid already.
  EXPECT_EQ(pokazane, (std::set<std::pair<int, int>>{{-1, 1},
                                                      {-1, 2},
                                                      {-1, 3},
                                                      {-1, 4},
                                                      {-1, 5},
                                                      {-1, 7},
                                                      {-1, 8},
                                                      {-1, 9},
                                                      {-1, 11},
                                                      {-1, 12},
                                                      {-1, 13},
                                                      {-1, 14},
                                                      {-1, 15}}));

  // One combined transfer per supplier; typographic quotes of the names
  // never end a field of the file.
  const std::string plik = ReadFile(wymiana + "/przelewy.pli");
  std::vector<std::string> linie;
  for (size_t p = 0, k; (k = plik.find("\r\n", p)) != std::string::npos; p = k + 2) linie.push_back(plik.substr(p, k - p));
  ASSERT_EQ(linie.size(), 5u);
  for (const std::string& l : linie) EXPECT_EQ(std::count(l.begin(), l.end(), '"'), 16) << l;
  // Dated by the due date of its last document: FV/2388/MK of 8 March,
  // received on 11 March, 14 days.
  EXPECT_EQ(linie[0].substr(0, 21), "110,20240325,515867,1");
  EXPECT_NE(linie[0].find("\"Przedsi\xa9" "biorstwo Handlowe 'Sezam'|Sp. z o.o.|"), std::string::npos) << linie[0];
  EXPECT_NE(linie[0].find("\"KOR/117/MK,FV/2231/MK,FV/2388/MK|||\""), std::string::npos);

  // Each marked document settled in full by its supplier's payment.
  EXPECT_EQ(Platnosci().size(), 5u);
  EXPECT_EQ(Ile("Rozlicza"), 13);
  EXPECT_EQ(Ile("Dok", "DokId in (1, 2, 3, 4, 5, 7, 8, 9, 11, 12, 13, 14, 15)"
                       " and round(Zaplacono, 2) = round(DoZaplaty, 2)"),
            13);

  // The same run again finds nothing left to pay.
  NowyPrzebieg();
  Zrodlo(false);
  Dostawca(-1);
  NaNierozliczone([](TFmTRVWykazFakturNierozliczonychFK* w) {
    EXPECT_TRUE(Wiersze(w).empty());
    w->GrDane->SetFocus();
    PressKey(w->GrDane, VK_MULTIPLY, TShiftState(), "*");
    EXPECT_EQ(w->Zaznaczone->GetCount(), 0);
    // Nothing marked: "Eksportuj zobowiązania" is refused.
    PressKey(w, VK_F2);
    EXPECT_EQ(w->GetModalResult(), 0);
    PressKey(w, VK_ESCAPE);
  });
  EksportBezPliku(f);
  EXPECT_TRUE(script.dialogs.empty()) << "no file is asked for";
  EXPECT_EQ(Platnosci().size(), 5u);
  EXPECT_EQ(ReadFile(wymiana + "/przelewy.pli"), plik);
}

TEST_F(Przebieg, OnTheDemoEachTransferIsDatedByItsDueDateNeverBeforeTheRun) {
  Przygotuj([](TTRVBazaDanych& b) { TRVWypelnijDemo(&b); });
  TFrmMain* f = Start();
  Click(f->CBLaczZobowDostawcy);
  ASSERT_FALSE(f->CBLaczZobowDostawcy->GetChecked());
  ASSERT_TRUE(f->CBDataZDokumentu->GetChecked()) << "zgodnie z datą płatności dokumentu";
  FormyPlatnosci(f, {"*"}, false);
  // The window's "Płatne do" of every row, by document number.
  std::map<std::string, std::string> platneDo;
  Zrodlo(false);
  Dostawca(-1);
  NaNierozliczone([&platneDo](TFmTRVWykazFakturNierozliczonychFK* w) {
    auto* lista = dynamic_cast<TDmTRVListaFakturNierozliczonychFK*>(w->Lista);
    ASSERT_NE(lista, nullptr);
    int kolumna = -1;
    TMCustomHeader* h = w->GrDane->GetHeader();
    for (int c = 0; c < h->GetActiveSectionCount(); ++c)
      if (h->GetActiveSections(c)->GetName() == "DataPlat") {
        kolumna = c;
        EXPECT_EQ(h->GetActiveSections(c)->GetTitle(), "Płatne do");
      }
    ASSERT_GE(kolumna, 0);
    for (int i = 0; i < w->Lista->GetIlosc(); ++i) {
      AnsiString tekst;
      w->GrDane->DoGetText(kolumna, i, tekst);
      lista->UstawIndeks(i);
      EXPECT_FALSE(tekst.empty()) << lista->GetNrDok();
      EXPECT_GT(lista->GetDataPlat(), 0) << lista->GetNrDok();
      int r, m, d;
      DecodeDate(lista->GetDataPlat(), r, m, d);
      platneDo[lista->GetNrDok()] = std::to_string(r * 10000 + m * 100 + d);
    }
    w->GrDane->SetFocus();
    PressKey(w->GrDane, VK_MULTIPLY, TShiftState(), "*");
    PressKey(w, VK_F2);
  });
  script.OnModal([](TCustomForm* okno) { PressKey(okno, VK_F2); });
  EksportDoKonca(f);
  ASSERT_EQ(Teksty(), std::vector<std::string>{Zakonczono});
  EXPECT_TRUE(TakeExceptions().empty());
  // The eleven unpaid invoices and the correction that raises one (a
  // correction in the firm's favour is not paid one by one), some overdue,
  // some due after today (20 March).
  EXPECT_EQ(platneDo.size(), 12u);
  EXPECT_TRUE(std::any_of(platneDo.begin(), platneDo.end(), [](auto& p) { return p.second < "20240320"; }));
  EXPECT_TRUE(std::any_of(platneDo.begin(), platneDo.end(), [](auto& p) { return p.second > "20240320"; }));

  const std::string plik = ReadFile(wymiana + "/przelewy.pli");
  int przelewow = 0;
  for (size_t p = 0, k; (k = plik.find("\r\n", p)) != std::string::npos; p = k + 2) {
    const std::string linia = plik.substr(p, k - p);
    ++przelewow;
    bool znaleziony = false;
    for (const auto& [nr, data] : platneDo)
      if (linia.find("\"" + nr + "|") != std::string::npos) {
        znaleziony = true;
        // An overdue one on the run's day.
        EXPECT_EQ(linia.substr(4, 8), std::max(data, std::string("20240320"))) << nr;
      }
    EXPECT_TRUE(znaleziony) << linia;
  }
  EXPECT_EQ(przelewow, 12);
}

// ---------------------------------------------------------------- amounts to the grosz

// The amount field (the third) of every line of a ".pli" file.
std::vector<std::string> KwotyPliku(const std::string& plik) {
  std::vector<std::string> k;
  std::istringstream we(plik);
  for (std::string linia; std::getline(we, linia);) {
    const size_t a = linia.find(',', linia.find(',') + 1);
    const size_t b = linia.find(',', a + 1);
    k.push_back(linia.substr(a + 1, b - a - 1));
  }
  return k;
}

// An amount typed in any of the forms the user's formats allow pays exactly
// that amount in the file and in the settlement; "12x" is refused.
TEST_F(Przebieg, ATypedAmountIsWhatTheFileAndTheSettlementPay) {
  Przygotuj([this](TTRVBazaDanych& b) {
    Firma(b);
    Dokument(b, 301, 77, "FZ/301", 31, -10000, 14);
  });
  TFrmMain* f = Start();
  FormyPlatnosci(f, {"przelew"});
  Click(f->CBLaczZobowDostawcy);
  ASSERT_FALSE(f->CBLaczZobowDostawcy->GetChecked());
  const TFormatSettings polskie = GetLocaleFormatSettings("pl_PL.UTF-8");
  const TFormatSettings angielskie = GetLocaleFormatSettings("en_US.UTF-8");
  const struct {
    const TFormatSettings& formaty;
    const char* tekst;
  } przypadki[] = {
      {polskie, "1 234,56"}, {polskie, "1234,56"},  {polskie, "1.234,56"},
      {angielskie, "1,234.56"}, {angielskie, "1234.56"},
  };
  int n = 0;
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.tekst);
    SetFormatSettings(p.formaty);
    script.Clear();
    script.Install();
    OznaczWszystkie(77, {{-1, 301}});
    const std::string tekst = p.tekst;
    const bool zly = n == 0;
    script.OnModal([this, tekst, zly](TCustomForm* okno) {
      auto* d = dynamic_cast<TORXZmianaKwot*>(okno);
      ASSERT_NE(d, nullptr);
      const std::string przed = Komorka(d->DokGrid, "Wyplacic", 0);
      for (const std::string& t : zly ? std::vector<std::string>{"12x", tekst} : std::vector<std::string>{tekst}) {
        d->DokGrid->SetFocus();
        d->DokGrid->SetSelRow(0);
        PressKey(d->DokGrid, VK_HOME);
        PressKey(d->DokGrid, VK_RETURN);
        PressKey(d->DokGrid, 'A', TShiftState{ssCtrl});
        TypeText(d->DokGrid, t);
        PressKey(d->DokGrid, VK_RETURN);
        if (t == "12x") {
          EXPECT_EQ(Komorka(d->DokGrid, "Wyplacic", 0), przed) << "the amount stays";
          ASSERT_EQ(script.boxes.size(), 1u);
          EXPECT_EQ(script.boxes[0].Text, "Nie można odczytać kwoty „12x”.\r\nKwota do wypłaty pozostaje bez zmian.");
        }
      }
      EXPECT_EQ(Komorka(d->DokGrid, "Wyplacic", 0), KwotaNaTekst(true, 1234.56));
      PressKey(d, VK_F2);
    });
    if (zly) script.AnswerBox(IDOK);  // "12x"
    fs::remove(wymiana + "/przelewy.pli");
    EksportDoKonca(f);
    EXPECT_TRUE(TakeExceptions().empty());
    EXPECT_EQ(KwotyPliku(ReadFile(wymiana + "/przelewy.pli")), std::vector<std::string>{"123456"});
    const std::vector<std::string> platnosci = Platnosci();
    ASSERT_EQ(platnosci.size(), static_cast<size_t>(++n));
    EXPECT_EQ(Wartosc("select Rozliczenie from Rozlicza where DokId = " + platnosci.back()), "-1234.56");
    EXPECT_EQ(Pole(platnosci.back(), "Zaplacono"), "-1234.56");
  }
  GetFormatSettings();
  EXPECT_EQ(Pole("301", "Zaplacono"), "-6172.8");
}

// Remaining amounts of half a grosz: every line is whole grosze, halves away
// from zero, and the settlement books exactly that, one by one and combined.
TEST_F(Przebieg, HalfAGroszIsWrittenAndSettledAsTheSameWholeGrosz) {
  const struct {
    int id;
    double doZaplaty;
    const char* grosze;
    const char* rozliczenie;
  } przypadki[] = {{401, -100.005, "10001", "-100.01"}, {402, -2.675, "268", "-2.68"},
                   {403, -1.005, "101", "-1.01"},       {404, -1234.565, "123457", "-1234.57"}};
  Przygotuj([&](TTRVBazaDanych& b) {
    Firma(b);
    for (const auto& p : przypadki) Dokument(b, p.id, 77, "FZ/" + std::to_string(p.id), 31, p.doZaplaty, 14);
    Dokument(b, 501, 79, "FB/501", 31, -100.005, 14);
    Dokument(b, 502, 79, "FB/502", 31, -0.015, 14);
  });
  TFrmMain* f = Start();
  FormyPlatnosci(f, {"przelew"});

  // One by one: supplier 77.
  Click(f->CBLaczZobowDostawcy);
  OznaczWszystkie(77, {{-1, 401}, {-1, 402}, {-1, 403}, {-1, 404}});
  Kwoty(4);
  EksportDoKonca(f);
  std::vector<std::string> pliku = KwotyPliku(ReadFile(wymiana + "/przelewy.pli"));
  std::sort(pliku.begin(), pliku.end());
  std::vector<std::string> oczekiwane;
  for (const auto& p : przypadki) {
    oczekiwane.push_back(p.grosze);
    EXPECT_EQ(Wartosc("select printf('%.4f', Rozliczenie) from Rozlicza where RozliczanyDokId = " +
                      std::to_string(p.id)),
              std::string(p.rozliczenie) + "00")
        << p.doZaplaty;
  }
  std::sort(oczekiwane.begin(), oczekiwane.end());
  EXPECT_EQ(pliku, oczekiwane);

  // Combined: supplier 79, 100.005 + 0.015 = 10001 + 2 grosze.
  Click(f->CBLaczZobowDostawcy);
  NowyPrzebieg();
  OznaczWszystkie(79, {{-1, 501}, {-1, 502}});
  Kwoty(2);
  fs::remove(wymiana + "/przelewy.pli");
  EksportDoKonca(f);
  EXPECT_EQ(KwotyPliku(ReadFile(wymiana + "/przelewy.pli")), std::vector<std::string>{"10003"});
  const std::vector<std::string> p = Platnosci();
  ASSERT_FALSE(p.empty());
  EXPECT_EQ(Rozliczenia(p.back()), (std::vector<std::string>{"501:-100.01", "502:-0.02"}));
  EXPECT_EQ(Pole(p.back(), "Zaplacono"), "-100.03");
}

// The payee-account question names the contractor with its whole name.
TEST_F(Przebieg, ThePayeeAccountQuestionShowsTheWholeName) {
  const std::string nazwa = "Przedsiębiorstwo Handlowo-Usługowe Żółta Łąka Spółka z ograniczoną odpowiedzialnością Oddz";
  ASSERT_EQ(vcl::utf8::Length(nazwa), 90u);
  Przygotuj([&](TTRVBazaDanych& b) {
    Firma(b);
    b.ExecSQL("insert into Kontrahent (KontrId, Nazwa, Ulica, Kod, Miasto, Konto, Dostawca, Aktywny, Staly)"
              " values (81, '" + nazwa + "', 'Leśna 2', '30-001', 'Kraków', '1160 2202 1234', 1, 1, 1)");
    Dokument(b, 601, 81, "FL/601", 31, -10, 14);
  });
  TFrmMain* f = Start();
  FormyPlatnosci(f, {"przelew"});
  Click(f->CBLaczZobowDostawcy);
  OznaczWszystkie(81, {{-1, 601}});
  Kwoty(1);
  script.AnswerBox(IDNO);
  EksportDoKonca(f);
  ASSERT_EQ(Teksty().size(), 2u);
  EXPECT_EQ(Teksty()[0], "Nieprawidłowe konto kontrahenta:\r\n" + nazwa + "\r\n11602202\r\nCzy wysyłać?");
}

}  // namespace
