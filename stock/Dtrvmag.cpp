/*
 * Reads, adds, changes and deletes one warehouse, a Magazyn row with an optional price setting
 * kept apart in Zasob, and finds the latest opening balances. Dodaj and Popraw check the name,
 * write the Magazyn row, bring the Zasob row in line and log the change; Dodaj also creates the
 * stock rows in Istw. UsunMagazyn refuses while other tables still point at the warehouse, then
 * removes its rows within a transaction. DataBilansuOtwarcia walks the warehouse list and merges
 * what OstatniBilansOtwarcia finds for each. The two Zainstaluj functions hand callbacks to other
 * units, which then use them to create warehouse objects.
 */
#include "stock/Dtrvmag.h"

#include "context/Dwykazy.h"
#include "contractors/Ftrvkont.h"
#include "framework/Utrvipcw.h"
#include "framework/Utrvwder.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Velcont.h"
#include "stock/Dtrvlijm.h"
#include "stock/Dtrvlimg.h"
#include "stock/Ftrvfmmg.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/DateUtils.h"

namespace {

// The same number is written out in kKolumnyMagazynu and in the inserts of Dodaj and Popraw;
// changed here alone, the option rows would no longer be found.
constexpr int kTabelaOpcji = 1088;
// Passed to RejestrujZmiane as the table of the logged change, with code 121 for an added, 123 for
// a changed and 122 for a deleted warehouse.
constexpr int kTabelaZmian = 5;
// The record's columns: the row and its option (the path of the option row).
const char* const kKolumnyMagazynu =
    "MagId, Nazwa, Wersja, (select top 1 Sciezka from Zasob where Tabela = 1088 and Id = Magazyn.MagId and Typ = '') as CenySp";

// Shared by the read, the update and the delete of the option row, so that they address the same
// one. Warehouse 7 gives: where Tabela = 1088 and Id = 7 and Typ = ''.
AnsiString WarunekOpcji(int magId) {
  return "where Tabela = " + IntToStr(kTabelaOpcji) + " and Id = " + IntToStr(magId) + " and Typ = ''";
}

// The option row of a warehouse: false when there is none.
bool CzytajOpcje(TTRVBazaDanych* baza, int magId, AnsiString& sciezka) {
  TKMQuery q;
  baza->PowiazQuery(&q);
  q.GetSQL()->SetText("select Sciezka from Zasob " + WarunekOpcji(magId));
  q.Open();
  // sciezka keeps the caller's value here, so it has a meaning only after true. A row with a blank
  // text still counts as present.
  if (q.GetEof()) return false;
  sciezka = Trim(q.GetField(0)->GetAsString());
  return true;
}

// A row with a non-NULL value.
bool JestWartosc(TTRVBazaDanych* baza, const AnsiString& sql) {
  TKMQuery q;
  baza->PowiazQuery(&q);
  q.GetSQL()->SetText(sql);
  q.Open();
  // An aggregate such as min() returns one row even when nothing matches, with NULL in it; testing
  // for a row alone would report a match for every warehouse.
  return !q.GetEof() && !q.GetField(0)->GetIsNull();
}

bool JestWiersz(TTRVBazaDanych* baza, const AnsiString& sql) {
  TKMQuery q;
  baza->PowiazQuery(&q);
  q.GetSQL()->SetText(sql);
  q.Open();
  return !q.GetEof();
}

// The texts of the first column of every row, joined by ", ".
AnsiString Wymien(TTRVBazaDanych* baza, const AnsiString& sql) {
  TKMQuery q;
  baza->PowiazQuery(&q);
  q.GetSQL()->SetText(sql);
  q.Open();
  AnsiString wynik;
  for (q.First(); !q.GetEof(); q.Next()) {
    if (!wynik.empty()) wynik += ", ";
    wynik += Trim(q.GetField(0)->GetAsString());
  }
  return wynik;
}

// The settings that choose a warehouse, by group, name and caption.
struct UstawienieMagazynu {
  const char* grupa;
  const char* nazwa;
  const char* opis;
};
// A setting that stores a warehouse id has to be listed here, or UsunMagazyn will delete a
// warehouse the setting still names.
const UstawienieMagazynu kUstawieniaMagazynu[] = {
    {"Wykazy", "DomyslnyMagazyn", "Domyślny magazyn"},
    {"Wykazy", "DomyslnyMagazynDocelowyMM", "Domyślny magazyn docelowy dokumentu MM"},
    {"Sprzedaz", "ZbijanieSpDetDoMagazynu", "Zbijanie sp. det. do magazynu"},
};

// The captions of the settings that choose warehouse magId.
AnsiString UstawieniaZMagazynem(TTRVBazaDanych* baza, int magId) {
  TKMQuery q;
  baza->PowiazQuery(&q);
  q.GetSQL()->SetText("select ParGrupa, ParNazwa, ParWartosc from Konfig");
  q.Open();
  AnsiString wynik;
  for (q.First(); !q.GetEof(); q.Next()) {
    // The value is stored as text; a blank or non-numeric one becomes -1 and so matches no real
    // warehouse id.
    if (StrToIntDef(Trim(q.GetField(2)->GetAsString()), -1) != magId) continue;
    for (const auto& u : kUstawieniaMagazynu) {
      if (q.GetField(0)->GetAsString() != u.grupa || q.GetField(1)->GetAsString() != u.nazwa) continue;
      if (!wynik.empty()) wynik += ", ";
      wynik += u.opis;
    }
  }
  return wynik;
}

}  // namespace

