/*
 * Holds one weighed-code format as a table record whose getters clamp the stored numbers into the
 * allowed ranges. The group digits and the extra check share one column, packed and unpacked by
 * the same free functions that the list of formats uses. Inicjuj has to run before the prefix is
 * read or set, because it loads the flag that decides the lowest prefix. Saving goes through Dodaj
 * or Popraw, which write the row and then register and log the change.
 */
#include "goods/barcodes/Dtrvkw.h"

#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "framework/Utrvwder.h"
#include "goods/barcodes/Ftrvfmkw.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Mcleanup.h"
#include "qx7tools/Txtools.h"
#include "trvdb/Trvbaza.h"

#include <algorithm>
#include <memory>

namespace {

const int kTabelaKodWazony = 8;

int Ogranicz(int wartosc, int od, int doo) { return std::clamp(wartosc, od, doo); }

}  // namespace

// Two group digits with the extra check give 21, one without it gives 10, and 5 group digits are
// cut to 2 and give 20.
int KodujDodKontrola(int cyfryGrupy, bool dodatkowaKontrola) {
  return 10 * Ogranicz(cyfryGrupy, 0, 2) + (dodatkowaKontrola ? 1 : 0);
}

void RozbierzDodKontrola(int dodKontrola, int czescStala, int& cyfryGrupy, bool& dodatkowaKontrola) {
  cyfryGrupy = dodKontrola < 10 ? 0 : (dodKontrola < 20 ? 1 : 2);
  dodatkowaKontrola = dodKontrola % 10 != 0;
  czescStala = Ogranicz(czescStala, 1, 8);
  // At least one digit of the constant part has to stay for the item: 21 with a constant part of 2
  // gives one group digit, not two, and still the extra check.
  if (cyfryGrupy > czescStala - 1) cyfryGrupy = czescStala - 1;
}

AnsiString UtworzWzorzecKoduWazonego(int prefix, int czescStala, int cyfryGrupy, bool dodatkowaKontrola,
                                     bool wartoscWKodzie, int precyzja) {
  (void)wartoscWKodzie;
  (void)precyzja;
  czescStala = Ogranicz(czescStala, 1, 8);
  if (cyfryGrupy > czescStala - 1) cyfryGrupy = czescStala - 1;
  // append takes an unsigned count, so a negative number of digits must not get through.
  cyfryGrupy = Ogranicz(cyfryGrupy, 0, 2);
  AnsiString wzorzec = TxTools::PadLeft(IntToStr(prefix), U'0', 2, 2);
  wzorzec.append(cyfryGrupy, 'G');
  wzorzec.append(czescStala - cyfryGrupy, 'S');
  if (dodatkowaKontrola) wzorzec += 'K';
  if (wzorzec.size() < 12) wzorzec.append(12 - wzorzec.size(), '?');
  return wzorzec + 'K';
}

bool CzyNietypowyKodWagi(TTRVBazaDanych* baza) {
  auto konfiguracja = std::make_unique<TMConfig>();
  baza->WczytajKonfiguracje(konfiguracja.get(), "ParametryZewn");
  TMCfgParam* parametr = konfiguracja->FindParam("NietypowyKodWaga");
  return parametr && parametr->GetAsInteger() != 0;
}

void UsunKodWazony(TTRVBazaDanych* baza, int id) {
  // Taken before the transaction is started, as afterwards the answer would be the same in both
  // cases. Inside a caller's transaction nothing is committed or rolled back here; the error goes
  // on to the caller, who has to end it.
  const bool wlasna = !baza->GetCzyWTransakcji();
  if (wlasna) baza->StartTransakcji();
  try {
    baza->ExecSQL("delete from KodWazony where KWId = " + IntToStr(id));
    ZarejestrujZmianeParametrow(baza);
    baza->RejestrujZmiane(152, "", kTabelaKodWazony, id, -1, "");
  } catch (...) {
    // A failing rollback is added to the error, not put in its place.
    CleanUpAndRethrow([&] {
      if (wlasna) baza->WycofTransakcji();
    });
  }
  // A commit that fails has ended the transaction itself.
  if (wlasna) baza->KoniecTransakcji();
}

TDmTRVKodWazony::TDmTRVKodWazony(TComponent* owner, TDmTRVWDWykazy* wykazy)
    : TDmTRVElementTabeli(owner, wykazy, "KodWazony", "KWId") {
  Query->GetFields()->Add("KWId", mftInteger);
  Query->GetFields()->Add("Prefix", mftInteger);
  Query->GetFields()->Add("Nazwa", mftString);
  Query->GetFields()->Add("CzescStala", mftInteger);
  Query->GetFields()->Add("WartoscWKodzie", mftInteger);
  Query->GetFields()->Add("DodKontrola", mftInteger);
  Query->GetFields()->Add("PrecyzjaWKodzie", mftInteger);
}

