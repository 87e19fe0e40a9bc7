/*
 * Holds one contractor for reading and editing, together with its optional shop row, contact
 * persons, discounts and the options packed into two text columns. The constructor declares the
 * fields, PrzygotujOdczyt builds the query that fills them, and Inicjuj then sets a new record's
 * defaults or reads the persons of a stored one. Getters bring raw columns into their allowed
 * range; most setters write only what reads differently, so an untouched record stays unmodified.
 * Free functions pack and unpack the text columns, split names and format addresses. Edytuj runs
 * the forms, which work on this same object.
 */
#include "contractors/Dtrvkont.h"

#include "contractors/Ftrvkont.h"

#include "context/Dwykazy.h"
#include "context/Utrvkcen.h"
#include "context/Utrvmod.h"
#include "controls/Cfgparam.h"
#include "framework/Dtrvelem.h"
#include "framework/Ftrvform.h"
#include "framework/Utrvipcw.h"
#include "framework/Utrvwder.h"
#include "framework/Utrvzacz.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Txftools.h"
#include "qx7tools/Txtools.h"
#include "qx7tools/Velcont.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/Utf8.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace utf8 = vcl::utf8;

namespace {

// Counted in characters, not bytes: lengths and cuts go through utf8, so a Polish letter counts as
// one.
constexpr int DlugoscLinii = 27;
// Written out this is 9 digits, a point and 4 decimals, 14 characters, which fits the 16 that
// PunktyZTekstu accepts.
constexpr Extended MaxPunkty = 999999999.9999L;
// The Znaczenie of the KontrOpis row that PrzygotujOdczyt reads as the KCStatus column.
constexpr int KodKCStatus = 10;
const char* const Separatory = " \t\r\n";

// A payee line: the first 27 characters, trimmed.
AnsiString Linia(const AnsiString& tekst) { return Trim(utf8::Left(tekst, DlugoscLinii)); }

int Dlugosc(const AnsiString& tekst) { return static_cast<int>(utf8::Length(tekst)); }

// The ";" before each further word matters for reading too: PunktyZTekstu takes a number only
// after ";" or at the start of the text.
void DodajSlowo(AnsiString& tekst, const char* slowo) {
  if (!tekst.empty()) tekst += ";";
  tekst += slowo;
}

// Looks for the word anywhere in the text, not between separators. This works because none of the
// option words is part of another; a new word has to keep that.
bool Zawiera(const AnsiString& tekst, const char* slowo) { return TxTools::ContainsStr(tekst, slowo, true); }

bool CzyCyfraLubKropka(char32_t c) { return (c >= U'0' && c <= U'9') || c == U'.'; }

// The points of a Rezerwa1 text: the first number that stands alone after
// ";" or the text's start (blanks and one "-" may come between).
Extended PunktyZTekstu(const AnsiString& tekst) {
  // One element per character, so the scan can walk forwards and backwards by index.
  std::u32string t = utf8::ToU32(tekst);
  // Lets a decimal comma be read like a point: "12,5" becomes "12.5".
  std::replace(t.begin(), t.end(), U',', U'.');
  const size_t n = t.size();
  size_t poz = 0;
  while (poz < n) {
    size_t start = poz;
    while (start < n && !CzyCyfraLubKropka(t[start])) ++start;
    if (start >= n) break;
    bool poprawny = true, ujemny = false;
    // Walks back from the number to see what stands before it. In "ZakNetto;-12.5" it meets "-",
    // then ";", and accepts -12.5. In "Abc7;3" the 7 follows a letter and is passed over, then the
    // 3 is accepted. A number at the very start makes no step and is accepted. What comes after
    // the number is not checked.
    for (size_t i = start; i-- > 0;) {
      const char32_t c = t[i];
      if (c == U' ' || c == U'\t' || c == U'\r' || c == U'\n') continue;
      if (c == U';') break;
      if (c == U'-' && !ujemny) {
        ujemny = true;
        continue;
      }
      poprawny = false;
      break;
    }
    size_t koniec = start;
    while (koniec < n && CzyCyfraLubKropka(t[koniec])) ++koniec;
    const std::u32string kandydat = t.substr(start, koniec - start);
    // Longer runs and runs with two points, such as "1.2.3", are skipped as a whole instead of
    // being read in part.
    if (poprawny && kandydat.size() <= 16 && std::count(kandydat.begin(), kandydat.end(), U'.') <= 1) {
      try {
        Extended x = TxfTools::Round(TxfTools::ParseDBField(utf8::FromU32(kandydat)), 4);
        return ujemny ? -x : x;
      } catch (const std::exception&) {
        // A lone "." is no number: the search goes on.
      }
    }
    // koniec lies beyond start here, so each turn moves forward and the loop ends.
    poz = koniec;
  }
  return 0;
}

}  // namespace

// ------------------------------------------------------------- free functions

AnsiString FormatujRezerwa1(unsigned char zakBrutto, unsigned char zakPrzedRb, unsigned char przeliczacVat,
                            unsigned char poziomCen, Extended punktyPocz) {
  // Values without a word leave no trace: 2 for the first three options and 1 for the price level.
  // ParsujRezerwa1 turns a missing word back into the same value. Thus 1, 2, 0, 3 and no points
  // give "ZakBrutto;PVatN;PozSpNoc".
  AnsiString tekst;
  if (zakBrutto == 0) DodajSlowo(tekst, "ZakNetto");
  if (zakBrutto == 1) DodajSlowo(tekst, "ZakBrutto");
  if (zakPrzedRb == 0) DodajSlowo(tekst, "ZakPoRb");
  if (zakPrzedRb == 1) DodajSlowo(tekst, "ZakPrzedRb");
  if (przeliczacVat == 0) DodajSlowo(tekst, "PVatN");
  if (przeliczacVat == 1) DodajSlowo(tekst, "PVatT");
  if (poziomCen == 2) DodajSlowo(tekst, "PozSpHurt");
  if (poziomCen == 3) DodajSlowo(tekst, "PozSpNoc");
  if (poziomCen == 4) DodajSlowo(tekst, "PozSpDod");
  // Zero is left out, since a text without a number reads as 0. Other values are clamped so that
  // the written number stays short enough to be read back.
  if (punktyPocz != 0) {
    const Extended x = std::clamp(punktyPocz, -MaxPunkty, MaxPunkty);
    DodajSlowo(tekst, TxfTools::ToDBField(x, 0, 4).c_str());
  }
  return tekst;
}

void ParsujRezerwa1(unsigned char& zakBrutto, unsigned char& zakPrzedRb, unsigned char& przeliczacVat,
                    unsigned char& poziomCen, Extended& punktyPocz, const AnsiString& tekst) {
  // Should a text hold both words of a pair, the one tested first wins, here ZakBrutto. For the
  // price level 4 goes before 3 and 3 before 2.
  zakBrutto = Zawiera(tekst, "ZakBrutto") ? 1 : Zawiera(tekst, "ZakNetto") ? 0 : 2;
  zakPrzedRb = Zawiera(tekst, "ZakPrzedRb") ? 1 : Zawiera(tekst, "ZakPoRb") ? 0 : 2;
  przeliczacVat = Zawiera(tekst, "PVatT") ? 1 : Zawiera(tekst, "PVatN") ? 0 : 2;
  poziomCen = Zawiera(tekst, "PozSpDod")    ? 4
              : Zawiera(tekst, "PozSpNoc")  ? 3
              : Zawiera(tekst, "PozSpHurt") ? 2
                                            : 1;
  punktyPocz = PunktyZTekstu(tekst);
}

