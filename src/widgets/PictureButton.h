#pragma once

#include <QAbstractButton>
#include <functional>
#include <optional>
#include <utility>

class QPushButton;

// A command as the user sees it: a picture at its natural size, with a hand cursor and a hint,
// that emits clicked() when it is clicked, or when it has the focus and Space or Enter is pressed.
// A command with a text looks like a push button that shows the text; the other commands show a
// small drawn icon. It is a button to the accessibility tree as well, named by its text or, for
// an icon, by its hint, with the button's press action.
class PictureButton : public QAbstractButton {
    Q_OBJECT

public:
    enum class Icon { Power, Info, Edit, Cross, Printer, Backups };

    PictureButton(Icon icon, QWidget* parent);
    PictureButton(const QString& text, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void setUp();
    void paintFocusFrame(QPainter& painter) const;
    void paintText(QPainter& painter);
    void paintIcon(QPainter& painter) const;

    std::optional<Icon> m_icon;
};

// A picture button with its name, place and hint, made a child of the parent.
PictureButton* addPictureButton(QWidget* parent, const char* name, PictureButton::Icon icon,
                                const QRect& place, const QString& hint = {});
PictureButton* addPictureButton(QWidget* parent, const char* name, const QString& text,
                                const QRect& place, const QString& hint = {});
// A command with a text: its picture, and the hidden push button of the same caption that stands
// at the same place and runs the same handler.
std::pair<PictureButton*, QPushButton*> addTextCommand(QWidget* parent, const char* pictureName,
                                                       const char* twinName, const QString& text,
                                                       const QRect& place,
                                                       const QString& hint = {});
// Runs a slot when either the picture or its hidden twin is clicked.
void onCommand(const std::pair<PictureButton*, QPushButton*>& command, QObject* context,
               const std::function<void()>& slot);
