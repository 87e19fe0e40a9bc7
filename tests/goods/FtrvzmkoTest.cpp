// The goods code change on a database built from schema/: the options the
// item allows (sent to tills, goods type), the keys, the status texts and
// colours, and what each option writes through the goods element; the goods
// buffer reads the item again after OK only.
#include "controls/Cfgparam.h"
#include "goods/Dtrvtow.h"
#include "goods/catalogue/Ftrvzmko.h"
#include "tests/stock/StockUiTest.h"
#include "tests/support/NaNastepnymOknie.h"
#include "trvdb/Trvbuft.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/StdCtrls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace trvtest;

namespace {

// Returns the price unchanged whatever the rate and the third argument, so a price computed while
// an option is saved gets no adjustment from this object.
class BezKoncowek : public TTRVMarzownikTowaru {
public:
  Extended DociagnijCene(StawkaVat, Extended cena, Extended) override { return cena; }
};

// Fixture holding five goods that differ in type, till rows and active flag. ZmienKodTowaru runs
// its dialog modally, so a test queues its key presses in script first and calls the function
// afterwards.
class ZmianaKodu : public StockUiTest {
protected:
  void SetUp() override {
    StockUiTest::SetUp();
    // The goods rows below refer to AsId 3, JMId 1 and the rates 2300 and 500, so these rows go in
    // first.
    baza->ExecSQL("insert into Asort (AsId, Nazwa) values (3, 'Nabiał')");
    baza->ExecSQL("insert into JM (JMId, Nazwa, Precyzja) values (1, 'szt', 0)");
    baza->ExecSQL("insert into Vat (Stawka) values (2300), (800), (500)");
    // 10 goods sent to tills, 11 goods, 12 a service, 13 a returnable
    // package sent to tills, 14 a deleted goods item.
    baza->ExecSQL(
        "insert into Towar (TowId, Nazwa, Skrot, Kod, AsId, JMId, TypTowaru, Stawka, CenaEw, CenaDet, PoziomCen,"
        " Aktywny, Przeznaczenie) values"
        " (10, 'Jogurt naturalny Bieluch 180 g', 'Jogurt nat', '5900820000011', 3, 1, 0, 500, 1.5, 2.29, 0, 1, 3),"
        " (11, 'Kefir Mlekovita 400 g', 'Kefir Mlek', '5900512000012', 3, 1, 0, 500, 2.1, 3.19, 0, 1, 3),"
        " (12, 'Usługa krojenia sera', 'Krojenie', '2000000000015', 3, 1, 2, 2300, 0, 1, 0, 1, 3),"
        " (13, 'Skrzynka na butelki', 'Skrzynka', '2000000000022', 3, 1, 1, 2300, 10, 12, 0, 1, 3),"
        " (14, 'Maślanka truskawkowa 1 l', 'Maslanka', '5900512000029', 3, 1, 0, 500, 2, 3.49, 0, 0, 3)");
    // A row here is not enough to count as sent: item 11 has one with FlagaExp -1 and an empty
    // KodWyslany and still gets all four options, while 10 and 13, with a sent code, lose options
    // 1 and 2.
    baza->ExecSQL("insert into KasTow (TowId, KasaId, FlagaExp, KodWyslany, ZmianyCen, ZmianyInne) values"
                  " (10, 1, 0, '5900820000011', 0, 0), (11, 1, -1, '', 0, 0),"
                  " (13, 2, 1, '2000000000022', 0, 0)");
    for (auto [nr, wartosc] : std::vector<std::pair<int, const char*>>{
             {1, "0"}, {2, "0"}, {3, "0"}, {4, "0"}, {31, "3"}, {32, "1"}, {26, "23"}, {46, "1"}, {47, "0"}})
      wykazy->GetParam(nr, true)->SetAsString(wartosc);
    // The setter returns the factory it replaces. The setting outlives the fixture object, so
    // TearDown has to put the old one back or later tests would keep using this one.
    poprzednia = UstawFabrykeMarzownikow([](TDmTRVWDWykazy*, std::uint8_t) { return new BezKoncowek(); });
  }
  void TearDown() override {
    UstawFabrykeMarzownikow(poprzednia);
    StockUiTest::TearDown();
  }
  // The item's name as the goods buffer holds it.
  std::string NazwaWBuforze(int towId) {
    // This text stays when the buffer has no such item, which keeps a missing item apart from one
    // with an empty name. The name is copied out before the buffer is unlocked.
    std::string nazwa = "<brak>";
    if (wykazy->BuforTowarow->ZablokujNaTowarze(towId)) nazwa = wykazy->BuforTowarow->FieldByName("Nazwa")->GetAsString();
    wykazy->BuforTowarow->Odblokuj();
    return nazwa;
  }
  // Another workstation renames the item while the dialog is open.
  void ZmienNazwe(int towId) {
    // Plain SQL bypasses the goods buffer, so the suffix shows up there after a fresh read and not
    // before. Repeated calls add further suffixes.
    baza->ExecSQL("update Towar set Nazwa = Nazwa || ' (nowa)' where TowId = " + std::to_string(towId));
  }
  // The enabled options as "1234".
  static std::string Dostepne(TFmTRVZmianaKodu* d) {
    // Opcja counts from 0 and the keys from 1, so enabled indexes 2 and 3 give "34".
    std::string s;
    for (int i = 0; i < 4; ++i)
      if (d->Opcja(i)->GetEnabled()) s += static_cast<char>('1' + i);
    return s;
  }
  // Gives the option's key number, 1 to 4, or 0 when no option is checked.
  static int Wybrana(TFmTRVZmianaKodu* d) {
    for (int i = 0; i < 4; ++i)
      if (d->Opcja(i)->GetChecked()) return i + 1;
    return 0;
  }
  // Additional codes in Kolejnosc order, written as code and quantity, for example "5909990000066
  // x6".
  std::vector<std::string> KodyDod(int towId) {
    std::vector<std::string> w;
    TKMQuery q;
    baza->PowiazQuery(&q);
    q.GetSQL()->SetText("select Kod, IleWKodzie from KodDod where TowId = " + std::to_string(towId) +
                        " order by Kolejnosc");
    q.Open();
    for (; !q.GetEof(); q.Next())
      w.push_back(q.GetField(0)->GetAsString() + " x" + std::to_string(q.GetField(1)->GetAsInteger()));
    return w;
  }
  TTRVFabrykaMarzownikow poprzednia;
};

// Options 1 and 2 replace the main code and are closed for goods already sent to tills; option 3
// is open to goods items but not to the service or the package. Option 4 is open to all four items
// and is the initial choice.
TEST_F(ZmianaKodu, OptionsFollowTillsAndGoodsType) {
  const struct {
    int towId;
    const char* dostepne;
    // Option checked after pressing 1 and then 2. For item 12 with "14" the first key selects 1
    // and the second is ignored, leaving 1; for item 10 with "34" both are ignored and 4 stays.
    int poKluczach12;
  } przypadki[] = {{10, "34", 4}, {11, "1234", 2}, {12, "14", 1}, {13, "4", 4}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.towId);
    NaNastepnymOknie<TFmTRVZmianaKodu>(script, [&](auto* d) {
      EXPECT_EQ(Dostepne(d), p.dostepne);
      EXPECT_EQ(Wybrana(d), 4);
      EXPECT_EQ(d->LblGlownyNadpisac->GetEnabled(), d->RbGlownyNadpisac->GetEnabled());
      EXPECT_EQ(d->LblNowyDoDodatkowych->GetEnabled(), d->RbNowyDoDodatkowych->GetEnabled());
      // Keys of disabled options do nothing; Up stops at the first enabled.
      PressKey(d, '1');
      PressKey(d, '2');
      EXPECT_EQ(Wybrana(d), p.poKluczach12);
      // Renamed while the dialog is open, so a buffer read after Escape would reveal itself
      // through the suffix.
      ZmienNazwe(p.towId);
      PressKey(d, VK_ESCAPE);
    });
    EXPECT_FALSE(ZmienKodTowaru(wykazy.get(), p.towId, "5901234123457", 0));
    EXPECT_EQ(NazwaWBuforze(p.towId).find("(nowa)"), std::string::npos);
  }
}

