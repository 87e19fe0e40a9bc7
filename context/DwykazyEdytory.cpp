// The settings in a settings grid: the designed display of the groups Wykazy,
// Zakupy, Sprzedaz, DrukFisk and Urzadzenia (titles, edit styles, drop
// lists) and the display and editing handlers that their parameters bind.
#include "context/Dwykazy.h"
#include "context/DwykazyObsluga.h"

#include "context/Utrvmod.h"
#include "controls/Cfgparam.h"
#include "framework/Dtrvlist.h"
#include "framework/Utrvipcw.h"
#include "framework/Utrvvat.h"
#include "framework/Utrvwder.h"
#include "framework/Utrvzacz.h"
#include "qx7tools/Tdttools.h"
#include "qx7tools/Txftools.h"
#include "vcl/core/Utf8.h"
#include "vcl/ui/Forms.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

using namespace wykazy_obsluga;

// The members go in the order text shown, text typed, button pressed, drop list filled, calendar
// opened, date picked, value decoded. A null or omitted slot binds no handler from here. This set
// is the plain whole number: a bare number as text, stepped and typed values both renormalised.
const TObsluga GoraDol{&W::CfgParamsIntGetText, &W::CfgParamsUpDownSetText, &W::CfgParamsUpDownBtnClick};
// Differs from GoraDol in the text alone: a word for characters follows the number on display,
// while the editor gets the bare number, which CfgParamsUpDownSetText can read back.
const TObsluga IleZnakow{&W::CfgParamsIleZnakowGetText, &W::CfgParamsUpDownSetText, &W::CfgParamsUpDownBtnClick};
// Has just a handler for typed text, which forces the number into 1 to 9999999. The two rows for
// short codes of weighed goods share it, so they get the same range.
const TObsluga KodWlasny{nullptr, &W::CfgParamsPierwszyKodWlasnySetText};
// The one set with a drop list handler. Its row in Wyglad carries no list because the rates come
// from the database when the list is prepared.
const TObsluga Stawka{&W::CfgWykazyParamsDomyslnaStawkaGetText, &W::CfgWykazyParamsDomyslnaStawkaSetText, nullptr,
                      &W::CfgWykazyParamsDomyslnaStawkaPrepareDropList};
// Used for discounts held as fractions. All three handlers go through TTRVRabatKontrahenta, so
// that type decides which values and texts are acceptable.
const TObsluga RabatKth{&W::CfgParamsRabatKthGetText, &W::CfgParamsRabatKthSetText, &W::CfgParamsRabatKthBtnClick};
const TObsluga Margines{&W::CfgParamsMarginesZmianGetText, &W::CfgParamsMarginesZmianSetText,
                        &W::CfgParamsMarginesZmianBtnClick};
// There is no handler for typed text, since the setting holds an id while the text is a
// description looked up from it. Rows bound to it are therefore made with allowEdit false and
// change through the button.
const TObsluga Magazyn{&W::CfgWykazyParamsDomyslnyMagazynGetText, nullptr,
                       &W::CfgWykazyParamsDomyslnyMagazynBtnClick};
const TObsluga Asortyment{&W::CfgWykazyParamsDomyslnyAsortymentGetText, nullptr,
                          &W::CfgWykazyParamsDomyslnyAsortymentBtnClick};
const TObsluga Jednostka{&W::CfgWykazyParamsDomyslnaJMGetText, nullptr, &W::CfgWykazyParamsDomyslnaJMBtnClick};
const TObsluga JMWazone{&W::CfgWykazyParamsJMWazoneGetText, nullptr, &W::CfgWykazyParamsJMWazoneBtnClick};
// Kept apart from GoraDol because a blank text has to give 1 here, where GoraDol keeps the current
// value.
const TObsluga OffsetPLU{&W::CfgWykazyParamsOffsetPLUGetText, &W::CfgWykazyParamsOffsetPLUSetText,
                         &W::CfgWykazyParamsOffsetPLUBtnClick};
// The four nulls are placeholders that bring the decode handler into the last slot. Dropping one
// would move the handler to a slot of another signature.
const TObsluga Artykuly{&W::CfgParamsReadOnlyDropGetText,
                        &W::CfgWykazyParamsArtykulySetText,
                        nullptr,
                        nullptr,
                        nullptr,
                        nullptr,
                        &W::CfgWykazyParamsArtykulyDecode};
// These handlers forward to the ones of ZakresOd1, so a change to those changes this setting too.
const TObsluga OkresHZC{&W::CfgWykazyParamsOkresObslugiHZCGetText, &W::CfgWykazyParamsOkresObslugiHZCSetText,
                        &W::CfgWykazyParamsOkresObslugiHZCBtnClick};
const TObsluga PodatekRR{&W::CfgZakupyParamsZakupyPodatekVatRRGetText, &W::CfgZakupyParamsZakupyPodatekVatRRSetText,
                         &W::CfgZakupyParamsZakupyPodatekVatRRBtnClick};
// The calendar replaces the button and typing: one handler gives it the starting date, the other
// stores the date picked.
const TObsluga OdDaty{&W::CfgSprzedazParamsZbijanieSpDetOdDatyGetText,
                      nullptr,
                      nullptr,
                      nullptr,
                      &W::CfgSprzedazParamsZbijanieSpDetOdDatyPrepareCalendar,
                      &W::CfgSprzedazParamsZbijanieSpDetOdDatySetDateTime};
// Shares the display of Magazyn but not its button. Here a press on a set warehouse clears it,
// whereas Magazyn offers the empty choice inside the selection window.
const TObsluga DoMagazynu{&W::CfgWykazyParamsDomyslnyMagazynGetText, nullptr,
                          &W::CfgSprzedazParamsZbijanieSpDetDoMagazynuBtnClick};
const TObsluga ZdalneCeny{&W::CfgParamsReadOnlyDropGetText,
                          &W::CfgSprzedazParamsZdalneZarzadzanieCenamiSetText,
                          nullptr,
                          nullptr,
                          nullptr,
                          nullptr,
                          &W::CfgSprzedazParamsZdalneZarzadzanieCenamiDecode};
// No text handlers, just the step. The button does not renormalise, so limits are left to the way
// the parameter itself reads and writes its value.
const TObsluga SiecNaKarcie{nullptr, nullptr, &W::CfgDrukFiskParamsDrukFiskSiecNaKarcieBtnClick};
const TObsluga ZakresOd1{&W::CfgZSKZakresOd1GetText, &W::CfgZSKZakresOd1SetText, &W::CfgZSKZakresOd1BtnClick};
// Reads like an ordinary drop list, but its set handler asks for confirmation before it stores a
// change.
const TObsluga TylkoSprawdzarki{&W::CfgParamsReadOnlyDropGetText, &W::CfgUrzadzeniaParamsZSKTylkoSprawdzarkiSetText};

// The order matters: where the handlers store the position in the list, "nie" is 0 and "tak" is 1.
// Artykuly is such a row.
const char* const NT = "nie|tak";
const char* const Receptury =
    "nie|tak, jeden dokument receptury dla wszystkich wzorców|tak, osobny dokument receptury dla każdego wzorca";

// A drop list that takes only a choice from it.
constexpr TWyglad D(const char* nazwa, const char* tytul, const char* lista) {
  // Fixes what these rows have in common: no typing into the editor, no edit limit given (-1) and
  // the shared Rozwijana handlers. A drop list that needs handlers of its own has to be made with
  // E.
  return {nazwa, tytul, mesDrop, false, -1, lista, &Rozwijana};
}
// Any other editor.
constexpr TWyglad E(const char* nazwa, const char* tytul, TMEditStyle styl, const TObsluga* obsluga,
                    int editLimit = -1, bool allowEdit = true, const char* lista = nullptr) {
  // The parameters do not come in the order of the TWyglad members: a call gives editLimit before
  // allowEdit, the structure wants allowEdit first. So "-1, false" in a row means edit limit -1
  // and typing off. Both convert to each other silently, so a swap here would still compile.
  return {nazwa, tytul, styl, allowEdit, editLimit, lista, obsluga};
}

