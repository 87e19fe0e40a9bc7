// The date rows of the schedule form: what the day pickers and the hour and
// minute editors show, and how a change becomes the start or end of one or
// both entries. The present moment is Now() (a test fixes its clock).
#include "prices/Ftrvfmha.h"

#include "controls/Veledit.h"
#include "framework/Ftrvprot.h"
#include "prices/Dtrvharm.h"
#include "qx7tools/Txtools.h"
#include "vcl/core/DateUtils.h"
#include "vcl/ui/ComCtrls.h"
#include "vcl/ui/Forms.h"
#include "vcl/ui/StdCtrls.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

// The present time cut to whole minutes, plus one minute.
TDateTime NastepnaMinuta(TDateTime teraz) {
  // Seconds and milliseconds are dropped before the minute is added: 10:15:42 gives 10:16:00. The
  // minute is added to the full date and time, so 23:59 runs on to 00:00 of the next day.
  int h, m, s, ms;
  DecodeTime(teraz, h, m, s, ms);
  return IncMinute(DateOf(teraz) + EncodeTime(h, m, 0, 0), 1);
}

// The day plus hour and minute; seconds 0.
TDateTime Zloz(TDateTime dzien, int h, int m) { return DateOf(dzien) + EncodeTime(h, m, 0, 0); }

// A time on the present day may not lie before the present minute: a lower
// hour becomes the present one, and then a lower minute the next minute.
TDateTime NieWczesniejNizTeraz(TDateTime dzien, int h, int m) {
  // With the present time at 14:30, an entered 9:45 becomes 14:45, while 9:10 becomes first 14:10
  // and then 14:31. The present minute itself is kept. Days other than the present one, earlier
  // ones too, pass through unchanged.
  const TDateTime teraz = Now();
  if (DateOf(dzien) != DateOf(teraz)) return Zloz(dzien, h, m);
  const int th = HourOf(teraz), tm = MinuteOf(teraz);
  if (h < th) h = th;
  if (h == th && m < tm) return NastepnaMinuta(teraz);
  return Zloz(dzien, h, m);
}

// The start (od) or the end of the entry.
void UstawMoment(TDmTRVHarmWpis* wpis, bool od, TDateTime moment) {
  if (od)
    wpis->SetWaznyOd(moment);
  else
    wpis->SetWaznyDo(moment);
}

}  // namespace

// Tells which row and which part of the time an editor stands for. The three results are written
// only on a match, so callers must look at the return value first.
bool TFmTRVFormularzHarmWpisu::OpisEdytora(TWinControl* kontrolka, bool& od, bool& sp, bool& godziny) {
  struct TOpis {
    TMEditor* edytor;
    bool od, sp, godziny;
  };
  for (const TOpis& o : {TOpis{MEdOdGodz, true, false, true}, TOpis{MEdOdMin, true, false, false},
                         TOpis{MEdDoGodz, false, false, true}, TOpis{MEdDoMin, false, false, false},
                         TOpis{MEdOdGodzSp, true, true, true}, TOpis{MEdOdMinSp, true, true, false},
                         TOpis{MEdDoGodzSp, false, true, true}, TOpis{MEdDoMinSp, false, true, false}}) {
    // Null is tested because callers may pass the result of a failed cast, which would otherwise
    // equal an unset editor field.
    if (o.edytor && o.edytor == kontrolka) {
      od = o.od;
      sp = o.sp;
      godziny = o.godziny;
      return true;
    }
  }
  return false;
}

// Finds the moment a row shows and which entries a change of it must reach. With both price kinds
// the first row is the purchase entry, and its changes go to the sales entry too while
// CbOkresCenSp is checked. With one kind the first row shows that kind's entry, but both entries
// are written, so they get the same moment.
TDateTime TFmTRVFormularzHarmWpisu::GetDataWiersza(bool od, bool sp, bool& zmienZakup, bool& zmienSprzedaz) {
  const bool zakup = CzyCenyZakupu(), sprzedaz = CzyCenySprzedazy();
  TDmTRVHarmWpis* wpis = sp || (sprzedaz && !zakup) ? GetWpisSprzedazy() : GetWpisZakupu();
  if (zakup && sprzedaz) {
    zmienZakup = !sp;
    zmienSprzedaz = sp || CbOkresCenSp->GetChecked();
  } else {
    zmienZakup = zmienSprzedaz = true;
  }
  return od ? wpis->GetWaznyOd() : wpis->GetWaznyDo();
}

