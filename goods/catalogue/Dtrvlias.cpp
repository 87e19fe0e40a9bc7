/*
 * Turns the flat list of assortments into a tree and lays its expanded part out as display rows.
 * On a full refresh CzyPowtorzyc first mends broken or circular parent links, then PoOdswiezeniu
 * fills in the goods counts and ZbudujDrzewo builds the nodes from the rows. Nodes belong to their
 * parents, and Rodzaj tells them apart: 0 the root, 1 a branch, 2 a leaf, 3 the extra entry for
 * goods lying directly in a branch, which shares the branch's AsId. The helpers at the end answer
 * questions about subtrees and paths from one shared list.
 */
#include "goods/catalogue/Dtrvlias.h"

#include "goods/catalogue/Ftrvwyad.h"
#include "goods/catalogue/Ftrvwyas.h"

#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "framework/Utrvwder.h"
#include "goods/catalogue/Dtrvasor.h"
#include "qx7data/Kmquery.h"
#include "trvdb/Trvbaza.h"
#include "trvdb/Trvbuft.h"
#include "vcl/core/Utf8.h"

#include <map>
#include <set>
#include <vector>

namespace utf8 = vcl::utf8;

namespace {

// Each node starts with this name; DodajWezel replaces it, so it stays on the root.
const char* const NazwaKorzenia = "<wszystkie asortymenty>";
const char* const NazwaBezPodasortymentow = "<bez podasortymentów>";
// The order must match the count arrays in PoliczTowary and the count arguments of DodajDziecko.
const char* const PolaIlosci[5] = {"IleGlownych", "IleDodatkowych", "IleOpakowan", "IleUslug", "IleWazonych"};

// A parent link's text as an id: -1 when empty or no number.
int IdRodzica(TMField* pole) {
  // " 12 " gives 12, while null, blank or "abc" gives -1, which ZbudujDrzewo takes as lying
  // directly under the root.
  if (pole->GetIsNull()) return -1;
  const AnsiString t = Trim(pole->GetAsString());
  return t.empty() ? -1 : StrToIntDef(t, -1);
}

TTRVAsTreeNode* Dziecko(const TList* dzieci, int i) { return static_cast<TTRVAsTreeNode*>(dzieci->Get(i)); }

// A node of the kind with the counts given appended to rodzic's children.
TTRVAsTreeNode* DodajWezel(TTRVAsTreeNode* rodzic, bool rozwiniety, std::uint8_t rodzaj, int asId,
                           const AnsiString& nazwa, int ileGlownych, int ileDodatkowych, int ileOpakowan, int ileUslug,
                           int ileWazonych) {
  // The parent's Dzieci list must exist already, and ancestors' counts are not touched;
  // DodajDziecko sees to both.
  auto* wezel = new TTRVAsTreeNode(rozwiniety);
  wezel->AsId = asId;
  wezel->Nazwa = nazwa;
  wezel->IleGlownych = ileGlownych;
  wezel->IleDodatkowych = ileDodatkowych;
  wezel->IleOpakowan = ileOpakowan;
  wezel->IleUslug = ileUslug;
  wezel->IleWazonych = ileWazonych;
  wezel->Rodzaj = rodzaj;
  wezel->Rodzic = rodzic;
  rodzic->Dzieci->Add(wezel);
  return wezel;
}

}  // namespace

// ------------------------------------------------------------ tree node

TTRVAsTreeNode::TTRVAsTreeNode(bool rozwiniety) : Nazwa(NazwaKorzenia), Rozwiniety(rozwiniety) {}

TTRVAsTreeNode::~TTRVAsTreeNode() { UsunDzieci(); }

void TTRVAsTreeNode::UsunDzieci() {
  if (!Dzieci) return;
  // Deleting a child runs its destructor, which removes that child's own subtree in the same way.
  for (int i = Dzieci->GetCount() - 1; i >= 0; --i) delete Dziecko(Dzieci, i);
  delete Dzieci;
  Dzieci = nullptr;
}

int TTRVAsTreeNode::GetIloscDzieci() const { return Dzieci ? Dzieci->GetCount() : 0; }

TTRVAsTreeNode* TTRVAsTreeNode::GetDziecko(int i) const {
  return i >= 0 && i < GetIloscDzieci() ? Dziecko(Dzieci, i) : nullptr;
}

