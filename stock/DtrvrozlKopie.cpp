// Lots carried over: transfers in and VAT-rate changes book on copies of
// their source lots, shifts on lots that take over the shifted lot, and
// press settlements on the lots of the settled deliveries.
#include "context/Dwykazy.h"
#include "framework/Dtrvelem.h"
#include "framework/Utrvipcw.h"
#include "framework/Utrvvat.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Txftools.h"
#include "qx7tools/Txtools.h"
#include "stock/Dtrvrozl.h"
#include "stock/Utrvprtm.h"
#include "trvdb/Trvbaza.h"

#include <algorithm>
#include <set>

namespace {

// Quantities are rounded to 3 places after each sum or difference, so that a fully placed line
// reaches exactly 0.
Extended R3(Extended x) { return TxfTools::Round(x, 3); }

// The column of a lot query (PM) with the document of the lot's origin row.
const char* const kDostawaPartii =
    " (select top 1 DokId from RozPrtMag where TowId = PM.TowId and PMId = PM.PMId and Znaczenie = 1) as DostawaId\r\n";

// The source PMId of a copy mark: the text before the first ";"; -1 for none.
int ZrodloZ(const AnsiString& znacznik, int pmId) {
  // The text must turn into a number and back unchanged. "15;MM;200;180" gives 15, while "015;MM"
  // or free text gives -1. A mark naming the lot itself is refused as well, so a lot is never its
  // own source.
  const AnsiString przed = Trim(znacznik.substr(0, znacznik.find(';')));
  const int zrodlo = StrToIntDef(przed, -1);
  if (przed.empty() || IntToStr(zrodlo) != przed || zrodlo == pmId) return -1;
  return zrodlo;
}

// The rows of line kolejnosc in a fetched query, by the index of first rows.
template <typename F>
void WierszeLinii(TKMQuery* q, TVelIntegerIndex& indeks, const char* pole, int kolejnosc, F f) {
  // Needs the line's rows to lie together and indeks to be built on the same column. f reads the
  // fields at the current position and returns false to stop early. The query is left wherever the
  // scan ended.
  int od;
  if (!indeks.Contains(kolejnosc, od)) return;
  for (int i = od; i < q->GetCount(); ++i) {
    q->SetPosition(i);
    if (q->FieldByName(pole)->GetAsInteger() != kolejnosc) break;
    if (!f(i)) break;
  }
}

// The rows of another document a line settles against: the query, its
// index of first rows, the line's column and the quantity column.
struct TWierszeZrodla {
  // indeks must have been built by Indeksuj over this same query and kolumnaLinii; otherwise the
  // positions point at other lines.
  TKMQuery* q;
  TVelIntegerIndex& indeks;
  const char* kolumnaLinii;
  const char* kolumnaIlosci;
};

// The quantity (negated) of the first row of line kolejnosc for lot (towId,
// pmId) not in uzyte, which it joins; 0 when there is none.
Extended PierwszyWolnyWiersz(const TWierszeZrodla& z, int kolejnosc, int towId, int pmId, std::set<int>& uzyte) {
  // Source rows are issues with a negative quantity, so -5 comes back as 5 to be taken in. A 0 may
  // also mean that the row found holds 0; callers treat both cases as nothing to take.
  Extended r = 0;
  WierszeLinii(z.q, z.indeks, z.kolumnaLinii, kolejnosc, [&](int i) {
    if (uzyte.count(i) || z.q->FieldByName("TowId")->GetAsInteger() != towId ||
        z.q->FieldByName("PMId")->GetAsInteger() != pmId)
      return true;
    r = -IloscZPola(z.q->FieldByName(z.kolumnaIlosci), true);
    // Marked by position in the query, not by lot, so two source rows on one lot can serve two
    // rows of the line, but one row cannot serve twice.
    uzyte.insert(i);
    return false;
  });
  return r;
}

// The lots and quantities (negated) of line kolejnosc's rows for towId not in uzyte.
std::vector<std::pair<int, Extended>> WolneWiersze(const TWierszeZrodla& z, int kolejnosc, int towId,
                                                   const std::set<int>& uzyte) {
  // Returns a copy of the free rows, so the caller can write lots while going through them without
  // depending on the query's position.
  std::vector<std::pair<int, Extended>> wolne;
  WierszeLinii(z.q, z.indeks, z.kolumnaLinii, kolejnosc, [&](int i) {
    if (!uzyte.count(i) && z.q->FieldByName("TowId")->GetAsInteger() == towId)
      wolne.emplace_back(z.q->FieldByName("PMId")->GetAsInteger(),
                         -IloscZPola(z.q->FieldByName(z.kolumnaIlosci), true));
    return true;
  });
  return wolne;
}

// The quantity row of line kolejnosc on lot (towId, pm), its origin row when
// the lot has none yet (zPoczatkiem false), and the lot counted again.
void ZapiszWierszePartii(TDmTRVWDWykazy* wykazy, int towId, int pm, bool zPoczatkiem, int dokId, int kolejnosc,
                         Extended ilosc, TDateTime dzien) {
  // The rows are written before the lot is counted again, so that the count includes them. The
  // origin row has Znaczenie 1 and quantity 0: it ties the lot to this document without adding
  // stock.
  DodajRozPrtMag(wykazy, towId, pm, 0, dokId, kolejnosc, ilosc, dzien);
  if (!zPoczatkiem) DodajRozPrtMag(wykazy, towId, pm, 1, dokId, kolejnosc, 0, dzien);
  PrzeliczPartie(wykazy, towId, pm, true, true, false);
}

// A row of a line in the lot rows of a document: goods, lot, quantity, copy
// mark and its position in the query.
struct TWierszLinii {
  int tow, pm;
  Extended q;
  AnsiString znacznik;
  // The position serves as the key in the sets of used rows.
  int poz;
};

// The rows of line kolejnosc in the query of the document's lot rows.
std::vector<TWierszLinii> WierszeRozLinii(TKMQuery* q, TVelIntegerIndex& indeks, int kolejnosc) {
  // Copies the rows out first, because the callers change them in the database and scan the same
  // query again for other lines. The query must have the KopiaPartii column.
  std::vector<TWierszLinii> wiersze;
  WierszeLinii(q, indeks, "Kolejnosc", kolejnosc, [&](int i) {
    wiersze.push_back({q->FieldByName("TowId")->GetAsInteger(), q->FieldByName("PMId")->GetAsInteger(),
                       IloscZPola(q->FieldByName("IloscPrt"), true), q->FieldByName("KopiaPartii")->GetAsString(), i});
    return true;
  });
  return wiersze;
}

// A former row (tow, pm) of line kolejnosc that held q keeps r of it (ilosc
// loses r), or is dropped for r of 0; its lot is counted again either way.
void UstawWierszLinii(TDmTRVWDWykazy* wykazy, int tow, int pm, Extended q, Extended r, int dokId, int kolejnosc,
                      Extended& ilosc) {
  // Nothing is kept, so ilosc stays as it was and the whole quantity remains to be placed
  // elsewhere.
  if (r == 0) {
    UsunRozPrtMag(wykazy, tow, pm, 0, dokId, kolejnosc);
    PrzeliczPartie(wykazy, tow, pm, true, true, true);
    return;
  }
  // A share equal to the stored quantity at 3 decimals needs no write and no new count of the lot.
  // It still lowers ilosc below: a row of 5 kept whole against 8 leaves 3 to place.
  if (R3(q - r) != 0) {
    UstawIloscRozPrtMag(wykazy, tow, pm, 0, dokId, kolejnosc, r);
    PrzeliczPartie(wykazy, tow, pm, true, true, false);
  }
  ilosc = R3(ilosc - r);
}

// As UstawWierszLinii for a share r up to ilosc; r of 0 or less drops the row.
void ZachowajWierszLinii(TDmTRVWDWykazy* wykazy, int tow, int pm, Extended q, Extended r, int dokId, int kolejnosc,
                         Extended& ilosc) {
  // Once ilosc has fallen to 0, the smaller of share and ilosc is 0 too, and the line's further
  // rows are dropped here.
  UstawWierszLinii(wykazy, tow, pm, q, r > 0 ? r : 0, dokId, kolejnosc, ilosc);
}

// Stores the position of the first row for each key; the scan in WierszeLinii then relies on the
// rows being sorted by that column. It reads the whole query and leaves it on the last row.
void Indeksuj(TKMQuery* q, TVelIntegerIndex& indeks, const char* pole) {
  indeks.Clear();
  for (int i = 0; i < q->GetCount(); ++i) {
    q->SetPosition(i);
    int p;
    const int k = q->FieldByName(pole)->GetAsInteger();
    if (!indeks.Contains(k, p)) indeks.Add(k, i);
  }
}

}  // namespace

