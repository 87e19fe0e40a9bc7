/*
 * Spreads the quantities of a document's lines over warehouse lots. RozliczDokument picks a mode
 * from the document type, loads the lines into QPoz and their lot rows into QRoz, and passes each
 * line to the routine of its mode; what stays unplaced goes to older lots, then the latest lot,
 * then a new one. Mode 7 holds its tracked products back in DSRec until the cost of the whole
 * document is known. Changed lines and documents gather in lists that outlive a run, so the calls
 * go in order: Wyczysc, RozliczDokument, PrzecenPozycje, OznaczZmianeDokumentow, as the Rozlicz
 * callback at the end does.
 */
#include "stock/Dtrvrozl.h"

#include "documents/DtrvpozZapis.h"
#include "documents/Utrvrozp.h"

#include "context/Dwykazy.h"
#include "documents/Dtrvpoz.h"
#include "framework/Utrvipcw.h"
#include "framework/Utrvvat.h"
#include "framework/Utrvwder.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Txftools.h"
#include "documents/Utrvprof.h"
#include "stock/Utrvstrm.h"
#include "trvdb/Trvbaza.h"
#include "trvdb/Trvbuft.h"
#include "vcl/core/Utf8.h"

#include <algorithm>
#include <map>
#include <vector>

namespace {

// Running amounts are rounded to 4 places after each step and quantities to 3, so that long sums
// do not gather stray digits.
Extended R(Extended x, int d) { return TxfTools::Round(x, d); }

}  // namespace

TDmTRVRozliczanieDokumentu::TDmTRVRozliczanieDokumentu(TComponent* owner, TDmTRVWDWykazy* wykazy)
    : TDmTRVWDBase(owner), Wykazy(wykazy) {
  // The fields are declared up front because QPoz and QRoz can also be filled from memory, with no
  // select to define their columns. Their names have to match the columns of the selects in
  // WczytajPozycje and WczytajRozPrtMag, since both ways of loading feed the same code.
  QPoz = new TKMQuery(this);
  QPoz->SetName("QPoz");
  for (auto [n, t] : {std::pair{"Kolejnosc", mftInteger}, std::pair{"TowId", mftInteger},
                      std::pair{"TypPoz", mftInteger}, std::pair{"IloscPlus", mftExtended},
                      std::pair{"IloscMinus", mftExtended}, std::pair{"CenaPoRab", mftExtended},
                      std::pair{"CenaMag", mftExtended}, std::pair{"Stawka", mftInteger},
                      std::pair{"TypTowaru", mftInteger}, std::pair{"KodKreskowy", mftString},
                      std::pair{"CenaPrzedRab", mftExtended}, std::pair{"Netto", mftExtended},
                      std::pair{"Podatek", mftExtended}})
    QPoz->GetFields()->Add(n, t);
  QRoz = new TKMQuery(this);
  QRoz->SetName("QRoz");
  for (auto [n, t] : {std::pair{"TowId", mftInteger}, std::pair{"PMId", mftInteger},
                      std::pair{"Kolejnosc", mftInteger}, std::pair{"IloscPrt", mftExtended},
                      std::pair{"NrPartii", mftString}, std::pair{"KopiaPartii", mftString},
                      std::pair{"CenaZak", mftExtended}, std::pair{"Stawka", mftInteger},
                      std::pair{"MagId", mftInteger}})
    QRoz->GetFields()->Add(n, t);
  QFifoDok = new TKMQuery(this);
  QFifoDok->SetName("QFifoDok");
  QFifoPoz = new TKMQuery(this);
  QFifoPoz->SetName("QFifoPoz");
  QFifoRoz = new TKMQuery(this);
  QFifoRoz->SetName("QFifoRoz");
  for (auto [n, t] : {std::pair{"Znaczenie", mftInteger}, std::pair{"Kolejnosc", mftInteger},
                      std::pair{"IloscPrt", mftExtended}, std::pair{"CenaZak", mftExtended},
                      std::pair{"Stawka", mftInteger}})
    QFifoRoz->GetFields()->Add(n, t);
  for (auto [n, t] : {std::pair{"Kolejnosc", mftInteger}, std::pair{"TypPoz", mftInteger},
                      std::pair{"IloscPlus", mftExtended}, std::pair{"IloscMinus", mftExtended},
                      std::pair{"CenaPrzedRab", mftExtended}, std::pair{"CenaPoRab", mftExtended},
                      std::pair{"CenaMag", mftExtended}, std::pair{"Stawka", mftInteger},
                      std::pair{"TypTowaru", mftInteger}, std::pair{"Netto", mftExtended},
                      std::pair{"Podatek", mftExtended}})
    QFifoPoz->GetFields()->Add(n, t);
  QRozMMW = new TKMQuery(this);
  QRozMMW->SetName("QRozMMW");
  QPras = new TKMQuery(this);
  QPras->SetName("QPras");
  DSRec = new TMDataSet(this);
  DSRec->SetName("DSRec");
  for (auto [n, t] : {std::pair{"Kolejnosc", mftInteger}, std::pair{"TowId", mftInteger},
                      std::pair{"IloscNieroz", mftExtended}, std::pair{"WartoscRef", mftExtended},
                      std::pair{"Stawka", mftInteger}, std::pair{"KodKreskowy", mftString}})
    DSRec->GetFields()->Add(n, t);
  Wyczysc();
}

