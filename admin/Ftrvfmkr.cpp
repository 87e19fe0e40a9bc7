/*
 * Builds the country form and moves data between its controls and the TDmTRVKraj element, which
 * holds all the edits. DaneDoKontrolki fills one control from the element and KontrolkaDoDanych
 * writes the name or code back. The currency goes into the element from SbWalutaClick and the
 * rates from GrStawkiAcceptText. The rates grid stores nothing: its callbacks ask the element at
 * each paint, so after a change of the rate list the row count is set again and the wanted row is
 * chosen through a posted message.
 */
#include "admin/Ftrvfmkr.h"

#include "admin/Dtrvkraj.h"
#include "admin/Dtrvliwa.h"
#include "admin/Dtrvwal.h"
#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "controls/Msection.h"
#include "controls/Umheader.h"
#include "controls/Velgrid.h"
#include "controls/Velstbtn.h"
#include "framework/Utrvform.h"
#include "framework/Utrvvat.h"
#include "vcl/ui/Buttons.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/StdCtrls.h"

#include <algorithm>
#include <string>

TFmTRVFormularzKraju::TFmTRVFormularzKraju(TComponent* owner, TDmTRVKraj* kraj) : TFmTRVFormularzElementu(owner, kraj) {
  SetName("FmTRVFormularzKraju");
  SetClientWidth(420);
  SetClientHeight(380);
  LblNazwa = NowaEtykietaPola(this, this, "LblNazwa", "Nazwa:", 52, 10);
  EdNazwa = NowePole(this, this, "EdNazwa", 110, 10, 300, 23, 60);
  LblKod = NowaEtykietaPola(this, this, "LblKod", "Kod:", 52, 40);
  EdKod = NowePole(this, this, "EdKod", 110, 40, 100, 23, 10);
  LblWaluta = NowaEtykietaPola(this, this, "LblWaluta", "Waluta:", 52, 70);
  PanWaluta = NowyPanel(this, this, "PanWaluta", alNone, bvNone);
  PanWaluta->SetBounds(110, 70, 300, 23);
  EdWaluta = NowePole(this, PanWaluta, "EdWaluta", 0, 0, 274, 23, 0);
  EdWaluta->SetReadOnly(true);
  SbWaluta = new TSpeedButton(this);
  SbWaluta->SetName("SbWaluta");
  SbWaluta->SetParent(PanWaluta);
  SbWaluta->SetBounds(276, 0, 24, 23);
  SbWaluta->SetCaption("...");
  SbWaluta->SetHint("Wybór waluty kraju");
  SbWaluta->SetShowHint(true);
  SbWaluta->OnClick = [this](TObject* s) { SbWalutaClick(s); };

  PanDolny = NowyPanel(this, this, "PanDolny", alNone, bvNone);
  // The panel takes the height the status bar leaves, so the client height has to be set before.
  // With a bar of 20 it is 380 - 104 - 20 - 6 = 250.
  PanDolny->SetBounds(8, 104, 404, GetClientHeight() - 104 - StatBar->GetHeight() - 6);
  LblStawki = NowaEtykietaPola(this, PanDolny, "LblStawki", "Stawki VAT w tym kraju:", 0, 0);
  HdStawki = NowyNaglowek(this, PanDolny, "HdStawki", alNone);
  HdStawki->SetFloatingTitles(true);
  HdStawki->SetBounds(0, 26, 200, 22);
  DodajSekcje(HdStawki, "Stawka", "Stawka podatku", 180, maRightBottom, false);
  GrStawki = NowaSiatka<TMTextGrid>(this, PanDolny, "GrStawki", alNone);
  // The grid starts at 48, just under the header (26 + 22), and takes the rest of the panel.
  GrStawki->SetBounds(0, 48, 200, PanDolny->GetHeight() - 48);
  GrStawki->SetTabStop(true);
  GrStawki->SetHeader(HdStawki);
  GrStawki->OnGetText = [this](TMCustomGrid* g, int c, int r, AnsiString& t) { GrStawkiGetText(g, c, r, t); };
  GrStawki->OnGetEditText = [this](TMCustomGrid* g, int c, int r, AnsiString& t) { GrStawkiGetEditText(g, c, r, t); };
  GrStawki->OnGetEditStyle = [this](TMCustomGrid* g, int c, int r, TMEditStyle& es, bool& a) {
    GrStawkiGetEditStyle(g, c, r, es, a);
  };
  GrStawki->OnGetAlignment = [this](TMCustomGrid* g, int c, int r, TMAlignment& al) { GrStawkiGetAlignment(g, c, r, al); };
  GrStawki->OnAcceptText = [this](TMCustomGrid* g, int c, int r, const AnsiString v, int i) {
    GrStawkiAcceptText(g, c, r, v, i);
  };
  SetActiveControl(EdNazwa);
}

