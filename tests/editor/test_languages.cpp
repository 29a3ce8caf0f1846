// The window in each language: its texts, the translation files against the sources, numbers
// in the locale's form, the "language" setting, and labels that keep room for their texts.

#include <map>
#include <set>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include "editor_fixture.h"
#include "kind_controls.h"
#include "locale_time.h"
#include "preferences_dialog.h"
#include "printer_settings_dialog.h"
#include "status_lines.h"
#include "ui_language.h"

namespace tagforge::testing {
namespace {

// ---- Texts the window shows in each language

struct LanguageTexts {
    // Given to UiTranslation and also used as the ending of the test's name, so each code must be
    // unique in the table and made of characters that a test name allows.
    const char* code;
    // The menu texts keep their ampersand, which marks the shortcut letter, because the test
    // compares the action's raw text: "&Datei" matches and "Datei" does not.
    const char* file_menu;
    const char* edit_menu;
    const char* print;
    const char* label_size;
    const char* copies;
};

const LanguageTexts LANGUAGE_TEXTS[] = {
    {"en", "&File", "&Edit", "Print", "Label size", "Copies"},
    {"de", "&Datei", "&Bearbeiten", "Drucken", "Etikettengr\u00f6\u00dfe", "Kopien"},
    {"fr", "&Fichier", "&\u00c9dition", "Imprimer", "Taille de l'\u00e9tiquette", "Copies"},
    {"es", "&Archivo", "&Editar", "Imprimir", "Tama\u00f1o de etiqueta", "Copias"},
    {"nl", "&Bestand", "Be&werken", "Afdrukken", "Etiketformaat", "Exemplaren"},
};

class WindowLanguage : public EditorTest, public ::testing::WithParamInterface<LanguageTexts> {};

// findChildren searches the whole tree below the parent, hidden labels included, so a text is
// found however deep the panel nests it.
QStringList label_texts(const QWidget& parent) {
    QStringList texts;
    for (const QLabel* label : parent.findChildren<QLabel*>()) texts << label->text();
    return texts;
}

TEST_P(WindowLanguage, ShowsItsTexts) {
    const LanguageTexts& expected = GetParam();
    // Made before start(), because a widget's tr() call looks its text up at the moment the window
    // is built.
    const UiTranslation translation(expected.code);
    // English is not skipped, since the source texts are English already. The code is wrapped in
    // std::string because comparing two char pointers would compare addresses, not letters.
    if (std::string(expected.code) != "en" && !translation.has_own_texts())
        GTEST_SKIP() << "no translations for " << expected.code << " yet";
    LabelApp& app = start();
    const QList<QAction*> menus = app.menuBar()->actions();
    // An ASSERT rather than an EXPECT, because the next lines index the first two menus and must
    // not run on a shorter list.
    ASSERT_GE(menus.size(), 2);
    EXPECT_EQ(menus[0]->text(), QString::fromUtf8(expected.file_menu));
    EXPECT_EQ(menus[1]->text(), QString::fromUtf8(expected.edit_menu));
    EXPECT_EQ(app.print_btn()->text(), QString::fromUtf8(expected.print));
    EXPECT_EQ(app.size_box().title(), QString::fromUtf8(expected.label_size));
    // The label is looked for by its text among those of the panel, not by a pointer to it. A
    // failure prints the texts that were found instead.
    EXPECT_TRUE(label_texts(app.printer_panel()).contains(QString::fromUtf8(expected.copies)))
        << label_texts(app.printer_panel()).join(QStringLiteral(" | ")).toStdString();
}

// Names the runs by language code instead of by index, which gives for example
// EachLanguage/WindowLanguage.ShowsItsTexts/de.
INSTANTIATE_TEST_SUITE_P(EachLanguage, WindowLanguage, ::testing::ValuesIn(LANGUAGE_TEXTS),
                         [](const auto& info) { return std::string(info.param.code); });

// English reads exactly as it did before plural forms went through the translations.
TEST_F(EditorTest, EnglishPluralsReadAsOneAndMany) {
    // Without loaded plural forms Qt fills in %n but leaves the rest of the source text, giving "1
    // item(s)". These checks therefore show that the English forms are really in use.
    const UiTranslation translation("en");
    EXPECT_EQ(CanvasView::tr("%n item(s)", nullptr, 1), QStringLiteral("1 item"));
    EXPECT_EQ(CanvasView::tr("%n item(s)", nullptr, 2), QStringLiteral("2 items"));
    EXPECT_EQ(BatchController::tr("%n row(s)", nullptr, 1), QStringLiteral("1 row"));
    EXPECT_EQ(BatchController::tr("%n label(s)", nullptr, 30), QStringLiteral("30 labels"));
    // The system's language, whatever it is, falls back to the same English forms.
    const UiTranslation system("");
    // Compares the last five characters, so the way the number itself is written does not matter.
    // A text without plural forms would end in "em(s)" and fail.
    EXPECT_EQ(CanvasView::tr("%n item(s)", nullptr, 3).right(5), QStringLiteral("items"));
}

// ---- The translation files against the sources

struct Message {
    // The name of the context element the message stands in. Together with the source text it
    // forms the key by which messages are matched.
    std::string context;
    std::string source;
    // Set when the message has plural forms. It decides how read_ts reads the translation and
    // whether a form may leave out %n.
    bool numerus = false;
    bool unfinished = false;
    bool vanished = false;       // vanished or obsolete: no longer in the sources
    // A message without plural forms gets exactly one entry here, which is an empty string when
    // nothing has been translated.
    std::vector<std::string> translations;  // one, or one per plural form
};

struct TsFile {
    // Taken as written in the TS element, so it may carry a country as well, such as "de_DE".
    std::string language;
    std::vector<Message> messages;
};

// Reads the file in one pass and leans on the order of its elements: a context's name comes before
// its messages, and a source before its translation. A file that cannot be opened counts as a
// failure but does not end the function, so the caller still gets a TsFile.
TsFile read_ts(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    TsFile ts;
    std::string context;
    Message message;
    // atEnd() is also true after a parse error, so a malformed file ends the loop. The hasError()
    // check below then reports it.
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        const auto name = xml.name();
        if (name == QLatin1String("TS")) {
            ts.language = xml.attributes().value(QLatin1String("language")).toString().toStdString();
        } else if (name == QLatin1String("name")) {
            // Stays in force for the messages that follow, until the next context gives its own
            // name.
            context = xml.readElementText().toStdString();
        } else if (name == QLatin1String("message")) {
            // Built afresh for each message, so that neither flags nor translations are carried
            // over from the one before.
            message = Message{context, {}, xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes"), false,
                              false, {}};
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText().toStdString();
        } else if (name == QLatin1String("translation")) {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            message.unfinished = type == QLatin1String("unfinished");
            message.vanished = type == QLatin1String("vanished") || type == QLatin1String("obsolete");
            // The plural forms are child elements, and readNextStartElement() returns false at the
            // closing translation tag, which ends the loop there. Calling readElementText() on the
            // parent instead would raise an error at the first child.
            if (message.numerus) {
                while (xml.readNextStartElement()) message.translations.push_back(xml.readElementText().toStdString());
            } else {
                message.translations.push_back(xml.readElementText().toStdString());
            }
            // The message is complete once its translation is read. One without a translation
            // element would not be stored.
            ts.messages.push_back(message);
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return ts;
}

// The placeholders a text uses: %1…%99, and %n.
std::multiset<std::string> placeholders(const std::string& text) {
    // Also matches the %L1 form, which prints a number in the locale's style. The L is dropped
    // below, so a translation may use %L1 where the source has %1. Two digits are taken together,
    // so "%10" is one marker and not "%1" followed by a zero.
    static const QRegularExpression marker(QStringLiteral("%(?:L?[0-9]{1,2}|n)"));
    // A multiset also counts repeats: a text that uses %1 twice does not match one that uses it
    // once.
    std::multiset<std::string> found;
    auto it = marker.globalMatch(QString::fromStdString(text));
    while (it.hasNext()) found.insert(it.next().captured().remove(QLatin1Char('L')).toStdString());
    return found;
}

// What is wrong with the committed translations `committed` against `current`, the texts the
// sources hold now; with `require_finished`, every text must be translated.
std::vector<std::string> translation_problems(const TsFile& committed, const TsFile& current, bool require_finished) {
    using Key = std::pair<std::string, std::string>;
    // The key holds the context too, because the same source text can stand in two contexts and
    // need a translation in both.
    std::set<Key> in_sources;
    for (const Message& m : current.messages) in_sources.insert({m.context, m.source});
    std::set<Key> in_file;
    std::vector<std::string> problems;
    for (const Message& m : committed.messages) {
        const std::string where = m.context + " \"" + m.source + "\"";
        // Noted before any check, so that an entry with a fault of its own is not reported a
        // second time as missing.
        in_file.insert({m.context, m.source});
        // An entry is stale either by the file's own mark or because the fresh list lacks it,
        // which also covers a file that lupdate has not been run over. It gets this one report and
        // no further checks.
        if (m.vanished || !in_sources.count({m.context, m.source})) {
            problems.push_back("no longer in the sources: " + where);
            continue;
        }
        // An unfinished text is not looked at any further, so an empty string or a wrong
        // placeholder in it goes unreported whether or not require_finished is set.
        if (m.unfinished) {
            if (require_finished) problems.push_back("unfinished: " + where);
            continue;
        }
        // The plural forms are checked one by one, so a message can add several problems. For "%n
        // item(s)", "%n Elemente" passes because both sides give {%n}, and "ein Element" passes
        // because a plural form may have no marker. A form with %1 is reported.
        for (const std::string& translation : m.translations) {
            if (translation.empty()) {
                problems.push_back("empty: " + where);
            } else if (placeholders(translation) != placeholders(m.source) &&
                       !(m.numerus && placeholders(translation).empty())) {
                // A plural form may spell the number out ("one item"), but never uses other markers.
                problems.push_back("placeholders differ: " + where + " -> \"" + translation + "\"");
            }
        }
    }
    // The other direction: texts the sources hold and the file lacks. These come after the
    // problems found in the file, an order that ProblemsAreNamed relies on.
    for (const Message& m : current.messages) {
        if (!in_file.count({m.context, m.source})) problems.push_back("missing: " + m.context + " \"" + m.source + "\"");
    }
    return problems;
}

// Starts every line with a line break, so the list can follow straight after a colon. An empty
// list gives an empty string.
std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += "\n  " + line;
    return text;
}

// The texts the sources hold now, collected by lupdate as the build's lupdate target does.
TsFile collected_from_sources(const QString& dir, bool plurals_only) {
    // The two kinds of run write to different files, because lupdate merges into a file that
    // already exists. With a shared path the plural run would start from the full list.
    const QString path = dir + (plurals_only ? QStringLiteral("/plurals.ts") : QStringLiteral("/all.ts"));
    QStringList arguments{QStringLiteral("-extensions"), QStringLiteral("cpp,h"), QStringLiteral("-locations"),
                          QStringLiteral("none"), QStringLiteral("-silent")};
    if (plurals_only) arguments << QStringLiteral("-pluralonly");
    // The sources come as one string with semicolons between the paths, and lupdate wants them as
    // separate arguments.
    for (const QString& source : QStringLiteral(TAGFORGE_TRANSLATED_SOURCES).split(QLatin1Char(';'))) arguments << source;
    arguments << QStringLiteral("-ts") << path;
    QProcess lupdate;
    lupdate.start(QStringLiteral(TAGFORGE_LUPDATE), arguments);
    // Waits up to 120000 ms, two minutes, and is false as well if the program could not be
    // started.
    EXPECT_TRUE(lupdate.waitForFinished(120000));
    EXPECT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();
    return read_ts(path);
}

// The folder and file name are joined into one literal when compiling, and %1 is filled here: "de"
// gives tagforge_de.ts in that folder.
QString committed_ts(const char* code) {
    return QStringLiteral(TAGFORGE_TRANSLATIONS_DIR "/tagforge_%1.ts").arg(QLatin1String(code));
}

// One finished text is enough. From the first translated message on, the test below holds that
// language to having them all finished.
bool has_finished_text(const TsFile& ts) {
    for (const Message& m : ts.messages) {
        if (!m.unfinished && !m.vanished) return true;
    }
    return false;
}

TEST(TranslationFiles, HoldEverySourceTextAndNoOther) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const TsFile current = collected_from_sources(dir.path(), false);
    // Stops if lupdate collected nothing, since the comparison would then report each committed
    // text as gone and hide the real cause.
    ASSERT_FALSE(current.messages.empty());
    for (const char* code : {"de", "fr", "es", "nl"}) {
        SCOPED_TRACE(code);
        const TsFile committed = read_ts(committed_ts(code));
        // Two letters are compared, so a file marked "de_DE" passes as "de".
        EXPECT_EQ(committed.language.substr(0, 2), code);
        // A language nobody has translated yet is held only to the list of texts.
        const std::vector<std::string> problems = translation_problems(committed, current, has_finished_text(committed));
        EXPECT_TRUE(problems.empty()) << "tagforge_" << code << ".ts (run the tagforge_lupdate target):" << joined(problems);
    }
    // English holds the plural forms only, every one of them filled.
    const TsFile plurals = collected_from_sources(dir.path(), true);
    // Guards the English comparison in the same way: an empty plural list would make the whole of
    // the English file look stale.
    ASSERT_FALSE(plurals.messages.empty());
    const std::vector<std::string> problems = translation_problems(read_ts(committed_ts("en")), plurals, true);
    EXPECT_TRUE(problems.empty()) << "tagforge_en.ts:" << joined(problems);
}

// The check itself finds each kind of fault.
TEST(TranslationFiles, ProblemsAreNamed) {
    const TsFile current{"de", {{"C", "Save %1", false, false, false, {}}, {"C", "%n item(s)", true, false, false, {}},
                                {"C", "New", false, false, false, {}}, {"C", "Open", false, false, false, {}}}};
    // Checked in order: "Speichern" lacks %1, the plural entry is fine although "ein Element" has
    // no %n, "New" is unfinished and "Gone" is marked vanished. "Open" is left out, so it is
    // reported missing. That makes four problems, and three when unfinished texts are let through.
    const TsFile committed{"de",
                           {{"C", "Save %1", false, false, false, {"Speichern"}},
                            {"C", "%n item(s)", true, false, false, {"ein Element", "%n Elemente"}},
                            {"C", "New", false, true, false, {""}},
                            {"C", "Gone", false, false, true, {"Weg"}}}};
    const std::vector<std::string> problems = translation_problems(committed, current, true);
    const std::vector<std::string> expected = {
        "placeholders differ: C \"Save %1\" -> \"Speichern\"", "unfinished: C \"New\"",
        "no longer in the sources: C \"Gone\"", "missing: C \"Open\""};
    EXPECT_EQ(problems, expected);
    // Unfinished texts pass while a language is not yet held to them.
    EXPECT_EQ(translation_problems(committed, current, false).size(), 3u);
}

// ---- Numbers in the locale's form

TEST_F(EditorTest, GermanNumbersHaveADecimalComma) {
    const UiTranslation translation("de");
    // Written before start(), because the window reads its settings, with the design inside them,
    // as it starts.
    write_settings(R"({"design": {"preset": "Custom", "width_mm": 12, "length_mm": 40,
                       "items": [{"kind": "text", "text": "A", "x": 100, "y": 52, "size": 30}]}})");
    LabelApp& app = start();
    app.show();
    flush_render();
    // The item's size and place in millimetres, each with one decimal after a comma.
    EXPECT_TRUE(app.canvas_view().selection_description().contains(
        QRegularExpression(QStringLiteral(R"(\d+,\d \x{00d7} \d+,\d mm bei \d+,\d, \d+,\d mm)"))))
        << app.canvas_view().selection_description().toStdString();

    // A fraction shows and is typed with the comma; the design file keeps its JSON number.
    auto* spacing = qobject_cast<QDoubleSpinBox*>(app.properties().kind_controls()->control("line_spacing"));
    ASSERT_NE(spacing, nullptr);
    EXPECT_EQ(spacing->text(), QStringLiteral("1,00"));
    QLineEdit* spacing_line = spacing->findChild<QLineEdit*>();
    ASSERT_NE(spacing_line, nullptr);
    // Selects the "1,00" on show, so that the typed text replaces it instead of being added to it.
    spacing_line->selectAll();
    QTest::keyClicks(spacing_line, QStringLiteral("1,5"));
    // Return makes the spin box take over the typed text, which is what passes the value on to the
    // design.
    QTest::keyClick(spacing_line, Qt::Key_Return);
    ASSERT_FALSE(app.document().design().items.empty());
    // The default of 0.0 makes a missing key fail here like a wrong value.
    EXPECT_EQ(app.document().design().items[0].options.value("line_spacing", 0.0), 1.5);

    // A print offset of 1,25 mm is 10 dots.
    app.actions().printer_settings->trigger();
    PrinterSettingsDialog* settings = app.printing().printer_settings();
    ASSERT_NE(settings, nullptr);
    QLineEdit* across_line = settings->across_spin()->findChild<QLineEdit*>();
    ASSERT_NE(across_line, nullptr);
    across_line->selectAll();
    QTest::keyClicks(across_line, QStringLiteral("1,25"));
    // Parses the typed text straight away, without Return or a change of focus.
    settings->across_spin()->interpretText();
    EXPECT_DOUBLE_EQ(settings->across_spin()->value(), 1.25);
    // The field shows three decimals, so 1,25 reads as "1,250". Only the start is compared, which
    // leaves room for a unit after the number.
    EXPECT_TRUE(settings->across_spin()->text().startsWith(QStringLiteral("1,250")));
}

