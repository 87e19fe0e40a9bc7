// A driver's parameters: names, editors and the validator of each kind.
#include "devices/Utrvparst.h"
#include "qx7tools/Tdttools.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Passes made-up definitions through a driver that lives in the test and checks the configuration
// parameters that come out. Sterownik hands out the definitions by number until it answers kind 0,
// and WczytajParametrySterownika turns them into parameters of a TMConfig. Typed text, arrow
// clicks and list picks then go through the parameter, whose validator corrects the value before
// it is stored. Bounds and defaults are texts, as a driver gives them, and an empty minimum sets
// no lower bound.
struct Definicja {
  // Has to be other than 0, which is the driver's answer for "no more parameters".
  int rodzaj;
  const char* nazwa;
  const char* domyslna;
  const char* minimum;
  const char* maksimum;
  std::vector<const char*> lista;
};

// An in-process driver offering the definitions under configuration 101.
class Sterownik : public TTRVSterownik {
public:
  // The context has to be other than 0, or the loader asks the driver nothing. Both functions
  // capture this, so the object must stay where it was built and not be copied or moved.
  explicit Sterownik(std::vector<Definicja> definicje) : TTRVSterownik(1), definicje_(std::move(definicje)) {
    KontekstBiblioteki = 1;
    TRVDLLParametr = [this](int konf, int nr, AnsiString& nazwa, AnsiString& tytul, AnsiString& domyslna,
                            AnsiString& minimum, AnsiString& maksimum, int& tag) {
      // Returning 0 ends the reading: with one definition, number 0 is answered and number 1 stops
      // the loader. A configuration other than 101 has no parameters at all.
      if (konf != 101 || nr >= static_cast<int>(definicje_.size())) return 0;
      const Definicja& d = definicje_[nr];
      nazwa = d.nazwa;
      // The spaces around the title let a test see that the loader trims it.
      tytul = std::string(" ") + d.nazwa + " ";
      domyslna = d.domyslna;
      minimum = d.minimum;
      maksimum = d.maksimum;
      // The position serves as the tag, which later tells which of two definitions with the same
      // name was kept.
      tag = nr;
      return d.rodzaj;
    };
    TRVDLLTekstListyParametru = [this](const AnsiString& nazwa, int nr, AnsiString& tekst) {
      // Compares with the name as the driver wrote it, not the normalised one. An item number past
      // the end falls through to 0, which ends the list.
      for (const auto& d : definicje_)
        if (nazwa == d.nazwa && nr < static_cast<int>(d.lista.size())) {
          tekst = d.lista[nr];
          return 1;
        }
      return 0;
    };
  }

private:
  std::vector<Definicja> definicje_;
};

// A set holding one parameter of the definition.
struct Jeden {
  // The pointer p leads into cfg, so a Jeden must not be copied or moved. The definition needs a
  // name that survives normalising, or there would be no parameter 0 to take.
  explicit Jeden(Definicja d) : s({std::move(d)}) {
    WczytajParametrySterownika(&s, &cfg, 101);
    p = cfg.GetParams()->GetParams(0);
  }
  Sterownik s;
  TMConfig cfg;
  TMCfgParam* p;
};

TEST(ParametrySterownika, NamesAreNormalised) {
  // Polish letters lose their marks, spaces and signs other than the underscore drop out, and a
  // leading digit gets an underscore before it. Nothing may be left, as with "!!".
  const struct {
    const char* surowa;
    const char* nazwa;
  } przypadki[] = {{"Prędkość portu", "Predkoscportu"}, {"1szy", "_1szy"}, {"!!", ""}, {" Port_COM-1 ", "Port_COM1"}};
  for (const auto& p : przypadki) EXPECT_EQ(NormalizujNazweParametru(p.surowa), p.nazwa) << p.surowa;
}

