/*
 * Shows a drop-down tree of parameters with checkable values and keeps the chosen value ids as a
 * filter that can be described, indexed and stored in the user's registry. The constructor copies
 * the parameters into Parametry, and the grid handlers find their way in it through
 * ParametrWiersza, which takes the collapsed parameters in Zwiniete into account. Pokaz fills the
 * working set Zaznaczone from Filtr, clicks change only that set, and OK passes it to UstawFiltr.
 * A parameter with none or all of its values chosen has no ids in Filtr, which means it does not
 * restrict anything.
 */
#include "contractors/Ftrvfikp.h"

#include "context/Dwykazy.h"
#include "controls/Velgrid.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/Registry.h"
#include "vcl/core/Utf8.h"
#include "vcl/ui/ImgList.h"

#include <QImage>

#include <algorithm>

namespace {

constexpr int kWysokoscDrzewka = 291;

}  // namespace

TFmTRVFiltrKthParam::TFmTRVFiltrKthParam(TComponent* owner, TDmTRVWDWykazy* wykazy, std::uint8_t rodzaj)
    : TFmTRVDrzewkoPodPrzyciskiem(owner, "Parametr"), Wykazy(wykazy) {
  SetName("FmTRVFiltrKthParam");
  SetCaption("Filtr sklepów");
  SetClientHeight(kWysokoscDrzewka);
  TloSiatki = true;

  GrTree->OnGetText = [this](TMCustomGrid*, int c, int r, AnsiString& t) {
    t = "";
    int p = -1, poz = -1;
    if (c != 0 || !ParametrWiersza(r, p, poz)) return;
    const TTRVParametrKth& par = Parametry[p];
    if (poz >= 0) {
      t = par.TekstyWartosci[poz];
      return;
    }
    const int n = IleWZbiorze(Zaznaczone, p), N = static_cast<int>(par.IdyWartosci.size());
    // With 2 of 5 values checked the name is followed by "(2 z 5)". A parameter without values has
    // n = N = 0 and so reads "(wszystkie)".
    t = n < N ? par.Nazwa + " (" + IntToStr(n) + " z " + IntToStr(N) + ")" : par.Nazwa + " (wszystkie)";
  };
  GrTree->OnGetTreeNodeState = [this](TMCustomGrid*, int r, int& poziom, bool& dzieci, bool& rozwiniety) {
    int p = -1, poz = -1;
    poziom = 0;
    dzieci = rozwiniety = false;
    if (!ParametrWiersza(r, p, poz)) return;
    if (poz >= 0) {
      poziom = 1;
      return;
    }
    dzieci = !Parametry[p].IdyWartosci.empty();
    rozwiniety = dzieci && !Zwiniete.Contains(Parametry[p].Id);
  };
  GrTree->OnGetImages = [this](TMCustomGrid*, int r, int&, int&, int& obraz, int&, bool) {
    int p = -1, poz = -1;
    if (ParametrWiersza(r, p, poz) && poz < 0) obraz = 16;
  };
  GrTree->OnGetEditStyle = [](TMCustomGrid*, int c, int, TMEditStyle& es, bool& allow) {
    es = c == 0 ? mesLeftCheck : mesStatic;
    allow = false;
  };
  GrTree->OnGetCheckStateEx = [this](TMCustomGrid*, int, int r, bool& zaznaczony, bool& dostepny, bool& czesciowo) {
    int p = -1, poz = -1;
    zaznaczony = czesciowo = false;
    dostepny = true;
    if (!ParametrWiersza(r, p, poz)) return;
    const TTRVParametrKth& par = Parametry[p];
    if (poz >= 0) {
      zaznaczony = Zaznaczone.Contains(par.IdyWartosci[poz]);
      return;
    }
    const int N = static_cast<int>(par.IdyWartosci.size());
    // There is nothing to check under a parameter without values, so its box is disabled and drawn
    // as partial; FormCloseQuery lets such a parameter pass.
    if (N == 0) {
      dostepny = false;
      czesciowo = true;
      return;
    }
    const int n = IleWZbiorze(Zaznaczone, p);
    zaznaczony = n > 0;
    czesciowo = n > 0 && n < N;
  };
  OnCloseQuery = [this](TObject* s, bool& moze) { FormCloseQuery(s, moze); };

  Lista = MakeDataModule<TDmTRVListaKthParam>(nullptr, wykazy, rodzaj, false);
  // The order is set before the refresh and the copy, because Parametry takes over the list's row
  // order and the tree shows it unchanged.
  Lista->UstawSortowanie("Kolejnosc");
  Lista->UstawRosnaco(true);
  Lista->Odswiez();
  PobierzParametryKth(Lista.get(), Parametry);
}