// Adding the first child turns a leaf into a branch. Its own goods then move into an extra entry
// of kind 3, if asked for, and the child's counts are added to this node and all above it. A leaf
// with 5 main goods that gets a child with 3 ends up with 8, over an entry of 5 and a child of 3.
// The extra entry itself takes no children, hence the null.
TTRVAsTreeNode* TTRVAsTreeNode::DodajDziecko(int asId, const AnsiString& nazwa, bool rozwinPrzodkow, bool rozwiniety,
                                             int ileGlownych, int ileDodatkowych, int ileOpakowan, int ileUslug,
                                             int ileWazonych, bool zBezPodasortymentow) {
  if (Rodzaj == 3) return nullptr;
  if (!Dzieci) {
    Dzieci = new TList();
    if (Rodzaj == 2) {
      Rodzaj = 1;
      if (zBezPodasortymentow) {
        // Has to come before the new child's counts are added, as the entry must take only what
        // the node held by itself. Being added first, it is also child 0, which ZbudujDrzewo
        // relies on.
        DodajWezel(this, false, 3, AsId, NazwaBezPodasortymentow, IleGlownych, IleDodatkowych, IleOpakowan, IleUslug,
                   IleWazonych);
      }
    }
  }
  TTRVAsTreeNode* wezel =
      DodajWezel(this, rozwiniety, 2, asId, nazwa, ileGlownych, ileDodatkowych, ileOpakowan, ileUslug, ileWazonych);
  if (ileGlownych || ileDodatkowych || ileOpakowan || ileUslug || ileWazonych)
    DodajIlosci(ileGlownych, ileDodatkowych, ileOpakowan, ileUslug, ileWazonych);
  // Opens the nodes above the new one, not the new one itself.
  if (rozwinPrzodkow) wezel->RozwinPrzodkow();
  return wezel;
}

void TTRVAsTreeNode::UstawRozwiniecie(bool rozwiniety) {
  if (Rodzaj == 3) return;
  Rozwiniety = rozwiniety;
  for (int i = 0; i < GetIloscDzieci(); ++i) Dziecko(Dzieci, i)->UstawRozwiniecie(rozwiniety);
}

void TTRVAsTreeNode::ZbierzRozwiniete(TVelSetOfIntegers* zbior) const {
  // The entry of kind 3 carries its branch's AsId, so recording it could mark the branch as
  // expanded by mistake.
  if (Rodzaj == 3) return;
  if (Rozwiniety) zbior->Add(AsId);
  // Collapsed nodes are searched too, so an expanded node hidden under a collapsed one keeps its
  // state.
  for (int i = 0; i < GetIloscDzieci(); ++i) Dziecko(Dzieci, i)->ZbierzRozwiniete(zbior);
}

void TTRVAsTreeNode::RozwinPrzodkow() {
  for (TTRVAsTreeNode* p = Rodzic; p; p = p->Rodzic) p->Rozwiniety = true;
}

// Returns how many ids were new to the set. An id already present is not counted, but its
// descendants are still visited. The node's own id is not added.
int TTRVAsTreeNode::ZbierzPotomkow(TVelSetOfIntegers* zbior) const {
  if (Rodzaj == 2 || Rodzaj == 3) return 0;
  int ile = 0;
  for (int i = 0; i < GetIloscDzieci(); ++i) {
    const TTRVAsTreeNode* d = Dziecko(Dzieci, i);
    if (d->Rodzaj == 3) continue;
    if (zbior->Add(d->AsId)) ++ile;
    ile += d->ZbierzPotomkow(zbior);
  }
  return ile;
}

// The node itself is not tested, so its own id gives false unless a descendant carries it.
bool TTRVAsTreeNode::CzyPotomek(int asId, bool tylkoDzieci) const {
  if (asId < 0 || Rodzaj == 2 || Rodzaj == 3) return false;
  for (int i = 0; i < GetIloscDzieci(); ++i) {
    const TTRVAsTreeNode* d = Dziecko(Dzieci, i);
    if (d->Rodzaj == 3) continue;
    if (d->AsId == asId) return true;
    if (!tylkoDzieci && d->CzyPotomek(asId, false)) return true;
  }
  return false;
}

// The root does not count as an ancestor. For an entry of kind 3 the branch above it does,
// although both have the same AsId.
bool TTRVAsTreeNode::CzyPrzodek(int asId, bool tylkoRodzic) const {
  for (const TTRVAsTreeNode* p = Rodzic; p && p->Rodzaj != 0; p = p->Rodzic) {
    if (p->AsId == asId) return true;
    if (tylkoRodzic) break;
  }
  return false;
}

void TTRVAsTreeNode::DodajIlosci(int ileGlownych, int ileDodatkowych, int ileOpakowan, int ileUslug,
                                 int ileWazonych) {
  // Starts at this node and runs up to the root, which keeps each total equal to the node's own
  // goods plus those of its descendants.
  for (TTRVAsTreeNode* n = this; n; n = n->Rodzic) {
    n->IleGlownych += ileGlownych;
    n->IleDodatkowych += ileDodatkowych;
    n->IleOpakowan += ileOpakowan;
    n->IleUslug += ileUslug;
    n->IleWazonych += ileWazonych;
  }
}

