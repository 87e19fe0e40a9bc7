// The Hollin program: exports the firm's unpaid obligations to its suppliers
// into the Goniec table "Przelewy.dbf" and settles the exported documents.
#include "editions/hollin/Fmain.h"
#include "export/Fdirbox.h"
#include "export/Start.h"
#include "vcl/ui/Forms.h"

int main(int argc, char** argv) {
  return UruchomProgram(argc, argv, "Hollin", [] {
    Application->CreateForm(hollin::FrmMain);
    Application->CreateForm(FrmDirBox);
  });
}