TFmTRVFiltrKthParam::~TFmTRVFiltrKthParam() = default;

int TFmTRVFiltrKthParam::IleWZbiorze(const TVelSetOfIntegers& zbior, int p) const {
  int n = 0;
  for (int id : Parametry[p].IdyWartosci)
    if (zbior.Contains(id)) ++n;
  return n;
}

// Keeps only real restrictions: of the values 1, 2, 3 the choice {1, 3} is stored, while {1, 2, 3}
// and {} store nothing. A parameter with a single value can never be stored, and ids that belong
// to no parameter drop out. Filtr is cleared first, so wybrane must not be Filtr itself.
void TFmTRVFiltrKthParam::UstawFiltr(const TVelSetOfIntegers& wybrane) {
  Filtr.Clear();
  for (int p = 0; p < static_cast<int>(Parametry.size()); ++p) {
    const int n = IleWZbiorze(wybrane, p), N = static_cast<int>(Parametry[p].IdyWartosci.size());
    if (n > 0 && n < N)
      for (int id : Parametry[p].IdyWartosci)
        if (wybrane.Contains(id)) Filtr.Add(id);
  }
}

// ---------------------------------------------------------------- rows

int TFmTRVFiltrKthParam::LiczbaWierszy() const {
  int n = 0;
  for (const TTRVParametrKth& p : Parametry)
    n += Zwiniete.Contains(p.Id) ? 1 : 1 + static_cast<int>(p.IdyWartosci.size());
  return n;
}

// Turns a visible row into a parameter and a value position, -1 being the parameter's own row. If
// the first parameter is expanded with two values and the second is collapsed, row 2 gives
// parameter 0, position 1, and row 3 gives parameter 1, position -1. Rows outside the tree return
// false with both results at -1.
bool TFmTRVFiltrKthParam::ParametrWiersza(int wiersz, int& parametr, int& pozycja) {
  parametr = pozycja = -1;
  if (wiersz < 0) return false;
  int w = 0;
  for (int p = 0; p < static_cast<int>(Parametry.size()); ++p) {
    const int wartosci = Zwiniete.Contains(Parametry[p].Id) ? 0 : static_cast<int>(Parametry[p].IdyWartosci.size());
    if (wiersz <= w + wartosci) {
      parametr = p;
      pozycja = wiersz - w - 1;
      return true;
    }
    w += 1 + wartosci;
  }
  return false;
}

// ---------------------------------------------------------------- for the hosts

bool TFmTRVFiltrKthParam::Pokaz(int left, int top, int width, const TRect& przycisk) {
  Zaznaczone.Clear();
  for (int p = 0; p < static_cast<int>(Parametry.size()); ++p) {
    const auto& idy = Parametry[p].IdyWartosci;
    // No ids in Filtr means no restriction, so all the values start checked. A parameter with one
    // value also starts checked, as it cannot be filtered.
    const bool wszystkie = idy.size() < 2 || IleWZbiorze(Filtr, p) == 0;
    for (int id : idy)
      if (wszystkie || Filtr.Contains(id)) Zaznaczone.Add(id);
  }
  SetBounds(left, top, width, GetHeight());
  OdswiezKontrolki();
  ObszarPrzycisku = przycisk;
  int wynik = mrNone;
  try {
    wynik = ShowModal();
  } catch (...) {
    // ObszarPrzycisku is set only while the window is modal, so it is cleared on this path as well
    // as after a normal close.
    ObszarPrzycisku.reset();
    throw;
  }
  ObszarPrzycisku.reset();
  // On any result but OK Filtr stays as it was, and the next call rebuilds Zaznaczone from it.
  if (wynik != mrOk) return false;
  UstawFiltr(Zaznaczone);
  return true;
}

void TFmTRVFiltrKthParam::PobierzIndeksFiltru(TVelIntegerIndex* indeks) {
  indeks->Clear();
  for (int p = 0; p < static_cast<int>(Parametry.size()); ++p) {
    const int N = static_cast<int>(Parametry[p].IdyWartosci.size());
    const int j = IleWZbiorze(Filtr, p);
    // The index maps each chosen value id to its parameter id. Unrestricted parameters are left
    // out, so an empty index means no filter.
    if (N < 2 || j <= 0 || j >= N) continue;
    for (int id : Parametry[p].IdyWartosci)
      if (Filtr.Contains(id)) indeks->Add(id, Parametry[p].Id);
  }
}