// One row per setting, found by its name, so names must stay as the groups define them. Choices
// are separated by "|". Where the handler stores the position, a new choice belongs at the end:
// one put in front would shift the meaning of values already stored. Some lists run "tak|nie", so
// 0 is not "nie" throughout. Literals broken across two source lines join into one string, with no
// new choice unless a "|" stands at the break.
const TWyglad Wyglad[] = {
    // CfgWykazy
    D("CenySprzedazyBrutto", "Ceny sprzedaży w kartotece towarów", "netto|brutto"),
    D("RachunekMarzy", "Rachunek marży", "rachunek \"w 100\"|rachunek \"od 100\""),
    D("RachunekRabatuHurtowego", "Rachunek rabatu hurtowego", "rachunek \"w 100\"|rachunek \"od 100\""),
    D("RachunekNarzutuNocnego", "Rachunek narzutu nocnego", "rachunek \"w 100\"|rachunek \"od 100\""),
    D("WszystkieCenySpLiczoneOdCenyZak", "Ceny sprzedaży liczone jako",
      "rabat / narzut od ceny detalicznej|marża od ceny zakupu"),
    D("DomyslnieCenaOtwarta", "Domyślna cena towaru", "zamknięta|otwarta|rabat tylko z karty"),
    E("MinKodKreskowy", "Min. długość kodu kreskowego", mesUpDown, &IleZnakow),
    E("MaxKodKreskowy", "Max. długość kodu kreskowego", mesUpDown, &IleZnakow),
    D("LiteryWKodzieKreskowym", "Litery w kodzie kreskowym", NT),
    D("KodyZaczynajaceSieOdZera", "Kody zaczynające się od zera", NT),
    D("JakTworzycKodWlasny", "Sposób tworzenia kodu własnego", "nr kolejny|EAN 8|EAN 13"),
    D("WykorzystanieZwolnionychKodow", "Wykorzystanie zwolnionych kodów własnych", NT),
    E("PrefixKoduWlasnego", "Przedrostek kodu własnego EAN (200..209)", mesUpDown, &GoraDol),
    E("PierwszyKodWlasny", "Pierwszy numer kodu własnego", mesEdit, &KodWlasny),
    D("SprawdzacSumeKoduEAN", "Sprawdzać cyfrę kontrolną kodu EAN", NT),
    D("SprawdzacSumeKoduUPCA", "Sprawdzać cyfrę kontrolną kodu UPC-A", NT),
    D("AutomatyczneWazone", "Automatyczne rozpoznawanie kodów ważonych", NT),
    D("TworzycWlasneWazone", "Tworzenie własnych kodów ważonych", "wyłączone|pytać|bez pytania"),
    D("KodyWazoneBezPrefiksu", "Budowa kodu ważonego", "prefiks i część stała|bez prefiksu i zer wiodących"),
    D("KodyKrotkieDoWazonych", "Kody krótkie do towarów ważonych",
      "nie tworzyć|zgodne z opcją 'Kody zaczynające się od zera'|zawsze obcinać początkowe zera"),
    E("MinKodKrotkiDoWazonego", "Min. kod krótki do ważonego", mesEdit, &KodWlasny),
    E("MaxKodKrotkiDoWazonego", "Max. kod krótki do ważonego", mesEdit, &KodWlasny),
    D("WymuszanieCenyZak", "Wymuszanie ceny zakupu w karcie towaru", NT),
    D("WymuszanieMarzy", "Wymuszanie marży w karcie towaru", NT),
    D("ZamrozonaPrzecenaZKarty", "Zamrożona przecena z karty towaru", "brak|gdy stan towaru dodatni|zawsze"),
    D("PrzecenyZHarmZmianCen", "Przeceny z harmonogramu zmian cen", "brak|zamrożenia|dokumenty"),
    E("DomyslnaStawka", "Domyślna stawka VAT", mesDrop, &Stawka),
    E("DomyslnyRabatNaKasach", "Domyślny \"Dod. rabat na kasach\" w karcie towaru", mesUpDown, &RabatKth),
    E("DomyslnyMagazyn", "Domyślny magazyn", mesButton, &Magazyn, -1, false),
    E("DomyslnyMagazynDocelowyMM", "Domyślny magazyn docelowy dokumentu MM", mesButton, &Magazyn, -1, false),
    D("SortowanieMagazynow", "Sortowanie magazynów według", "Id|Nazwie"),
    E("DomyslnyAsortyment", "Domyślny asortyment", mesButton, &Asortyment, -1, false),
    E("DomyslnaJM", "Domyślna jedn. miary", mesButton, &Jednostka, -1, false),
    E("JMWazone", "Jednostki ważone", mesButton, &JMWazone, -1, false),
    D("BlokadaSkrotu", "Blokada zmiany skrótu towaru", NT),
    D("BlokadaStawki", "Blokada zmiany stawki VAT towaru", NT),
    D("AutomatycznePLU", "Automatyczne przydzielanie PLU", NT),
    E("OffsetPLU", "Przydzielanie PLU przy transmisji od numeru", mesUpDown, &OffsetPLU),
    D("WysylacKodyZgrzewek", "Wysyłać kody zgrzewek na urządzenia", NT),
    D("WysylacInneKodyDod", "Wysyłać inne kody dodatkowe na urządzenia", NT),
    E("DniHistoriiDostaw", "Historia dostaw z ostatnich .. dni", mesEdit, &Zwykla),
    D("DaneLogistyczne", "Dane logistyczne kontrahentów", NT),
    D("DaneKosztow", "Dane kosztów na dokumentach", NT),
    D("SprawdzacUnikalnoscNIP", "Sprawdzać unikalność NIP kontrahenta", NT),
    D("SprawdzacUnikalnoscKartyStalegoKlienta", "Sprawdzać unikalność karty stałego klienta", NT),
    D("Indeks1Centralny", "Indeks 1 nadawany w centrali", NT),
    D("WysNaKasyNowyTowar", "Nowy towar", "nie wysyłać na urządzenia|wysyłać na urządzenia"),
    D("WysNaKasyReplTowCentr", "Towar z replikacji z centrali", "nie wysyłać na urządzenia|wysyłać na urządzenia"),
    D("WysNaKasyTowarPrzyjety", "Wysyłanie na urządzenia towaru przyjętego dostawą",
      "nigdy|pytać, domyślnie 'nie'|pytać, domyślnie 'tak'|zawsze, bez pytania"),
    D("Komplety", "Komplety dla towarów", "<nie stosować>|Opis 1|Opis 2|Opis 3|Opis 4"),
    E("BazaPomijaZnakiPrzySortowaniu", "Baza pomija znaki przy sortowaniu", mesEdit, &Zwykla),
    D("PrzydzialUzytkownikowDoMagazynow", "Przydział użytkowników do magazynów", NT),
    D("UlamkoweStawkiVat", "Ułamkowe stawki VAT", NT),
    D("ZachowujTypyKthNaWykazach", "Zachowywać typy kontrahentów na wykazach", NT),
    D("ZachowujTypyTowNaWykazach", "Zachowywać typy towarów na wykazach", NT),
    E("RolaUzytkownika1", "Nazwa roli 1 użytkownika Tarvik", mesEdit, &Zwykla),
    E("RolaUzytkownika2", "Nazwa roli 2 użytkownika Tarvik", mesEdit, &Zwykla),
    E("RolaUzytkownika3", "Nazwa roli 3 użytkownika Tarvik", mesEdit, &Zwykla),
    E("RolaUzytkownika4", "Nazwa roli 4 użytkownika Tarvik", mesEdit, &Zwykla),
    E("Artykuly", "Łączenie towarów w artykuły (rozmiarówka)", mesDrop, &Artykuly, -1, false, NT),
    E("OkresObslugiHZC", "Okres obslugi HZC przez program TrvAgent [s]", mesUpDown, &OkresHZC),
    D("PrzydzialKategoriiDoAsortymentow", "Przydział kategorii do asortymentów", NT),
    D("ZnacznikZmianyAsortymentow", "Znacznik zmiany asortymentów",
      "nie (na bazie mogą pracować starsze programy)|tak (szybsze odświeżanie list asortymentów i towarów)"),
    E("WidelkiCenSpWKarcie", "Limit zmian cen sprzedaży w karcie towaru", mesUpDown, &Margines),
    E("PrefixKlonowanegoTowaru", "Prefix klonowanego towaru (grupowe operacje na tow.)", mesEdit, &Zwykla),
    E("SufixKlonowanegoTowaru", "Sufix klonowanego towaru (grupowe operacje na tow,)", mesEdit, &Zwykla),

    // CfgZakupy
    D("ZakupyKwotyPrzedRabatem", "Kwoty na dostawach", "po rabacie|przed rabatem"),
    D("ZakupyWprowadzaniePrzezWartosc", "Wprowadzanie pozycji dostawy przez", "cena|wartosc"),
    D("ZakupyPrzeliczacVatWPodsumowaniuStawek", "Przeliczać VAT w podsumowaniu stawek", "nie|tak (rekomendowane)"),
    D("ZakupyKwotyBrutto", "Ceny zakupu na dostawach", "netto|brutto"),
    D("ZakupyVatDetalicznyOdWartosci", "VAT detaliczny na dostawie liczony", "od ceny|od wartości"),
    D("ZakupyVatDetalicznyOdBrutto", "VAT detaliczny na dostawie liczony", "od netto|od brutto"),
    D("ZakupyWyswietlanieMarzy", "Wyświetlanie marży na dostawie", "kwotowa|procentowa|brak"),
    D("ZakupyWielokrotnieTenSamTowar", "Ten sam towar wielokrotnie na dostawie",
      "niedozwolony|dozwolony|ostrzeżenie"),
    D("ZakupyOpakowaniaModyfikujaDoZaplaty", "Opakowania modyfikują kwotę do zapłaty", NT),
    D("ZakupyLuzneFaktury", "Luźne faktury zakupu", "zabroniona|dozwolona"),
    E("ZakupyWidelkiCenyZak", "Alarm przy zmianie ceny zakupu na dostawie o", mesUpDown, &Margines),
    D("ZakupyOstatniaCena", "Podpowiadać ostatnią cenę zakupu", NT),
    D("ZakupyAktualizacjaCenZakupu", "Aktualizacja cen zakupu w karcie towaru", NT),
    D("ZakupyAktualizacjaCenSprzedazy", "Aktualizacja cen sprzedaży z dostawy", NT),
    D("ZakupyAutomatycznePrzeceny", "Automatyczne przeceny przy dostawie",
      "nie|w magazynie dostawy|w magazynie dostawy gdy stan dodatni|we wszystkich magazynach|w tych magazynach gdzie "
      "stan dodatni"),
    D("ZakupyTypDokPrzeceny", "Dokument przeceny z dostawy", "zamrożenie przeceny|przecena"),
    D("ZakupyEdycjaMarzy", "Edycja marży na dostawie", "brak|tymczasowa|z zapisem do karty towaru"),
    D("NowaPZMPPropozycjaPrzeceny", "Propozycja przeceny na nowym dokumencie PZ/MP", NT),
    D("PoprawaPZMPPropozycjaPrzeceny", "Propozycja przeceny w poprawie dokumentu PZ/MP",
      "nie|pytać|tak|zawsze w poprawie i na nowym dokumencie"),
    D("PrzecenyZDostawIloscAktualna", "Ilość na przecenach z dostaw",
      "sprzed zapisu dostawy|aktualne pomniejszone o dostawę"),
    D("PrzecenyAktualizacjaCenSprzedazy", "Przeceny aktualizują ceny sprzedaży", NT),
    D("PrzecenyWielokrotnieTenSamTowar", "Ten sam towar wielokrotnie na przecenie",
      "niedozwolony|dozwolony|ostrzeżenie"),
    D("PrzecenyTylkoStanyDodatnie", "Stany towarów na przecenach",
      "nieujemne (zerowanie stanów ujemnych)|tylko dodatnie|wszystkie"),
    D("PrzecenyVatOdWartosci", "VAT na przecenach liczony od", "ceny|wartości"),
    D("PrzecenyPodatekOdBrutto", "Podatek na przecenach liczony od", "netto|brutto"),
    D("AktualizacjaCenyHurtowej", "Aktualizacja ceny hurtowej", "nie|razem z detaliczną"),
    D("AktualizacjaCenyNocnej", "Aktualizacja ceny nocnej", "nie|razem z detaliczną"),
    D("ZakupyCenySpZEDI", "Ceny sprzedaży z plików EDI",
      "nie importować|import + potwierdzanie zmian|import bez potwierdzania"),
    D("ZakupyZmianaCenyZakZEDI", "Zmiana ceny zakupu z pliku EDI",
      "nie zmieniać ceny sprzedaży|proponować nową cenę sprzedaży|zmieniać cenę sprzedaży bez pytania"),
    D("ZakupyAutomatEDI", "Automatyczny import dostaw EDI", NT),
    D("EtykietaGdyNowyTowar", "Etykieta dla nowego towaru z dostawy", NT),
    D("EtykietaGdyZmianaCeny", "Etykieta przy zmianie ceny z dostawy", NT),
    D("ZamowieniaEdycjaCeny", "Edycja ceny na zamówieniach", NT),
    D("BlokadaWielkosciZDostawyNaRozbieznosci", "Blokada ilości z dostawy na rozbieżności", NT),
    D("BlokadaDostawcowNaDostawach", "Blokada dostawców na dostawach", "brak blokady|ostrzeżenie|zakaz"),
    D("BlokadaDostawcowNaZamowieniach", "Blokada dostawców na zamówieniach", "brak blokady|ostrzeżenie|zakaz"),
    D("BlokadaCenyZakupuNaDostawach", "Blokada ceny zakupu na dostawach",
      "brak blokady|ostrzeżenie|zakaz|automatyczna rozbieżność|pozwól zamrozić"),
    E("ZakupyPodatekVatRR", "Stawka zwrotu podatku dla rolników ryczałtowych", mesUpDown, &PodatekRR, 5),
    E("ZakupyEdycjaFunduszuPromocji", "Edycja funduszu promocji na dostawie", mesDrop, &Rozwijana, -1, true, NT),
    D("ZwDostModyfikujeCeneMag", "Zwrot dostawy", "nie modyfikuje cen magazynowych|modyfikuje ceny magazynowe"),
    D("RozbDostModyfikujeCeneMag", "Rozbieżności dostaw", "nie modyfikują cen magazynowych|modyfikują ceny magazynowe"),
    D("WymianaTowModyfikujeCeneMag", "Wymiana towaru", "nie modyfikuje cen magazynowych|modyfikuje ceny magazynowe"),
    D("ObrOpakModyfikujeCeneMag", "Obroty opakowań", "nie modyfikują cen magazynowych|modyfikują ceny magazynowe"),
    D("KorDostAnalizaJuzWpisanych", "Korekta dostawy",
      "jak na dostawie|uwzględnić wcześniejsze zwroty / rozbieżności"),
    D("CenaDetNaZwIRozbZDostawy", "Cena detaliczna na zwrotach i rozbieżnościach",
      "bieżąca z karty towaru|przepisana z korygowanej pozycji dostawy"),
    D("ZakupyAnalizaKontraktow", "Analiza kontraktów na dostawach",
      "nie analizować|ostrzegać przy przekroczeniu ustalonej ceny|blokada przekroczenia ustalonej ceny|ostrzeżenie i "
      "automatyczna korekta"),
    D("PropozycjaRozpakowaniaKartonow", "Propozycja rozpakowania kartonów", NT),
    D("ZakupyKontrolaIlosciZwracanej", "Kontrola ilości zwracanej", NT),
    D("BlokadaCenySprzedazyZwrotIRozbieznosc", "Cena sprzedaży na zwrotach i rozbieżnościach zmienna", "tak|nie"),
    D("IloscZDostawyPaliwaWPozycjach", "Ilość z dostawy paliwa w pozycjach", "w temp. 15°C|w temp. pomiaru"),
    D("WydrukPrzecenyPoDostawie", "Wydruk przeceny po dostawie",
      "nie drukować|pytać|drukować bez pytania|drukować bez pytania i podglądu"),
    D("DostawyWDrodze", "Dostawy \"w drodze\"",
      "wyłączone|nowy dokument domyślnie zatwierdzony|nowy dokument domyślnie w drodze"),
    D("ZatwierdzacNoweDostawyNieWDrodze", "Zatwierdzać nowe dostawy nie będące \"w drodze\"",
      "nie (w poprawie można je zmienić na \"w drodze\")|tak (zapisanych jako \"zatwierdzone\" nie można już wycofać "
      "na \"w drodze\")"),
    E("PrezentowacIloscZamNaPZMP", "Prezentować ilość zamówioną na PZ/MP", mesDrop, &Rozwijana, -1, true, NT),

    // CfgSprzedaz
    D("SprzedazPodatekOdBrutto", "Podatek na sprzedaży liczony od", "ceny netto|ceny brutto"),
    D("SprzedazWZBezPytania", "WZ do faktury bez pytania", NT),
    D("SprzedazAutoObrOpak", "Automatyczny obrót opakowań", NT),
    D("SprzedazDaneWartoscioweNaWZ", "Dane wartościowe na WZ", NT),
    D("SprzedazWielokrotnieTenSamTowar", "Ten sam towar wielokrotnie na sprzedaży",
      "niedozwolony|dozwolony|ostrzeżenie"),
    D("SprzedazZbijacPozycjeNaFakturze", "Zbijanie pozycji na fakturze", "tylko z tą samą ceną|zawsze|nigdy"),
    D("SprzedazZbijacPozycjeParagonu", "Zbijanie na zwrocie / fakturze pozycji z paragonów", NT),
    D("SprzedazPrzyBrakuTowaru", "Sprzedaż przy braku towaru", NT),
    D("SprzedazWCenieZakupu", "Sprzedaż w cenie zakupu", NT),
    D("ZwParTylkoInfo", "Zwrot paragonu",
      "dokument przychodowy - zwroty towarów|tylko potwierdza zwrot na kasie|dokument przychodowy - uznane "
      "reklamacje|dokument przychodowy - oczywiste pomyłki w ewidencji"),
    D("SprzedazPrzekroczenieKredytu", "Przekroczenie kredytu kupieckiego",
      "nie sprawdzać|ostrzeżenie|tylko sprzedaż gotówkowa|blokować sprzedaż"),
    D("SprzedazPrzekroczenieTerminu", "Przekroczenie terminu płatności",
      "nie sprawdzać|ostrzeżenie|tylko sprzedaż gotówkowa|blokować sprzedaż"),
    D("SprzedazDoliczacDoKredytuLuzneWZki", "Doliczać do kredytu luźne WZ-ki", NT),
    D("SprzedazDoliczacDoKredytuLuzneProFormy", "Doliczać do kredytu luźne pro formy", NT),
    D("SprzedazOstatniaCena", "Podpowiadać ostatnią cenę sprzedaży", NT),
    D("SprzedazRabatProducenta", "Rabat producenta", NT),
    D("SprzedazRabatTowaru", "Rabat towaru", NT),
    D("SprzedazStalaCena", "Stała cena dla kontrahenta", NT),
    E("SprzedazRabatZaGotowke", "Dodatkowy rabat za zapłatę gotówką", mesUpDown, &RabatKth),
    D("SprzedazSpOpakNaFaktKli", "Wciągać sprzedaż opakowań na fakturę do paragonu", NT),
    D("SprzedazSpOpakNaZwPar", "Wciągać sprzedaż opakowań na zwrot do paragonu", NT),
    D("SprzedazOknoImportParagonu", "Okno importu paragonu",
      "nie wyświetlać|bez możliwości wyboru pozycji|z możliwością wyboru pozycji"),
    D("SprzedazUbytki", "Ubytki na sprzedaży", "nie|tylko suma dla dokumentu|zapis w każdej pozycji"),
    D("SprzedazPojemniki", "Pojemniki na sprzedaży", NT),
    D("SprzedazWyborTary", "Wybór tary",
      "brak obsługi listy|lista tar w Opis 1|lista tar w Opis 2|lista tar w Opis 3|lista tar w Opis 4"),
    D("SprzedazSzybka", "Szybka sprzedaż", NT),
    D("SprzedazProFormaBlokujeStany", "Pro forma blokuje stany", NT),
    D("ZbijanieSpDetJak", "Zbijanie sprzedaży detalicznej", "wyłączone|dzienne|tygodniowe"),
    E("ZbijanieSpDetOdDaty", "Zbijanie sp. det. od dnia", mesCalendar, &OdDaty, -1, false),
    E("ZbijanieSpDetDoMagazynu", "Zbijanie sp. det. do magazynu", mesButton, &DoMagazynu, -1, false),
    D("ZbijanieSpDetReplikacja", "Zbijanie sp. det. z replikacji", "z całej bazy|do dzisiaj|do wczoraj"),
    E("SprzedazRozneCenyNaSklepy", "Różne ceny na sklepy (zdalne zarządzanie cenami)", mesDrop, &ZdalneCeny, -1, false,
      NT),
    E("SprzedazMWSpCenaWgMagazynu", "Ceny na MW w cenach sprzedaży (przy zdalnym zarządzaniu cenami)", mesDrop,
      &ZdalneCeny, -1, false, "ceny wspólne|ceny wg magazynu|ceny wg sklepu - odbiorcy albo wg magazynu"),
    D("SprzedazBuforowacCenyNaSklepy", "Buforować ceny na sklepy", NT),
    E("SprzedazRolaKasjera1", "Nazwa roli kasjera 1", mesEdit, &Zwykla),
    E("SprzedazRolaKasjera2", "Nazwa roli kasjera 2", mesEdit, &Zwykla),
    E("SprzedazRolaKasjera3", "Nazwa roli kasjera 3", mesEdit, &Zwykla),
    E("SprzedazRolaKasjera4", "Nazwa roli kasjera 4", mesEdit, &Zwykla),
    D("SprzedazPrzydzialKasjerowDoKas", "Przydział kasjerów do kas",
      "nie, wszyscy kasjerzy na wszystkich kasach|tak, zgodność numeracji kasjerów na kasach|tak, różna numeracja "
      "kasjerów na kasach"),
    E("SprzedazRozliczacMinutPrzedZmKas", "Do ilu minut przed zmianą kasjera rozliczać paragony", mesEdit, &GoraDol,
      3),
    E("SprzedazRozliczacMinutPoZmKas", "Do ilu minut po zmianie kasjera rozliczać paragony", mesUpDown, &GoraDol, 3),
    D("SprzedazRozliczacAutomatycznieZmKas", "Automatyczne rozliczanie zmian kasjerów",
      "nie|tak i nie ustawiać kwot końcowych|tak i ustawić kwoty końcowe wg transakcji"),
    D("SprzedazRozbicieNaBony", "Rozbicie zapłaty na bony", NT),
    D("SprzedazRozbicieNaKarty", "Rozbicie zapłaty na karty", NT),
    D("SprzedazPrzelicznik", "Obsługa kodów zgrzewek na sprzedaży", NT),
    D("SprzedazRabatTylkoDlaCenyOtwartej", "Rabat na sprzedaży", "bez ograniczeń|tylko dla towarów z ceną otwartą"),
    E("SprzedazCzasNaReklamacje", "Ilość dni na rozpatrzenie reklamacji", mesUpDown, &GoraDol),
    D("SprzedazLuzneFakturyKorygujace", "Luźne faktury korygujące", NT),
    D("SprzedazZamOdbDoWieluMag", "Zamówienia odbiorców do wielu magazynów",
      "nie|tak, pokaz nowe dokumenty na zakładkach|tak, zapisz nowe dokumenty bez pokazywania"),
    D("SprzedazBlokadaCenySp", "Blokada ceny sprzedaży poniżej ceny", "brak|ewidencyjnej|magazynowej|minimalnej"),
    D("SprzedazZamOdbKopiaKontrDoPar", "Kontrahent zamówienia odbiorcy na paragonie w",
      "brak|Tekst 1|Tekst 2|Tekst 3|Tekst 4|Tekst 5|Tekst 6|Tekst 7|Tekst 8|Tekst 9|Tekst 10"),
    D("SprzedazKartaPrzewozuDaneKierowcyINrRej", "Dane kierowcy i nr rej. na karcie przewozu", "tak|nie|ostrzeżenie"),
    D("SprzedazAutoReceptury", "Tworzyć dokumenty receptur przy sprzedaży", Receptury),
    D("SprzedazKrajNaFakturachWalutowych", "Kraj na fakturach walutowych", "bez wyboru|nie wymagany|wymagany"),

    // CfgDrukFisk
    D("DrukFiskOnline", "Praca z drukarką fiskalną", "offline|online"),
    D("DrukFiskSzybkaSprzedaz", "Szybka sprzedaż na drukarce fiskalnej", NT),
    D("DrukFiskZapisZamykaParagon", "Zapis zamyka paragon", NT),
    D("DrukFiskWymusKwoteZaplaty", "Kwota zapłaty za paragon", "automatycznie|wymuś wpisanie"),
    D("DrukFiskRabatNaOpak", "Rabat na opakowania na paragonie", NT),
    D("DrukFiskPrzydzialAsortymentow", "Przydział asortymentów do drukarki fiskalnej", NT),
    D("DrukFiskKarty2011ymmkkkkrx", "Obsługa kart 2011ymmkkkkrx", NT),
    D("DrukFiskKarty99kkkkkkymmrx", "Obsługa kart 99kkkkkkymmrx", NT),
    D("DrukFiskKarty993kkkkkkkkrx", "Obsługa kart 993kkkkkkkkrx", NT),
    D("DrukFiskKarty99ppkkkkkkkrx", "Obsługa kart 99ppkkkkkkkrx", NT),
    D("DrukFiskKarty99kkkkkkkkkrx", "Obsługa kart 99kkkkkkkkkrx", NT),
    E("DrukFiskSiecNaKarcie1", "Identyfikator sieci (pp) 1", mesUpDown, &SiecNaKarcie, 2),
    E("DrukFiskSiecNaKarcie2", "Identyfikator sieci (pp) 2", mesUpDown, &SiecNaKarcie, 2),
    D("DrukFiskSprawdzacSumeKarty", "Sprawdzać cyfrę kontrolną EAN karty rabatowej", NT),
    D("DrukFiskSkanKartyWszedzie", "Wprowadzanie kodu karty",
      "tylko w oknie \"Wpisz kod karty\"|również tam, gdzie kod towaru"),
    D("DrukFiskKartyDowolne", "Dowolny format karty", NT),
    D("DrukFiskWdPar", "Wydruk WZ-ki paragonowej (tylko w trybie offline)",
      "nie|tak, bez zamknięcia zakładki|tak i zamyka zakładkę"),
    D("DrukFiskWdParDowolnie", "WZ-ka paragonowa na dowolnym stanowisku", NT),
    D("DrukFiskWydrukSys", "Wydruk zamówienia na drukarce dokumentów",
      "nie|tylko w przeglądaniu paragonu|pytać po zapisie paragonu|bez pytania po zapisie paragonu"),
    D("DrukFiskDwaParagony", "Równoczesna zapłata za 2 paragony",
      "nigdy|pytać kiedy 2 otwarte|zawsze kiedy 2 otwarte"),
    E("DrukFiskDodFPlat", "Dodatkowa forma płatności", mesEdit, &Zwykla, 10),
    D("DrukFiskCzeki", "Zapłata czekami", NT),
    D("DrukFiskKarty", "Zapłata kartą płatniczą", NT),
    D("DrukFiskBony", "Zapłata bonami", NT),
    D("DrukFiskWaluta", "Zapłata walutą", NT),
    D("DrukFiskGotowka", "Zapłata gotówką", NT),
    D("DrukFiskResztaDodFPlat", "Wydawać resztę z dodatkowej formy płatności", NT),
    D("DrukFiskResztaCzeki", "Wydawać resztę z czeków", NT),
    D("DrukFiskResztaKarty", "Wydawać resztę z karty płatniczej", NT),
    D("DrukFiskResztaBony", "Wydawać resztę z bonów", NT),
    D("DrukFiskPrzelicznik", "Obsługa kodów zgrzewek na paragonach", NT),
    D("DrukFiskZmianaMagazynu", "Magazyn dla transakcji druk-fiska", "wg ustawień drukarki fiskalnej|można zmieniać"),
    D("DrukFiskRabatZKartyOsobno", "Rabat z ręki i z karty stałego klienta", "razem|osobno"),
    D("DrukFiskPoziomCen", "Domyślny poziom cen w druk-fisk", "cena detaliczna|cena hurtowa|cena dodatkowa|cena nocna"),
    D("DrukFiskAutoReceptury", "Tworzyć dokumenty receptur przy sprzedaży w Drukfisku", Receptury),

    // CfgUrzadzenia
    E("ZSKTylkoSprawdzarki", "Serwer Kasowy obsługuje", mesDrop, &TylkoSprawdzarki, -1, false,
      "kasy, wagi, sprawdzarki cen i liczniki klientów|tylko online'owe sprawdzarki cen i liczniki klientów"),
    E("ZSKZachowacZakonczonychDobrze", "Ile zachować zleceń dobrze zakończonych (każde urządzenie)", mesUpDown,
      &ZakresOd1, 4),
    E("ZSKZachowacZakonczonychZle", "Ile zachować zleceń zakończonych z błedami (każde urządzenie)", mesUpDown,
      &ZakresOd1, 4),
    D("ZSKNowyUtargZastepujeStary", "Przy imporcie wcześniejszy dokument utargu jest",
      "anulowany i jest tworzony kolejny dokument|zastępowany nowym dokumentem"),
    E("ZSKAdresBazyMSSQLKonfigKas", "Adres serwera bazy TRV 7.3 dla zapisu konfiguracji kas (adres:port)", mesEdit,
      &Zwykla),
    D("ZSKRecepturyPrzyImporcie", "Tworzyć dokumenty receptur przy imporcie sprzedaży z kas", Receptury),
    E("ZSKSekundNaPotwierdzenieZlecenia", "Po jakim czasie [s] sygnalizować niepotwierdzone zlecenia S.K.", mesUpDown,
      &GoraDol, 3),
    E("ZSKMinutNaRozpoczecieZlecenia", "Po jakim czasie [min] sygnalizować niepodjęte zlecenia S.K.", mesUpDown,
      &GoraDol, 3),
    E("ZSKMinutDoUbiciaZlecenia", "Po jakim czasie [min] wycofywać niepodjęte zlecenia S.K.", mesUpDown, &GoraDol, 3),
};

