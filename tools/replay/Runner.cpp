/*
 * Plays the scenario's steps one by one against the view and the simulated host, writing each
 * step, its effects and the dialogs it opens or closes to the transcript. While a runner exists it
 * drives every modal form: DriveModal keeps playing the following steps from the shared FNext
 * until the form has a result, so a step list reads straight through nested dialogs. After each
 * step the effects are flushed, open forms are compared with FShowing to announce new dialogs and
 * report closed ones, and focus changes are noted. The first failure stops all further steps and
 * records whether the scenario or the module was at fault. Orders and records the runner makes
 * stay owned by it until it is destroyed.
 */
#include "tools/replay/Runner.h"

#include <cstdio>
#include <set>

#include "host/Channel.h"
#include "host/TakeActionRecord.h"
#include "platform/ui/Form.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Label.h"
#include "platform/ui/Robot.h"
#include "tools/replay/HostData.h"

namespace replay {

namespace {

// A dialog answers to its caption (what the user reads), its form's name or
// its frame's name (what stays the same in every language).
bool NamedAs(const ui::TForm& form, const std::string& name) {
  // An empty name matches any form, which lets DialogFor pick by order number alone.
  return name.empty() || form.Caption() == name || form.Name() == name ||
         (form.Frame() && form.Frame()->Name() == name);
}

// Whether one of the dialog's labels shows the order number, alone or at the
// end after a blank or colon ("Order No.: O1"), whatever the language.
bool ShowsOrder(const ui::TForm& form, const std::string& orderNo) {
  // For O1, the captions "O1", "Order No.: O1" and "No. O1" match while "XO1" and "O10" do not;
  // only visible labels among the frame's controls count, and an empty order number matches every
  // form.
  if (orderNo.empty()) return true;
  const ui::TFrame* frame = form.Frame();
  if (!frame) return false;
  for (const auto& control : frame->Controls()) {
    auto* label = dynamic_cast<const ui::TLabel*>(control.get());
    if (!label || !label->Visible()) continue;
    const std::string caption = label->Caption();
    if (caption == orderNo) return true;
    if (caption.size() > orderNo.size() &&
        caption.compare(caption.size() - orderNo.size(), orderNo.size(), orderNo) == 0) {
      // The size check above keeps this index at zero or more.
      const char before = caption[caption.size() - orderNo.size() - 1];
      if (before == ' ' || before == ':') return true;
    }
  }
  return false;
}

// Results other than these three print as their number.
std::string ResultName(int result) {
  switch (result) {
    case ui::mrOk:
      return "OK";
    case ui::mrCancel:
      return "Cancel";
    case ui::mrYes:
      return "Yes";
    default:
      return std::to_string(result);
  }
}

// Installed when the runner goes, so a modal form opened afterwards, for instance while the
// plug-in finalizes, closes at once with Cancel.
int CancelAtOnce(ui::TForm& form) {
  form.SetModalResult(ui::mrCancel);
  return ui::mrCancel;
}

}  // namespace

TRunner::TRunner(hostsim::THost& host, TViewHolder& view, TTranscript& transcript,
                 std::vector<TStep> steps, TShots* shots)
    : FHost(host), FView(view), FTranscript(transcript), FSteps(std::move(steps)), FShots(shots) {
  // The driver holds this, which is why the destructor replaces it before the runner is gone.
  ui::TForm::SetModalDriver([this](ui::TForm& form) { return DriveModal(form); });
}

TRunner::~TRunner() {
  // Never Qt's own loop: with no one at the screen it would wait forever.
  ui::TForm::SetModalDriver(CancelAtOnce);
}

bool TRunner::Run() {
  // What the host recorded before the first step is written first, so it is not put under that
  // step's line.
  FTranscript.FlushEffects();
  // FNext is shared with DriveModal: steps played inside a modal dialog advance it, so this loop
  // resumes after them. A destroy asked for under a modal dialog runs here, once the module's code
  // has returned.
  while (!FFailed && FNext < FSteps.size()) {
    Play(FSteps[FNext++]);
    if (FDestroyPending) DestroyView();
  }
  if (FFailed) return false;
  // Forms still open at the end are only noted; the run still counts as played.
  for (ui::TForm* form : ui::TForm::OpenForms())
    FTranscript.Line("--- the script ended with the dialog \"" + form->Caption() + "\" open");
  return true;
}

// Only the first failure counts: a later one, such as a step failing while a modal loop unwinds,
// keeps the first message and fault.
void TRunner::Fail(const TStep& step, const std::string& what, bool module) {
  if (FFailed) return;
  FFailed = true;
  FModuleFailed = module;
  FError = step.Name() + ": " + what;
}

// Every step goes through here, those played inside DriveModal included. Whether it failed or not,
// effects are flushed, dialogs synced and focus reported afterwards, so the transcript shows what
// a failing step left behind. TScenarioError derives from std::exception, so its catch must stay
// before the general one.
void TRunner::Play(const TStep& step) {
  FTranscript.Line(step.Describe());
  try {
    Perform(step);
  } catch (const ui::TRobotError& error) {
    Fail(step, error.what());
  } catch (const TScenarioError& error) {
    Fail(step, error.what());
  } catch (const std::exception& error) {
    // Anything else came out of the module (or the host services it
    // called): the scenario is not at fault.
    Fail(step, std::string("the module threw: ") + error.what(), true);
  } catch (...) {
    Fail(step, "the module threw an exception that is no std::exception", true);
  }
  FTranscript.FlushEffects();
  SyncDialogs();
  ReportFocus();
}

namespace {

// Gives the active form's focused control and caption, e.g. Quantity in "Change Order".
std::string FocusNow() {
  ui::TForm* form = ui::TForm::ActiveForm();
  if (!form) return "(no dialog)";
  const ui::TControl* control = form->FocusedControl();
  return (control ? control->Name() : std::string("(none)")) + " in \"" + form->Caption() + "\"";
}

}  // namespace

void TRunner::ReportFocus() {
  if (!FTranscript.Observe().Focus) return;
  const std::string focus = FocusNow();
  // Only a change of focus gets a line.
  if (focus == FLastFocus) return;
  FLastFocus = focus;
  FTranscript.Line("Focus: " + focus);
}

std::string TRunner::FormNo(const ui::TForm& form) {
  // emplace keeps an existing entry, so a form keeps the number it got when first seen: the first
  // form is #1, the next new one #2, for the runner's whole life.
  auto [it, added] = FFormNumbers.emplace(form.Identity(), int(FFormNumbers.size()) + 1);
  (void)added;
  return "form #" + std::to_string(it->second);
}

void TRunner::ListWindows() {
  const std::vector<ui::TForm*> forms = ui::TForm::OpenForms();
  FTranscript.Line("Windows (the one in front last): " + std::to_string(forms.size()));
  const ui::TForm* active = ui::TForm::ActiveForm();
  for (ui::TForm* form : forms) {
    const ui::TControl* focus = form->FocusedControl();
    std::string line = "  \"" + form->Caption() + "\" " + form->Name() +
                       (form->Frame() ? "/" + form->Frame()->Name() : std::string()) + " " +
                       FormNo(*form) + (form->IsModal() ? ", modal" : ", modeless");
    if (form->StayOnTop()) line += ", stay-on-top";
    if (form == active) line += ", active";
    line += ", focus " + (focus ? focus->Name() : std::string("(none)"));
    FTranscript.Line(line);
  }
}

// Called for each modal form the module runs: announces it, then plays the following steps as its
// user until one gives it a result. It ends early with Cancel when a step failed, a destroy is
// pending or the steps ran out, so the module's code under the dialog can return. A nested modal
// form recurses through Play into another DriveModal.
int TRunner::DriveModal(ui::TForm& form) {
  FTranscript.FlushEffects();
  SyncDialogs();
  Announce(form, "modal");
  while (form.ModalResult() == ui::mrNone) {
    if (FFailed || FDestroyPending) {
      form.SetModalResult(ui::mrCancel);
      break;
    }
    if (FNext >= FSteps.size()) {
      FTranscript.Line("--- the script ended with the dialog up: Cancel");
      form.SetModalResult(ui::mrCancel);
      break;
    }
    Play(FSteps[FNext++]);
  }
  FTranscript.FlushEffects();
  FTranscript.Line("--- dialog \"" + form.Caption() +
                   "\" closed: " + ResultName(form.ModalResult()));
  // Forgotten here so that SyncDialogs does not report it closed a second time.
  FShowing.erase(form.Identity());
  return form.ModalResult();
}

// Modal forms not yet known are left to DriveModal, which announces them when it starts; known
// forms get their caption refreshed. Anything in FShowing that is no longer open is reported
// closed under its last caption, e.g. a modeless window the module closed during an event.
void TRunner::SyncDialogs() {
  std::set<std::int64_t> open;
  for (ui::TForm* form : ui::TForm::OpenForms()) {
    open.insert(form->Identity());
    // A modal form is announced by its driver, once it runs.
    auto known = FShowing.find(form->Identity());
    if (known != FShowing.end())
      known->second = form->Caption();  // the caption it will be reported closed under
    else if (!form->IsModal())
      Announce(*form, "modeless");
  }
  for (auto it = FShowing.begin(); it != FShowing.end();) {
    if (open.count(it->first)) {
      ++it;
      continue;
    }
    FTranscript.Line("--- dialog \"" + it->second + "\" closed");
    it = FShowing.erase(it);
  }
}

void TRunner::Announce(ui::TForm& form, const char* how) {
  // Recorded first so SyncDialogs sees the form as known and does not announce it again.
  FShowing[form.Identity()] = form.Caption();
  FTranscript.Dialog(form, how, FormNo(form));
  // The dialog's block names its focus already.
  if (&form == ui::TForm::ActiveForm()) FLastFocus = FocusNow();
  if (FShots) FShots->Save(form);
}

ui::TForm& TRunner::DialogFor(const TStep& step) const {
  ui::TForm* active = ui::TForm::ActiveForm();
  if (!active)
    throw TScenarioError(step.Dialog.empty() ? "no dialog is up"
                                             : "the dialog \"" + step.Dialog + "\" is not up");
  // With neither name nor order number, the active form is taken as it is, modal or not.
  if (step.Dialog.empty() && step.OrderNo.empty()) return *active;
  // Several windows may share a name (modeless change windows): "window"
  // picks the n-th in the order they opened, "order_no" the one showing that
  // order; without either, the most recent.
  std::vector<ui::TForm*> named;
  for (ui::TForm* form : ui::TForm::OpenForms())
    if (NamedAs(*form, step.Dialog) && ShowsOrder(*form, step.OrderNo)) named.push_back(form);
  if (named.empty()) {
    const std::string up = " (the dialog up is \"" + active->Caption() + "\")";
    if (step.OrderNo.empty())
      throw TScenarioError("the dialog \"" + step.Dialog + "\" is not up" + up);
    throw TScenarioError("no dialog" + (step.Dialog.empty() ? "" : " \"" + step.Dialog + "\"") +
                         " showing order " + step.OrderNo + " is up" + up);
  }
  // Window counts from 1, and 0 takes the last candidate; a count above the candidates fails
  // naming how many are open.
  if (step.Window > static_cast<int>(named.size()))
    throw TScenarioError("there is no window " + std::to_string(step.Window) + " of \"" +
                         step.Dialog + "\" (" + std::to_string(named.size()) + " open)");
  ui::TForm* form = step.Window ? named[step.Window - 1] : named.back();
  // A modal dialog takes every input until it closes.
  if (form != active && active->IsModal())
    throw TScenarioError("the dialog \"" + form->Caption() + "\" is behind the modal dialog \"" +
                         active->Caption() + "\"");
  return *form;
}

// The runner owns every order it makes, so references handed to the host stay valid until the
// runner is destroyed.
TCustomClientOrder& TRunner::KeepOrder(std::unique_ptr<TCustomClientOrder> order) {
  FOrders.push_back(std::move(order));
  return *FOrders.back();
}

// With a ref, the store's own order is changed in place, so the change lasts for later steps;
// without one, a new client order owned by the runner is filled. A child missing from the store
// fails only after the members were already applied.
TCustomClientOrder& TRunner::ResolveOrder(const TScenarioOrder& given) {
  TCustomClientOrder* order = nullptr;
  if (!given.Ref.empty()) {
    order = FHost.Orders.FindOrder(given.Ref);
    if (!order) throw TScenarioError("no order \"" + given.Ref + "\" in the store");
  } else {
    order = &KeepOrder(std::make_unique<TCustomClientOrder>());
  }
  ApplyScenarioOrder(given, *order);
  for (const std::string& childNo : given.Children) {
    if (childNo.empty()) {
      order->AddChild(nullptr);
      continue;
    }
    TCustomClientOrder* child = FHost.Orders.FindOrder(childNo);
    if (!child) throw TScenarioError("no child order \"" + childNo + "\" in the store");
    order->AddChild(child);
  }
  return *order;
}

// Dispatches on the step's Do text; a name not matched below does nothing here.
void TRunner::Perform(const TStep& step) {
  const std::string& what = step.Do;
  if (what == "event") {
    RaiseEvent(step);
  } else if (what == "type" || what == "tick" || what == "choose" || what == "enter" ||
             what == "leave" || what == "click" || what == "keys") {
    ActInDialog(step);
  } else if (what == "close") {
    DialogFor(step).Close();
  } else if (what == "print") {
    ui::TForm& form = DialogFor(step);
    FTranscript.Dialog(form, "now", FormNo(form));
    if (FShots) FShots->Save(form);
  } else if (what == "inspect") {
    ui::TForm& form = DialogFor(step);
    const ui::TFrame* frame = form.Frame();
    const ui::TControl* control = frame ? frame->FindControl(step.Control) : nullptr;
    if (!control)
      throw TScenarioError("the dialog \"" + form.Caption() + "\" has no control \"" +
                           step.Control + "\"");
    FTranscript.Inspect(form, *control);
  } else if (what == "windows") {
    ListWindows();
  } else if (what == "order") {
    // With a text, the store's order of that number; without one, the order the most recent event
    // carried.
    if (!step.Text.empty()) {
      const TCustomClientOrder* order = FHost.Orders.FindOrder(step.Text);
      if (!order) throw TScenarioError("no order \"" + step.Text + "\" in the store");
      FTranscript.Order("Order " + step.Text + " in the store:", *order);
    } else {
      if (!FLastEventOrder) throw TScenarioError("no event carried an order yet");
      FTranscript.Order("The last event's order, as its sender holds it:", *FLastEventOrder);
    }
  } else if (what == "order_update") {
    FHost.Orders.PushOrderUpdate(ResolveOrder(*step.Order));
  } else if (what == "reject") {
    RejectedRequest(step);
  } else if (what == "calc_result") {
    CalculationResult(step);
  } else if (what == "query_rows") {
    QueryRows(step);
  } else if (what == "language") {
    // The host's language changes first, then the view is told.
    FHost.SetLanguage(step.Language);
    const bool done = View().SetLanguage(0, step.Language);
    FTranscript.FlushEffects();
    SyncDialogs();
    FTranscript.Line(std::string("SetLanguage: ") + (done ? "true" : "false"));
  } else if (what == "setting") {
    if (step.Section.empty())
      FHost.Config.SetUserSetting(step.Key, step.Text);
    else
      FHost.Config.SetSetting(step.Section, step.Key, step.Text);
  } else if (what == "answer") {
    FHost.Boxes.QueueConfirmAnswer(step.Answer);
  } else if (what == "server") {
    ApplyServerAnswers(TReader(step.Value, "step " + std::to_string(step.Number)), FHost.Server);
  } else if (what == "shortcut") {
    const bool done = View().ExecuteShortcutAction(step.Action);
    FTranscript.FlushEffects();
    SyncDialogs();
    FTranscript.Line(std::string("Shortcut: ") + (done ? "true" : "false"));
  } else if (what == "view") {
    ViewCall(step);
  } else if (what == "destroy_view" || what == "create_view" || what == "reload") {
    Lifecycle(step);
  } else if (what == "clock") {
    // Both may be given: Now sets the clock, then AdvanceMs moves it on; the line shows the result
    // to the millisecond.
    if (step.Now) FHost.SetNow(*step.Now);
    if (step.AdvanceMs) FHost.AdvanceClock(static_cast<std::uint64_t>(step.AdvanceMs));
    const TDateTime now = FHost.Now();
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d.%03d", now.Date.Year,
                  now.Date.Month, now.Date.Day, now.Time.Hour, now.Time.Minute, now.Time.Second,
                  now.Time.Msec);
    FTranscript.Line(std::string("Clock: ") + text);
  } else if (what == "shortcuts") {
    ApplyShortcutBindings(TReader(step.Value, "step " + std::to_string(step.Number)),
                          FHost.Shortcuts);
  }
}

