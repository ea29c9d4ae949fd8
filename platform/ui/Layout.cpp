#include "platform/ui/Layout.h"

#include <QBoxLayout>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <algorithm>
#include <functional>

#include "platform/ui/QtSupport.h"

// The tree of groups and items is kept in layouts, not in widgets: a group is
// a box layout, an item is its control's widget (or a row layout of caption
// and control once it has a caption to show). Only a group with a border has
// a widget of its own. Hidden or disabled groups hold their controls hidden or
// disabled (TControl::SetHeldByLayout), so that a dialog of thirty controls
// is about thirty widgets, as written by hand.

namespace ui {

struct TLayoutItem::Impl {
  QHBoxLayout* Row = nullptr;  // made with the caption label
  QLabel* Caption = nullptr;   // made when there is a caption to show
  QPointer<QWidget> ControlWidget;
  std::string CaptionText;
  bool CaptionVisible = true;
  bool Visible = true;
  bool Enabled = true;
};

struct TLayoutGroup::Impl {
  struct Child {
    TLayoutItem* Item = nullptr;
    TLayoutGroup* Group = nullptr;
  };
  QBoxLayout* Body = nullptr;  // one entry per child, in order
  QFrame* Frame = nullptr;     // made for a border: holds the caption and Body
  QLabel* Caption = nullptr;   // shown with the border only
  TLayoutDirection Direction = TLayoutDirection::Vertical;
  std::string CaptionText;
  Qt::Alignment Where;  // the group's place in its parent: empty fills the row
  bool Border = false;
  bool Visible = true;
  bool Enabled = true;
  bool CaptionsAligned = false;
  std::vector<Child> Children;

  void LineUpCaptions();
};

struct TLayoutControl::Impl {
  std::vector<std::unique_ptr<TLayoutGroup>> Groups;
  std::vector<std::unique_ptr<TLayoutItem>> Items;
  TLayoutGroup* Root = nullptr;
  QVBoxLayout* Outer = nullptr;
  // Content size by the visible rows and the font, while nothing else moved.
  struct Size {
    std::vector<bool> Shown;
    std::vector<QSize> Hints;
    qreal Font = 0;
    QSize Value;
  };
  Size Cached;
};

namespace {

// Replaces the entry at index (a widget or a layout) by a layout.
void ReplaceEntry(QBoxLayout* body, int index, QLayout* layout) {
  delete body->takeAt(index);  // a widget's entry; a layout entry is the layout itself
  body->insertLayout(index, layout);
}

bool GroupsShown(const TLayoutGroup* group) {
  return !group || group->ActuallyVisible();
}

bool GroupsEnabled(const TLayoutGroup* group) {
  return !group || group->ActuallyEnabled();
}

// Lines the captions up again whenever the fonts change or the group shows.
class TCaptionAligner : public QObject {
 public:
  TCaptionAligner(QObject* parent, std::function<void()> lineUp)
      : QObject(parent), FLineUp(std::move(lineUp)) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::Show) FLineUp();
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> FLineUp;
};

// Tab follows the layout, also once items have moved.
void ChainTabOrder(const std::vector<TLayoutItem*>& items) {
  QWidget* previous = nullptr;
  for (TLayoutItem* each : items) {
    QWidget* widget = each->Control() ? each->Control()->Widget() : nullptr;
    if (!widget) continue;
    if (previous) QWidget::setTabOrder(previous, widget);
    previous = widget;
  }
}

}  // namespace

void TLayoutGroup::Impl::LineUpCaptions() {
  if (!CaptionsAligned) return;
  std::vector<QWidget*> captions;  // caption labels: at least the column's width
  std::vector<QWidget*> leaders;   // a row's first control: exactly that width
  int width = 0;
  for (const Child& child : Children) {
    if (child.Item) {
      const TLayoutItem::Impl& item = *child.Item->FImpl;
      if (!item.CaptionVisible || item.CaptionText.empty() || !item.Caption) continue;
      item.Caption->setMinimumWidth(0);
      width = std::max(width, item.Caption->sizeHint().width());
      captions.push_back(item.Caption);
    } else if (child.Group && child.Group->FImpl->Direction == TLayoutDirection::Horizontal &&
               !child.Group->FImpl->Children.empty()) {
      const Child& first = child.Group->FImpl->Children.front();
      if (!first.Item || !first.Item->FImpl->ControlWidget) continue;
      const TLayoutItem::Impl& item = *first.Item->FImpl;
      if (item.CaptionVisible && !item.CaptionText.empty()) continue;
      width = std::max(width, item.ControlWidget->sizeHint().width());
      leaders.push_back(item.ControlWidget);
    }
  }
  for (QWidget* caption : captions) caption->setMinimumWidth(width);
  // The row's own spacing stands in for the gap between caption and field.
  for (QWidget* leader : leaders) leader->setFixedWidth(width);
}

