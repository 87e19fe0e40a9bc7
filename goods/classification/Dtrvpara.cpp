#include "goods/classification/Dtrvpara.h"

#include "goods/classification/Ftrvfmpa.h"
#include "goods/classification/Utrvodwl.h"

#include "context/Dwykazy.h"
#include "framework/Utrvwder.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Txtools.h"
#include "qx7tools/Velcont.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/Finally.h"
#include "vcl/core/Utf8.h"

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

namespace {

constexpr int DlugoscTekstu = 40;
constexpr int MaksWSql = 255;

}  // namespace

TDmTRVParametr::TDmTRVParametr(TComponent* owner, TDmTRVWDWykazy* wykazy)
    : TDmTRVElementTabeli(owner, wykazy, "Parametr", "ParId") {
  FParId = Query->GetFields()->Add("ParId", mftInteger);
  FNazwa = Query->GetFields()->Add("Nazwa", mftString);
  FTypPar = Query->GetFields()->Add("TypPar", mftInteger);
  FWartMin = Query->GetFields()->Add("WartMin", mftInteger);
  FWartMax = Query->GetFields()->Add("WartMax", mftInteger);
  QWartosci = new TKMQuery(this);
  QWartosci->SetCachedUpdates(true);
  QWartosci->GetFields()->Add("Wartosc", mftInteger);
  QWartosci->GetFields()->Add("Tekst", mftString);
}

TFmTRVFormularzElementu* TDmTRVParametr::UtworzFormularz() { return new TFmTRVFormularzParametru(nullptr, this); }

AnsiString TDmTRVParametr::GetNazwa() { return FNazwa->GetAsString(); }
void TDmTRVParametr::UstawNazwe(const AnsiString& nazwa) { FNazwa->SetAsString(Trim(nazwa)); }
bool TDmTRVParametr::CzyZakres() { return FTypPar->GetAsInteger() != 0; }
void TDmTRVParametr::UstawZakres(bool zakres) { FTypPar->SetAsInteger(zakres ? 1 : 0); }
int TDmTRVParametr::GetWartMin() { return FWartMin->GetAsInteger(); }
int TDmTRVParametr::GetWartMax() { return FWartMax->GetAsInteger(); }

void TDmTRVParametr::UstawWartMin(int w) {
  FWartMin->SetAsInteger(w);
  if (GetWartMax() < w) FWartMax->SetAsInteger(w);
}

void TDmTRVParametr::UstawWartMax(int w) {
  FWartMax->SetAsInteger(w);
  if (GetWartMin() > w) FWartMin->SetAsInteger(w);
}

// ------------------------------------------------------------ list values

int TDmTRVParametr::IleWartosci() {
  if (CzyZakres() || !QWartosci->GetActive()) return 0;
  return QWartosci->GetCount();
}

bool TDmTRVParametr::WRzedzie(int i) {
  if (!QWartosci->GetActive() || i < 0 || i >= QWartosci->GetCount()) return false;
  QWartosci->SetPosition(i);
  return true;
}

int TDmTRVParametr::GetWartosc(int i) {
  return WRzedzie(i) ? QWartosci->FieldByName("Wartosc")->GetAsInteger() : 0;
}

AnsiString TDmTRVParametr::GetTekstWartosci(int i) {
  return WRzedzie(i) ? QWartosci->FieldByName("Tekst")->GetAsString() : AnsiString();
}

int TDmTRVParametr::ZnajdzWartosc(AnsiString& tekst, int wartosc) {
  tekst = "";
  if (!QWartosci->GetActive()) return -1;
  for (int i = 0; i < QWartosci->GetCount(); ++i)
    if (GetWartosc(i) == wartosc) {
      tekst = Trim(GetTekstWartosci(i));
      return i;
    }
  return -1;
}

void TDmTRVParametr::UstawWartosc(int i, int wartosc) {
  if (!WRzedzie(i)) return;
  for (int j = 0; j < QWartosci->GetCount(); ++j)
    if (j != i && GetWartosc(j) == wartosc) throw ETRVWDError(2871);
  WRzedzie(i);
  QWartosci->FieldByName("Wartosc")->SetAsInteger(wartosc);
}

