#pragma once
// The unpaid documents list: head-office documents or shop replicas of one
// side of the books (receivables or payables) that are not fully settled,
// with their due date and the amounts to pay, paid and remaining.
#include "documents/Dtrvlidk.h"

#include <map>
#include <utility>

class TDmTRVDokument;
class TTRVBazaDanych;
class TVelSetOfCoords;

// The types a payment document may settle: 1, 8, 15, 31, 32, 33, 34, 36, 37, 43.
void TypyRozliczane(TTRVTypyDok& typy);

// The contractor (-1 for none) and type of a document, as stored.
struct TTRVDaneDokumentu {
  int KontrId = -1;
  int TypDok = 0;
};
// The stored data of the documents of klucze that exist: a head-office
// document (first key below 0) with its contractor link, a shop's replica
// with its shop contractor's head-office contractor.
std::map<std::pair<int, int>, TTRVDaneDokumentu> DaneDokumentow(TTRVBazaDanych* baza, const TVelSetOfCoords& klucze);

class TDmTRVListaFakturNierozliczonych : public TDmTRVListaDokumentowBase {
public:
  TDmTRVListaFakturNierozliczonych(TComponent* owner, TDmTRVWDWykazy* wykazy);

  // A TFmTRVWykazFakturNierozliczonych in the mode.
  TFmTRVWykazElementow* UtworzWykaz(std::uint8_t tryb) override;
  // In the mark-many mode removes the marks of documents a payment document
  // cannot settle, says how many, and refuses on Cancel.
  bool ZatwierdzWybor(TFmTRVWykazElementow* okno, TVelSetOfCoords* zaznaczone) override;
  bool CzyPoleSortowania(AnsiString& nazwa) override;
  void PrzygotujSQL() override;
  void PoOdswiezeniu(bool pelne) override;
  int GetDokIdRozliczajacego() override;
  bool CzyWszystkieTypy() override { return false; }
  void GetTypyDok(TTRVTypyDok& typy) override;
  bool CzyFiltrKasy() override { return false; }
  bool CzyFiltrFormyPlatnosci() override { return true; }
  bool GetNazwyKwotRozliczen(AnsiString& doZaplaty, AnsiString& zaplacono, bool& aktywne) override;
  // The document-date range limits the due date while FiltrTerminu is on.
  AnsiString WarunekDaty(bool od, std::uint8_t ktora) override;
  AnsiString GetWyrazenieDoZaplaty() override;
  AnsiString GetWyrazenieZaplacono(int dokIdRozliczajacego) override;
  AnsiString GetWyrazeniePozostalo(int dokIdRozliczajacego) override;
  // Sums the rows among idy (all when null) whose key is among kopie (all
  // when null); nothing when kopie is given and empty.
  void PoliczSumy(bool zaznaczone, TVelSetOfCoords* kopie, TVelSetOfIntegers* idy, TMSections* sekcje) override;
  // DoZaplaty, Zaplacono and Pozostalo: the sum (negated on the payables
  // side), empty when no row was counted.
  bool GetSume(AnsiString& tekst, AnsiString nazwaPola, bool zaznaczone) override;
  bool CzyRepliki() override { return Repliki; }
  void UstawFiltrTerminu(bool filtr) override { FiltrTerminu = filtr; }

  // The current row.
  Extended GetDoZaplaty();
  Extended GetZaplacono();
  Extended GetPozostalo();
  TDateTime GetDataPlat();
  // Days from DataOdniesienia to the due date; 0 due today, below 0 overdue.
  int DniDoTerminu();

  // The payment document the list is shown for; not owned.
  TDmTRVDokument* Dokument = nullptr;
  bool Repliki = false;
  bool Naleznosci = true;
  bool FiltrTerminu = true;
  TDateTime DataOdniesienia = 0;
  bool DowolniKontrahenci = false;
  Extended SumaDoZaplaty = 0, SumaZaplacono = 0, SumaPozostalo = 0;
  bool SaSumy = false;
  // Extra warehouse types: 0 none, 1 types 4 and 26, 2 also 2, 91 and 82.
  std::uint8_t DokumentyMagazynowe = 0;

  TMField* PoleDoZaplaty = nullptr;
  TMField* PoleZaplacono = nullptr;
  TMField* PolePozostalo = nullptr;
  TMField* PoleDataPlat = nullptr;
  TMField* PoleFormaPlat = nullptr;

private:
  AnsiString Prefiks() { return Repliki ? "SD." : "D."; }
  // The due date of the row: from DataDod for 31, 32, 15, else from Data.
  AnsiString TerminZDaty(const AnsiString& pole);
  // What else counts as paid of a document (head office: the chain's extra,
  // replicas: the settlements of the pointer document), with the leading " +".
  AnsiString DodatkowoZaplacono();
};
