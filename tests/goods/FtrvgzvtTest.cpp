// The group change of the VAT rate on a database built from schema/: the
// locks of the analysis, the dialog driven through its controls and buttons,
// the service password, the batches under the progress service, the prices
// kept at their gross, the VAT-change documents and the reports.
#include "context/Utrvrepl.h"
#include "controls/Cfgparam.h"
#include "controls/Trvcbox.h"
#include "controls/Veledit.h"
#include "controls/Velstbtn.h"
#include "framework/Ftrvhsrw.h"
#include "context/Utrvkcen.h"
#include "documents/Dtrvdok.h"
#include "documents/Dtrvpoz.h"
#include "goods/classification/Ftrvgzvt.h"
#include "goods/classification/Ftrvzvat.h"
#include "qx7tools/Velcont.h"
#include "tests/stock/StockUiTest.h"
#include "tests/support/Komunikat.h"
#include "tests/support/NaNastepnymOknie.h"
#include "tests/support/Wiersze.h"
#include "trvdb/Trvbuft.h"
#include "trvdb/Trvhaslo.h"
#include "trvdb/Trvpolacz.h"
#include "vcl/core/Finally.h"
#include "vcl/core/Registry.h"
#include "vcl/ui/ComCtrls.h"
#include "vcl/ui/StdCtrls.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

using namespace trvtest;

