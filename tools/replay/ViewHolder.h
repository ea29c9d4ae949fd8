#pragma once

#include <memory>
#include <string>

#include "host/PluginLoader.h"

class TIBaseView;

namespace replay {

// The view as the host holds it, for the whole run: created after the
// plug-in starts, destroyed and created again or the plug-in finalized and
// started again when a scenario asks, and torn down at the end.
class TViewHolder {
 public:
  TViewHolder(TPluginLoader& plugin, std::string className);
  ~TViewHolder();
  TViewHolder(const TViewHolder&) = delete;
  TViewHolder& operator=(const TViewHolder&) = delete;

  // Null while there is no view.
  TIBaseView* View() const { return FView.get(); }
  // Throws TPluginError when the plug-in gives no view.
  void Create();
  // Destroys the view as the host does when it closes it: the view goes,
  // then the deferred deletions it left run.
  void Destroy();
  // Finalize, unload the library, load it again and Initialize, as a host
  // reloads a plug-in (the view must be destroyed first). True when the
  // plug-in's code had left the process in between.
  bool Reload();

 private:
  TPluginLoader& FPlugin;
  std::string FClassName;
  std::unique_ptr<TIBaseView> FView;
};

}  // namespace replay
