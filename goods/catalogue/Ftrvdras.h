#pragma once
// TFmTRVDrzewkoAsortymentow: the assortment tree of a TDmTRVListaAsortymentow
// with the goods counts, as a borderless frame filling a host's panel. It
// keeps the current node, the expanded nodes and the search text across the
// list's refreshes, offers type-ahead search, marking of subtrees, the row
// action and the sort by header click, and moves assortments (dragged with
// the mouse or marked and pasted, confirmed, in one transaction).
#include "framework/Ftrvwdbs.h"
#include "qx7tools/Velcont.h"
#include "vcl/core/DateUtils.h"
#include "vcl/ui/Messages.h"

#include <functional>
#include <memory>

class TBitmap;
class TDmTRVListaAsortymentow;
class TFmTRVWykazAsortymentowZDrzewkiem;
class TFmTRVWykazElementow;
class TImageList;
class TList;
class TMCustomGrid;
class TMHeader;
class TMMaster;
class TMSection;
class TMStatusButton;
class TMTextGrid;
class TPanel;
class TTimer;
class TTRVAsTreeNode;

constexpr UINT WM_AKCJAWIERSZA = WM_USER + 431;

class TFmTRVDrzewkoAsortymentow : public TFmTRVWDBase {
public:
  // Either host window may be null; the frame fills panel.
  TFmTRVDrzewkoAsortymentow(TComponent* owner, TFmTRVWykazElementow* wykazTowarow,
                            TFmTRVWykazAsortymentowZDrzewkiem* wykazZDrzewkiem, TPanel* panel,
                            TDmTRVListaAsortymentow* lista);
  ~TFmTRVDrzewkoAsortymentow() override;

  // ---- refresh
  void RozpocznijOdswiezanie(bool zachowajWyszukiwanie);
  void ZakonczOdswiezanie();
  bool CzyWTrakcieOdswiezania() const { return LicznikOdswiezania > 0; }
  void OdbudujDrzewko();
  // The host's list refresh: odswiez runs with the nodes of the current path
  // marked in the list, the search is trimmed after it and cleared when it
  // throws; zakoncz runs either way.
  void OdswiezWzdluzSciezki(const std::function<void()>& odswiez, const std::function<void()>& zakoncz);

  // ---- current node
  TTRVAsTreeNode* WezelBiezacy();
  TTRVAsTreeNode* WezelWiersza(int wiersz);
  void UstawAsortymentZWiersza(bool powiadom);

  // ---- columns
  void TylkoKolumnaNazwa();
  void UstawKolumneNazwa();

  // ---- search
  bool CzyWyszukiwanie() const { return !TekstSzukany.empty(); }
  bool ZnajdzNastepny(bool tylkoSprawdz, bool naprzod);
  void PrzytnijWyszukiwanie();
  void KasujWyszukiwanie(bool zCzasem);

  // ---- marks and actions
  TVelSetOfCoords* GetZaznaczone();
  void UstalZaznaczenia();
  void ZglosZmianeZaznaczenia();
  void WykonajAkcjeWiersza(int wiersz, bool szczegoly);
  void PokazMenuWiersza(int wiersz, int x, int y);

  // ---- moving
  bool CzyPrzenoszenie();
  bool PrzerwijPrzenoszenie();
  void PrzerwijPrzeciaganie();
  bool OznaczDoPrzeniesienia(bool tylkoSprawdz);
  bool AnulujPrzeniesienie(bool tylkoSprawdz);
  bool PrzeniesTu(bool tylkoSprawdz);
  void Przenies(int asId, int nowyRodzicAsId);
  void OdswiezPoPrzeniesieniu(int asId);
  // A node the assortment may be moved under (the root: to the top level).
  bool CzyCelPrzeniesienia(int asId, TTRVAsTreeNode* cel);

  // ---- window base
  void EnterWKontrolce(TWinControl* kontrolka, bool& przejdzDalej, bool ctrlEnter) override;
  void DaneDoKontrolki(TControl* kontrolka) override;
  void WndProc(TMessage& Message) override;

