/*
 * Answers the list window's questions from Opis, which is fixed at construction. Adding and
 * deleting need both the base window's consent and MoznaEdytowac, so the description can narrow
 * what the base allows but not widen it.
 */
#include "framework/Ftrvwysl.h"

#include "qx7data/Mfield.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/Forms.h"

#include <algorithm>

TFmTRVWykazSlownika::TFmTRVWykazSlownika(TComponent* owner, TDmTRVListaElementow* lista, std::uint8_t tryb,
                                         TTRVOpisSlownika opis, std::span<const TTRVKolumnaNaglowka> kolumny)
    : TFmTRVWykazZwykly(owner, lista, tryb), Opis(std::move(opis)) {
  PanFiltry->SetVisible(false);
  DodajKolumnyWykazu(Header, kolumny);
}

void TFmTRVWykazSlownika::GetIkony(int& obraz, int& maska) {
  obraz = Opis.obraz;
  maska = -1;
}

void TFmTRVWykazSlownika::UstawTytul(bool pelny) {
  UstawTytulWykazu(pelny, Opis.tytul, Opis.wybierzJeden, Opis.wybierzWiele);
}

bool TFmTRVWykazSlownika::MoznaEdytowac() { return !Opis.prawoEdycji || Opis.prawoEdycji(GetWykazy()); }

bool TFmTRVWykazSlownika::CzyMoznaDodac() { return TFmTRVWykazZwykly::CzyMoznaDodac() && MoznaEdytowac(); }

bool TFmTRVWykazSlownika::CzyMoznaUsunac() { return TFmTRVWykazZwykly::CzyMoznaUsunac() && MoznaEdytowac(); }

// The question comes first and a refusal skips the base delete; false therefore means either
// refused or not deleted.
bool TFmTRVWykazSlownika::Usun() { return CzyPotwierdzono(Opis.pytanieUsun, Opis.tytul) && TFmTRVWykazZwykly::Usun(); }

bool TFmTRVWykazSlownika::CzyKolumnaWyszukiwania(AnsiString pole) {
  // Names are compared by the data library's own rule, not by ==. An empty list turns the search
  // off.
  return std::any_of(Opis.kolumnyWyszukiwania.begin(), Opis.kolumnyWyszukiwania.end(),
                     [&pole](const std::string& k) { return TMField::IsTheSameName(pole, k); });
}
