/*
 * Converts shortcuts between packed words, keys and text, keeps the tree of menu items, and shows
 * that tree as a popup. Each item holds raw pointers to its sub-items and one to its parent; edits
 * of the tree climb to the root, where a main menu listens. A popup builds a temporary QMenu from
 * the tree on each showing, maps the chosen action back to its item, and runs the item's Click
 * once that QMenu is gone. Items taken out of the tree with Delete or Remove are only unlinked,
 * while Clear and the destructors free them.
 */
#include "vcl/ui/Menus.h"

#include "vcl/core/ComponentRef.h"
#include "vcl/ui/Forms.h"
#include "vcl/ui/ImgList.h"

#include <QAction>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QWidgetAction>

#include <algorithm>
#include <map>

// ---------------------------------------------------------------- shortcuts

TShortCut ShortCut(WORD Key, TShiftState Shift) {
  // The modifier flags share the high byte, so a key code that reaches into it cannot be packed
  // and gives 0. Ctrl with key 0x71 packs to 0x4071.
  if (Key & 0xFF00) return 0;
  TShortCut r = Key;
  if (Shift.Contains(ssShift)) r |= scShift;
  if (Shift.Contains(ssCtrl)) r |= scCtrl;
  if (Shift.Contains(ssAlt)) r |= scAlt;
  return r;
}

void ShortCutToKey(TShortCut sc, WORD& Key, TShiftState& Shift) {
  Key = sc & 0xFF;
  Shift = TShiftState();
  if (sc & scShift) Shift << ssShift;
  if (sc & scCtrl) Shift << ssCtrl;
  if (sc & scAlt) Shift << ssAlt;
}

namespace {

// The single source of key names for both directions of the text conversion; an empty result means
// the key has no text. The digits 0x60 to 0x69 have the same names as '0' to '9'.
std::string KeyName(int key) {
  static const char* nav[] = {"Space", "PgUp", "PgDn", "End", "Home", "Left", "Up", "Right", "Down"};
  switch (key) {
    case 0x08: return "BkSp";
    case 0x09: return "Tab";
    case 0x0D: return "Enter";
    case 0x1B: return "Esc";
    case 0x2D: return "Ins";
    case 0x2E: return "Del";
    case VK_MULTIPLY: return "Num *";
    case VK_ADD: return "Num +";
    case VK_SUBTRACT: return "Num -";
    case VK_DECIMAL: return "Num Del";
    case VK_DIVIDE: return "Num /";
    case VK_OEM_1: return ";";
    case VK_OEM_PLUS: return "=";
    case VK_OEM_COMMA: return ",";
    case VK_OEM_MINUS: return "-";
    case VK_OEM_PERIOD: return ".";
    case VK_OEM_2: return "/";
    case VK_OEM_3: return "`";
    case VK_OEM_4: return "[";
    case VK_OEM_5: return "\\";
    case VK_OEM_6: return "]";
    case VK_OEM_7: return "'";
    default: break;
  }
  if (key >= 0x20 && key <= 0x28) return nav[key - 0x20];
  if (key >= '0' && key <= '9') return std::string(1, static_cast<char>(key));
  if (key >= 'A' && key <= 'Z') return std::string(1, static_cast<char>(key));
  if (key >= 0x60 && key <= 0x69) return std::string(1, static_cast<char>('0' + key - 0x60));
  // Key 0x70 is F1 and 0x87 is F24: 0x71 - 0x6F gives 2, hence "F2".
  if (key >= 0x70 && key <= 0x87) return "F" + std::to_string(key - 0x6F);
  return "";
}

}  // namespace

std::string ShortCutToText(TShortCut sc) {
  std::string name = KeyName(sc & 0xFF);
  // A key without a name yields no text at all, so modifiers never appear alone.
  if (name.empty()) return "";
  std::string r;
  if (sc & scShift) r += "Shift+";
  if (sc & scCtrl) r += "Ctrl+";
  if (sc & scAlt) r += "Alt+";
  return r + name;
}

