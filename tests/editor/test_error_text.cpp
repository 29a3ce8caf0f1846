// The error box's texts: the library's English sentence when no translation is loaded, and
// the sentence translated part by part, with its arguments, when one is.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTranslator>

#include "advice.h"
#include "csv_reader.h"
#include "error_text.h"
#include "errors.h"
#include "fake_printer.h"
#include "model.h"
#include "models.h"
#include "picture_item.h"
#include "printer.h"
#include "row_selection.h"
#include "transport.h"

namespace {

using tapelink::testing::FakePrinter;

// What the libraries throw for a few things users meet.
std::exception_ptr caught(const std::function<void()>& failing) {
    // The callable runs at once, so lambdas may capture locals of the calling function by
    // reference; whatever it throws outlives them as an exception_ptr.
    try {
        failing();
    } catch (...) {
        return std::current_exception();
    }
    // ADD_FAILURE records the failure without returning, which suits a function that has a value
    // to return. The caller then gets a null pointer and has to check it before rethrowing,
    // because std::rethrow_exception on null is undefined.
    ADD_FAILURE() << "nothing was thrown";
    return {};
}

// A design file whose barcode has a module of 0.
std::string design_with_bad_module() {
    // The design is serialised first and one value is changed afterwards, so the other keys stay
    // as the library writes them and the module is what the reader objects to.
    tagforge::Design design;
    design.items.push_back(tagforge::Item::of_kind("barcode", "12345", 10, 10));
    nlohmann::ordered_json dict = design.to_dict();
    dict["items"][0]["module"] = 0;
    return dict.dump();
}

// Gives an error built from two templates: "Item %1: %2" on the outside, with the message about
// the module as its second argument.
std::exception_ptr bad_design() {
    return caught([] { tagforge::design_from_text(design_with_bad_module()); });
}

// The printer answers GET_INFO with a rejection, so get_info throws. The client is declared after
// the printer and therefore destroyed first, while the printer still exists.
std::exception_ptr rejected_request() {
    FakePrinter::Behaviour behaviour = FakePrinter::default_behaviour();
    behaviour.answers[tapelink::RequestCodeEnum::GET_INFO] = FakePrinter::Answer::Reject;
    FakePrinter printer(behaviour);
    tapelink::PrinterClient client(printer.connect_in_memory());
    return caught([&client] { client.get_info(tapelink::InfoEnum::DENSITY); });
}

std::exception_ptr unknown_model() {
    return caught([] { tapelink::get_model("x9"); });
}

// Answers a few templates in German and nothing else, as a half-filled .ts file would.
class GermanTranslator : public QTranslator {
public:
    // A null QString means "no translation here", and QCoreApplication::translate then falls back
    // to the source text. An empty but non-null string would count as a translation and blank the
    // message.
    QString translate(const char* context, const char* source, const char* /*disambiguation*/,
                      int /*n*/) const override {
        // Keyed by context and source together, as in a .ts file. The "Line" entry names %3 before
        // %2 on purpose, so a test can tell arguments placed by number from arguments placed in
        // order.
        static const std::map<std::pair<std::string, std::string>, QString> german = {
            {{"tagforge::Error", "Invalid value"}, QStringLiteral("Ungültiger Wert")},
            {{"tagforge::Error", "Printer error"}, QStringLiteral("Druckerfehler")},
            {{"tagforge::Error", "Item %1: %2"}, QStringLiteral("Element %1: %2")},
            {{"tagforge::Error", "\"%1\" must be a whole number from %2 to %3, not %4"},
             QStringLiteral("„%1“ muss eine ganze Zahl von %2 bis %3 sein, nicht %4")},
            {{"tagforge::Error", "Line %1: %2 values, but the header names %3 columns"},
             QStringLiteral("Zeile %1: Der Kopf nennt %3 Spalten, aber es sind %2 Werte")},
            {{"tagforge::Error", "Printer rejected request %1"}, QStringLiteral("Der Drucker lehnte Anfrage %1 ab")},
            {{"tagforge::Error", "Unknown printer model: %1"}, QStringLiteral("Unbekanntes Druckermodell: %1")},
            {{"tagforge::Advice", "Check the label roll and the lid, then print again."},
             QStringLiteral("Prüfen Sie Etikettenrolle und Deckel und drucken Sie erneut.")},
            {{"tagforge::Advice", "Choose one of %1."}, QStringLiteral("Wählen Sie eines von: %1.")},
        };
        const auto found = german.find({context, source});
        return found == german.end() ? QString() : found->second;
    }
    // QTranslator calls itself empty until a file is loaded. This one has its texts in code, so it
    // must say otherwise for installTranslator to report success and send the LanguageChange
    // event.
    bool isEmpty() const override { return false; }
};

// Keeps German installed for the lifetime of one object, so later tests in the same process see
// English again even if an assertion leaves the test early. Qt holds the address of translator_,
// which is why copying is ruled out.
class GermanLoaded {
public:
    GermanLoaded() { QCoreApplication::installTranslator(&translator_); }
    ~GermanLoaded() { QCoreApplication::removeTranslator(&translator_); }
    GermanLoaded(const GermanLoaded&) = delete;
    GermanLoaded& operator=(const GermanLoaded&) = delete;

private:
    GermanTranslator translator_;
};

TEST(ErrorTextEnglish, IsTheLibrarysOwnTextAndAdvice) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string csv_path = dir.filePath(QStringLiteral("rows.csv")).toStdString();
    std::ofstream(csv_path) << "name,code\nA,1\nB,2,3\n";

