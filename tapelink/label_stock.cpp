#include "label_stock.h"

#include <map>
#include <string>

namespace tapelink {

std::vector<LabelStock> label_stock(const PrinterModel& model) {
    // 48 mm heads take 50 mm stock, 24 mm heads 25 mm stock, 12 mm heads 12 mm stock.
    static const std::map<std::string, std::vector<LabelStock>> STOCK = {
        {"b1", {{50, 30}, {40, 30}, {50, 50}}},
        {"b18", {{50, 30}, {40, 30}, {50, 50}}},
        {"b21", {{50, 30}, {40, 30}, {50, 50}}},
        {"d11", {{12, 40}, {12, 30}, {12, 22}}},
        {"d101", {{25, 30}, {12, 40}, {12, 30}, {12, 22}, {15, 30}}},
        {"d110", {{12, 40}, {12, 30}, {12, 22}}},
    };
    const auto found = STOCK.find(model.name);
    return found == STOCK.end() ? std::vector<LabelStock>{} : found->second;
}

}  // namespace tapelink