// A scenario error, not a crash, when a step needs the view while it is destroyed.
TIBaseView& TRunner::View() const {
  TIBaseView* view = FView.View();
  if (!view) throw TScenarioError("the view is destroyed (a \"create_view\" step makes it again)");
  return *view;
}

// A call name not matched below leaves the result empty and prints just "name: ".
void TRunner::ViewCall(const TStep& step) {
  TIBaseView& view = View();
  const std::string& call = step.Text;
  std::string result;
  const auto yesNo = [](bool value) { return std::string(value ? "true" : "false"); };
  if (call == "GetName") {
    result = "\"" + view.GetName() + "\"";
  } else if (call == "GetViewID") {
    result = std::to_string(view.GetViewID());
  } else if (call == "GetMenuLevel") {
    result = std::to_string(view.GetMenuLevel());
  } else if (call == "GetIsWindow") {
    result = yesNo(view.GetIsWindow());
  } else if (call == "GetIsVisible") {
    result = yesNo(view.GetIsVisible());
  } else if (call == "GetDefaultCaption") {
    std::string caption;
    const bool given = view.GetDefaultCaption(caption);
    result = yesNo(given) + ", \"" + caption + "\"";
  } else if (call == "SetLanguage") {
    FHost.SetLanguage(step.Language);
    result = yesNo(view.SetLanguage(0, step.Language));
  } else if (call == "InitializeShortcut") {
    view.InitializeShortcut();
    result = "done";
  } else if (call == "GetShortCutList") {
    std::vector<TCustomViewShortcut> list;
    result = yesNo(view.GetShortCutList(list));
    for (const TCustomViewShortcut& shortcut : list)
      result += ", " + shortcut.Name + " = action " + std::to_string(shortcut.ActionID) +
                (shortcut.Shortcut.empty() ? "" : " (" + shortcut.Shortcut + ")");
  }
  FTranscript.FlushEffects();
  SyncDialogs();
  FTranscript.Line(call + ": " + result);
}

