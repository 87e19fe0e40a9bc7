#pragma once
// feltra::TFrmMain: the main window of the Feltra program. It follows the
// Dunmo window and writes the BGZ bank's ";"-separated ".csv" file instead:
// its file name carries the date and time, the single export does not ask
// about the firm's account, and the combined export can ask before each
// further transfer line of a contractor ("Powiadamiaj o łączeniu
// zobowiązań").
#include "editions/dunmo/Fmain.h"

namespace feltra {

// What one BGZ record takes of the payee.
struct TOdbiorcaBGZ {
  AnsiString Skrot;
  AnsiString Nazwa;
  AnsiString NaPrzelewie1;
  AnsiString Ulica;
  AnsiString Kod;
  AnsiString Miasto;
};

// The payee's fields 3 to 6 of a record (before cleaning and conversion).
struct TLinieBGZ {
  AnsiString Nazwa, Ulica, KodMiasto, Nadmiar;
};
TLinieBGZ LinieBGZ(const TOdbiorcaBGZ& odbiorca);

// One record without its line end, in the bytes of the file: short name (50),
// account, name, street, postcode-and-city and overflow lines (35 each),
// title and the amount in złoty with a decimal comma. No field can hold
// ";", a double quote or a line break. Every field in code page kodDocelowy.
AnsiString ZbudujRekordBGZ(const TOdbiorcaBGZ& odbiorca, const AnsiString& konto, const AnsiString& tytul,
                           Extended kwota, std::uint8_t kodZrodlowy, std::uint8_t kodDocelowy);

class TFrmMain : public dunmo::TFrmMain {
public:
  explicit TFrmMain(TComponent* AOwner);
  ~TFrmMain() override;

  TPanel* Panel2 = nullptr;
  TCheckBox* CBPowiadomLaczZob = nullptr;

  void ZapiszUstawienia(TMConfig* zbior) override;
  void WczytajUstawienia(TMConfig* zbior) override;
  void KatalogArchiwum(AnsiString& katalog, bool& rozwinDate) override;
  void NazwaPlikuArchiwum(AnsiString& nazwa) override;
  void UstawDomyslne() override;
  void ZapiszPrzelew(TRekordPomocniczy* rekord, const AnsiString& tytul, TDmTRVKontrahent* kontrahent,
                     Extended kwota) override;
  // Feltra's combining, numbering the transfers from linia.
  void ZapiszPrzelewyLaczone(int pierwsza, TDmTRVKontrahent* kontrahent, int linia);
  using dunmo::TFrmMain::ZapiszPrzelewyLaczone;

protected:
  AnsiString PrefiksRozliczenia() override { return "Rozliczono w Feltra, dokument nr.: "; }
  bool PytajOKontoFirmyPojedynczo() override { return false; }
  void UzupelnijZdarzenia(TZdarzeniaLaczenia& z, TDmTRVKontrahent* kontrahent) override;
};

extern TFrmMain* FrmMain;

}  // namespace feltra
