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

void TViewHolder::Reload() {
  FPlugin.Finalize();
  FPlugin.Initialize();
}

}  // namespace replay
