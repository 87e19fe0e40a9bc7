/*
 * Builds and runs a modal dialog that collects bulk changes of margins, discounts, mark-ups and
 * prices for the marked goods; it applies none of them itself, but leaves the choices in its
 * fields for the caller. Three lookup methods map a control to the field it edits, and the
 * transfers between controls and data, in both directions, go through them. Pokaz loads the saved
 * options, puts the modifiers into the forms set in the catalogue, shows the window and saves
 * again. Pressing OK leads through a summary, a question and a password check. A free function at
 * the end condenses the same choices into one short line of text.
 */
#include "prices/Ftrvgnmr.h"

#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "controls/Trvcbox.h"
#include "controls/Veledit.h"
#include "controls/Velstbtn.h"
#include "framework/Utrvform.h"
#include "qx7tools/Velcont.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/Registry.h"
#include "vcl/ui/StdCtrls.h"

#include <initializer_list>
#include <vector>

namespace {

const char* const kTytul = "Grupowe narzucanie warunków sprzedaży";
// Carries its own line break, because the summary appends it as it is, while the lines of real
// changes get theirs when they are added.
const char* const kBrakZmian = "- brak zmian\r\n";
// Headings of sections with a change.
constexpr TColor kKolorZmiany = static_cast<TColor>(0xAF7F00);


}  // namespace