// Builds "BlokDost;ArtCnt:7" for a blocked supplier with count 7. A count of zero or less is not
// written, so no block and no count give an empty text.
AnsiString FormatujRezerwa2(bool blokadaDostawcy, int artCnt) {
  AnsiString tekst;
  if (blokadaDostawcy) tekst = "BlokDost";
  if (artCnt > 0) {
    if (!tekst.empty()) tekst += ";";
    tekst += "ArtCnt:" + IntToStr(artCnt);
  }
  return tekst;
}

void ParsujRezerwa2(bool& blokadaDostawcy, int& artCnt, const AnsiString& tekst) {
  blokadaDostawcy = Zawiera(tekst, "BlokDost");
  // Set before the search, so a text without "ArtCnt:" still leaves a defined count.
  artCnt = 0;
  const char* const slowo = "ArtCnt:";
  const int poz = TxTools::FindStr(tekst, slowo, 0);
  if (poz < 0) return;
  std::u32string reszta = utf8::ToU32(Trim(utf8::Mid(tekst, poz + utf8::Length(slowo))));
  // Cuts the text at the first character that is no digit: "7;x" becomes "7". When the very first
  // character is no digit nothing is cut; a text that is no number then gives 0 by the default,
  // and a negative number is raised to 0.
  const auto inny = std::find_if(reszta.begin(), reszta.end(), [](char32_t c) { return c < U'0' || c > U'9'; });
  if (inny != reszta.end() && inny != reszta.begin()) reszta.erase(inny, reszta.end());
  artCnt = std::max(StrToIntDef(utf8::FromU32(reszta), 0), 0);
}

// Puts separators only between parts that are there. Street A, code B and town C give "A, B C";
// without the code "A, C"; with the street alone "A"; with the town alone "C".
AnsiString FormatujAdres(const AnsiString& ulica, const AnsiString& kod, const AnsiString& miasto) {
  const AnsiString u = Trim(ulica), k = Trim(kod), m = Trim(miasto);
  if (k.empty() && m.empty()) return u;
  AnsiString adres = u;
  if (!u.empty()) adres += ", ";
  adres += k;
  if (!m.empty()) {
    if (!k.empty()) adres += " ";
    adres += m;
  }
  return adres;
}

// The last day of the fifth year after the current one, whatever the day: in year Y it is 31
// December of Y + 5.
TDateTime DomyslnyTerminWaznosciKarty() { return EncodeDate(YearOf(Date()) + 5, 12, 31); }

// Drops leading zeros and the blanks around and between them, so " 00 12" becomes "12". A code of
// zeros only becomes empty. SetKodKarty compares and stores codes in this form.
AnsiString NormalizujKodKarty(const AnsiString& kod) {
  AnsiString wynik = Trim(kod);
  while (!wynik.empty() && wynik[0] == '0') wynik = Trim(wynik.substr(1));
  return wynik;
}

// Fills the first line with whole words as long as they fit, then gives the rest to the second.
// Words of 16 and 8 characters make 16 + 1 + 8 = 25 and share line one; a further word of 4 would
// need 30 and opens line two.
void PodzielNazwe(const AnsiString& nazwa, AnsiString& linia1, AnsiString& linia2) {
  linia1.clear();
  linia2.clear();
  // Once false it stays false: a later short word does not go back to the first line, which would
  // change the order of the words.
  bool otwarta1 = true;
  // Blanks in a row part words like one blank; the words end with the text.
  for (int i = 0;; ++i) {
    bool koniec = false;
    const AnsiString slowo = Trim(TxTools::SelectWordEx(nazwa, i, koniec, Separatory));
    if (koniec) break;
    if (slowo.empty()) continue;
    if (otwarta1) {
      const int d = Dlugosc(slowo);
      if (linia1.empty() && d <= DlugoscLinii) {
        linia1 = slowo;
        continue;
      }
      if (linia1.empty()) {
        // A first word longer than a line is split. Its whole text is kept in linia1 and cut to 27
        // at the end, while characters from the 28th on open linia2; a word of 30 leaves 3 there.
        linia1 = slowo;
        linia2 = utf8::Mid(slowo, DlugoscLinii);
        otwarta1 = false;
      } else if (Dlugosc(linia1) + 1 + d <= DlugoscLinii) {
        linia1 += " " + slowo;
        continue;
      } else {
        linia2 = slowo;
        otwarta1 = false;
      }
    } else {
      linia2 += " " + slowo;
    }
    // Reached only after linia2 has received text. Further words would be cut off anyway, so
    // reading stops.
    if (Dlugosc(linia2) >= DlugoscLinii) break;
  }
  linia1 = Linia(linia1);
  linia2 = Linia(linia2);
}

// ------------------------------------------------------------- the element

namespace {

bool CzyJestKolumnaKraju(TTRVBazaDanych* baza) { return baza->CzyJestKolumna("Sklep", "KrajId"); }

}  // namespace

