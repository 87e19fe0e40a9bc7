// The command bar of the price-schedule form: button states, the commands on
// the goods rows and the pair, the EDI exchange and the printout.
#include "context/Dwykazy.h"
#include "contractors/Dtrvkont.h"
#include "controls/Msection.h"
#include "controls/Trvcbox.h"
#include "controls/Umheader.h"
#include "controls/Veledit.h"
#include "controls/Velgrid.h"
#include "controls/Velstbtn.h"
#include "framework/Fkolkonf.h"
#include "framework/Utrvform.h"
#include "framework/Utrvipcw.h"
#include "framework/Utrvstpr.h"
#include "framework/Utrvzacz.h"
#include "trvdb/Trvbuft.h"
#include "goods/Dtrvtow.h"
#include "prices/Dtrvharm.h"
#include "prices/Ftrvfmha.h"
#include "prices/Ftrvgczk.h"
#include "prices/Ftrvgmar.h"
#include "qx7print/Mprdoc.h"
#include "qx7print/Mprproj.h"
#include "qx7tools/Velcont.h"
#include "trvdb/Trvbaza.h"
#include "vcl/ui/Buttons.h"
#include "vcl/ui/ComCtrls.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/StdCtrls.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace {

// The goods line fields and their grid codes.
const std::array<std::pair<const char*, std::uint8_t>, 13> PolaLinii = {{
    {"Nazwa", 0}, {"Kod", 1}, {"CKU", 2}, {"AktCZak", 3}, {"AktCDet", 4}, {"CZak", 5}, {"MDet", 6},
    {"RHurt", 7}, {"NNoc", 8}, {"CDet", 9}, {"CHurt", 10}, {"CDod", 11}, {"CNoc", 12},
}};

// A row or field the template lacks is skipped.
void UstawWiersz(TMPrintBand* band, const char* nazwa, bool aktywny) {
  // Catching here, and not around a caller's series of calls, lets the rows after a failed one
  // still be set.
  try {
    band->RowByName(nazwa)->SetActive(aktywny);
  } catch (const std::exception&) {
  }
}

void UstawPole(TMPrintBand* band, const char* nazwa, const AnsiString& tekst) {
  try {
    band->FieldByName(nazwa)->GetLines()->SetText(tekst);
  } catch (const std::exception&) {
  }
}

// "Czy na pewno usunąć z listy " and the count of the marked goods in its Polish form.
AnsiString PytanieUsuniecia(int n) {
  // Polish uses "towary" for numbers ending in 2 to 4, except 12 to 14, and "towarów" for the rest
  // above one. So 22 gives "zaznaczone towary", while 5, 21 and 112 (112 % 100 = 12) give
  // "zaznaczonych towarów".
  AnsiString tekst = "Czy na pewno usunąć z listy ";
  if (n == 1) return tekst + "zaznaczony towar ?\r\n";
  if ((n % 100 >= 10 && n % 100 <= 19) || n % 10 < 2 || n % 10 > 4)
    return tekst + IntToStr(n) + " zaznaczonych towarów ?\r\n";
  return tekst + IntToStr(n) + " zaznaczone towary ?\r\n";
}

}  // namespace

// The texts of the printout: the firm, the description and every goods line.
struct TFmTRVFormularzHarmWpisu::TDaneWydruku {
  // Filled by PrzygotujWydruk and read by the placement handlers of the bands.
  AnsiString Nazwa, Adres, NIP, BankKonto, Tel;
  int Rodzaj = 0;
  // Blokady is true when either BlokadyWidoczne or WpisWidoczny is, because both texts share one
  // row of the printout.
  bool Oba = false, Blokady = false, Sklepy = false;
  bool BlokadyWidoczne = false, WpisWidoczny = false;
  AnsiString NazwaWpisu, RodzajWpisu, Od, Do, Od2, Do2, BlokadyCen, Wpis, TekstSklepow;
  // One array for each good, in the order of PolaLinii. The loops run to PolaLinii.size() and
  // index this array, so both sizes must change together.
  std::vector<std::array<AnsiString, 13>> Linie;
};

