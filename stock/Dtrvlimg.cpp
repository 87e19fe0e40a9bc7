/*
 * Lists warehouses from table Magazyn, with optional limits to the user's own ones and to a name
 * fragment, and offers that list to other modules. PrzygotujSQL builds the query from the public
 * filter fields, so they have to be set before the list is read. The name lookup searches without
 * the user limit, while both installed hooks that open a list switch it on.
 */
#include "stock/Dtrvlimg.h"

#include "context/Dwykazy.h"
#include "documents/Ftrvlidk.h"
#include "framework/Kutil.h"
#include "framework/Utrvwder.h"
#include "goods/windows/Dtrvlitw.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Txtools.h"
#include "qx7tools/Velcont.h"
#include "stock/Dtrvmag.h"
#include "stock/Ftrvwymg.h"
#include "trvdb/Trvbaza.h"

namespace {

// An "in" list longer than this becomes a sub-select of the assignment.
constexpr int kNajwiecejIdow = 255;
// PowiazanieUz.RodzajPow of a user's warehouse.
constexpr int kPowiazanieMagazynu = 2000;

const TTRVOpisListy kOpis{"Magazyn",
                          "MagId",
                          {{"MagId", mftInteger}, {"Nazwa", mftString}},
                          {"MagId", "Nazwa"},
                          "Nazwa",
                          UsunMagazyn,
                          nullptr,
                          UtworzElementListy<TDmTRVMagazyn>,
                          UtworzWykazListy<TFmTRVWykazMagazynow, TDmTRVListaMagazynow>};

}  // namespace

TDmTRVListaMagazynow::TDmTRVListaMagazynow(TComponent* owner, TDmTRVWDWykazy* wykazy, bool bezCache)
    : TDmTRVListaTabeli(owner, wykazy, bezCache, kOpis) {}

void TDmTRVListaMagazynow::PrzygotujSQL() {
  AnsiString sql = "select MagId, Nazwa from Magazyn";
  // Holds the word that joins the next condition: "where" until one has been added, then "and". A
  // new filter must use it and change it in the same way.
  AnsiString lacznik = "\r\nwhere ";
  if (TylkoMagazynyUzytkownika) {
    TVelSetOfIntegers magazyny(100);
    // When this returns false no restriction is added and the list shows all warehouses.
    if (Wykazy->GetMagazynyUzytkownika(&magazyny)) {
      // A set of 255 ids is still written out; from 256 on the sub-select is used. An empty set
      // gets " -1", because "in ()" is not valid SQL.
      if (magazyny.GetCount() <= kNajwiecejIdow) {
        sql += lacznik + "MagId in (\r\n" +
               (magazyny.GetCount() == 0 ? AnsiString(" -1") : ListaIdowNaTekst(&magazyny, 1, 16)) + ")";
      } else {
        // Too many for an "in" list: the assignment itself restricts.
        sql += lacznik + "MagId in (select Id from PowiazanieUz where UzId = " + IntToStr(Wykazy->Baza->GetUzId()) +
               " and RodzajPow = " + IntToStr(kPowiazanieMagazynu) + ")";
      }
      lacznik = "\r\nand ";
    }
  }
  // The fragment goes through ToLikePattern before the outer % signs are added, so those two stay
  // wildcards while the user's text is matched literally.
  if (!TekstWNazwie.empty())
    sql += lacznik + "Nazwa like " + TxTools::ToDBField("%" + TxTools::ToLikePattern(TekstWNazwie) + "%", -1);
  const AnsiString pole = KolumnaSortowania();
  AnsiString porzadek = "order by MagId asc";
  if (pole == "MagId")
    porzadek = "order by MagId" + Kierunek();
  else if (pole == "Nazwa")
    porzadek = "order by Nazwa" + Kierunek() + ", MagId asc";
  Query->GetSQL()->SetText(sql + "\r\n" + porzadek);
}

void TDmTRVListaMagazynow::KopiujZElementu(TDmTRVElement* element) {
  auto* magazyn = dynamic_cast<TDmTRVMagazyn*>(element);
  if (magazyn) Query->FieldByName("Nazwa")->SetAsString(magazyn->GetNazwa());
}

// magId is both input and output: it places the pick window and receives the found or picked id.
// It keeps its value whenever the result is false.
bool ZnajdzMagazynWgNazwy(TDmTRVWDWykazy* wykazy, int& magId, AnsiString nazwa, bool wybierz) {
  nazwa = Trim(nazwa);
  // A blank name matches nothing, so without the pick window the list is not even read; with it,
  // the search is skipped and the window opens at once.
  if (nazwa.empty() && !wybierz) return false;
  TDataModulePtr<TDmTRVListaMagazynow> lista = MakeDataModule<TDmTRVListaMagazynow>(nullptr, wykazy, false);
  lista->Odswiez();
  if (!nazwa.empty()) {
    for (int i = 0; i < lista->GetIlosc(); ++i) {
      lista->UstawIndeks(i);
      // Both sides are trimmed, so spaces around a stored name don't prevent a match. The loop
      // stops at the first equal name.
      if (PorownajTekstyPL(Trim(lista->Query->FieldByName("Nazwa")->GetAsString()), nazwa) == 0) {
        magId = lista->GetId();
        return true;
      }
    }
  }
  if (!wybierz) return false;
  lista->PozycjaKlucz2 = magId;
  int id = -1;
  // id starts at -1, so an accepted window that leaves no id counts as no choice.
  if (!lista->Wybierz(nullptr, &id) || id < 0) return false;
  magId = id;
  return true;
}

void ZainstalujMagazynyListyTowarow() {
  TTRVMagazynyListyTowarow magazyny;
  magazyny.Nazwa = [](TDmTRVWDWykazy* wykazy, int magId, AnsiString& nazwa) {
    auto m = MakeDataModule<TDmTRVMagazyn>(nullptr, wykazy);
    try {
      m->Wczytaj(magId);
    } catch (const ETRVWDError&) {
      return false;
    }
    nazwa = Trim(m->GetNazwa());
    return true;
  };
  magazyny.Wybierz = [](TDmTRVWDWykazy* wykazy, TVelSetOfIntegers* zaznaczone, int pozycja) {
    auto lista = MakeDataModule<TDmTRVListaMagazynow>(nullptr, wykazy, false);
    lista->TylkoMagazynyUzytkownika = true;
    // A negative pozycja means no starting row, and the list keeps its own default.
    if (pozycja >= 0) lista->PozycjaKlucz2 = pozycja;
    return lista->WybierzWiele(zaznaczone, false);
  };
  UstawMagazynyListyTowarow(magazyny);
}

void ZainstalujMagazynyWykazuDokumentow() {
  UstawMagazynyWykazuDokumentow([](TDmTRVWDWykazy* wykazy) -> TDmTRVListaElementow* {
    // Made with CreateDataModule instead of MakeDataModule because the list has to outlive this
    // function; it has no owner and is handed over as a raw pointer.
    auto* lista = CreateDataModule<TDmTRVListaMagazynow>(nullptr, wykazy, false);
    lista->TylkoMagazynyUzytkownika = true;
    return lista;
  });
}
