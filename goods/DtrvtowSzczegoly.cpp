// The goods record's details: the article and unit lookups, stock per
// warehouse, the free central code, extra codes, parameter values,
// suppliers and the texts kept in Notatki.
#include "context/Dwykazy.h"
#include "context/Utrvkcen.h"
#include "contractors/Dtrvliko.h"
#include "framework/Dtrvelem.h"
#include "framework/Utrvipcw.h"
#include "framework/Utrvwder.h"
#include "framework/Utrvzacz.h"
#include "goods/Dtrvtow.h"
#include "goods/catalogue/Dtrvart.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Txftools.h"
#include "qx7tools/Txtools.h"
#include "qx7tools/Velcont.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/Finally.h"
#include "vcl/core/Utf8.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace utf8 = vcl::utf8;

namespace {

// One hook shared by all goods records. It starts empty, and DodajNowaJM gives up while it is.
TTRVZaczep<TTRVFabrykaJednostek> FabrykaJednostek;

// The most ids put in a single "in" list.
constexpr int MaksIdowNaListe = 255;
// The most characters one row of Notatki takes; longer texts are split over several rows.
constexpr int NotatkaDlugosc = 255;
// Two rows of 255, stored under Kolejnosc 0 and 22.
constexpr int NotatkiMaks = 510;
// Ten rows of 255, stored under Kolejnosc 12 to 21.
constexpr int AtrybutyMaks = 2550;

// "M.MagId in (...)" per 255 ids, joined by "or" (in parentheses when more
// than one); "" without ids.
AnsiString WarunekMagazynow(const TVelSetOfIntegers* magazyny) {
  // No set and an empty set mean the same: no condition, so every warehouse is selected.
  if (!magazyny || magazyny->GetCount() == 0) return "";
  std::vector<AnsiString> listy;
  // With 600 ids this makes three lists, of 255, 255 and 90.
  for (int od = 0; od < magazyny->GetCount(); od += MaksIdowNaListe) {
    TVelSetOfIntegers czesc(MaksIdowNaListe);
    for (int i = od; i < std::min(od + MaksIdowNaListe, magazyny->GetCount()); ++i) czesc.Add(magazyny->GetValues(i));
    listy.push_back("M.MagId in (\r\n" + ListaIdowNaTekst(&czesc, 1, 16) + ")\r\n");
  }
  if (listy.size() == 1) return listy[0];
  // The parentheses are needed because the caller may put the condition after "and", which binds
  // more tightly than "or".
  AnsiString w = "(";
  for (size_t i = 0; i < listy.size(); ++i) w += (i ? " or " : "") + listy[i];
  return w + ")\r\n";
}

// The ids the list's rows hold.
std::vector<int> IdyDostawcow(TDmTRVListaElementow* lista) {
  TVelSetOfIntegers idy(100);
  lista->GetIdy(&idy);
  std::vector<int> w;
  for (int i = 0; i < idy.GetCount(); ++i) w.push_back(idy.GetValues(i));
  return w;
}

}  // namespace

// Returns the factory that was set before, which lets a caller put it back.
TTRVFabrykaJednostek UstawFabrykeJednostek(TTRVFabrykaJednostek fabryka) {
  return FabrykaJednostek.Ustaw(std::move(fabryka));
}

// Builds the stock query with one row per warehouse, including those where the item has no stock
// row. The server kind only decides how the outer join is written.
AnsiString ZapytanieOStany(int towId, const TVelSetOfIntegers* magazyny, int rodzajSerwera) {
  const AnsiString warunek = WarunekMagazynow(magazyny);
  // An item not yet stored has no stock, so only the warehouses are listed, without the quantity
  // and price columns.
  if (towId < 0) {
    AnsiString sql = "select M.MagId, M.Nazwa\r\nfrom Magazyn M\r\n";
    if (!warunek.empty()) sql += "where " + warunek;
    return sql + "order by M.Nazwa asc";
  }
  const AnsiString id = IntToStr(towId);
  AnsiString sql = "select M.MagId, M.Nazwa, I.StanMag, I.BlokadaMag, I.CenaMag, I.StanMin, I.StanMax\r\n";
  if (rodzajSerwera >= 1 && rodzajSerwera <= 3) {
    // The item's id belongs in the join condition. In "where" it would drop the warehouses without
    // a stock row, which should come back with nulls.
    sql += "from Magazyn M left outer join Istw I on (M.MagId = I.MagId and I.TowId = " + id + ")\r\n";
    if (!warunek.empty()) sql += "where " + warunek;
  } else {
    // The older outer join notation for the other servers. It already uses "where", so the
    // warehouse condition is added with "and".
    sql += "from Magazyn M, Istw I\r\nwhere M.MagId *= I.MagId\r\nand I.TowId = " + id + "\r\n";
    if (!warunek.empty()) sql += "and   " + warunek;
  }
  return sql + "order by M.Nazwa asc";
}

// ------------------------------------------------------------ common

int TDmTRVTowar::BiezacyTowId() { return FTowId->GetIsNull() ? -1 : FTowId->GetAsInteger(); }

bool TDmTRVTowar::CzyKodyDod() {
  // Only types 0 and 3 have extra codes; for the others the code methods answer with defaults and
  // open nothing.
  const std::uint8_t typ = GetTypTowaru();
  return typ == 0 || typ == 3;
}

// Drops everything read on demand, so the next getter starts afresh. With przeczytane true the
// texts and costs count as already read and empty, and no query is made for them; with false they
// are read when first asked for.
void TDmTRVTowar::ZamknijSzczegoly(bool przeczytane) {
  FreeDataModule(Dostawcy);
  // Must be null after the free, because GetDostawcy builds a new list only then.
  Dostawcy = nullptr;
  for (TKMQuery* q : {QDodKody, QStany, QWartosci}) q->Close();
  StanyPozaFiltrem.clear();
  StanyPozaFiltremWczytane = false;
  Notatki.clear();
  UwagiDoDostaw.clear();
  Zdjecie.clear();
  Atrybuty.clear();
  NotatkiWczytane = UwagiWczytane = ZdjecieWczytane = AtrybutyWczytane = przeczytane;
  // Without a remembered original, NotatkaBezZmian is false for every text, so one that counts as
  // read is treated as changed.
  NotatkiOdczytane.clear();
  KosztTransportu = KosztPrzechowywania = KosztyInne = 0;
  KosztyWczytane = przeczytane;
  DostawcyZapisani.clear();
  WartosciOdczytane.Wyczysc();
  KosztyOdczytane.Wyczysc();
}

