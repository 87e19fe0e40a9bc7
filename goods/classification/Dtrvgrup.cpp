/*
 * Holds one goods filter: a GrupaTow row, its parameter conditions in QWartosci, and the chosen
 * categories or the "no category" flag. Inicjuj loads these and remembers them, edits happen in
 * memory, and Dodaj or Popraw write them, with Popraw leaving out the parts that did not change.
 * PoZapisaniu and PoWycofaniu then move or keep the remembered state, so they belong after each
 * save. WyznaczTowary turns the conditions into the set of goods to be left out, and OpisFiltru
 * turns the filter into a sentence for the user. Many methods walk QWartosci by position and leave
 * it on another row.
 */
#include "goods/classification/Dtrvgrup.h"

#include "context/Dwykazy.h"
#include "framework/Utrvwder.h"
#include "goods/classification/Dtrvkatg.h"
#include "goods/classification/Ftrvfmgr.h"
#include "goods/classification/Dtrvlipa.h"
#include "goods/classification/Dtrvpara.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Txtools.h"
#include "trvdb/Trvbaza.h"
#include "trvdb/Trvbuft.h"
#include "vcl/core/Classes.h"
#include "vcl/core/Finally.h"
#include "vcl/core/SysUtils.h"

#include <memory>

namespace {

// The Zasob rows of a filter carry this Tabela and the filter's GrId as Id.
constexpr int TabelaFiltrow = 1011;
constexpr int KategoriiWWierszu = 25;
// From this many parameters on, WyznaczTowary leaves the list of ids out of its SQL and sorts the
// rows out itself.
constexpr int MaksWSql = 255;

// An integer of the text; def when it is none.
int LiczbaLub(const AnsiString& tekst, int def) {
  // The default is returned explicitly on failure, so it does not matter what the conversion left
  // in w.
  int w = def;
  return TryStrToInt(Trim(tekst), w) ? w : def;
}

// A condition row of the filter, by parameter and value.
void DodajWarunek(TTRVWierszePodzbioru& wiersze, int parId, int wartosc) {
  // The key is the SQL condition that finds the row and the value is the list to insert: parameter
  // 7 with value 3 gives "ParId = 7 and Wartosc = 3" and "7, 3". The same pair added twice lands
  // on one key.
  wiersze["ParId = " + IntToStr(parId) + " and Wartosc = " + IntToStr(wartosc)] =
      IntToStr(parId) + ", " + IntToStr(wartosc);
}

}  // namespace

bool TGrpParNode::Spelnia(int wartosc) const {
  // Both ends of a range belong to it: with Od 10 and Do 20, the values 10 and 20 pass.
  return CzyZakres ? Od <= wartosc && wartosc <= Do : Wartosci.Contains(wartosc);
}

TDmTRVGrupa::TDmTRVGrupa(TComponent* owner, TDmTRVWDWykazy* wykazy)
    : TDmTRVElementTabeli(owner, wykazy, "GrupaTow", "GrId") {
  FGrId = Query->GetFields()->Add("GrId", mftInteger);
  FNazwa = Query->GetFields()->Add("Nazwa", mftString);
  FOpis = Query->GetFields()->Add("Opis", mftString);
  QWartosci = new TKMQuery(this);
  // Edits of the conditions stay in this query. The rows are written by ZapiszWarunki, and
  // PoZapisaniu then accepts the pending edits.
  QWartosci->SetCachedUpdates(true);
  QWartosci->GetFields()->Add("ParId", mftInteger);
  QWartosci->GetFields()->Add("Wartosc", mftInteger);
}

AnsiString TDmTRVGrupa::GetNazwa() { return FNazwa->GetAsString(); }
void TDmTRVGrupa::UstawNazwe(const AnsiString& nazwa) { FNazwa->SetAsString(Trim(nazwa)); }
AnsiString TDmTRVGrupa::GetOpis() { return FOpis->GetAsString(); }
void TDmTRVGrupa::UstawOpis(const AnsiString& opis) {
  // No description stays NULL.
  if (FOpis->GetIsNull() && Trim(opis).empty()) return;
  FOpis->SetAsString(Trim(opis));
}

