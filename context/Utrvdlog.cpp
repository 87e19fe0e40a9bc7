/*
 * Keeps two text lists, kinds of shipment and couriers, in the configuration tables and lets the
 * user edit them. Each list is stored as one text joined with ";" and cut into numbered pieces,
 * which loading puts together again before splitting. Wczytaj must run before the lists are used
 * or edited, as the constructor leaves them empty and Zapisz writes whatever they hold. Editing
 * passes a check that refuses to delete a name still set on a contractor.
 */
#include "context/Utrvdlog.h"

#include "context/Dwykazy.h"
#include "context/Ftrvltek.h"
#include "qx7data/Kmquery.h"
#include "vcl/core/Utf8.h"
#include "qx7tools/Txtools.h"
#include "trvdb/Trvbaza.h"

namespace {

void WczytajListe(TTRVBazaDanych* baza, const char* konfiguracja, TStringList* lista) {
  TTRVParametryKonfiguracji zbior;
  baza->WczytajKonfiguracje(&zbior, konfiguracja);
  std::string tekst;
  // The pieces are joined with nothing between them, since a cut may fall inside a name. This
  // relies on the parameters coming back in the order they were numbered.
  for (const auto& p : zbior.Parametry) tekst += p.Wartosc;
  TStringList pola;
  TxTools::ParseLineFields(tekst, &pola, U';');
  for (int i = 0; i < pola.GetCount(); ++i) lista->Add(Trim(pola.GetStrings(i)));
}

void ZapiszListe(TTRVBazaDanych* baza, const char* konfiguracja, const char* prefiks, const TStringList* lista) {
  AnsiString tekst;
  for (int i = 0; i < lista->GetCount(); ++i) tekst += (i > 0 ? ";" : "") + lista->GetStrings(i);
  TTRVParametryKonfiguracji zbior;
  for (int n = 0; !tekst.empty(); ++n) {
    AnsiString kawalek;
    // Up to 256 characters go in whole; longer text loses 255 at a time. 600 characters give
    // pieces of 255, 255 and 90, numbered 0 to 2. An empty list saves a set with no parameters.
    if (vcl::utf8::Length(tekst) <= 256) {
      kawalek = tekst;
      tekst.clear();
    } else {
      kawalek = vcl::utf8::Left(tekst, 255);
      // Left counts characters but substr counts bytes, so the piece's own byte size is used to
      // step past it.
      tekst = tekst.substr(kawalek.size());
    }
    zbior.DodajParametr(prefiks + IntToStr(n), kawalek, 0);
  }
  baza->ZapiszKonfiguracje(&zbior, konfiguracja);
}

// The name as a LIKE pattern that matches it alone: "%", "_" and "[" are
// enclosed in brackets; "]" outside brackets is a plain character already.
AnsiString WzorzecDokladny(const AnsiString& tekst) {
  AnsiString wzorzec;
  // "50%_A" becomes "50[%][_]A". Working byte by byte is sound in UTF-8, where these three signs
  // never occur inside a longer character.
  for (char c : tekst) {
    if (c == '%' || c == '_' || c == '[')
      wzorzec += AnsiString("[") + c + "]";
    else
      wzorzec += c;
  }
  return wzorzec;
}

// Whether a contractor's text of that meaning is the very name; idy lists
// up to 11 contractors' ids.
bool CzyUzywany(TTRVBazaDanych* baza, int znaczenie, const AnsiString& tekst, AnsiString& idy) {
  idy.clear();
  // An empty name is never reported as used, and no query is made.
  if (tekst.empty()) return false;
  TKMQuery q;
  baza->PowiazQuery(&q);
  q.SetForwardOnly(true);
  q.GetSQL()->SetText("select KontrId from KontrOpis\r\nwhere Znaczenie = " + IntToStr(znaczenie) +
                      "\r\nand   Tekst like " + TxTools::ToDBField(WzorzecDokladny(tekst), -1));
  q.Open();
  int ile = 0;
  for (; !q.GetEof(); q.Next()) {
    // Reached only when a twelfth row exists: eleven ids are listed and "..." shows there are
    // more.
    if (ile == 11) {
      idy += "...";
      break;
    }
    idy += (ile > 0 ? ", " : "") + IntToStr(q.GetField(0)->GetAsInteger());
    ++ile;
  }
  return ile > 0;
}

// An index outside the list gives an empty text, so callers may pass -1 for no choice.
AnsiString Wpis(const TStringList* lista, int i) { return i >= 0 && i < lista->GetCount() ? lista->GetStrings(i) : ""; }

}  // namespace

