// The contractor form's producer, shop and logistics tabs, its tab and key
// commands, the checks before a save, the warehouse and country links, the
// additional addresses, the couriers and the goods windows of a supplier,
// driven through the controls and the command bar on a database from schema/.
#include "admin/Dtrvkraj.h"
#include "contractors/Dtrvkont.h"
#include "contractors/Ftrvkont.h"
#include "context/Dwykazy.h"
#include "context/Ftrvltek.h"
#include "context/Utrvdlog.h"
#include "controls/Cfgparam.h"
#include "controls/Trvcbox.h"
#include "controls/Veledit.h"
#include "controls/Velstbtn.h"
#include "framework/Dtrvlist.h"
#include "framework/Utrvipcw.h"
#include "framework/Utrvwder.h"
#include "goods/classification/Ftrvwytd.h"
#include "qx7tools/Tdttools.h"
#include "stock/Dtrvmag.h"
#include "tests/contractors/FormularzKontrahentaUiTest.h"
#include "tests/support/KodBledu.h"
#include "tests/support/Komunikat.h"
#include "tests/support/NaNastepnymOknie.h"
#include "tests/support/WyborWPolu.h"
#include "trvdb/Trvprawa.h"
#include "vcl/ui/Buttons.h"
#include "vcl/ui/ComCtrls.h"
#include "vcl/ui/StdCtrls.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace trvtest;