// Declares the columns by name; PrzygotujOdczyt has to select matching names. The constructor also
// makes the helper queries and lists used later.
TDmTRVKontrahent::TDmTRVKontrahent(TComponent* owner, TDmTRVWDWykazy* wykazy) : TDmTRVElement(owner, wykazy) {
  FKontrId = Pole("KontrId", mftInteger);
  FAkwId = Pole("AkwId", mftInteger);
  FNazwa = Pole("Nazwa", mftString);
  FNaPrzelewie1 = Pole("NaPrzelewie1", mftString);
  FNaPrzelewie2 = Pole("NaPrzelewie2", mftString);
  FSkrot = Pole("Skrot", mftString);
  FUlica = Pole("Ulica", mftString);
  FKod = Pole("Kod", mftString);
  FMiasto = Pole("Miasto", mftString);
  FTelefon = Pole("Telefon", mftString);
  FFax = Pole("Fax", mftString);
  FEMail = Pole("EMail", mftString);
  FBank = Pole("Bank", mftString);
  FKonto = Pole("Konto", mftString);
  FNIP = Pole("NIP", mftString);
  FStaly = Pole("Staly", mftInteger);
  FDostawca = Pole("Dostawca", mftInteger);
  FRabatDost = Pole("RabatDost", mftExtended);
  FFormaPlatDost = Pole("FormaPlatDost", mftInteger);
  FTermPlatDost = Pole("TermPlatDost", mftInteger);
  FCzasRealZam = Pole("CzasRealZam", mftInteger);
  FProducent = Pole("Producent", mftInteger);
  FOdbiorca = Pole("Odbiorca", mftInteger);
  FRabatOdb = Pole("RabatOdb", mftExtended);
  FFormaPlatOdb = Pole("FormaPlatOdb", mftInteger);
  FTermPlatOdb = Pole("TermPlatOdb", mftInteger);
  FMaxKredyt = Pole("MaxKredyt", mftExtended);
  FMaxPoTermPlat = Pole("MaxPoTermPlat", mftInteger);
  FKodKarty = Pole("KodKarty", mftString);
  FKartaAktywna = Pole("KartaAktywna", mftInteger);
  FTermWaznKarty = Pole("TermWaznKarty", mftDateTime);
  FPoziomRabatu = Pole("PoziomRabatu", mftInteger);
  FNrAnalityki = Pole("NrAnalityki", mftString);
  FKodKontr = Pole("KodKontr", mftString);
  FZakPracChron = Pole("ZakPracChron", mftInteger);
  FAktywny = Pole("Aktywny", mftInteger);
  FRezerwa1 = Pole("Rezerwa1", mftString);
  FRezerwa2 = Pole("Rezerwa2", mftString);
  FSklepId = Pole("SklepId", mftInteger);
  FNrSklepu = Pole("NrSklepu", mftInteger);
  FNrSeryjny = Pole("NrSeryjny", mftString);
  FOstImport = Pole("OstImport", mftDateTime);
  FWymImport = Pole("WymImport", mftDateTime);
  FDataBO = Pole("DataBO", mftDateTime);
  FKolejnyWDniuBO = Pole("KolejnyWDniuBO", mftInteger);
  FPelnyImport = Pole("PelnyImport", mftInteger);
  FOstEksport = Pole("OstEksport", mftDateTime);
  FPotwEksport = Pole("PotwEksport", mftDateTime);
  // These two fields exist only when the check for the new head office tables succeeds. Code that
  // uses FMagId, FRola or FKrajId has to test the pointer first, and PrzygotujOdczyt adds the
  // columns to its SQL by the same test.
  if (Wykazy && Wykazy->Baza && Wykazy->Baza->SprawdzCzySaTabeleNowejCentrali(false)) {
    FMagId = Pole("MagId", mftInteger);
    FRola = Pole("Rola", mftInteger);
  }
  FKCStatus = Pole("KCStatus", mftString);
  // The shop's country exists only in a database that has its column.
  if (Wykazy && Wykazy->Baza && CzyJestKolumnaKraju(Wykazy->Baza)) FKrajId = Pole("KrajId", mftInteger);
  FIndeksCentr = Pole("IndeksCentr", mftString);

  // The queries and data sets get this object as owner, which frees them; the plain lists and the
  // integer set below have no owner and are deleted in the destructor.
  QNIPy = new TKMQuery(this);
  QNIPy->SetName("QNIPy");
  QNIPy->SetCachedUpdates(true);
  QNIPy->OnCacheCurrentValue = [this](TMCustomDataSet* s) { QNIPyCacheCurrentValue(s); };
  QNIPy->OnCompareCurrentValue = [this](TMCustomDataSet* s, unsigned char& w) { QNIPyCompareCurrentValue(s, w); };
  QOpisy = new TKMQuery(this);
  QOpisy->SetName("QOpisy");
  QOpisy->SetCachedUpdates(true);
  QOpisy->GetFields()->Add("Znaczenie", mftInteger);
  QOpisy->GetFields()->Add("Tekst", mftString);
  DSSklepUz = new TMDataSet(this);
  DSSklepUz->SetName("DSSklepUz");
  SUUzId = DSSklepUz->GetFields()->Add("SUUzId", mftInteger);
  SUNazwa = DSSklepUz->GetFields()->Add("SUNazwa", mftString);

  UzytkownicySklepu = new TVelSetOfIntegers(100);
  OsobyWczytane = new TStringList();
  Osoby = new TStringList();
  // dupIgnore works only in a sorted list. Together they keep each name once and in order, so
  // adding or deleting a name can change the index of others.
  Osoby->SetSorted(true);
  Osoby->SetDuplicates(TDuplicates::dupIgnore);
}

TDmTRVKontrahent::~TDmTRVKontrahent() {
  ZwolnijWartosciParametrow();
  ZwolnijRabaty();
  delete OsobyWczytane;
  delete Osoby;
  delete UzytkownicySklepu;
}

TMField* TDmTRVKontrahent::Pole(const char* nazwa, TMFieldType typ) { return Query->GetFields()->Add(nazwa, typ); }

TFmTRVFormularzElementu* TDmTRVKontrahent::UtworzFormularz() { return new TFmTRVFormularzKontrahenta(nullptr, this); }


bool TDmTRVKontrahent::CzyZmieniony() {
  // OsobyWczytane is the copy Inicjuj took after loading. As Osoby is sorted, removing a name and
  // adding it again gives equal texts and counts as no change.
  if (Osoby->GetText() != OsobyWczytane->GetText()) return true;
  // A list that is still null was not opened since the last release, so it has nothing to report.
  for (TTRVRabatyKontrahenta* r : {RabatyProducentowOdb, RabatyProducentowDost, RabatyNaWybraneTowary})
    if (r && r->CzyZmieniony()) return true;
  return TDmTRVElement::CzyZmieniony();
}

namespace {

// Holds the function that makes the discount lists, so this code needs no knowledge of how they
// are built. Until UstawRabatyKontrahenta sets it, the three getters below return null and callers
// must expect that.
TTRVZaczep<TTRVUtworzRabatyKontrahenta> UtworzRabaty;

}  // namespace

TTRVUtworzRabatyKontrahenta UstawRabatyKontrahenta(TTRVUtworzRabatyKontrahenta utworz) {
  return UtworzRabaty.Ustaw(std::move(utworz));
}

// Creates the list on first use and keeps it until ZwolnijRabaty. The number tells the factory
// which list is wanted: 0 customer's producers, 1 supplier's producers, 2 chosen goods. The casts
// are unchecked, so the factory must return the matching class for each number.
TTRVRabatyProducentowKth* TDmTRVKontrahent::GetRabatyProducentowOdbiorcy() {
  if (!RabatyProducentowOdb && UtworzRabaty()) RabatyProducentowOdb = UtworzRabaty()(Wykazy, GetId(), 0);
  return static_cast<TTRVRabatyProducentowKth*>(RabatyProducentowOdb);
}

TTRVRabatyProducentowKth* TDmTRVKontrahent::GetRabatyProducentowDostawcy() {
  if (!RabatyProducentowDost && UtworzRabaty()) RabatyProducentowDost = UtworzRabaty()(Wykazy, GetId(), 1);
  return static_cast<TTRVRabatyProducentowKth*>(RabatyProducentowDost);
}

TTRVRabatyTowarowKth* TDmTRVKontrahent::GetRabatyNaTowary() {
  if (!RabatyNaWybraneTowary && UtworzRabaty()) RabatyNaWybraneTowary = UtworzRabaty()(Wykazy, GetId(), 2);
  return static_cast<TTRVRabatyTowarowKth*>(RabatyNaWybraneTowary);
}

void TDmTRVKontrahent::ZwolnijRabaty() {
  delete RabatyProducentowOdb;
  delete RabatyProducentowDost;
  delete RabatyNaWybraneTowary;
  // Nulled so that the next getter builds a new list and CzyZmieniony skips these. Pointers handed
  // out earlier are invalid from here on.
  RabatyProducentowOdb = RabatyProducentowDost = RabatyNaWybraneTowary = nullptr;
}

// ------------------------------------------------------------- load

