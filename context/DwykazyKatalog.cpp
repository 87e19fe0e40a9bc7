// The settings catalogue of the context object: the groups and their designed
// parameters, the lookup by number, the load, the run-time groups, the
// one-time price-level fix-up, the change stamps and the editors' services.
#include "context/Dwykazy.h"

#include "context/Utrvkcen.h"
#include "context/Utrvrepl.h"
#include "controls/Cfgparam.h"
#include "framework/Utrvwder.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Tdttools.h"
#include "qx7tools/Txftools.h"
#include "qx7tools/Txtools.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/Registry.h"
#include "vcl/ui/Forms.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

namespace {

using W = TDmTRVWDWykazy;
using TDekoder = void (W::*)(TMCfgParam*, TMFieldType, AnsiString&, int&, double&, long double&, TDateTime&);
using TKoder = void (W::*)(TMCfgParam*, TMFieldType, const AnsiString&, int, double, long double, TDateTime);

// One setting as designed: its group, catalogue number (-1: none), name,
// default value (null: the catalogue names it but its group has no such
// parameter), EditLimit and typed-access handlers.
struct TPozycjaKatalogu {
  // A pointer to member lets the table be built before any context object exists. It is resolved
  // with this->* in UtworzGrupyUstawien and GetParam, so one row serves whichever object asks.
  TMConfig* W::*Grupa;
  // Callers ask for a setting by this number through GetParam. The rows don't stand in numeric
  // order (45 comes before 42, 337 before 266), so a row's position in the table must never be
  // taken for its number. The row with -1 can be reached by name alone.
  short Numer;
  // Besides naming the parameter, this is the key under which WczytajGrupeUstawien looks for the
  // stored value. After a rename, values saved under the old name are no longer found and the
  // default stays in force.
  const char* Nazwa;
  // The default does three jobs: it is the starting value, it replaces a stored value that is out
  // of range, and its form helps ZakresUstawienia decide between text and number. Null and ""
  // differ: null creates no parameter, "" creates one that starts empty.
  const char* Wartosc;
  // For settings decoded by CfgZSKZakresOd1Decode the limit also fixes the largest accepted value:
  // 4 gives 9999, through MaksimumWgLiczbyCyfr.
  int EditLimit;
  // ZakresUstawienia compares this pointer with its tables of bounds, so giving a row another
  // decoder can also change which stored values the load accepts.
  TDekoder Dekoder;
  // Null leaves OnEncode of the parameter unassigned. Encoder and decoder are independent: many
  // rows have a decoder alone.
  TKoder Koder;
};

// In the order of each group. The firm's own data (209..219) start empty.
const TPozycjaKatalogu Katalog[] = {
    // CfgWykazy
    {&W::CfgWykazy, 0, "CenySprzedazyBrutto", "1", 0, nullptr, nullptr},
    {&W::CfgWykazy, 1, "RachunekMarzy", "1", 0, nullptr, nullptr},
    {&W::CfgWykazy, 2, "RachunekRabatuHurtowego", "0", 0, nullptr, nullptr},
    {&W::CfgWykazy, 3, "RachunekNarzutuNocnego", "1", 0, nullptr, nullptr},
    {&W::CfgWykazy, 4, "WszystkieCenySpLiczoneOdCenyZak", "0", 0, nullptr, nullptr},
    {&W::CfgWykazy, 5, "DomyslnieCenaOtwarta", "0", 0, nullptr, nullptr},
    {&W::CfgWykazy, 6, "MinKodKreskowy", "1", 0, &W::CfgParamsKodKreskowyDecode, &W::CfgParamsMinKodKreskowyEncode},
    {&W::CfgWykazy, 7, "MaxKodKreskowy", "13", 0, &W::CfgParamsKodKreskowyDecode, &W::CfgParamsMaxKodKreskowyEncode},
    {&W::CfgWykazy, 8, "LiteryWKodzieKreskowym", "0", 0, nullptr, nullptr},
    {&W::CfgWykazy, 9, "KodyZaczynajaceSieOdZera", "0", 0, nullptr, nullptr},
    {&W::CfgWykazy, 10, "JakTworzycKodWlasny", "0", 0, nullptr, nullptr},
    {&W::CfgWykazy, 11, "WykorzystanieZwolnionychKodow", "1", 0, nullptr, nullptr},
    {&W::CfgWykazy, 12, "PrefixKoduWlasnego", "200", 0, &W::CfgParamsPrefixKoduWlasnegoDecode, nullptr},
    {&W::CfgWykazy, 13, "PierwszyKodWlasny", "1001", 0, &W::CfgParamsPierwszyKodWlasnyDecode, nullptr},
    {&W::CfgWykazy, 14, "SprawdzacSumeKoduEAN", "1", 0, nullptr, nullptr},
    {&W::CfgWykazy, 15, "SprawdzacSumeKoduUPCA", "0", 0, nullptr, nullptr},
    {&W::CfgWykazy, 16, "AutomatyczneWazone", "0", 0, nullptr, nullptr},
    {&W::CfgWykazy, 17, "TworzycWlasneWazone", "0", 0, nullptr, nullptr},
    {&W::CfgWykazy, 18, "KodyWazoneBezPrefiksu", "0", 0, nullptr, nullptr},
    {&W::CfgWykazy, 19, "KodyKrotkieDoWazonych", "0", 0, nullptr, nullptr},
    {&W::CfgWykazy, 20, "MinKodKrotkiDoWazonego", "1", 0, &W::CfgParamsPierwszyKodWlasnyDecode, nullptr},
    {&W::CfgWykazy, 21, "MaxKodKrotkiDoWazonego", "999", 0, &W::CfgParamsPierwszyKodWlasnyDecode, nullptr},
    {&W::CfgWykazy, 22, "WymuszanieCenyZak", "0", 0, nullptr, nullptr},
    {&W::CfgWykazy, 23, "WymuszanieMarzy", "0", 0, nullptr, nullptr},
    {&W::CfgWykazy, 24, "ZamrozonaPrzecenaZKarty", "0", 0, nullptr, nullptr},
    {&W::CfgWykazy, 25, "PrzecenyZHarmZmianCen", "1", 0, nullptr, nullptr},
    {&W::CfgWykazy, 26, "DomyslnaStawka", "23", 0, nullptr, nullptr},
    {&W::CfgWykazy, 27, "DomyslnyRabatNaKasach", "0", 0, &W::CfgParamsRabatKthDecode, nullptr},
    {&W::CfgWykazy, 28, "DomyslnyMagazyn", "1", 0, &W::CfgWykazyParamsDomyslnyIdDecode, nullptr},
    {&W::CfgWykazy, 29, "DomyslnyMagazynDocelowyMM", "-1", 0, &W::CfgWykazyParamsDomyslnyIdDecode, nullptr},
    {&W::CfgWykazy, 30, "SortowanieMagazynow", "0", 0, nullptr, nullptr},
    {&W::CfgWykazy, 31, "DomyslnyAsortyment", "1", 0, &W::CfgWykazyParamsDomyslnyIdDecode, nullptr},
    {&W::CfgWykazy, 32, "DomyslnaJM", "1", 0, &W::CfgWykazyParamsDomyslnyIdDecode, nullptr},
    {&W::CfgWykazy, 33, "JMWazone", "", 0, nullptr, nullptr},
    {&W::CfgWykazy, 34, "BlokadaSkrotu", "1", 0, nullptr, nullptr},
    {&W::CfgWykazy, 35, "BlokadaStawki", "1", 0, nullptr, nullptr},
    {&W::CfgWykazy, 36, "AutomatycznePLU", "0", 0, nullptr, nullptr},
    {&W::CfgWykazy, 37, "OffsetPLU", "1", 0, &W::CfgWykazyParamsOffsetPLUDecode, nullptr},
    {&W::CfgWykazy, 38, "WysylacKodyZgrzewek", "1", 0, nullptr, nullptr},
    {&W::CfgWykazy, 39, "WysylacInneKodyDod", "1", 0, nullptr, nullptr},
    {&W::CfgWykazy, 40, "DniHistoriiDostaw", "365", 0, &W::CfgWykazyParamsDniHistoriiDostawDecode,
     &W::CfgWykazyParamsDniHistoriiDostawEncode},
    {&W::CfgWykazy, 41, "DaneLogistyczne", "0", 0, nullptr, nullptr},
    {&W::CfgWykazy, 45, "DaneKosztow", "0", 0, nullptr, nullptr},
    {&W::CfgWykazy, 42, "SprawdzacUnikalnoscNIP", "1", 0, nullptr, nullptr},
    {&W::CfgWykazy, 43, "SprawdzacUnikalnoscKartyStalegoKlienta", "1", 0, nullptr, nullptr},
    {&W::CfgWykazy, 44, "Indeks1Centralny", "0", 0, nullptr, nullptr},
    {&W::CfgWykazy, 46, "WysNaKasyNowyTowar", "1", 0, nullptr, nullptr},
    {&W::CfgWykazy, 47, "WysNaKasyReplTowCentr", "1", 0, nullptr, nullptr},
    {&W::CfgWykazy, 48, "WysNaKasyTowarPrzyjety", "1", 0, nullptr, nullptr},
    {&W::CfgWykazy, 49, "Komplety", "0", 0, nullptr, nullptr},
    {&W::CfgWykazy, 50, "BazaPomijaZnakiPrzySortowaniu", "", 0, nullptr, nullptr},
    {&W::CfgWykazy, 51, "PrzydzialUzytkownikowDoMagazynow", "0", 0, nullptr, nullptr},
    {&W::CfgWykazy, 52, "UlamkoweStawkiVat", "0", 0, nullptr, nullptr},
    {&W::CfgWykazy, 53, "ZachowujTypyKthNaWykazach", "0", 0, nullptr, nullptr},
    {&W::CfgWykazy, 54, "ZachowujTypyTowNaWykazach", "0", 0, nullptr, nullptr},
    {&W::CfgWykazy, 55, "RolaUzytkownika1", "", 0, &W::CfgWykazyParamsRolaUzytkownikaDecode, nullptr},
    {&W::CfgWykazy, 56, "RolaUzytkownika2", "", 0, &W::CfgWykazyParamsRolaUzytkownikaDecode, nullptr},
    {&W::CfgWykazy, 57, "RolaUzytkownika3", "", 0, &W::CfgWykazyParamsRolaUzytkownikaDecode, nullptr},
    {&W::CfgWykazy, 58, "RolaUzytkownika4", "", 0, &W::CfgWykazyParamsRolaUzytkownikaDecode, nullptr},
    {&W::CfgWykazy, 59, "Artykuly", "0", 0, nullptr, nullptr},
    {&W::CfgWykazy, 60, "OkresObslugiHZC", "45", 0, &W::CfgWykazyParamsOkresObslugiHZCDecode,
     &W::CfgWykazyParamsOkresObslugiHZCEncode},
    {&W::CfgWykazy, 61, "PrzydzialKategoriiDoAsortymentow", "0", 0, nullptr, nullptr},
    {&W::CfgWykazy, 62, "ZnacznikZmianyAsortymentow", "0", 0, nullptr, nullptr},
    {&W::CfgWykazy, 63, "WidelkiCenSpWKarcie", "0", 0, &W::CfgParamsMarginesZmianDecode, nullptr},
    {&W::CfgWykazy, 64, "PrefixKlonowanegoTowaru", "", 0, nullptr, nullptr},
    {&W::CfgWykazy, 65, "SufixKlonowanegoTowaru", "", 0, nullptr, nullptr},
    // CfgZakupy
    {&W::CfgZakupy, 67, "ZakupyWprowadzaniePrzezWartosc", "0", 0, nullptr, nullptr},
    {&W::CfgZakupy, 68, "ZakupyPrzeliczacVatWPodsumowaniuStawek", "1", 0, nullptr, nullptr},
    {&W::CfgZakupy, 69, "ZakupyKwotyBrutto", "0", 0, nullptr, nullptr},
    {&W::CfgZakupy, 66, "ZakupyKwotyPrzedRabatem", "0", 0, nullptr, nullptr},
    {&W::CfgZakupy, 70, "ZakupyVatDetalicznyOdWartosci", "0", 0, nullptr, nullptr},
    {&W::CfgZakupy, 71, "ZakupyVatDetalicznyOdBrutto", "1", 0, nullptr, nullptr},
    {&W::CfgZakupy, 72, "ZakupyWyswietlanieMarzy", "1", 0, nullptr, nullptr},
    {&W::CfgZakupy, 73, "ZakupyWielokrotnieTenSamTowar", "1", 0, nullptr, nullptr},
    {&W::CfgZakupy, 74, "ZakupyOpakowaniaModyfikujaDoZaplaty", "0", 0, nullptr, nullptr},
    {&W::CfgZakupy, 75, "ZakupyLuzneFaktury", "1", 0, nullptr, nullptr},
    {&W::CfgZakupy, 76, "ZakupyWidelkiCenyZak", "0", 0, &W::CfgParamsMarginesZmianDecode, nullptr},
    {&W::CfgZakupy, 77, "ZakupyOstatniaCena", "0", 0, nullptr, nullptr},
    {&W::CfgZakupy, 78, "ZakupyAktualizacjaCenZakupu", "1", 0, nullptr, nullptr},
    {&W::CfgZakupy, 79, "ZakupyAktualizacjaCenSprzedazy", "1", 0, nullptr, nullptr},
    {&W::CfgZakupy, 80, "ZakupyAutomatycznePrzeceny", "1", 0, nullptr, nullptr},
    {&W::CfgZakupy, 81, "ZakupyTypDokPrzeceny", "0", 0, nullptr, nullptr},
    {&W::CfgZakupy, 82, "ZakupyEdycjaMarzy", "0", 0, nullptr, nullptr},
    {&W::CfgZakupy, 83, "NowaPZMPPropozycjaPrzeceny", "1", 0, nullptr, nullptr},
    {&W::CfgZakupy, 84, "PoprawaPZMPPropozycjaPrzeceny", "0", 0, nullptr, nullptr},
    {&W::CfgZakupy, 85, "PrzecenyZDostawIloscAktualna", "1", 0, nullptr, nullptr},
    {&W::CfgZakupy, 86, "PrzecenyAktualizacjaCenSprzedazy", "1", 0, nullptr, nullptr},
    {&W::CfgZakupy, 87, "PrzecenyWielokrotnieTenSamTowar", "0", 0, nullptr, nullptr},
    {&W::CfgZakupy, 88, "PrzecenyTylkoStanyDodatnie", "0", 0, nullptr, nullptr},
    {&W::CfgZakupy, 89, "PrzecenyVatOdWartosci", "0", 0, nullptr, nullptr},
    {&W::CfgZakupy, 90, "PrzecenyPodatekOdBrutto", "1", 0, nullptr, nullptr},
    {&W::CfgZakupy, 91, "AktualizacjaCenyHurtowej", "1", 0, nullptr, nullptr},
    {&W::CfgZakupy, 92, "AktualizacjaCenyNocnej", "1", 0, nullptr, nullptr},
    {&W::CfgZakupy, 93, "ZakupyCenySpZEDI", "0", 0, nullptr, nullptr},
    {&W::CfgZakupy, 94, "ZakupyZmianaCenyZakZEDI", "1", 0, nullptr, nullptr},
    {&W::CfgZakupy, 95, "ZakupyAutomatEDI", "0", 0, nullptr, nullptr},
    {&W::CfgZakupy, 96, "EtykietaGdyNowyTowar", "0", 0, nullptr, nullptr},
    {&W::CfgZakupy, 97, "EtykietaGdyZmianaCeny", "0", 0, nullptr, nullptr},
    {&W::CfgZakupy, 98, "ZamowieniaEdycjaCeny", "0", 0, nullptr, nullptr},
    {&W::CfgZakupy, 99, "BlokadaWielkosciZDostawyNaRozbieznosci", "1", 0, nullptr, nullptr},
    {&W::CfgZakupy, 100, "BlokadaDostawcowNaDostawach", "2", 0, nullptr, nullptr},
    {&W::CfgZakupy, 101, "BlokadaDostawcowNaZamowieniach", "2", 0, nullptr, nullptr},
    {&W::CfgZakupy, 102, "BlokadaCenyZakupuNaDostawach", "2", 0, nullptr, nullptr},
    {&W::CfgZakupy, 103, "ZakupyPodatekVatRR", "600", 5, &W::CfgZakupyParamsZakupyPodatekVatRRDecode, nullptr},
    {&W::CfgZakupy, 104, "ZakupyEdycjaFunduszuPromocji", "", 0, nullptr, nullptr},
    {&W::CfgZakupy, 105, "ZwDostModyfikujeCeneMag", "1", 0, nullptr, nullptr},
    {&W::CfgZakupy, 106, "RozbDostModyfikujeCeneMag", "1", 0, nullptr, nullptr},
    {&W::CfgZakupy, 107, "WymianaTowModyfikujeCeneMag", "0", 0, nullptr, nullptr},
    {&W::CfgZakupy, 108, "ObrOpakModyfikujeCeneMag", "0", 0, nullptr, nullptr},
    {&W::CfgZakupy, 109, "KorDostAnalizaJuzWpisanych", "0", 0, nullptr, nullptr},
    {&W::CfgZakupy, 110, "CenaDetNaZwIRozbZDostawy", "1", 0, nullptr, nullptr},
    {&W::CfgZakupy, 111, "ZakupyAnalizaKontraktow", "0", 0, nullptr, nullptr},
    {&W::CfgZakupy, 112, "PropozycjaRozpakowaniaKartonow", "0", 0, nullptr, nullptr},
    {&W::CfgZakupy, 113, "ZakupyKontrolaIlosciZwracanej", "0", 0, nullptr, nullptr},
    {&W::CfgZakupy, 114, "BlokadaCenySprzedazyZwrotIRozbieznosc", "0", 0, nullptr, nullptr},
    {&W::CfgZakupy, 115, "IloscZDostawyPaliwaWPozycjach", "0", 0, nullptr, nullptr},
    {&W::CfgZakupy, 116, "WydrukPrzecenyPoDostawie", "0", 0, nullptr, nullptr},
    {&W::CfgZakupy, 117, "DostawyWDrodze", "0", 0, nullptr, nullptr},
    {&W::CfgZakupy, 118, "ZatwierdzacNoweDostawyNieWDrodze", "1", 0, nullptr, nullptr},
    {&W::CfgZakupy, 119, "PrezentowacIloscZamNaPZMP", "0", 0, nullptr, nullptr},
    // CfgSprzedaz
    {&W::CfgSprzedaz, 120, "SprzedazPodatekOdBrutto", "1", 0, nullptr, nullptr},
    {&W::CfgSprzedaz, 121, "SprzedazWZBezPytania", "1", 0, nullptr, nullptr},
    {&W::CfgSprzedaz, 122, "SprzedazAutoObrOpak", "0", 0, nullptr, nullptr},
    {&W::CfgSprzedaz, 123, "SprzedazDaneWartoscioweNaWZ", "1", 0, nullptr, nullptr},
    {&W::CfgSprzedaz, 124, "SprzedazWielokrotnieTenSamTowar", "0", 0, nullptr, nullptr},
    {&W::CfgSprzedaz, 125, "SprzedazZbijacPozycjeNaFakturze", "1", 0, nullptr, nullptr},
    {&W::CfgSprzedaz, 126, "SprzedazZbijacPozycjeParagonu", "1", 0, nullptr, nullptr},
    {&W::CfgSprzedaz, 127, "SprzedazPrzyBrakuTowaru", "1", 0, nullptr, nullptr},
    {&W::CfgSprzedaz, 128, "SprzedazWCenieZakupu", "0", 0, nullptr, nullptr},
    {&W::CfgSprzedaz, 129, "ZwParTylkoInfo", "0", 0, nullptr, nullptr},
    {&W::CfgSprzedaz, 130, "SprzedazPrzekroczenieKredytu", "0", 0, nullptr, nullptr},
    {&W::CfgSprzedaz, 131, "SprzedazPrzekroczenieTerminu", "0", 0, nullptr, nullptr},
    {&W::CfgSprzedaz, 132, "SprzedazDoliczacDoKredytuLuzneWZki", "0", 0, nullptr, nullptr},
    {&W::CfgSprzedaz, 133, "SprzedazDoliczacDoKredytuLuzneProFormy", "0", 0, nullptr, nullptr},
    {&W::CfgSprzedaz, 134, "SprzedazOstatniaCena", "1", 0, nullptr, nullptr},
    {&W::CfgSprzedaz, 135, "SprzedazRabatProducenta", "0", 0, nullptr, nullptr},
    {&W::CfgSprzedaz, 136, "SprzedazRabatTowaru", "0", 0, nullptr, nullptr},
    {&W::CfgSprzedaz, 137, "SprzedazStalaCena", "0", 0, nullptr, nullptr},
    {&W::CfgSprzedaz, 138, "SprzedazRabatZaGotowke", "0", 0, &W::CfgParamsRabatKthDecode, nullptr},
    {&W::CfgSprzedaz, 139, "SprzedazSpOpakNaFaktKli", "1", 0, nullptr, nullptr},
    {&W::CfgSprzedaz, 140, "SprzedazSpOpakNaZwPar", "1", 0, nullptr, nullptr},
    {&W::CfgSprzedaz, 141, "SprzedazOknoImportParagonu", "2", 0, nullptr, nullptr},
    {&W::CfgSprzedaz, 142, "SprzedazUbytki", "0", 0, nullptr, nullptr},
    {&W::CfgSprzedaz, 143, "SprzedazPojemniki", "0", 0, nullptr, nullptr},
    {&W::CfgSprzedaz, 144, "SprzedazWyborTary", "0", 0, nullptr, nullptr},
    {&W::CfgSprzedaz, 145, "SprzedazSzybka", "0", 0, nullptr, nullptr},
    {&W::CfgSprzedaz, 146, "SprzedazProFormaBlokujeStany", "0", 0, nullptr, nullptr},
    {&W::CfgSprzedaz, 147, "ZbijanieSpDetJak", "0", 0, nullptr, nullptr},
    {&W::CfgSprzedaz, 148, "ZbijanieSpDetOdDaty", "", 0, &W::CfgSprzedazParamsZbijanieSpDetOdDatyDecode, nullptr},
    {&W::CfgSprzedaz, 149, "ZbijanieSpDetDoMagazynu", "-1", 0, &W::CfgWykazyParamsDomyslnyIdDecode, nullptr},
    {&W::CfgSprzedaz, 150, "ZbijanieSpDetReplikacja", "0", 0, nullptr, nullptr},
    {&W::CfgSprzedaz, 151, "SprzedazRozneCenyNaSklepy", "0", 0, nullptr, nullptr},
    {&W::CfgSprzedaz, 152, "SprzedazMWSpCenaWgMagazynu", "0", 0, nullptr, nullptr},
    {&W::CfgSprzedaz, 153, "SprzedazBuforowacCenyNaSklepy", "0", 0, nullptr, nullptr},
    {&W::CfgSprzedaz, 154, "SprzedazRolaKasjera1", "", 0, &W::CfgSprzedazParamsSprzedazRolaKasjeraDecode, nullptr},
    {&W::CfgSprzedaz, 155, "SprzedazRolaKasjera2", "", 0, &W::CfgSprzedazParamsSprzedazRolaKasjeraDecode, nullptr},
    {&W::CfgSprzedaz, 156, "SprzedazRolaKasjera3", "", 0, &W::CfgSprzedazParamsSprzedazRolaKasjeraDecode, nullptr},
    {&W::CfgSprzedaz, 157, "SprzedazRolaKasjera4", "", 0, &W::CfgSprzedazParamsSprzedazRolaKasjeraDecode, nullptr},
    {&W::CfgSprzedaz, 158, "SprzedazPrzydzialKasjerowDoKas", "0", 0, nullptr, nullptr},
    {&W::CfgSprzedaz, 159, "SprzedazRozliczacMinutPrzedZmKas", "15", 3,
     &W::CfgSprzedazParamsSprzedazRozliczacMinutDecode, nullptr},
    {&W::CfgSprzedaz, 160, "SprzedazRozliczacMinutPoZmKas", "15", 3, &W::CfgSprzedazParamsSprzedazRozliczacMinutDecode,
     nullptr},
    {&W::CfgSprzedaz, 161, "SprzedazRozliczacAutomatycznieZmKas", "1", 0, nullptr, nullptr},
    {&W::CfgSprzedaz, 162, "SprzedazRozbicieNaBony", "0", 0, nullptr, nullptr},
    {&W::CfgSprzedaz, 163, "SprzedazRozbicieNaKarty", "0", 0, nullptr, nullptr},
    {&W::CfgSprzedaz, 164, "SprzedazPrzelicznik", "0", 0, nullptr, nullptr},
    {&W::CfgSprzedaz, 165, "SprzedazRabatTylkoDlaCenyOtwartej", "0", 0, nullptr, nullptr},
    {&W::CfgSprzedaz, 166, "SprzedazCzasNaReklamacje", "14", 0, &W::CfgSprzedazParamsSprzedazCzasNaReklamacjeDecode,
     nullptr},
    {&W::CfgSprzedaz, 167, "SprzedazLuzneFakturyKorygujace", "0", 0, nullptr, nullptr},
    {&W::CfgSprzedaz, 168, "SprzedazZamOdbDoWieluMag", "0", 0, nullptr, nullptr},
    {&W::CfgSprzedaz, 169, "SprzedazBlokadaCenySp", "0", 0, nullptr, nullptr},
    {&W::CfgSprzedaz, 170, "SprzedazZamOdbKopiaKontrDoPar", "0", 0, nullptr, nullptr},
    {&W::CfgSprzedaz, 171, "SprzedazKartaPrzewozuDaneKierowcyINrRej", "0", 0, nullptr, nullptr},
    {&W::CfgSprzedaz, 172, "SprzedazAutoReceptury", "0", 0, nullptr, nullptr},
    {&W::CfgSprzedaz, 173, "SprzedazKrajNaFakturachWalutowych", "1", 0, nullptr, nullptr},
    // CfgDrukFisk
    {&W::CfgDrukFisk, 174, "DrukFiskOnline", "0", 0, nullptr, nullptr},
    {&W::CfgDrukFisk, 175, "DrukFiskSzybkaSprzedaz", "0", 0, nullptr, nullptr},
    {&W::CfgDrukFisk, 176, "DrukFiskZapisZamykaParagon", "0", 0, nullptr, nullptr},
    {&W::CfgDrukFisk, 177, "DrukFiskWymusKwoteZaplaty", "0", 0, nullptr, nullptr},
    {&W::CfgDrukFisk, 178, "DrukFiskRabatNaOpak", "0", 0, nullptr, nullptr},
    {&W::CfgDrukFisk, 179, "DrukFiskPrzydzialAsortymentow", "0", 0, nullptr, nullptr},
    {&W::CfgDrukFisk, 184, "DrukFiskKarty2011ymmkkkkrx", "0", 0, nullptr, nullptr},
    {&W::CfgDrukFisk, 180, "DrukFiskKarty99kkkkkkymmrx", "0", 0, nullptr, nullptr},
    {&W::CfgDrukFisk, 181, "DrukFiskKarty993kkkkkkkkrx", "0", 0, nullptr, nullptr},
    {&W::CfgDrukFisk, 182, "DrukFiskKarty99ppkkkkkkkrx", "0", 0, nullptr, nullptr},
    {&W::CfgDrukFisk, 183, "DrukFiskKarty99kkkkkkkkkrx", "0", 0, nullptr, nullptr},
    {&W::CfgDrukFisk, 185, "DrukFiskSiecNaKarcie1", "00", 2, &W::CfgDrukFiskParamsDrukFiskSiecNaKarcieDecode,
     &W::CfgDrukFiskParamsDrukFiskSiecNaKarcieEncode},
    {&W::CfgDrukFisk, 186, "DrukFiskSiecNaKarcie2", "00", 2, &W::CfgDrukFiskParamsDrukFiskSiecNaKarcieDecode,
     &W::CfgDrukFiskParamsDrukFiskSiecNaKarcieEncode},
    {&W::CfgDrukFisk, 187, "DrukFiskSprawdzacSumeKarty", "1", 0, nullptr, nullptr},
    {&W::CfgDrukFisk, 188, "DrukFiskSkanKartyWszedzie", "0", 0, nullptr, nullptr},
    {&W::CfgDrukFisk, 189, "DrukFiskKartyDowolne", "0", 0, nullptr, nullptr},
    {&W::CfgDrukFisk, 190, "DrukFiskWdPar", "0", 0, nullptr, nullptr},
    {&W::CfgDrukFisk, 191, "DrukFiskWdParDowolnie", "0", 0, nullptr, nullptr},
    {&W::CfgDrukFisk, 192, "DrukFiskWydrukSys", "0", 0, nullptr, nullptr},
    {&W::CfgDrukFisk, 193, "DrukFiskDwaParagony", "0", 0, nullptr, nullptr},
    {&W::CfgDrukFisk, 194, "DrukFiskDodFPlat", "", 10, &W::CfgDrukFiskParamsDrukFiskDodFPlatDecode, nullptr},
    {&W::CfgDrukFisk, 195, "DrukFiskCzeki", "1", 0, nullptr, nullptr},
    {&W::CfgDrukFisk, 196, "DrukFiskKarty", "1", 0, nullptr, nullptr},
    {&W::CfgDrukFisk, 197, "DrukFiskBony", "1", 0, nullptr, nullptr},
    {&W::CfgDrukFisk, 198, "DrukFiskWaluta", "1", 0, nullptr, nullptr},
    {&W::CfgDrukFisk, 199, "DrukFiskGotowka", "1", 0, nullptr, nullptr},
    {&W::CfgDrukFisk, 200, "DrukFiskResztaDodFPlat", "1", 0, nullptr, nullptr},
    {&W::CfgDrukFisk, 201, "DrukFiskResztaCzeki", "1", 0, nullptr, nullptr},
    {&W::CfgDrukFisk, 202, "DrukFiskResztaKarty", "1", 0, nullptr, nullptr},
    {&W::CfgDrukFisk, 203, "DrukFiskResztaBony", "1", 0, nullptr, nullptr},
    {&W::CfgDrukFisk, 204, "DrukFiskPrzelicznik", "0", 0, nullptr, nullptr},
    {&W::CfgDrukFisk, 205, "DrukFiskZmianaMagazynu", "0", 0, nullptr, nullptr},
    {&W::CfgDrukFisk, 206, "DrukFiskRabatZKartyOsobno", "0", 0, nullptr, nullptr},
    {&W::CfgDrukFisk, 207, "DrukFiskPoziomCen", "0", 0, nullptr, nullptr},
    {&W::CfgDrukFisk, 208, "DrukFiskAutoReceptury", "0", 0, nullptr, nullptr},
    // CfgFirma
    {&W::CfgFirma, 209, "Nazwa1", "", 0, nullptr, nullptr},
    {&W::CfgFirma, 210, "Nazwa2", "", 0, nullptr, nullptr},
    {&W::CfgFirma, 211, "Ulica", "", 0, nullptr, nullptr},
    {&W::CfgFirma, 212, "Kod", "", 0, nullptr, nullptr},
    {&W::CfgFirma, 213, "Miasto", "", 0, nullptr, nullptr},
    {&W::CfgFirma, 214, "EMail", "", 0, nullptr, nullptr},
    {&W::CfgFirma, 215, "Telefon", "", 0, nullptr, nullptr},
    {&W::CfgFirma, 216, "Fax", "", 0, nullptr, nullptr},
    {&W::CfgFirma, 217, "Bank", "", 0, nullptr, nullptr},
    {&W::CfgFirma, 218, "Konto", "", 0, nullptr, nullptr},
    {&W::CfgFirma, 219, "NIP", "", 0, nullptr, nullptr},
    {&W::CfgFirma, 220, "NrSklepu", "0", 0, &W::CfgFirmaParamsNrSklepuDecode, nullptr},
    {&W::CfgFirma, 222, "NaliczaniePktLojWCentrali", "0", 0, &W::CfgFirmaParamsNaliczaniePktLojWCentraliDecode,
     nullptr},
    {&W::CfgFirma, -1, "CentralaDlaSelmo", "-1", 0, &W::CfgFirmaParamsCentralaDlaSelmoDecode, nullptr},
    // CfgCentrala
    {&W::CfgCentrala, 223, "ReplikacjaKodowWlasnychEAN13", "0", 0, nullptr, nullptr},
    {&W::CfgCentrala, 224, "ReplikacjaKodowWlasnychEAN8", "1", 0, nullptr, nullptr},
    {&W::CfgCentrala, 225, "ReplikacjaKodowKrotkich", "0", 0, nullptr, nullptr},
    {&W::CfgCentrala, 226, "ReplikacjaKodowWazonych", "1", 0, nullptr, nullptr},
    {&W::CfgCentrala, 227, "NarzucacCeneZakZKartyTowaru", "0", 0, nullptr, nullptr},
    {&W::CfgCentrala, 228, "NarzucacCeneMagZKartyTowaru", "0", 0, nullptr, nullptr},
    {&W::CfgCentrala, 229, "NarzucacCenySpZKartyTowaru", "0", 0, nullptr, nullptr},
    {&W::CfgCentrala, 230, "PrefixCKU", "", 0, &W::CfgCentralaParamsPrefixCKUDecode, nullptr},
    {&W::CfgCentrala, 231, "ZakladanieCKUNaDokDostawy", "0", 0, nullptr, nullptr},
    {&W::CfgCentrala, 232, "ReplikacjaAsortymentowDoCentrali", "0", 0, nullptr, nullptr},
    {&W::CfgCentrala, 233, "ReplikacjaAsortymentowNaSklepy", "0", 0, nullptr, nullptr},
    {&W::CfgCentrala, 234, "PrzecenyNaSklepach", "0", 0, nullptr, nullptr},
    {&W::CfgCentrala, 235, "DokumentySklepoweDoMagazynow", "0", 0, nullptr, nullptr},
    {&W::CfgCentrala, 236, "AktualizacjaStanowMagWgSklepow", "0", 0, nullptr, nullptr},
    {&W::CfgCentrala, 237, "ReplikacjaParagonow", "0", 0, nullptr, nullptr},
    {&W::CfgCentrala, 238, "OstDostawaWOknieFlag", "1", 0, nullptr, nullptr},
    {&W::CfgCentrala, 239, "PowiazaniaKthWReplu", "2", 0, nullptr, nullptr},
    {&W::CfgCentrala, 240, "PowiazaniaKthZJednym", "0", 0, nullptr, nullptr},
    {&W::CfgCentrala, 241, "BlokadaReplikacjiKth", "0", 0, nullptr, nullptr},
    {&W::CfgCentrala, 242, "PowiazaniaTowWReplu", "2", 0, nullptr, nullptr},
    {&W::CfgCentrala, 243, "PowiazaniaTowZJednym", "0", 0, nullptr, nullptr},
    {&W::CfgCentrala, 244, "PowiazaniaTowPoIndeks1", "0", 0, nullptr, nullptr},
    {&W::CfgCentrala, 245, "PowiazaniaTowPoNazwie", "1", 0, nullptr, nullptr},
    {&W::CfgCentrala, 246, "PowiazaniaTowUzupelniacKodyDod", "1", 0, nullptr, nullptr},
    {&W::CfgCentrala, 247, "OrvantaPorownTowNaSklStanZIstw", "0", 0, nullptr, nullptr},
    {&W::CfgCentrala, 248, "OrvantaZamRapSprzedIloscDni", "0", 0,
     &W::CfgCentralaParamsOrvantaZamRapSprzedIloscDniDecode, nullptr},
    {&W::CfgCentrala, 249, "RabatyLojalnoscioweWCentrali", "0", 0, nullptr, nullptr},
    {&W::CfgCentrala, 250, "ReplikacjaWykorzystanychLimitow", "0", 0, nullptr, nullptr},
    {&W::CfgCentrala, 251, "RaportyWKarcieTowaruWgSklepow", "0", 0, nullptr, nullptr},
    {&W::CfgCentrala, 252, "UsuwanieTowaruZCKUZeStanemWSklepach", "3", 0, nullptr, nullptr},
    {&W::CfgCentrala, 253, "ReplikacjaStanowMinMaxNaSklepy", "0", 0, nullptr, nullptr},
    {&W::CfgCentrala, 254, "CentralaTowaryBezCKU", "1", 0, nullptr, nullptr},
    {&W::CfgCentrala, 255, "ReplikacjaWzorcowReceptur", "0", 0, nullptr, nullptr},
    {&W::CfgCentrala, 256, "ReplikacjaWzorcowPrzesuniec", "0", 0, nullptr, nullptr},
    {&W::CfgCentrala, 257, "DokumentyPrzesuniecTylkoZWzorca", "0", 0, nullptr, nullptr},
    {&W::CfgCentrala, 258, "ReplikacjaKursowWalut", "0", 0, nullptr, nullptr},
    {&W::CfgCentrala, 259, "ReplikacjaHistoriiKursow", "0", 0, &W::CfgParamsIleDniDecode, &W::CfgParamsIleDniEncode},
    {&W::CfgCentrala, 260, "CenyZakDlaSklepowFranszyzowych", "0", 0, nullptr, nullptr},
    {&W::CfgCentrala, 261, "ReplikacjaSzabMenDoWlasnych", "0", 0, nullptr, nullptr},
    {&W::CfgCentrala, 262, "ReplikacjaSzabMenDoFranszyzowych", "0", 0, nullptr, nullptr},
    {&W::CfgCentrala, 263, "ReplikacjaTransakcjiStalychKlientow", "0", 0, nullptr, nullptr},
    {&W::CfgCentrala, 264, "ReplikacjaRegulPunktowych", "0", 0, nullptr, nullptr},
    {&W::CfgCentrala, 265, "SumowaniePunktowWCentrali", "0", 0, nullptr, nullptr},
    {&W::CfgCentrala, 337, "CentralnaObslugaReklamacji", "0", 0, nullptr, nullptr},
    {&W::CfgCentrala, 266, "NadpisywanieDatyZmianyStawekVat", "1", 0, nullptr, nullptr},
    {&W::CfgCentrala, 267, "AutomatyczneDokZmianyStawekVat", "1", 0, nullptr, nullptr},
    {&W::CfgCentrala, 268, "ReplZmianaVatZachowajZakBrutto", "0", 0, nullptr, nullptr},
    {&W::CfgCentrala, 269, "ReplZmianaVatZachowajSpBrutto", "1", 0, nullptr, nullptr},
    {&W::CfgCentrala, 270, "GeneratorCentralneZamowienia", "0", 0, nullptr, nullptr},
    {&W::CfgCentrala, 271, "ZamowieniaCentralne", "0", 0, nullptr, nullptr},
    {&W::CfgCentrala, 272, "CentrZamEDIEksportujPozycje", "0", 0, nullptr, nullptr},
    {&W::CfgCentrala, 273, "DokReplikZamNaCentrZamOdDaty", "", 0,
     &W::CfgCentralaParamsDokReplikZamNaCentrZamOdDatyDecode, nullptr},
    {&W::CfgCentrala, 274, "CentrZamMWKontrolaIlosci", "0", 0, nullptr, nullptr},
    {&W::CfgCentrala, 275, "RozliczeniaSieciowe", "0", 0, nullptr, nullptr},
    {&W::CfgCentrala, 276, "MarginesProcBlokCenyZak", "0", 0, &W::CfgParamsMarginesZmianDecode, nullptr},
    {&W::CfgCentrala, 277, "MarginesPLNBlokCenyZak", "0", 0, &W::CfgParamsKwotaDecode, nullptr},
    {&W::CfgCentrala, 278, "JTrvReplKlientOdstepPolaczen", "15:0", 0,
     &W::CfgCentralaParamsJTrvReplKlientOdstepPolaczenDecode, nullptr},
    {&W::CfgCentrala, 279, "JTrvReplPlikiEdiEksport", "0", 0, nullptr, nullptr},
    {&W::CfgCentrala, 280, "JTrvReplPlikiEdiImport", "0", 0, nullptr, nullptr},
    {&W::CfgCentrala, 281, "ReplikacjaTowarowWTrybieZgodnosci", "1", 0, nullptr, nullptr},
    {&W::CfgCentrala, 282, "CentralnyKontraktDostNaMagazyn", "0", 0, nullptr, nullptr},
    {&W::CfgCentrala, 283, "JakaBlokadaMarzyFranszyza", "0", 0, nullptr, nullptr},
    {&W::CfgCentrala, 284, "JakaBlokadaMarzyWlasne", "0", 0, nullptr, nullptr},
    {&W::CfgCentrala, 285, "ReplikacjaCentralnychDokMW", nullptr, 0, nullptr, nullptr},
    {&W::CfgCentrala, 286, "ReplikacjaCentrMWOdDaty", nullptr, 0, nullptr, nullptr},
    {&W::CfgCentrala, 287, "CentrHZCDomyslneUstawienieBlokadyCen", "1", 0, nullptr, nullptr},
    // CfgInne
    {&W::CfgInne, 288, "AutoNowaPozycja", "1", 0, nullptr, nullptr},
    {&W::CfgInne, 289, "PomijacRozliczenieFakturyPrzyZapisie", "0", 0, nullptr, nullptr},
    {&W::CfgInne, 290, "AutomatyczneKPKWJesliGotowka", "3", 0, nullptr, nullptr},
    {&W::CfgInne, 291, "EksportEDINowegoDokumentu", "1", 0, nullptr, nullptr},
    {&W::CfgInne, 292, "ImportEDINaNiepustyDokument", "0", 0, nullptr, nullptr},
    {&W::CfgInne, 293, "EDIDomyslnieFiltrowacPoTypieDok", "0", 0, nullptr, nullptr},
    {&W::CfgInne, 294, "EDIPominOknoGdyOK", "0", 0, nullptr, nullptr},
    {&W::CfgInne, 295, "AutoEDINarzucacTyp", "0", 0, nullptr, nullptr},
    {&W::CfgInne, 296, "EDIMagazynZPliku", "0", 0, nullptr, nullptr},
    {&W::CfgInne, 297, "EDIDataZPliku", "0", 0, nullptr, nullptr},
    {&W::CfgInne, 298, "EDIDotyczyDokZPliku", "0", 0, nullptr, nullptr},
    {&W::CfgInne, 299, "EksportKodowDodNaKasy", nullptr, 0, nullptr, nullptr},
    {&W::CfgInne, 300, "PomijacOknoKodTowaru", "0", 0, nullptr, nullptr},
    {&W::CfgInne, 301, "PodsumowanieIlosciNaDokumentach", "1", 0, nullptr, nullptr},
    {&W::CfgInne, 302, "JMSumowana", "-1", 0, &W::CfgWykazyParamsDomyslnyIdDecode, nullptr},
    {&W::CfgInne, 303, "ProdukcjaZRecepturyJMId", "-1", 0, &W::CfgWykazyParamsDomyslnyIdDecode, nullptr},
    {&W::CfgInne, 304, "RecepturaAutoCenaEw", "0", 0, nullptr, nullptr},
    {&W::CfgInne, 305, "OstrzegacGdyDokumentStarszyNizDni", "7", 0, &W::CfgParamsIleDniDecode,
     &W::CfgParamsIleDniEncode},
    {&W::CfgInne, 306, "PodsumowanieKwotWListachDok", "0", 0, nullptr, nullptr},
    {&W::CfgInne, 307, "PoziomCenNaMWZak", "0", 0, nullptr, nullptr},
    {&W::CfgInne, 308, "PoziomCenNaRecepturze", "0", 0, nullptr, nullptr},
    {&W::CfgInne, 309, "PoziomCenNaStracie", "0", 0, nullptr, nullptr},
    {&W::CfgInne, 310, "CenaZDostawyPrzyRozchodzieWCenachZak", "0", 0, nullptr, nullptr},
    {&W::CfgInne, 311, "RemAktualizacjaCenDet", "0", 0, nullptr, nullptr},
    {&W::CfgInne, 312, "ZaokraglacCenyMagPrzySumowaniu", "1", 0, nullptr, nullptr},
    {&W::CfgInne, 313, "ZbiorczeRozliczenia", "0", 0, nullptr, nullptr},
    {&W::CfgInne, 314, "WewnetrznePrzelicznik", "0", 0, nullptr, nullptr},
    {&W::CfgInne, 315, "OtwarcieZmianyKasjeraNaZapleczu", "1", 0, nullptr, nullptr},
    {&W::CfgInne, 316, "KwotyOtwarciaZmianyKasjera", "1", 0, nullptr, nullptr},
    {&W::CfgInne, 317, "OdbioryCzescioweWRozliczeniuZmiany", "0", 0, nullptr, nullptr},
    {&W::CfgInne, 318, "OdbioryCzescioweTylkoDlaVentro7", "0", 0, nullptr, nullptr},
    {&W::CfgInne, 319, "OdbiorCzesciowyZZasileniem", "0", 0, nullptr, nullptr},
    {&W::CfgInne, 320, "EdycjaCenyMagNaNowymMWZak", "1", 0, nullptr, nullptr},
    {&W::CfgInne, 321, "EdycjaCenyMagNaNowymMWSp", "1", 0, nullptr, nullptr},
    {&W::CfgInne, 322, "RegulyRabatowe", "0", 0, nullptr, nullptr},
    {&W::CfgInne, 323, "CenaFifoWCenieMag", "0", 0, &W::CfgInneParamsCenaFifoWCenieMagDecode, nullptr},
    {&W::CfgInne, 324, "CenaEwWCenieMag", "0", 0, nullptr, nullptr},
    {&W::CfgInne, 325, "DataRejestruNaFakturach", "0", 0, nullptr, nullptr},
    {&W::CfgInne, 326, "DowartosciowanieDostawWCentrali", "0", 0, nullptr, nullptr},
    {&W::CfgInne, 327, "DowartosciowanieDostawPaliwaWCentrali", "0", 0, nullptr, nullptr},
    {&W::CfgInne, 328, "PodatekNaRemanencieOdWartosci", "0", 0, nullptr, nullptr},
    {&W::CfgInne, 329, "DodatkowyKomentarzNaDokumentach", "0", 0, nullptr, nullptr},
    {&W::CfgInne, 330, "StrataWielokrotnieTenSamTowar", "0", 0, nullptr, nullptr},
    {&W::CfgInne, 331, "PrzeliczacVatWStawkach", "1", 0, nullptr, nullptr},
    {&W::CfgInne, 332, "JakieDokMagDostawcyWRozliczeniach", "0", 0, nullptr, nullptr},
    {&W::CfgInne, 333, "KierowcaINrRejestracyjny", "0", 0, nullptr, nullptr},
    {&W::CfgInne, 334, "WyborInwentaryzatora", "0", 0, nullptr, nullptr},
    {&W::CfgInne, 335, "MetodaImportuZKolektora", "1", 0, nullptr, nullptr},
    {&W::CfgInne, 336, "DrukowacParametryRaportow", "0", 0, nullptr, nullptr},
    {&W::CfgInne, 338, "MaxRozmiarZdjeciaReklamacji", "200", 0, &W::CfgInneParamsMaxRozmiarZdjeciaReklamacjiDecode,
     &W::CfgInneParamsMaxRozmiarZdjeciaReklamacjiEncode},
    {&W::CfgInne, 339, "SposobLiczeniaRapKasowego", "0", 0, nullptr, nullptr},
    {&W::CfgInne, 340, "PoziomCenSzybkiRapObr", "", 0, nullptr, nullptr},
    {&W::CfgInne, 341, "IleDniRaportySzybkie", "365", 0, &W::CfgInneParamsIleDniRaportySzybkieDecode, nullptr},
    {&W::CfgInne, 342, "SzybkieRapWyliczWartPocz", "", 0, nullptr, nullptr},
    {&W::CfgInne, 343, "SzybkieRapRemZamykaOkres", "", 0, nullptr, nullptr},
    {&W::CfgInne, 344, "DataZmianyStawekVAT", "", 0, &W::CfgInneParamsDataZmianyStawekVATDecode, nullptr},
    {&W::CfgInne, 345, "ObowiazkowyTekst1NaMPMW", "0", 0, nullptr, nullptr},
    {&W::CfgInne, 346, "TekstyDodatkowe", "", 0, nullptr, nullptr},
    {&W::CfgInne, 347, "KomentarzVentroNaDokumentach", "", 0, nullptr, nullptr},
    {&W::CfgInne, 348, "PokazCenyZKartyWEdycjiPozycji", "", 0, nullptr, nullptr},
    {&W::CfgInne, 349, "BlokadaZerowychIlosciICen", "1", 0, nullptr, nullptr},
    {&W::CfgInne, 350, "EurodostawaKursWgDaty", "0", 0, nullptr, nullptr},
    {&W::CfgInne, 351, "EurosprzedazKursWgDaty", "0", 0, nullptr, nullptr},
    {&W::CfgInne, 352, "GodzinaZamknieciaDnia", "1080", 0, &W::CfgInneParamsGodzinaZamknieciaDniaDecode,
     &W::CfgInneParamsGodzinaZamknieciaDniaEncode},
    {&W::CfgInne, 353, "UslugaZamkDniaStart", "1095", 0, &W::CfgInneParamsGodzinaZamknieciaDniaDecode,
     &W::CfgInneParamsGodzinaZamknieciaDniaEncode},
    {&W::CfgInne, 354, "UslugaZamkDniaStop", "1110", 0, &W::CfgInneParamsGodzinaZamknieciaDniaDecode,
     &W::CfgInneParamsGodzinaZamknieciaDniaEncode},
    {&W::CfgInne, 355, "UslugaZamkDniaRozliczanieOkresowe", "0", 0, nullptr, nullptr},
    {&W::CfgInne, 356, "UslugaZamkDniaOpoznienieRozliczania", "0", 0,
     &W::CfgInneParamsUslugaZamkDniaOpoznienieRozliczaniaDecode, nullptr},
    {&W::CfgInne, 357, "RozlDokDomyslnyMagazyn", "0", 0, nullptr, nullptr},
    {&W::CfgInne, 358, "RozlDokDomyslnaMetodaZaplaty", "0", 0, nullptr, nullptr},
    {&W::CfgInne, 359, "OkresZamknietyNieDoRuszenia", "", 0, &W::CfgInneParamsOkresZamknietyNieDoRuszeniaDecode,
     nullptr},
    {&W::CfgInne, 360, "EdycjaZamowienTrv2www", "0", 0, nullptr, nullptr},
    {&W::CfgInne, 361, "EksportEDISzczegolowPartii", "0", 0, nullptr, nullptr},
    {&W::CfgInne, 362, "EDIMarzeAsortNowyTowar", "1", 0, nullptr, nullptr},
    // CfgUrzadzenia
    {&W::CfgUrzadzenia, 363, "ZSKTylkoSprawdzarki", "1", 0, nullptr, nullptr},
    {&W::CfgUrzadzenia, 364, "ZSKZachowacZakonczonychDobrze", "10", 4, &W::CfgZSKZakresOd1Decode,
     &W::CfgZSKZakresOd1Encode},
    {&W::CfgUrzadzenia, 365, "ZSKZachowacZakonczonychZle", "100", 4, &W::CfgZSKZakresOd1Decode,
     &W::CfgZSKZakresOd1Encode},
    {&W::CfgUrzadzenia, 366, "ZSKNowyUtargZastepujeStary", "1", 0, nullptr, nullptr},
    {&W::CfgUrzadzenia, 372, "ZSKAdresBazyMSSQLKonfigKas", "", 0, nullptr, nullptr},
    {&W::CfgUrzadzenia, 368, "ZSKRecepturyPrzyImporcie", "0", 0, nullptr, nullptr},
    {&W::CfgUrzadzenia, 369, "ZSKSekundNaPotwierdzenieZlecenia", "60", 3, &W::CfgZakres_1_999_Decode, nullptr},
    {&W::CfgUrzadzenia, 370, "ZSKMinutNaRozpoczecieZlecenia", "10", 3, &W::CfgZakres_1_999_Decode, nullptr},
    {&W::CfgUrzadzenia, 371, "ZSKMinutDoUbiciaZlecenia", "60", 3, &W::CfgZakres_1_999_Decode, nullptr},
    // CfgKsiegowosc
    {&W::CfgKsiegowosc, 373, "KoniecOkresuZamknietego", "20000101", 0, nullptr, nullptr},
    {&W::CfgKsiegowosc, 374, "KoniecOkresuZamknietegoNaSklepach", "20000101", 0, nullptr, nullptr},
    {&W::CfgKsiegowosc, 375, "NarzucacOkresZamknietyNaSklepy", "0", 0, nullptr, nullptr},
};

// One more than the highest number in the catalogue, 375. It sizes both the index in
// PozycjeWgNumeru and the remembered places in GetParam. A row numbered 376 or above needs this
// raised first, or the index would be written past its end.
constexpr int IloscNumerow = 376;

// The catalogue entry of each number (null where the catalogue lists none).
const std::array<const TPozycjaKatalogu*, IloscNumerow>& PozycjeWgNumeru() {
  // Built once, on the first call, and shared afterwards; the language makes this initialisation
  // safe between threads. The stored pointers stay valid because Katalog lives as long as the
  // program.
  static const std::array<const TPozycjaKatalogu*, IloscNumerow> pozycje = [] {
    std::array<const TPozycjaKatalogu*, IloscNumerow> p{};
    // Rows numbered -1 are left out, since they have no slot. If two rows carried the same number,
    // the later one would silently take the slot, so numbers have to be unique.
    for (const TPozycjaKatalogu& k : Katalog)
      if (k.Numer >= 0) p[k.Numer] = &k;
    return p;
  }();
  // The numbers 221 and 367, for example, have no row, so their slots stay null and GetParam
  // treats them like a number outside the range.
  return pozycje;
}

// The change stamps share the Konfig table with the settings but sit in a group of their own, one
// row per kind of change. Writers and the reader CzyZmienionoAsortymenty must use the same group
// name.
const char* const GrupaZmian = "ZmianyKonfiguracji";

using TZakres = TDmTRVWDWykazy::TZakresUstawienia;
// These are the values of TZakres::Rodzaj. Tekst accepts any stored value, while the two numeric
// kinds are checked against Od and Do, both ends included.
enum { Tekst, Calkowita, Dziesietna };

// A whole number of the text (no spaces, no sign but a leading minus).
bool CalkowitaZTekstu(const AnsiString& tekst, long long& wynik) {
  // Empty text counts as no number. ZakresUstawienia relies on this to tell an empty choice of a
  // drop list from a numeric default.
  if (tekst.empty()) return false;
  // from_chars takes no leading blanks and no plus sign, and it reports a number too big for long
  // long as an error, so " 5", "+5" and a string of thirty digits all fail.
  const auto [koniec, blad] = std::from_chars(tekst.data(), tekst.data() + tekst.size(), wynik);
  // The parser stops quietly at the first character it can't use, so the end must be compared as
  // well. "15:0" yields 15 with ":0" left over and is refused, which makes the setting with that
  // default a text.
  return blad == std::errc() && koniec == tekst.data() + tekst.size();
}

// The kind and range of a catalogue setting: its decoder's bounds, else the
// entries of its fixed drop list or its check box, else any 32-bit number;
// a setting whose default is no number (but an empty choice of a fixed drop
// list), or whose drop list is filled at run time and takes typed text, is
// a text.
TZakres ZakresUstawienia(const TPozycjaKatalogu& k, TDmTRVWDWykazy* wykazy, TMCfgParam* p) {
  // Starts as an unrestricted text holding the default. The two early returns below hand it back
  // in this state; later steps change the kind and narrow the bounds.
  TZakres z{Tekst, INT_MIN, INT_MAX, k.Wartosc};
  long long domyslna = 0;
  // Depends on the edit style and drop list the parameter has at this moment, so the function has
  // to run after the appearance of the settings has been set up. An earlier call would take a list
  // setting for a plain one.
  const bool lista = p->GetEditStyle() == mesDrop && p->GetDropList()->GetCount() > 0;
  // A default of "00" passes as the whole number 0. An empty default passes only together with a
  // filled drop list; otherwise the setting stays a text and its stored value isn't checked.
  if (!CalkowitaZTekstu(k.Wartosc, domyslna) && !(Trim(k.Wartosc).empty() && lista)) return z;
  // With no entries yet there is no count to derive a range from, and typed text may be anything,
  // so even a numeric default doesn't make such a setting a number.
  if (p->GetEditStyle() == mesDrop && p->GetAllowEdit() && p->GetDropList()->GetCount() == 0) return z;
  // Both bounds are inclusive. Long double carries the fractional limits of the first table as
  // well as the 32-bit limits of the second without rounding the latter.
  struct TGranice {
    TDekoder Dekoder;
    long double Od, Do;
  };
  // This table is searched before the whole numbers because the defaults of these settings, such
  // as "0", look whole too. Without it a stored fraction would be refused and replaced by the
  // default.
  static const TGranice dziesietne[] = {
      {&W::CfgParamsMarginesZmianDecode, 0, 1},
      {&W::CfgParamsRabatKthDecode, 0, 0.9999L},
      {&W::CfgParamsKwotaDecode, 0, 1e12L},
  };
  // The decoder identifies the family of settings, so rows sharing a decoder share the bounds. A
  // new decimal decoder needs an entry here, otherwise its settings are handled as whole numbers.
  for (const TGranice& g : dziesietne)
    if (k.Dekoder == g.Dekoder) return {Dziesietna, g.Od, g.Do, k.Wartosc};
  // From here on the setting is a whole number, with INT_MIN to INT_MAX as its range unless one of
  // the cases below narrows it.
  z.Rodzaj = Calkowita;
  // The limits come from the decoder and not from the appearance, and they win over a drop list or
  // check box of the same parameter. The lower bound -1 of CfgWykazyParamsDomyslnyIdDecode admits
  // the default "-1" of DomyslnyMagazynDocelowyMM.
  static const TGranice calkowite[] = {
      {&W::CfgParamsIleDniDecode, 0, 9999},
      {&W::CfgSprzedazParamsSprzedazRozliczacMinutDecode, 0, 999},
      {&W::CfgSprzedazParamsSprzedazCzasNaReklamacjeDecode, 0, 999},
      {&W::CfgZakres_1_999_Decode, 1, 999},
      {&W::CfgParamsKodKreskowyDecode, 1, 20},
      {&W::CfgParamsPrefixKoduWlasnegoDecode, 200, 209},
      {&W::CfgParamsPierwszyKodWlasnyDecode, 1, 9999999},
      {&W::CfgWykazyParamsOffsetPLUDecode, 1, 99999},
      {&W::CfgWykazyParamsDniHistoriiDostawDecode, 1, 9999},
      {&W::CfgWykazyParamsOkresObslugiHZCDecode, 1, 1800},
      {&W::CfgZakupyParamsZakupyPodatekVatRRDecode, 0, 9900},
      {&W::CfgDrukFiskParamsDrukFiskSiecNaKarcieDecode, 0, 99},
      {&W::CfgInneParamsMaxRozmiarZdjeciaReklamacjiDecode, 0, 9999},
      {&W::CfgInneParamsIleDniRaportySzybkieDecode, 0, INT_MAX},
      {&W::CfgInneParamsUslugaZamkDniaOpoznienieRozliczaniaDecode, 0, 999},
      {&W::CfgInneParamsGodzinaZamknieciaDniaDecode, 0, 1439},
      {&W::CfgWykazyParamsDomyslnyIdDecode, -1, INT_MAX},
      {&W::CfgFirmaParamsNrSklepuDecode, 0, INT_MAX},
  };
  for (const TGranice& g : calkowite)
    if (k.Dekoder == g.Dekoder) {
      z.Od = g.Od;
      z.Do = g.Do;
      return z;
    }
  // This decoder can't stand in the static table because its upper bound differs from one
  // parameter to another: it follows the edit limit, which must therefore already be set on the
  // parameter.
  if (k.Dekoder == &W::CfgZSKZakresOd1Decode) {
    z.Od = 1;
    z.Do = wykazy->MaksimumWgLiczbyCyfr(p);
  } else if (lista) {
    // The stored value of a list setting is the position of the chosen entry counted from 0. A
    // list of three entries accepts 0, 1 and 2, so shortening a list makes values saved for its
    // last entries fall back to the default.
    z.Od = 0;
    z.Do = p->GetDropList()->GetCount() - 1;
  } else if (p->GetEditStyle() == mesRightCheck || p->GetEditStyle() == mesLeftCheck) {
    z.Od = 0;
    z.Do = 1;
  }
  // A numeric setting with none of these features leaves with the full 32-bit range.
  return z;
}

// Whether the stored text is of the setting's kind and within its range.
bool WartoscWZakresie(const TZakres& z, const AnsiString& tekst) {
  // The default passes before any parsing. This matters for list settings whose default is empty:
  // "" is no number and would fail the check below, although it is the designed value.
  if (tekst == z.Domyslna) return true;
  switch (z.Rodzaj) {
    case Calkowita: {
      // Parsing into long long lets a value just beyond 32 bits be read correctly and then refused
      // by the range, instead of wrapping round into it. For MaxKodKreskowy, with the range 1 to
      // 20, "20" passes and "21" doesn't.
      long long n = 0;
      return CalkowitaZTekstu(tekst, n) && n >= z.Od && n <= z.Do;
    }
    case Dziesietna: {
      // Blank text is refused here so that it never reaches the parser; the caller then falls back
      // to the default.
      if (Trim(tekst).empty()) return false;
      // An exception from the conversion only means that the value is unusable. Letting it out
      // would break off the load of all settings because of one bad row.
      try {
        const long double x = TxfTools().FromString(Trim(tekst), 12, true).Value();
        return x >= z.Od && x <= z.Do;
      } catch (const std::exception&) {
        return false;
      }
    }
    // Texts have no range, so whatever is stored is taken over as it stands.
    default:
      return true;
  }
}

// The server time as the stamps keep it: a quoted date-time of form 13.
AnsiString LiteralStempla(TDateTime t) { return TxTools::ToDBField(TdtTools::ToString(t, 13), -1); }

// A stamp row of ZmianyKonfiguracji written through SQL.
void ZarejestrujZmiane(TTRVBazaDanych* baza, const char* nazwa) {
  // The time comes from the database server, as it does in CzyZmienionoAsortymenty. Clocks of
  // separate workstations may differ, and stamps taken from them couldn't be compared reliably.
  const TDateTime t = baza->PobierzCzasSerwera();
  // The test for the row and the write that depends on it belong to one transaction, which is
  // confirmed at the end of the function.
  TTRVTransakcja transakcja(baza);
  // One condition serves both the select and the update, so the row that was found is the row that
  // is changed.
  const AnsiString warunek =
      AnsiString("where ParGrupa = ") + TxTools::ToDBField(GrupaZmian, -1) + "\r\n" +
      "and   ParNazwa = " + TxTools::ToDBField(nazwa, -1) + "\r\n";
  bool jest = false;
  {
    // The block ends the life of the query before the next statement is sent to the same database;
    // only the flag is carried out of it.
    TKMQuery q;
    baza->PowiazQuery(&q);
    q.SetForwardOnly(true);
    q.GetSQL()->SetText("select ParWartosc from Konfig\r\n" + warunek);
    q.Open();
    jest = !q.GetEof();
  }
  // The first change of a kind inserts its row and later ones overwrite the time, so the table
  // keeps the latest stamp and no history.
  if (jest)
    baza->ExecSQL("update Konfig set ParWartosc = " + LiteralStempla(t) + "\r\n" + warunek);
  else
    baza->ExecSQL(AnsiString("insert into Konfig (ParGrupa, ParNazwa, ParWartosc)\r\n") + "values (" +
                  TxTools::ToDBField(GrupaZmian, -1) + ", " + TxTools::ToDBField(nazwa, -1) + ", " + LiteralStempla(t) +
                  ")\r\n");
  // Nothing may return earlier on the normal path, since the stamp counts as written only once
  // this has run.
  transakcja.Zatwierdz();
}

}  // namespace

