/*
 * Lays out the card of one assortment in code and moves values between its controls and the edited
 * element. A price modifier passes through two mirrored methods: Modyfikator reads its value, form
 * and kind, ZapiszModyfikator writes the value back, and WszystkieCenyOdCenyZak picks the same
 * fields in both. Its text is made and parsed by a short-lived object from NowyModyfikator.
 * CzyEdycja guards the writes to the element, while ZmianaKategorii separately opens the category
 * picker, whose result waits in the element until the card is saved.
 */
#include "goods/catalogue/Ftrvfmas.h"

#include "context/Dwykazy.h"
#include "context/Utrvmod.h"
#include "controls/Cfgparam.h"
#include "controls/Velstbtn.h"
#include "controls/Veledit.h"
#include "framework/Ftrvnowa.h"
#include "framework/Utrvform.h"
#include "goods/catalogue/Dtrvasor.h"
#include "goods/catalogue/Ftrvwyas.h"
#include "goods/classification/Dtrvlikt.h"
#include "qx7tools/Velcont.h"
#include "vcl/ui/Buttons.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/StdCtrls.h"

#include <memory>
#include <string>

namespace {

constexpr int UstawieniePrzydzialuKategorii = 61;
// The lowest byte of a TColor is red and the third one is blue, so B7 here weakens only the blue
// and gives a pale yellow.
constexpr TColor JasnozoltyRodzic = static_cast<TColor>(0xB7FFFF);  // red 255, green 255, blue 183

}  // namespace

TFmTRVFormularzAsortymentu::TFmTRVFormularzAsortymentu(TComponent* owner, TDmTRVAsortyment* asortyment)
    : TFmTRVFormularzNazwany(owner, asortyment, "Asortyment", 4) {
  SetName("FmTRVFormularzAsortymentu");
  SetClientWidth(470);
  SetClientHeight(290 + StatBar->GetHeight());

  // PrzyciskStatusu recognises this button by the name given here, so the two strings must stay
  // equal.
  DodajPrzyciskPaska(StatBar->GetButtons(), "PrzydzialKategorii", "PrzydzialKategorii", ShortCut('K', {ssCtrl}),
                     false);

  LblNazwa = NowaEtykieta(this, this, "LblNazwa", "Nazwa:", 48, 12);
  EdNazwa = NowePoleOkna(this, this, "EdNazwa", 48, 30, 414, 21);

  LblRodzic = NowaEtykieta(this, this, "LblRodzic", "W asortymencie:", 48, 60);
  EdRodzic = NowePole(this, this, "EdRodzic", 48, 78, 414, 21);
  // The parent is display only: KontrolkaDoDanych has no branch for this field, so typed text
  // would be lost.
  EdRodzic->SetReadOnly(true);
  EdRodzic->SetTabStop(false);
  EdRodzic->SetColor(JasnozoltyRodzic);
  BvRodzic = NowaKontrolka<TBevel>(this, this, "BvRodzic");
  BvRodzic->SetShape(bsTopLine);
  BvRodzic->SetBounds(8, 108, 454, 2);

  auto edytor = [this](const char* nazwa, int y) {
    auto* e = NowaKontrolka<TMEditor>(this, this, nazwa);
    e->SetBounds(300, y, 100, 21);
    e->SetAlignment(maRightBottom);
    e->SetEditLimit(10);
    e->SetTabStop(true);
    PodlaczTekstyEdytora(this, e);
    return e;
  };
  // The captions are chosen once, from the flag as it is when the form is built; they must agree
  // with the fields that Modyfikator picks by the same flag.
  const bool wgMarzy = asortyment->WszystkieCenyOdCenyZak;
  LblMarza = NowaEtykieta(this, this, "LblMarza", "Domyślna marża:", 48, 122);
  MEdMarza = edytor("MEdMarza", 120);
  LblHurtRabat = NowaEtykieta(this, this, "LblHurtRabat", wgMarzy ? "Domyślna marża hurtowa:" : "Domyślny rabat hurtowy:", 48, 148);
  MEdHurtRabat = edytor("MEdHurtRabat", 146);
  LblNocNarzut = NowaEtykieta(this, this, "LblNocNarzut", wgMarzy ? "Domyślna marża nocna:" : "Domyślny narzut nocny:", 48, 174);
  MEdNocNarzut = edytor("MEdNocNarzut", 172);

  LblPrzydzialKategorii = NowaEtykieta(this, this, "LblPrzydzialKategorii", "Przydział kategorii do tego asortymentu:", 48, 204);
  SbPrzydzialKategorii = NowaKontrolka<TSpeedButton>(this, this, "SbPrzydzialKategorii");
  SbPrzydzialKategorii->SetBounds(300, 200, 100, 23);
  SbPrzydzialKategorii->SetCaption("Ctrl+K");
  SbPrzydzialKategorii->SetTag(1);
  SbPrzydzialKategorii->OnClick = [this](TObject* s) { SbPrzydzialKategoriiClick(s); };

  LblUwaga1 = NowaEtykieta(this, this, "LblUwaga1", "Operacje narzucania marży (rabatu, narzutu) na towary z asortymentu", 8, 236);
  LblUwaga2 = NowaEtykieta(this, this, "LblUwaga2", "dawniej uruchamiane z tego okna, od wersji 7.2.111.150 są dostępne", 8, 252);
  LblUwaga3 = NowaEtykieta(this, this, "LblUwaga3", "w menu głównym programu: Towary -> Grupowe operacje na towarach.", 8, 268);

  // Read once and kept: the enabling of the button, the shortcut and the click handler use this
  // copy, so a changed setting is seen when the card is next created.
  ZmianaKategorii = Wykazy->GetParam(UstawieniePrzydzialuKategorii, true)->GetAsInteger() != 0;
}

