#include "tools/replay/Transcript.h"

#include "host/Channel.h"
#include "host/MessageBox.h"
#include "platform/ui/Toolkit.h"
#include "tools/replay/Orders.h"

namespace replay {

namespace {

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

std::string Joined(const std::vector<std::string>& items) {
  std::string text;
  for (const std::string& item : items) text += (text.empty() ? "" : " | ") + item;
  return "[" + text + "]";
}

// What a control shows, read through its kind's getters.
std::string ControlValue(const ui::TControl* control, std::vector<std::string>& states) {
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
  if (dynamic_cast<const ui::TGrid*>(control)) return "grid";
  return {};
}

// A grid's rows, one line each, cells between bars.
void GridRows(const ui::TControl* control, const std::string& indent,
              std::vector<std::string>& lines) {
  auto* grid = dynamic_cast<const ui::TGrid*>(control);
  if (!grid) return;
  for (int row = 0; row < grid->RowCount(); ++row) {
    std::string line;
    for (int column = 0; column < grid->ColumnCount(); ++column)
      line += (column ? " | " : "") + grid->Cell(row, column);
    lines.push_back(indent + "| " + line);
  }
}

}  // namespace

void TTranscript::Line(const std::string& text) {
  // No trailing blanks: kept transcripts survive editors that strip them.
  const std::size_t end = text.find_last_not_of(' ');
  FOut << (end == std::string::npos ? std::string() : text.substr(0, end + 1)) << '\n';
}

void TTranscript::FlushEffects() {
  const auto& effects = FLog.All();
  // The log only grows while a scenario plays; should it ever be emptied,
  // printing starts over with what is there.
  if (FPrinted > effects.size()) FPrinted = 0;
  for (; FPrinted < effects.size(); ++FPrinted) Effect(effects[FPrinted]);
}

void TTranscript::Effect(const hostsim::TEffect& effect) {
  switch (effect.Kind) {
    case hostsim::TEffectKind::OrderAction:
      Line("Order action " + std::to_string(effect.Code) + ": " +
           (effect.Accepted ? "accepted" : "refused"));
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
    case hostsim::TEffectKind::Broadcast:
      if (effect.HasRecord) {
        const TOrderTakeActionRecord& record = effect.Record;
        Line("Broadcast " + std::to_string(effect.Code) + ": action " +
             std::to_string(record.Action) + ", source " + std::to_string(record.SourceViewID) +
             ", accepted " + (record.Accepted ? "true" : "false"));
        if (effect.Order)
          for (const std::string& line : DescribeOrder(*effect.Order, "  ")) Line(line);
      } else {
        Line("Broadcast " + std::to_string(effect.Code));
      }
      break;
    case hostsim::TEffectKind::Subscribe:
      Line("Subscribed to " + std::to_string(effect.Code));
      break;
    case hostsim::TEffectKind::Unsubscribe:
      Line("Unsubscribed from " + std::to_string(effect.Code));
      break;
  }
}

void TTranscript::Dialog(const ui::TForm& form, const std::string& how) {
  Line("=== Dialog " + Quoted(form.Caption()) + " (" + how + ")");
  const ui::TFrame* frame = form.Frame();
  if (!frame) return;
  std::vector<std::string> lines;
  for (const auto& owned : frame->Controls()) {
    auto* layout = dynamic_cast<const ui::TLayoutControl*>(owned.get());
    if (!layout || !layout->Visible()) continue;
    for (const ui::TLayoutItem* item : layout->Items()) {
      const ui::TControl* control = item->Control();
      if (!item->ActuallyVisible() || (control && !control->Visible())) continue;
      std::vector<std::string> states;
      // The control's name, which is what a step names to act on it.
      std::string line = "  " + (control ? control->Name() : item->Name());
      const std::string caption = item->Caption();
      if (!caption.empty()) line += " " + Quoted(caption);
      const std::string value = ControlValue(control, states);
      if (!value.empty()) line += ": " + value;
      if (!item->ActuallyEnabled() || (control && !control->Enabled()))
        states.push_back("disabled");
      for (const std::string& state : states) line += " [" + state + "]";
      lines.push_back(line);
      GridRows(control, "    ", lines);
    }
  }
  for (const std::string& line : lines) Line(line);
}

}  // namespace replay