void TRunner::DestroyView() {
  // Cleared first so that Run does not destroy the view a second time.
  FDestroyPending = false;
  FView.Destroy();
  FTranscript.FlushEffects();
  SyncDialogs();
  FTranscript.Line("View destroyed");
}

void TRunner::Lifecycle(const TStep& step) {
  if (step.Do == "destroy_view") {
    // Called only for its throw when the view is already destroyed.
    View();
    bool modal = false;
    for (ui::TForm* form : ui::TForm::OpenForms()) modal = modal || form->IsModal();
    if (!modal) return DestroyView();
    // The module's code that opened the modal dialog is still running under
    // it: the host closes the view once the dialogs are cancelled and that
    // code has returned, never under its feet.
    FDestroyPending = true;
    FTranscript.Line("--- the view closes once its modal dialogs are cancelled");
  } else if (step.Do == "create_view") {
    if (FView.View()) throw TScenarioError("the view is there already");
    FView.Create();
    FTranscript.FlushEffects();
    FTranscript.Line("View " + FView.View()->GetName() + " created");
  } else {
    if (FView.View())
      throw TScenarioError("the view must be destroyed before the plug-in is reloaded");
    // Reload reports whether the library's code really left the process, which decides the line
    // below.
    const bool codeLeft = FView.Reload();
    FTranscript.FlushEffects();
    FTranscript.Line(codeLeft
                         ? "Plug-in finalized and unloaded: its code left the process"
                         : "Plug-in finalized and unloaded, but its code stayed in the process "
                           "(something still holds the library)");
    FTranscript.Line("Plug-in loaded and initialized again");
  }
}

