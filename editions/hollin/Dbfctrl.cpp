/*
 * Handles a dBase table as raw bytes at fixed offsets: a 32-byte header, one 32-byte descriptor
 * per field, then records of equal length. Utworz works through its own file object and leaves
 * nothing open, so Otworz has to follow it before records can be filled. From then on the loaded
 * widths place each value in the shared record buffer, which ZapiszRekord copies to the file as it
 * stands; WyczyscRekord must therefore run between records, or old values remain.
 */
#include "editions/hollin/Dbfctrl.h"

#include "qx7files/Mfile.h"
#include "vcl/core/DateUtils.h"
#include "vcl/ui/Forms.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <memory>

namespace {

void Zapisz16(std::uint8_t* p, int v) {
  p[0] = static_cast<std::uint8_t>(v & 0xFF);
  p[1] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
}
void Zapisz32(std::uint8_t* p, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF);
}
int Czytaj16(const std::uint8_t* p) { return p[0] | (p[1] << 8); }
std::uint32_t Czytaj32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

// The casts matter: toupper is undefined for negative char values, which bytes above 127 can be.
bool RowneBezWielkosci(const char* a, const AnsiString& b) {
  const size_t n = std::strlen(a);
  if (n != b.size()) return false;
  for (size_t i = 0; i < n; ++i)
    if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

}  // namespace

DbfCtrl::DbfCtrl() = default;

DbfCtrl::~DbfCtrl() { delete plik_; }

// Both lengths come from the header in memory, so they are zero until a table has been created or
// opened.
int DbfCtrl::GetDlugoscRekordu() const { return Czytaj16(naglowek_ + 10); }
int DbfCtrl::GetDlugoscNaglowka() const { return Czytaj16(naglowek_ + 8); }

void DbfCtrl::Utworz(const AnsiString& sciezka, const std::vector<TPole>& pola) {
  // The field tables hold 100 entries: a longer list is refused before
  // anything is written.
  if (pola.size() > static_cast<size_t>(MaksPol))
    throw Exception("Tabela dBase może mieć najwyżej " + IntToStr(MaksPol) + " pól.");
  sciezka_ = sciezka;
  auto plik = std::make_unique<TMFile>();
  plik->SetPath(sciezka);
  plik->SetReadOnly(false);
  plik->Open();
  // Setting the end of file at position 0 empties an existing file.
  plik->SetPointer(0);
  plik->SetEof();

  int rok, miesiac, dzien;
  DecodeDate(Date(), rok, miesiac, dzien);
  std::memset(naglowek_, 0, sizeof naglowek_);
  naglowek_[0] = wersja_;
  naglowek_[1] = static_cast<std::uint8_t>(rok - 2000);
  naglowek_[2] = static_cast<std::uint8_t>(miesiac);
  naglowek_[3] = static_cast<std::uint8_t>(dzien);
  Zapisz32(naglowek_ + 4, 0);
  // The header's 32 bytes, 32 per field and one byte for the 0x0D mark: two fields give 97.
  Zapisz16(naglowek_ + 8, 32 * static_cast<int>(pola.size()) + 33);
  // Starts at 1 for the deletion mark that precedes the fields. The header written now is a
  // placeholder; it is written again once the widths are summed.
  int dlugoscRekordu = 1;
  Zapisz16(naglowek_ + 10, dlugoscRekordu);
  plik->Write(naglowek_, 32);

  for (const TPole& pole : pola) {
    // Trimming comes before the replacement, otherwise a name padded with blanks would end in
    // underscores and UstawPole would not find it.
    AnsiString nazwa = Trim(pole.Nazwa).substr(0, DlugoscNazwy);
    std::replace(nazwa.begin(), nazwa.end(), ' ', '_');
    std::memset(deskryptor_, 0, sizeof deskryptor_);
    std::memcpy(deskryptor_, nazwa.data(), nazwa.size());
    deskryptor_[11] = static_cast<std::uint8_t>(pole.Typ);
    int szerokosc = pole.Szerokosc;
    int dziesietne = 0;
    switch (pole.Typ) {
      case 'D': szerokosc = 8; break;
      case 'I': szerokosc = 4; break;
      case 'L': szerokosc = 1; break;
      case 'N': dziesietne = pole.Dziesietne; break;
      default: break;
    }
    // The width is stored in one byte, so a field may have at most 255 characters.
    deskryptor_[16] = static_cast<std::uint8_t>(szerokosc);
    deskryptor_[17] = static_cast<std::uint8_t>(dziesietne);
    dlugoscRekordu += szerokosc;
    plik->Write(deskryptor_, 32);
  }
  Zapisz16(naglowek_ + 10, dlugoscRekordu);
  const std::uint8_t koniec[2] = {0x0D, 0x1A};
  plik->Write(koniec, 2);
  plik->SetPointer(0);
  plik->Write(naglowek_, 32);
}

