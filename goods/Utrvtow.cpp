#include "goods/Utrvtow.h"

#include "qx7data/Kmquery.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/Utf8.h"
#include "vcl/ui/Forms.h"

#include <memory>

bool CzyDozwolonyKodLokalny(const AnsiString& kod, bool komunikat) {
  const AnsiString k = Trim(kod);
  const size_t dlugosc = vcl::utf8::Length(k);
  if (dlugosc < 7) return true;
  if (dlugosc == 8 && (k[0] == '2' || k[0] == '0')) return true;
  if (dlugosc == 13 && k.rfind("20", 0) == 0) return true;
  if (komunikat)
    Application->MessageBox("Na sklepie można dopisywać tylko kody EAN13 zaczynające się od \"20\",\r\n"
                            "EAN8 zaczynające się od \"2\" lub \"0\", oraz kody poniżej 7 znaków.\r\n"
                            "Wpisany kod \"" +
                                k + "\" nie spełnia tych warunków.\r\n",
                            "Niedozwolony kod lokalny.", MB_OK | MB_ICONWARNING);
  return false;
}

bool CzyTowarWyslanyNaKasy(TTRVBazaDanych* baza, int towId) {
  auto q = std::make_unique<TKMQuery>();
  baza->PowiazQuery(q.get());
  q->GetSQL()->SetText("select KasaId from KasTow\r\nwhere TowId = " + IntToStr(towId) + " and FlagaExp <> -1");
  q->Open();
  return !q->GetIsEmpty();
}