// Prepares the source rows for RozliczPrzyjecieMM and must run before it for the same document.
// Without a preceding document PoprzedniDokId stays -1 and QRozMMW stays closed, which that method
// checks before using either.
void TDmTRVRozliczanieDokumentu::WczytajRozPrtMagPoprzedniego(int dokId) {
  // Reset first, so that the predecessor of a document settled earlier cannot remain.
  PoprzedniDokId = -1;
  {
    auto q = OtworzZapytanie(Wykazy->Baza, "select PoprzedniDokId from Zaleznosc where DokId = " + IntToStr(dokId));
    if (!q->GetEof() && !q->GetField(0)->GetIsNull()) PoprzedniDokId = q->GetField(0)->GetAsInteger();
  }
  IndeksRozPoprzedniego.Clear();
  QRozMMW->Close();
  Wykazy->Baza->PowiazQuery(QRozMMW);
  if (PoprzedniDokId < 0) return;
  const AnsiString w = "where TowId = RozPrtMag.TowId and PMId = RozPrtMag.PMId";
  // Sorted by line for the index, then by lot, so that source rows are used up in a fixed order.
  QRozMMW->GetSQL()->SetText("select TowId, PMId, Kolejnosc, IloscPrt,\r\n (select top 1 NrPartii from PrtMag " + w +
                             ") as NrPartii,\r\n (select top 1 CenaZak from PrtMag " + w +
                             ") as CenaZak\r\nfrom RozPrtMag\r\nwhere DokId = " + IntToStr(PoprzedniDokId) +
                             " and Znaczenie = 0\r\norder by DokId, Kolejnosc, Znaczenie, PMId");
  QRozMMW->Open();
  Indeksuj(QRozMMW, IndeksRozPoprzedniego, "Kolejnosc");
}

