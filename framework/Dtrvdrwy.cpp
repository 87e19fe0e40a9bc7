/*
 * Puts a table that the caller describes through callbacks on paper or into a tab-separated text
 * file, which can then be opened in a spreadsheet. Wykonaj collects and binds the columns, then
 * Cel decides the way: BudujTabele, the template and the preview, or the opening, writing and
 * closing of a file. Both ways call PozycjonujWiersz for a row before they ask TekstWartosci for
 * its values, so the callbacks may rely on a current row. The printout also needs BudujTabele
 * before the first placement, because it finds the rows and creates the fields that
 * BTabelaPlacement fills.
 */
#include "framework/Dtrvdrwy.h"

#include "controls/Cfgparam.h"
#include "framework/Utrvkram.h"
#include "framework/Utrvipcw.h"
#include "framework/Utrvvat.h"
#include "qx7files/Mfile.h"
#include "qx7print/Mprdoc.h"
#include "qx7print/Mprproj.h"
#include "qx7tools/Mcleanup.h"
#include "qx7tools/Tdttools.h"
#include "qx7tools/Txtools.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/Registry.h"
#include "vcl/core/Utf8.h"
#include "vcl/ui/Dialogs.h"

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <unistd.h>

namespace {

const char* const kKluczOpenOffice = "\\SOFTWARE\\QUILLON\\TRVWin\\OpenOffice";

// Goes by whole code points, not bytes, so a letter of several bytes reaches zamiana as one
// character and is never cut.
std::string ZamienZnaki(std::string_view tekst, const std::function<char32_t(char32_t)>& zamiana) {
  std::string wynik;
  size_t pos = 0;
  while (pos < tekst.size()) vcl::utf8::Append(wynik, zamiana(vcl::utf8::Next(tekst, pos)));
  return wynik;
}

// Directories carry the execute bit too, hence the check for a regular file. The error_code form
// makes an unreadable or missing path answer false instead of raising.
bool CzyProgram(const std::string& sciezka) {
  std::error_code ec;
  return !sciezka.empty() && std::filesystem::is_regular_file(sciezka, ec) && ::access(sciezka.c_str(), X_OK) == 0;
}

// The stored program path of one registry root ("" when absent or not a string).
std::string ZapisanyProgram(HKEY korzen) {
  TRegistry reg;
  reg.SetRootKey(korzen);
  std::string sciezka;
  // Without the key sciezka stays empty, and CzyProgram turns an empty path down, so the caller
  // simply goes on to the next root.
  if (reg.OpenKeyReadOnly(kKluczOpenOffice)) reg.TryReadString("Sciezka", sciezka);
  return Trim(sciezka);
}

}  // namespace

// ---------------------------------------------------------------- entry

void DrukujTabele(TDmTRVWDWykazy* wykazy, const AnsiString& tytul1, const AnsiString& tytul2, uint8_t cel,
                  int liczbaWierszy, TTRVDefiniujKolumnyTabeli definiujKolumny,
                  TTRVPozycjonujWierszTabeli pozycjonujWiersz, TTRVWartoscKolumnyTabeli wartoscKolumny,
                  TTRVPowiazKolumneTabeli powiazKolumne) {
  // The first three callbacks are needed on every path; only powiazKolumne may be empty, and
  // Wykonaj then leaves the binding out.
  if (!definiujKolumny || !pozycjonujWiersz || !wartoscKolumny) Abort();
  auto wydruk = MakeDataModule<TDmTRVWydrukTabeli>(nullptr, wykazy, tytul1, tytul2, cel, liczbaWierszy,
                                                   std::move(definiujKolumny), std::move(pozycjonujWiersz),
                                                   std::move(wartoscKolumny), std::move(powiazKolumne));
  wydruk->Wykonaj();
}

// ---------------------------------------------------------------- module

