#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <ctime>

// Quits the application once a window has painted for the first time, so that a whole start,
// up to what the user first sees, can be timed from outside the process. The moment of the
// paint is printed on the system's monotonic clock ("painted <ns>"): what the process does after
// it (a backup it waits for before it ends) is not part of the start.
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
            timespec now{};
            clock_gettime(CLOCK_MONOTONIC, &now);
            std::printf("painted %lld\n", now.tv_sec * 1000000000LL + now.tv_nsec);
            std::fflush(stdout);
            // The children paint in the same pass; quitting waits until it has ended.
            QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_painted = false;
};
