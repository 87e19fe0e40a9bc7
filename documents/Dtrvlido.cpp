/*
 * Adapts the general document list to the document type in TypDok, which nearly every method
 * branches on. Constant tables map types to captions, initial visibility and SQL expressions; the
 * methods look the type up there or in short type lists, and many fall back to the base class when
 * nothing matches. PrzygotujSQL turns the option filters, the chosen columns and the sort into
 * query parameters after the base has prepared the query. Accepting a choice of type 21 documents
 * hands them to an installed receipt import. PodsumowanieWlaczone, set when the list window is
 * created, governs whether PoliczSumy fills Sumy and GetSume reports them.
 */
#include "documents/Dtrvlido.h"

#include "context/Dwykazy.h"
#include "context/Utrvkody.h"
#include "controls/Cfgparam.h"
#include "controls/Msection.h"
#include "documents/Ftrvlido.h"
#include "framework/Dtrvelem.h"
#include "framework/Ftrvwyk.h"
#include "framework/Utrvipcw.h"
#include "documents/Utrvkart.h"
#include "framework/Utrvzacz.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Txftools.h"

#include <initializer_list>

namespace {

const char* const NL = "\r\n";

bool Jest(int typ, std::initializer_list<int> typy) {
  for (int t : typy)
    if (t == typ) return true;
  return false;
}

// Both ends are included, so Pomiedzy(7, 1, 7) is true.
bool Pomiedzy(int typ, int od, int doTypu) { return typ >= od && typ <= doTypu; }

// The code text of an option value of the option filter and columns.
using TNazwaKodu = AnsiString (*)(int);

// The value columns of a type: the six captions, which of them are shown
// at first, and whether the values are less the linked document's.
struct TKwotyTypu {
  // The lookup stops at the first row holding the type, so a type belongs in one row; a second one
  // would be ignored.
  std::initializer_list<int> typy;
  // An empty text means the type has no such column. GetNazwyKwot copies the texts by position, so
  // this order must match its list of targets.
  const char* nazwy[6];  // PrzychBrutto, RozchBrutto, Netto, Brutto, NettoDet, BruttoDet
  bool pokazane[6];
  bool roznica;
};

// A row with {} for the flags has all six false: types 14 and 16 do have the four captions, but
// none is shown at first.
const TKwotyTypu KwotyTypow[] = {
    {{1, 30}, {"Przychód", "Rozchód", "", "Razem", "", ""}, {true, true, false, true, false, false}, false},
    {{2, 3, 4, 26, 27, 91}, {"", "", "Netto", "Brutto", "Sp netto", "Sp brutto"}, {false, false, false, true, false, false}, false},
    {{81, 82}, {"", "", "Zak Netto", "Zak Brutto", "Sp netto", "Sp brutto"}, {false, false, false, true, false, true}, false},
    {{9, 10, 11, 12, 23, 25, 50, 78, 88, 100}, {"", "", "Netto", "Brutto", "Sp netto", "Sp brutto"}, {false, false, true, false, false, false}, false},
    {{14, 16}, {"", "", "Netto", "Brutto", "Sp netto", "Sp brutto"}, {}, false},
    {{18}, {"", "", "Netto", "Brutto", "", ""}, {}, false},
    {{24, 43}, {"", "", "Netto", "Brutto", "", ""}, {}, false},
    {{5, 6, 7, 31, 32, 33, 39, 40, 63, 80}, {"", "", "Netto", "Brutto", "", ""}, {false, false, false, true, false, false}, false},
    {{34}, {"", "", "Netto", "Brutto", "", ""}, {false, false, false, true, false, false}, true},
    {{8, 20, 21, 28, 36, 52, 53, 59, 60, 66, 75, 76}, {"", "", "", "Brutto", "", ""}, {false, false, false, true, false, false}, false},
    {{37}, {"", "", "", "Brutto", "", ""}, {false, false, false, true, false, false}, true},
};

// The second and third dates of a type; a caption starting with "*" is shown at first.
struct TDatyTypu {
  // As with the value columns, the first row holding the type decides. A caption here also
  // switches on the matching date filter through CzyFiltrDatyDod and CzyFiltrDatyPom.
  std::initializer_list<int> typy;
  const char* dataDod;
  const char* dataPom;
};

const TDatyTypu DatyTypow[] = {
    {{15}, "*Wystawiono", ""},
    {{24}, "*Zakończyć do", "*Zakończono"},
    {{31}, "Data wystawienia", "Data sprzedaży"},
    {{32}, "Data wystawienia", "Data zwrotu"},
    {{33, 36}, "Data sprzedaży", ""},
    {{34, 37}, "Data korekty", ""},
    {{48, 49}, "*Data realizacji", ""},
    {{50}, "Data dostawy", ""},
    {{56, 57, 58, 94, 95, 96, 97, 98}, "*Początek zmiany", "*Koniec zmiany"},
};

// A caption of the tables: "" none; with "*" in front, shown at first.
void Podpis(const char* tekst, bool domyslne, AnsiString& podpis) {
  const bool pokazany = *tekst == '*';
  if (pokazany) ++tekst;
  podpis = !domyslne || pokazany ? AnsiString(tekst) : AnsiString();
}

// The option columns: type, option, caption, shown at first.
struct TOpcjaTypu {
  std::initializer_list<int> typy;
  int opcja;
  const char* naglowek;
  bool aktywna;
};

// A new type added here also needs its own case in GetTekstOpcji; otherwise its values are shown
// through NazwaStanuZmiany, the default there.
const TOpcjaTypu OpcjeTypow[] = {
    {{15}, 1, "Typ należności", true},
    {{21}, 1, "Wydruk", true},
    {{21}, 2, "Autoryzacja", true},
    {{24}, 1, "Status", true},
    {{33}, 4, "Zaliczkowa", true},
    {{40}, 4, "Rezerwacja", true},
    {{48, 49}, 1, "Status", true},
    {{54}, 1, "Wpłata / wypłata", true},
    {{54}, 2, "Operacja", false},
    {{56, 57, 58, 94, 95, 96, 97, 98}, 1, "Zmiana kasjera", true},
};

// Returns a pointer into the constant table, so it stays valid and the caller must not free it.
// The result nullptr tells both callers to leave the option to the base class.
const TOpcjaTypu* OpcjaTypu(int typ, int opcja) {
  for (const TOpcjaTypu& o : OpcjeTypow)
    if (o.opcja == opcja && Jest(typ, o.typy)) return &o;
  return nullptr;
}

// The text columns of a type: text number, caption, shown at first.
struct TTekstTypu {
  std::initializer_list<int> typy;
  // This is the number GetNazweTekstu is asked for. Numbers handled there before the table, such
  // as 28 or 71 to 80, would not be reached through a row here.
  int tekst;
  const char* naglowek;
  bool aktywna;
};

const TTekstTypu TekstyTypow[] = {
    {{2, 3, 4, 26}, 17, "Komentarz", false},
    {{6, 80}, 17, "Komentarz", false},
    {{8}, 17, "Komentarz1", false},
    {{8}, 18, "Komentarz2", false},
    {{8}, 29, "Nr paragonu", false},
    {{9, 10, 11, 12}, 17, "Komentarz", false},
    {{15}, 17, "Za co", false},
    {{15}, 18, "Komentarz", false},
    {{16}, 17, "Powód", false},
    {{18, 19}, 17, "Powód", false},
    {{18, 19}, 33, "Karta Klienta", false},
    {{21}, 16, "Nr systemowy", false},
    {{23}, 17, "Tytuł", false},
    {{24}, 8, "Opis reklamacji", false},
    {{24}, 18, "Realizacja reklamacji", false},
    {{24}, 32, "Decyzja", false},
    {{36}, 29, "Nr paragonu", false},
    {{48, 49}, 17, "Komentarz", false},
    {{51}, 17, "Za co", false},
    {{51}, 18, "Nr faktury", false},
    {{54}, 17, "Tytułem", true},
};

// The extra amount columns of a type, in their order.
struct TKwotaTypu {
  int typ;
  // Must equal the field name that wyrazenie yields, alias included. It doubles as the section
  // name, and where it is also in NazwySum the column gets a total.
  const char* pole;
  std::uint8_t nr;
  const char* naglowek;
  const char* wyrazenie;
};

// Row order within a type is the column index given to GetKolumneKwoty. Some expressions reuse a
// stored field's name for a computed value: for type 16, Kwota1 = 100 and Kwota2 = 23 in the
// record make the column Kwota2 show 123.
const TKwotaTypu KwotyDodatkowe[] = {
    {16, "Kwota1", 27, "Superata/Manko net.", "D.Kwota1"},
    {16, "Kwota2", 28, "Superata/Manko br.", "(D.Kwota1 + D.Kwota2) as Kwota2"},
    {21, "Kwota4", 30, "Czeki", "D.Kwota4"},
    {21, "Kwota5", 31, "Karta", "D.Kwota5"},
    {21, "Kwota6", 32, "Bony", "D.Kwota6"},
    {21, "Kwota7", 33, "Waluta", "D.Kwota7"},
    {21, "Gotowka", 39, "Gotówka",
     "D.Zaplacono - (D.Kwota4 + D.Kwota5 + D.Kwota6 + D.Kwota7 + D.Kwota10 + D.Kwota11) as Gotowka"},
    {21, "Kwota10", 36, "Dod f plat", "(D.Kwota10 + D.Kwota11) as Kwota10"},
    {31, "Kwota3", 29, "Fundusz prom.", "D.Kwota3"},
    {82, "Kwota7", 33, "Zakup net. zwrotu", "(D.Kwota1 - D.Netto) as Kwota7"},
    {82, "Kwota8", 34, "Sprzedaz br. zwrotu", "(D.Kwota3 + D.Kwota4 - D.NettoDet - D.PodatekDet) as Kwota8"},
};

// The related-document columns of a type, in their order.
struct TPowiazanieTypu {
  std::initializer_list<int> typy;
  const char* naglowek;
  std::initializer_list<int> powiazane;
  // Chooses the link table and, with it, the column prefix: Rozlicza goes with "Rozliczany",
  // Zaleznosc with "Poprzedni".
  bool rozlicza;  // else Zaleznosc
  bool odStrony;
  bool przezPoprzednika;
};

// The position of a row among those of its type gives the field name and column number in
// GetDokumentPowiazany. Inserting or reordering rows therefore renumbers the later columns of that
// type.
const TPowiazanieTypu PowiazaniaTypow[] = {
    {{2}, "Zamówienia", {50}, true, true, false},
    {{3}, "Zamówienia", {50}, true, true, false},
    {{3}, "Nr dok. wymiany", {27}, false, true, false},
    {{4}, "Dostawy", {2}, false, true, false},
    {{4}, "Faktura Dostawy", {31}, true, false, true},
    {{24}, "Dok wydania", {21, 33}, true, true, false},
    {{26}, "Dostawy", {2, 3}, false, true, false},
    {{26}, "Faktura Dostawy", {31}, true, false, true},
    {{27}, "Dostawy", {3}, false, false, false},
    {{31, 32}, "Dostawy", {2, 26, 4, 91, 82, 1}, true, true, false},
    {{33}, "Wydania", {5, 7}, true, true, false},
    {{33}, "Rozbieżności", {80}, true, true, false},
    {{33}, "Fakt. zaliczkowe", {33}, true, true, false},
    {{34}, "Nr fakt. oryg.", {35}, false, false, false},
    {{34}, "Zwroty", {7}, true, true, false},
    {{34}, "Nr Org. Wydania", {5, 7, 80}, true, true, true},
    {{37}, "Nr fakt. oryg.", {36}, false, true, false},
    {{37}, "zwroty", {7}, true, true, false},
    {{40}, "Nr faktury", {33}, true, false, false},
    {{48}, "Zamówienia", {49}, false, true, false},
    {{49}, "Potwierdzenia", {48}, false, false, false},
    {{50}, "Dostawy", {3, 2}, true, false, false},
    {{75}, "Zwrot", {76}, false, false, false},
    {{76}, "Dok sprzedaży", {75}, false, true, false},
    {{80}, "Dok wydania", {5, 6}, false, true, false},
    {{81}, "Rozliczenia prasy", {82}, false, false, false},
    {{82}, "Dostawy prasy", {81}, false, true, false},
};

}  // namespace

