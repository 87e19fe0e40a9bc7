#pragma once
// TMHeader: the visible column header over the grids. It draws the titles and
// images of its active sections, lets the user resize and reorder them with
// the mouse, reports title clicks and scrolls with its grids. The drawing and
// the mouse tracking live in an inner header control kept in step with the
// active sections: its n-th section stands for the n-th active section.
#include "controls/Msection.h"
#include "vcl/ui/Controls.h"
#include "vcl/ui/Graphics.h"

#include <functional>
#include <string>
#include <vector>

class TMWallpaper;
class TMHeaderControl;

enum TSectionTrackState { tsTrackBegin, tsTrackMove, tsTrackEnd };

using TMSectionClickEvent =
    std::function<void(TMMaster* Sender, TMSection* Section, TMouseButton Button, TShiftState Shift)>;
using TMSectionDragEvent =
    std::function<void(TMMaster* Sender, TMSection* FromSection, TMSection* ToSection, bool& AllowDrag)>;
using TMSectionTrackEvent =
    std::function<void(TMMaster* Sender, TMSection* Section, int Width, TSectionTrackState State)>;
using TMDrawSectionEvent =
    std::function<void(TMMaster* Sender, TMSection* Section, TCanvas* Canvas, const TRect& Rect, bool Pressed)>;

// One section of the inner header control.
struct TMHeaderControlSection {
  std::string Text;
  int Width = 50;
  int MinWidth = 0;
  int MaxWidth = 10000;
  bool AllowClick = true;
  bool AutoSize = false;
  bool OwnerDraw = false;
};

// The inner header control: sections side by side, dividers dragged to
// resize, titles dragged to reorder, titles pressed.
class TMHeaderControl : public TCustomControl {
public:
  explicit TMHeaderControl(TComponent* Owner);

  int GetSectionCount() const { return static_cast<int>(sections_.size()); }
  TMHeaderControlSection& GetSection(int Index) { return sections_.at(Index); }
  void AddSection(const TMHeaderControlSection& Section);
  void ClearSections();
  TRect SectionRect(int Index) const;
  // The section under X, or -1.
  int SectionAt(int X) const;
  // The section whose right divider is within reach of X, or -1.
  int DividerAt(int X) const;

  bool GetFlat() const { return flat_; }
  void SetFlat(bool Value);
  bool GetDragReorder() const { return dragReorder_; }
  void SetDragReorder(bool Value) { dragReorder_ = Value; }
  bool GetFullDrag() const { return fullDrag_; }
  void SetFullDrag(bool Value) { fullDrag_ = Value; }

  std::function<void(TMHeaderControl* Sender, int Section)> OnSectionResize;
  std::function<void(TMHeaderControl* Sender, int Section, int Width, TSectionTrackState State)> OnSectionTrack;
  std::function<void(TMHeaderControl* Sender, int FromSection, int ToSection, bool& AllowDrag)> OnSectionDrag;
  std::function<void(TMHeaderControl* Sender)> OnSectionEndDrag;
  std::function<void(TMHeaderControl* Sender, int Section, const TRect& Rect, bool Pressed)> OnDrawSection;

protected:
  void Paint() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;

private:
  int TrackWidth(int X) const;
  std::vector<TMHeaderControlSection> sections_;
  bool flat_ = false;
  bool dragReorder_ = false;
  bool fullDrag_ = false;
  int tracking_ = -1;  // the section whose divider is dragged
  int trackOffset_ = 0;
  int trackWidth_ = 0;
  int pressed_ = -1;  // the section pressed for a click or a drag
  bool pressedLook_ = false;
  int pressX_ = 0;
  bool dragging_ = false;
};

class TMHeader : public TMCustomHeader {
public:
  explicit TMHeader(TComponent* Owner);
  ~TMHeader() override;
  void AfterConstruction() override;

  TMWallpaper* GetWallpaper() const { return wallpaper_; }
  void SetWallpaper(TMWallpaper* Value);
  void WallpaperDetach(TMWallpaper* Wallpaper);

  void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
  void DoPaintBackground(TCanvas* Canvas, const TRect& Rect, const TPoint& Point, TColor Color);
  void DefaultDrawSection(TCanvas* Canvas, TMSection* Section, const TRect& Rect, bool Pressed);
  void RedrawSection(int Index) override;
  int GetBeginPos() const override { return 0; }
  int GetFullSize() const override { return GetWidth(); }

  // The inner header control (its sections stand for the active sections).
  TMHeaderControl* GetHeaderControl() const { return hctrl_; }

  TMSectionClickEvent OnSectionClick;
  TMSectionDragEvent OnSectionDrag;
  TNotifyEvent OnSectionEndDrag;
  TMSectionTrackEvent OnSectionTrack;
  TMDrawSectionEvent OnDrawSection;

protected:
  void HCtrlSectionResize(TMHeaderControl* HeaderControl, int Section);
  void HCtrlMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void HCtrlMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void HCtrlSectionDrag(TMHeaderControl* Sender, int FromSection, int ToSection, bool& AllowDrag);
  void HCtrlSectionEndDrag(TMHeaderControl* Sender);
  void HCtrlSectionTrack(TMHeaderControl* HeaderControl, int Section, int Width, TSectionTrackState State);
  void HCtrlDrawSection(TMHeaderControl* HeaderControl, int Section, const TRect& Rect, bool Pressed);
  void HCtrlFontChange(TObject* Sender);

private:
  // The section the inner section n stands for, or null.
  TMSection* SectionOfInner(int n) const;
  void ReapplyBounds() { SetBounds(GetLeft(), GetTop(), GetWidth(), GetHeight()); }

  TMWallpaper* wallpaper_ = nullptr;
  TNotifyEvent savedFontChange_;
  TMHeaderControl* hctrl_ = nullptr;
  int pressX_ = -1;
  int pressY_ = -1;
};
