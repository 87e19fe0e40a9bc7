/*
 * Keeps one document as a single query row, with its lines, VAT breakdown, currencies, rates,
 * settlements and texts made on first use and dropped when another record is taken. A save runs
 * Dodaj for a new document or Popraw for a stored one; both write the Dok row first, then the link
 * tables, the parts and the lines, because those rows need the document's id. Popraw compares with
 * what is stored and writes what differs, so a save without changes leaves the database alone. The
 * snapshots registered in the constructor let a failed save put the in-memory state back.
 */
#include "documents/Dtrvdok.h"
#include "documents/Dtrvodcz.h"

#include "documents/Dtrvdkur.h"
#include "documents/Dtrvdwal.h"
#include "contractors/Dtrvkont.h"
#include "context/Dwykazy.h"
#include "context/Utrvkody.h"
#include "controls/Cfgparam.h"
#include "documents/Dtrvlirz.h"
#include "documents/Dtrvpoz.h"
#include "framework/Utrvipcw.h"
#include "documents/Utrvnrpm.h"
#include "documents/Utrvprof.h"
#include "documents/Utrvrozp.h"
#include "trvdb/Trvbuft.h"
#include "trvdb/Trvexcep.h"
#include "documents/Dtrvrozb.h"
#include "framework/Utrvwder.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Tdttools.h"
#include "qx7tools/Txftools.h"
#include "qx7tools/Txtools.h"
#include "trvdb/Trvbaza.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <exception>
#include <functional>
#include <optional>
#include <string_view>
#include <memory>
#include <unordered_map>
#include <vector>

namespace {

const int MaxZnaczenieTekstu = 999;
const int MaxDlugoscTekstu = 255;
const int MaxTerminPlat = 9999;

int Liczba(TMField* pole) { return pole->GetIsNull() ? 0 : pole->GetAsInteger(); }

// Together with UstawId this maps NULL to -1 and back, so the callers test an id with "< 0" and no
// negative id reaches a column.
int Id(TMField* pole) { return pole->GetIsNull() ? -1 : pole->GetAsInteger(); }

void UstawId(TMField* pole, int id) {
  if (id < 0)
    pole->SetNull();
  else
    pole->SetAsInteger(id);
}

// A NULL date reads as today, so code that compares dates gets a real day and not 0.
TDateTime DataZPola(TMField* pole) { return pole->GetIsNull() ? Date() : DateOf(pole->GetAsDateTime()); }

// A customer's discount: 4 decimals within 0..0.9999.
Extended NormalizujRabat(Extended x) { return std::clamp<Extended>(TxfTools::Round(x, 4), 0, 0.9999L); }

// The pointer is cleared before the module is destroyed, so code that runs during the destruction
// finds no part instead of a half-destroyed one.
template <class T>
void Zwolnij(T*& czesc) {
  T* c = czesc;
  czesc = nullptr;
  FreeDataModule(c);
}

}  // namespace

// The field names are the column names of the read statements, and the save finds its fields by
// the same names from KolumnyDok. A column added to the table therefore needs both a field here
// and an entry there. KasaId, KontrId and PoprzedniDokId come from joined tables and are written
// by their own Wstaw methods, not with the Dok row.
TDmTRVDokument::TDmTRVDokument(TComponent* owner, TDmTRVWDWykazy* wykazy) : TDmTRVElement(owner, wykazy) {
  Pole("DokId", mftInteger);
  pZmiana_ = Pole("Zmiana", mftDateTime);
  pUzId_ = Pole("UzId", mftInteger);
  pMagId_ = Pole("MagId", mftInteger);
  pData_ = Pole("Data", mftDateTime);
  pKolejnyWDniu_ = Pole("KolejnyWDniu", mftInteger);
  pDataDod_ = Pole("DataDod", mftDateTime);
  pDataPom_ = Pole("DataPom", mftDateTime);
  pNrDok_ = Pole("NrDok", mftString);
  pTypDok_ = Pole("TypDok", mftInteger);
  pAktywny_ = Pole("Aktywny", mftInteger);
  pOpcja1_ = Pole("Opcja1", mftInteger);
  pOpcja2_ = Pole("Opcja2", mftInteger);
  pOpcja3_ = Pole("Opcja3", mftInteger);
  pOpcja4_ = Pole("Opcja4", mftInteger);
  pCenyZakBrutto_ = Pole("CenyZakBrutto", mftInteger);
  pCenySpBrutto_ = Pole("CenySpBrutto", mftInteger);
  pFormaPlat_ = Pole("FormaPlat", mftInteger);
  pTerminPlat_ = Pole("TerminPlat", mftInteger);
  pPoziomCen_ = Pole("PoziomCen", mftInteger);
  pRabatProc_ = Pole("RabatProc", mftExtended);
  pNetto_ = Pole("Netto", mftExtended);
  pPodatek_ = Pole("Podatek", mftExtended);
  pNettoUslugi_ = Pole("NettoUslugi", mftExtended);
  pPodatekUslugi_ = Pole("PodatekUslugi", mftExtended);
  pNettoDet_ = Pole("NettoDet", mftExtended);
  pPodatekDet_ = Pole("PodatekDet", mftExtended);
  pNettoDetUslugi_ = Pole("NettoDetUslugi", mftExtended);
  pPodatekDetUslugi_ = Pole("PodatekDetUslugi", mftExtended);
  pNettoMag_ = Pole("NettoMag", mftExtended);
  pPodatekMag_ = Pole("PodatekMag", mftExtended);
  pNettoMagUslugi_ = Pole("NettoMagUslugi", mftExtended);
  pPodatekMagUslugi_ = Pole("PodatekMagUslugi", mftExtended);
  pRazem_ = Pole("Razem", mftExtended);
  pDoZaplaty_ = Pole("DoZaplaty", mftExtended);
  pZaplacono_ = Pole("Zaplacono", mftExtended);
  for (int i = 0; i < 12; ++i) pKwota_[i] = Pole(("Kwota" + IntToStr(i + 1)).c_str(), mftExtended);
  for (int i = 0; i < 6; ++i) pParam_[i] = Pole(("Param" + IntToStr(i + 1)).c_str(), mftInteger);
  pEksportFK_ = Pole("EksportFK", mftInteger);
  pKasaId_ = Pole("KasaId", mftInteger);
  pKontrId_ = Pole("KontrId", mftInteger);
  pPoprzedniDokId_ = Pole("PoprzedniDokId", mftInteger);
  for (const char* nazwa : {"SklepUzId", "SklepMagId", "SklepKasaId", "SklepKontrId", "PoprzedniSklepId",
                            "PoprzedniSklepDokId", "CentrEksportFK", "WskTypDok"})
    Pole(nazwa, mftInteger);

  QTeksty = new TKMQuery(this);
  QTeksty->SetName("QTeksty");
  QTeksty->SetCachedUpdates(true);
  pZnaczenie_ = QTeksty->GetFields()->Add("Znaczenie", mftInteger);
  pTekst_ = QTeksty->GetFields()->Add("Tekst", mftString);

  // What a save marks as stored beside the record: the paid amount, the
  // rows of the breakdown, currencies, rates, lot settlements and texts as
  // read and as written, and the lot numbers and expiry dates it handed
  // out (put back on the lines that still hold them, latest first).
  ZachowujWartosc(zaplaconoZapisane_);
  ZachowujWartosc(tekstyOdczytane_);
  // The outer function copies the rows each existing part has read; the function it returns puts
  // them back. A part that did not exist when the copies were taken has none. For lines made
  // during the save itself, the settlement rows noted as written are thrown away instead.
  ZachowujStan([this] {
    using Kopia = std::optional<TTRVPodzbior>;
    const Kopia r = rozbicie_ ? Kopia(rozbicie_->GetOdczytane()) : std::nullopt;
    const Kopia w = waluty_ ? Kopia(waluty_->GetOdczytane()) : std::nullopt;
    const Kopia k = kursy_ ? Kopia(kursy_->GetOdczytane()) : std::nullopt;
    const Kopia l = pozycje_ ? Kopia(pozycje_->RozliczeniaOdczytane) : std::nullopt;
    return std::function<void()>([this, r, w, k, l] {
      if (rozbicie_ && r) rozbicie_->SetOdczytane(*r);
      if (waluty_ && w) waluty_->SetOdczytane(*w);
      if (kursy_ && k) kursy_->SetOdczytane(*k);
      if (pozycje_) {
        if (l)
          pozycje_->RozliczeniaOdczytane = *l;
        else
          pozycje_->RozliczeniaOdczytane.OdrzucZapisane();
      }
    });
  });
  // The number of lots handed out so far is the mark: putting the state back undoes the entries
  // after it and keeps the earlier ones.
  ZachowujStan([this] {
    const std::size_t ile = nadanePartie_.size();
    return std::function<void()>([this, ile] { OddajPartie(ile); });
  });
}

TDmTRVDokument::~TDmTRVDokument() { ZwolnijCzesci(); }

// The parts belong to the record they were read for. They go whenever that record is replaced, and
// the getters make them again from the new one.
void TDmTRVDokument::ZwolnijCzesci() {
  Zwolnij(pozycje_);
  Zwolnij(rozbicie_);
  Zwolnij(waluty_);
  Zwolnij(kursy_);
  Zwolnij(rozliczane_);
  Zwolnij(rozliczajace_);
  QTeksty->Close();
  tekstyOdczytane_.Wyczysc();
}

TMField* TDmTRVDokument::Pole(const char* nazwa, TMFieldType typ) { return Query->GetFields()->Add(nazwa, typ); }

// ---------------------------------------------------------------- the element

namespace {

// The read of head-office documents: of one (warunek "= id", the pointer
// type of that id) or of several ("in (...)", each row's own).
AnsiString SQLOdczytu(TDmTRVWDWykazy* wykazy, const AnsiString& warunek, const AnsiString& wskaznik) {
  AnsiString sql = "select D.*, DKS.KasaId, Z.PoprzedniDokId, DKH.KontrId";
  int iloscSklepow;
  if (wykazy->CzyCentralaSieci(iloscSklepow, false))
    sql += ",\r\n (select min(TypDok) from SklepDok where DokId = " + wskaznik + ") as WskTypDok";
  sql += "\r\n"
         "from Zaleznosc Z right outer join Dok D on (D.DokId = Z.DokId)\r\n"
         "     left outer join DokKontr DKH on (D.DokId = DKH.DokId),\r\n"
         "     Dok D2 left outer join DokKasa DKS on (D2.DokId = DKS.DokId)\r\n"
         "where D2.DokId = D.DokId and D.DokId " + warunek + "\r\n";
  return sql;
}

}  // namespace

void TDmTRVDokument::PrzygotujOdczyt(int id) {
  // Linked to a read of many (TOdczytDokumentow), the open runs no statement.
  if (Query->GetLink()) return;
  const AnsiString dokId = IntToStr(id);
  Query->GetSQL()->SetText(SQLOdczytu(Wykazy, "= " + dokId, dokId));
}

// Reads a document through the portion loaded earlier. An id that the portion does not hold, or
// holds in several rows, takes the ordinary read with its own statement, so the caller need not
// check first.
void TOdczytDokumentow::Wczytaj(TDmTRVDokument* dokument, int id) {
  if (!Ma(id)) {
    dokument->Wczytaj(id);
    return;
  }
  // Linked, the query's open takes the row from FillRows.
  biezacy_ = id;
  dokument->Query->SetLink(this);
  // The link is removed on the way out even when the read throws. Left in place, it would make the
  // document's next read take its row from here and run no statement.
  struct Koniec {
    TKMQuery* q;
    ~Koniec() { q->SetLink(nullptr); }
  } koniec{dokument->Query};
  dokument->Wczytaj(id);
}

