/*
 * Builds the map of payers for an export run and prepares the texts of its transfers.
 * WczytajDaneSklepow passes the firm's settings and then the shops' rows to the registration it is
 * given; DodajDanePlatnika fits names and address into four lines, splits the account and stores
 * the entry. An entry holds the lines twice, for the database and for the file's code page.
 * Separately, a document's type leads to its number format, by which SekcjaBNumeru cuts the free
 * part out of its number.
 */
#include "export/Cpelt1Platnik.h"

#include "context/Dtrvnrdk.h"
#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "export/Plkonwer.h"
#include "qx7data/Kmquery.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/Utf8.h"
#include "vcl/ui/Forms.h"

#include <cctype>
#include <memory>

namespace u8 = vcl::utf8;

namespace {

constexpr size_t kDlugoscLinii = 35;

// In the file's code page; cleaned again, as the page may turn typographic
// quotes into double quotes that would end the file's field.
AnsiString Konwertuj(AnsiString tekst, const TOpcjePlatnikow& opcje) {
  KonwertujPolskieZnaki(tekst, opcje.KodZrodlowy, opcje.KodDocelowy);
  OczyscTekstPola(tekst);
  return tekst;
}

AnsiString Oczyszczony(AnsiString tekst) {
  OczyscTekstPola(tekst);
  return tekst;
}

struct TLiniePlatnika {
  AnsiString Nazwa1, Nazwa2, Ulica, KodMiasto;
};

// The payer's four lines of at most 35 characters, cleaned.
TLiniePlatnika LiniePlatnika(const AnsiString& nazwa1, const AnsiString& nazwa2, const AnsiString& ulica,
                             const AnsiString& kod, const AnsiString& miasto) {
  TLiniePlatnika l;
  // Names: the first line's overflow goes to the second line, in front of
  // the second name.
  const AnsiString a = Oczyszczony(nazwa1);
  const AnsiString b = Oczyszczony(nazwa2);
  AnsiString linia2;
  if (u8::Length(a) <= kDlugoscLinii) {
    l.Nazwa1 = a;
    linia2 = b;
  } else {
    l.Nazwa1 = u8::Left(a, kDlugoscLinii);
    // With a first name of 40 characters and a second of 14, the second line holds 5 + 1 + 14 =
    // 20. An overflow of 34 and the blank fill the line, so nothing of the second name is left
    // after the cut.
    linia2 = u8::Mid(a, kDlugoscLinii, 34);
    if (!b.empty()) linia2 += " " + b;
  }
  l.Nazwa2 = u8::Left(linia2, kDlugoscLinii);

  // Street, and its overflow in front of the postcode and city.
  const AnsiString s = Oczyszczony(ulica);
  AnsiString kodMiasto;
  if (u8::Length(s) > kDlugoscLinii) {
    kodMiasto = u8::Mid(s, kDlugoscLinii, 34) + " ";
    l.Ulica = u8::Left(s, kDlugoscLinii);
  } else {
    l.Ulica = s;
  }
  // The cut to 35 takes from the end, so a long street costs the city first: 5 characters of
  // overflow, a blank, a postcode of 6 and a blank leave 22 for the city.
  const AnsiString k = Oczyszczony(kod);
  if (!k.empty()) kodMiasto += k + " ";
  kodMiasto += Oczyszczony(miasto);
  l.KodMiasto = u8::Left(kodMiasto, kDlugoscLinii);
  return l;
}

}  // namespace

void TDaneSklepu::Wyczysc() { *this = TDaneSklepu(); }

void UstawKomunikatyAplikacji(TOpcjePlatnikow& opcje) {
  opcje.Pokaz = [](const AnsiString& tekst, const AnsiString& tytul) { Application->MessageBox(tekst, tytul, MB_OK); };
  opcje.Pytaj = [](const AnsiString& tekst, const AnsiString& tytul) {
    return Application->MessageBox(tekst, tytul, MB_YESNO) == IDYES;
  };
}

// Works byte by byte on UTF-8: the replaced characters are single bytes below 0x80, which do not
// occur inside a longer character. The cast keeps the bytes of Polish letters, negative where char
// is signed, from counting as control characters.
void OczyscTekstPola(AnsiString& tekst) {
  for (char& znak : tekst) {
    if (znak == '"')
      znak = '\'';
    else if (znak == '|' || static_cast<unsigned char>(znak) < 0x20)
      znak = ' ';
  }
}