TDmTRVRozliczanieDokumentu::~TDmTRVRozliczanieDokumentu() {
  // The queries belong to this module as their owner; these two objects are created on first use
  // without an owner and have to be released by hand.
  delete StanyRemanentu;
  ZwolnijListeProfiliPrtMag(ProfilePrtMag);
}

TTRVStanyRemanentu* TDmTRVRozliczanieDokumentu::GetStanyRemanentu() {
  if (!StanyRemanentu) StanyRemanentu = new TTRVStanyRemanentu(Wykazy, false);
  return StanyRemanentu;
}

TList* TDmTRVRozliczanieDokumentu::GetProfilePrtMag() {
  // Kept for the life of the module, so profiles changed meanwhile are not noticed.
  // RozliczDokument treats a null list as no lot tracking for the goods.
  if (!ProfilePrtMag) ProfilePrtMag = UtworzListeProfiliPrtMag(Wykazy);
  return ProfilePrtMag;
}

// Empties what the runs pile up. RozliczDokument resets only DaneDostawy and Licznik itself, so
// without this call the changed lines and documents of an earlier run would be handled again.
void TDmTRVRozliczanieDokumentu::Wyczysc() {
  ZmienionePozycje.Clear();
  ZmienioneDokumenty.Clear();
  DaneDostawy = TTRVDaneDostawy();
  Licznik = {};
}

namespace {

// The line write's reads, while they are the stored rows.
bool Aktualny(TTRVBazaDanych* baza, const TTRVOdczytZapisuPozycji* odczyt) {
  // Rows read earlier may stand in for a database read only while Stan still matches the database;
  // with a null or outdated reading the callers run their own select.
  return odczyt && odczyt->Stan.Aktualny(baza);
}

// The query's declared fields, opened empty to be filled from memory.
void OtworzPuste(TKMQuery* q) {
  q->Close();
  q->GetSQL()->Clear();
  q->SetOpenEmpty(true);
  q->Open();
  // The flag is needed for this one Open only; left on, a later Open with a real select would also
  // come back empty.
  q->SetOpenEmpty(false);
}

}  // namespace

