/*
 * Stores till orders as rows of KasPar, reads them back, invalidates them and lists those of one
 * device. ZlozTekstZlecenia and RozbierzTekstZlecenia turn an order into its header text and back,
 * so a change to the field order or letters in one must be matched in the other. An order has no
 * id until Zapisz gives it one or Wczytaj loads it. For a list, set KasaId, Filtr and the times
 * first, then call Odswiez to fill Dane; Uniewaznij works through those rows and does not refresh
 * them.
 */
#include "devices/Utrvzlec.h"

#include "controls/Cfgparam.h"
#include "framework/Dtrvelem.h"
#include "framework/Utrvwder.h"
#include "qx7data/Kmquery.h"
#include "qx7data/Mdataset.h"
#include "qx7tools/Mcleanup.h"
#include "qx7tools/Tdttools.h"
#include "qx7tools/Txtools.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/SysUtils.h"
#include "vcl/core/Utf8.h"

#include <algorithm>

namespace {

const char* const CRLF = "\r\n";
// The position of a letter is the state number, so the order of the letters is part of the stored
// format: state 3 is written as S.
const char* const LiteryStanow = "WWASBFKI";
const char* const LiteryRodzajow = "TEIPAONSL";
// Neither this set nor the punctuation added for the extra text contains ";", so a cleaned text
// cannot split the header into additional fields.
const char* const ZnakiOpisu = "AĄBCĆDEĘFGHIJKLŁMNŃOÓPQRSŚTUVWXYZŹŻaąbcćdeęfghijklłmnńoópqrsśtuvwxyzźż0123456789_ ";

// In a LIKE pattern a bare "_" matches any single character, so a literal one is escaped: with a
// backslash for server kind 3, as a bracket set for the others. Comparisons with "=" use the plain
// "_".
AnsiString Podkreslenie(TTRVBazaDanych* baza) { return baza->RodzajSerwera() == 3 ? "\\_" : "[_]"; }

AnsiString Q(const AnsiString& tekst) { return TxTools::ToDBField(tekst, -1); }

// Zapisz relies on this check before it cuts the counter out at position 17: the seven digits left
// are plain numbers and fit an int, so std::stoi cannot throw there.
bool CzyIdZlecenia(const AnsiString& id) {
  return id.size() == 24 && std::all_of(id.begin(), id.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The length is counted in UTF-8 characters, not bytes, so a Polish letter is not cut in half. The
// second Trim is needed because the cut can leave a blank at the end.
AnsiString Oczysc(const AnsiString& tekst, const AnsiString& znaki, size_t dlugosc) {
  AnsiString t = Trim(TxTools::DelAnyOtherChar(tekst, znaki));
  if (vcl::utf8::Length(t) > dlugosc) t = vcl::utf8::Left(t, dlugosc);
  return Trim(t);
}

}  // namespace

AnsiString OczyscOpisZlecenia(const AnsiString& opis) { return Oczysc(opis, ZnakiOpisu, 64); }

AnsiString OczyscTekstDodatkowyZlecenia(const AnsiString& tekst) {
  return Oczysc(tekst, AnsiString(ZnakiOpisu) + "\"!?/\\,.<>{}[]:'-+=()*&%", 128);
}

// State 1, kind 0, numer -1, no alarm, parametr 5 and opis "Test" with the rest empty give
// "W;T;;0;stamp;5;Test;0;;0". A negative numer becomes an empty field, which reads back as -1. A
// state above 7 is written as W and a kind above 8 as T, so the letter tables are not read past
// their end.
AnsiString ZlozTekstZlecenia(std::uint8_t status, std::uint8_t typ, int numer, bool alarm, TDateTime ostZmiana,
                             int parametr, const AnsiString& opis, bool nieUsuwac, const AnsiString& tekstDodatkowy,
                             int licznik) {
  AnsiString t;
  t += status <= 7 ? LiteryStanow[status] : 'W';
  t += ";";
  t += typ <= 8 ? LiteryRodzajow[typ] : 'T';
  t += ";" + (numer >= 0 ? IntToStr(numer) : AnsiString()) + ";" + (alarm ? "1" : "0") + ";" +
       TdtTools::ToString(ostZmiana, 13) + ";" + IntToStr(parametr) + ";" + OczyscOpisZlecenia(opis) + ";" +
       (nieUsuwac ? "1" : "0") + ";" + OczyscTekstDodatkowyZlecenia(tekstDodatkowy) + ";" + IntToStr(licznik);
  return t;
}

void RozbierzTekstZlecenia(const AnsiString& tekst, std::uint8_t& status, std::uint8_t& typ, int& numer, bool& alarm,
                           TDateTime& ostZmiana, int& parametr, AnsiString& opis, bool& nieUsuwac,
                           AnsiString& tekstDodatkowy, int& licznik) {
  std::vector<AnsiString> pola;
  size_t od = 0;
  // The last field has no ";" after it, so the loop ends after storing it. An empty text still
  // gives one empty field, and "W;;3" gives three with the middle one empty.
  for (;;) {
    const size_t sr = tekst.find(';', od);
    pola.push_back(Trim(tekst.substr(od, sr == AnsiString::npos ? AnsiString::npos : sr - od)));
    if (sr == AnsiString::npos) break;
    od = sr + 1;
  }
  // Pads a short header with empty fields so that indexes 0 to 9 exist below. Fields beyond the
  // tenth are ignored.
  pola.resize(std::max<size_t>(pola.size(), 10));
  // Gives the position of a one-letter field, ignoring case, or brak when it is empty, longer or
  // unknown. For the state the search starts at the second letter and 1 is added back: "A" is
  // found at 1 and becomes state 2, while an unknown letter gives 5 + 1 = 6.
  auto litera = [](const AnsiString& pole, const char* litery, int ile, int brak) {
    if (pole.size() != 1) return brak;
    const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(pole[0])));
    for (int i = 0; i < ile; ++i)
      if (litery[i] == c) return i;
    return brak;
  };
  // "W" is state 1 (code 0 is written as W too).
  status = static_cast<std::uint8_t>(litera(pola[0], LiteryStanow + 1, 7, 5) + 1);
  typ = static_cast<std::uint8_t>(litera(pola[1], LiteryRodzajow, 9, 0));
  numer = StrToIntDef(pola[2], -1);
  alarm = StrToIntDef(pola[3], 0) != 0;
  // An unreadable time must not lose the other fields. It becomes 0, which Odswiez then compares
  // as a very old change.
  try {
    ostZmiana = TdtTools().FromString(pola[4], 13).Value();
  } catch (const std::exception&) {
    ostZmiana = 0;
  }
  parametr = StrToIntDef(pola[5], 0);
  opis = pola[6];
  nieUsuwac = StrToIntDef(pola[7], 0) != 0;
  tekstDodatkowy = pola[8];
  licznik = std::max(StrToIntDef(pola[9], 0), 0);
}

