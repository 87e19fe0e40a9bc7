#include "admin/Ftrvhasl.h"

#include "vcl/ui/StdCtrls.h"

#include <memory>

namespace {

const char* const kKlucz = "Okna\\PierwszeHaslo";
constexpr int kMaksDlugosc = 16;

}  // namespace

TFmTRVPierwszeHaslo::TFmTRVPierwszeHaslo(TComponent* owner) : TFmTRVPodwojneHaslo(owner) {
  SetName("FmTRVPierwszeHaslo");
  SetCaption("Podaj hasło dla nowego użytkownika");
  SetBorderStyle(bsSingle);
  SetBorderIcons({biSystemMenu});
  SetClientWidth(305);
  SetClientHeight(81);

  // The base's bar holds the hidden "PrevCtrl", "NextCtrl", "Enter" and "CtrlEnter".
  DodajOkIAnuluj("OK", "Anuluj");

  DodajKlucz();

  LblHaslo1 = new TLabel(this);
  LblHaslo1->SetName("LblHaslo1");
  LblHaslo1->SetParent(this);
  LblHaslo1->SetBounds(48, 10, 118, 17);
  LblHaslo1->SetCaption("Początkowe hasło:");
  LblHaslo2 = new TLabel(this);
  LblHaslo2->SetName("LblHaslo2");
  LblHaslo2->SetParent(this);
  LblHaslo2->SetBounds(48, 36, 118, 17);
  LblHaslo2->SetCaption("Powtórz hasło:");

  for (TEdit** ed : {&EdHaslo1, &EdHaslo2}) {
    *ed = new TEdit(this);
    (*ed)->SetParent(this);
    (*ed)->SetMaxLength(kMaksDlugosc);
    (*ed)->SetPasswordChar(U'*');
    (*ed)->OnChange = [this](TObject* s) { ZmianaKontrolki(s); };
    (*ed)->OnExit = [this](TObject* s) { ZmianaKontrolki(s); };
  }
  EdHaslo1->SetName("EdHaslo1");
  EdHaslo1->SetBounds(170, 6, 127, 21);
  EdHaslo2->SetName("EdHaslo2");
  EdHaslo2->SetBounds(170, 32, 127, 21);
  EdHaslo1->SetTabOrder(0);
  EdHaslo2->SetTabOrder(1);
}

void TFmTRVPierwszeHaslo::UstawNapisy(bool noweHaslo) {
  SetCaption(noweHaslo ? "Podaj nowe hasło" : "Podaj hasło dla nowego użytkownika");
  LblHaslo1->SetCaption(noweHaslo ? "Hasło" : "Początkowe hasło");
}

bool PodajPierwszeHaslo(AnsiString& haslo, bool noweHaslo) {
  auto okno = std::make_unique<TFmTRVPierwszeHaslo>(nullptr);
  okno->UstawNapisy(noweHaslo);
  return okno->PodajHaslo(kKlucz, haslo);
}
