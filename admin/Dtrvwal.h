#pragma once
// TDmTRVWaluta: one currency (table Waluta) with its rate history
// (KursWaluty, one row per day with a selling and a buying side). The rate
// entry edits the history in memory and marks the days it changed; a save
// writes only those days. The home currency (flag 1) reads rate 1 and
// spread 0. Right 1 guards the currency itself, right 42 its rates. Every
// change goes to the change log (table 15).
#include "framework/Dtrveltb.h"

class TKMQuery;
class TMField;
class TTRVBazaDanych;
class TVelSetOfIntegers;

class TDmTRVWaluta : public TDmTRVElementTabeli {
public:
  TDmTRVWaluta(TComponent* owner, TDmTRVWDWykazy* wykazy);
  ~TDmTRVWaluta() override;

  // The currency form on this element, without owner.
  TFmTRVFormularzElementu* UtworzFormularz() override;
  // Pending edits of the row or changed days of the history.
  bool CzyZmieniony() override;

  // ---- the row (texts trimmed, code cut to 10 and name to 40 characters)
  AnsiString GetKod();
  void SetKod(const AnsiString& kod);
  AnsiString GetNazwa();
  void SetNazwa(const AnsiString& nazwa);
  // 1 (spreads 0) for the home currency.
  Extended GetKurs();
  void SetKurs(Extended kurs);
  Extended GetKursZak();
  void SetKursZak(Extended kurs);
  Extended GetSpread();
  void SetSpread(Extended spread);
  Extended GetSpreadZak();
  void SetSpreadZak(Extended spread);
  bool CzyDomyslna();
  void SetDomyslna(bool b);
  bool CzyReszta();
  void SetReszta(bool b);
  // Offered on sales (purchase) documents: flag 4 (8) clear.
  bool CzyDlaSprzedazy();
  void SetDlaSprzedazy(bool b);
  bool CzyDlaZakupu();
  void SetDlaZakupu(bool b);
  bool CzyImportKursuSprzedazy();
  void SetImportKursuSprzedazy(bool b);
  bool CzyImportKursuZakupu();
  void SetImportKursuZakupu(bool b);
  bool CzyAktywny();
  void SetAktywny(bool b);

  // Marks the day of data as changed on the selling (or buying) side.
  void DodajDateZmianyKursu(bool sprzedaz, TDateTime data);
  // Writes the changed days of QKursy (nothing for a negative id or a closed history).
  void ZapiszHistorieKursow(int walId, bool nowa);

  // Display texts of the history's fields: empty for NULL.
  void QKursyFieldsDataGetText(TMField* Sender, AnsiString& Text, bool DisplayText);
  void QKursyFieldsKursGetText(TMField* Sender, AnsiString& Text, bool DisplayText);
  void QKursyFieldsSpreadGetText(TMField* Sender, AnsiString& Text, bool DisplayText);

  // The rate history (cached updates), prepared by Inicjuj, opened by its user.
  TKMQuery* QKursy = nullptr;
  // Day numbers changed on the selling and on the buying side.
  TVelSetOfIntegers* DatyZmianSprzedazy = nullptr;
  TVelSetOfIntegers* DatyZmianZakupu = nullptr;

protected:
  void Wyczysc() override;
  void Inicjuj(bool nowy, int id) override;
  int Dodaj() override;
  void Popraw(int id) override;
  // Rate changes wait to be written into the history.
  bool ZmianyPozaRekordem() override;

private:
  // 2918, 2919, 2920 in this order; then a missing buying rate takes the selling one.
  void Sprawdz(int pomijanyWalId);
  // Kurs, KursZak, Spread, SpreadZak as SQL values (1.0, 1.0, 0.0, 0.0 for the home currency).
  void KursySQL(AnsiString wartosci[4]);
  // "KOD/1.2345/1.2345" of the change log.
  AnsiString OpisZmiany();
  // The same with the given code in place of the element's.
  AnsiString OpisZmiany(const AnsiString& kod);
  bool Flaga(int bit);
  void UstawFlage(int bit, bool b);

  TMField* kod_ = nullptr;
  TMField* nazwa_ = nullptr;
  TMField* kurs_ = nullptr;
  TMField* kursZak_ = nullptr;
  TMField* spread_ = nullptr;
  TMField* spreadZak_ = nullptr;
  TMField* znaczenie_ = nullptr;
  TMField* aktywny_ = nullptr;
};

// The flags of a Znaczenie field read by the lists.
bool ZnaczenieDomyslna(TMField* pole);
bool ZnaczenieReszta(TMField* pole);
bool ZnaczenieDlaSprzedazy(TMField* pole);
bool ZnaczenieDlaZakupu(TMField* pole);
bool ZnaczenieImportKursuSprzedazy(TMField* pole);
bool ZnaczenieImportKursuZakupu(TMField* pole);

// A currency (deleted ones too, pomijanyWalId skipped when >= 0) with the
// trimmed code (name); the first one found fills the outputs.
bool ZnajdzWaluteOKodzie(TDmTRVWDWykazy* wykazy, int& walId, bool& aktywny, int pomijanyWalId, const AnsiString& kod,
                         AnsiString& kodZnaleziony, AnsiString& nazwaZnaleziona);
bool ZnajdzWaluteONazwie(TDmTRVWDWykazy* wykazy, int& walId, bool& aktywny, int pomijanyWalId,
                         const AnsiString& nazwa, AnsiString& kodZnaleziony, AnsiString& nazwaZnaleziona);
// The last home currency (flag 1) other than pomijanyWalId, deleted ones too.
bool ZnajdzInnaWaluteDomyslna(TDmTRVWDWykazy* wykazy, int& walId, bool& aktywny, int pomijanyWalId, AnsiString& kod,
                              AnsiString& nazwa);
// "\"nazwa\" (id: 3, status: aktywna, kod: USD)".
AnsiString OpisWaluty(int walId, bool aktywny, const AnsiString& nazwa, const AnsiString& kod);
// Deactivate and restore, logged as 186 and 187.
void UsunWalute(TTRVBazaDanych* baza, int walId);
void PrzywrocWalute(TTRVBazaDanych* baza, int walId);
// Right 1 (currencies) and right 42 (rates) of the logged-in user.
bool CzyPrawoEdycjiWalut(TDmTRVWDWykazy* wykazy);
bool CzyPrawoEdycjiKursow(TDmTRVWDWykazy* wykazy);

// Makes TDmTRVParWaluty the currency amounts of a till receipt
// (devices/Dtrvpar).
void ZainstalujKwotyWalutParagonu();
