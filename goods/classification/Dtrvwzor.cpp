/*
 * Edits one pattern in memory and turns it into SQL when it is saved. The lines are read on first
 * need by WczytajPozycje, which also takes two snapshots of them; a save compares the rows with
 * these to decide whether the lines must be written. Row access goes through the cursor of QPozWz,
 * so many methods here move it, and some put it back for their callers. Changes to the first line
 * also rebuild the name, as long as the name was still the generated one. The free functions at
 * the end look patterns up by name or goods and answer whether move patterns may be edited.
 */
#include "goods/classification/Dtrvwzor.h"
#include "goods/classification/Ftrvfmwz.h"

#include "context/Dwykazy.h"
#include "context/Utrvkody.h"
#include "framework/Utrvipcw.h"
#include "framework/Utrvwder.h"
#include "framework/Utrvzacz.h"
#include "goods/Dtrvtow.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Txtools.h"
#include "qx7tools/Velcont.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/Finally.h"
#include "vcl/ui/Forms.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr int DlugoscNazwy = 120;
constexpr int TabelaWzorcow = 11;
constexpr int KodDodaniaWzorca = 161;
constexpr int KodZmianyWzorca = 163;
// The kind of database that skips the duplicate, name and line-rule checks.
constexpr int BazaBezKontroli = 6;

const char* const KomunikatRegulyPozycji =
    "Nie można wprowadzić jednocześnie wiele pozycji rozchodowych i wiele pozycji przychodowych";

// Line quantities of the rule; rodzaj 0 IloscPlus, 1 IloscMinus, 2 net.
enum { UstawianyPlus = 0, UstawianyMinus = 1, UstawianaNetto = 2 };

TTRVZaczep<TTRVBlokadaWzorcowPrzesuniec> BlokadaWzorcowPrzesuniec;

}  // namespace

TDmTRVWzorzec::TDmTRVWzorzec(TComponent* owner, TDmTRVWDWykazy* wykazy)
    : TDmTRVElementTabeli(owner, wykazy, "Wzorzec", "WzId") {
  FWzId = Query->GetFields()->Add("WzId", mftInteger);
  FTypWzorca = Query->GetFields()->Add("TypWzorca", mftInteger);
  FNazwa = Query->GetFields()->Add("Nazwa", mftString);
  FParam1 = Query->GetFields()->Add("Param1", mftInteger);
  FParam2 = Query->GetFields()->Add("Param2", mftInteger);
  QPozWz = new TKMQuery(this);
  // Line edits stay in this data set; the table gets them from ZapiszPozycje, as SQL built from
  // the rows.
  QPozWz->SetCachedUpdates(true);
  QPozWz->GetFields()->Add("Kolejnosc", mftInteger);
  QPozWz->GetFields()->Add("TowId", mftInteger);
  QPozWz->GetFields()->Add("IloscPlus", mftExtended);
  QPozWz->GetFields()->Add("IloscMinus", mftExtended);
  // The two handlers work as a pair: the first remembers the order key of one row, the second
  // compares the row then current with it.
  QPozWz->OnCacheCurrentValue = [this](TMCustomDataSet* s) { QPozWzCacheCurrentValue(s); };
  QPozWz->OnCompareCurrentValue = [this](TMCustomDataSet* s, unsigned char& r) { QPozWzCompareCurrentValue(s, r); };
}

TDmTRVWzorzec::~TDmTRVWzorzec() {
  // The goods module is created without an owner in GetDaneTowaru, so it has to be released here.
  FreeDataModule(towar_);
  towar_ = nullptr;
}

TFmTRVFormularzElementu* TDmTRVWzorzec::UtworzFormularz() { return new TFmTRVFormularzWzorca(nullptr, this); }

// ------------------------------------------------------------ pattern row

AnsiString TDmTRVWzorzec::GetNazwa() { return FNazwa->GetAsString(); }

// The default is tried before the cut, so a long generated name is shortened as well. A pattern
// that lacks the line its default name comes from keeps an empty name, which Sprawdz then refuses.
void TDmTRVWzorzec::UstawNazwe(const AnsiString& nazwa) {
  AnsiString n = Trim(nazwa);
  if (n.empty()) n = Trim(GetDomyslnaNazwa());
  FNazwa->SetAsString(ObetnijTekst(n, DlugoscNazwy));
}

