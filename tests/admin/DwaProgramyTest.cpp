// Two programs on one database file and on one server database: both load
// the same element, A saves, then B saves. B hears that another program
// changed the data, nothing of its save is written, it keeps its values,
// and A's change stands. Every element class, the same way.
#include "admin/Dtrvkraj.h"
#include "admin/Dtrvuzyt.h"
#include "admin/Dtrvwal.h"
#include "contractors/Dtrvkont.h"
#include "controls/Cfgparam.h"
#include "contractors/Dtrvkthp.h"
#include "devices/Dtrvkasa.h"
#include "devices/Dtrvpar.h"
#include "documents/Dtrvdok.h"
#include "documents/Dtrvpoz.h"
#include "documents/Dtrvrozb.h"
#include "documents/Dtrvdwal.h"
#include "documents/Dtrvdkur.h"
#include "framework/Utrvwder.h"
#include "goods/Dtrvtow.h"
#include "goods/barcodes/Dtrvkw.h"
#include "goods/catalogue/Dtrvart.h"
#include "goods/catalogue/Dtrvasor.h"
#include "goods/classification/Dtrvgrup.h"
#include "goods/classification/Dtrvkatg.h"
#include "goods/classification/Dtrvlipa.h"
#include "goods/classification/Dtrvpara.h"
#include "goods/classification/Dtrvwzor.h"
#include "prices/Dtrvharm.h"
#include "qx7data/Kmquery.h"
#include "qx7data/Mfield.h"
#include "qx7tools/Velcont.h"
#include "stock/Dtrvjm.h"
#include "stock/Dtrvmag.h"
#include "stock/Utrvprtm.h"
#include "tests/support/DwaProgramy.h"
#include "tests/support/PartieZapisu.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>

