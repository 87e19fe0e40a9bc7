#include "framework/Dtrvelem.h"

#include "qx7tools/Mcleanup.h"
#include "framework/Utrvkram.h"
#include "framework/Ftrvform.h"
#include "framework/Utrvwder.h"
#include "qx7data/Kmquery.h"
#include "qx7data/Mfield.h"
#include "trvdb/Trvbaza.h"
#include "trvdb/Trvexcep.h"
#include "vcl/core/SysUtils.h"

#include <memory>

TDmTRVElement::TDmTRVElement(TComponent* owner, TDmTRVWDWykazy* wykazy) : TDmTRVWDBase(owner), Wykazy(wykazy) {
  Query = new TKMQuery(this);
  Query->SetName("Query");
  Query->SetCachedUpdates(true);
  ZachowujWartosc(wersja_);
}

TDmTRVElement::~TDmTRVElement() {
  if (Query) Query->Close();
}

void TDmTRVElement::AfterConstruction() {
  Nowy();
  TDmTRVWDBase::AfterConstruction();
}

void TDmTRVElement::BeforeDestruction() {
  Wyczysc();
  Query->Close();
  TDmTRVWDBase::BeforeDestruction();
}

AnsiString TDmTRVElement::NazwaPolaId() {
  AnsiString nazwa;
  GetNazwePolaId(nazwa);
  return nazwa;
}

int TDmTRVElement::GetId() {
  TMField* pole = Query->FieldByName(NazwaPolaId());
  return pole->GetIsNull() ? -1 : pole->GetAsInteger();
}

bool TDmTRVElement::CzyZmieniony() { return Query->GetUpdatesPending(); }

bool TDmTRVElement::CzyNowy() { return Query->FieldByName(NazwaPolaId())->GetIsNull(); }

bool TDmTRVElement::CzyDoZapisu() { return CzyNowy() || CzyZmieniony(); }

bool TDmTRVElement::Edytuj() {
  std::unique_ptr<TFmTRVFormularzElementu> formularz(UtworzFormularz());
  // An element without a form of its own cannot be edited.
  if (!formularz) throw ETRVWDError(WD2029_BrakImplementacji, ClassName(), nullptr);
  formularz->WczytajUstawienia();
  formularz->OdswiezKontrolki();
  const TModalResult wynik = formularz->ShowModal();
  formularz->ZapiszUstawienia();
  return wynik == mrOk;
}

void TDmTRVElement::PrzygotujOdczytKopii() { throw ETRVWDError(WD2032_BrakReplikacji); }

void TDmTRVElement::Przygotuj(bool pusty) {
  // A record read anew forgets what a pending transaction would mark.
  poZapisie_.Ustaw(nullptr, {});
  stanPrzedTransakcja_.clear();
  Wyczysc();
  Query->Close();
  KontekstRamy(Wykazy)->BazaKontekstu()->PowiazQuery(Query);
  Query->SetOpenEmpty(pusty);
}

long long TDmTRVElement::CzytajWersje(int id) {
  const AnsiString tabela = TabelaWersji();
  if (tabela.empty() || id < 0) return -1;
  auto q = OtworzZapytanie(KontekstRamy(Wykazy)->BazaKontekstu(),
                           "select Wersja from " + tabela + " where " + NazwaPolaId() + " = " + IntToStr(id));
  return q->GetIsEmpty() ? -1 : static_cast<long long>(q->GetField(0)->GetAsFloat());
}

void TDmTRVElement::PrzyjmijZapisanaWersje() {
  if (!CzyNowy() && !CzyKopiaZeSklepu()) wersja_ = CzytajWersje(GetId());
}

void TDmTRVElement::SprawdzAktualnosc(int id) {
  if (TabelaWersji().empty()) return;
  const long long zapisana = CzytajWersje(id);
  // A record deleted meanwhile is missing, as the update would find it.
  if (zapisana < 0) throw ETRVWDError(WD2001_BrakObiektu);
  if (zapisana != wersja_) throw ETRVBladBazy(ETRVBladBazy::KonfliktZapisu);
}

bool TDmTRVElement::CzyCosZmieniono() {
  if (!Query->GetActive() || Query->GetCount() != 1) return true;
  for (int i = 0; i < Query->GetFieldCount(); ++i) {
    const TMField* pole = Query->GetField(i);
    if (!(pole->GetValue() == pole->GetPreviousValue())) return true;
  }
  return ZmianyPozaRekordem();
}

void TDmTRVElement::Nowy() {
  wersja_ = -1;
  SklepId = -1;
  SklepElementId = -1;
  Przygotuj(true);
  Query->Open();
  Query->Append();
  Inicjuj(true, -1);
}

