/*
 * Fills a table of four callbacks and hands it to the contractor record, which can then reach the
 * user list without depending on it directly. Two of them load a full user list afresh at each
 * call, so they see the users as stored at that moment; the other two pass straight to the link
 * functions.
 */
#include "admin/Utrvuzsk.h"

#include "admin/Dtrvliuz.h"
#include "admin/Dtrvuzyt.h"
#include "contractors/Dtrvkont.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Velcont.h"

namespace {

TDataModulePtr<TDmTRVListaUzytkownikow> ListaWszystkich(TDmTRVWDWykazy* wykazy) {
  auto lista = MakeDataModule<TDmTRVListaUzytkownikow>(nullptr, false, wykazy);
  // 2 and 4 are the "all" entries of the user window's filters, so deleted users and every kind
  // are included.
  lista->FiltrAktywnych = 2;
  lista->FiltrKtorzy = 4;
  lista->UstawSortowanie("Nazwisko");
  lista->UstawRosnaco(true);
  lista->Odswiez();
  return lista;
}

}  // namespace

void ZainstalujUzytkownikowSklepow() {
  TTRVUslugiUzytkownikowSklepu uslugi;
  uslugi.Wczytaj = [](TDmTRVWDWykazy* wykazy, int sklepId, TVelSetOfIntegers* uzytkownicy) {
    UzytkownicySklepu(uzytkownicy, sklepId, wykazy);
  };
  uslugi.Lista = [](TDmTRVWDWykazy* wykazy, std::vector<std::pair<int, AnsiString>>& uzytkownicy) {
    uzytkownicy.clear();
    auto lista = ListaWszystkich(wykazy);
    // The query belongs to lista, so lista must live until the loop ends.
    TKMQuery* q = lista->Query;
    TMField* identyfikator = q->FieldByName("Identyfikator");
    for (q->First(); !q->GetEof(); q->Next())
      uzytkownicy.emplace_back(lista->PoleId->GetAsInteger(), Trim(identyfikator->GetAsString()));
  };
  uslugi.Wybierz = [](TDmTRVWDWykazy* wykazy, TVelSetOfIntegers* uzytkownicy) {
    auto lista = ListaWszystkich(wykazy);
    // An empty list gets index -1, as there is no first row to stand on.
    lista->UstawIndeks(lista->GetIlosc() > 0 ? 0 : -1);
    // The shop's save replaces its links with the choice: a user the
    // window's filter hid at OK stays linked.
    return lista->WybierzWieleZachowujacUkryte(uzytkownicy, true);
  };
  uslugi.Przydziel = [](TDmTRVWDWykazy* wykazy, int uzId, int sklepId) {
    PrzydzielUzytkownikaDoSklepu(uzId, sklepId, wykazy);
  };
  UstawUslugiUzytkownikowSklepu(std::move(uslugi));
}
