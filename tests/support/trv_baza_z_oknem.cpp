// A program with a database connection open, for the tests of what other
// code and other programs may do to the database's files meanwhile:
//   trv_baza_z_oknem PLIK okno    shows the save dialog on the database's
//                                 folder and waits until it has listed the
//                                 database's files
//   trv_baza_z_oknem PLIK deskryptor
//                                 opens and closes the database's files as
//                                 careless code would (its locks go with them)
// Then it prints "GOTOWE" and, for every line "ROZLICZ" it reads, commits one
// more row of Konfig (group "Rozliczenie") in a transaction and prints
// "ZAPISANO", or "ODMOWA " and the error's code, message and description on
// one line. It ends at the end of its input (the dialog still open).
#include "trvdb/Trvbaza.h"
#include "trvdb/Trvexcep.h"
#include "vcl/ui/Dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QTimer>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <string>

namespace {

std::string JednaLinia(std::string s) {
  for (char& c : s)
    if (c == '\r' || c == '\n') c = ' ';
  return s;
}

void Rozmowa(TTRVBazaDanych& baza) {
  std::cout << "GOTOWE" << std::endl;
  std::string linia;
  int n = 0;
  while (std::getline(std::cin, linia)) {
    if (linia != "ROZLICZ") continue;
    ++n;
    try {
      TTRVTransakcja t(&baza);
      baza.ExecSQL("insert into Konfig (ParGrupa, ParNazwa, ParWartosc) values ('Rozliczenie', 'Dokument" +
                   std::to_string(n) + "', '" + std::to_string(n) + "')");
      t.Zatwierdz();
      std::cout << "ZAPISANO" << std::endl;
    } catch (const std::exception& e) {
      EMException::Texts t = EMException::TextsOf(&e);
      std::cout << "ODMOWA " << JednaLinia(t.code + " " + t.message + " " + t.description) << std::endl;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  const std::string plik = argv[1], tryb = argv[2];
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  new TApplication(argc, argv);
  Application->Initialize();
  TTRVBazaDanych::UstawZalogowanego("admin");
  TTRVBazaDanych baza(4, "test");
  baza.Polacz(plik, 4, "", "", false);
  const std::string folder = std::filesystem::path(plik).parent_path().string();
  if (tryb == "deskryptor") {
    for (const char* koncowka : {"", "-wal", "-shm"}) {
      const int fd = ::open((plik + koncowka).c_str(), O_RDONLY | O_CLOEXEC);
      if (fd >= 0) ::close(fd);
    }
    Rozmowa(baza);
    return 0;
  }
  if (tryb != "okno") return 2;
  QTimer zegar;
  zegar.setInterval(20);
  QObject::connect(&zegar, &QTimer::timeout, [&] {
    auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    auto* model = d ? d->findChild<QFileSystemModel*>() : nullptr;
    if (!model) return;
    for (const char* koncowka : {"", "-wal", "-shm"}) {
      const QModelIndex i = model->index(QString::fromStdString(plik + koncowka));
      if (!i.isValid() || model->type(i).isEmpty()) return;
    }
    zegar.stop();
    Rozmowa(baza);
    d->reject();
  });
  zegar.start();
  TSaveDialog zapis(nullptr);
  zapis.SetFilter("Wszystkie pliki|*.*");
  zapis.SetInitialDir(folder);
  zapis.Execute();
  return 0;
}