void TDmTRVRozliczanieDokumentu::WczytajPozycje(int dokId, const TTRVOdczytZapisuPozycji* odczyt) {
  // Marks the kept rows as belonging to no document while they are replaced. RozliczDokument sets
  // the id again only after a run that wrote nothing.
  OdczytDokId = -1;
  if (Aktualny(Wykazy->Baza, odczyt) && odczyt->Linie && odczyt->Teksty) {
    // The stored lines in their order, each with the text of meaning 1 as
    // its KodKreskowy; a text the list cut to its length is read instead.
    std::map<int, const TTRVTekstPoz*> kody;
    bool przyciete = false;
    for (const TTRVTekstPoz* t : *odczyt->Teksty)
      if (t->Znaczenie == 1) {
        // emplace keeps the first text should a line have two of this meaning.
        kody.emplace(t->Kolejnosc, t);
        // A single text that reaches 255 characters may have been cut, and then the whole reading
        // from memory is given up for the select below.
        przyciete = przyciete || vcl::utf8::Length(t->Tekst) >= 255;
      }
    if (!przyciete) {
      OtworzPuste(QPoz);
      TKMQuery* l = odczyt->Linie;
      // The fields are looked up once in pairs, source and target, rather than by name for each
      // row.
      std::vector<std::pair<TMField*, TMField*>> pola;
      for (const char* n : {"Kolejnosc", "TowId", "TypPoz", "IloscPlus", "IloscMinus", "CenaPoRab", "CenaMag", "Stawka",
                            "TypTowaru", "CenaPrzedRab", "Netto", "Podatek"})
        pola.emplace_back(l->FieldByName(n), QPoz->FieldByName(n));
      TMField* kolejnosc = l->FieldByName("Kolejnosc");
      TMField* kod = QPoz->FieldByName("KodKreskowy");
      for (int r = 0; r < l->GetCount(); ++r) {
        // This moves the cursor of the caller's own query, which ends on its last row.
        l->SetPosition(r);
        QPoz->Append();
        for (const auto& [z, na] : pola) na->SetValue(z->GetValue());
        // A line without such a text, or without a number, leaves KodKreskowy unset, as the
        // subselect would leave it NULL.
        if (!kolejnosc->GetIsNull())
          if (auto k = kody.find(kolejnosc->GetAsInteger()); k != kody.end()) kod->SetAsString(k->second->Tekst);
      }
      return;
    }
  }
  QPoz->Close();
  Wykazy->Baza->PowiazQuery(QPoz);
  // The order by Kolejnosc matters beyond display: mode 8 gathers the lots of issue lines for the
  // receipt line that comes after them.
  QPoz->GetSQL()->SetText(
      "select DokId, Kolejnosc, TowId, TypPoz, IloscPlus, IloscMinus, CenaPoRab, CenaMag, Stawka, TypTowaru,\r\n"
      " (select Tekst from TekstPoz where DokId = PozDok.DokId and Kolejnosc = PozDok.Kolejnosc and Znaczenie = 1)"
      " as KodKreskowy,\r\n"
      " CenaPrzedRab, Netto, Podatek\r\n"
      "from PozDok\r\nwhere DokId = " +
      IntToStr(dokId) + "\r\norder by DokId, Kolejnosc");
  QPoz->Open();
}