TEST_F(EditorTest, AutomaticLengthInTheSizeLineFollowsTheLocale) {
    const UiTranslation translation("de");
    // A label grows to its ink: a text far right makes a length that is not whole.
    write_settings(R"({"design": {"preset": "Custom", "width_mm": 12, "length_mm": 40,
                       "auto_length": {"margin_mm": 2.5, "min_mm": 10},
                       "items": [{"kind": "text", "text": "Tagforge", "x": 120, "y": 48, "size": 30}]}})");
    LabelApp& app = start();
    flush_render();
    const QString line = app.canvas_view().size_label()->text();
    // The width in pixels depends on the ink of the drawn text, so it is read from the line and
    // not fixed in the test. The height is fixed: 12 mm at 8 pixels per mm is 96.
    const QRegularExpressionMatch px = QRegularExpression(QStringLiteral(R"(^(\d+) x 96 px)")).match(line);
    ASSERT_TRUE(px.hasMatch()) << line.toStdString();
    // The expected length is worked out from that width: 320 gives "40", and 325 gives 40.625 and
    // so "40,6". The smallest remainder, 0.125, still rounds to 0.1, so a length that is not whole
    // does not show as ",0".
    const int w = px.captured(1).toInt();
    // Whole millimetres show without a fraction, others with one decimal after a comma.
    const QString length = w % 8 == 0 ? QString::number(w / 8) : QString::number(w / 8.0, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(','));
    EXPECT_TRUE(line.contains(QStringLiteral("(%1 x 12 mm, automatisch)").arg(length))) << line.toStdString();
}

