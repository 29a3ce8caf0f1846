#pragma once
// One blocking HTTP(S) GET with libcurl, shared by the release check and the downloads:
// fixed User-Agent, redirects followed, an error status is a failure, certificates verified.

#include <functional>
#include <string>
#include <string_view>

namespace tagforge {

struct HttpGet {
    std::string url;
    // Seconds allowed for connecting, and for a read during which nothing arrives.
    long timeout_s = 30;
    // Milliseconds the whole exchange may take, however steadily bytes trickle in; 0: no limit.
    long deadline_ms = 0;
    // Every header line of every response (redirects included), without its line ending.
    std::function<void(std::string_view line)> on_header;
    // Body bytes as they arrive. May throw: the transfer stops and the exception is passed on.
    std::function<void(std::string_view data)> on_data;
};

// Performs the request. Throws IOError naming the address and the reason when the transfer
// fails (unreachable host, time-out, TLS failure, error status), or whatever a callback threw.
void http_get(const HttpGet& request);

// The whole body of a GET, refused (IOError) when it grows beyond `max_bytes` or takes longer
// than `deadline_ms` (0: no overall limit).
std::string http_get_text(const std::string& url, std::size_t max_bytes, long timeout_s, long deadline_ms);

}  // namespace tagforge
