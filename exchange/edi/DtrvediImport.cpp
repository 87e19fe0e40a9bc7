/*
 * Brings an EDI file into the data sets of TDmTRVEDI and moves unwanted EDI files into a
 * "Usuniete" folder. WybierzPlikEDI holds the local-files lock while the driver writes its choice
 * list, the user picks an entry and the driver converts that file into PlikImp.
 * WczytajPlikImportuEDI then reads PlikImp in two passes: the first stores header values and raw
 * lines, the second decodes the lines. SprawdzImport works from what that reading left in the
 * members and DSLinie, so it has to follow a successful one. A broken limit, a wrong encoding or
 * an unreadable date refuses the whole file with an exception.
 */
#include "exchange/edi/DtrvediImport.h"

#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "devices/Utrvster.h"
#include "admin/Dtrvliwa.h"
#include "admin/Dtrvwal.h"
#include "exchange/edi/Dtrvedi.h"
#include "exchange/edi/DtrvediSprawdz.h"
#include "exchange/edi/Ftrvliedi.h"
#include "exchange/edi/Ftrvwyedi.h"
#include "exchange/edi/Utrvtedi.h"
#include "framework/Ftrvprgr.h"
#include "framework/Utrvipcw.h"
#include "goods/barcodes/Dtrvlikw.h"
#include "qx7data/Mdataset.h"
#include "qx7files/Mfile.h"
#include "qx7tools/Codepage.h"
#include "qx7tools/Txftools.h"
#include "vcl/core/Classes.h"
#include "vcl/core/Registry.h"
#include "vcl/ui/Dialogs.h"
#include "vcl/ui/Forms.h"

#include <QApplication>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <filesystem>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace {

const char* const kTytulUsuwania = "Usuwanie pliku EDI";

void Ostrzez(const AnsiString& tekst) { Application->MessageBox(tekst, kTytulUsuwania, MB_OK | MB_ICONWARNING); }

// The canonical form of an existing path; empty when it cannot be resolved.
fs::path Kanoniczna(const fs::path& p) {
  // The error_code form does not throw for a path that is missing or cannot be reached; callers
  // test for the empty path instead.
  std::error_code ec;
  fs::path w = fs::canonical(p, ec);
  return ec ? fs::path() : w;
}

}  // namespace

// The folder comes from the machine-wide registry value; when the key or value is missing or blank
// it is "EDI" beside the program. The path is only tidied as text here and may not exist yet,
// UstawSterownikIKatalog creates it.
AnsiString KatalogEDI() {
  TRegistry reg;
  reg.SetRootKey(HKEY_LOCAL_MACHINE);
  std::string katalog;
  if (reg.OpenKeyReadOnly("\\SOFTWARE\\QUILLON\\TRVWin\\EDI") && reg.TryReadString("Katalog", katalog) &&
      !Trim(katalog).empty())
    return fs::path(Trim(katalog)).lexically_normal().string();
  return (fs::path(Application->GetExeName()).parent_path() / "EDI").string();
}

// Compares resolved paths, so "..", links and different spellings of one folder do not change the
// answer. A file that does not exist is in no folder.
bool CzyPlikWKatalogach(const AnsiString& plik, const std::vector<AnsiString>& katalogi) {
  const fs::path p = Kanoniczna(fs::path(plik));
  if (p.empty()) return false;
  for (const AnsiString& k : katalogi) {
    // A blank entry is an unset folder, such as an empty KatalogImpFTP, and must not match
    // anything.
    if (Trim(k).empty()) continue;
    const fs::path katalog = Kanoniczna(fs::path(Trim(k)));
    if (katalog.empty()) continue;
    const fs::path wzgledna = p.lexically_relative(katalog);
    // For the folder C:/EDI the file C:/EDI/in/a.txt gives "in/a.txt" and counts as inside, while
    // C:/Inne/a.txt gives "../Inne/a.txt" and does not. An empty result means the paths have no
    // common root, and "." is the folder itself.
    if (!wzgledna.empty() && *wzgledna.begin() != ".." && wzgledna != ".") return true;
  }
  return false;
}

