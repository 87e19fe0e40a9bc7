// The remainder chain's steps that place a line's quantity on lots that
// exist: returns to the deliveries and from the issues they follow, issues
// first in first out, and the latest lot that takes whatever is left.
#include "context/Dwykazy.h"
#include "framework/Dtrvelem.h"
#include "framework/Utrvipcw.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Tdttools.h"
#include "qx7tools/Txftools.h"
#include "qx7tools/Txtools.h"
#include "stock/Dtrvrozl.h"
#include "stock/Utrvprtm.h"
#include "trvdb/Trvbaza.h"

#include <algorithm>
#include <map>

namespace {

// Places a line's quantity on existing lots, step by step, with ilosc passed by reference as the
// rest that the next step continues from. Negative quantities are issues and positive ones put
// goods in. The two look-ups fill a list of earlier documents, and the two return steps walk that
// list and book on the lots those documents used. The FIFO and last-lot steps instead select lots
// directly, through query pieces they share. After a lot's row is added or changed, PrzeliczPartie
// is called for that lot.
Extended R3(Extended x) { return TxfTools::Round(x, 3); }

// Adds the rows' non-NULL first column to the list; true when a row came.
bool DodajIdy(TTRVBazaDanych* baza, const AnsiString& sql, TVelListOfIntegers* lista) {
  auto q = OtworzZapytanie(baza, sql);
  bool byly = false;
  for (; !q->GetEof(); q->Next()) {
    // A row with a NULL id still counts as found, so a caller that tests the result does not go on
    // to its second query.
    byly = true;
    if (!q->GetField(0)->GetIsNull()) lista->Add(q->GetField(0)->GetAsInteger());
  }
  return byly;
}

// The line's quantity in the lot becomes ruch + czesc (a new row for NULL).
void ZmienRuch(TDmTRVWDWykazy* wykazy, TMField* ruch, int towId, int pmId, int dokId, int kolejnosc, Extended czesc,
               TDateTime dzien) {
  // NULL in ruch means the line has no row in this lot yet. Otherwise the new total is written,
  // not the change: a row of -2 with czesc -3 is set to -5. The field has to belong to the query's
  // current row.
  if (ruch->GetIsNull())
    DodajRozPrtMag(wykazy, towId, pmId, 0, dokId, kolejnosc, czesc, dzien);
  else
    UstawIloscRozPrtMag(wykazy, towId, pmId, 0, dokId, kolejnosc, R3(IloscZPola(ruch, true) + czesc));
  PrzeliczPartie(wykazy, towId, pmId, true, true, false);
}

}  // namespace

// Finds the delivery that a document of type 4 or 26 follows, in the same warehouse. Other types
// get an empty list, so ZwrocDoDostaw then does nothing.
int TDmTRVRozliczanieDokumentu::PoprzednieDostawy(TVelListOfIntegers* lista, int dokId, int magId,
                                                  std::int16_t typDok) {
  lista->Clear();
  if (typDok != 4 && typDok != 26) return 0;
  TVelListOfIntegers wszystkie(10);
  DodajIdy(Wykazy->Baza,
           "select D.DokId from Zaleznosc Z, Dok D\r\nwhere Z.DokId = " + IntToStr(dokId) +
               " and Z.PoprzedniDokId = D.DokId\r\nand   D.MagId = " + IntToStr(magId) +
               " and D.Aktywny <> 0 and D.TypDok in (2, 3)",
           &wszystkie);
  // Just the first row read is passed on, so the result is 0 or 1.
  if (wszystkie.GetCount() > 0) lista->Add(wszystkie.GetValues(0));
  return lista->GetCount();
}

