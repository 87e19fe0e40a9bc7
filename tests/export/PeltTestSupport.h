#pragma once
// A window on pelt::TFPeltBase on a real database: TRV_DB points to a fresh
// database in the test's folder; the person's steps of a run (supplier,
// documents, file) are scripted through the windows' keys; helpers read the
// database after the run. Shared by the tests of every edition on the base.
#include "contractors/Dtrvkont.h"
#include "contractors/Ftrvwyko.h"
#include "controls/Velgrid.h"
#include "export/Cpelt1Plik.h"
#include "export/Ftrvlifk.h"
#include "export/Pelt.h"
#include "framework/Ftrvprgr.h"
#include "qx7data/Kmquery.h"
#include "qx7data/Mfield.h"
#include "qx7tools/Mexcept.h"
#include "tests/export/PolGroszaTestSupport.h"
#include "tests/export/PrzebiegOknaTestSupport.h"
#include "tests/support/OknoNaBazie.h"
#include "tools/Trvdemo.h"
#include "tests/support/PartieZapisu.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/DateUtils.h"

#include <QFontMetrics>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace trvtest {

class PeltTest : public OknoNaBazie<TCustomForm> {
protected:
  void SetUp() override {
    OknoNaBazie::SetUp();
    // A run on the documents' day (1 March 2024), so their due dates lie
    // ahead of it; a test of another day sets its own.
    Zegar(2024, 3, 1, 9, 0, 0);
    wymiana = tmp.Folder("Wymiana");
  }
  void Sql(const std::string& sql) {
    Przygotuj([&](TTRVBazaDanych& b) { b.ExecSQLSkrypt(sql); });
  }
  // The firm's settings in the group "Firma", in order, and warehouse 1.
  static void UstawieniaFirmy(TTRVBazaDanych& b,
                              const std::vector<std::pair<std::string, std::string>>& ustawienia) {
    for (const auto& [nazwa, wartosc] : ustawienia)
      b.ExecSQL("insert into Konfig (ParGrupa, ParNazwa, ParWartosc) values ('Firma', '" + nazwa + "', '" + wartosc +
                "')");
    b.ExecSQL("insert into Magazyn (MagId, Nazwa) values (1, 'Główny')");
  }
  // A supplier; konto as typed.
  static void Dostawca(TTRVBazaDanych& b, int id, const std::string& nazwa, const std::string& ulica,
                       const std::string& kod, const std::string& miasto, const std::string& bank,
                       const std::string& konto, const std::string& naPrzelewie1 = "",
                       const std::string& naPrzelewie2 = "") {
    b.ExecSQL("insert into Kontrahent (KontrId, Nazwa, NaPrzelewie1, NaPrzelewie2, Ulica, Kod, Miasto, Bank, Konto,"
              " Dostawca, Aktywny, Staly) values (" +
              std::to_string(id) + ", '" + nazwa + "', '" + naPrzelewie1 + "', '" + naPrzelewie2 + "', '" + ulica +
              "', '" + kod + "', '" + miasto + "', '" + bank + "', '" + konto + "', 1, 1, 1)");
  }
  // Suppliers 77 (with the names for the transfer), 79 and 80.
  static void TrzejDostawcy(TTRVBazaDanych& b) {
    Dostawca(b, 77, "Hurtownia Żak", "Polna 1", "00-950", "Warszawa", "PKO BP", "95 1020 1026 0000 0502 0123 4567",
             "Hurtownia Żak", "Spółka z o.o.");
    Dostawca(b, 79, "Dostawca Bis", "Leśna 2", "30-001", "Kraków", "", "PL93116022020000000012345678");
    Dostawca(b, 80, "Młyn Kłos", "Zbożowa 3", "62-800", "Kalisz", "", "89 1140 2004 0000 3502 1234 5678");
  }
  // A purchase document of warehouse magId dated 1 March 2024 (45352),
  // received 28 February (45350); obligations are negative DoZaplaty.
  static void Dokument(TTRVBazaDanych& b, int id, int kontrId, const std::string& nr, int typ, double doZaplaty,
                       int termin, int formaPlat = 1, int magId = 1, double zaplacono = 0) {
    const std::string i = std::to_string(id);
    b.ExecSQL("insert into Dok (DokId, UzId, MagId, Data, DataDod, KolejnyWDniu, TerminPlat, NrDok, TypDok,"
              " FormaPlat, Aktywny, DoZaplaty, Zaplacono) values (" +
              i + ", 1, " + std::to_string(magId) + ", 45352, 45350, " + i + ", " + std::to_string(termin) + ", '" +
              nr + "', " + std::to_string(typ) + ", " + std::to_string(formaPlat) + ", 1, " +
              std::to_string(doZaplaty) + ", " + std::to_string(zaplacono) + ")");
    b.ExecSQL("insert into DokKontr (DokId, KontrId) values (" + i + ", " + std::to_string(kontrId) + ")");
  }
  // Invoices 121 and 122 and correction 123 of kontrId, numbered nr/121,
  // nr/122 and Knr/123, that cancel out to the grosz: 0.01 + 0.53 - 0.54 is
  // a little below 0 as a floating sum, 0 in whole grosze.
  static void ZeroWGroszach(TTRVBazaDanych& b, int kontrId, const std::string& nr) {
    Dokument(b, 121, kontrId, nr + "/121", 31, -0.01, 7);
    Dokument(b, 122, kontrId, nr + "/122", 31, -0.53, 7);
    Dokument(b, 123, kontrId, "K" + nr + "/123", 32, 0.54, 7);
  }
  // A document of warehouse 1 dated 1 March 2024 (DataDod 28 February, 14
  // days: payment date 13 March) with the open amount kwota.
  void Dok(int id, int kontrId, const std::string& nr, double kwota, int typ = 31) {
    Przygotuj([&](TTRVBazaDanych& b) { Dokument(b, id, kontrId, nr, typ, -kwota, 14); });
  }
  // The edition's window on the database dane fills, exporting to wymiana.
  template <class T>
  T* OtworzNaDanych(const std::function<void(TTRVBazaDanych&)>& dane) {
    Przygotuj(dane);
    T* f = Otworz<T>();
    f->EdKatalogWymiany->SetText(wymiana);
    return f;
  }
  // The window on the demo database, started without an error.
  template <class T>
  T* OtworzDemo() {
    Przygotuj([](TTRVBazaDanych& b) { TRVWypelnijDemo(&b); });
    T* f = Otworz<T>();
    EXPECT_TRUE(TakeExceptions().empty());
    f->EdKatalogWymiany->SetText(wymiana);
    return f;
  }

