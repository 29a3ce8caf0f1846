// Every request's payload and checks, and every reply decoder.

#include <functional>

#include <gtest/gtest.h>

#include "scripted_transport.h"

namespace tapelink::testing {
namespace {

using Code = RequestCodeEnum;

TEST(Requests, SendTheirCodeAndPayload) {
    struct Case {
        const char* name;
        std::function<void(PrinterClient&)> call;
        int code;
        Bytes payload;
        int reply_type;
    };
    // Reply types follow no single rule: START_PRINT is answered with its code plus 1,
    // SET_LABEL_TYPE with its code plus 0x10, and `get_info` with 0x40 plus the key, so key 0x0B
    // gives 0x4B. The quantity 258 is 0x0102, chosen so that swapped bytes would be noticed.
    const std::vector<Case> cases = {
        {"get_info", [](PrinterClient& c) { c.get_info(InfoEnum::DEVICESERIAL); }, 0x40, {0x0B}, 0x4B},
        {"get_rfid", [](PrinterClient& c) { c.get_rfid(); }, 0x1A, {0x01}, 0x1B},
        {"heartbeat", [](PrinterClient& c) { c.heartbeat(); }, 0xDC, {0x01}, 0xDD},
        {"set_label_type", [](PrinterClient& c) { c.set_label_type(3); }, 0x23, {0x03}, 0x33},
        {"set_label_density", [](PrinterClient& c) { c.set_label_density(5); }, 0x21, {0x05}, 0x31},
        {"start_print", [](PrinterClient& c) { c.start_print(); }, 0x01, {0x01}, 0x02},
        {"end_print", [](PrinterClient& c) { c.end_print(); }, 0xF3, {0x01}, 0xF4},
        {"start_page_print", [](PrinterClient& c) { c.start_page_print(); }, 0x03, {0x01}, 0x04},
        {"end_page_print", [](PrinterClient& c) { c.end_page_print(); }, 0xE3, {0x01}, 0xE4},
        {"allow_print_clear", [](PrinterClient& c) { c.allow_print_clear(); }, 0x20, {0x01}, 0x30},
        // height first, then width, each most significant byte first
        {"set_dimension", [](PrinterClient& c) { c.set_dimension(200, 96); }, 0x13, {0x00, 0xC8, 0x00, 0x60}, 0x14},
        {"set_quantity", [](PrinterClient& c) { c.set_quantity(258); }, 0x15, {0x01, 0x02}, 0x16},
        {"get_print_status", [](PrinterClient& c) { c.get_print_status(); }, 0xA3, {0x01}, 0xB3},
    };
    for (const Case& t : cases) {
        ScriptedClient c;
        // One reply body suits nearly all the decoders: byte 0 reads as true, a print status needs
        // at least three bytes, and a heartbeat of a length it does not know decodes to empty
        // fields.
        c.script->reads = {frame(t.reply_type, {0x01, 0x00, 0x00})};
        // For RFID a non-zero first byte would announce a tag, and three bytes are too few for
        // one. A zero says there is no tag and lets the call succeed.
        if (t.code == Code::GET_RFID) c.script->reads = {frame(t.reply_type, {0x00})};
        t.call(c.client);
        EXPECT_EQ(c.script->writes, std::vector<Bytes>{frame(t.code, t.payload)}) << t.name;
        EXPECT_TRUE(c.script->reads.empty()) << t.name << ": reply not taken";
    }
}

TEST(Requests, OutOfRangeValuesSendNothing) {
    // The values sit at or just beyond a limit: 65536 is one more than two bytes can hold, and 256
    // one more than a single byte.
    const std::vector<std::pair<const char*, std::function<void(PrinterClient&)>>> cases = {
        {"density 0", [](PrinterClient& c) { c.set_label_density(0); }},
        {"density 6", [](PrinterClient& c) { c.set_label_density(6); }},
        {"label type 0", [](PrinterClient& c) { c.set_label_type(0); }},
        {"label type 4", [](PrinterClient& c) { c.set_label_type(4); }},
        {"height -1", [](PrinterClient& c) { c.set_dimension(-1, 10); }},
        {"width 65536", [](PrinterClient& c) { c.set_dimension(10, 65536); }},
        {"quantity 65536", [](PrinterClient& c) { c.set_quantity(65536); }},
        {"info key 256", [](PrinterClient& c) { c.get_info(256); }},
    };
    for (const auto& [name, call] : cases) {
        ScriptedClient c;
        EXPECT_THROW(call(c.client), tagforge::InvalidValueError) << name;
        // The check has to come before the write, since a request that is already out cannot be
        // taken back.
        EXPECT_TRUE(c.script->writes.empty()) << name;
    }
}

TEST(Requests, DensityErrorCarriesNoText) {
    ScriptedClient c;
    try {
        c.client.set_label_density(0);
    } catch (const tagforge::InvalidValueError& e) {
        EXPECT_STREQ(e.what(), "");
    }
}

TEST(Decoders, GetInfoByKey) {
    struct Case {
        int key;
        Bytes data;
        InfoValue expected;
    };
    // A serial number becomes hex text, a version is a big-endian number divided by 100 (0x00D2 is
    // 210, so 2.1), and the other keys give the number itself: 01 00 02 is 65536 + 2. Empty data
    // counts as zero or as empty text, not as an error. The spelled-out types matter, because the
    // kind of value is compared too.
    const std::vector<Case> cases = {
        {InfoEnum::DEVICESERIAL, {0x01, 0xAB}, std::string("01ab")},
        {InfoEnum::DEVICESERIAL, {}, std::string()},
        {InfoEnum::SOFTVERSION, {0x00, 0xD2}, 2.1},
        {InfoEnum::HARDVERSION, {}, 0.0},
        {InfoEnum::BATTERY, {}, std::uint64_t{0}},
        {InfoEnum::DEVICETYPE, {0x01, 0x00, 0x02}, std::uint64_t{65538}},
        {InfoEnum::DENSITY, {0x03}, std::uint64_t{3}},
    };
    for (const Case& t : cases) {
        ScriptedClient c;
        c.script->reads = {frame(0x40 + t.key, t.data)};
        EXPECT_EQ(c.client.get_info(t.key), t.expected) << "key " << t.key;
    }
}

TEST(Decoders, NumberTooLongForAnyIntegerIsAReplyFormatError) {
    ScriptedClient c;
    // Nine bytes are one more than a 64-bit integer holds, so the number must be refused rather
    // than cut short.
    c.script->reads = {frame(0x40 + InfoEnum::BATTERY, Bytes(9, 0x01))};
    EXPECT_THROW(c.client.get_info(InfoEnum::BATTERY), tagforge::ReplyFormatError);
}

// Builds a tag reply: eight uuid bytes, then barcode and serial each behind a length byte, then
// the tail. The tail is passed in whole so that tests can make it too short or too long.
Bytes rfid_data(Bytes barcode, Bytes serial, Bytes tail) {
    Bytes d = {0x88, 0x1D, 0x5A, 0x3B, 0x00, 0x00, 0x00, 0x01};
    d.push_back(static_cast<std::uint8_t>(barcode.size()));
    d.insert(d.end(), barcode.begin(), barcode.end());
    d.push_back(static_cast<std::uint8_t>(serial.size()));
    d.insert(d.end(), serial.begin(), serial.end());
    d.insert(d.end(), tail.begin(), tail.end());
    return d;
}

TEST(Decoders, Rfid) {
    const Bytes tail = {0x00, 0xC8, 0x00, 0x2A, 0x01};  // total 200, used 42, type 1
    ScriptedClient c;
    c.script->reads = {frame(0x1B, rfid_data({'A', 'B'}, {'S', '1'}, tail))};
    // `RfidInfo` lists used before total, the reverse of their order in the reply. 42 and 200
    // differ, so a mix-up would fail.
    EXPECT_EQ(c.client.get_rfid(), (RfidInfo{"881d5a3b00000001", "AB", "S1", 42, 200, 1}));

    ScriptedClient none;  // byte 0 is 0: no tag, whatever follows
    none.script->reads = {frame(0x1B, {0x00, 0xFF, 0xFF})};
    EXPECT_EQ(none.client.get_rfid(), std::nullopt);
}

TEST(Decoders, MalformedRfidRepliesAreReplyFormatErrors) {
    const Bytes tail = {0x00, 0xC8, 0x00, 0x2A, 0x01};
    Bytes declares_too_much = rfid_data({'A'}, {}, tail);
    // Byte 8 is the barcode's length, right after the uuid. Claiming 40 bytes in a reply of 16
    // must be caught before anything is read past the end.
    declares_too_much[8] = 40;
    // Exactly five bytes must follow the serial, hence the cases with four and six. In the UTF-8
    // case 0xC3 opens a two-byte character, but 0x28 cannot continue one.
    const std::vector<std::pair<const char*, Bytes>> cases = {
        {"no data", {}},
        {"ends inside the uuid", {0x01, 0x02, 0x03}},
        {"barcode longer than the data", declares_too_much},
        {"barcode not UTF-8", rfid_data({0xC3, 0x28}, {}, tail)},
        {"four bytes after the serial", rfid_data({}, {}, {0, 1, 0, 1})},
        {"six bytes after the serial", rfid_data({}, {}, {0, 1, 0, 1, 1, 1})},
    };
    for (const auto& [name, data] : cases) {
        ScriptedClient c;
        c.script->reads = {frame(0x1B, data)};
        EXPECT_THROW(c.client.get_rfid(), tagforge::ReplyFormatError) << name;
    }
}

TEST(Decoders, HeartbeatByDataLength) {
    struct Case {
        std::size_t length;
        Heartbeat expected;
    };
    // As each byte holds its own position, the expected values are the offsets the decoder reads.
    // The data length alone selects the layout: with 10 bytes, byte 8 fills both the first and the
    // last field. Lengths without a layout, such as 11 or 0, leave every field empty instead of
    // failing.
    const std::vector<Case> cases = {
        {20, {std::nullopt, std::nullopt, 18, 19}},
        {13, {9, 10, 11, 12}},
        {19, {15, 16, 17, 18}},
        {10, {8, 9, std::nullopt, 8}},
        {9, {8, std::nullopt, std::nullopt, std::nullopt}},
        {11, {}},
        {0, {}},
    };
    for (const Case& t : cases) {
        Bytes data(t.length);
        for (std::size_t i = 0; i < t.length; ++i) data[i] = static_cast<std::uint8_t>(i);  // byte i holds i
        ScriptedClient c;
        c.script->reads = {frame(0xDD, data)};
        EXPECT_EQ(c.client.heartbeat(), t.expected) << t.length << " bytes";
    }
}

TEST(Decoders, PrintStatus) {
    struct Case {
        Bytes data;
        PrintStatus expected;
    };
    // Byte 0 is ignored. Byte 1 means finished when it is not zero, so 2 counts as well; byte 2 is
    // the progress, taken as it is even at 255; byte 6 flags an error. Bytes 4, 5 and 7 have no
    // effect.
    const std::vector<Case> cases = {
        {{9, 1, 40}, {true, 40, 40, false}},                    // feed progress falls back to progress
        {{9, 0, 40, 70}, {false, 40, 70, false}},               // feed progress from byte 3
        {{9, 0, 40, 70, 1, 1}, {false, 40, 70, false}},         // error needs a 7th byte
        {{9, 0, 40, 70, 0, 0, 1}, {false, 40, 70, true}},
        {{9, 2, 255, 0, 0, 0, 0, 5}, {true, 255, 0, false}},
    };
    for (const Case& t : cases) {
        ScriptedClient c;
        c.script->reads = {frame(0xB3, t.data)};
        EXPECT_EQ(c.client.get_print_status(), t.expected);
    }
    ScriptedClient short_reply;
    // Two bytes end before the progress value, which has no fallback, unlike the feed progress.
    short_reply.script->reads = {frame(0xB3, {0, 1})};
    EXPECT_THROW(short_reply.client.get_print_status(), tagforge::ReplyFormatError);
}

TEST(Decoders, Booleans) {
    // Only the first byte decides, and any value but zero is true; further bytes are ignored.
    const std::vector<std::pair<Bytes, bool>> cases = {{{0x00}, false}, {{0x01}, true}, {{0x07, 0x00}, true}};
    for (const auto& [data, expected] : cases) {
        ScriptedClient c;
        c.script->reads = {frame(0x02, data)};
        EXPECT_EQ(c.client.start_print(), expected);
    }
    ScriptedClient empty;
    // An empty reply is not taken as false, since a caller would mistake it for the printer
    // declining.
    empty.script->reads = {frame(0x02, {})};
    EXPECT_THROW(empty.client.start_print(), tagforge::ReplyFormatError);
}

TEST(FormatDecimal, ShortestFormWithAFractionDigit) {
    // Whole numbers keep one fraction digit, as in the "0.0s" of the print timeout warning, and
    // 0.1 must not show its binary rounding error.
    const std::vector<std::pair<double, std::string>> cases = {
        {30.0, "30.0"}, {2.5, "2.5"}, {0.0, "0.0"}, {0.1, "0.1"}, {-1.0, "-1.0"}, {2.1, "2.1"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(format_decimal(value), text);
}

}  // namespace
}  // namespace tapelink::testing
