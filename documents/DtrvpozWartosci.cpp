// The arithmetic of one document line: its net value and VAT by value kind
// and mode, and the setters that keep its quantities, prices and method in
// step.
#include "context/Dwykazy.h"
#include "context/Utrvmod.h"
#include "documents/Dtrvpoz.h"
#include "framework/Utrvipcw.h"
#include "framework/Utrvzacz.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Txftools.h"

namespace {

Extended R(Extended x, int d) { return TxfTools::Round(x, d); }

}  // namespace

// Kinds 0 to 2 use the line's quantity, 3 to 5 the plus and 6 to 8 the minus quantity; within each
// three come the document, retail and warehouse price. Both results start at zero, so an early
// return means the kind has no share in the line.
void TDmTRVPozycjeDok::ObliczWartosci(Extended& netto, Extended& podatek, std::uint8_t rodzaj, std::uint8_t tryb) {
  netto = podatek = 0;
  const std::uint8_t metoda = GetMetoda();
  int d = 2;
  const bool partie = Wykazy->CzyPartieMagazynowe();
  const bool sprzedaz = rodzaj == 0 || rodzaj == 3 || rodzaj == 6;
  if (partie) {
    if (rodzaj == 2 || rodzaj == 5 || rodzaj == 8)
      d = 6;
    else if (sprzedaz && metoda == 7 && GetTypDok(false, 14) == 16 && GetPoziomCen() == 6)
      d = 6;
    // With lots in use, a stored Netto and Podatek win over any calculation of kind 2. If either
    // field is absent or NULL, the value is computed from the price as usual.
    if (rodzaj == 2 && !BrakPolNettoPodatek) {
      TMField* n = PoleOpcjonalne("Netto");
      TMField* p = PoleOpcjonalne("Podatek");
      if (n && p && !n->GetIsNull() && !p->GetIsNull()) {
        netto = KwotaZPola(n);
        podatek = KwotaZPola(p);
        return;
      }
    }
  }
  StawkaVat s = GetStawka();
  // A special rate applies to the document price kinds; retail and warehouse values keep the
  // ordinary rate.
  if (sprzedaz) GetStawkaSzczegolna(s);

  Extended q = GetIlosc(), c = GetCenaPoRab();
  switch (rodzaj) {
    case 1: c = GetCenaDet(); break;
    case 2: c = GetCenaMag(); break;
    case 3: q = GetIloscPlus(); break;
    case 4: q = GetIloscPlus(), c = GetCenaDet(); break;
    case 5:
      q = GetIloscPlus();
      c = partie && metoda == 7 && GetTypDok(false, 14) == 16 ? GetCenaPrzedRab() : GetCenaMag();
      break;
    case 6: q = GetIloscMinus(); break;
    case 7: q = GetIloscMinus(), c = GetCenaDet(); break;
    case 8: q = GetIloscMinus(), c = GetCenaMag(); break;
    default: break;
  }

  // Modes 0 and 1 round the VAT of one unit and multiply it. At 1.11 net, 23% and 10 units that is
  // 0.26 * 10 = 2.60, where VAT on the value would give 2.55. They return here, so the method
  // rules further down affect modes 2 and 3.
  if (tryb == 0 || tryb == 1) {
    if (tryb == 0) {
      const Extended p = R(c, d);
      const Extended v = R(VatZNetto(s, p), d);
      podatek = R(v * q, d);
      netto = R(p * q, d);
    } else {
      const Extended p = R(BruttoZNetto(s, c), d);
      const Extended v = R(VatZBrutto(s, p), d);
      podatek = R(v * q, d);
      netto = R(p * q - podatek, d);
    }
    return;
  }
  const bool brutto = tryb == 3;
  auto zNetto = [&](Extended w) {
    netto = w;
    podatek = R(VatZNetto(s, w), d);
  };
  // The net is the remainder, so net and VAT add up to the given gross exactly.
  auto zBrutto = [&](Extended g) {
    podatek = R(VatZBrutto(s, g), d);
    netto = g - podatek;
  };
  const Extended wartosc = GetWartosc();
  // In these methods the line's Wartosc is the source, not price times quantity.
  if (sprzedaz && (metoda == 2 || metoda == 4 || metoda == 5)) {
    Extended w = brutto ? R(BruttoZNetto(s, wartosc), d) : R(wartosc, d);
    const Extended plus = GetIloscPlus(), minus = GetIloscMinus();
    // The value is shared between the two quantities; when they cancel out
    // there is nothing to share by and the value stays as entered.
    const bool znosza = R(plus + minus, 3) == 0;
    // Each side gets its part by quantity: a value of 100 with plus 3 and minus 1 gives 75 for
    // kind 3 and 25 for kind 6. A side with no quantity returns zeros, and kind 0 keeps the whole
    // value.
    if (rodzaj == 3) {
      if (plus == 0) return;
      if (minus != 0 && !znosza) w = R(w * plus / (plus + minus), d);
    } else if (rodzaj == 6) {
      if (minus == 0) return;
      if (plus != 0 && !znosza) w = R(w * minus / (minus + plus), d);
    }
    brutto ? zBrutto(w) : zNetto(w);
    return;
  }
  // In method 9 the sign of the value picks the side. A value of -50 gives 0 for kind 3, 50 for
  // kind 6 and -50 for kind 0; the VAT is worked out on the positive amount, so both signs round
  // alike.
  if (sprzedaz && metoda == 9) {
    Extended v = wartosc;
    const bool ujemna = v < 0;
    if (!ujemna && rodzaj == 6) return;
    if (ujemna && rodzaj == 3) return;
    if (ujemna) v = -v;
    brutto ? zBrutto(R(BruttoZNetto(s, v), d)) : zNetto(R(v, d));
    if (ujemna && rodzaj == 0) {
      netto = -netto;
      podatek = -podatek;
    }
    return;
  }
  const Extended zgrzewka = GetIleWZgrzewce();
  // In method 8 Wartosc is the price of a pack. Ten pieces in packs of 6 at 12.00 make 1.667 packs
  // and 20.00 net. Without a positive value and pack size the line falls through to the ordinary
  // price rule.
  if (sprzedaz && metoda == 8 && wartosc > 0 && zgrzewka > 0) {
    q = R(q / zgrzewka, 3);
    if (!brutto) {
      netto = R(R(wartosc, d) * q, d);
      podatek = R(VatZNetto(s, netto), d);
    } else {
      zBrutto(R(R(BruttoZNetto(s, wartosc), d) * q, d));
    }
    return;
  }
  if (!brutto) {
    // Warehouse prices may stay unrounded when ZaokraglacCenyMag is off: 0.126 * 100 gives 12.60,
    // against 13.00 from a price rounded to 0.13.
    if (!((rodzaj == 2 || rodzaj == 5 || rodzaj == 8) && !ZaokraglacCenyMag)) c = R(c, d);
    netto = R(c * q, d);
    podatek = R(VatZNetto(s, netto), d);
  } else {
    c = R(BruttoZNetto(s, c), d);
    zBrutto(R(c * q, d));
  }
}

