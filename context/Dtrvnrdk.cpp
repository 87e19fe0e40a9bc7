/*
 * Gives documents their numbers: a document's type picks a numbering type, that type's counters
 * are raised in the database, and its format string is expanded into the final text. NadajNumer
 * runs this path in order: TypNumeruDokumentu, reading NumDok and, where present, NumMag,
 * ZapiszLicznik, then RozwinFormat once the counter transaction has ended. The creating and
 * storing methods open transactions of their own, which also nest inside NadajNumer's. A format
 * may leave a slot for the document's id, which WstawLicznikWNumer fills afterwards from the
 * returned position and width. DSNumery is separate from this path: it lists the built-in types
 * and default formats and is not loaded from the counter tables.
 */
#include "context/Dtrvnrdk.h"

#include "context/Dwykazy.h"
#include "framework/Utrvzacz.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Txtools.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/Utf8.h"

#include <algorithm>
#include <utility>
#include <memory>

namespace {

struct TypNumeru {
  const char* nazwa;
  // Raw text with backslash escapes, expanded by RozwinFormat; a letter after the escape is
  // literal, so \ZFD means \Z followed by "FD".
  const char* format;
};

// The index of a row is the numbering type itself, the value kept in the TypNumeru columns and
// used in KolejnoscTypow and StaleTypyNumerow. Inserting or moving a row would attach existing
// counters to other types, so new rows go at the end.
const TypNumeru TypyNumerow[] = {
    {"Faktura dostawcy", R"(\ZFD/\r/\N)"},  // 0
    {"Faktura korygująca dostawcy", R"(\ZFDKOR/\r/\N)"},  // 1
    {"Zwrot do faktury dostawcy", R"(ZWFD/\r/\N)"},  // 2
    {"Dokument PZ", R"(PZ/\r/\N)"},  // 3
    {"Dokument MP", R"(MP/\r/\N)"},  // 4
    {"Faktura VAT RR", R"(VATRR/\r/\N)"},  // 5
    {"Faktura własna", R"(\BFV/\r/\N)"},  // 6
    {"Faktura dla klienta (do paragonu)", R"(\BFVKL/\r/\N)"},  // 7
    {"Faktura korygująca", R"(\BKOFV/\r/\N)"},  // 8
    {"Faktura korygująca dla klienta (do paragonu)", R"(\BKOFVKL/\r/\N)"},  // 9
    {"Zwrot do faktury", R"(ZWFV/\r/\N)"},  // 10
    {"Zwrot do paragonu", R"(ZWPAR/\r/\N)"},  // 11
    {"Dokument WZ", R"(WZ/\r/\N)"},  // 12
    {"Dokument MW", R"(MW/\r/\N)"},  // 13
    {"Obrót opakowaniami - dostawcy", R"(OPAK/D/\r/\N)"},  // 14
    {"Obrót opakowaniami - odbiorcy", R"(OPAK/O/\r/\N)"},  // 15
    {"Dokument Straty", R"(ST/\r/\N)"},  // 16
    {"Dokument PW", R"(PW/\r/\N)"},  // 17
    {"Dokument RW", R"(RW/\r/\N)"},  // 18
    {"Przecena", R"(PRZEC/\r/\N)"},  // 19
    {"Zamrożona przecena", R"(ZAMR_PRZEC/\r/\N/\B)"},  // 20
    {"Dokument MM", R"(MM/\r/\N)"},  // 21
    {"Remanent", R"(REM/\r/\N)"},  // 22
    {"Zamrożony ramanent", R"(ZAMR_REM/\r/\N/\B)"},  // 23
    {"Dokument Bilans Otwarcia", R"(BO/\r/\N)"},  // 24
    {"Reklamacja", R"(REKL/\r/\N)"},  // 25
    {"Dokument KP", R"(KP/\r\M\D/\N)"},  // 26
    {"Dokument KW", R"(KW/\r\M\D/\N)"},  // 27
    {"Dokument Płatności", R"(PLAT/\r\M\D/\N)"},  // 28
    {"Import utargu z kasy", R"(KASY/UTARG/\r\M\D/\k)"},  // 29
    {"Import sprzedaży po towarach", R"(PARAGON/\r\M\D/\B/\k)"},  // 30
    {"Paragon DrukFisk", R"(DF/PAR/\r\M\D/\N/\k)"},  // 31
    {"Raport dobowy DrukFisk", R"(DF/UTARG/\r\M\D/\N/\k)"},  // 32
    {"Wpłata gotówki DrukFisk", R"(WPL/\r\M\D/\N/\k)"},  // 33
    {"Wypłata gotówki DrukFisk", R"(WYP/\r\M\D/\N/\k)"},  // 34
    {"Zamówienie do dostawcy", R"(ZAM/\r/\N)"},  // 35
    {"Rachunek dla odbiorcy", R"(\BRU/\r/\N)"},  // 36
    {"Rozbieżność z dostawy", R"(ROZB/\r/\N)"},  // 37
    {"Zamówienie od odbiorcy", R"(\ZZAM/ODB/\r/\N)"},  // 38
    {"Potwierdzenie zamówienia odbiorcy", R"(POTW/ZAM/ODB/\r/\N)"},  // 39
    {"Propozycja zamówienia do dostawcy", R"(ZAM/PROPOZ/\r/\N)"},  // 40
    {"Receptura", R"(REC/\r/\N)"},  // 41
    {"Wymiana towaru u dostawcy", R"(WYM/\r/\N)"},  // 42
    {"WZ-ka paragonowa DrukFisk", R"(DF/WZPAR/\r\M\D/\N/\k)"},  // 43
    {"Faktura własna wewnątrzwspólnotowa", R"(\BFVEU/\r/\N)"},  // 44
    {"Faktura wewnętrzna do wewnątrzwsp. dostawy", R"(FWEU/\r/\N)"},  // 45
    {"Centralne zamówienie", R"(ZAM/CENTR/\r/\N)"},  // 46
    {"Centralne MW", R"(MW/CENTR/\r/\N)"},  // 47
    {"Faktura pro forma", R"(\BFPF/\r/\N)"},  // 48
    {"Wydanie prezentu", R"(WP_LOJAL/\r/\N)"},  // 49
    {"Dokument Bilans Opakowań", R"(B_OPAK/\r/\N)"},  // 50
    {"Faktura własna - eksport usług", R"(\BFVEXPU/\r/\N)"},  // 51
    {"Rozliczenie zmiany kasjera", R"(ZMKAS/\r/\N)"},  // 52
    {"Anulowany paragon DrukFisk", R"(ANUL/PAR/\r\M\D/\N/\k)"},  // 53
    {"Odbiór częściowy", R"(ODBCZ/\r\N)"},  // 54
    {"Korekta stanów ujemnych FIFO", R"(KORFIFO/\r\N)"},  // 55
    {"Dostawa prasy", R"(\BDPRS/\r/\N)"},  // 56
    {"Rozliczenie prasy", R"(\BRPRS/\r/\N)"},  // 57
    {"Korekta WZ", R"(KORWZ/\r/\N)"},  // 58
    {"Nota obciążeniowa", R"(NOT/OBC/\r\M\D/\N)"},  // 59
    {"Nota uznaniowa", R"(NOT/UZN/\r\M\D/\N)"},  // 60
    {"Przesunięcie", R"(PRZES/\r/\N)"},  // 61
    {"Kontrakt z dostawcą", R"(\ZKTRD/\r/\N)"},  // 62
    {"Dostawa paliwa", R"(PZ_PAL/\r/\N)"},  // 63
    {"Stan stacji", R"(ST_ST/\r/\N)"},  // 64
    {"Karta przewozu", R"(KTPRZEW/\r\N)"},  // 65
    {"Faktura wewn. korygująca do wewnątrzwsp. dostawy", R"(FWEUKOR/\r/\N)"},  // 66
    {"Przyjęcie zużytych opakowań", R"(ZUZ_OPAK/\r/\N)"},  // 67
    {"Sprzedaż winiet", R"(SP_WIN/\r/\N)"},  // 68
    {"Zwrot winiet", R"(ZW_WIN/\r/\N)"},  // 69
    {"Przesunięcie - gratisy", R"(PRZES_GR/\r/\N)"},  // 70
    {"Zmiana stawki VAT", R"(ZM_ST_VAT/\r/\N)"},  // 71
    {"Kolejka FIFO", R"(KOLFIFO/\r\N)"},  // 72
    {"Nalezność kontrahenta względem sklepu", R"(NAL/OBC/\r\M\D/\N)"},  // 73
    {"Nalezność sklepu względem kontrahenta", R"(NAL/UZN/\r\M\D/\N)"},  // 74
    {"Faktura wewnętrzna do wewnątrzwsp. dostawy VAT 0%", R"(FWEU_0/\r/\N)"},  // 75
    {"Faktura wewnętrzna do importu spoza UE", R"(FWIMP/\r/\N)"},  // 76
    {"Faktura wewn. korygująca do wewnątrzwsp. dostawy VAT 0%", R"(FWEUKOR_0/\r/\N)"},  // 77
    {"Faktura wewn. korygująca do importu spoza UE", R"(FWIMPKOR/\r/\N)"},  // 78
    {"Centralny kontrakt z dostawcą", R"(\ZKTRD/CENTR\r/\N)"},  // 79
    {"Korekta partii przy zamykaniu dnia", R"(KOR_PRT/\\r\M\D/\N)"},  // 80
    {"Cennik dostawcy", R"(\ZCD/\r/\N)"},  // 81
};

// 82 here, so the valid types are 0 to 81; the lookups below compare against it before they index
// the table.
constexpr int IloscTypowNumerow = sizeof(TypyNumerow) / sizeof(TypyNumerow[0]);

// The order in which the module lists the types.
const std::uint8_t KolejnoscTypow[] = {
    0,  5,  45, 75, 76, 66, 77, 78, 1,  2,  3,  4,  37, 42, 35, 40, 38, 39, 56, 57, 62, 81, 79, 63, 64, 6,  44,
    51, 36, 7,  8,  9,  48, 10, 11, 12, 58, 13, 14, 15, 16, 65, 17, 18, 19, 20, 21, 22, 23, 80, 24, 50, 25, 41,
    61, 26, 27, 28, 59, 60, 73, 74, 29, 30, 31, 53, 43, 32, 33, 34, 46, 47, 49, 67, 52, 54, 55, 72, 68, 69, 70, 71};

// Document types with one numbering type whatever their options.
const std::pair<std::int16_t, std::uint8_t> StaleTypyNumerow[] = {
    {2, 3},   {3, 4},   {4, 2},   {5, 12},  {6, 13},  {7, 10},  {8, 11},  {9, 17},  {10, 18}, {11, 21}, {14, 24},
    {16, 22}, {17, 23}, {18, 19}, {19, 20}, {20, 30}, {21, 31}, {23, 16}, {24, 25}, {25, 41}, {26, 37}, {27, 42},
    {28, 43}, {30, 50}, {32, 1},  {34, 8},  {36, 7},  {37, 9},  {40, 48}, {44, 65}, {45, 54}, {47, 40}, {48, 39},
    {49, 38}, {50, 35}, {52, 29}, {53, 32}, {55, 49}, {56, 52}, {59, 53}, {61, 46}, {63, 47}, {68, 72}, {69, 55},
    {73, 80}, {75, 68}, {76, 69}, {77, 67}, {78, 61}, {80, 58}, {81, 56}, {82, 57}, {85, 81}, {86, 79}, {87, 62},
    {88, 70}, {91, 63}, {92, 64}, {100, 71}};

// Pads to two digits only: 7 gives "07", 12 gives "12". Callers pass a month, a day or a year
// already reduced to 0..99.
AnsiString DwieCyfry(int x) { return (x < 10 ? "0" : "") + IntToStr(x); }

// The number in decimal, padded on the left with "0" to the width.
AnsiString Dopelnij(long long x, int szerokosc) {
  // The width is a minimum, never a cut: 42 in width 5 gives "00042", 12345 in width 3 stays
  // "12345", and width 0 adds nothing.
  AnsiString s = IntToStr(x);
  if (static_cast<int>(s.size()) < szerokosc) s.insert(0, szerokosc - s.size(), '0');
  return s;
}

// Appends the where clause that picks one type in one warehouse, so poczatek must be a select or
// update without a where of its own. The reading, checking and updating of NumMag counters share
// it and thus address the same row.
AnsiString SQLLicznikaMagazynu(const char* poczatek, std::uint8_t typ, int magId) {
  return AnsiString(poczatek) + "\r\n"
         "where TypNumeru = " + IntToStr(typ) + "\r\n"
         "and   MagId = " + IntToStr(magId);
}

}  // namespace

