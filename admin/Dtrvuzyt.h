#pragma once
// TDmTRVUzytkownik: one user of the database, a row of table Uzytkownik with
// the user's rights (Uprawnienie, one row per right) and the tills,
// warehouses and shops the user is assigned to (PowiazanieUz,
// PowiazanieSklep). Users are never deleted: their active flag is cleared.
// Every change is written to the change log (table 2). The password is kept
// only as a hash (trvdb/Trvhaslo). Saving, deleting, restoring and changing
// a password need the administrator right: right 0 while the head office
// does not manage the users (ETRVWDError 2801 otherwise).
#include "framework/Dtrveltb.h"
#include "framework/Utrvpodz.h"
#include "trvdb/Trvprawa.h"

#include <map>
#include <set>

class TMField;
class TMDataSet;
class TTRVBazaDanych;
class TVelSetOfIntegers;

class TDmTRVUzytkownik : public TDmTRVElementTabeli {
public:
  TDmTRVUzytkownik(TComponent* owner, TDmTRVWDWykazy* wykazy);

  // The user edit form on this element, without owner.
  TFmTRVFormularzElementu* UtworzFormularz() override;
  // The rights differ from those read, or the row has pending edits. The
  // tills, warehouses and shops are not seen here.
  bool CzyZmieniony() override;

  // ---- the row (setters store trimmed texts)
  AnsiString GetIdentyfikator();
  void SetIdentyfikator(const AnsiString& identyfikator);
  AnsiString GetNazwisko();
  void SetNazwisko(const AnsiString& nazwisko);
  bool GetAktywny();
  void SetAktywny(bool aktywny);
  // Clamped to 1..999 both ways (NULL reads as 1).
  int GetNrKasjera();
  void SetNrKasjera(int nr);
  AnsiString GetKodKasjera();
  void SetKodKasjera(const AnsiString& kod);

  // The emergency change of a saved user's password, written at once in a
  // transaction of its own (when none is open). A new element or a shop's
  // copy: a silent abort.
  void ZmienHaslo(const AnsiString& noweHaslo);

  // ---- tills (DSKasy); an index outside the rows gives the default
  void ZamknijKasy();
  void WczytajKasy();
  void ZapiszKasy(int uzId);
  int GetIloscKas();
  bool GetKasaPrzydzielona(int i);
  void SetKasaPrzydzielona(int i, bool przydzielona);
  int GetRodzajKasy(int i);
  int GetNrKasy(int i);
  AnsiString GetNazweKasy(int i);
  // The user's own cashier number on the till, 1..999; 0 for none.
  int GetNrKasjeraDlaKasy(int i);
  void SetNrKasjeraDlaKasy(int i, int nr);

  // ---- warehouses (DSMagUz)
  void ZamknijMagazyny();
  void WczytajMagazyny();
  // Writes only while setting 51 (users assigned to warehouses) is on.
  void ZapiszMagazyny(int uzId);
  int GetIloscMagazynow();
  bool GetMagazynPrzydzielony(int i);
  void SetMagazynPrzydzielony(int i, bool przydzielony);
  AnsiString GetNazweMagazynu(int i);

  // ---- shops (DSSklepUz): only the assigned ones
  void WczytajSklepy();
  void ZapiszSklepy(int uzId);
  int GetIloscSklepow();
  AnsiString GetNazweSklepu(int i);
  void GetSklepy(TVelSetOfIntegers* sklepy);
  // Keeps the rows of shops in the set, drops the others and appends the
  // new ones in name order (only shops the shops' list shows).
  void UstawSklepy(TVelSetOfIntegers* sklepy);
  // The shops' mark-many window over the held shops; OK sets them.
  void WybierzSklepy();
  void UsunSklep(int i);
  // The existing shops user uzId is actively linked to.
  void SklepyUzytkownika(TVelSetOfIntegers* sklepy, int uzId);

  // The rights as last read (empty for a new user) and as edited.
  TTRVUprawnienia UprawnieniaWczytane;
  TTRVUprawnienia Uprawnienia;
  // The user's back-office login is off: only till rights are written, and
  // right 60 does not count as a login (not for the logged-in user's own record).
  bool TylkoUprawnieniaKasowe = false;
  // The initial password of a new user; Dodaj takes it and empties it.
  AnsiString HasloPoczatkowe;

