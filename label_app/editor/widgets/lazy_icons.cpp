/*
 * Icon decoding and start-up work are put off until they are needed. An icon engine keeps only
 * file names and sizes at first and decodes a PNG when a pixmap first calls for it. Separately, a
 * callback can wait for a window's first expose, and a list of steps can run one per timer call so
 * that the event loop turns in between. The timers are bound to the window or owner, so pending
 * work is dropped when that object is destroyed.
 */
#include "lazy_icons.h"

#include <algorithm>
#include <map>

#include <QEvent>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace tagforge {
namespace {

// Each pair is a PNG file and the side of its square image in pixels. They are kept sorted by side
// because rendition_for() takes the first that is large enough and falls back to the last.
class PngRenditionsEngine : public QIconEngine {
public:
    explicit PngRenditionsEngine(std::vector<std::pair<QString, int>> renditions) : renditions_(std::move(renditions)) {
        std::sort(renditions_.begin(), renditions_.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        const int side = rendition_for(size);
        // Without renditions read() would find no file to open, so an empty pixmap is returned
        // first.
        if (side == 0) return {};
        return read(side).pixmap(size, mode, state);
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = rendition_for(size);
        const QSize actual(side, side);
        // Icons shrink but are not enlarged. With sides 16, 32 and 64, a request for 24x24 picks
        // 32 and reports 24x24, while 100x100 picks 64 and reports 64x64.
        if (actual.width() <= size.width() && actual.height() <= size.height()) return actual;
        return actual.scaled(size, Qt::KeepAspectRatio);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        const qreal ratio = painter->device() != nullptr ? painter->device()->devicePixelRatio() : 1.0;
        // The rectangle is in logical units and the pixmap in device pixels: at ratio 2 a 16x16
        // rectangle asks for 32x32, which is then drawn 16x16 again. A smaller pixmap is centred,
        // not stretched.
        QPixmap shown = pixmap(rect.size() * ratio, mode, state);
        shown.setDevicePixelRatio(ratio);
        QRect target(QPoint(0, 0), shown.deviceIndependentSize().toSize());
        target.moveCenter(rect.center());
        painter->drawPixmap(target, shown);
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        QList<QSize> sizes;
        if (mode != QIcon::Normal || state != QIcon::Off) return sizes;
        for (const auto& [file, side] : renditions_) sizes.push_back(QSize(side, side));
        return sizes;
    }

    bool isNull() override { return renditions_.empty(); }
    QString key() const override { return QStringLiteral("tagforge_png_renditions"); }
    // The copy takes along the icons already decoded, so a clone does not read them again.
    QIconEngine* clone() const override { return new PngRenditionsEngine(*this); }

private:
    // The smallest rendition at least as large as `size`, else the largest; 0 for none.
    int rendition_for(const QSize& size) const {
        if (renditions_.empty()) return 0;
        // Areas are compared, not sides: 40x10 needs 400, which a side of 20 meets. The 64-bit
        // product keeps large sizes from overflowing.
        const qint64 wanted = qint64(size.width()) * size.height();
        for (const auto& [file, side] : renditions_) {
            if (qint64(side) * side >= wanted) return side;
        }
        return renditions_.back().second;
    }

    // The rendition of that side, read on first use; an icon of it makes the scaled and the
    // disabled or selected looks as any icon would.
    const QIcon& read(int side) {
        auto found = read_.find(side);
        if (found != read_.end()) return found->second;
        // `side` must come from rendition_for(), so a match exists and the iterator can be used
        // unchecked.
        const auto rendition = std::find_if(renditions_.begin(), renditions_.end(), [side](const auto& r) { return r.second == side; });
        QImageReader reader(rendition->first, "png");
        const QImage image = reader.read();
        // A file that cannot be read is stored as an empty icon, so it is not tried again at each
        // paint.
        return read_.emplace(side, image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image))).first->second;
    }

    std::vector<std::pair<QString, int>> renditions_;
    std::map<int, QIcon> read_;
};

// Waits for the window's first expose, then posts `then`: the expose is painted before the
// event loop turns again. A window without its platform window yet is watched until shown.
class FirstFrameWatch : public QObject {
public:
    FirstFrameWatch(QWidget& window, std::function<void()> then) : QObject(&window), window_(&window), then_(std::move(then)) {}

    void run_later() {
        // The callback moves into the timer's lambda, so this object can delete itself before the
        // callback runs.
        QTimer::singleShot(0, window_, [then = std::move(then_)] { then(); });
        deleteLater();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!then_) return false;
        // Expose events go to the QWindow, not the widget. Once Show arrives and that window
        // exists, the filter moves over to it.
        if (watched == window_ && event->type() == QEvent::Show && window_->windowHandle() != nullptr) {
            window_->removeEventFilter(this);
            window_->windowHandle()->installEventFilter(this);
        } else if (watched != window_ && event->type() == QEvent::Expose) {
            watched->removeEventFilter(this);
            run_later();
        }
        // False lets the event go on to its receiver; the watch only looks on.
        return false;
    }

private:
    QWidget* window_;  // the parent: this goes with it
    std::function<void()> then_;
};

}  // namespace

QIcon png_renditions_icon(std::vector<std::pair<QString, int>> renditions) {
    return QIcon(new PngRenditionsEngine(std::move(renditions)));
}

void after_first_frame(QWidget& window, std::function<void()> then) {
    auto* watch = new FirstFrameWatch(window, std::move(then));
    QWindow* handle = window.windowHandle();
    // A window already exposed may get no further expose event, so the callback is queued
    // directly.
    if (handle != nullptr && handle->isExposed()) {
        watch->run_later();
    } else if (handle != nullptr) {
        handle->installEventFilter(watch);
    } else {
        window.installEventFilter(watch);
    }
}

void run_in_turns(QObject* owner, std::vector<std::function<void()>> steps) {
    if (steps.empty()) return;
    QTimer::singleShot(0, owner, [owner, steps = std::move(steps)]() mutable {
        // The step is moved out before its slot is erased, so it stays alive while it runs.
        std::function<void()> step = std::move(steps.front());
        steps.erase(steps.begin());
        step();
        // The rest is scheduled only after the step returns, which keeps the order: three steps
        // take three timer calls, with other events handled in between.
        run_in_turns(owner, std::move(steps));
    });
}

}  // namespace tagforge
