#include "render_context.h"

namespace tagforge {

RenderContext::RenderContext() = default;
RenderContext::~RenderContext() = default;

RenderContext& RenderContext::for_this_thread() {
    thread_local RenderContext context;
    return context;
}

}  // namespace tagforge
