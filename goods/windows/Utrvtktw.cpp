/*
 * Turns the goods card's values into the text of its number editors, chosen by the editor's name,
 * and keeps entered sale prices within a margin of those the card was opened with. A state object
 * carries the user's rights, the gross or net setting, the allowed margin and the opening prices;
 * it has to be filled before the texts or the margin check rely on it. A text request goes through
 * one long chain of name tests that reads the goods item and the state, and display text then gets
 * the user's number format. The result tells whether the editor was handled, which is separate
 * from whether its text is empty.
 */
#include "goods/windows/Utrvtktw.h"

#include "context/Dwykazy.h"
#include "context/Utrvmod.h"
#include "controls/Cfgparam.h"
#include "framework/Utrvipcw.h"
#include "goods/Dtrvtow.h"
#include "goods/Utrvprtw.h"
#include "qx7tools/Txftools.h"
#include "trvdb/Trvbaza.h"
#include "vcl/ui/Forms.h"

namespace {

// A modifier's text: exactly 2 decimals to show, 0 to 2 to edit.
AnsiString TekstModyfikatora(const TTRVModyfikatorBase& m, bool doWyswietlenia) {
  return doWyswietlenia ? m.GetTekstDwaMiejsca() : m.GetTekst();
}

// A percent: rounded to n decimals with " %" to show (empty when it rounds
// to 0), the plain percent to edit.
AnsiString TekstProcentu(TTRVModyfikatorBase&& m, Extended x, int miejsca, bool doWyswietlenia) {
  m.SetWartosc(x);
  return doWyswietlenia ? m.FormatujTekst(miejsca, false, true) : m.GetTekst();
}

}  // namespace

// Rights and parameters are read once into plain fields, so a later change to either is not seen
// until this runs again.
void TTRVStanTekstowKarty::WczytajUstawienia(TDmTRVWDWykazy* wykazy) {
  const TVelSetOfIntegers* prawa = wykazy->Baza->GetUprawnienia();
  // The field hides the constant of the same name inside this method, so the :: is needed to pass
  // the right's number to Contains.
  PrawoCenZakupu = prawa->Contains(::PrawoCenZakupu);
  PrawoStanow = prawa->Contains(::PrawoStanow);
  CenyBrutto = wykazy->GetParam(0, true)->GetAsInteger() != 0;
  WidelkiCen = wykazy->GetParam(63, true)->GetAsExtended();
}

// Must run before the user edits the prices, since SprawdzMarginesZmianyCeny measures every change
// from these values. The VAT rate is kept too, because the opening gross price has to be worked
// out with the rate of that time.
void TTRVStanTekstowKarty::ZapamietajCenyPrzyOtwarciu(TDmTRVTowar* towar) {
  CenaDetPrzyOtwarciu = towar->GetCenaDet();
  CenaHurtPrzyOtwarciu = towar->GetCenaHurt();
  CenaDodPrzyOtwarciu = towar->GetCenaDod();
  CenaNocPrzyOtwarciu = towar->GetCenaNoc();
  StawkaPrzyOtwarciu = towar->GetStawka();
}

TTRVTekstyKartyTowaru::TTRVTekstyKartyTowaru(TDmTRVTowar* towar, const TTRVStanTekstowKarty& stan)
    : Stan(stan), Towar(towar) {}

// On false the caller's text is left as it was; text meant for editing skips the user's number
// format.
bool TTRVTekstyKartyTowaru::GetTekst(AnsiString& tekst, const AnsiString& nazwa, bool doWyswietlenia) {
  if (!TekstLiczby(tekst, nazwa, doWyswietlenia)) return false;
  // Every editor's number shown as the prices are, with the user's separator.
  if (doWyswietlenia) tekst = LiczbaDlaUzytkownika(tekst);
  return true;
}

