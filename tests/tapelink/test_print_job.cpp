// The print job against the fake printer: in memory where the exchange itself is the point,
// over a pseudo-terminal and the serial transport, and over a socket pair and the Bluetooth
// transport, for the whole road.

#include <gtest/gtest.h>

#include "fake_printer.h"
#include "log_capture.h"
#include "printer.h"
#include "scripted_transport.h"

namespace tapelink::testing {
namespace {

using Code = RequestCodeEnum;
using Behaviour = FakePrinter::Behaviour;

// A 1-bit picture whose width is not a multiple of 8, with marks in every corner.
tagforge::Image test_pattern(int width, int height) {
    // Pixels start white at 255 and dark ones become 0. The formula darkens a dot where x and y
    // agree modulo 5, which draws diagonals. Shifted columns or swapped neighbouring rows
    // therefore tend to show up when a rebuilt page is compared with its source.
    tagforge::Image image = tagforge::Image::grey(width, height, 255);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if ((x * 7 + y * 3) % 5 == 0 || x == 0 || y == height - 1 || x == width - 1) image.at(x, y) = 0;
    return image;
}

// The client talks to the printer through a connection the printer hands out, so `printer` must be
// declared first. Members are built in declaration order and destroyed in reverse, so the client
// also goes away before the printer.
struct Job {
    FakePrinter printer;
    PrinterClient client;
    explicit Job(Behaviour behaviour = FakePrinter::default_behaviour())
        : printer(std::move(behaviour)), client(printer.connect_in_memory()) {}
};

// Starts from a fresh default behaviour and lets the caller change it, so a test spells out only
// where its printer deviates.
Behaviour with(std::function<void(Behaviour&)> change) {
    Behaviour b = FakePrinter::default_behaviour();
    change(b);
    return b;
}

TEST(PrintJob, RequestOrderByModel) {
    // Row packets are not part of `request_codes()`, which is why nothing stands between
    // SET_DIMENSION and END_PAGE_PRINT although rows are sent there. The default printer needs two
    // status requests before the job goes on to END_PRINT.
    const std::vector<int> plain = {Code::SET_LABEL_DENSITY, Code::SET_LABEL_TYPE, Code::START_PRINT,
                                    Code::START_PAGE_PRINT,  Code::SET_DIMENSION,  Code::END_PAGE_PRINT,
                                    Code::GET_PRINT_STATUS,  Code::GET_PRINT_STATUS, Code::END_PRINT};
    // These models get two extra requests: ALLOW_PRINT_CLEAR before the page is started and
    // SET_QUANTITY once its size is known.
    const std::vector<int> d_series = {Code::SET_LABEL_DENSITY, Code::SET_LABEL_TYPE,   Code::START_PRINT,
                                       Code::ALLOW_PRINT_CLEAR, Code::START_PAGE_PRINT, Code::SET_DIMENSION,
                                       Code::SET_QUANTITY,      Code::END_PAGE_PRINT,   Code::GET_PRINT_STATUS,
                                       Code::GET_PRINT_STATUS,  Code::END_PRINT};
    struct Case {
        const char* name;
        std::optional<PrinterModel> model;
        std::vector<int> expected;
    };
    // A job without a model follows the same order as a b21. "D101" and "d11" also show that
    // `get_model` takes names in either case.
    const std::vector<Case> cases = {
        {"no model", std::nullopt, plain},
        {"b21", get_model("b21"), plain},
        {"d101", get_model("D101"), d_series},
        {"d11", get_model("d11"), d_series},
    };
    for (const Case& t : cases) {
        Job job;
        job.client.print_image(test_pattern(16, 4), 3, t.model);
        EXPECT_EQ(job.printer.request_codes(), t.expected) << t.name;
    }
}

TEST(PrintJob, PayloadsOfTheSetupRequests) {
    Job job;
    job.client.print_image(test_pattern(96, 200), 2, get_model("d110"));
    const auto requests = job.printer.requests();
    // Returns the data of the first packet with this code. A request that was not sent yields
    // empty bytes, which equal none of the payloads expected below, so its absence fails the test
    // too.
    const auto payload_of = [&](int code) {
        for (const NiimbotPacket& p : requests)
            if (p.type == code) return p.data;
        return Bytes{};
    };
    EXPECT_EQ(payload_of(Code::SET_LABEL_DENSITY), Bytes{0x02});
    EXPECT_EQ(payload_of(Code::SET_LABEL_TYPE), Bytes{0x01});
    // 200 rows are 0x00C8 and 96 dots are 0x0060, each sent with the high byte first.
    EXPECT_EQ(payload_of(Code::SET_DIMENSION), (Bytes{0x00, 0xC8, 0x00, 0x60}));  // height first
    EXPECT_EQ(payload_of(Code::SET_QUANTITY), (Bytes{0x00, 0x01}));
}

TEST(PrintJob, PrintedPageEqualsTheImageSent) {
    Job job;
    // A width of 21 takes three bytes per row and leaves three bits unused, so the printer can
    // only rebuild this page if both sides agree on where the padding sits.
    const tagforge::Image image = test_pattern(21, 30);
    job.client.print_image(image);
    ASSERT_EQ(job.printer.pages().size(), 1u);
    EXPECT_EQ(job.printer.pages()[0], image);
    EXPECT_EQ(job.printer.damaged_input_count(), 0);
}

TEST(PrintJob, OverASerialPortTheFakePrinterRebuildsThePage) {
    FakePrinter printer;
    PrinterClient client(std::make_unique<SerialTransport>(printer.device_path()));
    const tagforge::Image image = test_pattern(90, 64);
    client.print_image(image, 3, get_model("d11"));
    ASSERT_EQ(printer.pages().size(), 1u);
    EXPECT_EQ(printer.pages()[0], image);
    // The whole job has to run over a single opening of the port; reopening it between requests
    // would raise this count.
    EXPECT_EQ(printer.open_count(), 1);
    EXPECT_EQ(printer.damaged_input_count(), 0);
}

TEST(PrintJob, GreyAndColourImagesPrintTheirDarkPixels) {
    tagforge::Image rgb(3, 1, tagforge::Image::Format::RGB, {255, 255, 255, 255});
    // With all three channels at 0 the middle pixel is black between two white ones, and the page
    // comes back as a plain grey image holding just 0 and 255.
    rgb.at(1, 0, 0) = rgb.at(1, 0, 1) = rgb.at(1, 0, 2) = 0;
    Job job;
    job.client.print_image(rgb);
    tagforge::Image expected = tagforge::Image::grey(3, 1, 255);
    expected.at(1, 0) = 0;
    EXPECT_EQ(job.printer.pages().at(0), expected);
}

// The row packets a whole job writes for `image`, against a printer scripted to accept
// every step at once.
std::vector<NiimbotPacket> rows_printed(const tagforge::Image& image) {
    ScriptedClient c;
    // The replies must stand in the order of the job's requests: density, label type, start print,
    // start page, page size, end page, status, end print. Rows get no reply, so this list fits an
    // image of any height. The status reply has a non-zero byte 1, meaning finished, so one poll
    // is enough.
    c.script->reads = {frame(0x31, {0x01}), frame(0x33, {0x01}), frame(0x02, {0x01}), frame(0x04, {0x01}),
                       frame(0x14, {0x01}), frame(0xE4, {0x01}), frame(0xB3, {0x01, 0x01, 100}), frame(0xF4, {0x01})};
    c.client.print_image(image);
    EXPECT_TRUE(c.script->reads.empty()) << "the job did not take every reply";
    std::vector<NiimbotPacket> rows;
    for (const Bytes& written : c.script->writes) {
        // Parsing each write as a frame also requires the client to hand over exactly one whole
        // packet per write; two packets joined together would throw here.
        const NiimbotPacket packet = NiimbotPacket::from_bytes(written);
        if (packet.type == IMAGE_ROW) rows.push_back(packet);
    }
    return rows;
}

TEST(EncodeImage, RowsAreRightAligned) {
    struct Case {
        int width;
        std::vector<int> on;  // dark pixels of row 0
        Bytes row_bytes;
    };
    // Padding goes in front of the dots, so the last pixel of a row is always the lowest bit of
    // the last byte. With width 10 there are six padding bits: pixel 0 lands on bit 9, giving 02
    // 00, and pixel 9 on bit 0, giving 00 01.
    const std::vector<Case> cases = {
        {8, {0, 1, 2, 3, 4, 5, 6, 7}, {0xFF}},
        {9, {0, 1, 2, 3, 4, 5, 6, 7, 8}, {0x01, 0xFF}},
        {10, {0}, {0x02, 0x00}},
        {10, {9}, {0x00, 0x01}},
        {1, {0}, {0x01}},
    };
    for (const Case& t : cases) {
        tagforge::Image image = tagforge::Image::grey(t.width, 1, 255);
        for (int x : t.on) image.at(x, 0) = 0;
        const auto rows = rows_printed(image);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].type, 0x85);
        // Six header bytes precede the dots: the row index in two bytes, three zeros and a 1.
        EXPECT_EQ(rows[0].data, concat({{0, 0, 0, 0, 0, 1}, t.row_bytes})) << "width " << t.width;
    }
}