    // The errors are thrown while this list is built; the loop only examines them. In the CSV file
    // the third line has three values under a header of two columns, and "3-1" is a range that
    // runs backwards.
    const std::vector<std::pair<std::string, std::exception_ptr>> cases = {
        {"design file", bad_design()},
        {"CSV file", caught([&csv_path] { tagforge::read_csv_file(csv_path); })},
        {"row selection", caught([] { tagforge::RowSelection::parse("3-1"); })},
        {"picture", caught([] { tagforge::embed_picture("GIF89a", 100, 100); })},
        {"missing picture file", caught([&dir] {
             tagforge::embed_picture_file(dir.filePath(QStringLiteral("none.png")).toStdString(), 100, 100);
         })},
        {"rejected request", rejected_request()},
        {"unknown model", unknown_model()},
        {"serial port", caught([&dir] {
             tapelink::SerialTransport(dir.filePath(QStringLiteral("ttyNone")).toStdString());
         })},
    };
    for (const auto& [name, error] : cases) {
        SCOPED_TRACE(name);
        // Guards the rethrow below, since caught returns null when nothing was thrown.
        ASSERT_TRUE(error);
        try {
            std::rethrow_exception(error);
        } catch (const tagforge::Error& e) {
            // The template really was kept; the English window text is what the CLI prints.
            EXPECT_FALSE(e.message().is_plain());
            const tagforge::ErrorText text = tagforge::describe_error_with_advice(error);
            EXPECT_EQ(text.title, e.kind_name());
            EXPECT_EQ(text.message, tapelink::message_with_advice(e));
            // Without advice the window's message equals what(), so the advice is added by the
            // other function alone.
            EXPECT_EQ(tagforge::describe_error(error).message, e.what());
        }
    }
}

TEST(ErrorTextTranslated, FillsTheTranslatedTemplateWithItsArguments) {
    // The object needs a name: an unnamed temporary would be destroyed at the end of this
    // statement and take the translation with it.
    const GermanLoaded german;
    const tagforge::ErrorText text = tagforge::describe_error_with_advice(rejected_request());
    EXPECT_EQ(text.title, "Druckerfehler");
    // The code 0x40 fills %1 of the first template, and the advice, translated on its own, follows
    // after a line break.
    EXPECT_EQ(text.message,
              "Der Drucker lehnte Anfrage 0x40 ab\nPrüfen Sie Etikettenrolle und Deckel und drucken Sie erneut.");
}

TEST(ErrorTextTranslated, AWrappedErrorIsTranslatedPartByPart) {
    const GermanLoaded german;
    const tagforge::ErrorText design = tagforge::describe_error_with_advice(bad_design());
    EXPECT_EQ(design.title, "Ungültiger Wert");
    // The inner template gets module, 1, 100 and 0 for %1 to %4. Its German result then becomes %2
    // of "Element %1: %2", with 1 for the first item.
    EXPECT_EQ(design.message, "Element 1: „module“ muss eine ganze Zahl von 1 bis 100 sein, nicht 0");

    // An outer template with no translation yet still carries the translated inner one,
    // and the arguments land where the translation puts them.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string csv_path = dir.filePath(QStringLiteral("rows.csv")).toStdString();
    std::ofstream(csv_path) << "name,code\nA,1\nB,2,3\n";
    const tagforge::ErrorText csv =
        tagforge::describe_error(caught([&csv_path] { tagforge::read_csv_file(csv_path); }));
    EXPECT_EQ(csv.message, csv_path + ": Zeile 3: Der Kopf nennt 2 Spalten, aber es sind 3 Werte");
}

TEST(ErrorTextTranslated, AdviceWithAnArgumentIsTranslated) {
    // Taken before German is loaded, so that the list of models can be cut out of the English
    // sentence instead of being repeated here.
    const std::string english_advice = tapelink::advice_for(unknown_model());
    ASSERT_TRUE(english_advice.starts_with("Choose one of ")) << english_advice;
    // The prefix is 14 characters long and the closing full stop is one more, hence 15. "Choose
    // one of a, b." has 19 characters, so 4 are taken from position 14: "a, b". The assertion
    // above also keeps substr from starting past the end.
    const std::string models = english_advice.substr(14, english_advice.size() - 15);

    const GermanLoaded german;
    const tagforge::ErrorText text = tagforge::describe_error_with_advice(unknown_model());
    EXPECT_EQ(text.message, "Unbekanntes Druckermodell: 'x9'\nWählen Sie eines von: " + models + ".");
}

TEST(ErrorTextTranslated, TextsWithoutTemplateShowAsTheyAre) {
    const GermanLoaded german;
    // The text resembles the "Item %1: %2" template but was given as a finished string, so its %2
    // has to survive. The title comes from the kind of error and is translated all the same.
    const tagforge::ErrorText text =
        tagforge::describe_error_with_advice(std::make_exception_ptr(tagforge::InvalidValueError("Item 1: %2 as is")));
    EXPECT_EQ(text.title, "Ungültiger Wert");
    EXPECT_EQ(text.message, "Item 1: %2 as is");
}

}  // namespace