void TDmTRVKontrahent::PrzygotujOdczyt(int id) {
  // The id is an integer, so it can be joined into the SQL without quoting.
  const AnsiString nr = IntToStr(id);
  AnsiString sql = "select K.*,\r\n";
  // A subquery instead of a join keeps contractors without a status row in the result; their
  // KCStatus is NULL.
  sql += " (select Tekst from KontrOpis\r\n";
  sql += "  where KontrId = " + nr + " and Znaczenie = " + IntToStr(KodKCStatus) + ") as KCStatus,\r\n";
  sql += " S.SklepId, S.NrSklepu, S.NrSeryjny,";
  if (FMagId) sql += " S.MagId,";
  if (FRola) sql += " S.Rola,";
  if (FKrajId) sql += " S.KrajId,";
  sql += "\r\n";
  sql += " S.OstImport, S.WymImport, S.DataBO, S.KolejnyWDniuBO, S.PelnyImport, S.OstEksport, S.PotwEksport\r\n";
  const int rodzaj = Wykazy->Baza->RodzajSerwera();
  // Either branch is an outer join, in standard syntax for kinds 1 to 3 and in the "*=" form
  // otherwise. A contractor with no Sklep row is still returned, with SklepId NULL, and that NULL
  // is what CzySklep tests.
  if (rodzaj == 1 || rodzaj == 2 || rodzaj == 3) {
    sql += "from Kontrahent K left outer join Sklep S on (K.KontrId = S.SklepId)\r\n";
    sql += "where K.KontrId = " + nr + "\r\n";
  } else {
    sql += "from Kontrahent K, Sklep S\r\n";
    sql += "where K.KontrId = " + nr + "\r\n";
    sql += "and   K.KontrId *= S.SklepId";
  }
  Query->GetSQL()->SetText(sql);
}

void TDmTRVKontrahent::PrzygotujOdczytKopii() {
  Query->GetSQL()->SetText("select * from SklepKontr\r\nwhere SklepId = " + IntToStr(SklepId) +
                           " and SklepKontrId = " + IntToStr(SklepElementId) + "\r\n");
}

// The SklepKontr row has a SklepId of its own, naming the shop the copy belongs to. Left in the
// field, it would make CzySklep answer yes.
void TDmTRVKontrahent::PoOdczycieKopii(bool) {
  // A copy never counts as a shop.
  FSklepId->SetNull();
}

void TDmTRVKontrahent::ZwolnijWartosciParametrow() {
  delete WartosciParametrow;
  WartosciParametrow = nullptr;
  WartosciParametrowWczytane.Wyczysc();
}

// Releases what was gathered for the current contractor before the base class clears the rest, so
// nothing of it shows up under the next one.
void TDmTRVKontrahent::Wyczysc() {
  DSSklepUz->Close();
  UzytkownicySklepu->Clear();
  UzytkownicySklepuWczytani = false;
  UzytkownicySklepuZapisani.clear();
  ZmienionoArtCnt = false;
  ZwolnijWartosciParametrow();
  ZwolnijRabaty();
  OsobyWczytane->Clear();
  Osoby->Clear();
  QOpisy->Close();
  TDmTRVElement::Wyczysc();
}

// Goes through the setters, so their limits and the head office rule for supplier and customer
// apply to the defaults too.
void TDmTRVKontrahent::UstawDomyslneWarunki() {
  SetDostawca(false);
  SetRabatDost(0);
  SetFormaPlatDost(0);
  SetTermPlatDost(0);
  // 1 is the lowest value SetCzasRealZam accepts.
  SetCzasRealZam(1);
  // 2 stands for not chosen: it puts no word into Rezerwa1.
  SetZakBrutto(2);
  SetZakPrzedRb(2);
  SetOdbiorca(false);
  SetRabatOdb(0);
  SetFormaPlatOdb(0);
  SetTermPlatOdb(0);
  SetMaxKredyt(0);
  SetMaxPoTermPlat(-1);
  SetKodKarty("");
  SetKartaAktywna(true);
  SetTermWaznKarty(DomyslnyTerminWaznosciKarty());
  SetPoziomRabatu(0);
  SetNrAnalityki("");
  SetKodKontr("");
  SetZakPracChron(false);
  SetAktywny(true);
}

void TDmTRVKontrahent::Inicjuj(bool nowy, int id) {
  DSSklepUz->Close();
  UzytkownicySklepu->Clear();
  UzytkownicySklepuWczytani = false;
  UzytkownicySklepuZapisani.clear();
  ZwolnijWartosciParametrow();
  OsobyWczytane->Clear();
  Osoby->Clear();
  QOpisy->Close();
  if (nowy) {
    // A negative id is stored as NULL.
    SetAkwId(-1);
    SetNazwa("");
    SetSkrot("");
    SetUlica("");
    SetKod("");
    SetMiasto("");
    SetTelefon("");
    SetFax("");
    SetEMail("");
    SetBank("");
    SetKonto("");
    SetNIP("");
    SetStaly(1);
    SetProducent(false);
    UstawDomyslneWarunki();
    SetSklep(false);
    // Written straight to the field: SetBlokadaDostawcy may refuse the change, and SetArtCnt does
    // nothing when the count is the same.
    FRezerwa2->SetAsString("");
  } else {
    auto q =
        OtworzZapytaniePrzewijane(Wykazy->Baza, "select distinct Nazwisko from Osoba where KontrId = " + IntToStr(id));
    for (q->First(); !q->GetEof(); q->Next()) Osoby->Add(Trim(q->GetField(0)->GetAsString()));
    // Taken after all names are in, so that CzyZmieniony finds both texts equal until the user
    // changes something.
    OsobyWczytane->SetText(Osoby->GetText());
  }
  ZmienionoArtCnt = false;
}

// ------------------------------------------------------------- helpers

AnsiString TDmTRVKontrahent::Tekst(TMField* pole) { return pole->GetAsString(); }

// The setters leave a stored record's value that reads the same alone, so a
// stored NULL stays for a save that changed nothing; a new record takes it.
void TDmTRVKontrahent::UstawTekst(TMField* pole, const AnsiString& tekst) {
  // The stored text is compared as it is, untrimmed. A stored "ABC " given "ABC" therefore differs
  // and is rewritten without the blank.
  if (CzyNowy() || pole->GetAsString() != Trim(tekst)) pole->SetAsString(Trim(tekst));
}

int TDmTRVKontrahent::Liczba(TMField* pole, int od, int doo) { return std::clamp(pole->GetAsInteger(), od, doo); }

// Compares values after clamping. With limits 0 to 9999 a stored 12000 reads as 9999; putting 9999
// back changes nothing and 12000 stays in the row.
void TDmTRVKontrahent::UstawLiczbe(TMField* pole, int n, int od, int doo) {
  const int v = std::clamp(n, od, doo);
  if (CzyNowy() || Liczba(pole, od, doo) != v) pole->SetAsInteger(v);
}

// Any non-zero number counts as yes, so a stored 5 set to yes remains 5.
void TDmTRVKontrahent::UstawFlage(TMField* pole, bool b) {
  if (CzyNowy() || (pole->GetAsInteger() != 0) != b) pole->SetAsInteger(b ? 1 : 0);
}

// Reading and writing both pass through TTRVRabatKontrahenta, so UstawRabat compares two values
// brought to the same form.
Extended TDmTRVKontrahent::Rabat(TMField* pole) {
  TTRVRabatKontrahenta rabat;
  rabat.SetWartosc(pole->GetIsNull() ? 0 : pole->GetAsExtended());
  return rabat.GetWartosc();
}

// Differences beyond the fourth decimal do not count as a change. A new record whose field is
// still NULL is written even for 0.
void TDmTRVKontrahent::UstawRabat(TMField* pole, Extended x) {
  TTRVRabatKontrahenta nowy;
  nowy.SetWartosc(x);
  // An unchanged discount leaves the row untouched (a stored NULL reads as
  // none and stays).
  if ((!pole->GetIsNull() || !CzyNowy()) && PorownajZaokraglone(4, Rabat(pole), nowy.GetWartosc()) == 0) return;
  pole->SetAsExtended(nowy.GetWartosc());
}