// Builds the mode from the line's own settings for the price the kind uses, then hands over to
// ObliczWartosci. Warehouse kinds get mode 0 or 2, without the gross bit.
void TDmTRVPozycjeDok::PrzeliczPozycje(Extended& netto, Extended& podatek, std::uint8_t rodzaj) {
  std::uint8_t tryb;
  if (rodzaj == 1 || rodzaj == 4 || rodzaj == 7)
    tryb = static_cast<std::uint8_t>((CzyVatOdWartosciDet() ? 2 : 0) + (CzyCenyDetBrutto() ? 1 : 0));
  else if (rodzaj == 2 || rodzaj == 5 || rodzaj == 8)
    tryb = CzyVatOdWartosciMag() ? 2 : 0;
  else
    tryb = static_cast<std::uint8_t>((CzyVatOdWartosci() ? 2 : 0) + (CzyCenyBrutto() ? 1 : 0));
  ObliczWartosci(netto, podatek, rodzaj, tryb);
}

void TDmTRVPozycjeDok::SetPoziomCen(std::uint8_t poziom, Extended cenaDomyslna) {
  Pole("PoziomCen")->SetAsInteger(static_cast<std::int8_t>(poziom));
  UstawCene(Pole("CenaDomyslna"), cenaDomyslna);
}

// Method 0: one price stands before and after a zero discount. The quantities are written first,
// since the value at the end is taken from GetIlosc.
void TDmTRVPozycjeDok::UstawIloscICeneBezRabatu(Extended cena, Extended iloscPlus, Extended iloscMinus) {
  UstawIlosc(Pole("IleWZgrzewce"), 0);
  UstawIlosc(Pole("IloscPlus"), iloscPlus);
  UstawIlosc(Pole("IloscMinus"), iloscMinus);
  Pole("Metoda")->SetAsInteger(0);
  UstawCene(Pole("CenaPrzedRab"), cena);
  UstawWartosc(Pole("RabatProc"), 0);
  UstawCene(Pole("CenaPoRab"), cena);
  UstawWartosc(Pole("Wartosc"), cena * GetIlosc());
}

