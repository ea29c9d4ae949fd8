// A plug-in whose view throws where the host calls it: on the take-order
// event, on SetLanguage, or in Initialize when the environment asks for it.
// The replay tool must report such a module failure as one (exit 1, naming
// the module), never as a broken scenario and never by crashing.

#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "host/BaseView.h"
#include "host/Channel.h"
#include "host/PluginAbi.h"
#include "platform/ClassRegistry.h"

namespace {

class TThrowingView : public TIBaseView {
 public:
  explicit TThrowingView(void* owner) : TIBaseView(owner) {
    TCustomGlobalChannelManager::GetInstance()->Subscribe(
        MSG_TAKE_ORDER_ACTION,
        [](void*, void*) { throw std::runtime_error("order handler out of order"); }, this);
  }
  ~TThrowingView() override {
    TCustomGlobalChannelManager::GetInstance()->Unsubscribe(MSG_TAKE_ORDER_ACTION, this);
  }
  std::string GetName() override { return "ThrowingView"; }
  bool SetLanguage(std::int64_t, int) override { throw 42; }
};

const char* const Units[] = {"fake.ThrowingView"};
const TPackageInfoTable PackageInfo = {"throwing", "0.0.1", 1, Units, 0, nullptr};

}  // namespace

ORDERDESK_PLUGIN_ENTRY void Initialize() {
  if (std::getenv("THROWING_PLUGIN_IN_INITIALIZE")) throw std::runtime_error("cannot start");
  registry::RegisterClass("TIChangeOrder", [](void* owner) -> std::unique_ptr<TPersistent> {
    return std::make_unique<TThrowingView>(owner);
  });
}

ORDERDESK_PLUGIN_ENTRY void Finalize() {
  registry::UnregisterClass("TIChangeOrder");
}

ORDERDESK_PLUGIN_ENTRY const TPackageInfoTable* GetPackageInfoTable() {
  return &PackageInfo;
}
