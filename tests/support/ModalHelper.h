#pragma once

#include <QApplication>
#include <QTimer>
#include <functional>

// Acts inside the next modal loop: as soon as a modal window of type T with the object name (any
// name when it is empty) is shown, runs the action on it. The action must close the window, or
// the loop goes on. A watch that may find no window is given a context object: it ends with it.
template <typename T>
void whenModalNamed(const QString& name, std::function<void(T&)> action, QObject* context = nullptr)
{
    auto* timer = new QTimer(context);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, name, action] {
        auto* window = qobject_cast<T*>(QApplication::activeModalWidget());
        if (window && (name.isEmpty() || window->objectName() == name)) {
            timer->stop();
            timer->deleteLater();
            action(*window);
        }
    });
    timer->start();
}

// The same for a modal window of type T of any name.
template <typename T> void whenModal(std::function<void(T&)> action, QObject* context = nullptr)
{
    whenModalNamed<T>(QString(), std::move(action), context);
}
