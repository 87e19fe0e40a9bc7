/*
 * Routes a command from a shortcut or a direct call to its handler. IsShortCut finds the action,
 * TCustomAction::Execute refreshes and checks it, then the list's event gets the first chance and
 * the action's own event the second. List and action point at each other, and AddAction and
 * RemoveAction change both sides together.
 */
#include "vcl/ui/ActnList.h"

#include <algorithm>

bool TBasicAction::Execute() {
  if (!OnExecute) return false;
  OnExecute(this);
  return true;
}

bool TBasicAction::Update() {
  if (!OnUpdate) return false;
  OnUpdate(this);
  return true;
}

TContainedAction::~TContainedAction() {
  if (actionList_) actionList_->RemoveAction(this);
}

void TContainedAction::SetActionList(TCustomActionList* v) {
  if (v == actionList_) return;
  if (actionList_) actionList_->RemoveAction(this);
  if (v) v->AddAction(this);
}

int TContainedAction::GetIndex() const {
  if (!actionList_) return -1;
  for (int i = 0; i < actionList_->GetActionCount(); ++i)
    if (actionList_->GetAction(i) == this) return i;
  return -1;
}

bool TContainedAction::Execute() {
  if (actionList_ && actionList_->ExecuteAction(this)) return true;
  return TBasicAction::Execute();
}

bool TContainedAction::Update() {
  if (actionList_ && actionList_->UpdateAction(this)) return true;
  return TBasicAction::Update();
}

bool TCustomAction::Execute() {
  if (GetActionList() && GetActionList()->GetState() == asSuspended) return false;
  // Update runs first because its handler may change enabled_, which the next two lines read.
  Update();
  // With groupIndex_ 0 the mark toggles; in a group it can be set here but not cleared. It changes
  // before the handler runs.
  if (enabled_ && autoCheck_ && (!checked_ || groupIndex_ == 0)) checked_ = !checked_;
  return enabled_ && TContainedAction::Execute();
}

// Each deleted action takes itself out of actions_ through its own destructor, which makes the
// loop end.
TCustomActionList::~TCustomActionList() {
  while (!actions_.empty()) delete actions_.back();
}

void TCustomActionList::AddAction(TContainedAction* Action) {
  if (!Action || Action->actionList_ == this) return;
  if (Action->actionList_) Action->actionList_->RemoveAction(Action);
  actions_.push_back(Action);
  Action->actionList_ = this;
  if (OnChange) OnChange(this);
}

void TCustomActionList::RemoveAction(TContainedAction* Action) {
  auto it = std::find(actions_.begin(), actions_.end(), Action);
  if (it == actions_.end()) return;
  actions_.erase(it);
  Action->actionList_ = nullptr;
  if (OnChange) OnChange(this);
}

bool TCustomActionList::IsShortCut(TShortCut ShortCut) {
  if (ShortCut == scNone || state_ != asNormal) return false;
  for (TContainedAction* a : std::vector<TContainedAction*>(actions_)) {
    auto* ca = dynamic_cast<TCustomAction*>(a);
    if (!ca) continue;
    const auto& sec = ca->SecondaryShortCuts();
    if (ca->GetShortCut() == ShortCut || std::find(sec.begin(), sec.end(), ShortCut) != sec.end())
      return ca->HandleShortCut();
  }
  return false;
}

bool TCustomActionList::ExecuteAction(TBasicAction* Action) {
  bool handled = false;
  // In a state other than asNormal handled stays false, so the action falls back to its own event.
  if (state_ == asNormal && OnExecute) OnExecute(Action, handled);
  return handled;
}

bool TCustomActionList::UpdateAction(TBasicAction* Action) {
  bool handled = false;
  if (state_ == asNormal && OnUpdate) OnUpdate(Action, handled);
  return handled;
}
