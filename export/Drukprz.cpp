/*
 * Fills the bands of the printed transfer lists with text and switches their rows on or off,
 * working out the due dates and amounts shown. The functions keep no state of their own: callers
 * pass in the band, document or contractor, and the helpers in the header call them line by line.
 * Both amounts and totals go through KwotaListy, so they look alike. The class at the end holds
 * the working document and contractor for one build.
 */
#include "export/Drukprz.h"

#include "contractors/Dtrvkont.h"
#include "controls/Cfgparam.h"
#include "documents/Dtrvdok.h"
#include "export/Orxkwoty.h"
#include "vcl/core/Utf8.h"
#include "framework/Utrvipcw.h"
#include "vcl/core/DataModule.h"
#include "qx7print/Mprband.h"
#include "qx7tools/Tdttools.h"
#include "trvdb/Trvbaza.h"

#include <cstdio>
#include <memory>

AnsiString SciezkaSzablonuListyPrzelewow() { return TTRVBazaDanych::WczytajSciezkeDoBinariow() + "Dunmo.q7p"; }

void WypelnijFirmeListyPrzelewow(TTRVBazaDanych* baza, TMPrintBand* band) {
  AnsiString nazwa, ulica, kod, miasto, nip;
  try {
    auto konfig = std::make_unique<TMConfig>();
    konfig->GetParams()->Clear();
    baza->WczytajKonfiguracje(konfig.get(), "Firma");
    // A parameter that is missing or has a nonzero Tag leaves its text empty, and the band still
    // gets the remaining values.
    auto wartosc = [&](const char* n, AnsiString& cel) {
      TMCfgParam* p = konfig->FindParam(n);
      if (p && p->Tag == 0) cel = Trim(p->GetAsString());
    };
    wartosc("Nazwa1", nazwa);
    wartosc("Ulica", ulica);
    wartosc("Kod", kod);
    wartosc("Miasto", miasto);
    wartosc("NIP", nip);
  } catch (const Exception&) {
    // The firm prints with what was read.
  }
  band->FieldByName("Nazwa")->SetText(nazwa);
  band->FieldByName("Adres")->SetText(ulica + ", " + kod + " " + miasto);
  band->FieldByName("NIP")->SetText("NIP:" + nip);
}

void WypelnijNaglowekListyPrzelewow(TMPrintBand* band) {
  band->FieldByName("Nazwa")->SetText("Lista przelewów");
  band->RowByName("VData")->SetActive(false);
}

void WczytajKontrahentaListy(TDmTRVKontrahent* kontrahent, int kontrId) { kontrahent->Wczytaj(kontrId); }

AnsiString OpisKontrahentaListy(TDmTRVKontrahent* kontrahent) {
  return "Kontrahent: " + kontrahent->GetNazwa() + " (" + CharakterKontrahenta(kontrahent->GetStaly()) + ")";
}

void PokazNaglowekKontrahentaListy(TMPrintBand* band, bool widoczny) {
  for (const char* w : {"VSOpis", "RNadNaglowkiem", "VSNagl", "VSNagl1", "RPodNaglowkiem", "VSSkip", "VSSkip1",
                        "RNadRekordem"})
    band->RowByName(w)->SetActive(widoczny);
}

void PokazSumeKontrahentaListy(TMPrintBand* band, bool widoczna) {
  for (const char* w : {"VSPodRekordem", "VSSuma", "RPodSuma"}) band->RowByName(w)->SetActive(widoczna);
}

AnsiString TerminPlatnosciListy(TDmTRVDokument* dokument) {
  const int typ = dokument->GetTypDok();
  // The term is added as days to the date value, so month ends carry over: 20-01-2024 with a term
  // of 14 gives "03-02-2024".
  const TDateTime data = (typ == 31 || typ == 32 ? dokument->GetDataDod() : dokument->GetData()) +
                         dokument->GetTerminPlat();
  int r, m, d;
  DecodeDate(data, r, m, d);
  char tekst[32];
  std::snprintf(tekst, sizeof tekst, "%02d-%02d-%04d", d, m, r);
  return tekst;
}

Extended KwotaDoZaplatyListy(TDmTRVDokument* dokument) {
  // With DoZaplaty -100, Zaplacono -30 and Kwota12 0 this gives -(-100 + 30) = 70, an obligation;
  // a negative result is counted among the compensations.
  return -(dokument->GetDoZaplaty() - (dokument->GetZaplacono() + dokument->GetKwota12()));
}

AnsiString KwotaListy(Extended kwota) {
  // With the user's decimal separator, as the screen writes it, and no
  // group blank a line could break at.
  const AnsiString cyfry = KwotaNaTekst(false, kwota);
  // Only the point is exchanged: with a comma as separator "1234.50" becomes "1234,50", and a text
  // without a point is returned unchanged.
  const size_t kropka = cyfry.find('.');
  if (kropka == std::string::npos) return cyfry;
  AnsiString tekst = cyfry.substr(0, kropka);
  vcl::utf8::Append(tekst, SystemowySeparatorDziesietny());
  return tekst + cyfry.substr(kropka + 1);
}

void UstawPoleListy(TMPrintBand* band, const char* pole, const AnsiString& tekst) {
  if (TMPrintField* f = band->FindField(pole)) f->SetText(tekst);
}

void WypelnijPodsumowanieListy(TMPrintBand* band, Extended zobowiazania, Extended kompensaty) {
  UstawPoleListy(band, "Zobowiazania", KwotaListy(zobowiazania));
  UstawPoleListy(band, "Kompensaty", KwotaListy(kompensaty));
  // Compensations arrive as negative amounts, so adding them nets the total: 500 and -120 print
  // 380.
  UstawPoleListy(band, "suma", KwotaListy(zobowiazania + kompensaty));
}


TElementyListyPrzelewow::TElementyListyPrzelewow(TDmTRVDokument*& dokument, TDmTRVKontrahent*& kontrahent,
                                                 TDmTRVWDWykazy* wykazy)
    : dokument_(dokument), kontrahent_(kontrahent) {
  // Local owners hold both modules until everything that can throw is done; the destructor does
  // not run for a constructor that failed, so releasing earlier could leak them.
  auto d = MakeDataModule<TDmTRVDokument>(nullptr, wykazy);
  auto k = MakeDataModule<TDmTRVKontrahent>(nullptr, wykazy);
  d->Nowy();
  dokument_ = d.release();
  kontrahent_ = k.release();
}

TElementyListyPrzelewow::~TElementyListyPrzelewow() {
  // Ownership returns to locals, so the caller's pointers are already null when the modules are
  // freed at the closing brace, the contractor first.
  TDataModulePtr<TDmTRVDokument> d(dokument_);
  TDataModulePtr<TDmTRVKontrahent> k(kontrahent_);
  dokument_ = nullptr;
  kontrahent_ = nullptr;
}
