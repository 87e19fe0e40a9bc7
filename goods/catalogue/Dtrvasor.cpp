/*
 * Loads, edits, checks, saves and deletes an assortment together with two things kept outside its
 * Asort row: the parent link and the allowed categories, both rows of Zasob. A read brings in the
 * record and the link text; the parent is resolved and the categories are loaded on first use, and
 * both are dropped when another record is set up. Adding and changing check the name first, write
 * the Asort row, then the Zasob rows, and register the change last. The category set keeps the
 * edited ids beside the ids last read, and the difference decides whether a change to an existing
 * assortment rewrites them.
 */
#include "goods/catalogue/Dtrvasor.h"

#include "framework/Dtrvelem.h"
#include "goods/catalogue/Ftrvfmas.h"

#include "context/Dwykazy.h"
#include "context/Utrvmod.h"
#include "controls/Cfgparam.h"
#include "framework/Utrvwder.h"
#include "goods/catalogue/Dtrvlias.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Txtools.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/Finally.h"
#include "vcl/core/Utf8.h"

#include <set>

namespace utf8 = vcl::utf8;

namespace {

constexpr int TabelaKategorii = 1051;
constexpr int TabelaRodzica = 1052;
// The SQL quotes are part of the constant, so it is joined into statements as it stands and must
// not go through ToDBField.
constexpr const char* TypRodzica = "'TREE_PARENT'";
constexpr int TabelaAsortymentow = 7;
// An exclusive limit: the length test uses <, so a category row holds at most 254 characters.
constexpr int DlugoscWiersza = 255;

// A link's text as an id: -1 when empty or no number.
int IdZTekstu(const AnsiString& tekst) {
  const AnsiString t = Trim(tekst);
  if (t.empty()) return -1;
  // A negative number in the text is returned as it is, so callers test for < 0 and not for -1
  // alone.
  return StrToIntDef(t, -1);
}

// The text is run exactly as given; callers must quote their string values first, with ToDBField
// or a field's SQL form.
void Wykonaj(TTRVBazaDanych* baza, const AnsiString& sql) {
  TKMQuery q;
  baza->PowiazQuery(&q);
  q.GetSQL()->SetText(sql);
  q.ExecSQL();
}

// The parent id stored in the link of asId; -1 without a row or a number.
int RodzicZBazy(TTRVBazaDanych* baza, int asId) {
  // Reads what is stored, not what is set in an open element, so the walk up the tree does not see
  // unsaved parents.
  auto q = OtworzZapytanie(baza, "select Sciezka from Zasob\r\nwhere Tabela = " + IntToStr(TabelaRodzica) +
                                     " and Id = " + IntToStr(asId) + " and Typ = " + TypRodzica + "\r\n");
  if (q->GetIsEmpty()) return -1;
  q->First();
  return IdZTekstu(q->GetField(0)->GetAsString());
}

}  // namespace

// ------------------------------------------------------------ category assignment

TTRVPrzydzialKategoriiDoAsortymentu::TTRVPrzydzialKategoriiDoAsortymentu(TDmTRVWDWykazy* wykazy) : Wykazy(wykazy) {
  // Wykazy has to be set by now, since Wyczysc reads the setting through it.
  Wyczysc();
}

void TTRVPrzydzialKategoriiDoAsortymentu::Wyczysc() {
  Kategorie.Clear();
  Wczytane.Clear();
  // Read again at each clearing, so a changed setting takes effect with the next load.
  Aktywny = Wykazy->GetParam(61, true)->GetAsInteger() != 0;
}