void TDmTRVParametr::UstawTekstWartosci(int i, const AnsiString& tekst) {
  if (!WRzedzie(i)) return;
  const AnsiString szukany = AnsiUpperCase(PrzytnijTekst(tekst));
  for (int j = 0; j < QWartosci->GetCount(); ++j)
    if (j != i && AnsiUpperCase(Trim(GetTekstWartosci(j))) == szukany) throw ETRVWDError(2872);
  WRzedzie(i);
  QWartosci->FieldByName("Tekst")->SetAsString(tekst);
}

void TDmTRVParametr::DodajWartosc(const AnsiString& tekst) {
  if (CzyZakres() || !QWartosci->GetActive()) return;
  TVelSetOfIntegers uzyte(100);
  GetWartosci(&uzyte);
  const std::set<int>& gdzieIndziej = NumeryUzyteGdzieIndziej();
  int wolna = 0;
  while (uzyte.Contains(wolna) || gdzieIndziej.count(wolna)) ++wolna;
  QWartosci->Append();
  QWartosci->FieldByName("Wartosc")->SetAsInteger(wolna);
  QWartosci->FieldByName("Tekst")->SetAsString(PrzytnijTekst(tekst));
}

const std::set<int>& TDmTRVParametr::NumeryUzyteGdzieIndziej() {
  if (!NumeryUzyte) {
    std::set<int> numery;
    if (!CzyNowy()) {
      const AnsiString id = IntToStr(GetId());
      auto q = OtworzZapytanie(Wykazy->Baza, "select Wartosc from TowWartosc where ParId = " + id +
                                                 "\r\nunion select WartDom from KatParam where ParId = " + id +
                                                 "\r\nunion select Wartosc from GrWartosc where ParId = " + id);
      for (q->First(); !q->GetEof(); q->Next())
        if (!q->GetField(0)->GetIsNull()) numery.insert(q->GetField(0)->GetAsInteger());
    }
    NumeryUzyte = std::move(numery);
  }
  return *NumeryUzyte;
}

void TDmTRVParametr::UsunWartosc(int i) {
  if (WRzedzie(i)) QWartosci->Delete();
}

void TDmTRVParametr::ZamienWartosci(int i, int j) {
  if (i == j || !WRzedzie(j) || !WRzedzie(i)) return;
  QWartosci->Exchange(j);
}

AnsiString TDmTRVParametr::PrzytnijTekst(const AnsiString& tekst) { return ObetnijTekst(tekst, DlugoscTekstu); }

void TDmTRVParametr::GetWartosci(TVelSetOfIntegers* zbior) {
  zbior->Clear();
  if (!QWartosci->GetActive()) return;
  for (int i = 0; i < QWartosci->GetCount(); ++i) zbior->Add(GetWartosc(i));
}

// ------------------------------------------------------------ checks

bool TDmTRVParametr::CzyNazwaZajeta(int& parId, const AnsiString& nazwa, int pomijanyParId) {
  AnsiString sql = "select ParId from Parametr\r\nwhere Nazwa = " + TxTools::ToDBField(Trim(nazwa), -1);
  if (pomijanyParId >= 0) sql += "\r\nand ParId <> " + IntToStr(pomijanyParId);
  auto q = OtworzZapytanie(Wykazy->Baza, sql);
  q->First();
  parId = q->GetEof() ? -1 : q->GetField(0)->GetAsInteger();
  return parId >= 0;
}

int TDmTRVParametr::PobierzWartosciDomyslne(TVelIntegerIndex* wartosci) {
  wartosci->Clear();
  if (CzyNowy()) return 0;
  auto q = OtworzZapytanie(Wykazy->Baza, "select KatId, WartDom from KatParam where ParId = " + IntToStr(GetId()));
  for (q->First(); !q->GetEof(); q->Next()) wartosci->Add(q->GetField(0)->GetAsInteger(), q->GetField(1)->GetAsInteger());
  return wartosci->GetCount();
}

