// Design file text of any bytes: read, then rendered within a small work budget, or refused.
#include <cstddef>
#include <cstdint>
#include <string>

#include "errors.h"
#include "fonts.h"
#include "model.h"
#include "render_context.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool fonts = [] {
        try {
            tagforge::locate_fonts();
        } catch (const tagforge::Error&) {
        }
        return true;
    }();
    (void)fonts;
    try {
        const tagforge::Design design = tagforge::design_from_text(std::string(reinterpret_cast<const char*>(data), size));
        tagforge::RenderContext context(tagforge::RenderLimits{.work_pixels = 1 << 20});
        (void)design.render(context);
    } catch (const tagforge::Error&) {
    }
    return 0;
}