// ---- The order

TTRVZlecenieSerKas::TTRVZlecenieSerKas(int kasaId, const AnsiString& opis, int parametr, std::uint8_t typ)
    : KasaId(kasaId), Typ(typ), Parametr(parametr), Opis(opis) {}

// The id decides whether an order counts as written, whatever Status holds. Zapisz uses this to
// refuse a second write.
std::uint8_t TTRVZlecenieSerKas::GetStatus() const { return Trim(ZlecId).empty() ? 0 : Status; }

void TTRVZlecenieSerKas::Wyczysc(std::uint8_t typ, int parametr, const AnsiString& opis) {
  ZlecId.clear();
  Status = 0;
  Typ = typ;
  Parametr = parametr;
  Opis = OczyscOpisZlecenia(opis);
  Numer = -1;
  Alarm = false;
  TekstDodatkowy.clear();
  NieUsuwac = false;
  OstZmiana = 0;
  Licznik = 0;
  Komunikaty.clear();
}

void TTRVZlecenieSerKas::DodajKomunikat(int rodzaj, const AnsiString& tekst) {
  Komunikaty.push_back({rodzaj, Trim(tekst)});
}

bool TTRVZlecenieSerKas::Wczytaj(TTRVBazaDanych* baza, const AnsiString& zlecId, int* w, bool zKomunikatami) {
  const AnsiString id = Trim(zlecId);
  auto q = OtworzZapytaniePrzewijane(baza, "select ParWartosc from KasPar" + AnsiString(CRLF) + "where KasaId = " +
                                               IntToStr(KasaId) + CRLF + "and ParNazwa = " + Q("_Z" + id));
  // Leaves before Wyczysc, so the object keeps its former content when the row is missing.
  if (q->GetIsEmpty()) return false;
  const AnsiString naglowek = q->GetField(0)->GetAsString();
  Wyczysc(0, 0, "");
  RozbierzTekstZlecenia(naglowek, Status, Typ, Numer, Alarm, OstZmiana, Parametr, Opis, NieUsuwac, TekstDodatkowy,
                        Licznik);
  // Set after Wyczysc, which empties it, and before the messages are read: WczytajKomunikaty
  // builds its pattern from the id, and GetStatus would give 0 without one.
  ZlecId = id;
  // A missing, unreadable or negative number is reported as 0.
  if (w) {
    auto qw = OtworzZapytaniePrzewijane(baza, "select ParWartosc from KasPar" + AnsiString(CRLF) + "where KasaId = " +
                                                  IntToStr(KasaId) + CRLF + "and ParNazwa = " + Q("_W" + id));
    *w = qw->GetIsEmpty() ? 0 : std::max(StrToIntDef(Trim(qw->GetField(0)->GetAsString()), 0), 0);
  }
  if (zKomunikatami)
    WczytajKomunikaty(baza);
  else
    Komunikaty.clear();
  return true;
}