unsigned char TDmTRVWzorzec::GetTypWzorca() {
  return static_cast<unsigned char>(std::clamp(FTypWzorca->GetAsInteger(), 0, 1));
}

void TDmTRVWzorzec::UstawTypWzorca(signed char typ) { FTypWzorca->SetAsInteger(std::clamp<int>(typ, 0, 1)); }

Extended TDmTRVWzorzec::GetParam1() { return FParam1->GetIsNull() ? 0 : FParam1->GetAsExtended(); }

void TDmTRVWzorzec::UstawParam1(Extended param) {
  // A value that reads as the stored one leaves it, NULL included.
  if (!CzyNowy() && param == GetParam1()) return;
  FParam1->SetAsExtended(param);
}

// ------------------------------------------------------------ lines

void TDmTRVWzorzec::WczytajPozycje() {
  // An open set is left alone, because reading it again would throw away unsaved edits and replace
  // the snapshots they are compared with.
  if (QPozWz->GetActive()) return;
  Wykazy->Baza->PowiazQuery(QPozWz);
  if (CzyNowy()) {
    // A new pattern has no id to select by, so the set opens without rows.
    QPozWz->SetOpenEmpty(true);
  } else {
    QPozWz->SetOpenEmpty(false);
    QPozWz->GetSQL()->SetText("select Kolejnosc, TowId, IloscPlus, IloscMinus\r\nfrom PozWz\r\nwhere WzId = " +
                              IntToStr(GetId()) + "\r\norder by WzId, Kolejnosc");
  }
  QPozWz->Open();
  // Two snapshots serve two purposes. The first is keyed by the stored numbers, so the save can
  // find the rows as they stand in the table. The second goes by place, so gaps do not count as a
  // change: stored numbers 2 and 5 are keys 2 and 5 in the first, but places 1 and 2 in the
  // second.
  pozycjeOdczytane_.Przyjmij(WierszePozycji(true));
  kolejnoOdczytane_ = Kolejno(WierszePozycji(false));
}

int TDmTRVWzorzec::GetIloscPozycji() {
  WczytajPozycje();
  return QPozWz->GetCount();
}

// Besides checking the index this moves the cursor to row i, and the getters and setters rely on
// that when they read or write fields right after it.
void TDmTRVWzorzec::SprawdzIndeks(int i) {
  WczytajPozycje();
  if (i < 0 || i >= QPozWz->GetCount()) throw ETRVWDError(2026, IntToStr(i));
  QPozWz->SetPosition(i);
}

int TDmTRVWzorzec::GetTowId(int i) {
  SprawdzIndeks(i);
  return QPozWz->FieldByName("TowId")->GetAsInteger();
}

Extended TDmTRVWzorzec::GetIloscPlus(int i) {
  SprawdzIndeks(i);
  return IloscZPola(QPozWz->FieldByName("IloscPlus"), true);
}

Extended TDmTRVWzorzec::GetIloscMinus(int i) {
  SprawdzIndeks(i);
  return IloscZPola(QPozWz->FieldByName("IloscMinus"), true);
}

Extended TDmTRVWzorzec::GetIlosc(int i) { return GetIloscPlus(i) - GetIloscMinus(i); }

// Ask this before changing a line. The default name is computed from the present rows, so after
// the change the old generated name would no longer match and would pass for one typed by the
// user.
bool TDmTRVWzorzec::CzyNazwaDomyslna() { return Trim(GetNazwa()) == Trim(GetDomyslnaNazwa()); }

// Allows many issues with one receipt or many receipts with one issue, but not many of both. r
// counts the receipts and w the issues on the other lines. With w = 2 and r = 0 a receipt is
// accepted; with w = 2 and r = 1 it would make two of each and is refused.
bool TDmTRVWzorzec::RegulaPozycji(int i, int rodzaj, Extended x) {
  if (GetTypWzorca() != 0 || Wykazy->Baza->RodzajBazy() == BazaBezKontroli || TrybBrumel(Wykazy) == 0) return true;
  int r = 0, w = 0;
  for (int k = 0; k < QPozWz->GetCount(); ++k) {
    // Line i is left out of the counts because its quantity is about to be replaced.
    if (k == i) continue;
    QPozWz->SetPosition(k);
    const Extended plus = IloscZPola(QPozWz->FieldByName("IloscPlus"), true);
    // In net mode the sign of IloscPlus alone tells receipt from issue, which matches how
    // UstawIlosci stores a line.
    if (rodzaj == UstawianaNetto) {
      if (plus > 0) ++r;
      if (plus < 0) ++w;
    } else {
      if (plus != 0) ++r;
      if (IloscZPola(QPozWz->FieldByName("IloscMinus"), true) != 0) ++w;
    }
  }
  QPozWz->SetPosition(i);
  bool odmowa = false;
  switch (rodzaj) {
    case UstawianyPlus: odmowa = w > 1 && r > 0; break;
    case UstawianyMinus: odmowa = r > 1 && w > 0; break;
    // A net quantity of 0 is neither receipt nor issue, so it passes whatever the other lines
    // hold.
    default: odmowa = (x > 0 && w > 1 && r > 0) || (x < 0 && r > 1 && w > 0); break;
  }
  if (!odmowa) return true;
  Application->MessageBox(KomunikatRegulyPozycji, "UWAGA", rodzaj == UstawianaNetto ? MB_ICONWARNING : MB_OK);
  QPozWz->SetPosition(i);
  return false;
}