TEST(EncodeImage, HeaderCarriesTheRowIndexAndTheFrameMatchesTheWire) {
    tagforge::Image image = tagforge::Image::grey(10, 300, 255);
    image.at(0, 0) = 0;
    const auto rows = rows_printed(image);
    ASSERT_EQ(rows.size(), 300u);
    // The length byte is 8, six for the header and two for ten dots. The checksum is 0x85 ^ 0x08 ^
    // 0x01 ^ 0x02 = 0x8E, the zero bytes leaving it unchanged.
    EXPECT_EQ(rows[0].to_bytes(),
              (Bytes{0x55, 0x55, 0x85, 0x08, 0, 0, 0, 0, 0, 1, 0x02, 0x00, 0x8E, 0xAA, 0xAA}));
    // Row 299 is 0x012B, so an index above 255 has to carry into the high byte.
    EXPECT_EQ(Bytes(rows[299].data.begin(), rows[299].data.begin() + 6), (Bytes{0x01, 0x2B, 0, 0, 0, 1}));
    // 384 dots are 48 bytes; with 6 bytes of header and 7 of framing that makes 61.
    EXPECT_EQ(rows_printed(tagforge::Image::grey(384, 1)).at(0).to_bytes().size(), 61u);
}

TEST(EncodeImage, EmptyImages) {
    // Without rows the job still runs to its end, since `rows_printed` also checks that every
    // scripted reply was taken.
    EXPECT_TRUE(rows_printed(tagforge::Image::grey(5, 0)).empty());

    ScriptedClient c;  // accepts the steps up to the page size
    c.script->reads = {frame(0x31, {0x01}), frame(0x33, {0x01}), frame(0x02, {0x01}), frame(0x04, {0x01}),
                       frame(0x14, {0x01})};
    // Width zero is noticed only when the rows are encoded, after the page size has been accepted.
    // That is why five replies are scripted and five writes expected.
    EXPECT_THROW(c.client.print_image(tagforge::Image::grey(0, 5)), tagforge::InvalidValueError);
    EXPECT_EQ(c.script->writes.size(), 5u) << "no row is written";
}

