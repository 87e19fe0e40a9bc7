#pragma once
// Building a new database from the schema files.
#include <string>
#include <vector>

// The schema files of a folder (*.sql), in name order.
std::vector<std::string> TRVPlikiSchematu(const std::string& katalog);
// Creates the database file from every schema file of the folder, in name
// order, in one transaction. Refuses an existing file (ETRVBladBazy
// PlikIstnieje); a failure leaves no file behind. A "postgresql://" address
// builds the schema on that server instead (Pgschema). Every table with a
// column NrZmiany gets the engine's change counter in it (TRVLicznikZmian).

void TRVUtworzBaze(const std::string& plik, const std::string& katalogSchematu);

// The change counter of a table with the column NrZmiany: every insert and
// update sets it, so that a reader finds every row committed since it last
// read. On SQLite one above the table's highest (writers take turns, so it
// grows in commit order); on PostgreSQL the writing transaction's id.
// The triggers of one table, for the engine.
std::string TRVLicznikZmianSQLite(const std::string& tabela);
std::string TRVLicznikZmianPostgreSQL(const std::string& tabela);

class TTRVBazaDanych;
// The change horizon of such a table: every row committed after this call
// has NrZmiany at or above it, whatever its stamp or the clock (on the
// server the oldest transaction still open). A reader takes it before it
// reads and next time reads from it on.
long long TRVHoryzontZmian(TTRVBazaDanych& baza, const std::string& tabela);
