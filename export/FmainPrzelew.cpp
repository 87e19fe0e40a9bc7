/*
 * Builds one transfer line and writes it to the export file and, when that is open, to the
 * archive. ZapiszPrzelew has ZbudujPrzelew assemble the fields: payer data looked up in dane,
 * payee lines from LinieOdbiorcy, and the title from PodzielTytul, which also closes the line.
 * Payee lines and title are cut as UTF-8 characters first and converted to the target code page
 * afterwards.
 */
#include "export/FmainPrzelew.h"

#include "contractors/Dtrvkont.h"
#include "export/Cpelt1Lista.h"
#include "export/Plkonwer.h"
#include "qx7files/Mfile.h"
#include "vcl/core/Utf8.h"

#include <cstdio>

namespace u8 = vcl::utf8;

namespace {

constexpr size_t kDlugoscLinii = 35;

AnsiString Konwertuj(AnsiString tekst, std::uint8_t zrodlo, std::uint8_t cel) {
  KonwertujPolskieZnaki(tekst, zrodlo, cel);
  return tekst;
}

// Cleaned for its quotes, then in the export's code page and cleaned again:
// the page may turn typographic quotes into double quotes.
AnsiString LiniaDoPliku(AnsiString tekst, const TOpcjePrzelewu& opcje) {
  OczyscTekstPola(tekst);
  tekst = Konwertuj(tekst, opcje.KodZrodlowy, opcje.KodDocelowy);
  OczyscTekstPola(tekst);
  return tekst;
}

// A shop without an entry gives empty fields, not the firm's data. The reference points into dane
// or to the shared empty entry, so dane must outlive its use.
const TDaneSklepu& Platnik(const TDanePlatnikow& dane, int sklepId) {
  static const TDaneSklepu brak;
  const auto it = dane.find(sklepId);
  return it == dane.end() ? brak : it->second;
}

}  // namespace

TDaneOdbiorcy DaneOdbiorcy(TDmTRVKontrahent* kontrahent) {
  TDaneOdbiorcy d;
  d.Nazwa = kontrahent->GetNazwa();
  d.NaPrzelewie1 = kontrahent->GetNaPrzelewie1();
  d.NaPrzelewie2 = kontrahent->GetNaPrzelewie2();
  d.Ulica = kontrahent->GetUlica();
  d.Kod = kontrahent->GetKod();
  d.Miasto = kontrahent->GetMiasto();
  return d;
}

TLinieOdbiorcy LinieOdbiorcy(const TDaneOdbiorcy& dane, const TOpcjePrzelewu& opcje) {
  // Cut as the export's code page holds the characters (a letter it lacks
  // may take more than one), so no line of the file exceeds 35.
  auto strona = [&opcje](const AnsiString& t) { return ZnakamiStrony(t, opcje.KodZrodlowy, opcje.KodDocelowy); };
  const TDaneOdbiorcy odbiorca{strona(dane.Nazwa), strona(dane.NaPrzelewie1), strona(dane.NaPrzelewie2),
                               strona(dane.Ulica), strona(dane.Kod), strona(dane.Miasto)};
  TLinieOdbiorcy l;
  const AnsiString& nazwa = odbiorca.NaPrzelewie1.empty() ? odbiorca.Nazwa : odbiorca.NaPrzelewie1;
  if (u8::Length(nazwa) < kDlugoscLinii + 1) {
    l.Linia1 = nazwa;
    l.Linia2 = odbiorca.NaPrzelewie2;
  } else {
    l.Linia1 = u8::Left(nazwa, kDlugoscLinii);
    // A 40-character name puts 35 characters in Linia1 and 5 in Linia2, followed by a space and
    // NaPrzelewie2 if there is one.
    l.Linia2 = u8::Mid(nazwa, kDlugoscLinii, 34);
    if (!odbiorca.NaPrzelewie2.empty()) l.Linia2 += " " + odbiorca.NaPrzelewie2;
  }
  l.Linia2 = u8::Left(l.Linia2, kDlugoscLinii);

  l.Linia3 = odbiorca.Ulica;
  if (u8::Length(l.Linia3) > kDlugoscLinii) {
    l.Linia4 = u8::Mid(l.Linia3, kDlugoscLinii, 34) + " ";
    l.Linia3 = u8::Left(l.Linia3, kDlugoscLinii);
  }
  // A 40-character street leaves 5 characters and a space here; a 6-character code and a space
  // then leave 22 for the town. A street of 69 or more fills the line and pushes both out.
  l.Linia4 = u8::Left(l.Linia4 + odbiorca.Kod + " " + odbiorca.Miasto, kDlugoscLinii);

  l.Linia1 = LiniaDoPliku(l.Linia1, opcje);
  l.Linia2 = LiniaDoPliku(l.Linia2, opcje);
  l.Linia3 = LiniaDoPliku(l.Linia3, opcje);
  l.Linia4 = LiniaDoPliku(l.Linia4, opcje);
  return l;
}

