/*
 * Turns a coded error into the code, message and description that are shown. The base class
 * settles the fallbacks and joins the lines, asking the virtual GetZrodlo and GetTekstyBledu for
 * the parts, so a derived class supplies texts and inherits the rest. ETRVBladBazy keeps its code
 * and two raw strings; its texts are composed on request, in the Language set at that moment and
 * not when the error was raised. It looks in a table of fixed texts first, then in a switch, where
 * some of the engine's messages pass through PolskiKomunikatSilnika.
 */
#include "trvdb/Trvexcep.h"

ETRVExceptionBase::ETRVExceptionBase(int kod, const std::exception* wewnetrzny) : EMException(wewnetrzny), kod_(kod) {}
// The cached text what_ is left out on purpose of the copy's state: it starts empty and is filled
// by the copy's own what().
ETRVExceptionBase::ETRVExceptionBase(const ETRVExceptionBase& other) : EMException(other), kod_(other.kod_) {}

void ETRVExceptionBase::GetZrodlo(AnsiString& zrodlo) const { zrodlo = "TRV"; }
// With both texts left empty, VelMessage moves on to Message() and then to the numbered text.
void ETRVExceptionBase::GetTekstyBledu(AnsiString&, AnsiString&) const {}

// The virtual call picks the prefix and no separator is put in: code 9 reads "DB9" for
// ETRVBladBazy and "TRV9" for a class that keeps the base's GetZrodlo.
std::string ETRVExceptionBase::VelCode() const {
  AnsiString zrodlo;
  GetZrodlo(zrodlo);
  return zrodlo + std::to_string(kod_);
}

// Three sources in falling order: the catalogue, a message set on the object, the number. A set
// message therefore shows only for a code that the catalogue leaves without one.
std::string ETRVExceptionBase::VelMessage() const {
  AnsiString komunikat, opis;
  GetTekstyBledu(komunikat, opis);
  if (!komunikat.empty()) return komunikat;
  if (!Message().empty()) return Message();
  return (Language == 1 ? "Error no. " : "Błąd nr ") + VelCode();
}

std::string ETRVExceptionBase::VelDescription() const {
  AnsiString komunikat, opis;
  GetTekstyBledu(komunikat, opis);
  std::string inner = InnerText();
  // The line break goes in only between two texts, so an inner text alone does not start with an
  // empty line.
  if (!inner.empty()) opis += (opis.empty() ? "" : "\r\n") + inner;
  return opis;
}

// Makes an object of the base class. A derived class has to override this, as ETRVBladBazy does,
// or its clone would lose its own source prefix and catalogue.
EMException* ETRVExceptionBase::Clone() const {
  auto* e = new ETRVExceptionBase(kod_);
  e->SetMessage(Message());
  return e;
}

// The text is kept in the object because the caller gets a bare pointer: it holds until the next
// what() on this object or until the object goes. Building it allocates and calls virtual methods,
// and an exception leaving a noexcept function would end the program, hence the catch-all.
const char* ETRVExceptionBase::what() const noexcept {
  try {
    what_ = VelCode() + ": " + VelMessage();
    std::string opis = VelDescription();
    if (!opis.empty()) what_ += "\r\n" + opis;
  } catch (...) {
    what_ = "ETRVExceptionBase";
  }
  return what_.c_str();
}

// The meaning of the two strings depends on the code; GetTekstyBledu decides which goes into the
// message and which into the description.
ETRVBladBazy::ETRVBladBazy(int kod, std::string tekst, std::string silnik, const std::exception* wewnetrzny)
    : ETRVExceptionBase(kod, wewnetrzny), tekst_(std::move(tekst)), silnik_(std::move(silnik)) {}

