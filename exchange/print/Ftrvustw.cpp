/*
 * Builds the print settings window in code and carries values between its controls, the form's
 * integer fields and the print module. PokazUstawieniaWydrukow fills the window from the module,
 * shows it modally and copies the values back only after OK, ending with the registry save.
 * Margins, factor, text height and the page range threshold live in integer fields:
 * KontrolkaDoDanych parses an edit into its field and DaneDoKontrolki writes the field back. Other
 * settings are read straight from their controls on saving. List entries count by position, so
 * their order must match the numbers the module uses.
 */
#include "exchange/print/Ftrvustw.h"

#include "controls/Trvcbox.h"
#include "controls/Velstbtn.h"
#include "exchange/print/Dtrvdruk.h"
#include "framework/Utrvdlst.h"
#include "framework/Utrvform.h"
#include "vcl/ui/Buttons.h"
#include "vcl/ui/ComCtrls.h"
#include "vcl/ui/Dialogs.h"
#include "vcl/ui/StdCtrls.h"

#include <algorithm>
#include <memory>

namespace {

const char* const kKlucz = "Okna\\KonfiguracjaWydruku";
// The position in this table is the number handed to SetCharSet and SetExportCharSet, so
// reordering the names changes what an already saved setting means.
const char* const kZestawy[] = {"ANSI Windows", "Nieznany ASCII", "Latin 2", "Mazovia"};
// The PDF list: no export, the built-in writer, then the installed printers.
constexpr int kPierwszaDrukarkaPDF = 2;

// Labels start at kLewa and controls at kKontrolka. The right edge of the controls is 330 + 240 =
// 570, and the form is 16 wider, 586.
constexpr int kLewa = 16;
constexpr int kKontrolka = 330;
constexpr int kSzerokosc = 240;

// A whole number that is not negative; false for anything else.
bool Liczba(const AnsiString& tekst, int& wynik) {
  const AnsiString t = Trim(tekst);
  // At most nine digits, so the largest value, 999999999, fits an int and std::stoi cannot go out
  // of range. On false wynik stays untouched, which lets callers keep their old value.
  if (t.empty() || t.size() > 9) return false;
  for (char c : t)
    if (c < '0' || c > '9') return false;
  wynik = std::stoi(t);
  return true;
}

// Trims again after each removed separator, so mixed endings go too: "D:\Pdf \/ " loses the slash,
// then the backslash, then the space, and becomes "D:\Pdf". Text made only of separators and
// spaces ends as "".
AnsiString BezKoncowychSeparatorow(AnsiString folder) {
  folder = Trim(folder);
  while (!folder.empty() && (folder.back() == '\\' || folder.back() == '/'))
    folder = Trim(folder.substr(0, folder.size() - 1));
  return folder;
}

}  // namespace

