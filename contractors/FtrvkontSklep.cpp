// TFmTRVFormularzKontrahenta: the producer, shop and logistics tabs, the
// shop's warehouse and the country, the additional addresses and the
// shipment kinds and couriers.
#include "contractors/Ftrvkont.h"

#include "context/Dwykazy.h"
#include "context/Utrvdlog.h"
#include "contractors/Dtrvkont.h"
#include "controls/Cfgparam.h"
#include "controls/Trvcbox.h"
#include "controls/Veledit.h"
#include "framework/Dtrvelem.h"
#include "framework/Dtrvlist.h"
#include "framework/Utrvipcw.h"
#include "framework/Utrvobrz.h"
#include "qx7tools/Tdttools.h"
#include "qx7tools/Txtools.h"
#include "vcl/core/DataModule.h"
#include "vcl/core/Utf8.h"
#include "vcl/ui/Buttons.h"
#include "vcl/ui/ComCtrls.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/Graphics.h"
#include "vcl/ui/ImgList.h"

#include <QImage>
#include "vcl/ui/StdCtrls.h"

#include <cmath>
#include <initializer_list>
#include <utility>

namespace {

constexpr int kMaxAdresow = kMaxAdresowDodatkowych;
// Address fields are numbered from 1 to this count. Removing an address copies and then clears
// exactly these fields, so a field numbered above it would stay behind at the old position.
constexpr int kPolAdresu = 20;

// The hooks live in a function-local static, built at the first call, so they can be set before
// any form exists and from code that runs early. All forms share this one set; the warehouse and
// the country below work the same way.
TTRVTowaryKontrahenta& TowaryKontrahenta() {
  static TTRVTowaryKontrahenta towary;
  return towary;
}

TTRVPowiazanieKontrahenta& MagazynKontrahenta() {
  static TTRVPowiazanieKontrahenta magazyn;
  return magazyn;
}

TTRVPowiazanieKontrahenta& KrajKontrahenta() {
  static TTRVPowiazanieKontrahenta kraj;
  return kraj;
}

// The integer of a trimmed text; domyslna when it is no number.
int Liczba(const AnsiString& tekst, int domyslna) { return StrToIntDef(Trim(tekst), domyslna); }

// A 16 x 16 image on a transparent face: a cross (delete) or a plus (add),
// grey or, beside the focused combo box, coloured.
void DodajObraz(TImageList* lista, bool dodaj, TColor kolor) {
  // The whole square is first filled with fuchsia, the colour that AddMasked then makes
  // transparent, so only the two strokes remain visible. A stroke colour of clFuchsia would vanish
  // with the background.
  TBitmap obraz;
  obraz.SetSize(16, 16);
  TCanvas* c = obraz.GetCanvas();
  c->GetBrush()->SetColor(clFuchsia);
  c->FillRect(TRect(0, 0, 16, 16));
  c->GetPen()->SetColor(kolor);
  c->GetPen()->SetWidth(2);
  if (dodaj) {
    c->MoveTo(8, 3);
    c->LineTo(8, 13);
    c->MoveTo(3, 8);
    c->LineTo(13, 8);
  } else {
    c->MoveTo(4, 4);
    c->LineTo(12, 12);
    c->MoveTo(12, 4);
    c->LineTo(4, 12);
  }
  lista->AddMasked(&obraz, clFuchsia);
}

}  // namespace

// Installs a new set of hooks and hands back the one it replaces, so a caller can put the old set
// back later. The click handlers read the set at each click, so a change also reaches a form that
// is already open.
TTRVTowaryKontrahenta UstawTowaryKontrahenta(TTRVTowaryKontrahenta towary) {
  return std::exchange(TowaryKontrahenta(), std::move(towary));
}

// Returns the previous set, as above. The timing differs by hook: Element is called once, while
// the form is being built, whereas Nazwa and Lista are looked up when they are needed. A set
// installed after a form is built therefore gives that form no Element module.
TTRVPowiazanieKontrahenta UstawMagazynKontrahenta(TTRVPowiazanieKontrahenta magazyn) {
  return std::exchange(MagazynKontrahenta(), std::move(magazyn));
}

TTRVPowiazanieKontrahenta UstawKrajKontrahenta(TTRVPowiazanieKontrahenta kraj) {
  return std::exchange(KrajKontrahenta(), std::move(kraj));
}

// ---------------------------------------------------------------- construction

