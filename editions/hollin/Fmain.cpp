/*
 * Writes the transfers of a run as records of a dBase table. OtworzPlikEksportu creates the table
 * under a temporary name and leaves it open in Dbf; the base's single or combined export then
 * calls back once per transfer, and the callback checks the payee's account before ZapiszPrzelew
 * fills and appends a record. KontoFirmy goes into each record, so WczytajDaneFirmy has to run
 * before the export. Dbf holds the only record buffer, so a record must be appended before the
 * next is filled.
 */
#include "editions/hollin/Fmain.h"

#include "contractors/Dtrvkont.h"
#include "context/Dwykazy.h"
#include "export/Cpelt1Lista.h"
#include "export/Cpelt1Platnik.h"
#include "export/Cpelt1Plik.h"
#include "export/Plkonwer.h"
#include "qx7files/Mfile.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/Utf8.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

namespace u8 = vcl::utf8;

namespace hollin {

TFrmMain* FrmMain = nullptr;

namespace {

const char* const Tekst17 = "Rozliczono w systemie Goniec, dokument nr.: ";
const char* const KomunikatUjemnej =
    "Suma płatności wybranych faktur dostawcy:\n%s\njest ujemna. Faktury nie zostaną wysłane.";
const char* const TekstZapisu = "Eksport zobowiązań do Goniec";

}  // namespace

TFrmMain::TFrmMain(TComponent* AOwner) : TFPeltBase(AOwner, "Hollin") {
  SetName("FrmMain");
  SetCaption("Eksport zobowiązań płatniczych do Systemu Goniec");
}

TFrmMain::~TFrmMain() {
  if (FrmMain == this) FrmMain = nullptr;
}

// The 34 fields make a header of 1121 bytes and a record of 1114, within the 2000 DbfCtrl accepts.
// Records are filled by field name, so a renamed field would silently stay blank unless
// WypelnijRekordGonca changes with it.
std::vector<DbfCtrl::TPole> TFrmMain::PolaGonca() {
  // Each name padded with blanks to 10 characters, as the table is made.
  auto c = [](const char* nazwa, int szerokosc) {
    AnsiString n = nazwa;
    n.resize(10, ' ');
    return DbfCtrl::TPole{n, 'C', szerokosc, 0};
  };
  std::vector<DbfCtrl::TPole> p = {c("NR_KOM", 10),    c("REFERENCJE", 11), c("BENE1", 35),     c("BENE2", 35),
                                   c("BENE3", 35),     c("BENE4", 35),      c("BANK1", 35),     c("BANK2", 35),
                                   c("BANK3", 35),     c("BANK4", 35),      c("RACHUNEK", 34)};
  p.push_back({"KWOTA     ", 'N', 15, 2});
  p.push_back(c("WALUTA", 3));
  // The width may be 0 because Utworz gives a date field its own 8.
  p.push_back({"DATA_OBC  ", 'D', 0, 0});
  for (const auto& x : {c("TYTULEM1", 35), c("TYTULEM2", 35), c("TYTULEM3", 35), c("TYTULEM4", 35), c("KOSZTY", 3),
                        c("INF_BANK1", 30), c("INF_BANK2", 33), c("INF_BANK3", 33), c("INF_BANK4", 33),
                        c("INF_BANK5", 33), c("INF_BANK6", 33), c("Z_RACH", 34), c("KOD", 2), c("NOTATKI1", 35),
                        c("NOTATKI2", 35), c("BLEDY", 255), c("STAN", 1), c("REF_BANK", 16), c("OPIS_BANK", 35),
                        c("ZMIANA", 1)})
    p.push_back(x);
  return p;
}

// ---------------------------------------------------------------- defaults and own account

void TFrmMain::UstawDomyslne() {
  // With the error code, a current folder that cannot be read gives an empty path instead of an
  // exception.
  std::error_code blad;
  const AnsiString katalog = KatalogBezSeparatora(u8::Left(std::filesystem::current_path(blad).string(), 200));
  UstawDomyslneEksportu(
      katalog, "Przelewy.dbf",
      "Pliki Hollin (Przelewy*.dbf)|*.dbf|Wszystkie pliki dbf (*.dbf)|*.dbf|Wszystkie pliki (*.*)|*", 0);
  TylkoPrzelew();
  DatyZDokumentuIPrzelewu();
}

// Without a database the account stays as it is. A setting with a nonzero tag clears it silently,
// while a missing one also warns the user.
void TFrmMain::WczytajDaneFirmy() {
  if (!Baza) return;
  auto firma = std::make_unique<TMConfig>();
  Baza->WczytajKonfiguracje(firma.get(), "Firma");
  AnsiString konto;
  if (TMCfgParam* p = firma->FindParam("Konto")) {
    if (p->Tag != 0)
      KontoFirmy.clear();
    else
      konto = Trim(p->GetValue());
  } else {
    Application->MessageBox("Nie zdefiniowano konta", "UWAGA", MB_OK);
    KontoFirmy.clear();
  }
  if (!konto.empty()) KontoFirmy = FormatujRachunek(konto);
}

// Only an account with exactly 26 digits is regrouped, as two digits, a blank and the other 24:
// 12345678901234567890123456 becomes 12 345678901234567890123456. Letters and separators are
// ignored in the count. Any other account is returned trimmed and cleaned, with its own spacing.
AnsiString TFrmMain::FormatujRachunek(const AnsiString& konto) {
  AnsiString tekst = Trim(konto);
  OczyscTekstPola(tekst);
  if (tekst.empty()) return tekst;
  AnsiString cyfry;
  for (char z : tekst) {
    if (std::isdigit(static_cast<unsigned char>(z))) cyfry += z;
    // Counting may stop here, because a number this long can no longer match 26.
    if (cyfry.size() == 34) break;
  }
  if (cyfry.size() == 26) return cyfry.substr(0, 2) + " " + cyfry.substr(2);
  return tekst;
}

// ---------------------------------------------------------------- the table

bool TFrmMain::OtworzPlikEksportu() {
  // Only a temporary file made here goes on failure (an earlier run's, that
  // a failed rename left holding its transfers, stays).
  bool utworzony = false;
  // Holds the name for the error message: the proposed one until the dialog returns, then the
  // chosen one.
  AnsiString otwierany = SciezkaWKatalogu(EdKatalogWymiany->GetText(), EdPlikEksportu->GetText());
  try {
    SaveDialog->SetFileName(otwierany);
    SaveDialog->SetInitialDir(EdKatalogWymiany->GetText());
    // Cancelling ends quietly, before anything is created or closed.
    if (!SaveDialog->Execute()) return false;
    // The chosen name as it is: no extension is added.
    const AnsiString sciezka = SaveDialog->GetFileName();
    otwierany = sciezka;
    // An earlier table may hold settled transfers not yet sent: asked as
    // in every edition, then kept beside the new one.
    if (!ZgodaNaNazwe(sciezka)) return false;
    EdPlikEksportu->SetText(pelt::NazwaPliku(sciezka));
    SciezkaPlikuEksportu = sciezka;
    // An existing table is replaced only when the run ends well.
    Dbf.Zamknij();
    UtworzPlikTymczasowy(sciezka);
    // Set only after the creation succeeded, so a failure inside it does not delete a file this
    // call did not make.
    utworzony = true;
    const AnsiString tymczasowa = NazwaTymczasowa(sciezka);
    Dbf.Utworz(tymczasowa, PolaGonca());
    // Utworz left the table closed; reopening loads the widths UstawPole needs. A refusal is
    // raised as an exception so that it takes the same cleanup as other errors.
    if (!Dbf.Otworz(tymczasowa)) throw Exception("Nie można otworzyć tabeli " + sciezka + ".");
  } catch (const EAbort&) {
    // Has to come before the general handler, which would show a message for an abort meant to be
    // silent.
    throw;
  } catch (const std::exception& e) {
    // Closed first, so that the table is not held open while its file is deleted.
    Dbf.Zamknij();
    if (utworzony) UsunPlikTymczasowy(SciezkaPlikuEksportu);
    Application->MessageBox(KomunikatBleduOtwarcia(otwierany, e), "UWAGA", MB_OK);
    return false;
  }
  return true;
}

TFrmMain::TPlikiPrzebiegu TFrmMain::PlikiPrzebiegu() {
  TPlikiPrzebiegu pliki;
  // Borrowed from Dbf, which still owns it: the pointer is null when no table is open and dangles
  // after Dbf.Zamknij.
  pliki.Eksport = Dbf.Plik();
  pliki.Domknij = &DbfCtrl::DomknijObcieta;
  return pliki;
}

// The table is released first, so the base's closing step no longer finds it open.
void TFrmMain::ZamknijPlikEksportu() {
  Dbf.Zamknij();
  TFPeltBase::ZamknijPlikEksportu();
}

// Fills only the buffer of dbf; the caller appends it. The amount checks come before
// WyczyscRekord, so a refused transfer leaves the buffer as it was. Fields not named here stay
// blank.
void WypelnijRekordGonca(DbfCtrl& dbf, const TOdbiorcaGonca& odbiorca, const AnsiString& tytul, TDateTime data,
                         Extended kwota, const AnsiString& kontoFirmy, std::uint8_t zrodlo, std::uint8_t cel) {
  // A text cut by characters as the file's code page holds them, then
  // converted to that page.
  // Control characters become blanks: no byte a bank program reads otherwise.
  auto pole = [zrodlo, cel](const AnsiString& tekst, size_t od, size_t ile) {
    AnsiString t = PoleStrony(tekst, od, ile, zrodlo, cel);
    for (char& z : t)
      if (static_cast<unsigned char>(z) < 0x20 || z == 0x7F) z = ' ';
    return t;
  };
  // An amount the field "KWOTA" cannot hold is refused before the record is
  // filled: the field would keep only its first digits.
  SprawdzKwotePrzelewu(GroszeKwoty(kwota));
  char kwotaTekst[64];
  std::snprintf(kwotaTekst, sizeof kwotaTekst, "%.2Lf", kwota);
  // The field is 15 wide: 123456789012.34 just fits, and one more digit is refused.
  if (std::strlen(kwotaTekst) > 15)
    throw Exception(AnsiString("Kwota przelewu ") + kwotaTekst + " przekracza zakres pola kwoty w pliku banku.");
  dbf.WyczyscRekord();
  const AnsiString& nazwa = odbiorca.NaPrzelewie1.empty() ? odbiorca.Nazwa : odbiorca.NaPrzelewie1;
  dbf.UstawPole("BENE1", pole(nazwa, 0, 35));
  dbf.UstawPole("BENE2", pole(odbiorca.NaPrzelewie2, 0, 35));
  const AnsiString adres = odbiorca.Ulica + " " + odbiorca.Kod + " " + odbiorca.Miasto;
  // Measured in the file's characters, as the cut will be. An address of up to 35 stays on one
  // line and leaves BENE4 blank; a longer one is split, so the postcode and city are not cut off
  // behind a long street.
  if (u8::Length(ZnakamiStrony(adres, zrodlo, cel)) <= 35) {
    dbf.UstawPole("BENE3", pole(adres, 0, 35));
  } else {
    dbf.UstawPole("BENE3", pole(odbiorca.Ulica, 0, 35));
    dbf.UstawPole("BENE4", pole(odbiorca.Kod + " " + odbiorca.Miasto, 0, 35));
  }
  dbf.UstawPole("BANK1", pole(odbiorca.Bank, 0, 35));
  // The bank's name continues from character 35; anything past 70 is not written.
  dbf.UstawPole("BANK2", pole(odbiorca.Bank, 35, 35));
  dbf.UstawPole("RACHUNEK", pole(TFrmMain::FormatujRachunek(odbiorca.Konto), 0, 34));
  dbf.UstawPole("KWOTA", kwotaTekst);
  char liczba[64];
  dbf.UstawPole("WALUTA", "PLN");
  int rok, miesiac, dzien;
  DecodeDate(data, rok, miesiac, dzien);
  // Leading zeros keep the text at exactly the 8 characters of the date field.
  std::snprintf(liczba, sizeof liczba, "%04d%02d%02d", rok, miesiac, dzien);
  dbf.UstawPole("DATA_OBC", liczba);
  const char* const tytuly[] = {"TYTULEM1", "TYTULEM2", "TYTULEM3", "TYTULEM4"};
  // The pieces start at 0, 35, 70 and 105, so 140 characters are kept. A title of 80 gives 35, 35
  // and 10 and leaves the fourth field blank.
  for (size_t i = 0; i < 4; ++i) dbf.UstawPole(tytuly[i], pole(tytul, 35 * i, 35));
  dbf.UstawPole("KOSZTY", "OUR");
  dbf.UstawPole("Z_RACH", pole(kontoFirmy, 0, 34));
  dbf.UstawPole("KOD", "PZ");
  dbf.UstawPole("STAN", "0");
}

void TFrmMain::ZapiszPrzelew(TDmTRVKontrahent* kontrahent, const AnsiString& tytul, TDateTime data,
                             Extended kwota) {
  const TOdbiorcaGonca odbiorca{kontrahent->GetNazwa(), kontrahent->GetNaPrzelewie1(), kontrahent->GetNaPrzelewie2(),
                                kontrahent->GetUlica(), kontrahent->GetKod(),         kontrahent->GetMiasto(),
                                kontrahent->GetBank(),  kontrahent->GetKonto()};
  WypelnijRekordGonca(Dbf, odbiorca, tytul, data, kwota, KontoFirmy, KodZrodlowy, KodDocelowy);
  // The number is ignored when appending. A table that is not open raises here.
  Dbf.ZapiszRekord(0, false);
}

// ---------------------------------------------------------------- export operations

bool TFrmMain::RozliczDokument(int dokId, Extended kwota, TDateTime data) {
  return Rozlicz(OpcjeRozliczeniaPelt(Tekst17, 4), dokId, kwota, data);
}

// The callback returns false for a payee whose account was not accepted, which tells the base that
// no transfer was written; true comes only after the record is appended.
void TFrmMain::EksportujPojedynczo(TFmTRVProgress* okno) {
  EksportPojedynczy(okno, TekstZapisu, "Rozliczanie dokumentów",
                    [this](TDmTRVKontrahent* k, const AnsiString& tytul, TDateTime data, Extended kwota) {
                      if (!KontoOdbiorcyPrzyjete(k)) return false;
                      ZapiszPrzelew(k, tytul, data, kwota);
                      return true;
                    });
}

// Uses the same callback as the single export, so account check and record layout stay alike; only
// the grouping rules and the message for a negative sum are added.
void TFrmMain::EksportujLaczac(TFmTRVProgress* okno) {
  // A supplier's numbers join while its title is shorter than 35 characters.
  const pelt::TZasadyLaczenia zasady{false, 35, 140, false};
  EksportLaczony(okno, zasady, TekstZapisu, KomunikatUjemnej,
                 [this](TDmTRVKontrahent* k, const AnsiString& tytul, TDateTime data, Extended kwota) {
                   if (!KontoOdbiorcyPrzyjete(k)) return false;
                   ZapiszPrzelew(k, tytul, data, kwota);
                   return true;
                 });
}

}  // namespace hollin
