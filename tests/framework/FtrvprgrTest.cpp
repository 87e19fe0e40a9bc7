/*
 * Drives the two progress services from both sides: UruchomZPostepem runs a step on a worker
 * thread while its window loops on the GUI thread, and UruchomCyklicznieZPostepem calls a callback
 * from the window's timer. The hook set by Prowadz plays the person, once per turn of the window's
 * loop, and gathers what was seen in obs. Most worker steps spin on an atomic flag that the hook
 * sets, so a test's order of events does not hang on the speed of the machine. The last close
 * time, the window's place and the delay are globals that outlive a run, so the fixture resets
 * them and several tests reset them again between runs.
 */
#include "framework/Ftrvprgr.h"

#include "context/Dwykazy.h"
#include "controls/Velstbtn.h"
#include "devices/Fstaturz.h"
#include "framework/Ftrvprot.h"
#include "qx7files/Mqueue.h"
#include "qx7files/Mthread.h"
#include "tests/support/LimitRozmiaruPlikow.h"
#include "tests/support/TestDb.h"
#include "tests/support/UiTestSupport.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/Finally.h"
#include "vcl/core/Registry.h"
#include "vcl/ui/ComCtrls.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/Forms.h"
#include "vcl/ui/ImgList.h"
#include "vcl/ui/StdCtrls.h"
#include "vcl/ui/Windows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <cstdlib>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using trvtest::UiTest;

namespace {

// What the person saw of one progress window, turn by turn.
struct Obserwacja {
  int tury = 0;
  int widoczneTury = 0;  // turns while the window was not invisible
  bool bylaUkryta = false;
  // The window's place at the latest turn; it stays at (-1, -1) when the window had no turn.
  TPoint miejsce{-1, -1};
};

// Gives each test a service that remembers no earlier window, and checks afterwards that the
// cursor is back to normal and no status window is left behind.
class PostepTest : public UiTest {
protected:
  void SetUp() override {
    UiTest::SetUp();
    // With no recent close time the next window starts invisible instead of taking over from a
    // previous one.
    CzasZamknieciaPostepu = 0;
    PozycjaPostepu = TPoint(-1, -1);
    // A value of -1 means the delay has not been read yet, so the next run takes it from the
    // registry.
    OpoznieniePostepu = -1;
  }
  void TearDown() override {
    EXPECT_EQ(Screen->GetCursor(), crDefault) << "the service gives the cursor back";
    EXPECT_EQ(FmTRVStatusListyUrzadzenSerKas, nullptr);
    UiTest::TearDown();
  }

