/*
 * Draws a bar of buttons, each with its key and caption, and turns clicks, shortcuts and help menu
 * choices into calls of the click events. A change to a button reaches the bar through its
 * collection's Update, which either marks one panel or has the layout, panels and shortcut actions
 * rebuilt. Drawing has two stages: a button is marked dirty and a repaint requested, then Paint
 * settles the panel flags and draws from them. Button indexes count all buttons, panel indexes
 * only visible ones, and the two are converted in both directions. Mouse presses, emulated presses
 * and painting share the pressed index and its shown flag.
 */
#include "controls/Velstbtn.h"

#include "controls/Mctlname.h"
#include "controls/Mnamcoll.h"
#include "qx7tools/Mexcept.h"
#include "vcl/core/Finally.h"
#include "vcl/core/Props.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/Forms.h"

#include <QSizeGrip>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

// How a panel is drawn (the status bar's part flags).
constexpr UINT SBT_NOBORDERS = 0x100;
constexpr UINT SBT_POPOUT = 0x200;
constexpr UINT SBT_OWNERDRAW = 0x1000;
// Rows of panels sit this far below the bar's top edge; panels are this far apart.
constexpr int PanelTop = 2;
constexpr int PanelGap = 2;

constexpr TMNameErrors ButtonNameErrors{531, 532};

TShortCut ActionKey(const TCustomAction* a) { return a->GetShortCut(); }

// Runs f inside an update bracket of the buttons, closed also when f raises.
template <class F>
void InUpdate(TCollection* c, F f) {
  // The buttons' own BeginUpdate and EndUpdate are chosen because they take and drop the snapshot
  // that Update compares with. Another kind of collection gets the plain pair, and with a null
  // collection f simply runs.
  auto* bs = dynamic_cast<TMStatusButtons*>(c);
  if (bs)
    bs->BeginUpdate();
  else if (c)
    c->BeginUpdate();
  try {
    f();
  } catch (...) {
    if (bs)
      bs->EndUpdate();
    else if (c)
      c->EndUpdate();
    throw;
  }
  if (bs)
    bs->EndUpdate();
  else if (c)
    c->EndUpdate();
}

}  // namespace

// ---------------------------------------------------------------- TMStatusButton

TMStatusButton::TMStatusButton(TCollection* Collection) : TMNamedItem(nullptr) {
  // Joins the collection only now, so the bar never sees a half-built button.
  SetCollection(Collection);
}

// Leaves the collection while the button's own members still exist, since the collection and the
// bar may react to the removal.
TMStatusButton::~TMStatusButton() { SetCollection(nullptr); }

TMStatusButtonBar* TMStatusButton::GetBar() const {
  auto* bs = dynamic_cast<TMStatusButtons*>(GetCollection());
  return bs ? bs->GetBar() : nullptr;
}

void TMStatusButton::Assign(const TPersistent* Source) {
  // A source of another kind goes to the inherited Assign.
  const auto* src = MSameKind<TMStatusButton>(Source, "TMStatusButton");
  if (!src) return TCollectionItem::Assign(Source);
  InUpdate(GetCollection(), [&] {
    // The name goes first and may be refused, for instance as a duplicate. The button is then
    // unnamed for the moment, and SetText below may derive a name from the caption.
    try {
      SetName(src->name_);
    } catch (...) {
      SetName(AnsiString());
    }
    SetText(src->text_);
    SetShortCutText(src->shortCutText_);
    SetEnabled(src->enabled_);
    SetVisible(src->GetVisible());
    param_ = src->param_;
    SetShortCut(src->shortCut_);
  });
}

// For a bar named Bar1, a button named Save gives "Bar1.Buttons.Save" and an unnamed third one
// gives "Bar1.Buttons[2]".
AnsiString TMStatusButton::GetNamePath() const {
  auto* bs = dynamic_cast<TMStatusButtons*>(GetCollection());
  if (!bs) return ClassName();
  if (!name_.empty()) return bs->GetNamePath() + "." + name_;
  return bs->GetNamePath() + "[" + std::to_string(GetIndex()) + "]";
}

AnsiString TMStatusButton::ValidateName(const AnsiString& AName) { return MValidateName(AName, ButtonNameErrors); }

void TMStatusButton::SetName(const AnsiString& v) {
  AnsiString n;
  if (!MNewName(this, v, 533, n)) return;
  // This test needs the old name and the old caption, so both are replaced only after it. A change
  // of name alone is not announced, as the name is not drawn.
  if (MCaptionFollowsName(text_, name_)) {
    // The caption follows the name it was made from.
    text_ = n;
    name_ = n;
    Changed(true);
  } else {
    name_ = n;
  }
}

void TMStatusButton::SetText(const AnsiString& v) {
  if (!SetChanged(text_, v)) return;
  // Only an unnamed button takes a name from its caption; a name once set is not touched here.
  if (name_.empty()) {
    try {
      SetName(MNameFromCaption(v));
    } catch (...) {
      // A caption that gives no usable name leaves the button unnamed.
    }
  }
  Changed(true);
}

void TMStatusButton::SetShortCutText(const AnsiString& v) {
  AnsiString t = Trim(v);
  if (t == shortCutText_) return;
  shortCutText_ = t;
  Changed(true);
}

// The bar has a limited number of places: from index MStatusButtonMaxPanels on, a button counts as
// hidden whatever visible_ says.
bool TMStatusButton::GetVisible() const { return visible_ && GetIndex() < MStatusButtonMaxPanels; }