bool TDmTRVParametr::ZnajdzWartoscNiedozwolona(int& towId, int& wartosc) {
  towId = -1;
  wartosc = 0;
  if (CzyNowy()) return false;
  TVelIntegerIndex kategorie(100);
  PobierzWartosciDomyslne(&kategorie);
  TVelSetOfIntegers dozwolone(100);
  const bool zakres = CzyZakres();
  if (!zakres) GetWartosci(&dozwolone);
  AnsiString sql =
      "select Wartosc, TowId,\r\n (select KatId from Towar where TowId = TowWartosc.TowId) as KatId\r\n"
      "from TowWartosc\r\nwhere ParId = " +
      IntToStr(GetId());
  if (zakres) {
    sql += "\r\nand   (Wartosc < " + IntToStr(GetWartMin()) + " or Wartosc > " + IntToStr(GetWartMax()) + ")";
  } else if (dozwolone.GetCount() > 0) {
    TVelSetOfIntegers wSql(MaksWSql);
    for (int i = 0; i < std::min(MaksWSql, dozwolone.GetCount()); ++i) wSql.Add(dozwolone.GetValues(i));
    sql += "\r\nand   Wartosc not in (\r\n" + ListaIdowNaTekst(&wSql, 1, 16) + ")";
  }
  auto q = OtworzZapytanie(Wykazy->Baza, sql);
  for (q->First(); !q->GetEof(); q->Next()) {
    TMField* kat = q->FieldByName("KatId");
    if (kat->GetIsNull() || !kategorie.Contains(kat->GetAsInteger())) continue;
    const int w = q->FieldByName("Wartosc")->GetAsInteger();
    if (!zakres && dozwolone.Contains(w)) continue;
    towId = q->FieldByName("TowId")->GetAsInteger();
    wartosc = w;
    return true;
  }
  return false;
}

void TDmTRVParametr::NormalizujWarunek(TVelSetOfIntegers* warunek) {
  if (CzyZakres()) {
    int od = GetWartMin(), doW = GetWartMax();
    if (warunek->GetCount() > 0) {
      od = warunek->GetValues(0);
      doW = warunek->GetValues(warunek->GetCount() - 1);
    }
    od = std::max(od, GetWartMin());
    doW = std::min(doW, GetWartMax());
    warunek->Clear();
    if (od <= doW) {
      warunek->Add(od);
      warunek->Add(doW);
    }
    return;
  }
  TVelSetOfIntegers wartosci(100);
  GetWartosci(&wartosci);
  for (int i = warunek->GetCount() - 1; i >= 0; --i)
    if (!wartosci.Contains(warunek->GetValues(i))) warunek->Remove(warunek->GetValues(i));
}

// ------------------------------------------------------------ load and save

void TDmTRVParametr::Wyczysc() {
  QWartosci->Close();
  NumeryUzyte.reset();
  wartosciOdczytane_.Wyczysc();
}

void TDmTRVParametr::Inicjuj(bool nowy, int id) {
  QWartosci->Close();
  NumeryUzyte.reset();
  wartosciOdczytane_.Wyczysc();
  if (nowy) {
    UstawNazwe("");
    UstawZakres(false);
    FWartMin->SetAsInteger(0);
    FWartMax->SetAsInteger(0);
  }
  const bool pusta = nowy || CzyZakres();
  QWartosci->SetOpenEmpty(pusta);
  if (pusta)
    QWartosci->GetSQL()->Clear();
  else
    QWartosci->GetSQL()->SetText("select Wartosc, Tekst from ParWartosc\r\nwhere ParId = " + IntToStr(id) +
                                 "\r\norder by KolejnoscListy");
  Wykazy->Baza->PowiazQuery(QWartosci);
  QWartosci->Open();
  wartosciOdczytane_.Przyjmij(WierszeWartosci());
}

void TDmTRVParametr::SprawdzPrzedZapisem(int pomijanyParId) {
  if (Trim(GetNazwa()).empty()) throw ETRVWDError(2873);
  int inny = -1;
  if (CzyNazwaZajeta(inny, GetNazwa(), pomijanyParId)) throw ETRVWDError(2874, IntToStr(inny));
  if (!CzyZakres() && IleWartosci() == 0) throw ETRVWDError(2875);
  if (GetWartMax() < GetWartMin()) FWartMax->SetAsInteger(GetWartMin());
}

TTRVWierszePodzbioru TDmTRVParametr::WierszeWartosci() {
  TTRVWierszePodzbioru wiersze;
  if (!QWartosci->GetActive() || CzyZakres()) return wiersze;
  QWartosci->BeginScrollUpdate();
  Finally koniec{[this] { QWartosci->EndScrollUpdate(); }};
  int pozycja = 0;
  for (int i = 0; i < QWartosci->GetCount(); ++i) {
    const AnsiString w = IntToStr(GetWartosc(i));
    if (wiersze.count("Wartosc = " + w)) continue;
    wiersze["Wartosc = " + w] = w + ", " + IntToStr(++pozycja) + ", " + TxTools::ToDBField(GetTekstWartosci(i), -1);
  }
  return wiersze;
}

