// Every operation a right guards, reached by a user without that right
// through each path that leads to it (its key, its button's handler, its menu
// item, the element's own save from another window, the operation called on
// its own): nothing stored changes, and the refusal, where one is shown, is
// the one of the operation's own window.
#include "context/Dwykazy.h"
#include "context/Utrvkcen.h"
#include "controls/Cfgparam.h"
#include "controls/Velstbtn.h"
#include "devices/Dtrvkasa.h"
#include "devices/Ftrvfmka.h"
#include "devices/Utrvster.h"
#include "exchange/labels/Utrvetyk.h"
#include "goods/Dtrvtow.h"
#include "goods/catalogue/Dtrvart.h"
#include "goods/catalogue/Ftrvfmar.h"
#include "goods/catalogue/Ftrvnroz.h"
#include "goods/windows/Ftrvfmtw.h"
#include "prices/Dtrvliha.h"
#include "stock/Dtrvmag.h"
#include "tests/support/NaNastepnymOknie.h"
#include "tests/support/UiTestSupport.h"
#include "tests/support/Wiersze.h"
#include "tests/support/WykazOknaTestSupport.h"
#include "trvdb/Trvbaza.h"
#include "trvdb/Trvprawa.h"
#include "vcl/ui/ComCtrls.h"
#include "vcl/ui/Menus.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace trvtest;

