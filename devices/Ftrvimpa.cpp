#include "devices/Ftrvimpa.h"

#include "framework/Utrvwder.h"

bool ImportujParagonNaDokument(TDmTRVDokument*, TVelSetOfIntegers*, int) {
  throw ETRVWDError(WD2029_BrakImplementacji, "ImportujParagonNaDokument");
}

bool ImportujParagonNaDokumentZKasy(TDmTRVDokument*, int, bool, int) {
  throw ETRVWDError(WD2029_BrakImplementacji, "ImportujParagonNaDokumentZKasy");
}
