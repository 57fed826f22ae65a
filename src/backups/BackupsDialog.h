#pragma once

#include "data/Backups.h"
#include "widgets/SectionContext.h"

#include <QDialog>

class QPushButton;
class QTreeWidget;

// The window "Zálohy": the backups of the ledger, newest first, with what each holds; "Obnovit"
// replaces the ledger by the chosen one after backing up the ledger as it is, so that a restore
// can itself be taken back. A damaged backup is listed as such and cannot be restored.
class BackupsDialog : public QDialog {
    Q_OBJECT

public:
    BackupsDialog(const SectionContext& context, QWidget* parent);

    void restoreChosen();

signals:
    // The ledger was replaced by a backup: every listing is out of date.
    void restored();

private:
    void listBackups();

    const SectionContext m_context;
    QList<Backups::Entry> m_entries;
    QList<bool> m_damaged;

    QTreeWidget* m_backupList;
    QPushButton* m_restoreButton;
    QPushButton* m_closeButton;
};