// Item 11 has all four options enabled, so the arrows can be followed from the first to the last
// without skipping any.
TEST_F(ZmianaKodu, KeysAndArrowsMoveWithoutWrapping) {
  NaNastepnymOknie<TFmTRVZmianaKodu>(script, [](auto* d) {
    EXPECT_EQ(d->PanNowyKod->GetCaption(), "5901234123457");
    EXPECT_EQ(d->PanTowar->GetCaption(), "[11] Kefir Mlekovita 400 g");
    EXPECT_EQ(d->PanStatus->GetCaption(), "towar");
    EXPECT_EQ(d->PanStaryKod->GetCaption(), "5900512000012");
    EXPECT_EQ(d->PanStatus->GetColor(), RGB(223, 239, 255));
    CheckWindow(d, "FmTRVZmianaKodu");
    PressKey(d, '1');
    EXPECT_EQ(Wybrana(d), 1);
    // Arrows are sent to the radio button that is checked at that moment, as they would arrive
    // with the focus there. Up on the first option must not jump to the fourth.
    PressKey(d->RbGlownyNadpisac, VK_UP);
    EXPECT_EQ(Wybrana(d), 1);
    PressKey(d->RbGlownyNadpisac, VK_DOWN);
    PressKey(d->RbGlownyDoDodatkowych, VK_DOWN);
    EXPECT_EQ(Wybrana(d), 3);
    PressKey(d, '4');
    PressKey(d->RbNieZmieniac, VK_DOWN);
    EXPECT_EQ(Wybrana(d), 4);
    PressKey(d, '2');
    EXPECT_EQ(Wybrana(d), 2);
    // Enter on a radio button accepts the dialog, which is why the call below returns true without
    // F2.
    PressKey(d->RbGlownyDoDodatkowych, VK_RETURN);
  });
  EXPECT_TRUE(ZmienKodTowaru(wykazy.get(), 11, "5901234123457", 0));
  // Option 2: the new main code, the old one among the additional codes.
  EXPECT_EQ(Tekst("select Kod from Towar where TowId = 11"), "5901234123457");
  EXPECT_EQ(KodyDod(11), std::vector<std::string>{"5900512000012 x1"});
  // The additional code also needs a short name of its own; the test accepts any text that is not
  // empty.
  EXPECT_NE(Tekst("select Skrot from KodDod where TowId = 11"), "");
  EXPECT_EQ(NazwaWBuforze(11), "Kefir Mlekovita 400 g");
}