// Each branch that refuses an editor does so before touching tekst. Returning true with an empty
// text means the editor is known but has nothing to show, for instance for lack of a right.
bool TTRVTekstyKartyTowaru::TekstLiczby(AnsiString& tekst, const AnsiString& nazwa, bool doWyswietlenia) {
  TDmTRVTowar* t = Towar;
  const TTRVStanTekstowKarty& s = Stan;
  const bool hq = s.CentralaZarzadzaTowarami;
  const bool odCenyZak = t->WszystkieCenyOdCenyZak;
  auto n = [&](const char* x) { return nazwa == x; };

  // Prices come in net; the gross form is derived here with the item's current VAT rate.
  auto cena = [&](bool brutto, Extended netto) {
    return brutto ? CenaBruttoNaTekst(t->GetStawka(), doWyswietlenia, netto) : CenaNaTekst(doWyswietlenia, netto);
  };
  auto marza = [&](Extended x) {
    TTRVMarza m(t->FormaMarzy);
    m.SetWartosc(x);
    return TekstModyfikatora(m, doWyswietlenia);
  };
  // A real modifier, empty when it cannot be computed.
  auto efektywny = [&](auto&& m, Extended x, std::uint8_t ok) {
    if (!ok) return AnsiString();
    m.SetWartosc(x);
    return TekstModyfikatora(m, doWyswietlenia);
  };
  auto ilosc = [&](int miejsca, Extended x) { return IloscNaTekst(miejsca, doWyswietlenia, x); };
  // The HQ sale-price record in force without an imposed price: its margins.
  auto zakresKC = [&](Extended& marzaMin, Extended& marzaMax) {
    bool narzucone = false, czescT = false, czescNieT = false;
    Extended m = 0;
    return t->GetKCCenySp(narzucone, marzaMin, marzaMax, czescT, m, czescNieT) && !narzucone;
  };

  // ---- TsCeny
  if (n("MEdCenaEw")) {
    // The text is cleared first, so a user without the right sees an empty editor instead of an
    // old price.
    tekst.clear();
    if (s.PrawoCenZakupu)
      tekst = cena(false, s.JestStaraCenaZak && s.PokazCeneEwPromocyjna ? s.AktualnaCenaEw : t->GetCenaEw());
    return true;
  }
  // Ties the two editors of one sale price to the state field with the price now in force and to
  // the item's getter, so a single loop serves all four prices.
  struct CenaSp {
    const char* pierwsza;
    const char* druga;
    Extended TTRVStanTekstowKarty::*aktualna;
    Extended (TDmTRVTowar::*elementu)();
  };
  static const CenaSp cenySp[] = {
      {"MEdCenaDet", "MEdCenaDet2", &TTRVStanTekstowKarty::AktualnaCenaDet, &TDmTRVTowar::GetCenaDet},
      {"MEdCenaHurt", "MEdCenaHurt2", &TTRVStanTekstowKarty::AktualnaCenaHurt, &TDmTRVTowar::GetCenaHurt},
      {"MEdCenaDod", "MEdCenaDod2", &TTRVStanTekstowKarty::AktualnaCenaDod, &TDmTRVTowar::GetCenaDod},
      {"MEdCenaNoc", "MEdCenaNoc2", &TTRVStanTekstowKarty::AktualnaCenaNoc, &TDmTRVTowar::GetCenaNoc},
  };
  for (const CenaSp& c : cenySp) {
    const bool pierwsza = n(c.pierwsza);
    if (!pierwsza && !n(c.druga)) continue;
    if (hq) return false;
    const Extended x = s.SaStareCeny && s.PokazCenyPromocyjne ? s.*c.aktualna : (t->*c.elementu)();
    // The first column shows the prices the way they are entered.
    tekst = cena(pierwsza == s.CenyBrutto, x);
    return true;
  }
  if (n("MEdMarza") || n("MEdMarzaEfektywna")) {
    if (hq) return false;
    tekst.clear();
    if (!s.PrawoCenZakupu) return true;
    if (n("MEdMarza")) {
      tekst = marza(t->GetMarza());
    } else {
      // ok starts at 0 and is set by the getter; if it stays 0 the text is empty.
      std::uint8_t ok = 0;
      const Extended x = t->GetMarzaEfektywna(ok);
      tekst = efektywny(TTRVMarza(t->FormaMarzy), x, ok);
    }
    return true;
  }
  if (n("MEdHurtRabat") || n("MEdHurtRabatEfektywny") || n("MEdNocNarzut") || n("MEdNocNarzutEfektywny")) {
    if (hq) return false;
    tekst.clear();
    const bool hurt = n("MEdHurtRabat") || n("MEdHurtRabatEfektywny");
    const bool ef = n("MEdHurtRabatEfektywny") || n("MEdNocNarzutEfektywny");
    // Starts at 1 because the plain values never set it and must always be shown; only the
    // effective getters can change it.
    std::uint8_t ok = 1;
    Extended x = 0;
    // When all prices are based on the purchase price, the same editors hold margins instead of a
    // wholesale discount and a night markup, so both the getters and the modifier type change.
    if (odCenyZak) {
      // Margins over the purchase price: right 13 only.
      if (!s.PrawoCenZakupu) return true;
      if (!ef)
        x = hurt ? t->GetMarzaHurt() : t->GetMarzaNoc();
      else
        x = hurt ? t->GetMarzaHurtEfektywna(ok) : t->GetMarzaNocEfektywna(ok);
      tekst = efektywny(TTRVMarza(t->FormaMarzy), x, ok);
    } else if (hurt) {
      x = ef ? t->GetHurtRabatEfektywny(ok) : t->GetHurtRabat();
      tekst = efektywny(TTRVRabatHurtowy(t->FormaRabatu), x, ok);
    } else {
      x = ef ? t->GetNocNarzutEfektywny(ok) : t->GetNocNarzut();
      tekst = efektywny(TTRVNarzutNocny(t->FormaNarzutu), x, ok);
    }
    return true;
  }
  if (n("MEdMinCenaSprzed") || n("MEdMinCenaSprzed2")) {
    if (hq) return false;
    TTRVMarza m(t->FormaMarzy);
    m.SetWartosc(t->GetMarza());
    tekst = cena(n("MEdMinCenaSprzed") == s.CenyBrutto, m.ObliczCene(t->GetCenaMagMax()));
    return true;
  }

  // ---- both price tabs and the others
  if (n("MEdIloscOgolem") || n("MEdEmpIloscOgolem")) {
    tekst.clear();
    // Blocked stock is taken off the total: 10 in stock with 3 blocked shows 7. Types above 1
    // leave the editor empty.
    if (t->GetTypTowaru() <= 1 && s.PrawoStanow)
      tekst = ilosc(t->GetPrecyzjeJM(), t->GetStanRazem() - t->GetBlokadaRazem());
    return true;
  }
  if (n("MEdIleWZgrzewce")) {
    const Extended x = t->GetIleWZgrzewce();
    // A zero is hidden only for display; in editing the number stays so that it can be changed.
    tekst = doWyswietlenia && !(x > 0) ? AnsiString() : ilosc(t->GetPrecyzjeJM(), x);
    return true;
  }
  if (n("MEdIleWOpak")) {
    // A negative package id means no package, so no quantity is displayed.
    tekst = doWyswietlenia && t->GetOpakId() < 0 ? AnsiString() : ilosc(t->GetPrecyzjeJM(), t->GetIleWOpak());
    return true;
  }
  if (n("MEdIleWCalosci")) {
    const Extended x = t->GetIleWCalosci();
    tekst = doWyswietlenia && !(x > 0) ? AnsiString() : ilosc(3, x);
    return true;
  }
  if (n("MEdUbytki")) {
    tekst = TekstProcentu(TTRVRabatIlosciowy(), t->GetUbytki(), 2, doWyswietlenia);
    return true;
  }
  if (n("MEdRabatKasowy") || n("MEdEmpRabatKasowy")) {
    tekst = TekstProcentu(TTRVRabatKontrahenta(), t->GetRabatNaKasach(), 2, doWyswietlenia);
    return true;
  }
  if (n("MEdMinRb") || n("MEdMaxRb")) {
    tekst = TekstProcentu(TTRVRabatKontrahenta(), n("MEdMinRb") ? t->GetMinRabatZReki() : t->GetMaxRabatZReki(), 1,
                          doWyswietlenia);
    return true;
  }
  struct Wymiar {
    const char* nazwa;
    int (TDmTRVTowar::*pole)();
  };
  static const Wymiar wymiary[] = {{"MEdWaga", &TDmTRVTowar::GetWaga},
                                   {"MEdSzerokosc", &TDmTRVTowar::GetSzerokosc},
                                   {"MEdWysokosc", &TDmTRVTowar::GetWysokosc},
                                   {"MEdGlebokosc", &TDmTRVTowar::GetGlebokosc}};
  for (const Wymiar& w : wymiary) {
    if (!n(w.nazwa)) continue;
    // Grams and millimetres as kilograms and metres.
    tekst = ilosc(3, (t->*w.pole)() * 0.001L);
    return true;
  }
  if (n("MEdIleNaPalecie")) {
    tekst = ilosc(t->GetPrecyzjeJM(), t->GetIleNaPalecie());
    return true;
  }
  if (n("MEdKosztTransportu") || n("MEdKosztPrzechowywania") || n("MEdKosztyInne")) {
    const Extended x = n("MEdKosztTransportu")        ? t->GetKosztTransportu()
                       : n("MEdKosztPrzechowywania") ? t->GetKosztPrzechowywania()
                                                     : t->GetKosztyInne();
    tekst = KwotaNaTekst(doWyswietlenia, x);
    return true;
  }

  // ---- TsCenyEmp
  if (n("MEdEmpMarzaMin") || n("MEdEmpMarzaMax")) {
    if (!hq) return false;
    Extended marzaMin = 0, marzaMax = 0;
    tekst = zakresKC(marzaMin, marzaMax) ? marza(n("MEdEmpMarzaMin") ? marzaMin : marzaMax) : AnsiString();
    return true;
  }
  if (n("MEdEmpMarza")) {
    if (!hq) return false;
    bool narzucone = false, czescT = false, czescNieT = false;
    Extended marzaMin = 0, marzaMax = 0, m = 0;
    const bool wMocy = t->GetKCCenySp(narzucone, marzaMin, marzaMax, czescT, m, czescNieT);
    // The item's margin is hidden only when a record is both in force and imposes a price; with no
    // record in force the margin is shown.
    tekst = wMocy && narzucone ? AnsiString() : marza(t->GetMarza());
    return true;
  }
  if (n("MEdEmpMarzaEfektywna")) {
    if (!hq) return false;
    std::uint8_t ok = 0;
    const Extended x = t->GetMarzaEfektywna(ok);
    tekst = efektywny(TTRVMarza(t->FormaMarzy), x, ok);
    return true;
  }
  if (n("MEdEmpCenaSpNetto") || n("MEdEmpCenaSpBrutto")) {
    if (!hq) return false;
    // While older prices are in force this shows the current retail price, and the item's own
    // price moves to the MEdEmpCenaPoProm editors below.
    tekst = cena(n("MEdEmpCenaSpBrutto"), s.SaStareCeny ? s.AktualnaCenaDet : t->GetCenaDet());
    return true;
  }
  if (n("MEdEmpCenaPoPromNetto") || n("MEdEmpCenaPoPromBrutto")) {
    // Without older prices in force there is no separate later price, so these editors are
    // reported as not handled.
    if (!hq || !s.SaStareCeny) return false;
    tekst = cena(n("MEdEmpCenaPoPromBrutto"), t->GetCenaDet());
    return true;
  }
  if (n("MEdEmpCenaMinNetto") || n("MEdEmpCenaMinBrutto") || n("MEdEmpCenaMaxNetto") || n("MEdEmpCenaMaxBrutto")) {
    if (!hq) return false;
    tekst.clear();
    Extended marzaMin = 0, marzaMax = 0;
    // No range in force, or an imposed price, leaves the limit editors empty but handled.
    if (!zakresKC(marzaMin, marzaMax)) return true;
    TTRVMarza m(t->FormaMarzy);
    m.SetWartosc(n("MEdEmpCenaMinNetto") || n("MEdEmpCenaMinBrutto") ? marzaMin : marzaMax);
    // The limit price is the chosen margin applied to the GetCenaEw price, then shown net or gross
    // by the editor's name.
    tekst = cena(n("MEdEmpCenaMinBrutto") || n("MEdEmpCenaMaxBrutto"), m.ObliczCene(t->GetCenaEw()));
    return true;
  }
  return false;
}