namespace {

const char* const kTytul = "Grupowa zmiana stawki VAT";
const char* const kOstrzezenieODokumentach =
    "Ponieważ operacja została przerwana, informacja w bazie może być niespójna.\r\n"
    "We wszystkich magazynach utworzono dokumenty Zmiany Stawek VAT\r\n"
    "zawierające w pozycjach te towary, dla których stawka była zmieniona.\r\n"
    "Jednak dokumenty nie są podsumowane i zawierają nieprawidłowe ilości.\r\n"
    "Aby to naprawić, należy uruchomić operację Naprawy Stanów Magazynowych\r\n"
    "z włączoną opcją naprawy dokumentów Zmiany Stawek VAT.\r\n";

// What the person at the dialog chooses.
struct Wybor {
  std::string stawka = "23 %";
  // Empty: change regardless of the present rate.
  std::string poczatkowa;
  bool zachowajBruttoZakupu = false;
  bool zachowajBruttoSprzedazy = false;
  std::function<void(TFmTRVGrupowaZmianaStawkiVAT*)> sprawdz;
};

class ZmianaStawkiVat : public StockUiTest {
protected:
  void SetUp() override {
    StockUiTest::SetUp();
    WymagajHasla("Księgowa 5");
    baza->ExecSQL("insert into Vat (Stawka) values (2300), (2200), (800), (500), (0), (-1)");
    PostepOdRazu();
  }
  // Goods od..doK at the rate with all prices netto; typ the goods type.
  void Towary(int od, int doK, int stawka, double netto = 10.0, int typ = 0, const std::string& cku = "") {
    baza->StartTransakcji();
    for (int i = od; i <= doK; ++i) {
      const std::string c = std::to_string(netto);
      baza->ExecSQL("insert into Towar (TowId, Nazwa, Stawka, TypTowaru, CKU, CenaEw, CenaDet, CenaHurt, CenaDod, "
                    "CenaNoc) values (" + std::to_string(i) + ", 'Kawa mielona " + std::to_string(i) + "', " +
                    std::to_string(stawka) + ", " + std::to_string(typ) + ", '" + cku + "', " + c + ", " + c +
                    ", " + c + ", " + c + ", " + c + ")");
    }
    baza->KoniecTransakcji();
  }
  // The goods buffer reads every item once.
  void Bufor() { wykazy->BuforTowarow->WczytajZmiany(nullptr, nullptr); }
  void Magazyny(int ile) {
    for (int i = 1; i <= ile; ++i)
      baza->ExecSQL("insert into Magazyn (MagId, Nazwa) values (" + std::to_string(i) + ", 'Magazyn " +
                    std::to_string(i) + "')");
  }
  static void Wybierz(TTRVComboBox* cb, const std::string& tekst) {
    const int i = cb->GetItems()->IndexOf(tekst);
    ASSERT_GE(i, 0) << tekst;
    cb->SetItemIndex(i);
  }
  // The person: sets the choice, presses "Zmieniaj stawki", says yes and
  // gives the password; the report boxes are confirmed.
  void Dialog(Wybor w, int raporty = 1, const std::string& haslo = "Księgowa 5") {
    NaNastepnymOknie<TFmTRVGrupowaZmianaStawkiVAT>(script, [=, this](auto* d) {
      if (w.sprawdz) w.sprawdz(d);
      Wybierz(d->CbStawka, w.stawka);
      if (!w.poczatkowa.empty()) {
        Click(d->RbStawkaPoczWybrana);
        Wybierz(d->CbStawkaPocz, w.poczatkowa);
      }
      d->CbCenyZakBrutto->SetItemIndex(w.zachowajBruttoZakupu ? 1 : 0);
      d->CbCenySpBrutto->SetItemIndex(w.zachowajBruttoSprzedazy ? 1 : 0);
      WykonajZHaslem(d, haslo);
      for (int i = 0; i < raporty; ++i) script.AnswerBox(IDOK);
    });
  }
  std::vector<std::string> Teksty() {
    std::vector<std::string> t;
    for (const auto& b : script.boxes) t.push_back(b.Text);
    return t;
  }
  static std::string Raport(bool zakonczona, const std::string& nowa, int zmienione, int taSama,
                            const std::string& innaStawka = "") {
    return std::string(zakonczona ? "Operacja zakończona.\r\n" : "Operacja została przerwana !\r\n") +
           "Zmieniono stawkę na " + nowa + " dla tylu towarów: " + std::to_string(zmienione) + ".\r\n" +
           innaStawka + "Tyle towarów pominięto: " + std::to_string(taSama) + " bo już miały stawkę " + nowa +
           ".\r\n" + (zakonczona ? "" : "Pozostałych zaznaczonych towarów nie zmieniono.\r\n");
  }
};

TEST_F(ZmianaStawkiVat, NothingMarkedWarnsAndWithoutRight11NothingHappens) {
  TVelSetOfIntegers zaznaczone(10);
  script.AnswerBox(IDOK);
  EXPECT_FALSE(GrupowaZmianaStawkiVAT(wykazy.get(), &zaznaczone, 0));
  ASSERT_EQ(script.boxes.size(), 1u);
  EXPECT_THAT(script.boxes[0], Komunikat(kTytul, "Nie zaznaczono ani jednego towaru."));
  EXPECT_EQ(script.boxes[0].Icon, static_cast<UINT>(MB_ICONWARNING));

  Towary(1, 3, 2200);
  Bufor();
  Magazyny(1);
  baza->ExecSQL("delete from Uprawnienie where Rodzaj = 11");
  baza->OdswiezDaneUzytkownika();
  Zakres(zaznaczone, 1, 3);
  EXPECT_FALSE(GrupowaZmianaStawkiVAT(wykazy.get(), &zaznaczone, 1));
  EXPECT_EQ(script.boxes.size(), 1u);
  EXPECT_EQ(Liczba("select count(*) from Towar where Stawka <> 2200 or Zmiana is not null"), 0);
  EXPECT_EQ(Liczba("select count(*) from Dok"), 0);
}

// 250 goods go in batches of 100, 100 and 50, each marking the tills'
// goods after its goods; the documents are finished; goods at the new rate
// are skipped and an unmarked item stays.
TEST_F(ZmianaStawkiVat, BatchesOfAHundredAndFinishedDocuments) {
  Towary(1, 250, 2200);
  Towary(251, 255, 2300);
  Towary(256, 256, 2200);
  Magazyny(2);
  baza->ExecSQL("insert into KasTow (TowId, KasaId, FlagaExp, ZmianyInne) select TowId, 1, -1, 0 from Towar");
  baza->ExecSQLSkrypt("create table ZapisPartii (TowId integer, Zmienione integer);"
                      "create trigger ZapiszPartie after update of ZmianyInne on KasTow begin "
                      "insert into ZapisPartii values (new.TowId, (select count(*) from Towar where Stawka = 2300)); end;");
  TVelSetOfIntegers zaznaczone(300);
  Zakres(zaznaczone, 1, 255);
  Bufor();
  Wybor w;
  w.sprawdz = [this](TFmTRVGrupowaZmianaStawkiVAT* d) {
    EXPECT_EQ(d->GetCaption(), "Grupowa zmiana stawki VAT");
    EXPECT_EQ(d->MEdTowarow->GetText(), "255");
    EXPECT_EQ(d->MEdBezBlokady->GetText(), "255");
    std::vector<std::string> stawki;
    for (int i = 0; i < d->CbStawka->GetItems()->GetCount(); ++i) stawki.push_back(d->CbStawka->GetItems()->GetStrings(i));
    EXPECT_EQ(stawki, (std::vector<std::string>{"23 %", "22 %", "8 %", "5 %", "0 %", "ZW"}));
    EXPECT_EQ(d->CbStawka->GetItemIndex(), 0);
    // The item under the cursor is at 23 %.
    EXPECT_EQ(d->CbStawkaPocz->GetTRVText(), "23 %");
    EXPECT_TRUE(d->RbStawkaPoczNieWybrana->GetChecked());
    EXPECT_FALSE(d->CbStawkaPocz->GetEnabled());
    EXPECT_EQ(d->CbCenyZakBrutto->GetTRVText(), "netto bez zmian, zmieni się brutto");
    EXPECT_EQ(d->CbCenySpBrutto->GetTRVText(), "przelicz netto, by zachować brutto bez zmian");
    Click(d->RbStawkaPoczWybrana);
    EXPECT_TRUE(d->CbStawkaPocz->GetEnabled());
    CheckWindow(d, "FmTRVGrupowaZmianaStawkiVAT");
    Click(d->RbStawkaPoczNieWybrana);
    EXPECT_FALSE(d->CbStawkaPocz->GetEnabled());
    d->DtpDataDok->SetDate(EncodeDate(2026, 12, 31));
  };
  Dialog(w);
  EXPECT_TRUE(GrupowaZmianaStawkiVAT(wykazy.get(), &zaznaczone, 253));
  EXPECT_EQ(Teksty(), (std::vector<std::string>{
                          "Czy ustawić teraz stawkę VAT na wartość 23 %\r\ndla 255 towarów zgodnie z wybranymi opcjami ?",
                          Raport(true, "23 %", 250, 5)}));
  EXPECT_EQ(script.boxes[0].DefaultButton, IDNO);
  EXPECT_EQ(Liczba("select count(*) from Towar where Stawka = 2300 and Zmiana is not null"), 250);
  EXPECT_EQ(Liczba("select Stawka from Towar where TowId = 256"), 2200);
  EXPECT_EQ(Liczba("select count(*) from ZapisPartii"), 250);
  EXPECT_EQ(Liczba("select count(*) from ZapisPartii where Zmienione = 105 and TowId <= 100"), 100);
  EXPECT_EQ(Liczba("select count(*) from ZapisPartii where Zmienione = 205 and TowId between 101 and 200"), 100);
  EXPECT_EQ(Liczba("select count(*) from ZapisPartii where Zmienione = 255 and TowId between 201 and 250"), 50);
  EXPECT_EQ(Liczba("select count(*) from RejestrZmian where Kod = 102 and Tabela = 9"), 250);
  EXPECT_EQ(Liczba("select count(*) from Dok where TypDok = 100 and Opcja2 = 0 and Data = " +
                   std::to_string(static_cast<int>(EncodeDate(2026, 12, 31)))),
            2);
  EXPECT_FALSE(baza->GetCzyWTransakcji());
  TRegistry r;
  EXPECT_TRUE(r.OpenKeyReadOnly("\\SOFTWARE\\QUILLON\\TRVWin\\Okna\\GrupowaZmianaStawki"));
}

// Net prices kept at their gross, from 22 % and from "ZW"; remembered
// regular prices converted in place of the current ones; the shop's imposed
// sale prices follow outside a head office, its purchase price not; net
// prices left alone with the other option.
TEST_F(ZmianaStawkiVat, PricesKeepTheirGrossOrTheirNet) {
  Towary(1, 1, 2200, 10.0);
  Towary(2, 2, -1, 12.30);
  Towary(3, 3, 2200, 10.0);
  Towary(4, 4, 2200, 10.0);
  baza->ExecSQL("update Towar set CenaHurt = 20, CenaDod = 30, CenaNoc = 40 where TowId = 1");
  baza->ExecSQL("insert into Notatki (TowId, Kolejnosc, Tekst) values (3, 2, '5;S;20;20;30;40'), "
                "(3, 4, '5;S;20')");
  baza->ExecSQL("insert into SklepFlagi (SklepId, TowId, NarzCenaZak, NarzCenaDet) values (7, 1, 10, 10)");
  Bufor();
  TVelSetOfIntegers zaznaczone(10);
  Zakres(zaznaczone, 1, 3);
  Wybor w;
  w.zachowajBruttoZakupu = w.zachowajBruttoSprzedazy = true;
  Dialog(w);
  EXPECT_TRUE(GrupowaZmianaStawkiVAT(wykazy.get(), &zaznaczone, 1));
  const std::string dump = baza->KontekstDump();
  // One update of the item's rate and all five prices, its values bound.
  EXPECT_NE(dump.find("update Towar set\r\n Stawka = :Stawka,\r\n CenaEw = :CenaEw,\r\n CenaDet = :CenaDet,\r\n"
                      " CenaHurt = :CenaHurt,\r\n CenaDod = :CenaDod,\r\n CenaNoc = :CenaNoc,\r\n"
                      " Zmiana = getdate()\r\nwhere TowId = :TowId\r\n"),
            std::string::npos);
  EXPECT_EQ(Liczba("select Stawka from Towar where TowId = 1"), 2300);
  const std::pair<const char*, double> ceny[] = {
      {"CenaEw", 9.9187}, {"CenaDet", 9.9187}, {"CenaHurt", 19.8374}, {"CenaDod", 29.7561}, {"CenaNoc", 39.6748}};
  for (const auto& [kolumna, cena] : ceny)
    EXPECT_DOUBLE_EQ(Kwota(std::string("select ") + kolumna + " from Towar where TowId = 1"), cena) << kolumna;
  EXPECT_DOUBLE_EQ(Kwota("select CenaEw from Towar where TowId = 2"), 10.0);
  EXPECT_DOUBLE_EQ(Kwota("select CenaDet from Towar where TowId = 2"), 10.0);
  // Remembered prices: the current stay, the remembered are converted.
  EXPECT_DOUBLE_EQ(Kwota("select CenaEw from Towar where TowId = 3"), 10.0);
  EXPECT_DOUBLE_EQ(Kwota("select CenaDet from Towar where TowId = 3"), 10.0);
  EXPECT_EQ(Tekst("select Tekst from Notatki where TowId = 3 and Kolejnosc = 4"), "5;S;19.8374");
  EXPECT_EQ(Tekst("select Tekst from Notatki where TowId = 3 and Kolejnosc = 2"), "5;S;19.8374;19.8374;29.7561;39.6748");
  EXPECT_EQ(Tekst("select Opis from RejestrZmian where Kod = 102 and Id = 1"), "z 22 na 23 /ZBA /SBA");
  EXPECT_EQ(Tekst("select Opis from RejestrZmian where Kod = 102 and Id = 2"), "z ZW na 23 /ZBA /SBA");
  EXPECT_EQ(Tekst("select Opis from RejestrZmian where Kod = 102 and Id = 3"), "z 22 na 23 /ZBS /SBS");
  EXPECT_DOUBLE_EQ(Kwota("select NarzCenaZak from SklepFlagi where TowId = 1"), 10.0);
  EXPECT_DOUBLE_EQ(Kwota("select NarzCenaDet from SklepFlagi where TowId = 1"), 9.9187);
  EXPECT_EQ(Tekst("select NarzCenaHurt from SklepFlagi where TowId = 1"), "<null>");
  EXPECT_EQ(Liczba("select count(*) from SklepFlagi where ZmianaIstotna is not null"), 1);

  script.boxes.clear();
  TVelSetOfIntegers czwarty(10);
  czwarty.Add(4);
  Dialog(Wybor{});
  EXPECT_TRUE(GrupowaZmianaStawkiVAT(wykazy.get(), &czwarty, 4));
  EXPECT_DOUBLE_EQ(Kwota("select CenaEw from Towar where TowId = 4"), 10.0);
  EXPECT_DOUBLE_EQ(Kwota("select CenaDet from Towar where TowId = 4"), 10.0);
  EXPECT_EQ(Liczba("select Stawka from Towar where TowId = 4"), 2300);
  EXPECT_EQ(Tekst("select Opis from RejestrZmian where Kod = 102 and Id = 4"), "z 22 na 23 /ZN /SN");
  ASSERT_FALSE(script.boxes.empty());
  EXPECT_EQ(script.boxes[0].Text,
            "Czy ustawić teraz stawkę VAT na wartość 23 %\r\ndla 1 towaru zgodnie z wybranymi opcjami ?");
}

// Each batch converts the prices it reads in the transaction that writes
// them: a price another program changed after the run began (item 200, 10
// to 15, committed while the first batch was written) keeps its new gross.
TEST_F(ZmianaStawkiVat, EachBatchConvertsThePricesStoredWhenItWrites) {
  Towary(1, 250, 2200, 10.0);
  baza->ExecSQLSkrypt("create trigger InnyProgram after update of Stawka on Towar when new.TowId = 50 begin "
                      "update Towar set CenaDet = 15 where TowId = 200; end;");
  Bufor();
  TVelSetOfIntegers zaznaczone(300);
  Zakres(zaznaczone, 1, 250);
  Wybor w;
  w.zachowajBruttoSprzedazy = true;
  Dialog(w);
  EXPECT_TRUE(GrupowaZmianaStawkiVAT(wykazy.get(), &zaznaczone, 1));
  EXPECT_EQ(Teksty().back(), Raport(true, "23 %", 250, 0));
  EXPECT_DOUBLE_EQ(Kwota("select CenaDet from Towar where TowId = 200"), 14.878);
  EXPECT_DOUBLE_EQ(Kwota("select round(CenaDet * 1.23, 2) from Towar where TowId = 200"), 18.30);
  EXPECT_DOUBLE_EQ(Kwota("select CenaDet from Towar where TowId = 201"), 9.9187);
  EXPECT_EQ(Liczba("select count(*) from Towar where Stawka = 2300"), 250);
}

// A second run over goods another run changed meanwhile (items 101 to 250
// set to 23 % while this run wrote its first batch) finds them at the new
// rate: no second change, no second log row, no second document line.
TEST_F(ZmianaStawkiVat, GoodsAnotherRunChangedMeanwhileAreSkippedAndReported) {
  Towary(1, 250, 2200, 10.0);
  Magazyny(1);
  baza->ExecSQL("insert into Istw (TowId, MagId, StanMag, CenaMag) select TowId, 1, 2, 8 from Towar");
  baza->ExecSQLSkrypt("create trigger InnyProgram after update of Stawka on Towar when new.TowId = 50 begin "
                      "update Towar set Stawka = 2300, CenaDet = 9.9187 where TowId between 101 and 250; end;");
  Bufor();
  TVelSetOfIntegers zaznaczone(300);
  Zakres(zaznaczone, 1, 250);
  Wybor w;
  w.zachowajBruttoSprzedazy = true;
  Dialog(w);
  EXPECT_TRUE(GrupowaZmianaStawkiVAT(wykazy.get(), &zaznaczone, 1));
  EXPECT_EQ(Teksty().back(), Raport(true, "23 %", 100, 150));
  EXPECT_EQ(Liczba("select count(*) from RejestrZmian where Kod = 102 and Tabela = 9"), 100);
  EXPECT_EQ(Liczba("select count(*) from PozDok"), 200);
  EXPECT_EQ(Liczba("select count(*) from PozDok where TowId > 100"), 0);
  EXPECT_DOUBLE_EQ(Kwota("select CenaDet from Towar where TowId = 150"), 9.9187);
}

// Two programs change the rate of the same goods at once: the first one's
// batch (goods 1 to 100 at 23 % with its own price) is open on another
// connection when this run comes to them. On the file this run waits at
// its first write until the batch commits, then finds the goods at the new
// rate and skips them; on the server its batch waits at the first row and,
// once the other commits, is refused with the conflict message and writes
// nothing. Neither converts a price twice or writes a second log row.
TEST_F(ZmianaStawkiVat, TwoRunsAtOnceOverTheSameGoodsConvertEachItemOnce) {
  const bool serwer = TestyNaSerwerze();
  Towary(1, 250, 2200, 10.0);
  Magazyny(1);
  baza->ExecSQL("insert into Istw (TowId, MagId, StanMag, CenaMag) select TowId, 1, 2, 8 from Towar");
  Bufor();
  TTRVBazaDanych pierwszy(4, "test");
  pierwszy.Polacz(dbPath, 3, "", "", false);
  pierwszy.StartTransakcji();
  pierwszy.ExecSQL("update Towar set Stawka = 2300, CenaDet = 15, Zmiana = getdate() where TowId between 1 and 100");
  bool zatwierdzony = false;
  PrzyPostepie = [&](TFmTRVProgress* p) {
    if (zatwierdzony || p->Ukryte) return;
    p->PobierzKomunikaty();
    if (serwer) {
      // The run's batch waits for the first program's row.
      TKMQuery q;
      pierwszy.PowiazQuery(&q);
      q.GetSQL()->SetText("select count(*) from pg_stat_activity where datname = current_database()"
                          " and wait_event_type = 'Lock'");
      q.Open();
      if (q.GetField(0)->GetAsInteger() == 0) return;
    } else if (p->Lbl2->GetCaption() != "Przygotowanie dokumentów zmiany stawki VAT...") {
      // The run cannot pass its documents' first write while the first
      // program holds the file's write lock.
      return;
    }
    pierwszy.KoniecTransakcji();
    zatwierdzony = true;
  };
  TVelSetOfIntegers zaznaczone(300);
  Zakres(zaznaczone, 1, 250);
  Wybor w;
  w.zachowajBruttoSprzedazy = true;
  Dialog(w);
  EXPECT_TRUE(GrupowaZmianaStawkiVAT(wykazy.get(), &zaznaczone, 1));
  ASSERT_TRUE(zatwierdzony);
  EXPECT_DOUBLE_EQ(Kwota("select min(CenaDet) from Towar where TowId <= 100"), 15);
  EXPECT_DOUBLE_EQ(Kwota("select max(CenaDet) from Towar where TowId <= 100"), 15);
  EXPECT_EQ(Liczba("select count(*) from RejestrZmian where Kod = 102 and Tabela = 9 and Id <= 100"), 0);
  EXPECT_EQ(Liczba("select count(*) from PozDok where TowId <= 100"), 0);
  if (serwer) {
    const std::string blad = Blad();
    EXPECT_NE(blad.find("Te same dane zmienił w tym samym czasie inny program"), std::string::npos) << blad;
    EXPECT_EQ(Teksty()[1], Raport(false, "23 %", 0, 0));
    EXPECT_EQ(Liczba("select count(*) from Towar where Stawka = 2300"), 100);
    EXPECT_EQ(Liczba("select count(*) from Dok"), 0);
  } else {
    EXPECT_EQ(Teksty().back(), Raport(true, "23 %", 150, 100));
    EXPECT_EQ(Liczba("select count(*) from Towar where Stawka = 2300"), 250);
    EXPECT_DOUBLE_EQ(Kwota("select CenaDet from Towar where TowId = 101"), 9.9187);
    EXPECT_EQ(Liczba("select count(*) from RejestrZmian where Kod = 102 and Tabela = 9"), 150);
    EXPECT_EQ(Liczba("select count(*) from PozDok"), 300);
  }
  EXPECT_FALSE(baza->GetCzyWTransakcji());
}

// The shops' imposed prices of goods in different batches: each shop row of
// a changed item is converted once; the rows of an unmarked item and of an
// item already at the new rate stay.
TEST_F(ZmianaStawkiVat, ShopPricesOfEveryBatch) {
  Towary(1, 150, 2200);
  Towary(151, 151, 2300);
  Towary(152, 152, 2200);
  baza->ExecSQL("insert into SklepFlagi (SklepId, TowId, NarzCenaDet) values (7, 1, 10), (7, 100, 10), (8, 100, 10), "
                "(7, 101, 10), (8, 150, 10), (7, 151, 10), (7, 152, 10)");
  Bufor();
  TVelSetOfIntegers zaznaczone(200);
  Zakres(zaznaczone, 1, 151);
  Wybor w;
  w.zachowajBruttoSprzedazy = true;
  Dialog(w);
  EXPECT_TRUE(GrupowaZmianaStawkiVAT(wykazy.get(), &zaznaczone, 1));
  EXPECT_EQ(Tekst("select group_concat(SklepId || ':' || TowId || ':' || NarzCenaDet, ' ') from (select * from "
                  "SklepFlagi order by TowId, SklepId)"),
            "7:1:9.9187 7:100:9.9187 8:100:9.9187 7:101:9.9187 8:150:9.9187 7:151:10.0 7:152:10.0");
  EXPECT_EQ(Liczba("select count(*) from SklepFlagi where ZmianaIstotna is not null"), 5);
  EXPECT_EQ(Liczba("select count(*) from Towar where Stawka = 2300"), 151);
}

// The checks of the choice keep the dialog open; with an initial rate the
// goods of other rates are counted apart. The initial rates hold a rate met
// among the goods that table Vat lacks, and start on 22 % when the item
// under the cursor is not marked.
TEST_F(ZmianaStawkiVat, TheInitialRateAndTheChecksOfTheChoice) {
  Towary(1, 3, 2300);
  Towary(4, 5, 2200);
  Towary(6, 6, 700);
  Towary(7, 7, 800);
  Towary(8, 8, 500);
  Bufor();
  TVelSetOfIntegers zaznaczone(10);
  Zakres(zaznaczone, 1, 7);
  NaNastepnymOknie<TFmTRVGrupowaZmianaStawkiVAT>(script, [this](auto* d) {
    std::vector<std::string> stawki;
    for (int i = 0; i < d->CbStawkaPocz->GetItems()->GetCount(); ++i)
      stawki.push_back(d->CbStawkaPocz->GetItems()->GetStrings(i));
    EXPECT_EQ(stawki, (std::vector<std::string>{"23 %", "22 %", "8 %", "7 %", "5 %", "0 %", "ZW"}));
    EXPECT_EQ(d->CbStawka->GetItems()->GetCount(), 6);
    EXPECT_EQ(d->CbStawkaPocz->GetTRVText(), "22 %");
    struct Przypadek {
      int nowa;
      bool zPoczatkowa;
      int poczatkowa;
      const char* ostrzezenie;
      TTRVComboBox* fokus;
    };
    for (const Przypadek& p : {Przypadek{-1, false, 0, "Nie wybrano stawki", d->CbStawka},
                               Przypadek{0, true, -1, "Nie wybrano stawki początkowej", d->CbStawkaPocz},
                               Przypadek{1, true, 1, "Wybrano identyczne stawki: początkową i nową", d->CbStawkaPocz}}) {
      script.boxes.clear();
      d->CbStawka->SetItemIndex(p.nowa);
      Click(p.zPoczatkowa ? d->RbStawkaPoczWybrana : d->RbStawkaPoczNieWybrana);
      d->CbStawkaPocz->SetItemIndex(p.poczatkowa);
      script.AnswerBox(IDOK);
      PressKey(d, VK_F2);
      EXPECT_EQ(d->GetModalResult(), mrNone);
      ASSERT_EQ(script.boxes.size(), 1u);
      EXPECT_THAT(script.boxes[0], Komunikat(kTytul, p.ostrzezenie));
      EXPECT_EQ(d->GetActiveControl(), p.fokus);
    }
    script.boxes.clear();
    // 8 % for the goods now at 23 %.
    d->CbStawka->SetItemIndex(2);
    d->CbStawkaPocz->SetItemIndex(0);
    script.AnswerBox(IDYES);
    PodajHaslo("Księgowa 5");
    PressKey(d, VK_F2);
    script.AnswerBox(IDOK);
  });
  EXPECT_TRUE(GrupowaZmianaStawkiVAT(wykazy.get(), &zaznaczone, 8));
  EXPECT_EQ(Liczba("select count(*) from Towar where Stawka = 800"), 4);
  EXPECT_EQ(Liczba("select count(*) from Towar where Zmiana is not null"), 3);
  ASSERT_EQ(script.boxes.size(), 2u);
  EXPECT_EQ(script.boxes[1].Text, Raport(true, "8 %", 3, 0, "Tyle towarów pominięto: 4 bo nie miały stawki 23 %.\r\n"));
}

// The lines: a pair per changed goods item with stock in the warehouse,
// counted from 0 over the run; a service gets no stock quantity; no stock
// row, no line. At a head office with setting 235 the shops' warehouses get
// no document, without it every warehouse does.
TEST_F(ZmianaStawkiVat, DocumentLinesPerWarehouse) {
  Towary(1, 1, 2200, 10.0);
  Towary(2, 2, 2200, 20.0, 2);
  Towary(3, 3, 2200, 30.0);
  Towary(4, 4, 2300, 40.0);
  Magazyny(3);
  baza->ExecSQL("insert into Istw (TowId, MagId, StanMag, CenaMag) values (1, 1, 5, 7.5), (2, 1, 3, 15), "
                "(2, 2, 4, 16), (4, 1, 9, 30)");
  baza->ExecSQL("insert into Kontrahent (KontrId, Nazwa) values (50, 'Sklep 1'), (51, 'Sklep 2')");
  baza->ExecSQL("insert into Sklep (SklepId, NrSklepu, MagId) values (50, 1, 3), (51, 2, null)");
  Bufor();
  wykazy->CentralaSieci = true;
  wykazy->IloscSklepowWSieci = 2;
  wykazy->GetParam(235, true)->SetValue("1");
  TVelSetOfIntegers zaznaczone(10);
  Zakres(zaznaczone, 1, 4);
  Dialog(Wybor{});
  EXPECT_TRUE(GrupowaZmianaStawkiVAT(wykazy.get(), &zaznaczone, 1));
  EXPECT_EQ(Liczba("select count(*) from Dok where TypDok = 100"), 2);
  EXPECT_EQ(Liczba("select count(*) from Dok where MagId = 3"), 0);
  const std::string linie =
      "select group_concat(Kolejnosc || ':' || NrPozycji || ':' || TowId || ':' || TypPoz || ':' || Stawka || ':' || "
      "IloscPlus || ':' || CenaMag || ':' || CenaPoRab || ':' || CenaDet, ' ') from (select P.* from PozDok P "
      "join Dok D on D.DokId = P.DokId where D.MagId = ";
  EXPECT_EQ(Tekst(linie + "1 order by P.Kolejnosc)"),
            "0:0:1:4:2200:5.0:7.5:10.0:10.0 1:1:1:1:2300:5.0:7.5:10.0:10.0 "
            "2:2:2:4:2200:0.0:15.0:20.0:20.0 3:3:2:1:2300:0.0:15.0:20.0:20.0");
  EXPECT_EQ(Tekst(linie + "2 order by P.Kolejnosc)"),
            "2:2:2:4:2200:0.0:16.0:20.0:20.0 3:3:2:1:2300:0.0:16.0:20.0:20.0");
  EXPECT_EQ(Liczba("select count(*) from Dok where TypDok = 100 and Opcja2 = 0 and PoziomCen = 5"), 2);
  // The shops' changes are stamped at the head office.
  EXPECT_EQ(Liczba("select count(*) from Towar where Stawka = 2300"), 4);

  // Without setting 235 every warehouse gets a document. The head office
  // converts the shops' imposed purchase prices too and stamps the shops'
  // rows of the changed goods.
  baza->ExecSQL("update Towar set Stawka = 2200");
  baza->ExecSQL("insert into SklepFlagi (SklepId, TowId, NarzCenaZak) values (50, 1, 10)");
  baza->ExecSQL("insert into SklepFlagi (SklepId, TowId) values (50, 3), (51, 4)");
  wykazy->GetParam(235, true)->SetValue("0");
  Wybor w;
  w.zachowajBruttoZakupu = true;
  Dialog(w);
  EXPECT_TRUE(GrupowaZmianaStawkiVAT(wykazy.get(), &zaznaczone, 1));
  EXPECT_EQ(Liczba("select count(*) from Dok where TypDok = 100 and MagId = 3"), 1);
  EXPECT_EQ(Liczba("select count(*) from Dok where TypDok = 100"), 5);
  EXPECT_DOUBLE_EQ(Kwota("select NarzCenaZak from SklepFlagi where TowId = 1"), 9.9187);
  EXPECT_EQ(Liczba("select count(*) from SklepFlagi where Zmiana is not null and ZmianaIstotna is not null"), 3);
}

// The default date of the documents.
TEST_F(ZmianaStawkiVat, TheDefaultDocumentDate) {
  Towary(1, 1, 2200);
  Bufor();
  struct Przypadek {
    const char* data;
    bool centrala;
    const char* automatyczne;
    TDateTime oczekiwana;
  };
  const TDateTime dzis = Date();
  const TDateTime lipiec = EncodeDate(2025, 7, 1);
  for (const Przypadek& p : {Przypadek{"", false, "1", dzis}, Przypadek{"20250701", false, "2", lipiec},
                             Przypadek{"20250701", true, "1", lipiec}, Przypadek{"20250701", true, "2", dzis},
                             Przypadek{"", true, "2", dzis}}) {
    SCOPED_TRACE(std::string(p.data) + (p.centrala ? " centrala " : " ") + p.automatyczne);
    wykazy->GetParam(344, true)->SetValue(p.data);
    wykazy->GetParam(267, true)->SetValue(p.automatyczne);
    wykazy->CentralaSieci = p.centrala;
    TVelSetOfIntegers zaznaczone(10);
    zaznaczone.Add(1);
    NaNastepnymOknie<TFmTRVGrupowaZmianaStawkiVAT>(script, [&](auto* d) {
      EXPECT_EQ(d->DtpDataDok->GetDate(), p.oczekiwana);
      PressKey(d, VK_ESCAPE);
    });
    EXPECT_FALSE(GrupowaZmianaStawkiVAT(wykazy.get(), &zaznaczone, 1));
  }
  EXPECT_EQ(Liczba("select count(*) from Towar where Stawka <> 2200"), 0);
}

// In a shop of a chain: a central item with its sale prices locked, with
// its purchase price locked, and with the rate imposed on locked goods, is
// refused; with setting 35 an item sent to a till is refused too.
TEST_F(ZmianaStawkiVat, LocksOfTheHeadOfficeAndOfDevices) {
  Towary(1, 1, 2200);
  Towary(2, 5, 2200, 10.0, 0, "C1");
  baza->ExecSQL("update Towar set BlokCenSp = 1 where TowId = 2");
  baza->ExecSQL("update Towar set BlokCenyZak = 1 where TowId = 3");
  baza->ExecSQL("update Towar set BlokZmian = 1 where TowId = 4");
  Towary(6, 7, 2200);
  baza->ExecSQL("insert into KasTow (TowId, KasaId, FlagaExp) values (6, 1, 0), (7, 1, -1)");
  Bufor();
  Magazyny(1);
  wykazy->IloscSklepowWSieci = 3;
  wykazy->GetParam(220, true)->SetValue("2");
  if (!wykazy->CfgReplTow->FindParam("StawkaVat")) wykazy->UtworzParametryReplTow();
  ASSERT_NE(wykazy->CfgReplTow->FindParam("StawkaVat"), nullptr);
  wykazy->CfgReplTow->FindParam("StawkaVat")->SetValue("1");
  TVelSetOfIntegers zaznaczone(10);
  Zakres(zaznaczone, 1, 7);
  script.AnswerBox(IDOK);
  script.AnswerBox(IDOK);
  Wybor w;
  w.sprawdz = [](TFmTRVGrupowaZmianaStawkiVAT* d) {
    EXPECT_EQ(d->MEdTowarow->GetText(), "7");
    EXPECT_EQ(d->MEdBezBlokady->GetText(), "3");
  };
  Dialog(w);
  EXPECT_TRUE(GrupowaZmianaStawkiVAT(wykazy.get(), &zaznaczone, 1));
  EXPECT_EQ(Tekst("select group_concat(TowId) from (select TowId from Towar where Stawka = 2300 order by TowId)"),
            "1,5,7");
  ASSERT_EQ(script.boxes.size(), 4u);
  EXPECT_THAT(script.boxes[0],
              Komunikat("Towary z centralną blokadą stawki VAT",
                        "Zaznaczono towary, dla których centrala sieci narzuca stawki VAT.\r\n"
                        "Dla takich towarów zmiana stawki w sklepie jest zablokowana.\r\n"
                        "Zmiana powinna zostać przeprowadzona w centrali i przereplikowana na sklepy.\r\n"));
  EXPECT_THAT(script.boxes[1], Komunikat("Towary wysłane na urządzenia ze starą stawką VAT",
                                         "Zaznaczono towary wysłane na urządzenia i w konfiguracji programu\r\n"
                                         "jest włączona blokada stawki dla towarów wysłanych na urządzenia.\r\n"
                                         "Dla takich towarów grupowa zmiana stawki jest zablokowana.\r\n"
                                         "Aby zmienić stawkę dla takich towarów, należy usunąć towary z urządzeń\r\n"
                                         "wykonując odpowiednią transmisję, albo tymczasowo zmienić wartość\r\n"
                                         "parametru konfiguracji blokującego zmianę stawki dla takich towarów.\r\n"));

  // Every marked item locked: a silent abort, nothing written.
  script.boxes.clear();
  TVelSetOfIntegers zablokowane(10);
  zablokowane.Add(2);
  script.AnswerBox(IDOK);
  script.AnswerBox(IDOK);
  EXPECT_THROW(GrupowaZmianaStawkiVAT(wykazy.get(), &zablokowane, 2), EAbort);
  ASSERT_EQ(script.boxes.size(), 2u);
  EXPECT_EQ(script.boxes[1].Text, "Wszystkie zaznaczone towary mają zablokowaną zmianę stawki VAT.");
  EXPECT_EQ(Liczba("select Stawka from Towar where TowId = 2"), 2200);
}

// No to the question, or a wrong password: the dialog stays open and
// nothing is written.
TEST_F(ZmianaStawkiVat, NoOrAWrongPasswordWritesNothing) {
  Towary(1, 4, 2200);
  Magazyny(1);
  Bufor();
  TVelSetOfIntegers zaznaczone(10);
  Zakres(zaznaczone, 1, 4);
  for (const int odpowiedz : {IDNO, IDYES}) {
    NaNastepnymOknie<TFmTRVGrupowaZmianaStawkiVAT>(script, [=, this](auto* d) {
      OdmowaNaDialogu(d, odpowiedz, "Magazynier 2");
      PressKey(d, VK_ESCAPE);
    });
    EXPECT_FALSE(GrupowaZmianaStawkiVAT(wykazy.get(), &zaznaczone, 1));
  }
  EXPECT_EQ(TakeExceptions().size(), 1u);
  EXPECT_EQ(Liczba("select count(*) from Towar where Stawka <> 2200 or Zmiana is not null"), 0);
  EXPECT_EQ(Liczba("select count(*) from Dok"), 0);
}

// A stop requested while the second batch is written takes effect once it
// is committed: 200 goods changed, the documents kept unfinished with their
// lines and the warning. The worker is held inside the second batch, once
// it has read its goods, until the person has pressed "Przerwij"; the worker
// asks for a stop only between batches.
TEST_F(ZmianaStawkiVat, AStopInTheSecondBatchKeepsTwoBatches) {
  Towary(1, 250, 2200);
  Magazyny(1);
  baza->ExecSQL("insert into Istw (TowId, MagId, StanMag, CenaMag) select TowId, 1, 2, 8 from Towar");
  Bufor();
  // The worker has read the second batch's goods: it is past the stop check
  // after the first batch, and the next check comes after the second.
  auto* polaczenie = dynamic_cast<TTRVPolaczenie*>(baza->GetPolaczenie());
  ASSERT_NE(polaczenie, nullptr);
  auto zwykla = polaczenie->OnOperacja;
  std::atomic<int> odczytanePartie{0};
  std::atomic<bool> przerwano{false};
  polaczenie->OnOperacja = [&](const std::string& sql, const std::string& blad) {
    if (zwykla) zwykla(sql, blad);
    if (sql.find("as StaraCenaZak") == std::string::npos || !blad.empty() || ++odczytanePartie != 2) return;
    const auto koniec = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!przerwano && std::chrono::steady_clock::now() < koniec)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
  };
  Finally przywroc{[&] { polaczenie->OnOperacja = zwykla; }};
  PrzyPostepie = [&](TFmTRVProgress* p) {
    if (przerwano || p->Ukryte || odczytanePartie < 2) return;
    EXPECT_TRUE(p->StatBar->FindButton("Przerwij")->DoClick());
    przerwano = true;
  };
  TVelSetOfIntegers zaznaczone(300);
  Zakres(zaznaczone, 1, 250);
  Dialog(Wybor{}, 2);
  EXPECT_TRUE(GrupowaZmianaStawkiVAT(wykazy.get(), &zaznaczone, 1));
  EXPECT_TRUE(przerwano);
  EXPECT_EQ(Liczba("select count(*) from Towar where Stawka = 2300"), 200);
  EXPECT_EQ(Liczba("select max(TowId) from Towar where Stawka = 2300"), 200);
  EXPECT_EQ(Teksty(), (std::vector<std::string>{
                          "Czy ustawić teraz stawkę VAT na wartość 23 %\r\ndla 250 towarów zgodnie z wybranymi opcjami ?",
                          Raport(false, "23 %", 200, 0), kOstrzezenieODokumentach}));
  EXPECT_EQ(script.boxes[2].Caption, kTytul);
  EXPECT_EQ(Liczba("select count(*) from Dok where TypDok = 100 and Opcja2 = 1"), 1);
  EXPECT_EQ(Liczba("select count(*) from PozDok"), 400);
  EXPECT_EQ(Liczba("select max(Kolejnosc) from PozDok"), 399);
  EXPECT_FALSE(baza->GetCzyWTransakcji());
}

