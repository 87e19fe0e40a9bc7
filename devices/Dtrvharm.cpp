/*
 * Keeps schedule entries as rows of the Konfig table, in the group HarmonogramSerKas. An entry is
 * addressed by a key made of day, hour, minute and type, and a letter before the key tells its
 * rows apart: one N row for state and times, a U row per device, a P row per parameter. Reading
 * starts from the N row, and without it the entry counts as absent even if U or P rows remain.
 * Adding, changing and deleting work inside a transaction and register the change before
 * confirming it, except for a delete marked as internal.
 */
#include "devices/Dtrvharm.h"

#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "devices/Utrvopka.h"
#include "framework/Dtrvelem.h"
#include "framework/Utrvwder.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Tdttools.h"
#include "qx7tools/Txtools.h"
#include "qx7tools/Velcont.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/SysUtils.h"

#include <algorithm>
#include <memory>

namespace {

const char* const CRLF = "\r\n";
// Opens the where clause, so a further condition has to be joined to it with "and".
const char* const Grupa = "where ParGrupa = 'HarmonogramSerKas'";

// The statements put no quotes around the result, so it has to be a complete SQL literal by
// itself.
AnsiString Q(const AnsiString& tekst) { return TxTools::ToDBField(tekst, -1); }

AnsiString Dwie(int v) { return TxTools::PadLeft(IntToStr(v), U'0', 2, 2); }

// The stamp of an entry: the first 14 digits of date format 13.
AnsiString Stempel(TDateTime t) { return TdtTools::ToString(t, 13).substr(0, 14); }

TTRVBazaDanych* Baza(TDmTRVHarmonogramSerKas* w) { return w->Wykazy->Baza; }

const char* TekstTypu(int typ) {
  static const char* const teksty[] = {"imp. onl.", "akt. onl.", "imp. sprz.", "eksp.", "zm. poziomu cen", "imp. licz."};
  return typ >= 0 && typ <= 5 ? teksty[typ] : "???";
}

// Either source may be null, and its rows are then left out. Existing rows are not looked at, so
// callers delete the old ones first.
void WstawWiersze(TTRVBazaDanych* baza, const AnsiString& klucz, TVelSetOfIntegers* urzadzenia, TMConfig* parametry) {
  auto wstaw = [baza](const AnsiString& nazwa, const AnsiString& wartosc) {
    baza->ExecSQL("insert into Konfig (ParGrupa, ParNazwa, ParWartosc)" + AnsiString(CRLF) +
                  "values ('HarmonogramSerKas', " + Q(nazwa) + ", " + Q(wartosc) + ")");
  };
  // The row name ends in the position padded to four digits, because the rows are read back in
  // name order: 0002 sorts before 0010, while a plain 10 would sort before 2.
  if (urzadzenia)
    for (int i = 0; i < urzadzenia->GetCount(); ++i)
      wstaw(NazwaWierszaHarmonogramu("U", klucz, TxTools::PadLeft(IntToStr(i), U'0', 4, 4)),
            IntToStr(urzadzenia->GetValues(i)));
  if (parametry)
    for (int i = 0; i < parametry->GetParams()->GetCount(); ++i) {
      TMCfgParam* p = parametry->GetParams()->GetParams(i);
      // Hidden parameters get no row; after a change that replaces the P rows, a hidden one has no
      // stored value left.
      if (!p->GetVisible()) continue;
      wstaw(NazwaWierszaHarmonogramu("P", klucz, p->GetName()), p->GetValue());
    }
}

// Deletes by name prefix, so one call takes the rows of one letter whatever follows the key.
void UsunWiersze(TTRVBazaDanych* baza, const AnsiString& rodzaj, const AnsiString& klucz) {
  baza->ExecSQL("delete from Konfig" + AnsiString(CRLF) + Grupa + CRLF + "and   ParNazwa like " +
                Q(NazwaWierszaHarmonogramu(rodzaj, klucz, "") + "%"));
}

// A missing set counts as 0 and is registered as such, unlike -1, which leaves the count out of
// the text.
int Ile(TVelSetOfIntegers* urzadzenia) { return urzadzenia ? urzadzenia->GetCount() : 0; }

}  // namespace

