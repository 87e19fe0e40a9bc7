#include "export/FmainRozlicz.h"

#include "contractors/Dtrvkont.h"
#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "documents/Dtrvdok.h"
#include "documents/Dtrvlidk.h"
#include "documents/Dtrvlirz.h"
#include "documents/Dtrvodcz.h"
#include "framework/Ftrvprot.h"
#include "export/Cpelt1Lista.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Txftools.h"
#include "qx7tools/Velcont.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/Utf8.h"

#include <cmath>
#include <memory>

namespace {

// The contractor's texts of the given meanings: of the shop's copy of the
// contractor when zeSklepu, else of contractor kontrId (whose read also
// gives the settled rows their contractor columns); read once per run into
// pamiec.
std::map<unsigned char, AnsiString>& TekstyKontrahenta(TDmTRVWDWykazy* wykazy, bool zeSklepu, int sklepId,
                                                       int sklepKontrId, int kontrId,
                                                       const std::vector<unsigned char>& znaczenia,
                                                       TPamiecRozliczenia& pamiec) {
  const std::pair<int, int> klucz = zeSklepu ? std::pair{sklepId, sklepKontrId} : std::pair{-1, kontrId};
  auto& teksty = pamiec.TekstyKontrahentow[klucz];
  bool brakuje = false;
  for (unsigned char znaczenie : znaczenia) brakuje = brakuje || !teksty.count(znaczenie);
  if (brakuje) {
    if (!pamiec.Kontrahent) pamiec.Kontrahent = MakeDataModule<TDmTRVKontrahent>(nullptr, wykazy);
    TDmTRVKontrahent* kontrahent = pamiec.Kontrahent.get();
    if (zeSklepu) {
      kontrahent->WczytajKopie(sklepId, sklepKontrId, false);
    } else {
      kontrahent->Wczytaj(kontrId);
      // The settled rows' contractor columns from the same read.
      if (pamiec.Kolumny && !pamiec.Kolumny->Kontrahenci.count(kontrId))
        pamiec.Kolumny->Kontrahenci.emplace(
            kontrId, TPamiecKolumnDokumentu::Kontrahent{true, kontrahent->GetNazwa(), kontrahent->GetSkrot(),
                                                        kontrahent->GetStaly()});
    }
    for (unsigned char znaczenie : znaczenia) teksty[znaczenie] = kontrahent->GetTekstDok(znaczenie);
  }
  return teksty;
}

// Those texts on a payment document.
void UstawTekstyKontrahenta(TDmTRVWDWykazy* wykazy, TDmTRVDokument* platnosc, bool zeSklepu, int sklepId,
                            int sklepKontrId, int kontrId, const std::vector<unsigned char>& znaczenia,
                            TPamiecRozliczenia& pamiec) {
  auto& teksty = TekstyKontrahenta(wykazy, zeSklepu, sklepId, sklepKontrId, kontrId, znaczenia, pamiec);
  for (unsigned char znaczenie : znaczenia)
    platnosc->SetTekst(static_cast<std::int8_t>(znaczenie), teksty[znaczenie]);
}

std::shared_ptr<TPamiecRozliczenia> PamiecRuchu(const TOpcjeRozliczenia& opcje) {
  return opcje.Pamiec ? opcje.Pamiec : std::make_shared<TPamiecRozliczenia>();
}

// The run's element for the settled documents; each settlement loads it
// anew inside its transaction.
TDmTRVDokument* Rozliczany(TDmTRVWDWykazy* wykazy, TPamiecRozliczenia& pamiec) {
  if (!pamiec.Rozliczany) pamiec.Rozliczany = MakeDataModule<TDmTRVDokument>(nullptr, wykazy);
  return pamiec.Rozliczany.get();
}

// Loads into w the head-office pointer document of the replica loaded in w;
// answers the replica's shop contractor and head-office contractor.
void WczytajWskaznikowy(TDmTRVWDWykazy* wykazy, TDmTRVDokument* w, int& sklepKontrId, int& kontrId) {
  const int wskaznikowy = w->DokumentWskaznikowy(false);
  int sklepId = -1, sklepDokId = -1;
  ZnajdzReplikeDokumentu(wykazy, sklepId, sklepDokId, sklepKontrId, kontrId, wskaznikowy, true);
  w->Wczytaj(wskaznikowy);
}

bool CzyOpcjeSklepu(const TOpcjeRozliczenia& opcje) {
  return opcje.KontoZeSklepu || opcje.AdresZeSklepu || opcje.KontoUznawaneZReplik;
}

// Another program may have settled the document since this run read what
// it would pay: read inside the settlement's transaction, the document must
// still have the amount open, or nothing is settled and the run hears why.
// An amount against the document's own sign (the amounts dialog takes
// either) takes back from what it paid, never pays it past its due amount.
void SprawdzOtwarte(TDmTRVDokument* w, Extended rozliczenie) {
  // Compared in whole grosze, never as floating sums.
  const Extended grosze = GroszeKwoty(rozliczenie);
  if (grosze == 0) return;
  const Extended doZaplaty = TxfTools::Round(w->GetDoZaplaty(), 2);
  const Extended groszeDoZaplaty = GroszeKwoty(doZaplaty);
  if (groszeDoZaplaty != 0 && (grosze < 0) != (groszeDoZaplaty < 0)) return;
  const Extended po = GroszeKwoty(w->GetZaplacono() + rozliczenie);
  if (grosze < 0 ? po >= GroszeKwoty(doZaplaty) : po <= GroszeKwoty(doZaplaty)) return;
  throw Exception("Dokument " + w->GetNrDok() + " rozliczył w międzyczasie inny program: do zapłaty " +
                  FormatFloat("0.00", std::fabs(static_cast<double>(doZaplaty))) + ", zapłacono " +
                  FormatFloat("0.00", std::fabs(static_cast<double>(w->GetZaplacono()))) +
                  ".\r\nDokument nie został rozliczony ponownie.");
}

// The settled row's amount added to the paid amount.
void DodajDoZaplaconego(TDmTRVDokument* platnosc) {
  platnosc->SetZaplacono(
      TxfTools::Round(platnosc->GetZaplacono() + platnosc->GetRozliczane()->GetRozliczenie(), 2));
}

// The settled number appended to the payment's text (poczatek before the
// first). A text of 255 characters, the most a document keeps, is full:
// appending and cutting again would give it back unchanged.
void DopiszNumer(TDmTRVDokument* platnosc, std::int8_t znaczenie, const AnsiString& poczatek, const AnsiString& nrDok,
                 bool& pelny) {
  if (pelny) return;
  const AnsiString tekst = platnosc->GetTekst(znaczenie);
  platnosc->SetTekst(znaczenie, tekst.empty() ? poczatek + nrDok : tekst + ", " + nrDok);
  const AnsiString nowy = platnosc->GetTekst(znaczenie);
  pelny = nowy.size() >= 255 && vcl::utf8::Length(nowy) >= 255;
}

}  // namespace

