// tagforge-cli print and info: the editor's print path and a printer's self-description,
// from the command line.

#include <algorithm>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <exception>
#include <future>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include <pthread.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "advice.h"
#include "batch.h"
#include "batch_data.h"
#include "commands.h"
#include "connect.h"
#include "errors.h"
#include "fonts.h"
#include "interrupt.h"
#include "image.h"
#include "label_dots.h"
#include "model.h"
#include "models.h"
#include "printer.h"
#include "render_context.h"
#include "row_selection.h"
#include "session.h"

namespace tagforge::cli {
namespace {

constexpr const char* PRINT_USAGE =
    "usage: tagforge-cli print DESIGN.json --model NAME [--via bluetooth|usb] [--addr ADDR]\n"
    "                          [--density N] [--copies N] [--media gaps|marks|continuous]\n"
    "                          [--offset ACROSS,ALONG]\n"
    "                          [--csv DATA.csv | --serial START:STEP:COUNT] [--rows 2-5,9]\n"
    "                          [--now YYYY-MM-DDTHH:MM[:SS]]\n";
constexpr const char* INFO_USAGE = "usage: tagforge-cli info [--via bluetooth|usb] [--addr ADDR] [--json]\n";

struct UsageError {
    std::string message;
};

// "--name value" (or "--name=value") options and "--flag" switches, plus positional
// arguments.
struct ParsedArgs {
    std::map<std::string, std::string> options;
    std::vector<std::string> flags;
    std::vector<std::string> positional;

