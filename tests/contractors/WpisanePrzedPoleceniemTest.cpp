// The windows that save, print or compute take what is still being typed:
// for each control a command uses (an edit, a single-field editor, a grid's
// cell editor, a configuration grid, a spin), a value typed into it and left
// unaccepted, then the command's key (save, OK, a move, an insert, an arrow),
// and the value in the data or in the window's own result: the back
// office's forms, dialogs and wizards, one row per control and command.
#include "admin/Dtrvkraj.h"
#include "admin/Dtrvuzyt.h"
#include "admin/Dtrvwal.h"
#include "admin/Ftrvfmkr.h"
#include "admin/Ftrvfmuz.h"
#include "admin/Ftrvfmwa.h"
#include "admin/Ftrvkurs.h"
#include "admin/Ftrvprow.h"
#include "admin/Ftrvpzcw.h"
#include "context/Dwykazy.h"
#include "context/Ftrvltek.h"
#include "context/Utrvdlog.h"
#include "context/Utrvkcen.h"
#include "contractors/Dtrvkont.h"
#include "contractors/Dtrvkthp.h"
#include "contractors/Ftrvfmkp.h"
#include "contractors/Ftrvkont.h"
#include "contractors/Ftrvnrej.h"
#include "controls/Cfgparam.h"
#include "controls/Msection.h"
#include "controls/Ucstgrid.h"
#include "controls/Umheader.h"
#include "controls/Velgrid.h"
#include "controls/Velstbtn.h"
#include "devices/Dtrvharm.h"
#include "devices/Dtrvkasa.h"
#include "devices/Dtrvlika.h"
#include "devices/Dtrvwaga.h"
#include "devices/Ftrvfmka.h"
#include "devices/Ftrvwyka.h"
#include "devices/Utrvster.h"
#include "documents/Ftrvzdat.h"
#include "exchange/labels/Dtrvdret.h"
#include "exchange/print/Dtrvdruk.h"
#include "exchange/labels/Ftrvprzet.h"
#include "exchange/labels/Utrvetyk.h"
#include "documents/Utrvzdat.h"
#include "framework/Ftrvhsrw.h"
#include "framework/Ftrvprot.h"
#include "goods/Dtrvtow.h"
#include "goods/classification/Dtrvpara.h"
#include "goods/classification/Ftrvedfl.h"
#include "goods/barcodes/Dtrvkw.h"
#include "goods/barcodes/Ftrvfmkw.h"
#include "goods/catalogue/Dtrvart.h"
#include "goods/catalogue/Dtrvasor.h"
#include "goods/catalogue/Ftrvfmar.h"
#include "goods/catalogue/Ftrvnroz.h"
#include "goods/catalogue/Ftrvfmas.h"
#include "goods/catalogue/Ftrvzgas.h"
#include "goods/catalogue/Utrvzgas.h"
#include "goods/classification/Dtrvkatg.h"
#include "goods/classification/Dtrvwzor.h"
#include "goods/classification/Ftrvfmkt.h"
#include "goods/classification/Ftrvfmpa.h"
#include "goods/classification/Ftrvfmwz.h"
#include "goods/classification/Ftrvparf.h"
#include "goods/classification/Ftrvpars.h"
#include "goods/barcodes/Dtrvlikw.h"
#include "goods/windows/Dtrvlitw.h"
#include "goods/windows/Ftrvfmtw.h"
#include "goods/windows/Ftrvkodt.h"
#include "prices/Dtrvharm.h"
#include "prices/Dtrvliha.h"
#include "prices/Dtrvrkas.h"
#include "stock/Dtrvjm.h"
#include "prices/Ftrvdtwy.h"
#include "prices/Ftrvfmha.h"
#include "prices/Ftrvfmsk.h"
#include "prices/Ftrvgczk.h"
#include "prices/Ftrvgmar.h"
#include "prices/Ftrvgnmr.h"
#include "prices/Utrvrabw.h"
#include "qx7data/Kmquery.h"
#include "qx7print/Mprinter.h"
#include "stock/Dtrvmag.h"
#include "tests/prices/HarmTestSupport.h"
#include "tests/devices/SterownikiTestSupport.h"
#include "tests/support/BazaUiTest.h"
#include "tests/support/NaNastepnymOknie.h"
#include "tests/support/NaOknieDoEsc.h"
#include "tests/support/OknaTestSupport.h"
#include "tests/support/PdfTools.h"
#include "tests/support/TestDb.h"
#include "tests/support/UiTestSupport.h"
#include "tests/support/Wiersze.h"
#include "trvdb/Trvbaza.h"
#include "trvdb/Trvhaslo.h"
#include "vcl/core/DateUtils.h"
#include "vcl/ui/Buttons.h"
#include "vcl/ui/ComCtrls.h"
#include "vcl/ui/StdCtrls.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace trvtest;

