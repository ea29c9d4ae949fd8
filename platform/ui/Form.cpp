#include "platform/ui/Form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>
#include <atomic>
#include <cmath>

#include "platform/ui/Frame.h"
#include "platform/ui/QtSupport.h"

namespace ui {

namespace {

std::vector<TForm*> gOpenForms;  // showing now, most recent last
TForm::TModalDriver gModalDriver;
std::atomic<std::int64_t> gNextIdentity{1};

void ActivateTopForm() {
  if (!gOpenForms.empty()) detail::ActivateWindow(gOpenForms.back()->Widget());
}

}  // namespace

struct TForm::Impl {
  std::int64_t Identity = 0;
  int ModalResult = mrNone;
  bool Modal = false;
  bool InQtLoop = false;  // the default driver runs QDialog::exec
  bool StayOnTop = false;
  bool FixedBorder = false;
  int PPI = 96;
};

// The dialog widget of a form: keeps the list of showing forms, presses
// the Cancel button on Escape and sends the close box through TForm::Close.
class TFormDialog : public QDialog {
 public:
  explicit TFormDialog(TForm* form) : FForm(form) {}
  TForm* FForm;  // null once the form is being destroyed

  void setVisible(bool visible) override {
    const bool was = isVisible();
    // Every change of the active window makes Qt visit every widget of every
    // open window: with many modeless windows open, closing one that is not
    // the active one must not move the activation.
    const bool wasActive = isActiveWindow() || QApplication::activeWindow() == nullptr;
    QDialog::setVisible(visible);
    if (!FForm || was == isVisible()) return;
    TForm* form = FForm;
    std::erase(gOpenForms, form);
    form->SyncVisibleFlag(visible);
    if (visible) {
      gOpenForms.push_back(form);
      detail::ActivateWindow(this);
      detail::Fire(form->OnShow);
    } else if (wasActive) {
      ActivateTopForm();
    }
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
      PressCancel();
      return;
    }
    QDialog::keyPressEvent(event);
  }

  void closeEvent(QCloseEvent* event) override {
    event->ignore();
    if (FForm) FForm->Close();
  }

 private:
  void PressCancel() {
    for (QPushButton* button : findChildren<QPushButton*>()) {
      if (!button->property(detail::kCancelProperty).toBool()) continue;
      TControl* control = detail::OwnControl(button);
      if (control && control->CanFocus()) {
        button->click();
        return;
      }
    }
  }
};

namespace {

// A form's dialog has no parent, so Qt never destroys it before the form.
TFormDialog* Dialog(const TForm* form) {
  return detail::As<TFormDialog>(form);
}

}  // namespace

TForm::TForm(const std::string& name)
    : TControl(new TFormDialog(this), name), FImpl(std::make_unique<Impl>()) {
  FImpl->Identity = gNextIdentity++;
  SyncVisibleFlag(false);
  auto* layout = new QVBoxLayout(Widget());
  layout->setContentsMargins(0, 0, 0, 0);
  Widget()->resize(400, 300);
}

TForm::~TForm() {
  if (TFormDialog* dialog = Dialog(this)) dialog->FForm = nullptr;
  const bool wasOpen = std::find(gOpenForms.begin(), gOpenForms.end(), this) != gOpenForms.end();
  std::erase(gOpenForms, this);
  if (FFrame) {
    // The form does not own its frame: take it out before the dialog goes.
    FFrame->FHostForm = nullptr;
    if (QWidget* w = FFrame->Widget()) {
      w->hide();
      w->setParent(nullptr);
    }
  }
  if (wasOpen) ActivateTopForm();
}

std::int64_t TForm::Identity() const {
  return FImpl->Identity;
}

std::string TForm::Caption() const {
  return detail::S(Widget()->windowTitle());
}
void TForm::SetCaption(const std::string& caption) {
  const QString title = detail::Q(caption);
  if (Widget()->windowTitle() != title) Widget()->setWindowTitle(title);
}

int TForm::ClientWidth() const {
  return Widget()->width();
}
int TForm::ClientHeight() const {
  return Widget()->height();
}
void TForm::SetClientWidth(int width) {
  Widget()->resize(width, Widget()->height());
}
void TForm::SetClientHeight(int height) {
  Widget()->resize(Widget()->width(), height);
}

void TForm::SetStayOnTop(bool on) {
  FImpl->StayOnTop = on;
  const bool showing = Widget()->isVisible();
  Widget()->setWindowFlag(Qt::WindowStaysOnTopHint, on);
  if (showing) Widget()->show();  // changing window flags hides the window
}

bool TForm::StayOnTop() const {
  return FImpl->StayOnTop;
}

void TForm::SetFixedBorder(bool on) {
  FImpl->FixedBorder = on;
  Dialog(this)->setSizeGripEnabled(!on);
}

void TForm::CenterOnScreen() {
  QWidget* w = Widget();
  QScreen* screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  w->move(area.center() - QPoint(w->width() / 2, w->height() / 2));
}

