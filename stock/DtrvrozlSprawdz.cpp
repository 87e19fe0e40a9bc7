// The re-check of the allocation rows a line already has: rows of another
// goods, warehouse, sign, rate or price are given back to their lots, rows
// larger than the line's rest are cut, and a receipt line that grew grows
// its last lot.
#include "context/Dwykazy.h"
#include "framework/Utrvipcw.h"
#include "framework/Utrvvat.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Txftools.h"
#include "stock/Dtrvrozl.h"
#include "stock/Utrvprtm.h"
#include "stock/Utrvstrm.h"
#include "trvdb/Trvbaza.h"

#include <vector>

namespace {

// Brings a line's stored allocation rows back in step with what the line now needs and leaves the
// unplaced rest in ilosc. Both methods find the line's first row through IndeksRoz and walk QRoz
// until Kolejnosc changes, so the rows of one line must stand together there. One judges rows by
// the line's own data, the other by the differences that GetStanyRemanentu supplies. A changed row
// is followed by PrzeliczPartie for its lot, and the work of a call is confirmed once, at its end.
Extended R(Extended x, int d) { return TxfTools::Round(x, d); }

}  // namespace

// False means the line had no rows; true says only that rows were examined, and ilosc tells what
// is still to be placed.
bool TDmTRVRozliczanieDokumentu::SprawdzRozPrtMagPozycji(int dokId, int kolejnosc, Extended cena,
                                                         std::int16_t stawka, int magId, int towId,
                                                         std::uint8_t tryb, Extended& ilosc) {
  int od;
  if (!IndeksRoz.Contains(kolejnosc, od)) return false;
  TTRVTransakcja transakcja(Wykazy->Baza);
  const bool wydanie = ilosc < 0;
  // The full quantity and value are fixed here because ilosc shrinks as rows are kept.
  const Extended Q = R(ilosc, 3);
  const Extended W = R(cena * ilosc, 4);
  int zgodnosc = -1;  // -1 not worked out, 0 no, 1 yes
  struct TWiersz {
    int pmId;
    Extended q;
  };
  std::vector<TWiersz> zostaja;

  // With bezReszty a row is judged as if nothing were used up yet, which the sums below need. Mode
  // 1 asks just for goods, warehouse and a non-zero quantity; mode 10 ignores the rate.
  auto przechodzi = [&](int rTow, int rMag, Extended q, std::int16_t rStawka, bool bezReszty) {
    if (rTow != towId || rMag != magId || q == 0) return false;
    if (tryb != 1 && !bezReszty) {
      if (R(ilosc, 3) == 0) return false;
      if ((!wydanie && q < 0) || (wydanie && q >= 0)) return false;
    } else if (tryb != 1) {
      if ((!wydanie && q < 0) || (wydanie && q >= 0)) return false;
    }
    if (tryb != 1 && tryb != 10 && rStawka != stawka) return false;
    return true;
  };

  for (int i = od; i < QRoz->GetCount(); ++i) {
    QRoz->SetPosition(i);
    if (QRoz->FieldByName("Kolejnosc")->GetAsInteger() != kolejnosc) break;
    const int rTow = QRoz->FieldByName("TowId")->GetAsInteger();
    const int pmId = QRoz->FieldByName("PMId")->GetAsInteger();
    const int rMag = QRoz->FieldByName("MagId")->GetIsNull() ? -1 : QRoz->FieldByName("MagId")->GetAsInteger();
    const Extended q = IloscZPola(QRoz->FieldByName("IloscPrt"), true);
    const std::int16_t rStawka = StawkaVatZPola(QRoz->FieldByName("Stawka"));
    const Extended cenaZak = CenaZPola(QRoz->FieldByName("CenaZak"));
    bool zostaje = przechodzi(rTow, rMag, q, rStawka, false);
    // A lot price unlike the line's is accepted if the matching rows together give exactly the
    // line's quantity and value. For 10 at 5.00, rows of 5 at 4.00 and 5 at 6.00 sum to 10 and
    // 50.00, so both stay. The answer holds for the whole line and is worked out once.
    if (zostaje && (tryb == 3 || tryb == 4 || tryb == 5 || tryb == 7) && q > 0 && R(cenaZak - cena, 4) != 0) {
      if (zgodnosc < 0) {
        Extended sumaQ = 0, sumaW = 0;
        for (int k = od; k < QRoz->GetCount(); ++k) {
          QRoz->SetPosition(k);
          if (QRoz->FieldByName("Kolejnosc")->GetAsInteger() != kolejnosc) break;
          const Extended kq = IloscZPola(QRoz->FieldByName("IloscPrt"), true);
          const int kMag =
              QRoz->FieldByName("MagId")->GetIsNull() ? -1 : QRoz->FieldByName("MagId")->GetAsInteger();
          if (!przechodzi(QRoz->FieldByName("TowId")->GetAsInteger(), kMag, kq,
                          StawkaVatZPola(QRoz->FieldByName("Stawka")), true))
            continue;
          sumaQ = R(sumaQ + kq, 3);
          sumaW = R(sumaW + kq * CenaZPola(QRoz->FieldByName("CenaZak")), 4);
        }
        QRoz->SetPosition(i);
        zgodnosc = R(Q - sumaQ, 3) == 0 && R(W - sumaW, 4) == 0 ? 1 : 0;
      }
      zostaje = zgodnosc == 1;
    }
    // ilosc is not touched here, so the quantity of a removed row remains to be placed.
    if (!zostaje) {
      UsunRozPrtMag(Wykazy, rTow, pmId, 0, dokId, kolejnosc);
      PrzeliczPartie(Wykazy, rTow, pmId, true, true, true);
      continue;
    }
    // With 3 left, a row of 5 becomes 3 and the rest 0; rows after it then fail przechodzi and are
    // removed.
    if (tryb != 1 && ((!wydanie && q > ilosc) || (wydanie && q < ilosc))) {
      UstawIloscRozPrtMag(Wykazy, rTow, pmId, 0, dokId, kolejnosc, ilosc);
      PrzeliczPartie(Wykazy, rTow, pmId, true, true, false);
      ilosc = 0;
      continue;
    }
    ilosc = R(ilosc - q, 3);
    zostaja.push_back({pmId, q});
  }
  // The last kept receipt row takes the whole increase: a row of 4 with 2 left over becomes 6.
  if (tryb != 1 && ilosc > 0) {
    for (auto it = zostaja.rbegin(); it != zostaja.rend(); ++it) {
      if (it->q <= 0) continue;
      UstawIloscRozPrtMag(Wykazy, towId, it->pmId, 0, dokId, kolejnosc, R(it->q + ilosc, 3));
      PrzeliczPartie(Wykazy, towId, it->pmId, true, true, false);
      ilosc = 0;
      break;
    }
  }
  transakcja.Zatwierdz();
  return true;
}