namespace {

// Fixture for the shop, supplier and producer side of the contractor form. The form f, the data
// module k, the database baza, the lists wykazy and the dialog script all come from the base
// class. A test normally changes rows, settings and rights first, then calls Otworz, works through
// the controls, and reads k or the database. Answers to message boxes and modal windows have to be
// queued in script before the click or key that shows them, because the box runs inside that call.
class FormularzKontrahentaSklep : public FormularzKontrahentaUiTest {
protected:
  // The base set-up runs first, because the inserts need baza and the data module needs wykazy.
  // The goods, warehouse and country links are installed before k is made, so no test sees the
  // form without them.
  void SetUp() override {
    FormularzKontrahentaUiTest::SetUp();
    ZainstalujTowaryKontrahenta();
    ZainstalujMagazynKontrahenta();
    ZainstalujKrajKontrahenta();
    // Contractor 30 is a supplier only, 31 a customer with card code 123, 33 a producer only.
    // Tests rely on these kinds to know which tabs are shown, on the tax number of 30 for the
    // repeated NIP question and on code 123 for the repeated card question.
    baza->ExecSQL(
        "insert into Kontrahent (KontrId, Nazwa, NIP, Dostawca, Odbiorca, Producent, Aktywny, KodKarty, Staly) values "
        "(30, 'Hurtownia Mąki Łódź', '725-18-01-126', 1, 0, 0, 1, '', 1), "
        "(31, 'Jan Kowalski', '', 0, 1, 0, 1, '123', 0), "
        "(33, 'Zakłady Mięsne Żywiec', '553-10-22-333', 0, 0, 1, 1, '', 1)");
    // Warehouse and country numbers are referred to by the tests. Id 999 is deliberately absent
    // here and serves as a broken warehouse link.
    baza->ExecSQL("insert into Magazyn (MagId, Nazwa) values (1, 'Magazyn główny'), (2, 'Hurtownia Gdańsk')");
    baza->ExecSQL("insert into Kraj (KrajId, WalId, Kod, Nazwa) values (1, null, 'PL', 'Polska'), "
                  "(2, null, 'DE', 'Niemcy')");
    // Right 14 lets a saved contractor be changed. Tests about other rights replace this set with
    // their own Prawa call before opening the form.
    Prawa({14});
    k = MakeDataModule<TDmTRVKontrahent>(nullptr, wykazy.get());
  }
  // The form is closed before the three links are emptied, so it is not left open with its links
  // withdrawn. The base class is torn down last, in the reverse order of SetUp.
  void TearDown() override {
    Zamknij();
    UstawTowaryKontrahenta({});
    UstawMagazynKontrahenta({});
    UstawKrajKontrahenta({});
    FormularzKontrahentaUiTest::TearDown();
  }
  // Sets a numbered setting in wykazy. Where a setting decides what the form shows on opening, the
  // test calls this before Otworz.
  void Ustawienie(int nr, int wartosc) { wykazy->GetParam(nr, true)->SetAsInteger(wartosc); }
  // The texts of the message boxes shown so far.
  std::vector<std::string> Komunikaty() {
    std::vector<std::string> t;
    for (const auto& b : script.boxes) t.push_back(b.Text);
    return t;
  }
};

// ---------------------------------------------------------------- the tabs

TEST_F(FormularzKontrahentaSklep, ShopNeverImported) {
  // The last import date is left unset, which is what makes this a shop never imported.
  // PelnyImport is stored as 0 on purpose: the form must still show a full import, since there is
  // nothing to add increments to.
  baza->ExecSQL("update Sklep set MagId = 1, KrajId = 1, PelnyImport = 0 where SklepId = 101");
  Otworz(101);
  EXPECT_EQ(f->CbPelnyImport->GetItemIndex(), 1);
  EXPECT_EQ(f->CbPelnyImport->GetText(), "pełny");
  EXPECT_FALSE(f->CbPelnyImport->GetEnabled());
  // With no stored date the picker falls back to today, and it is disabled together with the
  // import kind.
  EXPECT_EQ(f->DtWymImport->GetDate(), Date());
  EXPECT_FALSE(f->DtWymImport->GetEnabled());
  EXPECT_EQ(f->EdOstImport->GetText(), "");
  EXPECT_EQ(f->EdDataBO->GetText(), "");
  EXPECT_EQ(f->EdOstEksport->GetText(), "");
  EXPECT_EQ(f->EdNrSklepu->GetText(), "1");
  EXPECT_EQ(f->EdNrSeryjny->GetText(), "SN-1");
  EXPECT_EQ(f->EdMagazyn->GetText(), "Magazyn główny");
  EXPECT_TRUE(f->SbKasujMagazyn->GetEnabled());
  EXPECT_EQ(f->EdKraj->GetText(), "Polska");
  EXPECT_EQ(f->CbJTrvReplEksportEDI->GetText(), "wg konfiguracji");
  f->PgCtrl->SetActivePage(f->TsSklep);
  EXPECT_EQ(CheckWindow(f.get(), "FormularzKontrahentaSklepDane"), WindowPngPath("FormularzKontrahentaSklepDane"));
  // Nothing of the import is stored for a shop never imported.
  Wybierz(f->CbPelnyImport, 0);
  // Item 1 is the full import, so storing the choice of item 0 would make this false. It stays
  // true although the row itself holds 0.
  EXPECT_TRUE(k->GetPelnyImport());
}

TEST_F(FormularzKontrahentaSklep, ShopImportDatesNumberEdiAndWarehouse) {
  // The half added to the date is noon. It also survives std::to_string, which prints six
  // decimals, so the value read back can be compared exactly further down.
  const TDateTime ostatni = EncodeDate(2026, 11, 20) + 0.5;
  // The requested import of 1 November lies before the last one of 20 November, and MagId 999
  // matches no warehouse, so its field must show the read error text and not look empty.
  baza->ExecSQL("update Sklep set OstImport = " + std::to_string(static_cast<double>(ostatni)) +
                ", WymImport = " + std::to_string(static_cast<double>(EncodeDate(2026, 11, 1))) +
                ", PelnyImport = 0, MagId = 999 where SklepId = 102");
  // Text 90 holds something that is no number and falls back to the configuration item, while text
  // 91 holds 1 and shows as yes.
  baza->ExecSQL("insert into KontrOpis (KontrId, Znaczenie, Tekst) values (102, 90, 'x'), (102, 91, '1')");
  Otworz(102);
  EXPECT_TRUE(f->CbPelnyImport->GetEnabled());
  EXPECT_EQ(f->CbPelnyImport->GetText(), "przyrostowy");
  EXPECT_TRUE(f->DtWymImport->GetEnabled());
  EXPECT_EQ(f->DtWymImport->GetDate(), EncodeDate(2026, 11, 1));
  EXPECT_EQ(f->EdOstImport->GetText(), TdtTools::ToString(ostatni, 7));
  EXPECT_EQ(f->EdMagazyn->GetText(), "<błąd odczytu>");
  EXPECT_EQ(f->CbJTrvReplEksportEDI->GetText(), "wg konfiguracji");
  EXPECT_EQ(f->CbJTrvReplImportEDI->GetText(), "tak");
  // A date after the last import stores its time stamp, an earlier one the date alone.
  f->DtWymImport->SetDate(EncodeDate(2026, 12, 5));
  // The date is set from code, so the form's change handler is called by hand to carry the value
  // from the picker into k.
  f->ZmianaKontrolki(f->DtWymImport);
  // 5 December is later than the last import, so the value is held at 20 November 12:00, time of
  // day included.
  EXPECT_EQ(k->GetWymImport(), ostatni);
  f->DtWymImport->SetDate(EncodeDate(2026, 11, 10));
  f->ZmianaKontrolki(f->DtWymImport);
  // 10 November is before the last import and is kept as picked, with no time part.
  EXPECT_EQ(k->GetWymImport(), EncodeDate(2026, 11, 10));
  // The order of the pairs matters. Zero and negative numbers are raised to 1, 7 is taken as it
  // is, and the unreadable x leaves the 7 stored by the pair before it.
  for (const auto& [tekst, nr] : std::vector<std::pair<std::string, int>>{{"0", 1}, {"-3", 1}, {"7", 7}, {"x", 7}}) {
    Wpisz(f->EdNrSklepu, tekst);
    EXPECT_EQ(k->GetNrSklepu(), nr) << tekst;
  }
  // Item 0 is stored as the text 0, which differs from having no text: item 2 below empties the
  // text.
  Wybierz(f->CbJTrvReplEksportEDI, 0);
  EXPECT_EQ(k->GetOpis(90), "0");
  Wybierz(f->CbJTrvReplImportEDI, 2);
  EXPECT_EQ(k->GetOpis(91), "");
  Wybierz(f->CbPelnyImport, 1);
  EXPECT_TRUE(k->GetPelnyImport());
  Wybierz(f->CbRola, 1);
  EXPECT_EQ(k->GetRola(), 1);
}

TEST_F(FormularzKontrahentaSklep, ProducerArticleCounter) {
  Otworz(33);
  // With setting 59 not yet set the counter is hidden even for a producer. The form is opened
  // again after the setting is changed, so the check covers the state fixed on opening.
  EXPECT_FALSE(f->EdLicznikArtykulow->GetVisible());
  Ustawienie(59, 1);
  Otworz(33);
  EXPECT_TRUE(f->EdLicznikArtykulow->GetVisible());
  Wpisz(f->EdLicznikArtykulow, "1250");
  EXPECT_EQ(k->GetArtCnt(), 1250);
  f->PgCtrl->SetActivePage(f->TsProducent);
  EXPECT_EQ(CheckWindow(f.get(), "FormularzKontrahentaProducent"), WindowPngPath("FormularzKontrahentaProducent"));
}

TEST_F(FormularzKontrahentaSklep, LogisticsTab) {
  TTRVDaneLogistyczne* dane = wykazy->GetDaneLogistyczne();
  // The lists have to be filled and saved before the form is opened, because its combo boxes are
  // expected to hold these items right after Otworz.
  for (const char* t : {"DPD", "GLS", "InPost"}) dane->Kurierzy->Add(t);
  for (const char* t : {"Paczka", "Paleta"}) dane->RodzajeWysylki->Add(t);
  dane->Zapisz();
  // The two costs are stored with different decimal signs, a point in text 68 and a comma in text
  // 69. No shipment kind is stored, so that combo must stay without a selection although its list
  // has two items.
  baza->ExecSQL("insert into KontrOpis (KontrId, Znaczenie, Tekst) values "
                "(30, 64, 'GLS'), (30, 65, '1'), (30, 68, '12.5'), (30, 69, '4,20'), (30, 73, 'biuro@maka.pl'), "
                "(30, 77, '4')");
  Otworz(30);
  EXPECT_EQ(f->CbKurier->GetItems()->GetCount(), 3);
  EXPECT_EQ(f->CbKurier->GetText(), "GLS");
  EXPECT_EQ(f->CbRodzajWysylki->GetItemIndex(), -1);
  EXPECT_EQ(f->CbZaPobraniem->GetText(), "tak");
  EXPECT_EQ(f->CbTypDokFinansowego->GetText(), "Faktura Sprzedaży");
  EXPECT_EQ(f->EdEMailKontaktowy->GetText(), "biuro@maka.pl");
  f->PgCtrl->SetActivePage(f->TsDaneLog);
  EXPECT_EQ(CheckWindow(f.get(), "FormularzKontrahentaLogistyka"), WindowPngPath("FormularzKontrahentaLogistyka"));
  // An address of one blank is refused and the stored one stays; empty removes it.
  script.AnswerBox(IDOK);
  Wpisz(f->EdEMailKontaktowy, " ");
  ASSERT_EQ(script.boxes.size(), 1u);
  EXPECT_THAT(script.boxes[0], Komunikat("Uwaga", "Niepoprawny adres e-mail"));
  EXPECT_EQ(k->GetOpis(73), "biuro@maka.pl");
  Wpisz(f->EdEMailKontaktowy, "");
  EXPECT_EQ(k->GetOpis(73), "");
  // Emptying the payment-on-delivery cost leaves the delivery cost.
  Wpisz(f->MEdKosztPobrania, "");
  EXPECT_EQ(k->GetOpis(69), "");
  EXPECT_EQ(k->GetOpis(68), "12.5");
  // A value of text 65 that is no item keeps the selection.
  k->UstawOpis(65, "5");
  // DaneDoKontrolki copies from k to the control, the opposite way to ZmianaKontrolki. Text 65 was
  // changed behind the control's back, so the refresh is asked for explicitly.
  f->DaneDoKontrolki(f->CbZaPobraniem);
  EXPECT_EQ(f->CbZaPobraniem->GetText(), "tak");
  Wybierz(f->CbKurier, 2);
  // The courier is stored by its name and not by its position, so a change in the order of the
  // list does not alter which courier a contractor has. The document type below is stored as a
  // number.
  EXPECT_EQ(k->GetOpis(64), "InPost");
  Wybierz(f->CbTypDokFinansowego, 0);
  EXPECT_EQ(k->GetOpis(77), "0");
  Wpisz(f->EdOsobaKontaktowa, "  Anna Wiśniewska ");
  // Blanks around the typed name are cut off, while those inside it stay.
  EXPECT_EQ(k->GetOpis(71), "Anna Wiśniewska");
  // An unparsable cost raises the amount error; the stored one stays and is shown again.
  EXPECT_THROW(Wpisz(f->MEdKosztDostawy, "12x"), ETRVWDError);
  EXPECT_EQ(k->GetOpis(68), "12.5");
  AnsiString pokazany;
  // Asks the cost grid for the text it would paint in its one tested cell. The stored 12.5 comes
  // out as 12,50, with a comma and two decimals, so the rejected 12x is no longer on display.
  f->MEdKosztDostawy->DoGetText(0, 0, pokazany);
  EXPECT_EQ(pokazany, "12,50");
  // The courier list edited from Ins in its combo box; the focus returns to it.
  f->AktywujKontrolke(f->CbKurier);
  // Queued before the key press, as the list window opens and closes within PressKey. The handler
  // adds a fourth text and accepts, which takes the combo from three items to four.
  NaNastepnymOknie<TFmTRVKonfiguracjaListyTekstow>(script, [](auto* o) {
    o->Teksty->Add("Poczta Polska");
    o->SetModalResult(mrOk);
  });
  PressKey(f->CbKurier, VK_INSERT);
  EXPECT_EQ(script.modalForms.size(), 1u);
  EXPECT_EQ(f->CbKurier->GetItems()->GetCount(), 4);
  EXPECT_EQ(f->GetAktywnaKontrolka(), f->CbKurier);
}

// ---------------------------------------------------------------- commands

TEST_F(FormularzKontrahentaSklep, TabKeysOpenOnlyShownTabs) {
  // Contractor 30 is a supplier only, so the customer, shop, discount and producer tabs are not
  // shown for it.
  Otworz(30);
  struct Przypadek {
    WORD klawisz;
    TShiftState shift;
    // A pointer to member, so that the table can name a tab without tying itself to one form
    // object; it is applied to the current form when the result is checked.
    TTabSheet* TFmTRVFormularzKontrahenta::*strona;
  };
  // The rows form one walk: each key starts from the tab the previous row ended on, so rows cannot
  // be reordered or dropped alone. F11 steps from general to supplier, logistics and addresses,
  // passing over tabs not shown, and Shift+F11 steps back from addresses to logistics.
  const Przypadek przypadki[] = {
      {VK_F4, {}, &TFmTRVFormularzKontrahenta::TsAdresy},
      {VK_F7, {}, &TFmTRVFormularzKontrahenta::TsAdresy},  // no customer tab: stays
      {VK_F6, {}, &TFmTRVFormularzKontrahenta::TsDostawca},
      {VK_F9, {}, &TFmTRVFormularzKontrahenta::TsDostawca},  // no shop tab
      {VK_F12, {}, &TFmTRVFormularzKontrahenta::TsDaneLog},
      {VK_F5, {}, &TFmTRVFormularzKontrahenta::TsOgolne},
      {VK_F11, {}, &TFmTRVFormularzKontrahenta::TsDostawca},
      {VK_F11, {}, &TFmTRVFormularzKontrahenta::TsDaneLog},
      {VK_F11, {}, &TFmTRVFormularzKontrahenta::TsAdresy},
      {VK_F11, {ssShift}, &TFmTRVFormularzKontrahenta::TsDaneLog},
      {VK_F8, {}, &TFmTRVFormularzKontrahenta::TsDaneLog},  // no producer tab
  };
  for (const Przypadek& p : przypadki) {
    // The key goes to the focused control when there is one, as it would for a user, and to the
    // form itself otherwise.
    PressKey(f->GetAktywnaKontrolka() ? static_cast<TControl*>(f->GetAktywnaKontrolka()) : f.get(), p.klawisz,
             p.shift);
    Wait(10);
    EXPECT_EQ(f->PgCtrl->GetActivePage(), f.get()->*p.strona) << p.klawisz;
  }
  // The keys a desktop may take, through their buttons.
  ASSERT_NE(Przycisk("TabRabaty"), nullptr);
  // Contractor 30 is not a customer yet, so the discounts command finds its tab not shown and the
  // logistics tab stays active.
  Przycisk("TabRabaty")->DoClick();
  EXPECT_EQ(f->PgCtrl->GetActivePage(), f->TsDaneLog);
  // The alternative next and previous commands follow the same order of shown tabs as F11:
  // logistics to addresses and back.
  Przycisk("NextTabInaczej")->DoClick();
  EXPECT_EQ(f->PgCtrl->GetActivePage(), f->TsAdresy);
  Przycisk("PrevTabInaczej")->DoClick();
  EXPECT_EQ(f->PgCtrl->GetActivePage(), f->TsDaneLog);
  // The discounts tab appears once the contractor is a customer and setting 135 is 1. Both are
  // changed before the form is opened again.
  baza->ExecSQL("update Kontrahent set Odbiorca = 1 where KontrId = 30");
  Ustawienie(135, 1);
  Otworz(30);
  Przycisk("TabRabaty")->DoClick();
  EXPECT_EQ(f->PgCtrl->GetActivePage(), f->TsRabaty);
  // The hidden buttons stay off the bar.
  for (const char* n : {"PrevTab", "NextTab", "TabAdresy", "Kasuj", "CbEdit", "CbDel", "TowaryDostawcy"})
    EXPECT_FALSE(Przycisk(n)->GetVisible()) << n;
  EXPECT_TRUE(Przycisk("NumeryRej")->GetVisible());
}

TEST_F(FormularzKontrahentaSklep, DelClearsTheCountryOnlyWhenOneIsSet) {
  // Shop 103 gets a country and 104 is left without one, so the same key can be tried on a set and
  // on an empty field.
  baza->ExecSQL("update Sklep set KrajId = 2 where SklepId = 103");
  Otworz(104);
  // The shop tab is made active before its field is focused, since a control on a page that is not
  // showing cannot take the focus.
  f->PgCtrl->SetActivePage(f->TsSklep);
  f->AktywujKontrolke(f->EdKraj);
  EXPECT_EQ(f->EdKraj->GetText(), "");
  PressKey(f->EdKraj, VK_DELETE);
  // In k the value -1 means no country. Del on the empty field must leave it so and show no
  // message.
  EXPECT_EQ(k->GetKrajId(), -1);
  EXPECT_TRUE(script.boxes.empty());
  EXPECT_FALSE(f->SbKasujKraj->GetEnabled());
  Otworz(103);
  EXPECT_EQ(f->EdKraj->GetText(), "Niemcy");
  f->PgCtrl->SetActivePage(f->TsSklep);
  f->AktywujKontrolke(f->EdKraj);
  PressKey(f->EdKraj, VK_DELETE);
  EXPECT_EQ(k->GetKrajId(), -1);
  EXPECT_EQ(f->EdKraj->GetText(), "");
  // After clearing, the focus stays in the country field, so the user can go on with the keyboard
  // from there.
  EXPECT_EQ(f->GetAktywnaKontrolka(), f->EdKraj);
}

TEST_F(FormularzKontrahentaSklep, GlyphsFollowTheFocusedCombo) {
  baza->ExecSQL("insert into KontrOpis (KontrId, Znaczenie, Tekst) values (30, 61, '1'), (30, 200, 'Biuro')");
  Otworz(30);
  // These are the values with no matching combo focused. When its combo takes the focus, an add
  // glyph goes from 2 to 3 and the remove glyph from 0 to 1.
  EXPECT_EQ(f->GlifDodajAdres, 2);
  EXPECT_EQ(f->GlifUsunAdres, 0);
  EXPECT_EQ(f->GlifDodajKuriera, 2);
  f->PgCtrl->SetActivePage(f->TsAdresy);
  f->AktywujKontrolke(f->CbAdresy);
  // UstawStan is called directly to recompute the glyphs and the enabled commands for the new
  // focus, without waiting for the program to do it when idle.
  f->UstawStan();
  EXPECT_EQ(f->GlifDodajAdres, 3);
  EXPECT_EQ(f->GlifUsunAdres, 1);
  EXPECT_TRUE(Przycisk("CbDel")->GetEnabled());
  // The two delete commands are kept apart: with the address list focused the combo's own command
  // is enabled and the general one is not.
  EXPECT_FALSE(Przycisk("Kasuj")->GetEnabled());
  f->PgCtrl->SetActivePage(f->TsDaneLog);
  f->AktywujKontrolke(f->CbKurier);
  f->UstawStan();
  // Moving to the courier combo takes the address glyph back from 3 to 2, so one add glyph at a
  // time shows the focus.
  EXPECT_EQ(f->GlifDodajAdres, 2);
  EXPECT_EQ(f->GlifDodajKuriera, 3);
  EXPECT_TRUE(Przycisk("CbEdit")->GetEnabled());
  // The courier combo can be edited but not deleted from, unlike the address list.
  EXPECT_FALSE(Przycisk("CbDel")->GetEnabled());
}

// Ins and Del beside the address list, Del in the warehouse edit and Ctrl+F7
// on the customer tab press the buttons beside them.
TEST_F(FormularzKontrahentaSklep, KeysPressTheButtonsBesideTheFields) {
  // Text 61 is the number of additional addresses and text 8000 the name of the first one, as the
  // question before its removal shows.
  baza->ExecSQL("insert into KontrOpis (KontrId, Znaczenie, Tekst) values (30, 61, '1'), (30, 8000, 'Biuro')");
  Otworz(30);
  f->PgCtrl->SetActivePage(f->TsAdresy);
  f->AktywujKontrolke(f->CbAdresy);
  PressKey(f->CbAdresy, VK_INSERT);
  EXPECT_EQ(k->GetOpis(61), "2");
  // Addresses are counted from 0 but named from 1, so the new second address has index 1 and the
  // name Adres 2.
  EXPECT_EQ(k->GetPoleAdresu(1, 1), "Adres 2");
  // Adding an address moves the focus to the first address field, so the list has to be focused
  // again before Del is sent to it.
  f->AktywujKontrolke(f->CbAdresy);
  WybierzWPolu(f.get(), f->CbAdresy, 0);
  script.AnswerBox(IDYES);
  PressKey(f->CbAdresy, VK_DELETE);
  ASSERT_EQ(script.boxes.size(), 1u);
  EXPECT_EQ(script.boxes[0].Text, "Czy na pewno usunąć adres: Biuro?");
  EXPECT_EQ(k->GetOpis(61), "1");
  // The added address moves down to index 0. Its name was the automatic one, so it is renumbered
  // from Adres 2 to Adres 1.
  EXPECT_EQ(k->GetPoleAdresu(0, 1), "Adres 1");
  // The warehouse link cleared by Del in its edit.
  baza->ExecSQL("update Sklep set MagId = 2 where SklepId = 107");
  Otworz(107);
  f->PgCtrl->SetActivePage(f->TsSklep);
  f->AktywujKontrolke(f->EdMagazyn);
  EXPECT_EQ(f->EdMagazyn->GetText(), "Hurtownia Gdańsk");
  PressKey(f->EdMagazyn, VK_DELETE);
  // As with the country, -1 in k means that no warehouse is linked.
  EXPECT_EQ(k->GetMagId(), -1);
  EXPECT_EQ(f->EdMagazyn->GetText(), "");
  // Ctrl+F7 on the customer tab of a card holder: the regular-customer form next.
  Ustawienie(322, 1);
  Otworz(31);
  f->PgCtrl->SetActivePage(f->TsOgolne);
  PressKey(f.get(), VK_F7, {ssCtrl});
  // On the general tab Ctrl+F7 must do nothing, even though the contractor holds a card; the same
  // key is repeated on the customer tab to show the difference.
  EXPECT_FALSE(k->TrybStalegoKlienta);
  EXPECT_EQ(f->GetModalResult(), mrNone);
  f->PokazZakladkeOdbiorcy();
  EXPECT_EQ(f->PgCtrl->GetActivePage(), f->TsOdbiorca);
  PressKey(f.get(), VK_F7, {ssCtrl});
  EXPECT_TRUE(k->TrybStalegoKlienta);
  // The form closes with mrRetry while the flag in k says which form is wanted next. Both are
  // needed: the result alone does not name the regular-customer form.
  EXPECT_EQ(f->GetModalResult(), mrRetry);
  // The flag outlives the key press, so it is taken back before the tear-down closes the form.
  k->TrybStalegoKlienta = false;
}

// ---------------------------------------------------------------- before the save

TEST_F(FormularzKontrahentaSklep, RightsForANewContractor) {
  // Neither right covers regular customers. Ticking the supplier box is therefore allowed, and the
  // refusal must name the regular customer.
  Prawa({82, 83});
  Otworz(-1);
  Zaznacz(f->CbDostawca, true);
  // The card code is put straight into k, without ticking the regular customer box. The code alone
  // is enough for the check to treat the contractor as one.
  k->SetKodKarty("777");
  script.AnswerBox(IDOK);
  // PrzedZapisem reports a refusal by its message and then raises EAbort, so the save that follows
  // it is never reached.
  EXPECT_THROW(f->PrzedZapisem(), EAbort);
  ASSERT_EQ(script.boxes.size(), 1u);
  EXPECT_THAT(script.boxes[0], Komunikat("Brak uprawnień!", "Brak uprawnień do zapisu nowego: stałego klienta"));
  EXPECT_EQ(script.boxes[0].Icon, static_cast<UINT>(MB_ICONERROR));
  // Right 85 covers a contractor of no kind.
  script.Clear();
  Prawa({85});
  // Setting 42 at 0 switches off the tax number questions, which would otherwise mix with the
  // messages this test looks at.
  Ustawienie(42, 0);
  Otworz(-1);
  Wpisz(f->EdNazwa, "Usługi Transportowe Wójcik");
  script.AnswerBox(IDYES);
  f->PrzedZapisem();
  // The number of messages is left open; what counts is that none of them complains about missing
  // rights.
  for (const std::string& t : Komunikaty()) EXPECT_EQ(t.find("Brak uprawnień"), std::string::npos) << t;
}

// The suppliers' right ticked alone in the user's rights grid: new suppliers
// only, no other kind, and no change of a saved contractor without 14.
TEST_F(FormularzKontrahentaSklep, TheSuppliersRightAloneCreatesSuppliersAndNothingElse) {
  TTRVUprawnienia prawa;
  prawa.set(60);
  // The copy is taken before right 82 is added, so that the function can tell the newly ticked
  // right from those already held.
  const TTRVUprawnienia przed = prawa;
  prawa.set(82);
  LogiczniePoprawUprawnienia(prawa, &przed);
  std::vector<int> numery;
  for (int nr = 0; nr < TRVIloscUprawnien; ++nr)
    if (prawa.test(nr)) numery.push_back(nr);
  // The correction must add nothing of its own. The loop collects the numbers in rising order, so
  // the whole set can be compared at once.
  EXPECT_EQ(numery, (std::vector<int>{60, 82}));
  Prawa(numery);
  Ustawienie(42, 0);

  // 120 is a contractor already saved. Without right 14 it opens read-only, although the same user
  // may create suppliers.
  Otworz(120);
  EXPECT_FALSE(f->CzyEdycja());
  EXPECT_FALSE(f->EdNazwa->GetEnabled());
  EXPECT_FALSE(Przycisk("OK")->GetEnabled());

  Otworz(-1);
  EXPECT_TRUE(f->CzyEdycja());
  EXPECT_TRUE(f->CbDostawca->GetEnabled());
  // The form offers the supplier box alone, so the user is not led into a kind that the save would
  // refuse.
  for (TCheckBox* c : {f->CbOdbiorca, f->CbProducent, f->CbSklep, f->CbStalyKlient})
    EXPECT_FALSE(c->GetEnabled()) << c->GetName();
  Wpisz(f->EdNazwa, "Mleczarnia Łowicz");
  Zaznacz(f->CbDostawca, true);
  script.AnswerBox(IDYES);
  PressKey(f.get(), VK_F2);
  EXPECT_EQ(f->GetModalResult(), mrOk);
  // Wiersze gives the result as text: columns are joined with a bar, rows with a semicolon, and a
  // null is written as <null>.
  EXPECT_EQ(Wiersze("select Dostawca, Odbiorca from Kontrahent where Nazwa = 'Mleczarnia Łowicz'"), "1|0");

  // A customer, or a contractor of no kind, is refused at the save.
  const struct {
    // True sets the customer flag; false leaves the contractor with no kind, which has a refusal
    // text of its own.
    bool odbiorca;
    const char* tekst;
  } inne[] = {{true, "Brak uprawnień do zapisu nowego: odbiorcy"},
              {false, "Brak uprawnień do zapisu nowego: kontrahenta"}};
  for (const auto& p : inne) {
    script.Clear();
    Otworz(-1);
    Wpisz(f->EdNazwa, "Hurtownia Spożywcza Kutno");
    // The flag is set in k, because the customer box is disabled under these rights. The check
    // before the save is thus tested on its own and not through the disabled box.
    k->SetOdbiorca(p.odbiorca);
    script.AnswerBox(IDOK);
    EXPECT_THROW(f->PrzedZapisem(), EAbort);
    ASSERT_EQ(script.boxes.size(), 1u);
    EXPECT_EQ(script.boxes[0].Text, p.tekst);
  }
  // Covers both passes together: neither refused contractor may have left a row behind.
  EXPECT_EQ(Wiersze("select count(*) from Kontrahent where Nazwa = 'Hurtownia Spożywcza Kutno'"), "0");
}

// Right 86 alone: a new contractor of no kind, and nothing more.
TEST_F(FormularzKontrahentaSklep, TheRightOfContractorsOfNoKindAlone) {
  Prawa({60, 86});
  Ustawienie(42, 0);
  Otworz(120);
  EXPECT_FALSE(f->CzyEdycja());
  Otworz(-1);
  EXPECT_TRUE(f->CzyEdycja());
  // Every kind box is disabled here, the supplier one included, because right 86 covers a
  // contractor without a kind.
  for (TCheckBox* c : {f->CbDostawca, f->CbOdbiorca, f->CbProducent, f->CbSklep, f->CbStalyKlient})
    EXPECT_FALSE(c->GetEnabled()) << c->GetName();
  Wpisz(f->EdNazwa, "Usługi Transportowe Wójcik");
  // F2 runs the whole save and asks a question ahead of the one about the missing kind, so two
  // answers are queued.
  script.AnswerBox(IDYES);
  script.AnswerBox(IDYES);  // "Brak specyfikacji typu kontrahenta"
  PressKey(f.get(), VK_F2);
  EXPECT_EQ(f->GetModalResult(), mrOk);
  for (const std::string& t : Komunikaty()) EXPECT_EQ(t.find("Brak uprawnień"), std::string::npos) << t;
  EXPECT_EQ(Wiersze("select Dostawca, Odbiorca, Producent from Kontrahent where Nazwa = 'Usługi Transportowe Wójcik'"),
            "0|0|0");
}

TEST_F(FormularzKontrahentaSklep, RepeatedTaxIdAsked) {
  // Four other contractors share the number of contractor 30, but 43 is inactive. The message must
  // count 3, leaving out both the inactive one and the contractor being saved, and name 40 as the
  // example.
  baza->ExecSQL("insert into Kontrahent (KontrId, Nazwa, NIP, Aktywny) values "
                "(40, 'Młyn Zbożowy Kutno', '725-18-01-126', 1), (41, 'Młyn Łowicz', '725-18-01-126', 1), "
                "(42, 'Piekarnia Łowicz', '725-18-01-126', 1), (43, 'Stary Młyn', '725-18-01-126', 0)");
  Ustawienie(42, 1);
  Otworz(30);
  Wpisz(f->EdNazwa, "Hurtownia Mąki Łódź S.A.");
  // Typed with blanks while the rows hold dashes. The match must still be found, so the comparison
  // cannot depend on the separators.
  Wpisz(f->EdNIP, "725 18 01 126");
  script.AnswerBox(IDYES);
  script.AnswerBox(IDNO);
  PressKey(f.get(), VK_F2);
  ASSERT_EQ(script.boxes.size(), 2u);
  EXPECT_THAT(
      script.boxes[1],
      Komunikat("Nieunikalny numer NIP",
                "Jest już 3 kontrahentów o takim samym NIP, np: [40] Młyn Zbożowy Kutno.\r\nCzy na pewno zapisać ?",
                IDNO));
  // Answering No stops the save before anything is written: the old name is still in the database
  // and the form stays open.
  EXPECT_EQ(Wiersze("select Nazwa from Kontrahent where KontrId = 30"), "Hurtownia Mąki Łódź");
  EXPECT_EQ(f->GetModalResult(), mrNone);
  // Setting 42 at 0: neither question, also for a new contractor without a NIP.
  Ustawienie(42, 0);
  script.Clear();
  script.AnswerBox(IDYES);
  f->PrzedZapisem();
  Otworz(-1);
  // The supplier box is ticked so that the question about a missing kind does not arise, and no
  // answer needs to be queued for this call.
  Zaznacz(f->CbDostawca, true);
  f->PrzedZapisem();
  for (const std::string& t : Komunikaty()) EXPECT_EQ(t.find("NIP"), std::string::npos) << t;
  // On, a new one without a NIP is asked about.
  Ustawienie(42, 1);
  script.Clear();
  script.AnswerBox(IDNO);
  EXPECT_THROW(f->PrzedZapisem(), EAbort);
  ASSERT_EQ(script.boxes.size(), 1u);
  EXPECT_EQ(script.boxes[0].Caption, "Brak numeru NIP");
}

TEST_F(FormularzKontrahentaSklep, ShopRoleChangeStampsWithTheSave) {
  // The form is opened as the head office of a chain of ten shops with setting 260 on; the
  // question about the role change is tested under these conditions.
  wykazy->CentralaSieci = true;
  wykazy->IloscSklepowWSieci = 10;
  Ustawienie(260, 1);
  Ustawienie(42, 0);
  // Shop 105 has two goods and 106 has one. The row of 106 is the control: a stamp that ignored
  // the shop number would reach it as well.
  baza->ExecSQL("insert into SklepFlagi (SklepId, TowId) values (105, 1), (105, 2), (106, 1)");
  // A card code together with the regular customer box cleared below brings up the card question.
  // It comes after the role question and gives the test a later point at which the save can be
  // stopped.
  baza->ExecSQL("update Kontrahent set KodKarty = '900' where KontrId = 105");
  Otworz(105);
  Zaznacz(f->CbStalyKlient, false);
  Wybierz(f->CbRola, 1);
  script.AnswerBox(IDYES);
  script.AnswerBox(IDCANCEL);
  EXPECT_THROW(f->PrzedZapisem(), EAbort);
  ASSERT_EQ(script.boxes.size(), 2u);
  EXPECT_EQ(script.boxes[1].Caption, "Zmiana roli sklepu");
  // Searching backwards from position 0 matches at the very start or not at all, so this checks
  // how the text begins without fixing the rest of it.
  EXPECT_EQ(script.boxes[1].Text.rfind("Dla sklepów franszyzowych włączone", 0), 0u);
  // Cancel at the role question ends the save with no stamp written.
  EXPECT_EQ(Wiersze("select count(*) from SklepFlagi where ZmianaTylkoCen is not null"), "0");
  // OK leaves the stamp to the save: the card question answered No ends the
  // save, and nothing is stamped.
  script.AnswerBox(IDYES);
  script.AnswerBox(IDOK);
  script.AnswerBox(IDNO);
  EXPECT_THROW(f->PrzedZapisem(), EAbort);
  EXPECT_EQ(script.boxes.back().Caption, "Co z nr karty ?");
  EXPECT_EQ(Wiersze("select count(*) from SklepFlagi where ZmianaTylkoCen is not null"), "0");
  // The role is still null in the database although k holds the new one, so neither half of the
  // change has been written.
  EXPECT_EQ(Wiersze("select Rola from Sklep where SklepId = 105"), "<null>");
  // The save writes the role and the stamp together.
  script.AnswerBox(IDNO);
  script.AnswerBox(IDYES);
  script.AnswerBox(IDYES);
  script.AnswerBox(IDOK);
  PressKey(f.get(), VK_F2);
  EXPECT_EQ(f->GetModalResult(), mrOk);
  // Both goods of shop 105 are stamped, hence the number twice, and 106 is missing from the result
  // as it should be.
  EXPECT_EQ(Wiersze("select SklepId from SklepFlagi where ZmianaTylkoCen is not null order by TowId"),
            "105; 105");
  EXPECT_EQ(Wiersze("select Rola from Sklep where SklepId = 105"), "1");
}

TEST_F(FormularzKontrahentaSklep, RegularCustomerWithoutCardCode) {
  Ustawienie(42, 0);
  Otworz(30);
  // Contractor 30 has an empty card code, so ticking the box alone produces the contradiction that
  // the save must refuse.
  Zaznacz(f->CbStalyKlient, true);
  script.AnswerBox(IDOK);
  EXPECT_THROW(f->PrzedZapisem(), EAbort);
  ASSERT_EQ(script.boxes.size(), 1u);
  EXPECT_THAT(
      script.boxes[0],
      Komunikat("Brak nr karty",
                "Zaznaczono, że kontrahent jest stałym klientem, ale nie wpisano numeru karty.\r\nNie można zapisać."));
  // After the refusal the focus is in the card code field, where the missing value has to be
  // typed.
  EXPECT_EQ(f->GetAktywnaKontrolka(), f->EdKodKarty);
  // A card code another customer holds is asked about under setting 43.
  Ustawienie(43, 1);
  // Code 123 belongs to contractor 31. With a code present the missing card check passes, and the
  // check for a repeated code gets its turn.
  k->SetKodKarty("123");
  script.Clear();
  script.AnswerBox(IDNO);
  EXPECT_THROW(f->PrzedZapisem(), EAbort);
  ASSERT_EQ(script.boxes.size(), 1u);
  EXPECT_THAT(script.boxes[0],
              Komunikat("Nieunikalny kod karty",
                        "Jest już kontrahent o takim samym kodzie karty stałego klienta:\r\n[31] Jan Kowalski.\r\n"
                        "Czy na pewno zapisać ?"));
  // Not a regular customer any more: the code goes after two questions for a contractor of no kind.
  Zaznacz(f->CbDostawca, false);
  Zaznacz(f->CbStalyKlient, false);
  script.Clear();
  script.AnswerBox(IDYES);
  script.AnswerBox(IDYES);
  f->PrzedZapisem();
  // The order is part of the check: the card question comes first, the one about the missing kind
  // second.
  ASSERT_EQ(script.boxes.size(), 2u);
  EXPECT_EQ(script.boxes[0].Caption, "Co z nr karty ?");
  EXPECT_EQ(script.boxes[1].Caption, "Brak specyfikacji typu kontrahenta");
  // Yes to the card question empties the code in k, so it does not stay with someone who is no
  // longer a regular customer.
  EXPECT_EQ(k->GetKodKarty(), "");
}

TEST_F(FormularzKontrahentaSklep, ReadOnlyShopAndLogistics) {
  // With right 15 in place of 14 the contractor can be viewed but not changed.
  Prawa({15});
  baza->ExecSQL("insert into KontrOpis (KontrId, Znaczenie, Tekst) values (101, 71, 'Ewa Nowak')");
  Otworz(101);
  for (TWinControl* c : std::vector<TWinControl*>{f->EdNrSklepu, f->EdNrSeryjny, f->CbRola, f->CbJTrvReplEksportEDI,
                                                  f->EdMagazyn, f->CbKurier, f->MEdKosztDostawy,
                                                  f->EdOsobaKontaktowa})
    EXPECT_FALSE(c->GetEnabled()) << c->GetName();
  // The typing helper puts text even into disabled fields. The stored values must hold anyway,
  // which shows that the form refuses the change itself and does not rely on the controls being
  // disabled.
  Wpisz(f->EdOsobaKontaktowa, "Jan Nowak");
  Wpisz(f->EdNrSeryjny, "SN-9");
  EXPECT_EQ(k->GetOpis(71), "Ewa Nowak");
  EXPECT_EQ(k->GetNrSeryjny(), "SN-1");
}

TEST_F(FormularzKontrahentaSklep, InitialPoints) {
  Ustawienie(42, 0);
  // Right 76 is added to 14 because the tests that type initial points need that field open.
  Prawa({14, 76});
  struct Przypadek {
    std::string tekst;
    bool poprawny;
  };
  // Both decimal signs give 12.5, a value that is exact in binary, so it can be compared without a
  // tolerance. The third text has a letter after the digit and must be refused whole, not read as
  // 1.
  for (const Przypadek& p : {Przypadek{"12,5", true}, Przypadek{"12.5", true}, Przypadek{"1a", false}}) {
    script.Clear();
    Otworz(-1);
    Zaznacz(f->CbOdbiorca, true);
    // The text is set without the typing helper, so no change is passed on yet. The first to read
    // it is PrzedZapisem, which is the path under test.
    f->EdPunktyPocz->SetText(p.tekst);
    if (p.poprawny) {
      f->PrzedZapisem();
      EXPECT_EQ(k->GetPunktyPocz(), 12.5L) << p.tekst;
    } else {
      script.AnswerBox(IDOK);
      EXPECT_THROW(f->PrzedZapisem(), EAbort);
      ASSERT_EQ(script.boxes.size(), 1u);
      EXPECT_THAT(
          script.boxes[0],
          Komunikat("UWAGA",
                    "Niepoprawne dane w polu: Początkowa ilość punktów.\nNależy poprawić tą wartość przed zapisem."));
      // The refused field gets the focus, so the message and the place to correct it go together.
      EXPECT_EQ(f->GetAktywnaKontrolka(), f->EdPunktyPocz);
    }
  }
  // A saved card: initial points 10 -> 25 while it holds 40 gives 55,
  // written by the save, after the check that nobody changed the contractor.
  k->Wczytaj(31);
  k->SetPunktyPocz(40);
  k->Zapisz();
  // Text 8 keeps the initial points entered earlier. The save works from the difference to it: 25
  // - 10 = 15, and 40 + 15 = 55.
  baza->ExecSQL("insert into KontrOpis (KontrId, Znaczenie, Tekst) values (31, 8, '10')");
  script.Clear();
  Otworz(31);
  EXPECT_EQ(f->EdPunktyPocz->GetText(), "10");
  Wpisz(f->EdPunktyPocz, "25");
  f->PrzedZapisem();
  // The checks before the save must not move the points yet. Otherwise each repeated attempt would
  // add the difference of 15 once more.
  EXPECT_EQ(k->GetPunktyPocz(), 40.0L);
  EXPECT_EQ(Opis(31, 8), "10");
  script.AnswerBox(IDYES);
  PressKey(f.get(), VK_F2);
  EXPECT_EQ(f->GetModalResult(), mrOk);
  // A second data module reads the contractor from the database, so the result is what was stored
  // and not what k still holds in memory.
  auto zapisany = MakeDataModule<TDmTRVKontrahent>(nullptr, wykazy.get());
  zapisany->Wczytaj(31);
  EXPECT_EQ(zapisany->GetPunktyPocz(), 55.0L);
  EXPECT_EQ(Opis(31, 8), "25");
}

// The typed initial points are read by the one reader of the save: no
// exponent, no size beyond the points' range; the refused text names the
// field and leaves the points as they were, so a later correction moves the
// points by the typed difference only.
TEST_F(FormularzKontrahentaSklep, InitialPointsBeyondTheReaderAreRefusedWhenTyped) {
  Ustawienie(42, 0);
  Prawa({14, 76});
  k->Wczytaj(31);
  // The contractor starts with 40 points, of which 10 are recorded below as initial ones. Any
  // refused text that moved the points would spoil the sum checked at the end.
  k->SetPunktyPocz(40);
  k->Zapisz();
  baza->ExecSQL("insert into KontrOpis (KontrId, Znaczenie, Tekst) values (31, 8, '10')");
  Otworz(31);
  // Code 2415 stands for text that cannot be read, 2416 for a number out of range. 1e20 gets 2415
  // although it is also too large, because the exponent is refused before the size matters.
  for (auto [tekst, kod] : {std::pair{"1e3", 2415}, std::pair{"1e20", 2415}, std::pair{"10000000000", 2416}}) {
    SCOPED_TRACE(tekst);
    AnsiString opis;
    // KodBledu runs the typing, catches the error and returns its code, with the message text
    // handed back in opis.
    EXPECT_EQ(trvtest::KodBledu([&] { Wpisz(f->EdPunktyPocz, tekst); }, &opis), kod);
    EXPECT_NE(opis.find("„Początkowa ilość punktów”"), std::string::npos) << opis;
    EXPECT_EQ(k->GetOpis(8), "10");
    // Refused at the save too.
    script.Clear();
    // At the save the unreadable texts bring a message box and need an answer; the number out of
    // range ends in an exception with no box.
    if (kod == 2415) script.AnswerBox(IDOK);
    f->EdPunktyPocz->SetText(tekst);
    EXPECT_ANY_THROW(f->PrzedZapisem());
    EXPECT_EQ(script.boxes.size(), kod == 2415 ? 1u : 0u);
    EXPECT_EQ(f->GetAktywnaKontrolka(), f->EdPunktyPocz);
  }
  script.Clear();
  // The difference is counted from the untouched 10: 1000 - 10 = 990, and 40 + 990 = 1030. The
  // three refused texts have added nothing.
  Wpisz(f->EdPunktyPocz, "1000");
  script.AnswerBox(IDYES);
  PressKey(f.get(), VK_F2);
  EXPECT_EQ(f->GetModalResult(), mrOk);
  EXPECT_TRUE(TakeExceptions().empty());
  auto zapisany = MakeDataModule<TDmTRVKontrahent>(nullptr, wykazy.get());
  zapisany->Wczytaj(31);
  EXPECT_EQ(zapisany->GetPunktyPocz(), 1030.0L);
  EXPECT_EQ(Opis(31, 8), "1000");
}

// The initial points are written with the save: a save that fails leaves
// nothing written, and the next save brings the points to the sum.
TEST_F(FormularzKontrahentaSklep, InitialPointsAreWrittenOnlyByASaveThatSucceeds) {
  Ustawienie(42, 0);
  Prawa({14, 76});
  k->Wczytaj(31);
  k->SetPunktyPocz(40);
  k->Zapisz();
  baza->ExecSQL("insert into KontrOpis (KontrId, Znaczenie, Tekst) values (31, 8, '10')");
  Otworz(31);
  Wpisz(f->EdPunktyPocz, "25");
  // An empty name makes the save itself fail after the checks, which is the case needed here: the
  // new points are already typed but must not be written.
  Wpisz(f->EdNazwa, "");
  script.AnswerBox(IDYES);
  PressKey(f.get(), VK_F2);
  // An error raised during the key press is shown by the program and does not reach the test as a
  // C++ exception, so it is collected from the list of shown ones.
  const std::vector<ShownException> bledy = TakeExceptions();
  ASSERT_EQ(bledy.size(), 1u);
  EXPECT_EQ(bledy[0].code, "WD2839");
  EXPECT_EQ(f->GetModalResult(), mrNone);
  EXPECT_EQ(Opis(31, 8), "10");
  EXPECT_EQ(k->GetPunktyPocz(), 40.0L);
  // The entry about changed initial points in the change register must be missing too, as it
  // belongs to the same save.
  EXPECT_EQ(trvtest::Jedno(*baza, "select count(*) from RejestrZmian where Kod = 310"), "0");
  auto zapisany = MakeDataModule<TDmTRVKontrahent>(nullptr, wykazy.get());
  zapisany->Wczytaj(31);
  EXPECT_EQ(zapisany->GetPunktyPocz(), 40.0L);
  // The same open form is saved again with the name put back. The difference still counts from 10,
  // so the points end at 55 and not at 70, as they would if the failed save had already added its
  // 15.
  Wpisz(f->EdNazwa, "Jan Kowalski");
  script.AnswerBox(IDYES);
  PressKey(f.get(), VK_F2);
  EXPECT_EQ(f->GetModalResult(), mrOk);
  zapisany->Wczytaj(31);
  EXPECT_EQ(zapisany->GetPunktyPocz(), 55.0L);
  EXPECT_EQ(Opis(31, 8), "25");
  // The joined text equals one entry, so the failed attempt has left no second one in the
  // register.
  EXPECT_EQ(trvtest::Jedno(*baza, "select group_concat(Opis) from RejestrZmian where Kod = 310"), "z: 10 na: 25");
}

// ---------------------------------------------------------------- lookups

// The stored count of additional addresses drives the lists only up to the
// most a contractor can have.
TEST_F(FormularzKontrahentaSklep, AStoredAddressCountBeyondTheMostIsBounded) {
  baza->ExecSQL("insert into KontrOpis (KontrId, Znaczenie, Tekst) values (30, 61, '5000')");
  Otworz(30);
  // Both lists stop at 100 items although 5000 are declared, so a damaged count cannot make the
  // form build thousands of entries.
  EXPECT_EQ(f->CbAdresy->GetItems()->GetCount(), 100);
  EXPECT_EQ(f->CbDomyslnyAdres->GetItems()->GetCount(), 100);
  script.Clear();
  script.AnswerBox(IDOK);
  Click(f->SbDodajAdres);
  ASSERT_EQ(script.boxes.size(), 1u);
  EXPECT_EQ(script.boxes[0].Text, "Nie można utworzyć więcej niż: 100 adresów dodatkowych.");
  // The refused addition must not change the list either.
  EXPECT_EQ(f->CbAdresy->GetItems()->GetCount(), 100);
}

TEST_F(FormularzKontrahentaSklep, RemovingAddresses) {
  Otworz(30);
  // Writes the addresses straight into k: the count to text 61, the names to field 1 and the
  // default to text 62, then refreshes both combos. The street is given to index 1 alone, as a
  // mark that shows where that address ends up.
  auto adresy = [&](std::vector<std::string> nazwy, const std::string& domyslny) {
    k->UstawOpis(61, std::to_string(nazwy.size()));
    for (int i = 0; i < static_cast<int>(nazwy.size()); ++i) k->UstawPoleAdresu(i, 1, nazwy[i]);
    k->UstawPoleAdresu(1, 2, "ul. Piotrkowska 12");
    k->UstawOpis(62, domyslny);
    f->DaneDoKontrolki(f->CbAdresy);
    f->DaneDoKontrolki(f->CbDomyslnyAdres);
  };
  // Removes one address as a user would: selects it in the list, has Yes ready for the question
  // and presses the button.
  auto usun = [&](int nr) {
    WybierzWPolu(f.get(), f->CbAdresy, nr);
    script.AnswerBox(IDYES);
    Click(f->SbUsunAdres);
  };
  adresy({"Adres 1", "Adres 2", "Adres 3"}, "");
  f->PgCtrl->SetActivePage(f->TsAdresy);
  f->AktywujKontrolke(f->CbAdresy);
  f->UstawStan();
  EXPECT_EQ(CheckWindow(f.get(), "FormularzKontrahentaAdresy"), WindowPngPath("FormularzKontrahentaAdresy"));
  usun(0);
  EXPECT_EQ(k->GetOpis(61), "2");
  EXPECT_EQ(k->GetPoleAdresu(0, 1), "Adres 1");
  // The street has moved with its address, so whole addresses are shifted and not just their
  // names. The automatic names are then renumbered, and the last place, now free, is emptied.
  EXPECT_EQ(k->GetPoleAdresu(0, 2), "ul. Piotrkowska 12");
  EXPECT_EQ(k->GetPoleAdresu(1, 1), "Adres 2");
  EXPECT_EQ(k->GetPoleAdresu(2, 1), "");
  EXPECT_EQ(script.boxes.back().Text, "Czy na pewno usunąć adres: Adres 1?");
  EXPECT_EQ(script.boxes.back().DefaultButton, IDYES);
  adresy({"Adres 1", "Adres 2", "Magazyn Łódź"}, "");
  usun(1);
  // A name given by the user is kept when its address moves from index 2 to 1; only automatic
  // names follow the position.
  EXPECT_EQ(k->GetPoleAdresu(1, 1), "Magazyn Łódź");
  // The default address removed clears text 62; one in front of it moves it
  // down with its address.
  adresy({"Adres 1", "Adres 2", "Adres 3"}, "1");
  // Text 62 counts from 0, so 1 is the second address, the one being removed. The question gets an
  // extra line to warn that it is the default.
  usun(1);
  EXPECT_EQ(script.boxes.back().Text, "Czy na pewno usunąć adres: Adres 2?\nAdres ten jest ustawiony jako domyślny.");
  EXPECT_EQ(k->GetOpis(62), "");
  adresy({"Adres 1", "Adres 2", "Adres 3"}, "2");
  usun(0);
  // With the first address gone, the default at index 2 is now at index 1.
  EXPECT_EQ(k->GetOpis(62), "1");
  // No: nothing changes.
  f->CbAdresy->SetItemIndex(0);
  script.AnswerBox(IDNO);
  Click(f->SbUsunAdres);
  EXPECT_EQ(k->GetOpis(61), "2");
  // The hundredth address is the last one.
  k->UstawOpis(61, "100");
  script.AnswerBox(IDOK);
  Click(f->SbDodajAdres);
  EXPECT_THAT(script.boxes.back(),
              Komunikat("Przekroczona ilość", "Nie można utworzyć więcej niż: 100 adresów dodatkowych."));
  EXPECT_EQ(k->GetOpis(61), "100");
  // The count is lowered in k alone, so the list has to be refreshed before the next addition can
  // start from two addresses.
  k->UstawOpis(61, "2");
  f->DaneDoKontrolki(f->CbAdresy);
  Click(f->SbDodajAdres);
  EXPECT_EQ(k->GetOpis(61), "3");
  // The new address takes the next place, index 2, and is named after it. It is selected in the
  // list, and the focus goes to its first field, ready for typing.
  EXPECT_EQ(k->GetPoleAdresu(2, 1), "Adres 3");
  EXPECT_EQ(f->CbAdresy->GetItemIndex(), 2);
  EXPECT_EQ(f->GetAktywnaKontrolka(), f->EdAdresy[0]);
}

// Text 62 is the default address's number in the list: an address removed in
// front of it moves it down with its address, so the same address stays the
// default and the one now at its old number does not become it.
TEST_F(FormularzKontrahentaSklep, RemovingAnAddressInFrontOfTheDefaultKeepsThatAddressTheDefault) {
  Otworz(30);
  // None of the three names is an automatic one, so they stay unchanged and show which address is
  // which after the move.
  k->UstawOpis(61, "3");
  k->UstawPoleAdresu(0, 1, "Biuro");
  k->UstawPoleAdresu(1, 1, "Magazyn Łódź");
  k->UstawPoleAdresu(2, 1, "Sklep Zgierz");
  k->UstawOpis(62, "1");
  f->DaneDoKontrolki(f->CbAdresy);
  f->DaneDoKontrolki(f->CbDomyslnyAdres);
  WybierzWPolu(f.get(), f->CbAdresy, 0);
  script.AnswerBox(IDYES);
  Click(f->SbUsunAdres);
  EXPECT_EQ(k->GetOpis(61), "2");
  // 0 is a real number here, the first address. Having no default is stored as an empty text, so
  // the two must not be mixed up.
  EXPECT_EQ(k->GetOpis(62), "0");
  EXPECT_EQ(f->CbDomyslnyAdres->GetText(), "Magazyn Łódź");
  // The form's commit stores what the list shows.
  f->ZatwierdzKontrolki();
  EXPECT_EQ(k->GetOpis(62), "0");
  // An address behind the default leaves its number.
  WybierzWPolu(f.get(), f->CbAdresy, 1);
  script.AnswerBox(IDYES);
  Click(f->SbUsunAdres);
  EXPECT_EQ(k->GetOpis(61), "1");
  EXPECT_EQ(k->GetOpis(62), "0");
  EXPECT_EQ(f->CbDomyslnyAdres->GetText(), "Magazyn Łódź");
}

TEST_F(FormularzKontrahentaSklep, WarehousePick) {
  baza->ExecSQL("update Sklep set MagId = 1 where SklepId = 107");
  Otworz(107);
  f->PgCtrl->SetActivePage(f->TsSklep);
  // Result mrAll from the pick window means no particular warehouse, and the form turns it into a
  // cleared link.
  script.OnModal([](TCustomForm* d) { d->SetModalResult(mrAll); });
  Click(f->SbMagazyn);
  ASSERT_EQ(script.modalForms.size(), 1u);
  EXPECT_EQ(k->GetMagId(), -1);
  EXPECT_EQ(f->EdMagazyn->GetText(), "");
  EXPECT_FALSE(f->SbKasujMagazyn->GetEnabled());
  // The list module exists after the first pick. It is remembered here to check below that the
  // second pick uses the same object and does not create another.
  auto* lista = f->ListaMagazynow;
  ASSERT_NE(lista, nullptr);
  // The window is answered by placing its list on warehouse 2 and accepting, so the form takes the
  // current row of the list.
  script.OnModal([lista](TCustomForm* d) {
    ASSERT_TRUE(lista->Znajdz(2, -1));
    d->SetModalResult(mrOk);
  });
  Click(f->SbMagazyn);
  EXPECT_EQ(k->GetMagId(), 2);
  EXPECT_EQ(f->EdMagazyn->GetText(), "Hurtownia Gdańsk");
  EXPECT_EQ(f->ListaMagazynow, lista);
  Click(f->SbKasujMagazyn);
  EXPECT_EQ(k->GetMagId(), -1);
}

// Enter in the read-only warehouse and country fields presses their pick
// buttons; the focus moves on only after a choice.
TEST_F(FormularzKontrahentaSklep, EnterInTheWarehouseAndCountryFieldsPicks) {
  Otworz(107);
  f->PgCtrl->SetActivePage(f->TsSklep);
  struct Pole {
    TEdit* pole;
    // A pointer to the form's own member, not to the list: the list may not exist until the window
    // is opened, so it is looked up when the second window runs.
    TDmTRVListaElementow** lista;
    int id;
    const char* nazwa;
  };
  for (const Pole& p : {Pole{f->EdMagazyn, &f->ListaMagazynow, 2, "Hurtownia Gdańsk"},
                        Pole{f->EdKraj, &f->ListaKrajow, 2, "Niemcy"}}) {
    SCOPED_TRACE(p.nazwa);
    f->AktywujKontrolke(p.pole);
    script.OnModal([](TCustomForm* d) { d->SetModalResult(mrCancel); });
    PressKey(p.pole, VK_RETURN);
    // The modal window counts as shown even when cancelled, hence one after the first Enter and
    // two after the second.
    EXPECT_EQ(script.modalForms.size(), 1u);
    EXPECT_EQ(f->GetAktywnaKontrolka(), p.pole) << "nothing chosen: the focus stays";
    script.OnModal([&p](TCustomForm* d) {
      ASSERT_NE(*p.lista, nullptr);
      ASSERT_TRUE((*p.lista)->Znajdz(p.id, -1));
      d->SetModalResult(mrOk);
    });
    PressKey(p.pole, VK_RETURN);
    EXPECT_EQ(script.modalForms.size(), 2u);
    EXPECT_EQ(p.pole->GetText(), p.nazwa);
    EXPECT_NE(f->GetAktywnaKontrolka(), p.pole) << "chosen: the focus moves on";
    // The record of shown windows is emptied so that the counts of 1 and 2 hold for the next field
    // as well.
    script.modalForms.clear();
  }
}

// The initial points are typed only where they are counted: at the head
// office when setting 222 is 1, in a shop when it is 0; any other value
// counts them nowhere.
TEST_F(FormularzKontrahentaSklep, InitialPointsAreEditableOnlyWhereTheyAreCounted) {
  Prawa({14, 76});
  // Values 2 and -1 stand for settings outside the two known ones; with either, the field must
  // stay closed both at the head office and in a shop.
  for (const int ustawienie : {0, 1, 2, -1}) {
    for (const bool centrala : {false, true}) {
      SCOPED_TRACE(std::to_string(ustawienie) + (centrala ? " centrala" : " sklep"));
      // The head office, or the chain's shop number 2.
      wykazy->CentralaSieci = centrala;
      wykazy->IloscSklepowWSieci = 3;
      // Setting 220 holds the shop's number within the chain, and 0 is used for the head office.
      // It is changed together with the head office flag, so each pass describes a consistent
      // place.
      wykazy->GetParam(220, true)->SetValue(centrala ? "0" : "2");
      Ustawienie(222, ustawienie);
      Otworz(31);
      EXPECT_EQ(f->EdPunktyPocz->GetEnabled(), (centrala && ustawienie == 1) || (!centrala && ustawienie == 0));
    }
  }
  // The chain values are put back once the loop is done.
  wykazy->CentralaSieci = false;
  wykazy->IloscSklepowWSieci = 0;
  wykazy->GetParam(220, true)->SetValue("0");
}

TEST_F(FormularzKontrahentaSklep, NoCountryColumn) {
  baza->ExecSQL("update Sklep set KrajId = 1 where SklepId = 108");
  // The column is renamed and not dropped, so its value can still be read at the end to prove that
  // nothing touched it.
  baza->ExecSQL("alter table Sklep rename column KrajId to KrajIdStary");
  // The data module is made anew after the rename, so it works from the changed table and not from
  // what the one made in SetUp may have found.
  k = MakeDataModule<TDmTRVKontrahent>(nullptr, wykazy.get());
  Otworz(108);
  EXPECT_FALSE(k->CzyJestKrajId());
  EXPECT_FALSE(f->EdKraj->GetVisible());
  // The handlers are called directly, as the country field is hidden. Without the column they must
  // neither open a window nor write anything.
  f->SbKasujKrajClick(f->SbKasujKraj);
  f->SbKrajClick(f->SbKraj);
  EXPECT_TRUE(script.modalForms.empty());
  EXPECT_EQ(Wiersze("select KrajIdStary from Sklep where SklepId = 108"), "1");
  Wpisz(f->EdNrSeryjny, "SN-108");
  // Saving must still work on a table without the country column: the serial number is written and
  // the renamed column keeps its 1.
  k->Zapisz();
  EXPECT_EQ(Wiersze("select NrSeryjny, KrajIdStary from Sklep where SklepId = 108"), "SN-108|1");
}

TEST_F(FormularzKontrahentaSklep, SupplierGoodsThroughCtrlF6) {
  Otworz(30);
  f->PgCtrl->SetActivePage(f->TsDostawca);
  EXPECT_TRUE(f->SbTowaryDostawcy->GetEnabled());
  bool oknoTowarow = false;
  // The handler notes which class of window was opened and cancels it, so the count of windows and
  // their kind are checked separately.
  script.OnModal([&](TCustomForm* d) {
    oknoTowarow = dynamic_cast<TFmTRVWykazTowarowDostawcy*>(d) != nullptr;
    d->SetModalResult(mrCancel);
  });
  Przycisk("TowaryDostawcy")->DoClick();
  ASSERT_EQ(script.modalForms.size(), 1u);
  EXPECT_TRUE(oknoTowarow);
  // Not on another tab.
  f->PgCtrl->SetActivePage(f->TsOgolne);
  // The command acts on the supplier tab alone; from the general tab the count of windows stays at
  // 1.
  Przycisk("TowaryDostawcy")->DoClick();
  EXPECT_EQ(script.modalForms.size(), 1u);
  Otworz(-1);
  Zaznacz(f->CbDostawca, true);
  EXPECT_FALSE(f->SbTowaryDostawcy->GetEnabled());
  // A contractor not saved yet has no goods to show. The handler is called past the disabled
  // button and must still open nothing.
  f->SbTowaryDostawcyClick(f->SbTowaryDostawcy);
  EXPECT_EQ(script.modalForms.size(), 1u);
  // A producer's goods through Ctrl+F8 on his tab.
  Otworz(33);
  f->PgCtrl->SetActivePage(f->TsProducent);
  // Cleared before the second window, so the true left by the supplier's goods cannot pass for the
  // producer's.
  oknoTowarow = false;
  script.OnModal([&](TCustomForm* d) {
    oknoTowarow = dynamic_cast<TFmTRVWykazTowarowDostawcy*>(d) != nullptr;
    d->SetModalResult(mrCancel);
  });
  Przycisk("TowaryProducenta")->DoClick();
  EXPECT_EQ(script.modalForms.size(), 2u);
  EXPECT_TRUE(oknoTowarow);
}

}  // namespace
