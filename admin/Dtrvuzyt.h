#pragma once
// TDmTRVUzytkownik: one user of the database, a row of table Uzytkownik,
// loaded by id. Only what lists show is here: the login.
#include "framework/Dtrvelem.h"

class TMField;

class TDmTRVUzytkownik : public TDmTRVElement {
public:
  TDmTRVUzytkownik(TComponent* owner, TDmTRVWDWykazy* wykazy);

  // The edit form is not built yet: raises ETRVWDError 2029.
  TFmTRVFormularzElementu* UtworzFormularz() override;
  void GetNazwePolaId(AnsiString& nazwa) override { nazwa = "UzId"; }

  // The login, the field Identyfikator as text.
  AnsiString GetIdentyfikator();

protected:
  void PrzygotujOdczyt(int id) override;
  void Inicjuj(bool nowy, int id) override;
  // Saving is not built yet: raise ETRVWDError 2029.
  int Dodaj() override;
  void Popraw(int id) override;

private:
  TMField* pIdentyfikator_ = nullptr;
};