// The cast is unchecked; it holds because the constructor accepts only a TDmTRVAsortyment and
// hands it to the base class.
TDmTRVAsortyment* TFmTRVFormularzAsortymentu::GetAsortyment() const {
  return static_cast<TDmTRVAsortyment*>(Element);
}

bool TFmTRVFormularzAsortymentu::CzyEdycja() { return CzyZmianaAsortymentow(Wykazy); }

void TFmTRVFormularzAsortymentu::UstawTytul() {
  if (Element->CzyNowy())
    SetCaption("Nowy asortyment");
  else
    SetCaption("Asortyment [" + std::to_string(Element->GetId()) + "]");
}

// Modyfikator and ZapiszModyfikator treat a control that is neither the margin nor the wholesale
// editor as the night one, so callers must pass this test first. A null control gives false.
bool TFmTRVFormularzAsortymentu::CzyModyfikator(TControl* kontrolka) const {
  return kontrolka && (kontrolka == MEdMarza || kontrolka == MEdHurtRabat || kontrolka == MEdNocNarzut);
}

// With WszystkieCenyOdCenyZak set, the wholesale and night values are margins too, so they keep
// kind 0 and the margin's form. For example, the wholesale editor gives GetHurtRabatWgMarzy with
// kind 0 when the flag is set, and GetHurtRabat with kind 1 and the discount's own form when it is
// not.
void TFmTRVFormularzAsortymentu::Modyfikator(TWinControl* kontrolka, Extended& wartosc, unsigned char& opcja,
                                              int& rodzaj) {
  TDmTRVAsortyment* a = GetAsortyment();
  const unsigned char marza = a->GetFormaMarzy() ? 1 : 0;
  rodzaj = 0;
  opcja = marza;
  if (kontrolka == MEdMarza) {
    wartosc = a->GetMarza();
  } else {
    // The wholesale discount or the night surcharge.
    const bool hurt = kontrolka == MEdHurtRabat;
    if (a->WszystkieCenyOdCenyZak) {
      wartosc = hurt ? a->GetHurtRabatWgMarzy() : a->GetNocNarzutWgMarzy();
    } else {
      wartosc = hurt ? a->GetHurtRabat() : a->GetNocNarzut();
      opcja = (hurt ? a->GetFormaRabatuHurtowego() : a->GetFormaNarzutuNocnego()) ? 1 : 0;
      rodzaj = hurt ? 1 : 2;
    }
  }
}