TOdczytDokumentow::TOdczytDokumentow(TDmTRVWDWykazy* wykazy) : wykazy_(wykazy), q_(std::make_unique<TKMQuery>()) {}

TOdczytDokumentow::~TOdczytDokumentow() = default;

// Loads a portion of documents with one statement and notes at which row each id stands. The
// previous portion is forgotten first, so after an empty list or an error no id is held.
void TOdczytDokumentow::Wczytaj(const std::vector<int>& ids) {
  wiersze_.clear();
  q_->Close();
  // An empty list has to leave here: "ids.size() - 1" below would wrap round and index outside the
  // vector.
  if (ids.empty()) return;
  if (ids.size() > static_cast<size_t>(Porcja)) throw Exception("Za dużo dokumentów do odczytu naraz");
  // Always Porcja ids (the last one repeated): one statement serves every
  // portion.
  AnsiString lista;
  // With ids 5, 8, 9 and a Porcja of 5 the list would read "5, 8, 9, 9, 9"; the repeated id in the
  // condition yields no extra rows.
  for (int k = 0; k < Porcja; ++k)
    lista += (k ? ", " : "") + IntToStr(ids[std::min<size_t>(k, ids.size() - 1)]);
  wykazy_->Baza->PowiazQuery(q_.get());
  q_->GetSQL()->SetText(SQLOdczytu(wykazy_, "in (" + lista + ")", "D.DokId"));
  q_->Open();
  TMField* dokId = q_->FieldByName("DokId");
  int wiersz = 0;
  for (q_->First(); !q_->GetEof(); q_->Next(), ++wiersz) {
    // The joins can give a document more than one row. Such an id is marked -1, which Ma reports
    // as not held, so the document is read by itself as if the portion did not exist.
    const auto [it, nowy] = wiersze_.emplace(dokId->GetAsInteger(), wiersz);
    if (!nowy) it->second = -1;
  }
}

bool TOdczytDokumentow::Ma(int id) const {
  const auto it = wiersze_.find(id);
  return it != wiersze_.end() && it->second >= 0;
}

// Runs when a linked query opens, and copies the row of biezacy_ into it. With no row held it
// appends nothing and the query opens empty, as it would for a missing document.
void TOdczytDokumentow::FillRows(TKMQuery* query, void* warunki) {
  (void)warunki;
  if (!Ma(biezacy_)) return;
  q_->SetPosition(wiersze_.at(biezacy_));
  // The fields first (the statement's columns the query does not declare),
  // then the row.
  const int n = q_->GetFieldCount();
  // Finding the target fields by name for each document would repeat the same work, so their
  // indexes are kept while the query, its field version and the column count stay the same.
  if (query != cel_ || query->GetFields()->GetVersion() != wersjaCelu_ || static_cast<int>(cele_.size()) != n) {
    cele_.resize(n);
    for (int i = 0; i < n; ++i) {
      const TMField* pole = q_->GetField(i);
      cele_[i] = query->AddLinkedField(pole->GetName(), pole->GetType())->GetIndex();
    }
    cel_ = query;
    // The version is taken after the fields were added, because adding them may itself change it.
    wersjaCelu_ = query->GetFields()->GetVersion();
  }
  std::span<TMValue> wiersz = query->AppendLinkedRow();
  for (int i = 0; i < n; ++i) wiersz[cele_[i]] = q_->GetField(i)->GetValue();
}

// Reads a shop's replica under the same field names as a head-office document. The joins match on
// the pair of shop id and the shop's own id. KontrId is the head-office contractor mapped to the
// shop's, and PoprzedniDokId the head-office id of the predecessor's replica; either is NULL when
// no such row or link exists.
void TDmTRVDokument::PrzygotujOdczytKopii() {
  Query->GetSQL()->SetText(
      "select SD.*, SK.KontrId, SZ.PoprzedniSklepId, SZ.PoprzedniSklepDokId, PSD.DokId as PoprzedniDokId\r\n"
      "from (SklepDok SD\r\n"
      "      left outer join SklepKontr SK on (SK.SklepId = SD.SklepId and SK.SklepKontrId = SD.SklepKontrId))\r\n"
      "     left outer join SklepZaleznosc SZ on (SZ.SklepId = SD.SklepId and SZ.SklepDokId = SD.SklepDokId)\r\n"
      "     left outer join SklepDok PSD on (PSD.SklepId = SZ.PoprzedniSklepId and PSD.SklepDokId = "
      "SZ.PoprzedniSklepDokId)\r\n"
      "where SD.SklepId = " + IntToStr(SklepId) + " and SD.SklepDokId = " + IntToStr(SklepElementId) + "\r\n");
}

void TDmTRVDokument::PoOdczycieKopii(bool jakoNowy) {
  (void)jakoNowy;
  Wyczysc();
}

// Besides the parts, the lots handed out must be forgotten here: their entries point into the
// lines that have just been freed.
void TDmTRVDokument::Wyczysc() {
  ZwolnijCzesci();
  nadanePartie_.clear();
  NumerReczny.clear();
}

// Prepares the object after a record was read or started. The paid amount noted here is the base
// from which KolumnyPoprawy works out the caller's own change: 0 for a new document, the amount
// read for a stored one.
void TDmTRVDokument::Inicjuj(bool nowy, int id) {
  (void)id;
  Wyczysc();
  if (nowy) UstawDomyslne();
  zaplaconoZapisane_ = nowy ? 0 : pZaplacono_->GetAsExtended();
}

// Fills a new document so that the amounts, options and flags are zeros and not NULL. A missing
// till, contractor or predecessor stays NULL. The type is not set here, and a NULL type reads as
// 999. If no default warehouse or user is known, the negative id is stored as NULL and Waliduj
// refuses the save.
void TDmTRVDokument::UstawDomyslne() {
  SetMagId(Wykazy->GetDomyslnyMagazyn(false));
  SetUzId(Wykazy->Baza->GetUzId());
  const TDateTime dzis = Date();
  pData_->SetAsDateTime(dzis);
  pDataDod_->SetAsDateTime(dzis);
  pDataPom_->SetAsDateTime(dzis);
  pAktywny_->SetAsInteger(1);
  for (TMField* pole : {pOpcja1_, pOpcja2_, pOpcja3_, pOpcja4_, pCenyZakBrutto_, pFormaPlat_, pTerminPlat_})
    pole->SetAsInteger(0);
  pCenySpBrutto_->SetAsInteger(Wykazy->GetParam(120, true)->GetAsInteger() != 0 ? 1 : 0);
  pPoziomCen_->SetAsInteger(1);
  pRabatProc_->SetAsExtended(0);
  for (TMField* pole : {pNetto_, pPodatek_, pNettoUslugi_, pPodatekUslugi_, pNettoDet_, pPodatekDet_,
                        pNettoDetUslugi_, pPodatekDetUslugi_, pNettoMag_, pPodatekMag_, pNettoMagUslugi_,
                        pPodatekMagUslugi_, pRazem_, pDoZaplaty_, pZaplacono_})
    pole->SetAsExtended(0);
  for (TMField* pole : pKwota_) pole->SetAsExtended(0);
  for (TMField* pole : pParam_) pole->SetAsInteger(0);
  pEksportFK_->SetAsInteger(0);
  pKasaId_->SetNull();
  pKontrId_->SetNull();
  pPoprzedniDokId_->SetNull();
}

// ---------------------------------------------------------------- the save

namespace {

// The kind of a column decides how its value is written as a literal and how it is turned into a
// bound value.
enum class Rodzaj { Liczba, Data, Tekst, Kwota };

struct Kolumna {
  AnsiString nazwa;
  Rodzaj rodzaj;
};

// The numbered columns rdzen1..rdzenN of one kind, then the line's others.
std::vector<Kolumna> Numerowane(const char* rdzen, int ile, Rodzaj rodzaj, std::initializer_list<Kolumna> dalsze = {}) {
  std::vector<Kolumna> linia;
  for (int i = 1; i <= ile; ++i) linia.push_back({rdzen + IntToStr(i), rodzaj});
  linia.insert(linia.end(), dalsze);
  return linia;
}

// The Dok columns the save writes, in the lines of the insert; KolejnyWDniu
// and Zmiana come from the save itself.
const std::vector<std::vector<Kolumna>> KolumnyDok = {
    {{"UzId", Rodzaj::Liczba}, {"MagId", Rodzaj::Liczba}, {"Data", Rodzaj::Data}, {"KolejnyWDniu", Rodzaj::Liczba}},
    {{"DataDod", Rodzaj::Data},
     {"DataPom", Rodzaj::Data},
     {"NrDok", Rodzaj::Tekst},
     {"TypDok", Rodzaj::Liczba},
     {"Aktywny", Rodzaj::Liczba}},
    Numerowane("Opcja", 4, Rodzaj::Liczba, {{"CenyZakBrutto", Rodzaj::Liczba}, {"CenySpBrutto", Rodzaj::Liczba}}),
    {{"FormaPlat", Rodzaj::Liczba},
     {"TerminPlat", Rodzaj::Liczba},
     {"PoziomCen", Rodzaj::Liczba},
     {"RabatProc", Rodzaj::Kwota}},
    {{"Netto", Rodzaj::Kwota}, {"Podatek", Rodzaj::Kwota}, {"NettoUslugi", Rodzaj::Kwota}, {"PodatekUslugi", Rodzaj::Kwota}},
    {{"NettoDet", Rodzaj::Kwota},
     {"PodatekDet", Rodzaj::Kwota},
     {"NettoDetUslugi", Rodzaj::Kwota},
     {"PodatekDetUslugi", Rodzaj::Kwota}},
    {{"NettoMag", Rodzaj::Kwota},
     {"PodatekMag", Rodzaj::Kwota},
     {"NettoMagUslugi", Rodzaj::Kwota},
     {"PodatekMagUslugi", Rodzaj::Kwota}},
    {{"Razem", Rodzaj::Kwota}, {"DoZaplaty", Rodzaj::Kwota}, {"Zaplacono", Rodzaj::Kwota}},
    Numerowane("Kwota", 12, Rodzaj::Kwota),
    Numerowane("Param", 6, Rodzaj::Liczba, {{"EksportFK", Rodzaj::Liczba}, {"Zmiana", Rodzaj::Liczba}}),
};

const int TabelaZnacznikowMagazynu = 1075;
const int TabelaDokumentow = 3;
// The text with this meaning goes in with a new document, but WierszeTekstow leaves it out of both
// the rows read and the rows to write, so an update neither changes nor deletes it.
const int TekstNiezmiennyPrzyPoprawie = 39;
const int PrawoZmianWOkresieZamknietym = 16;

AnsiString WartoscSQL(TMField* pole, Rodzaj rodzaj) {
  switch (rodzaj) {
    case Rodzaj::Data: return pole->ToDateTimeSQL(10);
    case Rodzaj::Tekst: return pole->ToStringSQL();
    case Rodzaj::Kwota: return pole->ToExtendedSQL(1, 10);
    case Rodzaj::Liczba: break;
  }
  return pole->ToIntegerSQL();
}

// The value a number's literal stands for, as TRVWartoscLiteralu gives it,
// without taking the text apart: NULL, an integer of up to 17 digits, else
// the decimal; anything else goes the long way.
TMValue WartoscLiczby(const AnsiString& literal) {
  if (literal == "NULL") return TMValue();
  std::string_view cyfry = literal;
  const bool minus = !cyfry.empty() && cyfry.front() == '-';
  if (minus) cyfry.remove_prefix(1);
  const std::size_t kropka = cyfry.find('.');
  if (cyfry.empty() || cyfry.front() == '.' || cyfry.back() == '.' ||
      cyfry.find_first_not_of("0123456789.") != std::string_view::npos ||
      (kropka != std::string_view::npos && cyfry.find('.', kropka + 1) != std::string_view::npos) ||
      (kropka == std::string_view::npos && cyfry.size() >= 18))
    return TRVWartoscLiteralu(literal);
  // strtoll and strtod read up to a terminating zero, which a string_view does not promise, so the
  // digits are copied into a string first.
  const std::string liczba(cyfry);
  if (kropka == std::string_view::npos) {
    const long long v = std::strtoll(liczba.c_str(), nullptr, 10);
    return TMValue::OfInteger(minus ? -v : v);
  }
  const double d = std::strtod(liczba.c_str(), nullptr);
  return TMValue::OfFloat(minus ? -d : d);
}

// The value of a column as its literal in the statement's text would store it.
TMValue WartoscKolumny(TMField* pole, Rodzaj rodzaj) {
  switch (rodzaj) {
    case Rodzaj::Liczba: return pole->GetIsNull() ? TMValue() : TMValue::OfInteger(pole->GetAsInteger());
    case Rodzaj::Kwota: return WartoscLiczby(WartoscSQL(pole, rodzaj));
    default: return TRVWartoscLiteralu(WartoscSQL(pole, rodzaj));
  }
}

// A date in the compact form, its first 8 characters.
AnsiString DataOpisu(TDateTime data) { return Trim(TdtTools::ToString(data, 13)).substr(0, 8); }

std::unique_ptr<TKMQuery> Zapytanie(TTRVBazaDanych* baza) {
  auto q = std::make_unique<TKMQuery>();
  baza->PowiazQuery(q.get());
  q->SetForwardOnly(true);
  return q;
}

}  // namespace

