#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

// Quits the application once a window has painted for the first time, so that a whole start,
// up to what the user first sees, can be timed from outside the process.
class QuitAfterFirstPaint : public QObject {
public:
    // A child of the window, so that one made with new goes with it.
    explicit QuitAfterFirstPaint(QWidget& window)
        : QObject(&window)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_painted) {
            m_painted = true;
            // The children paint in the same pass; quitting waits until it has ended.
            QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_painted = false;
};