TDmTRVWydrukTabeli::TDmTRVWydrukTabeli(TComponent* owner, TDmTRVWDWykazy* wykazy, const AnsiString& tytul1,
                                       const AnsiString& tytul2, uint8_t cel, int liczbaWierszy,
                                       TTRVDefiniujKolumnyTabeli definiujKolumny,
                                       TTRVPozycjonujWierszTabeli pozycjonujWiersz,
                                       TTRVWartoscKolumnyTabeli wartoscKolumny, TTRVPowiazKolumneTabeli powiazKolumne)
    : TDmTRVWDBase(owner),
      BFirma(new TMPrintBand(this)),
      BTytul(new TMPrintBand(this)),
      BTabela(new TMPrintBand(this)),
      BStrona(new TMPrintBand(this)),
      SaveDlg(new TSaveDialog(this)),
      ExpFile(new TMFile(this)),
      GdzieOODlg(new TOpenDialog(this)),
      Wykazy(wykazy),
      DefiniujKolumny(std::move(definiujKolumny)),
      PozycjonujWiersz(std::move(pozycjonujWiersz)),
      WartoscKolumny(std::move(wartoscKolumny)),
      PowiazKolumne(std::move(powiazKolumne)),
      Tytul1(tytul1),
      Tytul2(tytul2),
      Cel(cel),
      LiczbaWierszy(std::max(0, liczbaWierszy)) {
  BFirma->SetName("BFirma");
  BTytul->SetName("BTytul");
  BTabela->SetName("BTabela");
  BStrona->SetName("BStrona");
  // The texts of the company, title and table bands are filled when a band is placed. The page
  // band waits for OnModification, because its page total is not known while pages are still being
  // added.
  BFirma->OnPlacement = [this](TMPrintBand* b, const TMPrintPlacement& p) { BFirmaPlacement(b, p); };
  BTytul->OnPlacement = [this](TMPrintBand* b, const TMPrintPlacement& p) { BTytulPlacement(b, p); };
  BTabela->OnPlacement = [this](TMPrintBand* b, const TMPrintPlacement& p) { BTabelaPlacement(b, p); };
  BStrona->OnModification = [this](TMPrintBand* b, TMPrintPage* s) { BStronaModification(b, s); };

  // The table band: a frame column at each side, the header rows, two record
  // rows (every second record shaded), the no-data row, the closing line and
  // the summary row.
  auto styl = [this](const char* nazwa, bool pogrubiony) {
    TMPrintStyle* s = BTabela->GetStyles()->Add();
    s->Name = nazwa;
    s->FontName = "Arial";
    s->FontSize = 8;
    s->Bold = pogrubiony;
    s->TextBold = pogrubiony;
    s->TextCondensed = true;
    return s;
  };
  styl("SNaglowek", true);
  styl("SRekord", false);
  styl("SSumy", true);
  auto kolumna = [this](const char* nazwa) {
    TMPrintColumn* c = BTabela->GetColumns()->Add();
    c->SetName(nazwa);
    c->SetWidth(4);
    c->SetTextWidth(1);
    return c;
  };
  // The two frame columns stay the outermost ones: BudujTabele inserts the data columns and their
  // separators between them.
  TMPrintColumn* poczatek = kolumna("ICPoczatek");
  TMPrintColumn* koniec = kolumna("ICKoniec");
  auto wiersz = [this](const char* nazwa, int wysokosc, int wysokoscTekstu) {
    TMPrintRow* r = BTabela->GetRows()->Add();
    r->SetName(nazwa);
    r->SetHeight(wysokosc);
    r->SetTextHeight(wysokoscTekstu);
    return r;
  };
  TMPrintRow* ramka1 = wiersz("RRamka1", 4, 1);
  wiersz("RNaglowek", 90, 2);
  TMPrintRow* ramka2 = wiersz("RRamka2", 4, 1);
  wiersz("RLinia0", 42, 1);
  TMPrintRow* linia1 = wiersz("RLinia1", 42, 1);
  TMPrintRow* brakDanych = wiersz("RBrakDanych", 42, 1);
  TMPrintRow* ramka3 = wiersz("RRamka3", 3, 1);
  wiersz("RSuma", 42, 1);
  // A field made here reaches from the left frame column to the right one, so it spans whatever
  // columns are later inserted between them.
  auto pole = [&](const char* nazwa, TMPrintRow* od, TMPrintRow* doWiersza) {
    TMPrintField* f = BTabela->GetFields()->Add();
    f->SetName(nazwa);
    f->SetBounds(poczatek, od, koniec, doWiersza);
    return f;
  };
  // Only RLinia1 has the grey background. BTabelaPlacement activates RLinia0 or RLinia1 for a
  // record, never both, and this alone makes the shading alternate.
  pole("I_Tlo", linia1, linia1)->SetColor(RGB(224, 224, 224));
  TMPrintField* ramka = pole("I_RamkaNaglowka", ramka1, ramka2);
  for (int bok = 0; bok < 4; ++bok) {
    ramka->SetFrame(bok, 2);
    ramka->SetTextFrame(bok, 1);
  }
  TMPrintField* koniecStr = pole("I_RamkaKoniecStr", ramka3, ramka3);
  koniecStr->SetFrame(mfsTop, 2);
  koniecStr->SetTextFrame(mfsTop, 1);
  TMPrintField* brak = pole("I_BrakDanych", brakDanych, brakDanych);
  brak->SetStyle(BTabela->FindStyle("SRekord"));
  brak->SetText("brak danych");
  brak->SetAlignmentH(mpaCenter);
  brak->SetAlignmentV(mpaCenter);
  BTabela->StoreDefaultColumnWidths();

  SaveDlg->SetDefaultExt("txt");
  SaveDlg->SetFilter("Pliki tekstowe (*.TXT)|*.txt|Wszystkie pliki (*.*)|*.*");
  SaveDlg->SetTitle("Podaj nazwę pliku");
  SaveDlg->SetOptions(TOpenOptions{ofOverwritePrompt, ofPathMustExist, ofHideReadOnly, ofEnableSizing});
  // Programs here are files without an extension.
  GdzieOODlg->SetFilter("Programy (*)|*");
  GdzieOODlg->SetTitle("Wskaż arkusz kalkulacyjny OpenOffice");
  GdzieOODlg->SetOptions(TOpenOptions{ofFileMustExist, ofHideReadOnly, ofEnableSizing});
}

