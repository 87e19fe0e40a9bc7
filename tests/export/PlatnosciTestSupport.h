#pragma once
// The purchase documents an export test puts in the database and the
// payments a run leaves; shared by the tests of the export and of every
// edition.
#include "trvdb/Trvbaza.h"

#include <string>
#include <vector>

namespace trvtest {

// A purchase document of warehouse magId paid by transfer, dated 1 March
// 2024 (45352), received 28 February (45350); obligations are negative.
inline void DokumentZakupu(TTRVBazaDanych& b, int magId, int id, int kontrId, const std::string& nr, int typ,
                           double doZaplaty, int termin) {
  const std::string i = std::to_string(id);
  b.ExecSQL("insert into Dok (DokId, UzId, MagId, Data, DataDod, KolejnyWDniu, TerminPlat, NrDok, TypDok,"
            " FormaPlat, Aktywny, DoZaplaty, Zaplacono) values (" +
            i + ", 1, " + std::to_string(magId) + ", 45352, 45350, " + i + ", " + std::to_string(termin) + ", '" +
            nr + "', " + std::to_string(typ) + ", 1, 1, " + std::to_string(doZaplaty) + ", 0)");
  b.ExecSQL("insert into DokKontr (DokId, KontrId) values (" + i + ", " + std::to_string(kontrId) + ")");
}

// The payments and their settlements, read through the fixture's Wartosc
// and Kolumna.

template <class Baza>
class CzytaPlatnosci : public Baza {
protected:
  // The payments (type 51), by id.
  std::vector<std::string> Platnosci() {
    return this->Kolumna("select DokId from Dok where TypDok = 51 order by DokId");
  }
  std::string Pole(const std::string& dokId, const std::string& pole) {
    return this->Wartosc("select " + pole + " from Dok where DokId = " + dokId);
  }
  std::string Tekst(const std::string& dokId, int znaczenie) {
    return this->Wartosc("select Tekst from TekstDok where DokId = " + dokId + " and Znaczenie = " +
                         std::to_string(znaczenie));
  }
  // The settlement rows of payment dokId: settled document and amount.
  std::vector<std::string> Rozliczenia(const std::string& dokId) {
    return this->Kolumna("select RozliczanyDokId || ':' || printf('%.2f', Rozliczenie) from Rozlicza where DokId = " +
                         dokId + " order by RozliczanyDokId");
  }
};

}  // namespace trvtest
