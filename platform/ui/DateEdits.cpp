/*
 * Date and time editors keep their value and formats on a QLineEdit subclass that serves as the
 * control's widget. Typing only sets an Editing flag, and CommitEdit later parses the trimmed
 * text. ApplyDate and ApplyTime then store the value, clear the flag and redraw the text. They
 * fire change events only when the value really changed.
 */
#include <QLineEdit>
#include <QPointer>
#include <optional>

#include "platform/DisplayFormat.h"
#include "platform/Text.h"
#include "platform/ui/Edits.h"
#include "platform/ui/QtSupport.h"

namespace ui {

namespace {

// The date editor's widget keeps the editor's state; the typed text is read
// when the edit is committed.
class TDateLine : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;
  std::optional<TDate> Date;
  std::string DisplayFormat = "yyyy/mm/dd";
  std::string EditFormat;
  bool ShowButtons = true;
  // Set only by textEdited, which Qt emits for user typing and not for setText. CommitEdit ignores
  // text that was never typed, and each Apply clears the flag.
  bool Editing = false;
};

class TTimeLine : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;
  TTime Time;
  std::string DisplayFormat = "hh:mm:ss";
  bool Editing = false;
};

TDateLine* D(const TControl* c) {
  return detail::As<TDateLine>(c);
}
TTimeLine* T(const TControl* c) {
  return detail::As<TTimeLine>(c);
}

QString Shown(const TDateLine& w) {
  // With no date, the box shows empty text.
  return w.Date ? detail::Q(dfmt::FormatDate(w.DisplayFormat, *w.Date)) : QString();
}

QString Shown(const TTimeLine& w) {
  return detail::Q(dfmt::FormatTime(w.DisplayFormat, w.Time));
}

void ApplyDate(TDateEdit* edit, std::optional<TDate> date) {
  if (!D(edit)) return;
  TDateLine& w = *D(edit);
  const bool changed = w.Date != date;
  w.Date = date;
  w.Editing = false;
  // The text is redrawn even when the date is unchanged, so typed text that was rejected is
  // replaced by the last date.
  w.setText(Shown(w));
  if (!changed) return;
  // An OnChange handler may destroy the editor. The second event fires only if the widget still
  // exists and still belongs to this edit.
  QPointer<TDateLine> alive = &w;
  detail::Fire(edit->OnChange);
  if (alive && detail::OwnControl(alive) == edit) detail::Fire(edit->OnEditValueChanged);
}

void ApplyTime(TTimeEdit* edit, const TTime& time) {
  if (!T(edit)) return;
  TTimeLine& w = *T(edit);
  const bool changed = w.Time != time;
  w.Time = time;
  w.Editing = false;
  w.setText(Shown(w));
  if (changed) detail::Fire(edit->OnChange);
}

}  // namespace

TDateEdit::TDateEdit(QWidget* parent, const std::string& name)
    : TControl(new TDateLine(parent), name) {
  QObject::connect(D(this), &QLineEdit::textEdited, Context(), [this] { D(this)->Editing = true; });
}

void TDateEdit::CommitEdit() {
  TDateLine* line = D(this);
  if (!line || !line->Editing) return;
  const std::string typed = text::Trim(detail::S(line->text()));
  // Blank or whitespace-only input clears the date.
  if (typed.empty()) return ApplyDate(this, std::nullopt);
  std::optional<TDate> date;
  // The edit format is tried first, then the display format. If neither parses, the old date is
  // applied again, which only redraws it.
  if (!line->EditFormat.empty()) date = dfmt::ParseDate(line->EditFormat, typed);
  if (!date) date = dfmt::ParseDate(line->DisplayFormat, typed);
  ApplyDate(this, date ? date : line->Date);
}

std::optional<TDate> TDateEdit::Date() const {
  const TDateLine* w = D(this);
  // A missing widget reads as no date.
  return w ? w->Date : std::nullopt;
}
void TDateEdit::SetDate(std::optional<TDate> date) {
  ApplyDate(this, date);
}

void TDateEdit::SetDisplayFormat(const std::string& pattern) {
  TDateLine* w = D(this);
  if (!w) return;
  w->DisplayFormat = pattern;
  // Text the user is typing is left alone; the new format shows at the next Apply.
  if (!w->Editing) w->setText(Shown(*w));
}

void TDateEdit::SetEditFormat(const std::string& pattern) {
  if (TDateLine* w = D(this)) w->EditFormat = pattern;
}
void TDateEdit::SetShowButtons(bool on) {
  if (TDateLine* w = D(this)) w->ShowButtons = on;
}
std::string TDateEdit::Text() const {
  const TDateLine* w = D(this);
  return w ? detail::S(w->text()) : std::string();
}

TTimeEdit::TTimeEdit(QWidget* parent, const std::string& name)
    : TControl(new TTimeLine(parent), name) {
  // Unlike the date editor, which starts blank, the time editor shows its default time at once.
  T(this)->setText(Shown(*T(this)));
  QObject::connect(T(this), &QLineEdit::textEdited, Context(), [this] { T(this)->Editing = true; });
}

void TTimeEdit::CommitEdit() {
  TTimeLine* line = T(this);
  if (!line || !line->Editing) return;
  const std::optional<TTime> time =
      dfmt::ParseTime(line->DisplayFormat, text::Trim(detail::S(line->text())));
  // Text that does not parse keeps the old time and redraws it.
  ApplyTime(this, time ? *time : line->Time);
}

TTime TTimeEdit::Time() const {
  const TTimeLine* w = T(this);
  return w ? w->Time : TTime();
}
void TTimeEdit::SetTime(const TTime& time) {
  ApplyTime(this, time);
}

void TTimeEdit::SetDisplayFormat(const std::string& pattern) {
  TTimeLine* w = T(this);
  if (!w) return;
  w->DisplayFormat = pattern;
  if (!w->Editing) w->setText(Shown(*w));
}

std::string TTimeEdit::Text() const {
  const TTimeLine* w = T(this);
  return w ? detail::S(w->text()) : std::string();
}

}  // namespace ui
