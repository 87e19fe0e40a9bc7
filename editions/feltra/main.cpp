// The Feltra program: exports the firm's unpaid obligations to its suppliers
// into the BGZ bank's ";"-separated file and settles the exported documents.
#include "editions/feltra/Fmain.h"
#include "export/Fdirbox.h"
#include "export/Start.h"
#include "vcl/ui/Forms.h"

int main(int argc, char** argv) {
  return UruchomProgram(argc, argv, "Feltra", [] {
    Application->CreateForm(feltra::FrmMain);
    Application->CreateForm(FrmDirBox);
  });
}