void TDmTRVWzorzec::UstawIloscPlus(int i, Extended x) {
  SprawdzIndeks(i);
  // Taken before the write, for the reason given at CzyNazwaDomyslna. Row 0 is the one whose
  // quantity appears in a generated name.
  const bool domyslna = i == 0 && Wykazy->Baza->RodzajBazy() != BazaBezKontroli && CzyNazwaDomyslna();
  if (!RegulaPozycji(i, UstawianyPlus, x)) return;
  QPozWz->SetPosition(i);
  UstawIlosc(QPozWz->FieldByName("IloscPlus"), x);
  // Pairs of a move pattern lie on rows 0 and 1, 2 and 3, and so on, with the issue first.
  // Receiving 5 on row 3 therefore also issues 5 on row 2. The cursor then returns to the edited
  // row.
  if (GetTypWzorca() == 1 && i > 0) {
    QPozWz->SetPosition(i - 1);
    UstawIlosc(QPozWz->FieldByName("IloscMinus"), x);
    QPozWz->SetPosition(i);
  }
  if (domyslna) UstawNazwe(GetDomyslnaNazwa());
}

void TDmTRVWzorzec::UstawIloscMinus(int i, Extended x) {
  SprawdzIndeks(i);
  const bool domyslna = i == 0 && Wykazy->Baza->RodzajBazy() != BazaBezKontroli && CzyNazwaDomyslna();
  if (!RegulaPozycji(i, UstawianyMinus, x)) return;
  QPozWz->SetPosition(i);
  UstawIlosc(QPozWz->FieldByName("IloscMinus"), x);
  // The mirror of UstawIloscPlus: issuing 5 on row 2 also receives 5 on row 3. The last row has no
  // row after it and is written alone.
  if (GetTypWzorca() == 1 && i < QPozWz->GetCount() - 1) {
    QPozWz->SetPosition(i + 1);
    UstawIlosc(QPozWz->FieldByName("IloscPlus"), x);
    QPozWz->SetPosition(i);
  }
  if (domyslna) UstawNazwe(GetDomyslnaNazwa());
}

void TDmTRVWzorzec::UstawIlosci(int i, Extended x) {
  SprawdzIndeks(i);
  const bool domyslna = i == 0 && Wykazy->Baza->RodzajBazy() != BazaBezKontroli && CzyNazwaDomyslna();
  // An unchanged net quantity ends here, so a loaded line keeps its own split: 5 plus and 2 minus
  // stay as they are when 3 is set again.
  if (PorownajIlosci(3, x, GetIlosc(i)) == 0) return;
  if (!RegulaPozycji(i, UstawianaNetto, x)) return;
  QPozWz->SetPosition(i);
  UstawIlosc(QPozWz->FieldByName("IloscPlus"), x);
  // The whole signed quantity goes into IloscPlus, so the other side must be zero for GetIlosc to
  // return x. An issue of 2 is kept as -2 and 0.
  UstawIlosc(QPozWz->FieldByName("IloscMinus"), 0);
  if (domyslna) UstawNazwe(GetDomyslnaNazwa());
}

void TDmTRVWzorzec::SprawdzPozycje() {
  WczytajPozycje();
  if (QPozWz->GetCount() == 0) throw ETRVWDError(2883, "");
  // The net quantity is tested, so a line with 3 plus and 3 minus is refused just like an empty
  // one.
  for (int i = 0; i < QPozWz->GetCount(); ++i)
    if (GetIlosc(i) == 0) throw ETRVWDError(2884, "");
}