// Builds the settings in a fixed order: groups, parameters with defaults and handlers, appearance,
// and last the accepted ranges. No stored value is read here; WczytajUstawienia later lays the
// database values over these defaults.
void TDmTRVWDWykazy::UtworzGrupyUstawien() {
  // The last three groups have no rows in the catalogue. They stay empty here and get their
  // parameters from the UtworzParametry methods during the load.
  const std::pair<TMConfig * W::*, const char*> grupy[] = {
      {&W::CfgWykazy, "CfgWykazy"},     {&W::CfgZakupy, "CfgZakupy"},     {&W::CfgSprzedaz, "CfgSprzedaz"},
      {&W::CfgFirma, "CfgFirma"},       {&W::CfgInne, "CfgInne"},         {&W::CfgKsiegowosc, "CfgKsiegowosc"},
      {&W::CfgCentrala, "CfgCentrala"}, {&W::CfgDrukFisk, "CfgDrukFisk"}, {&W::CfgUrzadzenia, "CfgUrzadzenia"},
      {&W::CfgReplKth, "CfgReplKth"},   {&W::CfgReplTow, "CfgReplTow"},   {&W::CfgArtPola, "CfgArtPola"}};
  for (const auto& [grupa, nazwa] : grupy) {
    // All groups must exist before the next loop, which writes through these members for every
    // catalogue row that has a default.
    this->*grupa = new TMConfig(this);
    (this->*grupa)->SetName(nazwa);
  }
  // Parameters are added in catalogue order, so moving a row moves the parameter within its group.
  // GetParam copes with this because it checks the name at the place it remembers.
  for (const TPozycjaKatalogu& k : Katalog) {
    // Skips the rows 285, 286 and 299, which hold a number and a name but no default.
    if (!k.Wartosc) continue;
    TMCfgParam* p = (this->*k.Grupa)->GetParams()->Add();
    p->SetName(k.Nazwa);
    p->SetValue(k.Wartosc);
    p->SetEditLimit(k.EditLimit);
    // The bound handler keeps a plain pointer to this object, so the parameter must not be decoded
    // after the object is gone.
    if (k.Dekoder) p->OnDecode = std::bind_front(k.Dekoder, this);
    if (k.Koder) p->OnEncode = std::bind_front(k.Koder, this);
  }
  // The appearance is set when every designed parameter is present, and before the ranges below
  // are worked out, because those read the edit styles and the drop lists.
  UstawWygladUstawien();
  UstawWygladUstawienCentrali();
  // A second pass is needed since the ranges depend on the finished appearance. The map is keyed
  // by the address of the parameter: one deleted and created anew would have no range, and its
  // stored value would then be accepted unchecked.
  for (const TPozycjaKatalogu& k : Katalog)
    if (k.Wartosc)
      if (TMCfgParam* p = (this->*k.Grupa)->FindParam(k.Nazwa)) ZakresyUstawien[p] = ZakresUstawienia(k, this, p);
}

