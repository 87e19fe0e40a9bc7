#include "framework/Utrvwder.h"

#include <gtest/gtest.h>

namespace {

struct Zakres {
  int kod;
  const char* tytul;
  int ikona;
};

TEST(WDErrorCatalogue, TitleAndIconFollowTheRangeOfTheCode) {
  const Zakres przypadki[] = {
      {2001, "Wystąpił błąd", 0},
      {2299, "Wystąpił błąd", 0},
      {2300, "Bład sterownika", 1},
      {2350, "Bład sterownika", 1},
      {2351, "Informacja sterownika", 2},
      {2399, "Informacja sterownika", 2},
      {2400, "Błąd wprowadzania danych", 1},
      {2799, "Błąd wprowadzania danych", 1},
      {2800, "Operacja nie może zostać wykonana", 1},
      {2954, "Operacja nie może zostać wykonana", 1},
  };
  for (const Zakres& z : przypadki) {
    SCOPED_TRACE(z.kod);
    EXPECT_EQ(wderror::TytulKodu(z.kod), z.tytul);
    EXPECT_EQ(wderror::IkonaKodu(z.kod), z.ikona);
  }
}

struct Wpis {
  int kod;
  const char* tekst;
  const char* komunikat;
  const char* opis;
};

TEST(WDErrorCatalogue, EntriesPlaceTheExtraTextWhereTheyAskForIt) {
  const Wpis przypadki[] = {
      {2001, "", "Brak obiektu w bazie danych", "Nie powiodła się próba odczytu rekordu z tabeli w bazie danych"},
      {2003, "7", "Pozycja listy poza zakresem",
       "Lista nieaktywna lub przekroczony zakres listy.\r\nWartość indeksu: 7"},
      {2008, "", "Nie znaleziono parametru",
       "W programie użyty został identyfikator nieobsługiwanego parametru konfiguracji"},
      {2017, "PLU", "Niekompletny plik importu z kasy", "Brakuje wymaganej linii PLU lub stwierdzono w niej błąd"},
      {2019, "serwer nie odpowiada", "Błąd serwera wydruku kodów kreskowych", "serwer nie odpowiada"},
      {2029, "TDmX", "Brak implementacji funkcji", "Wywołano niezaimplementowaną funkcję dla klasy 'TDmX'"},
      {2030, "Waz", "Błąd obsługi funkcji 'callback'",
       "Sterownik urządzenia wywołał z programu funkcję zwrotną 'Waz' i w trakcie jej wykonywania wystąpił "
       "błąd.\r\n"},
      {2040, "5", "Istnieje \"dodatkowa kopia dokumentu sklepowego w magazynie centrali\"",
       "Operacja niedozwolona, jeśli w magazynach centrali są tzw. dodatkowe kopie dokumentów ze sklepów.\r\n"
       "DokId: 5"},
      {2044, "12", "Brak repliki dokumentu ze sklepu",
       "Dla wybranego \"dokumentu wskaźnikowego\" (DokId = 12) nie znaleziono odpowiedniej repliki dokumentu ze "
       "sklepu"},
      {2050, "a.dat", "Błąd odczytu danych z pliku",
       "Wystąpił błąd podczas odczytu danych z pliku wirtualnego kolektora \"a.dat\". Liczniki kolektora "
       "pozostaną puste."},
      {2401, "", "Błąd wprowadzania stawki VAT", "Dopuszczalne wartości stawki VAT: 0..100 % oraz ZW"},
      {2801, "Kierownik", "Niewystarczające uprawnienia",
       "Tej zmiany może dokonać tylko użytkownik o uprawnieniu Kierownik"},
      {2896, "2100001", "Automatycznie dodawany kod dodatkowy jest niepoprawny",
       "Program próbował dla towaru ważonego dodać kod dodatkowy: 2100001\r\nTaki kod nie jest zgodny z "
       "obsługiwanymi przez program formatami kodów kreskowych."},
      {2954, "", "Brak formularza danego typu reguły", "Dla tego typu reguły nie ma formularza"},
  };
  for (const Wpis& w : przypadki) {
    SCOPED_TRACE(w.kod);
    AnsiString komunikat, opis;
    ASSERT_TRUE(wderror::TekstyBledu(w.kod, w.tekst, komunikat, opis));
    EXPECT_EQ(komunikat, w.komunikat);
    EXPECT_EQ(opis, w.opis);
  }
}

TEST(WDErrorCatalogue, DriverErrorAndInformationShareTheDriversMessage) {
  AnsiString k1, o1, k2, o2;
  ASSERT_TRUE(wderror::TekstyBledu(2302, "Port zajęty", k1, o1));
  ASSERT_TRUE(wderror::TekstyBledu(2352, "Port zajęty", k2, o2));
  EXPECT_EQ(k1, "Port zajęty");
  EXPECT_EQ(o1, "[Import danych z inwentaryzatora]:\r\nPort zajęty");
  EXPECT_EQ(k2, k1);
  EXPECT_EQ(o2, o1);
  ASSERT_TRUE(wderror::TekstyBledu(2374, "x", k1, o1));
  EXPECT_EQ(o1, "[Wyświetlacz kasowy]:\r\nx");
  // Between the listed operations there is nothing.
  EXPECT_FALSE(wderror::TekstyBledu(2304, "x", k1, o1));
  EXPECT_FALSE(wderror::TekstyBledu(2354, "x", k1, o1));
}

TEST(WDErrorCatalogue, BarcodeChecksumLabelFollowsTheCodeLength) {
  const struct {
    const char* kod;
    const char* opis;
  } przypadki[] = {
      {"12345670", "Wprowadzony kod EAN 8: 12345670 ma źle wyliczoną sumę kontrolną"},
      {"5901234123457", "Wprowadzony kod EAN 13: 5901234123457 ma źle wyliczoną sumę kontrolną"},
      {"01234567890", "Wprowadzony kod UPC A: 01234567890 ma źle wyliczoną sumę kontrolną"},
      {"012345678905", "Wprowadzony kod UPC A: 012345678905 ma źle wyliczoną sumę kontrolną"},
      {"0123456789", "Wprowadzony kod: 0123456789 ma źle wyliczoną sumę kontrolną"},
      // Length in characters, not bytes.
      {"ąćęłńóśź", "Wprowadzony kod EAN 8: ąćęłńóśź ma źle wyliczoną sumę kontrolną"},
      {"", "Wprowadzony kod:  ma źle wyliczoną sumę kontrolną"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.kod);
    AnsiString komunikat, opis;
    ASSERT_TRUE(wderror::TekstyBledu(2826, p.kod, komunikat, opis));
    EXPECT_EQ(komunikat, "Błąd sumy kontrolnej kodu kreskowego");
    EXPECT_EQ(opis, p.opis);
  }
}

TEST(WDErrorCatalogue, UnlistedCodeLeavesTheTextsAsTheyWere) {
  for (int kod : {0, 2000, 2049, 2299, 2300, 2350, 2403, 2799, 2811, 2955}) {
    AnsiString komunikat = "k", opis = "o";
    EXPECT_FALSE(wderror::TekstyBledu(kod, "x", komunikat, opis)) << kod;
    EXPECT_EQ(komunikat, "k");
    EXPECT_EQ(opis, "o");
  }
}

TEST(WDErrorCatalogue, EveryListedCodeHasAMessageAndADescription) {
  int listed = 0;
  for (int kod = 2001; kod <= 2954; ++kod) {
    AnsiString komunikat, opis;
    if (!wderror::TekstyBledu(kod, "x", komunikat, opis)) continue;
    ++listed;
    EXPECT_FALSE(komunikat.empty()) << kod;
    EXPECT_FALSE(opis.empty()) << kod;
  }
  // 20 driver codes; program errors, input errors, refused operations.
  EXPECT_EQ(listed, 20 + 62 + 13 + 134);
}

}  // namespace