// Renormalises: the decoded integer written back through the encode.
void Renormalizuj(TMCfgParam* p) { p->SetAsInteger(p->GetAsInteger()); }

// The button handlers multiply their unit by this sign, for example 0.01 for percents and 100 for
// the flat-rate farmers' VAT.
int Krok(bool Down) { return Down ? -1 : 1; }

// The typed whole number (one that cannot be read keeps the value; an empty
// text gives pusty), renormalised by the decode.
void UstawWpisanaLiczbe(TMCfgParam* p, const AnsiString& tekst, int pusty) {
  // Trimming comes before the test for empty, so a text of spaces counts as blank. The callers
  // differ in pusty: the general up-down setting passes its current value, CfgParamsIntSetText 0
  // and the PLU offset 1.
  const AnsiString t = Trim(tekst);
  // With 8 stored and pusty 1, "12" gives 12, "abc" gives 8 again and "" gives 1. The current
  // value is read before the write, so the fallback is the old one.
  p->SetAsInteger(t.empty() ? pusty : StrToIntDef(t, p->GetAsInteger()));
  Renormalizuj(p);
}

// One hook for each kind of list, indexed by the numeric value of TListaUstawien. The hooks are
// shared by the whole program, not held per data module. A further kind in the enumeration needs a
// larger array, or the index would run past its end.
TTRVZaczep<TTworzenieListyUstawien> TworzenieList[3];