// Turns a catalogue number into the live parameter: the index gives the row, the row gives group
// and name, and the name is searched for in the group. With wymagany false an unknown number or
// name yields null; with true an unknown number throws ETRVWDError.
TMCfgParam* TDmTRVWDWykazy::GetParam(int numer, bool wymagany) {
  // The range is tested before indexing, so a negative number or one from 376 up takes the same
  // path as a number without a row.
  const TPozycjaKatalogu* k = numer >= 0 && numer < IloscNumerow ? PozycjeWgNumeru()[numer] : nullptr;
  if (!k || Trim(k->Nazwa).empty()) {
    if (wymagany) throw ETRVWDError(WD2008_BrakParametru);
    return nullptr;
  }
  TMConfig* grupa = this->*k->Grupa;
  // The parameter this number found last, while it stands at its place with
  // its name: a setting read for every document is not searched for again.
  // (The place plus one; 0: none yet.)
  static std::array<std::atomic<int>, IloscNumerow> miejsca{};
  TMCfgParams* parametry = grupa->GetParams();
  // The array starts as zeros, so storing the place plus one lets 0 mean "nothing remembered": a
  // parameter at index 0 is kept as 1, and an untouched slot becomes -1 here and fails the next
  // test.
  const int miejsce = miejsca[numer].load(std::memory_order_relaxed) - 1;
  // The remembered place is only a hint, shared by all objects of this class. Bounds and name are
  // checked on each use because parameters may have moved or gone; a mismatch simply leads to the
  // full search.
  if (miejsce >= 0 && miejsce < parametry->GetCount())
    if (auto* p = dynamic_cast<TMCfgParam*>(parametry->GetItem(miejsce)); p && p->HasName(k->Nazwa)) return p;
  // Number 285 gets as far as this search, because it has a row, although the catalogue creates no
  // parameter for it.
  TMCfgParam* p = wymagany ? grupa->ParamByName(k->Nazwa) : grupa->FindParam(k->Nazwa);
  // Relaxed order is enough: threads that store the place at the same time can at worst leave a
  // stale hint, and the check above catches that.
  if (p) miejsca[numer].store(p->GetIndex() + 1, std::memory_order_relaxed);
  return p;
}