// Zaznaczenie is 0 while undecided, 1 partly marked, 2 marked and 3 unmarked. The set is asked
// only about leaves and entries of kind 3; branches get their state from below. With one child
// marked and the next not, the parent first takes 2, then differs from 3 and becomes 1. Start it
// from the root: ancestors outside the visited subtree are not reset and would mix in their old
// state.
void TTRVAsTreeNode::UstalZaznaczenie(const TVelSetOfCoords* zaznaczone) {
  if (Rodzaj == 2 || Rodzaj == 3) {
    Zaznaczenie = zaznaczone->Contains(-1, AsId) ? 2 : 3;
    // Carried up: a fresh ancestor takes the state, a differing one is
    // partly marked, and one partly marked already ends the walk.
    unsigned char stan = Zaznaczenie;
    for (TTRVAsTreeNode* p = Rodzic; p; p = p->Rodzic) {
      if (p->Zaznaczenie == 1) break;
      if (p->Zaznaczenie == 0)
        p->Zaznaczenie = stan;
      else if (p->Zaznaczenie != stan)
        p->Zaznaczenie = 1;
      stan = p->Zaznaczenie;
    }
    return;
  }
  // Cleared before the children run, because they write their result into this field.
  Zaznaczenie = 0;
  for (int i = 0; i < GetIloscDzieci(); ++i) Dziecko(Dzieci, i)->UstalZaznaczenie(zaznaczone);
  // Still 0 means that no leaf lies below, as in an empty tree.
  if (Zaznaczenie == 0) Zaznaczenie = 1;
}

// Marking a branch changes the set for each leaf and kind 3 entry under it, and the result tells
// whether the set changed at all. The nodes' Zaznaczenie is left as it was, so UstalZaznaczenie
// has to run afterwards.
bool TTRVAsTreeNode::Zaznacz(TVelSetOfCoords* zaznaczone, bool zaznacz) {
  if (Rodzaj == 2 || Rodzaj == 3) return zaznacz ? zaznaczone->Add(-1, AsId) : zaznaczone->Remove(-1, AsId);
  bool zmiana = false;
  for (int i = 0; i < GetIloscDzieci(); ++i)
    if (Dziecko(Dzieci, i)->Zaznacz(zaznaczone, zaznacz)) zmiana = true;
  return zmiana;
}

// Adds to the totals passed in, so the caller sets them to zero first. It depends on the states
// left by UstalZaznaczenie.
void TTRVAsTreeNode::SumujZaznaczone(int& glownych, int& dodatkowych, int& opakowan, int& uslug,
                                     int& wazonych) const {
  if (Zaznaczenie == 3) return;
  // The counts of a fully marked node already include its descendants; going further down would
  // count them twice.
  if (Zaznaczenie == 2) {
    glownych += IleGlownych;
    dodatkowych += IleDodatkowych;
    opakowan += IleOpakowan;
    uslug += IleUslug;
    wazonych += IleWazonych;
    return;
  }
  for (int i = 0; i < GetIloscDzieci(); ++i)
    Dziecko(Dzieci, i)->SumujZaznaczone(glownych, dodatkowych, opakowan, uslug, wazonych);
}

// Length of the common beginning, ignoring case: "Napoje" against "napar" gives 3. It is counted
// in code points, not bytes, so that it can be compared with utf8::Length in the callers.
int TTRVAsTreeNode::DlugoscZgodnosci(const AnsiString& tekst) const {
  if (Rodzaj == 0 || Rodzaj == 3) return 0;
  const std::u32string a = utf8::ToU32(AnsiUpperCase(Nazwa)), b = utf8::ToU32(AnsiUpperCase(tekst));
  size_t n = 0;
  while (n < a.size() && n < b.size() && a[n] == b[n]) ++n;
  return static_cast<int>(n);
}

// max carries the best match through the recursion, so the caller starts it at 0. The walk ends as
// soon as the whole text has been matched, since nothing longer is possible.
void TTRVAsTreeNode::NajdluzszaZgodnosc(int& max, const AnsiString& tekst) const {
  const int dlugosc = static_cast<int>(utf8::Length(tekst));
  max = std::max(max, DlugoscZgodnosci(tekst));
  if (max >= dlugosc) {
    max = dlugosc;
    return;
  }
  if (Rodzaj != 0 && Rodzaj != 1) return;
  for (int i = 0; i < GetIloscDzieci(); ++i) {
    Dziecko(Dzieci, i)->NajdluzszaZgodnosc(max, tekst);
    if (max >= dlugosc) return;
  }
}

