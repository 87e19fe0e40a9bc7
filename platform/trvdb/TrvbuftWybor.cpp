// Trvbuft: the rows of a goods list selected from the buffered goods.
#include "qx7data/Mdataerr.h"
#include "trvdb/Plcoll.h"
#include "trvdb/Trvbaza.h"
#include "trvdb/Trvbuft.h"
#include "vcl/core/SysUtils.h"
#include "vcl/core/Utf8.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

// ---------------------------------------------------------------- extra values

void TTRVDodWartosciWynikuListyTowarow::DodajLubNadpisz(int towId, bool zachowajIstniejaca, Extended wartosc) {
  // try_emplace inserts only when towId has no entry yet; otherwise the stored value stays and
  // nowa is false. With 5 stored under good 7, a call (7, true, 9) leaves 5, while (7, false, 9)
  // replaces it with 9.
  auto [it, nowa] = wartosci_.try_emplace(towId, wartosc);
  if (!nowa && !zachowajIstniejaca) it->second = wartosc;
}

// When the good has no entry, wartosc keeps what the caller put there, so its content counts only
// after a true result.
bool TTRVDodWartosciWynikuListyTowarow::Znajdz(int towId, Extended& wartosc) const {
  auto it = wartosci_.find(towId);
  if (it == wartosci_.end()) return false;
  wartosc = it->second;
  return true;
}

// ---------------------------------------------------------------- settings of the rows

int TTRVBuforTowarow::SpiszStanyDlaMagazynow(TVelSetOfIntegers* magazyny, bool sumowane) {
  std::lock_guard<std::recursive_mutex> lock(blokada_);
  // magazyny_ is the choice after the limit was applied, the same set FillRows sums stock over;
  // magazynyWybrane_ is the choice as it was given. The count is returned even when the caller
  // passes no set to fill.
  const TVelSetOfIntegers& z = sumowane ? magazyny_ : magazynyWybrane_;
  if (magazyny) magazyny->CopySet(&z);
  return z.GetCount();
}

// Keeps both the raw choice and the choice cut to the limit. Choosing {1, 2, 3} within {2, 3, 4}
// sums over {2, 3}; choosing {1} within {2, 4} falls back to {2, 4}. A null choice leaves
// magazyny_ empty, which FillRows reads as no restriction on warehouses.
void TTRVBuforTowarow::ZmienStanyDlaMagazynow(const TVelSetOfIntegers* magazyny,
                                               const TVelSetOfIntegers* ograniczenie) {
  std::lock_guard<std::recursive_mutex> lock(blokada_);
  magazynyWybrane_.CopySet(magazyny);
  magazyny_.Clear();
  if (!magazyny) return;
  for (int i = 0; i < magazyny->GetCount(); ++i)
    if (!ograniczenie || ograniczenie->Contains(magazyny->GetValues(i))) magazyny_.Add(magazyny->GetValues(i));
  // None of the chosen within the limit: the limit's, never every warehouse.
  if (magazyny_.GetIsEmpty() && !magazyny->GetIsEmpty() && ograniczenie) magazyny_.CopySet(ograniczenie);
}

// The result -1 stands both for an index outside 0 to 4 and for a column with no parameter set, so
// a caller cannot tell the two apart.
int TTRVBuforTowarow::WartosciKtoregoParametru(int i) {
  if (i < 0 || i > 4) return -1;
  std::lock_guard<std::recursive_mutex> lock(blokada_);
  return parametryKolumn_[i];
}

void TTRVBuforTowarow::ZmienWartosciKtoregoParametru(int i, int parId) {
  if (i < 0 || i > 4) return;
  std::lock_guard<std::recursive_mutex> lock(blokada_);
  // Any negative id is stored as -1, which switches the column off: FillRows then neither loads
  // its values nor fills or sorts by them.
  parametryKolumn_[i] = parId < 0 ? -1 : parId;
}

// ---------------------------------------------------------------- selection