bool TDmTRVTowar::CzyZmieniony() {
  // Only open queries are asked, so the check itself never loads any details.
  if (QStany->GetActive() && QStany->GetUpdatesPending()) return true;
  if (QDodKody->GetActive() && QDodKody->GetUpdatesPending()) return true;
  if (Dostawcy && Dostawcy->Query->GetUpdatesPending()) return true;
  return TDmTRVElement::CzyZmieniony();
}

// ------------------------------------------------------------ lookups

void TDmTRVTowar::GetNazweArtykulu(AnsiString& nazwa) {
  nazwa = "";
  // Anything missing, be it the record, the article object or the id, gives an empty name.
  if (!Query->GetActive() || Query->GetIsEmpty() || !Artykul || FArtId->GetIsNull()) return;
  const int artId = FArtId->GetAsInteger();
  try {
    // Artykul serves as a cache of one: it is read again only when it holds another id or a new,
    // unsaved record.
    if (Artykul->CzyNowy() || Artykul->GetId() != artId) Artykul->Wczytaj(artId);
  } catch (const std::exception&) {
    // A failed read ends up as text in place of the name, and the exception goes no further.
    nazwa = "<błąd odczytu>";
    return;
  }
  nazwa = Artykul->GetNazwa();
}

void TDmTRVTowar::GetNazweJM(AnsiString& nazwa) {
  nazwa = "";
  if (!Query->GetActive() || Query->GetIsEmpty() || !Jednostka || FJMId->GetIsNull()) return;
  const int jmId = FJMId->GetAsInteger();
  try {
    TDmTRVElement* e = Jednostka->Element();
    // The same one-record cache as for the article, shared with GetPrecyzjeJM, so asking for name
    // and precision reads the unit once.
    if (e->CzyNowy() || e->GetId() != jmId) e->Wczytaj(jmId);
  } catch (const std::exception&) {
    nazwa = "<błąd odczytu>";
    return;
  }
  nazwa = Jednostka->GetNazwa();
}

int TDmTRVTowar::GetPrecyzjeJM() {
  // Three places are the fallback when no unit is known, and below when it can't be read.
  if (!Query->GetActive() || Query->GetIsEmpty() || !Jednostka || FJMId->GetIsNull()) return 3;
  const int jmId = FJMId->GetAsInteger();
  try {
    TDmTRVElement* e = Jednostka->Element();
    if (e->CzyNowy() || e->GetId() != jmId) e->Wczytaj(jmId);
  } catch (const std::exception&) {
    return 3;
  }
  return Jednostka->GetPrecyzja();
}

// ------------------------------------------------------------ stock

void TDmTRVTowar::OtworzStany() {
  // An open query is reused together with its unsaved edits, until ZamknijSzczegoly closes it.
  if (QStany->GetActive()) return;
  TVelSetOfIntegers magazyny(100);
  // A false answer empties the set, and ZapytanieOStany then adds no warehouse condition.
  if (!Wykazy->GetMagazynyUzytkownika(&magazyny)) magazyny.Clear();
  Wykazy->Baza->PowiazQuery(QStany);
  QStany->SetOpenEmpty(false);
  QStany->GetSQL()->SetText(ZapytanieOStany(BiezacyTowId(), &magazyny, Wykazy->Baza->RodzajSerwera()));
  QStany->Open();
}

// Sees only the warehouses in QStany; one left out by the user's filter gives 0, just like one
// without stock. GetStanMagazynuBezFiltra is the way round that.
Extended TDmTRVTowar::GetStanMagazynu(int magId, bool zBlokada) {
  if (magId < 0) return 0;
  OtworzStany();
  Extended wynik = 0;
  QStany->BeginScrollUpdate();
  // Ends the scroll block on every way out, including an exception or an early return.
  Finally koniec{[this] { QStany->EndScrollUpdate(); }};
  TMField* mag = QStany->FieldByName("MagId");
  TMField* stan = QStany->FieldByName("StanMag");
  TMField* blokada = QStany->FieldByName("BlokadaMag");
  for (QStany->First(); !QStany->GetEof(); QStany->Next()) {
    if (mag->GetIsNull() || mag->GetAsInteger() != magId) continue;
    wynik = IloscZPola(stan, true);
    if (zBlokada) wynik += IloscZPola(blokada, false);
    // The reservation is added to the stock, and rounding to 3 places removes the tail a sum of
    // fractions can leave.
    wynik = TxfTools::Round(wynik, 3);
  }
  return wynik;
}

// Adds up the warehouses in QStany only, and returns the sum unrounded.
Extended TDmTRVTowar::GetStanRazem() {
  OtworzStany();
  Extended suma = 0;
  QStany->BeginScrollUpdate();
  Finally koniec{[this] { QStany->EndScrollUpdate(); }};
  TMField* stan = QStany->FieldByName("StanMag");
  for (QStany->First(); !QStany->GetEof(); QStany->Next()) suma += IloscZPola(stan, true);
  return suma;
}

Extended TDmTRVTowar::GetBlokadaRazem() {
  OtworzStany();
  Extended suma = 0;
  QStany->BeginScrollUpdate();
  Finally koniec{[this] { QStany->EndScrollUpdate(); }};
  TMField* blokada = QStany->FieldByName("BlokadaMag");
  for (QStany->First(); !QStany->GetEof(); QStany->Next()) suma += IloscZPola(blokada, true);
  return suma;
}

Extended TDmTRVTowar::GetCenaMagMax() {
  OtworzStany();
  Extended maks = 0;
  {
    QStany->BeginScrollUpdate();
    Finally koniec{[this] { QStany->EndScrollUpdate(); }};
    TMField* cena = QStany->FieldByName("CenaMag");
    for (QStany->First(); !QStany->GetEof(); QStany->Next()) maks = std::max(maks, CenaZPola(cena));
  }
  // The record's own purchase price is the lower bound: stock prices 4.20 and 4.50 with CenaEw
  // 4.60 give 4.60. Without stock rows the result is CenaEw, unless that is negative.
  return std::max(maks, GetCenaEw());
}