namespace {

TTRVZaczep<TTRVImportParagonow> ImportParagonow;

// Both functions are required even though a caller uses one of them, so an incomplete import fails
// with a message before anything is called.
const TTRVImportParagonow& ZainstalowanyImportParagonow() {
  const TTRVImportParagonow& import = ImportParagonow();
  if (!import.Wybrane || !import.Jeden) throw Exception("Brak obsługi importu paragonów");
  return import;
}

}  // namespace

TTRVImportParagonow UstawImportParagonow(TTRVImportParagonow import) {
  return ImportParagonow.Ustaw(std::move(import));
}

// The order is shared by index with Sumy and with the field array in PoliczSumy. The first three
// names must stay in front, because PoliczSumy reverses the sign by the test n < 3.
const std::array<const char*, 16>& TDmTRVListaDokumentow::NazwySum() {
  static const std::array<const char*, 16> nazwy = {
      "DoZaplaty", "Zaplacono", "Pozostalo", "PrzychBrutto", "RozchBrutto", "Netto",   "Brutto", "NettoDet",
      "BruttoDet", "Razem",     "Kwota4",    "Kwota5",       "Kwota6",      "Kwota7",  "Kwota10", "Gotowka"};
  return nazwy;
}

TDmTRVListaDokumentow::TDmTRVListaDokumentow(TComponent* owner, TDmTRVWDWykazy* wykazy)
    : TDmTRVListaDokumentowBase(owner, wykazy, false) {
  // With no sections given this just sets the totals to zero and returns before the query is
  // touched.
  PoliczSumy(false, nullptr, nullptr, nullptr);
}