  // The person at the progress window: each turn runs tura (when given) and
  // lets a moment pass; other modal windows go to the script.
  void Prowadz(std::function<void(TFmTRVProgress*, const Obserwacja&)> tura = nullptr) {
    // The earlier hook is copied into the new one and still receives the other forms. Calling
    // Prowadz again in a test wraps the hook once more, but a progress window is handled by the
    // newest one alone, because that one returns without passing it on.
    auto zwykly = Application->Script.ModalHook;
    Application->Script.ModalHook = [this, zwykly, tura](TCustomForm* f) {
      auto* okno = dynamic_cast<TFmTRVProgress*>(f);
      if (!okno) return zwykly(f);
      ++obs.tury;
      // The counts are brought up to date before tura runs, so a test that checks widoczneTury ==
      // 1 acts on exactly the first visible turn.
      if (okno->Ukryte)
        obs.bylaUkryta = true;
      else
        ++obs.widoczneTury;
      obs.miejsce = TPoint(okno->GetLeft(), okno->GetTop());
      if (tura) tura(okno, obs);
      // The pause gives the worker time to run between two turns.
      Sleep(2);
      // True keeps the window in its loop; a hook that answers false makes the loop end with the
      // step perhaps still running.
      return true;
    };
  }
  // The installation's delay.
  void UstawOpoznienie(int sekundy) {
    // Writes the setting and then drops the remembered delay, since a value already read would
    // otherwise hide the new one. The ASSERT leaves this helper alone, not the test that called
    // it.
    TRegistry r;
    r.SetRootKey(HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(r.OpenKey("SOFTWARE\\QUILLON\\TRVWin\\Instalacja", true));
    r.WriteInteger("ProgressDelay", sekundy);
    OpoznieniePostepu = -1;
  }

  Obserwacja obs;
};

// ---------------------------------------------------------------- quick steps

TEST_F(PostepTest, AnEmptyStepOrCallbackAnswersTrueWithoutAWindow) {
  Prowadz();
  const int formy = Screen->GetFormCount();
  // A null step or callback is answered before anything is prepared: no form is created and the
  // delay keeps its unread mark of -1.
  EXPECT_TRUE(UruchomZPostepem(nullptr, true, nullptr, nullptr));
  EXPECT_TRUE(UruchomCyklicznieZPostepem(nullptr, true, 100, nullptr));
  EXPECT_EQ(obs.tury, 0);
  EXPECT_EQ(Screen->GetFormCount(), formy);
  EXPECT_EQ(OpoznieniePostepu, -1) << "nothing was read";
}

TEST_F(PostepTest, AQuickStepRunsOnTheWorkerAndIsNeverSeen) {
  Prowadz();
  // Plain variables are enough here: the worker writes them during the step, and the test reads
  // them after the call has returned.
  std::thread::id watek;
  TCursor kursorWKroku = crDefault;
  EXPECT_TRUE(UruchomZPostepem(nullptr, true, nullptr, [&](TFmTRVProgress* okno) {
    watek = std::this_thread::get_id();
    okno->UstawTekst1("Liczenie");
    okno->UstawProcent(50);
    kursorWKroku = Screen->GetCursor();
  }));
  EXPECT_NE(watek, std::this_thread::get_id());
  EXPECT_EQ(kursorWKroku, crHourGlass);
  EXPECT_EQ(obs.tury, 0);
  EXPECT_EQ(CzasZamknieciaPostepu, 0) << "no window was seen";
}

// The end of a step closes the window at once, not at the timer's next tick.
TEST_F(PostepTest, TheEndOfAStepIsSeenAtOnce) {
  UstawOpoznienie(0);
  // The step goes on only once the window is in its loop, so the service
  // never takes it for a quick one however slow the machine.
  std::atomic<bool> wPetli{false};
  Prowadz([&wPetli](TFmTRVProgress* okno, const Obserwacja& o) {
    // The window's timer is slowed to 5 s on the first turn. If the window noticed the end of the
    // step at a tick, the call would take about 5 s and break the 2.5 s limit below; the step
    // itself needs about 300 ms.
    if (o.tury == 1) okno->Timer->SetInterval(5000);
    wPetli = true;
  });
  const auto start = std::chrono::steady_clock::now();
  EXPECT_TRUE(UruchomZPostepem(nullptr, false, nullptr, [&wPetli](TFmTRVProgress*) {
    while (!wPetli) Sleep(2);
    Sleep(300);
  }));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(2500));
  EXPECT_GT(obs.tury, 0) << "the window waited in its loop";
}

TEST_F(PostepTest, AQuickStepThatRaisesAnswersFalseAndItsErrorIsShownOnce) {
  Prowadz();
  // The exception is thrown on the worker, yet it ends up in the application's list of shown
  // errors, and the call itself answers false instead of throwing.
  EXPECT_FALSE(UruchomZPostepem(nullptr, false, nullptr, [](TFmTRVProgress*) { throw Exception("Brak towaru"); }));
  auto bledy = TakeExceptions();
  ASSERT_EQ(bledy.size(), 1u);
  EXPECT_EQ(bledy[0].message, "Brak towaru");
  EXPECT_EQ(obs.tury, 0);

  // The silent abort is not shown.
  EXPECT_FALSE(UruchomZPostepem(nullptr, false, nullptr, [](TFmTRVProgress*) { Abort(); }));
  // The list was emptied by the first TakeExceptions, so an entry here could come from the aborted
  // step alone.
  EXPECT_TRUE(TakeExceptions().empty());
}

// ---------------------------------------------------------------- the delay

TEST_F(PostepTest, TheDelayComesFromTheInstallation) {
  // A missing, non-integer or negative setting gives the default of 4 s, and a larger one is cut
  // to 60 s: 75 becomes 60, while 0 and 12 are taken as they are.
  const struct {
    const char* opis;
    std::function<void(TRegistry&)> zapis;
    int opoznienie;
  } przypadki[] = {
      {"absent", [](TRegistry&) {}, 4},
      {"a text", [](TRegistry& r) { r.WriteString("ProgressDelay", "10"); }, 4},
      {"negative", [](TRegistry& r) { r.WriteInteger("ProgressDelay", -3); }, 4},
      {"over 60", [](TRegistry& r) { r.WriteInteger("ProgressDelay", 75); }, 60},
      {"60", [](TRegistry& r) { r.WriteInteger("ProgressDelay", 60); }, 60},
      {"0", [](TRegistry& r) { r.WriteInteger("ProgressDelay", 0); }, 0},
      {"12", [](TRegistry& r) { r.WriteInteger("ProgressDelay", 12); }, 12},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    TRegistry r;
    r.SetRootKey(HKEY_LOCAL_MACHINE);
    // The whole key goes first, so that a case does not inherit the value written by the one
    // before it; the "absent" case depends on this.
    r.DeleteKey("SOFTWARE\\QUILLON\\TRVWin\\Instalacja");
    ASSERT_TRUE(r.OpenKey("SOFTWARE\\QUILLON\\TRVWin\\Instalacja", true));
    p.zapis(r);
    r.CloseKey();
    OpoznieniePostepu = -1;
    WczytajOpoznienieProgresu();
    EXPECT_EQ(OpoznieniePostepu, p.opoznienie);
  }
  // Read once per process.
  UstawOpoznienie(30);
  WczytajOpoznienieProgresu();
  // 7 differs from the 30 in the registry, so a second read would show itself by bringing 30 back.
  OpoznieniePostepu = 7;
  WczytajOpoznienieProgresu();
  EXPECT_EQ(OpoznieniePostepu, 7);
}

TEST_F(PostepTest, WithoutADelaySettingALongStepStaysInvisible) {
  // The steady clock goes 50 ms a turn: the 60 turns are 3 s, short of the
  // delay however slow the machine.
  std::atomic<std::int64_t> staly{50'000'000};
  SetSteadyClock([&staly] { return staly.load(); });
  // Declared after staly and therefore destroyed before it: the clock's function refers to staly
  // and must be taken out while that still exists. It also runs when a failed ASSERT leaves the
  // test early.
  Finally zegar{[] { SetSteadyClock(nullptr); }};
  std::atomic<bool> dosc{false};
  Prowadz([&](TFmTRVProgress*, const Obserwacja& o) {
    staly += 50;
    // The step may end after 60 turns of 50 ms, that is 3000 ms on the test's clock against a
    // delay of 4000 ms.
    if (o.tury >= 60) dosc = true;
  });
  EXPECT_TRUE(UruchomZPostepem(nullptr, true, nullptr, [&](TFmTRVProgress*) {
    while (!dosc) Sleep(2);
  }));
  EXPECT_EQ(OpoznieniePostepu, 4);
  EXPECT_TRUE(obs.bylaUkryta);
  EXPECT_EQ(obs.widoczneTury, 0);
  EXPECT_EQ(CzasZamknieciaPostepu, 0) << "an invisible window leaves no close time";
  // The remembered place is not touched either, since the person has seen no window there.
  EXPECT_EQ(PozycjaPostepu, TPoint(-1, -1));
}

TEST_F(PostepTest, ADelayOfZeroShowsTheWindowOnTheFirstTick) {
  UstawOpoznienie(0);
  std::atomic<bool> dosc{false};
  int rozmiarWidocznego[2] = {0, 0};
  Prowadz([&](TFmTRVProgress* okno, const Obserwacja& o) {
    // The size is taken on the first visible turn, so the window must already have its full size
    // when it appears, not some turns later.
    if (o.widoczneTury == 1) {
      rozmiarWidocznego[0] = okno->GetClientWidth();
      rozmiarWidocznego[1] = okno->GetClientHeight();
      EXPECT_EQ(okno->GetBorderStyle(), bsSingle);
      dosc = true;
    }
  });
  // Read before the run on the same clock the service uses for the close time, so a close time
  // from this run cannot be smaller.
  const std::int64_t przed = SteadyMs();
  EXPECT_TRUE(UruchomZPostepem(nullptr, true, nullptr, [&](TFmTRVProgress*) {
    while (!dosc) Sleep(2);
  }));
  EXPECT_TRUE(obs.bylaUkryta) << "it starts invisible";
  EXPECT_GE(obs.widoczneTury, 1);
  EXPECT_EQ(rozmiarWidocznego[0], 457);
  EXPECT_EQ(rozmiarWidocznego[1], 82);
  EXPECT_GE(CzasZamknieciaPostepu, przed);
  // The place remembered at the close is the one the window had on its last turn.
  EXPECT_EQ(PozycjaPostepu, obs.miejsce);
}

// The delay is timed on the steady clock: the wall clock put back an hour
// (the end of summer time) while a step runs still shows the window once a
// second has passed.
TEST_F(PostepTest, TheDelayIsTimedOnTheSteadyClockWhateverTheWallClockDoes) {
  UstawOpoznienie(1);
  std::atomic<std::int64_t> staly{50'000'000};
  // One minute before three on the night the clocks go back. The hook takes off 1/24 of a day,
  // giving 1:59, and moves the steady clock on by 1001 ms, just past the delay of 1 s. A delay
  // measured on the wall clock would then see a negative time and keep the window hidden.
  std::atomic<double> sciana{EncodeDateTime(2026, 10, 25, 2, 59, 0, 0)};
  SetSteadyClock([&staly] { return staly.load(); });
  SetClock([&sciana] { return sciana.load(); });
  Finally zegary{[] {
    SetSteadyClock(nullptr);
    SetClock(nullptr);
  }};
  std::atomic<bool> dosc{false};
  Prowadz([&](TFmTRVProgress* okno, const Obserwacja& o) {
    if (o.tury == 1) {
      sciana = sciana - 1.0 / 24;
      staly += 1001;
    }
    // Bounded: a window that never shows ends the step too.
    if (!okno->Ukryte || o.tury >= 1000) dosc = true;
  });
  EXPECT_TRUE(UruchomZPostepem(nullptr, true, nullptr, [&](TFmTRVProgress*) {
    while (!dosc) Sleep(2);
  }));
  EXPECT_TRUE(obs.bylaUkryta);
  EXPECT_GE(obs.widoczneTury, 1);
}

TEST_F(PostepTest, ASecondWindowWithinASecondShowsAtOnceInThePlaceOfThePrevious) {
  UstawOpoznienie(0);
  // The steady clock goes a millisecond a reading: the next windows come
  // well within the second however slow the machine.
  std::atomic<std::int64_t> staly{50'000'000};
  // Both threads may read the clock, hence the atomic counter. Each reading adds 1 ms, so the time
  // between two windows depends on how often the clock is read and not on real time.
  SetSteadyClock([&staly] { return ++staly; });
  Finally zegar{[] { SetSteadyClock(nullptr); }};
  std::atomic<bool> dosc{false};
  // Only the first window is moved. The second must appear at the same place by itself, or the
  // check of its place would prove nothing.
  bool przesun = true;
  Prowadz([&](TFmTRVProgress* okno, const Obserwacja&) {
    if (okno->Ukryte) return;
    if (przesun) {
      // The move comes before the flag that ends the step, so the window closes with the new place
      // and that is what gets remembered and stored.
      okno->SetBounds(40, 30, okno->GetWidth(), okno->GetHeight());
      przesun = false;
    }
    dosc = true;
  });
  auto krok = [&](TFmTRVProgress*) {
    while (!dosc) Sleep(2);
  };
  ASSERT_TRUE(UruchomZPostepem(nullptr, true, nullptr, krok));
  EXPECT_EQ(PozycjaPostepu, TPoint(40, 30));
  TRegistry r;
  ASSERT_TRUE(r.OpenKeyReadOnly("SOFTWARE\\QUILLON\\TRVWin\\Okna\\Progress"));
  EXPECT_EQ(r.ReadInteger("Left"), 40);
  EXPECT_EQ(r.ReadInteger("Top"), 30);
  // Only the place is stored, not the size.
  EXPECT_FALSE(r.ValueExists("Width"));

  // The next one: visible from its first turn, where the last one was.
  obs = Obserwacja();
  dosc = false;
  // A delay of 60 s leaves the recently closed window as the one reason for this one to be visible
  // at once. The same krok is used, and it ends only after a visible turn.
  OpoznieniePostepu = 60;
  ASSERT_TRUE(UruchomZPostepem(nullptr, true, nullptr, krok));
  EXPECT_FALSE(obs.bylaUkryta);
  EXPECT_EQ(obs.miejsce, TPoint(40, 30));

  // A quick step right after a visible window is seen too, for a moment.
  obs = Obserwacja();
  EXPECT_TRUE(UruchomZPostepem(nullptr, true, nullptr, [](TFmTRVProgress*) {}));
  EXPECT_FALSE(obs.bylaUkryta);
}

// The window's place cannot be written (a full disk, a settings folder that
// takes no file): the step's result stands, and the failure is told once, in
// Polish, after the operation's own message.
TEST_F(PostepTest, APlaceThatCannotBeWrittenIsToldAfterTheOperationsOwnMessage) {
  // Two ways of making the write fail: with pelnyDysk the file exists but may not grow, otherwise
  // the settings folder would have to lie below a regular file and cannot be created.
  struct Przypadek {
    const char* opis;
    bool pelnyDysk;
  } const przypadki[] = {{"a full disk", true}, {"a settings folder that takes no file", false}};
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    // The globals are put back for each case, because the window closed in the first case would
    // make the second one start visible.
    UstawOpoznienie(0);
    PozycjaPostepu = TPoint(-1, -1);
    CzasZamknieciaPostepu = 0;
    const std::filesystem::path folder = tmp.Path() / p.opis;
    if (p.pelnyDysk) {
      std::filesystem::create_directories(folder);
      setenv("TRV_CONFIG_HOME", folder.c_str(), 1);
      TRegistry r;
      ASSERT_TRUE(r.OpenKey("SOFTWARE\\QUILLON\\TRVWin\\Okna\\Progress", true));
      // Written before the limit is set, so there is an old settings file whose content can be
      // compared after the failed write.
      r.WriteInteger("Left", 5);
    } else {
      // A regular file takes the folder's name, so creating "trvwin" beneath it fails.
      trvtest::WriteFile(folder.string(), "to nie folder");
      setenv("TRV_CONFIG_HOME", (folder / "trvwin").c_str(), 1);
    }
    const std::string przed = p.pelnyDysk ? trvtest::ReadFile(TRegistry::RootFile(HKEY_CURRENT_USER)) : "";
    std::atomic<bool> dosc{false};
    Prowadz([&](TFmTRVProgress* okno, const Obserwacja&) {
      if (okno->Ukryte) return;
      okno->SetBounds(60, 50, okno->GetWidth(), okno->GetHeight());
      dosc = true;
    });
    trvtest::LimitRozmiaruPlikow limit;
    if (p.pelnyDysk) {
      // A fatal failure inside a helper only leaves the helper; this wrapper ends the test as
      // well, which would otherwise go on without the limit and prove nothing.
      ASSERT_NO_FATAL_FAILURE(limit.Ustaw(0));
    }
    bool wynik = false;
    // The failed write of the place must neither escape as an exception nor turn the result of a
    // step that succeeded into false.
    EXPECT_NO_THROW(wynik = UruchomZPostepem(nullptr, true, nullptr, [&](TFmTRVProgress*) {
                      while (!dosc) Sleep(2);
                    }));
    EXPECT_TRUE(wynik);
    script.AnswerBox(IDOK);
    // Stands for the message a caller shows once its operation is done. It has to be the first
    // box, with the notice about the settings behind it.
    Application->MessageBox("Eksport zobowiązań zakończono", "UWAGA", MB_OK);
    script.AnswerBox(IDOK);
    // Lets the waiting events run, so that the notice has been shown before the boxes are counted.
    Application->ProcessMessages();
    limit.Zdejmij();
    ASSERT_EQ(script.boxes.size(), 2u);
    EXPECT_EQ(script.boxes[0].Text, "Eksport zobowiązań zakończono");
    EXPECT_EQ(script.boxes[1].Caption, "Ustawienia użytkownika");
    EXPECT_EQ(script.boxes[1].Text, TRVTekstBleduUstawienUzytkownika());
    EXPECT_NE(script.boxes[1].Text.find(TRegistry::RootFile(HKEY_CURRENT_USER)), std::string::npos);
    if (p.pelnyDysk) {
      EXPECT_EQ(trvtest::ReadFile(TRegistry::RootFile(HKEY_CURRENT_USER)), przed) << "the old file stays whole";
    }
    // The next case counts its boxes from zero again.
    script.boxes.clear();
  }
}