std::string PolskiKomunikatSilnika(const std::string& silnik) {
  // By the engines' own words: SQLite, libpq and the PostgreSQL server, the
  // system's error texts.
  static const struct {
    // A fragment looked for anywhere in the engine's message, with case respected: "Permission
    // denied" and "permission denied" are separate rows with different Polish texts.
    const char* angielski;
    const char* polski;
  } teksty[] = {
      {"file is not a database", "plik nie jest bazą danych"},
      {"database disk image is malformed", "plik bazy danych jest uszkodzony"},
      {"attempt to write a readonly database", "baza danych jest tylko do odczytu"},
      {"readonly database", "baza danych jest tylko do odczytu"},
      {"database or disk is full", "brak miejsca na dysku"},
      {"No space left on device", "brak miejsca na dysku"},
      {"Disk quota exceeded", "przekroczony przydział miejsca na dysku"},
      {"disk I/O error", "błąd odczytu lub zapisu dysku"},
      {"Input/output error", "błąd odczytu lub zapisu dysku"},
      {"database is locked", "baza danych jest zablokowana przez inny program"},
      {"database table is locked", "tabela jest zablokowana przez inny program"},
      {"unable to open database file", "nie można otworzyć pliku bazy danych"},
      {"Read-only file system", "dysk jest tylko do odczytu"},
      {"Permission denied", "brak uprawnień"},
      {"No such file or directory", "plik lub folder nie istnieje"},
      {"could not serialize access", "inny program zmienił te same dane w tym samym czasie"},
      {"deadlock detected", "dwa programy czekały na siebie nawzajem"},
      {"password authentication failed", "nieprawidłowy użytkownik lub hasło serwera"},
      {"no password supplied", "serwer wymaga hasła, a nie podano go"},
      {"Connection refused", "serwer nie przyjmuje połączeń"},
      {"could not connect to server", "nie można połączyć się z serwerem"},
      {"could not translate host name", "nieznana nazwa serwera"},
      {"server closed the connection unexpectedly", "serwer nieoczekiwanie zamknął połączenie"},
      {"no connection to the server", "brak połączenia z serwerem"},
      {"terminating connection", "serwer zakończył połączenie"},
      {"timeout expired", "serwer nie odpowiedział w wyznaczonym czasie"},
      {"too many connections", "serwer nie przyjmuje więcej połączeń"},
      {"read-only transaction", "baza danych serwera jest tylko do odczytu"},
      // A write refused by what the schema allows.
      {"value too long for type", "tekst jest dłuższy, niż mieści kolumna bazy danych"},
      {"duplicate key value violates unique constraint", "taki sam wpis już jest w bazie danych"},
      {"UNIQUE constraint failed", "taki sam wpis już jest w bazie danych"},
      {"violates foreign key constraint", "wpis wskazuje dane, których nie ma w bazie danych, albo wskazują go inne dane"},
      {"FOREIGN KEY constraint failed", "wpis wskazuje dane, których nie ma w bazie danych, albo wskazują go inne dane"},
      {"violates not-null constraint", "brak wartości wymaganej przez bazę danych"},
      {"NOT NULL constraint failed", "brak wartości wymaganej przez bazę danych"},
      {"violates check constraint", "wartość niedozwolona w bazie danych"},
      {"CHECK constraint failed", "wartość niedozwolona w bazie danych"},
      {"out of range for type", "liczba spoza zakresu kolumny bazy danych"},
      {"numeric field overflow", "liczba spoza zakresu kolumny bazy danych"},
      {"permission denied", "brak uprawnień na serwerze bazy danych"},
      {"could not extend file", "brak miejsca na dysku serwera"},
  };
  // The first row that matches wins, so the order of the table counts. "could not connect to
  // server: Connection refused" contains two fragments and gets the text for "Connection refused",
  // which stands earlier. A general fragment put above a more telling one would hide it.
  for (const auto& t : teksty)
    if (silnik.find(t.angielski) != std::string::npos) return t.polski;
  // Any other refusal of the server (its messages start with their severity).
  if (silnik.rfind("ERROR:", 0) == 0) return "serwer bazy danych odmówił wykonania polecenia";
  // Empty tells TekstSilnika to show the engine's text unchanged.
  return {};
}