// Ties each settlement row to the lots on which the settled delivery line is booked (Znaczenie 0).
// RozliczPrase can then work on those lots directly, without copies.
void TDmTRVRozliczanieDokumentu::WczytajRozliczeniaPrasy(int dokId) {
  QPras->Close();
  Wykazy->Baza->PowiazQuery(QPras);
  QPras->GetSQL()->SetText(
      "select RP.RozKolejnosc, RP.Rozliczenie, RPM.TowId, RPM.PMId\r\n"
      "from RozliczeniePartii RP, RozPrtMag RPM\r\n"
      "where RP.RozDokId = " +
      IntToStr(dokId) +
      " and RP.PrtDokId = RPM.DokId and RP.PrtKolejnosc = RPM.Kolejnosc and RPM.Znaczenie = 0\r\n"
      "order by RP.RozDokId, RP.RozKolejnosc");
  QPras->Open();
  // Keyed by the line of the settling document, not by the line of the delivery.
  Indeksuj(QPras, IndeksPras, "RozKolejnosc");
}

// First fits the line's existing rows to the source, then, for tracked goods, books what the
// source still offers. For ilosc 10 and a row of 10 on a copy of lot 15, whose source row now
// holds -6, the row is cut to 6. A further source row of -4 on lot 18 then gives a copy with 4,
// and ilosc ends at 0. The result is true when the line had rows, even if they were all dropped,
// or when one was added.
bool TDmTRVRozliczanieDokumentu::RozliczPrzyjecieMM(int towId, std::int16_t stawka, TDateTime dzien,
                                                    int kolejnyWDniu, TDateTime data, int magId, bool sledzona,
                                                    Extended& ilosc, int kolejnosc, int dokId) {
  TTRVTransakcja transakcja(Wykazy->Baza);
  std::set<int> uzyte;
  bool byly = false;
  const bool zrodlo = PoprzedniDokId >= 0 && QRozMMW->GetActive();
  const TWierszeZrodla poprzedni{QRozMMW, IndeksRozPoprzedniego, "Kolejnosc", "IloscPrt"};
  for (const TWierszLinii& w : WierszeRozLinii(QRoz, IndeksRoz, kolejnosc)) {
    byly = true;
    const int src = ZrodloZ(w.znacznik, w.pm);
    // The match runs through the copy mark: the row stands on a copy, the source row on the lot it
    // names. A row without a readable mark, or with no source document, gets 0 and is dropped.
    const Extended r = src >= 0 && zrodlo ? PierwszyWolnyWiersz(poprzedni, kolejnosc, towId, src, uzyte) : 0;
    // Never keeps more than the line still needs, even when the source row offers more.
    ZachowajWierszLinii(Wykazy, w.tow, w.pm, w.q, std::min(r, ilosc), dokId, kolejnosc, ilosc);
  }
  if (sledzona && zrodlo) {
    for (auto [pm, q] : WolneWiersze(poprzedni, kolejnosc, towId, uzyte)) {
      const Extended r = std::min(q, ilosc);
      // Skips source rows that are not issues and, once ilosc is used up, the rest of them.
      if (!(r > 0)) continue;
      DodajDoKopiiPartii(towId, stawka, dzien, r, kolejnosc, dokId, PoprzedniDokId, kolejnyWDniu, data, magId, pm);
      ilosc = R3(ilosc - r);
      byly = true;
    }
  }
  transakcja.Zatwierdz();
  return byly;
}

