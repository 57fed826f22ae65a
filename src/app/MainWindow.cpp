#include "app/MainWindow.h"

#include "backups/BackupsDialog.h"
#include "contacts/ContactsSection.h"
#include "core/AppError.h"
#include "core/AppTitle.h"
#include "core/AsyncTask.h"
#include "core/Clock.h"
#include "core/Dialogs.h"
#include "core/KindName.h"
#include "core/OutputFile.h"
#include "core/Version.h"
#include "kinds/KindsDialog.h"
#include "ledger/KindStore.h"
#include "ledger/KindTables.h"
#include "ledger/QueryObject.h"
#include "merge/MergeOffer.h"
#include "records/MaterialSection.h"
#include "records/RecordsSection.h"
#include "stats/StatisticsWindow.h"
#include "widgets/FailureText.h"
#include "widgets/GradientPanel.h"
#include "widgets/GroupBox.h"
#include "widgets/ObjectNames.h"
#include "widgets/PictureButton.h"
#include "widgets/StatusPanels.h"
#include "widgets/UndoneText.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <memory>
#include <utility>

namespace {

// The status panels: the shown section's count, the maker, the version, the material's count.
enum StatusPanel { SectionCount = 0, VersionPanel = 2, MaterialCount = 3 };

QueryObject* makeQuery(Database& database, const char* name, QObject* parent)
{
    auto* query = new QueryObject(database, parent);
    query->setObjectName(QLatin1String(name));
    return query;
}

QWidget* makeSection(const char* name, QWidget* parent)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName(QLatin1String(name));
    panel->setGeometry(0, 65, 842, 372);
    panel->setAutoFillBackground(true);
    panel->setPalette(QPalette(Qt::white));
    return panel;
}

} // namespace

MainWindow::MainWindow(ProgramFiles& files, const Clock& clock, Dialogs& dialogs, QWidget* parent)
    : QWidget(parent)
    , m_settings(files.settings)
    , m_database(files.database)
    , m_ledger(files.database, files.settings)
    , m_safety(files.database, files.settings)
    , m_session(m_safety, clock, dialogs)
    , m_context{m_ledger, m_settings, clock, dialogs, m_safety}
    , m_recordsQuery(makeQuery(m_database, ObjectNames::ADOQuery, this))
    , m_materialQuery(makeQuery(m_database, ObjectNames::ADOmat, this))
    , m_contactsQuery(makeQuery(m_database, ObjectNames::ADOkon, this))
{
    OutputFile::protectLedger(QFileInfo(m_database.filePath()).absolutePath());
    setObjectName(ObjectNames::FormDefault);
    setWindowTitle(AppTitle);
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(842, 484);
    setAutoFillBackground(true);
    setPalette(QPalette(Qt::white));
    buildFrame();
    buildSections();
    m_mergeOffer =
        new MergeOffer(m_context, QFileInfo(m_database.filePath()).absolutePath() + '/', this);
    connect(m_mergeOffer, &MergeOffer::merged, this, [this](const QString& summary) {
        listAgain();
        tell(summary);
    });
    // Tab reaches the sections' controls in the order they were made; the info picture of the
    // status bar comes last.
    setTabOrder(previousInFocusChain(), m_infoPicture);
}

void MainWindow::buildFrame()
{
    m_topBar = new GradientPanel(MoneyGreen, Qt::white, this);
    m_topBar->setObjectName(ObjectNames::LMDPanelFill1);
    m_topBar->setGeometry(0, 0, 842, 65);
    m_recordsPanel = makeSection(ObjectNames::Panel1, this);
    m_contactsPanel = makeSection(ObjectNames::Panel2, this);
    m_contactsPanel->hide();
    m_bottomBar = new GradientPanel(Qt::white, MoneyGreen, this);
    m_bottomBar->setObjectName(ObjectNames::LMDPanelFill2);
    m_bottomBar->setGeometry(0, 437, 842, 28);
    buildTopBar();
    buildStatusBar();
}