// ---------------------------------------------------------------- the drain

TEST_F(PostepTest, TheDrainTakesTheLastTextOfEachLineAndTheLastPercent) {
  // The window is built but not run, so no timer or worker takes part and the messages are drained
  // by calling PobierzKomunikaty directly.
  auto okno = std::make_unique<TFmTRVProgress>(nullptr, false, [](TFmTRVProgress*) {}, nullptr, nullptr);
  okno->PrBar->Hide();
  const struct {
    std::vector<std::pair<int, std::string>> komunikaty;  // kind 0..2 text, 3 percent text
    // Whether the bar is expected in view; the position is compared in these rows alone.
    bool pasek;
    int pozycja;
    const char* linia3;
  } przypadki[] = {
      {{{0, "a"}, {0, "  Pierwsza "}, {1, "Druga"}, {2, "Trzecia"}}, false, 0, "Trzecia"},
      {{{3, "50"}}, true, 50, "Trzecia"},
      {{{3, "-1"}}, false, 50, "Trzecia"},
      {{{3, "0"}}, true, 0, "Trzecia"},
      {{{3, "150"}}, false, 0, "Trzecia"},
      {{{3, "30"}, {3, "x"}}, true, 30, "Trzecia"},
      {{{3, "abc"}}, true, 30, "Trzecia"},
      {{{2, " Nowa "}, {3, " 70 "}}, true, 70, "Nowa"},
  };
  // The rows build on each other, since one window goes through them all. After 50 shows the bar,
  // -1 hides it and 0 brings it back; 150 hides it again. A text that is no number changes
  // nothing: after 30 both "x" and "abc" leave the bar visible at 30.
  for (const auto& p : przypadki) {
    SCOPED_TRACE(testing::PrintToString(p.komunikaty));
    for (const auto& [rodzaj, tekst] : p.komunikaty) {
      if (rodzaj == 0) okno->UstawTekst1(tekst);
      if (rodzaj == 1) okno->UstawTekst2(tekst);
      if (rodzaj == 2) okno->UstawTekst3(tekst);
      // Put into the queue by hand, because UstawProcent takes a number and could not send texts
      // such as "x" or " 70 ".
      if (rodzaj == 3) okno->Queue->Put(new TTRVProgressMessage(3, tekst));
    }
    okno->PobierzKomunikaty();
    EXPECT_EQ(okno->Queue->CountAll(), 0);
    // The first row sent this line twice, and the later text won, with its blanks trimmed. Later
    // rows do not mention the line and so leave it alone.
    EXPECT_EQ(okno->Lbl1->GetCaption(), "Pierwsza");
    EXPECT_EQ(okno->Lbl2->GetCaption(), "Druga");
    EXPECT_EQ(okno->Lbl3->GetCaption(), p.linia3);
    EXPECT_EQ(okno->PrBar->GetVisible(), p.pasek);
    EXPECT_EQ(okno->Lbl3->GetVisible(), !p.pasek) << "either the bar or line 3";
    if (p.pasek) {
      EXPECT_EQ(okno->PrBar->GetPosition(), p.pozycja);
    }
  }
  // Messages left in the queue are freed with the window.
  okno->UstawProcent(10);
  okno->UstawTekst1("x");
}