  TMDataSet* DSKasy = nullptr;
  TMDataSet* DSMagUz = nullptr;
  TMDataSet* DSSklepUz = nullptr;

protected:
  void Wyczysc() override;
  void Inicjuj(bool nowy, int id) override;
  int Dodaj() override;
  void Popraw(int id) override;
  // The rights differ from those read, or a set of tills, warehouses or
  // shops was read for editing.
  bool ZmianyPozaRekordem() override;
  void PrzygotujOdczytKopii() override;
  void PoOdczycieKopii(bool jakoNowy) override;
  // The rights the save wrote become the rights read.
  void PoZapisaniu() override;

private:
  // 2917 unless the user may be saved (własny: the logged-in user's own record on update).
  void SprawdzCzyMoznaZapisac(bool wlasny);
  // The rights a save writes.
  TTRVUprawnienia UprawnieniaDoZapisu(bool wlasny);
  void ZapiszUprawnienie(int uzId, int nr);
  // The data set on row i, false outside its rows.
  static bool NaWierszu(TMDataSet* ds, int i);
  // Reads the tills (warehouses) and moves to row i; false outside their rows.
  bool NaKasie(int i);
  bool NaMagazynie(int i);

  // The rights the save in progress leaves stored.
  TTRVUprawnienia uprawnieniaZapisane_;
  // The tills' link kinds (0 none) and the linked warehouses as read or
  // last saved: a save writes the links the user changed.
  std::map<int, int> StanKas();
  std::set<int> StanMagazynow();
  std::map<int, int> kasyWczytane_;
  std::set<int> magazynyWczytane_;
  // The shops the list holds linked, by shop, as read or last saved;
  // sklepyOdczytane_ is off while the held set was never read (a save
  // writes it whole).
  TTRVWierszePodzbioru StanSklepow();
  TTRVWierszePodzbioru sklepyWczytane_;
  bool sklepyOdczytane_ = false;
  bool KasyZmienione();
  bool MagazynyZmienione();
  bool SklepyZmienione();

  TMField* pIdentyfikator_ = nullptr;
  TMField* pNazwisko_ = nullptr;
  TMField* pAktywny_ = nullptr;
  TMField* pNrKasjera_ = nullptr;
  TMField* pKodKasjera_ = nullptr;

  TMField* fPrzydzielony_ = nullptr;
  TMField* fKasaId_ = nullptr;
  TMField* fRodzajKasy_ = nullptr;
  TMField* fNrKasy_ = nullptr;
  TMField* fNazwaKasy_ = nullptr;
  TMField* fNrKasjeraDlaKasy_ = nullptr;
  TMField* fMUPrzydzielony_ = nullptr;
  TMField* fMUMagId_ = nullptr;
  TMField* fMUNazwa_ = nullptr;
  TMField* fMUNumer_ = nullptr;
  TMField* fSUSklepId_ = nullptr;
  TMField* fSUNazwa_ = nullptr;
};

// Raises ETRVWDError 2801 unless the logged-in user holds right 0 and the
// head office does not manage the users (KontrolaCentralna "ZarzUzytK").
void SprawdzPrawoAdministratoraUzytkownikow(TTRVBazaDanych* baza);

// Deactivates a user (never the logged-in one: 2804) and logs 132.
void UsunUzytkownika(TTRVBazaDanych* baza, int uzId);
// Activates a user and logs 133; a cashier whose number another active
// cashier has meanwhile is refused (2950).
void PrzywrocUzytkownika(TTRVBazaDanych* baza, int uzId);
// The user's login, trimmed; "" when there is no such user.
AnsiString IdentyfikatorUzytkownika(TDmTRVWDWykazy* wykazy, int uzId);

// Another cashier (right 57, deleted ones too, pominUzId skipped when >= 0)
// holds the number: the first active one found, else the last row, goes to
// the outputs; aktywny tells which.
bool ZnajdzKasjera(TDmTRVWDWykazy* wykazy, int& uzId, AnsiString& identyfikator, AnsiString& nazwisko,
                   bool& aktywny, int nrKasjera, int pominUzId);
// The smallest cashier number 1..999 no cashier (deleted ones too) holds; 1
// when all are taken.
int PierwszyWolnyNrKasjera(TDmTRVWDWykazy* wykazy, int pominUzId);

// Shop links (PowiazanieSklep, Typ 1): switched on and off, never deleted.
void PrzydzielUzytkownikaDoSklepu(int uzId, int sklepId, TDmTRVWDWykazy* wykazy);
bool CzyJestPowiazanieSklepu(int uzId, int sklepId, TDmTRVWDWykazy* wykazy);
void AktywujPowiazanieSklepu(int uzId, int sklepId, TDmTRVWDWykazy* wykazy);
void DodajPowiazanieSklepu(int uzId, int sklepId, TDmTRVWDWykazy* wykazy);
// The existing users (active or deleted) actively linked to the shop.
void UzytkownicySklepu(TVelSetOfIntegers* uzytkownicy, int sklepId, TDmTRVWDWykazy* wykazy);
void WszystkieSklepy(TVelSetOfIntegers* sklepy, TDmTRVWDWykazy* wykazy);
void WszyscyUzytkownicy(TVelSetOfIntegers* uzytkownicy, TDmTRVWDWykazy* wykazy);

// Makes the user's identifier the author column of document lists.
void ZainstalujAutoraListyDokumentow();