// Brings all settings up to date from the database and can be called again. The run-time
// parameters must exist before the groups are loaded, because loading goes through the parameters
// present and not through the stored rows.
void TDmTRVWDWykazy::WczytajUstawienia() {
  // The flag and the remembered value are reset together, so a date found under the previous
  // settings isn't taken as still established.
  DataBilansuOtwarciaUstalona = false;
  ZapamietanaDataBilansuOtwarcia = 0;
  CzasWczytania = SteadyMs();
  KontrolaCentralna->Wczytaj();
  DodajParametrySterownikow();
  // Repeated loads don't double these parameters: DodajParametrListy leaves a name alone once the
  // group has it.
  UtworzParametryReplKth();
  UtworzParametryReplTow();
  UtworzParametryArtPola();
  // Helpers already made read their settings again; none is made here.
  for (const auto& obiekt : ObiektyUstawien) obiekt.second();
  KodyKreskowe.WczytajUstawienia();
  // "Sprzedaz" feeds two groups.
  const std::pair<TMConfig*, const char*> grupy[] = {
      {CfgWykazy, "Wykazy"},   {CfgZakupy, "Zakupy"},     {CfgSprzedaz, "Sprzedaz"}, {CfgDrukFisk, "Sprzedaz"},
      {CfgFirma, "Firma"},     {CfgCentrala, "Centrala"}, {CfgInne, "Inne"},         {CfgKsiegowosc, "Ksiegowosc"},
      {CfgUrzadzenia, "Kasy"}, {CfgReplKth, "ReplKth"},   {CfgReplTow, "ReplTow"},   {CfgArtPola, "ArtPola"}};
  // Stored values replace the defaults group by group. A parameter without a stored row isn't
  // touched, so on a repeated load it keeps the value it had before.
  for (const auto& [grupa, nazwa] : grupy) WczytajGrupeUstawien(grupa, nazwa);
  // Has to follow the loop, since the stored value of setting 323 is known only once CfgInne is
  // loaded. The fix-up may change rows of that group and then loads it again itself.
  if (GetParam(323, true)->GetAsInteger() == 1) UstawPoziomyCenFifo();
  WczytajRoleWSieci();
  // Comes last so that the rejected values of all groups, including a second load of CfgInne,
  // appear in a single message.
  ZglosPominieteUstawienia();
}

