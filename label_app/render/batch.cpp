// Filling a design in from one data row and drawing it.

#include "batch.h"

#include <unordered_set>

#include "errors.h"
#include "item_kinds.h"

namespace tagforge {

bool takes_fields(std::string_view kind) { return kind_of(kind).takes_fields; }

// Cutting against an empty column index makes the result independent of data. `seen` only filters
// repeats; the vector keeps the order of first appearance.
std::vector<std::string> unfilled_fields(const Design& design) {
    std::vector<std::string> names;
    std::unordered_set<std::string> seen;
    const ColumnIndex no_columns;
    for (const Item& item : design.items) {
        if (!takes_fields(item.kind)) continue;
        const FieldTemplate cut(item.text, no_columns);
        for (const std::string& name : cut.field_names()) {
            if (seen.insert(name).second) names.push_back(name);
        }
    }
    return names;
}

// Builds exactly one slot in `templates_` per item, so that design_for_row can pair templates and
// items by index. Skipping an item without adding an empty slot would shift every later text onto
// the wrong item.
BatchRenderer::BatchRenderer(Design design, std::shared_ptr<const DataSource> data)
    : design_(std::move(design)), data_(std::move(data)) {
    if (!data_) throw InvalidValueError(Message(QT_TRANSLATE_NOOP("tagforge::Error", "A batch needs data")));
    std::unordered_set<std::string> seen;
    templates_.reserve(design_.items.size());
    for (const Item& item : design_.items) {
        if (!takes_fields(item.kind)) {
            templates_.emplace_back();
            continue;
        }
        FieldTemplate cut(item.text, data_->column_index());
        // Unknown names are collected before the template is moved from or dropped.
        for (const std::string& name : cut.unknown_names()) {
            if (seen.insert(name).second) unknown_.push_back(name);
        }
        if (cut.is_plain()) {
            templates_.emplace_back();
        } else {
            templates_.emplace_back(std::move(cut));
        }
    }
    warnings_ = unknown_field_warnings(unknown_);
}

Design BatchRenderer::design_for_row(std::size_t index, const LabelTime& time) const {
    // `index` counts from 0 but the message counts from 1: index 10 of 10 rows is reported as row
    // 11 beyond the last row 10.
    if (index >= data_->row_count()) {
        throw InvalidValueError(Message(QT_TRANSLATE_NOOP("tagforge::Error", "Row %1 is beyond the last row (%2)"),
                                        index + 1, data_->row_count()));
    }
    // Works on a copy, which leaves the shared design untouched for other rows and threads.
    Design filled = design_;
    const auto values = data_->values(index);
    const long long number = data_->number(index);
    for (std::size_t i = 0; i < templates_.size(); ++i) {
        if (templates_[i]) filled.items[i].text = templates_[i]->expand(values, number, time);
    }
    return filled;
}

Design design_at_time(const Design& design, const LabelTime& time) {
    Design filled = design;
    for (Item& item : filled.items) {
        // Most texts hold no field at all: those are not cut.
        if (!takes_fields(item.kind) || item.text.find('@') == std::string::npos) continue;
        const FieldTemplate cut = FieldTemplate::dates_only(item.text);
        // There is no data row here, so expand gets no values and row number 0.
        if (!cut.is_plain()) item.text = cut.expand({}, 0, time);
    }
    return filled;
}

// Applies the same tests as design_at_time, so it is true exactly when that function would expand
// some text.
bool has_date_fields(const Design& design) {
    for (const Item& item : design.items) {
        if (takes_fields(item.kind) && item.text.find('@') != std::string::npos &&
            !FieldTemplate::dates_only(item.text).is_plain())
            return true;
    }
    return false;
}

// The quick search for "@" skips texts that cannot hold a date name, and `seen` makes a name used
// in several items give one entry.
std::vector<std::string> date_field_warnings(const Design& design) {
    std::vector<std::string> unknown;
    std::unordered_set<std::string> seen;
    for (const Item& item : design.items) {
        if (!takes_fields(item.kind) || item.text.find('@') == std::string::npos) continue;
        const FieldTemplate cut = FieldTemplate::dates_only(item.text);
        for (const std::string& name : cut.unknown_names()) {
            if (seen.insert(name).second) unknown.push_back(name);
        }
    }
    return unknown_field_warnings(unknown);
}

}  // namespace tagforge