TDmTRVWydrukTabeli::~TDmTRVWydrukTabeli() = default;

void TDmTRVWydrukTabeli::Wykonaj() {
  PrzygotujKolumny();
  // From here on the work is done on this copy: the print fields are attached to its columns and
  // the export reads its headings and values.
  Kolumny.Kopiuj(&KolumnyWybrane);
  if (PowiazKolumne) {
    for (int i = 0; i < Kolumny.GetIlosc(); ++i) {
      TTRVKolumnaTabeli* k = Kolumny.GetKolumne(i);
      for (int j = 0; j < k->GetIlosc(); ++j) PowiazKolumne(k->GetDane(j));
      if (k->GetSuma()) PowiazKolumne(k->GetSuma());
    }
  }
  if (Cel == tcWydruk) {
    BudujTabele();
    WczytajSzablon();
    KontekstRamy(Wykazy)->DrukujZPodgladem(
        [this](TMPrintDocument* d, TFmTRVProgress* p) { return BudujDokument(d, p); });
    return;
  }
  // Any other value of Cel ends here, with nothing printed or written.
  if (!CzyPlikTekstowy()) return;
  // The program is looked for before the file is opened, so giving up in the search dialogs ends
  // the export with no file created. A plain text export needs no program.
  const AnsiString program = CzyArkusz() ? ZnajdzArkuszOO() : AnsiString();
  OtworzPlikEksportu();
  try {
    ZapiszPlikEksportu();
    // The file is closed before Commit gives it its final name; an error in the closing still
    // lands in the handler below and the old file stays.
    Plik->Close();
    // The chosen name gets the list only once it is written whole.
    if (PlikTymczasowy) PlikTymczasowy->Commit();
  } catch (...) {
    // Why the export failed is shown first; a failing clean-up is added.
    CleanUpAndRethrow([this] {
      // Closed first, then removed. The spreadsheet's file has no TMTempFile behind it, so it is
      // deleted by its path.
      Plik->Close();
      if (PlikTymczasowy)
        PlikTymczasowy->Remove();
      else
        std::filesystem::remove(std::string(Plik->GetPath()));
    });
  }
  // Reached only when the file is complete and closed, so the other program does not find half a
  // list.
  if (CzyArkusz()) OtworzWArkuszu(program);
}