  // ---- the person's steps of a run
  // The supplier's row (F2), or "Wszyscy kontrahenci" (F3) for kontrId < 0.
  void WybierzDostawce(int kontrId) { NaWykazDostawcow(script, kontrId); }
  static std::set<int> Wiersze(TFmTRVWykazFakturNierozliczonychFK* w) { return IdyWierszy(w); }
  // The unpaid window: checks the rows shown, clicks the marks of the ids
  // given, then "Eksportuj zobowiązania" (F2), or Esc with anuluj.
  void Oznacz(std::set<int> widoczne, std::vector<int> ids, bool anuluj = false) {
    script.OnModal([widoczne, ids, anuluj](TCustomForm* okno) {
      auto* w = dynamic_cast<TFmTRVWykazFakturNierozliczonychFK*>(okno);
      ASSERT_NE(w, nullptr);
      EXPECT_EQ(Wiersze(w), widoczne);
      EXPECT_TRUE(static_cast<bool>(w->Lista->OnWydrukWgSzablonu)) << "the settlements printout is the list's";
      ZaznaczIdy(w, ids);
      PressKey(w, anuluj ? VK_ESCAPE : VK_F2);
    });
  }
  // The unpaid window: the rows shown, the marks, then sql (a change made
  // after the choice) and "Eksportuj zobowiązania".
  void OznaczIZmien(std::set<int> widoczne, std::vector<int> ids, std::string sql) {
    script.OnModal([this, widoczne, ids, sql](TCustomForm* o) {
      auto* w = dynamic_cast<TFmTRVWykazFakturNierozliczonychFK*>(o);
      ASSERT_NE(w, nullptr);
      EXPECT_EQ(Wiersze(w), widoczne);
      ZaznaczIdy(w, ids);
      Sql(sql);
      PressKey(w, VK_F2);
    });
  }
  // The unpaid window: the rows shown go to pokazane, "*" marks every row,
  // then "Eksportuj zobowiązania" (F2).
  void OznaczWszystkie(std::set<int>& pokazane) {
    script.OnModal([&pokazane](TCustomForm* okno) {
      auto* w = dynamic_cast<TFmTRVWykazFakturNierozliczonychFK*>(okno);
      ASSERT_NE(w, nullptr);
      pokazane = Wiersze(w);
      w->GrDane->SetFocus();
      PressKey(w->GrDane, VK_MULTIPLY, TShiftState(), "*");
      PressKey(w, VK_F2);
    });
  }
  // A run over all suppliers with every row shown marked and the end
  // message accepted; answers the rows shown.
  std::set<int> EksportWszystkich(TCustomForm* f, const std::string& plik) {
    std::set<int> pokazane;
    WybierzDostawce(-1);
    OznaczWszystkie(pokazane);
    script.AnswerBox(IDOK);
    Eksport(f, plik);
    return pokazane;
  }
  // The demo's unpaid transfer documents: 1 to 5, 9 and the fruit
  // wholesaler's 11 to 15.
  static std::set<int> DemoPrzelewy() { return {1, 2, 3, 4, 5, 9, 11, 12, 13, 14, 15}; }
  // After a demo run over all suppliers: the demo's unpaid transfer
  // documents each settled in full, and the same run again finds nothing
  // left to pay, the file keeping tresc.
  void DemoRozliczoneWCalosci(TCustomForm* f, const std::string& plik, const std::string& tresc) {
    EXPECT_EQ(Platnosci().size(), 11u);
    EXPECT_EQ(Wartosc("select count(*) from Dok where DokId in (1, 2, 3, 4, 5, 9, 11, 12, 13, 14, 15)"
                      " and round(Zaplacono, 2) = round(DoZaplaty, 2)"),
              "11");
    PonownieNicDoZaplaty(f, plik, tresc);
  }
  // The unpaid window shows no row; the person leaves it with Esc.
  void NicDoZaplaty() {
    script.OnModal([](TCustomForm* okno) {
      auto* w = dynamic_cast<TFmTRVWykazFakturNierozliczonychFK*>(okno);
      ASSERT_NE(w, nullptr);
      EXPECT_TRUE(Wiersze(w).empty());
      PressKey(w, VK_ESCAPE);
    });
  }
  // "Eksport" (F2) with the file accepted in the save dialog.
  void Eksport(TCustomForm* f, const std::string& plik) {
    script.AcceptFile(plik);
    PressKey(f, VK_F2);
    Application->ProcessMessages();
  }
  // A run over all suppliers: widoczne shown and ids marked in the unpaid
  // window, the message boxes answered in turn, every answer used.
  void EksportOdpowiadajac(TCustomForm* f, const std::string& plik, std::set<int> widoczne, std::vector<int> ids,
                           std::initializer_list<int> odpowiedzi) {
    WybierzDostawce(-1);
    Oznacz(std::move(widoczne), std::move(ids));
    for (int o : odpowiedzi) script.AnswerBox(o);
    Eksport(f, plik);
    script.VerifyAllUsed();
  }
  // The chosen documents exported by the window's steps alone: the file
  // accepted and opened, the options read from the controls, the transfers
  // one by one or combined, the file closed.
  void EksportBezOkien(pelt::TFPeltBase* f, const std::string& plik, bool laczac) {
    script.AcceptFile(plik);
    ASSERT_TRUE(f->OtworzPlikEksportu());
    f->Opcje = f->OpcjeZKontrolek();
    if (laczac)
      f->EksportujLaczac(nullptr);
    else
      f->EksportujPojedynczo(nullptr);
    f->ZamknijPlikEksportu();
  }
  // A run that ends well: its end message, answered OK, is all it shows,
  // and it raises no error.
  void EksportZakonczony(TCustomForm* f, const std::string& plik) {
    script.AnswerBox(IDOK);
    Eksport(f, plik);
    script.VerifyAllUsed();
    ASSERT_EQ(Teksty(), std::vector<std::string>{"Eksport zobowiązań zakończono"});
    EXPECT_TRUE(TakeExceptions().empty());
  }
  // A combined run in which the supplier dostawca sums below zero: its
  // warning (caption "UWAGA") that the invoices are not sent, then the end
  // of the run, both answered OK.
  void EksportZUjemnaSuma(TCustomForm* f, const std::string& plik, const std::string& dostawca) {
    script.AnswerBox(IDOK);
    script.AnswerBox(IDOK);
    Eksport(f, plik);
    script.VerifyAllUsed();
    ASSERT_EQ(Teksty(), (std::vector<std::string>{"Suma płatności wybranych faktur dostawcy:\n" + dostawca +
                                                      "\njest ujemna. Faktury nie zostaną wysłane.",
                                                  "Eksport zobowiązań zakończono"}));
    EXPECT_EQ(script.boxes[0].Caption, "UWAGA");
  }
  // The same run again finds nothing left to pay: no file is asked for and
  // the file keeps tresc.
  void PonownieNicDoZaplaty(TCustomForm* f, const std::string& plik, const std::string& tresc) {
    script.Clear();
    script.Install();
    WybierzDostawce(-1);
    NicDoZaplaty();
    PressKey(f, VK_F2);
    Application->ProcessMessages();
    script.VerifyAllUsed();
    EXPECT_TRUE(script.dialogs.empty()) << "no file is asked for";
    EXPECT_EQ(ReadFile(plik), tresc);
  }

