/*
 * Holds what is known about the numbered rights: their names, their place in the rights grid, the
 * roles packed into pairs of bits and the rights that need another one. A user's rights travel as
 * one set of bits indexed by the right's number; they are read from the database or from a
 * TVelSetOfIntegers, corrected or queried here, and can be written back to such a set. Numbers
 * from outside are checked against TRVIloscUprawnien before they index anything. The grid's
 * parents are worked out once, on first use, from the order and indentation of its rows.
 */
#include "trvdb/Trvprawa.h"

#include "qx7data/Mconnect.h"
#include "qx7tools/Velcont.h"
#include "trvdb/Trvbaza.h"

#include <algorithm>
#include <array>
#include <functional>
#include <mutex>
#include <vector>

namespace {

// The position is the right's number, the same one that is stored in the database, so an entry put
// in the middle would shift the later names onto the wrong rights. If TRVIloscUprawnien grows
// without a new name here, the extra entries are null pointers, which NazwaUprawnienia would turn
// into a string.
const char* const kNazwy[TRVIloscUprawnien] = {
    "Administrator: użytkownicy i ich uprawnienia",                      // 0
    "Edycja słowników: magazyny, jednostki miar, waluty, kraje, urządzenia",  // 1
    "Uprawnienie nr 2",                                                    // 2
    "Uprawnienie nr 3",                                                    // 3
    "Uprawnienie nr 4",                                                    // 4
    "Uprawnienie nr 5",                                                    // 5
    "Uprawnienie nr 6",                                                    // 6
    "Edycja parametrów, kategorii i asortymentów towarów",                 // 7
    "Dostawcy narzucani sklepom",                                          // 8
    "Uprawnienie nr 9",                                                    // 9
    "Obroty, przyjęcia, wydania, stany w sklepach i historia cen towaru",  // 10
    "Edycja kartotek towarów i zmiany grupowe",                            // 11
    "Zakładanie kartotek towarów (bez prasy)",                             // 12
    "Podgląd cen zakupu i marż",                                           // 13
    "Edycja, usuwanie i przywracanie kontrahentów",                        // 14
    "Zakładanie kontrahentów wszystkich rodzajów",                         // 15
    "Zapis dokumentów w zamkniętym okresie",                               // 16
    "Uprawnienie nr 17",                                                   // 17
    "Sprzedaż na drukarce fiskalnej (kasjer druk-fiska)",                  // 18
    "Uprawnienie nr 19",                                                   // 19
    "Uprawnienie nr 20",                                                   // 20
    "Uprawnienie nr 21",                                                   // 21
    "Uprawnienie nr 22",                                                   // 22
    "Uprawnienie nr 23",                                                   // 23
    "Edycja wzorców dokumentów",                                           // 24
    "Uprawnienie nr 25",                                                   // 25
    "Podgląd stanów magazynowych",                                         // 26
    "Uprawnienie nr 27",                                                   // 27
    "Uprawnienie nr 28",                                                   // 28
    "Uprawnienie nr 29",                                                   // 29
    "Uprawnienie nr 30",                                                   // 30
    "Uprawnienie nr 31",                                                   // 31
    "Uprawnienie nr 32",                                                   // 32
    "Uprawnienie nr 33",                                                   // 33
    "Uprawnienie nr 34",                                                   // 34
    "Uprawnienie nr 35",                                                   // 35
    "Uprawnienie nr 36",                                                   // 36
    "Uprawnienie nr 37",                                                   // 37
    "Uprawnienie nr 38",                                                   // 38
    "Uprawnienie nr 39",                                                   // 39
    "Uprawnienie nr 40",                                                   // 40
    "Uprawnienie nr 41",                                                   // 41
    "Edycja kursów walut",                                                 // 42
    "Uprawnienie nr 43",                                                   // 43
    "Specjalne zasady cen i rabatów na kasach (1)",                        // 44
    "Specjalne zasady cen i rabatów na kasach (2)",                        // 45
    "Uprawnienie nr 46",                                                   // 46
    "Uprawnienie nr 47",                                                   // 47
    "Zaznaczanie urządzeń do harmonogramu i operacji automatycznych",      // 48
    "Uprawnienie nr 49",                                                   // 49
    "Uprawnienie nr 50",                                                   // 50
    "Uprawnienie nr 51",                                                   // 51
    "Uprawnienie nr 52",                                                   // 52
    "Uprawnienie nr 53",                                                   // 53
    "Uprawnienie nr 54",                                                   // 54
    "Wysyłanie towarów na urządzenia i asortymenty urządzeń",              // 55
    "Uprawnienie nr 56",                                                   // 56
    "Obsługa na kasach (kasjer)",                                          // 57
    "Rola użytkownika (bit 1)",                                            // 58
    "Rola użytkownika (bit 2)",                                            // 59
    "Logowanie do programów Tarvik",                                       // 60
    "Uprawnienie nr 61",                                                   // 61
    "Uprawnienie nr 62",                                                   // 62
    "Uprawnienie nr 63",                                                   // 63
    "Uprawnienie nr 64",                                                   // 64
    "Harmonogram zmian cen: dodawanie, zmiana, usuwanie",                  // 65
    "Uprawnienie nr 66",                                                   // 66
    "Zmiana ceny zakupu (ewidencyjnej)",                                   // 67
    "Zmiana wszystkich cen sprzedaży",                                     // 68
    "Uprawnienie nr 69",                                                   // 69
    "Uprawnienie nr 70",                                                   // 70
    "Uprawnienie nr 71",                                                   // 71
    "Rola kasjera (bit 1)",                                                // 72
    "Rola kasjera (bit 2)",                                                // 73
    "Uprawnienie nr 74",                                                   // 74
    "Uprawnienie nr 75",                                                   // 75
    "Początkowe punkty lojalnościowe",                                     // 76
    "Zmiana kodów dodatkowych towaru",                                     // 77
    "Zakładanie kartotek prasy",                                           // 78
    "Uprawnienie nr 79",                                                   // 79
    "Uprawnienie nr 80",                                                   // 80
    "Zakładanie producentów",                                              // 81
    "Zakładanie dostawców",                                                // 82
    "Zakładanie odbiorców",                                                // 83
    "Zakładanie stałych klientów",                                         // 84
    "Zakładanie sklepów",                                                  // 85
    "Zakładanie kontrahentów bez rodzaju",                                 // 86
    "Edycja ceny magazynowej",                                             // 87
    "Edycja stanów minimalnych i maksymalnych",                            // 88
    "Uprawnienie nr 89",                                                   // 89
    "Zmiana ceny detalicznej",                                             // 90
    "Zmiana ceny hurtowej",                                                // 91
    "Zmiana ceny nocnej",                                                  // 92
    "Zmiana ceny dodatkowej",                                              // 93
    "Zmiana stawki VAT towaru",                                            // 94
};

// The rights grid's rows in order, each with its indentation.
struct Wiersz {
  int nr, wciecie;
};
// The order carries the tree: a row's parent is the nearest earlier row with a smaller
// indentation. Moving a row can thus change its parent and those of the rows after it. The rights
// 17, 57 and 60 and the role bits 58, 59, 72 and 73 have no row.
const Wiersz kDrzewo[] = {
    {0, 0},   {1, 0},   {42, 16}, {2, 0},   {79, 16}, {3, 0},   {43, 0},  {4, 0},   {41, 0},  {5, 0},
    {47, 0},  {55, 0},  {6, 0},   {54, 0},  {48, 0},  {65, 0},  {7, 0},   {24, 0},  {53, 0},  {75, 0},
    {76, 0},  {8, 0},   {9, 0},   {10, 0},  {56, 16}, {66, 0},  {11, 0},  {77, 16}, {94, 16}, {68, 16},
    {90, 32}, {91, 32}, {92, 32}, {93, 32}, {67, 16}, {87, 16}, {88, 16}, {12, 16}, {78, 16}, {13, 32},
    {26, 32}, {89, 0},  {14, 0},  {15, 16}, {81, 32}, {82, 32}, {83, 32}, {84, 32}, {85, 32}, {86, 32},
    {44, 0},  {45, 0},  {52, 0},  {18, 0},  {64, 16}, {25, 0},  {16, 0},  {33, 16}, {27, 48}, {34, 16},
    {19, 32}, {28, 48}, {35, 16}, {20, 32}, {29, 48}, {36, 16}, {21, 32}, {46, 48}, {30, 48}, {37, 16},
    {22, 32}, {31, 48}, {38, 16}, {23, 32}, {32, 48}, {39, 16}, {40, 32}, {51, 16}, {50, 32}, {49, 48},
    {63, 16}, {80, 16}, {74, 32}, {62, 32}, {61, 48}, {71, 16}, {70, 32}, {69, 48},
};

// The same tree indexed by the right's number, so that a lookup need not search the rows.
struct Drzewo {
  std::array<int, TRVIloscUprawnien> wciecie{}, rodzic{}, pozycja{};
  Drzewo() {
    // Zero is a real right, so "no parent" has to be -1. Rights without a row keep this value, and
    // the indentation 0.
    rodzic.fill(-1);
    pozycja.fill(-1);
    const int n = static_cast<int>(std::size(kDrzewo));
    for (int i = 0; i < n; ++i) {
      const Wiersz& w = kDrzewo[i];
      wciecie[w.nr] = w.wciecie;
      pozycja[w.nr] = i;
      // Looks back for the first shallower row. For 26 (32) it passes 13 (32) and stops at 78
      // (16), so 78 is the parent. Levels may be skipped: 27 (48) follows 33 (16) directly and
      // gets 33. A row with indentation 0 finds none and stays at -1.
      for (int j = i - 1; j >= 0; --j)
        if (kDrzewo[j].wciecie < w.wciecie) {
          rodzic[w.nr] = kDrzewo[j].nr;
          break;
        }
    }
  }
};

const Drzewo& GetDrzewo() {
  // Built by the first caller; the language makes this initialisation safe between threads, and
  // the object is constant afterwards.
  static const Drzewo d;
  return d;
}

bool WZakresie(int nr) { return nr >= 0 && nr < TRVIloscUprawnien; }

// The rights that act only beside another: each takes effect only while the
// set holds one of the rights it needs. The goods card's stock grid (the
// warehouse price, the minimum and maximum stock) is written only on a card
// one may change: a saved card with 11, a new one with 11, 12 or 78.
struct Wymaganie {
  int nr;
  // One of the three is enough. Fill all three places, repeating a number if need be: a place left
  // out would be 0, which is itself a right, and holding it would then satisfy the requirement.
  std::array<int, 3> jedenZ;
};
// Kept apart from the grid because a parent does not express it: 87 stands under 11 there, yet 12
// or 78 serves as well.
const Wymaganie kWymagania[] = {
    {87, {11, 12, 78}},
    {88, {11, 12, 78}},
};

// Two bits give the roles 1 to 4, bit1 adding 1 and bit2 adding 2: only bit2 set gives 3. With
// neither set the role is 1, so there is no answer for "no role".
int DekodujRole(const TTRVUprawnienia& prawa, int bit1, int bit2) {
  return 1 + (prawa.test(bit1) ? 1 : 0) + (prawa.test(bit2) ? 2 : 0);
}

void ZakodujRole(TTRVUprawnienia& prawa, int rola, int bit1, int bit2) {
  // A role out of range goes to the nearest end: 0 is stored as 1 and 9 as 4. Role 3 becomes r =
  // 2, which clears bit1 and sets bit2, the reverse of DekodujRole. Both bits are written, so
  // nothing of the earlier role remains.
  const int r = std::clamp(rola, 1, 4) - 1;
  prawa.set(bit1, (r & 1) != 0);
  prawa.set(bit2, (r & 2) != 0);
}

}  // namespace

