#pragma once

#include "app/ProgramFiles.h"
#include "data/LedgerSafety.h"
#include "widgets/PagedReport.h"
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
class TFormDruh;
class TFormSouc;
struct YearFigures;

// The main window: the frame with its top bar, the two sections that share one place, the
// bottom bar and the status bar. It works on the files of a program folder, owns the query
// objects and the sections, and connects what the sections report to the frame and to each other.
class TFormDefault : public QWidget {
    Q_OBJECT

public:
    TFormDefault(ProgramFiles& files, const Clock& clock, Dialogs& dialogs,
                 QWidget* parent = nullptr);

    // The activation flow: a first run opens the kinds dialog, a normal start lists the first
    // kind in today's year.
    void FormShow();
    void RadZaznamyClick();
    void RadKontaktyClick();
    void ButUpDruhClick();
    void ImgExitClick();
    void ImgInfClick();
    // The statistics of the kind shown, or of every kind with the material, in the chosen year.
    void ButSouctyClick();
    void ButSoucVseClick();
    // The backups window "Zálohy" (Ctrl+B), which restores a backup.
    void ImgZalClick();
    // Takes back the newest removal of the session (Ctrl+Z outside a text field).
    void undoRemoval();
    // The start of a session, before the first activation: backups and an interrupted restore.
    void startSession();

    // The kinds dialog over this window, its additions and removals followed by the kind lists.
    std::unique_ptr<TFormDruh> makeKindsDialog();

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
    void FormClose();
    // The session and the first activation, once the data is ready.
    void startWithData();
    // A file that the opening prepares first: the window says how far it has got, with every
    // command but the exit off, and starts with the data when it is ready.
    void waitForPreparation();
    void showPreparation();
    void setDataCommandsEnabled(bool enabled);
    // Lists every section again, as after data came back.
    void listAgain();
    void showPreview(TFormSouc& window, const QList<PagedReport::Page>& pages, const QString& title,
                     const QString& pdfName);
    // Lets the statistics window export and print the figures it shows.
    void offerExport(TFormSouc& window, const QString& suggestedName, const QStringList& captions,
                     const YearFigures& figures);

    Settings& m_settings;
    Database& m_database;
    LedgerSafety m_safety;
    SectionContext m_context;
    bool m_shownOnce = false;
    // The data is being prepared: the session has not started.
    bool m_preparing = false;
    // The print preview had the focus last.
    bool m_previewLeft = false;

    QueryObject* ADOQuery;
    QueryObject* ADOmat;
    QueryObject* ADOkon;

    GradientPanel* LMDPanelFill1;
    QWidget* Panel1;
    QWidget* Panel2;
    GradientPanel* LMDPanelFill2;
    StatusPanels* Status;

    PictureButton* ImgExit;
    PictureButton* ImgZal;
    PictureButton* ImgInf;
    QLabel* LabInf;
    QGroupBox* GroupSekce;
    QRadioButton* RadZaznamy;
    QRadioButton* RadKontakty;
    QGroupBox* GroupSoucty;
    PictureButton* ImgSouc;
    PictureButton* ImgSoucVse;
    QPushButton* ButSoucty;
    QPushButton* ButSoucVse;
    QShortcut* m_backupsShortcut;
    QShortcut* m_undoShortcut;

    MaterialSection* m_material;
    RecordsSection* m_records;
    ContactsSection* m_contacts = nullptr;
};
