#pragma once
// TDmTRVListaDokumentowBase: the base of every list of documents, over the
// head office's documents (Dok, alias D) or the shops' replicas (SklepDok,
// alias SD). It holds the filter state that the list's statement turns into
// conditions, the three date ranges, the catalogue of the optional columns
// (Kolumny 0..47, Teksty 1..127) and which of them may be sorted on, the
// display texts of the fields, and a row's document: loaded by key, and
// copied back into its row after a save without a new query. A list kind
// states its types, columns, captions, filters and sums through the virtual
// operations, whose defaults here are neutral: an empty caption means the
// column or control does not exist.
#include "documents/Utrvzdat.h"
#include "framework/Dtrvlist.h"

#include <bitset>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

class TDmTRVDokument;
class TDmTRVWDWykazy;
class TMField;
class TMSections;
class TStrings;
class TTRVFormyPlatnosci;
class TVelSetOfCoords;
class TVelSetOfIntegers;

// The numbered optional columns 0..47 of a document list.
using TTRVKolumnyDok = std::bitset<48>;
// Document texts by meaning 1..127 (0 is unused).
using TTRVTekstyDok = std::bitset<128>;
// Document types 1..999 (0 is unused).
using TTRVTypyDok = std::bitset<1000>;

// The author's identifier and the till's name and number of a row copied
// from a saved document; admin and devices install the readers when the
// program starts (ZainstalujAutoraListyDokumentow, ZainstalujKaseListyDokumentow).
// A reader raises for an id it does not find; without one the columns stay NULL.
using TTRVAutorDokumentu = std::function<AnsiString(TDmTRVWDWykazy* wykazy, int uzId)>;
struct TTRVKasaDokumentu {
  AnsiString Nazwa;
  int Numer = 0;
};
using TTRVKasaDokumentuZId = std::function<TTRVKasaDokumentu(TDmTRVWDWykazy* wykazy, int kasaId)>;
// Each sets its reader and answers the one set before.
TTRVAutorDokumentu UstawAutoraListyDokumentow(TTRVAutorDokumentu autor);
TTRVKasaDokumentuZId UstawKaseListyDokumentow(TTRVKasaDokumentuZId kasa);

// The author's, till's and contractor's columns of rows copied from saved
// documents, each read once per id: work that copies many rows into its
// lists (the settlement of an export run) gives them one for its run. A
// failed read is kept too (its columns stay NULL).
struct TPamiecKolumnDokumentu {
  struct Autor {
    bool jest;
    AnsiString identyfikator;
  };
  struct Kasa {
    bool jest;
    AnsiString nazwa;
    int numer;
  };
  struct Kontrahent {
    bool jest;
    AnsiString nazwa, skrot;
    int staly;
  };
  std::map<int, Autor> Autorzy;
  std::map<int, Kasa> Kasy;
  std::map<int, Kontrahent> Kontrahenci;
};

class TDmTRVListaDokumentowBase : public TDmTRVListaElementow {
public:
  // Create with CreateDataModule/MakeDataModule. Every filter starts off,
  // the ranges at their defaults, every optional column and text wanted;
  // settings 333 and 117 are read once.
  TDmTRVListaDokumentowBase(TComponent* owner, TDmTRVWDWykazy* wykazy, bool bezCache);
  // Frees the payment forms and the shop set; IdyDokumentow is the caller's.
  ~TDmTRVListaDokumentowBase() override;