// The cases share one database and their order matters: the first gives item 11 the main code
// 5901234123457, and the second expects to find it unchanged after adding an additional code.
TEST_F(ZmianaKodu, EachOptionWritesItsChange) {
  const struct {
    int towId;
    char klawisz;
    // Quantity passed with the new code. Zero is stored as 1 in the additional code, 6 as 6.
    double ilosc;
    const char* kod;
    std::vector<std::string> dodatkowe;
  } przypadki[] = {
      {11, '1', 0, "5901234123457", {}},
      {11, '3', 0, "5901234123457", {"2000000000107 x1"}},
      {10, '3', 6, "5900820000011", {"5909990000066 x6"}},
      {12, '4', 0, "2000000000015", {}},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(std::string(1, p.klawisz) + " " + std::to_string(p.towId));
    // Clears codes left by the previous case, so KodyDod shows what this option wrote.
    baza->ExecSQL("delete from KodDod");
    // Option 4 also receives a new code, 2000000000107, which must then appear neither in Towar
    // nor in KodDod.
    const std::string nowy = p.klawisz == '1' ? "5901234123457" : p.ilosc > 0 ? "5909990000066" : "2000000000107";
    const std::string zmiana = Tekst("select Zmiana from Towar where TowId = " + std::to_string(p.towId));
    script.OnModal([&](TCustomForm* f) {
      if (p.klawisz == '4') ZmienNazwe(p.towId);
      PressKey(f, p.klawisz);
      PressKey(f, VK_F2);
    });
    EXPECT_TRUE(ZmienKodTowaru(wykazy.get(), p.towId, nowy, p.ilosc));
    EXPECT_EQ(Tekst("select Kod from Towar where TowId = " + std::to_string(p.towId)), p.kod);
    EXPECT_EQ(KodyDod(p.towId), p.dodatkowe);
    if (p.klawisz == '4') {
      // Option 4 leaves the change mark of the item as it was, yet it counts as OK: the call
      // returns true and the buffer is read again, picking up the new name.
      EXPECT_EQ(Tekst("select Zmiana from Towar where TowId = " + std::to_string(p.towId)), zmiana);
      EXPECT_EQ(NazwaWBuforze(p.towId), "Usługa krojenia sera (nowa)");
    }
  }
}

// Type 7 has no text of its own and falls back to the one for goods, the same as type 0.
TEST_F(ZmianaKodu, DeletedItemsShowTheirStatusOnPink) {
  const struct {
    int towId;
    int typ;
    const char* status;
  } przypadki[] = {{14, 0, "usunięty towar"}, {14, 1, "usunięte opakowanie zwrotne"},
                   {14, 2, "usunięta usługa"}, {14, 3, "usunięty prepaid"}, {14, 7, "usunięty towar"}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.typ);
    // One deleted row is reused with a different type, set before the dialog opens.
    baza->ExecSQL("update Towar set TypTowaru = " + std::to_string(p.typ) + " where TowId = 14");
    NaNastepnymOknie<TFmTRVZmianaKodu>(script, [&](auto* d) {
      EXPECT_EQ(d->PanStatus->GetCaption(), p.status);
      for (TPanel* panel : {d->PanTowar, d->PanStatus, d->PanStaryKod}) EXPECT_EQ(panel->GetColor(), RGB(255, 227, 223));
      if (p.typ == 0) CheckWindow(d, "FmTRVZmianaKoduUsuniety");
      ZmienNazwe(14);
      PressKey(d, VK_ESCAPE);
    });
    EXPECT_FALSE(ZmienKodTowaru(wykazy.get(), 14, "5901234123457", 0));
  }
  EXPECT_EQ(Tekst("select Kod from Towar where TowId = 14"), "5900512000029");
  // All five dialogs were cancelled, so the rename made in the last one is in the table but not in
  // the buffer.
  EXPECT_NE(NazwaWBuforze(14), Tekst("select Nazwa from Towar where TowId = 14"));
}

}  // namespace