// Gives the next place among the documents of the same date: with a highest number of 7 the answer
// is 8. On a day without documents max() still returns one row, holding NULL, and the answer is 1.
int TDmTRVDokument::KolejnyWDniuDla(TKMQuery* q) {
  q->Close();
  q->GetSQL()->SetText("select max(KolejnyWDniu) as MaxKolejny from Dok where Data = " + pData_->ToDateTimeSQL(10));
  q->Open();
  if (q->GetIsEmpty() || q->FieldByName("MaxKolejny")->GetIsNull()) return 1;
  return q->FieldByName("MaxKolejny")->GetAsInteger() + 1;
}

// Column names and values grow in the same loop, so their order cannot drift apart. The first line
// gives " UzId, MagId, Data, KolejnyWDniu," on one side and " :UzId, :MagId, :Data,
// :KolejnyWDniu," on the other. Each name is also the parameter's name, and Zmiana is the
// exception: it takes the server's clock and has no parameter.
AnsiString TDmTRVDokument::SQLWstawienia(int kolejnyWDniu, std::vector<TTRVBazaDanych::TParametr>& parametry) {
  // Each value bound as the value its literal gives: the text is the same
  // for every document, and a typed text stays a value.
  AnsiString kolumny = "insert into Dok (\r\n";
  AnsiString wartosci = "values (\r\n";
  parametry.clear();
  for (std::size_t l = 0; l < KolumnyDok.size(); ++l) {
    const auto& linia = KolumnyDok[l];
    kolumny += " ";
    wartosci += " ";
    for (std::size_t k = 0; k < linia.size(); ++k) {
      const Kolumna& kol = linia[k];
      const std::string_view nazwa = kol.nazwa;
      if (nazwa == "Zmiana") {
        wartosci += "getdate()";
      } else {
        wartosci += ":";
        wartosci += nazwa;
        parametry.push_back({nazwa, nazwa == "KolejnyWDniu"
                                        ? TMValue::OfInteger(kolejnyWDniu)
                                        : WartoscKolumny(Query->FieldByName(nazwa), kol.rodzaj)});
      }
      // A column inside a line is followed by a comma, the last of a line by a comma and a line
      // break, and the very last one by the closing bracket.
      const bool ostatnia = k + 1 == linia.size();
      const bool ostatniaLinia = l + 1 == KolumnyDok.size();
      kolumny += AnsiString(nazwa) + (!ostatnia ? ", " : ostatniaLinia ? ")\r\n" : ",\r\n");
      wartosci += !ostatnia ? ", " : ostatniaLinia ? ")" : ",\r\n";
    }
  }
  return kolumny + wartosci;
}

// Lists what an update would write, as pairs of column and SQL text. SQLPoprawy and
// CzyWierszZapisany both use it, so the comparison covers exactly the columns of the update. Left
// out are Zmiana, UzId in save mode 1, KolejnyWDniu when the given number is negative, and
// Zaplacono when the caller did not change it.
std::vector<std::pair<AnsiString, AnsiString>> TDmTRVDokument::KolumnyPoprawy(int kolejnyWDniu) {
  std::vector<std::pair<AnsiString, AnsiString>> kolumny;
  for (const auto& linia : KolumnyDok)
    for (const Kolumna& kol : linia) {
      const AnsiString nazwa = kol.nazwa;
      if (nazwa == "Zmiana" || (nazwa == "UzId" && TrybZapisu == 1)) continue;
      AnsiString wartosc;
      if (nazwa == "KolejnyWDniu") {
        if (kolejnyWDniu < 0) continue;
        wartosc = IntToStr(kolejnyWDniu);
      } else if (nazwa == "Zaplacono") {
        // The settlements move it relatively; the caller's own change goes
        // the same way, and no change leaves the stored amount alone.
        const Extended zmiana = TxfTools::Round(pZaplacono_->GetAsExtended() - zaplaconoZapisane_, 4);
        if (zmiana == 0) continue;
        wartosc = zmiana > 0 ? "round(Zaplacono + " + KwotaDoSQL(zmiana) + ", 4)"
                             : "round(Zaplacono - " + KwotaDoSQL(-zmiana) + ", 4)";
      } else {
        wartosc = WartoscSQL(Query->FieldByName(nazwa), kol.rodzaj);
      }
      kolumny.emplace_back(nazwa, wartosc);
    }
  return kolumny;
}

// Zmiana stands last and without a comma, so each listed column can end with one, and the
// statement stays valid whatever KolumnyPoprawy leaves out.
AnsiString TDmTRVDokument::SQLPoprawy(int dokId, int kolejnyWDniu) {
  AnsiString sql = "update Dok set\r\n";
  for (const auto& [nazwa, wartosc] : KolumnyPoprawy(kolejnyWDniu)) sql += "    " + nazwa + " = " + wartosc + ",\r\n";
  return sql + "    Zmiana = getdate()\r\n" + "where DokId = " + IntToStr(dokId);
}

namespace {

// A stored value is the value that writing the literal's value would store:
// numbers by their value (the column's kind stores them alike), texts byte
// for byte, null as null. Anything else counts as different.
bool TaSamaWartosc(const TMValue& zapisana, const TMValue& nowa) {
  if (zapisana.IsNull() || nowa.IsNull()) return zapisana.IsNull() && nowa.IsNull();
  auto liczba = [](const TMValue& v, long double& x) {
    if (v.kind == TMValue::Integer) x = static_cast<long double>(v.i);
    else if (v.kind == TMValue::Float) x = v.d;
    else return false;
    return true;
  };
  long double a = 0, b = 0;
  if (liczba(zapisana, a) && liczba(nowa, b)) return a == b;
  return zapisana.kind == TMValue::Text && nowa.kind == TMValue::Text && zapisana.s == nowa.s;
}

}  // namespace

// Tells whether the Dok row already holds all that the update would write. A new daily number
// means the row must change, so nothing is read then. The selected columns stand in the order of
// nowe, which lets column i be compared with value i.
bool TDmTRVDokument::CzyWierszZapisany(int dokId, int kolejnyWDniu) {
  if (kolejnyWDniu >= 0) return false;
  const auto kolumny = KolumnyPoprawy(kolejnyWDniu);
  std::vector<TMValue> nowe;
  AnsiString sql = "select ";
  try {
    for (const auto& [nazwa, wartosc] : kolumny) {
      nowe.push_back(TRVWartoscLiteralu(wartosc));
      sql += (nowe.size() > 1 ? ", " : "") + nazwa;
    }
  } catch (const ETRVBladBazy&) {
    // A value that is no literal (Zaplacono moved) is a change.
    return false;
  }
  // Without a row jest stays false and the answer is false, so the caller runs its update as
  // usual. After the first difference no further columns are fetched.
  bool jest = false, rowny = true;
  Wykazy->Baza->Zapytaj(sql + "\r\nfrom Dok where DokId = :DokId", {{"DokId", TMValue::OfInteger(dokId)}},
                        [&](TMStatement& st) {
                          if (jest) return;
                          jest = true;
                          TMValue v;
                          for (std::size_t i = 0; i < nowe.size() && rowny; ++i) {
                            st.Column(static_cast<int>(i), v);
                            rowny = TaSamaWartosc(v, nowe[i]);
                          }
                        });
  return jest && rowny;
}

// Checks a link table that stores "none" as the absence of a row: a negative id needs zero rows,
// any other id exactly one row with that id. Two rows count as not stored even if one matches, and
// the caller then deletes and inserts afresh.
bool TDmTRVDokument::CzyPowiazanieZapisane(const char* tabela, const char* kolumna, int dokId, int id) {
  int wierszy = 0;
  bool rowne = false;
  Wykazy->Baza->Zapytaj(AnsiString("select ") + kolumna + " from " + tabela + " where DokId = :DokId",
                        {{"DokId", TMValue::OfInteger(dokId)}}, [&](TMStatement& st) {
                          ++wierszy;
                          TMValue v;
                          st.Column(0, v);
                          rowne = TaSamaWartosc(v, TMValue::OfInteger(id));
                        });
  return id < 0 ? wierszy == 0 : wierszy == 1 && rowne;
}

// Gives the texts as rows for the comparison, for example "Znaczenie = 5" with the value "5, " and
// the quoted text. The query's position is put back at the end, so a caller in the middle of the
// texts keeps its place.
TTRVWierszePodzbioru TDmTRVDokument::WierszeTekstow() {
  TTRVWierszePodzbioru wiersze;
  // Texts that were not opened give an empty set, which looks the same as having no texts. Popraw
  // therefore checks that the query is active before it saves this set.
  if (!QTeksty->GetActive()) return wiersze;
  const int pozycja = QTeksty->GetPosition();
  for (QTeksty->First(); !QTeksty->GetEof(); QTeksty->Next()) {
    const int znaczenie = Liczba(pZnaczenie_);
    if (znaczenie > MaxZnaczenieTekstu || znaczenie == TekstNiezmiennyPrzyPoprawie) continue;
    DodajWierszPodzbioru(wiersze, "Znaczenie = " + IntToStr(znaczenie),
                         IntToStr(znaczenie) + ", " + pTekst_->ToStringSQL());
  }
  if (pozycja >= 0 && pozycja < QTeksty->GetCount()) QTeksty->SetPosition(pozycja);
  return wiersze;
}

