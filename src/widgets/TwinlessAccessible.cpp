/*
 * Hides marked child widgets from what a screen reader is told about their parent. markTwin()
 * flags the twin and its parent with dynamic properties; factory() serves only flagged parents,
 * and shownChildren() drops flagged children. The count, the lookup and the index all go through
 * that one list, so they agree on the numbering. A twin needs its parent before it is marked, or
 * that call flags no parent.
 */
#include "widgets/TwinlessAccessible.h"

#include <QGroupBox>
#include <QVariant>

namespace {

const char kTwin[] = "stadovarTwin";
const char kHoldsTwins[] = "stadovarHoldsTwins";

QAccessible::Role roleOf(const QWidget* widget)
{
    if (qobject_cast<const QGroupBox*>(widget))
        return QAccessible::Grouping;
    return widget->isWindow() ? QAccessible::Dialog : QAccessible::Client;
}

} // namespace

TwinlessAccessible::TwinlessAccessible(QWidget* widget)
    : QAccessibleWidget(widget, roleOf(widget))
{
}

QList<QWidget*> TwinlessAccessible::shownChildren() const
{
    QList<QWidget*> children;
    for (QObject* each : widget()->children()) {
        auto* child = qobject_cast<QWidget*>(each);
        // A dialog may be a QObject child too, yet it is a window of its own.
        if (child && !child->isWindow() && !child->property(kTwin).toBool())
            children.append(child);
    }
    return children;
}

int TwinlessAccessible::childCount() const
{
    return int(shownChildren().size());
}

QAccessibleInterface* TwinlessAccessible::child(int index) const
{
    const QList<QWidget*> children = shownChildren();
    return index >= 0 && index < children.size()
               ? QAccessible::queryAccessibleInterface(children.at(index))
               : nullptr;
}

int TwinlessAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    if (!child)
        return -1;
    // An object that is no widget casts to null, which the list does not hold: the answer is -1.
    return int(shownChildren().indexOf(qobject_cast<QWidget*>(child->object())));
}

QString TwinlessAccessible::text(QAccessible::Text kind) const
{
    if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) {
        if (const auto* group = qobject_cast<const QGroupBox*>(widget()))
            return group->title().trimmed();
        if (widget()->isWindow())
            return widget()->windowTitle();
    }
    return QAccessibleWidget::text(kind);
}

void TwinlessAccessible::markTwin(QWidget* twin)
{
    twin->setProperty(kTwin, true);
    if (QWidget* parent = twin->parentWidget())
        parent->setProperty(kHoldsTwins, true);
}

QAccessibleInterface* TwinlessAccessible::factory(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    // Null lets Qt go on to its other factories.
    if (!widget || !widget->property(kHoldsTwins).toBool())
        return nullptr;
    return new TwinlessAccessible(widget);
}