// The branches must match those of Modyfikator, or a value would be shown from one field and saved
// to another. Only the value is passed on, not its form.
void TFmTRVFormularzAsortymentu::ZapiszModyfikator(TWinControl* kontrolka, Extended wartosc) {
  TDmTRVAsortyment* a = GetAsortyment();
  if (kontrolka == MEdMarza)
    a->UstawMarze(wartosc);
  else if (kontrolka == MEdHurtRabat)
    a->WszystkieCenyOdCenyZak ? a->UstawHurtRabatWgMarzy(wartosc) : a->UstawHurtRabat(wartosc);
  else
    a->WszystkieCenyOdCenyZak ? a->UstawNocNarzutWgMarzy(wartosc) : a->UstawNocNarzut(wartosc);
}

namespace {

// The modifier of a kind: 0 margin, 1 wholesale discount, 2 night surcharge.
std::unique_ptr<TTRVModyfikatorBase> NowyModyfikator(int rodzaj, unsigned char opcja) {
  switch (rodzaj) {
    case 1: return std::make_unique<TTRVRabatHurtowy>(opcja);
    case 2: return std::make_unique<TTRVNarzutNocny>(opcja);
    // The default branch serves kind 0, the margin, and would also take an unknown kind.
    default: return std::make_unique<TTRVMarza>(opcja);
  }
}

}  // namespace

void TFmTRVFormularzAsortymentu::GetTekstKontrolki(AnsiString& tekst, TWinControl* kontrolka, bool doWyswietlenia) {
  if (CzyModyfikator(kontrolka)) {
    Extended w = 0;
    unsigned char opcja = 0;
    int rodzaj = 0;
    Modyfikator(kontrolka, w, opcja, rodzaj);
    auto m = NowyModyfikator(rodzaj, opcja);
    m->SetWartosc(w);
    // The text for editing is also the one KontrolkaDoDanych compares with, so it has to show a
    // zero; only the display text leaves zero blank and uses the two-place form.
    if (!doWyswietlenia)
      tekst = m->GetTekst();
    else
      tekst = m->GetWartosc() == 0 ? AnsiString() : m->GetTekstDwaMiejsca();
    return;
  }
  TFmTRVFormularzElementu::GetTekstKontrolki(tekst, kontrolka, doWyswietlenia);
}

void TFmTRVFormularzAsortymentu::KontrolkaDoDanych(TWinControl* kontrolka) {
  if (CzyEdycja()) {
    if (kontrolka == EdNazwa) {
      GetAsortyment()->UstawNazwe(EdNazwa->GetText());
    } else if (CzyModyfikator(kontrolka)) {
      AnsiString biezacy;
      GetTekstKontrolki(biezacy, kontrolka, false);
      const AnsiString tekst = static_cast<TMEditor*>(kontrolka)->GetText();
      // Equal texts mean that the user changed nothing. Skipping them keeps the stored value from
      // being replaced by one parsed back from its own text.
      if (tekst != biezacy) {
        Extended w = 0;
        unsigned char opcja = 0;
        int rodzaj = 0;
        Modyfikator(kontrolka, w, opcja, rodzaj);
        // A cleared or blank editor means zero and bypasses the parser.
        if (Trim(tekst).empty()) {
          ZapiszModyfikator(kontrolka, 0);
        } else {
          // The text is parsed by a modifier of the same kind and form that produced it, so it is
          // read the way it was shown.
          auto m = NowyModyfikator(rodzaj, opcja);
          m->SetTekst(tekst);
          ZapiszModyfikator(kontrolka, m->GetWartosc());
        }
      }
    }
  }
  TFmTRVFormularzElementu::KontrolkaDoDanych(kontrolka);
}