void TFmTRVFormularzKontrahenta::ZbudujSklepILogistyke() {
  // A field for display only: read-only, skipped by Tab and with its OnExit removed, so leaving it
  // starts no write to the contractor.
  auto opis = [&](TWinControl* rodzic, const char* nazwa, int x, int y, int w) {
    TEdit* e = NowePole(rodzic, nazwa, x, y, w, 0);
    e->SetReadOnly(true);
    e->SetTabStop(false);
    e->OnExit = nullptr;
    return e;
  };
  // A 22 x 21 button owned by the form, which frees it. The click handler is moved in and may be
  // null, which leaves the button without an action.
  auto przycisk = [this](TWinControl* rodzic, const char* nazwa, const char* podpowiedz, int x, int y,
                         std::function<void(TObject*)> klik) {
    auto* b = new TSpeedButton(this);
    b->SetName(nazwa);
    b->SetParent(rodzic);
    b->SetHint(podpowiedz);
    b->SetShowHint(true);
    b->SetBounds(x, y, 22, 21);
    b->OnClick = std::move(klik);
    return b;
  };

  ImLPrzyciski = new TImageList(this);
  ImLPrzyciski->SetSize(16, 16);
  // Images are addressed by the order in which they are added: 0 is the grey cross, 1 the red
  // cross, 2 the grey plus and 3 the green plus. Inserting one in the middle shifts the later
  // numbers, and the clearing buttons below ask for 0.
  DodajObraz(ImLPrzyciski, false, clGray);
  DodajObraz(ImLPrzyciski, false, clRed);
  DodajObraz(ImLPrzyciski, true, clGray);
  DodajObraz(ImLPrzyciski, true, TColor(0x008000));

  SbTowaryDostawcy->OnClick = [this](TObject* s) { SbTowaryDostawcyClick(s); };
  SbTowaryProducenta->OnClick = [this](TObject* s) { SbTowaryProducentaClick(s); };

  // ---- addresses
  SbDodajAdres = przycisk(TsAdresy, "SbDodajAdres", "Dodaje kolejny adres do listy adresów", 404, 8,
                          [this](TObject* s) { SbDodajAdresClick(s); });
  SbUsunAdres = przycisk(TsAdresy, "SbUsunAdres", "Usuwa wybrany aktualnie adres", 428, 8,
                         [this](TObject* s) { SbUsunAdresClick(s); });
  // The label moves clear of the two new buttons: the second starts at 428 and is 22 wide, so it
  // ends at 450.
  LblNrAdresu->SetLeft(458);

  // ---- producer
  LblLicznikArtykulow = NowaEtykieta(TsProducent, "LblLicznikArtykulow", "Licznik artykułów:", 8, 40);
  EdLicznikArtykulow = NowePole(TsProducent, "EdLicznikArtykulow", 150, 40, 100, 9);

  // ---- shop: its data on the left, the parameters and users on the right
  const int x1 = 8, x2 = 250, w2 = 200;
  int y = 8;
  // Returns the top of the current row and moves on to the next one, 26 lower: 8, 34, 60 and so
  // on. One call per row keeps a label and its field level, so a new row needs just one more call
  // in the right place.
  auto wiersz = [&] {
    const int r = y;
    y += 26;
    return r;
  };
  int r = wiersz();
  NowaEtykieta(TsSklep, "LblNrSklepu", "Nr sklepu w sieci:", x1, r);
  EdNrSklepu = NowePole(TsSklep, "EdNrSklepu", x2, r, 80, 20);
  r = wiersz();
  NowaEtykieta(TsSklep, "LblNrSeryjny", "Nr seryjny bazy sklepu:", x1, r);
  EdNrSeryjny = NowePole(TsSklep, "EdNrSeryjny", x2, r, w2, 20);
  r = wiersz();
  NowaEtykieta(TsSklep, "LblPelnyImport", "Najbliższy import towarów i kontrahentów:", x1, r);
  // The position in the list carries the meaning: 0 is incremental and 1 is full. Both loading and
  // saving rely on this order.
  CbPelnyImport = NowaLista(TsSklep, "CbPelnyImport", x2 + 30, r, w2 - 30, {"przyrostowy", "pełny"});
  r = wiersz();
  NowaEtykieta(TsSklep, "LblWymImport", "Min. data zmian w kolejnym imporcie:", x1, r);
  // The date picker is not made by one of the helper methods, so its name, parent, bounds and exit
  // handler are set here. Without the handler, leaving the control would not report the change to
  // ZmianaKontrolki.
  DtWymImport = new TDateTimePicker(this);
  DtWymImport->SetName("DtWymImport");
  DtWymImport->SetParent(TsSklep);
  DtWymImport->SetBounds(x2 + 30, r, w2 - 30, 21);
  DtWymImport->OnExit = [this](TObject* s) { ZmianaKontrolki(s); };
  r = wiersz();
  NowaEtykieta(TsSklep, "LblOstImport", "Ostatni import aktualny na:", x1, r);
  EdOstImport = opis(TsSklep, "EdOstImport", x2, r, w2);
  r = wiersz();
  NowaEtykieta(TsSklep, "LblDataBO", "Data bilansu otwarcia:", x1, r);
  EdDataBO = opis(TsSklep, "EdDataBO", x2, r, w2);
  r = wiersz();
  NowaEtykieta(TsSklep, "LblOstEksport", "Ostatni eksport:", x1, r);
  EdOstEksport = opis(TsSklep, "EdOstEksport", x2, r, w2);
  r = wiersz();
  NowaEtykieta(TsSklep, "LblPotwEksport", "Ostatni potwierdz. eksport:", x1, r);
  EdPotwEksport = opis(TsSklep, "EdPotwEksport", x2, r, w2);
  r = wiersz();
  NowaEtykieta(TsSklep, "LblRola", "Rola sklepu w sieci:", x1, r);
  // The contractor's role is stored as the index in this list, so reordering the entries would
  // change the meaning of saved roles. New roles belong at the end.
  CbRola = NowaLista(TsSklep, "CbRola", x2, r, w2, {"sklep własny", "sklep franszyzowy", "magazyn centralny"});
  r = wiersz();
  LblMagazyn = NowaEtykieta(TsSklep, "LblMagazyn", "Magazyn:", x1, r);
  // The field gives up 48 pixels for its two buttons. With x2 = 250 and w2 = 200 it ends at 402,
  // the buttons start at 404 and 428, and the second ends at 450, level with the full-width
  // fields.
  EdMagazyn = opis(TsSklep, "EdMagazyn", x2, r, w2 - 48);
  // Unlike the other display fields, this one can be reached with Tab, though its text still
  // cannot be typed over.
  EdMagazyn->SetTabStop(true);
  SbMagazyn = przycisk(TsSklep, "SbMagazyn", "Wybierz magazyn", x2 + w2 - 46, r,
                       [this](TObject* s) { SbMagazynClick(s); });
  SbKasujMagazyn = przycisk(TsSklep, "SbKasujMagazyn", "Bez powiązania z magazynem", x2 + w2 - 22, r,
                            [this](TObject* s) { SbKasujMagazynClick(s); });
  r = wiersz();
  LblKraj = NowaEtykieta(TsSklep, "LblKraj", "Kraj:", x1, r);
  EdKraj = opis(TsSklep, "EdKraj", x2, r, w2 - 48);
  EdKraj->SetTabStop(true);
  SbKraj = przycisk(TsSklep, "SbKraj", "Wybierz kraj", x2 + w2 - 46, r, [this](TObject* s) { SbKrajClick(s); });
  SbKasujKraj = przycisk(TsSklep, "SbKasujKraj", "Bez powiązania z krajem", x2 + w2 - 22, r,
                         [this](TObject* s) { SbKasujKrajClick(s); });
  // The pick buttons show "...", the clearing ones the grey cross.
  for (TSpeedButton* b : {SbMagazyn, SbKraj}) b->SetCaption("...");
  for (TSpeedButton* b : {SbKasujMagazyn, SbKasujKraj}) UstawObrazZListy(b, ImLPrzyciski, 0);
  r = wiersz();
  NowaEtykieta(TsSklep, "LblJTrvReplEksportEDI", "JTrvPepl: EDI sklep->centrala:", x1, r);
  // The first two entries are stored as 0 and 1. The third has no number of its own: it is saved
  // as an empty text, and any other value is shown as this entry.
  CbJTrvReplEksportEDI = NowaLista(TsSklep, "CbJTrvReplEksportEDI", x2, r, w2, {"nie", "tak", "wg konfiguracji"});
  r = wiersz();
  NowaEtykieta(TsSklep, "LblJTrvReplImportEDI", "JTrvPepl: EDI centrala->sklep:", x1, r);
  CbJTrvReplImportEDI = NowaLista(TsSklep, "CbJTrvReplImportEDI", x2, r, w2, {"nie", "tak", "wg konfiguracji"});
  r = wiersz();
  LblNumerObcySklepu = NowaEtykieta(TsSklep, "LblNumerObcySklepu", "Nr obcy sklepu:", x1, r);
  EdNumerObcySklepu = NowePole(TsSklep, "EdNumerObcySklepu", x2, r, w2, 20);
  EdNumerObcySklepu->SetEnabled(false);
  // This label is looked up by name because the form keeps no member for it here. When no such
  // control exists, the move is skipped.
  if (auto* l = dynamic_cast<TControl*>(FindComponent("LblSklepParam"))) {
    l->SetLeft(470);
    l->SetTop(11);
  }
  PanSklepParam->SetBounds(470, 28, 456, 296);
  LbUzytkownicy->SetLeft(470);
  LbUzytkownicy->SetTop(339);
  EdUzytkownicy->SetBounds(580, 336, 320, 21);
  SbUzytkownicy->SetBounds(904, 336, 22, 21);

  // ---- logistics
  const int l1 = 8, l2 = 170, l3 = 480, l4 = 630;
  y = 8;
  r = wiersz();
  NowaEtykieta(TsDaneLog, "LblRodzajWysylki", "Rodzaj wysyłki:", l1, r);
  // The list starts empty. DaneDoKontrolkiSklepu fills it from the logistics data each time the
  // control is refreshed, and so too for the couriers.
  CbRodzajWysylki = NowaLista(TsDaneLog, "CbRodzajWysylki", l2, r, 220, {});
  SbDodajRodzWysylki = przycisk(TsDaneLog, "SbDodajRodzWysylki", "Dodaj kolejny rodzaj wysyłki", l2 + 224, r,
                                [this](TObject* s) { SbDodajRodzWysylkiClick(s); });
  SbUsunRodzWysylki = przycisk(TsDaneLog, "SbUsunRodzWysylki", "Usuń wybrany rodzaj wysyłki", l2 + 248, r, nullptr);
  SbUsunRodzWysylki->SetVisible(false);
  r = wiersz();
  NowaEtykieta(TsDaneLog, "LblKurier", "Kurier:", l1, r);
  CbKurier = NowaLista(TsDaneLog, "CbKurier", l2, r, 220, {});
  SbDodajKuriera = przycisk(TsDaneLog, "SbDodajKuriera", "Dodaj wybranego kuriera", l2 + 224, r,
                            [this](TObject* s) { SbDodajKurieraClick(s); });
  SbUsunKuriera = przycisk(TsDaneLog, "SbUsunKuriera", "Usuń wybranego kuriera", l2 + 248, r, nullptr);
  SbUsunKuriera->SetVisible(false);
  r = wiersz();
  NowaEtykieta(TsDaneLog, "LblZaPobraniem", "Za pobraniem:", l1, r);
  CbZaPobraniem = NowaLista(TsDaneLog, "CbZaPobraniem", l2, r, 80, {"nie", "tak"});
  r = wiersz();
  NowaEtykieta(TsDaneLog, "LblKosztDostawy", "Koszt dostawy/wysyłki:", l1, r);
  MEdKosztDostawy = NowyEdytor(TsDaneLog, "MEdKosztDostawy", l2, r, 110, 16);
  r = wiersz();
  NowaEtykieta(TsDaneLog, "LblKosztPobrania", "Koszt pobrania:", l1, r);
  MEdKosztPobrania = NowyEdytor(TsDaneLog, "MEdKosztPobrania", l2, r, 110, 16);
  r = wiersz();
  NowaEtykieta(TsDaneLog, "LblNrRozliczeniowy", "Nr. rozliczeniowy:", l1, r);
  EdNrRozliczeniowy = NowePole(TsDaneLog, "EdNrRozliczeniowy", l2, r, 270, 250);
  r = wiersz();
  NowaEtykieta(TsDaneLog, "LblNrPrzesylki", "Nr. przesyłki:", l1, r);
  EdNrPrzesylki = NowePole(TsDaneLog, "EdNrPrzesylki", l2, r, 270, 200);
  r = wiersz();
  LblRealizacjaZam = NowaEtykieta(TsDaneLog, "LblRealizacjaZam", "Realizacja zamówienia przez:", l1, r);
  // The index of the entry is what gets saved, so the order of these texts is part of the data and
  // must not change.
  CbTypDokFinansowego = NowaLista(TsDaneLog, "CbTypDokFinansowego", l2 + 30, r, 240,
                              {"WZ", "Paragon / WZ-ka paragonowa", "MW w cenach sprzedaży", "MW w cenach zakupu",
                               "Faktura Sprzedaży", "Faktura Pro forma"});
  // The row counter starts again at the top, because the right-hand column runs beside the left
  // one.
  y = 8;
  r = wiersz();
  NowaEtykieta(TsDaneLog, "LblKodKraju", "Kod kraju:", l3, r);
  EdKodKraju = NowePole(TsDaneLog, "EdKodKraju", l4, r, 290, 200);
  r = wiersz();
  NowaEtykieta(TsDaneLog, "LblOsobaKontaktowa", "Osoba kontaktowa:", l3, r);
  EdOsobaKontaktowa = NowePole(TsDaneLog, "EdOsobaKontaktowa", l4, r, 290, 250);
  r = wiersz();
  NowaEtykieta(TsDaneLog, "LblTelefonKontaktowy", "Telefon kontaktowy:", l3, r);
  EdTelefonKontaktowy = NowePole(TsDaneLog, "EdTelefonKontaktowy", l4, r, 290, 250);
  r = wiersz();
  NowaEtykieta(TsDaneLog, "LblEMailKontaktowy", "EMail kontaktowy:", l3, r);
  EdEMailKontaktowy = NowePole(TsDaneLog, "EdEMailKontaktowy", l4, r, 290, 250);
  r = wiersz();
  NowaEtykieta(TsDaneLog, "LblKomentarz", "Komentarz:", l3, r);
  EdKomentarz = NowePole(TsDaneLog, "EdKomentarz", l4, r, 290, 255);
  r = wiersz();
  NowaEtykieta(TsDaneLog, "LblUwagi", "Uwagi:", l3, r);
  EdUwagi = NowePole(TsDaneLog, "EdUwagi", l4, r, 290, 255);
  r = wiersz();
  NowaEtykieta(TsDaneLog, "LblNotatki", "Notatki:", l3, r);
  EdNotatki = NowePole(TsDaneLog, "EdNotatki", l4, r, 290, 255);

  // ---- the linked records shown by name
  if (MagazynKontrahenta().Element) Magazyn = MagazynKontrahenta().Element(Wykazy);
  if (KrajKontrahenta().Element) Kraj = KrajKontrahenta().Element(Wykazy);
}