namespace {

using TSlownik = std::unordered_map<int, std::string>;
using TLiczby = std::unordered_map<int, int>;

// The rows of a two-column statement (id, value), the ids that are not NULL.
template <class TWez>
void CzytajPary(TTRVBazaDanych* baza, const AnsiString& sql, TWez wez) {
  // Each row goes to wez as it is read, with the field object itself rather than its value. wez
  // must take what it needs at once, because the field shows the next row after q.Next().
  TKMQuery q;
  baza->PowiazQuery(&q);
  q.SetForwardOnly(true);
  q.GetSQL()->SetText(sql);
  q.Open();
  TMField* id = q.GetField(0);
  TMField* wartosc = q.GetField(1);
  for (q.First(); !q.GetEof(); q.Next())
    if (!id->GetIsNull()) wez(id->GetAsInteger(), wartosc);
}

void CzytajSlownik(TTRVBazaDanych* baza, const AnsiString& sql, TSlownik& slownik) {
  CzytajPary(baza, sql, [&](int id, TMField* tekst) {
    // A NULL text is kept as an empty string, so the id still counts as known: its result cell
    // becomes an empty text, whereas an id missing from the map leaves the cell NULL. If an id
    // comes twice, the later row wins.
    slownik[id] = tekst->GetIsNull() ? std::string() : tekst->GetAsString();
  });
}

void CzytajLiczby(TTRVBazaDanych* baza, const AnsiString& sql, TLiczby& liczby) {
  CzytajPary(baza, sql, [&](int id, TMField* wartosc) {
    // A NULL number gets no entry, so a good whose parameter value is NULL falls back to the
    // default of its category in FillRows.
    if (!wartosc->GetIsNull()) liczby[id] = wartosc->GetAsInteger();
  });
}

struct TStan {
  double Ilosc = 0;
  double Blokada = 0;
};

// The collation's keys of a text's characters.
void Klucze(std::string_view tekst, std::vector<long long>& klucze) {
  // Clearing keeps the vector's capacity, so the buffer of TWzorzecTekstu is reused from row to
  // row.
  klucze.clear();
  for (size_t i = 0; i < tekst.size();) {
    const unsigned char c = tekst[i];
    if (c < 0x80) {
      klucze.push_back(KluczZnakuPL(c));
      ++i;
    } else {
      // Next moves i past the whole multi-byte character itself, so this branch must not advance
      // it again.
      klucze.push_back(KluczZnakuPL(vcl::utf8::Next(tekst, i)));
    }
  }
}

// A fragment (or prefix) of texts under the collation PL.
class TWzorzecTekstu {
public:
  // The pattern's keys are computed once here, and each tested text is turned into keys of the
  // same kind. Matching therefore follows the collation and not the raw bytes.
  explicit TWzorzecTekstu(std::string_view wzorzec) { Klucze(wzorzec, wzorzec_); }
  bool CzyPusty() const { return wzorzec_.empty(); }
  bool Zawiera(std::string_view tekst) const {
    Klucze(tekst, bufor_);
    // For an empty text the search returns the end whatever the pattern, so even an empty pattern
    // is not found there. Callers test CzyPusty() first to treat an empty pattern as no condition.
    return std::search(bufor_.begin(), bufor_.end(), wzorzec_.begin(), wzorzec_.end()) != bufor_.end();
  }
  bool Poczatek(std::string_view tekst) const {
    Klucze(tekst, bufor_);
    return bufor_.size() >= wzorzec_.size() && std::equal(wzorzec_.begin(), wzorzec_.end(), bufor_.begin());
  }

private:
  std::vector<long long> wzorzec_;
  // Work space that the const methods overwrite on each call, so one object must not be used by
  // two threads at once. FillRows creates its own objects for each run.
  mutable std::vector<long long> bufor_;
};

// Reads a field as an int, giving brak for a null field pointer, a NULL value or a number out of
// range. FillRows relies on this when the buffer lacks a column and FindField gave null.
int Calkowita(const TMField* pole, int brak) {
  if (!pole) return brak;
  const TMValue& v = pole->GetValue();
  switch (v.kind) {
    // A stored number beyond 32 bits reads as missing.
    case TMValue::Integer: return v.i >= INT_MIN && v.i <= INT_MAX ? static_cast<int>(v.i) : brak;
    // Rounds half away from zero, so 2.5 gives 3 and -2.5 gives -3. A NaN fails both comparisons
    // and reads as missing.
    case TMValue::Float: return v.d >= INT_MIN && v.d <= INT_MAX ? static_cast<int>(std::lround(v.d)) : brak;
    // Text is read up to the first character that is not part of a number: "12a" gives 12. Text
    // without a leading number gives 0, not brak.
    case TMValue::Text: return static_cast<int>(std::strtol(v.s.c_str(), nullptr, 10));
    default: return brak;
  }
}

// On false wynik is left untouched, so callers must check the result before using it. Text that
// holds no number still returns true, with 0.
bool Liczba(const TMField* pole, double& wynik) {
  if (!pole) return false;
  const TMValue& v = pole->GetValue();
  switch (v.kind) {
    case TMValue::Integer: wynik = static_cast<double>(v.i); return true;
    case TMValue::Float: wynik = v.d; return true;
    case TMValue::Text: wynik = std::strtod(v.s.c_str(), nullptr); return true;
    default: return false;
  }
}

// The view points into the field's value without copying it, so it has to be used before the data
// set moves to another row. Values that are not text read as empty.
std::string_view Tekst(const TMField* pole) {
  if (!pole) return {};
  const TMValue& v = pole->GetValue();
  return v.kind == TMValue::Text ? std::string_view(v.s) : std::string_view();
}

bool CzyPusty(std::string_view s) {
  // An empty text counts as blank too, since all_of is true for an empty range.
  return std::all_of(s.begin(), s.end(), [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
}

// Rezerwa2: losses; till discount; lowest and highest manual discount.
bool RabatZReki(std::string_view rezerwa2, int ktory, double& wynik) {
  // ktory is the number of semicolons to skip, so the parts count from 0. For "1;2;3,5;10", part 2
  // is "3,5" and gives 3.5, part 3 gives 10, and part 4 returns false because there is no fourth
  // semicolon.
  size_t poczatek = 0;
  for (int i = 0; i < ktory; ++i) {
    poczatek = rezerwa2.find(';', poczatek);
    if (poczatek == std::string_view::npos) return false;
    ++poczatek;
  }
  // In the last part find returns npos; the length is then larger than what remains and substr
  // cuts it at the end of the text.
  std::string pole(rezerwa2.substr(poczatek, rezerwa2.find(';', poczatek) - poczatek));
  std::replace(pole.begin(), pole.end(), ',', '.');
  char* koniec = nullptr;
  wynik = std::strtod(pole.c_str(), &koniec);
  // strtod leaves koniec at the start when it reads no number, so an empty part is reported as
  // missing instead of as a discount of 0.
  return koniec != pole.c_str();
}

// One row of the result with its sort key.
struct TWiersz {
  // Position of the source row in the buffer. Sorting moves only these small records, and the
  // filling step goes back to the buffer row through this number.
  int Rekord;
  // The good's id, or the article's id when the list is one of articles. It also settles the order
  // of rows with equal keys.
  int TowId;
  // True until a sort key has been found. Such rows sort below every row that has a key, including
  // one whose key is 0 or an empty text.
  bool Brak = true;
  double Liczba = 0;
  std::string Tekst;
};

// What a result column is filled from.
enum class TZrodlo : std::uint8_t {
  Kolumna, KtoryKod, NazwaJM, Precyzja, Kategoria, Asortyment, Producent, Artykul, Ilosc, IloscZBlokada,
  Parametr, MinRabat, MaxRabat, StareCeny
};

struct TKolumna {
  // Index of the field in the query, and also of its cell in the span returned by AppendLinkedRow.
  int Indeks;
  TMFieldType Typ;
  TZrodlo Zrodlo;
  TMField* Pole = nullptr;
  // Parameter column from 0 to 4, used when Zrodlo is Parametr.
  int Parametr = 0;
  // The buffer's field index of Pole.
  std::size_t IndeksPola = 0;
};

// Writes z into a row's value (NULL as it is) in the kind of the field.
void Wpisz(TMValue& v, const TMValue& z, TMFieldType typ) {
  // The kind written follows the type of the result column, not that of the source: integer and
  // string columns get their own kind and other types get a float. Integer 5 becomes the text "5"
  // in a string column, and 2.5 becomes 3 in an integer one.
  switch (z.kind) {
    case TMValue::Null: return;
    case TMValue::Integer:
      if (typ == mftInteger) {
        v.kind = TMValue::Integer;
        v.i = z.i;
      } else if (typ == mftString) {
        v = TMValue::OfText(std::to_string(z.i));
      } else {
        v.kind = TMValue::Float;
        v.d = static_cast<double>(z.i);
      }
      return;
    case TMValue::Float:
      if (typ == mftInteger) {
        v.kind = TMValue::Integer;
        v.i = std::llround(z.d);
      } else if (typ == mftString) {
        v = TMValue::OfText(FloatToStr(z.d));
      } else {
        v.kind = TMValue::Float;
        v.d = z.d;
      }
      return;
    case TMValue::Text:
      if (typ == mftString) {
        v.kind = TMValue::Text;
        v.s = z.s;
      } else if (typ == mftInteger) {
        v = TMValue::OfInteger(std::strtoll(z.s.c_str(), nullptr, 10));
      } else {
        v = TMValue::OfFloat(std::strtod(z.s.c_str(), nullptr));
      }
      return;
  }
}

// The columns that a code asks for; a code of none of these fills nothing.
int KodKolumny(std::string_view nazwa) {
  // The numbers are indexes into KolumnyDoWyliczenia, so they must agree with the codes FillRows
  // uses for the same columns. A result of -1 means the column depends on no code and is filled
  // whenever the query has it.
  static const std::pair<const char*, int> kody[] = {
      {"Skrot", 0},       {"Indeks1", 1},    {"Indeks2", 2},         {"CKU", 3},        {"Marza", 4},
      {"HurtRabat", 6},   {"NocNarzut", 8},  {"CenaEw", 10},         {"Zmiana", 15},    {"Opis1", 23},
      {"Opis2", 24},      {"Opis3", 25},     {"Opis4", 26},          {"NrDrukarki", 30}, {"UkrycNaKasie", 31}};
  for (auto& [n, k] : kody)
    if (TMField::IsTheSameName(nazwa, n)) return k;
  return -1;
}

// Buffer columns never handed to a list (they are only the buffer's own).
bool KolumnaWewnetrzna(std::string_view nazwa) {
  for (const char* n : {"MarzaEf", "HurtRabatEf", "NocNarzutEf", "Rezerwa1", "Rezerwa2"})
    if (TMField::IsTheSameName(nazwa, n)) return true;
  return false;
}

}  // namespace

// Works in two passes over the buffer. The first tests each row against the conditions and keeps
// its position and sort key; after sorting, the second returns to those positions and appends the
// result rows. warunkiListy must point to a TTRVWarunkiListyTowarow, and null leaves the query as
// it was.
void TTRVBuforTowarow::FillRows(TKMQuery* query, void* warunkiListy) {
  if (!warunkiListy) return;
  TTRVWarunkiListyTowarow& w = *static_cast<TTRVWarunkiListyTowarow*>(warunkiListy);
  // Reset first, so that -1 remains when SzukanyTowId is not among the rows or the method returns
  // early.
  w.WierszPozycji = -1;
  const TTRVKolumnyListyTowarow& k = w.KolumnyDoWyliczenia;
  auto raport = [&w](const AnsiString& tekst) {
    if (w.PostepWczytywania) w.PostepWczytywania(w.OknoPostepu, tekst);
  };
  const int sort = w.KodSortowania;

  TVelSetOfIntegers magazyny(20);
  int parametry[5];
  {
    std::lock_guard<std::recursive_mutex> lock(blokada_);
    // The settings are copied so that one run works with one consistent state, even if another
    // thread changes them while the statements below are running.
    magazyny.CopySet(&magazyny_);
    std::copy(std::begin(parametryKolumn_), std::end(parametryKolumn_), std::begin(parametry));
  }

  // What the buffer does not hold is read before the lock.
  const bool potrzebneStany = (w.Status >= 1 && w.Status <= 3) || k[16] || k[17] || sort == 39 || sort == 40;
  std::unordered_map<int, TStan> stany;
  // Stock is read only for a status filter of 1 to 3, the quantity columns or the quantity sorts.
  // Anything new that calls ilosc must be added to that condition, otherwise it sees 0 for every
  // good.
  if (potrzebneStany) {
    raport("Wczytywanie stanów magazynowych");
    AnsiString sql = "select TowId, sum(StanMag), sum(BlokadaMag) from Istw\r\n";
    // An empty set leaves out the where clause and sums over all warehouses, while {3, 5} gives
    // "where MagId in (3, 5)".
    if (!magazyny.GetIsEmpty()) {
      sql += "where MagId in (";
      for (int i = 0; i < magazyny.GetCount(); ++i) sql += (i ? ", " : "") + IntToStr(magazyny.GetValues(i));
      sql += ")\r\n";
    }
    sql += "group by TowId";
    TKMQuery q;
    baza_->PowiazQuery(&q);
    q.SetForwardOnly(true);
    q.GetSQL()->SetText(sql);
    q.Open();
    for (q.First(); !q.GetEof(); q.Next()) {
      TStan& s = stany[q.GetField(0)->GetAsInteger()];
      s.Ilosc = q.GetField(1)->GetAsFloat();
      s.Blokada = q.GetField(2)->GetAsFloat();
    }
  }
  raport("Wczytywanie słowników towarów");
  TSlownik jednostki, kategorie, asortymenty, producenci, artykuly, stareCeny;
  TLiczby precyzje;
  CzytajSlownik(baza_, "select JMId, Nazwa from JM", jednostki);
  CzytajLiczby(baza_, "select JMId, Precyzja from JM", precyzje);
  // The columns Precyzja and StareCeny are filled whenever the query has them, without a code in
  // k, so their data is loaded on each run.
  CzytajSlownik(baza_, "select TowId, Tekst from Notatki where Kolejnosc = 2", stareCeny);
  // The conditions here and below have to match those under which the column is filled or the sort
  // is used. A dictionary that was not loaded would leave the names NULL without any error.
  if (k[21] || sort == 3) CzytajSlownik(baza_, "select KatId, Nazwa from Kategoria", kategorie);
  if (k[22] || sort == 1) CzytajSlownik(baza_, "select AsId, Nazwa from Asort", asortymenty);
  if (k[27] || sort == 16)
    CzytajSlownik(baza_, "select KontrId, Nazwa from Kontrahent where KontrId in (select Producent from Towar)",
                  producenci);
  // In a list of articles ArtNazwa is filled even without k[28], so the names are needed then as
  // well.
  if (k[28] || sort == 4 || w.WynikArtykulow)
    CzytajSlownik(baza_, "select ArtId, ArtNazwa from Artykul", artykuly);
  // Each parameter column: the goods' values, and their categories' defaults.
  TLiczby wartosciParametrow[5], domyslneParametrow[5];
  for (int i = 0; i < 5; ++i) {
    // Parameter i belongs to column code 32 + i and sort code 45 + i. The third parameter (i = 2)
    // is thus loaded for k[34] or sort 47, provided an id is set for it.
    if (parametry[i] < 0 || !(k[32 + i] || sort == 45 + i)) continue;
    const AnsiString parId = IntToStr(parametry[i]);
    CzytajLiczby(baza_, "select TowId, Wartosc from TowWartosc where ParId = " + parId, wartosciParametrow[i]);
    CzytajLiczby(baza_, "select KatId, WartDom from KatParam where ParId = " + parId, domyslneParametrow[i]);
  }

  raport("Wybieranie towarów");
  // Held to the end, because the fields below show whichever row dane_ stands on and another
  // thread moving it would mix rows. The progress callback runs under this lock from here on.
  std::lock_guard<std::recursive_mutex> lock(blokada_);
  TMField* fTowId = dane_.FindField("TowId");
  if (!fTowId) return;
  // Any of these fields may be null if the buffer lacks the column; the reading helpers accept
  // that and return their default.
  TMField* fAsId = dane_.FindField("AsId");
  TMField* fKatId = dane_.FindField("KatId");
  TMField* fJMId = dane_.FindField("JMId");
  TMField* fAktywny = dane_.FindField("Aktywny");
  TMField* fTyp = dane_.FindField("TypTowaru");
  TMField* fRodzaj = dane_.FindField("SledzPartii");
  TMField* fCKU = dane_.FindField("CKU");
  TMField* fNazwa = dane_.FindField("Nazwa");
  TMField* fIndeks2 = dane_.FindField("Indeks2");
  TMField* fStawka = dane_.FindField("Stawka");
  TMField* fArtId = dane_.FindField("ArtId");
  TMField* fUkryc = dane_.FindField("UkrycNaKasie");
  TMField* fProducent = dane_.FindField("Producent");
  TMField* fRezerwa2 = dane_.FindField("Rezerwa2");
  TMField* fCenaEw = dane_.FindField("CenaEw");
  TMField* fCenaDet = dane_.FindField("CenaDet");
  TMField* fCenaHurt = dane_.FindField("CenaHurt");
  TMField* fCenaNoc = dane_.FindField("CenaNoc");

  const TWzorzecTekstu kontekst(w.Kontekst);
  // Spaces around this pattern are dropped, whereas those in Kontekst take part in the match.
  const TWzorzecTekstu kontekstPKWiU(Trim(w.KontekstPKWiU));

  auto ilosc = [&stany](int towId, bool zBlokada) {
    auto it = stany.find(towId);
    // A good with no stock row counts as having 0, so it passes the filter for zero stock.
    if (it == stany.end()) return 0.0;
    return zBlokada ? it->second.Ilosc - it->second.Blokada : it->second.Ilosc;
  };
  // A price counts from 0.01 upwards; the small margin admits a value that floating-point error
  // has put just below it. This also keeps zero out of the divisor in iloraz.
  auto cena = [](TMField* pole, double& c) { return Liczba(pole, c) && c >= 0.01 - 1e-9; };
  auto parametr = [&](int i, int towId, int katId, int& wartosc) {
    // The good's own value comes first, then the default of its category. If the good has 3 and
    // the category 7, the result is 3; without an entry for the good it is 7, and without either
    // the parameter is missing.
    auto it = wartosciParametrow[i].find(towId);
    if (it != wartosciParametrow[i].end()) {
      wartosc = it->second;
      return true;
    }
    auto d = domyslneParametrow[i].find(katId);
    if (d == domyslneParametrow[i].end()) return false;
    wartosc = d->second;
    return true;
  };
  auto slowo = [](const TSlownik& s, int id) -> std::string {
    auto it = s.find(id);
    return it == s.end() ? std::string() : it->second;
  };
  // The sort key of the current buffer row.
  auto kluczSortowania = [&](TWiersz& r) {
    auto tekst = [&r](std::string_view t) {
      r.Brak = false;
      r.Tekst.assign(t);
    };
    auto liczba = [&r](double x) {
      r.Brak = false;
      r.Liczba = x;
    };
    auto pole = [&](const char* nazwa) {
      double x;
      if (Liczba(dane_.FindField(nazwa), x)) liczba(x);
    };
    auto polePoleTekst = [&](const char* nazwa) {
      TMField* f = dane_.FindField(nazwa);
      if (f && !f->GetIsNull()) tekst(f->GetAsString());
    };
    auto slownik = [&](const TSlownik& s, TMField* id) {
      // An id that the dictionary does not know gives an empty key, not a missing one, so such a
      // row sorts after the rows with no id at all.
      if (id && !id->GetIsNull()) tekst(slowo(s, Calkowita(id, -1)));
    };
    // Ratio of two prices, both at least 0.01.
    auto iloraz = [&](TMField* licznik, TMField* mianownik, bool odwrotnie) {
      double a, b;
      // Negating turns a falling ratio into a growing key. With a retail price of 10, wholesale
      // prices of 9 and 8 give -0.9 and -0.8, so the discount of 10% comes before that of 20% in
      // ascending order.
      if (cena(licznik, a) && cena(mianownik, b)) liczba(odwrotnie ? -a / b : a / b);
    };
    auto brutto = [&](TMField* f) {
      double c;
      if (!Liczba(f, c)) return;
      const int s = Calkowita(fStawka, 0);
      // Stawka is in hundredths of a percent: a rate of 2300 turns 10 into 12.3. A negative or
      // missing rate adds nothing.
      liczba(c * (1 + (s > 0 ? s : 0) / 10000.0));
    };
    // A case that stores a text key must also be covered by tekstowy below, because the comparison
    // looks at either Tekst or Liczba and the unused one is the same in every row.
    switch (sort) {
      case 1: slownik(asortymenty, fAsId); break;
      case 2: slownik(jednostki, fJMId); break;
      case 3: slownik(kategorie, fKatId); break;
      case 4: slownik(artykuly, fArtId); break;
      case 5: polePoleTekst("Nazwa"); break;
      case 6: polePoleTekst("Skrot"); break;
      case 7: polePoleTekst("Kod"); break;
      case 8: pole("ObslugaPartii"); break;
      case 9: polePoleTekst("Indeks1"); break;
      case 10: polePoleTekst("Indeks2"); break;
      case 11: polePoleTekst("CKU"); break;
      case 12: polePoleTekst("Opis1"); break;
      case 13: polePoleTekst("Opis2"); break;
      case 14: polePoleTekst("Opis3"); break;
      case 15: polePoleTekst("Opis4"); break;
      case 16: slownik(producenci, fProducent); break;
      case 17: pole("Marza"); break;
      case 18: iloraz(fCenaDet, fCenaEw, false); break;
      case 19:
      case 23: pole("HurtRabat"); break;
      case 20: iloraz(fCenaHurt, fCenaEw, false); break;
      case 21:
      case 25: pole("NocNarzut"); break;
      case 22: iloraz(fCenaNoc, fCenaEw, false); break;
      // A discount grows as the wholesale price falls below the retail one.
      case 24: iloraz(fCenaHurt, fCenaDet, true); break;
      case 26: iloraz(fCenaNoc, fCenaDet, false); break;
      case 27: pole("CenaEw"); break;
      case 28: pole("CenaDet"); break;
      case 29: brutto(fCenaDet); break;
      case 30: pole("CenaHurt"); break;
      case 31: brutto(fCenaHurt); break;
      case 32: pole("CenaNoc"); break;
      case 33: brutto(fCenaNoc); break;
      case 34: pole("CenaDod"); break;
      case 35: brutto(dane_.FindField("CenaDod")); break;
      case 36: pole("PoziomCen"); break;
      case 37: pole("Stawka"); break;
      case 38: pole("Zmiana"); break;
      case 39: liczba(ilosc(r.TowId, false)); break;
      case 40: liczba(ilosc(r.TowId, true)); break;
      case 41:
      case 42: {
        double x;
        if (RabatZReki(Tekst(fRezerwa2), sort == 41 ? 2 : 3, x)) liczba(x);
        break;
      }
      case 43: pole("NrDrukarki"); break;
      case 44: liczba(Calkowita(fUkryc, 0) != 0); break;
      case 45:
      case 46:
      case 47:
      case 48:
      case 49: {
        int x;
        if (parametr(sort - 45, r.TowId, Calkowita(fKatId, -1), x)) liczba(x);
        break;
      }
      // Any other code sorts by id, so no row lacks a key.
      default: liczba(r.TowId); break;
    }
  };

  std::vector<TWiersz> wynik;
  std::unordered_set<int> artykulyWyniku;
  const int pozycja = dane_.GetPosition();
  dane_.BeginScrollUpdate();
  // The destructor restores the buffer on every way out, exceptions included. It is declared after
  // the lock and so runs before the lock is released, and other threads do not see the position
  // moved.
  struct Koniec {
    TMDataSet& d;
    int p;
    ~Koniec() {
      d.EndScrollUpdate();
      d.SetPosition(p);
    }
  } koniec{dane_, pozycja};

  // Position 0 is the empty row.
  for (int rekord = 1; rekord < dane_.GetCount(); ++rekord) {
    // Moves all the f... fields to this row at once; the tests and the sort key below read through
    // them.
    dane_.SetPosition(rekord);
    if (fTowId->GetIsNull()) continue;
    const int towId = Calkowita(fTowId, -1);
    // A null set means the condition is off. An allowed set that is present but empty lets no good
    // through.
    if (w.TowaryDozwolone && !w.TowaryDozwolone->Contains(towId)) continue;
    if (w.TowaryWykluczone && w.TowaryWykluczone->Contains(towId)) continue;
    if (w.TowaryPozaWarunkami && w.TowaryPozaWarunkami->Contains(towId)) continue;
    if (w.TowaryDostawcy && !w.TowaryDostawcy->Contains(towId)) continue;
    if (w.FiltrAsortymentu && (!fAsId || fAsId->GetIsNull() || !w.Asortymenty.Contains(Calkowita(fAsId, -1))))
      continue;
    if (w.Kategorie && !w.Kategorie->Contains(Calkowita(fKatId, -1))) continue;
    if (w.ProducentId >= 0 && Calkowita(fProducent, -1) != w.ProducentId) continue;
    if (w.ArtId >= 0 && Calkowita(fArtId, -1) != w.ArtId) continue;
    // A good without a rate counts as rate 0, so a filter on 0 keeps it.
    if (w.FiltrStawki && Calkowita(fStawka, 0) != w.Stawka) continue;
    // 1 keeps only the goods hidden at the till, 2 only those not hidden, and other values do not
    // filter.
    if (w.UkrycNaKasie == 1 && Calkowita(fUkryc, 0) == 0) continue;
    if (w.UkrycNaKasie == 2 && Calkowita(fUkryc, 0) != 0) continue;
    if (w.TylkoCentralne && CzyPusty(Tekst(fCKU))) continue;

    const int typ = Calkowita(fTyp, 0);
    bool typOk;
    // SledzPartii matters only when the type is not 1, 2 or 3. A good of type 2 follows Uslugi
    // even if its SledzPartii is 1.
    switch (typ) {
      case 1: typOk = w.Opakowania; break;
      case 2: typOk = w.Uslugi; break;
      case 3: typOk = w.PrePaidy; break;
      default:
        switch (Calkowita(fRodzaj, 0)) {
          case 1: typOk = w.Prasa; break;
          case 2: typOk = w.Paliwa; break;
          case 3: typOk = w.Kartony; break;
          case 4: typOk = w.Winiety; break;
          case 5: typOk = w.Zestawy; break;
          default: typOk = w.Zwykle; break;
        }
    }
    if (!typOk) continue;

    // A missing or NULL flag counts as active.
    const bool aktywny = Calkowita(fAktywny, 1) != 0;
    bool statusOk;
    switch (w.Status) {
      // Goods of types 2 and 3 pass without stock; the others need a quantity above 0 in the
      // summed warehouses.
      case 1: statusOk = aktywny && (typ == 2 || typ == 3 || ilosc(towId, false) > 0); break;
      case 2: statusOk = aktywny && ilosc(towId, false) == 0; break;
      case 3: statusOk = aktywny && ilosc(towId, false) < 0; break;
      case 4:
      case 5:
      case 6:
      case 7:
      case 8: statusOk = aktywny && w.DodWartosci.Zawiera(towId); break;
      case 9: statusOk = !aktywny; break;
      case 10: statusOk = true; break;
      default: statusOk = aktywny; break;
    }
    if (!statusOk) continue;

    if (!kontekst.CzyPusty() && !kontekst.Zawiera(Tekst(fNazwa))) continue;
    if (!kontekstPKWiU.CzyPusty() && !kontekstPKWiU.Poczatek(Tekst(fIndeks2))) continue;

    int idWiersza = towId;
    if (w.WynikArtykulow) {
      idWiersza = Calkowita(fArtId, -1);
      // The first good that passes stands for its article and later ones are dropped. This must
      // come after all the filters, or a rejected good would use up the article and hide a
      // matching one. Goods without an article are left out.
      if (idWiersza < 0 || !artykulyWyniku.insert(idWiersza).second) continue;
    }
    TWiersz& r = wynik.emplace_back();
    r.Rekord = rekord;
    r.TowId = idWiersza;
    // Has to run while dane_ still stands on this row, because the key is read from the current
    // values.
    kluczSortowania(r);
  }

  raport("Sortowanie towarów (" + IntToStr(static_cast<int>(wynik.size())) + ")");
  // These ranges must list exactly the sort codes whose key is a text; 8 is a number in between.
  const bool tekstowy = (sort >= 1 && sort <= 7) || (sort >= 9 && sort <= 16);
  const bool rosnaco = w.Rosnaco;
  auto przed = [tekstowy, rosnaco](const TWiersz& a, const TWiersz& b) {
    int c = 0;
    if (a.Brak != b.Brak)
      c = a.Brak ? -1 : 1;
    else if (!a.Brak)
      c = tekstowy ? PorownajPL(a.Tekst, b.Tekst) : (a.Liczba < b.Liczba ? -1 : a.Liczba > b.Liczba ? 1 : 0);
    // Reversing the result also moves the rows without a key: they come first in ascending order
    // and last in descending order.
    if (c != 0) return rosnaco ? c < 0 : c > 0;
    // Equal keys are ordered by rising id in both directions, which keeps the order of a list
    // repeatable.
    return a.TowId < b.TowId;
  };
  // Rows already in order (the buffer keeps its rows by TowId) are left as
  // they are: no two rows compare equal, so the order is the sort's own.
  if (!std::is_sorted(wynik.begin(), wynik.end(), przed)) std::sort(wynik.begin(), wynik.end(), przed);

  // The result's columns.
  static const std::pair<int, const char*> dodatkowe[] = {
      {0, "Skrot"},     {1, "Indeks1"},   {2, "Indeks2"},          {3, "CKU"},       {23, "Opis1"},
      {24, "Opis2"},    {25, "Opis3"},    {26, "Opis4"},           {21, "Kategoria"}, {22, "Asortyment"},
      {27, "NazwaProducenta"},            {28, "ArtNazwa"},        {30, "NrDrukarki"}};
  // Missing fields are added before the loop over the query's fields, so that the loop finds them
  // and assigns them a source.
  for (auto& [kod, nazwa] : dodatkowe)
    if (k[kod] && !query->FindField(nazwa)) query->AddLinkedField(nazwa, kod == 30 ? mftInteger : mftString);
  if (!query->FindField("ArtId")) query->AddLinkedField("ArtId", mftInteger);

  // CenaEw is filled when any of the codes 4 to 10 is asked for, not just its own code 10.
  const bool zakupowe = k[4] || k[5] || k[6] || k[7] || k[8] || k[9] || k[10];
  std::vector<TKolumna> kolumny;
  // Decides once per column where its values come from. A column that ends up outside kolumny is
  // not written and stays as AppendLinkedRow made it.
  for (int i = 0; i < query->GetFieldCount(); ++i) {
    TMField* f = query->GetField(i);
    const std::string& n = f->GetName();
    TKolumna c{i, f->GetType(), TZrodlo::Kolumna};
    auto jest = [&n](const char* nazwa) { return TMField::IsTheSameName(n, nazwa); };
    // Adds the current column with the given source, but only if its code was asked for. c is
    // captured by reference and copied into the list.
    auto kod = [&](int numer, TZrodlo z) {
      if (!k[numer]) return;
      c.Zrodlo = z;
      kolumny.push_back(c);
    };
    if (jest("KtoryKod")) {
      c.Zrodlo = TZrodlo::KtoryKod;
      kolumny.push_back(c);
    } else if (jest("Precyzja")) {
      c.Zrodlo = TZrodlo::Precyzja;
      kolumny.push_back(c);
    } else if (jest("StareCeny")) {
      c.Zrodlo = TZrodlo::StareCeny;
      kolumny.push_back(c);
    } else if (jest("JM")) {
      kod(18, TZrodlo::NazwaJM);
    } else if (jest("Kategoria")) {
      kod(21, TZrodlo::Kategoria);
    } else if (jest("Asortyment")) {
      kod(22, TZrodlo::Asortyment);
    } else if (jest("NazwaProducenta")) {
      kod(27, TZrodlo::Producent);
    } else if (jest("ArtNazwa")) {
      if (w.WynikArtykulow) {
        c.Zrodlo = TZrodlo::Artykul;
        kolumny.push_back(c);
      } else {
        kod(28, TZrodlo::Artykul);
      }
    } else if (jest("Ilosc")) {
      kod(16, TZrodlo::Ilosc);
    } else if (jest("IloscZBlokada")) {
      kod(17, TZrodlo::IloscZBlokada);
    } else if (jest("MinRabatZReki")) {
      kod(29, TZrodlo::MinRabat);
    } else if (jest("MaxRabatZReki")) {
      kod(29, TZrodlo::MaxRabat);
    } else if (n.size() == 10 && TMField::IsTheSameName(std::string_view(n).substr(0, 9), "WartParam") &&
               n[9] >= '1' && n[9] <= '5') {
      c.Parametr = n[9] - '1';
      // "WartParam3" has Parametr 2 and needs k[34]. This is the same test that decided whether
      // the values were loaded above.
      if (parametry[c.Parametr] >= 0) kod(32 + c.Parametr, TZrodlo::Parametr);
    } else if (!KolumnaWewnetrzna(n)) {
      c.Pole = dane_.FindField(n);
      if (!c.Pole) continue;
      c.IndeksPola = static_cast<std::size_t>(c.Pole->GetIndex());
      const int numer = KodKolumny(n);
      // A column without a code, such as Nazwa, is filled in any case, while Indeks1 needs k[1].
      if (jest("CenaEw") ? zakupowe : numer < 0 || k[numer]) kolumny.push_back(c);
    }
  }

  raport("Wypełnianie listy towarów (" + IntToStr(static_cast<int>(wynik.size())) + ")");
  for (size_t i = 0; i < wynik.size(); ++i) {
    const TWiersz& r = wynik[i];
    // The index counts from 0 in the sorted order, which is also the order in which rows are
    // appended. In a list of articles the id compared is the article's.
    if (r.TowId == w.SzukanyTowId) w.WierszPozycji = static_cast<int>(i);
    // Needed for the dictionary and discount columns as well, since they read the f... fields of
    // the current row.
    dane_.SetPosition(r.Rekord);
    // The buffer row's values read straight, not field by field.
    const std::span<const TMValue> wartosci = dane_.GetCurrentValues();
    // Used when the buffer row has fewer values than the field's index; Wpisz then leaves the cell
    // unchanged.
    static const TMValue brak;
    std::span<TMValue> wiersz = query->AppendLinkedRow();
    for (const TKolumna& c : kolumny) {
      TMValue& v = wiersz[c.Indeks];
      auto tekst = [&v](const TSlownik& s, TMField* id) {
        if (!id || id->GetIsNull()) return;
        auto it = s.find(Calkowita(id, -1));
        // An id that the dictionary does not know leaves the cell as it was, instead of writing an
        // empty text.
        if (it != s.end()) v = TMValue::OfText(it->second);
      };
      switch (c.Zrodlo) {
        case TZrodlo::Kolumna: Wpisz(v, c.IndeksPola < wartosci.size() ? wartosci[c.IndeksPola] : brak, c.Typ); break;
        case TZrodlo::KtoryKod: v = TMValue::OfInteger(-1); break;
        case TZrodlo::NazwaJM: tekst(jednostki, fJMId); break;
        case TZrodlo::Kategoria: tekst(kategorie, fKatId); break;
        case TZrodlo::Asortyment: tekst(asortymenty, fAsId); break;
        case TZrodlo::Producent: tekst(producenci, fProducent); break;
        case TZrodlo::Artykul: tekst(artykuly, fArtId); break;
        case TZrodlo::StareCeny: {
          auto it = stareCeny.find(r.TowId);
          if (it != stareCeny.end()) v = TMValue::OfText(it->second);
          break;
        }
        case TZrodlo::Precyzja: {
          if (!fJMId || fJMId->GetIsNull()) break;
          auto it = precyzje.find(Calkowita(fJMId, -1));
          if (it != precyzje.end()) v = TMValue::OfInteger(it->second);
          break;
        }
        // A good without stock rows gets 0 here, not NULL.
        case TZrodlo::Ilosc: Wpisz(v, TMValue::OfFloat(ilosc(r.TowId, false)), c.Typ); break;
        case TZrodlo::IloscZBlokada: Wpisz(v, TMValue::OfFloat(ilosc(r.TowId, true)), c.Typ); break;
        case TZrodlo::MinRabat:
        case TZrodlo::MaxRabat: {
          double x;
          if (RabatZReki(Tekst(fRezerwa2), c.Zrodlo == TZrodlo::MinRabat ? 2 : 3, x))
            Wpisz(v, TMValue::OfFloat(x), c.Typ);
          break;
        }
        case TZrodlo::Parametr: {
          int x;
          if (parametr(c.Parametr, r.TowId, Calkowita(fKatId, -1), x)) Wpisz(v, TMValue::OfInteger(x), c.Typ);
          break;
        }
      }
    }
  }
  raport("Wczytano towarów: " + IntToStr(static_cast<int>(wynik.size())));
}