void TTRVPrzydzialKategoriiDoAsortymentu::Wczytaj(int asId) {
  Wyczysc();
  // With a negative id the set stays empty but Aktywny is already up to date.
  if (!Aktywny || asId < 0) return;
  auto q = OtworzZapytaniePrzewijane(Wykazy->Baza,
                                     "select Sciezka from Zasob\r\nwhere Tabela = " + IntToStr(TabelaKategorii) +
                                         " and Id = " + IntToStr(asId) + "\r\n");
  for (q->First(); !q->GetEof(); q->Next()) {
    TStringList tokeny;
    TxTools::ParseLineFields(Trim(q->GetField(0)->GetAsString()), &tokeny, U';');
    for (int i = 0; i < tokeny.GetCount(); ++i) {
      const AnsiString t = Trim(tokeny.GetStrings(i));
      // Only Y tokens count: "Y12" gives 12, while "Y" alone and "X5" are passed over, and "Y-3"
      // falls out at the sign test below.
      if (utf8::Length(t) < 2 || (t[0] != 'Y' && t[0] != 'y')) continue;
      const int katId = StrToIntDef(Trim(t.substr(1)), -1);
      if (katId >= 0) Kategorie.Add(katId);
    }
  }
  // Both sets are equal after a load, so CzyZmieniony starts out false.
  Wczytane.CopySet(&Kategorie);
}

bool TTRVPrzydzialKategoriiDoAsortymentu::CzyZmieniony() const {
  if (!Aktywny) return false;
  // With equal counts, finding each current id among the read ones is enough; the reverse check is
  // not needed.
  if (Kategorie.GetCount() != Wczytane.GetCount()) return true;
  for (int i = 0; i < Kategorie.GetCount(); ++i)
    if (!Wczytane.Contains(Kategorie.GetValues(i))) return true;
  return false;
}

void TTRVPrzydzialKategoriiDoAsortymentu::PrzyjmijZapisane() { Wczytane.CopySet(&Kategorie); }

void TTRVPrzydzialKategoriiDoAsortymentu::Zapisz(int asId) {
  if (!Aktywny) return;
  TTRVBazaDanych* baza = Wykazy->Baza;
  TTRVTransakcja transakcja(baza);
  // All rows of the assortment go first, because the new set may need fewer rows than the old one.
  // An empty set writes none, which reads back as no category.
  Wykonaj(baza, "delete from Zasob\r\nwhere Tabela = " + IntToStr(TabelaKategorii) + " and Id = " + IntToStr(asId));
  int nrWiersza = 0;
  AnsiString wiersz;
  auto zapiszWiersz = [&] {
    Wykonaj(baza, "insert into Zasob (Tabela, Id, Typ, Sciezka)\r\nvalues (" + IntToStr(TabelaKategorii) + ", " +
                      IntToStr(asId) + ", " + TxTools::ToDBField("Kategorie_" + IntToStr(nrWiersza), -1) + ", " +
                      TxTools::ToDBField(wiersz, -1) + ")");
    ++nrWiersza;
    wiersz.clear();
  };
  // The index moves only when a token is taken. Three-digit ids make "Y100" (4 characters) and
  // then ";Y101" (5 each), so 51 ids fill 254 characters; the 52nd would reach 259, so the row is
  // written and that id is tried again, now without the semicolon.
  for (int i = 0; i < Kategorie.GetCount();) {
    const AnsiString token = (wiersz.empty() ? "" : ";") + AnsiString("Y") + IntToStr(Kategorie.GetValues(i));
    if (wiersz.size() + token.size() < DlugoscWiersza) {
      wiersz += token;
      if (++i == Kategorie.GetCount()) zapiszWiersz();
    } else {
      // The row is written without the token; the id opens the next row.
      zapiszWiersz();
    }
  }
  ZarejestrujZmianeAsortymentow(baza);
  // Wczytane is left alone here; PoZapisaniu brings it up to date, so until then the set still
  // counts as changed.
  transakcja.Zatwierdz();
}

bool TTRVPrzydzialKategoriiDoAsortymentu::CzyDozwolona(int katId) const {
  // While Aktywny is on, an empty set allows no category at all.
  return !Aktywny || Kategorie.Contains(katId);
}

void TTRVPrzydzialKategoriiDoAsortymentu::PobierzKategorie(TVelSetOfIntegers* cel) const { cel->CopySet(&Kategorie); }

// Changes the set in memory only; the rows follow when the assortment is saved.
void TTRVPrzydzialKategoriiDoAsortymentu::UstawKategorie(const TVelSetOfIntegers* zrodlo) {
  Kategorie.CopySet(zrodlo);
}

