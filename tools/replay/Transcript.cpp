/*
 * Writes the replay transcript one line at a time, with trailing spaces cut off. It prints host
 * effects from the effect log once each, in the order they were recorded. It also draws dialogs as
 * their visible layout items with values and states, inspects single controls in detail, and
 * describes orders through DescribeOrder. FPrinted counts the effects already printed, so each
 * FlushEffects call only prints new ones. FActions and FBroadcasts number order actions and
 * broadcasts across the whole run. The observation flags add extra lines for host calls, form
 * names and focus. The helpers in the unnamed namespace turn controls into text by trying one
 * dynamic_cast after another.
 */
#include "tools/replay/Transcript.h"

#include <cstdio>

#include "host/Channel.h"
#include "host/MessageBox.h"
#include "platform/ui/Toolkit.h"
#include "tools/replay/Orders.h"

namespace replay {

namespace {

// The None case and any value not listed fall through to the generic "box".
const char* BoxKind(hostsim::TBoxKind kind) {
  switch (kind) {
    case hostsim::TBoxKind::Message:
      return "message";
    case hostsim::TBoxKind::Info:
      return "info";
    case hostsim::TBoxKind::Text:
      return "text";
    case hostsim::TBoxKind::ErrorCode:
      return "error code";
    case hostsim::TBoxKind::Confirm:
      return "confirm";
    case hostsim::TBoxKind::None:
      break;
  }
  return "box";
}

std::string Quoted(const std::string& text) {
  return "\"" + text + "\"";
}

// Joins the items with " | " inside brackets, for example {"A", "B"} gives "[A | B]" and an empty
// list gives "[]".
std::string Joined(const std::vector<std::string>& items) {
  std::string text;
  for (const std::string& item : items) text += (text.empty() ? "" : " | ") + item;
  return "[" + text + "]";
}

// What a control shows, read through its kind's getters.
std::string ControlValue(const ui::TControl* control, std::vector<std::string>& states) {
  // A null control (an item that holds no control) gives an empty value, so the caller prints no
  // ": value" part; the states vector collects flags that the caller appends as " [state]".
  if (!control) return {};
  if (auto* label = dynamic_cast<const ui::TLabel*>(control)) return Quoted(label->Caption());
  if (auto* edit = dynamic_cast<const ui::TTextEdit*>(control)) {
    if (edit->ReadOnly()) states.push_back("read-only");
    return Quoted(edit->Text());
  }
  if (auto* memo = dynamic_cast<const ui::TMemo*>(control)) {
    if (memo->ReadOnly()) states.push_back("read-only");
    return Quoted(memo->Text());
  }
  if (auto* popup = dynamic_cast<const ui::TPopupEdit*>(control)) {
    if (popup->ReadOnly()) states.push_back("read-only");
    return Quoted(popup->Text());
  }
  if (auto* spin = dynamic_cast<const ui::TSpinEdit*>(control)) {
    if (spin->ReadOnly()) states.push_back("read-only");
    // An empty spin editor prints "(empty)" rather than its text, so an empty editor can be told
    // apart from one that shows zero.
    return spin->IsEmpty() ? std::string("(empty)") : Quoted(spin->Text());
  }
  if (auto* date = dynamic_cast<const ui::TDateEdit*>(control))
    return date->Date() ? Quoted(date->Text()) : std::string("(empty)");
  if (auto* time = dynamic_cast<const ui::TTimeEdit*>(control)) return Quoted(time->Text());
  if (auto* combo = dynamic_cast<const ui::TComboBox*>(control))
    return Quoted(combo->Text()) + " of " + Joined(combo->Items());
  if (auto* list = dynamic_cast<const ui::TListBox*>(control)) {
    const std::vector<std::string> items = list->Items();
    const int index = list->ItemIndex();
    // An index outside the items, such as -1 when nothing is chosen, prints as an empty quoted
    // choice, for example "" of [A | B].
    const std::string chosen =
        index >= 0 && index < static_cast<int>(items.size()) ? items[index] : std::string();
    return Quoted(chosen) + " of " + Joined(items);
  }
  if (auto* check = dynamic_cast<const ui::TCheckBox*>(control)) {
    states.push_back(check->Checked() ? "checked" : "unchecked");
    return Quoted(check->Caption());
  }
  if (auto* radio = dynamic_cast<const ui::TRadioButton*>(control)) {
    states.push_back(radio->Checked() ? "checked" : "unchecked");
    return Quoted(radio->Caption());
  }
  if (auto* button = dynamic_cast<const ui::TButton*>(control))
    return "button " + Quoted(button->Caption());
  // A grid shows only the word here; GridRows prints its cells on the lines that follow.
  if (dynamic_cast<const ui::TGrid*>(control)) return "grid";
  // Kinds not listed give an empty value, so no ": value" part appears for them.
  return {};
}

// A grid's rows, one line each, cells between bars.
void GridRows(const ui::TControl* control, const std::string& indent,
              std::vector<std::string>& lines) {
  auto* grid = dynamic_cast<const ui::TGrid*>(control);
  if (!grid) return;
  // Each row becomes indent + "| " + its cells joined by " | ", for example cells "A" and "B"
  // under indent "    " give "    | A | B".
  for (int row = 0; row < grid->RowCount(); ++row) {
    std::string line;
    for (int column = 0; column < grid->ColumnCount(); ++column)
      line += (column ? " | " : "") + grid->Cell(row, column);
    lines.push_back(indent + "| " + line);
  }
}

// The layout item that holds the control, or null.
const ui::TLayoutItem* ItemOf(const ui::TForm& form, const ui::TControl& control) {
  // Only layout controls owned directly by the form's frame are searched, and the first item
  // holding the control wins; with no frame the control counts as not in the layout.
  const ui::TFrame* frame = form.Frame();
  if (!frame) return nullptr;
  for (const auto& owned : frame->Controls()) {
    auto* layout = dynamic_cast<const ui::TLayoutControl*>(owned.get());
    if (!layout) continue;
    for (const ui::TLayoutItem* item : layout->Items())
      if (item->Control() == &control) return item;
  }
  return nullptr;
}

// Tries the same kinds in the same order as ControlValue and falls back to "control" for any other
// kind.
std::string KindOf(const ui::TControl& control) {
  if (dynamic_cast<const ui::TLabel*>(&control)) return "label";
  if (dynamic_cast<const ui::TTextEdit*>(&control)) return "text editor";
  if (dynamic_cast<const ui::TMemo*>(&control)) return "memo";
  if (dynamic_cast<const ui::TPopupEdit*>(&control)) return "drop-down editor";
  if (dynamic_cast<const ui::TSpinEdit*>(&control)) return "spin editor";
  if (dynamic_cast<const ui::TDateEdit*>(&control)) return "date editor";
  if (dynamic_cast<const ui::TTimeEdit*>(&control)) return "time editor";
  if (dynamic_cast<const ui::TComboBox*>(&control)) return "combo box";
  if (dynamic_cast<const ui::TListBox*>(&control)) return "list box";
  if (dynamic_cast<const ui::TCheckBox*>(&control)) return "check box";
  if (dynamic_cast<const ui::TRadioButton*>(&control)) return "radio button";
  if (dynamic_cast<const ui::TButton*>(&control)) return "button";
  if (dynamic_cast<const ui::TGrid*>(&control)) return "grid";
  return "control";
}

std::string ColorText(ui::TColor color) {
  char text[16];
  // Only the low 24 bits are kept and printed as six uppercase hex digits, for example 0x12FF8000
  // gives "#FF8000".
  std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(color & 0xFFFFFF));
  return text;
}

// The first of control, item, enclosing groups (inside out) that is off by
// the given test, or empty.
template <class TIsOff>
std::string WhatIsOff(const ui::TControl& control, const ui::TLayoutItem* item, TIsOff isOff) {
  // The control is checked first, then its item, then each group from the nearest outward, and the
  // first one that is off is named; with no item, only the control itself is checked.
  if (isOff.Control(control)) return "the control";
  if (!item) return {};
  if (isOff.Item(*item)) return "its item";
  for (const ui::TLayoutGroup* group = item->Group(); group; group = group->Parent())
    if (isOff.Group(*group))
      return "the group " + group->Name() +
             (group->Caption().empty() ? std::string() : " " + Quoted(group->Caption()));
  return {};
}

// Each test looks only at the object's own flag, which is why WhatIsOff walks up through the item
// and its groups to find the cause.
struct THidden {
  bool Control(const ui::TControl& c) const { return !c.Visible(); }
  bool Item(const ui::TLayoutItem& i) const { return !i.Visible(); }
  bool Group(const ui::TLayoutGroup& g) const { return !g.Visible(); }
};
struct TDisabled {
  bool Control(const ui::TControl& c) const { return !c.Enabled(); }
  bool Item(const ui::TLayoutItem& i) const { return !i.Enabled(); }
  bool Group(const ui::TLayoutGroup& g) const { return !g.Enabled(); }
};

}  // namespace

