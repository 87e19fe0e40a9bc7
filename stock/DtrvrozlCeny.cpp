// The re-pricing of the lines whose allocations changed: their CenaMag,
// Netto and Podatek from the prices and rates of their lots, and the totals
// of the documents rewritten.
#include "context/Dwykazy.h"
#include "documents/Dtrvdok.h"
#include "documents/Dtrvpoz.h"
#include "framework/Utrvipcw.h"
#include "framework/Utrvvat.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Mcleanup.h"
#include "qx7tools/Txftools.h"
#include "stock/Dtrvrozl.h"
#include "trvdb/Trvbaza.h"

#include <cmath>
#include <memory>

namespace {

// Rounds to d decimals. Quantities in this file are kept at 3 places, running values at 6, and
// stored prices and amounts at 4 or 2.
Extended R(Extended x, int d) { return TxfTools::Round(x, d); }
bool Rowne(Extended a, Extended b) { return R(a - b, 4) == 0; }

// Closes q before giving it a new text, because the same query objects serve one document after
// another. The connection is bound before the open.
void Otworz(TTRVBazaDanych* baza, TKMQuery* q, const AnsiString& sql, bool pusty = false) {
  q->Close();
  baza->PowiazQuery(q);
  q->GetSQL()->SetText(sql);
  q->SetOpenEmpty(pusty);
  q->Open();
}

}  // namespace