// Shows, hides, enables and disables what the item put on screen, from its
// own flags and its groups'.
void TLayoutItem::Apply() {
  const Impl& impl = *FImpl;
  const bool shown = impl.Visible && GroupsShown(FGroup);
  const bool groupsEnabled = GroupsEnabled(FGroup);
  if (FControl) FControl->SetHeldByLayout(!shown, !groupsEnabled);
  if (impl.Caption) {
    impl.Caption->setVisible(shown && impl.CaptionVisible && !impl.CaptionText.empty());
    impl.Caption->setEnabled(impl.Enabled && groupsEnabled);
  }
}

// --- TLayoutItem

std::string TLayoutItem::Caption() const {
  return FImpl->CaptionText;
}

void TLayoutItem::SetCaption(const std::string& caption) {
  Impl& impl = *FImpl;
  if (caption == impl.CaptionText && (impl.Caption || caption.empty())) return;
  impl.CaptionText = caption;
  if (!impl.Caption && !caption.empty() && impl.CaptionVisible) {
    // The caption label, and the row that sets it beside its control, are
    // made when there is first a caption to show.
    TLayoutGroup::Impl& group = *FGroup->FImpl;
    if (!impl.Row) {
      const auto it = std::find_if(group.Children.begin(), group.Children.end(),
                                   [this](const auto& c) { return c.Item == this; });
      impl.Row = new QHBoxLayout;
      impl.Row->setContentsMargins(0, 0, 0, 0);
      ReplaceEntry(group.Body, int(it - group.Children.begin()), impl.Row);
      if (QWidget* w = impl.ControlWidget) impl.Row->addWidget(w, 1);
    }
    impl.Caption = new QLabel(group.Body->parentWidget());
    impl.Caption->setTextFormat(Qt::PlainText);
    impl.Row->insertWidget(0, impl.Caption);
  }
  if (impl.Caption) impl.Caption->setText(detail::PlainCaption(caption));
  Apply();
  if (FGroup) FGroup->FImpl->LineUpCaptions();
}

void TLayoutItem::SetCaptionVisible(bool on) {
  if (FImpl->CaptionVisible == on) return;
  FImpl->CaptionVisible = on;
  if (on && !FImpl->Caption && !FImpl->CaptionText.empty()) {
    const std::string text = FImpl->CaptionText;
    FImpl->CaptionText.clear();
    return SetCaption(text);
  }
  Apply();
  if (FGroup) FGroup->FImpl->LineUpCaptions();
}

bool TLayoutItem::Visible() const {
  return FImpl->Visible;
}

void TLayoutItem::SetVisible(bool visible) {
  if (FImpl->Visible == visible) return;
  FImpl->Visible = visible;
  Apply();
}

bool TLayoutItem::Enabled() const {
  return FImpl->Enabled;
}

void TLayoutItem::SetEnabled(bool enabled) {
  FImpl->Enabled = enabled;
  if (FControl) FControl->SetEnabled(enabled);
  Apply();
}

bool TLayoutItem::ActuallyVisible() const {
  return FImpl->Visible && GroupsShown(FGroup);
}

bool TLayoutItem::ActuallyEnabled() const {
  return FImpl->Enabled && GroupsEnabled(FGroup);
}

// --- TLayoutGroup

std::string TLayoutGroup::Caption() const {
  return FImpl->CaptionText;
}

void TLayoutGroup::SetCaption(const std::string& caption) {
  FImpl->CaptionText = caption;
  if (FImpl->Caption) FImpl->Caption->setText(detail::PlainCaption(caption));
}