void TTRVPrzydzialKategoriiDoAsortymentu::DodajKategorie(int katId) { Kategorie.Add(katId); }

// ------------------------------------------------------------ the element

TDmTRVAsortyment::TDmTRVAsortyment(TComponent* owner, TDmTRVWDWykazy* wykazy) : TDmTRVElement(owner, wykazy) {
  FAsId = Query->GetFields()->Add("AsId", mftInteger);
  FNazwa = Query->GetFields()->Add("Nazwa", mftString);
  FMarza = Query->GetFields()->Add("Marza", mftExtended);
  FHurtRabat = Query->GetFields()->Add("HurtRabat", mftExtended);
  FNocNarzut = Query->GetFields()->Add("NocNarzut", mftExtended);
  FOpcjaMarzy = Query->GetFields()->Add("OpcjaMarzy", mftInteger);
  FOpcjaRabatu = Query->GetFields()->Add("OpcjaRabatu", mftInteger);
  FOpcjaNarzutu = Query->GetFields()->Add("OpcjaNarzutu", mftInteger);
  // A string field, because the link is kept as text in Sciezka; the name must match the alias in
  // PrzygotujOdczyt.
  FRodzicAsId = Query->GetFields()->Add("RodzicAsId", mftString);
  // Read once per element, whereas the settings behind the three forms are read at each call.
  WszystkieCenyOdCenyZak = wykazy->GetParam(4, true)->GetAsInteger() != 0;
}

TDmTRVAsortyment::~TDmTRVAsortyment() { delete Przydzial; }

TFmTRVFormularzElementu* TDmTRVAsortyment::UtworzFormularz() { return new TFmTRVFormularzAsortymentu(nullptr, this); }

bool TDmTRVAsortyment::Edytuj() {
  WEdycji = true;
  // Resets the flag even when the form ends with an exception; left on, it would keep later saves
  // from writing the parent link.
  Finally koniec{[this] { WEdycji = false; }};
  return TDmTRVElement::Edytuj();
}

AnsiString TDmTRVAsortyment::GetNazwa() { return FNazwa->GetAsString(); }

void TDmTRVAsortyment::UstawNazwe(const AnsiString& nazwa) { FNazwa->SetAsString(Trim(nazwa)); }

bool TDmTRVAsortyment::GetFormaMarzy() { return Wykazy->GetParam(1, true)->GetAsInteger() != 0; }
bool TDmTRVAsortyment::GetFormaRabatuHurtowego() { return Wykazy->GetParam(2, true)->GetAsInteger() != 0; }
bool TDmTRVAsortyment::GetFormaNarzutuNocnego() { return Wykazy->GetParam(3, true)->GetAsInteger() != 0; }

Extended TDmTRVAsortyment::Modyfikator(TMField* wartosc, TMField* opcja, bool forma) {
  // The three kinds share the base's bounds: one calculator serves them.
  TTRVModyfikatorBase m(opcja->GetAsInteger() != 0 ? 1 : 0);
  const Extended v = wartosc->GetIsNull() ? 0 : wartosc->GetAsExtended();
  // The value goes in under its stored option and only then is the form switched, so the result is
  // the stored figure expressed in the requested form. Null and negative values count as 0.
  m.SetWartosc(v < 0 ? 0 : v);
  m.UstawOpcje(forma);
  return m.GetWartosc();
}

void TDmTRVAsortyment::UstawModyfikator(TMField* wartosc, TMField* opcja, bool forma, Extended x) {
  TTRVModyfikatorBase nowy(forma ? 1 : 0);
  nowy.SetWartosc(x < 0 ? 0 : x);
  // When the stored pair already means x in this form, both fields keep their old value and
  // option. A null value is always written, so a new record gets 0 and not null.
  if (!wartosc->GetIsNull() && Modyfikator(wartosc, opcja, forma) == nowy.GetWartosc()) return;
  wartosc->SetAsExtended(nowy.GetWartosc());
  opcja->SetAsInteger(forma ? 1 : 0);
}

