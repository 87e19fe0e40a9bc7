/*
 * Keeps the sections of a header or leader, works out which are visible and how large, and passes
 * changes to linked controls. A section's setter adjusts its value and calls Changed, which
 * arrives through TMSections::Update at SectionChanged; that corrects the scroll position, redraws
 * and notifies the slaves. A master can follow another through a slave link of its own: the
 * followed master's notifications come in by LocalSlaveNotify, while scrolling and resizing go
 * back by direct calls. SectionChanged does nothing before AfterConstruction or once destroying_
 * is set, because it needs the concrete class's overrides.
 */
#include "controls/Msection.h"

#include "controls/Mctlname.h"
#include "controls/Mctrlerr.h"
#include "controls/Mnamcoll.h"
#include "qx7tools/Mexcept.h"
#include "vcl/core/Finally.h"
#include "vcl/core/Props.h"
#include "vcl/ui/Forms.h"

#include <algorithm>

namespace {

constexpr TMNameErrors kSectionNameErrors{511, 512};
// Upper bound for a section's maximum size; Assign also uses it to open the range before copying
// limits.
constexpr int kMaxSectionSize = 10000;

// Closes a collection's update bracket also when the bracketed work raises.
class UpdateBracket {
public:
  explicit UpdateBracket(TCollection* c) : c_(c) {
    if (c_) c_->BeginUpdate();
  }
  ~UpdateBracket() {
    if (c_) c_->EndUpdate();
  }
  // A copy would call EndUpdate a second time for one BeginUpdate.
  UpdateBracket(const UpdateBracket&) = delete;
  UpdateBracket& operator=(const UpdateBracket&) = delete;

private:
  TCollection* c_;
};


}  // namespace

// ================================================================ TMSection

TMSection::TMSection(TCollection* Collection) : TMNamedItem(nullptr) {
  // Joins the collection only once its fields are set: joining reports a change.
  SetCollection(Collection);
}

AnsiString TMSection::ValidateName(const AnsiString& Name) { return MValidateName(Name, kSectionNameErrors); }

void TMSection::SetName(const AnsiString& N) {
  AnsiString v;
  if (!MNewName(this, N, 513, v)) return;
  // Compares the title with the old name, so this must run before name_ is replaced. The title is
  // written directly, which leaves a single Changed for both fields.
  if (MCaptionFollowsName(title_, name_)) title_ = v;
  name_ = v;
  Changed(false);
}

void TMSection::SetTitle(const AnsiString& T) {
  if (!SetChanged(title_, T)) return;
  MNameAfterCaption(*this, T);
  Changed(false);
}

// While the master's titles do not float, the two alignments move together. The partner field is
// written directly, since calling its setter would come back here and report twice. Without a
// master the two stay independent.
void TMSection::SetAlignment(TMAlignment A) {
  if (!SetChanged(alignment_, A)) return;
  if (TMMaster* m = GetMaster(); m && !m->GetFloatingTitles()) titleAlignment_ = A;
  Changed(false);
}

void TMSection::SetTitleAlignment(TMAlignment A) {
  if (!SetChanged(titleAlignment_, A)) return;
  if (TMMaster* m = GetMaster(); m && !m->GetFloatingTitles()) alignment_ = A;
  Changed(false);
}

// Clamps into minSize_..maxSize_; with limits 20 and 100, a request for 5 gives 20 and one for 300
// gives 100. The change is reported for all sections because those after this one move too.
void TMSection::SetSize(int S) {
  if (SetChanged(size_, std::min(std::max(S, minSize_), maxSize_))) Changed(true);
}

// Keeps 0 <= minSize_ <= maxSize_ and lifts the size when it falls below the new minimum. With
// size 50, a minimum of 80 makes the size 80 and reports a change of all sections; a minimum of 30
// leaves the size and reports this section alone.
void TMSection::SetMinSize(int M) {
  M = std::min(std::max(M, 0), maxSize_);
  if (!SetChanged(minSize_, M)) return;
  if (size_ < M) {
    size_ = M;
    Changed(true);
  } else {
    Changed(false);
  }
}