// Each pointer is set to null before its module is freed, so a second call finds nothing to do and
// no member is left pointing at a freed module. The element modules go first, then the selection
// lists, which exist only if the user has opened them.
void TFmTRVFormularzKontrahenta::ZwolnijSklepILogistyke() {
  for (TDmTRVElement** e : {&Magazyn, &Kraj})
    if (*e) FreeDataModule(std::exchange(*e, nullptr));
  for (TDmTRVListaElementow** l : {&ListaMagazynow, &ListaKrajow})
    if (*l) FreeDataModule(std::exchange(*l, nullptr));
}

// ---------------------------------------------------------------- binding

void TFmTRVFormularzKontrahenta::PokazPowiazanie(bool magazyn) {
  TDmTRVKontrahent* k = GetKontrahent();
  const bool jest = magazyn ? k->CzyJestMagId() : k->CzyJestKrajId();
  TLabel* etykieta = magazyn ? LblMagazyn : LblKraj;
  TEdit* pole = magazyn ? EdMagazyn : EdKraj;
  TSpeedButton* wybierz = magazyn ? SbMagazyn : SbKraj;
  TSpeedButton* kasuj = magazyn ? SbKasujMagazyn : SbKasujKraj;
  if (!jest) {
    for (TControl* c : std::initializer_list<TControl*>{etykieta, pole, wybierz, kasuj}) {
      c->SetVisible(false);
      c->SetEnabled(false);
    }
    pole->SetText("");
    return;
  }
  const bool ed = CzyEdycja();
  const int id = magazyn ? k->GetMagId() : k->GetKrajId();
  for (TControl* c : std::initializer_list<TControl*>{etykieta, pole, wybierz, kasuj}) c->SetVisible(true);
  pole->SetEnabled(ed);
  wybierz->SetEnabled(ed);
  // Clearing is offered only while there is a link to clear; picking needs just edit mode.
  kasuj->SetEnabled(ed && id >= 0);
  if (id < 0) {
    pole->SetText("");
    return;
  }
  TDmTRVElement* element = magazyn ? Magazyn : Kraj;
  const TTRVPowiazanieKontrahenta& uslugi = magazyn ? MagazynKontrahenta() : KrajKontrahenta();
  // The error text is the starting value, so it also appears when there is no module or no Nazwa
  // hook, not only when reading throws.
  AnsiString nazwa = "<błąd odczytu>";
  if (element && uslugi.Nazwa) {
    try {
      // The record is read only when the module does not already hold this id, so repeated
      // refreshes of the same link cost no new read.
      if (element->CzyNowy() || element->GetId() != id) element->Wczytaj(id);
      nazwa = uslugi.Nazwa(element);
    } catch (const std::exception&) {
      nazwa = "<błąd odczytu>";
    }
  }
  pole->SetText(nazwa);
}