TDmTRVListaDokumentow::~TDmTRVListaDokumentow() = default;

// ---------------------------------------------------------------- the framework

bool TDmTRVListaDokumentow::ZatwierdzWybor(TFmTRVWykazElementow* okno, TVelSetOfCoords* zaznaczone) {
  if (!TDmTRVListaDokumentowBase::ZatwierdzWybor(okno, zaznaczone)) return false;
  if (TypDok != 21 || !DokumentDocelowy || !okno) return true;
  TMField* poleKasy = Query->FindField("KasaId");
  // Reads the device from the row the query stands on at the moment of the call, so in the loop
  // below it must come after Znajdz. A missing field or a null gives -1, meaning unknown.
  auto kasa = [poleKasy]() { return poleKasy && !poleKasy->GetIsNull() ? poleKasy->GetAsInteger() : -1; };
  if (okno->Tryb == 1) return ZainstalowanyImportParagonow().Jeden(DokumentDocelowy, GetId(), true, kasa());
  if (okno->Tryb != 5 || !zaznaczone) return true;

  // These are sets: the later test for a single device relies on equal numbers being kept once.
  TVelSetOfIntegers kasy(100);
  TVelSetOfIntegers paragony(100);
  TVelSetOfIntegers ukryte(100);
  Query->BeginScrollUpdate();
  try {
    // The index advances only when an entry stays, because after a removal the next entry is
    // expected at the same place. Entries whose first coordinate is not negative are dropped from
    // the marks and are not imported.
    for (int i = 0; i < zaznaczone->GetCount();) {
      int k1 = 0, id = 0;
      zaznaczone->GetValues(i, k1, id);
      if (k1 >= 0) {
        zaznaczone->Remove(k1, id);
        continue;
      }
      // A document that is found in the list supplies its device from the current row; one that is
      // not found is collected for a separate query.
      if (Znajdz(id, k1)) {
        kasy.Add(kasa());
        paragony.Add(id);
      } else {
        ukryte.Add(id);
      }
      ++i;
    }
  } catch (...) {
    // Scroll updating has to be ended on the failing path as well, or the query would be left with
    // an unmatched BeginScrollUpdate.
    Query->EndScrollUpdate();
    throw;
  }
  Query->EndScrollUpdate();
  // Marked receipts the filter hides go too, with their stored device.
  if (!ukryte.GetIsEmpty()) {
    TVelSetOfIntegers zKasa(100);
    auto q = OtworzZapytaniePrzewijane(Wykazy->Baza, "select DokId, KasaId from DokKasa\r\nwhere DokId in (\r\n" +
                                                         ListaIdowNaTekst(&ukryte, 1, 16) + ")");
    for (; !q->GetEof(); q->Next()) {
      zKasa.Add(q->GetField(0)->GetAsInteger());
      kasy.Add(q->GetField(1)->GetIsNull() ? -1 : q->GetField(1)->GetAsInteger());
    }
    // Fewer documents returned than asked for means some have no DokKasa row. Adding -1 marks
    // their device as unknown, so a known device of the others is not applied to them.
    if (zKasa.GetCount() < ukryte.GetCount()) kasy.Add(-1);
    for (int i = 0; i < ukryte.GetCount(); ++i) paragony.Add(ukryte.GetValues(i));
  }
  // A device is passed on only if it is common to the whole choice. Devices 4 and 4 give 4; 4 and
  // 7 give -1; 4 and an unknown one also give -1.
  const int kasaId = kasy.GetCount() == 1 ? kasy.GetValues(0) : -1;
  const bool wynik = ZainstalowanyImportParagonow().Wybrane(DokumentDocelowy, &paragony, kasaId);
  // Every mark left at this point had its id put into paragony, so this loop removes something
  // only if the import took ids out of that set. It runs backwards so that removals do not shift
  // the entries still to be visited.
  for (int i = zaznaczone->GetCount() - 1; i >= 0; --i) {
    int k1 = 0, id = 0;
    zaznaczone->GetValues(i, k1, id);
    if (!paragony.Contains(id)) zaznaczone->Remove(k1, id);
  }
  return wynik;
}