// Without a central control object nothing is managed by the head office. Otherwise suppliers and
// customers each have their own switch.
bool TDmTRVKontrahent::CzyZarzadzanePrzezCentrale(bool dostawcy) {
  TTRVKontrolaCentralna* kc = Wykazy ? Wykazy->KontrolaCentralna : nullptr;
  if (!kc) return false;
  return dostawcy ? kc->ZarzDostK : kc->ZarzOdbK;
}

// ------------------------------------------------------------- columns

void TDmTRVKontrahent::SetAkwId(int id) {
  if (id < 0)
    FAkwId->SetNull();
  else
    FAkwId->SetAsInteger(id);
}

AnsiString TDmTRVKontrahent::GetNazwa() { return Tekst(FNazwa); }

// Carries the two transfer lines along with the name as long as they were derived from it.
void TDmTRVKontrahent::SetNazwa(const AnsiString& tekst) {
  // The name as shown put back changes nothing, the transfer lines neither.
  if (!CzyNowy() && Trim(tekst) == GetNazwa()) return;
  AnsiString stara1, stara2;
  PodzielNazwe(GetNazwa(), stara1, stara2);
  const AnsiString linia1 = Trim(GetNaPrzelewie1()), linia2 = Trim(GetNaPrzelewie2());
  // The lines follow when both are empty or still equal the split of the old name; lines edited by
  // hand stay. This has to be settled before FNazwa is overwritten, since the old split is
  // computed from it.
  const bool podazaja = (linia1.empty() && linia2.empty()) || (linia1 == stara1 && linia2 == stara2);
  FNazwa->SetAsString(Trim(tekst));
  if (podazaja) {
    AnsiString nowa1, nowa2;
    // Splits the name as read back from the field, so the lines agree with what it holds and the
    // comparison above works next time.
    PodzielNazwe(GetNazwa(), nowa1, nowa2);
    FNaPrzelewie1->SetAsString(nowa1);
    FNaPrzelewie2->SetAsString(nowa2);
  }
}

AnsiString TDmTRVKontrahent::GetNaPrzelewie1() { return Tekst(FNaPrzelewie1); }
AnsiString TDmTRVKontrahent::GetNaPrzelewie2() { return Tekst(FNaPrzelewie2); }

void TDmTRVKontrahent::SetNaPrzelewie1(const AnsiString& tekst) {
  // The line as shown put back changes nothing (NULL stays NULL).
  if (!CzyNowy() && Trim(tekst) == Trim(GetNaPrzelewie1())) return;
  // Emptying the last filled line brings both back from the name. With name "Alfa" and lines "X"
  // and "", clearing the first gives "Alfa" and "" again. While the other line has text, this one
  // may be empty.
  if (Trim(tekst).empty() && Trim(GetNaPrzelewie2()).empty()) {
    FNaPrzelewie1->SetAsString(PodzielNazweLinia1());
    FNaPrzelewie2->SetAsString(PodzielNazweLinia2());
  } else {
    UstawTekst(FNaPrzelewie1, tekst);
  }
}

void TDmTRVKontrahent::SetNaPrzelewie2(const AnsiString& tekst) {
  // The line as shown put back changes nothing (NULL stays NULL).
  if (!CzyNowy() && Trim(tekst) == Trim(GetNaPrzelewie2())) return;
  if (Trim(tekst).empty() && Trim(GetNaPrzelewie1()).empty()) {
    FNaPrzelewie1->SetAsString(PodzielNazweLinia1());
    FNaPrzelewie2->SetAsString(PodzielNazweLinia2());
  } else {
    UstawTekst(FNaPrzelewie2, tekst);
  }
}

AnsiString TDmTRVKontrahent::PodzielNazweLinia1() {
  AnsiString l1, l2;
  PodzielNazwe(GetNazwa(), l1, l2);
  return l1;
}

AnsiString TDmTRVKontrahent::PodzielNazweLinia2() {
  AnsiString l1, l2;
  PodzielNazwe(GetNazwa(), l1, l2);
  return l2;
}

AnsiString TDmTRVKontrahent::GetSkrot() { return Tekst(FSkrot); }
void TDmTRVKontrahent::SetSkrot(const AnsiString& tekst) { UstawTekst(FSkrot, tekst); }
AnsiString TDmTRVKontrahent::GetUlica() { return Tekst(FUlica); }
void TDmTRVKontrahent::SetUlica(const AnsiString& tekst) { UstawTekst(FUlica, tekst); }
AnsiString TDmTRVKontrahent::GetKod() { return Tekst(FKod); }
void TDmTRVKontrahent::SetKod(const AnsiString& tekst) { UstawTekst(FKod, tekst); }
AnsiString TDmTRVKontrahent::GetMiasto() { return Tekst(FMiasto); }
void TDmTRVKontrahent::SetMiasto(const AnsiString& tekst) { UstawTekst(FMiasto, tekst); }
AnsiString TDmTRVKontrahent::GetAdres() { return FormatujAdres(GetUlica(), GetKod(), GetMiasto()); }
AnsiString TDmTRVKontrahent::GetTelefon() { return Tekst(FTelefon); }
void TDmTRVKontrahent::SetTelefon(const AnsiString& tekst) { UstawTekst(FTelefon, tekst); }
AnsiString TDmTRVKontrahent::GetFax() { return Tekst(FFax); }
void TDmTRVKontrahent::SetFax(const AnsiString& tekst) { UstawTekst(FFax, tekst); }
AnsiString TDmTRVKontrahent::GetEMail() { return Tekst(FEMail); }
void TDmTRVKontrahent::SetEMail(const AnsiString& tekst) { UstawTekst(FEMail, tekst); }
AnsiString TDmTRVKontrahent::GetBank() { return Tekst(FBank); }
void TDmTRVKontrahent::SetBank(const AnsiString& tekst) { UstawTekst(FBank, tekst); }
AnsiString TDmTRVKontrahent::GetKonto() { return Tekst(FKonto); }
void TDmTRVKontrahent::SetKonto(const AnsiString& tekst) { UstawTekst(FKonto, tekst); }
AnsiString TDmTRVKontrahent::GetNIP() { return Tekst(FNIP); }
void TDmTRVKontrahent::SetNIP(const AnsiString& tekst) { UstawTekst(FNIP, tekst); }
int TDmTRVKontrahent::GetStaly() { return FStaly->GetAsInteger(); }
// Unlike the other number setters it replaces a NULL in a stored record too, even when the number
// reads the same.
void TDmTRVKontrahent::SetStaly(int n) {
  if (CzyNowy() || FStaly->GetIsNull() || GetStaly() != n) FStaly->SetAsInteger(n);
}

bool TDmTRVKontrahent::GetDostawca() { return FDostawca->GetAsInteger() != 0; }

// Where the head office manages this kind, the caller's wish is ignored without notice: a new
// record gets no, a stored one keeps its value.
void TDmTRVKontrahent::UstawRodzajZCentrali(TMField* pole, bool dostawcy, bool b) {
  if (CzyZarzadzanePrzezCentrale(dostawcy)) {
    if (CzyNowy()) UstawFlage(pole, false);
    return;
  }
  UstawFlage(pole, b);
}

void TDmTRVKontrahent::SetDostawca(bool b) { UstawRodzajZCentrali(FDostawca, true, b); }