// Mirror of SetMinSize: a maximum below the minimum is raised to it, so with a minimum of 80 a
// request for 60 stores 80. A larger size is cut down to the new maximum.
void TMSection::SetMaxSize(int M) {
  M = std::max(std::min(M, kMaxSectionSize), minSize_);
  if (!SetChanged(maxSize_, M)) return;
  if (size_ > M) {
    size_ = M;
    Changed(true);
  } else {
    Changed(false);
  }
}

int TMSection::GetRealSize() const {
  if (!active_) return 0;
  TMMaster* m = GetMaster();
  if (!m) return size_;
  return m->GetRealSectionSize(GetIndex());
}

// The cast gives null both for a section without a collection and for one in another kind of
// collection; callers must expect a null master.
TMMaster* TMSection::GetMaster() const {
  auto* c = dynamic_cast<TMSections*>(GetCollection());
  return c ? c->GetMaster() : nullptr;
}

// For a master named Header1 this gives Header1.Sections.Price for a section named Price, or
// Header1.Sections[2] for an unnamed one at index 2.
AnsiString TMSection::GetNamePath() const {
  auto* c = dynamic_cast<TMSections*>(GetCollection());
  if (!c) return ClassName();
  if (!name_.empty()) return c->GetNamePath() + "." + name_;
  return c->GetNamePath() + "[" + IntToStr(GetIndex()) + "]";
}

void TMSection::Assign(const TPersistent* Source) {
  const auto* s = MSameKind<TMSection>(Source, "TMSection");
  if (!s) return TCollectionItem::Assign(Source);
  // Holds the setters' reports back until the end, so the master lays out once, with the values
  // all in place.
  UpdateBracket bracket(GetCollection());
  MTakeNameOrNone(*this, s->name_);
  SetTitle(s->title_);
  SetAlignment(s->alignment_);
  SetTitleAlignment(s->titleAlignment_);
  SetFirstImageIndex(s->firstImageIndex_);
  SetSecondImageIndex(s->secondImageIndex_);
  SetAllowClick(s->allowClick_);
  SetOwnerDraw(s->ownerDraw_);
  // The limits clamp each other, so the maximum is opened first. Copying 60..90, size 70, onto
  // 0..40, size 30: the maximum becomes 10000, the minimum 60 lifts the size to 60, the maximum
  // becomes 90 and the size 70. Without this step the minimum would stop at 40.
  SetMaxSize(kMaxSectionSize);
  SetMinSize(s->minSize_);
  SetMaxSize(s->maxSize_);
  SetSize(s->size_);
  Param = s->Param;
  SetActive(s->active_);
}

// =============================================================== TMSections

TMSection* TMSections::GetSections(int Index) const { return MItemAt<TMSection>(*this, Index, 515); }

// Copies Value's properties into the section at Index; the section object stays and Value remains
// the caller's.
void TMSections::SetSections(int Index, TMSection* Value) { GetSections(Index)->Assign(Value); }

TMSection* TMSections::Find(const AnsiString& Name) const { return MFindNamed<TMSection>(*this, Name); }

TMSection* TMSections::ByName(const AnsiString& Name) const { return MNamedOrRaise<TMSection>(*this, Name, 516); }

TMSection* TMSections::Add() { return MAddItem<TMSection>(*this, 514); }

AnsiString TMSections::GetNamePath() const {
  if (owner_ && !owner_->GetName().empty()) return owner_->GetName() + ".Sections";
  return "Sections";
}

// A null Item means the collection as a whole changed, which the master knows as index -1.
void TMSections::Update(TCollectionItem* Item) {
  if (owner_) owner_->SectionChanged(Item ? Item->GetIndex() : -1);
}

// ================================================================= TMMaster

