/*
 * Wraps a QLabel subclass that keeps the caption as given, its alignment and an ellipsis flag.
 * SetCaption stores the raw caption, which Caption returns, and shows PlainCaption's conversion of
 * it as plain text. With the ellipsis on and no word wrap, the widget paints its own text cut to
 * its width and lowers its minimum width to that of three dots, so layouts may squeeze it. A
 * left-button release inside the label fires the owner's OnClick.
 */
#include "platform/ui/Label.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include "platform/ui/QtSupport.h"

namespace ui {

namespace {

// A label that can cut its text with an ellipsis when it is too narrow, and
// that reports clicks.
class TLabelWidget : public QLabel {
 public:
  using QLabel::QLabel;
  std::string Caption;
  TAlign Align = TAlign::Left;
  bool Ellipsis = false;

 protected:
  void paintEvent(QPaintEvent* event) override {
    // Wrapped text is spread over lines by QLabel itself, so the cut applies only to single-line
    // text.
    if (!Ellipsis || wordWrap()) return QLabel::paintEvent(event);
    QPainter painter(this);
    const QRect r = contentsRect();
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, r.width());
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(r, int(alignment()), shown);
  }
  QSize minimumSizeHint() const override {
    if (!Ellipsis) return QLabel::minimumSizeHint();
    // As narrow as three dots, while the height stays QLabel's own.
    return QSize(fontMetrics().horizontalAdvance(QStringLiteral("...")),
                 QLabel::minimumSizeHint().height());
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    QLabel::mouseReleaseEvent(event);
    // The click counts only when the button comes up inside the label, so dragging off before
    // releasing sends nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
      if (auto* label = dynamic_cast<TLabel*>(detail::OwnControl(this)))
        detail::Fire(label->OnClick);
  }
};

TLabelWidget* W(const TControl* c) {
  return detail::As<TLabelWidget>(c);
}

}  // namespace

TLabel::TLabel(QWidget* parent, const std::string& name)
    : TControl(new TLabelWidget(parent), name) {
  W(this)->setAlignment(detail::ToQt(TAlign::Left));
  W(this)->setTextFormat(Qt::PlainText);
}

std::string TLabel::Caption() const {
  const TLabelWidget* w = W(this);
  return w ? w->Caption : std::string();
}

void TLabel::SetCaption(const std::string& caption) {
  TLabelWidget* w = W(this);
  // Refilled on every open: an unchanged caption costs nothing.
  if (!w || w->Caption == caption) return;
  w->Caption = caption;
  w->setText(detail::PlainCaption(caption));
}

void TLabel::SetAlignment(TAlign align) {
  TLabelWidget* w = W(this);
  if (!w) return;
  w->Align = align;
  w->setAlignment(detail::ToQt(align));
}

TAlign TLabel::Alignment() const {
  const TLabelWidget* w = W(this);
  return w ? w->Align : TAlign::Left;
}

void TLabel::SetEllipsis(bool on) {
  TLabelWidget* w = W(this);
  if (!w) return;
  w->Ellipsis = on;
  // The minimum size hint depends on the flag, so layouts must be told, and the text is redrawn
  // cut or whole.
  w->updateGeometry();
  w->update();
}

void TLabel::SetWordWrap(bool on) {
  if (TLabelWidget* w = W(this)) w->setWordWrap(on);
}

}  // namespace ui