// Type 8 finds its issues through a stored text, types 7 and 80 through the settlement links;
// other types get an empty list. The same id may come back more than once, which ZwrocDoWydan
// allows for.
int TDmTRVRozliczanieDokumentu::PoprzednieWydania(TVelListOfIntegers* lista, int dokId, int magId,
                                                  std::int16_t typDok) {
  lista->Clear();
  TTRVBazaDanych* baza = Wykazy->Baza;
  const AnsiString mag = IntToStr(magId), dok = IntToStr(dokId);
  if (typDok == 8) {
    // Text 29 names the receipt; it is matched literally, never as a pattern.
    auto q = OtworzZapytaniePrzewijane(baza, "select Tekst from TekstDok where DokId = " + dok + " and Znaczenie = 29");
    if (q->GetEof() || q->GetField(0)->GetIsNull()) return 0;
    const AnsiString tekst = q->GetField(0)->GetAsString();
    const AnsiString wzorzec = TxTools::ToDBField(TxTools::ToLikePattern(tekst), -1);
    // Both queries of this branch end the same way, newest document first, and ZwrocDoWydan gives
    // goods back in that order.
    const AnsiString reszta = "\r\nand   D.MagId = " + mag +
                              " and D.Aktywny <> 0 and D.TypDok = 21\r\norder by D.Data desc, D.KolejnyWDniu desc";
    if (DodajIdy(baza, "select D.DokId from Dok D\r\nwhere D.NrDok like " + wzorzec + reszta, lista))
      return lista->GetCount();
    // Only when no document number matched is the text tried as a document id. It must read back
    // unchanged: "0123" gives 123, which prints as "123", so it is refused, and text that is no
    // number gives -1.
    const int id = StrToIntDef(tekst, -1);
    if (id >= 0 && IntToStr(id) == tekst)
      DodajIdy(baza, "select D.DokId from Dok D\r\nwhere D.DokId = " + IntToStr(id) + reszta, lista);
    return lista->GetCount();
  }
  if (typDok != 7 && typDok != 80) return 0;
  const AnsiString reszta =
      "\r\nand   D2.MagId = " + mag + " and D2.Aktywny <> 0 and D2.TypDok = 5";
  // The first route goes from the document that settles this one to its predecessor, and from
  // there to the issues that the predecessor settles.
  if (DodajIdy(baza,
               "select D2.DokId from Rozlicza R1, Zaleznosc Z, Rozlicza R2, Dok D2\r\n"
               "where R1.RozliczanyDokId = " +
                   dok +
                   " and R1.DokId = Z.DokId and Z.PoprzedniDokId = R2.DokId\r\n"
                   "and   R2.RozliczanyDokId = D2.DokId" +
                   reszta,
               lista))
    return lista->GetCount();
  // Without such a predecessor, the issues settled by the very same document as this one are
  // taken.
  DodajIdy(baza,
           "select D2.DokId from Rozlicza R1, Rozlicza R2, Dok D2\r\n"
           "where R1.RozliczanyDokId = " +
               dok + " and R1.DokId = R2.DokId and R2.RozliczanyDokId = D2.DokId" + reszta,
           lista);
  return lista->GetCount();
}

