/*
 * Lays out a row of labels by hand and fits a text into each. The full texts are kept apart from
 * the labels, which may hold shortened ones, so each resize can fit them afresh from the whole
 * text.
 */
#include "widgets/StatusPanels.h"

#include "widgets/ObjectNames.h"

#include <QFontMetrics>
#include <QLabel>

namespace {
// Widths of the panels; the last one takes the rest of the bar.
constexpr int kPanelWidths[StatusPanels::kPanelCount - 1] = {350, 160, 60};
} // namespace

StatusPanels::StatusPanels(QWidget* parent)
    : QWidget(parent)
{
    for (int index = 0; index < kPanelCount; ++index) {
        auto* panel = new QLabel(this);
        panel->setObjectName(QLatin1String(ObjectNames::StatusPanelPrefix) +
                             QString::number(index));
        panel->setAlignment(Qt::AlignCenter);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        m_panels[index] = panel;
    }
}

void StatusPanels::resizeEvent(QResizeEvent*)
{
    int left = 0;
    for (int index = 0; index < kPanelCount; ++index) {
        // In a bar 1000 pixels wide the first three panels take 350, 160 and 60, so the last
        // starts at 570 and gets 430.
        const int width = index < kPanelCount - 1 ? kPanelWidths[index] : this->width() - left;
        m_panels[index]->setGeometry(left, 0, width, height());
        left += width;
        // The new width may cut a text that fitted before, or make room for one that was cut.
        showText(index);
    }
}

// The index must be from 0 to kPanelCount - 1; it is not checked. The answer holds for the panel's
// present width.
bool StatusPanels::setPanelText(int index, const QString& text)
{
    m_texts[index] = text;
    return showText(index);
}

bool StatusPanels::showText(int index)
{
    QLabel* panel = m_panels[index];
    const QString& text = m_texts[index];
    // The room for text is what the frame leaves, less the label's margin on both sides and 4
    // pixels more.
    const int room = panel->contentsRect().width() - 2 * panel->margin() - 4;
    const QFontMetrics metrics(panel->font());
    const bool whole = metrics.horizontalAdvance(text) <= room;
    panel->setText(whole ? text : metrics.elidedText(text, Qt::ElideRight, room));
    // An empty tooltip clears the one left by an earlier, longer text.
    panel->setToolTip(whole ? QString() : text);
    return whole;
}

QString StatusPanels::panelText(int index) const
{
    return m_texts[index];
}