// No till means no row, which the outer join of the read turns back into NULL and so -1.
// WstawKontrahenta and WstawZaleznosc follow the same rule. None of them removes an old row, so
// Popraw deletes it beforehand.
void TDmTRVDokument::WstawKase(int dokId) {
  if (GetKasaId() < 0) return;
  Wykazy->Baza->ExecSQL("insert into DokKasa (DokId, KasaId)\r\nvalues (:DokId, :KasaId)",
                        {{"DokId", TMValue::OfInteger(dokId)}, {"KasaId", TMValue::OfInteger(GetKasaId())}});
}

void TDmTRVDokument::WstawKontrahenta(int dokId) {
  if (GetKontrId() < 0) return;
  Wykazy->Baza->ExecSQL("insert into DokKontr (DokId, KontrId)\r\nvalues (:DokId, :KontrId)",
                        {{"DokId", TMValue::OfInteger(dokId)}, {"KontrId", TMValue::OfInteger(GetKontrId())}});
}

void TDmTRVDokument::WstawZaleznosc(int dokId) {
  if (GetPoprzedniDokId() < 0) return;
  Wykazy->Baza->ExecSQL("insert into Zaleznosc (DokId, PoprzedniDokId)\r\nvalues (:DokId, :PoprzedniDokId)",
                        {{"DokId", TMValue::OfInteger(dokId)}, {"PoprzedniDokId", TMValue::OfInteger(GetPoprzedniDokId())}});
}

// Inserts the texts as they stand, with meanings above 999 left out just as WczytajTeksty leaves
// them out when reading. It expects a document without stored texts, and it leaves the query at
// its end.
void TDmTRVDokument::WstawTeksty(int dokId, bool bez39) {
  if (!QTeksty->GetActive()) return;
  for (QTeksty->First(); !QTeksty->GetEof(); QTeksty->Next()) {
    const int znaczenie = Liczba(pZnaczenie_);
    if (znaczenie > MaxZnaczenieTekstu || (bez39 && znaczenie == TekstNiezmiennyPrzyPoprawie)) continue;
    // The text is the user's: it goes in as a bound value.
    Wykazy->Baza->ExecSQL("insert into TekstDok (DokId, Znaczenie, Tekst)\r\nvalues (:DokId, :Znaczenie, :Tekst)",
                          {{"DokId", TMValue::OfInteger(dokId)},
                           {"Znaczenie", TMValue::OfInteger(znaczenie)},
                           {"Tekst", TRVWartoscLiteralu(pTekst_->ToStringSQL())}});
  }
}

// A part that was not made cannot have been changed, so its stored rows are left alone and not
// even read.
void TDmTRVDokument::ZapiszCzesci(int dokId, bool nowy) {
  if (rozbicie_) rozbicie_->Zapisz(dokId, nowy);
  if (waluty_) waluty_->Zapisz(dokId, nowy);
  if (kursy_) kursy_->Zapisz(dokId, nowy);
}

// Gives numbers and expiry dates to the new lots in the lines' splits, those with a negative PMId,
// before the lines are written. Documents whose type has no lot mode, goods types above 1, lines
// without goods and profiles without PartieWOkresieOtwartym are passed over. A number or date
// already filled in is kept, and each entry changed here is recorded so that OddajPartie can
// restore it.
void TDmTRVDokument::NadajNumeryPartii() {
  // Only lines carry lots.
  if (!pozycje_ || !pozycje_->GetProfilePrtMag()) return;
  if (TrybPartiiDokumentu(GetTypDok(), GetOpcja1()) == 0) return;
  pozycje_->WczytajRozPrtMag();
  const TDateTime data = GetData();
  // The counter is read when the first lot without a number turns up, so a document that needs
  // none does not touch it. Once it is known to be missing, the expiry date is all that can still
  // be filled in, and goods without a term are skipped.
  enum { Nieznany, Jest, Brak } stanLicznika = Nieznany;
  AnsiString format;
  int licznik = 0;
  bool nadano = false;
  for (int i = 0; i < pozycje_->GetLiczbaPozycji(); ++i) {
    pozycje_->UstawPozycje(i);
    if (pozycje_->GetTypTowaru() > 1 || pozycje_->GetTowId() < 0) continue;
    // Only a split with a new lot gets a number: the goods' data is asked
    // for no other.
    TList* rozpis = pozycje_->GetRozPrtMag(false);
    bool nowe = false;
    for (int k = 0; rozpis && k < rozpis->GetCount() && !nowe; ++k)
      nowe = static_cast<TTRVRozPrtMagJednejPoz*>(rozpis->Get(k))->PMId < 0;
    if (!nowe) continue;
    const TTRVDanePartiiTowaru towar = DanePartiiTowaru(Wykazy, pozycje_->GetTowId());
    const int profil = towar.Profil, termin = towar.TerminWaznosci;
    if (stanLicznika == Brak && termin < 1) continue;
    const TTRVProfilPrtMag* p = PodajProfilPrtMag(pozycje_->GetProfilePrtMag(), profil);
    if (!p || !p->PartieWOkresieOtwartym) continue;
    for (int k = 0; k < rozpis->GetCount(); ++k) {
      auto* wpis = static_cast<TTRVRozPrtMagJednejPoz*>(rozpis->Get(k));
      if (wpis->PMId >= 0) continue;
      TTRVDaneNowejPrtMag& nowa = wpis->DaneNowejPrtMag;
      // The old values are copied before anything is changed, together with the address by which
      // OddajPartie finds the entry again.
      const TNadanaPartia dawna{&nowa, nowa.NrPartii, nowa.DataWazn};
      if (Trim(nowa.NrPartii).empty()) {
        if (stanLicznika == Nieznany)
          stanLicznika = CzytajLicznikPartii(Wykazy, format, licznik, nullptr) ? Jest : Brak;
        if (stanLicznika == Jest) {
          // With the counter read as 41, two unnumbered lots are numbered from 42 and 43, and 43
          // is stored once after the loop.
          ++licznik;
          nowa.NrPartii = NowyNumerPartii(Wykazy, format, licznik, 0, data);
          nadano = true;
        }
      }
      // The term is a number of days counted from the document's date: 1 March and a term of 30
      // give 31 March. A date below 0.1 means that none was entered.
      if (nowa.DataWazn < 0.1 && termin > 0) nowa.DataWazn = data + termin;
      if (nowa.NrPartii != dawna.NrPartii || nowa.DataWazn != dawna.DataWazn) nadanePartie_.push_back(dawna);
    }
  }
  if (nadano) ZapiszLicznikPartii(Wykazy, licznik);
}

// Stores recalculated warehouse values without a full save: the four warehouse amounts of the
// document and the warehouse price of each line. New, inactive and shop-copy documents are left
// alone. One transaction covers the document's row and its lines, so the totals and the prices
// they stand for are committed together.
void TDmTRVDokument::ZapiszWartosciMagazynowe(TDateTime zmiana) {
  if (CzyNowy() || CzyKopiaZeSklepu() || !CzyAktywny()) return;
  TTRVTransakcja transakcja(Wykazy->Baza);
  const AnsiString dokId = IntToStr(GetId());
  AnsiString sql = "update Dok\r\nset NettoMag = " + pNettoMag_->ToExtendedSQL(1, 10) +
                   ",\r\n    PodatekMag = " + pPodatekMag_->ToExtendedSQL(1, 10) +
                   ",\r\n    NettoMagUslugi = " + pNettoMagUslugi_->ToExtendedSQL(1, 10) +
                   ",\r\n    PodatekMagUslugi = " + pPodatekMagUslugi_->ToExtendedSQL(1, 10) + ",\r\n";
  const int typ = GetTypDok();
  // For these two types Kwota5 and Kwota6 are stored along with the warehouse amounts.
  if (typ == 16 || typ == 17)
    sql += "    Kwota5 = " + Query->FieldByName("Kwota5")->ToExtendedSQL(1, 10) + ",\r\n    Kwota6 = " +
           Query->FieldByName("Kwota6")->ToExtendedSQL(1, 10) + ",\r\n";
  // Without a given time the server's clock stamps the row; a caller can pass its own time
  // instead.
  sql += "    Zmiana = " + (zmiana < 0.1 ? AnsiString("getdate()") : TdtTools::ToDBField(zmiana, 10)) +
         "\r\nwhere DokId = " + dokId;
  Wykazy->Baza->ExecSQL(sql);
  TDmTRVPozycjeDok* pozycje = GetPozycje();
  // A line whose stored price is the price already is not written again:
  // the stored prices are read once, and only a line whose price differs
  // (or is null) is updated, by one bound statement for every line.
  std::unordered_map<long long, TMValue> zapisane;
  Wykazy->Baza->Zapytaj("select Kolejnosc, CenaMag from PozDok where DokId = :DokId",
                        {{"DokId", TMValue::OfInteger(GetId())}}, [&](TMStatement& st) {
                          TMValue k, c;
                          st.Column(0, k);
                          st.Column(1, c);
                          if (k.kind == TMValue::Integer) zapisane.emplace(k.i, c);
                        });
  for (int i = 0; i < pozycje->GetLiczbaPozycji(); ++i) {
    pozycje->UstawPozycje(i);
    // The price is compared in the form its literal gives, since that is the value the update
    // would store, not the longer number held in memory.
    const TMValue cena = TRVWartoscLiteralu(CenaDoSQL(pozycje->GetCenaMag()));
    const auto z = zapisane.find(pozycje->GetKolejnosc());
    if (z == zapisane.end()) continue;  // no stored line: the update would find no row
    const TMValue& c = z->second;
    // A line is skipped when both sides are numbers and equal. A stored NULL or text, or a new
    // price that is NULL, falls through to the update, whose own condition checks the stored price
    // again.
    if (!c.IsNull() && c.kind != TMValue::Text && cena.kind != TMValue::Null &&
        (c.kind == TMValue::Integer ? static_cast<long double>(c.i) : c.d) ==
            (cena.kind == TMValue::Integer ? static_cast<long double>(cena.i) : cena.d))
      continue;
    Wykazy->Baza->ExecSQL("update PozDok set CenaMag = :CenaMag\r\nwhere DokId = :DokId\r\n"
                          "and   Kolejnosc = :Kolejnosc\r\nand   (CenaMag is null or CenaMag <> :CenaMag)",
                          {{"CenaMag", cena},
                           {"DokId", TMValue::OfInteger(GetId())},
                           {"Kolejnosc", TMValue::OfInteger(pozycje->GetKolejnosc())}});
  }
  transakcja.Zatwierdz();
}