// Works for both signs. A positive rest goes whole to the first suitable lot, while a negative one
// is spread over lots as far as their remaining deliveries allow. What finds no lot stays in
// ilosc.
void TDmTRVRozliczanieDokumentu::ZwrocDoDostaw(TVelListOfIntegers* lista, int towId, std::int16_t typDok,
                                               TDateTime dzien, Extended& ilosc, Extended cena, std::int16_t stawka,
                                               int kolejnosc, int dokId, int magId) {
  if (ilosc == 0 || lista->GetCount() == 0 || (typDok != 4 && typDok != 26)) return;
  TTRVTransakcja transakcja(Wykazy->Baza);
  // Each lot once: a delivery whose several lines filled one lot gives one
  // row per lot, and a lot this line took from here is not taken again.
  TVelSetOfIntegers uzyte(10);
  for (int i = 0; i < lista->GetCount() && ilosc != 0; ++i) {
    // Goods, warehouse, rate and price must all match. Lots where the line already has a row are
    // left out, so the insert below cannot add a second row for the same lot and line. The second
    // column sums what active deliveries and their corrections still leave in the lot, over all
    // documents and not just this delivery.
    auto q = OtworzZapytaniePrzewijane(
        Wykazy->Baza,
        "select PM.PMId,\r\n"
        " (select sum(IloscPrt) from RozPrtMag RPM1, Dok D1 where RPM1.TowId = PM.TowId and RPM1.PMId = PM.PMId"
        " and RPM1.Znaczenie = 0 and RPM1.DokId = D1.DokId and D1.TypDok in (2, 3, 4, 26, 27) and D1.Aktywny <> 0)"
        " as PozostaloZDostawIKorekt\r\n"
        "from RozPrtMag RPM, PrtMag PM\r\n"
        "where RPM.DokId = " +
            IntToStr(lista->GetValues(i)) + " and RPM.Znaczenie = 0 and RPM.TowId = " + IntToStr(towId) +
            " and RPM.IloscPrt > 0.0\r\n"
            "and   PM.TowId = RPM.TowId and PM.PMId = RPM.PMId and PM.MagId = " +
            IntToStr(magId) + " and PM.Status <> 0 and PM.Stawka = " + IntToStr(stawka) +
            " and PM.CenaZak = " + TxfTools::ToDBField(cena, 1, 10) +
            "\r\nand   not exists (select * from RozPrtMag where TowId = PM.TowId and PMId = PM.PMId and Znaczenie = 0"
            " and DokId = " +
            IntToStr(dokId) + " and Kolejnosc = " + IntToStr(kolejnosc) +
            ")\r\ngroup by PM.TowId, PM.PMId\r\norder by min(RPM.Kolejnosc), PM.PMId");
    for (; !q->GetEof() && ilosc != 0; q->Next()) {
      const int pmId = q->GetField(0)->GetAsInteger();
      if (uzyte.Contains(pmId)) continue;
      Extended czesc = ilosc;
      if (ilosc < 0) {
        const Extended zostalo = IloscZPola(q->GetField(1), true);
        if (zostalo <= 0) continue;
        // Both values are negative, so the larger one is the smaller issue: with -5 to place and 3
        // remaining, czesc is -3 and -2 goes on to the next lot.
        czesc = std::max(czesc, -zostalo);
      }
      ilosc = R3(ilosc - czesc);
      uzyte.Add(pmId);
      DodajRozPrtMag(Wykazy, towId, pmId, 0, dokId, kolejnosc, czesc, dzien);
      PrzeliczPartie(Wykazy, towId, pmId, true, true, false);
    }
  }
  transakcja.Zatwierdz();
}

// Takes only a positive rest and never gives a lot more than the listed issues took from it,
// counting what the line already holds there. Anything above that stays in ilosc.
void TDmTRVRozliczanieDokumentu::ZwrocDoWydan(TVelListOfIntegers* lista, int towId, std::int16_t typDok,
                                              TDateTime dzien, Extended& ilosc, int kolejnosc, int dokId,
                                              int magId) {
  if (!(ilosc > 0) || lista->GetCount() == 0 || (typDok != 7 && typDok != 8 && typDok != 80)) return;
  TTRVTransakcja transakcja(Wykazy->Baza);
  TTRVBazaDanych* baza = Wykazy->Baza;
  // The line's quantity per lot, kept up to date as it is placed, and what
  // the issues took from each lot, summed over their lines: an issue that
  // took one lot on several lines gives that lot back through one row.
  std::map<int, Extended> ruch, wydano;
  {
    // Rows the line had before this call use up room too, so they are loaded first.
    auto q = OtworzZapytanie(baza, "select PMId, IloscPrt from RozPrtMag\r\nwhere DokId = " + IntToStr(dokId) +
                                       " and Kolejnosc = " + IntToStr(kolejnosc) +
                                       " and Znaczenie = 0 and TowId = " + IntToStr(towId));
    for (; !q->GetEof(); q->Next()) {
      Extended& r = ruch[q->GetField(0)->GetAsInteger()];
      r = R3(r + IloscZPola(q->GetField(1), true));
    }
  }
  TVelSetOfIntegers wydania(10);
  for (int i = 0; i < lista->GetCount() && ilosc > 0; ++i) {
    // An issue named twice by the look-up counts once.
    if (wydania.Contains(lista->GetValues(i))) continue;
    wydania.Add(lista->GetValues(i));
    auto q = OtworzZapytaniePrzewijane(
        baza,
        "select PM.PMId, sum(RPM.IloscPrt) as Wydano\r\n"
        "from RozPrtMag RPM, PrtMag PM\r\n"
        "where RPM.DokId = " +
            IntToStr(lista->GetValues(i)) + " and RPM.Znaczenie = 0 and RPM.TowId = " + IntToStr(towId) +
            " and RPM.IloscPrt <> 0.0\r\n"
            "and   PM.TowId = RPM.TowId and PM.PMId = RPM.PMId and PM.MagId = " +
            IntToStr(magId) +
            " and PM.Status <> 0\r\ngroup by PM.TowId, PM.PMId\r\norder by min(RPM.Kolejnosc), PM.PMId");
    for (; !q->GetEof() && ilosc > 0; q->Next()) {
      const int pmId = q->GetField(0)->GetAsInteger();
      Extended& w = wydano[pmId];
      // Issued quantities are negative, so w falls with each issue that took from this lot.
      w = R3(w + IloscZPola(q->GetField(1), true));
      const auto jest = ruch.find(pmId);
      const Extended obecnie = jest == ruch.end() ? 0 : jest->second;
      // If the issues took 10 and the line already holds 4, there is room for 6. With 8 to place,
      // czesc is 6, the row becomes 10 and 2 is left.
      const Extended miejsce = R3(-w - obecnie);
      const Extended czesc = miejsce >= ilosc ? ilosc : miejsce;
      // The room is zero or negative when the line already holds all that was issued, or when the
      // issue rows sum to a positive quantity.
      if (!(czesc > 0)) continue;
      if (jest == ruch.end())
        DodajRozPrtMag(Wykazy, towId, pmId, 0, dokId, kolejnosc, czesc, dzien);
      else
        UstawIloscRozPrtMag(Wykazy, towId, pmId, 0, dokId, kolejnosc, R3(obecnie + czesc));
      PrzeliczPartie(Wykazy, towId, pmId, true, true, false);
      // A later issue from the same lot relies on this value. After issues of 5 and then 3, w is
      // -8 and the line holds 5, so just 3 more fits.
      ruch[pmId] = R3(obecnie + czesc);
      ilosc = R3(ilosc - czesc);
    }
  }
  transakcja.Zatwierdz();
}