// Returns a reference so that setting a maker and calling it work on the same hook; a copy would
// lose the maker that was set.
TTRVZaczep<TTworzenieListyUstawien>& TworzenieListy(TListaUstawien rodzaj) {
  return TworzenieList[static_cast<int>(rodzaj)];
}

// A list made ready: made by its folder's hook and refreshed on first use;
// a failed refresh frees it and raises.
TDmTRVListaElementow* PrzygotujListe(TDmTRVWDWykazy* wykazy, TListaUstawien rodzaj, TDmTRVListaElementow*& lista) {
  // lista is a reference to the data module's own field, so a list made once is returned as it is,
  // with no second refresh. Rows added to the database later do not appear through this path.
  if (lista) return lista;
  const TTworzenieListyUstawien& tworzenie = TworzenieListy(rodzaj)();
  // Tested before the call, because a hook may have no maker set. The display handlers turn this
  // exception into "?", while the button handlers let it through to the user interface.
  if (!tworzenie) throw Exception("Lista wyboru jest niedostępna");
  // Held in a local until the refresh succeeds, so the caller's field does not point to a
  // half-ready list.
  TDmTRVListaElementow* nowa = tworzenie(wykazy);
  try {
    nowa->Odswiez();
  } catch (...) {
    // The field has not been assigned yet, so nothing else would free the new module. As the field
    // stays null, the next call makes and refreshes a list from the start.
    FreeDataModule(nowa);
    throw;
  }
  // From here on the list counts as ready, and later calls leave at the first test.
  lista = nowa;
  return lista;
}