// Returns whether the list can be sorted by the field and, for the names handled here, also
// replaces nazwa with the exact spelling. A name accepted here needs a matching branch in the sort
// part of PrzygotujSQL.
bool TDmTRVListaDokumentow::CzyPoleSortowania(AnsiString& nazwa) {
  if (CzyParagonyDrukarki()) {
    for (const char* n : {"NrParagonu", "NrZmiany"})
      if (TMField::IsTheSameName(nazwa, n)) {
        nazwa = n;
        return true;
      }
    // The name is recognised and its spelling corrected, but sorting by it is refused without
    // asking the base.
    if (TMField::IsTheSameName(nazwa, "Tekst16")) {
      nazwa = "Tekst16";
      return false;
    }
  }
  bool wariant = false;
  // The column flags are tested because PrzygotujSQL selects DataPlat and FormaPlat under the same
  // flags 10 and 11; without its flag the field is not added to the query there.
  if (CzyDanePlatnosci(wariant, false)) {
    if (TMField::IsTheSameName(nazwa, "DataPlat") && Kolumny.test(10)) {
      nazwa = "DataPlat";
      return true;
    }
    if (TMField::IsTheSameName(nazwa, "FormaPlat") && Kolumny.test(11)) {
      nazwa = "FormaPlat";
      return true;
    }
  }
  return TDmTRVListaDokumentowBase::CzyPoleSortowania(nazwa);
}

TFmTRVWykazElementow* TDmTRVListaDokumentow::UtworzWykaz(std::uint8_t tryb) {
  // Totals are possible in mode 1 alone, and the parameter is not read for other modes. PoliczSumy
  // and GetSume both depend on this flag.
  PodsumowanieWlaczone = tryb == 1 && Wykazy->GetParam(306, true)->GetAsInteger() != 0;
  return new TFmTRVWykazDokumentow(nullptr, this, tryb);
}

// The base runs first because this method then fills parameters of the prepared query. When the
// query is to be opened empty, none of the additions below are made.
void TDmTRVListaDokumentow::PrzygotujSQL() {
  TDmTRVListaDokumentowBase::PrzygotujSQL();
  if (Query->GetOpenEmpty()) return;

  // The option values.
  AnsiString w;
  const TVelSetOfIntegers* zbiory[4] = {&WartosciOpcji1, &WartosciOpcji2, &WartosciOpcji3, &WartosciOpcji4};
  for (int n = 0; n < 4; ++n) {
    // An empty set means no restriction on that option, so it adds no condition; "in ()" would not
    // be valid SQL.
    if (zbiory[n]->GetIsEmpty()) continue;
    if (!Trim(w).empty()) w += NL;
    w += "and   D.Opcja" + IntToStr(n + 1) + " in (";
    // Values 3 and 4 for the first option and 1 for the third give "and   D.Opcja1 in (3, 4)" and,
    // on a new line, "and   D.Opcja3 in (1)".
    for (int i = 0; i < zbiory[n]->GetCount(); ++i) w += (i ? ", " : "") + IntToStr(zbiory[n]->GetValues(i));
    w += ")";
  }
  // Set even when empty, unlike the extra fields and the sort below, which leave their parameter
  // untouched if there is nothing to add.
  Query->ParamByName("DodatkoweWarunki")->SetAsString(w);

  // The extra columns.
  const int serwer = RodzajSerwera();
  // Every piece added to this text ends with a comma, since more fields follow it in the select
  // list. A new piece must do the same.
  AnsiString p;
  if (Kolumny.test(40) && CzyNrFaktury()) {
    // Several invoices may settle one document, while a subquery used as a column must return a
    // single value. Hence top 1 or min, depending on the server.
    p += serwer == 1 || serwer == 2 ? "(select top 1 DF.NrDok from Dok DF, Rozlicza R\r\n"
                                    : "(select min(DF.NrDok) from Dok DF, Rozlicza R\r\n";
    p += "  where DF.DokId = R.DokId and R.RozliczanyDokId = D.DokId) as NrFaktury,";
    int nr = 0, ilosc = 0;
    if (Wykazy->CzySklepSieci(nr, ilosc, false))
      p += "\r\n (select Tekst from TekstDok\r\n  where DokId = D.DokId and Znaczenie = " + IntToStr(20) +
           ") as FakturaWCentrali,";
  }
  if (CzyParagonyDrukarki()) {
    if (!Trim(p).empty()) p += NL;
    p += "D.Param1 as NrParagonu, D.Param2 as NrZmiany,";
  }
  bool wariant = false;
  const bool platnosci = CzyDanePlatnosci(wariant, false);
  if (platnosci) {
    if (!Trim(p).empty()) p += NL;
    if (Kolumny.test(11)) p += " D.FormaPlat, ";
    if (Kolumny.test(10)) {
      // The payment term is counted in days from DataDod for types 15, 31 and 32, whose DataDod is
      // captioned as the issue date, and from Data for the others. A TerminPlat of 14 gives the
      // day two weeks after that date.
      const char* data = wariant ? "DataDod" : "Data";
      p += serwer == 3 ? AnsiString("(cast(D.") + data + " as date) + D.TerminPlat)"
                       : AnsiString("dateadd(day, D.TerminPlat, D.") + data + ")";
      p += " as DataPlat,";
    }
  }
  if (!Trim(p).empty()) Query->ParamByName("DodatkowePola")->SetAsString(p);

  // The sort.
  AnsiString s;
  // Sorting by receipt or shift number goes by the stored fields Param1 and Param2, not by the
  // names given to them in the select list.
  if (CzyParagonyDrukarki()) {
    if (TMField::IsTheSameName(Sortowanie, "NrParagonu"))
      s = TekstSortowania("D.", "Param1", Rosnaco, -1, "D.", false);
    else if (TMField::IsTheSameName(Sortowanie, "NrZmiany"))
      s = TekstSortowania("D.", "Param2", Rosnaco, 1, "D.", false);
  } else if (platnosci) {
    // DataPlat is computed in the select list and is not a field of D, so it is sorted without the
    // "D." prefix, unlike FormaPlat. The column flag is checked again because the name exists in
    // the query only with it.
    if (TMField::IsTheSameName(Sortowanie, "DataPlat") && Kolumny.test(10))
      s = TekstSortowania("", "DataPlat", Rosnaco, -1, "D.", true);
    else if (TMField::IsTheSameName(Sortowanie, "FormaPlat") && Kolumny.test(11))
      s = TekstSortowania("D.", "FormaPlat", Rosnaco, -1, "D.", false);
  }
  if (!Trim(s).empty()) Query->ParamByName("KolejnoscSortowania")->SetAsString(s);
}