TMMaster::TMMaster(TComponent* Owner) : TWinControl(Owner) {
  sections_ = new TMSections(this);
  sections_->Clear();
  // The link by which this master follows another one, with itself as the served control. Its two
  // callbacks lead to virtual methods, so concrete classes decide how to react.
  ownSlave_ = new TMSlave(this, this);
  ownSlave_->OnNotify = [this](TMSlave* s, TMSlaveNotification w, int i) { LocalSlaveNotify(s, w, i); };
  ownSlave_->OnGetSize = [this](TMSlave* s, int& w, int& h) { LocalSlaveGetSize(s, w, h); };
}

TMMaster::~TMMaster() {
  // Makes the SizeChanged calls caused by the detaching below return at once; they would otherwise
  // reach pure virtual methods.
  destroying_ = true;
  if (ownSlave_) {
    TMSlave* own = ownSlave_;
    // Cleared before the delete, so nothing that runs during the link's destruction finds it
    // through OwnSlave.
    ownSlave_ = nullptr;
    delete own;
  }
  // Detaches what BeforeDestruction did not; the overrides are gone by now.
  while (slaves_.GetCount() > 0) {
    // Setting the link's master to null takes it out of slaves_, so the list shrinks with each
    // pass. An entry that points to this master on neither side is removed directly.
    auto* link = static_cast<TMSlave*>(slaves_.First());
    if (link->header_ && static_cast<TMMaster*>(link->header_) == this)
      link->SetHeader(nullptr);
    else if (link->leader_ && static_cast<TMMaster*>(link->leader_) == this)
      link->SetLeader(nullptr);
    else
      slaves_.Remove(link);
  }
  delete sections_;
  sections_ = nullptr;
}

void TMMaster::AfterConstruction() {
  // Changes made during construction were ignored up to here; the SectionChanged call that follows
  // stands in for them.
  ready_ = true;
  SectionChanged(-1);
}

void TMMaster::BeforeDestruction() {
  if (beforeDestructionDone_) return;
  beforeDestructionDone_ = true;
  // The callbacks are dropped before the link goes, so its detaching is not reported to a master
  // that is being torn down.
  if (ownSlave_) {
    ownSlave_->OnNotify = nullptr;
    ownSlave_->OnGetSize = nullptr;
    TMSlave* own = ownSlave_;
    ownSlave_ = nullptr;
    delete own;
  }
  // Slaves are detached while FreeSlave can still be dispatched to the concrete class. destroying_
  // is set last, after which SectionChanged stays silent for the base destructors.
  FreeAllSlaves();
  sections_->Clear();
  destroying_ = true;
}

// --------------------------------------------------------- active sections

int TMMaster::GetActiveSectionCount() const {
  int n = 0;
  for (int i = 0; i < sections_->GetCount(); ++i)
    if (sections_->GetSections(i)->GetActive()) ++n;
  return n;
}

// Maps a position among the active sections to a collection index. N is counted down on active
// sections only, as the && skips it for the others: with active, inactive, active, N = 1 gives 2
// and N = 2 gives -1.
int TMMaster::GetActiveSectionIndexes(int N) const {
  if (N < 0) return -1;
  for (int i = 0; i < sections_->GetCount(); ++i)
    if (sections_->GetSections(i)->GetActive() && N-- == 0) return i;
  return -1;
}

// Inverse of GetActiveSectionIndexes: with active, inactive, active, index 2 gives 1, while index
// 1 gives -1 because that section is inactive.
int TMMaster::GetActiveIndexOfSection(int Index) const {
  if (Index < 0 || Index >= sections_->GetCount() || !sections_->GetSections(Index)->GetActive()) return -1;
  int n = 0;
  for (int i = 0; i < Index; ++i)
    if (sections_->GetSections(i)->GetActive()) ++n;
  return n;
}

TMSection* TMMaster::GetActiveSections(int N) const { return sections_->GetSections(GetActiveSectionIndexes(N)); }

