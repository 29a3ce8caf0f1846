#pragma once
// Numbers as the window shows them: in the user's locale (a decimal comma in German), without
// group separators, so that "1200" reads the same in every language.

#include <QLocale>
#include <QString>

namespace tagforge {

// `value` with `decimals` places in the default locale: 12.5 → "12.5", or "12,5" in German.
inline QString decimal_text(double value, int decimals) {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', decimals);
}

// `value` in at most six significant digits, as QString::arg shows a double, in the default
// locale: 1.5 → "1.5", or "1,5" in German.
inline QString decimal_text(double value) {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'g', 6);
}

}  // namespace tagforge
