#include "confirm/ScaleStep.h"
#include "confirm/SettingKeys.h"

#include "host/Config.h"

int ScaleStepOf(int scaleSize) {
  if (scaleSize <= 100) return 100;
  if (scaleSize <= 115) return 115;
  if (scaleSize <= 125) return 125;
  if (scaleSize <= 135) return 135;
  return 150;
}

int ReadScaleStep() {
  return ScaleStepOf(TCustomConfigManager::GetInstance()->ReadInteger(setting::PlatformSection,
                                                                      setting::ScaleSize));
}
