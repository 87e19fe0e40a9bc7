// Stored settings checked as they are loaded: a text of the wrong kind, an
// empty text or a number out of range gives the setting's default, and the
// administrator is told once which settings were passed over.
#include "context/Dwykazy.h"

#include "controls/Cfgparam.h"
#include "tests/context/UstawieniaTestSupport.h"
#include "tests/support/Komunikat.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace trvtest;

namespace {

// Adds to the base fixture a way to store a value for any numbered setting, under the group name
// from which the load will read it.
class OdczytUstawien : public UstawieniaTest {
protected:
  // The configuration name each group is loaded from.
  std::string NazwaGrupy(TMCfgParam* p) {
    // Groups are told apart by their address in this context, so the setting must come from the
    // current wykazy. CfgSprzedaz and CfgDrukFisk share one stored name.
    const TMConfig* g = p->GetConfig();
    if (g == wykazy->CfgWykazy) return "Wykazy";
    if (g == wykazy->CfgZakupy) return "Zakupy";
    if (g == wykazy->CfgSprzedaz || g == wykazy->CfgDrukFisk) return "Sprzedaz";
    if (g == wykazy->CfgFirma) return "Firma";
    if (g == wykazy->CfgCentrala) return "Centrala";
    if (g == wykazy->CfgInne) return "Inne";
    if (g == wykazy->CfgKsiegowosc) return "Ksiegowosc";
    if (g == wykazy->CfgUrzadzenia) return "Kasy";
    return "?";
  }
  void Zapisz(TMCfgParam* p, const std::string& wartosc) {
    // Deleting first leaves exactly one row for the setting, however often it is stored.
    Sql("delete from Konfig where ParGrupa = '" + NazwaGrupy(p) + "' and ParNazwa = '" + p->GetName() + "'");
    Sql("insert into Konfig (ParGrupa, ParNazwa, ParWartosc, Narzucony) values ('" + NazwaGrupy(p) + "', '" +
        p->GetName() + "', '" + wartosc + "', 0)");
  }
  // The numbered settings with their values as designed.
  std::map<int, std::string> Numerowane() {
    std::map<int, std::string> wynik;
    // Asked with false, so the holes in the numbering are skipped and do not throw. The values are
    // copies, which outlive the context they came from.
    for (int n = 0; n < 376; ++n)
      if (TMCfgParam* p = wykazy->GetParam(n, false)) wynik[n] = p->GetValue();
    return wynik;
  }
};

// The numbered settings that hold any text.
const std::set<int> Teksty = {26,  33,  50,  55,  56,  57,  58,  64,  65,  148, 154, 155, 156, 157, 194, 209,
                              210, 211, 212, 213, 214, 215, 216, 217, 218, 219, 230, 273, 278, 344, 359, 372};

TEST_F(OdczytUstawien, EveryNumberedSettingFallsBackToItsDefaultFromATextAnEmptyValueAndAValueOutOfRange) {
  UtworzWykazy();
  // Must be taken before any load, while the settings still hold their designed values; all later
  // comparisons rest on it.
  const std::map<int, std::string> domyslne = Numerowane();
  // Guards against an empty catalogue, with which the loops below would check nothing and pass.
  ASSERT_GT(domyslne.size(), 300u);
  std::set<int> tekstowe;
  for (const auto& [n, wartosc] : domyslne) {
    // at throws when a setting has no entry, so a new numbered setting without a declared range
    // fails the test here. Kind 0 is free text.
    if (wykazy->ZakresyUstawien.at(wykazy->GetParam(n, true)).Rodzaj == 0) tekstowe.insert(n);
  }
  EXPECT_EQ(tekstowe, Teksty);

  // The value of each case per setting; empty where the case has none.
  auto poza = [&](int n) -> std::string {
    const auto& z = wykazy->ZakresyUstawien.at(wykazy->GetParam(n, true));
    // For kind 2 the lower limit is not used; -1 serves as the wrong value for all of them.
    if (z.Rodzaj == 2) return "-1";
    // One below the lower limit: a range starting at 1 is tried with 0. The widening keeps the
    // subtraction clear of int overflow.
    if (z.Od > INT_MIN) return std::to_string(static_cast<long long>(z.Od) - 1);
    // With no lower limit the wrong value is a number too large for a 32-bit int.
    return "99999999999";
  };
  const std::vector<std::pair<std::string, std::function<std::string(int)>>> przypadki = {
      {"tekst", [](int) { return std::string("abc"); }},
      {"pusta", [](int) { return std::string(); }},
      {"poza zakresem", poza},
  };
  for (const auto& [opis, wartosc] : przypadki) {
    SCOPED_TRACE(opis);
    Sql("delete from Konfig");
    for (const auto& [n, d] : domyslne) {
      // Zapisz asks the current context for group and name, so all rows have to be stored before
      // that context is dropped.
      if (!Teksty.count(n)) Zapisz(wykazy->GetParam(n, true), wartosc(n));
    }
    // Each case needs a fresh context: the old one has already given its report and may hold
    // values from the previous case.
    wykazy.reset();
    UtworzWykazy();
    // The message appears during the load, so its answer has to be ready beforehand.
    script.AnswerBox(IDOK);
    wykazy->WczytajUstawienia();
    for (const auto& [n, d] : domyslne) {
      if (Teksty.count(n)) continue;
      EXPECT_EQ(wykazy->GetParam(n, true)->GetValue(), d) << n << " " << wartosc(n);
    }
    // However many settings are wrong, they are reported together in a single box.
    ASSERT_EQ(script.boxes.size(), 1u);
    EXPECT_EQ(script.boxes[0].Caption, "Ustawienia programu");
    EXPECT_NE(script.boxes[0].Text.find("Ceny sprzedaży w kartotece towarów (CenySprzedazyBrutto)"),
              std::string::npos);
    // Emptied so that the count of one holds for the next case as well.
    script.boxes.clear();
  }
  // Texts are kept as stored.
  Sql("delete from Konfig");
  // The text that counted as damage in the first case is valid here, so it must be kept without
  // any message.
  for (int n : Teksty) Zapisz(wykazy->GetParam(n, true), "abc");
  wykazy->WczytajUstawienia();
  for (int n : Teksty) EXPECT_EQ(wykazy->GetParam(n, true)->GetValue(), "abc") << n;
  EXPECT_TRUE(script.boxes.empty());
}

TEST_F(OdczytUstawien, ADamagedSettingReadsAsItsDefaultAndIsReportedOncePerRun) {
  Sql("insert into Konfig (ParGrupa, ParNazwa, ParWartosc) values ('Wykazy', 'CenySprzedazyBrutto', 'tak')");
  Sql("insert into Konfig (ParGrupa, ParNazwa, ParWartosc) values ('Wykazy', 'RachunekMarzy', 'abc')");
  // This row is valid. It must be loaded as it stands and must not appear in the message.
  Sql("insert into Konfig (ParGrupa, ParNazwa, ParWartosc) values ('Wykazy', 'RachunekRabatuHurtowego', '1')");
  Sql("insert into Konfig (ParGrupa, ParNazwa, ParWartosc) values ('Kasy', 'ZSKMinutDoUbiciaZlecenia', '1000')");
  UtworzWykazy();
  script.AnswerBox(IDOK);
  wykazy->WczytajUstawienia();
  EXPECT_EQ(P(0)->GetAsInteger(), 1);
  EXPECT_EQ(P(1)->GetAsInteger(), 1);
  EXPECT_EQ(P(2)->GetAsInteger(), 1);
  // 1000 is a readable number but out of range, so the setting takes its default of 60 and is not
  // cut to the upper limit.
  EXPECT_EQ(P(371)->GetAsInteger(), 60);
  ASSERT_EQ(script.boxes.size(), 1u);
  // Three of the four rows are listed, each with its title, name, the rejected text and the
  // default taken instead.
  EXPECT_THAT(script.boxes[0],
              Komunikat("Ustawienia programu",
                        "Nieprawidłowe wartości ustawień zapisanych w bazie danych zostały pominięte;\r\n"
                        "przyjęto wartości domyślne:\r\n"
                        "\r\nCeny sprzedaży w kartotece towarów (CenySprzedazyBrutto): \"tak\", przyjęto \"1\""
                        "\r\nRachunek marży (RachunekMarzy): \"abc\", przyjęto \"1\""
                        "\r\nPo jakim czasie [min] wycofywać niepodjęte zlecenia S.K. (ZSKMinutDoUbiciaZlecenia): \"1000\", przyjęto \"60\""));
  // A reload reads the same damage again with no second word about it.
  wykazy->WczytajUstawienia();
  // The damaged row is still in the database, so the default has to be applied on every load, not
  // only on the one that reports it.
  EXPECT_EQ(P(0)->GetAsInteger(), 1);
  EXPECT_EQ(script.boxes.size(), 1u);
  // A mended value is taken.
  Sql("update Konfig set ParWartosc = '0' where ParNazwa = 'CenySprzedazyBrutto'");
  wykazy->WczytajUstawienia();
  // 0 differs from the default of 1, which proves that the mended row was read and the default not
  // merely kept.
  EXPECT_EQ(P(0)->GetAsInteger(), 0);
  EXPECT_EQ(script.boxes.size(), 1u);
}

}  // namespace