// Another program changes a price of the second batch while the run is
// under way (after the run read the marked goods' ids, gated by the run's
// own statement): the batch converts the price it reads in the transaction
// that writes it, 15 keeping its gross 18.30, not the 10 stored at the start.
TEST_F(ZmianaStawkiVat, APriceAnotherProgramChangedDuringTheRunIsConvertedAsStored) {
  Towary(1, 250, 2200);
  Magazyny(1);
  Bufor();
  TTRVBazaDanych inny(4, "test");
  ASSERT_TRUE(inny.Polacz(dbPath, 3, "", "", false));
  auto* polaczenie = dynamic_cast<TTRVPolaczenie*>(baza->GetPolaczenie());
  ASSERT_NE(polaczenie, nullptr);
  auto zwykla = polaczenie->OnOperacja;
  std::atomic<bool> zmieniono{false};
  std::string bladInnego;
  polaczenie->OnOperacja = [&](const std::string& sql, const std::string& blad) {
    if (zwykla) zwykla(sql, blad);
    if (zmieniono || !blad.empty() || sql.find("select TowId from Towar\r\n") == std::string::npos) return;
    zmieniono = true;
    try {
      inny.ExecSQL("update Towar set CenaEw = 15, CenaDet = 15 where TowId = 150");
    } catch (const std::exception& e) {
      bladInnego = e.what();
    }
  };
  Finally przywroc{[&] { polaczenie->OnOperacja = zwykla; }};
  TVelSetOfIntegers zaznaczone(300);
  Zakres(zaznaczone, 1, 250);
  Wybor w;
  w.zachowajBruttoZakupu = w.zachowajBruttoSprzedazy = true;
  Dialog(w);
  EXPECT_TRUE(GrupowaZmianaStawkiVAT(wykazy.get(), &zaznaczone, 1));
  ASSERT_TRUE(zmieniono);
  EXPECT_EQ(bladInnego, "");
  EXPECT_DOUBLE_EQ(Kwota("select CenaDet from Towar where TowId = 150"), 14.878);
  EXPECT_DOUBLE_EQ(Kwota("select CenaEw from Towar where TowId = 150"), 14.878);
  EXPECT_DOUBLE_EQ(Kwota("select CenaDet from Towar where TowId = 149"), 9.9187);
  EXPECT_EQ(Liczba("select count(*) from Towar where Stawka = 2300"), 250);
  EXPECT_EQ(Teksty(), (std::vector<std::string>{
                          "Czy ustawić teraz stawkę VAT na wartość 23 %\r\ndla 250 towarów zgodnie z wybranymi opcjami ?",
                          Raport(true, "23 %", 250, 0)}));
  EXPECT_FALSE(baza->GetCzyWTransakcji());
}

