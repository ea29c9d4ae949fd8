/*
 * Wraps a QAction that is attached to its form's widget. The action's triggered signal, whether it
 * comes from the shortcut or from Qt, calls Execute, which fires OnExecute. TActionList creates
 * the actions for one form and owns them.
 */
#include "platform/ui/Actions.h"

#include <QAction>
#include <QKeySequence>
#include <QPointer>
#include <QWidget>

#include "platform/ui/Form.h"
#include "platform/ui/QtSupport.h"

namespace ui {

struct TAction::Impl {
  // The QPointer becomes null if Qt deletes the action together with the form widget, and calls
  // then do nothing.
  QPointer<QAction> Action;
};

TAction::TAction(TForm* form, const std::string& name)
    : FName(name), FImpl(std::make_unique<Impl>()) {
  auto* action = new QAction(form->Widget());
  action->setObjectName(detail::Q(name));
  // Active while the focus is anywhere in the form.
  action->setShortcutContext(Qt::WindowShortcut);
  form->Widget()->addAction(action);
  // The action itself is the connection context, so the connection ends when the action is
  // deleted.
  QObject::connect(action, &QAction::triggered, action, [this] { Execute(); });
  FImpl->Action = action;
}

TAction::~TAction() {
  QAction* action = FImpl->Action;
  if (!action) return;
  // Disconnected first, so an action whose deletion is deferred cannot call Execute on this
  // destroyed object.
  QObject::disconnect(action, nullptr, nullptr, nullptr);
  if (detail::InDispatch())
    action->deleteLater();  // its own shortcut may be what runs now
  else
    delete action;
}

void TAction::SetShortcut(const std::string& keyText) {
  QAction* action = FImpl->Action;
  if (!action) return;
  const QKeySequence keys =
      QKeySequence::fromString(detail::Q(keyText), QKeySequence::PortableText);
  // An empty text gives an empty key sequence, which clears the shortcut.
  if (action->shortcut() != keys) action->setShortcut(keys);
}

std::string TAction::Shortcut() const {
  return FImpl->Action ? detail::S(FImpl->Action->shortcut().toString(QKeySequence::PortableText))
                       : std::string();
}

void TAction::Execute() {
  detail::Fire(OnExecute);
}

TActionList::TActionList(TForm* form) : FForm(form) {}

TAction* TActionList::Add(const std::string& name) {
  // The returned pointer stays valid while the list lives, because each action is held on the
  // heap.
  FActions.push_back(std::make_unique<TAction>(FForm, name));
  return FActions.back().get();
}

}  // namespace ui
