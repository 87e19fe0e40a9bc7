// The settings in a settings grid, continued: the designed display and the
// editors of the groups Firma, Ksiegowosc, Centrala and Inne, and the
// setters of the replication groups, several of which depend on the
// installation's place in the chain and ask before a change that re-sends
// data to the shops.
#include "context/Dwykazy.h"
#include "context/DwykazyObsluga.h"

#include "context/Utrvfpl.h"
#include "controls/Cfgparam.h"
#include "framework/Dtrvelem.h"
#include "framework/Dtrvlist.h"
#include "framework/Utrvwder.h"
#include "framework/Utrvzacz.h"
#include "qx7tools/Tdttools.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/Utf8.h"
#include "vcl/ui/Forms.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

namespace {

using namespace wykazy_obsluga;

// Handler sets are filled by position: display text, text setter, button click, drop-list
// preparation, calendar preparation, date setter, decoder. A nullptr in the middle keeps the later
// handlers in their slots, so dropping one would shift the rest. This set is for a setting that
// the head office may not change: its setter ignores the choice there.
const TObsluga Sklep{&W::CfgParamsReadOnlyDropGetText, &W::CfgSklepParamsSetText};
// The mirror of Sklep: the setter stores the choice in the head office and ignores it elsewhere.
const TObsluga TylkoCentrala{&W::CfgParamsReadOnlyDropGetText, &W::CfgCentralaParamsSetText};
const TObsluga NrSklepu{&W::CfgFirmaParamsNrSklepuGetText, &W::CfgParamsUpDownSetText, &W::CfgParamsUpDownBtnClick};
// There is no text setter here, so the link changes through the button, which picks a contractor
// from a list; the row in the table also switches typing off.
const TObsluga Selmo{&W::CfgFirmaParamsCentralaDlaSelmoGetText, nullptr, &W::CfgFirmaParamsCentralaDlaSelmoBtnClick};
// Shared by the closing date of this installation and the one meant for the shops; both are shown
// and parsed by the same pair of functions.
const TObsluga OkresZamkniety{&W::CfgKsiegowoscParamsKoniecOkresuZamknietegoGetText,
                              &W::CfgKsiegowoscParamsKoniecOkresuZamknietegoSetText};
// Shared by the three settings that impose prices from the goods card, so one confirmation given
// for any of them also covers the other two.
const TObsluga NarzucanieCen{&W::CfgParamsReadOnlyDropGetText, &W::CfgCentralaParamsNarzucacCeneZKartyTowaruSetText};
const TObsluga Franszyza{&W::CfgParamsReadOnlyDropGetText, &W::CfgCentralaParamsCenyZakDlaSklepowFranszyzowychSetText};
const TObsluga BlokadaKth{&W::CfgParamsReadOnlyDropGetText, &W::CfgCentralaParamsBlokadaReplikacjiKthSetText};
// This set and Rozliczenia below belong together: their setters read each other's parameter,
// because the two settings must not both be on.
const TObsluga KopieDokumentow{&W::CfgParamsReadOnlyDropGetText,
                               &W::CfgCentralaParamsDokumentySklepoweDoMagazynowSetText};
const TObsluga Rozliczenia{&W::CfgParamsReadOnlyDropGetText, &W::CfgCentralaParamsRozliczeniaSiecioweSetText};
const TObsluga PowiazaniaTow{&W::CfgParamsReadOnlyDropGetText, &W::CfgCentralaParamsPowiazaniaTowWRepluSetText};
// Uses the same getter and buttons as GoraDol below; the difference is the setter,
// CfgParamsIntSetText instead of CfgParamsUpDownSetText.
const TObsluga IleDniOrvanta{&W::CfgParamsIntGetText, &W::CfgParamsIntSetText, &W::CfgParamsUpDownBtnClick};
const TObsluga HistoriaKursow{&W::CfgCentralaParamsReplikacjaHistoriiKursowGetText, &W::CfgParamsUpDownSetText,
                              &W::CfgParamsUpDownBtnClick};
// The value arrives through the calendar's date setter and no text is parsed back, which is why
// the displayed text can carry the name of the weekday.
const TObsluga ZamowieniaOdDaty{&W::CfgCentralaParamsDokReplikZamNaCentrZamOdDatyGetText,
                                nullptr,
                                nullptr,
                                nullptr,
                                &W::CfgCentralaParamsDokReplikZamNaCentrZamOdDatyPrepareCalendar,
                                &W::CfgCentralaParamsDokReplikZamNaCentrZamOdDatySetDateTime};
const TObsluga Margines{&W::CfgParamsMarginesZmianGetText, &W::CfgParamsMarginesZmianSetText,
                        &W::CfgParamsMarginesZmianBtnClick};
// The decoder is the seventh handler, hence the run of nullptr before it.
const TObsluga Kwota{&W::CfgParamsKwotaGetText, &W::CfgParamsKwotaSetText, nullptr, nullptr,
                     nullptr,                   nullptr,                    &W::CfgParamsKwotaDecode};
const TObsluga OdstepPolaczen{nullptr, &W::CfgCentralaParamsJTrvReplKlientOdstepPolaczenSetText};
// Shows its unit of measure with the same getter as Jednostka below, but has its own button
// handler.
const TObsluga JMSumowana{&W::CfgWykazyParamsDomyslnaJMGetText, nullptr, &W::CfgInneParamsJMSumowanaBtnClick};
const TObsluga Jednostka{&W::CfgWykazyParamsDomyslnaJMGetText, nullptr, &W::CfgWykazyParamsDomyslnaJMBtnClick};
const TObsluga IleDni{&W::CfgParamsIleDniGetText, &W::CfgParamsUpDownSetText, &W::CfgParamsUpDownBtnClick};
// The setter comes from the fiscal printing group, so a change made there for that group's sake
// also affects the loyalty discount row in this table.
const TObsluga Reguly{&W::CfgParamsReadOnlyDropGetText, &W::CfgDrukFiskParamsRegulyRabatoweSetText};
const TObsluga Fifo{&W::CfgParamsReadOnlyDropGetText, &W::CfgInneParamsCenaFifoWCenieMagSetText};
const TObsluga Zdjecie{&W::CfgInneParamsMaxRozmiarZdjeciaReklamacjiGetText, &W::CfgParamsUpDownSetText,
                       &W::CfgParamsUpDownBtnClick};
const TObsluga RaportKasowy{&W::CfgParamsReadOnlyDropGetText,
                            &W::CfgInneParamsSposobLiczeniaRapKasowegoSetText,
                            nullptr,
                            nullptr,
                            nullptr,
                            nullptr,
                            &W::CfgInneParamsSposobLiczeniaRaportuKasowegoDecode};
const TObsluga GoraDol{&W::CfgParamsIntGetText, &W::CfgParamsUpDownSetText, &W::CfgParamsUpDownBtnClick};
// With no text handlers of its own, this setting is changed in the dialog that the button opens.
const TObsluga ZmianaVat{nullptr, nullptr, &W::CfgInneParamsDataZmianyStawekVATBtnClick};
// The entries are built by the drop-list preparation from the payment forms, so the table row
// gives no fixed list. The getter, that preparation and the decoder must agree on the numbering: 0
// means taken from the first document, n means payment form n - 1.
const TObsluga MetodaZaplaty{&W::CfgInneParamsRozlDokDomyslnaMetodaZaplatyGetText,
                             &W::CfgParamsReadOnlyDropSetText,
                             nullptr,
                             &W::CfgInneParamsRozlDokDomyslnaMetodaZaplatyPrepareDropList,
                             nullptr,
                             nullptr,
                             &W::CfgInneParamsRozlDokDomyslnaMetodaZaplatyDecode};
const TObsluga OkresRaportow{&W::CfgInneParamsOkresZamknietyNieDoRuszeniaGetText,
                             nullptr,
                             nullptr,
                             nullptr,
                             &W::CfgInneParamsOkresZamknietyNieDoRuszeniaPrepareCalendar,
                             &W::CfgInneParamsOkresZamknietyNieDoRuszeniaSetDateTime};

// The position in a list is the number stored by the drop-list setters, so here 0 is "nie" and 1
// is "tak".
const char* const NT = "nie|tak";

// A row with a fixed drop list, closed to typing. The entries in lista are separated by '|' and
// their order is part of the stored data: moving or inserting an entry gives a new meaning to
// values already saved. Rows that name no handlers get the plain Rozwijana set.
constexpr TWyglad D(const char* nazwa, const char* tytul, const char* lista, const TObsluga* obsluga = &Rozwijana) {
  return {nazwa, tytul, mesDrop, false, -1, lista, obsluga};
}
// A row without a fixed list, for the other edit styles and for a drop list filled at run time. It
// always names its handlers; allowEdit is switched off for values that come from a button, a
// calendar or a prepared list.
constexpr TWyglad E(const char* nazwa, const char* tytul, TMEditStyle styl, const TObsluga* obsluga,
                    bool allowEdit = true) {
  return {nazwa, tytul, styl, allowEdit, -1, nullptr, obsluga};
}

// One row per setting: parameter name, title, style and handlers. New list entries belong at the
// end of a list, since positions are stored. Some setters also rely on certain positions: 2 in
// PowiazaniaTowWReplu, 0 to 3 in BlokadaReplikacjiKth, 1 in SposobLiczeniaRapKasowego. The two
// rows written out in full combine a drop list with allowed editing, which neither D nor E can
// express.
const TWyglad Wyglad[] = {
    // CfgFirma
    E("Nazwa1", "Nazwa1", mesEdit, &Zwykla),
    E("Nazwa2", "Nazwa2", mesEdit, &Zwykla),
    E("Ulica", "Ulica", mesEdit, &Zwykla),
    E("Kod", "Kod", mesEdit, &Zwykla),
    E("Miasto", "Miasto", mesEdit, &Zwykla),
    E("EMail", "EMail", mesEdit, &Zwykla),
    E("Telefon", "Telefon", mesEdit, &Zwykla),
    E("Fax", "Fax", mesEdit, &Zwykla),
    E("Bank", "Bank", mesEdit, &Zwykla),
    E("Konto", "Konto", mesEdit, &Zwykla),
    E("NIP", "NIP", mesEdit, &Zwykla),
    E("NrSklepu", "Nr sklepu w sieci", mesUpDown, &NrSklepu),
    D("NaliczaniePktLojWCentrali", "Naliczanie punktów lojalnościowych w centrali", NT, &Sklep),
    E("CentralaDlaSelmo", "Centrala dla Selmo", mesButton, &Selmo, false),
    // CfgKsiegowosc
    E("KoniecOkresuZamknietego", "Data końcowa okresu zamkniętego", mesCalendar, &OkresZamkniety),
    E("KoniecOkresuZamknietegoNaSklepach", "Data końcowa okresu zamkniętego dla sklepów", mesCalendar,
      &OkresZamkniety),
    D("NarzucacOkresZamknietyNaSklepy", "Narzucać okres zamknięty na sklepy", NT),

    // CfgCentrala
    D("ReplikacjaKodowWlasnychEAN13", "Replikacja kodów własnych EAN 13", NT),
    D("ReplikacjaKodowWlasnychEAN8", "Replikacja kodów własnych EAN 8", NT),
    D("ReplikacjaKodowKrotkich", "Replikacja kodów krótkich",
      "nie|z pełnego zakresu 0..999999|z zakresu dla ważonych (ustawienia centrali)"),
    D("ReplikacjaKodowWazonych", "Replikacja kodów ważonych", NT),
    D("NarzucacCeneZakZKartyTowaru", "Narzucać cenę zakupu z karty towaru", NT, &NarzucanieCen),
    D("NarzucacCeneMagZKartyTowaru", "Nadpisywać cenę mag. w sklepie z magazynu centrali", NT, &NarzucanieCen),
    D("NarzucacCenySpZKartyTowaru", "Narzucać ceny sprzedaży z karty towaru", NT, &NarzucanieCen),
    E("PrefixCKU", "Przedrostek automatycznego CKU", mesEdit, &Zwykla),
    D("ZakladanieCKUNaDokDostawy", "Zakładanie CKU na dokumentach dostawy",
      "wyłączone|na żądanie, skrótem Alt+C|propozycja przy zapisie nowego dok."),
    D("ReplikacjaAsortymentowDoCentrali", "Replikacja asortymentów do centrali",
      "nowe towary: zawsze do domyślnego asortymentu|nowe towary: znajdź asortyment lub weź domyślny|nowe towary: "
      "znajdź asortyment lub dodaj brakujący|wszystkie towary: znajdź asortyment lub dodaj brakujący"),
    D("ReplikacjaAsortymentowNaSklepy", "Replikacja asortymentów na sklepy",
      "nowe towary: zawsze do domyślnego asortymentu|nowe towary: znajdź asortyment lub weź domyślny|nowe towary: "
      "znajdź asortyment lub dodaj brakujący|wszystkie towary: znajdź asortyment lub dodaj brakujący"),
    D("PrzecenyNaSklepach", "Przeceny na sklepach", "brak|zamrożenia|dokumenty"),
    D("DokumentySklepoweDoMagazynow", "Dodatkowe kopie dokumentów ze sklepów w magazynach centrali", NT,
      &KopieDokumentow),
    D("AktualizacjaStanowMagWgSklepow", "Aktualizacja stanów magazynów wg sklepów", NT),
    D("ReplikacjaParagonow", "Replikacja paragonów",
      "tylko sumaryczne obroty stałych klientów|wszystkie paragony szczegółowe|paragony szczegółowe tylko stałych "
      "klientów"),
    D("OstDostawaWOknieFlag", "Ostatnia dostawa w oknie flag", NT),
    D("PowiazaniaKthWReplu", "Powiązania kontrahentów przy replikacji ze sklepu",
      "nie tworzyć|tylko z istniejącymi|z istniejącymi lub zakładać nowych"),
    D("PowiazaniaKthZJednym", "Powiązania kontrahentów tylko z jednym", NT),
    D("BlokadaReplikacjiKth", "Blokada replikacji kontrahentów do sklepów",
      "bez blokady|wysyłać tylko narzucanych dostawców|wysyłać narz. dostawców i stałych klientów|wysyłać narz. "
      "dostawców i st. klientów bez danych os.",
      &BlokadaKth),
    D("PowiazaniaTowWReplu", "Powiązania towarów przy replikacji ze sklepu",
      "nie tworzyć|tylko z istniejącymi|z istniejącymi lub zakładać nowe|z istniającymi lub zakładać nowe (tylko dla "
      "kodów dozwolonych w konfiguracji)",
      &PowiazaniaTow),
    D("PowiazaniaTowZJednym", "Powiązania towarów tylko z jednym", NT),
    D("PowiazaniaTowPoIndeks1", "Powiązania towarów po indeksie 1", NT),
    D("PowiazaniaTowPoNazwie", "Powiązania towarów po nazwie", NT),
    D("PowiazaniaTowUzupelniacKodyDod", "Uzupełnianie kodów dodatkowych powiązanych towarów",
      "nie modyfikować już istniejących towarów w centrali|tylko przy tworzeniu nowego powiązania|przy każdej "
      "aktualizacji danych towaru ze sklepu"),
    D("OrvantaPorownTowNaSklStanZIstw", "Porównanie towarów na sklepach, stan", "replikowane ze sklepów|z magazynów centrali"),
    E("OrvantaZamRapSprzedIloscDni", "Zamówienia, analiza sprzedaży z ilu ostatnich dni", mesUpDown, &IleDniOrvanta),
    D("RabatyLojalnoscioweWCentrali", "Rabaty lojalnościowe w centrali", NT),
    D("ReplikacjaWykorzystanychLimitow", "Replikacja wykorzystanych limitów", NT),
    D("RaportyWKarcieTowaruWgSklepow", "Raporty w karcie towaru wg sklepów", "nie|tylko w Orvanty|tak"),
    D("UsuwanieTowaruZCKUZeStanemWSklepach", "Usuwanie towaru z CKU ze stanem w sklepach",
      "nie pozwalać|pytać, domyślnie 'nie'|pytać, domyślnie 'tak'|pozwalać bez pytania"),
    D("ReplikacjaStanowMinMaxNaSklepy", "Replikacja stanów min. i max. na sklepy", NT),
    D("CentralaTowaryBezCKU", "Towary bez CKU w centrali", NT),
    D("ReplikacjaWzorcowReceptur", "Replikacja wzorców receptur", NT),
    D("ReplikacjaWzorcowPrzesuniec", "Replikacja wzorców przesunięć",
      "nie|tak|tak, blokada zakładania i modyfikacji na sklepie"),
    D("DokumentyPrzesuniecTylkoZWzorca", "Dokumenty przesunięć tylko z wzorca", NT),
    D("ReplikacjaKursowWalut", "Replikacja kursów walut", NT),
    E("ReplikacjaHistoriiKursow", "Replikować historię kursów [ile dni]", mesUpDown, &HistoriaKursow),
    D("CenyZakDlaSklepowFranszyzowych", "Ceny zakupu przy eksporcie do sklepów franszyzowych",
      "jak dla sklepów własnych|zastąpić cenami sprzedaży", &Franszyza),
    D("ReplikacjaSzabMenDoWlasnych", "Replikacja szablonów menu do sklepów własnych", NT),
    D("ReplikacjaSzabMenDoFranszyzowych", "Replikacja szablonów menu do sklepów franszyzowych", NT),
    D("ReplikacjaTransakcjiStalychKlientow", "Replikacja transakcji stałych klientów", NT),
    D("ReplikacjaRegulPunktowych", "Replikacja reguł punktowych", NT),
    D("SumowaniePunktowWCentrali", "Sumowanie punktów w centrali", NT),
    D("CentralnaObslugaReklamacji", "Centralna obsługa reklamacji", NT, &TylkoCentrala),
    D("NadpisywanieDatyZmianyStawekVat", "Nadpisywanie daty zmiany stawek VAT",
      "nigdy|kiedy w sklepie niewypełniony (uzupełnianie)|kiedy w centrali ustawiony i inny niż w sklepie|zawsze"),
    D("AutomatyczneDokZmianyStawekVat", "Automatyczne dokumenty zmiany stawek VAT",
      "nie|tak, z datą wg konfiguracji centrali lub sklepu|tak, z datą bieżącą"),
    D("ReplZmianaVatZachowajZakBrutto", "Zmiana VAT z replikacji, ceny zakupu",
      "zachowaj netto bez zmian|zachowaj brutto bez zmian"),
    D("ReplZmianaVatZachowajSpBrutto", "Zmiana VAT z replikacji, ceny sprzedaży",
      "zachowaj netto bez zmian|zachowaj brutto bez zmian"),
    D("GeneratorCentralneZamowienia", "Generator centralne zamówienia",
      "Centrala zamawia za sklepy|Centrala proponuje zamówienia sklepom|Centrala proponuje zamówienia sklepom / "
      "autoeksport EDI",
      &TylkoCentrala),
    D("ZamowieniaCentralne", "Zamówienia centralne", "Na podstawie importów EDI|Na podstawie replik", &TylkoCentrala),
    D("CentrZamEDIEksportujPozycje", "Centralne zamówienia EDI wg sklepu eksportuj pozycje",
      "z niezerową ilością|wszystkie", &TylkoCentrala),
    E("DokReplikZamNaCentrZamOdDaty", "Zamówienie centralne z dok. replik od daty", mesCalendar, &ZamowieniaOdDaty,
      false),
    D("CentrZamMWKontrolaIlosci", "Kontrola ilości na centralnych dokumentach zamówień i MW",
      "nie|tak - sprawdzać stan tylko w magazynie wybranym na dokumencie|tak - sprawdzać stan tylko w magazynach nie "
      "powiązanych ze sklepami|tak - sprawdzać stan z wszystkich magazynów",
      &TylkoCentrala),
    D("RozliczeniaSieciowe", "Replikacja należności na sklepy (rozliczenia sieciowe)",
      "zabroniona (nie można włączyć na dokumencie)|dozwolona (domyślnie wyłączona na dokumencie)|dozwolona "
      "(domyślnie włączona na dokumencie)",
      &Rozliczenia),
    E("MarginesProcBlokCenyZak", "Dopuszczalne przekroczenie blokad cen zakupu [%]", mesUpDown, &Margines),
    E("MarginesPLNBlokCenyZak", "Dopuszczalne przekroczenie blokad cen zakupu [zł]", mesEdit, &Kwota),
    E("JTrvReplKlientOdstepPolaczen", "Odstęp między kolejnymi sesjami wymiany danych [hh:mm:ss]", mesEdit,
      &OdstepPolaczen),
    D("JTrvReplPlikiEdiEksport", "Replikacja plików EDI, eksport", NT),
    D("JTrvReplPlikiEdiImport", "Replikacja plików EDI, import", NT),
    D("ReplikacjaTowarowWTrybieZgodnosci", "Replikacja towarów w trybie zgodności",
      "nie (w sieci pracuje już tylko program 7.3.115.0 lub nowszy)|tak (w sieci mogą być wersje programu starsze "
      "niż 7.3.115.0)"),
    D("CentralnyKontraktDostNaMagazyn", "Centralny kontrakt dostawcy na magazyn", NT),
    D("JakaBlokadaMarzyFranszyza", "Blokada marży w sklepach franszyzowych",
      "tylko blokuje marżę|blokuje marżę i narzuca ceny sp. przy dostawie"),
    D("JakaBlokadaMarzyWlasne", "Blokada marży w sklepach własnych",
      "tylko blokuje marżę|blokuje marżę i narzuca ceny sp. przy dostawie"),
    D("CentrHZCDomyslneUstawienieBlokadyCen", "Domyślna blokada cen z harmonogramu zmian cen", NT),

    // CfgInne
    D("AutoNowaPozycja", "Automatycznie nowa pozycja dokumentu", NT),
    D("PomijacRozliczenieFakturyPrzyZapisie", "Pomijać rozliczenie faktury przy zapisie", NT),
    D("AutomatyczneKPKWJesliGotowka", "Automatyczne KP/KW przy zapłacie gotówką",
      "nigdy|tylko faktury dostawców|tylko faktury własne|zawsze"),
    D("EksportEDINowegoDokumentu", "Eksport EDI nowego dokumentu", NT),
    D("ImportEDINaNiepustyDokument", "Import EDI na niepusty dokument", "nie|tak, tylko na nowy|tak, na nowy lub w poprawie"),
    D("EDIDomyslnieFiltrowacPoTypieDok", "EDI, filtrowanie po typie dokumentu",
      "domyślnie nie|domyślnie tak|tak i zablokować filtr"),
    D("EDIPominOknoGdyOK", "EDI, okno importu", "zawsze|kiedy problemy z powiązaniem pozycji"),
    D("AutoEDINarzucacTyp", "EDI, narzucać typ dokumentu", NT),
    D("EDIMagazynZPliku", "EDI, magazyn z pliku", "nie zmieniaj|znajdź lub zapytaj|znajdź lub bez zmian"),
    D("EDIDataZPliku", "EDI, data z pliku",
      "nie zmieniać|zapytać, domyslnie nie|zapytać, domyślnie tak|zmieniać bez pytania"),
    D("EDIDotyczyDokZPliku", "EDI, dokument korygowany z pliku", NT),
    D("PomijacOknoKodTowaru", "Okno kodu towaru", "wyświetlać|pomijać"),
    D("PodsumowanieIlosciNaDokumentach", "Podsumowanie ilości na dokumentach", NT),
    E("JMSumowana", "Sumować ilości tylko w jednostce miary", mesButton, &JMSumowana, false),
    E("ProdukcjaZRecepturyJMId", "Produkcja z receptury/przesunięcia - j.m. rozchodowa", mesButton, &Jednostka, false),
    D("RecepturaAutoCenaEw", "Receptura, automatyczna cena ewidencyjna", NT),
    E("OstrzegacGdyDokumentStarszyNizDni", "Ostrzegać gdy data nowego dokumentu starsza niż", mesUpDown, &IleDni),
    D("PodsumowanieKwotWListachDok", "Podsumowanie kwot w listach dokumentów", NT),
    D("PoziomCenNaMWZak", "Poziom cen na MW w cenach zakupu", "wybór|cena ewidencyjna|cena magazynowa"),
    D("PoziomCenNaRecepturze", "Poziom cen na recepturze", "wybór|cena ewidencyjna|cena magazynowa"),
    D("PoziomCenNaStracie", "Poziom cen na stracie", "wybór|cena ewidencyjna|cena magazynowa"),
    D("CenaZDostawyPrzyRozchodzieWCenachZak", "Cena z dostawy przy rozchodzie w cenach zakupu", NT),
    D("RemAktualizacjaCenDet", "Remanent aktualizuje ceny detaliczne", NT),
    D("ZaokraglacCenyMagPrzySumowaniu", "Zaokrąglać ceny magazynowe przy sumowaniu", NT),
    D("ZbiorczeRozliczenia", "Zbiorcze rozliczenia", NT),
    D("WewnetrznePrzelicznik", "Obsługa kodów zgrzewek na dokumentach wewnętrznych", NT),
    D("OtwarcieZmianyKasjeraNaZapleczu", "Otwarcie zmiany kasjera na zapleczu", NT),
    D("KwotyOtwarciaZmianyKasjera", "Kwoty otwarcia zmiany kasjera", NT),
    D("OdbioryCzescioweWRozliczeniuZmiany", "Odbiory częściowe w rozliczeniu zmiany", NT),
    D("OdbioryCzescioweTylkoDlaVentro7", "Odbiory częściowe tylko dla Ventro 7", NT),
    D("OdbiorCzesciowyZZasileniem", "Odbiór częściowy z zasileniem", NT),
    D("EdycjaCenyMagNaNowymMWZak", "Edycja ceny mag. na nowym MW w cenach zakupu", NT),
    D("EdycjaCenyMagNaNowymMWSp", "Edycja ceny mag. na nowym MW w cenach sprzedaży", NT),
    D("RegulyRabatowe", "Rabaty stałego klienta", "stałe poziomy rabatu|reguły rabatowe systemu lojalnościowego",
      &Reguly),
    D("CenaFifoWCenieMag", "Rozliczenia przy użyciu programu brumel.exe", NT, &Fifo),
    D("CenaEwWCenieMag", "Cena ewidencyjna w cenie magazynowej", NT),
    D("DataRejestruNaFakturach", "Data rejestru na fakturach", NT),
    D("DowartosciowanieDostawWCentrali", "Dowartościowanie dostaw w centrali", NT),
    D("DowartosciowanieDostawPaliwaWCentrali", "Dowartościowanie dostaw paliwa w centrali", NT),
    D("PodatekNaRemanencieOdWartosci", "Podatek na remanencie liczony", "od ceny (zalecane)|od wartości"),
    D("DodatkowyKomentarzNaDokumentach", "Dodatkowy komentarz na dokumentach", NT),
    D("StrataWielokrotnieTenSamTowar", "Ten sam towar wielokrotnie na stracie", "niedozwolony|dozwolony|ostrzeżenie"),
    D("PrzeliczacVatWStawkach", "Przeliczać VAT w stawkach",
      "nigdy (naszym zdaniem nieprawidłowo)|kiedy podatek liczony od wartości (rekomendowane)"),
    D("JakieDokMagDostawcyWRozliczeniach", "Dokumenty magazynowe dostawcy w rozliczeniach",
      "brak|zwroty i rozbieżności|wszystkie"),
    D("KierowcaINrRejestracyjny", "Kierowca i nr rejestracyjny na dokumentach", NT),
    D("WyborInwentaryzatora", "Wybór inwentaryzatora", NT),
    D("MetodaImportuZKolektora", "Metoda importu z kolektora", "kod kreskowy i ilość|EDI"),
    D("DrukowacParametryRaportow", "Drukować parametry raportów", "tak, na początku|tak, na końcu|nie"),
    E("MaxRozmiarZdjeciaReklamacji", "Max rozmiar zdjęcia na reklamacji", mesUpDown, &Zdjecie),
    {"SposobLiczeniaRapKasowego", "Sposób liczenia raportu kasowego", mesDrop, true, -1,
     "wg. dokumentów utargu|wg. rozliczeń zmian kasjera|wg. rozliczeń zmian kasjera - walutowy", &RaportKasowy},
    {"PoziomCenSzybkiRapObr", "Poziom cen szybkiego raportu obrotów", mesDrop, true, -1,
     "Sprzedaży|Zakupu z dokumentów", &Rozwijana},
    E("IleDniRaportySzybkie", "Ile dni wstecz liczą raporty szybkie w karcie towaru", mesUpDown, &GoraDol),
    D("SzybkieRapWyliczWartPocz", "Szybkie raporty wyliczają wartość początkową", NT),
    D("SzybkieRapRemZamykaOkres", "Remanent zamyka okres szybkich raportów", NT),
    E("DataZmianyStawekVAT", "Data zmiany stawek VAT", mesButton, &ZmianaVat, false),
    D("ObowiazkowyTekst1NaMPMW", "Obowiązkowy tekst 1 na MP/MW", NT),
    D("TekstyDodatkowe", "Teksty dodatkowe",
      "Wszystkie dokumenty wspólna lista|Grupy dokumentów wspólna lista|Każdy dokument osobno"),
    D("KomentarzVentroNaDokumentach", "Komentarz Ventro na dokumentach", "niedostępny|dostępny bez wymuszania"),
    D("PokazCenyZKartyWEdycjiPozycji", "Ceny z karty towaru w edycji pozycji",
      "cena magazynowa|cena ewidencyjna|cena magazynowa/ewidencyjna|brak"),
    D("BlokadaZerowychIlosciICen", "Blokada zerowych ilości i cen", "nie|tak|ostrzeżenie"),
    D("EurodostawaKursWgDaty", "Eurodostawa, kurs wg daty", NT),
    D("EurosprzedazKursWgDaty", "Eurosprzedaż, kurs wg daty", NT),
    E("GodzinaZamknieciaDnia", "Od której godziny można rozliczyć bieżący dzień", mesEdit, &Zwykla),
    E("UslugaZamkDniaStart", "Czas dla usługi zamykania dnia - start", mesEdit, &Zwykla),
    E("UslugaZamkDniaStop", "Czas dla usługi zamykania dnia - stop", mesEdit, &Zwykla),
    D("UslugaZamkDniaRozliczanieOkresowe", "Rozliczanie okresowe przez usługę zamykania dnia",
      "po jednym dniu|tygodniowe (pn - nd)|tygodniowe (wt - pn)|tygodniowe (śr - wt)|tygodniowe (cz - śr)|tygodniowe "
      "(pt - cz)|tygodniowe (sb - pt)|tygodniowe (nd - sb)|dekadowe (1-10, 11-20, 21-koniec miesiąca)|miesięczne "
      "(1-koniec miesiąca)"),
    E("UslugaZamkDniaOpoznienieRozliczania", "Opóźnienie rozliczania przez usługę zamykania dnia", mesUpDown,
      &GoraDol),
    D("RozlDokDomyslnyMagazyn", "Rozliczanie dokumentów - domyślny magazyn",
      "domyślny z konfiguracji|pobierz z pierwszego dokumentu"),
    E("RozlDokDomyslnaMetodaZaplaty", "Rozliczanie dokumentów - domyślna metoda zapłaty", mesDrop, &MetodaZaplaty,
      false),
    E("OkresZamknietyNieDoRuszenia", "Zamykanie okresu bez wpływu na raporty do daty", mesCalendar, &OkresRaportow,
      false),
    D("EdycjaZamowienTrv2www", "Edycja zamówień Trv2www", NT),
    D("EksportEDISzczegolowPartii", "Eksport EDI szczegółów partii", NT),
    D("EDIMarzeAsortNowyTowar", "EDI, marże asortymentu dla nowego towaru", NT),
};

// The position a drop-list setter takes: DropPos when it names an entry,
// else the current value.
int NowaPozycja(TMCfgParam* p, int DropPos) {
  // For "nie|tak" the count is 2: a DropPos of 1 gives 1, while -1 or 2 gives the value already
  // stored, so a later comparison of old and new finds no change.
  return DropPos >= 0 && DropPos < p->GetDropList()->GetCount() ? DropPos : p->GetAsInteger();
}

// The second button, No, is the default, so a hasty Enter declines the change. Any result other
// than IDYES counts as a refusal.
bool ZapytajNie(const AnsiString& tekst, const AnsiString& tytul) {
  return Application->MessageBox(tekst, tytul, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
}

// Asks once per run of the program: true when the change was confirmed
// before or is now, which potwierdzona then remembers.
bool PotwierdzRaz(bool& potwierdzona, const AnsiString& pytanie, const AnsiString& tytul) {
  // The flag belongs to the caller, and setters that pass the same flag share one confirmation. A
  // refusal is not remembered: the flag stays false and the next attempt asks again.
  if (!potwierdzona) potwierdzona = ZapytajNie(pytanie, tytul);
  return potwierdzona;
}

// The end of a question about a change after which the save marks all
// contractors or all central goods (komu) to be sent to the shops.
AnsiString KoniecPytaniaOWysylce(const AnsiString& komu) {
  // The text opens with a line break because it is appended to the caller's own explanation. It
  // follows the word "wszystkim", so komu must be a dative plural, as in "kontrahentom".
  return "\r\n"
         "Za chwilę, przy zapisie zmodyfikowanych parametrów, program automatycznie ustawi\r\n"
         "wszystkim " +
         komu +
         " flagę 'do wysłania na sklepy'.\r\n"
         "Najbliższa replikacja do sklepów może być długotrwała.\r\n"
         "\r\n"
         "Czy na pewno chcesz zmienić wartość parametru ?\r\n";
}

// Offers no choice, just OK: the caller has already decided to correct the value or to drop the
// change.
void Ostrzez(const AnsiString& tekst, const AnsiString& tytul) {
  Application->MessageBox(tekst, tytul, MB_OK | MB_ICONWARNING);
}

// A date in the stored compact form: eight digits, year first.
AnsiString DataZwarta(TDateTime d) { return vcl::utf8::Left(Trim(TdtTools::ToString(DateOf(d), 13)), 8); }

// Shown by the setters of both parameters it names. It quotes their titles word for word, so a
// title changed in the table above has to be changed here as well.
const char* const KonfliktCentrali =
    "Nie mogą być w centrali włączone oba parametry:\r\n"
    "\"Dodatkowe kopie dokumentów ze sklepów w magazynach centrali\" oraz\r\n"
    "\"Replikacja należności na sklepy (rozliczenia sieciowe)\".";

}  // namespace

void TDmTRVWDWykazy::UstawWygladUstawienCentrali() {
  // The table covers these four groups together; a row added for a parameter of another group
  // would need that group in this list.
  UstawWyglad(this, {CfgFirma, CfgKsiegowosc, CfgCentrala, CfgInne}, Wyglad);
}

bool TDmTRVWDWykazy::CzyCentrala() {
  // The count is demanded by CzyCentralaSieci and is of no interest here; the setters below just
  // need the yes or no.
  int ilosc = 0;
  return CzyCentralaSieci(ilosc, false);
}

namespace {

// The contractor record and list are reached through this hook, set from outside. Element and
// Lista are tested before use, so without them the display falls back to "?" and the button does
// nothing. Nazwa is called without such a test, so whoever supplies Element must supply Nazwa too.
TTRVZaczep<TKontrahentUstawien> KontrahentUstawien;

}  // namespace

TKontrahentUstawien UstawKontrahentaUstawien(TKontrahentUstawien kontrahent) {
  return KontrahentUstawien.Ustaw(std::move(kontrahent));
}

// These macros write the method heads, so the bodies below use the names Sender, Text,
// DisplayText, DropPos and Down without a visible declaration. In a getter Text is the result to
// fill in.
#define TRV_TEKST(nazwa) void TDmTRVWDWykazy::nazwa(TMCfgParam* Sender, AnsiString& Text, bool DisplayText)
// Here Text is the input and is constant. DropPos is the position chosen in the list; setters that
// go by just one of the two cast the other to void.
#define TRV_USTAW(nazwa) void TDmTRVWDWykazy::nazwa(TMCfgParam* Sender, const AnsiString& Text, int DropPos)
#define TRV_PRZYCISK(nazwa) void TDmTRVWDWykazy::nazwa(TMCfgParam* Sender, bool& Down)

// ------------------------------------------------------------------ groups Firma and Ksiegowosc

TRV_TEKST(CfgFirmaParamsNrSklepuGetText) {
  // The bare number is the text for editing; the words replace it for display alone. With 0
  // stored, the editor gets "0" and the grid shows "BRAK OBSŁUGI SIECI", while 5 is shown as "5"
  // in both cases.
  const int nr = Sender->GetAsInteger();
  Text = IntToStr(nr);
  if (!DisplayText) return;
  // Being the head office takes precedence over the number, so the caption appears there even when
  // the number is 0 or less.
  if (CentralaSieci)
    Text = "CENTRALA SIECI";
  else if (nr <= 0)
    Text = "BRAK OBSŁUGI SIECI";
}

TRV_USTAW(CfgSklepParamsSetText) {
  (void)Text;
  // In the head office the choice is dropped without a message and the old value stays.
  if (CzyCentrala()) return;
  // A position outside the list, such as -1 for no choice, leaves the value alone.
  if (DropPos >= 0 && DropPos < Sender->GetDropList()->GetCount()) Sender->SetAsInteger(DropPos);
}

TRV_TEKST(CfgFirmaParamsCentralaDlaSelmoGetText) {
  (void)DisplayText;
  // A negative id means no contractor is linked. The button below stores -1 for that, and the text
  // then stays empty.
  const int id = Sender->GetAsInteger();
  Text.clear();
  if (id < 0) return;
  const TKontrahentUstawien& kontrahent = KontrahentUstawien();
  // The record is created on first use and kept in the module, so later displays reuse it.
  if (!Kontrahent && kontrahent.Element) Kontrahent = kontrahent.Element(this);
  if (!Kontrahent) {
    Text = "?";
    return;
  }
  // Reads the contractor only when the kept record is new or holds another id. With 17 already
  // loaded and 17 stored, a redraw costs no read; after a change to 20 the record is read once
  // again.
  if (Kontrahent->CzyNowy() || Kontrahent->GetId() != id) {
    try {
      // A failed read must not break the drawing of the grid, so the exception stops here and the
      // test below turns the outcome into "?".
      Kontrahent->Wczytaj(id);
    } catch (const std::exception&) {
      // Wczytaj has left an empty new record.
    }
  }
  // The id is tested again because the read may have failed: the name is shown only for a loaded
  // record that is really the one stored in the setting.
  Text = !Kontrahent->CzyNowy() && Kontrahent->GetId() == id ? kontrahent.Nazwa(Kontrahent) : AnsiString("?");
}

TRV_PRZYCISK(CfgFirmaParamsCentralaDlaSelmoBtnClick) {
  (void)Down;
  const TKontrahentUstawien& kontrahent = KontrahentUstawien();
  // Like the record above, the list is created at the first click and kept; without a hook there
  // is no list and the click has no effect.
  if (!ListaKontrahentow && kontrahent.Lista) ListaKontrahentow = kontrahent.Lista(this);
  if (!ListaKontrahentow) return;
  const int biezacy = Sender->GetAsInteger();
  // Starts the list at the contractor linked now; with no link the list keeps the position it has.
  if (biezacy >= 0) ListaKontrahentow->PozycjaKlucz2 = biezacy;
  bool brak = false;
  int id = -1;
  // Leaving the list without a choice changes nothing. The extra entry "Brak powiązania" sets
  // brak, and then -1 is stored whatever id holds.
  if (ListaKontrahentow->WybierzZWyszukaniem(brak, "Brak powiązania", nullptr, &id))
    Sender->SetAsInteger(brak ? -1 : id);
}

TRV_TEKST(CfgKsiegowoscParamsKoniecOkresuZamknietegoGetText) {
  (void)DisplayText;
  // The setter below parses with the same format number, 1. The two must stay equal, or a text
  // shown in the editor could no longer be read back.
  Text = TdtTools::ToString(Sender->GetAsDateTime(), 1);
}

TRV_USTAW(CfgKsiegowoscParamsKoniecOkresuZamknietegoSetText) {
  (void)DropPos;
  // The typed text goes through a date and is stored in the compact form, so 31 March 2024 is kept
  // as 20240331 and not as the text the user sees.
  Sender->SetValue(DataZwarta(TdtTools().FromString(Trim(Text), 1).Value()));
}

// ------------------------------------------------------------------ group Centrala

TRV_USTAW(CfgCentralaParamsSetText) {
  (void)Text;
  // The reverse of CfgSklepParamsSetText: outside the head office the choice is dropped without a
  // message.
  if (!CzyCentrala()) return;
  if (DropPos >= 0 && DropPos < Sender->GetDropList()->GetCount()) Sender->SetAsInteger(DropPos);
}

TRV_USTAW(CfgCentralaParamsNarzucacCeneZKartyTowaruSetText) {
  (void)Text;
  // The old value is read before anything is stored, as the question below depends on both the old
  // and the new one.
  const int biezaca = Sender->GetAsInteger();
  const int nowa = NowaPozycja(Sender, DropPos);
  // What matters is whether imposing prices is switched on or off: 0 to 1 and 1 to 0 ask, and a
  // move between two nonzero values would not. The question stands last in the condition, so no
  // window opens outside the head office or when nothing changes. After a refusal the old value
  // stays. The flag is shared with CfgReplTowParamsSetText.
  if (CzyCentrala() && (biezaca == 0) != (nowa == 0) &&
      !PotwierdzRaz(AktualizacjaTowarowPotwierdzona,
                    "Po zmianie tego parametru konieczna będzie aktualizacja wszystkich towarów centralnych\r\n"
                    "na wszystkich sklepach, aby zagwarantować zgodność odpowiednich danych sklepu i centrali.\r\n" +
                        KoniecPytaniaOWysylce("towarom centralnym"),
                    "Zmiana zasad blokowania cen"))
    return;
  Sender->SetAsInteger(nowa);
}

TRV_USTAW(CfgCentralaParamsCenyZakDlaSklepowFranszyzowychSetText) {
  (void)Text;
  const int nowa = NowaPozycja(Sender, DropPos);
  // A confirmation for all central goods on all shops already includes the franchise shops, so it
  // makes this question needless. The reverse does not hold: the franchise flag is separate, and a
  // yes given here does not silence the wider question of the other setters.
  if (CzyCentrala() && nowa != Sender->GetAsInteger() && !AktualizacjaTowarowPotwierdzona &&
      !PotwierdzRaz(AktualizacjaTowarowFranszyzyPotwierdzona,
                    "Po zmianie tego parametru konieczna będzie aktualizacja wszystkich towarów centralnych\r\n"
                    "na sklepach franszyzowych, aby zagwarantować zgodność odpowiednich danych sklepu i centrali.\r\n"
                    "\r\n"
                    "Za chwilę, przy zapisie zmodyfikowanych parametrów, program automatycznie ustawi\r\n"
                    "wszystkim towarom centralnym flagę 'do wysłania na sklepy' dla sklepów franszyzowych.\r\n"
                    "Najbliższa replikacja do sklepów franszyzowych może być długotrwała.\r\n"
                    "\r\n"
                    "Czy na pewno chcesz zmienić wartość parametru ?\r\n",
                    "Zmiana zasad blokowania cen"))
    return;
  Sender->SetAsInteger(nowa);
}

TRV_USTAW(CfgCentralaParamsBlokadaReplikacjiKthSetText) {
  (void)Text;
  const int biezaca = Sender->GetAsInteger();
  // The bound 3 matches the four entries of this setting in the table; a fifth entry would be
  // refused here until the bound is raised. Choosing the present value again ends here too, before
  // any question.
  if (DropPos < 0 || DropPos > 3 || DropPos == biezaca) return;
  // Outside the head office the change calls for no sending to shops, so it is stored without a
  // question.
  if (!CzyCentrala()) {
    Sender->SetAsInteger(DropPos);
    return;
  }
  // Going from no blocking to some blocking asks for no renewed sending, as data already in the
  // shops simply stops being updated. The question explains that and is put at every such change,
  // because no flag remembers the answer.
  if (biezaca == 0) {
    if (ZapytajNie("Zablokowanie replikacji kontrahentów do sklepów nie spowoduje usunięcia\r\n"
                   "z baz sklepowych już wcześniej przesłanych kontrahentów.\r\n"
                   "Jedynie spowoduje, że w wyniku replikacji w bazach sklepów nie będą zakładani\r\n"
                   "nowi kontrahenci, a już wcześniej przesłani nie będą aktualizowani.\r\n"
                   "\r\n"
                   "Wyjątkiem są narzucani przez centralę dostawcy (dla wybranych towarów).\r\n"
                   "Tacy kontrahenci nadal będą przesyłani do tych sklepów, których dotyczą blokady dostawców.\r\n"
                   "\r\n"
                   "Czy na pewno zmienić wartość tego parametru ?",
                   "Blokada replikacji kontrahentów"))
      Sender->SetAsInteger(DropPos);
    return;
  }
  // Reached when some blocking was already on, whether it is now loosened, tightened or removed: 2
  // to 1 and 2 to 0 both come here, while 0 to 2 was dealt with above. The flag is shared with
  // CfgReplKthParamsSetText, so a yes in either place counts for both.
  if (!PotwierdzRaz(AktualizacjaKontrahentowPotwierdzona,
                    "Po zmianie zasad blokady replikacji kontrahentów konieczna jest\r\n"
                    "aktualizacja danych wszystkich kontrahentów na sklepach,\r\n"
                    "aby zagwarantować zgodność odpowiednich danych sklepu i centrali.\r\n" +
                        KoniecPytaniaOWysylce("kontrahentom"),
                    "Zmiana zasad replikacji kontrahentów"))
    return;
  Sender->SetAsInteger(DropPos);
}

TRV_USTAW(CfgCentralaParamsRozliczeniaSiecioweSetText) {
  int pozycja = DropPos;
  // Network settlements cannot be on together with the additional copies of shop documents. If the
  // copies are on, the user is warned and the position is turned back to 0; the other parameter is
  // left as it is.
  if (pozycja != 0 && CfgCentrala->ParamByName("DokumentySklepoweDoMagazynow")->GetAsInteger() != 0) {
    Ostrzez(KonfliktCentrali, "Nieprawidłowa konfiguracja centrali");
    pozycja = 0;
  }
  // The corrected position is passed on, not DropPos, so the common setter never sees the
  // forbidden combination.
  CfgParamsReadOnlyDropSetText(Sender, Text, pozycja);
}

TRV_USTAW(CfgCentralaParamsDokumentySklepoweDoMagazynowSetText) {
  int pozycja = DropPos;
  // The same exclusion seen from the other side: with network settlements on, the copies are
  // turned back to 0 after the warning.
  if (pozycja != 0 && CfgCentrala->ParamByName("RozliczeniaSieciowe")->GetAsInteger() != 0) {
    Ostrzez(KonfliktCentrali, "Nieprawidłowa konfiguracja centrali");
    pozycja = 0;
  }
  // Comes after the correction above, so a position just reset to 0 raises no second question. It
  // asks when the copies are being switched on while the linking of goods is at any value but 2,
  // "z istniejącymi lub zakładać nowe". A refusal throws EAbort, the VCL's silent exception,
  // before anything is stored.
  if (Sender->GetAsInteger() == 0 && pozycja != 0 &&
      CfgCentrala->ParamByName("PowiazaniaTowWReplu")->GetAsInteger() != 2 && !PotwierdzKonfliktPowiazanTowarow())
    throw EAbort("");
  CfgParamsReadOnlyDropSetText(Sender, Text, pozycja);
}

TRV_USTAW(CfgCentralaParamsPowiazaniaTowWRepluSetText) {
  // The counterpart of the check in the previous setter: once the copies are on, leaving the
  // linking mode 2 needs the same confirmation. A move from 2 to 1 or to 3 asks, a return to 2
  // does not, and neither does choosing the present value. A refusal leaves by EAbort with the old
  // value kept.
  if (CfgCentrala->ParamByName("DokumentySklepoweDoMagazynow")->GetAsInteger() != 0 &&
      DropPos != Sender->GetAsInteger() && DropPos != 2 && !PotwierdzKonfliktPowiazanTowarow())
    throw EAbort("");
  CfgParamsReadOnlyDropSetText(Sender, Text, DropPos);
}

TRV_TEKST(CfgCentralaParamsReplikacjaHistoriiKursowGetText) {
  // The common text in days is made first and then replaced for 0 and below, in display alone, so
  // the editor still receives what CfgParamsIleDniGetText gives.
  CfgParamsIleDniGetText(Sender, Text, DisplayText);
  if (DisplayText && Sender->GetAsInteger() <= 0) Text = "nie replikować historii kursu";
}

TRV_USTAW(CfgCentralaParamsJTrvReplKlientOdstepPolaczenSetText) {
  (void)DropPos;
  // A trimmed copy is needed because Text is constant and NormalizujGodzine works on the variable.
  // The text as it stands after that call is stored; the seconds and the time it also takes are
  // not used here.
  AnsiString tekst = Trim(Text);
  int sekundy = 0;
  TDateTime czas = 0;
  NormalizujGodzine(tekst, sekundy, czas);
  Sender->SetValue(tekst);
}

namespace {

// For display only: with the weekday added, the text is no longer in the form that the date parser
// for format 1 is given elsewhere.
AnsiString DataZDniem(TDateTime d) { return TdtTools::ToString(d, 1) + " " + TdtTools(d).ToDayOfWeekNamePl(); }

}  // namespace

TRV_TEKST(CfgCentralaParamsDokReplikZamNaCentrZamOdDatyGetText) {
  (void)DisplayText;
  Text = DataZDniem(Sender->GetAsDateTime());
}

void TDmTRVWDWykazy::CfgCentralaParamsDokReplikZamNaCentrZamOdDatyPrepareCalendar(TMCfgParam* Sender,
                                                                                  TMCalendarData& CalData) {
  CalData.Date = Sender->GetAsDateTime();
}

void TDmTRVWDWykazy::CfgCentralaParamsDokReplikZamNaCentrZamOdDatySetDateTime(TMCfgParam* Sender, TDateTime DT) {
  // The date goes through DataZwarta, which cuts off the time of day, so the stored value is the
  // same whatever hour the calendar passes.
  Sender->SetValue(DataZwarta(DT));
}

void TDmTRVWDWykazy::CfgCentralaParamsReplikacjaCentrMWOdDatyDecode(TMCfgParam* Sender, TMFieldType DataType,
                                                                    AnsiString& AString, int& AInteger,
                                                                    double& AFloat, long double& AExtended,
                                                                    TDateTime& ADateTime) {
  // Both dates, this one and that of the central orders, are decoded by one function, so a change
  // to it affects the two settings alike.
  CfgCentralaParamsDokReplikZamNaCentrZamOdDatyDecode(Sender, DataType, AString, AInteger, AFloat, AExtended,
                                                      ADateTime);
}

TRV_TEKST(CfgCentralaParamsReplikacjaCentrMWOdDatyGetText) {
  CfgCentralaParamsDokReplikZamNaCentrZamOdDatyGetText(Sender, Text, DisplayText);
}

void TDmTRVWDWykazy::CfgCentralaParamsReplikacjaCentrMWOdDatyPrepareCalendar(TMCfgParam* Sender,
                                                                             TMCalendarData& CalData) {
  CalData.Date = Sender->GetAsDateTime();
}

void TDmTRVWDWykazy::CfgCentralaParamsReplikacjaCentrMWOdDatySetDateTime(TMCfgParam* Sender, TDateTime DT) {
  // Must keep the same stored form as the setter of the central orders date, since the decoder is
  // common to both.
  Sender->SetValue(DataZwarta(DT));
}

// ------------------------------------------------------------------ group Inne

TRV_USTAW(CfgInneParamsCenaFifoWCenieMagSetText) {
  (void)Text;
  int pozycja = DropPos;
  // With batches in use the setting cannot be switched on: the user is warned and 0 is stored
  // instead. Only positions above 0 are corrected, so -1 goes on to the range check below and
  // changes nothing.
  if (pozycja > 0 && CzyPartieMagazynowe()) {
    Ostrzez("Gdy włączona praca z partiami towarów nie można używać rozliczania programem Brumel.exe.", "UWAGA!");
    pozycja = 0;
  }
  if (pozycja >= 0 && pozycja < Sender->GetDropList()->GetCount()) Sender->SetAsInteger(pozycja);
}

TRV_TEKST(CfgInneParamsMaxRozmiarZdjeciaReklamacjiGetText) {
  // The unit is added for display alone; the editor gets the bare number, for instance "200" where
  // the grid shows "200 kB".
  Text = IntToStr(Sender->GetAsInteger());
  if (DisplayText) Text += " kB";
}

void TDmTRVWDWykazy::CfgInneParamsSposobLiczeniaRaportuKasowegoDecode(TMCfgParam* Sender, TMFieldType DataType,
                                                                      AnsiString& AString, int& AInteger,
                                                                      double& AFloat, long double& AExtended,
                                                                      TDateTime& ADateTime) {
  Sender->DefaultDecode(DataType, AString, AInteger, AFloat, AExtended, ADateTime);
}

TRV_USTAW(CfgInneParamsSposobLiczeniaRapKasowegoSetText) {
  (void)Text;
  // Only position 1, the report based on the cashiers' shift settlements, has requirements to
  // confirm; the other positions are stored at once.
  if (DropPos != 1) {
    Sender->SetAsInteger(DropPos);
    return;
  }
  // The program kind decides which requirements are listed. Baza is tested first, so with no
  // database object the second, longer text is used.
  const AnsiString pytanie =
      Baza && Baza->RodzajProgramu() == 5
          ? "Dla działania tego trybu potrzebny jest moduł dodatkowy rozliczania kasjerów w programie Tarvik7 na "
            "sklepach.\n"
            "Dodatkowo wymagana jest odpowiednia konfiguracja profili Rolziczenia zmian kasjerów w Ventro7.\n\n"
            "Na pewno zmienić ustawienie tego parametru?"
          : "Raport z takim ustawieniem będzie prawidłowo działał jedynie przy współpracy ze stanowiskami Ventro 7.2 "
            "oraz drukfisk.\n"
            "Dla elektronicznych kas fiskalnych to nie będzie działać prawidłowo.\n\n"
            "Na raporcie kasowym nie będą uwzględniane składniki:\n"
            "doładowanie i rozładowanie karty oraz zerowanie stanu gotówki.\n\n"
            "Koniecznym jest wykonywanie na bieżąco rozliczeń zmian kasjerów oraz wypełnianie na nich kwot w kolumnie "
            "\"Zamknięcie\".\n"
            "Pozycja Utarg na kasie jest bowiem brana z tych pól.\n\n"
            "Czy jesteś pewien, że spełniasz powyższe?";
  const bool tak = Application->MessageBox(pytanie, "Raport kasowy", MB_YESNO | MB_ICONWARNING) == IDYES;
  // Unlike in the replication setters, a refusal also writes: 0, the report by takings documents,
  // is stored.
  Sender->SetAsInteger(tak ? 1 : 0);
}

namespace {

// The dialog is supplied from outside, which keeps this module free of the form. Until it is set,
// the button below does nothing.
TTRVZaczep<TDialogDatyZmianyStawekVAT> DialogDatyZmianyStawekVAT;

}  // namespace

TDialogDatyZmianyStawekVAT UstawDialogDatyZmianyStawekVAT(TDialogDatyZmianyStawekVAT dialog) {
  return DialogDatyZmianyStawekVAT.Ustaw(std::move(dialog));
}

TRV_PRZYCISK(CfgInneParamsDataZmianyStawekVATBtnClick) {
  (void)Down;
  // The variable serves both ways: the dialog starts from the stored date and leaves the new one
  // in it. When the dialog returns false nothing is stored. The later comparison with 0.1 catches
  // the zero date without relying on exact equality of floating-point numbers: 0 gives an empty
  // value, 45000 gives 20230315.
  TDateTime data = Sender->GetAsDateTime();
  // No date (the mechanism off) is stored empty.
  if (DialogDatyZmianyStawekVAT() && DialogDatyZmianyStawekVAT()(this, data))
    Sender->SetValue(data < 0.1 ? AnsiString() : DataZwarta(data));
}

namespace {

// The payment forms, loaded as far as the load goes.
TTRVFormyPlatnosci* Formy(TDmTRVWDWykazy* wykazy) {
  // The pointer is set before the load, so after a failed load the object stays and later calls
  // return it as it is, without another attempt. The result is therefore not null, but its count
  // may be 0.
  if (!wykazy->FormyPlatnosci) {
    wykazy->FormyPlatnosci = new TTRVFormyPlatnosci(wykazy);
    try {
      wykazy->FormyPlatnosci->Wczytaj();
    } catch (const std::exception&) {
    }
  }
  return wykazy->FormyPlatnosci;
}

}  // namespace

void TDmTRVWDWykazy::CfgInneParamsRozlDokDomyslnaMetodaZaplatyDecode(TMCfgParam* Sender, TMFieldType DataType,
                                                                     AnsiString& AString, int& AInteger,
                                                                     double& AFloat, long double& AExtended,
                                                                     TDateTime& ADateTime) {
  Sender->DefaultDecode(DataType, AString, AInteger, AFloat, AExtended, ADateTime);
  // Valid numbers run from 0 to the count inclusive, as 0 stands for the first document and the
  // forms are numbered from 1. With 3 forms, 3 is accepted and 4 or -1 becomes 0. The correction
  // applies to integer reads alone; other types keep the default decoding.
  if (DataType == mftInteger && (AInteger < 0 || AInteger > Formy(this)->GetIlosc())) AInteger = 0;
}

TRV_TEKST(CfgInneParamsRozlDokDomyslnaMetodaZaplatyGetText) {
  (void)DisplayText;
  const int k = Sender->GetAsInteger();
  TTRVFormyPlatnosci* formy = Formy(this);
  // The stored number is one higher than the index of the form, so 1 names form 0. A number beyond
  // the loaded forms gives an empty text and does not index past the end.
  if (k <= 0)
    Text = "Pobierana z pierwszego dokumentu";
  else
    Text = k - 1 < formy->GetIlosc() ? formy->GetNazwe(k - 1) : AnsiString();
}

void TDmTRVWDWykazy::CfgInneParamsRozlDokDomyslnaMetodaZaplatyPrepareDropList(TMCfgParam* Sender) {
  // Loads a fresh set each time the list is prepared, separate from the one kept by Formy. Here a
  // failed load is not caught: the exception leaves before SetDropList, and the temporary object
  // is freed on the way out.
  std::unique_ptr<TTRVFormyPlatnosci> formy(new TTRVFormyPlatnosci(this));
  formy->Wczytaj();
  TStringList pozycje;
  // This entry takes position 0 and so shifts the forms by one. The getter and the decoder depend
  // on it; without it every stored number would point to the next form.
  pozycje.Add("Pobierana z pierwszego dokumentu");
  for (int kod = 0; kod < formy->GetIlosc(); ++kod) pozycje.Add(formy->GetNazwe(kod));
  Sender->SetDropList(&pozycje);
}

TDateTime TDmTRVWDWykazy::DolnaGranicaOkresuRaportow() {
  // The lower limit is the day before the opening balance, but not earlier than 1 January 2000. A
  // balance of 1 January 2015 gives 31 December 2014; one of 1 January 2000 or before gives 1
  // January 2000. The three methods below treat a date at or under this limit as not set.
  const TDateTime granica = EncodeDate(2000, 1, 1);
  const TDateTime bilans = DateOf(GetDataBilansuOtwarcia());
  return bilans <= granica ? granica : bilans - 1;
}

TRV_TEKST(CfgInneParamsOkresZamknietyNieDoRuszeniaGetText) {
  (void)DisplayText;
  const TDateTime d = Sender->GetAsDateTime();
  // Compares strictly, so a date equal to the limit is shown as empty, in line with the setter,
  // which stores nothing for such a date.
  Text = d > DolnaGranicaOkresuRaportow() ? AnsiString(TdtTools::ToString(d, 1)) : AnsiString();
}

void TDmTRVWDWykazy::CfgInneParamsOkresZamknietyNieDoRuszeniaPrepareCalendar(TMCfgParam* Sender,
                                                                             TMCalendarData& CalData) {
  // With no date set, the calendar opens at the limit and not at the zero date.
  CalData.Date = std::max(Sender->GetAsDateTime(), DolnaGranicaOkresuRaportow());
}

void TDmTRVWDWykazy::CfgInneParamsOkresZamknietyNieDoRuszeniaSetDateTime(TMCfgParam* Sender, TDateTime DT) {
  // The end of the closed period: the checks below take k itself as still closed and k + 1 as the
  // first open day.
  const TDateTime k = DateOf(GetParam(373, true)->GetAsDateTime());
  const TDateTime l = DolnaGranicaOkresuRaportow();
  TDateTime h = DateOf(Now());
  // The latest permitted date is today, yet at least one day above the lower limit. This matters
  // when the opening balance lies ahead: without it the upper limit could fall below the lower
  // one.
  if (h < l + 1) h = l + 1;
  // The present value is raised to the lower limit, so an empty setting takes part in the
  // comparisons as l. Choosing the same day again then ends without a message or a write.
  const TDateTime c = std::max(DateOf(Sender->GetAsDateTime()), l);
  TDateTime d = DateOf(DT);
  if (d == c) return;
  const AnsiString parametr = "Parametr \"" + Sender->GetTitle() + "\"";
  // A present value inside the closed period is locked, whatever new date was chosen. With the
  // period closed to 31 March, a value of 28 February cannot be changed, while one of 30 April
  // can. The test k > l leaves out a closing date that does not reach beyond the lower limit.
  if (k > l && c <= k) {
    Ostrzez(parametr + " jest w okresie zamkniętym. Nie można go zmienić.", "Modyfikacja parametru zabroniona");
    return;
  }
  // The cap comes before the check against the closed period, so the first open day has the last
  // word, even if it is later than the cap. With k on 31 March and a value of 30 April, choosing
  // 15 March gives a warning and 1 April.
  if (d > h) d = h;
  if (d < k + 1) {
    Ostrzez(parametr + " po modyfikacji musi być w okresie otwartym.", "Korekta parametru");
    d = k + 1;
  }
  // A date at or below the limit is stored as empty, the same state the getter shows as an empty
  // text.
  Sender->SetValue(d > l ? DataZwarta(d) : AnsiString());
}

// ------------------------------------------------------------------ replication groups

TRV_USTAW(CfgReplKthParamsSetText) {
  (void)Text;
  // Outside the head office, or with a position not in the list, the method ends without a message
  // and the value stays.
  if (!CzyCentrala() || DropPos < 0 || DropPos >= Sender->GetDropList()->GetCount()) return;
  // Asks just when a part of the contractor's data starts to be overwritten, that is from 0 to
  // another position. A move from 1 to 2 or back to 0 is stored at once, as is any change once the
  // shared flag holds a yes.
  if (Sender->GetAsInteger() == 0 && DropPos != 0 &&
      !PotwierdzRaz(AktualizacjaKontrahentowPotwierdzona,
                    "Zamierzasz zwiększyć zakres danych kontrahenta nadpisywanych w bazach sklepów\r\n"
                    "na podstawie zapisów z bazy danych centrali.\r\n"
                    "Po zmianie parametru konieczna jest aktualizacja danych wszystkich kontrahentów na sklepach,\r\n"
                    "aby zagwarantować zgodność odpowiednich danych sklepu i centrali.\r\n" +
                        KoniecPytaniaOWysylce("kontrahentom"),
                    "Zmiana zasad replikacji kontrahentów"))
    return;
  Sender->SetAsInteger(DropPos);
}

TRV_USTAW(CfgReplTowParamsSetText) {
  (void)Text;
  if (!CzyCentrala() || DropPos < 0 || DropPos >= Sender->GetDropList()->GetCount()) return;
  // Here every step up asks, not just the one from 0: 1 to 2 brings the question, 2 to 1 does not.
  // This presumes that a higher position means a wider range of overwritten data, so the lists of
  // these parameters must stay in that order. The flag is the one used for imposed prices.
  if (Sender->GetAsInteger() < DropPos &&
      !PotwierdzRaz(AktualizacjaTowarowPotwierdzona,
                    "Zamierzasz zwiększyć zakres danych towaru centralnego nadpisywanych w bazach sklepów\r\n"
                    "na podstawie zapisów z bazy danych centrali.\r\n"
                    "Po zmianie parametru konieczna jest aktualizacja danych wszystkich towarów centralnych na "
                    "sklepach,\r\n"
                    "aby zagwarantować zgodność odpowiednich danych sklepu i centrali.\r\n" +
                        KoniecPytaniaOWysylce("towarom centralnym"),
                    "Zmiana zasad replikacji towarów centralnych"))
    return;
  // Reached after a yes, an earlier yes, or a change that narrows the range or leaves it as it
  // was.
  Sender->SetAsInteger(DropPos);
}