void TTRVZlecenieSerKas::WczytajKomunikaty(TTRVBazaDanych* baza) {
  Komunikaty.clear();
  const std::uint8_t s = GetStatus();
  if (s == 0 || s == 1 || s == 2 || s == 7) return;
  const AnsiString p = Podkreslenie(baza);
  auto q = OtworzZapytaniePrzewijane(baza, "select ParWartosc from KasPar" + AnsiString(CRLF) +
                                               "where KasaId = " + IntToStr(KasaId) + CRLF + "and ParNazwa like " +
                                               Q(p + "K" + ZlecId + p + "%") + CRLF + "order by KasaId, ParNazwa");
  for (; !q->GetEof(); q->Next()) {
    const AnsiString v = Trim(q->GetField(0)->GetAsString());
    if (v.empty()) {
      DodajKomunikat(0, "");
      continue;
    }
    const char c = v[0];
    // The first letter gives the kind: "E Brak papieru" becomes kind 2 with the text "Brak
    // papieru". Any other first character means information and is dropped from the text as well.
    const int rodzaj = c == 'E' || c == 'e' ? 2 : (c == 'W' || c == 'w' ? 1 : 0);
    size_t pos = 0;
    // Steps over one whole UTF-8 character, so a first letter of several bytes does not leave a
    // broken rest.
    vcl::utf8::Next(v, pos);
    DodajKomunikat(rodzaj, Trim(v.substr(pos)));
  }
}

