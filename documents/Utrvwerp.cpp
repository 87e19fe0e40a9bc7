/*
 * Checks that saving a document stored what was in memory. ZapamietajPrzedZapisem runs before the
 * write: it copies the lines and works out the stock levels the write should lead to.
 * PorownajPoZapisie runs after it, reads lines, lots, settlements and stock back and throws at the
 * first difference. Between the two calls the object holds the copied lines and, for the previous
 * and the current warehouse, a goods index with a parallel array of quantities.
 */
#include "documents/Utrvwerp.h"

#include "context/Dwykazy.h"
#include "documents/Dtrvpoz.h"
#include "framework/Utrvipcw.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Tdttools.h"
#include "qx7tools/Txftools.h"
#include "trvdb/Trvbaza.h"

#include <memory>

namespace {

const char* const Przedrostek = "Weryfikacja pozycji, PorownajPoZapisie: ";

[[noreturn]] void Niezgodnosc(const AnsiString& co) { throw Exception(Przedrostek + co); }

// Comparing at 4 decimals keeps floating-point noise from counting as a difference.
Extended R4(Extended x) { return TxfTools::Round(x, 4); }

// NULL reads as 0, so a stored NULL and a remembered 0 count as equal.
int Calkowita(TMField* p) { return p->GetIsNull() ? 0 : p->GetAsInteger(); }

AnsiString Tekst(TMField* p) { return p->GetIsNull() ? AnsiString() : p->GetAsString(); }

// Istw.StanMag as stored (4 decimals), read alike before and after the write.
Extended Stan(TMField* p) { return p->GetIsNull() ? 0 : R4(p->GetAsExtended()); }

}  // namespace

// The difference is rounded, not each side: 1.00003 against a stored 1 leaves 0.00003, which
// rounds to 0 and is equal, while 1.0002 is not.
bool CzyPoleRowne(TMField* pole, Extended x) {
  return R4(x - (pole->GetIsNull() ? 0 : pole->GetAsExtended())) == 0;
}

// NULL stands for date 0, so a line without a date matches an empty field.
bool CzyDataPolaRowna(TMField* pole, TDateTime d) {
  return TdtTools::DateCompare(pole->GetIsNull() ? 0 : pole->GetAsDateTime(), d) == 0;
}

// ---------------------------------------------------------------- one line

void TTRVWerPozNode::DodajRozliczenie(int prtDokId, int prtKolejnosc, Extended ilosc) {
  // Keeps the entries sorted by (PrtDokId, PrtKolejnosc). With (5,1), (5,3), (8,1) present, adding
  // (5,2) stops at (5,3) and inserts before it. Thanks to the order a duplicate is met before the
  // loop can stop at a larger key.
  auto it = Rozliczenia.begin();
  for (; it != Rozliczenia.end(); ++it) {
    const TTRVWerPozRozliczenie* r = *it;
    if (r->PrtDokId == prtDokId && r->PrtKolejnosc == prtKolejnosc)
      throw Exception("Weryfikacja pozycji, DodajRozliczenie: ponowne dodanie z tym samym kluczem");
    if (r->PrtDokId > prtDokId || (r->PrtDokId == prtDokId && r->PrtKolejnosc > prtKolejnosc)) break;
  }
  Rozliczenia.insert(it, new TTRVWerPozRozliczenie{prtDokId, prtKolejnosc, ilosc});
}

bool TTRVWerPozNode::ZnajdzRozliczenie(int prtDokId, int prtKolejnosc, Extended& ilosc) const {
  for (const TTRVWerPozRozliczenie* r : Rozliczenia)
    if (r->PrtDokId == prtDokId && r->PrtKolejnosc == prtKolejnosc) {
      ilosc = r->Ilosc;
      return true;
    }
  ilosc = 0;
  return false;
}

void TTRVWerPozNode::UsunRozliczenia() {
  for (auto it = Rozliczenia.rbegin(); it != Rozliczenia.rend(); ++it) delete *it;
  Rozliczenia.clear();
}

// ---------------------------------------------------------------- the check

