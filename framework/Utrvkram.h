#pragma once
// TTRVKontekstRamy: what the framework's elements, lists, forms and windows
// need of the context object they receive (TDmTRVWDWykazy, one level up):
// the database object, the image lists, the numbered settings and the print
// with preview. The context implements it and installs its view
// (UstawWidokKontekstu) when it is created.
#include "vcl/core/Classes.h"

#include <functional>

class TDmTRVWDWykazy;
class TFmTRVProgress;
class TImageList;
class TMPrintDocument;
class TTRVBazaDanych;

// Adds the pages of a printout to the document; answers the records added.
using TTRVBudowaWydruku = std::function<int(TMPrintDocument* dokument, TFmTRVProgress* postep)>;

class TTRVKontekstRamy {
public:
  virtual TTRVBazaDanych* BazaKontekstu() = 0;
  // The owner of the image lists the framework draws on first use.
  virtual TComponent* WlascicielObrazkow() = 0;
  virtual TImageList* ObrazkiFormularzy() = 0;
  virtual TImageList* ObrazkiWykazow() = 0;
  // The slots of the header marks and the progress frames, null until drawn.
  virtual TImageList*& ZnakiNaglowka() = 0;
  virtual TImageList*& KlatkiPostepu() = 0;
  // The text of the setting with catalogue number numer (a required one).
  virtual AnsiString TekstUstawienia(int numer) = 0;
  // Prints a list printout with the modal preview.
  virtual void DrukujZPodgladem(TTRVBudowaWydruku buduj) = 0;

protected:
  ~TTRVKontekstRamy() = default;
};

using TTRVWidokKontekstu = TTRVKontekstRamy* (*)(TDmTRVWDWykazy* wykazy);
void UstawWidokKontekstu(TTRVWidokKontekstu widok);
// The framework's view of a context object; null for null.
TTRVKontekstRamy* KontekstRamy(TDmTRVWDWykazy* wykazy);
