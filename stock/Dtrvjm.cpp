/*
 * Stores units of measure as rows of table JM and packs two facts, decimal places and kind of
 * sale, into the single Precyzja column. The getters and setters of the element go through
 * DekodujPrecyzje and ZakodujPrecyzje, so the packing is known only to that pair. Dodaj and Popraw
 * run PrzedZapisem first, then write the row and register the change; deletion is a free function
 * with its own transaction object. An adapter at the end lets the goods record use the element
 * through the TTRVJednostkaTowaru interface.
 */
#include "stock/Dtrvjm.h"

#include "context/Dwykazy.h"
#include "framework/Dtrvelem.h"
#include "framework/Utrvwder.h"
#include "goods/Dtrvtow.h"
#include "qx7data/Kmquery.h"
#include "stock/Ftrvfmjm.h"
#include "trvdb/Trvbaza.h"

#include <algorithm>

namespace {

constexpr int kTabelaZmian = 10;

}  // namespace

// The result tells whether the stored value was valid, while both outputs are set in either case.
// A stored -2 gives 2 places and kind 2, since a quarter (0.25) needs two decimals; 7 gives 3
// places and false, -5 gives 0 places and false.
bool DekodujPrecyzje(TMField* pole, int& miejsca, std::uint8_t& rodzaj) {
  rodzaj = 0;
  if (pole->GetIsNull()) {
    miejsca = 0;
    return false;
  }
  const int v = pole->GetAsInteger();
  if (v == -1 || v == -2) {
    miejsca = -v;
    rodzaj = static_cast<std::uint8_t>(-v);
    return true;
  }
  miejsca = std::clamp(v, 0, 3);
  return v >= 0 && v <= 3;
}

// For kinds 1 and 2 miejsca is ignored, because the code itself implies the places.
void ZakodujPrecyzje(TMField* pole, int miejsca, std::uint8_t rodzaj) {
  if (rodzaj == 1)
    pole->SetAsInteger(-1);
  else if (rodzaj == 2)
    pole->SetAsInteger(-2);
  else
    pole->SetAsInteger(std::clamp(miejsca, 0, 3));
}

AnsiString OpisZmianyJednostki(AnsiString nazwa, int precyzja) { return "'" + nazwa + "'/" + IntToStr(precyzja); }

TDmTRVJednostka::TDmTRVJednostka(TComponent* owner, TDmTRVWDWykazy* wykazy)
    : TDmTRVElementTabeli(owner, wykazy, "JM", "JMId", "JMId, Nazwa, Precyzja, Wersja") {
  Query->GetFields()->Add("JMId", mftInteger);
  pNazwa_ = Query->GetFields()->Add("Nazwa", mftString);
  pPrecyzja_ = Query->GetFields()->Add("Precyzja", mftInteger);
}

TFmTRVFormularzElementu* TDmTRVJednostka::UtworzFormularz() { return new TFmTRVFormularzJednostki(nullptr, this); }

AnsiString TDmTRVJednostka::GetNazwa() { return pNazwa_->GetAsString(); }

void TDmTRVJednostka::UstawNazwe(AnsiString nazwa) { pNazwa_->SetAsString(Trim(nazwa)); }

int TDmTRVJednostka::GetPrecyzja() {
  int miejsca;
  std::uint8_t rodzaj;
  DekodujPrecyzje(pPrecyzja_, miejsca, rodzaj);
  return miejsca;
}

// The kind is read back first and wins: a unit sold in halves stays at -1 whatever miejsca says.
void TDmTRVJednostka::UstawPrecyzje(int miejsca) {
  int stare;
  std::uint8_t rodzaj;
  DekodujPrecyzje(pPrecyzja_, stare, rodzaj);
  ZakodujPrecyzje(pPrecyzja_, miejsca, rodzaj);
}

std::uint8_t TDmTRVJednostka::GetRodzajSprzedazy() {
  int miejsca;
  std::uint8_t rodzaj;
  DekodujPrecyzje(pPrecyzja_, miejsca, rodzaj);
  return rodzaj;
}

// Going from quarters to plain sale keeps the two places that -2 decodes to, so the column changes
// from -2 to 2.
void TDmTRVJednostka::UstawRodzajSprzedazy(std::uint8_t rodzaj) {
  int miejsca;
  std::uint8_t stary;
  DekodujPrecyzje(pPrecyzja_, miejsca, stary);
  ZakodujPrecyzje(pPrecyzja_, miejsca, rodzaj);
}

void TDmTRVJednostka::Inicjuj(bool nowy, int id) {
  (void)id;
  if (!nowy) return;
  pNazwa_->SetAsString("");
  pPrecyzja_->SetAsInteger(0);
}

