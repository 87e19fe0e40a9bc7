/*
 * Makes, checks and numbers the short names of goods, for main and additional codes alike. A
 * source text passes through Oczysc, Slowa and Przeksztalc, and Numeruj then tries numbered
 * candidates until one is free within the item, the database and the caller's list.
 * TTRVIndeksSkrotow holds names in memory, sorted by their Polish key, together with the last
 * number used for each beginning; it is built on first need and only for one kind of database. The
 * settings shape every step and are kept consistent by their setters, so the special characters
 * have to be set before the separators that depend on them.
 */
#include "goods/classification/Dtrvnskr.h"

#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "framework/Kutil.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Txtools.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/Utf8.h"

#include <algorithm>
#include <memory>

namespace {

// The characters a short name may hold besides letters and digits.
const std::u32string Specjalne = U"_!@#$%^&*(){}[]<>-=+/\\|?;:,.'\"";
// Letters outside this set, such as ö, are dropped by Oczysc and refused by SprawdzSkrot unless
// they are special characters.
const std::u32string LiteryICyfry =
    U"AĄBCĆDEĘFGHIJKLŁMNŃOÓPQRSŚTUVWXYZŹŻaąbcćdeęfghijklłmnńoópqrsśtuvwxyzźż0123456789";
// Polskie and BezPolskich are parallel, as are Male and Wielkie: Przeksztalc finds a position in
// one and takes the same position in the other, so edit each pair together.
const std::u32string Polskie = U"ĄĆĘŁŃÓŚŹŻąćęłńóśźż";
const std::u32string BezPolskich = U"ACELNOSZZacelnoszz";
const std::u32string Male = U"aąbcćdeęfghijklłmnńoópqrsśtuvwxyzźż";
const std::u32string Wielkie = U"AĄBCĆDEĘFGHIJKLŁMNŃOÓPQRSŚTUVWXYZŹŻ";

// Character 0 belongs to no set, because SpacjeZamienicNaZnak uses it to mean no separator.
bool W(const std::u32string& zbior, char32_t c) { return c != 0 && zbior.find(c) != std::u32string::npos; }

std::u32string U32(const AnsiString& s) { return vcl::utf8::ToU32(s); }
AnsiString U8(const std::u32string& s) { return vcl::utf8::FromU32(s); }

// Lengths count characters, not bytes: "Śru" is 3 although its UTF-8 form takes 4 bytes.
int Dlugosc(const AnsiString& s) { return static_cast<int>(vcl::utf8::Length(s)); }

// The characters of tekst that are in dozwolone and not in wykluczone, in
// order, each once.
AnsiString Wybierz(const AnsiString& tekst, const std::u32string& wykluczone) {
  std::u32string wynik;
  for (char32_t c : U32(tekst))
    if (W(Specjalne, c) && !W(wykluczone, c) && !W(wynik, c)) wynik += c;
  return U8(wynik);
}

// The words of the text: runs of spaces make one break.
std::vector<std::u32string> Wyrazy(const std::u32string& tekst) {
  std::vector<std::u32string> wyrazy;
  std::u32string biezacy;
  for (char32_t c : tekst) {
    if (c == U' ') {
      if (!biezacy.empty()) wyrazy.push_back(std::move(biezacy));
      // A moved-from string has an unspecified value, so it is emptied before the next word is
      // gathered.
      biezacy.clear();
    } else {
      biezacy += c;
    }
  }
  if (!biezacy.empty()) wyrazy.push_back(std::move(biezacy));
  return wyrazy;
}

// The Polish order's weights (-128..324) as one compact text that compares
// element by element in the same order.
std::u16string Klucz(const AnsiString& s) {
  std::u16string klucz;
  // The shift by 128 maps -128..324 to 0..452, which fits an unsigned char16_t and keeps the
  // order.
  for (int waga : KluczTekstuPL(s)) klucz += static_cast<char16_t>(waga + 128);
  return klucz;
}

// Closes the query however the search ends.
struct Zamykacz {
  TKMQuery* q;
  ~Zamykacz() { q->Close(); }
};

}  // namespace

int PorownajSkroty(const AnsiString& a, const AnsiString& b) { return PorownajTekstyPL(Trim(a), Trim(b)); }

