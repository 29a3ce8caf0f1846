// The receive step and the exchange of one request for its reply.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "log_capture.h"
#include "scripted_transport.h"

namespace tapelink::testing {
namespace {

const Bytes HEARTBEAT_REPLY = frame(0xDD, {0x00, 0x04});
const Bytes START_REPLY = frame(0x02, {0x01});

// What the receive step took off the wire: one "recv" debug line per frame decoded.
std::vector<std::string> frames_received(const LogCapture& capture) {
    std::vector<std::string> lines;
    for (const std::string& line : capture.messages(log::Level::Debug))
        if (line.starts_with("recv: ")) lines.push_back(line);
    return lines;
}

TEST(Receive, TwoFramesInOneReadComeOutInOrder) {
    LogCapture capture;
    ScriptedClient c;
    // Two answers of the same kind in one read: the first one in the stream is the reply.
    c.script->reads = {concat({frame(0x02, {0x00}), START_REPLY})};
    EXPECT_FALSE(c.client.start_print());
    EXPECT_EQ(frames_received(capture),
              (std::vector<std::string>{"recv: 55:55:02:01:00:03:aa:aa", "recv: 55:55:02:01:01:02:aa:aa"}));
    // Both left the buffer: the next request sees only its own reply.
    c.script->reads = {HEARTBEAT_REPLY};
    EXPECT_EQ(c.client.heartbeat(), Heartbeat{});
    EXPECT_EQ(c.script->read_calls, 2);
}

TEST(Receive, FrameSplitOverReadsWaitsInTheBuffer) {
    ScriptedClient c;
    const Bytes head(START_REPLY.begin(), START_REPLY.begin() + 5);
    const Bytes tail(START_REPLY.begin() + 5, START_REPLY.end());
    // A read that brings nothing in between changes nothing.
    c.script->reads = {head, {}, tail};
    EXPECT_TRUE(c.client.start_print());
    EXPECT_EQ(c.script->read_calls, 3);
    // Nothing of the frame is left over for the next request.
    c.script->reads = {frame(0x02, {0x00})};
    EXPECT_FALSE(c.client.start_print());
}

TEST(Receive, FourBufferedBytesAreLeftAlone) {
    ScriptedClient c;
    // The length byte is already there, but four bytes are never parsed: the frame is
    // taken whole once the rest arrives.
    const Bytes reply = frame(0xDD, {});
    c.script->reads = {Bytes(reply.begin(), reply.begin() + 4), Bytes(reply.begin() + 4, reply.end())};
    EXPECT_EQ(c.client.heartbeat(), Heartbeat{});
    EXPECT_EQ(c.script->read_calls, 2);
}

TEST(Receive, FramingErrorStaysAtTheFrontAndIsRaisedAgain) {
    LogCapture capture;
    ScriptedClient c;
    Bytes bad = frame(0x04, {0x01});
    bad[5] ^= 0xFF;  // checksum
    c.script->reads = {concat({START_REPLY, bad}), HEARTBEAT_REPLY};
    EXPECT_THROW(c.client.start_print(), tagforge::FramingError);
    // The good frame before it left the buffer, decoded once; the bad one stays in front of
    // whatever comes next, so every later request fails the same way.
    EXPECT_THROW(c.client.heartbeat(), tagforge::FramingError);
    EXPECT_THROW(c.client.start_print(), tagforge::FramingError);
    EXPECT_EQ(frames_received(capture), std::vector<std::string>{"recv: 55:55:02:01:01:02:aa:aa"});
}

TEST(Receive, ReadFailurePassesThroughAndKeepsTheBuffer) {
    ScriptedClient c;
    c.script->reads = {Bytes(START_REPLY.begin(), START_REPLY.begin() + 3)};
    c.script->fail_reads_from = 2;
    EXPECT_THROW(c.client.start_print(), tagforge::IOError);
    // The bytes read before the failure complete the reply of the next request.
    c.script->fail_reads_from = 0;
    c.script->reads = {Bytes(START_REPLY.begin() + 3, START_REPLY.end())};
    EXPECT_TRUE(c.client.start_print());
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
    EXPECT_TRUE(c.client.start_print());
    EXPECT_EQ(c.script->writes, std::vector<Bytes>{frame(0x01, {0x01})});
    // The lost packet does not answer the next request.
    c.script->reads = {START_REPLY};
    EXPECT_TRUE(c.client.start_print());
}

TEST(Transceive, ErrorPacketsFailTheRequestEvenBeforeItsReply) {
    struct Case {
        int error_type;
        int reqcode;
        std::function<void(PrinterClient&)> request;
        std::string message;
    };
    const std::vector<Case> cases = {
        {0xDB, 0x01, [](PrinterClient& p) { p.start_print(); }, "Printer rejected request 0x01"},
        {0xDB, 0xDC, [](PrinterClient& p) { p.heartbeat(); }, "Printer rejected request 0xdc"},
        {0x00, 0x21, [](PrinterClient& p) { p.set_label_density(3); }, "Request 0x21 not supported"},
    };
    for (const Case& t : cases) {
        ScriptedClient c;
        c.script->reads = {concat({frame(t.error_type, {0x01}), frame(t.reqcode + 1, {0x01})})};
        try {
            t.request(c.client);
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
    // The density request (0x21) is answered by 0x31: a packet of type code + 1 is not its reply.
    c.script->reads = {concat({frame(0x22, {0x00}), frame(0x31, {0x01})})};
    EXPECT_TRUE(c.client.set_label_density(3));
    EXPECT_EQ(c.script->writes, std::vector<Bytes>{frame(0x21, {0x03})});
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
        // Nothing is left over for the next request.
        c.script->reads = {frame(0x02, {0x00})};
        EXPECT_FALSE(c.client.start_print()) << t.name;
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
    // The five bytes are kept: with the rest of the frame they answer the next request.
    c.script->reads = {Bytes(START_REPLY.begin() + 5, START_REPLY.end())};
    EXPECT_TRUE(c.client.start_print());
    EXPECT_EQ(c.script->waits_run_out, 6);
}

}  // namespace
}  // namespace tapelink::testing
