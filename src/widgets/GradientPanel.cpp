/*
 * Fills a widget's whole area with a two-colour vertical gradient; the panel's repaint and any
 * other widget's paint code go through the same free function.
 */
#include "widgets/GradientPanel.h"

#include <QLinearGradient>
#include <QPainter>

GradientPanel::GradientPanel(const QColor& top, const QColor& bottom, QWidget* parent)
    : QWidget(parent)
    , m_top(top)
    , m_bottom(bottom)
{
}

void GradientPanel::paintEvent(QPaintEvent*)
{
    paintGradient(this, m_top, m_bottom);
}

void paintGradient(QWidget* widget, const QColor& top, const QColor& bottom)
{
    QLinearGradient gradient(0, 0, 0, widget->height());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    QPainter(widget).fillRect(widget->rect(), gradient);
}