TEST_F(PostepTest, TheWindowShowsWhatTheStepReports) {
  UstawOpoznienie(0);
  std::atomic<bool> dosc{false};
  std::vector<std::string> widziane;
  Prowadz([&](TFmTRVProgress* okno, const Obserwacja&) {
    if (okno->Ukryte) return;
    // The reports arrive through the queue, so the hook waits until the expected state is on the
    // screen before it takes the texts and lets the step end.
    if (okno->Lbl1->GetCaption() == "Odczyt" && okno->PrBar->GetVisible() && okno->PrBar->GetPosition() == 40) {
      widziane = {okno->Lbl1->GetCaption(), okno->Lbl2->GetCaption(), okno->Lbl3->GetCaption()};
      EXPECT_FALSE(okno->Lbl3->GetVisible());
      trvtest::CheckWindow(okno, "postep");
      dosc = true;
    }
  });
  EXPECT_TRUE(UruchomZPostepem(nullptr, false, nullptr, [&](TFmTRVProgress* okno) {
    okno->UstawTekst1("Odczyt");
    // The 41 pairs of reports are sent without a pause. The window may skip intermediate values,
    // but must finish with the last ones, "Pozycja 40" and 40 per cent.
    for (int i = 0; i <= 40; ++i) {
      okno->UstawTekst2("Pozycja " + std::to_string(i));
      okno->UstawProcent(i);
    }
    okno->UstawTekst3("ukryta pod paskiem");
    while (!dosc) Sleep(2);
  }));
  EXPECT_EQ(widziane, (std::vector<std::string>{"Odczyt", "Pozycja 40", "ukryta pod paskiem"}));
}

TEST_F(PostepTest, TheAnimationShowsTheFramesInTurn) {
  UstawOpoznienie(0);
  TImageList klatki(nullptr);
  RysujKlatkiPostepu(&klatki);
  ASSERT_EQ(klatki.GetCount(), 8);
  ASSERT_EQ(klatki.GetWidth(), 63);
  ASSERT_EQ(klatki.GetHeight(), 47);
  std::atomic<bool> dosc{false};
  std::vector<int> numery;
  Prowadz([&](TFmTRVProgress* okno, const Obserwacja&) {
    okno->Timer->SetInterval(20);  // eight frames without the wait
    // Several turns pass between two ticks of the timer, so a frame number is recorded only when
    // it changes.
    if (numery.empty() || numery.back() != okno->NrKlatki) numery.push_back(okno->NrKlatki);
    if (okno->NrKlatki == 7) {
      EXPECT_EQ(okno->Image->GetPicture()->GetWidth(), 63);
      dosc = true;
    }
  });
  EXPECT_TRUE(UruchomZPostepem(nullptr, false, &klatki, [&](TFmTRVProgress*) {
    while (!dosc) Sleep(2);
  }));
  // NrKlatki is -1 until the first tick draws a frame; from there the frames follow without a gap.
  EXPECT_EQ(numery, (std::vector<int>{-1, 0, 1, 2, 3, 4, 5, 6, 7}));
}

// ---------------------------------------------------------------- stopping and closing

TEST_F(PostepTest, PrzerwijAsksTheStepToStopAndTheCallAnswersFalse) {
  UstawOpoznienie(0);
  bool wylaczony = false;
  std::atomic<bool> widziany{false};
  Prowadz([&](TFmTRVProgress* okno, const Obserwacja&) {
    if (okno->Ukryte) return;
    TMStatusButton* b = okno->StatBar->FindButton("Przerwij");
    ASSERT_TRUE(b->GetVisible());
    // The first visible turn presses the key. Przerwano is set within the key press itself, so a
    // later turn takes the other branch and can check that the button has gone grey.
    if (!okno->Przerwano) {
      EXPECT_TRUE(b->GetEnabled());
      trvtest::PressKey(okno, 'P', TShiftState{ssCtrl});
      EXPECT_TRUE(okno->Przerwano) << "Ctrl+P";
    } else {
      wylaczony = !b->GetEnabled();
      widziany = true;
    }
  });
  std::atomic<int> obroty{0};
  // The step has to ask CzyPrzerwano itself: the press only sets a mark and does not break into
  // the worker. Here the step then leaves through Abort, which gives false with no message.
  EXPECT_FALSE(UruchomZPostepem(nullptr, true, nullptr, [&](TFmTRVProgress* okno) {
    while (!okno->CzyPrzerwano()) {
      ++obroty;
      Sleep(2);
    }
    // The window closes as soon as the step ends: it ends once the person
    // has seen the window after the press (a bound only a hung test reaches).
    for (int i = 0; i < 15000 && !widziany; ++i) Sleep(2);
    Abort();
  }));
  EXPECT_TRUE(wylaczony) << "after the press the button is disabled";
  EXPECT_GT(obroty, 0);
  EXPECT_TRUE(TakeExceptions().empty()) << "the silent abort is not shown";
}

// The window left (here abandoned by the person's hook) while the step
// still runs: the step's question comes while the service waits for the
// worker to end, and the service answers it instead of waiting for ever.
TEST_F(PostepTest, AQuestionOfTheStepAfterTheWindowHasGoneIsStillAnswered) {
  std::atomic<bool> opuszczone{false};
  auto zwykly = Application->Script.ModalHook;
  // Set directly instead of through Prowadz, whose hook answers true for the progress window. Here
  // false ends the window's loop while the step is still at work.
  Application->Script.ModalHook = [&](TCustomForm* f) {
    if (!dynamic_cast<TFmTRVProgress*>(f)) return zwykly(f);
    opuszczone = true;
    return false;
  };
  // The answer is laid ready before the run, because the question comes from inside it, when the
  // test itself cannot act.
  script.AnswerBox(IDNO);
  std::atomic<int> odpowiedz{0};
  // The answer is false although the step ends normally, since its window was left before the end.
  EXPECT_FALSE(UruchomZPostepem(nullptr, true, nullptr, [&](TFmTRVProgress*) {
    while (!opuszczone) Sleep(2);
    // Gives the service time to get from the abandoned window to waiting for the worker, which is
    // the state this test is about.
    Sleep(20);
    odpowiedz = Application->MessageBox("Czy kontynuować zapis ?", "Pytanie", MB_YESNO | MB_ICONQUESTION);
  }));
  EXPECT_EQ(odpowiedz, IDNO);
  ASSERT_EQ(script.boxes.size(), 1u);
  EXPECT_EQ(script.boxes[0].Text, "Czy kontynuować zapis ?");
}