// Finds the next node whose name begins with the whole text, in the order in which the rows
// appear. While od is set, nodes are only passed over; on reaching od it is cleared, and matching
// starts with the node after it. The reference lets that state carry through all levels, so the
// caller's pointer changes as well. With null in od the search takes in the whole subtree.
TTRVAsTreeNode* TTRVAsTreeNode::Szukaj(TTRVAsTreeNode*& od, const AnsiString& tekst, bool naprzod) {
  // An empty text would match the first node met, since its length of 0 equals any match of 0.
  if (Rodzaj == 2 || Rodzaj == 3 || GetIloscDzieci() == 0 || tekst.empty()) return nullptr;
  const int dlugosc = static_cast<int>(utf8::Length(tekst));
  const int ile = GetIloscDzieci();
  for (int k = 0; k < ile; ++k) {
    TTRVAsTreeNode* d = Dziecko(Dzieci, naprzod ? k : ile - 1 - k);
    if (d->Rodzaj == 3) continue;
    // Going backwards, descendants come before their parent, because on screen they stand below
    // it.
    if (!naprzod)
      if (TTRVAsTreeNode* w = d->Szukaj(od, tekst, false)) return w;
    if (od) {
      if (d == od) od = nullptr;
    } else if (d->DlugoscZgodnosci(tekst) == dlugosc) {
      return d;
    }
    if (naprzod)
      if (TTRVAsTreeNode* w = d->Szukaj(od, tekst, true)) return w;
  }
  return nullptr;
}

TTRVAsTreeNode* TTRVAsTreeNode::ZnajdzWezel(int asId) {
  if (asId < 0) return nullptr;
  if ((Rodzaj == 1 || Rodzaj == 2) && AsId == asId) return this;
  for (int i = 0; i < GetIloscDzieci(); ++i) {
    TTRVAsTreeNode* d = Dziecko(Dzieci, i);
    // Skipped so that the id leads to the branch itself and not to its extra entry.
    if (d->Rodzaj == 3) continue;
    if (TTRVAsTreeNode* w = d->ZnajdzWezel(asId)) return w;
  }
  return nullptr;
}

// ------------------------------------------------------------ rows of the visible tree

namespace {

// A missing list or a row out of range gives null, which lets the row functions below take any
// index, such as -1 for no selection.
TTRVAsIdxNode* Wiersz(TList* wiersze, int i) {
  return wiersze && i >= 0 && i < wiersze->GetCount() ? static_cast<TTRVAsIdxNode*>(wiersze->Get(i)) : nullptr;
}

// Carries the state of one layout: the stripe of the next row and how much of the wanted path is
// still unmatched. The path runs from the node up to the root, so it is matched from its end. For
// {7, 3, -1} the root's row takes -1, then 3 and then 7 are looked for; if 3 is collapsed, wynik
// stays on the row of 3.
struct Ukladanie {
  TList* wiersze;
  TVelListOfIntegers* sciezka;
  int pozycja;
  int wynik = 0;
  bool pasek = false;

  void Dodaj(TTRVAsTreeNode* wezel, int poziom) {
    auto* w = new TTRVAsIdxNode{wezel, poziom, pasek};
    const int indeks = wiersze->Add(w);
    pasek = !pasek;
    if (sciezka)
      for (int i = pozycja - 1; i >= 0; --i)
        if (sciezka->GetValues(i) == wezel->AsId) {
          wynik = indeks;
          // Ids matched once are not tried again. This is how the path {5, 5, -1} reaches the kind
          // 3 entry of branch 5, while {5, -1} stops at the branch.
          pozycja = i;
          break;
        }
    if (!wezel->Rozwiniety || (wezel->Rodzaj != 0 && wezel->Rodzaj != 1)) return;
    for (int i = 0; i < wezel->GetIloscDzieci(); ++i) {
      TTRVAsTreeNode* d = wezel->GetDziecko(i);
      // Flips the stripe back, so that the entry gets the same one as its branch in the row
      // directly above.
      if (d->Rodzaj == 3) pasek = !pasek;
      Dodaj(d, poziom + 1);
    }
  }
};

}  // namespace

// Returns the row of the deepest visible node on the path, or 0 without a path or a match. The
// rows hold plain pointers to nodes, so they must be laid out again after the tree is rebuilt.
int UlozWiersze(TList* wiersze, TTRVAsTreeNode* korzen, TVelListOfIntegers* sciezka) {
  WyczyscWiersze(wiersze);
  Ukladanie u{wiersze, sciezka, sciezka ? sciezka->GetCount() : 0};
  if (korzen) u.Dodaj(korzen, 0);
  return u.wynik;
}

void WyczyscWiersze(TList* wiersze) {
  // The row records are created by Ukladanie and owned by this list, and Clear alone would not
  // free them.
  for (int i = wiersze->GetCount() - 1; i >= 0; --i) delete Wiersz(wiersze, i);
  wiersze->Clear();
}

TTRVAsTreeNode* WezelWiersza(TList* wiersze, int wiersz) {
  TTRVAsIdxNode* w = Wiersz(wiersze, wiersz);
  return w ? w->Wezel : nullptr;
}

