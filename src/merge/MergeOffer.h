#pragma once

#include "safety/ConflictCopies.h"
#include "widgets/SectionContext.h"

#include <QObject>
#include <QSet>
#include <QString>

class QFileSystemWatcher;
class QTimer;
class QWidget;

// Offers the conflict copies that a sync tool leaves in the data folder, at the start and whenever
// the folder changes: a copy of the ledger is checked and, on the user's word, merged record by
// record after a backup, the records changed on both computers chosen side by side; a copy of the
// settings is merged at once. A merged copy, and one that brings nothing new, is moved into the
// backups' folder. One copy at a time, the oldest first; a copy the user declined or that cannot
// be merged is not offered again this session.
class MergeOffer : public QObject {
    Q_OBJECT

public:
    // The data folder ends with a path separator.
    MergeOffer(const SectionContext& context, QString dataFolder, QWidget* window);

    // Starts watching the folder and looks at once.
    void watch();
    // Offers the oldest copy not yet offered, then the next.
    void lookForCopies();

signals:
    // A copy was merged: what it brought, in words. Every listing is out of date.
    void merged(const QString& summary);

private:
    // Offers one copy; whether the next may follow at once.
    void offer(const ConflictCopies::Copy& copy);
    void offerLedgerCopy(const QString& path);
    void mergeSettingsCopy(const QString& path);
    // Moves a copy into the backups' folder; the failure is told.
    void putAway(const QString& path);

    SectionContext m_context;
    QString m_folder;
    QWidget* m_window;
    QFileSystemWatcher* m_watcher;
    // The folder settles before it is looked at: a sync tool writes a file in steps.
    QTimer* m_settle;
    QSet<QString> m_passedOver;
    bool m_offering = false;
};
