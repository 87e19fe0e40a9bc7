#pragma once
// TDmTRVListaAsortymentow: the list of assortments (table Asort) with each
// one's parent link; after every read it repairs broken links and builds the
// assortment tree (TTRVAsTreeNode) with the goods counts of every subtree.
// The flattened visible tree (TTRVAsIdxNode rows), the subtree and path
// helpers over a shared list, and the default assortment live here too.
#include "framework/Dtrvlist.h"
#include "qx7tools/Velcont.h"
#include "vcl/core/DateUtils.h"

class TDmTRVAsortyment;
class TDmTRVTowar;
class TList;

class TTRVAsTreeNode {
public:
  // A root-like node: AsId -1, "<wszystkie asortymenty>", kind 0.
  explicit TTRVAsTreeNode(bool rozwiniety);
  ~TTRVAsTreeNode();
  TTRVAsTreeNode(const TTRVAsTreeNode&) = delete;
  TTRVAsTreeNode& operator=(const TTRVAsTreeNode&) = delete;

  void UsunDzieci();
  int GetIloscDzieci() const;
  TTRVAsTreeNode* GetDziecko(int i) const;
  // Appends a child of kind 2 (nil under a kind-3 node). The first child of a
  // kind-2 node makes it kind 1 and, with zBezPodasortymentow, first gives it
  // the "<bez podasortymentów>" child holding its own counts. Non-zero counts
  // are added up the ancestors; rozwinPrzodkow expands every ancestor.
  TTRVAsTreeNode* DodajDziecko(int asId, const AnsiString& nazwa, bool rozwinPrzodkow, bool rozwiniety,
                               int ileGlownych, int ileDodatkowych, int ileOpakowan, int ileUslug,
                               int ileWazonych, bool zBezPodasortymentow);
  // This node and its descendants; kind-3 nodes are left alone.
  void UstawRozwiniecie(bool rozwiniety);
  // The ids of the expanded nodes of the subtree (kind 3 skipped).
  void ZbierzRozwiniete(TVelSetOfIntegers* zbior) const;
  void RozwinPrzodkow();
  // The ids of all descendants (kind 3 skipped); how many were added.
  int ZbierzPotomkow(TVelSetOfIntegers* zbior) const;
  bool CzyPotomek(int asId, bool tylkoDzieci) const;
  bool CzyPrzodek(int asId, bool tylkoRodzic) const;
  // Adds to this node and every ancestor.
  void DodajIlosci(int ileGlownych, int ileDodatkowych, int ileOpakowan, int ileUslug, int ileWazonych);
  // Marking through pairs (-1, AsId): see the unit's code.
  void UstalZaznaczenie(const TVelSetOfCoords* zaznaczone);
  bool Zaznacz(TVelSetOfCoords* zaznaczone, bool zaznacz);
  void SumujZaznaczone(int& glownych, int& dodatkowych, int& opakowan, int& uslug, int& wazonych) const;
  // Type-ahead: the shared leading characters ignoring case (0 for the root
  // and kind 3); the longest in the subtree; the next (previous) node after
  // od in tree order whose name begins with tekst.
  int DlugoscZgodnosci(const AnsiString& tekst) const;
  void NajdluzszaZgodnosc(int& max, const AnsiString& tekst) const;
  TTRVAsTreeNode* Szukaj(TTRVAsTreeNode*& od, const AnsiString& tekst, bool naprzod);
  // The node of kind 1 or 2 with that id in the subtree.
  TTRVAsTreeNode* ZnajdzWezel(int asId);

  int AsId = -1;
  AnsiString Nazwa;
  int IleGlownych = 0;
  int IleDodatkowych = 0;
  int IleOpakowan = 0;
  int IleUslug = 0;
  int IleWazonych = 0;
  unsigned char Rodzaj = 0;
  TTRVAsTreeNode* Rodzic = nullptr;
  TList* Dzieci = nullptr;
  bool Rozwiniety = false;
  unsigned char Zaznaczenie = 0;
};

// One row of the visible tree.
struct TTRVAsIdxNode {
  TTRVAsTreeNode* Wezel = nullptr;
  int Poziom = 0;
  bool Pasek = false;
};