  // ---- the framework's operations
  // The row's document, or the shop copy of a replica's row.
  void WczytajElement(TDmTRVElement* element) override;
  // The sortable columns; a match becomes the column's exact name.
  bool CzyPoleSortowania(AnsiString& nazwa) override;
  void GetNazweListy(AnsiString& nazwa) override { nazwa = "Dokument"; }
  // "SklepDokId" over replicas, else "DokId".
  void GetNazwePolaId(AnsiString& nazwa) override;
  // The row's number, trimmed.
  void GetOpis(AnsiString& opis) override;
  // A saved document (TDmTRVDokument) into the current row: author, warehouse,
  // date, number, type, active flag, till, contractor and, where the query
  // has them, the settlement amounts. Only the author's, till's and
  // contractor's loads may fail; their columns are then NULL. Each of them
  // is read once per id into PamiecKolumn when it is set, else for every
  // copy.
  void KopiujZElementu(TDmTRVElement* element) override;
  // The columns KopiujZElementu keeps for the work that set it.
  std::shared_ptr<TPamiecKolumnDokumentu> PamiecKolumn;
  // Binds the field pointers, then keeps only the rows of IdyDokumentow when
  // it holds 256 ids or more (fewer are the statement's condition).
  void PoOdswiezeniu(bool pelne) override;
  // A new document with no owner; the pattern is not used.
  TDmTRVElement* UtworzElement(TDmTRVElement* wzor) override;
  // A document list neither deletes nor restores documents.
  void UsunElement(int id) override { (void)id; }
  void PrzywrocElement(int id) override { (void)id; }
  // Over replicas k1 is the row's shop.
  bool GetKlucz(int& k1, int& k2) override;

  // ---- the statement
  // Writes the whole statement (Dok D, or SklepDok SD over replicas) from the
  // wanted and offered columns, the filters and the sort, and sets the four
  // text macros (DodatkowePola, DodatkoweTabele, DodatkoweWarunki empty,
  // KolejnoscSortowania the order). A list that can return nothing (no type,
  // an empty id set) opens empty. Descendants call it first, then fill the
  // macros.
  void PrzygotujSQL() override;
  // The select items of the settlement amounts: to pay, paid (alias
  // Zaplacono) and remaining (alias Pozostalo); dokIdRozliczajacego >= 0
  // leaves out that document's own settlement of the row (PR).
  virtual AnsiString GetWyrazenieDoZaplaty();
  virtual AnsiString GetWyrazenieZaplacono(int dokIdRozliczajacego);
  virtual AnsiString GetWyrazeniePozostalo(int dokIdRozliczajacego);
  // What follows "from " in a subquery of the documents related to the row
  // (or, przezPoprzednika, to its predecessor) through tabela ("Zaleznosc"
  // with "Poprzedni", "Rozlicza" with "Rozliczany"): odStrony, the link rows
  // of that document; else the link rows pointing to it. typy limits the
  // related documents' types when not empty.
  AnsiString ZrodloDokumentowPowiazanych(TVelSetOfIntegers& typy, AnsiString tabela, AnsiString prefiksKolumny,
                                         bool odStrony, bool przezPoprzednika);