TEST_F(PostepTest, PrzerwijDoesNothingWhileTheWindowIsInvisibleOrStoppingIsNotAllowed) {
  // Two reasons for the button to do nothing. With true the delay of 60 s keeps the window
  // invisible; with false the window appears at once but without the button.
  for (bool moznaPrzerwac : {true, false}) {
    SCOPED_TRACE(moznaPrzerwac);
    OpoznieniePostepu = moznaPrzerwac ? 60 : 0;
    // Cleared so that the window of one pass does not make the next one start visible.
    CzasZamknieciaPostepu = 0;
    obs = Obserwacja();
    std::atomic<bool> dosc{false};
    Prowadz([&](TFmTRVProgress* okno, const Obserwacja& o) {
      // Only the third turn acts; the others leave the window alone.
      if (o.tury != 3) return;
      if (moznaPrzerwac) {
        ASSERT_TRUE(okno->Ukryte);
      } else {
        while (okno->Ukryte) trvtest::Wait(20);
        EXPECT_FALSE(okno->StatBar->FindButton("Przerwij")->GetVisible());
      }
      // DoClick answers false when the press was not carried out, and neither the window's mark
      // nor the step's view of it may change.
      EXPECT_FALSE(okno->StatBar->FindButton("Przerwij")->DoClick());
      EXPECT_FALSE(okno->Przerwano);
      EXPECT_FALSE(okno->CzyPrzerwano());
      dosc = true;
    });
    EXPECT_TRUE(UruchomZPostepem(nullptr, moznaPrzerwac, nullptr, [&](TFmTRVProgress*) {
      while (!dosc) Sleep(2);
    }));
  }
}

TEST_F(PostepTest, AWindowAskedForAtOnceIsSeenFromItsFirstTurnAndPrzerwijStopsAShortStep) {
  // The installation's delay of 60 s: far longer than the step.
  UstawOpoznienie(60);
  Prowadz([&](TFmTRVProgress* okno, const Obserwacja& o) {
    // Everything is checked on turn one, before a timer tick could have shown the window: the last
    // argument of the call, true, has to override the delay of 60 s.
    if (o.tury != 1) return;
    EXPECT_FALSE(okno->Ukryte);
    EXPECT_EQ(okno->GetClientWidth(), 457);
    EXPECT_TRUE(okno->StatBar->FindButton("Przerwij")->DoClick());
  });
  std::atomic<bool> zatrzymany{false};
  EXPECT_FALSE(UruchomZPostepem(
      nullptr, true, nullptr,
      [&](TFmTRVProgress* okno) {
        // Work that ends only when stopped (or after a bound only a hung test reaches).
        for (int i = 0; i < 15000 && !okno->CzyPrzerwano(); ++i) Sleep(2);
        // Tells a real stop from a loop that merely ran out, since the step leaves that loop in
        // both cases.
        zatrzymany = okno->CzyPrzerwano();
        if (zatrzymany) Abort();
      },
      true));
  EXPECT_FALSE(obs.bylaUkryta);
  EXPECT_TRUE(zatrzymany) << "Przerwij stopped the step";
  EXPECT_GT(CzasZamknieciaPostepu, 0) << "a seen window leaves its close time";
  EXPECT_TRUE(TakeExceptions().empty());
}

TEST_F(PostepTest, AStepThatRaisesIsShownOnceAfterTheWindowClosed) {
  UstawOpoznienie(0);
  std::atomic<bool> dosc{false};
  size_t pokazanePrzyOknie = 0;
  Prowadz([&](TFmTRVProgress* okno, const Obserwacja&) {
    // The highest number of shown errors seen during any turn. It has to stay 0: a message shown
    // earlier would come up while the window is still open.
    pokazanePrzyOknie = std::max(pokazanePrzyOknie, shown.size());
    if (!okno->Ukryte) dosc = true;
  });
  EXPECT_FALSE(UruchomZPostepem(nullptr, true, nullptr, [&](TFmTRVProgress*) {
    while (!dosc) Sleep(2);
    // A standard exception, not one of the library's own class: its text must reach the person as
    // well.
    throw std::runtime_error("Dysk pełny");
  }));
  EXPECT_EQ(pokazanePrzyOknie, 0u);
  auto bledy = TakeExceptions();
  ASSERT_EQ(bledy.size(), 1u);
  EXPECT_EQ(bledy[0].message, "Dysk pełny");
  EXPECT_GT(CzasZamknieciaPostepu, 0);
}

TEST_F(PostepTest, TheWindowRefusesToCloseWhileTheStepRuns) {
  UstawOpoznienie(0);
  std::atomic<bool> dosc{false};
  int poZamknieciu = 0;
  bool zamykano = false;
  Prowadz([&](TFmTRVProgress* okno, const Obserwacja&) {
    if (okno->Ukryte) return;
    // The close box is clicked once, and the following turns are counted. Had the window closed,
    // poZamknieciu would not get to 5.
    if (!zamykano) {
      trvtest::ClickCloseBox(okno);
      zamykano = true;
    } else if (++poZamknieciu == 5) {
      // The close box is not taken as a request to stop either: the step goes on and ends with
      // true.
      EXPECT_FALSE(okno->CzyPrzerwano());
      dosc = true;
    }
  });
  EXPECT_TRUE(UruchomZPostepem(nullptr, true, nullptr, [&](TFmTRVProgress*) {
    while (!dosc) Sleep(2);
  }));
  EXPECT_GE(poZamknieciu, 5) << "the window stayed open after the close box";

  // An open status window holds the window even when the step has ended.
  TFmTRVProgress okno(nullptr, false, [](TFmTRVProgress*) {}, nullptr, nullptr);
  okno.Zakonczono = true;
  bool mozna = false;
  okno.FormCloseQuery(&okno, mozna);
  EXPECT_TRUE(mozna);
  {
    // The existence of the status window is enough to refuse the close; it need not be shown. It
    // is destroyed at the end of the block, so the last check depends on Zakonczono alone.
    TFmTRVStatusListyUrzadzenSerKas status(nullptr, nullptr);
    okno.FormCloseQuery(&okno, mozna);
    EXPECT_FALSE(mozna);
  }
  okno.Zakonczono = false;
  okno.FormCloseQuery(&okno, mozna);
  EXPECT_FALSE(mozna);
}

TEST_F(PostepTest, AFailingTickIsShownAtOnceAndTheWindowClosesAsCancelled) {
  size_t pokazanePrzyOknie = 0;
  Prowadz([&](TFmTRVProgress*, const Obserwacja&) { pokazanePrzyOknie = std::max(pokazanePrzyOknie, shown.size()); });
  int wywolania = 0;
  EXPECT_FALSE(UruchomCyklicznieZPostepem(nullptr, false, 20, [&](TFmTRVProgress*, bool&) {
    // The callback runs on the GUI timer, with no worker to carry the error over. The third call
    // throws, and the count shows that the timer makes no further call.
    if (++wywolania == 3) throw Exception("Drukarka nie odpowiada");
  }));
  EXPECT_EQ(wywolania, 3) << "no tick after the failure";
  auto bledy = TakeExceptions();
  ASSERT_EQ(bledy.size(), 1u);
  EXPECT_EQ(bledy[0].message, "Drukarka nie odpowiada");
}

// ---------------------------------------------------------------- the timer mode