// Copies one value from the contractor to its control and sets whether the control can be edited.
// The result is true when the control belongs to this group and false when it does not, so a
// caller can look for it elsewhere. KontrolkaDoDanychSklepu is the opposite direction, and the
// attribute numbers in the two must agree.
bool TFmTRVFormularzKontrahenta::DaneDoKontrolkiSklepu(TControl* kontrolka) {
  TDmTRVKontrahent* k = GetKontrahent();
  const bool ed = CzyEdycja();
  const auto tekst = [](TEdit* e, const AnsiString& t, bool wlaczony) {
    e->SetText(t);
    e->SetEnabled(wlaczony);
  };
  // An index outside the list becomes -1, no selection, so a stored number with no matching entry
  // does not reach the combo box.
  const auto pozycja = [](TTRVComboBox* c, int i, bool wlaczony) {
    c->SetItemIndex(i >= 0 && i < c->GetItems()->GetCount() ? i : -1);
    c->SetEnabled(wlaczony);
  };
  const auto czas = [](TDateTime t) { return AnsiString(TdtTools::ToString(t, 7)); };
  // Maps a stored text to the three-way list: "0" gives entry 0, "1" gives entry 1, and an empty
  // text or anything else gives entry 2, the configuration setting.
  const auto trojka = [&](TTRVComboBox* c, int znaczenie) {
    const int n = Liczba(k->GetOpis(znaczenie), -1);
    pozycja(c, n == 0 ? 0 : n == 1 ? 1 : 2, ed);
  };
  // Rebuilds the list from the logistics data and then looks for the stored name, taking the first
  // match. The contractor holds the name and not an index, so a name that is no longer in the data
  // leaves nothing selected.
  const auto lista = [&](TTRVComboBox* c, bool rodzaje, int znaczenie) {
    TTRVDaneLogistyczne* dane = Wykazy->GetDaneLogistyczne();
    const int n = rodzaje ? dane->GetIloscRodzajowWysylki() : dane->GetIloscKurierow();
    const AnsiString wybrany = k->GetOpis(znaczenie);
    c->GetItems()->Clear();
    int i = -1;
    for (int j = 0; j < n; ++j) {
      const AnsiString t = rodzaje ? dane->GetRodzajWysylki(j) : dane->GetKurier(j);
      c->GetItems()->Add(t);
      if (i < 0 && TxTools::Compare(t, wybrany, false) == 0) i = j;
    }
    pozycja(c, i, ed);
  };
  const auto numer = [&](TTRVComboBox* c, int znaczenie, bool wlaczony) {
    const int n = Liczba(k->GetOpis(znaczenie), -1);
    if (n >= 0 && n < c->GetItems()->GetCount()) c->SetItemIndex(n);
    c->SetEnabled(wlaczony);
  };

  if (kontrolka == EdLicznikArtykulow) {
    // The counter appears only when parameter 59 is not zero. While hidden it is disabled as well,
    // and saving checks the visibility again.
    const bool widoczny = Wykazy->GetParam(59, true)->GetAsInteger() != 0;
    LblLicznikArtykulow->SetVisible(widoczny);
    EdLicznikArtykulow->SetVisible(widoczny);
    tekst(EdLicznikArtykulow, IntToStr(k->GetArtCnt()), widoczny && ed);
  } else if (kontrolka == EdNrSklepu) {
    // The shop number has its own edit right, checked by CzyAtrybutEdytowalny, instead of
    // following the form's edit mode alone.
    tekst(EdNrSklepu, IntToStr(k->GetNrSklepu()), CzyAtrybutEdytowalny(37));
  } else if (kontrolka == EdNrSeryjny) {
    tekst(EdNrSeryjny, k->GetNrSeryjny(), ed);
  } else if (kontrolka == CbPelnyImport) {
    // The kind of the next import can be chosen only after a first import has taken place; saving
    // repeats this condition.
    pozycja(CbPelnyImport, k->GetPelnyImport() ? 1 : 0, ed && k->CzyBylImport());
  } else if (kontrolka == DtWymImport) {
    if (k->CzyBylImport()) {
      // The upper limit is lifted before the date is set, because the limit left from the previous
      // contractor could be earlier than the new date and the picker would refuse it. The limit of
      // this contractor is set last.
      DtWymImport->SetMaxDate(0);
      DtWymImport->SetDate(k->GetWymImport());
      DtWymImport->SetMaxDate(k->GetOstImport());
    } else {
      DtWymImport->SetMaxDate(0);
      DtWymImport->SetDate(Date());
      DtWymImport->SetMaxDate(DtWymImport->GetMinDate());
    }
    DtWymImport->SetEnabled(ed && k->CzyBylImport());
  } else if (kontrolka == EdOstImport) {
    EdOstImport->SetText(k->CzyBylImport() ? czas(k->GetOstImport()) : AnsiString());
  } else if (kontrolka == EdDataBO) {
    TDateTime data = 0;
    int kolejny = 0;
    // The date is valid only when the call returns true; otherwise the field stays empty.
    EdDataBO->SetText(k->GetBilansOtwarcia(data, kolejny) ? AnsiString(TdtTools::ToString(data, 1)) : AnsiString());
  } else if (kontrolka == EdOstEksport) {
    EdOstEksport->SetText(k->CzyBylEksport() ? czas(k->GetOstEksport()) : AnsiString());
  } else if (kontrolka == EdPotwEksport) {
    // The confirmed export is shown only when the shop has had both an export and an import.
    EdPotwEksport->SetText(k->CzyBylEksport() && k->CzyBylImport() ? czas(k->GetPotwEksport()) : AnsiString());
  } else if (kontrolka == CbRola) {
    pozycja(CbRola, k->GetRola(), ed);
  } else if (kontrolka == EdMagazyn) {
    PokazPowiazanie(true);
  } else if (kontrolka == EdKraj) {
    PokazPowiazanie(false);
  } else if (kontrolka == CbJTrvReplEksportEDI) {
    trojka(CbJTrvReplEksportEDI, 90);
  } else if (kontrolka == CbJTrvReplImportEDI) {
    trojka(CbJTrvReplImportEDI, 91);
  } else if (kontrolka == EdNumerObcySklepu) {
    // The foreign shop number is for display: the field stays disabled, and the saving method has
    // no branch for it.
    tekst(EdNumerObcySklepu, k->GetOpis(92), false);
  } else if (kontrolka == CbRodzajWysylki) {
    lista(CbRodzajWysylki, true, 63);
  } else if (kontrolka == CbKurier) {
    lista(CbKurier, false, 64);
  } else if (kontrolka == CbZaPobraniem) {
    numer(CbZaPobraniem, 65, ed);
  } else if (kontrolka == MEdKosztDostawy || kontrolka == MEdKosztPobrania) {
    auto* e = static_cast<TMEditor*>(kontrolka);
    AnsiString t;
    GetTekstKontrolki(t, e, false);
    e->SetText(t);
    e->SetEnabled(ed);
  } else if (kontrolka == EdNrRozliczeniowy) {
    tekst(EdNrRozliczeniowy, k->GetOpis(66), ed);
  } else if (kontrolka == EdNrPrzesylki) {
    tekst(EdNrPrzesylki, k->GetOpis(67), ed);
  } else if (kontrolka == EdKodKraju) {
    tekst(EdKodKraju, k->GetOpis(70), ed);
  } else if (kontrolka == EdOsobaKontaktowa) {
    tekst(EdOsobaKontaktowa, k->GetOpis(71), ed);
  } else if (kontrolka == EdTelefonKontaktowy) {
    tekst(EdTelefonKontaktowy, k->GetOpis(72), ed);
  } else if (kontrolka == EdEMailKontaktowy) {
    tekst(EdEMailKontaktowy, k->GetOpis(73), ed);
  } else if (kontrolka == EdKomentarz) {
    tekst(EdKomentarz, k->GetOpis(74), ed);
  } else if (kontrolka == EdUwagi) {
    tekst(EdUwagi, k->GetOpis(75), ed);
  } else if (kontrolka == EdNotatki) {
    tekst(EdNotatki, k->GetOpis(76), ed);
  } else if (kontrolka == CbTypDokFinansowego) {
    LblRealizacjaZam->SetVisible(true);
    CbTypDokFinansowego->SetVisible(true);
    numer(CbTypDokFinansowego, 77, true);
  } else {
    return false;
  }
  return true;
}

