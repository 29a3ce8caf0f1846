#pragma once
// The calibration label: what a printer prints for the user to read its offset off.

#include "model.h"

namespace tagforge {

// A `width_mm` × `length_mm` label (both at least 1) with a millimetre ruler along both
// long edges (a tick every millimetre, longer every 5 and 10), a cross at the centre, and
// the width and length written out. Printed with a print offset, the cross shows how far
// the print still sits off the middle of the tape.
Design calibration_design(int width_mm, int length_mm);

}  // namespace tagforge
