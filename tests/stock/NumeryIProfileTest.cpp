// Automatic lot numbers and lot profiles on a database built from schema/.
#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "goods/windows/Dtrvlitw.h"
#include "trvdb/Trvbuft.h"
#include "documents/Utrvnrpm.h"
#include "documents/Utrvprof.h"
#include "stock/Ftrvwprf.h"
#include "tests/stock/PartieTestBase.h"
#include "trvdb/Trvbaza.h"

#include <memory>

namespace {

using trvtest::PartieTest;

using NumeryPartii = PartieTest;

// Each row of the table is a format, two numbers and a date, together with the exact text
// NowyNumerPartii must build from them.
TEST_F(NumeryPartii, NumbersBuiltFromTheFormat) {
  struct Przypadek {
    const char* format;
    int numer, numer2;
    TDateTime data;
    const char* wynik;
  };
  const TDateTime wrzesien = EncodeDate(2013, 9, 16), marzec = EncodeDate(2014, 3, 5);
  // A backslash starts a code, and digits before its letter set a minimum width: \3N turns 7 into
  // 007 but leaves 12345 whole. \L prints the second number, so \2L with 3 and 41 gives 41. \R is
  // the four-digit year and \r the last two digits. An unknown letter vanishes with its width, as
  // does a code cut off by the end of the text. \0 is dropped on its own, so the N after it stays
  // as plain text. Outer spaces are trimmed.
  const std::vector<Przypadek> przypadki = {
      {"PZ\\3N/\\r", 7, 0, wrzesien, "PZ007/13"},
      {"\\D\\M\\R-\\N", 1234, 0, marzec, "05032014-1234"},
      {"A\\9X", 1, 0, marzec, "A"},
      {"\\5L", 3, 0, marzec, "00000"},
      {"\\2L", 3, 41, marzec, "41"},
      {"\\2S", 3, 0, marzec, "00"},
      {"a\\\\b", 1, 0, marzec, "a\\b"},
      {"ab\\", 1, 0, marzec, "ab"},
      {"ab\\4", 1, 0, marzec, "ab"},
      {"\\3N", 12345, 0, marzec, "12345"},
      {"\\0N-\\P\\3T\\x", 5, 0, marzec, "N-"},
      {"  Łódź/\\N  ", 5, 0, EncodeDate(2005, 1, 9), "Łódź/5"},
      {"\\r\\D", 5, 0, EncodeDate(2005, 1, 9), "0509"},
      {"   ", 5, 0, marzec, ""},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.format);
    EXPECT_EQ(NowyNumerPartii(wykazy.get(), p.format, p.numer, p.numer2, p.data), p.wynik);
  }
  // A shop of a chain puts its number in.
  wykazy->IloscSklepowWSieci = 20;
  // With the chain size and parameter 220 set, \3S pads shop 7 to 007; before that, \2S gave 00.
  wykazy->GetParam(220, true)->SetAsInteger(7);
  EXPECT_EQ(NowyNumerPartii(wykazy.get(), "\\3S-\\N", 2, 0, marzec), "007-2");
}

TEST_F(NumeryPartii, TheCounterRowOf1001) {
  AnsiString format = "x";
  int licznik = 9;
  bool jest = true;
  // The variables start with junk so that the checks prove a missing row overwrites them all, even
  // though the call returns false.
  EXPECT_FALSE(CzytajLicznikPartii(wykazy.get(), format, licznik, &jest));
  EXPECT_EQ(format, "");
  EXPECT_EQ(licznik, 0);
  EXPECT_FALSE(jest);

  // Written without the row: the row comes with an empty format (numbering stays off).
  ZapiszLicznikPartii(wykazy.get(), 4);
  EXPECT_EQ(Wiersze("select TypNumeru, Licznik, Format from NumDok"), (std::vector<std::string>{"1001|4|"}));
  // The result and the flag answer different questions: the result is false because the format is
  // empty, while the flag is true because the row exists. The counter is still read.
  EXPECT_FALSE(CzytajLicznikPartii(wykazy.get(), format, licznik, &jest));
  EXPECT_TRUE(jest);
  EXPECT_EQ(licznik, 4);

  // Plain SQL plants values the reader has to correct: -3 comes back as 0, and the spaces around
  // the format are trimmed.
  baza->ExecSQL("update NumDok set Licznik = -3, Format = ' PZ\\N ' where TypNumeru = 1001");
  EXPECT_TRUE(CzytajLicznikPartii(wykazy.get(), format, licznik, nullptr));
  EXPECT_EQ(format, "PZ\\N");
  EXPECT_EQ(licznik, 0);
  // The stored counter is the last number used, so the caller passes it plus one: 0 gives PZ1.
  EXPECT_EQ(NowyNumerPartii(wykazy.get(), format, licznik + 1, 0, EncodeDate(2014, 1, 1)), "PZ1");

  // An update keeps the format; a negative counter is written as 0.
  ZapiszLicznikPartii(wykazy.get(), -8);
  // Trimming happens only on reading; the stored format keeps its spaces after the counter is
  // written.
  EXPECT_EQ(Wiersze("select TypNumeru, Licznik, Format from NumDok"), (std::vector<std::string>{"1001|0| PZ\\N "}));
}