// ------------------------------------------------------------ categories

int TDmTRVGrupa::GetKategoria(int i) {
  return i < 0 || i >= Kategorie.GetCount() ? -1 : Kategorie.GetValues(i);
}

void TDmTRVGrupa::GetKategorie(TVelSetOfIntegers* zbior) { zbior->CopySet(&Kategorie); }

void TDmTRVGrupa::UstawKategorie(TVelSetOfIntegers* zbior) {
  Kategorie.CopySet(zbior);
  // Ids of categories that no longer exist are dropped at once, so the set may come out smaller
  // than the one passed in.
  UsunNieistniejaceKategorie();
}

void TDmTRVGrupa::UsunNieistniejaceKategorie() {
  if (Kategorie.GetCount() == 0) return;
  TVelSetOfIntegers istniejace(100);
  auto q = OtworzZapytanie(Wykazy->Baza, "select KatId from Kategoria order by KatId");
  for (q->First(); !q->GetEof(); q->Next()) istniejace.Add(q->GetField(0)->GetAsInteger());
  // Runs from the end because Delete shifts the later elements down.
  for (int i = Kategorie.GetCount() - 1; i >= 0; --i)
    if (!istniejace.Contains(Kategorie.GetValues(i))) Kategorie.Delete(i);
}

// ------------------------------------------------------------ conditions

int TDmTRVGrupa::GetParametry(TVelSetOfIntegers* parIdy) {
  parIdy->Clear();
  if (QWartosci->GetActive())
    for (int i = 0; i < QWartosci->GetCount(); ++i) {
      QWartosci->SetPosition(i);
      // parIdy is a set, so a parameter with several values is counted once.
      parIdy->Add(QWartosci->FieldByName("ParId")->GetAsInteger());
    }
  return parIdy->GetCount();
}

int TDmTRVGrupa::GetWarunek(TVelSetOfIntegers* wartosci, int parId) {
  wartosci->Clear();
  if (QWartosci->GetActive())
    for (int i = 0; i < QWartosci->GetCount(); ++i) {
      QWartosci->SetPosition(i);
      if (QWartosci->FieldByName("ParId")->GetAsInteger() == parId)
        wartosci->Add(QWartosci->FieldByName("Wartosc")->GetAsInteger());
    }
  return wartosci->GetCount();
}

// Replaces the whole condition of one parameter; an empty set removes it. Other parameters keep
// their rows.
void TDmTRVGrupa::UstawWarunek(TVelSetOfIntegers* wartosci, int parId) {
  // From the last row back, so a deleted row does not make the loop step over the next one.
  for (int i = QWartosci->GetCount() - 1; i >= 0; --i) {
    QWartosci->SetPosition(i);
    if (QWartosci->FieldByName("ParId")->GetAsInteger() == parId) QWartosci->Delete();
  }
  for (int i = 0; i < wartosci->GetCount(); ++i) {
    QWartosci->Append();
    QWartosci->FieldByName("ParId")->SetAsInteger(parId);
    QWartosci->FieldByName("Wartosc")->SetAsInteger(wartosci->GetValues(i));
  }
}

void TDmTRVGrupa::UsunWarunkiSpoza(TVelSetOfIntegers* parIdy) {
  for (int i = QWartosci->GetCount() - 1; i >= 0; --i) {
    QWartosci->SetPosition(i);
    if (!parIdy->Contains(QWartosci->FieldByName("ParId")->GetAsInteger())) QWartosci->Delete();
  }
}

void TDmTRVGrupa::WyczyscWarunki() {
  for (int i = QWartosci->GetCount() - 1; i >= 0; --i) {
    QWartosci->SetPosition(i);
    QWartosci->Delete();
  }
}