void MainWindow::buildTopBar()
{
    // Created from left to right, which is also the order of Tab.
    m_statisticsGroup =
        addGroupBox(m_topBar, ObjectNames::GroupSoucty, tr(" Statistiky "), QRect(96, 4, 273, 45));
    const QString soucHint = tr("Zobrazí zisky pro níže zvolený druh");
    const QString soucVseHint = tr("Zobrazí zisky pro všechny zadané druhy včetně materiálu");
    const auto kind =
        addTextCommand(m_statisticsGroup, ObjectNames::ImgSouc, ObjectNames::ButSoucty,
                       tr("Pro zvolený druh"), QRect(56, 14, 97, 21), soucHint);
    const auto all =
        addTextCommand(m_statisticsGroup, ObjectNames::ImgSoucVse, ObjectNames::ButSoucVse,
                       tr("Kompletní"), QRect(176, 14, 81, 21), soucVseHint);
    std::tie(m_kindStatisticsPicture, m_kindStatisticsButton) = kind;
    std::tie(m_yearStatisticsPicture, m_yearStatisticsButton) = all;
    onCommand(kind, this, m_context.handler(this, &MainWindow::showKindStatistics));
    onCommand(all, this, m_context.handler(this, &MainWindow::showYearStatistics));

    m_exitPicture = addPictureButton(m_topBar, ObjectNames::ImgExit, PictureButton::Icon::Power,
                                     QRect(504, 12, 30, 30), tr("Ukončí aplikaci"));
    connect(m_exitPicture, &PictureButton::clicked, this,
            m_context.handler(this, &MainWindow::exitProgram));

    // Beyond the drawn window: the backups, in free space of the top bar and by Ctrl+B, and
    // undo of removals by Ctrl+Z, which a focused text field keeps for its typing.
    m_backupsPicture = addPictureButton(m_topBar, ObjectNames::ImgZal, PictureButton::Icon::Backups,
                                        QRect(584, 12, 30, 30), tr("Zálohy (Ctrl+B)"));
    const auto backups = m_context.handler(this, &MainWindow::showBackups);
    connect(m_backupsPicture, &PictureButton::clicked, this, backups);
    m_backupsShortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_B), this);
    connect(m_backupsShortcut, &QShortcut::activated, this, backups);
    m_undoShortcut = new QShortcut(QKeySequence::Undo, this);
    connect(m_undoShortcut, &QShortcut::activated, this,
            m_context.handler(this, &MainWindow::undoRemoval));

    m_sectionGroup =
        addGroupBox(m_topBar, ObjectNames::GroupSekce, tr(" Sekce "), QRect(664, 4, 169, 41));
    m_recordsChoice = new QRadioButton(tr("Záznamy"), m_sectionGroup);
    m_recordsChoice->setObjectName(ObjectNames::RadZaznamy);
    m_recordsChoice->move(8, 16);
    m_recordsChoice->setChecked(true);
    m_recordsChoice->setToolTip(tr("Přepne do sekce ZÁZNAMY"));
    m_contactsChoice = new QRadioButton(tr("Kontakty"), m_sectionGroup);
    m_contactsChoice->setObjectName(ObjectNames::RadKontakty);
    m_contactsChoice->move(96, 16);
    m_contactsChoice->setToolTip(tr("Přepne do sekce KONTAKTY"));
    // The section follows its radio however it is chosen (a click, the keyboard, a screen
    // reader's toggle); a click on the radio of the section shown lists it again.
    for (const auto& [choice, show] :
         {std::pair{m_recordsChoice, &MainWindow::showRecordsSection},
          std::pair{m_contactsChoice, &MainWindow::showContactsSection}}) {
        const auto shown = m_context.handler(this, show);
        const auto wasChecked = std::make_shared<bool>(false);
        connect(choice, &QRadioButton::pressed, this,
                [choice = choice, wasChecked] { *wasChecked = choice->isChecked(); });
        connect(choice, &QRadioButton::toggled, this, [shown](bool checked) {
            if (checked)
                shown();
        });
        connect(choice, &QRadioButton::clicked, this, [shown, wasChecked] {
            if (std::exchange(*wasChecked, false))
                shown();
        });
    }
}

