/*
 * Turns the chosen head-office documents into per-contractor lists of payment records in whole
 * grosze, with the rounding, range, date and progress helpers for it. The gathering reads each
 * document once in selection order, then deals the records out by contractor and sorts them. Until
 * a list takes a record, a unique_ptr holds it, so a stop while reading frees what was gathered.
 */
#include "export/Cpelt1Lista.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "documents/Dtrvdok.h"
#include "export/Cpelt1Platnik.h"
#include "framework/Ftrvprgr.h"
#include "qx7tools/Txftools.h"
#include "qx7tools/Velcont.h"

#include <memory>

TListaDokumentow::~TListaDokumentow() { Zwolnij(); }

// The records go before Clear, while their pointers can still be reached. A list made by grouping
// only forgets its pointers; deleting there would free the same records twice.
void TListaDokumentow::Zwolnij() {
  if (!ZGrupowania)
    for (int i = 0; i < GetCount(); ++i) delete GetRekord(i);
  Clear();
}

namespace {
int Znak(Extended roznica) { return roznica > 0 ? 1 : (roznica < 0 ? -1 : 0); }
}  // namespace

Extended CaleGrosze(Extended grosze) { return TxfTools::Round(grosze, 0); }

// The inner rounding settles the amount to two decimals and the outer one removes any fraction the
// multiplication brings: 2.345 becomes 2.35, then 235.
Extended GroszeKwoty(Extended zlote) { return CaleGrosze(TxfTools::Round(zlote, 2) * 100); }

Extended KwotaDoGrosza(Extended zlote) { return TxfTools::Round(GroszeKwoty(zlote) / 100, 2); }

void SprawdzKwotePrzelewu(Extended grosze) {
  // The limit is tested on the absolute value, so it binds corrections as well as invoices;
  // infinity and NaN fall through to the exception.
  if (std::isfinite(static_cast<double>(grosze)) && std::fabs(grosze) <= MaksGroszyPrzelewu + 0.5L) return;
  char tekst[64];
  // Below 1e30 grosze the plain notation needs at most some 33 characters and fits the buffer;
  // larger or non-finite values take the short exponent form.
  if (std::isfinite(static_cast<double>(grosze)) && std::fabs(grosze) < 1e30L)
    std::snprintf(tekst, sizeof tekst, "%.2Lf", grosze / 100);
  else
    std::snprintf(tekst, sizeof tekst, "%.3Lg", grosze / 100);
  throw Exception(AnsiString("Kwota przelewu ") + tekst + " przekracza zakres pola kwoty w pliku banku.");
}

int PorownajKwotyRosnaco(void* a, void* b) {
  return Znak(static_cast<TRekordPomocniczy*>(a)->Kwota - static_cast<TRekordPomocniczy*>(b)->Kwota);
}

int PorownajKwotyMalejaco(void* a, void* b) {
  return Znak(static_cast<TRekordPomocniczy*>(b)->Kwota - static_cast<TRekordPomocniczy*>(a)->Kwota);
}

TPostepGromadzenia::TPostepGromadzenia(TFmTRVProgress* okno, int ilosc, int przebiegi)
    : okno_(okno), ilosc_(ilosc), przebiegi_(std::max(przebiegi, 1)) {
  if (!okno_) return;
  okno_->UstawTekst1("Gromadzenie i porządkowanie danych");
  okno_->UstawProcent(0);
}

void TPostepGromadzenia::Sprawdz() const {
  if (okno_ && okno_->CzyPrzerwano()) Abort();
}

void TPostepGromadzenia::Nastepny() {
  // Asked before every document: a stop is taken within one read.
  Sprawdz();
  ++zrobione_;
  const int razem = ilosc_ * przebiegi_;
  // The product is made in long long so that a large count times 100 cannot overflow an int. The
  // first of 40 documents in one pass gives 100 / 40, so 2 percent.
  const int procent = razem > 0 ? static_cast<int>(static_cast<long long>(zrobione_) * 100 / razem) : 100;
  // With 200 documents the first one still gives 0, equal to the starting ostatni_, so the window
  // is first updated at the second.
  if (procent == ostatni_ || !okno_) return;
  ostatni_ = procent;
  okno_->UstawProcent(procent);
  // Brings the count back into one pass: with 40 documents counted twice, step 41 shows document 1
  // again while the percent stands at 51.
  const int dokument = ilosc_ > 0 ? (zrobione_ - 1) % ilosc_ + 1 : zrobione_;
  okno_->UstawTekst2("dokument " + IntToStr(dokument) + " z " + IntToStr(ilosc_));
}