  // ---- what each list kind states
  // The document's dates, number, type, options and amounts into the row.
  virtual void KopiujZDokumentu(TDmTRVDokument* dok);
  // The settling document whose settlement of each row is joined; -1 none.
  virtual int GetDokIdRozliczajacego() { return -1; }
  // Every document the list's own conditions select, whatever the user's
  // warehouses, the type range (flagged variants too), the filters and the
  // id set: a list whose rows are written back holds every stored one.
  virtual bool CzyWszystkieDokumenty() { return false; }
  // Every type of the code range (true) or the types of GetTypyDok.
  virtual bool CzyWszystkieTypy() = 0;
  virtual void GetTypyDok(TTRVTypyDok& typy) = 0;
  // 0: codes 1..999; 1: the stored codes are the types plus 10000.
  virtual std::uint8_t GetZakresTypow() { return 0; }
  virtual int GetFiltrKontrahenta() { return FiltrKontrahenta; }
  virtual bool CzyFiltrKontrahenta() { return FiltrKontrahentaDostepny; }
  virtual int GetFiltrTowaru() { return FiltrTowaru; }
  virtual bool CzyFiltrTowaru() { return FiltrTowaruDostepny; }
  // The shop set, made on first use: emptied for a list that is not over
  // replicas, cut to 255 ids (1 in single-shop mode) from its end.
  virtual TVelSetOfIntegers* GetFiltrSklepow();
  // The till columns are shown; rodzaj 3: the device is a fiscal printer.
  virtual bool CzyKolumnyKasy(std::uint8_t& rodzaj);
  // The documents have a till, so the till filter applies; rodzaj as above.
  virtual bool CzyFiltrStanowiska(std::uint8_t& rodzaj);
  // FiltrKasy while the till filter applies, else -1.
  virtual int GetFiltrKasy();
  virtual bool CzyFiltrKasy();
  virtual bool CzyFiltrFormyPlatnosci() { return false; }
  virtual bool CzyFiltrDatyDod() { return FiltrDatyDodDostepny; }
  virtual bool CzyFiltrDatyPom() { return FiltrDatyPomDostepny; }
  virtual bool CzyFiltrDodatkowy() { return FiltrDodatkowyDostepny; }
  virtual int GetFiltrOpcji() { return FiltrOpcji; }
  // The option filter: its caption, its choices as "caption=value" lines
  // (when pozycje is given) and which of Opcja1..Opcja4 it compares.
  virtual bool GetDefinicjeFiltruOpcji(AnsiString& naglowek, TStrings* pozycje, int& nrOpcji);
  // Captions of DoZaplaty and Zaplacono (Pozostalo exists with both) and
  // whether they are visible at first; true shows the three with the sign
  // changed.
  virtual bool GetNazwyKwotRozliczen(AnsiString& doZaplaty, AnsiString& zaplacono, bool& aktywne);
  // Captions of the value columns; roznica: the values less those of the
  // linked document.
  virtual void GetNazwyKwot(bool domyslne, AnsiString& przychBrutto, AnsiString& rozchBrutto, AnsiString& netto,
                            AnsiString& brutto, AnsiString& nettoDet, AnsiString& bruttoDet, bool& roznica);
  virtual void GetNazwyKwotMag(bool domyslne, AnsiString& nettoMag, AnsiString& bruttoMag);
  // The indeks-th related-document column (DokPow1..DokPow3); false ends.
  virtual bool GetDokumentPowiazany(int indeks, bool& aktywna, TVelSetOfIntegers* typy, AnsiString& naglowek,
                                    AnsiString& nazwaPola, std::uint8_t& nrKolumny, AnsiString& tabela,
                                    AnsiString& prefiksKolumny, bool& odStrony, bool& przezPoprzednika);
  // Netto and Brutto less their retail part.
  virtual bool CzyKwotyBezDetalu() { return false; }
  virtual void GetNazwyDat(bool domyslne, AnsiString& dataDod, AnsiString& dataPom);
  virtual void GetNazwyDni(bool domyslne, AnsiString& dniDoZakRekl, AnsiString& wIleDniZakRekl);
  virtual bool CzyTerminPlat(bool domyslne) {
    (void)domyslne;
    return false;
  }
  // For Data, DataDod and DataPom the number 1..6 of the field Param1..Param6
  // that holds the time of day in minutes; 0 none.
  virtual void GetParametryGodzin(int& nrData, int& nrDataDod, int& nrDataPom);
  // The Kasjer column exists: the user of the related shop document of typDok.
  virtual bool GetTypDokumentuKasjera(short& typDok) {
    (void)typDok;
    return false;
  }
  // Amounts of QueryFieldsKwotaGetText are shown with the sign changed.
  virtual bool CzyKwotaUjemna() { return false; }
  // The condition line of one date limit: od the lower limit, else the
  // upper; ktora 1 DataDod, 2 DataPom, any other Data.
  virtual AnsiString WarunekDaty(bool od, std::uint8_t ktora);
  // The condition line of the option filter; "" while it is off.
  virtual AnsiString WarunekOpcji(int nrOpcji);
  // Caption of Opcja1..Opcja4.
  virtual AnsiString GetNazweOpcji(int nrOpcji, bool& aktywna);
  // Display text of an option's value; the field's text.
  virtual AnsiString GetTekstOpcji(TMField* pole, int nrOpcji, bool doWyswietlenia);
  // Caption of the text column of that meaning.
  virtual AnsiString GetNazweTekstu(std::uint8_t nrTekstu, bool& aktywna);
  // Display text of a text column's value; the text itself.
  virtual AnsiString GetTekstTekstu(std::uint8_t nrTekstu, AnsiString tekst, bool pusty);
  virtual AnsiString GetNazweRazem(bool& aktywna);
  virtual bool CzyNrFaktury() { return false; }
  // Recomputes the sums under the grid for the marked rows.
  virtual void PoliczSumy(bool zaznaczone, TVelSetOfCoords* kopie, TVelSetOfIntegers* idy, TMSections* sekcje);
  virtual bool GetSume(AnsiString& tekst, AnsiString nazwaPola, bool zaznaczone);
  // The indeks-th extra amount column (Kwota1..Kwota12, Gotowka); false ends.
  virtual bool GetKolumneKwoty(int indeks, bool& aktywna, AnsiString& wyrazenie, AnsiString& nazwaPola,
                               AnsiString& nazwaSekcji, AnsiString& naglowek, std::uint8_t& nrKolumny);
  // The rows are shop replicas (SklepDok SD).
  virtual bool CzyRepliki() { return false; }
  // DataPlat and FormaPlat exist (or, with domyslne, are visible at first).
  virtual bool CzyDanePlatnosci(bool& wariant, bool domyslne);
  // No shop restriction: a head-office list, or an empty shop set.
  virtual bool CzyWszystkieSklepy();
  // The payment-kind range of the document date is on (kinds 5 and 6) or
  // off; only the unpaid-documents list has such a switch.
  virtual void UstawFiltrTerminu(bool filtr) { (void)filtr; }