// Walks the rows through GetTowId, so the cursor ends on the row found, or on the last one when
// there is none.
bool TDmTRVWzorzec::CzyJestTowar(int towId) {
  WczytajPozycje();
  for (int i = 0; i < QPozWz->GetCount(); ++i)
    if (GetTowId(i) == towId) return true;
  return false;
}

int TDmTRVWzorzec::DodajPozycje(int towId, int kolejnosc) {
  WczytajPozycje();
  const bool kontrola = Wykazy->Baza->RodzajBazy() != BazaBezKontroli;
  if (kontrola && CzyJestTowar(towId)) throw ETRVWDError(2885, "");
  // Without lines the default name is empty, so a blank name counts as default here, and a recipe
  // then takes its name from the goods being added.
  const bool domyslna = QPozWz->GetCount() == 0 && kontrola && CzyNazwaDomyslna();
  QPozWz->Append();
  QPozWz->FieldByName("TowId")->SetAsInteger(towId);
  // Both quantities start at zero, a state SprawdzPozycje refuses, so a line has to be given a
  // quantity before the save.
  QPozWz->FieldByName("IloscPlus")->SetAsExtended(0);
  QPozWz->FieldByName("IloscMinus")->SetAsExtended(0);
  // The number given here is not what gets written: ZapiszPozycje numbers the lines by their row
  // order.
  if (kolejnosc >= 0)
    QPozWz->FieldByName("Kolejnosc")->SetAsInteger(kolejnosc);
  else
    QPozWz->FieldByName("Kolejnosc")->SetNull();
  if (domyslna) UstawNazwe(GetDomyslnaNazwa());
  const int wiersz = QPozWz->GetCount() - 1;
  QPozWz->SetPosition(wiersz);
  return wiersz;
}

void TDmTRVWzorzec::UsunPozycje(int i) {
  WczytajPozycje();
  // An index out of range is ignored here, where the getters and setters raise an error.
  if (i < 0 || i >= QPozWz->GetCount()) return;
  const bool domyslna = i == 0 && Wykazy->Baza->RodzajBazy() != BazaBezKontroli && CzyNazwaDomyslna();
  QPozWz->SetPosition(i);
  QPozWz->Delete();
  if (GetTypWzorca() == 1) {
    // Worked out for the rows as they are after the first delete. Deleting row 3 leaves its
    // partner on row 2, while deleting row 2 lets the partner slide from row 3 up to row 2.
    const int partner = i % 2 != 0 ? i - 1 : i;
    if (partner < QPozWz->GetCount()) {
      QPozWz->SetPosition(partner);
      QPozWz->Delete();
    }
  }
  if (domyslna) UstawNazwe(GetDomyslnaNazwa());
}

bool TDmTRVWzorzec::PrzesunPozycje(int i, bool wDol, bool tylkoSprawdz) {
  WczytajPozycje();
  const int ile = QPozWz->GetCount();
  if (i < 0 || i >= ile) return false;
  const bool przesuniecie = GetTypWzorca() == 1;
  // A pair moves as a whole, so the step is two rows. With four rows, row 1 can go down because 1
  // < 4 - 2, but row 2 cannot.
  const int krok = przesuniecie ? 2 : 1;
  const bool mozliwe = wDol ? i < ile - krok : i >= krok;
  if (!mozliwe || tylkoSprawdz) return mozliwe;
  // The name can change only when the move brings another line or pair to the top: down from the
  // first place, or up from the second. It has to be compared before the rows are exchanged.
  const bool domyslna = wDol ? i < krok : (i >= krok && i < 2 * krok);
  const bool byla = domyslna && CzyNazwaDomyslna();
  auto zamien = [&](int a, int b) {
    if (a < 0 || b < 0 || a >= ile || b >= ile) return;
    QPozWz->SetPosition(a);
    QPozWz->Exchange(b);
  };
  const int cel = wDol ? i + krok : i - krok;
  zamien(i, cel);
  if (przesuniecie) {
    // The partner is the next row for an even index and the previous one for an odd index. It
    // moves the same way as line i, which keeps the issue above its receipt.
    const int partner = i % 2 == 0 ? i + 1 : i - 1;
    zamien(partner, wDol ? partner + 2 : partner - 2);
  }
  if (byla) UstawNazwe(GetDomyslnaNazwa());
  QPozWz->SetPosition(cel);
  return true;
}