TPamiecRozliczenia::TPamiecRozliczenia() : Kolumny(std::make_shared<TPamiecKolumnDokumentu>()) {}

std::function<bool(int, int, Extended&)> KwotyZIndeksow(const TVelPointerIndex* kwotyDokumentow,
                                                        const TVelPointerIndex* kwotyReplik) {
  return [kwotyDokumentow, kwotyReplik](int sklepId, int dokId, Extended& kwota) {
    const TVelPointerIndex* indeks = kwotyDokumentow;
    void* wartosc = nullptr;
    if (sklepId >= 0) {
      if (!kwotyReplik || !kwotyReplik->Contains(sklepId, wartosc) || !wartosc) return false;
      indeks = static_cast<const TVelPointerIndex*>(wartosc);
    }
    if (!indeks || !indeks->Contains(dokId, wartosc) || !wartosc) return false;
    kwota = *static_cast<const double*>(wartosc);
    return true;
  };
}

int MagazynRozliczenia(TDmTRVWDWykazy* wykazy) {
  if (wykazy->CfgInne->ParamByName("RozlDokDomyslnyMagazyn")->GetAsInteger() != 0) return -1;
  const int magId = wykazy->CfgWykazy->ParamByName("DomyslnyMagazyn")->GetAsInteger();
  if (magId < 0) return -1;
  // A default naming a deleted warehouse falls back to the settled document's.
  TKMQuery q;
  wykazy->Baza->PowiazQuery(&q);
  q.GetSQL()->SetText("select MagId from Magazyn where MagId = " + IntToStr(magId));
  q.Open();
  if (!q.GetEof()) return magId;
  // Told once, after the run's own messages: the payments went to the settled
  // documents' warehouses.
  TRVZglosPoOperacji("Magazyn domyślny wybrany w ustawieniach (id " + IntToStr(magId) +
                         ") nie istnieje.\r\nDokumenty płatności zapisano w magazynach rozliczanych dokumentów; "
                         "w ustawieniach należy wybrać inny magazyn domyślny.",
                     "Rozliczenie dokumentów");
  return -1;
}

