// The Lutmar program: exports the firm's unpaid obligations to its suppliers
// into a HomeCash file (".pli") and settles the exported documents.
#include "editions/lutmar/Fmain.h"
#include "export/Fdirbox.h"
#include "vcl/ui/Forms.h"

#include <exception>

int main(int argc, char** argv) {
  TApplication aplikacja(argc, argv);
  try {
    Application->Initialize();
    Application->SetTitle("Lutmar");
    Application->CreateForm(lutmar::FrmMain);
    Application->CreateForm(FrmDirBox);
    Application->Run();
  } catch (const std::exception& e) {
    Application->ShowException(&e);
  } catch (...) {
    Application->ShowException(nullptr);
  }
  return 0;
}
