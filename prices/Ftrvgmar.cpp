/*
 * Computes new sales prices for a set of goods and writes them to the entry Wpis as level 1
 * retail, 2 wholesale, 3 night and 4 additional. UstalCeny goes through the goods and hands each
 * one to the routine of the value page shown. Margins, discounts and mark-ups start from the
 * prices CenyTowaru collects and pass levels 1 to 3 through DociagnijCene; equal prices skip both
 * and are only turned from gross to net where needed. Paging, buttons and the modal run come from
 * the base wizard, which reaches the fields here through Modyfikator and Cena.
 */
#include "prices/Ftrvgmar.h"

#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "controls/Veledit.h"
#include "framework/Utrvipcw.h"
#include "framework/Utrvvat.h"
#include "prices/Dtrvharm.h"
#include "prices/Dtrvmarz.h"
#include "qx7tools/Velcont.h"
#include "trvdb/Trvbuft.h"
#include "vcl/core/DataModule.h"
#include "vcl/core/Registry.h"
#include "vcl/ui/ComCtrls.h"
#include "vcl/ui/StdCtrls.h"

#include <memory>

// wpisZakupu may be null; purchase prices then come from the goods buffer alone. The pointer is
// only kept, not owned.
TFmTRVHarmWpisGrupowaMarza::TFmTRVHarmWpisGrupowaMarza(TComponent* owner, TDmTRVHarmWpis* wpis,
                                                       TVelSetOfIntegers* towary, TDmTRVHarmWpis* wpisZakupu)
    : TFmTRVHarmWpisGrupowyBase(owner, wpis, towary), WpisZakupu(wpisZakupu) {
  SetName("FmTRVHarmWpisGrupowaMarza");
  SetCaption("Ustalanie cen sprzedazy dla harmonogramu");
  TDmTRVWDWykazy* w = GetWykazy();
  // Any setting other than 0 counts as switched on.
  auto ustawienie = [w](int nr) { return w->GetParam(nr, true)->GetAsInteger() != 0; };
  CenyBrutto = ustawienie(0);
  RachunekMarzy = ustawienie(1);
  RachunekRabatuHurtowego = ustawienie(2);
  RachunekNarzutuNocnego = ustawienie(3);
  // The discount and mark-up on all levels have no settings of their own: they take the forms of
  // the wholesale discount and the night mark-up.
  RachunekRabatu = RachunekRabatuHurtowego;
  RachunekNarzutu = RachunekNarzutuNocnego;
  Marza.UstawOpcje(RachunekMarzy);
  MarzaHurtowa.UstawOpcje(RachunekMarzy);
  MarzaNocna.UstawOpcje(RachunekMarzy);
  RabatHurtowy.UstawOpcje(RachunekRabatuHurtowego);
  NarzutNocny.UstawOpcje(RachunekNarzutuNocnego);
  Rabat.UstawOpcje(RachunekRabatu);
  Narzut.UstawOpcje(RachunekNarzutu);
  // The captions are chosen once, here, while Modyfikator asks WgMarzHurtINoc again on each
  // lookup. The entry's flag must therefore stay the same while the window is open, or a caption
  // would name a different value than its editor changes.
  const bool m = WgMarzHurtINoc();
  LblTowary->SetCaption("Nowe ceny dla towaru:");

  auto procent = [this](TTabSheet* s, const char* nazwa, int x, int y) { NowaEtykieta(s, nazwa, "%", x, y, 20); };

  TsMarza = NowaStrona("TsMarza", "Marża");
  NowaEtykieta(TsMarza, "LblMarza", "Marża:", 16, 22, 200);
  MEdMarza = NowyEdytor(TsMarza, "MEdMarza", 220, 20, 80);
  procent(TsMarza, "LblMarzaProcent", 306, 22);
  LblHurtRabat = NowaEtykieta(TsMarza, "LblHurtRabat", m ? "Marża hurtowa:" : "Rabat hurtowy:", 16, 50, 200);
  MEdHurtRabat = NowyEdytor(TsMarza, "MEdHurtRabat", 220, 48, 80);
  procent(TsMarza, "LblHurtRabatProcent", 306, 50);
  LblNocNarzut = NowaEtykieta(TsMarza, "LblNocNarzut", m ? "Marża nocna:" : "Narzut nocny:", 16, 78, 200);
  MEdNocNarzut = NowyEdytor(TsMarza, "MEdNocNarzut", 220, 76, 80);
  procent(TsMarza, "LblNocNarzutProcent", 306, 78);

  TsRabat = NowaStrona("TsRabat", "Rabat");
  NowaEtykieta(TsRabat, "LblRabat", "Rabat we wszystkkich 4 poziomach od cen aktualnych:", 16, 22, 360);
  MEdRabat = NowyEdytor(TsRabat, "MEdRabat", 380, 20, 80);
  procent(TsRabat, "LblRabatProcent", 466, 22);

  TsNarzut = NowaStrona("TsNarzut", "Narzut");
  NowaEtykieta(TsNarzut, "LblNarzut", "Narzut we wszystkkich 4 poziomach do cen aktualnych:", 16, 22, 360);
  MEdNarzut = NowyEdytor(TsNarzut, "MEdNarzut", 380, 20, 80);
  procent(TsNarzut, "LblNarzutProcent", 466, 22);

  TsCeny = NowaStrona("TsCeny", "Jednakowe ceny");
  NowaEtykieta(TsCeny, "LblCenyNaglowek", "Jednakowe ceny dla wszystkich zaznaczonych towarów:", 16, 10, 540);
  const char* const brutto = CenyBrutto ? "BRUTTO" : "NETTO";
  // Builds one row: caption, editor and the net or gross mark. The editor is returned and the mark
  // goes out through lbl. Capturing by reference is fine because the lambda is used only inside
  // this constructor.
  auto cena = [&](const char* nEt, const char* tekst, const char* nEd, const char* nBr, int y, TLabel*& lbl) {
    TLabel* l = NowaEtykieta(TsCeny, nEt, tekst, 32, y + 2, 160);
    TMEditor* e = NowyEdytor(TsCeny, nEd, 196, y, 100);
    // Lets the caption's accelerator reach the editor: the letter marked in "Cena de&taliczna:"
    // moves the focus to MEdCenaDet.
    l->SetFocusControl(e);
    lbl = NowaEtykieta(TsCeny, nBr, brutto, 302, y + 2, 80);
    return e;
  };
  // The rows are 26 apart. The last editor starts at 112 and is 21 high, so it ends at 133, inside
  // the page height of 146 set below; another row would need a larger height.
  MEdCenaDet = cena("LblCenaDet", "Cena de&taliczna:", "MEdCenaDet", "LblDetBrutto", 34, LblDetBrutto);
  MEdCenaHurt = cena("LblCenaHurt", "Cena hurtowa:", "MEdCenaHurt", "LblHurtBrutto", 60, LblHurtBrutto);
  MEdCenaDod = cena("LblCenaDod", "Cena dodatkowa:", "MEdCenaDod", "LblDodBrutto", 86, LblDodBrutto);
  MEdCenaNoc = cena("LblCenaNoc", "Cena nocna:", "MEdCenaNoc", "LblNocBrutto", 112, LblNocBrutto);

  // The first and the confirming editor differ here: the focus starts in MEdMarza, but Enter saves
  // only from MEdNocNarzut, after the whole page has been passed.
  RbMarza = NowaOpcja("RbMarza",
                      m ? "wg odpowiedniej marży (detalicznej, hurtowej, nocnej) od cen zakupu"
                        : "wg marży od cen zakupu, oraz rabatu hurtowego i narzutu nocnego od ceny det.",
                      TsMarza, MEdMarza, MEdNocNarzut);
  RbRabat = NowaOpcja("RbRabat", "wg rabatu od cen aktualnych, we wszystkich 4 poziomach", TsRabat, MEdRabat,
                      MEdRabat);
  RbNarzut = NowaOpcja("RbNarzut", "wg narzutu do cen aktualnych, we wszystkich 4 poziomach", TsNarzut, MEdNarzut,
                       MEdNarzut);
  RbCeny = NowaOpcja("RbCeny", "jednakowe ceny dla wszystkich zaznaczonych towarów", TsCeny, MEdCenaDet,
                     MEdCenaNoc);
  UstalWysokosc(146);
  WybierzOpcje(RbMarza);
}