// Method 1: the price after the discount is given and the one before it is worked back through the
// discount, from the price rounded to 4 places.
void TDmTRVPozycjeDok::UstawIloscICene(Extended cenaPoRab, Extended iloscPlus, Extended rabat, Extended iloscMinus) {
  TTRVRabatKontrahenta r;
  r.SetWartosc(rabat);
  UstawIlosc(Pole("IleWZgrzewce"), 0);
  UstawIlosc(Pole("IloscPlus"), iloscPlus);
  UstawIlosc(Pole("IloscMinus"), iloscMinus);
  Pole("Metoda")->SetAsInteger(1);
  Pole("RabatProc")->SetAsExtended(r.GetWartosc());
  UstawCene(Pole("CenaPoRab"), cenaPoRab);
  UstawWartosc(Pole("Wartosc"), cenaPoRab * GetIlosc());
  UstawCene(Pole("CenaPrzedRab"), r.CenaWprzod(R(cenaPoRab, 4)));
}

// Method 4: the value is stored as given, not multiplied out, and ObliczWartosci later reads it
// instead of the price. A negative pack size is stored as 0.
void TDmTRVPozycjeDok::UstawIloscIWartosc(Extended cenaPrzedRab, Extended wartosc, Extended iloscPlus,
                                          Extended ileWZgrzewce, Extended iloscMinus) {
  TTRVRabatKontrahenta r;
  UstawIlosc(Pole("IleWZgrzewce"), ileWZgrzewce < 0 ? 0 : ileWZgrzewce);
  UstawIlosc(Pole("IloscPlus"), iloscPlus);
  UstawIlosc(Pole("IloscMinus"), iloscMinus);
  Pole("Metoda")->SetAsInteger(4);
  UstawCene(Pole("CenaPrzedRab"), cenaPrzedRab);
  Pole("RabatProc")->SetAsExtended(0);
  UstawCene(Pole("CenaPoRab"), r.CenaWstecz(R(cenaPrzedRab, 4)));
  UstawWartosc(Pole("Wartosc"), wartosc);
}

// Method 6: both prices are given independently, so the discount is stored as 0 even when they
// differ. The value uses the price read back from the line.
void TDmTRVPozycjeDok::UstawIloscICeny(Extended cenaPrzedRab, Extended iloscPlus, Extended iloscMinus,
                                       Extended cenaPoRab) {
  UstawIlosc(Pole("IleWZgrzewce"), 0);
  UstawIlosc(Pole("IloscPlus"), iloscPlus);
  UstawIlosc(Pole("IloscMinus"), iloscMinus);
  Pole("Metoda")->SetAsInteger(6);
  Pole("RabatProc")->SetAsExtended(0);
  UstawCene(Pole("CenaPrzedRab"), cenaPrzedRab);
  UstawCene(Pole("CenaPoRab"), cenaPoRab);
  UstawWartosc(Pole("Wartosc"), GetIlosc() * GetCenaPoRab());
}

// Mind the argument order: cenaPoRab comes third here but last in UstawIloscICeny, with the minus
// quantity set to 0 between.
void TDmTRVPozycjeDok::UstawPrzychodICeny(Extended cenaPrzedRab, Extended iloscPlus, Extended cenaPoRab) {
  UstawIloscICeny(cenaPrzedRab, iloscPlus, 0, cenaPoRab);
}

namespace {

TTRVZaczep<TTRVCzytnikWartosciTowaru> CzytnikWartosciTowaru;

}  // namespace

TTRVCzytnikWartosciTowaru UstawCzytnikWartosciTowaru(TTRVCzytnikWartosciTowaru czytnik) {
  return CzytnikWartosciTowaru.Ustaw(std::move(czytnik));
}

void TDmTRVPozycjeDok::UstawZTowaru(TDmTRVTowar* towar, int magId, bool cenyZwykle) {
  // The reader must be installed through UstawCzytnikWartosciTowaru first; otherwise this raises
  // before the line is changed.
  if (!CzytnikWartosciTowaru()) throw Exception("Brak odczytu wartości towaru");
  const TTRVWartosciTowaruDlaPozycji w = CzytnikWartosciTowaru()(towar, magId, cenyZwykle);
  SetTypTowaru(w.TypTowaru);
  SetStawka(w.Stawka);
  SetCenaDet(w.CenaDet);
  // A negative magId leaves the line's warehouse price as it was.
  if (magId >= 0) SetCenaMag(w.CenaMag);
  // Has to follow the first SetCenaDet, as it replaces that price when an ordinary one was asked
  // for and found.
  if (cenyZwykle && w.JestCenaZwykla) SetCenaDet(w.CenaZwykla);
}