// The list is created without an owner, so the form has to free it itself.
TFmTRVFormularzKraju::~TFmTRVFormularzKraju() { FreeDataModule(ListaWalut); }

// The cast is unchecked and relies on the constructor, which takes nothing but a TDmTRVKraj.
TDmTRVKraj* TFmTRVFormularzKraju::GetKraj() { return static_cast<TDmTRVKraj*>(Element); }

bool TFmTRVFormularzKraju::CzyEdycja() { return CzyPrawoEdycjiWalut(Wykazy); }

void TFmTRVFormularzKraju::GetIkony(int& ikona1, int& ikona2) {
  ikona1 = -1;
  ikona2 = -1;
}

void TFmTRVFormularzKraju::UstawTytul() {
  SetCaption(GetKraj()->CzyNowy() ? AnsiString("Nowy kraj") : "Kraj [" + std::to_string(GetKraj()->GetId()) + "]");
}

// Only the name and the code are taken here; without the editing right nothing is written, but the
// base class still gets the call.
void TFmTRVFormularzKraju::KontrolkaDoDanych(TWinControl* kontrolka) {
  if (CzyEdycja()) {
    if (kontrolka == EdNazwa)
      GetKraj()->SetNazwa(EdNazwa->GetText());
    else if (kontrolka == EdKod)
      GetKraj()->SetKod(EdKod->GetText());
  }
  TFmTRVFormularzElementu::KontrolkaDoDanych(kontrolka);
}

void TFmTRVFormularzKraju::DaneDoKontrolki(TControl* kontrolka) {
  TDmTRVKraj* k = GetKraj();
  const bool edycja = CzyEdycja();
  if (kontrolka == EdNazwa) {
    EdNazwa->SetText(k->GetNazwa());
    EdNazwa->SetEnabled(edycja);
  } else if (kontrolka == EdKod) {
    EdKod->SetText(k->GetKod());
    EdKod->SetEnabled(edycja);
  } else if (kontrolka == EdWaluta) {
    AnsiString nazwa;
    // A negative id stands for no currency and leaves the field empty.
    if (k->GetWalId() >= 0) {
      try {
        auto waluta = MakeDataModule<TDmTRVWaluta>(nullptr, Wykazy);
        waluta->Wczytaj(k->GetWalId());
        nazwa = waluta->GetNazwa();
      } catch (...) {
        nazwa = "???";
      }
    }
    EdWaluta->SetText(nazwa);
    EdWaluta->SetEnabled(edycja);
    SbWaluta->SetEnabled(edycja);
    EdWaluta->SetReadOnly(true);
  } else if (kontrolka == GrStawki) {
    GrStawki->SetMode(edycja ? mgmPreferEdit : mgmNormal);
    // With the right to edit there is one row more than rates, for "<nowa>": 3 rates give 4 rows,
    // or 3 when read-only.
    GrStawki->SetRows(k->GetIloscStawek() + (edycja ? 1 : 0));
    GrStawki->InvalidateColEx(0);
  }
  TFmTRVFormularzElementu::DaneDoKontrolki(kontrolka);
}

void TFmTRVFormularzKraju::EnterWKontrolce(TWinControl* kontrolka, bool& przejdzDalej, bool ctrlEnter) {
  if (kontrolka == EdWaluta && CzyEdycja()) {
    // Enter opens the currency pick; the focus moves on only if the click succeeded and Ctrl was
    // not held.
    przejdzDalej = KliknijPrzycisk(SbWaluta) && !ctrlEnter;
    return;
  }
  if (kontrolka == GrStawki) {
    przejdzDalej = false;
    GrStawki->HideEditorGoForward();
    return;
  }
  TFmTRVFormularzElementu::EnterWKontrolce(kontrolka, przejdzDalej, ctrlEnter);
}

void TFmTRVFormularzKraju::SbWalutaClick(TObject*) {
  // The Tag is cleared first, so a refused or cancelled pick leaves 0.
  SbWaluta->SetTag(0);
  if (!CzyEdycja()) return;
  AktywujKontrolke(EdWaluta);
  if (!ListaWalut) ListaWalut = CreateDataModule<TDmTRVListaWalut>(nullptr, false, Wykazy);
  // The list is told the country's present currency before it opens.
  ListaWalut->PozycjaKlucz2 = GetKraj()->GetWalId();
  int indeks = -1;
  int id = -1;
  if (ListaWalut->Wybierz(&indeks, &id) && id >= 0) {
    GetKraj()->SetWalId(id);
    DaneDoKontrolki(EdWaluta);
    SbWaluta->SetTag(1);
  }
}

