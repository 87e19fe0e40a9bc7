/*
 * Turns the lines of an EDI file, held as records of DSLinie, into line records handed to the
 * caller's callback. SprawdzImport leads the run: it asks about a repeated or unsuitable file, has
 * WyszukajTowaryLiniiEDI fill in TowId, lets the identification step put the chosen lines into
 * Wybrane, then refreshes the goods buffer and runs ImportujLinieEDI tick by tick until it reports
 * the end. PozycjaImportu and WciagnietoLinii carry the progress between ticks. ZbudujPozycje
 * brings the amounts of a line to net, while TekstPolaLiniiEDI formats the same fields for display
 * without changing them.
 */
#include "exchange/edi/DtrvediSprawdz.h"

#include "context/Dwykazy.h"
#include "exchange/edi/Ftrvpoedi.h"
#include "exchange/edi/Utrvtedi.h"
#include "framework/Dtrvelem.h"
#include "framework/Ftrvprgr.h"
#include "framework/Utrvipcw.h"
#include "goods/barcodes/Dtrvlikw.h"
#include "qx7data/Kmquery.h"
#include "qx7data/Mdataset.h"
#include "qx7tools/Mexcept.h"
#include "qx7tools/Txftools.h"
#include "trvdb/Trvbaza.h"
#include "trvdb/Trvbuft.h"
#include "vcl/ui/Forms.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

TMField* Pole(TMCustomDataSet* ds, const char* nazwa) { return ds->FieldByName(nazwa); }

bool Brutto(TMCustomDataSet* ds, const char* nazwa) { return ds->FieldByName(nazwa)->GetAsInteger() != 0; }

// The rate counts in hundredths of a percent: at 2300 the divisor is 1.23, so 123.00 gives 100.00.
// A rate of zero or below leaves the amount as it is. The result is not rounded.
Extended Netto(StawkaVat stawka, Extended kwota) { return stawka > 0 ? kwota / (1 + stawka / 10000.0L) : kwota; }

void Stop(TFmTRVProgress* okno) {
  // Abort leaves by an exception, so a cancelled step unwinds through its callers; without a
  // window there is nothing to cancel.
  if (okno && okno->CzyPrzerwano()) Abort();
}

void Tekst(TFmTRVProgress* okno, int linia, const AnsiString& tekst) {
  if (!okno) return;
  if (linia == 1)
    okno->UstawTekst1(tekst);
  else if (linia == 2)
    okno->UstawTekst2(tekst);
  else
    okno->UstawTekst3(tekst);
}

void Procent(TFmTRVProgress* okno, int procent) {
  if (okno) okno->UstawProcent(procent);
}

// A step's title, then the changes of goods read into the buffer.
void OdswiezBufor(TFmTRVProgress* okno, TDmTRVWDWykazy* wykazy, const AnsiString& tytul) {
  Tekst(okno, 1, tytul);
  Tekst(okno, 2, "Odczyt zmian towarów do bufora");
  Tekst(okno, 3, "");
  Stop(okno);
  wykazy->OdswiezBuforTowarow(false);
}

// A price field: given, the file's mark, the net amount at the rate.
void CenaDodatkowa(TMField* pole, TMField* znacznik, StawkaVat stawka, bool& podana, bool& brutto, Extended& cena) {
  // The mark is read even for an empty price, so brutto can be true while podana is false and cena
  // is 0.
  podana = !pole->GetIsNull();
  brutto = znacznik->GetAsInteger() != 0;
  cena = 0;
  if (!podana) return;
  // Rounding comes before the tax is taken off, so it applies to the amount as the file gives it;
  // the net price keeps its further digits.
  cena = TxfTools::Round(pole->GetAsExtended(), 2);
  if (brutto) cena = Netto(stawka, cena);
}

