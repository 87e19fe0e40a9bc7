#pragma once
// What the tests of the schedule entry's form repeat: their day, numbers as
// SQL literals, the entry and its form, and a value read from the database.
#include "context/Dwykazy.h"
#include "controls/Veledit.h"
#include "framework/Utrvwder.h"
#include "prices/Dtrvharm.h"
#include "prices/Ftrvfmha.h"
#include "qx7data/Kmquery.h"
#include "tests/support/UiTestSupport.h"
#include "tests/support/Wiersze.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/DateUtils.h"
#include "vcl/core/Registry.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <initializer_list>
#include <utility>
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

// A wizard of the schedule shown modally by the call that follows: krok acts
// in it while it is shown, and whatever is left open is closed with Esc as a
// person would.
template <class TKreator>
void NaKreatorze(UiScript& script, std::function<void(TKreator*)> krok) {
  script.OnModal([krok](TCustomForm* f) {
    auto* k = dynamic_cast<TKreator*>(f);
    ASSERT_NE(k, nullptr);
    krok(k);
    for (int i = 0; i < 3 && k->GetModalResult() == mrNone; ++i) PressKey(k, VK_ESCAPE);
  });
}

// The text an editor shows.
inline std::string TekstEdytora(TMEditor* e) {
  AnsiString t;
  e->DoGetText(0, 0, t);
  return t;
}

// A window's last settings under klucz: written, and one read back
// ("<brak klucza>", "<brak>" when missing).
inline void ZapiszUstawieniaOkna(const char* klucz,
                                 std::initializer_list<std::pair<const char*, const char*>> wartosci) {
  TRegistry r;
  ASSERT_TRUE(r.OpenKey(klucz, true));
  for (auto& [n, v] : wartosci) r.WriteString(n, v);
}
inline std::string UstawienieOkna(const char* klucz, const char* nazwa) {
  TRegistry r;
  if (!r.OpenKeyReadOnly(klucz)) return "<brak klucza>";
  std::string t;
  return r.TryReadString(nazwa, t) ? t : "<brak>";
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