void TTRVZlecenieSerKas::Zapisz(TTRVBazaDanych* baza, std::uint8_t status, TMConfig* parametry) {
  if (GetStatus() != 0) throw ETRVWDError(2027);
  if (status != 1 && status != 3) throw ETRVWDError(2028);
  TTRVTransakcja transakcja(baza);
  // The id is read and written under the write lock of this transaction.
  const TDateTime czas = baza->PobierzCzasSerwera();
  const AnsiString stempel = TdtTools::ToString(czas, 13);
  const AnsiString p = Podkreslenie(baza);
  // Looks for the highest counter already used with this stamp and takes the next one. If the id
  // ending in 0000004 exists, the new one ends in 0000005; with no match it starts at 0. Names
  // that are not proper ids are passed over.
  int licznik = 0;
  {
    auto q = OtworzZapytaniePrzewijane(baza, "select ParNazwa from KasPar" + AnsiString(CRLF) +
                                                 "where KasaId = " + IntToStr(KasaId) + CRLF + "and   ParNazwa like " +
                                                 Q(p + "Z" + stempel + "%") + CRLF + "order by KasaId, ParNazwa");
    for (; !q->GetEof(); q->Next()) {
      const AnsiString reszta = Trim(q->GetField(0)->GetAsString()).substr(2);
      if (CzyIdZlecenia(reszta)) licznik = std::max(licznik, std::stoi(reszta.substr(17)) + 1);
    }
  }
  const AnsiString id = stempel + TxTools::PadLeft(IntToStr(licznik), U'0', 7, 7);
  const AnsiString kasa = IntToStr(KasaId);
  baza->ExecSQL("insert into KasPar (KasaId, ParNazwa, ParWartosc)" + AnsiString(CRLF) + "values (" + kasa + ", " +
                Q("_Z" + id) + ", " +
                Q(ZlozTekstZlecenia(status, Typ, -1, false, czas, Parametr, Opis, false, TekstDodatkowy, 0)) + ")");
  // Removes parameter and message rows that already carry the new id, so they cannot mix with this
  // order. It must run before the parameters are inserted, or it would delete them too.
  for (const char* rodzaj : {"P", "K"})
    baza->ExecSQL("delete from KasPar" + AnsiString(CRLF) + "where KasaId = " + kasa + CRLF + "and   ParNazwa like " +
                  Q(p + rodzaj + id + p + "%"));
  if (parametry) {
    for (int i = 0; i < parametry->GetParams()->GetCount(); ++i) {
      TMCfgParam* par = parametry->GetParams()->GetParams(i);
      const AnsiString nazwa = Trim(par->GetName());
      if (nazwa.empty() || !par->GetVisible()) continue;
      baza->ExecSQL("insert into KasPar (KasaId, ParNazwa, ParWartosc)" + AnsiString(CRLF) + "values (" + kasa +
                    ", " + Q("_P" + id + "_" + nazwa) + ", " + Q(par->GetValue()) + ")");
    }
  }
  transakcja.Zatwierdz();
  // The object is changed only after the commit. If a statement above throws, it still has no id
  // and Zapisz can be called again.
  ZlecId = id;
  Status = status;
  Numer = -1;
  Licznik = 0;
  Komunikaty.clear();
}

// Works as an optimistic update: read the header, build the new one, write it on condition that
// the old text still stands, then read it again to see which text won. typ is set only when the
// result is true.
bool UniewaznijZlecenie(TTRVBazaDanych* baza, int kasaId, const AnsiString& zlecId, std::uint8_t& typ) {
  TTRVTransakcja transakcja(baza);
  const AnsiString nazwa = "_Z" + Trim(zlecId);
  const AnsiString warunek = AnsiString(CRLF) + "where KasaId = " + IntToStr(kasaId) + CRLF +
                             "and   ParNazwa = " + Q(nazwa);
  auto q = OtworzZapytaniePrzewijane(baza, "select ParWartosc from KasPar" + warunek);
  if (q->GetIsEmpty()) return false;
  const AnsiString odczytany = q->GetField(0)->GetAsString();
  TTRVZlecenieSerKas z(kasaId, "", 0, 0);
  if (!z.Wczytaj(baza, zlecId, nullptr, false)) return false;
  if (z.GetStatus() != 1 && z.GetStatus() != 2) return false;
  // For program kind 7 the counter goes up by one but never below 2: 0 and 1 both give 2, and 2
  // gives 3. Otherwise it is kept. Filter 10 of the list shows pending orders whose counter is not
  // 0.
  const int licznik = baza->RodzajProgramu() == 7 ? std::max(z.Licznik + 1, 2) : z.Licznik;
  const AnsiString nowy = ZlozTekstZlecenia(7, z.Typ, z.Numer, z.Alarm, baza->PobierzCzasSerwera(), z.Parametr, z.Opis,
                                            z.NieUsuwac, z.TekstDodatkowy, licznik);
  // Only while the header still holds what was read.
  baza->ExecSQL("update KasPar set ParWartosc = " + Q(nowy) + warunek + CRLF + "and   ParWartosc = " + Q(odczytany));
  // The update itself does not report here whether it matched a row. If the header was changed in
  // between, the text read now differs from nowy and the result is false.
  auto po = OtworzZapytaniePrzewijane(baza, "select ParWartosc from KasPar" + warunek);
  const bool zmieniony = !po->GetIsEmpty() && po->GetField(0)->GetAsString() == nowy;
  transakcja.Zatwierdz();
  if (zmieniony) typ = z.Typ;
  return zmieniony;
}

