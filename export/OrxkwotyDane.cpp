// The data of the amounts dialog: the rows and their buffer, the shop as
// payer, the two preparation steps and the two entry functions.
#include "export/Orxkwoty.h"

#include "context/Dwykazy.h"
#include "context/Utrvfpl.h"
#include "contractors/Dtrvkont.h"
#include "controls/Umheader.h"
#include "controls/Cfgparam.h"
#include "documents/Dcentdok.h"
#include "documents/Dtrvdok.h"
#include "export/Cpelt1Lista.h"
#include "framework/Ftrvprgr.h"
#include "framework/Kutil.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Mexcept.h"
#include "qx7tools/Velcont.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/DataModule.h"

#include <map>
#include <memory>

// ---------------------------------------------------------------- rows

void ZKFakturaRec::Wyczysc() {
  // -1 marks an id as not set. The preparation steps look a contractor up only for an id above 0,
  // so a row left at -1 keeps empty contractor texts.
  DokId = -1;
  KontrId = -1;
  SklepKontrId = -1;
  SklepId = -1;
  PlatneDo = Date();
  DataDok = Date();
  FormaPlat.clear();
  NrDok.clear();
  DoWyplaty = 0;
  Wyplacono = 0;
  Wyplacic = 0;
  Pozostalo = 0;
  Kontrahent.clear();
  Konto.clear();
  NIP.clear();
  Adres.clear();
  Charakter.clear();
  Sklep.clear();
  KontoSklepu.clear();
  AdresSklepu.clear();
}

namespace {

// The due date as the unpaid list, the transfer list and the file take it:
// a supplier's invoice or correction from its DataDod, any other document
// from its Data, plus the payment term.
template <class D>
TDateTime PlatneDo(D* dok) {
  // The term is added as whole days: a document dated 3 March with a term of 14 falls due on 17
  // March.
  const int typ = dok->GetTypDok();
  const TDateTime od = typ == 31 || typ == 32 ? dok->GetDataDod() : dok->GetData();
  return od + dok->GetTerminPlat();
}

// Needs only operator<, so one template serves ids, dates and amounts. Two values of which neither
// is less count as equal.
template <class T>
int Znak(const T& a, const T& b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}

// Cuts the text comparison down to -1, 0 or 1, the range Porownaj promises, whatever size of
// number the comparison gives.
int ZnakTekstu(const AnsiString& a, const AnsiString& b) {
  const int w = PorownajTekstyPL(a, b);
  return w < 0 ? -1 : (w > 0 ? 1 : 0);
}

// The amount with the sign of the books turned (never a negative zero).
Extended Odwroc(Extended kwota) { return kwota == 0 ? Extended(0) : -kwota; }

}  // namespace

// The casts are unchecked: both records must be ZKFakturaRec, the type NowyRekord creates.
int ZKFakturaBuf::Porownaj(int klucz, const DataRecBase* a, const DataRecBase* b) {
  const auto* x = static_cast<const ZKFakturaRec*>(a);
  const auto* y = static_cast<const ZKFakturaRec*>(b);
  int w = 0;
  switch (klucz < 0 ? -klucz : klucz) {
    case 1: w = Znak(x->DokId, y->DokId); break;
    case 2: w = Znak(x->PlatneDo, y->PlatneDo); break;
    case 3: w = ZnakTekstu(x->FormaPlat, y->FormaPlat); break;
    case 4: w = Znak(x->DataDok, y->DataDok); break;
    case 5: w = ZnakTekstu(x->NrDok, y->NrDok); break;
    case 6: w = Znak(x->DoWyplaty, y->DoWyplaty); break;
    case 7: w = Znak(x->Wyplacono, y->Wyplacono); break;
    case 8: w = Znak(x->Wyplacic, y->Wyplacic); break;
    case 9: w = Znak(x->Pozostalo, y->Pozostalo); break;
    case 10: w = ZnakTekstu(x->Kontrahent, y->Kontrahent); break;
    case 11: w = ZnakTekstu(x->Charakter, y->Charakter); break;
    case 12: w = ZnakTekstu(x->Sklep, y->Sklep); break;
    case 13: w = Znak(x->KontrId, y->KontrId); break;
    case 14: w = ZnakTekstu(x->Konto, y->Konto); break;
    case 15: w = ZnakTekstu(x->NIP, y->NIP); break;
    case 16: w = ZnakTekstu(x->Adres, y->Adres); break;
    default: w = 0; break;
  }
  // Turning the sign here keeps the column cases free of direction. With key -6 and amounts 100
  // and 250 the case gives -1 and the result is 1, so the row with 250 goes first. Equal rows stay
  // equal in both directions.
  return klucz < 0 ? -w : w;
}