// The fields of DSLinie that a line record reads, found once for many lines.
struct TPolaLiniiEDI {
  // Holds pointers into the data set, which follow its current record: one instance serves many
  // lines, as long as the data set keeps these fields.
  explicit TPolaLiniiEDI(TMCustomDataSet* ds)
      : Stawka(Pole(ds, "Stawka")), Ilosc(Pole(ds, "Ilosc")), IleWZgrzewce(Pole(ds, "IleWZgrzewce")),
        Cena(Pole(ds, "Cena")), CenaBrutto(Pole(ds, "CenaBrutto")), Wartosc(Pole(ds, "Wartosc")),
        WartoscBrutto(Pole(ds, "WartoscBrutto")), CenaSp(Pole(ds, "CenaSp")), CenaSpBrutto(Pole(ds, "CenaSpBrutto")),
        CenaHurt(Pole(ds, "CenaHurt")), CenaHurtBrutto(Pole(ds, "CenaHurtBrutto")), CenaDod(Pole(ds, "CenaDod")),
        CenaDodBrutto(Pole(ds, "CenaDodBrutto")), CenaNoc(Pole(ds, "CenaNoc")), CenaNocBrutto(Pole(ds, "CenaNocBrutto")),
        StanPocz(Pole(ds, "StanPocz")), NrWyd(Pole(ds, "NrWyd")), Dodatek(Pole(ds, "Dodatek")),
        IdxLinii(Pole(ds, "IdxLinii")), Przelicznik(Pole(ds, "PrzelicznikZKartyTowaru")) {}
  TMField *Stawka, *Ilosc, *IleWZgrzewce, *Cena, *CenaBrutto, *Wartosc, *WartoscBrutto, *CenaSp, *CenaSpBrutto,
      *CenaHurt, *CenaHurtBrutto, *CenaDod, *CenaDodBrutto, *CenaNoc, *CenaNocBrutto, *StanPocz, *NrWyd, *Dodatek,
      *IdxLinii, *Przelicznik;
};

Extended Kwota2(TMField* pole) { return TxfTools::Round(pole->GetAsExtended(), 2); }

