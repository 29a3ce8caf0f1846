#pragma once
// The title and message of the error box for a failure of printing or of its preparation.

#include <exception>
#include <string>

namespace tagforge {

struct ErrorText {
    std::string title;
    std::string message;
};

// The title is the error's kind name ("Printer error" for PrinterError) and the message its
// sentence, both translated for the window (context "tagforge::Error"); an empty text shows as
// the kind name followed by "()".
ErrorText describe_error(std::exception_ptr error);

// As describe_error, with a second line of advice under the message when there is one that
// a person can act on (translated in context "tagforge::Advice").
ErrorText describe_error_with_advice(std::exception_ptr error);

// The sentence of `error` as the window shows it: translated for the program's own errors,
// word for word for others.
std::string error_message(const std::exception& error);

}  // namespace tagforge
