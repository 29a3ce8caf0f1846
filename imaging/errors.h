#pragma once
// The one error hierarchy of Tagforge. Libraries throw these; the editor catches them at its
// commands and shows kind_name() as the title of the error box, and message() translated.

#include <memory>
#include <stdexcept>
#include <string>

#include "message.h"
#include "translatable.h"

namespace tagforge {

class Error : public std::runtime_error {
public:
    // A text that is not translated.
    explicit Error(const std::string& message)
        : std::runtime_error(message), message_(std::make_shared<const Message>(Message::plain(message))) {}
    // what() is the English sentence; the message keeps its template and arguments.
    explicit Error(Message message)
        : std::runtime_error(message.english()), message_(std::make_shared<const Message>(std::move(message))) {}

    const Message& message() const noexcept { return *message_; }
    virtual const char* kind_name() const noexcept { return QT_TRANSLATE_NOOP("tagforge::Error", "Error"); }

private:
    // Shared, so that copying an error in flight cannot throw.
    std::shared_ptr<const Message> message_;
};

#define TAGFORGE_ERROR_KIND(Name, Base, Readable)                                   \
    class Name : public Base {                                                      \
    public:                                                                         \
        explicit Name(const std::string& message = {}) : Base(message) {}           \
        explicit Name(Message message) : Base(std::move(message)) {}                \
        const char* kind_name() const noexcept override { return Readable; }        \
    };

// A value the program rejects: unknown model, image too wide, malformed address, a design
// the reading rules refuse, an out-of-range argument.
TAGFORGE_ERROR_KIND(InvalidValueError, Error, QT_TRANSLATE_NOOP("tagforge::Error", "Invalid value"))
// A numeric entry field whose text is not a whole number.
TAGFORGE_ERROR_KIND(FieldValueError, Error, QT_TRANSLATE_NOOP("tagforge::Error", "Invalid field value"))
// A file, socket, serial port or process failure reported by the operating system.
TAGFORGE_ERROR_KIND(IOError, Error, QT_TRANSLATE_NOOP("tagforge::Error", "I/O error"))
TAGFORGE_ERROR_KIND(FileNotFoundError, IOError, QT_TRANSLATE_NOOP("tagforge::Error", "File not found"))
// A received packet with a wrong start marker, end marker or checksum.
TAGFORGE_ERROR_KIND(FramingError, Error, QT_TRANSLATE_NOOP("tagforge::Error", "Framing error"))
// A reply too short or malformed for the decoder of its request.
TAGFORGE_ERROR_KIND(ReplyFormatError, Error, QT_TRANSLATE_NOOP("tagforge::Error", "Reply format error"))
// Serial auto-detection found no port or several.
TAGFORGE_ERROR_KIND(PortSelectionError, Error, QT_TRANSLATE_NOOP("tagforge::Error", "Port selection error"))

#undef TAGFORGE_ERROR_KIND

// The message of a caught error, to wrap in another: ours keep their template, others their text.
inline Message message_of(const std::exception& error) {
    if (const auto* ours = dynamic_cast<const Error*>(&error)) return ours->message();
    return Message::plain(error.what());
}

}  // namespace tagforge