AnsiString NazwaTypuNumeru(std::uint8_t typ) { return typ < IloscTypowNumerow ? TypyNumerow[typ].nazwa : ""; }

AnsiString DomyslnyFormatNumeru(std::uint8_t typ) { return typ < IloscTypowNumerow ? TypyNumerow[typ].format : ""; }

// Leaves typ untouched when it returns false, so a caller may read typ only after true.
bool TypNumeruDokumentu(std::uint8_t& typ, TTRVDokumentNumerowany* dokument) {
  const std::int16_t typDok = dokument->GetTypDok();
  // The fixed table is searched first; a code added here would hide a case for the same code in
  // the switch below. At present the two sets do not overlap.
  for (const auto& [kod, numer] : StaleTypyNumerow)
    if (kod == typDok) {
      typ = numer;
      return true;
    }
  switch (typDok) {
    // From here on one document type splits into several numbering types, each with its own
    // counter, depending on the document's options.
    case 1:
      typ = dokument->CzyOpakowaniaOdbiorcy() ? 15 : 14;
      return true;
    case 15:
      typ = dokument->GetKierunek() == 1 ? 74 : 73;
      return true;
    case 31:
      typ = dokument->GetRodzajFakturyDostawcy() == 3 ? 5 : 0;
      return true;
    case 33:
      // Kinds other than 1, 2 and 3 fall back to the ordinary own invoice, type 6.
      switch (dokument->GetRodzajFakturyOdbiorcy()) {
        case 1: typ = 36; break;
        case 2: typ = 44; break;
        case 3: typ = 51; break;
        default: typ = 6;
      }
      return true;
    case 39: {
      const bool korekta = dokument->CzyOpcja3Korekty();
      // Two choices combine here: the kind selects the pair and the correction flag selects within
      // it. Kind 5 gives 76, or 78 for a correction; a kind other than 4 and 5 gives 45 or 66.
      switch (dokument->GetRodzajFakturyWewn()) {
        case 4: typ = korekta ? 77 : 75; break;
        case 5: typ = korekta ? 78 : 76; break;
        default: typ = korekta ? 66 : 45;
      }
      return true;
    }
    case 43:
      typ = dokument->GetKierunek() == 1 ? 60 : 59;
      return true;
    case 51:
      // A nonzero payment form decides alone and gives 28 whatever the direction. Only form 0
      // looks at the direction: 1 gives 27 (KW), others give 26 (KP).
      if (dokument->GetFormaPlat() != 0)
        typ = 28;
      else
        typ = dokument->GetKierunek() == 1 ? 27 : 26;
      return true;
    case 54:
      typ = dokument->GetKierunek() == 1 ? 34 : 33;
      return true;
    default:
      return false;
  }
}