// Decides what the second and third rows of the margin page mean: margins on the purchase price
// when true, otherwise a wholesale discount and a night mark-up counted from the new retail price.
bool TFmTRVHarmWpisGrupowaMarza::WgMarzHurtINoc() const { return Wpis->WszystkieCenySpLiczoneOdCenyZak; }

TTRVModyfikatorBase* TFmTRVHarmWpisGrupowaMarza::Modyfikator(TControl* k) {
  const bool m = WgMarzHurtINoc();
  TTRVModyfikatorBase* wynik = nullptr;
  bool forma = false;
  if (k == MEdMarza) {
    wynik = &Marza;
    forma = RachunekMarzy;
  } else if (k == MEdHurtRabat) {
    // Both rows edit one of two fields, so a number typed in one mode does not overwrite the other
    // mode's. The cast gives the conditional a common type, as the two classes are related only
    // through their base.
    wynik = m ? static_cast<TTRVModyfikatorBase*>(&MarzaHurtowa) : &RabatHurtowy;
    forma = m ? RachunekMarzy : RachunekRabatuHurtowego;
  } else if (k == MEdNocNarzut) {
    wynik = m ? static_cast<TTRVModyfikatorBase*>(&MarzaNocna) : &NarzutNocny;
    forma = m ? RachunekMarzy : RachunekNarzutuNocnego;
  } else if (k == MEdRabat) {
    wynik = &Rabat;
    forma = RachunekRabatu;
  } else if (k == MEdNarzut) {
    wynik = &Narzut;
    forma = RachunekNarzutu;
  }
  // The form is applied before the pointer is handed out, so the text shown or typed is always
  // taken in the form in force.
  if (wynik) wynik->UstawOpcje(forma);
  return wynik;
}