// Lays the window out from top to bottom with a running y that the local helpers advance, so the
// order of the calls is the order on the screen. Fields of the options are not filled here; Pokaz
// loads them later.
TFmTRVGrupoweNarzucanieMarzy::TFmTRVGrupoweNarzucanieMarzy(TComponent* owner, TDmTRVWDWykazy* wykazy,
                                                           TVelSetOfIntegers* towary)
    : TFmTRVWDDlgBase(owner), Wykazy(wykazy), Towary(towary) {
  // Catalogue setting 4 is read once. Nonzero means that wholesale and night prices are margins on
  // the purchase price instead of a discount from or a mark-up to the retail price. The captions
  // below are chosen from it and not renewed, and Modyfikator picks fields by it, so it must not
  // change while the dialog lives.
  WszystkieCenySpLiczoneOdCenyZak = wykazy->GetParam(4, true)->GetAsInteger() != 0;
  const bool m = WszystkieCenySpLiczoneOdCenyZak;
  SetName("FmTRVGrupoweNarzucanieMarzy");
  SetCaption("Grupowe ustalenie marży, rabatu hurtowego, narzutu nocnego i cen sprzedaży");
  SetBorderStyle(bsSingle);
  SetBorderIcons({biSystemMenu});
  SetClientWidth(660);

  DodajOkIAnuluj("OK", "Anuluj");

  int y = 8;
  // Leaves a gap of 6 above the heading and takes 20 for the heading itself. With the title row
  // ending at y = 28, the first heading stands at 34 and its first row at 54.
  auto naglowek = [&](const char* nazwa, const char* tekst) {
    y += 6;
    TLabel* l = NowaEtykieta(this, this, nazwa, tekst, 8, y, 644);
    l->GetFont()->SetStyle({fsBold});
    y += 20;
    return l;
  };
  // Does not move y, since the editor shares its row with the labels on both sides; the caller
  // advances y. It is placed 2 higher than the labels so that the text in the frame lines up with
  // them.
  auto edytor = [&](const char* nazwa) {
    auto* e = new TMEditor(this);
    e->SetName(nazwa);
    e->SetParent(this);
    e->SetBounds(364, y - 2, 70, 21);
    e->SetAlignment(maRightBottom);
    e->SetEditLimit(10);
    e->SetTabStop(true);
    PodlaczTekstyEdytora(this, e);
    return e;
  };
  auto pole = [&](const char* nazwa) {
    auto* c = new TCheckBox(this);
    c->SetName(nazwa);
    c->SetParent(this);
    c->SetBounds(24, y, 628, 19);
    c->SetTabStop(true);
    c->OnClick = [this](TObject* s) { ZmianaKontrolki(s); };
    c->OnExit = [this](TObject* s) { ZmianaKontrolki(s); };
    y += 22;
    return c;
  };
  // The position of an item is the number kept in the option field and in the registry, and it
  // also selects the texts in the summary and in the log line. Items may therefore not be
  // reordered or inserted without changing those tables and the upper limits in WczytajZRejestru.
  // Item 0 stands for leaving things as they are.
  auto lista = [&](const char* nazwa, std::initializer_list<const char*> pozycje) {
    auto* c = new TTRVComboBox(this);
    c->SetName(nazwa);
    c->SetParent(this);
    c->SetBounds(364, y - 2, 288, 21);
    c->SetStyle(csDropDownList);
    c->SetTabStop(true);
    for (const char* p : pozycje) c->GetItems()->Add(p);
    c->OnChange = [this](TObject* s) { ZmianaKontrolki(s); };
    c->OnExit = [this](TObject* s) { ZmianaKontrolki(s); };
    c->OnCloseUp = [this](TObject* s) { ZmianaKontrolki(s); };
    y += 26;
    return c;
  };
  // One row of label, editor and closing label, returned through the reference parameters into the
  // members. The columns are 24 to 360, 364 to 434 and 438 to 652, which leaves a margin of 8 in
  // the client width of 660. y moves by 26 only after all three are placed.
  auto wiersz = [&](const char* n1, const AnsiString& t1, TMEditor*& ed, const char* nEd, const char* n2,
                    const char* t2, TLabel*& l1, TLabel*& l2) {
    l1 = NowaEtykieta(this, this, n1, t1, 24, y, 336);
    ed = edytor(nEd);
    l2 = NowaEtykieta(this, this, n2, t2, 438, y, 214);
    y += 26;
  };

  LblTytul = NowaEtykieta(this, this, "LblTytul", "D L A    W S Z Y S T K I C H    Z A Z N A C Z O N Y C H    T O W A R Ó W . . .", 8, y, 644);
  LblTytul->SetAlignment(taCenter);
  y += 20;

  LblCenyDet = naglowek("LblCenyDet", "CENY DETALICZNE");
  wiersz("LblNowaMarza1", "Marża:", MEdNowaMarza, "MEdNowaMarza", "LblNowaMarza2", "%", LblNowaMarza1,
         LblNowaMarza2);
  CbWpisacMarze = pole("CbWpisacMarze");
  CbWpisacMarze->SetCaption("Wpisać tę marżę do karty towaru jako marżę domyślną");
  CbWpisacCeneDet = pole("CbWpisacCeneDet");
  CbWpisacCeneDet->SetCaption("Obliczyć nową cenę detaliczną wg ceny ewidencyjnej i podanej tutaj marży");
  CbDociagnacCeneDet = pole("CbDociagnacCeneDet");
  CbDociagnacCeneDet->SetCaption("Dociągnąć cenę detaliczną do najbliższej końcówki marżownika");
  wiersz("LblMarginesDet1", "Nie modyfikować ceny detalicznej o mniej niż", MEdMarginesDet, "MEdMarginesDet",
         "LblMarginesDet2", "% ceny sprzed zmiany.", LblMarginesDet1, LblMarginesDet2);
  // This label does not move y, so the list created next lands in the same row and moves it for
  // both.
  LblPrzeceny = NowaEtykieta(this, this, "LblPrzeceny", "Tworzenie przecen w magazynach po zmianie ceny det.:", 24, y, 336);
  CbPrzeceny = lista("CbPrzeceny", {"nie tworzyć", "zamrożenie, gdy stan dodatni", "zamrożenie, zawsze",
                                    "przecena, gdy stan dodatni", "przecena, zerować stany ujemne",
                                    "przecena, zawsze"});

  LblCenyHurt = naglowek("LblCenyHurt", "CENY HURTOWE");
  // One editor serves two different fields, the wholesale margin or the wholesale discount; only
  // the captions are settled here, the field is chosen in Modyfikator. The night section works the
  // same way.
  wiersz("LblNowyRabat1", m ? "Marża hurtowa:" : "Rabat hurtowy:", MEdNowyRabat, "MEdNowyRabat", "LblNowyRabat2",
         "%", LblNowyRabat1, LblNowyRabat2);
  CbWpisacRabat = pole("CbWpisacRabat");
  CbWpisacRabat->SetCaption(m ? "Wpisać do karty towaru jako domyślną marżę hurtową"
                              : "Wpisać ten rabat do karty towaru jako rabat domyślny");
  CbWpisacCeneHurt = pole("CbWpisacCeneHurt");
  CbWpisacCeneHurt->SetCaption(m ? "Obliczyć nową cenę hurtową wg ceny ewidencyjnej i podanej tutaj marży"
                                 : "Obliczyć nową cenę hurtową wg ceny detalicznej i podanego tutaj rabatu");
  CbDociagnacCeneHurt = pole("CbDociagnacCeneHurt");
  CbDociagnacCeneHurt->SetCaption("Dociągnąć cenę hurtową do najbliższej końcówki marżownika");
  wiersz("LblMarginesHurt1", "Nie modyfikować ceny hurtowej o mniej niż", MEdMarginesHurt, "MEdMarginesHurt",
         "LblMarginesHurt2", "% ceny sprzed zmiany.", LblMarginesHurt1, LblMarginesHurt2);

  LblCenyNoc = naglowek("LblCenyNoc", "CENY NOCNE");
  wiersz("LblNowyNarzut1", m ? "Marża nocna:" : "Narzut nocny:", MEdNowyNarzut, "MEdNowyNarzut", "LblNowyNarzut2",
         "%", LblNowyNarzut1, LblNowyNarzut2);
  CbWpisacNarzut = pole("CbWpisacNarzut");
  CbWpisacNarzut->SetCaption(m ? "Wpisać do karty towaru jako domyślną marżę nocną"
                               : "Wpisać ten narzut do karty towaru jako narzut domyślny");
  CbWpisacCeneNoc = pole("CbWpisacCeneNoc");
  CbWpisacCeneNoc->SetCaption(m ? "Obliczyć nową cenę nocną wg ceny ewidencyjnej i podanej tutaj marży"
                                : "Obliczyć nową cenę nocną wg ceny detalicznej i podanego tutaj narzutu");
  CbDociagnacCeneNoc = pole("CbDociagnacCeneNoc");
  CbDociagnacCeneNoc->SetCaption("Dociągnąć cenę nocną do najbliższej końcówki marżownika");
  wiersz("LblMarginesNoc1", "Nie modyfikować ceny nocnej o mniej niż", MEdMarginesNoc, "MEdMarginesNoc",
         "LblMarginesNoc2", "% ceny sprzed zmiany.", LblMarginesNoc1, LblMarginesNoc2);

  LblCenyDod = naglowek("LblCenyDod", "CENY DODATKOWE");
  LblZmianaCenyDod = NowaEtykieta(this, this, "LblZmianaCenyDod", "Jako cenę dodatkową wpisać:", 24, y, 336);
  CbZmianaCenyDod = lista("CbZmianaCenyDod", {"nie zmieniać ceny dodatkowej", "dotychczasową cenę detaliczną",
                                              "dotychczasową cenę hurtową", "dotychczasową cenę nocną",
                                              "nową cenę detaliczną", "nową cenę hurtową", "nową cenę nocną"});

  LblJakieZmiany = naglowek("LblJakieZmiany", "JAKIE DOZWOLONE ZMIANY CEN TOWARU");
  LblJakieZmianyNowe = NowaEtykieta(this, this, "LblJakieZmianyNowe", "Dla zaznaczonych towarów:", 24, y, 336);
  CbJakieZmiany = lista("CbJakieZmiany", {"pozostawić dotychczasowe wartości", "wpisać 'cena zamknięta'",
                                          "wpisać 'cena otwarta'", "wpisać 'rabat tylko z karty'"});
  // y is now just below the last row, so the height follows from the rows laid out above. A new
  // row has to be added before this point or it falls outside the window.
  SetClientHeight(y + 4 + StatBar->GetHeight());
  LblNowaMarza1->SetFocusControl(MEdNowaMarza);
  SetActiveControl(MEdNowaMarza);
}

