/*
 * Writes the order lines and books the payments for two ways of export. EksportujPojedynczo writes
 * an order per document and settles the written ones in a second pass; EksportujLaczac gathers the
 * documents by supplier, writes an order per gathered record and settles each supplier with one
 * payment. Both ask about the own account before the header line goes out, and both take their
 * amounts from KwotaOtwarta. Lines, questions and progress pass through the callbacks of
 * TZdarzeniaEksportu.
 */
#include "editions/pirrow/FmainEksport.h"

#include "contractors/Dtrvkont.h"
#include "documents/Dtrvdok.h"
#include "documents/Dtrvlirz.h"
#include "editions/pirrow/FmainZlecenie.h"
#include "export/FmainPojedynczo.h"
#include "qx7tools/Txftools.h"
#include "qx7tools/Velcont.h"

#include <algorithm>

namespace pirrow {

const char* const PrefiksRozliczenia = "Rozliczono w DefCom2000, dokument nr.: ";
const char* const PrefiksRozliczeniaKontrahenta = "Rozliczono w w DefCom2000, dokument nr.: ";

namespace {

const char* const FazaEksportu = "Eksport zobowiązań do Systemu DefCom 2000";

bool Zawiera(const std::vector<int>& lista, int wartosc) {
  return std::find(lista.begin(), lista.end(), wartosc) != lista.end();
}

// The returned question keeps a reference to z, so it must not outlive the events object. Without
// a Pytaj callback the answer counts as No.
TPytanie Pytanie(const TZdarzeniaEksportu& z) {
  return [&z](const AnsiString& tekst) { return z.Pytaj && z.Pytaj(tekst); };
}

AnsiString KontoOdbiorcy(TDmTRVKontrahent* dostawca) {
  AnsiString konto, reszta;
  RozbijKonto(dostawca->GetKonto(), konto, reszta);
  return konto;
}

}  // namespace

// A positive result is an amount to be ordered. DoZaplaty −130, Zaplacono −30 and Kwota12 0 give
// −30 + 0 + 130 = 100; the settlements use the same amount negated, −100.
Extended KwotaOtwarta(TDmTRVDokument* dokument) {
  return TxfTools::Round(dokument->GetZaplacono() + dokument->GetKwota12() - dokument->GetDoZaplaty(), 4);
}

bool SprawdzKontoFirmy(const AnsiString& konto, const TZdarzeniaEksportu& z) {
  if (CzyPoprawneNRB(konto)) return true;
  const TPytanie pytaj = Pytanie(z);
  // The question is whether to stop, so Yes has to come back as false, and hence the negation.
  if (konto.size() == 26) return !pytaj("Nieprawidłowe konto firmy: " + konto + "\r\nCzy przerwać?");
  return ::SprawdzKontoFirmy(konto, pytaj);
}

bool SprawdzKontoKontrahenta(const AnsiString& nazwa, const AnsiString& konto, const TZdarzeniaEksportu& z) {
  return ::SprawdzKontoKontrahenta(nazwa, konto, konto, Pytanie(z));
}

bool RozliczDokument(TDmTRVWDWykazy* wykazy, int dokId, Extended kwota, TDateTime data) {
  nesko::RozliczJedenDokument(wykazy, dokId, kwota, data, PrefiksRozliczenia, 1);
  return true;
}

// Builds one payment in memory, adds a row for each matching document and saves once after the
// loop. Two documents with open amounts of 100 and 50 give rows of −100 and −50 and a suma of
// −150, so the payment gets direction 1.
bool RozliczDokumentyKontrahenta(TDmTRVWDWykazy* wykazy, int kontrId, const TVelSetOfIntegers* dokumenty,
                                 TDateTime data, const std::vector<int>& pominieci,
                                 std::vector<AnsiString>* rozliczone) {
  auto platnosc = MakeDataModule<TDmTRVDokument>(nullptr, wykazy);
  auto dokument = MakeDataModule<TDmTRVDokument>(nullptr, wykazy);
  if (kontrId >= 0) {
    auto dostawca = MakeDataModule<TDmTRVKontrahent>(nullptr, wykazy);
    dostawca->Wczytaj(kontrId);
    for (unsigned char znaczenie : {1, 2, 4})
      platnosc->SetTekst(static_cast<std::int8_t>(znaczenie), dostawca->GetTekstDok(znaczenie));
  }
  platnosc->SetTypDok(51);
  platnosc->SetData(data);
  platnosc->SetFormaPlat(1);
  platnosc->SetOpcja2(1);
  platnosc->SetKontrId(kontrId);
  Extended suma = 0;
  int wiersze = 0;
  std::vector<AnsiString> numery;
  TDmTRVListaDokumentowRozliczanych* rozliczane = platnosc->GetRozliczane();
  const int ilosc = dokumenty ? dokumenty->GetCount() : 0;
  for (int i = 0; i < ilosc; ++i) {
    dokument->Wczytaj(dokumenty->GetValues(i));
    // A supplier among pominieci gets no row at all, so the payment is dropped unsaved below.
    if (dokument->GetKontrId() != kontrId || Zawiera(pominieci, kontrId)) continue;
    rozliczane->DodajWiersz(dokument->GetId(), dokument.get());
    // The row settings further down act on the current row, so the index moves to the new one
    // first. wiersze counts the rows added, not the position in the set, which also holds other
    // suppliers' documents.
    rozliczane->UstawIndeks(wiersze++);
    const AnsiString nrDok = dokument->GetNrDok();
    numery.push_back(nrDok);
    const AnsiString tekst17 = platnosc->GetTekst(17);
    // For documents A and B text 17 ends as the prefix followed by "A, B", and text 18 as "A, B"
    // alone. An empty text marks the first document.
    platnosc->SetTekst(17, tekst17.empty() ? PrefiksRozliczeniaKontrahenta + nrDok : tekst17 + ", " + nrDok);
    const AnsiString tekst18 = platnosc->GetTekst(18);
    platnosc->SetTekst(18, tekst18.empty() ? nrDok : tekst18 + ", " + nrDok);
    // Set again for each row, so the payment keeps the MagId of the last matching document.
    platnosc->SetMagId(dokument->GetMagId());
    const Extended kwota = TxfTools::Round(-KwotaOtwarta(dokument.get()), 2);
    suma += kwota;
    rozliczane->SetRozliczenie(kwota);
    // Adds the value read back from the row, so the payment's total follows what the row holds.
    platnosc->SetZaplacono(TxfTools::Round(platnosc->GetZaplacono() + rozliczane->GetRozliczenie(), 2));
  }
  if (rozliczane->GetIlosc() > 0) {
    platnosc->SetKierunek(suma > 0 ? 0 : 1);
    platnosc->Zapisz();
    // The numbers are handed over after the save, so a payment that fails to save reports none.
    if (rozliczone) rozliczone->insert(rozliczone->end(), numery.begin(), numery.end());
  }
  return true;
}

void EksportujPojedynczo(const TOpcjeEksportu& o, const TZdarzeniaEksportu& z) {
  const int ilosc = o.Dokumenty ? o.Dokumenty->GetCount() : 0;
  if (ilosc == 0) return;
  if (!SprawdzKontoFirmy(o.KontoFirmy, z)) Abort();
  const TDateTime dzis = Date();
  auto dostawca = MakeDataModule<TDmTRVKontrahent>(nullptr, o.Wykazy);
  auto dokument = MakeDataModule<TDmTRVDokument>(nullptr, o.Wykazy);
  // Suppliers whose account the user accepted in this run, and the
  // documents whose order was written.
  std::vector<int> przyjeci;
  // Runs parallel to the positions in o.Dokumenty. A document skipped in the first pass keeps
  // false and is not settled in the second.
  std::vector<bool> zapisane(ilosc, false);
  {
    nesko::TPostep postep(z, FazaEksportu, ilosc);
    z.ZapiszLinie(NaglowekPliku);
    for (int i = 0; i < ilosc; ++i) {
      postep.Krok(i);
      dokument->Wczytaj(o.Dokumenty->GetValues(i));
      dostawca->Wczytaj(dokument->GetKontrId());
      const Extended kwota = KwotaOtwarta(dokument.get());
      if (kwota < 0) continue;
      const AnsiString konto = KontoOdbiorcy(dostawca.get());
      const int kontrId = dostawca->GetId();
      // An accepted supplier is not asked about again in this run. A refused one is not
      // remembered, so the question returns with its next document.
      if (!CzyPoprawneNRB(konto) && !Zawiera(przyjeci, kontrId)) {
        if (!SprawdzKontoKontrahenta(dostawca->GetNazwa(), konto, z)) continue;
        przyjeci.push_back(kontrId);
      }
      z.ZapiszLinie(LiniaZlecenia(nesko::DataPlatnosci(dokument.get(), o.DataZDokumentu, o.DataPrzelewu), kwota,
                                  o.KontoFirmy, konto, dokument->GetNrDok(), o.KodZrodlowy, o.KodDocelowy));
      zapisane[i] = true;
    }
  }
  if (!o.Rozliczaj) return;
  nesko::TPostep postep(z, "Rozliczanie dokumentów", ilosc);
  for (int i = 0; i < ilosc; ++i) {
    postep.Krok(i);
    if (!zapisane[i]) continue;
    dokument->Wczytaj(o.Dokumenty->GetValues(i));
    // The document is loaded and its amount worked out afresh, as the module has since held other
    // documents and earlier settlements have been saved. An order of 130 is settled with −130.
    const Extended kwota = KwotaOtwarta(dokument.get());
    if (kwota < 0) continue;
    RozliczDokument(o.Wykazy, dokument->GetId(), -kwota, dzis);
    if (z.Rozliczono) z.Rozliczono(dokument->GetNrDok());
  }
}

void EksportujLaczac(const TOpcjeEksportu& o, const TZdarzeniaEksportu& z) {
  if (!SprawdzKontoFirmy(o.KontoFirmy, z)) Abort();
  const int ilosc = o.Dokumenty ? o.Dokumenty->GetCount() : 0;
  if (ilosc == 0) return;
  const TDateTime dzis = Date();
  auto dostawca = MakeDataModule<TDmTRVKontrahent>(nullptr, o.Wykazy);
  auto dokument = MakeDataModule<TDmTRVDokument>(nullptr, o.Wykazy);
  std::vector<nesko::TRekordLaczenia> rekordy;
  {
    nesko::TPostep postep(z, "Łączenie zobowiązań", ilosc);
    z.ZapiszLinie(NaglowekPliku);
    for (int i = 0; i < ilosc; ++i) {
      postep.Krok(i);
      dokument->Wczytaj(o.Dokumenty->GetValues(i));
      // No order can be written in this loop, since a supplier's total is known only after the
      // last document.
      nesko::DodajDoRekordow(rekordy, dokument->GetKontrId(), KwotaOtwarta(dokument.get()), dokument->GetNrDok(),
                             nesko::DataPlatnosci(dokument.get(), o.DataZDokumentu, o.DataPrzelewu));
    }
  }
  // Suppliers not to be settled: a total below 0 or an account refused.
  std::vector<int> pominieci;
  {
    nesko::TPostep postep(z, FazaEksportu, static_cast<int>(rekordy.size()));
    for (size_t k = 0; k < rekordy.size(); ++k) {
      postep.Krok(static_cast<int>(k));
      const nesko::TRekordLaczenia& r = rekordy[k];
      dostawca->Wczytaj(r.KontrId);
      // Rounding comes before the sign test: a total of −0.004 becomes 0 and is not refused as
      // negative.
      const Extended suma = TxfTools::Round(r.Suma, 2);
      if (suma < 0) {
        pominieci.push_back(r.KontrId);
        if (z.Komunikat) z.Komunikat(nesko::KomunikatSumyUjemnej(dostawca->GetNazwa()));
        continue;
      }
      const AnsiString konto = KontoOdbiorcy(dostawca.get());
      if (!SprawdzKontoKontrahenta(dostawca->GetNazwa(), konto, z)) {
        pominieci.push_back(r.KontrId);
        continue;
      }
      z.ZapiszLinie(LiniaZlecenia(r.Data, suma, o.KontoFirmy, konto, r.Tytul, o.KodZrodlowy, o.KodDocelowy));
    }
  }
  if (!o.Rozliczaj) return;
  nesko::TPostep postep(z, "Rozliczanie dokumentów", static_cast<int>(rekordy.size()));
  for (size_t k = 0; k < rekordy.size(); ++k) {
    postep.Krok(static_cast<int>(k));
    std::vector<AnsiString> rozliczone;
    // Refused suppliers pass through here as well; pominieci makes the call add no rows and leave
    // rozliczone empty.
    RozliczDokumentyKontrahenta(o.Wykazy, rekordy[k].KontrId, o.Dokumenty, dzis, pominieci, &rozliczone);
    if (z.Rozliczono)
      for (const AnsiString& nr : rozliczone) z.Rozliczono(nr);
  }
}

}  // namespace pirrow
