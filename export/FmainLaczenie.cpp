/*
 * Packs a contractor's invoices and corrections into transfers, and splits shop replicas into
 * groups of equal data. ObsluzGrupe drives one group: it has the payee loaded and tested, lets
 * KompensujGrupe use up documents from the front of both lists, hands the position reached to
 * ZapiszPrzelewyLaczone for the remaining invoices, and settles last. Nothing is kept here between
 * calls; the settled set lives behind the callbacks.
 */
#include "export/FmainLaczenie.h"

#include "context/Dwykazy.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Txtools.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/Utf8.h"

#include <memory>

namespace {

// Counts characters, not bytes: a Polish letter takes two bytes in UTF-8 but one place in the
// title.
int Dlugosc(const AnsiString& tekst) { return static_cast<int>(vcl::utf8::Length(tekst)); }

// A contractor's name as the questions show it.
AnsiString Nazwa70(const AnsiString& nazwa) { return vcl::utf8::Left(nazwa, 70); }

int Ilosc(const TListaDokumentow* lista) { return lista ? lista->GetCount() : 0; }

}  // namespace

void ZapiszPrzelewyLaczone(TListaDokumentow* f, int pierwsza, const TZdarzeniaLaczenia& z, int linia) {
  AnsiString tytul;
  Extended suma = 0;
  TRekordPomocniczy* ostatni = nullptr;
  for (int i = pierwsza; i < Ilosc(f); ++i) {
    TRekordPomocniczy* r = f->GetRekord(i);
    // The sum leaves out the comma: 100 gathered plus 39 joins to exactly 140, while 100 plus 40
    // closes the transfer. A single title over the limit still goes out, alone.
    if (ostatni && Dlugosc(tytul) + Dlugosc(r->Tytul) >= MaksDlugoscTytulu) {
      z.ZapiszPrzelew(tytul, suma, ostatni);
      ostatni = nullptr;
      if (z.NowaLinia && !z.NowaLinia(++linia)) return;
      tytul = r->Tytul;
      suma = r->Kwota;
    } else {
      suma += r->Kwota;
      tytul = ostatni ? tytul + "," + r->Tytul : r->Tytul;
    }
    z.DodajRozliczony(r);
    ostatni = r;
  }
  if (ostatni) z.ZapiszPrzelew(tytul, suma, ostatni);
}