// The first row stands for the sales entry when there are sales prices alone, so there the sales
// flag decides even with sp false.
bool TFmTRVFormularzHarmWpisu::CzyMoznaZmienicPoczatek(bool sp) {
  if (sp) return !SprzedazRozpoczeta;
  if (CzyCenySprzedazy() && !CzyCenyZakupu()) return !SprzedazRozpoczeta;
  return !ZakupRozpoczety;
}

void TFmTRVFormularzHarmWpisu::ZmienDate(bool od, bool sp, TDateTime data, const AnsiString& tekst, bool minuty,
                                         bool godziny, bool zKalendarza) {
  bool zmienZakup = false, zmienSprzedaz = false;
  const TDateTime baza = GetDataWiersza(od, sp, zmienZakup, zmienSprzedaz);
  const TDateTime teraz = Now();
  const TDateTime dzis = DateOf(teraz);
  TDateTime wynik = baza;
  if (zKalendarza) {
    TDateTime dzien = DateOf(data);
    // Picking the same day again must not touch the time; without this return an end of 12:00
    // would turn into 23:59.
    if (dzien == DateOf(baza)) return;
    if (od) {
      if (dzien < dzis) {
        Application->MessageBox(
            "Nie można ustawić daty początkowej w przeszłości.\nData zostanie ustawiona na aktualną.", "Błędna data",
            MB_OK | MB_ICONWARNING);
        dzien = dzis;
      }
      // At 10:15, moving a start from tomorrow 08:00 to today gives 10:16, and from tomorrow 18:00
      // gives today 18:00. A later day starts at midnight, whatever the old time was.
      if (dzien == dzis && TimeOf(baza) < TimeOf(teraz))
        wynik = NastepnaMinuta(teraz);
      else if (dzien > dzis)
        wynik = dzien;
      else
        wynik = dzien + TimeOf(baza);
    } else {
      // An end covers its whole last day. A day already past becomes the present one, here without
      // a message.
      wynik = Zloz(std::max(dzien, dzis), 23, 59);
    }
  } else if (godziny || minuty) {
    int h = HourOf(baza), m = MinuteOf(baza);
    int n = godziny ? h : m;
    const AnsiString t = Trim(tekst);
    int liczba = 0;
    // Text that is not a number leaves n at its old value, so the method ends below without a
    // change. Numbers out of range are cut: 75 minutes become 59.
    if (TryStrToInt(t, liczba)) n = liczba;
    n = std::clamp(n, 0, godziny ? 23 : 59);
    // An unchanged number must stop here, since NieWczesniejNizTeraz could still move a time that
    // has already passed.
    if (n == (godziny ? h : m)) return;
    (godziny ? h : m) = n;
    wynik = NieWczesniejNizTeraz(baza, h, m);
  } else {
    return;
  }
  if (zmienZakup) UstawMoment(GetWpisZakupu(), od, wynik);
  if (zmienSprzedaz) UstawMoment(GetWpisSprzedazy(), od, wynik);
  // A change in the first row may have reached the sales entry, so both rows are shown again; a
  // change in the sales row redraws that row alone.
  PokazDaty(od, !sp);
}

void TFmTRVFormularzHarmWpisu::KrokCzasu(bool od, bool sp, bool wDol, bool godziny) {
  bool zmienZakup = false, zmienSprzedaz = false;
  const TDateTime baza = GetDataWiersza(od, sp, zmienZakup, zmienSprzedaz);
  int h = HourOf(baza), m = MinuteOf(baza);
  int& n = godziny ? h : m;
  // n refers to h or m, so the step lands in the right one. Nothing carries over: a step up from
  // 10:59 in the minutes stays at 10:59 and does not reach 11:00.
  n = std::clamp(n + (wDol ? -1 : 1), 0, godziny ? 23 : 59);
  const TDateTime wynik = NieWczesniejNizTeraz(baza, h, m);
  if (zmienZakup) UstawMoment(GetWpisZakupu(), od, wynik);
  if (zmienSprzedaz) UstawMoment(GetWpisSprzedazy(), od, wynik);
  PokazDaty(od, !sp);
}

