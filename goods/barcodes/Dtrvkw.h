#pragma once
// TDmTRVKodWazony: one weighed-barcode format, a row of table KodWazony
// (prefix, constant part with its PLU sub-group digits and extra check
// digit, what the variable part carries and its precision).
#include "framework/Dtrveltb.h"

class TMField;
class TTRVBazaDanych;

// DodKontrola = 10 x G + E: G sub-group digits (clamped to 0..2), E the
// extra check digit.
int KodujDodKontrola(int cyfryGrupy, bool dodatkowaKontrola);
// G and E of a stored DodKontrola; G is lowered to CzescStala - 1 (CzescStala
// clamped to 1..8).
void RozbierzDodKontrola(int dodKontrola, int czescStala, int& cyfryGrupy, bool& dodatkowaKontrola);
// The 13 letters of a format: the prefix, "G" sub-group and "S" item digits,
// "K" for the extra check digit, "?" up to 12 characters, a final "K".
AnsiString UtworzWzorzecKoduWazonego(int prefix, int czescStala, int cyfryGrupy, bool dodatkowaKontrola,
                                     bool wartoscWKodzie, int precyzja);
// The unusual-prefix flag: configuration "ParametryZewn", parameter
// "NietypowyKodWaga" not 0 (prefix 20 admitted).
bool CzyNietypowyKodWagi(TTRVBazaDanych* baza);
// Deletes one format (in a transaction of its own when none is open) and
// logs change 152.
void UsunKodWazony(TTRVBazaDanych* baza, int id);

class TDmTRVKodWazony : public TDmTRVElementTabeli {
public:
  TDmTRVKodWazony(TComponent* owner, TDmTRVWDWykazy* wykazy);

  TFmTRVFormularzElementu* UtworzFormularz() override;

  // 21..29 (20..29 with the unusual-prefix flag) on read and write.
  int GetPrefix();
  void SetPrefix(int prefix);
  AnsiString GetNazwa();
  void SetNazwa(const AnsiString& nazwa);
  int GetCzescStala();
  void SetCzescStala(int czescStala);
  bool GetWartoscWKodzie();
  void SetWartoscWKodzie(bool wartosc);
  int GetCyfryGrupy();
  void SetCyfryGrupy(int cyfry);
  bool GetDodatkowaKontrola();
  void SetDodatkowaKontrola(bool kontrola);
  int GetPrecyzjaWKodzie();
  void SetPrecyzjaWKodzie(int precyzja);
  AnsiString GetWzorzec();

  // Another format (not idPominiete, when that is 0 or more) has the prefix;
  // its id in idZnalezione, else -1.
  bool CzyPrefixZajety(int& idZnalezione, int prefix, int idPominiete);

protected:
  void Inicjuj(bool nowy, int id) override;
  int Dodaj() override;
  void Popraw(int id) override;
  bool ZmianyPozaRekordem() override { return false; }

private:
  // The group digits and the extra check packed in DodKontrola.
  struct TDodKontrola {
    int CyfryGrupy = 0;
    bool Dodatkowa = false;
  };
  TDodKontrola DodKontrola();
  void SprawdzPrefix(int idPominiete);
  int ZakresPrefix(int prefix) const;
  TMField* pole(const char* nazwa);

  bool nietypowy_ = false;
};
