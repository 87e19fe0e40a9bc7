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
#include "tests/support/OknoNaBazie.h"
#include "tests/support/PartieZapisu.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/DateUtils.h"

#include <QFontMetrics>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace trvtest {

// Open amounts of half a grosz and what a run makes of them: whole grosze,
// halves away from zero, in the file (as złoty or as grosze) and in the
// settlement.
struct TPolGrosza {
  int id;
  double kwota;
  const char* zlote;
  const char* grosze;
  const char* rozliczenie;
};
inline const std::vector<TPolGrosza>& PolGrosza() {
  static const std::vector<TPolGrosza> t = {{901, 100.005, "100.01", "10001", "-100.0100"},
                                            {902, 2.675, "2.68", "268", "-2.6800"},
                                            {903, 1.005, "1.01", "101", "-1.0100"},
                                            {904, 1234.565, "1234.57", "123457", "-1234.5700"}};
  return t;
}

class PeltTest : public OknoNaBazie<TCustomForm> {
protected:
  void SetUp() override {
    OknoNaBazie::SetUp();
    wymiana = (tmp.Path() / "Wymiana").string();
    std::filesystem::create_directories(wymiana);
  }
  void Sql(const std::string& sql) {
    Przygotuj([&](TTRVBazaDanych& b) { b.ExecSQLSkrypt(sql); });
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

  // ---- the person's steps of a run
  // The supplier's row (F2), or "Wszyscy kontrahenci" (F3) for kontrId < 0.
  void WybierzDostawce(int kontrId) {
    script.OnModal([kontrId](TCustomForm* okno) {
      auto* w = dynamic_cast<TFmTRVWykazKontrahentow*>(okno);
      ASSERT_NE(w, nullptr);
      if (kontrId < 0) {
        PressKey(w, VK_F3);
        return;
      }
      ASSERT_TRUE(w->Lista->Znajdz(kontrId, -1));
      PressKey(w, VK_F2);
    });
  }
  static std::set<int> Wiersze(TFmTRVWykazFakturNierozliczonychFK* w) {
    std::set<int> k;
    for (int i = 0; i < w->Lista->GetIlosc(); ++i) {
      w->Lista->UstawIndeks(i);
      k.insert(w->Lista->GetId());
    }
    return k;
  }
  // The unpaid window: checks the rows shown, clicks the marks of the ids
  // given, then "Eksportuj zobowiązania" (F2), or Esc with anuluj.
  void Oznacz(std::set<int> widoczne, std::vector<int> ids, bool anuluj = false) {
    script.OnModal([widoczne, ids, anuluj](TCustomForm* okno) {
      auto* w = dynamic_cast<TFmTRVWykazFakturNierozliczonychFK*>(okno);
      ASSERT_NE(w, nullptr);
      EXPECT_EQ(Wiersze(w), widoczne);
      EXPECT_TRUE(static_cast<bool>(w->Lista->OnWydrukWgSzablonu)) << "the settlements printout is the list's";
      for (int id : ids) {
        ASSERT_TRUE(w->Lista->Znajdz(id, -1)) << id;
        const TRect r = w->GrDane->CellRect(0, w->Lista->GetIndeks());
        ClickAt(w->GrDane, r.Left + 8, (r.Top + r.Bottom) / 2);
      }
      PressKey(w, anuluj ? VK_ESCAPE : VK_F2);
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

  // ---- the database after a run
  // The payments (type 51) with the documents they settle, in the order of their ids.
  std::vector<std::string> Platnosci() {
    return Kolumna("select RozliczanyDokId from Dok D, Rozlicza R where D.DokId = R.DokId and D.TypDok = 51"
                   " order by D.DokId");
  }
  // The one-by-one operation on the chosen documents as the run driver
  // calls it; answers the bytes written under the temporary name.
  std::string Pojedynczo(pelt::TFPeltBase* f, const std::string& plik, const std::vector<int>& ids) {
    f->WybraneDokumenty.Clear();
    for (int id : ids) f->WybraneDokumenty.Add(id);
    script.AcceptFile(plik);
    EXPECT_TRUE(f->OtworzPlikEksportu());
    f->Opcje = f->OpcjeZKontrolek();
    f->Rozliczone.clear();
    f->EksportujPojedynczo(nullptr);
    f->ZamknijPlikEksportu();
    return ReadFile(NazwaTymczasowa(plik));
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
  std::string PolePlatnosci(int rozliczany, const std::string& pole) {
    return Wartosc("select D." + pole + " from Dok D, Rozlicza R where D.DokId = R.DokId and D.TypDok = 51"
                   " and R.RozliczanyDokId = " + std::to_string(rozliczany));
  }
  std::string TekstPlatnosci(int rozliczany, int znaczenie) {
    return Wartosc("select T.Tekst from Dok D, Rozlicza R, TekstDok T where D.DokId = R.DokId and D.TypDok = 51"
                   " and T.DokId = D.DokId and R.RozliczanyDokId = " + std::to_string(rozliczany) +
                   " and T.Znaczenie = " + std::to_string(znaczenie));
  }
  std::vector<std::string> PlikiWymiany() { return Pliki(wymiana); }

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
