// The Brask program: exports the firm's unpaid obligations to its suppliers
// into a MultiCash file and settles the exported documents.
#include "documents/Dcentdok.h"
#include "export/Fdirbox.h"
#include "export/Fmain.h"
#include "vcl/ui/Forms.h"

#include <exception>

int main(int argc, char** argv) {
  TApplication aplikacja(argc, argv);
  try {
    Application->Initialize();
    Application->SetTitle("Brask");
    Application->CreateForm(FrmMain);
    Application->CreateForm(FrmDirBox);
    new TDmCDokBs(Application);
    new TDmCentrListaDokumentowWszystkich(Application, nullptr);
    new TDmCentrRozbicieDok(Application);
    Application->Run();
  } catch (const std::exception& e) {
    Application->ShowException(&e);
  } catch (...) {
    Application->ShowException(nullptr);
  }
  return 0;
}