  // ---- grid and header events
  void GrAsortymentyGetText(int ACol, int ARow, AnsiString& Txt);
  void GrAsortymentyGetTreeNodeState(int ARow, int& ATreeLevel, bool& AHasChildren, bool& AIsExpanded);
  void GrAsortymentyExpandOrCollapseTreeBranch(int ARow, int& ASelRow, bool AExpand);
  void GrAsortymentyGetImages(int ARow, int& StatPic, int& StatMask, int& Pic, int& Mask);
  void GrAsortymentySelectCell();
  void GrAsortymentyGetColors(int ARow, TColor& BGColor, TColor& FGColor, bool Highlighted);
  void GrAsortymentyCellClick(int ACol, int ARow, int X, int Y, TMouseButton Button, TShiftState Shift);
  void GrAsortymentyGetCheckStateEx(int ACol, int ARow, bool& Checked, bool& Enabled, bool& Grayed);
  void GrAsortymentyButtonClick(int ACol, int ARow, bool& Down);
  void GrAsortymentyPaintCheckbox(TCanvas* CDest, const TRect& RDest, bool AChecked, bool AEnabled, bool AGrayed);
  void GrAsortymentyPaintTreeStructure(TCanvas* CDest, const TRect& RDest, int ARow, bool ABranchUp, bool ABranchDown,
                                       bool ABranchRight, bool AHasChildren, bool AIsExpanded, bool AHighlighted);
  void GrAsortymentyKeyPress(char32_t& Key);
  void GrAsortymentyMouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
  void GrAsortymentyDragOver(int X, int Y, bool& Accept);
  void GrAsortymentyDragDrop(int X, int Y);
  void GrAsortymentyEndDrag();
  void TmDragTimer();
  void GrZnajdzGetText(int ACol, int ARow, AnsiString& Txt);
  void GrRazemKodowGetText(int ACol, int ARow, AnsiString& Txt);
  void HdAsortymentySectionClick(TMSection* Section, TMouseButton Button);
  void TimerKasowaniePrzeszukiwarkiTimer();

  TPanel* PanAsortymenty = nullptr;
  TMHeader* HdAsortymenty = nullptr;
  TMTextGrid* GrZnajdz = nullptr;
  TMTextGrid* GrAsortymenty = nullptr;
  TMTextGrid* GrRazemKodow = nullptr;
  TImageList* ImLCheck = nullptr;
  TTimer* TmDrag = nullptr;
  TTimer* TimerKasowaniePrzeszukiwarki = nullptr;

  TFmTRVWykazAsortymentowZDrzewkiem* WykazZDrzewkiem;
  TFmTRVWykazElementow* WykazTowarow;
  TDmTRVListaAsortymentow* Lista;
  TList* Wiersze;
  int LicznikOdswiezania = 0;
  int PrzeciaganyAsId = -1;
  // On the steady clock (SteadyMs); 0: no drag.
  std::int64_t PoczatekPrzeciagania = 0;
  int LicznikTaktow = 0;
  int OkresPrzewijania = 4;
  int KierunekPrzewijania = 0;
  int WskazanyAsId = -1;
  int DoPrzeniesieniaAsId = -1;
  bool WTrakcieOdbudowy = false;
  TVelListOfIntegers* Sciezka;
  // Scratch bitmap of ImLCheck's size, made at the first check-box painting.
  std::unique_ptr<TBitmap> BitmapaCheck;

  std::function<void(TFmTRVDrzewkoAsortymentow*, TVelSetOfCoords*&)> OnPobierzZaznaczone;
  std::function<void(TFmTRVDrzewkoAsortymentow*)> OnZmianaZaznaczenia;
  std::function<void(TFmTRVDrzewkoAsortymentow*, bool)> OnZmianaAsortymentu;
  std::function<void(TFmTRVDrzewkoAsortymentow*)> OnOdswiez;
  std::function<void(TFmTRVDrzewkoAsortymentow*, TMStatusButton*&)> OnPrzyciskEnter;

  AnsiString TekstSzukany;
  bool ZachowajWyszukiwanie = false;
  // On the steady clock (SteadyMs).
  std::int64_t CzasOstatniegoZnaku = 0;
  bool Mrugniecie = false;
  bool WyszukiwanieDozwolone = false;

private:
  // No assortment dragged: the drag's state cleared and its timer stopped.
  void ZerujPrzeciaganie();
  // Runs a host event inside the goods window's busy guard.
  void Zdarzenie(const std::function<void()>& f);
  void ZmianaAsortymentu(bool zNawigacji);
  // The active section of a grid column, or null.
  TMSection* Kolumna(int ACol);
  int DlugoscZgodnosci();
  // Moving may start: the host refreshes, right 7, the head office does not manage the goods.
  bool CzyWolnoPrzenosic();
  // The node of the grid's cell under a client point, or null.
  TTRVAsTreeNode* WezelPunktu(int X, int Y, int* kolumna = nullptr);
};