void TLayoutGroup::SetShowBorder(bool on) {
  Impl& impl = *FImpl;
  impl.Border = on;
  if (on && !impl.Frame) {
    // The group takes a frame of its own: its layout moves into the frame,
    // which takes the layout's place in the parent group.
    QBoxLayout* parentBody = FParent->FImpl->Body;
    const int index = parentBody->indexOf(impl.Body);
    parentBody->takeAt(index);
    impl.Body->setParent(nullptr);
    impl.Frame = new QFrame(parentBody->parentWidget());
    auto* outer = new QVBoxLayout(impl.Frame);
    impl.Caption = new QLabel(detail::PlainCaption(impl.CaptionText), impl.Frame);
    impl.Caption->setTextFormat(Qt::PlainText);
    outer->addWidget(impl.Caption);
    outer->addLayout(impl.Body);
    parentBody->insertWidget(index, impl.Frame, 0, impl.Where);
    impl.Frame->setVisible(ActuallyVisible());
    impl.Frame->setEnabled(ActuallyEnabled());
    ReshowBelow();  // moving into the frame hid the widgets
  }
  if (!impl.Frame) return;
  impl.Frame->setFrameShape(on ? QFrame::StyledPanel : QFrame::NoFrame);
  impl.Caption->setVisible(on);
  const int margin = on ? 6 : 0;
  impl.Frame->layout()->setContentsMargins(margin, margin, margin, margin);
}

void TLayoutGroup::SetAlignment(TAlign align) {
  Qt::Alignment where = Qt::Alignment();  // fill the row
  if (align == TAlign::Right) where = Qt::AlignRight;
  if (align == TAlign::Center) where = Qt::AlignHCenter;
  FImpl->Where = where;
  // Aligned, the group keeps its natural width and is pushed to that side.
  QBoxLayout* parentBody = FParent ? FParent->FImpl->Body : nullptr;
  if (!parentBody) {
    if (QLayout* outer =
            FImpl->Body->parentWidget() ? FImpl->Body->parentWidget()->layout() : nullptr)
      outer->setAlignment(FImpl->Body, where);
    return;
  }
  if (FImpl->Frame)
    parentBody->setAlignment(FImpl->Frame, where);
  else
    parentBody->setAlignment(FImpl->Body, where);
}

void TLayoutGroup::SetCaptionsAligned(bool on) {
  if (on && !FImpl->CaptionsAligned)
    if (QWidget* home = FImpl->Body->parentWidget())
      home->installEventFilter(new TCaptionAligner(home, [weak = std::weak_ptr<Impl>(FImpl)] {
        if (const auto impl = weak.lock()) impl->LineUpCaptions();
      }));
  FImpl->CaptionsAligned = on;
  FImpl->LineUpCaptions();
}

bool TLayoutGroup::Visible() const {
  return FImpl->Visible;
}

bool TLayoutGroup::Enabled() const {
  return FImpl->Enabled;
}

TLayoutDirection TLayoutGroup::Direction() const {
  return FImpl->Direction;
}

bool TLayoutGroup::ActuallyVisible() const {
  return FImpl->Visible && (!FParent || FParent->ActuallyVisible());
}

bool TLayoutGroup::ActuallyEnabled() const {
  return FImpl->Enabled && (!FParent || FParent->ActuallyEnabled());
}

void TLayoutGroup::SetVisible(bool visible) {
  if (FImpl->Visible == visible) return;
  FImpl->Visible = visible;
  RefreshBelow();
}

void TLayoutGroup::SetEnabled(bool enabled) {
  if (FImpl->Enabled == enabled) return;
  FImpl->Enabled = enabled;
  RefreshBelow();
}

void TLayoutGroup::ReshowBelow() {
  for (const auto& child : FImpl->Children) {
    if (child.Group) child.Group->ReshowBelow();
    if (!child.Item) continue;
    child.Item->Apply();
    if (TControl* control = child.Item->Control())
      if (QWidget* w = control->Widget())
        w->setVisible(control->Visible() && child.Item->ActuallyVisible());
  }
}

void TLayoutGroup::RefreshBelow() {
  if (FImpl->Frame) {
    FImpl->Frame->setVisible(ActuallyVisible());
    FImpl->Frame->setEnabled(ActuallyEnabled());
  }
  for (const auto& child : FImpl->Children) {
    if (child.Item) child.Item->Apply();
    if (child.Group) child.Group->RefreshBelow();
  }
}

// --- TLayoutControl

TLayoutControl::TLayoutControl(QWidget* parent, const std::string& name)
    : TControl(new QWidget(parent), name), FImpl(std::make_unique<Impl>()) {
  FImpl->Outer = new QVBoxLayout(Widget());
  FImpl->Outer->setContentsMargins(8, 8, 8, 8);
  auto root = std::unique_ptr<TLayoutGroup>(new TLayoutGroup());
  root->FName = "Root";
  root->FImpl = std::make_shared<TLayoutGroup::Impl>();
  root->FImpl->Body = new QVBoxLayout;
  root->FImpl->Body->setContentsMargins(0, 0, 0, 0);
  FImpl->Outer->addLayout(root->FImpl->Body);
  FImpl->Outer->addStretch(1);  // spare height stays below the content
  FImpl->Root = root.get();
  FImpl->Groups.push_back(std::move(root));
  // A layout control fills the frame it is made in.
  if (parent && parent->layout()) parent->layout()->addWidget(Widget());
}