// Lays the window out from top to bottom. The lambdas share y, the top of the next free row, and
// tab, the next tab position, so the order of the calls below decides both the layout and the tab
// order.
TFmTRVUstawieniaWydrukow::TFmTRVUstawieniaWydrukow(TComponent* owner) : TFmTRVWDDlgBase(owner) {
  UstawDialogStaly(this, "FmTRVUstawieniaWydrukow", "Ustawienia wydruków", kKontrolka + kSzerokosc + 16);

  TMStatusButtons* przyciski = StatBar->GetButtons();
  przyciski->BeginUpdate();
  DodajPrzyciskPaska(przyciski, "OK", "Zapisz", ShortCut(VK_F2, {}));
  DodajPrzyciskPaska(przyciski, "Anuluj", "Wyjście bez zapisu", ShortCut(VK_ESCAPE, {}));
  przyciski->EndUpdate();

  int y = 8;
  int tab = 0;
  // Leaves y 22 below the title, so anything placed at y - 22 right after the call stands on the
  // title's own row.
  auto sekcja = [&](const char* nazwa, const char* tekst) {
    y += 6;
    TLabel* l = NowaEtykieta(this, this, nazwa, tekst, kLewa - 8, y);
    l->GetFont()->SetStyle({fsBold});
    y += 22;
    return l;
  };
  // Moves y on by 27, so a button that belongs to the same row is placed at y - 27 after the call.
  // The order of pozycje fixes the item indexes that PokazUstawieniaWydrukow reads and writes.
  auto lista = [&](const char* nazwa, const char* opis, std::initializer_list<const char*> pozycje,
                   int szerokosc = kSzerokosc) {
    NowaEtykieta(this, this, (std::string("Lbl") + nazwa).c_str(), opis, kLewa, y + 3);
    auto* cb = new TTRVComboBox(this);
    cb->SetName(nazwa);
    cb->SetParent(this);
    cb->SetBounds(kKontrolka, y, szerokosc, 23);
    for (const char* p : pozycje) cb->GetItems()->Add(p);
    cb->SetTabOrder(tab++);
    cb->OnCloseUp = [this](TObject* s) { ZmianaKontrolki(s); };
    y += 27;
    return cb;
  };
  // Does not move y, so that several edits can share a row; the caller advances it.
  auto pole = [&](const char* nazwa, int x, int top, int w, int dlugosc) {
    TEdit* ed = NowePoleOkna(this, this, nazwa, x, top, w, 23, dlugosc);
    ed->SetTabOrder(tab++);
    return ed;
  };
  // An edit on a row of its own, after its label.
  auto poleZOpisem = [&](const char* etykieta, const char* opis, const char* nazwa, int w, int dlugosc) {
    NowaEtykieta(this, this, etykieta, opis, kLewa, y + 3);
    TEdit* ed = pole(nazwa, kKontrolka, y, w, dlugosc);
    y += 27;
    return ed;
  };
  // The button is 60 wide at the right edge; its list is made 66 narrower to leave a gap of 6. A
  // speed button takes no keyboard focus, so EnterWKontrolce reaches it through Enter in the list.
  auto wiecej = [&](const char* nazwa, const char* tekst, int top) {
    auto* b = new TSpeedButton(this);
    b->SetName(nazwa);
    b->SetParent(this);
    b->SetBounds(kKontrolka + kSzerokosc - 60, top, 60, 23);
    b->SetCaption(tekst);
    return b;
  };

  sekcja("LblOgolne", "OGÓLNE");
  CbPrintOutput = lista("CbPrintOutput", "Wydruk do:", {"na drukarce systemu Windows", "do portu (na drukarkę igłową)"});
  NowaEtykieta(this, this, "LblTbDiv", "Pr&zewijanie okna podglądu:", kLewa, y + 3);
  NowaEtykieta(this, this, "LblSzybkie", "szybkie", kKontrolka, y + 3);
  TbDiv = new TTrackBar(this);
  TbDiv->SetName("TbDiv");
  TbDiv->SetParent(this);
  TbDiv->SetBounds(kKontrolka + 54, y, kSzerokosc - 106, 26);
  // The position, 0 to 4, goes unchanged to SetScrollDiv and comes from GetScrollDiv.
  TbDiv->SetMin(0);
  TbDiv->SetMax(4);
  TbDiv->SetFrequency(1);
  TbDiv->SetTabOrder(tab++);
  TbDiv->OnChange = [this](TObject* s) { ZmianaKontrolki(s); };
  NowaEtykieta(this, this, "LblPlynne", "płynne", kKontrolka + kSzerokosc - 48, y + 3);
  y += 30;
  CbPreviewPrefersText =
      lista("CbPreviewPrefersText", "Wyświetlanie w oknie podglądu:", {"graficzne (zalecane)", "tekstowe"});
  EdMinRange = poleZOpisem("LblMinRange", "Nie pytać o zakres gdy liczba stron mniejsza niż:", "EdMinRange", 70, 6);

  sekcja("LblDrukarkaSystemowa", "DRUKARKA SYSTEMOWA");
  // Created empty, like CbPDFDriver; PokazUstawieniaWydrukow adds the installed printers.
  CbDriver = lista("CbDriver", "Sterownik:", {}, kSzerokosc - 66);
  SbMore = wiecej("SbMore", "Więcej", y - 27);
  NowaEtykieta(this, this, "LblMarginesy", "Martwe marginesy [% szerokości / wysokości strony]:", kLewa, y + 3);
  y += 24;
  const char* opisy[] = {"Lewy:", "Górny:", "Prawy:", "Dolny:"};
  const char* nazwyEtykiet[] = {"LblMargL", "LblMargT", "LblMargR", "LblMargB"};
  const char* nazwyPol[] = {"EdMargL", "EdMargT", "EdMargR", "EdMargB"};
  // Addresses of the members, so that the loop can create the four edits and store them. The
  // labels stand at x = 32, 162, 292 and 422, each edit 52 further right.
  TEdit** pola[] = {&EdMargL, &EdMargT, &EdMargR, &EdMargB};
  for (int i = 0; i < 4; ++i) {
    const int x = kLewa + 16 + i * 130;
    NowaEtykieta(this, this, nazwyEtykiet[i], opisy[i], x, y + 3);
    *pola[i] = pole(nazwyPol[i], x + 52, y, 40, 2);
  }
  y += 30;
  CbDriverPrefersText =
      lista("CbDriverPrefersText", "Format wydruku na drukarce:", {"graficzny (zalecany)", "tekstowy"});
  EdFactor = poleZOpisem("LblFactor", "Powiększenie znaków w trybie 'condensed' [w %]:", "EdFactor", 40, 2);
  CbAvoidRasterPrinting = lista("CbAvoidRasterPrinting", "Blokada wydruku bitmap:", {"nie", "tak"});

  sekcja("LblEksportTekstowy", "EKSPORT TEKSTOWY DO PLIKU");
  CbExportCharSet = lista("CbExportCharSet", "Zestaw znaków: w pliku", {kZestawy[0], kZestawy[1], kZestawy[2], kZestawy[3]});

  TLabel* pdf = sekcja("LblEksportPDF", "EKSPORT DO PLIKU PDF");
  pdf->SetWidth(180);
  NowaEtykieta(this, this, "LblPrzezDrukarke", "(przez drukarkę wirtualną)", kLewa + 176, y - 22);
  CbPDFDriver = lista("CbPDFDriver", "Sterownik:", {}, kSzerokosc - 66);
  SbPDFMore = wiecej("SbPDFMore", "Więcej", y - 27);
  NowaEtykieta(this, this, "LblPDFFolder", "Katalog:", kLewa, y + 3);
  EdPDFFolder = pole("EdPDFFolder", kLewa + 100, y, kKontrolka + kSzerokosc - kLewa - 100 - 30, 250);
  SbPDFFolder = new TSpeedButton(this);
  SbPDFFolder->SetName("SbPDFFolder");
  SbPDFFolder->SetParent(this);
  SbPDFFolder->SetBounds(kKontrolka + kSzerokosc - 26, y, 26, 23);
  SbPDFFolder->SetCaption("...");
  SbPDFFolder->SetHint("Wskaż katalog");
  SbPDFFolder->SetShowHint(true);
  y += 27;
  CbFullPathInPDFJob =
      lista("CbFullPathInPDFJob", "Przekazywać do sterownika:", {"tylko nazwę pliku", "pełną ścieżkę pliku"});
  CblZawszeCzekacNaPDF =
      lista("CblZawszeCzekacNaPDF", "Czekać na plik PDF:", {"jeśli ma być dalej przetwarzany", "zawsze"});

  sekcja("LblDrukarkaIglowa", "DRUKARKA IGŁOWA");
  CbPortName = lista("CbPortName", "Nazwa portu drukarki:", {"LPT1", "LPT2", "LPT3", "LPT4", "LPT5", "LPT6", "LPT7", "LPT8"});
  CbCharSet = lista("CbCharSet", "Zestaw znaków na drukarce:", {kZestawy[0], kZestawy[1], kZestawy[2], kZestawy[3]});
  CbSpecial = lista("CbSpecial", "Sekwencje sterujące:", {"zgodne z IBM", "IBM, bez wytłuszczeń / italików", "brak"});
  CbFormFeed = lista("CbFormFeed", "Wysuwanie strony", {"nie", "tylko ostatniej", "wszystkich", "za wyjątkiem ostatniej"});
  CbSavePaper = lista("CbSavePaper", "Oszczędzanie papieru:", {"nie", "tylko ostatnia strona", "wszystkie strony"});
  EdTextHeight = poleZOpisem("LblTextHeight", "Liczba linii tekstu na stronie:", "EdTextHeight", 40, 2);
  CbIndirect = lista("CbIndirect", "Metoda drukowania na port:", {"bezpośrednia", "pośrednio przez plik"});

  // Must follow the last row, because the height comes from the final y.
  SetClientHeight(y + 8 + StatBar->GetHeight());

  SbMore->OnClick = [this](TObject* s) { SbMoreClick(s); };
  // Both buttons share one handler, which tells them apart by Sender.
  SbPDFMore->OnClick = [this](TObject* s) { SbMoreClick(s); };
  SbPDFFolder->OnClick = [this](TObject* s) { SbPDFFolderClick(s); };
  SetActiveControl(CbPrintOutput);
}

