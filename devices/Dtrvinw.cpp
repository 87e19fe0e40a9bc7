/*
 * Builds the inventory collector's module with its data sets, files and print band, reads its
 * settings from the registry and supplies the key comparisons for searching two of its data sets.
 * The settings choose a driver, and the driver decides which parameters Config holds, so
 * parameters are prepared after the driver is known and their stored values are read last.
 * TDmTRVWDWykazy makes the module on first request, keeps it, and registers how to free it and how
 * to reload it in place.
 */
#include "devices/Dtrvinw.h"

#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "devices/Utrvparst.h"
#include "documents/Dtrvwier.h"
#include "framework/Kutil.h"
#include "qx7data/Kmquery.h"
#include "qx7data/Mdataset.h"
#include "qx7files/Mfile.h"
#include "qx7print/Mprband.h"
#include "qx7tools/Velcont.h"
#include "vcl/core/Registry.h"

namespace {
const char* const Klucz = "SOFTWARE\\QUILLON\\TRVWin\\Inwentaryzator";

TMFile* Plik(TComponent* owner, const char* nazwa) {
  auto* p = new TMFile(owner);
  p->SetName(nazwa);
  return p;
}

}  // namespace

TDmTRVInwentaryzator::TDmTRVInwentaryzator(TComponent* owner, TDmTRVWDWykazy* wykazy)
    : TDmTRVWDBase(owner),
      Wykazy(wykazy),
      Lista(new TStringList),
      Indeks(new TVelIntegerIndex(100)),
      Config(new TMConfig(this)),
      PlikImp(Plik(this, "PlikImp")),
      PlikArch(Plik(this, "PlikArch")),
      PlikRozb(Plik(this, "PlikRozb")),
      PlikExp(Plik(this, "PlikExp")),
      QDodKody(NoweZapytanieWierszy(this, "QDodKody")),
      QIlosci(NoweZapytanieWierszy(this, "QIlosci")),
      DSImport(new TMDataSet(this)),
      DSStanyDok(new TMDataSet(this)),
      BLinia(new TMPrintBand(this)) {
  Config->SetName("Config");
  PlikImp->SetReadOnly(true);
  DSImport->SetName("DSImport");
  TMFields* f = DSImport->GetFields();
  DSImportNrLinii = f->Add("NrLinii", mftInteger);
  DSImportLinia = f->Add("Linia", mftString);
  DSImportKod = f->Add("Kod", mftString);
  DSImportWazony = f->Add("Wazony", mftInteger);
  DSImportIloscWKodzie = f->Add("IloscWKodzie", mftExtended);
  DSImportWartoscWKodzie = f->Add("WartoscWKodzie", mftExtended);
  DSImportIloscZPliku = f->Add("IloscZPliku", mftExtended);
  DSImportBlad = f->Add("Blad", mftInteger);
  DSImportOpisBledu = f->Add("OpisBledu", mftString);
  DSImportPierwszaLinia = f->Add("PierwszaLinia", mftInteger);
  DSImportNastepnaLinia = f->Add("NastepnaLinia", mftInteger);
  DSImportTowId = f->Add("TowId", mftInteger);
  DSImportTowar = f->Add("Towar", mftString);
  DSStanyDok->SetName("DSStanyDok");
  DSStanyDokTowId = DSStanyDok->GetFields()->Add("TowId", mftInteger);
  DSStanyDokStan = DSStanyDok->GetFields()->Add("Stan", mftExtended);

  BLinia->SetName("BLinia");
  TMPrintColumn* kolumna = BLinia->GetColumns()->Add();
  kolumna->SetName("CLinia");
  TMPrintRow* wiersz = BLinia->GetRows()->Add();
  wiersz->SetName("RLinia");
  TMPrintStyle* styl = BLinia->GetStyles()->Add();
  styl->Name = "SLinia";
  styl->FontName = "Courier New";
  styl->TextCondensed = true;
  TMPrintField* pole = BLinia->GetFields()->Add();
  pole->SetName("Tekst");
  // The field starts and ends in the same column and row, so it fills the band's single cell.
  pole->SetBounds(kolumna, wiersz, kolumna, wiersz);
  pole->SetStyle(styl);
  pole->SetText("<tekst linii>");
}

