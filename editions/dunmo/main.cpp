// The Dunmo program: exports the firm's unpaid obligations to its suppliers
// into a MultiCash file with a summary list and settles the exported documents.
#include "editions/dunmo/Fmain.h"
#include "export/Fdirbox.h"
#include "export/Start.h"
#include "vcl/ui/Forms.h"

int main(int argc, char** argv) {
  return UruchomProgram(argc, argv, "Dunmo", [] {
    Application->CreateForm(dunmo::FrmMain);
    Application->CreateForm(FrmDirBox);
  });
}