void MainWindow::buildStatusBar()
{
    m_statusBar = new StatusPanels(this);
    m_statusBar->setObjectName(ObjectNames::Status);
    m_statusBar->setGeometry(0, 465, 842, 19);
    m_statusBar->setPanelText(VersionPanel,
                              QLatin1String(Version::Short) + QStringLiteral(" beta"));

    // The maker caption and the info picture stand in panel 1.
    m_makerLabel = new QLabel(QStringLiteral("© 2006 Hora"), m_statusBar);
    m_makerLabel->setObjectName(ObjectNames::LabInf);
    m_makerLabel->setGeometry(390, 4, 70, 13);
    m_infoPicture = addPictureButton(m_statusBar, ObjectNames::ImgInf, PictureButton::Icon::Info,
                                     QRect(470, 5, 12, 12));
    // The picture has no hint of its own; a screen reader still needs its name.
    m_infoPicture->setAccessibleName(tr("O programu"));
    connect(m_infoPicture, &PictureButton::clicked, this,
            m_context.handler(this, &MainWindow::showAuthorInfo));
}

void MainWindow::buildSections()
{
    m_records = new RecordsSection(m_context, *m_recordsQuery, m_recordsPanel, m_topBar);
    m_material = new MaterialSection(m_context, *m_materialQuery, m_recordsPanel);
    // While the contacts are shown, the status bar describes them, even when the records are
    // listed again behind them.
    connect(m_records, &RecordsSection::statusChanged, this, [this](const QString& text) {
        if (!m_recordsPanel->isHidden())
            m_statusBar->setPanelText(SectionCount, text);
    });
    connect(m_material, &MaterialSection::statusChanged, this, [this](const QString& text) {
        if (!m_recordsPanel->isHidden())
            m_statusBar->setPanelText(MaterialCount, text);
    });
    connect(m_records, &RecordsSection::yearListed, m_material, &MaterialSection::listYear);
    connect(m_material, &MaterialSection::expenseAdded, m_records, &RecordsSection::showYears);
    connect(m_records, &RecordsSection::kindsEditRequested, this,
            m_context.handler(this, &MainWindow::editKinds));
    connect(m_records, &RecordsSection::tableImported, this, &MainWindow::tell);
}

ContactsSection& MainWindow::contacts()
{
    if (m_contacts)
        return *m_contacts;
    m_contacts = new ContactsSection(m_context, *m_contactsQuery, m_contactsPanel);
    connect(m_contacts, &ContactsSection::statusChanged, this, [this](const QString& text) {
        m_statusBar->setPanelText(SectionCount, text);
        m_statusBar->setPanelText(MaterialCount, QString());
    });
    connect(m_contacts, &ContactsSection::previewLeft, this, [this] { m_previewLeft = true; });
    // Tab reaches the contacts where they would stand had they been built with the window: the
    // info picture stays last.
    setTabOrder(previousInFocusChain(), m_infoPicture);
    turnOffChanges();
    return *m_contacts;
}

void MainWindow::activate()
{
    m_settings.removeLeftovers();
    // A program killed half-way through adding or removing a kind left them out of step.
    KindStore(m_database, m_settings).reconcile();
    if (m_settings.firstRunDone())
        m_records->loadLists();
    else
        editKinds();
}

void MainWindow::showRecordsSection()
{
    m_recordsPanel->show();
    m_contactsPanel->hide();
    m_records->setYearChoiceEnabled(true);
    m_statisticsGroup->setEnabled(true);
    m_records->showKindRecords();
}

void MainWindow::showContactsSection()
{
    // Built before its panel shows, so that its controls show with it.
    ContactsSection& section = contacts();
    m_recordsPanel->hide();
    m_contactsPanel->show();
    m_records->setYearChoiceEnabled(false);
    m_statisticsGroup->setEnabled(false);
    section.listAllContacts();
}