// ---- TTRVIndeksSkrotow

bool TTRVIndeksSkrotow::Przed(const Nazwa& a, const Nazwa& b) {
  // Among equal names the main code precedes additional ones, and lower TowId comes first, so
  // Znajdz reports a main code whenever one matches.
  if (const int r = a.klucz.compare(b.klucz)) return r < 0;
  if (a.Dodatkowy != b.Dodatkowy) return !a.Dodatkowy;
  return a.TowId < b.TowId;
}

// Appending with wSortowanymMiejscu false leaves the table unsorted, so Sortuj must run before any
// search. Blank names and negative ids are ignored.
void TTRVIndeksSkrotow::Dodaj(const AnsiString& skrot, int towId, bool wSortowanymMiejscu, bool aktywny,
                              const AnsiString& nazwa, bool dodatkowy) {
  const AnsiString s = Trim(skrot);
  if (s.empty() || towId < 0) return;
  Nazwa wiersz{Klucz(s), s, towId, dodatkowy, Trim(nazwa), aktywny};
  // The insertion point is found by the same Przed that sorts the table. std::move is only a cast
  // here, so upper_bound still reads an intact row whichever argument is evaluated first.
  if (wSortowanymMiejscu)
    nazwy_.insert(std::upper_bound(nazwy_.begin(), nazwy_.end(), wiersz, Przed), std::move(wiersz));
  else
    nazwy_.push_back(std::move(wiersz));
}

void TTRVIndeksSkrotow::Sortuj() { std::sort(nazwy_.begin(), nazwy_.end(), Przed); }

std::vector<TTRVIndeksSkrotow::Nazwa>::const_iterator TTRVIndeksSkrotow::PierwszaRowna(
    const std::u16string& klucz) const {
  // Compares the key alone, so it lands on the first row of a run of equal names, or where the run
  // would be.
  return std::lower_bound(nazwy_.begin(), nazwy_.end(), klucz,
                          [](const Nazwa& w, const std::u16string& k) { return w.klucz < k; });
}

bool TTRVIndeksSkrotow::Znajdz(const AnsiString& skrot, int& towId, bool& aktywny, AnsiString& nazwa,
                               bool& dodatkowy, int pomin) const {
  const AnsiString s = Trim(skrot);
  if (s.empty()) return false;
  const std::u16string klucz = Klucz(s);
  // Walks the whole run of equal names, since its first rows may belong to the skipped item. The
  // output arguments are written only on a match.
  for (auto it = PierwszaRowna(klucz); it != nazwy_.end() && it->klucz == klucz; ++it) {
    // A pomin of -1 skips nothing, because Dodaj admits no negative id.
    if (it->TowId == pomin) continue;
    towId = it->TowId;
    aktywny = it->Aktywny;
    nazwa = it->Nazwa;
    dodatkowy = it->Dodatkowy;
    return true;
  }
  return false;
}

std::vector<TTRVIndeksSkrotow::Poczatek>::const_iterator TTRVIndeksSkrotow::ZnajdzPoczatek(
    const std::u16string& klucz) const {
  // The table poczatki_ is kept sorted by key with one row per beginning; ZapamietajNumer
  // preserves both.
  return std::lower_bound(poczatki_.begin(), poczatki_.end(), klucz,
                          [](const Poczatek& p, const std::u16string& k) { return p.klucz < k; });
}

int TTRVIndeksSkrotow::OstatniNumer(const AnsiString& poczatek) const {
  const AnsiString s = Trim(poczatek);
  if (s.empty()) return 0;
  const std::u16string klucz = Klucz(s);
  auto it = ZnajdzPoczatek(klucz);
  // 0 means that no number is remembered, as ZapamietajNumer stores only positive ones.
  return it != poczatki_.end() && it->klucz == klucz ? it->OstIndeks : 0;
}