void TDmTRVElement::Wczytaj(int id) {
  Przygotuj(false);
  SklepId = -1;
  SklepElementId = -1;
  try {
    PrzygotujOdczyt(id);
    Query->Open();
    if (Query->GetIsEmpty()) throw ETRVWDError(WD2001_BrakObiektu);
    // The version comes in the record's own row, read with it; a versioned
    // element whose read leaves it out has none and every save is refused.
    TMField* wersja = TabelaWersji().empty() ? nullptr : Query->FindField("Wersja");
    wersja_ = wersja && !wersja->GetIsNull() ? static_cast<long long>(wersja->GetAsFloat()) : -1;
    Inicjuj(false, id);
  } catch (...) {
    // The load's error is the one shown; a failing Nowy is added to it.
    CleanUpAndRethrow([this] { Nowy(); });
  }
}

void TDmTRVElement::WczytajKopie(int sklepId, int sklepElementId, bool jakoNowy) {
  Przygotuj(false);
  wersja_ = -1;
  SklepId = sklepId;
  SklepElementId = sklepElementId;
  try {
    if (sklepId < 0 || sklepElementId < 0) throw ETRVWDError(WD2034_ZlyIdSklepu);
    PrzygotujOdczytKopii();
    Query->Open();
    if (Query->GetIsEmpty()) throw ETRVWDError(WD2031_BrakKopii);
    PoOdczycieKopii(jakoNowy);
    if (jakoNowy) {
      SklepId = -1;
      SklepElementId = -1;
      Query->FieldByName(NazwaPolaId())->SetNull();
    }
  } catch (...) {
    CleanUpAndRethrow([this] { Nowy(); });
  }
}

std::vector<std::function<void()>> TDmTRVElement::KopiaStanu() {
  std::vector<std::function<void()>> kopia;
  kopia.reserve(stany_.size());
  for (const TTRVKopiaStanu& zachowaj : stany_) kopia.push_back(zachowaj());
  return kopia;
}

void TDmTRVElement::Przywroc(const std::vector<std::function<void()>>& kopia) {
  for (auto it = kopia.rbegin(); it != kopia.rend(); ++it) (*it)();
}

int TDmTRVElement::Zapisz() {
  if (CzyKopiaZeSklepu()) throw ETRVWDError(WD2033_ModyfikacjaKopii);
  TTRVBazaDanych* baza = KontekstRamy(Wykazy)->BazaKontekstu();
  // Opens a transaction only when none is open; only the opener commits, and
  // rolls back when anything below fails, the commit included.
  TTRVTransakcja transakcja(baza);
  const bool bylNowy = CzyNowy();
  // The state as this save finds it; the first save of a transaction finds
  // it as the transaction did, which its rollback puts back.
  std::vector<std::function<void()>> przedZapisem = KopiaStanu();
  if (!poZapisie_.GetOczekuje()) {
    stanPrzedTransakcja_ = przedZapisem;
    nowyPrzedTransakcja_ = bylNowy;
  }
  // A record that reads as loaded is not written: no statement, no change
  // log, its version stays (and stays the one read, so a later change is
  // still checked against the row as loaded).
  int id = -1;
  try {
    const bool zapisuje = bylNowy || CzyCosZmieniono();
    if (bylNowy) {
      id = Dodaj();
      Query->FieldByName(NazwaPolaId())->SetAsInteger(id);
    } else {
      id = GetId();
      if (zapisuje) {
        SprawdzAktualnosc(id);
        Popraw(id);
      }
    }
    // The version this save leaves: a further save in the same transaction
    // checks against it.
    if (zapisuje) wersja_ = CzytajWersje(id);
  } catch (...) {
    // What this save marked as stored goes back; the end of the transaction
    // decides about what earlier saves in it marked.
    CleanUpAndRethrow([&] {
      Przywroc(przedZapisem);
      if (bylNowy) Query->FieldByName(NazwaPolaId())->SetNull();
    });
  }
  // Saved only when the outermost transaction holds: inside a caller's
  // transaction that may yet roll back, and a retry must write the changes
  // again.
  poZapisie_.Ustaw(
      baza,
      [this] {
        stanPrzedTransakcja_.clear();
        PoZapisaniu();
      },
      [this] {
        const std::vector<std::function<void()>> kopia = std::move(stanPrzedTransakcja_);
        stanPrzedTransakcja_.clear();
        Przywroc(kopia);
        if (nowyPrzedTransakcja_) Query->FieldByName(NazwaPolaId())->SetNull();
        PoWycofaniu();
      });
  transakcja.Zatwierdz();
  return id;
}

void TDmTRVElement::PoZapisaniu() {
  if (Query->GetActive()) Query->CommitUpdates();
}

namespace {

std::unique_ptr<TKMQuery> Otworz(TTRVBazaDanych* baza, const AnsiString& sql, bool tylkoWPrzod) {
  auto q = std::make_unique<TKMQuery>();
  baza->PowiazQuery(q.get());
  if (tylkoWPrzod) q->SetForwardOnly(true);
  q->GetSQL()->SetText(sql);
  q->Open();
  return q;
}

}  // namespace

std::unique_ptr<TKMQuery> OtworzZapytanie(TTRVBazaDanych* baza, const AnsiString& sql) {
  return Otworz(baza, sql, true);
}

std::unique_ptr<TKMQuery> OtworzZapytaniePrzewijane(TTRVBazaDanych* baza, const AnsiString& sql) {
  return Otworz(baza, sql, false);
}