AnsiString TMStatusButton::ShortCutResult() const {
  // This is the text shown for the key, not the key that works. A text of blanks only falls back
  // to the real shortcut, whereas any other text replaces it on screen without changing which key
  // triggers the button.
  AnsiString t = Trim(shortCutText_);
  if (!t.empty()) return t;
  return ShortCutToText(shortCut_);
}

bool TMStatusButton::DoClick() {
  TMStatusButtonBar* bar = GetBar();
  if (!enabled_ || !bar) return false;
  // The press is shown before the handlers run. Visibility is not required: a hidden but enabled
  // button shows no press, yet its click is still carried out. The result tells whether a handler
  // dealt with the click.
  bar->EmulateButtonPressed(this);
  return bar->DoButtonClick(this);
}

void TMStatusButton::DoPressEmulation() {
  if (TMStatusButtonBar* bar = GetBar()) bar->EmulateButtonPressed(this);
}

void TMStatusButton::DoPopupMenu(TPopupMenu* Menu) {
  if (TMStatusButtonBar* bar = GetBar()) bar->PopupButtonMenu(this, Menu);
}

void TMStatusButton::HelpMenuClick(TObject* Sender) {
  (void)Sender;
  DoClick();
}

// ---------------------------------------------------------------- TMStatusButtons

TMStatusButtons::~TMStatusButtons() = default;

TMStatusButton* TMStatusButtons::GetButtons(int Index) const { return MItemAt<TMStatusButton>(*this, Index, 535); }

void TMStatusButtons::SetButtons(int Index, TMStatusButton* Value) { GetButtons(Index)->Assign(Value); }

TMStatusButton* TMStatusButtons::Find(const AnsiString& Name) const {
  return MFindNamed<TMStatusButton>(*this, Name);
}

TMStatusButton* TMStatusButtons::ByName(const AnsiString& Name) const {
  return MNamedOrRaise<TMStatusButton>(*this, Name, 536);
}

TMStatusButton* TMStatusButtons::Add() { return MAddItem<TMStatusButton>(*this, 534); }

void TMStatusButtons::AddRows(std::initializer_list<TRow> rows) {
  BeginUpdate();
  try {
    for (const TRow& r : rows) {
      // Each row is added and filled inside one update, so the bar rebuilds once at the end. If a
      // row raises, the update is closed and the rows already added remain.
      TMStatusButton* b = Add();
      b->SetName(r.Name);
      b->SetText(r.Text);
      b->SetShortCut(r.ShortCut);
      // ShortCutText must point to a string, as its first character is read; an empty one leaves
      // the button showing its real shortcut.
      if (*r.ShortCutText) b->SetShortCutText(r.ShortCutText);
      b->SetVisible(r.Visible);
    }
  } catch (...) {
    EndUpdate();
    throw;
  }
  EndUpdate();
}

void TMStatusButtons::BeginUpdate() {
  TCollection::BeginUpdate();
  // Only the outermost BeginUpdate takes the snapshot, so nested updates still compare with the
  // state before the whole group of changes.
  if (GetUpdateCount() != 1) return;
  snapshot_.clear();
  for (int i = 0; i < GetCount(); ++i) {
    auto* b = static_cast<TMStatusButton*>(GetItem(i));
    snapshot_.push_back({b->GetText(), b->GetShortCutText(), b->GetEnabled(), b->GetVisible(), b->GetShortCut()});
  }
  snapshotTaken_ = true;
}

void TMStatusButtons::EndUpdate() {
  // The inherited call comes first because it triggers Update when the last level closes, and
  // Update needs the snapshot that is dropped just below.
  TCollection::EndUpdate();
  if (GetUpdateCount() > 0) return;
  snapshot_.clear();
  snapshotTaken_ = false;
  // Panels are announced again even if the snapshot showed no difference.
  if (owner_) owner_->ForceUpdateButtons();
}

void TMStatusButtons::Update(TCollectionItem* Item) {
  if (!owner_ || owner_->IsDestroying()) return;
  if (Item) {
    owner_->UpdateButton(Item->GetIndex(), false);
    // An enabled state decides whether the button's key is one of the window's.
    owner_->RebuildActions();
    return;
  }
  // Buttons are compared position by position over what affects the look or the key. A different
  // count skips the comparison and always leads to a full rebuild.
  if (snapshotTaken_ && static_cast<int>(snapshot_.size()) == GetCount()) {
    bool same = true;
    for (int i = 0; i < GetCount() && same; ++i) {
      auto* b = static_cast<TMStatusButton*>(GetItem(i));
      const TMStatusButtonSnapshot& s = snapshot_[i];
      same = b->GetText() == s.Text && b->GetShortCutText() == s.ShortCutText && b->GetEnabled() == s.Enabled &&
             b->GetVisible() == s.Visible && b->GetShortCut() == s.ShortCut;
    }
    if (same) return;
  }
  owner_->UpdateButtons(true, true);
}

AnsiString TMStatusButtons::GetNamePath() const {
  if (owner_ && !owner_->GetName().empty()) return owner_->GetName() + ".Buttons";
  return "Buttons";
}

// ---------------------------------------------------------------- TMStatusButtonBar

TMStatusButtonBar::TMStatusButtonBar(TComponent* AOwner)
    : TCustomControl(AOwner), buttons_(std::make_unique<TMStatusButtons>(this)) {
  ControlStyle = {csCaptureMouse, csClickEvents, csDoubleClicks, csOpaque};
  SetColor(clBtnFace);
  SetHeight(19);
  SetAlign(alBottom);
  SetParentFont(true);
  // The timer serves as a one-shot: ForceUpdateButtons starts it and WMTimerRedraw stops it, which
  // gives one more repaint about 100 ms later.
  redrawTimer_ = std::make_unique<TTimer>(nullptr);
  redrawTimer_->SetEnabled(false);
  redrawTimer_->SetInterval(100);
  redrawTimer_->OnTimer = [this](TObject*) { Perform(WM_TIMER, 1, 0); };
  // Works out the first height and layout, so buttons_ must already exist, as the initializer list
  // ensures.
  FontChanged();
}