// Here the source is another line of the same document, para, whose rows are also in QRoz. Unlike
// the transfer, the share is not limited by ilosc: the line mirrors the paired rows in full,
// whatever their sign.
bool TDmTRVRozliczanieDokumentu::RozliczZmianeVat(int towId, std::int16_t stawka, TDateTime dzien, int kolejnyWDniu,
                                                  TDateTime data, int magId, bool sledzona, Extended& ilosc,
                                                  int para, int kolejnosc, int dokId) {
  TTRVTransakcja transakcja(Wykazy->Baza);
  const std::vector<TWierszLinii> wlasne = WierszeRozLinii(QRoz, IndeksRoz, kolejnosc);
  // Without a pair the list is empty, so the line's own rows find no source and are dropped.
  const std::vector<TWierszLinii> pary =
      para >= 0 ? WierszeRozLinii(QRoz, IndeksRoz, para) : std::vector<TWierszLinii>();
  std::set<int> uzyte;
  bool byly = false;
  for (const TWierszLinii& w : wlasne) {
    byly = true;
    // A row of the line's former goods has no source: it is given back.
    const int src = w.tow == towId ? ZrodloZ(w.znacznik, w.pm) : -1;
    Extended r = 0;
    for (const TWierszLinii& p : pary)
      if (src >= 0 && !uzyte.count(p.poz) && p.tow == towId && p.pm == src) {
        // The paired line takes -5 off the old lot, so this line puts 5 on the copy.
        r = -p.q;
        uzyte.insert(p.poz);
        break;
      }
    UstawWierszLinii(Wykazy, w.tow, w.pm, w.q, r, dokId, kolejnosc, ilosc);
  }
  if (sledzona)
    for (const TWierszLinii& p : pary) {
      // Skips pairs already matched above, rows of other goods, and empty rows that would make a
      // copy for nothing.
      if (uzyte.count(p.poz) || p.tow != towId || p.q == 0) continue;
      // The -1 in place of a source document makes the copy carry the VAT form of the mark.
      DodajDoKopiiPartii(towId, stawka, dzien, -p.q, kolejnosc, dokId, -1, kolejnyWDniu, data, magId, p.pm);
      // p.q has the opposite sign to the quantity booked, so adding it lowers ilosc: 8 + (-5)
      // leaves 3.
      ilosc = R3(ilosc + p.q);
      byly = true;
    }
  transakcja.Zatwierdz();
  return byly;
}

