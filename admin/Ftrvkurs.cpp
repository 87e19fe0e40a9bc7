/*
 * Runs the two-step dialog that enters, changes or removes one day's rate of a currency, for the
 * selling or the buying side. PokazEtapDaty asks for the day, OK there leads to PokazEtapKursu,
 * which proposes values from the history, and OK on that step calls ZapiszKurs. In between, the
 * values live in the dialog's own fields, and KontrolkaDoDanych keeps source rate, spread and
 * effective rate in step. Rows are written at the final OK, but the cursor of the shared query
 * already moves while the proposal is sought.
 */
#include "admin/Ftrvkurs.h"

#include "admin/Dtrvwal.h"
#include "controls/Velstbtn.h"
#include "framework/Utrvdlst.h"
#include "framework/Utrvform.h"
#include "framework/Utrvipcw.h"
#include "qx7data/Kmquery.h"
#include "qx7data/Mfield.h"
#include "qx7tools/Tdttools.h"
#include "qx7tools/Txftools.h"
#include "qx7tools/Txtools.h"
#include "vcl/core/DateUtils.h"
#include "vcl/ui/ComCtrls.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/StdCtrls.h"

#include <cmath>
#include <functional>
#include <initializer_list>
#include <memory>

namespace {

const char* const kKlucz = "Okna\\KursWaluty";

// A TDateTime counts days with the time as a fraction, so 45000.75 gives 45000 and two times of
// one day compare as equal.
int Dzien(TDateTime d) { return static_cast<int>(std::floor(static_cast<double>(d))); }

// Values that differ beyond the fourth decimal count as the same: 4.12341 equals 4.12343, but
// 4.1234 does not equal 4.1235.
bool Rowne4(Extended a, Extended b) { return TxfTools::Round(a, 4) == TxfTools::Round(b, 4); }

}  // namespace

TFmTRVKursWaluty::TFmTRVKursWaluty(TComponent* owner, TDmTRVWaluta* waluta, bool sprzedaz)
    : TFmTRVWDDlgBase(owner), Waluta(waluta), Sprzedaz(sprzedaz) {
  UstawDialogStaly(this, "FmTRVKursWaluty",
                   sprzedaz ? "Kurs waluty dla dokumentów sprzedaży" : "Kurs waluty dla dokumentów zakupu", 400);
  SetClientHeight(188);
  DodajOkIAnuluj("OK", "Anuluj");

  // The panels of both steps cover the same area above the status bar, so one must be hidden while
  // the other is shown.
  auto panel = [this](const char* nazwa) {
    TPanel* p = NowyPanel(this, this, nazwa, alNone, bvNone);
    p->SetBounds(0, 0, 400, 188 - StatBar->GetHeight());
    return p;
  };
  PanData = panel("PanData");
  LblData = NowaEtykietaPola(this, PanData, "LblData", "Data:", 12, 40);
  DtpData = new TDateTimePicker(this);
  DtpData->SetName("DtpData");
  DtpData->SetParent(PanData);
  DtpData->SetBounds(170, 40, 130, 23);

  PanKurs = panel("PanKurs");
  CbJestKurs = new TCheckBox(this);
  CbJestKurs->SetName("CbJestKurs");
  CbJestKurs->SetParent(PanKurs);
  CbJestKurs->SetBounds(12, 8, 380, 21);
  CbJestKurs->OnClick = [this](TObject* s) { ZmianaKontrolki(s); };
  LblKursZr = NowaEtykietaPola(this, PanKurs, "LblKursZr", "Kurs źródłowy:", 12, 36);
  MEdKursZr = NowePoleOkna(this, PanKurs, "MEdKursZr", 170, 36, 110);
  LblSpread = NowaEtykietaPola(this, PanKurs, "LblSpread", "Spread:", 12, 64);
  MEdSpread = NowePoleOkna(this, PanKurs, "MEdSpread", 170, 64, 110);
  LblKurs = NowaEtykietaPola(this, PanKurs, "LblKurs", "Kurs efektywny:", 12, 92);
  MEdKurs = NowePoleOkna(this, PanKurs, "MEdKurs", 170, 92, 110);
  LblNrTabeli = NowaEtykietaPola(this, PanKurs, "LblNrTabeli", "Nr tabeli kursowej:", 12, 120);
  EdNrTabeli = NowePoleOkna(this, PanKurs, "EdNrTabeli", 170, 120, 220);

  // The day under the history's cursor, else today.
  TKMQuery* h = Waluta->QKursy;
  TMField* data = h->FindField("Data");
  if (h->GetActive() && h->GetCount() > 0 && data && !data->GetIsNull())
    DataKursu = TdtTools::Date(data->GetAsDateTime());
  else
    DataKursu = Date();
}