// Finds the modifier behind an editor, or null when the control is not one of the six editors;
// callers use null as the test of the control's kind before casting. With setting 4 on, the
// wholesale and night editors reach MarzaHurt and MarzaNoc, otherwise Rabat and Narzut. The casts
// give both branches of the conditional a common type.
TTRVModyfikatorBase* TFmTRVGrupoweNarzucanieMarzy::Modyfikator(TControl* k) {
  const bool m = WszystkieCenySpLiczoneOdCenyZak;
  if (k == MEdNowaMarza) return &Marza;
  if (k == MEdNowyRabat) return m ? static_cast<TTRVModyfikatorBase*>(&MarzaHurt) : &Rabat;
  if (k == MEdNowyNarzut) return m ? static_cast<TTRVModyfikatorBase*>(&MarzaNoc) : &Narzut;
  if (k == MEdMarginesDet) return &MarginesDet;
  if (k == MEdMarginesHurt) return &MarginesHurt;
  if (k == MEdMarginesNoc) return &MarginesNoc;
  return nullptr;
}

// Same lookup for the check boxes. A new check box needs an entry here, otherwise its state is not
// carried to or from its flag by this class.
bool* TFmTRVGrupoweNarzucanieMarzy::Flaga(TControl* k) {
  if (k == CbWpisacMarze) return &WpisacMarze;
  if (k == CbWpisacCeneDet) return &WpisacCeneDet;
  if (k == CbDociagnacCeneDet) return &DociagnacCeneDet;
  if (k == CbWpisacRabat) return &WpisacRabat;
  if (k == CbWpisacCeneHurt) return &WpisacCeneHurt;
  if (k == CbDociagnacCeneHurt) return &DociagnacCeneHurt;
  if (k == CbWpisacNarzut) return &WpisacNarzut;
  if (k == CbWpisacCeneNoc) return &WpisacCeneNoc;
  if (k == CbDociagnacCeneNoc) return &DociagnacCeneNoc;
  return nullptr;
}

// Same lookup for the three lists. The result points at an unsigned char, so the item index has to
// fit into one byte.
unsigned char* TFmTRVGrupoweNarzucanieMarzy::Opcja(TControl* k) {
  if (k == CbPrzeceny) return &OpcjaPrzeceny;
  if (k == CbZmianaCenyDod) return &OpcjaCenyDod;
  if (k == CbJakieZmiany) return &OpcjaCenyOtwartej;
  return nullptr;
}

