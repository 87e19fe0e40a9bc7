#include "controls/Cfgparam.h"

#include "qx7data/Kmquery.h"
#include "tests/support/TestDb.h"
#include "tests/support/Wiersze.h"
#include "vcl/core/DateUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Rows = std::vector<std::pair<std::string, std::string>>;

Rows NamesAndValues(const TMConfig& cfg) {
  Rows rows;
  for (int i = 0; i < cfg.GetParams()->GetCount(); ++i) {
    TMCfgParam* p = cfg.GetParams()->GetParams(i);
    rows.emplace_back(p->GetName(), p->GetValue());
  }
  return rows;
}

TMCfgParam* Define(TMConfig& cfg, const std::string& name, const std::string& value) {
  TMCfgParam* p = cfg.GetParams()->Add();
  p->SetName(name);
  p->SetValue(value);
  return p;
}

class CfgparamDbTest : public trvtest::DbTest {};

TEST_F(CfgparamDbTest, SavedSetLoadsBackEqual) {
  TMConfig saved(nullptr);
  Define(saved, "NazwaFirmy", "Hurtownia „Żuraw” sp. z o.o.");
  Define(saved, "Pusty", "");
  Define(saved, "Blanki", "  a  ");
  saved.GetParams()->Add()->SetValue("unnamed: not stored");
  Define(saved, "Ilosc", "")->SetAsInteger(-12);
  Define(saved, "Kurs", "")->SetAsExtended(4.3215L);
  TDateTime when = EncodeDate(2024, 12, 31) + EncodeTime(23, 59, 58, 0);
  Define(saved, "Ostatni", "")->SetAsDateTime(when);
  baza->ZapiszKonfiguracje(&saved, "Brask");

  TMConfig loaded(nullptr);
  baza->WczytajKonfiguracje(&loaded, "Brask");
  Rows expected = NamesAndValues(saved);
  expected.erase(expected.begin() + 3);  // the unnamed parameter
  EXPECT_EQ(NamesAndValues(loaded), expected);
  EXPECT_EQ(loaded.ParamByName("Ilosc")->GetAsInteger(), -12);
  EXPECT_EQ(loaded.ParamByName("Kurs")->GetAsExtended(), saved.ParamByName("Kurs")->GetAsExtended());
  EXPECT_NEAR(loaded.ParamByName("Ostatni")->GetAsDateTime(), when, 1e-8);

  // Nothing stored under another name: a cleared set stays empty.
  TMConfig other(nullptr);
  baza->WczytajKonfiguracje(&other, "Inna");
  EXPECT_EQ(other.GetParams()->GetCount(), 0);
}

TEST_F(CfgparamDbTest, SavingReplacesEverythingUnderTheName) {
  TMConfig first(nullptr);
  Define(first, "A", "1");
  Define(first, "B", "2");
  baza->ZapiszKonfiguracje(&first, "Brask");
  TMConfig elsewhere(nullptr);
  Define(elsewhere, "A", "obcy");
  baza->ZapiszKonfiguracje(&elsewhere, "Inna");

  TMConfig second(nullptr);
  Define(second, "b", "22");
  Define(second, "C", "3");
  baza->ZapiszKonfiguracje(&second, "Brask");

  TMConfig loaded(nullptr);
  baza->WczytajKonfiguracje(&loaded, "Brask");
  EXPECT_EQ(NamesAndValues(loaded), (Rows{{"b", "22"}, {"C", "3"}}));
  TMConfig inna(nullptr);
  baza->WczytajKonfiguracje(&inna, "Inna");
  EXPECT_EQ(NamesAndValues(inna), (Rows{{"A", "obcy"}}));
}

TEST_F(CfgparamDbTest, LoadSetsStoredValuesIntoTheProgramsParameters) {
  baza->ExecSQL(
      "insert into Konfig (ParGrupa, ParNazwa, ParWartosc, Narzucony) values "
      "('Sprzedaz', 'Rabat', '5', 1), ('Sprzedaz', 'drukuj', '1', 0), ('Sprzedaz', 'Nowy', 'x', 0)");

  TMConfig cfg(nullptr);
  TMCfgParam* rabat = Define(cfg, "Rabat", "0");
  rabat->SetTitle("Rabat domyślny");
  rabat->SetEditStyle(mesUpDown);
  TMCfgParam* drukuj = Define(cfg, "Drukuj", "0");
  drukuj->SetEditStyle(mesLeftCheck);
  TMCfgParam* kopie = Define(cfg, "Kopie", "2");
  int decoded = 0;
  rabat->OnDecode = [&](TMCfgParam* s, TMFieldType t, AnsiString& a, int& i, double& f, long double& x,
                        TDateTime& d) {
    ++decoded;
    s->DefaultDecode(t, a, i, f, x, d);
  };

  baza->WczytajKonfiguracje(&cfg, "Sprzedaz");
  ASSERT_EQ(cfg.GetParams()->GetCount(), 4);
  EXPECT_EQ(cfg.GetParams()->GetParams(0), rabat);
  EXPECT_EQ(rabat->GetAsInteger(), 5);
  EXPECT_EQ(decoded, 1);
  EXPECT_EQ(rabat->GetTitle(), "Rabat domyślny");
  EXPECT_EQ(rabat->GetEditStyle(), mesUpDown);
  EXPECT_GT(rabat->Tag, 0) << "imposed by the head office";
  EXPECT_EQ(drukuj->GetName(), "Drukuj");
  bool checked = false, enabled = false;
  drukuj->GetCheckState(checked, enabled);
  EXPECT_TRUE(checked);
  EXPECT_EQ(drukuj->Tag, 0);
  EXPECT_EQ(kopie->GetValue(), "2") << "not stored: keeps the program's default";
  EXPECT_EQ(cfg.GetParams()->GetParams(3)->GetName(), "Nowy");
  EXPECT_EQ(cfg.FindParam("Nowy")->GetValue(), "x");

  // The imposed marker survives a save of the set.
  rabat->SetAsInteger(7);
  baza->ZapiszKonfiguracje(&cfg, "Sprzedaz");
  TKMQuery q;
  trvtest::Otworz(q, *baza,
                  "select ParWartosc, Narzucony from Konfig where ParGrupa = 'Sprzedaz' and ParNazwa = 'Rabat'");
  ASSERT_EQ(q.GetCount(), 1);
  EXPECT_EQ(q.FieldByName("ParWartosc")->GetAsString(), "7");
  EXPECT_EQ(q.FieldByName("Narzucony")->GetAsInteger(), 1);
}

}  // namespace
