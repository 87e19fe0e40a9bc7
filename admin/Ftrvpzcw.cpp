/*
 * Keeps named shop groups, meaning the order of the shops and whether each is shown, as rows of
 * the Konfig table. A group has one "SCOUNT" row with the number of members and one numbered row
 * per member, and saving replaces them all. TTRVGrupaSklepow holds the arrangement in a dataset:
 * Odswiez must fill it before a group is read, since reading only moves and marks rows already
 * there. Groups found in the user's registry are moved into Konfig when PodajGrupySklepow lists
 * the names.
 */
#include "admin/Ftrvpzcw.h"

#include "context/Dwykazy.h"
#include "contractors/Dtrvliko.h"
#include "qx7data/Kmquery.h"
#include "qx7data/Mdataset.h"
#include "qx7data/Mfield.h"
#include "qx7tools/Txtools.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/DataModule.h"
#include "vcl/core/Registry.h"
#include "vcl/core/SysUtils.h"

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

namespace {

const char* const kNL = "\r\n";
const char* const kZnaki = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_";
const char* const kKluczGrup = "\\SOFTWARE\\QUILLON\\TRVWin\\GrupySklepow\\";
constexpr int kMaksDlugosc = 32;
// Member numbers run from 0 and have five digits in the row name, so this limit keeps them within
// that width.
constexpr int kMaksWierszy = 99999;
constexpr int kMaksWRejestrze = 10000;

// Makes the SQL literal for a text value; the statements below add no quotes of their own around
// it.
AnsiString Tekst(const AnsiString& s) { return TxTools::ToDBField(s, -1); }

// Row 12 of group ABC is named "S00012ABC". The part before the name has six characters, as has
// "SCOUNT", and UsunGrupeSklepow relies on that.
AnsiString NazwaWiersza(int j, const AnsiString& nazwa) {
  return "S" + TxTools::PadLeft(std::to_string(j), U'0', 5, 5) + Trim(nazwa);
}

// The value of one Konfig row of the groups; false when there is none.
bool Wartosc(TTRVBazaDanych* baza, const AnsiString& parNazwa, AnsiString& wartosc) {
  TKMQuery q;
  q.SetForwardOnly(true);
  baza->PowiazQuery(&q);
  q.GetSQL()->SetText("select ParWartosc from Konfig where ParGrupa = 'GrupySklepow' and ParNazwa = " +
                      Tekst(parNazwa));
  q.Open();
  if (q.GetEof()) return false;
  wartosc = q.GetField(0)->GetAsString();
  return true;
}

// The registry key of the connection's groups; a group name that is no
// single key name gives an empty key.
AnsiString KluczRejestru(TDmTRVWDWykazy* wykazy, const AnsiString& nazwa) {
  // The connection name is escaped so that it stays one key level. A group name with a backslash
  // is refused instead, since it would point to a deeper key.
  AnsiString klucz = kKluczGrup + TRegistry::EscapeKeyName(wykazy->Baza->GetNazwaPolaczenia());
  if (nazwa.empty()) return klucz;
  if (nazwa.find('\\') != AnsiString::npos) return "";
  return klucz + "\\" + nazwa;
}

// One member row's value: "S" (shown) or "H" (hidden), either case, and the
// shop id; false for a malformed one.
bool Czlonek(AnsiString wartosc, bool& wyswietlany, int& id) {
  // "S12" gives shown and 12, "h7" gives hidden and 7; "S", "X5" and "Sabc" are refused.
  wartosc = Trim(wartosc);
  if (TxTools(wartosc).Length() < 2) return false;
  if (wartosc[0] == 'S' || wartosc[0] == 's')
    wyswietlany = true;
  else if (wartosc[0] == 'H' || wartosc[0] == 'h')
    wyswietlany = false;
  else
    return false;
  id = StrToIntDef(Trim(wartosc.substr(1)), -1);
  return id >= 0;
}

}  // namespace

TTRVGrupaSklepow::TTRVGrupaSklepow(TDmTRVWDWykazy* wykazy) : Wykazy(wykazy), Sklepy(new TMDataSet(nullptr)) {
  fSklepId_ = Sklepy->GetFields()->Add("SklepId", mftInteger);
  fNrSklepu_ = Sklepy->GetFields()->Add("NrSklepu", mftInteger);
  fNazwa_ = Sklepy->GetFields()->Add("Nazwa", mftString);
  fSkrot_ = Sklepy->GetFields()->Add("Skrot", mftString);
  fWyswietlany_ = Sklepy->GetFields()->Add("Wyswietlany", mftInteger);
  Sklepy->Open();
}