TMStatusButtonBar::~TMStatusButtonBar() {
  // Both marks are set before anything is freed. WMStatBarBtnPressEmulation may still be on the
  // stack, and its own reference to the alive flag lets it see that the bar is gone.
  destroying_ = true;
  *alive_ = false;
  // The help menu goes before the buttons because its items hold plain pointers to them and to the
  // bar.
  helpMenu_.reset();
  if (actionList_) {
    // The member is cleared and the notification withdrawn before the delete, so the list's
    // removal does not come back to this half-destroyed bar.
    TCustomActionList* list = actionList_;
    actionList_ = nullptr;
    list->RemoveFreeNotification(this);
    delete list;
  }
  SetMouseCapture(false);
  redrawTimer_.reset();
  buttons_.reset();
}

void TMStatusButtonBar::Notification(TComponent* AComponent, TOperation Operation) {
  TCustomControl::Notification(AComponent, Operation);
  // The list belongs to the form, which may free it before the bar goes; forgetting the pointer
  // prevents a second delete.
  if (Operation == TOperation::opRemove && AComponent == actionList_) actionList_ = nullptr;
}

void TMStatusButtonBar::SetButtons(TMStatusButtons* Value) { buttons_->Assign(Value); }

void TMStatusButtonBar::SetHelpShortCut(TShortCut v) {
  helpShortCut_ = v;
  // -1 in both coordinates means that no right click is waiting to open the help menu.
  helpClickX_ = -1;
  helpClickY_ = -1;
}

int TMStatusButtonBar::BtnIdxToPanIdx(int BtnIdx) const {
  if (!buttons_ || BtnIdx < 0 || BtnIdx >= buttons_->GetCount()) return -1;
  if (!buttons_->GetButtons(BtnIdx)->GetVisible()) return -1;
  // The panel index is the number of visible buttons before this one. If the middle one of three
  // is hidden, button 2 is panel 1 and button 1 has no panel, hence -1.
  int p = 0;
  for (int i = 0; i < BtnIdx; ++i)
    if (buttons_->GetButtons(i)->GetVisible()) ++p;
  return p;
}

int TMStatusButtonBar::PanIdxToBtnIdx(int PanIdx) const {
  if (!buttons_ || PanIdx < 0) return -1;
  int p = 0;
  for (int i = 0; i < buttons_->GetCount(); ++i) {
    if (!buttons_->GetButtons(i)->GetVisible()) continue;
    if (p == PanIdx) return i;
    ++p;
  }
  return -1;
}

TRect TMStatusButtonBar::PanelRect(int PanIdx) const {
  if (PanIdx < 0 || PanIdx >= static_cast<int>(parts_.size())) return TRect();
  // With right edges 50, 120 and -1 the panels run from 0 to 50, from 52 to 120, and from 122 to
  // the client width. The -1 belongs to the filler panel at the end, and the maximum below keeps
  // it from getting a negative width in a narrow bar.
  int left = PanIdx == 0 ? 0 : parts_[PanIdx - 1].Right + PanelGap;
  int right = parts_[PanIdx].Right < 0 ? GetClientWidth() : parts_[PanIdx].Right;
  return TRect(left, PanelTop, std::max(left, right), GetClientHeight());
}

void TMStatusButtonBar::GetCaptionBoxes(std::vector<TCaptionBox>& Boxes) const {
  if (!buttons_) return;
  // The const_cast is needed because measuring and painting share one non-const method; with Paint
  // false it changes just the canvas it is given.
  auto* self = const_cast<TMStatusButtonBar*>(this);
  TCanvas measure;
  measure.SetFont(GetFont());
  const int end = GetClientWidth() - (HasSizeGrip() ? SizeGripRect().Width() : 0);
  int left = 0;
  for (int i = 0; i < buttons_->GetCount(); ++i) {
    TMStatusButton* b = buttons_->GetButtons(i);
    if (!b->GetVisible()) continue;
    const int w = self->SizeOrPaintButton(b, &measure, false, false, TRect());
    // The last value is the part of the width that fits before the size grip. With left 90, width
    // 40 and end 100 it is 10, and a button that starts beyond the end gets 0.
    Boxes.push_back({b->ShortCutResult() + " " + b->GetText(), w, std::max(0, std::min(left + w, end) - left)});
    left += w + PanelGap;
  }
}

TCustomForm* TMStatusButtonBar::ParentFormOf() const { return GetParentForm(this); }

bool TMStatusButtonBar::HasSizeGrip() const {
  // The grip needs the form as direct parent; a bar placed on a panel inside the form has none.
  auto* form = dynamic_cast<TCustomForm*>(GetParent());
  if (!form) return false;
  if (form->GetBorderStyle() != bsSizeable && form->GetBorderStyle() != bsSizeToolWin) return false;
  // A maximized window cannot be sized from the corner.
  return form->GetWindowState() != wsMaximized;
}

TRect TMStatusButtonBar::SizeGripRect() const {
  int w = GetSystemMetrics(SM_CXVSCROLL);
  return TRect(GetClientWidth() - w, 0, GetClientWidth(), GetClientHeight());
}

void TMStatusButtonBar::PlaceSizeGrip() {
  if (!widget_) return;
  auto* grip = widget_->findChild<QSizeGrip*>();
  if (!grip) return;
  TRect r = SizeGripRect();
  grip->setGeometry(r.Left, r.Top, r.Width(), r.Height());
  grip->setVisible(HasSizeGrip());
}