// A statement failing in the second batch rolls it back: 100 goods stay
// changed, the error names the goods item, the documents keep the lines of
// the first batch.
TEST_F(ZmianaStawkiVat, AFailureInTheSecondBatchKeepsTheFirst) {
  Towary(1, 250, 2200);
  Magazyny(2);
  baza->ExecSQL("insert into Istw (TowId, MagId, StanMag, CenaMag) select TowId, 1, 2, 8 from Towar");
  baza->ExecSQLSkrypt("create trigger Odmowa before update of Stawka on Towar when new.TowId = 150 begin "
                      "select raise(abort, 'Odmowa zapisu'); end;");
  Bufor();
  TVelSetOfIntegers zaznaczone(300);
  Zakres(zaznaczone, 1, 250);
  Dialog(Wybor{}, 2);
  EXPECT_TRUE(GrupowaZmianaStawkiVAT(wykazy.get(), &zaznaczone, 1));
  EXPECT_EQ(Liczba("select count(*) from Towar where Stawka = 2300"), 100);
  EXPECT_EQ(Liczba("select count(*) from RejestrZmian where Kod = 102"), 100);
  const std::string blad = Blad();
  EXPECT_NE(blad.find("Operacja grupowa została przerwana. Błąd wystąpił dla towaru: "), std::string::npos) << blad;
  EXPECT_NE(blad.find("[Id = 150] Kawa mielona 150"), std::string::npos) << blad;
  ASSERT_EQ(script.boxes.size(), 3u);
  EXPECT_EQ(script.boxes[1].Text, Raport(false, "23 %", 100, 0));
  EXPECT_EQ(script.boxes[2].Text, kOstrzezenieODokumentach);
  // Warehouse 1 holds the first batch's lines; warehouse 2 had no stock and
  // its document, without a line, is gone.
  EXPECT_EQ(Liczba("select count(*) from PozDok P join Dok D on D.DokId = P.DokId where D.MagId = 1"), 200);
  EXPECT_EQ(Liczba("select count(*) from Dok where TypDok = 100 and Opcja2 = 1 and MagId = 1"), 1);
  EXPECT_EQ(Liczba("select count(*) from Dok where MagId = 2"), 0);
  EXPECT_FALSE(baza->GetCzyWTransakcji());
}