// ---- The list

TTRVListaZlecenSerKas::TTRVListaZlecenSerKas(TTRVBazaDanych* baza) : Baza(baza), Dane(new TMDataSet(nullptr)) {
  Dane->GetFields()->Add("Naglowek", mftString);
  Dane->GetFields()->Add("ZlecId", mftString);
  Dane->GetFields()->Add("Status", mftInteger);
  Dane->GetFields()->Add("Typ", mftInteger);
  Dane->GetFields()->Add("Alarm", mftInteger);
  Dane->GetFields()->Add("OstZmiana", mftDateTime);
  Dane->GetFields()->Add("NieUsuwac", mftInteger);
  Dane->Open();
}

// Dane is created without an owner, so it has to be freed here.
TTRVListaZlecenSerKas::~TTRVListaZlecenSerKas() { delete Dane; }

int TTRVListaZlecenSerKas::GetIlosc() const { return Dane->GetCount(); }

AnsiString TTRVListaZlecenSerKas::GetZlecId(int indeks) const {
  if (indeks < 0 || indeks >= Dane->GetCount()) return {};
  // Moves the current row of Dane although the method is const, so code that walks the dataset
  // itself must not count on its position after this call.
  Dane->SetPosition(indeks);
  return Trim(Dane->FieldByName("ZlecId")->GetAsString());
}

TStringList* TTRVListaZlecenSerKas::ZnaneZlecenia() {
  if (!znane_) {
    znane_ = std::make_unique<TStringList>();
    znane_->SetSorted(true);
    znane_->SetDuplicates(TDuplicates::dupIgnore);
  }
  return znane_.get();
}

void TTRVListaZlecenSerKas::Wyczysc() {
  while (!Dane->GetIsEmpty()) {
    Dane->First();
    Dane->Delete();
  }
}

