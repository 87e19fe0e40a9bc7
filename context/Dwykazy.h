#pragma once
// TDmTRVWDWykazy: the context object that every element, list and window
// receives; it reaches the database, the image lists and the settings.
#include "framework/Dtrvwdbs.h"
#include "vcl/core/DateUtils.h"

#include <map>
#include <memory>

class TList;
class TImageList;
class TMCfgParam;
class TMConfig;
class TDmTRVDrukarka;
class TTRVBazaDanych;
class TTRVBuforTowarow;

class TDmTRVWDWykazy : public TDmTRVWDBase {
public:
  // sterowniki and baza are not owned; the main window passes no owner, no
  // driver list, its open database object and no goods buffer.
  TDmTRVWDWykazy(TComponent* owner, TList* sterowniki, TTRVBazaDanych* baza, TTRVBuforTowarow* bufor);
  ~TDmTRVWDWykazy() override;

  // Parameter numer of the numbered settings catalogue. With wymagany a number
  // that names no parameter raises ETRVWDError 2008; without it, null.
  TMCfgParam* GetParam(int numer, bool wymagany);

  // The print module: made and kept on first use, freed with the context.
  TDmTRVDrukarka* GetDrukarka();

  // Test seam until the settings catalogue exists: GetParam answers numer
  // with a parameter holding wartosc.
  void UstawParametrTestowy(int numer, const AnsiString& wartosc);

  TList* ListaSterownikow = nullptr;
  TTRVBazaDanych* Baza = nullptr;
  TTRVBuforTowarow* BuforTowarow = nullptr;
  bool BuforTowarowObcy = false;

  // Sort digits and arrows of list headers, pictures of list rows, edit-form
  // icons and progress frames.
  TImageList* ImLSort = nullptr;
  TImageList* ImLWykazy = nullptr;
  TImageList* ImLFormularze = nullptr;
  TImageList* ImLProgress = nullptr;

private:
  TDataModulePtr<TDmTRVDrukarka> drukarka_;
  std::unique_ptr<TMConfig> parametryTestowe_;
  std::map<int, TMCfgParam*> parametryTestoweWgNumeru_;
};

// A span of whole seconds as a date-time span (a negative count counts as 0).
TDateTime SekundyNaCzas(int sekundy);