Extended TDmTRVAsortyment::GetMarza() { return Modyfikator(FMarza, FOpcjaMarzy, GetFormaMarzy()); }
Extended TDmTRVAsortyment::GetHurtRabat() {
  // The setter must choose the form by the same condition, or a figure read and set back would
  // change its meaning.
  return Modyfikator(FHurtRabat, FOpcjaRabatu, WszystkieCenyOdCenyZak ? GetFormaMarzy() : GetFormaRabatuHurtowego());
}
Extended TDmTRVAsortyment::GetNocNarzut() {
  return Modyfikator(FNocNarzut, FOpcjaNarzutu, WszystkieCenyOdCenyZak ? GetFormaMarzy() : GetFormaNarzutuNocnego());
}
// Uses the margin form whatever WszystkieCenyOdCenyZak says.
Extended TDmTRVAsortyment::GetHurtRabatWgMarzy() { return Modyfikator(FHurtRabat, FOpcjaRabatu, GetFormaMarzy()); }
Extended TDmTRVAsortyment::GetNocNarzutWgMarzy() { return Modyfikator(FNocNarzut, FOpcjaNarzutu, GetFormaMarzy()); }
void TDmTRVAsortyment::UstawMarze(Extended x) { UstawModyfikator(FMarza, FOpcjaMarzy, GetFormaMarzy(), x); }
void TDmTRVAsortyment::UstawHurtRabat(Extended x) {
  UstawModyfikator(FHurtRabat, FOpcjaRabatu, WszystkieCenyOdCenyZak ? GetFormaMarzy() : GetFormaRabatuHurtowego(), x);
}
void TDmTRVAsortyment::UstawNocNarzut(Extended x) {
  UstawModyfikator(FNocNarzut, FOpcjaNarzutu, WszystkieCenyOdCenyZak ? GetFormaMarzy() : GetFormaNarzutuNocnego(), x);
}
void TDmTRVAsortyment::UstawHurtRabatWgMarzy(Extended x) {
  UstawModyfikator(FHurtRabat, FOpcjaRabatu, GetFormaMarzy(), x);
}
void TDmTRVAsortyment::UstawNocNarzutWgMarzy(Extended x) {
  UstawModyfikator(FNocNarzut, FOpcjaNarzutu, GetFormaMarzy(), x);
}

void TDmTRVAsortyment::WczytajRodzica() {
  if (rodzicWczytany_) return;
  // Set before the lookup, so "no parent" is remembered too and is not queried again.
  rodzicWczytany_ = true;
  rodzicId_ = -1;
  rodzicNazwa_.clear();
  const int id = FRodzicAsId->GetIsNull() ? -1 : IdZTekstu(FRodzicAsId->GetAsString());
  if (id < 0) return;
  auto q = OtworzZapytanie(Wykazy->Baza, "select Nazwa from Asort where AsId = " + IntToStr(id));
  // A link to an assortment that no longer exists leaves -1 and an empty name, although the field
  // still holds the id.
  if (q->GetIsEmpty()) return;
  q->First();
  rodzicId_ = id;
  rodzicNazwa_ = Trim(q->GetField(0)->GetAsString());
}

int TDmTRVAsortyment::GetRodzic() {
  WczytajRodzica();
  return rodzicId_;
}

AnsiString TDmTRVAsortyment::GetNazwaRodzica() {
  WczytajRodzica();
  return rodzicNazwa_;
}

void TDmTRVAsortyment::UstawRodzica(int asId) {
  if (asId == GetRodzic()) return;
  // The next GetRodzic resolves the new field text; an id without an Asort row then reads as -1.
  rodzicWczytany_ = false;
  if (asId < 0)
    FRodzicAsId->SetNull();
  else
    FRodzicAsId->SetAsString(IntToStr(asId));
}

TTRVPrzydzialKategoriiDoAsortymentu* TDmTRVAsortyment::GetPrzydzialKategorii() {
  // Created on demand: while it is null, saves leave the stored category rows untouched.
  if (!Przydzial) {
    Przydzial = new TTRVPrzydzialKategoriiDoAsortymentu(Wykazy);
    if (!CzyNowy()) Przydzial->Wczytaj(GetId());
  }
  return Przydzial;
}