Extended TDmTRVTowar::GetCenaMag(int magId) {
  OtworzStany();
  QStany->BeginScrollUpdate();
  Finally koniec{[this] { QStany->EndScrollUpdate(); }};
  TMField* mag = QStany->FieldByName("MagId");
  TMField* cena = QStany->FieldByName("CenaMag");
  for (QStany->First(); !QStany->GetEof(); QStany->Next())
    if (!mag->GetIsNull() && mag->GetAsInteger() == magId) return CenaZPola(cena);
  // A warehouse missing from QStany gives 0, the same as a stored price of 0.
  return 0;
}

namespace {

// Moves q to the row of warehouse magId; false when it has none.
bool NaMagazyn(TKMQuery* q, int magId) {
  // On success the query stays on the row found, which GetCenaMagBezFiltra relies on to read the
  // price. On failure it stands at the end.
  TMField* mag = q->FieldByName("MagId");
  for (q->First(); !q->GetEof(); q->Next())
    if (!mag->GetIsNull() && mag->GetAsInteger() == magId) return true;
  return false;
}

}  // namespace

// Reads all the item's stock rows once, whatever warehouses the user may see, and then searches
// that list. The pointer returned goes into the list, so it must not be kept past
// ZamknijSzczegoly; null means no stock row.
const TDmTRVTowar::TStanPozaFiltrem* TDmTRVTowar::StanPozaFiltrem(int magId) {
  if (!StanyPozaFiltremWczytane) {
    StanyPozaFiltrem.clear();
    const int towId = BiezacyTowId();
    // An item without an id has nothing to read, but still counts as read.
    if (towId >= 0) {
      auto q = OtworzZapytaniePrzewijane(
          Wykazy->Baza, "select MagId, StanMag, BlokadaMag, CenaMag from Istw\r\nwhere TowId = " + IntToStr(towId));
      for (; !q->GetEof(); q->Next()) {
        if (q->FieldByName("MagId")->GetIsNull()) continue;
        StanyPozaFiltrem.push_back(
            {q->FieldByName("MagId")->GetAsInteger(), IloscZPola(q->FieldByName("StanMag"), true),
             IloscZPola(q->FieldByName("BlokadaMag"), false), CenaZPola(q->FieldByName("CenaMag"))});
      }
    }
    // Set only after the whole read. If that throws, the next call tries again, and the clearing
    // above keeps half-read rows from being doubled.
    StanyPozaFiltremWczytane = true;
  }
  for (const TStanPozaFiltrem& s : StanyPozaFiltrem)
    if (s.MagId == magId) return &s;
  return nullptr;
}

Extended TDmTRVTowar::GetStanMagazynuBezFiltra(int magId, bool zBlokada) {
  if (magId < 0) return 0;
  OtworzStany();
  // QStany is tried first because it may hold unsaved edits; the unfiltered list is used only for
  // warehouses it lacks.
  bool wStanach = false;
  {
    QStany->BeginScrollUpdate();
    Finally koniec{[this] { QStany->EndScrollUpdate(); }};
    wStanach = NaMagazyn(QStany, magId);
  }
  // Called after the inner block, so the scroll block there has ended before this method opens its
  // own.
  if (wStanach) return GetStanMagazynu(magId, zBlokada);
  const TStanPozaFiltrem* s = StanPozaFiltrem(magId);
  if (!s) return 0;
  return TxfTools::Round(s->Stan + (zBlokada ? s->Blokada : 0), 3);
}

Extended TDmTRVTowar::GetCenaMagBezFiltra(int magId) {
  OtworzStany();
  {
    QStany->BeginScrollUpdate();
    Finally koniec{[this] { QStany->EndScrollUpdate(); }};
    // Read while the query still stands on the row that NaMagazyn found.
    if (NaMagazyn(QStany, magId)) return CenaZPola(QStany->FieldByName("CenaMag"));
  }
  const TStanPozaFiltrem* s = StanPozaFiltrem(magId);
  return s ? s->Cena : 0;
}

// ------------------------------------------------------------ free central code

void TDmTRVTowar::QCKUCacheCurrentValue(TMCustomDataSet* Sender) {
  // Half of the sort in PodajWolneCKU: keeps the trimmed code of the current row, against which
  // the compare handler then measures other rows.
  CKUBiezace = Trim((PoleCKU ? PoleCKU : Sender->FieldByName("CKU"))->GetAsString());
}

void TDmTRVTowar::QCKUCompareCurrentValue(TMCustomDataSet* Sender, unsigned char& Result) {
  const int r = AnsiCompareText(Trim((PoleCKU ? PoleCKU : Sender->FieldByName("CKU"))->GetAsString()), CKUBiezace);
  // The sort expects 0 for smaller, 1 for equal and 2 for greater.
  Result = r < 0 ? 0 : r == 0 ? 1 : 2;
}

