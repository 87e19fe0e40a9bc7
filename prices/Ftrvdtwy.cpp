/*
 * Lets the user choose between an extra discount and one of four price levels, and returns the
 * choice as a kind and a value. WybierzRabatLubStalaCene sets what is allowed, fills the controls,
 * runs the window and reads the result from the option button, Rabat and PoziomCen. Clicks,
 * shortcuts and entering a field all change the option buttons, and WybierzOpcje settles them
 * against the allowed options. The last part hands this dialog and ready-made goods lists to the
 * customer price list as a set of functions.
 */
#include "prices/Ftrvdtwy.h"

#include "contractors/Ftrvkont.h"
#include "controls/Velstbtn.h"
#include "goods/windows/Dtrvlitw.h"
#include "qx7tools/Velcont.h"
#include "vcl/core/DataModule.h"
#include "framework/Utrvform.h"
#include "framework/Utrvipcw.h"
#include "framework/Utrvwder.h"
#include "qx7tools/Txftools.h"
#include "vcl/ui/StdCtrls.h"

#include <memory>
#include <string>

TFmTRVDodajTowaryDoWybranych::TFmTRVDodajTowaryDoWybranych(TComponent* owner) : TFmTRVWDDlgBase(owner) {
  SetName("FmTRVDodajTowaryDoWybranych");
  SetCaption("Dodawanie towarów do wybranych");
  SetBorderStyle(bsSingle);
  SetBorderIcons({biSystemMenu});
  SetClientWidth(360);
  SetClientHeight(118);

  DodajOkIAnuluj("OK", "Anuluj", "F2, Enter");
  StatBar->GetButtons()->AddRows(
      {{"Rabat", "Rabat", ShortCut('R', {ssCtrl}), "", false}, {"Cena", "Cena", ShortCut('S', {ssCtrl}), "", false}});

  // An option button of the row at y, out of the tab order.
  auto opcja = [this](const char* nazwa, const char* napis, int y) {
    auto* r = new TRadioButton(this);
    r->SetName(nazwa);
    r->SetParent(this);
    r->SetBounds(56, y, 170, 21);
    r->SetCaption(napis);
    r->SetTabStop(false);
    return r;
  };
  LblOpis = NowaEtykieta(this, this, "LblOpis", "", 8, 8, 340);
  LblRabatSkrot = NowaEtykieta(this, this, "LblRabatSkrot", "Ctrl+R", 8, 36);
  RbRabat = opcja("RbRabat", "dodatkowy rabat:", 34);
  MEdRabat = NowePole(this, this, "MEdRabat", 230, 34, 120, 21);
  LblCenaSkrot = NowaEtykieta(this, this, "LblCenaSkrot", "Ctrl+S", 8, 66);
  RbCena = opcja("RbCena", "stałą cenę, domyślnie:", 64);
  CbCena = new TComboBox(this);
  CbCena->SetName("CbCena");
  CbCena->SetParent(this);
  CbCena->SetBounds(230, 64, 120, 21);
  CbCena->SetStyle(csDropDownList);
  for (const char* poziom : {"detaliczna", "hurtowa", "nocna", "dodatkowa"}) CbCena->GetItems()->Add(poziom);

  RbRabat->OnClick = [this](TObject*) { WybierzOpcje(); };
  RbCena->OnClick = [this](TObject*) { WybierzOpcje(); };
  // Moving into the discount field picks its option too, so the user needn't click the button
  // first. The price list below does the same.
  MEdRabat->OnEnter = [this](TObject*) {
    if (RabatDozwolony && !RbRabat->GetChecked()) RbRabat->SetChecked(true);
  };
  CbCena->OnEnter = [this](TObject*) {
    if (CenaDozwolona && !RbCena->GetChecked()) RbCena->SetChecked(true);
  };
}

void TFmTRVDodajTowaryDoWybranych::UstawStan() {
  LblRabatSkrot->SetEnabled(RabatDozwolony);
  RbRabat->SetEnabled(RabatDozwolony);
  MEdRabat->SetEnabled(RabatDozwolony);
  LblCenaSkrot->SetEnabled(CenaDozwolona);
  RbCena->SetEnabled(CenaDozwolona);
  CbCena->SetEnabled(CenaDozwolona);
  TFmTRVWDDlgBase::UstawStan();
}

void TFmTRVDodajTowaryDoWybranych::WybierzOpcje() {
  // Setting the buttons below can call their OnClick, which leads back here; the flag ends that
  // inner call.
  if (wybieranie_) return;
  wybieranie_ = true;
  // If both options are allowed, the discount button decides. If only one is allowed, that one
  // wins whatever was clicked, so a forbidden option can't stay chosen.
  const bool rabat = RabatDozwolony && (!CenaDozwolona || RbRabat->GetChecked());
  RbRabat->SetChecked(rabat);
  RbCena->SetChecked(!rabat);
  wybieranie_ = false;
  if (rabat)
    SetActiveControl(MEdRabat);
  else
    SetActiveControl(CbCena);
}

