// One table over the bank files of all eight editions: each edition's
// writer puts one transfer into a real file in each of its code pages, with
// a payee, a title and an address full of Polish letters and a few symbols
// the page lacks. Every byte read back must be one the page defines, the
// Polish words must read back as the page holds them, and every field must
// stay within its width once read in that page.
#include "editions/feltra/Fmain.h"
#include "editions/hollin/Dbfctrl.h"
#include "editions/hollin/Fmain.h"
#include "editions/jarvet/FmainMiniBank.h"
#include "editions/lutmar/FmainHomeCash.h"
#include "editions/nesko/FmainPrzelew.h"
#include "editions/pirrow/FmainZlecenie.h"
#include "export/FmainPrzelew.h"
#include "qx7files/Mfile.h"
#include "qx7tools/Codepage.h"
#include "tests/support/TestSupport.h"
#include "vcl/core/DateUtils.h"
#include "vcl/core/Utf8.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

using namespace trvtest;
namespace u8 = vcl::utf8;

namespace {

// The payee, the title and the address: Polish letters, typographic quotes
// and dashes, "…" (three characters in a page without it), "€", "№" and "✓"
// (which no 8-bit page of the export has).
const std::string kNazwa = "Przedsiębiorstwo „Żółć” – Hurt… Spółka Jawna";
const std::string kNaPrzelewie2 = "Oddział Łódź–Bałuty";
const std::string kUlica = "ul. Świętokrzyska 123/45 lok. Ęą… № 7 ✓";
const std::string kKod = "90-001";
const std::string kMiasto = "Łódź";
const std::string kTytul = "KOR/1342/Gołębiewski – zwrot 5 € № 7 ✓ za \"towar\"… dostarczony; nr|2";
const std::string kBank = "Bank Spółdzielczy w Żółkiewce…";
const std::string kKonto = "61 1090 1014 0000 0712 1981 2874";

// The page of an export code (0 Windows-1250, 1 Latin II, 2 Mazovia, 3 ASCII).
TMCodePage Strona(std::uint8_t kod) { return static_cast<TMCodePage>(kod); }

// A field of a written line and the most characters it may hold (0: no width).
struct Pole {
  std::string nazwa;
  std::string tekst;
  size_t szerokosc;
};

std::vector<std::string> Podziel(const std::string& tekst, char znak) {
  std::vector<std::string> czesci(1);
  for (char c : tekst) {
    if (c == '\r') continue;
    if (c == znak)
      czesci.emplace_back();
    else
      czesci.back() += c;
  }
  return czesci;
}

// The texts between double quotes, in order.
std::vector<std::string> Cytaty(const std::string& linia) {
  std::vector<std::string> cytaty;
  const std::vector<std::string> czesci = Podziel(linia, '"');
  for (size_t i = 1; i < czesci.size(); i += 2) cytaty.push_back(czesci[i]);
  return cytaty;
}

// Each "|" part of a text as a field of the width.
void Czesci(std::vector<Pole>& pola, const std::string& nazwa, const std::string& tekst, size_t szerokosc) {
  const std::vector<std::string> czesci = Podziel(tekst, '|');
  for (size_t i = 0; i < czesci.size(); ++i)
    pola.push_back({nazwa + " " + std::to_string(i + 1), czesci[i], szerokosc});
}

void DopiszLinie(TMFile& plik, const std::string& linia) { plik.WriteLine(linia, "\r\n"); }

std::string Bajty(const std::string& sciezka) {
  std::ifstream in(sciezka, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// An edition: its code pages, its writer of one transfer into the file at a
// path, the fields of the file read back in the page, and the Polish words
// the file carries.
struct Wydanie {
  const char* nazwa;
  std::vector<std::uint8_t> strony;
  std::function<void(const std::string& sciezka, std::uint8_t cel)> zapisz;
  std::function<std::vector<Pole>(const std::string& tekst)> pola;
  std::vector<std::string> slowa;
};

const TDateTime kData = EncodeDate(2026, 3, 13);

// The MultiCash line of Brask and Dunmo (both write it through ZapiszPrzelew).
void ZapiszMultiCash(const std::string& sciezka, std::uint8_t cel) {
  TOpcjePrzelewu opcje;
  opcje.KodZrodlowy = 0;
  opcje.KodDocelowy = cel;
  // The payer as the run registers it from the firm's settings.
  TOpcjePlatnikow opcjePlatnika;
  opcjePlatnika.KodZrodlowy = 0;
  opcjePlatnika.KodDocelowy = cel;
  TDanePlatnikow platnicy;
  ASSERT_TRUE(DodajDanePlatnika(platnicy, opcjePlatnika, PlatnikFirma,
                                "Hurtownia „Łąka” Spółka… z o.o. – Oddział", "Centrala", "ul. Źródlana 5 lok. № 3 ✓",
                                "00-950", "Łódź", "61 1090 1014 0000 0712 1981 2874", false));
  const TDaneOdbiorcy odbiorca{kNazwa, "", kNaPrzelewie2, kUlica, kKod, kMiasto};
  TMFile plik;
  plik.SetPath(sciezka);
  plik.Open();
  AnsiString tytul = kTytul;
  TLinieOdbiorcy linie;
  ZapiszPrzelew(&plik, nullptr, platnicy, opcje, kData, PlatnikFirma, tytul, odbiorca, "10201026000005020123456789",
                "10201026", 123450, linie);
  plik.Close();
}

const std::vector<std::string> kSlowaMultiCash{"Żółć", "Świętokrzyska", "Łódź", "Gołębiewski", "Łąka", "Źródlana"};

std::vector<Pole> PolaMultiCash(const std::string& linia) {
  std::vector<Pole> pola;
  const std::vector<std::string> cytaty = Cytaty(linia);
  if (cytaty.size() != 8) return {{"cytaty", linia, 1}};
  Czesci(pola, "płatnik", cytaty[2], 35);
  Czesci(pola, "odbiorca", cytaty[3], 35);
  Czesci(pola, "tytuł", cytaty[4], 35);
  return pola;
}

const std::vector<Wydanie>& Wydania() {
  static const std::vector<Wydanie> wydania{
      {"Brask", {0, 1, 2, 3}, ZapiszMultiCash, PolaMultiCash, kSlowaMultiCash},
      {"Dunmo", {0, 1, 2, 3}, ZapiszMultiCash, PolaMultiCash, kSlowaMultiCash},
      {"Feltra",
       {0, 1, 2, 3},
       [](const std::string& sciezka, std::uint8_t cel) {
         const feltra::TOdbiorcaBGZ odbiorca{"Żółć – Hurt…", kNazwa, "", kUlica, kKod, kMiasto};
         TMFile plik;
         plik.SetPath(sciezka);
         plik.Open();
         DopiszLinie(plik, feltra::ZbudujRekordBGZ(odbiorca, kKonto, kTytul, 123450, 0, cel));
         plik.Close();
       },
       [](const std::string& linia) {
         const std::vector<std::string> p = Podziel(linia, ';');
         if (p.size() != 8) return std::vector<Pole>{{"pola", linia, 1}};
         return std::vector<Pole>{{"skrót", p[0], 50},     {"nazwa", p[2], 35}, {"ulica", p[3], 35},
                                  {"kod i miasto", p[4], 35}, {"nadmiar", p[5], 35}, {"tytuł", p[6], 0}};
       },
       {"Żółć", "Świętokrzyska", "Łódź", "Gołębiewski"}},
      {"Hollin",
       {0, 1, 2, 3},
       [](const std::string& sciezka, std::uint8_t cel) {
         DbfCtrl dbf;
         dbf.Utworz(sciezka, hollin::TFrmMain::PolaGonca());
         ASSERT_TRUE(dbf.Otworz(sciezka));
         const hollin::TOdbiorcaGonca odbiorca{kNazwa, "", kNaPrzelewie2, kUlica, kKod, kMiasto, kBank, kKonto};
         hollin::WypelnijRekordGonca(dbf, odbiorca, kTytul, kData, 1234.5L, kKonto, 0, cel);
         dbf.ZapiszRekord(0, false);
         dbf.Zamknij();
       },
       nullptr,
       {"Żółć", "Świętokrzyska", "Łódź", "Gołębiewski", "Żółkiewce"}},
      {"Jarvet",
       {0, 1, 2, 3},
       [](const std::string& sciezka, std::uint8_t cel) {
         TRekordMiniBank rekord;
         rekord.Ustaw(1, "1");
         rekord.Ustaw(2, "1");
         rekord.Ustaw(13, TekstRekordu(kTytul, 0, cel, 140));
         rekord.Ustaw(14, "1234.50");
         rekord.Ustaw(15, "PLN");
         rekord.Ustaw(16, OdbiorcaRekordu(kNazwa, kUlica, kKod, kMiasto, 0, cel));
         int waga = 1;
         ObliczSumeKontrolna(rekord, waga);
         // The record goes to the export file and to the archive "minibank.arc".
         TMFile plik, archiwum;
         plik.SetPath(sciezka);
         plik.Open();
         archiwum.SetPath(sciezka + ".arc");
         archiwum.Open();
         EXPECT_TRUE(ZapiszPrzelew(&plik, &archiwum, rekord));
         plik.Close();
         archiwum.Close();
       },
       [](const std::string& linia) {
         const std::vector<std::string> p = Podziel(linia, '|');
         std::vector<Pole> pola;
         // Field 13 (the title) and 16 (the payee) stand between bars.
         for (size_t i = 0; i < p.size(); ++i)
           if (p[i].size() > 40) pola.push_back({"pole " + std::to_string(i), p[i], 140});
         if (pola.size() != 2) return std::vector<Pole>{{"pola", linia, 1}};
         return pola;
       },
       {"Żółć", "Świętokrzyska", "Gołębiewski"}},
      {"Lutmar",
       {0, 1, 2, 3},
       [](const std::string& sciezka, std::uint8_t cel) {
         TPrzelewHomeCash p;
         p.DataPlatnosci = kData;
         p.Grosze = 123450;
         p.BankFirmy = "10901014";
         p.KontoFirmy = "0000071219812874";
         // 34 characters as typed, 36 where "…" takes three: two lines then.
         p.NazwaFirmy = NazwaFirmyLutmar("Hurt… Ćma", "ul. Polna 1", "00-950", "Łódź", 0, cel);
         p.KontoOdbiorcy = "0000050201234567";
         p.BankOdbiorcy = "10201026";
         p.Odbiorca = OdbiorcaLinii(kNazwa, kUlica + " " + kKod + " " + kMiasto, 0, cel);
         p.Tytul = TytulLinii(kTytul, 0, cel);
         TMFile plik;
         plik.SetPath(sciezka);
         plik.Open();
         ZapiszPrzelewHomeCash(&plik, p, 0, cel);
         plik.Close();
       },
       [](const std::string& linia) {
         std::vector<Pole> pola;
         const std::vector<std::string> cytaty = Cytaty(linia);
         if (cytaty.size() != 8) return std::vector<Pole>{{"cytaty", linia, 1}};
         Czesci(pola, "płatnik", cytaty[2], 35);
         Czesci(pola, "odbiorca", cytaty[3], 35);
         Czesci(pola, "tytuł", cytaty[4], 35);
         return pola;
       },
       {"Żółć", "Świętokrzyska", "Gołębiewski", "Ćma", "Łódź"}},
      {"Nesko",
       {0, 1, 2, 3},
       [](const std::string& sciezka, std::uint8_t cel) {
         nesko::TPrzelew p;
         p.KontoFirmy = "61109010140000071219812874";
         p.KontoOdbiorcy = "95102010260000050201234567";
         p.Nazwa = kNazwa;
         p.Miasto = kMiasto + "–Bałuty Zachodnie…";
         p.Ulica = kUlica;
         p.Kod = kKod;
         p.Kwota = 1234.5L;
         p.Tytul = kTytul;
         p.Data = kData;
         TMFile plik;
         plik.SetPath(sciezka);
         plik.Open();
         DopiszLinie(plik, nesko::NaglowekPliku);
         DopiszLinie(plik, nesko::LiniaPrzelewu(p, 0, cel));
         plik.Close();
       },
       [](const std::string& tekst) {
         const std::vector<std::string> linie = Podziel(tekst, '\n');
         if (linie.size() < 2) return std::vector<Pole>{{"linie", tekst, 1}};
         const std::vector<std::string> p = Podziel(linie[1], '|');
         if (p.size() != 12) return std::vector<Pole>{{"pola", linie[1], 1}};
         return std::vector<Pole>{{"nazwa", p[3], 40}, {"miasto", p[4], 32}, {"ulica", p[5], 32},
                                  {"kod", p[6], 6},    {"tytuł", p[9], 140}};
       },
       {"Żółć", "Świętokrzyska", "Łódź", "Gołębiewski"}},
      {"Pirrow",
       {1},
       [](const std::string& sciezka, std::uint8_t cel) {
         TMFile plik;
         plik.SetPath(sciezka);
         plik.Open();
         DopiszLinie(plik, pirrow::NaglowekPliku);
         DopiszLinie(plik, pirrow::LiniaZlecenia(kData, 1234.5L, "61109010140000071219812874",
                                                 "95102010260000050201234567", kTytul + " " + kUlica, 0, cel));
         plik.Close();
       },
       [](const std::string& tekst) {
         const std::vector<std::string> linie = Podziel(tekst, '\n');
         if (linie.size() < 2) return std::vector<Pole>{{"linie", tekst, 1}};
         std::vector<Pole> pola;
         const std::vector<std::string> p = Podziel(linie[1], '|');
         for (size_t i = 4; i < p.size(); ++i) pola.push_back({"tytuł " + std::to_string(i - 3), p[i], 35});
         return pola;
       },
       {"Gołębiewski", "Ęą"}},
  };
  return wydania;
}

// The Goniec table's text fields, read from its record by their widths.
std::vector<Pole> PolaGonca(const std::string& tekst) {
  std::vector<Pole> pola;
  // Each byte reads as one character; the record follows the header (its
  // length in bytes 8 and 9) with its deletion mark first.
  const std::vector<DbfCtrl::TPole> opis = hollin::TFrmMain::PolaGonca();
  const std::u32string znaki = u8::ToU32(tekst);
  if (znaki.size() < 32) return {{"nagłówek", tekst, 1}};
  size_t p = znaki[8] + 256 * znaki[9] + 1;
  for (const DbfCtrl::TPole& o : opis) {
    const size_t szer = o.Typ == 'D' ? 8 : static_cast<size_t>(o.Szerokosc);
    if (p + szer > znaki.size()) return {{"rekord", tekst, 1}};
    std::string t = u8::FromU32(znaki.substr(p, szer));
    while (!t.empty() && t.back() == ' ') t.pop_back();
    if (o.Typ == 'C') pola.push_back({Trim(o.Nazwa), t, szer});
    p += szer;
  }
  return pola;
}

TEST(StronaKodowa, EveryEditionsFileReadsBackInItsCodePageWithItsFieldsAtTheirWidths) {
  TempDir tmp;
  for (const Wydanie& w : Wydania()) {
    for (std::uint8_t kod : w.strony) {
      SCOPED_TRACE(std::string(w.nazwa) + ", strona " + std::to_string(kod));
      const std::string sciezka = tmp.File(std::string(w.nazwa) + std::to_string(kod) + ".txt");
      w.zapisz(sciezka, kod);
      const std::string bajty = Bajty(sciezka);
      ASSERT_FALSE(bajty.empty());
      const bool tabela = w.pola == nullptr;
      // Every byte is one the page defines; a text file has no control
      // bytes but its line ends.
      // A table's header and end mark are not text: its records are.
      const size_t od =
          tabela ? static_cast<unsigned char>(bajty.at(8)) + 256u * static_cast<unsigned char>(bajty.at(9)) : 0;
      const size_t doK = tabela ? bajty.size() - 1 : bajty.size();
      for (size_t i = od; i < doK; ++i) {
        const auto b = static_cast<unsigned char>(bajty[i]);
        if (b >= 0x80) {
          EXPECT_NE(CodePageChar(Strona(kod), b), 0u) << "byte " << i << ": " << static_cast<int>(b);
          EXPECT_NE(kod, 3) << "byte " << i << " outside ASCII";
        } else if (!tabela) {
          EXPECT_TRUE(b >= 0x20 || b == '\r' || b == '\n') << "byte " << i << ": " << static_cast<int>(b);
        }
      }
      const std::string tekst = CodePageToUtf8(bajty, Strona(kod));
      for (const std::string& slowo : w.slowa)
        EXPECT_NE(tekst.find(AsCodePageHolds(slowo, Strona(kod))), std::string::npos) << slowo << " in " << tekst;
      for (const char* dlugi : {"…", "€", "№", "✓"}) {
        if (kod != 0) {
          EXPECT_EQ(tekst.find(dlugi), std::string::npos) << dlugi;
        }
      }
      const std::vector<Pole> pola = tabela ? PolaGonca(tekst) : w.pola(tekst);
      EXPECT_GT(pola.size(), 1u);
      for (const Pole& p : pola) {
        if (p.szerokosc) {
          EXPECT_LE(u8::Length(p.tekst), p.szerokosc) << p.nazwa << ": " << p.tekst;
        }
      }
    }
  }
}

}  // namespace