Extended TDmTRVKontrahent::GetRabatDost() { return Rabat(FRabatDost); }
void TDmTRVKontrahent::SetRabatDost(Extended x) { UstawRabat(FRabatDost, x); }
// A negative stored form of payment reads as 0, and the setter compares and writes with the same
// lower limit.
int TDmTRVKontrahent::GetFormaPlatDost() { return std::max(FFormaPlatDost->GetAsInteger(), 0); }
void TDmTRVKontrahent::SetFormaPlatDost(int n) {
  if (CzyNowy() || GetFormaPlatDost() != std::max(n, 0)) FFormaPlatDost->SetAsInteger(std::max(n, 0));
}
int TDmTRVKontrahent::GetTermPlatDost() { return Liczba(FTermPlatDost, 0, 9999); }
void TDmTRVKontrahent::SetTermPlatDost(int n) { UstawLiczbe(FTermPlatDost, n, 0, 9999); }
int TDmTRVKontrahent::GetCzasRealZam() { return Liczba(FCzasRealZam, 1, 9999); }
void TDmTRVKontrahent::SetCzasRealZam(int n) { UstawLiczbe(FCzasRealZam, n, 1, 9999); }
bool TDmTRVKontrahent::GetProducent() { return FProducent->GetAsInteger() != 0; }
void TDmTRVKontrahent::SetProducent(bool b) { UstawFlage(FProducent, b); }
bool TDmTRVKontrahent::GetOdbiorca() { return FOdbiorca->GetAsInteger() != 0; }

void TDmTRVKontrahent::SetOdbiorca(bool b) { UstawRodzajZCentrali(FOdbiorca, false, b); }

Extended TDmTRVKontrahent::GetRabatOdb() { return Rabat(FRabatOdb); }
void TDmTRVKontrahent::SetRabatOdb(Extended x) { UstawRabat(FRabatOdb, x); }
int TDmTRVKontrahent::GetFormaPlatOdb() { return std::max(FFormaPlatOdb->GetAsInteger(), 0); }
void TDmTRVKontrahent::SetFormaPlatOdb(int n) {
  if (CzyNowy() || GetFormaPlatOdb() != std::max(n, 0)) FFormaPlatOdb->SetAsInteger(std::max(n, 0));
}
int TDmTRVKontrahent::GetTermPlatOdb() { return Liczba(FTermPlatOdb, 0, 9999); }
void TDmTRVKontrahent::SetTermPlatOdb(int n) { UstawLiczbe(FTermPlatOdb, n, 0, 9999); }
Extended TDmTRVKontrahent::GetMaxKredyt() { return std::max<Extended>(KwotaZPola(FMaxKredyt), 0); }
void TDmTRVKontrahent::SetMaxKredyt(Extended x) {
  const Extended kwota = std::max<Extended>(x, 0);
  // Amounts are compared to two decimals, so 100.001 against a stored 100 is no change.
  if (CzyNowy() || PorownajZaokraglone(2, GetMaxKredyt(), kwota) != 0) UstawKwote(FMaxKredyt, kwota);
}
int TDmTRVKontrahent::GetMaxPoTermPlat() { return Liczba(FMaxPoTermPlat, -1, 9999); }
void TDmTRVKontrahent::SetMaxPoTermPlat(int n) { UstawLiczbe(FMaxPoTermPlat, n, -1, 9999); }

AnsiString TDmTRVKontrahent::GetKodKarty() { return Tekst(FKodKarty); }
AnsiString TDmTRVKontrahent::GetPoprzedniKodKarty() { return FKodKarty->GetPreviousString(); }
// A code typed as "0012" equals a stored "12" and leaves the record alone.
void TDmTRVKontrahent::SetKodKarty(const AnsiString& kod) {
  if (CzyNowy() || GetKodKarty() != NormalizujKodKarty(kod)) FKodKarty->SetAsString(NormalizujKodKarty(kod));
}
bool TDmTRVKontrahent::GetKartaAktywna() { return FKartaAktywna->GetAsInteger() != 0; }
void TDmTRVKontrahent::SetKartaAktywna(bool b) { UstawFlage(FKartaAktywna, b); }
TDateTime TDmTRVKontrahent::GetTermWaznKarty() { return FTermWaznKarty->GetAsDateTime(); }
// Keeps the day only. There is no comparison with the stored value, so each call writes the field.
void TDmTRVKontrahent::SetTermWaznKarty(TDateTime data) { FTermWaznKarty->SetAsDateTime(DateOf(data)); }
int TDmTRVKontrahent::GetPoziomRabatu() { return Liczba(FPoziomRabatu, 0, 9); }
void TDmTRVKontrahent::SetPoziomRabatu(int n) { UstawLiczbe(FPoziomRabatu, n, 0, 9); }
AnsiString TDmTRVKontrahent::GetNrAnalityki() { return Tekst(FNrAnalityki); }
void TDmTRVKontrahent::SetNrAnalityki(const AnsiString& tekst) { UstawTekst(FNrAnalityki, tekst); }
AnsiString TDmTRVKontrahent::GetKodKontr() { return Tekst(FKodKontr); }
void TDmTRVKontrahent::SetKodKontr(const AnsiString& tekst) { UstawTekst(FKodKontr, tekst); }
bool TDmTRVKontrahent::GetZakPracChron() { return FZakPracChron->GetAsInteger() != 0; }
void TDmTRVKontrahent::SetZakPracChron(bool b) { UstawFlage(FZakPracChron, b); }
bool TDmTRVKontrahent::GetAktywny() { return FAktywny->GetAsInteger() != 0; }
void TDmTRVKontrahent::SetAktywny(bool b) { UstawFlage(FAktywny, b); }

// ------------------------------------------------------------- Rezerwa1, Rezerwa2

void TDmTRVKontrahent::Rezerwa1(unsigned char& zakBrutto, unsigned char& zakPrzedRb, unsigned char& przeliczacVat,
                                unsigned char& poziomCen, Extended& punktyPocz) {
  ParsujRezerwa1(zakBrutto, zakPrzedRb, przeliczacVat, poziomCen, punktyPocz, Trim(FRezerwa1->GetAsString()));
}

// opcja must be 0 to 3. The points, option 4 of UstawRezerwa1, do not fit the byte array and have
// GetPunktyPocz.
unsigned char TDmTRVKontrahent::OpcjaRezerwy1(int opcja) {
  unsigned char w[4];
  Extended punkty;
  Rezerwa1(w[0], w[1], w[2], w[3], punkty);
  return w[opcja];
}

// Replaces one value (0 to 4 in the order of the text) and writes the
// whole text again.
void TDmTRVKontrahent::UstawRezerwa1(int opcja, Extended wartosc) {
  // All five values are read first, because the column can only be written as a whole. Anything
  // the text held besides the known words and the number is lost when it is rebuilt.
  unsigned char w[4];
  Extended punkty;
  Rezerwa1(w[0], w[1], w[2], w[3], punkty);
  if (opcja < 4) {
    // The value goes through a byte, so callers must pass whole numbers from 0 to 255.
    if (!CzyNowy() && w[opcja] == static_cast<unsigned char>(wartosc)) return;
    w[opcja] = static_cast<unsigned char>(wartosc);
  } else {
    // A stored record's value that reads the same leaves the text (NULL too).
    if (!CzyNowy() && TxfTools::Round(punkty - wartosc, 4) == 0) return;
    punkty = wartosc;
  }
  FRezerwa1->SetAsString(FormatujRezerwa1(w[0], w[1], w[2], w[3], punkty));
}