  // ---- the current row
  // The caller has put the three ranges into the list.
  void UstawZakresyUstalone() { ZakresyUstalone = true; }
  bool CzyAktywny();
  // TypDok within 1..999.
  short GetTypDok();
  AnsiString GetNrDok();
  // -1 for NULL.
  int GetKontrId();
  int GetSklepId();
  // GetKlucz as (id, shop).
  bool GetKluczDokumentu(int& id, int& sklepId);
  // FiltrFormyPlatnosci while the payment-form filter is offered, else -1.
  int GetFiltrFormyPlatnosci();

  // ---- display texts of the query's fields
  void QueryFieldsZmianaGetText(TMField* Sender, AnsiString& Text, bool DisplayText);
  void QueryFieldsFormaPlatGetText(TMField* Sender, AnsiString& Text, bool DisplayText);
  void QueryFieldsTypDokGetText(TMField* Sender, AnsiString& Text, bool DisplayText);
  void QueryFieldsKwotaGetText(TMField* Sender, AnsiString& Text, bool DisplayText);
  void QueryFieldsTekstGetText(TMField* Sender, AnsiString& Text, bool DisplayText);
  void QueryFieldsRozliczeniaGetText(TMField* Sender, AnsiString& Text, bool DisplayText);
  void QueryFieldsPrzychRozchGetText(TMField* Sender, AnsiString& Text, bool DisplayText);
  void QueryFieldsNrSklepuGetText(TMField* Sender, AnsiString& Text, bool DisplayText);
  void QueryFieldsNrFakturyGetText(TMField* Sender, AnsiString& Text, bool DisplayText);
  void QueryFieldsCharakterKontrahentaGetText(TMField* Sender, AnsiString& Text, bool DisplayText);

