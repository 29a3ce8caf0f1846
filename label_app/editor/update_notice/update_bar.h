#pragma once
// The update bar: a strip across the top of the window that offers a newer release. It
// shows what the window tells it and reports its buttons as signals.

#include <QFrame>

class QLabel;
class QPushButton;

namespace tagforge {

struct ThemeColors;

class UpdateBar : public QFrame {
    Q_OBJECT
public:
    explicit UpdateBar(QWidget* parent = nullptr);

    void apply_colors(const ThemeColors& colors);

    // Its label and buttons are made when it is first shown or one of them is asked for: most
    // starts never show it.
    QLabel* update_label();
    QPushButton* update_btn();
    QPushButton* update_notes_btn();
    void setVisible(bool visible) override;

signals:
    void update_clicked();
    void notes_clicked();
    void later_clicked();
    void skip_clicked();

private:
    void build();

    QLabel* update_label_ = nullptr;
    QPushButton* update_btn_ = nullptr;
    QPushButton* update_notes_btn_ = nullptr;
};

}  // namespace tagforge