namespace {

// The conditions of the FIFO and last-lot queries after the goods and warehouse.
AnsiString WarunkiPartii(std::int16_t stawka, Extended cena, std::uint8_t tryb, int kontrId, bool zDostawca,
                         TDateTime data, int kolejnyWDniu, int przebieg, const AnsiString& nrPartii) {
  // The text starts with "and" because it continues the where clause that PartieTowaru leaves
  // open.
  AnsiString w = " and Status <> 0 and Stawka = " + IntToStr(stawka);
  // In the other modes the lot's price may differ from the line's.
  if (tryb == 3 || tryb == 5) w += " and CenaZak = " + TxfTools::ToDBField(cena, 1, 10);
  const AnsiString d = TdtTools::ToDBField(data, 9);
  // Only lots that come before the line's own place in time qualify, and a missing date or day
  // order counts as earlier. For a line with day order 3, lots of the same day pass with 1, 2 or
  // NULL, but not with 3.
  w += "\r\nand   (Data is null or Data < " + d + " or (Data = " + d + " and (KolejnyWDniu is null or KolejnyWDniu < " +
       IntToStr(kolejnyWDniu) + ")))";
  // A negative kontrId means no supplier is known, and the condition is dropped.
  if (zDostawca && kontrId >= 0) w += "\r\nand   KontrId = " + IntToStr(kontrId);
  // Pass 0 looks for the wanted lot number. Pass 1 shuts that number out, so its lots are not read
  // again, and has no number condition when none was given.
  if (przebieg == 0)
    w += "\r\nand   NrPartii = " + TxTools::ToDBField(nrPartii, -1);
  else if (!nrPartii.empty())
    w += "\r\nand   NrPartii <> " + TxTools::ToDBField(nrPartii, -1);
  return w;
}

// Column RuchTowaru: what line kolejnosc of document dokId moved of a lot.
AnsiString RuchLinii(int dokId, int kolejnosc) {
  // The value is NULL when the line has no row in the lot, which is what makes ZmienRuch insert
  // one. The subquery refers to the outer table as PrtMag, so the query around it must not give
  // that table an alias.
  return " (select top 1 IloscPrt from RozPrtMag where TowId = PrtMag.TowId and PMId = PrtMag.PMId and Znaczenie = 0"
         " and DokId = " +
         IntToStr(dokId) + " and Kolejnosc = " + IntToStr(kolejnosc) + ") as RuchTowaru";
}

// The lots of goods towId in warehouse magId, before the lot conditions.
AnsiString PartieTowaru(int towId, int magId) {
  return "from PrtMag\r\nwhere TowId = " + IntToStr(towId) + " and MagId = " + IntToStr(magId);
}

}  // namespace