// The line record of the current record of the fields' data set.
void ZbudujPozycje(const TPolaLiniiEDI& f, const TTRVTowarEDI& towar, TTRVPozycjaEDI& p) {
  // Clears whatever an earlier line left in p, since the branches below set only the fields they
  // have data for.
  p = TTRVPozycjaEDI{};
  // The file's own rate goes before the item's. It has to be settled first, because every net
  // amount below is computed with it.
  p.Stawka = !f.Stawka->GetIsNull() ? StawkaVatZPola(f.Stawka) : towar.Stawka;

  p.IloscPodana = !f.Ilosc->GetIsNull();
  p.Ilosc = p.IloscPodana ? IloscZPola(f.Ilosc, true) : 0;
  p.IleWZgrzewce = IloscZPola(f.IleWZgrzewce, false);
  // A pack of one is the same as no pack; zero keeps it out of the conversion at the end.
  if (PorownajIlosci(3, p.IleWZgrzewce, 1) == 0) p.IleWZgrzewce = 0;

  const bool jestCena = !f.Cena->GetIsNull();
  const bool jestWartosc = !f.Wartosc->GetIsNull();
  const Extended wartosc = jestWartosc ? Kwota2(f.Wartosc) : 0;
  // The file's value leads when there is a quantity, except for a zero value beside a non-zero
  // quantity and a price, which counts as not given. Quantity 3, price 2.50 and value 0 therefore
  // go to the next branch and give 7.50.
  if (jestWartosc && p.IloscPodana && (wartosc != 0 || p.Ilosc == 0 || !jestCena)) {
    p.CenaPodana = true;
    p.WartoscPodana = true;
    const bool wartoscBrutto = f.WartoscBrutto->GetAsInteger() != 0;
    bool cenaBrutto;
    if (jestCena) {
      p.Cena = Kwota2(f.Cena);
      cenaBrutto = f.CenaBrutto->GetAsInteger() != 0;
    } else {
      // The price follows from the value, 10.00 for 3 giving 3.33, and takes over the value's
      // mark. A zero quantity gives price 0 instead of a division by zero.
      p.Cena = p.Ilosc == 0 ? 0 : TxfTools::Round(wartosc / p.Ilosc, 2);
      cenaBrutto = wartoscBrutto;
    }
    if (cenaBrutto) p.Cena = Netto(p.Stawka, p.Cena);
    p.Wartosc = wartoscBrutto ? Netto(p.Stawka, wartosc) : wartosc;
    // The record has one mark for both amounts and here it is the value's, even if the file marks
    // the price otherwise; both amounts are already net by now.
    p.CenaBrutto = wartoscBrutto;
  } else if (jestCena && p.IloscPodana) {
    p.CenaPodana = true;
    p.CenaBrutto = f.CenaBrutto->GetAsInteger() != 0;
    p.Cena = Kwota2(f.Cena);
    // Multiplied and rounded in the file's own form, and only then made net: a gross price of 1.23
    // for 3 gives 3.69, which at rate 2300 is 3.00 net.
    p.Wartosc = TxfTools::Round(p.Cena * p.Ilosc, 2);
    if (p.CenaBrutto) {
      p.Cena = Netto(p.Stawka, p.Cena);
      p.Wartosc = Netto(p.Stawka, p.Wartosc);
    }
  } else if (jestCena) {
    p.CenaPodana = true;
    p.CenaBrutto = f.CenaBrutto->GetAsInteger() != 0;
    p.Cena = Kwota2(f.Cena);
    if (p.CenaBrutto) p.Cena = Netto(p.Stawka, p.Cena);
  }

  CenaDodatkowa(f.CenaSp, f.CenaSpBrutto, p.Stawka, p.CenaSpPodana, p.CenaSpBrutto, p.CenaSp);
  CenaDodatkowa(f.CenaHurt, f.CenaHurtBrutto, p.Stawka, p.CenaHurtPodana, p.CenaHurtBrutto, p.CenaHurt);
  CenaDodatkowa(f.CenaDod, f.CenaDodBrutto, p.Stawka, p.CenaDodPodana, p.CenaDodBrutto, p.CenaDod);
  CenaDodatkowa(f.CenaNoc, f.CenaNocBrutto, p.Stawka, p.CenaNocPodana, p.CenaNocBrutto, p.CenaNoc);

  p.StanPoczPodany = !f.StanPocz->GetIsNull();
  p.StanPocz = p.StanPoczPodany ? IloscZPola(f.StanPocz, true) : 0;

  // A negative number is taken as 0, the same as an empty field.
  p.NrWyd = !f.NrWyd->GetIsNull() ? std::max(0, f.NrWyd->GetAsInteger()) : 0;
  p.Dodatek = !f.Dodatek->GetIsNull() ? Trim(f.Dodatek->GetAsString()) : AnsiString();
  // Since 0 can be a real index, -1 marks a line without one.
  p.IdxLinii = !f.IdxLinii->GetIsNull() ? f.IdxLinii->GetAsInteger() : -1;

  // Packs counted through the item's own extra code become units.
  if (p.IleWZgrzewce > 0 && !f.Przelicznik->GetIsNull() && f.Przelicznik->GetAsInteger() == towar.TowId) {
    // Two packs of 6 at 12.00 become 12 units at 2.00. The line's value stays, as it is the same
    // either way.
    p.Ilosc *= p.IleWZgrzewce;
    p.StanPocz *= p.IleWZgrzewce;
    p.Cena /= p.IleWZgrzewce;
    p.CenaSp /= p.IleWZgrzewce;
  }
}

// The EDI type of a TypDok text among the price-schedule types; 255 for others.
std::uint8_t TypHZCPliku(const AnsiString& typDok) {
  // The file's text is trimmed and compared without regard to case against the code of each type.
  for (std::uint8_t t : {std::uint8_t{32}, std::uint8_t{33}})
    if (SameText(Trim(typDok), KodTypuEDI(t, false))) return t;
  return 255;
}

}  // namespace