TShortCut TextToShortCut(const std::string& Text) {
  std::string t = Trim(Text);
  TShortCut shift = 0;
  // Prefixes are stripped in repeated passes until one finds nothing, so they may come in any
  // order and letter case: "alt+ctrl+x" loses "ctrl+" only after "alt+" has gone.
  for (bool found = true; found;) {
    found = false;
    for (auto [prefix, flag] : {std::pair<const char*, TShortCut>{"Shift+", scShift}, {"Ctrl+", scCtrl}, {"Alt+", scAlt}}) {
      size_t n = std::char_traits<char>::length(prefix);
      // The strict comparison keeps a bare "Ctrl+" from being reduced to empty text; it then
      // matches no key name and gives 0.
      if (t.size() > n && SameText(t.substr(0, n), prefix)) {
        shift |= flag;
        t = t.substr(n);
        found = true;
      }
    }
  }
  if (t.empty()) return 0;
  // The lowest matching code wins, so "5" reads back as 0x35 and not as 0x65, which has the same
  // name.
  for (int key = 0x08; key <= 0xFF; ++key)
    if (SameText(KeyName(key), t)) return static_cast<TShortCut>(key | shift);
  return 0;
}

// ---------------------------------------------------------------- TMenuItem

TMenuItem::TMenuItem(TComponent* AOwner) : TComponent(AOwner) {}

TMenuItem::~TMenuItem() {
  // Dropped first so that the emptying below is not reported from an item that is going away. The
  // parent, if there is one, is told through Remove at the end.
  rootChanged_ = nullptr;
  Clear();
  if (parent_) parent_->Remove(this);
}

void TMenuItem::SetChecked(bool v) {
  checked_ = v;
  // Checking a radio item unchecks the radio items of the same group among its siblings. Their
  // fields are written directly, so no further pass over the group starts. Unchecking leaves the
  // group alone.
  if (v && radioItem_ && parent_) {
    for (TMenuItem* other : parent_->items_)
      if (other != this && other->radioItem_ && other->groupIndex_ == groupIndex_) other->checked_ = false;
  }
}

int TMenuItem::GetMenuIndex() const { return parent_ ? parent_->IndexOf(this) : -1; }

void TMenuItem::SetSubMenuImages(TCustomImageList* v) {
  if (SetComponentRef(this, subMenuImages_, v)) MenuChanged(false);
}

void TMenuItem::Notification(TComponent* AComponent, TOperation Operation) {
  TComponent::Notification(AComponent, Operation);
  if (Operation == TOperation::opRemove && AComponent == subMenuImages_) subMenuImages_ = nullptr;
}

void TMenuItem::MenuChanged(bool Rebuild) {
  // Only the root's callback is called, so an item in a detached subtree reports to nobody until
  // the subtree is inserted under a listening root. The item that started the change is passed as
  // the source.
  TMenuItem* root = this;
  while (root->parent_) root = root->parent_;
  if (root->rootChanged_ && !root->IsDestroying()) root->rootChanged_(this, Rebuild);
}

void TMenuItem::Add(TMenuItem* item) { Insert(GetCount(), item); }

void TMenuItem::Insert(int index, TMenuItem* item) {
  if (!item) return;
  // An item has one parent at a time; to move it, Remove it first. The index is clamped, so -1
  // inserts at the front and a too large index appends.
  if (item->parent_) throw EInvalidOperation("Menu item already inserted");
  index = std::clamp(index, 0, GetCount());
  items_.insert(items_.begin() + index, item);
  item->parent_ = this;
  MenuChanged(true);
}

// Unlinks the sub-item without freeing it; from here on the caller has to keep or delete it. The
// parent pointer is reset before the erase, while the slot still holds the item.
void TMenuItem::Delete(int index) {
  if (index < 0 || index >= GetCount()) throw EListError("Menu index out of range");
  items_[index]->parent_ = nullptr;
  items_.erase(items_.begin() + index);
  MenuChanged(true);
}

void TMenuItem::Remove(TMenuItem* item) {
  int i = IndexOf(item);
  if (i >= 0) Delete(i);
}

void TMenuItem::Clear() {
  while (!items_.empty()) {
    TMenuItem* item = items_.back();
    items_.pop_back();
    // The item is out of the list and has no parent before it is deleted; otherwise its destructor
    // would call Remove on this item in the middle of the loop. It also keeps the tree's listener
    // quiet until the one report after the loop.
    item->parent_ = nullptr;
    delete item;
  }
  MenuChanged(true);
}