bool TDmTRVGrupa::CzyWarunkiParametrow() { return QWartosci->GetActive() && QWartosci->GetCount() > 0; }

bool TDmTRVGrupa::CzyWarunkiWsrodParametrow(TVelSetOfIntegers* parIdy) {
  // Saves walking the rows when there is nothing to look for.
  if (parIdy->GetCount() == 0) return false;
  TVelSetOfIntegers zWarunkami(100);
  GetParametry(&zWarunkami);
  for (int i = 0; i < zWarunkami.GetCount(); ++i)
    if (parIdy->Contains(zWarunkami.GetValues(i))) return true;
  return false;
}

// ------------------------------------------------------------ copy

void TDmTRVGrupa::KopiujZ(TDmTRVGrupa* wzor) {
  Nowy();
  Query->CopyFieldValuesByName(wzor->Query);
  TKMQuery* z = wzor->QWartosci;
  if (z->GetActive())
    for (int i = 0; i < z->GetCount(); ++i) {
      z->SetPosition(i);
      QWartosci->Append();
      QWartosci->FieldByName("ParId")->SetAsInteger(z->FieldByName("ParId")->GetAsInteger());
      QWartosci->FieldByName("Wartosc")->SetAsInteger(z->FieldByName("Wartosc")->GetAsInteger());
    }
  TowaryBezKategorii = wzor->TowaryBezKategorii;
  // The flag and a choice of categories exclude each other, so the categories are copied only
  // without the flag.
  if (TowaryBezKategorii)
    Kategorie.Clear();
  else
    Kategorie.CopySet(&wzor->Kategorie);
}

// ------------------------------------------------------------ resolution

void TDmTRVGrupa::DodajWezelWarunku(TGrpParNodes& wezly, TDmTRVParametr* parametr, TDmTRVGrupa* filtr) {
  const int parId = parametr->GetId();
  // One node per parameter. A second one would have its own Zgodne, and goods accepted in the
  // first would be missing there.
  if (ZnajdzWezelWarunku(wezly, parId)) return;
  TVelSetOfIntegers wartosci(100);
  if (filtr->GetWarunek(&wartosci, parId) == 0) return;
  parametr->NormalizujWarunek(&wartosci);
  // Normalising can leave no values. Such a condition gets no node and so leaves out no goods.
  if (wartosci.GetCount() == 0) return;
  auto wezel = std::make_unique<TGrpParNode>();
  wezel->ParId = parId;
  wezel->CzyZakres = parametr->CzyZakres();
  if (wezel->CzyZakres) {
    // The first and the last value of the normalised set are taken as the ends of the range.
    wezel->Od = wartosci.GetValues(0);
    wezel->Do = wartosci.GetValues(wartosci.GetCount() - 1);
  } else {
    wezel->Wartosci.CopySet(&wartosci);
  }
  // Domyslne maps a category to the default value of the parameter there; a category missing from
  // it does not use the parameter.
  parametr->PobierzWartosciDomyslne(&wezel->Domyslne);
  wezly.push_back(std::move(wezel));
}

TGrpParNode* TDmTRVGrupa::ZnajdzWezelWarunku(TGrpParNodes& wezly, int parId) {
  for (auto& w : wezly)
    if (w->ParId == parId) return w.get();
  return nullptr;
}

void TDmTRVGrupa::UsunWezlyWarunkow(TGrpParNodes& wezly) {
  while (!wezly.empty()) wezly.pop_back();
}