namespace {

// The server's connection is gone (ended by the server or lost).
bool UtraconePolaczenie(const std::string& silnik) {
  // The last fragment has no row in the Polish table. A message known by it alone keeps the
  // engine's English words after the Polish words about the lost connection.
  for (const char* t : {"server closed the connection unexpectedly", "terminating connection",
                        "no connection to the server", "connection to server was lost"})
    if (silnik.find(t) != std::string::npos) return true;
  return false;
}

// The engine's text: in Polish when known (the original as the last line of
// the description), else as it came.
std::string TekstSilnika(const std::string& silnik, bool en, std::string& szczegol) {
  // szczegol is written only when a translation is made, so the callers also read it as the sign
  // that one took place; it must come in empty.
  if (en || silnik.empty()) return silnik;
  const std::string polski = PolskiKomunikatSilnika(silnik);
  if (polski.empty()) return silnik;
  szczegol = "Komunikat bazy danych: " + silnik;
  return polski;
}

void DopiszSzczegol(AnsiString& opis, const std::string& szczegol) {
  if (!szczegol.empty()) opis += (opis.empty() ? "" : "\r\n") + szczegol;
}

// The codes whose texts are fixed, in English and Polish; without a
// description of its own the error's text describes it.
struct TStaleTeksty {
  ETRVBladBazy::Kod kod;
  const char* komunikatEn;
  const char* komunikatPl;
  // Both descriptions are given or both left null: GetTekstyBledu tests opisEn alone and then
  // takes opisPl without a test.
  const char* opisEn = nullptr;
  const char* opisPl = nullptr;
};

// The table is searched before the switch in GetTekstyBledu, so a case added there for one of
// these codes would not be reached.
constexpr TStaleTeksty StaleTeksty[] = {
    {ETRVBladBazy::BrakPolaczenia, "Not connected to the database", "Brak połączenia z bazą danych"},
    {ETRVBladBazy::BladTransakcji, "Transaction error", "Błąd transakcji"},
    {ETRVBladBazy::PlikIstnieje, "The file already exists", "Plik już istnieje"},
    {ETRVBladBazy::BladZapisuUstawien, "The machine settings cannot be written",
     "Nie można zapisać ustawień komputera"},
    {ETRVBladBazy::ZleHaslo, "Wrong password", "Nieprawidłowe hasło",
     "The password given is not the password of the logged-in user",
     "Podane hasło nie jest hasłem zalogowanego użytkownika"},
    {ETRVBladBazy::BrakPytaniaOHaslo, "The password cannot be asked for", "Nie można zapytać o hasło",
     "The program cannot ask for the logged-in user's password here",
     "Program nie może tutaj zapytać o hasło zalogowanego użytkownika"},
};

}  // namespace

