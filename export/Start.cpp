#include "export/Start.h"

#include "admin/Dtrvdwal.h"
#include "framework/Ftrvhsrw.h"
#include "prices/Dtrvmarz.h"
#include "prices/Ftrvfmsk.h"
#include "prices/Utrvhkrt.h"
#include "stock/Dtrvjm.h"

#include "vcl/ui/Forms.h"

#include <exception>

int UruchomProgram(int argc, char** argv, const char* tytul, const std::function<void()>& utworzFormy) {
  TApplication aplikacja(argc, argv);
  try {
    Application->Initialize();
    Application->SetTitle(tytul);
    ZainstalujPytanieOHaslo();
    // The services lower folders reach through hooks: the goods record's
    // margin calculators and units, the card history of a contractor's save,
    // the contractor's regular-customer form, a till receipt's currency amounts.
    ZainstalujMarzownikiTowarow();
    ZainstalujJednostkiTowarow();
    ZainstalujHistorieKarty();
    ZainstalujFormularzStalegoKlienta();
    ZainstalujKwotyWalutParagonu();
    utworzFormy();
    Application->Run();
  } catch (const std::exception& e) {
    Application->ShowException(&e);
  } catch (...) {
    Application->ShowException(nullptr);
  }
  return 0;
}