void ZKFakturaBuf::KopiujRekord(DataRecBase* dst, const DataRecBase* src) {
  *static_cast<ZKFakturaRec*>(dst) = *static_cast<const ZKFakturaRec*>(src);
}

// The sums are stored, not computed from the rows, so both have to be emptied together; otherwise
// a second filling would add to the old totals.
void ZKFakturaBuf::WyczyscWszystko() {
  Wyczysc();
  for (Extended& s : Sumy) s = 0;
}

// The row is copied, so the caller can clear and reuse r for the next document. The sums grow only
// at this point: code that later changes an amount in a row must correct the matching sum itself.
void ZKFakturaBuf::DodajZSumami(const ZKFakturaRec& r) {
  Dodaj(&r);
  Sumy[SumaDoWyplaty] += r.DoWyplaty;
  Sumy[SumaWyplacono] += r.Wyplacono;
  Sumy[SumaWyplacic] += r.Wyplacic;
  Sumy[SumaPozostalo] += r.Pozostalo;
}

// Gives the buffer's own record, not a copy, so a change made through the pointer changes the row.
// The caller must not delete it.
ZKFakturaRec* ZKFakturaBuf::Wiersz(int indeks) {
  DataRecBase* r = nullptr;
  return GetRekord(indeks, r) ? static_cast<ZKFakturaRec*>(r) : nullptr;
}

// ---------------------------------------------------------------- shop as payer

AnsiString CharakterKontrahenta(int staly) {
  switch (staly) {
    case 0: return "tymczasowy";
    case 1: return "stały";
    case 2: return "umowa";
    default: return "";
  }
}

namespace {

// A parameter that is not found reads as empty text, so the callers need no null check.
AnsiString ParametrFirmy(TDmTRVWDWykazy* wykazy, int numer) {
  TMCfgParam* p = wykazy->GetParam(numer, true);
  return p ? p->GetAsString() : AnsiString();
}

// NULL becomes empty text. The left joins of the payer query make this an ordinary case, not an
// error.
AnsiString TekstPola(TKMQuery* q, const char* nazwa) {
  TMField* f = q->FieldByName(nazwa);
  return f->GetIsNull() ? AnsiString() : f->GetAsString();
}

}  // namespace

// Closes the query before and after its own use, so a result set the caller had open on it is
// lost. PrzygotujDaneReplik shares one query between this function and its payment sum and closes
// it between the two.
TDaneOpisSklepu OpisSklepuJakoPlatnika(TDmTRVWDWykazy* wykazy, TKMQuery* query, int sklepId, bool kontoZeSklepu,
                                       bool adresZeSklepu) {
  TDaneOpisSklepu opis;
  // The shop's own contractor row as the shop holds it: the row the payer
  // data of the export file is registered from.
  query->Close();
  // The shop's id is used directly as the id of its contractor row. Because both joins are left
  // joins, a contractor without a SklepKontr row still gives its name, with the account and
  // address columns NULL.
  query->GetSQL()->SetText(
      "select Top 1 K.Nazwa, SK.Konto, SK.Ulica, SK.Miasto, SK.Kod\r\n"
      "from Kontrahent K left join Sklep S on S.SklepId = K.KontrId\r\n"
      " left join SklepKontr SK on SK.SklepId = S.SklepId and SK.KontrId = K.KontrId\r\n"
      "where K.KontrId = " +
      std::to_string(sklepId));
  query->Open();
  AnsiString konto, ulica, kod, miasto;
  // With no contractor row the name and the shop's texts stay empty; the firm's parameters can
  // still fill the account and address below.
  if (!query->GetIsEmpty()) {
    opis.Nazwa = TekstPola(query, "Nazwa");
    konto = TekstPola(query, "Konto");
    ulica = TekstPola(query, "Ulica");
    kod = TekstPola(query, "Kod");
    miasto = TekstPola(query, "Miasto");
  }
  query->Close();

  opis.Konto = kontoZeSklepu ? konto : ParametrFirmy(wykazy, 218);
  if (adresZeSklepu) {
    opis.Adres = ulica + ", " + kod + ", " + miasto;
  } else {
    opis.Adres = ParametrFirmy(wykazy, 211);
    // The separator depends on what has been gathered so far, so an empty street leaves no leading
    // comma: "", "00-001", "Warszawa" gives "00-001, Warszawa".
    if (!opis.Adres.empty()) opis.Adres += ", ";
    opis.Adres += ParametrFirmy(wykazy, 212);
    if (!opis.Adres.empty()) opis.Adres += ", ";
    opis.Adres += ParametrFirmy(wykazy, 213);
  }
  return opis;
}

