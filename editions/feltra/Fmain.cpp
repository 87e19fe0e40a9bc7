/*
 * Turns each transfer into one ";"-separated line of the bank's file. The inherited export
 * supplies the loaded payee and its split account to ZapiszPrzelew, which remembers the payee's
 * lines in the window's fields, has ZbudujRekordBGZ assemble the record and writes the same bytes
 * to the export file and to an open archive copy. The settings and archive-name methods go
 * straight to the export base, passing over the Dunmo window between them.
 */
#include "editions/feltra/Fmain.h"

#include "contractors/Dtrvkont.h"
#include "export/Plkonwer.h"
#include "qx7files/Mfile.h"
#include "vcl/core/Utf8.h"

namespace feltra {

namespace u8 = vcl::utf8;

TFrmMain* FrmMain = nullptr;

namespace {

constexpr size_t kLinia = 35;

// No field of the file may end early or break its line.
AnsiString Pole(AnsiString tekst) {
  OczyscTekstPola(tekst);
  pelt1::TFPeltBase::OczyscSrednik(tekst);
  return tekst;
}

AnsiString Konwertuj(AnsiString tekst, std::uint8_t zrodlo, std::uint8_t cel) {
  KonwertujPolskieZnaki(tekst, zrodlo, cel);
  return tekst;
}

}  // namespace

// Overlong text flows down the lines: the street's tail, with a blank, is put before the postcode,
// and what then exceeds 35 characters moves to Nadmiar. A 35-character street still fits; one of
// 40 leaves its tail to KodMiasto. Each carried piece takes at most 34 characters, and text beyond
// that is dropped.
TLinieBGZ LinieBGZ(const TOdbiorcaBGZ& o) {
  TLinieBGZ l;
  l.Nazwa = u8::Left(o.NaPrzelewie1.empty() ? o.Nazwa : o.NaPrzelewie1, kLinia);
  l.Ulica = u8::Left(o.Ulica, kLinia);
  if (u8::Length(o.Ulica) > kLinia) l.KodMiasto = u8::Mid(o.Ulica, kLinia, 34) + " ";
  l.KodMiasto += o.Kod + " " + o.Miasto;
  if (u8::Length(l.KodMiasto) > kLinia) {
    l.Nadmiar = u8::Mid(l.KodMiasto, kLinia, 34);
    l.KodMiasto = u8::Left(l.KodMiasto, kLinia);
  }
  return l;
}

AnsiString ZbudujRekordBGZ(const TOdbiorcaBGZ& odbiorca, const AnsiString& konto, const AnsiString& tytul,
                           Extended kwota, std::uint8_t kodZrodlowy, std::uint8_t kodDocelowy) {
  // Cut as the file's code page holds the characters, so a cut holds in the file.
  auto strona = [&](const AnsiString& t) { return ZnakamiStrony(t, kodZrodlowy, kodDocelowy); };
  // Converted to the page's characters before LinieBGZ counts them, since a replaced character
  // could change a length after the cut.
  const TOdbiorcaBGZ o{strona(odbiorca.Skrot),  strona(odbiorca.Nazwa), strona(odbiorca.NaPrzelewie1),
                       strona(odbiorca.Ulica),  strona(odbiorca.Kod),   strona(odbiorca.Miasto)};
  const TLinieBGZ l = LinieBGZ(o);
  // One record, one code page: the title and the account as well.
  auto docelowy = [&](const AnsiString& t) { return Pole(Konwertuj(Pole(t), kodZrodlowy, kodDocelowy)); };
  // kwota is in grosze: 12345 is written as 123,45. The amount is the one field that skips the
  // cleaning.
  AnsiString kwotaTekst = pelt1::KwotaZGroszy(kwota);
  pelt1::TFPeltBase::PrzecinekDziesietny(kwotaTekst);
  // The order of the eight fields is the file format. Each text is cleaned before and after its
  // conversion, so the bytes that reach the file have passed the cleaning too.
  return docelowy(u8::Left(o.Skrot, 50)) + ";" + docelowy(strona(konto)) + ";" + docelowy(l.Nazwa) + ";" +
         docelowy(l.Ulica) + ";" + docelowy(l.KodMiasto) + ";" + docelowy(l.Nadmiar) + ";" + docelowy(strona(tytul)) +
         ";" + kwotaTekst;
}

TFrmMain::TFrmMain(TComponent* AOwner) : dunmo::TFrmMain(AOwner, "FELTRA") {
  Panel2 = Budowa.Wiersz("Panel2", 24);
  CBPowiadomLaczZob = Budowa.CheckBox(Panel2, "CBPowiadomLaczZob", "Powiadamiaj o łączeniu zobowiązań", 8, 3, 560);
  DopasujWysokosc();
}

TFrmMain::~TFrmMain() {
  if (FrmMain == this) FrmMain = nullptr;
}

// The Dunmo defaults run first, so the caption, file name and filter set here replace theirs.
void TFrmMain::UstawDomyslne() {
  dunmo::TFrmMain::UstawDomyslne();
  SetCaption("Eksport zobowiązań płatniczych do Systemu Feltra");
  EdPlikEksportu->SetText("BGZ_YYMMDD_hhmmss.csv");
  SaveDialog->SetFilter("Pliki Feltra (BGZ*.csv)|*.csv|Wszystkie pliki (*.*)|*");
  CBPowiadomLaczZob->SetChecked(true);
}

// The Dunmo version is not called, so the archive folder has to be stored here.
void TFrmMain::ZapiszUstawienia(TMConfig* zbior) {
  DodajOpcje(zbior, {{"ParArchiwumDir", EdKatalogArchiwum->GetText()},
                     {"ParPowiadomLaczZob", CBPowiadomLaczZob->GetChecked() ? "1" : "0"}});
  pelt1::TFPeltBase::ZapiszUstawienia(zbior);
}

// The order matters: when the notification key is missing, the archive folder is not read either
// and keeps its present text.
void TFrmMain::WczytajUstawienia(TMConfig* zbior) {
  // A missing key ends these two; the base form's keys are read all the same.
  CzytajDoPierwszegoBraku([&] {
    if (TMCfgParam* p = zbior->ParamByName("ParPowiadomLaczZob"); p->Tag == 0)
      CBPowiadomLaczZob->SetChecked(StrToInt(Trim(p->GetValue())) != 0);
    if (TMCfgParam* p = zbior->ParamByName("ParArchiwumDir"); p->Tag == 0) EdKatalogArchiwum->SetText(p->GetValue());
  });
  pelt1::TFPeltBase::WczytajUstawienia(zbior);
}

void TFrmMain::KatalogArchiwum(AnsiString& katalog, bool& rozwinDate) {
  katalog = EdKatalogArchiwum->GetText();
  rozwinDate = true;
}

void TFrmMain::NazwaPlikuArchiwum(AnsiString& nazwa) { pelt1::TFPeltBase::NazwaPlikuArchiwum(nazwa); }

// The first parameter stays unnamed because the record has no date field to fill from it.
// KontoOdbiorcy must already hold this payee's account.
void TFrmMain::ZapiszPrzelew(TRekordPomocniczy*, const AnsiString& tytul, TDmTRVKontrahent* kontrahent,
                             Extended kwota) {
  const TOdbiorcaBGZ odbiorca{kontrahent->GetSkrot(), kontrahent->GetNazwa(), kontrahent->GetNaPrzelewie1(),
                              kontrahent->GetUlica(), kontrahent->GetKod(),   kontrahent->GetMiasto()};
  const TLinieBGZ linie = LinieBGZ(odbiorca);
  LiniaOdbiorcy1 = linie.Nazwa;
  LiniaOdbiorcy2.clear();
  LiniaOdbiorcy3 = linie.Ulica;
  LiniaOdbiorcy4 = linie.KodMiasto;
  LiniaOdbiorcy5 = linie.Nadmiar;
  const AnsiString rekord = ZbudujRekordBGZ(odbiorca, KontoOdbiorcy, tytul, kwota, KodZrodlowy, KodDocelowy);
  PlikEksportu->WriteLine(rekord, "\r\n");
  if (PlikArchiwum && PlikArchiwum->GetActive()) PlikArchiwum->WriteLine(rekord, "\r\n");
}

// With the box unchecked no question is attached. The lambdas keep the contractor's pointer, so it
// must outlive the events.
void TFrmMain::UzupelnijZdarzenia(TZdarzeniaLaczenia& z, TDmTRVKontrahent* kontrahent) {
  if (!CBPowiadomLaczZob->GetChecked()) return;
  z.PrzedZapisemGrupy = [this, kontrahent](int zapisane) {
    return Pytaj("Opis kontrahenta: \r\n  " + kontrahent->GetNazwa() +
                     "\r\nprzekracza maksymalną ilość znaków\n\n Zpisać " + IntToStr(zapisane + 1) +
                     " linie rozliczenia?",
                 0);
  };
  z.NowaLinia = [this, kontrahent](int linia) {
    return Pytaj("Opis kontrahenta: \r\n  " + kontrahent->GetNazwa() +
                     "\r\nprzekracza maksymalną ilość znaków\n\nZapisać " + IntToStr(linia) + " linię rozliczenia?",
                 0);
  };
}

// The leading :: selects the free function; without it the name would resolve to the members.
void TFrmMain::ZapiszPrzelewyLaczone(int pierwsza, TDmTRVKontrahent* kontrahent, int linia) {
  ::ZapiszPrzelewyLaczone(Faktury, pierwsza, ZdarzeniaLaczenia(kontrahent), linia);
}

}  // namespace feltra
