/*
 * Builds the select for the list of users out of independent filters and a sort order, and copies
 * an edited user back into the current row. Each filter adds its condition through one helper that
 * chooses between "where" and "and", so filters can be combined freely. The column Kasjer comes
 * from an outer join to the rights table and is null for a user without the cashier right; both
 * the sorting by cashier number and the text shown for it depend on that.
 */
#include "admin/Dtrvliuz.h"

#include "admin/Dtrvuzyt.h"
#include "admin/Ftrvwyuz.h"
#include "context/Dwykazy.h"
#include "qx7data/Kmquery.h"
#include "qx7data/Mfield.h"
#include "trvdb/Trvbaza.h"

#include <string>

namespace {

const char* const kNL = "\r\n";
constexpr int kKasjer = 57;
constexpr int kLogowanie = 60;
constexpr int kDrukarkaFiskalna = 18;
constexpr int kDokumentKasy = 70;
constexpr int kPowiazanieSklepu = 1;

// The condition refers to the alias U, so it fits only into a statement that gives Uzytkownik this
// name.
AnsiString Istnieje(int prawo) {
  return "exists (select UzId from Uprawnienie where UzId = U.UzId and Rodzaj = " + std::to_string(prawo) + ")";
}

const TTRVOpisListy kOpis{"Uzytkownik",
                          "UzId",
                          {{"UzId", mftInteger},
                           {"Identyfikator", mftString},
                           {"Nazwisko", mftString},
                           {"Aktywny", mftInteger},
                           {"NrKasjera", mftInteger},
                           {"Kasjer", mftInteger}},
                          {"UzId", "Identyfikator", "Nazwisko", "NrKasjera"},
                          "Identyfikator",
                          UsunUzytkownika,
                          PrzywrocUzytkownika,
                          UtworzElementListy<TDmTRVUzytkownik>,
                          UtworzWykazListy<TFmTRVWykazUzytkownikow, TDmTRVListaUzytkownikow>};

}  // namespace

TDmTRVListaUzytkownikow::TDmTRVListaUzytkownikow(TComponent* owner, bool bezCache, TDmTRVWDWykazy* wykazy)
    : TDmTRVListaTabeli(owner, wykazy, bezCache, kOpis) {
  UstawTekstPola("NrKasjera", &TDmTRVListaUzytkownikow::QueryFieldsNrKasjeraGetText);
}

void TDmTRVListaUzytkownikow::UstawFiltrSklepu(int sklepId) {
  FiltrSklepu = true;
  FiltrSklepId = sklepId;
}

void TDmTRVListaUzytkownikow::WylaczFiltrSklepu() { FiltrSklepu = false; }