void TTRVIndeksSkrotow::ZapamietajNumer(const AnsiString& poczatek, int nr) {
  const AnsiString s = Trim(poczatek);
  if (nr <= 0 || s.empty()) return;
  std::u16string klucz = Klucz(s);
  // The search yields a const_iterator; its offset from the start gives the iterator needed to
  // change the row.
  auto it = poczatki_.begin() + (ZnajdzPoczatek(klucz) - poczatki_.cbegin());
  // The number only grows: after 7, a report of 3 leaves 7.
  if (it != poczatki_.end() && it->klucz == klucz)
    it->OstIndeks = std::max(it->OstIndeks, nr);
  else
    poczatki_.insert(it, Poczatek{std::move(klucz), s, nr});
}

// ---- TDmTRVNazwySkrocone

TDmTRVNazwySkrocone::TDmTRVNazwySkrocone(TComponent* owner, TDmTRVWDWykazy* wykazy)
    : TDmTRVWDBase(owner), Wykazy(wykazy) {
  // The settings are complete from here on, even if WczytajUstawienia is never called.
  UstawDomyslne();
  QSzukaj = new TKMQuery(this);
  QSzukaj->SetName("QSzukaj");
  // These three fields are shared by every select run on QSzukaj, so each select must return
  // TowId, Nazwa and Aktywny.
  towId_ = QSzukaj->GetFields()->Add("TowId", mftInteger);
  nazwa_ = QSzukaj->GetFields()->Add("Nazwa", mftString);
  aktywny_ = QSzukaj->GetFields()->Add("Aktywny", mftInteger);
  Wykazy->Baza->PowiazQuery(QSzukaj);
}

TDmTRVNazwySkrocone::~TDmTRVNazwySkrocone() { delete IndeksSkrotow; }

void TDmTRVNazwySkrocone::UstawDomyslne() {
  JakTworzycSkrot = 0;
  CzyPolskieZnaki = true;
  CzyMaleLitery = true;
  UstawZnakiSpecjalne("");
  UstawSeparator(U' ');
  UstawInneSeparatory("'\"");
  UstawMinDlugosc(1);
  UstawMaxDlugosc(12);
}

// Finding even one parameter in "NazwaSkrocona" settles the source, and parameters absent there
// keep their current values. Only when none is found is "Wykazy" read.
void TDmTRVNazwySkrocone::WczytajUstawienia() {
  auto config = std::make_unique<TMConfig>(nullptr);
  Wykazy->Baza->WczytajKonfiguracje(config.get(), "NazwaSkrocona");
  bool jest = false;
  if (TMCfgParam* p = config->FindParam("JakTworzycSkrot")) {
    jest = true;
    JakTworzycSkrot = std::clamp(p->GetAsInteger(), 0, 1);
  }
  if (TMCfgParam* p = config->FindParam("CzyPolskieZnaki")) {
    jest = true;
    CzyPolskieZnaki = p->GetAsInteger() != 0;
  }
  if (TMCfgParam* p = config->FindParam("CzyMaleLitery")) {
    jest = true;
    CzyMaleLitery = p->GetAsInteger() != 0;
  }
  // Must precede both separator settings: UstawSeparator accepts a visible character only if it is
  // special, and UstawInneSeparatory leaves special ones out.
  if (TMCfgParam* p = config->FindParam("ZnakiSpecjalne")) {
    jest = true;
    UstawZnakiSpecjalne(Trim(p->GetAsString()));
  }
  if (TMCfgParam* p = config->FindParam("SpacjeZamienicNaZnak")) {
    jest = true;
    const int kod = p->GetAsInteger();
    // A code that is no character cannot be one of the special characters.
    UstawSeparator(kod >= 0 ? static_cast<char32_t>(kod) : U'\x1');
  }
  if (TMCfgParam* p = config->FindParam("InneSeparatory")) {
    jest = true;
    UstawInneSeparatory(Trim(p->GetAsString()));
  }
  // Each length setter moves the other limit when they cross, so the one applied last wins: a
  // stored minimum of 8 and maximum of 6 end as 6 and 6.
  if (TMCfgParam* p = config->FindParam("MinDlugosc")) {
    jest = true;
    UstawMinDlugosc(p->GetAsInteger());
  }
  if (TMCfgParam* p = config->FindParam("MaxDlugosc")) {
    jest = true;
    UstawMaxDlugosc(p->GetAsInteger());
  }
  if (jest) return;

  config->GetParams()->Clear();
  Wykazy->Baza->WczytajKonfiguracje(config.get(), "Wykazy");
  TMCfgParam* jak = config->FindParam("JakTworzycSkrotTowaru");
  JakTworzycSkrot = jak && jak->GetAsInteger() != 0 ? 1 : 0;
  CzyPolskieZnaki = true;
  CzyMaleLitery = true;
  UstawZnakiSpecjalne("");
  if (TMCfgParam* p = config->FindParam("SpacjeWSkrocie")) {
    const int spacje = p->GetAsInteger();
    UstawSeparator(spacje == 2 ? U'_' : spacje == 1 ? U'\0' : U' ');
  }
  UstawInneSeparatory("'\"");
  UstawMinDlugosc(1);
  if (TMCfgParam* p = config->FindParam("MaxSkrotTowaru")) UstawMaxDlugosc(p->GetAsInteger());
}