// Returns a reference, so callers can write the margin through it. An edit other than the first
// three yields MargB, so pass only one of the four margin edits.
int& TFmTRVUstawieniaWydrukow::Margines(TEdit* ed) {
  if (ed == EdMargL) return MargL;
  if (ed == EdMargT) return MargT;
  if (ed == EdMargR) return MargR;
  return MargB;
}

// Pairs left with right and top with bottom, for the limit that KontrolkaDoDanych puts on the sum
// of the two.
TEdit* TFmTRVUstawieniaWydrukow::Przeciwny(TEdit* ed) const {
  if (ed == EdMargL) return EdMargR;
  if (ed == EdMargR) return EdMargL;
  if (ed == EdMargT) return EdMargB;
  return EdMargT;
}

// Takes the text of an edit into its field and then rewrites the edit from the field. Invalid
// input therefore disappears and the last valid value returns, while valid input is shown in plain
// form, "07" as "7".
void TFmTRVUstawieniaWydrukow::KontrolkaDoDanych(TWinControl* kontrolka) {
  int v;
  if (kontrolka == EdMargL || kontrolka == EdMargT || kontrolka == EdMargR || kontrolka == EdMargB) {
    auto* ed = static_cast<TEdit*>(kontrolka);
    if (Liczba(ed->GetText(), v) && v <= 99) {
      Margines(ed) = v;
      // The pair of opposite margins leaves at least 1% of the page.
      TEdit* drugi = Przeciwny(ed);
      int& m = Margines(drugi);
      // The margin just entered wins and the opposite one gives way: with 30 on the right, typing
      // 80 on the left makes 110, so the right one drops to 99 - 80 = 19. Its edit is refreshed as
      // well, since its field may have changed.
      if (v + m > 99) m = 99 - v;
      DaneDoKontrolki(drugi);
    }
    DaneDoKontrolki(ed);
  } else if (kontrolka == EdFactor) {
    if (Liczba(EdFactor->GetText(), v) && v <= 99) Factor = v;
    DaneDoKontrolki(EdFactor);
  } else if (kontrolka == EdTextHeight) {
    // Unlike margins and the factor, which refuse a number that is too large, this one is pulled
    // into its range: 5 becomes 10.
    if (Liczba(EdTextHeight->GetText(), v)) TextHeight = std::clamp(v, 10, 100);
    DaneDoKontrolki(EdTextHeight);
  } else if (kontrolka == EdMinRange) {
    // At least 1, so an entered 0 is stored as 1.
    if (Liczba(EdMinRange->GetText(), v)) MinRange = std::clamp(v, 1, 999999);
    DaneDoKontrolki(EdMinRange);
  } else if (kontrolka == EdPDFFolder) {
    // The folder has no field of its own; the edit holds the value until saving.
    EdPDFFolder->SetText(BezKoncowychSeparatorow(EdPDFFolder->GetText()));
  } else {
    TFmTRVWDDlgBase::KontrolkaDoDanych(kontrolka);
  }
}

