/*
 * Composes small bitmaps in memory over a filled ground and hands them to an image list or a
 * button.
 */
#include "framework/Utrvobrz.h"

#include "vcl/ui/Buttons.h"
#include "vcl/ui/ImgList.h"

#include <QImage>

void DodajObrazNaTle(TImageList* lista, TColor tlo, const std::function<void(TCanvas*)>& rysuj) {
  TBitmap obraz;
  obraz.SetSize(16, 16);
  TCanvas* c = obraz.GetCanvas();
  // The ground must match the mask colour passed to AddMasked; whatever rysuj paints in tlo turns
  // transparent too.
  c->GetBrush()->SetColor(tlo);
  c->FillRect(TRect(0, 0, 16, 16));
  rysuj(c);
  lista->AddMasked(&obraz, tlo);
}

void UstawObrazZListy(TSpeedButton* przycisk, TImageList* lista, int nr) {
  const int szerokosc = lista->GetWidth();
  const int wysokosc = lista->GetHeight();
  TBitmap obraz;
  obraz.SetSize(szerokosc, wysokosc);
  TCanvas* c = obraz.GetCanvas();
  c->GetBrush()->SetColor(clBtnFace);
  c->FillRect(TRect(0, 0, szerokosc, wysokosc));
  lista->Draw(c, 0, 0, nr);
  przycisk->SetGlyph(&obraz);
}