void TDmTRVRozliczanieDokumentu::WczytajRozPrtMag(int dokId, const TTRVOdczytZapisuPozycji* odczyt) {
  OdczytDokId = -1;
  // The index holds positions within QRoz, so it has to be rebuilt whenever the rows are.
  IndeksRoz.Clear();
  if (Aktualny(Wykazy->Baza, odczyt) && odczyt->RozPrtMag) {
    // The quantity rows (kind 0) of the rows read, in their order.
    OtworzPuste(QRoz);
    TKMQuery* z = odczyt->RozPrtMag;
    std::vector<std::pair<TMField*, TMField*>> pola;
    // The reading carries the lot's columns under longer names; each pair gives its name first and
    // then the name in QRoz.
    for (auto [od, na] : {std::pair{"TowId", "TowId"}, std::pair{"PMId", "PMId"}, std::pair{"Kolejnosc", "Kolejnosc"},
                          std::pair{"IloscPrt", "IloscPrt"}, std::pair{"NrPartiiPartii", "NrPartii"},
                          std::pair{"KopiaPartii", "KopiaPartii"}, std::pair{"CenaZakPartii", "CenaZak"},
                          std::pair{"StawkaPartii", "Stawka"}, std::pair{"MagIdPartii", "MagId"}})
      pola.emplace_back(z->FieldByName(od), QRoz->FieldByName(na));
    TMField* znaczenie = z->FieldByName("Znaczenie");
    for (int r = 0; r < z->GetCount(); ++r) {
      z->SetPosition(r);
      // A NULL Znaczenie is skipped as well, just as the condition R.Znaczenie = 0 in the select
      // drops it.
      if (znaczenie->GetIsNull() || znaczenie->GetAsInteger() != 0) continue;
      QRoz->Append();
      for (const auto& [od, na] : pola) na->SetValue(od->GetValue());
    }
  } else {
    QRoz->Close();
    Wykazy->Baza->PowiazQuery(QRoz);
    // A lot and its detail of a kind are single rows (their keys): joined
    // once instead of looked up by a subquery for every column.
    QRoz->GetSQL()->SetText("select R.TowId, R.PMId, R.Kolejnosc, R.IloscPrt,\r\n"
                            " P.NrPartii, S.Tekst as KopiaPartii, P.CenaZak, P.Stawka, P.MagId\r\n"
                            "from RozPrtMag R\r\n"
                            " left outer join PrtMag P on (P.TowId = R.TowId and P.PMId = R.PMId)\r\n"
                            " left outer join SzczegPrtMag S on (S.TowId = R.TowId and S.PMId = R.PMId and S.TypDanych = 0)\r\n"
                            "where R.DokId = " + IntToStr(dokId) +
                            " and R.Znaczenie = 0\r\norder by R.DokId, R.Kolejnosc, R.Znaczenie, R.PMId");
    QRoz->Open();
  }
  TMField* kolejnosc = QRoz->FieldByName("Kolejnosc");
  for (int i = 0; i < QRoz->GetCount(); ++i) {
    QRoz->SetPosition(i);
    int p;
    const int k = kolejnosc->GetAsInteger();
    // Keeps the first row of each line: rows with Kolejnosc 1, 1, 2 give 1 at position 0 and 2 at
    // position 2. The rows of one line stand together because of the sort, so a reader can go on
    // from there until the number changes.
    if (!IndeksRoz.Contains(k, p)) IndeksRoz.Add(k, i);
  }
}

void TDmTRVRozliczanieDokumentu::Zamknij() {
  OdczytDokId = -1;
  QPoz->Close();
  QRoz->Close();
  QRozMMW->Close();
  QPras->Close();
  DSRec->Close();
  DSRozPrzec.clear();
}