TLayoutControl::~TLayoutControl() {
  // The controls belong to the frame and may outlive the layout: take their
  // widgets out before the layout's widgets go, with their own flags.
  QWidget* home = Widget() ? Widget()->parentWidget() : nullptr;
  for (const auto& item : FImpl->Items) {
    QWidget* w = item->FImpl->ControlWidget;
    if (!w) continue;
    // Only a control that is still there is released from its groups' hold.
    if (TControl* control = detail::OwnControl(w); control && control == item->FControl)
      control->SetHeldByLayout(false, false);
    const bool hidden = w->isHidden();
    w->setParent(home);
    w->setHidden(hidden || !home);
  }
}

TLayoutGroup* TLayoutControl::Root() {
  return FImpl->Root;
}

TLayoutGroup* TLayoutControl::AddGroup(const std::string& name, TLayoutGroup* parent,
                                       TLayoutDirection dir) {
  if (!parent) parent = FImpl->Root;
  auto group = std::unique_ptr<TLayoutGroup>(new TLayoutGroup());
  group->FName = name;
  group->FParent = parent;
  group->FImpl = std::make_shared<TLayoutGroup::Impl>();
  group->FImpl->Direction = dir;
  group->FImpl->Body = new QBoxLayout(dir == TLayoutDirection::Vertical ? QBoxLayout::TopToBottom
                                                                        : QBoxLayout::LeftToRight);
  group->FImpl->Body->setContentsMargins(0, 0, 0, 0);
  parent->FImpl->Body->addLayout(group->FImpl->Body);
  parent->FImpl->Children.push_back({nullptr, group.get()});
  TLayoutGroup* raw = group.get();
  FImpl->Groups.push_back(std::move(group));
  return raw;
}

TLayoutItem* TLayoutControl::AddItem(const std::string& name, TLayoutGroup* group,
                                     TControl* control, const std::string& caption) {
  if (!group) group = FImpl->Root;
  auto item = std::unique_ptr<TLayoutItem>(new TLayoutItem());
  item->FName = name;
  item->FControl = control;
  item->FGroup = group;
  item->FImpl = std::make_shared<TLayoutItem::Impl>();
  TLayoutItem::Impl& impl = *item->FImpl;
  QBoxLayout* body = group->FImpl->Body;
  if (control && control->Widget()) {
    QWidget* w = control->Widget();
    impl.ControlWidget = w;
    body->addWidget(w);
    w->setVisible(control->Visible());  // reparenting must not change the control's own flag
  } else {
    // An item without a control still takes its place, for its caption.
    impl.Row = new QHBoxLayout;
    impl.Row->setContentsMargins(0, 0, 0, 0);
    body->addLayout(impl.Row);
  }
  group->FImpl->Children.push_back({item.get(), nullptr});
  TLayoutItem* raw = item.get();
  FImpl->Items.push_back(std::move(item));
  raw->Apply();
  raw->SetCaption(caption);
  return raw;
}

void TLayoutControl::MoveItem(TLayoutItem* item, TLayoutGroup* group, int index) {
  if (!item || !group) return;
  TLayoutGroup::Impl& from = *item->FGroup->FImpl;
  auto it = std::find_if(from.Children.begin(), from.Children.end(),
                         [item](const auto& c) { return c.Item == item; });
  if (it == from.Children.end()) return;
  const int fromIndex = int(it - from.Children.begin());
  from.Children.erase(it);
  TLayoutItem::Impl& impl = *item->FImpl;
  QLayoutItem* entry = from.Body->takeAt(fromIndex);
  TLayoutGroup::Impl& to = *group->FImpl;
  index = std::clamp(index, 0, int(to.Children.size()));
  to.Children.insert(to.Children.begin() + index, {item, nullptr});
  if (impl.Row) {
    impl.Row->setParent(nullptr);
    to.Body->insertLayout(index, impl.Row);
  } else {
    delete entry;
    if (QWidget* w = impl.ControlWidget) to.Body->insertWidget(index, w);
  }
  item->FGroup = group;
  item->Apply();
  // Moving a widget between layouts must not change what is shown.
  if (TControl* control = item->FControl)
    if (QWidget* w = control->Widget())
      w->setVisible(control->Visible() && item->ActuallyVisible());
  ChainTabOrder(Items());
}