void UtworzPolaLiniiEDI(TMCustomDataSet* linie) {
  struct Def {
    const char* nazwa;
    TMFieldType typ;
  };
  // The names are a contract with the lookups by name in the rest of the code, and each amount has
  // a partner named with the suffix "Brutto" that holds its mark. PrzelicznikZKartyTowaru is an
  // integer because it holds a TowId, not a factor.
  static const Def pola[] = {{"LP", mftInteger},
                             {"Linia", mftString},
                             {"TowId", mftInteger},
                             {"Nazwa", mftString},
                             {"Kody", mftString},
                             {"Stawka", mftInteger},
                             {"JM", mftString},
                             {"NrWyd", mftInteger},
                             {"Dodatek", mftString},
                             {"Asortyment", mftString},
                             {"Indeks1", mftString},
                             {"Indeks2", mftString},
                             {"Ilosc", mftExtended},
                             {"IleWZgrzewce", mftExtended},
                             {"PrzelicznikZKartyTowaru", mftInteger},
                             {"StanPocz", mftExtended},
                             {"Cena", mftExtended},
                             {"CenaBrutto", mftInteger},
                             {"Wartosc", mftExtended},
                             {"WartoscBrutto", mftInteger},
                             {"CenaSp", mftExtended},
                             {"CenaSpBrutto", mftInteger},
                             {"CenaHurt", mftExtended},
                             {"CenaHurtBrutto", mftInteger},
                             {"CenaDod", mftExtended},
                             {"CenaDodBrutto", mftInteger},
                             {"CenaNoc", mftExtended},
                             {"CenaNocBrutto", mftInteger},
                             {"IdxLinii", mftInteger}};
  for (const Def& d : pola) linie->GetFields()->Add(d.nazwa, d.typ);
}

// Looks up all fields anew on each call, which suits a single line; a loop should keep one
// TPolaLiniiEDI, as ImportujLinieEDI does.
void ZbudujPozycjeEDI(TMCustomDataSet* ds, const TTRVTowarEDI& towar, TTRVPozycjaEDI& p) {
  ZbudujPozycje(TPolaLiniiEDI(ds), towar, p);
}

TTRVImportLiniiEDI::TTRVImportLiniiEDI(TDmTRVWDWykazy* wykazy, TMCustomDataSet* linie)
    : Wykazy(wykazy), DSLinie(linie) {}

TTRVImportLiniiEDI::~TTRVImportLiniiEDI() = default;

TTRVBuforTowarow* TTRVImportLiniiEDI::Bufor() const { return Wykazy->BuforTowarow; }