// Writes one control back to the contractor, but only when the conditions for its field hold: edit
// mode, and for the shop's fields also that the contractor is a shop. A control that is recognised
// but may not be saved still gives true; false means only that the control belongs to another
// group.
bool TFmTRVFormularzKontrahenta::KontrolkaDoDanychSklepu(TWinControl* kontrolka) {
  TDmTRVKontrahent* k = GetKontrahent();
  const bool ed = CzyEdycja();
  const bool sklep = k->CzySklep();
  const auto tekst = [](TWinControl* c) { return Trim(static_cast<TEdit*>(c)->GetText()); };
  const auto indeks = [](TWinControl* c) { return static_cast<TTRVComboBox*>(c)->GetItemIndex(); };
  // The reverse of the three-way display. Entry 2 is saved as an empty text, which reads back as
  // entry 2, and with no selection the stored value is left alone.
  const auto trojka = [&](TWinControl* c, int znaczenie) {
    const int i = indeks(c);
    if (i == 0 || i == 1)
      k->UstawOpis(znaczenie, IntToStr(i));
    else if (i == 2)
      k->UstawOpis(znaczenie, "");
  };
  // An empty amount stays empty instead of turning into zero. Other text is converted to an amount
  // and back, so it is stored in one common format.
  const auto kwota = [&](TWinControl* c, int znaczenie) {
    const AnsiString t = Trim(static_cast<TMEditor*>(c)->GetText());
    k->UstawOpis(znaczenie, t.empty() ? AnsiString() : KwotaNaTekst(false, KwotaZTekstu(t)));
  };
  // Plain text fields that need nothing more than trimming, each paired with its attribute number.
  // The loop at the end of the method goes through them; a new field of this kind needs a row here
  // and a branch in DaneDoKontrolkiSklepu.
  const std::pair<TEdit*, int> teksty[] = {{EdNrRozliczeniowy, 66}, {EdNrPrzesylki, 67}, {EdKodKraju, 70},
                                           {EdOsobaKontaktowa, 71}, {EdTelefonKontaktowy, 72}, {EdKomentarz, 74},
                                           {EdUwagi, 75},           {EdNotatki, 76}};

  if (kontrolka == EdLicznikArtykulow) {
    if (k->GetProducent() && ed && EdLicznikArtykulow->GetVisible()) k->SetArtCnt(Liczba(tekst(kontrolka), 0));
  } else if (kontrolka == EdNrSklepu) {
    // Text that is no number keeps the present shop number, and the result is at least 1. With
    // number 7 stored, "abc" gives 7, "12" gives 12 and "0" gives 1.
    if (sklep && CzyAtrybutEdytowalny(37)) k->SetNrSklepu(std::max(1, Liczba(tekst(kontrolka), k->GetNrSklepu())));
  } else if (kontrolka == EdNrSeryjny) {
    if (sklep && ed) k->SetNrSeryjny(tekst(kontrolka));
  } else if (kontrolka == CbPelnyImport) {
    const int i = indeks(kontrolka);
    if (sklep && ed && k->CzyBylImport() && (i == 0 || i == 1)) k->SetPelnyImport(i == 1);
  } else if (kontrolka == DtWymImport) {
    if (sklep && ed && k->CzyBylImport()) {
      // The picker is compared by whole days. An earlier day is saved as its midnight, while the
      // day of the last import, or a later one, becomes the exact time of that import. With a last
      // import at 45000.6, picking 44999.3 saves 44999.0 and picking 45000 saves 45000.6, so the
      // saved moment is not later than the last import.
      const TDateTime data = std::floor(static_cast<double>(DtWymImport->GetDate()));
      const TDateTime ost = k->GetOstImport();
      k->SetWymImport(data < std::floor(static_cast<double>(ost)) ? data : ost);
    }
  } else if (kontrolka == CbRola) {
    const int i = indeks(kontrolka);
    if (sklep && ed && i >= 0) k->SetRola(static_cast<unsigned char>(i));
  } else if (kontrolka == CbJTrvReplEksportEDI) {
    if (sklep && ed) trojka(kontrolka, 90);
  } else if (kontrolka == CbJTrvReplImportEDI) {
    if (sklep && ed) trojka(kontrolka, 91);
  } else if (kontrolka == CbRodzajWysylki || kontrolka == CbKurier) {
    if (ed) {
      const int i = indeks(kontrolka);
      TTRVDaneLogistyczne* dane = Wykazy->GetDaneLogistyczne();
      const bool rodzaje = kontrolka == CbRodzajWysylki;
      // The name is stored, found by the selected index in the logistics data. This works because
      // the list was filled from the same data in the same order.
      k->UstawOpis(rodzaje ? 63 : 64,
                   i < 0 ? AnsiString() : rodzaje ? dane->GetRodzajWysylki(i) : dane->GetKurier(i));
    }
  } else if (kontrolka == CbZaPobraniem || kontrolka == CbTypDokFinansowego) {
    if (ed) {
      const int i = indeks(kontrolka);
      // Here the index itself is stored as text, and no selection is stored as an empty text.
      k->UstawOpis(kontrolka == CbZaPobraniem ? 65 : 77, i < 0 ? AnsiString() : IntToStr(i));
    }
  } else if (kontrolka == MEdKosztDostawy) {
    if (ed) kwota(kontrolka, 68);
  } else if (kontrolka == MEdKosztPobrania) {
    if (ed) kwota(kontrolka, 69);
  } else if (kontrolka == EdEMailKontaktowy) {
    if (ed) {
      const AnsiString t = EdEMailKontaktowy->GetText();
      // An address without "@" brings up a warning and the stored one stays as it was. An empty
      // field is accepted and clears the address.
      if (!t.empty() && t.find('@') == AnsiString::npos)
        Application->MessageBox("Niepoprawny adres e-mail", "Uwaga", MB_OK | MB_ICONWARNING);
      else
        k->UstawOpis(73, Trim(t));
    }
  } else {
    for (const auto& [pole, znaczenie] : teksty)
      if (kontrolka == pole) {
        if (ed) k->UstawOpis(znaczenie, tekst(kontrolka));
        return true;
      }
    return false;
  }
  return true;
}

