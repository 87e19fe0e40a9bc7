/*
 * Changes the VAT rate of marked goods in batches of up to 100 and records the change in a
 * document per warehouse. AnalizaBlokad first reduces BezBlokady to the goods that may be changed,
 * the dialog then collects the rates, price options and date, and TZmianaStawek writes the result.
 * Within a batch, goods, shop prices, document lines and document totals share one transaction, so
 * an error undoes the current batch and leaves earlier ones in place. The documents are created
 * before the first batch because the lines need their ids; after a failure, those without lines
 * are removed.
 */
#include "goods/classification/Ftrvgzvt.h"

#include "context/Dwykazy.h"
#include "context/Utrvkcen.h"
#include "context/Utrvrepl.h"
#include "controls/Cfgparam.h"
#include "controls/Trvcbox.h"
#include "controls/Veledit.h"
#include "controls/Velstbtn.h"
#include "documents/Dtrvdok.h"
#include "documents/Dtrvpoz.h"
#include "framework/Ftrvprgr.h"
#include "framework/Utrvdlst.h"
#include "framework/Utrvform.h"
#include "framework/Utrvipcw.h"
#include "framework/Utrvwder.h"
#include "goods/Dtrvtow.h"
#include "goods/Utrvprtw.h"
#include "goods/classification/Utrvgrzm.h"
#include "qx7data/Kmquery.h"
#include "qx7data/Mconnect.h"
#include "qx7tools/Txftools.h"
#include "trvdb/Trvbaza.h"
#include "trvdb/Trvbuft.h"
#include "vcl/ui/ComCtrls.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/StdCtrls.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace {

const char* const kTytul = "Grupowa zmiana stawki VAT";
const char* const kKlucz = "Okna\\GrupowaZmianaStawki";
// The replication attribute of the VAT rate.
constexpr int kAtrybutStawki = 0;
// Goods per transaction.
constexpr int kPartia = 100;
// A read of more goods takes every row of its kind.
constexpr int kNajwiecejIdow = 255;
constexpr int kTypDokumentu = 100;
// The change log's code and table of the VAT change.
constexpr int kZmianaStawki = 102;
constexpr int kTabelaTowarow = 9;
// Notatki rows: the regular sale prices, the regular purchase price, the
// head office's verification.
constexpr int kStareCeny = 2;
constexpr int kStaraCenaZak = 4;
constexpr int kStatusCentrali = 10;

const char* const kNettoBezZmian = "netto bez zmian, zmieni się brutto";
const char* const kZachowajBrutto = "przelicz netto, by zachować brutto bez zmian";

int Ustawienie(TDmTRVWDWykazy* wykazy, int numer) { return wykazy->GetParam(numer, true)->GetAsInteger(); }

// Runs one statement with its ":Name" values bound in the order they stand:
// its text never changes, so the connection prepares it once for the run.
void Polecenie(TTRVBazaDanych* baza, const std::string& sql, const TMValue* wartosci, size_t ile) {
  TMConnection* c = baza->GetPolaczenie();
  // The gate is held from the preparation to the last step, so another thread that takes the same
  // gate cannot use the connection in between. The mutex is recursive, so a caller already holding
  // it does not block itself.
  std::lock_guard<std::recursive_mutex> brama(c->Gate());
  auto st = c->Prepare(sql, true);
  // Values are matched by position and not by name, so a caller must list them in the order in
  // which the names stand in the SQL text. Binding stops at the shorter of the two counts.
  for (int i = 0; i < st->ParamCount() && static_cast<size_t>(i) < ile; ++i) st->Bind(i, wartosci[i]);
  while (st->Step()) {
  }
}
void Polecenie(TTRVBazaDanych* baza, const std::string& sql, std::initializer_list<TMValue> wartosci) {
  Polecenie(baza, sql, wartosci.begin(), wartosci.size());
}
void Polecenie(TTRVBazaDanych* baza, const std::string& sql, const std::vector<TMValue>& wartosci) {
  Polecenie(baza, sql, wartosci.data(), wartosci.size());
}

// The update of a goods item's rate, with its purchase price (zakup) and
// its four sales prices (sprzedaz) when they are converted; one text of
// each kind for the run.
const std::string& ZmianaTowaru(bool zakup, bool sprzedaz) {
  // The index has one bit per price group: 1 for the purchase price, 2 for the sales prices.
  // Purchase alone picks text 1, both pick text 3, neither picks text 0. The column order here is
  // the order in which ZmienTowar pushes its values.
  static const std::array<std::string, 4> teksty = [] {
    std::array<std::string, 4> t;
    for (int i = 0; i < 4; ++i) {
      std::string sql = "update Towar set\r\n Stawka = :Stawka,\r\n";
      if (i & 1) sql += " CenaEw = :CenaEw,\r\n";
      if (i & 2)
        sql += " CenaDet = :CenaDet,\r\n CenaHurt = :CenaHurt,\r\n CenaDod = :CenaDod,\r\n"
               " CenaNoc = :CenaNoc,\r\n";
      t[i] = sql + " Zmiana = getdate()\r\nwhere TowId = :TowId";
    }
    return t;
  }();
  return teksty[(zakup ? 1 : 0) + (sprzedaz ? 2 : 0)];
}

TMValue Liczba(std::int64_t v) { return TMValue::OfInteger(v); }
// A price as the statement's text would carry it (4 decimals), bound.
TMValue Cena(Extended cena) { return TMValue::OfFloat(std::strtod(CenaDoSQL(cena).c_str(), nullptr)); }

TTRVComboBox* Lista(TComponent* owner, TWinControl* rodzic, const char* nazwa, int left, int top, int width) {
  auto* cb = new TTRVComboBox(owner);
  cb->SetName(nazwa);
  cb->SetParent(rodzic);
  cb->SetBounds(left, top, width, 21);
  cb->SetStyle(csDropDownList);
  cb->SetTabStop(true);
  return cb;
}

void WypelnijStawki(TTRVComboBox* cb, const TTRVStawkiVat* stawki) {
  // Items stand at the same positions as the rates, which is what lets WybranaStawka turn a list
  // index back into a rate.
  TStrings* pozycje = cb->GetItems();
  pozycje->Clear();
  for (int i = 0; i < stawki->GetIlosc(); ++i) pozycje->Add(StawkaVatNaTekst(stawki->GetStawka(i), true));
}

// The selected rate; false without a selection inside the rates.
bool WybranaStawka(TTRVComboBox* cb, const TTRVStawkiVat* stawki, StawkaVat& stawka) {
  const int i = cb->GetItemIndex();
  if (i < 0 || i >= stawki->GetIlosc()) return false;
  stawka = stawki->GetStawka(i);
  return true;
}