// Writes the lines of a new document with the steps that its type asks for around them: purchase
// prices before the write, the supplier's goods list after it. A document whose lines were not
// made has nothing to write.
void TDmTRVDokument::ZapiszPozycjeNowego(int dokId, bool centrala) {
  if (!pozycje_) return;
  // The price step of the type: before the line write, so that the stock
  // read is the stock before this document.
  const int typ = GetTypDok();
  auto ustawienie = [this](int nr) { return Wykazy->GetParam(nr, true)->GetAsInteger(); };
  bool ceny = false, tylkoPrzychody = false, cenaEw = false, dostawcy = false;
  // The type chooses four flags. ceny decides whether AktualizujCenyTowaru runs at all,
  // tylkoPrzychody and cenaEw are passed to it, and dostawcy calls DodajTowaryDostawcyZDokumentu
  // after the write. Type 4 with parameter 105 at 0, for instance, skips the price step, and a
  // type not listed here just has its lines written.
  switch (typ) {
    case 1:
      ceny = true;
      tylkoPrzychody = ustawienie(108) == 0;
      cenaEw = ustawienie(78) != 0;
      break;
    case 2: case 3: case 81: case 85: case 86: case 87: case 91:
      ceny = true;
      cenaEw = ustawienie(78) != 0;
      dostawcy = true;
      break;
    case 4: case 82:
      ceny = ustawienie(105) != 0;
      break;
    case 9: case 12:
      ceny = true;
      break;
    case 25: case 78: case 88:
      ceny = true;
      tylkoPrzychody = true;
      break;
    case 26:
      ceny = true;
      tylkoPrzychody = ustawienie(106) == 0;
      break;
    case 27:
      ceny = ustawienie(107) != 0;
      break;
    default: break;
  }
  if (ceny) {
    TVelSetOfIntegers zablokowane(100), zrobione(100);
    pozycje_->ZbierzTowaryZBlokadaCenZakupu(&zablokowane);
    auto q = Zapytanie(Wykazy->Baza);
    // Each goods item's lines, found in one pass.
    std::unordered_map<int, std::vector<int>> linieTowarow;
    std::vector<int> kolejnosc;
    for (int i = 0; i < pozycje_->GetLiczbaPozycji(); ++i) {
      pozycje_->UstawPozycje(i);
      const int towId = pozycje_->GetTowId();
      if (towId < 0) continue;
      auto& linie = linieTowarow[towId];
      if (linie.empty()) kolejnosc.push_back(i);
      linie.push_back(i);
    }
    for (const int i : kolejnosc) {
      pozycje_->UstawPozycje(i);
      const int towId = pozycje_->GetTowId();
      if (!zrobione.Add(towId)) continue;
      // Goods collected in zablokowane take part in the price step too, but without cenaEw.
      pozycje_->AktualizujCenyTowaru(q.get(), GetMagId(), cenaEw && !zablokowane.Contains(towId), tylkoPrzychody,
                                     centrala, &linieTowarow[towId]);
    }
  }
  // A new document has no earlier state, so the lines are told it was inactive and in no warehouse
  // before.
  pozycje_->Zapisz(dokId, false, -1);
  if (dostawcy) pozycje_->DodajTowaryDostawcyZDokumentu();
}

// Writes the lines of a stored document, in save modes 0 and 1 alone. The previous activity and
// warehouse are passed on because the lines need the old state as well as the new one to move the
// stock.
void TDmTRVDokument::ZapiszPozycje(int dokId, bool poprzedniAktywny, int poprzedniMagId) {
  if (TrybZapisu != 0 && TrybZapisu != 1) return;
  // Lines never made stay as stored unless the document's activity or
  // warehouse moved their stock; then they are read to be written again.
  const bool przeniesione = poprzedniAktywny != CzyAktywny() || poprzedniMagId != GetMagId();
  if (!pozycje_ && !przeniesione) return;
  GetPozycje()->Zapisz(dokId, poprzedniAktywny, poprzedniMagId);
}

// Inserts a new document and returns its id. The checks and dates come first, then the number, so
// a refused document does not draw one. The Dok row follows, as its id is needed by everything
// after it. Lots are numbered before the lines that carry them are written, and the change log
// entry comes last, when the number is final.
int TDmTRVDokument::Dodaj() {
  TDmTRVWDWykazy::TZakresPartii partie(Wykazy);
  int iloscSklepow;
  const bool centrala = Wykazy->CzyCentralaSieci(iloscSklepow, false);
  Waliduj();
  UzupelnijDaty();

  int pozycjaId, szerokoscId;
  SetNrDok(Wykazy->GetNumeryDokumentow()->NadajNumer(this, NumerZTekstemRecznym, pozycjaId, szerokoscId));

  TTRVBazaDanych* baza = Wykazy->Baza;
  auto q = Zapytanie(baza);
  const int kolejny = KolejnyWDniuDla(q.get());
  std::vector<TTRVBazaDanych::TParametr> wartosci;
  const AnsiString wstawienie = SQLWstawienia(kolejny, wartosci);
  baza->ExecSQL(wstawienie, wartosci);
  // From here the row holds this amount, so a further save sends just what changed since, not the
  // whole amount again.
  zaplaconoZapisane_ = pZaplacono_->GetAsExtended();
  // The id must be fetched straight after the insert, before another insert can give out an id of
  // its own.
  const int dokId = baza->PobierzAutoId();
  pKolejnyWDniu_->SetAsInteger(kolejny);

  // A place of 0 or more means that the number contains the document's own id, which did not exist
  // when the number was built. The id is put in now and the row's number written a second time.
  if (pozycjaId >= 0) {
    SetNrDok(WstawLicznikWNumer(GetNrDok(), dokId, pozycjaId, szerokoscId));
    // The number may hold the user's text: it goes in as a bound value.
    baza->ExecSQL("update Dok set NrDok = :NrDok where DokId = :DokId",
                  {{"NrDok", TRVWartoscLiteralu(pNrDok_->ToStringSQL())}, {"DokId", TMValue::OfInteger(dokId)}});
  }
  WstawKase(dokId);
  WstawKontrahenta(dokId);
  WstawZaleznosc(dokId);
  WstawTeksty(dokId, false);
  // The rows just inserted are noted as stored; PoZapisaniu makes them the rows read once the save
  // is through.
  tekstyOdczytane_.Zapisane(baza, dokId, WierszeTekstow());
  ZapiszCzesci(dokId, true);
  if (rozliczane_)
    rozliczane_->ZapiszRozliczenia(dokId,
                                   {.Aktywny = CzyAktywny(), .PoprzedniAktywny = false, .Zmieniony = true, .Nowy = true});
  if (Wykazy->CzyPartieMagazynowe() && CzyAktywny() && pozycje_) NadajNumeryPartii();
  ZapiszPozycjeNowego(dokId, centrala);

  q.reset();
  baza->RejestrujZmiane(401, GetOpisZmiany(), TabelaDokumentow, dokId, -1, "");
  return dokId;
}

// Puts back the lot numbers and dates handed out after the first zostaje entries. The lines are
// walked and each live entry is matched by address; a recorded address is not followed by itself,
// since its entry may be gone.
void TDmTRVDokument::OddajPartie(std::size_t zostaje) {
  if (nadanePartie_.size() <= zostaje) return;
  // Only the entries the lines still hold (the write may have dropped
  // some); nothing here may replace the save's own error.
  try {
    if (TDmTRVPozycjeDok* p = pozycje_) {
      const int biezaca = p->GetPozycja();
      for (int i = 0; i < p->GetLiczbaPozycji(); ++i) {
        p->UstawPozycje(i);
        TList* rozpis = p->GetRozPrtMag(false);
        for (int k = 0; rozpis && k < rozpis->GetCount(); ++k) {
          TTRVDaneNowejPrtMag* dane = &static_cast<TTRVRozPrtMagJednejPoz*>(rozpis->Get(k))->DaneNowejPrtMag;
          // Runs from the newest entry down to index zostaje, so for 3 entries and zostaje 1 it
          // visits 2 and then 1. When a lot was changed twice, its oldest values are written last
          // and remain.
          for (std::size_t n = nadanePartie_.size(); n-- > zostaje;)
            if (nadanePartie_[n].Dane == dane) {
              dane->NrPartii = nadanePartie_[n].NrPartii;
              dane->DataWazn = nadanePartie_[n].DataWazn;
            }
        }
      }
      if (biezaca >= 0 && biezaca < p->GetLiczbaPozycji()) p->UstawPozycje(biezaca);
    }
  } catch (...) {
  }
  // Done after an error too, so that no record of an undone lot is left to be applied again.
  nadanePartie_.resize(zostaje);
}

// The save has succeeded: the lots keep their numbers, so the notes for undoing them go, and the
// rows written become the base for the next comparison.
void TDmTRVDokument::PoZapisaniu() {
  nadanePartie_.clear();
  TDmTRVElement::PoZapisaniu();
  // The breakdown's, currencies' and rates' rows written become those read.
  if (rozbicie_) rozbicie_->PrzyjmijZapisane();
  if (waluty_) waluty_->PrzyjmijZapisane();
  if (kursy_) kursy_->PrzyjmijZapisane();
  if (pozycje_) pozycje_->RozliczeniaOdczytane.PrzyjmijZapisane();
  tekstyOdczytane_.PrzyjmijZapisane();
}