TDmTRVInwentaryzator::~TDmTRVInwentaryzator() {
  // These two are plain objects without an owner, so they must be deleted here; the components
  // were created with the module as their owner.
  delete Lista;
  delete Indeks;
}

void TDmTRVInwentaryzator::WczytajUstawienia(bool tylkoParametry) {
  {
    // The block ends the registry object's life before the parameter values are read further down.
    TRegistry reg;
    reg.SetRootKey(HKEY_LOCAL_MACHINE);
    if (reg.OpenKeyReadOnly(Klucz)) {
      if (!tylkoParametry) {
        int wartosc;
        if (reg.TryReadInteger("ImportZPliku", wartosc)) ImportZPliku = wartosc != 0;
        // Just 0 and 1 are taken as they are; a stored 5 or -1 becomes 2.
        if (reg.TryReadInteger("ZbijacPozycje", wartosc))
          ZbijacPozycje = wartosc == 0 || wartosc == 1 ? static_cast<std::uint8_t>(wartosc) : 2;
        Sterownik = SterownikZRejestru(reg, Wykazy->ListaSterownikow, 3);
      }
      reg.CloseKey();
    }
  }
  // Must follow the choice of driver, because Config is emptied and filled from Sterownik; without
  // a driver it stays empty.
  PrzygotujParametry();
  if (Sterownik) WczytajWartosciParametrow(Sterownik, Config, Klucz);
}

void TDmTRVInwentaryzator::PrzygotujParametry() {
  Config->GetParams()->Clear();
  if (Sterownik) WczytajParametrySterownika(Sterownik, Config, 301);
}

// Both keys are stored whichever order is in force, so the comparison can use either.
void TDmTRVInwentaryzator::DSImportCacheCurrentValue(TMCustomDataSet*) {
  kluczNrLinii_ = DSImportNrLinii->GetAsInteger();
  kluczKod_ = Trim(DSImportKod->GetAsString());
}

int TDmTRVInwentaryzator::DSImportCompareCurrentValue(TMCustomDataSet*) {
  if (KolejnoscKodow) {
    const int r = PorownajTekstyPL(Trim(DSImportKod->GetAsString()), kluczKod_);
    if (r != 0) return r < 0 ? 0 : 2;
  }
  const int nr = DSImportNrLinii->GetAsInteger();
  return nr < kluczNrLinii_ ? 0 : (nr == kluczNrLinii_ ? 1 : 2);
}

void TDmTRVInwentaryzator::DSStanyDokCacheCurrentValue(TMCustomDataSet*) {
  kluczTowId_ = DSStanyDokTowId->GetAsInteger();
}

int TDmTRVInwentaryzator::DSStanyDokCompareCurrentValue(TMCustomDataSet*) {
  const int id = DSStanyDokTowId->GetAsInteger();
  return id < kluczTowId_ ? 0 : (id == kluczTowId_ ? 1 : 2);
}

TDmTRVInwentaryzator* TDmTRVWDWykazy::GetInwentaryzator() {
  if (!Inwentaryzator) {
    // The smart pointer holds the module until its settings are read; if that throws, the module
    // is freed and Inwentaryzator stays null, so the next call starts again.
    TDataModulePtr<TDmTRVInwentaryzator> inwentaryzator = MakeDataModule<TDmTRVInwentaryzator>(nullptr, this);
    inwentaryzator->WczytajUstawienia(false);
    Inwentaryzator = inwentaryzator.release();
    // The first callback clears the pointer after freeing, so a later call builds a new module.
    // The second rereads into the same object, so pointers already handed out stay valid.
    ZachowajObiektUstawien(
        [this] {
          FreeDataModule(Inwentaryzator);
          Inwentaryzator = nullptr;
        },
        [this] { Inwentaryzator->WczytajUstawienia(false); });
  }
  return Inwentaryzator;
}