// The net price at the new rate whose gross, rounded to 2 decimals, stays.
Extended ZachowajBrutto(Extended netto, StawkaVat stara, StawkaVat nowa) {
  // Net 10.00 at 23% has a gross of 12.30; keeping that gross at 8% gives a net of about 11.39.
  // The gross is rounded first because it is the two-decimal price that has to stay.
  return NettoZBrutto(nowa, TxfTools::Round(BruttoZNetto(stara, netto), 2));
}

// One VAT-change document of the run, with the lines of the batch being
// written in memory.
struct TDokumentZmiany {
  TDataModulePtr<TDmTRVDokument> Dokument;
  int DokId = -1;
  int MagId = -1;
};

class TZmianaStawek {
public:
  TZmianaStawek(TFmTRVGrupowaZmianaStawkiVAT* d, TFmTRVProgress* p) : d_(d), p_(p), baza_(d->Wykazy->Baza) {
    baza_->PowiazQuery(&flagi_);
  }
  void Wykonaj();

private:
  void PrzygotujDokumenty();
  void ZmienTowar(TKMQuery* q, int towId);
  void CzytajFlagiSklepow(TKMQuery* q);
  void ZmienCenySklepow(TKMQuery* q, int towId, StawkaVat stara);
  void DodajPozycje(int towId, int typTowaru, StawkaVat stawka, Extended cenaEw, Extended cenaDet, int typPoz);
  void OznaczZmianyDlaSklepow(const TVelSetOfIntegers& partia);
  void DopiszPozycjeDokumentow(int& nrPozycji);
  void PodsumujDokumenty(int odPozycji);
  void OznaczZmianyNaKasach(const TVelSetOfIntegers& partia);
  void ZakonczDokumenty();
  void UsunPusteDokumenty();

  TFmTRVGrupowaZmianaStawkiVAT* d_;
  TFmTRVProgress* p_;
  TTRVBazaDanych* baza_;
  bool centrala_ = false;
  bool cenyZakSklepow_ = false;
  bool cenySpSklepow_ = false;
  std::vector<TDokumentZmiany> dokumenty_;
  // The shops' rows of the items of the batch ahead, by TowId and SklepId;
  // flagiDo_ the highest item they were read for.
  TKMQuery flagi_;
  int flagiDo_ = -1;
};

void TZmianaStawek::Wykonaj() {
  // Every line of the run's documents asks whether lots are in use: once.
  TDmTRVWDWykazy::TZakresPartii partie(d_->Wykazy);
  int iloscSklepow = 0;
  centrala_ = d_->Wykazy->CzyCentralaSieci(iloscSklepow, false);
  // Purchase prices in the shops' rows are converted at the head office alone; for sales prices
  // the dialog's option is enough.
  cenyZakSklepow_ = centrala_ && d_->PrzeliczNettoZakupu;
  cenySpSklepow_ = d_->PrzeliczNettoSprzedazy;
  try {
    // The documents are saved before the batches start, outside their transactions. From here on a
    // failure has to pass through the outer catch, which removes the documents left without lines.
    PrzygotujDokumenty();

    p_->UstawTekst2("Odczyt aktualnych stawek i cen...");
    const TVelSetOfIntegers& bezBlokady = d_->BezBlokady;
    // Only the ids here: each batch reads its rows again inside the
    // transaction that writes them, so a change another program made
    // meanwhile is what the batch converts, and a second run at once finds
    // the new rate.
    std::vector<int> idy;
    {
      TKMQuery q;
      baza_->PowiazQuery(&q);
      AnsiString sql = "select TowId from Towar\r\n";
      if (bezBlokady.GetCount() <= kNajwiecejIdow) sql += "where TowId in (" + ListaIdowTowarow(&bezBlokady) + ")\r\n";
      q.GetSQL()->SetText(sql + "order by TowId");
      q.Open();
      for (q.First(); !q.GetEof(); q.Next()) {
        const int towId = q.FieldByName("TowId")->GetAsInteger();
        if (bezBlokady.Contains(towId)) idy.push_back(towId);
      }
    }
    if (p_->CzyPrzerwano()) Abort();

    p_->UstawTekst2("Aktualizacja stawek i ewentualnie cen...");
    p_->UstawProcent(0);
    const int wierszy = static_cast<int>(idy.size());
    // The run's next line number; each batch holds only its own lines.
    int nrPozycji = 0;
    TVelSetOfIntegers partia(kPartia);
    for (int od = 0; od < wierszy; od += kPartia) {
      TVelSetOfIntegers czesc(kPartia);
      for (int i = od; i < wierszy && i < od + kPartia; ++i) czesc.Add(idy[static_cast<size_t>(i)]);
      // Emptied before the batch is processed, so DopiszPozycjeDokumentow finds in memory just the
      // lines of this batch and does not store earlier ones a second time.
      for (TDokumentZmiany& dz : dokumenty_) dz.Dokument->GetPozycje()->OtworzPuste();
      baza_->StartTransakcji();
      try {
        TKMQuery q;
        baza_->PowiazQuery(&q);
        // The two notes come along as NULL when an item has none; in ZmienTowar their texts decide
        // which prices are converted, the remembered or the current ones.
        q.GetSQL()->SetText(
            "select TowId, Nazwa, TypTowaru, Stawka, CenaEw, CenaDet, CenaHurt, CenaDod, CenaNoc,\r\n"
            " (select Tekst from Notatki where TowId = Towar.TowId and Kolejnosc = " + IntToStr(kStareCeny) +
            ") as StareCeny,\r\n"
            " (select Tekst from Notatki where TowId = Towar.TowId and Kolejnosc = " + IntToStr(kStaraCenaZak) +
            ") as StaraCenaZak\r\nfrom Towar\r\nwhere TowId in (" + ListaIdowTowarow(&czesc) + ")\r\norder by TowId");
        q.Open();
        // The shops' rows too are read in this transaction.
        flagi_.Close();
        flagiDo_ = -1;
        for (q.First(); !q.GetEof(); q.Next()) {
          const int towId = q.FieldByName("TowId")->GetAsInteger();
          const StawkaVat stara = StawkaVatZPola(q.FieldByName("Stawka"));
          // The order of the tests decides the counter: with the limit on a starting rate, an item
          // already at the new rate counts as having another rate, since PotwierdzZmiane does not
          // let the two chosen rates be equal.
          if (d_->TylkoZeStawkiPoczatkowej && stara != d_->StawkaPoczatkowa) {
            ++d_->IlePominietychInnaStawka;
          } else if (stara == d_->StawkaNowa) {
            ++d_->IlePominietychTaSamaStawka;
          } else {
            partia.Add(towId);
            ZmienTowar(&q, towId);
          }
        }
        if (partia.GetCount() > 0) {
          if (centrala_) OznaczZmianyDlaSklepow(partia);
          // The number of the batch's first line is kept before DopiszPozycjeDokumentow moves
          // nrPozycji on; PodsumujDokumenty needs it as its starting point.
          const int odPozycji = nrPozycji;
          DopiszPozycjeDokumentow(nrPozycji);
          PodsumujDokumenty(odPozycji);
          OznaczZmianyNaKasach(partia);
        }
        baza_->KoniecTransakcji();
      } catch (...) {
        if (baza_->GetCzyWTransakcji()) baza_->WycofTransakcji();
        throw;
      }
      // Added after the commit, so goods of a rolled-back batch are not reported as changed.
      d_->IleZmienionych += partia.GetCount();
      partia.Clear();
      // The last batch may be short, hence the min: with 250 ids and od at 200 it gives 250 * 100
      // / 250, that is 100 and not 120. wierszy is above zero inside the loop.
      p_->UstawProcent(std::min(od + kPartia, wierszy) * 100 / wierszy);
      if (p_->CzyPrzerwano()) Abort();
    }
    p_->UstawProcent(100);
  } catch (...) {
    UsunPusteDokumenty();
    throw;
  }
  // Reached when the batches have run to the end; after a stop or an error the documents keep
  // CzyOpcja2 set, as PrzygotujDokumenty stored it.
  ZakonczDokumenty();
}