// Returns true only when the window closed with OK. Loading comes first, then the forms, then the
// controls, as each step shows or uses the result of the one before. Saving has to follow
// ShowModal, because ZapiszDoRejestru decides by the modal result whether the options are written.
bool TFmTRVGrupoweNarzucanieMarzy::Pokaz() {
  const char* const klucz = "Okna\\GrupoweNarzucanieCenSp";
  WczytajUstawieniaOkna(klucz, nullptr);
  DopasujFormy();
  OdswiezKontrolki();
  UstawWyglad();
  const bool ok = ShowModal() == mrOk;
  ZapiszUstawieniaOkna(klucz, nullptr);
  return ok;
}

// Puts the percentages into the form the catalogue prescribes: setting 1 for all three margins, 2
// for the discount, 3 for the mark-up. Giving the three margins one common form is what allows the
// registry to hold a single MarzaOd100 flag for them.
void TFmTRVGrupoweNarzucanieMarzy::DopasujFormy() {
  const bool formaMarzy = Wykazy->GetParam(1, true)->GetAsInteger() != 0;
  Marza.UstawOpcje(formaMarzy);
  MarzaHurt.UstawOpcje(formaMarzy);
  MarzaNoc.UstawOpcje(formaMarzy);
  Rabat.UstawOpcje(Wykazy->GetParam(2, true)->GetAsInteger() != 0);
  Narzut.UstawOpcje(Wykazy->GetParam(3, true)->GetAsInteger() != 0);
}

namespace {

// The options' own key under the window's: one per database.
AnsiString KluczOpcji(TDmTRVWDWykazy* wykazy, const AnsiString& klucz) {
  return klucz + "\\" + TRegistry::EscapeKeyName(wykazy->Baza->GetNazwaPolaczenia());
}

// A value that is missing or of another type gives false, and the callers then keep what the field
// already holds or fall back to another flag.
bool CzytajLiczbe(TRegistry* r, const char* nazwa, int& wartosc) {
  return r->GetDataType(nazwa) == TRegDataType::rdInteger && r->TryReadInteger(nazwa, wartosc);
}

// Fractions are kept as binary data, so other types are refused before reading. Binary data that
// cannot be read as a number raises, and this is turned into false; the assignment has not
// happened then, so wartosc stays as it was.
bool CzytajUlamek(TRegistry* r, const char* nazwa, Extended& wartosc) {
  if (r->GetDataType(nazwa) != TRegDataType::rdBinary) return false;
  try {
    wartosc = r->ReadFloat(nazwa);
    return true;
  } catch (const ERegistryException&) {
    return false;
  }
}

// The flags of type bool and the options of type unsigned char are promoted to int and also come
// here; true is stored as 1. An existing value is deleted first, so its earlier type plays no part
// in the writing.
void Zapisz(TRegistry* r, const char* nazwa, int wartosc) {
  if (r->ValueExists(nazwa)) r->DeleteValue(nazwa);
  r->WriteInteger(nazwa, wartosc);
}

// Stores only the number, narrowed to double. The form it is expressed in is written separately
// under the names ending in Od100, and both are needed to read it back correctly.
void Zapisz(TRegistry* r, const char* nazwa, const TTRVModyfikatorBase& m) {
  if (r->ValueExists(nazwa)) r->DeleteValue(nazwa);
  r->WriteFloat(nazwa, static_cast<double>(m.GetWartosc()));
}

}  // namespace