int PoziomWiersza(TList* wiersze, int wiersz) {
  TTRVAsIdxNode* w = Wiersz(wiersze, wiersz);
  return w ? w->Poziom : 0;
}

bool PasekWiersza(TList* wiersze, int wiersz) {
  TTRVAsIdxNode* w = Wiersz(wiersze, wiersz);
  return w ? w->Pasek : false;
}

// Stores the node's id first and the root's last, the order UlozWiersze expects. Taken before a
// rebuild, it allows the selection to be found again; a row out of range leaves it empty.
void SciezkaWiersza(TList* wiersze, TVelListOfIntegers* sciezka, int wiersz) {
  sciezka->Clear();
  for (TTRVAsTreeNode* n = WezelWiersza(wiersze, wiersz); n; n = n->Rodzic) sciezka->Add(n->AsId);
}

// ------------------------------------------------------------ the list

TDmTRVListaAsortymentow::TDmTRVListaAsortymentow(TComponent* owner, TDmTRVWDWykazy* wykazy, bool bezCache)
    : TDmTRVListaElementow(owner, wykazy, bezCache) {
  Query->GetFields()->Add("AsId", mftInteger);
  Query->GetFields()->Add("Nazwa", mftString);
  // Text, because the parent's id is read from the Sciezka column; IdRodzica turns it into a
  // number.
  Query->GetFields()->Add("RodzicAsId", mftString);
  // The SELECT does not return these fields; PoliczTowary fills them from the goods buffer.
  for (const char* pole : PolaIlosci) Query->GetFields()->Add(pole, mftInteger);
}

TDmTRVListaAsortymentow::~TDmTRVListaAsortymentow() { delete Korzen; }

bool TDmTRVListaAsortymentow::CzyPoleSortowania(AnsiString& pole) {
  for (const char* nazwa : {"AsId", "Nazwa"})
    if (TMField::IsTheSameName(pole, nazwa)) {
      pole = nazwa;
      return true;
    }
  return false;
}

TFmTRVWykazElementow* TDmTRVListaAsortymentow::UtworzWykaz(std::uint8_t tryb) {
  // The plain window picks several by the grid's selection; every other
  // mode shows the tree.
  if (tryb == 3 || tryb == 4) return new TFmTRVWykazAsortymentow(nullptr, tryb, this);
  return new TFmTRVWykazAsortymentowZDrzewkiem(nullptr, tryb, this);
}

void TDmTRVListaAsortymentow::PrzygotujSQL() {
  const AnsiString kierunek = Rosnaco ? " asc" : " desc";
  // Used when no known column is chosen. The row order matters beyond the grid, since ZbudujDrzewo
  // adds siblings in that order.
  AnsiString porzadek = "order by AsId asc";
  if (TMField::IsTheSameName(Sortowanie, "AsId"))
    porzadek = "order by AsId" + kierunek;
  else if (TMField::IsTheSameName(Sortowanie, "Nazwa"))
    porzadek = "order by Nazwa" + kierunek;
  Query->GetSQL()->SetText(
      "/* Drzewko asortymentow */\r\n"
      "select AsId, Nazwa,\r\n"
      "  (select Sciezka from Zasob\r\n"
      "   where Tabela = 1052 and Id = Asort.AsId and Typ = 'TREE_PARENT') as RodzicAsId\r\n"
      "from Asort\r\n" +
      porzadek);
}

AnsiString TDmTRVListaAsortymentow::GetNazwa() {
  return GetIndeks() < 0 ? AnsiString() : Trim(Query->FieldByName("Nazwa")->GetAsString());
}

void TDmTRVListaAsortymentow::KopiujZElementu(TDmTRVElement* element) {
  // The cast is unchecked, so the element must be a TDmTRVAsortyment.
  Query->FieldByName("Nazwa")->SetAsString(static_cast<TDmTRVAsortyment*>(element)->GetNazwa());
}

TDmTRVElement* TDmTRVListaAsortymentow::UtworzElement(TDmTRVElement*) {
  return CreateDataModule<TDmTRVAsortyment>(nullptr, Wykazy);
}

void TDmTRVListaAsortymentow::UsunElement(int id) { UsunAsortyment(Wykazy->Baza, id); }

void TDmTRVListaAsortymentow::PrzedOtwarciem(bool pelne) {
  TDmTRVListaElementow::PrzedOtwarciem(pelne);
  // The counts come from this buffer, so it is brought up to date before PoOdswiezeniu reads them.
  if (pelne && LiczTowary) Wykazy->OdswiezBuforTowarow(false);
}

