// What saving the lines does beyond PozDok: the stock-change list applied to
// Istw, the batch-remaining list applied to Partia, the change stamps of the
// goods and documents touched, the parked line kinds of flagged documents,
// and the price and supplier effects of a new document.
#include "context/Dwykazy.h"
#include "contractors/Dtrvkont.h"
#include "documents/Dtrvdok.h"
#include "documents/Dtrvpoz.h"
#include "documents/DtrvpozPolecenia.h"
#include "documents/Utrvwerp.h"
#include "framework/Utrvipcw.h"
#include "qx7data/Kmquery.h"
#include "qx7data/Mupdate.h"
#include "qx7tools/Txftools.h"
#include "trvdb/Trvbaza.h"

#include <algorithm>

namespace {

Extended R(Extended x, int d) { return TxfTools::Round(x, d); }

}  // namespace

// QLinie must exist before this runs, since its delete handler is copied and the line statements
// are attached to it. The objects get this module as owner. Nothing is executed here; a statement
// is bound to the connection by its user.
void TDmTRVPozycjeDok::UtworzPolecenia() {
  QBiezLinie = new TKMQuery(this);
  QBiezLinie->SetName("QBiezLinie");
  QBiezLinie->OnDeleteData = QLinie->OnDeleteData;
  QRozPrtMag = new TKMQuery(this);
  QRozPrtMag->SetName("QRozPrtMag");
  // The document's lot rows of every kind with their lots' columns: one read
  // serves the save wherever it reads them (ZapisaneRozPrtMag).
  QRozPrtMag->GetSQL()->SetText(
      "select R.*, P.TowId as TowIdPartii, P.Status as StatusPartii, P.MagId as MagIdPartii,\r\n"
      " P.Stawka as StawkaPartii, P.CenaZak as CenaZakPartii, P.NrPartii as NrPartiiPartii,\r\n"
      " S.Tekst as KopiaPartii\r\n"
      "from RozPrtMag R\r\n"
      " left outer join PrtMag P on (P.TowId = R.TowId and P.PMId = R.PMId)\r\n"
      " left outer join SzczegPrtMag S on (S.TowId = R.TowId and S.PMId = R.PMId and S.TypDanych = 0)\r\n"
      "where R.DokId = :DokId\r\norder by R.DokId, R.Kolejnosc, R.Znaczenie, R.PMId");
  // With zLinii the statement is tied to QLinie, as the insert and update of a whole line are; the
  // others stay without a data set.
  auto polecenie = [this](const char* nazwa, const AnsiString& sql, bool zLinii) {
    auto* u = new TMUpdate(this);
    u->SetName(nazwa);
    u->GetSQL()->SetText(sql);
    if (zLinii) u->SetDataSet(QLinie);
    return u;
  };
  // The line's key, the condition of the updates and deletes of one line.
  const AnsiString kluczPozycji = "where DokId = :DokId\r\nand   Kolejnosc = :Kolejnosc";
  // A statement deleting the line's rows of the table.
  auto usun = [&](const char* nazwa, const char* tabela) {
    return polecenie(nazwa, AnsiString("delete from ") + tabela + "\r\n" + kluczPozycji, false);
  };
  InsLinie = polecenie("InsLinie",
                       "insert into PozDok (DokId, Kolejnosc, NrPozycji, TowId, TypPoz,\r\n"
                       " IloscPlus, IloscMinus, PoziomCen, Metoda, CenaDomyslna,\r\n"
                       " CenaPrzedRab, RabatProc, CenaPoRab, Wartosc,\r\n"
                       " CenaDet, CenaMag, Stawka, TypTowaru, IleWZgrzewce)\r\n"
                       "values (:DokId, :Kolejnosc, :NrPozycji, :TowId, :TypPoz,\r\n"
                       " :IloscPlus, :IloscMinus, :PoziomCen, :Metoda, :CenaDomyslna,\r\n"
                       " :CenaPrzedRab, :RabatProc, :CenaPoRab, :Wartosc,\r\n"
                       " :CenaDet, :CenaMag, :Stawka, :TypTowaru, :IleWZgrzewce)",
                       true);
  // Netto and Podatek are set to NULL on every update, so amounts stored for the earlier
  // quantities and prices don't outlive the change.
  UpdLinie = polecenie("UpdLinie",
                       "update PozDok set\r\n"
                       " NrPozycji = :NrPozycji,\r\n"
                       " TowId = :TowId,\r\n"
                       " TypPoz = :TypPoz,\r\n"
                       " IloscPlus = :IloscPlus,\r\n"
                       " IloscMinus = :IloscMinus,\r\n"
                       " PoziomCen = :PoziomCen,\r\n"
                       " Metoda = :Metoda,\r\n"
                       " CenaDomyslna = :CenaDomyslna,\r\n"
                       " CenaPrzedRab = :CenaPrzedRab,\r\n"
                       " RabatProc = :RabatProc,\r\n"
                       " CenaPoRab = :CenaPoRab,\r\n"
                       " Wartosc = :Wartosc,\r\n"
                       " CenaDet = :CenaDet,\r\n"
                       " CenaMag = :CenaMag,\r\n"
                       " Netto = null,\r\n"
                       " Podatek = null,\r\n"
                       " Stawka = :Stawka,\r\n"
                       " TypTowaru = :TypTowaru,\r\n"
                       " IleWZgrzewce = :IleWZgrzewce\r\n" +
                           kluczPozycji,
                       true);
  DelLinie = usun("DelLinie", "PozDok");
  DelRegulaPozDok = usun("DelRegulaPozDok", "RegulaPozDok");
  InsPartia = polecenie("InsPartia",
                        "insert into Partia (DokId, Kolejnosc, TypPartii, TowId,\r\n"
                        " Pozostalo, Cecha1, Cecha2, DataWazn)\r\n"
                        "values (:DokId, :Kolejnosc, :TypPartii, :TowId,\r\n"
                        " :Pozostalo, :Cecha1, :Cecha2, :DataWazn)",
                        false);
  UpdPartia = polecenie("UpdPartia",
                        "update Partia set\r\n"
                        " TypPartii = :TypPartii,\r\n"
                        " TowId = :TowId,\r\n"
                        " Pozostalo = :Pozostalo,\r\n"
                        " Cecha1 = :Cecha1,\r\n"
                        " Cecha2 = :Cecha2,\r\n"
                        " DataWazn = :DataWazn\r\n" +
                            kluczPozycji,
                        false);
  DelPartia = usun("DelPartia", "Partia");
  InsRozliczenie = polecenie("InsRozliczenie",
                             "insert into RozliczeniePartii (RozDokId, RozKolejnosc,\r\n"
                             " PrtDokId, PrtKolejnosc, Rozliczenie)\r\n"
                             "values (:RozDokId, :RozKolejnosc,\r\n"
                             " :PrtDokId, :PrtKolejnosc, :Rozliczenie)",
                             false);
  // Relative writes keep the sums at 4 decimals.
  UpdStany = polecenie("UpdStany",
                       "update Istw set\r\n"
                       " StanMag = round(StanMag + :ZmianaStanu, 4)\r\n"
                       "where MagId = :MagId and TowId = :TowId",
                       false);
  UpdZmianaTow = polecenie("UpdZmianaTow", "update Towar set Zmiana = getdate() where TowId = :TowId", false);
  UpdZmianaDok = polecenie("UpdZmianaDok", "update Dok set Zmiana = getdate() where DokId = :DokId", false);
  UpdZmianaPozostalo = polecenie("UpdZmianaPozostalo",
                                 "update Partia set Pozostalo = round(Pozostalo + :Zmiana, 4)\r\n"
                                 "where DokId = :DokId and Kolejnosc = :Kolejnosc",
                                 false);
}