// Out-of-range values wrap around, negative ones included: day 8, hour 25, minute -5, type 3 give
// 1, 01, 55 and 3, so "101553". The type is neither wrapped nor padded and has to stay a single
// digit, since the key of type 1 would otherwise be a prefix of the key of type 10 and the LIKE
// patterns would match both.
AnsiString KluczWpisuHarmonogramu(int dzien, int godzina, int minuta, int typ) {
  auto mod = [](int v, int m) { return ((v % m) + m) % m; };
  return IntToStr(mod(dzien, 7)) + Dwie(mod(godzina, 24)) + Dwie(mod(minuta, 60)) + IntToStr(typ);
}

AnsiString NazwaWierszaHarmonogramu(const AnsiString& rodzaj, const AnsiString& klucz, const AnsiString& reszta) {
  return Trim(rodzaj) + Trim(klucz) + Trim(reszta);
}

// Three fields parted by semicolons. The second semicolon is written even when kiedyUwzgl is 0, so
// the last field is then empty and reads back as 0.
AnsiString TekstWpisuHarmonogramu(bool aktywny, TDateTime czasZmiany, TDateTime kiedyUwzgl) {
  return AnsiString(aktywny ? "1" : "0") + ";" + Stempel(czasZmiany) + ";" +
         (kiedyUwzgl != 0 ? Stempel(kiedyUwzgl) : AnsiString());
}

// Accepts incomplete text: a missing field gives false or 0. With no semicolon at all, the whole
// text is taken as the active flag.
void RozbierzTekstWpisuHarmonogramu(const AnsiString& tekst, bool& aktywny, TDateTime& czasZmiany,
                                    TDateTime& kiedyUwzgl) {
  const size_t s1 = tekst.find(';');
  const size_t s2 = s1 == AnsiString::npos ? AnsiString::npos : tekst.find(';', s1 + 1);
  auto pole = [&](size_t od, size_t doZn) {
    if (od == AnsiString::npos) return AnsiString();
    return Trim(tekst.substr(od, doZn == AnsiString::npos ? AnsiString::npos : doZn - od));
  };
  aktywny = StrToIntDef(pole(0, s1), 0) != 0;
  auto czas = [](const AnsiString& t) -> TDateTime {
    // Fewer than 14 characters, or any that is not a digit, means no time; longer runs of digits
    // are cut to 14.
    if (t.size() <= 13 || !std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; })) return 0;
    try {
      return TdtTools().FromString(t.substr(0, 14), 13).Value();
    } catch (const std::exception&) {
      return 0;
    }
  };
  czasZmiany = czas(pole(s1 == AnsiString::npos ? s1 : s1 + 1, s2));
  kiedyUwzgl = czas(pole(s2 == AnsiString::npos ? s2 : s2 + 1, AnsiString::npos));
}

TDateTime CzasSerweraWgHarmonogramu(TDmTRVHarmonogramSerKas* wlasciciel, int& dzien, int& godzina, int& minuta) {
  const TDateTime t = Baza(wlasciciel)->PobierzCzasSerwera();
  // DayOfTheWeek counts Monday as 1 and Sunday as 7, so the schedule's days run from 0 for Monday
  // to 6 for Sunday.
  dzien = DayOfTheWeek(t) - 1;
  if (dzien < 0) dzien += 7;
  godzina = HourOf(t);
  minuta = MinuteOf(t);
  return t;
}

// Builds the text of the change record, for example the day name followed by ":06:05/eksp./3/T"
// for three devices and an active entry. A negative ile drops the last two parts, as a delete
// does. Only types 3 and 4 add a description taken from the parameters, in brackets after the
// type.
void ZapiszZmianeHarmonogramu(TDmTRVHarmonogramSerKas* wlasciciel, int kod, int dzien, int godzina, int minuta,
                              int typ, int ile, bool aktywny, TMConfig* parametry) {
  auto mod = [](int v, int m) { return ((v % m) + m) % m; };
  AnsiString tekst = TdtTools::DayOfWeekNamePl(mod(dzien, 7) + 1) + ":" + Dwie(mod(godzina, 24)) + ":" +
                     Dwie(mod(minuta, 60)) + "/" +
                     TekstTypu(typ);
  if (parametry) {
    const AnsiString dodatek = typ == 3 ? TekstRodzajuTransmisji(parametry)
                                        : (typ == 4 ? TekstPoziomuCen(parametry) : AnsiString());
    if (!Trim(dodatek).empty()) tekst += " (" + dodatek + ")";
  }
  if (ile >= 0) tekst += "/" + IntToStr(ile) + "/" + (aktywny ? "T" : "N");
  Baza(wlasciciel)->RejestrujZmiane(kod, tekst, 0, -1, -1, "");
}

