#pragma once
// The text and the pictures of a PDF file through poppler's tools.
#include <QProcess>
#include <QStringList>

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
inline bool PdfPageToPng(const std::string& pdf, int page, int dpi, const std::string& prefix) {
  QProcess p;
  p.start("pdftoppm", {"-png", "-singlefile", "-r", QString::number(dpi), "-f", QString::number(page), "-l",
                       QString::number(page), QString::fromStdString(pdf), QString::fromStdString(prefix)});
  return p.waitForFinished(30000) && p.exitCode() == 0;
}

}  // namespace trvtest
