/*
 * Checks that a numeric code and an optional extra text become the title, icon, code string,
 * message and description of an ETRVWDError. Table tests compare the Vel* getters with literal
 * Polish texts, while others call GetTekstyBledu, which writes into two strings supplied by the
 * caller. Later tests copy errors with Clone and Assign, chain an inner exception, and send an
 * error through the display hook of EMException and through CleanUpAndRethrow. Texts are compared
 * exactly, line breaks included, so a reworded catalogue entry has to be reworded here as well.
 */
#include "framework/Utrvwder.h"
#include "qx7tools/Mcleanup.h"
#include "trvdb/Trvexcep.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

struct Zakres {
  int kod;
  const char* tytul;
  int ikona;
};

TEST(WDError, TitleAndIconFollowTheRangeOfTheCode) {
  // The rows come in pairs, one for each end of a range: 2350 is the last code with the driver
  // error title and icon 1, and 2351 the first with the information title and icon 2. A boundary
  // moved by one therefore shows up here.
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
    // Adds the code to a failure report; without it all rows would fail at the same source line
    // and look alike.
    SCOPED_TRACE(z.kod);
    ETRVWDError e(z.kod);
    EXPECT_EQ(e.VelTitle(), z.tytul);
    EXPECT_EQ(e.VelIcon(), z.ikona);
  }
}

struct Wpis {
  int kod;
  const char* tekst;
  const char* komunikat;
  const char* opis;
};

TEST(WDError, EntriesPlaceTheExtraTextWhereTheyAskForIt) {
  // The extra text lands where the entry wants it: inside the sentence for 2017, on a second line
  // for 2040, and as the whole description for 2019. Rows with an empty text have entries whose
  // description stands on its own.
  const Wpis przypadki[] = {
      {2001, "", "Brak obiektu w bazie danych", "Nie powiodła się próba odczytu rekordu z tabeli w bazie danych"},
      {2003, "7", "Pozycja listy poza zakresem",
       "Lista nieaktywna lub przekroczony zakres listy.\r\nWartość indeksu: 7"},
      {2008, "", "Nie znaleziono parametru",
       "W programie użyty został identyfikator nieobsługiwanego parametru konfiguracji"},
      {2017, "PLU", "Niekompletny plik importu z kasy", "Brakuje wymaganej linii PLU lub stwierdzono w niej błąd"},
      {2019, "serwer nie odpowiada", "Błąd serwera wydruku kodów kreskowych", "serwer nie odpowiada"},
      {2029, "TDmX", "Brak implementacji funkcji", "Wywołano niezaimplementowaną funkcję dla klasy 'TDmX'"},
      {2855, "", "Nie wybrano formatu EDI", "W oknie konfiguracji EDI należy wybrać jeden z dostępnych formatów"},
      {2856, "", "Brak obsługi EDI", "Nie znaleziono sterowników EDI."},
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
    ETRVWDError e(w.kod, w.tekst);
    EXPECT_EQ(e.VelCode(), "WD" + std::to_string(w.kod));
    EXPECT_EQ(e.VelMessage(), w.komunikat);
    EXPECT_EQ(e.VelDescription(), w.opis);
  }
}

// The driver's text becomes the message, and the description repeats it under the operation's name
// in brackets. Codes 2302 and 2352 lie 50 apart and name the same operation, so they differ in
// title and icon but not in these two texts.
TEST(WDError, DriverErrorAndInformationShareTheDriversMessage) {
  ETRVWDError blad(2302, "Port zajęty"), informacja(2352, "Port zajęty");
  EXPECT_EQ(blad.VelMessage(), "Port zajęty");
  EXPECT_EQ(blad.VelDescription(), "[Import danych z inwentaryzatora]:\r\nPort zajęty");
  EXPECT_EQ(informacja.VelMessage(), blad.VelMessage());
  EXPECT_EQ(informacja.VelDescription(), blad.VelDescription());
  EXPECT_EQ(blad.VelTitle(), "Bład sterownika");
  EXPECT_EQ(informacja.VelTitle(), "Informacja sterownika");
  EXPECT_EQ(blad.VelIcon(), 1);
  EXPECT_EQ(informacja.VelIcon(), 2);
  EXPECT_EQ(ETRVWDError(2374, "x").VelDescription(), "[Wyświetlacz kasowy]:\r\nx");
  // Between the listed operations there is nothing.
  for (int kod : {2304, 2354}) {
    // The letters are markers: GetTekstyBledu leaves its arguments alone for a code without an
    // entry, so the joined result is still "ko" if neither was written.
    AnsiString komunikat = "k", opis = "o";
    ETRVWDError(kod, "x").GetTekstyBledu(komunikat, opis);
    EXPECT_EQ(komunikat + opis, "ko") << kod;
  }
}