QWidget* TMStatusButtonBar::CreateWidget(QWidget* parentWidget) {
  QWidget* w = TCustomControl::CreateWidget(parentWidget);
  // The widget is the grip's Qt parent and deletes it. The grip stays hidden until PlaceSizeGrip
  // knows where it goes and whether the form can be sized.
  auto* grip = new QSizeGrip(w);
  grip->hide();
  return w;
}

void TMStatusButtonBar::CreateWnd() {
  TCustomControl::CreateWnd();
  if (!widget_) return;
  PlaceSizeGrip();
  // Panels are built only once a widget exists, so the layout worked out earlier is repeated here.
  UpdateButtons(true, false);
}

void TMStatusButtonBar::Resize() {
  TCustomControl::Resize();
  if (!widget_ || Destroying()) return;
  PlaceSizeGrip();
  Repaint();
  ForceUpdateButtons();
}

void TMStatusButtonBar::FontChanged() {
  UpdateButtons(true, true);
  TCustomControl::FontChanged();
}

void TMStatusButtonBar::ColorChanged() {
  TCustomControl::ColorChanged();
  // The panels are made anew, as for a new window.
  if (widget_ && !Destroying()) UpdateButtons(true, false);
}

void TMStatusButtonBar::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    case WM_STATBARBTNPRESSEMULATION: WMStatBarBtnPressEmulation(Message); break;
    case WM_TIMER: WMTimerRedraw(Message); break;
    default: TCustomControl::Dispatch(Message);
  }
}

// ---------------------------------------------------------------- layout

int TMStatusButtonBar::SizeOrPaintButton(TMStatusButton* B, TCanvas* Canvas, bool Pressed, bool Paint,
                                         const TRect& R) {
  // Measuring and painting take the same path, so the widths reserved match what is drawn. If the
  // bold key with its "_" spacing takes 20 and the caption with its own takes 40, the result is 1
  // + 20 + 40 + 1 = 62. A pressed button is drawn one pixel right and down, without a change in
  // width.
  TFont* font = Canvas->GetFont();
  font->Assign(GetFont());
  TFontStyles style = font->GetStyle();
  font->SetColor(B->GetEnabled() ? clBtnText : clGrayText);
  int y = (R.Height() - Canvas->TextHeight("Wg")) / 2;
  int x = 1;
  int d = Pressed ? 1 : 0;
  AnsiString key = B->ShortCutResult();
  TFontStyles bold = style;
  bold << fsBold;
  font->SetStyle(bold);
  if (Paint) Canvas->TextOut(R.Left + x + d, R.Top + y + d, key);
  x += Canvas->TextWidth(key + "_");
  TFontStyles plain = style;
  plain >> fsBold;
  font->SetStyle(plain);
  if (Paint) Canvas->TextOut(R.Left + x + d, R.Top + y + d, B->GetText());
  x += Canvas->TextWidth(B->GetText() + "_");
  return x + 1;
}

void TMStatusButtonBar::UpdateButtons(bool Reset, bool Immediate) {
  if (!buttons_ || Destroying()) return;
  if (Reset) {
    // A reset abandons a press in progress, since the index it refers to may now belong to another
    // button. The panel flags are then renewed at once rather than at the next paint.
    if (pressedIndex_ >= 0 || GetMouseCapture()) Immediate = true;
    pressedIndex_ = -1;
    pressedShown_ = false;
    SetMouseCapture(false);
  }
  TCanvas measure;
  measure.SetFont(GetFont());
  int h = std::max(19, measure.TextHeight("Wg") + 5);
  // These are running sums without the gaps: widths 60 and 40 give 60, 100 and a closing -1.
  // Hidden buttons have no entry, so positions here are panel indexes.
  partRights_.clear();
  int sum = 0;
  for (int i = 0; i < buttons_->GetCount(); ++i) {
    TMStatusButton* b = buttons_->GetButtons(i);
    if (!b->GetVisible()) continue;
    sum += SizeOrPaintButton(b, &measure, false, false, TRect());
    partRights_.push_back(sum);
  }
  partRights_.push_back(-1);
  if (GetHeight() != h) SetHeight(h);
  // Done before the widget test, so that the shortcuts are kept up to date even when the bar has
  // no window yet.
  RebuildActions();
  if (!widget_) return;
  if (Reset) {
    parts_.clear();
    for (int r : partRights_) parts_.push_back({r, 0});
    parts_.back().Flags = SBT_NOBORDERS;
    // New panels start plain; every button's panel is announced again.
    for (int i = 0; i < buttons_->GetCount(); ++i) buttons_->GetButtons(i)->dirty_ = true;
    // A repaint requested while Paint is settling the panels would lead to yet another paint.
    if (!painting_) Invalidate();
  }
  for (int j = 0; j < buttons_->GetCount(); ++j) UpdateButton(j, Immediate);
}

