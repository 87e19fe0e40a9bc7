// The Nesko program: exports the firm's unpaid obligations to its suppliers
// into the Nesko bank's "|" text file and settles the exported documents.
#include "editions/nesko/Fmain.h"
#include "export/Fdirbox.h"
#include "export/Start.h"
#include "vcl/ui/Forms.h"

int main(int argc, char** argv) {
  return UruchomProgram(argc, argv, "Nesko", [] {
    Application->CreateForm(nesko::FrmMain);
    Application->CreateForm(FrmDirBox);
  });
}
