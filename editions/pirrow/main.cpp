// The Pirrow program: exports the firm's unpaid obligations to its suppliers
// into the DefCom 2000 order file and settles the exported documents.
#include "editions/pirrow/Fmain.h"
#include "export/Fdirbox.h"
#include "export/Start.h"
#include "vcl/ui/Forms.h"

int main(int argc, char** argv) {
  return UruchomProgram(argc, argv, "DefCom2000Pelt", [] {
    Application->CreateForm(pirrow::FrmMain);
    Application->CreateForm(FrmDirBox);
  });
}
