#pragma once
// The pattern of a gastronomy set: an ordered list of components, each with
// a quantity, a gross price, an obligatory flag and the goods that may fill
// it (one of them the default), read from and written to SkladnikWzorca and
// TowarSkladnika.
#include "qx7tools/Velcont.h"
#include "vcl/core/SysUtils.h"

class TDmTRVWDWykazy;

// One goods item that may fill a component.
class TTowarNazwa {
public:
  TTowarNazwa() = default;
  ~TTowarNazwa() = default;

  int TowId = -1;
  AnsiString Nazwa;
  bool Domyslny = false;
};

// One component; its items are the TTowarNazwa pairs it owns, in order.
class TTRVSkladnik : public TVelList {
public:
  TTRVSkladnik();
  ~TTRVSkladnik() override;

  // Back to the defaults, no goods, Zmieniony set.
  void Wyczysc();

  // The goods (-1, empty, false outside the range).
  int GetIloscTowarow() const { return GetCount(); }
  int GetTowId(int i) const;
  void GetNazweTowaru(int i, AnsiString& nazwa) const;
  bool CzyDomyslny(int i) const;
  void DodajTowar(int towId, const AnsiString& nazwa, bool domyslny);
  // False (nothing changes) outside the range.
  bool UsunTowar(int i);
  // Nothing unless both are in range.
  void ZamienTowary(int i, int j);
  // Marks (or clears) pair i. With domyslny true the first other marked pair
  // loses its mark and the answer is true (the caller repaints); false when
  // i is outside the range, the mark was already so, or no other pair lost it.
  bool UstawDomyslny(int i, bool domyslny);

  // Each setter marks Zmieniony only when the value differs.
  int GetId() const { return FSkWzId; }
  void SetId(int v);
  const AnsiString& GetNazwa() const { return FNazwa; }
  void SetNazwa(const AnsiString& v);
  int GetTowIdWzorca() const { return FTowIdWzorca; }
  void SetTowIdWzorca(int v);
  double GetCena() const { return FCena; }
  void SetCena(double v);
  double GetIlosc() const { return FIlosc; }
  void SetIlosc(double v);
  bool GetObowiazkowy() const { return FObowiazkowy; }
  void SetObowiazkowy(bool v);
  bool GetZmieniony() const { return FZmieniony; }
  void SetZmieniony(bool v) { FZmieniony = v; }
  // The Kolejnosc its row holds; -1 while it is not stored.
  int GetKolejnoscZapisana() const { return FKolejnoscZapisana; }
  void SetKolejnoscZapisana(int v) { FKolejnoscZapisana = v; }

private:
  TTowarNazwa* Para(int i) const;
  void UsunTowary();

  int FSkWzId = -1;
  AnsiString FNazwa;
  int FTowIdWzorca = -1;
  double FCena = 0;
  double FIlosc = 1;
  bool FObowiazkowy = true;
  bool FZmieniony = true;
  int FKolejnoscZapisana = -1;
};

// The pattern of one set goods item.
class TTRVListaSkladnikowWzorcaGastro {
public:
  explicit TTRVListaSkladnikowWzorcaGastro(TDmTRVWDWykazy* wykazy);
  ~TTRVListaSkladnikowWzorcaGastro();
  TTRVListaSkladnikowWzorcaGastro(const TTRVListaSkladnikowWzorcaGastro&) = delete;
  TTRVListaSkladnikowWzorcaGastro& operator=(const TTRVListaSkladnikowWzorcaGastro&) = delete;

  // Empties the list and Usuniete, then reads the pattern of towId (none for a negative id).
  void UstawTowarWzorca(int towId);
  int GetTowIdWzorca() const { return TowIdWzorca; }

  TVelList* GetSkladniki();
  int GetIloscSkladnikow() { return GetSkladniki()->GetCount(); }
  // Null outside the range.
  TTRVSkladnik* GetSkladnik(int i);
  // A new component at the end named "Składnik_<n>" (n its 1-based position).
  TTRVSkladnik* DodajSkladnik();
  // Takes the component out; a stored one goes to Usuniete. False outside the range.
  bool UsunSkladnik(int i);
  // Swaps two components and marks both.
  void ZamienSkladniki(int i, int j);
  bool CzyZmieniona();
  // The value of the set: each Cena x Ilosc rounded to 2 decimals, the running sum too.
  double SumaCen();

  void Wczytaj(int towIdWzorca);
  // Writes the changes in a transaction of its own; on an error it rolls
  // back and leaves the list as it was.
  void Zapisz();

  TDmTRVWDWykazy* Wykazy;
  TVelSetOfIntegers Usuniete{100};

private:
  void Wyczysc();

  TVelList* FSkladniki = nullptr;
  int TowIdWzorca = -1;
};