// An attempt takes corrections from kStart and invoices from fStart; a written group moves both
// starts past itself. Corrections are expected to have negative amounts: -100 with invoices of 60
// and 70 gives -40, then 30, so one transfer of 30 is written.
bool KompensujGrupe(TListaDokumentow* f, TListaDokumentow* k, const AnsiString& nazwa, const TZdarzeniaLaczenia& z,
                    int& pozycja, int* grupy) {
  const int nF = Ilosc(f), nK = Ilosc(k);
  int kStart = 0, fi = 0, fStart = 0, zapisane = 0;
  if (grupy) *grupy = 0;
  bool zapisano = false, zapytano = false;
  for (;;) {
    // An attempt from correction kStart; the sums' signs in whole grosze.
    if (kStart >= nK) break;
    Extended sk = k->GetRekord(kStart)->Kwota, sf = 0;
    AnsiString tk = k->GetRekord(kStart)->Tytul, tf;
    // Takes invoice fi into the attempt.
    auto dodajFakture = [&] {
      sf += f->GetRekord(fi)->Kwota;
      tf += "," + f->GetRekord(fi)->Tytul;
      ++fi;
    };
    // Invoice fi exists and the title has room for it.
    auto fakturaSieMiesci = [&] {
      return fi < nF && Dlugosc(tk + tf + "," + f->GetRekord(fi)->Tytul) < MaksDlugoscTytulu;
    };
    while (fi < nF && !(CaleGrosze(sf + sk) > 0)) dodajFakture();
    if (CaleGrosze(sf + sk) > 0 && Dlugosc(tk + tf) <= MaksDlugoscTytulu) {
      // Widening: more corrections while the sum stays positive, invoices to
      // make room for them, then invoices while the title allows.
      int kandydat = kStart + 1;
      // Each round takes the next correction or, if it does not fit, one invoice before trying it
      // again. With the sum at 30 and a correction of -50 next, an invoice of 40 lifts it to 70
      // and the correction then leaves 20.
      for (;;) {
        if (kandydat < nK) {
          TRekordPomocniczy* kr = k->GetRekord(kandydat);
          if (CaleGrosze(sf + sk + kr->Kwota) > 0 && Dlugosc(tk + "," + kr->Tytul + tf) <= MaksDlugoscTytulu) {
            sk += kr->Kwota;
            tk += "," + kr->Tytul;
            ++kandydat;
            continue;
          }
          if (fakturaSieMiesci()) {
            dodajFakture();
            continue;
          }
          break;
        }
        while (fakturaSieMiesci()) dodajFakture();
        break;
      }
      if (z.PrzedZapisemGrupy && !z.PrzedZapisemGrupy(zapisane)) {
        pozycja = fStart;
        return false;
      }
      for (int i = kStart; i < kandydat; ++i) z.DodajRozliczony(k->GetRekord(i));
      for (int i = fStart; i < fi; ++i) z.DodajRozliczony(f->GetRekord(i));
      // Index fi - 1 is valid because a negative correction needs at least one invoice to lift the
      // sum above zero.
      z.ZapiszPrzelew(tk + tf, sk + sf, f->GetRekord(fi - 1));
      zapisano = true;
      ++zapisane;
      if (grupy) *grupy = zapisane;
      kStart = kandydat;
      fStart = fi;
      continue;
    }
    // Correction kStart cannot be compensated: it is left out.
    ++kStart;
    // No group was written, so fStart is still 0 and a Yes combines all the invoices here. The
    // false answer then keeps ObsluzGrupe from writing them a second time.
    if (kStart >= nK && !zapisano) {
      if (z.Pytaj("Płatności na fakturach  dla " + Nazwa70(nazwa) +
                  "\r\nnie kompensują płatności na korektach\r\nCzy utworzyć przelew dla samych faktur?"))
        ZapiszPrzelewyLaczone(f, 0, z);
      pozycja = fStart;
      return false;
    }
    // Gives back the invoices the failed attempt took, so that the next correction starts from the
    // first unused one.
    fi = fStart;
    if (!zapytano) {
      zapytano = true;
      if (!z.Pytaj("Niektórych korekt dla " + Nazwa70(nazwa) +
                   "\r\nnie da się skompensować płatności na fakturach\r\n\r\nCzy kontynuować proces dla tego "
                   "kontrahenta?"))
        break;
    }
  }
  // Reached with the corrections used up or after a No; invoices from fStart on are in no transfer
  // yet.
  pozycja = fStart;
  return true;
}

void ObsluzGrupe(TListaDokumentow* f, TListaDokumentow* k, const TZdarzeniaLaczenia& z) {
  if (Ilosc(f) == 0) {
    if (Ilosc(k) > 0) {
      const AnsiString nazwa = z.WczytajKontrahenta(k->GetRekord(0));
      z.Ostrzez("Dla kontrahenta " + Nazwa70(nazwa) +
                "\r\nznaleziono jedynie dokumenty korekt z płatnościami dla kontrahenta");
    }
    return;
  }
  const AnsiString nazwa = z.WczytajKontrahenta(f->GetRekord(0));
  if (z.SprawdzKontoKontrahenta && !z.SprawdzKontoKontrahenta()) return;
  if (Ilosc(k) == 0) {
    ZapiszPrzelewyLaczone(f, 0, z);
  } else {
    int pozycja = 0, grupy = 0;
    if (KompensujGrupe(f, k, nazwa, z, pozycja, &grupy)) ZapiszPrzelewyLaczone(f, pozycja, z, grupy);
  }
  // Runs also when KompensujGrupe answered false, because the groups it wrote before that are
  // already in the settled set.
  if (z.Rozlicz) z.Rozlicz();
}

// ---------------------------------------------------------------- groups

AnsiString KluczGrupy(const TRekordPomocniczy* rekord) {
  return IntToStr(rekord->SklepId) + "_" + IntToStr(rekord->SklepKontrId);
}

