#pragma once
// TTRVTekstyKartyTowaru: the texts of the goods card's numeric editors (the
// display text and the edit text) by the editor's name, and the check that
// keeps a newly entered sale price within the band of setting 63 around the
// price the item had when the card was opened. Plain code without a window:
// the card's GetTekstKontrolki passes kontrolka->GetName() to GetTekst.
#include "framework/Utrvvat.h"

#include <cstdint>

class TDmTRVTowar;
class TDmTRVWDWykazy;

// The price sets while the card is open: the element holds the regular
// prices, these the current ones; PokazCenyPromocyjne (PokazCeneEwPromocyjna)
// says the sale-price editors (MEdCenaEw) show the current set. The card
// holds them and passes them to its texts.
struct TTRVCenyOtwartejKarty {
  bool SaStareCeny = false;
  bool JestStaraCenaZak = false;
  bool PokazCenyPromocyjne = false;
  bool PokazCeneEwPromocyjna = false;
  Extended AktualnaCenaDet = 0;
  Extended AktualnaCenaHurt = 0;
  Extended AktualnaCenaDod = 0;
  Extended AktualnaCenaNoc = 0;
  Extended AktualnaCenaEw = 0;
};

// What the texts depend on beside the goods element: the card's members of
// the same names. The card fills it when it is made and keeps the price-set
// fields in step while it is open.
struct TTRVStanTekstowKarty : TTRVCenyOtwartejKarty {
  // Right 13: purchase prices and margins; right 26: stock quantities.
  bool PrawoCenZakupu = false;
  bool PrawoStanow = false;
  // Setting 0: sale prices are entered gross.
  bool CenyBrutto = false;
  // Setting 63: the allowed change of a sale price, a fraction (0: none).
  Extended WidelkiCen = 0;
  // The head office manages goods: the editors of TsCenyEmp answer, those of
  // TsCeny do not.
  bool CentralaZarzadzaTowarami = false;

  // The four sale prices and the VAT rate when the card was opened.
  Extended CenaDetPrzyOtwarciu = 0;
  Extended CenaHurtPrzyOtwarciu = 0;
  Extended CenaDodPrzyOtwarciu = 0;
  Extended CenaNocPrzyOtwarciu = 0;
  StawkaVat StawkaPrzyOtwarciu = 0;

  // Rights 13 and 26 of the logged-in user and settings 0 and 63.
  void WczytajUstawienia(TDmTRVWDWykazy* wykazy);
  // The element's sale prices and rate as the ones at opening.
  void ZapamietajCenyPrzyOtwarciu(TDmTRVTowar* towar);
};

class TTRVTekstyKartyTowaru {
public:
  // The element is not owned; the modifiers are in its forms (settings 1 to
  // 3) and setting 4 is the element's WszystkieCenyOdCenyZak.
  TTRVTekstyKartyTowaru(TDmTRVTowar* towar, const TTRVStanTekstowKarty& stan);

  // The text of the card's editor named nazwa ("MEdCenaDet", "MEdEmpMarza",
  // ...): to show (doWyswietlenia, prices with thousand groups) or to edit.
  // A text the rights hide or that cannot be computed is empty. False for a
  // name no editor of the card answers to, also for the TsCeny editors while
  // the head office manages goods and the TsCenyEmp ones while it does not;
  // tekst then stays as it was.
  bool GetTekst(AnsiString& tekst, const AnsiString& nazwa, bool doWyswietlenia);

  // cena: the newly entered net price; ktora: 1 retail, 2 wholesale, 3 night,
  // 4 extra. A price of a saved item outside the band around its price at
  // opening (on gross prices with CenyBrutto) becomes the band's edge after
  // the warning "Za duża zmiana ceny sprzedaży"; true then (the card sets
  // CenaPoprawiona and stops the commit). Never raises.
  bool SprawdzMarginesZmianyCeny(Extended& cena, std::uint8_t ktora);

  // The card updates it as its members change.
  TTRVStanTekstowKarty Stan;

private:
  // GetTekst's text as the helpers write it (the point in quantities and
  // percents).
  bool TekstLiczby(AnsiString& tekst, const AnsiString& nazwa, bool doWyswietlenia);
  TDmTRVTowar* Towar;
};
