#pragma once
// The time the editor's date fields show: the clock's instant, with {@date} and {@time} in
// the short forms of the user's locale.

#include <functional>
#include <string>

#include <QString>

#include "date_fields.h"

namespace tagforge {

// Now, in the locale's short date and time forms. A print or an export takes it once, so
// that all its labels agree.
LabelTime label_time_now();

// Tests fix the clock here; an empty function gives the system clock back.
void set_label_clock(std::function<LocalTime()> clock);

// A Qt date or time format ("dd.MM.yy", "h:mm AP", "d 'de' MMMM") in the strftime form that
// format_local_time reads ("%d.%m.%y", "%-I:%M %p", "%-d de %B").
std::string strftime_form(const QString& qt_format);

}  // namespace tagforge
