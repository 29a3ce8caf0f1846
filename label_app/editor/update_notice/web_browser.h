#pragma once
// The one seam through which the editor opens a web address in the user's browser, so that
// tests can record the address instead of starting a browser.

#include <functional>

#include <QString>

namespace tagforge {

using UrlOpener = std::function<void(const QString& url)>;

// Opens `url` with the desktop's browser, or hands it to the installed replacement.
void open_in_browser(const QString& url);

// Installs `replacement` for its lifetime and restores the previous opener afterwards.
class BrowserOverride {
public:
    explicit BrowserOverride(UrlOpener replacement);
    ~BrowserOverride();
    BrowserOverride(const BrowserOverride&) = delete;
    BrowserOverride& operator=(const BrowserOverride&) = delete;

private:
    UrlOpener previous_;
};

}  // namespace tagforge
