#pragma once
// The picker's thumbnails, made off the UI thread. A worker with its own render context
// reads them from the disk cache in one piece, draws whatever the cache lacks (the ones
// asked for first), writes the cache anew when it drew anything, and hands each thumbnail
// over as a QImage ready to paint. The UI thread only turns those into pixmaps, a batch at a
// time, so no slice of its work grows with the number of thumbnails.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <QImage>
#include <QObject>
#include <QPixmap>

namespace tagforge {

struct ThumbnailRequest {
    std::string emoji;
    int px = 0;
};

class ThumbnailCache : public QObject {
    Q_OBJECT
public:
    // Starts making `wanted`, in that order, with `cache_file` as the disk cache ("" for
    // none).
    ThumbnailCache(std::vector<ThumbnailRequest> wanted, std::string cache_file, QObject* parent = nullptr);
    ~ThumbnailCache() override;

    // The thumbnail, or a null pixmap while it is not made yet (it is then made next) or
    // when it cannot be drawn.
    QPixmap get(const std::string& emoji, int px);
    bool has(const std::string& emoji, int px) const;
    // Every wanted thumbnail has been handed over (and the disk cache written, if needed).
    bool finished() const { return finished_; }

signals:
    // New thumbnails are there to paint.
    void arrived();

private:
    struct Shared;
    void take_delivered();

    std::shared_ptr<Shared> shared_;
    std::unordered_map<std::string, QPixmap> pixmaps_;
    bool finished_ = false;
};

// The QImage a thumbnail of `emoji` fitting px × px is painted from (premultiplied ARGB),
// drawn now on the calling thread with its render context. Throws what emoji_thumbnail
// throws.
QImage emoji_thumbnail_image(const std::string& emoji, int px);

}  // namespace tagforge
