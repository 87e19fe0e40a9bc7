#pragma once
// TDmTRVNumeryDokumentow: document numbering, created once by the context
// object (GetNumeryDokumentow) and freed with it. A number comes from the
// counter of the document's numbering type (table NumDok), the counter of
// that type in the document's warehouse (table NumMag, when the database
// has it) and the type's number format with its backslash escapes.
#include "framework/Dtrvwdbs.h"
#include "vcl/core/DateUtils.h"

#include <cstdint>
#include <functional>

class TDmTRVWDWykazy;
class TMDataSet;
class TMField;

// What the numbering reads of a document; the document implements it.
class TTRVDokumentNumerowany {
public:
  virtual ~TTRVDokumentNumerowany() = default;
  virtual std::int16_t GetTypDok() = 0;
  virtual bool CzyOpakowaniaOdbiorcy() = 0;
  virtual std::int8_t GetKierunek() = 0;
  virtual std::int8_t GetRodzajFakturyDostawcy() = 0;
  virtual std::int8_t GetRodzajFakturyOdbiorcy() = 0;
  virtual std::int8_t GetRodzajFakturyWewn() = 0;
  virtual bool CzyOpcja3Korekty() = 0;
  virtual int GetFormaPlat() = 0;
  // -1: none.
  virtual int GetMagId() = 0;
  virtual TDateTime GetData() = 0;
  // -1: none.
  virtual int GetKasaId() = 0;
  virtual AnsiString GetNrDok() = 0;
  // The user-typed part of the number.
  virtual AnsiString GetNumerReczny() = 0;
  virtual bool CzyNowy() = 0;
};

class TDmTRVNumeryDokumentow : public TDmTRVWDBase {
public:
  // DSNumery holds one row per numbering type with its default format.
  TDmTRVNumeryDokumentow(TComponent* owner, TDmTRVWDWykazy* wykazy);
  ~TDmTRVNumeryDokumentow() override;

  // The type's name as the display text of TypNumeru.
  void DSNumeryFieldsTypNumeruGetText(TMField* Sender, AnsiString& Text, bool DisplayText);

  // The number of a new document; advances the counters inside the open
  // transaction, else in one of its own. zTekstemRecznym: the number takes
  // the user-typed text; pozycjaId, szerokoscId: where the document's id
  // goes into the number once it is known (WstawLicznikWNumer), -1 for none.
  // A type without numbering gives the user-typed text of a new document,
  // else its NrDok.
  AnsiString NadajNumer(TTRVDokumentNumerowany* dokument, bool& zTekstemRecznym, int& pozycjaId, int& szerokoscId);
  // The number text of a format: licznik for \N, licznikMag for \L, the till
  // number for \k (nothing below 0), the date for \R \r \M \D, tekstReczny
  // for \B and \Z, the shop number for \S.
  AnsiString RozwinFormat(const AnsiString& format, bool& zTekstemRecznym, int licznik, int licznikMag, int numerKasy,
                          TDateTime data, const AnsiString& tekstReczny, int& pozycjaId, int& szerokoscId);
  // Table NumMag exists; asked of the database once per module.
  bool CzyNumeracjaMagazynowa();
  // The counter row of the type (magId -1) or of the type in the warehouse;
  // always true for a warehouse without per-warehouse numbering.
  bool CzyJestLicznik(std::uint8_t typ, int magId);
  // The type's NumDok row with counter 0 and the default format, and its
  // warehouse rows.
  void UtworzLicznik(std::uint8_t typ);
  // A NumMag row with counter 0 and no format for every warehouse that has
  // none of the type.
  void UtworzLicznikiMagazynowe(std::uint8_t typ);
  // Stores the counter of the type (magId -1) or of the type in the
  // warehouse, creating the rows it lacks.
  void ZapiszLicznik(std::uint8_t typ, int licznik, int magId);

  TDmTRVWDWykazy* Wykazy;
  TMDataSet* DSNumery;

private:
  void DodajTypNumeru(std::uint8_t typ);
  // The number of the device kasaId through UstawNumerKasy's reading; -1 for
  // none or one that cannot be loaded.
  int OdczytajNumerKasy(int kasaId);

  bool sprawdzonoNumeracjeMagazynowa_ = false;
  bool numeracjaMagazynowa_ = false;
};

// The number of the device kasaId; -1 for none or one that cannot be
// loaded. The devices install the reading with UstawNumerKasy; while none is
// installed every device gives -1.
using TNumerKasy = std::function<int(TDmTRVWDWykazy* wykazy, int kasaId)>;
// Installs the reading (empty: none) and returns the one it replaces.
TNumerKasy UstawNumerKasy(TNumerKasy numer);

// The name and the default format of a numbering type 0..81; "" for others.
AnsiString NazwaTypuNumeru(std::uint8_t typ);
AnsiString DomyslnyFormatNumeru(std::uint8_t typ);
// The numbering type of the document; false when its type has none.
bool TypNumeruDokumentu(std::uint8_t& typ, TTRVDokumentNumerowany* dokument);
// The counter padded with "0" to szerokosc, inserted after the first pozycja
// characters of the number (at its end when pozycja is beyond it); a
// negative pozycja leaves the number as it is.
AnsiString WstawLicznikWNumer(const AnsiString& numer, int licznik, int pozycja, int szerokosc);