// ---------------------------------------------------------------- stock

Extended TDmTRVPozycjeDok::ZmianaStanuTypu(int typPoz, Extended netto, Extended iloscMinus) {
  switch (typPoz) {
    case 1:
    case 2:
    case 3: return netto;
    case 4: return -netto;
    case 7: return -iloscMinus;
    default: return 0;
  }
}

Extended TDmTRVPozycjeDok::ZmianaStanuPozycji(TMField* typPoz, TMField* typTowaru, TMField* iloscPlus,
                                              TMField* iloscMinus) {
  const int rodzaj = typTowaru->GetIsNull() ? 0 : typTowaru->GetAsInteger();
  if (rodzaj != 0 && rodzaj != 1) return 0;
  const Extended plus = IloscZPola(iloscPlus, true), minus = IloscZPola(iloscMinus, true);
  // With IloscPlus 10 and IloscMinus 2.5 the net is 7.5: kind 4 moves stock by -7.5, kind 7 by
  // -2.5. A NULL kind reads as 0 and moves nothing.
  return R(ZmianaStanuTypu(typPoz->GetIsNull() ? 0 : typPoz->GetAsInteger(), R(plus - minus, 3), minus), 3);
}

Extended TDmTRVPozycjeDok::ZmianaStanuLinii() {
  // The raw fields are handed over instead of GetTypPoz, so a parked code reaches the rule
  // unchanged.
  return ZmianaStanuPozycji(Pole("TypPoz"), Pole("TypTowaru"), Pole("IloscPlus"), Pole("IloscMinus"));
}