TEST(WDError, BarcodeChecksumLabelFollowsTheCodeLength) {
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
    ETRVWDError e(2826, p.kod);
    EXPECT_EQ(e.VelMessage(), "Błąd sumy kontrolnej kodu kreskowego");
    EXPECT_EQ(e.VelDescription(), p.opis);
    EXPECT_EQ(e.VelTitle(), "Operacja nie może zostać wykonana");
  }
}

TEST(WDError, UnlistedCodeLeavesTheTextsAsTheyWere) {
  // Covers codes below and just past the catalogue (2000, 2955), the range edges 2299, 2300, 2350
  // and 2799, and gaps between entries. Belonging to a range gives a code a title, but not texts.
  for (int kod : {0, 2000, 2049, 2299, 2300, 2350, 2403, 2799, 2829, 2955}) {
    AnsiString komunikat = "k", opis = "o";
    ETRVWDError(kod, "x").GetTekstyBledu(komunikat, opis);
    EXPECT_EQ(komunikat, "k") << kod;
    EXPECT_EQ(opis, "o") << kod;
  }
}

TEST(WDError, EveryListedCodeHasAMessageAndADescription) {
  int listed = 0;
  for (int kod = 2001; kod <= 2954; ++kod) {
    // A marker that differs from the empty string, so an entry that was never written can be told
    // from one written as empty, which the checks below reject.
    const AnsiString brak = "\x01";
    AnsiString komunikat = brak, opis = brak;
    ETRVWDError(kod, "x").GetTekstyBledu(komunikat, opis);
    // Skips a code only if both strings are untouched. An entry that fills just one of them goes
    // on and fails one of the two EXPECT_NE checks.
    if (komunikat == brak && opis == brak) continue;
    ++listed;
    EXPECT_NE(komunikat, brak) << kod;
    EXPECT_NE(opis, brak) << kod;
    EXPECT_FALSE(komunikat.empty()) << kod;
    EXPECT_FALSE(opis.empty()) << kod;
  }
  // 20 driver codes; program errors (with 2058 and 2059 of values and
  // answers from outside), input errors (with 2415 and 2416 of the bounded
  // reader), refused operations (with 2811 and 2812 of the users' logins,
  // 2906 of a device's number, 2946 to 2951 of deletes and restores).
  EXPECT_EQ(listed, 20 + 64 + 15 + 143);
}

// Code 2403 has no entry, so title and icon come from the range 2400 to 2799. VelMessage still has
// to return something, although the exact wording is left open.
TEST(WDError, UnlistedCodeKeepsTheTitleOfItsRange) {
  ETRVWDError e(2403);
  EXPECT_EQ(e.VelTitle(), "Błąd wprowadzania danych");
  EXPECT_EQ(e.VelIcon(), 1);
  EXPECT_EQ(e.VelCode(), "WD2403");
  EXPECT_FALSE(e.VelMessage().empty());
}

TEST(WDError, CloneDropsTheExtraTextUntilAssignCopiesIt) {
  Exception przyczyna("dysk pełny");
  ETRVWDError e(2003, "7", &przyczyna);
  // Clone returns a base class pointer that the caller owns. The copy keeps the dynamic type and
  // the code, but neither the extra text nor the inner exception.
  std::unique_ptr<EMException> kopia(e.Clone());
  auto* wd = dynamic_cast<ETRVWDError*>(kopia.get());
  // Has to stop the test, because the following lines dereference the result of the cast.
  ASSERT_NE(wd, nullptr);
  EXPECT_EQ(wd->GetKod(), 2003);
  EXPECT_EQ(wd->TekstDodatkowy, "");
  EXPECT_EQ(wd->Inner(), nullptr);
  // Equal descriptions afterwards mean that Assign brings over whatever the description is built
  // from, not just the field checked by name.
  wd->Assign(&e);
  EXPECT_EQ(wd->TekstDodatkowy, "7");
  EXPECT_EQ(wd->VelDescription(), e.VelDescription());
}

TEST(WDError, AssignFromAnotherKindKeepsTheExtraText) {
  ETRVWDError e(2029, "TDmX");
  EMException inny;
  inny.SetMessage("inny");
  // The source is a plain EMException with no code or extra text of its own to copy, so both
  // values of the target must survive.
  e.Assign(&inny);
  EXPECT_EQ(e.TekstDodatkowy, "TDmX");
  EXPECT_EQ(e.GetKod(), 2029);
}