// cena is net on entry and on return, and is changed only when the result is true. New items and
// numbers outside 1 to 4 are not checked.
bool TTRVTekstyKartyTowaru::SprawdzMarginesZmianyCeny(Extended& cena, std::uint8_t ktora) {
  if (Towar->CzyNowy() || ktora < 1 || ktora > 4) return false;
  // The order follows ktora: 1 retail, 2 wholesale, 3 night, 4 additional. Night comes before
  // additional here, so reordering the array would compare against the wrong price.
  const Extended przyOtwarciu[] = {Stan.CenaDetPrzyOtwarciu, Stan.CenaHurtPrzyOtwarciu, Stan.CenaNocPrzyOtwarciu,
                                   Stan.CenaDodPrzyOtwarciu};
  const Extended staraNetto = przyOtwarciu[ktora - 1];
  // Without a positive opening price there is nothing to measure the change from.
  if (!(staraNetto > 0)) return false;
  TTRVMarginesZmianyCen margines;
  margines.SetWartosc(Stan.WidelkiCen);
  const Extended ulamek = margines.GetWartosc();
  // A margin of zero switches the check off; it does not forbid changes.
  if (ulamek == 0) return false;

  const StawkaVat stawka = Towar->GetStawka();
  Extended nowa = cena, stara = staraNetto;
  if (Stan.CenyBrutto) {
    // Both prices are compared at the current rate, so an unchanged net price passes even if the
    // VAT rate was changed.
    if (PorownajCenyBrutto(stawka, cena, staraNetto) == 0) return false;
    // Each side uses its own rate, so the limits apply to the gross price as it was at opening.
    nowa = BruttoZNetto(stawka, cena);
    stara = BruttoZNetto(Stan.StawkaPrzyOtwarciu, staraNetto);
  } else if (PorownajKwoty(cena, staraNetto) == 0) {
    return false;
  }
  nowa = TxfTools::Round(nowa, 2);
  stara = TxfTools::Round(stara, 2);
  // With a fraction of 0.1, an opening 100 net at 23% is 123.00 gross, and the limits are 110.70
  // and 135.30. Entering 120 net gives 147.60, which is cut to 135.30. A price exactly on a limit
  // is accepted.
  const Extended dol = TxfTools::Round(stara * (1 - ulamek), 2);
  const Extended gora = TxfTools::Round(stara * (1 + ulamek), 2);
  if (PorownajKwoty(nowa, dol) < 0)
    nowa = dol;
  else if (PorownajKwoty(nowa, gora) > 0)
    nowa = gora;
  else
    return false;

  // Built before cena is overwritten, because the message has to quote the price the user entered.
  const AnsiString wpisana = Stan.CenyBrutto ? CenaBruttoNaTekst(stawka, true, cena) + " brutto\r\n"
                                             : CenaNaTekst(true, cena) + " netto\r\n";
  Application->MessageBox("UWAGA: Wprowadzona cena " + wpisana +
                              "wykracza poza dozwolony margines zmian w stosunku do ceny z chwili otwarcia karty "
                              "towaru.\r\n"
                              "Cena zostaje poprawiona.",
                          "Za duża zmiana ceny sprzedaży", MB_OK | MB_ICONWARNING);
  // A gross limit is turned back to net at the current rate, so the caller gets the same kind of
  // price it passed: 135.30 at 23% returns as 110.
  cena = Stan.CenyBrutto ? NettoZBrutto(stawka, nowa) : nowa;
  return true;
}
