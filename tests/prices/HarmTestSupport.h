#pragma once
// What the tests of the schedule entry's form repeat: their day, numbers as
// SQL literals, the entry and its form, and a value read from the database.
#include "context/Dwykazy.h"
#include "controls/Veledit.h"
#include "framework/Utrvwder.h"
#include "prices/Dtrvharm.h"
#include "prices/Ftrvfmha.h"
#include "qx7data/Kmquery.h"
#include "tests/support/NaOknieDoEsc.h"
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

// The moment d days after the tests' today, at h:m.
inline TDateTime Moment(int d, int h, int m) { return kDzis + d + EncodeTime(h, m, 0, 0); }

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

// Milk and butter (120, 121) and bread (122, of goods type 1), 5 % VAT.
inline void TowaryHarmonogramu(TTRVBazaDanych& baza) {
  baza.ExecSQL(
      "insert into Towar (TowId, Nazwa, Kod, CKU, CenaEw, CenaDet, CenaHurt, CenaDod, CenaNoc, Stawka, TypTowaru, "
      "Aktywny, Zmiana) values "
      "(120, 'Mleko łaciate 3,2% 1l', '5900820000120', '', 2.15, 3.49, 3.29, 3.39, 3.99, 500, 0, 1, 1), "
      "(121, 'Masło extra 200g', '5900820000121', '', 5.10, 7.99, 7.49, 7.69, 8.49, 500, 0, 1, 1), "
      "(122, 'Chleb żytni 500g', '5900820000122', '', 2.40, 4.20, 3.90, 4.00, 4.60, 500, 1, 1, 1)");
}

// The settings read, and the price settings 0 to 4 off: net sales prices,
// margins and discounts "w 100", wholesale and night prices from the retail price.
inline void UstawieniaCenZwykle(TDmTRVWDWykazy* wykazy) {
  wykazy->WczytajUstawienia();
  for (int n = 0; n <= 4; ++n) wykazy->GetParam(n, true)->SetAsInteger(0);
}

// A saved schedule entry, status its Uwzgledniony; polId >= 0 pairs it with
// another through that policy, centrHarmId >= 0 names the head office's entry.
inline void WpisHarmonogramu(TTRVBazaDanych& baza, int id, int typ, const std::string& nazwa, int status,
                             TDateTime od, TDateTime doDaty, int polId = -1, const std::string& opcje = "",
                             int centrHarmId = -1) {
  if (polId >= 0)
    baza.ExecSQL("insert or ignore into Polityka (PolId, Zastosowanie, Aktywny) values (" + std::to_string(polId) +
                 ", 0, 1)");
  baza.ExecSQL("insert into HarmWpis (HarmId, HarmTyp, Nazwa, Opcje, Aktywny, Uwzgledniony, PolId, CentrHarmId, "
               "WaznyOd, WaznyDo) values (" +
               std::to_string(id) + ", " + std::to_string(typ) + ", '" + nazwa + "', '" + opcje + "', 1, " +
               std::to_string(status) + ", " + (polId >= 0 ? std::to_string(polId) : "null") + ", " +
               (centrHarmId >= 0 ? std::to_string(centrHarmId) : "null") + ", " + L(od) + ", " + L(doDaty) + ")");
}

// A pair of policy 7 named nazwa, sales entry 124 and purchase entry 125, in
// force from the day after tomorrow to the end of the week after; status is
// their Uwzgledniony.
inline void ParaHarmonogramu(TTRVBazaDanych& baza, const std::string& nazwa, int status = 0) {
  WpisHarmonogramu(baza, 124, 1, nazwa, status, Moment(2, 0, 0), Moment(9, 23, 59), 7);
  WpisHarmonogramu(baza, 125, 3, nazwa, status, Moment(2, 0, 0), Moment(9, 23, 59), 7);
}

// An item's prices in an entry; a line number kolejnosc >= 0 is kept as "K<kolejnosc>" in Inne.
inline void CenaHarmonogramu(TTRVBazaDanych& baza, int harmId, int towId, double det, double hurt, double dod,
                             double noc, int kolejnosc = -1) {
  baza.ExecSQL("insert into HarmCeny (HarmId, TowId, CenaDet, CenaHurt, CenaDod, CenaNoc" +
               std::string(kolejnosc >= 0 ? ", Inne" : "") + ") values (" + std::to_string(harmId) + ", " +
               std::to_string(towId) + ", " + L(det) + ", " + L(hurt) + ", " + L(dod) + ", " + L(noc) +
               (kolejnosc >= 0 ? ", 'K" + std::to_string(kolejnosc) + "'" : std::string()) + ")");
}

// A wizard of the schedule shown modally by the call that follows: krok acts
// in it while it is shown, and whatever is left open is closed with Esc as a
// person would.
template <class TKreator>
void NaKreatorze(UiScript& script, std::function<void(TKreator*)> krok) {
  // Two Esc here, the third from NaOknieDoEsc.
  NaOknieDoEsc<TKreator>(script, [krok](TKreator* k) {
    krok(k);
    for (int i = 0; i < 2 && k->GetModalResult() == mrNone; ++i) PressKey(k, VK_ESCAPE);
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
