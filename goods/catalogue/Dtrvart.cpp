/*
 * Reads and writes articles, the goods attached to them and the number an article holds with a
 * contractor. That number lives in two places, a counter on the contractor and a text
 * "number;contractor" in Zasob, and UstawProducenta changes both in one transaction. The class
 * keeps the parsed pair in NrWProducencie and ProducentId, which Inicjuj resets and fills again
 * for each element. Adding and correcting a row go through the free functions below, which work
 * without an element object.
 */
#include "goods/catalogue/Dtrvart.h"

#include "context/Dwykazy.h"
#include "contractors/Dtrvkont.h"
#include "framework/Dtrvelem.h"
#include "framework/Utrvwder.h"
#include "goods/catalogue/Ftrvfmar.h"
#include "goods/windows/Dtrvlitw.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Txtools.h"
#include "trvdb/Trvbaza.h"
#include "trvdb/Trvbuft.h"
#include "vcl/core/SysUtils.h"

#include <memory>

namespace {

const int TabelaArtykulow = 1041;

// Each statement gets its own query on the given database; callers that need several to succeed
// together open a TTRVTransakcja around them.
void Wykonaj(TTRVBazaDanych* baza, const AnsiString& sql) {
  TKMQuery q;
  baza->PowiazQuery(&q);
  q.GetSQL()->SetText(sql);
  q.ExecSQL();
}

// The trimmed Sciezka of the article's Zasob row of this type; false: none.
bool CzytajZasob(TTRVBazaDanych* baza, int artId, const char* typ, AnsiString& sciezka) {
  auto q = OtworzZapytanie(baza, "select Sciezka from Zasob where Tabela = " + IntToStr(TabelaArtykulow) +
                                     " and Id = " + IntToStr(artId) + " and Typ = " + TxTools::ToDBField(typ, -1));
  // On false sciezka is left untouched. A row with an empty Sciezka still gives true, so callers
  // can tell an empty text from a missing row.
  if (q->GetEof()) return false;
  sciezka = Trim(q->GetField(0)->GetAsString());
  return true;
}

}  // namespace

TDmTRVArtykul::TDmTRVArtykul(TComponent* owner, TDmTRVWDWykazy* wykazy) : TDmTRVElement(owner, wykazy) {
  FArtId = Query->GetFields()->Add("ArtId", mftInteger);
  FArtNazwa = Query->GetFields()->Add("ArtNazwa", mftString);
}

TDmTRVArtykul::~TDmTRVArtykul() {
  delete FListaTowarow;
  FListaTowarow = nullptr;
}

TFmTRVFormularzElementu* TDmTRVArtykul::UtworzFormularz() { return new TFmTRVFormularzArtykulu(nullptr, this); }

AnsiString TDmTRVArtykul::GetNazwa() { return FArtNazwa->GetAsString(); }

// A name that reads as stored is left (a NULL stays NULL).
void TDmTRVArtykul::UstawNazwe(const AnsiString& nazwa) {
  // The comparison uses the text as it would be stored, after ObetnijTekst. A new element is
  // written even when the name is empty, so its field does not stay NULL.
  const AnsiString n = ObetnijTekst(nazwa, 120);
  if (CzyNowy() || GetNazwa() != n) FArtNazwa->SetAsString(n);
}

// The list is made on first use and stays owned by the article, until Inicjuj or the destructor
// deletes it. The status filter is set again on every call, so a caller's change to it does not
// last.
TDmTRVListaTowarow* TDmTRVArtykul::GetListaTowarow() {
  if (!FListaTowarow) FListaTowarow = CreateDataModule<TDmTRVListaTowarow>(nullptr, Wykazy, false);
  FListaTowarow->StatusFiltru = 10;
  return FListaTowarow;
}

void TDmTRVArtykul::WczytajTowary(TVelSetOfIntegers* idy) {
  TDmTRVListaTowarow* l = GetListaTowarow();
  // A new article has no id to filter by, so its list is opened empty.
  if (CzyNowy()) {
    l->OtworzPusta();
  } else {
    l->ArtykulFiltru = GetId();
    l->ArtykulFiltruZawsze = true;
    // Pending changes are taken into the goods buffer, if there is one, before the list is
    // refreshed.
    if (Wykazy->BuforTowarow) Wykazy->BuforTowarow->WczytajZmiany(nullptr, nullptr);
    l->Odswiez();
  }
  if (idy) {
    idy->Clear();
    l->GetIdy(idy);
  }
}