void RozbijKonto(const AnsiString& konto, AnsiString& numerBanku, AnsiString& rachunek) {
  AnsiString tekst = Trim(konto);
  OczyscTekstPola(tekst);
  // The country prefix of an account typed as on a bank statement.
  if (tekst.size() > 2 && tekst.compare(0, 2, "PL") == 0 &&
      (std::isdigit(static_cast<unsigned char>(tekst[2])) || tekst[2] == ' ' || tekst[2] == '-'))
    tekst = Trim(tekst.substr(2));
  numerBanku.clear();
  if (tekst.empty()) {
    rachunek.clear();
    return;
  }

  const std::u32string t = u8::ToU32(tekst);
  std::string cyfry;
  size_t poOsmejCyfrze = 0;
  size_t separatory = 0;
  // Other characters are passed over, and only blanks and dashes are counted. A text with 18 or 26
  // digits is read to its end, as it does not reach the limit.
  for (size_t i = 0; i < t.size() && cyfry.size() < 34; ++i) {
    const char32_t c = t[i];
    if (c >= U'0' && c <= U'9') {
      cyfry += static_cast<char>(c);
      if (cyfry.size() == 8) poOsmejCyfrze = i + 1;
    } else if (c == U' ' || c == U'-') {
      ++separatory;
    }
  }

  rachunek = tekst;
  if (cyfry.empty()) {
    // No sort code: the account as typed.
  } else if (cyfry.size() == 26) {
    // Equal only when the text holds nothing but digits, blanks and dashes: "12 3456 7890 1234
    // 5678 9012 3456" has 32 = 26 + 6 characters and gives the sort code 34567890.
    if (t.size() == 26 + separatory) {
      rachunek = cyfry;
      numerBanku = cyfry.substr(2, 8);
    } else {
      numerBanku = cyfry.substr(0, 8);
    }
  } else {
    numerBanku = cyfry.substr(0, 8);
    // "12345678 1234567890" becomes "12345678-1234567890". A rest that already begins with a dash
    // gets no second one.
    if (cyfry.size() == 18) {
      const AnsiString reszta = Trim(u8::FromU32(t.substr(poOsmejCyfrze)));
      rachunek = !reszta.empty() && reszta[0] == '-' ? numerBanku + reszta : numerBanku + "-" + reszta;
    }
  }
  rachunek = Trim(rachunek);
}

bool DodajDanePlatnika(TDanePlatnikow& dane, const TOpcjePlatnikow& opcje, int sklepId, const AnsiString& nazwa1,
                       const AnsiString& nazwa2, const AnsiString& ulica, const AnsiString& kod,
                       const AnsiString& miasto, const AnsiString& konto, bool komunikaty) {
  bool wynik = true;
  TDaneSklepu e;

  // The lines in the system's own text, and as the file's code page holds
  // its characters (a letter it lacks may take more than one), each cut there.
  const TLiniePlatnika tekst = LiniePlatnika(nazwa1, nazwa2, ulica, kod, miasto);
  e.Tekst.Nazwa1 = tekst.Nazwa1;
  e.Tekst.Nazwa2 = tekst.Nazwa2;
  e.Tekst.Ulica = tekst.Ulica;
  e.Tekst.KodMiasto = tekst.KodMiasto;
  auto strona = [&opcje](const AnsiString& t) { return ZnakamiStrony(t, opcje.KodZrodlowy, opcje.KodDocelowy); };
  const TLiniePlatnika plik =
      LiniePlatnika(strona(nazwa1), strona(nazwa2), strona(ulica), strona(kod), strona(miasto));
  // Converted only after the cut, because the cut counts characters with the u8 functions and
  // needs text they can read.
  e.Nazwa1 = Konwertuj(plik.Nazwa1, opcje);
  e.Nazwa2 = Konwertuj(plik.Nazwa2, opcje);
  e.Ulica = Konwertuj(plik.Ulica, opcje);
  e.KodMiasto = Konwertuj(plik.KodMiasto, opcje);

  try {
    AnsiString numerBanku, rachunek;
    if (opcje.Rozbij)
      opcje.Rozbij(konto, numerBanku, rachunek);
    else
      RozbijKonto(konto, numerBanku, rachunek);
    // Copied only once the split has returned, so a split that throws leaves both fields of the
    // entry empty.
    e.NumerBanku = numerBanku;
    e.Konto = rachunek;
  } catch (const std::exception&) {
    // Without komunikaty a failed split is no failure here: the result stays true, and a shop goes
    // on with an empty account to the length question below.
    if (komunikaty) {
      AnsiString tekst = "Nie zdefiniowano konta";
      if (sklepId != PlatnikFirma) tekst += " dla sklepu o SklepId: " + IntToStr(sklepId);
      if (opcje.Pokaz) opcje.Pokaz(tekst, "UWAGA");
      wynik = false;
    }
  }

  if (wynik && sklepId != PlatnikFirma && u8::Length(e.Konto) != 26) {
    const AnsiString pytanie =
        "Nieprawidłowe konto sklepu o id: " + IntToStr(sklepId) + ": " + e.Konto + "\r\nCzy przerwać?";
    if (opcje.Pytaj && opcje.Pytaj(pytanie, "Uwaga")) wynik = false;
  }

  // Stored whatever the result, so after a false answer the map still holds this payer, with an
  // empty account if the split threw.
  dane[sklepId] = e;
  return wynik;
}

