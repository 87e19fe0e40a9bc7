#pragma once
// Actions and action lists: a window's keyboard commands. A form offers each
// key to its action lists before the focused control; the key is consumed
// only when an action (or the list's OnExecute) handled it.
#include "vcl/ui/Menus.h"

#include <functional>
#include <string>
#include <vector>

class TCustomActionList;
class TCustomImageList;

class TBasicAction : public TComponent {
public:
  explicit TBasicAction(TComponent* AOwner) : TComponent(AOwner) {}
  // Runs the command; true when something handled it.
  virtual bool Execute();
  // Lets the owner refresh the action's state; true when something did.
  virtual bool Update();

  TNotifyEvent OnExecute;
  TNotifyEvent OnUpdate;
};

class TContainedAction : public TBasicAction {
public:
  explicit TContainedAction(TComponent* AOwner) : TBasicAction(AOwner) {}
  ~TContainedAction() override;
  TCustomActionList* GetActionList() const { return actionList_; }
  void SetActionList(TCustomActionList* v);
  int GetIndex() const;
  std::string GetCategory() const { return category_; }
  void SetCategory(const std::string& v) { category_ = v; }
  // The list's OnExecute first, then the action's own.
  bool Execute() override;
  bool Update() override;

private:
  friend class TCustomActionList;
  TCustomActionList* actionList_ = nullptr;
  std::string category_;
};

class TCustomAction : public TContainedAction {
public:
  explicit TCustomAction(TComponent* AOwner) : TContainedAction(AOwner) {}
  std::string GetCaption() const { return caption_; }
  void SetCaption(const std::string& v) { caption_ = v; }
  bool GetChecked() const { return checked_; }
  void SetChecked(bool v) { checked_ = v; }
  bool GetEnabled() const { return enabled_; }
  void SetEnabled(bool v) { enabled_ = v; }
  bool GetVisible() const { return visible_; }
  void SetVisible(bool v) { visible_ = v; }
  bool GetAutoCheck() const { return autoCheck_; }
  void SetAutoCheck(bool v) { autoCheck_ = v; }
  int GetGroupIndex() const { return groupIndex_; }
  void SetGroupIndex(int v) { groupIndex_ = v; }
  std::string GetHint() const { return hint_; }
  void SetHint(const std::string& v) { hint_ = v; }
  int GetImageIndex() const { return imageIndex_; }
  void SetImageIndex(int v) { imageIndex_ = v; }
  int GetHelpContext() const { return helpContext_; }
  void SetHelpContext(int v) { helpContext_ = v; }
  TShortCut GetShortCut() const { return shortCut_; }
  void SetShortCut(TShortCut v) { shortCut_ = v; }
  std::vector<TShortCut>& SecondaryShortCuts() { return secondary_; }
  const std::vector<TShortCut>& SecondaryShortCuts() const { return secondary_; }
  // Update, then Execute when enabled.
  bool Execute() override;
  // A key of the action was pressed.
  virtual bool HandleShortCut() { return Execute(); }

private:
  std::string caption_;
  bool checked_ = false;
  bool enabled_ = true;
  bool visible_ = true;
  bool autoCheck_ = false;
  int groupIndex_ = 0;
  std::string hint_;
  int imageIndex_ = -1;
  int helpContext_ = 0;
  TShortCut shortCut_ = 0;
  std::vector<TShortCut> secondary_;
};

class TAction : public TCustomAction {
public:
  explicit TAction(TComponent* AOwner) : TCustomAction(AOwner) {}
};

using TActionEvent = std::function<void(TBasicAction* Action, bool& Handled)>;
enum TActionListState { asNormal, asSuspended, asSuspendedEnabled };

// Holds actions; freeing the list frees its actions.
class TCustomActionList : public TComponent {
public:
  explicit TCustomActionList(TComponent* AOwner) : TComponent(AOwner) {}
  ~TCustomActionList() override;
  int GetActionCount() const { return static_cast<int>(actions_.size()); }
  TContainedAction* GetAction(int index) const { return actions_.at(index); }
  void AddAction(TContainedAction* Action);
  void RemoveAction(TContainedAction* Action);
  // The first action with the key decides (its Execute); false when none has it.
  virtual bool IsShortCut(TShortCut ShortCut);
  virtual bool ExecuteAction(TBasicAction* Action);
  virtual bool UpdateAction(TBasicAction* Action);
  TCustomImageList* GetImages() const { return images_; }
  void SetImages(TCustomImageList* v) { images_ = v; }
  TActionListState GetState() const { return state_; }
  void SetState(TActionListState v) { state_ = v; }

  TActionEvent OnExecute;
  TActionEvent OnUpdate;
  TNotifyEvent OnChange;

private:
  std::vector<TContainedAction*> actions_;
  TCustomImageList* images_ = nullptr;
  TActionListState state_ = asNormal;
};

class TActionList : public TCustomActionList {
public:
  explicit TActionList(TComponent* AOwner) : TCustomActionList(AOwner) {}
};