namespace {

// Runs a table of guarded operations, each for a user given only the listed rights, and compares
// the stored rows before and after. Stan takes the snapshot, FormularzKasy reaches an operation
// through the device's form, and ZapiszKase saves the device module directly, turning a raised
// refusal into text; the article rows call the goods modules themselves. A refusal can thus arrive
// as an exception or as a message box, and the loop at the end brings both to one string. Each row
// sets its rights before its path runs.
class PrawaOperacji : public BazaWykazowTest {
protected:
  void SetUp() override {
    BazaWykazowTest::SetUp();
    baza->SetBlokadaMigracjiWag(true);
    // These hooks are installed before any module is built, as the article form and the wizard
    // used below belong to the goods side.
    ZainstalujWartosciTowaruDlaPozycji();
    ZainstalujKarteTowaru();
    ZainstalujEtykietyKartyTowaru();
    ZainstalujHarmonogramKartyTowaru();
    ZainstalujUstawieniaMagazynu();
    baza->ExecSQLSkrypt(
        "insert into Magazyn (MagId, Nazwa) values (1, 'Sklep przy Rynku 12');"
        "insert into Asort (AsId, Nazwa) values (1, 'Odzież'), (2, 'Napoje');"
        "insert into JM (JMId, Nazwa, Precyzja) values (1, 'szt.', 0);"
        "insert into Vat (Stawka) values (2300);"
        "insert into Kasa (KasaId, MagId, Numer, Nazwa, Rodzaj, Typ, Stanowisko, Aktywny) values "
        "(6, 1, 2, 'Ventro przy kasie 2', 3, 'DF_VENTRO_7', '', 1);"
        "insert into KasPar (KasaId, ParNazwa, ParWartosc) values (6, 'TrybA', '0'), (6, 'StawkaA', '1'),"
        "(6, 'TrybB', '0'), (6, 'StawkaB', '0');"
        "insert into Przydzial (KasaId, AsId) values (6, 1);"
        "insert into Artykul (ArtId, ArtNazwa) values (1, 'Koszula');"
        "insert into Towar (TowId, Nazwa, Kod, Skrot, JMId, AsId, TypTowaru, ArtId, Aktywny, Stawka, CenaDet)"
        " values (1, 'Koszula XS', '20000', 'KOSZULA XS', 1, 1, 0, 1, 1, 2300, 99.99);");
    ventro.Nazwa = "Ventro";
    ventro.NazwaKodowa = "DF_VENTRO_7";
    ventro.KontekstBiblioteki = 6;
    // Names are computed from the number: an even one gives Tryb, an odd one Stawka, and each pair
    // shares a letter. So 0 to 3 give TrybA, StawkaA, TrybB and StawkaB, the names stored in
    // KasPar; for 3, 3 % 2 = 1 and 'A' + 3 / 2 is 'B'. Another configuration or a higher number
    // returns 0, meaning no parameter.
    ventro.TRVDLLParametr = [](int konfiguracja, int nr, AnsiString& nazwa, AnsiString& tytul, AnsiString& domyslna,
                               AnsiString& minimum, AnsiString& maksimum, int& tag) {
      if (konfiguracja != 501 || nr > 3) return 0;
      nazwa = (nr % 2 ? "Stawka" : "Tryb") + std::string(1, static_cast<char>('A' + nr / 2));
      tytul = nazwa;
      domyslna = "0";
      minimum = "0";
      maksimum = "1";
      tag = 1;
      return 4;
    };
    sterowniki.Add(&ventro);
    wykazy = MakeDataModule<TDmTRVWDWykazy>(nullptr, &sterowniki, baza.get(), nullptr);
    wykazy->WczytajUstawienia();
  }
  void TearDown() override {
    // The last row of the table leaves the head office mode on, so it is switched off before the
    // base class cleans up. The checks cover a SetUp that stopped before the modules existed.
    if (wykazy && wykazy->KontrolaCentralna) wykazy->KontrolaCentralna->ZarzTowK = false;
    BazaOknaTest::TearDown();
  }
  // What the operations could change.
  std::string Stan() {
    // Each query is ordered, so equal contents always give equal text. A new device would show in
    // the first part and a new size in the last.
    return Wiersze(*baza, "select KasaId, Nazwa, Aktywny from Kasa order by KasaId") + " / " +
           Wiersze(*baza, "select ParNazwa, ParWartosc from KasPar order by ParNazwa") + " / " +
           Wiersze(*baza, "select KasaId, AsId from Przydzial order by AsId") + " / " +
           Wiersze(*baza, "select TowId, Nazwa from Towar order by TowId");
  }
  // The device's form, its step, then left without saving.
  void FormularzKasy(const std::function<void(TFmTRVFormularzKasy*)>& krok) {
    auto k = MakeDataModule<TDmTRVKasa>(nullptr, wykazy.get());
    k->Wczytaj(6);
    // Queued before Edytuj, which opens the form modally. The state is refreshed before the step,
    // so that a row reads the buttons as they are at that moment.
    NaNastepnymOknie<TFmTRVFormularzKasy>(script, [krok](auto* fm) {
      Application->ProcessMessages();
      PressKey(fm, VK_F11);
      fm->UstawStan();
      krok(fm);
      if (fm->GetModalResult() == mrNone) fm->SetModalResult(mrCancel);
    });
    k->Edytuj();
  }
  // The device saved by another window, after zmien; the refusal's text.
  std::string ZapiszKase(bool nowa, const std::function<void(TDmTRVKasa*)>& zmien) {
    auto k = MakeDataModule<TDmTRVKasa>(nullptr, wykazy.get());
    if (nowa) {
      // A new device gets a number and a name first, so that it is the missing right, not an empty
      // field, that stops the save.
      k->Nowy();
      k->UstawNumer(9);
      k->UstawNazwe("Nowa kasa");
    } else {
      k->Wczytaj(6);
    }
    zmien(k.get());
    // An empty result means only that nothing was raised, not that the changes were stored: a save
    // may drop the fields the user has no right to, and the snapshot is what shows that.
    try {
      k->Zapisz();
    } catch (const std::exception& e) {
      return e.what();
    }
    return {};
  }
  static TMStatusButton* Przycisk(TFmTRVFormularzKasy* fm, const char* nazwa) { return fm->StatBar->FindButton(nazwa); }