TEST(PrintJob, WidthZeroFailsAfterSetDimensionWithoutRows) {
    Job job;
    EXPECT_THROW(job.client.print_image(tagforge::Image::grey(0, 4)), tagforge::InvalidValueError);
    EXPECT_EQ(job.printer.request_codes().back(), Code::SET_DIMENSION);
    EXPECT_TRUE(job.printer.pages().empty());
}

TEST(PrintJob, EndPrintIsRepeatedWhileThePrinterAnswersFalse) {
    // Two false answers followed by a true one make three END_PRINT requests.
    Job job(with([](Behaviour& b) { b.end_print_false = 2; }));
    job.client.print_image(test_pattern(8, 2));
    const auto codes = job.printer.request_codes();
    EXPECT_EQ(std::count(codes.begin(), codes.end(), Code::END_PRINT), 3);
}

TEST(PrintJob, PrinterThatNeverConfirmsTheEndIsAnError) {
    // The printer goes on answering false for longer than the client is willing to ask, so the
    // attempt limit is what ends the job.
    Job job(with([](Behaviour& b) { b.end_print_false = 1000; }));
    EXPECT_THROW(job.client.print_image(test_pattern(8, 2)), PrinterError);
    const auto codes = job.printer.request_codes();
    EXPECT_EQ(std::count(codes.begin(), codes.end(), Code::END_PRINT), PrinterClient::END_PRINT_ATTEMPTS);
}