// Sums the line's lot rows, values the part of ilosc they do not cover, then derives the average
// price and the signed amounts. indeks must give the position of the line's first row, and the
// line's rows must lie together in roz. For another rodzaj or a line without rows it returns false
// with the output arguments untouched; a later false leaves cenaKsiegowa, netto and podatek at 0.
// Rows of 2 at 10.00 and 3 at 12.00 give 56 / 5 = 11.2 as cenaMag.
bool TDmTRVRozliczanieDokumentu::CenyPozycjiZPartii(TKMQuery* roz, int kolejnosc, std::uint8_t rodzaj,
                                                    Extended cenaOdniesienia, Extended ilosc, std::int16_t stawka,
                                                    Extended iloscPlus, TVelIntegerIndex* indeks,
                                                    Extended& cenaKsiegowa, Extended& cenaMag, Extended& netto,
                                                    Extended& podatek) {
  int od;
  if (!(rodzaj == 1 || rodzaj == 3 || rodzaj == 4 || rodzaj == 7) || !indeks->Contains(kolejnosc, od)) return false;
  Extended przydzielono = 0, kwotaPrzydzielona = 0, nettoZnak = 0, podatekZnak = 0, nettoAbs = 0;
  Extended kwotaPoliczona = 0, nettoPoliczone = 0;
  bool jestKsiegowa = false;
  cenaKsiegowa = 0;
  TMField* const rKolejnosc = roz->FieldByName("Kolejnosc");
  TMField* const rIloscPrt = roz->FieldByName("IloscPrt");
  TMField* const rCenaZak = roz->FieldByName("CenaZak");
  TMField* const rStawka = roz->FieldByName("Stawka");
  TMField* const rZnaczenie = roz->FindField("Znaczenie");
  // Moves the current row of roz, so callers cannot rely on its position afterwards. The first row
  // of another line ends the scan, which is why the rows have to be sorted by Kolejnosc.
  for (int i = od; i < roz->GetCount(); ++i) {
    roz->SetPosition(i);
    if (rKolejnosc->GetAsInteger() != kolejnosc) break;
    const Extended x = IloscZPola(rIloscPrt, true);
    if (x == 0) continue;
    Extended p = rCenaZak->GetAsExtended();
    // A price that is not above 0 counts as 0, yet the row's quantity still enters the average and
    // pulls it down.
    if (!(p > 0)) p = 0;
    const Extended ax = std::fabs(x);
    const Extended n = p * ax;
    const Extended t = VatZNetto(StawkaVatZPola(rStawka), n);
    const int znaczenie = rZnaczenie ? rZnaczenie->GetAsInteger() : 0;
    // Two sums run side by side: the signed one becomes netto and podatek, the absolute one the
    // average price. With +5 at 10 and -2 at 12 the signed value is 26, while the price is 74 / 7
    // = 10.5714. Dividing 26 by 3 would give 8.6667, a price below both lots.
    if (znaczenie == 0) {
      przydzielono = R(przydzielono + x, 3);
      kwotaPrzydzielona = R(kwotaPrzydzielona + ax, 3);
      nettoZnak = R(nettoZnak + (x < 0 ? -n : n), 6);
      podatekZnak = R(podatekZnak + (x < 0 ? -t : t), 6);
      nettoAbs = R(nettoAbs + n, 6);
    } else if (rodzaj == 3 && znaczenie == 4) {
      // These rows feed the book price alone; they add nothing to the quantity placed or to netto.
      kwotaPoliczona = R(kwotaPoliczona + ax, 3);
      nettoPoliczone = R(nettoPoliczone + n, 6);
    }
  }
  if (rodzaj == 3 && kwotaPoliczona > 0) {
    cenaKsiegowa = R(nettoPoliczone / kwotaPoliczona, 4);
    jestKsiegowa = true;
  }
  // What the rows leave uncovered; it is negative when they hold more than the line. A line of 6
  // with 5 on lots leaves 1, a line of 4 leaves -1.
  const Extended reszta = R(ilosc - przydzielono, 3);
  if (reszta != 0 && (kwotaPrzydzielona > 0 || jestKsiegowa)) {
    // The uncovered part is valued at the reference price or, without one, at the average of the
    // rows. With 5 placed for 56 and 1 left, a reference of 11.5 gives 67.5 / 6 = 11.25; without
    // it the price stays 11.2. The tax on this part uses the line's own rate, not a lot's.
    const Extended p = cenaOdniesienia > 0 ? cenaOdniesienia
                                           : (kwotaPrzydzielona > 0 ? nettoAbs / kwotaPrzydzielona : 0);
    const Extended ax = std::fabs(reszta);
    const Extended n = p * ax;
    const Extended t = VatZNetto(stawka, n);
    kwotaPrzydzielona = R(kwotaPrzydzielona + ax, 3);
    nettoZnak = R(nettoZnak + (reszta < 0 ? -n : n), 6);
    podatekZnak = R(podatekZnak + (reszta < 0 ? -t : t), 6);
    nettoAbs = R(nettoAbs + n, 6);
  }
  if (kwotaPrzydzielona > 0) {
    cenaMag = R(nettoAbs / kwotaPrzydzielona, 4);
    netto = R(nettoZnak, 4);
    podatek = R(podatekZnak, 4);
  } else {
    // Reached when no quantity was valued. cenaMag is not set here, since it may still come from
    // the book price below.
    netto = podatek = 0;
  }
  if (!jestKsiegowa && !(kwotaPrzydzielona > 0)) return false;
  // With a book price but no valued quantity, the book price stands in for cenaMag; in the
  // opposite case the next line copies cenaMag to the book price. After a true return both are
  // therefore set.
  if (!(kwotaPrzydzielona > 0)) cenaMag = cenaKsiegowa;
  if (!jestKsiegowa) cenaKsiegowa = cenaMag;
  // Kind 4 gets its quantity as minus less plus, so the amounts are turned round to follow plus
  // less minus, as for the other kinds.
  if (rodzaj == 4) {
    netto = -netto;
    podatek = -podatek;
  } else if (rodzaj == 7 && iloscPlus != 0) {
    // For kind 7 the rows cover the minus side, and the plus side is added at the price just
    // found. With cenaMag 10, minus 4 and plus 5, netto goes from -40 to 10. These sums are
    // rounded to 2 places, not 4.
    const Extended w = cenaMag * std::fabs(iloscPlus);
    const Extended v = VatZNetto(stawka, w);
    netto = R(netto + (iloscPlus < 0 ? -w : w), 2);
    podatek = R(podatek + (iloscPlus < 0 ? -v : v), 2);
  }
  return true;
}

