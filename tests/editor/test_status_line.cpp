// The status line and the size line: a render error goes once a render succeeds, a message
// too long for the line shows whole in its tooltip, and the "too wide" warning stands out.

#include <cstdlib>

#include <QCoreApplication>
#include <QHelpEvent>
#include <QImage>

#include "editor_fixture.h"
#include "theme.h"

namespace tagforge::testing {
namespace {

// Pixels of `image` within a small distance of `color`: text drawn in that colour.
int pixels_near(const QImage& image, const QColor& color) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (std::abs(pixel.red() - color.red()) + std::abs(pixel.green() - color.green()) +
                    std::abs(pixel.blue() - color.blue()) <
                24)
                ++count;
        }
    }
    return count;
}

// Asks the label for its tooltip as hovering would, and returns what it then holds.
QString tooltip_of(QWidget* widget) {
    QHelpEvent hover(QEvent::ToolTip, QPoint(2, 2), widget->mapToGlobal(QPoint(2, 2)));
    QCoreApplication::sendEvent(widget, &hover);
    return widget->toolTip();
}

TEST_F(EditorTest, ASuccessfulRenderClearsAnEarlierRenderErrorOnly) {
    LabelApp& app = start();
    flush_render();

    app.document().resize(12, 99999, "Custom", false);
    flush_render();
    ASSERT_TRUE(app.status().get().startsWith("Render error: ")) << app.status().get().toStdString();
    app.document().resize(12, 40, "Custom", false);
    flush_render();
    EXPECT_EQ(app.status().get(), "Ready");

    // A later message is not a render error and stays.
    app.document().resize(12, 99999, "Custom", false);
    flush_render();
    app.status().set("Saved label.json");
    app.document().resize(12, 40, "Custom", false);
    flush_render();
    EXPECT_EQ(app.status().get(), "Saved label.json");
}

TEST_F(EditorTest, AMessageTooLongForTheStatusLineShowsWholeInItsTooltip) {
    LabelApp& app = start();
    app.show();
    QCoreApplication::processEvents();
    ASSERT_GT(app.status_label()->width(), 0);

    app.status().set("Printed");
    EXPECT_FALSE(app.status_label()->is_cut());
    EXPECT_EQ(tooltip_of(app.status_label()), "") << "a message that fits needs no tooltip";

    const QString long_message = "Render error: " + QString("very long reason ").repeated(40) + "(end)";
    app.status().set(long_message);
    EXPECT_TRUE(app.status_label()->is_cut());
    EXPECT_EQ(tooltip_of(app.status_label()), long_message);

    // A message is plain text in the tooltip too, whatever it holds.
    const QString with_markup = "Saved <b>bold</b>.json " + QString("and more ").repeated(60);
    app.status().set(with_markup);
    const QString tip = tooltip_of(app.status_label());
    EXPECT_TRUE(tip.contains("&lt;b&gt;bold&lt;/b&gt;.json")) << tip.toStdString();

    app.status().set("Ready");
    EXPECT_EQ(tooltip_of(app.status_label()), "") << "the tooltip follows the message";
}

TEST_F(EditorTest, TheTooWideWarningIsDrawnInTheWarningColourOfEachTheme) {
    // The D11's head is 96 px wide: a 12 mm tape fits, a 15 mm one does not.
    write_settings(R"({"model": "d11"})");
    LabelApp& app = start();
    app.show();
    flush_render();
    QCoreApplication::processEvents();
    SizeLine* line = app.size_label();
    EXPECT_EQ(line->warning_start(), -1);
    EXPECT_EQ(pixels_near(line->grab().toImage(), light_theme().warning), 0);

    app.size_box().preset().set("15 x 30 mm");
    flush_render();
    QCoreApplication::processEvents();
    ASSERT_TRUE(line->text().endsWith(QString::fromUtf8("\u26a0 too wide for D11 (max 96px)"))) << line->text().toStdString();
    EXPECT_GT(line->warning_start(), 0);

    for (const ThemeColors* theme : {&light_theme(), &dark_theme()}) {
        SCOPED_TRACE(theme == &light_theme() ? "light" : "dark");
        EXPECT_EQ(line->warning_color(), theme->warning);
        EXPECT_GT(pixels_near(line->grab().toImage(), theme->warning), 0);
        app.toggle_theme();
        QCoreApplication::processEvents();
    }
}

}  // namespace
}  // namespace tagforge::testing