int TMMaster::GetFirstVisibleActiveSection() const {
  int f = GetFirstVisibleSection();
  int n = 0;
  for (int i = 0; i < f && i < sections_->GetCount(); ++i)
    if (sections_->GetSections(i)->GetActive()) ++n;
  return n;
}

// An N without a matching active section becomes -1, which SetFirstVisibleSection clamps to 0.
void TMMaster::SetFirstVisibleActiveSection(int N) { SetFirstVisibleSection(GetActiveSectionIndexes(N)); }

TMSection* TMMaster::FindSection(const AnsiString& Name) const { return sections_->Find(Name); }

TMSection* TMMaster::SectionByName(const AnsiString& Name) const { return sections_->ByName(Name); }

// ------------------------------------------------ visible extent and scroll

int TMMaster::GetMaxSize() const {
  int m = GetFullSize();
  for (int i = 0; i < slaves_.GetCount(); ++i) {
    int s = 0;
    GetSlaveSize(static_cast<TMSlave*>(slaves_.Get(i)), s);
    m = std::min(m, s);
  }
  return m;
}

// The width used for scrolling: nothing for an inactive section, and no more than the extent for
// one that is wider, so a single section can always fit.
int TMMaster::SectionWidth(int Index, int Max) const {
  TMSection* s = sections_->GetSections(Index);
  return s->GetActive() ? std::min(Max, s->GetSize()) : 0;
}

// The furthest scroll position that still fills the extent, found by adding widths from the end.
// Four sections of 100 in 250: the sums 100, 200, 300 stop at index 1, so the answer is 2. If all
// fit, it is the first active section. The result is 0 without sections and -1 when none of them
// is active.
int TMMaster::MaxFirstVisible(int Max) const {
  int count = sections_->GetCount();
  if (count == 0) return 0;
  int sum = 0;
  int k = count - 1;
  for (; k >= 0; --k) {
    sum += SectionWidth(k, Max);
    if (sum > Max) break;
  }
  for (int j = k + 1; j < count; ++j)
    if (sections_->GetSections(j)->GetActive()) return j;
  return k;
}

// Limits the stored index on reading, because sizes may have changed since it was set: stored 3
// with a maximum of 2 reads as 2.
int TMMaster::FirstVisible(int Max) const {
  int max = MaxFirstVisible(Max);
  if (firstVisibleSection_ > max) return max;
  if (firstVisibleSection_ < 0) return 0;
  return firstVisibleSection_;
}

// A section cut off by the edge still counts as visible: three of 100 in an extent of 250 give
// sums 100, 200, 300 and index 2. The final section is the answer when nothing before it fills the
// extent, so it is not measured. An empty collection gives -1.
int TMMaster::LastVisible(int Max, int First) const {
  int count = sections_->GetCount();
  int sum = 0;
  for (int k = std::max(First, 0); k < count - 1; ++k) {
    sum += SectionWidth(k, Max);
    if (sum >= Max) return k;
  }
  return count - 1;
}

int TMMaster::RealSectionSize(int Index, int Max, int First) const {
  if (Index < 0 || Index >= sections_->GetCount()) return 0;
  TMSection* s = sections_->GetSections(Index);
  if (!s->GetActive()) return 0;
  int a = std::min(s->GetSize(), Max);
  // The last active section takes up the space left over. With sizes 100 and 50 in an extent of
  // 400, scrolled to the start, the second gets 400 - 100 = 300. The max keeps it from dropping
  // below its own size when less space is left.
  if (lastSectionAdjust_ && IsIndexOfLastVisibleSection(Index)) {
    int r = Max;
    for (int k = std::max(First, 0); k < Index; ++k) r -= SectionWidth(k, Max);
    return std::max(a, r);
  }
  return a;
}