void ETRVBladBazy::GetTekstyBledu(AnsiString& komunikat, AnsiString& opis) const {
  const bool en = Language == 1;
  for (const TStaleTeksty& t : StaleTeksty) {
    if (t.kod != GetKod()) continue;
    komunikat = en ? t.komunikatEn : t.komunikatPl;
    // PlikIstnieje has no description here, so its path from tekst_ becomes the description.
    opis = t.opisEn ? (en ? t.opisEn : t.opisPl) : tekst_;
    return;
  }
  std::string szczegol;
  switch (GetKod()) {
    case BladSQL: {
      // In Polish, "UNIQUE constraint failed: T.Id" gives the message "Błąd wykonania polecenia
      // SQL: taki sam wpis już jest w bazie danych" and the description "Komunikat bazy danych:
      // UNIQUE constraint failed: T.Id". In English the engine's text ends the message and the
      // description holds the statement.
      const std::string przyczyna = TekstSilnika(silnik_, en, szczegol);
      if (!en && UtraconePolaczenie(silnik_))
        komunikat = "Utracono połączenie z serwerem bazy danych: " + przyczyna;
      else
        komunikat = (en ? "Database statement failed: " : "Błąd wykonania polecenia SQL: ") + przyczyna;
      // A cause told in Polish needs no statement; the engine's words stay
      // as the last line.
      if (szczegol.empty()) opis = (en ? "Statement: " : "Polecenie: ") + tekst_;
      DopiszSzczegol(opis, szczegol);
      break;
    }
    case BrakPlikuBazy:
      komunikat = en ? "The database file does not exist" : "Brak pliku bazy danych";
      opis = (en ? "No database at " : "Nie znaleziono bazy danych: ") + tekst_ +
             (en ? "\r\nCreate it with: trvadmin create FILE" : "\r\nNową bazę tworzy polecenie: trvadmin create PLIK");
      break;
    case NiezastapionyParametr:
      // Here tekst_ is the parameter and silnik_ the statement.
      komunikat = (en ? "Unreplaced parameter in a statement: " : "Niezastąpiony parametr w poleceniu SQL: ") + tekst_;
      opis = (en ? "Statement: " : "Polecenie: ") + silnik_;
      break;
    case BladSkladniSQL:
      // The two strings change places against the case above: silnik_ goes into the message and
      // tekst_ is shown as the statement.
      komunikat = (en ? "Statement not understood: " : "Niezrozumiałe polecenie SQL: ") + silnik_;
      opis = (en ? "Statement: " : "Polecenie: ") + tekst_;
      break;
    case BrakUzytkownika:
      komunikat = (en ? "The user cannot log in: " : "Użytkownik nie może się zalogować: ") + tekst_;
      opis = en ? "The user signed in to the system is not a user of the database, is inactive or lacks the right to "
                  "log in. The administrator of the database can add the user."
                : "Użytkownik zalogowany w systemie nie jest użytkownikiem bazy danych, jest nieaktywny lub nie ma "
                  "prawa logowania do programów. Użytkownika może dodać administrator bazy danych.";
      break;
    case NieBazaProgramu:
      komunikat = en ? "The file is not a database of the programs" : "Plik nie jest bazą danych programu";
      opis = tekst_;
      // In Polish a known cause gives three lines: tekst_, the translated cause and the engine's
      // own words. An unknown cause gives two, because szczegol stays empty.
      if (!silnik_.empty()) opis += "\r\n" + TekstSilnika(silnik_, en, szczegol);
      DopiszSzczegol(opis, szczegol);
      break;
    case BazaTylkoDoOdczytu:
      komunikat = (en ? "The database cannot be written: " : "Baza danych jest tylko do odczytu: ") + tekst_;
      opis = silnik_ + (en ? "\r\nThe programs settle documents in it; open it where it can be written."
                           : "\r\nProgramy zapisują w niej rozliczenia; należy ją otworzyć tam, gdzie można "
                             "ją zapisywać.");
      break;
    case BladSerwera:
      komunikat = (en ? "Cannot connect to the database server " : "Nie można połączyć się z serwerem bazy danych ") +
                  tekst_;
      opis = TekstSilnika(silnik_, en, szczegol);
      DopiszSzczegol(opis, szczegol);
      break;
    case KonfliktZapisu:
      komunikat = en ? "Another program changed the same data at the same time"
                     : "Te same dane zmienił w tym samym czasie inny program";
      opis = (en ? "Nothing of this operation was saved; repeat it." : "Nic z tej operacji nie zostało zapisane; "
                                                                        "należy ją powtórzyć.");
      // The engine's words are added untranslated, since the message has already told the cause.
      if (!silnik_.empty()) opis += (en ? " " + silnik_ : "\r\nKomunikat bazy danych: " + silnik_);
      break;
    case BazaPodmieniona:
      komunikat = en ? "The database was changed under the running program"
                     : "Baza danych została zmieniona pod działającym programem";
      opis = (en ? "Its file or its log (-wal) was deleted or replaced by another program. Nothing of this operation "
                   "was saved. The program must be closed and started again.\r\nDatabase: "
                 : "Inny program usunął lub podmienił jej plik albo jej dziennik (-wal). Nic z tej operacji nie "
                   "zostało zapisane. Program trzeba zamknąć i uruchomić ponownie.\r\nBaza danych: ") +
             tekst_;
      break;
    // Both texts stay as they came in; from VelMessage that means empty, and code 99 without a set
    // message reads "Błąd nr DB99".
    default: break;
  }
}

// The code and the two strings are enough to compose the catalogue's texts again, so no finished
// message is copied.
EMException* ETRVBladBazy::Clone() const { return new ETRVBladBazy(GetKod(), tekst_, silnik_); }

void ETRVBladBazy::Assign(const EMException* other) {
  ETRVExceptionBase::Assign(other);
  // The cast gives null for an error of another class, and for a null pointer; this object then
  // keeps its own two strings.
  if (auto o = dynamic_cast<const ETRVBladBazy*>(other)) {
    tekst_ = o->tekst_;
    silnik_ = o->silnik_;
  }
}