// ---------------------------------------------------------------- filters

void TDmTRVListaDokumentow::GetTypyDok(TTRVTypyDok& typy) {
  // The set is cleared first, so a TypDok outside 1 to 999 leaves it empty instead of setting a
  // position out of range.
  typy.reset();
  if (TypDok >= 1 && TypDok <= 999) typy.set(static_cast<size_t>(TypDok));
}

namespace {

bool TypZKontrahentem(int t) {
  return Pomiedzy(t, 1, 7) || Jest(t, {15, 24, 26, 27}) || Pomiedzy(t, 30, 34) || Jest(t, {36, 37, 39, 40, 43, 44}) ||
         Pomiedzy(t, 47, 51) || Jest(t, {61, 80, 81, 82, 85, 86, 87, 91, 998});
}

}  // namespace

// For a type outside the list the base is not asked at all and -1 is returned, so a contractor
// kept from elsewhere cannot narrow the list.
int TDmTRVListaDokumentow::GetFiltrKontrahenta() {
  return TypZKontrahentem(TypDok) ? TDmTRVListaDokumentowBase::GetFiltrKontrahenta() : -1;
}

bool TDmTRVListaDokumentow::CzyFiltrKontrahenta() {
  return TypZKontrahentem(TypDok) && TDmTRVListaDokumentowBase::CzyFiltrKontrahenta();
}

bool TDmTRVListaDokumentow::CzyKolumnyKasy(std::uint8_t& rodzaj) {
  // The output is set before the type is tested, so the caller gets 1 even when the answer is
  // false.
  rodzaj = 1;
  if (Jest(TypDok, {20, 52})) return true;
  if (Jest(TypDok, {21, 28, 53, 54, 59, 60, 75, 76})) {
    rodzaj = 3;
    return true;
  }
  return false;
}

bool TDmTRVListaDokumentow::CzyFiltrStanowiska(std::uint8_t& rodzaj) { return CzyKolumnyKasy(rodzaj); }

bool TDmTRVListaDokumentow::CzyFiltrFormyPlatnosci() { return Jest(TypDok, {15, 31, 32, 33, 34, 36, 37, 43, 51}); }

bool TDmTRVListaDokumentow::CzyFiltrDatyDod() {
  AnsiString dod, pom;
  // Asked with domyslne false, so a date column that is hidden at first still has its filter. Type
  // 50 thus has this filter, but not the one for the second date.
  GetNazwyDat(false, dod, pom);
  return !dod.empty();
}

bool TDmTRVListaDokumentow::CzyFiltrDatyPom() {
  AnsiString dod, pom;
  GetNazwyDat(false, dod, pom);
  return !pom.empty();
}

bool TDmTRVListaDokumentow::CzyFiltrDodatkowy() {
  // For types 31 and 32 the filter makes sense only when the list allows at least two values of
  // the first option; with fewer there is nothing to choose between.
  if (Jest(TypDok, {8, 24, 33, 48, 49}) || (Jest(TypDok, {31, 32}) && WartosciOpcji1.GetCount() >= 2))
    return TDmTRVListaDokumentowBase::CzyFiltrDodatkowy();
  return false;
}