TEST(PrintJob, StatusErrorEndsTheJobWithoutEndPrint) {
    Job job(with([](Behaviour& b) {
        b.fail_page = 1;
        b.page_failure = FakePrinter::PageFailure::StatusError;
    }));
    try {
        job.client.print_image(test_pattern(8, 2));
        // `FAIL()` records the failure and returns from the test, so the check after the try block
        // runs only when something was thrown and caught.
        FAIL();
    } catch (const PrinterError& e) {
        EXPECT_STREQ(e.what(), "Printer reported an error during printing");
    }
    EXPECT_EQ(job.printer.request_codes().back(), Code::GET_PRINT_STATUS);
}

TEST(PrintJob, UnavailableStatusEndsTheWaitQuietly) {
    LogCapture capture;
    // A printer that does not support the status request differs from one that reports an error:
    // the job stops polling, leaves a debug line and still sends END_PRINT.
    Job job(with([](Behaviour& b) { b.answers[Code::GET_PRINT_STATUS] = FakePrinter::Answer::NotSupported; }));
    job.client.print_image(test_pattern(8, 2));
    EXPECT_EQ(job.printer.request_codes().back(), Code::END_PRINT);
    const auto debug = capture.messages(log::Level::Debug);
    EXPECT_NE(std::find(debug.begin(), debug.end(), "print status unavailable: Request 0xa3 not supported"),
              debug.end());
}

TEST(PrintJob, ProgressIsLoggedAtInfoLevel) {
    LogCapture capture;
    // One unfinished answer gives exactly one progress line. The poll that reports the end must
    // not log another, because the whole list of info messages is compared.
    Job job(with([](Behaviour& b) { b.status_polls_before_done = 1; }));
    job.client.print_image(test_pattern(8, 2));
    EXPECT_EQ(capture.messages(log::Level::Info), std::vector<std::string>{"Printing.. 50% (feed 50%)"});
}

TEST(PrintJob, ZeroTimeoutWarnsAndGoesOnToEndPrint) {
    LogCapture capture;
    Job job;
    // The last argument is the time limit in seconds. At zero it has run out before the first
    // poll, so no status is requested, yet the print is still closed with END_PRINT.
    job.client.print_image(test_pattern(8, 2), 3, std::nullopt, 0.0);
    const auto codes = job.printer.request_codes();
    EXPECT_EQ(std::count(codes.begin(), codes.end(), Code::GET_PRINT_STATUS), 0);
    EXPECT_EQ(codes.back(), Code::END_PRINT);
    EXPECT_EQ(capture.messages(log::Level::Warning),
              std::vector<std::string>{"Print did not finish within 0.0s, ending anyway"});
}

TEST(PrintJob, BadArgumentsFailBeforeAnythingIsSent) {
    Job job;
    // Density is checked ahead of the first request, so a bad value leaves the printer untouched.
    // 0 and 6 are refused, while the other tests use values from 2 to 5.
    for (int density : {0, 6})
        EXPECT_THROW(job.client.print_image(test_pattern(8, 2), density), tagforge::InvalidValueError) << density;
    EXPECT_TRUE(job.printer.requests().empty());
}

TEST(PrintJob, RefusalOfASetupRequestEndsTheJob) {
    // A rejected request throws at once and nothing more is sent, not even END_PRINT. A declined
    // step is handled differently: there a print that was already started gets closed.
    Job job(with([](Behaviour& b) { b.answers[Code::START_PAGE_PRINT] = FakePrinter::Answer::Reject; }));
    EXPECT_THROW(job.client.print_image(test_pattern(8, 2)), PrinterError);
    EXPECT_EQ(job.printer.request_codes().back(), Code::START_PAGE_PRINT);
}

TEST(PrintJob, FailureDuringTheSecondOfThreeCopies) {
    const std::vector<FakePrinter::PageFailure> failures = {FakePrinter::PageFailure::StatusError,
                                                            FakePrinter::PageFailure::Silent};
    for (const auto failure : failures) {
        // Each copy is its own `print_image` call with its own START_PRINT, and `fail_page` counts
        // pages across those calls. The first copy comes out whole, the second throws, and the
        // third is not attempted, so one page and two starts remain.
        Job job(with([&](Behaviour& b) {
            b.fail_page = 2;
            b.page_failure = failure;
        }));
        const tagforge::Image image = test_pattern(12, 3);
        job.client.print_image(image);
        EXPECT_THROW(job.client.print_image(image), PrinterError);
        EXPECT_EQ(job.printer.pages(), std::vector<tagforge::Image>{image});
        EXPECT_EQ(job.printer.start_print_count(), 2);
    }
}

