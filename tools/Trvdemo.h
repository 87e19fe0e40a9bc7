#pragma once
// The demo data set: a firm, its shops, suppliers with bank accounts and
// their unpaid invoices, on a new database.
#include <string>

class TTRVBazaDanych;

// The 26-digit Polish account number (NRB) of the bank's 7-digit number and
// the 16-digit account: the IBAN check digits and the bank sort code's own
// check digit computed here.
std::string TRVNumerKonta(const std::string& bank7, const std::string& rachunek16);
// True when the 26 digits pass the IBAN check for Poland.
bool TRVCzyPoprawnyNRB(const std::string& nrb);

// Fills a new database with the demo data, in one transaction. dokumentow
// above 0: the head office's documents are that many unpaid purchase
// invoices and corrections over many suppliers instead of the small set.
void TRVWypelnijDemo(TTRVBazaDanych* baza, int dokumentow = 0);
// Builds the database from the schema files (refusing an existing file) and
// fills it; a failure leaves no file behind.
void TRVUtworzBazeDemo(const std::string& plik, const std::string& katalogSchematu, int dokumentow = 0);

// Makes the user who signs in to the new database plik (the operating-system
// user running trvadmin, or on a server the role it signs in as) its
// administrator: the administrator's login (user 1) becomes theirs.
void TRVZarejestrujAdministratora(const std::string& plik);
// Makes login (an operating-system user, or a server role) an administrator
// of the existing database plik, for whoever may write it: a user of that
// login becomes active with rights 0 and 60 beside his others; a new one is
// added with every right, as the first administrator. Refuses a login that
// another user's differs from only in letter case. True for a new user.
bool TRVDodajAdministratora(const std::string& plik, const std::string& login);