void WypelnijKluczeGrup(TDmTRVWDWykazy* wykazy, const TOpcjeGrupowania& opcje, TKluczeGrup& klucze, int kontrId) {
  auto q = std::make_unique<TKMQuery>();
  q->SetForwardOnly(true);
  wykazy->Baza->PowiazQuery(q.get());
  q->GetSQL()->SetText("select SklepId, SklepKontrId, Nazwa, NaPrzelewie1, NaPrzelewie2,\r\n"
                       "Ulica, Kod, Miasto, Bank, Konto from SklepKontr\r\n"
                       "where KontrId = " +
                       IntToStr(kontrId));
  q->Open();
  for (; !q->GetEof(); q->Next()) {
    const int sklepId = q->FieldByName("SklepId")->GetAsInteger();
    auto it = klucze.find(IntToStr(sklepId) + "_" + IntToStr(q->FieldByName("SklepKontrId")->GetAsInteger()));
    if (it == klucze.end()) continue;
    // The leading "_" keeps a key with a row apart from the {"1"} of a key without one. With all
    // three options off it is the only field, so all keys with rows share one group.
    TKluczGrupy dane{"_"};
    if (opcje.KontoUznawaneZReplik) {
      for (const char* pole : {"Nazwa", "NaPrzelewie1", "NaPrzelewie2", "Ulica", "Miasto", "Kod", "Bank"})
        dane.push_back(Trim(q->FieldByName(pole)->GetAsString()));
      dane.push_back(TxTools::DelAnyOtherChar(Trim(q->FieldByName("Konto")->GetAsString()), "0123456789"));
    }
    if (opcje.KontoZeSklepu || opcje.AdresZeSklepu) {
      const TDanePlatnikaTekst p = opcje.DanePlatnika ? opcje.DanePlatnika(sklepId) : TDanePlatnikaTekst{};
      if (opcje.KontoZeSklepu) {
        dane.push_back(p.NumerBanku);
        dane.push_back(p.Konto);
      }
      if (opcje.AdresZeSklepu) {
        dane.push_back(p.Nazwa1);
        dane.push_back(p.Nazwa2);
        dane.push_back(p.Ulica);
        dane.push_back(p.KodMiasto);
      }
    }
    it->second = std::move(dane);
  }
}

void PogrupujReplikiKontrahenta(TListaDokumentow* f, TListaDokumentow* k, std::vector<TListaDokumentow*>& korekty,
                                std::vector<TListaDokumentow*>& faktury, const TWypelnijKluczeGrup& wypelnij) {
  TKluczeGrup klucze;
  int kontrId = -1;
  for (TListaDokumentow* lista : {f, k})
    for (int i = 0; i < Ilosc(lista); ++i) {
      // Repeated keys collapse into one entry. kontrId ends as that of the last record read, so
      // both lists must belong to one contractor.
      klucze[KluczGrupy(lista->GetRekord(i))] = {"1"};
      kontrId = lista->GetRekord(i)->KontrId;
    }
  if (klucze.empty()) return;
  if (wypelnij) wypelnij(klucze, kontrId);

  // Group numbers: equal data shares the number of the first key with it.
  std::map<AnsiString, int> numery;
  std::vector<const TKluczGrupy*> grupy;
  // Keys 1_5, 1_7 and 2_3 with data A, B and A get the numbers 0, 1 and 0.
  for (const auto& [klucz, dane] : klucze) {
    int numer = -1;
    for (int g = 0; g < static_cast<int>(grupy.size()); ++g)
      if (*grupy[g] == dane) {
        numer = g;
        break;
      }
    if (numer < 0) {
      numer = static_cast<int>(grupy.size());
      grupy.push_back(&dane);
    }
    numery[klucz] = numer;
  }

  // New groups go behind those already in the vectors, which must be of equal length.
  const std::size_t poczatek = faktury.size();
  for (const auto& [klucz, numer] : numery) {
    const std::size_t g = poczatek + numer;
    // Both maps are walked in key order, so new numbers turn up in rising order and g is at most
    // one past the end: a single push is enough.
    if (g >= faktury.size()) {
      faktury.push_back(new TListaDokumentow(true));
      korekty.push_back(new TListaDokumentow(true));
    }
    for (int i = 0; i < Ilosc(f); ++i)
      if (KluczGrupy(f->GetRekord(i)) == klucz) faktury[g]->Add(f->GetRekord(i));
    for (int i = 0; i < Ilosc(k); ++i)
      if (KluczGrupy(k->GetRekord(i)) == klucz) korekty[g]->Add(k->GetRekord(i));
  }
}

void ZwolnijGrupy(std::vector<TListaDokumentow*>& korekty, std::vector<TListaDokumentow*>& faktury) {
  for (auto* wektor : {&korekty, &faktury}) {
    // A list without the mark is not deleted, only dropped from the vector.
    for (TListaDokumentow* lista : *wektor)
      if (lista && lista->ZGrupowania) delete lista;
    wektor->clear();
  }
}