AnsiString WstawLicznikWNumer(const AnsiString& numer, int licznik, int pozycja, int szerokosc) {
  // Must come before the conversion to size_t below: -1 would turn into a huge value, be clamped
  // to the length and put the id at the end.
  if (pozycja < 0) return numer;
  const std::size_t dlugosc = vcl::utf8::Length(numer);
  const std::size_t miejsce = std::min<std::size_t>(pozycja, dlugosc);
  // Positions count characters, not bytes, matching what RozwinFormat stores for \P. With
  // "FV/24/", id 7, position 6 and width 4 the result is "FV/24/0007".
  return vcl::utf8::Left(numer, miejsce) + Dopelnij(licznik, szerokosc) + vcl::utf8::Mid(numer, miejsce);
}

// ---------------------------------------------------------------- the module

TDmTRVNumeryDokumentow::TDmTRVNumeryDokumentow(TComponent* owner, TDmTRVWDWykazy* wykazy)
    : TDmTRVWDBase(owner), Wykazy(wykazy) {
  DSNumery = new TMDataSet(this);
  DSNumery->SetName("DSNumery");
  TMField* typ = DSNumery->GetFields()->Add("TypNumeru", mftInteger);
  // The field keeps the bare type number; only its display text is turned into a name.
  typ->OnGetText = [this](TMField* pole, AnsiString& tekst, bool wyswietlany) {
    DSNumeryFieldsTypNumeruGetText(pole, tekst, wyswietlany);
  };
  DSNumery->GetFields()->Add("Licznik", mftInteger);
  DSNumery->GetFields()->Add("Format", mftString);
  DSNumery->Open();
  // Rows are added in listing order, so a row's position in DSNumery is not its type number; read
  // the TypNumeru field instead.
  for (std::uint8_t t : KolejnoscTypow) DodajTypNumeru(t);
  DSNumery->First();
}

