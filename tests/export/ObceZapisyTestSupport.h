#pragma once
// Records of interrupted runs planted before an edition's window starts: the
// start trusts no other workstation's record and no file a record names
// outside its run.
#include "export/Przebieg.h"
#include "tests/support/TestSupport.h"
#include "tests/support/UiTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

namespace trvtest {

// Records planted for program before an edition's window starts (otworz):
// another workstation's run with a settled document and its temporary file
// beside plik, a record with nothing settled whose temporary file and archive
// copy are someone's files, and one with settled documents naming them. The
// start tells whose the first is and refuses the others, naming the file;
// every file and every record stays as it was.
inline void ObceZapisyNaStarcie(UiScript& script, const std::function<void(const std::string&)>& sql,
                                const std::function<std::string(const std::string&)>& wartosc,
                                const std::function<void()>& otworz, const std::string& program,
                                const std::string& plik) {
  const std::string katalog = std::filesystem::path(plik).parent_path().string();
  const std::string tymczasowa = plik + ".a1b2c3d4e5f6.tmp", umowa = katalog + "/umowa.odt",
                    notatki = katalog + "/notatki.txt";
  WriteFile(tymczasowa, "110\r\n");
  WriteFile(umowa, "umowa\r\n");
  WriteFile(notatki, "notatki\r\n");
  auto zapis = [&](const std::string& p, const std::string& t, const std::string& kopia, int dokumenty,
                   const std::string& stanowisko) {
    sql("insert into EksportPrzebieg (Program, Plik, Archiwum, Rozpoczety, DlugoscEksportu, Przelewy, Dokumenty,"
        " PlikTymczasowy, ArchiwumTymczasowe, Stanowisko, Uzytkownik, Proces) values ('" + program + "', '" + p +
        "', '" + kopia + "', 45371.5, " + std::to_string(dokumenty ? 5 : 0) + ", " + std::to_string(dokumenty) +
        ", " + std::to_string(dokumenty) + ", '" + t + "', '', '" + stanowisko + "', 'ktos', 4321)");
  };
  zapis(plik, tymczasowa, "", 1, "stanowisko-a");
  zapis(plik, umowa, notatki, 0, NazwaStanowiska());
  zapis(notatki, umowa, "", 2, NazwaStanowiska());
  script.Clear();
  for (int i = 0; i < 3; ++i) script.AnswerBox(IDOK);
  otworz();
  script.VerifyAllUsed();
  ASSERT_EQ(script.boxes.size(), 3u);
  EXPECT_EQ(script.boxes[0].Text,
            "Eksport zobowiązań rozpoczęty 2024-03-20 12:00 na stanowisku stanowisko-a (użytkownik: ktos, proces "
            "4321) nie został zakończony.\r\nPlik: " + plik +
                "\r\nPrzelewy rozliczonych dokumentów: 1, rozliczone dokumenty: 1.\r\nZapis tego eksportu pozostaje,"
                " dopóki nie dokończy go program na stanowisku stanowisko-a; tutaj nie zmienia się ani jego plików,"
                " ani jego zapisu.");
  for (size_t i = 1; i < 3; ++i)
    EXPECT_EQ(script.boxes[i].Text,
              "Zapis eksportu zobowiązań rozpoczętego 2024-03-20 12:00 wskazuje plik " + umowa +
                  ", który nie jest plikiem tymczasowym pliku " + (i == 1 ? plik : notatki) +
                  ".\r\nNie usunięto, nie skrócono ani nie przemianowano żadnego pliku; zapis eksportu pozostaje.");
  EXPECT_EQ(ReadFile(tymczasowa), "110\r\n");
  EXPECT_EQ(ReadFile(umowa), "umowa\r\n");
  EXPECT_EQ(ReadFile(notatki), "notatki\r\n");
  EXPECT_FALSE(std::filesystem::exists(plik));
  EXPECT_FALSE(std::filesystem::exists(plik + ".rozliczone.txt"));
  EXPECT_EQ(wartosc("select count(*) from EksportPrzebieg"), "3");
}

}  // namespace trvtest