void TDmTRVPozycjeDok::PrzygotujZmianyStanow(bool weryfikuj) {
  // Starting with the clean-up keeps changes left by an unfinished save out of the new one.
  ZakonczZmianyStanow();
  if (weryfikuj) WeryfikacjaPozycji = new TTRVWeryfikacjaPozycji(Wykazy);
}

// May be called at any time and repeatedly, as deleting null does nothing. The index holds
// positions in DSZmianyStanow, so the two must be emptied together; a leftover index entry would
// point past the end of the list.
void TDmTRVPozycjeDok::ZakonczZmianyStanow() {
  delete WeryfikacjaPozycji;
  WeryfikacjaPozycji = nullptr;
  DSZmianyStanow.clear();
  DSZmianaPozostalo.clear();
  IndeksZmianStanow.Clear();
}

// Keeps one entry per goods: +5 and then -2 leave a single entry of 3. Entries are never taken out
// one by one, not even at 0, because that would shift the positions the index holds.
void TDmTRVPozycjeDok::DodajZmianeStanu(int towId, Extended zmiana) {
  int i;
  if (IndeksZmianStanow.Contains(towId, i)) {
    DSZmianyStanow[i].ZmianaStanu = R(DSZmianyStanow[i].ZmianaStanu + zmiana, 3);
    return;
  }
  // The index entry is made before the push, while the size of the list is still the position the
  // new entry will get.
  IndeksZmianStanow.Add(towId, static_cast<int>(DSZmianyStanow.size()));
  DSZmianyStanow.push_back({towId, R(zmiana, 3)});
}

void TDmTRVPozycjeDok::ZapiszZmianyStanow(int magId, TVelSetOfIntegers* towary) {
  if (DSZmianyStanow.empty()) return;
  Wykazy->Baza->PowiazQuery(UpdStany);
  UpdStany->ParamByName("MagId")->SetAsInteger(magId);
  {
    // The inner block ends the batch, fetching its results, before the list is cleared.
    TPartiaPolecen partia{UpdStany};
    for (const TZmianaStanu& z : DSZmianyStanow) {
      // Goods whose changes cancelled out get no update and aren't reported as moved, so they get
      // no change stamp on this account either.
      if (z.ZmianaStanu == 0) continue;
      UpdStany->ParamByName("TowId")->SetAsInteger(z.TowId);
      UpdStany->ParamByName("ZmianaStanu")->SetAsExtended(z.ZmianaStanu);
      UpdStany->ExecSQL();
      towary->Add(z.TowId);
    }
  }
  DSZmianyStanow.clear();
  IndeksZmianStanow.Clear();
}