bool TDmTRVWzorzec::GetDaneTowaru(AnsiString& nazwa, AnsiString& nazwaJM, int i, int& precyzja) {
  // The results are cleared first, so a false return leaves no values from an earlier call.
  nazwa = "";
  nazwaJM = "";
  precyzja = 0;
  if (i < 0 || i >= GetIloscPozycji()) return false;
  const int towId = GetTowId(i);
  // The goods module is made on first use and loaded again only for another goods id, so repeated
  // questions about one line do not reread the goods.
  if (!towar_) towar_ = CreateDataModule<TDmTRVTowar>(nullptr, Wykazy);
  if (towar_->CzyNowy() || towar_->GetId() != towId) towar_->Wczytaj(towId);
  nazwa = towar_->GetNazwa();
  towar_->GetNazweJM(nazwaJM);
  precyzja = towar_->GetPrecyzjeJM();
  QPozWz->SetPosition(i);
  return true;
}

AnsiString TDmTRVWzorzec::GetDomyslnaNazwa() {
  const int wiersz = GetTypWzorca() == 1 ? 1 : 0;
  if (GetIloscPozycji() <= wiersz) return AnsiString();
  // The calls below move the cursor, and setters ask for the name in the middle of their work, so
  // the row is remembered and restored.
  const int pozycja = QPozWz->GetPosition();
  AnsiString nazwa, nazwaJM;
  int precyzja = 0;
  GetDaneTowaru(nazwa, nazwaJM, wiersz, precyzja);
  if (wiersz == 0) nazwa += " x " + IloscNaTekst(precyzja, true, GetIlosc(0));
  QPozWz->SetPosition(pozycja);
  return nazwa;
}

// ------------------------------------------------------------ order key

int TDmTRVWzorzec::KolejnoscBiezacego() {
  // NULL becomes -1, so a line without a number sorts before those numbered from 0 up.
  TMField* f = QPozWz->FieldByName("Kolejnosc");
  return f->GetIsNull() ? -1 : f->GetAsInteger();
}

void TDmTRVWzorzec::QPozWzCacheCurrentValue(TMCustomDataSet*) { zapamietanaKolejnosc_ = KolejnoscBiezacego(); }

void TDmTRVWzorzec::QPozWzCompareCurrentValue(TMCustomDataSet*, unsigned char& Result) {
  const int k = KolejnoscBiezacego();
  // The answer is 0 for below, 1 for equal and 2 for above. With 3 remembered, a current 1 gives 0
  // and a current 5 gives 2.
  Result = k < zapamietanaKolejnosc_ ? 0 : (k > zapamietanaKolejnosc_ ? 2 : 1);
}

// ------------------------------------------------------------ element slots

void TDmTRVWzorzec::Wyczysc() {
  // Rows and snapshots go together; a snapshot left behind would belong to another pattern's
  // lines.
  QPozWz->Close();
  pozycjeOdczytane_.Wyczysc();
  kolejnoOdczytane_.clear();
}

void TDmTRVWzorzec::Inicjuj(bool nowy, int) {
  QPozWz->Close();
  pozycjeOdczytane_.Wyczysc();
  kolejnoOdczytane_.clear();
  // A loaded pattern stops here with its line set closed; its lines are read when something first
  // asks for them.
  if (!nowy) return;
  UstawNazwe("");
  UstawTypWzorca(0);
}

// Runs before a save issues any SQL, so a refusal leaves the database as it was. An update passes
// its own id, otherwise the pattern would find itself as the duplicate. The name has to be unique
// within one type only.
void TDmTRVWzorzec::Sprawdz(int pomijanyWzId) {
  if (Wykazy->Baza->RodzajBazy() == BazaBezKontroli) return;
  SprawdzPozycje();
  if (Trim(GetNazwa()).empty()) throw ETRVWDError(2886, "");
  int wzId = -1;
  if (ZnajdzWzorzecPoNazwie(Wykazy, wzId, GetNazwa(), GetTypWzorca(), pomijanyWzId))
    throw ETRVWDError(2887, IntToStr(wzId));
}