// Restores the options over the current values; what is missing in the registry leaves its field
// untouched, apart from the ending flags.
void TFmTRVGrupoweNarzucanieMarzy::WczytajZRejestru(TRegistry* rejestr, AnsiString klucz) {
  TFmTRVWDDlgBase::WczytajZRejestru(rejestr, klucz);
  if (rejestr->OpenKeyReadOnly(KluczOpcji(Wykazy, klucz))) {
    int n = 0;
    Extended x = 0;
    // The form is assigned directly, ahead of the numbers, so that each number is read in the form
    // it was saved in. Going through the catalogue setting already here would attach the present
    // form to a number saved under another one.
    if (CzytajLiczbe(rejestr, "MarzaOd100", n)) {
      const unsigned char forma = n != 0 ? 1 : 0;
      Marza.Opcja = MarzaHurt.Opcja = MarzaNoc.Opcja = forma;
    }
    if (CzytajUlamek(rejestr, "Marza", x)) Marza.SetWartosc(x);
    if (CzytajUlamek(rejestr, "MarzaHurt", x)) MarzaHurt.SetWartosc(x);
    if (CzytajUlamek(rejestr, "MarzaNoc", x)) MarzaNoc.SetWartosc(x);
    if (CzytajLiczbe(rejestr, "RabatOd100", n)) Rabat.Opcja = n != 0 ? 1 : 0;
    if (CzytajUlamek(rejestr, "Rabat", x)) Rabat.SetWartosc(x);
    if (CzytajLiczbe(rejestr, "NarzutOd100", n)) Narzut.Opcja = n != 0 ? 1 : 0;
    if (CzytajUlamek(rejestr, "Narzut", x)) Narzut.SetWartosc(x);
    if (CzytajUlamek(rejestr, "MarginesDet", x)) MarginesDet.SetWartosc(x);
    if (CzytajUlamek(rejestr, "MarginesHurt", x)) MarginesHurt.SetWartosc(x);
    if (CzytajUlamek(rejestr, "MarginesNoc", x)) MarginesNoc.SetWartosc(x);
    // A missing ending flag follows the flag before it.
    auto flaga = [&](const char* nazwa, bool& pole, const bool* poprzednia) {
      if (CzytajLiczbe(rejestr, nazwa, n))
        pole = n != 0;
      else if (poprzednia)
        pole = *poprzednia;
    };
    flaga("WpisacMarze", WpisacMarze, nullptr);
    flaga("WpisacCeneDet", WpisacCeneDet, nullptr);
    // The price flag has to be read before its ending flag, since it supplies the fallback. If
    // WpisacCeneDet was stored as 1 and DociagnacCeneDet is absent, both end up true.
    flaga("DociagnacCeneDet", DociagnacCeneDet, &WpisacCeneDet);
    flaga("WpisacRabat", WpisacRabat, nullptr);
    flaga("WpisacCeneHurt", WpisacCeneHurt, nullptr);
    flaga("DociagnacCeneHurt", DociagnacCeneHurt, &WpisacCeneHurt);
    flaga("WpisacNarzut", WpisacNarzut, nullptr);
    flaga("WpisacCeneNoc", WpisacCeneNoc, nullptr);
    flaga("DociagnacCeneNoc", DociagnacCeneNoc, &WpisacCeneNoc);
    // A number outside 1 to najwyzsza becomes 0, no change. For example, a stored 7 for
    // OpcjaCenyDod gives 0, while 6 is kept. This keeps the option within its list and within the
    // text tables, which are indexed by the option less one.
    auto opcja = [&](const char* nazwa, unsigned char& pole, int najwyzsza) {
      if (CzytajLiczbe(rejestr, nazwa, n)) pole = n >= 1 && n <= najwyzsza ? static_cast<unsigned char>(n) : 0;
    };
    opcja("OpcjaCenyDod", OpcjaCenyDod, 6);
    opcja("OpcjaCenyOtwartej", OpcjaCenyOtwartej, 3);
    opcja("OpcjaPrzeceny", OpcjaPrzeceny, 5);
    rejestr->CloseKey();
  }
  // Runs even when the key could not be opened, and only after all numbers are in, so the
  // modifiers leave here in the forms now set in the catalogue, whatever forms were saved.
  DopasujFormy();
}

void TFmTRVGrupoweNarzucanieMarzy::ZapiszDoRejestru(TRegistry* rejestr, AnsiString klucz) {
  TFmTRVWDDlgBase::ZapiszDoRejestru(rejestr, klucz);
  // The base class part above is done on any closing, but the options are stored only after OK, so
  // a cancelled dialog leaves the previously saved choices for the next time.
  if (GetModalResult() != mrOk) return;
  if (!rejestr->OpenKey(KluczOpcji(Wykazy, klucz), true)) return;
  // The form of Marza speaks for MarzaHurt and MarzaNoc too. Both variants of the wholesale and
  // night modifiers are saved, also the ones not in use under the present setting 4, so switching
  // the setting does not lose them.
  Zapisz(rejestr, "MarzaOd100", Marza.Opcja != 0 ? 1 : 0);
  Zapisz(rejestr, "Marza", Marza);
  Zapisz(rejestr, "MarzaHurt", MarzaHurt);
  Zapisz(rejestr, "MarzaNoc", MarzaNoc);
  Zapisz(rejestr, "RabatOd100", Rabat.Opcja != 0 ? 1 : 0);
  Zapisz(rejestr, "Rabat", Rabat);
  Zapisz(rejestr, "NarzutOd100", Narzut.Opcja != 0 ? 1 : 0);
  Zapisz(rejestr, "Narzut", Narzut);
  Zapisz(rejestr, "MarginesDet", MarginesDet);
  Zapisz(rejestr, "MarginesHurt", MarginesHurt);
  Zapisz(rejestr, "MarginesNoc", MarginesNoc);
  Zapisz(rejestr, "WpisacMarze", WpisacMarze);
  Zapisz(rejestr, "WpisacCeneDet", WpisacCeneDet);
  Zapisz(rejestr, "DociagnacCeneDet", DociagnacCeneDet);
  Zapisz(rejestr, "WpisacRabat", WpisacRabat);
  Zapisz(rejestr, "WpisacCeneHurt", WpisacCeneHurt);
  Zapisz(rejestr, "DociagnacCeneHurt", DociagnacCeneHurt);
  Zapisz(rejestr, "WpisacNarzut", WpisacNarzut);
  Zapisz(rejestr, "WpisacCeneNoc", WpisacCeneNoc);
  Zapisz(rejestr, "DociagnacCeneNoc", DociagnacCeneNoc);
  Zapisz(rejestr, "OpcjaCenyDod", OpcjaCenyDod);
  Zapisz(rejestr, "OpcjaCenyOtwartej", OpcjaCenyOtwartej);
  Zapisz(rejestr, "OpcjaPrzeceny", OpcjaPrzeceny);
  rejestr->CloseKey();
}

