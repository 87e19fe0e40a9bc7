// The document element: the record with its satellites, the accessors'
// rules, the text cache, the parts made on first use and the paid amount.
#include "documents/Dtrvdkur.h"
#include "documents/Dtrvdwal.h"
#include "controls/Cfgparam.h"
#include "documents/Dtrvdok.h"
#include "documents/Dtrvlirz.h"
#include "documents/Dtrvrozb.h"
#include "qx7tools/Tdttools.h"
#include "tests/documents/DocTestDb.h"

namespace {

// The fixture stores two documents before each test: 10 with satellites and out-of-range values,
// 11 without satellites and with the opposite extremes. The base class holds the clock at 45366,
// so "today" in the expectations is a fixed day, and it releases d before the database goes away.
class Dokument : public trvtest::DokumentNaDzien {
protected:
  void SetUp() override {
    DokumentNaDzien::SetUp();
    // Several of these values lie outside what the accessors return, so the clamping can be seen
    // on reading: term 12000 and -12000, price level 8 and 0, discount 1.5 and -0.1. The texts
    // cover a padded one, a "0" under meaning 119 and one under 1000, which the text read leaves
    // out.
    Natywnie(
        "insert into Dok (DokId, UzId, MagId, Data, DataDod, DataPom, NrDok, TypDok, Aktywny, Opcja1, FormaPlat,"
        "  TerminPlat, PoziomCen, RabatProc, Razem, DoZaplaty, Zaplacono, Kwota10, Kwota12)"
        "  values (10, 1, 2, 45366, 45367, null, 'FZ 5/2024', 10031, 1, 7, -2, 12000, 8, 1.5, 123.456, 200, 50, -3.5,"
        "  25.5);"
        "insert into DokKasa values (10, 4);"
        "insert into DokKontr values (10, 77);"
        "insert into Zaleznosc values (10, 9);"
        "insert into Dok (DokId, TypDok, Aktywny, TerminPlat, PoziomCen, RabatProc) values (11, 51, 0, -12000, 0, -0.1);"
        "insert into TekstDok values (10, 1, '  uwagi  ');"
        "insert into TekstDok values (10, 119, '0');"
        "insert into TekstDok values (10, 1000, 'poza');");
    // The module is usable as soon as it is made: some tests set options, texts or settled rows on
    // it without calling Nowy or Wczytaj first.
    d = MakeDataModule<TDmTRVDokument>(nullptr, wykazy.get());
  }
  // Reads the raw field past the accessors. Comparing it with the getter shows whether a value was
  // changed when written or only when read.
  TMField* Pole(const char* nazwa) { return d->Query->FieldByName(nazwa); }
};

TEST_F(Dokument, ANewDocumentHasTheDefaultsAndNoType) {
  // Setting 28 names warehouse 3, which the new document must take, and setting 120 decides
  // whether its sale prices are gross. Both are set before Nowy, because the defaults belong to
  // the document being made.
  baza->ExecSQL("insert into Magazyn (MagId, Nazwa) values (3, 'Sklep')");
  Ustaw(28, "3");
  Ustaw(120, "1");
  d->Nowy();
  EXPECT_TRUE(d->CzyNowy());
  EXPECT_EQ(d->GetId(), -1);
  // 999 is the answer for "no readable type"; the field itself stays NULL, as the raw check below
  // shows.
  EXPECT_EQ(d->GetTypDok(), 999);
  std::int16_t kod = 0;
  EXPECT_FALSE(d->GetTypDokZFlaga(kod));
  EXPECT_TRUE(Pole("TypDok")->GetIsNull());
  EXPECT_TRUE(Pole("NrDok")->GetIsNull());
  EXPECT_EQ(d->GetMagId(), 3);
  EXPECT_EQ(d->GetUzId(), 1);
  EXPECT_EQ(d->GetData(), EncodeDate(2024, 3, 15));
  EXPECT_EQ(d->GetDataDod(), EncodeDate(2024, 3, 15));
  EXPECT_EQ(d->GetDataPom(), EncodeDate(2024, 3, 15));
  EXPECT_TRUE(d->CzyAktywny());
  EXPECT_TRUE(d->CzyCenySpBrutto());
  EXPECT_FALSE(d->CzyCenyZakBrutto());
  EXPECT_EQ(d->GetPoziomCen(), 1);
  EXPECT_EQ(d->GetFormaPlat(), 0);
  // A missing till, contractor, predecessor or day number reads as -1, not 0. Zero is a valid id,
  // as the till in the accessor test shows.
  EXPECT_EQ(d->GetKasaId(), -1);
  EXPECT_EQ(d->GetKontrId(), -1);
  EXPECT_EQ(d->GetPoprzedniDokId(), -1);
  EXPECT_EQ(d->GetKolejnyWDniu(), -1);
  EXPECT_EQ(d->GetDrugiKontrId(), -1);
  EXPECT_EQ(d->GetRazem(), 0);
  EXPECT_FALSE(Pole("Kwota12")->GetIsNull());
  EXPECT_EQ(d->TrybZapisu, 0);
  EXPECT_TRUE(d->NumerZTekstemRecznym);

  Ustaw(120, "0");
  // Nowy on the same module starts over with the settings as they are now, so the changed setting
  // 120 takes effect without a new module.
  d->Nowy();
  EXPECT_FALSE(d->CzyCenySpBrutto());
}

TEST_F(Dokument, AStoredDocumentWithItsSatellites) {
  d->Wczytaj(10);
  EXPECT_EQ(d->GetId(), 10);
  EXPECT_EQ(d->GetKasaId(), 4);
  EXPECT_EQ(d->GetKontrId(), 77);
  EXPECT_EQ(d->GetPoprzedniDokId(), 9);
  EXPECT_EQ(d->GetNrDok(), "FZ 5/2024");
  EXPECT_EQ(d->GetData(), 45366);
  EXPECT_EQ(d->GetDataPom(), EncodeDate(2024, 3, 15));  // NULL reads as today
  EXPECT_TRUE(Pole("WskTypDok")->GetIsNull());

  // Loading 11 over 10 checks that the till, contractor and predecessor of the earlier document do
  // not linger when the next one has none.
  d->Wczytaj(11);
  EXPECT_EQ(d->GetKasaId(), -1);
  EXPECT_EQ(d->GetKontrId(), -1);
  EXPECT_EQ(d->GetPoprzedniDokId(), -1);
  EXPECT_FALSE(d->CzyAktywny());
  // A document that does not exist raises 2001 instead of leaving an empty record.
  EXPECT_EQ(KodBledu([&] { d->Wczytaj(99); }), 2001);
}

TEST_F(Dokument, TheHeadOfficeSeesTheSmallestTypeOfItsShopReplicas) {
  Natywnie(
      "insert into SklepDok (SklepId, SklepDokId, DokId, TypDok) values (3, 40, 10, 31);"
      "insert into SklepDok (SklepId, SklepDokId, DokId, TypDok) values (4, 41, 10, 2);");
  // The flag goes up before Wczytaj because WskTypDok is filled while the record is read. Document
  // 10 has replicas of types 31 and 2, so the field gets 2; document 11 has none and gets NULL.
  wykazy->CentralaSieci = true;
  d->Wczytaj(10);
  EXPECT_EQ(Pole("WskTypDok")->GetAsInteger(), 2);
  d->Wczytaj(11);
  EXPECT_TRUE(Pole("WskTypDok")->GetIsNull());
}

TEST_F(Dokument, TheFlaggedTypeReads999AndKeepsItsFlag) {
  d->Wczytaj(10);
  // The stored 10031 is the flag 10000 plus code 31. The plain getter hides such a type behind
  // 999, and only GetTypDokZFlaga gives the 31.
  EXPECT_EQ(d->GetTypDok(), 999);
  std::int16_t kod = 0;
  EXPECT_TRUE(d->GetTypDokZFlaga(kod));
  EXPECT_EQ(kod, 31);
  // Writing a new code keeps the flag already in the field: 32 over 10031 gives 10032. Document 11
  // holds the unflagged 51, so 52 goes in as it is.
  d->SetTypDok(32);
  EXPECT_EQ(Pole("TypDok")->GetAsInteger(), 10032);

  d->Wczytaj(11);
  d->SetTypDok(52);
  EXPECT_EQ(Pole("TypDok")->GetAsInteger(), 52);
  EXPECT_EQ(d->GetTypDok(), 52);

  // The edges of the flagged range: 10000 would carry code 0 and 11000 code 1000, and neither is
  // accepted. On refusal kod is overwritten with 999, so the 31 read earlier does not survive in
  // it.
  for (int wartosc : {10000, 11000, 0, -3}) {
    Pole("TypDok")->SetAsInteger(wartosc);
    EXPECT_EQ(d->GetTypDok(), 999) << wartosc;
    EXPECT_FALSE(d->GetTypDokZFlaga(kod)) << wartosc;
    EXPECT_EQ(kod, 999) << wartosc;
  }
  Pole("TypDok")->SetNull();
  EXPECT_EQ(d->GetTypDok(), 999);
}

TEST_F(Dokument, ClampsAndNullRulesOfTheAccessors) {
  d->Wczytaj(10);
  // These reads meet the raw values of the row: 12000 is cut to 9999, while price level 8 falls
  // back to 1 rather than to the nearest valid level. The negative Kwota10 reads as 0 when taken
  // as a rate.
  EXPECT_EQ(d->GetTerminPlat(), 9999);
  EXPECT_EQ(d->GetPoziomCen(), 1);
  EXPECT_EQ(d->GetFormaPlat(), 0);
  EXPECT_DOUBLE_EQ(d->GetRabatProc(), 0.9999);
  EXPECT_DOUBLE_EQ(d->GetRazem(), 123.46);
  EXPECT_DOUBLE_EQ(d->GetKwota10JakoKurs(), 0);

  // The term and the payment form are limited on writing, so the field itself holds -9999 and 0.
  // The price level below is different: the 9 is stored and only the getter turns it into 1.
  d->SetTerminPlat(-20000);
  EXPECT_EQ(Pole("TerminPlat")->GetAsInteger(), -9999);
  d->SetTerminPlat(30);
  EXPECT_EQ(d->GetTerminPlat(), 30);
  d->SetFormaPlat(-1);
  EXPECT_EQ(Pole("FormaPlat")->GetAsInteger(), 0);
  d->SetPoziomCen(9);
  EXPECT_EQ(Pole("PoziomCen")->GetAsInteger(), 9);
  EXPECT_EQ(d->GetPoziomCen(), 1);
  d->SetPoziomCen(7);
  EXPECT_EQ(d->GetPoziomCen(), 7);

  // A negative id is written as NULL and reads back as -1; the till id 0 further down is kept as a
  // real value.
  d->SetKontrId(-5);
  EXPECT_TRUE(Pole("KontrId")->GetIsNull());
  d->SetMagId(-1);
  EXPECT_TRUE(Pole("MagId")->GetIsNull());
  EXPECT_EQ(d->GetMagId(), -1);
  d->SetKasaId(0);
  EXPECT_EQ(d->GetKasaId(), 0);

  // The time of day is dropped on writing, so the field holds midnight of 2 May.
  d->SetData(EncodeDateTime(2024, 5, 2, 17, 45, 0, 0));
  EXPECT_EQ(Pole("Data")->GetAsDateTime(), EncodeDate(2024, 5, 2));

  d->Wczytaj(11);
  EXPECT_EQ(d->GetTerminPlat(), -9999);
  EXPECT_EQ(d->GetPoziomCen(), 1);
  EXPECT_DOUBLE_EQ(d->GetRabatProc(), 0);
  EXPECT_EQ(d->GetZaplacono(), 0);
}

TEST_F(Dokument, AnAmountBeyondTheLimitRaises2006AndKeepsTheField) {
  d->Wczytaj(10);
  // Amounts are stored with four decimals and read with two: 99.123456 becomes 99.1235 in the
  // field and 99.12 from the getter.
  d->SetDoZaplaty(99.123456);
  EXPECT_DOUBLE_EQ(static_cast<double>(Pole("DoZaplaty")->GetAsExtended()), 99.1235);
  EXPECT_DOUBLE_EQ(d->GetDoZaplaty(), 99.12);
  // The refused amount leaves the previous one in place, so the getter still rounds the stored
  // 123.456 to 123.46. The last value below is just under 1e11 in size and passes, negative sign
  // included.
  EXPECT_EQ(KodBledu([&] { d->SetRazem(1e11); }), 2006);
  EXPECT_DOUBLE_EQ(d->GetRazem(), 123.46);
  EXPECT_EQ(KodBledu([&] { d->SetKwota3(-99999999999.9999L); }), 0);
}

TEST_F(Dokument, TheDiscountIsWrittenOnlyWhenItChanges) {
  Natywnie("update Dok set RabatProc = 0.05 where DokId = 11");
  d->Wczytaj(11);
  d->SetRabatProc(0.05);
  EXPECT_FALSE(d->CzyZmieniony());
  // A difference of 0.000001 counts as no change, so the record is not marked as modified. The 2
  // that follows is first limited to 0.9999, which does differ from 0.05.
  d->SetRabatProc(0.050001);
  EXPECT_FALSE(d->CzyZmieniony());
  d->SetRabatProc(2);
  EXPECT_TRUE(d->CzyZmieniony());
  EXPECT_DOUBLE_EQ(static_cast<double>(Pole("RabatProc")->GetAsExtended()), 0.9999);
  // A NULL discount is written even with the value 0.
  Natywnie("update Dok set RabatProc = null where DokId = 11");
  d->Wczytaj(11);
  // The field must go from NULL to a stored 0, so comparing amounts alone would not be enough to
  // decide whether to write.
  d->SetRabatProc(0);
  EXPECT_TRUE(d->CzyZmieniony());
  EXPECT_FALSE(Pole("RabatProc")->GetIsNull());
}

TEST_F(Dokument, OptionsAsTheTypesReadThem) {
  // One option number is read in several ways, and each has its own idea of an unexpected value.
  // For 6 the internal invoice kind falls back to 0, while the direction is 1 for every value here
  // but 0; for 5 the internal kind stays 5, but the recipient's kind becomes 0.
  const struct {
    int opcja;
    bool odbiorcy;
    int wewn, kierunek, odbiorcy33;
    bool czy1, niezerowa;
  } przypadki[] = {
      {0, false, 0, 0, 0, false, false}, {1, true, 1, 1, 1, true, true},   {3, false, 3, 1, 3, false, true},
      {5, false, 5, 1, 0, false, true},  {6, false, 0, 1, 0, false, true}, {-1, false, 0, 1, 0, false, true},
  };
  for (const auto& p : przypadki) {
    d->SetOpcja1(p.opcja);
    EXPECT_EQ(d->GetOpcja1(), p.opcja);
    EXPECT_EQ(d->CzyOpakowaniaOdbiorcy(), p.odbiorcy) << p.opcja;
    EXPECT_EQ(d->GetRodzajFakturyWewn(), p.wewn) << p.opcja;
    EXPECT_EQ(d->GetKierunek(), p.kierunek) << p.opcja;
    EXPECT_EQ(d->GetRodzajFakturyOdbiorcy(), p.odbiorcy33) << p.opcja;
    EXPECT_EQ(d->CzyOpcja1(), p.czy1) << p.opcja;
    EXPECT_EQ(d->CzyNiezerowaOpcja1(), p.niezerowa) << p.opcja;
  }
  // The supplier's invoice kind falls back to 4, not 0, so both -1 and 5 read as 4. For
  // corrections option 3 counts as set when it is nonzero, except for the value 2.
  for (int o : {-1, 0, 1, 2, 3, 4, 5}) {
    d->SetOpcja2(o);
    EXPECT_EQ(d->GetRodzajFakturyDostawcy(), o >= 0 && o <= 4 ? o : 4) << o;
    EXPECT_EQ(d->CzyOpcja2(), o != 0);
    d->SetOpcja3(o);
    EXPECT_EQ(d->CzyOpcja3(), o != 0);
    EXPECT_EQ(d->CzyOpcja3Korekty(), o != 0 && o != 2) << o;
  }
  d->SetKierunek(0);
  EXPECT_EQ(d->GetOpcja1(), 0);
  d->SetCzyOpcja1(true);
  EXPECT_EQ(d->GetOpcja1(), 1);
  d->SetCzyOpcja2(true);
  EXPECT_EQ(d->GetOpcja2(), 1);
  d->SetCzyOpcja3(false);
  EXPECT_EQ(d->GetOpcja3(), 0);
  d->SetCzyOpcja4(true);
  EXPECT_TRUE(d->CzyOpcja4());
  d->SetOpcja4(0);
  EXPECT_FALSE(d->CzyOpcja4());
  d->SetCenyZakBrutto(true);
  EXPECT_EQ(Pole("CenyZakBrutto")->GetAsInteger(), 1);
}

TEST_F(Dokument, BlanksDoNotTakeTheNumberOfASavedDocument) {
  d->Wczytaj(10);
  d->SetNrDok("  FZ 6/2024 ");
  EXPECT_EQ(d->GetNrDok(), "FZ 6/2024");
  // Blanks bring back the number the document was loaded with, FZ 5/2024, and not the FZ 6/2024
  // set a moment ago. A new document has no such number, so there blanks leave it empty.
  d->SetNrDok("   ");
  EXPECT_EQ(d->GetNrDok(), "FZ 5/2024");
  d->Nowy();
  d->SetNrDok("A-1");
  d->SetNrDok("  ");
  EXPECT_EQ(d->GetNrDok(), "");
  d->SetNumerReczny("  7 ");
  EXPECT_EQ(d->NumerReczny, "7");
  // The save mode outlives a load while the typed number is cleared, so code that reuses the
  // module for another document carries the mode over.
  d->TrybZapisu = 8;
  d->Wczytaj(10);
  EXPECT_EQ(d->NumerReczny, "");
  EXPECT_EQ(d->TrybZapisu, 8);
}

TEST_F(Dokument, TextsAreCutTrimmedAndRemovedByBlanks) {
  d->Wczytaj(10);
  EXPECT_EQ(d->GetTekst(1), "uwagi");
  EXPECT_EQ(d->GetTekst(2), "");
  // The state of text 119 has three values in these tests: 0 without the text, 2 for "0", and 1
  // for the other contents tried, such as "T" or "x".
  EXPECT_EQ(d->GetStanTekstu119(), 2);
  EXPECT_EQ(d->QTeksty->GetCount(), 2);  // meaning 1000 is not read

  // 300 characters whose 255th is followed by blanks only inside the cut.
  const std::string tekst = std::string(250, 'x') + "ąęć  " + std::string(45, 'y');
  // The cut counts characters, not bytes, and comes before trimming: 250 + 3 + 2 blanks make 255,
  // and without the blanks 253 remain. The three accented letters take two bytes each in UTF-8, so
  // a cut at 255 bytes would split the last of them.
  d->SetTekst(5, tekst);
  EXPECT_EQ(d->GetTekst(5), std::string(250, 'x') + "ąęć");
  d->SetTekst(1, "   ");
  EXPECT_EQ(d->GetTekst(1), "");
  d->SetTekst(2, "  ");
  d->SetTekst(119, "T");
  EXPECT_EQ(d->GetStanTekstu119(), 1);
  // Texts 5 and 119 are left: blanks removed text 1 and made no row for text 2.
  EXPECT_EQ(d->QTeksty->GetCount(), 2);
  // Nothing reached the database.
  EXPECT_EQ(Wartosc("select Tekst from TekstDok where DokId = 10 and Znaczenie = 1"), "  uwagi  ");

  // Clearing counts as a finished read: the rows still in the database are not fetched again, and
  // the state of text 119 is 0 rather than 2.
  d->WyczyscTeksty();
  EXPECT_EQ(d->QTeksty->GetCount(), 0);
  EXPECT_EQ(d->GetStanTekstu119(), 0);
}

TEST_F(Dokument, ANewDocumentReadsNoTextsAndAShopCopyReadsTheShops) {
  // The recorded statements are cleared first, so an empty list afterwards proves that setting and
  // reading a new document's text ran no SQL.
  Polecenia.clear();
  d->SetTekst(3, "nowy");
  EXPECT_TRUE(Polecenia.empty());
  EXPECT_EQ(d->GetTekst(3), "nowy");

  Natywnie(
      "insert into SklepDok (SklepId, SklepDokId, TypDok) values (3, 40, 2);"
      "insert into SklepTekstDok values (3, 40, 119, 'x');"
      "insert into SklepTekstDok values (3, 41, 1, 'inny');");
  // A copy is keyed by shop and shop document together, here 3 and 40. The text of document 41
  // must not appear, and the "nowy" held for the new document is dropped.
  d->WczytajKopie(3, 40, false);
  EXPECT_EQ(d->GetTekst(3), "");
  EXPECT_EQ(d->GetStanTekstu119(), 1);
  EXPECT_EQ(d->GetTekst(1), "");
}

TEST_F(Dokument, AFailedTextReadIsTriedAgain) {
  d->Wczytaj(10);
  Natywnie("alter table TekstDok rename to TekstDokStary");
  EXPECT_ANY_THROW(d->GetTekst(1));
  // The query stays closed after the failure, which is what lets the next GetTekst open it again
  // instead of answering from an empty cache.
  EXPECT_FALSE(d->QTeksty->GetActive());
  Natywnie("alter table TekstDokStary rename to TekstDok");
  EXPECT_EQ(d->GetTekst(1), "uwagi");
}

TEST_F(Dokument, AShopCopyPaysWithItsShopPart) {
  Natywnie(
      "insert into SklepDok (SklepId, SklepDokId, DokId, SklepKontrId, NrDok, TypDok, Zaplacono, Kwota12)"
      "  values (3, 40, null, 8, 'S/1', 31, 100.00, 25.50);"
      "insert into SklepDok (SklepId, SklepDokId, DokId, TypDok) values (3, 39, 11, 2);"
      "insert into SklepZaleznosc values (3, 40, 3, 39);"
      "insert into SklepKontr (SklepId, SklepKontrId, KontrId) values (3, 8, 77);");
  // The copy has no DokId, so its id is -1, yet its links are translated to head office ids: shop
  // contractor 8 becomes 77 through SklepKontr, and the predecessor 39 becomes 11 through its own
  // DokId. The shop's numbers stay available in separate fields.
  d->WczytajKopie(3, 40, false);
  EXPECT_TRUE(d->CzyKopiaZeSklepu());
  EXPECT_EQ(d->GetId(), -1);
  EXPECT_EQ(d->GetKontrId(), 77);
  EXPECT_EQ(d->GetPoprzedniDokId(), 11);
  EXPECT_EQ(Pole("SklepKontrId")->GetAsInteger(), 8);
  EXPECT_EQ(Pole("PoprzedniSklepDokId")->GetAsInteger(), 39);
  EXPECT_EQ(d->GetMagId(), -1);
  EXPECT_EQ(d->GetNrDok(), "S/1");
  // For a copy the paid amount includes Kwota12: 100.00 + 25.50. Saving a copy is refused with
  // 2033.
  EXPECT_DOUBLE_EQ(d->GetZaplaconoRazem(false), 125.50);
  EXPECT_EQ(KodBledu([&] { d->Zapisz(); }), 2033);
}

TEST_F(Dokument, InAChainsShopThePaidAmountTakesKwota12) {
  d->Wczytaj(10);
  EXPECT_DOUBLE_EQ(d->GetZaplaconoRazem(false), 50);
  // With four shops in the chain, setting 220 at 2 and the argument true, Kwota12 joins the paid
  // amount: 50 + 25.50 = 75.50.
  wykazy->IloscSklepowWSieci = 4;
  Ustaw(220, "2");
  EXPECT_DOUBLE_EQ(d->GetZaplaconoRazem(true), 75.5);
}

TEST_F(Dokument, AHeadOfficeSettlementAddsWhatTheShopsPaid) {
  Natywnie(
      "update Dok set TypDok = 15, Opcja4 = 1, Zaplacono = 10, Kwota12 = 99 where DokId = 11;"
      "insert into SklepDok (SklepId, SklepDokId, DokId, TypDok, Aktywny, Zaplacono) values (3, 1, 11, 15, 1, 20.25);"
      "insert into SklepDok (SklepId, SklepDokId, DokId, TypDok, Aktywny, Zaplacono) values (4, 1, 11, 15, 1, 5);"
      "insert into SklepDok (SklepId, SklepDokId, DokId, TypDok, Aktywny, Zaplacono) values (5, 1, 11, 15, 0, 70);"
      "insert into SklepDok (SklepId, SklepDokId, DokId, TypDok, Aktywny, Zaplacono) values (6, 1, 11, 2, 1, 70);");
  d->Wczytaj(11);
  EXPECT_DOUBLE_EQ(d->GetZaplaconoRazem(false), 10);
  // The flag is raised after the load, so the shops' payments are summed at the time of the call:
  // 10 + 20.25 + 5 = 35.25. The inactive replica of shop 5 and the one of another type in shop 6
  // are left out, and so is the Kwota12 of 99.
  wykazy->CentralaSieci = true;
  EXPECT_DOUBLE_EQ(d->GetZaplaconoRazem(false), 35.25);
  // Turning option 4 off in memory, without a save, is enough to leave the shops out again.
  d->SetCzyOpcja4(false);
  EXPECT_DOUBLE_EQ(d->GetZaplaconoRazem(false), 10);
  // No shop paid: the sum is NULL and adds nothing.
  Natywnie("delete from SklepDok");
  d->SetCzyOpcja4(true);
  EXPECT_DOUBLE_EQ(d->GetZaplaconoRazem(false), 10);
}

TEST_F(Dokument, TheBreakdownIsMadeOnFirstUseFromWhereTheDocumentCameFrom) {
  Natywnie(
      "insert into RozbicieDok values (10, 800, 10, 0.8, 10, 0.8);"
      "insert into RozbicieDok values (10, 2300, 100, 23, 100, 23);"
      "insert into RozbicieDok values (11, 500, 1, 0.05, 1, 0.05);"
      "insert into SklepDok (SklepId, SklepDokId, DokId, TypDok) values (3, 40, 10, 2);"
      "insert into SklepRozbicieDok values (3, 40, -1, 4, 0, 4, 0);");
  // With nothing loaded, the breakdown is an empty list and not a null pointer.
  TDmTRVRozbicieDok* r = d->GetRozbicie();
  EXPECT_EQ(r->GetIlosc(), 0);
  d->Wczytaj(10);
  r = d->GetRozbicie();
  ASSERT_EQ(r->GetIlosc(), 2);
  EXPECT_EQ(r->GetStawka(0), 2300);
  // The added row shows that later calls return the same object with its unsaved changes, not a
  // fresh read of the two stored rows.
  r->Dodaj(0, true, 1, 0, 1, 0);
  EXPECT_EQ(d->GetRozbicie(), r);
  EXPECT_EQ(d->GetRozbicie()->GetIlosc(), 3);

  d->Wczytaj(11);
  EXPECT_EQ(d->GetRozbicie()->GetStawka(0), 500);
  // This copy has a head office id, 10, but its breakdown must come from the shop's table: one row
  // with rate -1 instead of the two rows of document 10.
  d->WczytajKopie(3, 40, false);
  EXPECT_EQ(d->GetId(), 10);
  ASSERT_EQ(d->GetRozbicie()->GetIlosc(), 1);
  EXPECT_EQ(d->GetRozbicie()->GetStawka(0), -1);
}

TEST_F(Dokument, APartWhoseReadFailedStaysAndIsNotReadAgain) {
  d->Wczytaj(10);
  Natywnie("alter table RozbicieDok rename to RozbicieDokStary");
  EXPECT_ANY_THROW(d->GetRozbicie());
  Natywnie("alter table RozbicieDokStary rename to RozbicieDok");
  Polecenia.clear();
  // Unlike the texts, the breakdown counts as made even when its read failed. A caller that
  // catches the first error gets an empty breakdown from the next call, and no statement runs.
  TDmTRVRozbicieDok* r = d->GetRozbicie();
  EXPECT_EQ(r->GetIlosc(), 0);
  EXPECT_TRUE(Polecenia.empty());
}

TEST_F(Dokument, CurrencyAmountsAndRatesOfTheDocument) {
  Natywnie(
      "insert into DokWaluta values (10, 20, 12, 4.5, 54);"
      "insert into DokKurs values (10, 0, 20, 4.5, null, 'A');"
      "insert into SklepWaluta values (3, 1, 21);"
      "insert into SklepDok (SklepId, SklepDokId, TypDok) values (3, 40, 2);"
      "insert into SklepDokWaluta values (3, 40, 1, 5, 4, 20);"
      "insert into SklepDokKurs values (3, 40, 1, 1, 4.25, null, 'B');");
  EXPECT_EQ(d->GetWaluty()->GetIlosc(), 0);
  EXPECT_EQ(d->GetKursy()->GetIlosc(), 0);
  d->Wczytaj(10);
  EXPECT_EQ(d->GetWaluty()->GetWalId(0), 20);
  EXPECT_EQ(d->GetKursy()->PodajNrTabeli(0), "A");
  EXPECT_EQ(d->GetKursy(), d->GetKursy());
  d->WczytajKopie(3, 40, false);
  // The shop's currency 1 is translated through SklepWaluta to 21; the 20 read before belonged to
  // document 10.
  EXPECT_EQ(d->GetWaluty()->GetWalId(0), 21);
  EXPECT_DOUBLE_EQ(d->GetKursy()->PodajKurs(1), 4.25);
}

TEST_F(Dokument, SettlementListsOfAPaymentAndOfAPaidDocument) {
  // The lists take the codes 1..999 only.
  Natywnie(
      "update Dok set TypDok = 31 where DokId = 10;"
      "insert into Dok (DokId, TypDok, Aktywny, NrDok) values (20, 51, 1, 'KW 1');"
      "insert into Dok (DokId, TypDok, Aktywny, NrDok) values (21, 51, 0, 'KW 2');"
      "insert into Rozlicza values (20, 1, 11, 30.5);"
      "insert into Rozlicza values (20, 2, 10, 100);"
      "insert into Rozlicza values (21, 1, 10, 7);");
  EXPECT_EQ(d->GetRozliczane()->GetIlosc(), 0);
  // The settled documents come in the order stored with the links, so 11 is first although its id
  // is higher. UstawIndeks chooses the row that GetId and GetRozliczenie read.
  d->Wczytaj(20);
  TDmTRVListaDokumentowRozliczanych* rozliczane = d->GetRozliczane();
  EXPECT_EQ(rozliczane->Dokument, d.get());
  ASSERT_EQ(rozliczane->GetIlosc(), 2);
  rozliczane->UstawIndeks(0);
  EXPECT_EQ(rozliczane->GetId(), 11);
  EXPECT_DOUBLE_EQ(rozliczane->GetRozliczenie(), 30.5);
  rozliczane->UstawIndeks(1);
  EXPECT_EQ(rozliczane->GetId(), 10);
  EXPECT_EQ(d->GetRozliczane(), rozliczane);

  d->Wczytaj(10);
  TDmTRVListaDokumentowRozliczajacych* rozliczajace = d->GetRozliczajace();
  // The opposite list also holds the inactive payment 21, so a sum has to look at Aktywny itself:
  // 100 counts and 7 does not. InneRozliczenia is what the same payment settles elsewhere, here
  // the 30.5 for document 11.
  ASSERT_EQ(rozliczajace->GetIlosc(), 2);
  Extended aktywne = 0;
  for (int i = 0; i < rozliczajace->GetIlosc(); ++i) {
    rozliczajace->UstawIndeks(i);
    if (rozliczajace->Query->FieldByName("Aktywny")->GetAsInteger() != 0)
      aktywne += KwotaZPola(rozliczajace->Query->FieldByName("Rozliczenie"));
    if (rozliczajace->GetId() == 20) {
      EXPECT_DOUBLE_EQ(KwotaZPola(rozliczajace->Query->FieldByName("InneRozliczenia")), 30.5);
    }
  }
  EXPECT_DOUBLE_EQ(aktywne, 100);
}

TEST_F(Dokument, AShopCopysSettlementListsReadTheShopsLinks) {
  Natywnie(
      "insert into Kontrahent (KontrId, Nazwa) values (3, 'Sklep 3');"
      "insert into Sklep (SklepId, NrSklepu) values (3, 1);"
      "insert into SklepDok (SklepId, SklepDokId, TypDok, NrDok) values (3, 50, 51, 'KW/S');"
      "insert into SklepDok (SklepId, SklepDokId, TypDok, NrDok, Aktywny) values (3, 40, 31, 'S/1', 1);"
      "insert into SklepDok (SklepId, SklepDokId, TypDok, NrDok, Aktywny) values (3, 41, 31, 'S/2', 1);"
      "insert into SklepRozlicza values (3, 50, 1, 3, 41, 12.5);"
      "insert into SklepRozlicza values (3, 50, 2, 3, 40, 8);"
      "insert into SklepRozlicza values (4, 50, 1, 3, 40, 99);");
  d->WczytajKopie(3, 50, false);
  TDmTRVListaDokumentowRozliczanych* rozliczane = d->GetRozliczane();
  ASSERT_EQ(rozliczane->GetIlosc(), 2);
  rozliczane->UstawIndeks(0);
  EXPECT_EQ(rozliczane->GetId(), 41);
  EXPECT_DOUBLE_EQ(rozliczane->GetRozliczenie(), 12.5);
  int k1, k2;
  // The key of a shop row is a pair, shop and shop document, because document numbers repeat
  // between shops. WczytajElement then loads that row as a copy into a second module, leaving d
  // and its list untouched.
  ASSERT_TRUE(rozliczane->GetKlucz(k1, k2));
  EXPECT_EQ(k1, 3);
  EXPECT_EQ(k2, 41);
  auto kopia = MakeDataModule<TDmTRVDokument>(nullptr, wykazy.get());
  rozliczane->WczytajElement(kopia.get());
  EXPECT_TRUE(kopia->CzyKopiaZeSklepu());
  EXPECT_EQ(kopia->GetNrDok(), "S/2");

  auto zaplacony = MakeDataModule<TDmTRVDokument>(nullptr, wykazy.get());
  zaplacony->WczytajKopie(3, 40, false);
  TDmTRVListaDokumentowRozliczajacych* rozliczajace = zaplacony->GetRozliczajace();
  // Shop 4 also has a payment numbered 50 that points at this document, with 99, but only the link
  // of shop 3 is listed. That payment gives 8 here and 12.5 to document 41.
  ASSERT_EQ(rozliczajace->GetIlosc(), 1);
  EXPECT_EQ(rozliczajace->GetId(), 50);
  EXPECT_DOUBLE_EQ(KwotaZPola(rozliczajace->Query->FieldByName("Rozliczenie")), 8);
  EXPECT_DOUBLE_EQ(KwotaZPola(rozliczajace->Query->FieldByName("InneRozliczenia")), 12.5);
}

TEST_F(Dokument, ANewPaymentGetsItsSettledRowsFromTheCaller) {
  TDmTRVListaDokumentowRozliczanych* rozliczane = d->GetRozliczane();
  // DodajWiersz makes the new row current, so the amount set next belongs to it. The number and
  // the amount due are filled from the stored document 10, and 150.255 is rounded to 150.26.
  rozliczane->DodajWiersz(10);
  rozliczane->SetRozliczenie(150.255);
  EXPECT_EQ(rozliczane->GetIlosc(), 1);
  EXPECT_EQ(rozliczane->GetId(), 10);
  EXPECT_DOUBLE_EQ(rozliczane->GetRozliczenie(), 150.26);
  EXPECT_EQ(rozliczane->Query->FieldByName("NrDok")->GetAsString(), "FZ 5/2024");
  EXPECT_DOUBLE_EQ(KwotaZPola(rozliczane->Query->FieldByName("DoZaplaty")), 200);
}

TEST(RozbierzDateITekst, ADateASemicolonAndARest) {
  TDateTime data = 1;
  AnsiString tekst = "x";
  // Blanks around both parts are dropped, the time after the date is ignored, and only the first
  // semicolon divides, so "a;b" stays whole in the next case.
  EXPECT_TRUE(RozbierzDateITekst(data, tekst, " 20240315093000 ;  FV 12/2024  "));
  EXPECT_EQ(data, EncodeDate(2024, 3, 15));
  EXPECT_EQ(tekst, "FV 12/2024");
  EXPECT_TRUE(RozbierzDateITekst(data, tekst, "20240102;a;b"));
  EXPECT_EQ(data, EncodeDate(2024, 1, 2));
  EXPECT_EQ(tekst, "a;b");

  // The marker values show that a refusal leaves both outputs as they were, whether the semicolon
  // is missing, the date cannot be read or it is empty.
  data = 1;
  tekst = "x";
  EXPECT_FALSE(RozbierzDateITekst(data, tekst, "20240315 FV 12"));
  EXPECT_FALSE(RozbierzDateITekst(data, tekst, "wczoraj;FV 12"));
  EXPECT_FALSE(RozbierzDateITekst(data, tekst, ";FV 12"));
  EXPECT_EQ(data, 1);
  EXPECT_EQ(tekst, "x");
}

}  // namespace