// Shows the values WczytajGrupeUstawien refused, one per line, and does nothing when there are
// none. It only informs: the defaults are already in force in memory, and the stored rows are left
// as they are.
void TDmTRVWDWykazy::ZglosPominieteUstawienia() {
  if (PominieteUstawienia.empty()) return;
  AnsiString tekst = "Nieprawidłowe wartości ustawień zapisanych w bazie danych zostały pominięte;\r\n"
                     "przyjęto wartości domyślne:\r\n";
  for (const AnsiString& linia : PominieteUstawienia) tekst += "\r\n" + linia;
  // Emptied before the message box opens, so lines already put into the text are not shown again
  // by a later load.
  PominieteUstawienia.clear();
  Application->MessageBox(tekst, "Ustawienia programu", MB_OK | MB_ICONWARNING);
}

// Works out the network role of this installation. A field is written only when its value can be
// read, so a missing registry key or entry leaves what the field held before. The environment
// variable takes precedence over the registry for CentralaSieci and IloscSklepowWSieci, but not
// for CentralaModemowa.
void TDmTRVWDWykazy::WczytajRoleWSieci() {
  TRegistry reg;
  reg.SetRootKey(HKEY_LOCAL_MACHINE);
  const bool klucz = reg.OpenKeyReadOnly("\\SOFTWARE\\QUILLON\\TRVWin\\Instalacja");
  int wartosc = 0;
  // Read before the environment variable is examined, because that branch returns early and this
  // flag has no counterpart there.
  if (klucz && reg.TryReadInteger("CentralaModemowa", wartosc)) CentralaModemowa = wartosc != 0;
  // TRV_CENTRALA_SIECI (the number of shops) names a head office for one run.
  if (const char* e = std::getenv("TRV_CENTRALA_SIECI"); e && *e) {
    // Any non-empty value switches the role on, even "0" or a word; the number only sets the count
    // of shops.
    CentralaSieci = true;
    int ile = 0;
    const std::string_view tekst(e);
    const auto [koniec, blad] = std::from_chars(tekst.data(), tekst.data() + tekst.size(), ile);
    // The whole text must be a number and negative counts become 0: "12" gives 12, while "12a" and
    // "-3" both give 0.
    IloscSklepowWSieci = blad == std::errc() && koniec == tekst.data() + tekst.size() ? std::max(0, ile) : 0;
    // Leaving here keeps the registry values below from overwriting what the variable has just
    // set.
    return;
  }
  if (!klucz) return;
  if (reg.TryReadInteger("CentralaSieci", wartosc)) CentralaSieci = wartosc != 0;
  if (reg.TryReadInteger("IloscSklepowWSieci", wartosc)) IloscSklepowWSieci = std::max(0, wartosc);
}

