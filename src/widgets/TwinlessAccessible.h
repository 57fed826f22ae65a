#pragma once

#include <QAccessibleWidget>

// A widget that holds hidden twin push buttons of its picture commands, as a screen reader sees
// it: without the twins, so that it finds each command once, as its picture (a real button).
// It keeps the role and the name the widget has otherwise: a group box's title, a window's
// title.
class TwinlessAccessible : public QAccessibleWidget {
public:
    explicit TwinlessAccessible(QWidget* widget);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QString text(QAccessible::Text kind) const override;

    // Marks a hidden push button as its parent's twin of a picture command.
    static void markTwin(QWidget* twin);
    // The accessibility factory that gives the parents of twins this interface.
    static QAccessibleInterface* factory(const QString& className, QObject* object);

private:
    QList<QWidget*> shownChildren() const;
};
