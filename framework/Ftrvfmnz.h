#pragma once
// TFmTRVFormularzNazwany: an element's edit form whose registry name and two
// icons are fixed when it is made, so the derived form need not answer them.
#include "framework/Ftrvform.h"

class TFmTRVFormularzNazwany : public TFmTRVFormularzElementu {
public:
  // ikona1 and ikona2 index the context's form icons, -1 for none.
  TFmTRVFormularzNazwany(TComponent* owner, TDmTRVElement* element, const char* nazwaFormularza, int ikona1,
                         int ikona2 = -1);

  void GetNazweFormularza(AnsiString& nazwa) override;
  void GetIkony(int& ikona1, int& ikona2) override;

private:
  const char* NazwaFormularza;
  int Ikona1;
  int Ikona2;
};