// Works document by document: reads its lines and lot rows, writes the lines whose values differ,
// then recomputes the document's totals. ZmienionePozycje must already hold the changed lines.
// Without a caller's transaction each document is committed separately, so a later failure leaves
// the earlier documents written.
void TDmTRVRozliczanieDokumentu::PrzecenPozycje(TDateTime czas) {
  // Runs on every way out, the early return and exceptions included: the rows kept open by
  // RozliczDokument are closed and OdczytDokId is cleared, so that stale rows cannot be taken
  // later.
  struct TZwolnijOdczyt {
    TDmTRVRozliczanieDokumentu* r;
    ~TZwolnijOdczyt() {
      r->OdczytDokId = -1;
      r->QPoz->Close();
      r->QRoz->Close();
    }
  } zwolnij{this};
  TVelSetOfIntegers dokumenty(100);
  for (int i = 0; i < ZmienionePozycje.GetCount(); ++i) {
    int dokId, kolejnosc;
    ZmienionePozycje.GetValues(i, dokId, kolejnosc);
    dokumenty.Add(dokId);
  }
  if (dokumenty.GetCount() == 0) return;
  TTRVBazaDanych* baza = Wykazy->Baza;
  // Read once before the loop. When the caller has a transaction open, nothing here starts,
  // commits or rolls one back.
  const bool bylaTransakcja = baza->GetCzyWTransakcji();
  // Made at the first document that needs new totals and reused for the following ones.
  TDataModulePtr<TDmTRVDokument> dokument;
  for (int di = 0; di < dokumenty.GetCount(); ++di) {
    const int d = dokumenty.GetValues(di);
    TVelSetOfIntegers linie(100);
    ZmienionePozycje.ExtractSetOfY(d, &linie);
    bool otwarta = false;
    // The line's columns by bound values: one statement of each form for
    // every line.
    auto pisz = [&](const AnsiString& sql, int kolejnosc, std::initializer_list<TTRVBazaDanych::TParametr> wartosci) {
      // The transaction starts at the first write, so a document whose lines all agree opens none.
      if (!bylaTransakcja && !otwarta) {
        baza->StartTransakcji();
        otwarta = true;
      }
      std::vector<TTRVBazaDanych::TParametr> p(wartosci);
      p.push_back({"DokId", TMValue::OfInteger(d)});
      p.push_back({"Kolejnosc", TMValue::OfInteger(kolejnosc)});
      baza->ExecSQL(sql + "\r\nwhere DokId = :DokId and Kolejnosc = :Kolejnosc", p);
    };
    try {
      Otworz(baza, QFifoDok,
             "select TypDok, Opcja1, Opcja4, Aktywny, PoziomCen as PoziomCenDok from Dok where DokId = " +
                 IntToStr(d));
      // Both stay 0 for a missing or inactive document. No line then gets a rodzaj, and the lines
      // have their Netto and Podatek cleared below.
      int typDok = 0;
      std::uint8_t tryb = 0;
      if (!QFifoDok->GetEof() && QFifoDok->FieldByName("Aktywny")->GetAsInteger() != 0) {
        typDok = QFifoDok->FieldByName("TypDok")->GetAsInteger();
        tryb = TrybPartiiDokumentu(static_cast<std::int16_t>(typDok), QFifoDok->FieldByName("Opcja1")->GetAsInteger());
      }
      // The settlement just read this document's lines and lot rows and
      // wrote nothing since: those rows are taken (a document of type 16
      // prices from rows of another kind as well).
      const bool odczytane = d == OdczytDokId && typDok != 16 && OdczytStan.Aktualny(baza);
      // Both pairs of queries must offer the columns looked up below under the same names.
      TKMQuery* poz = odczytane ? QPoz : QFifoPoz;
      TKMQuery* roz = odczytane ? QRoz : QFifoRoz;
      if (!odczytane) {
        // Up to 255 lines are named in the statement; beyond that the whole document is read and
        // the loop over poz skips the unchanged lines.
        Otworz(baza, QFifoPoz,
               "select Kolejnosc, TypPoz, IloscPlus, IloscMinus, CenaPrzedRab, CenaPoRab, CenaMag, Stawka, TypTowaru,"
               " Netto, Podatek\r\nfrom PozDok\r\nwhere DokId = " +
                   IntToStr(d) +
                   (linie.GetCount() <= 255 ? "\r\nand   Kolejnosc in (\r\n" + ListaIdowNaTekst(&linie, 1, 16) + ")"
                                            : AnsiString()) +
                   "\r\norder by DokId, Kolejnosc");
        // The lot is one row (its key): joined once for both columns.
        Otworz(baza, QFifoRoz,
               "select R.Znaczenie, R.Kolejnosc, R.IloscPrt, P.CenaZak, P.Stawka\r\n"
               "from RozPrtMag R left outer join PrtMag P on (P.TowId = R.TowId and P.PMId = R.PMId)\r\n"
               "where R.DokId = " + IntToStr(d) +
                   (typDok == 16 ? " and R.Znaczenie in (0, 4)" : " and R.Znaczenie = 0") +
                   "\r\norder by R.DokId, R.Kolejnosc, R.Znaczenie, R.PMId",
               tryb == 0);
      }
      TMField* const rKolejnosc = roz->FieldByName("Kolejnosc");
      TMField* const pKolejnosc = poz->FieldByName("Kolejnosc");
      TMField* const pTypPoz = poz->FieldByName("TypPoz");
      TMField* const pTypTowaru = poz->FieldByName("TypTowaru");
      TMField* const pIloscPlus = poz->FieldByName("IloscPlus");
      TMField* const pIloscMinus = poz->FieldByName("IloscMinus");
      TMField* const pCenaPrzedRab = poz->FieldByName("CenaPrzedRab");
      TMField* const pCenaPoRab = poz->FieldByName("CenaPoRab");
      TMField* const pStawka = poz->FieldByName("Stawka");
      TMField* const pCenaMag = poz->FieldByName("CenaMag");
      TMField* const pNetto = poz->FieldByName("Netto");
      TMField* const pPodatek = poz->FieldByName("Podatek");
      TVelIntegerIndex indeks(100);
      // Keeps the position of each line's first lot row, as CenyPozycjiZPartii expects it.
      for (int i = 0; i < roz->GetCount(); ++i) {
        roz->SetPosition(i);
        int p;
        const int k = rKolejnosc->GetAsInteger();
        if (!indeks.Contains(k, p)) indeks.Add(k, i);
      }
      bool zapisano = false, ceny = false;
      for (int i = 0; i < poz->GetCount(); ++i) {
        poz->SetPosition(i);
        const int kolejnosc = pKolejnosc->GetAsInteger();
        // Needed when poz holds the whole document, as with the kept rows or more than 255 changed
        // lines.
        if (!linie.Contains(kolejnosc)) continue;
        const int typPoz = pTypPoz->GetAsInteger();
        const int typTowaru = pTypTowaru->GetAsInteger();
        const Extended plus = IloscZPola(pIloscPlus, true);
        const Extended minus = IloscZPola(pIloscMinus, true);
        // Kind 0 means the line is not priced from lots. It remains for mode 0, for goods types
        // other than 0 and 1, and for line types not handled below.
        std::uint8_t rodzaj = 0;
        Extended ilosc = 0, drugaIlosc = 0;
        if (tryb != 0 && (typTowaru == 0 || typTowaru == 1)) {
          if (typPoz >= 1 && typPoz <= 3) {
            ilosc = R(plus - minus, 3);
            rodzaj = typDok == 16 ? 3 : 1;
          } else if (typPoz == 4) {
            ilosc = R(minus - plus, 3);
            rodzaj = 4;
          } else if (typPoz == 7) {
            ilosc = -minus;
            rodzaj = 7;
            drugaIlosc = plus;
          }
        }
        // Mode 2 values the uncovered part at the price before the discount, other modes at the
        // price after it. Mode 10 has no reference, so the average of the lots is used.
        Extended odniesienie = 0;
        if (tryb == 2)
          odniesienie = CenaZPola(pCenaPrzedRab);
        else if (tryb != 0 && tryb != 10)
          odniesienie = CenaZPola(pCenaPoRab);
        const std::int16_t stawka = StawkaVatZPola(pStawka);
        const Extended cenaPrzedRab = CenaZPola(pCenaPrzedRab);
        const Extended cenaMagLinii = CenaZPola(pCenaMag);
        Extended ksiegowa = 0, cenaMag = 0, netto = 0, podatek = 0;
        if (CenyPozycjiZPartii(roz, kolejnosc, rodzaj, odniesienie, ilosc, stawka, drugaIlosc, &indeks, ksiegowa, cenaMag,
                               netto, podatek)) {
          // A null Netto or Podatek counts as different even when the computed amount is 0, so the
          // 0 gets stored.
          const bool zgodne = Rowne(cenaMagLinii, cenaMag) && !pNetto->GetIsNull() && !pPodatek->GetIsNull() &&
                              Rowne(pNetto->GetAsExtended(), netto) && Rowne(pPodatek->GetAsExtended(), podatek) &&
                              (rodzaj != 3 || Rowne(cenaPrzedRab, ksiegowa));
          // Leaving here keeps zapisano false; if no line differs, the document's totals are not
          // touched.
          if (zgodne) continue;
          AnsiString sql = "update PozDok set ";
          if (rodzaj == 3 && !Rowne(cenaPrzedRab, ksiegowa)) {
            sql += "CenaPrzedRab = :CenaPrzedRab, ";
            // A changed CenaPrzedRab calls for the full recalculation and save of the document
            // further down.
            ceny = true;
          }
          pisz(sql + "CenaMag = :CenaMag, Netto = :Netto, Podatek = :Podatek", kolejnosc,
               {{"CenaPrzedRab", TRVWartoscLiteralu(CenaDoSQL(ksiegowa))},
                {"CenaMag", TRVWartoscLiteralu(CenaDoSQL(cenaMag))},
                {"Netto", TRVWartoscLiteralu(KwotaDoSQL(netto))},
                {"Podatek", TRVWartoscLiteralu(KwotaDoSQL(podatek))}});
          zapisano = true;
        } else if (rodzaj == 3) {
          // A kind 3 line without usable rows falls back to its stored CenaMag as CenaPrzedRab and
          // loses its amounts. A line already in that state is not written again.
          if (!pNetto->GetIsNull() || !pPodatek->GetIsNull() || !Rowne(cenaPrzedRab, cenaMagLinii)) {
            AnsiString sql = "update PozDok set ";
            if (!Rowne(cenaPrzedRab, cenaMagLinii)) {
              sql += "CenaPrzedRab = :CenaPrzedRab, ";
              ceny = true;
            }
            pisz(sql + "Netto = null, Podatek = null", kolejnosc,
                 {{"CenaPrzedRab", TRVWartoscLiteralu(CenaDoSQL(cenaMagLinii))}});
            zapisano = true;
          }
        } else if (!pNetto->GetIsNull() || !pPodatek->GetIsNull()) {
          // The amounts no longer have lots behind them. CenaMag keeps its stored value.
          pisz("update PozDok set Netto = null, Podatek = null", kolejnosc, {});
          zapisano = true;
        }
      }
      if (zapisano) {
        ZmienioneDokumenty.Add(d);
        if (!dokument) dokument = MakeDataModule<TDmTRVDokument>(nullptr, Wykazy);
        // Loaded after the line updates, so that the totals are built from the new values.
        dokument->Wczytaj(d);
        if (ceny) {
          dokument->GetPozycje()->PrzeliczDokument(false, nullptr, 0);
          dokument->SetRazem(dokument->GetNetto() + dokument->GetPodatek());
          dokument->TrybZapisu = 1;
          dokument->Zapisz();
        } else {
          dokument->GetPozycje()->PrzeliczDokument(true, nullptr, 0);
          // TDateTime counts days, so the subtracted fraction is one millisecond: the time passed
          // on lies just before czas.
          dokument->ZapiszWartosciMagazynowe(czas - 1.0 / 86400000.0);
        }
      }
      if (otwarta) {
        // A commit ends the transaction also when it fails.
        otwarta = false;
        baza->KoniecTransakcji();
      }
    } catch (...) {
      // The queries are closed before the rollback, and the error then goes on to the caller,
      // which ends the loop over the documents.
      QFifoDok->Close();
      QFifoPoz->Close();
      QFifoRoz->Close();
      // A failing rollback is added to the error, not put in its place.
      CleanUpAndRethrow([&] {
        if (otwarta) baza->WycofTransakcji();
      });
    }
    QFifoDok->Close();
    QFifoPoz->Close();
    QFifoRoz->Close();
  }
}
