/*
 * Turns a scenario's "steps" array into TStep values and renders them as text. ReadSteps numbers
 * the elements from 1 and hands each to ReadStep. ReadStep finds the step's kind by its "do"
 * value, refuses any field that kind does not list, reads the targeting fields every kind may
 * carry (dialog, window, order_no), then reads the fields of its own kind. Rows, shortcut bindings
 * and server answers are checked by applying them to throwaway simulated objects, so their errors
 * come out while the file is read. Name and Describe give a step's label for errors and its line
 * in the transcript.
 */
#include "tools/replay/Steps.h"

#include <QKeySequence>
#include <QString>
#include <cstdio>
#include <vector>

#include "host/Channel.h"
#include "host/MessageBox.h"
#include "tools/replay/HostData.h"

namespace replay {

namespace {

// One kind of step: its "do" value and the only other fields it accepts; "do" and "note" are
// always allowed.
struct TStepKind {
  const char* Do;
  std::vector<const char*> Fields;  // besides "do" and "note"
};

// The "do" values here are all distinct, so FindKind's first match is the only one. Kinds with an
// empty list, such as "windows", take only "do" and "note". Kinds like "close" and "print" have no
// branch of their own in ReadStep and keep just the targeting fields.
const TStepKind StepKinds[] = {
    {"event",
     {"message", "action", "source", "caption", "option", "accepted", "order", "data", "plain"}},
    {"type", {"control", "text", "dialog", "window", "order_no"}},
    {"tick", {"control", "checked", "dialog", "window", "order_no"}},
    {"choose", {"control", "item", "dialog", "window", "order_no"}},
    {"enter", {"control", "dialog", "window", "order_no"}},
    {"leave", {"control", "dialog", "window", "order_no"}},
    {"click", {"control", "dialog", "window", "order_no"}},
    {"keys", {"keys", "control", "dialog", "window", "order_no"}},
    {"close", {"dialog", "window", "order_no"}},
    {"print", {"dialog", "window", "order_no"}},
    {"inspect", {"control", "dialog", "window", "order_no"}},
    {"windows", {}},
    {"order", {"ref"}},
    {"order_update", {"order"}},
    {"reject", {"fields", "state"}},
    {"calc_result", {"order", "changes", "update"}},
    {"query_rows", {"query", "rows", "reasons", "deliver"}},
    {"language", {"language"}},
    {"setting", {"section", "key", "value"}},
    {"answer", {"answer"}},
    {"shortcut", {"action"}},
    {"server", {"answers", "default", "requests"}},
    {"view", {"call", "language"}},
    {"destroy_view", {}},
    {"create_view", {}},
    {"reload", {}},
    {"clock", {"now", "advance_ms"}},
    {"shortcuts", {"shortcuts"}},
};

// Linear search by name; nullptr for an unknown "do", which ReadStep turns into an error that
// lists every kind.
const TStepKind* FindKind(const std::string& name) {
  for (const TStepKind& kind : StepKinds)
    if (name == kind.Do) return &kind;
  return nullptr;
}

// A comma-separated list in table order, "event, type, tick, ...", for that error message.
std::string KnownKinds() {
  std::string list;
  for (const TStepKind& kind : StepKinds) list += std::string(list.empty() ? "" : ", ") + kind.Do;
  return list;
}

// Checks every key of the step object. The first key outside "do", "note" and the kind's list
// throws, and the message names everything that is allowed for that kind.
void AllowFields(const TReader& reader, const TStepKind& kind) {
  for (const auto& [key, value] : reader.Value().items()) {
    (void)value;
    if (key == "do" || key == "note") continue;
    bool known = false;
    for (const char* field : kind.Fields) known = known || key == field;
    if (known) continue;
    std::string list = "do, note";
    for (const char* field : kind.Fields) list += std::string(", ") + field;
    throw TScenarioError(reader.Where() + " (" + kind.Do + "): unknown field \"" + key +
                         "\" (known here: " + list + ")");
  }
}

// A field that must be present and must be non-empty text; used for control names, keys,
// languages, setting keys and answers.
std::string Required(const TReader& reader, const char* field) {
  const std::string text = AsText(reader.Required(field), reader.Where(field));
  if (text.empty()) throw TScenarioError(reader.Where(field) + ": must not be empty");
  return text;
}

// What a "type" step types: printable characters only. A control character
// (U+0000 to U+001F, U+007F) has no key that types it; a person cannot enter
// it into an editor.
std::string TypedText(const TReader& reader, const std::string& kind) {
  // Only single bytes below 0x20 and the byte 0x7F are refused. Bytes of 0x80 and above pass, so
  // multibyte UTF-8 text is accepted. A tab (0x09) fails as "U+0009".
  const std::string text = AsText(reader.Required("text"), reader.Where("text"));
  for (const char ch : text) {
    const auto code = static_cast<unsigned char>(ch);
    if (code >= 0x20 && code != 0x7F) continue;
    char name[8];
    std::snprintf(name, sizeof name, "U+%04X", code);
    throw TScenarioError(reader.Where() + " (" + kind + ").text: the control character " + name +
                         " cannot be typed");
  }
  return text;
}

// What a "keys" step presses: one key with its modifiers, of the keys a
// keyboard offers the toolkit's key simulation: a printable Latin-1
// character, or a named key among the editing, moving, function and
// modifier keys. Others (CJK characters, "€", input-method and power keys)
// have no key the simulation can press.
std::string PressedKeys(const TReader& reader) {
  const std::string text = Required(reader, "keys");
  for (const char ch : text) {
    const auto code = static_cast<unsigned char>(ch);
    // Control characters are refused before Qt parses the text.
    if (code < 0x20 || code == 0x7F)
      throw TScenarioError(reader.Where() + " (keys).keys: a control character is no key name");
  }
  // PortableText reads the English key names ("Ctrl", "Space", "F5") in the same way on every
  // platform.
  const QKeySequence keys =
      QKeySequence::fromString(QString::fromStdString(text), QKeySequence::PortableText);
  // A sequence such as "Ctrl+S, Ctrl+Q" holds two keys and is refused.
  if (keys.count() != 1)
    throw TScenarioError(reader.Where() + " (keys).keys: \"" + text +
                         "\" is not one key (e.g. \"Ctrl+S\", \"Space\", \"F5\")");
  // The key without its modifiers. For "Ctrl+S" this is Qt::Key_S (0x53), which lies in the
  // printable range and is accepted.
  const int key = keys[0].key();
  const bool printable = key >= 0x20 && key <= 0xFF && key != 0x7F;
  // The ranges cover Escape through PageDown (the editing and moving keys), Shift through
  // ScrollLock (the modifiers and lock keys), and F1 through F35.
  const bool named = (key >= Qt::Key_Escape && key <= Qt::Key_PageDown) ||
                     (key >= Qt::Key_Shift && key <= Qt::Key_ScrollLock) ||
                     (key >= Qt::Key_F1 && key <= Qt::Key_F35) || key == Qt::Key_Menu ||
                     key == Qt::Key_Help;
  if (!printable && !named)
    throw TScenarioError(reader.Where() + " (keys).keys: \"" + text +
                         "\" has no key a keyboard presses here");
  return text;
}

// `number` is the step's position from 1, so the reader names its places "step 3.order", matching
// the places the parser reports.
TStep ReadStep(const json& value, int number) {
  TStep step;
  step.Number = number;
  const TReader reader(value, "step " + std::to_string(number));
  // "do" is read first because the kind decides which fields are allowed.
  step.Do = AsText(reader.Required("do"), reader.Where("do"));
  const TStepKind* kind = FindKind(step.Do);
  if (!kind)
    throw TScenarioError(reader.Where() + ": unknown \"do\": \"" + step.Do +
                         "\" (known: " + KnownKinds() + ")");
  // Unknown fields are refused before any value is read, so a misspelt field fails even when
  // everything else in the step is correct.
  AllowFields(reader, *kind);
  step.Note = reader.Text("note");
  step.Dialog = reader.Text("dialog");
  step.Window = reader.Int("window");
  step.OrderNo = reader.Text("order_no");
  // An order number and a window number both pick a window; giving a non-zero window together with
  // an order number is refused.
  if (!step.OrderNo.empty() && step.Window)
    throw TScenarioError(reader.Where("order_no") +
                         ": a window by its order or by its number, not both");
  // A window number only counts among the dialogs of the named "dialog". So {"dialog": "X",
  // "window": 2} picks the second "X", while "window" without "dialog", or a negative number,
  // fails.
  if (step.Window < 0 || (step.Window > 0 && step.Dialog.empty()))
    throw TScenarioError(reader.Where("window") +
                         ": a window number counts from 1 among the dialogs of the \"dialog\" "
                         "named");
  // The raw object is kept in the step alongside the fields read from it.
  step.Value = value;
  const std::string& what = step.Do;
  if (what == "event") {
    // The message defaults to MSG_TAKE_ORDER_ACTION when the step does not give one.
    step.Message = reader.Int("message", MSG_TAKE_ORDER_ACTION);
    step.Action = reader.Int("action");
    step.Source = reader.Int("source");
    step.Option = reader.Int("option");
    step.Caption = reader.Text("caption");
    step.Accepted = reader.Bool("accepted");
    step.NoData = !reader.Bool("data", true);
    step.PlainOrder = reader.Bool("plain");
    // With "data": false the event has no record, so an order, caption or action it would carry is
    // refused.
    if (step.NoData && (reader.Has("order") || reader.Has("caption") || reader.Has("action")))
      throw TScenarioError(reader.Where("data") + ": an event without data carries no record");
    if (step.PlainOrder && !reader.Has("order"))
      throw TScenarioError(reader.Where("plain") + ": a plain order needs an \"order\"");
  } else if (what == "type") {
    step.Control = Required(reader, "control");
    step.Text = TypedText(reader, what);
  } else if (what == "tick") {
    step.Control = Required(reader, "control");
    // Checked stays unset when "checked" is absent, and Describe then prints neither "on" nor
    // "off".
    if (reader.Has("checked")) step.Checked = reader.Bool("checked");
  } else if (what == "choose") {
    step.Control = Required(reader, "control");
    // Unlike the control, the item is not required to be non-empty.
    step.Text = AsText(reader.Required("item"), reader.Where("item"));
  } else if (what == "enter" || what == "leave" || what == "click" || what == "inspect") {
    step.Control = Required(reader, "control");
  } else if (what == "keys") {
    step.Text = PressedKeys(reader);
    // The control is optional for a key press.
    step.Control = reader.Text("control");
  } else if (what == "reject") {
    step.Fields = reader.FieldMap("fields");
    // The record state defaults to 1.
    step.RecordState = reader.Int("state", 1);
  } else if (what == "calc_result") {
    if (reader.Has("update")) {
      // "update" replaces the whole result, so it cannot be combined with "order" or "changes".
      if (reader.Has("order") || reader.Has("changes"))
        throw TScenarioError(reader.Where("update") +
                             ": an update text is the whole result, without \"order\" or "
                             "\"changes\"");
      step.Update = AsText(reader.Required("update"), reader.Where("update"));
    }
  } else if (what == "query_rows") {
    // The query defaults to TSimQuery::RejectReasonQuery.
    step.Text = reader.Text("query", hostsim::TSimQuery::RejectReasonQuery);
    // The rows are checked now on a query of their own; they reach the
    // host's query when the step is played.
    hostsim::TSimQuery probe;
    AddQueryRows(reader, "rows", step.Text, probe);
    AddReasonRows(reader, probe);
    // Its result is not kept in the step.
    reader.Bool("deliver");
  } else if (what == "language") {
    step.Language = LanguageId(Required(reader, "language"), reader.Where("language"));
  } else if (what == "setting") {
    step.Section = reader.Text("section");
    step.Key = Required(reader, "key");
    // The value may be empty text, unlike the key.
    step.Text = AsText(reader.Required("value"), reader.Where("value"));
  } else if (what == "answer") {
    const std::string answer = Required(reader, "answer");
    if (answer != "yes" && answer != "no")
      throw TScenarioError(reader.Where("answer") + ": \"yes\" or \"no\", not \"" + answer + "\"");
    step.Answer = answer == "yes" ? ID_YES : 7;
  } else if (what == "shortcut") {
    step.Action = reader.Int("action");
  } else if (what == "order") {
    step.Text = reader.Text("ref");
  } else if (what == "view") {
    // The accepted view calls; the same array builds the list shown in the error message.
    static const char* const Calls[] = {"GetName",     "GetViewID",          "GetMenuLevel",
                                        "GetIsWindow", "GetIsVisible",       "GetDefaultCaption",
                                        "SetLanguage", "InitializeShortcut", "GetShortCutList"};
    step.Text = Required(reader, "call");
    bool known = false;
    std::string list;
    for (const char* call : Calls) {
      known = known || step.Text == call;
      list += std::string(list.empty() ? "" : ", ") + call;
    }
    if (!known)
      throw TScenarioError(reader.Where("call") + ": unknown view call \"" + step.Text +
                           "\" (known: " + list + ")");
    // Only SetLanguage takes a language, and it must have one.
    if (step.Text == "SetLanguage" && !reader.Has("language"))
      throw TScenarioError(reader.Where() + " (view): SetLanguage needs a \"language\"");
    if (step.Text != "SetLanguage" && reader.Has("language"))
      throw TScenarioError(reader.Where("language") + ": only SetLanguage takes a language, not " +
                           step.Text);
    if (reader.Has("language"))
      step.Language = LanguageId(Required(reader, "language"), reader.Where("language"));
  } else if (what == "clock") {
    if (!reader.Has("now") && !reader.Has("advance_ms"))
      throw TScenarioError(reader.Where() + " (clock): give \"now\", \"advance_ms\" or both");
    if (reader.Has("now")) step.Now = ParseDateTime(reader.Text("now"), reader.Where("now"));
    // advance_ms defaults to 0 when absent; with "now" alone, the clock is set without moving on.
    step.AdvanceMs =
        AsInteger(reader.Value().value("advance_ms", json(0)), reader.Where("advance_ms"));
    if (step.AdvanceMs < 0)
      throw TScenarioError(reader.Where("advance_ms") + ": the clock does not go back");
  } else if (what == "shortcuts") {
    // The bindings are applied to a probe that is then discarded, which only checks them.
    hostsim::TSimShortcuts probe;
    ApplyShortcutBindings(reader, probe);
  } else if (what == "server") {
    // The answers are applied to a probe server with its own log, which is then discarded.
    hostsim::TEffectLog log;
    hostsim::TSimOrderServer probe(log);
    ApplyServerAnswers(reader, probe);
  }
  // "order" is read for any kind whose table lists it (event, order_update, calc_result);
  // order_update must give one.
  if (reader.Has("order"))
    step.Order = ReadScenarioOrder(value.at("order"), reader.Where("order"), false, true);
  else if (what == "order_update")
    reader.Required("order");
  if (reader.Has("changes"))
    step.Changes = ReadScenarioOrder(value.at("changes"), reader.Where("changes"), false, false);
  return step;
}

}  // namespace

// For example "step 3 (click)".
std::string TStep::Name() const {
  return "step " + std::to_string(Number) + " (" + Do + ")";
}

std::string TStep::Describe() const {
  // For example "> 4 click OkButton in \"Confirm\" #2  # note". An event step reads "> 2 event
  // <message>: action 1, source 0, order <ref>".
  std::string text = "> " + std::to_string(Number) + " " + Do;
  if (Do == "event") {
    text += " " + std::to_string(Message) + ": action " + std::to_string(Action) + ", source " +
            std::to_string(Source);
    if (Option) text += ", option " + std::to_string(Option);
    if (NoData) text += ", no data";
    if (PlainOrder) text += ", plain order";
    if (!Caption.empty()) text += ", caption \"" + Caption + "\"";
    if (Order) {
      // The order is labelled by its Ref, else by its OrderNo member dumped as JSON (a text shows
      // with its quotes), else by "(new)".
      auto no = Order->Members.find("OrderNo");
      text += ", order " + (!Order->Ref.empty()          ? Order->Ref
                            : no != Order->Members.end() ? no->second.dump()
                                                         : std::string("(new)"));
    }
  } else if (Do == "type") {
    text += " " + Control + " \"" + Text + "\"";
  } else if (Do == "choose") {
    text += " " + Control + " \"" + Text + "\"";
  } else if (Do == "tick") {
    text += " " + Control + (Checked ? (*Checked ? " on" : " off") : "");
  } else if (Do == "enter" || Do == "leave" || Do == "click" || Do == "inspect") {
    text += " " + Control;
  } else if (Do == "order") {
    text += Text.empty() ? " of the last event" : " " + Text;
  } else if (Do == "keys") {
    text += " " + Text + (Control.empty() ? "" : " in " + Control);
  } else if (Do == "calc_result") {
    if (Update) text += " \"" + *Update + "\"";
  } else if (Do == "query_rows") {
    text += " " + Text;
  } else if (Do == "language") {
    // Language 2 prints as "zh"; any other value prints as "en".
    text += Language == 2 ? " zh" : " en";
  } else if (Do == "setting") {
    text += " " + (Section.empty() ? std::string() : "[" + Section + "] ") + Key + " = \"" + Text +
            "\"";
  } else if (Do == "answer") {
    // Any answer other than ID_YES prints as "no".
    text += Answer == ID_YES ? " yes" : " no";
  } else if (Do == "shortcut") {
    text += " " + std::to_string(Action);
  } else if (Do == "view") {
    text += " " + Text + (Text == "SetLanguage" ? (Language == 2 ? " zh" : " en") : "");
  } else if (Do == "clock") {
    if (AdvanceMs) text += " +" + std::to_string(AdvanceMs) + " ms";
  }
  // The window number is printed only when it is non-zero.
  if (!Dialog.empty() && Do != "event")
    text += " in \"" + Dialog + "\"" + (Window ? " #" + std::to_string(Window) : "");
  if (!OrderNo.empty()) text += " of order " + OrderNo;
  if (!Note.empty()) text += "  # " + Note;
  return text;
}

// The first faulty step throws, so no partial list is ever returned.
std::vector<TStep> ReadSteps(const json& steps) {
  const json& array = AsArray(steps, "steps");
  std::vector<TStep> result;
  for (std::size_t i = 0; i < array.size(); ++i) {
    result.push_back(ReadStep(array[i], static_cast<int>(i) + 1));
  }
  return result;
}

}  // namespace replay