namespace {

// Scales the fonts that have a size of their own and the fixed sizes of every
// widget below root (and of root itself when asked); the others follow their
// parent's font.
void ScaleChildren(QWidget* root, double factor, bool includeRoot) {
  auto scaled = [factor](int v) { return int(std::lround(v * factor)); };
  QList<QWidget*> widgets = root->findChildren<QWidget*>();
  if (includeRoot) widgets.prepend(root);
  for (QWidget* w : widgets) {
    if (w->isWindow() && w != root) continue;
    if (w->testAttribute(Qt::WA_SetFont) && (w->font().resolveMask() & QFont::SizeResolved)) {
      QFont font = w->font();
      font.setPointSizeF(font.pointSizeF() * factor);
      w->setFont(font);
    }
    if (w->minimumWidth() == w->maximumWidth() && w->maximumWidth() < QWIDGETSIZE_MAX)
      w->setFixedWidth(scaled(w->maximumWidth()));
    if (w->minimumHeight() == w->maximumHeight() && w->maximumHeight() < QWIDGETSIZE_MAX)
      w->setFixedHeight(scaled(w->maximumHeight()));
  }
}

}  // namespace

void TForm::SetFrame(TFrame* frame) {
  if (FFrame == frame) return;
  if (FFrame) {
    FFrame->FHostForm = nullptr;
    if (QWidget* w = FFrame->Widget()) {
      w->hide();
      w->setParent(nullptr);
    }
  }
  FFrame = frame;
  if (!frame) return;
  if (frame->FHostForm) frame->FHostForm->SetFrame(nullptr);
  frame->FHostForm = this;
  // A frame placed into a form that was already scaled takes the form's
  // density, as it would have had it been there when the form was scaled.
  if (frame->FPPI != FImpl->PPI && frame->Widget()) {
    ScaleChildren(frame->Widget(), double(FImpl->PPI) / frame->FPPI, true);
    frame->FPPI = FImpl->PPI;
  }
  Widget()->layout()->addWidget(frame->Widget());
  frame->Widget()->setVisible(frame->Visible());
}

int TForm::ModalResult() const {
  return FImpl->ModalResult;
}

void TForm::SetModalResult(int result) {
  FImpl->ModalResult = result;
  if (result != mrNone && FImpl->InQtLoop) Widget()->hide();  // ends QDialog::exec
}

bool TForm::IsModal() const {
  return FImpl->Modal;
}
bool TForm::IsShowing() const {
  return Widget()->isVisible();
}

void TForm::Show() {
  Widget()->show();
}

int TForm::ShowModal() {
  FImpl->ModalResult = mrNone;
  FImpl->Modal = true;
  int result = mrNone;
  if (gModalDriver) {
    TModalDriver driver = gModalDriver;
    Widget()->show();
    result = driver(*this);
  } else {
    FImpl->InQtLoop = true;
    Dialog(this)->exec();
    FImpl->InQtLoop = false;
    result = FImpl->ModalResult;
  }
  FImpl->Modal = false;
  // The modal loop ended: the close handler decides what becomes of the form
  // (a close handler cannot keep a modal form open once its loop is over).
  TCloseAction action = TCloseAction::Hide;
  detail::Fire(OnClose, action);
  Widget()->hide();
  if (action == TCloseAction::Free && OnFreeRequest) {
    auto request = OnFreeRequest;
    detail::TDispatchScope scope;
    request(this);  // last: the owner may destroy the form here
  }
  return result;
}

void TForm::Hide() {
  Widget()->hide();
}

void TForm::Close() {
  if (FImpl->Modal) {
    // A modal form closes by ending its loop; ShowModal runs the close
    // handler when the loop is over.
    if (FImpl->ModalResult == mrNone) SetModalResult(mrCancel);
    return;
  }
  TCloseAction action = TCloseAction::Hide;
  detail::Fire(OnClose, action);
  if (action == TCloseAction::None) return;
  Widget()->hide();
  if (action == TCloseAction::Free && OnFreeRequest) {
    auto request = OnFreeRequest;
    detail::TDispatchScope scope;
    request(this);  // last: the owner may destroy the form here
  }
}

void TForm::BringToFront() {
  // The offscreen platform of tests cannot raise windows (and says so).
  if (QGuiApplication::platformName() != QLatin1String("offscreen")) Widget()->raise();
  detail::ActivateWindow(Widget());
}

namespace {
TForm::TScaleObserver& ScaleObserver() {
  static TForm::TScaleObserver observer;
  return observer;
}
}  // namespace

void TForm::SetScaleObserver(TScaleObserver observer) {
  ScaleObserver() = std::move(observer);
}

void TForm::ScaleForPPI(int ppi) {
  if (ScaleObserver()) ScaleObserver()(*this, ppi, FImpl->PPI);
  if (ppi <= 0 || ppi == FImpl->PPI) return;
  const double factor = double(ppi) / FImpl->PPI;
  QWidget* dialog = Widget();
  ScaleChildren(dialog, factor, false);
  // Children without a font of their own follow the dialog's.
  QFont font = dialog->font();
  font.setPointSizeF(font.pointSizeF() * factor);
  dialog->setFont(font);
  dialog->resize(int(std::lround(dialog->width() * factor)),
                 int(std::lround(dialog->height() * factor)));
  FImpl->PPI = ppi;
  if (FFrame) FFrame->FPPI = ppi;
}

int TForm::CurrentPPI() const {
  return FImpl->PPI;
}

TControl* TForm::FocusedControl() const {
  QWidget* focus = Widget()->focusWidget();
  TControl* control = focus ? detail::ControlOf(focus) : nullptr;
  return control == this ? nullptr : control;
}

void TForm::SetModalDriver(TModalDriver driver) {
  gModalDriver = std::move(driver);
}

std::vector<TForm*> TForm::OpenForms() {
  return gOpenForms;
}

TForm* TForm::ActiveForm() {
  return gOpenForms.empty() ? nullptr : gOpenForms.back();
}

}  // namespace ui