TTRVGrupaSklepow::~TTRVGrupaSklepow() { delete Sklepy; }

int TTRVGrupaSklepow::GetIlosc() const { return Sklepy->GetCount(); }

int TTRVGrupaSklepow::IleWybranych() const {
  int n = 0;
  // Counting moves the dataset's current row, so the scan is bracketed by the scroll update calls,
  // which must stay paired.
  Sklepy->BeginScrollUpdate();
  for (int i = 0; i < Sklepy->GetCount(); ++i) {
    Sklepy->SetPosition(i);
    if (fWyswietlany_->GetAsInteger() != 0) ++n;
  }
  Sklepy->EndScrollUpdate();
  return n;
}

int TTRVGrupaSklepow::PodajWybrany(int n) const {
  int id = -1;
  if (n < 0) return id;
  Sklepy->BeginScrollUpdate();
  for (int i = 0; i < Sklepy->GetCount() && id < 0; ++i) {
    Sklepy->SetPosition(i);
    // n drops only on shown rows. With flags 1, 0, 1 and n = 1, the first row lowers n to 0, the
    // second is passed over and the third is the answer. Past the last shown row the result stays
    // -1.
    if (fWyswietlany_->GetAsInteger() != 0 && n-- == 0) id = fSklepId_->GetAsInteger();
  }
  Sklepy->EndScrollUpdate();
  return id;
}

void TTRVGrupaSklepow::Odswiez() {
  Sklepy->Close();
  Sklepy->Open();
  std::unique_ptr<TDmTRVListaKontrahentow> lista(CreateDataModule<TDmTRVListaKontrahentow>(nullptr, false, Wykazy));
  lista->UstawRodzaj(5);
  // The shop number order set here is the arrangement until a group is applied, and every shop
  // starts as shown.
  lista->UstawSortowanie("NrSklepu");
  lista->UstawRosnaco(true);
  lista->Odswiez();
  for (int i = 0; i < lista->GetIlosc(); ++i) {
    lista->UstawIndeks(i);
    Sklepy->Append();
    fSklepId_->SetAsInteger(lista->GetId());
    fNrSklepu_->SetAsInteger(lista->Query->FieldByName("NrSklepu")->GetAsInteger());
    fNazwa_->SetAsString(Trim(lista->Query->FieldByName("Nazwa")->GetAsString()));
    fSkrot_->SetAsString(Trim(lista->Query->FieldByName("Skrot")->GetAsString()));
    fWyswietlany_->SetAsInteger(1);
  }
}

bool TTRVGrupaSklepow::Umiesc(int p, int sklepId, bool wyswietlany) {
  // The search starts at p, so rows already placed stay put and a repeated id is not found again.
  // With shops 1, 2, 3 and a group 3, 1, the first call gives 3, 2, 1 and the second, with p = 1,
  // gives 3, 1, 2.
  for (int i = p; i < Sklepy->GetCount(); ++i) {
    Sklepy->SetPosition(i);
    if (fSklepId_->GetAsInteger() != sklepId) continue;
    fWyswietlany_->SetAsInteger(wyswietlany ? 1 : 0);
    if (i != p) Sklepy->Exchange(p);
    return true;
  }
  return false;
}