bool TFmTRVFormularzHarmWpisu::PrzesunPoczatekNaTeraz(bool sp) {
  TDmTRVHarmWpis* wpis = sp ? GetWpisSprzedazy() : GetWpisZakupu();
  const TDateTime teraz = Now();
  const TDateTime od = wpis->GetWaznyOd();
  // The comparison goes down to minutes and ignores seconds, so a start of 10:15:00 still counts
  // as present at 10:15:40. The entry alone is changed here; showing it again is left to the
  // caller, which learns of the move from the result.
  const bool przeszly = DateOf(od) < DateOf(teraz) ||
                        (DateOf(od) == DateOf(teraz) && (HourOf(od) < HourOf(teraz) ||
                                                         (HourOf(od) == HourOf(teraz) && MinuteOf(od) < MinuteOf(teraz))));
  if (!przeszly) return false;
  wpis->SetWaznyOd(NastepnaMinuta(teraz));
  return true;
}

void TFmTRVFormularzHarmWpisu::PokazDaty(bool od, bool pierwszy) {
  // The controls show the entries again; their own change events stay quiet.
  TTRVFlaga flaga(WTrakcieZmiany);
  std::initializer_list<TControl*> pierwszyOd{DtpOdDaty, MEdOdGodz, MEdOdMin};
  std::initializer_list<TControl*> pierwszyDo{DtpDoDaty, MEdDoGodz, MEdDoMin};
  std::initializer_list<TControl*> sprzedazOd{DtpOdDatySp, MEdOdGodzSp, MEdOdMinSp};
  std::initializer_list<TControl*> sprzedazDo{DtpDoDatySp, MEdDoGodzSp, MEdDoMinSp};
  if (pierwszy)
    for (TControl* c : od ? pierwszyOd : pierwszyDo) DaneDoKontrolki(c);
  for (TControl* c : od ? sprzedazOd : sprzedazDo) DaneDoKontrolki(c);
}

void TFmTRVFormularzHarmWpisu::MEdCzasButtonClick(TMEditor* edytor, bool Down) {
  bool od = false, sp = false, godziny = false;
  if (!OpisEdytora(edytor, od, sp, godziny)) return;
  const bool wolno = od ? CzyEdycjaPlanu() : sp ? CzyEdycjaKoncaSp() : CzyEdycjaKonca();
  if (!wolno) return;
  // The step counts from the time stored in the entry, not from text being typed, so that text is
  // dropped first.
  edytor->DiscardEditor();
  KrokCzasu(od, sp, Down, godziny);
  UstawStan();
}

void TFmTRVFormularzHarmWpisu::MEdGodzKeyPress(TMEditor* edytor, char32_t& Key) {
  if (Key != U':') return;
  // Clearing the key keeps the colon out of the hour text; it serves just to jump to the minutes
  // of the same row.
  Key = 0;
  TMEditor* minuty = edytor == MEdOdGodz     ? MEdOdMin
                     : edytor == MEdDoGodz   ? MEdDoMin
                     : edytor == MEdOdGodzSp ? MEdOdMinSp
                                             : MEdDoMinSp;
  AktywujKontrolke(minuty);
}

// The text comes from the entry, not from the control. For display 7 becomes "07", for editing it
// stays "7". The printout asks for the display form as well.
void TFmTRVFormularzHarmWpisu::GetTekstKontrolki(AnsiString& tekst, TWinControl* kontrolka, bool doWyswietlenia) {
  bool od = false, sp = false, godziny = false;
  if (OpisEdytora(kontrolka, od, sp, godziny)) {
    bool z1 = false, z2 = false;
    const TDateTime d = GetDataWiersza(od, sp, z1, z2);
    const int n = godziny ? HourOf(d) : MinuteOf(d);
    tekst = IntToStr(n);
    if (doWyswietlenia && n < 10) tekst = "0" + tekst;
    return;
  }
  TFmTRVFormularzElementu::GetTekstKontrolki(tekst, kontrolka, doWyswietlenia);
}