class ProfilePartii : public PartieTest {
protected:
  void SetUp() override {
    PartieTest::SetUp();
    // Without this row UtworzListeProfiliPrtMag returns null instead of a list.
    baza->ExecSQL("insert into Upgrade (Nr) values (117)");
  }
  void Ustaw(const std::vector<std::pair<std::string, std::string>>& ustawienia) {
    // The whole group is cleared first, so a key from one case cannot leak into the next.
    baza->ExecSQL("delete from Konfig where ParGrupa = 'ProfilePrtMag'");
    for (const auto& [nazwa, wartosc] : ustawienia)
      baza->ExecSQL("insert into Konfig (ParGrupa, ParNazwa, ParWartosc) values ('ProfilePrtMag', '" + nazwa +
                    "', '" + wartosc + "')");
  }
};

TEST_F(ProfilePartii, ProfilesReadFromTheSettings) {
  struct Przypadek {
    const char* opis;
    std::vector<std::pair<std::string, std::string>> ustawienia;
    std::vector<std::string> nazwy;
    bool wOkresieOtwartym;
    int unikalny;
    bool naKorekcie, naRozchodzie;
  };
  // Profiles are read from A00 upwards until a name is missing, so A00 and A02 give one profile,
  // and no A00 gives only the default. A unique-number setting of 7 falls back to 1, while 2 is
  // kept. An older key counts only where its newer key is absent: ReczneRozliczanie=1 turns on
  // both lot choices, and a newer key set to 0 turns off just its own.
  const std::vector<Przypadek> przypadki = {
      {"dwa", {{"A00_Nazwa", "Standard"}, {"A01_Nazwa", " Leki "}}, {"Standard", "Leki"}, false, 1, false, false},
      {"luka", {{"A00_Nazwa", "Standard"}, {"A02_Nazwa", "Leki"}}, {"Standard"}, false, 1, false, false},
      {"bez zera", {{"A01_Nazwa", "Leki"}}, {"Domyślny"}, false, 1, false, false},
      {"pusto", {}, {"Domyślny"}, false, 1, false, false},
      {"unikalny 7", {{"A00_Nazwa", "S"}, {"A00_UnikalnyNrPartii", "7"}}, {"S"}, false, 1, false, false},
      {"unikalny 2", {{"A00_Nazwa", "S"}, {"A00_UnikalnyNrPartii", "2"}}, {"S"}, false, 2, false, false},
      {"starszy klucz", {{"A00_Nazwa", "S"}, {"A00_DostawaAutoNowaPartia", "1"}}, {"S"}, true, 1, false, false},
      {"oba klucze",
       {{"A00_Nazwa", "S"}, {"A00_DostawaAutoNowaPartia", "1"}, {"A00_PartieWOkresieOtwartym", "0"}},
       {"S"}, false, 1, false, false},
      {"reczne", {{"A00_Nazwa", "S"}, {"A00_ReczneRozliczanie", "1"}}, {"S"}, false, 1, true, true},
      {"reczne i nowszy",
       {{"A00_Nazwa", "S"}, {"A00_ReczneRozliczanie", "1"}, {"A00_WyborPartiiNaDokRozchodowym", "0"}},
       {"S"}, false, 1, true, false},
      {"inny numer", {{"A00_Nazwa", "S"}, {"A01_Nazwa", "L"}, {"A01_PartieWOkresieOtwartym", "1"}}, {"S", "L"},
       false, 1, false, false},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    Ustaw(p.ustawienia);
    TList* lista = UtworzListeProfiliPrtMag(wykazy.get());
    // The list is used right below, so a null must end the test here.
    ASSERT_NE(lista, nullptr);
    std::vector<std::string> nazwy;
    for (int i = 0; i < lista->GetCount(); ++i) nazwy.push_back(PodajProfilPrtMag(lista, i)->Nazwa);
    EXPECT_EQ(nazwy, p.nazwy);
    TTRVProfilPrtMag* zero = PodajProfilPrtMag(lista, 0);
    EXPECT_EQ(zero->PartieWOkresieOtwartym, p.wOkresieOtwartym);
    EXPECT_EQ(zero->UnikalnyNrPartii, p.unikalny);
    EXPECT_EQ(zero->WyborPartiiNaKorekcieDostawy, p.naKorekcie);
    EXPECT_EQ(zero->WyborPartiiNaDokRozchodowym, p.naRozchodzie);
    // A number outside the list gives profile 0.
    EXPECT_EQ(PodajProfilPrtMag(lista, -1), zero);
    // The count itself is the first index past the end. The comparison is by pointer: the same
    // profile object must come back, not an equal one.
    EXPECT_EQ(PodajProfilPrtMag(lista, lista->GetCount()), zero);
    ZwolnijListeProfiliPrtMag(lista);
  }
}