TDmTRVNumeryDokumentow::~TDmTRVNumeryDokumentow() { DSNumery->Close(); }

void TDmTRVNumeryDokumentow::DodajTypNumeru(std::uint8_t typ) {
  DSNumery->Append();
  DSNumery->FieldByName("TypNumeru")->SetAsInteger(typ);
  // This zero is a starting value of the list, not the counter stored in NumDok.
  DSNumery->FieldByName("Licznik")->SetAsInteger(0);
  DSNumery->FieldByName("Format")->SetAsString(DomyslnyFormatNumeru(typ));
}

void TDmTRVNumeryDokumentow::DSNumeryFieldsTypNumeruGetText(TMField* Sender, AnsiString& Text, bool DisplayText) {
  (void)DisplayText;
  // A null field leaves Text as the caller passed it.
  if (Sender->GetIsNull()) return;
  const int typ = Sender->GetAsInteger();
  // The range is checked before narrowing, since 256 cast to uint8_t would become 0 and show the
  // name of type 0. Values from 82 to 255 pass the check and get an empty name from the lookup.
  Text = typ >= 0 && typ <= 255 ? NazwaTypuNumeru(static_cast<std::uint8_t>(typ)) : AnsiString();
}

namespace {

// One reading shared by all instances of the module; UstawNumerKasy replaces it for all of them at
// once.
TTRVZaczep<TNumerKasy> NumerKasy;

}  // namespace

