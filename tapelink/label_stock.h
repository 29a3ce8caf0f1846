#pragma once
// The label stock sold for each printer model, as width × length in millimetres (the width
// runs across the print head). The widths follow each model's print head: stock up to
// PrinterModel::overhang_px() wider than the head prints centred on it.

#include <vector>

#include "models.h"

namespace tapelink {

struct LabelStock {
    int width_mm = 0;
    int length_mm = 0;
    bool operator==(const LabelStock&) const = default;
};

// The stock for `model`, most usual first; empty for a model the table does not hold.
std::vector<LabelStock> label_stock(const PrinterModel& model);

}  // namespace tapelink
