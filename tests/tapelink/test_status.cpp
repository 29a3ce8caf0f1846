// The printer's status gathered into one value, from the fake printer's replies.

#include <functional>

#include <gtest/gtest.h>

#include "fake_printer.h"
#include "status.h"

namespace tapelink::testing {
namespace {

using Code = RequestCodeEnum;
using Answer = FakePrinter::Answer;

// Each case alters the fake printer's default behaviour and states the complete expected status,
// so a value that should have stayed the same is checked along with the one that changes.
TEST(PrinterStatus, ValuesDecodedFromTheReplies) {
    // What the unaltered default behaviour reports. Most cases copy it and change only the fields
    // they affect.
    const PrinterStatus full{.battery = 4,
                             .label_type = 1,
                             .labels_remaining = 158,
                             .labels_total = 200,
                             .software_version = "2.1",
                             .hardware_version = "3.0",
                             .serial_number = "01ab5c7f"};
    struct Case {
        const char* name;
        std::function<void(FakePrinter::Behaviour&)> change;
        PrinterStatus expected;
    };
    const std::vector<Case> cases = {
        {"everything reported", [](FakePrinter::Behaviour&) {}, full},
        {"no RFID tag read",
         [](FakePrinter::Behaviour& b) { b.rfid = {0x00}; },
         [&] {
             // The label type stays 1 without a tag, since get_info still supplies it; only the
             // two label counts are lost.
             PrinterStatus s = full;
             s.labels_remaining = s.labels_total = std::nullopt;
             return s;
         }()},
        {"RFID not supported, info keys rejected",
         [](FakePrinter::Behaviour& b) {
             b.answers[Code::GET_RFID] = Answer::NotSupported;
             b.answers[Code::GET_INFO] = Answer::Reject;
         },
         [] {
             // Starts from an empty status because both other sources refuse. The battery level
             // from the heartbeat is all that remains.
             PrinterStatus s;
             s.battery = 4;
             return s;
         }()},
        {"heartbeat without a power level: battery from get_info",
         [](FakePrinter::Behaviour& b) {
             b.heartbeat = Bytes(20, 0);
             b.info[InfoEnum::BATTERY] = {0x03};
         },
         [&] {
             // The default heartbeat would give 4, so a 3 shows that the value came from get_info.
             PrinterStatus s = full;
             s.battery = 3;
             return s;
         }()},
        {"a heartbeat that cannot be read, and an RFID reply that cannot be decoded",
         [](FakePrinter::Behaviour& b) {
             // A heartbeat answered with "not supported" does not stop the reading: the other
             // values are still gathered, unlike with a silent printer.
             b.answers[Code::HEARTBEAT] = Answer::NotSupported;
             b.info.erase(InfoEnum::BATTERY);
             b.rfid = {0x01, 0x02};
         },
         [&] {
             PrinterStatus s = full;
             s.battery = 0;  // get_info without data reads as 0
             s.labels_remaining = s.labels_total = std::nullopt;
             return s;
         }()},
        {"info keys rejected: the RFID tag gives the label type",
         [](FakePrinter::Behaviour& b) { b.answers[Code::GET_INFO] = Answer::Reject; },
         [&] {
             // The label type is still 1, this time from the tag, as get_info gives nothing.
             PrinterStatus s = full;
             s.software_version = s.hardware_version = s.serial_number = std::nullopt;
             return s;
         }()},
    };
    for (const Case& t : cases) {
        FakePrinter::Behaviour behaviour = FakePrinter::default_behaviour();
        t.change(behaviour);
        FakePrinter printer(behaviour);
        // Reads over a real serial transport, with a new printer and client for each case so that
        // no replies carry over.
        PrinterClient client(std::make_unique<SerialTransport>(printer.device_path()));
        EXPECT_EQ(read_printer_status(client), t.expected) << t.name;
    }
}

TEST(PrinterStatus, ASilentPrinterCostsOneRequest) {
    FakePrinter::Behaviour behaviour = FakePrinter::default_behaviour();
    // No answer at all, as opposed to a refusal. The error must reach the caller at once, or every
    // further request would cost another wait.
    behaviour.answers[Code::HEARTBEAT] = Answer::Silent;
    FakePrinter printer(behaviour);
    PrinterClient client(printer.connect_in_memory());
    try {
        read_printer_status(client);
        FAIL();
    } catch (const NoResponseError& e) {
        EXPECT_STREQ(e.what(), "No response to request 0xdc");
    }
    // Exactly one heartbeat: it is not repeated, and neither the tag nor the info keys are asked
    // for afterwards.
    EXPECT_EQ(printer.request_codes(), std::vector<int>{Code::HEARTBEAT});
}

}  // namespace
}  // namespace tapelink::testing