void TFmTRVFormularzHarmWpisu::PokazEdytor(TMEditor* edytor, bool widoczny, bool dostepny) {
  edytor->DiscardEditor();
  edytor->SetVisible(widoczny);
  edytor->SetEnabled(dostepny);
  edytor->GetFont()->SetColor(dostepny ? clWindowText : clGrayText);
  edytor->ResetView();
}

bool TFmTRVFormularzHarmWpisu::DaneDatyDoKontrolki(TControl* kontrolka) {
  auto* dtp = dynamic_cast<TDateTimePicker*>(kontrolka);
  bool od = false, sp = false, godziny = false;
  if (dtp == DtpOdDaty || dtp == DtpDoDaty || dtp == DtpOdDatySp || dtp == DtpDoDatySp) {
    if (!dtp) return false;
    od = dtp == DtpOdDaty || dtp == DtpOdDatySp;
    sp = dtp == DtpOdDatySp || dtp == DtpDoDatySp;
  } else if (!OpisEdytora(dynamic_cast<TWinControl*>(kontrolka), od, sp, godziny)) {
    return false;
  }
  const bool oba = CzyCenyZakupu() && CzyCenySprzedazy();
  const int typ = GetWpis()->GetHarmTyp();
  // Only these two types have an end to show; for others both end rows are hidden.
  const bool promocja = typ == 1 || typ == 3;
  const bool takiSam = CbOkresCenSp->GetChecked();
  bool widoczny = true, dostepny = false;
  if (!sp && od) {
    dostepny = CzyEdycjaPlanu() && CzyMoznaZmienicPoczatek(false);
  } else if (!sp) {
    widoczny = promocja;
    dostepny = CzyEdycjaKonca();
  } else if (od) {
    widoczny = oba;
    // While CbOkresCenSp is checked, the sales row follows the first one through GetDataWiersza,
    // so it stays visible but cannot be edited.
    dostepny = CzyEdycjaPlanu() && !takiSam && CzyMoznaZmienicPoczatek(true);
  } else {
    widoczny = promocja && oba;
    dostepny = CzyEdycjaKoncaSp() && !takiSam;
  }
  if (dtp) {
    bool z1 = false, z2 = false;
    const TDateTime d = GetDataWiersza(od, sp, z1, z2);
    {
      // Setting the date must not come back as a user's change, which would go through ZmienDate
      // into the entries.
      TTRVFlaga flaga(WTrakcieZmiany);
      dtp->SetDate(DateOf(d));
    }
    dtp->SetVisible(widoczny);
    dtp->SetEnabled(dostepny);
  } else {
    PokazEdytor(static_cast<TMEditor*>(kontrolka), widoczny, dostepny);
  }
  const TColor kolorSp = takiSam ? clInactiveCaption : clWindowText;
  // Labels and separators go with the day pickers, so refreshing an hour or minute editor leaves
  // them alone.
  if (dtp == DtpOdDaty) {
    if (promocja)
      LblOd->SetCaption(oba ? "Okres prom. cen zak. od:" : "Okres promocji od:");
    else
      LblOd->SetCaption(oba ? "Data i czas zm. cen zak.:" : "Data i czas zmiany:");
  } else if (dtp == DtpDoDaty) {
    LblDo->SetVisible(widoczny);
    LblDoSep->SetVisible(widoczny);
  } else if (dtp == DtpOdDatySp) {
    CbOkresCenSp->SetVisible(widoczny);
    LblOdSepSp->SetVisible(widoczny);
    LblOdSepSp->GetFont()->SetColor(kolorSp);
  } else if (dtp == DtpDoDatySp) {
    LblDoSp->SetVisible(widoczny);
    LblDoSepSp->SetVisible(widoczny);
    LblDoSp->GetFont()->SetColor(kolorSp);
    LblDoSepSp->GetFont()->SetColor(kolorSp);
  }
  return true;
}