TEST(ParametrySterownika, OneParameterPerNameWithTheKindsEditor) {
  // Eleven definitions give nine parameters: "Predkosc portu" normalises to the same name as
  // "Prędkość portu", and "!!" to an empty one.
  Sterownik s({{2, "Port", "COM1", "", "", {"COM1", "COM2"}},
               {4, "Prędkość portu", "9600", "", "", {}},
               {8, "Predkosc portu", "1", "", "", {}},
               {3, "Tryb", "", "", "", {"A"}},
               {5, "Data", "", "", "", {}},
               {6, "Folder", "", "", "", {}},
               {7, "Stawka", "0", "", "", {}},
               {8, "Mnoznik", "1", "", "", {}},
               {9, "Limit", "", "", "", {}},
               {1, "Opis", "", "", "", {}},
               {4, "!!", "", "", "", {}}});
  TMConfig cfg;
  WczytajParametrySterownika(&s, &cfg, 101);
  EXPECT_EQ(cfg.GetTag(), 101);
  // Kinds 2, 3 and 7 all drop a list, but only kind 3 also lets the user type a value of their
  // own.
  const struct {
    const char* nazwa;
    TMEditStyle styl;
    bool pisanie;
  } oczekiwane[] = {{"Port", mesDrop, false},      {"Predkoscportu", mesUpDown, true}, {"Tryb", mesDrop, true},
                    {"Data", mesCalendar, true},   {"Folder", mesButton, true},        {"Stawka", mesDrop, false},
                    {"Mnoznik", mesUpDown, true},  {"Limit", mesEdit, true},           {"Opis", mesEdit, true}};
  ASSERT_EQ(cfg.GetParams()->GetCount(), 9);
  for (int i = 0; i < 9; ++i) {
    TMCfgParam* p = cfg.GetParams()->GetParams(i);
    EXPECT_EQ(p->GetName(), oczekiwane[i].nazwa);
    EXPECT_EQ(p->GetEditStyle(), oczekiwane[i].styl) << p->GetName();
    EXPECT_EQ(p->GetAllowEdit(), oczekiwane[i].pisanie) << p->GetName();
  }
  // The first of the two speed parameters stays, with its title and tag.
  EXPECT_EQ(cfg.FindParam("Predkoscportu")->GetTitle(), "Prędkość portu");
  // Tag 1 is the position of the first speed definition; the second one would have brought 2.
  EXPECT_EQ(cfg.FindParam("Predkoscportu")->Tag, 1);
  EXPECT_EQ(cfg.FindParam("Port")->GetDropList()->GetCount(), 2);

  // Loading again adds nothing; a list kind without its items is left out.
  WczytajParametrySterownika(&s, &cfg, 101);
  EXPECT_EQ(cfg.GetParams()->GetCount(), 9);
  s.TRVDLLTekstListyParametru = nullptr;
  TMConfig bezList;
  WczytajParametrySterownika(&s, &bezList, 101);
  EXPECT_EQ(bezList.FindParam("Port"), nullptr);
  EXPECT_NE(bezList.FindParam("Opis"), nullptr);
  // Without a context nothing is asked.
  s.KontekstBiblioteki = 0;
  TMConfig pusty;
  WczytajParametrySterownika(&s, &pusty, 101);
  EXPECT_EQ(pusty.GetParams()->GetCount(), 0);
}

TEST(ParametrySterownika, WholeNumbersStayWithinTheirBounds) {
  // The maximum is 10 in every row. A default is taken as it is, so 15 stays until something is
  // entered; the empty entry then gives 10. Text that is not a number leaves 5.
  const struct {
    const char* minimum;
    const char* domyslna;
    const char* wpisane;
    const char* zapisane;
  } przypadki[] = {{"1", "5", "25", "10"}, {"1", "5", "-3", "1"},   {"1", "5", "abc", "5"},
                   {"1", "15", "", "10"},  {"1", "5", " 7 ", "7"},  {"", "5", "-50", "-50"},
                   {"", "5", "25", "10"}};
  for (const auto& p : przypadki) {
    Jeden j({4, "Numer", p.domyslna, p.minimum, "10", {}});
    EXPECT_EQ(j.p->GetValue(), p.domyslna);
    j.p->SetAsString(p.wpisane);
    EXPECT_EQ(j.p->GetValue(), p.zapisane) << p.minimum << " / " << p.wpisane;
  }
  Jeden j({4, "Numer", "9", "1", "10", {}});
  bool dol = false;
  // From 9 the first click gives 10 and the second stays at the maximum; the click down then gives
  // 9.
  j.p->RiseBtnClickEvent(dol);
  j.p->RiseBtnClickEvent(dol);
  EXPECT_EQ(j.p->GetValue(), "10");
  dol = true;
  j.p->RiseBtnClickEvent(dol);
  EXPECT_EQ(j.p->GetAsInteger(), 9);
}