void TDmTRVListaUzytkownikow::PrzygotujSQL() {
  AnsiString s = AnsiString("select U.UzId, U.Identyfikator, U.Nazwisko, U.Aktywny, U.NrKasjera, P.Rodzaj as Kasjer") +
                 kNL;
  bool gdzie = false;
  const int serwer = Wykazy->Baza->RodzajSerwera();
  // Server kinds 1 to 3 get the standard outer join, the others the older *= form. The older form
  // sits in the where clause, which is why gdzie becomes true there and later conditions start
  // with "and". Both keep users who lack right 57, with a null in Kasjer.
  if (serwer >= 1 && serwer <= 3) {
    s += "from Uzytkownik U left outer join Uprawnienie P on (U.UzId = P.UzId and P.Rodzaj = " +
         std::to_string(kKasjer) + ")" + kNL;
  } else {
    s += AnsiString("from Uzytkownik U, Uprawnienie P") + kNL;
    s += "where U.UzId *= P.UzId and P.Rodzaj = " + std::to_string(kKasjer) + kNL;
    gdzie = true;
  }
  // With FiltrAktywnych 0 and FiltrKtorzy 1 the standard join is followed by "where Aktywny <> 0"
  // and then "and   exists (...)"; after the older join both start with "and".
  const auto warunek = [&](const AnsiString& tekst) {
    s += gdzie ? "and   " : "where ";
    gdzie = true;
    s += tekst;
  };
  if (FiltrAktywnych == 0)
    warunek(AnsiString("Aktywny <> 0") + kNL);
  else if (FiltrAktywnych == 1)
    warunek(AnsiString("Aktywny = 0") + kNL);
  switch (FiltrKtorzy) {
    case 0: warunek(Istnieje(kLogowanie) + kNL); break;
    case 1: warunek(Istnieje(kKasjer) + kNL); break;
    case 2:
      warunek(Istnieje(kLogowanie) + kNL);
      // Appended directly, since the call just above has made sure that a where clause exists.
      s += "and   " + Istnieje(kDrukarkaFiskalna) + kNL;
      break;
    case 3:
      // The outer brackets keep the "or" inside this filter; without them it would let rows past
      // the conditions joined by "and" around it.
      warunek("(" + Istnieje(kKasjer) + " or" + kNL + "       (" + Istnieje(kLogowanie) + " and" + kNL + "        " +
              Istnieje(kDrukarkaFiskalna) + "))" + kNL);
      break;
    case 5:
      warunek(" NOT EXISTS (SELECT Id FROM PowiazanieSklep PS Where PS.ID=U.UzId AND PS.Aktywny=1 AND PS.Typ=" +
              std::to_string(kPowiazanieSklepu) + ")");
      break;
    // Value 4 and unknown values add no condition, so all kinds of users are listed.
    default: break;
  }
  if (TylkoPracujacyNaVentro7)
    warunek("exists (select top 1 DokId from Dok where UzId = U.UzId and TypDok = " + std::to_string(kDokumentKasy) +
            " and Aktywny <> 0)" + kNL);
  // Blanks keep the numbers apart from the keywords that follow them.
  if (FiltrSklepu)
    warunek("exists (SELECT Id FROM PowiazanieSklep PS WHERE PS.Id=U.UzId And PS.Typ=" +
            std::to_string(kPowiazanieSklepu) + " AND PS.Aktywny=1 AND PS.SklepId=" + std::to_string(FiltrSklepId) +
            ")");
  const AnsiString kierunek = Kierunek();
  if (TMField::IsTheSameName(Sortowanie, "UzId"))
    s += "order by U.UzId" + kierunek + kNL;
  else if (TMField::IsTheSameName(Sortowanie, "Identyfikator"))
    s += "order by U.Identyfikator" + kierunek + ", U.UzId asc" + kNL;
  else if (TMField::IsTheSameName(Sortowanie, "Nazwisko"))
    s += "order by U.Nazwisko" + kierunek + ", U.UzId asc" + kNL;
  else if (TMField::IsTheSameName(Sortowanie, "NrKasjera"))
    s += "order by Kasjer " + kierunek + ", U.NrKasjera " + kierunek + ", U.UzId asc" + kNL;
  else
    s += AnsiString("order by U.UzId asc") + kNL;
  Query->GetSQL()->SetText(s);
}

void TDmTRVListaUzytkownikow::KopiujZElementu(TDmTRVElement* element) {
  auto* u = static_cast<TDmTRVUzytkownik*>(element);
  Query->FieldByName("Identyfikator")->SetAsString(u->GetIdentyfikator());
  Query->FieldByName("Nazwisko")->SetAsString(u->GetNazwisko());
  Query->FieldByName("Aktywny")->SetAsInteger(u->GetAktywny() ? 1 : 0);
}

// The number is shown only with the cashier right: NrKasjera 12 gives "12" when Kasjer is 57 and
// an empty text when Kasjer is null.
void TDmTRVListaUzytkownikow::QueryFieldsNrKasjeraGetText(TMField* Sender, AnsiString& Text, bool) {
  TMField* kasjer = Query->FindField("Kasjer");
  if (!kasjer || kasjer->GetIsNull() || Sender->GetIsNull())
    Text.clear();
  else
    Text = std::to_string(Sender->GetAsInteger());
}
