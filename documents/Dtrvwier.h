#pragma once
// The rows of a document's side table (rates, currencies, VAT sums) held in
// a query with cached updates: made once, reopened empty or with the rows
// an SQL text reads.
#include "vcl/core/Classes.h"

class TKMQuery;
class TTRVBazaDanych;

// The query named nazwa, owned by wlasciciel, its edits kept in memory.
TKMQuery* NoweZapytanieWierszy(TComponent* wlasciciel, const char* nazwa);
// Reopens the query on the database with no rows.
void OtworzPusteWiersze(TKMQuery* q, TTRVBazaDanych* baza);
// Reopens the query on the database with the rows sql reads.
void OtworzWiersze(TKMQuery* q, TTRVBazaDanych* baza, const AnsiString& sql);