TDmTRVMagazyn::TDmTRVMagazyn(TComponent* owner, TDmTRVWDWykazy* wykazy)
    : TDmTRVElementTabeli(owner, wykazy, "Magazyn", "MagId", kKolumnyMagazynu) {
  // The fields are tied to the query's columns by name. CenySp is the alias of the subselect on
  // Zasob, so a warehouse without an option row has no value there.
  pMagId_ = Query->GetFields()->Add("MagId", mftInteger);
  pNazwa_ = Query->GetFields()->Add("Nazwa", mftString);
  pNumer_ = Query->GetFields()->Add("Numer", mftInteger);
  pCenySp_ = Query->GetFields()->Add("CenySp", mftString);
}

TFmTRVFormularzElementu* TDmTRVMagazyn::UtworzFormularz() { return new TFmTRVFormularzMagazynu(nullptr, this); }

AnsiString TDmTRVMagazyn::GetNazwa() { return pNazwa_->GetAsString(); }

void TDmTRVMagazyn::UstawNazwe(AnsiString nazwa) { pNazwa_->SetAsString(Trim(nazwa)); }

int TDmTRVMagazyn::GetNumer() { return pNumer_->GetIsNull() ? -1 : pNumer_->GetAsInteger(); }

std::uint8_t TDmTRVMagazyn::GetCenySp() {
  // Blank or non-numeric text becomes 0, and so does a number outside 1 to 3: "2" gives 2, "7"
  // gives 0. Dodaj and Popraw take 0 to mean that no option row is kept.
  const int v = StrToIntDef(Trim(pCenySp_->GetAsString()), 0);
  return v >= 1 && v <= 3 ? static_cast<std::uint8_t>(v) : 0;
}

void TDmTRVMagazyn::UstawCenySp(std::uint8_t cenySp) { pCenySp_->SetAsString(IntToStr(cenySp)); }

void TDmTRVMagazyn::Inicjuj(bool nowy, int id) {
  (void)id;
  // A new warehouse copied from a shop keeps the name of the copy; another new one starts with a
  // blank name, which SprawdzNazwe refuses until it is filled in.
  if (nowy && !CzyKopiaZeSklepu()) pNazwa_->SetAsString("");
}

void TDmTRVMagazyn::PrzygotujOdczytKopii() {
  // Points the element's query at the shop's copy of the warehouse, which needs both the shop's id
  // and the warehouse's id within that shop.
  Query->GetSQL()->SetText("select * from SklepMagazyn where SklepId = " + IntToStr(SklepId) +
                           " and SklepMagId = " + IntToStr(SklepElementId));
}

void TDmTRVMagazyn::SprawdzNazwe(int id) {
  if (Trim(GetNazwa()).empty()) throw ETRVWDError(2835);
  AnsiString sql = "select MagId from Magazyn where Nazwa = " + pNazwa_->ToStringSQL();
  // Popraw passes its own id, so that saving an unchanged name is not refused as a duplicate.
  // Dodaj passes -1 and is compared with every warehouse.
  if (id >= 0) sql += " and MagId <> " + IntToStr(id);
  if (JestWiersz(Wykazy->Baza, sql)) throw ETRVWDError(2836);
}

int TDmTRVMagazyn::Dodaj() {
  SprawdzNazwe(-1);
  TTRVBazaDanych* baza = Wykazy->Baza;
  baza->ExecSQL("insert into Magazyn (Nazwa) values (" + pNazwa_->ToStringSQL() + ")");
  // Has to follow the insert directly: another insert in between could make this the id of the
  // wrong row.
  const int magId = baza->PobierzAutoId();
  if (GetCenySp() != 0)
    baza->ExecSQL("insert into Zasob (Tabela, Id, Typ, Sciezka) values (1088, " + IntToStr(magId) + ", '', '" +
                  IntToStr(GetCenySp()) + "')");
  DodajStanyMagazynu(Wykazy, magId);
  baza->RejestrujZmiane(121, OpisZmianyMagazynu(GetNazwa(), GetNumer()), kTabelaZmian, magId, -1, "");
  return magId;
}