// The index picks the source rate (0), spread (1), effective rate (2) or table number (3) of the
// dialog's side. Callers pass bare indexes, so both arrays must keep this order.
const char* TFmTRVKursWaluty::PoleStrony(int i) const {
  static const char* const sprzedaz[] = {"KursZr", "Spread", "Kurs", "NrTabeli"};
  static const char* const zakup[] = {"KursZakZr", "SpreadZak", "KursZak", "NrTabeliZak"};
  return (Sprzedaz ? sprzedaz : zakup)[i];
}

void TFmTRVKursWaluty::PokazEtapDaty() {
  DtpData->SetDate(DataKursu);
  PanKurs->SetVisible(false);
  PanData->SetVisible(true);
  if (TMStatusButton* b = StatBar->FindButton("OK")) b->SetText("Dalej");
  AktywujKontrolke(DtpData);
}

void TFmTRVKursWaluty::PokazEtapKursu() {
  DataKursu = TdtTools::Date(DtpData->GetDate());
  CbJestKurs->SetCaption("Dla daty " + TdtTools::ToString(DataKursu, 1) + " zapamiętać kurs " +
                         (Sprzedaz ? "sprzedażowy" : "zakupowy") + " waluty");
  // The currency's present values are the fallback if no history row holds a rate for this side.
  Spread = Sprzedaz ? Waluta->GetSpread() : Waluta->GetSpreadZak();
  Kurs = Sprzedaz ? Waluta->GetKurs() : Waluta->GetKursZak();
  KursZr = KursBezSpreadu(Kurs, Spread);
  NrTabeli.clear();

  TKMQuery* h = Waluta->QKursy;
  TMField* data = h->FieldByName("Data");
  TMField* kurs = h->FieldByName(PoleStrony(2));
  int dokladny = -1, wczesniejszy = -1, pozniejszy = -1, dWczesniej = 0, dPozniej = 0;
  h->BeginScrollUpdate();
  try {
    // Looks for the exact day and for the nearest day before and after it. The fields read the
    // current row, so each row is made current first; the scroll update is closed on the error
    // path as well.
    for (int r = 0; r < h->GetCount(); ++r) {
      h->SetPosition(r);
      // A row can hold a rate for the other side alone, and such a row has nothing to propose
      // here.
      if (kurs->GetIsNull() || data->GetIsNull()) continue;
      const int d = Dzien(data->GetAsDateTime()) - Dzien(DataKursu);
      if (d == 0) {
        dokladny = r;
        break;
      }
      if (d < 0 && (wczesniejszy < 0 || -d < dWczesniej)) {
        wczesniejszy = r;
        dWczesniej = -d;
      }
      if (d > 0 && (pozniejszy < 0 || d < dPozniej)) {
        pozniejszy = r;
        dPozniej = d;
      }
    }
  } catch (...) {
    h->EndScrollUpdate();
    throw;
  }
  h->EndScrollUpdate();
  int wiersz = dokladny;
  if (wiersz < 0) {
    // The nearer day wins and a tie goes to the later one. For the 11th, rates on the 10th and
    // 13th give the 10th, while rates on the 10th and 12th give the 12th.
    if (wczesniejszy >= 0 && pozniejszy >= 0)
      wiersz = dWczesniej < dPozniej ? wczesniejszy : pozniejszy;
    else
      wiersz = wczesniejszy >= 0 ? wczesniejszy : pozniejszy;
  }
  // The box starts ticked even if the day has no rate yet, so a plain OK stores the proposed one.
  JestKurs = true;
  if (wiersz >= 0) {
    h->SetPosition(wiersz);
    Kurs = KursZPola(kurs);
    TMField* spread = h->FieldByName(PoleStrony(1));
    // The spread is settled before the source rate, which is worked out from it when the row has
    // none. A row without a spread keeps the currency's own.
    if (!spread->GetIsNull()) Spread = SpreadZPola(spread);
    TMField* zr = h->FieldByName(PoleStrony(0));
    KursZr = zr->GetIsNull() ? KursBezSpreadu(Kurs, Spread) : KursZPola(zr);
    NrTabeli = Trim(h->FieldByName(PoleStrony(3))->GetAsString());
  }
  OdswiezKontrolki();
  PanData->SetVisible(false);
  PanKurs->SetVisible(true);
  if (TMStatusButton* b = StatBar->FindButton("OK")) b->SetText("OK");
  AktywujKontrolke(CbJestKurs);
}