namespace {

using trvtest::DwaProgramyTest;
using trvtest::Program;
using trvtest::Silnik;
using TElement = TDataModulePtr<TDmTRVElement>;

// Gives every element class the same creating function, so that a table row can name its class as
// Utworz<TDmTRVWaluta> and still store a plain std::function. What comes back is typed as the base
// element; a row that needs members of its own class casts back down.
template <class T>
TElement Utworz(TDmTRVWDWykazy* w) {
  // The module gets no owner, so the TElement returned here is what holds it for the length of the
  // test.
  return TElement(CreateDataModule<T>(nullptr, w));
}

// Writes a field of the element's main record directly, without a setter of its class, and passes
// the value as text for numeric columns too (Marza gets "0.25"). It reaches the fields of the
// element's own Query and no others, so rows that change child records go through the members of
// the class instead.
void Pole(TDmTRVElement* e, const char* pole, const char* wartosc) {
  e->Query->FieldByName(pole)->SetAsString(wartosc);
}

// One element class: the rows it is loaded from, its id, what A and B
// change, and what the stored row reads after both saves (A's change, the
// field B changed as it was).
struct Przypadek {
  // Becomes the last part of the test's name, so it must be unique within the table and hold only
  // letters, digits and underscores, as GoogleTest demands of parameter names.
  const char* nazwa;
  // One or more statements separated by semicolons, with the parents first: units, warehouses and
  // rates come before the rows that refer to them. The ids are written out because id and sprawdz
  // name the same rows.
  const char* wstaw;
  // Called once for each program with that program's own wykazy, so A and B never share an element
  // object.
  std::function<TElement(TDmTRVWDWykazy*)> utworz;
  // The key given to Wczytaj; it has to be the id that wstaw inserted.
  int id;
  // Both receive the base class and cast it to the class named in utworz of the same row; a cast
  // to another class would be undefined behaviour. The change made by zmianaB must show in the
  // result of sprawdz, because the tests expect that text to differ once B's save is accepted. It
  // is also applied twice to one object, before and after a reload, so it must give a valid change
  // both times.
  std::function<void(TDmTRVElement*)> zmianaA, zmianaB;
  // Reads a single text value, so several columns are joined with '|'. In SQL a NULL in such a
  // chain makes the whole result NULL, which is why the inserted rows fill the columns checked
  // here.
  const char* sprawdz;
  // The state after A's save and B's refusal: the new value of A's field beside the old value of
  // B's. For the currency that is "4.35|Euro": A's rate is in, B's "Euro (strefa)" is not.
  const char* oczekiwane;
};

// The tests are numbered by position in this array and the range is taken from its size, so a row
// added here runs on both engines with no other change. Where a row lets A and B write the same
// column (Artykul, Kategoria, Magazyn), the check shows which of the two texts won; in the other
// rows the two changes touch different data, and B must be refused all the same.
const Przypadek kPrzypadki[] = {
    // A corrects the supplier's bank account; B, who loaded earlier, changes the street.
    {"Kontrahent",
     "insert into Kontrahent (KontrId, Nazwa, NaPrzelewie1, Ulica, Kod, Miasto, Bank, Konto, Dostawca)"
     "  values (7, 'Hurtownia Mąki', 'Hurtownia Mąki', 'Polna 1', '90-001', 'Łódź', 'Bank Polski',"
     "  '11 2222 3333', 1)",
     Utworz<TDmTRVKontrahent>, 7,
     [](TDmTRVElement* e) { static_cast<TDmTRVKontrahent*>(e)->SetKonto("61 1090 1014 0000 0712 1981 2874"); },
     [](TDmTRVElement* e) { static_cast<TDmTRVKontrahent*>(e)->SetUlica("Leśna 5"); },
     "select Konto || '|' || Ulica from Kontrahent where KontrId = 7", "61 1090 1014 0000 0712 1981 2874|Polna 1"},
    // A deactivates the user; B changes his cashier number.
    {"Uzytkownik",
     "insert into Uzytkownik (UzId, Identyfikator, Nazwisko, Aktywny, NrKasjera) values (5, 'jan', 'Jan Kos', 1, 3);"
     "insert into Uprawnienie (UzId, Rodzaj) values (5, 60), (5, 11)",
     Utworz<TDmTRVUzytkownik>, 5,
     [](TDmTRVElement* e) {
       // One save that spans two tables: the user's own row and his rights. Right 11 is inserted
       // beside right 60, and the check counts only the rows with 11, so "0|3|0" reads as
       // inactive, cashier number still 3, right 11 gone.
       auto* u = static_cast<TDmTRVUzytkownik*>(e);
       u->SetAktywny(false);
       // The position in the set is the Rodzaj stored in Uprawnienie, so clearing position 11 has
       // to delete the row (5, 11) on save.
       u->Uprawnienia.reset(11);
     },
     [](TDmTRVElement* e) { static_cast<TDmTRVUzytkownik*>(e)->SetNrKasjera(8); },
     "select Aktywny || '|' || NrKasjera || '|' || (select count(*) from Uprawnienie where UzId = 5 and Rodzaj = 11)"
     " from Uzytkownik where UzId = 5",
     "0|3|0"},
    // A corrects the retail price, an index and a description; B renames the goods item.
    {"Towar",
     "insert into JM (JMId, Nazwa, Precyzja) values (1, 'szt', 0);"
     "insert into Asort (AsId, Nazwa) values (3, 'Napoje');"
     "insert into Vat (Stawka) values (2300);"
     "insert into Towar (TowId, Nazwa, Skrot, Kod, AsId, JMId, TypTowaru, Stawka, CenaEw, CenaDet, CenaHurt,"
     "  PoziomCen, Aktywny, Indeks1, Opis1) values (10, 'Sok jabłkowy 1 l', 'Sok jab 1l', '5900001000014', 3, 1, 0,"
     "  2300, 7, 10, 9, 0, 1, 'SWW-10', 'Tłoczony')",
     Utworz<TDmTRVTowar>, 10,
     [](TDmTRVElement* e) {
       // Three columns change in one save and the check reads them together with the name, so a
       // save that wrote only part of them would show as well as a name that B had managed to
       // write.
       auto* t = static_cast<TDmTRVTowar*>(e);
       t->SetCenaDet(12.5);
       t->SetIndeks1("SWW-12");
       t->SetOpis1("Tłoczony na zimno");
     },
     [](TDmTRVElement* e) { static_cast<TDmTRVTowar*>(e)->SetNazwa("Sok jabłkowy 1 l BIO"); },
     "select CenaDet || '|' || Indeks1 || '|' || Opis1 || '|' || Nazwa from Towar where TowId = 10",
     "12.5|SWW-12|Tłoczony na zimno|Sok jabłkowy 1 l"},
    // A corrects the EUR rate; B renames the currency.
    {"Waluta",
     "insert into Waluta (WalId, Kod, Nazwa, Kurs, KursZak, Spread, SpreadZak, Znaczenie, Aktywny)"
     "  values (2, 'EUR', 'Euro', 4.3, 4.3, 0, 0, 0, 1)",
     Utworz<TDmTRVWaluta>, 2, [](TDmTRVElement* e) { static_cast<TDmTRVWaluta*>(e)->SetKurs(4.35); },
     [](TDmTRVElement* e) { static_cast<TDmTRVWaluta*>(e)->SetNazwa("Euro (strefa)"); },
     "select Kurs || '|' || Nazwa from Waluta where WalId = 2", "4.35|Euro"},
    // A moves the end of a promotion; B renames it.
    {"HarmWpis",
     "insert into HarmWpis (HarmId, HarmTyp, Nazwa, Opcje, Aktywny, Uwzgledniony, WaznyOd, WaznyDo)"
     "  values (4, 1, 'Promocja zimowa', '', 1, 0, 47000, 47010)",
     Utworz<TDmTRVHarmWpis>, 4,
     [](TDmTRVElement* e) { static_cast<TDmTRVHarmWpis*>(e)->SetWaznyDo(TDateTime(47020)); },
     [](TDmTRVElement* e) { static_cast<TDmTRVHarmWpis*>(e)->SetNazwa("Promocja zimowa II"); },
     "select cast(WaznyDo as int) || '|' || Nazwa from HarmWpis where HarmId = 4", "47020|Promocja zimowa"},
    {"Kraj",
     "insert into Waluta (WalId, Kod, Nazwa, Kurs, Znaczenie, Aktywny) values (2, 'EUR', 'Euro', 4.3, 0, 1);"
     "insert into Kraj (KrajId, WalId, Kod, Nazwa) values (3, 2, 'DE', 'Niemcy')", Utworz<TDmTRVKraj>, 3,
     [](TDmTRVElement* e) { static_cast<TDmTRVKraj*>(e)->SetKod("D"); },
     [](TDmTRVElement* e) { static_cast<TDmTRVKraj*>(e)->SetNazwa("Republika Federalna Niemiec"); },
     "select Kod || '|' || Nazwa from Kraj where KrajId = 3", "D|Niemcy"},
    {"KodWazony",
     "insert into KodWazony (KWId, Prefix, Nazwa, CzescStala, WartoscWKodzie, DodKontrola, PrecyzjaWKodzie)"
     "  values (2, 21, 'Wagowe', 5, 0, 0, 3)",
     Utworz<TDmTRVKodWazony>, 2, [](TDmTRVElement* e) { static_cast<TDmTRVKodWazony*>(e)->SetCzescStala(4); },
     [](TDmTRVElement* e) { static_cast<TDmTRVKodWazony*>(e)->SetNazwa("Wagowe sklepowe"); },
     "select CzescStala || '|' || Nazwa from KodWazony where KWId = 2", "4|Wagowe"},
    {"Asortyment", "insert into Asort (AsId, Nazwa, Marza) values (3, 'Napoje', 0.2)", Utworz<TDmTRVAsortyment>, 3,
     [](TDmTRVElement* e) { Pole(e, "Marza", "0.25"); }, [](TDmTRVElement* e) { Pole(e, "Nazwa", "Napoje zimne"); },
     "select Marza || '|' || Nazwa from Asort where AsId = 3", "0.25|Napoje"},
    {"Artykul", "insert into Artykul (ArtId, ArtNazwa) values (6, 'Koszula męska')", Utworz<TDmTRVArtykul>, 6,
     [](TDmTRVElement* e) { Pole(e, "ArtNazwa", "Koszula męska lniana"); },
     [](TDmTRVElement* e) { Pole(e, "ArtNazwa", "Koszula męska bawełniana"); },
     "select ArtNazwa from Artykul where ArtId = 6", "Koszula męska lniana"},
    {"Wzorzec",
     "insert into Towar (TowId, Nazwa) values (1, 'Czekolada');"
     "insert into Wzorzec (WzId, TypWzorca, Nazwa, Param1) values (2, 0, 'Kosz świąteczny', 1);"
     "insert into PozWz (WzId, Kolejnosc, TowId, IloscPlus, IloscMinus) values (2, 1, 1, 2, 0)",
     Utworz<TDmTRVWzorzec>, 2, [](TDmTRVElement* e) { Pole(e, "Param1", "2"); },
     [](TDmTRVElement* e) { Pole(e, "Nazwa", "Kosz wielkanocny"); },
     "select Param1 || '|' || Nazwa from Wzorzec where WzId = 2", "2|Kosz świąteczny"},
    {"Grupa", "insert into GrupaTow (GrId, Nazwa, Opis) values (2, 'Obuwie', 'Buty')", Utworz<TDmTRVGrupa>, 2,
     [](TDmTRVElement* e) { Pole(e, "Opis", "Buty i kapcie"); },
     [](TDmTRVElement* e) { Pole(e, "Nazwa", "Obuwie damskie"); },
     "select Opis || '|' || Nazwa from GrupaTow where GrId = 2", "Buty i kapcie|Obuwie"},
    {"Kategoria", "insert into Kategoria (KatId, Nazwa) values (4, 'Odzież')", Utworz<TDmTRVKategoria>, 4,
     [](TDmTRVElement* e) { Pole(e, "Nazwa", "Odzież letnia"); },
     [](TDmTRVElement* e) { Pole(e, "Nazwa", "Odzież zimowa"); }, "select Nazwa from Kategoria where KatId = 4",
     "Odzież letnia"},
    {"Parametr", "insert into Parametr (ParId, Nazwa, TypPar, WartMin, WartMax) values (3, 'Rozmiar', 1, 30, 50)",
     Utworz<TDmTRVParametr>, 3, [](TDmTRVElement* e) { Pole(e, "WartMax", "48"); },
     [](TDmTRVElement* e) { Pole(e, "Nazwa", "Rozmiar buta"); },
     "select WartMax || '|' || Nazwa from Parametr where ParId = 3", "48|Rozmiar"},
    {"KthParam",
     "insert into KthParam (KthParId, Kolejnosc, Nazwa, Wymagany) values (2, 1, 'Branża', 0);"
     "insert into KthParWartosc (KPWId, KthParId, Kolejnosc, Tekst) values (1, 2, 1, 'Spożywcza')",
     Utworz<TDmTRVKthParam>, 2, [](TDmTRVElement* e) { static_cast<TDmTRVKthParam*>(e)->SetWymagany(1); },
     [](TDmTRVElement* e) { static_cast<TDmTRVKthParam*>(e)->SetNazwa("Branża główna"); },
     "select Wymagany || '|' || Nazwa from KthParam where KthParId = 2", "1|Branża"},
    {"Kasa",
     "insert into Magazyn (MagId, Nazwa) values (1, 'Główny');"
     "insert into Kasa (KasaId, MagId, Numer, Nazwa, Rodzaj, Typ, Aktywny, Stanowisko)"
     "  values (4, 1, 1, 'Kasa 1', 1, '', 1, 'Sala')",
     Utworz<TDmTRVKasa>, 4, [](TDmTRVElement* e) { Pole(e, "Stanowisko", "Wejście"); },
     [](TDmTRVElement* e) { Pole(e, "Nazwa", "Kasa przy wejściu"); },
     "select Stanowisko || '|' || Nazwa from Kasa where KasaId = 4", "Wejście|Kasa 1"},
    // A till's parameters and assignments: A's parameter and assignment stand.
    {"KasaParametry",
     "insert into Magazyn (MagId, Nazwa) values (1, 'Główny');"
     "insert into Kasa (KasaId, MagId, Numer, Nazwa, Rodzaj, Typ, Aktywny, Stanowisko)"
     "  values (4, 1, 1, 'Kasa 1', 1, '', 1, 'Sala');"
     "insert into KasPar (KasaId, ParNazwa, ParWartosc) values (4, 'PoziomCen', '0');"
     "insert into Przydzial (KasaId, AsId) values (4, 1)",
     Utworz<TDmTRVKasa>, 4,
     [](TDmTRVElement* e) {
       // A changes only the till's child records here, its parameters and its assignments, and no
       // column of Kasa. B's refusal therefore depends on such a change counting as a change of
       // the till itself.
       auto* k = static_cast<TDmTRVKasa*>(e);
       // The parameter already exists with the value '0'. The check wants one row in KasPar
       // holding '2', so adding a name that is present must replace its value and not insert a
       // second row.
       k->CfgKasPar->DodajParametr("PoziomCen", "2", 0);
       // The parameter was written through the till's parameter list and not through a setter of
       // the till, so the change is marked by hand. B's UstawDodawacSymbolStawki needs no such
       // line: in the ParametryKasy row further down that call alone is enough for the parameter
       // to be saved.
       k->ZmienioneParametryKasy = true;
       // Extends the loaded list {1} to {1, 2}. The last two counts of the check, "2|2", say that
       // both are stored and that nothing else is, so B's assignment 3 cannot have slipped in.
       k->Przydzialy.push_back(2);
     },
     [](TDmTRVElement* e) {
       auto* k = static_cast<TDmTRVKasa*>(e);
       // Both child sets differ from what B loaded, so a save that was refused for one of them but
       // still wrote the other would be noticed in the counts.
       k->UstawDodawacSymbolStawki(true);
       // Replaces the whole list where A only added to it. After B's reload the list is {1, 2} and
       // this turns it into {3}, which changes the counts of the check and so proves that B's
       // later save was written.
       k->Przydzialy = {3};
     },
     "select (select count(*) from KasPar where KasaId = 4 and ParNazwa = 'PoziomCen' and ParWartosc = '2') || '|' ||"
     " (select count(*) from KasPar where KasaId = 4) || '|' ||"
     " (select count(*) from Przydzial where KasaId = 4 and AsId in (1, 2)) || '|' ||"
     " (select count(*) from Przydzial where KasaId = 4)",
     "1|1|2|2"},
    {"Paragon",
     "insert into Paragon (ParId, KasaId, DataCzas, TypPar, Kasjer, KodKarty, Aktywny, IloscPoz, Brutto)"
     "  values (9, 4, 47000.5, 0, 'Jan', '', 1, 0, 0)",
     Utworz<TDmTRVParagon>, 9, [](TDmTRVElement* e) { Pole(e, "KodKarty", "2900001"); },
     [](TDmTRVElement* e) { Pole(e, "Kasjer", "Anna"); },
     "select KodKarty || '|' || Kasjer from Paragon where ParId = 9", "2900001|Jan"},
    {"Jednostka", "insert into JM (JMId, Nazwa, Precyzja) values (2, 'kg', 3)", Utworz<TDmTRVJednostka>, 2,
     [](TDmTRVElement* e) { Pole(e, "Precyzja", "2"); }, [](TDmTRVElement* e) { Pole(e, "Nazwa", "kilogram"); },
     "select Precyzja || '|' || Nazwa from JM where JMId = 2", "2|kg"},
    {"Magazyn", "insert into Magazyn (MagId, Nazwa) values (2, 'Sklep Zamość')", Utworz<TDmTRVMagazyn>, 2,
     [](TDmTRVElement* e) { Pole(e, "Nazwa", "Sklep Zamość Rynek"); },
     [](TDmTRVElement* e) { Pole(e, "Nazwa", "Sklep Zamość Nowy"); }, "select Nazwa from Magazyn where MagId = 2",
     "Sklep Zamość Rynek"},
    // A changes the payment term of an invoice; B its payment form.
    {"Dokument",
     "insert into Magazyn (MagId, Nazwa) values (1, 'Główny');"
     "insert into Dok (DokId, UzId, MagId, Data, DataDod, TerminPlat, FormaPlat, KolejnyWDniu, NrDok, TypDok,"
     "  Aktywny, DoZaplaty, Zaplacono) values (10, 1, 1, 47000, 47000, 14, 1, 1, 'FV/1', 31, 1, -100.5, 0)",
     Utworz<TDmTRVDokument>, 10, [](TDmTRVElement* e) { Pole(e, "TerminPlat", "21"); },
     [](TDmTRVElement* e) { Pole(e, "FormaPlat", "2"); },
     "select TerminPlat || '|' || FormaPlat from Dok where DokId = 10", "21|1"},
    // A corrects a line's quantity from 10 to 12; B the payment term.
    {"DokumentPozycja",
     "insert into Magazyn (MagId, Nazwa) values (1, 'Główny');"
     "insert into Vat (Stawka) values (2300);"
     "insert into Towar (TowId, Nazwa, Stawka, CenaEw, CenaDet) values (5, 'Mąka', 2300, 2.5, 3);"
      "insert into Dok (DokId, UzId, MagId, Data, DataDod, TerminPlat, FormaPlat, KolejnyWDniu, NrDok, TypDok,"
     "  Aktywny, DoZaplaty, Zaplacono) values (10, 1, 1, 47000, 47000, 14, 1, 1, 'PZ/1', 2, 1, -25, 0);"
     "insert into PozDok (DokId, Kolejnosc, NrPozycji, TowId, TypPoz, Stawka, CenaPoRab, CenaPrzedRab, RabatProc,"
     "  CenaDomyslna, CenaDet, CenaMag, IloscPlus, IloscMinus, PoziomCen, Metoda, Wartosc, TypTowaru, IleWZgrzewce)"
     "  values (10, 1, 1, 5, 0, 2300, 2.5, 2.5, 0, 2.5, 3, 2.5, 10, 0, 0, 0, 25, 0, 1)",
     Utworz<TDmTRVDokument>, 10,
     [](TDmTRVElement* e) {
       // The change sits in a line of the document while B changes a column of the document's
       // header. The header save must be refused because of a line saved by the other program.
       TDmTRVPozycjeDok* p = static_cast<TDmTRVDokument*>(e)->GetPozycje();
       // Positions count from 0, so this is the line stored with Kolejnosc 1. The line methods
       // work on the current position, so it has to be chosen before the quantity is set.
       p->UstawPozycje(0);
       // The arguments run price first, then quantity, the reverse of the order in the method's
       // name: the price stays 2.5 and the quantity goes from 10 to 12, which the check reads from
       // IloscPlus as "12|14", with 14 the payment term B failed to change.
       p->UstawIloscICeneBezRabatu(2.5, 12, 0);
     },
     [](TDmTRVElement* e) { Pole(e, "TerminPlat", "21"); },
     "select cast(IloscPlus as integer) || '|' || (select TerminPlat from Dok where DokId = 10) from PozDok"
     " where DokId = 10",
     "12|14"},
};

// Runs each table row on each engine. The parameter is a pair, engine and row index, so the class
// takes the common base and adds a parameter interface of its own.
class KazdyElement : public trvtest::DwaProgramyBaza,
                     public ::testing::WithParamInterface<std::tuple<Silnik, size_t>> {
protected:
  // The base is set up before Uruchom starts the two programs on the engine taken from the
  // parameter. The tests use a and b straight away, so both calls must have run by then.
  void SetUp() override {
    DwaProgramyBaza::SetUp();
    Uruchom(std::get<0>(GetParam()));
  }
  // Looks the row up by the index half of the parameter and returns a reference into the constant
  // table, which outlives every test.
  const Przypadek& P() const { return kPrzypadki[std::get<1>(GetParam())]; }
};

// Builds names such as "Plik_Waluta" and "Serwer_Waluta". The prefix is needed because each row
// runs once per engine and GoogleTest refuses two tests of one suite with the same name; it also
// lets a filter pick one engine or one element.
std::string NazwaPrzypadku(const ::testing::TestParamInfo<std::tuple<Silnik, size_t>>& p) {
  return std::string(std::get<0>(p.param) == Silnik::Plik ? "Plik_" : "Serwer_") +
         kPrzypadki[std::get<1>(p.param)].nazwa;
}

}  // namespace