void TDmTRVMagazyn::Popraw(int id) {
  SprawdzNazwe(id);
  TTRVBazaDanych* baza = Wykazy->Baza;
  AnsiString stara;
  // Whether a row exists is asked of the table and not of the CenySp field: a stored 7 counts as 0
  // there, yet its row still has to be deleted.
  const bool jest = CzytajOpcje(baza, id, stara);
  baza->ExecSQL("update Magazyn set Nazwa = " + pNazwa_->ToStringSQL() + " where MagId = " + IntToStr(id));
  // From the stored to the new option: none to 2 inserts, 1 to 2 updates, 2 to 2 writes nothing, 2
  // to 0 deletes.
  if (GetCenySp() != 0) {
    const AnsiString nowa = IntToStr(GetCenySp());
    if (!jest)
      baza->ExecSQL("insert into Zasob (Tabela, Id, Typ, Sciezka) values (1088, " + IntToStr(id) + ", '', '" + nowa +
                    "')");
    else if (stara != nowa)
      baza->ExecSQL("update Zasob set Sciezka = '" + nowa + "' " + WarunekOpcji(id));
  } else if (jest) {
    baza->ExecSQL("delete from Zasob " + WarunekOpcji(id));
  }
  baza->RejestrujZmiane(123, OpisZmianyMagazynu(GetNazwa(), GetNumer()), kTabelaZmian, id, -1, "");
}

void DodajStanyMagazynu(TDmTRVWDWykazy* wykazy, int magId) {
  const AnsiString id = IntToStr(magId);
  // Goods that already have a row for this warehouse are left out, so a second call adds nothing.
  // New rows start with zero stock and take their price from the goods' CenaEw.
  wykazy->Baza->ExecSQL(
      "insert into Istw (MagId, TowId, StanMag, BlokadaMag, CenaMag, StanMin, StanMax)\r\n"
      "select distinct " +
      id +
      ", TowId, 0.0, 0.0, CenaEw, 0.0, 0.0 from Towar\r\n"
      "where TowId not in (select TowId from Istw where MagId = " +
      id + ")");
}

void UsunMagazyn(TTRVBazaDanych* baza, int magId) {
  // The checks come before the first delete, so a refused warehouse has lost nothing, and
  // Zatwierdz is reached only when every statement has succeeded.
  TTRVTransakcja transakcja(baza);
  const AnsiString id = IntToStr(magId);
  if (JestWartosc(baza, "select min(MagId) as MinMagId from Kasa where MagId = " + id)) throw ETRVWDError(2805);
  if (JestWartosc(baza, "select min(MagId) as MinMagId from Dok where MagId = " + id)) throw ETRVWDError(2806);
  const AnsiString ustawienia = UstawieniaZMagazynem(baza, magId);
  if (!ustawienia.empty()) throw ETRVWDError(2946, ustawienia);
  const AnsiString uzytkownicy = Wymien(
      baza, "select Identyfikator from Uzytkownik where UzId in (select UzId from PowiazanieUz where RodzajPow = 2000 "
            "and Id = " + id + ") order by Identyfikator");
  if (!uzytkownicy.empty()) throw ETRVWDError(2947, uzytkownicy);
  const AnsiString sklepy = Wymien(
      baza, "select k.Nazwa from Sklep s join Kontrahent k on k.KontrId = s.SklepId where s.MagId = " + id +
                " order by s.NrSklepu");
  if (!sklepy.empty()) throw ETRVWDError(2948, sklepy);
  const bool liczniki = JestWiersz(baza, "select TypNumeru from NumMag where MagId = " + id);
  AnsiString sciezka;
  const bool opcja = CzytajOpcje(baza, magId, sciezka);
  // Rows that carry the MagId go before the Magazyn row, so that at no point do they refer to a
  // warehouse that is gone.
  baza->ExecSQL("delete from Istw where MagId = " + id);
  if (liczniki) baza->ExecSQL("delete from NumMag where MagId = " + id);
  if (opcja) baza->ExecSQL("delete from Zasob " + WarunekOpcji(magId));
  baza->ExecSQL("delete from Magazyn where MagId = " + id);
  baza->RejestrujZmiane(122, "", kTabelaZmian, magId, -1, "");
  transakcja.Zatwierdz();
}