TDateTime DataPlatnosciDokumentu(int typDok, TDateTime data, TDateTime dataDod, int terminPlat) {
  return (typDok == 31 || typDok == 32 ? dataDod : data) + terminPlat;
}

// DateOf drops the hour of the run: at 14:30 a payment dated midnight of the same day stays as it
// is instead of moving to 14:30.
TDateTime DataWBiegu(TDateTime data, TDateTime dzienBiegu) { return std::max(data, DateOf(dzienBiegu)); }

void GromadzDokumentyCentrali(TDmTRVWDWykazy* wykazy, TFmTRVProgress* okno, const TVelSetOfIntegers& wybrane,
                              const TVelPointerIndex* kwoty, const TOpcjeGromadzenia& opcje,
                              TVelSetOfIntegers& kontrahenci, std::vector<TListaDokumentow*>& faktury,
                              std::vector<TListaDokumentow*>& korekty) {
  const int ilosc = wybrane.GetCount();
  TPostepGromadzenia postep(okno, ilosc);
  // One document object is reloaded for each id, so everything needed later is copied into the
  // record before the next read.
  auto dok = MakeDataModule<TDmTRVDokument>(nullptr, wykazy);
  dok->Nowy();
  // Each chosen document read once: its contractor, by its position in the
  // set, and its record (none without an amount to pay).
  kontrahenci.Clear();
  std::vector<int> kontrahenciDokumentow;
  std::vector<std::unique_ptr<TRekordPomocniczy>> rekordy;
  kontrahenciDokumentow.reserve(ilosc);
  rekordy.reserve(ilosc);
  for (int j = 0; j < ilosc; ++j) {
    postep.Nastepny();
    dok->Wczytaj(wybrane.GetValues(j));
    kontrahenciDokumentow.push_back(dok->GetKontrId());
    kontrahenci.Add(dok->GetKontrId());
    // The slot is added before the amount is looked up, so rekordy[j] and kontrahenciDokumentow[j]
    // describe the same document even when it is left out. Its contractor is already in the set
    // and may therefore end with two empty lists.
    std::unique_ptr<TRekordPomocniczy>& rekord = rekordy.emplace_back();
    void* kwota = nullptr;
    if (!kwoty || !kwoty->Contains(dok->GetId(), kwota) || !kwota) continue;
    rekord = std::make_unique<TRekordPomocniczy>();
    rekord->Kwota = CaleGrosze(*static_cast<double*>(kwota));
    rekord->KontrId = dok->GetKontrId();
    rekord->DokId = dok->GetId();
    rekord->DataPlatnosci = DataWBiegu(opcje.DataZDokumentu ? DataPlatnosciDokumentu(dok->GetTypDok(), dok->GetData(),
                                                                                      dok->GetDataDod(),
                                                                                      dok->GetTerminPlat())
                                                            : opcje.DataPrzelewu,
                                       opcje.DzienBiegu);
    rekord->NrDok = dok->GetNrDok();
    rekord->Tytul = opcje.Tytul ? opcje.Tytul(dok.get()) : rekord->NrDok;
    OczyscTekstPola(rekord->Tytul);
  }
  // This drops only the pointers; lists from an earlier run must have been freed by the caller.
  faktury.clear();
  korekty.clear();
  // Both lists are appended once per contractor, so index k means the same contractor in
  // kontrahenci, faktury and korekty.
  for (int k = 0; k < kontrahenci.GetCount(); ++k) {
    const int kontrId = kontrahenci.GetValues(k);
    faktury.push_back(new TListaDokumentow);
    korekty.push_back(new TListaDokumentow);
    for (int j = 0; j < ilosc; ++j) {
      if (kontrahenciDokumentow[j] != kontrId) continue;
      // A stop here leaves the lists partly filled for the caller to free, while rekordy frees the
      // records not yet dealt out.
      postep.Sprawdz();
      if (!rekordy[j]) continue;
      TRekordPomocniczy* r = rekordy[j].release();
      (r->Kwota > 0 ? faktury : korekty).back()->Add(r);
    }
  }
  // Sorting waits until all records are dealt out. Invoices of 200 and 500 become 500, 200;
  // corrections of -100 and -300 become -300, -100, so the largest reduction comes first.
  for (TListaDokumentow* l : faktury) l->Sort(PorownajKwotyMalejaco);
  for (TListaDokumentow* l : korekty) l->Sort(PorownajKwotyRosnaco);
}
