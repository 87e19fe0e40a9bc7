// Closing the goods card of a saved carton: its content pattern offered,
// checked and opened for editing.
#include "goods/windows/Ftrvfmtw.h"

#include "goods/Dtrvtow.h"
#include "goods/classification/Dtrvwzor.h"
#include "vcl/ui/Dialogs.h"
#include "vcl/ui/Forms.h"

namespace {

constexpr const char* TytulKartonu = "Zawartość kartonu";

}  // namespace

// Each path returns true, so this method never keeps the card open; it uses the moment of closing
// to ask, warn and open the pattern. A new item leaves at once, before any lookup by its id.
bool TFmTRVFormularzTowaru::CzyMoznaZamknac(bool, bool bylNowy) {
  TDmTRVTowar* t = GetTowar();
  if (t->GetTypTowaru() != 0 || t->GetRodzajTowaru() != 3 || Element->CzyNowy()) return true;
  const int towId = Element->GetId();
  int ile = 0;
  bool poprawny = false;
  const int wzId = ZnajdzWzorzecZTowarem(Wykazy, towId, ile, poprawny);
  if (wzId < 0) {
    const char* pytanie = bylNowy ? "Czy chcesz teraz zdefiniować zawartość nowego kartonu ?"
                                  : "Nie zdefiniowano jeszcze zawartości kartonu.\r\n"
                                    "Czy chcesz teraz zdefiniować zawartość kartonu ?";
    // Any answer but Yes closes the card and creates no pattern.
    if (Application->MessageBox(pytanie, TytulKartonu, MB_YESNO | MB_ICONQUESTION) != IDYES) return true;
  } else if (!poprawny) {
    Application->MessageBox("Uwaga: definicja zawartości kartonu jest niekompletna lub nie jest poprawna.",
                            TytulKartonu, MB_OK);
  }
  {
    // The inner block ends the life of wzorzec before the second lookup. A found pattern is loaded
    // even when it was reported as incorrect, so the user can correct it.
    TDataModulePtr<TDmTRVWzorzec> wzorzec = MakeDataModule<TDmTRVWzorzec>(nullptr, Wykazy);
    if (wzId < 0) {
      wzorzec->Nowy();
      wzorzec->UstawTypWzorca(0);
      wzorzec->DodajPozycje(towId, -1);
      wzorzec->UstawIlosci(0, -1);
    } else {
      wzorzec->Wczytaj(wzId);
    }
    wzorzec->Edytuj();
  }
  // Editing may have added or changed patterns, so the lookup is repeated; otherwise ile would
  // still hold the result from before the edit.
  ZnajdzWzorzecZTowarem(Wykazy, towId, ile, poprawny);
  if (ile > 1)
    Application->MessageBox("Uwaga: dla kartonu zdefiniowano więcej niż jeden wzorzec zawartości.", TytulKartonu,
                            MB_OK);
  return true;
}