void PodzielTytul(AnsiString& tytul) {
  std::u32string t = u8::ToU32(tytul);
  // Each bar shifts the rest by one, hence 71 = 35 + 1 + 35 and 107 = 71 + 1 + 35. A title of 35
  // characters gets no bar, one of 36 is split.
  for (size_t pozycja : {35, 71, 107})
    if (t.size() > pozycja) t.insert(pozycja, 1, U'|');
  if (t.size() >= 2 && t.back() == U'|') t.pop_back();
  // Four lines of 35 and three bars make 143.
  if (t.size() > 143) t.resize(143);
  size_t kreski = 0;
  for (size_t i = 0; i + 1 < t.size(); ++i)
    if (t[i] == U'|') ++kreski;
  // Missing lines become empty ones: a 40-character title has one bar and gets two more, an empty
  // title becomes three bars.
  for (; kreski < 3; ++kreski) t += U'|';
  tytul = u8::FromU32(t) + "\",\"\",\"\",\"51\"";
}

AnsiString ZbudujPrzelew(const TDanePlatnikow& dane, const TOpcjePrzelewu& opcje, TDateTime dataPlatnosci,
                         int sklepId, AnsiString& tytul, const TDaneOdbiorcy& odbiorca,
                         const AnsiString& kontoOdbiorcy, const AnsiString& nrBankuOdbiorcy, Extended kwota,
                         TLinieOdbiorcy& linie) {
  // Runs before tytul and linie are changed, so an exception here leaves both as they were.
  SprawdzKwotePrzelewu(kwota);
  // One line, one code page: every text in the export's.
  auto wlasny = [&opcje](const AnsiString& tekst) { return Konwertuj(tekst, opcje.KodZrodlowy, opcje.KodDocelowy); };

  const TDaneSklepu& konto =
      Platnik(dane, opcje.Repliki && opcje.KontoZeSklepu ? sklepId : PlatnikFirma);
  int rok = 0, miesiac = 0, dzien = 0;
  DecodeDate(dataPlatnosci, rok, miesiac, dzien);
  char bufor[128];
  std::snprintf(bufor, sizeof bufor, "110,%04d%02d%02d,%.0Lf,", rok, miesiac, dzien, kwota);
  AnsiString linia = bufor;
  // An account between quotes is cleaned again once in its code page.
  auto wlasnyCytat = [&wlasny](const AnsiString& tekst) {
    AnsiString w = wlasny(tekst);
    OczyscTekstPola(w);
    return w;
  };
  linia += wlasny(konto.NumerBanku) + ",0,\"" + wlasnyCytat(konto.Konto) + "\",\"" + wlasnyCytat(kontoOdbiorcy) +
           "\",\"";

  // Chosen apart from the account, so a line can carry the shop's account with the firm's address,
  // or the reverse.
  const TDaneSklepu& adres =
      Platnik(dane, opcje.Repliki && opcje.AdresZeSklepu ? sklepId : PlatnikFirma);
  linia += adres.Nazwa1 + "|" + adres.Nazwa2 + "|" + adres.Ulica + "|" + adres.KodMiasto + "\",\"";

  linie = LinieOdbiorcy(odbiorca, opcje);
  // The payee's lines are already converted; passing them through wlasny would convert them twice.
  linia += linie.Linia1 + "|" + linie.Linia2 + "|" + linie.Linia3 + "|" + linie.Linia4 + "\",0," +
           wlasny(nrBankuOdbiorcy) + ",\"";

  // Laid out as written: in the export's code page, a character it lacks
  // already in its stand-in.
  tytul = ZnakamiStrony(tytul, opcje.KodZrodlowy, opcje.KodDocelowy);
  // Must precede PodzielTytul, whose appended tail contains quotes that belong to the line.
  OczyscTekstPola(tytul);
  PodzielTytul(tytul);
  linia += wlasny(tytul);
  return linia;
}

void ZapiszPrzelew(TMFile* plikEksportu, TMFile* plikArchiwum, const TDanePlatnikow& dane,
                   const TOpcjePrzelewu& opcje, TDateTime dataPlatnosci, int sklepId, AnsiString& tytul,
                   const TDaneOdbiorcy& odbiorca, const AnsiString& kontoOdbiorcy,
                   const AnsiString& nrBankuOdbiorcy, Extended kwota, TLinieOdbiorcy& linie) {
  // Built whole before the first write, so a failure while building leaves nothing of this
  // transfer in either file.
  const AnsiString linia = ZbudujPrzelew(dane, opcje, dataPlatnosci, sklepId, tytul, odbiorca, kontoOdbiorcy,
                                         nrBankuOdbiorcy, kwota, linie);
  plikEksportu->WriteLine(linia, "\r\n");
  if (plikArchiwum && plikArchiwum->GetActive()) plikArchiwum->WriteLine(linia, "\r\n");
}