// Both load the element, A changes one field and saves, B changes another
// and saves: B is refused with the message, nothing of B's is written, B
// keeps its values and may save them after a reload; A's change stands.
TEST_P(KazdyElement, TheSecondSaveIsRefusedAndTheFirstStands) {
  // The order of the steps is the whole point: both load, both change, A saves, B saves.
  const Przypadek& p = P();
  // Runs before either program loads, so that both read the same row in the same version.
  Wstaw(p.wstaw);
  // Each element is built on the lists of its own program, so what A knows after its save cannot
  // reach B through a shared object.
  TElement ea = p.utworz(a->wykazy.get());
  TElement eb = p.utworz(b->wykazy.get());
  // Both loads must come before the first save. If B loaded after A had saved, it would hold A's
  // version and its save would be accepted.
  ea->Wczytaj(p.id);
  eb->Wczytaj(p.id);
  // B's change is already waiting in memory when A saves, as with two open windows.
  p.zmianaA(ea.get());
  p.zmianaB(eb.get());
  // Odmowa gives the text of the refusal, or an empty text when the step went through. A fatal
  // check is used since nothing below has a meaning if A's save did not succeed.
  ASSERT_EQ(Odmowa([&] { ea->Zapisz(); }), "");
  // Read back from the database after A's save; this text is the yardstick for B's refused save
  // and again, at the end, for B's accepted one.
  const std::string poA = Wartosc(p.sprawdz);
  EXPECT_EQ(poA, p.oczekiwane);
  // Counted after A's save, because that save may log rows of its own; only what B's refused save
  // adds would move the number.
  const std::string wierszeRejestru = Wartosc("select count(*) from RejestrZmian");
  // B still holds the version it loaded, while A's save has moved the row on. In most rows the two
  // changes touch different columns, so the refusal concerns the element as a whole and not a
  // clash over one field.
  EXPECT_EQ(Odmowa([&] { eb->Zapisz(); }), kKonflikt);
  // The refused save has to end its transaction before the exception reaches the caller. One left
  // open would keep B's later reload and save inside it.
  EXPECT_FALSE(b->baza->GetCzyWTransakcji());
  EXPECT_EQ(Wartosc(p.sprawdz), poA) << "nothing of B's save is written";
  // A log row written ahead of the refusal must vanish together with the rest of the save.
  EXPECT_EQ(Wartosc("select count(*) from RejestrZmian"), wierszeRejestru);
  EXPECT_TRUE(eb->CzyZmieniony()) << "B keeps what its user typed";
  // A saves again without reloading: its own save does not stand in its way.
  EXPECT_EQ(Odmowa([&] { ea->Zapisz(); }), "");
  // B reloads, applies its change again and saves it.
  eb->Wczytaj(p.id);
  // The reload replaced B's values with the stored ones, A's change among them, so B's change has
  // to be made once more.
  p.zmianaB(eb.get());
  EXPECT_EQ(Odmowa([&] { eb->Zapisz(); }), "");
  // Shows that B's change really reached the checked columns. For the currency the text goes from
  // "4.35|Euro" to "4.35|Euro (strefa)", so A's rate survives beside the new name.
  EXPECT_NE(Wartosc(p.sprawdz), poA);
}

// A saves the element as it loaded it: nothing is written (the row, its
// version and the change log stay), so B, who loaded it too, saves its change
// unrefused; A's element is saved and a later change of A's is still checked
// against the row as A read it.
TEST_P(KazdyElement, AnUnchangedSaveWritesNothingAndRefusesNoOne) {
  // Here A saves first without having changed anything, and the roles then turn round: it is A who
  // is refused at the end.
  const Przypadek& p = P();
  Wstaw(p.wstaw);
  TElement ea = p.utworz(a->wykazy.get());
  TElement eb = p.utworz(b->wykazy.get());
  ea->Wczytaj(p.id);
  eb->Wczytaj(p.id);
  // Taken before any save, so it describes the row as inserted.
  const std::string przed = Wartosc(p.sprawdz);
  const std::string wierszeRejestru = Wartosc("select count(*) from RejestrZmian");
  // An element that was only loaded must accept a save without an error, as happens when a window
  // is confirmed untouched.
  ASSERT_EQ(Odmowa([&] { ea->Zapisz(); }), "");
  EXPECT_FALSE(ea->CzyDoZapisu());
  EXPECT_EQ(Wartosc(p.sprawdz), przed);
  // Compared with the count taken just before the save, so log rows that were there earlier do not
  // matter.
  EXPECT_EQ(Wartosc("select count(*) from RejestrZmian"), wierszeRejestru) << "nothing is logged";
  // B changes its element only after A's empty save, but it loaded before it. Had that save raised
  // the version of the row, the next line would get the conflict message.
  p.zmianaB(eb.get());
  EXPECT_EQ(Odmowa([&] { eb->Zapisz(); }), "");
  // Makes sure B's save did write; otherwise A's refusal below would have no cause.
  EXPECT_NE(Wartosc(p.sprawdz), przed);
  // A, still holding the row as read, changes it: B's save stands in its way.
  p.zmianaA(ea.get());
  // A has not read the row since before B's save, so its change is refused. An empty save must not
  // let the element skip the check the next time it has something to write.
  EXPECT_EQ(Odmowa([&] { ea->Zapisz(); }), kKonflikt);
}

// Combine pairs each engine with each row index. The upper end of Range is exclusive, so 0 to the
// array's size covers exactly its rows.
INSTANTIATE_TEST_SUITE_P(DwaProgramy, KazdyElement,
                         ::testing::Combine(::testing::Values(Silnik::Plik, Silnik::Serwer),
                                            ::testing::Range<size_t>(0, std::size(kPrzypadki))),
                         NazwaPrzypadku);

namespace {

// For cases that need steps of their own and do not fit the pattern of one table row. The
// parameter is the engine alone, supplied where the suite is instantiated.
class DwaProgramyUrzadzen : public DwaProgramyTest {};

}  // namespace

