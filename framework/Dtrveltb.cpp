/*
 * Builds the select that reads one record by its integer key; the table, key and column names go
 * into the SQL unquoted, so they must already be valid SQL text.
 */
#include "framework/Dtrveltb.h"

#include "qx7data/Kmquery.h"
#include "vcl/core/SysUtils.h"

TDmTRVElementTabeli::TDmTRVElementTabeli(TComponent* owner, TDmTRVWDWykazy* wykazy, const char* tabela,
                                         const char* poleId, const char* kolumny)
    : TDmTRVElement(owner, wykazy), tabela_(tabela), poleId_(poleId), kolumny_(kolumny) {}

void TDmTRVElementTabeli::PrzygotujOdczyt(int id) {
  Query->GetSQL()->SetText(AnsiString("select ") + kolumny_ + " from " + tabela_ + " where " + poleId_ + " = " +
                           IntToStr(id));
}