// Looks for parent links that lead nowhere or round in a circle and clears them in the database.
// Returns true only if something was changed, as the rows already read then hold old links.
bool TDmTRVListaAsortymentow::CzyPowtorzyc(bool pelne) {
  if (!pelne) return false;
  TMField* poleId = Query->FieldByName("AsId");
  TMField* poleRodzica = Query->FieldByName("RodzicAsId");
  TVelIntegerIndex rodzice(Query->GetCount());
  for (Query->First(); !Query->GetEof(); Query->Next()) rodzice.Add(poleId->GetAsInteger(), IdRodzica(poleRodzica));
  std::vector<int> doNaprawy;
  // Mends the copy in memory too, so that walks from later rows see the cleared link and do not
  // report the same id again.
  auto ustawRodzica = [&rodzice](int id, int rodzic) {
    for (int i = 0; i < rodzice.GetCount(); ++i)
      if (rodzice.GetKeys(i) == id) rodzice.SetPointers(i, rodzic);
  };
  for (int i = 0; i < rodzice.GetCount(); ++i) {
    const int start = rodzice.GetKeys(i);
    std::set<int> odwiedzone{start};
    int biezacy = start;
    for (;;) {
      int rodzic = -1;
      rodzice.Contains(biezacy, rodzic);
      if (rodzic < 0) break;
      // With 4 under 7 and 7 under 4, the walk from 4 comes back to 4 and clears its link; the
      // later walk from 7 then ends normally at 4.
      if (rodzic == start) {
        doNaprawy.push_back(start);
        ustawRodzica(start, -1);
        break;
      }
      // The parent is not among the rows, so the link cleared is that of the node pointing to it,
      // which may lie well above start.
      if (!rodzice.Contains(rodzic)) {
        doNaprawy.push_back(biezacy);
        ustawRodzica(biezacy, -1);
        break;
      }
      // A cycle that does not hold start is broken from one of its members.
      if (!odwiedzone.insert(rodzic).second) break;
      biezacy = rodzic;
    }
  }
  if (doNaprawy.empty()) return false;
  TTRVBazaDanych* baza = Wykazy->Baza;
  // All repairs and the notice of the change are committed together.
  TTRVTransakcja transakcja(baza);
  for (int id : doNaprawy) {
    TKMQuery q;
    baza->PowiazQuery(&q);
    // Table 1052 and TREE_PARENT select the same entries that PrzygotujSQL reads as RodzicAsId.
    q.GetSQL()->SetText("update Zasob set Sciezka = ''\r\nwhere Tabela = 1052 and Id = " + IntToStr(id) +
                        " and Typ = 'TREE_PARENT'");
    q.ExecSQL();
  }
  ZarejestrujZmianeAsortymentow(baza);
  transakcja.Zatwierdz();
  return true;
}

// Binary search with both bounds included, so the array must be ascending. An empty range, such as
// 0 to -1, gives -1.
int SzukajWTablicy(const int* tablica, int klucz, int od, int doo) {
  while (od <= doo) {
    const int m = od + (doo - od) / 2;
    if (tablica[m] == klucz) return m;
    if (tablica[m] < klucz)
      od = m + 1;
    else
      doo = m - 1;
  }
  return -1;
}

// The buffer fills five arrays running parallel to the sorted ids, while the rows keep their own
// order. For rows 9, 2, 5 the ids become 2, 5, 9, so the row of 9 takes its counts from index 2.
void TDmTRVListaAsortymentow::PoliczTowary() {
  const int n = Query->GetCount();
  if (n <= 0) return;
  std::vector<int> idy, ilosci[5];
  TMField* poleId = Query->FieldByName("AsId");
  for (Query->First(); !Query->GetEof(); Query->Next()) idy.push_back(poleId->GetAsInteger());
  std::sort(idy.begin(), idy.end());
  for (auto& t : ilosci) t.assign(n, 0);
  Wykazy->BuforTowarow->WypelnijIlosciKodow(idy.data(), ilosci[0].data(), ilosci[1].data(), ilosci[2].data(),
                                            ilosci[3].data(), ilosci[4].data(), n);
  TMField* pola[5];
  for (int k = 0; k < 5; ++k) pola[k] = Query->FieldByName(PolaIlosci[k]);
  for (Query->First(); !Query->GetEof(); Query->Next()) {
    const int i = SzukajWTablicy(idy.data(), poleId->GetAsInteger(), 0, n - 1);
    if (i < 0) continue;
    for (int k = 0; k < 5; ++k) pola[k]->SetAsInteger(ilosci[k][i]);
  }
}