// With NoData the handler gets a null record. Otherwise a plain order is built apart from the
// store, any other order comes from ResolveOrder, and the record's Accepted is printed as the
// module left it.
void TRunner::RaiseEvent(const TStep& step) {
  if (step.NoData) {
    // The event as a careless sender raises it: no record at all.
    FHost.Channel.Raise(step.Message, nullptr);
    FTranscript.FlushEffects();
    SyncDialogs();
    FTranscript.Line("(no record to answer in)");
    return;
  }
  TOrderTakeActionRecord record;
  if (step.Order && step.PlainOrder) {
    // An order of the base kind, not a client order.
    if (!step.Order->Ref.empty() || !step.Order->Children.empty())
      throw TScenarioError("a plain order is written out in full (no \"ref\", no \"children\")");
    FPlainOrders.push_back(std::make_unique<TCustomOrder>());
    ApplyScenarioOrder(*step.Order, *FPlainOrders.back());
    record.Order = FPlainOrders.back().get();
  } else {
    record.Order = step.Order ? &ResolveOrder(*step.Order) : nullptr;
  }
  // Only events carrying an order replace it, so an "order" step shows the latest one that did.
  if (record.Order) FLastEventOrder = record.Order;
  record.Action = step.Action;
  record.SourceViewID = step.Source;
  record.Caption = step.Caption;
  record.Accepted = step.Accepted;
  record.Option = step.Option;
  FHost.Channel.Raise(step.Message, &record);
  FTranscript.FlushEffects();
  SyncDialogs();
  FTranscript.Line(std::string("Accepted: ") + (record.Accepted ? "true" : "false"));
}