void TDmTRVWydrukTabeli::PrzygotujKolumny() {
  // All three collections are emptied first, so that definiujKolumny starts from nothing and a
  // second run does not double the columns.
  DaneKolumn.Wyczysc();
  Kolumny.Wyczysc();
  KolumnyWybrane.Wyczysc();
  DefiniujKolumny(&DaneKolumn, &KolumnyWybrane, Cel);
  // A selection that cannot be matched with the defined data ends the whole print or export here,
  // before any file or document exists.
  if (!KolumnyWybrane.UzgodnijZDanymi(&DaneKolumn)) Abort();
}

// ---------------------------------------------------------------- printout

void TDmTRVWydrukTabeli::BudujTabele() {
  SNaglowek = BTabela->FindStyle("SNaglowek");
  SRekord = BTabela->FindStyle("SRekord");
  SSumy = BTabela->FindStyle("SSumy");
  RRamka1 = BTabela->FindRow("RRamka1");
  RNaglowek = BTabela->FindRow("RNaglowek");
  RRamka2 = BTabela->FindRow("RRamka2");
  RLinia0 = BTabela->FindRow("RLinia0");
  RLinia1 = BTabela->FindRow("RLinia1");
  RBrakDanych = BTabela->FindRow("RBrakDanych");
  RRamka3 = BTabela->FindRow("RRamka3");
  RSuma = BTabela->FindRow("RSuma");

  const int n = Kolumny.GetIlosc();
  // What is left of the width for data: 8 goes to the two frame columns of 4 and 3 to each
  // separator. With three columns that is 1950 - 14 = 1936. In text mode each frame and separator
  // takes one character, so 130 - 4 = 126 remain.
  const int dostepna = 1950 - (8 + 3 * (n - 1));
  const int dostepnaTekstu = 130 - (n + 1);
  int zostalo = dostepna, zostaloTekstu = dostepnaTekstu;
  for (int i = 0; i < n; ++i) {
    TTRVKolumnaTabeli* kol = Kolumny.GetKolumne(i);
    if (i > 0) {
      TMPrintColumn* sep = BTabela->GetColumns()->Add(2 * i);
      // Columns and separators alternate between the frames. With two data columns the order is
      // left frame 0, first column 1, separator 2, second column 3, right frame 4, which is why a
      // separator goes in at 2 * i and a column at 2 * i + 1.
      sep->SetActive(true);
      sep->SetWidth(3);
      sep->SetTextWidth(1);
      TMPrintField* linia = BTabela->GetFields()->Add();
      linia->SetBounds(sep, RRamka1, sep, RRamka2);
      linia->SetStyle(SNaglowek);
      linia->SetStoreDetails(false);
      linia->SetTextFrame(mfsLeft, 1);
      linia->SetFrame(mfsLeft, 1);
    }
    TMPrintColumn* c = BTabela->GetColumns()->Add(2 * i + 1);
    // The column's width is a percentage of the available space, rounded down and never more than
    // what is left. Shares of 50, 30 and 30 of 1936 give 968, 580 and then 388 instead of 580, so
    // too large a sum narrows the last columns, down to 0, and the table keeps its width. The
    // inner max keeps the upper bound of clamp from falling below the lower one.
    const int p = std::clamp(kol->GetSzerokosc(), 0, 100);
    const int w = std::clamp(p * dostepna / 100, 0, std::max(0, zostalo));
    const int wt = std::clamp(p * dostepnaTekstu / 100, 0, std::max(0, zostaloTekstu));
    zostalo -= w;
    zostaloTekstu -= wt;
    c->SetActive(true);
    c->SetWidth(w);
    c->SetTextWidth(wt);

    TMPrintField* naglowek = BTabela->GetFields()->Add();
    naglowek->SetBounds(c, RNaglowek, c, RNaglowek);
    naglowek->SetStyle(SNaglowek);
    naglowek->SetText(kol->GetNazwa());
    naglowek->SetStoreDetails(false);
    naglowek->SetAlignmentH(2);
    naglowek->SetAlignmentV(0);
    naglowek->SetAutoBreak(true);
    naglowek->SetAdjustRows(false);

    for (int j = 0; j < kol->GetIlosc(); ++j) {
      TTRVDaneKolumnyTabeli* d = kol->GetDane(j);
      TMPrintField* f = BTabela->GetFields()->Add();
      // One field covers both record rows; as only one of them is active for a record, the same
      // field serves plain and shaded records.
      f->SetBounds(c, RLinia0, c, RLinia1);
      f->SetStyle(SRekord);
      f->SetStoreDetails(true);
      f->SetAlignmentH(d->Wyrownanie);
      f->SetAlignmentV(0);
      // All data of a column share one cell, and only the last of them may break into further
      // lines.
      f->SetAutoBreak(j == kol->GetIlosc() - 1);
      f->SetAdjustRows(true);
      // This link is how BTabelaPlacement finds the field for a value.
      d->PoleWydruku = f;
    }
    // A column without a total has no such object and gets no field in the total row.
    if (TTRVDaneKolumnyTabeli* s = kol->GetSuma()) {
      TMPrintField* f = BTabela->GetFields()->Add();
      f->SetBounds(c, RSuma, c, RSuma);
      f->SetStyle(SSumy);
      f->SetStoreDetails(true);
      f->SetAlignmentH(s->Wyrownanie);
      f->SetAlignmentV(0);
      f->SetAutoBreak(true);
      f->SetAdjustRows(true);
      s->PoleWydruku = f;
    }
  }
  // Stored again now that the data columns exist: these are the widths
  // DrukujStronyWgSzablonuTabeli goes back to before it fits the bands to a page.
  BTabela->StoreDefaultColumnWidths();
}

