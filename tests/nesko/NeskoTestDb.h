/*
 * Prepares a database with two suppliers and lets a test add unpaid documents, run an export on
 * them and inspect the outcome. A document is chosen for export as it is inserted, because its id
 * goes into the same set that the options point to. The event callbacks write into the fixture's
 * own lists, so a run leaves its lines, questions and messages there, and queued answers steer it.
 * What the run stored is then read back through small queries. Tests add documents first, queue
 * answers next, and run last.
 */
#pragma once
// Nesko's fixture on a real database: suppliers with their accounts and
// addresses, unpaid documents (an obligation's DoZaplaty is negative), the
// export's options and a recorder of what the operations write and say.
#include "editions/nesko/FmainEksport.h"
#include "qx7tools/Velcont.h"
#include "tests/documents/DocTestDb.h"

#include <string>
#include <vector>

namespace trvtest {

class NeskoTest : public DocTest {
protected:
  void SetUp() override {
    DocTest::SetUp();
    // The two accounts differ in form: 77 has a prefix and spaces, 78 bare digits. Only 77 has the
    // NaPrzelewie texts. Warehouse 2 must exist because Dokument puts its rows there.
    Natywnie(
        "insert into Magazyn (MagId, Nazwa) values (2, 'Sklep');"
        "insert into Kontrahent (KontrId, Nazwa, NaPrzelewie1, NaPrzelewie2, Ulica, Kod, Miasto, Konto)"
        "  values (77, 'Hurtownia Żak', 'Hurtownia Żak', 'Spółka z o.o.', 'Polna 1', '90-950', 'Łódź',"
        "  'PL61 1090 1014 0000 0712 1981 2874');"
        "insert into Kontrahent (KontrId, Nazwa, Ulica, Kod, Miasto, Konto)"
        "  values (78, 'Piekarnia Bułka', 'Leśna 2', '30-001', 'Kraków', '93116022020000000012345678');");
  }

  // A document of supplier kontrId with the open amount kwota (a correction
  // below 0), dated data with DataDod and term.
  void Dokument(int dokId, int kontrId, const std::string& nrDok, double kwota, int typ = 31,
                TDateTime data = 45361, TDateTime dataDod = 45356, int termin = 14) {
    // The id also serves as KolejnyWDniu, so documents of one day keep distinct numbers. The sign
    // is turned here: kwota 100 is stored as DoZaplaty -100, a correction of -5 as 5. nrDok goes
    // into the SQL unescaped, so it must hold no apostrophe.
    const std::string id = std::to_string(dokId);
    Natywnie("insert into Dok (DokId, UzId, MagId, Data, DataDod, TerminPlat, KolejnyWDniu, NrDok, TypDok, Aktywny,"
             "  DoZaplaty, Zaplacono) values (" + id + ", 1, 2, " + std::to_string(data) + ", " +
             std::to_string(dataDod) + ", " + std::to_string(termin) + ", " + id + ", '" + nrDok + "', " +
             std::to_string(typ) + ", 1, " + std::to_string(-kwota) + ", 0);"
             "insert into DokKontr (DokId, KontrId) values (" + id + ", " + std::to_string(kontrId) + ");");
    wybrane.Add(dokId);
  }

  nesko::TOpcjeEksportu Opcje() {
    nesko::TOpcjeEksportu o;
    // Both pointers refer to members of the fixture, so the options must not outlive the test.
    // Documents added after this call are still seen through the set.
    o.Wykazy = wykazy.get();
    o.Dokumenty = &wybrane;
    o.KontoFirmy = "95102010260000050201234567";
    o.DataZDokumentu = true;
    // The two fixed dates, 18 and 28 April 2024, differ from each other and from the March due
    // dates of the default documents, so a date taken from the wrong source shows up in the
    // result.
    o.DataPrzelewu = 45400;
    o.DataZPrzelewu = true;
    o.DataRozliczenia = 45410;
    return o;
  }

  nesko::TZdarzeniaEksportu Zdarzenia() {
    nesko::TZdarzeniaEksportu z;
    // The line arrives without its ending; CR LF is added here, so expected texts must contain it.
    z.ZapiszLinie = [this](const AnsiString& linia) { plik += linia + "\r\n"; };
    z.Faza = [this](const AnsiString& tekst) { fazy.push_back(tekst); };
    z.Procent = [this](int procent) { procenty.push_back(procent); };
    z.CzyPrzerwano = [this] { return przerwij; };
    z.Komunikat = [this](const AnsiString& tekst) { komunikaty.push_back(tekst); };
    z.Pytaj = [this](const AnsiString& tekst) {
      pytania.push_back(tekst);
      // Answers are used up in the order of the questions. Once the queue is empty the answer is
      // No, so a test that needs Yes must queue it.
      const bool tak = !odpowiedzi.empty() && odpowiedzi.front();
      if (!odpowiedzi.empty()) odpowiedzi.erase(odpowiedzi.begin());
      return tak;
    };
    z.Rozliczono = [this](const AnsiString& nr) { rozliczone.push_back(nr); };
    return z;
  }

  int Ile(const std::string& tabela, const std::string& warunek = "1 = 1") {
    return std::stoi(Wartosc("select count(*) from " + tabela + " where " + warunek));
  }
  // The payment documents, by DokId.
  std::vector<std::string> Platnosci() {
    std::vector<std::string> wynik;
    // Type 51 marks a payment document. Wartosc is used for one value at a time, so the rows are
    // fetched one by one; the fixed order keeps the offsets from repeating or skipping a row.
    const int n = Ile("Dok", "TypDok = 51");
    for (int i = 0; i < n; ++i)
      wynik.push_back(Wartosc("select DokId from Dok where TypDok = 51 order by DokId limit 1 offset " +
                              std::to_string(i)));
    return wynik;
  }
  std::string Pole(const std::string& dokId, const std::string& pole) {
    return Wartosc("select " + pole + " from Dok where DokId = " + dokId);
  }
  std::string Tekst(const std::string& dokId, int znaczenie) {
    return Wartosc("select Tekst from TekstDok where DokId = " + dokId + " and Znaczenie = " +
                   std::to_string(znaczenie));
  }
  // The settled rows of a payment: "RozliczanyDokId:Rozliczenie" in order.
  std::vector<std::string> Wiersze(const std::string& dokId) {
    std::vector<std::string> wynik;
    const int n = Ile("Rozlicza", "DokId = " + dokId);
    for (int i = 0; i < n; ++i)
      wynik.push_back(Wartosc("select RozliczanyDokId || ':' || Rozliczenie from Rozlicza where DokId = " + dokId +
                              " order by Kolejnosc limit 1 offset " + std::to_string(i)));
    return wynik;
  }

  TVelSetOfIntegers wybrane;
  std::string plik;
  std::vector<std::string> fazy, komunikaty, pytania, rozliczone;
  std::vector<int> procenty;
  std::vector<bool> odpowiedzi;
  bool przerwij = false;
};

}  // namespace trvtest