// Finds the lowest unused six-digit number behind PrefixCKU. It fetches all central codes, sorts
// them and walks up until the numbers leave a gap.
void TDmTRVTowar::PodajWolneCKU(AnsiString& cku) {
  auto q = std::make_unique<TKMQuery>();
  // Declared after the query, so it runs before the query is destroyed, and PoleCKU never points
  // at a freed field.
  Finally sprzatanie{[this] { PoleCKU = nullptr; }};
  Wykazy->Baza->PowiazQuery(q.get());
  q->SetCachedUpdates(true);
  q->OnCacheCurrentValue = [this](TMCustomDataSet* s) { QCKUCacheCurrentValue(s); };
  q->OnCompareCurrentValue = [this](TMCustomDataSet* s, unsigned char& r) { QCKUCompareCurrentValue(s, r); };
  q->GetSQL()->SetText("/* Wyszukiwanie wolnego kodu CKU */\r\nselect CKU from Towar where CKU <> '' order by CKU");
  q->Open();
  q->FetchAll();
  PoleCKU = q->FieldByName("CKU");
  // The walk needs the codes trimmed and in the order of AnsiCompareText, which the server's own
  // ordering need not give.
  q->QuickSort();
  const int p = static_cast<int>(utf8::Length(PrefixCKU));
  int ostatni = 0;
  int wolny = -1;
  for (q->First(); !q->GetEof(); q->Next()) {
    const AnsiString kod = Trim(PoleCKU->GetAsString());
    if (p > 0 && TxTools::NCompare(kod, PrefixCKU, p, true) != 0) continue;
    // Takes the six characters behind the prefix; if they are not all digits, the code takes no
    // part in the numbering.
    const AnsiString cyfry = utf8::Mid(kod, p, 6);
    if (utf8::Length(cyfry) != 6 || !std::all_of(cyfry.begin(), cyfry.end(), [](char c) { return c >= '0' && c <= '9'; }))
      continue;
    const int n = std::stoi(cyfry);
    // After 000001 and 000002 a 000005 leaves a gap, so 3 is taken. Starting from 0 makes 1 the
    // first candidate, and a repeated number opens no gap.
    if (ostatni + 1 < n) {
      wolny = ostatni + 1;
      break;
    }
    ostatni = n;
  }
  // No gap found: the number after the last one, or 1 when no code matched.
  if (wolny < 0) wolny = ostatni + 1;
  // The highest number given out is 999998; beyond it the empty text tells the caller that none is
  // free.
  if (wolny > 999998) {
    cku = "";
    return;
  }
  // Pads the number to six digits, so 3 becomes 000003 behind the prefix.
  cku = Trim(PrefixCKU + TxTools::PadLeft(IntToStr(wolny), U'0', 6, 6));
}

// ------------------------------------------------------------ extra codes

void TDmTRVTowar::OtworzKodyDod() {
  if (QDodKody->GetActive()) return;
  Wykazy->Baza->PowiazQuery(QDodKody);
  const int towId = BiezacyTowId();
  // A new item gets an empty set without any SQL, so codes can be worked on before the item has an
  // id.
  if (towId < 0) {
    QDodKody->GetSQL()->Clear();
    QDodKody->SetOpenEmpty(true);
  } else {
    QDodKody->SetOpenEmpty(false);
    // Wyslany counts the KasTow rows that carry the code and whose FlagaExp is not -1. It is a
    // value from the moment of opening, which CzyKodDodWyslany reads.
    QDodKody->GetSQL()->SetText(
        "select Kolejnosc, Skrot, Kod, PoziomCen, PrefPLU, IleWKodzie,\r\n"
        " (select count(*) from KasTow\r\n"
        "  where KodWyslany = KodDod.Kod\r\n"
        "  and   FlagaExp <> -1\r\n"
        ") as Wyslany\r\n"
        "from KodDod\r\n"
        "where TowId = " +
        IntToStr(towId) + "\r\norder by Kolejnosc asc");
  }
  QDodKody->Open();
}

int TDmTRVTowar::GetIloscKodowDod() {
  if (!CzyKodyDod()) return 0;
  OtworzKodyDod();
  return QDodKody->GetCount();
}

bool TDmTRVTowar::NaKodDod(int i) {
  QDodKody->SetPosition(i);
  // A position past the last row is not reached, so comparing afterwards tells whether row i
  // exists.
  return QDodKody->GetPosition() == i;
}

// Here and in the methods below i is the row's position counted from 0, not its Kolejnosc. A row
// that does not exist gives the default value, here an empty text.
void TDmTRVTowar::GetKodDod(int i, AnsiString& kod) {
  kod = "";
  if (i < 0 || !CzyKodyDod()) return;
  OtworzKodyDod();
  QDodKody->BeginScrollUpdate();
  Finally koniec{[this] { QDodKody->EndScrollUpdate(); }};
  if (NaKodDod(i)) kod = Trim(QDodKody->FieldByName("Kod")->GetAsString());
}

void TDmTRVTowar::GetSkrotKoduDod(int i, AnsiString& skrot) {
  skrot = "";
  if (i < 0 || !CzyKodyDod()) return;
  OtworzKodyDod();
  QDodKody->BeginScrollUpdate();
  Finally koniec{[this] { QDodKody->EndScrollUpdate(); }};
  if (NaKodDod(i)) skrot = Trim(QDodKody->FieldByName("Skrot")->GetAsString());
}

int TDmTRVTowar::GetPrefPLUKoduDod(int i) {
  if (i < 0 || !CzyKodyDod()) return 0;
  OtworzKodyDod();
  QDodKody->BeginScrollUpdate();
  Finally koniec{[this] { QDodKody->EndScrollUpdate(); }};
  // A stored value outside six digits is brought into range: -5 reads as 0 and 1000000 as 999999.
  return NaKodDod(i) ? std::clamp(QDodKody->FieldByName("PrefPLU")->GetAsInteger(), 0, 999999) : 0;
}

std::uint8_t TDmTRVTowar::GetPoziomCenKoduDod(int i) {
  if (i < 0 || !CzyKodyDod()) return 1;
  OtworzKodyDod();
  QDodKody->BeginScrollUpdate();
  Finally koniec{[this] { QDodKody->EndScrollUpdate(); }};
  if (!NaKodDod(i)) return 1;
  const int p = QDodKody->FieldByName("PoziomCen")->GetAsInteger();
  // Only 2, 3 and 4 are taken as they are; anything else, such as 0 or 5, reads as level 1.
  return p >= 2 && p <= 4 ? static_cast<std::uint8_t>(p) : 1;
}

Extended TDmTRVTowar::GetIleWKodzieDod(int i) {
  if (i < 0 || !CzyKodyDod()) return 1;
  OtworzKodyDod();
  QDodKody->BeginScrollUpdate();
  Finally koniec{[this] { QDodKody->EndScrollUpdate(); }};
  if (!NaKodDod(i)) return 1;
  const Extended ile = IloscZPola(QDodKody->FieldByName("IleWKodzie"), false);
  // A code stands for at least some quantity, so zero or less reads as 1.
  return ile > 0 ? ile : 1;
}