TEST_F(PostepTest, TheCyclicCallbackRunsOnTheGuiTimerUntilItReportsTheEnd) {
  std::vector<unsigned> okresy;
  Prowadz([&](TFmTRVProgress* okno, const Obserwacja& o) {
    if (o.tury == 1) {
      // Read on the first turn, before the next lines shorten it, so this is the interval the
      // service itself has chosen.
      okresy.push_back(okno->Timer->GetInterval());
      EXPECT_EQ(okno->GetFormStyle(), fsNormal);
      EXPECT_TRUE(okno->Ukryte);
      okno->Timer->SetInterval(10);  // no test waits five seconds
    }
  });
  for (int okres : {1, 30, 9000}) {
    SCOPED_TRACE(okres);
    obs = Obserwacja();
    // Needed for the check that the window starts invisible: the previous pass may have left a
    // close time.
    CzasZamknieciaPostepu = 0;
    int wywolania = 0;
    // The callback runs on the GUI thread, so unlike a worker's step it may touch the window; it
    // ends the run by setting koniec, here in the third call.
    EXPECT_TRUE(UruchomCyklicznieZPostepem(nullptr, false, okres, [&](TFmTRVProgress* okno, bool& koniec) {
      EXPECT_TRUE(Application->InGuiThread());
      okno->UstawTekst1("Etykieta " + std::to_string(++wywolania));
      koniec = wywolania == 3;
    }));
    EXPECT_EQ(wywolania, 3);
  }
  // The period is kept between 10 and 5000 ms: 1 is raised to 10, 30 stays, 9000 is lowered to
  // 5000.
  EXPECT_EQ(okresy, (std::vector<unsigned>{10, 30, 5000}));
  TRegistry r;
  EXPECT_TRUE(r.OpenKeyReadOnly("SOFTWARE\\QUILLON\\TRVWin\\Okna\\Progress")) << "the place is always written";
}

// A tick whose next step is ready asks for the next one at once: it follows
// as soon as the window has handled the events waiting (here a posted call),
// every tick in its order; a tick that does not ask waits the period. The
// lines and the animation change at the period's pace, not at every tick.
TEST_F(PostepTest, ATickWhoseNextStepIsReadyIsFollowedAtOnce) {
  UstawOpoznienie(0);
  std::vector<std::string> linie;
  // NrKlatki starts at -1, so -2 makes the first turn count as a change.
  int klatki = 0, ostatniaKlatka = -2;
  Prowadz([&](TFmTRVProgress* okno, const Obserwacja&) {
    // Only changes are kept, so the length of linie tells how often the second line was redrawn
    // with a new text.
    const std::string l = okno->Lbl2->GetCaption();
    if (linie.empty() || linie.back() != l) linie.push_back(l);
    if (okno->NrKlatki != ostatniaKlatka) ++klatki;
    ostatniaKlatka = okno->NrKlatki;
  });
  using zegar = std::chrono::steady_clock;
  constexpr int Taktow = 40;
  std::vector<int> takty;
  std::vector<bool> obsluzone;
  std::vector<zegar::time_point> czasy;
  // Gone before what its calls write to: a call still posted is dropped.
  QObject kontekst;
  const auto start = zegar::now();
  EXPECT_TRUE(UruchomCyklicznieZPostepem(nullptr, true, 100, [&](TFmTRVProgress* okno, bool& koniec) {
    // The call posted by the tick before has been handled.
    if (!takty.empty()) {
      EXPECT_TRUE(obsluzone.back()) << "before tick " << takty.size() + 1;
    }
    takty.push_back(static_cast<int>(takty.size()) + 1);
    czasy.push_back(zegar::now());
    obsluzone.push_back(false);
    // A call posted with no delay is run by the event loop. If the next tick came without going
    // back to the loop, its mark would still be false. The lambda keeps the index, not a reference
    // to the element, because the vector grows with later ticks.
    QTimer::singleShot(0, &kontekst, [&obsluzone, n = obsluzone.size() - 1] { obsluzone[n] = true; });
    okno->UstawTekst2("Krok " + std::to_string(takty.size()));
    Sleep(4);
    // The last tick also asks for another one at once, but the end it reports comes first: the
    // list of ticks below stops at 40.
    koniec = static_cast<int>(takty.size()) == Taktow;
    // The twentieth tick waits for something outside.
    if (takty.size() != 20) okno->NastepnyTaktOdRazu();
  }));
  const auto czas = zegar::now() - start;
  std::vector<int> wszystkie(Taktow);
  for (int i = 0; i < Taktow; ++i) wszystkie[i] = i + 1;
  EXPECT_EQ(takty, wszystkie);
  // Forty ticks at the period of 100 ms would take about 4 s. The work is 40 times 4 ms and one
  // tick waits its period, so the limit of 2 s is generous for a slow machine.
  EXPECT_LT(czas, std::chrono::milliseconds(Taktow * 100 / 2)) << "the ticks did not wait for the period";
  ASSERT_EQ(czasy.size(), static_cast<size_t>(Taktow));
  // Indexes count from 0: czasy[19] is the twentieth tick, the one that did not ask, and czasy[20]
  // the one after it. The limit of 80 ms allows some tolerance below the period of 100 ms.
  EXPECT_GE(czasy[20] - czasy[19], std::chrono::milliseconds(80)) << "a tick that does not ask waits the period";
  // The second line showed the steps as they went, at the period's pace.
  ASSERT_GE(linie.size(), 2u);
  // The first turn may come before or after the first tick, so the line is either still empty or
  // already shows a step.
  EXPECT_EQ(linie.front().rfind("Krok ", 0) == 0 || linie.front().empty(), true) << linie.front();
  EXPECT_LT(linie.size(), static_cast<size_t>(Taktow / 2));
  EXPECT_LT(klatki, Taktow / 2) << "the animation keeps the period's pace";
}

TEST_F(PostepTest, PrzerwijInTheTimerModeEndsTheCallAsCancelled) {
  UstawOpoznienie(0);
  Prowadz([&](TFmTRVProgress* okno, const Obserwacja&) {
    if (!okno->Ukryte && !okno->Przerwano) {
      EXPECT_TRUE(okno->StatBar->FindButton("Przerwij")->DoClick());
    }
  });
  int poPrzerwaniu = 0;
  EXPECT_FALSE(UruchomCyklicznieZPostepem(nullptr, true, 20, [&](TFmTRVProgress* okno, bool& koniec) {
    // After the press the callback is still called, so it can finish in its own time. It reports
    // the end at its second call after the stop, and the result is false all the same.
    if (okno->CzyPrzerwano()) koniec = ++poPrzerwaniu == 2;
  }));
  EXPECT_EQ(poPrzerwaniu, 2);

  // A callback that stops with the silent abort ends the same way, silently.
  CzasZamknieciaPostepu = 0;
  EXPECT_FALSE(UruchomCyklicznieZPostepem(nullptr, true, 20, [&](TFmTRVProgress* okno, bool&) {
    if (okno->CzyPrzerwano()) Abort();
  }));
  EXPECT_TRUE(TakeExceptions().empty());
}

// ---------------------------------------------------------------- the database dump

class PostepZBazaTest : public PostepTest {
protected:
  void SetUp() override {
    PostepTest::SetUp();
    unsetenv("TRV_USER");
    unsetenv("TRV_DB");
    baza = std::make_unique<TTRVBazaDanych>(4, "test");
    // The connection is needed for its list of recent operations and its log file, which the dump
    // reads and writes.
    baza->Polacz(trvtest::CreateTestDatabase(tmp.Path()), 3, "", "", false);
    wykazy = MakeDataModule<TDmTRVWDWykazy>(nullptr, nullptr, baza.get(), nullptr);
    // As at the program's start.
    ZainstalujStatusOperacji();
  }
  void TearDown() override {
    // The status display is taken out first, then the context, and the database last, because the
    // context was made with a pointer to it.
    UstawPokazStatusuOperacji({});
    wykazy.reset();
    baza.reset();
    PostepTest::TearDown();
  }
  std::unique_ptr<TTRVBazaDanych> baza;
  // Declared after baza, so the context is also destroyed first when the members go by themselves.
  TDataModulePtr<TDmTRVWDWykazy> wykazy;
};