// The reverse direction, from field to edit. Controls without an integer field here, the folder
// edit among them, go to the base class.
void TFmTRVUstawieniaWydrukow::DaneDoKontrolki(TControl* kontrolka) {
  if (kontrolka == EdMargL || kontrolka == EdMargT || kontrolka == EdMargR || kontrolka == EdMargB) {
    auto* ed = static_cast<TEdit*>(kontrolka);
    ed->SetText(std::to_string(Margines(ed)));
  } else if (kontrolka == EdFactor) {
    EdFactor->SetText(std::to_string(Factor));
  } else if (kontrolka == EdTextHeight) {
    EdTextHeight->SetText(std::to_string(TextHeight));
  } else if (kontrolka == EdMinRange) {
    EdMinRange->SetText(std::to_string(MinRange));
  } else {
    TFmTRVWDDlgBase::DaneDoKontrolki(kontrolka);
  }
}

// Enter in a printer list or the folder edit clicks the button beside it. A list that is dropped
// down keeps the base handling, so Enter there does not open the printer set-up.
void TFmTRVUstawieniaWydrukow::EnterWKontrolce(TWinControl* kontrolka, bool& przejdzDalej, bool ctrlEnter) {
  TSpeedButton* przycisk = nullptr;
  if (kontrolka == CbDriver && !CbDriver->GetDroppedDown()) przycisk = SbMore;
  if (kontrolka == CbPDFDriver && !CbPDFDriver->GetDroppedDown()) przycisk = SbPDFMore;
  if (kontrolka == EdPDFFolder) przycisk = SbPDFFolder;
  if (!przycisk) return TFmTRVWDDlgBase::EnterWKontrolce(kontrolka, przejdzDalej, ctrlEnter);
  // A disabled button is not clicked and counts as failure. The focus may move on only after a
  // successful click without Ctrl.
  const bool udane = przycisk->GetEnabled() && KliknijPrzycisk(przycisk);
  przejdzDalej = !ctrlEnter && udane;
}

