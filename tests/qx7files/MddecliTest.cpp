// The label servers' conversation: names and the private socket folder.
// The conversation itself is checked against the label-server peer in the
// exchange tests.
#include "qx7files/Mddecli.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>

namespace {

// Points XDG_RUNTIME_DIR at a folder inside the test's own temporary folder, so the socket folder
// is made there and not in the user's session.
class GniazdaSerwerow : public trvtest::TrvTest {
protected:
  void SetUp() override {
    TrvTest::SetUp();
    run = tmp.File("run");
    std::filesystem::create_directories(run);
    ::setenv("XDG_RUNTIME_DIR", run.c_str(), 1);
  }
  std::string run;
};

// The parent is set to 0700 first because its mode would otherwise follow the umask, and a parent
// open to others is refused.
TEST_F(GniazdaSerwerow, TheFolderIsMadeForThisUserOnly) {
  ::chmod(run.c_str(), 0700);
  EXPECT_EQ(TMDDEClient::KatalogGniazd(), run + "/trv-etykiety");
  struct stat st {};
  ASSERT_EQ(::stat((run + "/trv-etykiety").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  EXPECT_EQ(TMDDEClient::SciezkaGniazda("ZEBRA_1"), run + "/trv-etykiety/ZEBRA_1");

  ::chmod((run + "/trv-etykiety").c_str(), 0755);
  EXPECT_THROW(TMDDEClient::KatalogGniazd(), EMDDEError) << "a folder open to others is refused";
  ::chmod((run + "/trv-etykiety").c_str(), 0700);
  ::chmod(run.c_str(), 0777);
  // The socket folder is back at 0700 here, so only its parent's 0777 can cause this refusal.
  EXPECT_THROW(TMDDEClient::KatalogGniazd(), EMDDEError);
  ::chmod(run.c_str(), 0700);
}

TEST_F(GniazdaSerwerow, ServiceAndItemNamesThatCannotBeUsed) {
  ::chmod(run.c_str(), 0700);
  // As path parts these would name the folder itself or its parent, or reach outside it.
  for (const char* usluga : {"", ".", "..", "../ZEBRA", "a/b", "ZEBRA\n"})
    EXPECT_THROW(TMDDEClient::SciezkaGniazda(usluga), EMDDEError) << usluga;
  // The length limit is 32: the entry ending in "12" has 32 characters and passes, the one ending
  // in "123" has 33 and fails.
  const struct {
    const char* item;
    bool dobry;
  } przypadki[] = {{"blad", true},       {"cena_za_hurt", true}, {"A1", true}, {"", false},
                   {"cena det", false},  {"cena-det", false},    {"zażółć", false},
                   {"abcdefghijabcdefghijabcdefghij12", true},   {"abcdefghijabcdefghijabcdefghij123", false}};
  for (const auto& p : przypadki) EXPECT_EQ(TMDDEClient::CzyPoprawnaNazwa(p.item), p.dobry) << p.item;
  TMDDEClient klient;
  klient.SetTopicName("ETYKIETY");
  klient.SetServiceName("NIE_MA_TAKIEGO");
  EXPECT_THROW(klient.OpenLink(), EMDDEError);
  EXPECT_FALSE(klient.GetConnected());
  EXPECT_THROW(klient.Request("blad"), EMDDEError);
}

}  // namespace
