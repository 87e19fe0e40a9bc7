#pragma once
// TDmTRVListaDokumentow: the list of the documents of one type (table Dok).
// Everything that depends on the type comes from its tables: the value,
// date, option, text, amount and related-document columns with their
// captions and texts, the option filter, the payment columns and the sums
// row; the statement gets the option-value conditions, the settling
// invoice's number, the receipt number and shift, the payment form and due
// date. A pick of fiscal receipts with a target document imports them.
#include "documents/Dtrvlidk.h"
#include "qx7tools/Velcont.h"

#include <array>
#include <cstdint>
#include <functional>

class TDmTRVDokument;

// The import of fiscal receipts onto a document, which the devices folder
// installs when the program starts (ZainstalujImportParagonow).
struct TTRVImportParagonow {
  // The printer receipts whose ids the set holds; kasaId the device shown, -1 for none.
  std::function<bool(TDmTRVDokument* dokument, TVelSetOfIntegers* paragony, int kasaId)> Wybrane;
  // One receipt: a printer receipt's document id (zDrukarki) or a till receipt's ParId.
  std::function<bool(TDmTRVDokument* dokument, int id, bool zDrukarki, int kasaId)> Jeden;
};
// Sets the import; answers the one set before.
TTRVImportParagonow UstawImportParagonow(TTRVImportParagonow import);

class TDmTRVListaDokumentow : public TDmTRVListaDokumentowBase {
public:
  // Create with CreateDataModule/MakeDataModule.
  TDmTRVListaDokumentow(TComponent* owner, TDmTRVWDWykazy* wykazy);
  ~TDmTRVListaDokumentow() override;

  TVelSetOfIntegers* GetWartosciOpcji1() { return &WartosciOpcji1; }
  TVelSetOfIntegers* GetWartosciOpcji2() { return &WartosciOpcji2; }
  TVelSetOfIntegers* GetWartosciOpcji3() { return &WartosciOpcji3; }
  TVelSetOfIntegers* GetWartosciOpcji4() { return &WartosciOpcji4; }
  // Fiscal-printer receipts (type 21).
  bool CzyParagonyDrukarki() const { return TypDok == 21; }

  // ---- the list framework
  // With a target document, picked receipts are imported into it.
  bool ZatwierdzWybor(TFmTRVWykazElementow* okno, TVelSetOfCoords* zaznaczone) override;
  bool CzyPoleSortowania(AnsiString& nazwa) override;
  // The sums only for a pick of one document with setting 306 on.
  TFmTRVWykazElementow* UtworzWykaz(std::uint8_t tryb) override;
  void PrzygotujSQL() override;

  // ---- the document list's questions, by type
  bool CzyWszystkieTypy() override { return false; }
  void GetTypyDok(TTRVTypyDok& typy) override;
  int GetFiltrKontrahenta() override;
  bool CzyFiltrKontrahenta() override;
  bool CzyKolumnyKasy(std::uint8_t& rodzaj) override;
  bool CzyFiltrStanowiska(std::uint8_t& rodzaj) override;
  bool CzyFiltrFormyPlatnosci() override;
  bool CzyFiltrDatyDod() override;
  bool CzyFiltrDatyPom() override;
  bool CzyFiltrDodatkowy() override;
  bool GetDefinicjeFiltruOpcji(AnsiString& naglowek, TStrings* pozycje, int& nrOpcji) override;
  bool GetNazwyKwotRozliczen(AnsiString& doZaplaty, AnsiString& zaplacono, bool& aktywne) override;
  void GetNazwyKwot(bool domyslne, AnsiString& przychBrutto, AnsiString& rozchBrutto, AnsiString& netto,
                    AnsiString& brutto, AnsiString& nettoDet, AnsiString& bruttoDet, bool& roznica) override;
  AnsiString GetNazweRazem(bool& aktywna) override;
  bool CzyKwotyBezDetalu() override;
  void GetNazwyDat(bool domyslne, AnsiString& dataDod, AnsiString& dataPom) override;
  void GetNazwyDni(bool domyslne, AnsiString& dniDoZakRekl, AnsiString& wIleDniZakRekl) override;
  void GetParametryGodzin(int& nrData, int& nrDataDod, int& nrDataPom) override;
  bool GetTypDokumentuKasjera(short& typDok) override;
  bool CzyTerminPlat(bool domyslne) override;
  bool CzyDanePlatnosci(bool& wariant, bool domyslne) override;
  bool CzyNrFaktury() override;
  AnsiString GetNazweOpcji(int nrOpcji, bool& aktywna) override;
  AnsiString GetTekstOpcji(TMField* pole, int nrOpcji, bool doWyswietlenia) override;
  AnsiString GetNazweTekstu(std::uint8_t nrTekstu, bool& aktywna) override;
  AnsiString GetTekstTekstu(std::uint8_t nrTekstu, AnsiString tekst, bool pusty) override;
  bool GetKolumneKwoty(int indeks, bool& aktywna, AnsiString& wyrazenie, AnsiString& nazwaPola,
                       AnsiString& nazwaSekcji, AnsiString& naglowek, std::uint8_t& nrKolumny) override;
  bool GetDokumentPowiazany(int indeks, bool& aktywna, TVelSetOfIntegers* typy, AnsiString& naglowek,
                            AnsiString& nazwaPola, std::uint8_t& nrKolumny, AnsiString& tabela,
                            AnsiString& prefiksKolumny, bool& odStrony, bool& przezPoprzednika) override;
  // The sixteen sums over the rows (idy: only those positions) of the
  // columns sekcje holds; a failure switches the sums off and goes on.
  void PoliczSumy(bool zaznaczone, TVelSetOfCoords* kopie, TVelSetOfIntegers* idy, TMSections* sekcje) override;
  // formatuj: the sum's text with thousand groups.
  bool GetSume(AnsiString& tekst, AnsiString nazwaPola, bool formatuj) override;

  short TypDok = 2;
  // Picked receipts go into it; the caller's.
  TDmTRVDokument* DokumentDocelowy = nullptr;
  // Only the documents whose OpcjaN holds one of the values, when not empty.
  TVelSetOfIntegers WartosciOpcji1{100};
  TVelSetOfIntegers WartosciOpcji2{100};
  TVelSetOfIntegers WartosciOpcji3{100};
  TVelSetOfIntegers WartosciOpcji4{100};
  bool PodsumowanieWlaczone = false;
  // In the order of NazwySum().
  std::array<Extended, 16> Sumy{};
  // The sixteen summed columns.
  static const std::array<const char*, 16>& NazwySum();
};