AnsiString TDmTRVWydrukTabeli::SciezkaSzablonu() {
  return TTRVBazaDanych::WczytajSciezkeDoBinariow() + "Raporty/RZobNal.q7p";
}

// Only the company, title and page bands come from the template; the table band is built in code,
// as its columns differ from call to call.
void TDmTRVWydrukTabeli::WczytajSzablon() {
  TMPrintProject projekt(nullptr);
  projekt.SetPath(SciezkaSzablonu());
  projekt.ReadBand(BFirma, "Firma", true);
  projekt.ReadBand(BTytul, "Tytul", true);
  projekt.ReadBand(BStrona, "Strona", true);
}

int DrukujStronyWgSzablonuTabeli(TMPrintDocument* dokument, TMPrintBand* firma, TMPrintBand* tytul,
                                 TMPrintBand* linie, TMPrintBand* strona, int ilosc) {
  // The stored widths are restored before fitting, so building the document again for another
  // width starts from the original sizes and not from already scaled ones. Text mode keeps its
  // character widths.
  if (!dokument->GetTextMode()) {
    for (TMPrintBand* b : {firma, tytul, linie, strona}) {
      b->RestoreDefaultColumnWidths();
      b->AdjustColumnsToNewWidth(dokument->GetWidth());
    }
  }
  // An empty table is still laid out as one record. BTabelaPlacement then gets record 0 with
  // LiczbaWierszy 0 and shows the "brak danych" row instead of an empty page.
  dokument->AddRecordsInOneColumnEx(linie, std::max(1, ilosc), [=](TMPrintPage* s) {
    // The company and title bands head the first page only; the page number goes on every page,
    // counted from 1 while the index starts at 0.
    if (s->GetPageIndex() == 0) {
      s->AddHeaderBandImage(firma);
      s->AddHeaderBandImage(tytul);
    }
    strona->FieldByName("NrStrony")->SetText("STRONA " + std::to_string(s->GetPageIndex() + 1));
    s->AddFooterBandImage(strona);
  });
  // Runs after all pages are made, since the total that BStronaModification writes into the page
  // band is only then final.
  return dokument->CountAndModifyRecords(strona);
}

int TDmTRVWydrukTabeli::BudujDokument(TMPrintDocument* dokument, TFmTRVProgress*) {
  return DrukujStronyWgSzablonuTabeli(dokument, BFirma, BTytul, BTabela, BStrona, LiczbaWierszy);
}

AnsiString TDmTRVWydrukTabeli::Param(int numer) { return KontekstRamy(Wykazy)->TekstUstawienia(numer); }