// ---------------------------------------------------------------- preparation

namespace {

// Every 20 documents: the percent, or the silent abort on a stop request.
void Postep(TFmTRVProgress* okno, int i, int ile) {
  // Index 0 passes too, so a stop request is noticed right after the first document. With 45
  // documents the reports come at 0, 20 and 40, the last one showing 88 percent. The division is
  // sound because the callers' loops run only when ile is above 0.
  if (i % 20 != 0) return;
  const int procent = static_cast<int>(static_cast<double>(i) / ile * 100);
  // Abort throws EAbort, which leaves the caller's loop through its catch block, where
  // ZachowajBlad drops it.
  if (okno->CzyPrzerwano()) Abort();
  okno->UstawProcent(procent);
}

AnsiString NazwaFormy(const TTRVFormyPlatnosci& formy, int kod) {
  // A code outside the list gives an empty name instead of reading past its end.
  return kod >= 0 && kod < formy.GetIlosc() ? formy.GetNazwe(kod) : AnsiString();
}

void Kwoty(ZKFakturaRec& r, Extended doZaplaty, Extended zaplacono) {
  // Both arguments carry the sign of the books. An obligation of -100 with -30 paid gives
  // DoWyplaty 100, Wyplacono 30 and Pozostalo 70.
  r.DoWyplaty = Odwroc(doZaplaty);
  r.Wyplacono = Odwroc(zaplacono);
  r.Pozostalo = Odwroc(doZaplaty - zaplacono);
  // The proposal is the whole remainder, so a row the user leaves alone is paid in full.
  r.Wyplacic = r.Pozostalo;
}

// The loop's error is kept for the GUI thread; the silent abort of a stop
// request is not an error to show.
void ZachowajBlad(TORXZmianaKwot* dlg) {
  // Rethrows the exception being handled to sort it by type, so this may be called only from
  // inside a catch block; elsewhere the bare throw would end the program.
  try {
    throw;
  } catch (const EAbort&) {
  } catch (...) {
    dlg->BladPrzygotowania = std::current_exception();
  }
}

}  // namespace