// Each branch sets a caption, a naming function and the values offered; a missing caption
// afterwards means the type is left to the base. The filter built here concerns option 1. Without
// pozycje only the caption and the option number are returned.
bool TDmTRVListaDokumentow::GetDefinicjeFiltruOpcji(AnsiString& naglowek, TStrings* pozycje, int& nrOpcji) {
  const char* tytul = nullptr;
  TNazwaKodu nazwa = nullptr;
  std::vector<int> wartosci;
  // The upper value is included: od0(3) offers 0, 1, 2 and 3.
  auto od0 = [&wartosci](int ile) {
    for (int v = 0; v <= ile; ++v) wartosci.push_back(v);
  };
  if (TypDok == 8) {
    tytul = "Interpretacja", nazwa = NazwaRodzajuPrzyjeciaZwrotu, od0(3);
  } else if (TypDok == 24) {
    tytul = "Status", nazwa = NazwaStanuReklamacji, od0(6);
  } else if (Jest(TypDok, {31, 32})) {
    tytul = "Rodzaj zakupu", nazwa = NazwaRodzajuFakturyZakupu, od0(5);
  } else if (Jest(TypDok, {33, 34})) {
    tytul = "Rodzaj sprzedaży", nazwa = NazwaRodzajuFakturySprzedazy, od0(3);
  } else if (TypDok == 36) {
    tytul = "Rodzaj rachunku", nazwa = NazwaRodzajuFakturyDoParagonu, od0(2);
  } else if (TypDok == 39 && WartosciOpcji1.GetCount() >= 2) {
    tytul = "Rodzaj zakupu", nazwa = NazwaRodzajuFakturyZakupu;
    // Only those of the three values that the list itself admits are offered, so the filter cannot
    // ask for a value excluded by WartosciOpcji1.
    for (int v : {3, 4, 5})
      if (WartosciOpcji1.Contains(v)) wartosci.push_back(v);
  } else if (Jest(TypDok, {48, 49})) {
    tytul = "Status", nazwa = NazwaStanuZamowienia, od0(5);
  }
  if (!tytul) return TDmTRVListaDokumentowBase::GetDefinicjeFiltruOpcji(naglowek, pozycje, nrOpcji);
  naglowek = tytul;
  nrOpcji = 1;
  if (pozycje) {
    pozycje->Clear();
    // Entries have the form name=value, and -1 stands for no restriction. Earlier content of the
    // list is discarded.
    pozycje->Add("<wszystkie>=-1");
    for (int v : wartosci) pozycje->Add(nazwa(v) + "=" + IntToStr(v));
  }
  return true;
}

// ---------------------------------------------------------------- value columns

bool TDmTRVListaDokumentow::GetNazwyKwotRozliczen(AnsiString& doZaplaty, AnsiString& zaplacono, bool& aktywne) {
  aktywne = false;
  doZaplaty.clear();
  zaplacono.clear();
  if (Jest(TypDok, {15, 43, 31, 33, 36})) {
    doZaplaty = "Do zapłaty";
    zaplacono = "Zapłacono";
  } else if (TypDok == 32) {
    doZaplaty = "Do zwrotu";
    zaplacono = "Zwrócono";
  } else if (Jest(TypDok, {34, 37})) {
    doZaplaty = "Do dopłaty";
    zaplacono = "Dopłacono";
  } else if (TypDok == 51) {
    zaplacono = "Wpłacono";
  }
  // The result is not about the captions: true tells PoliczSumy to subtract the three settlement
  // amounts instead of adding them.
  return TypDok == 31;
}

// The base fills in its defaults first; a matching row then overwrites all six captions and the
// difference flag. With domyslne, columns hidden at first come back empty: type 81 keeps just "Zak
// Brutto" and "Sp brutto".
void TDmTRVListaDokumentow::GetNazwyKwot(bool domyslne, AnsiString& przychBrutto, AnsiString& rozchBrutto,
                                         AnsiString& netto, AnsiString& brutto, AnsiString& nettoDet,
                                         AnsiString& bruttoDet, bool& roznica) {
  TDmTRVListaDokumentowBase::GetNazwyKwot(domyslne, przychBrutto, rozchBrutto, netto, brutto, nettoDet, bruttoDet,
                                          roznica);
  for (const TKwotyTypu& k : KwotyTypow) {
    if (!Jest(TypDok, k.typy)) continue;
    AnsiString* cele[6] = {&przychBrutto, &rozchBrutto, &netto, &brutto, &nettoDet, &bruttoDet};
    for (int i = 0; i < 6; ++i) *cele[i] = !domyslne || k.pokazane[i] ? AnsiString(k.nazwy[i]) : AnsiString();
    roznica = k.roznica;
    return;
  }
}

AnsiString TDmTRVListaDokumentow::GetNazweRazem(bool& aktywna) {
  if (TypDok == 54) {
    aktywna = true;
    return "Kwota";
  }
  return TDmTRVListaDokumentowBase::GetNazweRazem(aktywna);
}

bool TDmTRVListaDokumentow::CzyKwotyBezDetalu() { return Jest(TypDok, {18, 19}); }

// ---------------------------------------------------------------- dates

void TDmTRVListaDokumentow::GetNazwyDat(bool domyslne, AnsiString& dataDod, AnsiString& dataPom) {
  TDmTRVListaDokumentowBase::GetNazwyDat(domyslne, dataDod, dataPom);
  for (const TDatyTypu& d : DatyTypow)
    if (Jest(TypDok, d.typy)) {
      Podpis(d.dataDod, domyslne, dataDod);
      Podpis(d.dataPom, domyslne, dataPom);
      return;
    }
}

void TDmTRVListaDokumentow::GetNazwyDni(bool domyslne, AnsiString& dniDoZakRekl, AnsiString& wIleDniZakRekl) {
  TDmTRVListaDokumentowBase::GetNazwyDni(domyslne, dniDoZakRekl, wIleDniZakRekl);
  // For this type both captions are given whatever domyslne says, so these columns are shown at
  // first.
  if (TypDok == 24) {
    dniDoZakRekl = "Dni do zakończenia";
    wIleDniZakRekl = "Dni realizacji";
  }
}

void TDmTRVListaDokumentow::GetParametryGodzin(int& nrData, int& nrDataDod, int& nrDataPom) {
  // The base values stand unless the type is listed below, and types 45 and 46 change the first
  // number only.
  TDmTRVListaDokumentowBase::GetParametryGodzin(nrData, nrDataDod, nrDataPom);
  if (Jest(TypDok, {45, 46})) nrData = 1;
  if (Jest(TypDok, {56, 57, 58, 94, 95, 96, 97, 98})) {
    nrDataDod = 1;
    nrDataPom = 2;
  }
}

// Pairs a type with its cashier counterpart, 45 with 46 and 56 with 57. For other types the result
// is false and typDok is left unchanged.
bool TDmTRVListaDokumentow::GetTypDokumentuKasjera(short& typDok) {
  if (TypDok == 45) {
    typDok = 46;
    return true;
  }
  if (TypDok == 56) {
    typDok = 57;
    return true;
  }
  return false;
}