// Updates a stored document. It learns the previous state, checks the new one, writes the Dok row,
// then the links and texts in mode 0, and finally the parts, lines and settlements. The previous
// activity, warehouse and date are needed after the row has been overwritten, so they are read at
// the very start. Mode 1 treats the object's own values as the previous ones and skips the checks;
// mode 8 ends after the row.
void TDmTRVDokument::Popraw(int dokId) {
  TDmTRVWDWykazy::TZakresPartii partie(Wykazy);
  TTRVBazaDanych* baza = Wykazy->Baza;
  const AnsiString id = IntToStr(dokId);
  auto q = Zapytanie(baza);
  // The count of rows written so far; comparing it at the end shows whether this save wrote
  // anything.
  const long long zapisanePrzed = baza->ZapisaneWiersze();

  bool poprzedniAktywny;
  int poprzedniMagId, poprzedniPoprzedniDokId, poprzedniTyp;
  TDateTime poprzedniaData;
  AnsiString poprzedniNr;
  if (TrybZapisu == 1) {
    poprzedniAktywny = CzyAktywny();
    poprzedniMagId = GetMagId();
    poprzedniaData = GetData();
    poprzedniPoprzedniDokId = GetPoprzedniDokId();
    poprzedniNr = Trim(GetNrDok());
    poprzedniTyp = GetTypDok();
  } else {
    // The previous state is read from the table and not from the object, which already holds the
    // user's changes.
    q->GetSQL()->SetText("select Aktywny, MagId, Data, NrDok, TypDok,\r\n"
                         " (select PoprzedniDokId from Zaleznosc where DokId = " + id + ") as PoprzedniDokId\r\n"
                         "from Dok where DokId = " + id);
    q->Open();
    if (q->GetIsEmpty()) throw ETRVWDError(WD2001_BrakObiektu);
    poprzedniAktywny = Liczba(q->FieldByName("Aktywny")) != 0;
    poprzedniMagId = Id(q->FieldByName("MagId"));
    TMField* data = q->FieldByName("Data");
    poprzedniaData = data->GetIsNull() ? 0 : DateOf(data->GetAsDateTime());
    poprzedniPoprzedniDokId = Id(q->FieldByName("PoprzedniDokId"));
    poprzedniNr = Trim(q->FieldByName("NrDok")->GetAsString());
    poprzedniTyp = Liczba(q->FieldByName("TypDok"));
  }

  const bool zmieniony = GetData() != poprzedniaData || Trim(GetNrDok()) != poprzedniNr ||
                         CzyAktywny() != poprzedniAktywny || GetMagId() != poprzedniMagId ||
                         GetTypDok() != poprzedniTyp;
  if (TrybZapisu != 1) {
    Waliduj();
    UzupelnijDaty();
  }
  // A document that moves to a later day or another warehouse makes the old warehouse's markers
  // from the old day onwards stale. Moved from 10 May to 15 May, it removes those of 10 May and
  // later. Previous type 74 is exempt.
  if (poprzedniTyp != 74 && (GetData() > poprzedniaData || GetMagId() != poprzedniMagId))
    UsunZnacznikiMagazynuOdDaty(Wykazy, poprzedniMagId, poprzedniaData);

  int kolejny = -1;
  // The daily number belongs to the date, so it is drawn anew when the date changes or when there
  // is none. Otherwise kolejny stays -1, which tells the methods below to leave the stored number
  // alone.
  if (GetData() != poprzedniaData || pKolejnyWDniu_->GetIsNull()) {
    baza->EwentualnieZapiszWczesniejszaDateDokWTransakcji(poprzedniaData, GetData());
    kolejny = KolejnyWDniuDla(q.get());
  }
  // A row that holds what the update would write waits: the save stamps it
  // only when it writes anything at all.
  const bool wierszZapisany = (TrybZapisu == 0 || TrybZapisu == 1) && CzyWierszZapisany(dokId, kolejny);
  if (!wierszZapisany) baza->ExecSQL(SQLPoprawy(dokId, kolejny));
  zaplaconoZapisane_ = pZaplacono_->GetAsExtended();
  if (kolejny >= 0) pKolejnyWDniu_->SetAsInteger(kolejny);

  if (TrybZapisu == 0) {
    // A link that is stored already is not deleted and inserted again, as that would count as
    // written rows and make an unchanged save look like a change.
    if (!CzyPowiazanieZapisane("DokKasa", "KasaId", dokId, GetKasaId())) {
      baza->ExecSQL("delete from DokKasa where DokId = " + id);
      WstawKase(dokId);
    }
    if (!CzyPowiazanieZapisane("DokKontr", "KontrId", dokId, GetKontrId())) {
      baza->ExecSQL("delete from DokKontr where DokId = " + id);
      WstawKontrahenta(dokId);
    }
    // The predecessor's row is stamped too, because its set of followers changes. The old one must
    // be stamped before the delete, while Zaleznosc still leads to it, and the new one after the
    // insert. Type 73 leaves both stamps alone.
    if (GetPoprzedniDokId() != poprzedniPoprzedniDokId || zmieniony) {
      const bool oznaczPoprzedni = GetTypDok() != 73;
      if (oznaczPoprzedni)
        baza->ExecSQL("update Dok set Zmiana = getdate() where DokId in\r\n"
                      "(select PoprzedniDokId from Zaleznosc where DokId = " + id + ")");
      baza->ExecSQL("delete from Zaleznosc where DokId = " + id);
      if (GetPoprzedniDokId() >= 0) {
        WstawZaleznosc(dokId);
        if (oznaczPoprzedni)
          baza->ExecSQL("update Dok set Zmiana = getdate() where DokId = " + IntToStr(GetPoprzedniDokId()));
      }
    }
    // The texts the user changed against those read; the others stay.
    if (QTeksty->GetActive()) tekstyOdczytane_.Zapisz(baza, dokId, WierszeTekstow());
  }
  // Mode 8 ends with the row itself: no parts, lines or settlements are written and no log entry
  // is made.
  if (TrybZapisu == 8) return;

  ZapiszCzesci(dokId, false);
  if (TrybZapisu == 0 && Wykazy->CzyPartieMagazynowe() && CzyAktywny() && pozycje_) NadajNumeryPartii();
  ZapiszPozycje(dokId, poprzedniAktywny, poprzedniMagId);
  // Settlements that were not opened are loaded just when the document was switched on or off,
  // since that affects them even if the user did not touch the list.
  if (rozliczane_ || CzyAktywny() != poprzedniAktywny)
    GetRozliczane()->ZapiszRozliczenia(dokId, {.Aktywny = CzyAktywny(),
                                               .PoprzedniAktywny = poprzedniAktywny,
                                               .Zmieniony = zmieniony,
                                               .Nowy = false});

  q.reset();
  if (wierszZapisany) {
    // Nothing of the save changed a row: nothing for the change log, nothing
    // for the tills and shops to fetch.
    if (baza->ZapisaneWiersze() == zapisanePrzed) return;
    // A part, line or link was written although the row itself matched, so the row still gets its
    // new time.
    baza->ExecSQL("update Dok set Zmiana = getdate() where DokId = " + id);
  }
  baza->RejestrujZmiane(404, GetOpisZmiany(), TabelaDokumentow, dokId, -1, "");
  // Switching a document on or off gets an entry of its own, 403 or 402, besides the 404 of the
  // update.
  if (CzyAktywny() && !poprzedniAktywny)
    baza->RejestrujZmiane(403, "", TabelaDokumentow, dokId, -1, "");
  else if (!CzyAktywny() && poprzedniAktywny)
    baza->RejestrujZmiane(402, "", TabelaDokumentow, dokId, -1, "");
}

// Refuses a document without a user or warehouse, then one dated in the closed period. There the
// user's right lets the save through, but a nonzero parameter 323 takes that right away except for
// supplier invoices. A date after the period needs no right at all.
void TDmTRVDokument::Waliduj() {
  if (GetUzId() < 0) throw ETRVWDError(2841);
  if (GetMagId() < 0) throw ETRVWDError(2842);
  bool mozeZmieniac;
  if (!CzyWOkresieZamknietym(Wykazy, mozeZmieniac, true, GetData())) return;
  if (mozeZmieniac && Wykazy->GetParam(323, true)->GetAsInteger() != 0 && !CzyFakturaDostawcy(GetTypDok()))
    mozeZmieniac = false;
  if (!mozeZmieniac) throw ETRVWDError(2945);
}

// Brings the two further dates into line with the document's date where the type has no separate
// dates. The types with an empty branch keep both as entered, some keep just DataDod, and an
// unlisted type has both overwritten. For types 2, 3 and 9 a text 119 in state 1 protects DataDod.
void TDmTRVDokument::UzupelnijDaty() {
  const TDateTime data = GetData();
  switch (GetTypDok()) {
    case 2:
      if (GetStanTekstu119() != 1) SetDataDod(data);
      break;
    case 3:
    case 9:
      if (GetStanTekstu119() != 1) SetDataDod(data);
      SetDataPom(data);
      break;
    case 15: case 27: case 36: case 37: case 40: case 48: case 50: case 91:
      SetDataPom(data);
      break;
    case 24: case 31: case 32: case 33: case 34: case 35: case 38: case 39: case 49: case 56: case 57: case 58:
    case 61: case 62: case 65: case 86: case 87: case 94: case 95: case 96: case 97: case 98:
      break;
    default:
      SetDataDod(data);
      SetDataPom(data);
  }
}

// Builds the log's description: the type, its code in brackets if there is one, the quoted number
// and the three dates. A type 15 without a code and numbered 12/A starts "15/'12/A'/".
AnsiString TDmTRVDokument::GetOpisZmiany() {
  const std::int16_t typ = GetTypDok();
  AnsiString opis = IntToStr(typ);
  const AnsiString kod = KodTypuDok(typ);
  if (!kod.empty()) opis += "(" + kod + ")";
  return opis + "/'" + GetNrDok() + "'/" + DataOpisu(GetData()) + "/" + DataOpisu(GetDataDod()) + "/" +
         DataOpisu(GetDataPom());
}

// ---------------------------------------------------------------- accessors

int TDmTRVDokument::GetUzId() { return Id(pUzId_); }
void TDmTRVDokument::SetUzId(int id) { UstawId(pUzId_, id); }
int TDmTRVDokument::GetMagId() { return Id(pMagId_); }
void TDmTRVDokument::SetMagId(int id) { UstawId(pMagId_, id); }
int TDmTRVDokument::GetKasaId() { return Id(pKasaId_); }
void TDmTRVDokument::SetKasaId(int id) { UstawId(pKasaId_, id); }
int TDmTRVDokument::GetKontrId() { return Id(pKontrId_); }
void TDmTRVDokument::SetKontrId(int id) { UstawId(pKontrId_, id); }
int TDmTRVDokument::GetPoprzedniDokId() { return Id(pPoprzedniDokId_); }
void TDmTRVDokument::SetPoprzedniDokId(int id) { UstawId(pPoprzedniDokId_, id); }
int TDmTRVDokument::GetKolejnyWDniu() { return Id(pKolejnyWDniu_); }

TDateTime TDmTRVDokument::GetData() { return DataZPola(pData_); }
void TDmTRVDokument::SetData(TDateTime data) { pData_->SetAsDateTime(DateOf(data)); }
TDateTime TDmTRVDokument::GetDataDod() { return DataZPola(pDataDod_); }
void TDmTRVDokument::SetDataDod(TDateTime data) { pDataDod_->SetAsDateTime(DateOf(data)); }
TDateTime TDmTRVDokument::GetDataPom() { return DataZPola(pDataPom_); }
void TDmTRVDokument::SetDataPom(TDateTime data) { pDataPom_->SetAsDateTime(DateOf(data)); }

AnsiString TDmTRVDokument::GetNrDok() { return pNrDok_->GetAsString(); }

// A stored document cannot lose its number: an empty text brings back the field's previous value.
// A new document may have an empty one until Dodaj assigns it.
void TDmTRVDokument::SetNrDok(const AnsiString& nrDok) {
  const AnsiString nr = Trim(nrDok);
  if (nr.empty() && !CzyNowy())
    pNrDok_->SetValue(pNrDok_->GetPreviousValue());
  else
    pNrDok_->SetAsString(nr);
}

void TDmTRVDokument::SetNumerReczny(const AnsiString& tekst) { NumerReczny = Trim(tekst); }

// Anything outside 1..999, a NULL or a value carrying the flag among them, reads as 999, so
// callers can switch on the result without a range check. GetTypDokZFlaga is the way to the code
// inside a flagged value.
std::int16_t TDmTRVDokument::GetTypDok() {
  const int typ = Liczba(pTypDok_);
  return static_cast<std::int16_t>(typ >= 1 && typ <= 999 ? typ : 999);
}

bool TDmTRVDokument::GetTypDokZFlaga(std::int16_t& kod) { return RozkodujNumerIFlage(Liczba(pTypDok_), kod); }

// The flag shares the column with the code, so it is taken out first and encoded again with the
// new code; writing the bare code would clear it.
void TDmTRVDokument::SetTypDok(std::int16_t kod) {
  std::int16_t stary;
  const bool flaga = GetTypDokZFlaga(stary);
  pTypDok_->SetAsInteger(ZakodujNumerIFlage(flaga ? 1 : 0, kod));
}

bool TDmTRVDokument::CzyAktywny() { return Liczba(pAktywny_) != 0; }
void TDmTRVDokument::SetAktywny(bool aktywny) { pAktywny_->SetAsInteger(aktywny ? 1 : 0); }

int TDmTRVDokument::GetOpcja1() { return Liczba(pOpcja1_); }
int TDmTRVDokument::GetOpcja2() { return Liczba(pOpcja2_); }
int TDmTRVDokument::GetOpcja3() { return Liczba(pOpcja3_); }
int TDmTRVDokument::GetOpcja4() { return Liczba(pOpcja4_); }
void TDmTRVDokument::SetOpcja1(int x) { pOpcja1_->SetAsInteger(x); }
void TDmTRVDokument::SetOpcja2(int x) { pOpcja2_->SetAsInteger(x); }
void TDmTRVDokument::SetOpcja3(int x) { pOpcja3_->SetAsInteger(x); }
void TDmTRVDokument::SetOpcja4(int x) { pOpcja4_->SetAsInteger(x); }

bool TDmTRVDokument::CzyOpakowaniaOdbiorcy() { return GetOpcja1() == 1; }

