#include "framework/Ftrvprgr.h"

#include "controls/Velstbtn.h"
#include "framework/Utrvkram.h"
#include "framework/Utrvzacz.h"
#include "qx7files/Mqueue.h"
#include "qx7files/Mthread.h"
#include "qx7tools/Mexcept.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/Registry.h"
#include "vcl/ui/ComCtrls.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/GuiThread.h"
#include "vcl/ui/ImgList.h"
#include "vcl/ui/StdCtrls.h"
#include "vcl/ui/Windows.h"

#include <QApplication>
#include <QImage>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <memory>

std::int64_t CzasZamknieciaPostepu = 0;
TPoint PozycjaPostepu(-1, -1);
int OpoznieniePostepu = -1;
TFmTRVStatusListyUrzadzenSerKas* FmTRVStatusListyUrzadzenSerKas = nullptr;

namespace {

TTRVZaczep<TTRVPokazStatusuOperacji> PokazStatusuOperacji;

}  // namespace

TTRVPokazStatusuOperacji UstawPokazStatusuOperacji(TTRVPokazStatusuOperacji pokaz) {
  return PokazStatusuOperacji.Ustaw(std::move(pokaz));
}

namespace {

const char* const KluczOkna = "Okna\\Progress";

// The screen cursor of the caller, back when the call ends.
struct KursorEkranu {
  TCursor kursor = Screen->GetCursor();
  ~KursorEkranu() { Screen->SetCursor(kursor); }
};

}  // namespace

void WczytajOpoznienieProgresu() {
  if (OpoznieniePostepu >= 0) return;
  OpoznieniePostepu = 4;
  try {
    TRegistry rejestr;
    rejestr.SetRootKey(HKEY_LOCAL_MACHINE);
    if (!rejestr.OpenKeyReadOnly("SOFTWARE\\QUILLON\\TRVWin\\Instalacja")) return;
    int wartosc;
    if (rejestr.TryReadInteger("ProgressDelay", wartosc)) {
      if (wartosc > 60) wartosc = 60;
      if (wartosc >= 0) OpoznieniePostepu = wartosc;
    }
  } catch (...) {
    // Any fault of the registry leaves the default.
  }
}

// ---------------------------------------------------------------- the window

TFmTRVProgress::TFmTRVProgress(TComponent* owner, bool moznaPrzerwac, TTRVProceduraPostepu procedura,
                               TTRVProceduraCykliczna cykliczna, TDmTRVWDWykazy* wykazy)
    : TFmTRVWDDlgBase(owner),
      CzasUtworzenia(SteadyMs()),
      MoznaPrzerwac(moznaPrzerwac),
      Wykazy(wykazy),
      Procedura(std::move(procedura)),
      ProceduraCykliczna(std::move(cykliczna)) {
  SetName("FmTRVProgress");
  SetCaption("Czekaj na zakończenie operacji...");
  SetCursor(crHourGlass);
  SetBorderStyle(bsSingle);
  SetBorderIcons(TBorderIcons{biSystemMenu});
  SetFormStyle(fsStayOnTop);
  SetClientWidth(457);
  SetClientHeight(82);
  OnCloseQuery = [this](TObject* s, bool& c) { FormCloseQuery(s, c); };

  PanImage = new TPanel(this);
  PanImage->SetParent(this);
  PanImage->SetBevelOuter(bvLowered);
  PanImage->SetBounds(4, 4, 67, 51);
  PanImage->SetCaption("");
  Image = new TImage(PanImage);
  Image->SetParent(PanImage);
  Image->SetAlign(alClient);

  TLabel** linie[] = {&Lbl1, &Lbl2, &Lbl3};
  for (int i = 0; i < 3; ++i) {
    TLabel* l = new TLabel(this);
    l->SetParent(this);
    l->SetAutoSize(false);
    l->SetShowAccelChar(false);
    l->SetBounds(78, 4 + 16 * i, 372, 16);
    *linie[i] = l;
  }
  PrBar = new TProgressBar(this);
  PrBar->SetParent(this);
  PrBar->SetBounds(78, 36, 372, 16);
  PrBar->SetMin(0);
  PrBar->SetMax(100);
  PrBar->SetSmooth(true);
  PrBar->SetStep(1);

  Timer = new TTimer(this);
  Timer->SetEnabled(false);
  Timer->SetInterval(150);
  taktOdRazu_ = std::make_unique<QTimer>();
  taktOdRazu_->setSingleShot(true);
  taktOdRazu_->setInterval(0);
  QObject::connect(taktOdRazu_.get(), &QTimer::timeout, taktOdRazu_.get(), [this] {
    if (taktyZatrzymane_) return;
    wTakcieOdRazu_ = true;
    Application->Guard(this, [this] { TimerTimer(Timer); });
    wTakcieOdRazu_ = false;
  });
  Timer->OnTimer = [this](TObject* s) { TimerTimer(s); };
  Thread = new TMThread(this);
  Thread->OnProcedure = [this](TObject* s) { ThreadProcedure(s); };
  // The step's end is seen at once, not at the next tick of the period.
  Thread->OnEnded = [t = taktOdRazu_.get()] { QMetaObject::invokeMethod(t, "start", Qt::QueuedConnection); };
  Queue = new TMQueue(this);
  Queue->OnDeleteData = [this](TObject* s, void* d) { QueueDeleteData(s, d); };

  struct Przycisk {
    const char* nazwa;
    const char* tekst;
    TShortCut klawisz;
    bool widoczny;
  } const przyciski[] = {
      {"Przerwij", "Przerwij", ShortCut('P', TShiftState{ssCtrl}), true},
      {"StatusDump", "StatusDump", ShortCut('D', TShiftState{ssCtrl}), false},
  };
  for (const Przycisk& p : przyciski) {
    TMStatusButton* b = StatBar->GetButtons()->Add();
    b->SetName(p.nazwa);
    b->SetText(p.tekst);
    b->SetShortCut(p.klawisz);
    b->SetVisible(p.widoczny);
  }
}

