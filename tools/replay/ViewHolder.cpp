#include "tools/replay/ViewHolder.h"

#include <QCoreApplication>
#include <QEvent>

#include "host/BaseView.h"

namespace replay {

TViewHolder::TViewHolder(TPluginLoader& plugin, std::string className)
    : FPlugin(plugin), FClassName(std::move(className)) {}

TViewHolder::~TViewHolder() {
  Destroy();
}

void TViewHolder::Create() {
  FView = TPluginLoader::CreateView(FClassName);
}

void TViewHolder::Destroy() {
  if (!FView) return;
  FView.reset();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool TViewHolder::Reload() {
  FPlugin.Finalize();
  // Objects of the plug-in's classes that Qt deletes later go while their
  // code is still there.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  FPlugin.Unload();
  const bool codeLeft = !TPluginLoader::Resident(FPlugin.Path());
  FPlugin.Load();
  FPlugin.Initialize();
  return codeLeft;
}

}  // namespace replay
