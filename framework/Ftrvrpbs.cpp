#include "framework/Ftrvrpbs.h"

#include "framework/Ftrvprot.h"

TFmTRVRapBase::TFmTRVRapBase(TComponent* AOwner) : TTRVOkno(AOwner, -12) {}

TFmTRVRapBase::~TFmTRVRapBase() = default;

// The report windows have no flag for the commit of every control.
void TFmTRVRapBase::ZatwierdzKontrolki() { TRVZatwierdzKontrolki(*this, nullptr); }

// The report windows keep no further values of their own.
void TFmTRVRapBase::WczytajUstawienia(AnsiString klucz, TVelListOfIntegers* parametry) {
  TRVWczytajPolozenieOkna(this, klucz, parametry, nullptr);
}

void TFmTRVRapBase::ZapiszUstawienia(AnsiString klucz, TVelListOfIntegers* parametry) {
  TRVZapiszPolozenieOkna(this, klucz, parametry, nullptr);
}
