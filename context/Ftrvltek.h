#pragma once
// TFmTRVKonfiguracjaListyTekstow: the dialog that edits a list of short
// texts (one column, an add row at the end while editing is allowed) with
// a delete check of the caller's. EdytujListeTekstow runs it.
#include "framework/Ftrvwddg.h"

#include <functional>
#include <memory>

class TMHeader;
class TMTextGrid;
class TStringList;

// True when the text must not be deleted, with the reason in komunikat.
using TTRVSprawdzUsuniecie = std::function<bool(const AnsiString& tekst, AnsiString& komunikat)>;

class TFmTRVKonfiguracjaListyTekstow : public TFmTRVWDDlgBase {
public:
  // teksty is copied and sorted; sprawdz may be empty.
  TFmTRVKonfiguracjaListyTekstow(TComponent* owner, const TStringList* teksty, TTRVSprawdzUsuniecie sprawdz,
                                 bool edycja);
  ~TFmTRVKonfiguracjaListyTekstow() override;

  // The title of the column (section "Tekst").
  void UstawTytulKolumny(const AnsiString& tytul);
  // One row per text, and the add row while editing is allowed.
  void UstawWiersze();
  // The grid's current row, held within its rows.
  void ZaznaczWiersz(int wiersz);

  void UstawPrzyciski(TMStatusButtonBar* pasek) override;
  bool PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) override;
  void EnterWKontrolce(TWinControl* kontrolka, bool& przejdzDalej, bool ctrlEnter) override;

  TMHeader* Header = nullptr;
  TMTextGrid* GrTeksty = nullptr;

  std::unique_ptr<TStringList> Teksty;
  AnsiString TytulKolumny;
  TTRVSprawdzUsuniecie SprawdzUsuniecie;
  bool Edycja;
  bool Zmieniono = false;

private:
  bool CzyWierszDodawania(int wiersz) const;
  void GrTekstyAcceptText(int wiersz, const AnsiString& tekst);
  // Cleared when the dialog goes, so that a queued selection finds it gone.
  std::shared_ptr<bool> zywy_ = std::make_shared<bool>(true);
};

// Edits lista in the dialog with the caption and column title (empty: the
// dialog's own); on OK the list takes the edited texts, sorted, and the
// answer is true. The window's placement is kept under
// "Formularze\ListaTekstow".
bool EdytujListeTekstow(TStringList* lista, const AnsiString& tytul, const AnsiString& tytulKolumny,
                        TTRVSprawdzUsuniecie sprawdz, bool edycja);
