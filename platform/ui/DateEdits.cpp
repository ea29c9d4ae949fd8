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
  return static_cast<TDateLine*>(c->Widget());
}
TTimeLine* T(const TControl* c) {
  return static_cast<TTimeLine*>(c->Widget());
}

QString Shown(const TDateLine& w) {
  return w.Date ? detail::Q(dfmt::FormatDate(w.DisplayFormat, *w.Date)) : QString();
}

QString Shown(const TTimeLine& w) {
  return detail::Q(dfmt::FormatTime(w.DisplayFormat, w.Time));
}

void ApplyDate(TDateEdit* edit, std::optional<TDate> date) {
  TDateLine& w = *D(edit);
  const bool changed = w.Date != date;
  w.Date = date;
  w.Editing = false;
  w.setText(Shown(w));
  if (!changed) return;
  QPointer<TDateLine> alive = &w;
  detail::Fire(edit->OnChange);
  if (alive && detail::OwnControl(alive) == edit) detail::Fire(edit->OnEditValueChanged);
}

void ApplyTime(TTimeEdit* edit, const TTime& time) {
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
  TDateLine& w = *D(this);
  if (!w.Editing) return;
  const std::string typed = text::Trim(detail::S(w.text()));
  if (typed.empty()) return ApplyDate(this, std::nullopt);
  std::optional<TDate> date;
  if (!w.EditFormat.empty()) date = dfmt::ParseDate(w.EditFormat, typed);
  if (!date) date = dfmt::ParseDate(w.DisplayFormat, typed);
  ApplyDate(this, date ? date : w.Date);
}

std::optional<TDate> TDateEdit::Date() const {
  return D(this)->Date;
}
void TDateEdit::SetDate(std::optional<TDate> date) {
  ApplyDate(this, date);
}

void TDateEdit::SetDisplayFormat(const std::string& pattern) {
  D(this)->DisplayFormat = pattern;
  if (!D(this)->Editing) D(this)->setText(Shown(*D(this)));
}

void TDateEdit::SetEditFormat(const std::string& pattern) {
  D(this)->EditFormat = pattern;
}
void TDateEdit::SetShowButtons(bool on) {
  D(this)->ShowButtons = on;
}
std::string TDateEdit::Text() const {
  return detail::S(D(this)->text());
}

TTimeEdit::TTimeEdit(QWidget* parent, const std::string& name)
    : TControl(new TTimeLine(parent), name) {
  T(this)->setText(Shown(*T(this)));
  QObject::connect(T(this), &QLineEdit::textEdited, Context(), [this] { T(this)->Editing = true; });
}

void TTimeEdit::CommitEdit() {
  TTimeLine& w = *T(this);
  if (!w.Editing) return;
  const std::optional<TTime> time =
      dfmt::ParseTime(w.DisplayFormat, text::Trim(detail::S(w.text())));
  ApplyTime(this, time ? *time : w.Time);
}

TTime TTimeEdit::Time() const {
  return T(this)->Time;
}
void TTimeEdit::SetTime(const TTime& time) {
  ApplyTime(this, time);
}

void TTimeEdit::SetDisplayFormat(const std::string& pattern) {
  T(this)->DisplayFormat = pattern;
  if (!T(this)->Editing) T(this)->setText(Shown(*T(this)));
}

std::string TTimeEdit::Text() const {
  return detail::S(T(this)->text());
}

}  // namespace ui
