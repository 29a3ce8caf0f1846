/*
 * Builds and checks the text that ties a signature to one version and one file name. Both
 * directions strip leading "v"s with without_v, so a comment built for "v1.2" is accepted for
 * "1.2". The check walks the comment once, throws at the first field that disagrees, and asks at
 * the end whether both kinds of field were seen.
 */
#include "release_comment.h"

#include "errors.h"

namespace tagforge {

namespace {

std::string_view without_v(std::string_view version) {
    while (version.starts_with('v')) version.remove_prefix(1);
    return version;
}

bool is_blank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

// `asset` must hold no blank or tab, since check_release_comment would end the field there.
std::string release_trusted_comment(std::string_view version, std::string_view asset) {
    return "version:" + std::string(without_v(version)) + "\tfile:" + std::string(asset);
}

void check_release_comment(std::string_view comment, std::string_view version, std::string_view asset) {
    const std::string_view wanted = without_v(version);
    bool named_version = false;
    bool named_file = false;
    // Each round skips blanks and cuts off one field. Trailing blanks yield a last, empty field,
    // which matches neither prefix.
    while (!comment.empty()) {
        while (!comment.empty() && is_blank(comment.front())) comment.remove_prefix(1);
        std::size_t end = 0;
        while (end < comment.size() && !is_blank(comment[end])) ++end;
        const std::string_view field = comment.substr(0, end);
        comment.remove_prefix(end);

        if (field.starts_with("version:")) {
            // "version:v1.2" loses its 8-character key and then the "v", leaving "1.2" to compare.
            const std::string_view named = without_v(field.substr(8));
            if (named != wanted)
                throw InvalidValueError(
                    Message(QT_TRANSLATE_NOOP("tagforge::Error", "the signature is for version %1, not for %2"), named,
                            wanted));
            named_version = true;
        } else if (field.starts_with("file:")) {
            const std::string_view named = field.substr(5);
            if (named != asset)
                throw InvalidValueError(
                    Message(QT_TRANSLATE_NOOP("tagforge::Error", "the signature is for the file %1, not for %2"), named,
                            asset));
            named_file = true;
        }
    }
    // Catches a comment that contradicts nothing because it names too little, an empty one
    // included.
    if (!named_version || !named_file)
        throw InvalidValueError(Message(
            QT_TRANSLATE_NOOP(
                "tagforge::Error",
                "the signature's trusted comment does not name the release (it must contain \"version:%1 file:%2\")"),
            wanted, asset));
}

}  // namespace tagforge
