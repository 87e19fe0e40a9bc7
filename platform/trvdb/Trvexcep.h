#pragma once
// ETRVExceptionBase: the coded exceptions of the family. A class names its
// source (GetZrodlo) and its catalogue (GetTekstyBledu); the base builds the
// code text, the message and the description that the display shows from
// them. ETRVBladBazy is the database layer's own error.
#include "qx7tools/Mexcept.h"

#include <string>

class ETRVExceptionBase : public EMException {
public:
  explicit ETRVExceptionBase(int kod, const std::exception* wewnetrzny = nullptr);
  ETRVExceptionBase(const ETRVExceptionBase& other);

  int GetKod() const { return kod_; }

  // The source text in front of the code ("WD", "DB", ...).
  virtual void GetZrodlo(AnsiString& zrodlo) const;
  // The message and description of the code; leaves both as they were for a
  // code the catalogue does not list.
  virtual void GetTekstyBledu(AnsiString& komunikat, AnsiString& opis) const;

  // Source and code: "WD2003".
  std::string VelCode() const override;
  // The catalogue's message; for an unlisted code "Błąd nr" and the code text.
  std::string VelMessage() const override;
  // The catalogue's description, then the inner exception's text on a line
  // of its own.
  std::string VelDescription() const override;
  EMException* Clone() const override;
  // The code text and the message (for logs).
  const char* what() const noexcept override;

private:
  int kod_;
  mutable std::string what_;
};

// The layer's own failures.
class ETRVBladBazy : public ETRVExceptionBase {
public:
  enum Kod {
    BladSQL = 1,              // a statement failed; extra: first SQL line, engine: the engine's message
    BrakPlikuBazy = 2,        // extra: the path
    BrakPolaczenia = 3,       // no open connection
    BladTransakcji = 4,       // extra: what was wrong
    NiezastapionyParametr = 5,// extra: ":Name"
    BladSkladniSQL = 6,       // extra: what the translator could not take
    BrakUzytkownika = 7,      // extra: the login
    NieBazaProgramu = 8,      // extra: the path
    PlikIstnieje = 9,         // extra: the path
    BladZapisuUstawien = 10,  // extra: the settings file
    ZleHaslo = 11,            // the password given does not match the user's
    BrakPytaniaOHaslo = 12,   // nobody installed the question for the password
    BladSerwera = 13,         // extra: the server (without a password), engine: the client library's message
    KonfliktZapisu = 14,      // another program changed the same rows at once; nothing of this one was saved
    BazaPodmieniona = 15,     // extra: the path; the database file or its log is no longer the one the connection has open
    BazaTylkoDoOdczytu = 16   // extra: the path, engine: why it cannot be written
  };
  ETRVBladBazy(int kod, std::string tekst = {}, std::string silnik = {}, const std::exception* wewnetrzny = nullptr);

  const std::string& GetTekst() const { return tekst_; }
  const std::string& GetKomunikatSilnika() const { return silnik_; }

  void GetZrodlo(AnsiString& zrodlo) const override { zrodlo = "DB"; }
  void GetTekstyBledu(AnsiString& komunikat, AnsiString& opis) const override;
  EMException* Clone() const override;
  void Assign(const EMException* other) override;

private:
  std::string tekst_;
  std::string silnik_;
};

// The database engines' and the system's English texts of the usual causes
// in Polish ("file is not a database", "database disk image is malformed",
// "No space left on device", "could not serialize access", "password
// authentication failed", a write the schema refuses, ...); any other
// refusal of the server as such; empty for a text it does not know.
std::string PolskiKomunikatSilnika(const std::string& silnik);