// The common frame of the setters and the delete: it moves to the row, checks it if asked, then
// runs zmiana on the current row. A missing row or an item type without codes is passed over
// silently.
void TDmTRVTowar::ZmienKodDod(int i, bool sprawdzCentralny, const std::function<void()>& zmiana) {
  if (i < 0 || !CzyKodyDod()) return;
  OtworzKodyDod();
  QDodKody->BeginUpdate();
  Finally koniec{[this] { QDodKody->EndUpdate(); }};
  if (!NaKodDod(i)) return;
  // The check asks the database, so it needs a stored item, and it applies only while ZarzTowK is
  // on. It throws before zmiana, which leaves the row untouched.
  if (sprawdzCentralny && BiezacyTowId() >= 0 && Wykazy->KontrolaCentralna && Wykazy->KontrolaCentralna->ZarzTowK)
    SprawdzKodDodNieCentralny();
  zmiana();
}

void TDmTRVTowar::SetPrefPLUKoduDod(int i, int plu, bool sprawdzCentralny) {
  ZmienKodDod(i, sprawdzCentralny,
              [&] { QDodKody->FieldByName("PrefPLU")->SetAsInteger(std::clamp(plu, 0, 999999)); });
}

void TDmTRVTowar::SetPoziomCenKoduDod(int i, std::uint8_t poziom, bool sprawdzCentralny) {
  // An unknown level is stored as 1, matching what GetPoziomCenKoduDod would read.
  ZmienKodDod(i, sprawdzCentralny,
              [&] { QDodKody->FieldByName("PoziomCen")->SetAsInteger(poziom >= 1 && poziom <= 4 ? poziom : 1); });
}

void TDmTRVTowar::SetIleWKodzieDod(int i, Extended ile, bool sprawdzCentralny) {
  ZmienKodDod(i, sprawdzCentralny, [&] { UstawIlosc(QDodKody->FieldByName("IleWKodzie"), ile > 0 ? ile : 1); });
}

void TDmTRVTowar::UsunKodDod(int i, bool sprawdzCentralny) {
  // Removes the row from the open set; the row in KodDod is deleted by QDodKodyUpdateRecord.
  ZmienKodDod(i, sprawdzCentralny, [&] { QDodKody->Delete(); });
}

bool TDmTRVTowar::CzyKodDodZapisany(int i) {
  if (i < 0 || !CzyKodyDod()) return false;
  OtworzKodyDod();
  QDodKody->BeginScrollUpdate();
  Finally koniec{[this] { QDodKody->EndScrollUpdate(); }};
  // A row added since the codes were opened is not yet in the database.
  return NaKodDod(i) && !QDodKody->GetIsRecordInserted();
}

bool TDmTRVTowar::CzyKodDodWyslany(int i) {
  if (i < 0 || !CzyKodyDod()) return false;
  OtworzKodyDod();
  QDodKody->BeginScrollUpdate();
  Finally koniec{[this] { QDodKody->EndScrollUpdate(); }};
  return NaKodDod(i) && !QDodKody->GetIsRecordInserted() && QDodKody->FieldByName("Wyslany")->GetAsInteger() > 0;
}

void TDmTRVTowar::SprawdzKodDodNieCentralny() {
  // Works on the current row, so the caller must have positioned QDodKody first.
  TMField* kod = QDodKody->FieldByName("Kod");
  auto q = std::make_unique<TKMQuery>();
  Wykazy->Baza->PowiazQuery(q.get());
  q->SetForwardOnly(true);
  q->GetSQL()->SetText("select TypKodu from KodDod\r\nwhere TowId = " + IntToStr(BiezacyTowId()) +
                       "\r\nand   Kod = " + kod->ToStringSQL(-1) + "\r\n");
  q->Open();
  // A stored row with TypKodu -1 stops the change with an error naming the code; a null type does
  // not.
  for (q->First(); !q->GetEof(); q->Next())
    if (!q->GetField(0)->GetIsNull() && q->GetField(0)->GetAsInteger() == -1)
      throw ETRVWDError(2933, Trim(kod->GetAsString()));
}

// Handles kind 2 only, the deleted rows, and leaves UpdateAction alone for the others.
void TDmTRVTowar::QDodKodyUpdateRecord(TMCustomDataSet* DataSet, int UpdateKind, int& UpdateAction) {
  if (UpdateKind != 2) return;
  TMField* kod = DataSet->FieldByName("Kod");
  // The row is being deleted, so its code and Kolejnosc are taken from the previous values.
  const AnsiString stary = kod->GetPreviousString();
  int wyslany = 0;
  {
    auto q = std::make_unique<TKMQuery>();
    Wykazy->Baza->PowiazQuery(q.get());
    // Counts again at the moment of saving, since the Wyslany column dates from when the codes
    // were opened.
    q->GetSQL()->SetText("select count(*) as Wyslany from KasTow\r\nwhere KodWyslany = " +
                         TxTools::ToDBField(Trim(stary), -1) + "\r\nand   FlagaExp <> -1");
    q->Open();
    wyslany = q->GetIsEmpty() ? 0 : q->GetField(0)->GetAsInteger();
  }
  // A code still counted in KasTow is kept: the method leaves before the delete and nothing is
  // registered.
  if (wyslany > 0) {
    UpdateAction = 2;
    return;
  }
  UpdateAction = 0;
  const int towId = BiezacyTowId();
  Wykazy->Baza->ExecSQL("delete from KodDod where TowId = " + IntToStr(towId) +
                        " and Kolejnosc = " + IntToStr(DataSet->FieldByName("Kolejnosc")->GetPreviousInteger()));
  // Comes after the delete, so a failed one is not registered as a change.
  Wykazy->Baza->RejestrujZmiane(217, stary, 9, towId, -1, "");
}

// Keeps the ordering code equal to one of the extra codes, and empties it when none matches or the
// item type has no codes.
void TDmTRVTowar::PoprawKodDlaZamowien() {
  AnsiString biezacy;
  GetKodDlaZamowien(biezacy);
  AnsiString nowy;
  if (CzyKodyDod()) {
    const int ile = GetIloscKodowDod();
    for (int i = 0; i < ile; ++i) {
      AnsiString kod;
      GetKodDod(i, kod);
      // Letter case is ignored, but the list's spelling wins: with ab1 set and AB1 in the list,
      // AB1 is stored.
      if (AnsiCompareText(kod, biezacy) == 0) {
        nowy = kod;
        break;
      }
    }
  }
  if (nowy != biezacy) SetKodDlaZamowien(nowy);
}

