#pragma once
// Combined transfers: one group of a contractor's documents (its invoices and
// its corrections) goes out in as few transfers as the title field allows,
// each correction compensated by invoices that outweigh it; and the split of
// a contractor's shop replicas into groups of equal payer and payee data.
// The work is plain code driven through TZdarzeniaLaczenia, so it runs
// without a window or an export file.
#include "export/Cpelt1Lista.h"

#include <functional>
#include <map>
#include <vector>

class TDmTRVWDWykazy;

// Longest joined title of a transfer, in characters.
constexpr int MaksDlugoscTytulu = 140;

// What the combining asks of its caller.
struct TZdarzeniaLaczenia {
  // Writes one transfer: its title, its amount in grosze and the record whose
  // payment date and shop go into it.
  std::function<void(const AnsiString& tytul, Extended kwota, TRekordPomocniczy* rekord)> ZapiszPrzelew;
  // Adds a document that went into a transfer to the settled set.
  std::function<void(TRekordPomocniczy* rekord)> DodajRozliczony;
  // A Yes/No question (caption "Uwaga", question icon); true on Yes.
  std::function<bool(const AnsiString& tekst)> Pytaj;
  // A warning (caption "Uwaga", warning icon, OK only).
  std::function<void(const AnsiString& tekst)> Ostrzez;
  // Loads the payee of a group from its record; answers its name (Nazwa).
  std::function<AnsiString(TRekordPomocniczy* rekord)> WczytajKontrahenta;
  // The payee-account test of the loaded payee; false skips the group.
  std::function<bool()> SprawdzKontoKontrahenta;
  // After a group whose payee was accepted: settles the settled set and
  // empties it. Empty when settlement is off.
  std::function<void()> Rozlicz;
  // Asked before a compensation group is written, with the number of groups
  // written so far for the payee; false ends the payee's compensation and
  // no invoices are combined. Unset: every group is written.
  std::function<bool(int zapisaneGrupy)> PrzedZapisemGrupy;
  // Asked when a combined transfer is full and the next one would be line
  // number linia; false ends the combining: that invoice and the ones after
  // it are neither written nor settled. Unset: the combining goes on.
  std::function<bool(int linia)> NowaLinia;
};

// The invoices of f from the index on as combined transfers without
// corrections: a transfer is closed before an invoice whose title would make
// the gathered title reach the limit; each transfer carries its last invoice.
// No transfer is written without an invoice, and an invoice goes into the
// settled set only with the transfer that holds it. linia numbers the
// transfer in hand for NowaLinia.
void ZapiszPrzelewyLaczone(TListaDokumentow* f, int pierwsza, const TZdarzeniaLaczenia& z, int linia = 1);

// The compensation of one group whose payee is loaded (nazwa: its name).
// Answers false when the group's invoices were left as they are by the last
// question; otherwise the caller writes the invoices from pozycja on.
// Prefer ObsluzGrupe, which does the whole group.
// grupy (when given) receives the number of groups written.
bool KompensujGrupe(TListaDokumentow* f, TListaDokumentow* k, const AnsiString& nazwa, const TZdarzeniaLaczenia& z,
                    int& pozycja, int* grupy = nullptr);

// One group (invoices f, corrections k, either may be null for empty): the
// warning for corrections only, the payee and its account test, the
// compensation, the invoices left over, and the settlement.
void ObsluzGrupe(TListaDokumentow* f, TListaDokumentow* k, const TZdarzeniaLaczenia& z);

// ---- groups of shop replicas

// The data a group is told by: fields compared one by one. A key of a shop
// contractor that no row describes stays {"1"}.
using TKluczGrupy = std::vector<AnsiString>;
// From "SklepId_SklepKontrId" to the group data, in text order of the keys.
using TKluczeGrup = std::map<AnsiString, TKluczGrupy>;

// Payer data of a shop, in the system's own text (not the export's code
// page).
struct TDanePlatnikaTekst {
  AnsiString Nazwa1, Nazwa2, Ulica, KodMiasto, NumerBanku, Konto;
};
using TPobierzDanePlatnika = std::function<TDanePlatnikaTekst(int sklepId)>;

// The shop options of the run that group replicas.
struct TOpcjeGrupowania {
  bool KontoZeSklepu = false;
  bool AdresZeSklepu = false;
  bool KontoUznawaneZReplik = false;
  // The payer map's entry of a shop; needed with KontoZeSklepu or
  // AdresZeSklepu.
  TPobierzDanePlatnika DanePlatnika;
};

// "SklepId_SklepKontrId".
AnsiString KluczGrupy(const TRekordPomocniczy* rekord);

// Fills the data of every key of the map from the shop contractors of
// contractor kontrId (table SklepKontr) and the payer map.
void WypelnijKluczeGrup(TDmTRVWDWykazy* wykazy, const TOpcjeGrupowania& opcje, TKluczeGrup& klucze, int kontrId);

// Fills the group data of the keys of a contractor (WypelnijKluczeGrup bound
// to the run's context and options).
using TWypelnijKluczeGrup = std::function<void(TKluczeGrup& klucze, int kontrId)>;

// Splits one contractor's replica documents into groups: position g of both
// vectors holds the invoices and the corrections of group g, in lists marked
// ZGrupowania whose records stay owned by f and k. Keys with equal data
// share a group, numbered in the keys' text order. Within a group records
// stand by key first and by the contractor's list order second.
void PogrupujReplikiKontrahenta(TListaDokumentow* f, TListaDokumentow* k, std::vector<TListaDokumentow*>& korekty,
                                std::vector<TListaDokumentow*>& faktury, const TWypelnijKluczeGrup& wypelnij);

// Frees the lists marked ZGrupowania (never their records) and empties both
// vectors.
void ZwolnijGrupy(std::vector<TListaDokumentow*>& korekty, std::vector<TListaDokumentow*>& faktury);