void TDmTRVListaAsortymentow::ZbudujDrzewo() {
  // These pointers lead into the tree about to be deleted; the keys stay and are matched again
  // below.
  for (int i = 0; i < WezlyWskazane.GetCount(); ++i) WezlyWskazane.SetPointers(i, nullptr);
  // A tree without nodes has nothing to tell, so the remembered set of expanded nodes is kept in
  // that case.
  if (Korzen && Korzen->GetIloscDzieci() > 0) {
    Rozwiniete.Clear();
    Korzen->ZbierzRozwiniete(&Rozwiniete);
  }
  delete Korzen;
  Korzen = new TTRVAsTreeNode(Rozwiniete.Contains(-1));

  TMField* poleId = Query->FieldByName("AsId");
  TMField* poleNazwa = Query->FieldByName("Nazwa");
  TMField* poleRodzica = Query->FieldByName("RodzicAsId");
  TMField* pola[5];
  for (int k = 0; k < 5; ++k) pola[k] = Query->FieldByName(PolaIlosci[k]);
  const int n = Query->GetCount();
  std::vector<bool> umieszczone(n, false);
  std::map<int, TTRVAsTreeNode*> wezly;
  bool ostatni = false;
  // Places the rows in passes, one tree level at a time, because a parent may come after its
  // children. For 5 under 2, then 2, then 8 under 2, the first pass places 2 and the second places
  // 5 and 8. The loop ends when no row is left waiting.
  for (;;) {
    bool czekal = false, umiescil = false;
    std::set<int> wTymPrzebiegu;
    for (int i = 0; i < n; ++i) {
      Query->SetPosition(i);
      const int id = poleId->GetAsInteger();
      if (id < 0 || umieszczone[i]) continue;
      const int rodzic = IdRodzica(poleRodzica);
      TTRVAsTreeNode* pod = nullptr;
      if (rodzic < 0) {
        pod = Korzen;
      } else if (!ostatni && wTymPrzebiegu.count(rodzic)) {
        czekal = true;
        continue;
      } else if (auto it = wezly.find(rodzic); it != wezly.end()) {
        pod = it->second;
      } else if (ostatni) {
        pod = Korzen;
      } else {
        czekal = true;
        continue;
      }
      int ile[5] = {0, 0, 0, 0, 0};
      if (LiczTowary)
        for (int k = 0; k < 5; ++k) ile[k] = pola[k]->GetAsInteger();
      const bool wskazany = WezlyWskazane.Contains(id);
      TTRVAsTreeNode* wezel = pod->DodajDziecko(id, Trim(poleNazwa->GetAsString()), wskazany, Rozwiniete.Contains(id),
                                                ile[0], ile[1], ile[2], ile[3], ile[4], BezPodasortymentow);
      // Gives the new node back to whoever asked for this id; the same id may have been entered
      // more than once.
      if (wskazany)
        for (int k = 0; k < WezlyWskazane.GetCount(); ++k)
          if (WezlyWskazane.GetKeys(k) == id) WezlyWskazane.SetPointers(k, wezel);
      wezly.emplace(id, wezel);
      umieszczone[i] = true;
      umiescil = true;
      wTymPrzebiegu.insert(id);
    }
    if (!czekal || ostatni) break;
    // A pass that placed nothing would repeat forever, so one final pass takes in the rows left
    // over.
    if (!umiescil) ostatni = true;
  }
  if (PokazAsortyment) {
    TTRVAsTreeNode* pokaz = Korzen->ZnajdzWezel(PokazAsId);
    // An unknown id falls back to the root.
    if (!pokaz) pokaz = Korzen;
    // A branch has at least one child, so child 0 can be read; it is of kind 3 only if the tree
    // was built with such entries.
    if (PokazBezPodasortymentow && pokaz->Rodzaj == 1 && pokaz->GetDziecko(0)->Rodzaj == 3)
      pokaz = pokaz->GetDziecko(0);
    pokaz->RozwinPrzodkow();
  }
}

void TDmTRVListaAsortymentow::PoOdswiezeniu(bool pelne) {
  // Counts must be in the rows before the tree is built, as ZbudujDrzewo copies them into the
  // nodes and sums them upwards.
  if (LiczTowary) PoliczTowary();
  ZbudujDrzewo();
  TDmTRVListaElementow::PoOdswiezeniu(pelne);
}

bool TDmTRVListaAsortymentow::CzyOdswiezac() { return Wykazy->CzyZmienionoAsortymenty(OstatniOdczyt); }

void TDmTRVListaAsortymentow::UstawSortowanie(AnsiString pole) {
  const AnsiString przed = Sortowanie;
  TDmTRVListaElementow::UstawSortowanie(pole);
  // The order comes from the SQL, so a changed column needs a new read; clearing the time of the
  // last one drops the basis on which CzyOdswiezac judges the rows current. Sortowanie is compared
  // afterwards, since the base class may have left it unchanged.
  if (Sortowanie != przed) OstatniOdczyt = 0;
}

void TDmTRVListaAsortymentow::UstawRosnaco(bool rosnaco) {
  const bool przed = Rosnaco;
  TDmTRVListaElementow::UstawRosnaco(rosnaco);
  if (Rosnaco != przed) OstatniOdczyt = 0;
}

// ------------------------------------------------------------ shared helpers