void TTRVGrupaSklepow::Zapisz(const AnsiString& nazwa) {
  TTRVBazaDanych* baza = Wykazy->Baza;
  TTRVTransakcja transakcja(baza);
  std::vector<AnsiString> wiersze;
  for (int i = 0; i < Sklepy->GetCount(); ++i) {
    Sklepy->SetPosition(i);
    wiersze.push_back((fWyswietlany_->GetAsInteger() != 0 ? "S" : "H") + std::to_string(fSklepId_->GetAsInteger()));
  }
  // A member the list does not hold (a deactivated shop) was never shown, so
  // the stored group keeps it, at its place as far as the list allows.
  {
    std::set<int> naLiscie;
    for (int i = 0; i < Sklepy->GetCount(); ++i) {
      Sklepy->SetPosition(i);
      naLiscie.insert(fSklepId_->GetAsInteger());
    }
    // All shops of the database, listed or not. A stored member missing even here no longer exists
    // and is dropped from the group.
    std::set<int> sklepy;
    {
      TKMQuery q;
      q.SetForwardOnly(true);
      baza->PowiazQuery(&q);
      q.GetSQL()->SetText("select SklepId from Sklep");
      q.Open();
      for (; !q.GetEof(); q.Next()) sklepy.insert(q.GetField(0)->GetAsInteger());
    }
    AnsiString wartosc;
    int ile = 0;
    if (Wartosc(baza, "SCOUNT" + Trim(nazwa), wartosc))
      ile = std::clamp(StrToIntDef(Trim(wartosc), 0), 0, kMaksWierszy);
    for (int j = 0; j < ile; ++j) {
      bool wyswietlany;
      int id;
      // The old rows are read in number order up to the first missing or malformed one. This has
      // to happen before UsunGrupeSklepow deletes them.
      if (!Wartosc(baza, NazwaWiersza(j, nazwa), wartosc) || !Czlonek(wartosc, wyswietlany, id)) break;
      if (naLiscie.count(id) || !sklepy.count(id)) continue;
      naLiscie.insert(id);
      // With the list 1, 2, 3 and an old group 1, 9, 2, where shop 9 is not listed, j = 1 puts 9
      // at index 1: 1, 9, 2, 3. A number beyond the end appends.
      const auto gdzie = wiersze.begin() + std::min<std::size_t>(j, wiersze.size());
      wiersze.insert(gdzie, (wyswietlany ? "S" : "H") + std::to_string(id));
    }
  }
  UsunGrupeSklepow(Wykazy, nazwa);
  const AnsiString poczatek = AnsiString("insert into Konfig (ParGrupa, ParNazwa, ParWartosc)") + kNL +
                              "values ('GrupySklepow', ";
  // The count is taken after the merge, so it includes the kept members; readers never go past it.
  baza->ExecSQL(poczatek + Tekst("SCOUNT" + Trim(nazwa)) + ", " + Tekst(std::to_string(wiersze.size())) + ")");
  for (std::size_t i = 0; i < wiersze.size(); ++i)
    baza->ExecSQL(poczatek + Tekst(NazwaWiersza(static_cast<int>(i), nazwa)) + ", " + Tekst(wiersze[i]) + ")");
  transakcja.Zatwierdz();
}

bool TTRVGrupaSklepow::WczytajZRejestru(const AnsiString& nazwa) {
  const AnsiString n = Trim(nazwa);
  if (n.empty()) return false;
  const AnsiString klucz = KluczRejestru(Wykazy, n);
  TRegistry rejestr;
  rejestr.SetRootKey(HKEY_CURRENT_USER);
  if (!klucz.empty() && rejestr.OpenKeyReadOnly(klucz)) {
    int ile = 0;
    if (!rejestr.TryReadInteger("IleSklepow", ile)) ile = 0;
    ile = std::clamp(ile, 0, kMaksWRejestrze);
    int p = 0;
    // p advances only when a shop was placed, so an unknown id leaves no gap. A missing value or a
    // negative id ends the reading, and what was placed before it stays.
    for (int j = 0; j < ile && p < Sklepy->GetCount(); ++j) {
      int id = 0, pokazac = 0;
      const AnsiString nr = std::to_string(j);
      if (!rejestr.TryReadInteger("Sklep_" + nr + "_id", id)) break;
      if (!rejestr.TryReadInteger("Sklep_" + nr + "_pokazac", pokazac)) break;
      if (id < 0) break;
      if (Umiesc(p, id, pokazac != 0)) ++p;
    }
    rejestr.CloseKey();
  }
  return IleWybranych() > 0;
}

bool WczytajGrupeSklepow(TTRVGrupaSklepow* grupa, const AnsiString& nazwa) {
  TTRVBazaDanych* baza = grupa->Wykazy->Baza;
  AnsiString wartosc;
  int ile = 0;
  if (Wartosc(baza, "SCOUNT" + Trim(nazwa), wartosc)) ile = std::clamp(StrToIntDef(Trim(wartosc), 0), 0, kMaksWierszy);
  int j = 0;
  // j counts the stored rows and p the filled places. Shops the group does not name end up behind
  // the placed ones with their shown flag unchanged. The answer is true once one valid member was
  // read, even if its shop is not in the list.
  for (int p = 0; j < ile && p < grupa->GetIlosc(); ++j) {
    if (!Wartosc(baza, NazwaWiersza(j, nazwa), wartosc)) break;
    bool wyswietlany;
    int id;
    if (!Czlonek(wartosc, wyswietlany, id)) break;
    if (grupa->Umiesc(p, id, wyswietlany)) ++p;
  }
  return j > 0;
}

