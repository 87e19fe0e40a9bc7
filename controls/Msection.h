#pragma once
// Named sections and the masters that own them: a master (a column header or
// a row leader) keeps an ordered collection of sections and a list of slave
// links through which other controls follow its columns and its scrolling.
#include "controls/Mctltype.h"
#include "controls/Mnameitm.h"
#include "vcl/core/Classes.h"
#include "vcl/core/OwnedItems.h"
#include "vcl/core/Props.h"
#include "vcl/ui/Controls.h"
#include "vcl/ui/Graphics.h"
#include "vcl/ui/HeaderCtrl.h"

#include <cstdint>
#include <functional>

class TMSection;
class TMSections;
class TMMaster;
class TMCustomHeader;
class TMCustomLeader;
class TMSlave;
class TCustomImageList;

// What a master tells a slave link.
enum TMSlaveNotification : std::uint8_t {
  msnHeaderAttached,
  msnHeaderDetached,
  msnHeaderScrolled,
  msnHeaderChanged,  // Index: the changed section's collection index, or -1 for all
  msnLeaderAttached,
  msnLeaderDetached,
  msnLeaderScrolled,
  msnLeaderChanged
};

using TMSlaveNotifyEvent = std::function<void(TMSlave* Slave, TMSlaveNotification What, int Index)>;
using TMSlaveGetSizeEvent = std::function<void(TMSlave* Slave, int& Width, int& Height)>;
using TMSectionNotifyEvent = std::function<void(TMMaster* Sender, TMSection* Section)>;
using TMSectionClickEvent =
    std::function<void(TMMaster* Sender, TMSection* Section, TMouseButton Button, TShiftState Shift)>;
using TMSectionDragEvent =
    std::function<void(TMMaster* Sender, TMSection* FromSection, TMSection* ToSection, bool& AllowDrag)>;
using TMSectionTrackEvent =
    std::function<void(TMMaster* Sender, TMSection* Section, int Width, TSectionTrackState State)>;
using TMDrawSectionEvent =
    std::function<void(TMMaster* Sender, TMSection* Section, TCanvas* Canvas, const TRect& Rect, bool Pressed)>;

// One named column of a header (or row band of a leader).
class TMSection : public TMNamedItem {
public:
  explicit TMSection(TCollection* Collection);

  void Assign(const TPersistent* Source) override;
  AnsiString GetNamePath() const;

  // The trimmed name; raises 511 (a character outside the allowed set) or 512
  // (a leading digit) with the name as text.
  static AnsiString ValidateName(const AnsiString& Name);

  void SetName(const AnsiString& N);
  const AnsiString& GetTitle() const { return title_; }
  void SetTitle(const AnsiString& T);
  TMAlignment GetAlignment() const { return alignment_; }
  void SetAlignment(TMAlignment A);
  TMAlignment GetTitleAlignment() const { return titleAlignment_; }
  void SetTitleAlignment(TMAlignment A);
  int GetFirstImageIndex() const { return firstImageIndex_; }
  void SetFirstImageIndex(int I) { if (SetChanged(firstImageIndex_, I)) Changed(false); }
  int GetSecondImageIndex() const { return secondImageIndex_; }
  void SetSecondImageIndex(int I) { if (SetChanged(secondImageIndex_, I)) Changed(false); }
  bool GetAllowClick() const { return allowClick_; }
  void SetAllowClick(bool B) { if (SetChanged(allowClick_, B)) Changed(false); }
  bool GetOwnerDraw() const { return ownerDraw_; }
  void SetOwnerDraw(bool B) { if (SetChanged(ownerDraw_, B)) Changed(false); }
  int GetMinSize() const { return minSize_; }
  void SetMinSize(int M);
  int GetMaxSize() const { return maxSize_; }
  void SetMaxSize(int M);
  int GetSize() const { return size_; }
  void SetSize(int S);
  // Free value for the owner; no notification.
  int Param = 0;
  bool GetActive() const { return active_; }
  void SetActive(bool B) { if (SetChanged(active_, B)) Changed(true); }

  // 0 when inactive; Size without a master; else the master's real size.
  int GetRealSize() const;
  TCollection* GetSections() const { return GetCollection(); }
  TMMaster* GetMaster() const;

private:
  AnsiString title_;
  TMAlignment alignment_ = maLeftTop;
  TMAlignment titleAlignment_ = maLeftTop;
  int firstImageIndex_ = -1;
  int secondImageIndex_ = -1;
  bool allowClick_ = true;
  bool ownerDraw_ = false;
  int minSize_ = 0;
  int maxSize_ = 10000;
  int size_ = 50;
  bool active_ = true;
};