// Fills zbior with the goods that fail the conditions, not with those that pass. The first pass
// judges goods by their own stored values, the second uses the category's default where no value
// is stored. Say parameter 7 must be 3 and category 5 defaults to 1: goods of category 5 with
// their own 3 pass, those without a value fail, and so do goods of a category without the
// parameter. The filter's own categories play no part here.
int TDmTRVGrupa::WyznaczTowary(TVelSetOfIntegers* zbior) {
  zbior->Clear();
  TVelSetOfIntegers parametry(100);
  // No conditions means no goods are left out, so 0 does not mean "nothing matches".
  if (GetParametry(&parametry) == 0) return 0;
  TGrpParNodes wezly;
  struct Sprzatanie {
    TGrpParNodes& w;
    ~Sprzatanie() { UsunWezlyWarunkow(w); }
  } sprzatanie{wezly};

  {
    TDataModulePtr<TDmTRVListaParametrow> lista = MakeDataModule<TDmTRVListaParametrow>(nullptr, Wykazy, true);
    lista->Odswiez();
    // A parameter that is no longer in the list gets no node, and its condition is ignored.
    for (int i = 0; i < parametry.GetCount(); ++i)
      if (lista->Znajdz(parametry.GetValues(i), -1))
        DodajWezelWarunku(wezly, static_cast<TDmTRVParametr*>(lista->ElementBiezacy()), this);
  }

  AnsiString sql =
      "select T.KatId, TW.TowId, TW.ParId, TW.Wartosc\r\nfrom TowWartosc TW, Towar T\r\n"
      "where T.TowId = TW.TowId\r\nand   T.KatId is not null";
  if (parametry.GetCount() < MaksWSql) sql += "\r\nand   TW.ParId in (\r\n" + ListaIdowNaTekst(&parametry, 1, 16) + ")\r\n";
  {
    auto q = OtworzZapytanie(Wykazy->Baza, sql);
    TMField* fKat = q->GetField(0);
    for (q->First(); !q->GetEof(); q->Next()) {
      const int t = q->GetField(1)->GetAsInteger();
      // One failed condition is enough, so further values of these goods need no check.
      if (zbior->Contains(t)) continue;
      if (fKat->GetIsNull()) {
        zbior->Add(t);
        continue;
      }
      TGrpParNode* wezel = ZnajdzWezelWarunku(wezly, q->GetField(2)->GetAsInteger());
      // Rows of other parameters arrive when the id list was left out of the SQL, or when a
      // condition got no node.
      if (!wezel) continue;
      // The goods have a value, but their category does not use the parameter, so they fail.
      if (!wezel->Domyslne.Contains(fKat->GetAsInteger()))
        zbior->Add(t);
      else if (wezel->Spelnia(q->GetField(3)->GetAsInteger()))
        wezel->Zgodne.Add(t);
      else
        zbior->Add(t);
    }
  }

  TVelIntegerIndex towKat(1000);
  // The second pass needs all goods with their categories, because goods without a TowWartosc row
  // did not appear in the query above.
  Wykazy->BuforTowarow->SpiszSlownikTowId2KatId(&towKat);
  for (int i = 0; i < towKat.GetCount(); ++i) {
    const int t = towKat.GetKeys(i);
    const int k = towKat.GetPointers(i);
    if (zbior->Contains(t)) continue;
    for (auto& wezel : wezly) {
      int d = 0;
      // Contains also hands back the category's default in d, which is checked further down.
      if (!wezel->Domyslne.Contains(k, d)) {
        zbior->Add(t);
        break;
      }
      // Their own value has already passed, so the default must not overrule it. This is why the
      // node keeps Zgodne.
      if (wezel->Zgodne.Contains(t)) continue;
      if (!wezel->Spelnia(d)) {
        zbior->Add(t);
        break;
      }
    }
  }
  return zbior->GetCount();
}

// ------------------------------------------------------------ description

