/*
 * Turns a numeric error code, plus optional extra text, into what the user sees: an icon number, a
 * title, a short message and a longer description. ETRVWDError holds the extra text and passes the
 * code to its base class, while the static tables and free functions below do the lookup when a
 * text is asked for. Icon and title depend on the range the code falls in. Message and description
 * come from the table of driver operations for codes 2301..2374, and from the sorted catalogue for
 * the others. A code found in neither table leaves the caller's strings as they were, so new codes
 * need an entry before they can show a text.
 */
#include "framework/Utrvwder.h"

#include "vcl/core/Utf8.h"

#include <algorithm>
#include <iterator>

namespace {

// A macro rather than a constant, because the tables and the driver description rely on adjacent
// string literals being joined at compile time. A const char* variable could not stand between two
// literals that way.
#define CRLF "\r\n"

// One entry of the catalogue. With `po` null the description is `opis`;
// otherwise it is `opis`, the extra text, then `po`.
struct Wpis {
  // Search key of the catalogue. TekstyBledu looks it up with a binary search, so codes must rise
  // through the table: an entry put in the wrong place can be missed itself and can hide its
  // neighbours. With a repeated code, just the first of the two would be found.
  int kod;
  // Short message, handed over unchanged. The extra text is not inserted here, so anything that
  // varies from case to case has to go into the description.
  const char* komunikat;
  // Opening part of the description. Entries whose whole description comes from the caller, such
  // as 2019, hold an empty string here rather than null, since this pointer is turned into a
  // string without a check. Where the extra text follows, the separating blank, quote or line
  // break has to be part of this literal, because nothing is put between the two.
  const char* opis;
  // Null and an empty string mean different things. Null drops the extra text, so 2002 reads the
  // same whatever the caller passed. An empty string still adds it: 2003 with the text 7 ends in
  // "Wartość indeksu: 7". Changing an entry from null to an empty string therefore makes the
  // caller's text visible to the user.
  const char* po;
};

// Sorted by code.
const Wpis katalog[] = {
    // Program errors.
    {2001, "Brak obiektu w bazie danych", "Nie powiodła się próba odczytu rekordu z tabeli w bazie danych", nullptr},
    {2002, "Brak połączenia z bazą", "Sesja nie jest otwarta", nullptr},
    {2003, "Pozycja listy poza zakresem", "Lista nieaktywna lub przekroczony zakres listy." CRLF "Wartość indeksu: ", ""},
    {2004, "Nie można utworzyć elementu listy",
     "Wystąpił błąd podczas tworzenia elementu listy lub odczytu danych z bazy", nullptr},
    {2005, "Brak formatu kodu ważonego w bazie danych",
     "W konfiguracji nie zdefiniowano formatu kodu ważonego wymaganego przez operację", nullptr},
    {2006, "Przekroczony limit ilości lub kwoty", "Wielkość zapisywana do bazy przekracza dopuszczalny zakres pola",
     nullptr},
    {2007, "Nie można zapisać towaru",
     "Podczas zapisu towaru wystąpił błąd. Więcej informacji w poprzednich komunikatach", nullptr},
    {2008, "Nie znaleziono parametru",
     "W programie użyty został identyfikator nieobsługiwanego parametru konfiguracji", nullptr},
    {2009, "Pozycja linii dokumentu poza zakresem",
     "Przekroczony zakres listy linii dokumentu." CRLF "Wartość indeksu: ", ""},
    {2010, "Brak odpowiedniego okna wykazu", "Dla tej listy elementów nie zaimplementowano wykazu", nullptr},
    {2011, "Błąd podczas analizy importu z kasy",
     "Nie powiodła się operacja importu z kasy." CRLF
     "Więcej informacji można znaleźć w dalszych szczegółach oraz pliku:" CRLF,
     ""},
    {2012, "Błąd w pliku importu z kasy", "Plik importu z kasy ma niewłaściwą budowę", nullptr},
    {2013, "Błąd w linii PLU pliku importu z kasy", "Linia PLU pliku importu z kasy zawiera błędne dane", nullptr},
    {2014, "Błąd w linii PLU pliku importu z kasy", "Linia PLU pliku importu z kasy zawiera nieznany towar", nullptr},
    {2015, "Błąd w linii PLU pliku importu z kasy",
     "Linia PLU pliku importu z kasy zawiera błędną ilość lub wartość", nullptr},
    {2016, "Błąd w linii opcji pliku importu z kasy", "Linia opcji pliku importu z kasy zawiera błędne dane",
     nullptr},
    {2017, "Niekompletny plik importu z kasy", "Brakuje wymaganej linii ", " lub stwierdzono w niej błąd"},
    {2018, "Błąd informacji finansowej w pliku importu z kasy",
     "Informacja finansowa w pliku importu z kasy jest niezgodna ze sprzedażą", nullptr},
    {2019, "Błąd serwera wydruku kodów kreskowych", "", ""},
    {2020, "Błąd wartości pola w pliku listy", "Pole: ", ""},
    {2021, "Błąd wartości pola w pliku importowym", "Pole: ", ""},
    {2022, "Brak wymaganego pola 'Kod' w pozycji towarowej pliku EDI", "", ""},
    {2023, "Błąd raportu koszykowego w pliku importu z kasy",
     "Raport koszykowy w pliku importu z kasy zawiera błędne dane", nullptr},
    {2024, "Brak wymaganego pola 'Stawka' w pozycji towarowej pliku EDI", "", ""},
    {2025, "Pozycja linii paragonu poza zakresem",
     "Przekroczony zakres listy linii paragonu." CRLF "Wartość indeksu: ", ""},
    {2026, "Pozycja linii wzorca poza zakresem", "Przekroczony zakres listy linii wzorca." CRLF "Wartość indeksu: ",
     ""},
    {2027, "Niewłaściwy status zlecenia",
     "Próba wykonania nieprawidłowej operacji na obiekcie zlecenia dla Serwera Kasowego", nullptr},
    {2028, "Niewłaściwy status dla nowego zlecenia",
     "Próba zapisu nowego zlecenia dla Serwera Kasowego z niewłaściwym statusem docelowym", nullptr},
    {2029, "Brak implementacji funkcji", "Wywołano niezaimplementowaną funkcję dla klasy '", "'"},
    {2030, "Błąd obsługi funkcji 'callback'", "Sterownik urządzenia wywołał z programu funkcję zwrotną '",
     "' i w trakcie jej wykonywania wystąpił błąd." CRLF},
    {2031, "Brak kopii obiektu ze sklepu w bazie danych centrali",
     "Nie powiodła się próba odczytu kopii z bazy danych", nullptr},
    {2032, "Typ obiektu nie podlega replikacji ze sklepu do centrali",
     "Nie można odczytać takiej kopii z bazy danych", nullptr},
    {2033, "Nie można modyfikować kopii ze sklepu",
     "Próba modyfikacji kopii danych ze sklepu przy pomocy klasy wykazowej tylko do odczytu", nullptr},
    {2034, "Nieprawidłowy identyfikator sklepu lub kopii elementu",
     "Próba odczytu kopii elementu (towar, kontrahent lub dokument) importowanego ze sklepu przy użyciu "
     "nieprawidłowych (ujemnych) identyfikatorów sklepu lub elementu.",
     nullptr},
    {2035, "Brak obsługi okna statusu komunikacji", "Nie można w tym programie obsługiwać komunikacji z urządzeniami",
     nullptr},
    {2036, "Błąd inicjalizacji połączenia z czytnikiem kart", "Nie udało się nawiązać połączenia z czytnikiem kart",
     nullptr},
    {2037, "Konflikt wpisów KasTow podczas transmisji", "Konflikt KasTow (KasaId/Kod/Poprz_TowId/Nowy_TowId): ", ""},
    {2038, "Wykryto uszkodzenie danych podczas transmisji",
     "Niebezpieczeństwo nadpisania danych dla importu. Operację eksportu należy ponowić. Rodzaj uszkodzenia: ", ""},
    {2039, "Nie można utworzyć dokumentu wskaźnikowego",
     "Nie powiodła się próba założenia w bazie centrali dokumentu wskaźnikowego, służacego do powiązania kopii "
     "dokumentu ze sklepu z dokumentem w centrali." CRLF "SklepId / SklepDokId: ",
     ""},
    {2040, "Istnieje \"dodatkowa kopia dokumentu sklepowego w magazynie centrali\"",
     "Operacja niedozwolona, jeśli w magazynach centrali są tzw. dodatkowe kopie dokumentów ze sklepów." CRLF
     "DokId: ",
     ""},
    {2041, "Nie wybrano magazynu dla sklepu",
     "Operacja wymaga, żeby w karcie sklepu był wybrany jeden z magazynów centrali. Nie wybrano magazynu dla "
     "sklepu o id = ",
     ""},
    {2042, "Dokument zaznaczony w sklepie jako usunięty",
     "Operacja niedozwolona dla dokumentu zaznaczonego w sklepie jako usunięty." CRLF "SklepId / SklepDokId: ", ""},
    {2043, "Nie replika dokumentu ze sklepu", "Wybrany dokument nie jest repliką dokumentu ze sklepu", nullptr},
    {2044, "Brak repliki dokumentu ze sklepu", "Dla wybranego \"dokumentu wskaźnikowego\" (DokId = ",
     ") nie znaleziono odpowiedniej repliki dokumentu ze sklepu"},
    {2045, "Usuwanie partii rozliczonej",
     "Podczas zapisu zmodyfikowanych pozycji dokumentu próbowano usunąć zapis o partii towaru rozliczony innym "
     "dokumentem (",
     ")"},
    {2046, "Bład grupowej operacji dla towaru", "Operacja grupowa została przerwana. Błąd wystąpił dla towaru: ",
     ""},
    {2047, "W magazynie centrali jest rozliczenie sieciowe.", "Operacja niedozwolona. DokId: ", ""},
    {2048, "Brak partii w bazie danych",
     "Nie powiodła się próba odczytu rekordu partii towaru z tabeli w bazie danych", nullptr},
    {2050, "Błąd odczytu danych z pliku",
     "Wystąpił błąd podczas odczytu danych z pliku wirtualnego kolektora \"", "\". Liczniki kolektora pozostaną puste."},
    {2051, "Uszkodzony nagłówek pliku z danymi", "Nagłówek pliku z danymi jest niekompletny lub uszkodzony", nullptr},
    {2052, "To nie jest plik danymi programu Tarvik 7", "Zapisany w pliku typ programu: ", ""},
    {2053, "To nie jest plik danymi wirtualnego kolektora", "Zapisany w nagłówku typ archiwum: ", ""},
    {2054, "Nieobsługiwana metoda kodowania pliku wirtualnego kolektora",
     "Plik wirtualnego kolektora zapisano metodą kodowania, której program nie obsługuje", nullptr},
    {2055, "Niedokończony plik z danymi wirtualnego kolektora",
     "Zapis pliku wirtualnego kolektora nie został dokończony", nullptr},
    {2056, "Nieobsługiwana wersja pliku wirtualnego kolektora",
     "Plik wirtualnego kolektora ma wersję, której program nie obsługuje", nullptr},
    {2057, "Uszkodzone bloki danych w pliku", "Część bloków danych w pliku jest uszkodzona i nie może być odczytana",
     nullptr},
    {2058, "Niepoprawna wartość przekazana przez urządzenie lub program", "", ""},
    {2059, "Przekroczony limit odpowiedzi urządzenia lub programu", "", ""},
    {2100, "Niespodziewany początek nowej transakcji",
     "Próbowano rozpocząć transakcję, gdy poprzednia nie została zakończona", nullptr},
    {2101, "Brak otwartej transakcji", "Operacja wymaga otwartej transakcji, a żadna nie została rozpoczęta",
     nullptr},
    {2102, "Błąd w linii ZAW pliku importu z kasy", "Linia ZAW pliku importu z kasy zawiera błędne dane", nullptr},
    {2103, "Błąd przy próbie anulowania paragonu", "Nie udało się anulować paragonu", nullptr},
    {2104, "Odrzucono cały paragon", "Żadna pozycja paragonu nie została przyjęta", nullptr},
    {2201, "Została wykryta zmiana w dokumentach podczas naprawy okresu otwartego",
     "Podczas naprawy okresu otwartego inny użytkownik zmienił dokumenty. Operację należy powtórzyć", nullptr},

    // Input errors.
    {2401, "Błąd wprowadzania stawki VAT", "Dopuszczalne wartości stawki VAT: 0..100 % oraz ZW", nullptr},
    {2402, "Błąd wprowadzania wartości marży, narzutu albo rabatu", "", ""},
    {2404, "Błąd wprowadzania kodu kreskowego",
     "Wpisany lub zeskanowany kod kreskowy nie jest zgodny z obsługiwanymi przez program formatami kodów "
     "kreskowych:" CRLF,
     ""},
    {2405, "Błąd wprowadzania ilości lub kwoty", "Błąd formatu wprowadzanej wielkości", nullptr},
    {2406, "Błąd wprowadzania ilości lub kwoty", "Wprowadzana wielkość przekracza dopuszczalny zakres", nullptr},
    {2407, "Błąd wprowadzania licznika", "Wprowadzona wartość licznika jest nieprawidłowa", nullptr},
    {2408, "Błąd wprowadzania końcówki ceny dla marżownika", "Wprowadzona końcówka ceny jest nieprawidłowa",
     nullptr},
    {2409, "Już jest zakres marżownika zaczynający się od tej ceny",
     "Każdy zakres marżownika musi zaczynać się od innej ceny", nullptr},
    {2410, "Błąd wprowadzania ceny początkowej marżownika", "Wprowadzona cena początkowa zakresu jest nieprawidłowa",
     nullptr},
    {2411, "Za dużo końcówek marżownika", "Przekroczono dopuszczalną liczbę końcówek cen marżownika", nullptr},
    {2412, "Nieprawidłowa definicja zakresu marżownika", "W zakresie rozpoczynającym się od ceny ",
     " nie ma ani jednej ceny zgodnej z wybraną końcówką. Zbyt dużo cyfr w końcówce lub zbyt mały zakres."},
    {2413, "Błąd wprowadzania formatu kodu", "Błąd formatu kodu: ", ""},
    {2414, "Błąd wprowadzania spreadu", "Wprowadzana wielkość przekracza dopuszczalny zakres -99,99..99,99 %.",
     nullptr},
    {2415, "Błąd wprowadzania liczby", "", ""},
    {2416, "Wartość spoza dopuszczalnego zakresu", "", ""},

    // Refused operations.
    {2801, "Niewystarczające uprawnienia", "Tej zmiany może dokonać tylko użytkownik o uprawnieniu ", ""},
    {2802, "Obiekt już został usunięty", "Nie można wykonać operacji na obiekcie, który już został usunięty",
     nullptr},
    {2803, "Obiekt nie został usunięty", "Operację można wykonać tylko dla obiektu usuniętego", nullptr},
    {2804, "Nie można usunąć samego siebie",
     "Zabezpieczenie uniemożliwiające usunięcie z bazy wszystkich użytkowników z uprawnieniem administratora", nullptr},
    {2805, "Do usuwanego magazynu są przydzielone urządzenia kasowe",
     "Nie można usunąć magazynu, do którego są przypisane jakiekolwiek urządzenia kasowe, w tym również nieaktywne",
     nullptr},
    {2806, "Dla usuwanego magazynu znaleziono dokumenty",
     "Nie można usunąć magazynu, dla którego w bazie danych zostały zapisane jakiekolwiek dokumenty", nullptr},
    {2807, "Zaznaczone dokumenty są powiązane z różnymi kontrahentami",
     "Operację można wykonać tylko dla dokumentów jednego kontrahenta", nullptr},
    {2808, "Asortyment jest przydzielony do kasy", "Nie można usunąć asortymentu przydzielonego do kasy", nullptr},
    {2809, "Asortyment nie jest pusty",
     "Nie można usunąć asortymentu zawierającego jakiekolwiek towary, w tym również nieaktywne", nullptr},
    {2810, "Jednostka miary jest używana",
     "Nie można usunąć jednostki miary, która jest używana dla któregokolwiek towaru lub kodu", nullptr},
    {2811, "Nie można zmienić własnego identyfikatora",
     "Zalogowany użytkownik loguje się tym identyfikatorem i po jego zmianie nie mógłby się zalogować. "
     "Identyfikator może zmienić inny administrator",
     nullptr},
    {2812, "Identyfikator różni się od innego tylko wielkością liter", "Już jest w bazie użytkownik \"",
     "\", którego identyfikator różni się od wpisanego tylko wielkością liter. Użytkownicy logują się identyfikatorem "
     "pisanym dokładnie tak samo, więc muszą się różnić czymś więcej niż wielkością liter"},
    {2813, "Nie wybrano asortymentu",
     "Przed zapisem do bazy nowego towaru wybierz asortyment, w którym ten towar zostanie umieszczony", nullptr},
    {2814, "Nie wybrano jednostki miary", "Przed zapisem do bazy nowego towaru wybierz dla niego jednostkę miary",
     nullptr},
    {2815, "Nie wybrano stawki VAT", "Przed zapisem do bazy nowego towaru wybierz dla niego stawkę VAT", nullptr},
    {2816, "Nie podano kodu głównego",
     "Towar musi mieć podany główny kod, po którym może być identyfikowany na kasach", nullptr},
    {2818, "Brak wybranego opakowania", "Przypisane opakowanie mogło zostać usunięte: ", ""},
    {2819, "Nazwa skrócona towaru jest już używana przez inny towar", "", ""},
    {2820, "Towar był wysyłany na kasy", "Towar jest aktualnie na którejś z kas. Nie można zmienić jego statusu, kodów, stawki VAT ani nazwy "
     "skróconej",
     nullptr},
    {2821, "Tylko kod główny towaru może być kodem ważonym", "Wprowadzony kod główny jest kodem ważonym, a status towaru jest inny niż \"towar\"",
     nullptr},
    {2822, "Kod główny towaru jest już używany przez inny towar", "", ""},
    {2823, "Niepoprawna nazwa skrócona towaru", "", ""},
    {2824, "Wpisano taką samą nazwę skróconą dla dwóch kodów towaru", "", ""},
    {2826, "Błąd sumy kontrolnej kodu kreskowego", "", nullptr},  // description built apart
    {2827, "Jeden z kodów dodatkowych jest kodem ważonym", "Wśród kodów dodatkowych towaru nie może być kodu ważonego.",
     ""},
    {2828, "Jeden z kodów dodatkowych pokrywa się z kodem głównym",
     "Należy usunąć kod główny spośród kodów dodatkowych lub zmienić kod główny.", ""},
    {2830, "Jeden z kodów dodatkowych jest już używany przez inny towar", "", ""},
    {2831, "Brak identyfikatora użytkownika", "Nie można zapisać użytkownika bez identyfikatora", nullptr},
    {2832, "Identyfikator użytkownika wykorzystany", "Już jest w bazie użytkownik o tym samym identyfikatorze",
     nullptr},
    {2833, "Brak nazwy asortymentu", "Nie można zapisać asortymentu z pustą nazwą", nullptr},
    {2834, "Nazwa asortymentu wykorzystana", "Już jest w bazie asortyment o tej nazwie", nullptr},
    {2835, "Brak nazwy magazynu", "Nie można zapisać magazynu z pustą nazwą", nullptr},
    {2836, "Nazwa magazynu wykorzystana", "Już jest w bazie magazyn o tej nazwie", nullptr},
    {2837, "Brak nazwy jednostki miary", "Nie można zapisać jednostki miary z pustą nazwą", nullptr},
    {2838, "Nazwa jednostki miary wykorzystana", "Już jest w bazie jednostka miary o tej nazwie", nullptr},
    {2839, "Brak nazwy kontrahenta", "Nie można zapisać kontrahenta z pustą nazwą", nullptr},
    {2840, "Brak nazwy towaru / usługi", "Nie można zapisać towaru ani usługi z pustą nazwą", nullptr},
    {2841, "Brak autora dokumentu", "Nie można zapisać dokumentu, dla którego nie wybrano autora", nullptr},
    {2842, "Brak magazynu dla dokumentu", "Nie można zapisać dokumentu, dla którego nie wybrano magazynu", nullptr},
    {2843, "Nieznany sterownik urządzenia", "Nie znaleziono sterownika o nazwie kodowej '", "'"},
    {2845, "Nie wybrano magazynu", "Urządzenie należy przypisać do któregoś magazynu", nullptr},
    {2846, "Brak urządzeń na tym stanowisku", "Do tego stanowiska nie przypisano żadnego urządzenia", nullptr},
    {2847, "Drukarka fiskalna zajęta",
     "Wskazana drukarka fiskalna jest aktualnie obsługiwana. Sprawdź, czy nie ma otwartego paragonu w trybie online",
     nullptr},
    {2848, "Brak definicji sterownika", "Dla urządzenia nie zdefiniowano sterownika", nullptr},
    {2849, "Paragon nie jest otwarty", "Operacja wymaga otwartego paragonu", nullptr},
    {2851, "Brak inwentaryzatora", "Nie zdefiniowano inwentaryzatora", nullptr},
    {2852, "Inwentaryzator nie obsługuje eksportu", "Do tego inwentaryzatora nie można eksportować towarów",
     nullptr},
    {2855, "Nie wybrano formatu EDI", "W oknie konfiguracji EDI należy wybrać jeden z dostępnych formatów", nullptr},
    {2856, "Brak obsługi EDI", "Nie znaleziono sterowników EDI.", nullptr},
    {2857, "Kod towaru centralnego CKU nie jest unikalny", "", ""},
    {2858, "Nie wpisano ceny ewidencyjnej", "Towary muszą mieć wypełnioną cenę ewidencyjną", nullptr},
    {2859, "Nie wpisano marży", "Towary nie mogą mieć zerowej marży", nullptr},
    {2860, "Numer sklepu nie jest unikalny", "W bazie już jest sklep o tym numerze. Nie można zapisać.", nullptr},
    {2861, "Brak obsługi importu paragonów", "Program nie obsługuje importu paragonów z tego urządzenia", nullptr},
    {2862, "To nie jest centrala sieci", "Operacja może być wykonana tylko w centrali sieci sklepów", nullptr},
    {2863, "To nie jest sklep w sieci", "Operacja może być wykonana tylko na sklepie w sieci", nullptr},
    {2864, "Blokada zmian towaru",
     "Towar ma założoną centralną blokadę zmian, uniemożliwiającą wykonanie wybranej operacji", nullptr},
    {2865, "Brak towaru w magazynie",
     "Brak wystarczajacej ilości towaru w magazynie." CRLF "Nie można zapisać dokumentu." CRLF "Towar: ", ""},
    {2866, "Przedostek kodu ważonego nie jest unikalny",
     "Któryś z innych formatów w konfiguracji już ma ten przedrostek." CRLF "Id formatu = ", ""},
    {2867, "Niezerowy stan lub blokada",
     "Towar ma niezerowy stan lub blokadę w którymś z magazynów. Nie można usunąć.", nullptr},
    {2868, "Towar centralny", "Nie można usunąć towaru centralnego.", nullptr},
    {2869, "Blokada dostawców towaru",
     "Towar ma założoną centralną blokadę dostawców, uniemożliwiającą wykonanie wybranej operacji", nullptr},
    {2871, "Powtórzona wartość parametru", "Wprowadzona wartość parametru już została użyta w liście dostępnych wartości",
     nullptr},
    {2872, "Powtórzony opis wartości", "Wprowadzony tekst już został użyty w liście dostępnych wartości", nullptr},
    {2873, "Nie podano nazwy dla parametru", "Należy wprowadzić unikalną nazwę dla parametru", nullptr},
    {2874, "Nazwa parametru nie jest unikalna",
     "Któryś z innych parametrów w konfiguracji już ma taką nazwę. Id = ", ""},
    {2875, "Nie wprowadzono ani jednej wartości",
     "Parametr typu 'lista wartości' powinien mieć wpisane jakieś dostępne wartości", nullptr},
    {2876, "Parametr przypisany do kategorii",
     "Nie można usunąć parametru wykorzystanego w którejś kategorii." CRLF "Kategoria: ", ""},
    {2877, "Nie podano nazwy dla kategorii", "Należy wprowadzić unikalną nazwę dla kategorii", nullptr},
    {2878, "Nazwa kategorii nie jest unikalna",
     "Któraś z innych kategorii w konfiguracji już ma taką nazwę. Id = ", ""},
    {2879, "Towary przypisane do kategorii",
     "Nie można usunąć kategorii, do której przypisane są jakieś towary." CRLF "Jeden z tych towarów: ", ""},
    {2880, "Nie podano nazwy dla grupy towarowej", "Należy wprowadzić unikalną nazwę dla grupy", nullptr},
    {2881, "Nazwa grupy towarowej nie jest unikalna",
     "Któraś z innych grup towarowych w konfiguracji już ma taką nazwę. Id = ", ""},
    {2882, "Były już importy z tego sklepu",
     "Nie można usunąć statusu 'sklep' temu kontrahentowi. W bazie danych są już zapisane wyniki importu z tego "
     "sklepu",
     nullptr},
    {2883, "Wzorzec dokumentu bez pozycji", "Nie można zapisać wzorca bez pozycji towarowych", nullptr},
    {2884, "Pozycja bez ilości towaru we wzorcu dokumentu",
     "Nie można zapisać wzorca, gdyż w przynajmniej jednej z jego pozycji nie podano ilości towaru", nullptr},
    {2885, "Towar już jest w liniach wzorca",
     "Wybrany towar został już wcześniej użyty w pozycjach tego wzorca dokumentu", nullptr},
    {2886, "Nie podano nazwy dla wzorca dokumentu", "Należy wprowadzić unikalną nazwę dla wzorca dokumentu", nullptr},
    {2887, "Nazwa wzorca dokumentu nie jest unikalna", "Któryś z innych wzorców już ma taką nazwę. Id = ", ""},
    {2888, "Zły format karty stałego klienta", "Kod '",
     "' nie jest zgodny z obsługiwanymi formatami kodów stałego klienta"},
    {2889, "Błąd sumy kontrolnej kodu karty", "Kod '",
     "' zawiera nieprawidłową sumę kontrolną." CRLF "Możliwe, że kod został źle wprowadzony."},
    {2890, "Nieprawidłowy numer sieci sklepów", "Kod '", "' zawiera numer sieci niezgodny z obsługiwanymi"},
    {2891, "Blokada karty stałego klienta", "Karta klienta '", "' została zablokowana"},
    {2892, "Upłynął termin ważności karty", "Karta stałego klienta była ważna do dnia ", ""},
    {2893, "Błąd wklejania danych ze schowka", "", ""},
    {2894, "Kod główny jest niepoprawny",
     "Główny kod nie jest zgodny z obsługiwanymi przez program formatami kodów kreskowych:" CRLF, ""},
    {2895, "Kod dodatkowy jest niepoprawny",
     "Jeden z kodów dodatkowych nie jest zgodny z obsługiwanymi przez program formatami kodów kreskowych:" CRLF, ""},
    {2896, "Automatycznie dodawany kod dodatkowy jest niepoprawny",
     "Program próbował dla towaru ważonego dodać kod dodatkowy: ",
     CRLF "Taki kod nie jest zgodny z obsługiwanymi przez program formatami kodów kreskowych."},
    {2897, "Automatycznie dodawany kod dodatkowy jest już używany przez inny towar",
     "Program próbował dla towaru ważonego dodać kod dodatkowy." CRLF, ""},
    {2898, "Nie znaleziono stałego klienta", "Nie znaleziono stałego klienta o kodzie karty rabatowej '", "'"},
    {2899, "Urządzenie przypisane do innego stanowiska",
     "Na tym stanowisku nie można obsługiwać tego urządzenia. Urządzenie jest przypisane do stanowiska '", "'"},
    {2900, "Nie zdefiniowano sklepów", "Operacja wymaga zdefiniowania co najmniej jednego sklepu", nullptr},
    {2901, "Źle wypełnione parametry identyfikacji paragonu",
     "Należy tak wypełnić parametry, żeby na ich podstawie można było jednoznacznie zidentyfikować paragon", nullptr},
    {2902, "Limit zakupów wyczerpany", "Dla karty '", "' kwota limitu zakupów w bieżącym okresie została wyczerpana"},
    {2903, "Bieżąca data poza skonfigurowanymi periodami",
     "Bieżąca data nie należy do żadnego z okresów zdefiniowanych w konfiguracji", nullptr},
    {2904, "Niewłaściwa karta klienta", "Tej karty klienta nie można użyć w tej operacji", nullptr},
    {2905, "Za mało punktów na karcie", "Na karcie klienta nie ma wystarczającej liczby punktów", nullptr},
    {2906, "Numer urządzenia jest już używany",
     "Inne urządzenie tego rodzaju ma już ten numer: ", "." CRLF "Należy wpisać inny numer."},
    {2907, "Brak potwierdzenia kartą pracownika", "Operacja wymaga potwierdzenia kartą pracownika", nullptr},
    {2908, "Karta przed terminem ważności", "Karta stałego klienta będzie ważna od dnia ", ""},
    {2909, "Zablokowana sprzedaż na ten typ karty klienta",
     "Na tym stanowisku nie jest obsługiwany typ karty '", "'"},
    {2910, "Nieobsługiwana opcja sterownika", "Sterownik urządzenia nie obsługuje wybranej opcji", nullptr},
    {2911, "Niewłaściwy sposób sortowania dla typu dokumentu",
     "Wybranego sposobu sortowania nie można użyć dla tego typu dokumentu", nullptr},
    {2912, "Taka pozycja już jest w harmonogramie",
     "W harmonogramie nie może się znaleźć drugi wpis w tym samym dniu, z tą samą godziną i typem operacji.", nullptr},
    {2913, "Wielokrotne użycie tej samej wielkości",
     "W liście wyświetlanych wielkości wybrano więcej niż raz wielkość '", "'."},
    {2914, "Wielokrotne użycie tej samej waluty", "W liście wyświetlanych wielkości wybrano więcej niż raz walutę '",
     "'."},
    {2915, "Brak nazwy kompletu", "Nie można zapisać kompletu z pustą nazwą", nullptr},
    {2916, "Nazwa kompletu wykorzystana", "Już jest w bazie komplet o tej nazwie", nullptr},
    {2917, "Użytkownik bez żadnych uprawnień", "Nie można zapisać do bazy użytkownika, który nic nie może",
     nullptr},
    {2918, "Brak kodu waluty", "Nie można zapisać waluty z pustym kodem", nullptr},
    {2919, "Kod waluty jest już używany przez inną walutę", "", ""},
    {2920, "Jest już waluta domyślna, a może być tylko jedna.", "", ""},
    {2921, "Kasjer zalogowany na kasie",
     "Nie można wykonać operacji dopóki kasjer jest zalogowany. Id kasjera: ", ""},
    {2922, "Zmiana kasjera nie została rozliczona",
     "Nie można wykonać operacji zmiana kasjera nie zostanie rozliczona. Id kasjera: ", ""},
    {2923, "Nieprawidłowa nazwa dla pliku", "Wpisana nazwa nie może być nazwą pliku", nullptr},
    {2924, "Wprowadzona nazwa jest już używana", "Należy wpisać inną nazwę", nullptr},
    {2925, "Wybrana drukarka jest już na liście", "Każda drukarka może wystąpić na liście tylko raz", nullptr},
    {2926, "Brak nazwy polityki cenowej", "Należy wpisać nazwę polityki cenowej", nullptr},
    {2927, "Nazwa polityki cenowej wykorzystana", "Inna polityka cenowa ma już taką nazwę", nullptr},
    {2929, "Brak dostępu do lokalnych plików",
     "Dostęp do lokalnych plików jest zablokowany przez inną instancję aplikacji. Nie można wykonać operacji: ",
     ""},
    {2930, "Usuwany artykuł wciąż grupuje jakieś towary",
     "Nie można usunąć artykułu, do którego jest jeszcze przypisany jakiś towar", nullptr},
    {2931, "Nie można tak powiązać tych dwóch asortymentów", "Asortyment nie może zostać przypisany do asortymentu ",
     ""},
    {2932, "Asortyment zawiera inny asortyment", "Nie można usunąć asortymentu zawierającego inne asortymenty",
     nullptr},
    {2933, "Kod dodatkowy nadany w centrali", "Nie można modyfikować kodu dodatkowego \"",
     "\" nadanego dla towaru w centrali"},
    {2934, "Brak nazwy kraju", "Nie można zapisać kraju z pustą nazwą", nullptr},
    {2935, "Brak kodu kraju", "Nie można zapisać kraju bez kodu", nullptr},
    {2936, "Kod kraju wykorzystany", "Już jest w bazie kraj o tym samym kodzie", nullptr},
    {2937, "Nie wybrano waluty kraju", "Kraj powinien mieć wybraną podstawową walutę", nullptr},
    {2938, "Nieprawidłowy identyfikator waluty kraju", "Próba zapisu kraju z identyfikatorem nieistniejącej waluty", nullptr},
    {2939, "Sklepy w kraju usuwanym", "Próba usunięcia kraju, do którego zostały przypisane jakieś sklepy", nullptr},
    {2940, "Zapisy HZC w kraju usuwanym", "Próba usunięcia kraju, z którym zostały powiązane jakieś wpisy Harmonogramu Zmian Cen", nullptr},
    {2941, "Dokument nie jest szablonem", "Operację można wykonać tylko dla szablonu dokumentu", nullptr},
    {2943, "Zamknięcie dnia przerwane po wykryciu zmian",
     "Podczas operacji zamykania dnia wykryto modyfikację jednego z rozliczanych dokumentów. Operacja została "
     "przerwana." CRLF "Szczegóły dokumentu: ",
     ""},
    {2944, "Zamknięcie dnia przerwane po wykryciu zmian",
     "Podczas operacji zamykania dnia wykryto modyfikację dokumentów w okresie zamkniętym lub zamykanym. Operacja "
     "została przerwana." CRLF "Szczegóły dokumentu: ",
     ""},
    {2945, "Próba zapisu dokumentu w okresie zamkniętym",
     "Wolno zapisywać dokumenty tylko z datą późniejszą niż data końca okresu zamkniętego", nullptr},
    {2946, "Usuwany magazyn jest wybrany w ustawieniach",
     "Nie można usunąć magazynu wybranego w ustawieniach: ", "." CRLF "Należy w nich najpierw wybrać inny magazyn."},
    {2947, "Do usuwanego magazynu są przydzieleni użytkownicy",
     "Nie można usunąć magazynu przydzielonego użytkownikom: ",
     "." CRLF "Należy najpierw odebrać im ten magazyn."},
    {2948, "Usuwany magazyn jest magazynem sklepu", "Nie można usunąć magazynu, który jest magazynem sklepu: ",
     "." CRLF "Należy najpierw wybrać dla sklepu inny magazyn."},
    {2949, "Karta stałego klienta jest już używana",
     "Nie można przywrócić kontrahenta: tę samą kartę stałego klienta ma aktywny kontrahent ",
     "." CRLF "Należy najpierw zmienić kod karty jednemu z nich."},
    {2950, "Numer kasjera jest już używany",
     "Nie można przywrócić użytkownika: ten sam numer kasjera ma aktywny kasjer ",
     "." CRLF "Należy najpierw zmienić numer kasjera jednemu z nich."},
    {2951, "Opakowanie jest przypisane do towarów", "Nie można usunąć opakowania przypisanego do towarów: ",
     "." CRLF "Należy najpierw wybrać dla nich inne opakowanie lub je usunąć."},
    {2953, "Brak nazwy reguły", "Należy wpisać nazwę reguły", nullptr},
    {2954, "Brak formularza danego typu reguły", "Dla tego typu reguły nie ma formularza", nullptr},
};

// Operations whose driver passes its own message (error 23xx, information 23xx + 50).
struct Sterownik {
  // Number of the error variant. The information variant has no entry of its own, as TekstyBledu
  // subtracts 50 before it compares: 2351 finds the entry 2301.
  int kod;
  // Name of the operation, shown in square brackets at the head of the description, so the user
  // can tell which driver the message came from.
  const char* operacja;
};
// Searched from start to end, so the order carries no meaning here, unlike in the catalogue. The
// numbers must stay within 2301..2324 as long as TekstyBledu tests for 2301..2374: an entry 2325
// would have its information variant at 2375, which that test sends to the catalogue instead.
const Sterownik sterowniki[] = {
    {2301, "Eksport towarów do inwentaryzatora"},
    {2302, "Import danych z inwentaryzatora"},
    {2303, "Zerowanie danych w inwentaryzatorze"},
    {2306, "Eksport dokumentu do EDI"},
    {2307, "Tworzenie listy dokumentów do importu z EDI"},
    {2308, "Import dokumentu z EDI"},
    {2321, "Drukarka fiskalna"},
    {2322, "Waga przy kasie"},
    {2323, "Replikacja plików"},
    {2324, "Wyświetlacz kasowy"},
};

// Picks the icon number by comparing the code with rising upper limits, so each test relies on the
// ones before it having failed and their order matters. The limits 2300, 2350 and 2399 are the
// same as in TytulKodu; move them in both places, or the icon and the title of one message will
// disagree.
int IkonaKodu(int kod) {
  // Takes the program errors of the catalogue, 2001 to 2201, and also any smaller number, zero and
  // negatives included.
  if (kod < 2300) return 0;
  // Driver errors, 2300 to 2350 inclusive. For example 2321 passes the first test and stops here
  // with 1.
  if (kod <= 2350) return 1;
  // Information from drivers, 2351 to 2399. The counterpart of 2321 is 2371, which is above 2350
  // and so gets 2 instead of 1.
  if (kod <= 2399) return 2;
  // Everything from 2400 up. Input errors and refused operations are not told apart here and share
  // the value of driver errors; just the title separates them.
  return 1;
}

// Gives the window title for the group of the code, with the same chain of upper limits as
// IkonaKodu and one more at 2799. There is always a title, even for a code that has no entry in
// either table: 2390 is titled as driver information although TekstyBledu finds no text for it.
AnsiString TytulKodu(int kod) {
  // Program errors, and any other number under 2300. The catalogue's last code in this group is
  // 2201.
  if (kod < 2300) return "Wystąpił błąd";
  // Reached from 2300 up, so this covers 2300 to 2350, the error variants of the driver
  // operations.
  if (kod <= 2350) return "Bład sterownika";
  // Covers 2351 to 2399, which takes in the information variants 2351 to 2374.
  if (kod <= 2399) return "Informacja sterownika";
  // Covers 2400 to 2799. The catalogue uses 2401 to 2416 of these, so further input errors can be
  // added without touching the limit.
  if (kod <= 2799) return "Błąd wprowadzania danych";
  // Refused operations, 2800 and above, with no upper limit. A catalogue code from 2801 on gets
  // this title whatever its own message says.
  return "Operacja nie może zostać wykonana";
}

// Fills the message and the description for a code. Driver codes are settled first and never reach
// the catalogue; the others are found there by binary search. Both results are output parameters
// and are written just when an entry is found, so a caller that wants a fallback for unknown codes
// can set it beforehand, and one that does not should pass empty strings.
void TekstyBledu(int kod, const AnsiString& tekstDodatkowy, AnsiString& komunikat, AnsiString& opis) {
  // The upper limit is the highest driver number, 2324, plus the offset of 50. A catalogue entry
  // with a code inside this range would never be shown, because this branch returns on every path.
  if (kod >= 2301 && kod <= 2374) {
    // Brings the information variant back to the number held in the table: 2374 becomes 2324,
    // while 2306 is below 2351 and stays as it is. Codes 2325 to 2350 are not shifted either and
    // match nothing in the table.
    const int bledu = kod >= 2351 ? kod - 50 : kod;
    for (const Sterownik& s : sterowniki) {
      // The comparison uses the shifted number, so the error and the information variant of an
      // operation share one entry and differ in icon and title alone.
      if (s.kod != bledu) continue;
      // The driver's own text serves as the message. If the caller passed none, the message is
      // empty and the description still names the operation.
      komunikat = tekstDodatkowy;
      // Code 2371 with the text "Brak papieru" gives "[Drukarka fiskalna]:", a line break and
      // "Brak papieru". The first piece is made an AnsiString because two plain character pointers
      // cannot be added in C++; from there on each plus works on a string object.
      opis = AnsiString("[") + s.operacja + "]:" CRLF + tekstDodatkowy;
      // The entry has been found and both texts are set, so the search ends here and the catalogue
      // below is not consulted.
      return;
    }
    // Reached for a number in the range that has no operation, such as 2304 or 2330. Both output
    // strings keep the values the caller gave them.
    return;
  }
  // Finds the first entry whose code is not less than the one wanted. This takes a handful of
  // comparisons instead of a walk through the whole table, and it works just because the table is
  // sorted by code. The comparison takes an entry on the left and a plain number on the right, so
  // no dummy entry is needed for the search.
  auto it = std::lower_bound(std::begin(katalog), std::end(katalog), kod,
                             [](const Wpis& w, int k) { return w.kod < k; });
  // The search gives a position even for a code that is absent: 2049 lands on 2050, and anything
  // above 2954 lands on the end. The end has to be tested first, since reading the code through
  // the end position would go past the table. Without the second test 2049 would show the texts of
  // 2050.
  if (it == std::end(katalog) || it->kod != kod) return;
  // From here on the entry is known to match. The message is taken as it stands for every
  // catalogue code, 2826 included; just the description has a special case.
  komunikat = it->komunikat;
  // The wording for a wrong check digit depends on the length of the code, which the fixed pattern
  // of opening, extra text and ending cannot express. The entry has an empty opening and a null
  // ending, so without this branch the description would come out empty. The test must stay ahead
  // of the two general branches.
  if (kod == 2826) {
    // For this error the extra text is the barcode itself, and its length is the sole thing used
    // to choose a label. Its digits are not examined here, so any caller must pass the bare code
    // with no words around it.
    const size_t n = vcl::utf8::Length(tekstDodatkowy);
    // Lengths 8 and 13 get the EAN labels, 11 and 12 share the UPC A label, and any other length,
    // zero included, gets a bare colon. Each named label starts with a blank because the text
    // before it ends without one.
    const char* etykieta = n == 8 ? " EAN 8: " : n == 13 ? " EAN 13: " : (n == 11 || n == 12) ? " UPC A: " : ": ";
    // A 12-digit code gives "Wprowadzony kod UPC A: ", the digits and then the closing words; a
    // 10-digit one gives "Wprowadzony kod: " and the digits. The label is wrapped in AnsiString
    // because a literal and a character pointer cannot be added.
    opis = "Wprowadzony kod" + AnsiString(etykieta) + tekstDodatkowy + " ma źle wyliczoną sumę kontrolną";
  } else if (it->po) {
    // Code 2843 with the text "abc" gives "Nie znaleziono sterownika o nazwie kodowej 'abc'", with
    // the quotes coming from the two literals. If the extra text is empty the literals are still
    // joined, so the user would see an empty pair of quotes. Callers raising such a code should
    // therefore supply the text.
    opis = it->opis + tekstDodatkowy + it->po;
  } else {
    // The ending is null, so the description is fixed and whatever extra text the exception
    // carries is left out.
    opis = it->opis;
  }
}

}  // namespace