// Both programs add a till and are offered the next number: the second
// save hears that the number is taken and stores nothing.
TEST_P(DwaProgramyUrzadzen, ASecondTillWithTheSameNumberIsRefused) {
  // The stored till has number 1, so 2 is the next one free for both programs.
  Wstaw("insert into Magazyn (MagId, Nazwa) values (1, 'Główny');"
        "insert into Kasa (KasaId, MagId, Numer, Nazwa, Rodzaj, Typ, Aktywny) values (1, 1, 1, 'Kasa 1', 1, '', 1)");
  // Builds an unsaved device with number 2 in warehouse 1. The kind is left as a new element has
  // it, which is a till for this test; the printer below sets its kind itself. The caller receives
  // the element and keeps it alive.
  auto nowa = [](Program& p, const char* nazwa) {
    auto k = MakeDataModule<TDmTRVKasa>(nullptr, p.wykazy.get());
    k->UstawNumer(2);
    k->UstawMagId(1);
    k->UstawNazwe(nazwa);
    return k;
  };
  // Both elements exist before the first save, so neither could have seen the other's number while
  // being filled in. Only the check made during the save can find the clash.
  auto ka = nowa(*a, "Kasa przy wejściu");
  auto kb = nowa(*b, "Kasa przy oknie");
  ka->Zapisz();
  int kod = 0;
  std::string opis;
  // The code and both message texts are examined, so the exception is caught here and not through
  // Odmowa. If nothing is thrown, kod stays 0 and the comparison below fails; an exception of
  // another type leaves the test and fails it too.
  try {
    kb->Zapisz();
  } catch (const ETRVWDError& e) {
    kod = e.GetKod();
    // Filled by the call below with the short text and the longer explanation; they are joined
    // with '|' so that one comparison covers both.
    AnsiString k, o;
    e.GetTekstyBledu(k, o);
    opis = k + "|" + o;
  }
  // This is the refusal for a number in use, not the conflict message of the other tests: the two
  // tills are different records, and no row that B had loaded was changed.
  EXPECT_EQ(kod, 2906);
  // The explanation names the device that holds the number, its number in brackets and then its
  // name, so it must come from A's stored till and not from B's own values.
  EXPECT_EQ(opis,
            "Numer urządzenia jest już używany|Inne urządzenie tego rodzaju ma już ten numer: (2) Kasa przy wejściu.\r\n"
            "Należy wpisać inny numer.");
  // The refused till must still count as new. Otherwise the next save would try to update a row
  // that was never inserted.
  EXPECT_TRUE(kb->CzyNowy());
  // One row means A's till is stored and B's is not.
  EXPECT_EQ(Wartosc("select count(*) from Kasa where Numer = 2"), "1");
  // Another number is taken; a printer may have the tills' numbers.
  kb->UstawNumer(3);
  // The same object is saved again after its refusal with just the number changed, so the failed
  // save must have left it usable.
  EXPECT_NO_THROW(kb->Zapisz());
  auto drukarka = nowa(*b, "Drukarka");
  // The helper gave the printer number 2, which A's till already holds. The save passes because
  // numbers have to be unique only among devices of one kind.
  drukarka->UstawRodzaj(3);
  EXPECT_NO_THROW(drukarka->Zapisz());
}

// A lot read by both: A corrects its number, B its expiry date: B hears
// that the lot changed and A's number stands.
TEST_P(DwaProgramyUrzadzen, ALotSavedByAnotherProgramIsNotWrittenBack) {
  // One lot, keyed by TowId 5 and PMId 1, with the two columns that the programs will change:
  // number 'L-1' and expiry day 47000.
  Wstaw("insert into Magazyn (MagId, Nazwa) values (1, 'Główny');"
        "insert into Towar (TowId, Nazwa) values (5, 'Jogurt');"
        "insert into PrtMag (TowId, PMId, MagId, Status, NrPartii, DataWazn, CenaZak, Stawka, Pozostalo, Zmiana)"
        "  values (5, 1, 1, 1, 'L-1', 47000, 2.5, 500, 0, 46000.5)");
  // The lot objects are built directly, each on its own program's lists, with the same goods and
  // lot ids that Wczytaj is given next.
  TTRVPrtMag pa(a->wykazy.get(), 5, 1), pb(b->wykazy.get(), 5, 1);
  // As with the elements, both must read before A saves, or B would start from A's version.
  pa.Wczytaj(5, 1);
  pb.Wczytaj(5, 1);
  // The lot's values are plain members written without a setter, so a save has to find out by
  // itself what changed.
  pa.NrPartii = "L-2";
  pa.Zapisz();
  pb.DataWazn = TDateTime(47010);
  // B changed only the date and A only the number, yet B is refused: the lot is checked as one
  // record and not column by column.
  EXPECT_EQ(Odmowa([&] { pb.Zapisz(); }), kKonflikt);
  // "L-2|47000" holds A's number with the original date. Had B written its whole copy, the number
  // would have gone back to 'L-1'.
  EXPECT_EQ(Wartosc("select NrPartii || '|' || cast(DataWazn as int) from PrtMag where TowId = 5"), "L-2|47000");
  // A saves again without reading; B reads again and saves its date.
  pa.DataWazn = TDateTime(47005);
  // A's first save changed the stored lot, and A has not read it since. The object must have taken
  // over the version its own save produced, or A would be refused because of itself.
  EXPECT_EQ(Odmowa([&] { pa.Zapisz(); }), "");
  // Brings B the number L-2 and A's date 47005. Its own date is lost in the reading and is
  // therefore set again on the next line.
  pb.Wczytaj(5, 1);
  pb.DataWazn = TDateTime(47010);
  EXPECT_EQ(Odmowa([&] { pb.Zapisz(); }), "");
  // The second date, 47010, replaces A's 47005, since B had read that value before saving; the
  // number L-2 stays.
  EXPECT_EQ(Wartosc("select NrPartii || '|' || cast(DataWazn as int) from PrtMag where TowId = 5"), "L-2|47010");
}

// Another program writes only the goods' package link: a save of the goods
// loaded before hears of it, and the link stands.
TEST_P(DwaProgramyUrzadzen, APackageLinkWrittenElsewhereRefusesTheGoodsSave) {
  // Goods 10 and the package 40 start with no link between them, so the first pass of the loop can
  // insert it.
  Wstaw("insert into JM (JMId, Nazwa, Precyzja) values (1, 'szt', 0);"
        "insert into Vat (Stawka) values (2300);"
        "insert into Towar (TowId, Nazwa, Skrot, Kod, JMId, TypTowaru, Stawka, CenaEw, CenaDet, Aktywny)"
        "  values (10, 'Sok jabłkowy 1 l', 'Sok jab 1l', '5900001000014', 1, 0, 2300, 7, 10, 1),"
        "  (40, 'Butelka zwrotna', 'Butelka', '', 1, 2, 2300, 0.5, 0.5, 1)");
  // The three statements depend on one another and must run in this order on one database: the
  // first creates the link, the second changes it, the third removes it. The text read from
  // Powiazanie goes from "0|0" to "1|1", then "1|6", then back to "0|0".
  for (const char* zmiana : {"insert into Powiazanie (TowId, OpakId, IleWOpak, Tandem) values (10, 40, 1, 1)",
                             "update Powiazanie set IleWOpak = 6 where TowId = 10",
                             "delete from Powiazanie where TowId = 10"}) {
    // Names the statement in any failure message, as the checks inside the loop are the same for
    // all three.
    SCOPED_TRACE(zmiana);
    // A fresh element in each pass, because the one before ended with a refused save and still
    // holds its unsaved name.
    auto t = MakeDataModule<TDmTRVTowar>(nullptr, b->wykazy.get());
    t->Wczytaj(10);
    // The sum over no rows is NULL and would make the joined text NULL; coalesce turns it into 0,
    // so the state without a link reads "0|0".
    const std::string przed = Wartosc("select count(*) || '|' || coalesce(sum(IleWOpak), 0) from Powiazanie");
    // Must come after the load, so that the goods in memory are older than the link. In spite of
    // its name the helper runs updates and deletes as well.
    Wstaw(zmiana);
    const std::string po = Wartosc("select count(*) || '|' || coalesce(sum(IleWOpak), 0) from Powiazanie");
    // Guards against a statement that matched no row: without a real change there would be nothing
    // for the save to be refused over.
    ASSERT_NE(po, przed);
    // Only the name changes, a column that has nothing to do with the link, so the refusal cannot
    // come from two writes to the same data.
    t->SetNazwa("Sok jabłkowy 1 l BIO");
    // The version is left here as the outside write made it. In the OpakowanieTowaru row further
    // down it is put back first, and the same change of the name is then accepted.
    EXPECT_EQ(Odmowa([&] { t->Zapisz(); }), kKonflikt);
    EXPECT_EQ(Wartosc("select count(*) || '|' || coalesce(sum(IleWOpak), 0) from Powiazanie"), po);
  }
}

INSTANTIATE_TEST_SUITE_P(DwaProgramy, DwaProgramyUrzadzen, TRV_DWA_SILNIKI);

