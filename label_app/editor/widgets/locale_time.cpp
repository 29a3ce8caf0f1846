/*
 * Supplies the moment a label prints and the two formats it prints it in. label_time_now asks the
 * fixed clock if one is set, otherwise the system, then turns the locale's short date and time
 * formats into strftime form. That translation scans the Qt format once from the left, and
 * conversion maps each run of equal letters. The fixed clock is the one piece of shared state, and
 * no lock guards it.
 */
#include "locale_time.h"

#include <QDateTime>
#include <QLocale>

namespace tagforge {
namespace {

// Kept inside a function so that it exists from the first call, whichever of setter and reader
// comes first. An empty function stands for the system clock.
std::function<LocalTime()>& clock() {
    static std::function<LocalTime()> fixed;
    return fixed;
}

LocalTime system_now() {
    // One reading supplies both date and time, so midnight cannot fall between them and pair the
    // old day with the new hour.
    const QDateTime now = QDateTime::currentDateTime();
    const QDate date = now.date();
    const QTime time = now.time();
    return {date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second()};
}

// The strftime conversion for a run of `count` letters `letter` of a Qt format; `twelve_hour`
// when the format shows AM/PM. Empty for what a label does not show (a time zone).
QString conversion(QChar letter, qsizetype count, bool twelve_hour) {
    switch (letter.unicode()) {
        case 'd':
            return count == 1 ? QStringLiteral("%-d") : count == 2 ? QStringLiteral("%d") : count == 3 ? QStringLiteral("%a") : QStringLiteral("%A");
        case 'M':
            return count == 1 ? QStringLiteral("%-m") : count == 2 ? QStringLiteral("%m") : count == 3 ? QStringLiteral("%b") : QStringLiteral("%B");
        case 'y': return count <= 2 ? QStringLiteral("%y") : QStringLiteral("%Y");
        case 'h':
        case 'H':
            // Only a small h follows the AM/PM mark; H stays on 24 hours even beside one.
            if (twelve_hour && letter == QLatin1Char('h')) return count == 1 ? QStringLiteral("%-I") : QStringLiteral("%I");
            return count == 1 ? QStringLiteral("%-H") : QStringLiteral("%H");
        case 'm': return count == 1 ? QStringLiteral("%-M") : QStringLiteral("%M");
        case 's': return count == 1 ? QStringLiteral("%-S") : QStringLiteral("%S");
        case 'a':
        case 'A': return QStringLiteral("%p");
        case 't': return {};
        default: return QString(count, letter);
    }
}

}  // namespace

void set_label_clock(std::function<LocalTime()> fixed) { clock() = std::move(fixed); }

LabelTime label_time_now() {
    const QLocale locale;
    return {clock() ? clock()() : system_now(), strftime_form(locale.dateFormat(QLocale::ShortFormat)),
            strftime_form(locale.timeFormat(QLocale::ShortFormat))};
}

std::string strftime_form(const QString& qt_format) {
    // Searched before the scan because the hour usually precedes the mark: in "h:mm AP" the h must
    // already become %-I.
    const bool twelve_hour = qt_format.contains(QLatin1String("ap"), Qt::CaseInsensitive);
    QString form;
    qsizetype i = 0;
    while (i < qt_format.size()) {
        const QChar c = qt_format[i];
        if (c == QLatin1Char('\'')) {  // quoted text; '' is a quote
            const qsizetype close = qt_format.indexOf(QLatin1Char('\''), i + 1);
            if (close == i + 1) {
                form += QLatin1Char('\'');
                i += 2;
                continue;
            }
            // A quote left open runs to the end of the format; i then lands one past the size,
            // which still ends the loop.
            const qsizetype end = close < 0 ? qt_format.size() : close;
            form += qt_format.mid(i + 1, end - i - 1).replace(QLatin1Char('%'), QLatin1String("%%"));
            i = end + 1;
            continue;
        }
        if (QStringLiteral("dMyhHmsaAt").contains(c)) {
            qsizetype count = 1;
            while (i + count < qt_format.size() && qt_format[i + count] == c) ++count;
            // "AP" and "ap" are one AM/PM mark, as is a lone "A" or "a".
            if ((c == QLatin1Char('a') || c == QLatin1Char('A')) && i + 1 < qt_format.size() &&
                qt_format[i + 1].toLower() == QLatin1Char('p')) {
                form += QStringLiteral("%p");
                i += 2;
                continue;
            }
            form += conversion(c, count, twelve_hour);
            i += count;
            continue;
        }
        form += c == QLatin1Char('%') ? QStringLiteral("%%") : QString(c);
        ++i;
    }
    // A dropped time zone leaves its space behind: "HH:mm:ss t" becomes "%H:%M:%S " before the
    // trim.
    return form.trimmed().toStdString();
}

}  // namespace tagforge