void PrzygotujDaneDokumentow(TORXZmianaKwot* dlg, TFmTRVProgress* okno) {
  TDmTRVWDWykazy* wykazy = dlg->Wykazy;
  auto dok = MakeDataModule<TDmTRVDokument>(nullptr, wykazy);
  auto kontr = MakeDataModule<TDmTRVKontrahent>(nullptr, wykazy);
  TTRVFormyPlatnosci formy(wykazy);
  std::map<int, Kontr> kontrahenci;
  ZKFakturaBuf* buf = dlg->Faktury;

  okno->UstawTekst1("Przygotowanie danych");
  okno->UstawProcent(0);
  try {
    formy.Wczytaj();
    dok->Nowy();
    kontr->Nowy();
    buf->WyczyscWszystko();
    const int ile = dlg->Dokumenty->GetCount();
    ZKFakturaRec r;
    for (int i = 0; i < ile; ++i) {
      // One record serves the whole loop. Without this reset, a document with no contractor would
      // show the texts of the one before it.
      r.Wyczysc();
      dok->Wczytaj(dlg->Dokumenty->GetValues(i));
      // A document whose id is negative after loading gets no row and so no amount in the result.
      // The progress call stands outside this test, so skipped documents still count.
      if (dok->GetId() >= 0) {
        r.DokId = dok->GetId();
        r.KontrId = dok->GetKontrId();
        r.DataDok = dok->GetData();
        r.NrDok = dok->GetNrDok();
        r.PlatneDo = PlatneDo(dok.get());

        // Each contractor is read from the database once per run: fifty invoices of one contractor
        // cost one load. An id of 0 or below is cached too, as an entry with empty texts.
        auto it = kontrahenci.find(r.KontrId);
        if (it == kontrahenci.end()) {
          Kontr k;
          k.KontrId = r.KontrId;
          if (r.KontrId > 0) {
            kontr->Wczytaj(r.KontrId);
            k.Nazwa = kontr->GetNazwa();
            k.Konto = kontr->GetKonto();
            k.NIP = kontr->GetNIP();
            k.Adres = kontr->GetAdres();
            k.Charakter = CharakterKontrahenta(kontr->GetStaly());
          }
          it = kontrahenci.emplace(r.KontrId, k).first;
        }
        r.Kontrahent = it->second.Nazwa;
        r.Charakter = it->second.Charakter;
        r.Konto = it->second.Konto;
        r.NIP = it->second.NIP;
        r.Adres = it->second.Adres;

        r.FormaPlat = NazwaFormy(formy, dok->GetFormaPlat());
        // Kwota12 holds what the shops have paid.
        Kwoty(r, dok->GetDoZaplaty(), dok->GetZaplacono() + dok->GetKwota12());
        buf->DodajZSumami(r);
      }
      Postep(okno, i, ile);
    }
  } catch (...) {
    ZachowajBlad(dlg);
  }
}

