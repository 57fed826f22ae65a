#pragma once

#include <QWidget>

class QLabel;

// The status bar: four sunken panels side by side, each with its text centred. A text wider than
// its panel keeps its beginning, ends with "…", and shows whole as the panel's tooltip.
class StatusPanels : public QWidget {
    Q_OBJECT

public:
    static constexpr int kPanelCount = 4;

    explicit StatusPanels(QWidget* parent);

    // Whether the text was shown whole.
    bool setPanelText(int index, const QString& text);
    // The text as it was set, whole.
    QString panelText(int index) const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    bool showText(int index);

    QLabel* m_panels[kPanelCount];
    QString m_texts[kPanelCount];
};