void UsunGrupeSklepow(TDmTRVWDWykazy* wykazy, const AnsiString& nazwa) {
  // Brackets make the name's own wildcards literal.
  AnsiString wzor = "S_____";
  for (char c : Trim(nazwa)) {
    if (c == '_' || c == '%' || c == '[')
      wzor += AnsiString("[") + c + "]";
    else
      wzor += c;
  }
  TTRVTransakcja transakcja(wykazy->Baza);
  wykazy->Baza->ExecSQL(AnsiString("delete from Konfig") + kNL + "where ParGrupa = 'GrupySklepow'" + kNL +
                        "and   ParNazwa like " + Tekst(wzor));
  transakcja.Zatwierdz();
}

void UsunGrupeZRejestru(TDmTRVWDWykazy* wykazy, const AnsiString& nazwa) {
  const AnsiString n = Trim(nazwa);
  if (n.empty()) return;
  const AnsiString klucz = KluczRejestru(wykazy, n);
  if (klucz.empty()) return;
  TRegistry rejestr;
  rejestr.SetRootKey(HKEY_CURRENT_USER);
  // Opened without creating, just to see that the key exists, and closed again before it is
  // deleted.
  if (rejestr.OpenKey(klucz, false)) {
    rejestr.CloseKey();
    rejestr.DeleteKey(klucz);
  }
}

int PodajGrupySklepow(TDmTRVWDWykazy* wykazy, TStringList* lista) {
  lista->Clear();
  {
    TKMQuery q;
    q.SetForwardOnly(true);
    wykazy->Baza->PowiazQuery(&q);
    q.GetSQL()->SetText("select ParNazwa from Konfig where ParGrupa = 'GrupySklepow' and ParNazwa like 'SCOUNT%'");
    q.Open();
    for (; !q.GetEof(); q.Next()) {
      AnsiString nazwa = Trim(q.GetField(0)->GetAsString());
      if (TxTools::NCompare(nazwa, "SCOUNT", 6, true) != 0) continue;
      // "SCOUNTABC" leaves ABC. A name with nothing left after normalising is not listed.
      nazwa = Trim(TxTools::DelCharsFrom(nazwa, 0, 6));
      if (NormalizujNazweGrupy(nazwa)) lista->Add(nazwa);
    }
  }
  // The key names are collected first and the key is closed, because the loop below deletes those
  // keys one by one.
  TStringList wRejestrze;
  wRejestrze.SetSorted(true);
  wRejestrze.SetDuplicates(TDuplicates::dupIgnore);
  {
    TRegistry rejestr;
    rejestr.SetRootKey(HKEY_CURRENT_USER);
    if (rejestr.OpenKeyReadOnly(KluczRejestru(wykazy, ""))) {
      rejestr.GetKeyNames(&wRejestrze);
      rejestr.CloseKey();
    }
  }
  for (int i = 0; i < wRejestrze.GetCount(); ++i) {
    const AnsiString surowa = Trim(wRejestrze.GetStrings(i));
    AnsiString nowa = surowa;
    if (NormalizujNazweGrupy(nowa)) {
      bool jest = false;
      for (int k = 0; k < lista->GetCount() && !jest; ++k) jest = TxTools::Compare(lista->GetStrings(k), nowa, true) == 0;
      // A group already in Konfig wins over one of the same name in the registry. The registry is
      // read under the raw name, but the group is stored under the normalised one.
      if (!jest) {
        TTRVGrupaSklepow grupa(wykazy);
        grupa.Odswiez();
        if (grupa.WczytajZRejestru(surowa)) {
          grupa.Zapisz(nowa);
          lista->Add(nowa);
        }
      }
    }
    // Without this the next listing would import the group again and bring back one the user had
    // deleted from Konfig.
    UsunGrupeZRejestru(wykazy, surowa);
  }
  return lista->GetCount();
}

bool NormalizujNazweGrupy(AnsiString& nazwa) {
  // NoPl runs before the filter, which keeps only the characters of kZnaki. The name is then cut
  // to 32 characters and written back even when it is empty, which the false result reports.
  AnsiString n = Trim(TxTools::DelAnyOtherChar(TxTools::NoPl(nazwa), kZnaki));
  if (n.size() > kMaksDlugosc) n = Trim(n.substr(0, kMaksDlugosc));
  nazwa = n;
  return !nazwa.empty();
}