// Lays the stored values of one Konfig group over the parameters of a settings group. The loop
// runs over the parameters, so stored rows that no parameter matches are ignored. That is what
// lets the "Sprzedaz" rows feed both CfgSprzedaz and CfgDrukFisk.
void TDmTRVWDWykazy::WczytajGrupeUstawien(TMConfig* grupa, const AnsiString& nazwa) {
  TTRVParametryKonfiguracji zapisane;
  Baza->WczytajKonfiguracje(&zapisane, nazwa);
  TMCfgParams* parametry = grupa->GetParams();
  for (int i = 0; i < parametry->GetCount(); ++i) {
    TMCfgParam* p = parametry->GetParams(i);
    const TTRVParametryKonfiguracji::Parametr* z = zapisane.Znajdz(p->GetName());
    // Nothing stored means nothing to change: the parameter keeps its present value, which on the
    // first load is the default.
    if (!z) continue;
    // Parameters made at run time have no entry in this map, so their values are taken without a
    // check. For the designed ones the range was fixed at creation and survives the change of edit
    // style made below for imposed settings.
    const auto zakres = ZakresyUstawien.find(p);
    if (zakres != ZakresyUstawien.end() && !WartoscWZakresie(zakres->second, z->Wartosc)) {
      // Only the value in memory is replaced. The row in the database stays, so the same value is
      // refused again at the next load.
      p->SetValue(zakres->second.Domyslna);
      // The user gets the title with the name in brackets, or the bare name when the title is
      // blank, so that the setting can be found either way.
      const AnsiString tytul = Trim(p->GetTitle()).empty() ? p->GetName() : p->GetTitle() + " (" + p->GetName() + ")";
      // The set remembers names already reported, regardless of letter case, so a repeated load
      // replaces a bad value again without repeating the warning.
      if (ZgloszoneUstawienia.insert(UpperCase(p->GetName())).second)
        PominieteUstawienia.push_back(tytul + ": \"" + z->Wartosc + "\", przyjęto \"" + zakres->second.Domyslna + "\"");
    } else {
      p->SetValue(z->Wartosc);
    }
    // The lock applies whichever branch set the value, so a refused value imposed by the head
    // office leaves the default in place, read-only as well.
    if (z->Tag > 0) {
      // Imposed by the head office: read-only until the program ends.
      p->SetEditStyle(mesEdit);
      p->SetAllowEdit(false);
      p->Tag = 1;
    }
  }
}