namespace {

// A child set whose row another program wrote where the parent's version
// does not show it (the version put back, as a writer outside the programs
// would leave it): B, who loaded before, saves a change of another row.
struct PrzypadekPodzbioru {
  // The last part of the test's name, under the same rules as in the first table. The names of the
  // two tables cannot clash, since they belong to different suites.
  const char* nazwa;
  // Most rows put at least two records into the child set or sets, one for the other program to
  // touch and one for B, so that the two writes can be told apart.
  const char* wstaw;
  std::function<TElement(TDmTRVWDWykazy*)> utworz;
  int id;
  // The parent's table, the one that has the Wersja column. It is pasted into the SQL that reads
  // the version and puts it back, so it must be a bare table name; the child table appears only in
  // the statements of the row.
  const char* tabela;
  // The parent's key column; with id it picks the one row whose version is put back.
  const char* poleId;
  // Plain SQL that stands for the other program, run after B has loaded. It may hold several
  // statements and is meant for records B leaves alone.
  const char* zmianaInnego;
  // Changes another record than zmianaInnego does or, for OpakowanieTowaru and CzesciDokumentu,
  // only a column of the parent, where the child rows B has read must not be written at all.
  std::function<void(TDmTRVElement*)> zmianaB;
  // Reads the child set as a whole, either listed in a fixed order or as a count with a sum, so
  // that a row written back, lost or doubled shows up. For the rights "3|84" stands for 60, 11 and
  // 13.
  const char* sprawdz;
  // Both changes side by side, unlike in the first table. For a till's assignments B holds {1, 2}
  // and adds 3 while 2 is deleted elsewhere: "2|4" means that 1 and 3 are stored. Writing B's
  // whole list would have brought 2 back and given "3|6".
  const char* oczekiwane;
  // What B's window reads on opening beside the record, before the other
  // program writes.
  std::function<void(TDmTRVElement*)> odczyt = nullptr;
};

// The last member may be left out. A row fills it when B should hold the set before the other
// program writes: a set read only afterwards would already contain the other change, and the test
// could not tell a stale copy from a fresh one.
const PrzypadekPodzbioru kPodzbiory[] = {
    {"ParametryKasy",
     "insert into Magazyn (MagId, Nazwa) values (1, 'Główny');"
     "insert into Kasa (KasaId, MagId, Numer, Nazwa, Rodzaj, Typ, Aktywny, Stanowisko)"
     "  values (4, 1, 1, 'Kasa 1', 1, '', 1, 'Sala');"
     "insert into KasPar (KasaId, ParNazwa, ParWartosc) values (4, 'Port', 'COM2'),"
     "  (4, 'DrukFiskDodawacSymbolStawki', '0')",
     Utworz<TDmTRVKasa>, 4, "Kasa", "KasaId", "update KasPar set ParWartosc = 'COM9' where KasaId = 4 and ParNazwa = 'Port'",
     [](TDmTRVElement* e) { static_cast<TDmTRVKasa*>(e)->UstawDodawacSymbolStawki(true); },
     "select (select ParWartosc from KasPar where KasaId = 4 and ParNazwa = 'Port') || '|' ||"
     " (select ParWartosc from KasPar where KasaId = 4 and ParNazwa = 'DrukFiskDodawacSymbolStawki') || '|' ||"
     " (select count(*) from KasPar where KasaId = 4)",
     "COM9|1|2"},
    {"PrzydzialyKasy",
     "insert into Magazyn (MagId, Nazwa) values (1, 'Główny');"
     "insert into Kasa (KasaId, MagId, Numer, Nazwa, Rodzaj, Typ, Aktywny, Stanowisko)"
     "  values (4, 1, 1, 'Kasa 1', 1, '', 1, 'Sala');"
     "insert into Przydzial (KasaId, AsId) values (4, 1), (4, 2)",
     Utworz<TDmTRVKasa>, 4, "Kasa", "KasaId", "delete from Przydzial where KasaId = 4 and AsId = 2",
     [](TDmTRVElement* e) { static_cast<TDmTRVKasa*>(e)->Przydzialy.push_back(3); },
     "select count(*) || '|' || sum(AsId) from Przydzial where KasaId = 4", "2|4"},
    {"Uprawnienia",
     "insert into Uzytkownik (UzId, Identyfikator, Nazwisko, Aktywny, NrKasjera) values (5, 'jan', 'Jan Kos', 1, 3);"
     "insert into Uprawnienie (UzId, Rodzaj) values (5, 60)",
     Utworz<TDmTRVUzytkownik>, 5, "Uzytkownik", "UzId", "insert into Uprawnienie (UzId, Rodzaj) values (5, 11)",
     [](TDmTRVElement* e) { static_cast<TDmTRVUzytkownik*>(e)->Uprawnienia.set(13); },
     "select count(*) || '|' || sum(Rodzaj) from Uprawnienie where UzId = 5", "3|84"},
    {"Osoby",
     "insert into Kontrahent (KontrId, Nazwa, Dostawca) values (7, 'Hurtownia Mąki', 1);"
     "insert into Osoba (KontrId, Nazwisko) values (7, 'Jan Kos'), (7, 'Anna Nowak')",
     Utworz<TDmTRVKontrahent>, 7, "Kontrahent", "KontrId",
     "update Osoba set Nazwisko = 'Jan Kosiński' where KontrId = 7 and Nazwisko = 'Jan Kos'",
     [](TDmTRVElement* e) { static_cast<TDmTRVKontrahent*>(e)->DodajOsobe("Piotr Lis"); },
     "select count(*) || '|' || sum(case when Nazwisko in ('Jan Kosiński', 'Anna Nowak', 'Piotr Lis') then 1 else 0 end)"
     " from Osoba where KontrId = 7",
     "3|3", [](TDmTRVElement* e) { static_cast<TDmTRVKontrahent*>(e)->GetOpis(1); }},
    {"Opisy",
     "insert into Kontrahent (KontrId, Nazwa, Dostawca) values (7, 'Hurtownia Mąki', 1);"
     "insert into KontrOpis (KontrId, Znaczenie, Tekst) values (7, 1, 'Dostawy we wtorki'), (7, 2, 'Rabat 3%')",
     Utworz<TDmTRVKontrahent>, 7, "Kontrahent", "KontrId",
     "update KontrOpis set Tekst = 'Dostawy w środy' where KontrId = 7 and Znaczenie = 1",
     [](TDmTRVElement* e) { static_cast<TDmTRVKontrahent*>(e)->UstawOpis(2, "Rabat 4%"); },
     "select (select Tekst from KontrOpis where KontrId = 7 and Znaczenie = 1) || '|' ||"
     " (select Tekst from KontrOpis where KontrId = 7 and Znaczenie = 2) || '|' ||"
     " (select count(*) from KontrOpis where KontrId = 7)",
     "Dostawy w środy|Rabat 4%|2", [](TDmTRVElement* e) { static_cast<TDmTRVKontrahent*>(e)->GetOpis(1); }},
    {"CenyHarmonogramu",
     "insert into Towar (TowId, Nazwa, CenaDet) values (1, 'Czekolada', 9.5), (2, 'Kawa', 20), (3, 'Herbata', 7);"
     "insert into HarmWpis (HarmId, HarmTyp, Nazwa, Opcje, Aktywny, Uwzgledniony, WaznyOd, WaznyDo)"
     "  values (4, 1, 'Promocja zimowa', '', 1, 0, 47000, 47010);"
     "insert into HarmCeny (HarmId, TowId, CenaDet, Inne) values (4, 1, 9.5, '0'), (4, 2, 19, '1')",
     Utworz<TDmTRVHarmWpis>, 4, "HarmWpis", "HarmId", "update HarmCeny set CenaDet = 8.99 where HarmId = 4 and TowId = 1",
     [](TDmTRVElement* e) {
       // B's two changes are an altered price and an added item. The expected "8.99|18.5|3" is the
       // other program's price for goods 1, B's price for goods 2 where 19 was stored, and three
       // rows: the two inserted and the one added.
       auto* h = static_cast<TDmTRVHarmWpis*>(e);
       h->UstawCene(2, 1, 18.5);
       h->DodajTowar(3, -1);
     },
     "select (select CenaDet from HarmCeny where HarmId = 4 and TowId = 1) || '|' ||"
     " (select CenaDet from HarmCeny where HarmId = 4 and TowId = 2) || '|' ||"
     " (select count(*) from HarmCeny where HarmId = 4)",
     "8.99|18.5|3", [](TDmTRVElement* e) { static_cast<TDmTRVHarmWpis*>(e)->GetIloscTowarow(); }},
    {"NotatkiTowaru",
     "insert into JM (JMId, Nazwa, Precyzja) values (1, 'szt', 0);"
     "insert into Asort (AsId, Nazwa) values (3, 'Napoje');"
     "insert into Vat (Stawka) values (2300);"
     "insert into Towar (TowId, Nazwa, Skrot, Kod, AsId, JMId, TypTowaru, Stawka, CenaEw, CenaDet, CenaHurt,"
     "  PoziomCen, Aktywny) values (10, 'Sok jabłkowy 1 l', 'Sok jab 1l', '5900001000014', 3, 1, 0, 2300, 7, 10, 9, 0, 1);"
     "insert into Notatki (TowId, Kolejnosc, Tekst, KoniecLinii) values (10, 0, 'Tłoczony', 0), (10, 1, 'Dostawy rano', 0)",
     Utworz<TDmTRVTowar>, 10, "Towar", "TowId",
     "update Notatki set Tekst = 'Dostawy wieczorem' where TowId = 10 and Kolejnosc = 1",
     [](TDmTRVElement* e) { static_cast<TDmTRVTowar*>(e)->SetNotatki("Tłoczony na zimno"); },
     "select (select Tekst from Notatki where TowId = 10 and Kolejnosc = 0) || '|' ||"
     " (select Tekst from Notatki where TowId = 10 and Kolejnosc = 1)",
     "Tłoczony na zimno|Dostawy wieczorem",
     [](TDmTRVElement* e) {
       // The remarks for deliveries and the notes are separate texts in one table, told apart by
       // Kolejnosc. Both are fetched so that B has the old 'Dostawy rano' in hand when it saves
       // its new note.
       auto* t = static_cast<TDmTRVTowar*>(e);
       // Receives both texts in turn and is thrown away; only the reading matters here.
       AnsiString tekst;
       t->GetUwagiDoDostaw(tekst);
       t->GetNotatki(tekst);
     }},
    {"WartosciParametrowTowaru",
     "insert into JM (JMId, Nazwa, Precyzja) values (1, 'szt', 0);"
     "insert into Asort (AsId, Nazwa) values (3, 'Napoje');"
     "insert into Vat (Stawka) values (2300);"
     "insert into Towar (TowId, Nazwa, Skrot, Kod, AsId, JMId, TypTowaru, Stawka, CenaEw, CenaDet, CenaHurt,"
     "  PoziomCen, Aktywny) values (10, 'Sok jabłkowy 1 l', 'Sok jab 1l', '5900001000014', 3, 1, 0, 2300, 7, 10, 9, 0, 1),"
     "  (40, 'Butelka zwrotna', 'Butelka', '', 3, 1, 2, 2300, 0.5, 0.5, 0.5, 0, 1);"
     "insert into Kategoria (KatId, Nazwa) values (1, 'Soki');"
     "insert into KatParam (KatId, ParId, Kolejnosc, WartDom) values (1, 1, 1, 0), (1, 2, 2, 0);"
     "update Towar set KatId = 1 where TowId = 10;"
     "insert into TowWartosc (TowId, ParId, Wartosc) values (10, 1, 5), (10, 2, 7)",
     Utworz<TDmTRVTowar>, 10, "Towar", "TowId", "update TowWartosc set Wartosc = 9 where TowId = 10 and ParId = 1",
     [](TDmTRVElement* e) { static_cast<TDmTRVTowar*>(e)->SetWartoscParametru(2, 8); },
     "select group_concat(ParId || ':' || Wartosc, ';') from"
     " (select ParId, Wartosc from TowWartosc where TowId = 10 order by ParId) W",
     "1:9;2:8", [](TDmTRVElement* e) { static_cast<TDmTRVTowar*>(e)->GetWartoscParametru(1); }},
    {"KosztyTowaru",
     "insert into JM (JMId, Nazwa, Precyzja) values (1, 'szt', 0);"
     "insert into Asort (AsId, Nazwa) values (3, 'Napoje');"
     "insert into Vat (Stawka) values (2300);"
     "insert into Towar (TowId, Nazwa, Skrot, Kod, AsId, JMId, TypTowaru, Stawka, CenaEw, CenaDet, CenaHurt,"
     "  PoziomCen, Aktywny) values (10, 'Sok jabłkowy 1 l', 'Sok jab 1l', '5900001000014', 3, 1, 0, 2300, 7, 10, 9, 0, 1),"
     "  (40, 'Butelka zwrotna', 'Butelka', '', 3, 1, 2, 2300, 0.5, 0.5, 0.5, 0, 1);"
     "insert into Notatki (TowId, Kolejnosc, Tekst, KoniecLinii) values (10, 24, '5', 0), (10, 25, '3', 0)",
     Utworz<TDmTRVTowar>, 10, "Towar", "TowId", "update Notatki set Tekst = '6' where TowId = 10 and Kolejnosc = 24",
     [](TDmTRVElement* e) { static_cast<TDmTRVTowar*>(e)->KosztPrzechowywania = 4; },
     "select group_concat(Kolejnosc || ':' || Tekst, ';') from"
     " (select Kolejnosc, Tekst from Notatki where TowId = 10 order by Kolejnosc) N",
     "24:6;25:4", [](TDmTRVElement* e) { static_cast<TDmTRVTowar*>(e)->GetKosztTransportu(); }},
    // B renames the goods item; the other program changed its package link.
    {"OpakowanieTowaru",
     "insert into JM (JMId, Nazwa, Precyzja) values (1, 'szt', 0);"
     "insert into Asort (AsId, Nazwa) values (3, 'Napoje');"
     "insert into Vat (Stawka) values (2300);"
     "insert into Towar (TowId, Nazwa, Skrot, Kod, AsId, JMId, TypTowaru, Stawka, CenaEw, CenaDet, CenaHurt,"
     "  PoziomCen, Aktywny) values (10, 'Sok jabłkowy 1 l', 'Sok jab 1l', '5900001000014', 3, 1, 0, 2300, 7, 10, 9, 0, 1),"
     "  (40, 'Butelka zwrotna', 'Butelka', '', 3, 1, 2, 2300, 0.5, 0.5, 0.5, 0, 1);"
     "insert into Powiazanie (TowId, OpakId, IleWOpak, Tandem) values (10, 40, 1, 1)",
     Utworz<TDmTRVTowar>, 10, "Towar", "TowId", "update Powiazanie set IleWOpak = 6, Tandem = 0 where TowId = 10",
     [](TDmTRVElement* e) { static_cast<TDmTRVTowar*>(e)->SetNazwa("Sok jabłkowy 1 l BIO"); },
     "select OpakId || '|' || cast(IleWOpak as integer) || '|' || Tandem || '|' ||"
     " (select Nazwa from Towar where TowId = 10) from Powiazanie where TowId = 10",
     "40|6|0|Sok jabłkowy 1 l BIO"},
    {"PozycjeWzorca",
     "insert into Towar (TowId, Nazwa) values (1, 'Czekolada'), (2, 'Kawa');"
     "insert into Wzorzec (WzId, TypWzorca, Nazwa, Param1) values (2, 0, 'Kosz świąteczny', 1);"
     "insert into PozWz (WzId, Kolejnosc, TowId, IloscPlus, IloscMinus) values (2, 1, 1, 2, 0), (2, 2, 2, 1, 0)",
     Utworz<TDmTRVWzorzec>, 2, "Wzorzec", "WzId", "update PozWz set IloscPlus = 5 where WzId = 2 and Kolejnosc = 1",
     [](TDmTRVElement* e) { static_cast<TDmTRVWzorzec*>(e)->UstawIloscPlus(1, 3); },
     "select group_concat(Kolejnosc || ':' || TowId || ':' || cast(IloscPlus as integer), ';') from"
     " (select Kolejnosc, TowId, IloscPlus from PozWz where WzId = 2 order by Kolejnosc) P",
     "1:1:5;2:2:3", [](TDmTRVElement* e) { static_cast<TDmTRVWzorzec*>(e)->GetIloscPozycji(); }},
    {"ParametryKategorii",
     "insert into Parametr (ParId, Nazwa, TypPar, WartMin, WartMax) values (1, 'Rozmiar', 1, 30, 50),"
     "  (2, 'Waga', 1, 0, 100);"
     "insert into Kategoria (KatId, Nazwa) values (4, 'Odzież');"
     "insert into KatParam (KatId, ParId, Kolejnosc, WartDom) values (4, 1, 1, 40), (4, 2, 2, 10)",
     Utworz<TDmTRVKategoria>, 4, "Kategoria", "KatId",
     "update KatParam set WartDom = 45 where KatId = 4 and ParId = 1",
     [](TDmTRVElement* e) {
       // The parameters of a category are a list object with a query of its own, and this change
       // goes through that query and not through a method of the category. Saving the category
       // must still find and write it.
       TDmTRVListaParametrow* l = static_cast<TDmTRVKategoria*>(e)->GetListaParametrow();
       // Moves the list to parameter 2, since the next line writes to whichever record is current.
       // A failed ASSERT leaves only this lambda and not the test: the failure is recorded and the
       // test runs on with B unchanged.
       ASSERT_TRUE(l->Znajdz(2, -1));
       l->Query->FieldByName("WartDom")->SetAsInteger(20);
     },
     "select group_concat(ParId || ':' || Kolejnosc || ':' || WartDom, ';') from"
     " (select ParId, Kolejnosc, WartDom from KatParam where KatId = 4 order by ParId) K",
     "1:1:45;2:2:20", [](TDmTRVElement* e) { static_cast<TDmTRVKategoria*>(e)->GetListaParametrow(); }},
    {"WartosciParametru",
     "insert into Parametr (ParId, Nazwa, TypPar, WartMin, WartMax) values (3, 'Kolor', 0, 0, 0);"
     "insert into ParWartosc (ParId, Wartosc, KolejnoscListy, Tekst) values (3, 0, 1, 'czarny'), (3, 1, 2, 'biały')",
     Utworz<TDmTRVParametr>, 3, "Parametr", "ParId",
     "update ParWartosc set Tekst = 'czarny mat' where ParId = 3 and Wartosc = 0",
     [](TDmTRVElement* e) { static_cast<TDmTRVParametr*>(e)->UstawTekstWartosci(1, "biały perłowy"); },
     "select group_concat(Wartosc || ':' || KolejnoscListy || ':' || Tekst, ';') from"
     " (select Wartosc, KolejnoscListy, Tekst from ParWartosc where ParId = 3 order by Wartosc) W",
     "0:1:czarny mat;1:2:biały perłowy"},
    {"WarunkiFiltru",
     "insert into Parametr (ParId, Nazwa, TypPar, WartMin, WartMax) values (1, 'Rozmiar', 1, 30, 50),"
     "  (2, 'Waga', 1, 0, 100);"
     "insert into GrupaTow (GrId, Nazwa, Opis) values (2, 'Obuwie', 'Buty');"
     "insert into GrWartosc (GrId, ParId, Wartosc) values (2, 1, 35), (2, 2, 10)",
     Utworz<TDmTRVGrupa>, 2, "GrupaTow", "GrId", "insert into GrWartosc (GrId, ParId, Wartosc) values (2, 1, 36)",
     [](TDmTRVElement* e) {
       // The whole new set of values for parameter 2, where 10 is stored and 20 is new. The value
       // 36 added elsewhere belongs to parameter 1, which this call does not mention, so it has to
       // stay: "1:35;1:36;2:10;2:20".
       TVelSetOfIntegers wartosci(100);
       wartosci.Add(10);
       wartosci.Add(20);
       static_cast<TDmTRVGrupa*>(e)->UstawWarunek(&wartosci, 2);
     },
     "select group_concat(ParId || ':' || Wartosc, ';') from"
     " (select ParId, Wartosc from GrWartosc where GrId = 2 order by ParId, Wartosc) W",
     "1:35;1:36;2:10;2:20"},
    {"WartosciParametrowKontrahenta",
     "insert into Kontrahent (KontrId, Nazwa, Dostawca) values (7, 'Sklep Zamość', 0);"
     "insert into Sklep (SklepId, NrSklepu) values (7, 1);"
     "insert into KthParam (KthParId, Kolejnosc, Nazwa, Wymagany) values (2, 1, 'Branża', 0), (3, 2, 'Region', 0);"
     "insert into KthParWartosc (KPWId, KthParId, Kolejnosc, Tekst) values (1, 2, 1, 'Spożywcza'),"
     "  (2, 2, 2, 'Przemysłowa'), (3, 3, 1, 'Wschód'), (4, 3, 2, 'Zachód');"
     "insert into KthWartosc (KontrId, KPWId) values (7, 1), (7, 3)",
     Utworz<TDmTRVKontrahent>, 7, "Kontrahent", "KontrId",
     "delete from KthWartosc where KontrId = 7 and KPWId = 3;"
     "insert into KthWartosc (KontrId, KPWId) values (7, 4)",
     [](TDmTRVElement* e) {
       // Hands out the contractor's own set, which is then edited in place. No setter follows, so
       // the save must compare the set with what was loaded to learn that 1 went and 2 came.
       TVelSetOfIntegers* w = static_cast<TDmTRVKontrahent*>(e)->GetWartosciParametrow();
       // Values 1 and 2 belong to one parameter, while the other program swaps 3 for 4 in another.
       // The expected "2;4" holds both swaps; B's copy written whole would have been {2, 3}.
       w->Remove(1);
       w->Add(2);
     },
     "select group_concat(KPWId, ';') from (select KPWId from KthWartosc where KontrId = 7 order by KPWId) W", "2;4",
     [](TDmTRVElement* e) { static_cast<TDmTRVKontrahent*>(e)->GetWartosciParametrow(); }},
    // B links the user to shop 21; the other program took his link to shop 20.
    {"SklepyUzytkownika",
     "insert into Kontrahent (KontrId, Nazwa, Aktywny) values (20, 'Sklep Zamość', 1), (21, 'Sklep Lublin', 1);"
     "insert into Sklep (SklepId, NrSklepu) values (20, 1), (21, 2);"
     "insert into Uzytkownik (UzId, Identyfikator, Nazwisko, Aktywny, NrKasjera) values (5, 'jan', 'Jan Kos', 1, 3);"
     "insert into Uprawnienie (UzId, Rodzaj) values (5, 60);"
     "insert into PowiazanieSklep (SklepId, Id, Typ, Aktywny) values (20, 5, 1, 1)",
     Utworz<TDmTRVUzytkownik>, 5, "Uzytkownik", "UzId",
     "update PowiazanieSklep set Aktywny = 0 where SklepId = 20 and Id = 5 and Typ = 1",
     [](TDmTRVElement* e) {
       // Shop 20 is in the set because B read the link while it was active, not because B changes
       // it. Only 21 is new, so the save must add 21 and leave the link to 20 switched off:
       // "20:0;21:1".
       TVelSetOfIntegers sklepy(10);
       sklepy.Add(20);
       sklepy.Add(21);
       static_cast<TDmTRVUzytkownik*>(e)->UstawSklepy(&sklepy);
     },
     "select group_concat(SklepId || ':' || Aktywny, ';') from"
     " (select SklepId, Aktywny from PowiazanieSklep where Id = 5 and Typ = 1 order by SklepId) P",
     "20:0;21:1", [](TDmTRVElement* e) { static_cast<TDmTRVUzytkownik*>(e)->GetIloscSklepow(); }},
    // The document's currencies, rates and VAT breakdown: B changes the
    // payment term, the other program a row of each.
    {"CzesciDokumentu",
     "insert into Magazyn (MagId, Nazwa) values (1, 'Główny');"
     "insert into Waluta (WalId, Kod, Nazwa, Kurs, Znaczenie, Aktywny) values (2, 'EUR', 'Euro', 4.3, 0, 1),"
     "  (3, 'USD', 'Dolar', 4, 0, 1);"
     "insert into Dok (DokId, UzId, MagId, Data, DataDod, TerminPlat, FormaPlat, KolejnyWDniu, NrDok, TypDok,"
     "  Aktywny, DoZaplaty, Zaplacono) values (10, 1, 1, 47000, 47000, 14, 1, 1, 'FV/1', 31, 1, -100.5, 0);"
     "insert into DokWaluta (DokId, WalId, WalKwota, Kurs, DokKwota) values (10, 2, 100, 4.3, 430), (10, 3, 50, 4, 200);"
     "insert into DokKurs (DokId, Znaczenie, WalId, Kurs) values (10, 1, 2, 4.3), (10, 2, 3, 4);"
     "insert into RozbicieDok (DokId, Stawka, Netto, Podatek, NettoDet, PodatekDet)"
     "  values (10, 2300, 100, 23, 100, 23), (10, 800, 50, 4, 50, 4)",
     Utworz<TDmTRVDokument>, 10, "Dok", "DokId",
     "update DokWaluta set Kurs = 4.35 where DokId = 10 and WalId = 2;"
     "update DokKurs set Kurs = 4.35 where DokId = 10 and Znaczenie = 1;"
     "update RozbicieDok set Netto = 110 where DokId = 10 and Stawka = 2300",
     [](TDmTRVElement* e) { Pole(e, "TerminPlat", "21"); },
     "select (select group_concat(WalId || ':' || cast(round(Kurs * 100, 0) as integer), ';') from"
     "   (select WalId, Kurs from DokWaluta where DokId = 10 order by WalId) W) || '|' ||"
     " (select group_concat(Znaczenie || ':' || cast(round(Kurs * 100, 0) as integer), ';') from"
     "   (select Znaczenie, Kurs from DokKurs where DokId = 10 order by Znaczenie) K) || '|' ||"
     " (select group_concat(Stawka || ':' || cast(round(Netto, 0) as integer), ';') from"
     "   (select Stawka, Netto from RozbicieDok where DokId = 10 order by Stawka) R) || '|' ||"
     " (select TerminPlat from Dok where DokId = 10)",
     "2:435;3:400|1:435;2:400|800:50;2300:110|21",
     [](TDmTRVElement* e) {
       // Makes B read all three child sets of the document before the other program changes a row
       // in each. B then changes only the payment term, so none of the rows it holds may be
       // written back. Rates are compared as whole hundredths, 4.35 as 435, so the text does not
       // depend on how an engine prints fractions.
       auto* d = static_cast<TDmTRVDokument*>(e);
       d->GetWaluty();
       d->GetKursy();
       d->GetRozbicie();
     }},
    {"PozycjeParagonu",
     "insert into Paragon (ParId, KasaId, DataCzas, TypPar, Kasjer, KodKarty, Aktywny, IloscPoz, Brutto)"
     "  values (9, 4, 47000.5, 0, 'Jan', '', 1, 2, 30);"
     "insert into PozPar (ParId, Kolejnosc, TowId, TypPozPar, Stawka, Ilosc, RabatKwot, WartoscBrutto)"
     "  values (9, 1, 5, 0, 2300, 1, 0, 10), (9, 2, 6, 0, 2300, 1, 0, 20)",
     Utworz<TDmTRVParagon>, 9, "Paragon", "ParId", "update PozPar set Ilosc = 3 where ParId = 9 and Kolejnosc = 1",
     [](TDmTRVElement* e) {
       // Position 1 is the second line of the receipt, Kolejnosc 2; the other program changes the
       // first one.
       TDmTRVPozycjePar* p = static_cast<TDmTRVParagon*>(e)->GetPozycje();
       p->UstawPozycje(1);
       // Written straight into the query of the lines, at the position chosen above. The result
       // "1:3;2:2" shows the other program's quantity 3 in the first line beside B's 2 in the
       // second.
       p->QLinie->FieldByName("Ilosc")->SetAsExtended(2);
     },
     "select group_concat(Kolejnosc || ':' || cast(Ilosc as integer), ';') from"
     " (select Kolejnosc, Ilosc from PozPar where ParId = 9 order by Kolejnosc) P",
     "1:3;2:2", [](TDmTRVElement* e) { static_cast<TDmTRVParagon*>(e)->GetPozycje(); }},
    {"StawkiKraju",
     "insert into Waluta (WalId, Kod, Nazwa, Kurs, Znaczenie, Aktywny) values (2, 'EUR', 'Euro', 4.3, 0, 1);"
     "insert into Kraj (KrajId, WalId, Kod, Nazwa) values (3, 2, 'DE', 'Niemcy');"
     "insert into KrajStawka (KrajId, Stawka) values (3, 2300), (3, 800)",
     Utworz<TDmTRVKraj>, 3, "Kraj", "KrajId", "insert into KrajStawka (KrajId, Stawka) values (3, 500)",
     [](TDmTRVElement* e) { static_cast<TDmTRVKraj*>(e)->DodajStawke(0); },
     "select group_concat(Stawka, ';') from (select Stawka from KrajStawka where KrajId = 3 order by Stawka) S",
     "0;500;800;2300"},
    {"TekstyDokumentu",
     "insert into Magazyn (MagId, Nazwa) values (1, 'Główny');"
     "insert into Dok (DokId, UzId, MagId, Data, DataDod, TerminPlat, FormaPlat, KolejnyWDniu, NrDok, TypDok,"
     "  Aktywny, DoZaplaty, Zaplacono) values (10, 1, 1, 47000, 47000, 14, 1, 1, 'FV/1', 31, 1, -100.5, 0);"
     "insert into TekstDok (DokId, Znaczenie, Tekst) values (10, 1, 'Dostawa rano'), (10, 2, 'Rampa 3')",
     Utworz<TDmTRVDokument>, 10, "Dok", "DokId",
     "update TekstDok set Tekst = 'Dostawa wieczorem' where DokId = 10 and Znaczenie = 1",
     [](TDmTRVElement* e) { static_cast<TDmTRVDokument*>(e)->SetTekst(2, "Rampa 4"); },
     "select group_concat(Znaczenie || ':' || Tekst, ';') from"
     " (select Znaczenie, Tekst from TekstDok where DokId = 10 order by Znaczenie) T",
     "1:Dostawa wieczorem;2:Rampa 4", [](TDmTRVElement* e) { static_cast<TDmTRVDokument*>(e)->GetTekst(1); }},
    // The lines' settlements against a delivery's batches: B raises its
    // second line's, the other program changed the first line's (and the
    // batch's remainder with it).
    {"RozliczeniaPartii",
     "insert into Magazyn (MagId, Nazwa) values (1, 'Główny');"
     "insert into Vat (Stawka) values (2300);"
     "insert into Towar (TowId, Nazwa, Stawka, CenaEw, CenaDet) values (5, 'Mąka', 2300, 2.5, 3), (6, 'Cukier', 2300, 3, 4);"
     "insert into Dok (DokId, UzId, MagId, Data, DataDod, TerminPlat, FormaPlat, KolejnyWDniu, NrDok, TypDok,"
     "  Aktywny, DoZaplaty, Zaplacono) values (20, 1, 1, 47000, 47000, 14, 1, 1, 'PZ/1', 2, 1, 0, 0),"
     "  (10, 1, 1, 47001, 47001, 0, 0, 1, 'RW/1', 10, 1, 0, 0);"
     "insert into Partia (DokId, Kolejnosc, TypPartii, TowId, Pozostalo) values (20, 1, 1, 5, 8), (20, 2, 1, 6, 7);"
     "insert into PozDok (DokId, Kolejnosc, NrPozycji, TowId, TypPoz, Stawka, CenaPoRab, CenaPrzedRab, RabatProc,"
     "  CenaDomyslna, CenaDet, CenaMag, IloscPlus, IloscMinus, PoziomCen, Metoda, Wartosc, TypTowaru, IleWZgrzewce)"
     "  values (10, 1, 1, 5, 0, 2300, 2.5, 2.5, 0, 2.5, 3, 2.5, 0, 2, 0, 0, 5, 0, 1),"
     "  (10, 2, 2, 6, 0, 2300, 3, 3, 0, 3, 4, 3, 0, 3, 0, 0, 9, 0, 1);"
     "insert into RozliczeniePartii (RozDokId, RozKolejnosc, PrtDokId, PrtKolejnosc, Rozliczenie)"
     "  values (10, 1, 20, 1, 2), (10, 2, 20, 2, 3)",
     Utworz<TDmTRVDokument>, 10, "Dok", "DokId",
     "update RozliczeniePartii set Rozliczenie = 4 where RozDokId = 10 and RozKolejnosc = 1;"
     "update Partia set Pozostalo = 10 where DokId = 20 and Kolejnosc = 1",
     [](TDmTRVElement* e) {
       // Raising a settlement must also move the remainder of the batch it is settled against. The
       // second line's goes from 3 to 5, so its batch goes from 7 to 9, the difference of 2 added.
       // The first batch keeps the 10 written elsewhere, although B read it as 8, which gives
       // "1:4;2:5|10;9".
       TDmTRVPozycjeDok* p = static_cast<TDmTRVDokument*>(e)->GetPozycje();
       // Selects the second line; GetDodatkoweDane below belongs to the line that is current.
       p->UstawPozycje(1);
       // Protects the access to element 0 on the next line: with an empty list the lambda ends
       // here and the test then fails on its results.
       ASSERT_EQ(p->GetDodatkoweDane()->GetLiczbaRozliczen(), 1);
       (*p->GetDodatkoweDane()->Rozliczenia)[0].Rozliczenie = 5;
     },
     "select (select group_concat(RozKolejnosc || ':' || cast(Rozliczenie as integer), ';') from"
     "   (select RozKolejnosc, Rozliczenie from RozliczeniePartii where RozDokId = 10 order by RozKolejnosc) R) || '|' ||"
     " (select group_concat(cast(Pozostalo as integer), ';') from"
     "   (select Pozostalo from Partia where DokId = 20 order by Kolejnosc) P)",
     "1:4;2:5|10;9", [](TDmTRVElement* e) { static_cast<TDmTRVDokument*>(e)->GetPozycje(); }},
    // B links the user to till 6 and warehouse 1; the other program moved
    // his cashier number on till 4 and linked warehouse 2.
    {"PowiazaniaUzytkownika",
     "insert into Magazyn (MagId, Nazwa) values (1, 'Główny'), (2, 'Sklep');"
     "insert into Kasa (KasaId, MagId, Numer, Nazwa, Rodzaj, Typ, Aktywny) values (4, 1, 1, 'Kasa 1', 1, '', 1),"
     "  (6, 1, 2, 'Kasa 2', 1, '', 1);"
     "insert into Uzytkownik (UzId, Identyfikator, Nazwisko, Aktywny, NrKasjera) values (5, 'jan', 'Jan Kos', 1, 3);"
     "insert into Uprawnienie (UzId, Rodzaj) values (5, 60);"
     "insert into PowiazanieUz (UzId, RodzajPow, Id) values (5, 1003, 4)",
     Utworz<TDmTRVUzytkownik>, 5, "Uzytkownik", "UzId",
     "update PowiazanieUz set RodzajPow = 1007 where UzId = 5 and Id = 4;"
     "insert into PowiazanieUz (UzId, RodzajPow, Id) values (5, 2000, 2)",
     [](TDmTRVElement* e) {
       // The user's tills and warehouses are addressed by their position in a list and not by
       // their id, so the wanted ones are looked up by name.
       auto* u = static_cast<TDmTRVUzytkownik*>(e);
       // Only 'Kasa 2' is switched on. Till 4 is not touched, so its link, which B read as 1003
       // and which now stands at 1007, must not be written back: the result has "1007:4" next to
       // the new "1000:6".
       for (int i = 0; i < u->GetIloscKas(); ++i)
         if (u->GetNazweKasy(i) == "Kasa 2") u->SetKasaPrzydzielona(i, true);
       // Likewise only warehouse 1 is added; the link to warehouse 2, unknown to B's copy, stays
       // as the other program stored it.
       for (int i = 0; i < u->GetIloscMagazynow(); ++i)
         if (u->GetNazweMagazynu(i) == "Główny") u->SetMagazynPrzydzielony(i, true);
     },
     "select group_concat(RodzajPow || ':' || Id, ';') from"
     " (select RodzajPow, Id from PowiazanieUz where UzId = 5 order by RodzajPow, Id) P",
     "1000:6;1007:4;2000:1;2000:2",
     [](TDmTRVElement* e) {
       auto* u = static_cast<TDmTRVUzytkownik*>(e);
       u->Wykazy->GetParam(51, true)->SetValue("1");
       // The two counts are discarded. The calls are here so that B reads its links before the
       // other program changes them.
       u->GetIloscKas();
       u->GetIloscMagazynow();
     }},
};

// The counterpart of KazdyElement for the second table, again with a pair of engine and row index
// as its parameter.
class KazdyPodzbior : public trvtest::DwaProgramyBaza,
                      public ::testing::WithParamInterface<std::tuple<Silnik, size_t>> {
protected:
  void SetUp() override {
    DwaProgramyBaza::SetUp();
    Uruchom(std::get<0>(GetParam()));
  }
  // The index counts within kPodzbiory, so it is meaningful only with the range given where this
  // suite is instantiated.
  const PrzypadekPodzbioru& P() const { return kPodzbiory[std::get<1>(GetParam())]; }
};

// Names follow the same pattern as for the first suite, for example "Serwer_Osoby", so one filter
// on the prefix selects an engine in both.
std::string NazwaPodzbioru(const ::testing::TestParamInfo<std::tuple<Silnik, size_t>>& p) {
  return std::string(std::get<0>(p.param) == Silnik::Plik ? "Plik_" : "Serwer_") +
         kPodzbiory[std::get<1>(p.param)].nazwa;
}

}  // namespace

