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
#include <functional>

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

// Acts after the driver's tick has returned: an action that opens a modal window runs that
// window's loop, and a timer does not fire again while its own tick is still running.
void later(const std::function<void()>& action)
{
    QTimer::singleShot(0, QCoreApplication::instance(), action);
}

// What the driver has asked for so far; each is asked once and waited for.
enum class Step { WaitForTheWindow, StatisticsAsked, HistoryAsked, PreviewAsked, Closing };

bool isModal(const QWidget* modal, const char* name)
{
    return modal && modal->objectName() == QLatin1String(name);
}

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
        later([statistics] { QTest::mouseClick(statistics, Qt::LeftButton); });
        return;
    }
    case Step::StatisticsAsked:
        if (isModal(modal, "FormSouc")) {
            step = Step::HistoryAsked;
            later([modal] { QTest::keyClick(modal, Qt::Key_G, Qt::ControlModifier); });
        }
        return;
    case Step::HistoryAsked:
        if (isModal(modal, "FormVyvoj")) {
            tell("history window opened");
            modal->close();
        } else if (isModal(modal, "FormSouc")) {
            step = Step::PreviewAsked;
            later([modal] { QTest::keyClick(modal, Qt::Key_P, Qt::ControlModifier); });
        }
        return;
    case Step::PreviewAsked:
        if (modal && modal->inherits("ReportPreview")) {
            tell("print preview opened");
            step = Step::Closing;
            modal->close();
        }
        return;
    case Step::Closing:
        if (isModal(modal, "FormSouc"))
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