TTRVWeryfikacjaPozycji::TTRVWeryfikacjaPozycji(TDmTRVWDWykazy* wykazy) : Wykazy(wykazy) {}

TTRVWeryfikacjaPozycji::~TTRVWeryfikacjaPozycji() { UsunPozycje(); }

// Index and array belong together position by position, so they are cleared as a pair; -1 means
// that no warehouse is tracked. Pozycje is not touched: UsunPozycje empties it.
void TTRVWeryfikacjaPozycji::Wyczysc(bool poprzedni, bool aktualny) {
  if (poprzedni) {
    PoprzedniMagId = -1;
    PoprzednieTowary.Clear();
    PoprzednieStany.clear();
  }
  if (aktualny) {
    AktualnyMagId = -1;
    AktualneTowary.Clear();
    AktualneStany.clear();
  }
}

void TTRVWeryfikacjaPozycji::UsunPozycje() {
  for (auto it = Pozycje.rbegin(); it != Pozycje.rend(); ++it) delete *it;
  Pozycje.clear();
}

// Must run before the write, while PozDok still holds the old lines and Istw the old stock. A
// negative dokId has no old lines to read. The copied lines are appended to Pozycje, so an object
// used again needs UsunPozycje first.
void TTRVWeryfikacjaPozycji::ZapamietajPrzedZapisem(TDmTRVPozycjeDok* pozycje, int dokId, int poprzedniMagId,
                                                    int aktualnyMagId, bool aktywny) {
  Wyczysc(true, true);
  if (dokId >= 0) {
    PoprzedniMagId = poprzedniMagId;
    if (PoprzedniMagId >= 0) {
      TKMQuery q;
      Wykazy->Baza->PowiazQuery(&q);
      q.GetSQL()->SetText(
          "select IloscPlus, IloscMinus, TypTowaru, TypPoz, TowId\r\n"
          "from PozDok where DokId = " +
          IntToStr(dokId) + "\r\norder by DokId, Kolejnosc");
      q.Open();
      // Works on the current row of q: sets towId (-1 for NULL) and answers that row's stock
      // change. The field numbers follow the column order of the select above.
      auto zmiana = [&q](int& towId) {
        towId = q.GetField(4)->GetIsNull() ? -1 : q.GetField(4)->GetAsInteger();
        if (towId < 0) return Extended(0);
        return TDmTRVPozycjeDok::ZmianaStanuPozycji(q.GetField(3), q.GetField(2), q.GetField(0), q.GetField(1));
      };
      int towId;
      // The rows are walked twice, first to collect the goods and then to sum their changes,
      // because the array can be sized only when all goods are known. That is why this query is
      // not set to forward-only.
      for (q.First(); !q.GetEof(); q.Next())
        if (zmiana(towId) != 0) PoprzednieTowary.Add(towId);
      if (!PoprzednieTowary.GetIsEmpty()) {
        PoprzednieStany.assign(PoprzednieTowary.GetCount(), 0);
        for (q.First(); !q.GetEof(); q.Next()) {
          const Extended z = zmiana(towId);
          const int i = z != 0 ? PoprzednieTowary.IndexOf(towId) : -1;
          // The change is subtracted because the write takes the old line back: an old line that
          // moved stock by -3 leads to +3 here.
          if (i >= 0) PoprzednieStany[i] = R4(PoprzednieStany[i] - z);
        }
      }
      q.Close();
    }
  }
  // For an inactive document the current warehouse stays -1, so its new lines add nothing to the
  // expected stock.
  if (aktywny) AktualnyMagId = aktualnyMagId;

  // Only the lines the write stores: a line without goods is not written.
  std::vector<std::pair<int, Extended>> zmiany;
  for (int i = 0; i < pozycje->GetLiczbaPozycji(); ++i) {
    // The getters below read the line made current here, so this call has to come first.
    pozycje->UstawPozycje(i);
    if (pozycje->GetTowId() < 0) continue;
    auto node = std::make_unique<TTRVWerPozNode>();
    node->Kolejnosc = pozycje->GetKolejnosc();
    node->TowId = pozycje->GetTowId();
    node->TypPoz = pozycje->GetKodTypuPoz();
    node->IloscPlus = pozycje->GetIloscPlus();
    node->IloscMinus = pozycje->GetIloscMinus();
    node->PoziomCen = pozycje->GetPoziomCen();
    node->Metoda = pozycje->GetMetoda();
    node->CenaDomyslna = pozycje->GetCenaDomyslna();
    node->CenaPrzedRab = pozycje->GetCenaPrzedRab();
    node->RabatProc = pozycje->GetRabatProc();
    node->CenaPoRab = pozycje->GetCenaPoRab();
    node->Wartosc = pozycje->GetWartosc();
    node->CenaDet = pozycje->GetCenaDet();
    node->CenaMag = pozycje->GetCenaMag();
    node->Stawka = pozycje->GetStawka();
    node->TypTowaru = pozycje->GetTypTowaru();
    node->IleWZgrzewce = pozycje->GetIleWZgrzewce();
    if (pozycje->CzyMaDodatkoweDane()) {
      TTRVDodatkoweDanePozycji* d = pozycje->GetDodatkoweDane();
      node->TypPartii = d->TypPartii;
      node->Cecha1 = d->Cecha1;
      node->Cecha2 = d->Cecha2;
      node->DataWazn = d->DataWazn;
      // The settlements are copied too, so that the comparison can look each stored one up by its
      // key.
      for (int k = 0; k < d->GetLiczbaRozliczen(); ++k)
        node->DodajRozliczenie(d->GetPrtDokId(k), d->GetPrtKolejnosc(k), d->GetRozliczenie(k));
    }
    const Extended z = pozycje->ZmianaStanuLinii();
    if (AktualnyMagId >= 0 && z != 0) AktualneTowary.Add(node->TowId);
    // The changes are set aside because the array for them can be sized only after the last line.
    if (z != 0) zmiany.emplace_back(node->TowId, z);
    Pozycje.push_back(node.release());
  }
  if (!AktualneTowary.GetIsEmpty()) {
    AktualneStany.assign(AktualneTowary.GetCount(), 0);
    for (const auto& [towId, z] : zmiany) {
      const int k = AktualneTowary.IndexOf(towId);
      // Several lines of one item add up: changes of -2 and -3 give -5.
      if (k >= 0) AktualneStany[k] = R4(AktualneStany[k] + z);
    }
  }
  if (!PoprzednieTowary.GetIsEmpty() || !AktualneTowary.GetIsEmpty()) DodajStany();
}

