#pragma once
// Building a new database from the schema files.
#include <string>
#include <vector>

// The schema files of a folder (*.sql), in name order.
std::vector<std::string> TRVPlikiSchematu(const std::string& katalog);
// Creates the database file from every schema file of the folder, in name
// order, in one transaction. Refuses an existing file (ETRVBladBazy
// PlikIstnieje); a failure leaves no file behind. A "postgresql://" address
// builds the schema on that server instead (Pgschema).
void TRVUtworzBaze(const std::string& plik, const std::string& katalogSchematu);
