#pragma once
// What a render needs beyond the design: the fonts and the caches of what has been drawn.
// A context belongs to one thread at a time; a worker that renders makes its own, so no
// cache is shared across threads and none needs a lock.

#include "picture_cache.h"

namespace tagforge {

class RenderContext {
public:
    RenderContext();
    ~RenderContext();
    RenderContext(const RenderContext&) = delete;
    RenderContext& operator=(const RenderContext&) = delete;

    // The context of the calling thread, made on first use: what render() and sprite()
    // without an explicit context draw with.
    static RenderContext& for_this_thread();

    // Pictures of image items, decoded and scaled to their item height.
    PictureCache pictures;
};

}  // namespace tagforge