// Only the margin, discount and mark-up editors are shown with two decimal places, and only for
// display. For editing and comparing the full text is given, and the three tolerance editors get
// it in both cases.
void TFmTRVGrupoweNarzucanieMarzy::GetTekstKontrolki(AnsiString& tekst, TWinControl* kontrolka, bool doWyswietlenia) {
  if (TTRVModyfikatorBase* m = Modyfikator(kontrolka)) {
    const bool dwaMiejsca =
        doWyswietlenia && (kontrolka == MEdNowaMarza || kontrolka == MEdNowyRabat || kontrolka == MEdNowyNarzut);
    tekst = dwaMiejsca ? m->GetTekstDwaMiejsca() : m->GetTekst();
    return;
  }
  TFmTRVWDDlgBase::GetTekstKontrolki(tekst, kontrolka, doWyswietlenia);
}

// Takes the user's entry over into the field behind the control. The lookups are tried in turn,
// and the one that answers also tells which control class the cast may assume.
void TFmTRVGrupoweNarzucanieMarzy::KontrolkaDoDanych(TWinControl* kontrolka) {
  if (TTRVModyfikatorBase* m = Modyfikator(kontrolka)) {
    AnsiString biezacy;
    GetTekstKontrolki(biezacy, kontrolka, false);
    const AnsiString tekst = static_cast<TMEditor*>(kontrolka)->GetText();
    // The value is set only if the text differs from what the data would give, so merely passing
    // through an editor does not replace the number with one parsed back from its text. An empty
    // or blank editor means 0.
    if (tekst != biezacy) {
      if (Trim(tekst).empty())
        m->SetWartosc(0);
      else
        m->SetTekst(tekst);
    }
  } else if (bool* f = Flaga(kontrolka)) {
    *f = static_cast<TCheckBox*>(kontrolka)->GetChecked();
  } else if (unsigned char* o = Opcja(kontrolka)) {
    auto* c = static_cast<TTRVComboBox*>(kontrolka);
    const int i = c->GetItemIndex();
    // An index of -1, with nothing selected, is ignored and the option keeps its last value.
    if (i >= 0 && i < c->GetItems()->GetCount()) *o = static_cast<unsigned char>(i);
  }
  TFmTRVWDDlgBase::KontrolkaDoDanych(kontrolka);
}

// The opposite direction to KontrolkaDoDanych. The appearance is renewed after each control,
// because a flag may change the colour of its heading and the availability of other controls.
void TFmTRVGrupoweNarzucanieMarzy::DaneDoKontrolki(TControl* kontrolka) {
  if (Modyfikator(kontrolka)) {
    auto* e = static_cast<TMEditor*>(kontrolka);
    AnsiString tekst;
    GetTekstKontrolki(tekst, e, false);
    e->SetText(tekst);
    e->Invalidate();
  } else if (bool* f = Flaga(kontrolka)) {
    static_cast<TCheckBox*>(kontrolka)->SetChecked(*f);
  } else if (unsigned char* o = Opcja(kontrolka)) {
    static_cast<TTRVComboBox*>(kontrolka)->SetItemIndex(*o);
  }
  TFmTRVWDDlgBase::DaneDoKontrolki(kontrolka);
  UstawWyglad();
}

// Derives all colours and enabled states from the fields alone, so it can be called at any time
// and repeatedly. A heading is coloured when its section contains a change and grey otherwise.
void TFmTRVGrupoweNarzucanieMarzy::UstawWyglad() {
  auto kolor = [](TLabel* l, bool zmiana) { l->GetFont()->SetColor(zmiana ? kKolorZmiany : clGray); };
  kolor(LblCenyDet, WpisacMarze || WpisacCeneDet || DociagnacCeneDet);
  kolor(LblCenyHurt, WpisacRabat || WpisacCeneHurt || DociagnacCeneHurt);
  kolor(LblCenyNoc, WpisacNarzut || WpisacCeneNoc || DociagnacCeneNoc);
  kolor(LblCenyDod, OpcjaCenyDod != 0);
  kolor(LblJakieZmiany, OpcjaCenyOtwartej != 0);
  auto wlacz = [this](TMEditor* e, std::initializer_list<TControl*> inne, bool tak) {
    e->SetEnabled(tak);
    // Copying the form's font first removes the grey left from an earlier disabled state; without
    // it an editor enabled again would keep the grey text.
    e->GetFont()->Assign(GetFont());
    if (!tak) e->GetFont()->SetColor(clGrayText);
    e->Invalidate();
    for (TControl* c : inne) c->SetEnabled(tak);
  };
  // The tolerance and the markdown list matter only if the price itself is changed. With
  // WpisacMarze alone the heading is coloured, but these controls stay disabled.
  const bool det = WpisacCeneDet || DociagnacCeneDet;
  wlacz(MEdMarginesDet, {LblMarginesDet1, LblMarginesDet2, CbPrzeceny, LblPrzeceny}, det);
  wlacz(MEdMarginesHurt, {LblMarginesHurt1, LblMarginesHurt2}, WpisacCeneHurt || DociagnacCeneHurt);
  wlacz(MEdMarginesNoc, {LblMarginesNoc1, LblMarginesNoc2}, WpisacCeneNoc || DociagnacCeneNoc);
}