// Stores the extra text as given and hands the code and the inner exception to the base class. No
// message is built here; that happens in GetTekstyBledu. The code is not checked against the
// tables either, so a mistyped number shows up just as missing texts. The text arrives by value
// and is then moved into the field, which avoids a second copy and leaves a string variable of the
// caller untouched.
ETRVWDError::ETRVWDError(int kod, AnsiString tekstDodatkowy, const std::exception* wewnetrzny)
    : ETRVExceptionBase(kod, wewnetrzny), TekstDodatkowy(std::move(tekstDodatkowy)) {}

// Depends on the code alone, so the extra text and the inner exception have no influence on the
// icon.
int ETRVWDError::VelIcon() const { return IkonaKodu(GetKod()); }

// Worked out from the code on each call, with nothing stored, so the title always agrees with the
// current value of GetKod.
AnsiString ETRVWDError::VelTitle() const { return TytulKodu(GetKod()); }

// Creates a new object on the heap with the same code and leaves the extra text at the
// constructor's default. Copying TekstDodatkowy is the part of Assign.
EMException* ETRVWDError::Clone() const { return new ETRVWDError(GetKod()); }

// Copies from another exception, which may be of a different class: the base part is handled for
// any source, the extra text just when the source has one.
void ETRVWDError::Assign(const EMException* zrodlo) {
  // The base class copies its own share first, so this class needs to deal with nothing but the
  // field it adds. Leaving the call out would lose whatever the base keeps.
  ETRVExceptionBase::Assign(zrodlo);
  // The pointer form of dynamic_cast gives null instead of throwing when the source is not an
  // ETRVWDError. In that case TekstDodatkowy keeps its former value; it is not cleared.
  if (auto wd = dynamic_cast<const ETRVWDError*>(zrodlo)) TekstDodatkowy = wd->TekstDodatkowy;
}

// The same mark for every code of this class, written into the caller's string in place of what
// was there.
void ETRVWDError::GetZrodlo(AnsiString& zrodlo) const { zrodlo = "WD"; }

// Joins the code held by the base with the text held here. For a code without an entry neither
// parameter is written, so their earlier content remains.
void ETRVWDError::GetTekstyBledu(AnsiString& komunikat, AnsiString& opis) const {
  // The texts are looked up anew on each call, so a change of TekstDodatkowy, for instance through
  // Assign, shows in the next description.
  TekstyBledu(GetKod(), TekstDodatkowy, komunikat, opis);
}