TTRVWierszePodzbioru TDmTRVWzorzec::WierszePozycji(bool odczytane) {
  TTRVWierszePodzbioru wiersze;
  if (!QPozWz->GetActive()) return wiersze;
  QPozWz->BeginScrollUpdate();
  // Ends the scroll update even when reading a field throws.
  Finally koniec{[this] { QPozWz->EndScrollUpdate(); }};
  for (int k = 0; k < QPozWz->GetCount(); ++k) {
    QPozWz->SetPosition(k);
    TMField* kolejnosc = QPozWz->FieldByName("Kolejnosc");
    // A line read without a number falls back to its place in the set, counted from 1.
    const AnsiString nr = IntToStr(odczytane && !kolejnosc->GetIsNull() ? kolejnosc->GetAsInteger() : k + 1);
    // The key is a condition on the number, and the value lists the columns in the order given to
    // pozycjeOdczytane_. Goods 7 on the second row get the key "Kolejnosc = 2" and a value
    // starting "2, 7, ".
    wiersze["Kolejnosc = " + nr] = nr + ", " + IntToStr(QPozWz->FieldByName("TowId")->GetAsInteger()) + ", " +
                                   IloscDoSQL(IloscZPola(QPozWz->FieldByName("IloscPlus"), true)) + ", " +
                                   IloscDoSQL(IloscZPola(QPozWz->FieldByName("IloscMinus"), true));
  }
  return wiersze;
}

void TDmTRVWzorzec::ZapiszPozycje(int wzId, bool nowy) {
  pozycjeOdczytane_.Zapisz(Wykazy->Baza, wzId, WierszePozycji(false), nowy);
}

void TDmTRVWzorzec::PoZapisaniu() {
  TDmTRVElementTabeli::PoZapisaniu();
  if (QPozWz->GetActive()) {
    // Lines are written with numbers from their row order, but the Kolejnosc fields in the set are
    // not updated, so the new snapshot numbers by row as well.
    pozycjeOdczytane_.Przyjmij(WierszePozycji(false));
    kolejnoOdczytane_ = Kolejno(WierszePozycji(false));
  }
}

int TDmTRVWzorzec::Dodaj() {
  WczytajPozycje();
  Sprawdz(-1);
  TTRVBazaDanych* baza = Wykazy->Baza;
  baza->ExecSQL("insert into Wzorzec (TypWzorca, Nazwa, Param1, Param2)\r\nvalues (" + FTypWzorca->ToIntegerSQL() +
                ", " + FNazwa->ToStringSQL() + ", " + FParam1->ToIntegerSQL() + ", " + FParam2->ToIntegerSQL() + ")");
  // The new id is fetched before ZapiszPozycje runs statements of its own, and the lines need it
  // as their WzId.
  const int id = baza->PobierzAutoId();
  ZapiszPozycje(id, true);
  baza->RejestrujZmiane(KodDodaniaWzorca, GetNazwa(), TabelaWzorcow, id, -1, "");
  return id;
}

bool TDmTRVWzorzec::ZmianyPozaRekordem() { return PozycjeZmienione(); }

std::vector<AnsiString> TDmTRVWzorzec::Kolejno(const TTRVWierszePodzbioru& wiersze) const {
  // Numbered 1..n: the number's order is the positions' order.
  std::vector<AnsiString> kolejno(wiersze.size());
  for (const auto& [klucz, wartosci] : wiersze) {
    // From "Kolejnosc = 2" this takes 2, and the value is cut from its first comma on, so "2, 7,
    // ..." is kept as ", 7, ...". Placing by number makes the result independent of the order in
    // which the map is walked.
    const size_t nr = static_cast<size_t>(StrToIntDef(Trim(klucz.substr(klucz.find('=') + 1)), 0));
    if (nr >= 1 && nr <= kolejno.size()) kolejno[nr - 1] = wartosci.substr(wartosci.find(','));
  }
  return kolejno;
}

// Lines that were never opened cannot have been edited, so a closed set counts as unchanged.
bool TDmTRVWzorzec::PozycjeZmienione() {
  // The positions in order, against those read; their stored numbers aside.
  return QPozWz->GetActive() && Kolejno(WierszePozycji(false)) != kolejnoOdczytane_;
}