TFmTRVProgress::~TFmTRVProgress() {
  // The worker has ended before anything it may reach goes away.
  if (Thread) ZatrzymajWatek(5);
  delete Thread;
  Thread = nullptr;
  delete Queue;
  Queue = nullptr;
}

// ---------------------------------------------------------------- worker side

void TFmTRVProgress::Wyslij(std::uint8_t rodzaj, const AnsiString& tekst) {
  Queue->Put(new TTRVProgressMessage(rodzaj, tekst), 0);
}

void TFmTRVProgress::UstawTekst1(const AnsiString& tekst) { Wyslij(0, tekst); }
void TFmTRVProgress::UstawTekst2(const AnsiString& tekst) { Wyslij(1, tekst); }
void TFmTRVProgress::UstawTekst3(const AnsiString& tekst) { Wyslij(2, tekst); }
void TFmTRVProgress::UstawProcent(int procent) { Wyslij(3, IntToStr(procent)); }

void TFmTRVProgress::RozpocznijEtap(const AnsiString& tekst1, const AnsiString& tekst2) {
  UstawTekst1(tekst1);
  UstawTekst2(tekst2);
  UstawTekst3("");
  UstawProcent(-1);
}

bool TFmTRVProgress::CzyPrzerwano() const { return ProceduraCykliczna ? Przerwano : Thread->GetShouldEnd(); }

namespace {

TTRVZaczep<TTRVPrzedKrokiemPostepu> PrzedKrokiem;

}  // namespace

TTRVPrzedKrokiemPostepu UstawPrzedKrokiemPostepu(TTRVPrzedKrokiemPostepu przed) {
  return PrzedKrokiem.Ustaw(std::move(przed));
}

void TFmTRVProgress::ThreadProcedure(TObject*) {
  if (PrzedKrokiem()) PrzedKrokiem()(this);
  if (Procedura) Procedura(this);
}

void TFmTRVProgress::QueueDeleteData(TObject*, void* Data) { delete static_cast<TTRVProgressMessage*>(Data); }

// ---------------------------------------------------------------- GUI side

void TFmTRVProgress::UkryjOkno() {
  ZapisanaSzerokosc = GetWidth();
  ZapisanaWysokosc = GetHeight();
  Ukryte = true;
  SetBorderStyle(bsNone);
  SetBounds(GetLeft(), GetTop(), 0, 0);
}

void TFmTRVProgress::PokazOkno() {
  Ukryte = false;
  SetBorderStyle(bsSingle);
  SetBounds(GetLeft(), GetTop(), ZapisanaSzerokosc, ZapisanaWysokosc);
}

