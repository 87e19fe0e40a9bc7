#pragma once
// The schema on a PostgreSQL server: the schema files (written for SQLite)
// turned into the server's DDL, and the server functions the translated
// dialect calls (getdate, newid, dateadd, datediff, the date parts, the whole
// day, truncating casts, round of a double, LIKE with SQL Server's rules
// under the collation PL) with the collation PL itself: ICU's Polish order,
// case-insensitive, nondeterministic.
#include <map>
#include <string>
#include <utility>
#include <vector>

// The server's text of one schema file. An "INTEGER PRIMARY KEY" column gets
// a sequence and a trigger that behave like SQLite's row id (an id given
// explicitly is kept and later rows continue above the highest); a table
// without one gets a column rowid in the order rows were added. INTEGER is
// bigint, REAL double precision. nazwy gets the spelling of the tables' and
// columns' names.
std::string TRVSchematPostgreSQL(const std::string& sqlite, std::vector<std::string>* nazwy = nullptr);

// The server functions and the collation, as one text of statements.
std::string TRVFunkcjePostgreSQL();

// Creates the schema of the programs in the empty database the address
// names, from every schema file of the folder, in one transaction. Refuses a
// database that has one (ETRVBladBazy PlikIstnieje).
void TRVUtworzBazePostgreSQL(const std::string& adres, const std::string& katalogSchematu);