TTRVUprawnienia UprawnieniaZeZbioru(const TVelSetOfIntegers* zbior) {
  TTRVUprawnienia prawa;
  if (!zbior) return prawa;
  // Numbers that are no right are passed over, and a repeated one sets the same bit again. A null
  // set gives no rights.
  for (int i = 0; i < zbior->GetCount(); ++i)
    if (WZakresie(zbior->GetValues(i))) prawa.set(zbior->GetValues(i));
  return prawa;
}

void UprawnieniaDoZbioru(const TTRVUprawnienia& prawa, TVelSetOfIntegers* zbior) {
  if (!zbior) return;
  // The set is replaced, not added to: a number in it that is outside the range of rights is gone
  // afterwards. The rights are added in rising order.
  zbior->Clear();
  for (int nr = 0; nr < TRVIloscUprawnien; ++nr)
    if (prawa.test(nr)) zbior->Add(nr);
}

// The range is tested first, so a number such as the -1 from NadrzedneUprawnienie answers false
// and does not reach the bit test.
bool CzyMaUprawnienie(const TTRVUprawnienia& prawa, TTRVUprawnienie nr) { return WZakresie(nr) && prawa.test(nr); }

AnsiString NazwaUprawnienia(TTRVUprawnienie nr) { return WZakresie(nr) ? kNazwy[nr] : ""; }