bool TDmTRVAsortyment::CzyNazwaZajeta(int& asId, const AnsiString& nazwa, int pomijanyAsId) {
  asId = -1;
  TKMQuery q;
  Wykazy->Baza->PowiazQuery(&q);
  AnsiString sql = "select AsId from Asort\r\nwhere Nazwa = " + TxTools::ToDBField(Trim(nazwa), -1) + "\r\n";
  if (pomijanyAsId >= 0) sql += "and   AsId <> " + IntToStr(pomijanyAsId) + "\r\n";
  q.GetSQL()->SetText(sql);
  q.Open();
  if (q.GetIsEmpty()) return false;
  q.First();
  asId = q.GetField(0)->GetAsInteger();
  return true;
}

void TDmTRVAsortyment::PrzygotujOdczyt(int asId) {
  const AnsiString id = IntToStr(asId);
  // The link is a subselect, so an assortment without one still returns its row, with RodzicAsId
  // null. It needs at most one link row per assortment, which Dodaj and Popraw keep to.
  Query->GetSQL()->SetText("select A.*,\r\n"
                           "  (select Sciezka from Zasob\r\n"
                           "   where Tabela = " +
                           IntToStr(TabelaRodzica) + " and Id = " + id + " and Typ = " + TypRodzica +
                           ") as RodzicAsId\r\n"
                           "from Asort A\r\n"
                           "where A.AsId = " +
                           id + "\r\n");
}

void TDmTRVAsortyment::ZwolnijRodzicaIPrzydzial() {
  rodzicWczytany_ = false;
  rodzicId_ = -1;
  rodzicNazwa_.clear();
  delete Przydzial;
  Przydzial = nullptr;
}

void TDmTRVAsortyment::Wyczysc() { ZwolnijRodzicaIPrzydzial(); }

void TDmTRVAsortyment::Inicjuj(bool nowy, int) {
  // The resolved parent and the categories belong to the previous record and must not carry over
  // to this one.
  ZwolnijRodzicaIPrzydzial();
  if (!nowy) return;
  UstawNazwe("");
  UstawMarze(0);
  if (WszystkieCenyOdCenyZak) {
    UstawHurtRabatWgMarzy(0);
    UstawNocNarzutWgMarzy(0);
  } else {
    UstawHurtRabat(0);
    UstawNocNarzut(0);
  }
}

void TDmTRVAsortyment::SprawdzNazwe(int pomijanyAsId) {
  // For this kind of base neither an empty nor a repeated name is refused.
  if (Wykazy->Baza->RodzajBazy() == 6) return;
  if (Trim(GetNazwa()).empty()) throw ETRVWDError(2833);
  int inny;
  // The assortment's own id is left out, so saving it under an unchanged name does not clash with
  // itself.
  if (CzyNazwaZajeta(inny, GetNazwa(), pomijanyAsId)) throw ETRVWDError(2834);
}

void TDmTRVAsortyment::SprawdzRodzica(int asId) {
  if (Wykazy->Baza->RodzajBazy() == 6) return;
  if (!CzyDozwolonyRodzic(Wykazy, GetRodzic(), asId)) throw ETRVWDError(2931, GetNazwaRodzica());
}