TNumerKasy UstawNumerKasy(TNumerKasy numer) { return NumerKasy.Ustaw(std::move(numer)); }

int TDmTRVNumeryDokumentow::OdczytajNumerKasy(int kasaId) {
  if (kasaId < 0 || !NumerKasy()) return -1;
  try {
    return NumerKasy()(Wykazy, kasaId);
  } catch (...) {
    return -1;
  }
}

AnsiString TDmTRVNumeryDokumentow::NadajNumer(TTRVDokumentNumerowany* dokument, bool& zTekstemRecznym, int& pozycjaId,
                                              int& szerokoscId) {
  // The outputs are set before any return, so a document without a numbering type leaves with no
  // id slot and its text marked as typed.
  zTekstemRecznym = true;
  pozycjaId = -1;
  szerokoscId = 0;
  std::uint8_t typ;
  if (!TypNumeruDokumentu(typ, dokument)) {
    // No counter is read or raised on this path. Typed text of blanks only counts as none and
    // falls through to NrDok.
    const AnsiString reczny = Trim(dokument->GetNumerReczny());
    if (dokument->CzyNowy() && !reczny.empty()) return reczny;
    return dokument->GetNrDok();
  }

  TTRVBazaDanych* baza = Wykazy->Baza;
  const int magId = dokument->GetMagId();
  int licznik = 0;
  int licznikMag = 0;
  AnsiString format;
  {
    // The counters are read and raised in one write transaction, so no two
    // savers take the same number.
    TTRVTransakcja transakcja(baza);
    {
      auto q = std::make_unique<TKMQuery>();
      baza->PowiazQuery(q.get());
      q->SetForwardOnly(true);
      q->GetSQL()->SetText("select * from NumDok where TypNumeru = " + IntToStr(typ));
      q->Open();
      if (q->GetIsEmpty()) {
        // Also adds the missing warehouse rows. licznik stays 0, so the first document of the type
        // gets number 1.
        UtworzLicznik(typ);
        format = DomyslnyFormatNumeru(typ);
      } else {
        TMField* pole = q->FieldByName("Licznik");
        // Licznik holds the last number given, not the next one; null counts as none given yet.
        licznik = pole->GetIsNull() ? 0 : pole->GetAsInteger();
        format = Trim(q->FieldByName("Format")->GetAsString());
      }
      // The warehouse counter also when the type's row had to be made: rows
      // of the warehouses already there go on from their counters.
      if (magId >= 0 && CzyNumeracjaMagazynowa()) {
        // The same query object is used again, so it is closed before its SQL is replaced.
        q->Close();
        q->GetSQL()->SetText(SQLLicznikaMagazynu("select * from NumMag", typ, magId));
        q->Open();
        if (q->GetIsEmpty()) {
          // The type has a row but this warehouse does not, as with a warehouse added after the
          // type was first used. licznikMag stays 0 and its numbering starts at 1.
          UtworzLicznikiMagazynowe(typ);
        } else {
          TMField* poleMag = q->FieldByName("Licznik");
          licznikMag = poleMag->GetIsNull() ? 0 : poleMag->GetAsInteger();
          // The type's own format wins; the warehouse's format is used only when that one is
          // blank. If both are blank, RozwinFormat returns the typed text.
          if (format.empty()) format = Trim(q->FieldByName("Format")->GetAsString());
        }
      }
    }
    // A negative stored counter is treated as 0, so the numbering resumes at 1.
    if (licznik < 0) licznik = 0;
    if (licznikMag < 0) licznikMag = 0;
    // Both counters advance whichever of \N and \L the format uses. A stored 12 becomes 13, and
    // the document carries 13 as well.
    ZapiszLicznik(typ, licznik + 1, -1);
    if (magId >= 0) ZapiszLicznik(typ, licznikMag + 1, magId);
    transakcja.Zatwierdz();
  }

  // Read after the transaction block, so the installed till reading does not run while the
  // counters are being raised.
  const int numerKasy = OdczytajNumerKasy(dokument->GetKasaId());
  return RozwinFormat(format, zTekstemRecznym, licznik + 1, licznikMag + 1, numerKasy, dokument->GetData(),
                      dokument->GetNumerReczny(), pozycjaId, szerokoscId);
}