// Turns the collected changes into expected stock levels by adding the stock now in Istw. The
// arrays hold changes before this call and levels after it, so it must run once per capture; a
// second run would add the stock twice.
void TTRVWeryfikacjaPozycji::DodajStany() {
  TKMQuery q;
  Wykazy->Baza->PowiazQuery(&q);
  q.SetForwardOnly(true);
  DlaStanowMagazynow(q, [this](int i, int k, Extended stan) {
    if (i >= 0 && k >= 0) {
      // Both warehouses are the same and the item is in the old and the new lines, so both changes
      // apply to one level. Stock 20, an old issue of 3 and a new one of 5 give 20 + 3 - 5 = 18 in
      // both arrays.
      const Extended v = R4(stan + PoprzednieStany[i] + AktualneStany[k]);
      PoprzednieStany[i] = AktualneStany[k] = v;
    } else if (i >= 0) {
      // Only the old lines touch this stock, as when the item left the document or the document
      // moved to another warehouse.
      PoprzednieStany[i] = R4(stan + PoprzednieStany[i]);
    } else if (k >= 0) {
      AktualneStany[k] = R4(stan + AktualneStany[k]);
    }
  });
}

// Calls f for each Istw row of the two tracked warehouses, with the item's position in either
// index, or -1 where it does not apply. Capture and comparison both go through here, so they read
// the stock in the same way. The query must arrive linked to the database and closed.
void TTRVWeryfikacjaPozycji::DlaStanowMagazynow(TKMQuery& q,
                                                const std::function<void(int i, int k, Extended stan)>& f) {
  q.GetSQL()->SetText("select TowId, MagId, StanMag from Istw order by TowId, MagId");
  q.Open();
  for (; !q.GetEof(); q.Next()) {
    const int towId = q.GetField(0)->GetAsInteger(), magId = q.GetField(1)->GetAsInteger();
    if (magId != PoprzedniMagId && magId != AktualnyMagId) continue;
    f(magId == PoprzedniMagId ? PoprzednieTowary.IndexOf(towId) : -1,
      magId == AktualnyMagId ? AktualneTowary.IndexOf(towId) : -1, Stan(q.GetField(2)));
  }
}

