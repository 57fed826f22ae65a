#pragma once

#include <QWidget>

class QLabel;

// The status bar: four sunken panels side by side, each with its text centred.
class StatusPanels : public QWidget {
    Q_OBJECT

public:
    static constexpr int kPanelCount = 4;

    explicit StatusPanels(QWidget* parent);

    void setPanelText(int index, const QString& text);
    QString panelText(int index) const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* m_panels[kPanelCount];
};