void TFmTRVFormularzAsortymentu::DaneDoKontrolki(TControl* kontrolka) {
  TDmTRVAsortyment* a = GetAsortyment();
  const bool edycja = CzyEdycja();
  if (kontrolka == EdRodzic) {
    // A negative parent marks a main assortment: the field is hidden and the label alone says so,
    // in the future tense for a new one.
    if (a->GetRodzic() < 0) {
      EdRodzic->SetText("");
      EdRodzic->SetVisible(false);
      LblRodzic->SetCaption(a->CzyNowy() ? "To będzie jeden z głównych asortymentów."
                                         : "To jest jeden z głównych asortymentów.");
    } else {
      EdRodzic->SetText(a->GetNazwaRodzica());
      EdRodzic->SetVisible(true);
      LblRodzic->SetCaption("W asortymencie:");
    }
    EdRodzic->SetEnabled(edycja);
  } else if (kontrolka == EdNazwa) {
    EdNazwa->SetText(a->GetNazwa());
    EdNazwa->SetEnabled(edycja);
    // The category controls are refreshed along with the name. They depend on the setting and not
    // on the edit right, so the button also works for a user who may only look.
    LblPrzydzialKategorii->SetEnabled(ZmianaKategorii);
    SbPrzydzialKategorii->SetEnabled(ZmianaKategorii);
  } else if (CzyModyfikator(kontrolka)) {
    auto* e = static_cast<TMEditor*>(kontrolka);
    AnsiString tekst;
    GetTekstKontrolki(tekst, e, false);
    e->SetText(tekst);
    e->SetEnabled(edycja);
    // Taking the form's font first removes the grey left by an earlier refresh; otherwise an
    // editor would stay grey after editing became possible.
    e->GetFont()->Assign(GetFont());
    if (!edycja) e->GetFont()->SetColor(clGrayText);
    e->Invalidate();
  }
  TFmTRVFormularzElementu::DaneDoKontrolki(kontrolka);
}

bool TFmTRVFormularzAsortymentu::PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji,
                                                 bool dozwolony) {
  if (przycisk->HasName("PrzydzialKategorii")) {
    // This path asks for the edit right as well, unlike a direct click on the button, which needs
    // only the setting.
    if (!dozwolony || !CzyEdycja() || !ZmianaKategorii) return false;
    KliknijPrzycisk(SbPrzydzialKategorii);
    return true;
  }
  return TFmTRVFormularzElementu::PrzyciskStatusu(przycisk, dozwolonyPodczasEdycji, dozwolony);
}

void TFmTRVFormularzAsortymentu::SbPrzydzialKategoriiClick(TObject*) {
  if (!ZmianaKategorii) return;
  TDataModulePtr<TDmTRVListaKategorii> lista = MakeDataModule<TDmTRVListaKategorii>(nullptr, Wykazy, false);
  TTRVPrzydzialKategoriiDoAsortymentu* przydzial = GetAsortyment()->GetPrzydzialKategorii();
  TVelSetOfIntegers stare, wybrane;
  przydzial->PobierzKategorie(&stare);
  // The picker works on a copy, so the old set remains for the comparison below.
  wybrane.CopySet(&stare);
  if (!lista->WybierzWiele(&wybrane, true)) return;
  // Sets of equal size differ only if some old member is missing from the new one. From {1, 2} to
  // {1, 3} the counts match, but 2 is not found, so the change is noticed.
  bool rozne = stare.GetCount() != wybrane.GetCount();
  for (int i = 0; !rozne && i < stare.GetCount(); ++i) rozne = !wybrane.Contains(stare.GetValues(i));
  if (!rozne) return;
  // Without the edit right the picked set is dropped and the user is told that the list was only
  // for viewing.
  if (CzyEdycja()) {
    przydzial->UstawKategorie(&wybrane);
    Application->MessageBox("Zmodyfikowano przydział kategorii do asortymentu.\r\n"
                            "Zmiany zostaną zapisane do bazy dopiero po zatwierdzeniu karty asortymentu.\r\n",
                            "Zmiany jeszcze nie zatwierdzone", MB_OK | MB_ICONINFORMATION);
  } else {
    Application->MessageBox("Nie modyfikowano przydziału kategorii do asortymentu.\r\n"
                            "Lista kategorii była wyświetlona tylko do wglądu.",
                            "Brak uprawnień", MB_OK | MB_ICONINFORMATION);
  }
}
