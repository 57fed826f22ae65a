#pragma once

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <ctime>

// Quits the application once the records grid has painted rows, and when asked once the status
// bar tells their count too: a start up to the listing as the user reads it, not only to the
// window's first paint. The moment is printed on the system's monotonic clock ("painted <ns>").
class QuitAfterRowsShown : public QObject {
public:
    enum class Until { RowsPainted, Counted };
    QuitAfterRowsShown(QWidget& window, Until until)
        : QObject(&window)
        , m_window(window)
        , m_until(until)
    {
        auto* watch = new QTimer(this);
        watch->setInterval(1);
        connect(watch, &QTimer::timeout, this, &QuitAfterRowsShown::look);
        watch->start();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && m_grid && m_grid->model() &&
            m_grid->model()->rowCount() > 0)
            m_rowsPainted = true;
        return QObject::eventFilter(watched, event);
    }

private:
    void look()
    {
        if (!m_grid) {
            m_grid = m_window.findChild<QAbstractItemView*>(QStringLiteral("GridZaz"));
            if (m_grid)
                m_grid->viewport()->installEventFilter(this);
            return;
        }
        const auto* count = m_window.findChild<QLabel*>(QStringLiteral("StatusPanel0"));
        if (m_done || !m_rowsPainted)
            return;
        if (m_until == Until::Counted && (!count || !count->text().back().isDigit()))
            return;
        m_done = true;
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::printf("painted %lld\n", now.tv_sec * 1000000000LL + now.tv_nsec);
        std::fflush(stdout);
        QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
    }

    QWidget& m_window;
    const Until m_until;
    QAbstractItemView* m_grid = nullptr;
    bool m_rowsPainted = false;
    bool m_done = false;
};
