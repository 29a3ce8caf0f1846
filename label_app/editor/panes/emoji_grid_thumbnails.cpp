#include "emoji_grid_thumbnails.h"

#include <atomic>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>

#include <QMetaObject>

#include <sys/resource.h>
#include <unistd.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "atomic_file.h"
#include "emoji.h"
#include "emoji_picker_cache.h"
#include "file_read.h"
#include "fonts.h"
#include "render_context.h"

namespace tagforge {
namespace {

// Thumbnails turned into pixmaps per turn of the UI thread's event loop: each takes a few
// microseconds (a copy, or a conversion of 26 x 26 pixels), so a turn stays well under a
// millisecond.
constexpr std::size_t PER_TURN = 64;
// How much the drawing thread stands back for the UI thread (a nice value; 19 is the least).
constexpr int BACKGROUND_NICENESS = 10;
// Requests from painting beyond this many are dropped; the worker gets to them in order.
constexpr std::size_t MAX_URGENT = 1024;

std::string key_of(const std::string& emoji, int px) { return std::to_string(px) + ':' + emoji; }

// What is painted: premultiplied ARGB, the format the raster paint engine draws directly.
QImage paintable(QImage premultiplied_rgba) {
    return std::move(premultiplied_rgba).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

using FileBytes = std::shared_ptr<const std::string>;

// A thumbnail read from the cache file, painted from the file's bytes where they lie (they
// stay alive for as long as any such image does): nothing is copied on the worker.
QImage image_over(const ThumbnailView& t, const FileBytes& bytes) {
    auto* keep = new FileBytes(bytes);
    return QImage(reinterpret_cast<const uchar*>(t.rgba.data()), t.width, t.height, static_cast<qsizetype>(t.width) * 4,
                  QImage::Format_RGBA8888_Premultiplied, [](void* kept) { delete static_cast<FileBytes*>(kept); }, keep);
}

QImage drawn_rgba(const std::string& emoji, int px, RenderContext& context) {
    const Image thumbnail = emoji_thumbnail(emoji, px, context);
    QImage view;
    switch (thumbnail.format()) {
    case Image::Format::RGBA:
        view = QImage(thumbnail.data(), thumbnail.width(), thumbnail.height(), static_cast<qsizetype>(thumbnail.stride()),
                      QImage::Format_RGBA8888);
        break;
    case Image::Format::RGB:
        view = QImage(thumbnail.data(), thumbnail.width(), thumbnail.height(), static_cast<qsizetype>(thumbnail.stride()),
                      QImage::Format_RGB888);
        break;
    case Image::Format::Grey:
        view = QImage(thumbnail.data(), thumbnail.width(), thumbnail.height(), static_cast<qsizetype>(thumbnail.stride()),
                      QImage::Format_Grayscale8);
        break;
    }
    // A converted image owns its pixels; the view does not.
    return view.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
}

CachedThumbnail record_of(const std::string& emoji, int px, const QImage& rgba) {
    CachedThumbnail t{emoji, px, rgba.width(), rgba.height(), {}};
    t.rgba.resize(static_cast<std::size_t>(t.width) * t.height * 4);
    for (int y = 0; y < t.height; ++y) {
        std::memcpy(t.rgba.data() + static_cast<std::size_t>(y) * t.width * 4, rgba.constScanLine(y), static_cast<std::size_t>(t.width) * 4);
    }
    return t;
}

}  // namespace

QImage emoji_thumbnail_image(const std::string& emoji, int px) {
    return paintable(drawn_rgba(emoji, px, RenderContext::for_this_thread()));
}

struct ThumbnailCache::Shared {
    std::mutex mutex;
    std::vector<std::string> urgent;                     // keys asked for by painting
    std::vector<std::pair<std::string, QImage>> delivered;  // a null image: could not be drawn
    bool drain_posted = false;
    bool done = false;
    std::atomic<bool> stop{false};
    std::thread worker;
    ThumbnailCache* receiver = nullptr;  // valid until the worker is joined

    // Hands a finished thumbnail to the UI thread, waking it unless a wake-up is on its way.
    void deliver(std::string key, QImage image, bool last = false) {
        std::lock_guard lock(mutex);
        if (!key.empty()) delivered.emplace_back(std::move(key), std::move(image));
        if (last) done = true;
        if (drain_posted) return;
        drain_posted = true;
        ThumbnailCache* to = receiver;
        QMetaObject::invokeMethod(to, [to] { to->take_delivered(); }, Qt::QueuedConnection);
    }