// ---------------------------------------------------------------- payments

bool TDmTRVListaDokumentow::CzyTerminPlat(bool domyslne) {
  // With domyslne the answer is false for every type, so the column can be chosen but is not shown
  // at first.
  return !domyslne && Jest(TypDok, {15, 31, 32, 33, 34, 36, 37});
}

bool TDmTRVListaDokumentow::CzyDanePlatnosci(bool& wariant, bool domyslne) {
  // Set whatever the result is. PrzygotujSQL uses it to pick the date from which the payment term
  // runs.
  wariant = Jest(TypDok, {15, 31, 32});
  if (wariant || Jest(TypDok, {33, 34, 36, 37, 43})) return !domyslne;
  return false;
}

bool TDmTRVListaDokumentow::CzyNrFaktury() { return Jest(TypDok, {1, 2, 4, 5, 7, 26, 80, 82, 91}); }

// ---------------------------------------------------------------- options and texts

AnsiString TDmTRVListaDokumentow::GetNazweOpcji(int nrOpcji, bool& aktywna) {
  if (const TOpcjaTypu* o = OpcjaTypu(TypDok, nrOpcji)) {
    aktywna = o->aktywna;
    return o->naglowek;
  }
  return TDmTRVListaDokumentowBase::GetNazweOpcji(nrOpcji, aktywna);
}

AnsiString TDmTRVListaDokumentow::GetTekstOpcji(TMField* pole, int nrOpcji, bool doWyswietlenia) {
  if (!OpcjaTypu(TypDok, nrOpcji)) return TDmTRVListaDokumentowBase::GetTekstOpcji(pole, nrOpcji, doWyswietlenia);
  // A missing field or a null gives an empty text, so it is not mistaken for the value 0, which
  // has a meaning of its own in most cases below.
  if (!pole || pole->GetIsNull()) return "";
  const int v = pole->GetAsInteger();
  switch (TypDok) {
    case 15: return v != 0 ? "sklepu wobec kontrahenta" : "kontrahenta wobec sklepu";
    case 21:
      // Zero means different things in the two options of this type: success in the first, but "-"
      // in the second, where 2 is success and any other value an error.
      if (nrOpcji == 1) return v == 0 ? "OK" : "BŁĄD";
      return v == 0 ? "-" : v == 2 ? "OK" : "BŁĄD";
    case 24: return NazwaStanuReklamacji(v);
    case 33: return v == 1 ? "tak" : v == 2 ? "rezygn." : "nie";
    case 40: return v != 0 ? "tak" : "nie";
    case 48:
    case 49: return NazwaStanuZamowienia(v);
    case 54:
      if (nrOpcji == 1) return v != 0 ? "wypłata" : "wpłata";
      return NazwaOperacjiKasowej(v, true);
    // Reached by the shift types alone, as the other types of the option table have their own
    // case.
    default: return NazwaStanuZmiany(v);
  }
}

AnsiString TDmTRVListaDokumentow::GetNazweTekstu(std::uint8_t nrTekstu, bool& aktywna) {
  // The special numbers are tested before the table, and the base is asked last. Branches that
  // show their column at first must set aktywna themselves.
  aktywna = false;
  const int n = nrTekstu;
  // The captions are indexed from 9, so 9 gives "Przebieg" and 12 gives "Kierowca". When the flag
  // is off, these numbers go on to the later checks.
  if (n >= 9 && n <= 12 && KierowcaINrRejestracyjny) {
    static const char* const nazwy[] = {"Przebieg", "Typ pojazdu", "Nr rejestr.", "Kierowca"};
    return nazwy[n - 9];
  }
  if (n == 28) return "Dotyczy";
  // Number 71 becomes "Tekst 1" and 80 becomes "Tekst 10".
  if (n >= 71 && n <= 80) return "Tekst " + IntToStr(n - 70);
  if (n == 119 && DostawyWDrodze != 0 && Jest(TypDok, {2, 3, 9})) {
    aktywna = true;
    return "Etap dostawy";
  }
  if (n == 13) {
    int ilosc = 0;
    // The type is tested first, so the network is not queried for other types. If this is not the
    // head office, or the setting is zero, the number falls through to the table and the base.
    const bool centrala = Jest(TypDok, {2, 3, 4, 26, 27, 50, 91}) && Wykazy->CzyCentralaSieci(ilosc, false);
    const int ustawienie = TypDok == 91 ? 327 : 326;
    if (centrala && Wykazy->GetParam(ustawienie, true)->GetAsInteger() != 0) {
      aktywna = true;
      return "Sprawdzono";
    }
  }
  for (const TTekstTypu& t : TekstyTypow)
    if (t.tekst == n && Jest(TypDok, t.typy)) {
      aktywna = t.aktywna;
      return t.naglowek;
    }
  return TDmTRVListaDokumentowBase::GetNazweTekstu(nrTekstu, aktywna);
}