// Builds the text from its arguments and the shop number, without touching the counters. For
// "\ZFD/\r/\N" with counter 13 and a date in 2024 it gives "FD/24/13", or just "A/7" when the user
// typed "A/7".
AnsiString TDmTRVNumeryDokumentow::RozwinFormat(const AnsiString& format, bool& zTekstemRecznym, int licznik,
                                                int licznikMag, int numerKasy, TDateTime data,
                                                const AnsiString& tekstReczny, int& pozycjaId, int& szerokoscId) {
  AnsiString wynik;
  pozycjaId = -1;
  szerokoscId = 0;
  const AnsiString f = Trim(format);
  // A blank format means the number is wholly typed by hand; the result may then be empty.
  if (f.empty()) {
    zTekstemRecznym = true;
    return Trim(tekstReczny);
  }
  zTekstemRecznym = false;
  bool zastepowalny = false;
  int rok, miesiac, dzien;
  // The date parts come from the data argument, not today's date: a document dated 31 December
  // 2023 gets 23 for \r even when saved in January.
  DecodeDate(data, rok, miesiac, dzien);

  // Decoded to whole characters so that letters longer than one byte in UTF-8 are copied intact.
  const std::u32string znaki = vcl::utf8::ToU32(f);
  const std::size_t n = znaki.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (znaki[i] != U'\\') {
      vcl::utf8::Append(wynik, znaki[i]);
      continue;
    }
    if (++i >= n) break;  // a backslash at the end
    char32_t c = znaki[i];
    int szerokosc = 0;
    // One digit from 1 to 9 may give a minimum width, and only for N, L, P and S: \5N with counter
    // 42 gives "00042". A second digit is not part of the width: in "\10N" the "\10" vanishes and
    // N is copied as a letter.
    if (c >= U'1' && c <= U'9') {
      szerokosc = static_cast<int>(c - U'0');
      if (++i >= n) break;
      c = znaki[i];
      if (c != U'N' && c != U'L' && c != U'P' && c != U'S') continue;  // both dropped
    }
    switch (c) {
      case U'N': wynik += Dopelnij(licznik, szerokosc); break;
      case U'L': wynik += Dopelnij(licznikMag, szerokosc); break;
      case U'S': {
        int nrSklepu = 0, iloscSklepow = 0;
        // A shop outside a chain gets number 0, which still prints and is padded: \3S gives "000".
        if (!Wykazy->CzySklepSieci(nrSklepu, iloscSklepow, false)) nrSklepu = 0;
        wynik += Dopelnij(nrSklepu, szerokosc);
        break;
      }
      case U'k':
        // Without a till number only the escape disappears; separators around it stay, so
        // "KASY/UTARG/\r\M\D/\k" ends with a slash.
        if (numerKasy >= 0) wynik += IntToStr(numerKasy);
        break;
      case U'R': wynik += IntToStr(rok); break;
      case U'r': wynik += DwieCyfry(rok % 100); break;
      case U'M': wynik += DwieCyfry(miesiac); break;
      case U'D': wynik += DwieCyfry(dzien); break;
      case U'P':
        // \P writes nothing; it records how many characters precede the slot. "FV/\r/\6P" in 2024
        // gives "FV/24/" with position 6 and width 6. If \P occurs twice, the last one counts.
        pozycjaId = static_cast<int>(vcl::utf8::Length(wynik));
        szerokoscId = szerokosc;
        break;
      case U'B':
        zTekstemRecznym = true;
        wynik += Trim(tekstReczny);
        break;
      case U'Z':
        zTekstemRecznym = true;
        // Only noted here, because the rest of the format must still be expanded as the number
        // used when the typed text is blank. zTekstemRecznym is true in both cases.
        zastepowalny = true;
        break;
      case U'\\': wynik += '\\'; break;
      default: break;  // 0 and unknown escapes give nothing
    }
  }
  if (zastepowalny && !Trim(tekstReczny).empty()) {
    // The typed text replaces the whole number, so a slot found by \P no longer refers to it and
    // must be cleared, or the id would be inserted into the user's text.
    pozycjaId = -1;
    szerokoscId = 0;
    return Trim(tekstReczny);
  }
  return wynik;
}