// ------------------------------------------------------------ parameter values

void TDmTRVTowar::OtworzWartosciParametrow() {
  if (QWartosci->GetActive()) return;
  Wykazy->Baza->PowiazQuery(QWartosci);
  const int towId = BiezacyTowId();
  if (towId < 0) {
    QWartosci->GetSQL()->Clear();
    QWartosci->SetOpenEmpty(true);
  } else {
    QWartosci->SetOpenEmpty(false);
    QWartosci->GetSQL()->SetText("select ParId, Wartosc\r\nfrom TowWartosc\r\nwhere TowId = " + IntToStr(towId) +
                                 "\r\norder by ParId asc");
  }
  QWartosci->Open();
  // Remembers the rows as read, as the base for telling later what has changed.
  WartosciOdczytane.Przyjmij(WierszeWartosci());
}

// Turns the rows into texts keyed by the condition that finds each one: parameter 7 with value 3
// gives "ParId = 7" and "7, 3". It moves the query's position, and a closed query gives no rows.
TTRVWierszePodzbioru TDmTRVTowar::WierszeWartosci() {
  TTRVWierszePodzbioru wiersze;
  if (!QWartosci->GetActive()) return wiersze;
  TMField* par = QWartosci->FieldByName("ParId");
  TMField* wartosc = QWartosci->FieldByName("Wartosc");
  for (int i = 0; i < QWartosci->GetCount(); ++i) {
    QWartosci->SetPosition(i);
    wiersze["ParId = " + par->ToIntegerSQL()] = par->ToIntegerSQL() + ", " + wartosc->ToIntegerSQL();
  }
  return wiersze;
}

// The result tells a missing row from a stored 0, since wartosc is 0 in both cases.
bool TDmTRVTowar::ZnajdzWartoscParametru(int parId, int& wartosc) {
  wartosc = 0;
  OtworzWartosciParametrow();
  TMField* par = QWartosci->FieldByName("ParId");
  for (QWartosci->First(); !QWartosci->GetEof(); QWartosci->Next())
    if (par->GetAsInteger() == parId) {
      wartosc = QWartosci->FieldByName("Wartosc")->GetAsInteger();
      return true;
    }
  return false;
}

int TDmTRVTowar::GetWartoscParametru(int parId) {
  int w = 0;
  ZnajdzWartoscParametru(parId, w);
  return w;
}

void TDmTRVTowar::SetWartoscParametru(int parId, int wartosc) {
  OtworzWartosciParametrow();
  TMField* par = QWartosci->FieldByName("ParId");
  for (QWartosci->First(); !QWartosci->GetEof(); QWartosci->Next())
    if (par->GetAsInteger() == parId) {
      // A value that reads as stored is left (a NULL stays).
      TMField* w = QWartosci->FieldByName("Wartosc");
      if (w->GetAsInteger() != wartosc) w->SetAsInteger(wartosc);
      return;
    }
  // No row for this parameter yet, so one is added, even for the value 0.
  QWartosci->Append();
  par->SetAsInteger(parId);
  QWartosci->FieldByName("Wartosc")->SetAsInteger(wartosc);
}

void TDmTRVTowar::UsunParametrySpozaZbioru(TVelSetOfIntegers* parIdy) {
  OtworzWartosciParametrow();
  TMField* par = QWartosci->FieldByName("ParId");
  QWartosci->First();
  // Deleting brings the following row under the cursor, so only a kept row calls Next. A null set
  // keeps nothing.
  while (!QWartosci->GetEof()) {
    if (parIdy && parIdy->Contains(par->GetAsInteger()))
      QWartosci->Next();
    else
      QWartosci->Delete();
  }
}

void TDmTRVTowar::GetParametry(TVelSetOfIntegers* parIdy) {
  parIdy->Clear();
  OtworzWartosciParametrow();
  TMField* par = QWartosci->FieldByName("ParId");
  for (QWartosci->First(); !QWartosci->GetEof(); QWartosci->Next()) parIdy->Add(par->GetAsInteger());
}

// ------------------------------------------------------------ suppliers

TDmTRVListaKontrahentow* TDmTRVTowar::GetDostawcy() {
  // Built on first use and owned by this record until ZamknijSzczegoly frees it.
  if (Dostawcy) return Dostawcy;
  TDmTRVListaKontrahentow* lista = CreateDataModule<TDmTRVListaKontrahentow>(nullptr, false, Wykazy);
  try {
    // The filters are set to let everything through, so that only the item's id narrows the list.
    lista->FiltrAktywni = 0;
    lista->UstawRodzaj(1);
    lista->TylkoStali = false;
    lista->FiltrNazwa = lista->FiltrUlica = lista->FiltrMiasto = "";
    lista->UstawSortowanie("Nazwa");
    lista->UstawRosnaco(true);
    // A refresh shows the stored suppliers again; emptying the list (a copy
    // from another item) leaves what it showed before.
    lista->OnPoOdswiezeniu = [this](TDmTRVListaElementow* l, bool pelne) {
      // Only a full refresh replaces the remembered suppliers; a partial one leaves both
      // collections alone.
      if (!pelne) return;
      DostawcyPokazani = IdyDostawcow(l);
      DostawcyZapisani.clear();
      for (const int id : DostawcyPokazani)
        if (id >= 0) DostawcyZapisani.insert(id);
    };
    DostawcyPokazani.clear();
    DostawcyZapisani.clear();
    const int towId = BiezacyTowId();
    // A new item has no stored suppliers, so the list opens empty without being refreshed.
    if (towId < 0) {
      lista->OtworzPusta();
    } else {
      lista->FiltrTowId = towId;
      lista->BezDostawcowTowaru = false;
      lista->Odswiez();
    }
  } catch (...) {
    // The list reaches the member only once it has opened. After a failure it is freed here,
    // Dostawcy stays null and the next call tries again.
    FreeDataModule(lista);
    throw;
  }
  Dostawcy = lista;
  return Dostawcy;
}

// ------------------------------------------------------------ notes