void MainWindow::editKinds()
{
    if (makeKindsDialog()->exec() == KindsDialog::QuitProgram) {
        close();
        return;
    }
    m_records->showFirstKindUnlessShown();
}

std::unique_ptr<KindsDialog> MainWindow::makeKindsDialog()
{
    // Removals go by position: the kind lists must agree with the settings before the dialog
    // lists the kinds (a first run may find kinds in the settings that were never listed).
    m_records->syncKindLists();
    auto dialog = std::make_unique<KindsDialog>(m_context, m_records->scope().table, this);
    connect(dialog.get(), &KindsDialog::kindAdded, m_records, &RecordsSection::loadLists);
    connect(dialog.get(), &KindsDialog::kindRemoved, m_records, &RecordsSection::removeKindAt);
    connect(m_records, &RecordsSection::kindShown, dialog.get(), &KindsDialog::setKindInUse);
    return dialog;
}

void MainWindow::startSession()
{
    m_session.start();
    // The backup of the start is told when it is written; the window does not wait for it.
    AsyncTask::whenFinished(m_safety.runningBackup(), this,
                            [this](const QFuture<std::optional<QString>>& backup) {
                                tellBackupOutcome(backup);
                                emit startBackupDone();
                            });
}

void MainWindow::tellBackupOutcome(const QFuture<std::optional<QString>>& backup)
{
    if (backup.resultCount() > 0 && backup.result())
        m_session.tellFailureOnce(*backup.result());
    if (const auto warning = m_safety.takeSecondPlaceWarning())
        tell(FailureText::secondPlaceWarning(*warning));
}

void MainWindow::tell(const QString& text)
{
    // What does not fit the status bar is told whole in a box as well.
    if (!m_statusBar->setPanelText(SectionCount, text))
        m_context.dialogs.inform(text);
}

void MainWindow::undoRemoval()
{
    const std::optional<Undone> broughtBack = m_ledger.undo();
    if (!broughtBack) {
        m_statusBar->setPanelText(SectionCount, tr("Není co vrátit"));
        return;
    }
    listAgain();
    tell(undoneText(*broughtBack));
}

void MainWindow::listAgain()
{
    m_records->listAgain();
    if (!m_contactsPanel->isHidden())
        contacts().listAllContacts();
}

void MainWindow::showBackups()
{
    BackupsDialog dialog(m_context, this);
    connect(&dialog, &BackupsDialog::statusChanged, this,
            [this](const QString& text) { tell(text); });
    connect(&dialog, &BackupsDialog::restored, this, [this] {
        listAgain();
        m_statusBar->setPanelText(SectionCount, tr("Data obnovena ze zálohy"));
    });
    dialog.exec();
}

void MainWindow::exitProgram()
{
    close();
}

void MainWindow::showAuthorInfo()
{
    m_context.dialogs.inform(tr("E-mail autora: %1").arg(QString::fromUtf8(Version::AuthorEmail)));
}

void MainWindow::showKindStatistics()
{
    const RecordScope shown = m_records->scope();
    if (shown.table.isEmpty()) {
        m_context.dialogs.inform(tr("Vyberte druh!"));
        return;
    }
    // A kind that another instance removed: listing it again brings the lists up to date.
    if (!KindTables::exists(m_database, shown.table)) {
        m_records->listRecords();
        return;
    }
    StatisticsWindow window(m_context, this);
    window.showKind(shown.table, shown.year);
    window.exec();
}

void MainWindow::showYearStatistics()
{
    StatisticsWindow window(m_context, this);
    window.showYear(KindTables::withTables(m_database, m_records->listedKinds()),
                    m_records->scope().year);
    window.exec();
}

void MainWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    if (const QScreen* shown = screen())
        move(shown->availableGeometry().center() - rect().center());
    // The flow may open a modal dialog: let the window appear first.
    QTimer::singleShot(0, this, m_context.handler([this] {
        if (m_database.isPreparing())
            waitForPreparation();
        else
            startWithData();
    }));
}