void TFmTRVGrupoweNarzucanieMarzy::UstawPrzyciski(TMStatusButtonBar* pasek) {
  TFmTRVWDDlgBase::UstawPrzyciski(pasek);
  // OK is available once at least one change is chosen. The tolerances and OpcjaPrzeceny do not
  // count, as they only qualify a change of price and are no change on their own.
  if (TMStatusButton* ok = pasek->FindButton("OK"))
    ok->SetEnabled(WpisacMarze || WpisacCeneDet || DociagnacCeneDet || WpisacRabat || WpisacCeneHurt ||
                   DociagnacCeneHurt || WpisacNarzut || WpisacCeneNoc || DociagnacCeneNoc || OpcjaCenyDod != 0 ||
                   OpcjaCenyOtwartej != 0);
}

// Fills t with a section for every kind of change and returns whether there is any change at all.
// The conditions given to brak repeat those of the lines above it, so a new option in a section
// must be added in both places.
bool TFmTRVGrupoweNarzucanieMarzy::Podsumowanie(AnsiString& t) const {
  const bool m = WszystkieCenySpLiczoneOdCenyZak;
  bool zmiana = false;
  auto linia = [&](bool warunek, const AnsiString& tekst) {
    if (!warunek) return;
    t += tekst + "\r\n";
    zmiana = true;
  };
  auto brak = [&](bool cos) {
    if (!cos) t += kBrakZmian;
  };
  t = "Zaznaczonych towarów: " + IntToStr(Towary ? Towary->GetCount() : 0) + ".\r\n\r\n";
  t += "Opcje dla CENY DETALICZNEJ:\r\n";
  linia(WpisacMarze, "- wpisać domyślną marżę " + Marza.GetTekstZProcentem());
  linia(WpisacCeneDet, "- obliczyć cenę detaliczną wg marży " + Marza.GetTekstZProcentem() +
                           " od aktualnej ceny ewidencyjnej");
  linia(DociagnacCeneDet, "- dociągnąć cenę detaliczną do najbliższej końcówki marżownika");
  brak(WpisacMarze || WpisacCeneDet || DociagnacCeneDet);
  t += "\r\nOpcje dla CENY HURTOWEJ:\r\n";
  linia(WpisacRabat, m ? "- wpisać domyślną marżę hurtową " + MarzaHurt.GetTekstZProcentem()
                       : "- wpisać domyślny rabat hurtowy " + Rabat.GetTekstZProcentem());
  linia(WpisacCeneHurt,
        m ? "- obliczyć cenę hurtową wg marży " + MarzaHurt.GetTekstZProcentem() + " od aktualnej ceny ewidencyjnej"
          : "- obliczyć cenę hurtową wg rabatu " + Rabat.GetTekstZProcentem() + " od ceny detalicznej");
  linia(DociagnacCeneHurt, "- dociągnąć cenę hurtową do najbliższej końcówki marżownika");
  brak(WpisacRabat || WpisacCeneHurt || DociagnacCeneHurt);
  t += "\r\nOpcje dla CENY NOCNEJ:\r\n";
  linia(WpisacNarzut, m ? "- wpisać domyślną marżę nocną " + MarzaNoc.GetTekstZProcentem()
                        : "- wpisać domyślny narzut nocny " + Narzut.GetTekstZProcentem());
  linia(WpisacCeneNoc,
        m ? "- obliczyć cenę nocną wg marży " + MarzaNoc.GetTekstZProcentem() + " od aktualnej ceny ewidencyjnej"
          : "- obliczyć cenę nocną wg narzutu " + Narzut.GetTekstZProcentem() + " od ceny detalicznej");
  linia(DociagnacCeneNoc, "- dociągnąć cenę nocną do najbliższej końcówki marżownika");
  brak(WpisacNarzut || WpisacCeneNoc || DociagnacCeneNoc);
  t += "\r\nModyfikacja CENY DODATKOWEJ:\r\n";
  static const char* const kCenyDod[] = {"dotychczasową cenę detaliczną", "dotychczasową cenę hurtową",
                                         "dotychczasową cenę nocną",      "nową cenę detaliczną",
                                         "nową cenę hurtową",             "nową cenę nocną"};
  // The range test is repeated inside the argument because the text is built before linia looks at
  // its condition; without it, option 0 would read the element before the table. Option 4 takes
  // element 3, the new retail price.
  linia(OpcjaCenyDod >= 1 && OpcjaCenyDod <= 6,
        OpcjaCenyDod >= 1 && OpcjaCenyDod <= 6 ? AnsiString("- wpisać ") + kCenyDod[OpcjaCenyDod - 1] : AnsiString());
  brak(OpcjaCenyDod >= 1 && OpcjaCenyDod <= 6);
  t += "\r\nModyfikacja JAKIE ZMIANY DOZWOLONE:\r\n";
  static const char* const kOtwarta[] = {"cena zamknięta", "cena otwarta", "rabat tylko z karty"};
  linia(OpcjaCenyOtwartej >= 1 && OpcjaCenyOtwartej <= 3,
        OpcjaCenyOtwartej >= 1 && OpcjaCenyOtwartej <= 3
            ? AnsiString("- zmienić na '") + kOtwarta[OpcjaCenyOtwartej - 1] + "'"
            : AnsiString());
  brak(OpcjaCenyOtwartej >= 1 && OpcjaCenyOtwartej <= 3);
  return zmiana;
}