void TRunner::ActInDialog(const TStep& step) {
  // The robot acts on the dialog DialogFor chose, with its modal and window checks.
  ui::TRobot robot(&DialogFor(step));
  const std::string& what = step.Do;
  if (what == "type") {
    robot.Type(step.Control, step.Text);
  } else if (what == "tick") {
    // With "checked" the box is set to that state; without it the robot's Tick is used.
    if (step.Checked)
      robot.SetChecked(step.Control, *step.Checked);
    else
      robot.Tick(step.Control);
  } else if (what == "choose") {
    robot.Choose(step.Control, step.Text);
  } else if (what == "enter") {
    robot.PressEnter(step.Control);
  } else if (what == "leave") {
    robot.Leave(step.Control);
  } else if (what == "click") {
    robot.Click(step.Control);
  } else if (what == "keys") {
    robot.PressKeys(step.Text, step.Control);
  }
}

// Three cases: an update text builds a bare order holding only what it names; a given order is
// resolved; otherwise the latest order sent with action 21 is copied. Changes, when given, go on
// top before the result is pushed.
void TRunner::CalculationResult(const TStep& step) {
  if (step.Update) {
    // The server's answer as it sends it: an order holding only what its
    // update text names.
    auto result = std::make_unique<TCustomClientOrder>();
    result->ApplyUpdate(*step.Update);
    FHost.Orders.PushCalculateResult(KeepOrder(std::move(result)));
    return;
  }
  TCustomClientOrder* order = nullptr;
  if (step.Order) {
    order = &ResolveOrder(*step.Order);
  } else {
    // By default the server answers the last calculation asked for: the
    // order as it was sent with action 21, CalculateID and all.
    const hostsim::TEffect* sent = nullptr;
    // The loop runs through every logged action, so the latest action 21 wins.
    for (const hostsim::TEffect* effect : FHost.Log.Actions())
      if (effect->Code == 21) sent = effect;
    if (!sent || !sent->Order)
      throw TScenarioError("no order was sent for calculation (action 21) yet");
    auto copy = std::make_unique<TCustomClientOrder>();
    // A copy, so the changes never alter the order the log recorded as sent.
    copy->AssignFrom(*sent->Order);
    order = &KeepOrder(std::move(copy));
  }
  if (step.Changes) ApplyScenarioOrder(*step.Changes, *order);
  FHost.Orders.PushCalculateResult(*order);
}

void TRunner::RejectedRequest(const TStep& step) {
  auto record = std::make_unique<TCustomAttrData>();
  record->SetRecordState(step.RecordState);
  for (const auto& [id, text] : step.Fields) record->SetRecordField(id, text);
  // Kept in FRecords so the record outlives the push for as long as the runner does.
  FRecords.push_back(std::move(record));
  FHost.Orders.PushRejectedRequest(*FRecords.back());
}

void TRunner::QueryRows(const TStep& step) {
  const TReader reader(step.Value, "step " + std::to_string(step.Number));
  AddQueryRows(reader, "rows", step.Text, FHost.Query);
  AddReasonRows(reader, FHost.Query);
  // Only with "deliver": true does this step call DeliverPending.
  if (reader.Bool("deliver")) FHost.Query.DeliverPending();
}

}  // namespace replay