void TTRVListaZlecenSerKas::Odswiez() {
  // TDateTime counts in days, so a second is 1/86400.
  const double sekunda = 1.0 / 86400;
  const int ubicie = std::max(MinutDoUbicia, 0) * 60;
  // The limits of filter 3: waiting orders last changed at or before b1 and state 2 orders at or
  // before b2 are overdue. Neither delay may exceed MinutDoUbicia: with the defaults they are 60
  // and 600 seconds, but with MinutDoUbicia = 5 the second one shrinks to 300. Negative settings
  // count as 0.
  const TDateTime b1 = CzasOdniesienia - std::min(std::max(SekundNaPotwierdzenie, 0), ubicie) * sekunda;
  const TDateTime b2 = CzasOdniesienia - std::min(std::max(MinutNaRozpoczecie, 0) * 60, ubicie) * sekunda;
  // One bit for each kind already taken by filter 5. Kinds are 0 to 8 after parsing, so they fit
  // into 16 bits.
  std::uint16_t pobrane = 0;
  Wyczysc();
  const AnsiString p = Podkreslenie(Baza);
  auto q = OtworzZapytaniePrzewijane(Baza, "/* Wyszukiwanie zlecen dla danej kasy */" + AnsiString(CRLF) +
                                               "select ParNazwa, ParWartosc from KasPar" + CRLF +
                                               "where KasaId = " + IntToStr(KasaId) + CRLF + "and   ParNazwa like " +
                                               Q(p + "Z%") + CRLF + "order by ParNazwa");
  for (; !q->GetEof(); q->Next()) {
    const AnsiString nazwa = Trim(q->GetField(0)->GetAsString());
    // Checks the name again before its first two characters are cut off. A server that compares
    // without regard to case can also return "_z".
    if (nazwa.size() < 2 || nazwa[0] != '_' || (nazwa[1] != 'Z' && nazwa[1] != 'z')) continue;
    const AnsiString id = Trim(nazwa.substr(2));
    if (!CzyIdZlecenia(id)) continue;
    const AnsiString naglowek = Trim(q->GetField(1)->GetAsString());
    std::uint8_t s, t;
    int numer, parametr, licznik;
    bool alarm, nieUsuwac;
    TDateTime zmiana;
    AnsiString opis, tekst;
    RozbierzTekstZlecenia(naglowek, s, t, numer, alarm, zmiana, parametr, opis, nieUsuwac, tekst, licznik);
    // With no list created yet, no id counts as known.
    auto nieznane = [&] { return !znane_ || znane_->IndexOf(id) < 0; };
    bool bierz;
    switch (Filtr) {
      case 0: bierz = (s == 3 || s == 4) && nieznane(); break;
      case 1: bierz = (s == 3 || s == 4) && nieznane() && t != 6; break;
      case 2: bierz = (s == 3 || s == 4) && nieznane() && t == 6; break;
      case 3: bierz = (s == 1 && zmiana <= b1) || (s == 2 && zmiana <= b2); break;
      case 4: bierz = (s == 5 || s == 6 || s == 7) && !nieUsuwac; break;
      // Keeps only the first state 2 order of each wanted kind. Rows come sorted by name, so that
      // is the one the server sorts first by id.
      case 5:
        bierz = s == 2 && CzyTyp(t) && !(pobrane & (1u << t));
        if (bierz) pobrane |= static_cast<std::uint16_t>(1u << t);
        break;
      case 7: bierz = (s == 1 || s == 2) && CzyTyp(t); break;
      // States 1 to 4 are shown whatever their age, the later ones only if they changed at or
      // after CzasOdniesienia.
      case 8: bierz = CzyTyp(t) && ((s >= 1 && s <= 4) || zmiana >= CzasOdniesienia); break;
      case 9: bierz = (s == 5 || s == 6 || s == 7) && CzyTyp(t); break;
      case 10:
        bierz = CzyTyp(t) && (((s == 1 || s == 2) && licznik != 0) || (s == 3 && (alarm || !tekst.empty())) ||
                              ((s == 4 || s == 5) && alarm) || s == 6);
        break;
      // Also serves the default Filtr of 6: only waiting orders.
      default: bierz = s == 1;
    }
    if (!bierz) continue;
    Dane->Append();
    Dane->FieldByName("Naglowek")->SetAsString(naglowek);
    Dane->FieldByName("ZlecId")->SetAsString(id);
    Dane->FieldByName("Status")->SetAsInteger(s);
    Dane->FieldByName("Typ")->SetAsInteger(t);
    Dane->FieldByName("Alarm")->SetAsInteger(alarm ? 1 : 0);
    Dane->FieldByName("OstZmiana")->SetAsDateTime(zmiana);
    Dane->FieldByName("NieUsuwac")->SetAsInteger(nieUsuwac ? 1 : 0);
  }
}

// Orders that are no longer pending are passed over, since the result of UniewaznijZlecenie is not
// used. An error rolls back only the open batch: if order 25 of 30 fails, the first 20 stay
// invalidated. An empty list starts no transaction.
void TTRVListaZlecenSerKas::Uniewaznij() {
  const int ile = GetIlosc();
  bool otwarta = false;
  try {
    for (int i = 0; i < ile; ++i) {
      if (i == 0) {
        Baza->StartTransakcji();
        otwarta = true;
      } else if (i % 20 == 0) {
        Baza->KoniecTransakcji();
        otwarta = false;
        Baza->StartTransakcji();
        otwarta = true;
      }
      std::uint8_t typ;
      UniewaznijZlecenie(Baza, KasaId, GetZlecId(i), typ);
    }
    if (otwarta) {
      // Cleared before the commit, so a commit that throws is not followed by a rollback in the
      // handler.
      otwarta = false;
      Baza->KoniecTransakcji();
    }
  } catch (...) {
    // A failing rollback is added to the error, not put in its place.
    CleanUpAndRethrow([&] {
      if (otwarta) Baza->WycofTransakcji();
    });
  }
}