void TMStatusButtonBar::RebuildActions() {
  TCustomForm* form = ParentFormOf();
  if (!form || Destroying() || form->IsDestroying()) return;
  // The bar has moved to another form, and the list is tied to its owner, so it is emptied,
  // deleted and made anew under the present form.
  if (actionList_ && actionList_->GetOwner() != form) {
    TCustomActionList* old = actionList_;
    actionList_ = nullptr;
    old->RemoveFreeNotification(this);
    while (old->GetActionCount() > 0) delete old->GetAction(old->GetActionCount() - 1);
    delete old;
  }
  if (!actionList_) {
    actionList_ = new TActionList(form);
    actionList_->FreeNotification(this);
    actionList_->OnExecute = [this](TBasicAction* a, bool& handled) { ActionExecute(a, handled); };
  }
  // Counts the actions in use; whatever lies beyond it at the end is deleted.
  int used = 0;
  // Actions are reused by position; the list grows as needed.
  auto next = [&]() -> TCustomAction* {
    TCustomAction* a = nullptr;
    if (used < actionList_->GetActionCount()) a = dynamic_cast<TCustomAction*>(actionList_->GetAction(used));
    if (!a) {
      // A missing action is created and attached to the list, where later rebuilds find it at the
      // same position.
      a = new TAction(nullptr);
      a->SetActionList(actionList_);
    }
    ++used;
    a->SetEnabled(true);
    a->SetVisible(true);
    return a;
  };
  if (helpShortCut_ != 0) {
    TCustomAction* a = next();
    a->SetShortCut(helpShortCut_);
    // The image index serves as the link back to the source: -1 means the help key and i means
    // button i. ActionExecute relies on it.
    a->SetImageIndex(-1);
  }
  for (int i = 0; i < buttons_->GetCount(); ++i) {
    TMStatusButton* b = buttons_->GetButtons(i);
    // Disabled buttons and those without a key get no action. Visibility is not asked, so a hidden
    // button's shortcut still works.
    if (!b->GetEnabled() || b->GetShortCut() == 0) continue;
    TCustomAction* a = next();
    a->SetShortCut(b->GetShortCut());
    a->SetImageIndex(i);
  }
  while (actionList_->GetActionCount() > used) delete actionList_->GetAction(actionList_->GetActionCount() - 1);
}

void TMStatusButtonBar::AnnouncePanel(int PanIdx, bool Raised) {
  if (PanIdx < 0 || PanIdx >= static_cast<int>(parts_.size())) return;
  // The owner-draw flag makes Paint look for a button on this panel. The filler panel is never
  // announced for a button and therefore stays empty.
  parts_[PanIdx].Flags = SBT_OWNERDRAW | (Raised ? SBT_POPOUT : 0);
  if (widget_ && !painting_) {
    TRect r = PanelRect(PanIdx);
    widget_->update(r.Left, r.Top, r.Width(), r.Height());
  }
}

void TMStatusButtonBar::UpdateButton(int Index, bool Immediate) {
  int p = BtnIdxToPanIdx(Index);
  if (p < 0 || !widget_) return;
  TMStatusButton* b = buttons_->GetButtons(Index);
  // The deferred way only marks the button and requests a repaint; Paint then comes back with
  // Immediate set and settles the flags. Without a widget or a visible panel nothing is marked.
  if (!Immediate) {
    b->dirty_ = true;
    TRect r = PanelRect(p);
    if (!painting_ && !r.IsEmpty()) widget_->update(r.Left, r.Top, r.Width(), r.Height());
    return;
  }
  // A button that is not dirty keeps its flags. EmulateButtonPressed depends on this to keep a
  // panel drawn down after the pressed state is cleared.
  if (!b->dirty_) return;
  b->dirty_ = false;
  AnnouncePanel(p, !(Index == pressedIndex_ && pressedShown_));
}

void TMStatusButtonBar::ForceUpdateButtons() {
  if (!widget_ || Destroying()) return;
  for (int i = 0; i < buttons_->GetCount(); ++i) {
    int p = BtnIdxToPanIdx(i);
    // The dirty marks are bypassed here, so each visible button's panel is announced whether or
    // not it was marked.
    if (p >= 0) AnnouncePanel(p, !(i == pressedIndex_ && pressedShown_));
  }
  Update();
  // Further calls while the timer runs do not start it again, so a burst of updates ends in a
  // single late repaint.
  if (!redrawTimerOn_) {
    redrawTimerOn_ = true;
    redrawTimer_->SetEnabled(true);
  }
}

void TMStatusButtonBar::WMTimerRedraw(TMessage& Message) {
  Message.Result = 0;
  if (redrawTimerOn_) {
    redrawTimerOn_ = false;
    redrawTimer_->SetEnabled(false);
  }
  Repaint();
}

// ---------------------------------------------------------------- painting

void TMStatusButtonBar::Paint() {
  {
    // The flag covers only the settling of dirty panels, where it holds back new repaint requests.
    // Finally clears it even if that step raises.
    painting_ = true;
    Finally done{[this] { painting_ = false; }};
    UpdateButtons(false, true);
  }
  TCanvas* c = GetCanvas();
  c->GetBrush()->SetStyle(bsSolid);
  c->GetBrush()->SetColor(GetColor());
  c->FillRect(GetClientRect());
  TRect saved = c->GetClipRect();
  for (int p = 0; p < static_cast<int>(parts_.size()); ++p) {
    TRect r = PanelRect(p);
    if (r.IsEmpty()) continue;
    UINT flags = parts_[p].Flags;
    // BF_ADJUST shrinks r to the inside of the border, so the clip and the text below stay clear
    // of the edge.
    if (!(flags & SBT_NOBORDERS))
      DrawEdge(c, r, (flags & SBT_POPOUT) ? BDR_RAISEDINNER : BDR_SUNKENOUTER, BF_RECT | BF_ADJUST);
    if (!(flags & SBT_OWNERDRAW)) continue;
    int j = PanIdxToBtnIdx(p);
    if (j < 0) continue;
    c->GetBrush()->SetStyle(bsSolid);
    c->GetBrush()->SetColor(clBtnFace);
    c->IntersectClipRect(r);
    try {
      SizeOrPaintButton(buttons_->GetButtons(j), c, j == pressedIndex_ && pressedShown_, true, r);
    } catch (...) {
      // The former clip is restored on both ways out, otherwise the next panel would be cut to
      // this one's rectangle.
      c->ResetClip();
      c->IntersectClipRect(saved);
      throw;
    }
    c->ResetClip();
    c->IntersectClipRect(saved);
  }
}

