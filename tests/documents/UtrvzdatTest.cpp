// The date range: its defaults, limits, label and text, normalisation, its
// application to a document list, and its saved form in the user's registry.
#include "documents/Dtrvlidk.h"
#include "documents/Utrvzdat.h"
#include "tests/documents/DocTestDb.h"
#include "vcl/core/Registry.h"

namespace {

// Checks TTRVZakresDat by setting its fields directly, then reading back its limits, its label and
// text, the list it is applied to, or the registry values it saves. The expectations rest on the
// fixture's day, 2024-03-15, which serves as "today" throughout. Registry tests share this one
// key: ZapiszZakres or the Zapisz helper fills it, and WczytajZakres reads it into a fresh range,
// so a value that was not taken shows up as a default. ListaZakresow stands in for a document list
// and records calls to the payment switch.
const char* const Klucz = "\\SOFTWARE\\QUILLON\\TRVWin\\Wykazy\\ZakresListyDokumentow\\Zwykle";

TDateTime D(int r, int m, int d) { return EncodeDate(r, m, d); }

class ListaZakresow : public TDmTRVListaDokumentowBase {
public:
  explicit ListaZakresow(TDmTRVWDWykazy* wykazy) : TDmTRVListaDokumentowBase(nullptr, wykazy, false) {}
  TFmTRVWykazElementow* UtworzWykaz(std::uint8_t) override { return nullptr; }
  void PrzygotujSQL() override { Query->SetOpenEmpty(true); }
  bool CzyWszystkieTypy() override { return true; }
  void GetTypyDok(TTRVTypyDok& typy) override { typy.reset(); }
  // Keeps each call in order, so a test can tell a switch set to false from a switch never
  // touched.
  void UstawFiltrTerminu(bool filtr) override { FiltrTerminu.push_back(filtr); }
  std::vector<bool> FiltrTerminu;
};

class ZakresDat : public trvtest::DocTestNaDzien {
protected:
  // Takes the range by value because GetOpisZakresu normalises the object it is called on; the
  // caller's fields stay as the test set them.
  static std::pair<AnsiString, AnsiString> Opis(TTRVZakresDat z, bool platnosci) {
    std::pair<AnsiString, AnsiString> o;
    z.GetOpisZakresu(o.first, o.second, platnosci);
    return o;
  }
  // A range's fields but its payment date.
  struct Pola {
    int jaki, ileDni;
    bool przyszlosc;
    TDateTime poczatkowa, poczatek, koniec;
    int termin;
  };
  static void SprawdzPola(const TTRVZakresDat& z, const Pola& p) {
    EXPECT_EQ(z.JakiZakres, p.jaki);
    EXPECT_EQ(z.IleOstatnichDni, p.ileDni);
    EXPECT_EQ(z.PrzyszloscTez, p.przyszlosc);
    EXPECT_EQ(z.DataPoczatkowa, p.poczatkowa);
    EXPECT_EQ(z.PoczatekZakresu, p.poczatek);
    EXPECT_EQ(z.KoniecZakresu, p.koniec);
    EXPECT_EQ(z.TerminPlatnosci, p.termin);
  }
  // A failed ASSERT_TRUE leaves only this helper: f is then not run, but the calling test goes on.
  static void Zapisz(const std::function<void(TRegistry&)>& f) {
    TRegistry r;
    ASSERT_TRUE(r.OpenKey(Klucz, true));
    f(r);
  }
};

using Para = std::pair<AnsiString, AnsiString>;

TEST_F(ZakresDat, TheDefaultsOfTheThreeDatesAndOfPaymentKinds) {
  // The argument picks the date the range belongs to: 0 the document date, 1 and 2 the dates that
  // Zastosuj puts into DataDod* and DataPom*.
  TTRVZakresDat data(0), dod(1), pom(2);
  EXPECT_EQ(data.JakiZakres, 1);
  EXPECT_TRUE(data.PrzyszloscTez);
  EXPECT_EQ(data.IleOstatnichDni, 7);
  EXPECT_EQ(data.DataPoczatkowa, D(2024, 3, 15));
  EXPECT_EQ(data.KoniecZakresu, D(2024, 3, 15));
  EXPECT_EQ(Opis(data, false), Para("Data:", "od 2024-03-15"));
  EXPECT_EQ(dod.JakiZakres, 0);
  EXPECT_EQ(dod.RodzajDaty, 1);
  EXPECT_EQ(Opis(dod, false), Para("Data:", "wszystkie dokumenty"));
  EXPECT_EQ(Opis(pom, false), Para("Data:", "wszystkie dokumenty"));

  // Only the document date has a payment default: it moves to kind 5 with a term of 0 days, so due
  // by today, while range 1 below stays at kind 0 under the same call.
  data.UstawDomyslne(true);
  EXPECT_EQ(data.JakiZakres, 5);
  EXPECT_EQ(data.TerminPlatnosci, 0);
  EXPECT_EQ(Opis(data, true), Para("Płatne do:", "2024-03-15"));
  dod.UstawDomyslne(true);
  EXPECT_EQ(dod.JakiZakres, 0);
}

TEST_F(ZakresDat, EachKindGivesItsLimitsLabelAndText) {
  // A 0 in od or do_ means that side has no limit. In kinds 1 and 2 przyszlosc leaves the end
  // open; kind 4 keeps its own end, 29 February, even with it set.
  const struct {
    std::uint8_t kind;
    bool przyszlosc;
    bool platnosci;
    TDateTime od, do_;
    const char* etykieta;
    const char* tekst;
  } przypadki[] = {
      {0, false, false, 0, 0, "Data:", "wszystkie dokumenty"},
      {1, true, false, D(2024, 3, 15), 0, "Data:", "od 2024-03-15"},
      {1, false, false, D(2024, 3, 15), D(2024, 3, 15), "Data:", "2024-03-15"},
      {2, true, false, D(2024, 3, 5), 0, "Data:", "od 2024-03-05"},
      {2, false, false, D(2024, 3, 5), D(2024, 3, 15), "Data:", "od 2024-03-05 do 2024-03-15"},
      {3, false, false, D(2024, 1, 2), D(2024, 3, 15), "Data:", "od 2024-01-02 do 2024-03-15"},
      {4, true, false, D(2024, 2, 1), D(2024, 2, 29), "Data:", "od 2024-02-01 do 2024-02-29"},
      {5, false, true, 0, D(2024, 3, 29), "Płatne do:", "2024-03-29"},
      {6, false, true, 0, D(2024, 4, 30), "Płatne do:", "2024-04-30"},
      // Payment kinds where they do not apply: all documents.
      {5, false, false, 0, 0, "Data:", "wszystkie dokumenty"},
  };
  // Each row gets the same field values, so the kind alone decides which are used: 10 days back
  // from 15 March gives 5 March, a term of 14 days gives 29 March.
  for (const auto& p : przypadki) {
    TTRVZakresDat z(0);
    z.JakiZakres = p.kind;
    z.PrzyszloscTez = p.przyszlosc;
    z.IleOstatnichDni = 10;
    z.DataPoczatkowa = D(2024, 1, 2);
    z.PoczatekZakresu = D(2024, 2, 1);
    z.KoniecZakresu = D(2024, 2, 29);
    z.TerminPlatnosci = 14;
    z.DataPlatnosci = D(2024, 4, 30);
    EXPECT_EQ(Opis(z, p.platnosci), Para(p.etykieta, p.tekst)) << int(p.kind);
    // Granice is not told whether payment kinds apply, so the range must be normalised first: in
    // the last row kind 5 becomes 0 and both limits come out as 0.
    z.Normalizuj(p.platnosci);
    TDateTime od, do_;
    bool platnosc;
    z.Granice(od, do_, platnosc);
    EXPECT_EQ(od, p.od) << int(p.kind);
    EXPECT_EQ(do_, p.do_) << int(p.kind);
    // Compared with the kind after normalising, not with p.kind, which is still 5 in the last row.
    EXPECT_EQ(platnosc, z.JakiZakres >= 5) << int(p.kind);
  }
}

TEST_F(ZakresDat, NormalisingBringsEveryFieldIntoItsBounds) {
  TTRVZakresDat z(0);
  z.JakiZakres = 4;
  z.PoczatekZakresu = D(2024, 3, 10);
  z.KoniecZakresu = D(2024, 3, 10);
  EXPECT_EQ(Opis(z, false), Para("Data:", "2024-03-10"));
  z.PoczatekZakresu = D(2024, 3, 12);
  AnsiString etykieta, tekst;
  // Called on z itself, not through Opis, since the change to z is what is checked: the start of
  // 12 March lies after the end and is brought back to 10 March.
  z.GetOpisZakresu(etykieta, tekst, false);
  EXPECT_EQ(tekst, "2024-03-10");
  EXPECT_EQ(z.PoczatekZakresu, D(2024, 3, 10));

  // Days are held to 0..9999 and the term to -999..999; the last row lies inside both ranges and
  // must stay as it is.
  const struct {
    int dni, termin, ileDni, terminPo;
  } granice[] = {{10000, 1000, 9999, 999}, {-5, -1000, 0, -999}, {30, -30, 30, -30}};
  for (const auto& g : granice) {
    z.IleOstatnichDni = g.dni;
    z.TerminPlatnosci = g.termin;
    z.Normalizuj(true);
    EXPECT_EQ(z.IleOstatnichDni, g.ileDni);
    EXPECT_EQ(z.TerminPlatnosci, g.terminPo);
  }
  // 7 is one past the last kind and falls back to 0; a starting date of tomorrow is cut to today.
  z.JakiZakres = 7;
  z.DataPoczatkowa = D(2024, 3, 16);
  z.Normalizuj(true);
  EXPECT_EQ(z.JakiZakres, 0);
  EXPECT_EQ(z.DataPoczatkowa, D(2024, 3, 15));
  z.JakiZakres = 6;
  z.Normalizuj(true);
  EXPECT_EQ(z.JakiZakres, 6);
  z.Normalizuj(false);
  EXPECT_EQ(z.JakiZakres, 0);
}

TEST_F(ZakresDat, ApplyingPutsTheLimitsAndACopyIntoTheList) {
  auto lista = MakeDataModule<ListaZakresow>(wykazy.get());
  // 1 and 2 are mere markers, unlike any limit set below, so a write to the document date's limits
  // by another range would show.
  lista->DataOd = 1;
  lista->DataDo = 2;
  lista->UstawZakresyUstalone();

  TTRVZakresDat dod(1);
  dod.JakiZakres = 4;
  dod.PoczatekZakresu = D(2024, 2, 1);
  dod.KoniecZakresu = D(2024, 2, 29);
  dod.Zastosuj(lista.get(), true);
  EXPECT_FALSE(lista->ZakresyUstalone);
  EXPECT_EQ(lista->DataDodOd, D(2024, 2, 1));
  EXPECT_EQ(lista->DataDodDo, D(2024, 2, 29));
  EXPECT_EQ(lista->ZakresDatyDod.JakiZakres, 4);
  EXPECT_EQ(lista->ZakresDatyDod.KoniecZakresu, D(2024, 2, 29));
  // The document date's limits and the payment switch stay.
  EXPECT_EQ(lista->DataOd, 1);
  EXPECT_EQ(lista->DataDo, 2);
  EXPECT_TRUE(lista->FiltrTerminu.empty());

  TTRVZakresDat pom(2);
  pom.JakiZakres = 2;
  pom.IleOstatnichDni = 3;
  pom.PrzyszloscTez = false;
  // Three days back from 15 March is 12 March, and without PrzyszloscTez the range ends today.
  pom.Zastosuj(lista.get(), false);
  EXPECT_EQ(lista->DataPomOd, D(2024, 3, 12));
  EXPECT_EQ(lista->DataPomDo, D(2024, 3, 15));
  EXPECT_EQ(lista->ZakresDatyPom.IleOstatnichDni, 3);

  TTRVZakresDat data(0);
  data.UstawDomyslne(true);
  // Due within 5 days: the end is 15 + 5 = 20 March and the start stays open.
  data.TerminPlatnosci = 5;
  data.Zastosuj(lista.get(), true);
  EXPECT_EQ(lista->DataOd, 0);
  EXPECT_EQ(lista->DataDo, D(2024, 3, 20));
  EXPECT_EQ(lista->ZakresDaty.JakiZakres, 5);
  data.JakiZakres = 1;
  data.Zastosuj(lista.get(), true);
  EXPECT_EQ(lista->DataOd, D(2024, 3, 15));
  EXPECT_EQ(lista->DataDo, 0);
  // With payment kinds allowed, the document date sets the switch at each application: true for
  // kind 5, then false for kind 1. The call further down passes false and adds no entry.
  EXPECT_EQ(lista->FiltrTerminu, (std::vector<bool>{true, false}));

  // The document date's range is normalised first: a payment kind without
  // payment kinds lists everything.
  data.JakiZakres = 6;
  data.Zastosuj(lista.get(), false);
  EXPECT_EQ(lista->ZakresDaty.JakiZakres, 0);
  EXPECT_EQ(lista->DataOd, 0);
  EXPECT_EQ(lista->DataDo, 0);
  EXPECT_EQ(lista->FiltrTerminu.size(), 2u);
}

TEST_F(ZakresDat, ASavedRangeReadsBackWithItsValuesTyped) {
  TTRVZakresDat z(0);
  z.JakiZakres = 4;
  z.IleOstatnichDni = 30;
  z.PrzyszloscTez = false;
  z.DataPoczatkowa = D(2024, 1, 10);
  z.PoczatekZakresu = D(2023, 12, 1);
  z.KoniecZakresu = D(2023, 12, 31);
  z.TerminPlatnosci = -14;
  z.DataPlatnosci = D(2024, 5, 1);
  // The blanks around the name are dropped: the values are read below from the key ending in
  // "Zwykle".
  z.ZapiszZakres("  Zwykle ");

  {
    TRegistry r;
    ASSERT_TRUE(r.OpenKeyReadOnly(Klucz));
    EXPECT_EQ(r.ReadString("JakiZakres"), "Z");
    EXPECT_EQ(r.ReadInteger("IleOstatnichDni"), 30);
    EXPECT_EQ(r.ReadInteger("PrzyszloscTez"), 0);
    EXPECT_EQ(r.ReadString("DataPoczatkowa"), "20240110");
    EXPECT_EQ(r.ReadString("PoczatekZakresu"), "20231201");
    EXPECT_EQ(r.ReadString("KoniecZakresu"), "20231231");
    EXPECT_EQ(r.ReadInteger("TerminPlatnosci"), -14);
    EXPECT_EQ(r.ReadString("DataPlatnosci"), "20240501");
  }

  TTRVZakresDat w(0);
  // w starts with kind 1, 7 days and PrzyszloscTez true, so the saved 4, 30 and false can only
  // come from the registry.
  w.WczytajZakres("Zwykle", false);
  SprawdzPola(w, {.jaki = 4,
                  .ileDni = 30,
                  .przyszlosc = false,
                  .poczatkowa = D(2024, 1, 10),
                  .poczatek = D(2023, 12, 1),
                  .koniec = D(2023, 12, 31),
                  .termin = -14});
  EXPECT_EQ(w.DataPlatnosci, D(2024, 5, 1));

  // Saving again replaces a value stored with another type.
  Zapisz([](TRegistry& r) {
    r.DeleteValue("IleOstatnichDni");
    r.WriteString("IleOstatnichDni", "30");
  });
  z.ZapiszZakres("Zwykle");
  TRegistry r2;
  ASSERT_TRUE(r2.OpenKeyReadOnly(Klucz));
  // The type matters because reading ignores a number stored as text: left as the string "30", the
  // value would come back as the default 7.
  EXPECT_EQ(r2.GetDataType("IleOstatnichDni"), TRegDataType::rdInteger);

  TTRVZakresDat brak(0);
  brak.WczytajZakres("Inny", false);
  EXPECT_EQ(brak.JakiZakres, 1);
  EXPECT_EQ(brak.IleOstatnichDni, 7);
}

TEST_F(ZakresDat, ReadingKeepsTheDefaultOfEveryValueItCannotUse) {
  // Kind, days and flag have the wrong type, "2024021" is a digit short and "20241399" has month
  // 13, so these keep their defaults. The other two are usable: the dotted date loses its
  // separators and time, and 2000 is cut to 999.
  Zapisz([](TRegistry& r) {
    r.WriteInteger("JakiZakres", 4);
    r.WriteString("IleOstatnichDni", "30");
    r.WriteString("PrzyszloscTez", "0");
    r.WriteString("DataPoczatkowa", "2024.02.03 12:00");
    r.WriteString("PoczatekZakresu", "2024021");
    r.WriteString("KoniecZakresu", "20241399");
    r.WriteInteger("TerminPlatnosci", 2000);
  });
  TTRVZakresDat z(0);
  z.WczytajZakres("Zwykle", false);
  SprawdzPola(z, {.jaki = 1,
                  .ileDni = 7,
                  .przyszlosc = true,
                  .poczatkowa = D(2024, 2, 3),
                  .poczatek = D(2024, 3, 15),
                  .koniec = D(2024, 3, 15),
                  .termin = 999});

  // Blanks and letter case do not matter. A letter that is unknown, or a payment letter where
  // payments do not apply, gives 0, not the default 1 that a value of the wrong type leaves.
  const struct {
    const char* kod;
    bool platnosci;
    int kind;
  } kody[] = {{"T", false, 0}, {"T", true, 5}, {" p", true, 6}, {"z", false, 4}, {"a", false, 3}, {"X", false, 0}};
  for (const auto& k : kody) {
    Zapisz([&](TRegistry& r) {
      r.DeleteValue("JakiZakres");
      r.WriteString("JakiZakres", k.kod);
    });
    TTRVZakresDat w(0);
    w.WczytajZakres("Zwykle", k.platnosci);
    EXPECT_EQ(w.JakiZakres, k.kind) << k.kod;
  }

  // A well-formed date that lies in the future is cut to today on reading.
  Zapisz([](TRegistry& r) { r.WriteString("DataPoczatkowa", "20240401"); });
  TTRVZakresDat w(0);
  w.WczytajZakres("Zwykle", false);
  EXPECT_EQ(w.DataPoczatkowa, D(2024, 3, 15));
}

TEST_F(ZakresDat, CodesAndDateTexts) {
  // The index is the kind. 7 has no letter of its own and is written as "W", so it reads back as
  // 0.
  const char* litery[] = {"W", "D", "O", "A", "Z", "T", "P", "W"};
  for (int k = 0; k <= 7; ++k) {
    EXPECT_EQ(KodZakresu(static_cast<std::uint8_t>(k)), litery[k]);
    EXPECT_EQ(ZakresZKodu(KodZakresu(static_cast<std::uint8_t>(k)), true), k < 7 ? k : 0);
  }
  EXPECT_EQ(ZakresZKodu("", true), 0);
  EXPECT_EQ(ZakresZKodu("  d", false), 1);
  // An accented letter is not taken for its plain one; "O" would give 2.
  EXPECT_EQ(ZakresZKodu("Ó", false), 0);
  // The time is cut off, not rounded: a minute before midnight still belongs to the 9th.
  EXPECT_EQ(DataNaTekst(EncodeDateTime(2023, 7, 9, 23, 59, 0, 0)), "20230709");
  // Texts are read year first: the digits 09072023 would have month 20, so the answer is today, as
  // for a text that is too short or empty.
  EXPECT_EQ(DataZTekstu("09-07-2023"), D(2024, 3, 15));
  EXPECT_EQ(DataZTekstu("2023-07-09"), D(2023, 7, 9));
  // Only the first eight digits count; the hour and minute after them are ignored.
  EXPECT_EQ(DataZTekstu("202307091230"), D(2023, 7, 9));
  EXPECT_EQ(DataZTekstu("2023079"), D(2024, 3, 15));
  EXPECT_EQ(DataZTekstu(""), D(2024, 3, 15));
}

}  // namespace