void TDmTRVGrupa::OpisFiltru(AnsiString& opis) {
  opis = Trim(GetOpis());
  // A description typed by the user wins; the text below is composed only without one.
  if (!opis.empty()) return;
  AnsiString t;
  const int n = Kategorie.GetCount();
  if (TowaryBezKategorii) {
    t = "towary bez kategorii";
  } else if (n == 1) {
    // A category that cannot be loaded gives a placeholder in the text instead of an error for the
    // caller.
    try {
      TDataModulePtr<TDmTRVKategoria> k = MakeDataModule<TDmTRVKategoria>(nullptr, Wykazy);
      k->Wczytaj(Kategorie.GetValues(0));
      t = k->GetNazwa();
    } catch (const std::exception&) {
      t = "<k?\?\?>";
    }
  } else if (n > 1) {
    // Polish plural: last digits 2 to 4 take "kategorie", except 12 to 14 in any hundred. So 3 and
    // 22 give "kategorie", while 5, 12, 21 and 112 give "kategorii".
    const bool kilka = n % 10 >= 2 && n % 10 <= 4 && (n / 10) % 10 != 1;
    t = IntToStr(n) + (kilka ? " kategorie" : " kategorii");
  }
  TVelSetOfIntegers parametry(100);
  GetParametry(&parametry);
  TDataModulePtr<TDmTRVParametr> p = MakeDataModule<TDmTRVParametr>(nullptr, Wykazy);
  for (int i = 0; i < parametry.GetCount(); ++i) {
    const int parId = parametry.GetValues(i);
    // Built apart from t, so a parameter that fails halfway leaves no fragment behind. After a
    // failure the placeholder is added and the remaining parameters are not described.
    AnsiString czesc;
    try {
      p->Wczytaj(parId);
      TVelSetOfIntegers wartosci(100);
      GetWarunek(&wartosci, parId);
      czesc = p->GetNazwa() + ": ";
      if (p->CzyZakres()) {
        const int od = wartosci.GetValues(0), doW = wartosci.GetValues(wartosci.GetCount() - 1);
        // A range of one value is shown as that value. Ends 10 and 20 give "od 10 do 20".
        czesc += od == doW ? IntToStr(od) : "od " + IntToStr(od) + " do " + IntToStr(doW);
      } else {
        for (int j = 0; j < wartosci.GetCount(); ++j) {
          AnsiString tekst;
          p->ZnajdzWartosc(tekst, wartosci.GetValues(j));
          czesc += (j > 0 ? ", " : "") + tekst;
        }
      }
    } catch (const std::exception&) {
      if (!t.empty()) t += ", ";
      t += "<p?\?\?>";
      break;
    }
    if (!t.empty()) t += "; ";
    t += czesc;
  }
  opis = t;
}

bool TDmTRVGrupa::CzyNazwaZajeta(int& grId, const AnsiString& nazwa, int pomijanyGrId) {
  AnsiString sql = "select GrId from GrupaTow\r\nwhere Nazwa = " + TxTools::ToDBField(Trim(nazwa), -1);
  // Lets a filter being changed keep its own name; a negative pomijanyGrId skips no row.
  if (pomijanyGrId >= 0) sql += "\r\nand GrId <> " + IntToStr(pomijanyGrId);
  auto q = OtworzZapytanie(Wykazy->Baza, sql);
  q->First();
  // grId is set in both cases: the row that holds the name, or -1 when the name is free.
  grId = q->GetEof() ? -1 : q->GetField(0)->GetAsInteger();
  return grId >= 0;
}

// ------------------------------------------------------------ load and save

void TDmTRVGrupa::Wyczysc() {
  QWartosci->Close();
  warunkiOdczytane_.Wyczysc();
  TowaryBezKategorii = false;
  Kategorie.Clear();
}

