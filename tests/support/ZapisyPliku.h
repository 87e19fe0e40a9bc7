#pragma once
// LicznikZapisow in a test: a file whose folder cannot be watched fails it.
#include "tests/support/LicznikZapisow.h"

#include <gtest/gtest.h>

namespace trvtest {

class ZapisyPliku : public LicznikZapisow {
public:
  explicit ZapisyPliku(const std::filesystem::path& plik) : LicznikZapisow(plik) { EXPECT_TRUE(Czuwa()) << plik; }
};

}  // namespace trvtest