// The description of the row with that id; "" below 0, "?" for an id the
// list does not have or a list that cannot be made ready.
AnsiString OpisId(int id, const std::function<TDmTRVListaElementow*()>& przygotuj) {
  // A negative id, such as the -1 written for "no choice", returns before przygotuj is called.
  // Showing a setting that is not set therefore does not load the list.
  if (id < 0) return "";
  TDmTRVListaElementow* lista = nullptr;
  try {
    // The list comes through a callback, not as a pointer, so that loading happens inside this try
    // block and its failure can be caught.
    lista = przygotuj();
  } catch (const std::exception&) {
    // Text handlers run while the grid is drawn or edited, so a list that fails to load ends as a
    // mark in the cell and not as an exception.
    return "?";
  }
  // The search has to come before the description: GetOpisPelny takes no id and reads the row on
  // which the search has left the list.
  if (!lista->Znajdz(id, -1)) return "?";
  AnsiString opis;
  lista->GetOpisPelny(opis);
  return opis;
}

}  // namespace

void TDmTRVWDWykazy::UstawWygladUstawien() {
  // Applies the whole table to these five groups in one call. A group with rows in Wyglad must be
  // named here to get its look. Group Inne is not among them, although the handler for its unit
  // setting is defined further down.
  UstawWyglad(this, {CfgWykazy, CfgZakupy, CfgSprzedaz, CfgDrukFisk, CfgUrzadzenia}, Wyglad);
}

// Meant to be called before the lists are first used: PrzygotujListe keeps a list it has made, so
// a maker set later affects just the lists that do not exist yet.
TTworzenieListyUstawien UstawListeUstawien(TListaUstawien lista, TTworzenieListyUstawien tworzenie) {
  return TworzenieListy(lista).Ustaw(std::move(tworzenie));
}

// Unlike PrzygotujListe, this makes a new list on each call, does not refresh it and stores the
// pointer nowhere. Refreshing and freeing it are up to the caller.
TDmTRVListaElementow* UtworzListeUstawien(TListaUstawien lista, TDmTRVWDWykazy* wykazy) {
  const TTworzenieListyUstawien& tworzenie = TworzenieListy(lista)();
  if (!tworzenie) throw Exception("Lista wyboru jest niedostępna");
  return tworzenie(wykazy);
}

