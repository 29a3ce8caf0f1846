#pragma once
// An in-memory transport that plays back a script of reads and keeps every write, for
// tests that need exact control over what each receive step sees.

#include <chrono>
#include <deque>

#include <gtest/gtest.h>
#include <memory>
#include <utility>
#include <vector>

#include "errors.h"
#include "printer.h"

namespace tapelink::testing {

struct Script {
    std::deque<Bytes> reads;    // one entry per read() call; empty reads once exhausted
    std::vector<Bytes> writes;  // one entry per write() call
    int read_calls = 0;
    bool fail_reads = false;    // reads raise IOError
    int fail_reads_from = 0;    // when above 0: reads from this call on (1-based) raise IOError
    // When set, the transport waits like a serial port: read_available() takes the script
    // (an empty entry standing for a wait that ran out), and a plain read() is a test failure.
    bool prompt = false;
    int waits_run_out = 0;      // read_available() calls that brought nothing
};

class ScriptedTransport final : public BaseTransport {
public:
    explicit ScriptedTransport(std::shared_ptr<Script> script) : script_(std::move(script)) {}

    Bytes read(std::size_t length) override {
        if (script_->prompt) ADD_FAILURE() << "a plain read() sits out the whole read window";
        ++script_->read_calls;
        const bool failing = script_->fail_reads ||
                             (script_->fail_reads_from > 0 && script_->read_calls >= script_->fail_reads_from);
        if (failing) throw tagforge::IOError("device unplugged");
        if (script_->reads.empty()) return {};
        Bytes next = std::move(script_->reads.front());
        script_->reads.pop_front();
        if (next.size() > length) {
            script_->reads.emplace_front(next.begin() + static_cast<std::ptrdiff_t>(length), next.end());
            next.resize(length);
        }
        return next;
    }

    Bytes read_available(std::size_t length, std::chrono::milliseconds wait) override {
        if (!script_->prompt) return BaseTransport::read_available(length, wait);
        script_->prompt = false;  // read() below is the scripted step itself
        Bytes next = read(length);
        script_->prompt = true;
        if (next.empty()) ++script_->waits_run_out;
        return next;
    }

    std::size_t write(std::span<const std::uint8_t> data) override {
        script_->writes.emplace_back(data.begin(), data.end());
        return data.size();
    }

private:
    std::shared_ptr<Script> script_;
};

struct ScriptedClient {
    std::shared_ptr<Script> script = std::make_shared<Script>();
    PrinterClient client{std::make_unique<ScriptedTransport>(script)};
};

inline Bytes frame(int type, Bytes data) { return NiimbotPacket(type, std::move(data)).to_bytes(); }

inline Bytes concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

}  // namespace tapelink::testing