bool CzyToJestUprawnienieKasowe(TTRVUprawnienie nr) {
  // A list kept by hand. The cashier's role takes up both 72 and 73, so the two belong here
  // together.
  return nr == 18 || nr == 44 || nr == 45 || nr == 57 || nr == 72 || nr == 73;
}

// Zero stands for a top row, for a right without a row and for a number out of range alike.
int WciecieUprawnienia(TTRVUprawnienie nr) { return WZakresie(nr) ? GetDrzewo().wciecie[nr] : 0; }

// A walk from parent to parent ends at -1, since a parent's row stands before its child's and no
// cycle can arise.
TTRVUprawnienie NadrzedneUprawnienie(TTRVUprawnienie nr) { return WZakresie(nr) ? GetDrzewo().rodzic[nr] : -1; }

// The answer does not depend on whether the right itself is held: an empty set gives 87 and 88,
// and a set with 12 gives nothing. Callers that want only the held ones must intersect it with
// prawa.
TTRVUprawnienia UprawnieniaBezZastosowania(const TTRVUprawnienia& prawa) {
  TTRVUprawnienia bez;
  for (const Wymaganie& w : kWymagania) {
    bool jest = false;
    for (int r : w.jedenZ) jest = jest || prawa.test(r);
    if (!jest) bez.set(w.nr);
  }
  return bez;
}

