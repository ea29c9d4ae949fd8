#include "platform/ui/Layout.h"

#include <QBoxLayout>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <algorithm>
#include <functional>

#include "platform/ui/QtSupport.h"

namespace ui {

struct TLayoutItem::Impl {
  QWidget* Box = nullptr;  // caption and control side by side
  QLabel* Caption = nullptr;
  QPointer<QWidget> ControlWidget;
  std::string CaptionText;
  bool CaptionVisible = true;
  bool Visible = true;
  bool Enabled = true;

  void ShowCaption() { Caption->setVisible(CaptionVisible && !CaptionText.empty()); }
};

struct TLayoutGroup::Impl {
  struct Child {
    TLayoutItem* Item = nullptr;
    TLayoutGroup* Group = nullptr;
  };
  QFrame* Frame = nullptr;
  QLabel* Caption = nullptr;   // shown with the border only
  QBoxLayout* Body = nullptr;  // holds exactly the children's widgets, in order
  TLayoutDirection Direction = TLayoutDirection::Vertical;
  std::string CaptionText;
  bool Border = false;
  bool Packed = false;  // children keep their natural width (aligned groups)
  bool Visible = true;
  bool Enabled = true;
  bool CaptionsAligned = false;
  std::vector<Child> Children;

  // A child of a packed group must not grow, or the alignment has no room
  // to act.
  void Fit(QWidget* child) const {
    QSizePolicy policy = child->sizePolicy();
    policy.setHorizontalPolicy(Packed ? QSizePolicy::Fixed : QSizePolicy::Preferred);
    child->setSizePolicy(policy);
  }

  void LineUpCaptions();