void PrzygotujDaneReplik(TORXZmianaKwot* dlg, TFmTRVProgress* okno) {
  TDmTRVWDWykazy* wykazy = dlg->Wykazy;
  dlg->ZReplik = true;
  auto dok = MakeDataModule<TDmCentrDokument>(nullptr, wykazy);
  auto sklepKontr = MakeDataModule<TDmCKontrahent>(nullptr, wykazy);
  TTRVFormyPlatnosci formy(wykazy);
  TKMQuery query;
  // The query must be bound before the loop, since both the payer lookup and the payment sum run
  // on it.
  wykazy->Baza->PowiazQuery(&query);
  auto kontr = MakeDataModule<TDmTRVKontrahent>(nullptr, wykazy);
  std::map<int, TDaneOpisSklepu> sklepy;
  ZKFakturaBuf* buf = dlg->Faktury;

  okno->UstawTekst1("Przygotowanie danych");
  okno->UstawProcent(0);
  try {
    formy.Wczytaj();
    dok->Zamknij();
    buf->WyczyscWszystko();
    const int ile = dlg->DokumentyReplik->GetCount();
    ZKFakturaRec r;
    for (int i = 0; i < ile; ++i) {
      int sklepId = -1;
      int sklepDokId = -1;
      // The pair comes out shop first, while the load below takes the document first. Both are
      // int, so the compiler would not notice a swap.
      dlg->DokumentyReplik->GetValues(i, sklepId, sklepDokId);
      r.Wyczysc();
      dok->Wczytaj(sklepDokId, sklepId);
      // Here DokId holds the shop's own document number. ZbierzWynik files it under SklepId, so
      // equal numbers from two shops do not collide.
      r.DokId = sklepDokId;
      r.SklepKontrId = dok->GetSklepKontrId();
      r.KontrId = dok->GetKontrId();
      r.SklepId = sklepId;
      r.DataDok = dok->GetData();
      r.NrDok = dok->GetNrDok();
      r.PlatneDo = PlatneDo(dok.get());

      auto it = sklepy.find(sklepId);
      // The payer options stay the same for the whole run, so one description per shop is enough
      // however many of its documents were chosen.
      if (it == sklepy.end())
        it = sklepy
                 .emplace(sklepId, OpisSklepuJakoPlatnika(wykazy, &query, sklepId, dlg->KontoZeSklepu,
                                                          dlg->AdresZeSklepu))
                 .first;
      r.Sklep = it->second.Nazwa;
      r.KontoSklepu = it->second.Konto;
      r.AdresSklepu = it->second.Adres;

      // The flag picks one source for the payee: the shop's copy of the contractor or the
      // head-office row. There is no falling back: if the id for the chosen source is not above 0,
      // the name, account and address stay empty.
      if (dlg->KontoUznawaneZReplik && r.SklepKontrId > 0) {
        sklepKontr->Wczytaj(r.SklepKontrId, sklepId);
        r.Kontrahent = sklepKontr->GetNazwa();
        r.Charakter = CharakterKontrahenta(sklepKontr->GetStaly());
        r.Konto = sklepKontr->GetKonto();
        r.Adres = sklepKontr->GetAdres();
        r.NIP = sklepKontr->GetNIP();
      } else if (!dlg->KontoUznawaneZReplik && r.KontrId > 0) {
        kontr->Wczytaj(r.KontrId);
        r.Kontrahent = kontr->GetNazwa();
        r.Charakter = CharakterKontrahenta(kontr->GetStaly());
        r.Konto = kontr->GetKonto();
        r.Adres = kontr->GetAdres();
        r.NIP = kontr->GetNIP();
      }

      // What the head office paid through the replica's pointer document.
      query.Close();
      // Adds up the settlements of the type 65 document, counting only those whose settling
      // document is active. Active settlements of -20 and -10 beside an inactive -5 give -30; with
      // none, coalesce turns the NULL sum into 0.
      query.GetSQL()->SetText(
          "select coalesce(sum(CPR.Rozliczenie),0.0) as Zaplacono1 from Dok DCPR, Rozlicza CPR, Dok CPRD\r\n"
          " where DCPR.DokId = " +
          std::to_string(dok->GetDokId()) +
          " and CPR.DokId = CPRD.DokId and CPRD.Aktywny <> 0 and DCPR.TypDok = 65"
          " and DCPR.DokId = CPR.RozliczanyDokId");
      query.Open();
      const Extended zaplacono1 = query.GetIsEmpty() ? 0 : query.FieldByName("Zaplacono1")->GetAsExtended();
      query.Close();
      // Both payments are in the sign of the books and are added before Kwoty turns them: -30 from
      // the head office and -20 from the replica show as 50 paid.
      Kwoty(r, dok->GetDoZaplaty(), zaplacono1 + dok->GetZaplacono());
      r.FormaPlat = NazwaFormy(formy, dok->GetFormaPlat());
      buf->DodajZSumami(r);
      Postep(okno, i, ile);
    }
  } catch (...) {
    ZachowajBlad(dlg);
  }
  // An error between Open and Close jumps to the catch block with the query still open, so it is
  // closed here.
  if (query.GetActive()) query.Close();
}

// ---------------------------------------------------------------- result

void ZwolnijKwoty(TVelPointerIndex* wynik) {
  // The index must hold doubles made with new. A replica index holds inner indexes instead and has
  // to go through ZwolnijKwotyReplik, because the cast here cannot tell them apart.
  if (!wynik) return;
  for (int i = 0; i < wynik->GetCount(); ++i) delete static_cast<double*>(wynik->GetPointers(i));
  wynik->Clear();
}

void ZwolnijKwotyReplik(TVelPointerIndex* wynik) {
  if (!wynik) return;
  for (int i = 0; i < wynik->GetCount(); ++i) {
    auto* wewn = static_cast<TVelPointerIndex*>(wynik->GetPointers(i));
    // The inner doubles go first: once the inner index is deleted, nothing points to them any
    // more.
    ZwolnijKwoty(wewn);
    delete wewn;
  }
  wynik->Clear();
}