bool TFmTRVGrupoweNarzucanieMarzy::PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji,
                                                   bool dozwolony) {
  // The check passed here gives true only after the summary has found a change, the user has
  // answered yes and the password check has returned. The question has No as its default button,
  // so a hasty Enter does not start the operation.
  return PrzyciskOkAnuluj(przycisk, dozwolonyPodczasEdycji, dozwolony, [this] {
    AnsiString tekst;
    if (!Podsumowanie(tekst)) return false;
    if (Application->MessageBox(tekst + "\r\nCzy uruchomić teraz operację dla wybranych towarów ?", kTytul,
                                MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
      return false;
    // Raises when not passed: the dialog stays open.
    Wykazy->Baza->WeryfikacjaHaslaPrzedOperacjaSerwisowa(3);
    return true;
  });
}

// Puts the choices into one line of short marks followed by the number of goods. With WpisacMarze
// and WpisacCeneDet on, a margin whose text is 25, OpcjaPrzeceny 1 and 12 goods, the result is
// "MarDet25 Zamr+ / 12". d must not be null, while a null Towary counts as 0 goods.
AnsiString TekstRejestruNarzucania(const TFmTRVGrupoweNarzucanieMarzy* d) {
  const bool m = d->WszystkieCenySpLiczoneOdCenyZak;
  AnsiString t;
  if (d->WpisacMarze) t += "Mar";
  if (d->WpisacCeneDet) t += "Det";
  if (d->DociagnacCeneDet) t += "DKonc";
  if (d->WpisacMarze || d->WpisacCeneDet) t += d->Marza.GetTekst() + " ";
  static const char* const kPrzeceny[] = {"Zamr+ ", "Zamr ", "Przec+ ", "Przec0 ", "Przec "};
  // The markdown mark appears only together with a change of the retail price, since the option
  // may still hold an earlier choice while its list is disabled.
  if ((d->WpisacCeneDet || d->DociagnacCeneDet) && d->OpcjaPrzeceny >= 1 && d->OpcjaPrzeceny <= 5)
    t += kPrzeceny[d->OpcjaPrzeceny - 1];
  if (d->WpisacRabat) t += m ? "MaH" : "Rab";
  if (d->WpisacCeneHurt) t += "Hurt";
  if (d->DociagnacCeneHurt) t += "HKonc";
  // The number is written once for the default value and the price together, as both use the same
  // modifier; setting 4 decides which one, in step with the marks MaH and Rab.
  if (d->WpisacRabat || d->WpisacCeneHurt) t += (m ? d->MarzaHurt.GetTekst() : d->Rabat.GetTekst()) + " ";
  if (d->WpisacNarzut) t += m ? "MaN" : "Narz";
  if (d->WpisacCeneNoc) t += "Noc";
  if (d->DociagnacCeneNoc) t += "NKonc";
  if (d->WpisacNarzut || d->WpisacCeneNoc) t += (m ? d->MarzaNoc.GetTekst() : d->Narzut.GetTekst()) + " ";
  static const char* const kCenyDod[] = {"Dod<-StDet ", "Dod<-StHurt ", "Dod<-StNoc ",
                                         "Dod<-NwDet ", "Dod<-NwHurt ", "Dod<-NwNoc "};
  if (d->OpcjaCenyDod >= 1 && d->OpcjaCenyDod <= 6) t += kCenyDod[d->OpcjaCenyDod - 1];
  static const char* const kOtwarta[] = {"CenaZamk ", "CenaOtw ", "RbZKrt "};
  if (d->OpcjaCenyOtwartej >= 1 && d->OpcjaCenyOtwartej <= 3) t += kOtwarta[d->OpcjaCenyOtwartej - 1];
  return t + "/ " + IntToStr(d->Towary ? d->Towary->GetCount() : 0);
}
