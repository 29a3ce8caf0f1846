// The print job: the request chain around one page, the row encoding and the wait for the
// printer to finish.

#include <algorithm>
#include <chrono>
#include <thread>

#include "errors.h"
#include "log.h"
#include "printer.h"

namespace tapelink {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto ROW_PAUSE = 1ms;
constexpr auto STATUS_POLL_PAUSE = 100ms;
constexpr auto STATUS_UNAVAILABLE_PAUSE = 300ms;
constexpr auto END_PRINT_PAUSE = 100ms;
// A deadline further away than this is as good as none, and still fits the clock.
constexpr double LONGEST_TIMEOUT_S = 1e9;

// Dark pixels of the source become 1 bits (printed dots).
tagforge::Image dots_of(const tagforge::Image& image) {
    tagforge::Image grey = image.format() == tagforge::Image::Format::Grey ? image : tagforge::to_grey(image);
    return tagforge::to_1bit(tagforge::invert(grey));
}

}  // namespace

std::vector<NiimbotPacket> PrinterClient::_encode_image(const tagforge::Image& image) const {
    const int width = image.width();
    const int height = image.height();
    if (height == 0) return {};
    if (width == 0)
        throw tagforge::InvalidValueError(
            tagforge::Message(QT_TRANSLATE_NOOP("tagforge::Error", "Cannot encode an image row of width 0")));
    if (height - 1 > 0xFFFF)
        throw tagforge::InvalidValueError(tagforge::Message(
            QT_TRANSLATE_NOOP("tagforge::Error", "Cannot encode row %1 (row numbers end at 65535)"), height - 1));
    const std::size_t row_bytes = (static_cast<std::size_t>(width) + 7) / 8;
    if (6 + row_bytes > 0xFF)
        throw tagforge::InvalidValueError(tagforge::Message(
            QT_TRANSLATE_NOOP("tagforge::Error", "Image width %1px does not fit one row packet"), width));

    const tagforge::Image dots = dots_of(image);
    // Rows are aligned to their right end: the first byte's top bits are padding.
    const std::size_t padding = row_bytes * 8 - static_cast<std::size_t>(width);

    std::vector<NiimbotPacket> rows;
    rows.reserve(static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        Bytes data(6 + row_bytes, 0);
        data[0] = static_cast<std::uint8_t>(y >> 8);
        data[1] = static_cast<std::uint8_t>(y & 0xFF);
        data[5] = 1;
        const std::uint8_t* pixels = dots.row(y);
        for (int x = 0; x < width; ++x) {
            if (pixels[x] == 0) continue;
            const std::size_t bit = padding + static_cast<std::size_t>(x);
            data[6 + bit / 8] |= static_cast<std::uint8_t>(0x80 >> (bit % 8));
        }
        rows.emplace_back(IMAGE_ROW, std::move(data));
    }
    return rows;
}

void PrinterClient::_wait_for_print(double timeout, const std::function<bool()>& cancelled) {
    // NaN and negative time-outs poll nothing; a huge one must not overflow the clock.
    const double seconds = timeout > 0 ? std::min(timeout, LONGEST_TIMEOUT_S) : 0.0;
    const auto deadline =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    while (Clock::now() < deadline) {
        if (cancelled && cancelled()) return;
        PrintStatus status;
        try {
            status = get_print_status();
        } catch (const PrinterError& e) {
            log::debug(std::string("print status unavailable: ") + e.what());
            std::this_thread::sleep_for(STATUS_UNAVAILABLE_PAUSE);
            return;
        }
        if (status.error)
            throw PrinterError(
                tagforge::Message(QT_TRANSLATE_NOOP("tagforge::Error", "Printer reported an error during printing")));
        if (status.finished) return;
        if (log::enabled(log::Level::Info))
            log::info("Printing.. " + std::to_string(status.progress) + "% (feed " +
                      std::to_string(status.feed_progress) + "%)");
        std::this_thread::sleep_for(STATUS_POLL_PAUSE);
    }
    log::warning("Print did not finish within " + format_decimal(timeout) + "s, ending anyway");
}

void PrinterClient::end_print_confirmed() {
    for (int attempt = 1; !end_print(); ++attempt) {
        if (attempt == END_PRINT_ATTEMPTS)
            throw PrinterError(tagforge::Message(
                QT_TRANSLATE_NOOP("tagforge::Error", "Printer did not confirm the end of the print after %1 requests"),
                END_PRINT_ATTEMPTS));

        std::this_thread::sleep_for(END_PRINT_PAUSE);
    }
}

void PrinterClient::print_image(const tagforge::Image& image, int density, const std::optional<PrinterModel>& model,
                                double timeout) {
    print_image(image, density, model, timeout, PrintHooks{});
}

bool PrinterClient::print_image(const tagforge::Image& image, int density, const std::optional<PrinterModel>& model,
                                double timeout, const PrintHooks& hooks, Media media) {
    const bool needs_print_clear = model && model->needs_print_clear;
    const auto cancelled = [&] { return hooks.cancelled && hooks.cancelled(); };
    bool print_started = false;
    // A cancelled job closes what it opened, so the printer takes the next job at once.
    const auto stop = [&] {
        if (print_started) end_print_confirmed();
        return false;
    };
    // A declined step still closes the print it opened, as far as the printer lets it.
    const auto declined = [&](tagforge::Message message) {
        if (print_started) {
            try {
                end_print();
            } catch (const tagforge::Error& e) {
                log::debug(std::string("closing the declined print failed: ") + e.what());
            }
        }
        throw DeclinedStepError(std::move(message));
    };
    // Printers answer false to these harmlessly (a setting they keep, a step they skip).
    const auto tolerated = [](bool accepted, const std::string& what) {
        if (!accepted) log::debug("printer declined " + what + ", going on");
    };

    if (cancelled()) return false;
    tolerated(set_label_density(density), "density " + std::to_string(density));
    if (cancelled()) return false;
    tolerated(set_label_type(label_type(media)), "label type " + std::to_string(label_type(media)));
    if (cancelled()) return false;
    if (!start_print())
        declined(tagforge::Message(
            QT_TRANSLATE_NOOP("tagforge::Error", "Printer declined to start the print (request 0x01)")));
    print_started = true;
    if (needs_print_clear) tolerated(allow_print_clear(), "to allow print clear");
    if (cancelled()) return stop();
    if (!start_page_print())
        declined(tagforge::Message(
            QT_TRANSLATE_NOOP("tagforge::Error", "Printer declined to start the page (request 0x03)")));
    if (!set_dimension(image.height(), image.width()))
        declined(tagforge::Message(
            QT_TRANSLATE_NOOP("tagforge::Error", "Printer declined the page size of %1 rows of %2 dots (request 0x13)"),
            image.height(), image.width()));
    if (needs_print_clear) tolerated(set_quantity(1), "quantity 1");

    // Rows go out back to back without replies; whatever the printer says meanwhile is
    // read by the polls of end_page_print.
    const std::vector<NiimbotPacket> rows = _encode_image(image);
    const int row_count = static_cast<int>(rows.size());
    for (int i = 0; i < row_count; ++i) {
        if (cancelled()) return stop();
        _send(rows[static_cast<std::size_t>(i)]);
        if (hooks.rows_sent) hooks.rows_sent(i + 1, row_count);
        std::this_thread::sleep_for(ROW_PAUSE);
    }
    if (cancelled()) return stop();

    tolerated(end_page_print(), "to end the page");
    _wait_for_print(timeout, hooks.cancelled);
    const bool cut_short = cancelled();
    end_print_confirmed();
    return !cut_short;
}

}  // namespace tapelink
