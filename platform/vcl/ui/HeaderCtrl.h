#pragma once
// The header control: a row of sections with titles, drawn by the control or
// by the owner, resized by dragging their dividers and, when allowed,
// reordered by dragging their titles.
#include "vcl/core/OwnedItems.h"
#include "vcl/core/Props.h"
#include "vcl/ui/Controls.h"

#include <functional>
#include <string>

class TCustomImageList;
class THeaderControl;

enum THeaderSectionStyle { hsText, hsOwnerDraw };
enum THeaderStyle { hsButtons, hsFlat };
enum TSectionTrackState { tsTrackBegin, tsTrackMove, tsTrackEnd };

class THeaderSection : public TCollectionItem {
public:
  explicit THeaderSection(TCollection* collection);

  std::string GetText() const { return text_; }
  void SetText(const std::string& v) { if (SetChanged(text_, v)) Changed(false); }
  // Kept within MinWidth..MaxWidth.
  int GetWidth() const;
  void SetWidth(int v);
  int GetMinWidth() const { return minWidth_; }
  // 0..MaxWidth; the width follows.
  void SetMinWidth(int v);
  int GetMaxWidth() const { return maxWidth_; }
  // MinWidth..10000; the width follows.
  void SetMaxWidth(int v);
  THeaderSectionStyle GetStyle() const { return style_; }
  void SetStyle(THeaderSectionStyle v) { if (SetChanged(style_, v)) Changed(false); }
  TAlignment GetAlignment() const { return alignment_; }
  void SetAlignment(TAlignment v) { if (SetChanged(alignment_, v)) Changed(false); }
  // A click shows the section pressed and fires OnSectionClick.
  bool GetAllowClick() const { return allowClick_; }
  void SetAllowClick(bool v) { if (SetChanged(allowClick_, v)) Changed(false); }
  // The section takes an equal share of the width the other sections leave.
  bool GetAutoSize() const { return autoSize_; }
  void SetAutoSize(bool v) { if (SetChanged(autoSize_, v)) Changed(true); }
  int GetImageIndex() const { return imageIndex_; }
  void SetImageIndex(int v) { if (SetChanged(imageIndex_, v)) Changed(false); }
  // Position in the header's client area.
  int GetLeft() const;
  int GetRight() const { return GetLeft() + GetWidth(); }
  THeaderControl* GetHeaderControl() const;
  std::string GetDisplayName() const override;
  void Assign(const TPersistent* source) override;

private:
  std::string text_;
  int width_ = 50;
  int minWidth_ = 0;
  int maxWidth_ = 10000;
  THeaderSectionStyle style_ = hsText;
  TAlignment alignment_ = taLeftJustify;
  bool allowClick_ = true;
  bool autoSize_ = false;
  int imageIndex_ = -1;
};

class THeaderSections : public TOwnedItems<THeaderSection, THeaderControl> {
public:
  using TOwnedItems::TOwnedItems;
  THeaderSection* Add() { return static_cast<THeaderSection*>(TCollection::Add()); }
  THeaderSection* Insert(int index) { return static_cast<THeaderSection*>(TCollection::Insert(index)); }
  THeaderSection* GetItem(int index) const { return static_cast<THeaderSection*>(TCollection::GetItem(index)); }
  THeaderControl* GetHeaderControl() const { return owner_; }

protected:
  void Update(TCollectionItem* item) override;
};

using TSectionNotifyEvent = std::function<void(THeaderControl* HeaderControl, THeaderSection* Section)>;
using TSectionTrackEvent =
    std::function<void(THeaderControl* HeaderControl, THeaderSection* Section, int Width, TSectionTrackState State)>;
using TSectionDragEvent =
    std::function<void(TObject* Sender, THeaderSection* FromSection, THeaderSection* ToSection, bool& AllowDrag)>;
using TDrawSectionEvent =
    std::function<void(THeaderControl* HeaderControl, THeaderSection* Section, const TRect& Rect, bool Pressed)>;

class THeaderControl : public TCustomControl {
public:
  explicit THeaderControl(TComponent* AOwner);
  ~THeaderControl() override;

  THeaderSections* GetSections() const { return sections_.get(); }
  void SetSections(const THeaderSections* v) { sections_->Assign(v); }
  THeaderStyle GetStyle() const { return style_; }
  void SetStyle(THeaderStyle v) { if (SetChanged(style_, v)) Invalidate(); }
  // Titles may be dragged onto another section's place.
  bool GetDragReorder() const { return dragReorder_; }
  void SetDragReorder(bool v) { dragReorder_ = v; }
  // While a divider is dragged the sections follow at once (else a line shows where it goes).
  bool GetFullDrag() const { return fullDrag_; }
  void SetFullDrag(bool v) { fullDrag_ = v; }
  TCustomImageList* GetImages() const { return images_; }
  void SetImages(TCustomImageList* v);
  void Notification(TComponent* c, TOperation op) override;

  // The index of the section under client X (-1 for none).
  int SectionAtPos(int X) const;
  // The index of the section whose divider lies under client X (-1 for none).
  int DividerAtPos(int X) const;
  // The section's rectangle in the client area.
  TRect SectionRect(int index) const;
  // Sizes the sections with AutoSize to the client width.
  void AdjustAutoSizeSections();

  TSectionNotifyEvent OnSectionClick;
  TSectionNotifyEvent OnSectionResize;
  TSectionTrackEvent OnSectionTrack;
  TSectionDragEvent OnSectionDrag;
  TNotifyEvent OnSectionEndDrag;
  TDrawSectionEvent OnDrawSection;

protected:
  friend class THeaderSections;
  virtual void SectionClick(THeaderSection* Section);
  virtual void SectionResize(THeaderSection* Section);
  virtual void SectionTrack(THeaderSection* Section, int Width, TSectionTrackState State);
  // Answers whether From may take To's place; the default asks OnSectionDrag.
  virtual bool DoSectionDrag(THeaderSection* FromSection, THeaderSection* ToSection);
  virtual void DoSectionEndDrag();
  // Owner-drawn sections: OnDrawSection on the control's Canvas.
  virtual void DrawSection(THeaderSection* Section, const TRect& Rect, bool Pressed);
  void Paint() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void Resize() override;
  QWidget* CreateWidget(QWidget* parentWidget) override;
  void SectionsChanged();

private:
  enum class Mouse { None, Pressed, Tracking, Dragging };
  void PaintSection(int index, const TRect& r, bool pressed);
  int TrackedWidth(int X) const;
  std::unique_ptr<THeaderSections> sections_;
  THeaderStyle style_ = hsButtons;
  bool dragReorder_ = false;
  bool fullDrag_ = true;
  TCustomImageList* images_ = nullptr;
  Mouse mouse_ = Mouse::None;
  int mouseSection_ = -1;
  int pressX_ = 0;
  int trackWidth_ = 0;
  int trackLineX_ = -1;
  int dropSection_ = -1;
  bool adjusting_ = false;
};