TEST(PrintJob, DamagedReplyIsAFramingError) {
    // A reply with a wrong checksum surfaces as a framing error rather than a `PrinterError`, so
    // callers can tell a broken line from an unwilling printer.
    Job job(with([](Behaviour& b) { b.answers[Code::SET_LABEL_TYPE] = FakePrinter::Answer::BadChecksum; }));
    EXPECT_THROW(job.client.print_image(test_pattern(8, 2)), tagforge::FramingError);
    EXPECT_THROW(job.client.print_image(test_pattern(8, 2)), tagforge::FramingError);  // no recovery
}

TEST(PrintJob, ToleratedMisbehaviour) {
    const std::vector<std::pair<const char*, FakePrinter::Answer>> cases = {
        {"unrelated packet first", FakePrinter::Answer::UnrelatedFirst},
        {"frame split over two reads", FakePrinter::Answer::SplitFrame},
    };
    for (const auto& [name, answer] : cases) {
        // The init-capture copies the structured binding into an ordinary variable, which also
        // works with compilers that refuse to capture the binding itself. One disturbed reply
        // comes before the rows and one after them.
        Job job(with([answer = answer](Behaviour& b) {
            b.answers[Code::START_PRINT] = answer;
            b.answers[Code::END_PAGE_PRINT] = answer;
        }));
        job.client.print_image(test_pattern(9, 3));
        EXPECT_EQ(job.printer.pages().size(), 1u) << name;
        EXPECT_EQ(job.printer.request_codes().back(), Code::END_PRINT) << name;
    }
}

TEST(FakePrinterOverSerial, MisbehaviourReachesTheClient) {
    FakePrinter printer(with([](Behaviour& b) {
        b.answers[Code::HEARTBEAT] = FakePrinter::Answer::SplitFrame;
        b.answers[Code::START_PRINT] = FakePrinter::Answer::RejectThenReply;
        b.answers[Code::END_PRINT] = FakePrinter::Answer::Silent;
    }));
    PrinterClient client(std::make_unique<SerialTransport>(printer.device_path()));
    EXPECT_EQ(client.heartbeat(), (Heartbeat{0, 4, 0, 1}));
    // The next request must get its own verdict: if a late reply to START_PRINT is still waiting,
    // it may not pass for the answer to END_PRINT, which has to fail for lack of a response.
    EXPECT_THROW(client.start_print(), PrinterError);
    try {
        client.end_print();
        FAIL();
    } catch (const PrinterError& e) {
        EXPECT_STREQ(e.what(), "No response to request 0xf3");
    }
}

// Counts the waits for input over a real transport that ran out without bringing anything.
class WaitCounter final : public BaseTransport {
public:
    // Takes ownership of the wrapped transport but only refers to the counter, so the caller's
    // `int` must outlive the client that holds this object. The tests declare it before the client
    // for that reason.
    WaitCounter(std::unique_ptr<BaseTransport> inner, int& waits_run_out)
        : inner_(std::move(inner)), waits_run_out_(waits_run_out) {}
    Bytes read(std::size_t length) override {
        // `ADD_FAILURE()` lets the read go on, whereas `FAIL()` contains a bare return and would
        // not compile in a function that returns bytes.
        ADD_FAILURE() << "a plain read() sits out the whole read window";
        return inner_->read(length);
    }
    Bytes read_available(std::size_t length, std::chrono::milliseconds wait) override {
        Bytes bytes = inner_->read_available(length, wait);
        // Only a wait that brought nothing counts. One that returned part of a frame leaves the
        // counter alone.
        if (bytes.empty()) ++waits_run_out_;
        return bytes;
    }
    // Passes on the real window, so the client times its waits just as it would without the
    // wrapper.
    std::chrono::milliseconds read_window() const override { return inner_->read_window(); }
    std::size_t write(std::span<const std::uint8_t> data) override { return inner_->write(data); }

private:
    std::unique_ptr<BaseTransport> inner_;
    int& waits_run_out_;
};

