/*
 * Limits a proxied model to its leading columns by reporting fewer of them.
 */
#include "widgets/ShownColumns.h"

#include <algorithm>

ShownColumns::ShownColumns(int count, QObject* parent)
    : QIdentityProxyModel(parent)
    , m_count(count)
{
}

int ShownColumns::columnCount(const QModelIndex& parent) const
{
    // A source with fewer columns keeps its own count.
    return std::min(m_count, QIdentityProxyModel::columnCount(parent));
}