void TDmTRVNazwySkrocone::UstawZnakiSpecjalne(const AnsiString& tekst) {
  ZnakiSpecjalne = Wybierz(tekst, U"");
  // Both separators are applied again against the new set. With '_' as separator, changing the set
  // to "-+" makes the separator '-', and any other separator that has become special is removed.
  UstawSeparator(SpacjeZamienicNaZnak);
  UstawInneSeparatory(InneSeparatory);
}

void TDmTRVNazwySkrocone::UstawSeparator(char32_t znak) {
  const std::u32string specjalne = U32(ZnakiSpecjalne);
  // Keeps the rule that the separator is 0 (words joined directly), a space, or one of
  // ZnakiSpecjalne.
  if (znak == 0 || znak == U' ' || W(specjalne, znak)) {
    SpacjeZamienicNaZnak = znak;
    return;
  }
  // A refused character leaves a valid current separator alone; the first special character, or
  // none, replaces it only when the current one has become invalid itself.
  const char32_t biezacy = SpacjeZamienicNaZnak;
  if (biezacy == 0 || biezacy == U' ' || W(specjalne, biezacy)) return;
  SpacjeZamienicNaZnak = specjalne.empty() ? U'\0' : specjalne[0];
}

void TDmTRVNazwySkrocone::UstawInneSeparatory(const AnsiString& tekst) {
  // Oczysc turns these characters into spaces, so one that names may contain as special must not
  // be among them.
  InneSeparatory = Wybierz(tekst, U32(ZnakiSpecjalne));
}

void TDmTRVNazwySkrocone::UstawMinDlugosc(int dlugosc) {
  dlugosc = std::clamp(dlugosc, 1, 40);
  // Raises the maximum if needed, so that MinDlugosc never exceeds MaxDlugosc.
  if (MaxDlugosc < dlugosc) MaxDlugosc = dlugosc;
  MinDlugosc = dlugosc;
}

void TDmTRVNazwySkrocone::UstawMaxDlugosc(int dlugosc) {
  dlugosc = std::clamp(dlugosc, 5, 40);
  if (MinDlugosc > dlugosc) MinDlugosc = dlugosc;
  MaxDlugosc = dlugosc;
}

// The tests run in order and the first failure decides the message. komunikat is filled on success
// too, so the result is told by the return value.
bool TDmTRVNazwySkrocone::SprawdzSkrot(const AnsiString& skrot, AnsiString& komunikat, bool dodatkowy) {
  const AnsiString s = Trim(skrot);
  komunikat = AnsiString("Skrót ") + (dodatkowy ? "kodu dodatkowego '" : "'") + s + "' ";
  const std::u32string z = U32(s);
  const std::u32string specjalne = U32(ZnakiSpecjalne);
  const bool spacja = SpacjeZamienicNaZnak == U' ';
  const auto niedozwolony = [&](char32_t c) {
    // A space is legal only while it is the separator itself.
    return !W(LiteryICyfry, c) && !W(specjalne, c) && !(spacja && c == U' ');
  };
  const char* blad = nullptr;
  AnsiString liczba;
  if (z.empty()) {
    blad = "nie został wpisany";
  } else if (static_cast<int>(z.size()) < MinDlugosc) {
    blad = "jest za krótki. Powinien mieć przynajmniej długość ";
    liczba = IntToStr(MinDlugosc);
  } else if (static_cast<int>(z.size()) > MaxDlugosc) {
    blad = "jest za długi. Powinien mieć najwyżej długość ";
    liczba = IntToStr(MaxDlugosc);
  } else if (std::any_of(z.begin(), z.end(), niedozwolony)) {
    blad = "zawiera niedozwolone znaki";
  } else if (spacja && z.find(U"  ") != std::u32string::npos) {
    blad = "zawiera sąsiadujące podwójne znaki odstępu";
  } else if (!CzyPolskieZnaki && std::any_of(z.begin(), z.end(), [](char32_t c) { return W(Polskie, c); })) {
    blad = "zawiera polskie znaki";
  } else if (!CzyMaleLitery && std::any_of(z.begin(), z.end(), [](char32_t c) { return W(Male, c); })) {
    blad = "zawiera małe litery";
  }
  if (blad) {
    komunikat += blad + liczba;
    return false;
  }
  komunikat += "jest poprawny";
  return true;
}