// A failure after the second batch's lines rolls back the lines and the
// totals together: each document's stored totals are those of the first
// batch's lines, as a fresh sum of its stored lines gives them.
TEST_F(ZmianaStawkiVat, AFailureAfterTheLinesLeavesNoStaleTotals) {
  Towary(1, 250, 2200);
  Magazyny(2);
  baza->ExecSQL("insert into Istw (TowId, MagId, StanMag, CenaMag) select TowId, 1, 2, 8 from Towar");
  baza->ExecSQL("insert into Istw (TowId, MagId, StanMag, CenaMag) select TowId, 2, 3, 9 from Towar");
  baza->ExecSQL("insert into KasTow (TowId, KasaId, FlagaExp, ZmianyInne) select TowId, 1, -1, 0 from Towar");
  baza->ExecSQLSkrypt("create trigger Odmowa before update of ZmianyInne on KasTow when new.TowId = 150 begin "
                      "select raise(abort, 'Odmowa zapisu'); end;");
  Bufor();
  TVelSetOfIntegers zaznaczone(300);
  Zakres(zaznaczone, 1, 250);
  Wybor w;
  w.zachowajBruttoZakupu = true;
  Dialog(w, 2);
  EXPECT_TRUE(GrupowaZmianaStawkiVAT(wykazy.get(), &zaznaczone, 1));
  EXPECT_EQ(Liczba("select count(*) from Towar where Stawka = 2300"), 100);
  EXPECT_EQ(Liczba("select count(*) from PozDok"), 400);
  const std::string blad = Blad();
  EXPECT_NE(blad.find("Odmowa zapisu"), std::string::npos) << blad;
  auto liczba = [this](const std::string& sql) { return std::stod(Wartosc(*baza, sql)); };
  for (int magId : {1, 2}) {
    SCOPED_TRACE(magId);
    const int dokId = Liczba("select DokId from Dok where TypDok = 100 and MagId = " + std::to_string(magId));
    ASSERT_GT(dokId, 0);
    auto sumy = MakeDataModule<TDmTRVDokument>(nullptr, wykazy.get());
    sumy->Wczytaj(dokId);
    sumy->GetPozycje()->PrzeliczDokument(false, nullptr, 0);
    const std::string z = " from Dok where DokId = " + std::to_string(dokId);
    EXPECT_NE(sumy->GetNetto(), 0);
    EXPECT_NE(sumy->GetPodatek(), 0);
    EXPECT_NEAR(liczba("select Netto" + z), sumy->GetNetto(), 0.005);
    EXPECT_NEAR(liczba("select Podatek" + z), sumy->GetPodatek(), 0.005);
    EXPECT_NEAR(liczba("select NettoMag" + z), sumy->GetNettoMag(), 0.005);
    EXPECT_NEAR(liczba("select PodatekMag" + z), sumy->GetPodatekMag(), 0.005);
    EXPECT_NEAR(liczba("select NettoDet" + z), sumy->GetNettoDet(), 0.005);
    EXPECT_NEAR(liczba("select PodatekDet" + z), sumy->GetPodatekDet(), 0.005);
    EXPECT_NEAR(liczba("select Razem" + z), sumy->GetNetto() + sumy->GetPodatek(), 0.005);
  }
  EXPECT_FALSE(baza->GetCzyWTransakcji());
}