namespace {

void OznaczZmiane(TTRVBazaDanych* baza, TMUpdate* u, const char* pole, TVelSetOfIntegers* zbior) {
  // An empty set leaves before the statement is bound and a batch begun.
  if (zbior->GetIsEmpty()) return;
  baza->PowiazQuery(u);
  TPartiaPolecen partia{u};
  for (int i = 0; i < zbior->GetCount(); ++i) {
    u->ParamByName(pole)->SetAsInteger(zbior->GetValues(i));
    u->ExecSQL();
  }
}

}  // namespace

void TDmTRVPozycjeDok::OznaczZmianeTowarow(TVelSetOfIntegers* towary) {
  OznaczZmiane(Wykazy->Baza, UpdZmianaTow, "TowId", towary);
}

void TDmTRVPozycjeDok::OznaczZmianeDokumentow(TVelSetOfIntegers* dokumenty) {
  OznaczZmiane(Wykazy->Baza, UpdZmianaDok, "DokId", dokumenty);
}

// Compares DokId first and Kolejnosc only within the same document. For the sought key (5, 2),
// rows (4, 9) and (5, 1) give 0, row (5, 2) gives 1 and row (5, 3) gives 2.
int TDmTRVPozycjeDok::DSZmianaPozostaloCompareCurrentValue(int i) const {
  const TZmianaPozostalo& w = DSZmianaPozostalo[i];
  if (w.DokId != SzukanyDokId) return w.DokId < SzukanyDokId ? 0 : 2;
  if (w.Kolejnosc != SzukanaKolejnosc) return w.Kolejnosc < SzukanaKolejnosc ? 0 : 2;
  return 1;
}

void TDmTRVPozycjeDok::DodajZmianePozostalo(int dokId, int kolejnosc, Extended zmiana) {
  if (zmiana == 0) return;
  // The comparison reads the key from these two fields, so they must be set before the search
  // starts.
  SzukanyDokId = dokId;
  SzukanaKolejnosc = kolejnosc;
  // Binary search with the ordering event: the first row not before the key.
  int lo = 0, hi = static_cast<int>(DSZmianaPozostalo.size());
  // With rows (5, 1) and (5, 3) and the key (5, 2), the search looks at row 1, then at row 0, and
  // stops with lo at 1, the place where the new row belongs.
  while (lo < hi) {
    const int mid = (lo + hi) / 2;
    if (DSZmianaPozostaloCompareCurrentValue(mid) == 0)
      lo = mid + 1;
    else
      hi = mid;
  }
  // The size is tested first, as lo may be one past the last row. Inserting at lo keeps the list
  // in order, which the next search relies on.
  if (lo == static_cast<int>(DSZmianaPozostalo.size()) || DSZmianaPozostaloCompareCurrentValue(lo) != 1)
    DSZmianaPozostalo.insert(DSZmianaPozostalo.begin() + lo, {dokId, kolejnosc, 0});
  TZmianaPozostalo& w = DSZmianaPozostalo[lo];
  w.Zmiana = R(w.Zmiana + zmiana, 4);
  // A row back at 0 is dropped: a reversal of -4 followed by a change of +4 for the same batch
  // leaves nothing to write. The reference w is no longer valid after the erase.
  if (w.Zmiana == 0) DSZmianaPozostalo.erase(DSZmianaPozostalo.begin() + lo);
}

// Only queues the opposite of each stored settlement; the rows of RozliczeniePartii stay, and
// Partia changes when ZapiszZmianyPozostalo runs. The text of warunek is joined to the statement
// as it stands, so it must be a complete SQL condition on that table's columns.
bool TDmTRVPozycjeDok::OdwrocRozliczeniaPartii(int dokId, const AnsiString& warunek) {
  TKMQuery q;
  Wykazy->Baza->PowiazQuery(&q);
  q.SetForwardOnly(true);
  q.GetSQL()->SetText("select * from RozliczeniePartii where RozDokId = " + IntToStr(dokId) +
                      (warunek.empty() ? AnsiString() : " and " + warunek) +
                      " order by RozDokId, RozKolejnosc, PrtDokId, PrtKolejnosc");
  q.Open();
  bool byly = false;
  TMField* dok = q.FieldByName("PrtDokId");
  TMField* kol = q.FieldByName("PrtKolejnosc");
  TMField* ile = q.FieldByName("Rozliczenie");
  for (; !q.GetEof(); q.Next()) {
    byly = true;
    // A stored settlement of 3 enters the list as -3 and is merged with other changes of the same
    // batch.
    DodajZmianePozostalo(dok->GetAsInteger(), kol->GetAsInteger(), -R(ile->GetAsExtended(), 4));
  }
  return byly;
}