void TTranscript::Line(const std::string& text) {
  // No trailing blanks: kept transcripts survive editors that strip them.
  const std::size_t end = text.find_last_not_of(' ');
  // Only spaces are trimmed, so "ab  " is written as "ab" and a line of blanks becomes an empty
  // line.
  FOut << (end == std::string::npos ? std::string() : text.substr(0, end + 1)) << '\n';
}

void TTranscript::FlushEffects() {
  const auto& effects = FLog.All();
  // The log only grows while a scenario plays; should it ever be emptied,
  // printing starts over with what is there.
  if (FPrinted > effects.size()) FPrinted = 0;
  // FPrinted moves past each effect as it is printed, so the next call resumes at the first effect
  // not yet shown.
  for (; FPrinted < effects.size(); ++FPrinted) Effect(effects[FPrinted]);
}

void TTranscript::Effect(const hostsim::TEffect& effect) {
  switch (effect.Kind) {
    case hostsim::TEffectKind::OrderAction:
      // The running number starts at 1 and counts order actions over the whole run; the error part
      // appears only when the effect carries an error key.
      Line("Order action " + std::to_string(effect.Code) + " (#" + std::to_string(++FActions) +
           "): " + (effect.Accepted ? "accepted" : "refused") +
           (effect.Key.empty() ? "" : ", error " + effect.Key + " " + Quoted(effect.Text)));
      if (effect.Order)
        for (const std::string& line : DescribeOrder(*effect.Order, "  ")) Line(line);
      break;
    case hostsim::TEffectKind::MessageBox: {
      std::string head = std::string("Message box (") + BoxKind(effect.Box);
      if (!effect.Key.empty()) head += " " + effect.Key;
      head += "): " + Quoted(effect.Text);
      if (effect.Box == hostsim::TBoxKind::Confirm)
        head += effect.Answer == ID_YES ? " -> Yes" : " -> No";
      Line(head);
      break;
    }
    case hostsim::TEffectKind::SettingWritten:
      Line("Setting written: [" + effect.Section + "] " + effect.Key + " = " + Quoted(effect.Text));
      break;
    case hostsim::TEffectKind::Broadcast: {
      const std::string head =
          "Broadcast " + std::to_string(effect.Code) + " (#" + std::to_string(++FBroadcasts) + ")";
      if (effect.HasRecord) {
        // Every field the record carries, so that a listener's view of it
        // can be checked in full.
        const TOrderTakeActionRecord& record = effect.Record;
        Line(head + ": action " + std::to_string(record.Action) + ", source " +
             std::to_string(record.SourceViewID) + ", caption " + Quoted(record.Caption) +
             ", option " + std::to_string(record.Option) + ", accepted " +
             (record.Accepted ? "true" : "false") + (effect.Order ? "" : ", no order"));
        if (effect.Order)
          for (const std::string& line : DescribeOrder(*effect.Order, "  ")) Line(line);
      } else {
        Line(head);
      }
      break;
    }
    case hostsim::TEffectKind::Subscribe:
      Line("Subscribed to " + std::to_string(effect.Code));
      break;
    case hostsim::TEffectKind::Unsubscribe:
      Line("Unsubscribed from " + std::to_string(effect.Code));
      break;
    case hostsim::TEffectKind::HostCall:
      // Host calls that are not observed print nothing, but FlushEffects still counts them as
      // printed.
      if (FObserve.HostCalls)
        Line("Host call: " + effect.Text + (effect.Key.empty() ? "" : " " + effect.Key));
      break;
  }
}