// ---------------------------------------------------------------- goods of the supplier and producer

void TFmTRVFormularzKontrahenta::SbTowaryDostawcyClick(TObject*) {
  SbTowaryDostawcy->SetTag(0);
  TDmTRVKontrahent* k = GetKontrahent();
  if (Element->CzyNowy() || !k->GetDostawca() || !TowaryKontrahenta().Dostawcy) return;
  TowaryKontrahenta().Dostawcy(Wykazy, Element->GetId());
}

void TFmTRVFormularzKontrahenta::SbTowaryProducentaClick(TObject*) {
  SbTowaryProducenta->SetTag(0);
  TDmTRVKontrahent* k = GetKontrahent();
  if (Element->CzyNowy() || !k->GetProducent() || !TowaryKontrahenta().Producenta) return;
  TowaryKontrahenta().Producenta(Wykazy, Element->GetId());
}

// ---------------------------------------------------------------- warehouse and country

bool TFmTRVFormularzKontrahenta::WybierzPowiazanie(bool magazyn) {
  TDmTRVKontrahent* k = GetKontrahent();
  if (!(magazyn ? k->CzyJestMagId() : k->CzyJestKrajId())) return false;
  bool wybrano = false;
  TEdit* pole = magazyn ? EdMagazyn : EdKraj;
  const TTRVPowiazanieKontrahenta& uslugi = magazyn ? MagazynKontrahenta() : KrajKontrahenta();
  // A reference to the member pointer, so the list created below is kept for the next use and
  // ZwolnijSklepILogistyke can free it.
  TDmTRVListaElementow*& lista = magazyn ? ListaMagazynow : ListaKrajow;
  TDmTRVElement* element = magazyn ? Magazyn : Kraj;
  AktywujKontrolke(pole);
  try {
    if (!lista && uslugi.Lista) lista = uslugi.Lista(Wykazy);
    if (lista) {
      int start = magazyn ? k->GetMagId() : k->GetKrajId();
      // With no link yet, the list opens at the record last loaded into the module, if there is
      // one; otherwise the start stays negative.
      if (start < 0 && element && !element->CzyNowy()) start = element->GetId();
      lista->PozycjaKlucz2 = start;
      bool wszystko = false;
      int id = -1;
      if (lista->WybierzZWyszukaniem(wszystko, "Brak powiązania", nullptr, &id)) {
        wybrano = true;
        // The "no link" choice and a negative id are treated alike: both store -1, the value that
        // means no link.
        if (wszystko || id < 0) {
          magazyn ? k->SetMagId(-1) : k->SetKrajId(-1);
        } else {
          // The record is loaded before its id is stored. If loading throws, the contractor keeps
          // its old link, and on success the display can take the name without reading the record
          // again.
          if (element) element->Wczytaj(id);
          magazyn ? k->SetMagId(id) : k->SetKrajId(id);
        }
      }
    }
  } catch (...) {
    // The field is refreshed on failure too, so it shows the link the contractor really holds
    // before the exception goes on to the caller.
    DaneDoKontrolki(pole);
    throw;
  }
  DaneDoKontrolki(pole);
  return wybrano;
}