Extended* TFmTRVHarmWpisGrupowaMarza::Cena(TControl* k) {
  if (k == MEdCenaDet) return &CenaDet;
  if (k == MEdCenaHurt) return &CenaHurt;
  if (k == MEdCenaDod) return &CenaDod;
  if (k == MEdCenaNoc) return &CenaNoc;
  return nullptr;
}

void TFmTRVHarmWpisGrupowaMarza::CzytajUstawienia(TRegistry* rejestr) {
  // Without a readable "KtoreCeny" the stored prices are assumed to be of the kind now in use.
  bool brutto = CenyBrutto;
  switch (PierwszaLitera(CzytajTekst(rejestr, "KtoreCeny"))) {
    case 'B': brutto = true; break;
    case 'N': brutto = false; break;
    default: break;
  }
  // A missing or unknown form text falls back to the form in force, which makes the later switch
  // keep the same form.
  auto forma = [&](const char* nazwa, bool wMocy) { return FormaZTekstu(CzytajTekst(rejestr, nazwa), wMocy); };
  const bool marzy = forma("RachunekMarzy", RachunekMarzy);
  const bool rabatuHurtowego = forma("RachunekRabatuHurtowego", RachunekRabatuHurtowego);
  const bool narzutuNocnego = forma("RachunekNarzutuNocnego", RachunekNarzutuNocnego);
  const bool rabatu = forma("RachunekRabatu", RachunekRabatu);
  const bool narzutu = forma("RachunekNarzutu", RachunekNarzutu);
  // The three margins share one stored form, just as they share RachunekMarzy.
  CzytajModyfikator(rejestr, "Marza", marzy, RachunekMarzy, Marza);
  CzytajModyfikator(rejestr, "MarzaHurtowa", marzy, RachunekMarzy, MarzaHurtowa);
  CzytajModyfikator(rejestr, "MarzaNocna", marzy, RachunekMarzy, MarzaNocna);
  CzytajModyfikator(rejestr, "RabatHurtowy", rabatuHurtowego, RachunekRabatuHurtowego, RabatHurtowy);
  CzytajModyfikator(rejestr, "NarzutNocny", narzutuNocnego, RachunekNarzutuNocnego, NarzutNocny);
  CzytajModyfikator(rejestr, "Rabat", rabatu, RachunekRabatu, Rabat);
  CzytajModyfikator(rejestr, "Narzut", narzutu, RachunekNarzutu, Narzut);
  // Prices kept for the other kind of prices mean something else.
  if (brutto == CenyBrutto) {
    CzytajCene(rejestr, "CenaDet", CenaDet);
    CzytajCene(rejestr, "CenaHurt", CenaHurt);
    CzytajCene(rejestr, "CenaDod", CenaDod);
    CzytajCene(rejestr, "CenaNoc", CenaNoc);
  }
}