// The Opcja columns are shared by several readings, and each getter has its own range and
// fallback. Here 0..5 pass and anything else counts as 0.
std::int8_t TDmTRVDokument::GetRodzajFakturyWewn() {
  const int o = GetOpcja1();
  return static_cast<std::int8_t>(o >= 0 && o <= 5 ? o : 0);
}

std::int8_t TDmTRVDokument::GetKierunek() { return static_cast<std::int8_t>(GetOpcja1() == 0 ? 0 : 1); }
void TDmTRVDokument::SetKierunek(std::int8_t kierunek) { SetOpcja1(kierunek); }

std::int8_t TDmTRVDokument::GetRodzajFakturyOdbiorcy() {
  const int o = GetOpcja1();
  return static_cast<std::int8_t>(o >= 0 && o <= 3 ? o : 0);
}

bool TDmTRVDokument::CzyOpcja1() { return GetOpcja1() == 1; }
void TDmTRVDokument::SetCzyOpcja1(bool x) { SetOpcja1(x ? 1 : 0); }
bool TDmTRVDokument::CzyNiezerowaOpcja1() { return GetOpcja1() != 0; }

// Unlike the readings of Opcja1, a value outside the range falls back to 4 here, not to 0; -1 and
// 9 both give 4.
std::int8_t TDmTRVDokument::GetRodzajFakturyDostawcy() {
  const int o = GetOpcja2();
  return static_cast<std::int8_t>(o >= 0 && o <= 4 ? o : 4);
}

bool TDmTRVDokument::CzyOpcja2() { return GetOpcja2() != 0; }
void TDmTRVDokument::SetCzyOpcja2(bool x) { SetOpcja2(x ? 1 : 0); }
bool TDmTRVDokument::CzyOpcja3() { return GetOpcja3() != 0; }
// The value 2 counts as off in this reading, although CzyOpcja3 takes it as on.
bool TDmTRVDokument::CzyOpcja3Korekty() { return GetOpcja3() != 0 && GetOpcja3() != 2; }
void TDmTRVDokument::SetCzyOpcja3(bool x) { SetOpcja3(x ? 1 : 0); }
bool TDmTRVDokument::CzyOpcja4() { return GetOpcja4() != 0; }
void TDmTRVDokument::SetCzyOpcja4(bool x) { SetOpcja4(x ? 1 : 0); }

bool TDmTRVDokument::CzyCenyZakBrutto() { return Liczba(pCenyZakBrutto_) != 0; }
void TDmTRVDokument::SetCenyZakBrutto(bool x) { pCenyZakBrutto_->SetAsInteger(x ? 1 : 0); }
bool TDmTRVDokument::CzyCenySpBrutto() { return Liczba(pCenySpBrutto_) != 0; }
void TDmTRVDokument::SetCenySpBrutto(bool x) { pCenySpBrutto_->SetAsInteger(x ? 1 : 0); }

int TDmTRVDokument::GetFormaPlat() { return std::max(Liczba(pFormaPlat_), 0); }
void TDmTRVDokument::SetFormaPlat(int forma) { pFormaPlat_->SetAsInteger(std::max(forma, 0)); }

// Negative terms are allowed, down to -9999. The same limits apply on reading and writing, so an
// odd stored value is tamed as well.
int TDmTRVDokument::GetTerminPlat() { return std::clamp(Liczba(pTerminPlat_), -MaxTerminPlat, MaxTerminPlat); }
void TDmTRVDokument::SetTerminPlat(int dni) {
  pTerminPlat_->SetAsInteger(std::clamp(dni, -MaxTerminPlat, MaxTerminPlat));
}

// Levels outside 1..7 read as 1. The setter stores what it is given, so the limit takes effect on
// reading.
std::int8_t TDmTRVDokument::GetPoziomCen() {
  const int p = Liczba(pPoziomCen_);
  return static_cast<std::int8_t>(p >= 1 && p <= 7 ? p : 1);
}
void TDmTRVDokument::SetPoziomCen(std::int8_t poziom) { pPoziomCen_->SetAsInteger(poziom); }

Extended TDmTRVDokument::GetRabatProc() {
  return NormalizujRabat(pRabatProc_->GetIsNull() ? 0 : pRabatProc_->GetAsExtended());
}

// The discount is compared after rounding and limiting, and an equal one leaves the field
// untouched. Setting 0.12344 over a stored 0.1234 therefore changes nothing, while 1.5 is stored
// as 0.9999.
void TDmTRVDokument::SetRabatProc(Extended x) {
  const Extended nowy = NormalizujRabat(x);
  if (!pRabatProc_->GetIsNull() && NormalizujRabat(pRabatProc_->GetAsExtended()) == nowy) return;
  pRabatProc_->SetAsExtended(nowy);
}

// The array counts from 0, so index 9 is the column Kwota10; the Param setters below are shifted
// by one in the same way.
Extended TDmTRVDokument::GetKwota10JakoKurs() { return KursZPola(pKwota_[9]); }

void TDmTRVDokument::SetParam1(int x) { pParam_[0]->SetAsInteger(x); }
void TDmTRVDokument::SetParam2(int x) { pParam_[1]->SetAsInteger(x); }
void TDmTRVDokument::SetParam3(int x) { pParam_[2]->SetAsInteger(x); }
void TDmTRVDokument::SetParam4(int x) { pParam_[3]->SetAsInteger(x); }
void TDmTRVDokument::SetParam5(int x) { pParam_[4]->SetAsInteger(x); }
void TDmTRVDokument::SetParam6(int x) { pParam_[5]->SetAsInteger(x); }
void TDmTRVDokument::SetEksportFK(int x) { pEksportFK_->SetAsInteger(x); }

// ---------------------------------------------------------------- parts

namespace {

// A part of the document made on first use and read from the shop's copy or
// the head office's row; the part stays even when its reading fails.
template <class T>
T* CzescDokumentu(T*& czesc, TDmTRVDokument* dok, void (T::*wczytajKopie)(int, int)) {
  if (!czesc) {
    czesc = CreateDataModule<T>(nullptr, dok->Wykazy);
    if (dok->CzyKopiaZeSklepu())
      (czesc->*wczytajKopie)(dok->SklepId, dok->SklepElementId);
    else if (!dok->CzyNowy())
      czesc->Wczytaj(dok->GetId());
  }
  return czesc;
}

// A list of the documents settled by or settling the document, made and
// loaded on first use.
template <class T>
T* ListaRozliczen(T*& lista, TDmTRVDokument* dok) {
  if (!lista) {
    lista = CreateDataModule<T>(nullptr, dok->Wykazy);
    // The document is set before the refresh, which takes no argument and has to learn from the
    // list itself whose settlements to read.
    lista->Dokument = dok;
    lista->Odswiez();
  }
  return lista;
}

}  // namespace

// Unlike the other parts, lines that fail to load are freed again and the error passed on. A
// half-read list left in place would be taken for the document's full set of lines by the next
// save; this way the next call reads again.
TDmTRVPozycjeDok* TDmTRVDokument::GetPozycje() {
  if (!pozycje_) {
    pozycje_ = CreateDataModule<TDmTRVPozycjeDok>(nullptr, Wykazy, this);
    try {
      pozycje_->Wczytaj();
    } catch (...) {
      Zwolnij(pozycje_);
      throw;
    }
  }
  return pozycje_;
}

TDmTRVRozbicieDok* TDmTRVDokument::GetRozbicie() {
  return CzescDokumentu(rozbicie_, this, &TDmTRVRozbicieDok::WczytajKopie);
}

TDmTRVDokWaluty* TDmTRVDokument::GetWaluty() { return CzescDokumentu(waluty_, this, &TDmTRVDokWaluty::WczytajZeSklepu); }

TDmTRVDokKursy* TDmTRVDokument::GetKursy() { return CzescDokumentu(kursy_, this, &TDmTRVDokKursy::WczytajZeSklepu); }

TDmTRVListaDokumentowRozliczanych* TDmTRVDokument::GetRozliczane() { return ListaRozliczen(rozliczane_, this); }

TDmTRVListaDokumentowRozliczajacych* TDmTRVDokument::GetRozliczajace() { return ListaRozliczen(rozliczajace_, this); }

// ---------------------------------------------------------------- texts

void TDmTRVDokument::WczytajTeksty() {
  if (QTeksty->GetActive()) return;
  Wykazy->Baza->PowiazQuery(QTeksty);
  if (CzyKopiaZeSklepu()) {
    QTeksty->SetOpenEmpty(false);
    QTeksty->GetSQL()->SetText("select Znaczenie, Tekst from SklepTekstDok\r\n"
                               "where SklepId = " + IntToStr(SklepId) + "\r\n"
                               "and   SklepDokId = " + IntToStr(SklepElementId) + "\r\n"
                               "and   Znaczenie <= " + IntToStr(MaxZnaczenieTekstu));
  } else if (CzyNowy()) {
    QTeksty->SetOpenEmpty(true);
  } else {
    QTeksty->SetOpenEmpty(false);
    QTeksty->GetSQL()->SetText("select Znaczenie, Tekst from TekstDok\r\n"
                               "where DokId = " + IntToStr(GetId()) + "\r\n"
                               "and   Znaczenie <= " + IntToStr(MaxZnaczenieTekstu));
  }
  QTeksty->Open();
  QTeksty->FetchAll();
  // TekstDok rows are the base a save compares with. A new document has none, and a shop copy's
  // texts come from another table, so for both the base is emptied.
  if (CzyKopiaZeSklepu() || CzyNowy())
    tekstyOdczytane_.Wyczysc();
  else
    tekstyOdczytane_.Przyjmij(WierszeTekstow());
}

// Returns the first text with the meaning, trimmed, or an empty one if there is none. The search
// moves the query's position, so it must not be called from within a loop over QTeksty.
AnsiString TDmTRVDokument::GetTekst(std::int8_t znaczenie) {
  WczytajTeksty();
  for (QTeksty->First(); !QTeksty->GetEof(); QTeksty->Next())
    if (Liczba(pZnaczenie_) == znaczenie) return Trim(pTekst_->GetAsString());
  return "";
}

// Changes the texts in memory; the table follows with the save. An empty text deletes the row if
// there is one and otherwise does nothing, so no empty rows are kept. The text is cut to 255
// characters before that decision.
void TDmTRVDokument::SetTekst(std::int8_t znaczenie, const AnsiString& tekst) {
  const AnsiString nowy = ObetnijTekst(tekst, MaxDlugoscTekstu);
  WczytajTeksty();
  for (QTeksty->First(); !QTeksty->GetEof(); QTeksty->Next()) {
    if (Liczba(pZnaczenie_) != znaczenie) continue;
    if (nowy.empty())
      QTeksty->Delete();
    else
      pTekst_->SetAsString(nowy);
    return;
  }
  if (nowy.empty()) return;
  QTeksty->Append();
  pZnaczenie_->SetAsInteger(znaczenie);
  pTekst_->SetAsString(nowy);
}

// Replaces the rows with an empty set but keeps tekstyOdczytane_ as read, and it is this
// difference that makes the save delete the stored texts.
void TDmTRVDokument::WyczyscTeksty() {
  // The stored texts are read first: the save then removes them.
  WczytajTeksty();
  QTeksty->Close();
  Wykazy->Baza->PowiazQuery(QTeksty);
  QTeksty->SetOpenEmpty(true);
  QTeksty->Open();
}

// Three states: 0 without the text, 2 for the text "0", and 1 for any other text. UzupelnijDaty
// leaves DataDod alone in state 1.
int TDmTRVDokument::GetStanTekstu119() {
  const AnsiString t = GetTekst(119);
  if (t.empty()) return 0;
  return t == "0" ? 2 : 1;
}

