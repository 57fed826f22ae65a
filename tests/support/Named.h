#pragma once

#include <QApplication>
#include <QWidget>

// The object of a type and objectName among the application's windows and their children, as
// a test reaches the controls, sections and query objects that the windows keep to themselves.
template <typename T> T* named(const char* name)
{
    const QString wanted = QLatin1String(name);
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* itself = qobject_cast<T*>(window); itself && window->objectName() == wanted)
            return itself;
        if (auto* found = window->findChild<T*>(wanted))
            return found;
    }
    qFatal("no %s named %s", T::staticMetaObject.className(), name);
}