void TFmTRVDodajTowaryDoWybranych::GetTekstKontrolki(AnsiString& tekst, TWinControl* kontrolka,
                                                     bool doWyswietlenia) {
  if (kontrolka == MEdRabat) {
    // Rabat holds a fraction and the user sees percent, so 0.05 becomes 5. For display a percent
    // sign is added and zero gives an empty field; for editing the bare number is given.
    const Extended procent = Rabat.GetWartosc() * 100;
    if (doWyswietlenia)
      tekst = Rabat.GetWartosc() > 0 ? LiczbaDlaUzytkownika(TxfTools::ToString(procent, 0, 2)) + " %" : AnsiString();
    else
      tekst = TxfTools::ToString(procent, 0, 2);
    return;
  }
  TFmTRVWDDlgBase::GetTekstKontrolki(tekst, kontrolka, doWyswietlenia);
}

void TFmTRVDodajTowaryDoWybranych::KontrolkaDoDanych(TWinControl* kontrolka) {
  if (kontrolka == MEdRabat) {
    AnsiString tekst = Trim(MEdRabat->GetText());
    // The displayed text ends with a percent sign, so it has to be accepted back: "5 %" is cut to
    // "5" and stored as 0.05.
    if (!tekst.empty() && tekst.back() == '%') tekst = Trim(tekst.substr(0, tekst.size() - 1));
    if (tekst.empty()) {
      // An empty field is a valid zero here; the check behind OK is what refuses a zero discount.
      Rabat.SetWartosc(0);
      return;
    }
    TxfTools liczba;
    try {
      liczba.FromString(tekst, 2, true);
    } catch (const EConvertError&) {
      throw ETRVWDError(2402, tekst);
    }
    Extended x = liczba.Value() / 100;
    // A number that can be read but not fitted to the discount limits gives the same message as an
    // unreadable one, and Rabat keeps its former value.
    if (!Rabat.DopasujDoGranic(x)) throw ETRVWDError(2402, tekst);
    Rabat.SetWartosc(x);
    return;
  }
  if (kontrolka == CbCena) {
    const int i = CbCena->GetItemIndex();
    // List items count from 0 and price levels from 1, so the third item gives level 3. With
    // nothing selected the level becomes 1.
    PoziomCen = static_cast<std::uint8_t>(i >= 0 && i <= 3 ? i + 1 : 1);
    return;
  }
  TFmTRVWDDlgBase::KontrolkaDoDanych(kontrolka);
}

void TFmTRVDodajTowaryDoWybranych::EnterWKontrolce(TWinControl* kontrolka, bool& przejdzDalej, bool ctrlEnter) {
  if (kontrolka == MEdRabat || kontrolka == CbCena) {
    // These fields are the last step of the dialog, so Enter presses OK instead of moving on.
    // Ctrl+Enter does nothing in them.
    przejdzDalej = false;
    if (!ctrlEnter && StatBar)
      if (TMStatusButton* ok = StatBar->FindButton("OK")) ok->DoClick();
    return;
  }
  TFmTRVWDDlgBase::EnterWKontrolce(kontrolka, przejdzDalej, ctrlEnter);
}

void TFmTRVDodajTowaryDoWybranych::DaneDoKontrolki(TControl* kontrolka) {
  if (kontrolka == MEdRabat) {
    AnsiString tekst;
    GetTekstKontrolki(tekst, MEdRabat, true);
    MEdRabat->SetText(tekst);
    return;
  }
  if (kontrolka == CbCena) {
    // With fixed prices forbidden the list shows no selection instead of a level that can't be
    // used.
    CbCena->SetItemIndex(CenaDozwolona ? PoziomCen - 1 : -1);
    return;
  }
  TFmTRVWDDlgBase::DaneDoKontrolki(kontrolka);
}

bool TFmTRVDodajTowaryDoWybranych::PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji,
                                                   bool dozwolony) {
  if (przycisk->HasName("Rabat") || przycisk->HasName("Cena")) {
    if (!dozwolony) return false;
    const bool rabat = przycisk->HasName("Rabat");
    (rabat ? RbRabat : RbCena)->SetChecked(true);
    (rabat ? RbCena : RbRabat)->SetChecked(false);
    // Settling afterwards makes the shortcut obey the rules: Ctrl+S while only the discount is
    // allowed ends on the discount again.
    WybierzOpcje();
    return true;
  }
  return PrzyciskOkAnuluj(przycisk, dozwolonyPodczasEdycji, dozwolony, [this] {
    // OK needs a usable choice: a discount above zero, or the price option with a level from 1 to
    // 4.
    const bool rabat = RbRabat->GetChecked();
    return (rabat && Rabat.GetWartosc() > 0) || (!rabat && RbCena->GetChecked() && PoziomCen >= 1 && PoziomCen <= 4);
  });
}