TFmTRVFormularzElementu* TDmTRVKodWazony::UtworzFormularz() { return new TFmTRVFormularzKoduWazonego(nullptr, this); }

TMField* TDmTRVKodWazony::pole(const char* nazwa) { return Query->FieldByName(nazwa); }

int TDmTRVKodWazony::ZakresPrefix(int prefix) const {
  // Without the flag 15 becomes 21 and 35 becomes 29; with it the lower end is 20.
  const int od = nietypowy_ ? 20 : 21;
  return prefix < od ? od : (prefix >= 30 ? 29 : prefix);
}

int TDmTRVKodWazony::GetPrefix() { return ZakresPrefix(pole("Prefix")->GetAsInteger()); }
// The setters leave a stored record's value that reads the same alone, so a
// stored NULL stays for a save that changed nothing; a new record takes it.
void TDmTRVKodWazony::SetPrefix(int prefix) {
  if (CzyNowy() || GetPrefix() != ZakresPrefix(prefix)) pole("Prefix")->SetAsInteger(ZakresPrefix(prefix));
}
AnsiString TDmTRVKodWazony::GetNazwa() { return pole("Nazwa")->GetAsString(); }
void TDmTRVKodWazony::SetNazwa(const AnsiString& nazwa) {
  if (CzyNowy() || GetNazwa() != Trim(nazwa)) pole("Nazwa")->SetAsString(Trim(nazwa));
}
int TDmTRVKodWazony::GetCzescStala() { return Ogranicz(pole("CzescStala")->GetAsInteger(), 1, 8); }
void TDmTRVKodWazony::SetCzescStala(int czescStala) {
  if (CzyNowy() || GetCzescStala() != Ogranicz(czescStala, 1, 8))
    pole("CzescStala")->SetAsInteger(Ogranicz(czescStala, 1, 8));
}
bool TDmTRVKodWazony::GetWartoscWKodzie() { return pole("WartoscWKodzie")->GetAsInteger() != 0; }
void TDmTRVKodWazony::SetWartoscWKodzie(bool wartosc) {
  if (CzyNowy() || GetWartoscWKodzie() != wartosc) pole("WartoscWKodzie")->SetAsInteger(wartosc ? 1 : 0);
}

TDmTRVKodWazony::TDodKontrola TDmTRVKodWazony::DodKontrola() {
  TDodKontrola d;
  // The group count depends on CzescStala at the time of reading: a stored 21 reads as one group
  // digit with a constant part of 2, and as two again once the part is 3 or more.
  RozbierzDodKontrola(pole("DodKontrola")->GetAsInteger(), GetCzescStala(), d.CyfryGrupy, d.Dodatkowa);
  return d;
}

int TDmTRVKodWazony::GetCyfryGrupy() { return DodKontrola().CyfryGrupy; }

void TDmTRVKodWazony::SetCyfryGrupy(int cyfry) {
  if (CzyNowy() || GetCyfryGrupy() != Ogranicz(cyfry, 0, 2))
    pole("DodKontrola")->SetAsInteger(KodujDodKontrola(cyfry, GetDodatkowaKontrola()));
}

bool TDmTRVKodWazony::GetDodatkowaKontrola() { return DodKontrola().Dodatkowa; }

void TDmTRVKodWazony::SetDodatkowaKontrola(bool kontrola) {
  // Packing takes the group count as it reads now, so a count lowered by a short constant part is
  // stored lowered: 21 with a constant part of 2 becomes 10 when the check is turned off.
  if (CzyNowy() || GetDodatkowaKontrola() != kontrola)
    pole("DodKontrola")->SetAsInteger(KodujDodKontrola(GetCyfryGrupy(), kontrola));
}

int TDmTRVKodWazony::GetPrecyzjaWKodzie() { return Ogranicz(pole("PrecyzjaWKodzie")->GetAsInteger(), 0, 3); }
void TDmTRVKodWazony::SetPrecyzjaWKodzie(int precyzja) {
  if (CzyNowy() || GetPrecyzjaWKodzie() != Ogranicz(precyzja, 0, 3))
    pole("PrecyzjaWKodzie")->SetAsInteger(Ogranicz(precyzja, 0, 3));
}

AnsiString TDmTRVKodWazony::GetWzorzec() {
  return UtworzWzorzecKoduWazonego(GetPrefix(), GetCzescStala(), GetCyfryGrupy(), GetDodatkowaKontrola(),
                                   GetWartoscWKodzie(), GetPrecyzjaWKodzie());
}