void TDmTRVWDWykazy::DodajParametrySterownikow() {
  // Device drivers add their parameters only through a driver list, which
  // no program of this system passes.
}

namespace {

// Adds a drop-list parameter unless the key is empty or already there.
void DodajParametrListy(TMConfig* grupa, const AnsiString& klucz, const AnsiString& tytul,
                        std::initializer_list<const char*> lista, const AnsiString& wartosc, W* wykazy,
                        void (W::*ustaw)(TMCfgParam*, const AnsiString&, int)) {
  // The key is trimmed before it is tested and used, because the same text is later compared with
  // the stored names.
  const AnsiString nazwa = Trim(klucz);
  // An empty key marks a number without an attribute, so the callers can run through a plain range
  // of numbers. The second test keeps the existing parameter, with its value, when the settings
  // are loaded again.
  if (nazwa.empty() || grupa->FindParam(nazwa)) return;
  TMCfgParam* p = grupa->GetParams()->Add();
  p->SetName(nazwa);
  p->SetTitle(Trim(tytul));
  p->SetAllowEdit(false);
  p->SetEditStyle(mesDrop);
  // The entries are collected in a local list in the order given. That order is part of the stored
  // data, since the value is the position of an entry.
  TStringList pozycje;
  for (const char* s : lista) pozycje.Add(s);
  p->SetDropList(&pozycje);
  // The value passed in is only a starting point: the load of the group that follows replaces it
  // when a row is stored under this name.
  p->SetValue(wartosc);
  // The handlers hold a plain pointer to wykazy, which must therefore outlive the parameter's use.
  p->OnGetText = std::bind_front(&W::CfgParamsReadOnlyDropGetText, wykazy);
  p->OnSetText = std::bind_front(ustaw, wykazy);
}

}  // namespace