TEST(ParametrySterownika, DatesStayWithinTheirBounds) {
  const TDateTime od = EncodeDate(2025, 3, 1), do_ = EncodeDate(2026, 3, 1);
  // 4 July 2026 falls back to the maximum, 1 March 2026. The 0.75 is 18:00, and the time is
  // dropped. A minimum that is no date, "marzec", sets no lower bound.
  const struct {
    const char* minimum;
    TDateTime wpisana, zapisana;
  } przypadki[] = {{"20250301", EncodeDate(2026, 7, 4), do_},
                   {"20250301", EncodeDate(2024, 12, 31), od},
                   {"20250301", EncodeDate(2025, 9, 15) + 0.75, EncodeDate(2025, 9, 15)},
                   {"marzec", EncodeDate(2020, 1, 2), EncodeDate(2020, 1, 2)}};
  for (const auto& p : przypadki) {
    Jeden j({5, "Od", "", p.minimum, "20260301", {}});
    j.p->SetAsString(TdtTools::ToString(p.wpisana, 13));
    EXPECT_EQ(j.p->GetAsDateTime(), p.zapisana) << p.minimum;
    EXPECT_EQ(j.p->GetDisplayText(), TdtTools::ToString(p.zapisana, 1));
    TMCalendarData kal;
    j.p->PrepareCalendar(kal);
    // The calendar offers the same last day as the validator, also in the row whose minimum cannot
    // be read.
    EXPECT_EQ(kal.MaxDate, do_);
  }
  Jeden j({5, "Od", "", "20250301", "20260301", {}});
  j.p->SetEditText("2025-12-24");
  EXPECT_EQ(j.p->GetAsDateTime(), EncodeDate(2025, 12, 24));
  // Text that is no date throws and leaves the date entered before.
  EXPECT_THROW(j.p->SetEditText("wigilia"), std::exception);
  EXPECT_EQ(j.p->GetAsDateTime(), EncodeDate(2025, 12, 24));
}

TEST(ParametrySterownika, DecimalsWithBoundsDecimalCountsAndArrows) {
  // An arrow moves to the next whole number in its direction, not by one: 5.25 gives 6.00 up and
  // 5.00 down. 9.7 goes up to 10.00, where the maximum holds it.
  const struct {
    const char* wartosc;
    bool dol;
    const char* zapisane;
  } strzalki[] = {{"9.7", false, "10.00"}, {"10", false, "10.00"}, {"1.5", true, "1.00"}, {"5.25", true, "5.00"},
                  {"5.25", false, "6.00"}};
  for (const auto& s : strzalki) {
    Jeden j({8, "Mnoznik", "1", "1|2", "10|3", {}});
    j.p->SetAsString(s.wartosc);
    bool dol = s.dol;
    j.p->RiseBtnClickEvent(dol);
    EXPECT_EQ(j.p->GetValue(), s.zapisane) << s.wartosc;
  }
  Jeden j({8, "Mnoznik", "1", "1|2", "10|3", {}});
  // "1|2" means minimum 1 with at least two decimals, "10|3" maximum 10 with at most three. So 5
  // becomes 5.00, 5.1234 becomes 5.123, and 12 is cut to 10.00.
  const struct {
    const char* wpisane;
    const char* zapisane;
  } wpisy[] = {{"5", "5.00"}, {"5.1234", "5.123"}, {"0.2", "1.00"}, {"abc", "1.00"}, {"", "1.00"}, {"12", "10.00"}};
  for (const auto& w : wpisy) {
    j.p->SetAsString(w.wpisane);
    EXPECT_EQ(j.p->GetValue(), w.zapisane) << w.wpisane;
  }
  // A fractional minimum clamps the lower arrow to a fraction: the value stays.
  Jeden u({8, "Ulamek", "0.8", "0.5|2", "10|3", {}});
  bool dol = true;
  u.p->RiseBtnClickEvent(dol);
  EXPECT_EQ(u.p->GetValue(), "0.80");

  // Bounds without a count give 1 to 4 decimals. Counts are held within 0 and 12, and a maximum
  // count below the minimum one is raised to it, so 3 and 1 give 3 and 3.
  const struct {
    const char* minimum;
    const char* maksimum;
    int min, max;
  } miejsca[] = {{"1|3", "10|1", 3, 3}, {"1", "10", 1, 4}, {"0|-2", "5|20", 0, 12}};
  for (const auto& m : miejsca) {
    TTRVWalidatorParametru w(8, "", m.minimum, m.maksimum);
    int mn, mx;
    w.MiejscaDziesietne(mn, mx);
    EXPECT_EQ(mn, m.min) << m.minimum;
    EXPECT_EQ(mx, m.max) << m.maksimum;
  }
}

