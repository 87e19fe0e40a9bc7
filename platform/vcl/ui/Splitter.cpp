/*
 * Turns a left-button drag into size changes of a neighbouring control. MouseDown notes the press
 * point along the axis of movement, MouseMove hands the distance from it to MoveSplitter while the
 * drag lasts, and MouseUp ends it. MoveSplitter applies the minimum, asks OnCanResize, sets the
 * size and then reports through OnMoved.
 */
#include "vcl/ui/Splitter.h"

#include "vcl/ui/Graphics.h"

TSplitter::TSplitter(TComponent* AOwner) : TCustomControl(AOwner) {
  SetAlign(alBottom);
  SetHeight(8);
  SetCursor(crVSplit);
}

bool TSplitter::Pionowy() const { return GetAlign() == alLeft || GetAlign() == alRight; }

bool TSplitter::MoveSplitter(int delta) {
  if (!resizeControl_ || delta == 0) return false;
  const bool pionowy = Pionowy();
  const int obecny = pionowy ? resizeControl_->GetWidth() : resizeControl_->GetHeight();
  // The control lies beyond the splitter: moving towards it shrinks it.
  const bool zaKontrolka = GetAlign() == alBottom || GetAlign() == alRight;
  // With a control 100 high and delta 10, a bottom splitter gives 90 and a top one 110.
  int nowy = zaKontrolka ? obecny - delta : obecny + delta;
  if (nowy < minSize_) nowy = minSize_;
  bool zgoda = true;
  // Asked after the minimum was applied, so the handler's own size is taken as it stands.
  if (OnCanResize) OnCanResize(this, nowy, zgoda);
  if (!zgoda || nowy == obecny) return false;
  if (pionowy)
    resizeControl_->SetWidth(nowy);
  else
    resizeControl_->SetHeight(nowy);
  if (OnMoved) OnMoved(this);
  return true;
}

void TSplitter::Paint() {
  TCanvas* c = GetCanvas();
  c->GetBrush()->SetColor(clBtnFace);
  c->FillRect(GetClientRect());
}

void TSplitter::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  TCustomControl::MouseDown(Button, Shift, X, Y);
  if (Button != mbLeft) return;
  dragging_ = true;
  start_ = Pionowy() ? X : Y;
}

void TSplitter::MouseMove(TShiftState Shift, int X, int Y) {
  TCustomControl::MouseMove(Shift, X, Y);
  if (!dragging_) return;
  // The splitter moves with the control's edge, so the press point stays
  // where it was on the splitter.
  MoveSplitter((Pionowy() ? X : Y) - start_);
}

void TSplitter::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  TCustomControl::MouseUp(Button, Shift, X, Y);
  dragging_ = false;
}
