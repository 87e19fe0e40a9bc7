#pragma once
// Pictures made in code: DodajObrazNaTle, a 16 x 16 picture of an image list
// drawn on a ground of one colour, which the list takes as the transparent
// one; UstawObrazZListy, a speed button's glyph taken from an image list.
#include "vcl/ui/Graphics.h"

#include <functional>

class TImageList;
class TSpeedButton;

// The ground tlo filled first, then rysuj draws on the canvas.
void DodajObrazNaTle(TImageList* lista, TColor tlo, const std::function<void(TCanvas*)>& rysuj);
// The button's glyph: picture nr of the list on the button face colour.
void UstawObrazZListy(TSpeedButton* przycisk, TImageList* lista, int nr);