void PobierzKontrIdCentrali(TTRVBazaDanych* baza, int sklepId, int sklepKontrId, int& kontrId) {
  kontrId = -1;
  auto q = std::make_unique<TKMQuery>();
  baza->PowiazQuery(q.get());
  q->GetSQL()->SetText("select KontrId from SklepKontr\r\nwhere SklepKontrId = " + IntToStr(sklepKontrId) +
                       "\r\nand SklepId = " + IntToStr(sklepId) + "\r\n");
  q->Open();
  if (!q->GetEof() && !q->FieldByName("KontrId")->GetIsNull()) kontrId = q->FieldByName("KontrId")->GetAsInteger();
  q->Close();
}

void UstawTekstySklepu(TDmTRVDokument* platnosc, const TOpcjeRozliczenia& opcje, int sklepId, int sklepKontrId) {
  if (!opcje.Repliki || !CzyOpcjeSklepu(opcje)) return;
  const AnsiString sklep = IntToStr(sklepId);
  platnosc->SetTekst(126, (opcje.KontoZeSklepu ? sklep : "") + ";" + (opcje.AdresZeSklepu ? sklep : "") + ";" +
                              (opcje.KontoUznawaneZReplik ? sklep : "") + ";" +
                              (opcje.KontoUznawaneZReplik ? IntToStr(sklepKontrId) : ""));
  if (!opcje.KontoZeSklepu && !opcje.AdresZeSklepu) return;
  const TDanePlatnikaTekst dane = opcje.DanePlatnika ? opcje.DanePlatnika(sklepId) : TDanePlatnikaTekst{};
  if (opcje.KontoZeSklepu) {
    platnosc->SetTekst(122, dane.Nazwa1);
    platnosc->SetTekst(123, dane.Nazwa2);
    platnosc->SetTekst(125, dane.Konto);
  }
  if (opcje.AdresZeSklepu) platnosc->SetTekst(124, dane.Ulica + " " + dane.KodMiasto);
}

