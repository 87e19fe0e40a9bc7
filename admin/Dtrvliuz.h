#pragma once
// TDmTRVListaUzytkownikow: the list of users (table Uzytkownik) by active
// flag, by kind (back-office users, cashiers, users without a shop), by a
// shop and by recent work at tills, sorted by id, login, name or cashier
// number. Deleting a row deactivates the user, restoring reactivates it. A
// row is described by its trimmed login.
#include "framework/Dtrvlitb.h"

#include <cstdint>

class TMField;

class TDmTRVListaUzytkownikow : public TDmTRVListaTabeli {
public:
  // Create with CreateDataModule/MakeDataModule.
  TDmTRVListaUzytkownikow(TComponent* owner, bool bezCache, TDmTRVWDWykazy* wykazy);

  std::uint8_t GetFiltrKtorzy() const { return FiltrKtorzy; }
  bool CzyTylkoPracujacyNaVentro7() const { return TylkoPracujacyNaVentro7; }
  void UstawFiltrSklepu(int sklepId);
  void WylaczFiltrSklepu();

  // Sorted by "UzId", "Identyfikator", "Nazwisko" or "NrKasjera".
  void PrzygotujSQL() override;
  // Login, name and active flag; the cashier columns stay.
  void KopiujZElementu(TDmTRVElement* element) override;

  // Empty for a user who is no cashier.
  void QueryFieldsNrKasjeraGetText(TMField* Sender, AnsiString& Text, bool DisplayText);

  // 0 active only, 1 deleted only, anything else all.
  std::uint8_t FiltrAktywnych = 0;
  bool FiltrAktywnychDostepny = true;
  // 0 back-office users, 1 cashiers on tills, 2 fiscal-printer cashiers,
  // 3 all cashiers, 4 all users, 5 users assigned to no shop.
  std::uint8_t FiltrKtorzy = 4;
  bool FiltrKtorzyDostepny = true;
  // Only users with an active document of type 70.
  bool TylkoPracujacyNaVentro7 = false;
  // Only users actively linked to shop FiltrSklepId.
  bool FiltrSklepu = false;
  int FiltrSklepId = 0;
};