void TFmTRVKursWaluty::DaneDoKontrolki(TControl* kontrolka) {
  if (kontrolka == CbJestKurs) {
    CbJestKurs->SetChecked(JestKurs);
  } else if (kontrolka == MEdKursZr || kontrolka == MEdSpread || kontrolka == MEdKurs || kontrolka == EdNrTabeli) {
    auto* e = static_cast<TEdit*>(kontrolka);
    if (kontrolka == MEdKursZr)
      e->SetText(KursNaTekst(false, KursZr));
    else if (kontrolka == MEdKurs)
      e->SetText(KursNaTekst(false, Kurs));
    else if (kontrolka == MEdSpread)
      e->SetText(SpreadNaTekst(0, Spread));
    else
      e->SetText(NrTabeli);
    e->SetEnabled(JestKurs);
    for (TLabel* l : {LblKursZr, LblSpread, LblKurs, LblNrTabeli}) l->SetEnabled(JestKurs);
  }
  TFmTRVWDDlgBase::DaneDoKontrolki(kontrolka);
}

void TFmTRVKursWaluty::KontrolkaDoDanych(TWinControl* kontrolka) {
  if (PanKurs->GetVisible()) {
    if (kontrolka == CbJestKurs) {
      JestKurs = CbJestKurs->GetChecked();
      // The box decides whether the four editors are enabled, and DaneDoKontrolki applies that to
      // them and their labels.
      for (TControl* c : std::initializer_list<TControl*>{MEdKursZr, MEdSpread, MEdKurs, EdNrTabeli}) DaneDoKontrolki(c);
    } else if (JestKurs) {
      // A value that differs in 4 decimal places is taken; the rate or the source rate follows it.
      auto zmiana = [this](Extended x, Extended& wartosc, const std::function<void()>& przelicz, TControl* wynik) {
        if (Rowne4(x, wartosc)) return;
        wartosc = x;
        przelicz();
        DaneDoKontrolki(wynik);
      };
      // A new source rate or spread moves the effective rate, and a new effective rate moves the
      // source rate. The spread itself changes just by being typed.
      auto kursZeSpreadem = [this] { Kurs = KursZeSpreadem(KursZr, Spread); };
      if (kontrolka == MEdKursZr) {
        zmiana(KursZTekstu(Trim(MEdKursZr->GetText())), KursZr, kursZeSpreadem, MEdKurs);
      } else if (kontrolka == MEdSpread) {
        zmiana(SpreadZTekstu(Trim(MEdSpread->GetText())), Spread, kursZeSpreadem, MEdKurs);
      } else if (kontrolka == MEdKurs) {
        zmiana(KursZTekstu(Trim(MEdKurs->GetText())), Kurs, [this] { KursZr = KursBezSpreadu(Kurs, Spread); },
               MEdKursZr);
      } else if (kontrolka == EdNrTabeli) {
        // Trimmed again after the cut, which can leave a blank at the new end.
        NrTabeli = Trim(TxTools::DelCharsFrom(Trim(EdNrTabeli->GetText()), 60, 0x7fffffff));
      }
    }
  }
  TFmTRVWDDlgBase::KontrolkaDoDanych(kontrolka);
}