bool RozliczDokument(TDmTRVWDWykazy* wykazy, const TOpcjeRozliczenia& opcje, int sklepId, int dokId, TDateTime data,
                     Extended kwota, AnsiString* nrDokRozliczonego) {
  const int magazyn = opcje.MagazynDomyslny ? MagazynRozliczenia(wykazy) : -1;
  const std::shared_ptr<TPamiecRozliczenia> pamiec = PamiecRuchu(opcje);
  auto p = MakeDataModule<TDmTRVDokument>(nullptr, wykazy);
  TDmTRVDokument* w = Rozliczany(wykazy, *pamiec);
  // The document is read, checked and settled in one transaction.
  TTRVTransakcja transakcja(wykazy->Baza);

  int kontrId = -1, sklepKontrId = -1;
  if (sklepId < 0) {
    w->Wczytaj(dokId);
    kontrId = w->GetKontrId();
  } else {
    w->WczytajKopie(sklepId, dokId, false);
    WczytajWskaznikowy(wykazy, w, sklepKontrId, kontrId);
  }

  // Read before the settled row, which takes its contractor columns from
  // the same read; set on the payment below.
  const bool zeSklepu = sklepId >= 0 && sklepKontrId > 0 && opcje.KontoUznawaneZReplik;
  if (kontrId >= 0) TekstyKontrahenta(wykazy, zeSklepu, sklepId, sklepKontrId, kontrId, opcje.TekstyKontrahenta, *pamiec);

  p->SetTypDok(51);
  p->SetData(data);
  TDmTRVListaDokumentowRozliczanych* rozliczane = p->GetRozliczane();
  rozliczane->PamiecKolumn = pamiec->Kolumny;
  rozliczane->DodajWiersz(w->GetId(), w);
  rozliczane->UstawIndeks(0);
  const AnsiString nrDok = rozliczane->GetNrDok();
  p->SetTekst(17, opcje.Tekst17 + nrDok);
  p->SetTekst(18, nrDok);

  p->SetMagId(magazyn >= 0 ? magazyn : w->GetMagId());
  p->SetFormaPlat(opcje.FormaPlat);
  p->SetOpcja2(1);

  SprawdzOtwarte(w, kwota);
  rozliczane->SetRozliczenie(kwota);
  DodajDoZaplaconego(p.get());

  p->SetKierunek(GroszeKwoty(kwota) > 0 ? 0 : 1);
  p->SetKontrId(kontrId);

  if (sklepId >= 0) UstawTekstySklepu(p.get(), opcje, sklepId, sklepKontrId);

  if (p->GetKontrId() >= 0)
    UstawTekstyKontrahenta(wykazy, p.get(), zeSklepu, sklepId, sklepKontrId, p->GetKontrId(), opcje.TekstyKontrahenta,
                           *pamiec);

  p->Zapisz();
  transakcja.Zatwierdz();
  if (nrDokRozliczonego) *nrDokRozliczonego = nrDok;
  return true;
}