// Removes the link by storing -1 and redraws the group, which also disables the clearing button.
// The linked record itself is not touched.
void TFmTRVFormularzKontrahenta::KasujPowiazanie(bool magazyn) {
  TDmTRVKontrahent* k = GetKontrahent();
  if (!(magazyn ? k->CzyJestMagId() : k->CzyJestKrajId())) return;
  TEdit* pole = magazyn ? EdMagazyn : EdKraj;
  AktywujKontrolke(pole);
  magazyn ? k->SetMagId(-1) : k->SetKrajId(-1);
  DaneDoKontrolki(pole);
}

// The button's tag reports the result: it is cleared on entry and set to 1 only after a confirmed
// choice, so it stays 0 after a cancel or an exception. The country button works the same way.
void TFmTRVFormularzKontrahenta::SbMagazynClick(TObject*) {
  SbMagazyn->SetTag(0);
  if (WybierzPowiazanie(true)) SbMagazyn->SetTag(1);
}

void TFmTRVFormularzKontrahenta::SbKasujMagazynClick(TObject*) {
  SbKasujMagazyn->SetTag(0);
  KasujPowiazanie(true);
}

void TFmTRVFormularzKontrahenta::SbKrajClick(TObject*) {
  SbKraj->SetTag(0);
  if (WybierzPowiazanie(false)) SbKraj->SetTag(1);
}