// Sets up the buttons and the four print bands. The button names are the keys by which
// UstawPrzyciski and PrzyciskStatusu find them, so a name changed here must change there too.
void TFmTRVFormularzHarmWpisu::UtworzPolecenia() {
  const TTRVPrzyciskPaska przyciski[] = {
      {"Drukuj", "Drukuj", ShortCut(VK_F4, {}), true},
      {"UstalCenyZak", "Ustal c. zak.", ShortCut(VK_F5, {ssCtrl}), true},
      {"UstalCenySp", "Ustal c. sp.", ShortCut(VK_F5, {}), true},
      {"Karta", "Szczegóły", ShortCut(VK_F7, {}), true},
      {"Usun", "Usuń z listy", ShortCut(VK_DELETE, {ssCtrl}), true},
      {"Wszystko", "Wszystko", ShortCut(VK_INSERT, {}), false},
      {"Nic", "Nic", ShortCut(VK_DELETE, {}), false},
      {"EDI", "Eksport EDI", ShortCut('E', {ssCtrl}), true},
      {"WiecejEDI", "Import EDI", ShortCut('E', {ssCtrl, ssShift}), true},
      {"Kolumny", "Ustawienia", ShortCut(VK_F8, {ssCtrl}), true},
      {"GrupaSklepow", "GrupaSklepow", ShortCut('G', {ssCtrl}), false},
  };
  TMStatusButtons* lista = StatBar->GetButtons();
  lista->BeginUpdate();
  DodajPrzyciskiPaska(lista, przyciski);
  lista->EndUpdate();

  auto pasmo = [this](const char* nazwa) {
    // The form owns the bands, and they stay from one printout to the next; DrukujWpis reads their
    // content from the template.
    auto* b = new TMPrintBand(this);
    b->SetName(nazwa);
    return b;
  };
  BNaglowek = pasmo("BNaglowek");
  BOpis = pasmo("BOpis");
  BLinia = pasmo("BLinia");
  BStopka = pasmo("BStopka");
  BNaglowek->OnPlacement = [this](TMPrintBand* b, const TMPrintPlacement& p) { BNaglowekPlacement(b, p); };
  BOpis->OnPlacement = [this](TMPrintBand* b, const TMPrintPlacement& p) { BOpisPlacement(b, p); };
  BLinia->OnPlacement = [this](TMPrintBand* b, const TMPrintPlacement& p) { BLiniaPlacement(b, p); };
  // The footer is handled on modification, not placement, because the number of pages is known
  // only after all lines are laid out.
  BStopka->OnModification = [this](TMPrintBand* b, TMPrintPage* p) { BStopkaModification(b, p); };
}

// Common ending of the commands that change goods, prices or columns. Commands that change just
// the marks repaint the grid instead.
void TFmTRVFormularzHarmWpisu::OdswiezPoPoleceniu() {
  OdswiezSiatke();
  UstawStan();
  UstawTytul();
}

// ---------------------------------------------------------------- button states

void TFmTRVFormularzHarmWpisu::UstawPrzyciski(TMStatusButtonBar* pasek) {
  // Commands on goods need the focus in the grid and no cell being edited. The same conditions are
  // tested again in PrzyciskStatusu, so a change to one must be made in the other.
  const bool siatka = GetAktywnaKontrolka() == GrCeny;
  const bool bezEdycji = !GrCeny->GetEditorMode();
  const bool plan = CzyEdycjaPlanu();
  const bool zaznaczone = ZaznaczoneTowary->GetCount() > 0;
  const bool towary = KolejnoscTowarow->GetIlosc() > 0;
  auto ustaw = [pasek](const char* nazwa, bool widoczny, bool dostepny) {
    UstawPrzyciskPaska(pasek, nazwa, dostepny, widoczny);
  };
  bool widoczny = siatka;
  // The second argument shows the button and the third enables it: without marked goods the button
  // stays in view but is disabled.
  ustaw("Usun", widoczny, widoczny && plan && bezEdycji && zaznaczone);
  widoczny = siatka && CzyCenyZakupu() && plan;
  ustaw("UstalCenyZak", widoczny, widoczny && bezEdycji && zaznaczone);
  widoczny = siatka && CzyCenySprzedazy() && plan;
  ustaw("UstalCenySp", widoczny, widoczny && bezEdycji && zaznaczone);
  widoczny = siatka;
  const int wiersz = GrCeny->GetSelRow();
  // The selected row may lie outside the goods list, for example when the list is empty, so both
  // ends are tested.
  ustaw("Karta", widoczny, widoczny && bezEdycji && wiersz >= 0 && wiersz < KolejnoscTowarow->GetIlosc());
  for (const char* nazwa : {"Wszystko", "Nic"})
    if (TMStatusButton* b = pasek->FindButton(nazwa)) b->SetEnabled(siatka && bezEdycji);
  // One button has two meanings: with goods in the list it exports, with an empty list it imports.
  // Export is open without the right to edit, import is not.
  if (TMStatusButton* b = pasek->FindButton("EDI")) {
    b->SetText(towary ? "Eksport EDI" : "Import EDI");
    b->SetEnabled(towary ? bezEdycji : plan && bezEdycji);
  }
  // With goods present the first button exports, so adding further goods from EDI needs this
  // second one.
  ustaw("WiecejEDI", towary, towary && plan && bezEdycji);
  TFmTRVFormularzElementu::UstawPrzyciski(pasek);
}