int TDmTRVAsortyment::Dodaj() {
  TTRVBazaDanych* baza = Wykazy->Baza;
  SprawdzNazwe(-1);
  Wykonaj(baza, "insert into Asort (Nazwa, Marza, OpcjaMarzy, HurtRabat, OpcjaRabatu, NocNarzut, OpcjaNarzutu)\r\n"
                "values (" +
                    FNazwa->ToStringSQL(-1) + ", " + FMarza->ToExtendedSQL(1, 10) + ", " + FOpcjaMarzy->ToIntegerSQL() +
                    ", " + FHurtRabat->ToExtendedSQL(1, 10) + ", " + FOpcjaRabatu->ToIntegerSQL() + ", " +
                    FNocNarzut->ToExtendedSQL(1, 10) + ", " + FOpcjaNarzutu->ToIntegerSQL() + ")");
  // Fetched before anything else is inserted, since the categories, the parent link and the change
  // entry are all keyed by it.
  const int asId = baza->PobierzAutoId();
  if (Przydzial) Przydzial->Zapisz(asId);
  SprawdzRodzica(asId);
  const AnsiString klucz = "where Tabela = " + IntToStr(TabelaRodzica) + " and Id = " + IntToStr(asId) +
                           " and Typ = " + TypRodzica;
  // Clears any link row already held under this id, so that at most one remains; without a parent
  // none is written.
  Wykonaj(baza, "delete from Zasob\r\n" + klucz);
  if (GetRodzic() >= 0)
    Wykonaj(baza, "insert into Zasob (Tabela, Id, Typ, Sciezka)\r\nvalues (" + IntToStr(TabelaRodzica) + ", " +
                      IntToStr(asId) + ", " + TypRodzica + ", " + TxTools::ToDBField(IntToStr(GetRodzic()), -1) + ")");
  baza->RejestrujZmiane(171, GetNazwa(), TabelaAsortymentow, asId, -1, "");
  ZarejestrujZmianeAsortymentow(baza);
  return asId;
}

AnsiString TDmTRVAsortyment::KluczRodzica(int asId) {
  return "where Tabela = " + IntToStr(TabelaRodzica) + " and Id = " + IntToStr(asId) + " and Typ = " + TypRodzica;
}

bool TDmTRVAsortyment::CzytajRodzica(int asId, AnsiString& zapisany) {
  auto q = OtworzZapytaniePrzewijane(Wykazy->Baza, "select Sciezka from Zasob\r\n" + KluczRodzica(asId));
  if (q->GetIsEmpty()) return false;
  q->First();
  zapisany = Trim(q->GetField(0)->GetAsString());
  return true;
}

bool TDmTRVAsortyment::ZmianyPozaRekordem() {
  if (Przydzial && Przydzial->CzyZmieniony()) return true;
  // Popraw does not write the link while the form runs, so a difference there is not reported as a
  // change.
  if (WEdycji) return false;
  // The parent link is written outside the edit form when it reads otherwise.
  const int rodzic = GetRodzic();
  AnsiString zapisany;
  if (!CzytajRodzica(GetId(), zapisany)) return rodzic >= 0;
  // Compared as text with the resolved parent. A stored "12" whose assortment is gone resolves to
  // -1, so "12" is compared with an empty text and counts as a change.
  return AnsiCompareText(zapisany, rodzic >= 0 ? IntToStr(rodzic) : AnsiString()) != 0;
}

void TDmTRVAsortyment::Popraw(int asId) {
  TTRVBazaDanych* baza = Wykazy->Baza;
  SprawdzNazwe(asId);
  Wykonaj(baza, "update Asort set\r\n  Nazwa = " + FNazwa->ToStringSQL(-1) + ",\r\n  Marza = " +
                    FMarza->ToExtendedSQL(1, 10) + ", OpcjaMarzy = " + FOpcjaMarzy->ToIntegerSQL() +
                    ",\r\n  HurtRabat = " + FHurtRabat->ToExtendedSQL(1, 10) + ", OpcjaRabatu = " +
                    FOpcjaRabatu->ToIntegerSQL() + ",\r\n  NocNarzut = " + FNocNarzut->ToExtendedSQL(1, 10) +
                    ", OpcjaNarzutu = " + FOpcjaNarzutu->ToIntegerSQL() + "\r\nwhere AsId = " + IntToStr(asId));
  // Unchanged categories are not deleted and inserted again.
  if (Przydzial && Przydzial->CzyZmieniony()) Przydzial->Zapisz(asId);
  if (!WEdycji) {
    SprawdzRodzica(asId);
    const AnsiString klucz = KluczRodzica(asId);
    const int rodzic = GetRodzic();
    const AnsiString tekstRodzica = rodzic >= 0 ? IntToStr(rodzic) : AnsiString();
    AnsiString zapisany;
    // Top level is stored either as no row or as a row with empty text: a missing row is not
    // created for it, while an existing one is emptied, not deleted.
    if (!CzytajRodzica(asId, zapisany)) {
      if (rodzic >= 0)
        Wykonaj(baza, "insert into Zasob (Tabela, Id, Typ, Sciezka)\r\nvalues (" + IntToStr(TabelaRodzica) + ", " +
                          IntToStr(asId) + ", " + TypRodzica + ", " + TxTools::ToDBField(tekstRodzica, -1) + ")");
    } else if (AnsiCompareText(zapisany, tekstRodzica) != 0) {
      Wykonaj(baza, "update Zasob set Sciezka = " + TxTools::ToDBField(tekstRodzica, -1) + "\r\n" + klucz);
    }
  }
  baza->RejestrujZmiane(173, GetNazwa(), TabelaAsortymentow, asId, -1, "");
  ZarejestrujZmianeAsortymentow(baza);
}