TEST_F(PostepZBazaTest, CtrlDTwiceWithinThreeSecondsShowsAndLogsTheLastDatabaseOperations) {
  UstawOpoznienie(0);
  baza->ExecSQL("create table Zrzut (Id integer)");
  std::atomic<bool> dosc{false};
  std::string tekstOkna, tytulOkna;
  // The status window is modal inside the progress window's own turn, so it has to be closed from
  // here or the run would not go on.
  script.OnModal([&](TCustomForm* f) {
    auto* status = dynamic_cast<TFmTRVStatusListyUrzadzenSerKas*>(f);
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(FmTRVStatusListyUrzadzenSerKas, status);
    tytulOkna = status->GetCaption();
    tekstOkna = status->MemStatus->GetText();
    status->StatBar->FindButton("Wyjscie")->DoClick();
  });
  Prowadz([&](TFmTRVProgress* okno, const Obserwacja&) {
    // More turns may follow before the window closes; without the dosc check they would press the
    // button again.
    if (okno->Ukryte || dosc) return;
    // A single press, and a second one more than 3 s later, only record the time.
    EXPECT_TRUE(okno->StatBar->FindButton("StatusDump")->DoClick());
    EXPECT_GT(okno->OstatniZrzut, 0);
    // Moves the recorded press 4 s into the past, beyond the limit of 3 s. The second press
    // therefore counts as a new first one and only the third, made straight after it, opens the
    // dump, which sets the time back to 0.
    okno->OstatniZrzut -= 4000;
    EXPECT_TRUE(okno->StatBar->FindButton("StatusDump")->DoClick());
    EXPECT_TRUE(script.modalForms.empty());
    EXPECT_TRUE(okno->StatBar->FindButton("StatusDump")->DoClick());
    EXPECT_EQ(okno->OstatniZrzut, 0);
    EXPECT_EQ(script.modalForms.size(), 1u);
    dosc = true;
  });
  // The context passed here gives the service the database to dump and a place for the animation's
  // frames.
  EXPECT_TRUE(UruchomZPostepem(wykazy.get(), false, nullptr, [&](TFmTRVProgress* okno) {
    okno->UstawTekst1("Eksport przelewów");
    while (!dosc) Sleep(2);
  }));
  EXPECT_EQ(tytulOkna, "Ostatnie operacje bazodanowe");
  ASSERT_NE(wykazy->ImLProgress, nullptr) << "the context's frames, drawn on first use";
  EXPECT_EQ(wykazy->ImLProgress->GetCount(), 8);
  EXPECT_NE(tekstOkna.find("create table Zrzut"), std::string::npos) << tekstOkna;
  const std::string log = trvtest::ReadFile(baza->GetPlikLogu());
  // The heading names the operation by the text of the first line at the moment of the dump, with
  // Windows line ends.
  EXPECT_NE(log.find("Zrzut ostatnich operacji bazodanowych podczas wykonywania:\r\n \"Eksport przelewów\"\r\n"),
            std::string::npos)
      << log;
  EXPECT_NE(log.find("create table Zrzut"), std::string::npos);
  TRegistry r;
  EXPECT_TRUE(r.OpenKeyReadOnly("SOFTWARE\\QUILLON\\TRVWin\\Okna\\StatusOperacji"));
}

// Ctrl+D pressed twice by a user with or without the administrator's right:
// the dump shows only to the administrator, with every literal masked on the
// screen and in the log.
TEST_F(PostepZBazaTest, TheDumpShowsOnlyToTheAdministratorWithItsLiteralsMasked) {
  UstawOpoznienie(0);
  baza->ExecSQL("create table Klient (Id integer, Nazwisko text, Konto text)");
  baza->ExecSQL("insert into Klient values (1, 'Kowalski', '61 1090 1014 0000 0712 1981 2874')");
  // A hard case for masking: the doubled quote does not end the literal, and the two dashes inside
  // it do not start a comment. The whole value has to become a single '***'.
  baza->ExecSQL("update Klient set Nazwisko = 'O''Brien -- Łącka' where Id = 1");
  // Pieces of the values rather than whole ones. "Brien" and "Łącka" would stay visible if the
  // masking stopped at the doubled quote.
  const std::vector<std::string> tajne{"Kowalski", "1090 1014", "Brien", "Łącka"};
  struct Przypadek {
    const char* kto;
    bool administrator;
  };
  for (const Przypadek& p : {Przypadek{"zwykły użytkownik", false}, Przypadek{"administrator", true}}) {
    SCOPED_TRACE(p.kto);
    // The administrator's right is the row with Rodzaj 0 for user 1. It is added or removed for
    // each case, so the outcome does not depend on what the test database starts with.
    baza->ExecSQL(p.administrator ? "insert or ignore into Uprawnienie (UzId, Rodzaj) values (1, 0)"
                                  : "delete from Uprawnienie where UzId = 1 and Rodzaj = 0");
    // The user's rights are read again, since the connection was opened before the row changed.
    baza->OdswiezDaneUzytkownika();
    // Each case starts without a log, so the entry of one pass cannot be found in the next.
    std::remove(baza->GetPlikLogu().c_str());
    script.Clear();
    std::string tekstOkna;
    // The ordinary user gets no handler, because no status window is expected to open.
    if (p.administrator)
      script.OnModal([&](TCustomForm* f) {
        auto* status = dynamic_cast<TFmTRVStatusListyUrzadzenSerKas*>(f);
        ASSERT_NE(status, nullptr);
        tekstOkna = status->MemStatus->GetText();
        status->StatBar->FindButton("Wyjscie")->DoClick();
      });
    std::atomic<bool> dosc{false};
    Prowadz([&](TFmTRVProgress* okno, const Obserwacja&) {
      if (okno->Ukryte || dosc) return;
      // The button answers false to a user without the right, so both presses have no effect for
      // them.
      for (int i = 0; i < 2; ++i) EXPECT_EQ(okno->StatBar->FindButton("StatusDump")->DoClick(), p.administrator);
      dosc = true;
    });
    EXPECT_TRUE(UruchomZPostepem(wykazy.get(), false, nullptr, [&](TFmTRVProgress* okno) {
      okno->UstawTekst1("Eksport przelewów");
      while (!dosc) Sleep(2);
    }));
    // The ordinary user's run may leave no log at all; a missing file counts as an empty one. The
    // error_code form reports a failure without throwing.
    std::error_code ec;
    const std::string log =
        std::filesystem::exists(baza->GetPlikLogu(), ec) ? trvtest::ReadFile(baza->GetPlikLogu()) : std::string();
    if (!p.administrator) {
      EXPECT_TRUE(script.modalForms.empty());
      EXPECT_EQ(log.find("Zrzut ostatnich operacji"), std::string::npos) << log;
      continue;
    }
    ASSERT_EQ(script.modalForms.size(), 1u);
    // Text in quotes is masked, while the number 1 and the statement's structure stay readable.
    EXPECT_NE(tekstOkna.find("insert into Klient values (1, '***', '***')"), std::string::npos) << tekstOkna;
    EXPECT_NE(tekstOkna.find("update Klient set Nazwisko = '***' where Id = 1"), std::string::npos) << tekstOkna;
    EXPECT_NE(log.find("Zrzut ostatnich operacji bazodanowych podczas wykonywania:"), std::string::npos) << log;
    EXPECT_NE(log.find("insert into Klient values (1, '***', '***')"), std::string::npos) << log;
    for (const std::string& t : tajne) {
      EXPECT_EQ(tekstOkna.find(t), std::string::npos) << t;
      EXPECT_EQ(log.find(t), std::string::npos) << t;
    }
  }
}