// Batches are updated in the order of the list, that is by DokId and Kolejnosc. The owning
// document of each one goes into dokumenty, which can then be given to OznaczZmianeDokumentow.
void TDmTRVPozycjeDok::ZapiszZmianyPozostalo(TVelSetOfIntegers* dokumenty) {
  if (DSZmianaPozostalo.empty()) return;
  Wykazy->Baza->PowiazQuery(UpdZmianaPozostalo);
  {
    TPartiaPolecen partia{UpdZmianaPozostalo};
    for (const TZmianaPozostalo& z : DSZmianaPozostalo) {
      if (z.Zmiana == 0) continue;
      UpdZmianaPozostalo->ParamByName("DokId")->SetAsInteger(z.DokId);
      UpdZmianaPozostalo->ParamByName("Kolejnosc")->SetAsInteger(z.Kolejnosc);
      UpdZmianaPozostalo->ParamByName("Zmiana")->SetAsExtended(z.Zmiana);
      UpdZmianaPozostalo->ExecSQL();
      dokumenty->Add(z.DokId);
    }
  }
  DSZmianaPozostalo.clear();
}

// Kind 4 becomes 104 and returns to 4. Parking adds 100 without looking at the present code, so it
// must be done once before unparking, while unparking leaves codes below 100 alone.
void TDmTRVPozycjeDok::ZawiesTypyPozycji(bool zawies) {
  const int pozycja = QLinie->GetPosition();
  for (int i = 0; i < GetLiczbaPozycji(); ++i) {
    QLinie->SetPosition(i);
    const int kod = GetKodTypuPoz();
    if (zawies)
      SetKodTypuPoz(kod + 100);
    else if (kod >= 100)
      SetKodTypuPoz(kod - 100);
  }
  // A negative position means there was no current line to go back to.
  if (pozycja >= 0) QLinie->SetPosition(pozycja);
}

// ---------------------------------------------------------------- prices and suppliers

int TDmTRVPozycjeDok::ZbierzTowary(TVelSetOfIntegers* towary) {
  // Goods on several lines are kept once in the set, so the answer is the number of different ids,
  // not of lines. The cursor stays on the last line, and the methods built on this one don't
  // restore it either.
  towary->Clear();
  for (int i = 0; i < GetLiczbaPozycji(); ++i) {
    QLinie->SetPosition(i);
    towary->Add(GetTowId());
  }
  return towary->GetCount();
}

int TDmTRVPozycjeDok::ZbierzTowaryZBlokadaCenZakupu(TVelSetOfIntegers* wynik) {
  wynik->Clear();
  int nrSklepu, iloscSklepow;
  // Outside a shop network the answer is 0 and the set stays empty, without a query.
  if (!Wykazy->CzySklepSieci(nrSklepu, iloscSklepow, false)) return 0;
  TVelSetOfIntegers towary;
  if (ZbierzTowary(&towary) == 0) return 0;
  TKMQuery q;
  Wykazy->Baza->PowiazQuery(&q);
  AnsiString sql =
      "/* Wyszukiwanie na dokumencie towarow z blokadami cen zakupu */\r\n"
      "select TowId, CenaEw from Towar\r\n"
      "where CKU <> '' and BlokCenyZak <> 0\r\n";
  // The id list is added only up to 255 goods. Above that the query returns all locked goods, and
  // the loop over the lines picks out those of the document, so the result is the same either way.
  if (towary.GetCount() <= 255) sql += "and   TowId in (\r\n" + ListaIdowNaTekst(&towary, 1, 16) + ")\r\n";
  sql += "order by TowId";
  q.GetSQL()->SetText(sql);
  q.Open();
  // The locked goods sorted by id; each line's goods looked up in them.
  TVelSetOfIntegers zablokowane(q.GetCount());
  for (; !q.GetEof(); q.Next()) zablokowane.Add(q.GetField(0)->GetAsInteger());
  for (int i = 0; i < GetLiczbaPozycji(); ++i) {
    QLinie->SetPosition(i);
    if (zablokowane.Contains(GetTowId())) wynik->Add(GetTowId());
  }
  return wynik->GetCount();
}

