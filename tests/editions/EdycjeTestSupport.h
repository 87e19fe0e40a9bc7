#pragma once
// The second-generation editions' windows on a real database: TRV_DB points
// to a fresh database in the test's folder; the firm, suppliers and
// documents are put there before the window connects; every modal window of
// a run is driven by its keys as a person would.
#include "contractors/Ftrvwyko.h"
#include "controls/Velgrid.h"
#include "controls/Velstbtn.h"
#include "editions/feltra/Fmain.h"
#include "export/Dtrvlifk.h"
#include "export/Ftrvlifk.h"
#include "export/Orxkwoty.h"
#include "framework/Ftrvprgr.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Mexcept.h"
#include "tests/export/PlatnosciTestSupport.h"
#include "tests/export/PolGroszaTestSupport.h"
#include "tests/export/PrzebiegOknaTestSupport.h"
#include "tests/support/OknoNaBazie.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/DateUtils.h"

#include <QFontMetrics>
#include <QWidget>
#include <QImage>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace trvtest {

class EdycjaTest : public CzytaPlatnosci<OknoNaBazie<TForm>> {
protected:
  void SetUp() override {
    OknoNaBazie::SetUp();
    wymiana = tmp.Folder("Wymiana");
    archiwum = (tmp.Path() / "Archiwum").string();
  }
  static void Firma(TTRVBazaDanych& b, const std::string& konto = "61 1090 1014 0000 0712 1981 2874") {
    for (auto [nazwa, wartosc] : {std::pair<std::string, std::string>{"Nazwa1", "Dunmo Sp. z o.o."},
                                  {"Nazwa2", "Dział płatności"},
                                  {"Ulica", "Główna 1"},
                                  {"Kod", "00-001"},
                                  {"Miasto", "Łódź"},
                                  {"Konto", konto}})
      b.ExecSQL("insert into Konfig (ParGrupa, ParNazwa, ParWartosc) values ('Firma', '" + nazwa + "', '" + wartosc +
                "')");
    b.ExecSQL("insert into Magazyn (MagId, Nazwa) values (1, 'Główny')");
    b.ExecSQL("insert into Magazyn (MagId, Nazwa) values (2, 'Drugi')");
  }
  static void Dostawca(TTRVBazaDanych& b, int id, const std::string& nazwa, const std::string& naPrzelewie1,
                       const std::string& skrot, const std::string& ulica, const std::string& kod,
                       const std::string& miasto, const std::string& konto) {
    b.ExecSQL("insert into Kontrahent (KontrId, Nazwa, NaPrzelewie1, Skrot, Ulica, Kod, Miasto, Konto, Dostawca,"
              " Aktywny, Staly) values (" +
              std::to_string(id) + ", '" + nazwa + "', '" + naPrzelewie1 + "', '" + skrot + "', '" + ulica + "', '" +
              kod + "', '" + miasto + "', '" + konto + "', 1, 1, 1)");
  }
  // A purchase document of warehouse 2.
  static void Dokument(TTRVBazaDanych& b, int id, int kontrId, const std::string& nr, int typ, double doZaplaty,
                       int termin = 14) {
    DokumentZakupu(b, 2, id, kontrId, nr, typ, doZaplaty, termin);
  }

  template <class T>
  T* Start() {
    T* f = Otworz<T>();
    EXPECT_TRUE(TakeExceptions().empty());
    f->EdKatalogWymiany->SetText(wymiana);
    f->EdKatalogArchiwum->SetText(archiwum);
    // Transfers are the form the fixture pays with.
    f->FiltrFormPlatnosci.UstawStan(1, 1);
    return f;
  }

  // ---- the modal windows of a run
  // The supplier's row (F2), or "Wszyscy kontrahenci" (F3) for kontrId < 0.
  void Dostawca(int kontrId) { NaWykazDostawcow(script, kontrId); }
  static std::set<int> Wiersze(TFmTRVWykazFakturNierozliczonychFK* w) { return IdyWierszy(w); }
  // The unpaid window: the rows shown, every row marked, "Eksportuj zobowiązania".
  void Oznacz(std::set<int> widoczne) {
    script.OnModal([widoczne](TCustomForm* o) {
      auto* w = dynamic_cast<TFmTRVWykazFakturNierozliczonychFK*>(o);
      ASSERT_NE(w, nullptr);
      EXPECT_EQ(Wiersze(w), widoczne);
      ZaznaczIdy(w, {widoczne.begin(), widoczne.end()});
      PressKey(w, VK_F2);
    });
  }
  // The unpaid window shows no row; the person leaves it with Esc.
  void NicDoOznaczenia() {
    script.OnModal([](TCustomForm* o) {
      auto* w = dynamic_cast<TFmTRVWykazFakturNierozliczonychFK*>(o);
      ASSERT_NE(w, nullptr);
      EXPECT_EQ(w->Lista->GetIlosc(), 0);
      PressKey(w, VK_ESCAPE);
    });
  }
  // The amounts dialog with its proposed amounts: OK.
  void Kwoty(int wierszy) {
    script.OnModal([wierszy](TCustomForm* o) {
      auto* d = dynamic_cast<TORXZmianaKwot*>(o);
      ASSERT_NE(d, nullptr);
      EXPECT_EQ(d->DokGrid->GetRows(), wierszy);
      PressKey(d, VK_F2);
    });
  }

