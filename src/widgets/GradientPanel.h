#pragma once

#include <QColor>
#include <QWidget>

// The money green of the bars and dialogs.
inline const QColor MoneyGreen(192, 220, 192);

// A panel filled with a vertical gradient from one colour at its top to another at its bottom.
class GradientPanel : public QWidget {
    Q_OBJECT

public:
    GradientPanel(const QColor& top, const QColor& bottom, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_top;
    QColor m_bottom;
};

// Paints a widget's whole area with the gradient of a GradientPanel.
void paintGradient(QWidget* widget, const QColor& top, const QColor& bottom);