// Passes the field itself by reference, which is what makes the list last between calls. The
// display and the buttons of the warehouse settings all work on this one list, so they also share
// its current row.
TDmTRVListaElementow* TDmTRVWDWykazy::PrzygotujListeMagazynow() {
  return PrzygotujListe(this, TListaUstawien::Magazyny, ListaMagazynow);
}

TDmTRVListaElementow* TDmTRVWDWykazy::PrzygotujListeAsortymentow() {
  return PrzygotujListe(this, TListaUstawien::Asortymenty, ListaAsortymentow);
}

TDmTRVListaElementow* TDmTRVWDWykazy::PrzygotujListeJednostek() {
  return PrzygotujListe(this, TListaUstawien::Jednostki, ListaJednostek);
}

// Gives one name per id, joined with ";". With ids for "kg" and for a unit that is not in the
// list, the result is "kg;?". An empty list of ids gives an empty text. lista must not be null
// once there is an id to look up.
AnsiString NazwyJednostekZListyIdow(TDmTRVListaElementow* lista, const AnsiString& idy) {
  TVelSetOfIntegers zbior;
  ParsujListeIdow(&zbior, idy);
  AnsiString nazwy;
  for (int i = 0; i < zbior.GetCount(); ++i) {
    if (i > 0) nazwy += ";";
    // Set anew on each pass. Declared outside the loop, it would still hold the previous unit's
    // name when an id is not found.
    AnsiString nazwa = "?";
    // As in OpisId, the search moves the list to the row and GetOpis then reads that row, so the
    // list's position changes as a side effect.
    if (lista->Znajdz(zbior.GetValues(i), -1)) lista->GetOpis(nazwa);
    nazwy += nazwa;
  }
  return nazwy;
}

// DisplayText tells the two uses of a text apart: true for the cell as shown, where units and
// hints may be added, false for the text put into the editor, which the matching set handler must
// be able to read back.
#define TRV_TEKST(nazwa) void TDmTRVWDWykazy::nazwa(TMCfgParam* Sender, AnsiString& Text, bool DisplayText)
// DropPos is the position chosen in the drop list. Handlers that rely on it check its range first,
// since a text that was not picked from the list has no usable position.
#define TRV_USTAW(nazwa) void TDmTRVWDWykazy::nazwa(TMCfgParam* Sender, const AnsiString& Text, int DropPos)
// Down gives the direction for settings that step; handlers that open a selection window ignore
// it.
#define TRV_PRZYCISK(nazwa) void TDmTRVWDWykazy::nazwa(TMCfgParam* Sender, bool& Down)

// ------------------------------------------------------------------ drop lists

TRV_TEKST(CfgParamsReadOnlyDropGetText) {
  (void)DisplayText;
  // The stored integer is the position in the parameter's own drop list, so the text depends on
  // that list being filled.
  const TStringList* lista = Sender->GetDropList();
  const int n = lista->GetCount();
  // The empty list is handled first because std::clamp needs its lower bound not above the upper
  // one, and n - 1 would be -1. A value outside the list shows the nearest entry: 5 with two
  // choices shows the second. The stored value itself stays 5.
  Text = n == 0 ? AnsiString() : lista->GetStrings(std::clamp(Sender->GetAsInteger(), 0, n - 1));
}

TRV_USTAW(CfgParamsReadOnlyDropSetText) {
  (void)Text;
  // The position alone is stored and the text ignored. A position outside the list changes
  // nothing; it is not pulled to the nearest entry as on display.
  if (DropPos >= 0 && DropPos < Sender->GetDropList()->GetCount()) Sender->SetAsInteger(DropPos);
}

TRV_USTAW(CfgDrukFiskParamsRegulyRabatoweSetText) {
  (void)Text;
  // The two allowed positions are written out here and do not follow the length of the list, so a
  // third choice would be ignored until this test is extended.
  if (DropPos == 0 || DropPos == 1) Sender->SetAsInteger(DropPos);
}

// ------------------------------------------------------------------ whole numbers

TRV_PRZYCISK(CfgParamsUpDownBtnClick) {
  // Steps from the text of the value, not from the decoded integer. A text that is no whole number
  // counts as 0, so a press up gives 1 and a press down -1 before renormalising.
  Sender->SetAsInteger(StrToIntDef(Trim(Sender->GetValue()), 0) + Krok(Down));
  // The step itself has no limits. Reading the value back through the decode applies those the
  // parameter has, and the result is what stays stored.
  Renormalizuj(Sender);
}

TRV_USTAW(CfgParamsUpDownSetText) {
  (void)DropPos;
  // Passing the current value as the one for blank text means that clearing the editor keeps the
  // setting instead of setting it to 0.
  UstawWpisanaLiczbe(Sender, Text, Sender->GetAsInteger());
}

TRV_TEKST(CfgParamsIntGetText) {
  (void)DisplayText;
  // Shows the decoded integer, so the user sees the value after the parameter's own decoding and
  // not the raw stored text.
  Text = IntToStr(Sender->GetAsInteger());
}

TRV_USTAW(CfgParamsIntSetText) {
  (void)DropPos;
  // Here a blank text does mean a number, 0, unlike in CfgParamsUpDownSetText. An unreadable one
  // still keeps the current value.
  UstawWpisanaLiczbe(Sender, Text, 0);
}

TRV_TEKST(CfgParamsIleDniGetText) {
  // On display 1 gives "1 dzień" and other numbers take "dni", as in "0 dni" or "14 dni". The
  // editor gets the number without the word, so it can be parsed again.
  const int n = Sender->GetAsInteger();
  Text = IntToStr(n);
  if (DisplayText) Text += n == 1 ? " dzień" : " dni";
}

// Starts from the decoded integer and writes the step without renormalising, so no range is
// applied here. The HZC period forwards to this handler and relies on its decode for the bounds.
TRV_PRZYCISK(CfgZSKZakresOd1BtnClick) { Sender->SetAsInteger(Sender->GetAsInteger() + Krok(Down)); }

TRV_TEKST(CfgZSKZakresOd1GetText) { CfgParamsIntGetText(Sender, Text, DisplayText); }

TRV_USTAW(CfgZSKZakresOd1SetText) {
  (void)DropPos;
  const AnsiString t = Trim(Text);
  // A blank text leaves the parameter untouched, with no write at all. An unreadable one writes
  // the current decoded integer back, which gives the same number but is a write.
  if (!t.empty()) Sender->SetAsInteger(StrToIntDef(t, Sender->GetAsInteger()));
}

// ------------------------------------------------------------------ amounts and percents

TRV_TEKST(CfgParamsKwotaGetText) {
  // DisplayText is passed on, so the amount itself may be formatted differently in the cell and in
  // the editor. The currency is added to the cell only, which keeps it out of the text that
  // CfgParamsKwotaSetText parses.
  Text = KwotaNaTekst(DisplayText, Sender->GetAsExtended());
  if (DisplayText) Text += " zł";
}

TRV_USTAW(CfgParamsKwotaSetText) {
  (void)DropPos;
  // Amounts below zero become 0, so "-5" stores 0. The type is spelled out because std::max takes
  // both arguments as one type and 0 is an int.
  Sender->SetAsExtended(std::max<long double>(KwotaZTekstu(Text), 0));
}

TRV_TEKST(CfgParamsRabatKthGetText) {
  TTRVRabatKontrahenta rabat;
  rabat.SetWartosc(Sender->GetAsExtended());
  // The parameter holds a fraction and the text is in percent; TTRVRabatKontrahenta converts
  // between them here and in the set handler, so both follow the same rules.
  Text = DisplayText ? rabat.GetTekstZProcentem() : rabat.GetTekst();
}

TRV_USTAW(CfgParamsRabatKthSetText) {
  (void)DropPos;
  TTRVRabatKontrahenta rabat;
  const AnsiString t = Trim(Text);
  // A blank text skips the parsing, and what gets stored is the value of a newly constructed
  // TTRVRabatKontrahenta. So clearing the editor resets the discount; it does not keep the old
  // one.
  if (!t.empty()) rabat.SetTekst(t);
  Sender->SetAsExtended(rabat.GetWartosc());
}

TRV_PRZYCISK(CfgParamsRabatKthBtnClick) {
  // From the whole percent below, one percent up or down.
  const long double x = TxfTools::Round(Sender->GetAsExtended(), 2) + Krok(Down) * 0.01L;
  TTRVRabatKontrahenta rabat;
  // One percent is 0.01 of the stored value: from 0.05 a press gives 0.06 or 0.04. Rounding again
  // after the step removes the small residue that adding 0.01 can leave in floating point. The
  // result still passes through the discount type before it is stored.
  rabat.SetWartosc(TxfTools::Round(x, 2));
  Sender->SetAsExtended(rabat.GetWartosc());
}