void TFmTRVProgress::PobierzKomunikaty() {
  TLabel* linie[] = {Lbl1, Lbl2, Lbl3};
  AnsiString teksty[3];
  for (int i = 0; i < 3; ++i) teksty[i] = linie[i]->GetCaption();
  const int procent = PrBar->GetVisible() ? PrBar->GetPosition() : -1;
  int nowyProcent = procent;

  // Only what is queued now: a worker that keeps reporting cannot hold the
  // GUI thread in one drain; the rest waits for the next tick.
  for (int ile = Queue->Count(0); ile > 0; --ile) {
    std::unique_ptr<TTRVProgressMessage> k(static_cast<TTRVProgressMessage*>(Queue->Get(0)));
    if (!k) break;
    if (k->Rodzaj <= 2)
      teksty[k->Rodzaj] = Trim(k->Tekst);
    else if (k->Rodzaj == 3)
      nowyProcent = StrToIntDef(Trim(k->Tekst), nowyProcent);
  }

  for (int i = 0; i < 3; ++i)
    if (linie[i]->GetCaption() != teksty[i]) linie[i]->SetCaption(teksty[i]);
  if (nowyProcent != procent) {
    if (nowyProcent >= 0 && nowyProcent <= 100) {
      PrBar->SetPosition(nowyProcent);
      Lbl3->Hide();
      PrBar->Show();
    } else {
      PrBar->Hide();
      Lbl3->Show();
    }
  }
}

void TFmTRVProgress::ZatrzymajWatek(int co) {
  Thread->SetAlive(false);
  // A worker waiting for an answer gets it, so it can end.
  while (Thread->GetAlive()) {
    CheckSynchronize();
    Sleep(co);
  }
}

void TFmTRVProgress::RozpocznijTakty() {
  taktyZatrzymane_ = false;
  taktOdRazu_->start();
}

void TFmTRVProgress::ZatrzymajTakty() {
  taktyZatrzymane_ = true;
  Timer->SetEnabled(false);
  taktOdRazu_->stop();
}

void TFmTRVProgress::TimerTimer(TObject*) {
  Timer->SetEnabled(false);
  // A tick that came at once changes the window only at the period's pace.
  const std::int64_t teraz = SteadyMs();
  const bool odswiez = !wTakcieOdRazu_ || teraz - ostatnieOdswiezenie_ >= std::int64_t{Timer->GetInterval()};
  if (odswiez) ostatnieOdswiezenie_ = teraz;
  nastepnyOdRazu_ = false;
  auto przerwij = [this] {
    ZatrzymajWatek(10);
    Zakonczono = true;
    SetModalResult(mrCancel);
  };
  try {
    // A question or dialog of the run keeps the window as it is: showing it
    // now would put it over the question and take its focus.
    QWidget* modalny = QApplication::activeModalWidget();
    const bool pytanie = modalny && modalny != Widget();
    if (Ukryte && !pytanie && teraz > CzasUtworzenia + std::int64_t{1000} * std::max(OpoznieniePostepu, 0))
      PokazOkno();
    if (!Ukryte && odswiez) {
      const int ile = Obrazki ? Obrazki->GetCount() : 0;
      ++NrKlatki;
      if (NrKlatki < 0 || NrKlatki >= ile) NrKlatki = 0;
      if (NrKlatki < ile) {
        Obrazki->GetBitmap(NrKlatki, Image->GetPicture()->GetBitmap());
        Image->Repaint();
      }
    }
    if (odswiez) PobierzKomunikaty();
    bool koniec;
    if (ProceduraCykliczna) {
      koniec = false;
      ProceduraCykliczna(this, koniec);
    } else {
      koniec = !Thread->GetAlive();
    }
    if (koniec) Zakonczono = true;
    if (Zakonczono)
      SetModalResult(Przerwano ? mrCancel : mrOk);
    else if (nastepnyOdRazu_ && ProceduraCykliczna)
      taktOdRazu_->start();
    else
      Timer->SetEnabled(true);
  } catch (const EAbort&) {
    // A callback that stops on request ends silently.
    przerwij();
  } catch (const std::exception& e) {
    EMException::ShowExceptionNow(&e);
    przerwij();
  } catch (...) {
    EMException::ShowExceptionNow(nullptr);
    przerwij();
  }
}

void TFmTRVProgress::FormCloseQuery(TObject*, bool& CanClose) {
  CanClose = Zakonczono && FmTRVStatusListyUrzadzenSerKas == nullptr;
}

void TFmTRVProgress::UstawPrzyciski(TMStatusButtonBar* pasek) {
  if (TMStatusButton* b = pasek->FindButton("Przerwij")) {
    b->SetVisible(MoznaPrzerwac);
    b->SetEnabled(MoznaPrzerwac && !Przerwano);
  }
  TFmTRVWDDlgBase::UstawPrzyciski(pasek);
}