AnsiString TFmTRVFiltrKthParam::OpisFiltru(bool& aktywny) {
  aktywny = false;
  AnsiString opis;
  for (const TTRVParametrKth& par : Parametry) {
    AnsiString t;
    int n = 0;
    for (size_t i = 0; i < par.IdyWartosci.size(); ++i)
      if (Filtr.Contains(par.IdyWartosci[i])) {
        if (n++ > 0) t += ", ";
        t += par.TekstyWartosci[i];
      }
    const int N = static_cast<int>(par.IdyWartosci.size());
    if (n <= 0 || n >= N) continue;
    aktywny = true;
    if (!opis.empty()) opis += "; ";
    // A single value is shown by its text whatever its length, and several are listed while the
    // joined text has at most 20 characters. Beyond that only the count is given, such as the name
    // followed by ": 3/7".
    opis += n == 1 || vcl::utf8::Length(t) <= 20 ? t : par.Nazwa + ": " + IntToStr(n) + "/" + IntToStr(N);
  }
  return aktywny ? opis : AnsiString("<bez filtrowania>");
}

AnsiString TFmTRVFiltrKthParam::KluczRejestru(const AnsiString& klucz, TDmTRVWDWykazy* wykazy) {
  // The connection's name is one key name, whatever separators it holds.
  return "SOFTWARE\\QUILLON\\TRVWin\\" + klucz + "\\FiltrSklepy\\" +
         TRegistry::EscapeKeyName(Trim(wykazy->Baza->GetNazwaPolaczenia()));
}

// Returns the number of distinct ids read; a key that cannot be opened gives an empty set and 0.
// The names of the registry values do not matter, only that they hold a non-negative integer.
int TFmTRVFiltrKthParam::WczytajZapisaneWartosci(const AnsiString& klucz, TVelSetOfIntegers* wartosci) {
  wartosci->Clear();
  TRegistry r;
  r.SetRootKey(HKEY_CURRENT_USER);
  if (!r.OpenKeyReadOnly(KluczRejestru(klucz, Wykazy))) return 0;
  TStringList nazwy;
  r.GetValueNames(&nazwy);
  for (int i = 0; i < nazwy.GetCount(); ++i) {
    const AnsiString nazwa = Trim(vcl::utf8::Left(nazwy.GetStrings(i), 1024));
    if (nazwa.empty() || r.GetDataType(nazwa) != TRegDataType::rdInteger) continue;
    const int id = r.ReadInteger(nazwa);
    if (id >= 0) wartosci->Add(id);
  }
  return wartosci->GetCount();
}

void TFmTRVFiltrKthParam::WczytajFiltr(const AnsiString& klucz) {
  TVelSetOfIntegers zapisane(100);
  WczytajZapisaneWartosci(klucz, &zapisane);
  // Going through UstawFiltr drops stored ids whose values no longer exist, and also a parameter
  // whose remaining values are all chosen.
  UstawFiltr(zapisane);
}

void TFmTRVFiltrKthParam::ZapiszFiltr(const AnsiString& klucz) {
  TVelIntegerIndex indeks(100);
  PobierzIndeksFiltru(&indeks);
  TVelSetOfIntegers zapisane(100);
  WczytajZapisaneWartosci(klucz, &zapisane);
  // Equal counts with every index key found in the stored set mean that both hold the same ids, so
  // the registry is not written.
  if (zapisane.GetCount() == indeks.GetCount()) {
    bool wszystkie = true;
    for (int i = 0; i < indeks.GetCount() && wszystkie; ++i) wszystkie = zapisane.Contains(indeks.GetKeys(i));
    if (wszystkie) return;
  }
  TRegistry r;
  r.SetRootKey(HKEY_CURRENT_USER);
  if (!r.OpenKey(KluczRejestru(klucz, Wykazy), true))
    throw Exception("Nie można zapisać filtra sklepów w ustawieniach użytkownika (" +
                    TRegistry::RootFile(HKEY_CURRENT_USER) + ").");
  TStringList nazwy;
  r.GetValueNames(&nazwy);
  // Old values are deleted first because a shorter filter would not overwrite them all: after five
  // ids, writing two would leave KPWId_2 to KPWId_4 behind. An empty filter leaves the key without
  // values, which reads back as no filter.
  for (int i = 0; i < nazwy.GetCount(); ++i) r.DeleteValue(nazwy.GetStrings(i));
  for (int i = 0; i < indeks.GetCount(); ++i) r.WriteInteger("KPWId_" + std::to_string(i), indeks.GetKeys(i));
}

// ---------------------------------------------------------------- the window protocol

