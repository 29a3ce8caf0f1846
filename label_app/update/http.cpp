#include "http.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <chrono>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>

#include "build_settings.h"
#include "errors.h"

namespace tagforge {

namespace {

// libcurl and the libraries it stands on (TLS, HTTP/2, IDN, Kerberos, LDAP…) are loaded
// when the first request is made, not at every start of the programs: most runs never make
// one. The header gives the types and constants; the functions come from the library.
struct Curl {
    decltype(&curl_global_init) global_init;
    decltype(&curl_easy_init) easy_init;
    decltype(&curl_easy_setopt) easy_setopt;
    decltype(&curl_easy_perform) easy_perform;
    decltype(&curl_easy_cleanup) easy_cleanup;
    decltype(&curl_easy_strerror) easy_strerror;
};

// The Debian package's runtime name first, then the unversioned development link.
constexpr const char* CURL_LIBRARIES[] = {"libcurl.so.4", "libcurl.so"};

template <typename F>
bool bind(void* library, const char* name, F& function) {
    function = reinterpret_cast<F>(dlsym(library, name));
    return function != nullptr;
}

// Loads and starts libcurl once; throws IOError when it is not installed.
const Curl& curl_api() {
    static const std::optional<Curl> loaded = []() -> std::optional<Curl> {
        void* library = nullptr;
        for (const char* name : CURL_LIBRARIES) {
            if ((library = dlopen(name, RTLD_NOW | RTLD_LOCAL)) != nullptr) break;
        }
        if (library == nullptr) return std::nullopt;
        Curl api{};
        const bool complete = bind(library, "curl_global_init", api.global_init) && bind(library, "curl_easy_init", api.easy_init) &&
                              bind(library, "curl_easy_setopt", api.easy_setopt) &&
                              bind(library, "curl_easy_perform", api.easy_perform) &&
                              bind(library, "curl_easy_cleanup", api.easy_cleanup) &&
                              bind(library, "curl_easy_strerror", api.easy_strerror);
        if (!complete) return std::nullopt;
        api.global_init(CURL_GLOBAL_DEFAULT);
        return api;
    }();
    if (!loaded)
        throw IOError(Message(QT_TRANSLATE_NOOP("tagforge::Error", "Cannot make web requests: libcurl (%1) could not be loaded"),
                              std::string(CURL_LIBRARIES[0])));
    return *loaded;
}

struct CurlDeleter {
    void operator()(CURL* curl) const { curl_api().easy_cleanup(curl); }
};

struct Transfer {
    const HttpGet* request;
    std::exception_ptr failure;  // a callback's exception, rethrown once curl has returned
};

// libcurl is C: exceptions must not cross it, so they are parked and the transfer aborted.
size_t on_header(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const size_t length = size * count;
    if (!transfer->request->on_header) return length;
    try {
        std::string_view line(data, length);
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
        transfer->request->on_header(line);
        return length;
    } catch (...) {
        transfer->failure = std::current_exception();
        return 0;
    }
}

size_t on_body(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const size_t length = size * count;
    if (!transfer->request->on_data) return length;
    try {
        transfer->request->on_data(std::string_view(data, length));
        return length;
    } catch (...) {
        transfer->failure = std::current_exception();
        return CURL_WRITEFUNC_ERROR;
    }
}

std::string duration_text(long ms) {
    return ms % 1000 == 0 ? std::to_string(ms / 1000) + " s" : std::to_string(ms) + " ms";
}

bool starts_with_https(const std::string& url) {
    constexpr std::string_view scheme = "https://";
    if (url.size() < scheme.size()) return false;
    for (std::size_t i = 0; i < scheme.size(); ++i) {
        const char c = url[i];
        if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != scheme[i]) return false;
    }
    return true;
}

}  // namespace

void http_get(const HttpGet& request) {
    const Curl& api = curl_api();
    std::unique_ptr<CURL, CurlDeleter> curl(api.easy_init());
    if (!curl)
        throw IOError(Message(QT_TRANSLATE_NOOP("tagforge::Error", "Could not start a request for %1"), request.url));

    static const std::string user_agent = "Tagforge/" + std::string(APP_VERSION);
    Transfer transfer{&request, nullptr};
    char error_text[CURL_ERROR_SIZE] = {};
    CURL* h = curl.get();
    api.easy_setopt(h, CURLOPT_URL, request.url.c_str());
    api.easy_setopt(h, CURLOPT_USERAGENT, user_agent.c_str());
    api.easy_setopt(h, CURLOPT_ERRORBUFFER, error_text);
    api.easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    api.easy_setopt(h, CURLOPT_FAILONERROR, 1L);
    api.easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    api.easy_setopt(h, CURLOPT_MAXREDIRS, 10L);
    // Only web addresses; a secure start never redirects to plain HTTP.
    api.easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    api.easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, starts_with_https(request.url) ? "https" : "http,https");
    api.easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    api.easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    api.easy_setopt(h, CURLOPT_CONNECTTIMEOUT, request.timeout_s);
    // A read time-out: less than one byte per second over the whole period aborts.
    api.easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
    api.easy_setopt(h, CURLOPT_LOW_SPEED_TIME, request.timeout_s);
    // The read time-out alone lets a server that sends a byte now and then hold the request
    // forever; the overall deadline ends it.
    if (request.deadline_ms > 0) api.easy_setopt(h, CURLOPT_TIMEOUT_MS, request.deadline_ms);
    api.easy_setopt(h, CURLOPT_HEADERFUNCTION, on_header);
    api.easy_setopt(h, CURLOPT_HEADERDATA, &transfer);
    api.easy_setopt(h, CURLOPT_WRITEFUNCTION, on_body);
    api.easy_setopt(h, CURLOPT_WRITEDATA, &transfer);

    const auto started = std::chrono::steady_clock::now();
    const CURLcode result = api.easy_perform(h);
    if (transfer.failure) std::rethrow_exception(transfer.failure);
    if (result != CURLE_OK) {
        Message reason = Message::plain(error_text[0] != '\0' ? error_text : api.easy_strerror(result));
        // curl rounds the time a transfer has taken up to whole milliseconds, so its deadline
        // may end one a fraction of a millisecond before this clock has reached it.
        constexpr auto curl_rounding = std::chrono::milliseconds(2);
        if (result == CURLE_OPERATION_TIMEDOUT && request.deadline_ms > 0 &&
            std::chrono::steady_clock::now() - started >= std::chrono::milliseconds(request.deadline_ms) - curl_rounding)
            reason = Message(QT_TRANSLATE_NOOP("tagforge::Error", "it did not finish within %1"),
                             duration_text(request.deadline_ms));
        throw IOError(
            Message(QT_TRANSLATE_NOOP("tagforge::Error", "Request for %1 failed: %2"), request.url, std::move(reason)));
    }
}

std::string http_get_text(const std::string& url, std::size_t max_bytes, long timeout_s, long deadline_ms) {
    std::string body;
    HttpGet request;
    request.url = url;
    request.timeout_s = timeout_s;
    request.deadline_ms = deadline_ms;
    request.on_data = [&](std::string_view data) {
        if (data.size() > max_bytes - body.size())
            throw IOError(Message(QT_TRANSLATE_NOOP("tagforge::Error", "The answer from %1 is larger than %2 bytes"),
                                  url, max_bytes));

        body.append(data);
    };
    http_get(request);
    return body;
}

}  // namespace tagforge
