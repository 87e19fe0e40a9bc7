// The goods card's grids: the stock per warehouse with its totals row, the
// extra codes and the suppliers; the first free till number.
#include "context/Dwykazy.h"
#include "context/Utrvkody.h"
#include "controls/Cfgparam.h"
#include "contractors/Dtrvliko.h"
#include "controls/Trvcbox.h"
#include "controls/Veledit.h"
#include "controls/Velgrid.h"
#include "framework/Utrvipcw.h"
#include "framework/Utrvwder.h"
#include "goods/Dtrvtow.h"
#include "goods/Utrvtow.h"
#include "goods/barcodes/Dtrvlikw.h"
#include "goods/windows/Ftrvfmtw.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Txtools.h"
#include "qx7tools/Velcont.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/Utf8.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/StdCtrls.h"

#include <set>

namespace {

constexpr TColor KolorNowegoWiersza(bool podswietlony) {
  return podswietlony ? static_cast<TColor>(0x00FF00) : static_cast<TColor>(0x008000);
}
constexpr TColor KolorZablokowanego(bool podswietlony) {
  return podswietlony ? static_cast<TColor>(0x0000FF) : static_cast<TColor>(0x000080);
}

}  // namespace

void TFmTRVFormularzTowaru::PodlaczSiatki() {
  GrStany->SetDataSet(GetTowar()->QStany);
  GrStany->OnAfterEdit = [this](TObject* s) { GrStanyAfterEdit(s); };
  GrStanyRazem->OnGetText = [this](TMCustomGrid* g, int c, int r, AnsiString& t) { GrStanyRazemGetText(g, c, r, t); };
  GrStanyRazem->OnGetAlignment = [this](TMCustomGrid* g, int c, int r, TMAlignment& a) {
    GrStanyRazemGetAlignment(g, c, r, a);
  };
  GrStanyRazem->OnGetColors = [this](TMCustomGrid* g, int c, int r, TColor& bg, TColor& fg, bool h) {
    GrStanyRazemGetColors(g, c, r, bg, fg, h);
  };

  GrDodKody->OnGetText = [this](TMCustomGrid* g, int c, int r, AnsiString& t) { GrDodKodyGetText(g, c, r, t); };
  GrDodKody->OnGetEditText = [this](TMCustomGrid* g, int c, int r, AnsiString& t) { GrDodKodyGetEditText(g, c, r, t); };
  GrDodKody->OnGetAlignment = [this](TMCustomGrid* g, int c, int r, TMAlignment& a) {
    GrDodKodyGetAlignment(g, c, r, a);
  };
  GrDodKody->OnGetEditStyle = [this](TMCustomGrid* g, int c, int r, TMEditStyle& s, bool& e) {
    GrDodKodyGetEditStyle(g, c, r, s, e);
  };
  GrDodKody->OnGetColors = [this](TMCustomGrid* g, int c, int r, TColor& bg, TColor& fg, bool h) {
    GrDodKodyGetColors(g, c, r, bg, fg, h);
  };
  GrDodKody->OnAcceptText = [this](TMCustomGrid* g, int c, int r, const AnsiString v, int i) {
    GrDodKodyAcceptText(g, c, r, v, i);
  };
  GrDodKody->OnSelectCell = [this](TObject* s) { GrDodKodySelectCell(s); };
  GrDodKody->OnNavigation = [this](TMCustomGrid* g, TMGridNavigation n, int& c, int& r, int& l, int& t, bool& e,
                                   bool& h) { GrDodKodyNavigation(g, n, c, r, l, t, e, h); };
  GrDodKody->OnGetDropList = [this](TMCustomGrid* g, int c, int r, TStrings* s, int& n) {
    GrDodKodyGetDropList(g, c, r, s, n);
  };
  GrDodKody->OnButtonClick = [this](TMCustomGrid* g, int c, int r, bool& d) { GrDodKodyButtonClick(g, c, r, d); };

  GrDostawcy->SetMode(mgmStatic);
  GrDostawcy->SetReadOnly(true);
  GrDostawcy->OnGetText = [this](TMCustomGrid* g, int c, int r, AnsiString& t) { GrDostawcyGetText(g, c, r, t); };
  GrDostawcy->OnGetAlignment = [this](TMCustomGrid* g, int c, int r, TMAlignment& a) {
    GrDostawcyGetAlignment(g, c, r, a);
  };
  GrDostawcy->OnGetColors = [this](TMCustomGrid* g, int c, int r, TColor& bg, TColor& fg, bool h) {
    GrDostawcyGetColors(g, c, r, bg, fg, h);
  };
  GrDostawcy->OnSelectCell = [this](TObject* s) { GrDostawcySelectCell(s); };
  GrDostawcy->OnCellClick = [this](TMCustomGrid* g, int c, int r, int x, int y, TMouseButton b, TShiftState s) {
    GrDostawcyCellClick(g, c, r, x, y, b, s);
  };
}

