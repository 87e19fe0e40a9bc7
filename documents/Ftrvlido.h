#pragma once
// TFmTRVWykazDokumentow: the window of the list of the documents of one
// type. The document list window with the type in its settings names, its
// caption and its printout, the contractor kind by type, the warehouse label
// of transfers, and the receipt number and shift of fiscal receipts.
#include "documents/Ftrvlidk.h"

class TDmTRVListaDokumentow;

class TFmTRVWykazDokumentow : public TFmTRVWykazDokumentowBase {
public:
  TFmTRVWykazDokumentow(TComponent* owner, TDmTRVListaDokumentow* lista, std::uint8_t tryb);
  ~TFmTRVWykazDokumentow() override;

  TDmTRVListaDokumentow* GetLista() const;
  // The list's type, and the first value of its Opcja1 set (-1 when empty).
  short GetTypListy() const;
  int GetPierwszaOpcja1() const;

  // "Dokumenty\" and the type's code name.
  void GetNazweWykazu(AnsiString& nazwa) override;
  void UstawTytul(bool pelny) override;
  bool GetTytulyWydruku(AnsiString& tytul1, AnsiString& tytul2, AnsiString& nazwa) override;
  void GetSekcjaOkresu(AnsiString& sekcja) override;
  void GetSekcjaOkresuDod(AnsiString& sekcja) override;
  void GetSekcjaOkresuPom(AnsiString& sekcja) override;
  bool GetRodzajKontrahentow(std::uint8_t& rodzaj) override;
};