TEST(FakePrinterOverSerial, RepliesAreTakenWithoutSittingOutTheReadWindow) {
    struct Case {
        FakePrinter::Answer answer;
        bool window_waited;  // only a reply whose halves come 0.7 s apart waits one out
    };
    const std::vector<Case> cases = {
        {FakePrinter::Answer::Normal, false},
        {FakePrinter::Answer::UnrelatedFirst, false},
        {FakePrinter::Answer::SplitFrame, true},
    };
    for (const Case& t : cases) {
        FakePrinter printer(with([&](Behaviour& b) { b.answers[Code::HEARTBEAT] = t.answer; }));
        int waits_run_out = 0;
        PrinterClient client(
            std::make_unique<WaitCounter>(std::make_unique<SerialTransport>(printer.device_path()), waits_run_out));
        EXPECT_EQ(client.heartbeat(), (Heartbeat{0, 4, 0, 1})) << static_cast<int>(t.answer);
        // Only zero or non-zero is compared, because how many windows fit into the gap between two
        // halves depends on the transport's window length.
        EXPECT_EQ(waits_run_out > 0, t.window_waited) << static_cast<int>(t.answer);
        // A whole print job on a prompt printer never waits out a window either.
        if (t.answer == FakePrinter::Answer::Normal) {
            const tagforge::Image image = test_pattern(96, 40);
            client.print_image(image, 3, get_model("d110"));
            EXPECT_EQ(waits_run_out, 0);
            EXPECT_EQ(printer.pages(), std::vector<tagforge::Image>{image});
        }
    }
}

// The Bluetooth transport's reading and writing, over a socket pair standing in for the
// RFCOMM link: a whole job with its replies, taken as they come.
TEST(FakePrinterOverSocket, AWholeJobThroughTheBluetoothTransport) {
    FakePrinter printer;
    int waits_run_out = 0;
    PrinterClient client(std::make_unique<WaitCounter>(printer.connect_socket(), waits_run_out));
    const tagforge::Image image = test_pattern(90, 64);
    client.print_image(image, 3, get_model("d11"));
    EXPECT_EQ(printer.pages(), std::vector<tagforge::Image>{image});
    EXPECT_EQ(printer.request_codes(),
              (std::vector<int>{Code::SET_LABEL_DENSITY, Code::SET_LABEL_TYPE, Code::START_PRINT,
                                Code::ALLOW_PRINT_CLEAR, Code::START_PAGE_PRINT, Code::SET_DIMENSION,
                                Code::SET_QUANTITY, Code::END_PAGE_PRINT, Code::GET_PRINT_STATUS,
                                Code::GET_PRINT_STATUS, Code::END_PRINT}));
    // The counter stays at zero through the status polling too, so each reply must be picked up as
    // soon as it arrives.
    EXPECT_EQ(waits_run_out, 0);
    EXPECT_EQ(printer.damaged_input_count(), 0);
    EXPECT_EQ(printer.open_count(), 1);

    // A second job on the same connection.
    const tagforge::Image second = test_pattern(96, 200);
    client.print_image(second, 3, get_model("d110"));
    // Pages add up over the life of the printer, so the second job is checked by finding both
    // images, in the order they were sent.
    EXPECT_EQ(printer.pages(), (std::vector<tagforge::Image>{image, second}));
}

TEST(FakePrinterOverSocket, MisbehaviourReachesTheClient) {
    FakePrinter printer(with([](Behaviour& b) {
        b.answers[Code::HEARTBEAT] = FakePrinter::Answer::SplitFrame;  // halves 0.7 s apart, within one window
        b.answers[Code::START_PRINT] = FakePrinter::Answer::RejectThenReply;
        b.answers[Code::SET_LABEL_TYPE] = FakePrinter::Answer::UnrelatedFirst;
        b.answers[Code::END_PRINT] = FakePrinter::Answer::BadChecksum;
    }));
    PrinterClient client(printer.connect_socket());
    EXPECT_EQ(client.heartbeat(), (Heartbeat{0, 4, 0, 1}));
    // The packet that comes first does not belong to this request; the client has to pass over it
    // and take the proper reply behind it.
    EXPECT_TRUE(client.set_label_type(1));
    try {
        client.start_print();
        FAIL();
    } catch (const PrinterError& e) {
        EXPECT_STREQ(e.what(), "Printer rejected request 0x01");
    }
    // This request comes last because the connection does not recover from a damaged frame. It
    // also has to reach its own reply whatever the rejected START_PRINT left behind.
    EXPECT_THROW(client.end_print(), tagforge::FramingError);
}