// ------------------------------------------------------------------ stock

void TFmTRVFormularzTowaru::GrStanyRazemGetText(TMCustomGrid*, int ACol, int, AnsiString& Txt) {
  TDmTRVTowar* t = GetTowar();
  Txt.clear();
  if (ACol == 0)
    Txt = "Razem:";
  else if (ACol == 1 && Prawo(26))
    Txt = LiczbaDlaUzytkownika(IloscNaTekst(t->GetPrecyzjeJM(), true, t->GetStanRazem()));
  else if (ACol == 2)
    Txt = LiczbaDlaUzytkownika(IloscNaTekst(t->GetPrecyzjeJM(), true, t->GetBlokadaRazem()));
}

void TFmTRVFormularzTowaru::GrStanyRazemGetAlignment(TMCustomGrid*, int, int, TMAlignment& Al) { Al = maRightBottom; }

void TFmTRVFormularzTowaru::GrStanyRazemGetColors(TMCustomGrid*, int ACol, int, TColor& BG, TColor&, bool) {
  if (ACol != 1 && ACol != 2) BG = clBtnFace;
}

void TFmTRVFormularzTowaru::GrStanyAfterEdit(TObject*) { Odswiez({GrStanyRazem, MEdMinCenaSprzed, MEdMinCenaSprzed2}); }

// ------------------------------------------------------------------ extra codes

void TFmTRVFormularzTowaru::GrDodKodyGetText(TMCustomGrid*, int ACol, int ARow, AnsiString& Txt) {
  TDmTRVTowar* t = GetTowar();
  Txt.clear();
  if (ARow < 0) return;
  if (ARow >= t->GetIloscKodowDod()) {
    if (ACol == 0) Txt = "<nowy kod>";
    return;
  }
  switch (ACol) {
    case 0: t->GetKodDod(ARow, Txt); break;
    case 1: t->GetSkrotKoduDod(ARow, Txt); break;
    case 2:
      if (t->GetPrefPLUKoduDod(ARow) > 0) Txt = IntToStr(t->GetPrefPLUKoduDod(ARow));
      break;
    case 3: Txt = LiczbaDlaUzytkownika(IloscNaTekst(0, true, t->GetIleWKodzieDod(ARow))); break;
    case 4: Txt = NazwaPoziomuCenKrotka(t->GetPoziomCenKoduDod(ARow)); break;
    default: break;
  }
}

void TFmTRVFormularzTowaru::GrDodKodyGetEditText(TMCustomGrid* Sender, int ACol, int ARow, AnsiString& Txt) {
  TDmTRVTowar* t = GetTowar();
  Txt.clear();
  if (ARow < 0 || ARow >= t->GetIloscKodowDod()) return;
  if (ACol == 3)
    Txt = IloscNaTekst(0, false, t->GetIleWKodzieDod(ARow));
  else
    GrDodKodyGetText(Sender, ACol, ARow, Txt);
}

void TFmTRVFormularzTowaru::GrDodKodyGetAlignment(TMCustomGrid*, int ACol, int ARow, TMAlignment& Al) {
  if (ACol == 0 && ARow == GetTowar()->GetIloscKodowDod()) Al = maCenter;
}

namespace {

// The cells of an editable code row locked because the code went to tills.
bool KomorkaZablokowana(TDmTRVTowar* t, int ACol, int ARow, bool wyslanyNaKasy, bool blokadaSkrotu) {
  if (!wyslanyNaKasy || !t->CzyKodDodWyslany(ARow)) return false;
  return ACol == 0 || ACol == 3 || (ACol == 1 && blokadaSkrotu);
}

}  // namespace

