// The document's totals from its lines: the VAT breakdown per rate with the
// optional per-rate VAT step, the values at document, retail and warehouse
// prices, the service shares and the Kwota columns of the types that use
// them.
#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "documents/Dtrvdok.h"
#include "documents/Dtrvpoz.h"
#include "documents/Dtrvrozb.h"
#include "framework/Ftrvprgr.h"
#include "framework/Utrvipcw.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Txftools.h"

#include <algorithm>
#include <initializer_list>

namespace {

Extended R(Extended x, int d) { return TxfTools::Round(x, d); }

bool Jest(int typ, std::initializer_list<int> typy) { return std::find(typy.begin(), typy.end(), typ) != typy.end(); }

// A net amount and its VAT. Both start at zero, so a pair that a document type leaves uncomputed
// adds nothing to the sums.
struct TPara {
  Extended n = 0, v = 0;
  void Odwroc() {
    n = -n;
    v = -v;
  }
};

// The per-rate VAT step over a breakdown; adds the rows to the totals.
void KrokStawek(TDmTRVRozbicieDok* r, bool vd, std::uint8_t md, bool vr, std::uint8_t mr, int rd, Extended& tn,
                Extended& tv, Extended& tnd, Extended& tvd) {
  for (int i = 0; i < r->GetIlosc(); ++i) {
    const StawkaVat s = r->GetStawka(i);
    // The document columns are rounded to rd places and the retail columns to 2 before the VAT
    // step, so the step works on the amounts that are stored back.
    Extended n = R(r->GetNetto(i), rd), v = R(r->GetPodatek(i), rd);
    Extended nd = R(r->GetNettoDet(i), 2), vd2 = R(r->GetPodatekDet(i), 2);
    // Mode 2 takes the VAT from the rate's net sum instead of adding up line VATs. Three lines of
    // 0.10 net at 23% carry 0.02 each, 0.06 together, while the VAT on 0.30 is 0.07. Modes 0 and 1
    // keep the sum of the lines.
    if (vd && md == 2) {
      v = R(VatZNetto(s, n), rd);
    } else if (vd && md == 3) {
      // In mode 3 the gross sum is what must hold: the VAT is taken out of it and the net is the
      // rest. Two lines of 1.00 gross at 23% bring 1.62 + 0.38, which becomes 1.63 + 0.37, still
      // 2.00.
      const Extended g = n + v;
      v = R(VatZBrutto(s, g), rd);
      n = g - v;
    }
    if (vr && mr == 2) {
      vd2 = R(VatZNetto(s, nd), 2);
    } else if (vr && mr == 3) {
      const Extended g = nd + vd2;
      vd2 = R(VatZBrutto(s, g), 2);
      nd = g - vd2;
    }
    // The adjusted row goes back into the breakdown before it is added, so the document totals
    // equal the sum of the rows.
    r->SetNetto(i, n);
    r->SetPodatek(i, v);
    r->SetNettoDet(i, nd);
    r->SetPodatekDet(i, vd2);
    tn = R(tn + n, rd);
    tv = R(tv + v, rd);
    tnd = R(tnd + nd, 2);
    tvd = R(tvd + vd2, 2);
  }
}

}  // namespace

void TDmTRVPozycjeDok::PrzeliczDokument(bool tylkoMagazynowe, TFmTRVProgress* postep, int odPozycji) {
  Przelicz(tylkoMagazynowe, postep, odPozycji, odPozycji >= 1);
}

// Replaces the loaded lines with the stored ones from odKolejnosci on and adds their values to the
// document's present totals. The pass starts at index 0 because the query already leaves out the
// earlier lines.
void TDmTRVPozycjeDok::DoliczZapisane(int dokId, int odKolejnosci) {
  ZamknijLinie(0);
  QLinie->GetSQL()->SetText("select * from PozDok\r\nwhere DokId = " + IntToStr(dokId) +
                            "\r\nand   Kolejnosc >= " + IntToStr(odKolejnosci) + "\r\norder by NrPozycji");
  QLinie->SetOpenEmpty(false);
  QLinie->Open();
  Przelicz(false, nullptr, 0, true);
}