namespace {

// The shared list, read when the assortments changed; the node of asId.
TTRVAsTreeNode* WezelWspolnejListy(TDmTRVWDWykazy* wykazy, int asId) {
  // Created on first use and kept for later calls, so the first caller's wykazy stays with it.
  if (!WspolnaListaAsortymentow)
    WspolnaListaAsortymentow = CreateDataModule<TDmTRVListaAsortymentow>(nullptr, wykazy, true);
  auto* lista = static_cast<TDmTRVListaAsortymentow*>(WspolnaListaAsortymentow);
  if (lista->CzyOdswiezac() || !lista->Korzen) {
    // Naming the id beforehand makes ZbudujDrzewo deliver the node during the build, so no
    // separate search is needed. The pointer stays null if the id is not in the list.
    lista->WezlyWskazane.Clear();
    lista->WezlyWskazane.Add(asId, nullptr);
    lista->Odswiez();
    void* wezel = nullptr;
    lista->WezlyWskazane.Contains(asId, wezel);
    return static_cast<TTRVAsTreeNode*>(wezel);
  }
  // The node belongs to the shared list and is valid until its next refresh, so callers use it at
  // once and do not keep it.
  return lista->Korzen->ZnajdzWezel(asId);
}

}  // namespace

// Replaces what the set held with the ids below asId and returns their number. With zSoba the id
// itself is included even if no such assortment exists; a negative id gives an empty set.
int AsortymentyPoddrzewa(TDmTRVWDWykazy* wykazy, TVelSetOfIntegers* zbior, int asId, bool zSoba) {
  zbior->Clear();
  if (asId < 0) return 0;
  // The set is ascending: "first" means the id is in it whatever follows.
  if (zSoba) zbior->Add(asId);
  if (TTRVAsTreeNode* wezel = WezelWspolnejListy(wykazy, asId)) wezel->ZbierzPotomkow(zbior);
  return zbior->GetCount();
}

AnsiString SciezkaAsortymentu(TDmTRVWDWykazy* wykazy, int asId, bool& maPodasortymenty, AnsiString& nazwa) {
  nazwa.clear();
  maPodasortymenty = false;
  if (asId < 0) return AnsiString();
  TTRVAsTreeNode* wezel = WezelWspolnejListy(wykazy, asId);
  if (!wezel) return AnsiString();
  nazwa = wezel->Nazwa;
  // Kind 1 is exactly a node that has been given children.
  maPodasortymenty = wezel->Rodzaj == 1;
  AnsiString sciezka = wezel->Nazwa;
  // Builds the path from the node upwards, leaving out the root's name: "Soki" under "Napoje"
  // gives "Napoje / Soki".
  for (TTRVAsTreeNode* p = wezel->Rodzic; p && p->Rodzaj != 0; p = p->Rodzic) sciezka = p->Nazwa + " / " + sciezka;
  return sciezka;
}

// Makes sure that parameter 31 names an existing assortment. If it does not, the first one by id
// is taken, and if there are none, a new one is created.
void UstalDomyslnyAsortyment(TDmTRVWDWykazy* wykazy) {
  TMCfgParam* ustawienie = wykazy->GetParam(31, true);
  const int domyslny = ustawienie->GetAsInteger();
  // An id already checked is accepted without reading the list again, so its later deletion is not
  // noticed while the parameter stays the same.
  if (domyslny >= 0 && domyslny == SprawdzonyDomyslnyAsortyment) return;
  // A separate list, so that setting the order here does not disturb the shared one.
  TDataModulePtr<TDmTRVListaAsortymentow> lista = MakeDataModule<TDmTRVListaAsortymentow>(nullptr, wykazy, false);
  lista->UstawSortowanie("AsId");
  lista->UstawRosnaco(true);
  lista->Odswiez();
  int wynik = domyslny;
  if (domyslny < 0 || !lista->Korzen->ZnajdzWezel(domyslny)) {
    if (lista->GetIlosc() > 0) {
      // Sorted ascending by AsId above, so row 0 holds the lowest id.
      lista->UstawIndeks(0);
      wynik = lista->GetId();
    } else {
      TDataModulePtr<TDmTRVAsortyment> nowy = MakeDataModule<TDmTRVAsortyment>(nullptr, wykazy);
      nowy->UstawNazwe("Domyślny");
      wynik = nowy->Zapisz();
    }
    // Written only when the old value could not be kept.
    ustawienie->SetAsInteger(wynik);
  }
  SprawdzonyDomyslnyAsortyment = wynik;
}

void ZainstalujListeUstawienAsortymentow() {
  // Registers a way to create the list, not a list; each call makes a new one without an owner,
  // which the caller has to release.
  UstawListeUstawien(TListaUstawien::Asortymenty, [](TDmTRVWDWykazy* wykazy) -> TDmTRVListaElementow* {
    return CreateDataModule<TDmTRVListaAsortymentow>(nullptr, wykazy, false);
  });
}