// Offset from the first visible section, negative for sections scrolled out before it. With sizes
// 100, 80, 60 and First = 1, index 0 gives -100, index 1 gives 0 and index 2 gives 80. Indexes out
// of range are clamped to the nearest section.
int TMMaster::SectionPosition(int Index, int Max, int First) const {
  int count = sections_->GetCount();
  if (count == 0) return 0;
  int i = std::clamp(Index, 0, count - 1);
  int f = std::clamp(First, 0, count - 1);
  int pos = 0;
  if (f <= i) {
    for (int k = f; k < i; ++k) pos += RealSectionSize(k, Max, First);
  } else {
    for (int k = i; k < f; ++k) pos -= RealSectionSize(k, Max, First);
  }
  return pos;
}

int TMMaster::GetMaxFirstVisibleSection() const { return MaxFirstVisible(GetMaxSize()); }

int TMMaster::GetFirstVisibleSection() const { return FirstVisible(GetMaxSize()); }

int TMMaster::GetLastVisibleSection() const {
  // The extent is fetched once and handed to both helpers, so they work with the same value and
  // the slaves are not asked again.
  int m = GetMaxSize();
  return LastVisible(m, FirstVisible(m));
}

int TMMaster::GetRealSectionSize(int Index) const {
  int m = GetMaxSize();
  return RealSectionSize(Index, m, FirstVisible(m));
}

// Depends on the active flags alone, not on scrolling: true for the active section that has no
// active one after it.
bool TMMaster::IsIndexOfLastVisibleSection(int Index) const {
  int count = sections_->GetCount();
  if (Index < 0 || Index >= count || !sections_->GetSections(Index)->GetActive()) return false;
  for (int k = Index + 1; k < count; ++k)
    if (sections_->GetSections(k)->GetActive()) return false;
  return true;
}

int TMMaster::GetSectionPositions(int Index) const {
  int m = GetMaxSize();
  return SectionPosition(Index, m, FirstVisible(m));
}

// X is measured from the start of the first visible section, as in SectionPosition. A margin of 4
// at both edges belongs to no section: one at 100 with size 80 is hit from 104 to 176, and one
// narrower than 8 cannot be hit.
TMSection* TMMaster::PositionToSection(int X) const {
  if (X < 0) return nullptr;
  int m = GetMaxSize();
  int first = FirstVisible(m);
  if (first < 0) return nullptr;
  int last = LastVisible(m, first);
  for (int b = first; b <= last && b < sections_->GetCount(); ++b) {
    int left = SectionPosition(b, m, first);
    if (left + 4 <= X && X <= left + RealSectionSize(b, m, first) - 4) return sections_->GetSections(b);
  }
  return nullptr;
}

void TMMaster::SetFirstVisibleSection(int S) {
  // The outer max comes last so that a maximum of -1, meaning no active section, still yields 0.
  S = std::max(std::min(S, GetMaxFirstVisibleSection()), 0);
  if (S == GetFirstVisibleSection()) {
    // The stored index may lie beyond the limit that reading applies, so it is brought in line
    // even though nothing visible moves and no event is due.
    firstVisibleSection_ = S;
    return;
  }
  firstVisibleSection_ = S;
  if (OnSectionScroll) OnSectionScroll(this);
  if (!ready_ || destroying_) return;
  RedrawSection(-1);
  ScrollSlaves();
}

// -------------------------------------------------------------- properties

void TMMaster::SetFloatingTitles(bool B) {
  if (!SetChanged(floatingTitles_, B)) return;
  // Floating titles may differ from their sections; only turning the option off has to bring them
  // back together. The bracket below merges the resulting reports into one.
  if (B) return;
  UpdateBracket bracket(sections_);
  for (int i = 0; i < sections_->GetCount(); ++i) {
    TMSection* s = sections_->GetSections(i);
    s->SetTitleAlignment(s->GetAlignment());
  }
}

void TMMaster::SetFocusControl(TWinControl* C) {
  if (C != this) focusControl_ = C;
}

