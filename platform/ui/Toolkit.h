#pragma once

// Everything a dialog needs from the widget toolkit.
#include "platform/ui/Actions.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Control.h"
#include "platform/ui/Edits.h"
#include "platform/ui/Form.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Lists.h"
#include "platform/ui/Measure.h"
