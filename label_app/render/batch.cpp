// Filling a design in from one data row and drawing it.

#include "batch.h"

#include <algorithm>
#include <filesystem>

#include "errors.h"
#include "render_context.h"

namespace tagforge {

bool takes_fields(std::string_view kind) { return kind == "text" || kind == "qr" || kind == "barcode"; }

BatchRenderer::BatchRenderer(Design design, std::shared_ptr<const DataSource> data)
    : design_(std::move(design)), data_(std::move(data)) {
    if (!data_) throw InvalidValueError("A batch needs data");
    std::vector<std::string> unknown;
    templates_.reserve(design_.items.size());
    for (const Item& item : design_.items) {
        if (!takes_fields(item.kind)) {
            templates_.emplace_back();
            continue;
        }
        FieldTemplate cut(item.text, data_->column_index());
        for (const std::string& name : cut.unknown_names()) {
            if (std::find(unknown.begin(), unknown.end(), name) == unknown.end()) unknown.push_back(name);
        }
        if (cut.is_plain()) {
            templates_.emplace_back();
        } else {
            templates_.emplace_back(std::move(cut));
        }
    }
    for (const std::string& name : unknown) warnings_.push_back(unknown_field_warning(name));
}

Design BatchRenderer::design_for_row(std::size_t index) const {
    if (index >= data_->row_count()) {
        throw InvalidValueError("Row " + std::to_string(index + 1) + " is beyond the last row (" +
                                std::to_string(data_->row_count()) + ")");
    }
    Design filled = design_;
    const auto values = data_->values(index);
    const long long number = data_->number(index);
    for (std::size_t i = 0; i < templates_.size(); ++i) {
        if (templates_[i]) filled.items[i].text = templates_[i]->expand(values, number);
    }
    return filled;
}

RenderResult BatchRenderer::render_row(std::size_t index, RenderContext& context) const {
    return design_for_row(index).render(context);
}

Image BatchRenderer::label_for_row(std::size_t index, RenderContext& context) const {
    return to_1bit(render_row(index, context).image);
}

std::string numbered_path(const std::string& path, std::size_t number, int digits) {
    const std::filesystem::path original(path);
    std::string counter = std::to_string(number);
    if (static_cast<int>(counter.size()) < digits) counter.insert(0, static_cast<std::size_t>(digits) - counter.size(), '0');
    const std::string name =
        original.stem().string() + "-" + counter + original.extension().string();
    return (original.parent_path() / name).string();
}

}  // namespace tagforge
