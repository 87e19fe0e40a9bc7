#pragma once
// Passwords of users. Only a salted slow one-way hash of a password is kept
// (Argon2id through libsodium; its text carries the algorithm, the costs and
// the salt), so a password is checked by hashing it again and is never read
// back. Statements that carry a hash bind it as a value: the database
// object's operation dump and its log file see only the statement's text.
// The database object's own operations on passwords are declared with it
// (Trvbaza.h) and live here.
#include "vcl/core/Classes.h"

#include <functional>

// A password is hashed and checked without its leading and trailing blanks,
// so a password typed with a blank at either end is the same password.
// The text to store in Uzytkownik.Haslo for the password (an empty password
// is hashed like any other). Raises ETRVBladBazy when no memory is left for
// the hash.
AnsiString HaszujHasloUzytkownika(const AnsiString& haslo);
// The password matches the stored hash; false for a text that is no hash.
bool SprawdzHasloUzytkownika(const AnsiString& haslo, const AnsiString& zapisany);

// The question for the logged-in user's own password before a service
// operation: gets the operation's number and the user's login, fills haslo
// and answers true, or false when the person cancelled. The program's
// windows install it; the database layer has no windows of its own.
using TTRVPytanieOHaslo = std::function<bool(int operacja, const AnsiString& login, AnsiString& haslo)>;
// Installs the question (empty: none) and returns the one it replaces.
TTRVPytanieOHaslo UstawPytanieOHaslo(TTRVPytanieOHaslo pytanie);