void TFmTRVFormularzTowaru::GrDodKodyGetEditStyle(TMCustomGrid*, int ACol, int ARow, TMEditStyle& EditStyle,
                                                  bool& AllowEdit) {
  TDmTRVTowar* t = GetTowar();
  EditStyle = mesStatic;
  AllowEdit = false;
  const bool edycja = CzyMoznaEdytowac();
  if ((!edycja && !CzyMoznaZmieniacKody()) || ARow < 0) return;
  const int n = t->GetIloscKodowDod();
  if (ARow >= n) {
    if (ARow == n && ACol == 0) EditStyle = mesEdit;
  } else if (edycja || !t->CzyKodDodZapisany(ARow)) {
    switch (ACol) {
      case 1:
        if (!(WyslanyNaKasy && BlokadaSkrotu && t->CzyKodDodWyslany(ARow))) EditStyle = mesEdit;
        break;
      case 2: EditStyle = mesButton; break;
      case 3:
        if (!(WyslanyNaKasy && t->CzyKodDodWyslany(ARow))) EditStyle = mesEdit;
        break;
      case 4: EditStyle = mesDrop; break;
      default: break;
    }
  }
  AllowEdit = EditStyle != mesStatic;
}

void TFmTRVFormularzTowaru::GrDodKodyGetColors(TMCustomGrid*, int ACol, int ARow, TColor&, TColor& FG,
                                               bool Highlighted) {
  TDmTRVTowar* t = GetTowar();
  const int n = t->GetIloscKodowDod();
  if (ARow == n) {
    FG = KolorNowegoWiersza(Highlighted);
    return;
  }
  const bool edycja = CzyMoznaEdytowac();
  if ((!edycja && !CzyMoznaZmieniacKody()) || ARow < 0 || ARow > n) return;
  if (!edycja && t->CzyKodDodZapisany(ARow))
    FG = KolorZablokowanego(Highlighted);
  else if (KomorkaZablokowana(t, ACol, ARow, WyslanyNaKasy, BlokadaSkrotu))
    FG = KolorZablokowanego(Highlighted);
}

void TFmTRVFormularzTowaru::GrDodKodyAcceptText(TMCustomGrid*, int ACol, int ARow, const AnsiString Value, int) {
  TDmTRVTowar* t = GetTowar();
  const bool edycja = CzyMoznaEdytowac();
  const int n = t->GetIloscKodowDod();
  if ((!edycja && !CzyMoznaZmieniacKody()) || ARow < 0 || ARow > n) return;
  if (ARow == n) {
    if (ACol != 0) return;
    AnsiString kod = Trim(Value);
    if (kod.empty()) return;
    long double wartosc = 0;
    bool wartoscWKodzie = false;
    if (ListaKodowWazonych->RozpoznajKod(kod, wartosc, wartoscWKodzie, true, true) != 0)
      throw ETRVWDError(2827, kod, nullptr);
    if (!WTrakcieZatwierdzania) ListaKodowWazonych->SprawdzSumeKontrolna(kod, 3);
    if (CentralaZarzadzaTowarami && !CzyDozwolonyKodLokalny(kod, true)) return;
    t->DodajKodDod(kod, "");
    Odswiez({GrDodKody});
    t->PoprawKodDlaZamowien();
    Odswiez({CbKodDlaZamowien});
    UstawStan();
    PrzejdzDoWierszaKodow(ARow);
    return;
  }
  if (!edycja && t->CzyKodDodZapisany(ARow)) return;
  const bool wyslany = WyslanyNaKasy && t->CzyKodDodWyslany(ARow);
  const AnsiString tekst = Trim(Value);
  switch (ACol) {
    case 1:
      if (wyslany && BlokadaSkrotu) return;
      t->SetSkrotKoduDod(ARow, Value, false);
      break;
    case 2: {
      int plu = 0;
      if (!TryStrToInt(tekst, plu)) plu = 0;
      t->SetPrefPLUKoduDod(ARow, plu, true);
      break;
    }
    case 3:
      if (wyslany) return;
      t->SetIleWKodzieDod(ARow, tekst.empty() ? 1 : IloscZTekstu(tekst, 3, false), true);
      break;
    case 4: {
      std::uint8_t poziom = t->GetPoziomCenKoduDod(ARow);
      const std::u32string z = vcl::utf8::ToU32(tekst);
      const char32_t pierwsza = z.empty() ? 0 : z[0];
      const char32_t druga = z.size() < 2 ? 0 : z[1];
      if (pierwsza == U'H' || pierwsza == U'h')
        poziom = 2;
      else if (pierwsza == U'N' || pierwsza == U'n')
        poziom = 3;
      else if (pierwsza == U'D' || pierwsza == U'd') {
        if (druga == U'O' || druga == U'o')
          poziom = 4;
        else if (druga == U'E' || druga == U'e')
          poziom = 1;
      }
      t->SetPoziomCenKoduDod(ARow, poziom, true);
      break;
    }
    default: return;
  }
  Odswiez({GrDodKody});
  UstawStan();
  PrzejdzDoWierszaKodow(ARow);
}