TRV_TEKST(CfgParamsMarginesZmianGetText) {
  TTRVMarginesZmianyCen margines;
  const long double x = Sender->GetAsExtended();
  margines.SetWartosc(x);
  Text = DisplayText ? margines.GetTekstZProcentem() : margines.GetTekst();
  // Zero is a special value that switches the check off, so it is replaced by words. The parameter
  // named here is the exception and shows its zero as a number.
  if (x != 0 || Sender->HasName("MarginesProcBlokCenyZak")) return;
  // What zero means depends on the setting. In the Wyglad table two rows use this handler: the
  // limit in the goods card reads "<bez limitu>" and the purchase price alarm "<alarm wyłączony>".
  // A new setting of this kind gets the alarm wording unless its name is added here.
  Text = Sender->HasName("WidelkiCenSpWKarcie") ? "<bez limitu>" : "<alarm wyłączony>";
}

TRV_USTAW(CfgParamsMarginesZmianSetText) {
  (void)DropPos;
  TTRVMarginesZmianyCen margines;
  // Unlike the discount handler, this gives blank text to the parser as well, so
  // TTRVMarginesZmianyCen decides what an empty margin means.
  margines.SetTekst(Trim(Text));
  Sender->SetAsExtended(margines.GetWartosc());
}

TRV_PRZYCISK(CfgParamsMarginesZmianBtnClick) {
  TTRVMarginesZmianyCen margines;
  // Adds one percent to the value as it stands, without first rounding to a whole percent as the
  // discount button does: 0.125 goes up to 0.135. Any limits come from the margin type.
  margines.SetWartosc(Sender->GetAsExtended() + Krok(Down) * 0.01L);
  Sender->SetAsExtended(margines.GetWartosc());
}

// ------------------------------------------------------------------ ids picked from lists

TRV_TEKST(CfgWykazyParamsDomyslnyMagazynGetText) {
  (void)DisplayText;
  // Also serves the target warehouse of MM documents and the warehouse for merged retail sales, so
  // a change here shows in all of them. The lambda defers loading the list until OpisId knows that
  // an id is set.
  Text = OpisId(Sender->GetAsInteger(), [this] { return PrzygotujListeMagazynow(); });
}

TRV_TEKST(CfgWykazyParamsDomyslnyAsortymentGetText) {
  (void)DisplayText;
  Text = OpisId(Sender->GetAsInteger(), [this] { return PrzygotujListeAsortymentow(); });
}

TRV_TEKST(CfgWykazyParamsDomyslnaJMGetText) {
  (void)DisplayText;
  Text = OpisId(Sender->GetAsInteger(), [this] { return PrzygotujListeJednostek(); });
}

TRV_PRZYCISK(CfgWykazyParamsDomyslnyMagazynBtnClick) {
  (void)Down;
  // A list that cannot be made ready raises here, before anything is changed, so the user learns
  // why no window opens.
  TDmTRVListaElementow* lista = PrzygotujListeMagazynow();
  const int biezacy = Sender->GetAsInteger();
  // Gives the list the current id before the window opens, so that it can start from the present
  // choice. With nothing set the position is left as the previous use had it.
  if (biezacy >= 0) lista->PozycjaKlucz2 = biezacy;
  bool brak = false;
  int id = -1;
  // The window has an extra choice for "none". When it is taken, brak is true and -1 is stored,
  // which OpisId shows as an empty text. If the window is left without a choice, the setting keeps
  // its value.
  if (lista->WybierzZWyszukaniem(brak, "Brak domyślnego", nullptr, &id)) Sender->SetAsInteger(brak ? -1 : id);
}

namespace {

// Selection with no choice for "none": a setting that goes through here can be changed to another
// id but not cleared. The default assortment and the default unit use it.
void WybierzJeden(TMCfgParam* Sender, TDmTRVListaElementow* lista) {
  const int biezacy = Sender->GetAsInteger();
  if (biezacy >= 0) lista->PozycjaKlucz2 = biezacy;
  int id = -1;
  // id is read only after a confirmed choice, so its starting -1 does not reach the setting when
  // the window is cancelled.
  if (lista->Wybierz(nullptr, &id)) Sender->SetAsInteger(id);
}

}  // namespace

TRV_PRZYCISK(CfgWykazyParamsDomyslnyAsortymentBtnClick) {
  (void)Down;
  WybierzJeden(Sender, PrzygotujListeAsortymentow());
}

TRV_PRZYCISK(CfgWykazyParamsDomyslnaJMBtnClick) {
  (void)Down;
  WybierzJeden(Sender, PrzygotujListeJednostek());
}

// The unit of group Inne: one unit or "Wszystkie".
TRV_PRZYCISK(CfgInneParamsJMSumowanaBtnClick) {
  (void)Down;
  // The same steps as for the default warehouse, on the list of units.
  TDmTRVListaElementow* lista = PrzygotujListeJednostek();
  const int biezacy = Sender->GetAsInteger();
  if (biezacy >= 0) lista->PozycjaKlucz2 = biezacy;
  bool wszystkie = false;
  int id = -1;
  // Here -1 stands for all units together, not for a missing choice as it does in the warehouse
  // setting. Code that reads this parameter has to treat a negative value as "no filter by unit".
  if (lista->WybierzZWyszukaniem(wszystkie, "Wszystkie", nullptr, &id)) Sender->SetAsInteger(wszystkie ? -1 : id);
}

TRV_TEKST(CfgWykazyParamsJMWazoneGetText) {
  // This setting holds several ids in one string, so it is read as text and cannot go through
  // OpisId, which takes a single id.
  const AnsiString idy = Sender->GetAsString();
  TDmTRVListaElementow* lista = nullptr;
  try {
    // A failure leaves lista null and is dropped here, so that drawing the cell does not raise;
    // the branch below then builds a text without names.
    lista = PrzygotujListeJednostek();
  } catch (const std::exception&) {
  }
  if (lista) {
    Text = NazwyJednostekZListyIdow(lista, idy);
  } else {
    // Without the units every id is unknown.
    TVelSetOfIntegers zbior;
    // The ids are still parsed, so that their number stays visible: three ids give "?;?;?". This
    // matches what NazwyJednostekZListyIdow returns when none of them is found.
    ParsujListeIdow(&zbior, idy);
    Text.clear();
    for (int i = 0; i < zbior.GetCount(); ++i) Text += i > 0 ? ";?" : "?";
  }
  // The hint is for the cell only. In the editor an unset list stays empty, so the hint cannot be
  // mistaken for names of units.
  if (DisplayText && Trim(Text).empty()) Text = "<nie wybrane>";
}

TRV_PRZYCISK(CfgWykazyParamsJMWazoneBtnClick) {
  (void)Down;
  TDmTRVListaElementow* lista = PrzygotujListeJednostek();
  TVelSetOfIntegers idy;
  ParsujListeIdow(&idy, Sender->GetAsString());
  // The set carries the current choice into the window and the new one out of it. It is a local
  // copy, so cancelling leaves the stored string as it was. Confirming with nothing marked stores
  // what FormatujListeIdow makes of an empty set.
  if (lista->WybierzWiele(&idy, true)) Sender->SetAsString(FormatujListeIdow(&idy));
}

// ------------------------------------------------------------------ group Wykazy

TRV_TEKST(CfgParamsIleZnakowGetText) {
  const int n = Sender->GetAsInteger();
  Text = IntToStr(n);
  // Polish needs three forms: 1 gives "znak", 3 gives "3 znaki", and 8 or 0 give "znaków". Without
  // DisplayText the number stands alone.
  if (DisplayText) Text += n == 1 ? " znak" : n >= 2 && n <= 4 ? " znaki" : " znaków";
}

TRV_USTAW(CfgParamsPierwszyKodWlasnySetText) {
  (void)DropPos;
  // "0" is stored as 1 and "12345678" as 9999999. A blank or unreadable text falls back to the
  // current number, which passes through the same limits, so a stored value outside them is
  // corrected at this point.
  Sender->SetAsInteger(std::clamp(StrToIntDef(Trim(Text), Sender->GetAsInteger()), 1, 9999999));
}

TRV_TEKST(CfgWykazyParamsDomyslnaStawkaGetText) {
  try {
    // The stored text is turned into a rate and back, so the cell shows the rate in its uniform
    // form however it was written in the setting.
    Text = StawkaVatNaTekst(StawkaVatZTekstu(Trim(Sender->GetAsString()), true), DisplayText);
  } catch (const ETRVWDError&) {
    // A stored text that is not a valid rate gives an empty cell; the stored text itself is not
    // touched.
    Text.clear();
  }
}

TRV_USTAW(CfgWykazyParamsDomyslnaStawkaSetText) {
  (void)DropPos;
  // Stores the form made with DisplayText false, whichever way the rate was typed. There is no
  // catch here as in the display: if the conversion raises, it does so before the write, and the
  // old rate stays.
  Sender->SetAsString(StawkaVatNaTekst(StawkaVatZTekstu(Text, true), false));
}

