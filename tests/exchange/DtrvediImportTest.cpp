// Handled EDI import files moved into "Usuniete": the free names, the
// questions and warnings, and the folders a path must lie inside.
#include "exchange/edi/DtrvediImport.h"
#include "tests/support/Komunikat.h"
#include "tests/support/UiTestSupport.h"
#include "vcl/core/Classes.h"
#include "vcl/core/Registry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace trvtest;
namespace fs = std::filesystem;

namespace {

// Two sibling folders stand under the test's temporary path: "EDI", the one folder the tests
// allow, and "inny", which lies outside it.
class PlikiEDI : public UiTest {
protected:
  void SetUp() override {
    UiTest::SetUp();
    edi = tmp.Folder("EDI");
    fs::create_directories(tmp.Path() / "inny");
  }
  std::string Plik(const std::string& wzgledna, const std::string& tresc = "Dokument: x\r\n") {
    const std::string p = (tmp.Path() / wzgledna).string();
    WriteFile(p, tresc);
    return p;
  }
  // The list lives for one call, and "edi" is the sole permitted folder. The result is the number
  // of files moved, not of names passed.
  int Przenies(const std::vector<std::string>& nazwy) {
    TStringList lista;
    for (const auto& n : nazwy) lista.Add(n);
    return PrzeniesPlikiEDIDoUsunietych(&lista, {edi});
  }
  std::string edi;
};

TEST_F(PlikiEDI, TwoFilesOfOneNameGetTheNameAndTheNumberedExtension) {
  script.AnswerBox(IDYES);
  // The spaces around the name and the empty entry test the list's clean-up: the question shows
  // the trimmed path, and the empty entry neither asks nor counts.
  EXPECT_EQ(Przenies({" " + Plik("EDI/Faktura Łódź.txt", "pierwszy") + " ", ""}), 1);
  EXPECT_THAT(script.boxes.back(),
              Komunikat("Usuwanie pliku EDI", "Czy usunąć plik EDI '" + edi + "/Faktura Łódź.txt' ?"));
  script.AnswerBox(IDYES);
  // "Faktura Łódź.txt" is already taken in "Usuniete", so the second file gets ".001" in place of
  // ".txt" and the first keeps its content.
  EXPECT_EQ(Przenies({Plik("EDI/Faktura Łódź.txt", "drugi")}), 1);
  EXPECT_EQ(ReadFile(edi + "/Usuniete/Faktura Łódź.txt"), "pierwszy");
  EXPECT_EQ(ReadFile(edi + "/Usuniete/Faktura Łódź.001"), "drugi");
  EXPECT_FALSE(fs::exists(edi + "/Faktura Łódź.txt"));
  // No keeps the file.
  script.AnswerBox(IDNO);
  EXPECT_EQ(Przenies({Plik("EDI/zamowienie.xml")}), 0);
  EXPECT_TRUE(fs::exists(edi + "/zamowienie.xml"));
  script.VerifyAllUsed();
}

TEST_F(PlikiEDI, MissingFilesAndFilesOutsideTheFolderStay) {
  const std::string brak = edi + "/usuniety_w_miedzyczasie.txt";
  script.AnswerBox(IDOK);
  EXPECT_EQ(Przenies({brak}), 0);
  EXPECT_EQ(script.boxes.back().Text, "Nie znaleziono wskazanego pliku na dysku");
  // Outside the folder: directly, through "..", through a link.
  const std::string obcy = Plik("inny/dane.txt");
  // The link's own path lies inside "EDI" but its target does not, so comparing path prefixes
  // alone would let it through.
  fs::create_symlink(obcy, edi + "/dowiazanie.txt");
  for (const std::string& p : {obcy, edi + "/../inny/dane.txt", edi + "/dowiazanie.txt"}) {
    script.AnswerBox(IDOK);
    // One answer is queued for each path: a foreign file gets a warning and no question before it.
    EXPECT_EQ(Przenies({p}), 0) << p;
    EXPECT_NE(script.boxes.back().Text.find("nie leży w katalogu EDI"), std::string::npos) << p;
  }
  EXPECT_TRUE(fs::exists(obcy));
  EXPECT_FALSE(fs::exists(tmp.Path() / "inny" / "Usuniete"));
  // A folder that cannot be made: warned, not counted, the file stays.
  WriteFile(edi + "/Usuniete", "plik zamiast katalogu");
  // Answers are used in order: Yes to the question, then OK to the warning about the folder.
  script.AnswerBox(IDYES);
  script.AnswerBox(IDOK);
  EXPECT_EQ(Przenies({Plik("EDI/cennik.txt")}), 0);
  EXPECT_EQ(script.boxes.back().Text,
            "Nie można utworzyć katalogu '" + edi + "/Usuniete'\r\nPlik EDI nie zostanie usunięty.");
  EXPECT_TRUE(fs::exists(edi + "/cennik.txt"));
  script.VerifyAllUsed();
}

TEST_F(PlikiEDI, TheFolderIsAMachineSettingWithTheProgramsFolderAsDefault) {
  // Nothing is in the registry yet. The last name alone is compared, because the path before it
  // depends on where the program runs.
  EXPECT_EQ(fs::path(KatalogEDI()).filename(), "EDI");
  {
    // The block ends the key object's life before KatalogEDI reads the value, which is stored with
    // spaces to show that they are trimmed.
    TRegistry reg;
    reg.SetRootKey(HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(reg.OpenKey("\\SOFTWARE\\QUILLON\\TRVWin\\EDI", true));
    reg.WriteString("Katalog", " " + edi + " ");
  }
  EXPECT_EQ(KatalogEDI(), edi);
  // An empty entry and a folder that does not exist match nothing and do not stop the search from
  // reaching the third.
  EXPECT_TRUE(CzyPlikWKatalogach(Plik("EDI/a.txt"), {"", "/nie/ma/takiego", edi}));
  // The folder itself does not count as a file inside it.
  EXPECT_FALSE(CzyPlikWKatalogach(edi, {edi}));
}

}  // namespace