// nrKodu is the index of the additional code being checked; a negative one means the main code.
// Without an item, or with a blank name, there is nothing to collide with and the answer is true.
bool TDmTRVNazwySkrocone::SprawdzInneKodyTowaru(const AnsiString& skrot, TTRVSkrotyTowaru* towar,
                                                AnsiString& komunikat, int nrKodu) {
  const AnsiString s = Trim(skrot);
  const bool dodatkowy = nrKodu >= 0;
  komunikat = AnsiString("Skrót ") + (dodatkowy ? "kodu dodatkowego '" : "'") + s + "' ";
  if (towar && !s.empty()) {
    AnsiString inny;
    // Only an additional code is compared with the main one; for the main code that would be a
    // comparison with itself.
    if (dodatkowy) {
      towar->GetSkrot(inny);
      if (PorownajSkroty(s, inny) == 0) {
        komunikat += "jest używany dla kodu głównego tego samego towaru";
        return false;
      }
    }
    const int ile = towar->GetIloscKodowDod();
    for (int i = 0; i < ile; ++i) {
      // Skips the code under test; a negative nrKodu matches no index, so the main code is
      // compared with every additional one.
      if (i == nrKodu) continue;
      towar->GetSkrotKoduDod(i, inny);
      if (PorownajSkroty(s, inny) == 0) {
        komunikat += AnsiString("jest używany dla ") + (dodatkowy ? "innego " : "") +
                     "kodu dodatkowego tego samego towaru";
        return false;
      }
    }
  }
  komunikat += " nie jest używany dla innych kodów tego samego towaru";
  return true;
}

AnsiString TDmTRVNazwySkrocone::Zajety(const AnsiString& s, bool dodatkowy, bool zDodatkowego, bool aktywny,
                                       int towId, const AnsiString& nazwa) const {
  // dodatkowy describes the name being checked, zDodatkowego the code that already holds it. A
  // main name ABC held by deleted item 17 reads "Skrót 'ABC' jest już używany przez usunięty towar
  // [17]: " and the item's name.
  AnsiString tekst = AnsiString("Skrót ") + (dodatkowy ? "kodu dodatkowego " : "") + "'" + s +
                     "' jest już używany przez ";
  if (zDodatkowego)
    tekst += AnsiString("jeden z kodów dodatkowych ") + (aktywny ? "" : "usuniętego ") + "towaru [";
  else
    tekst += AnsiString(aktywny ? "" : "usunięty ") + "towar [";
  return tekst + IntToStr(towId) + "]: " + Trim(nazwa);
}