// ---------------------------------------------------------------- mouse

TMStatusButton* TMStatusButtonBar::ButtonHit(int X, int Y) {
  if (Y < 0 || Y >= GetClientHeight() || X < 0 || X >= GetClientWidth()) return nullptr;
  TMStatusButton* hit = nullptr;
  int left = 0;
  size_t k = 0;
  for (int i = 0; i < buttons_->GetCount() && k < partRights_.size(); ++i) {
    TMStatusButton* b = buttons_->GetButtons(i);
    if (!b->GetVisible()) continue;
    // k advances for visible buttons only, which keeps it in step with partRights_.
    int right = partRights_[k++];
    if (right < 0) break;
    // The edges are left out. With right edges 60 and 100, the first button takes X from 2 to 57
    // and the second from 62 to 97.
    if (left + 1 < X && X <= right - 3) {
      hit = b;
      break;
    }
    left = right;
  }
  // Where the size grip covers a button, the grip wins.
  if (hit && HasSizeGrip() && SizeGripRect().Contains(TPoint(X, Y))) return nullptr;
  return hit;
}

void TMStatusButtonBar::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  TCustomControl::MouseDown(Button, Shift, X, Y);
  // Any earlier press or waiting help click is dropped first, so at most one of the two is active
  // after a mouse press.
  pressedIndex_ = -1;
  pressedShown_ = false;
  SetMouseCapture(false);
  helpClickX_ = -1;
  helpClickY_ = -1;
  if (Button == mbLeft) {
    TMStatusButton* b = ButtonHit(X, Y);
    if (b && b->GetEnabled()) {
      pressedIndex_ = b->GetIndex();
      pressedShown_ = true;
      SetMouseCapture(true);
      UpdateButton(pressedIndex_, false);
    }
  } else if (Button == mbRight) {
    helpClickX_ = X;
    helpClickY_ = Y;
    SetMouseCapture(true);
  }
}

void TMStatusButtonBar::MouseMove(TShiftState Shift, int X, int Y) {
  TCustomControl::MouseMove(Shift, X, Y);
  if (pressedIndex_ >= 0 && pressedIndex_ < buttons_->GetCount()) {
    // While the button is held, its panel rises when the pointer leaves it and sinks again on
    // return. The press itself lasts until the mouse is released. The bound test above covers
    // buttons removed in the meantime.
    bool shown = ButtonHit(X, Y) == buttons_->GetButtons(pressedIndex_);
    if (shown != pressedShown_) {
      pressedShown_ = shown;
      UpdateButton(pressedIndex_, false);
    }
    return;
  }
  pressedIndex_ = -1;
  pressedShown_ = false;
  bool pending = helpClickX_ != -1 || helpClickY_ != -1;
  // A right click tolerates a shift of 2 pixels in each direction. Pressed at X 100, it survives a
  // move to 102 and is given up at 103.
  if (pending && (std::abs(X - helpClickX_) > 2 || std::abs(Y - helpClickY_) > 2)) {
    helpClickX_ = -1;
    helpClickY_ = -1;
    pending = false;
  }
  if (!pending) SetMouseCapture(false);
}

void TMStatusButtonBar::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  TCustomControl::MouseUp(Button, Shift, X, Y);
  SetMouseCapture(false);
  if (pressedIndex_ >= 0 && pressedIndex_ < buttons_->GetCount()) {
    // The pressed state is cleared before the click event runs, so a handler that changes the
    // buttons or paints the bar finds no press pending.
    int idx = pressedIndex_;
    pressedIndex_ = -1;
    pressedShown_ = false;
    UpdateButton(idx, false);
    TMStatusButton* b = buttons_->GetButtons(idx);
    // The click counts only if the mouse is released over the button where it was pressed and that
    // button is still enabled.
    if (ButtonHit(X, Y) == b && b->GetEnabled()) DoButtonClick(b);
    return;
  }
  bool pending = helpClickX_ != -1 || helpClickY_ != -1;
  bool near = pending && std::abs(X - helpClickX_) <= 2 && std::abs(Y - helpClickY_) <= 2;
  // Cleared before the menu opens, so this click cannot open it a second time.
  helpClickX_ = -1;
  helpClickY_ = -1;
  if (near) DoShowHelp(X, Y);
}

// ---------------------------------------------------------------- commands

bool TMStatusButtonBar::DoButtonClick(TMStatusButton* B) {
  if (!B || !B->GetEnabled()) return false;
  bool handled = false;
  // The bar's event is asked first and can keep the click from the button's own event by setting
  // handled. The result is false if neither sets it.
  if (OnButtonClick) OnButtonClick(this, B, handled);
  if (handled) return true;
  if (B->OnClick) B->OnClick(B, handled);
  return handled;
}

void TMStatusButtonBar::EmulateButtonPressed(TMStatusButton* B) {
  if (!B || !B->GetEnabled() || !B->GetVisible() || !widget_) return;
  int idx = B->GetIndex();
  SetMouseCapture(false);
  // The press is drawn right away by marking the panel and calling Update while the pressed state
  // is set. The state is then cleared without marking the button dirty, which leaves the panel
  // down.
  pressedIndex_ = idx;
  pressedShown_ = true;
  UpdateButton(idx, false);
  Update();
  // The panel stays drawn down until the posted message raises it again.
  pressedIndex_ = -1;
  pressedShown_ = false;
  // The index travels in LParam, so the handler needs no pointer to a button that may be gone by
  // then.
  PostMessage(this, WM_STATBARBTNPRESSEMULATION, 0, idx);
}