TRadioButton* TFmTRVHarmWpisGrupowaMarza::ZapamietanaOpcja(char litera) {
  // The letters are the initials of the texts written under "Opcja". "Marza", an empty text and
  // anything unknown lead to the margin option, which is also the constructor's choice.
  switch (litera) {
    case 'C': return RbCeny;
    case 'N': return RbNarzut;
    case 'R': return RbRabat;
    default: return RbMarza;
  }
}

void TFmTRVHarmWpisGrupowaMarza::ZapiszUstawienia(TRegistry* rejestr, TTabSheet* strona) {
  ZapiszTekst(rejestr, "Opcja",
              strona == TsMarza   ? "Marza"
              : strona == TsRabat ? "Rabat"
              : strona == TsNarzut ? "Narzut"
                                   : "Ceny");
  ZapiszTekst(rejestr, "KtoreCeny", CenyBrutto ? "Brutto" : "Netto");
  ZapiszTekst(rejestr, "RachunekMarzy", FormaNaTekst(RachunekMarzy));
  ZapiszTekst(rejestr, "RachunekRabatuHurtowego", FormaNaTekst(RachunekRabatuHurtowego));
  ZapiszTekst(rejestr, "RachunekNarzutuNocnego", FormaNaTekst(RachunekNarzutuNocnego));
  ZapiszTekst(rejestr, "RachunekRabatu", FormaNaTekst(RachunekRabatu));
  ZapiszTekst(rejestr, "RachunekNarzutu", FormaNaTekst(RachunekNarzutu));
  auto ulamek = [&](const char* nazwa, TTRVModyfikatorBase& m, bool forma) {
    // The switch must come before GetWartosc, so that the number is saved in the same form as the
    // text written for it above.
    m.UstawOpcje(forma);
    ZapiszTekst(rejestr, nazwa, LiczbaDoRejestru(6, m.GetWartosc()));
  };
  auto cena = [&](const char* nazwa, Extended c) { ZapiszTekst(rejestr, nazwa, LiczbaDoRejestru(2, c)); };
  if (strona == TsMarza) {
    // All five fractions of the page are kept, including the pair the current mode does not show,
    // so they are still there if the mode changes.
    ulamek("Marza", Marza, RachunekMarzy);
    ulamek("MarzaHurtowa", MarzaHurtowa, RachunekMarzy);
    ulamek("MarzaNocna", MarzaNocna, RachunekMarzy);
    ulamek("RabatHurtowy", RabatHurtowy, RachunekRabatuHurtowego);
    ulamek("NarzutNocny", NarzutNocny, RachunekNarzutuNocnego);
  } else if (strona == TsRabat) {
    ulamek("Rabat", Rabat, RachunekRabatu);
  } else if (strona == TsNarzut) {
    ulamek("Narzut", Narzut, RachunekNarzutu);
  } else {
    cena("CenaDet", CenaDet);
    cena("CenaHurt", CenaHurt);
    cena("CenaDod", CenaDod);
    cena("CenaNoc", CenaNoc);
  }
}

// ---------------------------------------------------------------- the prices

TFmTRVHarmWpisGrupowaMarza::TCenyTowaru TFmTRVHarmWpisGrupowaMarza::CenyTowaru(int towId) {
  // Gathers what the calculations need for one item: purchase price, four sales prices and the VAT
  // rate, all read under a single lock that ends with the inner block.
  TCenyTowaru c;
  {
    TTRVBuforTowarow* bufor = GetWykazy()->BuforTowarow;
    TTRVBlokadaTowaru blokada(bufor, towId, true);
    c.Zak = CenaZPola(bufor->FieldByName("CenaEw"));
    c.Det = CenaZPola(bufor->FieldByName("CenaDet"));
    c.Hurt = CenaZPola(bufor->FieldByName("CenaHurt"));
    c.Noc = CenaZPola(bufor->FieldByName("CenaNoc"));
    c.Dod = CenaZPola(bufor->FieldByName("CenaDod"));
    c.Stawka = StawkaVatZPola(bufor->FieldByName("Stawka"));
  }
  Extended planowana = 0;
  // A price planned in the purchase entry replaces the current one: with 10.00 in CenaEw and 11.00
  // planned, Zak is 11.00. This affects both the base of the margins and the purchase price given
  // to DociagnijCene. When PodajCene returns false, the current price stays.
  if (WpisZakupu && WpisZakupu->PodajCene(towId, 1, planowana)) c.Zak = planowana;
  return c;
}

