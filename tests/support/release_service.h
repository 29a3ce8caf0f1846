#pragma once
// A release service of our own for tests: a small HTTP/1.1 server on 127.0.0.1 that answers
// registered paths with fixed responses, one connection at a time, and remembers the requests.

#include <atomic>
#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

namespace tagforge::testing {

struct Response {
    int status = 200;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    // Without a Content-Length the body simply ends when the connection closes.
    bool send_content_length = true;
    // A slow server: when above 0, the body goes out this many bytes at a time, one piece
    // every `dribble_interval_ms`, until it ends or the client goes away.
    std::size_t dribble_bytes = 0;
    int dribble_interval_ms = 0;
};

struct ReceivedRequest {
    std::string path;
    std::string user_agent;
};

class ReleaseService {
public:
    ReleaseService();
    ~ReleaseService();
    ReleaseService(const ReleaseService&) = delete;
    ReleaseService& operator=(const ReleaseService&) = delete;

    // "http://127.0.0.1:{port}"
    std::string base_url() const;
    std::string url(std::string_view path) const { return base_url() + std::string(path); }

    // Answers GET `path` with `response`; unknown paths get 404.
    void route(const std::string& path, Response response);
    // Answers GET `path` with a redirect to `target` (a path on this service).
    void redirect(const std::string& path, const std::string& target);

    std::vector<ReceivedRequest> requests() const;

private:
    void serve();
    void answer(int connection);

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::unordered_map<std::string, Response> routes_;
    std::vector<ReceivedRequest> requests_;
    std::thread thread_;
};

}  // namespace tagforge::testing