TEST_F(ProfilePartii, TheFieldsOfOneProfileAndTheEmptyList) {
  Ustaw({{"A00_Nazwa", "Standard"}, {"A01_Nazwa", "Leki"}, {"A01_FormatkaNowejPartii", "1"},
         {"A01_DodOpisPartii1", " Seria "}, {"A01_DodOpisPartii4", "Kraj"}, {"A01_PartieWOkresieOtwartym", "5"}});
  TList* lista = UtworzListeProfiliPrtMag(wykazy.get());
  TTRVProfilPrtMag* leki = PodajProfilPrtMag(lista, 1);
  EXPECT_TRUE(leki->FormatkaNowejPartii);
  // The stored value is 5, so a number other than 1 also reads as true.
  EXPECT_TRUE(leki->PartieWOkresieOtwartym);
  EXPECT_EQ(leki->DodOpisPartii1, "Seria");
  EXPECT_EQ(leki->DodOpisPartii2, "");
  EXPECT_EQ(leki->DodOpisPartii4, "Kraj");
  // Resetting to defaults clears the settings but keeps the profile's name.
  UstawDomyslnyProfilPrtMag(leki);
  EXPECT_EQ(leki->Nazwa, "Leki");
  EXPECT_FALSE(leki->FormatkaNowejPartii);
  EXPECT_EQ(leki->DodOpisPartii1, "");

  // Reloading refills the list; an emptied list hands out the default.
  Ustaw({{"A00_Nazwa", "Jeden"}});
  // The result is the number of profiles read; the two earlier ones are gone.
  EXPECT_EQ(WczytajProfilePrtMag(lista, wykazy.get()), 1);
  EXPECT_EQ(PodajProfilPrtMag(lista, 0)->Nazwa, "Jeden");
  WyczyscListeProfiliPrtMag(lista);
  EXPECT_EQ(lista->GetCount(), 0);
  // Asking an empty list for any index adds the default profile to it, which is why the count then
  // becomes 1.
  EXPECT_EQ(PodajProfilPrtMag(lista, 3)->Nazwa, "Domyślny");
  EXPECT_EQ(lista->GetCount(), 1);
  ZwolnijListeProfiliPrtMag(lista);
  ZwolnijListeProfiliPrtMag(nullptr);

  auto config = std::make_unique<TMConfig>(nullptr);
  baza->WczytajKonfiguracje(config.get(), "ProfilePrtMag");
  // The parameter name is trimmed before the lookup, so this finds A00_Nazwa. Only that key is
  // stored now, so profile 1 has none.
  EXPECT_NE(ParametrProfiluPrtMag(config.get(), 0, " Nazwa "), nullptr);
  EXPECT_EQ(ParametrProfiluPrtMag(config.get(), 1, "Nazwa"), nullptr);
  TTRVProfilPrtMag profil;
  profil.Nazwa = "bez zmian";
  // A profile without a name is reported as false and the caller's object stays untouched.
  EXPECT_FALSE(WczytajProfilPrtMag(&profil, config.get(), 1));
  EXPECT_EQ(profil.Nazwa, "bez zmian");
}

// This uses the plain fixture, which adds no Upgrade row 117. The answer is null, not a list
// holding the default.
TEST_F(PartieTest, NoProfileListWithoutWarehouseLots) {
  EXPECT_EQ(UtworzListeProfiliPrtMag(wykazy.get()), nullptr);
}

// The goods list names the lot profile of each row once the stock installs
// its profiles; without warehouse lots it shows the number.
TEST_F(PartieTest, TheGoodsListShowsTheLotProfilesName) {
  // The installed profiles outlive the test, so the previous ones are kept here and put back at
  // the end.
  const TTRVProfilePrtMagListy poprzednie = UstawProfilePrtMagListyTowarow({});
  ZainstalujProfilePrtMagListyTowarow();
  baza->ExecSQL("insert into Konfig (ParGrupa, ParNazwa, ParWartosc) values ('ProfilePrtMag', 'A00_Nazwa', "
                "'Standard'), ('ProfilePrtMag', 'A01_Nazwa', 'Leki na receptę')");
  baza->ExecSQL("insert into Towar (TowId, Nazwa, Aktywny, ObslugaPartii, Zmiana) values (901, 'Apap 10 tabl.', 1, 1, "
                "getdate()), (902, 'Witamina C', 1, 7, getdate())");
  // Each call builds a new list restricted to one product, so the field read is that product's row
  // and nothing is carried over from an earlier call.
  auto tekst = [this](int towId) {
    auto lista = MakeDataModule<TDmTRVListaTowarow>(nullptr, wykazy.get(), false);
    wykazy->BuforTowarow->WczytajZmiany(nullptr, nullptr);
    TVelSetOfIntegers idy;
    idy.Add(towId);
    lista->TowaryDozwolone = &idy;
    lista->Odswiez();
    return lista->Query->FieldByName("ObslugaPartii")->GetDisplayText();
  };
  EXPECT_EQ(tekst(901), "1");
  baza->ExecSQL("insert into Upgrade (Nr) values (117)");
  // Nothing is installed again after row 117 appears; the next list built already shows the name.
  EXPECT_EQ(tekst(901), "Leki na receptę");
  EXPECT_EQ(tekst(902), "Standard") << "a number outside the list: profile 0";
  UstawProfilePrtMagListyTowarow(poprzednie);
}

}  // namespace
