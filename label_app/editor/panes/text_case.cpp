/*
 * Changes the case of UTF-8 text. Title casing takes one of two routes: pure ASCII is changed in
 * place byte by byte, anything else is decoded to code points and rebuilt as a QString. Both
 * routes carry one flag, which says whether the previous character was a letter with case.
 */
#include "text_case.h"

#include <QChar>
#include <QList>
#include <QString>

namespace tagforge {
namespace {

bool is_cased_letter(char32_t code_point) {
    switch (QChar::category(code_point)) {
    case QChar::Letter_Uppercase:
    case QChar::Letter_Lowercase:
    case QChar::Letter_Titlecase:
        return true;
    default:
        return false;
    }
}

QString from_code_point(char32_t code_point) { return QString::fromUcs4(&code_point, 1); }

}  // namespace

namespace {

bool is_ascii(std::string_view text) {
    for (const char c : text) {
        // Plain char may be signed, where bytes from 0x80 up would be negative and pass the test.
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    }
    return true;
}

// The same rule for text that is all ASCII (nearly every emoji name), without the detour
// through UTF-32 and a QString per letter.
std::string ascii_title_case(std::string_view text) {
    std::string result(text);
    bool inside_word = false;
    for (char& c : result) {
        const bool upper = c >= 'A' && c <= 'Z';
        const bool lower = c >= 'a' && c <= 'z';
        if (inside_word && upper) c = static_cast<char>(c - 'A' + 'a');
        if (!inside_word && lower) c = static_cast<char>(c - 'a' + 'A');
        // Anything but a letter ends the word, so "3d box" becomes "3D Box": the digit leaves the
        // flag false and the d is raised.
        inside_word = upper || lower;
    }
    return result;
}

}  // namespace

std::string title_case(std::string_view text) {
    if (is_ascii(text)) return ascii_title_case(text);
    const QList<uint> code_points = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toUcs4();
    QString result;
    result.reserve(code_points.size());
    bool inside_word = false;
    for (const uint unit : code_points) {
        const auto code_point = static_cast<char32_t>(unit);
        if (inside_word) {
            // QString's lower-casing applies the full mappings (one letter may become two).
            result += from_code_point(code_point).toLower();
        } else {
            // This maps one code point to one: U+01C6 becomes its title form U+01C5, not the
            // upper-case U+01C4.
            result += from_code_point(QChar::toTitleCase(code_point));
        }
        inside_word = is_cased_letter(code_point);
    }
    return result.toStdString();
}

std::string lower_case(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toLower().toStdString();
}

}  // namespace tagforge
