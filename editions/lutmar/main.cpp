// The Lutmar program: exports the firm's unpaid obligations to its suppliers
// into a HomeCash file (".pli") and settles the exported documents.
#include "editions/lutmar/Fmain.h"
#include "export/Fdirbox.h"
#include "export/Start.h"
#include "vcl/ui/Forms.h"

int main(int argc, char** argv) {
  return UruchomProgram(argc, argv, "Lutmar", [] {
    Application->CreateForm(lutmar::FrmMain);
    Application->CreateForm(FrmDirBox);
  });
}
