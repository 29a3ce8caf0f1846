#pragma once
// The chooser of a text item's font family: a list of the installed families, each drawn in
// its own face, whose line is a search field (typing narrows the list to the families that
// contain what is typed). A family is chosen by picking it from the list or by typing its
// whole name; a name that is not installed is shown as it is, with a tooltip saying which
// family draws it instead.

#include <QComboBox>
#include <QStringList>

namespace tagforge {

class FontChooser : public QComboBox {
    Q_OBJECT
public:
    explicit FontChooser(QWidget* parent = nullptr);

    // Shows `family` without announcing it as a choice.
    void show_family(const QString& family);
    QString family() const { return shown_; }
    // The installed families offered, in their order.
    QStringList families() const;
    void showPopup() override;

signals:
    // The user chose an installed family.
    void family_chosen(const QString& family);

private:
    // The installed family `typed` names (without regard to case), or empty.
    QString installed(const QString& typed) const;
    void choose(const QString& family);

    QString shown_;
};

}  // namespace tagforge