int TMenuItem::IndexOf(const TMenuItem* item) const {
  auto it = std::find(items_.begin(), items_.end(), item);
  return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

// Looks at direct sub-items only and ignores accelerator marks and letter case: "&Open" is found
// as "open". The first match wins.
TMenuItem* TMenuItem::Find(const std::string& Caption) const {
  auto plain = [](std::string s) {
    s.erase(std::remove(s.begin(), s.end(), '&'), s.end());
    return s;
  };
  for (TMenuItem* i : items_)
    if (SameText(plain(i->caption_), plain(Caption))) return i;
  return nullptr;
}

void TMenuItem::Click() {
  if (!enabled_) return;
  // The check state flips before OnClick runs, so the handler already sees the new state. A
  // disabled item does neither.
  if (autoCheck_) SetChecked(!checked_);
  if (OnClick) OnClick(this);
}

TMenuItem* NewItem(const std::string& Caption, TShortCut sc, bool Checked, bool Enabled, TNotifyEvent OnClick,
                   const std::string& Name) {
  // The item has no owner, so the caller must insert it into a menu or delete it.
  auto* item = new TMenuItem(nullptr);
  item->SetName(Name);
  item->SetCaption(Caption);
  item->SetShortCut(sc);
  item->SetChecked(Checked);
  item->SetEnabled(Enabled);
  item->OnClick = std::move(OnClick);
  return item;
}

TMenuItem* NewLine() {
  auto* item = new TMenuItem(nullptr);
  item->SetCaption("-");
  return item;
}

// ---------------------------------------------------------------- TPopupMenu

namespace {

// An entry of an owner-drawn menu: measured and painted by the item's events.
class OwnerDrawnEntry : public QWidget {
public:
  OwnerDrawnEntry(TMenuItem* item, QMenu* menu, TMenuItem** chosen) : item_(item), menu_(menu), chosen_(chosen) {
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover);
    TCanvas measure;
    measure.SetFont(&font_);
    // Starting values for the measure event; without a handler the entry stays 20 high and gets
    // the minimum width of 10. The results are floored so the entry keeps an area to click.
    int w = 0, h = 20;
    if (item->OnMeasureItem) item->OnMeasureItem(item, &measure, w, h);
    size_ = QSize(std::max(w, 10), std::max(h, 4));
    setMinimumSize(size_);
  }
  QSize sizeHint() const override { return size_; }

protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    TCanvas canvas;
    canvas.BeginPaint(&p, TRect(0, 0, width(), height()));
    canvas.SetFont(&font_);
    bool selected = underMouse() && item_->GetEnabled();
    if (item_->OnDrawItem) {
      Application->Guard(item_, [&] { item_->OnDrawItem(item_, &canvas, TRect(0, 0, width(), height()), selected); });
    }
    canvas.EndPaint();
  }
  bool event(QEvent* e) override {
    // Selected is derived from the pointer at paint time, so entering and leaving must each cause
    // a repaint.
    if (e->type() == QEvent::HoverEnter || e->type() == QEvent::HoverLeave) update();
    return QWidget::event(e);
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton && item_->GetEnabled() && rect().contains(e->position().toPoint())) {
      *chosen_ = item_;
      // A QMenu closed this way returns no action from exec, which is why the pick travels back to
      // Popup through the shared chosen pointer.
      menu_->close();
    }
  }

private:
  TMenuItem* item_;
  QMenu* menu_;
  TMenuItem** chosen_;
  QSize size_;
  TFont font_;
};

QString MenuText(const TMenuItem* item) {
  QString t = QString::fromStdString(item->GetCaption());
  // QMenu shows what follows a tab in its shortcut column. This is display only; no shortcut is
  // registered on the action.
  if (item->GetShortCut()) t += QLatin1Char('\t') + QString::fromStdString(ShortCutToText(item->GetShortCut()));
  return t;
}