    // Runs on the worker thread.
    void work(std::vector<ThumbnailRequest> wanted, std::string cache_file);
};

void ThumbnailCache::Shared::work(std::vector<ThumbnailRequest> wanted, std::string cache_file) {
    std::unordered_map<std::string, std::size_t> index;
    for (std::size_t i = 0; i < wanted.size(); ++i) index.emplace(key_of(wanted[i].emoji, wanted[i].px), i);
    std::vector<bool> made(wanted.size(), false);
    std::size_t missing = wanted.size();

    // The disk cache, read in one piece; anything wrong with it and it is drawn anew. Its
    // thumbnails are kept (as views into its bytes) only if the file is written again.
    const std::optional<FontIdentity> font = font_identity(EMOJI_FONT);
    FileBytes file_bytes;
    std::vector<std::optional<ThumbnailView>> from_file(wanted.size());
    if (font && !cache_file.empty()) {
        std::optional<std::vector<ThumbnailView>> cached;
        try {
            file_bytes = std::make_shared<const std::string>(
                read_regular_file(cache_file, MAX_THUMBNAIL_CACHE_BYTES, "128 MiB", "a thumbnail cache"));
            cached = parse_thumbnails(*file_bytes, *font);
        } catch (const std::exception&) {
            // Missing or unreadable: drawn anew.
        }
        for (const ThumbnailView& t : cached ? *cached : std::vector<ThumbnailView>{}) {
            if (stop) return;
            const auto found = index.find(key_of(std::string(t.emoji), t.px));
            if (found == index.end() || made[found->second]) continue;
            made[found->second] = true;
            --missing;
            deliver(found->first, image_over(t, file_bytes));
            from_file[found->second] = t;
        }
    }
    if (missing == 0) {
        deliver({}, {}, true);
        return;
    }

    std::vector<std::optional<CachedThumbnail>> drawn(wanted.size());
    RenderContext context;
    std::size_t next = 0;
    while (!stop) {
        std::optional<std::size_t> pick;
        {
            std::lock_guard lock(mutex);
            while (!pick && !urgent.empty()) {
                const auto found = index.find(urgent.back());
                urgent.pop_back();
                if (found != index.end() && !made[found->second]) pick = found->second;
            }
        }
        if (!pick) {
            while (next < wanted.size() && made[next]) ++next;
            if (next == wanted.size()) break;
            pick = next;
        }
        const ThumbnailRequest& request = wanted[*pick];
        made[*pick] = true;
        QImage image;
        try {
            const QImage rgba = drawn_rgba(request.emoji, request.px, context);
            drawn[*pick] = record_of(request.emoji, request.px, rgba);
            image = paintable(rgba);
        } catch (const std::exception&) {
            // Left out of the disk cache, so the next start tries again; the cell stays empty.
        }
        deliver(key_of(request.emoji, request.px), std::move(image));
    }
    if (stop) return;

    if (font && !cache_file.empty()) {
        std::vector<ThumbnailView> keep;
        keep.reserve(wanted.size());
        for (std::size_t i = 0; i < wanted.size(); ++i) {
            if (from_file[i]) keep.push_back(*from_file[i]);
            if (drawn[i]) keep.push_back(drawn[i]->view());
        }
        try {
            std::filesystem::create_directories(std::filesystem::path(cache_file).parent_path());
            write_text_atomically(cache_file, serialise_thumbnails(*font, keep));
        } catch (const std::exception&) {
            // A cache that cannot be written costs the next start its drawing, nothing more.
        }
    }
    deliver({}, {}, true);
}

ThumbnailCache::ThumbnailCache(std::vector<ThumbnailRequest> wanted, std::string cache_file, QObject* parent)
    : QObject(parent), shared_(std::make_shared<Shared>()) {
    shared_->receiver = this;
    shared_->worker = std::thread([shared = shared_, wanted = std::move(wanted), cache_file = std::move(cache_file)]() mutable {
        // Drawing runs in the background of a start: the UI thread and the display server
        // come first on a busy machine (on Linux a thread has its own nice value).
        ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), BACKGROUND_NICENESS);
        shared->work(std::move(wanted), std::move(cache_file));
#ifdef __GLIBC__
        // What the worker held for a while (the file's bytes, drawn tiles, its fonts) goes
        // back to the system rather than staying in this thread's heap.
        malloc_trim(0);
#endif
    });
}

ThumbnailCache::~ThumbnailCache() {
    shared_->stop = true;
    shared_->worker.join();
}

QPixmap ThumbnailCache::get(const std::string& emoji, int px) {
    const std::string key = key_of(emoji, px);
    if (const auto found = pixmaps_.find(key); found != pixmaps_.end()) return found->second;
    if (!finished_) {
        std::lock_guard lock(shared_->mutex);
        if (shared_->urgent.size() < MAX_URGENT) shared_->urgent.push_back(key);
    }
    return {};
}

bool ThumbnailCache::has(const std::string& emoji, int px) const { return pixmaps_.count(key_of(emoji, px)) != 0; }

void ThumbnailCache::take_delivered() {
    std::vector<std::pair<std::string, QImage>> batch;
    bool more = false, done = false;
    {
        std::lock_guard lock(shared_->mutex);
        const std::size_t count = std::min(PER_TURN, shared_->delivered.size());
        batch.assign(std::make_move_iterator(shared_->delivered.begin()), std::make_move_iterator(shared_->delivered.begin() + count));
        shared_->delivered.erase(shared_->delivered.begin(), shared_->delivered.begin() + count);
        more = !shared_->delivered.empty();
        done = shared_->done && !more;
        shared_->drain_posted = more;
    }
    for (auto& [key, image] : batch) {
        // Drawn thumbnails are handed over in the format painted; read ones are converted here.
        pixmaps_[key] = QPixmap::fromImage(std::move(image));
    }
    if (more) QMetaObject::invokeMethod(this, [this] { take_delivered(); }, Qt::QueuedConnection);
    if (done) finished_ = true;
    if (!batch.empty() || done) emit arrived();
}

}  // namespace tagforge