// A stop seen right after the goods were read: no goods changed, no
// warning, and the VAT-change documents, which got no line, are deleted
// instead of staying empty and unfinished. The worker waits for another
// connection's write lock while the documents are saved.
TEST_F(ZmianaStawkiVat, AStopBeforeAnyBatchDeletesTheEmptyDocuments) {
  Towary(1, 20, 2200);
  Magazyny(2);
  baza->ExecSQL("insert into Istw (TowId, MagId, StanMag, CenaMag) select TowId, 1, 2, 8 from Towar");
  Bufor();
  auto stop = PrzerwijPrzy("Przygotowanie dokumentów zmiany stawki VAT...");
  TVelSetOfIntegers zaznaczone(300);
  Zakres(zaznaczone, 1, 20);
  Dialog(Wybor{}, 1);
  EXPECT_TRUE(GrupowaZmianaStawkiVAT(wykazy.get(), &zaznaczone, 1));
  EXPECT_TRUE(stop->przerwano);
  EXPECT_EQ(Teksty(), (std::vector<std::string>{
                          "Czy ustawić teraz stawkę VAT na wartość 23 %\r\ndla 20 towarów zgodnie z wybranymi opcjami ?",
                          Raport(false, "23 %", 0, 0)}));
  EXPECT_EQ(Liczba("select count(*) from Towar where Stawka <> 2200 or Zmiana is not null"), 0);
  EXPECT_EQ(Liczba("select count(*) from Dok"), 0);
  EXPECT_EQ(Liczba("select count(*) from PozDok"), 0);
  EXPECT_FALSE(baza->GetCzyWTransakcji());
}

