#include "error_text.h"

#include <filesystem>
#include <ios>
#include <new>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "advice.h"
#include "errors.h"
#include "printer.h"

namespace tagforge {
namespace {

// A readable kind for failures from outside our own error hierarchy.
const char* standard_kind_name(const std::exception& error) {
    if (dynamic_cast<const std::bad_alloc*>(&error)) return "Out of memory";
    if (dynamic_cast<const std::ios_base::failure*>(&error)) return "I/O error";
    if (dynamic_cast<const std::filesystem::filesystem_error*>(&error)) return "I/O error";
    if (dynamic_cast<const std::system_error*>(&error)) return "System error";
    if (dynamic_cast<const std::invalid_argument*>(&error) || dynamic_cast<const std::out_of_range*>(&error) ||
        dynamic_cast<const std::domain_error*>(&error) || dynamic_cast<const std::length_error*>(&error))
        return "Invalid value";
    return "Error";
}

ErrorText titled(std::string kind, std::string text) {
    if (text.empty()) text = kind + "()";
    return {std::move(kind), std::move(text)};
}

}  // namespace

ErrorText describe_error(std::exception_ptr error) {
    if (!error) return {};
    try {
        std::rethrow_exception(error);
    } catch (const tapelink::PrinterError& printer_error) {
        return titled("Printer error", printer_error.what());
    } catch (const Error& our_error) {
        return titled(our_error.kind_name(), our_error.what());
    } catch (const std::exception& other) {
        return titled(standard_kind_name(other), other.what());
    } catch (...) {
        return {"Error", "Unknown error"};
    }
}

ErrorText describe_error_with_advice(std::exception_ptr error) {
    ErrorText text = describe_error(error);
    const std::string advice = tapelink::advice_for(error);
    if (!advice.empty()) text.message += "\n" + advice;
    return text;
}

}  // namespace tagforge