// The date fields' default form is the chosen language's short date.
TEST_F(EditorTest, DateFieldsFollowTheLanguage) {
    // Fixes the time for the test. Day 15 cannot be read as a month, so a form with day and month
    // swapped would be noticed.
    set_label_clock([] { return LocalTime{2026, 12, 15, 9, 5, 0}; });
    const struct {
        const char* code;
        const char* date;
    } cases[] = {{"de", "15.12.26"}, {"nl", "15-12-2026"}, {"fr", "15/12/2026"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // Lives for one round of the loop, so a language's translation is gone before the next is
        // made. label_time_now() has to come after it to pick up that language's date form.
        const UiTranslation translation(c.code);
        const LabelTime time = label_time_now();
        EXPECT_EQ(format_local_time(time.at, time.date_form), c.date);
    }
    // The clock is shared by the whole process and must be put back for later tests. The checks
    // above are EXPECTs, so a failed one does not skip this line.
    set_label_clock({});
}

// ---- The "language" setting

TEST(LanguageSetting, ReadsKnownCodesAndIgnoresOthers) {
    struct Case {
        const char* settings;
        const char* code;
        bool noted;
    };
    // An empty or null value counts as not set and gives no note. An unknown code, one in capitals
    // or a value of another type also gives an empty code, but with a note.
    const Case cases[] = {
        {R"({})", "", false},           {R"({"language": ""})", "", false}, {R"({"language": null})", "", false},
        {R"({"language": "de"})", "de", false}, {R"({"language": "nl"})", "nl", false},
        {R"({"language": "xx"})", "", true},    {R"({"language": "DE"})", "", true}, {R"({"language": 7})", "", true},
        {R"({"language": ["de"]})", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        const LanguageSetting read = language_setting(ordered_json::parse(c.settings));
        EXPECT_EQ(read.code, c.code);
        EXPECT_EQ(read.note.has_value(), c.noted);
    }
}

TEST_F(EditorTest, LanguageChoiceIsStoredAndReadBack) {
    const std::string without_key = R"({"theme": "dark"})";
    write_settings(without_key);
    LabelApp& first = start();
    EXPECT_EQ(first.language(), "");
    first.show_preferences();
    PreferencesDialog* preferences = first.preferences_dialog();
    ASSERT_NE(preferences, nullptr);
    QComboBox* combo = preferences->language_combo();
    EXPECT_EQ(combo->currentText(), QStringLiteral("System default"));
    QStringList offered;
    for (int i = 0; i < combo->count(); ++i) offered << combo->itemText(i);
    // The system entry comes first, then the languages under their own names in alphabetical
    // order. The other checks rely on index 0 being the system entry.
    EXPECT_EQ(offered, (QStringList{QStringLiteral("System default"), QStringLiteral("Deutsch"), QStringLiteral("English"),
                                    QStringLiteral("Espa\u00f1ol"), QStringLiteral("Fran\u00e7ais"),
                                    QStringLiteral("Nederlands")}));
    const int deutsch = combo->findText(QStringLiteral("Deutsch"));
    combo->setCurrentIndex(deutsch);
    // setCurrentIndex() does not send activated(), which Qt keeps for a choice made by the user,
    // so the test sends it itself.
    emit combo->activated(deutsch);
    // Stored at once, as the last key.
    const ordered_json stored = ordered_json::parse(read_settings());
    EXPECT_EQ(stored.value("language", ""), "de");
    // ordered_json keeps keys in the order they were added, so the new key belongs after "theme"
    // and the rest of the file stays as it was.
    EXPECT_EQ(std::prev(stored.end()).key(), "language");
    // Ends the first window, so the second can learn the choice from the settings file alone. The
    // reference and pointers into the first window must not be used after this.
    app_.reset();

    LabelApp& second = start();
    EXPECT_EQ(second.language(), "de");
    second.show_preferences();
    EXPECT_EQ(second.preferences_dialog()->language_combo()->currentText(), QStringLiteral("Deutsch"));
    // Back to the system's language: the key goes again.
    QComboBox* again = second.preferences_dialog()->language_combo();
    again->setCurrentIndex(0);
    emit again->activated(0);
    EXPECT_FALSE(ordered_json::parse(read_settings()).contains("language"));
}

TEST_F(EditorTest, UnknownLanguageIsNotedAndKept) {
    write_settings(R"({"language": "klingon"})");
    LabelApp& app = start();
    EXPECT_EQ(app.language(), "");
    EXPECT_TRUE(app.status_label()->text().contains(QStringLiteral("klingon"))) << app.status_label()->text().toStdString();
    app.close();
    // Not the user's to lose: written back as found until a language is chosen.
    EXPECT_EQ(ordered_json::parse(read_settings()).value("language", ""), "klingon");
}

// Starting and closing must not add an empty "language" key when no language was chosen.
TEST_F(EditorTest, SettingsWithoutLanguageStayWithoutIt) {
    LabelApp& app = start();
    app.close();
    EXPECT_FALSE(ordered_json::parse(read_settings()).contains("language"));
}

// ---- Room for the texts

// Labels and buttons at the window's least size whose text is cut; a label that elides on
// purpose (its size policy ignores its hint) is left out.
QStringList cut_texts(QWidget& window) {
    QStringList cut;
    for (QLabel* label : window.findChildren<QLabel*>()) {
        // Hidden widgets have no settled size to judge. A wrapping label may be narrower than its
        // hint, as it breaks the text into more lines.
        if (!label->isVisible() || label->text().isEmpty() || label->wordWrap()) continue;
        if (label->sizePolicy().horizontalPolicy() == QSizePolicy::Ignored) continue;
        if (dynamic_cast<StatusLine*>(label) != nullptr) continue;  // elides by design
        // The size hint is the room the text needs: a label 90 pixels wide with a hint of 104 is
        // listed as cut.
        if (label->width() < label->sizeHint().width()) cut << label->text();
    }
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (!button->isVisible() || button->text().isEmpty()) continue;
        if (button->width() < button->sizeHint().width()) cut << button->text();
    }
    return cut;
}

class LanguageLayout : public EditorTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(LanguageLayout, NoTextIsCutAtTheLeastSize) {
    const UiTranslation translation(GetParam());
    // A language without texts would show the English ones, and the run would measure English
    // again under another name.
    if (std::string(GetParam()) != "en" && !translation.has_own_texts())
        GTEST_SKIP() << "no translations for " << GetParam() << " yet";
    LabelApp& app = start();
    app.show();
    // The window is shown first, because cut_texts passes over invisible widgets. The events are
    // then processed so that the layout has the new size before anything is measured.
    app.resize(app.minimumSize());
    QCoreApplication::processEvents();
    const QStringList cut = cut_texts(app);
    EXPECT_TRUE(cut.isEmpty()) << cut.join(QStringLiteral(" | ")).toStdString();
}

// The codes are listed here apart from LANGUAGE_TEXTS and from the loop over the translation
// files, so a new language has to be added in all three places.
INSTANTIATE_TEST_SUITE_P(EachLanguage, LanguageLayout, ::testing::Values("en", "de", "fr", "es", "nl"),
                         [](const auto& info) { return std::string(info.param); });

// Pictures of the window in German at its least size, light and dark.
TEST_F(EditorTest, GermanWindowShots) {
    const UiTranslation translation("de");
    for (const char* theme : {"light", "dark"}) {
        // The settings are put together as text, with the quotes around the theme's name in the
        // two raw strings: "dark" gives {"theme": "dark"}.
        write_settings(std::string(R"({"theme": ")") + theme + R"("})");
        LabelApp& app = start();
        app.show();
        app.resize(app.minimumSize());
        flush_render();
        save_shot(app, (std::string("german_least_size_") + theme + ".png").c_str());
        // The window must go before the next round, which writes the other theme for a new window
        // to read at its start.
        app_.reset();
    }
}

}  // namespace
}  // namespace tagforge::testing
