#include "documents/Dtrvwier.h"

#include "qx7data/Kmquery.h"
#include "trvdb/Trvbaza.h"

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
  q->SetOpenEmpty(false);
  q->GetSQL()->SetText(sql);
  q->Open();
}
