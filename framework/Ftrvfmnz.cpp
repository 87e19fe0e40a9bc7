/*
 * Answers the form's name and icon queries from values fixed at construction.
 */
#include "framework/Ftrvfmnz.h"

// Only the pointer to the name is kept, so the text must outlive the form, as a string literal
// does.
TFmTRVFormularzNazwany::TFmTRVFormularzNazwany(TComponent* owner, TDmTRVElement* element,
                                               const char* nazwaFormularza, int ikona1, int ikona2)
    : TFmTRVFormularzElementu(owner, element), NazwaFormularza(nazwaFormularza), Ikona1(ikona1), Ikona2(ikona2) {}

void TFmTRVFormularzNazwany::GetNazweFormularza(AnsiString& nazwa) { nazwa = NazwaFormularza; }

void TFmTRVFormularzNazwany::GetIkony(int& ikona1, int& ikona2) {
  ikona1 = Ikona1;
  ikona2 = Ikona2;
}