namespace {

// Prices exactly as typed.
class BezKoncowek : public TTRVMarzownikTowaru {
public:
  // Gives the price back unchanged whatever the rate, so a typed 10,40 is stored as 10.4 and the
  // expected values need no rounding rule.
  Extended DociagnijCene(StawkaVat, Extended cena, Extended) override { return cena; }
};

// Chooses the case of Wykonaj that prepares the data, opens the window and reads the result.
// Several values open the same form in a different setting: KartaTowaru, KartaTowaruCentrali,
// EtykietaTowaru and MarzeAsortymentu all use the goods card. The switch has no default, so a
// value without a case would just give an empty result.
enum class Okno {
  KartaTowaru,
  Kontrahent,
  KursWaluty,
  WarunekFiltru,
  ParametrTowaru,
  ParametrSklepow,
  Harmonogram,
  Urzadzenie,
  WykazUrzadzen,
  ZestawGastro,
  ZakresDat,
  Uzytkownik,
  StalyKlient,
  Asortyment,
  Kraj,
  RodzajeWysylki,
  NumeryRejestracyjne,
  CenySprzedazyGrupowo,
  KodWazony,
  Artykul,
  CenaZakupuGrupowo,
  NarzucanieMarzy,
  Kategoria,
  WydrukEtykiet,
  NoweRozmiary,
  Wzorzec,
  Waluta,
  KodTowaru,
  GrupaSklepow,
  KartaTowaruCentrali,
  EtykietaTowaru,
  MarzeAsortymentu
};

// One row of the test's table. The rows are filled by position, so the order of the fields
// matters, and the last four have defaults so that a row for a plain edit can stop at the expected
// text.
struct Wpis {
  Okno okno;
  // The component name looked up on the window. Kategoria and WydrukEtykiet reach their editor
  // through a member instead, and there the name only labels a failure.
  const char* kontrolka;
  const char* tekst;
  // The command's key. Zero stands for a click on the arrow button and is understood only by
  // Kategoria. CenaZakupuGrupowo does not use this key: it presses the shortcut of its window's OK
  // button.
  WORD klawisz;
  TShiftState shift;
  // What reaches the data: a statement's first value, or the window's own result.
  const char* sql;
  // Compared as text, so the form of a number counts: a statement gives "7.5" with a point, while
  // a value read from a window or through FloatToStr has a comma, as in "12,4".
  const char* wynik;
  // A grid's cell typed into (row, column); -1 for other controls.
  int wiersz = -1;
  // Stays -1 where the case finds the column itself: the goods' discounts, the schedule's prices
  // and the pattern's quantities look it up by name, and the devices window uses column 1.
  int kolumna = -1;
  // The devices window: its operation and the parameter typed into; other
  // grids: the row that shows this text (-1 above).
  int operacja = 0;
  // For the schedule's price grid and the pattern's lines this names the column instead. In the
  // devices window null has a meaning of its own: the row types a schedule entry's hour or minute,
  // not a parameter.
  const char* parametr = nullptr;
};

// Runs the table of commands on one database. Wykonaj opens the window of a row and types with
// Wpisz, which leaves the value unaccepted, then presses the key. The outcome is either returned
// by Wykonaj or read from the database by the row's statement.
class WpisanePrzedPoleceniem : public BazaUiTest {
protected:
  void SetUp() override {
    BazaUiTest::SetUp();
    ZainstalujKarteTowaru();
    ZainstalujKarteKoduTowaru();
    ZainstalujWageKoduTowaru();
    ZainstalujEtykietyKartyTowaru();
    ZainstalujHarmonogramKartyTowaru();
    ZainstalujUstawieniaMagazynu();
    // The exact-price factory replaces the current one before any window is opened. The earlier
    // factory is kept for TearDown.
    poprzednia = UstawFabrykeMarzownikow([](TDmTRVWDWykazy*, std::uint8_t) { return new BezKoncowek(); });
    // The cases of Wykonaj load these records by fixed id: goods 10, customer 31, currency 2,
    // parameters 5 and 6, device 2, set 201, user 2. Values here also show up in expected results,
    // such as the exchange rate 3.92 with spread 0.02, so a change has to be followed into the
    // table.
    baza->ExecSQLSkrypt(
        "insert into Asort (AsId, Nazwa) values (3, 'Napoje');"
        "insert into JM (JMId, Nazwa, Precyzja) values (1, 'szt.', 0);"
        "insert into Vat (Stawka) values (2300), (800), (500), (-1);"
        "insert into Towar (TowId, Nazwa, Skrot, Kod, AsId, JMId, TypTowaru, Stawka, CenaEw, CenaDet, CenaHurt,"
        " CenaDod, CenaNoc, PoziomCen, Aktywny, Indeks2, Rezerwa2, Zmiana) values"
        " (10, 'Sok jabłkowy 1 l', 'Sok jab 1l', '5900001000014', 3, 1, 0, 2300, 7, 10, 9, 9.5, 11, 0, 1, '10.32',"
        " '0;0;0.05;0.1', 45000.5);"
        "insert into Kontrahent (KontrId, Nazwa, NIP, Dostawca, Odbiorca, Aktywny, KodKarty, Staly, TermWaznKarty,"
        " PoziomRabatu) values (31, 'Jan Kowalski', '', 0, 1, 1, '123', 0, 46752, 2);"
        "insert into Waluta (WalId, Kod, Nazwa, Kurs, KursZak, Spread, SpreadZak, Znaczenie, Aktywny) values"
        " (1, 'PLN', 'Złoty polski', 1, 1, 0, 0, 1, 1), (2, 'USD', 'Dolar amerykański', 3.95, 3.9, 0.01, 0, 2, 1);"
        "insert into KursWaluty (WalId, Data, KursZr, Spread, Kurs, NrTabeli) values"
        " (2, 45004, 3.92, 0.02, 3.9984, '003/A/NBP/2023');"
        "insert into Parametr (ParId, Nazwa, TypPar, WartMin, WartMax) values (5, 'Długość w cm', 1, 0, 100),"
        " (6, 'Kolor', 0, 0, 0);"
        "insert into ParWartosc (ParId, Wartosc, KolejnoscListy, Tekst) values (6, 0, 1, 'czarny'), (6, 2, 2, 'biały'),"
        " (6, 1, 3, 'czerwony');"
        "insert into KthParam (KthParId, Kolejnosc, Nazwa, Wymagany) values (1, 0, 'Region', 0);"
        "insert into KthParWartosc (KPWId, KthParId, Kolejnosc, Tekst) values (10, 1, 0, 'Północ'),"
        " (11, 1, 1, 'Południe');"
        // Devices: a till and a fiscal printer with their drivers' parameters.
        "insert into Magazyn (MagId, Nazwa) values (1, 'Sklep przy Rynku 12');"
        "insert into Kasa (KasaId, MagId, Numer, Nazwa, Rodzaj, Typ, Stanowisko, Aktywny) values"
        " (1, 1, 1, 'Kasa przy wejściu', 1, 'ELZAB', 'KASA-01', 1),"
        " (2, 1, 7, 'Posnet Thermal HD', 3, 'DF_POSNET', 'KASA-01', 1);"
        "insert into KasPar (KasaId, ParNazwa, ParWartosc) values (2, 'KolejnoscStawek0', '2300'),"
        " (2, 'KolejnoscStawek1', '2300'), (2, 'KopiaParagonu', '1'), (2, 'Szuflada', '0');"
        // A gastronomy set of two components.
        "insert into Towar (TowId, Nazwa, Kod, Aktywny, Stawka, CenaDet, Zmiana) values"
        " (201, 'Zestaw obiadowy dnia', '2000000002011', 1, 800, 35, 45000.5),"
        " (211, 'Zupa pomidorowa z ryżem', '2000000002110', 1, 800, 8.5, 45000.5),"
        " (221, 'Kotlet schabowy z ziemniakami', '2000000002219', 1, 800, 24.9, 45000.5);"
        "insert into SkladnikWzorca (SkWzId, TowIdWzorca, Nazwa, Kolejnosc, Ilosc, Cena, Obowiazkowy, Aktywny)"
        " values (301, 201, 'Zupa dnia', 0, 1, 8.5, 1, 1), (302, 201, 'Danie główne', 1, 1, 24.9, 1, 1);"
        "insert into TowarSkladnika (SkWzId, TowId, Kolejnosc, Domyslny) values (301, 211, 0, 1), (302, 221, 0, 1);"
        // A cashier at the till.
        "insert into Uzytkownik (UzId, Identyfikator, Nazwisko, Aktywny, NrKasjera, KodKasjera) values"
        " (2, 'kasia', 'Katarzyna Wójcik', 1, 12, '5901234123457');"
        "insert into Uprawnienie (UzId, Rodzaj) values (2, 57), (2, 60), (2, 1);"
        "insert into PowiazanieUz (UzId, RodzajPow, Id) values (2, 1000, 1);"
        // A country with two rates.
        "insert into Kraj (KrajId, WalId, Kod, Nazwa) values (2, 2, 'DE', 'Niemcy');"
        "insert into KrajStawka (KrajId, Stawka) values (2, 2200), (2, 700);"
        // A producer the customer has a discount of, and his vehicles.
        "insert into Kontrahent (KontrId, Nazwa, Producent, Odbiorca, Dostawca, Aktywny) values"
        " (40, 'Wedel', 1, 0, 0, 1);"
        "insert into OdbProd (OdbId, ProdId, RabatProd) values (31, 40, 0.074);"
        "insert into Odbiorca (KontrId, TowId, RabatTow, StalaCena) values (31, 10, 0.126, null);"
        "insert into KontrOpis (KontrId, Znaczenie, Tekst) values (31, 31, 'KR12345;WA 777');"
        // A weighed-barcode format and an article.
        "insert into KodWazony (KWId, Prefix, Nazwa, CzescStala, WartoscWKodzie, DodKontrola, PrecyzjaWKodzie)"
        " values (1, 21, 'Wędliny i sery', 5, 0, 1, 3);"
        "insert into Artykul (ArtId, ArtNazwa) values (1, 'Koszula flanelowa');"
        // A category with the colour and the length, its default 25.
        "insert into Kategoria (KatId, Nazwa) values (4, 'Obuwie');"
        "insert into KatParam (KatId, ParId, Kolejnosc, WartDom) values (4, 6, 1, 0), (4, 5, 2, 25);"
        // A shirt in size XS of a category whose code takes the size.
        "insert into Kontrahent (KontrId, Nazwa, KodKontr, Producent) values (30, 'Szwalnia Łódź', '77', 1);"
        "insert into Parametr (ParId, Nazwa, TypPar, WartMin, WartMax) values (7, 'Rozmiar', 0, 0, 0);"
        "insert into ParWartosc (ParId, Wartosc, KolejnoscListy, Tekst) values (7, 1, 1, 'S'), (7, 2, 2, 'M'),"
        " (7, 3, 3, 'L');"
        "insert into Kategoria (KatId, Nazwa) values (5, 'Koszule');"
        "insert into KatParam (KatId, ParId, Kolejnosc, WartDom) values (5, 7, 1, 1);"
        "insert into Zasob (Tabela, Id, Typ, Sciezka) values (1012, 5, 'Format', '2000<1x7>'),"
        " (1012, 5, 'ParRozmiar', '7');"
        "insert into Artykul (ArtId, ArtNazwa) values (2, 'Koszula');"
        "insert into Towar (TowId, Nazwa, Kod, Skrot, JMId, AsId, TypTowaru, ArtId, KatId, Producent, Aktywny,"
        " Stawka, CenaEw, CenaDet, CenaHurt, CenaNoc, CenaDod, Zmiana) values (1, 'Koszula XS', '20000',"
        " 'KOSZULA XS', 1, 3, 0, 2, 5, 30, 1, 2300, 60, 99.99, 99.99, 99.99, 99.99, 45000.5);");
    // Both services are emptied first, which returns the earlier ones for TearDown. The installs
    // come after that, since emptying later would remove them again.
    poprzednieRabaty = UstawRabatyKontrahenta({});
    poprzednieUslugi = UstawUslugiCennika({});
    ZainstalujRabatyKontrahenta();
    ZainstalujCennikKontrahenta();
    baza->SetBlokadaMigracjiWag(true);
    TowaryHarmonogramu(*baza);
    Prawa(prawa);
    // The driver list is filled before the context object is built, because its constructor is
    // given the address of the list.
    Sterowniki();
    wykazy = MakeDataModule<TDmTRVWDWykazy>(nullptr, &sterowniki, baza.get(), nullptr);
    wykazy->GetParam(363, true)->SetAsInteger(0);
    // The starting settings of the whole table. A case that changes one of them for its own window
    // has to set it back, as the cases for parameters 0 and 96 do, or the rows after it run under
    // other settings.
    for (const auto& [nr, wartosc] : std::initializer_list<std::pair<int, const char*>>{
             {0, "0"}, {1, "1"}, {2, "0"}, {3, "0"}, {4, "0"}, {59, "0"}, {22, "0"}, {23, "0"}, {63, "0"}, {322, "1"},
             {41, "1"}, {45, "1"}, {142, "1"}, {135, "1"}, {136, "1"}, {137, "1"}})
      wykazy->GetParam(nr, true)->SetAsString(wartosc);
    // Replaces the names of the card types with a fixed list of three, so they do not depend on
    // the settings of the database. The earlier source of names goes back in TearDown.
    poprzednieKarty = UstawNazwyTypowKart([](TDmTRVWDWykazy*, std::vector<AnsiString>& n) {
      n = {"Brązowa", "Srebrna", "Złota"};
    });
  }
  // The till's driver with a daily report parameter of its import, the
  // fiscal printer's with two of its own.
  void Sterowniki() {
    // Each driver is set up before it joins the list. The list holds the addresses of the two
    // members and does not own them, so they have to stay in place as long as the context object
    // uses them.
    trvtest::UstawKaseElzab(kasa);
    trvtest::UstawDrukarkePosnet(drukarka);
    sterowniki.Add(&kasa);
    sterowniki.Add(&drukarka);
  }
  // The replaced services are held outside the fixture and would reach into the next test, so the
  // earlier ones go back before the base closes the database.
  void TearDown() override {
    UstawUslugiCennika(poprzednieUslugi);
    UstawRabatyKontrahenta(poprzednieRabaty);
    UstawNazwyTypowKart(poprzednieKarty);
    UstawFabrykeMarzownikow(poprzednia);
    BazaUiTest::TearDown();
  }
  // The text typed into the window's control as a person does, not accepted.
  static void Wpisz(TCustomForm* f, const char* nazwa, const std::string& tekst, int wiersz = -1, int kolumna = -1) {
    // A missing name and a component that cannot take the focus both end here with the name in the
    // message. The assertion leaves only this helper, not the caller, so the row's key is still
    // pressed afterwards and may add failures of its own.
    auto* k = dynamic_cast<TWinControl*>(f->FindComponent(nazwa));
    ASSERT_NE(k, nullptr) << nazwa;
    WpiszDo(f, k, tekst, wiersz, kolumna);
  }
  // Types into a control already found. It activates the control, opens the cell when a row is
  // given, replaces the old text and stops there: no Enter and no change of focus, since the
  // command pressed next has to take the value by itself.
  static void WpiszDo(TCustomForm* f, TWinControl* k, const std::string& tekst, int wiersz = -1, int kolumna = -1) {
    const std::string nazwa = k->GetName();
    TRVAktywujKontrolke(k);
    Application->ProcessMessages();
    // The keys are sent to the form and land in whichever control is active. Without this check a
    // control that refused the focus would let the text go into another one, and the row would
    // fail for a misleading reason.
    ASSERT_EQ(TRVAktywnaKontrolka(f), k) << nazwa;
    // Only a grid with a row of 0 or more gets a cell opened. With -1, also the answer of a failed
    // search by text, the selection stays where it was.
    if (auto* g = dynamic_cast<TMCustomGrid*>(k); g && wiersz >= 0) {
      g->SetSelRow(wiersz);
      g->SetSelCol(kolumna);
      Application->ProcessMessages();
      // Selecting the cell may already have opened its editor, so it is opened only when it is
      // closed.
      if (!g->GetEditorMode()) g->SetEditorMode(true);
      ASSERT_TRUE(g->GetEditorMode()) << nazwa;
    }
    // An open cell editor has its text selected: Del there may be the window's command.
    auto* g = dynamic_cast<TMCustomGrid*>(k);
    // A grid with an open cell is edited through its inner editor, a plain edit directly. What is
    // left over gives null here and is cleared by keys below.
    TCustomEdit* e = g && g->GetEditorMode() ? g->GetInplaceEditor() : dynamic_cast<TCustomEdit*>(k);
    if (e) {
      e->SelectAll();
    } else {
      // Twelve Backspaces and twelve Deletes clear up to twelve characters on either side of the
      // caret, wherever it stands. A longer starting value would leave a remainder in front of or
      // behind the typed text.
      for (int i = 0; i < 12; ++i) PressKey(f, VK_BACK);
      for (int i = 0; i < 12; ++i) PressKey(f, VK_DELETE);
    }
    TypeText(f, tekst);
  }
  // The text a window's edit or single-field editor shows.
  static std::string Pokazany(TCustomForm* f, const char* nazwa) {
    // The text comes as the control formats it, which is why a typed 25 is expected back as
    // "25,00" and a typed 3 as "3,00 %". A name that is neither kind of control gives an empty
    // text.
    AnsiString t;
    if (auto* e = dynamic_cast<TMEditor*>(f->FindComponent(nazwa)))
      e->DoGetText(0, 0, t);
    else if (auto* c = dynamic_cast<TCustomEdit*>(f->FindComponent(nazwa)))
      t = c->GetText();
    return t;
  }
  // The row of a grid that shows the text in one of its cells.
  static int WierszZTekstem(TMCustomGrid* g, const char* tekst) {
    // Searches row by row and returns the first match, so the text has to be unique in the grid.
    // DoGetText takes the column before the row. With no match the answer is -1, and WpiszDo then
    // opens no cell.
    for (int r = 0; r < g->GetRows(); ++r)
      for (int c = 0; c < g->GetCols(); ++c) {
        AnsiString t;
        g->DoGetText(c, r, t);
        if (t == tekst) return r;
      }
    return -1;
  }
  // The row of a configuration grid's parameter.
  static int WierszParametru(TMCfgGrid* g, const char* nazwa) {
    // Matches the parameter's own name, not the text the grid shows. Without a match the answer is
    // -1, and then no cell is opened for typing.
    for (int r = 0; r < g->GetRows(); ++r)
      if (g->RowToParam(r)->GetName() == nazwa) return r;
    return -1;
  }
  // The element of the id loaded and its form typed into as the row says;
  // every question answered yes, then the row's key.
  template <class Dm, class Fm>
  void WpiszWFormularzu(const Wpis& w, int id) {
    // Serves the windows that need no preparation beyond loading one record. The handler is
    // registered before Edytuj, because that call returns only after the form has closed. The
    // result is left in the database for the row's statement.
    auto e = MakeDataModule<Dm>(nullptr, wykazy.get());
    e->Wczytaj(id);
    NaOknie<Fm>(script, [&](Fm* f) {
      Wpisz(f, w.kontrolka, w.tekst, w.wiersz, w.kolumna);
      // The answer is queued before the key, since the question appears while the key is still
      // being handled.
      script.AnswerBox(IDYES);
      PressKey(f, w.klawisz, w.shift);
    });
    e->Edytuj();
  }
  // The window of the row opened, typed into and given the key; what it keeps of its own.
  std::string Wykonaj(const Wpis& w) {
    // Stays empty in the cases that leave their value in the database, and the row then brings a
    // statement. The handlers fill it by reference while the window is open, which works because
    // the call that shows the window returns before this method does.
    std::string wynik;
    switch (w.okno) {
      case Okno::KartaTowaru: {
        auto t = MakeDataModule<TDmTRVTowar>(nullptr, wykazy.get());
        t->Wczytaj(10);
        NaOknie<TFmTRVFormularzTowaru>(script, [&](TFmTRVFormularzTowaru* f) {
          Wpisz(f, w.kontrolka, w.tekst, w.wiersz, w.kolumna);
          script.AnswerBox(IDYES);
          PressKey(f, w.klawisz, w.shift);
          Application->ProcessMessages();
        });
        t->Edytuj();
        // Without a statement: what the control shows when the card is opened again.
        if (!w.sql) {
          // The card is loaded again into a new module, so the text shown comes from the database
          // and not from the object just edited.
          auto znowu = MakeDataModule<TDmTRVTowar>(nullptr, wykazy.get());
          znowu->Wczytaj(10);
          NaOknie<TFmTRVFormularzTowaru>(script, [&](TFmTRVFormularzTowaru* f) { wynik = Pokazany(f, w.kontrolka); });
          znowu->Edytuj();
        }
        break;
      }
      case Okno::Kontrahent: {
        auto k = MakeDataModule<TDmTRVKontrahent>(nullptr, wykazy.get());
        k->Wczytaj(31);
        auto f = std::make_unique<TFmTRVFormularzKontrahenta>(nullptr, k.get());
        f->OdswiezKontrolki();
        // The form is shown without a modal loop, so the test presses the keys itself and can read
        // the contractor's data while the form is still open.
        f->Show();
        f->PgCtrl->SetActivePage(f->TsOdbiorca);
        int wiersz = w.wiersz, kolumna = w.kolumna;
        // The name is a char pointer. Comparing it with a std::string compares the texts, where
        // two pointers would compare addresses.
        const bool towary = w.kontrolka == std::string("GrTowary");
        if (w.parametr) {
          // The grid is activated and its messages are handled before its cells are searched, so
          // the search sees it in the state in which it is typed into.
          TRVAktywujKontrolke(dynamic_cast<TControl*>(f->FindComponent(w.kontrolka)));
          Application->ProcessMessages();
          wiersz = WierszZTekstem(dynamic_cast<TMCustomGrid*>(f->FindComponent(w.kontrolka)), w.parametr);
        }
        // The goods' discount column.
        if (towary)
          for (int i = 0; i < f->HdTowary->GetActiveSectionCount(); ++i)
            if (f->HdTowary->GetActiveSections(i)->GetName() == "RabatTow") kolumna = i;
        Wpisz(f.get(), w.kontrolka, w.tekst, wiersz, kolumna);
        // Only the save asks a question. For the arrows and Ctrl+F7 no answer is queued, as it
        // would be left over for a later box.
        if (w.klawisz == VK_F2) script.AnswerBox(IDYES);
        PressKey(f.get(), w.klawisz, w.shift);
        Application->ProcessMessages();
        if (w.parametr && !towary) {
          // The producer's discount the arrows leave.
          Extended x = -1;
          // The discount is kept as a fraction. A typed 15 becomes 0,16 after Ctrl+Up and 0,14
          // after Ctrl+Down, so the arrow moved the typed value by one percent and not the stored
          // 0.074. The starting -1 matches no row.
          k->GetRabatyProducentowOdbiorcy()->PodajRabat(40, x);
          wynik = FloatToStr(static_cast<double>(x));
        } else {
          // Descriptions 5 and 6 hold the age and the parent card. Both are reported with a bar
          // between them, so "42|" also shows that the other field stayed empty.
          wynik = std::string(k->GetOpis(5)) + "|" + std::string(k->GetOpis(6));
        }
        f.reset();
        break;
      }
      case Okno::NumeryRejestracyjne: {
        auto k = MakeDataModule<TDmTRVKontrahent>(nullptr, wykazy.get());
        k->Wczytaj(31);
        auto f = std::make_unique<TFmTRVFormularzKontrahenta>(nullptr, k.get());
        f->OdswiezKontrolki();
        f->Show();
        // The plates window is opened by Ctrl+N below, so its handler has to be waiting before
        // that key.
        NaNastepnymOknie<TFmTRVNumeryRejestracyjne>(script, [&](TFmTRVNumeryRejestracyjne* d) {
          Wpisz(d, w.kontrolka, w.tekst, w.wiersz, w.kolumna);
          PressKey(d, w.klawisz, w.shift);
        });
        PressKey(f.get(), 'N', TShiftState{ssCtrl});
        // The 31 here is the kind of description and only happens to equal the customer's id. The
        // two stored plates fill rows 0 and 1, the new one is typed into row 2, and the stored
        // text comes back in order: "KR12345;PO 5KL22;WA 777".
        wynik = k->GetOpis(31);
        f.reset();
        break;
      }
      case Okno::KursWaluty: {
        // Each rate row saves a rate for day 45002, so the one left by the row before is removed
        // first. The rate of day 45004 stays and supplies the values that are not typed.
        baza->ExecSQL("delete from KursWaluty where cast(Data as integer) = 45002");
        auto usd = MakeDataModule<TDmTRVWaluta>(nullptr, wykazy.get());
        usd->Wczytaj(2);
        NaOknie<TFmTRVFormularzWaluty>(script, [&](TFmTRVFormularzWaluty* f) {
          // Ctrl+S below is meant for the grid of rates, so the focus goes there first.
          f->AktywujKontrolke(f->GrKursy);
          NaNastepnymOknie<TFmTRVKursWaluty>(script, [&](TFmTRVKursWaluty* d) {
            d->DtpData->SetDate(TDateTime(45002));
            // The first F2 only accepts the date, and the rate fields are typed into after it. The
            // rate follows the typed part: 3.9 with spread 0.02 gives 3.9 * 1.02 = 3.978. Typing
            // the rate 3.95 works backwards to 3.95 / 1.02 = 3.8725.
            PressKey(d, VK_F2);
            Wpisz(d, w.kontrolka, w.tekst, w.wiersz, w.kolumna);
            PressKey(d, w.klawisz, w.shift);
          });
          PressKey(f, 'S', TShiftState{ssCtrl});
          script.AnswerBox(IDYES);
          PressKey(f, VK_F2);
        });
        usd->Edytuj();
        break;
      }
      case Okno::WarunekFiltru: {
        auto p = MakeDataModule<TDmTRVParametr>(nullptr, wykazy.get());
        p->Wczytaj(5);
        TVelSetOfIntegers warunek;
        // Two numbers make a range, here 50 to 80. A typed upper end of 60 gives "50,60". A typed
        // lower end of 90 lies above 80, and the condition comes back as the single value 90.
        warunek.Add(50);
        warunek.Add(80);
        NaNastepnymOknie<TFmTRVEdycjaFiltru>(script, [&](TFmTRVEdycjaFiltru* d) {
          Wpisz(d, w.kontrolka, w.tekst, w.wiersz, w.kolumna);
          PressKey(d, w.klawisz, w.shift);
        });
        EdytujWarunekParametru(&warunek, p.get());
        for (int i = 0; i < warunek.GetCount(); ++i) wynik += (i ? "," : "") + std::to_string(warunek.GetValues(i));
        break;
      }
      case Okno::ParametrTowaru:
        // The rows build on each other: the first text replaces the second colour, and the next
        // one goes into row 3, the line after the three stored values.
        WpiszWFormularzu<TDmTRVParametr, TFmTRVFormularzParametru>(w, 6);
        break;
      case Okno::Harmonogram: {
        // A new promotion of both scopes on milk, tomorrow 9:00 to the third day 12:00, the sales period its own.
        SetClock([] { return kDzis + EncodeTime(10, 20, 30, 0); });
        // Each row makes a promotion of its own. Those of the rows before are deleted, prices
        // first, because the price statements look through all sales entries and would also find
        // the old ones.
        baza->ExecSQL("delete from HarmCeny");
        baza->ExecSQL("delete from HarmWpis");
        auto e = ElementHarmonogramu(wykazy.get(), -1, 1);
        auto f = PokazFormularzHarmonogramu(e.get());
        f->EdNazwa->SetText("Promocja majowa");
        // Setting the text from code is followed by the form's own change handler, called by hand,
        // so that the name reaches the data as it would after typing.
        f->ZmianaKontrolki(f->EdNazwa);
        for (TCheckBox* c : {f->CbZakupu, f->CbSprzedazy}) {
          c->SetChecked(true);
          f->ZmianaKontrolki(c);
        }
        for (TDmTRVHarmWpis* h : {f->GetWpisZakupu(), f->GetWpisSprzedazy()}) {
          // Both entries run from 9:00 of the first day to 12:00 of the third, which gives
          // "9-12,9-12" when nothing is typed. Each hour row changes one of these four numbers.
          h->SetWaznyOd(Moment(1, 9, 0));
          h->SetWaznyDo(Moment(3, 12, 0));
          h->DodajTowar(120, -1);
        }
        f->KolejnoscTowarow->Dodaj(120, -1);
        f->OdswiezKontrolki();
        // Gives the sales scope a period of its own. That is why 14 typed as the purchase start
        // gives "14-12,9-12", with the sales hours unchanged.
        Click(f->CbOkresCenSp);
        // A price grid's cell: the column of the section named.
        const int kolumna = w.parametr ? f->HdCeny->GetActiveIndexOfSection(
                                             f->HdCeny->SectionByName(w.parametr)->GetIndex())
                                       : w.kolumna;
        Wpisz(f.get(), w.kontrolka, w.tekst, w.wiersz, kolumna);
        if (w.klawisz == VK_F4) {
          // The printout's line of the milk: the price it shows.
          const std::string pdf = tmp.File("harmonogram.pdf");
          // The printer is pointed at a file before the preview opens, so its print button writes
          // a PDF the test can read back.
          wykazy->GetDrukarka()->Drukarka->SetPdfFileName(pdf);
          NaNastepnymOknie<TMPrintPreview>(script, [](TMPrintPreview* podglad) { Click(podglad->BtnDrukuj); });
          PressKey(f.get(), w.klawisz, w.shift);
          const std::string tekst = PdfText(pdf);
          const auto od = tekst.find("Mleko łaciate");
          const std::string linia = od == std::string::npos ? tekst : tekst.substr(od, tekst.find('\n', od) - od);
          // Returns the typed price when the milk's line contains it. Otherwise the line itself is
          // returned, or the whole text if the milk is missing, so that a failure shows what was
          // printed.
          wynik = linia.find(w.tekst) != std::string::npos ? w.tekst : linia;
          f.reset();
          // This branch leaves the case early, so it has to release the form and put the clock
          // back on its own, just as the end of the case does.
          SetClock(nullptr);
          break;
        }
        script.AnswerBox(IDYES);
        PressKey(f.get(), w.klawisz, w.shift);
        // Purchase, then sales: the hours of the start and the end as written.
        for (TDmTRVHarmWpis* h : {f->GetWpisZakupu(), f->GetWpisSprzedazy()}) {
          const std::string id = std::to_string(h->GetId());
          // The times are read as stored, as day numbers with a fraction, and only the hour is
          // kept: 9:00 is .375 of a day and comes out as 9.
          const double od = std::stod(PierwszaWartosc(*baza, "select WaznyOd from HarmWpis where HarmId = " + id));
          const double d = std::stod(PierwszaWartosc(*baza, "select WaznyDo from HarmWpis where HarmId = " + id));
          wynik += (wynik.empty() ? "" : ",") + std::to_string(HourOf(TDateTime(od))) + "-" +
                   std::to_string(HourOf(TDateTime(d)));
        }
        f.reset();
        SetClock(nullptr);
        break;
      }
      case Okno::Urzadzenie:
        // Device 2 is the fiscal printer. Its rates are stored in hundredths of a percent, so 8
        // typed into the second row of GrStawki is expected as 800.
        WpiszWFormularzu<TDmTRVKasa, TFmTRVFormularzKasy>(w, 2);
        break;
      case Okno::WykazUrzadzen: {
        // The operation over the marked till, or a schedule entry's time.
        const bool plan = w.parametr == nullptr;
        auto harmonogram = MakeDataModule<TDmTRVHarmonogramSerKas>(nullptr, wykazy.get());
        // The schedule is passed only for the rows without a parameter. The others run the
        // operation on the marked device and leave it null.
        auto l = MakeDataModule<TDmTRVListaKas>(nullptr, wykazy.get(), static_cast<std::uint8_t>(w.operacja),
                                                plan ? harmonogram.get() : nullptr, nullptr, nullptr);
        std::unique_ptr<TFmTRVWykazKas> o(dynamic_cast<TFmTRVWykazKas*>(l->UtworzWykaz(5)));
        o->Inicjuj(true);
        // The window object is already at hand, so the handler ignores the form it is given and
        // works on that object.
        script.OnModal([&](TCustomForm*) {
          Application->ProcessMessages();
          int wiersz = -1;
          if (!plan) {
            o->AktywujKontrolke(o->GrDane);
            // The first device is marked before the parameter's row is looked up, since the
            // parameter grid belongs to the marked devices.
            o->AktywujWiersz(0, false);
            wiersz = WierszParametru(o->GrParametry, w.parametr);
          }
          Wpisz(o.get(), w.kontrolka, w.tekst, wiersz, 1);
          // The operation's summary.
          if (!plan && w.shift.Empty()) script.AnswerBox(IDOK);
          PressKey(o.get(), w.klawisz, w.shift);
          wynik = plan ? std::to_string(w.kontrolka == std::string("MEdGodz") ? l->Godzina : l->Minuta)
                       : l->CfgKontekst->ParamByName(w.parametr)->GetAsString();
          // The arrows and Alt+F2 can leave the window open. It is then closed as cancelled, or
          // ShowModal would not return.
          if (o->GetModalResult() == mrNone) o->SetModalResult(mrCancel);
        });
        o->ShowModal();
        // The window was created by the list, so it goes before the list and the schedule do.
        o.reset();
        break;
      }
      case Okno::ZestawGastro: {
        TTRVListaSkladnikowWzorcaGastro lista(wykazy.get());
        lista.UstawTowarWzorca(201);
        // The components as the editor leaves them: after OK, or after a move
        // or an insert before the editor is given up.
        auto skladniki = [&] {
          // The text is rebuilt from nothing because this can run for a window still open and
          // again after OK. The comma separates the components and is also the decimal sign, so
          // "Zupa dnia:2,5,Danie główne:1" is two components.
          wynik.clear();
          for (int i = 0; i < lista.GetIloscSkladnikow(); ++i)
            wynik += (i ? "," : "") + std::string(lista.GetSkladnik(i)->GetNazwa()) + ":" +
                     FloatToStr(lista.GetSkladnik(i)->GetIlosc());
        };
        NaOknie<TFmTRVEdytorZestawuGastro>(script, [&](TFmTRVEdytorZestawuGastro* o) {
          Wpisz(o, w.kontrolka, w.tekst, w.wiersz, w.kolumna);
          if (w.klawisz == VK_F2) script.AnswerBox(IDYES);
          PressKey(o, w.klawisz, w.shift);
          // A result already set means that OK closed the editor, and the components are then read
          // after EdytujZestawGastro returns.
          if (o->GetModalResult() != mrNone) return;
          skladniki();
          // After a move or an insert the components have been read and the editor is left without
          // OK, so the giving up is marked as approved beforehand.
          o->PorzucenieZatwierdzone = true;
        });
        // For a move or an insert the answer is not mrOk, and the text collected in the window
        // stays.
        if (EdytujZestawGastro(&lista, true) == mrOk) skladniki();
        break;
      }
      case Okno::ZakresDat: {
        // The last days, or payable within the term typed.
        const bool platnosci = w.kontrolka == std::string("MEdTermin");
        TTRVZakresDat z(0);
        // The kind of range has to fit the editor typed into: 5 for the payment term, 2 for the
        // last days. It is also the first number of the result, so "5:7:14" is kind 5 with the
        // untouched 7 days and the typed term of 14.
        z.JakiZakres = platnosci ? 5 : 2;
        NaOknie<TFmTRVZakresDat>(script, [&](TFmTRVZakresDat* o) {
          Wpisz(o, w.kontrolka, w.tekst, w.wiersz, w.kolumna);
          PressKey(o, w.klawisz, w.shift);
        });
        z.EdytujZakres("Zwykle", platnosci);
        wynik = std::to_string(z.JakiZakres) + ":" + std::to_string(z.IleOstatnichDni) + ":" +
                std::to_string(z.TerminPlatnosci);
        break;
      }
      case Okno::Uzytkownik: {
        // Only an administrator edits another user.
        std::vector<int> administrator = prawa;
        // Right 0 is added to a copy, so the fixture's own list stays as it was and is set again
        // at the end of the case.
        administrator.push_back(0);
        Prawa(administrator);
        wykazy->GetParam(51, true)->SetAsInteger(1);
        wykazy->GetParam(158, true)->SetAsInteger(2);
        auto u = MakeDataModule<TDmTRVUzytkownik>(nullptr, wykazy.get());
        u->Wczytaj(2);
        NaOknie<TFmTRVFormularzUzytkownika>(script, [&](TFmTRVFormularzUzytkownika* f) {
          Wpisz(f, w.kontrolka, w.tekst, w.wiersz, w.kolumna);
          script.AnswerBox(IDYES);
          PressKey(f, w.klawisz, w.shift);
        });
        // The till's number is stored as a kind of link counted from 1000: 45 typed becomes
        // RodzajPow 1045, and the row's statement takes the 1000 off again.
        u->Edytuj();
        Prawa(prawa);
        break;
      }
      case Okno::StalyKlient: {
        ZainstalujFormularzStalegoKlienta();
        auto k = MakeDataModule<TDmTRVKontrahent>(nullptr, wykazy.get());
        k->Wczytaj(31);
        // Set before Edytuj, because it decides that the regular customer's form opens for the
        // same record 31 which the Kontrahent rows edit.
        k->TrybStalegoKlienta = true;
        NaOknie<TFmTRVFormularzStalegoKlienta>(script, [&](TFmTRVFormularzStalegoKlienta* f) {
          Wpisz(f, w.kontrolka, w.tekst, w.wiersz, w.kolumna);
          script.AnswerBox(IDYES);
          PressKey(f, w.klawisz, w.shift);
        });
        k->Edytuj();
        // The form is taken out again, so that no later row finds it installed.
        UstawFormularzStalegoKlienta(nullptr);
        break;
      }
      case Okno::Asortyment:
        // The margins are stored as fractions, a typed 30 as 0.3. The MarzeAsortymentu row further
        // down the table counts on the margin saved here.
        WpiszWFormularzu<TDmTRVAsortyment, TFmTRVFormularzAsortymentu>(w, 3);
        break;
      case Okno::Kraj:
        // Rates are stored times 100, and the second row builds on the first: 19 typed over the 7
        // % gives "1900,2200", then 5 in the empty third row gives "500,1900,2200".
        WpiszWFormularzu<TDmTRVKraj, TFmTRVFormularzKraju>(w, 2);
        break;
      case Okno::RodzajeWysylki: {
        TTRVDaneLogistyczne* dane = wykazy->GetDaneLogistyczne();
        // The two kinds are added only to an empty list, so a list already filled is not doubled.
        // With them in rows 0 and 1 the add row is row 2, the one typed into.
        if (dane->GetIloscRodzajowWysylki() == 0) {
          dane->RodzajeWysylki->Add("Paczkomat");
          dane->RodzajeWysylki->Add("Kurier");
        }
        NaOknie<TFmTRVKonfiguracjaListyTekstow>(script, [&](TFmTRVKonfiguracjaListyTekstow* o) {
          Wpisz(o, w.kontrolka, w.tekst, w.wiersz, w.kolumna);
          script.AnswerBox(IDYES);
          PressKey(o, w.klawisz, w.shift);
        });
        dane->Edytuj(true, true);
        break;
      }
      case Okno::CenySprzedazyGrupowo: {
        // New prices of the juice for a schedule's sales entry: the price of
        // the level the editor types.
        auto wpis = MakeDataModule<TDmTRVHarmWpis>(nullptr, wykazy.get());
        // The entry is only built in memory and never saved, so the price is read back from it
        // after the wizard closes.
        wpis->SetHarmTyp(1);
        TVelSetOfIntegers towary(10);
        towary.Add(10);
        NaKreatorze<TFmTRVHarmWpisGrupowaMarza>(script, [&](TFmTRVHarmWpisGrupowaMarza* k) {
          Click(k->RbCeny);
          // The first F2 leaves the page where prices were chosen and brings the page with the
          // editors. The row's own F2 then finishes the wizard.
          PressKey(k, VK_F2);
          Wpisz(k, w.kontrolka, w.tekst, w.wiersz, w.kolumna);
          PressKey(k, w.klawisz, w.shift);
        });
        UstalCenySpGrupowo(wpis.get(), &towary, nullptr);
        const std::string nazwa = w.kontrolka;
        // Turns the editor's name into the price level asked for below. A name not listed counts
        // as level 4, so a new row for another editor needs its own branch.
        const int poziom = nazwa == "MEdCenaDet" ? 1 : nazwa == "MEdCenaHurt" ? 2 : nazwa == "MEdCenaNoc" ? 3 : 4;
        Extended x = -1;
        wpis->PodajCene(10, poziom, x);
        wynik = FloatToStr(static_cast<double>(x));
        break;
      }
      case Okno::KodWazony:
        WpiszWFormularzu<TDmTRVKodWazony, TFmTRVFormularzKoduWazonego>(w, 1);
        break;
      case Okno::Artykul:
        WpiszWFormularzu<TDmTRVArtykul, TFmTRVFormularzArtykulu>(w, 1);
        break;
      case Okno::CenaZakupuGrupowo: {
        // The purchase price less the discount typed: the option above the
        // first and Enter go to its editor; OK by its own key.
        auto wpis = MakeDataModule<TDmTRVHarmWpis>(nullptr, wykazy.get());
        wpis->SetHarmTyp(3);
        TVelSetOfIntegers towary(10);
        towary.Add(10);
        NaKreatorze<TFmTRVHarmWpisGrupowaCenaZak>(script, [&](TFmTRVHarmWpisGrupowaCenaZak* k) {
          for (int i = 0; i < 3; ++i) PressKey(k, VK_UP);
          PressKey(k, VK_RETURN);
          Wpisz(k, w.kontrolka, w.tekst, w.wiersz, w.kolumna);
          WORD klawisz = 0;
          TShiftState shift;
          // The shortcut is taken from the button itself, so the case goes on working if another
          // key is given to OK.
          ShortCutToKey(k->StatBar->FindButton("OK")->GetShortCut(), klawisz, shift);
          PressKey(k, klawisz, shift);
        });
        UstalCenyZakGrupowo(wpis.get(), &towary);
        Extended x = -1;
        // The goods' purchase price is 7,50 by then, and 10 % less gives the expected 6,75.
        wpis->PodajCene(10, 1, x);
        wynik = FloatToStr(static_cast<double>(x));
        break;
      }
      case Okno::NarzucanieMarzy: {
        // OK's summary names the margin typed; the password is asked after it.
        const TTRVPytanieOHaslo poprzedniePytanie = UstawPytanieOHaslo(nullptr);
        ZainstalujPytanieOHaslo();
        // The password is stored for the current user first, because the window asked after the
        // summary has to accept the same text typed below.
        baza->ZapiszHasloUzytkownika(baza->GetUzId(), "Cennik 9");
        TVelSetOfIntegers towary(10);
        towary.Add(10);
        NaOknieDoEsc<TFmTRVGrupoweNarzucanieMarzy>(script, [&](TFmTRVGrupoweNarzucanieMarzy* d) {
          // The margin's box is ticked before its value is typed, since the value belongs to that
          // option.
          Click(d->CbWpisacMarze);
          Wpisz(d, w.kontrolka, w.tekst, w.wiersz, w.kolumna);
          script.AnswerBox(IDYES);
          // The password window opens while the command's key is still being handled, so both the
          // answer to the summary and this handler are prepared beforehand.
          script.OnModal([](TCustomForm* h) {
            TypeText(h, "Cennik 9");
            PressKey(h, VK_RETURN);
          });
          PressKey(d, w.klawisz, w.shift);
        });
        auto d = std::make_unique<TFmTRVGrupoweNarzucanieMarzy>(nullptr, wykazy.get(), &towary);
        d->Pokaz();
        d.reset();
        // Its line of the summary.
        for (const auto& b : script.boxes)
          if (const auto od = b.Text.find("- wpisać domyślną marżę"); od != std::string::npos)
            wynik = b.Text.substr(od, b.Text.find_first_of("\r\n", od) - od);
        // The question was taken away and installed afresh for this case, so the earlier one goes
        // back for the rows that follow.
        UstawPytanieOHaslo(poprzedniePytanie);
        break;
      }
      case Okno::Kategoria: {
        // The default of the category's w.wiersz-th parameter typed, then F2
        // or (no key) its arrow button.
        auto k = MakeDataModule<TDmTRVKategoria>(nullptr, wykazy.get());
        k->Wczytaj(4);
        NaOknie<TFmTRVFormularzKategorii>(script, [&](TFmTRVFormularzKategorii* f) {
          // The row number picks the parameter by its place in the category. Place 1 is the
          // length, which is edited as a number with limits and arrows. A parameter of another
          // kind gives null, and the assertion then ends the handler.
          auto* zakres = dynamic_cast<TFmTRVParametrZakres*>(f->PanelParametrow->GetParametr(w.wiersz));
          ASSERT_NE(zakres, nullptr);
          WpiszDo(f, zakres->MEdWartosc, w.tekst);
          if (w.klawisz == 0) {
            // The button adds one to the value still being typed, 40 to 41. It is read at once and
            // the handler returns without a save, so the 60 stored by the row before stays.
            Click(zakres->SbUp);
            wynik = std::to_string(zakres->GetWartosc());
            return;
          }
          script.AnswerBox(IDYES);
          PressKey(f, w.klawisz, w.shift);
        });
        k->Edytuj();
        break;
      }
      case Okno::WydrukEtykiet: {
        // The count of labels: OK, or an arrow and then OK.
        TTRVEtykiety etykiety(wykazy.get());
        etykiety.DodajDrukarke()->Nazwa = "Zebra ZD420 w magazynie";
        // The count starts at 12, so a typed value that got lost would come back as 12. It is
        // passed by reference and holds the accepted number after the call.
        int indeks = 0, ilosc = 12;
        bool zPozycji = false;
        NaOknie<TFmTRVPrzedWydrukiemEtykiet>(script, [&](TFmTRVPrzedWydrukiemEtykiet* o) {
          WpiszDo(o, o->MEdIleSztuk, w.tekst);
          PressKey(o, w.klawisz, w.shift);
          // An arrow only changes the count, from 42 to 43 or 41, so the window still needs F2.
          // With F2 as the row's own key it is already accepted.
          if (w.klawisz != VK_F2) PressKey(o, VK_F2);
        });
        ZapytajOWydrukEtykiet(&etykiety, indeks, ilosc, true, true, false, zPozycji, false);
        wynik = std::to_string(ilosc);
        break;
      }
      case Okno::NoweRozmiary: {
        // Every size of the shirt made, the code of one typed on the second page.
        ZainstalujWartosciTowaruDlaPozycji();
        // These settings are not put back, which is why the row that uses this case stands last in
        // the table.
        for (int nr : {0, 1, 22, 23, 24, 49, 59}) wykazy->GetParam(nr, true)->SetAsInteger(0);
        auto a = MakeDataModule<TDmTRVArtykul>(nullptr, wykazy.get());
        a->Wczytaj(2);
        NaNastepnymOknie<TFmTRVNoweRozmiary>(script, [](TFmTRVNoweRozmiary* s) {
          Application->ProcessMessages();
          PressKey(s, VK_F2);
          // If the first page does not accept F2 it is cancelled, so the row fails on its codes
          // instead of waiting for a window that stays open.
          if (s->GetModalResult() == mrNone) s->SetModalResult(mrCancel);
        });
        NaOknie<TFmTRVNoweRozmiary2>(script, [&](TFmTRVNoweRozmiary2* s) {
          // The button chooses all sizes, so the grid has three rows. The code in row 2 is then
          // typed over, and "20001;20002;20009" shows that the other two were left as made.
          s->StatBar->FindButton("Wszystkie")->DoClick();
          Application->ProcessMessages();
          Wpisz(s, w.kontrolka, w.tekst, w.wiersz, w.kolumna);
          PressKey(s, w.klawisz, w.shift);
          Application->ProcessMessages();
        });
        DodajRozmiaryArtykulu(a.get());
        break;
      }
      case Okno::Wzorzec: {
        // A new pattern: 1 of the set out, 2 and 3 of its parts in; the quantity
        // of a line typed in its column, then F2 or a move.
        const TTRVBlokadaWzorcowPrzesuniec blokada = UstawBlokadeWzorcowPrzesuniec(nullptr);
        const TTRVFabrykaJednostek jednostki = UstawFabrykeJednostek(nullptr);
        ZainstalujJednostkiTowarow();
        auto wz = MakeDataModule<TDmTRVWzorzec>(nullptr, wykazy.get());
        // A quantity below zero goes out and one above zero comes in, so the set starts as
        // "201:-1" and its parts as "211:2 221:3". That is why 4 typed as outgoing is expected as
        // -4.
        const std::pair<int, Extended> pozycje[] = {{201, -1}, {211, 2}, {221, 3}};
        for (const auto& [towId, ilosc] : pozycje) wz->UstawIlosci(wz->DodajPozycje(towId, -1), ilosc);
        auto linie = [&] {
          wynik.clear();
          for (int i = 0; i < wz->GetIloscPozycji(); ++i)
            wynik += (i ? " " : "") + std::to_string(wz->GetTowId(i)) + ":" +
                     std::to_string(static_cast<int>(wz->GetIlosc(i)));
        };
        NaOknie<TFmTRVFormularzWzorca>(script, [&](TFmTRVFormularzWzorca* f) {
          f->AktywujKontrolke(f->GrPozycje);
          f->GrPozycje->SetSelRow(w.wiersz);
          // The state is refreshed after the row is chosen and before the cell is opened, so that
          // it fits the line being typed into.
          f->UstawStan();
          Wpisz(f, w.kontrolka, w.tekst, w.wiersz, f->IndeksKolumny(w.parametr));
          if (w.klawisz == VK_F2) script.AnswerBox(IDYES);
          PressKey(f, w.klawisz, w.shift);
          Application->ProcessMessages();
          // A move leaves the window open and unsaved, so the lines are read inside it: 7 typed
          // for 211 and Shift+Down give "201:-1 221:3 211:7", the typed quantity having moved with
          // its line.
          if (w.klawisz != VK_F2) linie();
        });
        if (wz->Edytuj()) {
          // After a save the pattern is loaded again, and the lines come from the database and not
          // from the editor.
          wz->Wczytaj(wz->GetId());
          linie();
        }
        UstawFabrykeJednostek(jednostki);
        UstawBlokadeWzorcowPrzesuniec(blokada);
        break;
      }
      case Okno::Waluta:
        WpiszWFormularzu<TDmTRVWaluta, TFmTRVFormularzWaluty>(w, 2);
        break;
      case Okno::KodTowaru: {
        // The item chosen by its code and the quantity: "towId|quantity".
        auto lista = MakeDataModule<TDmTRVListaTowarow>(nullptr, wykazy.get(), false);
        auto kody = MakeDataModule<TDmTRVListaKodowWazonych>(nullptr, wykazy.get(), false);
        kody->Odswiez();
        NaOknie<TFmTRVKodTowaru>(script, [&](TFmTRVKodTowaru* o) {
          // "2*" before the code opens the quantity, then typed over.
          if (w.kontrolka != std::string("EdKod")) {
            o->AktywujKontrolke(o->EdKod);
            Application->ProcessMessages();
            // With "2*" in front of the code the quantity editor opens holding 2, and the row then
            // types 3 over it. The expected "10|3" shows that the unaccepted 3 counts and not the
            // earlier 2.
            TypeText(o, "2*5900001000014");
          }
          Wpisz(o, w.kontrolka, w.tekst, w.wiersz, w.kolumna);
          PressKey(o, w.klawisz, w.shift);
        });
        // Goods id -1 stands for nothing chosen, so a code that is not taken gives "-1|0" and not
        // a result that looks right.
        int towId = -1;
        AnsiString kod;
        bool zListy = false, kodWazony = false, wartoscWKodzie = false, iloscPodana = true;
        Extended wartosc = 0, ilosc = 0, ileWKodzie = -1;
        WybierzTowarWgKodu(towId, kod, lista.get(), kody.get(), zListy, 1, kodWazony, wartoscWKodzie, wartosc, ilosc,
                           iloscPodana, nullptr, nullptr, &ileWKodzie);
        wynik = std::to_string(towId) + "|" + FloatToStr(static_cast<double>(ilosc));
        break;
      }
      case Okno::GrupaSklepow: {
        // The name a shop group is saved under.
        TTRVGrupaSklepow grupa(wykazy.get());
        grupa.Odswiez();
        AnsiString nazwa;
        NaOknie<TFmTRVZapisGrupySklepow>(script, [&](TFmTRVZapisGrupySklepow* d) {
          Wpisz(d, w.kontrolka, w.tekst, w.wiersz, w.kolumna);
          PressKey(d, w.klawisz, w.shift);
        });
        ZapiszGrupeSklepow(nazwa, &grupa, true);
        // The group name is handed back by reference, and the database is not asked.
        wynik = nazwa;
        break;
      }
      case Okno::KartaTowaruCentrali: {
        // The head office keeps the goods: the range of its margins (20 % to 30 %)
        // on the card's own price page; what the editor shows when opened again.
        wykazy->KontrolaCentralna->ZarzTowK = true;
        wykazy->GetParam(0, true)->SetAsString("1");
        // The rows before may have saved another range in this note, so it is written afresh. Each
        // row starts from margins of 20 % to 30 % with 25 % proposed.
        baza->ExecSQL("delete from Notatki where TowId = 10 and Kolejnosc = 11");
        baza->ExecSQL("insert into Notatki (TowId, Kolejnosc, Tekst) values (10, 11, '" +
                      ZakodujKCCenySp(3, false, false, 0, 0.2, 0.3, 0.25) + "')");
        // The first pass types and saves, and the second opens the card from a new module and only
        // reads the editor. A gross price of 11,50 is 9,3496 without the 23 % tax, about 24,7 %
        // above the purchase price 7,50 and so inside the range.
        for (int raz = 0; raz < 2; ++raz) {
          auto t = MakeDataModule<TDmTRVTowar>(nullptr, wykazy.get());
          t->Wczytaj(10);
          NaOknie<TFmTRVFormularzTowaru>(script, [&](TFmTRVFormularzTowaru* f) {
            if (raz == 1) {
              wynik = Pokazany(f, w.kontrolka);
              return;
            }
            Wpisz(f, w.kontrolka, w.tekst, w.wiersz, w.kolumna);
            script.AnswerBox(IDYES);
            PressKey(f, w.klawisz, w.shift);
            Application->ProcessMessages();
          });
          t->Edytuj();
        }
        // Both switches go back, because the label and margin rows below open the same card as a
        // shop's own.
        wykazy->GetParam(0, true)->SetAsString("0");
        wykazy->KontrolaCentralna->ZarzTowK = false;
        break;
      }
      case Okno::EtykietaTowaru: {
        // The label the key queues (F3 the shop's, Ctrl+F3 the system's): "name|retail price".
        wykazy->Etykiety = new TTRVEtykiety(wykazy.get());
        TDmTRVDrukarkaEtykiet* sklep = wykazy->Etykiety->DodajDrukarke();
        sklep->Nazwa = "Drukarka sklepowa";
        sklep->Sterownik = "Etyk_Sklep";
        sklep->Buforowanie = 1000;
        // Both labels on demand use the driver name of the one printer added, so F3 and Ctrl+F3
        // end in the same queue and are read in the same way.
        wykazy->Etykiety->EtykietaNaZadanie1->Sterownik = "Etyk_Sklep";
        wykazy->Etykiety->EtykietaNaZadanie2->Sterownik = "Etyk_Sklep";
        wykazy->GetParam(96, true)->SetAsString("1");
        auto t = MakeDataModule<TDmTRVTowar>(nullptr, wykazy.get());
        t->Wczytaj(10);
        NaOknie<TFmTRVFormularzTowaru>(script, [&](TFmTRVFormularzTowaru* f) {
          Wpisz(f, w.kontrolka, w.tekst, w.wiersz, w.kolumna);
          // The key queues a label but does not save the card. The name typed in one row is
          // therefore gone in the next, which expects the stored name again.
          PressKey(f, w.klawisz, w.shift);
          Application->ProcessMessages();
        });
        t->Edytuj();
        for (sklep->DSKolejka->First(); !sklep->DSKolejka->GetEof(); sklep->DSKolejka->Next())
          if (auto* m = dynamic_cast<TTRVTowarDlaEtykiety*>(static_cast<TObject*>(sklep->DSKolejka->GetData())))
            wynik = std::string(m->Nazwa) + "|" + FloatToStr(static_cast<double>(m->CenaDet));
        // The printers are released and the setting goes back, so each label row starts with an
        // empty queue and other rows see no printer.
        wykazy->Etykiety.Zwolnij();
        wykazy->GetParam(96, true)->SetAsString("0");
        break;
      }
      case Okno::MarzeAsortymentu: {
        // Ctrl+F5: the retail price the assortment's margin gives on the purchase price.
        auto t = MakeDataModule<TDmTRVTowar>(nullptr, wykazy.get());
        t->Wczytaj(10);
        NaOknie<TFmTRVFormularzTowaru>(script, [&](TFmTRVFormularzTowaru* f) {
          Wpisz(f, w.kontrolka, w.tekst, w.wiersz, w.kolumna);
          PressKey(f, w.klawisz, w.shift);
          Application->ProcessMessages();
          // The price is read from the form's own goods before the card closes, because nothing is
          // saved here: 8,40 with a margin of 30 % gives 8,40 * 1,3 = 10,92.
          wynik = FloatToStr(static_cast<double>(f->GetTowar()->GetCenaDet()));
        });
        t->Edytuj();
        break;
      }
      case Okno::ParametrSklepow:
        // Works on the parameter with two regions. The first text replaces the second region, and
        // the next row types into the line below the two.
        WpiszWFormularzu<TDmTRVKthParam, TFmTRVFormularzKthParam>(w, 1);
        break;
    }
    return wynik;
  }