bool DodajDanePlatnikaFirmy(TDmTRVWDWykazy* wykazy, const TDodajDanePlatnikaFn& dodaj) {
  auto tekst = [wykazy](int numer) { return wykazy->GetParam(numer, true)->GetAsString(); };
  return dodaj(PlatnikFirma, tekst(209), tekst(210), tekst(211), tekst(212), tekst(213), tekst(218), true);
}

bool WczytajDaneSklepow(TDanePlatnikow& dane, TDmTRVWDWykazy* wykazy, bool kontoZeSklepu,
                        const TDodajDanePlatnikaFn& dodaj) {
  dane.clear();
  DodajDanePlatnikaFirmy(wykazy, dodaj);

  auto q = std::make_unique<TKMQuery>();
  wykazy->Baza->PowiazQuery(q.get());
  q->SetForwardOnly(true);
  // The joins keep one kind of row: shop 5 is read from SklepKontr where both SklepId and KontrId
  // are 5.
  q->GetSQL()->SetText(
      "select S.SklepId, SK.Konto, SK.Ulica, SK.Miasto, SK.Kod, SK.NaPrzelewie1, SK.NaPrzelewie2\r\n"
      "from Kontrahent K, Sklep S, SklepKontr SK\r\n"
      "where K.KontrId = S.SklepId and SK.SklepId= S.SklepId and SK.KontrId = K.KontrId");
  q->Open();
  const bool komunikaty = !kontoZeSklepu;
  for (q->First(); !q->GetEof(); q->Next()) {
    auto pole = [&q](const char* nazwa) { return q->FieldByName(nazwa)->GetAsString(); };
    if (!dodaj(q->FieldByName("SklepId")->GetAsInteger(), pole("NaPrzelewie1"), pole("NaPrzelewie2"),
               pole("Ulica"), pole("Kod"), pole("Miasto"), pole("Konto"), komunikaty))
      return false;
  }
  return true;
}

// The 255 for types without numbering is no error: FormatNumeru answers it with an empty format
// without asking the database, and SekcjaBNumeru then returns the whole number.
std::uint8_t TypNumeruDok(TTRVDokumentNumerowany* dokument) {
  switch (dokument->GetTypDok()) {
    case 1: return dokument->CzyOpakowaniaOdbiorcy() ? 15 : 14;
    case 2: return 3;
    case 3: return 4;
    case 4: return 2;
    case 5: return 12;
    case 6: return 13;
    case 7: return 10;
    case 8: return 11;
    case 9:
    case 10: return 18;
    case 11:
    case 12: return 21;
    case 18: return 19;
    case 23: return 16;
    case 31: return 0;
    case 32: return 1;
    case 33: return 6;
    case 34: return 8;
    case 51:
    case 54:
      switch (dokument->GetKierunek()) {
        case 0: return 26;
        case 1: return 27;
        default: return 255;
      }
    case 52: return 29;
    case 53: return 32;
    case 81: return 56;
    case 82: return 57;
    default: return 255;
  }
}

AnsiString FormatNumeru(TTRVBazaDanych* baza, std::uint8_t typNumeru, int magId) {
  if (typNumeru >= 128) return {};
  auto q = std::make_unique<TKMQuery>();
  baza->PowiazQuery(q.get());
  q->SetForwardOnly(true);
  auto format = [&q](const AnsiString& sql) -> AnsiString {
    q->Close();
    q->GetSQL()->SetText(sql);
    q->Open();
    if (q->GetIsEmpty()) return {};
    return Trim(q->FieldByName("Format")->GetAsString());
  };
  // The numbering common to all warehouses goes first. A row whose format is blank counts as no
  // row, so the warehouse's own is asked then too.
  AnsiString wynik = format("select * from NumDok where TypNumeru = " + IntToStr(typNumeru));
  if (wynik.empty())
    wynik = format("select * from NumMag where TypNumeru = " + IntToStr(typNumeru) + " and MagId = " +
                   IntToStr(magId));
  return wynik;
}

AnsiString SekcjaBNumeru(const AnsiString& nrDok, const AnsiString& format) {
  const std::u32string f = u8::ToU32(format);
  const size_t p = f.find(U"\\B");
  if (p == std::u32string::npos || p == 0) return nrDok;
  // The one character before \B is the separator. With the format "FV/\B" the number "FV/12/AB"
  // gives "AB", the text after its last slash; a number that ends in the separator gives an empty
  // text.
  const char32_t separator = f[p - 1];
  const std::u32string n = u8::ToU32(nrDok);
  const size_t ostatni = n.rfind(separator);
  if (ostatni == std::u32string::npos) return nrDok;
  return u8::FromU32(n.substr(ostatni + 1));
}

AnsiString SekcjaBNumeru(TTRVDokumentNumerowany* dokument, TTRVBazaDanych* baza) {
  return SekcjaBNumeru(dokument->GetNrDok(), FormatNumeru(baza, TypNumeruDok(dokument), dokument->GetMagId()));
}
