/*
 * Writes the previous card data as one numbered text line of a contractor, making room in the
 * number range when it is full. ZainstalujHistorieKarty hands DodajHistorieKarty to the contractor
 * module, so it has to run before the saves that should keep history.
 */
#include "prices/Utrvhkrt.h"

#include "context/Dwykazy.h"
#include "contractors/Dtrvkont.h"
#include "framework/Dtrvelem.h"
#include "qx7data/Kmquery.h"
#include "qx7data/Mfield.h"
#include "qx7tools/Tdttools.h"
#include "qx7tools/Txtools.h"
#include "trvdb/Trvbaza.h"

#include <algorithm>
#include <string>

AnsiString TekstHistoriiKarty(const AnsiString& kod, bool aktywna, TDateTime czas, TDateTime termin) {
  AnsiString bezSrednikow = Trim(kod);
  // Semicolons separate the four fields, so one inside the code would shift those after it: "
  // AB;12 " on an active card gives "time;AB12;1;validity".
  bezSrednikow.erase(std::remove(bezSrednikow.begin(), bezSrednikow.end(), ';'), bezSrednikow.end());
  return TdtTools::ToString(czas, 13) + ";" + bezSrednikow + ";" + (aktywna ? "1" : "0") + ";" +
         TdtTools::ToString(termin, 13);
}

void DodajHistorieKarty(TDmTRVWDWykazy* Wykazy, int kontrId, const AnsiString& staryKod, TDateTime czas,
                        bool staraAktywna, TDateTime staryTermin, const AnsiString& nowyKod, bool nowaAktywna,
                        TDateTime nowyTermin) {
  if (AnsiUpperCase(Trim(staryKod)) == AnsiUpperCase(Trim(nowyKod)) && staraAktywna == nowaAktywna &&
      TdtTools::DateCompare(staryTermin, nowyTermin) == 0)
    return;
  const std::string kontr = std::to_string(kontrId);
  int numer = 10000;
  {
    auto q = OtworzZapytanie(Wykazy->Baza, "select max(Znaczenie) from KontrOpis where KontrId = " + kontr +
                                               " and Znaczenie >= 10000 and Znaczenie <= 19999");
    // The maximum over no rows is null, which leaves 10000 for the first line; a maximum of 10004
    // gives 10005.
    if (!q->GetEof() && !q->GetField(0)->GetIsNull()) numer = q->GetField(0)->GetAsInteger() + 1;
  }
  if (numer > 19999) {
    Wykazy->Baza->ExecSQL("delete from KontrOpis where KontrId = " + kontr +
                          " and Znaczenie >= 10000 and Znaczenie <= 14999");
    Wykazy->Baza->ExecSQL("insert into KontrOpis (KontrId, Znaczenie, Tekst) select KontrId, Znaczenie - 5000, Tekst "
                          "from KontrOpis where KontrId = " +
                          kontr + " and Znaczenie > 14999 and Znaczenie <= 19999");
    Wykazy->Baza->ExecSQL("delete from KontrOpis where KontrId = " + kontr +
                          " and Znaczenie > 14999 and Znaczenie <= 19999");
    numer = 15000;
  }
  Wykazy->Baza->ExecSQL("insert into KontrOpis (KontrId, Znaczenie, Tekst) values (" + kontr + ", " +
                        std::to_string(numer) + ", " +
                        TxTools::ToDBField(TekstHistoriiKarty(staryKod, staraAktywna, czas, staryTermin), -1) + ")");
}

void ZainstalujHistorieKarty() { UstawHistorieKarty(DodajHistorieKarty); }