void TFmTRVUstawieniaWydrukow::SbMoreClick(TObject* Sender) {
  auto* przycisk = static_cast<TSpeedButton*>(Sender);
  // Cleared first, so that every early return leaves 0; the tag becomes 1 only once the set-up
  // dialog was confirmed.
  przycisk->SetTag(0);
  TTRVComboBox* lista = przycisk == SbPDFMore ? CbPDFDriver : CbDriver;
  const int przesuniecie = przycisk == SbPDFMore ? kPierwszaDrukarkaPDF : 0;
  const std::vector<std::string> drukarki = TMPrinter::PrinterNames();
  // The first two PDF entries give -2 and -1 and an empty selection is negative too, so the dialog
  // opens only for an installed printer. The names are read again here, and the index relies on
  // their order matching the list.
  const int indeks = lista->GetItemIndex() - przesuniecie;
  if (indeks < 0 || indeks >= static_cast<int>(drukarki.size())) return;
  // Has to precede the dialog, which works on the current printer.
  TMPrinter::SetCurrentPrinterName(drukarki[static_cast<size_t>(indeks)]);
  auto dialog = std::make_unique<TPrinterSetupDialog>(nullptr);
  if (!dialog->Execute()) return;
  przycisk->SetTag(1);
  // Stays set for the life of the form, so PokazUstawieniaWydrukow answers true even when the
  // window is then cancelled.
  ZmienionoDrukarke = true;
  // Another printer can be chosen inside the dialog; the list then follows it. A negative index
  // leaves the selection alone.
  const int biezaca = TMPrinter::CurrentPrinterIndex();
  if (biezaca >= 0 && biezaca != indeks) lista->SetItemIndex(biezaca + przesuniecie);
}

void TFmTRVUstawieniaWydrukow::SbPDFFolderClick(TObject*) {
  std::string folder = BezKoncowychSeparatorow(EdPDFFolder->GetText());
  if (!SelectDirectory("Wskaż katalog, w którym zapisywane są pliki PDF", "", folder)) return;
  EdPDFFolder->SetText(BezKoncowychSeparatorow(folder));
}

bool TFmTRVUstawieniaWydrukow::PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji,
                                               bool dozwolony) {
  return PrzyciskOkAnuluj(przycisk, dozwolonyPodczasEdycji, dozwolony);
}