AnsiString TDmTRVTowar::CzytajNotatke(const AnsiString& warunek, bool zlacz, bool przytnij) {
  auto q = std::make_unique<TKMQuery>();
  Wykazy->Baza->PowiazQuery(q.get());
  // Despite its name, warunek holds the whole select, which must return a Tekst column.
  q->GetSQL()->SetText(warunek);
  q->Open();
  AnsiString tekst;
  for (q->First(); !q->GetEof(); q->Next()) {
    // Joined without a separator, because the rows are pieces cut from one text at fixed lengths.
    tekst += q->FieldByName("Tekst")->GetAsString();
    if (!zlacz) break;
  }
  return przytnij ? Trim(tekst) : tekst;
}

// Reads a stored record's text once and remembers the original under the address of tekst. The
// caller must therefore pass the member itself, since a local copy would never be found again.
void TDmTRVTowar::CzytajNotatkeRaz(AnsiString& tekst, bool& wczytana, const std::function<AnsiString()>& czytaj) {
  if (!CzyNowy() && !wczytana) {
    // Empty should the read fail.
    tekst = "";
    tekst = czytaj();
    // Not reached when the read throws; wczytana then stays false too, and the next getter reads
    // again.
    NotatkiOdczytane[&tekst] = tekst;
  }
  wczytana = true;
}

bool TDmTRVTowar::NotatkaBezZmian(const AnsiString& tekst) const {
  const auto o = NotatkiOdczytane.find(&tekst);
  // A text with no remembered original, one set before it was ever read, counts as changed and
  // gets saved.
  return o != NotatkiOdczytane.end() && o->second == tekst;
}

bool TDmTRVTowar::NotatkaZmieniona(const AnsiString& tekst, bool wczytana) const {
  // A text neither read nor set can't have changed, so it is not loaded just to find out.
  return wczytana && !NotatkaBezZmian(tekst);
}

void TDmTRVTowar::GetNotatki(AnsiString& tekst) {
  CzytajNotatkeRaz(Notatki, NotatkiWczytane, [this] {
    // Row 22 continues row 0, so the order by Kolejnosc is what puts the two halves together
    // correctly.
    return CzytajNotatke("select Tekst from Notatki\r\nwhere TowId = " + IntToStr(BiezacyTowId()) +
                             "\r\nand   Kolejnosc in (0,22)\r\norder by Kolejnosc asc",
                         true, true);
  });
  tekst = Notatki;
}

void TDmTRVTowar::SetNotatki(const AnsiString& tekst) {
  Notatki = ObetnijTekst(tekst, NotatkiMaks);
  // Marks the text as present, so a later GetNotatki does not replace it with the stored one.
  NotatkiWczytane = true;
}

void TDmTRVTowar::GetUwagiDoDostaw(AnsiString& tekst) {
  CzytajNotatkeRaz(UwagiDoDostaw, UwagiWczytane, [this] {
    return CzytajNotatke(
        "select Tekst from Notatki\r\nwhere TowId = " + IntToStr(BiezacyTowId()) + "\r\nand   Kolejnosc = 1\r\n", false,
        true);
  });
  tekst = UwagiDoDostaw;
}

void TDmTRVTowar::SetUwagiDoDostaw(const AnsiString& tekst) {
  // This text has a single row, Kolejnosc 1, hence the limit of 255.
  UwagiDoDostaw = ObetnijTekst(tekst, NotatkaDlugosc);
  UwagiWczytane = true;
}

void TDmTRVTowar::GetZdjecie(AnsiString& tekst) {
  CzytajNotatkeRaz(Zdjecie, ZdjecieWczytane, [this] {
    return CzytajNotatke(
        "select Tekst from Notatki\r\nwhere TowId = " + IntToStr(BiezacyTowId()) + "\r\nand   Kolejnosc = 3\r\n", false,
        true);
  });
  tekst = Zdjecie;
}

void TDmTRVTowar::SetZdjecie(const AnsiString& tekst) {
  // Also a single row, under Kolejnosc 3, with the same limit.
  Zdjecie = ObetnijTekst(tekst, NotatkaDlugosc);
  ZdjecieWczytane = true;
}

void TDmTRVTowar::GetAtrybuty(AnsiString& tekst) {
  CzytajNotatkeRaz(Atrybuty, AtrybutyWczytane, [this] {
    // Up to ten rows are joined untrimmed, so spaces at the ends of the text are kept.
    return CzytajNotatke("select Tekst, Kolejnosc from Notatki\r\nwhere TowId = " + IntToStr(BiezacyTowId()) +
                             "\r\nand   Kolejnosc >= 12\r\nand   Kolejnosc <= 21\r\norder by Kolejnosc",
                         true, false);
  });
  tekst = Atrybuty;
}

void TDmTRVTowar::SetAtrybuty(const AnsiString& tekst) {
  // Trimmed only when it has to be cut: 2600 characters lose the last 50, while a shorter text
  // keeps its spaces.
  Atrybuty = utf8::Length(tekst) > AtrybutyMaks ? Trim(utf8::Left(tekst, AtrybutyMaks)) : tekst;
}

void TDmTRVTowar::WczytajKoszty() {
  if (CzyNowy()) {
    // A new record has no stored costs, so the current values stand.
    KosztyWczytane = true;
    return;
  }
  if (KosztyWczytane) return;
  KosztTransportu = KosztPrzechowywania = KosztyInne = 0;
  auto q = std::make_unique<TKMQuery>();
  Wykazy->Baza->PowiazQuery(q.get());
  q->GetSQL()->SetText("select Tekst, Kolejnosc from Notatki\r\nwhere TowId = " + IntToStr(BiezacyTowId()) +
                       "\r\nand   Kolejnosc in (24,25, 26)\r\norder by Kolejnosc");
  q->Open();
  for (q->First(); !q->GetEof(); q->Next()) {
    const AnsiString t = q->FieldByName("Tekst")->GetAsString();
    // An empty text leaves that cost at 0.
    if (t.empty()) continue;
    const Extended x = TxfTools::ParseDBField(t);
    switch (q->FieldByName("Kolejnosc")->GetAsInteger()) {
      case 24: KosztTransportu = x; break;
      case 25: KosztPrzechowywania = x; break;
      case 26: KosztyInne = x; break;
      default: break;
    }
  }
  KosztyWczytane = true;
  // The original is kept in the form it would be saved in, so later comparisons see the same
  // rounding.
  KosztyOdczytane.Przyjmij(WierszeKosztow());
}