// Looks for an existing copy with the same goods, warehouse, rate and source before making one, so
// repeated settlements use the same copy. It books the quantity but does not lower ilosc, which is
// left to the caller.
int TDmTRVRozliczanieDokumentu::DodajDoKopiiPartii(int towId, std::int16_t stawka, TDateTime dzien, Extended ilosc,
                                                   int kolejnosc, int dokId, int zrodloDokId, int kolejnyWDniu,
                                                   TDateTime data, int magId, int zrodloPMId) {
  TTRVTransakcja transakcja(Wykazy->Baza);
  int kopia = -1;
  bool zPoczatkiem = false;
  {
    auto q = OtworzZapytanie(Wykazy->Baza,
                             AnsiString("select PM.PMId, SPM.Tekst,\r\n") + kDostawaPartii +
                                 "from PrtMag PM, SzczegPrtMag SPM\r\n"
                                 "where PM.TowId = " +
                                 IntToStr(towId) + " and PM.MagId = " + IntToStr(magId) +
                                 " and PM.Stawka = " + IntToStr(stawka) +
                                 "\r\nand   SPM.TowId = PM.TowId and SPM.PMId = PM.PMId and SPM.TypDanych = 0\r\n"
                                 "order by PM.TowId desc, PM.MagId desc, PM.Data desc");
    for (; !q->GetEof(); q->Next()) {
      const int pm = q->GetField(0)->GetAsInteger();
      // The source is compared here and not in the query, because it is the leading part of the
      // mark's text. The rows come latest lot first, so the latest matching copy wins.
      if (pm == zrodloPMId || ZrodloZ(q->GetField(1)->GetAsString(), pm) != zrodloPMId) continue;
      kopia = pm;
      // Column 2 is the document of the origin row, null when the lot has none. A newly made copy
      // keeps false, so this line's row becomes its origin.
      zPoczatkiem = !q->GetField(2)->GetIsNull();
      break;
    }
  }
  if (kopia < 0) {
    kopia = KopiujPartie(Wykazy, towId, zrodloPMId, magId, data, kolejnyWDniu, stawka);
    // Source lot 15, document 200 and source document 180 give "15;MM;200;180"; a rate change
    // gives "15;VAT;200". The lot number has to come first, since ZrodloZ reads it back from there
    // to find the copy again.
    const AnsiString znacznik = zrodloDokId >= 0 ? IntToStr(zrodloPMId) + ";MM;" + IntToStr(dokId) + ";" +
                                                       IntToStr(zrodloDokId)
                                                 : IntToStr(zrodloPMId) + ";VAT;" + IntToStr(dokId);
    DodajSzczegPrtMag(Wykazy, towId, kopia, 0, znacznik);
  }
  // Done for a reused copy as well, not just a new one.
  PrzeniesCechyPartii(Wykazy, towId, kopia, towId, zrodloPMId, true, true, true, true);
  ZapiszWierszePartii(Wykazy, towId, kopia, zPoczatkiem, dokId, kolejnosc, ilosc, dzien);
  transakcja.Zatwierdz();
  return kopia;
}

// Adds to what DSRozPrzec already holds and does not empty it, so several negative lines can be
// collected together. It reads the table anew instead of using QRoz, so rows written since QRoz
// was opened are included.
void TDmTRVRozliczanieDokumentu::ZbierzRozPrtMagPrzesuniecia(int dokId, int kolejnosc) {
  TKMQuery q;
  Wykazy->Baza->PowiazQuery(&q);
  const AnsiString w = "where TowId = RozPrtMag.TowId and PMId = RozPrtMag.PMId";
  q.GetSQL()->SetText("select TowId, PMId, Kolejnosc, IloscPrt,\r\n (select top 1 NrPartii from PrtMag " + w +
                      ") as NrPartii,\r\n (select top 1 CenaZak from PrtMag " + w +
                      ") as CenaZak,\r\n (select top 1 Stawka from PrtMag " + w +
                      ") as Stawka\r\nfrom RozPrtMag\r\nwhere DokId = " + IntToStr(dokId) +
                      " and Kolejnosc = " + IntToStr(kolejnosc) +
                      " and Znaczenie = 0\r\norder by DokId, Kolejnosc, Znaczenie, PMId");
  q.Open();
  for (; !q.GetEof(); q.Next()) {
    const int tow = q.FieldByName("TowId")->GetAsInteger(), pm = q.FieldByName("PMId")->GetAsInteger();
    const Extended x = IloscZPola(q.FieldByName("IloscPrt"), true);
    auto it = std::find_if(DSRozPrzec.begin(), DSRozPrzec.end(),
                           [&](const TRozPrzec& r) { return r.TowId == tow && r.PMId == pm; });
    if (it != DSRozPrzec.end()) {
      // Two rows on one lot become one entry: -3 and -2 give -5. The quantities keep their
      // negative sign here, and RozliczPrzesuniecie turns it round.
      it->IloscPrt = R3(it->IloscPrt + x);
      continue;
    }
    // The number is trimmed here as it is for the line's own rows, because the two are compared as
    // text.
    DSRozPrzec.push_back({tow, pm, x, Trim(q.FieldByName("NrPartii")->GetAsString()),
                          CenaZPola(q.FieldByName("CenaZak")),
                          StawkaVatZPola(q.FieldByName("Stawka"))});
  }
}