void TZmianaStawek::PrzygotujDokumenty() {
  p_->UstawTekst2("Przygotowanie dokumentów zmiany stawki VAT...");
  TDmTRVWDWykazy* wykazy = d_->Wykazy;
  TVelSetOfIntegers pominiete(20);
  TKMQuery q;
  baza_->PowiazQuery(&q);
  // At the head office a non-zero setting 235 leaves out the warehouses assigned to shops in
  // Sklep; a shop without a warehouse adds nothing to the set.
  if (centrala_ && Ustawienie(wykazy, 235) != 0) {
    q.GetSQL()->SetText("select MagId from Sklep");
    q.Open();
    for (; !q.GetEof(); q.Next())
      if (!q.FieldByName("MagId")->GetIsNull()) pominiete.Add(q.FieldByName("MagId")->GetAsInteger());
    q.Close();
  }
  const bool opcja4 = Ustawienie(wykazy, 89) != 0;
  q.GetSQL()->SetText("select MagId from Magazyn order by MagId");
  q.Open();
  for (; !q.GetEof(); q.Next()) {
    const int magId = q.FieldByName("MagId")->GetAsInteger();
    if (pominiete.Contains(magId)) continue;
    TDokumentZmiany dz;
    dz.MagId = magId;
    dz.Dokument = MakeDataModule<TDmTRVDokument>(nullptr, wykazy);
    TDmTRVDokument* dok = dz.Dokument.get();
    dok->SetTypDok(kTypDokumentu);
    dok->SetData(d_->DataDokumentow);
    dok->SetMagId(magId);
    dok->SetPoziomCen(5);
    dok->SetCzyOpcja4(opcja4);
    dok->GetPozycje()->PrzeliczDokument(false, nullptr, 0);
    dok->SetRazem(dok->GetNetto() + dok->GetPodatek());
    dok->SetCzyOpcja2(true);
    // Zapisz hands back the id under which the lines are stored later. The entry joins dokumenty_
    // after that, so the list holds saved documents and UsunPusteDokumenty has an id to work with.
    dz.DokId = dok->Zapisz();
    dokumenty_.push_back(std::move(dz));
  }
}

// q must stand on the item's row, and it is on that row again when the call returns. The item, its
// log entry and the shops' rows are written at once, while the two document lines are added in
// memory and reach the database at the end of the batch.
void TZmianaStawek::ZmienTowar(TKMQuery* q, int towId) {
  try {
    TDmTRVWDWykazy* wykazy = d_->Wykazy;
    const StawkaVat stara = StawkaVatZPola(q->FieldByName("Stawka"));
    const StawkaVat nowa = d_->StawkaNowa;
    const int typTowaru = q->FieldByName("TypTowaru")->GetAsInteger();

    const Extended staraEw = CenaZPola(q->FieldByName("CenaEw"));
    Extended nowaEw = staraEw;
    AnsiString znakZakupu = " /ZN";
    if (d_->PrzeliczNettoZakupu) {
      TTRVStaraCenaZak zapamietana;
      // A purchase price kept in the note means that the current one is not the regular one: the
      // price in the note is converted and CenaEw is left alone. Both document lines then carry
      // the same purchase price.
      if (zapamietana.ZTekstu(q->FieldByName("StaraCenaZak")->GetAsString())) {
        zapamietana.CenaEw = ZachowajBrutto(zapamietana.CenaEw, stara, nowa);
        zapamietana.Zapisz(wykazy, towId, false);
        znakZakupu = " /ZBS";
      } else {
        nowaEw = ZachowajBrutto(staraEw, stara, nowa);
        znakZakupu = " /ZBA";
      }
    }

    const Extended staraDet = CenaZPola(q->FieldByName("CenaDet"));
    Extended nowaDet = staraDet;
    Extended nowaHurt = 0, nowaDod = 0, nowaNoc = 0;
    AnsiString znakSprzedazy = " /SN";
    if (d_->PrzeliczNettoSprzedazy) {
      TTRVStareCeny zapamietane;
      // The rule of the purchase price again, for four prices together: with a note the remembered
      // prices are converted, without one the current prices.
      if (zapamietane.ZTekstu(q->FieldByName("StareCeny")->GetAsString())) {
        zapamietane.CenaDet = ZachowajBrutto(zapamietane.CenaDet, stara, nowa);
        zapamietane.CenaHurt = ZachowajBrutto(zapamietane.CenaHurt, stara, nowa);
        zapamietane.CenaDod = ZachowajBrutto(zapamietane.CenaDod, stara, nowa);
        zapamietane.CenaNoc = ZachowajBrutto(zapamietane.CenaNoc, stara, nowa);
        zapamietane.Zapisz(wykazy, towId, false);
        znakSprzedazy = " /SBS";
      } else {
        nowaDet = ZachowajBrutto(staraDet, stara, nowa);
        nowaHurt = ZachowajBrutto(CenaZPola(q->FieldByName("CenaHurt")), stara, nowa);
        nowaDod = ZachowajBrutto(CenaZPola(q->FieldByName("CenaDod")), stara, nowa);
        nowaNoc = ZachowajBrutto(CenaZPola(q->FieldByName("CenaNoc")), stara, nowa);
        znakSprzedazy = " /SBA";
      }
    }

    // The log marks also steer the update: " /ZBA" and " /SBA" stand for current prices converted,
    // the other marks for current prices kept. A change to the text of one of these two has to be
    // made in both places.
    const bool zakup = znakZakupu == " /ZBA", sprzedaz = znakSprzedazy == " /SBA";
    // The order must follow the text chosen from ZmianaTowaru: rate, purchase price if converted,
    // four sales prices if converted, and the goods id last. With both converted that makes seven
    // values.
    std::vector<TMValue> wartosci{Liczba(nowa)};
    if (zakup) wartosci.push_back(Cena(nowaEw));
    if (sprzedaz)
      for (Extended cena : {nowaDet, nowaHurt, nowaDod, nowaNoc}) wartosci.push_back(Cena(cena));
    wartosci.push_back(Liczba(towId));
    Polecenie(baza_, ZmianaTowaru(zakup, sprzedaz), wartosci);
    baza_->RejestrujZmianeSzybko(kZmianaStawki,
                           "z " + StawkaVatNaTekst(stara, false) + " na " + StawkaVatNaTekst(nowa, false) +
                               znakZakupu + znakSprzedazy,
                           kTabelaTowarow, towId, -1, "");

    if (cenyZakSklepow_ || cenySpSklepow_) ZmienCenySklepow(q, towId, stara);

    DodajPozycje(towId, typTowaru, stara, staraEw, staraDet, 4);
    DodajPozycje(towId, typTowaru, nowa, nowaEw, nowaDet, 1);
  } catch (const EAbort&) {
    // EAbort passes unchanged: wrapped in ETRVWDError it would look like an error of this item
    // instead of a stop.
    throw;
  } catch (const std::exception& e) {
    throw ETRVWDError(2046, "[Id = " + IntToStr(towId) + "] " + Trim(q->FieldByName("Nazwa")->GetAsString()), &e);
  }
}