void MainWindow::startWithData()
{
    // A ledger only read is not backed up here: the computer that uses it does that.
    if (m_ledger.isReadOnly()) {
        m_records->loadLists();
        emit startBackupDone();
        return;
    }
    startSession();
    activate();
    m_mergeOffer->watch();
}

void MainWindow::openReadOnly(const QString& heldBy)
{
    m_ledger.refuseChanges(heldBy);
    turnOffChanges();
}

void MainWindow::turnOffChanges()
{
    if (!m_ledger.heldBy())
        return;
    const QString reason = FailureText::readOnlyReason(*m_ledger.heldBy());
    // Every command that would change the ledger is off and says why.
    for (const char* name :
         {ObjectNames::GroupPridat, ObjectNames::ImgPridat, ObjectNames::ButPridat,
          ObjectNames::ImgPridatUp, ObjectNames::ImgSmaz, ObjectNames::ImgUpra,
          ObjectNames::ImgUpDruh, ObjectNames::ButUpDruh, ObjectNames::GroupMprid,
          ObjectNames::ImgMpridat, ObjectNames::ButMpridat, ObjectNames::ImgMsmaz,
          ObjectNames::LMDGroupBox5, ObjectNames::ImgKonPrid, ObjectNames::ButKonPrid,
          ObjectNames::ImgKonSmaz, ObjectNames::ImgKonUp}) {
        for (QWidget* command : findChildren<QWidget*>(QLatin1String(name))) {
            command->setEnabled(false);
            command->setToolTip(reason);
        }
    }
}

void MainWindow::waitForPreparation()
{
    m_preparing = true;
    setDataCommandsEnabled(false);
    showPreparation();
    // The progress is told while the preparation runs; its end is told by the opening itself.
    auto* progress = new QTimer(this);
    progress->setInterval(100);
    connect(progress, &QTimer::timeout, this, &MainWindow::showPreparation);
    progress->start();
    AsyncTask::whenFinished(m_database.opened(), this, [this, progress](const QFuture<void>&) {
        m_context.guarded([this, progress] {
            // Stopped at once: a tick still due would write over what the listing says.
            progress->stop();
            progress->deleteLater();
            m_preparing = false;
            setDataCommandsEnabled(true);
            m_statusBar->setPanelText(SectionCount, QString());
            startWithData();
        });
    });
}

void MainWindow::showPreparation()
{
    const Database::Preparing preparing = m_database.preparing();
    const int percent =
        preparing.piecesToMake > 0 ? 100 * preparing.piecesMade / preparing.piecesToMake : 0;
    m_statusBar->setPanelText(SectionCount,
                              tr("Připravuji data k prvnímu otevření… %1 %").arg(percent));
}

void MainWindow::setDataCommandsEnabled(bool enabled)
{
    for (QWidget* command : std::initializer_list<QWidget*>{
             m_recordsPanel, m_contactsPanel, m_statisticsGroup, m_sectionGroup, m_backupsPicture})
        command->setEnabled(enabled);
    m_backupsShortcut->setEnabled(enabled);
    m_undoShortcut->setEnabled(enabled);
}

void MainWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The focus coming back from the print preview is an activation: the flow runs again.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_previewLeft) {
        m_previewLeft = false;
        m_context.guarded([this] { activate(); });
    }
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Closed while the data was prepared: nothing of the session to keep, and the preparation
    // is not waited for.
    if (m_preparing) {
        m_database.stopPreparing();
    } else {
        // The window goes at once; the process ends once the backup of the session is written.
        // A ledger only read has no session of its own.
        hide();
        emit closing();
        if (!m_ledger.isReadOnly())
            m_session.end();
    }
    closeQueries();
    event->accept();
}

void MainWindow::finishSession()
{
    m_session.finish();
    tellBackupOutcome(m_safety.runningBackup());
}

void MainWindow::closeQueries()
{
    for (QueryObject* query : {m_recordsQuery, m_materialQuery, m_contactsQuery})
        query->close();
}