void TDmTRVWDWykazy::CfgWykazyParamsDomyslnaStawkaPrepareDropList(TMCfgParam* Sender) {
  TTRVStawkiVat stawki;
  // The rates are read from the database on each call, so the list follows changes made to them
  // while the program runs.
  stawki.Wczytaj(Baza);
  TStringList pozycje;
  // Uses the same form as CfgWykazyParamsDomyslnaStawkaSetText stores, so an entry picked from the
  // list and the saved text agree.
  for (int i = 0; i < stawki.GetIlosc(); ++i) pozycje.Add(StawkaVatNaTekst(stawki.GetStawka(i), false));
  Sender->SetDropList(&pozycje);
}

TRV_PRZYCISK(CfgWykazyParamsOffsetPLUBtnClick) {
  // Steps from the decoded integer, while the general up-down button steps from the text of the
  // value. The difference shows when the stored text is not a number: here the decode decides
  // where the step starts.
  Sender->SetAsInteger(Sender->GetAsInteger() + Krok(Down));
  Renormalizuj(Sender);
}

TRV_TEKST(CfgWykazyParamsOffsetPLUGetText) { CfgParamsIntGetText(Sender, Text, DisplayText); }

TRV_USTAW(CfgWykazyParamsOffsetPLUSetText) {
  (void)DropPos;
  // Clearing the editor brings back numbering from 1.
  UstawWpisanaLiczbe(Sender, Text, 1);
}

// The position in the list is what gets stored; this handler has a name of its own so that the
// setting can be bound separately, next to its decode.
TRV_USTAW(CfgWykazyParamsArtykulySetText) { CfgParamsReadOnlyDropSetText(Sender, Text, DropPos); }

// Edited as the ranges from 1 (its own decode bounds it).
TRV_PRZYCISK(CfgWykazyParamsOkresObslugiHZCBtnClick) { CfgZSKZakresOd1BtnClick(Sender, Down); }
TRV_TEKST(CfgWykazyParamsOkresObslugiHZCGetText) { CfgZSKZakresOd1GetText(Sender, Text, DisplayText); }
TRV_USTAW(CfgWykazyParamsOkresObslugiHZCSetText) { CfgZSKZakresOd1SetText(Sender, Text, DropPos); }

// ------------------------------------------------------------------ groups Zakupy and Sprzedaz

TRV_TEKST(CfgZakupyParamsZakupyPodatekVatRRGetText) {
  // The parameter keeps the rate as an integer, which needs the cast to be formatted as a rate.
  // The default sales rate differs: it is kept as text.
  Text = StawkaVatNaTekst(static_cast<StawkaVat>(Sender->GetAsInteger()), DisplayText);
}

TRV_USTAW(CfgZakupyParamsZakupyPodatekVatRRSetText) {
  (void)DropPos;
  // A rate that cannot be converted raises before the write. A converted one still goes through
  // the parameter's decode, which may adjust it, so the stored number can differ from the one
  // typed.
  Sender->SetAsInteger(StawkaVatZTekstu(Text, true));
  Renormalizuj(Sender);
}

TRV_PRZYCISK(CfgZakupyParamsZakupyPodatekVatRRBtnClick) {
  // One press moves the stored integer by 100, for example from 700 to 800 or to 600.
  // Renormalising afterwards applies the limits of the parameter.
  Sender->SetAsInteger(Sender->GetAsInteger() + Krok(Down) * 100);
  Renormalizuj(Sender);
}

TRV_TEKST(CfgSprzedazParamsZbijanieSpDetOdDatyGetText) {
  (void)DisplayText;
  const TDateTime d = Sender->GetAsDateTime();
  // The weekday is added for the reader. This text is not parsed back: the setting has no handler
  // for typed text and its row does not allow typing.
  Text = TdtTools::ToString(d, 1) + " " + TdtTools(d).ToDayOfWeekNamePl();
}

void TDmTRVWDWykazy::CfgSprzedazParamsZbijanieSpDetOdDatySetDateTime(TMCfgParam* Sender, TDateTime DT) {
  // The date is kept as text. DateOf drops the time of day first, then the formatted date is
  // trimmed and cut to at most 8 characters. GetAsDateTime must be able to read the result, as the
  // display and the calendar both rely on it, so the format cannot be changed here alone.
  Sender->SetValue(vcl::utf8::Left(Trim(TdtTools::ToString(DateOf(DT), 13)), 8));
}

void TDmTRVWDWykazy::CfgSprzedazParamsZbijanieSpDetOdDatyPrepareCalendar(TMCfgParam* Sender,
                                                                         TMCalendarData& CalData) {
  // Opens the calendar on the stored date, so confirming it without a change keeps the setting.
  CalData.Date = Sender->GetAsDateTime();
}

TRV_PRZYCISK(CfgSprzedazParamsZbijanieSpDetDoMagazynuBtnClick) {
  (void)Down;
  TDmTRVListaElementow* lista = PrzygotujListeMagazynow();
  // Three cases follow. With a warehouse that is in the list, the press clears it. With -1, or
  // with an id the list no longer has, the press goes straight to the choice, so an outdated id
  // does not cost an extra press.
  const int biezacy = Sender->GetAsInteger();
  // A warehouse that is set is cleared first; the next press picks one.
  if (biezacy >= 0 && lista->Znajdz(biezacy, -1)) {
    // Remembered before the setting is cleared. The list is kept between presses, so the next
    // press can still start from the warehouse that was just removed.
    lista->PozycjaKlucz2 = biezacy;
    Sender->SetAsInteger(-1);
    return;
  }
  int id = -1;
  // Cancelling stores nothing: after a clearing press the setting stays at -1, and an id missing
  // from the list stays as it was.
  if (lista->Wybierz(nullptr, &id)) Sender->SetAsInteger(id);
}

// Shared by the two settings for prices on shops, whose lists differ in length. The check inside
// uses the list of the parameter passed in, so it fits both.
TRV_USTAW(CfgSprzedazParamsZdalneZarzadzanieCenamiSetText) { CfgParamsReadOnlyDropSetText(Sender, Text, DropPos); }

// ------------------------------------------------------------------ groups DrukFisk and Urzadzenia

TRV_PRZYCISK(CfgDrukFiskParamsDrukFiskSiecNaKarcieBtnClick) {
  // The step is written as it is, with no limit and no renormalising, so the parameter has to cope
  // with a value below zero or with too many digits when it is read.
  Sender->SetAsInteger(Sender->GetAsInteger() + Krok(Down));
}

TRV_USTAW(CfgUrzadzeniaParamsZSKTylkoSprawdzarkiSetText) {
  (void)Text;
  const int biezaca = Sender->GetAsInteger();
  // Goes on only for a real change between 0 and 1. Choosing the present value again, a position
  // outside the two, or a stored value other than 0 or 1 ends here without a question.
  if (!((DropPos == 0 && biezaca == 1) || (DropPos == 1 && biezaca == 0))) return;
  const AnsiString pytanie =
      "UWAGA !\r\n"
      "Zmiana sposobu komunikacji z urządzeniami w trakcie transmisji\r\n"
      "może spowodować przerwanie wykonywanych operacji i zgłoszenie błędów.\r\n"
      "Należy wyłączyć wcześniej Serwer Kasowy jeśli był uruchomiony\r\n"
      "i ewentualnie włączyć ponownie po dokonaniu zmiany.\r\n"
      "Zaleca się też ponowne uruchomienie programu Tarvik 7 po zmianie parametru.\r\n"
      "Czy zatwierdzić teraz nową wartość parametru ?";
  // The second button is the default, so pressing Enter at once answers "No". Unless the answer is
  // "Yes", the parameter is not written and the old choice remains.
  if (Application->MessageBox(pytanie, "Zmiana sposobu komunikacji z urządzeniami",
                              MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES)
    Sender->SetAsInteger(DropPos);
}

// ------------------------------------------------------------------ plain reads of two drop lists

void TDmTRVWDWykazy::CfgWykazyParamsArtykulyDecode(TMCfgParam* Sender, TMFieldType DataType, AnsiString& AString,
                                                   int& AInteger, double& AFloat, long double& AExtended,
                                                   TDateTime& ADateTime) {
  // Adds nothing to the default decoding, which fills the output matching DataType. As this runs
  // whenever the parameter is read, a change here would affect the display and the set handler
  // together.
  Sender->DefaultDecode(DataType, AString, AInteger, AFloat, AExtended, ADateTime);
}

void TDmTRVWDWykazy::CfgSprzedazParamsZdalneZarzadzanieCenamiDecode(TMCfgParam* Sender, TMFieldType DataType,
                                                                    AnsiString& AString, int& AInteger,
                                                                    double& AFloat, long double& AExtended,
                                                                    TDateTime& ADateTime) {
  // Bound to both settings that use ZdalneCeny, so a rule added here for one would apply to the
  // other as well unless it checks the name of Sender.
  Sender->DefaultDecode(DataType, AString, AInteger, AFloat, AExtended, ADateTime);
}