void TZmianaStawek::CzytajFlagiSklepow(TKMQuery* q) {
  // The items of the goods query from its current row on, as many as a
  // batch changes; the query returns to its row.
  const int biezacy = q->GetPosition();
  TVelSetOfIntegers idy(kPartia);
  for (int i = biezacy; i < q->GetCount() && idy.GetCount() < kPartia; ++i) {
    q->SetPosition(i);
    const int towId = q->FieldByName("TowId")->GetAsInteger();
    if (d_->BezBlokady.Contains(towId)) {
      idy.Add(towId);
      // The query is in TowId order, so the last id taken is the highest, and ZmienCenySklepow can
      // compare later items with it.
      flagiDo_ = towId;
    }
  }
  // The batch loop goes on from this row, and the error text of ZmienTowar takes the item's name
  // from it.
  q->SetPosition(biezacy);
  flagi_.Close();
  flagi_.GetSQL()->SetText("select TowId, SklepId, NarzCenaZak, NarzCenaDet, NarzCenaHurt, NarzCenaDod, NarzCenaNoc\r\n"
                           "from SklepFlagi where TowId in (" + ListaIdowTowarow(&idy) + ")\r\norder by TowId, SklepId");
  flagi_.Open();
}

void TZmianaStawek::ZmienCenySklepow(TKMQuery* q, int towId, StawkaVat stara) {
  // The shops' rows are read for a batch of items at a time, in the
  // goods query's order (by TowId).
  if (!flagi_.GetActive() || towId > flagiDo_) CzytajFlagiSklepow(q);
  // Both queries run in ascending TowId, so the rows of goods the batch passed over are skipped
  // forwards and the cursor has no need to go back. An item without shop rows leaves it on a later
  // item's row.
  TMField* towar = flagi_.FieldByName("TowId");
  while (!flagi_.GetEof() && towar->GetAsInteger() < towId) flagi_.Next();
  // The updates are gathered while flagi_ walks the item's rows and run after that walk, so the
  // table is not written in the middle of it.
  std::vector<AnsiString> polecenia;
  for (; !flagi_.GetEof() && towar->GetAsInteger() == towId; flagi_.Next()) {
    AnsiString zmiany;
    auto przelicz = [&](const char* kolumna, bool wlaczone) {
      TMField* pole = flagi_.FieldByName(kolumna);
      // A NULL price stays NULL, and a price group whose option is off adds nothing.
      if (!wlaczone || pole->GetIsNull()) return;
      zmiany += AnsiString(" ") + kolumna + " = " +
                CenaDoSQL(ZachowajBrutto(CenaZPola(pole), stara, d_->StawkaNowa)) + ",\r\n";
    };
    przelicz("NarzCenaZak", cenyZakSklepow_);
    for (const char* kolumna : {"NarzCenaDet", "NarzCenaHurt", "NarzCenaDod", "NarzCenaNoc"})
      przelicz(kolumna, cenySpSklepow_);
    // A row with nothing to convert needs no update of its own; at the head office
    // OznaczZmianyDlaSklepow stamps it later all the same.
    if (zmiany.empty()) continue;
    polecenia.push_back("update SklepFlagi set\r\n" + zmiany +
                        " Zmiana = getdate(), ZmianaIstotna = getdate()\r\n"
                        "where SklepId = " + IntToStr(flagi_.FieldByName("SklepId")->GetAsInteger()) +
                        "\r\nand   TowId = " + IntToStr(towId) + "\r\n");
  }
  for (const AnsiString& sql : polecenia) baza_->ExecSQL(sql);
}

void TZmianaStawek::DodajPozycje(int towId, int typTowaru, StawkaVat stawka, Extended cenaEw, Extended cenaDet,
                                 int typPoz) {
  // Each document gets the same lines in the same order, which DopiszPozycjeDokumentow relies on
  // when it numbers them. No stock is read here: the quantity comes from the warehouse's stock row
  // at the insert.
  for (TDokumentZmiany& dz : dokumenty_) {
    TDmTRVPozycjeDok* linie = dz.Dokument->GetPozycje();
    linie->DodajPozycje(towId);
    linie->SetTypTowaru(static_cast<std::uint8_t>(typTowaru));
    linie->SetStawka(stawka);
    linie->SetCenaMag(0);
    linie->SetCenaDet(cenaDet);
    linie->SetTypPoz(static_cast<std::int8_t>(typPoz));
    linie->SetPoziomCen(5, cenaEw);
    linie->UstawIloscICene(cenaEw, 0, 0, 0);
  }
}

void TZmianaStawek::OznaczZmianyDlaSklepow(const TVelSetOfIntegers& partia) {
  baza_->ExecSQL("update SklepFlagi set Zmiana = getdate(), ZmianaIstotna = getdate() where TowId in (" +
                 ListaIdowTowarow(&partia) + ")\r\n");
}

// The insert of a document line from its goods item's stock row; ilosc:
// the stock's quantity for goods that keep stock, else 0.0.
std::string WstawPozycje(const char* ilosc) {
  // The select from Istw supplies CenaMag, and for goods with stock the quantity, as they are at
  // the time of the insert. An item without a row there for the warehouse gets no line in that
  // document. The thirteen names must keep their order, because DopiszPozycjeDokumentow binds by
  // position; the goods id is bound twice, for the line and for the search in Istw.
  return std::string("insert into PozDok (DokId, Kolejnosc, NrPozycji,\r\n"
                     " TowId, TypPoz, IloscPlus,\r\n"
                     " IloscMinus, PoziomCen, Metoda,\r\n"
                     " CenaDomyslna, CenaPrzedRab, RabatProc,\r\n"
                     " CenaPoRab, Wartosc, CenaDet,\r\n"
                     " CenaMag, Stawka, TypTowaru, IleWZgrzewce)\r\n"
                     "select :DokId, :Kolejnosc, :NrPozycji,\r\n"
                     " :TowId, :TypPoz, ") +
         ilosc +
         ",\r\n 0.0, 5, 1,\r\n"
         " :CenaDomyslna, :CenaPrzedRab, 0.0,\r\n"
         " :CenaPoRab, 0.0, :CenaDet,\r\n"
         " CenaMag, :Stawka, :TypTowaru, 0.0\r\n"
         "from Istw\r\n"
         "where TowId = :IstwTowId and MagId = :MagId";
}

