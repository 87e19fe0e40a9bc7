// A reader's codes reach the window they were read for, one per poll.
#include "tests/support/TestDb.h"

#include <gtest/gtest.h>

#include <deque>
#include <stdexcept>
#include <utility>

namespace {

class CzytnikKodow : public trvtest::DbTest {};

TEST_F(CzytnikKodow, WithoutAReaderNoCodeComes) {
  int okno = 0;
  AnsiString kod = "stary";
  EXPECT_FALSE(baza->PodajKodDlaOknaWTimerze(&okno, kod, 5.0 / 86400, true));
  EXPECT_EQ(kod, "");
}

TEST_F(CzytnikKodow, OneCodeAPollForItsOwnWindow) {
  int okno1 = 0, okno2 = 0;
  // Codes the reader holds, each with the window it was read for.
  std::deque<std::pair<const void*, AnsiString>> kolejka = {
      {&okno1, "5901234123457"}, {&okno2, "0042"}, {&okno1, " 77 "}};
  baza->UstawZrodloKodow([&](const void* okno, AnsiString& kod) {
    for (auto it = kolejka.begin(); it != kolejka.end(); ++it) {
      if (it->first != okno) continue;
      kod = it->second;
      kolejka.erase(it);
      return true;
    }
    return false;
  });
  AnsiString kod;
  ASSERT_TRUE(baza->PodajKodDlaOknaWTimerze(&okno1, kod, 5.0 / 86400, true));
  EXPECT_EQ(kod, "5901234123457");
  ASSERT_TRUE(baza->PodajKodDlaOknaWTimerze(&okno1, kod, 5.0 / 86400, true));
  EXPECT_EQ(kod, " 77 ");
  EXPECT_FALSE(baza->PodajKodDlaOknaWTimerze(&okno1, kod, 5.0 / 86400, true));
  EXPECT_EQ(kod, "");
  ASSERT_TRUE(baza->PodajKodDlaOknaWTimerze(&okno2, kod, 5.0 / 86400, true));
  EXPECT_EQ(kod, "0042");
  EXPECT_TRUE(kolejka.empty());
}

TEST_F(CzytnikKodow, AReaderFaultPassesOnAndTheSourceCanBeTakenBack) {
  baza->UstawZrodloKodow([](const void*, AnsiString&) -> bool { throw std::runtime_error("COM3: brak odpowiedzi"); });
  int okno = 0;
  AnsiString kod;
  EXPECT_THROW(baza->PodajKodDlaOknaWTimerze(&okno, kod, 5.0 / 86400, true), std::runtime_error);
  TTRVZrodloKodow poprzednie = baza->UstawZrodloKodow(nullptr);
  EXPECT_TRUE(static_cast<bool>(poprzednie));
  EXPECT_FALSE(baza->PodajKodDlaOknaWTimerze(&okno, kod, 5.0 / 86400, true));
}

}  // namespace
