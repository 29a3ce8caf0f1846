/*
 * An editable combo box offers the installed font families and reports a family only when it
 * differs from the one on display. Picks from the list, picks from the completer's popup and
 * finished typing that names an installed family all run through choose, which updates the display
 * through show_family and then emits family_chosen. The family on display is kept in shown_, which
 * may name one that is not installed and is what the line returns to when typed text matches
 * nothing.
 */
#include "font_chooser.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QLineEdit>
#include <QStyledItemDelegate>

#include "font_families.h"

namespace tagforge {
namespace {

// Draws each family's name in the family itself.
class FamilyDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        QFont face(index.data(Qt::DisplayRole).toString());
        // A font made from a family name alone does not take the row's size.
        face.setPointSizeF(option->font.pointSizeF());
        option->font = face;
    }
};

QString default_family() {
    return QString::fromUtf8(DEFAULT_FONT_FAMILY.data(), static_cast<qsizetype>(DEFAULT_FONT_FAMILY.size()));
}

}  // namespace

FontChooser::FontChooser(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    // Otherwise Return would add typed text to the list, and installed would then accept it as a
    // family.
    setInsertPolicy(QComboBox::NoInsert);
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(14);
    setMaxVisibleItems(16);
    for (const std::string& family : installed_font_families()) addItem(QString::fromStdString(family));

    auto* search = new QCompleter(model(), this);
    search->setCaseSensitivity(Qt::CaseInsensitive);
    search->setFilterMode(Qt::MatchContains);
    search->setCompletionMode(QCompleter::PopupCompletion);
    search->popup()->setItemDelegate(new FamilyDelegate(search->popup()));
    setCompleter(search);
    lineEdit()->setPlaceholderText(tr("Search fonts"));

    connect(this, &QComboBox::activated, this, [this](int index) { choose(itemText(index)); });
    connect(search, qOverload<const QString&>(&QCompleter::activated), this, [this](const QString& text) { choose(text); });
    connect(lineEdit(), &QLineEdit::editingFinished, this, [this] {
        // With Arial installed, " arial " becomes "Arial", while "ari" or an emptied line finds
        // nothing.
        const QString family = installed(lineEdit()->text().trimmed());
        if (family.isEmpty()) {
            show_family(shown_);  // a name that is not installed is not taken from typing
        } else {
            choose(family);
        }
    });
    show_family(default_family());
}

// The list draws each family in its own face only once it is first opened: laid out while
// hidden it would load every installed font at start.
void FontChooser::showPopup() {
    if (dynamic_cast<FamilyDelegate*>(itemDelegate()) == nullptr) setItemDelegate(new FamilyDelegate(this));
    QComboBox::showPopup();
}

QStringList FontChooser::families() const {
    QStringList all;
    for (int i = 0; i < count(); ++i) all << itemText(i);
    return all;
}

QString FontChooser::installed(const QString& typed) const {
    const int index = findText(typed, Qt::MatchFixedString);  // without regard to case
    return index < 0 ? QString() : itemText(index);
}

void FontChooser::choose(const QString& family) {
    if (family.isEmpty()) return;
    // Compared before show_family overwrites shown_, so choosing the family already shown emits
    // nothing.
    const bool changed = family != shown_;
    show_family(family);
    if (changed) emit family_chosen(family);
}

void FontChooser::show_family(const QString& family) {
    shown_ = family;
    const QSignalBlocker quiet(this);
    const int index = findText(family, Qt::MatchExactly);
    // An index of -1 clears the line, so the name has to be written after this call.
    setCurrentIndex(index);
    setEditText(family);
    setToolTip(index < 0 ? tr("%1 is not installed here: drawn in %2").arg(family, default_family()) : QString());
}

}  // namespace tagforge