void TTranscript::Dialog(const ui::TForm& form, const std::string& how, const std::string& formNo) {
  std::string head = "=== Dialog " + Quoted(form.Caption()) + " (" + how + ")";
  // Form names and numbers are shown only when windows are observed, because they change the
  // transcript even when nothing the user sees has changed.
  if (FObserve.Windows) head += " " + form.Name() + (formNo.empty() ? "" : " " + formNo);
  if (FObserve.Windows && form.StayOnTop()) head += " [stay-on-top]";
  Line(head);
  const ui::TFrame* frame = form.Frame();
  if (!frame) return;
  // Lines are gathered first and written after every layout has been walked, with each grid's rows
  // directly under the grid's own line.
  std::vector<std::string> lines;
  for (const auto& owned : frame->Controls()) {
    auto* layout = dynamic_cast<const ui::TLayoutControl*>(owned.get());
    // A hidden layout control hides everything in it, so its items are skipped without looking at
    // them.
    if (!layout || !layout->Visible()) continue;
    for (const ui::TLayoutItem* item : layout->Items()) {
      const ui::TControl* control = item->Control();
      // An item is left out when it is not actually visible or when its control is hidden, so the
      // listing matches what the user sees.
      if (!item->ActuallyVisible() || (control && !control->Visible())) continue;
      std::vector<std::string> states;
      // The control's name, which is what a step names to act on it.
      std::string line = "  " + (control ? control->Name() : item->Name());
      const std::string caption = item->Caption();
      if (!caption.empty()) line += " " + Quoted(caption);
      const std::string value = ControlValue(control, states);
      if (!value.empty()) line += ": " + value;
      // The control is marked disabled when either its item is not actually enabled or the control
      // itself is disabled.
      if (!item->ActuallyEnabled() || (control && !control->Enabled()))
        states.push_back("disabled");
      for (const std::string& state : states) line += " [" + state + "]";
      lines.push_back(line);
      GridRows(control, "    ", lines);
    }
  }
  for (const std::string& line : lines) Line(line);
  if (FObserve.Focus) {
    const ui::TControl* focus = form.FocusedControl();
    // Focus is printed only when focus is observed; "(none)" means no control has focus.
    Line("  focus: " + (focus ? focus->Name() : std::string("(none)")));
  }
}

