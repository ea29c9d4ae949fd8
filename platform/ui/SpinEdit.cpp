/*
 * Implements a numeric spin editor on a line-edit subclass that holds the value, bounds, step,
 * step rule and display format itself. While the user types, the value follows the raw text and
 * OnChange fires on each edit. CommitEdit then rounds for integers, clamps into the bounds,
 * reformats the text and fires OnChange and OnEditValueChanged according to what moved. The Up and
 * Down keys commit first and then step by the step rule or the fixed increment, and the program's
 * setters go through Apply, which formats at once and fires both events only on a real change.
 * Event handlers may destroy the widget, so each stepping stage rechecks it through a guarded
 * pointer.
 */
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpressionValidator>
#include <cmath>
#include <limits>
#include <optional>

#include "platform/DisplayFormat.h"
#include "platform/Numeric.h"
#include "platform/Text.h"
#include "platform/ui/Edits.h"
#include "platform/ui/QtSupport.h"

namespace ui {

namespace {

// The spin editor's widget keeps the editor's state. While the user types,
// the value follows the typed text as it stands; leaving the editor, Enter or
// a step re-reads it, corrects it into the bounds and shows it in the display
// format.
class TSpinLine : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;
  // No value means the editor is empty: Value() then reads 0 and IsEmpty() is true.
  std::optional<double> Value;
  // CommitEdit compares this against the committed value to decide whether OnEditValueChanged
  // fires.
  std::optional<double> EditStart;  // the value when the typing began
  // Set by the first textEdited after a commit or Apply and cleared by the next CommitEdit or
  // Apply; while it is set, SetDisplayFormat leaves the typed text alone.
  bool Editing = false;
  // Step is the fallback whenever the step rule gives nothing above zero.
  double Min = 0, Max = 0, Step = 1;
  TSpinEdit::TStepRule StepRule;
  // A value at or below 0 means 8, both in the validator and in the default display pattern.
  int Decimals = 8;
  TSpinValueType Type = TSpinValueType::Integer;
  // A non-empty Format replaces the default pattern outright, for integer editors too.
  std::string Format;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

TSpinLine* L(const TControl* c) {
  return detail::As<TSpinLine>(c);
}

// Two empties are the same, an empty and a value differ, and two values compare through
// num::SameValue.
bool Same(const std::optional<double>& a, const std::optional<double>& b) {
  if (a.has_value() != b.has_value()) return false;
  return !a || num::SameValue(*a, *b);
}

// Bounds apply when the minimum is below the maximum (both 0: none).
double Corrected(const TSpinLine& w, double v) {
  // Rounding comes before clamping: an integer editor with bounds 1..10 turns 12.6 into 13 and
  // then 10.
  if (w.Type == TSpinValueType::Integer) v = std::round(v);
  // Any Min not below Max, such as 5 and 5 or 10 and 1, turns the clamp off, not only both 0.
  if (w.Min < w.Max) {
    if (v < w.Min) v = w.Min;
    if (v > w.Max) v = w.Max;
  }
  return v;
}

std::string Pattern(const TSpinLine& w) {
  if (!w.Format.empty()) return w.Format;
  if (w.Type == TSpinValueType::Integer) return "0";
  // Decimals 3 gives "0.###", while Decimals 0 falls back to eight '#'.
  return "0." + std::string(w.Decimals > 0 ? w.Decimals : 8, '#');
}

// An empty value shows as empty text.
QString Shown(const TSpinLine& w) {
  return w.Value ? detail::Q(dfmt::FormatFloat(Pattern(w), *w.Value)) : QString();
}

// The typed text as a number: group separators are ignored; text that is
// not a number yet ("-") is no value.
std::optional<double> Typed(const QString& text) {
  // Only commas and white space are dropped; every other character is narrowed to Latin-1 before
  // parsing.
  std::string plain;
  for (QChar ch : text)
    if (ch != QLatin1Char(',') && !ch.isSpace()) plain += char(ch.toLatin1());
  if (plain.empty()) return std::nullopt;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // NaN as the default tells a failed parse apart from any real number the text could hold.
  const double v = text::ToFloatDef(plain, nan);
  if (std::isnan(v)) return std::nullopt;
  return v;
}

// One validator per editor for its whole life: the editors are refilled on
// every open, and a validator made per fill would stay behind as a child.
void UpdateValidator(TSpinLine& w) {
  const QString digits = w.Decimals > 0 ? QString::number(w.Decimals) : QStringLiteral("8");
  // Commas are accepted anywhere among the digits; with Decimals 2 the float pattern allows at
  // most two digits after the point.
  const QString re = w.Type == TSpinValueType::Integer
                         ? QStringLiteral("-?[0-9,]*")
                         : QStringLiteral("-?[0-9,]*\\.?[0-9]{0,%1}").arg(digits);
  auto* validator = const_cast<QRegularExpressionValidator*>(
      static_cast<const QRegularExpressionValidator*>(w.validator()));
  if (!validator) {
    w.setValidator(new QRegularExpressionValidator(QRegularExpression(re), &w));
    return;
  }
  // A pattern equal to the current one is not set again.
  if (validator->regularExpression().pattern() != re)
    validator->setRegularExpression(QRegularExpression(re));
}

// Handlers may destroy the editor; every step checks it is still there.
bool Alive(const QPointer<TSpinLine>& w, const TSpinEdit* spin) {
  // The guarded pointer clears when the widget is destroyed, and the widget must also still map
  // back to this spin control.
  return w && detail::OwnControl(w) == spin;
}

void FireChanged(TSpinEdit* spin, bool change, bool editValue) {
  // The pointer is taken before OnChange runs, so a handler that destroys the editor stops the
  // second event.
  QPointer<TSpinLine> w = L(spin);
  if (change) detail::Fire(spin->OnChange);
  if (editValue && Alive(w, spin)) detail::Fire(spin->OnEditValueChanged);
}

// Sets a value as the program or a step does: shown formatted at once.
void Apply(TSpinEdit* spin, std::optional<double> value) {
  TSpinLine& w = *L(spin);
  const bool changed = !Same(w.Value, value);
  w.Value = value;
  // Clearing Editing drops any pending typed edit instead of committing it later.
  w.Editing = false;
  // setText does not emit textEdited, so this does not re-enter the typing handler.
  w.setText(Shown(w));
  if (changed) FireChanged(spin, true, true);
}

void StepBy(TSpinEdit* spin, int direction) {
  TSpinLine& w = *L(spin);
  if (w.isReadOnly()) return;
  QPointer<TSpinLine> alive = &w;
  // Committing first makes the step start from the corrected value; the commit's handlers may
  // destroy the editor.
  spin->CommitEdit();
  if (!Alive(alive, spin)) return;
  // An empty editor steps from 0.
  const double value = w.Value.value_or(0);
  double step = w.StepRule ? w.StepRule(value, direction) : 0;
  // The rule is outside code and may destroy the editor as well.
  if (!Alive(alive, spin)) return;
  // A result of 0, a negative number or NaN falls back to Step, since !(step > 0) is true for NaN.
  if (!(step > 0)) step = w.Step;
  // Example: a float editor bounded 0..10 holding 9.5, stepped up by 1, gives 10.5 and is clamped
  // to 10.
  Apply(spin, Corrected(w, value + direction * step));
}

void TSpinLine::keyPressEvent(QKeyEvent* event) {
  auto* spin = dynamic_cast<TSpinEdit*>(detail::OwnControl(this));
  // Up and Down are taken over only while the widget still belongs to a spin edit; every other key
  // goes to the line edit.
  if (spin && (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)) {
    StepBy(spin, event->key() == Qt::Key_Up ? 1 : -1);
    return;
  }
  QLineEdit::keyPressEvent(event);
}

}  // namespace

TSpinEdit::TSpinEdit(QWidget* parent, const std::string& name)
    : TControl(new TSpinLine(parent), name) {
  UpdateValidator(*L(this));
  // textEdited fires only for user edits, so text set by the program never starts an edit.
  QObject::connect(L(this), &QLineEdit::textEdited, Context(), [this](const QString& text) {
    TSpinLine& w = *L(this);
    if (!w.Editing) {
      w.Editing = true;
      // Captured only at the first keystroke of an edit, so later keystrokes do not move it.
      w.EditStart = w.Value;
    }
    // A partial entry such as "-" leaves the value empty while typing; nothing is corrected until
    // the commit.
    w.Value = Typed(text);
    detail::Fire(OnChange);
  });
}

void TSpinEdit::CommitEdit() {
  TSpinLine* line = L(this);
  // There is nothing to commit unless the user has typed since the last commit or Apply.
  if (!line || !line->Editing) return;
  TSpinLine& w = *line;
  const std::optional<double> typed = w.Value;
  const std::optional<double> value =
      typed ? std::optional<double>(Corrected(w, *typed)) : std::nullopt;
  w.Editing = false;
  w.Value = value;
  w.setText(Shown(w));
  // OnChange fires only if correction altered the typed value, which typing already reported;
  // OnEditValueChanged fires if the final value differs from the one before typing. Example:
  // bounds 0..10, start 3, typed 15, shown 10: both fire.
  FireChanged(this, !Same(typed, value), !Same(w.EditStart, value));
}

double TSpinEdit::Value() const {
  const TSpinLine* w = L(this);
  return w ? w->Value.value_or(0) : 0;
}
bool TSpinEdit::IsEmpty() const {
  const TSpinLine* w = L(this);
  return !w || !w->Value;
}
void TSpinEdit::SetValue(double value) {
  if (const TSpinLine* w = L(this)) Apply(this, Corrected(*w, value));
}
void TSpinEdit::Clear() {
  if (L(this)) Apply(this, std::nullopt);
}

std::int64_t TSpinEdit::IntValue() const {
  using TLimits = std::numeric_limits<std::int64_t>;
  const double v = std::round(Value());
  // 2^63 itself is out of range; the largest double below it converts.
  if (v >= 9223372036854775808.0) return TLimits::max();
  // double(min) is exactly -2^63, so anything at or below it saturates to the minimum.
  if (v <= double(TLimits::min())) return TLimits::min();
  return static_cast<std::int64_t>(v);
}

void TSpinEdit::SetAlignment(TAlign align) {
  L(this)->setAlignment(detail::ToQt(align));
}

double TSpinEdit::MinValue() const {
  const TSpinLine* w = L(this);
  return w ? w->Min : 0;
}
double TSpinEdit::MaxValue() const {
  const TSpinLine* w = L(this);
  return w ? w->Max : 0;
}
// Changing a bound neither corrects nor reformats the current value; it takes effect at the next
// commit, step or SetValue.
void TSpinEdit::SetMinValue(double v) {
  if (TSpinLine* w = L(this)) w->Min = v;
}
void TSpinEdit::SetMaxValue(double v) {
  if (TSpinLine* w = L(this)) w->Max = v;
}
void TSpinEdit::ClearBounds() {
  // Both bounds at 0 turn the clamp off in Corrected.
  if (TSpinLine* w = L(this)) w->Min = w->Max = 0;
}
double TSpinEdit::Increment() const {
  const TSpinLine* w = L(this);
  return w ? w->Step : 0;
}
// Reports the step that Up (1) or Down (-1) would use from the current value, with the same
// fallback as stepping.
double TSpinEdit::StepAt(int direction) const {
  const TSpinLine& w = *L(this);
  const double step = w.StepRule ? w.StepRule(w.Value.value_or(0), direction) : 0;
  return step > 0 ? step : w.Step;
}
void TSpinEdit::SetStepRule(TStepRule rule) {
  if (TSpinLine* w = L(this)) w->StepRule = std::move(rule);
}
void TSpinEdit::SetIncrement(double step) {
  if (TSpinLine* w = L(this)) w->Step = step;
}
int TSpinEdit::Decimals() const {
  const TSpinLine* w = L(this);
  return w ? w->Decimals : 0;
}

void TSpinEdit::SetDecimals(int decimals) {
  TSpinLine* w = L(this);
  if (!w) return;
  w->Decimals = decimals;
  // The shown text keeps its old number of decimals until the next Apply or commit.
  UpdateValidator(*w);
}

TSpinValueType TSpinEdit::ValueType() const {
  const TSpinLine* w = L(this);
  return w ? w->Type : TSpinValueType::Integer;
}

void TSpinEdit::SetValueType(TSpinValueType type) {
  TSpinLine* w = L(this);
  if (!w) return;
  w->Type = type;
  // The held value is not rounded until it is next corrected.
  UpdateValidator(*w);
}

void TSpinEdit::SetDisplayFormat(const std::string& pattern) {
  TSpinLine* w = L(this);
  if (!w) return;
  w->Format = pattern;
  // While the user is typing the text stays as typed, and the new format shows at the commit.
  if (!w->Editing) w->setText(Shown(*w));
}

const std::string& TSpinEdit::DisplayFormat() const {
  // The static empty string lets a reference be returned when there is no widget.
  static const std::string none;
  const TSpinLine* w = L(this);
  return w ? w->Format : none;
}
bool TSpinEdit::ReadOnly() const {
  const TSpinLine* w = L(this);
  return w && w->isReadOnly();
}
void TSpinEdit::SetReadOnly(bool readOnly) {
  if (TSpinLine* w = L(this)) w->setReadOnly(readOnly);
}
std::string TSpinEdit::Text() const {
  const TSpinLine* w = L(this);
  return w ? detail::S(w->text()) : std::string();
}

}  // namespace ui