TTRVDaneLogistyczne::TTRVDaneLogistyczne(TDmTRVWDWykazy* wykazy)
    : Wykazy(wykazy), RodzajeWysylki(new TStringList), Kurierzy(new TStringList) {}

TTRVDaneLogistyczne::~TTRVDaneLogistyczne() {
  delete RodzajeWysylki;
  delete Kurierzy;
}

void TTRVDaneLogistyczne::Wczytaj() {
  // Cleared first because WczytajListe appends; a second load would otherwise double the entries.
  RodzajeWysylki->Clear();
  Kurierzy->Clear();
  WczytajListe(Wykazy->Baza, "Dane_logistyczne_wysylki", RodzajeWysylki);
  WczytajListe(Wykazy->Baza, "Dane_logistyczne_kurierzy", Kurierzy);
}

AnsiString TTRVDaneLogistyczne::GetRodzajWysylki(int i) const { return Wpis(RodzajeWysylki, i); }
AnsiString TTRVDaneLogistyczne::GetKurier(int i) const { return Wpis(Kurierzy, i); }

void TTRVDaneLogistyczne::Zapisz() {
  ZapiszListe(Wykazy->Baza, "Dane_logistyczne_wysylki", "Rodzaje_wysylki_", RodzajeWysylki);
  ZapiszListe(Wykazy->Baza, "Dane_logistyczne_kurierzy", "Kurierzy_", Kurierzy);
}

bool TTRVDaneLogistyczne::Edytuj(bool rodzaje, bool edycja) {
  const bool zmieniono =
      rodzaje ? EdytujListeTekstow(
                    RodzajeWysylki, "Rodzaje wysyłki - konfiguracja", "Rodzaj wysyłki",
                    [this](const AnsiString& t, AnsiString& k) { return CzyRodzajWysylkiUzywany(t, k); }, edycja)
              : EdytujListeTekstow(
                    Kurierzy, "Kurierzy - konfiguracja", "Kurier",
                    [this](const AnsiString& t, AnsiString& k) { return CzyKurierUzywany(t, k); }, edycja);
  // Saves both lists, though only one was edited. After a cancel nothing is written.
  if (zmieniono) Zapisz();
  return zmieniono;
}

bool TTRVDaneLogistyczne::CzyRodzajWysylkiUzywany(const AnsiString& tekst, AnsiString& komunikat) {
  AnsiString idy;
  // komunikat is set only when the name is in use.
  if (!CzyUzywany(Wykazy->Baza, 63, tekst, idy)) return false;
  komunikat = "Rodzaj wysyłki: " + tekst + " jest wybrany na kontrahentach o id: " + idy +
              "\nNie można usunąć tego rodzaju wysyłki dopóki jest on ustawiony na dowolnym kontrahencie.";
  return true;
}

bool TTRVDaneLogistyczne::CzyKurierUzywany(const AnsiString& tekst, AnsiString& komunikat) {
  AnsiString idy;
  if (!CzyUzywany(Wykazy->Baza, 64, tekst, idy)) return false;
  komunikat = "Kurier: " + tekst + " jest wybrany na kontrahentach o id: " + idy +
              "\nNie można usunąć tego kuriera dopóki jest on ustawiony na dowolnym kontrahencie.";
  return true;
}
