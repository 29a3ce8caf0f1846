#include "web_browser.h"

#include <utility>

#include <QDesktopServices>
#include <QUrl>

namespace tagforge {
namespace {

// Used on the UI thread only, like every other widget service.
UrlOpener& current_opener() {
    static UrlOpener opener;
    return opener;
}

}  // namespace

void open_in_browser(const QString& url) {
    if (const UrlOpener& opener = current_opener()) {
        opener(url);
        return;
    }
    // An empty or unusable address opens nothing; the desktop service reports that itself.
    QDesktopServices::openUrl(QUrl(url));
}

BrowserOverride::BrowserOverride(UrlOpener replacement) : previous_(std::move(current_opener())) {
    current_opener() = std::move(replacement);
}

BrowserOverride::~BrowserOverride() { current_opener() = std::move(previous_); }

}  // namespace tagforge