// Handles only a negative rest; a receipt passes through unchanged. Whatever the lots cannot cover
// stays in ilosc for a later step.
void TDmTRVRozliczanieDokumentu::WydajFifo(int towId, int magId, int dokId, int kolejnosc, std::int16_t stawka,
                                           Extended cena, Extended& ilosc, TDateTime dzien, std::uint8_t tryb,
                                           int kontrId, AnsiString nrPartii, TDateTime data, int kolejnyWDniu) {
  nrPartii = Trim(nrPartii);
  // A given lot number is used up first and other lots follow in the second pass; without a number
  // the first pass is skipped.
  for (int przebieg = nrPartii.empty() ? 1 : 0; przebieg < 2 && ilosc < 0; ++przebieg) {
    TTRVTransakcja transakcja(Wykazy->Baza);
    auto q = OtworzZapytaniePrzewijane(
        Wykazy->Baza,
        "select PMId, Pozostalo,\r\n" + RuchLinii(dokId, kolejnosc) + ", 0.0 as PoprzPozycje\r\n" +
            PartieTowaru(towId, magId) +
            WarunkiPartii(stawka, cena, tryb, kontrId, tryb == 3 || tryb == 5, data, kolejnyWDniu, przebieg, nrPartii) +
            "\r\nand   Pozostalo > 0.0\r\norder by TowId, MagId, Data, KolejnyWDniu, PMId");
    for (; !q->GetEof() && ilosc < 0; q->Next()) {
      const Extended pozostalo = IloscZPola(q->FieldByName("Pozostalo"), true);
      if (pozostalo <= 0) continue;
      // The sign is turned here to compare with the stock. For -10 and lots holding 4 and 20, the
      // first gives 4 and leaves -6, and the second gives 6 and leaves 0.
      const Extended potrzeba = -ilosc;
      Extended daje;
      if (pozostalo >= potrzeba) {
        daje = potrzeba;
        ilosc = 0;
      } else {
        daje = pozostalo;
        ilosc = R3(-(potrzeba - pozostalo));
      }
      ZmienRuch(Wykazy, q->FieldByName("RuchTowaru"), towId, q->FieldByName("PMId")->GetAsInteger(), dokId, kolejnosc,
                -daje, dzien);
    }
    transakcja.Zatwierdz();
  }
}

// Puts the whole rest, of either sign, on one lot. Unlike WydajFifo it does not ask what the lot
// still holds, so an issue may take more than is there.
void TDmTRVRozliczanieDokumentu::RozliczNaOstatniejPartii(int towId, int magId, int dokId, int kolejnosc,
                                                          std::int16_t stawka, Extended cena, Extended& ilosc,
                                                          TDateTime dzien, std::uint8_t tryb, int kontrId,
                                                          AnsiString nrPartii, TDateTime data, int kolejnyWDniu) {
  nrPartii = Trim(nrPartii);
  // In mode 10 the supplier matters for receipts only; an issue may fall on a lot from anyone.
  const bool zDostawca = tryb == 3 || tryb == 5 || (tryb == 10 && ilosc > 0);
  for (int przebieg = nrPartii.empty() ? 1 : 0; przebieg < 2 && ilosc != 0; ++przebieg) {
    TTRVTransakcja transakcja(Wykazy->Baza);
    auto q = OtworzZapytaniePrzewijane(
        Wykazy->Baza,
        "select top 1 PMId,\r\n" + RuchLinii(dokId, kolejnosc) + "\r\n" + PartieTowaru(towId, magId) +
            WarunkiPartii(stawka, cena, tryb, kontrId, zDostawca, data, kolejnyWDniu, przebieg, nrPartii) +
            "\r\norder by TowId desc, MagId desc, Data desc, KolejnyWDniu desc, PMId desc");
    // If the pass finds no lot, ilosc keeps its value, so the next pass or the caller still sees
    // the quantity as unplaced.
    if (!q->GetEof()) {
      ZmienRuch(Wykazy, q->FieldByName("RuchTowaru"), towId, q->FieldByName("PMId")->GetAsInteger(), dokId, kolejnosc,
                ilosc, dzien);
      ilosc = 0;
    }
    transakcja.Zatwierdz();
  }
}