TEST(PrintJob, DeclinedStepsThatAPrintNeedsFailTheJobNamingTheStep) {
    struct Case {
        int code;
        std::string message;
    };
    // The page size message puts rows before dots, while `test_pattern(16, 4)` takes the width
    // first. Each message names the request code in hex, so a log shows which step stopped the
    // job.
    const std::vector<Case> cases = {
        {Code::START_PRINT, "Printer declined to start the print (request 0x01)"},
        {Code::START_PAGE_PRINT, "Printer declined to start the page (request 0x03)"},
        {Code::SET_DIMENSION, "Printer declined the page size of 4 rows of 16 dots (request 0x13)"},
    };
    for (const Case& t : cases) {
        Job job(with([&](Behaviour& b) { b.answers[t.code] = FakePrinter::Answer::Decline; }));
        try {
            job.client.print_image(test_pattern(16, 4), 3, get_model("d110"));
            // Unlike `FAIL()`, this does not leave the test, so the remaining checks and cases
            // still run.
            ADD_FAILURE() << t.message;
        } catch (const DeclinedStepError& e) {
            EXPECT_EQ(std::string(e.what()), t.message);
        }
        EXPECT_TRUE(job.printer.pages().empty()) << t.message;
        const auto codes = job.printer.request_codes();
        // A print the printer did start is closed again.
        EXPECT_EQ(codes.back(), t.code == Code::START_PRINT ? Code::START_PRINT : Code::END_PRINT) << t.message;
    }
}

TEST(PrintJob, HarmlessRefusalsAreOnlyLoggedAtDebugLevel) {
    struct Case {
        int code;
        std::string debug_line;
    };
    // The d110 is used because a job without a model would not send ALLOW_PRINT_CLEAR, and the
    // third case would find no debug line.
    const std::vector<Case> cases = {
        {Code::SET_LABEL_DENSITY, "printer declined density 3, going on"},
        {Code::SET_LABEL_TYPE, "printer declined label type 1, going on"},
        {Code::ALLOW_PRINT_CLEAR, "printer declined to allow print clear, going on"},
    };
    for (const Case& t : cases) {
        // A new capture for each case keeps the lines of one from satisfying the next.
        LogCapture capture;
        Job job(with([&](Behaviour& b) { b.answers[t.code] = FakePrinter::Answer::Decline; }));
        const tagforge::Image image = test_pattern(16, 4);
        job.client.print_image(image, 3, get_model("d110"));
        EXPECT_EQ(job.printer.pages(), std::vector<tagforge::Image>{image}) << t.debug_line;
        const auto debug = capture.messages(log::Level::Debug);
        EXPECT_NE(std::find(debug.begin(), debug.end(), t.debug_line), debug.end()) << t.debug_line;
        EXPECT_TRUE(capture.messages(log::Level::Warning).empty()) << t.debug_line;
    }
}

TEST(PrintJob, HooksFollowTheRowsAndCancelClosesThePrint) {
    Job job;
    const tagforge::Image image = test_pattern(16, 10);
    std::vector<std::pair<int, int>> seen;
    PrintHooks hooks;
    hooks.rows_sent = [&](int sent, int rows) { seen.emplace_back(sent, rows); };
    // The client asks this between rows, after `rows_sent` has reported the latest one. It turns
    // true at the fourth report and the job must stop there: a fifth row would show up in `seen`.
    hooks.cancelled = [&] { return seen.size() == 4; };
    EXPECT_FALSE(job.client.print_image(image, 3, std::nullopt, 30.0, hooks));
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{1, 10}, {2, 10}, {3, 10}, {4, 10}}));
    const auto codes = job.printer.request_codes();
    EXPECT_EQ(codes.back(), Code::END_PRINT);
    // A cancelled page is not ended, but the print itself is closed. That leaves the printer ready
    // for the next job, and the unfinished page does not appear among its pages.
    EXPECT_EQ(std::count(codes.begin(), codes.end(), Code::END_PAGE_PRINT), 0);

    // The same connection prints the next job whole.
    seen.clear();
    // An empty function means the job cannot be cancelled. `rows_sent` stays set and keeps filling
    // `seen`, which is why the list was cleared first.
    hooks.cancelled = {};
    EXPECT_TRUE(job.client.print_image(image, 3, std::nullopt, 30.0, hooks));
    EXPECT_EQ(seen.size(), 10u);
    EXPECT_EQ(job.printer.pages(), std::vector<tagforge::Image>{image});
}

}  // namespace
}  // namespace tapelink::testing