  // The services found at the start, each filled in SetUp by the call that replaced it. TearDown
  // relies on them all being set.
  TTRVFabrykaMarzownikow poprzednia;
  TTRVNazwyTypowKart poprzednieKarty;
  TTRVUtworzRabatyKontrahenta poprzednieRabaty;
  TTRVUslugiCennika poprzednieUslugi;
  // Rights 2 and 6 edit the goods' index and losses, 24 the patterns, 48 marks the devices of an operation.
  const std::vector<int> prawa{1, 2, 6, 7, 11, 12, 13, 14, 24, 26, 42, 48, 65, 67, 68, 77, 78, 94};
  TTRVSterownik kasa{1};
  TTRVSterownik drukarka{5};
  TList sterowniki;
};

// The table runs in one test on one database, so a saved value stays for the rows below it and the
// order of the rows is part of the test. A new row that saves a value used further down belongs
// after its last user, or the expected texts change.
TEST_F(WpisanePrzedPoleceniem, EveryCommandTakesTheValueStillBeingTyped) {
  // Joins the fields of one day's rate into a single text, so that a row checks the value typed
  // and also those worked out from it or left alone.
  const char* const kurs =
      "select cast(Data as integer) || ':' || KursZr || ':' || Spread || ':' || Kurs || ':' || NrTabeli from "
      "KursWaluty where cast(Data as integer) = 45002";
  // The rows of one window follow each other on the same data.
  const char* const listaKolorow =
      "select group_concat(Tekst, ',') from (select Tekst from ParWartosc where ParId = 6 order by KolejnoscListy)";
  const char* const listaRegionow =
      "select group_concat(Tekst, ',') from (select Tekst from KthParWartosc where KthParId = 1 order by Kolejnosc)";
  // Ordered by the rate and not by the grid's rows, so a rate typed into the last line can come
  // first in the result.
  const char* const stawkiKraju =
      "select group_concat(Stawka, ',') from (select Stawka from KrajStawka where KrajId = 2 order by Stawka)";
  const char* const wysylki = "select ParWartosc from Konfig where ParGrupa = 'Dane_logistyczne_wysylki'";
  // Gives "parameter:order:default" for each parameter, so "6:1:0 5:2:60" also shows that the
  // colour's default was not touched.
  const char* const parametryKategorii =
      "select group_concat(ParId || ':' || Kolejnosc || ':' || WartDom, ' ') from (select * from KatParam where"
      " KatId = 4 order by Kolejnosc)";
  // The milk's retail and wholesale prices the schedule's sales entry keeps.
  const char* const cenyDetMleka =
      "select CenaDet from HarmCeny where TowId = 120 and HarmId in (select HarmId from HarmWpis where HarmTyp = 1)";
  const char* const cenyHurtMleka =
      "select CenaHurt from HarmCeny where TowId = 120 and HarmId in (select HarmId from HarmWpis where HarmTyp = 1)";
  // Some expected values rest on rows above them. The card saves the name ending in "2 l" and the
  // purchase price 7,50, which the discount, group price and label rows use. The head office's
  // gross price 11,50 leaves 11,50 / 1,23 = 9,3496 as the retail price on the first label. The
  // assortment's 30 % is needed by the margin row. Moving or removing one of these breaks the
  // others.
  const Wpis wpisy[] = {
      {Okno::KartaTowaru, "EdNazwa", "Sok jabłkowy 2 l", VK_F2, {}, "select Nazwa from Towar where TowId = 10",
       "Sok jabłkowy 2 l"},
      {Okno::KartaTowaru, "MEdCenaEw", "7,50", VK_F2, {}, "select CenaEw from Towar where TowId = 10", "7.5"},
      {Okno::KartaTowaru, "MEdCenaDet", "10,40", VK_F2, {}, "select CenaDet from Towar where TowId = 10", "10.4"},
      {Okno::KartaTowaru, "MEdCenaHurt", "8,50", VK_F2, {}, "select CenaHurt from Towar where TowId = 10", "8.5"},
      {Okno::KartaTowaru, "MEdCenaDod", "9,90", VK_F2, {}, "select CenaDod from Towar where TowId = 10", "9.9"},
      {Okno::KartaTowaru, "MEdCenaNoc", "12", VK_F2, {}, "select CenaNoc from Towar where TowId = 10", "12"},
      {Okno::KartaTowaru, "EdSkrot", "Sok jab 2l", VK_F2, {}, "select Skrot from Towar where TowId = 10", "Sok jab 2l"},
      {Okno::KartaTowaru, "MEdMarza", "25", VK_F2, {}, nullptr, "25,00"},
      {Okno::KartaTowaru, "MEdHurtRabat", "5", VK_F2, {}, nullptr, "5,00"},
      {Okno::KartaTowaru, "MEdNocNarzut", "15", VK_F2, {}, nullptr, "15,00"},
      {Okno::KartaTowaru, "MEdRabatKasowy", "3", VK_F2, {}, nullptr, "3,00 %"},
      {Okno::KartaTowaru, "MEdMinRb", "2", VK_F2, {}, nullptr, "2,0 %"},
      {Okno::KartaTowaru, "MEdMaxRb", "20", VK_F2, {}, nullptr, "20,0 %"},
      {Okno::KartaTowaru, "MEdWaga", "1,25", VK_F2, {}, nullptr, "1,250"},
      {Okno::KartaTowaru, "MEdSzerokosc", "8", VK_F2, {}, nullptr, "8,000"},
      {Okno::KartaTowaru, "MEdWysokosc", "25", VK_F2, {}, nullptr, "25,000"},
      {Okno::KartaTowaru, "MEdGlebokosc", "6", VK_F2, {}, nullptr, "6,000"},
      {Okno::KartaTowaru, "MEdIleNaPalecie", "480", VK_F2, {}, nullptr, "480,000"},
      {Okno::KartaTowaru, "MEdKosztTransportu", "0,12", VK_F2, {}, nullptr, "0,12"},
      {Okno::KartaTowaru, "MEdKosztPrzechowywania", "0,05", VK_F2, {}, nullptr, "0,05"},
      {Okno::KartaTowaru, "MEdKosztyInne", "0,03", VK_F2, {}, nullptr, "0,03"},
      {Okno::KartaTowaru, "EdOpis1", "bez cukru", VK_F2, {}, "select Opis1 from Towar where TowId = 10", "bez cukru"},
      {Okno::KartaTowaru, "EdTermWazn", "12", VK_F2, {}, nullptr, "12"},
      {Okno::KartaTowaru, "EdPrefPlu", "7", VK_F2, {}, nullptr, "7"},
      {Okno::KartaTowaru, "MEdIleWZgrzewce", "12", VK_F2, {}, nullptr, "12,000"},
      {Okno::KartaTowaru, "MEdIleWCalosci", "2", VK_F2, {}, nullptr, "2,000"},
      {Okno::KartaTowaru, "MEdUbytki", "1", VK_F2, {}, nullptr, "1,00 %"},
      {Okno::Kontrahent, "EdNazwa", "Jan Kowalski-Nowak", VK_F2, {}, "select Nazwa from Kontrahent where KontrId = 31",
       "Jan Kowalski-Nowak"},
      {Okno::Kontrahent, "EdWiek", "42", VK_F7, {ssCtrl}, nullptr, "42|"},
      {Okno::Kontrahent, "EdKartaMatka", "2900000012345", VK_F7, {ssCtrl}, nullptr, "|2900000012345"},
      {Okno::KursWaluty, "MEdKursZr", "3.9", VK_F2, {}, kurs, "45002:3.9:0.02:3.978:003/A/NBP/2023"},
      {Okno::KursWaluty, "MEdSpread", "1", VK_F2, {}, kurs, "45002:3.92:0.01:3.9592:003/A/NBP/2023"},
      {Okno::KursWaluty, "MEdKurs", "3.95", VK_F2, {}, kurs, "45002:3.8725:0.02:3.95:003/A/NBP/2023"},
      {Okno::KursWaluty, "EdNrTabeli", "077/A/NBP/2023", VK_F2, {}, kurs, "45002:3.92:0.02:3.9984:077/A/NBP/2023"},
      {Okno::WarunekFiltru, "EdOd", "90", VK_F2, {}, nullptr, "90"},
      {Okno::WarunekFiltru, "EdDo", "60", VK_F2, {}, nullptr, "50,60"},
      {Okno::Kontrahent, "EdSkrot", "Kowalski J.", VK_F2, {}, "select Skrot from Kontrahent where KontrId = 31",
       "Kowalski J."},
      {Okno::Kontrahent, "EdUlica", "ul. Lipowa 3", VK_F2, {}, "select Ulica from Kontrahent where KontrId = 31",
       "ul. Lipowa 3"},
      {Okno::Kontrahent, "EdKod", "61-001", VK_F2, {}, "select Kod from Kontrahent where KontrId = 31", "61-001"},
      {Okno::Kontrahent, "EdMiasto", "Poznań", VK_F2, {}, "select Miasto from Kontrahent where KontrId = 31", "Poznań"},
      {Okno::Kontrahent, "EdTelefon", "61 852 11 22", VK_F2, {}, "select Telefon from Kontrahent where KontrId = 31",
       "61 852 11 22"},
      {Okno::Kontrahent, "EdEMail", "jan.kowalski@poczta.pl", VK_F2, {},
       "select EMail from Kontrahent where KontrId = 31", "jan.kowalski@poczta.pl"},
      {Okno::Kontrahent, "EdTermPlatOdb", "14", VK_F2, {}, "select TermPlatOdb from Kontrahent where KontrId = 31",
       "14"},
      {Okno::Kontrahent, "EdMaxPoTermPlat", "30", VK_F2, {}, "select MaxPoTermPlat from Kontrahent where KontrId = 31",
       "30"},
      {Okno::Kontrahent, "EdKodKarty", "456", VK_F2, {}, "select KodKarty from Kontrahent where KontrId = 31", "456"},
      {Okno::Kontrahent, "GrProducenci", "12", VK_F2, {},
       "select RabatProd from OdbProd where OdbId = 31 and ProdId = 40", "0.12", -1, 0, 0, "Wedel"},
      {Okno::Kontrahent, "GrProducenci", "15", VK_UP, {ssCtrl}, nullptr, "0,16", -1, 0, 0, "Wedel"},
      {Okno::Kontrahent, "GrProducenci", "15", VK_DOWN, {ssCtrl}, nullptr, "0,14", -1, 0, 0, "Wedel"},
      // The last editor's F2 is OK.
      {Okno::CenySprzedazyGrupowo, "MEdCenaNoc", "12,40", VK_F2, {}, nullptr, "12,4"},
      {Okno::KodWazony, "EdNazwa", "Wędliny, sery i ryby", VK_F2, {}, "select Nazwa from KodWazony where KWId = 1",
       "Wędliny, sery i ryby"},
      {Okno::KodWazony, "EdPrefix", "23", VK_F2, {}, "select Prefix from KodWazony where KWId = 1", "23"},
      {Okno::Artykul, "EdArtNazwa", "Koszula flanelowa w kratę", VK_F2, {},
       "select ArtNazwa from Artykul where ArtId = 1", "Koszula flanelowa w kratę"},
      // The purchase price 7,50 the card's row above saved.
      {Okno::CenaZakupuGrupowo, "MEdRabat", "10", VK_F2, {}, nullptr, "6,75"},
      {Okno::NarzucanieMarzy, "MEdNowaMarza", "25", VK_F2, {}, nullptr, "- wpisać domyślną marżę 25 %"},
      {Okno::Kategoria, "MEdWartosc", "60", VK_F2, {}, parametryKategorii, "6:1:0 5:2:60", 1},
      {Okno::Kategoria, "MEdWartosc", "40", 0, {}, nullptr, "41", 1},
      {Okno::WydrukEtykiet, "MEdIleSztuk", "42", VK_F2, {}, nullptr, "42"},
      {Okno::WydrukEtykiet, "MEdIleSztuk", "42", VK_UP, {ssCtrl}, nullptr, "43"},
      {Okno::WydrukEtykiet, "MEdIleSztuk", "42", VK_DOWN, {ssCtrl}, nullptr, "41"},
      {Okno::Waluta, "EdNazwa", "Dolar Stanów Zjednoczonych", VK_F2, {}, "select Nazwa from Waluta where WalId = 2",
       "Dolar Stanów Zjednoczonych"},
      {Okno::Waluta, "MEdPLN", "4.05", VK_F2, {}, "select Kurs from Waluta where WalId = 2", "4.05"},
      {Okno::Waluta, "MEdSpread", "2", VK_F2, {}, "select Spread from Waluta where WalId = 2", "0.02"},
      {Okno::Waluta, "MEdPLNZak", "3.98", VK_F2, {}, "select KursZak from Waluta where WalId = 2", "3.98"},
      {Okno::KodTowaru, "EdKod", "5900001000014", VK_F2, {}, nullptr, "10|0"},
      {Okno::KodTowaru, "MEdIlosc", "3", VK_F2, {}, nullptr, "10|3"},
      // The juice as the card's row above named it.
      {Okno::Kontrahent, "GrTowary", "15", VK_F2, {}, "select RabatTow from Odbiorca where KontrId = 31 and TowId = 10",
       "0.15", -1, -1, 0, "Sok jabłkowy 2 l"},
      {Okno::GrupaSklepow, "EdNazwa", "Sklepy_poludnie", VK_F2, {}, nullptr, "Sklepy_poludnie"},
      {Okno::KartaTowaruCentrali, "MEdEmpMarza", "28", VK_F2, {}, nullptr, "28,00"},
      {Okno::KartaTowaruCentrali, "MEdEmpMarzaMin", "22", VK_F2, {}, nullptr, "22,00"},
      // A gross price inside the margins' range over the purchase price 7,50.
      {Okno::KartaTowaruCentrali, "MEdEmpCenaSpBrutto", "11,50", VK_F2, {}, nullptr, "11,50"},
      {Okno::KartaTowaruCentrali, "MEdEmpRabatKasowy", "4", VK_F2, {}, nullptr, "4,00 %"},
      {Okno::NumeryRejestracyjne, "GrNumery", "PO 5KL22", VK_F2, {}, nullptr, "KR12345;PO 5KL22;WA 777", 2, 0},
      {Okno::Kontrahent, "MEdRabatOdbiorcy", "5", VK_F2, {}, "select RabatOdb from Kontrahent where KontrId = 31",
       "0.05"},
      {Okno::Kontrahent, "MEdMaxKredyt", "1500", VK_F2, {}, "select MaxKredyt from Kontrahent where KontrId = 31",
       "1500"},
      {Okno::ParametrTowaru, "EdNazwa", "Kolor obudowy", VK_F2, {}, "select Nazwa from Parametr where ParId = 6",
       "Kolor obudowy"},
      {Okno::ParametrTowaru, "GrWartosci", "kremowy", VK_F2, {}, listaKolorow, "czarny,kremowy,czerwony", 1, 0},
      {Okno::ParametrTowaru, "GrWartosci", "zielony", VK_F2, {}, listaKolorow, "czarny,kremowy,czerwony,zielony", 3, 0},
      {Okno::ParametrSklepow, "EdNazwa", "Region kraju", VK_F2, {}, "select Nazwa from KthParam where KthParId = 1",
       "Region kraju"},
      {Okno::ParametrSklepow, "GrWartosci", "Wschód", VK_F2, {}, listaRegionow, "Północ,Wschód", 1, 0},
      {Okno::ParametrSklepow, "GrWartosci", "Zachód", VK_F2, {}, listaRegionow, "Północ,Wschód,Zachód", 2, 0},
      {Okno::Harmonogram, "MEdOdGodz", "14", VK_F2, {}, nullptr, "14-12,9-12"},
      {Okno::Harmonogram, "MEdDoGodz", "18", VK_F2, {}, nullptr, "9-18,9-12"},
      {Okno::Harmonogram, "GrCeny", "3,19", VK_F4, {}, nullptr, "3,19", 0, -1, 0, "CenaDet"},
      {Okno::Harmonogram, "GrCeny", "3,29", VK_F2, {}, cenyDetMleka, "3.29", 0, -1, 0, "CenaDet"},
      {Okno::Harmonogram, "GrCeny", "2,99", VK_F2, {}, cenyHurtMleka, "2.99", 0, -1, 0, "CenaHurt"},
      {Okno::Harmonogram, "MEdOdGodzSp", "11", VK_F2, {}, nullptr, "9-12,11-12"},
      {Okno::Harmonogram, "MEdDoGodzSp", "20", VK_F2, {}, nullptr, "9-12,9-20"},
      {Okno::Urzadzenie, "EdNazwa", "Posnet Thermal HD przy wyjściu", VK_F2, {},
       "select Nazwa from Kasa where KasaId = 2", "Posnet Thermal HD przy wyjściu"},
      {Okno::Urzadzenie, "EdNumer", "9", VK_F2, {}, "select Numer from Kasa where KasaId = 2", "9"},
      {Okno::Urzadzenie, "EdStanowisko", "KASA-07", VK_F2, {}, "select Stanowisko from Kasa where KasaId = 2",
       "KASA-07"},
      {Okno::Urzadzenie, "GrParametry", "0", VK_F2, {},
       "select ParWartosc from KasPar where KasaId = 2 and ParNazwa = 'KopiaParagonu'", "0", 0, 1},
      {Okno::Urzadzenie, "GrStawki", "8", VK_F2, {},
       "select ParWartosc from KasPar where KasaId = 2 and ParNazwa = 'KolejnoscStawek1'", "800", 1, 1},
      {Okno::WykazUrzadzen, "GrParametry", "30", VK_F2, {}, nullptr, "30", -1, -1, 7,
       "SprawdzanieEksportuAutomatycznego"},
      {Okno::WykazUrzadzen, "GrParametry", "0", VK_F2, {ssAlt}, nullptr, "0", -1, -1, 8, "RaportDobowy"},
      {Okno::WykazUrzadzen, "MEdGodz", "7", VK_UP, {ssCtrl}, nullptr, "8", -1, -1, 6},
      {Okno::WykazUrzadzen, "MEdMin", "30", VK_DOWN, {ssCtrl}, nullptr, "29", -1, -1, 6},
      {Okno::ZestawGastro, "GSkladniki", "2,5", VK_F2, {}, nullptr, "Zupa dnia:2,5,Danie główne:1", 0, 2},
      {Okno::ZestawGastro, "GSkladniki", "0,5", VK_DOWN, {ssShift}, nullptr, "Danie główne:1,Zupa dnia:0,5", 0, 2},
      {Okno::ZestawGastro, "GSkladniki", "3", VK_INSERT, {}, nullptr, "Zupa dnia:1,Danie główne:3,Składnik_3:1", 1, 2},
      {Okno::ZakresDat, "MEdIleDni", "30", VK_F2, {}, nullptr, "2:30:0"},
      {Okno::ZakresDat, "MEdTermin", "14", VK_F2, {}, nullptr, "5:7:14"},
      {Okno::Uzytkownik, "EdNazwisko", "Katarzyna Nowak", VK_F2, {}, "select Nazwisko from Uzytkownik where UzId = 2",
       "Katarzyna Nowak"},
      {Okno::Uzytkownik, "EdNrKasjera", "15", VK_F2, {}, "select NrKasjera from Uzytkownik where UzId = 2", "15"},
      {Okno::Uzytkownik, "EdKodKasjera", "5901234123464", VK_F2, {},
       "select KodKasjera from Uzytkownik where UzId = 2", "5901234123464"},
      {Okno::Uzytkownik, "GrKasy", "45", VK_F2, {},
       "select RodzajPow - 1000 from PowiazanieUz where UzId = 2 and Id = 1 and RodzajPow between 1000 and 1999",
       "45", 0, 2},
      {Okno::StalyKlient, "MEdRabatOdbiorcy", "7,5", VK_F2, {}, "select RabatOdb from Kontrahent where KontrId = 31",
       "0.075"},
      {Okno::StalyKlient, "EdMiasto", "Gniezno", VK_F2, {}, "select Miasto from Kontrahent where KontrId = 31",
       "Gniezno"},
      {Okno::StalyKlient, "EdWiek", "37", VK_F2, {},
       "select Tekst from KontrOpis where KontrId = 31 and Znaczenie = 5", "37"},
      {Okno::Asortyment, "EdNazwa", "Napoje i soki", VK_F2, {}, "select Nazwa from Asort where AsId = 3",
       "Napoje i soki"},
      {Okno::Asortyment, "MEdMarza", "30", VK_F2, {}, "select Marza from Asort where AsId = 3", "0.3"},
      {Okno::Asortyment, "MEdHurtRabat", "12", VK_F2, {}, "select HurtRabat from Asort where AsId = 3", "0.12"},
      {Okno::Asortyment, "MEdNocNarzut", "5", VK_F2, {}, "select NocNarzut from Asort where AsId = 3", "0.05"},
      {Okno::Kraj, "EdNazwa", "Republika Federalna Niemiec", VK_F2, {}, "select Nazwa from Kraj where KrajId = 2",
       "Republika Federalna Niemiec"},
      {Okno::Kraj, "EdKod", "D", VK_F2, {}, "select Kod from Kraj where KrajId = 2", "D"},
      {Okno::Kraj, "GrStawki", "19", VK_F2, {}, stawkiKraju, "1900,2200", 1, 0},
      {Okno::Kraj, "GrStawki", "5", VK_F2, {}, stawkiKraju, "500,1900,2200", 2, 0},
      // Its texts are typed only into the add row.
      {Okno::RodzajeWysylki, "GrTeksty", "Odbiór osobisty", VK_F2, {}, wysylki, "Kurier;Odbiór osobisty;Paczkomat", 2,
       0},
      {Okno::Wzorzec, "GrPozycje", "4", VK_F2, {}, nullptr, "201:-4 211:2 221:3", 0, -1, 0, "Rozchod"},
      {Okno::Wzorzec, "GrPozycje", "7", VK_DOWN, {ssShift}, nullptr, "201:-1 221:3 211:7", 1, -1, 0, "Przychod"},
      // The retail price the head office's row above saved.
      {Okno::EtykietaTowaru, "EdNazwa", "Sok jabłkowy 3 l", VK_F3, {ssCtrl}, nullptr, "Sok jabłkowy 3 l|9,3496"},
      {Okno::EtykietaTowaru, "MEdCenaDet", "12,34", VK_F3, {ssCtrl}, nullptr, "Sok jabłkowy 2 l|12,34"},
      {Okno::EtykietaTowaru, "MEdCenaDet", "12,35", VK_F3, {}, nullptr, "Sok jabłkowy 2 l|12,35"},
      // 8,40 with the 30 % the assortment's row above gave.
      {Okno::MarzeAsortymentu, "MEdCenaEw", "8,40", VK_F5, {ssCtrl}, nullptr, "10,92"},
      // Its settings last: the sizes wizard's OK.
      {Okno::NoweRozmiary, "GrRozmiary", "20009", VK_F2, {},
       "select group_concat(Kod, ';') from (select Kod from Towar where ArtId = 2 and TowId <> 1 order by Kod)",
       "20001;20002;20009", 2, 1},
  };
  for (const Wpis& w : wpisy) {
    // Names the control and the text in each failure, as the rows share the same assertions and
    // would otherwise look alike.
    SCOPED_TRACE(std::string(w.kontrolka) + " " + w.tekst);
    const std::string wynik = Wykonaj(w);
    // The statement is run only after Wykonaj has returned, when the window is closed and its save
    // is done. Without a statement the window's own result is compared.
    EXPECT_EQ(w.sql ? PierwszaWartosc(*baza, w.sql) : wynik, w.wynik);
    // Exceptions caught while the windows ran are turned into failures of the row that caused
    // them, and taking them empties the list for the next row.
    for (const auto& e : TakeExceptions()) ADD_FAILURE() << e.message;
    // The margin case searches the recorded boxes for its summary line, so boxes left from another
    // row could be taken for its own.
    script.boxes.clear();
  }
}

}  // namespace
