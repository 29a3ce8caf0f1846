#pragma once
// Handing work from worker threads back to the UI thread.

#include <functional>

namespace tagforge {

// Queues `callback` on the UI thread's event loop; callbacks run in the order they were
// posted. Safe to call from any thread while the application object exists.
void post_to_ui_thread(std::function<void()> callback);

}  // namespace tagforge
