// New lots: what a line still has to place goes into a lot it opens (or the
// lot this line opened before), with the line's or an automatic lot number
// and an expiry date from the goods' shelf life; and the value of a line's
// lot rows.
#include "context/Dwykazy.h"
#include "framework/Dtrvelem.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Txftools.h"
#include "stock/Dtrvrozl.h"
#include "documents/Utrvnrpm.h"
#include "stock/Utrvprtm.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/DateUtils.h"

int TDmTRVRozliczanieDokumentu::DodajDoNowejPartii(int towId, int magId, AnsiString nrPartii, std::uint8_t tryb,
                                                   int okresWaznosci, TDateTime dzien, Extended ilosc, int kolejnosc,
                                                   int dokId, std::int16_t stawka, Extended cena, int kolejnyWDniu,
                                                   TDateTime data) {
  (void)tryb;
  TTRVTransakcja transakcja(Wykazy->Baza);
  nrPartii = Trim(nrPartii);
  // A lot this line opened before is taken back with its own number.
  if (nrPartii.empty() && ilosc > 0 &&
      PartiaDoPonownegoUzycia(Wykazy, towId, magId, cena, stawka, dokId, kolejnosc) < 0) {
    // The counter is read once a settlement: nothing but this settlement
    // writes it inside the save's transaction.
    if (!Licznik.Wczytany) {
      Licznik.Jest = CzytajLicznikPartii(Wykazy, Licznik.Format, Licznik.Wartosc, nullptr);
      Licznik.Wczytany = true;
    }
    if (Licznik.Jest) {
      ++Licznik.Wartosc;
      nrPartii = NowyNumerPartii(Wykazy, Licznik.Format, Licznik.Wartosc, 0, data);
      ZapiszLicznikPartii(Wykazy, Licznik.Wartosc);
    }
  }
  const TDateTime dataWazn = ilosc > 0 && okresWaznosci > 0 ? DateOf(data) + okresWaznosci : 0;
  if (DaneDostawy.DokId != dokId) DaneDostawy.Wczytaj(Wykazy, dokId);
  const int pmId = ZnajdzLubDodajPartieZIloscia(Wykazy, towId, magId, cena, stawka, data, kolejnyWDniu, nrPartii,
                                                dataWazn, dokId, kolejnosc, ilosc, dzien, DaneDostawy);
  transakcja.Zatwierdz();
  return pmId;
}

bool TDmTRVRozliczanieDokumentu::SumaRozPrtMagPozycji(int dokId, int kolejnosc, Extended& sumaIlosci,
                                                      Extended& sumaWartosci) {
  sumaIlosci = sumaWartosci = 0;
  auto q = OtworzZapytanie(Wykazy->Baza,
                           "select sum(RPM.IloscPrt) as SumaIlosci, sum(PM.CenaZak * RPM.IloscPrt) as SumaWartosci\r\n"
                           "from RozPrtMag RPM, PrtMag PM\r\n"
                           "where RPM.DokId = " +
                               IntToStr(dokId) + " and RPM.Kolejnosc = " + IntToStr(kolejnosc) +
                               " and RPM.Znaczenie = 0\r\nand   PM.TowId = RPM.TowId and PM.PMId = RPM.PMId");
  if (!q->GetEof() && !q->GetField(0)->GetIsNull() && !q->GetField(1)->GetIsNull()) {
    sumaIlosci = TxfTools::Round(q->GetField(0)->GetAsExtended(), 3);
    sumaWartosci = TxfTools::Round(q->GetField(1)->GetAsExtended(), 4);
  }
  return (sumaIlosci > 0 && sumaWartosci > 0) || (sumaIlosci < 0 && sumaWartosci < 0);
}