unsigned char TDmTRVKontrahent::GetZakBrutto() { return OpcjaRezerwy1(0); }
unsigned char TDmTRVKontrahent::GetZakPrzedRb() { return OpcjaRezerwy1(1); }
unsigned char TDmTRVKontrahent::GetZakPrzeliczacWStawkach() { return OpcjaRezerwy1(2); }
int TDmTRVKontrahent::GetPoziomCenSprzedazy() { return OpcjaRezerwy1(3); }

Extended TDmTRVKontrahent::GetPunktyPocz() {
  unsigned char w[4];
  Extended punkty;
  Rezerwa1(w[0], w[1], w[2], w[3], punkty);
  return punkty;
}

void TDmTRVKontrahent::SetZakBrutto(unsigned char n) { UstawRezerwa1(0, n); }
void TDmTRVKontrahent::SetZakPrzedRb(unsigned char n) { UstawRezerwa1(1, n); }
void TDmTRVKontrahent::SetZakPrzeliczacWStawkach(unsigned char n) { UstawRezerwa1(2, n); }
// Only levels 2, 3 and 4 have a word; another number leaves none and reads back as 1.
void TDmTRVKontrahent::SetPoziomCenSprzedazy(int n) { UstawRezerwa1(3, static_cast<unsigned char>(n)); }
void TDmTRVKontrahent::SetPunktyPocz(Extended x) { UstawRezerwa1(4, x); }

bool TDmTRVKontrahent::CzyZmienionoPunktyPocz() {
  unsigned char w[4];
  Extended poprzednie;
  // Parses the field's previous text by the same rules, so a change of other options in Rezerwa1
  // does not count as a change of points.
  ParsujRezerwa1(w[0], w[1], w[2], w[3], poprzednie, Trim(FRezerwa1->GetPreviousString()));
  return TxfTools::Round(poprzednie - GetPunktyPocz(), 4) != 0;
}

// Outside a shop network the answer is no, even when the text contains the word BlokDost.
bool TDmTRVKontrahent::GetBlokadaDostawcy() {
  int nrSklepu, ileSklepow;
  if (!Wykazy->CzyCentralaSieci(ileSklepow, false) && !Wykazy->CzySklepSieci(nrSklepu, ileSklepow, false))
    return false;
  bool blokada;
  int artCnt;
  ParsujRezerwa2(blokada, artCnt, Trim(FRezerwa2->GetAsString()));
  return blokada;
}

// The head office may change the block, a network shop only with database mode 6. In other cases
// the call returns without a change or an error.
void TDmTRVKontrahent::SetBlokadaDostawcy(bool b) {
  int nrSklepu, ileSklepow;
  bool wolno;
  if (Wykazy->CzyCentralaSieci(ileSklepow, false))
    wolno = true;
  else if (Wykazy->CzySklepSieci(nrSklepu, ileSklepow, false))
    wolno = Wykazy->Baza->GetTrybBazy() == 6;
  else
    wolno = false;
  if (!wolno) return;
  // Passes the current count along, because the block and the count share one text.
  FRezerwa2->SetAsString(FormatujRezerwa2(b, GetArtCnt()));
}

int TDmTRVKontrahent::GetArtCnt() {
  bool blokada;
  int artCnt;
  ParsujRezerwa2(blokada, artCnt, Trim(FRezerwa2->GetAsString()));
  return artCnt;
}

void TDmTRVKontrahent::SetArtCnt(int n) {
  bool blokada;
  int artCnt;
  // The block is taken from the text itself, not from GetBlokadaDostawcy: outside a network that
  // one answers no, and the word would be lost with the next count.
  ParsujRezerwa2(blokada, artCnt, Trim(FRezerwa2->GetAsString()));
  if (n == artCnt) return;
  FRezerwa2->SetAsString(FormatujRezerwa2(blokada, n));
  // Stays set until Wyczysc or Inicjuj clears it.
  ZmienionoArtCnt = true;
}

// ------------------------------------------------------------- shop

bool TDmTRVKontrahent::CzySklep() { return !FSklepId->GetIsNull(); }

void TDmTRVKontrahent::SetSklep(bool b) {
  if (!b) {
    // Only the id is cleared, which is enough for CzySklep to say no; the shop's other fields keep
    // their values.
    FSklepId->SetNull();
    return;
  }
  // A stored shop stays as it is read.
  if (!CzyNowy() && !FSklepId->GetIsNull()) return;
  // A new record's -1 becomes the new id when the contractor is saved.
  if (FSklepId->GetIsNull()) FSklepId->SetAsInteger(GetId());
  // Shop numbers start at 1, as in SetNrSklepu; a valid number already there is kept.
  if (FNrSklepu->GetAsInteger() < 1) FNrSklepu->SetAsInteger(1);
  if (FNrSeryjny->GetIsNull()) FNrSeryjny->SetAsString("");
}

// A shop has the same id as its contractor, as the join in PrzygotujOdczyt shows, so the
// contractor's id is returned.
int TDmTRVKontrahent::GetSklepId() { return CzySklep() ? GetId() : -1; }
int TDmTRVKontrahent::GetNrSklepu() { return FNrSklepu->GetAsInteger(); }
void TDmTRVKontrahent::SetNrSklepu(int n) { FNrSklepu->SetAsInteger(std::max(n, 1)); }
AnsiString TDmTRVKontrahent::GetNrSeryjny() { return Tekst(FNrSeryjny); }
void TDmTRVKontrahent::SetNrSeryjny(const AnsiString& tekst) { UstawTekst(FNrSeryjny, tekst); }
bool TDmTRVKontrahent::CzyBylImport() { return !FOstImport->GetIsNull(); }
TDateTime TDmTRVKontrahent::GetOstImport() { return FOstImport->GetAsDateTime(); }

// Gives a required import moment no later than the last import. An earlier day comes back at
// midnight, the same or a later day as the last import with its time.
TDateTime TDmTRVKontrahent::GetWymImport() {
  if (!CzyBylImport()) return 0;
  const TDateTime ost = GetOstImport();
  const TDateTime wym = DateOf(FWymImport->GetAsDateTime());
  return wym < DateOf(ost) ? wym : ost;
}

void TDmTRVKontrahent::SetWymImport(TDateTime data) {
  if (!CzyBylImport()) {
    FWymImport->SetNull();
    return;
  }
  const TDateTime ost = GetOstImport();
  // With the last import on the 10th at 14:30, asking for the 12th stores the 10th at 14:30, and
  // asking for the 8th stores the 8th at midnight.
  const TDateTime wym = DateOf(data) >= DateOf(ost) ? ost : DateOf(data);
  // The day shown kept: the stored value stays, NULL and its time included.
  if (DateOf(wym) == DateOf(GetWymImport())) return;
  FWymImport->SetAsDateTime(wym);
}

bool TDmTRVKontrahent::GetBilansOtwarcia(TDateTime& data, int& kolejny) {
  // Both results are set before any test, so a caller that gets false still has 0 and -1.
  data = 0;
  kolejny = -1;
  if (!CzyBylImport() || FDataBO->GetIsNull() || FKolejnyWDniuBO->GetIsNull()) return false;
  // Zero is a valid position within the day; only negative numbers mean there is no opening
  // balance.
  if (FKolejnyWDniuBO->GetAsInteger() < 0) return false;
  data = DateOf(FDataBO->GetAsDateTime());
  kolejny = FKolejnyWDniuBO->GetAsInteger();
  return true;
}