// Up to 255 goods the read of their ids names them; from 256 on it reads
// every row and keeps the marked in memory, with the same result. Each
// batch then reads its rows by name.
TEST_F(ZmianaStawkiVat, ManyMarkedGoodsReadEveryRow) {
  Towary(1, 260, 2300);
  Towary(300, 300, 2200);
  Bufor();
  for (const int ile : {255, 256}) {
    SCOPED_TRACE(ile);
    baza->ExecSQL("update Towar set Stawka = 2300 where TowId <= 260");
    baza->ExecSQL("update Towar set Stawka = 2200 where TowId in (10, 20, 30)");
    TVelSetOfIntegers zaznaczone(300);
    Zakres(zaznaczone, 1, ile);
    script.boxes.clear();
    Dialog(Wybor{});
    EXPECT_TRUE(GrupowaZmianaStawkiVAT(wykazy.get(), &zaznaczone, 1));
    const std::string odczyt = "select TowId from Towar\r\n";
    const std::string dalej = ile == 255 ? "where TowId in (\r\n 1, 2," : "order by TowId\r\n";
    ASSERT_NO_FATAL_FAILURE(SprawdzDalszyCiag(odczyt, dalej));
    EXPECT_EQ(Liczba("select count(*) from Towar where Stawka = 2200"), 1);
    EXPECT_EQ(Liczba("select Stawka from Towar where TowId = 300"), 2200);
    ASSERT_EQ(script.boxes.size(), 2u);
    EXPECT_EQ(script.boxes[1].Text, Raport(true, "23 %", 3, ile - 3));
  }
}

