#pragma once
// Waits in a test for the file dialog a step shows to list its folder.
#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace trvtest {

// Runs pokaz; once its file dialog lists every entry named (each row with
// its type, and a moment more; at most ten seconds), zbadaj looks at the
// dialog and the dialog is closed.
inline void PokazIZbadaj(const std::vector<std::string>& pliki, const std::function<void()>& pokaz,
                         const std::function<void(QFileDialog*)>& zbadaj) {
  bool zbadane = false;
  QTimer zegar;
  zegar.setInterval(20);
  QElapsedTimer czas;
  QObject::connect(&zegar, &QTimer::timeout, [&] {
    auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!d || zbadane || !d->isVisible()) return;
    if (!czas.isValid()) czas.start();
    auto* model = d->findChild<QFileSystemModel*>();
    bool wszystkie = model != nullptr;
    for (const std::string& p : pliki) {
      const QModelIndex i = model ? model->index(QString::fromStdString(p)) : QModelIndex();
      wszystkie = wszystkie && i.isValid() && !model->type(i).isEmpty();
    }
    if (!(wszystkie && czas.elapsed() > 300) && czas.elapsed() < 10000) return;
    zbadane = true;
    zegar.stop();
    zbadaj(d);
    d->reject();
  });
  zegar.start();
  pokaz();
  EXPECT_TRUE(zbadane);
}

}  // namespace trvtest
