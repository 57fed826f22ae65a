// Loaded into the program (LD_PRELOAD) by a test that starts the program as a user does: once the
// main window shows its ledger, it opens the year's statistics, the window "Vývoj podle let" from
// there and the print preview of the statistics, writes a line to standard output for each window
// that opened, and closes the program. Nothing of the program is linked: it finds the windows by
// their object names and Qt's types, and acts with the keyboard and the mouse.
#include <QApplication>
#include <QCoreApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace {

QWidget* topLevelNamed(const QString& name)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == name && window->isVisible())
            return window;
    }
    return nullptr;
}

void tell(const char* line)
{
    std::fputs(line, stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// What the driver has done so far.
enum class Step { WaitForTheWindow, StatisticsAsked, HistorySeen, PreviewSeen };

void drive()
{
    static Step step = Step::WaitForTheWindow;
    QWidget* modal = QApplication::activeModalWidget();
    switch (step) {
    case Step::WaitForTheWindow: {
        QWidget* main = topLevelNamed(QStringLiteral("FormDefault"));
        auto* statistics = main ? main->findChild<QWidget*>(QStringLiteral("ImgSoucVse")) : nullptr;
        if (modal || !statistics || !statistics->isEnabled() || !statistics->isVisible())
            return;
        step = Step::StatisticsAsked;
        QTest::mouseClick(statistics, Qt::LeftButton);
        return;
    }
    case Step::StatisticsAsked:
        if (modal && modal->objectName() == QLatin1String("FormSouc")) {
            QTest::keyClick(modal, Qt::Key_G, Qt::ControlModifier);
        } else if (modal && modal->objectName() == QLatin1String("FormVyvoj")) {
            tell("history window opened");
            step = Step::HistorySeen;
            modal->close();
        }
        return;
    case Step::HistorySeen:
        if (modal && modal->objectName() == QLatin1String("FormSouc")) {
            QTest::keyClick(modal, Qt::Key_P, Qt::ControlModifier);
        } else if (modal && modal->inherits("QPrintPreviewDialog")) {
            tell("print preview opened");
            step = Step::PreviewSeen;
            modal->close();
        }
        return;
    case Step::PreviewSeen:
        if (modal && modal->objectName() == QLatin1String("FormSouc"))
            modal->close();
        else if (QWidget* main = topLevelNamed(QStringLiteral("FormDefault")); main && !modal)
            main->close();
        return;
    }
}

void startDriving()
{
    auto* timer = new QTimer(QCoreApplication::instance());
    QObject::connect(timer, &QTimer::timeout, &drive);
    timer->start(20);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startDriving)
