// Starts the application as a program does and prints the regional formats
// it took from the user's locale, for the test that runs it under several.
#include "vcl/ui/Forms.h"

#include <QCoreApplication>

#include <clocale>
#include <cstdio>
#include <iostream>

int main(int argc, char** argv) {
  TApplication aplikacja(argc, argv);
  char c[32];
  std::snprintf(c, sizeof c, "%.2f", 4410.0);
  std::cout << "kwota=" << FormatFloat("#,##0.00", 4410) << "\n"
            << "data=" << DateToStr(EncodeDate(2024, 3, 15)) << "\n"
            << "czas=" << TimeToStr(EncodeTime(14, 5, 9, 0)) << "\n"
            << "printf=" << c << "\n"
            << "anuluj=" << QCoreApplication::translate("QPlatformTheme", "Cancel").toStdString() << "\n";
  return 0;
}