void TFmTRVFormularzKontrahenta::SbKasujKrajClick(TObject*) {
  SbKasujKraj->SetTag(0);
  KasujPowiazanie(false);
}

// ---------------------------------------------------------------- additional addresses

void TFmTRVFormularzKontrahenta::SbDodajAdresClick(TObject*) {
  SbDodajAdres->SetTag(0);
  TDmTRVKontrahent* k = GetKontrahent();
  const int n = IloscAdresowDodatkowych(k->GetOpis(61), 0);
  if (n >= kMaxAdresow) {
    Application->MessageBox("Nie można utworzyć więcej niż: " + IntToStr(kMaxAdresow) + " adresów dodatkowych.",
                            "Przekroczona ilość", MB_OK | MB_ICONWARNING);
    return;
  }
  k->UstawOpis(61, IntToStr(n + 1));
  k->UstawPoleAdresu(n, 1, "Adres " + IntToStr(n + 1));
  // Both combo boxes are refreshed, the one for the edited address and the one for the default,
  // since the number of addresses has changed for each. The focus then goes to the first address
  // field.
  DaneDoKontrolki(CbAdresy);
  DaneDoKontrolki(CbDomyslnyAdres);
  AktywujKontrolke(EdAdresy[0]);
}

// Removes the selected address after a question to the user. The later ones move one place down,
// the last place is cleared, the count drops by one, and the stored index of the default address
// is corrected to match.
void TFmTRVFormularzKontrahenta::SbUsunAdresClick(TObject*) {
  SbUsunAdres->SetTag(0);
  if (CbAdresy->GetItems()->GetCount() <= 0) return;
  TDmTRVKontrahent* k = GetKontrahent();
  const int nr = CbAdresy->GetItemIndex();
  // When no default is stored, -2 stands in for it. That equals no list index, not even the -1 of
  // an empty selection, so the address is not taken for the default one.
  const int nrDomyslnego = Liczba(k->GetOpis(62), -2);
  const bool domyslny = nrDomyslnego == nr;
  AnsiString pytanie = "Czy na pewno usunąć adres: " + k->GetPoleAdresu(nr, 1) + "?";
  if (domyslny) pytanie += "\nAdres ten jest ustawiony jako domyślny.";
  if (Application->MessageBox(pytanie, "Usuwanie adresu", MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  // The list is known to have an entry here, so the count is at least 1 and the last index, n - 1,
  // cannot be negative.
  const int n = std::max(1, IloscAdresowDodatkowych(k->GetOpis(61), 1));
  // The loop runs upwards so that each address is copied before its own place is overwritten.
  // Removing the last address gives no passes at all.
  for (int i = nr; i <= n - 2; ++i)
    for (int pole = 1; pole <= kPolAdresu; ++pole) {
      AnsiString t = k->GetPoleAdresu(i + 1, pole);
      // Names given automatically follow the new position, while names typed by the user are kept.
      // Removing the first of "Adres 1", "Adres 2" and "Hurtownia" leaves "Adres 1" and
      // "Hurtownia".
      if (pole == 1 && TxTools::Compare(t, "Adres " + IntToStr(i + 2), false) == 0) t = "Adres " + IntToStr(i + 1);
      k->UstawPoleAdresu(i, pole, t);
    }
  // After the move the last place still holds a copy of the address before it, so all its fields
  // are emptied. Otherwise the old data would remain beyond the new count.
  for (int pole = 1; pole <= kPolAdresu; ++pole) k->UstawPoleAdresu(n - 1, pole, "");
  k->UstawOpis(61, IntToStr(n - 1));
  DaneDoKontrolki(CbAdresy);
  // The default keeps its address: one removed in front of it moves it down.
  if (domyslny)
    k->UstawOpis(62, "");
  else if (nr < nrDomyslnego)
    k->UstawOpis(62, IntToStr(nrDomyslnego - 1));
  // This refresh comes after the default index has been corrected, so the box shows the new
  // number. For example, default 2 becomes 1 when address 0 is removed.
  DaneDoKontrolki(CbDomyslnyAdres);
}

// ---------------------------------------------------------------- shipment kinds and couriers

void TFmTRVFormularzKontrahenta::SbDodajRodzWysylkiClick(TObject*) {
  SbDodajRodzWysylki->SetTag(0);
  if (Wykazy->GetDaneLogistyczne()->Edytuj(true, CzyEdycja())) {
    DaneDoKontrolki(CbRodzajWysylki);
    AktywujKontrolke(CbRodzajWysylki);
  }
}

// The courier counterpart of the handler above. If the editor returns false, the list and the
// focus stay as they were.
void TFmTRVFormularzKontrahenta::SbDodajKurieraClick(TObject*) {
  SbDodajKuriera->SetTag(0);
  if (Wykazy->GetDaneLogistyczne()->Edytuj(false, CzyEdycja())) {
    DaneDoKontrolki(CbKurier);
    AktywujKontrolke(CbKurier);
  }
}
