#pragma once
// Batch labels: one design drawn once per data row, its fields filled in from the row.
//
// A BatchRenderer is built once (it cuts every item's text into fields) and is read-only
// afterwards, so threads may share it; each renders with a RenderContext of its own (a
// worker makes one). Typical use, on the UI thread or a worker:
//
//     BatchRenderer batch(design, std::make_shared<const DataSource>(DataSource::open(...)));
//     for (const std::string& warning : batch.warnings()) report(warning);
//     RenderContext context;                       // the worker's own
//     const LabelTime time{LocalTime::now()};     // one instant for the whole job
//     for (std::size_t row : RowSelection::parse("2-5,9").indices(batch.row_count()))
//         use(row, row_label_dots(batch, row, DotsFor::output, context, time).dots);

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data_source.h"
#include "fields.h"
#include "image.h"
#include "model.h"

namespace tagforge {

// Whether items of this kind fill fields into their text, as the kind declares (text, QR
// code and barcode items do; emoji, pictures, shapes and unknown kinds do not).
bool takes_fields(std::string_view kind);

// The fields in the items of `design` that take fields, each once, in the order they appear:
// without data every one of them is drawn as typed, braces and all.
std::vector<std::string> unfilled_fields(const Design& design);

class BatchRenderer {
public:
    // `design` as it is to be drawn (the caller has applied its size).
    BatchRenderer(Design design, std::shared_ptr<const DataSource> data);

    std::size_t row_count() const { return data_->row_count(); }
    const DataSource& data() const { return *data_; }
    const Design& design() const { return design_; }

    // One warning per field that names no column, in the order the fields appear in the
    // items. They depend only on the design and the columns, so a batch reports them once.
    const std::vector<std::string>& warnings() const { return warnings_; }
    // The names of those fields, each once, in the same order.
    const std::vector<std::string>& unknown_fields() const { return unknown_; }

    // The design with row `index` (from 0) and the date fields at `time` filled in: what the
    // editor previews, and what row_label_dots (label_dots.h) draws. InvalidValueError for a
    // row beyond the data.
    Design design_for_row(std::size_t index, const LabelTime& time) const;

private:
    Design design_;
    std::shared_ptr<const DataSource> data_;
    // Per item: its text cut into fields, or none when the item takes no fields or its text
    // has none.
    std::vector<std::optional<FieldTemplate>> templates_;
    std::vector<std::string> unknown_;
    std::vector<std::string> warnings_;
};

// A label without data: `design` with its date fields filled in at `time`, the rest of
// every text as typed. What label_dots (label_dots.h) draws.
Design design_at_time(const Design& design, const LabelTime& time);

// Whether any item of `design` shows a date or time field.
bool has_date_fields(const Design& design);

// The warnings for "@" names in `design` that are no date fields, for a label without data
// (with data, BatchRenderer::warnings holds them).
std::vector<std::string> date_field_warnings(const Design& design);

}  // namespace tagforge