void TMMaster::SetSections(TMSections* Value) { sections_->Assign(Value); }

int TMMaster::GetSlaveControlCount() const { return slaves_.GetCount(); }

TWinControl* TMMaster::GetSlaveControls(int N) const { return static_cast<TMSlave*>(slaves_.Get(N))->GetControl(); }

// ------------------------------------------------------- change propagation

void TMMaster::SectionChanged(int Index) {
  if (!ready_ || destroying_) return;
  // A change of size or activity can make the stored position unreachable. It is corrected before
  // the event, the redraw and the slaves' notifications, so all of them see the new position.
  int f = GetFirstVisibleSection();
  if (f != firstVisibleSection_) {
    firstVisibleSection_ = f;
    if (OnSectionScroll) OnSectionScroll(this);
  }
  RedrawSection(Index);
  UpdateSlaves(Index);
}

void TMMaster::UpdateSlaves(int Index) {
  for (int i = 0; i < slaves_.GetCount(); ++i) UpdateSlave(static_cast<TMSlave*>(slaves_.Get(i)), Index);
}

void TMMaster::ScrollSlaves() {
  for (int i = 0; i < slaves_.GetCount(); ++i) ScrollSlave(static_cast<TMSlave*>(slaves_.Get(i)));
}

// Takes the first entry each time because FreeSlave removes it from the list. If the link is still
// first afterwards it is taken out here, which keeps the loop from spinning.
void TMMaster::FreeAllSlaves() {
  while (slaves_.GetCount() > 0) {
    auto* link = static_cast<TMSlave*>(slaves_.First());
    FreeSlave(link);
    if (slaves_.GetCount() > 0 && slaves_.First() == link) slaves_.Remove(link);
  }
}

// ------------------------------------------------------------ chained masters

bool TMMaster::ChainedMasterDiffers(TMMaster* Master) const {
  TMSections* other = Master->GetSections();
  if (other->GetCount() != sections_->GetCount()) return true;
  for (int i = 0; i < sections_->GetCount(); ++i) {
    TMSection* a = sections_->GetSections(i);
    TMSection* b = other->GetSections(i);
    if (a->GetName() != b->GetName() || a->GetTitle() != b->GetTitle() || a->GetAlignment() != b->GetAlignment() ||
        a->GetTitleAlignment() != b->GetTitleAlignment() || a->GetFirstImageIndex() != b->GetFirstImageIndex() ||
        a->GetSecondImageIndex() != b->GetSecondImageIndex() || a->GetAllowClick() != b->GetAllowClick() ||
        a->GetOwnerDraw() != b->GetOwnerDraw() || a->GetMinSize() != b->GetMinSize() ||
        a->GetMaxSize() != b->GetMaxSize() || a->GetSize() != b->GetSize() || a->Param != b->Param ||
        a->GetActive() != b->GetActive())
      return true;
  }
  return false;
}

void TMMaster::AdjustToChainedMaster(TMMaster* Master) { sections_->Assign(Master->GetSections()); }

// Pushes this master's state to the one it follows: a negative index copies all sections, any
// other passes on that section's size alone.
void TMMaster::AdjustChainedMasterSection(TMMaster* Master, int Index) {
  TMSections* other = Master->GetSections();
  if (Index >= sections_->GetCount() || Index >= other->GetCount()) return;
  if (Index < 0)
    other->Assign(sections_);
  else
    other->GetSections(Index)->SetSize(sections_->GetSections(Index)->GetSize());
}

void TMMaster::LocalSlaveGetSize(TMSlave*, int& Width, int& Height) {
  Width = GetWidth();
  Height = GetHeight();
}

void TMMaster::DoSectionResize(int Index, int NewSize) {
  if (Index < 0 || Index >= sections_->GetCount()) return;
  TMSection* s = sections_->GetSections(Index);
  s->SetSize(NewSize);
  // Fires after SetSize, so the handler reads the clamped size, and fires even if the size stayed
  // the same.
  if (OnSectionResize) OnSectionResize(this, s);
}