void TFmTRVFormularzKraju::PokazWierszStawki(int wiersz) { PostMessage(this, WM_POKAZ_WIERSZ_STAWKI, 0, wiersz); }

void TFmTRVFormularzKraju::Dispatch(TMessage& Message) {
  if (Message.Msg == WM_POKAZ_WIERSZ_STAWKI) {
    Message.Result = 0;
    // The message arrives later, when the grid may have fewer rows, so the row is clamped: row 5
    // in a grid of 4 rows becomes 3, and an empty grid gives 0.
    const int wiersz = std::clamp(static_cast<int>(Message.LParam), 0, std::max(GrStawki->GetRows() - 1, 0));
    GrStawki->SetSelRow(wiersz);
    return;
  }
  TFmTRVFormularzElementu::Dispatch(Message);
}

void TFmTRVFormularzKraju::GrStawkiGetText(TMCustomGrid*, int ACol, int ARow, AnsiString& Txt) {
  const int n = GetKraj()->GetIloscStawek();
  if (ACol != 0 || ARow < 0 || ARow > n) return;
  Txt = ARow == n ? AnsiString("<nowa>") : StawkaVatNaTekst(GetKraj()->GetStawka(ARow), true);
}

void TFmTRVFormularzKraju::GrStawkiGetEditText(TMCustomGrid*, int ACol, int ARow, AnsiString& Txt) {
  // For "<nowa>" the text is left untouched, so the placeholder is not offered for editing.
  if (ACol == 0 && ARow >= 0 && ARow < GetKraj()->GetIloscStawek())
    Txt = StawkaVatNaTekst(GetKraj()->GetStawka(ARow), false);
}

void TFmTRVFormularzKraju::GrStawkiGetEditStyle(TMCustomGrid*, int ACol, int ARow, TMEditStyle& EditStyle,
                                                bool& AllowEdit) {
  EditStyle = mesStatic;
  AllowEdit = false;
  // The row equal to the number of rates is allowed on purpose: it is "<nowa>".
  if (ACol == 0 && ARow >= 0 && ARow <= GetKraj()->GetIloscStawek() && CzyEdycja()) {
    EditStyle = mesEdit;
    AllowEdit = true;
  }
}

void TFmTRVFormularzKraju::GrStawkiGetAlignment(TMCustomGrid*, int, int ARow, TMAlignment& Al) {
  if (ARow == GetKraj()->GetIloscStawek()) Al = maCenter;
}

void TFmTRVFormularzKraju::GrStawkiAcceptText(TMCustomGrid*, int ACol, int ARow, const AnsiString Value, int) {
  TDmTRVKraj* k = GetKraj();
  const int n = k->GetIloscStawek();
  if (!CzyEdycja() || ACol != 0 || ARow < 0 || ARow > n) return;
  const AnsiString tekst = Trim(Value);
  // Clearing an existing rate deletes it; on "<nowa>" an empty text changes nothing.
  if (tekst.empty()) {
    if (ARow < n) {
      k->UsunStawke(ARow);
      DaneDoKontrolki(GrStawki);
      UstawStan();
      PokazWierszStawki(ARow);
    }
    return;
  }
  const StawkaVat stawka = StawkaVatZTekstu(tekst, Wykazy->GetParam(52, true)->GetAsInteger() != 0);
  // This has to stand before the duplicate search, which would otherwise find the row's own
  // unchanged rate and report it as a duplicate.
  if (ARow < n && k->GetStawka(ARow) == stawka) return;
  for (int i = 0; i < n; ++i)
    if (k->GetStawka(i) == stawka) {
      Application->MessageBox("Lista zawiera już tą stawkę", "Stawki VAT kraju", MB_OK | MB_ICONINFORMATION);
      return;
    }
  if (ARow == n) {
    k->DodajStawke(stawka);
    DaneDoKontrolki(GrStawki);
    UstawStan();
    // The selection follows "<nowa>" so that rates can be typed one after another: with 3 rates
    // the new one is typed in row 3, and "<nowa>" is then row 4.
    PokazWierszStawki(ARow + 1);
    return;
  }
  // A change is a removal and an addition, so the rate may end up in another row; the loop below
  // looks it up instead of assuming ARow.
  k->UsunStawke(ARow);
  k->DodajStawke(stawka);
  DaneDoKontrolki(GrStawki);
  UstawStan();
  int wiersz = 0;
  for (int i = 0; i < k->GetIloscStawek(); ++i)
    if (k->GetStawka(i) == stawka) wiersz = i;
  PokazWierszStawki(wiersz);
}
