#include "editions/lutmar/FmainHomeCash.h"

#include "controls/Cfgparam.h"
#include "export/Cpelt1Lista.h"
#include "export/Cpelt1Platnik.h"
#include "export/Plkonwer.h"
#include "qx7files/Mfile.h"
#include "qx7tools/Txftools.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/Utf8.h"

#include <cstdio>
#include <memory>

namespace u8 = vcl::utf8;

namespace {

constexpr size_t kLinia = 35;

// Cut to n characters as the page cel holds them, cleaned and converted.
AnsiString DoPliku(const AnsiString& tekst, size_t n, std::uint8_t zrodlo, std::uint8_t cel) {
  AnsiString t = PoleStrony(tekst, 0, n, zrodlo, cel);
  // A page may turn a typographic quote into a double quote.
  OczyscTekstPola(t);
  return t;
}

// The value text of key nazwa, empty when the key is missing or has no
// stored value.
AnsiString Wartosc(TMConfig* zbior, const char* nazwa) {
  try {
    TMCfgParam* p = zbior->ParamByName(nazwa);
    return p->Tag == 0 ? p->GetValue() : AnsiString();
  } catch (const std::exception&) {
    return {};
  }
}

}  // namespace

AnsiString NazwaFirmyLutmar(const AnsiString& nazwa1, const AnsiString& ulica, const AnsiString& kod,
                            const AnsiString& miasto, std::uint8_t zrodlo, std::uint8_t cel) {
  AnsiString adres;
  if (!ulica.empty()) adres += " " + ulica;
  if (!kod.empty()) adres += " " + kod + " ";
  if (!miasto.empty()) adres += " " + miasto;
  const AnsiString nazwa = nazwa1 + adres;
  // Counted as the file holds it: a character the page lacks may take more.
  if (u8::Length(ZnakamiStrony(nazwa, zrodlo, cel)) <= kLinia) return DoPliku(nazwa, kLinia, zrodlo, cel);
  // Too long for one line: the name and the address on lines of their own,
  // as the payee's, so that neither loses its end in the middle of a word.
  if (adres.empty()) return DoPliku(nazwa1, kLinia, zrodlo, cel);
  return DoPliku(nazwa1, kLinia, zrodlo, cel) + "|" + DoPliku(adres.substr(1), kLinia, zrodlo, cel);
}

void WczytajDaneFirmyLutmar(TTRVBazaDanych* baza, std::uint8_t zrodlo, std::uint8_t cel, const TRozbijKontoFn& rozbij,
                            AnsiString& nazwaFirmy, AnsiString& bankFirmy, AnsiString& kontoFirmy) {
  auto zbior = std::make_unique<TMConfig>();
  zbior->GetParams()->Clear();
  baza->WczytajKonfiguracje(zbior.get(), "Firma");
  nazwaFirmy = NazwaFirmyLutmar(Wartosc(zbior.get(), "Nazwa1"), Wartosc(zbior.get(), "Ulica"),
                                Wartosc(zbior.get(), "Kod"), Wartosc(zbior.get(), "Miasto"), zrodlo, cel);
  const AnsiString konto = Trim(zbior->ParamByName("Konto")->GetValue());
  AnsiString bank, rachunek;
  rozbij(konto, bank, rachunek);
  bankFirmy = bank;
  kontoFirmy = rachunek;
}

AnsiString TytulLinii(const AnsiString& tekst, std::uint8_t zrodlo, std::uint8_t cel) {
  // Counted as the line writes it: in the file's code page.
  AnsiString t = ZnakamiStrony(tekst, zrodlo, cel);
  OczyscTekstPola(t);
  if (u8::Length(t) <= kLinia) return t;
  return u8::Left(t, kLinia) + "|" + u8::Mid(t, kLinia, kLinia);
}

AnsiString OdbiorcaLinii(const AnsiString& nazwa, const AnsiString& adres, std::uint8_t zrodlo, std::uint8_t cel) {
  return DoPliku(nazwa, kLinia, zrodlo, cel) + "|" + DoPliku(adres, kLinia, zrodlo, cel);
}

AnsiString LiniaHomeCash(const TPrzelewHomeCash& p, std::uint8_t zrodlo, std::uint8_t cel) {
  auto wlasny = [zrodlo, cel](AnsiString t) {
    t = ZnakamiStrony(t, zrodlo, cel);
    KonwertujPolskieZnaki(t, zrodlo, cel);
    return t;
  };
  SprawdzKwotePrzelewu(p.Grosze);
  int rok = 0, miesiac = 0, dzien = 0;
  DecodeDate(p.DataPlatnosci, rok, miesiac, dzien);
  char poczatek[96];
  std::snprintf(poczatek, sizeof poczatek, "110,%04d%02d%02d,%.0Lf,", rok, miesiac, dzien,
                static_cast<long double>(TxfTools::Round(p.Grosze, 0)));
  AnsiString linia = poczatek;
  linia += wlasny(p.BankFirmy) + ",0,";
  linia += "\"" + wlasny(p.KontoFirmy) + "\",";
  linia += "\"" + wlasny(p.KontoOdbiorcy) + "\",";
  linia += "\"" + p.NazwaFirmy + "\",";
  linia += "\"" + p.Odbiorca + "\",";
  linia += "0," + wlasny(p.BankOdbiorcy) + ",";
  linia += "\"" + wlasny(p.Tytul) + "\",\"\",\"\",\"51\"";
  return linia;
}

void ZapiszPrzelewHomeCash(TMFile* plik, const TPrzelewHomeCash& przelew, std::uint8_t zrodlo, std::uint8_t cel) {
  plik->WriteLine(LiniaHomeCash(przelew, zrodlo, cel), "\r\n");
}
