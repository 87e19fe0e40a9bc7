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

// The statement of the rows of tabela whose kolumnaId is id, in the order porzadek.
AnsiString SQLWierszy(const char* tabela, const char* kolumnaId, int id, const char* porzadek);
// The statement of one shop's rows of a replica table whose kolumnaId is id.
AnsiString SQLWierszySklepu(const char* tabela, const char* kolumnaId, int sklepId, int id, const char* porzadek);
// The statement of one shop document's rows of a replica table (named alias
// in porzadek), each with WalId, its currency's id here for the shop's SklepWalId.
AnsiString SQLWierszySklepuZWaluta(const char* tabela, const char* alias, int sklepId, int sklepDokId,
                                   const AnsiString& porzadek);