// Fills TowId in the lines that have none, by central index when IndeksCentralny is set and
// otherwise, or where that finds nothing, by bar code. Lines without a match keep TowId empty for
// the identification step.
void TTRVImportLiniiEDI::WyszukajTowaryLiniiEDI(TFmTRVProgress* okno) {
  OdswiezBufor(okno, Wykazy, "Wyszukiwanie towarów dla linii importu");

  Tekst(okno, 2, "Odczyt indeksów centralnych");
  Tekst(okno, 3, "- odczyt z bazy");
  Stop(okno);
  // The central indexes, searched by their trimmed upper-case text.
  std::vector<std::pair<AnsiString, int>> indeksy;
  if (IndeksCentralny) {
    auto q = OtworzZapytaniePrzewijane(
        Wykazy->Baza, "select TowId, Aktywny, Indeks1, Nazwa from Towar where Indeks1 <> '' order by TowId");
    for (q->First(); !q->GetEof(); q->Next())
      indeksy.emplace_back(AnsiUpperCase(Trim(q->FieldByName("Indeks1")->GetAsString())),
                           q->FieldByName("TowId")->GetAsInteger());
  }
  Tekst(okno, 3, "- sortowanie");
  Stop(okno);
  // The query returns rows by TowId and a stable sort keeps that order among equal indexes, so the
  // binary search below, which stops at the first equal key, picks the lowest TowId of a repeated
  // index.
  std::stable_sort(indeksy.begin(), indeksy.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

  Tekst(okno, 2, IndeksCentralny ? "Wyszukiwanie na podstawie indeksu centralnego"
                                 : "Wyszukiwanie na podstawie kodu kreskowego");
  Tekst(okno, 3, "");
  Procent(okno, 0);
  Stop(okno);

  // Owns the code list only when the caller supplied none; it is then released on leaving the
  // method, also after a cancel.
  std::unique_ptr<TDmTRVListaKodowWazonych> wlasna;
  TDmTRVListaKodowWazonych* kody = ListaKodow;
  if (!kody) {
    wlasna = std::make_unique<TDmTRVListaKodowWazonych>(nullptr, Wykazy, true);
    kody = wlasna.get();
  }
  const int ile = DSLinie->GetCount();
  TMField* poleTowId = DSLinie->FieldByName("TowId");
  TMField* poleIndeks1 = DSLinie->FieldByName("Indeks1");
  TMField* poleKody = DSLinie->FieldByName("Kody");
  TMField* poleIleWZgrzewce = DSLinie->FieldByName("IleWZgrzewce");
  TMField* polePrzelicznik = DSLinie->FieldByName("PrzelicznikZKartyTowaru");
  for (int i = 0; i < ile; ++i) {
    if (i % 10 == 0) {
      Procent(okno, i * 100 / ile);
      Stop(okno);
    }
    DSLinie->SetPosition(i);
    // A line that already has its item is left alone, so running the search again does not
    // override an earlier choice.
    if (!poleTowId->GetIsNull()) continue;

    int centralny = -1;
    const AnsiString indeks1 = Trim(poleIndeks1->GetAsString());
    if (IndeksCentralny && !indeks1.empty()) {
      // The key must be trimmed and upper-cased just like the sorted list, or the binary search
      // would miss it.
      const AnsiString klucz = AnsiUpperCase(indeks1);
      auto it = std::lower_bound(indeksy.begin(), indeksy.end(), klucz,
                                 [](const auto& e, const AnsiString& k) { return e.first < k; });
      if (it != indeksy.end() && it->first == klucz) centralny = it->second;
    }

    int zKodu = -1;
    long double iloscWKodzie = 1;
    bool przyjety = false;
    AnsiString wszystkie = poleKody->GetAsString();
    size_t start = 0;
    // Tries the codes between semicolons in turn until one is accepted; empty pieces are skipped,
    // and the last piece needs no semicolon after it.
    while (start <= wszystkie.size() && !przyjety) {
      size_t sep = wszystkie.find(';', start);
      if (sep == AnsiString::npos) sep = wszystkie.size();
      const AnsiString kod = Trim(wszystkie.substr(start, sep - start));
      start = sep + 1;
      if (kod.empty()) continue;
      int towId = -1;
      bool aktywny = false, maIndeks = false;
      long double ilosc = 1;
      AnsiString opis;
      if (kody->ZnajdzTowarKodu(kod, towId, aktywny, opis, nullptr, nullptr, &maIndeks, &ilosc) == 0) continue;
      // Without central indexes the first code found decides. With them, a code must lead to the
      // item the index found; if the index found none, the code counts only when the line has no
      // index or the found item reports none, so that an item with an index of its own is not
      // taken for a line whose index is unknown.
      if ((centralny < 0 && !IndeksCentralny) || (centralny < 0 && (indeks1.empty() || !maIndeks)) ||
          (centralny >= 0 && towId == centralny)) {
        przyjety = true;
        zKodu = towId;
        iloscWKodzie = ilosc;
      }
    }

    // The index goes before the code. When both are present they agree, since a code of another
    // item was refused above, so the quantity in the code belongs to this item.
    const int towId = centralny >= 0 ? centralny : zKodu;
    if (towId < 0) continue;
    poleTowId->SetAsInteger(towId);
    // The pack size from the code is used only where the file gives none. Storing the TowId beside
    // it tells ZbudujPozycje to convert packs to units, and only while the line still points to
    // this item.
    if (przyjety && PorownajIlosci(3, iloscWKodzie, 1) != 0 && poleIleWZgrzewce->GetIsNull()) {
      poleIleWZgrzewce->SetAsExtended(iloscWKodzie);
      polePrzelicznik->SetAsInteger(towId);
    }
  }
}

// Runs after the identification step, so that goods changed in the meantime are in the buffer
// before the lines read their rates and activity from it.
void TTRVImportLiniiEDI::PrzygotujImportLiniiEDI(TFmTRVProgress* okno) {
  OdswiezBufor(okno, Wykazy, "Przygotowanie przed importem linii na dokument");
}

// Handles one tick of at most 20 selected lines and sets koniec once none is left. With 45 lines
// the third tick takes the last 5 and ends; with 40 it finds nothing more and only ends.
void TTRVImportLiniiEDI::ImportujLinieEDI(TFmTRVProgress* okno, bool& koniec) {
  if (PozycjaImportu < 1) {
    PozycjaImportu = 0;
    Tekst(okno, 1, "Import linii na dokument");
    Tekst(okno, 2, "");
    Tekst(okno, 3, "");
  }
  // The line callback adds document lines, each asking whether lots are in
  // use: once a tick.
  TDmTRVWDWykazy::TZakresPartii partie(Wykazy);
  const int wybrano = Wybrane.GetCount();
  const TPolaLiniiEDI pola(DSLinie);
  TMField* towIdPole = DSLinie->FieldByName("TowId");
  // The buffer's fields, found under its lock at the tick's first item (a
  // field once made stays for the buffer's life).
  TMField *aktywnyBufor = nullptr, *towIdBufor = nullptr, *stawkaBufor = nullptr;
  Tekst(okno, 2, "Wciągnięto linii " + IntToStr(WciagnietoLinii));
  // With nothing selected the progress is 100, which also avoids dividing by zero.
  Procent(okno, wybrano ? PozycjaImportu * 100 / wybrano : 100);
  Stop(okno);
  for (int n = 0; n < 20; ++n) {
    if (n == 0 || n == 10) Stop(okno);
    if (PozycjaImportu >= wybrano) {
      Tekst(okno, 2, "Wciągnięto linii " + IntToStr(WciagnietoLinii));
      Procent(okno, 100);
      koniec = true;
      return;
    }
    // Wybrane holds positions in DSLinie, so the data set must not be reordered between the
    // selection and the end of the import.
    DSLinie->SetPosition(Wybrane.GetValues(PozycjaImportu));
    if (!towIdPole->GetIsNull()) {
      TTRVTowarEDI towar;
      TTRVBuforTowarow* bufor = Bufor();
      const bool jest = bufor->ZablokujNaTowarzeZBazy(towIdPole->GetAsInteger());
      try {
        if (jest && !aktywnyBufor) {
          aktywnyBufor = bufor->FieldByName("Aktywny");
          towIdBufor = bufor->FieldByName("TowId");
          stawkaBufor = bufor->FieldByName("Stawka");
        }
        // A missing or inactive item leaves TowId at -1; such a line is passed over without a
        // message and does not count as imported.
        if (jest && aktywnyBufor->GetAsInteger() != 0) {
          towar.TowId = towIdBufor->GetAsInteger();
          towar.Stawka = StawkaVatZPola(stawkaBufor);
        }
      } catch (...) {
        // The lock has to be given back on an exception too, before it travels on.
        bufor->Odblokuj();
        throw;
      }
      // What the line needs has been copied into towar, so the lock is released before the
      // callback and the question to the user, which may take long.
      bufor->Odblokuj();
      if (towar.TowId != -1) {
        TTRVPozycjaEDI pozycja;
        ZbudujPozycje(pola, towar, pozycja);
        try {
          if (OnLiniaEDI) OnLiniaEDI(this, &towar, &pozycja);
          // Counted only after the callback returns, so a rejected line is missing from the total.
          ++WciagnietoLinii;
        } catch (const EAbort&) {
          // A cancel must end the whole import, so it is caught ahead of the general handler,
          // which would ask whether to go on.
          throw;
        } catch (const std::exception& e) {
          EMException::ShowExceptionNow(&e);
          if (Application->MessageBox("Odrzucono linię towarową.\r\nCzy kontynuować import ?", "Import dokumentu EDI",
                                      MB_YESNO | MB_ICONQUESTION) != IDYES)
            Abort();
        }
      }
    }
    // Moves on for imported, skipped and rejected lines alike; otherwise the next pass would meet
    // the same line again.
    ++PozycjaImportu;
  }
  // Twenty lines are a short tick: the next follows as soon as the window has
  // seen its events.
  if (okno) okno->NastepnyTaktOdRazu();
}

// Returns false with an empty message if there is no callback, the user declines or cancels before
// the import, or no line is chosen. Once the import has begun the result is true even when it is
// interrupted, and komunikat tells how it ended.
bool TTRVImportLiniiEDI::SprawdzImport(std::uint8_t typCelu, TStringList* pobrane, TTRVLiniaEDIEvent onLinia,
                                       bool pytac, AnsiString& komunikat) {
  komunikat.clear();
  const std::uint8_t typPliku = TypHZCPliku(TypDok);
  OnLiniaEDI = std::move(onLinia);
  bool dalej = static_cast<bool>(OnLiniaEDI);
  bool pobranyWczesniej = false;
  // Closes the lines on every way out, exceptions included. The destructor runs after the summary
  // is built, so the line count can still be read there.
  struct Zamknij {
    TMCustomDataSet* ds;
    ~Zamknij() { ds->Close(); }
  } zamknij{DSLinie};

  if (dalej && pobrane) {
    for (int i = 0; i < pobrane->GetCount(); ++i) {
      const AnsiString wpis = Trim(pobrane->GetStrings(i));
      // File names are compared without regard to case. With pytac false a repeated file is
      // accepted silently, but still noted so that it is not listed twice.
      if (!SameText(wpis, Plik)) continue;
      pobranyWczesniej = true;
      if (pytac)
        dalej = Application->MessageBox("Na ten dokument wciągano już dane z pliku\r\n\"" + wpis +
                                            "\".\r\nCzy na pewno ponownie wciągnąć pozycje z tego pliku EDI ?",
                                        "Ponowny wybór tego samego pliku",
                                        MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
      break;
    }
  }
  // Asked only when the target is a price schedule and the file is not; the default button is No.
  if (dalej && CzyTypEDIHZC(typCelu) && !CzyTypEDIHZC(typPliku))
    dalej = Application->MessageBox("UWAGA: Plik EDI nie został wyeksportowany z wpisu harmonogramu zmian cen\r\n"
                                    "Typ dokumentu: " +
                                        TypDok +
                                        "\r\nZaimportowane ceny mogą być nieprawidłowe !\r\n"
                                        "Czy kontynuować operację importu ?",
                                    "Import z EDI", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
  if (dalej)
    dalej = UruchomZPostepem(Wykazy, true, nullptr, [this](TFmTRVProgress* okno) { WyszukajTowaryLiniiEDI(okno); });

  Wybrane.Clear();
  if (dalej) {
    // A handler set in OnIdentyfikuj replaces the standard identification; either one has to fill
    // Wybrane, as an empty selection ends the run.
    dalej = OnIdentyfikuj ? OnIdentyfikuj(Wykazy, this, DSLinie, &Wybrane, Plik)
                          : IdentyfikujTowaryEDI(Wykazy, this, DSLinie, &Wybrane, Plik);
    dalej = dalej && !Wybrane.GetIsEmpty();
  }
  if (!dalej) return false;

  WciagnietoLinii = 0;
  PozycjaImportu = 0;
  komunikat = Plik + "\r\n";
  try {
    if (!UruchomZPostepem(Wykazy, true, nullptr, [this](TFmTRVProgress* okno) { PrzygotujImportLiniiEDI(okno); }))
      Abort();
    if (!UruchomCyklicznieZPostepem(Wykazy, true, 100,
                                    [this](TFmTRVProgress* okno, bool& koniec) { ImportujLinieEDI(okno, koniec); }))
      Abort();
    // Reached only after the last tick, so an interrupted import is not listed and choosing the
    // file again brings no question about a repeat.
    if (pobrane && !pobranyWczesniej) pobrane->Add(Plik);
    // Full success means that every selected line was counted; one inactive item or rejected line
    // is enough for the plainer text.
    komunikat += WciagnietoLinii == Wybrane.GetCount() ? "Import zakończony pomyślnie.\r\n" : "Import zakończony.\r\n";
  } catch (const std::exception& e) {
    EMException::ShowExceptionNow(&e);
    komunikat += "Import został przerwany !\r\n";
  }
  komunikat += "Linii w pliku EDI: " + IntToStr(DSLinie->GetCount()) + "\r\nWybrano linii: " +
               IntToStr(Wybrane.GetCount()) + "\r\nWciągnięto na dokument: " + IntToStr(WciagnietoLinii) + "\r\n";
  return true;
}

namespace {

// An amount of mark zBrutto shown in the form brutto.
Extended WFormie(Extended kwota, bool zBrutto, bool brutto, StawkaVat stawka) {
  // Converts only when the stored mark and the wanted form differ; an amount already in that form
  // is returned untouched.
  if (brutto && !zBrutto) return BruttoZNetto(stawka, kwota);
  if (!brutto && zBrutto) return NettoZBrutto(stawka, kwota);
  return kwota;
}

}  // namespace

// Gives the text of one field of the current record; an unknown field gives an empty text. For
// amounts edi must not be null, as its settings choose between net and gross.
AnsiString TekstPolaLiniiEDI(TMCustomDataSet* ds, const AnsiString& pole, const TTRVImportLiniiEDI* edi) {
  TMField* f = ds->FindField(pole);
  if (!f) return "";
  const StawkaVat stawka = StawkaVatZPola(ds->FieldByName("Stawka"));
  TMField* towId = ds->FieldByName("TowId");
  TMField* przelicznik = ds->FieldByName("PrzelicznikZKartyTowaru");
  // The same match as in ZbudujPozycje: the pack size came from the code of the item the line
  // still points to, so quantities and prices are per pack.
  const bool zgrzewka = !ds->FieldByName("IleWZgrzewce")->GetIsNull() && !przelicznik->GetIsNull() &&
                        !towId->GetIsNull() && przelicznik->GetAsInteger() == towId->GetAsInteger();
  const AnsiString zaZgrzewke = zgrzewka ? " za zgrzewkę" : "";
  if (pole == "Stawka") return f->GetIsNull() ? "" : StawkaVatNaTekst(StawkaVatZPola(f), true);
  if (pole == "Ilosc" || pole == "StanPocz" || pole == "IleWZgrzewce") {
    if (f->GetIsNull()) return "";
    AnsiString t = IloscNaTekst(3, false, f->GetAsExtended());
    if (pole != "IleWZgrzewce" && zgrzewka)
      t += " x " + IloscNaTekst(3, false, ds->FieldByName("IleWZgrzewce")->GetAsExtended());
    return t;
  }
  if (pole == "Kody") {
    const AnsiString k = f->GetAsString();
    const size_t sr = k.find(';');
    // Only the first of several codes is shown: "111;222" becomes "111...".
    return sr == AnsiString::npos ? k : k.substr(0, sr) + "...";
  }
  TMField* ilosc = ds->FieldByName("Ilosc");
  if (pole == "Cena") {
    Extended cena;
    bool znak;
    if (!f->GetIsNull()) {
      cena = f->GetAsExtended();
      znak = Brutto(ds, "CenaBrutto");
    } else if (!ds->FieldByName("Wartosc")->GetIsNull() && !ilosc->GetIsNull() && ilosc->GetAsExtended() != 0) {
      // A missing price is worked out from the value and so carries the value's mark; the check
      // above keeps a zero quantity from dividing.
      cena = ds->FieldByName("Wartosc")->GetAsExtended() / ilosc->GetAsExtended();
      znak = Brutto(ds, "WartoscBrutto");
    } else {
      return "";
    }
    return KwotaNaTekst(true, WFormie(cena, znak, edi->CenyBrutto, stawka)) + zaZgrzewke;
  }
  if (pole == "Wartosc") {
    if (!f->GetIsNull())
      return KwotaNaTekst(true, WFormie(f->GetAsExtended(), Brutto(ds, "WartoscBrutto"), edi->WartosciBrutto, stawka));
    // The reverse case: a missing value is price times quantity and takes the price's mark.
    if (!ds->FieldByName("Cena")->GetIsNull() && !ilosc->GetIsNull())
      return KwotaNaTekst(true, WFormie(ds->FieldByName("Cena")->GetAsExtended() * ilosc->GetAsExtended(),
                                        Brutto(ds, "CenaBrutto"), edi->WartosciBrutto, stawka));
    return "";
  }
  if (pole == "CenaSp" || pole == "CenaHurt" || pole == "CenaDod" || pole == "CenaNoc") {
    if (f->GetIsNull()) return "";
    // Finds the mark by adding "Brutto" to the field's name, so a new price field shown here needs
    // a partner named that way.
    return KwotaNaTekst(true, WFormie(f->GetAsExtended(), Brutto(ds, (pole + "Brutto").c_str()), edi->CenySpBrutto,
                                      stawka)) +
           zaZgrzewke;
  }
  return f->GetIsNull() ? "" : f->GetAsString();
}