void TFmTRVFormularzTowaru::GrDodKodySelectCell(TObject*) { UstawStan(); }

void TFmTRVFormularzTowaru::GrDodKodyNavigation(TMCustomGrid* Sender, TMGridNavigation Nav, int& ACol, int& ARow,
                                                int& ALeftCol, int& ATopRow, bool& EdMode, bool& Handled) {
  Sender->DefaultNavigation(Nav, ACol, ARow, ALeftCol, ATopRow, EdMode);
  Handled = true;
  if (ARow < GetTowar()->GetIloscKodowDod()) {
    if (ACol < 1) ACol = 1;
    if (ACol > 4) ACol = 4;
  } else {
    ACol = 0;
  }
}

void TFmTRVFormularzTowaru::GrDodKodyGetDropList(TMCustomGrid*, int ACol, int ARow, TStrings* Strings, int&) {
  if (ACol != 4 || ARow < 0 || ARow >= GetTowar()->GetIloscKodowDod()) return;
  Strings->Clear();
  for (int poziom = 1; poziom <= 4; ++poziom) Strings->Add(NazwaPoziomuCenKrotka(poziom));
}

void TFmTRVFormularzTowaru::GrDodKodyButtonClick(TMCustomGrid*, int ACol, int ARow, bool& Down) {
  TDmTRVTowar* t = GetTowar();
  if (ACol != 2 || ARow < 0 || ARow >= t->GetIloscKodowDod()) return;
  if (!CzyMoznaEdytowac() && !(CzyMoznaZmieniacKody() && !t->CzyKodDodZapisany(ARow))) return;
  Down = false;
  t->SetPrefPLUKoduDod(ARow, PierwszyWolnyPLU(ARow), true);
  GrDodKody->DiscardEditor();
  Odswiez({GrDodKody});
  UstawStan();
  PrzejdzDoWierszaKodow(ARow);
}

int TFmTRVFormularzTowaru::PierwszyWolnyPLU(int wiersz) {
  TDmTRVTowar* t = GetTowar();
  std::set<int> zajete;
  {
    TKMQuery q;
    Wykazy->Baza->PowiazQuery(&q);
    for (const char* sql : {"select PrefPLU from Towar where PrefPlu > 0 order by TowId",
                            "select PrefPLU from KodDod where PrefPlu > 0 order by TowId, Kolejnosc"}) {
      q.Close();
      q.GetSQL()->SetText(sql);
      q.Open();
      for (; !q.GetEof(); q.Next()) zajete.insert(q.GetField(0)->GetAsInteger());
    }
    q.Close();
  }
  if (wiersz >= 0 && t->GetPrefPLU() > 0) zajete.insert(t->GetPrefPLU());
  for (int i = 0; i < t->GetIloscKodowDod(); ++i)
    if (i != wiersz && t->GetPrefPLUKoduDod(i) > 0) zajete.insert(t->GetPrefPLUKoduDod(i));
  int plu = 1;
  while (zajete.count(plu)) ++plu;
  return plu;
}

// ------------------------------------------------------------------ suppliers

void TFmTRVFormularzTowaru::GrDostawcyGetText(TMCustomGrid*, int ACol, int ARow, AnsiString& Txt) {
  Txt.clear();
  TDmTRVListaKontrahentow* dostawcy = GetTowar()->GetDostawcy();
  if (ARow < 0) return;
  if (ARow >= dostawcy->GetIlosc()) {
    if (ACol == 0) Txt = "<nowy dostawca towaru>";
    return;
  }
  dostawcy->UstawIndeks(ARow);
  if (ACol == 0) {
    dostawcy->GetOpisPelny(Txt);
  } else if (ACol == 1) {
    int status = 0;
    if (CentralaZarzadzaZrodlamiDostaw)
      if (TMField* zdo = dostawcy->Query->FindField("ZDO"); zdo && !zdo->GetIsNull()) status = zdo->GetAsInteger();
    Txt = status < 0 ? "zabroniony" : status > 0 ? "obowiązkowy" : "dozwolony";
  }
}

void TFmTRVFormularzTowaru::GrDostawcyGetAlignment(TMCustomGrid*, int ACol, int ARow, TMAlignment& Al) {
  if (ACol == 0 && ARow == GetTowar()->GetDostawcy()->GetIlosc()) Al = maCenter;
}