void TFmTRVHarmWpisGrupowaMarza::UstalCenyWgMarzy(int towId, TDmTRVMarzownik* det, TDmTRVMarzownik* hurt,
                                                  TDmTRVMarzownik* noc) {
  const TCenyTowaru c = CenyTowaru(towId);
  Marza.UstawOpcje(RachunekMarzy);
  // Retail is worked out first because, without separate margins, the other two prices depend on
  // it.
  const Extended nowaDet = det->DociagnijCene(c.Stawka, Marza.ObliczCene(c.Zak), c.Zak);
  Extended nowaHurt = 0, nowaNoc = 0;
  if (WgMarzHurtINoc()) {
    MarzaHurtowa.UstawOpcje(RachunekMarzy);
    MarzaNocna.UstawOpcje(RachunekMarzy);
    // With separate margins each level starts from the purchase price and is independent of the
    // retail result.
    nowaHurt = hurt->DociagnijCene(c.Stawka, MarzaHurtowa.ObliczCene(c.Zak), c.Zak);
    nowaNoc = noc->DociagnijCene(c.Stawka, MarzaNocna.ObliczCene(c.Zak), c.Zak);
  } else {
    RabatHurtowy.UstawOpcje(RachunekRabatuHurtowego);
    NarzutNocny.UstawOpcje(RachunekNarzutuNocnego);
    // The base is the new retail price after DociagnijCene, not the raw result of the margin, so
    // an adjustment of retail carries over to wholesale and night.
    nowaHurt = hurt->DociagnijCene(c.Stawka, RabatHurtowy.ObliczCene(nowaDet), c.Zak);
    nowaNoc = noc->DociagnijCene(c.Stawka, NarzutNocny.ObliczCene(nowaDet), c.Zak);
  }
  // Nothing is written until all three prices are known, so a calculation that raises leaves no
  // partly priced item. Level 4 is not set on this page.
  Wpis->UstawCene(towId, 1, nowaDet);
  Wpis->UstawCene(towId, 2, nowaHurt);
  Wpis->UstawCene(towId, 3, nowaNoc);
}

void TFmTRVHarmWpisGrupowaMarza::UstalCenyWgZmiany(int towId, const TTRVModyfikatorBase& zmiana, bool rabat,
                                                   TDmTRVMarzownik* det, TDmTRVMarzownik* hurt,
                                                   TDmTRVMarzownik* noc) {
  const TCenyTowaru c = CenyTowaru(towId);
  // One routine serves both directions: a discount goes through CenaWstecz, a mark-up through
  // CenaWprzod. Each level is changed from its own current price, not from the new retail one.
  auto zmien = [&](Extended x) { return rabat ? zmiana.CenaWstecz(x) : zmiana.CenaWprzod(x); };
  const Extended nowaDet = det->DociagnijCene(c.Stawka, zmien(c.Det), c.Zak);
  const Extended nowaHurt = hurt->DociagnijCene(c.Stawka, zmien(c.Hurt), c.Zak);
  Extended nowaDod = zmien(c.Dod);
  // The additional price has no margin module to adjust it, so its only limit is the purchase
  // price: if the change gives 9.00 and Zak is 9.50, the result is 9.50.
  if (nowaDod < c.Zak) nowaDod = c.Zak;
  const Extended nowaNoc = noc->DociagnijCene(c.Stawka, zmien(c.Noc), c.Zak);
  Wpis->UstawCene(towId, 1, nowaDet);
  Wpis->UstawCene(towId, 2, nowaHurt);
  // The additional price is level 4 and the night price level 3, so the numbers do not follow the
  // order of the rows on the price page.
  Wpis->UstawCene(towId, 4, nowaDod);
  Wpis->UstawCene(towId, 3, nowaNoc);
}