// ============================================================= TMAxisMaster

namespace {
// An axis of masters: the slaves' link to its master, its notifications, and
// whether a slave's width (else its height) is its size along the axis.
template <class Self>
struct TMAxis {
  Self* (TMSlave::*link)() const;
  void (TMSlave::*setLink)(Self*);
  TMSlaveNotification attached, scrolled, changed;
  bool alongWidth;
};

const TMAxis<TMCustomHeader> kHeaderAxis{&TMSlave::GetHeader, &TMSlave::SetHeader, msnHeaderAttached,
                                         msnHeaderScrolled, msnHeaderChanged, true};
const TMAxis<TMCustomLeader> kLeaderAxis{&TMSlave::GetLeader, &TMSlave::SetLeader, msnLeaderAttached,
                                         msnLeaderScrolled, msnLeaderChanged, false};

// The argument serves only to pick the overload by type; its value is not used.
const TMAxis<TMCustomHeader>& AxisOf(const TMCustomHeader*) { return kHeaderAxis; }
const TMAxis<TMCustomLeader>& AxisOf(const TMCustomLeader*) { return kLeaderAxis; }
}  // namespace

template <class Self>
Self* TMAxisMaster<Self>::Chained() const {
  return OwnSlave() ? (OwnSlave()->*AxisOf(self()).link)() : nullptr;
}

// Own slaves go first because a chained master takes none, which keeps chains one level deep. A
// master cannot be chained to itself.
template <class Self>
void TMAxisMaster<Self>::SetChained(Self* Value) {
  if (Value == self() || !OwnSlave()) return;
  if (Value) FreeAllSlaves();
  (OwnSlave()->*AxisOf(self()).setLink)(Value);
}

// The followed master moves first. Its scroll notification re-enters here through
// LocalSlaveNotify, but by then it already stands at S and returns quietly, so the recursion ends;
// the outer call then finds this master in place as well.
template <class Self>
void TMAxisMaster<Self>::SetFirstVisibleSection(int S) {
  if (Self* g = Chained()) {
    S = std::min(std::max(S, 0), g->GetMaxFirstVisibleSection());
    g->SetFirstVisibleSection(S);
  }
  TMMaster::SetFirstVisibleSection(S);
}

template <class Self>
void TMAxisMaster<Self>::LocalSlaveNotify(TMSlave*, TMSlaveNotification What, int Index) {
  Self* g = Chained();
  if (!g) return;
  const TMAxis<Self>& axis = AxisOf(self());
  if (What == axis.scrolled) {
    SetFirstVisibleSection(g->GetFirstVisibleSection());
  } else if (What == axis.attached) {
    SetBounds(GetLeft(), GetTop(), GetWidth(), GetHeight());
  } else if (What == axis.changed) {
    // A change of one section that this master already matches needs no copying. Index -1 skips
    // the comparison and copies the sections.
    if (Index >= 0 && !ChainedMasterDiffers(g)) return;
    AdjustToChainedMaster(g);
  }
}

template <class Self>
void TMAxisMaster<Self>::UpdateSlave(TMSlave* Slave, int Index) {
  const TMAxis<Self>& axis = AxisOf(self());
  if ((Slave->*axis.link)() == self() && Slave->OnNotify) Slave->OnNotify(Slave, axis.changed, Index);
}

template <class Self>
void TMAxisMaster<Self>::ScrollSlave(TMSlave* Slave) {
  const TMAxis<Self>& axis = AxisOf(self());
  if ((Slave->*axis.link)() == self() && Slave->OnNotify) Slave->OnNotify(Slave, axis.scrolled, -1);
}

// Detaches the link without deleting it; the object stays with its owner.
template <class Self>
void TMAxisMaster<Self>::FreeSlave(TMSlave* Slave) {
  (Slave->*AxisOf(self()).setLink)(nullptr);
}

