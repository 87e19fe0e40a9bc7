#pragma once
// TDmTRVListaKontrahentow: the list of contractors (Kontrahent with the Sklep
// row of a shop) by kind, activity, texts, a set of ids, the suppliers of a
// goods item and parameter values, sorted by a known column. Deleting a row
// deactivates the contractor, restoring reactivates it; a row is described
// by its trimmed name.
#include "framework/Dtrvlitb.h"

#include <cstdint>
#include <functional>

class TVelSetOfIntegers;
class TVelSetOfCoords;
class TVelIntegerIndex;
class TDmTRVKontrahent;
class TDmTRVKthParam;
class TTRVBazaDanych;

class TDmTRVListaKontrahentow : public TDmTRVListaTabeli {
public:
  // Create with CreateDataModule/MakeDataModule.
  TDmTRVListaKontrahentow(TComponent* owner, bool bezCache, TDmTRVWDWykazy* wykazy);
  ~TDmTRVListaKontrahentow() override;

  // 0 all, 1 suppliers, 2 customers and card holders, 3 card holders,
  // 4 producers, 5 shops; any other value lists nothing.
  void UstawRodzaj(std::uint8_t rodzaj);

  // With UstawianyParametr, OK in the mark-many window gives the marked
  // contractors the parameter's value (GrupowaZmianaParametruKth), refreshes
  // the window when that was confirmed and keeps the window open.
  bool ZatwierdzWybor(TFmTRVWykazElementow* okno, TVelSetOfCoords* zaznaczone) override;
  // A known column (written back in its own form), or "KPWTekst" and the id
  // of a parameter in KolumnyParametrow.
  bool CzyPoleSortowania(AnsiString& pole) override;
  void PrzygotujSQL() override;
  void KopiujZElementu(TDmTRVElement* element) override;
  // Rows outside a set of more than 255 ids are dropped from the result.
  void PoOdswiezeniu(bool pelne) override;
  // A new contractor preset from Rodzaj; wzor is not used.
  TDmTRVElement* UtworzElement(TDmTRVElement* wzor) override;

  // Display texts of the columns.
  void QueryFieldsKontrahentGetText(TMField* Sender, AnsiString& Text, bool DisplayText);
  void QueryFieldsStalyGetText(TMField* Sender, AnsiString& Text, bool DisplayText);
  void QueryFieldsAdresGetText(TMField* Sender, AnsiString& Text, bool DisplayText);
  void QueryFieldsRezerwa2GetText(TMField* Sender, AnsiString& Text, bool DisplayText);

  // 0 active only, 1 inactive only, anything else all.
  std::uint8_t FiltrAktywni = 0;
  bool FiltrAktywniDostepny = true;
  bool FiltrDostawcy = true;
  bool FiltrStaliKlienci = true;
  bool FiltrInniOdbiorcy = true;
  bool FiltrProducenci = true;
  bool FiltrSklepy = true;
  bool FiltrPozostali = true;
  bool TylkoStali = false;
  bool FiltryZOkna = true;
  // Not owned; null: no restriction, empty: an empty list.
  TVelSetOfIntegers* WybraneIdy = nullptr;
  // Parameter value id (KPWId) -> its parameter (KthParId); owned.
  TVelIntegerIndex* FiltrParametrow = nullptr;
  // The parameters whose value columns are selected; owned.
  TVelSetOfIntegers* KolumnyParametrow = nullptr;
  // The parameter that the mark-many window sets; not owned.
  TDmTRVKthParam* UstawianyParametr = nullptr;
  std::uint8_t Rodzaj = 0;
  // Nazwa and Ulica contain the text, Miasto begins with it.
  AnsiString FiltrNazwa;
  AnsiString FiltrUlica;
  AnsiString FiltrMiasto;
  // The suppliers of this goods item with their price columns (-1: none);
  // with BezDostawcowTowaru, the contractors that do not supply it.
  int FiltrTowId = -1;
  bool BezDostawcowTowaru = false;
};

// Set Aktywny (0 or 1) and Zmiana of a contractor and log the change (302,
// 303) in the caller's transaction or, without one, in a transaction of
// their own. With unique card codes (setting 43) a restore is refused while
// another active contractor holds the same card (2949).
void DezaktywujKontrahenta(TTRVBazaDanych* baza, int kontrId);
void AktywujKontrahenta(TTRVBazaDanych* baza, int kontrId);

// The group change of a contractor parameter: asks for one value of parametr
// and gives it to the listed contractors; true when the user confirmed. The
// parameters' dialog installs the change with UstawGrupowaZmianeParametruKth;
// while none is installed the answer is false and nothing is written.
bool GrupowaZmianaParametruKth(TDmTRVKthParam* parametr, TVelSetOfIntegers* kontrahenci);
using TGrupowaZmianaParametruKth = std::function<bool(TDmTRVKthParam* parametr, TVelSetOfIntegers* kontrahenci)>;
// Installs the change (empty: none) and returns the one it replaces.
TGrupowaZmianaParametruKth UstawGrupowaZmianeParametruKth(TGrupowaZmianaParametruKth zmiana);

// Gives the firm setting CentralaDlaSelmo of the context its contractor:
// the record, its name and the list of all contractors to pick from.
void ZainstalujKontrahentaUstawien();