// True for a stored value such as 7, which PrzedZapisem would turn into 3 although nobody edited
// the field. NULL is tested separately because DekodujPrecyzje returns false for it too.
bool TDmTRVJednostka::ZmianyPozaRekordem() {
  int miejsca;
  std::uint8_t rodzaj;
  return !pPrecyzja_->GetIsNull() && !DekodujPrecyzje(pPrecyzja_, miejsca, rodzaj);
}

void TDmTRVJednostka::PrzedZapisem(int id) {
  // An out-of-range Precyzja is written back clamped; NULL, which reads as
  // 0 places, stays NULL.
  int miejsca;
  std::uint8_t rodzaj;
  if (!pPrecyzja_->GetIsNull() && !DekodujPrecyzje(pPrecyzja_, miejsca, rodzaj))
    ZakodujPrecyzje(pPrecyzja_, miejsca, rodzaj);
  if (Trim(GetNazwa()).empty()) throw ETRVWDError(2837);
  TKMQuery q;
  Wykazy->Baza->PowiazQuery(&q);
  AnsiString sql = "select JMId from JM where Nazwa = " + pNazwa_->ToStringSQL();
  // Without this condition a unit saved under its unchanged name would find its own row and fail
  // with 2838. Dodaj passes -1, as a new unit has no row to leave out.
  if (id >= 0) sql += " and JMId <> " + IntToStr(id);
  q.GetSQL()->SetText(sql);
  q.Open();
  if (!q.GetEof()) throw ETRVWDError(2838);
}

int TDmTRVJednostka::Dodaj() {
  PrzedZapisem(-1);
  TTRVBazaDanych* baza = Wykazy->Baza;
  baza->ExecSQL("insert into JM (Nazwa, Precyzja) values (" + pNazwa_->ToStringSQL() + ", " +
                pPrecyzja_->ToIntegerSQL() + ")");
  const int jmId = baza->PobierzAutoId();
  // The log text takes the raw column value, so a unit sold in quarters is logged with -2, not
  // with 2 places.
  baza->RejestrujZmiane(141, OpisZmianyJednostki(GetNazwa(), pPrecyzja_->GetAsInteger()), kTabelaZmian, jmId, -1,
                        "");
  return jmId;
}

void TDmTRVJednostka::Popraw(int id) {
  PrzedZapisem(id);
  TTRVBazaDanych* baza = Wykazy->Baza;
  baza->ExecSQL("update JM set Nazwa = " + pNazwa_->ToStringSQL() + ", Precyzja = " + pPrecyzja_->ToIntegerSQL() +
                " where JMId = " + IntToStr(id));
  baza->RejestrujZmiane(143, OpisZmianyJednostki(GetNazwa(), pPrecyzja_->GetAsInteger()), kTabelaZmian, id, -1, "");
}

void UsunJednostke(TTRVBazaDanych* baza, int jmId) {
  TTRVTransakcja transakcja(baza);
  auto q = OtworzZapytaniePrzewijane(baza, "select min(JMId) as MinJMId from Towar where JMId = " + IntToStr(jmId));
  // An aggregate without group by returns one row even when no goods match, so the NULL test, not
  // GetEof, is what shows that the unit is unused. The throw comes before the delete, leaving the
  // row in place.
  if (!q->GetEof() && !q->GetField(0)->GetIsNull()) throw ETRVWDError(2810);
  baza->ExecSQL("delete from JM where JMId = " + IntToStr(jmId));
  baza->RejestrujZmiane(142, "", kTabelaZmian, jmId, -1, "");
  transakcja.Zatwierdz();
}

namespace {

// Owns its unit element: jm_ is created with no owner, so the destructor has to free it. The
// pointer from Element is valid only as long as this object lives.
class TJednostkaTowaru : public TTRVJednostkaTowaru {
public:
  explicit TJednostkaTowaru(TDmTRVWDWykazy* wykazy) : jm_(CreateDataModule<TDmTRVJednostka>(nullptr, wykazy)) {}
  ~TJednostkaTowaru() override { FreeDataModule(jm_); }
  TDmTRVElement* Element() override { return jm_; }
  AnsiString GetNazwa() override { return jm_->GetNazwa(); }
  int GetPrecyzja() override { return jm_->GetPrecyzja(); }

private:
  TDmTRVJednostka* jm_;
};

}  // namespace

void ZainstalujJednostkiTowarow() {
  UstawFabrykeJednostek([](TDmTRVWDWykazy* wykazy) -> TTRVJednostkaTowaru* { return new TJednostkaTowaru(wykazy); });
}