bool TDmTRVNumeryDokumentow::CzyNumeracjaMagazynowa() {
  // The remembered answer lasts as long as this object: a NumMag table created later goes
  // unnoticed by it.
  if (sprawdzonoNumeracjeMagazynowa_) return numeracjaMagazynowa_;
  sprawdzonoNumeracjeMagazynowa_ = true;
  numeracjaMagazynowa_ = Wykazy->Baza->CzyJestTabela("NumMag");
  return numeracjaMagazynowa_;
}

bool TDmTRVNumeryDokumentow::CzyJestLicznik(std::uint8_t typ, int magId) {
  // Answering true when there is no NumMag keeps callers from trying to create rows in a missing
  // table.
  if (magId >= 0 && !CzyNumeracjaMagazynowa()) return true;
  TKMQuery q;
  Wykazy->Baza->PowiazQuery(&q);
  q.SetForwardOnly(true);
  if (magId < 0)
    q.GetSQL()->SetText("select TypNumeru from NumDok where TypNumeru = " + IntToStr(typ));
  else
    q.GetSQL()->SetText(SQLLicznikaMagazynu("select TypNumeru from NumMag", typ, magId));
  q.Open();
  return !q.GetIsEmpty();
}

// Inserts without looking for an existing row, so callers first make sure the type has none. The
// type's row and its warehouse rows are committed together.
void TDmTRVNumeryDokumentow::UtworzLicznik(std::uint8_t typ) {
  TTRVBazaDanych* baza = Wykazy->Baza;
  TTRVTransakcja transakcja(baza);
  baza->ExecSQL("insert into NumDok (TypNumeru, Licznik, Format)\r\n"
                "values (" + IntToStr(typ) + ", 0, " + TxTools::ToDBField(DomyslnyFormatNumeru(typ), -1) + ")");
  UtworzLicznikiMagazynowe(typ);
  transakcja.Zatwierdz();
}