void TTranscript::Inspect(const ui::TForm& form, const ui::TControl& control) {
  // The report runs in this order: kind, layout place, shown value, why the control is hidden or
  // disabled, extra states, focus and tab stop, hint, font, then lines that only buttons,
  // drop-down editors or spin editors get.
  Line("--- " + control.Name() + ": " + KindOf(control));
  const ui::TLayoutItem* item = ItemOf(form, control);
  if (item) {
    std::string line = "  item " + item->Name();
    if (!item->Caption().empty()) line += " " + Quoted(item->Caption());
    // The groups from the outermost in, as the layout nests them.
    std::vector<std::string> groups;
    // Each group is inserted at the front, so an item in group B whose parent is A reads "in A >
    // B".
    for (const ui::TLayoutGroup* group = item->Group(); group; group = group->Parent())
      groups.insert(
          groups.begin(),
          group->Name() + (group->Caption().empty() ? "" : " " + Quoted(group->Caption())));
    if (!groups.empty()) {
      line += " in ";
      for (std::size_t i = 0; i < groups.size(); ++i) line += (i ? " > " : "") + groups[i];
    }
    Line(line);
  } else {
    Line("  not in the layout");
  }
  std::vector<std::string> states;
  const std::string value = ControlValue(&control, states);
  if (!value.empty()) Line("  shows: " + value);
  // The same walk runs twice, once for visibility and once for enabled state, and each names the
  // first thing that is off.
  const std::string hidden = WhatIsOff(control, item, THidden{});
  Line("  " + (hidden.empty() ? std::string("visible") : "hidden by " + hidden));
  const std::string disabled = WhatIsOff(control, item, TDisabled{});
  Line("  " + (disabled.empty() ? std::string("enabled") : "disabled by " + disabled));
  for (const std::string& state : states) Line("  " + state);
  Line(std::string("  focus: ") + (form.FocusedControl() == &control ? "yes" : "no") +
       ", tab stop: " + (control.TabStop() ? "yes" : "no"));
  Line("  hint: " + Quoted(control.Hint()));
  Line("  font: " + std::to_string(control.FontSize()) + " pt, colour " +
       ColorText(control.FontColor()) + (control.Bold() ? ", bold" : ""));
  if (auto* button = dynamic_cast<const ui::TButton*>(&control))
    Line(std::string("  default button: ") + (button->IsDefault() ? "yes" : "no"));
  if (auto* popup = dynamic_cast<const ui::TPopupEdit*>(&control))
    Line("  items: " + Joined(popup->Items()));
  if (auto* spin = dynamic_cast<const ui::TSpinEdit*>(&control)) {
    // Bounds count as set only when the minimum is below the maximum, so equal bounds such as 0
    // and 0 print as "none".
    const bool bounded = spin->MinValue() < spin->MaxValue();
    Line(std::string("  value type: ") +
         (spin->ValueType() == ui::TSpinValueType::Integer ? "whole" : "decimal") + ", decimals " +
         std::to_string(spin->Decimals()) + ", display format " + Quoted(spin->DisplayFormat()));
    Line("  bounds: " + (bounded
                             ? NumberText(spin->MinValue()) + " to " + NumberText(spin->MaxValue())
                             : std::string("none")));
    // The step up and step down come from StepAt with +1 and -1, next to the plain increment.
    Line("  increment " + NumberText(spin->Increment()) + ", step up " +
         NumberText(spin->StepAt(1)) + ", step down " + NumberText(spin->StepAt(-1)));
  }
}

// A heading line, then the order's description indented by two spaces.
void TTranscript::Order(const std::string& heading, const TCustomOrder& order) {
  Line(heading);
  for (const std::string& line : DescribeOrder(order, "  ")) Line(line);
}

}  // namespace replay