// Prepares the parts beside the GrupaTow record for a new or a stored filter. What belonged to the
// previous filter is dropped first, as the same object can be used for several in turn.
void TDmTRVGrupa::Inicjuj(bool nowy, int id) {
  QWartosci->Close();
  warunkiOdczytane_.Wyczysc();
  TowaryBezKategorii = false;
  Kategorie.Clear();
  Wykazy->Baza->PowiazQuery(QWartosci);
  // A new filter has no select to run, yet its query has to be open so that UstawWarunek and
  // KopiujZ can append rows.
  QWartosci->SetOpenEmpty(nowy);
  if (nowy) {
    UstawNazwe("");
    UstawOpis("");
    QWartosci->GetSQL()->Clear();
    QWartosci->Open();
    return;
  }
  QWartosci->GetSQL()->SetText("select ParId, Wartosc from GrWartosc where GrId = " + IntToStr(id));
  QWartosci->Open();
  TTRVWierszePodzbioru odczytane;
  for (int i = 0; i < QWartosci->GetCount(); ++i) {
    QWartosci->SetPosition(i);
    TMField* parId = QWartosci->FieldByName("ParId");
    TMField* wartosc = QWartosci->FieldByName("Wartosc");
    // A condition with a missing part has no key in the form DodajWarunek builds, so it is left
    // out of the rows taken as read.
    if (!parId->GetIsNull() && !wartosc->GetIsNull())
      DodajWarunek(odczytane, parId->GetAsInteger(), wartosc->GetAsInteger());
  }
  warunkiOdczytane_.Przyjmij(std::move(odczytane));
  WczytajZasoby();
  // Comes last, so that the remembered state includes the categories WczytajZasoby has just read
  // and filtered.
  ZapamietajWczytane();
}

void TDmTRVGrupa::ZapamietajWczytane() {
  // The three copies are what ZmianyPozaRekordem compares with; Popraw also uses the conditions to
  // decide whether to write them.
  warunkiWczytane_ = Warunki();
  kategorieWczytane_ = WybraneKategorie();
  bezKategoriiWczytane_ = TowaryBezKategorii;
}

void TDmTRVGrupa::PoZapisaniu() {
  TDmTRVElementTabeli::PoZapisaniu();
  // The pending edits have to be accepted before the next comparison, or the saved filter would
  // still count as changed.
  if (QWartosci->GetActive()) QWartosci->CommitUpdates();
  // The rows handed over by ZapiszWarunki become the stored state only here, after a successful
  // save; PoWycofaniu discards them instead.
  warunkiOdczytane_.PrzyjmijZapisane();
  ZapamietajWczytane();
}

void TDmTRVGrupa::PoWycofaniu() { warunkiOdczytane_.OdrzucZapisane(); }

std::vector<AnsiString> TDmTRVGrupa::Warunki() {
  std::vector<AnsiString> warunki;
  if (!QWartosci->GetActive()) return warunki;
  QWartosci->BeginScrollUpdate();
  // Ends the scroll update on each way out, an exception included.
  Finally koniec{[this] { QWartosci->EndScrollUpdate(); }};
  for (int i = 0; i < QWartosci->GetCount(); ++i) {
    QWartosci->SetPosition(i);
    TMField* parId = QWartosci->FieldByName("ParId");
    TMField* wartosc = QWartosci->FieldByName("Wartosc");
    // Gives texts such as "7|3" in row order. The comparison is therefore sensitive to order: the
    // same conditions entered in another sequence count as a change.
    warunki.push_back((parId->GetIsNull() ? AnsiString("NULL") : IntToStr(parId->GetAsInteger())) + "|" +
                      (wartosc->GetIsNull() ? AnsiString("NULL") : IntToStr(wartosc->GetAsInteger())));
  }
  return warunki;
}

std::vector<int> TDmTRVGrupa::WybraneKategorie() {
  std::vector<int> idy;
  for (int i = 0; i < Kategorie.GetCount(); ++i) idy.push_back(Kategorie.GetValues(i));
  return idy;
}

bool TDmTRVGrupa::ZmianyPozaRekordem() {
  // Covers what the GrupaTow record does not show: the conditions, the categories and the flag.
  return QWartosci->GetUpdatesPending() || Warunki() != warunkiWczytane_ || WybraneKategorie() != kategorieWczytane_ ||
         TowaryBezKategorii != bezKategoriiWczytane_;
}

