// tagforge-cli print and info: the editor's print path and a printer's self-description,
// from the command line.

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <exception>
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "commands.h"
#include "connect.h"
#include "errors.h"
#include "fonts.h"
#include "image.h"
#include "model.h"
#include "models.h"
#include "printer.h"

namespace tagforge::cli {
namespace {

constexpr const char* PRINT_USAGE =
    "usage: tagforge-cli print DESIGN.json --model NAME [--via bluetooth|usb] [--addr ADDR]\n"
    "                          [--density N] [--copies N]\n";
constexpr const char* INFO_USAGE = "usage: tagforge-cli info [--via bluetooth|usb] [--addr ADDR] [--json]\n";

struct UsageError {
    std::string message;
};

// "--name value" options and "--flag" switches, plus positional arguments.
struct ParsedArgs {
    std::map<std::string, std::string> options;
    std::vector<std::string> flags;
    std::vector<std::string> positional;

    std::string option(const std::string& name, const std::string& fallback) const {
        const auto found = options.find(name);
        return found == options.end() ? fallback : found->second;
    }
    bool flag(const std::string& name) const {
        return std::find(flags.begin(), flags.end(), name) != flags.end();
    }
};

ParsedArgs parse(const Args& args, const std::vector<std::string>& with_value, const std::vector<std::string>& switches) {
    ParsedArgs parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (std::find(with_value.begin(), with_value.end(), arg) != with_value.end()) {
            if (i + 1 == args.size()) throw UsageError{"option " + arg + " needs a value"};
            parsed.options[arg] = args[++i];
        } else if (std::find(switches.begin(), switches.end(), arg) != switches.end()) {
            parsed.flags.push_back(arg);
        } else if (arg.size() > 1 && arg.starts_with("-")) {
            throw UsageError{"unknown option '" + arg + "'"};
        } else {
            parsed.positional.push_back(arg);
        }
    }
    return parsed;
}

int whole_number(const std::string& option, const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        throw UsageError{option + " needs a whole number, not '" + text + "'"};
    return value;
}

std::string connection_kind(const ParsedArgs& parsed) {
    const std::string via = parsed.option("--via", "usb");
    if (via != "usb" && via != "bluetooth") throw UsageError{"--via takes bluetooth or usb, not '" + via + "'"};
    return via;
}

int report(const tagforge::Error& error) {
    const std::string message = error.what();
    if (message.empty())
        std::fprintf(stderr, "%s\n", error.kind_name());
    else
        std::fprintf(stderr, "%s: %s\n", error.kind_name(), message.c_str());
    return 1;
}

int usage(const UsageError& error, const char* text) {
    std::fprintf(stderr, "tagforge-cli: %s\n%s", error.message.c_str(), text);
    return 2;
}

// ---------------------------------------------------------------------------------------

nlohmann::ordered_json optional_json(const std::optional<int>& value) {
    return value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json(nullptr);
}

nlohmann::ordered_json info_json(const tapelink::InfoValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* number = std::get_if<std::uint64_t>(&value)) return *number;
    return std::get<double>(value);
}

std::string info_text(const tapelink::InfoValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* number = std::get_if<std::uint64_t>(&value)) return std::to_string(*number);
    return tapelink::format_decimal(std::get<double>(value));
}

std::string optional_text(const std::optional<int>& value) { return value ? std::to_string(*value) : "-"; }

}  // namespace

int print_command(const Args& args) {
    std::string design_path, model, via, address;
    int density = 3, copies = 1;
    try {
        const ParsedArgs parsed = parse(args, {"--model", "--via", "--addr", "--density", "--copies"}, {});
        if (parsed.positional.size() != 1) throw UsageError{"print takes one design file"};
        if (!parsed.options.contains("--model")) throw UsageError{"print needs --model NAME"};
        design_path = parsed.positional[0];
        model = parsed.option("--model", "");
        via = connection_kind(parsed);
        address = parsed.option("--addr", "");
        density = whole_number("--density", parsed.option("--density", "3"));
        copies = std::max(1, whole_number("--copies", parsed.option("--copies", "1")));
    } catch (const UsageError& e) {
        return usage(e, PRINT_USAGE);
    }

    try {
        Design design = read_design_file(design_path);
        apply_preset_size(design);
        locate_fonts();
        const Image label = to_1bit(design.render().image);
        const tapelink::PreparedPrint prepared = tapelink::prepare_print(model, label, density, 90);

        tapelink::PrinterClient client(tapelink::open_transport(via, address));
        for (int i = 1; i <= copies; ++i) {
            std::fprintf(stderr, "Printing %d/%d…\n", i, copies);
            client.print_image(prepared.image, prepared.density, model);
        }
    } catch (const tagforge::Error& e) {
        return report(e);
    }
    std::fputs("Printed\n", stderr);
    return 0;
}

