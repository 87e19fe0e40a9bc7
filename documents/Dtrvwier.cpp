/*
 * Opens queries for a document's side rows and builds the select statements they read with. A
 * query can switch between the empty and the filled state, so each opening closes it, binds it to
 * the database again and sets the open-empty flag one way or the other. Table, column and order
 * texts go into the statements exactly as passed.
 */
#include "documents/Dtrvwier.h"

#include "qx7data/Kmquery.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/SysUtils.h"

TKMQuery* NoweZapytanieWierszy(TComponent* wlasciciel, const char* nazwa) {
  auto* q = new TKMQuery(wlasciciel);
  q->SetName(nazwa);
  q->SetCachedUpdates(true);
  return q;
}

void OtworzPusteWiersze(TKMQuery* q, TTRVBazaDanych* baza) {
  q->Close();
  baza->PowiazQuery(q);
  q->SetOpenEmpty(true);
  q->Open();
}

void OtworzWiersze(TKMQuery* q, TTRVBazaDanych* baza, const AnsiString& sql) {
  q->Close();
  baza->PowiazQuery(q);
  // Needed after OtworzPusteWiersze, which leaves the flag on.
  q->SetOpenEmpty(false);
  q->GetSQL()->SetText(sql);
  q->Open();
}

AnsiString SQLWierszy(const char* tabela, const char* kolumnaId, int id, const char* porzadek) {
  return AnsiString("select * from ") + tabela + "\r\nwhere " + kolumnaId + " = " + IntToStr(id) + "\r\norder by " +
         porzadek;
}

AnsiString SQLWierszySklepu(const char* tabela, const char* kolumnaId, int sklepId, int id, const char* porzadek) {
  return AnsiString("select * from ") + tabela + "\r\nwhere SklepId = " + IntToStr(sklepId) + "\r\nand   " +
         kolumnaId + " = " + IntToStr(id) + "\r\norder by " + porzadek;
}

// The currency comes from a subselect, so a row whose SklepWalId has no match in SklepWaluta is
// still returned, with WalId null; an inner join would drop it.
AnsiString SQLWierszySklepuZWaluta(const char* tabela, const char* alias, int sklepId, int sklepDokId,
                                   const AnsiString& porzadek) {
  const AnsiString a = alias;
  return "select " + a + ".*, (select WalId from SklepWaluta SW where SW.SklepId = " + a + ".SklepId and " +
         "SW.SklepWalId = " + a + ".SklepWalId) as WalId from " + tabela + " " + a + "\r\nwhere " + a +
         ".SklepId = " + IntToStr(sklepId) + "\r\nand   " + a + ".SklepDokId = " + IntToStr(sklepDokId) +
         "\r\norder by " + porzadek;
}
