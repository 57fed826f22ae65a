#pragma once

#include <QIdentityProxyModel>

// The columns of a listing that its grid shows: the first ones. The key and the scope that follow
// them in each row are for the grid to read, not for the user: a screen reader reads the grid's
// model, so they are not in it.
class ShownColumns : public QIdentityProxyModel {
    Q_OBJECT

public:
    ShownColumns(int count, QObject* parent);
    int columnCount(const QModelIndex& parent = {}) const override;

private:
    int m_count;
};