// The same function supplies the key and the title, told apart by its second argument. A true
// answer from CzyReplikowacAtrybutKth starts the parameter at "1", the second entry, "w centrali";
// false starts it at "0".
void TDmTRVWDWykazy::UtworzParametryReplKth() {
  for (int nr = 0; nr <= 37; ++nr)
    DodajParametrListy(CfgReplKth, NazwaAtrybutuReplKth(nr, true), NazwaAtrybutuReplKth(nr, false),
                       {"w sklepie", "w centrali"}, CzyReplikowacAtrybutKth(nr, this, true) ? "1" : "0", this,
                       &W::CfgReplKthParamsSetText);
}

// Works like the method above but with three choices, so the starting value is a position from
// UstawienieReplikacjiAtrybutu and not a yes or no.
void TDmTRVWDWykazy::UtworzParametryReplTow() {
  for (int nr = 0; nr <= 22; ++nr) {
    // Attributes 0 and 1 get a longer wording of the first entry, naming the goods left out. Only
    // the text differs; the stored value for this entry is 0 in every case.
    const char* wSklepie = nr == 0   ? "w sklepie (z wyj. towarów z którąś z blokad cen)"
                           : nr == 1 ? "w sklepie (z wyj. towarów z blokadą cen sprzedaży)"
                                     : "w sklepie";
    DodajParametrListy(CfgReplTow, NazwaAtrybutuReplikacji(nr, true), NazwaAtrybutuReplikacji(nr, false),
                       {wSklepie, "w centrali dla towarów z blokadą zmian", "w centrali dla wszystkich towarów"},
                       IntToStr(UstawienieReplikacjiAtrybutu(nr, this, true)), this, &W::CfgReplTowParamsSetText);
  }
}

// The value "1" stands for the second entry, "tak". The order "nie", "tak" can't be swapped
// without reversing the meaning of values already stored.
void TDmTRVWDWykazy::UtworzParametryArtPola() {
  for (int nr = 0; nr <= 29; ++nr)
    DodajParametrListy(CfgArtPola, NazwaPolaArtykulu(nr, true), NazwaPolaArtykulu(nr, false), {"nie", "tak"},
                       CzyPoleWspolneArtykulu(nr, this, true) ? "1" : "0", this, &W::CfgParamsReadOnlyDropSetText);
}

// Raises three price-level settings (307, 308 and 309) to 2 in the database, once per database. A
// marker row in Konfig records that it was done, so a level the user later sets differently isn't
// overwritten at the next load.
void TDmTRVWDWykazy::UstawPoziomyCenFifo() {
  bool jest = false;
  {
    TKMQuery q;
    Baza->PowiazQuery(&q);
    // Server kinds 1 and 2 get "top 1" in the query. For the others all matching rows are asked
    // for, which gives the same answer, because only the presence of a first row is tested.
    const int rodzaj = Baza->RodzajSerwera();
    q.GetSQL()->SetText(AnsiString("SELECT ") + (rodzaj == 1 || rodzaj == 2 ? "top 1 " : "") +
                        " * FROM Konfig WHERE ParGrupa = 'Brumel' and ParNazwa = 'UstawionoPoziomyCen'");
    q.Open();
    jest = !q.GetEof();
  }
  // The marker alone decides; the present values of the three settings are not looked at.
  if (jest) return;
  Baza->ExecSQL(
      "Update Konfig SET ParWartosc = '2' WHERE ParGrupa = 'Inne' AND ParNazwa in ('PoziomCenNaMWZak', "
      "'PoziomCenNaRecepturze', 'PoziomCenNaStracie')");
  // Written after the update, so an update that throws leaves no marker and the fix-up is tried
  // again at the next load.
  Baza->ExecSQL("INSERT INTO Konfig (ParGrupa, ParNazwa, ParWartosc) VALUES ('Brumel', 'UstawionoPoziomyCen', '1')");
  // CfgInne was filled before the rows changed, so without this second load the program would work
  // with the old levels until the next one.
  WczytajGrupeUstawien(CfgInne, "Inne");
}

// Tells a caller holding a copy of the data whether to read it again. The caller keeps
// ostatniOdczyt between calls and starts it at 0; the method moves it forward each time, so every
// holder of a copy needs its own variable.
bool TDmTRVWDWykazy::CzyZmienionoAsortymenty(TDateTime& ostatniOdczyt) {
  // With setting 62 off, stamps can't be relied on and each call reports a change. Resetting the
  // time to 0 also makes the first call after the setting is switched on report one.
  if (GetParam(62, true)->GetAsInteger() == 0) {
    ostatniOdczyt = 0;
    return true;
  }
  // Taken before the stamp is read. A change recorded between the two steps then lies after the
  // time kept below and isn't missed by the next call.
  const TDateTime t = Baza->PobierzCzasSerwera();
  // Stays 0 when no stamp row exists, which reads as "never changed": only the first call then
  // reports a change.
  TDateTime stempel = 0;
  {
    TKMQuery q;
    Baza->PowiazQuery(&q);
    q.SetForwardOnly(true);
    q.GetSQL()->SetText(AnsiString("select ParWartosc from Konfig\r\n") + "where ParGrupa = '" + GrupaZmian + "'\r\n" +
                        "and   ParNazwa = 'Asortymenty'\r\n");
    q.Open();
    if (!q.GetEof()) {
      try {
        // Form 13 is the one the stamp is written in by LiteralStempla, so the two must be changed
        // together.
        stempel = TdtTools().FromString(Trim(q.GetField(0)->GetAsString()), 13).Value();
      } catch (const std::exception&) {
        // An unreadable stamp is treated as if made just now, which leads to one reading too many
        // instead of stale data.
        stempel = t;
      }
    }
  }
  // A time under 0.1 of a day means that nothing has been read yet. Equality counts as a change,
  // since a stamp of the same moment may have come after the reading.
  const bool zmiana = ostatniOdczyt < 0.1 || ostatniOdczyt <= stempel;
  // One second is taken off (a day has 86400) to cover stamps made at about the same time. A check
  // at 12:00:10 keeps 12:00:09, so a stamp of 12:00:09 still counts next time; a change may be
  // reported twice, but isn't lost for this reason.
  ostatniOdczyt = t - 1.0 / 86400.0;
  return zmiana;
}

// Goes through the configuration set and not through ZarejestrujZmiane. The group is read first so
// that the set written back also holds the other stamps kept there.
void ZarejestrujZmianeParametrow(TTRVBazaDanych* baza) {
  TTRVParametryKonfiguracji zbior;
  baza->WczytajKonfiguracje(&zbior, GrupaZmian);
  zbior.DodajParametr("Parametry", TdtTools::ToString(baza->PobierzCzasSerwera(), 13), 0);
  baza->ZapiszKonfiguracje(&zbior, GrupaZmian);
}

// Has a row of its own, so this stamp doesn't make CzyZmienionoAsortymenty report a change.
void ZarejestrujZmianeKategorii(TTRVBazaDanych* baza) { ZarejestrujZmiane(baza, "KategorieIParametry"); }

// The name must stay equal to the one in the query of CzyZmienionoAsortymenty; with another name
// the changes would go unnoticed there.
void ZarejestrujZmianeAsortymentow(TTRVBazaDanych* baza) { ZarejestrujZmiane(baza, "Asortymenty"); }

// Gives the largest number that fits into the edit limit of the parameter, by raising 10 to the
// number of digits and taking off 1: a limit of 4 gives 10000 - 1 = 9999.
int TDmTRVWDWykazy::MaksimumWgLiczbyCyfr(TMCfgParam* param) {
  int n = param->GetEditLimit();
  // No limit, or one above 9, is treated as 9 digits, giving 999999999. Nine is the most that
  // works here, because 10 to the ninth still fits a 32-bit int and ten digits would overflow it.
  if (n <= 0 || n > 9) n = 9;
  int wynik = 1;
  for (int i = 0; i < n; ++i) wynik *= 10;
  return wynik - 1;
}

// Returns true only when the user answers yes. The second button, no, is the default, so pressing
// Enter without reading doesn't confirm the risky choice.
bool TDmTRVWDWykazy::PotwierdzKonfliktPowiazanTowarow() {
  const AnsiString tekst =
      "Uwaga: ustawienie parametru \"Powiązania towarów przy replikacji ze sklepu\" na wartość\r\n"
      "inną niż \"z istniejącymi lub zakładać nowe\", jeśli jest równocześnie włączone\r\n"
      "tworzenie dodatkowych kopii dokumentów sklepowych w magazynach centrali,\r\n"
      "spowoduje że niektórym dokumentom w centrali brakować będzie pozycji.\r\n"
      "Jeśli mają być tworzone dodatkowe kopie w magazynach centrali, to lepiej żeby parametr\r\n"
      "\"Powiązania towarów przy replikacji ze sklepu\" był ustawiony \"z istniejącymi lub zakładać nowe\".\r\n"
      "\r\n"
      "Czy na pewno ustawić parametr zgodnie z wybraną z listy wartością ?";
  return Application->MessageBox(tekst, "Wykryto potencjalny problem", MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) ==
         IDYES;
}

// Reads a time typed as minutes:seconds or hours:minutes:seconds and returns it in three agreeing
// forms: the text rewritten as hh:mm:ss, the number of seconds and a time of day. Unusable input
// raises no error but becomes 00:15:00.
void TDmTRVWDWykazy::NormalizujGodzine(AnsiString& tekst, int& sekundy, TDateTime& czas) {
  std::vector<int> pola;
  const AnsiString t = Trim(tekst);
  size_t poczatek = 0;
  while (true) {
    const size_t dwukropek = t.find(':', poczatek);
    // A part that is empty or no number becomes -1, which the range check below turns into the
    // fallback. After the last colon the length is huge, and substr cuts it at the end of the
    // text.
    pola.push_back(StrToIntDef(Trim(t.substr(poczatek, dwukropek - poczatek)), -1));
    if (dwukropek == AnsiString::npos) break;
    poczatek = dwukropek + 1;
  }
  // These starting values remain when there is one part or more than three: "30" gives a quarter
  // of an hour, not 30 minutes.
  int h = 0, m = 15, s = 0;
  // Two parts are minutes and seconds, not hours and minutes: "15:0", the default of setting 278,
  // becomes "00:15:00" and 900 seconds. With three parts "1:30:5" becomes "01:30:05" and 5405
  // seconds.
  if (pola.size() == 2) {
    h = 0, m = pola[0], s = pola[1];
  } else if (pola.size() == 3) {
    h = pola[0], m = pola[1], s = pola[2];
  }
  // One bad part discards the whole entry, so no mixture of typed and default parts can arise.
  // "90:0" gives 00:15:00, since 90 minutes aren't carried over into hours.
  if (h < 0 || h > 23 || m < 0 || m > 59 || s < 0 || s > 59) h = 0, m = 15, s = 0;
  // Placed after the check because EncodeTime raises an exception for parts outside their ranges.
  czas = EncodeTime(h, m, s, 0);
  sekundy = h * 3600 + m * 60 + s;
  // The checked parts have at most two digits each, so the text is exactly eight characters plus
  // the closing zero and fits the buffer.
  char bufor[16];
  std::snprintf(bufor, sizeof bufor, "%02d:%02d:%02d", h, m, s);
  tekst = bufor;
}