  // "Eksport" (F2) with the file plik of wymiana accepted in the save dialog.
  void Eksport(pelt1::TFPeltBase* f, const std::string& plik) {
    script.AcceptFile(wymiana + "/" + plik);
    PressKey(f, VK_F2);
    Application->ProcessMessages();
  }
  // "Eksport" with the closing message acknowledged; every scripted turn is used.
  void EksportDoKonca(pelt1::TFPeltBase* f, const std::string& plik) {
    script.AnswerBox(IDOK);
    Eksport(f, plik);
    script.VerifyAllUsed();
  }
  // PolGrosza's documents of supplier 101 exported one by one through the
  // windows to plik of wymiana: each amount stands in the file as tekst
  // writes it and is settled as the same whole grosz.
  void SprawdzPolGrosza(pelt1::TFPeltBase* f, const std::string& plik,
                        const std::function<std::string(const TPolGrosza&)>& tekst) {
    TakeExceptions();
    script.boxes.clear();
    f->CBLaczZobowDostawcy->SetChecked(false);
    Dostawca(101);
    std::set<int> ids;
    for (const TPolGrosza& p : PolGrosza()) ids.insert(p.id);
    Oznacz(ids);
    Kwoty(static_cast<int>(ids.size()));
    EksportDoKonca(f, plik);
    EXPECT_TRUE(TakeExceptions().empty());
    const std::string bajty = ReadFile(wymiana + "/" + plik);
    for (const TPolGrosza& p : PolGrosza()) {
      SCOPED_TRACE(-p.kwota);
      EXPECT_NE(bajty.find(tekst(p)), std::string::npos) << bajty;
      EXPECT_EQ(Wartosc("select printf('%.4f', Rozliczenie) from Rozlicza where RozliczanyDokId = " +
                        std::to_string(p.id)),
                p.rozliczenie);
    }
  }

  // Every caption of the window's controls fits its control.
  static void NapisyMieszczaSie(TWinControl* rodzic) {
    for (int i = 0; i < rodzic->GetControlCount(); ++i) {
      TControl* c = rodzic->GetControls(i);
      if (!c->GetVisible()) continue;
      AnsiString napis;
      if (auto* cb = dynamic_cast<TCheckBox*>(c)) napis = cb->GetCaption();
      if (auto* l = dynamic_cast<TLabel*>(c)) napis = l->GetCaption();
      if (auto* g = dynamic_cast<TGroupBox*>(c)) napis = g->GetCaption();
      if (!napis.empty()) {
        QWidget* w = c->GetHandle();
        ASSERT_NE(w, nullptr) << c->GetName();
        const int szerokosc = QFontMetrics(w->font()).horizontalAdvance(QString::fromStdString(napis));
        // A check box's caption stands right of its box.
        const int zapas = dynamic_cast<TCheckBox*>(c) ? 24 : 0;
        EXPECT_LE(szerokosc + zapas, c->GetWidth()) << c->GetName() << ": " << napis;
        // A label runs into no control right of it on its row.
        if (dynamic_cast<TLabel*>(c))
          for (int j = 0; j < rodzic->GetControlCount(); ++j) {
            TControl* s = rodzic->GetControls(j);
            if (s == c || s->GetLeft() <= c->GetLeft() || s->GetTop() >= c->GetTop() + 16 ||
                s->GetTop() + s->GetHeight() <= c->GetTop())
              continue;
            EXPECT_LE(c->GetLeft() + szerokosc, s->GetLeft()) << c->GetName() << " runs into " << s->GetName();
          }
      }
      if (auto* w = dynamic_cast<TWinControl*>(c)) NapisyMieszczaSie(w);
    }
  }

  std::string wymiana, archiwum;
};

}  // namespace trvtest