// The shifted goods may change, so there is no common lot or copy mark to go by: a row is matched
// to a released lot by rate, price and number. DSRozPrzec must have been filled by
// ZbierzRozPrtMagPrzesuniecia first, and its entries are used up here.
bool TDmTRVRozliczanieDokumentu::RozliczPrzesuniecie(int towId, std::int16_t stawka, TDateTime dzien,
                                                     int kolejnyWDniu, TDateTime data, int magId, bool sledzona,
                                                     Extended& ilosc, int kolejnosc, int dokId) {
  (void)stawka;
  TTRVTransakcja transakcja(Wykazy->Baza);
  struct TWiersz {
    int tow, pm;
    Extended q, cena;
    AnsiString nr;
    int stawka;
  };
  std::vector<TWiersz> wiersze;
  // The rows are copied out before any write, with the lot's price, number and rate needed for the
  // match.
  WierszeLinii(QRoz, IndeksRoz, "Kolejnosc", kolejnosc, [&](int) {
    wiersze.push_back({QRoz->FieldByName("TowId")->GetAsInteger(), QRoz->FieldByName("PMId")->GetAsInteger(),
                       IloscZPola(QRoz->FieldByName("IloscPrt"), true), CenaZPola(QRoz->FieldByName("CenaZak")),
                       Trim(QRoz->FieldByName("NrPartii")->GetAsString()),
                       QRoz->FieldByName("Stawka")->GetAsInteger()});
    return true;
  });
  bool byly = false;
  for (const TWiersz& w : wiersze) {
    byly = true;
    Extended r = 0;
    // A row of the line's former goods takes over no released lot: it is given back.
    for (TRozPrzec& z : DSRozPrzec) {
      // Prices are compared at 4 decimals, so a difference below that does not part a row from its
      // lot.
      if (w.tow != towId || z.Stawka != w.stawka || TxfTools::Round(z.CenaZak - w.cena, 4) != 0 ||
          z.NrPartii != w.nr)
        continue;
      const Extended byla = z.IloscPrt;
      // Taken off the list at once, so the same release cannot back a second row or be booked
      // again in the pass for tracked goods.
      z.IloscPrt = 0;
      // An entry already used has 0 here, so the search goes on to another lot with the same rate,
      // price and number.
      if (-byla > 0) {
        r = -byla;
        break;
      }
    }
    ZachowajWierszLinii(Wykazy, w.tow, w.pm, w.q, std::min(r, ilosc), dokId, kolejnosc, ilosc);
  }
  if (sledzona)
    for (const TRozPrzec& z : DSRozPrzec) {
      // Released quantities are negative: -5 against an ilosc of 3 gives 3. Entries used up above
      // give 0 and are skipped.
      const Extended r = std::min(-z.IloscPrt, ilosc);
      if (!(r > 0)) continue;
      // Passes both goods: the released lot belongs to z.TowId, the receiving one to towId.
      PartiaPrzesuniecia(z.TowId, z.PMId, dzien, r, kolejnosc, dokId, kolejnyWDniu, data, magId, z.Stawka, z.CenaZak,
                         z.NrPartii, towId);
      ilosc = R3(ilosc - r);
      byly = true;
    }
  transakcja.Zatwierdz();
  return byly;
}

