#include "export/Start.h"

#include "framework/Ftrvhsrw.h"

#include "vcl/ui/Forms.h"

#include <exception>

int UruchomProgram(int argc, char** argv, const char* tytul, const std::function<void()>& utworzFormy) {
  TApplication aplikacja(argc, argv);
  try {
    Application->Initialize();
    Application->SetTitle(tytul);
    ZainstalujPytanieOHaslo();
    utworzFormy();
    Application->Run();
  } catch (const std::exception& e) {
    Application->ShowException(&e);
  } catch (...) {
    Application->ShowException(nullptr);
  }
  return 0;
}