bool TDmTRVRozliczanieDokumentu::RozliczDokument(int dokId, int magId, std::int16_t typDok, int opcja1, int kontrId,
                                                 bool aktywny, TDateTime data, int kolejnyWDniu,
                                                 const TTRVOdczytZapisuPozycji* odczyt) {
  TVelListOfIntegers poprzednie(100);
  TVelIntegerIndex towaryZmianyVat(100);
  Extended pula = 0, iloscProduktow = 0, wartoscProduktow = 0;
  bool bezCeny = false;
  // Mode 0 covers inactive documents and a system without warehouse lots. The lines are still
  // walked and handed to SprawdzRozPrtMagPozycji with quantity 0, but nothing is placed on lots
  // and no line is noted as changed.
  const std::uint8_t tryb = Wykazy->CzyPartieMagazynowe() && aktywny ? TrybPartiiDokumentu(typDok, opcja1) : 0;
  if (tryb == 2) {
    GetStanyRemanentu()->Wyczysc();
    GetStanyRemanentu()->Wczytaj(dokId, true, true);
  }
  // Modes 5 and 10 gather the earlier deliveries or issues here; ZwrocDoDostaw and ZwrocDoWydan
  // use the list later to put quantities back where they came from.
  if (tryb == 5) PoprzednieDostawy(&poprzednie, dokId, magId, typDok);
  if (tryb == 10) PoprzednieWydania(&poprzednie, dokId, magId, typDok);
  Zamknij();
  // Read again for this run: the document was saved since the last.
  DaneDostawy = TTRVDaneDostawy();
  Licznik = {};
  // Taken before the first read, so that a later match proves that the rows read are still the
  // stored ones. Taken afterwards, it would miss a write made during the reading.
  const TTRVStanOdczytu przed = TTRVStanOdczytu::Teraz(Wykazy->Baza);
  try {
    WczytajPozycje(dokId, odczyt);
    TList* profile = GetProfilePrtMag();
    // Mode 8 needs the issues placed before the receipts that take over their lots, and mode 9
    // needs the lines of type 4 before the lines paired with them.
    const int przebiegi = tryb == 8 || tryb == 9 ? 2 : 1;
    for (int przebieg = 1; przebieg <= przebiegi; ++przebieg) {
      // Read again in the second pass, since the first may have written lot rows. After such a
      // write the caller's reading is outdated and the select is used.
      WczytajRozPrtMag(dokId, odczyt);
      if (tryb == 6) WczytajRozliczeniaPrasy(dokId);
      if (tryb == 4)
        WczytajRozPrtMagPoprzedniego(dokId);
      else
        PoprzedniDokId = -1;
      // DSRec has to be open and empty before the first product is appended; the split after the
      // loop takes whatever it holds.
      if (tryb == 7) {
        DSRec->Close();
        DSRec->Open();
      }
      if (tryb == 8 && przebieg == 2) DSRozPrzec.clear();
      TMField* const fKolejnosc = QPoz->FieldByName("Kolejnosc");
      TMField* const fTowId = QPoz->FieldByName("TowId");
      TMField* const fTypPoz = QPoz->FieldByName("TypPoz");
      TMField* const fStawka = QPoz->FieldByName("Stawka");
      TMField* const fCenaPoRab = QPoz->FieldByName("CenaPoRab");
      TMField* const fCenaMag = QPoz->FieldByName("CenaMag");
      TMField* const fTypTowaru = QPoz->FieldByName("TypTowaru");
      TMField* const fIloscPlus = QPoz->FieldByName("IloscPlus");
      TMField* const fIloscMinus = QPoz->FieldByName("IloscMinus");
      TMField* const fKodKreskowy = QPoz->FieldByName("KodKreskowy");
      for (int i = 0; i < QPoz->GetCount(); ++i) {
        QPoz->SetPosition(i);
        const int kolejnosc = fKolejnosc->GetAsInteger();
        const int towId = fTowId->GetIsNull() ? -1 : fTowId->GetAsInteger();
        const int typPoz = fTypPoz->GetAsInteger();
        int para = -1;
        if (tryb == 9) {
          if (typPoz == 4) {
            if (przebieg != 1) continue;
            towaryZmianyVat.Add(towId, kolejnosc);
          } else {
            if (przebieg != 2) continue;
            if (!towaryZmianyVat.Contains(towId, para) || para < 1) para = -1;
          }
        }
        // Only a line that may get lots asks for the goods' data; a row
        // without goods (written by another program) gets none.
        const bool zPartiami = towId >= 0 && tryb != 0 && profile;
        const TTRVDanePartiiTowaru towar = zPartiami ? DanePartiiTowaru(Wykazy, towId) : TTRVDanePartiiTowaru{};
        const int profil = towar.Profil, termin = towar.TerminWaznosci;
        const Extended cenaEw = towar.CenaEw;
        const TTRVProfilPrtMag* pr = profile ? PodajProfilPrtMag(profile, profil) : nullptr;
        // Lots are placed only for goods whose profile exists and asks for lots in the open
        // period. Other goods still pass through the mode's routine, but none of the placing steps
        // below run for them.
        const bool sledzony = zPartiami && pr && pr->PartieWOkresieOtwartym;
        const std::int16_t stawka = StawkaVatZPola(fStawka);
        const Extended cena = CenaZPola(fCenaPoRab);
        const Extended cenaMag = CenaZPola(fCenaMag);
        // The quantity placed on lots is the line's stock effect, by the same rule.
        Extended ilosc = 0;
        if (tryb != 0)
          ilosc = TDmTRVPozycjeDok::ZmianaStanuPozycji(fTypPoz, fTypTowaru, fIloscPlus, fIloscMinus);
        const AnsiString nrPartii = Trim(fKodKreskowy->GetAsString());
        if (tryb == 8) {
          if (przebieg == 1 && ilosc >= 0) continue;
          if (przebieg == 2 && ilosc < 0) {
            ZbierzRozPrtMagPrzesuniecia(dokId, kolejnosc);
            continue;
          }
        }
        bool zmieniona;
        if (tryb == 2) {
          RozliczRemanent(dokId, kolejnosc, 0, ilosc, towId);
          zmieniona = true;
        } else if (tryb == 4) {
          zmieniona = RozliczPrzyjecieMM(towId, stawka, 0, kolejnyWDniu, data, magId, sledzony, ilosc, kolejnosc, dokId);
        } else if (tryb == 9 && przebieg == 2 && para > 0) {
          zmieniona = RozliczZmianeVat(towId, stawka, 0, kolejnyWDniu, data, magId, sledzony, ilosc, para, kolejnosc,
                                       dokId);
        } else if (tryb == 6) {
          zmieniona = RozliczPrase(towId, stawka, 0, sledzony, ilosc, kolejnosc, dokId);
        } else if (tryb == 8 && przebieg == 2) {
          zmieniona =
              RozliczPrzesuniecie(towId, stawka, 0, kolejnyWDniu, data, magId, sledzony, ilosc, kolejnosc, dokId);
          // The gathered lots belong to the receipt just handled; kept, they would be offered to
          // the next one as well.
          DSRozPrzec.clear();
        } else
          zmieniona = SprawdzRozPrtMagPozycji(dokId, kolejnosc, cena, stawka, magId, towId, tryb, ilosc);
        // A remainder on tracked goods means that the steps below are about to change the line's
        // lots, or the split after the loop will, so the line counts as changed even if its
        // routine reported nothing.
        if (sledzony && ilosc != 0) zmieniona = true;
        if (zmieniona && tryb != 0) ZmienionePozycje.Add(dokId, kolejnosc);

        // From here on ilosc is what is still to be placed, negative for an issue, and each step
        // runs only while some is left. Receipts of modes 7 and 8 stay out: the products of mode 7
        // get their lots only after the loop, once their cost is known.
        if (sledzony && ilosc != 0 && !((tryb == 7 || tryb == 8) && ilosc > 0)) {
          // Quantities go back to the earlier deliveries or issues first, before the general rules
          // may choose another lot.
          if (tryb == 5)
            ZwrocDoDostaw(&poprzednie, towId, typDok, 0, ilosc, cena, stawka, kolejnosc, dokId, magId);
          if (tryb == 10 && ilosc > 0) ZwrocDoWydan(&poprzednie, towId, typDok, 0, ilosc, kolejnosc, dokId, magId);
          if (ilosc < 0)
            WydajFifo(towId, magId, dokId, kolejnosc, stawka, cena, ilosc, 0, tryb, kontrId, nrPartii, data,
                      kolejnyWDniu);
          if (ilosc < 0 || (ilosc > 0 && (tryb == 5 || tryb == 10)))
            RozliczNaOstatniejPartii(towId, magId, dokId, kolejnosc, stawka, cena, ilosc, 0, tryb, kontrId, nrPartii,
                                     data, kolejnyWDniu);
          // The last resort takes the whole remainder, whatever its sign, so that a tracked line
          // never stays partly placed.
          if (ilosc != 0) {
            Extended cenaNowej = cena;
            // A new lot takes the line's price, with two exceptions: mode 2 uses the line's
            // CenaMag, and mode 10 uses CenaMag for a receipt but the goods' CenaEw for an issue.
            if (tryb == 2 || tryb == 10) cenaNowej = tryb == 10 && ilosc < 0 ? cenaEw : cenaMag;
            DodajDoNowejPartii(towId, magId, nrPartii, tryb, termin, 0, ilosc, kolejnosc, dokId, stawka, cenaNowej,
                               kolejnyWDniu, data);
            ilosc = 0;
          }
        }
        if (tryb == 7) {
          // The production bookkeeping of this line.
          Extended cenaLinii = cena;
          // One line without a price is enough to make the split go by quantity. The flag stays
          // set even if a price is then worked out from the lots.
          if (cenaLinii <= 0) bezCeny = true;
          Extended sumaIlosci = 0, sumaWartosci = 0;
          if (SumaRozPrtMagPozycji(dokId, kolejnosc, sumaIlosci, sumaWartosci)) {
            // What already lies on lots enters the pool at the lots' own value. Only the quantity
            // left in ilosc is valued by the line price below, so nothing is counted twice.
            pula = R(pula - sumaWartosci, 4);
            if (cenaLinii <= 0) cenaLinii = R(sumaWartosci / sumaIlosci, 4);
          }
          // Materials raise the pool, since ilosc is negative: -4 at 2.50 adds 10. Without any
          // price each unit counts as 1, so that the pool still reflects the quantity used.
          if (ilosc < 0) pula = R(pula - ilosc * (cenaLinii > 0 ? cenaLinii : 1), 4);
          if (ilosc > 0) {
            // These totals are the divisors of the split and include products whose goods are not
            // tracked; DSRec gets only the tracked ones.
            iloscProduktow = R(iloscProduktow + ilosc, 3);
            wartoscProduktow = R(wartoscProduktow + ilosc * cenaLinii, 4);
            if (sledzony) {
              DSRec->Append();
              DSRec->FieldByName("Kolejnosc")->SetAsInteger(kolejnosc);
              DSRec->FieldByName("TowId")->SetAsInteger(towId);
              DSRec->FieldByName("KodKreskowy")->SetAsString(nrPartii);
              DSRec->FieldByName("IloscNieroz")->SetAsExtended(ilosc);
              DSRec->FieldByName("WartoscRef")->SetAsExtended(R(ilosc * cenaLinii, 4));
              DSRec->FieldByName("Stawka")->SetAsInteger(stawka);
            }
          }
        }
      }
    }
    if (tryb == 7) {
      // The cost split over the products still without lots.
      Extended reszta = pula;
      for (int i = 0; i < DSRec->GetCount(); ++i) {
        DSRec->SetPosition(i);
        const Extended ilosc = DSRec->FieldByName("IloscNieroz")->GetAsExtended();
        const Extended wartosc = DSRec->FieldByName("WartoscRef")->GetAsExtended();
        Extended udzial = 0;
        if (reszta > 0) {
          if (i == DSRec->GetCount() - 1)
            udzial = reszta;
          else if (!bezCeny && wartoscProduktow > 0)
            udzial = pula * wartosc / wartoscProduktow;
          else
            udzial = iloscProduktow != 0 ? pula * ilosc / iloscProduktow : 0;
          // A share may not exceed what is left, or the rest would turn negative. Once the rest is
          // used up, or if the pool was never positive, the products get lots with price 0.
          udzial = R(std::min(udzial, reszta), 4);
          reszta = R(reszta - udzial, 4);
        }
        const Extended cenaProduktu = ilosc != 0 ? R(udzial / ilosc, 4) : 0;
        const int towId = DSRec->FieldByName("TowId")->GetAsInteger();
        const int termin = DanePartiiTowaru(Wykazy, towId).TerminWaznosci;
        DodajDoNowejPartii(towId, magId, DSRec->FieldByName("KodKreskowy")->GetAsString(), tryb, termin, 0, ilosc,
                           DSRec->FieldByName("Kolejnosc")->GetAsInteger(), dokId,
                           StawkaVatZPola(DSRec->FieldByName("Stawka")), cenaProduktu,
                           kolejnyWDniu, data);
      }
    }
  } catch (...) {
    // Rows from a broken run must not be taken for the stored ones later, so everything is closed
    // before the error goes on.
    Zamknij();
    throw;
  }
  // Nothing written: the lines and lot rows read are the stored ones; they
  // stay for the re-pricing that follows.
  if (przed.Aktualny(Wykazy->Baza)) {
    QRozMMW->Close();
    QPras->Close();
    DSRec->Close();
    DSRozPrzec.clear();
    // Tells the next step whose rows are still open and which state of the database they match;
    // both are needed before the rows may be used again.
    OdczytDokId = dokId;
    OdczytStan = przed;
  } else {
    Zamknij();
  }
  // True means that the document falls under a lot mode, not that something was changed.
  return tryb != 0;
}

