// The Jarvet program: exports the firm's unpaid obligations to its suppliers
// into a MiniBank file (".unl") with its archive and settles the exported documents.
#include "editions/jarvet/Fmain.h"
#include "export/Fdirbox.h"
#include "export/Start.h"
#include "vcl/ui/Forms.h"

int main(int argc, char** argv) {
  return UruchomProgram(argc, argv, "Jarvet", [] {
    Application->CreateForm(jarvet::FrmMain);
    Application->CreateForm(FrmDirBox);
  });
}