int OstatniBilansOtwarcia(TDmTRVMagazyn* magazyn, TDateTime& data, int& kolejnyWDniu, AnsiString& nrDok) {
  data = 0;
  kolejnyWDniu = -1;
  nrDok.clear();
  TKMQuery q;
  magazyn->Wykazy->Baza->PowiazQuery(&q);
  q.SetForwardOnly(true);
  q.GetSQL()->SetText(
      "select DokId, Data, KolejnyWDniu, NrDok from Dok\r\n"
      "where TypDok = 14 and MagId = " +
      IntToStr(magazyn->GetId()) +
      " and Aktywny <> 0\r\n"
      "order by Data desc, KolejnyWDniu desc");
  q.Open();
  // The sort puts the latest day first and the highest KolejnyWDniu first within it, so one row is
  // enough.
  if (q.GetEof()) return -1;
  // The time of day is cut off, which lets DataBilansuOtwarcia compare days with ==.
  data = DateOf(q.FieldByName("Data")->GetAsDateTime());
  kolejnyWDniu = q.FieldByName("KolejnyWDniu")->GetAsInteger();
  nrDok = Trim(q.FieldByName("NrDok")->GetAsString());
  return q.FieldByName("DokId")->GetAsInteger();
}

bool DataBilansuOtwarcia(TDmTRVWDWykazy* wykazy, TDateTime& data, int& kolejnyOd, TVelSetOfIntegers* magazyny,
                         int& kolejnyDo) {
  data = 0;
  kolejnyOd = -1;
  kolejnyDo = -1;
  bool wynik = false;
  TDataModulePtr<TDmTRVListaMagazynow> lista = MakeDataModule<TDmTRVListaMagazynow>(nullptr, wykazy, false);
  TDataModulePtr<TDmTRVMagazyn> magazyn = MakeDataModule<TDmTRVMagazyn>(nullptr, wykazy);
  lista->Odswiez();
  for (int i = 0; i < lista->GetIlosc(); ++i) {
    lista->UstawIndeks(i);
    const int magId = lista->GetId();
    // A null set admits every warehouse, an empty one none.
    if (magazyny && !magazyny->Contains(magId)) continue;
    magazyn->Wczytaj(magId);
    TDateTime d = 0;
    int kolejny = -1;
    AnsiString nr;
    if (OstatniBilansOtwarcia(magazyn.get(), d, kolejny, nr) < 0) continue;
    // A later day starts the range afresh, the same day widens it, an earlier day is ignored. With
    // (day 10, no 2), (day 12, no 4) and (day 12, no 1) the result is day 12, from 1 to 4.
    if (!wynik || d > data) {
      data = d;
      kolejnyOd = kolejnyDo = kolejny;
      wynik = true;
    } else if (d == data) {
      if (kolejny < kolejnyOd) kolejnyOd = kolejny;
      if (kolejny > kolejnyDo) kolejnyDo = kolejny;
    }
  }
  return wynik;
}

AnsiString OpisZmianyMagazynu(AnsiString nazwa, int numer) {
  // Zero is a number too and gives "[nr 0] name"; the -1 that GetNumer returns for NULL gives the
  // bare name.
  return numer >= 0 ? "[nr " + IntToStr(numer) + "] " + nazwa : nazwa;
}

void ZainstalujMagazynKontrahenta() {
  TTRVPowiazanieKontrahenta magazyn;
  // The objects are created with a null owner and handed out as raw pointers, so their lifetime is
  // up to the receiver.
  magazyn.Element = [](TDmTRVWDWykazy* wykazy) -> TDmTRVElement* {
    return CreateDataModule<TDmTRVMagazyn>(nullptr, wykazy);
  };
  // The cast holds only for elements made by the Element callback above, which creates a
  // TDmTRVMagazyn.
  magazyn.Nazwa = [](TDmTRVElement* e) { return static_cast<TDmTRVMagazyn*>(e)->GetNazwa(); };
  magazyn.Lista = [](TDmTRVWDWykazy* wykazy) -> TDmTRVListaElementow* {
    return CreateDataModule<TDmTRVListaMagazynow>(nullptr, wykazy, false);
  };
  UstawMagazynKontrahenta(std::move(magazyn));
}

void ZainstalujUstawieniaMagazynu() {
  UstawListeUstawien(TListaUstawien::Magazyny, [](TDmTRVWDWykazy* wykazy) -> TDmTRVListaElementow* {
    return CreateDataModule<TDmTRVListaMagazynow>(nullptr, wykazy, false);
  });
  UstawListeUstawien(TListaUstawien::Jednostki, [](TDmTRVWDWykazy* wykazy) -> TDmTRVListaElementow* {
    return CreateDataModule<TDmTRVListaJednostek>(nullptr, wykazy, false);
  });
  UstawDateBilansuOtwarcia([](TDmTRVWDWykazy* wykazy) {
    // The latest active opening balance (type 14) of any warehouse.
    TDateTime data = 0;
    int kolejnyOd = -1, kolejnyDo = -1;
    // The result can be ignored: without an opening balance data stays 0, and the callback returns
    // that.
    DataBilansuOtwarcia(wykazy, data, kolejnyOd, nullptr, kolejnyDo);
    return data;
  });
}
