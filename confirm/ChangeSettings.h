#pragma once

// User settings that the view and its change frames read alike.

// Fee calculation: the user setting "Calculate", always off while the host
// option 8 is on.
bool IsCalculationOn();
// Change dialogs are modal unless the user setting "ChangeOrderShowModel"
// begins with 'n' or 'N'.
bool IsChangeShowModal();