// Returns false when there is no N row; czasZmiany, urzadzenia and parametry then keep what the
// caller had in them. Null for urzadzenia or parametry skips that part. With pelne the parameter
// list is rebuilt from the rows; without it only parameters already in the list get values, and
// other rows are ignored.
bool WczytajWpisHarmonogramu(TDmTRVHarmonogramSerKas* wlasciciel, int dzien, int godzina, int minuta, int typ,
                             bool& aktywny, TDateTime& czasZmiany, TDateTime& kiedyUwzgl, bool& uwzgledniony,
                             TVelSetOfIntegers* urzadzenia, TMConfig* parametry, bool pelne) {
  aktywny = false;
  kiedyUwzgl = 0;
  uwzgledniony = false;
  TTRVBazaDanych* baza = Baza(wlasciciel);
  const AnsiString klucz = KluczWpisuHarmonogramu(dzien, godzina, minuta, typ);
  {
    auto q = OtworzZapytaniePrzewijane(baza, "select ParWartosc from Konfig" + AnsiString(CRLF) + Grupa + CRLF +
                                                 "and   ParNazwa = " + Q(NazwaWierszaHarmonogramu("N", klucz, "")));
    if (q->GetIsEmpty()) return false;
    RozbierzTekstWpisuHarmonogramu(q->GetField(0)->GetAsString(), aktywny, czasZmiany, kiedyUwzgl);
  }
  // Adding 1 moves a TDateTime by one day, so the flag holds for about a day after kiedyUwzgl. An
  // unset time of 0 becomes day 1, far in the past, and gives false.
  uwzgledniony = TdtTools::DateCompare(kiedyUwzgl + 1, baza->PobierzCzasSerwera()) >= 0;
  if (urzadzenia) {
    urzadzenia->Clear();
    auto q = OtworzZapytaniePrzewijane(
        baza, "select ParWartosc from Konfig" + AnsiString(CRLF) + Grupa + CRLF + "and   ParNazwa like " +
                  Q(NazwaWierszaHarmonogramu("U", klucz, "") + "%") + CRLF + "order by ParGrupa, ParNazwa");
    for (; !q->GetEof(); q->Next()) {
      // Text that is not a number becomes -1 and is dropped together with negative values.
      const int id = StrToIntDef(Trim(q->GetField(0)->GetAsString()), -1);
      if (id >= 0) urzadzenia->Add(id);
    }
  }
  if (parametry) {
    if (pelne) parametry->GetParams()->Clear();
    const AnsiString prefiks = NazwaWierszaHarmonogramu("P", klucz, "");
    auto q = OtworzZapytaniePrzewijane(baza, "select ParNazwa, ParWartosc from Konfig" + AnsiString(CRLF) + Grupa +
                                                 CRLF + "and   ParNazwa like " + Q(prefiks + "%") + CRLF +
                                                 "order by ParGrupa, ParNazwa");
    for (; !q->GetEof(); q->Next()) {
      const AnsiString nazwa = q->GetField(0)->GetAsString();
      // The prefix is compared again before being cut off by length, as the LIKE match follows the
      // database's own rules.
      if (TxTools::NCompare(nazwa, prefiks, static_cast<int>(prefiks.size()), true) != 0) continue;
      const AnsiString reszta = Trim(nazwa.substr(prefiks.size()));
      if (reszta.empty()) continue;
      const AnsiString wartosc = Trim(q->GetField(1)->GetAsString());
      if (TMCfgParam* p = parametry->FindParam(reszta))
        p->SetValue(wartosc);
      else if (pelne)
        parametry->DodajParametr(reszta, wartosc, 0);
    }
  }
  return true;
}