// Until the first import the answer is yes whatever the column holds, and the setter likewise
// stores yes then, ignoring its argument.
bool TDmTRVKontrahent::GetPelnyImport() { return !CzyBylImport() || FPelnyImport->GetAsInteger() != 0; }

void TDmTRVKontrahent::SetPelnyImport(bool b) { UstawFlage(FPelnyImport, !CzyBylImport() || b); }

bool TDmTRVKontrahent::CzyBylEksport() { return !FOstEksport->GetIsNull(); }
TDateTime TDmTRVKontrahent::GetOstEksport() { return FOstEksport->GetAsDateTime(); }
TDateTime TDmTRVKontrahent::GetPotwEksport() { return FPotwEksport->GetAsDateTime(); }

bool TDmTRVKontrahent::CzyJestMagId() { return FMagId != nullptr; }

int TDmTRVKontrahent::GetMagId() { return !FMagId || FMagId->GetIsNull() ? -1 : FMagId->GetAsInteger(); }

void TDmTRVKontrahent::SetMagId(int id) {
  // Without the column the call does nothing, and GetMagId goes on returning -1.
  if (!FMagId) return;
  if (id < 0)
    FMagId->SetNull();
  else
    FMagId->SetAsInteger(id);
}

unsigned char TDmTRVKontrahent::GetRola() {
  if (!FRola || FRola->GetIsNull()) return 0;
  const int r = FRola->GetAsInteger();
  // A number outside 0 to 2 reads as role 0.
  return r >= 0 && r <= 2 ? static_cast<unsigned char>(r) : 0;
}

void TDmTRVKontrahent::SetRola(unsigned char r) {
  if (FRola && (CzyNowy() || GetRola() != r)) FRola->SetAsInteger(r);
}

bool TDmTRVKontrahent::CzyJestKrajId() { return FKrajId != nullptr; }

int TDmTRVKontrahent::GetKrajId() { return !FKrajId || FKrajId->GetIsNull() ? -1 : FKrajId->GetAsInteger(); }

void TDmTRVKontrahent::SetKrajId(int id) {
  if (!FKrajId) return;
  if (id < 0)
    FKrajId->SetNull();
  else
    FKrajId->SetAsInteger(id);
}

// ------------------------------------------------------------- persons

int TDmTRVKontrahent::GetIloscOsob() { return Osoby->GetCount(); }

AnsiString TDmTRVKontrahent::GetOsoba(int i) {
  return i >= 0 && i < Osoby->GetCount() ? Osoby->GetStrings(i) : AnsiString();
}

// Returns the name's place in the sorted list, or -1 for a blank name. Indexes taken before the
// call may no longer fit.
int TDmTRVKontrahent::DodajOsobe(const AnsiString& nazwisko) {
  const AnsiString n = Trim(nazwisko);
  if (n.empty()) return -1;
  return Osoby->Add(n);
}

void TDmTRVKontrahent::UsunOsobe(int i) {
  if (i >= 0 && i < Osoby->GetCount()) Osoby->Delete(i);
}

// ------------------------------------------------------------- services

AnsiString TDmTRVKontrahent::GetTekstDok(unsigned char znaczenie) {
  // Several texts answer to two codes, for example 1 and 94 for the first transfer line. An
  // unlisted code gives an empty text.
  switch (znaczenie) {
    case 1:
    case 94:
      return GetNaPrzelewie1();
    case 2:
    case 95:
      return GetNaPrzelewie2();
    case 3:
    case 88:
      return GetNazwa();
    case 4:
    case 92:
      return GetAdres();
    // The label goes in only with its value: with both it reads "NIP: 1 Tel: 2", with the phone
    // alone "Tel: 2".
    case 5: {
      AnsiString tekst;
      const AnsiString nip = Trim(GetNIP()), telefon = Trim(GetTelefon());
      if (!nip.empty()) tekst = "NIP: " + nip;
      if (!telefon.empty()) {
        if (!tekst.empty()) tekst += " ";
        tekst += "Tel: " + telefon;
      }
      return tekst;
    }
    case 6: {
      AnsiString tekst = Trim(GetBank());
      const AnsiString konto = Trim(GetKonto());
      if (!konto.empty()) {
        if (!tekst.empty()) tekst += " ";
        tekst += konto;
      }
      return tekst;
    }
    case 89:
      return GetUlica();
    case 90:
      return GetKod();
    case 91:
      return GetMiasto();
    case 93:
      return GetNIP();
    default:
      return AnsiString();
  }
}

void TDmTRVKontrahent::OdczytajKCStatus(int& stan, TDateTime& data, bool& flagaC1, bool& flagaT, bool& flagaC2) {
  // A missing field is treated like an empty text. The call below needs its "::", as the plain
  // name would find this method instead of the free function.
  const AnsiString tekst = FKCStatus ? Trim(FKCStatus->GetAsString()) : AnsiString();
  ::OdczytajKCStatus(tekst, stan, data, flagaC1, flagaT, flagaC2);
}

bool TDmTRVKontrahent::CzyFormularzStalegoKlienta() { return Wykazy->GetParam(322, true)->GetAsInteger() != 0; }

namespace {

// Holds the function that makes the regular-customer form. Edytuj needs it only while
// TrybStalegoKlienta is on.
TTRVZaczep<TTRVFormularzStalegoKlienta> FormularzStalegoKlienta;

}  // namespace

TTRVFormularzStalegoKlienta UstawFormularzStalegoKlienta(TTRVFormularzStalegoKlienta utworz) {
  return FormularzStalegoKlienta.Ustaw(std::move(utworz));
}

// Without the regular-customer setting the base class does the editing. With it, two forms take
// turns on the same data until one closes with a result other than mrRetry.
bool TDmTRVKontrahent::Edytuj() {
  if (!CzyFormularzStalegoKlienta()) return TDmTRVElement::Edytuj();
  // Outlives the single forms, so a save made in one is passed to the next through UstawZapisano.
  bool zapisano = false;
  bool pierwszy = true;
  for (;;) {
    std::unique_ptr<TFmTRVFormularzElementu> formularz;
    // Asked anew in each turn. The loop itself does not change the mode, so a form that closes
    // with mrRetry must have switched it, or the same kind of form opens again.
    if (!TrybStalegoKlienta)
      formularz.reset(UtworzFormularz());
    else if (FormularzStalegoKlienta())
      formularz.reset(FormularzStalegoKlienta()(this));
    // Happens when the mode is on but no function has been set for the regular-customer form.
    if (!formularz) throw ETRVWDError(WD2029_BrakImplementacji, ClassName(), nullptr);
    if (zapisano) formularz->UstawZapisano();
    formularz->WczytajUstawienia();
    formularz->OdswiezKontrolki();
    // Back from the regular-customer form: on the customer tab.
    if (!pierwszy && !TrybStalegoKlienta)
      if (auto* f = dynamic_cast<TFmTRVFormularzKontrahenta*>(formularz.get())) f->PokazZakladkeOdbiorcy();
    const TModalResult wynik = formularz->ShowModal();
    // Done after each closing, before the form is destroyed, so its settings are kept on a switch
    // and on a cancel too.
    formularz->ZapiszUstawienia();
    if (formularz->Zapisano) zapisano = true;
    if (wynik != mrRetry) return wynik == mrOk;
    pierwszy = false;
  }
}
