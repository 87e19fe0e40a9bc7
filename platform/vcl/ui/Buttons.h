#pragma once
// Buttons with pictures: TBitBtn (a push button with a glyph or a standard
// kind) and TSpeedButton (a flat tool button that can stay down in a group).
#include "vcl/ui/StdCtrls.h"

#include <memory>

enum TBitBtnKind { bkCustom, bkOK, bkCancel, bkHelp, bkYes, bkNo, bkClose, bkAbort, bkRetry, bkIgnore, bkAll };
enum TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };
enum TButtonState { bsUp, bsDisabled, bsDown, bsExclusive };

class TBitBtn : public TButton {
public:
  explicit TBitBtn(TComponent* AOwner);
  ~TBitBtn() override;
  TBitmap* GetGlyph() const { return glyph_.get(); }
  void SetGlyph(const TBitmap* v) { glyph_->Assign(v); }
  // A standard kind sets the caption, the modal result and default or cancel.
  TBitBtnKind GetKind() const { return kind_; }
  void SetKind(TBitBtnKind v);
  int GetNumGlyphs() const { return numGlyphs_; }
  void SetNumGlyphs(int v);
  TButtonLayout GetLayout() const { return layout_; }
  void SetLayout(TButtonLayout v);
  // bkClose closes the form.
  void Click() override;

protected:
  void SyncWidget() override;
  int GlyphSpace() const override;

private:
  void PushGlyph();
  std::unique_ptr<TBitmap> glyph_;
  TBitBtnKind kind_ = bkCustom;
  int numGlyphs_ = 1;
  TButtonLayout layout_ = blGlyphLeft;
};

class TSpeedButton : public TGraphicControl {
public:
  explicit TSpeedButton(TComponent* AOwner);
  ~TSpeedButton() override;
  TBitmap* GetGlyph() const { return glyph_.get(); }
  void SetGlyph(const TBitmap* v) { glyph_->Assign(v); }
  int GetNumGlyphs() const { return numGlyphs_; }
  void SetNumGlyphs(int v);
  // Only a button of a group (GroupIndex > 0) stays down; the others of the
  // group come up, and the last one comes up only with AllowAllUp.
  bool GetDown() const { return down_; }
  void SetDown(bool v);
  int GetGroupIndex() const { return groupIndex_; }
  void SetGroupIndex(int v);
  bool GetAllowAllUp() const { return allowAllUp_; }
  void SetAllowAllUp(bool v);
  bool GetFlat() const { return flat_; }
  void SetFlat(bool v);
  TButtonLayout GetLayout() const { return layout_; }
  void SetLayout(TButtonLayout v);
  int GetMargin() const { return margin_; }
  void SetMargin(int v);
  int GetSpacing() const { return spacing_; }
  void SetSpacing(int v);
  TButtonState GetState() const { return state_; }
  void GetCaptionBoxes(std::vector<TCaptionBox>& Boxes) const override;

protected:
  void Paint() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  bool ClicksFromMouse() const override { return false; }

private:
  void UpdateExclusive();
  std::unique_ptr<TBitmap> glyph_;
  int numGlyphs_ = 1;
  bool down_ = false;
  int groupIndex_ = 0;
  bool allowAllUp_ = false;
  bool flat_ = false;
  bool dragging_ = false;
  TButtonLayout layout_ = blGlyphLeft;
  int margin_ = -1;
  int spacing_ = 4;
  TButtonState state_ = bsUp;
};