// While the head office manages the goods, an item it verified (the fourth
// field of its status, in either case) is refused.
TEST_F(ZmianaStawkiVat, GoodsVerifiedByTheHeadOffice) {
  Towary(1, 4, 2200);
  baza->ExecSQL("insert into Notatki (TowId, Kolejnosc, Tekst) values (1, 10, 'O;20250101;C;T;C'), "
                "(2, 10, ' O;20250101;C;t;C '), (3, 10, 'O;20250101;C;N;C')");
  Bufor();
  Magazyny(1);
  wykazy->KontrolaCentralna->ZarzTowK = true;
  TVelSetOfIntegers zaznaczone(10);
  Zakres(zaznaczone, 1, 4);
  script.AnswerBox(IDOK);
  Wybor w;
  w.sprawdz = [](TFmTRVGrupowaZmianaStawkiVAT* d) { EXPECT_EQ(d->MEdBezBlokady->GetText(), "2"); };
  Dialog(w);
  EXPECT_TRUE(GrupowaZmianaStawkiVAT(wykazy.get(), &zaznaczone, 1));
  EXPECT_EQ(Tekst("select group_concat(TowId) from (select TowId from Towar where Stawka = 2300 order by TowId)"),
            "3,4");
  ASSERT_EQ(script.boxes.size(), 3u);
  EXPECT_EQ(script.boxes[0].Caption, "Towary z centralną blokadą stawki VAT");
}

// The date dialog: no date opens switched off on today's date with the
// picker disabled and answers 0; switched on without a pick it answers today;
// switched on it answers the picked date; cancelled it leaves the date alone.
TEST_F(ZmianaStawkiVat, TheDateDialog) {
  SetClock([] { return EncodeDateTime(2026, 12, 31, 23, 0, 0, 0); });
  Finally zegar{[] { SetClock(nullptr); }};
  TDateTime data = 0;
  NaNastepnymOknie<TFmTRVDataZmianyStawekVAT>(script, [](auto* d) {
    EXPECT_EQ(d->GetCaption(), "Data grupowej zmiany stawek VAT");
    EXPECT_TRUE(d->RbOFF->GetChecked());
    EXPECT_FALSE(d->DtpData->GetEnabled());
    EXPECT_EQ(d->DtpData->GetDate(), EncodeDate(2026, 12, 31));
    CheckWindow(d, "FmTRVDataZmianyStawekVAT");
    PressKey(d, VK_F2);
  });
  EXPECT_TRUE(PodajDateZmianyStawekVAT(wykazy.get(), data));
  EXPECT_EQ(data, 0);
  NaNastepnymOknie<TFmTRVDataZmianyStawekVAT>(script, [](auto* d) {
    Click(d->RbON);
    PressKey(d, VK_F2);
  });
  EXPECT_TRUE(PodajDateZmianyStawekVAT(wykazy.get(), data));
  EXPECT_EQ(data, EncodeDate(2026, 12, 31));
  data = 0;
  NaNastepnymOknie<TFmTRVDataZmianyStawekVAT>(script, [](auto* d) {
    Click(d->RbON);
    EXPECT_TRUE(d->DtpData->GetEnabled());
    d->DtpData->SetDate(EncodeDate(2026, 1, 1));
    PressKey(d, VK_F2);
  });
  EXPECT_TRUE(PodajDateZmianyStawekVAT(wykazy.get(), data));
  EXPECT_EQ(data, EncodeDate(2026, 1, 1));
  NaNastepnymOknie<TFmTRVDataZmianyStawekVAT>(script, [](auto* d) {
    EXPECT_TRUE(d->RbON->GetChecked());
    Click(d->RbOFF);
    PressKey(d, VK_ESCAPE);
  });
  EXPECT_FALSE(PodajDateZmianyStawekVAT(wykazy.get(), data));
  EXPECT_EQ(data, EncodeDate(2026, 1, 1));
}

}  // namespace