void TDmTRVGrupa::WczytajZasoby() {
  TowaryBezKategorii = false;
  Kategorie.Clear();
  // The order by Typ puts the "Kategorie" rows before "TowaryBezKategorii", so the flag is read
  // last and can clear the categories collected before it.
  auto q = OtworzZapytanie(Wykazy->Baza, "select Typ, Sciezka from Zasob\r\nwhere Tabela = " + IntToStr(TabelaFiltrow) +
                                       "\r\nand   Id = " + IntToStr(GetId()) + "\r\norder by Tabela, Id, Typ");
  for (q->First(); !q->GetEof(); q->Next()) {
    const AnsiString typ = Trim(q->GetField(0)->GetAsString());
    const AnsiString sciezka = q->GetField(1)->GetAsString();
    if (TxTools::Compare(typ, "TowaryBezKategorii", true) == 0) {
      TowaryBezKategorii = LiczbaLub(sciezka, 0) != 0;
      if (TowaryBezKategorii) {
        Kategorie.Clear();
        break;
      }
    } else if (TxTools::NCompare(typ, "Kategorie", 9, true) == 0) {
      // What follows the first nine letters has to be a row number: "Kategorie" with digits after
      // it is read, "Kategorie" alone or with other text is skipped.
      if (LiczbaLub(typ.substr(std::min<size_t>(9, typ.size())), -1) < 0) continue;
      TStringList pola;
      TxTools::ParseLineFields(sciezka, &pola, U';');
      for (int i = 0; i < pola.GetCount(); ++i) {
        const int katId = LiczbaLub(pola.Get(i), -1);
        // Empty, non-numeric and negative parts of the list are passed over without an error.
        if (katId >= 0) Kategorie.Add(katId);
      }
    }
  }
  // Only the set in memory is reduced; the Zasob rows keep the old ids until ZapiszZasoby writes
  // them again.
  UsunNieistniejaceKategorie();
}

void TDmTRVGrupa::SprawdzNazwe(int pomijanyGrId) {
  // The blank test comes first, so an empty name is reported as such and not looked up.
  if (Trim(GetNazwa()).empty()) throw ETRVWDError(2880);
  int inny = -1;
  if (CzyNazwaZajeta(inny, GetNazwa(), pomijanyGrId)) throw ETRVWDError(2881, IntToStr(inny));
}

// Collects the rows the filter should have and hands them to warunkiOdczytane_, which took over
// the rows read by Inicjuj. Without conditions it hands over an empty collection, so the call is
// made in that case too.
void TDmTRVGrupa::ZapiszWarunki(int grId, bool nowy) {
  TTRVWierszePodzbioru wiersze;
  if (CzyWarunkiParametrow()) {
    TVelSetOfIntegers zWarunkami(100);
    GetParametry(&zWarunkami);
    TDataModulePtr<TDmTRVListaParametrow> lista = MakeDataModule<TDmTRVListaParametrow>(nullptr, Wykazy, true);
    lista->Odswiez();
    for (int i = 0; i < lista->GetIlosc(); ++i) {
      lista->UstawIndeks(i);
      const int parId = lista->GetId();
      // The walk goes over the existing parameters, so a condition on one that is gone is not
      // written.
      if (!zWarunkami.Contains(parId)) continue;
      TVelSetOfIntegers wartosci(100);
      GetWarunek(&wartosci, parId);
      // The same normalising as in DodajWezelWarunku, so the stored values are those WyznaczTowary
      // works with.
      static_cast<TDmTRVParametr*>(lista->ElementBiezacy())->NormalizujWarunek(&wartosci);
      for (int j = 0; j < wartosci.GetCount(); ++j) DodajWarunek(wiersze, parId, wartosci.GetValues(j));
    }
  }
  warunkiOdczytane_.Zapisz(Wykazy->Baza, grId, wiersze, nowy);
}