// Answers true after OK, or when a printer set-up was confirmed although the window was cancelled.
// Until OK the module's settings are not touched by this function.
bool PokazUstawieniaWydrukow(TDmTRVDrukarka* drukarka) {
  TMPrinter* p = drukarka->Drukarka;
  auto okno = std::make_unique<TFmTRVUstawieniaWydrukow>(nullptr);
  okno->WczytajUstawieniaOkna(kKlucz, nullptr);

  okno->CbPrintOutput->SetItemIndex(p->GetPrintOutput() == mpoPort ? 1 : 0);
  okno->TbDiv->SetPosition(p->GetScrollDiv());
  okno->CbPreviewPrefersText->SetItemIndex(p->GetPreviewPrefersText() ? 1 : 0);

  okno->CbDriver->GetItems()->Clear();
  okno->CbPDFDriver->GetItems()->Clear();
  okno->CbPDFDriver->GetItems()->Add("<bez eksportu do PDF>");
  okno->CbPDFDriver->GetItems()->Add(SterownikPDFWbudowany);
  const std::vector<std::string> drukarki = TMPrinter::PrinterNames();
  // Starting values for no match: no system printer selected, and for PDF either the built-in
  // writer (1) or no export (0).
  int sterownik = -1, pdf = SameText(Trim(drukarka->PDFDriver), SterownikPDFWbudowany) ? 1 : 0;
  for (size_t i = 0; i < drukarki.size(); ++i) {
    okno->CbDriver->GetItems()->Add(drukarki[i]);
    okno->CbPDFDriver->GetItems()->Add(drukarki[i]);
    const AnsiString nazwa = Trim(drukarki[i]);
    // A blank name is still added above, which keeps list positions equal to indexes in drukarki,
    // but it is not compared. Otherwise an empty PDFDriver, meaning no export, would match it.
    if (nazwa.empty()) continue;
    if (SameText(nazwa, Trim(drukarka->Driver))) sterownik = static_cast<int>(i);
    if (SameText(nazwa, Trim(drukarka->PDFDriver))) pdf = static_cast<int>(i) + kPierwszaDrukarkaPDF;
  }
  okno->CbDriver->SetItemIndex(sterownik);
  okno->CbPDFDriver->SetItemIndex(pdf);
  // The built-in PDF writer stays available without printers.
  const bool saDrukarki = !drukarki.empty();
  okno->CbDriver->SetEnabled(saDrukarki);
  okno->SbMore->SetEnabled(saDrukarki);
  okno->SbPDFMore->SetEnabled(saDrukarki);

  // Dead margins are numbered 0 left, 1 top, 2 right, 3 bottom, here and when saving.
  okno->MargL = p->GetDeadMargin(0);
  okno->MargT = p->GetDeadMargin(1);
  okno->MargR = p->GetDeadMargin(2);
  okno->MargB = p->GetDeadMargin(3);
  okno->CbDriverPrefersText->SetItemIndex(p->GetDriverPrefersText() ? 1 : 0);
  okno->CbAvoidRasterPrinting->SetItemIndex(p->GetAvoidRasterPrinting() ? 1 : 0);
  okno->Factor = p->GetFactor();
  okno->CbPortName->SetItemIndex(-1);
  // Compares without regard to case or outer spaces; a port that is not in the list leaves nothing
  // selected.
  for (int i = 0; i < okno->CbPortName->GetItems()->GetCount(); ++i)
    if (UpperCase(Trim(okno->CbPortName->GetItems()->GetStrings(i))) == UpperCase(Trim(p->GetPortName()))) {
      okno->CbPortName->SetItemIndex(i);
      break;
    }
  okno->CbCharSet->SetItemIndex(p->GetCharSet());
  okno->CbSpecial->SetItemIndex(drukarka->Special);
  okno->CbFormFeed->SetItemIndex(p->GetFormFeed());
  okno->CbSavePaper->SetItemIndex(p->GetSavePaper());
  okno->CbExportCharSet->SetItemIndex(p->GetExportCharSet());
  okno->TextHeight = p->GetTextHeight();
  okno->MinRange = p->GetMinPageCountToQuery();
  okno->CbIndirect->SetItemIndex(p->GetIndirect() ? 1 : 0);
  okno->EdPDFFolder->SetText(drukarka->PDFFolder);
  okno->CbFullPathInPDFJob->SetItemIndex(drukarka->FullPDFPath ? 1 : 0);
  okno->CblZawszeCzekacNaPDF->SetItemIndex(drukarka->WaitForPDF ? 1 : 0);

  // Comes after the assignments above, because margins, factor, text height and the range
  // threshold were put only into fields, not into their edits.
  okno->OdswiezKontrolki();
  bool wynik = okno->ShowModal() == mrOk;
  if (wynik) {
    p->SetPrintOutput(okno->CbPrintOutput->GetItemIndex() == 1 ? mpoPort : mpoPrinter);
    p->SetScrollDiv(okno->TbDiv->GetPosition());
    p->SetPreviewPrefersText(okno->CbPreviewPrefersText->GetItemIndex() > 0);
    const int d = okno->CbDriver->GetItemIndex();
    // With nothing selected the old Driver stays, so a printer that is not installed at the moment
    // keeps its saved name.
    if (d >= 0 && d < static_cast<int>(drukarki.size())) drukarka->Driver = drukarki[static_cast<size_t>(d)];
    const int i = okno->CbPDFDriver->GetItemIndex() - kPierwszaDrukarkaPDF;
    // Undoes the shift of the PDF list: entry 3 is drukarki[1], entry 1 gives -1 for the built-in
    // writer and entry 0 gives -2, stored as "" for no export. A saved PDF printer not found on
    // opening was shown as entry 0, so saving then clears it.
    if (i < static_cast<int>(drukarki.size()))
      drukarka->PDFDriver = i >= 0 ? AnsiString(drukarki[static_cast<size_t>(i)])
                            : i == -1 ? AnsiString(SterownikPDFWbudowany)
                                      : AnsiString();
    p->SetDeadMargin(0, okno->MargL);
    p->SetDeadMargin(1, okno->MargT);
    p->SetDeadMargin(2, okno->MargR);
    p->SetDeadMargin(3, okno->MargB);
    p->SetDriverPrefersText(okno->CbDriverPrefersText->GetItemIndex() > 0);
    p->SetAvoidRasterPrinting(okno->CbAvoidRasterPrinting->GetItemIndex() > 0);
    p->SetFactor(okno->Factor);
    p->SetPortName(okno->CbPortName->GetTRVText());
    p->SetCharSet(okno->CbCharSet->GetItemIndex());
    // An empty selection, -1, becomes 0, so Special stays within 0 to 2.
    drukarka->Special = std::clamp(okno->CbSpecial->GetItemIndex(), 0, 2);
    p->SetFormFeed(okno->CbFormFeed->GetItemIndex());
    p->SetSavePaper(okno->CbSavePaper->GetItemIndex());
    p->SetTextHeight(okno->TextHeight);
    p->SetMinPageCountToQuery(okno->MinRange);
    p->SetIndirect(okno->CbIndirect->GetItemIndex() == 1);
    p->SetExportCharSet(okno->CbExportCharSet->GetItemIndex());
    // Cleaned here again, so the module gets a folder without a trailing separator whether or not
    // KontrolkaDoDanych has handled the edit.
    drukarka->PDFFolder = BezKoncowychSeparatorow(okno->EdPDFFolder->GetText());
    drukarka->FullPDFPath = okno->CbFullPathInPDFJob->GetItemIndex() > 0;
    drukarka->WaitForPDF = okno->CblZawszeCzekacNaPDF->GetItemIndex() > 0;
    // Last, because it writes the module's values, which must all be set by now.
    drukarka->ZapiszUstawienia();
  } else {
    wynik = okno->ZmienionoDrukarke;
  }
  // Runs after a cancel too, since the window's own settings are separate from the print settings.
  okno->ZapiszUstawieniaOkna(kKlucz, nullptr);
  return wynik;
}