// Rebuilds the rows of the visible tree under korzen; the row of the deepest
// node of sciezka (ids from a node up to the root) whose ancestors are all
// expanded.
int UlozWiersze(TList* wiersze, TTRVAsTreeNode* korzen, TVelListOfIntegers* sciezka);
void WyczyscWiersze(TList* wiersze);
TTRVAsTreeNode* WezelWiersza(TList* wiersze, int wiersz);
int PoziomWiersza(TList* wiersze, int wiersz);
bool PasekWiersza(TList* wiersze, int wiersz);
void SciezkaWiersza(TList* wiersze, TVelListOfIntegers* sciezka, int wiersz);

class TDmTRVListaAsortymentow : public TDmTRVListaElementow {
public:
  // Create with CreateDataModule/MakeDataModule.
  TDmTRVListaAsortymentow(TComponent* owner, TDmTRVWDWykazy* wykazy, bool bezCache);
  ~TDmTRVListaAsortymentow() override;

  // "AsId" and "Nazwa", written back in the field's own form.
  bool CzyPoleSortowania(AnsiString& pole) override;
  TFmTRVWykazElementow* UtworzWykaz(std::uint8_t tryb) override;
  // AsId, Nazwa and the parent link's Sciezka as RodzicAsId; by AsId unless
  // the sort field is Nazwa.
  void PrzygotujSQL() override;
  void GetNazweListy(AnsiString& nazwa) override { nazwa = "Asortyment"; }
  void GetNazwePolaId(AnsiString& nazwa) override { nazwa = "AsId"; }
  // GetNazwa.
  void GetOpis(AnsiString& opis) override { opis = GetNazwa(); }
  // The current row's name from a TDmTRVAsortyment.
  void KopiujZElementu(TDmTRVElement* element) override;
  // With LiczTowary the goods buffer is refreshed before a full read.
  void PrzedOtwarciem(bool pelne) override;
  // Empties the links that close a cycle or name a missing assortment; true
  // (read again) when it changed any.
  bool CzyPowtorzyc(bool pelne) override;
  // The counts, then the tree.
  void PoOdswiezeniu(bool pelne) override;
  // The assortments changed since OstatniOdczyt (always with setting 62 off).
  bool CzyOdswiezac() override;
  void UstawSortowanie(AnsiString pole) override;
  void UstawRosnaco(bool rosnaco) override;
  TDmTRVElement* UtworzElement(TDmTRVElement* wzor) override;
  // UsunAsortyment.
  void UsunElement(int id) override;
  // A deleted assortment cannot be restored.
  void PrzywrocElement(int id) override { (void)id; }

  // The current row's name, trimmed.
  AnsiString GetNazwa();

  TVelPointerIndex WezlyWskazane{100};
  bool LiczTowary = false;
  bool BezPodasortymentow = false;
  TTRVAsTreeNode* Korzen = nullptr;
  TVelSetOfIntegers Rozwiniete{100};
  int BiezacyAsId = -1;
  unsigned char BiezacyRodzaj = 0;
  bool PokazAsortyment = false;
  int PokazAsId = -1;
  bool PokazBezPodasortymentow = false;
  TDmTRVTowar* TowarKarty = nullptr;
  TDateTime OstatniOdczyt = 0;

private:
  void PoliczTowary();
  void ZbudujDrzewo();
};

// The ids of all assortments below asId (asId itself first when zSoba, also
// for a missing one); the size of the set; 0 for a negative asId.
int AsortymentyPoddrzewa(TDmTRVWDWykazy* wykazy, TVelSetOfIntegers* zbior, int asId, bool zSoba);
// "Napoje / Soki / Jabłkowe"; nazwa: the assortment's own name.
AnsiString SciezkaAsortymentu(TDmTRVWDWykazy* wykazy, int asId, bool& maPodasortymenty, AnsiString& nazwa);
// Makes setting 31 name an existing assortment (creating "Domyślny" in an
// empty table); a value already confirmed is not checked again.
void UstalDomyslnyAsortyment(TDmTRVWDWykazy* wykazy);
// Binary search of klucz in the ascending tablica[od..doo]; its index or -1.
int SzukajWTablicy(const int* tablica, int klucz, int od, int doo);

// The assortment list that the assortment-path helpers share between calls
// (made on first use) and the value of the default-assortment setting last
// confirmed (-1 none) are kept with the context (context/Dwykazy.h:
// WspolnaListaAsortymentow, SprawdzonyDomyslnyAsortyment), which forgets
// both when it is created and frees the list when it is destroyed.

// The assortment list of the settings editors (UstawListeUstawien).
void ZainstalujListeUstawienAsortymentow();
