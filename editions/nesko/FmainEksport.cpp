/*
 * Runs the exports in two stages: transfer lines go out through the caller's callbacks first, and
 * only then are the documents loaded again and settled one by one. A stop or an error while lines
 * are being written therefore leaves every document unsettled, whereas one during settlement keeps
 * the payments already saved. DodajDoRekordow gathers the combined export's totals per supplier,
 * and suppliers with a negative total are remembered so that the settlement passes them by.
 * ZapiszLinie must be set, as it is called without a test; the progress, message and stop
 * callbacks may be empty.
 */
#include "editions/nesko/FmainEksport.h"

#include "contractors/Dtrvkont.h"
#include "documents/Dtrvdok.h"
#include "documents/Dtrvlirz.h"
#include "editions/nesko/FmainPrzelew.h"
#include "qx7tools/Txftools.h"
#include "qx7tools/Velcont.h"
#include "vcl/core/Utf8.h"

#include <algorithm>

namespace u8 = vcl::utf8;

namespace nesko {

const char* const PrefiksRozliczenia = "Rozliczono w Nesko, dokument nr.: ";

// Keeps a reference to the callbacks, not a copy, so z must outlive this object.
TPostep::TPostep(const TZdarzeniaEksportu& z, const AnsiString& faza, int ilosc) : z_(z), ilosc_(ilosc) {
  if (z_.Faza) z_.Faza(faza);
}

void TPostep::Krok(int i) {
  // Abort leaves the whole operation by an exception, so the callers need no result to check.
  if (z_.CzyPrzerwano && z_.CzyPrzerwano()) Abort();
  if (ilosc_ <= 0) return;
  // Counts the item about to start: with 3 items the steps show 33, 66 and 100. With 300 items the
  // first two give 0, which equals the initial ostatni_ and is not reported.
  const int procent = (i + 1) * 100 / ilosc_;
  if (procent == ostatni_) return;
  ostatni_ = procent;
  if (z_.Procent) z_.Procent(procent);
}

TDateTime DataPlatnosci(TDmTRVDokument* dokument, bool zDokumentu, TDateTime dataPrzelewu) {
  if (!zDokumentu) return dataPrzelewu;
  const int typ = dokument->GetTypDok();
  // The payment term is added to either date: DataDod of 1 March with a term of 14 gives 15 March.
  return (typ == 31 || typ == 32 ? dokument->GetDataDod() : dokument->GetData()) + dokument->GetTerminPlat();
}

AnsiString RozliczJedenDokument(TDmTRVWDWykazy* wykazy, int dokId, Extended kwota, TDateTime data,
                                const AnsiString& prefiks, int formaPlat) {
  auto platnosc = MakeDataModule<TDmTRVDokument>(nullptr, wykazy);
  auto rozliczany = MakeDataModule<TDmTRVDokument>(nullptr, wykazy);
  rozliczany->Wczytaj(dokId);
  // Rounded before the direction is chosen, so 0.004 becomes 0 and takes direction 1.
  kwota = TxfTools::Round(kwota, 2);

  platnosc->SetTypDok(51);
  platnosc->SetData(data);
  TDmTRVListaDokumentowRozliczanych* rozliczane = platnosc->GetRozliczane();
  rozliczane->DodajWiersz(dokId, rozliczany.get());
  // The new row is made current before its number is read and its amount is set.
  rozliczane->UstawIndeks(0);
  const AnsiString nrDok = rozliczane->GetNrDok();
  platnosc->SetTekst(17, prefiks + nrDok);
  platnosc->SetTekst(18, nrDok);
  platnosc->SetMagId(rozliczany->GetMagId());
  platnosc->SetFormaPlat(formaPlat);
  platnosc->SetOpcja2(1);
  rozliczane->SetRozliczenie(kwota);
  platnosc->SetZaplacono(kwota);
  // The sign of kwota carries the direction. Rozlicz passes the open amount negated, so an
  // obligation of 60 arrives as -60 and gets direction 1.
  platnosc->SetKierunek(kwota > 0 ? 0 : 1);

  const int kontrId = rozliczany->GetKontrId();
  platnosc->SetKontrId(kontrId);
  // A negative id means no supplier; the payment is then saved without the supplier's texts.
  if (kontrId >= 0) {
    auto dostawca = MakeDataModule<TDmTRVKontrahent>(nullptr, wykazy);
    dostawca->Wczytaj(kontrId);
    for (unsigned char znaczenie : {1, 2, 4})
      platnosc->SetTekst(static_cast<std::int8_t>(znaczenie), dostawca->GetTekstDok(znaczenie));
  }
  platnosc->Zapisz();
  return nrDok;
}

void DodajDoRekordow(std::vector<TRekordLaczenia>& rekordy, int kontrId, Extended kwota, const AnsiString& nrDok,
                     TDateTime data) {
  // A linear search keeps the suppliers in the order they first occur, which is also the order of
  // the lines in the file.
  auto r = std::find_if(rekordy.begin(), rekordy.end(), [kontrId](const TRekordLaczenia& x) {
    return x.KontrId == kontrId;
  });
  if (r == rekordy.end()) {
    // The values follow the field order of TRekordLaczenia; reordering its fields breaks this.
    rekordy.push_back({kwota, nrDok, data, kontrId});
    return;
  }
  r->Suma += kwota;
  r->Tytul = Trim(r->Tytul);
  // The length is tested before appending, so the title can pass the limit for a moment: 135
  // characters and ", FV/12" make 142, cut to 140 below. Later numbers are then left out, but
  // their amounts still count in Suma.
  if (u8::Length(r->Tytul) < MaksDlugoscTytulu) r->Tytul += ", " + nrDok;
  r->Tytul = u8::Left(r->Tytul, MaksDlugoscTytulu);
  r->Data = data;
}

AnsiString KomunikatSumyUjemnej(const AnsiString& nazwaDostawcy) {
  return "Suma płatności wybranych faktur dostawcy:\n" + u8::Left(nazwaDostawcy, 70) +
         "\njest ujemna. Faktury nie zostaną wysłane.";
}

Extended KwotaOtwarta(TDmTRVDokument* dokument) {
  // Obligations come out positive when DoZaplaty lies below Zaplacono: -40 paid of -100 gives -40
  // - (-100) = 60. Rounding to 4 places removes floating-point residue before the callers compare
  // with 0.
  return TxfTools::Round(dokument->GetZaplacono() - dokument->GetDoZaplaty(), 4);
}

bool RozliczDokument(TDmTRVWDWykazy* wykazy, int dokId, Extended kwota, TDateTime data) {
  RozliczJedenDokument(wykazy, dokId, kwota, data, PrefiksRozliczenia, 4);
  return true;
}

namespace {

const char* const FazaEksportu = "Eksport zobowiązań do Nesko";

// Fills what depends on the supplier and the options; Kwota, Tytul and Data are left to the
// caller.
TPrzelew PrzelewDo(TDmTRVKontrahent* dostawca, const TOpcjeEksportu& o) {
  TPrzelew p;
  p.KontoFirmy = o.KontoFirmy;
  p.KontoOdbiorcy = KontoZTekstu(dostawca->GetKonto());
  p.Nazwa = dostawca->GetNazwa();
  p.Miasto = dostawca->GetMiasto();
  p.Ulica = dostawca->GetUlica();
  p.Kod = dostawca->GetKod();
  p.TypPrzelewu = o.TypPrzelewu;
  return p;
}

TDateTime DataRozliczenia(TDmTRVDokument* dokument, const TOpcjeEksportu& o) {
  return o.DataZPrzelewu ? DataPlatnosci(dokument, o.DataZDokumentu, o.DataPrzelewu) : o.DataRozliczenia;
}

void Rozlicz(TDmTRVDokument* dokument, const TOpcjeEksportu& o, const TZdarzeniaEksportu& z) {
  const int dokId = dokument->GetId();
  // The minus turns the open amount into the sign RozliczJedenDokument expects.
  RozliczDokument(o.Wykazy, dokId, -KwotaOtwarta(dokument), DataRozliczenia(dokument, o));
  if (z.Rozliczono) z.Rozliczono(dokument->GetNrDok());
}

}  // namespace

void EksportujPojedynczo(const TOpcjeEksportu& o, const TZdarzeniaEksportu& z) {
  const int ilosc = o.Dokumenty ? o.Dokumenty->GetCount() : 0;
  if (ilosc == 0) return;
  auto dostawca = MakeDataModule<TDmTRVKontrahent>(nullptr, o.Wykazy);
  auto dokument = MakeDataModule<TDmTRVDokument>(nullptr, o.Wykazy);
  {
    TPostep postep(z, FazaEksportu, ilosc);
    z.ZapiszLinie(NaglowekPliku);
    for (int i = 0; i < ilosc; ++i) {
      postep.Krok(i);
      dokument->Wczytaj(o.Dokumenty->GetValues(i));
      dostawca->Wczytaj(dokument->GetKontrId());
      const Extended kwota = KwotaOtwarta(dokument.get());
      // An open amount of exactly 0 still gets a line. The settlement loop below uses the same
      // limit, so both must change together.
      if (kwota < 0) continue;
      TPrzelew p = PrzelewDo(dostawca.get(), o);
      p.Kwota = kwota;
      p.Tytul = TytulDokumentu(dokument->GetNrDok());
      p.Data = DataPlatnosci(dokument.get(), o.DataZDokumentu, o.DataPrzelewu);
      z.ZapiszLinie(LiniaPrzelewu(p, o.KodZrodlowy, o.KodDocelowy));
    }
  }
  if (!o.Rozliczaj) return;
  TPostep postep(z, "Rozliczanie wysłanych dokumentów", ilosc);
  for (int i = 0; i < ilosc; ++i) {
    postep.Krok(i);
    dokument->Wczytaj(o.Dokumenty->GetValues(i));
    if (KwotaOtwarta(dokument.get()) >= 0) Rozlicz(dokument.get(), o, z);
  }
}

void EksportujLaczac(const TOpcjeEksportu& o, const TZdarzeniaEksportu& z) {
  const int ilosc = o.Dokumenty ? o.Dokumenty->GetCount() : 0;
  if (ilosc == 0) return;
  auto dostawca = MakeDataModule<TDmTRVKontrahent>(nullptr, o.Wykazy);
  auto dokument = MakeDataModule<TDmTRVDokument>(nullptr, o.Wykazy);
  std::vector<TRekordLaczenia> rekordy;
  {
    TPostep postep(z, "Łączenie zobowiązań", ilosc);
    z.ZapiszLinie(NaglowekPliku);
    for (int i = 0; i < ilosc; ++i) {
      postep.Krok(i);
      dokument->Wczytaj(o.Dokumenty->GetValues(i));
      // Summed in grosze, negative documents included: 100.00 and -20.50 give 10000 - 2050 = 7950,
      // written later as 79.50.
      DodajDoRekordow(rekordy, dokument->GetKontrId(), KwotaOtwarta(dokument.get()) * 100,
                      dokument->GetNrDok(), DataPlatnosci(dokument.get(), o.DataZDokumentu, o.DataPrzelewu));
    }
  }
  // Suppliers whose total is below 0: neither written nor settled.
  std::vector<int> ujemni;
  {
    TPostep postep(z, FazaEksportu, static_cast<int>(rekordy.size()));
    for (size_t k = 0; k < rekordy.size(); ++k) {
      postep.Krok(static_cast<int>(k));
      const TRekordLaczenia& r = rekordy[k];
      dostawca->Wczytaj(r.KontrId);
      // Rounded before the sign test, so a tiny negative residue of a sum that is really 0 does
      // not reject the supplier.
      const Extended suma = TxfTools::Round(r.Suma, 2);
      if (suma < 0) {
        ujemni.push_back(r.KontrId);
        if (z.Komunikat) z.Komunikat(KomunikatSumyUjemnej(dostawca->GetNazwa()));
        continue;
      }
      TPrzelew p = PrzelewDo(dostawca.get(), o);
      p.Kwota = suma / 100;
      p.Tytul = r.Tytul;
      p.Data = r.Data;
      z.ZapiszLinie(LiniaPrzelewu(p, o.KodZrodlowy, o.KodDocelowy));
    }
  }
  if (!o.Rozliczaj) return;
  TPostep postep(z, "Rozliczanie dokumentów", ilosc);
  for (int i = 0; i < ilosc; ++i) {
    postep.Krok(i);
    dokument->Wczytaj(o.Dokumenty->GetValues(i));
    // The supplier's total decides, not the single document: a negative document inside an
    // accepted total is settled too, with direction 0, because it lowered the transfer.
    if (std::find(ujemni.begin(), ujemni.end(), dokument->GetKontrId()) == ujemni.end())
      Rozlicz(dokument.get(), o, z);
  }
}

}  // namespace nesko