void TMStatusButtonBar::WMStatBarBtnPressEmulation(TMessage& Message) {
  if (Destroying()) return;
  // A copy of the shared flag is held because ProcessMessages can run code that deletes the bar.
  // After that call members may be read only if the flag is still true.
  std::shared_ptr<bool> alive = alive_;
  if (Application) Application->ProcessMessages();
  if (!*alive || Destroying()) return;
  // Keeps the pressed look on screen for 100 ms and blocks the thread for that time. If the button
  // has since been removed, UpdateButton finds no panel and does nothing.
  Sleep(100);
  UpdateButton(static_cast<int>(Message.LParam), false);
  Update();
}

void TMStatusButtonBar::ActionExecute(TBasicAction* Action, bool& Handled) {
  Handled = false;
  auto* a = dynamic_cast<TCustomAction*>(Action);
  if (!a || Destroying() || ActionKey(a) == 0) return;
  int i = a->GetImageIndex();
  // The action may date from before a change to the buttons, so index, enabled state and key are
  // all checked against the present button. If they no longer agree, the shortcut is left
  // unhandled.
  if (i >= 0 && i < buttons_->GetCount() && buttons_->GetButtons(i)->GetEnabled() &&
      buttons_->GetButtons(i)->GetShortCut() == ActionKey(a)) {
    TMStatusButton* b = buttons_->GetButtons(i);
    EmulateButtonPressed(b);
    Handled = DoButtonClick(b);
  } else if (i < 0 && ActionKey(a) == helpShortCut_) {
    DoShowHelp(0, 0);
    // The help key counts as handled even if the menu turned out empty, unlike a button's key,
    // where the handlers decide.
    Handled = true;
  }
}

void TMStatusButtonBar::PopupButtonMenu(TMStatusButton* B, TPopupMenu* Menu) {
  if (!Menu || !B || !B->GetEnabled() || !B->GetVisible()) return;
  int x = 0;
  int p = BtnIdxToPanIdx(B->GetIndex());
  if (p >= 0 && widget_) x = PanelRect(p).Left;
  // Keeps the menu's left edge within the bar even if the panel begins beyond its right end.
  x = std::clamp(x, 0, std::max(0, GetClientWidth() - 1));
  Menu->SetMenuAnimation(TMenuAnimation{maBottomToTop});
  TPoint s = ClientToScreen(TPoint(x, 0));
  // Moves the menu up by its estimated height so that it ends at the bar. With the bar at screen Y
  // 700 and 5 items of 20 pixels it opens at 600; a taller menu stops at 0.
  s.Y = std::max(0, s.Y - Menu->GetItems()->GetCount() * GetSystemMetrics(SM_CYMENU));
  Menu->Popup(s.X, s.Y);
}

// ---------------------------------------------------------------- help menu

TPopupMenu* TMStatusButtonBar::EnsureHelpMenu() {
  if (!helpMenu_) {
    helpMenu_ = std::make_unique<TPopupMenu>(nullptr);
    helpMenu_->SetAutoHotkeys(maManual);
    // The menu is opened by DoShowHelp alone, after its items have been rebuilt, hence no
    // automatic popup.
    helpMenu_->SetAutoPopup(false);
    helpMenu_->SetOwnerDraw(true);
    helpMenu_->SetMenuAnimation(TMenuAnimation{maBottomToTop});
  }
  return helpMenu_.get();
}

void TMStatusButtonBar::DoShowHelp(int X, int Y) {
  TPopupMenu* menu = EnsureHelpMenu();
  // An empty menu is not shown. The height below is worked out after this call, because only then
  // is the number of items final.
  if (!DoPrepareHelpMenu()) return;
  TPoint s = ClientToScreen(TPoint(X, Y));
  s.Y = std::max(0, s.Y - menu->GetItems()->GetCount() * GetSystemMetrics(SM_CYMENU));
  menu->Popup(s.X, s.Y);
}

bool TMStatusButtonBar::DoPrepareHelpMenu() {
  TPopupMenu* menu = EnsureHelpMenu();
  ClearButtonHelps();
  for (int i = 0; i < buttons_->GetCount(); ++i) {
    TMStatusButton* b = buttons_->GetButtons(i);
    if (b->GetVisible()) AddButtonHelp(b);
  }
  // The handler may add or clear items, so the count is taken after it.
  if (OnHelpPopup) OnHelpPopup(this);
  return menu->GetItems()->GetCount() > 0;
}

void TMStatusButtonBar::ClearButtonHelps() {
  EnsureHelpMenu()->GetItems()->Clear();
  // Zero widths make the next HelpMenuMeasureItem measure all items again.
  helpCaptionWidth_ = 0;
  helpKeyWidth_ = 0;
}