void TDmTRVGrupa::ZapiszZasoby(int grId) {
  UsunNieistniejaceKategorie();
  const AnsiString tabela = IntToStr(TabelaFiltrow), id = IntToStr(grId);
  // The rows are replaced as a whole, because a shorter list of categories needs fewer of them.
  Wykazy->Baza->ExecSQL("delete from Zasob\r\nwhere Tabela = " + tabela + "\r\nand   Id = " + id);
  auto wstaw = [&](const AnsiString& typ, const AnsiString& sciezka) {
    Wykazy->Baza->ExecSQL("insert into Zasob (Tabela, Id, Typ, Sciezka)\r\nvalues (" + tabela + ", " + id + ", " +
                          TxTools::ToDBField(typ, -1) + ",\r\n " + TxTools::ToDBField(sciezka, -1) + ")");
  };
  wstaw("TowaryBezKategorii", TowaryBezKategorii ? "1" : "0");
  // The flag row is written in both cases; the category rows only without the flag.
  if (TowaryBezKategorii) return;
  int i = 0;
  for (int n = 0;; ++n) {
    AnsiString sciezka;
    int ile = 0;
    for (; ile < KategoriiWWierszu && i < Kategorie.GetCount(); ++ile, ++i)
      sciezka += (ile > 0 ? ";" : "") + IntToStr(Kategorie.GetValues(i));
    // The zeros in front keep the order by Typ equal to the order of the numbers.
    if (ile > 0) wstaw("Kategorie" + TxTools::PadLeft(IntToStr(n), U'0', 9, 9), sciezka);
    // A row that is not full is the last. 60 categories give rows of 25, 25 and 10; 50 give two
    // full rows and then an empty round that inserts nothing and ends the loop.
    if (ile < KategoriiWWierszu) break;
  }
}

int TDmTRVGrupa::Dodaj() {
  SprawdzNazwe(-1);
  Wykazy->Baza->ExecSQL("insert into GrupaTow (Nazwa, Opis) values (\r\n " + FNazwa->ToStringSQL(-1) + ",\r\n " +
                        FOpis->ToStringSQL(-1) + ")");
  // Read right after the insert, before the inserts below; the conditions and categories need this
  // id.
  const int grId = Wykazy->Baza->PobierzAutoId();
  ZapiszWarunki(grId, true);
  ZapiszZasoby(grId);
  return grId;
}

void TDmTRVGrupa::Popraw(int grId) {
  // Passing its own id lets the filter keep its name.
  SprawdzNazwe(grId);
  Wykazy->Baza->ExecSQL("update GrupaTow set\r\n Nazwa = " + TxTools::ToDBField(GetNazwa(), -1) + ",\r\n Opis = " +
                        TxTools::ToDBField(GetOpis(), -1) + "\r\nwhere GrId = " + IntToStr(grId));
  // The conditions and the categories are written only when they differ
  // from those read: stored rows stay as they are.
  if (QWartosci->GetUpdatesPending() || Warunki() != warunkiWczytane_) ZapiszWarunki(grId, false);
  if (CzyKategorieZmienione()) ZapiszZasoby(grId);
}

void UsunFiltr(TTRVBazaDanych* baza, int grId) {
  TTRVTransakcja transakcja(baza);
  // The condition rows point to the filter by GrId, so they go first. The transaction keeps a
  // failure from leaving the filter without its conditions.
  baza->ExecSQL("delete from GrWartosc where GrId = " + IntToStr(grId));
  baza->ExecSQL("delete from GrupaTow where GrId = " + IntToStr(grId));
  transakcja.Zatwierdz();
}

// ---------------------------------------------------------------- the filter form

TFmTRVFormularzElementu* TDmTRVGrupa::UtworzFormularz() { return new TFmTRVFormularzGrupy(nullptr, this, false); }

bool TDmTRVGrupa::EdytujWOknieTowarow() {
  auto okno = std::make_unique<TFmTRVFormularzGrupy>(nullptr, this, true);
  okno->WczytajUstawienia();
  okno->OdswiezKontrolki();
  const int wynik = okno->ShowModal();
  // The window's settings are saved whichever way it was closed; only the result tells whether the
  // filter is to be applied.
  okno->ZapiszUstawienia();
  return wynik == TFmTRVFormularzGrupy::WynikZastosuj;
}