void TDmTRVNazwySkrocone::WypelnijIndeks() {
  // Kept only when whole: a table left unsorted by a failed read would miss
  // names that it holds.
  auto indeks = std::make_unique<TTRVIndeksSkrotow>();
  Zamykacz zamykacz{QSzukaj};
  const struct {
    const char* sql;
    bool dodatkowy;
  } zrodla[] = {
      {"select TowId, Nazwa, Aktywny, Skrot from Towar order by TowId", false},
      {"select T.TowId, T.Nazwa, T.Aktywny, KD.Skrot from Towar T, KodDod KD where T.TowId = KD.TowId", true},
  };
  for (const auto& zrodlo : zrodla) {
    QSzukaj->Close();
    QSzukaj->GetSQL()->SetText(zrodlo.sql);
    QSzukaj->Open();
    // Looked up after each Open, as Skrot is not among the fields added in the constructor.
    TMField* skrot = QSzukaj->FieldByName("Skrot");
    for (; !QSzukaj->GetEof(); QSzukaj->Next())
      indeks->Dodaj(skrot->GetAsString(), towId_->GetAsInteger(), false, aktywny_->GetAsInteger() != 0,
                    nazwa_->GetAsString(), zrodlo.dodatkowy);
  }
  // One sort after both reads replaces a sorted insertion for each row.
  indeks->Sortuj();
  // Ownership passes to the raw pointer, which the destructor deletes. The caller checks that it
  // is null first, so no earlier index is lost.
  IndeksSkrotow = indeks.release();
}

// Returns the TowId of an item using the name, or -1 when none is found. A blank name also gives
// -1, and only komunikat tells the two apart.
int TDmTRVNazwySkrocone::SprawdzUnikalnosc(const AnsiString& skrot, AnsiString& komunikat, int pomin,
                                           bool dodatkowy) {
  const AnsiString s = Trim(skrot);
  komunikat.clear();
  if (s.empty()) {
    komunikat = "Pusta nazwa skrócona";
    return -1;
  }
  TTRVBazaDanych* baza = Wykazy->Baza;
  if (baza->RodzajBazy() == 6) {
    // A hit in the index answers without a query; a miss still goes on to the database, which may
    // hold names added since the index was filled.
    if (!IndeksSkrotow) WypelnijIndeks();
    int towId;
    bool aktywny, zDodatkowego;
    AnsiString nazwa;
    if (IndeksSkrotow->Znajdz(s, towId, aktywny, nazwa, zDodatkowego, pomin)) {
      komunikat = Zajety(s, dodatkowy, zDodatkowego, aktywny, towId, nazwa);
      return towId;
    }
  }
  const AnsiString top = baza->RodzajSerwera() == 1 || baza->RodzajSerwera() == 2 ? "top 1 " : "";
  const AnsiString wartosc = TxTools::ToDBField(s, -1);
  const struct {
    AnsiString sql;
    bool zDodatkowego;
  } szukania[] = {
      {"select " + top + "TowId, Nazwa, Aktywny from Towar\r\nwhere Skrot = " + wartosc +
           (pomin >= 0 ? "\r\nand   TowId <> " + IntToStr(pomin) : AnsiString()),
       false},
      {"select " + top + "T.TowId, T.Nazwa, T.Aktywny from Towar T, KodDod KD\r\n" +
           "where T.TowId = KD.TowId and KD.Skrot = " + wartosc +
           (pomin >= 0 ? "\r\nand   T.TowId <> " + IntToStr(pomin) : AnsiString()),
       true},
  };
  // Main codes are searched before additional ones, matching the order in the index.
  for (const auto& szukanie : szukania) {
    Zamykacz zamykacz{QSzukaj};
    QSzukaj->Close();
    QSzukaj->GetSQL()->SetText("/* Wyszukiwanie wolnej nazwy skroconej */\r\n" + szukanie.sql);
    QSzukaj->Open();
    if (QSzukaj->GetEof()) continue;
    // The values are copied out before zamykacz closes the query at the end of this pass.
    const int towId = towId_->GetAsInteger();
    const bool aktywny = aktywny_->GetAsInteger() != 0;
    const AnsiString nazwa = nazwa_->GetAsString();
    komunikat = Zajety(s, dodatkowy, szukanie.zDodatkowego, aktywny, towId, nazwa);
    // The index did not have this name, so it is inserted in its sorted place and the next check
    // can find it in memory.
    if (IndeksSkrotow) IndeksSkrotow->Dodaj(s, towId, true, aktywny, nazwa, szukanie.zDodatkowego);
    return towId;
  }
  komunikat = "Nie znaleziono towaru o nazwie skróconej '" + s + "'";
  return -1;
}