TEST(ParametrySterownika, OptionalNumbersFoldersAndListIndexes) {
  Jeden opcjonalna({9, "Limit", "", "", "", {}});
  // An optional number stores an empty entry as -1 and shows it as empty text. Entries that are
  // too long stop at 999999999, and one that is no number keeps the last value.
  opcjonalna.p->SetAsString("");
  EXPECT_EQ(opcjonalna.p->GetValue(), "-1");
  EXPECT_EQ(opcjonalna.p->GetDisplayText(), "");
  opcjonalna.p->SetAsString("1234567890");
  EXPECT_EQ(opcjonalna.p->GetValue(), "999999999");
  opcjonalna.p->SetAsString("x");
  EXPECT_EQ(opcjonalna.p->GetValue(), "999999999");

  Jeden folder({6, "Folder", "/var/spool/kasy/", "", "", {}});
  folder.p->SetAsString("/home/sklep/eksport/ ");
  EXPECT_EQ(folder.p->GetValue(), "/home/sklep/eksport");
  // A blank entry goes back to the default folder, not to the one entered before, and the default
  // loses its closing slash too.
  folder.p->SetAsString("  ");
  EXPECT_EQ(folder.p->GetValue(), "/var/spool/kasy");

  // This kind stores the position in the list, not the text. Position 7 is beyond the three items
  // and shows the last one, "5%"; a pick that is not in the list changes nothing.
  Jeden lista({7, "Stawka", "7", "", "", {"23%", "8%", "5%"}});
  EXPECT_EQ(lista.p->GetDisplayText(), "5%");
  lista.p->SetFromDropList("23%", 0);
  EXPECT_EQ(lista.p->GetValue(), "0");
  lista.p->SetFromDropList("?", 5);
  EXPECT_EQ(lista.p->GetValue(), "0");
}

TEST(ParametrySterownika, ShowingMakesListedParametersVisible) {
  Sterownik s({{4, "Numer", "1", "", "", {}}});
  TMConfig cfg;
  // The configuration already holds both names, so showing only switches visibility: it adds no
  // parameter, and one that the driver does not offer stays hidden.
  cfg.DodajParametr("Numer", "3", 0);
  cfg.DodajParametr("Inny", "x", 0);
  cfg.FindParam("Numer")->SetVisible(false);
  cfg.FindParam("Inny")->SetVisible(false);
  PokazParametrySterownika(&s, &cfg, 101);
  EXPECT_TRUE(cfg.FindParam("Numer")->GetVisible());
  EXPECT_FALSE(cfg.FindParam("Inny")->GetVisible());
  EXPECT_EQ(cfg.GetParams()->GetCount(), 2);
}

}  // namespace