// Compares in three stages: lines with their lots, then settlements, then stock. The second stage
// needs the index and the total built by the first.
void TTRVWeryfikacjaPozycji::PorownajPoZapisie(int dokId) {
  // Leads from Kolejnosc to the position in Pozycje, since settlement rows name their line by
  // RozKolejnosc.
  TVelIntegerIndex indeks(100);
  TKMQuery q;
  Wykazy->Baza->PowiazQuery(&q);
  q.SetForwardOnly(true);
  const AnsiString partia = " from Partia where DokId = PozDok.DokId and Kolejnosc = PozDok.Kolejnosc) as ";
  // Subselects keep a line that has no Partia row in the result, with NULL in these columns. The
  // rows come by NrPozycji and are matched by position, so the i-th row must be the i-th
  // remembered line.
  q.GetSQL()->SetText("select *,\r\n"
                      " (select TypPartii" + partia + "TypPartii,\r\n"
                      " (select TowId" + partia + "TowIdWPartii,\r\n"
                      " (select Cecha1" + partia + "Cecha1,\r\n"
                      " (select Cecha2" + partia + "Cecha2,\r\n"
                      " (select DataWazn" + partia + "DataWazn\r\n"
                      "from PozDok where DokId = " + IntToStr(dokId) + "\r\n"
                      "order by DokId, NrPozycji");
  q.Open();
  int rozliczenia = 0;
  std::size_t i = 0;
  for (;; q.Next(), ++i) {
    // Rows and remembered lines must end together: rows ending first means too few in the
    // database, and the test below catches too many.
    if (q.GetEof()) {
      if (i == Pozycje.size()) break;
      Niezgodnosc("za mało pozycji w bazie");
    }
    if (i == Pozycje.size()) Niezgodnosc("za dużo pozycji w bazie");
    const TTRVWerPozNode& n = *Pozycje[i];
    struct {
      const char* pole;
      int wartosc;
    } const calkowite1[] = {{"Kolejnosc", n.Kolejnosc}, {"TowId", n.TowId}, {"TypPoz", n.TypPoz}};
    for (const auto& c : calkowite1)
      if (Calkowita(q.FieldByName(c.pole)) != c.wartosc) Niezgodnosc(AnsiString("niezgodność pola ") + c.pole);
    const struct {
      const char* pole;
      Extended wartosc;
    } ilosci[] = {{"IloscPlus", n.IloscPlus}, {"IloscMinus", n.IloscMinus}};
    for (const auto& c : ilosci)
      if (!CzyPoleRowne(q.FieldByName(c.pole), c.wartosc)) Niezgodnosc(AnsiString("niezgodność pola ") + c.pole);
    const struct {
      const char* pole;
      int wartosc;
    } calkowite2[] = {{"PoziomCen", n.PoziomCen}, {"Metoda", n.Metoda}};
    for (const auto& c : calkowite2)
      if (Calkowita(q.FieldByName(c.pole)) != c.wartosc) Niezgodnosc(AnsiString("niezgodność pola ") + c.pole);
    const struct {
      const char* pole;
      Extended wartosc;
    } ceny[] = {{"CenaDomyslna", n.CenaDomyslna}, {"CenaPrzedRab", n.CenaPrzedRab}, {"RabatProc", n.RabatProc},
                {"CenaPoRab", n.CenaPoRab},       {"Wartosc", n.Wartosc},           {"CenaDet", n.CenaDet},
                {"CenaMag", n.CenaMag}};
    for (const auto& c : ceny)
      if (!CzyPoleRowne(q.FieldByName(c.pole), c.wartosc)) Niezgodnosc(AnsiString("niezgodność pola ") + c.pole);
    if (Calkowita(q.FieldByName("Stawka")) != n.Stawka) Niezgodnosc("niezgodność pola Stawka");
    if (Calkowita(q.FieldByName("TypTowaru")) != n.TypTowaru) Niezgodnosc("niezgodność pola TypTowaru");
    if (!CzyPoleRowne(q.FieldByName("IleWZgrzewce"), n.IleWZgrzewce)) Niezgodnosc("niezgodność pola IleWZgrzewce");

    TMField* typPartii = q.FieldByName("TypPartii");
    // NULL here tells that no lot type is stored; its counterpart in memory is TypPartii -1. The
    // other lot fields are compared only when both sides have a lot.
    if (typPartii->GetIsNull()) {
      if (n.TypPartii != -1) Niezgodnosc("w bazie brakuje partii");
    } else {
      if (n.TypPartii == -1) Niezgodnosc("w bazie jest nadmiarowa partia");
      if (typPartii->GetAsInteger() != n.TypPartii) Niezgodnosc("niezgodność pola TypPartii");
      if (Calkowita(q.FieldByName("TowIdWPartii")) != n.TowId) Niezgodnosc("niezgodność pola TowId w partii");
      // Both sides are trimmed, so blanks around the text are no difference.
      if (Trim(Tekst(q.FieldByName("Cecha1"))) != Trim(n.Cecha1)) Niezgodnosc("niezgodność pola Cecha1");
      if (Trim(Tekst(q.FieldByName("Cecha2"))) != Trim(n.Cecha2)) Niezgodnosc("niezgodność pola Cecha2");
      if (!CzyDataPolaRowna(q.FieldByName("DataWazn"), n.DataWazn)) Niezgodnosc("niezgodność pola DataWazn");
    }
    indeks.Add(n.Kolejnosc, static_cast<int>(i));
    rozliczenia += static_cast<int>(n.Rozliczenia.size());
  }
  q.Close();

  q.GetSQL()->SetText("select * from RozliczeniePartii where RozDokId = " + IntToStr(dokId) +
                      "\r\norder by RozDokId, RozKolejnosc, PrtDokId, PrtKolejnosc");
  q.Open();
  for (; !q.GetEof(); q.Next()) {
    int pozycja;
    // A settlement row has to lead to a remembered line and then to an entry of that line with the
    // same key and quantity.
    if (!indeks.Contains(Calkowita(q.FieldByName("RozKolejnosc")), pozycja))
      Niezgodnosc("nieznana RozKolejnosc w RozliczeniePartii");
    Extended ilosc;
    if (!Pozycje[pozycja]->ZnajdzRozliczenie(Calkowita(q.FieldByName("PrtDokId")),
                                              Calkowita(q.FieldByName("PrtKolejnosc")), ilosc))
      Niezgodnosc("nieznane (PrtDokId, PrtKolejnosc) w RozliczeniePartii");
    if (!CzyPoleRowne(q.FieldByName("Rozliczenie"), ilosc)) Niezgodnosc("niezgodność rozliczonej ilości");
    // Counts down from the number of remembered settlements: with 3 remembered and 2 rows found, 1
    // is left and the database has too few.
    --rozliczenia;
  }
  if (rozliczenia > 0) Niezgodnosc("za mało rozliczeń w bazie");
  if (rozliczenia < 0) Niezgodnosc("za dużo rozliczeń w bazie");
  q.Close();

  // Without goods whose stock changes there is nothing to compare, and Istw need not be read.
  if (PoprzednieTowary.GetIsEmpty() && AktualneTowary.GetIsEmpty()) return;
  // By now the arrays hold expected levels. An item outside the index comes with -1 and is
  // skipped, so stock that this document does not move is not judged.
  DlaStanowMagazynow(q, [this](int i, int k, Extended stan) {
    if (i >= 0 && R4(stan - PoprzednieStany[i]) != 0) Niezgodnosc("niezgodność stanu dla poprzedniego magazynu");
    if (k >= 0 && R4(stan - AktualneStany[k]) != 0) Niezgodnosc("niezgodność stanu dla aktualnego magazynu");
  });
}