// Mirrors the visible part of the tree into the QMenu. One map and one chosen pointer serve all
// levels, so Popup can resolve a pick from any depth. An item with sub-items becomes a submenu and
// is not mapped, so its own Click does not run from here.
void Fill(QMenu* menu, TMenuItem* parent, bool ownerDraw, std::map<QAction*, TMenuItem*>& map, TMenuItem** chosen) {
  for (int i = 0; i < parent->GetCount(); ++i) {
    TMenuItem* item = parent->GetItem(i);
    if (!item->GetVisible()) continue;
    if (item->IsLine()) {
      menu->addSeparator();
      continue;
    }
    if (item->GetCount() > 0) {
      QMenu* sub = menu->addMenu(QString::fromStdString(item->GetCaption()));
      sub->setEnabled(item->GetEnabled());
      Fill(sub, item, ownerDraw, map, chosen);
      continue;
    }
    if (ownerDraw && item->OnDrawItem) {
      auto* wa = new QWidgetAction(menu);
      wa->setDefaultWidget(new OwnerDrawnEntry(item, menu, chosen));
      wa->setEnabled(item->GetEnabled());
      menu->addAction(wa);
      map[wa] = item;
      continue;
    }
    QAction* a = menu->addAction(MenuText(item));
    a->setEnabled(item->GetEnabled());
    if (item->GetChecked() || item->GetAutoCheck() || item->GetRadioItem()) {
      // The check mark only mirrors the item; the item's real state changes later, in Click.
      a->setCheckable(true);
      a->setChecked(item->GetChecked());
    }
    if (!item->GetHint().empty()) a->setToolTip(QString::fromStdString(item->GetHint()));
    map[a] = item;
  }
}

}  // namespace

TPopupMenu::TPopupMenu(TComponent* AOwner) : TComponent(AOwner), items_(new TMenuItem(nullptr)) {}

TPopupMenu::~TPopupMenu() {
  CloseMenu();
  delete items_;
}

void TPopupMenu::CloseMenu() {
  // The closer is set only while a QMenu is being shown, so at other times the call does nothing.
  if (close_) close_();
}

void TPopupMenu::Popup(int X, int Y) {
  // exec runs a nested event loop, from which Popup can be called again; such a call is ignored.
  // OnPopup comes before the menu is filled, so its handler can still change the items.
  if (showing_) return;
  if (OnPopup) OnPopup(this);
  TMenuItem* chosen = nullptr;
  if (Application && Application->Script.PopupHook) {
    chosen = Application->Script.PopupHook(this, TPoint(X, Y));
  } else {
    QMenu menu;
    std::map<QAction*, TMenuItem*> map;
    Fill(&menu, items_, ownerDraw_, map, &chosen);
    if (menu.isEmpty()) return;
    showing_ = true;
    QPointer<QMenu> guard(&menu);
    close_ = [guard] {
      if (guard) guard->close();
    };
    QAction* a = menu.exec(QPoint(X, Y));
    close_ = nullptr;
    showing_ = false;
    // An owner-drawn entry picked by mouse has already set chosen; other picks are looked up by
    // their action. Dismissing the menu leaves chosen null, and nothing runs.
    if (!chosen && a) {
      auto it = map.find(a);
      if (it != map.end()) chosen = it->second;
    }
  }
  if (!chosen || !chosen->GetEnabled()) return;
  // The form of the control the menu came up on, else of its owner.
  TCustomForm* form = nullptr;
  if (auto* c = dynamic_cast<TControl*>(popupComponent_)) form = GetParentForm(c);
  for (TComponent* o = GetOwner(); !form && o; o = o->GetOwner()) {
    if (auto* f = dynamic_cast<TCustomForm*>(o)) form = f;
    if (auto* c = dynamic_cast<TControl*>(o); !form && c) form = GetParentForm(c);
  }
  // The form hears of the command before the item's handler runs. By now the QMenu is destroyed
  // and the showing flag is down, so the handler may open this menu again.
  if (form) form->BeforeCommand();
  chosen->Click();
}

// ---------------------------------------------------------------- TMainMenu

TMainMenu::TMainMenu(TComponent* AOwner) : TComponent(AOwner), items_(new TMenuItem(nullptr)) {
  items_->rootChanged_ = [this](TMenuItem* source, bool rebuild) {
    if (OnChange && !IsDestroying()) OnChange(this, source, rebuild);
  };
}

TMainMenu::~TMainMenu() {
  // Silences the tree before it is freed, since the callback holds a pointer to this menu.
  items_->rootChanged_ = nullptr;
  delete items_;
}

void TMainMenu::SetImages(TCustomImageList* v) { SetComponentRef(this, images_, v); }

void TMainMenu::Notification(TComponent* AComponent, TOperation Operation) {
  TComponent::Notification(AComponent, Operation);
  if (Operation == TOperation::opRemove && AComponent == images_) images_ = nullptr;
}
