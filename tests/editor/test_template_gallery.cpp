// New…'s template gallery and Save as Template…: a template opens as a new, unsaved design;
// the user's own are saved, listed, renamed and deleted; pictures of the gallery in both themes.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <QTreeWidget>

#include "dialogs.h"
#include "editor_fixture.h"
#include "label_templates.h"
#include "template_gallery.h"
#include "theme.h"

namespace tagforge::testing {
namespace {

namespace fs = std::filesystem;

// Runs the template gallery and Save as Template with every dialog answered from a script. A test
// pushes its answers into script_ before the call that asks for them, then reads the recorded
// requests to see what was asked. Templates pass through files below the test's home directory, so
// find_template() and a gallery made afterwards both see what was saved. script_ has to be
// declared before override_, which is built from it.
class TemplateGalleryTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        // The user's templates go to this test's home directory.
        saved_data_home_ = qgetenv("XDG_DATA_HOME");
        // Without the variable, templates go to .local/share below the home directory, the path
        // that the saving test expects.
        qunsetenv("XDG_DATA_HOME");
    }
    void TearDown() override {
        // A null array means that the variable was not set before the test, so it is left unset
        // and not set to an empty value.
        if (!saved_data_home_.isNull()) qputenv("XDG_DATA_HOME", saved_data_home_);
        EditorTest::TearDown();
    }

    ScriptedDialogs script_;
    DialogsOverride override_{script_};
    QByteArray saved_data_home_;
};

// An unknown name gives an empty path instead of an exception, so callers check for that before
// they use it.
QString template_path(const char* name) {
    return QString::fromStdString(find_template(name).value_or(LabelTemplate{}).path);
}

TEST_F(TemplateGalleryTest, NewOpensAChosenTemplateAsAnUnsavedDesign) {
    LabelApp& app = start();
    const QString food = template_path("Food label");
    ASSERT_FALSE(food.isEmpty());

    // With unsaved changes New's question comes first; Cancel shows no gallery.
    app.add_text("unsaved");
    script_.save_choices.push_back(SaveChoice::Cancel);
    app.new_design();
    EXPECT_EQ(script_.galleries_shown, 0);
    // The added text is the second item; the first one still being there shows that Cancel kept
    // the design.
    EXPECT_EQ(app.design().items[0].text, HELLO);

    // Two answers are needed in turn: Discard for the unsaved text, then the pick in the gallery.
    script_.save_choices.push_back(SaveChoice::Discard);
    script_.template_picks.push_back(food);
    app.new_design();
    EXPECT_EQ(script_.galleries_shown, 1);
    EXPECT_EQ(app.design(), read_template(*find_template("Food label")));
    EXPECT_EQ(app.document().file_path(), QString()) << "the design belongs to no file";
    EXPECT_EQ(app.windowTitle(), QStringLiteral("Tagforge Designer"));
    EXPECT_EQ(app.size_box().width_mm().text(), "30");
    EXPECT_EQ(app.size_box().length_mm().text(), "50");
    // The template's file stays as it was: Save asks for a name.
    script_.file_answers.push_back(QString::fromStdString((fs::path(home_.path().toStdString()) / "soup.json").string()));
    app.save_design();
    ASSERT_EQ(script_.file_requests.size(), 1u);
    EXPECT_EQ(script_.file_requests[0].title, "Save label design");
    EXPECT_EQ(app.document().file_path().endsWith("soup.json"), true);

    // A cancelled gallery changes nothing.
    const Design before = app.design();
    script_.answers.push_back(true);
    // An empty pick stands for a gallery closed without a choice.
    script_.template_picks.push_back(std::nullopt);
    app.new_design();
    EXPECT_EQ(app.design(), before);
}

