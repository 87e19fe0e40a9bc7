// The Brask program: exports the firm's unpaid obligations to its suppliers
// into a MultiCash file and settles the exported documents.
#include "documents/Dcentdok.h"
#include "export/Fdirbox.h"
#include "export/Fmain.h"
#include "export/Start.h"
#include "vcl/ui/Forms.h"

int main(int argc, char** argv) {
  return UruchomProgram(argc, argv, "Brask", [] {
    Application->CreateForm(FrmMain);
    Application->CreateForm(FrmDirBox);
    new TDmCDokBs(Application);
    new TDmCentrListaDokumentowWszystkich(Application, nullptr);
    new TDmCentrRozbicieDok(Application);
  });
}