bool TDmTRVTowar::KosztyZmienione() const {
  // Compares the rows to be written, not the numbers, so a change that vanishes at 4 places, such
  // as 1.23 to 1.23001, is none.
  return KosztyWczytane && WierszeKosztow() != KosztyOdczytane.GetWczytane();
}

Extended TDmTRVTowar::GetKosztTransportu() {
  WczytajKoszty();
  return KosztTransportu;
}

Extended TDmTRVTowar::GetKosztPrzechowywania() {
  WczytajKoszty();
  return KosztPrzechowywania;
}

Extended TDmTRVTowar::GetKosztyInne() {
  WczytajKoszty();
  return KosztyInne;
}

// The condition is added behind the item's id, so it must begin with "and".
void TDmTRVTowar::UsunNotatki(int towId, const AnsiString& warunek) {
  Wykazy->Baza->ExecSQL("delete from Notatki\r\nwhere TowId = " + IntToStr(towId) + "\r\n" + warunek);
}

// Here tekst must already be an SQL literal, quoted by the caller; it goes into the statement as
// it is.
void TDmTRVTowar::WstawNotatke(int towId, int kolejnosc, const AnsiString& tekst) {
  Wykazy->Baza->ExecSQL("insert into Notatki (TowId, Kolejnosc, Tekst, KoniecLinii)\r\nvalues (" + IntToStr(towId) +
                        ", " + IntToStr(kolejnosc) + ", " + tekst + ", 0)");
}

// The four text writers share this pattern: skip a text that was not read or has not changed,
// delete a stored item's old rows, then insert the new ones. A new item has no rows to delete.
void TDmTRVTowar::ZapiszNotatki(int towId, bool nowy) {
  if (!NotatkiWczytane || (!nowy && NotatkaBezZmian(Notatki))) return;
  if (!nowy) UsunNotatki(towId, "and   Kolejnosc in (0, 22)\r\n");
  // An emptied text ends here, with its rows deleted and none put in their place.
  if (Trim(Notatki).empty()) return;
  // Up to 255 characters fit in row 0. With 300, row 0 takes the first 255 and row 22 the other
  // 45.
  if (utf8::Length(Notatki) < NotatkaDlugosc + 1) {
    WstawNotatke(towId, 0, TxTools::ToDBField(Notatki, -1));
    return;
  }
  WstawNotatke(towId, 0, TxTools::ToDBField(utf8::Left(Notatki, NotatkaDlugosc), -1));
  WstawNotatke(towId, 22, TxTools::ToDBField(utf8::Mid(Notatki, NotatkaDlugosc), -1));
}

void TDmTRVTowar::ZapiszUwagiDoDostaw(int towId, bool nowy) {
  if (!UwagiWczytane || (!nowy && NotatkaBezZmian(UwagiDoDostaw))) return;
  if (!nowy) UsunNotatki(towId, "and   Kolejnosc = 1\r\n");
  const AnsiString t = Trim(UwagiDoDostaw);
  if (!t.empty()) WstawNotatke(towId, 1, TxTools::ToDBField(t, -1));
}

void TDmTRVTowar::ZapiszZdjecie(int towId, bool nowy) {
  if (!ZdjecieWczytane || (!nowy && NotatkaBezZmian(Zdjecie))) return;
  if (!nowy) UsunNotatki(towId, "and   Kolejnosc = 3\r\n");
  const AnsiString t = Trim(Zdjecie);
  if (!t.empty()) WstawNotatke(towId, 3, TxTools::ToDBField(t, -1));
}

void TDmTRVTowar::ZapiszAtrybuty(int towId, bool nowy) {
  if (!AtrybutyWczytane || (!nowy && NotatkaBezZmian(Atrybuty))) return;
  if (!nowy) UsunNotatki(towId, "and   Kolejnosc >= 12\r\nand   Kolejnosc <= 21\r\n");
  const int dlugosc = static_cast<int>(utf8::Length(Atrybuty));
  // A text of 600 characters fills rows 12, 13 and 14 with 255, 255 and 90. The limit of 21 keeps
  // it within the rows that were deleted above and that GetAtrybuty reads.
  for (int od = 0, nr = 12; od < dlugosc && nr <= 21; od += NotatkaDlugosc, ++nr)
    WstawNotatke(towId, nr, TxTools::ToDBField(utf8::Mid(Atrybuty, od, NotatkaDlugosc), -1));
}

TTRVWierszePodzbioru TDmTRVTowar::WierszeKosztow() const {
  TTRVWierszePodzbioru wiersze;
  const std::pair<int, Extended> koszty[] = {{24, KosztTransportu}, {25, KosztPrzechowywania}, {26, KosztyInne}};
  // A cost below 0.0001 gets no row, and one that is missing reads back as 0.
  for (const auto& [nr, x] : koszty)
    if (std::fabs(static_cast<double>(x)) >= 0.0001)
      wiersze["Kolejnosc = " + IntToStr(nr)] =
          IntToStr(nr) + ", " + TxTools::ToDBField(TxfTools::ToDBField(x, 0, 4), -1) + ", 0";
  return wiersze;
}

void TDmTRVTowar::ZapiszKoszty(int towId, bool nowy) {
  // Costs never read are left alone; otherwise the rows as read and as they should be are handed
  // over together.
  if (KosztyWczytane) KosztyOdczytane.Zapisz(Wykazy->Baza, towId, WierszeKosztow(), nowy);
}

void TDmTRVTowar::ZapiszKC(int towId, bool nowy) {
  // A null pointer marks a field that has not changed, and its row is then neither deleted nor
  // written.
  const std::pair<int, TMField*> pola[] = {{10, ZmienionoKCStatus ? FKCStatus : nullptr},
                                           {11, ZmienionoKCCenySp ? FKCCenySp : nullptr}};
  for (const auto& [nr, pole] : pola) {
    if (!pole) continue;
    // The old row goes first, so each of the numbers 10 and 11 keeps a single row for the item.
    if (!nowy) UsunNotatki(towId, "and   Kolejnosc = " + IntToStr(nr) + "\r\n");
    WstawNotatke(towId, nr, pole->ToStringSQL(-1));
  }
}
