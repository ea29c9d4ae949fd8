/*
 * Maps the host's scale setting to one of five steps, and a step to font sizes and to a pixel
 * density for scaling dialog forms.
 */
#include "confirm/ScaleStep.h"
#include "confirm/SettingKeys.h"

#include "host/BaseView.h"
#include "host/Config.h"
#include "platform/ui/Form.h"

int ScaleStepOf(int scaleSize) {
  // Each value rounds up to the next step: 120 gives 125, and anything above 135, even 200, gives
  // 150.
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

TScaleFontSizes ScaleFontSizes(int step) {
  struct TRow {
    int Step;
    TScaleFontSizes Sizes;
  };
  static constexpr TRow kTable[] = {
      {115, {11, 10}},
      {125, {12, 11}},
      {135, {13, 12}},
      {150, {14, 13}},
  };
  for (const auto& row : kTable)
    if (row.Step == step) return row.Sizes;
  return {};  // 100 and anything unknown
}

int ScalePPIOfStep(int step) {
  return step <= 100 ? ScalePPI_100 : step;
}

void ScaleToUserStep(ui::TForm& form) {
  form.ScaleForPPI(ScalePPIOfStep(ReadScaleStep()));
}
