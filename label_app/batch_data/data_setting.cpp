// The remembered data source: its design-file form and the running-number settings.

#include "data_setting.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <filesystem>
#include <limits>
#include <optional>

#include "csv_reader.h"
#include "errors.h"

namespace tagforge {
namespace {

namespace fs = std::filesystem;

// Converts the data source of a design between its JSON form, its typed form and, for running
// numbers, command text. Reading tries the shape, then the kind, then the keys, and the first
// problem found wraps the untouched JSON value with an explanation instead of throwing. Running
// numbers from JSON and from text pass through the same range check, which later arithmetic relies
// on. The path functions at the end are counterparts: one makes a CSV path relative to the
// design's folder for storing, the other joins it to that folder again.
std::optional<long long> whole_number(const ordered_json& value) {
    // is_number_integer is also true for unsigned values, so this case has to come first.
    // Otherwise a number above the long long maximum would be converted without the range test. A
    // value such as 1.0 is a floating-point number in JSON and gives nullopt.
    if (value.is_number_unsigned()) {
        const auto number = value.get<unsigned long long>();
        if (number > static_cast<unsigned long long>(std::numeric_limits<long long>::max())) return std::nullopt;
        return static_cast<long long>(number);
    }
    if (value.is_number_integer()) return value.get<long long>();
    return std::nullopt;
}

// from_chars accepts a minus sign but no plus sign, hence the prefix removal. It stops at the
// first character it cannot use, so the end must be compared: "12a" parses as 12 but is refused
// because the a is left over.
std::optional<long long> parse_whole(std::string_view text) {
    if (text.starts_with('+')) text.remove_prefix(1);
    long long number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return number;
}

// A whole number written as one, perhaps signed, that parse_whole refused only for its size.
bool is_digits_only(std::string_view text) {
    if (text.starts_with('+') || text.starts_with('-')) text.remove_prefix(1);
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// The English text is taken before the message is moved into the result. The original JSON value
// goes along, which is what data_setting_to_json later writes back.
UnreadDataSetting unread(const ordered_json& value, Message problem) {
    Message message(QT_TRANSLATE_NOOP("tagforge::Error", "\"data\" is not understood and is kept as it is: %1"),
                    std::move(problem));
    std::string english = message.english();
    return {value, std::move(english), std::move(message)};
}

// The caller has already checked that the value is an object of this kind. Missing "start" and
// "step" keep their default of 1, while "count" is required.
DataSetting read_serial(const ordered_json& value) {
    SerialNumbers serial;
    // Pairs each key with the member it fills, so a new setting needs an entry here as well as in
    // data_setting_to_json.
    const std::array<std::pair<const char*, long long*>, 3> keys{
        {{"start", &serial.start}, {"step", &serial.step}, {"count", &serial.count}}};
    for (const auto& entry : value.items()) {
        if (entry.key() == "kind") continue;
        const auto known = std::find_if(keys.begin(), keys.end(), [&](const auto& key) { return entry.key() == key.first; });
        if (known == keys.end())
            return unread(value, Message(QT_TRANSLATE_NOOP("tagforge::Error", "unknown key \"%1\""), entry.key()));
        const auto number = whole_number(entry.value());
        if (!number)
            return unread(value,
                          Message(QT_TRANSLATE_NOOP("tagforge::Error", "\"%1\" must be a whole number"), entry.key()));
        *known->second = *number;
    }
    if (!value.contains("count"))
        return unread(value, Message(QT_TRANSLATE_NOOP("tagforge::Error", "a running number needs \"count\"")));
    // The check reports by throwing, but reading a setting must not throw for a bad value, so its
    // message is turned into an unread setting.
    try {
        check_serial_numbers(serial);
    } catch (const InvalidValueError& error) {
        return unread(value, error.message());
    }
    return serial;
}

}  // namespace

// Each test relies on the ones before it: find needs an object, and the name can be taken as a
// string only after is_string.
DataSetting read_data_setting(const ordered_json& value) {
    if (!value.is_object()) return unread(value, Message(QT_TRANSLATE_NOOP("tagforge::Error", "it must be an object")));
    const auto kind = value.find("kind");
    if (kind == value.end() || !kind->is_string())
        return unread(value, Message(QT_TRANSLATE_NOOP("tagforge::Error", "it needs a \"kind\" text")));
    const auto& name = kind->get_ref<const std::string&>();
    if (name == "serial") return read_serial(value);
    if (name != "csv") return unread(value, Message(QT_TRANSLATE_NOOP("tagforge::Error", "unknown kind \"%1\""), name));
    // An unknown key makes the whole setting unread. If it were ignored, the key would be lost on
    // saving, since a CSV setting is written with "kind" and "path" alone.
    for (const auto& entry : value.items()) {
        if (entry.key() != "kind" && entry.key() != "path")
            return unread(value, Message(QT_TRANSLATE_NOOP("tagforge::Error", "unknown key \"%1\""), entry.key()));
    }
    const auto path = value.find("path");
    if (path == value.end() || !path->is_string() || path->get_ref<const std::string&>().empty())
        return unread(value, Message(QT_TRANSLATE_NOOP("tagforge::Error", "a CSV source needs a \"path\" text")));
    return CsvDataSetting{path->get<std::string>()};
}

// The JSON type keeps insertion order, so the order of these assignments is the order in the file.
// Default values of a running number are written out too.
ordered_json data_setting_to_json(const DataSetting& setting) {
    if (const auto* csv = std::get_if<CsvDataSetting>(&setting)) {
        ordered_json object = ordered_json::object();
        object["kind"] = "csv";
        object["path"] = csv->path;
        return object;
    }
    if (const auto* serial = std::get_if<SerialNumbers>(&setting)) {
        ordered_json object = ordered_json::object();
        object["kind"] = "serial";
        object["start"] = serial->start;
        object["step"] = serial->step;
        object["count"] = serial->count;
        return object;
    }
    // The two other alternatives have returned by now. A new alternative in DataSetting needs its
    // own branch above, or std::get throws here.
    return std::get<UnreadDataSetting>(setting).stored;
}

// Testing the last number is enough, because the run moves in one direction from start. With start
// 9223372036854775800 and step 1, a count of 8 ends exactly on the largest long long and passes,
// while 9 is refused.
void check_serial_numbers(const SerialNumbers& serial) {
    if (serial.count < 1 || static_cast<unsigned long long>(serial.count) > MAX_DATA_ROWS) {
        throw InvalidValueError(
            Message(QT_TRANSLATE_NOOP("tagforge::Error", "the count of a running number must be from 1 to %1, not %2"),
                    MAX_DATA_ROWS, serial.count));
    }
    long long span = 0, last = 0;
    // The count is known to be at least 1 here, so count - 1 cannot overflow. The builtins return
    // true when the exact result does not fit, which avoids undefined signed overflow.
    if (__builtin_mul_overflow(serial.count - 1, serial.step, &span) ||
        __builtin_add_overflow(serial.start, span, &last)) {
        throw InvalidValueError(
            Message(QT_TRANSLATE_NOOP("tagforge::Error", "the running number %1:%2:%3 runs beyond the largest number"),
                    serial.start, serial.step, serial.count));
    }
}

SerialNumbers parse_serial_numbers(std::string_view text) {
    const std::string shown(text);
    std::array<std::string_view, 3> parts;
    std::size_t from = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::size_t colon = text.find(':', from);
        const bool last = i + 1 == parts.size();
        // The first two parts must end in a colon and the third must not contain one. So "1:1"
        // fails at the second part and "1:1:1:1" at the third.
        if ((colon == std::string_view::npos) != last)
            throw InvalidValueError(Message(
                QT_TRANSLATE_NOOP("tagforge::Error", "expected START:STEP:COUNT (for example 1:1:100), not \"%1\""),
                shown));
        parts[i] = text.substr(from, last ? std::string_view::npos : colon - from);
        from = colon + 1;
    }
    SerialNumbers serial;
    const std::array<std::pair<const char*, long long*>, 3> fields{
        {{"START", &serial.start}, {"STEP", &serial.step}, {"COUNT", &serial.count}}};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const auto number = parse_whole(parts[i]);
        // Separates a number that is merely out of range from text that is no number.
        // "99999999999999999999" is reported as too large, while an empty part, as in "1::5", is
        // reported as not a whole number.
        if (!number && is_digits_only(parts[i]))
            throw InvalidValueError(
                parts[i].starts_with('-')
                    ? Message(
                          QT_TRANSLATE_NOOP("tagforge::Error",
                                            "%1 \"%2\" is too small (expected START:STEP:COUNT, for example 1:1:100)"),
                          fields[i].first, parts[i])
                    : Message(
                          QT_TRANSLATE_NOOP("tagforge::Error",
                                            "%1 \"%2\" is too large (expected START:STEP:COUNT, for example 1:1:100)"),
                          fields[i].first, parts[i]));
        if (!number)
            throw InvalidValueError(Message(
                QT_TRANSLATE_NOOP("tagforge::Error",
                                  "%1 \"%2\" is not a whole number (expected START:STEP:COUNT, for example 1:1:100)"),
                fields[i].first, parts[i]));

        *fields[i].second = *number;
    }
    check_serial_numbers(serial);
    return serial;
}

// A design path without a folder has an empty parent, so the stored path comes back unchanged. For
// designs/a.json and names.csv the result is designs/names.csv.
std::string resolve_data_path(const std::string& design_path, const std::string& stored) {
    const fs::path path(stored);
    if (path.is_absolute()) return path.string();
    return (fs::path(design_path).parent_path() / path).string();
}

// Both paths are made absolute and normalized first, because lexically_relative compares them part
// by part without looking at the disk. For /work/labels/a.json and /work/data/names.csv the result
// is ../data/names.csv. When no relative path exists, as between two drives, the absolute one is
// stored.
std::string relative_data_path(const std::string& design_path, const std::string& csv_path) {
    std::error_code error;
    const fs::path base = fs::absolute(design_path, error).parent_path().lexically_normal();
    const fs::path target = fs::absolute(csv_path, error).lexically_normal();
    const fs::path relative = target.lexically_relative(base);
    return (relative.empty() ? target : relative).generic_string();
}

}  // namespace tagforge