template <class Self>
void TMAxisMaster<Self>::GetSlaveSize(TMSlave* Slave, int& Size) const {
  Size = 0;
  const TMAxis<Self>& axis = AxisOf(self());
  if ((Slave->*axis.link)() != self()) return;
  int w = 0, h = 0;
  Slave->GetSize(w, h);
  Size = axis.alongWidth ? w : h;
}

// The base call comes first so that the followed master receives the size after clamping, not the
// one requested.
template <class Self>
void TMAxisMaster<Self>::DoSectionResize(int Index, int NewSize) {
  TMMaster::DoSectionResize(Index, NewSize);
  if (Self* g = Chained()) AdjustChainedMasterSection(g, Index);
}

// =========================================================== TMCustomHeader

TMCustomHeader::TMCustomHeader(TComponent* Owner) : TMAxisMaster(Owner) { autoHeight_ = true; }

// The member templates are defined in this file, so other units rely on this instantiation, which
// the header declares extern.
template class TMAxisMaster<TMCustomHeader>;

// =========================================================== TMCustomLeader

TMCustomLeader::TMCustomLeader(TComponent* Owner) : TMAxisMaster(Owner) {}

template class TMAxisMaster<TMCustomLeader>;

// ================================================================== TMSlave

TMSlave::TMSlave(TComponent* Owner, TWinControl* Control) : TComponent(Owner), control_(Control) {}

// Callbacks are cleared first so the served control hears nothing while the link dies. Leaving
// both masters takes the link out of their lists, which would otherwise keep a dangling pointer.
TMSlave::~TMSlave() {
  OnNotify = nullptr;
  OnGetSize = nullptr;
  SetHeader(nullptr);
  SetLeader(nullptr);
  control_ = nullptr;
}

template <class Master>
void TMSlave::SwitchMaster(Master*& current, Master* next, TMSlaveNotification detached,
                           TMSlaveNotification attached) {
  if (Master* old = current) {
    // Sent while current still names the old master, so the handler can look it up.
    if (OnNotify) OnNotify(this, detached, -1);
    while (static_cast<TMMaster*>(old)->slaves_.Remove(this) >= 0) {
    }
    current = nullptr;
    // The old master lays out again only after the link has left, since its extent may grow
    // without this slave.
    old->SizeChanged();
  }
  current = next;
  if (next) {
    static_cast<TMMaster*>(next)->slaves_.Add(this);
    if (OnNotify) OnNotify(this, attached, -1);
    // Counts the new slave in the extent and, if the master is ready, sends it a change with index
    // -1; this is how a newly chained master gets its sections.
    next->SizeChanged();
  }
}

void TMSlave::SetHeader(TMCustomHeader* H) {
  if (H == header_) return;
  if (H && H->GetHeader()) return;  // a chained header takes no slaves
  SwitchMaster(header_, H, msnHeaderDetached, msnHeaderAttached);
}

void TMSlave::SetLeader(TMCustomLeader* L) {
  if (L == leader_) return;
  if (L && L->GetLeader()) return;  // a chained leader takes no slaves
  SwitchMaster(leader_, L, msnLeaderDetached, msnLeaderAttached);
}

void TMSlave::GetSize(int& Width, int& Height) {
  // Without a screen yet, the size the screen reports when it has none.
  Width = Screen ? Screen->GetWidth() : 1024;
  Height = Screen ? Screen->GetHeight() : 768;
  // While OnGetSize runs, a handler that leads back here gets the screen's size instead of
  // recursing without end. A control that is not showing is not asked either.
  if (inGetSize_ || !OnGetSize || !control_ || !control_->Showing()) return;
  inGetSize_ = true;
  Finally done{[this] { inGetSize_ = false; }};
  OnGetSize(this, Width, Height);
}

void TMSlave::SizeChanged() {
  if (header_) header_->SizeChanged();
  if (leader_) leader_->SizeChanged();
}