// The sections of one master, which hears of every change.
class TMSections : public TOwnedItems<TMSection, TMMaster> {
public:
  using TOwnedItems::TOwnedItems;

  TMSection* GetSections(int Index) const;  // 515 out of range
  void SetSections(int Index, TMSection* Value);
  TMSection* operator[](int Index) const { return GetSections(Index); }
  TMSection* Find(const AnsiString& Name) const;
  TMSection* ByName(const AnsiString& Name) const;  // 516 when missing
  TMSection* Add();
  TMMaster* GetMaster() const { return owner_; }
  AnsiString GetNamePath() const;

protected:
  void Update(TCollectionItem* Item) override;
};

// The abstract master: sections, slaves, scrolling.
class TMMaster : public TWinControl {
public:
  explicit TMMaster(TComponent* Owner);
  ~TMMaster() override;
  // Run by the concrete class at the end of its constructor and at the
  // start of its destructor, so the overrides take part.
  virtual void AfterConstruction();
  virtual void BeforeDestruction();

  int GetActiveSectionCount() const;
  int GetActiveSectionIndexes(int N) const;
  int GetActiveIndexOfSection(int Index) const;
  TMSection* GetActiveSections(int N) const;  // 515 beyond the active ones
  int GetFirstVisibleActiveSection() const;
  void SetFirstVisibleActiveSection(int N);
  TMSection* FindSection(const AnsiString& Name) const;
  TMSection* SectionByName(const AnsiString& Name) const;

  // Where the sections begin and the length they may fill, along the axis.
  virtual int GetBeginPos() const = 0;
  virtual int GetFullSize() const = 0;
  int GetSectionPositions(int Index) const;
  TMSection* PositionToSection(int X) const;
  int GetMaxSize() const;
  int GetFirstVisibleSection() const;
  virtual void SetFirstVisibleSection(int S);
  int GetMaxFirstVisibleSection() const;
  int GetLastVisibleSection() const;
  int GetRealSectionSize(int Index) const;
  bool IsIndexOfLastVisibleSection(int Index) const;

  bool GetFloatingTitles() const { return floatingTitles_; }
  void SetFloatingTitles(bool B);
  bool GetLastSectionAdjust() const { return lastSectionAdjust_; }
  void SetLastSectionAdjust(bool B) { if (SetChanged(lastSectionAdjust_, B)) SectionChanged(-1); }
  bool GetDragReorder() const { return dragReorder_; }
  void SetDragReorder(bool B) { if (SetChanged(dragReorder_, B)) SectionChanged(-1); }
  bool GetFullDrag() const { return fullDrag_; }
  void SetFullDrag(bool B) { if (SetChanged(fullDrag_, B)) SectionChanged(-1); }
  bool GetFlat() const { return flat_; }
  void SetFlat(bool B) { if (SetChanged(flat_, B)) SectionChanged(-1); }
  TCustomImageList* GetImages() const { return images_; }
  void SetImages(TCustomImageList* Value) { if (SetChanged(images_, Value)) SectionChanged(-1); }
  TWinControl* GetFocusControl() const { return focusControl_; }
  void SetFocusControl(TWinControl* C);

  TMSections* GetSections() const { return sections_; }
  void SetSections(TMSections* Value);

  int GetSlaveControlCount() const;
  TWinControl* GetSlaveControls(int N) const;

  void SectionChanged(int Index);
  void SizeChanged() { SectionChanged(-1); }
  void UpdateSlaves(int Index);
  void ScrollSlaves();
  void FreeAllSlaves();

  // The first visible section changed.
  TNotifyEvent OnSectionScroll;
  // The visible header fires these (see Umheader).
  TMDrawSectionEvent OnDrawSection;
  TMSectionClickEvent OnSectionClick;
  TMSectionDragEvent OnSectionDrag;
  TNotifyEvent OnSectionEndDrag;
  TMSectionTrackEvent OnSectionTrack;
  TMSectionNotifyEvent OnSectionResize;

protected:
  virtual bool ChainedMasterDiffers(TMMaster* Master) const;
  virtual void AdjustToChainedMaster(TMMaster* Master);
  virtual void AdjustChainedMasterSection(TMMaster* Master, int Index);
  virtual void LocalSlaveNotify(TMSlave* Slave, TMSlaveNotification What, int Index) = 0;
  virtual void LocalSlaveGetSize(TMSlave* Slave, int& Width, int& Height);
  virtual void UpdateSlave(TMSlave* Slave, int Index) = 0;
  virtual void ScrollSlave(TMSlave* Slave) = 0;
  virtual void FreeSlave(TMSlave* Slave) = 0;
  virtual void GetSlaveSize(TMSlave* Slave, int& Size) const = 0;
  virtual void DoSectionResize(int Index, int NewSize);
  virtual void RedrawSection(int Index) = 0;