// Moves the article to another contractor, or to none when producentId is negative, and gives it
// the next number there. A new article only has the pair reset, without touching the database.
void TDmTRVArtykul::UstawProducenta(int producentId) {
  if (CzyNowy()) {
    NrWProducencie = 0;
    ProducentId = -1;
    return;
  }
  const bool numerowany = NrWProducencie > 0 && ProducentId >= 0;
  // Choosing the same contractor again keeps the number; going on would use up another one.
  if (numerowany && producentId == ProducentId) return;
  if (!numerowany && producentId < 0) {
    NrWProducencie = 0;
    ProducentId = -1;
    return;
  }
  TTRVBazaDanych* baza = Wykazy->Baza;
  // Both contractors' counters and the Zasob text belong together; an exception on the way leaves
  // before Zatwierdz.
  TTRVTransakcja transakcja(baza);
  if (numerowany) {
    TDataModulePtr<TDmTRVKontrahent> stary = MakeDataModule<TDmTRVKontrahent>(nullptr, Wykazy);
    stary->Wczytaj(ProducentId);
    // Only the last number is given back.
    if (stary->GetArtCnt() == NrWProducencie) {
      // With a counter of 7, article 7 lowers it to 6 and the next article gets 7 again; article 5
      // leaves it at 7 and its number stays a gap.
      stary->SetArtCnt(NrWProducencie - 1);
      stary->Zapisz();
    }
  }
  int numer = 0;
  if (producentId >= 0) {
    TDataModulePtr<TDmTRVKontrahent> nowy = MakeDataModule<TDmTRVKontrahent>(nullptr, Wykazy);
    nowy->Wczytaj(producentId);
    // Numbers start at 1 even if the counter is negative, because 0 and below mean "no number" to
    // FormatujNumerArtykulu.
    numer = std::max(nowy->GetArtCnt() + 1, 1);
    nowy->SetArtCnt(numer);
    nowy->Zapisz();
  }
  const AnsiString tekst = FormatujNumerArtykulu(numer, producentId);
  const AnsiString id = IntToStr(GetId());
  const AnsiString gdzie = " where Tabela = " + IntToStr(TabelaArtykulow) + " and Id = " + id + " and Typ = " +
                           TxTools::ToDBField("ArtCnt", -1);
  AnsiString stara;
  // The row exists only while there is a number: it is inserted, deleted or updated to match the
  // text, and nothing runs when the text is already right.
  const bool jest = CzytajZasob(baza, GetId(), "ArtCnt", stara);
  if (!jest && !tekst.empty())
    Wykonaj(baza, "insert into Zasob (Tabela, Id, Typ, Sciezka) values (" + IntToStr(TabelaArtykulow) + ", " + id +
                      ", " + TxTools::ToDBField("ArtCnt", -1) + ", " + TxTools::ToDBField(tekst, -1) + ")");
  else if (jest && tekst.empty())
    Wykonaj(baza, "delete from Zasob" + gdzie);
  else if (jest && stara != tekst)
    Wykonaj(baza, "update Zasob set Sciezka = " + TxTools::ToDBField(tekst, -1) + gdzie);
  transakcja.Zatwierdz();
  // Set only after the commit, so a failure leaves the object with its former pair.
  NrWProducencie = numer;
  ProducentId = numer > 0 ? producentId : -1;
}

void TDmTRVArtykul::OdlaczTowar(int towId) {
  if (CzyNowy()) return;
  TTRVTransakcja transakcja(Wykazy->Baza);
  // The condition on ArtId leaves the goods item alone if it has meanwhile been attached to
  // another article.
  Wykonaj(Wykazy->Baza, "update Towar set ArtId = null, Zmiana = getdate(), ZmianaIstotna = getdate() where TowId = " +
                            IntToStr(towId) + " and ArtId = " + IntToStr(GetId()));
  transakcja.Zatwierdz();
}

void TDmTRVArtykul::PrzygotujOdczyt(int artId) {
  Query->GetSQL()->SetText("select ArtId, ArtNazwa, Wersja from Artykul where ArtId = " + IntToStr(artId));
}

void TDmTRVArtykul::Inicjuj(bool nowy, int id) {
  NrWProducencie = 0;
  ProducentId = -1;
  // The old list is filtered to the previous article, so it is dropped and made anew on demand.
  delete FListaTowarow;
  FListaTowarow = nullptr;
  if (nowy) {
    UstawNazwe("");
    return;
  }
  AnsiString tekst;
  if (CzytajZasob(Wykazy->Baza, id, "ArtCnt", tekst)) ParsujNumerArtykulu(NrWProducencie, ProducentId, tekst);
}

int TDmTRVArtykul::Dodaj() {
  // A negative value makes DodajArtykul look up the next free id itself.
  int nastepne = -1;
  return DodajArtykul(Wykazy, nastepne, GetNazwa());
}

void TDmTRVArtykul::Popraw(int id) { PoprawArtykul(Wykazy, id, GetNazwa()); }

void TDmTRVArtykul::PrzygotujOdczytKopii() {
  Query->GetSQL()->SetText("select SklepId, SklepArtId, ArtNazwa from SklepArtykul where SklepId = " +
                           IntToStr(SklepId) + " and SklepArtId = " + IntToStr(SklepElementId));
}

// ------------------------------------------------------------- free functions

bool CzyArtykulCentralny(TDmTRVWDWykazy* wykazy, int artId) {
  int nrSklepu = 0, ileSklepow = 0;
  if (!wykazy->CzySklepSieci(nrSklepu, ileSklepow, false)) return false;
  AnsiString tekst;
  if (!CzytajZasob(wykazy->Baza, artId, "CentrArtId", tekst)) return false;
  int id;
  // The article counts as central only if the stored text is a whole number from 0 up.
  return TryStrToInt(tekst, id) && id >= 0;
}

