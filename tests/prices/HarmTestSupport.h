#pragma once
// What the tests of the schedule entry's form repeat: their day, numbers as
// SQL literals, the entry and its form, and a value read from the database.
#include "context/Dwykazy.h"
#include "framework/Utrvwder.h"
#include "prices/Dtrvharm.h"
#include "prices/Ftrvfmha.h"
#include "qx7data/Kmquery.h"
#include "tests/support/UiTestSupport.h"
#include "tests/support/Wiersze.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/DateUtils.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

namespace trvtest {

// 12 May 2026, the tests' today.
inline const TDateTime kDzis = EncodeDate(2026, 5, 12);

// A number as an SQL literal, exactly enough for a date and time.
inline std::string L(double d) {
  char b[40];
  std::snprintf(b, sizeof b, "%.10f", d);
  return b;
}

// The entry of that id, or a new one of type typNowego for id < 0.
inline TDataModulePtr<TDmTRVHarmWpis> ElementHarmonogramu(TDmTRVWDWykazy* wykazy, int id, int typNowego = 1) {
  auto w = MakeDataModule<TDmTRVHarmWpis>(nullptr, wykazy);
  if (id >= 0)
    w->Wczytaj(id);
  else
    w->SetHarmTyp(typNowego);
  return w;
}

// The form as Edytuj makes it, filled and shown.
inline std::unique_ptr<TFmTRVFormularzHarmWpisu> PokazFormularzHarmonogramu(TDmTRVHarmWpis* w) {
  std::unique_ptr<TFmTRVFormularzHarmWpisu> f(dynamic_cast<TFmTRVFormularzHarmWpisu*>(w->UtworzFormularz()));
  EXPECT_NE(f, nullptr);
  f->OdswiezKontrolki();
  f->Show();
  Wait(10);
  return f;
}

}  // namespace trvtest