void TLayoutControl::MoveGroupAfter(TLayoutGroup* group, TLayoutGroup* sibling) {
  if (!group || !sibling || group == sibling || !group->FParent || !sibling->FParent) return;
  // A group cannot move below itself.
  for (const TLayoutGroup* up = sibling->FParent; up; up = up->FParent)
    if (up == group) return;
  TLayoutGroup::Impl& impl = *group->FImpl;
  TLayoutGroup::Impl& from = *group->FParent->FImpl;
  auto it = std::find_if(from.Children.begin(), from.Children.end(),
                         [group](const auto& c) { return c.Group == group; });
  if (it == from.Children.end()) return;
  const int fromIndex = int(it - from.Children.begin());
  from.Children.erase(it);
  QLayoutItem* entry = from.Body->takeAt(fromIndex);
  TLayoutGroup* parent = sibling->FParent;
  TLayoutGroup::Impl& to = *parent->FImpl;
  auto at = std::find_if(to.Children.begin(), to.Children.end(),
                         [sibling](const auto& c) { return c.Group == sibling; });
  const int index = int(at - to.Children.begin()) + 1;
  to.Children.insert(to.Children.begin() + index, {nullptr, group});
  if (impl.Frame) {
    delete entry;
    to.Body->insertWidget(index, impl.Frame, 0, impl.Where);
  } else {
    impl.Body->setParent(nullptr);
    to.Body->insertLayout(index, impl.Body);
    to.Body->setAlignment(impl.Body, impl.Where);
  }
  group->FParent = parent;
  // Moving between layouts must not change what is shown or enabled.
  group->RefreshBelow();
  group->ReshowBelow();
}

TLayoutItem* TLayoutControl::FindItem(const std::string& name) const {
  for (const auto& item : FImpl->Items)
    if (item->Name() == name) return item.get();
  return nullptr;
}

TLayoutGroup* TLayoutControl::FindGroup(const std::string& name) const {
  for (const auto& group : FImpl->Groups)
    if (group->Name() == name) return group.get();
  return nullptr;
}

std::vector<TLayoutItem*> TLayoutControl::Items() const {
  std::vector<TLayoutItem*> items;
  std::function<void(const TLayoutGroup*)> walk = [&](const TLayoutGroup* group) {
    for (const auto& child : group->FImpl->Children) {
      if (child.Item) items.push_back(child.Item);
      if (child.Group) walk(child.Group);
    }
  };
  walk(FImpl->Root);
  return items;
}

std::pair<int, int> TLayoutControl::ContentSize() const {
  // Layouts cache their widgets' hints, and a form that is not showing gets
  // no layout requests: the hints are refreshed and the layouts asked afresh,
  // unless the same rows show with the same sizes as last time.
  Impl::Size key;
  key.Font = Widget()->font().pointSizeF();
  auto note = [&key](QWidget* w) {
    const bool shown = w && !w->isHidden();
    key.Shown.push_back(shown);
    if (!shown) return;
    w->updateGeometry();
    // What the layout takes: the hint within the widget's own limits (lined
    // up captions have a minimum width).
    key.Hints.push_back(w->sizeHint().expandedTo(w->minimumSize()).boundedTo(w->maximumSize()));
  };
  for (const auto& item : FImpl->Items) {
    note(item->FImpl->ControlWidget);
    note(item->FImpl->Caption);
  }
  for (const auto& group : FImpl->Groups) note(group->FImpl->Frame);
  Impl::Size& cached = FImpl->Cached;
  if (!cached.Value.isValid() || key.Font != cached.Font || key.Shown != cached.Shown ||
      key.Hints != cached.Hints) {
    for (const auto& group : FImpl->Groups) {
      group->FImpl->Body->invalidate();
      if (group->FImpl->Frame) group->FImpl->Frame->layout()->invalidate();
    }
    for (const auto& item : FImpl->Items)
      if (item->FImpl->Row) item->FImpl->Row->invalidate();
    FImpl->Outer->invalidate();
    key.Value = Widget()->sizeHint();
    cached = std::move(key);
  }
  return {cached.Value.width(), cached.Value.height()};
}

int TLayoutControl::ContentHeight() const {
  return Widget() ? ContentSize().second : 0;
}
int TLayoutControl::ContentWidth() const {
  return Widget() ? ContentSize().first : 0;
}

}  // namespace ui