void TDmTRVWydrukTabeli::UstawPole(TMPrintBand* band, const char* pole, const AnsiString& tekst) {
  // A field the template does not have is skipped, so a template may leave out whatever it does
  // not show.
  if (TMPrintField* f = band->FindField(pole)) f->SetText(tekst);
}

void TDmTRVWydrukTabeli::BFirmaPlacement(TMPrintBand* b, const TMPrintPlacement&) {
  // UstawPole checks for the field as well; asking here first spares reading the settings for a
  // field that is not in the template.
  if (b->FindField("Nazwa")) UstawPole(b, "Nazwa", Param(209) + " " + Param(210));
  if (b->FindField("Adres")) UstawPole(b, "Adres", Param(211) + ", " + Param(212) + " " + Param(213));
  if (b->FindField("NIP")) UstawPole(b, "NIP", "NIP: " + Param(219));
  if (b->FindField("Tel")) UstawPole(b, "Tel", "Tel: " + Param(215));
  if (b->FindField("BankKonto")) UstawPole(b, "BankKonto", Param(217) + " " + Param(218));
}

void TDmTRVWydrukTabeli::BTytulPlacement(TMPrintBand* b, const TMPrintPlacement&) {
  UstawPole(b, "Tytul", Trim(Tytul1));
  UstawPole(b, "Data", Trim(Tytul2));
  // This table has nothing for these two fields, so they are blanked and any text they hold in the
  // template is not printed.
  UstawPole(b, "ParNazwa", "");
  UstawPole(b, "ParWartosc", "");
}

void TDmTRVWydrukTabeli::BStronaModification(TMPrintBand* b, TMPrintPage* strona) {
  UstawPole(b, "LiczbaStron", "WSZYSTKICH STRON " + std::to_string(strona->GetDocument()->GetPageCount()));
}

// The table band holds every kind of row, and each placement switches on those the current record
// needs: header rows for the first record of a page, one record row, the closing line at the end
// of the page, the total row after the last record.
void TDmTRVWydrukTabeli::BTabelaPlacement(TMPrintBand*, const TMPrintPlacement& p) {
  const bool naglowek = p.PageRecord == 0;
  RRamka1->SetActive(naglowek);
  RNaglowek->SetActive(naglowek);
  RRamka2->SetActive(naglowek);
  const bool rekord = p.Record >= 0 && p.Record < LiczbaWierszy;
  // The parity is counted within the page, not the table, so each page starts with an unshaded
  // record.
  RLinia0->SetActive(rekord && p.PageRecord % 2 == 0);
  RLinia1->SetActive(rekord && p.PageRecord % 2 == 1);
  RBrakDanych->SetActive(LiczbaWierszy == 0);
  RRamka3->SetActive(p.EndOfPage);
  // Records count from 0: of three records, the one with number 2 brings the total row with it.
  RSuma->SetActive(p.RecordCount == p.Record + 1);
  if (rekord) {
    // The row has to be set before its values are read, because wartoscKolumny is told only which
    // value is wanted, not from which row.
    PozycjonujWiersz(p.Record, this);
    for (int i = 0; i < Kolumny.GetIlosc(); ++i) {
      TTRVKolumnaTabeli* k = Kolumny.GetKolumne(i);
      for (int j = 0; j < k->GetIlosc(); ++j) {
        TTRVDaneKolumnyTabeli* d = k->GetDane(j);
        if (d->PoleWydruku) d->PoleWydruku->SetText(TekstWartosci(d));
      }
    }
  }
  if (RSuma->GetActive()) {
    for (int i = 0; i < Kolumny.GetIlosc(); ++i) {
      // Totals are asked for without setting a row; the caller tells a total from a row value by
      // the object it is given.
      TTRVDaneKolumnyTabeli* s = Kolumny.GetKolumne(i)->GetSuma();
      if (s && s->PoleWydruku) s->PoleWydruku->SetText(TekstWartosci(s));
    }
  }
}