void TZmianaStawek::DopiszPozycjeDokumentow(int& nrPozycji) {
  int ile = 0;
  for (TDokumentZmiany& dz : dokumenty_) {
    TDmTRVPozycjeDok* linie = dz.Dokument->GetPozycje();
    // The count is the same for each document, so the last one read moves nrPozycji on once for
    // the batch. If 100 goods changed, the batch has the numbers 0 to 199 and the next begins at
    // 200; a number whose insert found no stock row stays unused. Without documents nrPozycji does
    // not move.
    ile = linie->GetLiczbaPozycji();
    for (int i = 0; i < ile; ++i) {
      linie->UstawPozycje(i);
      const int typTowaru = linie->GetTypTowaru();
      // Goods of types 0, 1 and 3 take their quantity from StanMag; the rest are entered with 0.0.
      const bool zeStanem = typTowaru == 0 || typTowaru == 1 || typTowaru == 3;
      const TMValue cena = Cena(linie->GetCenaPoRab());
      const int nr = nrPozycji + i;
      const std::initializer_list<TMValue> wartosci = {
          Liczba(dz.DokId),          Liczba(nr),          Liczba(nr),
          Liczba(linie->GetTowId()), Liczba(linie->GetTypPoz()), cena,
          cena,                      cena,                Cena(linie->GetCenaDet()),
          Liczba(linie->GetStawka()), Liczba(typTowaru),  Liczba(linie->GetTowId()),
          Liczba(dz.MagId)};
      static const std::string zeStanemSql = WstawPozycje("StanMag"), bezStanuSql = WstawPozycje("0.0");
      Polecenie(baza_, zeStanem ? zeStanemSql : bezStanuSql, wartosci);
    }
  }
  nrPozycji += ile;
}

void TZmianaStawek::PodsumujDokumenty(int odPozycji) {
  // In the transaction of the batch's lines: a document's totals never lag
  // behind its stored lines, and the stored lines are what is summed.
  for (TDokumentZmiany& dz : dokumenty_) {
    TDmTRVDokument* dok = dz.Dokument.get();
    // The sum starts at the batch's first line, since the earlier lines are already in the totals:
    // after a first batch with 200 line numbers the second call starts at 200. Razem has to
    // follow, as it is built from the net and tax just changed.
    dok->GetPozycje()->DoliczZapisane(dz.DokId, odPozycji);
    dok->SetRazem(dok->GetNetto() + dok->GetPodatek());
    dok->TrybZapisu = 8;
    // The lines just written are the run's own.
    dok->PrzyjmijZapisanaWersje();
    dok->Zapisz();
    dok->GetPozycje()->OtworzPuste();
  }
}

void TZmianaStawek::OznaczZmianyNaKasach(const TVelSetOfIntegers& partia) {
  baza_->ExecSQL("update KasTow set ZmianyInne = 1 where ZmianyInne = 0 and TowId in (" + ListaIdowTowarow(&partia) +
                 ")\r\n");
}

void TZmianaStawek::ZakonczDokumenty() {
  // The totals are current: each batch summed its lines.
  for (TDokumentZmiany& dz : dokumenty_) {
    TDmTRVDokument* dok = dz.Dokument.get();
    dok->TrybZapisu = 8;
    dok->PrzyjmijZapisanaWersje();
    // CzyOpcja2, set when the document was created, is cleared once the last batch is committed.
    // It therefore tells the documents of a finished run from those of one that was cut short.
    dok->SetCzyOpcja2(false);
    dok->Zapisz();
  }
}

void TZmianaStawek::UsunPusteDokumenty() {
  // The run's error or stop goes on; a document that cannot go stays.
  try {
    // Lines are counted in the database and not in memory, because a rolled-back batch may leave
    // lines in the object that were not stored.
    for (const TDokumentZmiany& dz : dokumenty_) {
      TKMQuery q;
      baza_->PowiazQuery(&q);
      const AnsiString id = IntToStr(dz.DokId);
      q.GetSQL()->SetText("select count(*) as Ile from PozDok where DokId = " + id);
      q.Open();
      const bool puste = q.FieldByName("Ile")->GetAsInteger() == 0;
      q.Close();
      if (!puste) continue;
      TTRVTransakcja transakcja(baza_);
      // The rows that hang on the document go first and Dok goes last, in one transaction per
      // document, so a failure does not leave a document half deleted.
      for (const char* tabela : {"RozbicieDok", "TekstDok", "DokKasa", "DokKontr", "Zaleznosc", "DokWaluta",
                                 "DokKurs", "Dok"})
        baza_->ExecSQL(AnsiString("delete from ") + tabela + " where DokId = " + id);
      transakcja.Zatwierdz();
    }
  } catch (const std::exception&) {
  }
}

}  // namespace

