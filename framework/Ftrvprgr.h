#pragma once
// The progress service: UruchomZPostepem runs a step on a worker thread while
// the GUI thread shows TFmTRVProgress, a small modal window with three text
// lines, a percent bar, an animation and the stop button "Przerwij";
// UruchomCyklicznieZPostepem runs a callback on the window's timer instead.
// The step reports only through the window's message queue, which the timer
// drains every 150 ms; its end closes the window at once. A window whose
// step ends quickly is never seen: it starts invisible and shows itself
// after the installation's delay.
#include "framework/Ftrvwddg.h"
#include "vcl/core/DateUtils.h"

#include <cstdint>
#include <functional>
#include <memory>

class TCustomImageList;
class TDmTRVWDWykazy;
class TFmTRVStatusListyUrzadzenSerKas;
class TImage;
class TLabel;
class TMQueue;
class TMStatusButton;
class TMStatusButtonBar;
class TMThread;
class TPanel;
class TProgressBar;
class TTimer;
class QTimer;

class TFmTRVProgress;

// The step of the thread mode; it receives the progress window.
using TTRVProceduraPostepu = std::function<void(TFmTRVProgress* okno)>;
// The callback of the timer mode; it sets zakonczono when the work is done.
using TTRVProceduraCykliczna = std::function<void(TFmTRVProgress* okno, bool& zakonczono)>;

// One message of the step: Rodzaj 0 to 2 a new text of line 1 to 3, 3 the
// percent as decimal digits.
class TTRVProgressMessage : public TObject {
public:
  TTRVProgressMessage(std::uint8_t rodzaj, const AnsiString& tekst) : Rodzaj(rodzaj), Tekst(tekst) {}
  std::uint8_t Rodzaj;
  AnsiString Tekst;
};

class TFmTRVProgress : public TFmTRVWDDlgBase {
public:
  // procedura for the thread mode or cykliczna for the timer mode; wykazy is
  // not owned.
  TFmTRVProgress(TComponent* owner, bool moznaPrzerwac, TTRVProceduraPostepu procedura,
                 TTRVProceduraCykliczna cykliczna, TDmTRVWDWykazy* wykazy);
  ~TFmTRVProgress() override;

  // Worker side: safe from the step's thread; they only queue a message.
  void UstawTekst1(const AnsiString& tekst);
  void UstawTekst2(const AnsiString& tekst);
  void UstawTekst3(const AnsiString& tekst);
  void UstawProcent(int procent);
  // A new step: its first line and second (none: empty), the third line
  // empty and the percent unknown.
  void RozpocznijEtap(const AnsiString& tekst1, const AnsiString& tekst2 = "");
  // The stop request: the thread's in the thread mode, Przerwano in the timer mode.
  bool CzyPrzerwano() const;
  // Timer mode, called by the callback in a tick after which its next step
  // is ready without waiting for anything outside: the next tick comes as
  // soon as the window has handled the events waiting (keys, the stop
  // button, painting) instead of after the period. The animation and the
  // lines still change at the period's pace. Asked anew in every tick.
  void NastepnyTaktOdRazu() { nastepnyOdRazu_ = true; }
  // Timer mode: the first tick comes as soon as the window has handled the
  // events waiting, the next ones as the ticks ask.
  void RozpocznijTakty();
  // No further tick of either kind (the run's window is done).
  void ZatrzymajTakty();

  // Handlers.
  void TimerTimer(TObject* Sender);
  void FormCloseQuery(TObject* Sender, bool& CanClose);
  void ThreadProcedure(TObject* Sender);
  void QueueDeleteData(TObject* Sender, void* Data);

  // "Przerwij" shown when the user may stop and enabled until pressed.
  void UstawPrzyciski(TMStatusButtonBar* pasek) override;
  // "Przerwij" asks the step to stop; "StatusDump" twice within 3 seconds
  // shows an administrator (right 0) the last database operations with their
  // literals masked; for other users it does nothing.
  bool PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) override;

  // Invisible: zero size and no border; visible again at the kept size.
  void UkryjOkno();
  void PokazOkno();
  // Takes the queued messages into the lines and the bar (GUI thread only).
  void PobierzKomunikaty();


  TLabel* Lbl1 = nullptr;
  TLabel* Lbl2 = nullptr;
  TLabel* Lbl3 = nullptr;
  TPanel* PanImage = nullptr;
  TImage* Image = nullptr;
  TProgressBar* PrBar = nullptr;
  TTimer* Timer = nullptr;
  TMThread* Thread = nullptr;
  TMQueue* Queue = nullptr;

  // Moments on the steady clock (SteadyMs).
  std::int64_t CzasUtworzenia = 0;
  int ZapisanaSzerokosc = 0;
  int ZapisanaWysokosc = 0;
  bool Ukryte = false;
  int NrKlatki = -1;
  bool MoznaPrzerwac = false;
  bool Przerwano = false;
  TDmTRVWDWykazy* Wykazy = nullptr;
  TCustomImageList* Obrazki = nullptr;
  TTRVProceduraPostepu Procedura;
  bool Zakonczono = false;
  TTRVProceduraCykliczna ProceduraCykliczna;
  std::int64_t OstatniZrzut = 0;