// Raises 2912 if the entry exists, before anything is written. A new entry starts with kiedyUwzgl
// empty.
void DodajWpisHarmonogramu(TDmTRVHarmonogramSerKas* wlasciciel, int dzien, int godzina, int minuta, int typ,
                           bool aktywny, TVelSetOfIntegers* urzadzenia, TMConfig* parametry) {
  bool a, u;
  TDateTime cz, ku;
  if (WczytajWpisHarmonogramu(wlasciciel, dzien, godzina, minuta, typ, a, cz, ku, u, nullptr, nullptr, false))
    throw ETRVWDError(2912);
  TTRVBazaDanych* baza = Baza(wlasciciel);
  const TDateTime teraz = baza->PobierzCzasSerwera();
  TTRVTransakcja transakcja(baza);
  // Clears U and P rows left without an N row, which the check above does not see; they would
  // otherwise mix with the new ones. Passing true keeps this from being registered as a delete.
  UsunWpisHarmonogramu(wlasciciel, dzien, godzina, minuta, typ, true);
  const AnsiString klucz = KluczWpisuHarmonogramu(dzien, godzina, minuta, typ);
  baza->ExecSQL("insert into Konfig (ParGrupa, ParNazwa, ParWartosc)" + AnsiString(CRLF) +
                "values ('HarmonogramSerKas', " + Q(NazwaWierszaHarmonogramu("N", klucz, "")) + ", " +
                Q(TekstWpisuHarmonogramu(aktywny, teraz, 0)) + ")");
  WstawWiersze(baza, klucz, urzadzenia, parametry);
  ZapiszZmianeHarmonogramu(wlasciciel, 191, dzien, godzina, minuta, typ, Ile(urzadzenia), aktywny, parametry);
  transakcja.Zatwierdz();
}

// Does nothing when the entry is absent. The two optional arguments differ: a null urzadzenia
// removes all device rows, while a null parametry leaves the stored parameters as they are.
void ZmienWpisHarmonogramu(TDmTRVHarmonogramSerKas* wlasciciel, int dzien, int godzina, int minuta, int typ,
                           bool aktywny, TVelSetOfIntegers* urzadzenia, TMConfig* parametry) {
  TTRVBazaDanych* baza = Baza(wlasciciel);
  const TDateTime teraz = baza->PobierzCzasSerwera();
  TTRVTransakcja transakcja(baza);
  // KiedyUwzgl is read under the write lock, so a time the till server
  // wrote meanwhile is not lost.
  bool a, u;
  TDateTime cz, kiedyUwzgl;
  if (!WczytajWpisHarmonogramu(wlasciciel, dzien, godzina, minuta, typ, a, cz, kiedyUwzgl, u, nullptr, nullptr,
                               false))
    return;
  const AnsiString klucz = KluczWpisuHarmonogramu(dzien, godzina, minuta, typ);
  baza->ExecSQL("update Konfig set ParWartosc = " + Q(TekstWpisuHarmonogramu(aktywny, teraz, kiedyUwzgl)) +
                CRLF + Grupa + CRLF + "and   ParNazwa = " + Q(NazwaWierszaHarmonogramu("N", klucz, "")));
  UsunWiersze(baza, "U", klucz);
  WstawWiersze(baza, klucz, urzadzenia, nullptr);
  if (parametry) {
    UsunWiersze(baza, "P", klucz);
    WstawWiersze(baza, klucz, nullptr, parametry);
  }
  ZapiszZmianeHarmonogramu(wlasciciel, 192, dzien, godzina, minuta, typ, Ile(urzadzenia), aktywny, parametry);
  transakcja.Zatwierdz();
}

// Does not check that the entry exists, so a call that is not internal registers a delete even
// when no row matched. With wewnetrzne set, registering is left to the caller.
void UsunWpisHarmonogramu(TDmTRVHarmonogramSerKas* wlasciciel, int dzien, int godzina, int minuta, int typ,
                          bool wewnetrzne) {
  TTRVBazaDanych* baza = Baza(wlasciciel);
  TTRVTransakcja transakcja(baza);
  const AnsiString klucz = KluczWpisuHarmonogramu(dzien, godzina, minuta, typ);
  for (const char* rodzaj : {"N", "U", "P"}) UsunWiersze(baza, rodzaj, klucz);
  if (!wewnetrzne) ZapiszZmianeHarmonogramu(wlasciciel, 193, dzien, godzina, minuta, typ, -1, false, nullptr);
  transakcja.Zatwierdz();
}