TFmTRVGrupowaZmianaStawkiVAT::TFmTRVGrupowaZmianaStawkiVAT(TComponent* owner, TDmTRVWDWykazy* wykazy,
                                                           TVelSetOfIntegers* zaznaczone, int towarBiezacy)
    : TFmTRVGrupowaZmianaTowarow(owner, wykazy, zaznaczone),
      TowarBiezacy(towarBiezacy),
      StawkiNowe(std::make_unique<TTRVStawkiVat>()),
      StawkiPoczatkowe(std::make_unique<TTRVStawkiVat>()) {
  UstawDialogStaly(this, "FmTRVGrupowaZmianaStawkiVAT", kTytul, 520);
  SetClientHeight(466);

  DodajOkIAnuluj("Zmieniaj stawki", "Rezygnacja");

  DodajLiczniki(250, 264, 80, "LblBezBlokady", "w tym bez blokady stawki:");
  DodajLinie("Bevel1", 64);

  RbStawkaPoczNieWybrana = new TRadioButton(this);
  RbStawkaPoczNieWybrana->SetName("RbStawkaPoczNieWybrana");
  RbStawkaPoczNieWybrana->SetParent(this);
  RbStawkaPoczNieWybrana->SetBounds(8, 72, 504, 21);
  RbStawkaPoczNieWybrana->SetCaption("Zmieniaj &niezależnie od aktualnej stawki VAT");
  RbStawkaPoczNieWybrana->SetChecked(true);
  RbStawkaPoczWybrana = new TRadioButton(this);
  RbStawkaPoczWybrana->SetName("RbStawkaPoczWybrana");
  RbStawkaPoczWybrana->SetParent(this);
  RbStawkaPoczWybrana->SetBounds(8, 96, 504, 21);
  RbStawkaPoczWybrana->SetCaption("Zmieniaj tylko towary, które teraz mają &stawkę:");
  for (TRadioButton* rb : {RbStawkaPoczNieWybrana, RbStawkaPoczWybrana}) {
    rb->OnClick = [this](TObject* s) { ZmianaKontrolki(s); };
    rb->OnExit = [this](TObject* s) { ZmianaKontrolki(s); };
  }
  CbStawkaPocz = Lista(this, this, "CbStawkaPocz", 264, 122, 120);
  DodajLinie("Bevel2", 152);

  LblStawka = NowaEtykieta(this, this, "LblStawka", "Nowa stawka VAT:", 8, 164, 250);
  CbStawka = Lista(this, this, "CbStawka", 264, 160, 120);
  LblStawka->SetFocusControl(CbStawka);

  const char* const opis[] = {"W bazie danych zapamiętywane są ceny netto. Jeśli cena netto pozo-",
                              "stanie niezmieniona, to po zmianie stawki VAT zmieni się odpowiednia",
                              "cena brutto. Opcjonalnie program może tak przeliczyć cenę netto, żeby",
                              "to cena brutto pozostała niezmieniona. Pierwszy z parametrów dotyczy",
                              "ceny ewidencyjnej, a drugi - czterech poziomów ceny sprzedaży."};
  for (int i = 0; i < 5; ++i)
    NowaEtykieta(this, this, ("Label" + std::to_string(i + 1)).c_str(), opis[i], 8, 192 + 17 * i, 504);

  LblCenyZakBrutto = NowaEtykieta(this, this, "LblCenyZakBrutto", "Ceny zakupu:", 8, 286, 110);
  CbCenyZakBrutto = Lista(this, this, "CbCenyZakBrutto", 120, 282, 392);
  LblCenySpBrutto = NowaEtykieta(this, this, "LblCenySpBrutto", "Ceny sprzedaży:", 8, 312, 110);
  CbCenySpBrutto = Lista(this, this, "CbCenySpBrutto", 120, 308, 392);
  // The position in these lists carries the meaning: 0 keeps the net price, 1 keeps the gross.
  // PotwierdzZmiane tests for 1, so the two entries must be added in this order.
  for (TTRVComboBox* cb : {CbCenyZakBrutto, CbCenySpBrutto}) {
    cb->GetItems()->Add(kNettoBezZmian);
    cb->GetItems()->Add(kZachowajBrutto);
  }
  LblCenyZakBrutto->SetFocusControl(CbCenyZakBrutto);
  LblCenySpBrutto->SetFocusControl(CbCenySpBrutto);
  DodajLinie("Bevel3", 340);

  NowaEtykieta(this, this, "Label6", "W każdym magazynie zostanie zapisany dokument Zmiany Stawek,", 8, 348, 504);
  NowaEtykieta(this, this, "Label7", "bilansujący wartość magazynu w cenach zakupu i sprzedaży.", 8, 365, 504);
  DodajLinie("Bevel4", 390);

  LblDataDok = NowaEtykieta(this, this, "LblDataDok", "Data na dokumentach Zmiany Stawek VAT:", 8, 402, 300);
  DtpDataDok = new TDateTimePicker(this);
  DtpDataDok->SetName("DtpDataDok");
  DtpDataDok->SetParent(this);
  DtpDataDok->SetBounds(312, 398, 120, 21);
  DtpDataDok->OnChange = [this](TObject* s) { ZmianaKontrolki(s); };
  DtpDataDok->OnExit = [this](TObject* s) { ZmianaKontrolki(s); };
  LblDataDok->SetFocusControl(DtpDataDok);

  int kolejnosc = 0;
  for (TWinControl* k : std::initializer_list<TWinControl*>{CbStawka, CbCenyZakBrutto, CbCenySpBrutto,
                                                           RbStawkaPoczNieWybrana, RbStawkaPoczWybrana, CbStawkaPocz,
                                                           DtpDataDok})
    k->SetTabOrder(kolejnosc++);
  SetActiveControl(CbStawka);

  // Two separate lists are loaded from the same source, because AnalizaBlokad adds rates found on
  // the goods to StawkiPoczatkowe, and such rates are not to appear among the new rates.
  StawkiNowe->Wczytaj(wykazy->Baza);
  StawkiPoczatkowe->Wczytaj(wykazy->Baza);
  // A non-zero setting preselects keeping the gross price: number 69 for purchase prices, number 0
  // for sales prices.
  CbCenyZakBrutto->SetItemIndex(Ustawienie(wykazy, 69) != 0 ? 1 : 0);
  CbCenySpBrutto->SetItemIndex(Ustawienie(wykazy, 0) != 0 ? 1 : 0);
}

TFmTRVGrupowaZmianaStawkiVAT::~TFmTRVGrupowaZmianaStawkiVAT() = default;

void TFmTRVGrupowaZmianaStawkiVAT::WypelnijListyStawek() {
  WypelnijStawki(CbStawka, StawkiNowe.get());
  CbStawka->SetItemIndex(StawkiNowe->GetIlosc() > 0 ? 0 : -1);
  WypelnijStawki(CbStawkaPocz, StawkiPoczatkowe.get());
  // AnalizaBlokad must have run before, since it sets the default starting rate and completes the
  // list. If the default is not in the list the first entry is taken, and with an empty list -1,
  // no selection.
  const int i = StawkiPoczatkowe->Indeks(StawkaPoczatkowaDomyslna);
  CbStawkaPocz->SetItemIndex(i >= 0 ? i : StawkiPoczatkowe->GetIlosc() > 0 ? 0 : -1);
}

void TFmTRVGrupowaZmianaStawkiVAT::UstawStan() {
  const bool wybrana = RbStawkaPoczWybrana->GetChecked();
  CbStawkaPocz->SetEnabled(wybrana);
  CbStawkaPocz->SetColor(wybrana ? clWindow : clBtnFace);
  RbStawkaPoczWybrana->SetTabStop(wybrana);
  RbStawkaPoczNieWybrana->SetTabStop(!wybrana);
  TFmTRVGrupowaZmianaTowarow::UstawStan();
}

void TFmTRVGrupowaZmianaStawkiVAT::KontrolkaDoDanych(TWinControl* kontrolka) {
  if (kontrolka == RbStawkaPoczNieWybrana || kontrolka == RbStawkaPoczWybrana) UstawStan();
  TFmTRVGrupowaZmianaTowarow::KontrolkaDoDanych(kontrolka);
}