private:
  void Wyslij(std::uint8_t rodzaj, const AnsiString& tekst);
  // The tick that comes at once (one shot, 0 ms): asked for by a tick
  // (nastepnyOdRazu_), by the start of the timer mode or by the worker's
  // end; wTakcieOdRazu_ while it runs; none after ZatrzymajTakty.
  std::unique_ptr<QTimer> taktOdRazu_;
  bool nastepnyOdRazu_ = false;
  bool wTakcieOdRazu_ = false;
  bool taktyZatrzymane_ = false;
  // When the animation and the lines last changed.
  std::int64_t ostatnieOdswiezenie_ = 0;
  // Asks the worker to end and waits for it, polling every co ms.
  void ZatrzymajWatek(int co);
  void ZrzutStatusu(TObject* okno, AnsiString& tekst);
};

// Runs procedura on a worker thread under the progress window. True when the
// step ended by itself without an exception; false when the user stopped it,
// it raised (shown once, after the window closed) or a timer tick failed. An
// empty step answers true at once and shows nothing. obrazki null: the
// context object's ImLProgress. odRazu: the window is seen from the start
// (no wait, never invisible), so "Przerwij" works however short the step.
bool UruchomZPostepem(TDmTRVWDWykazy* wykazy, bool moznaPrzerwac, TCustomImageList* obrazki,
                      TTRVProceduraPostepu procedura, bool odRazu = false);
// Runs cykliczna on the window's timer in the GUI thread, first at once and
// then every okres ms (kept within 10..5000) or at once as its ticks ask,
// until it reports the end (true) or the window closes as cancelled (false).
// An empty callback answers true at once.
bool UruchomCyklicznieZPostepem(TDmTRVWDWykazy* wykazy, bool moznaPrzerwac, int okres,
                                TTRVProceduraCykliczna cykliczna, TCustomImageList* obrazki = nullptr);

// What a batch operation that commits batch by batch tells when it stopped
// before its end: how many of the rows it meant to change it changed, and
// that the others stay as they were.
AnsiString OpisPrzerwanejOperacji(int zmienione, int wszystkie);

// Reads "ProgressDelay" of the installation once per process (while
// OpoznieniePostepu is negative): 4 s unless a DWORD of 0 to 60 is there
// (more than 60 gives 60).
void WczytajOpoznienieProgresu();

// Shared by every progress window of the process; GUI thread only.
// When the last window that was visible at its end closed.
extern std::int64_t CzasZamknieciaPostepu;
// The place of the last visible thread-mode window (-1, -1: none yet).
extern TPoint PozycjaPostepu;
// The delay in seconds before an invisible window shows itself (-1: not read yet).
extern int OpoznieniePostepu;
// The devices' open status window (devices/Fstaturz), or null: a progress
// window does not close while it is open. The window sets it itself.
extern TFmTRVStatusListyUrzadzenSerKas* FmTRVStatusListyUrzadzenSerKas;
// Shows that status window modally (the last database operations on
// Ctrl+D); the devices folder installs it when the program starts.
using TTRVPokazStatusuOperacji = std::function<void(const AnsiString& tytul,
                                                    std::function<void(TObject* okno, AnsiString& tekst)> procedura,
                                                    TComponent* wlasciciel)>;
// Sets the display; answers the one set before.
TTRVPokazStatusuOperacji UstawPokazStatusuOperacji(TTRVPokazStatusuOperacji pokaz);

// Called on the worker before a thread-mode step starts: a test holds the
// step there until it has done what it must do first. Empty: no wait.
using TTRVPrzedKrokiemPostepu = std::function<void(TFmTRVProgress* okno)>;
TTRVPrzedKrokiemPostepu UstawPrzedKrokiemPostepu(TTRVPrzedKrokiemPostepu przed);

// Draws the animation frames (63 x 47) into an image list.
void RysujKlatkiPostepu(TCustomImageList* obrazki);