bool TFmTRVProgress::PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) {
  if (przycisk->HasName("Przerwij")) {
    if (!MoznaPrzerwac || Ukryte) return false;
    Przerwano = true;
    Thread->SetAlive(false);
    UstawStan();
    return true;
  }
  if (przycisk->HasName("StatusDump")) {
    if (Ukryte) return false;
    // The statements go only to the administrator (right 0).
    TTRVBazaDanych* baza = Wykazy ? KontekstRamy(Wykazy)->BazaKontekstu() : nullptr;
    if (baza && !baza->GetUprawnienia()->Contains(0)) return false;
    const std::int64_t teraz = SteadyMs();
    if (Wykazy && OstatniZrzut != 0 && teraz <= OstatniZrzut + 3000) {
      OstatniZrzut = 0;
      if (PokazStatusuOperacji())
        PokazStatusuOperacji()(
            "Ostatnie operacje bazodanowe", [this](TObject* okno, AnsiString& tekst) { ZrzutStatusu(okno, tekst); },
            this);
    } else {
      OstatniZrzut = teraz;
    }
    return true;
  }
  return TFmTRVWDDlgBase::PrzyciskStatusu(przycisk, dozwolonyPodczasEdycji, dozwolony);
}

void TFmTRVProgress::ZrzutStatusu(TObject*, AnsiString& tekst) {
  TTRVBazaDanych* baza = Wykazy ? KontekstRamy(Wykazy)->BazaKontekstu() : nullptr;
  if (!baza) return;
  // Literals may hold personal data, account numbers or passwords: masked
  // on the screen and in the log alike.
  tekst = baza->KontekstDump(true);
  baza->LogujKomunikat("Zrzut ostatnich operacji bazodanowych podczas wykonywania:\r\n \"" + Lbl1->GetCaption() +
                       "\"\r\n" + tekst);
}

// ---------------------------------------------------------------- the service

namespace {

// Empties the lines and puts the bar away.
void WyczyscLinie(TFmTRVProgress* okno) {
  okno->Lbl1->SetCaption("");
  okno->Lbl2->SetCaption("");
  okno->Lbl3->SetCaption("");
  okno->Lbl3->Show();
  okno->PrBar->SetPosition(0);
  okno->PrBar->Hide();
}

// The caller's images, else the context's frames, drawn on first use.
TCustomImageList* ObrazkiPostepu(TDmTRVWDWykazy* wykazy, TCustomImageList* obrazki) {
  if (obrazki || !wykazy) return obrazki;
  TTRVKontekstRamy* kontekst = KontekstRamy(wykazy);
  TImageList*& klatki = kontekst->KlatkiPostepu();
  if (!klatki) {
    auto* nowe = new TImageList(kontekst->WlascicielObrazkow());
    RysujKlatkiPostepu(nowe);
    klatki = nowe;
  }
  return klatki;
}

}  // namespace

bool UruchomZPostepem(TDmTRVWDWykazy* wykazy, bool moznaPrzerwac, TCustomImageList* obrazki,
                      TTRVProceduraPostepu procedura, bool odRazu) {
  if (!procedura) return true;
  WczytajOpoznienieProgresu();
  KursorEkranu kursor;
  // The hourglass stands before the worker starts, so the step sees it too.
  Screen->SetCursor(crHourGlass);
  // Freeing the window stops and awaits the worker first.
  std::unique_ptr<TFmTRVProgress> okno(new TFmTRVProgress(nullptr, moznaPrzerwac, std::move(procedura), nullptr, wykazy));
  okno->Queue->Clear(0);
  okno->Thread->SetAlive(true);
  okno->SetFormStyle(fsStayOnTop);
  okno->Obrazki = ObrazkiPostepu(wykazy, obrazki);
  WyczyscLinie(okno.get());

  if (PozycjaPostepu.X >= 0 && PozycjaPostepu.Y >= 0)
    okno->SetBounds(PozycjaPostepu.X, PozycjaPostepu.Y, okno->GetWidth(), okno->GetHeight());
  else
    okno->WczytajUstawieniaOkna(KluczOkna, nullptr);
  okno->OdswiezKontrolki();

  bool pokaz = true;
  if (!odRazu && okno->CzasUtworzenia > CzasZamknieciaPostepu + 1000) {
    // Up to 200 ms for a quick step, which then is never seen.
    for (int i = 0; i < 40 && okno->Thread->GetAlive(); ++i) Sleep(5);
    if (okno->Thread->GetAlive())
      okno->UkryjOkno();
    else
      pokaz = false;
  }

  bool wynik = true;
  if (pokaz) {
    okno->Timer->SetEnabled(true);
    FmTRVStatusListyUrzadzenSerKas = nullptr;
    wynik = okno->ShowModal() == mrOk;
    if (!okno->Ukryte && (okno->GetLeft() != PozycjaPostepu.X || okno->GetTop() != PozycjaPostepu.Y)) {
      PozycjaPostepu = TPoint(okno->GetLeft(), okno->GetTop());
      okno->ZapiszUstawieniaOkna(KluczOkna, nullptr);
    }
    okno->ZatrzymajTakty();
    if (!okno->Ukryte) CzasZamknieciaPostepu = SteadyMs();
    okno->Thread->SetAlive(false);
    // A worker waiting for an answer gets it, so it can end.
    while (okno->Thread->GetAlive()) {
      CheckSynchronize();
      Sleep(100);
    }
  }
  // A window never shown takes no tick either (the step's end asked for one).
  okno->ZatrzymajTakty();
  if (okno->Thread->ShowExitError(false)) wynik = false;
  return wynik;
}