// Each name is handled on its own: a refusal or failure warns, skips that file and goes on with
// the next. The result counts only files really moved; a null list gives 0.
int PrzeniesPlikiEDIDoUsunietych(const TStringList* pliki, const std::vector<AnsiString>& dozwolone) {
  int przeniesione = 0;
  for (int i = 0; pliki && i < pliki->GetCount(); ++i) {
    const AnsiString nazwa = Trim(pliki->GetStrings(i));
    if (nazwa.empty()) continue;
    std::error_code ec;
    if (!fs::is_regular_file(fs::path(nazwa), ec)) {
      Ostrzez("Nie znaleziono wskazanego pliku na dysku");
      continue;
    }
    // Tested before the question, so the user is not asked about a file that would be refused
    // anyway.
    if (!CzyPlikWKatalogach(nazwa, dozwolone)) {
      Ostrzez("Plik '" + nazwa + "' nie leży w katalogu EDI.\r\nPlik EDI nie zostanie usunięty.");
      continue;
    }
    if (Application->MessageBox("Czy usunąć plik EDI '" + nazwa + "' ?", kTytulUsuwania,
                                MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
      continue;
    // The resolved path puts "Usuniete" beside the real file, not beside a link that leads to it.
    const fs::path plik = Kanoniczna(fs::path(nazwa));
    const fs::path katalog = plik.parent_path() / "Usuniete";
    fs::create_directories(katalog, ec);
    if (ec || !fs::is_directory(katalog)) {
      Ostrzez("Nie można utworzyć katalogu '" + katalog.string() + "'\r\nPlik EDI nie zostanie usunięty.");
      continue;
    }
    fs::path cel = katalog / plik.filename();
    // A taken name gets a number in place of its extension: zam.txt, then zam.001, zam.002 up to
    // zam.999. The name is rebuilt from the original on every turn.
    for (int n = 1; fs::exists(cel, ec) && n <= 999; ++n) {
      char rozszerzenie[8];
      std::snprintf(rozszerzenie, sizeof rozszerzenie, ".%03d", n);
      cel = katalog / plik.filename();
      cel.replace_extension(rozszerzenie);
    }
    // Still taken after 999 tries. Stopping here matters because rename may silently replace an
    // existing file.
    if (fs::exists(cel, ec)) {
      Ostrzez("Nie można przenieść pliku do katalogu usuniętych.\r\nPlik '" + cel.string() +
              "' już istnieje.\r\nW związku z tym plik EDI nie zostanie usunięty.");
      continue;
    }
    fs::rename(plik, cel, ec);
    if (ec) {
      Ostrzez("Nie można przenieść pliku '" + nazwa + "' do katalogu '" + katalog.string() + "'.\r\n" + ec.message());
      continue;
    }
    ++przeniesione;
  }
  return przeniesione;
}

// ------------------------------------------------------------ reading an import file

namespace {

// The steps whose length is not known pass -1 as procent. Without a progress window nothing
// happens.
void Postep(TFmTRVProgress* okno, const AnsiString& l2, const AnsiString& l3, int procent) {
  if (!okno) return;
  okno->UstawTekst2(l2);
  okno->UstawTekst3(l3);
  okno->UstawProcent(procent);
}

// Abort raises the silent exception, so the callers' catch blocks still clean up after a stop.
void Stop(TFmTRVProgress* okno) {
  if (okno && okno->CzyPrzerwano()) Abort();
}

// The added 1 keeps the divisor above zero for an empty file. At the end of a 999-byte file this
// gives 999 * 100 / 1000 = 99.
int ProcentPliku(TMFile* plik) {
  return static_cast<int>(plik->GetPointer() * 100 / (plik->GetSize() + 1));
}

// The message adds the final full stop itself, so powod is passed without one.
[[noreturn]] void OdrzucPlikEDI(const AnsiString& plik, const AnsiString& powod) {
  throw Exception("Plik EDI '" + plik + "' nie został wczytany: " + powod + ".");
}

void SprawdzRozmiarPlikuEDI(TMFile* plik, const AnsiString& nazwa) {
  // Has to run before SprawdzStronePlikuEDI, which loads the whole file into memory.
  if (plik->GetSize() > MaksRozmiarPlikuEDI)
    OdrzucPlikEDI(nazwa, "plik ma więcej niż " + std::to_string(MaksRozmiarPlikuEDI) + " bajtów");
}

// The next line (nr from 0) within the bound; a longer one refuses the file.
bool CzytajLinieEDI(TMFile* plik, std::string& linia, int nr, const AnsiString& nazwa) {
  try {
    return plik->ReadLine(linia, MaksDlugoscLiniiEDI);
  } catch (const EMLineTooLong&) {
    // The oversized text is dropped before the exception leaves, since the buffer belongs to the
    // caller.
    linia.clear();
    linia.shrink_to_fit();
    OdrzucPlikEDI(nazwa, "linia " + std::to_string(nr + 1) + " jest dłuższa niż " +
                             std::to_string(MaksDlugoscLiniiEDI) + " bajtów");
  }
}

// The whole file is looked at before a line is taken: UTF-8 throughout (or
// with its byte-order mark) refuses it, naming its first line beyond ASCII.
void SprawdzStronePlikuEDI(const AnsiString& sciezka, const AnsiString& nazwa) {
  // Read through a stream of its own, so the read position of the TMFile stays where the line loop
  // expects it.
  std::ifstream we(sciezka, std::ios::binary);
  const std::string tresc((std::istreambuf_iterator<char>(we)), std::istreambuf_iterator<char>());
  const bool znak = tresc.rfind("\xEF\xBB\xBF", 0) == 0;
  // The verdict needs the whole text: a single line may be too short to tell UTF-8 from pairs of
  // Windows-1250 letters, while the evidence of several lines adds up.
  if (!znak && !CzyLiniaWUTF8(tresc)) return;
  int nr = 1;
  if (!znak)
    for (const char c : tresc) {
      if (static_cast<unsigned char>(c) >= 0x80) break;
      if (c == '\n') ++nr;
    }
  OdrzucPlikEDI(nazwa, "linia " + std::to_string(nr) +
                           " jest zapisana w UTF-8, a plik EDI musi być zapisany w Windows-1250");
}

// A line is taken only in Windows-1250: not UTF-8 (with or without its
// byte-order mark), no byte the page has no character for.
void SprawdzStroneLiniiEDI(const std::string& surowa, int nr, const AnsiString& nazwa) {
  const AnsiString linia = "linia " + std::to_string(nr + 1);
  // The mark has a meaning only at the very start of a file, hence the test for nr 0.
  if ((nr == 0 && surowa.rfind("\xEF\xBB\xBF", 0) == 0) || CzyLiniaWUTF8(surowa))
    OdrzucPlikEDI(nazwa, linia + " jest zapisana w UTF-8, a plik EDI musi być zapisany w Windows-1250");
  for (const char znak : surowa) {
    const auto bajt = static_cast<unsigned char>(znak);
    // ASCII bytes are the same in both encodings and need no lookup; a 0 from CodePageChar means
    // the page has no character there.
    if (bajt >= 0x80 && CodePageChar(TMCodePage::Windows1250, bajt) == 0) {
      char kod[8];
      std::snprintf(kod, sizeof kod, "0x%02X", bajt);
      OdrzucPlikEDI(nazwa, linia + " zawiera bajt " + kod +
                               ", którego nie ma strona kodowa Windows-1250, w której musi być zapisany plik EDI");
    }
  }
}

}  // namespace

// Decodes the text strictly as UTF-8; one malformed sequence gives false, and so does pure ASCII.
// Well-formed text can still be Windows-1250 by chance, so the decoded characters must also look
// like UTF-8. The bytes C5 81 decode to U+0141, a Latin letter, and give true; D3 A3, which is
// "ÓŁ" in Windows-1250, decodes to U+04E3 and on its own gives false.
bool CzyLiniaWUTF8(const std::string& linia) {
  bool wielobajtowe = false;
  bool lacinskie = true;
  bool poza1250 = false;
  // Cyrillic and Greek letters: two of them are no pair of Windows-1250
  // letters a Polish text has ("Đ", "Ń", "Î", "Ď" before another letter).
  int cyrylica = 0;
  for (std::size_t i = 0; i < linia.size();) {
    const unsigned char c = static_cast<unsigned char>(linia[i]);
    if (c < 0x80) {
      ++i;
      continue;
    }
    std::size_t n = 0;
    char32_t z = 0;
    // C0 and C1 could only start overlong forms and F5 upwards would pass U+10FFFF, so neither is
    // accepted as a first byte. The mask keeps the payload bits of the first byte.
    if (c >= 0xC2 && c <= 0xDF) n = 1, z = c & 0x1F;
    else if (c >= 0xE0 && c <= 0xEF) n = 2, z = c & 0x0F;
    else if (c >= 0xF0 && c <= 0xF4) n = 3, z = c & 0x07;
    else return false;
    // The sequence is cut off by the end of the text.
    if (i + n >= linia.size()) return false;
    for (std::size_t k = 1; k <= n; ++k) {
      const unsigned char d = static_cast<unsigned char>(linia[i + k]);
      if ((d & 0xC0) != 0x80) return false;
      // Bytes that Windows-1250 leaves without a letter.
      if (d == 0x81 || d == 0x83 || d == 0x88 || d == 0x90 || d == 0x98) poza1250 = true;
      z = (z << 6) | (d & 0x3F);
    }
    // Rejects overlong forms, values above U+10FFFF and surrogates. Two-byte sequences need no
    // such test because their first byte starts at C2.
    if ((n == 2 && z < 0x800) || (n == 3 && (z < 0x10000 || z > 0x10FFFF)) || (z >= 0xD800 && z <= 0xDFFF))
      return false;
    // Three or four bytes: no run of Windows-1250 letters reads so.
    if (n >= 2) poza1250 = true;
    // Latin letters and the usual punctuation and currency signs; a pair
    // of Windows-1250 letters such as "ÓŁ" decodes to Cyrillic instead.
    if (!((z >= 0x80 && z <= 0x17F) || (z >= 0x2000 && z <= 0x20CF))) lacinskie = false;
    // CE and CF lead Greek letters, D0 and D1 Cyrillic ones.
    if (n == 1 && (c == 0xCE || c == 0xCF || c == 0xD0 || c == 0xD1)) ++cyrylica;
    wielobajtowe = true;
    i += n + 1;
  }
  // Any one of the three signs is enough, but only when a multibyte sequence was seen; lacinskie
  // starts as true and would otherwise hold for plain ASCII.
  return wielobajtowe && (lacinskie || poza1250 || cyrylica >= 2);
}

void TDmTRVEDI::WczytajDokumentEDI(TFmTRVProgress* okno) {
  if (okno) okno->UstawTekst1("Import dokumentu EDI");
  Postep(okno, "Konwersja do wewnętrznego formatu", "", -1);
  SterownikEDIImportujDokument(Sterownik->Sterownik, this, PlikImp->GetPath(), OpenDlg->GetFileName());
  // A stop pressed during the conversion takes effect here, before the converted file is read.
  Stop(okno);
  WczytajPlikImportuEDI(okno);
}

struct TDmTRVEDI::TPolaLiniiPliku {
  // Looks the fields up by name once, as the decoding touches them for every line. The dataset
  // must already be open when this is built.
  explicit TPolaLiniiPliku(TMCustomDataSet* ds)
      : LP(ds->FieldByName("LP")), Linia(ds->FieldByName("Linia")), Nazwa(ds->FieldByName("Nazwa")),
        Kody(ds->FieldByName("Kody")), Stawka(ds->FieldByName("Stawka")), JM(ds->FieldByName("JM")),
        NrWyd(ds->FieldByName("NrWyd")), Dodatek(ds->FieldByName("Dodatek")),
        Asortyment(ds->FieldByName("Asortyment")), Indeks1(ds->FieldByName("Indeks1")),
        Indeks2(ds->FieldByName("Indeks2")), Ilosc(ds->FieldByName("Ilosc")),
        IleWZgrzewce(ds->FieldByName("IleWZgrzewce")), StanPocz(ds->FieldByName("StanPocz")),
        IdxLinii(ds->FieldByName("IdxLinii")), Cena(ds->FieldByName("Cena")), CenaBrutto(ds->FieldByName("CenaBrutto")),
        Wartosc(ds->FieldByName("Wartosc")), WartoscBrutto(ds->FieldByName("WartoscBrutto")),
        CenaSp(ds->FieldByName("CenaSp")), CenaSpBrutto(ds->FieldByName("CenaSpBrutto")),
        CenaHurt(ds->FieldByName("CenaHurt")), CenaHurtBrutto(ds->FieldByName("CenaHurtBrutto")),
        CenaDod(ds->FieldByName("CenaDod")), CenaDodBrutto(ds->FieldByName("CenaDodBrutto")),
        CenaNoc(ds->FieldByName("CenaNoc")), CenaNocBrutto(ds->FieldByName("CenaNocBrutto")) {}
  // The fields belong to the dataset, and the pointers serve only for the one reading that built
  // them.
  TMField *LP, *Linia, *Nazwa, *Kody, *Stawka, *JM, *NrWyd, *Dodatek, *Asortyment, *Indeks1, *Indeks2, *Ilosc,
      *IleWZgrzewce, *StanPocz, *IdxLinii, *Cena, *CenaBrutto, *Wartosc, *WartoscBrutto, *CenaSp, *CenaSpBrutto,
      *CenaHurt, *CenaHurtBrutto, *CenaDod, *CenaDodBrutto, *CenaNoc, *CenaNocBrutto;
};

void TDmTRVEDI::WczytajPlikImportuEDI(TFmTRVProgress* okno) {
  Postep(okno, "Wczytanie pliku do pamięci", "", -1);
  // Used at the start and again for a refused file, so both leave the same defaults: purchase
  // prices and values net, sale prices gross, no network number.
  auto wyczysc = [this] {
    CfgParametry->GetParams()->Clear();
    for (AnsiString* t : {&Data, &DataRealizacji, &NrDok, &DotyczyDok, &TypDok, &PoziomCen, &NIPWystawcy,
                          &NazwaWystawcy, &NazwaOdbiorcy, &Magazyn})
      t->clear();
    NrWystawcyWSieciSklepow = -1;
    IndeksCentralny = false;
    CenyBrutto = false;
    WartosciBrutto = false;
    CenySpBrutto = true;
  };
  wyczysc();
  PlikImp->Close();
  PlikImp->Open();
  // Closing and opening again empties the data sets of the previous file's lines and lots.
  DSLinie->Close();
  DSLinie->Open();
  DSPartie->Close();
  DSPartie->Open();
  const TPolaLiniiPliku pola(DSLinie);
  // The file the person chose names a refused one.
  const AnsiString nazwa = Trim(OpenDlg->GetFileName()).empty() ? AnsiString(PlikImp->GetPath()) : OpenDlg->GetFileName();
  // -1 stands for a file without IloscLinii, for which the line count is not compared.
  long long iloscLinii = -1;
  try {
    // The order matters: size first, then the encoding of the whole file, and only then single
    // lines.
    SprawdzRozmiarPlikuEDI(PlikImp, nazwa);
    SprawdzStronePlikuEDI(PlikImp->GetPath(), nazwa);
    if (okno) okno->UstawProcent(ProcentPliku(PlikImp));
    std::string surowa;
    for (int nr = 0; CzytajLinieEDI(PlikImp, surowa, nr, nazwa); ++nr) {
      // The stop button and the percentage are served every 20 lines.
      if (nr % 20 == 0) {
        Stop(okno);
        if (okno) okno->UstawProcent(ProcentPliku(PlikImp));
      }
      SprawdzStroneLiniiEDI(surowa, nr, nazwa);
      const AnsiString linia = Trim(CodePageToUtf8(surowa, TMCodePage::Windows1250));
      // Only the first colon separates, so a value may contain colons itself. A line without one
      // is skipped.
      const std::size_t dwukropek = linia.find(':');
      if (dwukropek == AnsiString::npos) continue;
      const AnsiString klucz = Trim(linia.substr(0, dwukropek));
      const AnsiString wartosc = Trim(linia.substr(dwukropek + 1));
      const AnsiString k = UpperCase(klucz);
      if (k == "LINIA") {
        DSLinie->Append();
        pola.LP->SetAsInteger(DSLinie->GetCount());
        // Only the raw text is kept in this pass; DekodujLinieEDI takes it apart once the whole
        // file has been accepted.
        pola.Linia->SetAsString(wartosc);
        continue;
      }
      if (k == "PARTIA") {
        AnsiString nieczytelne;
        // A lot without usable indexes or quantity is dropped quietly; only a date that cannot be
        // read refuses the file.
        if (!WczytajPartieEDI(wartosc, &nieczytelne) && !nieczytelne.empty())
          OdrzucPlikEDI(nazwa, "linia " + std::to_string(nr + 1) + ": " + nieczytelne);
        continue;
      }
      const AnsiString nazwa = TMCfgParam::ValidateName(klucz);
      // For a repeated key CfgParametry keeps the first value, while the header members below take
      // the last one.
      if (!nazwa.empty() && !CfgParametry->FindParam(nazwa)) {
        TMCfgParam* p = CfgParametry->GetParams()->Add();
        p->SetName(nazwa);
        p->SetValue(wartosc);
      }
      if (k == "DATA") Data = wartosc;
      else if (k == "DATAREALIZACJI") DataRealizacji = wartosc;
      else if (k == "NRDOK") NrDok = wartosc;
      else if (k == "DOTYCZYDOK") DotyczyDok = wartosc;
      else if (k == "TYPDOK") TypDok = wartosc;
      else if (k == "POZIOMCEN") PoziomCen = wartosc;
      else if (k == "NIPWYSTAWCY") NIPWystawcy = wartosc;
      else if (k == "NAZWAWYSTAWCY") NazwaWystawcy = wartosc;
      else if (k == "NAZWAODBIORCY") NazwaOdbiorcy = wartosc;
      else if (k == "MAGAZYN") Magazyn = wartosc;
      else if (k == "NRWYSTAWCYWSIECISKLEPOW") NrWystawcyWSieciSklepow = StrToIntDef(wartosc, -1);
      else if (k == "INDEKSCENTRALNY")
        IndeksCentralny = UpperCase(wartosc) == "SWW" && Wykazy->GetParam(44, true)->GetAsInteger() != 0;
      else if (k == "ILOSCLINII") {
        // koniec receives the number of characters read. "12a" stops at 2 of 3 and is refused; an
        // empty or non-numeric text makes stoll throw, which leaves 0 and is refused too.
        std::size_t koniec = 0;
        try {
          iloscLinii = std::stoll(wartosc, &koniec);
        } catch (const std::exception&) {
          koniec = 0;
        }
        if (koniec == 0 || koniec != wartosc.size() || iloscLinii < 0)
          OdrzucPlikEDI(nazwa, "IloscLinii '" + wartosc + "' nie jest liczbą linii");
      }
    }
    // A schedule entry's file counts every goods item handed to its export,
    // also those it wrote no line for; a document's counts its lines.
    const int wczytane = DSLinie->GetCount();
    bool znany = false;
    // An unknown type code is not taken for a schedule entry, so the strict comparison applies to
    // it.
    const bool wpis = CzyTypEDIHZC(TypEDIZKodu(TypDok, znany)) && znany;
    // With IloscLinii 10 and 8 lines read, a schedule entry passes and a document is refused; 11
    // lines refuse both.
    if (iloscLinii >= 0 && (wpis ? wczytane > iloscLinii : wczytane != iloscLinii))
      OdrzucPlikEDI(nazwa, "IloscLinii podaje " + std::to_string(iloscLinii) + " linii, a plik zawiera " +
                               std::to_string(wczytane));
  } catch (...) {
    // This branch also runs for a stop by the user, so an interrupted reading leaves as little
    // behind as a refused one.
    PlikImp->Close();
    // Nothing of a refused file stays for the checks and the pull.
    wyczysc();
    DSLinie->Close();
    DSLinie->Open();
    DSPartie->Close();
    DSPartie->Open();
    throw;
  }
  PlikImp->Close();

  Postep(okno, "Dekodowanie linii wczytanego dokumentu", "", 0);
  // One list of weighed-goods codes serves all lines instead of being built for each.
  auto kody = std::make_unique<TDmTRVListaKodowWazonych>(nullptr, Wykazy, true);
  bool jestCena = false, jestWartosc = false, jestCenaSp = false;
  const int ile = DSLinie->GetCount();
  // With no lines the body never runs, so the division by ile cannot meet a zero.
  for (int i = 0; i < ile; ++i) {
    if (i % 20 == 0) {
      Stop(okno);
      if (okno) okno->UstawProcent(i * 100 / ile);
    }
    DSLinie->SetPosition(i);
    DekodujLinieEDI(kody.get(), pola);
    auto niezerowa = [](TMField* f) { return !f->GetIsNull() && f->GetAsExtended() != 0; };
    auto brutto = [](TMField* f) { return f->GetAsInteger() != 0; };
    // The first line with a non-zero price settles net or gross for the whole file; later lines no
    // longer change it. Values and sale prices are settled the same way, each on its own.
    if (!jestCena && niezerowa(pola.Cena)) {
      jestCena = true;
      CenyBrutto = brutto(pola.CenaBrutto);
    }
    if (!jestWartosc && niezerowa(pola.Wartosc)) {
      jestWartosc = true;
      WartosciBrutto = brutto(pola.WartoscBrutto);
    }
    if (!jestCenaSp && niezerowa(pola.CenaSp)) {
      jestCenaSp = true;
      CenySpBrutto = brutto(pola.CenaSpBrutto);
    }
  }
  // A file that has only prices or only values lends its one known mark to the other, so the two
  // agree. With neither, both stay net.
  if (!jestCena && jestWartosc) CenyBrutto = WartosciBrutto;
  if (!jestWartosc && jestCena) WartosciBrutto = CenyBrutto;
  Postep(okno, "Dekodowanie linii wczytanego dokumentu", "Sortowanie partii...", -1);
  // The lots were appended in the order of the file and get their order only here.
  DSPartie->QuickSort();
}

// Walks through the "key{value}" pairs of one line. For "Nazwa{Chleb}Vat{5}" the first turn sees
// NAZWA with "Chleb", the second starts behind the brace and sees VAT with "5". Unknown keys are
// passed over and a brace that is never closed ends the walk.
void TDmTRVEDI::DekodujLinieEDI(TDmTRVListaKodowWazonych* kody, const TPolaLiniiPliku& pola) {
  const AnsiString linia = Trim(pola.Linia->GetAsString());
  AnsiString kodyLinii;
  auto ustawCene = [&](TMField* pole, TMField* flaga, const AnsiString& w) {
    Extended cena = 0;
    bool brutto = false;
    // An empty or unreadable price leaves both the price and its gross flag as they were, so the
    // file-wide marks are not drawn from it.
    if (!w.empty() && CenaZEDI(cena, brutto, 2, w)) {
      UstawLiczbeWPolu(pole, cena);
      flaga->SetAsInteger(brutto ? 1 : 0);
    }
  };
  std::size_t od = 0;
  std::size_t poprzedni = 0;
  while ((od = linia.find('{', poprzedni)) != AnsiString::npos) {
    const std::size_t koniec = linia.find('}', od + 1);
    if (koniec == AnsiString::npos) break;
    const AnsiString przed = UpperCase(linia.substr(poprzedni, od - poprzedni));
    const AnsiString w = Trim(linia.substr(od + 1, koniec - od - 1));
    poprzedni = koniec + 1;
    // The text before the brace ends with the key (przed is upper case,
    // the keys are ASCII).
    auto klucz = [&](const char* k) {
      const std::size_t n = std::strlen(k);
      if (przed.size() < n) return false;
      const char* p = przed.data() + przed.size() - n;
      for (std::size_t i = 0; i < n; ++i)
        if (p[i] != (k[i] >= 'a' && k[i] <= 'z' ? static_cast<char>(k[i] - 'a' + 'A') : k[i])) return false;
      return true;
    };
    // "Kod" with up to three characters after it, a code only when they are digits.
    const std::size_t pk = przed.rfind("KOD");
    // "Kod12" leaves two characters after KOD and counts as a code field; "Kod1234" leaves four
    // and does not.
    const bool poleKodu = pk != AnsiString::npos && przed.size() - pk - 3 <= 3;
    auto kodLinii = [&]() {
      for (std::size_t i = pk + 3; i < przed.size(); ++i)
        if (przed[i] < '0' || przed[i] > '9') return false;
      return true;
    };
    if (klucz("Nazwa")) {
      pola.Nazwa->SetAsString(w);
    } else if (poleKodu) {
      AnsiString kod = w;
      long double wartosc = 0;
      bool wKodzie = false;
      // "Kodx" is recognised as a code field but adds nothing, as its ending is not a number.
      // Codes that RozpoznajKod answers with 3 are left out; the others are joined with semicolons
      // in file order.
      if (kodLinii() && !kod.empty() && kody->RozpoznajKod(kod, wartosc, wKodzie, true, false) != 3)
        kodyLinii += (kodyLinii.empty() ? "" : ";") + kod;
    } else if (klucz("Vat")) {
      StawkaVat s = 0;
      if (!w.empty() && StawkaVatZEDI(s, w)) pola.Stawka->SetAsInteger(s);
    } else if (klucz("Jm")) {
      pola.JM->SetAsString(w);
    } else if (klucz("NrWyd")) {
      const int nr = StrToIntDef(w, 0);
      // Text that is no number, and any number below 1, is stored as 0.
      pola.NrWyd->SetAsInteger(nr < 1 ? 0 : nr);
    } else if (klucz("Dodatek")) {
      pola.Dodatek->SetAsString(w);
    } else if (klucz("Asortyment")) {
      pola.Asortyment->SetAsString(w);
    } else if (klucz("Sww")) {
      pola.Indeks1->SetAsString(w);
    } else if (klucz("PKWiU")) {
      pola.Indeks2->SetAsString(w);
    } else if (klucz("Ilosc")) {
      Extended q = 0;
      // Quantities may be negative, unlike the pack size and the opening stock below.
      if (!w.empty() && LiczbaZEDI(q, w, true)) UstawLiczbeWPolu(pola.Ilosc, q);
    } else if (klucz("IleWOpak")) {
      Extended q = 0;
      if (!w.empty() && LiczbaZEDI(q, w, false)) {
        const Extended r = TxfTools::Round(q, 3);
        // Rounded first, so the comparison with 1 works on the stored precision. A pack of 0 or 1
        // says nothing and leaves the field unset.
        if (r > 0 && r != 1) UstawLiczbeWPolu(pola.IleWZgrzewce, r);
      }
    } else if (klucz("CenaSp")) {
      ustawCene(pola.CenaSp, pola.CenaSpBrutto, w);
    } else if (klucz("CenaHurt")) {
      ustawCene(pola.CenaHurt, pola.CenaHurtBrutto, w);
    } else if (klucz("CenaDod")) {
      ustawCene(pola.CenaDod, pola.CenaDodBrutto, w);
    } else if (klucz("CenaNoc")) {
      ustawCene(pola.CenaNoc, pola.CenaNocBrutto, w);
    } else if (klucz("Cena")) {
      ustawCene(pola.Cena, pola.CenaBrutto, w);
    } else if (klucz("Wartosc")) {
      ustawCene(pola.Wartosc, pola.WartoscBrutto, w);
    } else if (klucz("StanPocz")) {
      Extended q = 0;
      if (LiczbaZEDI(q, w, false)) UstawLiczbeWPolu(pola.StanPocz, q);
    } else if (klucz("IdxLinii")) {
      int idx = 0;
      // A negative or unreadable index is not stored.
      if (TryStrToInt(w, idx) && idx >= 0) pola.IdxLinii->SetAsInteger(idx);
    }
  }
  // Written once after the walk, because the codes of a line may be spread over several fields.
  if (!kodyLinii.empty()) pola.Kody->SetAsString(kodyLinii);
}

// ------------------------------------------------------------ choosing the file

namespace {

struct ZwolnijBlokadePlikow {
  TDmTRVWDWykazy* wykazy;
  ~ZwolnijBlokadePlikow() { wykazy->OdblokujPlikiLokalne(); }
};

}  // namespace

bool TDmTRVEDI::ImportujWpisHarmonogramu(
    TStringList* pobrane, bool pytac,
    const std::function<void(TTRVImportLiniiEDI*, TTRVTowarEDI*, TTRVPozycjaEDI*)>& onLinia, std::uint8_t typEDI,
    AnsiString& komunikat) {
  // Cleared first, so a choice that is given up returns false without an old message.
  komunikat.clear();
  if (!WybierzPlikEDI(typEDI)) return false;
  // The lock taken in WybierzPlikEDI is already released here; the checks and the pull run without
  // it.
  return SprawdzImport(typEDI, pobrane, onLinia, pytac, komunikat);
}

bool TDmTRVEDI::SprawdzImport(std::uint8_t typEDI, TStringList* pobrane,
                              const std::function<void(TTRVImportLiniiEDI*, TTRVTowarEDI*, TTRVPozycjaEDI*)>& onLinia,
                              bool pytac, AnsiString& komunikat) {
  // The importer lives only for this call and gets its view of the file from the members the
  // reading has set.
  TTRVImportLiniiEDI imp(Wykazy, DSLinie);
  imp.Plik = OpenDlg->GetFileName();
  imp.TypDok = TypDok;
  imp.IndeksCentralny = IndeksCentralny;
  imp.CenyBrutto = CenyBrutto;
  imp.WartosciBrutto = WartosciBrutto;
  imp.CenySpBrutto = CenySpBrutto;
  // Passed on only when set, which leaves the importer's own identification in place otherwise.
  if (OnIdentyfikuj) imp.OnIdentyfikuj = OnIdentyfikuj;
  return imp.SprawdzImport(typEDI, pobrane, onLinia, pytac, komunikat);
}

bool TDmTRVEDI::WybierzPlikEDI(std::uint8_t typEDI) {
  Wykazy->ZablokujPlikiLokalne(true, "Import EDI z pliku");
  ZwolnijBlokadePlikow blokada{Wykazy};
  // The header of the previous file goes before any step that can abort, so giving up the choice
  // does not leave it behind.
  IndeksCentralny = false;
  for (AnsiString* t : {&Data, &DataRealizacji, &NrDok, &DotyczyDok, &TypDok, &PoziomCen, &NIPWystawcy,
                        &NazwaWystawcy, &NazwaOdbiorcy, &Magazyn})
    t->clear();
  NrWystawcyWSieciSklepow = -1;
  WybierzFormatEDI(this);
  UstawPlikiImportu();

  if (!DSLista->GetActive()) DSLista->Open();
  if (!UruchomZPostepem(Wykazy, Sterownik->Sterownik->PrzerywalnaListaWyboru != 0, nullptr,
                        [this](TFmTRVProgress* okno) { UtworzListeWyboruEDI(okno); }))
    Abort();
  // WczytajListeWyboruEDI only ever switches this on, so it has to be switched off before each
  // list.
  WskazPlik = false;
  {
    const TCursor kursor = Screen->GetCursor();
    Screen->SetCursor(crHourGlass);
    try {
      PlikListy->Open();
      WczytajListeWyboruEDI();
      for (int i = 0; i < DSLista->GetCount(); ++i) {
        DSLista->SetPosition(i);
        // No entry may be marked before the choice window opens, since a mark is read as the
        // user's choice afterwards.
        DSLista->FieldByName("Wybrany")->SetAsInteger(0);
      }
      PlikListy->Close();
    } catch (...) {
      // An unreadable list must not leave the file open or the hourglass on the screen.
      PlikListy->Close();
      DSLista->Close();
      Screen->SetCursor(kursor);
      throw;
    }
    Screen->SetCursor(kursor);
  }

  WybierzListeEDI(this, false, typEDI, 0);
  // Emptied first, then filled from the first marked entry; further marks are not looked at, as
  // one call reads one file.
  OpenDlg->SetFileName("");
  for (int i = 0; i < DSLista->GetCount(); ++i) {
    DSLista->SetPosition(i);
    if (DSLista->FieldByName("Wybrany")->GetAsInteger() == 0) continue;
    DSLista->FieldByName("Wybrany")->SetAsInteger(0);
    OpenDlg->SetFileName(Trim(DSLista->FieldByName("Sciezka")->GetAsString()));
    break;
  }
  // Nothing was chosen; DSLinie and DSPartie have not been touched yet.
  if (Trim(OpenDlg->GetFileName()).empty()) return false;

  AnsiString kodWaluty;
  if (SterownikEDIKodWaluty(Sterownik->Sterownik, this, kodWaluty)) {
    int walId = -1;
    AnsiString nazwa;
    Extended kurs = 0;
    bool aktywna = false;
    // A currency code that is not found does not stop the import, it only skips the currency form.
    if (ZnajdzWaluteWgKodu(Wykazy, kodWaluty, walId, nazwa, kurs, aktywna) && walId >= 0) {
      auto waluta = MakeDataModule<TDmTRVWaluta>(nullptr, Wykazy);
      waluta->Wczytaj(walId);
      waluta->Edytuj();
    }
  }
  std::error_code ec;
  // The previous Edi.imp is removed so that it cannot be read as the new document when the driver
  // writes nothing. The error is ignored because the file is often not there.
  fs::remove(fs::path(PlikImp->GetPath()), ec);
  bool wczytano = false;
  try {
    wczytano = UruchomZPostepem(Wykazy, true, nullptr, [this](TFmTRVProgress* okno) { WczytajDokumentEDI(okno); });
  } catch (...) {
    DSLinie->Close();
    DSPartie->Close();
    throw;
  }
  if (!wczytano) {
    // A stopped reading may have left part of the lines, so both data sets are closed as after an
    // error.
    DSLinie->Close();
    DSPartie->Close();
    return false;
  }
  return true;
}

AnsiString TDmTRVEDI::UstawSterownikIKatalog() {
  // A Konwerter that matches no driver gives -1, and GetSterownik raises EListError before any
  // folder is made.
  Sterownik = GetSterownik(NumerKonwertera());
  ParametrySterownika = Sterownik->Parametry;
  const AnsiString katalog = KatalogEDI();
  std::error_code ec;
  fs::create_directories(fs::path(katalog), ec);
  // The result of the creation is not looked at; what counts is whether the folder is there now.
  if (!fs::is_directory(fs::path(katalog), ec)) {
    QApplication::beep();
    Abort();
  }
  return katalog;
}

void TDmTRVEDI::UstawPlikiImportu() {
  const fs::path katalog(UstawSterownikIKatalog());
  std::error_code ec;
  PlikListy->SetPath((katalog / "EdiLista.imp").string());
  PlikImp->SetPath((katalog / "Edi.imp").string());
  // Without this a driver that writes no list would show the entries of the previous one.
  fs::remove(katalog / "EdiLista.imp", ec);
}

void TDmTRVEDI::UtworzListeWyboruEDI(TFmTRVProgress* okno) {
  if (okno) okno->UstawTekst1("Tworzenie listy wyboru plików EDI do importu");
  SterownikEDIUtworzListeWyboru(Sterownik->Sterownik, this, PlikListy->GetPath());
}

void TDmTRVEDI::WczytajListeWyboruEDI() {
  if (!DSLista->GetActive()) DSLista->Open();
  const AnsiString nazwa = PlikListy->GetPath();
  // The choice list passes the same size, encoding and line-length checks as a document, and
  // errors name the list file itself.
  SprawdzRozmiarPlikuEDI(PlikListy, nazwa);
  SprawdzStronePlikuEDI(PlikListy->GetPath(), nazwa);
  std::string surowa;
  for (int nr = 0; CzytajLinieEDI(PlikListy, surowa, nr, nazwa); ++nr) {
    SprawdzStroneLiniiEDI(surowa, nr, nazwa);
    const AnsiString linia = Trim(CodePageToUtf8(surowa, TMCodePage::Windows1250));
    const std::size_t dwukropek = linia.find(':');
    if (dwukropek == AnsiString::npos) continue;
    const AnsiString klucz = UpperCase(Trim(linia.substr(0, dwukropek)));
    const AnsiString wartosc = Trim(linia.substr(dwukropek + 1));
    if (klucz == "WSKAZPLIK") {
      WskazPlik = true;
      // The value of this key is the file filter for the open dialog.
      OpenDlg->SetFilter(wartosc);
    } else if (klucz == "KATALOG") {
      OpenDlg->SetInitialDir(wartosc);
    } else if (klucz == "DOKUMENT") {
      // The record is added before its fields are known and taken back below when it proves
      // incomplete.
      DSLista->Append();
      std::size_t poprzedni = 0, od = 0;
      while ((od = wartosc.find('{', poprzedni)) != AnsiString::npos) {
        const std::size_t koniec = wartosc.find('}', od + 1);
        if (koniec == AnsiString::npos) break;
        const AnsiString przed = UpperCase(wartosc.substr(poprzedni, od - poprzedni));
        const AnsiString w = Trim(wartosc.substr(od + 1, koniec - od - 1));
        poprzedni = koniec + 1;
        // Hides the outer klucz inside the loop; like the one in DekodujLinieEDI it compares only
        // the end of the text before the brace.
        auto klucz = [&](const char* k) {
          const std::size_t n = std::strlen(k);
          return przed.size() >= n && przed.compare(przed.size() - n, n, UpperCase(k)) == 0;
        };
        const char* pole = nullptr;
        if (klucz("Data")) {
          TDateTime d;
          // An empty date leaves the field unset, but a text that is no date refuses the whole
          // list.
          if (DataZEDI(d, w))
            DSLista->FieldByName("Data")->SetAsDateTime(d);
          else if (!w.empty())
            OdrzucPlikEDI(nazwa, "linia " + std::to_string(nr + 1) + ": " + NieczytelnaDataEDI("Data", w));
        } else if (klucz("Magazyn")) {
          pole = "Magazyn";
        } else if (klucz("NrDok")) {
          pole = "NrDok";
        } else if (klucz("Nip")) {
          pole = "NIPWystawcy";
        } else if (klucz("NazwaZb")) {
          pole = "NazwaZb";
        } else if (klucz("Sciezka")) {
          pole = "Sciezka";
        } else if (klucz("TypDok")) {
          pole = "TypDok";
        } else if (klucz("Wystawca")) {
          pole = "NazwaWystawcy";
        } else if (klucz("NrSklepu")) {
          pole = "NrSklepu";
        }
        // pole is still null for the date, which is already stored, and for unknown keys.
        if (pole) DSLista->FieldByName(pole)->SetAsString(w);
      }
      // An entry is kept only with both a path to open and a NazwaZb.
      if (Trim(DSLista->FieldByName("Sciezka")->GetAsString()).empty() ||
          Trim(DSLista->FieldByName("NazwaZb")->GetAsString()).empty())
        DSLista->Delete();
    }
  }
  DSLista->QuickSort();
}

bool TDmTRVEDI::UsunPlikiEDI(TStringList* pliki) {
  Wykazy->ZablokujPlikiLokalne(true, "Usuwanie plików EDI");
  ZwolnijBlokadePlikow blokada{Wykazy};
  // The folders the program's own settings name; the folder a driver's
  // choice list names only starts the open dialog.
  const std::vector<AnsiString> dozwolone{KatalogEDI(), KatalogImpFTP};
  // True does not mean that every file was moved, some may have been refused or kept by the user.
  return PrzeniesPlikiEDIDoUsunietych(pliki, dozwolone) > 0;
}