void TFmTRVFormularzTowaru::GrDostawcyGetColors(TMCustomGrid*, int, int ARow, TColor&, TColor& FG, bool Highlighted) {
  if (ARow == GetTowar()->GetDostawcy()->GetIlosc()) FG = KolorNowegoWiersza(Highlighted);
}

void TFmTRVFormularzTowaru::GrDostawcySelectCell(TObject*) { UstawStan(); }

void TFmTRVFormularzTowaru::GrDostawcyCellClick(TMCustomGrid*, int, int ARow, int, int, TMouseButton Button,
                                                TShiftState Shift) {
  if (Button != mbLeft || !Shift.Contains(ssDouble)) return;
  TDmTRVTowar* t = GetTowar();
  if (ARow != t->GetDostawcy()->GetIlosc()) return;
  if (t->GetBlokDostawcow() || CentralaZarzadzaZrodlamiDostaw || !CzyMoznaEdytowac()) return;
  DodajDostawce();
}

void TFmTRVFormularzTowaru::DodajDostawce() {
  int kontrId = -1;
  {
    auto lista = MakeDataModule<TDmTRVListaKontrahentow>(nullptr, false, Wykazy);
    lista->UstawRodzaj(1);
    lista->FiltrAktywni = 0;
    lista->FiltrAktywniDostepny = false;
    lista->TylkoStali = false;
    lista->FiltrNazwa.clear();
    lista->FiltrUlica.clear();
    lista->FiltrMiasto.clear();
    lista->FiltrTowId = -1;
    lista->OnPoOdswiezeniu = [this](TDmTRVListaElementow* l, bool pelne) { PoOdswiezeniuDostawcow(l, pelne); };
    if (!lista->Wybierz(nullptr, &kontrId)) return;
  }
  TDmTRVListaKontrahentow* dostawcy = GetTowar()->GetDostawcy();
  dostawcy->DodajWiersz(kontrId);
  Odswiez({GrDostawcy});
  GrDostawcy->SetSelRow(GrDostawcy->GetRows() - 1);
}

void TFmTRVFormularzTowaru::PoOdswiezeniuDostawcow(TDmTRVListaElementow* lista, bool) {
  TVelSetOfIntegers obecni(100);
  GetTowar()->GetDostawcy()->GetIdy(&obecni);
  for (int i = lista->GetIlosc() - 1; i >= 0; --i) {
    lista->UstawIndeks(i);
    if (lista->CzyIdPuste() || obecni.Contains(lista->GetId())) lista->UsunWiersz();
  }
}

// ------------------------------------------------------------------ barcode reader

void TFmTRVFormularzTowaru::TimerCzytnikaTimer(TObject*) {
  if (!CzyMoznaEdytowac() && !CzyMoznaZmieniacKody()) return;
  AnsiString kod;
  if (!Wykazy->Baza->PodajKodDlaOknaWTimerze(GetHandle(), kod, EncodeTime(0, 0, 5, 0), true)) return;
  TWinControl* aktywna = GetAktywnaKontrolka();
  if (!CzyBlokadaCentrali(7) && aktywna == EdKodGlowny && !(WyslanyNaKasy && BlokadaKodu)) {
    long double wartosc = 0;
    bool wartoscWKodzie = false;
    ListaKodowWazonych->RozpoznajKod(kod, wartosc, wartoscWKodzie, true, true);
    EdKodGlowny->SetText(kod);
    KontrolkaDoDanych(EdKodGlowny);
    DaneDoKontrolki(EdKodGlowny);
    PrzejdzDoNastepnej(true);
  } else if (aktywna == GrDodKody && GrDodKody->GetCol() == 0 &&
             GrDodKody->GetRow() == GetTowar()->GetIloscKodowDod()) {
    // The half-typed text is dropped, not accepted, when the editor closes.
    TMGridAcceptTextEvent przyjmij = std::move(GrDodKody->OnAcceptText);
    GrDodKody->OnAcceptText = nullptr;
    try {
      GrDodKody->SetEditorMode(false);
    } catch (...) {
      GrDodKody->OnAcceptText = std::move(przyjmij);
      throw;
    }
    GrDodKody->OnAcceptText = std::move(przyjmij);
    GrDodKodyAcceptText(GrDodKody, 0, GrDodKody->GetRow(), kod, -1);
    GrDodKody->InvalidateRowEx(GrDodKody->GetRow());
  }
}