bool RozliczDokumentyKontrahenta(TDmTRVWDWykazy* wykazy, const TOpcjeRozliczenia& opcje, int kontrId,
                                 const TVelSetOfIntegers* dokumenty, const TVelSetOfCoords* repliki, int sklepId,
                                 int sklepKontrId, std::vector<AnsiString>* rozliczone, TDateTime dataPrzelewu) {
  const int magazyn = opcje.MagazynDomyslny ? MagazynRozliczenia(wykazy) : -1;
  const std::shared_ptr<TPamiecRozliczenia> pamiec = PamiecRuchu(opcje);
  auto p = MakeDataModule<TDmTRVDokument>(nullptr, wykazy);
  TDmTRVDokument* w = Rozliczany(wykazy, *pamiec);
  Extended suma = 0;
  int wierszy = 0;
  bool pelny17 = false, pelny18 = false;
  std::vector<AnsiString> numery;
  TTRVTransakcja transakcja(wykazy->Baza);

  if (kontrId >= 0)
    UstawTekstyKontrahenta(wykazy, p.get(), sklepId >= 0 && sklepKontrId >= 0, sklepId, sklepKontrId, kontrId,
                           opcje.TekstyKontrahenta, *pamiec);
  p->SetTypDok(51);
  p->SetFormaPlat(opcje.FormaPlat);
  p->SetOpcja2(1);
  p->SetKontrId(kontrId);

  TDmTRVListaDokumentowRozliczanych* rozliczane = p->GetRozliczane();
  rozliczane->PamiecKolumn = pamiec->Kolumny;
  const int ilosc = opcje.Repliki ? (repliki ? repliki->GetCount() : 0) : (dokumenty ? dokumenty->GetCount() : 0);
  // Head-office documents are read a portion at a time, inside the
  // transaction as each one's own read would be.
  if (!pamiec->Odczyt) pamiec->Odczyt = std::make_shared<TOdczytDokumentow>(wykazy);
  TOdczytDokumentow& odczyt = *pamiec->Odczyt;
  for (int i = 0; i < ilosc; ++i) {
    int dokSklepId = -1, dokId = -1;
    // The due date of the settled document; a replica's is its shop copy's
    // (its pointer document has the document's date and no term).
    TDateTime platneDo = 0;
    if (opcje.Repliki) {
      repliki->GetValues(i, dokSklepId, dokId);
      w->WczytajKopie(dokSklepId, dokId, false);
      if (w->GetKontrId() != kontrId) continue;
      platneDo = DataPlatnosciDokumentu(w->GetTypDok(), w->GetData(), w->GetDataDod(), w->GetTerminPlat());
      int replikaSklepKontrId = -1, replikaKontrId = -1;
      WczytajWskaznikowy(wykazy, w, replikaSklepKontrId, replikaKontrId);
      UstawTekstySklepu(p.get(), opcje, dokSklepId, sklepKontrId);
    } else {
      dokId = dokumenty->GetValues(i);
      if (i % TOdczytDokumentow::Porcja == 0) {
        std::vector<int> ids;
        for (int j = i; j < ilosc && j < i + TOdczytDokumentow::Porcja; ++j) ids.push_back(dokumenty->GetValues(j));
        odczyt.Wczytaj(ids);
      }
      odczyt.Wczytaj(w, dokId);
      if (w->GetKontrId() != kontrId) continue;
      platneDo = DataPlatnosciDokumentu(w->GetTypDok(), w->GetData(), w->GetDataDod(), w->GetTerminPlat());
    }

    // "zgodnie z datą na przelewie": the date the file carries for these
    // documents, so file and payment agree.
    if (!opcje.DataZPrzelewu)
      p->SetData(opcje.DataRozliczenia);
    else if (dataPrzelewu > 0)
      p->SetData(dataPrzelewu);
    else
      p->SetData(DataWBiegu(opcje.DataZDokumentu ? platneDo : opcje.DataPrzelewu, opcje.DzienBiegu));

    rozliczane->DodajWiersz(w->GetId(), w);
    rozliczane->UstawIndeks(wierszy);
    ++wierszy;

    const AnsiString nrDok = w->GetNrDok();
    numery.push_back(nrDok);
    DopiszNumer(p.get(), 17, opcje.Tekst17, nrDok, pelny17);
    DopiszNumer(p.get(), 18, "", nrDok, pelny18);

    p->SetMagId(magazyn >= 0 ? magazyn : w->GetMagId());

    Extended grosze = 0;
    if (opcje.KwotaDokumentu)
      opcje.KwotaDokumentu(w, grosze);
    else if (opcje.KwotaDoZaplaty)
      opcje.KwotaDoZaplaty(dokSklepId, opcje.Repliki ? dokId : w->GetId(), grosze);
    const Extended rozliczenie = TxfTools::Round(grosze * -0.01L, 2);
    SprawdzOtwarte(w, rozliczenie);
    suma += rozliczenie;
    rozliczane->SetRozliczenie(rozliczenie);
    DodajDoZaplaconego(p.get());
  }

  if (wierszy > 0) {
    // The direction of the sum in whole grosze: amounts that cancel out pay nothing in.
    p->SetKierunek(GroszeKwoty(suma) > 0 ? 0 : 1);
    p->Zapisz();
    transakcja.Zatwierdz();
    if (rozliczone)
      for (const AnsiString& nr : numery) rozliczone->push_back(nr);
  }
  return true;
}