TEST_F(PostepTest, WithoutAContextCtrlDOnlyRecordsTheTime) {
  UstawOpoznienie(0);
  std::atomic<bool> dosc{false};
  Prowadz([&](TFmTRVProgress* okno, const Obserwacja&) {
    if (okno->Ukryte || dosc) return;
    // With a context the second of these quick presses would open the dump and reset the time to
    // 0; without one the time is simply recorded again.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(okno->StatBar->FindButton("StatusDump")->DoClick());
    EXPECT_GT(okno->OstatniZrzut, 0);
    dosc = true;
  });
  EXPECT_TRUE(UruchomZPostepem(nullptr, false, nullptr, [&](TFmTRVProgress*) {
    while (!dosc) Sleep(2);
  }));
  EXPECT_TRUE(script.modalForms.empty());
}

// ---------------------------------------------------------------- cost of reporting

// Work of one item that the optimiser cannot drop.
std::uint64_t Praca(std::uint64_t x, int obroty) {
  // Each pass needs the result of the one before, so the loop cannot be cut short. The overflow is
  // intended and well defined for an unsigned type.
  for (int i = 0; i < obroty; ++i) x = x * 6364136223846793005ULL + 1442695040888963407ULL;
  return x;
}

TEST_F(PostepTest, ReportingEveryItemCostsTheWorkerLittle) {
  Prowadz();
  constexpr int Pozycje = 10000;
  std::atomic<std::uint64_t> wynik{0};
  // Calibrated so that one run of the silent step takes some 200 ms (the
  // reports then cost a few per cent), from the best of three short runs.
  int obroty = 64;
  {
    // The shortest of the three runs counts, as other load on the machine can only make a run
    // longer.
    double najlepszy = 1e9;
    for (int i = 0; i < 3; ++i) {
      auto t0 = std::chrono::steady_clock::now();
      std::uint64_t x = 1;
      for (int k = 0; k < Pozycje; ++k) x = Praca(x, obroty);
      wynik += x;
      najlepszy = std::min(najlepszy, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    // Scales the loop in proportion to the measured time: a best of 50 ms with 64 passes gives 64
    // * 200 / 50 = 256. The lower bound of 0.01 ms keeps the division sound, and the result does
    // not fall below 64.
    obroty = std::max(64, static_cast<int>(obroty * 200 / std::max(najlepszy, 0.01)));
  }

  // The time the worker spends in the step, best of several runs.
  auto przebieg = [&](bool raportuj) {
    double czas = 0;
    EXPECT_TRUE(UruchomZPostepem(nullptr, false, nullptr, [&](TFmTRVProgress* okno) {
      // Timed inside the step, so the start of the thread and the window's own work before and
      // after it are left out.
      auto t0 = std::chrono::steady_clock::now();
      std::uint64_t x = 1;
      for (int i = 0; i < Pozycje; ++i) {
        x = Praca(x, obroty);
        if (raportuj) {
          okno->UstawTekst2("Pozycja " + std::to_string(i));
          // Two reports for each of the 10000 items, although the percentage changes only every
          // hundred items: item 9999 still gives 99.
          okno->UstawProcent(i * 100 / Pozycje);
        }
      }
      // The result goes into a variable that is checked at the end, so the work cannot be
      // optimised away.
      wynik += x;
      czas = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    }));
    CzasZamknieciaPostepu = 0;
    return czas;
  };
  double cisza = 1e9, raport = 1e9;
  // Up to five tries, and one within the limit is enough. Silent and reporting runs alternate, so
  // a busy spell hits both. A silent time of 200 ms allows the reporting one 220 ms.
  for (int proba = 0; proba < 5; ++proba) {
    cisza = raport = 1e9;
    for (int i = 0; i < 5; ++i) {
      cisza = std::min(cisza, przebieg(false));
      raport = std::min(raport, przebieg(true));
    }
    if (raport <= cisza * 1.10) break;
  }
  EXPECT_LE(raport, cisza * 1.10) << "silent " << cisza << " ms, reporting " << raport << " ms";
  RecordProperty("silent_ms", std::to_string(cisza));
  RecordProperty("reporting_ms", std::to_string(raport));
  EXPECT_NE(wynik.load(), 0u);
}

}  // namespace

namespace {

// A question of the step is the person's until answered: the window, due to
// show itself, waits under it, the box keeps the focus and is centred on the
// window that started the run.
TEST_F(PostepTest, AQuestionOfTheStepKeepsTheWindowBelowAndTheFocus) {
  UstawOpoznienie(0);
  // Without the script's hook a real QMessageBox opens, whose focus, owner and place can be
  // examined.
  Application->Script.MessageBoxHook = nullptr;
  TForm glowne(nullptr);
  glowne.SetBounds(100, 80, 640, 480);
  glowne.Show();
  trvtest::Wait(20);
  Prowadz();
  // Set by the worker and read by the timer on the GUI thread, hence atomic; it is null until the
  // step has started.
  std::atomic<TFmTRVProgress*> postep{nullptr};
  bool ukryteGdyPytanie = false, fokusWPytaniu = false, naWierzchu = false;
  QWidget* wlasciciel = nullptr;
  QPoint srodek;
  QMessageBox* widziane = nullptr;
  int tyki = 0;
  QTimer osoba;
  osoba.setInterval(50);
  // Plays the person: the open box runs its own event loop, so a timer on the GUI thread can still
  // look at it and press its button.
  QObject::connect(&osoba, &QTimer::timeout, [&] {
    QMessageBox* box = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* m = qobject_cast<QMessageBox*>(w); m && m->isVisible()) box = m;
    if (!box) return;
    // A newly opened box starts the count afresh.
    if (widziane != box) {
      widziane = box;
      tyki = 0;
    }
    // Several ticks of the window's timer pass while the question is open.
    if (++tyki < 10) return;
    ukryteGdyPytanie = postep.load() && postep.load()->Ukryte;
    // Having the focus means that the box is the active modal window and the focused control lies
    // inside it.
    fokusWPytaniu = QApplication::activeModalWidget() == box && QApplication::focusWidget() &&
                    box->isAncestorOf(QApplication::focusWidget());
    naWierzchu = box->windowFlags() & Qt::WindowStaysOnTopHint;
    wlasciciel = box->parentWidget();
    srodek = box->frameGeometry().center();
    for (QAbstractButton* b : box->buttons())
      if (b->text() == QStringLiteral("Nie")) b->click();
  });
  osoba.start();
  int odpowiedz = 0;
  EXPECT_TRUE(UruchomZPostepem(nullptr, true, nullptr, [&](TFmTRVProgress* okno) {
    postep = okno;
    // Asked from the worker; the call blocks the step until the person has answered. The box's own
    // default button is the second, but the test presses it explicitly.
    odpowiedz = Application->MessageBox("Nieprawidłowe konto kontrahenta:\r\nCzy wysyłać?", "Uwaga",
                                        MB_YESNO | MB_DEFBUTTON2);
  }));
  osoba.stop();
  EXPECT_EQ(odpowiedz, IDNO);
  EXPECT_TRUE(ukryteGdyPytanie) << "the window did not show itself over the question";
  EXPECT_TRUE(fokusWPytaniu);
  EXPECT_TRUE(naWierzchu);
  // The owner is the form that was in use when the run began, not the hidden progress window.
  EXPECT_EQ(wlasciciel, glowne.Widget());
  const QPoint srodekOkna = glowne.Widget()->frameGeometry().center();
  // The centres may differ a little, with more room vertically than horizontally.
  EXPECT_LE(std::abs(srodek.x() - srodekOkna.x()), 10);
  EXPECT_LE(std::abs(srodek.y() - srodekOkna.y()), 40);
}

}  // namespace