// The result tells whether a row was changed; it is also false when the line had no rows to begin
// with.
bool TDmTRVRozliczanieDokumentu::RozliczRemanent(int dokId, int kolejnosc, TDateTime dzien, Extended& ilosc,
                                                 int towId) {
  int od;
  if (!IndeksRoz.Contains(kolejnosc, od)) return false;
  TTRVTransakcja transakcja(Wykazy->Baza);
  TTRVStanyRemanentu* stany = GetStanyRemanentu();
  bool zmiana = false;
  for (int i = od; i < QRoz->GetCount(); ++i) {
    QRoz->SetPosition(i);
    if (QRoz->FieldByName("Kolejnosc")->GetAsInteger() != kolejnosc) break;
    const int rTow = QRoz->FieldByName("TowId")->GetAsInteger();
    const int pmId = QRoz->FieldByName("PMId")->GetAsInteger();
    const Extended q = IloscZPola(QRoz->FieldByName("IloscPrt"), true);
    Extended d = 0;
    if (rTow == towId) stany->PodajRoznice(towId, pmId, kolejnosc, d);
    // Rows of other goods keep d at 0 as well, so they are removed together with rows that no
    // longer have a difference.
    if (d == 0) {
      UsunRozPrtMag(Wykazy, rTow, pmId, 0, dokId, kolejnosc);
      PrzeliczPartie(Wykazy, rTow, pmId, true, true, true);
      zmiana = true;
      continue;
    }
    // The difference counts as placed even when the row already holds it and needs no update.
    ilosc = R(ilosc - d, 3);
    if (PorownajIlosci(3, q, d) != 0) {
      UstawIloscRozPrtMag(Wykazy, rTow, pmId, 0, dokId, kolejnosc, d);
      PrzeliczPartie(Wykazy, rTow, pmId, true, true, true);
      zmiana = true;
    }
  }
  int pmId = -1;
  Extended d = 0;
  // Differences still handed out after the existing rows were matched get new rows; pmId starts at
  // -1 and is carried from call to call.
  while (stany->PodajNastepnaRoznice(towId, pmId, kolejnosc, d)) {
    ilosc = R(ilosc - d, 3);
    DodajRozPrtMag(Wykazy, towId, pmId, 0, dokId, kolejnosc, d, dzien);
    PrzeliczPartie(Wykazy, towId, pmId, true, true, true);
    zmiana = true;
  }
  transakcja.Zatwierdz();
  return zmiana;
}
