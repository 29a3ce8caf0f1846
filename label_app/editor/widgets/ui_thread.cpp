#include "ui_thread.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace tagforge {

void post_to_ui_thread(std::function<void()> callback) {
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr) return;  // the program is ending; nobody is left to tell
    // Queued calls to one receiver are delivered in posting order.
    QMetaObject::invokeMethod(app, std::move(callback), Qt::QueuedConnection);
}

}  // namespace tagforge