void TORXZmianaKwot::ZbierzWynik() {
  for (int i = 0; i < Faktury->GetIlosc(); ++i) {
    // Rows are taken over whatever their amount, zero included: 123.45 is stored as 12345.
    const ZKFakturaRec* r = Faktury->Wiersz(i);
    // Whole grosze, halves away from zero: the file and the settlement take
    // this one integer.
    auto kwota = std::make_unique<double>(static_cast<double>(GroszeKwoty(r->Wyplacic)));
    if (!ZReplik) {
      // The index takes over the double only when Add succeeds. On false, or without a target
      // index, the unique_ptr frees it at the end of the pass.
      if (Wynik && Wynik->Add(r->DokId, kwota.get())) kwota.release();
      continue;
    }
    if (!WynikReplik) continue;
    void* p = nullptr;
    // The inner index of a shop is created at its first row and found again for the later ones. It
    // then belongs to WynikReplik until ZwolnijKwotyReplik frees it.
    if (!WynikReplik->Contains(r->SklepId, p)) {
      p = new TVelPointerIndex(100);
      WynikReplik->Add(r->SklepId, p);
    }
    if (static_cast<TVelPointerIndex*>(p)->Add(r->DokId, kwota.get())) kwota.release();
  }
}

// ---------------------------------------------------------------- entries

namespace {

using TKrok = void (*)(TORXZmianaKwot*, TFmTRVProgress*);

bool Pokaz(TORXZmianaKwot* dlg, TKrok krok, TVelPointerIndex* wynik) {
  // Takes over the dialog, so it is destroyed on every way out; the callers must not touch dlg
  // after this call.
  std::unique_ptr<TORXZmianaKwot> wlasny(dlg);
  if (dlg->ZReplik) {
    if (TMSection* s = dlg->DokHeader->FindSection("Sklep")) s->SetActive(true);
  }
  const bool ukonczono =
      UruchomZPostepem(dlg->Wykazy, true, nullptr, [dlg, krok](TFmTRVProgress* okno) { krok(dlg, okno); });
  // A stopped preparation ends here, before the window opens, and leaves the emptied result index
  // empty.
  if (!ukonczono) return false;
  // The error that ended the loop early; the rows gathered so far are shown.
  if (dlg->BladPrzygotowania) {
    try {
      std::rethrow_exception(dlg->BladPrzygotowania);
    } catch (const std::exception& e) {
      EMException::ShowExceptionNow(&e);
    } catch (...) {
      EMException::ShowExceptionNow(nullptr);
    }
    dlg->BladPrzygotowania = nullptr;
  }
  dlg->PokazLiczbeWierszy();
  dlg->ShowModal();
  // The answer rests on the index, not on the modal result. That works because the entry functions
  // empty it beforehand, so entries can come only from this run.
  return wynik->GetCount() > 0;
}

}  // namespace

bool ZmienKwotyDokumentow(TDmTRVWDWykazy* wykazy, TVelSetOfIntegers* dokumenty, TVelPointerIndex* wynik,
                          const std::vector<TORXParam*>* parametry) {
  // This early return comes before the index is emptied, so with an empty set the caller's earlier
  // amounts stay in wynik. Those amounts are released only once the run really starts.
  if (!dokumenty || dokumenty->GetIsEmpty() || !wynik) return false;
  auto* dlg = new TORXZmianaKwot(nullptr);
  ZwolnijKwoty(wynik);
  dlg->Dokumenty = dokumenty;
  dlg->Wynik = wynik;
  dlg->Wykazy = wykazy;
  dlg->Parametry = parametry;
  return Pokaz(dlg, &PrzygotujDaneDokumentow, wynik);
}

bool ZmienKwotyReplik(TDmTRVWDWykazy* wykazy, TVelSetOfCoords* dokumenty, TVelPointerIndex* wynik, const std::vector<TORXParam*>* parametry,
                      bool kontoZeSklepu, bool adresZeSklepu, bool kontoUznawaneZReplik) {
  if (!dokumenty || dokumenty->GetIsEmpty() || !wynik) return false;
  auto* dlg = new TORXZmianaKwot(nullptr);
  ZwolnijKwotyReplik(wynik);
  dlg->DokumentyReplik = dokumenty;
  dlg->WynikReplik = wynik;
  dlg->Wykazy = wykazy;
  dlg->Parametry = parametry;
  dlg->KontoZeSklepu = kontoZeSklepu;
  dlg->AdresZeSklepu = adresZeSklepu;
  dlg->KontoUznawaneZReplik = kontoUznawaneZReplik;
  // Has to be set before Pokaz, which reads it to show the "Sklep" column before the preparation
  // step runs. ZbierzWynik later picks the result index by it.
  dlg->ZReplik = true;
  return Pokaz(dlg, &PrzygotujDaneReplik, wynik);
}