AnsiString TDmTRVNazwySkrocone::Oczysc(const AnsiString& zrodlo) const {
  const std::u32string inne = U32(InneSeparatory);
  std::u32string t = U32(Trim(zrodlo));
  // Separators become spaces before unsupported characters are dropped, so words stay apart: "Rura
  // 3/4" gives "Rura 3 4" if '/' is in InneSeparatory, but "Rura 34" if '/' is in neither set.
  for (char32_t& c : t)
    if (c == U'\t' || c == U'\r' || c == U'\n' || W(inne, c)) c = U' ';
  t = U32(Trim(U8(t)));
  const std::u32string specjalne = U32(ZnakiSpecjalne);
  std::u32string wynik;
  // Spaces survive even when names may not contain them, because Slowa needs them to find the
  // words.
  for (char32_t c : t)
    if (W(LiteryICyfry, c) || W(specjalne, c) || c == U' ') wynik += c;
  return Trim(U8(wynik));
}

AnsiString TDmTRVNazwySkrocone::Slowa(const AnsiString& tekst, bool skrocone) const {
  const std::vector<std::u32string> wyrazy = Wyrazy(U32(tekst));
  // Words are joined by a plain space here; Przeksztalc later replaces it with the chosen
  // separator.
  const std::u32string lacznik = SpacjeZamienicNaZnak == 0 ? U"" : U" ";
  std::u32string wynik;
  for (size_t i = 0; i < wyrazy.size(); ++i) {
    if (i > 0) wynik += lacznik;
    wynik += skrocone ? wyrazy[i].substr(0, 3) : wyrazy[i];
  }
  // The last word gets its remainder back, so only the words before it are shortened: "Śruba
  // stalowa ocynkowana" becomes "Śru sta ocynkowana", which Numeruj cuts to "Śru sta ocyn" at a
  // maximum of 12.
  if (skrocone && !wyrazy.empty() && wyrazy.back().size() > 3) wynik += wyrazy.back().substr(3);
  return U8(wynik);
}

AnsiString TDmTRVNazwySkrocone::Przeksztalc(const AnsiString& tekst) const {
  std::u32string t = U32(tekst);
  for (char32_t& c : t) {
    // The three replacements act on one character in turn, so with Polish and small letters both
    // barred ł becomes l and then L. With '_' as separator, "Śru sta" gives "SRU_STA".
    if (SpacjeZamienicNaZnak != 0 && SpacjeZamienicNaZnak != U' ' && c == U' ') c = SpacjeZamienicNaZnak;
    size_t p;
    if (!CzyPolskieZnaki && (p = Polskie.find(c)) != std::u32string::npos) c = BezPolskich[p];
    if (!CzyMaleLitery && (p = Male.find(c)) != std::u32string::npos) c = Wielkie[p];
  }
  return U8(t);
}