  // ---- filter state
  // The shop number column's text for a shop id; the list window sets it.
  std::function<void(TDmTRVListaDokumentowBase* lista, AnsiString& tekst, int sklepId)> OnOpisSklepu;
  // 0 active documents only, 1 deleted only, 2 all.
  std::uint8_t FiltrAktywne = 0;
  bool FiltrAktywneDostepny = true;
  // Date limits; 0 none.
  TDateTime DataOd = 0;
  TDateTime DataDo = 0;
  TDateTime DataDodOd = 0;
  TDateTime DataDodDo = 0;
  TDateTime DataPomOd = 0;
  TDateTime DataPomDo = 0;
  bool FiltrDatyDodDostepny = false;
  bool FiltrDatyPomDostepny = false;
  TTRVZakresDat ZakresDaty{0};
  TTRVZakresDat ZakresDatyDod{1};
  TTRVZakresDat ZakresDatyPom{2};
  // The window takes the ranges from the list instead of the registry.
  bool ZakresyUstalone = false;
  int FiltrMagazynu = -1;
  bool FiltrMagazynuDostepny = true;
  int FiltrKontrahenta = -1;
  bool FiltrKontrahentaDostepny = true;
  // Only the documents holding this goods item; -1 none.
  int FiltrTowaru = -1;
  bool FiltrTowaruDostepny = true;
  // Owned, made by GetFiltrSklepow.
  TVelSetOfIntegers* FiltrSklepow = nullptr;
  bool JedenSklep = false;
  int FiltrKasy = -1;
  bool FiltrKasyDostepny = true;
  // A payment form's code; -1 none.
  int FiltrFormyPlatnosci = -1;
  bool FiltrDodatkowyDostepny = true;
  // The value an option is compared with; -1 none.
  int FiltrOpcji = -1;
  // Only these documents when set; the caller's.
  TVelSetOfIntegers* IdyDokumentow = nullptr;
  AnsiString TytulOkna;
  // Made and loaded by the payment-form display; owned.
  TTRVFormyPlatnosci* FormyPlatnosci = nullptr;

  // The query's fields, bound after every refresh (the optional ones null
  // when the query has none).
  TMField* PoleAktywny = nullptr;
  TMField* PoleTypDok = nullptr;
  TMField* PoleNrDok = nullptr;
  TMField* PoleData = nullptr;
  TMField* PoleKontrId = nullptr;
  TMField* PoleSklepId = nullptr;
  TMField* PoleFakturaWCentrali = nullptr;
  TMField* PoleNrFakturyWCentrali = nullptr;
  TMField* PoleParam1 = nullptr;
  TMField* PoleParam2 = nullptr;
  TMField* PoleParam3 = nullptr;
  TMField* PoleParam4 = nullptr;
  TMField* PoleParam5 = nullptr;
  TMField* PoleParam6 = nullptr;

  // The optional columns and texts wanted in the select.
  TTRVKolumnyDok Kolumny;
  TTRVTekstyDok Teksty;
  // Setting 333 not 0, and setting 117.
  bool KierowcaINrRejestracyjny = false;
  int DostawyWDrodze = 0;
  // The statement starts with a comment line naming the list.
  bool KomentarzSQL = false;

protected:
  // The database's server kind: 1 and 2 write "top 1 " in the per-row
  // subqueries, 3 writes day counts with a cast to a date.
  virtual int RodzajSerwera();

private:
  // Date and, from the parameter field nrParametru, the time of day.
  void TekstDatyIGodziny(TMField* pole, int nrParametru, AnsiString& tekst);
  void TekstOpcji(TMField* pole, int nrOpcji, AnsiString& tekst, bool doWyswietlenia);
  // The date of one of the three (0 the document's, 1 the second, 2 the
  // third) with the hour from the parameter GetParametryGodzin names for it.
  void TekstDatyPola(TMField* pole, int ktora, AnsiString& tekst);
  TMField* PoleParametru(int nr);
  // Removes every row whose id the set lacks.
  void UsunWierszeSpozaIdow();
};

// One ORDER BY list: prefiks + pole (when pole is not blank) ascending when
// exactly one of rosnaco and odwrotnie holds; then the time of day in
// ParamN (nrParametru 1..6) ascending with rosnaco; then, when prefiksDaty is
// not blank, its Data and KolejnyWDniu, newest first with rosnaco.
AnsiString TekstSortowania(AnsiString prefiks, AnsiString pole, bool rosnaco, int nrParametru, AnsiString prefiksDaty,
                           bool odwrotnie);

// A "date stamp;number" text of the head office's invoice: the date (form
// 13) and the trimmed number; false without ";" or with no date before it.
bool RozbierzFaktureWCentrali(const AnsiString& tekst, TDateTime& data, AnsiString& numer);