bool TFmTRVKursWaluty::PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) {
  // "OK" on the date step goes on to the rate step.
  if (przycisk->HasName("OK") && dozwolony && PanData->GetVisible()) {
    PokazEtapKursu();
    return true;
  }
  return PrzyciskOkAnuluj(przycisk, dozwolonyPodczasEdycji, dozwolony, [this] {
    ZapiszKurs();
    return true;
  });
}

void TFmTRVKursWaluty::ZapiszKurs() {
  TKMQuery* h = Waluta->QKursy;
  TMField* data = h->FieldByName("Data");
  // Each path out, including an exception, must reach EndUpdate, or the query would stay in its
  // update state.
  h->BeginUpdate();
  try {
    int dokladny = -1, pozniejszy = -1, dPozniej = 0;
    for (int r = 0; r < h->GetCount(); ++r) {
      h->SetPosition(r);
      // Rows without a rate for this side count here, unlike in PokazEtapKursu. Both sides share
      // one row per day, and passing over it would add a second row for the same day.
      if (data->GetIsNull()) continue;
      const int d = Dzien(data->GetAsDateTime()) - Dzien(DataKursu);
      if (d == 0) {
        dokladny = r;
        break;
      }
      if (d > 0 && (pozniejszy < 0 || d < dPozniej)) {
        pozniejszy = r;
        dPozniej = d;
      }
    }
    bool jest = true;
    bool ostatni = false;
    if (dokladny >= 0) {
      h->SetPosition(dokladny);
      ostatni = dokladny == h->GetCount() - 1;
    } else if (pozniejszy >= 0) {
      // Inserting at the nearest later day keeps the history in date order: with rows for the 1st,
      // 5th and 9th, a rate for the 7th goes in at the 9th.
      h->SetPosition(pozniejszy);
      h->Insert();
      h->FieldByName("WalId")->SetAsInteger(Waluta->GetId());
      data->SetAsDateTime(DataKursu);
    } else if (JestKurs) {
      h->Append();
      h->FieldByName("WalId")->SetAsInteger(Waluta->GetId());
      data->SetAsDateTime(DataKursu);
      ostatni = true;
    } else {
      jest = false;
    }
    if (jest && JestKurs) {
      UstawKurs(h->FieldByName(PoleStrony(0)), KursZr);
      UstawSpread(h->FieldByName(PoleStrony(1)), Spread);
      UstawKurs(h->FieldByName(PoleStrony(2)), Kurs);
      h->FieldByName(PoleStrony(3))->SetAsString(Trim(NrTabeli));
      // The last row stands for the current rate, so its values are copied to the currency. A rate
      // for an earlier day changes the history alone.
      if (ostatni) {
        if (Sprzedaz) {
          Waluta->SetSpread(Spread);
          Waluta->SetKurs(Kurs);
        } else {
          Waluta->SetSpreadZak(Spread);
          Waluta->SetKursZak(Kurs);
        }
      }
    } else if (jest) {
      // With the box cleared, the row goes if the other side has no rate in it; otherwise just
      // this side's four fields are emptied, so the other side's rate survives.
      if (h->FieldByName(Sprzedaz ? "KursZak" : "Kurs")->GetIsNull())
        h->Delete();
      else
        for (int i = 0; i < 4; ++i) h->FieldByName(PoleStrony(i))->SetNull();
    }
  } catch (...) {
    h->EndUpdate();
    throw;
  }
  h->EndUpdate();
  Waluta->DodajDateZmianyKursu(Sprzedaz, DataKursu);
}

bool EdytujKursWaluty(TDmTRVWaluta* waluta, bool sprzedaz) {
  auto dialog = std::make_unique<TFmTRVKursWaluty>(nullptr, waluta, sprzedaz);
  // The first step is prepared before the dialog is shown. The window settings are stored after a
  // cancel too, while the result is true for OK alone.
  dialog->PokazEtapDaty();
  dialog->WczytajUstawieniaOkna(kKlucz, nullptr);
  const bool ok = dialog->ShowModal() == mrOk;
  dialog->ZapiszUstawieniaOkna(kKlucz, nullptr);
  return ok;
}
