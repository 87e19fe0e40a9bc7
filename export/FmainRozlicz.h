#pragma once
// The settlement of exported documents: a payment document of type 51 that
// settles one document (a head-office document, or a shop replica through
// its head-office pointer document) or all of a contractor's documents of
// the run's settled set, with its texts; and the head-office contractor of a
// shop contractor. Plain code: the main window fills TOpcjeRozliczenia
// before its worker starts.
#include "export/FmainLaczenie.h"
#include "vcl/core/DateUtils.h"
#include "vcl/core/SysUtils.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

struct TPamiecKolumnDokumentu;
class TOdczytDokumentow;
class TDmTRVWDWykazy;
class TDmTRVDokument;
class TDmTRVKontrahent;
class TTRVBazaDanych;
class TVelPointerIndex;
class TVelSetOfCoords;
class TVelSetOfIntegers;

// What the settlement reads once per run: the row columns of the settled
// documents (author, contractor) and the contractors' texts of
// the payments, by (shop, shop contractor) or (-1, contractor); and the
// read of the settled documents.
struct TPamiecRozliczenia {
  TPamiecRozliczenia();
  std::shared_ptr<TPamiecKolumnDokumentu> Kolumny;
  std::map<std::pair<int, int>, std::map<unsigned char, AnsiString>> TekstyKontrahentow;
  // The read of the settled documents, kept for its statement's columns.
  std::shared_ptr<TOdczytDokumentow> Odczyt;
  // The element each settled document is loaded into, kept with its
  // columns matched (null until the first settlement).
  std::shared_ptr<TDmTRVDokument> Rozliczany;
  // The element the contractors' texts are read with, loaded anew for each.
  std::shared_ptr<TDmTRVKontrahent> Kontrahent;
};

// The run's options as the settlement reads them.
struct TOpcjeRozliczenia {
  // Shop replicas (true) or head-office documents.
  bool Repliki = false;
  bool KontoZeSklepu = false;
  bool AdresZeSklepu = false;
  bool KontoUznawaneZReplik = false;
  // CBDataZPrzelewu and CBDataZDokumentu.
  bool DataZPrzelewu = false;
  bool DataZDokumentu = false;
  // DateTimePicker (the transfer's date) and DateTimePicker1 (the
  // settlement's date).
  TDateTime DataPrzelewu = 0;
  TDateTime DataRozliczenia = 0;
  // The run's day, the earliest date a transfer's payment carries.
  TDateTime DzienBiegu = 0;
  // The amount to pay in grosze of a head-office document (sklepId -1,
  // DokId) or a replica (SklepId, SklepDokId); false without one.
  std::function<bool(int sklepId, int dokId, Extended& kwota)> KwotaDoZaplaty;
  // When given, the amount to pay in grosze of a settled document taken
  // from the document as the settlement read it in its transaction (a
  // replica's pointer document), in place of KwotaDoZaplaty.
  std::function<bool(TDmTRVDokument* dokument, Extended& kwota)> KwotaDokumentu;
  // The payer map's entry of a shop, in the system's own text.
  TPobierzDanePlatnika DanePlatnika;
  // What the payment document of RozliczDokument says and where it stands:
  // the front of its text 17, its payment form, the contractor's texts it
  // takes, and whether the installation's default warehouse applies (else
  // always the settled document's).
  AnsiString Tekst17 = "Rozliczono w MultiCash, dokument nr.: ";
  int FormaPlat = 1;
  std::vector<unsigned char> TekstyKontrahenta{1, 2, 4, 6};
  bool MagazynDomyslny = true;
  // Shared by the settlements of one run; without it each settlement reads
  // for itself.
  std::shared_ptr<TPamiecRozliczenia> Pamiec;
};

// KwotaDoZaplaty over the amounts dialog's indexes: DokId -> double* and
// SklepId -> TVelPointerIndex* (SklepDokId -> double*). Not owned.
std::function<bool(int, int, Extended&)> KwotyZIndeksow(const TVelPointerIndex* kwotyDokumentow,
                                                        const TVelPointerIndex* kwotyReplik);

// The warehouse of a payment document: -1 for the settled document's own,
// also when the default names a warehouse that is gone.
int MagazynRozliczenia(TDmTRVWDWykazy* wykazy);

// The head-office contractor of shop contractor (sklepId, sklepKontrId); -1
// when SklepKontr has no row for the pair.
void PobierzKontrIdCentrali(TTRVBazaDanych* baza, int sklepId, int sklepKontrId, int& kontrId);

// Settles one document (sklepId -1: head-office DokId; else the replica
// SklepDokId) with a payment document dated data, for kwota in the currency
// unit (an invoice settles with a negative amount). Saves it in its own
// transaction; answers true. nrDok, when given, receives the settled
// document's number.
bool RozliczDokument(TDmTRVWDWykazy* wykazy, const TOpcjeRozliczenia& opcje, int sklepId, int dokId, TDateTime data,
                     Extended kwota, AnsiString* nrDok = nullptr);

// Settles every document of the set (dokumenty for head-office documents,
// repliki for replicas, as opcje.Repliki says) that belongs to contractor
// kontrId with one payment document; sklepId and sklepKontrId name the shop
// copy of the contractor whose texts it takes (-1, -1: the head-office
// contractor). Nothing is saved when no document belongs; rozliczone, when
// given, receives the settled numbers. With opcje.DataZPrzelewu the payment
// is dated dataPrzelewu, the date of the last transfer written for the
// documents; 0 (none given): the last settled document's due date (a
// replica's its shop copy's), or opcje.DataPrzelewu. Answers true.
bool RozliczDokumentyKontrahenta(TDmTRVWDWykazy* wykazy, const TOpcjeRozliczenia& opcje, int kontrId,
                                 const TVelSetOfIntegers* dokumenty, const TVelSetOfCoords* repliki, int sklepId,
                                 int sklepKontrId, std::vector<AnsiString>* rozliczone = nullptr,
                                 TDateTime dataPrzelewu = 0);

// The shop texts 122 to 126 of a payment document for a replica of shop
// sklepId (nothing unless opcje.Repliki and a shop option is on).
void UstawTekstySklepu(TDmTRVDokument* platnosc, const TOpcjeRozliczenia& opcje, int sklepId, int sklepKontrId);
