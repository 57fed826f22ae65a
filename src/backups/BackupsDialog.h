#pragma once

#include "safety/Backups.h"
#include "widgets/SectionContext.h"

#include <QDialog>

class QPushButton;
class QTreeWidget;

// The window "Zálohy": the backups of the ledger, newest first, with why each was made and what it
// holds, as their manifests say; "Obnovit" replaces the ledger by the chosen one after backing up
// the ledger as it is, so that a restore can itself be taken back; "Zálohovat teď" makes one.
class BackupsDialog : public QDialog {
    Q_OBJECT

public:
    BackupsDialog(const SectionContext& context, QWidget* parent);

    void restoreChosen();
    void backUpNow();
    // Empties what undo could bring back, after a question.
    void emptyRemovals();
    // Names the second place that every backup is copied to; cancelling may give it up.
    void chooseSecondPlace();

signals:
    // The ledger was replaced by a backup: every listing is out of date.
    void restored();
    // A text for the status bar.
    void statusChanged(const QString& text);

private:
    void listBackups();

    const SectionContext m_context;
    QList<Backups::Entry> m_entries;

    QTreeWidget* m_backupList;
    QPushButton* m_restoreButton;
    QPushButton* m_backUpButton;
    QPushButton* m_emptyButton;
    QPushButton* m_secondPlaceButton;
    QPushButton* m_closeButton;
};