// Takes the latest lot of towId with the same warehouse, rate, price and number and a Status other
// than 0, or else leaves the choice to ZnajdzLubDodajPartie. The caller lowers ilosc itself.
int TDmTRVRozliczanieDokumentu::PartiaPrzesuniecia(int zrodloTowId, int zrodloPMId, TDateTime dzien, Extended ilosc,
                                                   int kolejnosc, int dokId, int kolejnyWDniu, TDateTime data,
                                                   int magId, std::int16_t stawka, Extended cena, AnsiString nrPartii,
                                                   int towId) {
  TTRVTransakcja transakcja(Wykazy->Baza);
  int pm = -1;
  bool zPoczatkiem = false;
  {
    auto q = OtworzZapytanie(Wykazy->Baza,
                             AnsiString("select PM.PMId,\r\n") + kDostawaPartii +
                                 "from PrtMag PM\r\nwhere PM.TowId = " +
                                 IntToStr(towId) + " and PM.Status <> 0 and PM.MagId = " + IntToStr(magId) +
                                 " and PM.Stawka = " + IntToStr(stawka) +
                                 " and PM.CenaZak = " + TxfTools::ToDBField(cena, 1, 10) +
                                 " and PM.NrPartii = " + TxTools::ToDBField(nrPartii, -1) +
                                 "\r\norder by PM.TowId desc, PM.MagId desc, PM.Data desc");
    if (!q->GetEof()) {
      pm = q->GetField(0)->GetAsInteger();
      // Null means the lot found has no origin row yet; this line then supplies it.
      zPoczatkiem = !q->GetField(1)->GetIsNull();
    }
  }
  if (pm < 0) {
    pm = ZnajdzLubDodajPartie(Wykazy, towId, magId, cena, stawka, data, kolejnyWDniu, nrPartii, 0, false, dokId,
                              kolejnosc, dzien);
    // Set to true because ZnajdzLubDodajPartie was given the document, line and day;
    // ZapiszWierszePartii therefore adds no origin row for this lot.
    zPoczatkiem = true;
  }
  // The traits come from a lot of possibly other goods, so source and target each pass their own
  // goods id.
  PrzeniesCechyPartii(Wykazy, towId, pm, zrodloTowId, zrodloPMId, false, true, true, true);
  ZapiszWierszePartii(Wykazy, towId, pm, zPoczatkiem, dokId, kolejnosc, ilosc, dzien);
  transakcja.Zatwierdz();
  return pm;
}

// Books on the very lots of the settled deliveries, so rows are matched by lot id and no copy mark
// is involved. The quantity follows the settlement row with its sign turned and is not limited by
// ilosc, so ilosc may pass below 0.
bool TDmTRVRozliczanieDokumentu::RozliczPrase(int towId, std::int16_t stawka, TDateTime dzien, bool sledzona,
                                              Extended& ilosc, int kolejnosc, int dokId) {
  (void)stawka;
  TTRVTransakcja transakcja(Wykazy->Baza);
  const std::vector<TWierszLinii> wiersze = WierszeRozLinii(QRoz, IndeksRoz, kolejnosc);
  std::set<int> uzyte;
  bool byly = false;
  // With QPras closed no settlement is known: the line's own rows are dropped and none are added.
  const bool prasy = QPras->GetActive();
  const TWierszeZrodla rozliczenia{QPras, IndeksPras, "RozKolejnosc", "Rozliczenie"};
  for (const TWierszLinii& w : wiersze) {
    byly = true;
    const Extended r = prasy ? PierwszyWolnyWiersz(rozliczenia, kolejnosc, towId, w.pm, uzyte) : 0;
    UstawWierszLinii(Wykazy, w.tow, w.pm, w.q, r, dokId, kolejnosc, ilosc);
  }
  if (sledzona && prasy) {
    for (auto [pm, r] : WolneWiersze(rozliczenia, kolejnosc, towId, uzyte)) {
      if (r == 0) continue;
      // No origin row is added, since the lot was opened by the delivery and not by this line.
      DodajRozPrtMag(Wykazy, towId, pm, 0, dokId, kolejnosc, r, dzien);
      PrzeliczPartie(Wykazy, towId, pm, true, true, false);
      // r may be negative, and ilosc then grows: a settlement of 2 books -2 and raises ilosc by 2.
      ilosc = R3(ilosc - r);
      byly = true;
    }
  }
  transakcja.Zatwierdz();
  return byly;
}