// B writes the row it changed, not its loaded copy of the set: the row the
// other program wrote stands.
TEST_P(KazdyPodzbior, ASaveWritesOnlyTheRowsItChanged) {
  // Only one element takes part. The other program is played by plain SQL, so its write can be
  // hidden from the version check and the effect of B's save on the child rows seen by itself.
  const PrzypadekPodzbioru& p = P();
  Wstaw(p.wstaw);
  TElement eb = p.utworz(b->wykazy.get());
  eb->Wczytaj(p.id);
  // An empty std::function tests as false, so rows without this step go straight on; calling it
  // empty would throw.
  if (p.odczyt) p.odczyt(eb.get());
  // Kept as text because the version is read again several times, before, during and after the
  // step that puts it back.
  const std::string kWersja = std::string("select Wersja from ") + p.tabela + " where " + p.poleId + " = " +
                              std::to_string(p.id);
  // The version B has just loaded. A row without a readable number would make stoll throw and so
  // fail the test.
  const long long wersja = std::stoll(Wartosc(kWersja));
  // Changes the child rows and may raise the parent's version as a side effect, which the loop
  // below takes back.
  Wstaw(p.zmianaInnego);
  // The version put back; a write of the row may raise it once more through
  // the row's own change counter, which the second write allows for.
  for (long long ustaw = wersja, proba = 0; proba < 2 && std::stoll(Wartosc(kWersja)) != wersja; ++proba) {
    // With version 5 loaded and 6 after the other write, the first pass writes 5. If that is what
    // the row then reads, the loop ends. If the write itself raised it to 6, the second pass
    // writes 4, which becomes 5.
    Wstaw(std::string("update ") + p.tabela + " set Wersja = " + std::to_string(ustaw) + " where " + p.poleId +
          " = " + std::to_string(p.id));
    // Lowers the next value by as much as this write overshot. When the row already reads the
    // wanted version the difference is 0 and the loop's condition stops it.
    ustaw -= std::stoll(Wartosc(kWersja)) - wersja;
  }
  // Without the loaded version in place B's save would be refused, and the test would say nothing
  // about which rows a save writes.
  ASSERT_EQ(std::stoll(Wartosc(kWersja)), wersja);
  // Comes after the other program's write, while the rows B changes from were read before it, so B
  // works on a stale copy.
  p.zmianaB(eb.get());
  // The save has to go through, since the version matches the one B loaded. That makes the check
  // below the only thing that can reveal a child row overwritten with old data.
  ASSERT_EQ(Odmowa([&] { eb->Zapisz(); }), "");
  EXPECT_EQ(Wartosc(p.sprawdz), p.oczekiwane);
  // Saved again without reloading: the same rows.
  EXPECT_EQ(Odmowa([&] { eb->Zapisz(); }), "");
  // The first save must have brought B's picture of the set up to date. If it still took its new
  // rows for unsaved ones, they would be written again: a till's assignment 3 stored twice would
  // read "3|7" and not "2|4".
  EXPECT_EQ(Wartosc(p.sprawdz), p.oczekiwane);
}

// The range follows the size of kPodzbiory, so a new child set needs only a row in the table to be
// run on both engines.
INSTANTIATE_TEST_SUITE_P(DwaProgramy, KazdyPodzbior,
                         ::testing::Combine(::testing::Values(Silnik::Plik, Silnik::Serwer),
                                            ::testing::Range<size_t>(0, std::size(kPodzbiory))),
                         NazwaPodzbioru);
