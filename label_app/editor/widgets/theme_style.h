#pragma once
// The theme's style: Fusion, with the theme's colours on what the palette does not reach —
// push buttons of a look (filled, outlined, link) and tone, labels of a tone, group boxes with
// a rounded frame, radio buttons, and the problem frame of spin boxes. Drawn in code, so a
// widget costs nothing more to make, move or show than under Fusion itself.

#include <QProxyStyle>

#include "theme.h"

namespace tagforge {

class ThemeStyle : public QProxyStyle {
public:
    explicit ThemeStyle(const ThemeColors& colors);

    const ThemeColors& colors() const { return colors_; }

    void polish(QWidget* widget) override;
    using QProxyStyle::polish;

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget = nullptr) const override;
    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                         const QWidget* widget = nullptr) const override;

private:
    void draw_look_button(ButtonLook look, const QStyleOption* option, QPainter* painter, const QWidget* widget) const;

    ThemeColors colors_;
    // Buttons, radio buttons and their text when disabled.
    QColor disabled_;
};

}  // namespace tagforge