  static std::shared_ptr<Impl> Make(QWidget* parent, TLayoutDirection dir) {
    auto g = std::make_shared<Impl>();
    g->Direction = dir;
    g->Frame = new QFrame(parent);
    g->Frame->setFrameShape(QFrame::NoFrame);
    auto* outer = new QVBoxLayout(g->Frame);
    outer->setContentsMargins(0, 0, 0, 0);
    g->Caption = new QLabel(g->Frame);
    g->Caption->hide();
    outer->addWidget(g->Caption);
    g->Body = new QBoxLayout(dir == TLayoutDirection::Vertical ? QBoxLayout::TopToBottom
                                                               : QBoxLayout::LeftToRight);
    g->Body->setContentsMargins(0, 0, 0, 0);
    outer->addLayout(g->Body);
    return g;
  }
};

struct TLayoutControl::Impl {
  std::vector<std::unique_ptr<TLayoutGroup>> Groups;
  std::vector<std::unique_ptr<TLayoutItem>> Items;
  TLayoutGroup* Root = nullptr;
};

namespace {

// Lines the captions up again whenever the group's fonts change or it shows.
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

}  // namespace

void TLayoutGroup::Impl::LineUpCaptions() {
  if (!CaptionsAligned) return;
  std::vector<QWidget*> captions;  // caption labels: at least the column's width
  std::vector<QWidget*> leaders;   // a row's first item: exactly that width
  int width = 0;
  for (const Child& child : Children) {
    if (child.Item) {
      const TLayoutItem::Impl& item = *child.Item->FImpl;
      if (!item.CaptionVisible || item.CaptionText.empty()) continue;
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
      leaders.push_back(item.Box);
    }
  }
  for (QWidget* caption : captions) caption->setMinimumWidth(width);
  // The row's own spacing stands in for the gap between caption and field.
  for (QWidget* leader : leaders) leader->setFixedWidth(width);
}

// --- TLayoutItem

std::string TLayoutItem::Caption() const {
  return FImpl->CaptionText;
}

void TLayoutItem::SetCaption(const std::string& caption) {
  FImpl->CaptionText = caption;
  FImpl->Caption->setText(detail::PlainCaption(caption));
  FImpl->ShowCaption();
  if (FGroup) FGroup->FImpl->LineUpCaptions();
}

void TLayoutItem::SetCaptionVisible(bool on) {
  FImpl->CaptionVisible = on;
  FImpl->ShowCaption();
  if (FGroup) FGroup->FImpl->LineUpCaptions();
}

bool TLayoutItem::Visible() const {
  return FImpl->Visible;
}

void TLayoutItem::SetVisible(bool visible) {
  FImpl->Visible = visible;
  FImpl->Box->setVisible(visible);
}

bool TLayoutItem::Enabled() const {
  return FImpl->Enabled;
}

void TLayoutItem::SetEnabled(bool enabled) {
  FImpl->Enabled = enabled;
  FImpl->Caption->setEnabled(enabled);
  if (FControl) FControl->SetEnabled(enabled);
}

bool TLayoutItem::ActuallyVisible() const {
  return FImpl->Visible && (!FGroup || FGroup->ActuallyVisible());
}

bool TLayoutItem::ActuallyEnabled() const {
  return FImpl->Enabled && (!FGroup || FGroup->ActuallyEnabled());
}

// --- TLayoutGroup

std::string TLayoutGroup::Caption() const {
  return FImpl->CaptionText;
}

void TLayoutGroup::SetCaption(const std::string& caption) {
  FImpl->CaptionText = caption;
  FImpl->Caption->setText(detail::PlainCaption(caption));
}

void TLayoutGroup::SetShowBorder(bool on) {
  FImpl->Border = on;
  FImpl->Frame->setFrameShape(on ? QFrame::StyledPanel : QFrame::NoFrame);
  FImpl->Caption->setVisible(on);
  const int margin = on ? 6 : 0;
  FImpl->Frame->layout()->setContentsMargins(margin, margin, margin, margin);
}

void TLayoutGroup::SetAlignment(TAlign align) {
  auto* outer = static_cast<QBoxLayout*>(FImpl->Frame->layout());
  Qt::Alignment where = Qt::Alignment();  // fill the row
  if (align == TAlign::Right) where = Qt::AlignRight;
  if (align == TAlign::Center) where = Qt::AlignHCenter;
  FImpl->Packed = align != TAlign::Left;
  for (int i = 0; i < FImpl->Body->count(); ++i)
    if (QWidget* child = FImpl->Body->itemAt(i)->widget()) FImpl->Fit(child);
  outer->setAlignment(FImpl->Body, where);
}

void TLayoutGroup::SetCaptionsAligned(bool on) {
  if (on && !FImpl->CaptionsAligned)
    FImpl->Frame->installEventFilter(
        new TCaptionAligner(FImpl->Frame, [impl = FImpl.get()] { impl->LineUpCaptions(); }));
  FImpl->CaptionsAligned = on;
  FImpl->LineUpCaptions();
}

bool TLayoutGroup::Visible() const {
  return FImpl->Visible;
}

void TLayoutGroup::SetVisible(bool visible) {
  FImpl->Visible = visible;
  FImpl->Frame->setVisible(visible);
}

bool TLayoutGroup::Enabled() const {
  return FImpl->Enabled;
}

void TLayoutGroup::SetEnabled(bool enabled) {
  FImpl->Enabled = enabled;
  FImpl->Frame->setEnabled(enabled);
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

// --- TLayoutControl

TLayoutControl::TLayoutControl(QWidget* parent, const std::string& name)
    : TControl(new QWidget(parent), name), FImpl(std::make_unique<Impl>()) {
  auto* layout = new QVBoxLayout(Widget());
  layout->setContentsMargins(8, 8, 8, 8);
  auto root = std::unique_ptr<TLayoutGroup>(new TLayoutGroup());
  root->FName = "Root";
  root->FImpl = TLayoutGroup::Impl::Make(Widget(), TLayoutDirection::Vertical);
  layout->addWidget(root->FImpl->Frame);
  layout->addStretch(1);  // spare height stays below the content
  FImpl->Root = root.get();
  FImpl->Groups.push_back(std::move(root));
  // A layout control fills the frame it is made in.
  if (parent && parent->layout()) parent->layout()->addWidget(Widget());
}

TLayoutControl::~TLayoutControl() {
  // The controls belong to the frame and may outlive the layout: take their
  // widgets out before the layout's widgets go.
  QWidget* home = Widget() ? Widget()->parentWidget() : nullptr;
  for (const auto& item : FImpl->Items) {
    QWidget* w = item->FImpl->ControlWidget;
    if (!w) continue;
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
  group->FImpl = TLayoutGroup::Impl::Make(parent->FImpl->Frame, dir);
  parent->FImpl->Body->addWidget(group->FImpl->Frame);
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
  impl.Box = new QWidget(group->FImpl->Frame);
  auto* row = new QHBoxLayout(impl.Box);
  row->setContentsMargins(0, 0, 0, 0);
  impl.Caption = new QLabel(impl.Box);
  row->addWidget(impl.Caption);
  if (control && control->Widget()) {
    QWidget* w = control->Widget();
    impl.ControlWidget = w;
    row->addWidget(w, 1);
    w->setVisible(control->Visible());  // reparenting must not change the control's own flag
  }
  group->FImpl->Fit(impl.Box);
  group->FImpl->Body->addWidget(impl.Box);
  group->FImpl->Children.push_back({item.get(), nullptr});
  TLayoutItem* raw = item.get();
  FImpl->Items.push_back(std::move(item));
  raw->SetCaption(caption);
  return raw;
}

void TLayoutControl::MoveItem(TLayoutItem* item, TLayoutGroup* group, int index) {
  if (!item || !group) return;
  TLayoutGroup::Impl& from = *item->FGroup->FImpl;
  auto it = std::find_if(from.Children.begin(), from.Children.end(),
                         [item](const auto& c) { return c.Item == item; });
  if (it != from.Children.end()) from.Children.erase(it);
  from.Body->removeWidget(item->FImpl->Box);
  TLayoutGroup::Impl& to = *group->FImpl;
  index = std::clamp(index, 0, int(to.Children.size()));
  to.Children.insert(to.Children.begin() + index, {item, nullptr});
  item->FImpl->Box->setParent(to.Frame);
  to.Fit(item->FImpl->Box);
  to.Body->insertWidget(index, item->FImpl->Box);
  item->FImpl->Box->setVisible(item->FImpl->Visible);
  item->FGroup = group;
  // Tab follows the layout, also once items have moved.
  QWidget* previous = nullptr;
  for (TLayoutItem* each : Items()) {
    QWidget* widget = each->Control() ? each->Control()->Widget() : nullptr;
    if (!widget) continue;
    if (previous) QWidget::setTabOrder(previous, widget);
    previous = widget;
  }
}

void TLayoutControl::MoveGroupAfter(TLayoutGroup* group, TLayoutGroup* sibling) {
  if (!group || !sibling || group == sibling || !group->FParent || !sibling->FParent) return;
  TLayoutGroup::Impl& from = *group->FParent->FImpl;
  auto it = std::find_if(from.Children.begin(), from.Children.end(),
                         [group](const auto& c) { return c.Group == group; });
  if (it != from.Children.end()) from.Children.erase(it);
  from.Body->removeWidget(group->FImpl->Frame);
  TLayoutGroup* parent = sibling->FParent;
  TLayoutGroup::Impl& to = *parent->FImpl;
  auto at = std::find_if(to.Children.begin(), to.Children.end(),
                         [sibling](const auto& c) { return c.Group == sibling; });
  const int index = int(at - to.Children.begin()) + 1;
  to.Children.insert(to.Children.begin() + index, {nullptr, group});
  group->FImpl->Frame->setParent(to.Frame);
  to.Fit(group->FImpl->Frame);
  to.Body->insertWidget(index, group->FImpl->Frame);
  group->FImpl->Frame->setVisible(group->FImpl->Visible);
  group->FParent = parent;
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

namespace {

// Size hints of the visible items only, computed afresh.
QSize ContentSize(QWidget* widget) {
  // Layout items cache their widgets' hints, and a form that is not showing
  // gets no layout requests: refresh them all.
  for (QWidget* child : widget->findChildren<QWidget*>()) child->updateGeometry();
  for (QLayout* layout : widget->findChildren<QLayout*>()) layout->invalidate();
  return widget->sizeHint();
}

}  // namespace

int TLayoutControl::ContentHeight() const {
  return ContentSize(Widget()).height();
}
int TLayoutControl::ContentWidth() const {
  return ContentSize(Widget()).width();
}

}  // namespace ui
