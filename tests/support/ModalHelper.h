#pragma once

#include <QApplication>
#include <QTimer>
#include <functional>

// Acts inside the next modal loop: as soon as a modal window of type T is shown, runs the action
// on it. The action must close the window, or the loop goes on. A watch that may find no window
// is given a context object: it ends with it.
template <typename T> void whenModal(std::function<void(T&)> action, QObject* context = nullptr)
{
    auto* timer = new QTimer(context);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, action] {
        if (auto* window = qobject_cast<T*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            action(*window);
        }
    });
    timer->start();
}