// Returns -1 when no article has the name. A caller renaming an article passes its id as pominId
// so as not to find the article itself; a negative pominId excludes nothing.
int ZnajdzArtykulWgNazwy(TDmTRVWDWykazy* wykazy, const AnsiString& nazwa, int pominId) {
  TKMQuery q;
  wykazy->Baza->PowiazQuery(&q);
  q.SetForwardOnly(true);
  AnsiString sql = "select ArtId from Artykul where ArtNazwa = " + TxTools::ToDBField(nazwa, -1);
  if (pominId >= 0) sql += " and ArtId <> " + IntToStr(pominId);
  q.GetSQL()->SetText(sql);
  q.Open();
  return q.GetEof() ? -1 : q.GetField(0)->GetAsInteger();
}

int DodajArtykul(TDmTRVWDWykazy* wykazy, int& nastepneId, const AnsiString& nazwa) {
  if (nastepneId < 0) {
    auto q = OtworzZapytanie(wykazy->Baza, "select max(ArtId) as MaxArtId from Artykul");
    // Over an empty table max gives one row holding NULL, hence the second test, and ids start at
    // 1.
    nastepneId = q->GetEof() || q->GetField(0)->GetIsNull() ? 1 : q->GetField(0)->GetAsInteger() + 1;
  }
  // The caller's variable moves on, so a series of inserts asks for the maximum once: with 41 the
  // highest, this call uses 42 and leaves 43 for the next.
  const int id = nastepneId++;
  Wykonaj(wykazy->Baza, "insert into Artykul (ArtId, ArtNazwa) values (" + IntToStr(id) + ", " +
                            TxTools::ToDBField(nazwa, -1) + ")");
  return id;
}

void PoprawArtykul(TDmTRVWDWykazy* wykazy, int artId, const AnsiString& nazwa) {
  Wykonaj(wykazy->Baza,
          "update Artykul set ArtNazwa = " + TxTools::ToDBField(nazwa, -1) + " where ArtId = " + IntToStr(artId));
  // The goods show the article's name change through their own change time, so all goods of the
  // article are stamped.
  Wykonaj(wykazy->Baza, "update Towar set Zmiana = getdate() where ArtId = " + IntToStr(artId));
}

void UsunArtykul(TTRVBazaDanych* baza, int artId) {
  TTRVTransakcja transakcja(baza);
  {
    auto q = OtworzZapytanie(baza, "select TowId from Towar where ArtId = " + IntToStr(artId));
    // An article that still has goods is not deleted; the exception leaves before anything is
    // changed.
    if (!q->GetEof()) throw ETRVWDError(2930);
  }
  Wykonaj(baza, "delete from Artykul where ArtId = " + IntToStr(artId));
  transakcja.Zatwierdz();
}

// Number 7 with contractor 12 gives "7;12", which ParsujNumerArtykulu reads back. The empty text
// stands for "no number".
AnsiString FormatujNumerArtykulu(int numer, int producentId) {
  if (numer <= 0 || producentId < 0) return "";
  return IntToStr(numer) + ";" + IntToStr(producentId);
}

bool ParsujNumerArtykulu(int& numer, int& producentId, const AnsiString& tekst) {
  numer = 0;
  producentId = -1;
  const size_t p = tekst.find(';');
  if (p == AnsiString::npos) return false;
  // The outputs are set only when both parts are valid, so "7;" or "0;12" gives false with 0 and
  // -1, never half a pair.
  const int n = StrToIntDef(Trim(tekst.substr(0, p)), 0);
  if (n <= 0) return false;
  const int k = StrToIntDef(Trim(tekst.substr(p + 1)), -1);
  if (k < 0) return false;
  numer = n;
  producentId = k;
  return true;
}

AnsiString WytnijRozmiarZNazwy(const AnsiString& nazwaArtykulu, const AnsiString& nazwaTowaru, bool& zgodna) {
  zgodna = false;
  const AnsiString a = AnsiUpperCase(Trim(nazwaArtykulu));
  const AnsiString t = ObetnijTekst(nazwaTowaru, 120);
  const AnsiString tu = AnsiUpperCase(t);
  if (tu.size() < a.size() || tu.compare(0, a.size(), a) != 0) return "";
  zgodna = true;
  // Cut from the name in its own case, not the upper-case copy: "Koszulka" and "KOSZULKA xl" give
  // "xl". Equal names give an empty size with zgodna true, which tells them from names that do not
  // match.
  return Trim(t.substr(a.size()));
}

AnsiString NazwaTowaruRozmiaru(const AnsiString& nazwaArtykulu, const AnsiString& rozmiar) {
  const AnsiString r = Trim(rozmiar);
  if (r.empty()) return ObetnijTekst(nazwaArtykulu, 120);
  // The limit applies to the joined name, so with a very long article name it is the size at the
  // end that gets cut.
  return ObetnijTekst(Trim(nazwaArtykulu) + " " + r, 120);
}