void TDmTRVAsortyment::PoZapisaniu() {
  TDmTRVElement::PoZapisaniu();
  if (Przydzial) Przydzial->PrzyjmijZapisane();
}

// ------------------------------------------------------------ free operations

bool CzyDozwolonyRodzic(TDmTRVWDWykazy* wykazy, int rodzicAsId, int asId) {
  if (rodzicAsId < 0 || asId < 0) return true;
  if (rodzicAsId == asId) return false;
  // With stored links 5 to 3 and 3 to 1, parent 5 is refused for assortment 1, as the walk 5, 3, 1
  // meets it; for assortment 9 the walk ends at 1 and the parent is allowed.
  std::set<int> odwiedzone{rodzicAsId};
  int biezacy = rodzicAsId;
  for (;;) {
    const int rodzic = RodzicZBazy(wykazy->Baza, biezacy);
    if (rodzic < 0) return true;
    if (rodzic == asId) return false;
    // A stored cycle without asId: asId is not above the parent.
    if (!odwiedzone.insert(rodzic).second) return true;
    biezacy = rodzic;
  }
}

void UsunAsortyment(TTRVBazaDanych* baza, int asId) {
  TTRVTransakcja transakcja(baza);
  const AnsiString id = IntToStr(asId);
  {
    auto q = OtworzZapytaniePrzewijane(baza, "select min(AsId) from Towar where AsId = " + id);
    q->First();
    // min() returns a row even when no goods match, so the null value, not an empty result, means
    // the assortment is unused.
    if (!q->GetIsEmpty() && !q->GetField(0)->GetIsNull()) throw ETRVWDError(2809);
  }
  {
    auto q =
        OtworzZapytaniePrzewijane(baza, "select Id, Sciezka from Zasob\r\nwhere Tabela = " + IntToStr(TabelaRodzica) +
                                            "\r\norder by Tabela, Id, Typ");
    for (q->First(); !q->GetEof(); q->Next())
      if (q->GetField(0)->GetAsInteger() != asId && IdZTekstu(q->GetField(1)->GetAsString()) == asId)
        throw ETRVWDError(2932);
  }
  Wykonaj(baza, "delete from Przydzial where AsId = " + id);
  Wykonaj(baza, "delete from Asort where AsId = " + id);
  // Removed whatever setting 61 says, so no category rows stay behind under the deleted id.
  Wykonaj(baza, "delete from Zasob where Tabela = " + IntToStr(TabelaKategorii) + " and Id = " + id);
  Wykonaj(baza, "delete from Zasob where Tabela = " + IntToStr(TabelaRodzica) + " and Id = " + id + " and Typ = " +
                    TypRodzica);
  baza->RejestrujZmiane(172, "", TabelaAsortymentow, asId, -1, "");
  ZarejestrujZmianeAsortymentow(baza);
  transakcja.Zatwierdz();
  // Forgotten only after the commit, so a refused or failed deletion keeps the remembered default.
  if (asId == SprawdzonyDomyslnyAsortyment) SprawdzonyDomyslnyAsortyment = -1;
}
