/*
 * Turns a caught exception into the title and message of an error box in the user's language.
 * describe_error rethrows the exception to learn its type, then picks a kind name and a sentence
 * and passes both through titled, which fills in an empty sentence. The program's own errors carry
 * a Message template that is translated piece by piece, while standard exceptions get a translated
 * kind but keep what() as it is. describe_error_with_advice appends a hint to that result.
 */
#include "error_text.h"

#include <QCoreApplication>
#include <QString>

#include <filesystem>
#include <ios>
#include <new>
#include <stdexcept>
#include <system_error>
#include <utility>
#include <vector>

#include "advice.h"
#include "errors.h"
#include "message.h"
#include "translatable.h"

namespace tagforge {
namespace {

constexpr const char* ERROR_CONTEXT = "tagforge::Error";
constexpr const char* ADVICE_CONTEXT = "tagforge::Advice";

std::string translated(const char* context, const char* source) {
    return QCoreApplication::translate(context, source).toStdString();
}

// The template translated, filled with its arguments translated in turn, so that a wrapped
// error reads as one sentence in the user's language.
std::string translated(const char* context, const Message& message) {
    // Plain text is returned as it stands, without a lookup, which also ends the recursion through
    // nested arguments.
    if (message.is_plain()) return message.text();
    std::vector<std::string> arguments;
    arguments.reserve(message.arguments().size());
    for (const Message& argument : message.arguments()) arguments.push_back(translated(context, argument));
    // The pattern is looked up before it is filled, because the lookup needs the source text with
    // its placeholders still in place.
    return fill_placeholders(translated(context, message.pattern()), arguments);
}

// A readable kind for failures from outside our own error hierarchy.
const char* standard_kind_name(const std::exception& error) {
    // QT_TRANSLATE_NOOP only marks the literal for extraction and returns it unchanged;
    // describe_error does the lookup.
    if (dynamic_cast<const std::bad_alloc*>(&error)) return QT_TRANSLATE_NOOP("tagforge::Error", "Out of memory");
    if (dynamic_cast<const std::ios_base::failure*>(&error)) return QT_TRANSLATE_NOOP("tagforge::Error", "I/O error");
    if (dynamic_cast<const std::filesystem::filesystem_error*>(&error))
        return QT_TRANSLATE_NOOP("tagforge::Error", "I/O error");
    // Must stay below the two I/O checks: ios_base::failure and filesystem_error both derive from
    // system_error and would be named "System error" here.
    if (dynamic_cast<const std::system_error*>(&error)) return QT_TRANSLATE_NOOP("tagforge::Error", "System error");
    if (dynamic_cast<const std::invalid_argument*>(&error) || dynamic_cast<const std::out_of_range*>(&error) ||
        dynamic_cast<const std::domain_error*>(&error) || dynamic_cast<const std::length_error*>(&error))
        return QT_TRANSLATE_NOOP("tagforge::Error", "Invalid value");
    return QT_TRANSLATE_NOOP("tagforge::Error", "Error");
}

ErrorText titled(std::string kind, std::string text) {
    if (text.empty()) text = kind + "()";
    return {std::move(kind), std::move(text)};
}

}  // namespace

std::string error_message(const std::exception& error) {
    if (const auto* ours = dynamic_cast<const Error*>(&error)) return translated("tagforge::Error", ours->message());
    return error.what();
}

ErrorText describe_error(std::exception_ptr error) {
    // rethrow_exception requires a non-null pointer, so null gives an empty title and message.
    if (!error) return {};
    try {
        std::rethrow_exception(error);
    } catch (const Error& our_error) {
        return titled(translated(ERROR_CONTEXT, our_error.kind_name()), translated(ERROR_CONTEXT, our_error.message()));
    } catch (const std::exception& other) {
        return titled(translated(ERROR_CONTEXT, standard_kind_name(other)), other.what());
    } catch (...) {
        return {translated(ERROR_CONTEXT, QT_TRANSLATE_NOOP("tagforge::Error", "Error")),
                translated(ERROR_CONTEXT, QT_TRANSLATE_NOOP("tagforge::Error", "Unknown error"))};
    }
}

ErrorText describe_error_with_advice(std::exception_ptr error) {
    ErrorText text = describe_error(error);
    const std::string advice = translated(ADVICE_CONTEXT, tapelink::advice_message(error));
    if (!advice.empty()) text.message += "\n" + advice;
    return text;
}

}  // namespace tagforge