// ---------------------------------------------------------------- commands

bool TFmTRVFormularzHarmWpisu::PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji,
                                               bool dozwolony) {
  // Printing comes before the checks, so it works without dozwolony and while a cell is being
  // edited. For the commands below, false means that the conditions are not met, and true that the
  // command was dealt with, even if the user answered no.
  if (przycisk->HasName("Drukuj")) {
    DrukujWpis();
    return true;
  }
  const bool siatka = GetAktywnaKontrolka() == GrCeny;
  const bool bezEdycji = !GrCeny->GetEditorMode();
  const bool zaznaczone = ZaznaczoneTowary->GetCount() > 0;
  const bool towary = KolejnoscTowarow->GetIlosc() > 0;

  if (przycisk->HasName("Usun")) {
    if (!dozwolony || !siatka || !CzyEdycjaPlanu() || !bezEdycji || !zaznaczone) return false;
    if (Application->MessageBox(PytanieUsuniecia(ZaznaczoneTowary->GetCount()), "Usuwanie towarów z listy zmian cen",
                                MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES) {
      // The marked list drives all three removals, so it is cleared last. The goods must leave the
      // order list and both entries together, or a removed good would keep its prices in one of
      // them.
      KolejnoscTowarow->UsunWiele(ZaznaczoneTowary);
      GetWpisZakupu()->UsunTowary(ZaznaczoneTowary);
      GetWpisSprzedazy()->UsunTowary(ZaznaczoneTowary);
      ZaznaczoneTowary->Clear();
      OdswiezPoPoleceniu();
    }
    return true;
  }
  if (przycisk->HasName("UstalCenyZak")) {
    if (!dozwolony || !siatka || !CzyEdycjaPlanu() || !CzyCenyZakupu() || !bezEdycji || !zaznaczone) return false;
    if (UstalCenyZakGrupowo(GetWpisZakupu(), ZaznaczoneTowary)) OdswiezPoPoleceniu();
    return true;
  }
  if (przycisk->HasName("UstalCenySp")) {
    if (!dozwolony || !siatka || !CzyEdycjaPlanu() || !CzyCenySprzedazy() || !bezEdycji || !zaznaczone) return false;
    // The purchase entry is handed over too, next to the sales entry whose prices are being set.
    if (UstalCenySpGrupowo(GetWpisSprzedazy(), ZaznaczoneTowary, GetWpisZakupu())) OdswiezPoPoleceniu();
    return true;
  }
  if (przycisk->HasName("Karta")) {
    if (!dozwolony || !siatka || !bezEdycji) return false;
    const int towId = TowarWiersza(GrCeny->GetSelRow());
    // A negative id means that the selected row holds no good.
    if (towId < 0) return false;
    TDataModulePtr<TDmTRVTowar> towar = MakeDataModule<TDmTRVTowar>(nullptr, Wykazy);
    towar->Wczytaj(towId);
    if (towar->Edytuj()) {
      // The goods buffer, where there is one, still holds the data from before the edit, so this
      // good is read into it again before the grid is refreshed.
      if (Wykazy->BuforTowarow) Wykazy->BuforTowarow->WczytajTowar(towId, 0);
      OdswiezPoPoleceniu();
    }
    return true;
  }
  if (przycisk->HasName("Wszystko") || przycisk->HasName("Nic")) {
    if (!dozwolony || !siatka || !bezEdycji) return false;
    // Both commands change just the marks: the first fills them from the whole goods list, the
    // second empties them. The entries are not touched.
    if (przycisk->HasName("Wszystko"))
      KolejnoscTowarow->PodajTowary(ZaznaczoneTowary);
    else
      ZaznaczoneTowary->Clear();
    GrCeny->Invalidate();
    UstawStan();
    UstawTytul();
    return true;
  }
  if (przycisk->HasName("Kolumny")) {
    if (!dozwolony) return false;
    TMSections* sekcje = HdCeny->GetSections();
    bool zmiana = false;
    sekcje->BeginUpdate();
    try {
      // A second form of the same class is built just for its header sections, which serve as the
      // pattern for the settings window. It is destroyed at the end of the try block.
      std::unique_ptr<TFmTRVFormularzHarmWpisu> wzor(new TFmTRVFormularzHarmWpisu(nullptr, Element));
      zmiana = KonfigurujKolumnyWykazu(sekcje, wzor->HdCeny->GetSections(), "", nullptr, nullptr);
    } catch (...) {
      // BeginUpdate needs its EndUpdate on this path too, or the header would be left in the
      // middle of an update.
      sekcje->EndUpdate();
      throw;
    }
    sekcje->EndUpdate();
    if (zmiana) OdswiezPoPoleceniu();
    return true;
  }
  if (przycisk->HasName("EDI")) {
    if (!dozwolony || !bezEdycji) return false;
    // The choice must match the button's text in UstawPrzyciski, which also depends on whether the
    // list has goods.
    if (towary)
      EksportujEDI();
    else if (CzyEdycjaPlanu())
      ImportujEDI(false);
    else
      return false;
    return true;
  }
  if (przycisk->HasName("WiecejEDI")) {
    if (!dozwolony || !bezEdycji || !towary || !CzyEdycjaPlanu()) return false;
    ImportujEDI(true);
    return true;
  }
  if (przycisk->HasName("Anuluj")) {
    if (!dozwolony) return false;
    // The question is asked only during editing. Any answer but yes keeps the form open, yet
    // returns true, because the command has been handled.
    if (CzyEdycja() && Application->MessageBox("Czy na pewno wyjść bez zapisu ?", GetCaption(),
                                               MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
      return true;
    // With Zapisano set the form closes with mrOk even though the command is a cancel, so the
    // caller can tell the two cases apart.
    SetModalResult(Zapisano ? mrOk : mrCancel);
    return true;
  }
  if (przycisk->HasName("GrupaSklepow")) {
    if (!dozwolony || !Wykazy->CentralaModemowa || !CzyEdycjaPlanu()) return false;
    KliknijPrzycisk(SbGrupaSklepow);
    return true;
  }
  // Commands not named above go to the base form.
  return TFmTRVFormularzElementu::PrzyciskStatusu(przycisk, dozwolonyPodczasEdycji, dozwolony);
}

// ---------------------------------------------------------------- EDI

namespace {

TTRVZaczep<TTRVEDIHarmonogramu> EDIHarmonogramu;

const TTRVEDIHarmonogramu& DostepneEDI() {
  // Both functions are required even when only one is about to be used, so an exchange with one of
  // them unset is refused as a whole.
  if (!EDIHarmonogramu().Eksportuj || !EDIHarmonogramu().Importuj) throw Exception("Wymiana EDI jest niedostępna");
  return EDIHarmonogramu();
}

}  // namespace

// The exchange functions reach the form through here; the form itself knows only their signatures.
TTRVEDIHarmonogramu UstawEDIHarmonogramu(TTRVEDIHarmonogramu edi) { return EDIHarmonogramu.Ustaw(std::move(edi)); }

void TFmTRVFormularzHarmWpisu::EksportujEDI() {
  const TTRVEDIHarmonogramu& edi = DostepneEDI();
  TVelListOfIntegers towary;
  // The ids go out in the order of the goods list, which is the order of the rows.
  for (int i = 0; i < KolejnoscTowarow->GetIlosc(); ++i) towary.Add(KolejnoscTowarow->GetTowId(i));
  edi.Eksportuj(Wykazy, GetWpisZakupu(), GetWpisSprzedazy(), &towary);
}

// With dopisz false the import starts from an empty goods list, as the command bar calls it; with
// true it adds to the goods already there.
void TFmTRVFormularzHarmWpisu::ImportujEDI(bool dopisz) {
  // Fetched before the panel is hidden, so an unavailable exchange throws while the form is still
  // unchanged.
  const TTRVEDIHarmonogramu& edi = DostepneEDI();
  PanCeny->SetVisible(false);
  try {
    AnsiString komunikat;
    // The importer hands its lines back one by one through DodajTowarZEDI, which puts them
    // straight into the goods list and the entries.
    edi.Importuj(
        Wykazy, ListaImportuEDI, dopisz, GetWpis(),
        [this](int towId, const TTRVCenyLiniiEDI& ceny) { DodajTowarZEDI(towId, ceny); }, komunikat);
    if (!Trim(komunikat).empty()) Application->MessageBox(komunikat, "Import z EDI", MB_OK | MB_ICONINFORMATION);
  } catch (...) {
    // Goods taken before the failure are not withdrawn here, so the range, the panel and the grid
    // must be brought up to date just as after a success. The error then goes on to the caller.
    UstawZakresZTresci();
    PanCeny->SetVisible(true);
    OdswiezPoPoleceniu();
    throw;
  }
  UstawZakresZTresci();
  PanCeny->SetVisible(true);
  OdswiezPoPoleceniu();
}

void TFmTRVFormularzHarmWpisu::DodajTowarZEDI(int towId, const TTRVCenyLiniiEDI& linia) {
  // Every price of the line is checked before anything of it is taken.
  const AnsiString towar = " towaru [" + IntToStr(towId) + "]";
  // Pairs whether a price was given with its value and the name used in the error text. Prices not
  // given are skipped, so their values do not matter.
  const std::pair<bool, std::pair<Extended, const char*>> sprawdzane[] = {
      {linia.CenaPodana, {linia.Cena, "Cena zakupu"}},       {linia.CenaSpPodana, {linia.CenaSp, "Cena sprzedaży"}},
      {linia.CenaHurtPodana, {linia.CenaHurt, "Cena hurtowa"}}, {linia.CenaDodPodana, {linia.CenaDod, "Cena dodatkowa"}},
      {linia.CenaNocPodana, {linia.CenaNoc, "Cena nocna"}},
  };
  for (const auto& [podana, cena] : sprawdzane)
    if (podana) SprawdzCeneWpisu(cena.first, cena.second + towar);
  // A line without a single price still puts the good in the list, but in neither entry.
  KolejnoscTowarow->Dodaj(towId, -1);
  if (linia.CenaPodana) {
    TDmTRVHarmWpis* zakup = GetWpisZakupu();
    zakup->DodajTowar(towId, -1);
    // The purchase price is kind 1 of the purchase entry; kind 1 of the sales entry below is the
    // sales price.
    zakup->UstawCene(towId, 1, linia.Cena);
  }
  TDmTRVHarmWpis* sprzedaz = GetWpisSprzedazy();
  // The numbers are the price kinds of the sales entry. They do not follow the order of the lines:
  // the additional price is 4 and the night price 3.
  const std::pair<bool, std::pair<int, Extended>> ceny[] = {
      {linia.CenaSpPodana, {1, linia.CenaSp}},
      {linia.CenaHurtPodana, {2, linia.CenaHurt}},
      {linia.CenaDodPodana, {4, linia.CenaDod}},
      {linia.CenaNocPodana, {3, linia.CenaNoc}},
  };
  for (const auto& [podana, cena] : ceny) {
    if (!podana) continue;
    // Reached only for a price that was given, so a line with a purchase price alone does not put
    // the good into the sales entry.
    sprzedaz->DodajTowar(towId, -1);
    sprzedaz->UstawCene(towId, cena.first, cena.second);
  }
}

// ---------------------------------------------------------------- printout

AnsiString TFmTRVFormularzHarmWpisu::SciezkaSzablonuWydruku() {
  return TTRVBazaDanych::WczytajSciezkeDoBinariow() + "Dokumenty/HarmZmC.q7p";
}

void TFmTRVFormularzHarmWpisu::DrukujWpis() {
  {
    // The bands are read anew for every printout, and the block closes the project before the
    // pages are built.
    TMPrintProject projekt(nullptr);
    projekt.SetPath(SciezkaSzablonuWydruku());
    projekt.ReadBand(BNaglowek, "BNaglowek", true);
    projekt.ReadBand(BStopka, "BStopka", true);
    projekt.ReadBand(BOpis, "BOpis", true);
    projekt.ReadBand(BLinia, "BLinia", true);
  }
  // Must come before the preview starts, since the placement handlers take their texts from
  // DaneWydruku.
  PrzygotujWydruk();
  Wykazy->DrukujZPodgladem("Harmonogram zmian cen",
                           [this](TMPrintDocument* d, TFmTRVProgress*) { return BudujWydruk(d); });
}

// A goods line's text in the user's number format: net prices grouped in
// thousands, gross sales prices without the groups.
void TFmTRVFormularzHarmWpisu::TekstLinii(std::uint8_t kod, int towId, AnsiString& tekst) {
  TekstCeny(kod, towId, tekst, true);
  // Codes 4 and 9 to 12 are the sales prices. The others, the name and code of the good among
  // them, keep the text as TekstCeny gave it.
  const bool brutto = CenySprzedazyBrutto && (kod == 4 || kod >= 9);
  if (!brutto) return;
  const char32_t s = SystemowySeparatorTysiecy();
  // A separator that does not fit in one ASCII character, such as the no-break space (160), is
  // taken as a plain space. With a space as separator "1 234,50" becomes "1234,50".
  const char grupa = s < 1 || s > 127 ? ' ' : static_cast<char>(s);
  std::erase(tekst, grupa);
}

void TFmTRVFormularzHarmWpisu::PrzygotujWydruk() {
  // The pages are built on the progress service's worker thread, where the
  // controls must not be read: their texts are taken here.
  WczytajBrakujaceTowary();
  // The texts are gathered in a new object, so the set from an earlier printout stays whole until
  // this one is complete.
  auto dane = std::make_shared<TDaneWydruku>();
  {
    // A blank contractor is filled with the firm's own data; only its texts are kept once the
    // block ends.
    TDataModulePtr<TDmTRVKontrahent> firma = MakeDataModule<TDmTRVKontrahent>(nullptr, Wykazy);
    firma->Nowy();
    firma->WypelnijDanymiFirmy(-1);
    dane->Nazwa = firma->GetNazwa();
    dane->Adres = firma->GetUlica() + ", " + firma->GetKod() + ", " + firma->GetMiasto();
    dane->NIP = "NIP: PL " + firma->GetNIP();
    dane->BankKonto = "Konto: " + firma->GetBank() + " " + firma->GetKonto();
    dane->Tel = "Tel.: " + firma->GetTelefon();
  }
  // The day comes from the picker and the time from the entry through GetTekstKontrolki, whose
  // display form gives 07:05 and not 7:5.
  auto moment = [this](TDateTimePicker* data, TMEditor* godz, TMEditor* min) {
    AnsiString g, m;
    GetTekstKontrolki(g, godz, true);
    GetTekstKontrolki(m, min, true);
    return AnsiString(DateToStr(data->GetDate())) + " " + g + ":" + m;
  };
  dane->Rodzaj = CbTyp->GetItemIndex();
  dane->Oba = CbZakupu->GetChecked() && CbSprzedazy->GetChecked();
  dane->BlokadyWidoczne = CbZakladaBlokady->GetVisible();
  dane->WpisWidoczny = CbNarzucany->GetVisible();
  // The flags record what the form shows, so the printout leaves out fields that are hidden there.
  dane->Blokady = dane->BlokadyWidoczne || dane->WpisWidoczny;
  dane->Sklepy = EdSklepy->GetVisible();
  dane->NazwaWpisu = EdNazwa->GetText();
  dane->RodzajWpisu = CbTyp->GetText();
  // With both boxes checked both words are added, purchase first.
  if (CbZakupu->GetChecked()) dane->RodzajWpisu += " ZAKUPU ";
  if (CbSprzedazy->GetChecked()) dane->RodzajWpisu += " SPRZEDAŻY ";
  dane->Od = moment(DtpOdDaty, MEdOdGodz, MEdOdMin);
  dane->Do = moment(DtpDoDaty, MEdDoGodz, MEdDoMin);
  dane->Od2 = moment(DtpOdDatySp, MEdOdGodzSp, MEdOdMinSp);
  dane->Do2 = moment(DtpDoDatySp, MEdDoGodzSp, MEdDoMinSp);
  if (dane->BlokadyWidoczne) dane->BlokadyCen = CbZakladaBlokady->GetText();
  if (dane->WpisWidoczny) dane->Wpis = CbNarzucany->GetText();
  if (dane->Sklepy) dane->TekstSklepow = EdSklepy->GetText();
  // The position in Linie equals the position in the goods list, and BLiniaPlacement looks lines
  // up by that record number.
  for (int i = 0; i < KolejnoscTowarow->GetIlosc(); ++i) {
    const int towId = KolejnoscTowarow->GetTowId(i);
    std::array<AnsiString, 13> linia;
    for (std::size_t k = 0; k < PolaLinii.size(); ++k) TekstLinii(PolaLinii[k].second, towId, linia[k]);
    dane->Linie.push_back(std::move(linia));
  }
  // Stored as the last step: if anything above throws, DaneWydruku still holds its earlier value.
  DaneWydruku = dane;
}

int TFmTRVFormularzHarmWpisu::BudujWydruk(TMPrintDocument* doc) {
  // The line band outlives a single build, so its columns return to their default widths before
  // being fitted; otherwise one fitting would build on another. Text mode skips this step.
  if (!doc->GetTextMode()) BLinia->RestoreDefaultColumnWidths();
  BLinia->AdjustColumnsToNewWidth(doc->GetWidth());
  // Adds one line for each good; NaStronie is called for the pages and puts on their headers and
  // footers.
  doc->AddRecordsInOneColumnEx(BLinia, KolejnoscTowarow->GetIlosc(),
                               [this, doc](TMPrintPage* strona) { NaStronie(doc, strona); });
  // The footers learn the final page count.
  doc->CountAndModifyRecords(BStopka);
  return KolejnoscTowarow->GetIlosc();
}

void TFmTRVFormularzHarmWpisu::NaStronie(TMPrintDocument* doc, TMPrintPage* page) {
  // The firm and the description head the first page only; the footer goes on every page.
  if (page->GetPageIndex() == 0) {
    page->AddHeaderBandImage(BNaglowek);
    page->AddHeaderBandImage(BOpis);
  }
  // The count is still provisional while pages are being added, and max keeps it from reading "1 /
  // 0". BStopkaModification later writes the final one.
  UstawPole(BStopka, "Strona",
            IntToStr(page->GetPageIndex() + 1) + " / " + IntToStr(std::max(1, doc->GetPageCount())));
  page->AddFooterBandImage(BStopka);
}

void TFmTRVFormularzHarmWpisu::BStopkaModification(TMPrintBand* Sender, TMPrintPage* Page) {
  // The page index starts at 0, so index 1 in a document of three pages prints "2 / 3".
  UstawPole(Sender, "Strona",
            IntToStr(Page->GetPageIndex() + 1) + " / " + IntToStr(Page->GetDocument()->GetPageCount()));
}

void TFmTRVFormularzHarmWpisu::BNaglowekPlacement(TMPrintBand* Sender, const TMPrintPlacement&) {
  // Without prepared texts the band keeps what the template holds.
  if (!DaneWydruku) return;
  const TDaneWydruku& d = *DaneWydruku;
  UstawPole(Sender, "Nazwa", d.Nazwa);
  UstawPole(Sender, "Adres", d.Adres);
  UstawPole(Sender, "NIP", d.NIP);
  UstawPole(Sender, "BankKonto", d.BankKonto);
  UstawPole(Sender, "Tel", d.Tel);
}

void TFmTRVFormularzHarmWpisu::BOpisPlacement(TMPrintBand* Sender, const TMPrintPlacement&) {
  if (!DaneWydruku) return;
  const TDaneWydruku& d = *DaneWydruku;
  const bool promocja = d.Rodzaj == 1;
  // Kind 0 has a single moment and kind 1 a period; any other kind hides all the date rows.
  UstawWiersz(Sender, "RowJZM", d.Rodzaj == 0);
  UstawWiersz(Sender, "RowProm", promocja);
  UstawWiersz(Sender, "RowProm2", promocja && d.Oba);
  UstawWiersz(Sender, "RowBlokady", d.Blokady);
  UstawWiersz(Sender, "RowSklepy", d.Sklepy);
  UstawPole(Sender, "Nazwa", d.NazwaWpisu);
  UstawPole(Sender, "RodzajWpisu", d.RodzajWpisu);
  if (d.Rodzaj == 0) {
    UstawPole(Sender, "DataICzas", d.Od);
  } else if (promocja) {
    UstawPole(Sender, "PromocjaOd", d.Od);
    UstawPole(Sender, "PromocjaDo", d.Do);
    if (d.Oba) {
      // With two periods the first needs a label saying that it belongs to the purchase prices;
      // with one period the template's own label stays.
      UstawPole(Sender, "NPromocjaOd", "Okres promocji cen zak.:");
      UstawPole(Sender, "PromocjaOd2", d.Od2);
      UstawPole(Sender, "PromocjaDo2", d.Do2);
    }
  }
  if (d.BlokadyWidoczne) {
    UstawPole(Sender, "BlokadyCen", d.BlokadyCen);
  } else {
    // The row may be shown for the sake of the other field alone, so the label is emptied along
    // with the value.
    UstawPole(Sender, "NBlokady", "");
    UstawPole(Sender, "BlokadyCen", "");
  }
  if (d.WpisWidoczny) {
    UstawPole(Sender, "Wpis", d.Wpis);
  } else {
    UstawPole(Sender, "NWpis", "");
    UstawPole(Sender, "Wpis", "");
  }
  if (d.Sklepy) UstawPole(Sender, "Sklepy", d.TekstSklepow);
}

void TFmTRVFormularzHarmWpisu::BLiniaPlacement(TMPrintBand* Sender, const TMPrintPlacement& Placement) {
  if (!DaneWydruku) return;
  const int nr = Placement.Record;
  // A record number with no prepared line leaves the band as it is, instead of reading past the
  // end of Linie.
  if (nr < 0 || nr >= static_cast<int>(DaneWydruku->Linie.size())) return;
  // PageRecord counts within the page, so the column headings appear above the first line of every
  // page, not just the first.
  const bool pierwszy = Placement.PageRecord == 0;
  for (const char* w : {"_N_Ramka1", "_N_Naglowek1", "_N_Naglowek2", "_N_Ramka2"}) UstawWiersz(Sender, w, pierwszy);
  UstawWiersz(Sender, "_K_KoniecStrony", Placement.EndOfPage);
  // Two row layouts alternate: records 0, 2, 4 use the first and 1, 3, 5 the second. The number
  // counts through the whole printout, so the pattern does not restart on a new page.
  UstawWiersz(Sender, "_1_Rekord", nr % 2 == 0);
  UstawWiersz(Sender, "_2_Rekord", nr % 2 == 1);
  UstawWiersz(Sender, "_B_BrakRekordow", false);
  UstawPole(Sender, "LP", IntToStr(nr + 1));
  const std::array<AnsiString, 13>& linia = DaneWydruku->Linie[nr];
  // The texts were stored in the order of PolaLinii, so the same index gives both the field name
  // and its text.
  for (std::size_t k = 0; k < PolaLinii.size(); ++k) UstawPole(Sender, PolaLinii[k].first, linia[k]);
}
