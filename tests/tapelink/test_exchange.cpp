// The receive step and the exchange of one request for its reply.

#include <gtest/gtest.h>

#include "log_capture.h"
#include "scripted_transport.h"

namespace tapelink::testing {
namespace {

const Bytes HEARTBEAT_REPLY = frame(0xDD, {0x00, 0x04});
const Bytes START_REPLY = frame(0x02, {0x01});

TEST(Receive, TwoFramesInOneReadComeOutInOrder) {
    ScriptedClient c;
    c.script->reads = {concat({HEARTBEAT_REPLY, START_REPLY})};
    const auto packets = c.client._recv();
    ASSERT_EQ(packets.size(), 2u);
    EXPECT_EQ(packets[0], NiimbotPacket(0xDD, {0x00, 0x04}));
    EXPECT_EQ(packets[1], NiimbotPacket(0x02, {0x01}));
    EXPECT_TRUE(c.client._buffered().empty());
}

TEST(Receive, FrameSplitOverReadsWaitsInTheBuffer) {
    ScriptedClient c;
    const Bytes head(START_REPLY.begin(), START_REPLY.begin() + 5);
    const Bytes tail(START_REPLY.begin() + 5, START_REPLY.end());
    c.script->reads = {head, {}, tail};
    EXPECT_TRUE(c.client._recv().empty());
    EXPECT_EQ(c.client._buffered(), head);
    EXPECT_TRUE(c.client._recv().empty());  // a read that brings nothing changes nothing
    EXPECT_EQ(c.client._buffered(), head);
    EXPECT_EQ(c.client._recv(), std::vector<NiimbotPacket>{NiimbotPacket(0x02, {0x01})});
    EXPECT_TRUE(c.client._buffered().empty());
}

TEST(Receive, FourBufferedBytesAreLeftAlone) {
    ScriptedClient c;
    // The length byte is already there, but four bytes are never parsed.
    const Bytes four = {0x55, 0x55, 0xDC, 0x00};
    c.script->reads = {four};
    EXPECT_TRUE(c.client._recv().empty());
    EXPECT_EQ(c.client._buffered(), four);
}

TEST(Receive, FramingErrorStaysAtTheFrontAndIsRaisedAgain) {
    ScriptedClient c;
    Bytes bad = frame(0x04, {0x01});
    bad[5] ^= 0xFF;  // checksum
    c.script->reads = {concat({START_REPLY, bad}), HEARTBEAT_REPLY};
    EXPECT_THROW(c.client._recv(), tagforge::FramingError);
    EXPECT_EQ(c.client._buffered(), bad);  // the good frame before it has left the buffer
    EXPECT_THROW(c.client._recv(), tagforge::FramingError);
    EXPECT_EQ(c.client._buffered(), concat({bad, HEARTBEAT_REPLY}));
}

TEST(Receive, ReadFailurePassesThroughAndKeepsTheBuffer) {
    ScriptedClient c;
    c.script->reads = {{0x55, 0x55, 0x02}};
    c.client._recv();
    c.script->fail_reads = true;
    EXPECT_THROW(c.client._recv(), tagforge::IOError);
    EXPECT_EQ(c.client._buffered(), (Bytes{0x55, 0x55, 0x02}));
}

TEST(Receive, LogsEachFrameAndEachRequestAtDebugLevel) {
    LogCapture capture;
    ScriptedClient c;
    c.script->reads = {frame(0xDD, {})};
    c.client.heartbeat();
    EXPECT_EQ(capture.messages(log::Level::Debug),
              (std::vector<std::string>{"send: 55:55:dc:01:01:dc:aa:aa", "recv: 55:55:dd:00:dd:aa:aa"}));
}

TEST(Logger, ShowsOnlyWarningsByDefault) {
    LogCapture capture(log::level());
    log::debug("d");
    log::info("i");
    log::warning("w");
    EXPECT_EQ(capture.lines(), (std::vector<LogCapture::Line>{{log::Level::Warning, "w"}}));
}

// ---------------------------------------------------------------------------------------

TEST(Transceive, ReturnsTheReplyAfterSkippingUnrelatedPackets) {
    ScriptedClient c;
    // An unrelated packet first, the reply, then a packet that is lost with the step.
    c.script->reads = {concat({frame(0xEE, {0x00}), START_REPLY, frame(0x02, {0x00})})};
    EXPECT_EQ(c.client._transceive(0x01, {0x01}), NiimbotPacket(0x02, {0x01}));
    EXPECT_EQ(c.script->writes, std::vector<Bytes>{frame(0x01, {0x01})});
    EXPECT_TRUE(c.client._buffered().empty());
}

TEST(Transceive, ErrorPacketsFailTheRequestEvenBeforeItsReply) {
    struct Case {
        int error_type;
        int reqcode;
        std::string message;
    };
    const std::vector<Case> cases = {
        {0xDB, 0x01, "Printer rejected request 0x01"},
        {0xDB, 0xDC, "Printer rejected request 0xdc"},
        {0x00, 0x21, "Request 0x21 not supported"},
    };
    for (const Case& t : cases) {
        ScriptedClient c;
        c.script->reads = {concat({frame(t.error_type, {0x01}), frame(t.reqcode + 1, {0x01})})};
        try {
            c.client._transceive(t.reqcode, {0x01});
            ADD_FAILURE() << t.message;
        } catch (const PrinterError& e) {
            EXPECT_EQ(std::string(e.what()), t.message);
        }
    }
}

TEST(Transceive, NoReplyAfterSixPolls) {
    ScriptedClient c;
    try {
        c.client.set_label_density(3);
        FAIL();
    } catch (const PrinterError& e) {
        EXPECT_STREQ(e.what(), "No response to request 0x21");
    }
    EXPECT_EQ(c.script->read_calls, 6);
    EXPECT_EQ(c.script->writes.size(), 1u);
}

TEST(Transceive, LateReplyOfTheSameKindAnswersTheNextRequest) {
    ScriptedClient c;
    c.script->reads = {{}, {}, {}, {}, {}, {}, frame(0x02, {0x00})};
    EXPECT_THROW(c.client.start_print(), PrinterError);
    EXPECT_FALSE(c.client.start_print());
}

TEST(Transceive, ReplyTypeIsCodePlusOffset) {
    ScriptedClient c;
    c.script->reads = {concat({frame(0x22, {0x00}), frame(0x31, {0x01})})};
    EXPECT_EQ(c.client._transceive(0x21, {0x03}, 16), NiimbotPacket(0x31, {0x01}));
}

// ---------------------------------------------------------------------------------------
// Waiting for a reply: the wait ends as soon as a whole frame is in; only a read that
// brings nothing ends a poll early.

TEST(ReplyWait, EndsAsSoonAsAWholeFrameIsIn) {
    const Bytes noise = frame(0xEE, {0x00});
    const Bytes head(START_REPLY.begin(), START_REPLY.begin() + 3);
    const Bytes middle(START_REPLY.begin() + 3, START_REPLY.begin() + 6);
    const Bytes tail(START_REPLY.begin() + 6, START_REPLY.end());
    struct Case {
        const char* name;
        std::deque<Bytes> reads;
        int reads_taken;    // none wasted after the reply
        int waits_run_out;  // polls that sat out their window
    };
    const std::vector<Case> cases = {
        {"in one piece", {START_REPLY}, 1, 0},
        {"split in three", {head, middle, tail}, 3, 0},
        {"noise frame, then the reply", {noise, START_REPLY}, 2, 0},
        {"noise and half the reply, then the rest", {concat({noise, head}), concat({middle, tail})}, 2, 0},
        {"half, a window without data, the rest", {head, {}, concat({middle, tail})}, 3, 1},
    };
    for (const Case& t : cases) {
        ScriptedClient c;
        c.script->prompt = true;
        c.script->reads = t.reads;
        EXPECT_TRUE(c.client.start_print()) << t.name;
        EXPECT_EQ(c.script->read_calls, t.reads_taken) << t.name;
        EXPECT_EQ(c.script->waits_run_out, t.waits_run_out) << t.name;
        EXPECT_TRUE(c.client._buffered().empty()) << t.name;
    }
}

TEST(ReplyWait, SilenceStillEndsAfterSixPollsWithTheSameText) {
    ScriptedClient c;
    c.script->prompt = true;
    c.script->reads = {Bytes(START_REPLY.begin(), START_REPLY.begin() + 5)};  // never completed
    try {
        c.client.start_print();
        FAIL();
    } catch (const NoResponseError& e) {
        EXPECT_STREQ(e.what(), "No response to request 0x01");
    }
    EXPECT_EQ(c.script->waits_run_out, 6);
    EXPECT_EQ(c.client._buffered().size(), 5u);  // kept for the next request
}

}  // namespace
}  // namespace tapelink::testing
