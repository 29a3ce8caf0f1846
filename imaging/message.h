#pragma once
// A sentence a person reads, kept as its English template and its arguments so that the window
// can show it translated. The libraries build it; what() and the CLI show the English text
// (english()); the editor looks the template up, in the context it was marked with, and fills
// it with arguments translated in the same way.

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "translatable.h"

namespace tagforge {

// `pattern` with %1..%9 replaced by arguments[0..8]. Anything else stays as it is: a `%` not
// followed by a digit 1-9, a placeholder with no argument, and the digits after "%1" (so
// "%10" is the first argument followed by "0").
std::string fill_placeholders(std::string_view pattern, const std::vector<std::string>& arguments);

class Message {
public:
    Message() = default;

    // A text shown as it is: a name, a number, a path, a system's own message.
    static Message plain(std::string text) {
        Message message;
        message.text_ = std::move(text);
        return message;
    }

    // An English template with %1..%9, marked for translation where it is written
    // (QT_TRANSLATE_NOOP("tagforge::Error", "...")), and its arguments in order: texts and
    // whole numbers are plain, a Message (an inner error's) is translated on its own.
    template <typename... Arguments>
    explicit Message(const char* pattern, Arguments&&... arguments)
        : pattern_(pattern), arguments_{argument(std::forward<Arguments>(arguments))...} {}

    bool is_plain() const { return pattern_ == nullptr; }
    // The template; null for a plain text.
    const char* pattern() const { return pattern_; }
    // The text of a plain message.
    const std::string& text() const { return text_; }
    const std::vector<Message>& arguments() const { return arguments_; }

    // The whole sentence in English.
    std::string english() const;

private:
    static Message argument(Message message) { return message; }
    static Message argument(std::string text) { return plain(std::move(text)); }
    static Message argument(std::string_view text) { return plain(std::string(text)); }
    static Message argument(const char* text) { return plain(text); }
    template <std::integral Number>
        requires(!std::same_as<Number, bool> && !std::same_as<Number, char>)
    static Message argument(Number number) {
        return plain(std::to_string(number));
    }

    const char* pattern_ = nullptr;
    std::string text_;
    std::vector<Message> arguments_;
};

}  // namespace tagforge