AnsiString TDmTRVWydrukTabeli::TekstWartosci(TTRVDaneKolumnyTabeli* dane) {
  // The callback fills the variable that fits dane->Typ and may leave the others alone. They start
  // at zero or empty, so an unset value has a defined text. Types not listed in the switch use the
  // text as the callback gave it.
  AnsiString tekst;
  TDateTime data = 0;
  Extended wartosc = 0;
  int liczba = 0;
  WartoscKolumny(dane, tekst, liczba, wartosc, data);
  switch (dane->Typ) {
    case tktLiczba: tekst = std::to_string(liczba); break;
    case tktStawkaVat: tekst = StawkaVatNaTekst(static_cast<StawkaVat>(liczba), true); break;
    case tktIlosc: tekst = IloscNaTekst(3, true, wartosc); break;
    case tktKwota: tekst = KwotaNaTekst(true, wartosc); break;
    case tktData: tekst = TdtTools::ToString(data, 1); break;
    case tktDataCzas: tekst = TdtTools::ToString(data, 2); break;
    case tktDataCzasSekundy: tekst = TdtTools::ToString(data, 7); break;
    default: break;
  }
  if (CzyPlikTekstowy()) {
    const char32_t dziesietny = SystemowySeparatorDziesietny();
    const bool liczbowy = dane->Typ == tktIlosc || dane->Typ == tktKwota;
    // In a file a tab would start a new column and a line end a new row, so each becomes a space.
    // The system's decimal separator becomes a comma in quantities and amounts only: with a dot as
    // separator 12.50 turns into 12,50, while a dot in a name or date stays.
    tekst = ZamienZnaki(tekst, [&](char32_t c) -> char32_t {
      if (c == U'\t' || c == U'\r' || c == U'\n') return U' ';
      if (liczbowy && c == dziesietny) return U',';
      return c;
    });
  }
  return tekst;
}

// ---------------------------------------------------------------- text files

void TDmTRVWydrukTabeli::OtworzPlikEksportu() {
  AnsiString sciezka;
  if (CzyArkusz()) {
    // The program's own directory is used only when the system names no temporary one. The empty
    // check also has to come before back(), which needs at least one character.
    AnsiString katalog = Trim(TxTools::TempDirectory());
    if (katalog.empty()) katalog = Trim(TTRVBazaDanych::WczytajSciezkeDoBinariow());
    if (katalog.empty()) throw Exception("Nie można ustalić katalogu dla pliku tymczasowego");
    if (katalog.back() != '/') katalog += '/';
    // A new file of its own: the name cannot be guessed and nobody else may
    // have made it first.
    std::string wzor = katalog + "WykazTRV_" + vcl::utf8::Left(TdtTools::ToString(Now(), 13), 14) + "_XXXXXX.txt";
    // The 4 is the length of ".txt", which has to stay behind the six replaced characters. The
    // call writes the final name into wzor and creates the file; its descriptor is closed at once
    // because ExpFile opens the file again by name.
    const int fd = ::mkstemps(wzor.data(), 4);
    if (fd < 0) throw Exception("Nie można utworzyć pliku " + wzor + ": " + OpisBleduSystemu(errno) + ".");
    ::close(fd);
    sciezka = wzor;
  } else {
    SaveDlg->SetFileName("");
    // A cancelled dialog or a blank name ends the export before anything is created.
    if (!SaveDlg->Execute()) Abort();
    sciezka = Trim(SaveDlg->GetFileName());
    if (sciezka.empty()) Abort();
  }
  if (!CzyArkusz()) {
    // Written beside the chosen file: an earlier file of that name stays
    // until the new list is whole.
    PlikTymczasowy = std::make_unique<TMTempFile>(std::string(sciezka));
    // ZapisTymczasowy owns the opened file and Plik only points to it, so the owner has to live
    // until the writing is over.
    ZapisTymczasowy = PlikTymczasowy->OpenFile();
    Plik = ZapisTymczasowy.get();
    return;
  }
  ExpFile->SetPath(sciezka);
  ExpFile->Open();
  // Moving to the start and setting the end there empties the file before the first line is
  // written.
  ExpFile->SetPointer(0);
  ExpFile->SetEof();
  Plik = ExpFile;
}