void TFmTRVHarmWpisGrupowaMarza::UstalCenyWgRabatu(int towId, TDmTRVMarzownik* det, TDmTRVMarzownik* hurt,
                                                   TDmTRVMarzownik* noc) {
  // The form is set here because UstalCenyWgZmiany takes the fraction as const and uses it as it
  // finds it.
  Rabat.UstawOpcje(RachunekRabatu);
  UstalCenyWgZmiany(towId, Rabat, true, det, hurt, noc);
}

void TFmTRVHarmWpisGrupowaMarza::UstalCenyWgNarzutu(int towId, TDmTRVMarzownik* det, TDmTRVMarzownik* hurt,
                                                    TDmTRVMarzownik* noc) {
  // As with the discount, the form has to be in force before the call; false selects the mark-up
  // direction.
  Narzut.UstawOpcje(RachunekNarzutu);
  UstalCenyWgZmiany(towId, Narzut, false, det, hurt, noc);
}

void TFmTRVHarmWpisGrupowaMarza::UstalCenyJednakowe(int towId) {
  StawkaVat stawka = 0;
  {
    // Only the VAT rate is needed from the buffer, since current and purchase prices play no part
    // on this page.
    TTRVBuforTowarow* bufor = GetWykazy()->BuforTowarow;
    TTRVBlokadaTowaru blokada(bufor, towId, true);
    stawka = StawkaVatZPola(bufor->FieldByName("Stawka"));
  }
  // The conversion is done per item because rates differ: a gross 108.00 is 100.00 net at 8
  // percent but about 87.80 at 23 percent. Equal gross prices can thus end as different net prices
  // in the entry, which receives net amounts.
  auto netto = [&](Extended c) { return CenyBrutto ? NettoZBrutto(stawka, c) : c; };
  Wpis->UstawCene(towId, 1, netto(CenaDet));
  Wpis->UstawCene(towId, 2, netto(CenaHurt));
  Wpis->UstawCene(towId, 4, netto(CenaDod));
  Wpis->UstawCene(towId, 3, netto(CenaNoc));
}

void TFmTRVHarmWpisGrupowaMarza::UstalCeny() {
  // Read once, before the loop; the same page then applies to all the goods. The base class calls
  // this only from a value page, which matters because a null here would fall through to the equal
  // prices.
  TTabSheet* strona = StronaWartosci();
  TDmTRVWDWykazy* w = GetWykazy();
  // Loaded before any price is written; freed also when a step raises.
  TDataModulePtr<TDmTRVMarzownik> det(UtworzMarzownik(w, 1));
  TDataModulePtr<TDmTRVMarzownik> hurt(UtworzMarzownik(w, 2));
  TDataModulePtr<TDmTRVMarzownik> noc(UtworzMarzownik(w, 3));
  for (int i = 0; i < Towary->GetCount(); ++i) {
    const int towId = Towary->GetValues(i);
    // The item is added to the entry before any of its levels is set.
    Wpis->DodajTowar(towId, -1);
    if (strona == TsMarza)
      UstalCenyWgMarzy(towId, det.get(), hurt.get(), noc.get());
    else if (strona == TsRabat)
      UstalCenyWgRabatu(towId, det.get(), hurt.get(), noc.get());
    else if (strona == TsNarzut)
      UstalCenyWgNarzutu(towId, det.get(), hurt.get(), noc.get());
    else
      UstalCenyJednakowe(towId);
  }
}

bool UstalCenySpGrupowo(TDmTRVHarmWpis* wpisSprzedazy, TVelSetOfIntegers* towary, TDmTRVHarmWpis* wpisZakupu) {
  // A null or empty set ends here with false and no window is built.
  if (!towary || towary->GetCount() == 0) return false;
  // A purchase entry not saved yet plans nothing.
  if (wpisZakupu && wpisZakupu->CzyNowy()) wpisZakupu = nullptr;
  // Created without an owner, so the smart pointer frees the form on return or when Pokaz raises.
  std::unique_ptr<TFmTRVHarmWpisGrupowaMarza> okno(
      new TFmTRVHarmWpisGrupowaMarza(nullptr, wpisSprzedazy, towary, wpisZakupu));
  return okno->Pokaz("Okna\\GrupowaMarzaHZC");
}