TEST_F(TemplateGalleryTest, SavedTemplateIsListedUnderMyTemplatesAndOpensFromTheGallery) {
    LabelApp& app = start();
    app.add_text("Pantry {@date}");
    script_.texts.push_back(QStringLiteral("Pantry"));
    app.save_as_template();
    EXPECT_EQ(app.status().get(), "Saved template Pantry");
    const std::optional<LabelTemplate> saved = find_template("Pantry");
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->user);
    EXPECT_EQ(fs::path(saved->path), fs::path(home_.path().toStdString()) / ".local/share/tagforge/templates/Pantry.json");
    // The template must read back equal to the open design, with the text "{@date}" as it stands
    // there.
    EXPECT_EQ(read_template(*saved), app.design());

    // Saving over it asks first.
    script_.texts.push_back(QStringLiteral("Pantry"));
    app.save_as_template();
    // back() on an empty vector is undefined, so the test stops here if no question was shown.
    ASSERT_FALSE(script_.shown.empty());
    EXPECT_EQ(script_.shown.back().text, "Replace the template \"Pantry\"?");
    // A name that cannot be one is refused.
    script_.texts.push_back(QStringLiteral("a/b"));
    // The name becomes the file's name, as in Pantry.json, so a slash would point into another
    // directory.
    app.save_as_template();
    EXPECT_EQ(script_.shown.back().title, "Cannot save template");

    TemplateGallery gallery(&app);
    QTreeWidget* list = gallery.list();
    // There must be room for Blank, at least one width group and "My templates"; otherwise widths
    // would be empty and front() below undefined.
    ASSERT_GT(list->topLevelItemCount(), 2);
    EXPECT_TRUE(list->topLevelItem(0)->text(0).startsWith("Blank"));
    EXPECT_EQ(list->currentItem(), list->topLevelItem(0)) << "Blank is offered first";
    // Built-in templates by tape width, narrowest first, then the user's own.
    std::vector<int> widths;
    // The loop leaves out the first entry, Blank, and the last, "My templates". The part before
    // the first space is read as the width: a heading that starts with "12 " gives 12. One without
    // a number gives 0, which fails the check of the order or of the first width.
    for (int i = 1; i < list->topLevelItemCount() - 1; ++i) widths.push_back(list->topLevelItem(i)->text(0).section(' ', 0, 0).toInt());
    EXPECT_TRUE(std::is_sorted(widths.begin(), widths.end()));
    EXPECT_EQ(widths.front(), 12);
    QTreeWidgetItem* own = list->topLevelItem(list->topLevelItemCount() - 1);
    EXPECT_EQ(own->text(0), "My templates");
    // "Pantry" went through Save as Template twice and must still be listed only once.
    ASSERT_EQ(own->childCount(), 1);
    EXPECT_EQ(own->child(0), gallery.entry("Pantry", true));
    EXPECT_EQ(own->child(0)->text(0), QStringLiteral("Pantry\n12 \u00d7 40 mm"));
    EXPECT_FALSE(own->child(0)->icon(0).isNull());

    // Enter opens the current entry.
    list->setCurrentItem(own->child(0));
    // The gallery is shown without exec(), so the test keeps control, sends the key itself and
    // reads the result afterwards.
    gallery.show();
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(gallery.result(), QDialog::Accepted);
    EXPECT_EQ(gallery.chosen_path(), QString::fromStdString(saved->path));
}

TEST_F(TemplateGalleryTest, OwnTemplatesAreRenamedAndDeletedFromTheGallery) {
    LabelApp& app = start();
    save_user_template(app.design(), "Shelf");
    save_user_template(app.design(), "Attic");
    // Made after both saves, so that its list holds the two templates from the start.
    TemplateGallery gallery(&app);

    script_.texts.push_back(QStringLiteral("Attic"));  // taken
    gallery.rename_template(gallery.entry("Shelf", true));
    EXPECT_EQ(script_.shown.back().title, "Cannot rename");
    // The refused rename must leave the old entry in the list.
    ASSERT_NE(gallery.entry("Shelf", true), nullptr);

    script_.texts.push_back(QStringLiteral("Cellar"));
    gallery.rename_template(gallery.entry("Shelf", true));
    EXPECT_EQ(gallery.entry("Shelf", true), nullptr);
    ASSERT_NE(gallery.entry("Cellar", true), nullptr);
    // The renamed entry stays the current one, so the user does not lose their place.
    EXPECT_EQ(gallery.list()->currentItem(), gallery.entry("Cellar", true));
    EXPECT_TRUE(find_template("Cellar"));

    script_.answers.push_back(false);
    gallery.delete_template(gallery.entry("Cellar", true));
    EXPECT_NE(gallery.entry("Cellar", true), nullptr) << "\"no\" keeps it";
    script_.answers.push_back(true);
    gallery.delete_template(gallery.entry("Cellar", true));
    EXPECT_EQ(script_.shown.back().text, "Delete the template \"Cellar\"?");
    EXPECT_EQ(gallery.entry("Cellar", true), nullptr);
    // The template must be gone from the disk as well as from the list.
    EXPECT_FALSE(find_template("Cellar"));
    // Built-in templates are not the user's to change.
    QTreeWidgetItem* builtin = gallery.entry("Food label");
    ASSERT_NE(builtin, nullptr);
    // No answer is scripted for the built-in template. An unchanged number of dialogs shows that
    // the call was turned away before it asked anything.
    const std::size_t asked = script_.shown.size();
    gallery.delete_template(builtin);
    EXPECT_EQ(script_.shown.size(), asked);
    EXPECT_TRUE(find_template("Food label"));
}

// Pictures of the gallery in the light and the dark theme, for people to look at.
TEST_F(TemplateGalleryTest, Screenshots) {
    // Without a directory for the pictures the test is skipped, before it saves a template or
    // changes the theme.
    if (qEnvironmentVariableIsEmpty("TAGFORGE_SHOTS_DIR")) GTEST_SKIP() << "TAGFORGE_SHOTS_DIR not set";
    LabelApp& app = start();
    // Gives the "My templates" group an entry to show in the pictures.
    save_user_template(app.design(), "My pantry label");
    for (const char* mode : {"light", "dark"}) {
        // The theme is set before the gallery is made, so the gallery is built in its colours.
        apply_theme(theme_for_mode(mode));
        TemplateGallery gallery(&app);
        gallery.resize(520, 760);
        gallery.list()->setCurrentItem(gallery.entry("Food label"));
        // The joined string lives until the end of this statement, so the pointer stays valid
        // during the call.
        save_shot(gallery, (std::string("template_gallery_") + mode + ".png").c_str());
    }
    // The theme would outlast this test, so light is put back for the tests that follow in the
    // same process.
    apply_theme(theme_for_mode("light"));
}

}  // namespace
}  // namespace tagforge::testing
