#pragma once

namespace ui {
class TForm;
}

// The display scale of the change dialogs: the host's "ScaleSize" setting
// snapped up to one of the steps 100, 115, 125, 135 and 150.
int ScaleStepOf(int scaleSize);
// The step of the current ("OMS_TRADEPLATFORM", "ScaleSize") setting.
int ReadScaleStep();

// Font sizes the change frame measures with at a scale step: the fee grid's
// row height and the total labels' widths.
struct TScaleFontSizes {
  int RowHeight = 9;
  int Label = 8;
};
TScaleFontSizes ScaleFontSizes(int step);
// The pixel density a form is scaled to for a step: the host's own density
// at 100, the step's number above it.
int ScalePPIOfStep(int step);
// Scales a dialog's form to the current step, read again at each use.
void ScaleToUserStep(ui::TForm& form);