TTRVUprawnienia LogiczniePoprawUprawnienia(TTRVUprawnienia& prawa, const TTRVUprawnienia* poprzednie) {
  // Worked out once, before anything is removed. That is enough while no right in kWymagania is
  // itself a requirement of another; with such a chain, a removal could leave a further right
  // without effect.
  const TTRVUprawnienia bez = UprawnieniaBezZastosowania(prawa);
  // A right just ticked that cannot apply does not come in; a right held
  // already stays, whatever else changes.
  if (poprzednie) prawa &= ~(bez & ~*poprzednie);
  // Gives the rights that have no effect and are not held. Say poprzednie is {11, 87} and prawa
  // {87, 88}: bez is {87, 88}, the new 88 is taken out, 87 stays because it was held before, and
  // {88} is returned. With a null poprzednie nothing is taken out.
  return bez & ~prawa;
}

// The pairs 58, 59 and 72, 73 are written out in the decoding and the encoding functions alike; a
// change to one must be made in its counterpart.
int DekodujRoleUzytkownikaZUprawnien(const TTRVUprawnienia& prawa) { return DekodujRole(prawa, 58, 59); }
int DekodujRoleKasjeraZUprawnien(const TTRVUprawnienia& prawa) { return DekodujRole(prawa, 72, 73); }
void ZakodujRoleUzytkownikaDoUprawnien(TTRVUprawnienia& prawa, int rola) { ZakodujRole(prawa, rola, 58, 59); }
void ZakodujRoleKasjeraDoUprawnien(TTRVUprawnienia& prawa, int rola) { ZakodujRole(prawa, rola, 72, 73); }

// ------------------------------------------------------------ database

namespace {

// Runs a query and hands the first column of each row to kazda. The connection's gate stays locked
// throughout, so kazda should be short; being recursive, the gate lets the same thread use the
// connection again.
void Liczby(TMConnection* c, const std::string& sql, const std::vector<TMValue>& wartosci,
            const std::function<void(int64_t)>& kazda) {
  std::lock_guard<std::recursive_mutex> gate(c->Gate());
  auto st = c->Prepare(sql, true);
  // Values are bound by position, not by name, so wartosci must follow the order of the
  // parameters. Surplus values are ignored.
  for (int i = 0; i < st->ParamCount() && i < static_cast<int>(wartosci.size()); ++i) st->Bind(i, wartosci[i]);
  while (st->Step()) {
    TMValue v;
    st->Column(0, v);
    // NULL and text values are skipped without a word, and a fraction is cut off: 2.9 is passed on
    // as 2.
    if (v.kind == TMValue::Integer)
      kazda(v.i);
    else if (v.kind == TMValue::Float)
      kazda(static_cast<int64_t>(v.d));
  }
}

}  // namespace

void TTRVBazaDanych::WczytajUprawnieniaUzytkownika(TTRVUprawnienia& prawa, int sklepId, int uzId) {
  prawa.reset();
  auto dodaj = [&](int64_t r) {
    // Compared as 64 bits before any narrowing; through WZakresie, which takes an int, 4294967297
    // would typically arrive as 1 and grant that right.
    if (r >= 0 && r < TRVIloscUprawnien) prawa.set(static_cast<size_t>(r));
  };
  // A negative sklepId selects the rights in Uprawnienie; 0 already counts as a shop and reads
  // SklepUprawnienie, where uzId is matched with SklepUzId. Since prawa was cleared first, a user
  // without rows ends up with no rights.
  if (sklepId < 0)
    Liczby(GetPolaczenie(), "select Rodzaj from Uprawnienie where UzId = :UzId", {TMValue::OfInteger(uzId)}, dodaj);
  else
    Liczby(GetPolaczenie(), "select Rodzaj from SklepUprawnienie where SklepId = :SklepId and SklepUzId = :UzId",
           {TMValue::OfInteger(sklepId), TMValue::OfInteger(uzId)}, dodaj);
}

void TTRVBazaDanych::WczytajPrzydzialUzytkownikaDoMagazynow(TVelSetOfIntegers& magazyny, int sklepId, int uzId) {
  magazyny.Clear();
  // For a shop's user the result is an empty set, not the previous contents, because the clearing
  // comes before this return.
  if (sklepId >= 0) return;
  Liczby(GetPolaczenie(), "select Id from PowiazanieUz where UzId = :UzId and RodzajPow = 2000 order by rowid",
         {TMValue::OfInteger(uzId)}, [&](int64_t id) { magazyny.Add(static_cast<int>(id)); });
}