  // The link through which this master follows another one (null once gone).
  TMSlave* OwnSlave() const { return ownSlave_; }

private:
  friend class TMSlave;
  int SectionWidth(int Index, int Max) const;  // w(k)
  int RealSectionSize(int Index, int Max, int First) const;
  int MaxFirstVisible(int Max) const;
  int FirstVisible(int Max) const;
  int LastVisible(int Max, int First) const;
  int SectionPosition(int Index, int Max, int First) const;

  TMSlave* ownSlave_ = nullptr;
  bool lastSectionAdjust_ = true;
  bool floatingTitles_ = false;
  int firstVisibleSection_ = 0;
  TMSections* sections_ = nullptr;
  TList slaves_;
  TCustomImageList* images_ = nullptr;
  TWinControl* focusControl_ = nullptr;
  bool dragReorder_ = false;
  bool fullDrag_ = false;
  bool flat_ = false;
  bool ready_ = false;
  bool beforeDestructionDone_ = false;
  bool destroying_ = false;
};

// What a header and a leader do alike along their axis; Self is the one of
// them (its axis: the slaves' link to it, its notifications, the slave's size
// along it, are described where both are built).
template <class Self>
class TMAxisMaster : public TMMaster {
public:
  explicit TMAxisMaster(TComponent* Owner) : TMMaster(Owner) {}

  void SetFirstVisibleSection(int S) override;

protected:
  // The master this one is chained to, or null.
  Self* Chained() const;
  // Chains this master to Value (null: to none); chaining drops its own slaves.
  void SetChained(Self* Value);

  void LocalSlaveNotify(TMSlave* Slave, TMSlaveNotification What, int Index) override;
  void UpdateSlave(TMSlave* Slave, int Index) override;
  void ScrollSlave(TMSlave* Slave) override;
  void FreeSlave(TMSlave* Slave) override;
  void GetSlaveSize(TMSlave* Slave, int& Size) const override;
  void DoSectionResize(int Index, int NewSize) override;

private:
  const Self* self() const { return static_cast<const Self*>(this); }
};

// A master along the horizontal axis: the columns of grids.
class TMCustomHeader : public TMAxisMaster<TMCustomHeader> {
public:
  explicit TMCustomHeader(TComponent* Owner);

  bool GetAutoHeight() const { return autoHeight_; }
  void SetAutoHeight(bool B) { if (SetChanged(autoHeight_, B)) SectionChanged(-1); }
  // The header this one is chained to, or null.
  TMCustomHeader* GetHeader() const { return Chained(); }
  void SetHeader(TMCustomHeader* Value) { SetChained(Value); }

private:
  bool autoHeight_ = true;
};

// A master along the vertical axis: row bands.
class TMCustomLeader : public TMAxisMaster<TMCustomLeader> {
public:
  explicit TMCustomLeader(TComponent* Owner);

  TMCustomLeader* GetLeader() const { return Chained(); }
  void SetLeader(TMCustomLeader* Value) { SetChained(Value); }
};

// Both axes are built once, in the library.
extern template class TMAxisMaster<TMCustomHeader>;
extern template class TMAxisMaster<TMCustomLeader>;

// The link of one control to a header and/or a leader. Created and owned by
// the control it serves.
class TMSlave : public TComponent {
public:
  TMSlave(TComponent* Owner, TWinControl* Control);
  ~TMSlave() override;

  TWinControl* GetControl() const { return control_; }
  TMCustomHeader* GetHeader() const { return header_; }
  void SetHeader(TMCustomHeader* H);
  TMCustomLeader* GetLeader() const { return leader_; }
  void SetLeader(TMCustomLeader* L);
  // The screen's size, or what OnGetSize answers for a showing control.
  void GetSize(int& Width, int& Height);
  // Tells the header and the leader to re-lay out.
  void SizeChanged();

  TMSlaveNotifyEvent OnNotify;
  TMSlaveGetSizeEvent OnGetSize;

private:
  friend class TMMaster;
  // Leaves the master in current (telling detached) and joins next (telling attached).
  template <class Master>
  void SwitchMaster(Master*& current, Master* next, TMSlaveNotification detached, TMSlaveNotification attached);

  TWinControl* control_;
  bool inGetSize_ = false;
  TMCustomHeader* header_ = nullptr;
  TMCustomLeader* leader_ = nullptr;
};