// ---------------------------------------------------------------- paid amount

Extended TDmTRVDokument::GetZaplaconoRazem(bool przelicz) {
  (void)przelicz;
  Extended suma = GetZaplacono();
  int nrSklepu, iloscSklepow;
  if (CzyKopiaZeSklepu() || Wykazy->CzySklepSieci(nrSklepu, iloscSklepow, false))
    suma = TxfTools::Round(suma + GetKwota12(), 2);
  if (!CzyNowy() && !CzyKopiaZeSklepu() && Wykazy->CzyCentralaSieci(iloscSklepow, false) && GetTypDok() == 15 &&
      CzyOpcja4()) {
    auto q = std::make_unique<TKMQuery>();
    Wykazy->Baza->PowiazQuery(q.get());
    q->SetForwardOnly(true);
    q->GetSQL()->SetText("select sum(Zaplacono) as ZaplaconoWSklepach\r\n"
                         "from SklepDok where DokId = " + IntToStr(GetId()) + "\r\n"
                         "and  TypDok = " + IntToStr(15) + "\r\n"
                         "and  Aktywny <> 0");
    q->Open();
    if (!q->GetIsEmpty()) suma = TxfTools::Round(suma + KwotaZPola(q->FieldByName("ZaplaconoWSklepach")), 2);
  }
  return suma;
}

// ---------------------------------------------------------------- free functions

bool RozbierzDateITekst(TDateTime& data, AnsiString& tekst, const AnsiString& zrodlo) {
  const std::size_t srednik = zrodlo.find(';');
  if (srednik == AnsiString::npos) return false;
  TDateTime odczytana;
  try {
    odczytana = TdtTools().FromString(Trim(zrodlo.substr(0, srednik)), 13).Value();
  } catch (const EConvertError&) {
    return false;
  }
  data = DateOf(odczytana);
  tekst = Trim(zrodlo.substr(srednik + 1));
  return true;
}

// Tells whether a date lies in the closed period and, separately, whether the user may still
// change documents there; mozeZmieniac is set even when the answer is false. The right does not
// count while warehouse lots are in use. The last closed day belongs to the period: with an end of
// 31 March, 31 March at 15:00 is closed and 1 April is open.
bool CzyWOkresieZamknietym(TDmTRVWDWykazy* wykazy, bool& mozeZmieniac, bool odswiez, TDateTime data) {
  mozeZmieniac = !wykazy->CzyPartieMagazynowe() && wykazy->Baza->GetUprawnienia()->Contains(PrawoZmianWOkresieZamknietym);
  TMCfgParam* param = wykazy->GetParam(373, true);
  TDateTime koniec = DateOf(param->GetAsDateTime());
  if (odswiez) {
    // The end of the period may have been moved from another workstation, so it is read from the
    // table and the parameter held in memory is brought up to date when it differs.
    auto q = Zapytanie(wykazy->Baza);
    q->GetSQL()->SetText(
        "select ParWartosc from Konfig where ParGrupa = 'Ksiegowosc' and ParNazwa = 'KoniecOkresuZamknietego'");
    q->Open();
    TDateTime zapisany = 0;
    if (!q->GetIsEmpty()) {
      try {
        zapisany = DateOf(TdtTools().FromString(Trim(q->FieldByName("ParWartosc")->GetAsString()), 13).Value());
      } catch (const EConvertError&) {
        // A value that is missing or not a date gives 0, an end so early that no ordinary document
        // date falls within the period.
        zapisany = 0;
      }
    }
    if (zapisany != koniec) {
      koniec = zapisany;
      param->SetAsDateTime(koniec);
    }
  }
  return DateOf(data) <= koniec;
}

// Deletes the warehouse's markers from a day onwards. Typ holds the day as text, so the rows are
// read and compared here and not in the statement.
void UsunZnacznikiMagazynuOdDaty(TDmTRVWDWykazy* wykazy, int magId, TDateTime data) {
  TTRVBazaDanych* baza = wykazy->Baza;
  TTRVTransakcja transakcja(baza);
  const TDateTime od = DateOf(data);
  const AnsiString warunek = "where Tabela = " + IntToStr(TabelaZnacznikowMagazynu) + "\r\n"
                             "and   Id = " + IntToStr(magId) + "\r\n";
  auto q = Zapytanie(baza);
  q->GetSQL()->SetText("select Typ from Zasob\r\n" + warunek + "order by Tabela, Id, Typ\r\n");
  q->Open();
  // All markers are fetched before the first delete, so the reading does not run over rows that
  // are being removed.
  q->FetchAll();
  for (q->First(); !q->GetEof(); q->Next()) {
    const AnsiString typ = q->FieldByName("Typ")->GetAsString();
    // A Typ that is no date keeps the starting day and is therefore deleted along with the others.
    TDateTime dzien = od;
    try {
      dzien = DateOf(TdtTools().FromString(Trim(typ), 13).Value());
    } catch (const EConvertError&) {
    }
    if (dzien >= od)
      baza->ExecSQL("delete from Zasob\r\n" + warunek + "and   Typ = " + TxTools::ToDBField(typ, -1) + "\r\n");
  }
  transakcja.Zatwierdz();
}

// ---------------------------------------------------------------- pointer documents

namespace {

// Halves go away from zero: 0.125 becomes 0.13 and -0.125 becomes -0.13.
Extended Do2Miejsc(Extended x) { return std::round(x * 100) / 100; }

}  // namespace

// Makes or refreshes the head office's type 65 document that stands for this shop replica, and
// returns its id. Without a linked document it creates one and stores the link; with a type 65 it
// updates it; with another type it either refuses or, under dopuscInny, returns the id and leaves
// that document as it is. It works on a second document object, so this one changes just in its
// DokId field.
int TDmTRVDokument::DokumentWskaznikowy(bool dopuscInny) {
  int iloscSklepow;
  Wykazy->CzyCentralaSieci(iloscSklepow, true);
  if (!CzyKopiaZeSklepu()) throw ETRVWDError(2043);

  const AnsiString opis = IntToStr(SklepId) + " / " + IntToStr(SklepElementId);
  auto wsk = MakeDataModule<TDmTRVDokument>(nullptr, Wykazy);
  int dokId = GetId();
  try {
    Extended rozliczono = 0;
    bool nowy = false;
    bool zmien = true;
    if (dokId == -1) {
      // An inactive replica gets no new document, though one that already has its document is
      // still brought up to date.
      if (!CzyAktywny()) throw ETRVWDError(2042, opis);
      wsk->Nowy();
      wsk->SetTypDok(65);
      auto sklep = MakeDataModule<TDmTRVKontrahent>(nullptr, Wykazy);
      // The shop's id is also its contractor id, and that record names the warehouse the new
      // document is booked in.
      sklep->Wczytaj(SklepId);
      if (!sklep->CzyJestMagId() || sklep->GetMagId() < 0) throw ETRVWDError(2041, IntToStr(SklepId));
      wsk->SetMagId(sklep->GetMagId());
      wsk->SetAktywny(true);
      nowy = true;
    } else {
      wsk->Wczytaj(dokId);
      if (wsk->GetTypDok() == 65) {
        TDmTRVListaDokumentowRozliczajacych* lista = wsk->GetRozliczajace();
        for (lista->Query->First(); !lista->Query->GetEof(); lista->Query->Next()) {
          // Settlements by inactive documents do not count as paid. The sum is rounded at each
          // step, which keeps binary remainders from piling up over a long list.
          if (lista->Query->FieldByName("Aktywny")->GetAsInteger() == 0) continue;
          rozliczono = Do2Miejsc(rozliczono + Do2Miejsc(lista->Query->FieldByName("Rozliczenie")->GetAsExtended()));
        }
      } else if (!dopuscInny) {
        if (wsk->GetTypDok() == 15 && wsk->GetOpcja4() != 0) throw ETRVWDError(2047, IntToStr(dokId));
        throw ETRVWDError(2040, IntToStr(dokId));
      } else {
        zmien = false;
      }
    }

    if (zmien) {
      wsk->SetData(GetData());
      wsk->SetDataDod(GetDataDod());
      wsk->SetDataPom(GetDataPom());
      wsk->SetKontrId(GetKontrId());
      wsk->SetNrDok(GetNrDok());
      // No texts and no lines: every computed amount is 0.
      wsk->WyczyscTeksty();
      wsk->GetPozycje()->OtworzPuste();
      wsk->GetPozycje()->PrzeliczDokument(false, nullptr, 0);
      wsk->SetRazem(0);
      wsk->SetDoZaplaty(GetDoZaplaty());
      // The amount is the shop's own payments plus what was settled at the head office: 40 and 25
      // give 65. Copying the shop's amount alone would wipe out the settlements.
      wsk->SetZaplacono(Do2Miejsc(GetZaplacono() + rozliczono));

      // One transaction spans the new document and its link in SklepDok. Without it a failure
      // between the two would leave a document that no replica points to, and the next call would
      // make another.
      TTRVTransakcja transakcja(Wykazy->Baza);
      const int id = wsk->Zapisz();
      if (nowy) {
        dokId = id;
        Wykazy->Baza->ExecSQL("update SklepDok set DokId = " + IntToStr(dokId) +
                              ", Zmiana = getdate()\r\n"
                              "where SklepId = " + IntToStr(SklepId) + " and SklepDokId = " + IntToStr(SklepElementId));
      }
      transakcja.Zatwierdz();
    }
    // The field is set after the commit, so a failed attempt leaves it as it was and can be
    // repeated.
    Query->FieldByName("DokId")->SetAsInteger(dokId);
  } catch (const std::exception& e) {
    throw ETRVWDError(2039, opis, &e);
  } catch (...) {
    throw ETRVWDError(2039, opis);
  }
  return dokId;
}

// Finds the shop replica of a head-office document and takes the first row if there are several.
// All four outputs start at -1, so a missing contractor or mapping stays -1 while the function
// still returns true. Without a replica it returns false, or throws error 2044 when one is
// required.
bool ZnajdzReplikeDokumentu(TDmTRVWDWykazy* wykazy, int& sklepId, int& sklepDokId, int& sklepKontrId, int& kontrId,
                            int dokId, bool wymagana) {
  sklepId = sklepDokId = sklepKontrId = kontrId = -1;
  {
    auto q = Zapytanie(wykazy->Baza);
    q->GetSQL()->SetText(
        "select SD.SklepId, SD.SklepDokId, SD.SklepKontrId, SK.KontrId\r\n"
        "from SklepDok SD left outer join SklepKontr SK on (SK.SklepId = SD.SklepId and SK.SklepKontrId = "
        "SD.SklepKontrId)\r\n"
        "where SD.DokId = " + IntToStr(dokId));
    q->Open();
    if (!q->GetIsEmpty()) {
      sklepId = q->FieldByName("SklepId")->GetAsInteger();
      sklepDokId = q->FieldByName("SklepDokId")->GetAsInteger();
      if (!q->FieldByName("SklepKontrId")->GetIsNull()) sklepKontrId = q->FieldByName("SklepKontrId")->GetAsInteger();
      if (!q->FieldByName("KontrId")->GetIsNull()) kontrId = q->FieldByName("KontrId")->GetAsInteger();
    }
  }
  if (sklepId == -1 || sklepDokId == -1) {
    if (wymagana) throw ETRVWDError(2044, IntToStr(dokId));
    return false;
  }
  return true;
}