bool TFmTRVGrupowaZmianaStawkiVAT::PotwierdzZmiane() {
  auto ostrzez = [this](const char* tekst, TTRVComboBox* cb) {
    Application->MessageBox(tekst, kTytul, MB_OK | MB_ICONWARNING);
    AktywujKontrolke(cb);
    return false;
  };
  // The choices go into the fields even when a later check refuses them; the next "OK" reads them
  // anew. When this method returns true, the fields are what TZmianaStawek works from.
  if (!WybranaStawka(CbStawka, StawkiNowe.get(), StawkaNowa)) return ostrzez("Nie wybrano stawki", CbStawka);
  TylkoZeStawkiPoczatkowej = RbStawkaPoczWybrana->GetChecked();
  if (TylkoZeStawkiPoczatkowej) {
    if (!WybranaStawka(CbStawkaPocz, StawkiPoczatkowe.get(), StawkaPoczatkowa))
      return ostrzez("Nie wybrano stawki początkowej", CbStawkaPocz);
    // With equal rates no item could be changed: it would either have another rate or already have
    // the new one.
    if (StawkaPoczatkowa == StawkaNowa) return ostrzez("Wybrano identyczne stawki: początkową i nową", CbStawkaPocz);
  }
  PrzeliczNettoZakupu = CbCenyZakBrutto->GetItemIndex() == 1;
  PrzeliczNettoSprzedazy = CbCenySpBrutto->GetItemIndex() == 1;
  const int ile = BezBlokady.GetCount();
  // A password not passed raises: the dialog stays open.
  return PotwierdzHaslem("Czy ustawić teraz stawkę VAT na wartość " + StawkaVatNaTekst(StawkaNowa, true) + "\r\ndla " +
                             IntToStr(ile) + (ile == 1 ? " towaru" : " towarów") + " zgodnie z wybranymi opcjami ?",
                         kTytul);
}

void AnalizaBlokad(TFmTRVGrupowaZmianaStawkiVAT* dialog, TFmTRVProgress* postep) {
  postep->RozpocznijEtap("Analiza blokad stawki VAT");
  TVelSetOfIntegers& bezBlokady = dialog->BezBlokady;
  // The filters below work on one shrinking set: a filter takes its goods out before the next one
  // starts, so an item is counted under one reason, and once the set is empty the remaining
  // filters are passed over.
  bezBlokady.CopySet(dialog->Zaznaczone);
  dialog->IleZablokowanychWCentrali = dialog->IleZablokowanychNaUrzadzeniach = 0;
  TDmTRVWDWykazy* wykazy = dialog->Wykazy;
  TKMQuery q;
  wykazy->Baza->PowiazQuery(&q);
  q.SetForwardOnly(true);
  // The "in" clause of a query over at most 255 goods.
  auto warunek = [&bezBlokady](const char* poczatek) {
    // The text passed in opens the bracket and this closes it. The set is read at the call, so
    // later queries name just the goods still left. Above 255 goods the condition is empty and the
    // query can return goods outside the set.
    return bezBlokady.GetCount() <= kNajwiecejIdow ? poczatek + ListaIdowTowarow(&bezBlokady) + ")\r\n" : AnsiString();
  };

  if (bezBlokady.GetCount() > 0) {
    postep->UstawTekst2("Analiza dotychczasowych stawek...");
    if (postep->CzyPrzerwano()) Abort();
    TTRVBuforTowarow* bufor = wykazy->BuforTowarow;
    for (int i = 0; i < bezBlokady.GetCount(); ++i) {
      const int towId = bezBlokady.GetValues(i);
      StawkaVat stawka;
      {
        // The lock lasts for this block, just long enough to take the rate from the buffer. An
        // item the buffer does not have adds no rate but stays in BezBlokady.
        TTRVBlokadaTowaru blokada(bufor, towId);
        if (!blokada.Jest()) continue;
        stawka = StawkaVatZPola(bufor->FieldByName("Stawka"));
      }
      // Goods may carry a rate that is missing from the loaded list; it is added once, so it can
      // be chosen as the starting rate.
      if (!dialog->StawkiPoczatkowe->CzyZawiera(stawka)) dialog->StawkiPoczatkowe->Dodaj(stawka);
      if (towId == dialog->TowarBiezacy) dialog->StawkaPoczatkowaDomyslna = stawka;
    }
  }

  int nrSklepu = 0, iloscSklepow = 0;
  if (bezBlokady.GetCount() > 0 && wykazy->CzySklepSieci(nrSklepu, iloscSklepow, false)) {
    postep->UstawTekst2("Analiza blokad z centrali...");
    if (postep->CzyPrzerwano()) Abort();
    TTRVAtrybutyReplikacji zBlokada, zawsze;
    ZbioryAtrybutowReplikacji(wykazy, zBlokada, zawsze);
    const bool narzuconaZawsze = zawsze.Zawiera(kAtrybutStawki);
    const bool narzuconaZBlokada = zBlokada.Zawiera(kAtrybutStawki);
    q.GetSQL()->SetText("select TowId, BlokCenyZak, BlokCenSp, BlokZmian\r\nfrom Towar where CKU <> ''\r\n" +
                        warunek("and TowId in (") + "order by TowId");
    q.Open();
    std::vector<int> zablokowane;
    for (; !q.GetEof(); q.Next()) {
      const int towId = q.FieldByName("TowId")->GetAsInteger();
      if (!bezBlokady.Contains(towId)) continue;
      // If the rate is in the set of attributes imposed without condition, the row is blocked at
      // once; if it is in the set tied to the block, BlokZmian decides. A block on the purchase or
      // the sales prices blocks the rate in either case. With BlokZmian 1 and the other two 0, the
      // item stays free when neither set holds the rate.
      if (narzuconaZawsze || (narzuconaZBlokada && q.FieldByName("BlokZmian")->GetAsInteger() != 0) ||
          q.FieldByName("BlokCenyZak")->GetAsInteger() != 0 || q.FieldByName("BlokCenSp")->GetAsInteger() != 0)
        zablokowane.push_back(towId);
    }
    q.Close();
    // The ids are removed after the query is closed, so the set tested in the loop does not change
    // during the walk.
    dialog->IleZablokowanychWCentrali += bezBlokady.RemoveMany(std::move(zablokowane));
  }

  if (bezBlokady.GetCount() > 0 && wykazy->KontrolaCentralna && wykazy->KontrolaCentralna->ZarzTowK) {
    postep->UstawTekst2("Analiza towarów zweryfikowanych w centrali...");
    if (postep->CzyPrzerwano()) Abort();
    q.GetSQL()->SetText("select TowId, Tekst from Notatki where Kolejnosc = " + IntToStr(kStatusCentrali) + "\r\n" +
                        warunek("and TowId in (") + "order by TowId, Kolejnosc");
    q.Open();
    std::vector<int> zweryfikowane;
    for (; !q.GetEof(); q.Next()) {
      const int towId = q.FieldByName("TowId")->GetAsInteger();
      if (!bezBlokady.Contains(towId)) continue;
      int stan;
      TDateTime data;
      bool c1, zweryfikowany, c2;
      // Of the values read from the note just zweryfikowany counts here. These goods join the same
      // counter as those found by the previous filter, so one message covers both.
      OdczytajKCStatus(Trim(q.FieldByName("Tekst")->GetAsString()), stan, data, c1, zweryfikowany, c2);
      if (zweryfikowany) zweryfikowane.push_back(towId);
    }
    q.Close();
    dialog->IleZablokowanychWCentrali += bezBlokady.RemoveMany(std::move(zweryfikowane));
  }

  if (bezBlokady.GetCount() > 0 && Ustawienie(wykazy, 35) != 0) {
    postep->UstawTekst2("Analiza towarów wysłanych na urządzenia...");
    if (postep->CzyPrzerwano()) Abort();
    // The distinct yields one row for an item that stands in KasTow more than once. The loop below
    // does not test the ids against the set, so the counter takes what RemoveMany returns and not
    // the length of the list.
    q.GetSQL()->SetText("select distinct TowId from KasTow\r\nwhere FlagaExp <> -1\r\n" + warunek("and TowId in (") +
                        "order by TowId");
    q.Open();
    std::vector<int> wyslane;
    for (; !q.GetEof(); q.Next()) wyslane.push_back(q.FieldByName("TowId")->GetAsInteger());
    q.Close();
    dialog->IleZablokowanychNaUrzadzeniach += bezBlokady.RemoveMany(std::move(wyslane));
  }
}