int TDmTRVPozycjeDok::ZbierzTowaryZBlokadaDostawcow(TVelSetOfIntegers* wynik) {
  wynik->Clear();
  TVelSetOfIntegers towary;
  if (ZbierzTowary(&towary) == 0) return 0;
  return PobierzTowaryZBlokadaDostawcow(Wykazy, *wynik, &towary);
}

void TDmTRVPozycjeDok::DodajTowaryDostawcyZDokumentu() {
  // Without a document or a contractor there is no supplier to attach goods to.
  if (!Dokument || Dokument->GetKontrId() < 0) return;
  TVelSetOfIntegers zablokowane, towary;
  ZbierzTowaryZBlokadaDostawcow(&zablokowane);
  for (int i = 0; i < GetLiczbaPozycji(); ++i) {
    QLinie->SetPosition(i);
    const int towId = GetTowId();
    // Left out are lines without goods, goods of kinds above 1, and goods the supplier lock
    // applies to.
    if (towId < 0 || GetTypTowaru() > 1 || zablokowane.Contains(towId)) continue;
    towary.Add(towId);
  }
  DodajTowaryDostawcy(Wykazy, Dokument->GetKontrId(), towary);
}

// Replays the lines of one goods item over its stored stock and cost, then writes the cost and
// purchase price only where they changed. It should be called on the first line of the goods,
// since earlier lines are ignored. The stored stock is taken as not yet holding these lines'
// quantities; with them already applied they would count twice.
void TDmTRVPozycjeDok::AktualizujCenyTowaru(TKMQuery* zapytanie, int magId, bool aktualizujCeneEw,
                                            bool tylkoPrzychody, bool czyCentrala, const std::vector<int>* linie) {
  TTRVBazaDanych* baza = Wykazy->Baza;
  const int pozycja = GetPozycja();
  const int g = GetTowId();
  const AnsiString mag = IntToStr(magId);
  // The goods row and its stock are read by a bound statement, prepared
  // once for every goods item of the document.
  zapytanie->Close();
  Extended cenaEw = 0, stan = 0, koszt = 0;
  bool pierwszy = true;
  baza->Zapytaj("select T.CenaEw, I.StanMag, I.CenaMag\r\n"
                "from Towar T left outer join Istw I on (T.TowId = I.TowId and I.MagId = :MagId)\r\n"
                "where T.TowId = :TowId\r\n",
                {{"MagId", TMValue::OfInteger(magId)}, {"TowId", TMValue::OfInteger(g)}}, [&](TMStatement& st) {
                  // Only the first row counts.
                  if (!pierwszy) return;
                  pierwszy = false;
                  TMValue w;
                  st.Column(0, w);
                  cenaEw = std::max<Extended>(0, CenaZWartosci(w));
                  st.Column(1, w);
                  // Goods without a stock row in this warehouse have NULL here, and stock and cost
                  // then stay 0. Negative prices are raised to 0.
                  if (!w.IsNull()) {
                    stan = IloscZWartosci(w, true);
                    st.Column(2, w);
                    koszt = std::max<Extended>(0, CenaZWartosci(w));
                  }
                });
  // Kept to tell at the end whether anything changed, and for the old values in the change log.
  const Extended poczatkowaCenaEw = cenaEw, poczatkowyKoszt = koszt;

  std::vector<int> tegoTowaru;
  // A caller that has already sorted the lines by goods passes their positions and saves a pass
  // over the document for every goods item.
  if (!linie) {
    for (int i = pozycja; i < GetLiczbaPozycji(); ++i) {
      QLinie->SetPosition(i);
      if (GetTowId() == g) tegoTowaru.push_back(i);
    }
    linie = &tegoTowaru;
  }
  for (const int i : *linie) {
    if (i < pozycja) continue;
    QLinie->SetPosition(i);
    const Extended d = ZmianaStanuLinii();
    // With tylkoPrzychody a line that lowers stock is skipped altogether, so it doesn't lower the
    // running stock used for the later averages either.
    if (d == 0 || (d < 0 && tylkoPrzychody)) continue;
    const Extended c = GetCenaPoRab();
    // Each increase replaces the price, so the last one in line order decides.
    if (d > 0) cenaEw = c;
    const Extended nowy = R(stan + d, 3);
    // The weighted average: 10 pieces at 2.00 and a receipt of 5 at 5.00 give (20 + 25) / 15 =
    // 3.00. An issue takes its value out the same way: 4 pieces at 3.00 from 10 at 2.00 leave (20
    // - 12) / 6 = 1.33. If the stock before or after the line isn't above 0, an average has no
    // base, and the line's price becomes the cost.
    if (stan > 0 && nowy > 0)
      koszt = std::max<Extended>(0, std::max<Extended>(0, koszt * stan) + c * d) / nowy;
    else
      koszt = c;
    stan = nowy;
  }
  // The cursor returns to the caller's line, as the caller may be walking the lines itself.
  QLinie->SetPosition(pozycja);

  // Differences are judged at 4 decimals: a cost going from 2 to 2.00004 counts as unchanged, so
  // nothing is logged or written.
  const bool zmianaKosztu = R(koszt - poczatkowyKoszt, 4) != 0;
  const bool zmianaCenyEw = aktualizujCeneEw && R(cenaEw - poczatkowaCenaEw, 4) != 0;
  if (zmianaKosztu) {
    baza->RejestrujZmiane(212,
                          "MagId = " + mag + ", z " + TxfTools::ToString(poczatkowyKoszt, 0, 4) + " na " +
                              TxfTools::ToString(koszt, 0, 4) + " netto",
                          9, g, -1, "");
    baza->ExecSQL("update ISTW set CenaMag = :CenaMag\r\nwhere MagId = :MagId and TowId = :TowId",
                  {{"CenaMag", TRVWartoscLiteralu(CenaDoSQL(koszt))},
                   {"MagId", TMValue::OfInteger(magId)},
                   {"TowId", TMValue::OfInteger(g)}});
  }
  if (zmianaCenyEw)
    baza->RejestrujZmiane(
        211, "z " + TxfTools::ToString(poczatkowaCenaEw, 0, 4) + " na " + TxfTools::ToString(cenaEw, 0, 4) + " netto", 9,
        g, -1, "");
  // A change of cost alone still stamps the goods row with Zmiana, while CenaEw and ZmianaTylkoCen
  // are written only when the purchase price changed.
  if (zmianaKosztu || zmianaCenyEw) {
    baza->ExecSQL(zmianaCenyEw ? "update Towar set\r\n CenaEw = :CenaEw,\r\n Zmiana = getdate(), ZmianaTylkoCen = getdate()"
                                 "\r\nwhere TowId = :TowId"
                               : "update Towar set\r\n Zmiana = getdate()\r\nwhere TowId = :TowId",
                  {{"CenaEw", TRVWartoscLiteralu(CenaDoSQL(cenaEw))}, {"TowId", TMValue::OfInteger(g)}});
    // For a head office, a new purchase price also stamps the goods' rows in SklepFlagi.
    if (zmianaCenyEw && czyCentrala)
      baza->ExecSQL("update SklepFlagi set ZmianaTylkoCen = getdate()\r\nwhere TowId = :TowId",
                    {{"TowId", TMValue::OfInteger(g)}});
  }
}
