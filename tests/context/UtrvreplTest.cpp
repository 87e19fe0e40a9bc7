// The goods replication sets and the article-shared fields read from the
// run-time groups built over a database from schema/.
#include "context/Dwykazy.h"
#include "context/Utrvrepl.h"
#include "controls/Cfgparam.h"
#include "tests/context/KontekstTestSupport.h"
#include "tests/support/TestDb.h"
#include "trvdb/Trvbaza.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Adds nothing to its base: wykazy and the database come from KontekstTest, so a change of setup
// there reaches both tests.
class Replikacja : public trvtest::KontekstTest {};

TEST_F(Replikacja, StoredSettingsFillTheTwoSets) {
  wykazy->UtworzParametryReplTow();
  // Without "Ubytki" the shop edits the losses rate, whatever the default.
  TMCfgParams* parametry = wykazy->CfgReplTow->GetParams();
  // Goes from the last entry down, because a deletion moves the later entries and an upward loop
  // would step over one.
  for (int i = parametry->GetCount() - 1; i >= 0; --i)
    if (parametry->GetParams(i)->HasName("Ubytki")) parametry->Delete(i);
  // Precondition of the next two calls: with the setting gone, their last argument alone decides
  // the answer, 1 for true and 0 for false.
  ASSERT_EQ(wykazy->CfgReplTow->FindParam("Ubytki"), nullptr);
  EXPECT_EQ(UstawienieReplikacjiAtrybutu(6, wykazy.get(), true), 1);
  EXPECT_EQ(UstawienieReplikacjiAtrybutu(6, wykazy.get(), false), 0);
  wykazy->CfgReplTow->FindParam("StawkaVat")->SetValue("3");
  wykazy->CfgReplTow->FindParam("Indeks1")->SetValue("3");
  EXPECT_EQ(UstawienieReplikacjiAtrybutu(0, wykazy.get(), false), 0);
  EXPECT_EQ(UstawienieReplikacjiAtrybutu(2, wykazy.get(), false), 1);
  wykazy->CfgReplTow->FindParam("Opis1")->SetValue("2");

  TTRVAtrybutyReplikacji zBlokada, zawsze;
  // Put in beforehand to show that ZbioryAtrybutowReplikacji replaces what the set held; if it
  // merely added, 22 would still be there afterwards.
  zawsze.Dodaj(22);
  ZbioryAtrybutowReplikacji(wykazy.get(), zBlokada, zawsze);
  EXPECT_TRUE(zBlokada.Zawiera(2));
  EXPECT_FALSE(zBlokada.Zawiera(6));
  EXPECT_FALSE(zBlokada.Zawiera(10));
  EXPECT_TRUE(zawsze.Zawiera(10));
  EXPECT_FALSE(zawsze.Zawiera(22));

  // Both sets still hold entries from the first call, so this also shows that they are emptied
  // when no setting asks for anything.
  for (int i = 0; i < wykazy->CfgReplTow->GetParams()->GetCount(); ++i)
    wykazy->CfgReplTow->GetParams()->GetParams(i)->SetValue("0");
  ZbioryAtrybutowReplikacji(wykazy.get(), zBlokada, zawsze);
  EXPECT_TRUE(zBlokada.CzyPusty());
  EXPECT_TRUE(zawsze.CzyPusty());

  const TTRVAtrybutyReplikacji przed = zawsze;
  zawsze.Dodaj(23);
  // Numbers outside the range, here 23 and -1, are dropped without an error, and the set stays
  // equal to the copy taken before.
  zawsze.Dodaj(-1);
  EXPECT_EQ(zawsze, przed);
  EXPECT_FALSE(zawsze.Zawiera(23));
}

TEST_F(Replikacja, ArticleFieldsAndStorageModes) {
  // Until UtworzParametryArtPola has run there are no settings to read and the set is empty, so
  // this check has to come first.
  EXPECT_TRUE(PolaWspolneArtykulu(wykazy.get()).CzyPusty());
  wykazy->UtworzParametryArtPola();
  const TTRVPolaArtykulu pola = PolaWspolneArtykulu(wykazy.get());
  for (int nr = 0; nr <= 29; ++nr) EXPECT_EQ(pola.Zawiera(nr), nr != 24) << nr;
  EXPECT_EQ(NazwaPolaArtykulu(24, true), "");
  EXPECT_EQ(NazwaPolaArtykulu(24, false), "???");
  EXPECT_EQ(NazwaAtrybutuReplikacji(23, false), "???");
  EXPECT_EQ(NazwaSkladowania(0), "palety");
  EXPECT_EQ(NazwaSkladowania(2), "warstwy");
  EXPECT_EQ(NazwaSkladowania(3), "");
}

}  // namespace