bool WybierzRabatLubStalaCene(std::uint8_t& rodzaj, Extended& wartosc, int ileTowarow, bool rabatDozwolony,
                              bool cenaDozwolona) {
  if (!rabatDozwolony && !cenaDozwolona) return false;
  auto okno = std::make_unique<TFmTRVDodajTowaryDoWybranych>(nullptr);
  // Both flags must be set before UstawStan and OdswiezKontrolki, which enable the controls and
  // fill the price list by them.
  okno->RabatDozwolony = rabatDozwolony;
  okno->CenaDozwolona = cenaDozwolona;
  const AnsiString klucz = "Okna\\WybraneTowary";
  okno->WczytajUstawieniaOkna(klucz, nullptr);
  okno->LblOpis->SetCaption(ileTowarow == 1 ? AnsiString("Dla wybranego towaru ustaw:")
                                            : "Dla wybranych " + std::to_string(ileTowarow) + " towarów ustaw:");
  okno->RbRabat->SetChecked(rabatDozwolony);
  okno->RbCena->SetChecked(!rabatDozwolony);
  okno->UstawStan();
  okno->OdswiezKontrolki();
  okno->SetActiveControl(rabatDozwolony ? static_cast<TWinControl*>(okno->MEdRabat) : okno->CbCena);
  const bool ok = okno->ShowModal() == mrOk;
  // The window settings are saved after Cancel as well; rodzaj and wartosc change only after OK.
  okno->ZapiszUstawieniaOkna(klucz, nullptr);
  if (ok) {
    if (okno->RbRabat->GetChecked()) {
      rodzaj = 5;
      wartosc = okno->Rabat.GetWartosc();
    } else {
      rodzaj = okno->PoziomCen;
      wartosc = 0;
    }
  }
  return ok;
}

namespace {

// A goods list of goods and services by name with the four sale prices.
TDmTRVListaTowarow* ListaCennika(TDmTRVWDWykazy* wykazy, std::uint8_t status) {
  // The list has no owner, so whoever receives it must delete it.
  auto* l = CreateDataModule<TDmTRVListaTowarow>(nullptr, wykazy, false);
  l->StatusFiltru = status;
  // Goods (type 0) and services (type 2).
  l->TypyTowarow = TTRVTypyTowarow(0x5);
  // The mask 0x5 is 1 + 4, bits 0 and 2; the types offered are the same as those chosen.
  l->TypyDostepne = TTRVTypyTowarow(0x5);
  for (int kod = 28; kod <= 35; ++kod) l->KolumnyDoWyliczenia.set(kod);
  l->UstawSortowanie("Nazwa");
  l->UstawRosnaco(true);
  return l;
}

}  // namespace

void ZainstalujCennikKontrahenta() {
  TTRVUslugiCennika u;
  u.ListaTowarow = [](TDmTRVWDWykazy* wykazy, TVelSetOfIntegers* towary) -> TDmTRVListaElementow* {
    TDmTRVListaTowarow* l = ListaCennika(wykazy, 10);
    l->TowaryDozwolone = towary;
    return l;
  };
  // The casts here and below hold because both functions that create a list for this price list
  // return a TDmTRVListaTowarow.
  u.CenyBrutto = [](TDmTRVListaElementow* l) { return static_cast<TDmTRVListaTowarow*>(l)->CenyBrutto; };
  u.Stawka = [](TDmTRVListaElementow* l) { return static_cast<TDmTRVListaTowarow*>(l)->GetStawkaVat(); };
  u.ListaWyboru = [](TDmTRVWDWykazy* wykazy) -> TDmTRVListaElementow* { return ListaCennika(wykazy, 0); };
  u.FiltryWyboru = [](TDmTRVListaElementow* l, int producent, TVelSetOfIntegers* wykluczone) {
    auto* t = static_cast<TDmTRVListaTowarow*>(l);
    t->ProducentFiltru = producent;
    t->TowaryWykluczone = wykluczone;
  };
  u.TowaryZBlokadaCen = [](TDmTRVWDWykazy* wykazy, TVelSetOfIntegers* towary) {
    TowaryZBlokadaCenSprzedazy(wykazy, towary, nullptr);
  };
  u.RabatLubStalaCena = [](std::uint8_t& rodzaj, Extended& wartosc, int ile, bool rabaty, bool ceny) {
    return WybierzRabatLubStalaCene(rodzaj, wartosc, ile, rabaty, ceny);
  };
  UstawUslugiCennika(std::move(u));
}