void TDmTRVParametr::WstawWartosci(int parId, bool nowy) {
  wartosciOdczytane_.Zapisz(Wykazy->Baza, parId, WierszeWartosci(), nowy);
}

void TDmTRVParametr::PoZapisaniu() {
  TDmTRVElementTabeli::PoZapisaniu();
  wartosciOdczytane_.Przyjmij(WierszeWartosci());
}

int TDmTRVParametr::Dodaj() {
  SprawdzPrzedZapisem(-1);
  Wykazy->Baza->ExecSQL("insert into Parametr (Nazwa, TypPar, WartMin, WartMax)\r\nvalues (" +
                        TxTools::ToDBField(Trim(GetNazwa()), -1) + ", " + IntToStr(CzyZakres() ? 1 : 0) + ", " +
                        IntToStr(GetWartMin()) + ", " + IntToStr(GetWartMax()) + ")");
  const int id = Wykazy->Baza->PobierzAutoId();
  WstawWartosci(id, true);
  ZarejestrujZmianeKategorii(Wykazy->Baza);
  return id;
}

void TDmTRVParametr::PoprawWartosciDomyslne(int parId) {
  struct Wiersz {
    int katId, wartDom;
  };
  std::vector<Wiersz> wiersze;
  {
    auto q = OtworzZapytanie(Wykazy->Baza, "select KatId, WartDom from KatParam where ParId = " + IntToStr(parId));
    for (q->First(); !q->GetEof(); q->Next())
      wiersze.push_back({q->GetField(0)->GetAsInteger(), q->GetField(1)->GetAsInteger()});
  }
  TVelSetOfIntegers wartosci(100);
  if (!CzyZakres()) GetWartosci(&wartosci);
  for (const Wiersz& w : wiersze) {
    int nowa = w.wartDom;
    if (CzyZakres())
      nowa = std::clamp(w.wartDom, GetWartMin(), GetWartMax());
    else if (!wartosci.Contains(w.wartDom) && wartosci.GetCount() > 0)
      nowa = wartosci.GetValues(0);
    if (nowa == w.wartDom) continue;
    Wykazy->Baza->ExecSQL("update KatParam set WartDom = " + IntToStr(nowa) + "\r\nwhere KatId = " +
                          IntToStr(w.katId) + "\r\nand   ParId = " + IntToStr(parId));
  }
}

bool TDmTRVParametr::ZmianyPozaRekordem() { return WartosciZmienione(); }

bool TDmTRVParametr::WartosciZmienione() { return WierszeWartosci() != wartosciOdczytane_.GetWczytane(); }

void TDmTRVParametr::Popraw(int id) {
  SprawdzPrzedZapisem(id);
  Wykazy->Baza->ExecSQL("update Parametr set\r\n Nazwa = " + TxTools::ToDBField(Trim(GetNazwa()), -1) +
                        ",\r\n TypPar = " + IntToStr(CzyZakres() ? 1 : 0) + ",\r\n WartMin = " +
                        IntToStr(GetWartMin()) + ",\r\n WartMax = " + IntToStr(GetWartMax()) +
                        "\r\nwhere ParId = " + IntToStr(id));
  if (WartosciZmienione()) WstawWartosci(id, false);
  PoprawWartosciDomyslne(id);
  ZarejestrujZmianeKategorii(Wykazy->Baza);
}

// ------------------------------------------------------------ free functions

namespace {

AnsiString KategorieParametru(int parId) {
  return "select KP.KatId, K.Nazwa from KatParam KP, Kategoria K\r\nwhere KP.KatId = K.KatId\r\nand   KP.ParId = " +
         IntToStr(parId);
}

}  // namespace

bool ZnajdzKategorieParametru(TTRVBazaDanych* baza, int parId, int& katId, AnsiString& nazwa) {
  return PierwszeOdwolanie(baza, KategorieParametru(parId), katId, nazwa);
}

void UsunParametr(TTRVBazaDanych* baza, int parId) {
  TTRVTransakcja transakcja(baza);
  OdmowGdyOdwolanie(baza, 2876, KategorieParametru(parId));
  const AnsiString id = IntToStr(parId);
  for (const char* tabela : {"TowWartosc", "GrWartosc", "ParWartosc", "Parametr"})
    baza->ExecSQL(AnsiString("delete from ") + tabela + " where ParId = " + id);
  ZarejestrujZmianeKategorii(baza);
  transakcja.Zatwierdz();
}