  TTRVSterownik ventro{5};
  TList sterowniki;
};

TEST_F(PrawaOperacji, WithoutTheRightNothingStoredChangesByAnyPath) {
  const std::string bezPrawa1 = "Brak uprawnień: „" + NazwaUprawnienia(1) + "”";
  const std::string bezPrawa55 = "Brak uprawnień: „" + NazwaUprawnienia(55) + "”";
  // The words appear twice because the loop joins the box's caption, a colon and its text, and
  // this text itself begins with the same words.
  const std::string bezPrawa12 = "Brak uprawnień: Brak uprawnień na zakładanie innych kartotek niż \"prasa\"";
  struct Przypadek {
    const char* operacja;
    // What the user holds, not what is missing: {55} tests the lack of right 1, {} the lack of 55,
    // and {11} the lack of 12.
    std::vector<int> prawa;
    bool centrala;                  // the head office manages the goods
    std::function<std::string()> droga;  // the refusal raised, if any
    std::string komunikat;          // the refusal, shown or raised ("": none)
  };
  const std::vector<Przypadek> przypadki = {
      {"device parameters on: Insert", {55}, false,
       [&] {
         FormularzKasy([&](TFmTRVFormularzKasy* fm) {
           PressKey(fm, VK_INSERT);
           // Yes is queued for the question on saving, so the form really tries to save and the
           // unchanged snapshot is not due to an abandoned edit.
           script.AnswerBox(IDYES);
           PressKey(fm, VK_F2);
         });
         return std::string();
       },
       ""},
      {"device parameters on: the button's handler", {55}, false,
       [&] {
         FormularzKasy([&](TFmTRVFormularzKasy* fm) {
           EXPECT_FALSE(Przycisk(fm, "Ins")->GetEnabled());
           // The disabled button cannot be clicked, so its handler is called directly; this shows
           // that the handler keeps to the right by itself and does not lean on the button's
           // state.
           fm->PrzyciskStatusu(Przycisk(fm, "Ins"), true, true);
           script.AnswerBox(IDYES);
           PressKey(fm, VK_F2);
         });
         return std::string();
       },
       ""},
      {"device parameters off: Delete", {55}, false,
       [&] {
         FormularzKasy([&](TFmTRVFormularzKasy* fm) {
           EXPECT_FALSE(Przycisk(fm, "Del")->GetEnabled());
           // Both ways to switch a parameter off are tried in one visit, the key and then the
           // handler, before the save.
           PressKey(fm, VK_DELETE);
           fm->PrzyciskStatusu(Przycisk(fm, "Del"), true, true);
           script.AnswerBox(IDYES);
           PressKey(fm, VK_F2);
         });
         return std::string();
       },
       ""},
      {"device's fields and parameters: the element saved by another window", {55}, false,
       [&] {
         // The user may change neither the name nor the parameter by this path. The save raises
         // nothing, and both changes must be absent from the snapshot.
         return ZapiszKase(false, [](TDmTRVKasa* k) {
           k->UstawNazwe("Ventro zmieniona");
           k->CfgWlasne->GetParams()->GetParams(3)->SetAsString("1");
         });
       },
       ""},
      {"device's assortments: the element saved by another window", {}, false,
       [&] { return ZapiszKase(false, [](TDmTRVKasa* k) { k->Przydzialy = {1, 2}; }); }, bezPrawa55},
      {"new device: the element saved by another window", {55}, false,
       [&] { return ZapiszKase(true, [](TDmTRVKasa*) {}); }, bezPrawa1},
      {"new sizes of an article: the article form's menu", {11}, false,
       [&] {
         // The answer is queued first because the refusal box is modal and appears while the menu
         // item is being handled.
         script.AnswerBox(IDOK);
         auto a = MakeDataModule<TDmTRVArtykul>(nullptr, wykazy.get());
         a->Wczytaj(1);
         NaNastepnymOknie<TFmTRVFormularzArtykulu>(script, [](auto* fm) {
           fm->DodajNowy->Click();
           fm->SetModalResult(mrCancel);
         });
         a->Edytuj();
         return std::string();
       },
       bezPrawa12},
      {"new sizes of an article: the wizard on its own", {11}, false,
       [&] {
         script.AnswerBox(IDOK);
         auto a = MakeDataModule<TDmTRVArtykul>(nullptr, wykazy.get());
         a->Wczytaj(1);
         // The wizard is called without the article form, so it has to check the right itself; it
         // reports that 0 sizes were added.
         EXPECT_EQ(DodajRozmiaryArtykulu(a.get()), 0);
         return std::string();
       },
       bezPrawa12},
      {"new sizes of an article: the head office manages the goods", {11, 12, 78}, true,
       [&] {
         // All the rights needed are held here, so only the head office mode stops the wizard. It
         // returns 0 silently, and no box answer is queued.
         auto a = MakeDataModule<TDmTRVArtykul>(nullptr, wykazy.get());
         a->Wczytaj(1);
         EXPECT_EQ(DodajRozmiaryArtykulu(a.get()), 0);
         return std::string();
       },
       ""},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.operacja);
    // The script is cleared and installed again for each row, so a box left from the previous row
    // cannot pass for this one's refusal.
    script.Clear();
    script.Install();
    Prawa(p.prawa);
    wykazy->KontrolaCentralna->ZarzTowK = p.centrala;
    const std::string przed = Stan();
    std::string komunikat = p.droga();
    // Only boxes with the refusal's caption count; a question on saving is passed over. A box
    // found here replaces the text the path returned.
    for (const auto& b : script.boxes)
      if (b.Caption == "Brak uprawnień") komunikat = b.Caption + ": " + b.Text;
    EXPECT_EQ(Stan(), przed);
    EXPECT_EQ(komunikat, p.komunikat);
  }
}

}  // namespace