bool DbfCtrl::Otworz(const AnsiString& sciezka) {
  sciezka_ = sciezka;
  std::error_code blad;
  if (!std::filesystem::is_regular_file(std::string(sciezka), blad)) return false;
  delete plik_;
  plik_ = nullptr;
  // Stays 0 until the whole layout is read, so after a refused table UstawPole finds no field.
  iloscPol_ = 0;
  plik_ = new TMFile();
  plik_->SetPath(sciezka);
  plik_->SetReadOnly(false);
  plik_->Open();
  plik_->SetPointer(0);
  std::memset(naglowek_, 0, sizeof naglowek_);
  plik_->Read(naglowek_, 32);
  // The record buffer has a fixed size; a longer record could not be held whole.
  if (GetDlugoscRekordu() > DlugoscBufora) {
    Application->MessageBox("Za długi rekord", "UWAGA", MB_OK);
    return false;
  }
  // Reverses the length formula of Utworz: (97 - 1) / 32 - 1 = 2. An empty header gives -1, which
  // becomes 0 fields below.
  const int ilosc = (GetDlugoscNaglowka() - 1) / 32 - 1;
  // The field tables hold 100 entries.
  if (ilosc > MaksPol) return false;
  for (int i = 0; i < ilosc; ++i) {
    std::memset(deskryptor_, 0, sizeof deskryptor_);
    plik_->Read(deskryptor_, 32);
    // Clearing all 11 bytes keeps a zero after a full 10-character name, which the comparison's
    // strlen needs.
    std::memset(nazwy_[i], 0, sizeof nazwy_[i]);
    std::memcpy(nazwy_[i], deskryptor_, DlugoscNazwy);
    typy_[i] = static_cast<char>(deskryptor_[11]);
    szerokosci_[i] = deskryptor_[16];
  }
  iloscPol_ = std::max(ilosc, 0);
  return true;
}

void DbfCtrl::Zamknij() {
  delete plik_;
  plik_ = nullptr;
}

void DbfCtrl::WyczyscRekord() { std::memset(rekord_, ' ', sizeof rekord_); }

void DbfCtrl::UstawPole(const AnsiString& nazwa, const AnsiString& wartosc) {
  // Offset 0 is the deletion mark. With widths 10 and 11 before it, the third field starts at 22.
  int przesuniecie = 1;
  int i = 0;
  for (; i < iloscPol_; ++i) {
    if (RowneBezWielkosci(nazwy_[i], nazwa)) break;
    przesuniecie += szerokosci_[i];
  }
  if (i == iloscPol_) return;
  const int szerokosc = szerokosci_[i];
  if (przesuniecie + szerokosc > DlugoscBufora) return;
  char* pole = rekord_ + przesuniecie;
  std::memset(pole, ' ', static_cast<size_t>(szerokosc));
  const int n = std::min(static_cast<int>(wartosc.size()), szerokosc);
  // A number of 6 characters in a field of 15 starts at 9, behind leading blanks.
  const int od = typy_[i] == 'N' ? szerokosc - n : 0;
  std::memcpy(pole + od, wartosc.data(), static_cast<size_t>(n));
}

void DbfCtrl::ZapiszRekord(int numer, bool nadpisz) {
  if (!plik_) throw Exception("Tabela " + sciezka_ + " nie jest otwarta.");
  const int dlugosc = std::min(GetDlugoscRekordu(), DlugoscBufora);
  // A blank first byte marks the record as not deleted.
  rekord_[0] = ' ';
  if (!nadpisz) {
    plik_->SetPointer(4);
    plik_->Read(naglowek_ + 4, 4);
    // The new record overwrites the end mark, so the file must end with exactly that byte. The
    // count is raised last, after the record and its new mark are written.
    plik_->SetPointer(plik_->GetSize() - 1);
    plik_->Write(rekord_, dlugosc);
    const std::uint8_t koniec = 0x1A;
    plik_->Write(&koniec, 1);
    Zapisz32(naglowek_ + 4, Czytaj32(naglowek_ + 4) + 1);
    plik_->SetPointer(4);
    plik_->Write(naglowek_ + 4, 4);
    return;
  }
  // With a header of 97 and records of 26, record 2 starts at 149. The count and the end mark stay
  // untouched, so numer must name an existing record.
  plik_->SetPointer(GetDlugoscNaglowka() + static_cast<std::int64_t>(numer) * GetDlugoscRekordu());
  plik_->Write(rekord_, dlugosc);
}

void DbfCtrl::DomknijObcieta(const AnsiString& sciezka) {
  TMFile plik;
  plik.SetPath(sciezka);
  plik.SetReadOnly(false);
  plik.Open();
  std::uint8_t naglowek[32] = {};
  plik.SetPointer(0);
  const std::int64_t rozmiar = plik.GetSize();
  if (rozmiar < 32 || plik.Read(naglowek, 32) != 32) throw Exception("Tabela " + sciezka + " nie ma nagłówka.");
  const int dlugoscNaglowka = Czytaj16(naglowek + 8);
  const int dlugoscRekordu = Czytaj16(naglowek + 10);
  // Also keeps the division below from a zero divisor.
  if (dlugoscRekordu <= 0 || rozmiar < dlugoscNaglowka) throw Exception("Tabela " + sciezka + " nie ma nagłówka.");
  // Integer division drops an incomplete last record: 150 bytes with a header of 97 and records of
  // 26 hold 2, and the end mark goes to 149.
  const std::int64_t rekordy = (rozmiar - dlugoscNaglowka) / dlugoscRekordu;
  plik.SetPointer(dlugoscNaglowka + rekordy * dlugoscRekordu);
  const std::uint8_t koniec = 0x1A;
  plik.Write(&koniec, 1);
  plik.SetEof();
  Zapisz32(naglowek + 4, static_cast<std::uint32_t>(rekordy));
  plik.SetPointer(4);
  plik.Write(naglowek + 4, 4);
  plik.Flush();
}
