/*
 * Makes room for the archive folder's row by moving what stands below the file name down, and puts
 * a time stamp into the archive copy's name.
 */
#include "export/FmainArchiwum.h"

void TKontrolkiArchiwum::BudujWierszArchiwum(TComponent* wlasciciel, TKontrolkiEksportu& k, const char* tekst) {
  TBudowaOpcji b(wlasciciel);
  k.PanPlikuEksp->SetHeight(k.PanPlikuEksp->GetHeight() + 28);
  k.Label3->SetTop(k.Label3->GetTop() + 28);
  k.CBPolskieZnaki->SetTop(k.CBPolskieZnaki->GetTop() + 28);
  Label6 = b.Etykieta(k.PanPlikuEksp, "Label6", tekst, k.Label2->GetLeft(), k.Label2->GetTop() + 28);
  EdKatalogArchiwum = b.Edycja(k.PanPlikuEksp, "EdKatalogArchiwum", k.EdPlikEksportu->GetLeft(),
                               k.EdPlikEksportu->GetTop() + 28, k.EdPlikEksportu->GetWidth());
  SBKatalogArchiwum =
      b.Przycisk(k.PanPlikuEksp, "SBKatalogArchiwum", k.SBPlikEksportu->GetLeft(), k.SBPlikEksportu->GetTop() + 28);
  // The handler keeps this, so the object must live as long as the button can be clicked.
  SBKatalogArchiwum->OnClick = [this](TObject*) { WybierzKatalog(EdKatalogArchiwum, "Wskaż folder archiwum"); };
}

void DodajStempelArchiwum(AnsiString& nazwa, const std::function<void(AnsiString&)>& rozwin) {
  const size_t p = nazwa.find('.');
  if (p != std::string::npos) {
    // The first dot counts: "a.b.txt" becomes "a_YYYYMMDD_hhmmss.b.txt" before rozwin sees it.
    nazwa = nazwa.substr(0, p) + "_YYYYMMDD_hhmmss" + nazwa.substr(p);
    rozwin(nazwa);
    return;
  }
  nazwa += "_YYYYMMDD_hhmmss.";
  rozwin(nazwa);
  // Takes off the helper dot, which rozwin must leave as the last character.
  nazwa.pop_back();
}