// Warehouses that already have a row for the type are skipped, so repeating the call adds nothing
// and never resets a running counter.
void TDmTRVNumeryDokumentow::UtworzLicznikiMagazynowe(std::uint8_t typ) {
  if (!CzyNumeracjaMagazynowa()) return;
  TTRVBazaDanych* baza = Wykazy->Baza;
  TTRVTransakcja transakcja(baza);
  // The empty format defers to the type's format in NumDok.
  baza->ExecSQL("insert into NumMag (TypNumeru, MagId, Licznik, Format)\r\n"
                "select " + IntToStr(typ) + ", MagId, 0, ''\r\n"
                "from Magazyn\r\n"
                "where MagId not in\r\n"
                "(select MagId from NumMag where TypNumeru = " + IntToStr(typ) + ")\r\n");
  transakcja.Zatwierdz();
}

// Stores an absolute value and does not add to the old one; a caller that raises a counter must
// hold one transaction around its reading and this call, as NadajNumer does.
void TDmTRVNumeryDokumentow::ZapiszLicznik(std::uint8_t typ, int licznik, int magId) {
  if (magId >= 0 && !CzyNumeracjaMagazynowa()) return;
  TTRVBazaDanych* baza = Wykazy->Baza;
  TTRVTransakcja transakcja(baza);
  // Checked for a warehouse counter too, so warehouse rows are not written for a type that lacks
  // its NumDok row.
  if (!CzyJestLicznik(typ, -1)) UtworzLicznik(typ);
  if (magId < 0) {
    baza->ExecSQL("update NumDok set Licznik = " + IntToStr(licznik) + "\r\n"
                  "where TypNumeru = " + IntToStr(typ));
  } else {
    // Needed even after the check above: an existing type row says nothing about warehouses added
    // since it was made.
    if (!CzyJestLicznik(typ, magId)) UtworzLicznikiMagazynowe(typ);
    // The pointer from c_str() belongs to a temporary string that lives until the end of this
    // statement; the helper copies the text before then.
    baza->ExecSQL(SQLLicznikaMagazynu(("update NumMag set Licznik = " + IntToStr(licznik)).c_str(), typ, magId));
  }
  transakcja.Zatwierdz();
}