  // ---- the database after a run
  // The payments (type 51) with the documents they settle, in the order of their ids.
  std::vector<std::string> Platnosci() {
    return Kolumna("select RozliczanyDokId from Dok D, Rozlicza R where D.DokId = R.DokId and D.TypDok = 51"
                   " order by D.DokId");
  }
  // The one-by-one or combined operation on the chosen documents as the run
  // driver calls it; answers the bytes written under the temporary name,
  // after "stop:" when the run aborted silently.
  std::string Wykonaj(pelt::TFPeltBase* f, const std::string& plik, const std::vector<int>& ids, bool laczac) {
    f->WybraneDokumenty.Clear();
    for (int id : ids) f->WybraneDokumenty.Add(id);
    script.AcceptFile(plik);
    EXPECT_TRUE(f->OtworzPlikEksportu());
    f->Opcje = f->OpcjeZKontrolek();
    f->Rozliczone.clear();
    std::string wynik;
    try {
      laczac ? f->EksportujLaczac(nullptr) : f->EksportujPojedynczo(nullptr);
    } catch (const EAbort&) {
      wynik = "stop:";
    }
    f->ZamknijPlikEksportu();
    return wynik + ReadFile(NazwaTymczasowa(plik));
  }
  std::string Pojedynczo(pelt::TFPeltBase* f, const std::string& plik, const std::vector<int>& ids) {
    return Wykonaj(f, plik, ids, false);
  }
  // PolGrosza's documents of supplier kontrId exported one by one: each
  // amount stands in the file as tekst writes it and is settled as the same
  // whole grosz.
  void SprawdzPolGrosza(pelt::TFPeltBase* f, const std::string& plik, int kontrId,
                        const std::function<std::string(const TPolGrosza&)>& tekst) {
    std::vector<int> ids;
    for (const TPolGrosza& p : PolGrosza()) {
      Przygotuj([&](TTRVBazaDanych& b) {
        Dokument(b, p.id, kontrId, "FG/" + std::to_string(p.id), 31, -p.kwota, 14);
      });
      ids.push_back(p.id);
    }
    const std::string bajty = Pojedynczo(f, plik, ids);
    for (const TPolGrosza& p : PolGrosza()) {
      SCOPED_TRACE(p.kwota);
      EXPECT_NE(bajty.find(tekst(p)), std::string::npos) << bajty;
      EXPECT_EQ(Rozliczenie(p.id), p.rozliczenie);
    }
  }
  // The settled amount of a document, to 4 decimals.
  std::string Rozliczenie(int rozliczany) {
    return Wartosc("select printf('%.4f', R.Rozliczenie) from Dok D, Rozlicza R where D.DokId = R.DokId"
                   " and D.TypDok = 51 and R.RozliczanyDokId = " + std::to_string(rozliczany));
  }
  // The documents of ZeroWGroszach each settled at its own amount.
  void ZeroWGroszachRozliczone() {
    EXPECT_EQ(Platnosci(), (std::vector<std::string>{"121", "122", "123"}));
    EXPECT_EQ(Rozliczenie(121), "-0.0100");
    EXPECT_EQ(Rozliczenie(123), "0.5400");
  }
  std::string PolePlatnosci(int rozliczany, const std::string& pole) {
    return Wartosc("select D." + pole + " from Dok D, Rozlicza R where D.DokId = R.DokId and D.TypDok = 51"
                   " and R.RozliczanyDokId = " + std::to_string(rozliczany));
  }
  std::string TekstPlatnosci(int rozliczany, int znaczenie) {
    return Wartosc("select T.Tekst from Dok D, Rozlicza R, TekstDok T where D.DokId = R.DokId and D.TypDok = 51"
                   " and T.DokId = D.DokId and R.RozliczanyDokId = " + std::to_string(rozliczany) +
                   " and T.Znaczenie = " + std::to_string(znaczenie));
  }
  // The fields of the payment settling rozliczany, each with its value.
  void PolaPlatnosci(int rozliczany, const std::vector<std::pair<std::string, std::string>>& pola) {
    for (const auto& [pole, wartosc] : pola) EXPECT_EQ(PolePlatnosci(rozliczany, pole), wartosc) << pole;
  }
  // Its texts by their meaning.
  void TekstyPlatnosci(int rozliczany, const std::vector<std::pair<int, std::string>>& teksty) {
    for (const auto& [znaczenie, tekst] : teksty) EXPECT_EQ(TekstPlatnosci(rozliczany, znaczenie), tekst) << znaczenie;
  }
  std::vector<std::string> PlikiWymiany() { return Pliki(wymiana); }
  // The lines of a file, each without its CR LF.
  static std::vector<std::string> Linie(const std::string& tresc) {
    std::vector<std::string> linie;
    for (size_t p = 0, k; (k = tresc.find("\r\n", p)) != std::string::npos; p = k + 2)
      linie.push_back(tresc.substr(p, k - p));
    return linie;
  }

