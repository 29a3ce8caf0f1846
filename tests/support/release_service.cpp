/*
 * Serves prepared HTTP answers on a loopback port, one connection at a time on a background
 * thread. Tests fill the route table; serve accepts a client and answer reads its request head,
 * records it, looks up the path and writes the response. A mutex guards the routes and the
 * recorded requests, which tests touch from their own thread. Stopping works by a flag that the
 * waiting loops check at short intervals.
 */
#include "support/release_service.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cerrno>
#include <stdexcept>

namespace tagforge::testing {

namespace {

// Limits how long an idle service takes to notice that it is stopping; also the step of the pauses
// in a dribbled body.
constexpr int POLL_MS = 50;
// Applies to each wait for more request bytes, not to the request as a whole.
constexpr int CLIENT_TIMEOUT_MS = 5000;

const char* reason_phrase(int status) {
    switch (status) {
        case 200: return "OK";
        case 302: return "Found";
        case 404: return "Not Found";
        case 500: return "Internal Server Error";
        default: return "Status";
    }
}

// False when the client has gone away.
bool send_all(int fd, std::string_view data) {
    // send may accept only part of the data, so the loop goes on with the rest.
    while (!data.empty()) {
        const ssize_t sent = ::send(fd, data.data(), data.size(), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) continue;
        if (sent <= 0) return false;
        data.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

// Whether the client has closed its end (or reset the connection).
bool client_gone(int fd) {
    pollfd state{fd, POLLIN, 0};
    if (::poll(&state, 1, 0) <= 0) return false;
    if (state.revents & (POLLHUP | POLLERR)) return true;
    char byte = 0;
    // Peeking leaves any byte in place; a result of 0 means an orderly close.
    return ::recv(fd, &byte, 1, MSG_PEEK | MSG_DONTWAIT) == 0;
}

// Starts after the first line break, so the request line is never taken for a header. Names match
// in any case, leading spaces are dropped, and a missing header gives an empty string.
std::string header_value(std::string_view head, std::string_view name) {
    std::size_t pos = 0;
    while ((pos = head.find("\r\n", pos)) != std::string_view::npos) {
        pos += 2;
        const std::string_view line = head.substr(pos, head.find("\r\n", pos) - pos);
        if (line.size() > name.size() && line[name.size()] == ':') {
            bool same = true;
            for (std::size_t i = 0; i < name.size(); ++i)
                same = same && std::tolower(static_cast<unsigned char>(line[i])) ==
                                   std::tolower(static_cast<unsigned char>(name[i]));
            if (same) {
                std::string_view value = line.substr(name.size() + 1);
                while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
                return std::string(value);
            }
        }
    }
    return {};
}

}  // namespace

ReleaseService::ReleaseService() {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listener_ < 0) throw std::runtime_error("socket failed");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free one; getsockname below reads back which.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listener_, 16) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(listener_);
        throw std::runtime_error("could not listen on 127.0.0.1");
    }
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { serve(); });
}

ReleaseService::~ReleaseService() {
    // The listener is closed only after the thread that polls it has ended.
    stopping_ = true;
    thread_.join();
    ::close(listener_);
}

std::string ReleaseService::base_url() const { return "http://127.0.0.1:" + std::to_string(port_); }

void ReleaseService::route(const std::string& path, Response response) {
    std::lock_guard lock(mutex_);
    routes_[path] = std::move(response);
}

void ReleaseService::redirect(const std::string& path, const std::string& target) {
    // Stored as an ordinary route, so a later route call for the same path replaces it.
    route(path, Response{302, "", {{"Location", url(target)}}, true});
}

std::vector<ReceivedRequest> ReleaseService::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

void ReleaseService::serve() {
    while (!stopping_) {
        pollfd waiting{listener_, POLLIN, 0};
        if (::poll(&waiting, 1, POLL_MS) <= 0) continue;
        const int connection = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) continue;
        answer(connection);
        ::close(connection);
    }
}

void ReleaseService::answer(int connection) {
    std::string head;
    char buffer[4096];
    // Reads up to the blank line that ends the headers; a request body is not interpreted.
    while (head.find("\r\n\r\n") == std::string::npos) {
        pollfd readable{connection, POLLIN, 0};
        if (::poll(&readable, 1, CLIENT_TIMEOUT_MS) <= 0) return;
        const ssize_t got = ::recv(connection, buffer, sizeof buffer, 0);
        if (got <= 0) return;
        head.append(buffer, static_cast<std::size_t>(got));
    }
    // The path lies between the first two spaces: "GET /a?b=1 HTTP/1.1" gives "/a?b=1", query
    // included.
    const std::size_t path_start = head.find(' ') + 1;
    const std::string path = head.substr(path_start, head.find(' ', path_start) - path_start);

    Response response{404, "not found", {}, true};
    {
        std::lock_guard lock(mutex_);
        // Recorded before the reply is sent, so a client that has its answer will find its request
        // listed. The response is copied, which frees the lock during a slow send.
        requests_.push_back({path, header_value(head, "User-Agent")});
        if (const auto it = routes_.find(path); it != routes_.end()) response = it->second;
    }

    std::string reply = "HTTP/1.1 " + std::to_string(response.status) + " " + reason_phrase(response.status) + "\r\n";
    reply += "Connection: close\r\n";
    // Without this header the client can tell the end of the body only by the connection closing.
    if (response.send_content_length) reply += "Content-Length: " + std::to_string(response.body.size()) + "\r\n";
    for (const auto& [name, value] : response.headers) reply += name + ": " + value + "\r\n";
    reply += "\r\n";
    if (!send_all(connection, reply)) return;
    if (response.dribble_bytes == 0) {
        send_all(connection, response.body);
    } else {
        std::string_view rest = response.body;
        while (!rest.empty() && !stopping_) {
            // A body of 10 bytes with dribble_bytes at 4 goes out as 4, 4 and 2.
            const std::size_t take = std::min(rest.size(), response.dribble_bytes);
            if (!send_all(connection, rest.substr(0, take))) return;
            rest.remove_prefix(take);
            // Sleeps in short steps, so that a client giving up or the service stopping ends
            // the answer soon.
            for (int waited = 0; waited < response.dribble_interval_ms && !stopping_; waited += POLL_MS) {
                // Checked before each step. An interval of 120 ms takes three steps of 50, while
                // one of 20 is a single sleep of 20.
                if (client_gone(connection)) return;
                std::this_thread::sleep_for(std::chrono::milliseconds(std::min(POLL_MS, response.dribble_interval_ms)));
            }
        }
    }
    ::shutdown(connection, SHUT_WR);
}

}  // namespace tagforge::testing