// The text of the inner exception is put on a new line after the entry's own description, here
// with an empty extra text.
TEST(WDError, InnerExceptionFollowsTheDescription) {
  Exception przyczyna("no such table: Uz");
  ETRVWDError e(WD2004_BladTworzeniaElementu, "", &przyczyna);
  EXPECT_EQ(e.VelDescription(),
            "Wystąpił błąd podczas tworzenia elementu listy lub odczytu danych z bazy\r\nno such table: Uz");
}

TEST(WDError, TheDisplayShowsTheCataloguesTexts) {
  EMException::Texts t;
  // The hook writes into a local variable by reference, so it must be removed before this test
  // returns. It stores the texts instead of the pointer, because the exception is gone once the
  // catch block ends.
  EMException::SetDisplay([&t](const std::exception* e) { t = EMException::TextsOf(e); });
  try {
    throw ETRVWDError(WD2843_NieznanySterownik, "POSNET");
  } catch (const std::exception& e) {
    EMException::ShowExceptionNow(&e);
  }
  EMException::SetDisplay(nullptr);
  EXPECT_EQ(t.icon, 1);
  EXPECT_EQ(t.title, "Operacja nie może zostać wykonana");
  EXPECT_EQ(t.code, "WD2843");
  EXPECT_EQ(t.message, "Nieznany sterownik urządzenia");
  EXPECT_EQ(t.description, "Nie znaleziono sterownika o nazwie kodowej 'POSNET'");
}

// A clean-up that fails after an error: the first error is what is shown,
// the clean-up's failure is added to its description; a clean-up that
// works lets the first error pass as it was; after a silent abort the
// clean-up's failure is the one to show.
TEST(WDError, AFailingCleanUpIsAddedToTheFirstError) {
  // Runs the clean-up inside the handler, while the first error is still the current exception,
  // and hands back whatever leaves CleanUpAndRethrow. The pointer is null if the first function
  // does not throw, so callers must pass one that does.
  auto uruchom = [](const std::function<void()>& blad, const std::function<void()>& sprzatanie) {
    try {
      try {
        blad();
      } catch (...) {
        CleanUpAndRethrow(sprzatanie);
      }
    } catch (...) {
      return std::current_exception();
    }
    return std::exception_ptr();
  };
  // Needs a non-null pointer, as std::rethrow_exception requires. The texts are returned by value
  // and outlive the exception.
  auto teksty = [](std::exception_ptr e) {
    try {
      std::rethrow_exception(e);
    } catch (const std::exception& ex) {
      return EMException::TextsOf(&ex);
    }
  };
  const auto towar = [] { throw ETRVWDError(2007, "KAWA1"); };
  // The SQL command is given before the reason, but the description prints the reason first and
  // the command on its own line after "Polecenie:".
  const auto baza = [] { throw ETRVBladBazy(ETRVBladBazy::BladSQL, "insert into Dok", "zapis zablokowany"); };
  const EMException::Texts pierwszy = teksty(uruchom(towar, [] {}));

  bool sprzatano = false;
  std::exception_ptr sam = uruchom(towar, [&] { sprzatano = true; });
  EXPECT_TRUE(sprzatano);
  EXPECT_THROW(std::rethrow_exception(sam), ETRVWDError);

  // Title, icon, code and message stay those of the first error, so the user still sees WD2007;
  // the database error appears only as extra lines of the description, with its own code in
  // brackets.
  const EMException::Texts oba = teksty(uruchom(towar, baza));
  EXPECT_EQ(oba.title, pierwszy.title);
  EXPECT_EQ(oba.icon, pierwszy.icon);
  EXPECT_EQ(oba.code, "WD2007");
  EXPECT_EQ(oba.message, pierwszy.message);
  EXPECT_EQ(oba.description, pierwszy.description + "\r\nNastępnie nie powiodło się także porządkowanie: [DB1] "
                                                    "Błąd wykonania polecenia SQL: zapis zablokowany\r\n"
                                                    "Polecenie: insert into Dok");

  std::exception_ptr poStopie = uruchom([] { Abort(); }, baza);
  EXPECT_THROW(std::rethrow_exception(poStopie), ETRVBladBazy);
  // If the clean-up works, the abort goes on as EAbort, so callers can still recognise it.
  EXPECT_THROW(std::rethrow_exception(uruchom([] { Abort(); }, [] {})), EAbort);
}

}  // namespace