void ZmianaStawek(TFmTRVGrupowaZmianaStawkiVAT* dialog, TFmTRVProgress* postep) {
  postep->RozpocznijEtap("Zmiana stawki VAT");
  // Returns before TZmianaStawek creates documents, so an empty set leaves none behind.
  if (dialog->BezBlokady.GetCount() == 0) return;
  TZmianaStawek(dialog, postep).Wykonaj();
}

bool GrupowaZmianaStawkiVAT(TDmTRVWDWykazy* wykazy, TVelSetOfIntegers* zaznaczone, int towarBiezacy) {
  if (!wykazy->Baza->GetUprawnienia()->Contains(PrawoEdycji) || !ZaznaczonoTowary(zaznaczone, kTytul)) return false;
  auto dialog = std::make_unique<TFmTRVGrupowaZmianaStawkiVAT>(nullptr, wykazy, zaznaczone, towarBiezacy);
  TFmTRVGrupowaZmianaStawkiVAT* d = dialog.get();
  if (!UruchomZPostepem(wykazy, true, nullptr, [d](TFmTRVProgress* postep) { AnalizaBlokad(d, postep); })) Abort();
  // Both warnings come before the test for an empty set, so the user learns why goods dropped out
  // even when none is left.
  if (d->IleZablokowanychWCentrali > 0)
    Application->MessageBox("Zaznaczono towary, dla których centrala sieci narzuca stawki VAT.\r\n"
                            "Dla takich towarów zmiana stawki w sklepie jest zablokowana.\r\n"
                            "Zmiana powinna zostać przeprowadzona w centrali i przereplikowana na sklepy.\r\n",
                            "Towary z centralną blokadą stawki VAT", MB_OK | MB_ICONWARNING);
  if (d->IleZablokowanychNaUrzadzeniach > 0)
    Application->MessageBox("Zaznaczono towary wysłane na urządzenia i w konfiguracji programu\r\n"
                            "jest włączona blokada stawki dla towarów wysłanych na urządzenia.\r\n"
                            "Dla takich towarów grupowa zmiana stawki jest zablokowana.\r\n"
                            "Aby zmienić stawkę dla takich towarów, należy usunąć towary z urządzeń\r\n"
                            "wykonując odpowiednią transmisję, albo tymczasowo zmienić wartość\r\n"
                            "parametru konfiguracji blokującego zmianę stawki dla takich towarów.\r\n",
                            "Towary wysłane na urządzenia ze starą stawką VAT", MB_OK | MB_ICONWARNING);
  if (d->BezBlokady.GetCount() == 0) {
    Application->MessageBox("Wszystkie zaznaczone towary mają zablokowaną zmianę stawki VAT.", kTytul,
                            MB_OK | MB_ICONWARNING);
    Abort();
  }
  d->WypelnijListyStawek();
  TDateTime data = wykazy->GetParam(344, true)->GetAsDateTime();
  int iloscSklepow = 0;
  // A date value below 0.1 lies at day zero and is taken as no date, so today replaces it. Today
  // is also used at the head office when setting 267 is 2.
  if (data < 0.1 || (wykazy->CzyCentralaSieci(iloscSklepow, false) && Ustawienie(wykazy, 267) == 2)) data = Date();
  d->DtpDataDok->SetDate(data);
  if (!d->Pokaz(kKlucz)) return false;
  d->IlePominietychInnaStawka = d->IlePominietychTaSamaStawka = d->IleZmienionych = 0;
  d->DataDokumentow = DateOf(d->DtpDataDok->GetDate());
  const bool koniec = UruchomZPostepem(wykazy, true, nullptr, [d](TFmTRVProgress* postep) { ZmianaStawek(d, postep); });

  AnsiString raport = WynikZmianyGrupowej(koniec);
  raport += "Zmieniono stawkę na " + StawkaVatNaTekst(d->StawkaNowa, true) + " dla tylu towarów: " +
            IntToStr(d->IleZmienionych) + ".\r\n";
  if (d->TylkoZeStawkiPoczatkowej)
    raport += "Tyle towarów pominięto: " + IntToStr(d->IlePominietychInnaStawka) + " bo nie miały stawki " +
              StawkaVatNaTekst(d->StawkaPoczatkowa, true) + ".\r\n";
  raport += "Tyle towarów pominięto: " + IntToStr(d->IlePominietychTaSamaStawka) + " bo już miały stawkę " +
            StawkaVatNaTekst(d->StawkaNowa, true) + ".\r\n";
  raport += ResztaZmianyGrupowej(koniec);
  Application->MessageBox(raport, kTytul, MB_OK | MB_ICONINFORMATION);
  // Shown when a stop came after at least one batch with changed goods had been committed.
  if (!koniec && d->IleZmienionych > 0)
    Application->MessageBox("Ponieważ operacja została przerwana, informacja w bazie może być niespójna.\r\n"
                            "We wszystkich magazynach utworzono dokumenty Zmiany Stawek VAT\r\n"
                            "zawierające w pozycjach te towary, dla których stawka była zmieniona.\r\n"
                            "Jednak dokumenty nie są podsumowane i zawierają nieprawidłowe ilości.\r\n"
                            "Aby to naprawić, należy uruchomić operację Naprawy Stanów Magazynowych\r\n"
                            "z włączoną opcją naprawy dokumentów Zmiany Stawek VAT.\r\n",
                            kTytul, MB_OK | MB_ICONWARNING);
  // True means that the dialog was accepted; a stopped run answers true as well.
  return true;
}