// Writes the title, the column names, one line for each row and a line of totals. Every line after
// the title has one cell per column, so the columns line up in a spreadsheet.
void TDmTRVWydrukTabeli::ZapiszPlikEksportu() {
  AnsiString tytul = Trim(Tytul1);
  if (!Trim(Tytul2).empty()) tytul += " / " + Trim(Tytul2);
  Plik->WriteLine(tytul);
  AnsiString linia;
  for (int i = 0; i < Kolumny.GetIlosc(); ++i) linia += (i ? "\t" : "") + Kolumny.GetKolumne(i)->GetNazwa();
  Plik->WriteLine(linia);
  for (int r = 0; r < LiczbaWierszy; ++r) {
    PozycjonujWiersz(r, this);
    linia.clear();
    // Only the first value of a column goes to the file, so each column needs at least one; the
    // printout shows all of them.
    for (int i = 0; i < Kolumny.GetIlosc(); ++i)
      linia += (i ? "\t" : "") + TekstWartosci(Kolumny.GetKolumne(i)->GetDane(0));
    Plik->WriteLine(linia);
  }
  linia.clear();
  for (int i = 0; i < Kolumny.GetIlosc(); ++i) {
    TTRVDaneKolumnyTabeli* s = Kolumny.GetKolumne(i)->GetSuma();
    // A column without a total leaves its cell empty but keeps the tab. With three columns and a
    // total in the last one only, the line is two tabs and the total.
    linia += (i ? "\t" : "") + (s ? TekstWartosci(s) : AnsiString());
  }
  Plik->WriteLine(linia);
}

AnsiString TDmTRVWydrukTabeli::ZnajdzArkuszOO() {
  // The person's own choice, then the installation's.
  for (HKEY korzen : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE}) {
    const std::string sciezka = ZapisanyProgram(korzen);
    // A stored path that no longer leads to an executable file is passed over, and the search goes
    // on as if nothing had been stored.
    if (CzyProgram(sciezka)) return sciezka;
  }

  Application->MessageBox("Nie znaleziono arkusza kalkulacyjnego OpenOffice!", "Nie można wyeksportować",
                          MB_OK | MB_ICONWARNING);
  AnsiString sciezka;
  // Where the desktop has a handler of files, it is offered before the search.
  const std::string xdg = QStandardPaths::findExecutable("xdg-open").toStdString();
  if (!xdg.empty() && Application->MessageBox("Otworzyć plik programem, który system przypisał do plików tekstowych ?",
                                              "Lokalizacja OpenOffice", MB_YESNO | MB_ICONQUESTION) == IDYES) {
    sciezka = xdg;
  } else {
    for (;;) {
      // Cancelling is the only way out of this loop without a choice. A file that cannot be run,
      // or a "No" to the question, opens the dialog again.
      if (!GdzieOODlg->Execute()) Abort();
      sciezka = Trim(GdzieOODlg->GetFileName());
      if (!CzyProgram(sciezka)) continue;
      if (Application->MessageBox("Wybrano:\r\n " + sciezka + "\r\nZaakceptować ?", "Lokalizacja OpenOffice",
                                  MB_YESNO | MB_ICONQUESTION) == IDYES)
        break;
    }
  }
  // The choice is the person's: it goes to their own settings.
  TRegistry reg;
  // The loop at the top reads this root first, so the next export finds the program without
  // asking.
  reg.SetRootKey(HKEY_CURRENT_USER);
  if (!reg.OpenKey(kKluczOpenOffice, true)) throw ERegistryException("Nie można zapisać ustawienia Sciezka");
  if (reg.ValueExists("Sciezka")) reg.DeleteValue("Sciezka");
  reg.WriteString("Sciezka", sciezka);
  return sciezka;
}

void TDmTRVWydrukTabeli::OtworzWArkuszu(const AnsiString& program) {
  // The started program runs on its own and nothing here waits for it, so the temporary file is
  // left in place for it to read.
  const std::string plik = ExpFile->GetPath();
  // No shell: the file is the program's one argument, whatever its name holds.
  if (!QProcess::startDetached(QString::fromStdString(program), QStringList{QString::fromStdString(plik)},
                               QString::fromStdString(TxTools::CurrentDirectory())))
    throw Exception("Nie można uruchomić programu " + program + " z plikiem " + plik);
}