void TMStatusButtonBar::InsertButtonHelp(int Index, TMStatusButton* B) {
  TMenuItem* items = EnsureHelpMenu()->GetItems();
  auto item = std::make_unique<TMenuItem>(nullptr);
  item->SetName(B->GetName());
  item->SetEnabled(B->GetEnabled());
  // The description is preferred; one that is empty or all blanks gives way to the button's
  // caption.
  item->SetCaption(Trim(B->GetDescription()).empty() ? B->GetText() : B->GetDescription());
  item->SetHint(B->ShortCutResult());
  item->SetTag(B->GetIndex());
  TMStatusButtonBar* bar = B->GetBar() ? B->GetBar() : this;
  // The callbacks hold plain pointers to the bar and to B, so both must outlive the item. Each
  // preparation of the menu starts by clearing the old items.
  item->OnMeasureItem = [bar](TObject* s, TCanvas* c, int& w, int& h) { bar->HelpMenuMeasureItem(s, c, w, h); };
  item->OnDrawItem = [bar](TObject* s, TCanvas* c, const TRect& r, bool sel) { bar->HelpMenuDrawItem(s, c, r, sel); };
  item->OnClick = [B](TObject* s) { B->HelpMenuClick(s); };
  if (Index < 0) Index = 0;
  if (Index >= items->GetCount())
    items->Add(item.get());
  else
    items->Insert(Index, item.get());
  // Ownership passes to the menu only after Add or Insert has succeeded; if either raises, the
  // item is still freed here.
  item.release();
}

void TMStatusButtonBar::AddButtonHelp(TMStatusButton* B) {
  InsertButtonHelp(EnsureHelpMenu()->GetItems()->GetCount(), B);
}

void TMStatusButtonBar::HelpMenuMeasureItem(TObject* Sender, TCanvas* ACanvas, int& Width, int& Height) {
  if (!dynamic_cast<TMenuItem*>(Sender)) return;
  Width = 0;
  Height = GetSystemMetrics(SM_CYMENU) - 1;
  // The first item measured measures them all, so every item reports the same width and the keys
  // line up in one column. The minimum of 1 keeps this from being repeated for each item.
  if (helpCaptionWidth_ <= 0 && helpKeyWidth_ <= 0 && helpMenu_) {
    TMenuItem* items = helpMenu_->GetItems();
    for (int i = 0; i < items->GetCount(); ++i) SizeOrPaintMenuItem(items->GetItem(i), ACanvas, false, false, TRect());
    helpCaptionWidth_ = std::max(helpCaptionWidth_, 1);
    helpKeyWidth_ = std::max(helpKeyWidth_, 1);
  }
  // The 4 is the margin of 3 on the left and 1 on the right used by SizeOrPaintMenuItem.
  Width = helpCaptionWidth_ + helpKeyWidth_ + 4;
}

void TMStatusButtonBar::HelpMenuDrawItem(TObject* Sender, TCanvas* ACanvas, const TRect& ARect, bool Selected) {
  if (auto* m = dynamic_cast<TMenuItem*>(Sender)) SizeOrPaintMenuItem(m, ACanvas, Selected, true, ARect);
}

int TMStatusButtonBar::SizeOrPaintMenuItem(TMenuItem* M, TCanvas* Canvas, bool Selected, bool Paint,
                                           const TRect& R) {
  TFont* font = Canvas->GetFont();
  TFontStyles style = font->GetStyle();
  if (Paint) {
    font->SetColor(!M->GetEnabled() ? clGrayText : Selected ? clHighlightText : clBtnText);
    Canvas->GetBrush()->SetStyle(bsSolid);
    Canvas->GetBrush()->SetColor(Selected ? clHighlight : clMenu);
    Canvas->FillRect(R);
  }
  int y = (R.Height() - Canvas->TextHeight("Wg")) / 2;
  int x = 3;
  TFontStyles plain = style;
  plain >> fsBold;
  font->SetStyle(plain);
  if (Paint) Canvas->TextOut(R.Left + x, R.Top + y, M->GetCaption());
  // Painting uses the widest caption, measuring the item's own width while raising the maximum.
  // With a caption width of 80 and a key width of 30 the key starts at 83 and the result is 114.
  int w1 = helpCaptionWidth_;
  if (!Paint) {
    w1 = Canvas->TextWidth(M->GetCaption() + "_");
    helpCaptionWidth_ = std::max(helpCaptionWidth_, w1);
  }
  x += w1;
  TFontStyles bold = style;
  bold << fsBold;
  font->SetStyle(bold);
  if (Paint) Canvas->TextOut(R.Left + x, R.Top + y, M->GetHint());
  int w2 = helpKeyWidth_;
  if (!Paint) {
    w2 = Canvas->TextWidth(M->GetHint() + "2");
    helpKeyWidth_ = std::max(helpKeyWidth_, w2);
  }
  // The style is put back because the canvas belongs to the caller and is used for further items.
  font->SetStyle(style);
  return x + w2 + 1;
}

// ---------------------------------------------------------------- sorting

void TMStatusButtonBar::SortButtons() {
  InUpdate(buttons_.get(), [&] {
    // The order is worked out on a separate list, since SetIndex moves items within the collection
    // while the final loop runs.
    std::vector<TMStatusButton*> list;
    for (int i = 0; i < buttons_->GetCount(); ++i) list.push_back(buttons_->GetButtons(i));
    // A merge sort stays within bounds whatever an OnCompareButtons answers.
    std::stable_sort(list.begin(), list.end(), [](TMStatusButton* a, TMStatusButton* b) {
      // Names are compared without regard to case, and that result is handed to OnCompareButtons,
      // which may replace it. Buttons that compare equal keep their present order.
      int r = AnsiCompareText(a->GetName(), b->GetName());
      TMStatusButtonBar* bar = a->GetBar() ? a->GetBar() : b->GetBar();
      if (bar && bar->OnCompareButtons) bar->OnCompareButtons(bar, a, b, r);
      return r < 0;
    });
    // Places are filled from the front, so later moves do not disturb those already set. From C,
    // A, B, moving A to 0 gives A, C, B, and moving B to 1 gives A, B, C.
    for (int i = 0; i < static_cast<int>(list.size()); ++i) list[i]->SetIndex(i);
  });
}