    std::string option(const std::string& name, const std::string& fallback) const {
        const auto found = options.find(name);
        return found == options.end() ? fallback : found->second;
    }
    std::optional<std::string> given(const std::string& name) const {
        const auto found = options.find(name);
        return found == options.end() ? std::nullopt : std::optional<std::string>(found->second);
    }
    bool flag(const std::string& name) const {
        return std::find(flags.begin(), flags.end(), name) != flags.end();
    }
};

ParsedArgs parse(const Args& args, const std::vector<std::string>& with_value, const std::vector<std::string>& switches) {
    ParsedArgs parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        const std::optional<std::string> inline_value = take_inline_value(arg);
        if (std::find(with_value.begin(), with_value.end(), arg) != with_value.end()) {
            if (parsed.options.contains(arg)) throw UsageError{"option " + arg + " is given twice"};
            if (!inline_value && i + 1 == args.size()) throw UsageError{"option " + arg + " needs a value"};
            parsed.options[arg] = inline_value ? *inline_value : args[++i];
        } else if (inline_value) {
            throw UsageError{"unknown option '" + args[i] + "'"};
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

// The model named on the command line; a name not in the table is a usage error, with the
// names to choose from.
tapelink::PrinterModel printer_model(const std::string& name) {
    try {
        return tapelink::get_model(name);
    } catch (const tagforge::InvalidValueError& e) {
        throw UsageError{std::string("--model: ") + e.what() + "\n" + tapelink::advice_for(e)};
    }
}

std::string connection_kind(const ParsedArgs& parsed) {
    const std::string via = parsed.option("--via", "usb");
    if (via != "usb" && via != "bluetooth") throw UsageError{"--via takes bluetooth or usb, not '" + via + "'"};
    return via;
}

// The error as "{kind}: {text}", and a line of advice below it when there is one.
int report(const tagforge::Error& error) {
    const std::string message = error.what();
    if (message.empty())
        std::fprintf(stderr, "%s\n", error.kind_name());
    else
        std::fprintf(stderr, "%s: %s\n", error.kind_name(), message.c_str());
    const std::string advice = tapelink::advice_for(error);
    if (!advice.empty()) std::fprintf(stderr, "%s\n", advice.c_str());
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

// ---------------------------------------------------------------------------------------
// Printing with a progress display and Ctrl+C.

// Shows where the job is on standard error: one bar for the whole job (every copy of every
// label) redrawn on a terminal, else one line per label ("Printing 1/2…"). Called on the
// session's worker thread.
class ProgressDisplay {
public:
    void show(const tapelink::PrintProgress& p) {
        const long long label = p.label(), labels = p.labels();
        if (!bar_.on_terminal()) {
            if (p.rows_sent == 0) std::fprintf(stderr, "Printing %lld/%lld…\n", label, labels);
            return;
        }
        bar_.draw("Printing " + std::to_string(label) + "/" + std::to_string(labels),
                  static_cast<int>(100 * p.fraction_done()));
    }
    // Ends the bar's line before the outcome is written.
    void finish() { bar_.finish(); }

private:
    ProgressBar bar_;
};

// Prints the batch through a session and waits for it; Ctrl+C meanwhile cancels it.
tapelink::PrintResult print_interruptibly(tapelink::PrinterSession::Connector connect, tapelink::PrintBatch batch) {
    // Declared before the session, so they outlive its worker thread.
    ProgressDisplay display;
    std::promise<tapelink::PrintResult> outcome;
    std::future<tapelink::PrintResult> done = outcome.get_future();

    // The worker thread starts with Ctrl+C blocked, so the signal always lands here and
    // never interrupts the worker's own system calls.
    sigset_t interrupt_only;
    sigemptyset(&interrupt_only);
    sigaddset(&interrupt_only, SIGINT);
    pthread_sigmask(SIG_BLOCK, &interrupt_only, nullptr);
    tapelink::PrinterSession session(std::move(connect));
    pthread_sigmask(SIG_UNBLOCK, &interrupt_only, nullptr);

    const InterruptScope interrupt;

    session.print(std::move(batch), {.progress = [&](const tapelink::PrintProgress& p) { display.show(p); },
                                     .done = [&](const tapelink::PrintResult& r) { outcome.set_value(r); }});
    bool cancel_sent = false;
    while (done.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready) {
        if (interrupt_requested() && !cancel_sent) {
            session.cancel();
            cancel_sent = true;
        }
    }
    tapelink::PrintResult result = done.get();
    display.finish();
    return result;
}

// ---------------------------------------------------------------------------------------
// The pages of a print job.

// Turns the label for the print head, checks its width and centres stock wider than the
// head on it; the density the model allows becomes the batch's, so the model's warning is
// given once, not once per label. The print offset moves the content on the page; ink it
// moves past an edge is said once. What centring cut off ink is returned, else "".
bool offset_cut_said = false;  // once per run

std::string add_page(const Image& label, tapelink::PrintBatch& batch, const tapelink::PrintOffset& offset) {
    tapelink::PreparedPrint prepared =
        tapelink::prepare_print(*batch.model, label, batch.density, tapelink::PRINT_TURN_DEGREES, offset);
    if (prepared.ink_cut && !std::exchange(offset_cut_said, true))
        std::fputs("Warning: the print offset moves ink past the label's edge; it is cut\n", stderr);
    batch.density = prepared.density;
    batch.pages.push_back(std::move(prepared.image));
    return prepared.ink_cut_warning;
}

// "--offset ACROSS,ALONG" in dots, each within the range an offset may have.
tapelink::PrintOffset offset_option(const std::string& text) {
    const auto comma = text.find(',');
    const auto part = [&](std::size_t from, std::size_t to) {
        int value = 0;
        const auto [end, error] = std::from_chars(text.data() + from, text.data() + to, value);
        if (from == to || error != std::errc() || end != text.data() + to)
            throw UsageError{"--offset needs ACROSS,ALONG in dots (like 2,-1), not '" + text + "'"};
        return value;
    };
    if (comma == std::string::npos)
        throw UsageError{"--offset needs ACROSS,ALONG in dots (like 2,-1), not '" + text + "'"};
    const tapelink::PrintOffset offset{part(0, comma), part(comma + 1, text.size())};
    if (!tapelink::offset_in_range(offset))
        throw UsageError{"--offset: each part must lie from -" + std::to_string(tapelink::MAX_OFFSET_DOTS) + " to " +
                         std::to_string(tapelink::MAX_OFFSET_DOTS) + " dots (4 mm), not '" + text + "'"};
    return offset;
}

// The design as the one page of the job; false when it cannot be printed (said on stderr).
bool prepare_design(const Design& design, const LabelTime& time, tapelink::PrintBatch& batch,
                    const tapelink::PrintOffset& offset) {
    for (const std::string& warning : date_field_warnings(design)) std::fprintf(stderr, "Warning: %s\n", warning.c_str());
    try {
        const std::string cut = add_page(label_dots(design, DotsFor::output, time).dots, batch, offset);
        if (!cut.empty()) std::fprintf(stderr, "Warning: %s\n", cut.c_str());
    } catch (const PlaceholderError& refused) {
        report_placeholders(refused, "");
        return false;
    }
    return true;
}

// One page per chosen row, all drawn before anything is printed so that a row that cannot
// be drawn stops the batch before the first label. False when a row cannot be printed
// (said on stderr, naming the row).
bool prepare_rows(Design design, const BatchData& data, const LabelTime& time, tapelink::PrintBatch& batch,
                  const tapelink::PrintOffset& offset) {
    const BatchRenderer renderer(std::move(design), data.data);
    for (const std::string& warning : renderer.warnings()) std::fprintf(stderr, "Warning: %s\n", warning.c_str());
    RenderContext context;  // one for the whole batch: fonts and caches are shared by its rows
    batch.pages.reserve(data.rows.size());
    bool ink_cut_said = false;  // once per batch: every row is likely cut alike
    for (const std::size_t row : data.rows) {
        const std::string prefix = "Row " + std::to_string(row + 1) + ": ";
        LabelDots label;
        try {
            label = row_label_dots(renderer, row, DotsFor::output, context, time);
        } catch (const PlaceholderError& refused) {
            report_placeholders(refused, prefix);
            return false;
        } catch (const tagforge::Error& e) {
            std::fputs(prefix.c_str(), stderr);
            report(e);
            return false;
        }
        // The model and the label's width are the same for every row: their errors are not the row's.
        const std::string cut = add_page(label.dots, batch, offset);
        if (!cut.empty() && !ink_cut_said) {
            std::fprintf(stderr, "Warning: %s%s\n", prefix.c_str(), cut.c_str());
            ink_cut_said = true;
        }
    }
    return true;
}

// A field that no data fills would print with its braces, which a label almost never means:
// each is named on stderr, and true is returned.
bool refuse_unfilled_fields(const Design& design, const std::optional<BatchData>& data) {
    const std::vector<std::string> names =
        data ? BatchRenderer(design, data->data).unknown_fields() : unfilled_fields(design);
    for (const std::string& name : names) {
        if (!data)
            std::fprintf(stderr,
                         "tagforge-cli print: field {%s} has no data to fill it"
                         " (give --csv or --serial, or attach data to the design)\n",
                         name.c_str());
        else if (name.starts_with("#"))
            std::fprintf(stderr, "tagforge-cli print: field {%s} is neither a column nor a running number\n",
                         name.c_str());
        else
            std::fprintf(stderr, "tagforge-cli print: field {%s} names no column of the data\n", name.c_str());
    }
    return !names.empty();
}

// After a job of more than one label stopped early: how many of its labels (every copy of
// every page) the printer completed, "Printed 4 of 30".
void report_count(const tapelink::PrintResult& result) {
    if (result.labels_in_job > 1)
        std::fprintf(stderr, "Printed %lld of %lld\n", static_cast<long long>(result.labels_printed),
                     static_cast<long long>(result.labels_in_job));
}

// After a batch stopped early: which row failed (when one did), which rows were printed
// and which are left, in the form --rows takes so the rest can be printed again.
void report_rows(const tapelink::PrintResult& result, const BatchData& data, int copies, bool failed) {
    std::fprintf(stderr, "%s\n", batch_stop_text(data.rows, result.labels_printed, copies, failed).c_str());
}

}  // namespace

int print_command(const Args& args) {
    std::string design_path, via, address;
    std::optional<tapelink::PrinterModel> model;
    std::optional<int> density;  // the model's default when not given
    int copies = 1;
    tapelink::Media media = tapelink::Media::gaps;
    tapelink::PrintOffset offset;
    BatchArguments batch_arguments;
    LabelTime time;  // what the date fields show
    try {
        const ParsedArgs parsed = parse(args,
                                        {"--model", "--via", "--addr", "--density", "--copies", "--csv", "--serial",
                                         "--rows", "--media", "--offset", "--now"},
                                        {});
        if (parsed.positional.size() != 1) throw UsageError{"print takes one design file"};
        if (!parsed.options.contains("--model")) throw UsageError{"print needs --model NAME"};
        design_path = parsed.positional[0];
        model = printer_model(parsed.option("--model", ""));
        via = connection_kind(parsed);
        address = parsed.option("--addr", "");
        if (const auto given = parsed.given("--density")) {
            density = whole_number("--density", *given);
            // Above the model's maximum is lowered (with a warning); below its least the
            // printer would refuse it after the connection is open.
            if (*density < model->min_density)
                throw UsageError{"--density: at least " + std::to_string(model->min_density) + ", not '" + *given + "'"};
        }
        copies = whole_number("--copies", parsed.option("--copies", "1"));
        if (copies < 1) throw UsageError{"--copies: at least 1 copy of each label, not '" + parsed.option("--copies", "") + "'"};
        if (copies > tapelink::MAX_COPIES)
            throw UsageError{"--copies: at most " + std::to_string(tapelink::MAX_COPIES) + " copies of each label"};
        if (const auto given = parsed.given("--media")) {
            const auto named = tapelink::media_from_name(*given);
            if (!named) throw UsageError{"--media takes gaps, marks or continuous, not '" + *given + "'"};
            media = *named;
        }
        if (const auto given = parsed.given("--offset")) offset = offset_option(*given);
        batch_arguments = {.csv = parsed.given("--csv"), .serial = parsed.given("--serial"), .rows = parsed.given("--rows")};
        const std::optional<std::string> now = parsed.given("--now");
        const std::optional<LabelTime> job = job_time(now);
        if (!job) throw UsageError{now_option_error(*now)};
        time = *job;
    } catch (const UsageError& e) {
        return usage(e, PRINT_USAGE);
    }

    try {
        Design design = read_design_file(design_path);
        apply_preset_size(design);
        // The data (given, or named by the design) is read before the printer is touched.
        std::optional<BatchData> data;
        try {
            data = load_batch_data(batch_arguments, design.data, design_path);
        } catch (const BatchDataError& e) {
            std::fprintf(stderr, "tagforge-cli print: %s\n", e.what());
            return 2;
        }
        if (refuse_unfilled_fields(design, data)) return 2;
        locate_fonts();

        tapelink::PrintBatch batch;
        batch.model = *model;
        batch.density = density.value_or(model->default_density);
        batch.copies = copies;
        batch.media = media;
        const bool prepared = data ? prepare_rows(std::move(design), *data, time, batch, offset)
                                   : prepare_design(design, time, batch, offset);
        if (!prepared) return 1;

        const tapelink::PrintResult result = print_interruptibly(tapelink::PrinterSession::connector(via, address),
                                                                 std::move(batch));
        if (result.outcome == tapelink::PrintResult::Outcome::Cancelled) {
            std::fputs("Print cancelled\n", stderr);
            report_count(result);
            if (data) report_rows(result, *data, copies, false);
            return CANCELLED_STATUS;
        }
        if (result.error) {
            try {
                std::rethrow_exception(result.error);
            } catch (const tagforge::Error& e) {
                report(e);
            } catch (const std::exception& e) {
                std::fprintf(stderr, "tagforge-cli: %s\n", e.what());
            }
            report_count(result);
            if (data) report_rows(result, *data, copies, true);
            return 1;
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
