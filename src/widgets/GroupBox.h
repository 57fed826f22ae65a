#pragma once

#include <QGroupBox>

// A group box drawn as Windows draws one: an etched frame that the caption interrupts at a small
// left indent, over a transparent background. The main groups have a bold green caption, the
// contacts group a larger one (10 points).
class GroupBox : public QGroupBox {
    Q_OBJECT

public:
    enum class Caption { Plain, BoldGreen, LargeBoldGreen };

    GroupBox(const QString& title, QWidget* parent, Caption caption = Caption::Plain);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont captionFont() const;

    Caption m_caption;
};

// A group box with its name, caption and place, made a child of the parent.
GroupBox* addGroupBox(QWidget* parent, const char* name, const QString& title, const QRect& place,
                      GroupBox::Caption caption = GroupBox::Caption::Plain);

// Gives a control the bold green text of the main groups' captions.
void setGreenFont(QWidget* widget);