bool TDmTRVKodWazony::CzyPrefixZajety(int& idZnalezione, int prefix, int idPominiete) {
  idZnalezione = -1;
  auto q = std::make_unique<TKMQuery>();
  Wykazy->Baza->PowiazQuery(q.get());
  AnsiString sql = "select KWId from KodWazony\r\nwhere Prefix = " + IntToStr(prefix) + "\r\n";
  if (idPominiete >= 0) sql += "and KWId <> " + IntToStr(idPominiete) + "\r\n";
  q->GetSQL()->SetText(sql);
  q->Open();
  if (!q->GetIsEmpty()) idZnalezione = q->FieldByName("KWId")->GetAsInteger();
  return idZnalezione >= 0;
}

void TDmTRVKodWazony::SprawdzPrefix(int idPominiete) {
  int inny = -1;
  if (CzyPrefixZajety(inny, GetPrefix(), idPominiete))
    throw ETRVWDError(2866, IntToStr(inny), nullptr);
}

void TDmTRVKodWazony::Inicjuj(bool nowy, int id) {
  (void)id;
  // Needed for existing records too, and before SetPrefix, which clamps by it.
  nietypowy_ = CzyNietypowyKodWagi(Wykazy->Baza);
  if (!nowy) return;
  SetPrefix(21);
  SetNazwa("");
  SetCzescStala(4);
  SetCyfryGrupy(0);
  SetDodatkowaKontrola(true);
  SetWartoscWKodzie(false);
  SetPrecyzjaWKodzie(3);
}

int TDmTRVKodWazony::Dodaj() {
  SprawdzPrefix(-1);
  TTRVBazaDanych* baza = Wykazy->Baza;
  baza->ExecSQL(
      "insert into KodWazony (Prefix, Nazwa, CzescStala, WartoscWKodzie, DodKontrola, PrecyzjaWKodzie)\r\n"
      "values (" +
      IntToStr(GetPrefix()) + ", " + TxTools::ToDBField(GetNazwa(), -1) + ", " + IntToStr(GetCzescStala()) + ", " +
      pole("WartoscWKodzie")->ToIntegerSQL() + ", " + pole("DodKontrola")->ToIntegerSQL() + ", " +
      IntToStr(GetPrecyzjaWKodzie()) + ")");
  // Fetched right after the insert, before the calls below can write rows of their own.
  const int id = baza->PobierzAutoId();
  ZarejestrujZmianeParametrow(baza);
  baza->RejestrujZmiane(151, GetWzorzec(), kTabelaKodWazony, id, -1, "");
  return id;
}

void TDmTRVKodWazony::Popraw(int id) {
  // A column the save leaves as read is written back as stored (NULL
  // included), and an unchanged prefix is not checked again.
  auto zmienione = [](TMField* f) {
    // The null state is compared as well as the text, since NULL and an empty text could look the
    // same as strings.
    return f->GetIsNull() != f->GetWasNull() || f->GetAsString() != f->GetPreviousString();
  };
  auto liczba = [&](const char* nazwa, int wartosc) {
    TMField* f = pole(nazwa);
    // An untouched column keeps a value outside the range: a stored CzescStala of 12 reads as 8
    // but is saved as 12, while a changed one is written clamped.
    return zmienione(f) ? AnsiString(IntToStr(wartosc)) : AnsiString(f->ToIntegerSQL());
  };
  if (zmienione(pole("Prefix"))) SprawdzPrefix(id);
  TTRVBazaDanych* baza = Wykazy->Baza;
  const AnsiString nazwa = zmienione(pole("Nazwa")) ? AnsiString(TxTools::ToDBField(GetNazwa(), -1))
                                                   : AnsiString(pole("Nazwa")->ToStringSQL(-1));
  // WartoscWKodzie and DodKontrola are written straight from their fields, because their setters
  // store values that need no further clamping.
  baza->ExecSQL("update KodWazony\r\nset Prefix = " + liczba("Prefix", GetPrefix()) + ",\r\n    Nazwa = " + nazwa +
                ",\r\n    CzescStala = " + liczba("CzescStala", GetCzescStala()) +
                ",\r\n    WartoscWKodzie = " + pole("WartoscWKodzie")->ToIntegerSQL() +
                ",\r\n    DodKontrola = " + pole("DodKontrola")->ToIntegerSQL() +
                ",\r\n    PrecyzjaWKodzie = " + liczba("PrecyzjaWKodzie", GetPrecyzjaWKodzie()) +
                "\r\nwhere KWId = " + IntToStr(id));
  ZarejestrujZmianeParametrow(baza);
  baza->RejestrujZmiane(153, GetWzorzec(), kTabelaKodWazony, id, -1, "");
}