int info_command(const Args& args) {
    std::string via, address;
    bool as_json = false;
    try {
        const ParsedArgs parsed = parse(args, {"--via", "--addr"}, {"--json"});
        if (!parsed.positional.empty()) throw UsageError{"info takes no file"};
        via = connection_kind(parsed);
        address = parsed.option("--addr", "");
        as_json = parsed.flag("--json");
    } catch (const UsageError& e) {
        return usage(e, INFO_USAGE);
    }

    using tapelink::InfoEnum;
    try {
        tapelink::PrinterClient client(tapelink::open_transport(via, address));
        const std::vector<std::pair<const char*, int>> keys = {
            {"device_type", InfoEnum::DEVICETYPE},   {"software_version", InfoEnum::SOFTVERSION},
            {"hardware_version", InfoEnum::HARDVERSION}, {"serial", InfoEnum::DEVICESERIAL},
            {"battery", InfoEnum::BATTERY},
        };
        std::vector<std::pair<const char*, tapelink::InfoValue>> infos;
        for (const auto& [name, key] : keys) infos.emplace_back(name, client.get_info(key));
        const tapelink::Heartbeat beat = client.heartbeat();
        const std::optional<tapelink::RfidInfo> rfid = client.get_rfid();

        if (as_json) {
            nlohmann::ordered_json out;
            for (const auto& [name, value] : infos) out[name] = info_json(value);
            out["heartbeat"] = {{"closingstate", optional_json(beat.closingstate)},
                                {"powerlevel", optional_json(beat.powerlevel)},
                                {"paperstate", optional_json(beat.paperstate)},
                                {"rfidreadstate", optional_json(beat.rfidreadstate)}};
            if (rfid)
                out["rfid"] = {{"uuid", rfid->uuid},           {"barcode", rfid->barcode},
                               {"serial", rfid->serial},       {"used_len", rfid->used_len},
                               {"total_len", rfid->total_len}, {"remaining", rfid->total_len - rfid->used_len},
                               {"type", rfid->type}};
            else
                out["rfid"] = nullptr;
            std::printf("%s\n", out.dump(2).c_str());
            return 0;
        }

        const char* labels[] = {"Device type", "Software version", "Hardware version", "Serial", "Battery"};
        for (std::size_t i = 0; i < infos.size(); ++i)
            std::printf("%-18s%s\n", (std::string(labels[i]) + ":").c_str(), info_text(infos[i].second).c_str());
        std::printf("%-18sclosing %s, power %s, paper %s, RFID read %s\n", "Heartbeat:",
                    optional_text(beat.closingstate).c_str(), optional_text(beat.powerlevel).c_str(),
                    optional_text(beat.paperstate).c_str(), optional_text(beat.rfidreadstate).c_str());
        if (!rfid) {
            std::printf("%-18s%s\n", "Labels:", "no RFID tag read");
        } else {
            std::printf("%-18s%s\n", "Label UUID:", rfid->uuid.c_str());
            std::printf("%-18s%s\n", "Label barcode:", rfid->barcode.c_str());
            std::printf("%-18s%s\n", "Label serial:", rfid->serial.c_str());
            std::printf("%-18s%d\n", "Label type:", rfid->type);
            std::printf("%-18s%d of %d (%d used)\n", "Labels left:", rfid->total_len - rfid->used_len,
                        rfid->total_len, rfid->used_len);
        }
    } catch (const tagforge::Error& e) {
        return report(e);
    }
    return 0;
}

}  // namespace tagforge::cli