AnsiString TDmTRVListaDokumentow::GetTekstTekstu(std::uint8_t nrTekstu, AnsiString tekst, bool pusty) {
  const int n = nrTekstu;
  // The type list matches the one for this number in GetNazweTekstu; the two must be changed
  // together. Any text other than 1 or 2, an empty one included, is shown as "NIE (nw)".
  if (n == 13 && Jest(TypDok, {2, 3, 4, 26, 27, 50, 91})) {
    const AnsiString t = Trim(tekst);
    return t == "2" ? "TAK" : t == "1" ? "NIE (akt)" : "NIE (nw)";
  }
  if (TypDok == 21 && n == 16) return TrzeciePoleTekstu(tekst);
  if (TypDok == 21 && n == 33) {
    AnsiString kod, kod2;
    int rodzaj = 0;
    TDateTime data = 0;
    // The stored text packs several card values together. All are parsed, but only the first code
    // is displayed.
    RozbierzDaneKartyDokumentu(kod, kod2, rodzaj, data, tekst);
    return kod;
  }
  if (n == 119 && DostawyWDrodze != 0 && Jest(TypDok, {2, 3, 9})) {
    const AnsiString t = Trim(tekst);
    // No stored stage means the delivery was not in transit, which differs from a stored 0, still
    // in transit. An unexpected value is shown with a question mark rather than hidden.
    if (pusty || t.empty()) return "potwierdzona (nie była w drodze)";
    return t == "0" ? "w drodze" : t == "1" ? "potwierdzona" : "potwierdzona ?";
  }
  return TDmTRVListaDokumentowBase::GetTekstTekstu(nrTekstu, tekst, pusty);
}

// ---------------------------------------------------------------- extra columns

bool TDmTRVListaDokumentow::GetKolumneKwoty(int indeks, bool& aktywna, AnsiString& wyrazenie, AnsiString& nazwaPola,
                                            AnsiString& nazwaSekcji, AnsiString& naglowek, std::uint8_t& nrKolumny) {
  int i = 0;
  for (const TKwotaTypu& k : KwotyDodatkowe) {
    if (k.typ != TypDok) continue;
    // The index counts from zero among the rows of this type only. For type 82, index 1 gives
    // Kwota8 with column number 34, and index 2 returns false, as the type has two rows.
    if (i++ != indeks) continue;
    aktywna = false;
    wyrazenie = k.wyrazenie;
    nazwaPola = k.pole;
    nazwaSekcji = k.pole;
    naglowek = k.naglowek;
    nrKolumny = k.nr;
    return true;
  }
  return false;
}

bool TDmTRVListaDokumentow::GetDokumentPowiazany(int indeks, bool& aktywna, TVelSetOfIntegers* typy,
                                                 AnsiString& naglowek, AnsiString& nazwaPola, std::uint8_t& nrKolumny,
                                                 AnsiString& tabela, AnsiString& prefiksKolumny, bool& odStrony,
                                                 bool& przezPoprzednika) {
  // The set is emptied even when no column is found, so no types from an earlier call remain in
  // it.
  if (typy) typy->Clear();
  int i = 0;
  for (const TPowiazanieTypu& p : PowiazaniaTypow) {
    if (!Jest(TypDok, p.typy)) continue;
    if (i++ != indeks) continue;
    aktywna = false;
    if (typy)
      for (int t : p.powiazane) typy->Add(t);
    naglowek = p.naglowek;
    // Name and number both follow from the index. For type 34, index 2 is the third row, "Nr Org.
    // Wydania", giving DokPow3 and column 45.
    nazwaPola = "DokPow" + IntToStr(indeks + 1);
    nrKolumny = static_cast<std::uint8_t>(43 + indeks);
    tabela = p.rozlicza ? "Rozlicza" : "Zaleznosc";
    prefiksKolumny = p.rozlicza ? "Rozliczany" : "Poprzedni";
    odStrony = p.odStrony;
    przezPoprzednika = p.przezPoprzednika;
    return true;
  }
  return false;
}

// ---------------------------------------------------------------- sums

void TDmTRVListaDokumentow::PoliczSumy(bool zaznaczone, TVelSetOfCoords* kopie, TVelSetOfIntegers* idy,
                                       TMSections* sekcje) {
  (void)zaznaczone;
  (void)kopie;
  // Totals are cleared before any early return, so switching them off or closing the query leaves
  // zeros and not old figures.
  Sumy.fill(0);
  if (!PodsumowanieWlaczone || !sekcje || !Query->GetActive()) return;
  Query->BeginScrollUpdate();
  try {
    AnsiString a, b;
    bool aktywne = false;
    const bool odwrotnie = GetNazwyKwotRozliczen(a, b, aktywne);
    // A total needs both a section in the list and a field in the query. Where either is missing
    // the entry stays null and its sum stays 0.
    std::array<TMField*, 16> pola{};
    for (size_t n = 0; n < pola.size(); ++n)
      pola[n] = sekcje->Find(NazwySum()[n]) ? Query->FindField(NazwySum()[n]) : nullptr;
    for (int i = 0; i < GetIlosc(); ++i) {
      // The set is compared with row indexes, not with document ids. Without a set, all rows are
      // counted.
      if (idy && !idy->Contains(i)) continue;
      UstawIndeks(i);
      for (size_t n = 0; n < pola.size(); ++n) {
        if (!pola[n]) continue;
        const Extended v = KwotaZPola(pola[n]);
        // Rounding after each step keeps small binary errors from building up over a long list.
        // With the sign reversed, amounts to pay of 100 and 50 give -150, while Netto and the
        // columns after it are still added.
        Sumy[n] = TxfTools::Round(odwrotnie && n < 3 ? Sumy[n] - v : Sumy[n] + v, 2);
      }
    }
  } catch (...) {
    // Totals are switched off after a failure, so the next call returns early instead of failing
    // again; the error itself still reaches the caller.
    PodsumowanieWlaczone = false;
    Query->EndScrollUpdate();
    throw;
  }
  Query->EndScrollUpdate();
}

bool TDmTRVListaDokumentow::GetSume(AnsiString& tekst, AnsiString nazwaPola, bool formatuj) {
  tekst.clear();
  if (!PodsumowanieWlaczone) return false;
  for (size_t n = 0; n < NazwySum().size(); ++n)
    if (TMSection::IsTheSameName(nazwaPola, NazwySum()[n])) {
      // The result true says that the column has a total, not that the text is filled: without
      // formatuj or with a closed query it stays empty.
      if (formatuj && Query->GetActive()) tekst = KwotaNaTekst(true, Sumy[n]);
      return true;
    }
  return false;
}
