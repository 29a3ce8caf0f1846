#pragma once
// The one error hierarchy of Tagforge. Libraries throw these; the editor catches them at its
// commands and shows kind_name() as the title of the error box.

#include <stdexcept>
#include <string>

namespace tagforge {

class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}
    virtual const char* kind_name() const noexcept { return "Error"; }
};

#define TAGFORGE_ERROR_KIND(Name, Base, Readable)                                   \
    class Name : public Base {                                                      \
    public:                                                                         \
        explicit Name(const std::string& message = {}) : Base(message) {}           \
        const char* kind_name() const noexcept override { return Readable; }        \
    };

// A value the program rejects: unknown model, image too wide, malformed address, a design
// the reading rules refuse, an out-of-range argument.
TAGFORGE_ERROR_KIND(InvalidValueError, Error, "Invalid value")
// A numeric entry field whose text is not a whole number.
TAGFORGE_ERROR_KIND(FieldValueError, Error, "Invalid field value")
// A file, socket, serial port or process failure reported by the operating system.
TAGFORGE_ERROR_KIND(IOError, Error, "I/O error")
TAGFORGE_ERROR_KIND(FileNotFoundError, IOError, "File not found")
// A received packet with a wrong start marker, end marker or checksum.
TAGFORGE_ERROR_KIND(FramingError, Error, "Framing error")
// A reply too short or malformed for the decoder of its request.
TAGFORGE_ERROR_KIND(ReplyFormatError, Error, "Reply format error")
// Serial auto-detection found no port or several.
TAGFORGE_ERROR_KIND(PortSelectionError, Error, "Port selection error")

#undef TAGFORGE_ERROR_KIND

}  // namespace tagforge
