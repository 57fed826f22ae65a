#pragma once

#include "app/ProgramFiles.h"
#include "app/Session.h"
#include "ledger/Ledger.h"
#include "safety/LedgerSafety.h"
#include "widgets/SectionContext.h"

#include <QWidget>
#include <memory>

class Clock;
class ContactsSection;
class QShortcut;
class Dialogs;
class GradientPanel;
class MaterialSection;
class PictureButton;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QueryObject;
class RecordsSection;
class StatusPanels;
class KindsDialog;
class MergeOffer;

// The main window: the frame with its top bar, the two sections that share one place, the
// bottom bar and the status bar. It works on the files of a program folder, owns the query
// objects and the sections, and connects what the sections report to the frame and to each other.
class MainWindow : public QWidget {
    Q_OBJECT

public:
    MainWindow(ProgramFiles& files, const Clock& clock, Dialogs& dialogs,
               QWidget* parent = nullptr);

    // The activation flow: a first run opens the kinds dialog, a normal start lists the first
    // kind in today's year.
    void activate();
    void showRecordsSection();
    void showContactsSection();
    void editKinds();
    void exitProgram();
    void showAuthorInfo();
    // The statistics of the kind shown, or of every kind with the material, in the chosen year.
    void showKindStatistics();
    void showYearStatistics();
    // The backups window "Zálohy" (Ctrl+B), which restores a backup.
    void showBackups();
    // Takes back the newest removal (Ctrl+Z outside a text field), of this session or an earlier
    // one.
    void undoRemoval();
    // The start of a session, before the first activation: backups and an interrupted restore.
    void startSession();
    // The end of the session, once the window has closed: waits for its backup, which runs off
    // this thread, and tells how it went.
    void finishSession();

    // Opens the ledger only for reading, as another computer (named) uses it: every command that
    // would change it is off and says why, and nothing of the session is written. Before the
    // window shows.
    void openReadOnly(const QString& heldBy);

    // The kinds dialog over this window, its additions and removals followed by the kind lists.
    std::unique_ptr<KindsDialog> makeKindsDialog();

signals:
    // The backup of the session's start is written, or has failed and been told, or none was
    // due: it runs off the window's thread, after the window has painted.
    void startBackupDone();
    // The window is closing: it is hidden now, and the session's backup comes next.
    void closing();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildFrame();
    void buildTopBar();
    void buildStatusBar();
    void buildSections();
    // The contacts section, built when it is first shown: a start builds and paints only what it
    // shows.
    ContactsSection& contacts();
    void closeQueries();
    // Tells a backup of the start or the close that failed, and a second place not reached.
    void tellBackupOutcome(const QFuture<std::optional<QString>>& backup);
    // A message of the status bar's first panel that matters, seen whole.
    void tell(const QString& text);
    // The session and the first activation, once the data is ready.
    void startWithData();
    // A file that the opening prepares first: the window says how far it has got, with every
    // command but the exit off, and starts with the data when it is ready.
    void waitForPreparation();
    void showPreparation();
    void setDataCommandsEnabled(bool enabled);
    // A ledger only read: the commands that would change it are off, with the reason as their
    // hint.
    void turnOffChanges();
    // Lists every section again, as after data came back.
    void listAgain();

    Settings& m_settings;
    Database& m_database;
    Ledger m_ledger;
    LedgerSafety m_safety;
    Session m_session;
    SectionContext m_context;
    bool m_shownOnce = false;
    // The data is being prepared: the session has not started.
    bool m_preparing = false;
    // The print preview had the focus last.
    bool m_previewLeft = false;

    QueryObject* m_recordsQuery;
    QueryObject* m_materialQuery;
    QueryObject* m_contactsQuery;

    GradientPanel* m_topBar;
    QWidget* m_recordsPanel;
    QWidget* m_contactsPanel;
    GradientPanel* m_bottomBar;
    StatusPanels* m_statusBar;

    PictureButton* m_exitPicture;
    PictureButton* m_backupsPicture;
    PictureButton* m_infoPicture;
    QLabel* m_makerLabel;
    QGroupBox* m_sectionGroup;
    QRadioButton* m_recordsChoice;
    QRadioButton* m_contactsChoice;
    QGroupBox* m_statisticsGroup;
    PictureButton* m_kindStatisticsPicture;
    PictureButton* m_yearStatisticsPicture;
    QPushButton* m_kindStatisticsButton;
    QPushButton* m_yearStatisticsButton;
    QShortcut* m_backupsShortcut;
    QShortcut* m_undoShortcut;

    MaterialSection* m_material;
    RecordsSection* m_records;
    ContactsSection* m_contacts = nullptr;
    MergeOffer* m_mergeOffer;
};
