#pragma once
// The text and the pictures of a PDF file through poppler's tools.
#include <QProcess>
#include <QStringList>

#include <unistd.h>

#include <cstdio>
#include <string>

namespace trvtest {

// pdftotext -layout of the file ("" when the tool fails).
inline std::string PdfText(const std::string& pdf, bool layout = true) {
  QProcess p;
  QStringList args;
  if (layout) args << "-layout";
  args << QString::fromStdString(pdf) << "-";
  p.start("pdftotext", args);
  if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
  return p.readAllStandardOutput().toStdString();
}

// Renders one page (from 1) as a PNG file prefix + ".png"; true on success.
// The picture is rendered beside it and renamed into place: a test run on
// both engines at once never reads the other's half-written file.
inline bool PdfPageToPng(const std::string& pdf, int page, int dpi, const std::string& prefix) {
  const std::string czesciowy = prefix + ".part" + std::to_string(::getpid());
  QProcess p;
  p.start("pdftoppm", {"-png", "-singlefile", "-r", QString::number(dpi), "-f", QString::number(page), "-l",
                       QString::number(page), QString::fromStdString(pdf), QString::fromStdString(czesciowy)});
  if (!p.waitForFinished(30000) || p.exitCode() != 0) return false;
  return std::rename((czesciowy + ".png").c_str(), (prefix + ".png").c_str()) == 0;
}

}  // namespace trvtest