void TDmTRVWzorzec::Popraw(int id) {
  WczytajPozycje();
  Sprawdz(id);
  TTRVBazaDanych* baza = Wykazy->Baza;
  // The pattern row is written on every update, even when only the lines differ.
  baza->ExecSQL("update Wzorzec set\r\n TypWzorca = " + FTypWzorca->ToIntegerSQL() + ",\r\n Nazwa = " +
                FNazwa->ToStringSQL() + ",\r\n Param1 = " + FParam1->ToIntegerSQL() + ",\r\n Param2 = " +
                FParam2->ToIntegerSQL() + "\r\nwhere WzId = " + IntToStr(id));
  // The positions the user changed; the others stay as stored.
  if (PozycjeZmienione()) ZapiszPozycje(id, false);
  baza->RejestrujZmiane(KodZmianyWzorca, GetNazwa(), TabelaWzorcow, id, -1, "");
}

// ------------------------------------------------------------ free functions

bool ZnajdzWzorzecPoNazwie(TDmTRVWDWykazy* wykazy, int& wzId, const AnsiString& nazwa, int typ, int pomijanyWzId) {
  wzId = -1;
  AnsiString sql = "select WzId from Wzorzec\r\nwhere Nazwa = " + TxTools::ToDBField(Trim(nazwa), -1) +
                   "\r\nand TypWzorca = " + IntToStr(typ) + "\r\n";
  // A negative id excludes nothing, which is what an insert needs.
  if (pomijanyWzId >= 0) sql += "and WzId <> " + IntToStr(pomijanyWzId) + "\r\n";
  auto q = OtworzZapytanie(wykazy->Baza, sql);
  q->First();
  if (q->GetEof()) return false;
  wzId = q->GetField(0)->GetAsInteger();
  return true;
}

int ZnajdzWzorzecZTowarem(TDmTRVWDWykazy* wykazy, int towId, int& ile, bool& poprawny) {
  ile = 0;
  poprawny = false;
  int wynik = -1;
  TVelSetOfIntegers wzorce(100);
  {
    // The ids are collected first, and the query goes out of scope before the loop loads patterns
    // from the same database.
    auto q = OtworzZapytanie(wykazy->Baza, "select PW.WzId from PozWz PW, Wzorzec W where PW.TowId = " + IntToStr(towId) +
                                         "\r\n and W.WzId = PW.WzId and W.TypWzorca = 0\r\n");
    for (q->First(); !q->GetEof(); q->Next()) wzorce.Add(q->GetField(0)->GetAsInteger());
  }
  auto wzorzec = MakeDataModule<TDmTRVWzorzec>(nullptr, wykazy);
  bool jedenKarton = false;
  for (int k = 0; k < wzorce.GetCount(); ++k) {
    const int wzId = wzorce.GetValues(k);
    wzorzec->Wczytaj(wzId);
    const int pozycje = wzorzec->GetIloscPozycji();
    // The query matches the goods on any line, while only recipes with them on the first line
    // count.
    if (wzorzec->GetTypWzorca() != 0 || pozycje < 1 || wzorzec->GetTowId(0) != towId) continue;
    ++ile;
    // The result improves in steps. Suppose three recipes start with the goods: one issues 2, the
    // next issues 1 and has no other line, the last issues 1 and lists contents. wynik moves from
    // the first to the second to the third, and ile ends at 3.
    if (wynik < 0) wynik = wzId;
    // Issuing exactly one carton.
    if (poprawny || PorownajIlosci(3, wzorzec->GetIlosc(0) + 1, 0) != 0) continue;
    if (!jedenKarton) {
      wynik = wzId;
      jedenKarton = true;
    }
    // A valid recipe needs at least one further line, and none of the further lines may hold the
    // carton itself.
    bool bezKartonu = pozycje >= 2;
    for (int i = 1; bezKartonu && i < pozycje; ++i)
      if (wzorzec->GetTowId(i) == towId) bezKartonu = false;
    if (bezKartonu) {
      wynik = wzId;
      poprawny = true;
    }
  }
  return wynik;
}

TTRVBlokadaWzorcowPrzesuniec UstawBlokadeWzorcowPrzesuniec(TTRVBlokadaWzorcowPrzesuniec hook) {
  return BlokadaWzorcowPrzesuniec.Ustaw(std::move(hook));
}

bool CzyWzorcePrzesuniecDozwolone(TDmTRVWDWykazy* wykazy) {
  int nrSklepu = 0, iloscSklepow = 0;
  if (!wykazy->CzySklepSieci(nrSklepu, iloscSklepow, false)) return true;
  const TTRVBlokadaWzorcowPrzesuniec& blokada = BlokadaWzorcowPrzesuniec();
  // The hook answers whether editing is locked, hence the negation.
  return blokada ? !blokada(wykazy) : false;
}