void TDmTRVRozliczanieDokumentu::OznaczZmianeDokumentow() {
  const int n = ZmienioneDokumenty.GetCount();
  // Sent in portions of 255 to keep each statement short: 600 documents make three updates, of
  // 255, 255 and 90. With none changed no statement is sent.
  for (int od = 0; od < n; od += 255) {
    TVelSetOfIntegers czesc(255);
    for (int i = od; i < std::min(n, od + 255); ++i) czesc.Add(ZmienioneDokumenty.GetValues(i));
    Wykazy->Baza->ExecSQL("update Dok set Zmiana = getdate() where DokId in (\r\n" + ListaIdowNaTekst(&czesc, 1, 16) +
                          ")\r\n");
  }
}


// Hands the lot operations to the code that writes document lines, as a set of callbacks, so that
// it does not have to call this unit directly.
void ZainstalujPartieZapisuPozycji() {
  TTRVPartieZapisuPozycji partie;
  partie.NowaPartia = [](TDmTRVWDWykazy* wykazy, int towId, int magId, Extended cena, std::int16_t stawka,
                         TDateTime data, int kolejnyWDniu, const TTRVDaneNowejPrtMag& nowa, int dokId, int kolejnosc,
                         std::uint8_t znaczenie, Extended iloscPrt) {
    // May return a lot that already exists, so the quantity row and the details are added to
    // whichever lot was found or made, and its id goes back to the caller.
    const int p = ZnajdzLubDodajPartie(wykazy, towId, magId, cena, stawka, data, kolejnyWDniu, nowa.NrPartii,
                                       nowa.DataWazn, true, dokId, kolejnosc, 0);
    DodajRozPrtMag(wykazy, towId, p, znaczenie, dokId, kolejnosc, iloscPrt, 0);
    if (nowa.Szczegoly)
      for (int s = 0; s < nowa.Szczegoly->GetCount(); ++s) {
        auto* szczeg = static_cast<TTRVSzczegPrtMag*>(nowa.Szczegoly->Get(s));
        DodajSzczegPrtMag(wykazy, towId, p, szczeg->TypDanych, szczeg->Tekst);
      }
    return p;
  };
  partie.UstawRozPrtMag = [](TDmTRVWDWykazy* wykazy, int towId, int pmId, std::uint8_t znaczenie, int dokId,
                             int kolejnosc, Extended iloscPrt, bool zapisany) {
    // zapisany tells whether the row is already stored: the quantity is then updated in place,
    // otherwise a new row is inserted.
    if (zapisany)
      UstawIloscRozPrtMag(wykazy, towId, pmId, znaczenie, dokId, kolejnosc, iloscPrt);
    else
      DodajRozPrtMag(wykazy, towId, pmId, znaczenie, dokId, kolejnosc, iloscPrt, 0);
  };
  partie.UsunRozPrtMag = UsunRozPrtMag;
  partie.Przelicz = [](TDmTRVWDWykazy* wykazy, int towId, int pmId) {
    PrzeliczPartie(wykazy, towId, pmId, true, true, true);
  };
  partie.Rozlicz = [](TDmTRVWDWykazy* wykazy, int dokId, int magId, std::int16_t typDok, int opcja1, int kontrId,
                      bool aktywny, TDateTime data, int kolejnyWDniu, const TTRVOdczytZapisuPozycji* odczyt) {
    // Each call uses a fresh module, so no rows, lists or counters carry over from another
    // document.
    auto rozliczanie = MakeDataModule<TDmTRVRozliczanieDokumentu>(nullptr, wykazy);
    rozliczanie->Wyczysc();
    rozliczanie->RozliczDokument(dokId, magId, typDok, opcja1, kontrId, aktywny, data, kolejnyWDniu, odczyt);
    // Has to follow the settling, which leaves both the list of changed lines and, if nothing was
    // written, the open rows. The marking of documents comes last, when the list of changed ones
    // is complete.
    rozliczanie->PrzecenPozycje(Now());
    rozliczanie->OznaczZmianeDokumentow();
  };
  UstawPartieZapisuPozycji(std::move(partie));
}
