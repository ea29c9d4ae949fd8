/*
 * Reads two switches from the user section of the host configuration: fee calculation and whether
 * change dialogs open modally.
 */
#include "confirm/ChangeSettings.h"
#include "confirm/SettingKeys.h"

#include "host/Config.h"
#include "platform/Text.h"

namespace {

// The host option that switches fee calculation off for everyone.
constexpr int NoCalculationOption = 8;

}  // namespace

bool IsCalculationOn() {
  auto* config = TCustomConfigManager::GetInstance();
  // Both conditions must hold: the user's own switch on, and the host-wide option off.
  return config->ReadBool(config->GetUserSection(), setting::Calculate) &&
         !config->IsOptionOn(NoCalculationOption);
}

bool IsChangeShowModal() {
  auto* config = TCustomConfigManager::GetInstance();
  return !text::IsSwitchOff(
      config->ReadString(config->GetUserSection(), setting::ChangeOrderShowModel));
}