// Tries the text with no number, then with 1, 2 and so on, until a candidate is free. With pelny
// the index, the list and the upper limit on numbers are all left out.
AnsiString TDmTRVNazwySkrocone::Numeruj(const AnsiString& tekst, TTRVSkrotyTowaru* towar, TStrings* lista,
                                        int pomin, bool zBaza, int nrKodu, bool pelny) {
  // A space is never the filler, since trimming would remove it again; the first special character
  // or '0' serves instead.
  const char32_t wypelniacz = SpacjeZamienicNaZnak != 0 && SpacjeZamienicNaZnak != U' ' ? SpacjeZamienicNaZnak
                              : !ZnakiSpecjalne.empty() ? U32(ZnakiSpecjalne)[0]
                                                        : U'0';
  AnsiString separator;
  if (SpacjeZamienicNaZnak != 0) vcl::utf8::Append(separator, SpacjeZamienicNaZnak);
  TTRVIndeksSkrotow* indeks = pelny ? nullptr : IndeksSkrotow;
  const int dlugosc = Dlugosc(tekst);
  // An additional code starts at 1 and so carries a number at once, unless pelny is set; a main
  // code first tries the bare text.
  int n = nrKodu >= 0 && !pelny ? 1 : 0;
  AnsiString poczatek, kandydat, komunikat;
  for (;;) {
    const AnsiString przyrostek = n == 0 ? AnsiString() : separator + IntToStr(n);
    const int dlPrzyrostka = Dlugosc(przyrostek);
    poczatek = tekst;
    // The number takes its room from the text: with a maximum of 12 and the suffix "-10", 9
    // characters remain. The trim below removes a space left at the cut.
    const int limit = std::max(0, MaxDlugosc - dlPrzyrostka);
    if (dlugosc > limit) poczatek = Trim(vcl::utf8::Left(tekst, limit));
    // The suffix counts towards the minimum too: a minimum of 6 with the suffix "-1" asks for 4
    // characters here.
    poczatek = TxTools::PadRight(poczatek, wypelniacz, MinDlugosc - dlPrzyrostka, MinDlugosc - dlPrzyrostka);
    // At these values the suffix gains a digit and the beginning may get shorter, so the
    // remembered number is looked up afresh. If 37 is remembered at n = 1, the search resumes at
    // 38 and skips 37 checks.
    if (indeks && (n == 1 || n == 10 || n == 100 || n == 1000 || n == 10000)) {
      const int k = indeks->OstatniNumer(poczatek);
      if (k >= n) {
        n = k + 1;
        continue;
      }
    }
    kandydat = poczatek + przyrostek;
    if (!pelny && n > 99998) break;
    bool wolny = !towar || SprawdzInneKodyTowaru(kandydat, towar, komunikat, nrKodu);
    // The database is asked only after the item's own codes raise no conflict, which spares a
    // query for such candidates.
    if (wolny && zBaza) wolny = SprawdzUnikalnosc(kandydat, komunikat, pomin, nrKodu >= 0) == -1;
    if (wolny && lista && !pelny)
      for (int i = 0; wolny && i < lista->GetCount(); ++i) wolny = PorownajSkroty(lista->Get(i), kandydat) != 0;
    if (wolny) break;
    ++n;
  }
  // poczatek is stored as cut for this number, the same form the lookup above uses, so the next
  // name with this beginning starts after it.
  if (indeks && n > 0) indeks->ZapamietajNumer(poczatek, n);
  return kandydat;
}

AnsiString TDmTRVNazwySkrocone::UtworzSkrot(const AnsiString& zrodlo, TTRVSkrotyTowaru* towar, AnsiString& skrot,
                                            TStrings* lista, int pomin, bool zBaza, int nrKodu) {
  const AnsiString czyste = Oczysc(zrodlo);
  AnsiString tekst = Slowa(czyste, false);
  // With JakTworzycSkrot at 0, a text that is too long has its words shortened; otherwise Numeruj
  // merely cuts off the end.
  if (JakTworzycSkrot == 0 && Dlugosc(tekst) > MaxDlugosc) tekst = Slowa(czyste, true);
  // A source without usable characters gives an empty name, instead of one made of filler and a
  // number.
  if (Trim(tekst).empty()) {
    skrot.clear();
    return skrot;
  }
  skrot = Numeruj(Przeksztalc(tekst), towar, lista, pomin, zBaza, nrKodu, false);
  return skrot;
}

AnsiString TDmTRVNazwySkrocone::UtworzSkrotPelny(const AnsiString& zrodlo, TTRVSkrotyTowaru* towar,
                                                 AnsiString& skrot, int pomin, bool zBaza, int nrKodu) {
  // Words are kept whole whatever JakTworzycSkrot says, so a long text is only cut at the end.
  const AnsiString tekst = Slowa(Oczysc(zrodlo), false);
  if (Trim(tekst).empty()) {
    skrot.clear();
    return skrot;
  }
  skrot = Numeruj(Przeksztalc(tekst), towar, nullptr, pomin, zBaza, nrKodu, true);
  return skrot;
}

void TDmTRVNazwySkrocone::ZarejestrujSkrot(const AnsiString& skrot, int towId, bool aktywny, const AnsiString& nazwa,
                                           bool dodatkowy) {
  // Without an index nothing needs recording, because WypelnijIndeks reads the names from the
  // tables when it first runs.
  if (IndeksSkrotow) IndeksSkrotow->Dodaj(skrot, towId, true, aktywny, nazwa, dodatkowy);
}