  // Every caption fits and the panel's rows lie above the command bar.
  static void SprawdzWyglad(TWinControl* f, TWinControl* panel) {
    EXPECT_EQ(Przyciete(f), std::vector<std::string>{});
    NadPaskiemPolecen(panel);
  }

  // Every caption of the window's labels, check boxes and group boxes fits
  // its control; answers the captions that do not.
  static std::vector<std::string> Przyciete(TWinControl* rodzic) {
    std::vector<std::string> zle;
    for (int i = 0; i < rodzic->GetControlCount(); ++i) {
      TControl* c = rodzic->GetControls(i);
      if (auto* w = dynamic_cast<TWinControl*>(c)) {
        auto dalej = Przyciete(w);
        zle.insert(zle.end(), dalej.begin(), dalej.end());
      }
      if (!c->GetVisible()) continue;
      QWidget* widget = c->Widget();
      if (!widget) continue;
      QFontMetrics m(widget->font());
      const std::string tekst = c->GetText();
      if (tekst.empty()) continue;
      const int szerokosc = m.horizontalAdvance(QString::fromStdString(tekst));
      int miejsce = c->GetWidth();
      if (dynamic_cast<TCheckBox*>(c)) miejsce -= 22;  // the box and its gap
      if (dynamic_cast<TGroupBox*>(c)) miejsce -= 16;
      if (szerokosc > miejsce) zle.push_back(c->GetName() + ": " + tekst);
      // Nothing reaches beyond its parent.
      if (c->GetLeft() + c->GetWidth() > rodzic->GetClientWidth())
        zle.push_back(c->GetName() + " reaches beyond " + rodzic->GetName());
    }
    return zle;
  }

  std::string wymiana;
};

}  // namespace trvtest