// Works in three stages: the document type and its options fix the modes and precisions, the loop
// sums the lines, and the per-rate step and the setters write the result. With tylkoMagazynowe
// set, the document and retail totals stay untouched and the warehouse ones are written. With
// dolicz set, the results are added to those present.
void TDmTRVPozycjeDok::Przelicz(bool tylkoMagazynowe, TFmTRVProgress* postep, int odPozycji, bool dolicz) {
  TDmTRVDokument* dok = Dokument;
  if (!dok) return;
  // Every line's values ask whether lots are in use: once here.
  TDmTRVWDWykazy::TZakresPartii partie(Wykazy);
  const int t = GetTypDok(true, 0);
  const bool op1 = dok->GetOpcja1() == 1, op2 = dok->GetOpcja2() != 0, op3 = dok->GetOpcja3() != 0,
             op4 = dok->GetOpcja4() != 0;
  // vd and vr switch the per-rate VAT step for document and retail values. Without parameter 331
  // both stay off; with it, Opcja2 still turns off the document side for the six listed types.
  bool vr = false, vd = false;
  if (Wykazy->GetParam(331, true)->GetAsInteger() != 0) {
    vr = true;
    vd = !(Jest(t, {2, 3, 4, 26, 27, 50}) && op2);
  }
  // Must be set before the loop: ObliczWartosci reads it when it decides whether to round a
  // warehouse price.
  ZaokraglacCenyMag = Wykazy->GetParam(312, true)->GetAsInteger() != 0;
  int poziom = dok->GetPoziomCen();
  if (poziom < 1 || poziom > 7) poziom = 1;

  // s picks what drives the document mode: vs with the GetCenySpBrutto switch when true, vp with
  // GetCenyZakBrutto when false. vs and vp say whether VAT is counted on the line value rather
  // than per unit. A type not listed below keeps these defaults.
  bool s = false, vp = true, vs = true;
  if (Jest(t, {1, 2, 3, 4, 26, 27, 30, 47, 50, 81, 82, 85, 86, 87, 91})) {
    vs = op3;
  } else if (Jest(t, {5, 7, 8, 20, 21, 22, 24, 28, 40, 48, 49, 59, 60, 66, 75, 76}) || (t >= 33 && t <= 38)) {
    s = true;
  } else if (t == 6 || t == 80) {
    s = !op1;
    vs = !op1 || op3;
  } else if (Jest(t, {14, 16, 17})) {
    // Price levels 1 to 4 use the first switch pair, 5 to 7 the second.
    s = poziom <= 4;
    vp = vs = op4;
  } else if (t == 18) {
    s = true;
    vp = false;
    vs = op4;
  } else if (t == 19) {
    s = true;
    vp = vs = false;
  } else if (t == 100) {
    vp = vs = op4;
  }
  // Packs a mode as ObliczWartosci expects it: 2 for VAT on the value plus 1 for gross prices.
  // Type 5 with gross prices in GetCenySpBrutto gives 3; the warehouse mode mm has no gross bit.
  auto m = [](bool v, bool g) { return static_cast<std::uint8_t>((v ? 2 : 0) + (g ? 1 : 0)); };
  const std::uint8_t md = s ? m(vs, GetCenySpBrutto()) : m(vp, GetCenyZakBrutto());
  const std::uint8_t mr = m(vs, GetCenySpBrutto());
  const std::uint8_t mm = vp ? 2 : 0;

  // dd and dm are the decimal places of the document and warehouse sums. With lots in use
  // warehouse sums need 6, as ObliczWartosci returns 6 there; document sums need them just for
  // types 16 and 17 at level 6.
  int dd = 2, dm = 2;
  if (Wykazy->CzyPartieMagazynowe()) {
    dm = 6;
    if ((t == 16 || t == 17) && poziom == 6) dd = 6;
  }
  const bool dwaMiejsca = dd == 2;
  const int rd = dd == 2 ? 2 : 4;

  if (postep) postep->UstawProcent(0);
  // Service lines get a breakdown of their own, so that the per-rate step can be run on them
  // separately from the whole document.
  TDataModulePtr<TDmTRVRozbicieDok> uslugi = MakeDataModule<TDmTRVRozbicieDok>(nullptr, Wykazy);
  TDmTRVRozbicieDok* rozbicie = dok->GetRozbicie();
  // When adding, the earlier rows stay, and the per-rate step later runs on the full sums of each
  // rate.
  if (!dolicz) rozbicie->Wyczysc();
  TPara sA, sC, sE, sG, sM, sMu, sWp, sWm;
  int ostatni = 0;
  for (int i = odPozycji; i < GetLiczbaPozycji(); ++i) {
    UstawPozycje(i);
    const int p = i * 100 / GetLiczbaPozycji();
    // Progress is reported, and a break checked for, when the whole percent changes. Abort leaves
    // by an exception, ahead of the document setters below.
    if (postep && p != ostatni) {
      if (postep->CzyPrzerwano()) Abort();
      postep->UstawProcent(p);
      ostatni = p;
    }
    TPara D, R2, M, A, C, E, G, Wp, Wm;
    auto licz = [this](TPara& x, std::uint8_t rodzaj, std::uint8_t tryb) { ObliczWartosci(x.n, x.v, rodzaj, tryb); };
    const Extended ilosc = GetIlosc();
    // Types 16 and 17 take their main values from the plus quantity (kinds 3 to 5), then sort the
    // line by the sign of its quantity: rises into A, E and Wp, falls into C, G and Wm with the
    // sign turned. A quantity of -3 at 10.00 net gives C = 30, which Kwota1 subtracts. A zero
    // quantity adds to neither side.
    if (t == 16 || t == 17) {
      if (!tylkoMagazynowe) {
        licz(D, 3, md);
        licz(R2, 4, mr);
      }
      licz(M, 5, mm);
      if (ilosc > 0) {
        if (!tylkoMagazynowe) {
          licz(A, 0, md);
          licz(E, 1, mr);
        }
        licz(Wp, 2, mm);
      } else if (ilosc < 0) {
        if (!tylkoMagazynowe) {
          licz(C, 0, md);
          C.Odwroc();
          licz(G, 1, mr);
          G.Odwroc();
        }
        licz(Wm, 2, mm);
        Wm.Odwroc();
      }
    } else {
      if (!tylkoMagazynowe) {
        licz(D, 0, md);
        licz(R2, 1, mr);
        // Here A and C are the shares of the plus and the minus quantity, not rises and falls.
        if (t == 1 || t == 30) {
          licz(A, 3, md);
          licz(C, 6, md);
        } else if (t == 82) {
          licz(A, 3, md);
          licz(E, 4, mr);
        } else if (Jest(t, {25, 78, 88}) && ilosc > 0) {
          A = D;
          E = R2;
        }
      }
      licz(M, 2, mm);
      if (t == 82) licz(Wp, 5, mm);
    }
    // Stored before the sign is turned below, so the line keeps its value as computed.
    if (!tylkoMagazynowe && t == 100 && op2 && GetMetoda() == 1) UstawWartosc(Pole("Wartosc"), D.n);
    // These lines count against the document, so all three value pairs are turned together.
    if (t == 100 && GetTypPoz() == 4) {
      D.Odwroc();
      R2.Odwroc();
      M.Odwroc();
    }
    if (!tylkoMagazynowe) {
      // With a special rate the line feeds two rows: document values under the special rate,
      // retail values under the ordinary one, with zeros in the other columns.
      StawkaVat szczegolna;
      if (GetStawkaSzczegolna(szczegolna)) {
        rozbicie->Dodaj(szczegolna, dwaMiejsca, D.n, D.v, 0, 0);
        rozbicie->Dodaj(GetStawka(), dwaMiejsca, 0, 0, R2.n, R2.v);
      } else {
        rozbicie->Dodaj(GetStawka(), dwaMiejsca, D.n, D.v, R2.n, R2.v);
      }
      if (GetTypTowaru() == 2) uslugi->Dodaj(GetStawka(), dwaMiejsca, D.n, D.v, R2.n, R2.v);
      if (Jest(t, {16, 17, 1, 30, 25, 78, 88, 82})) {
        for (auto [suma, x] : {std::pair{&sA, &A}, std::pair{&sC, &C}}) {
          suma->n = R(suma->n + x->n, dd);
          suma->v = R(suma->v + x->v, dd);
        }
        for (auto [suma, x] : {std::pair{&sE, &E}, std::pair{&sG, &G}}) {
          suma->n = R(suma->n + x->n, 2);
          suma->v = R(suma->v + x->v, 2);
        }
      }
    }
    // Warehouse sums bypass the breakdown, so their VAT is the plain sum of the lines.
    sM.n = R(sM.n + M.n, dm);
    sM.v = R(sM.v + M.v, dm);
    if (GetTypTowaru() == 2) {
      sMu.n = R(sMu.n + M.n, dm);
      sMu.v = R(sMu.v + M.v, dm);
    }
    if (t == 16 || t == 17 || t == 82) {
      for (auto [suma, x] : {std::pair{&sWp, &Wp}, std::pair{&sWm, &Wm}}) {
        suma->n = R(suma->n + x->n, dm);
        suma->v = R(suma->v + x->v, dm);
      }
    }
  }
  if (postep) postep->UstawProcent(100);

  const bool od = dolicz;
  // Gives the stored amount as the base when adding, and zero on a full pass. With 50 stored and
  // 20 summed, the setter gets 70 or 20.
  auto B = [od](Extended biezaca) { return od ? biezaca : Extended(0); };
  // Every total is cut to 4 places here, so the 6-place warehouse sums lose digits once, at the
  // end: 1.234567 is stored as 1.2346.
  auto zapisz = [](void (TDmTRVDokument::*set)(Extended), TDmTRVDokument* d, Extended x) { (d->*set)(R(x, 4)); };
  if (!tylkoMagazynowe) {
    Extended tn = 0, tv = 0, tnd = 0, tvd = 0, tnu = 0, tvu = 0, tndu = 0, tvdu = 0;
    KrokStawek(rozbicie, vd, md, vr, mr, rd, tn, tv, tnd, tvd);
    KrokStawek(uslugi.get(), vd, md, vr, mr, rd, tnu, tvu, tndu, tvdu);
    uslugi.reset();
    // These four take no stored base: the breakdown kept the earlier lines' rows, so adding one
    // would count them twice. The service breakdown starts empty on each pass and does need it.
    zapisz(&TDmTRVDokument::SetNetto, dok, tn);
    zapisz(&TDmTRVDokument::SetPodatek, dok, tv);
    zapisz(&TDmTRVDokument::SetNettoDet, dok, tnd);
    zapisz(&TDmTRVDokument::SetPodatekDet, dok, tvd);
    zapisz(&TDmTRVDokument::SetNettoUslugi, dok, B(dok->GetNettoUslugi()) + tnu);
    zapisz(&TDmTRVDokument::SetPodatekUslugi, dok, B(dok->GetPodatekUslugi()) + tvu);
    zapisz(&TDmTRVDokument::SetNettoDetUslugi, dok, B(dok->GetNettoDetUslugi()) + tndu);
    zapisz(&TDmTRVDokument::SetPodatekDetUslugi, dok, B(dok->GetPodatekDetUslugi()) + tvdu);
    // Kwota1 to Kwota4 hold rises less falls, Kwota7 to Kwota10 the rises alone.
    if (t == 16 || t == 17) {
      zapisz(&TDmTRVDokument::SetKwota1, dok, B(dok->GetKwota1()) + sA.n - sC.n);
      zapisz(&TDmTRVDokument::SetKwota2, dok, B(dok->GetKwota2()) + sA.v - sC.v);
      zapisz(&TDmTRVDokument::SetKwota3, dok, B(dok->GetKwota3()) + sE.n - sG.n);
      zapisz(&TDmTRVDokument::SetKwota4, dok, B(dok->GetKwota4()) + sE.v - sG.v);
      zapisz(&TDmTRVDokument::SetKwota7, dok, B(dok->GetKwota7()) + sA.n);
      zapisz(&TDmTRVDokument::SetKwota8, dok, B(dok->GetKwota8()) + sA.v);
      zapisz(&TDmTRVDokument::SetKwota9, dok, B(dok->GetKwota9()) + sE.n);
      zapisz(&TDmTRVDokument::SetKwota10, dok, B(dok->GetKwota10()) + sE.v);
    } else if (t == 1 || t == 30) {
      zapisz(&TDmTRVDokument::SetKwota1, dok, B(dok->GetKwota1()) + sA.n);
      zapisz(&TDmTRVDokument::SetKwota2, dok, B(dok->GetKwota2()) + sA.v);
      zapisz(&TDmTRVDokument::SetKwota3, dok, B(dok->GetKwota3()) + sC.n);
      zapisz(&TDmTRVDokument::SetKwota4, dok, B(dok->GetKwota4()) + sC.v);
    } else if (Jest(t, {25, 78, 88, 82})) {
      zapisz(&TDmTRVDokument::SetKwota1, dok, B(dok->GetKwota1()) + sA.n);
      zapisz(&TDmTRVDokument::SetKwota2, dok, B(dok->GetKwota2()) + sA.v);
      zapisz(&TDmTRVDokument::SetKwota3, dok, B(dok->GetKwota3()) + sE.n);
      zapisz(&TDmTRVDokument::SetKwota4, dok, B(dok->GetKwota4()) + sE.v);
    }
  }
  zapisz(&TDmTRVDokument::SetNettoMag, dok, B(dok->GetNettoMag()) + sM.n);
  zapisz(&TDmTRVDokument::SetPodatekMag, dok, B(dok->GetPodatekMag()) + sM.v);
  zapisz(&TDmTRVDokument::SetNettoMagUslugi, dok, B(dok->GetNettoMagUslugi()) + sMu.n);
  zapisz(&TDmTRVDokument::SetPodatekMagUslugi, dok, B(dok->GetPodatekMagUslugi()) + sMu.v);
  // The warehouse Kwota columns stand outside the block above so that a warehouse-only pass
  // refreshes them too.
  if (t == 16 || t == 17) {
    zapisz(&TDmTRVDokument::SetKwota5, dok, B(dok->GetKwota5()) + sWp.n - sWm.n);
    zapisz(&TDmTRVDokument::SetKwota6, dok, B(dok->GetKwota6()) + sWp.v - sWm.v);
    zapisz(&TDmTRVDokument::SetKwota11, dok, B(dok->GetKwota11()) + sWp.n);
    zapisz(&TDmTRVDokument::SetKwota12, dok, B(dok->GetKwota12()) + sWp.v);
  } else if (t == 82) {
    zapisz(&TDmTRVDokument::SetKwota5, dok, B(dok->GetKwota5()) + sWp.n);
    zapisz(&TDmTRVDokument::SetKwota6, dok, B(dok->GetKwota6()) + sWp.v);
  }
}