bool UruchomCyklicznieZPostepem(TDmTRVWDWykazy* wykazy, bool moznaPrzerwac, int okres,
                                TTRVProceduraCykliczna cykliczna, TCustomImageList* obrazki) {
  if (!cykliczna) return true;
  WczytajOpoznienieProgresu();
  okres = std::max(10, std::min(okres, 5000));
  KursorEkranu kursor;
  Screen->SetCursor(crHourGlass);
  std::unique_ptr<TFmTRVProgress> okno(new TFmTRVProgress(nullptr, moznaPrzerwac, nullptr, std::move(cykliczna), wykazy));
  okno->SetFormStyle(fsNormal);
  okno->Obrazki = ObrazkiPostepu(wykazy, obrazki);
  okno->Timer->SetInterval(static_cast<unsigned>(okres));
  WyczyscLinie(okno.get());
  okno->Queue->Clear(0);
  okno->WczytajUstawieniaOkna(KluczOkna, nullptr);
  okno->OdswiezKontrolki();
  if (okno->CzasUtworzenia > CzasZamknieciaPostepu + 1000) okno->UkryjOkno();

  okno->RozpocznijTakty();
  FmTRVStatusListyUrzadzenSerKas = nullptr;
  const bool wynik = okno->ShowModal() == mrOk;
  okno->ZapiszUstawieniaOkna(KluczOkna, nullptr);
  okno->ZatrzymajTakty();
  if (!okno->Ukryte) CzasZamknieciaPostepu = SteadyMs();
  okno->Thread->SetAlive(false);
  while (okno->Thread->GetAlive()) Sleep(10);
  return wynik;
}

// ---------------------------------------------------------------- frames

void RysujKlatkiPostepu(TCustomImageList* obrazki) {
  const int szer = 63, wys = 47, kropki = 8;
  obrazki->SetSize(szer, wys);
  for (int klatka = 0; klatka < kropki; ++klatka) {
    TBitmap bitmapa(szer, wys);
    TCanvas* c = bitmapa.GetCanvas();
    c->GetBrush()->SetColor(clBtnFace);
    c->FillRect(TRect(0, 0, szer, wys));
    c->GetPen()->SetStyle(psClear);
    // A ring of dots; the leading one dark, those behind it fading.
    for (int k = 0; k < kropki; ++k) {
      const double kat = 2 * M_PI * k / kropki - M_PI / 2;
      const int x = szer / 2 + static_cast<int>(std::lround(16 * std::cos(kat)));
      const int y = wys / 2 + static_cast<int>(std::lround(16 * std::sin(kat)));
      const int odstep = (klatka - k + kropki) % kropki;
      const int jasnosc = std::min(220, 40 + odstep * 30);
      c->GetBrush()->SetColor(RGB(jasnosc, jasnosc, 255 - odstep * 10));
      c->Ellipse(x - 4, y - 4, x + 5, y + 5);
    }
    obrazki->Add(&bitmapa);
  }
}

AnsiString OpisPrzerwanejOperacji(int zmienione, int wszystkie) {
  AnsiString tekst = "Zapisano zmiany dla " + IntToStr(zmienione) + " z " + IntToStr(wszystkie) + ".";
  if (zmienione < wszystkie) tekst += "\r\nPozostałych nie zmieniono.";
  return tekst;
}