void TFmTRVFiltrKthParam::DaneDoKontrolki(TControl* kontrolka) {
  if (kontrolka == GrTree) {
    GrTree->SetImages(Wykazy->ImLWykazy);
    // The row count depends on Zwiniete, so this has to run after each expand or collapse.
    GrTree->SetRows(LiczbaWierszy());
    GrTree->Invalidate();
  }
  TFmTRVWDDlgBase::DaneDoKontrolki(kontrolka);
}

// ---------------------------------------------------------------- handlers

void TFmTRVFiltrKthParam::FormCloseQuery(TObject*, bool& CanClose) {
  // Only OK is checked; cancelling may close the window with nothing selected.
  if (GetModalResult() != mrOk) return;
  for (int p = 0; p < static_cast<int>(Parametry.size()); ++p) {
    if (Parametry[p].IdyWartosci.empty() || IleWZbiorze(Zaznaczone, p) > 0) continue;
    CanClose = false;
    // The first parameter with no checked value is expanded and its row selected, so the user sees
    // what to check. Its row number is the sum of the visible rows before it.
    Zwiniete.Remove(Parametry[p].Id);
    int wiersz = 0;
    for (int q = 0; q < p; ++q)
      wiersz += Zwiniete.Contains(Parametry[q].Id) ? 1 : 1 + static_cast<int>(Parametry[q].IdyWartosci.size());
    OdswiezKontrolki();
    GrTree->SetSelRow(wiersz);
    Application->MessageBox("Nie wybrano ani jednej wartości parametru " + Parametry[p].Nazwa + ".\t\n",
                            "Wybór wartości parametrów", MB_OK | MB_ICONWARNING);
    return;
  }
}

void TFmTRVFiltrKthParam::GrTreeExpandOrCollapseTreeBranch(TMCustomGrid*, int ARow, int& ASelRow, bool AExpand) {
  // Where the selection was: a parameter and a value position.
  int selP = -1, selPoz = -1;
  ParametrWiersza(ASelRow, selP, selPoz);
  const auto ustaw = [&](int p) {
    if (AExpand)
      Zwiniete.Remove(Parametry[p].Id);
    else
      Zwiniete.Add(Parametry[p].Id);
  };
  // A negative ARow expands or collapses the whole tree. Otherwise only a parameter's own row
  // reacts and value rows are ignored.
  if (ARow < 0) {
    for (int p = 0; p < static_cast<int>(Parametry.size()); ++p) ustaw(p);
  } else {
    int p = -1, poz = -1;
    if (ParametrWiersza(ARow, p, poz) && poz < 0) ustaw(p);
  }
  DaneDoKontrolki(GrTree);
  if (selP >= 0) {
    int wiersz = 0;
    for (int p = 0; p < selP; ++p)
      wiersz += Zwiniete.Contains(Parametry[p].Id) ? 1 : 1 + static_cast<int>(Parametry[p].IdyWartosci.size());
    const int N = static_cast<int>(Parametry[selP].IdyWartosci.size());
    // Row numbers shift when branches change, so the selection is rebuilt from its parameter and
    // value position. If that parameter is now collapsed, the selection moves up to the
    // parameter's own row.
    if (selPoz >= 0 && !Zwiniete.Contains(Parametry[selP].Id)) wiersz += 1 + std::min(selPoz, N - 1);
    ASelRow = wiersz;
  }
  UstawStan();
}

void TFmTRVFiltrKthParam::GrTreeButtonClick(TMCustomGrid*, int, int ARow, bool& Down) {
  int p = -1, poz = -1;
  if (!ParametrWiersza(ARow, p, poz)) return;
  const auto ustaw = [&](int id) {
    if (Down)
      Zaznaczone.Add(id);
    else
      Zaznaczone.Remove(id);
  };
  // A click on a parameter gives all its values the state in Down; one on a value changes that
  // value alone. The number of rows stays the same, so repainting is enough to update the counts
  // and partial marks.
  if (poz < 0)
    for (int id : Parametry[p].IdyWartosci) ustaw(id);
  else
    ustaw(Parametry[p].IdyWartosci[poz]);
  GrTree->Invalidate();
}

// ---------------------------------------------------------------- painting

void TFmTRVFiltrKthParam::UkladGalezi(const TRect& obszar, bool dzieci, int& srodek, int& od, int& doX) const {
  const int x0 = obszar.Left;
  srodek = x0 + 8;
  // For Left = 100 srodek is 108; od and doX are 114 and 113 with children, 108 and 114 without.
  od = dzieci ? x0 + 14 : srodek;
  doX = dzieci ? x0 + 13 : x0 + 14;
}
