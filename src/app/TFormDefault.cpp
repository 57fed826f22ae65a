/*
 * Builds the main window of fixed size and connects its commands to the record, material and
 * contact sections and to the modal dialogs. Construction only makes widgets and connections; the
 * first show event queues the work on the data, which waits while the database is still being
 * prepared, then starts the session and fills the lists. Panel1 and Panel2 lie in the same place,
 * and whether Panel1 is hidden decides if the records and the material may write to the status
 * bar. Closing ends the session, or stops an unfinished preparation, and then closes the three
 * queries.
 */
#include "app/TFormDefault.h"

#include "backups/BackupsDialog.h"
#include "contacts/ContactsSection.h"
#include "core/AppTitle.h"
#include "core/Clock.h"
#include "core/Dialogs.h"
#include "core/KindName.h"
#include "core/Version.h"
#include "data/KindStore.h"
#include "data/KindTables.h"
#include "data/QueryObject.h"
#include "data/StatisticsFigures.h"
#include "data/StatisticsTable.h"
#include "kinds/TFormDruh.h"
#include "records/MaterialSection.h"
#include "records/RecordsSection.h"
#include "stats/HistoryView.h"
#include "stats/TFormSouc.h"
#include "stats/YearReport.h"
#include "widgets/GradientPanel.h"
#include "widgets/GroupBox.h"
#include "widgets/PictureButton.h"
#include "widgets/PrintPreview.h"
#include "widgets/StatusPanels.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QTimer>

namespace {

// The status panels: the shown section's count, the maker, the version, the material's count.
enum StatusPanel { SectionCount = 0, VersionPanel = 2, MaterialCount = 3 };

QueryObject* makeQuery(Database& database, const char* name, QObject* parent)
{
    auto* query = new QueryObject(database, parent);
    query->setObjectName(QLatin1String(name));
    return query;
}

// Both sections get the same rectangle, between the top bar, which ends at 65, and the lower
// strip, which begins at 65 + 372 = 437. One of them has to be hidden for the other to be seen. A
// plain QWidget paints no background of its own, hence the automatic fill.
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

TFormDefault::TFormDefault(ProgramFiles& files, const Clock& clock, Dialogs& dialogs,
                           QWidget* parent)
    : QWidget(parent)
    , m_settings(files.settings)
    , m_database(files.database)
    , m_safety(files.database, files.settings)
    , m_context{m_database, m_settings, clock, dialogs, m_safety}
    , ADOQuery(makeQuery(m_database, "ADOQuery", this))
    , ADOmat(makeQuery(m_database, "ADOmat", this))
    , ADOkon(makeQuery(m_database, "ADOkon", this))
{
    setObjectName(QStringLiteral("FormDefault"));
    setWindowTitle(AppTitle);
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    // The height is the sum of the stacked parts: top bar 65, section 372, lower strip 28 and
    // status bar 19 make 484. Changing one of them means moving the parts below it and this total.
    setFixedSize(842, 484);
    setAutoFillBackground(true);
    setPalette(QPalette(Qt::white));
    // The frame comes first: the sections are built into Panel1 and the top bar, and their status
    // handlers write to Status.
    buildFrame();
    buildSections();
    // Tab reaches the sections' controls in the order they were made; the info picture of the
    // status bar comes last.
    setTabOrder(previousInFocusChain(), ImgInf);
}

void TFormDefault::buildFrame()
{
    LMDPanelFill1 = new GradientPanel(MoneyGreen, Qt::white, this);
    LMDPanelFill1->setObjectName(QStringLiteral("LMDPanelFill1"));
    LMDPanelFill1->setGeometry(0, 0, 842, 65);
    Panel1 = makeSection("Panel1", this);
    Panel2 = makeSection("Panel2", this);
    // Hidden explicitly, so that it stays hidden when the window shows. This agrees with
    // RadZaznamy, which buildTopBar() checks as the section chosen at the start.
    Panel2->hide();
    LMDPanelFill2 = new GradientPanel(Qt::white, MoneyGreen, this);
    LMDPanelFill2->setObjectName(QStringLiteral("LMDPanelFill2"));
    LMDPanelFill2->setGeometry(0, 437, 842, 28);
    buildTopBar();
    buildStatusBar();
}

void TFormDefault::buildTopBar()
{
    // Created from left to right, which is also the order of Tab.
    GroupSoucty = addGroupBox(LMDPanelFill1, "GroupSoucty", QStringLiteral(" Statistiky "),
                              QRect(96, 4, 273, 45));
    const QString soucHint = QStringLiteral("Zobrazí zisky pro níže zvolený druh");
    const QString soucVseHint =
        QStringLiteral("Zobrazí zisky pro všechny zadané druhy včetně materiálu");
    const auto kind =
        addTextCommand(GroupSoucty, "ImgSouc", "ButSoucty", QStringLiteral("Pro zvolený druh"),
                       QRect(56, 14, 97, 21), soucHint);
    const auto all =
        addTextCommand(GroupSoucty, "ImgSoucVse", "ButSoucVse", QStringLiteral("Kompletní"),
                       QRect(176, 14, 81, 21), soucVseHint);
    // Each command is a picture with its text button. The members keep the two parts, while the
    // whole value goes to onCommand().
    std::tie(ImgSouc, ButSoucty) = kind;
    std::tie(ImgSoucVse, ButSoucVse) = all;
    onCommand(kind, this, m_context.handler(this, &TFormDefault::ButSouctyClick));
    onCommand(all, this, m_context.handler(this, &TFormDefault::ButSoucVseClick));

    ImgExit = addPictureButton(LMDPanelFill1, "ImgExit", PictureButton::Icon::Power,
                               QRect(504, 12, 30, 30), QStringLiteral("Ukončí aplikaci"));
    connect(ImgExit, &PictureButton::clicked, this,
            m_context.handler(this, &TFormDefault::ImgExitClick));

    // Beyond the drawn window: the backups, in free space of the top bar and by Ctrl+B, and
    // undo of removals by Ctrl+Z, which a focused text field keeps for its typing.
    ImgZal = addPictureButton(LMDPanelFill1, "ImgZal", PictureButton::Icon::Backups,
                              QRect(584, 12, 30, 30), QStringLiteral("Zálohy (Ctrl+B)"));
    const auto backups = m_context.handler(this, &TFormDefault::ImgZalClick);
    connect(ImgZal, &PictureButton::clicked, this, backups);
    m_backupsShortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_B), this);
    connect(m_backupsShortcut, &QShortcut::activated, this, backups);
    m_undoShortcut = new QShortcut(QKeySequence::Undo, this);
    connect(m_undoShortcut, &QShortcut::activated, this,
            m_context.handler(this, &TFormDefault::undoRemoval));

    GroupSekce =
        addGroupBox(LMDPanelFill1, "GroupSekce", QStringLiteral(" Sekce "), QRect(664, 4, 169, 41));
    RadZaznamy = new QRadioButton(QStringLiteral("Záznamy"), GroupSekce);
    RadZaznamy->setObjectName(QStringLiteral("RadZaznamy"));
    RadZaznamy->move(8, 16);
    // setChecked() does not emit clicked(), so this initial choice lists nothing. The first
    // listing is left to FormShow(), once the data is ready.
    RadZaznamy->setChecked(true);
    RadZaznamy->setToolTip(QStringLiteral("Přepne do sekce ZÁZNAMY"));
    RadKontakty = new QRadioButton(QStringLiteral("Kontakty"), GroupSekce);
    RadKontakty->setObjectName(QStringLiteral("RadKontakty"));
    RadKontakty->move(96, 16);
    RadKontakty->setToolTip(QStringLiteral("Přepne do sekce KONTAKTY"));
    // clicked() also comes when the button is already checked, so clicking the current section
    // again lists it anew.
    connect(RadZaznamy, &QRadioButton::clicked, this,
            m_context.handler(this, &TFormDefault::RadZaznamyClick));
    connect(RadKontakty, &QRadioButton::clicked, this,
            m_context.handler(this, &TFormDefault::RadKontaktyClick));
}

void TFormDefault::buildStatusBar()
{
    Status = new StatusPanels(this);
    Status->setObjectName(QStringLiteral("Status"));
    Status->setGeometry(0, 465, 842, 19);
    Status->setPanelText(VersionPanel, QLatin1String(Version::Short) + QStringLiteral(" beta"));

    // The maker caption and the info picture stand in panel 1.
    LabInf = new QLabel(QStringLiteral("© 2006 Hora"), Status);
    LabInf->setObjectName(QStringLiteral("LabInf"));
    LabInf->setGeometry(390, 4, 70, 13);
    ImgInf = addPictureButton(Status, "ImgInf", PictureButton::Icon::Info, QRect(470, 5, 12, 12));
    connect(ImgInf, &PictureButton::clicked, this,
            m_context.handler(this, &TFormDefault::ImgInfClick));
}

void TFormDefault::buildSections()
{
    m_records = new RecordsSection(m_context, *ADOQuery, Panel1, LMDPanelFill1);
    m_material = new MaterialSection(m_context, *ADOmat, Panel1);
    // While the contacts are shown, the status bar describes them, even when the records are
    // listed again behind them.
    connect(m_records, &RecordsSection::statusChanged, this, [this](const QString& text) {
        // isHidden() looks only at the panel's own state, so a text that came before the window is
        // on the screen would still be set. isVisible() would be false then and lose it.
        if (!Panel1->isHidden())
            Status->setPanelText(SectionCount, text);
    });
    connect(m_material, &MaterialSection::statusChanged, this, [this](const QString& text) {
        if (!Panel1->isHidden())
            Status->setPanelText(MaterialCount, text);
    });
    // The two sections are tied together only by these signals: a year listed among the records is
    // passed to the material, and a year that the material reports goes back to the records.
    connect(m_records, &RecordsSection::yearListed, m_material, &MaterialSection::listYear);
    connect(m_material, &MaterialSection::yearUsed, m_records, &RecordsSection::addYear);
    connect(m_records, &RecordsSection::kindsEditRequested, this,
            m_context.handler(this, &TFormDefault::ButUpDruhClick));
}

// Makes the contacts on first use and returns the same section afterwards. m_contacts may be null
// until then, so other code goes through this method. Only RadKontaktyClick() shows Panel2, and it
// calls this first, so a Panel2 that is not hidden means that the section exists.
ContactsSection& TFormDefault::contacts()
{
    if (m_contacts)
        return *m_contacts;
    m_contacts = new ContactsSection(m_context, *ADOkon, Panel2);
    connect(m_contacts, &ContactsSection::statusChanged, this, [this](const QString& text) {
        Status->setPanelText(SectionCount, text);
        // The material's count would otherwise stay beside the contacts: its own handler ignores
        // changes while Panel1 is hidden.
        Status->setPanelText(MaterialCount, QString());
    });
    // Only notes that the preview was left. changeEvent() acts on it when the window becomes
    // active again.
    connect(m_contacts, &ContactsSection::previewLeft, this, [this] { m_previewLeft = true; });
    // Tab reaches the contacts where they would stand had they been built with the window: the
    // info picture stays last.
    setTabOrder(previousInFocusChain(), ImgInf);
    return *m_contacts;
}

// Runs after the session has started and again after a print preview was left, so its steps must
// bear repeating. Leftovers are removed and the kinds reconciled before the lists load, since the
// lists are to be filled from kinds that the settings and the database agree on. Until the first
// run is done, the kinds dialog opens instead, and leaving it with QuitProgram closes the window
// from within this call.
void TFormDefault::FormShow()
{
    m_settings.removeLeftovers();
    // A program killed half-way through adding or removing a kind left them out of step.
    KindStore(m_database, m_settings).reconcile();
    if (m_settings.firstRunDone())
        m_records->LoadLists();
    else
        ButUpDruhClick();
}

void TFormDefault::RadZaznamyClick()
{
    // Panel1 has to be shown before the records are listed: the status handlers drop the counts
    // while it is hidden.
    Panel1->show();
    Panel2->hide();
    m_records->setYearChoiceEnabled(true);
    GroupSoucty->setEnabled(true);
    m_records->ShowKindRecords();
}

void TFormDefault::RadKontaktyClick()
{
    // Built before its panel shows, so that its controls show with it.
    ContactsSection& section = contacts();
    Panel1->hide();
    Panel2->show();
    // The choice of year and the statistics are switched off along with the records.
    // RadZaznamyClick() switches both on again.
    m_records->setYearChoiceEnabled(false);
    GroupSoucty->setEnabled(false);
    section.ListAllContacts();
}

void TFormDefault::ButUpDruhClick()
{
    // The dialog is a temporary of this condition, so it is already destroyed when close() or the
    // listing below runs.
    if (makeKindsDialog()->exec() == TFormDruh::QuitProgram) {
        close();
        return;
    }
    m_records->showFirstKindUnlessShown();
}

std::unique_ptr<TFormDruh> TFormDefault::makeKindsDialog()
{
    // Removals go by position: the kind lists must agree with the settings before the dialog
    // lists the kinds (a first run may find kinds in the settings that were never listed).
    m_records->syncKindLists();
    // The window is the dialog's parent, but the unique_ptr owns it: when destroyed, the dialog
    // leaves its parent's children and is not deleted twice. The connections below end with it,
    // although m_records lives on.
    auto dialog = std::make_unique<TFormDruh>(m_context, m_records->scope().table, this);
    // An added kind reloads the lists whole, while a removed one is taken out by its position. In
    // the other direction, the dialog learns from kindShown which kind is in use.
    connect(dialog.get(), &TFormDruh::kindAdded, m_records, &RecordsSection::LoadLists);
    connect(dialog.get(), &TFormDruh::kindRemoved, m_records, &RecordsSection::removeKindAt);
    connect(m_records, &RecordsSection::kindShown, dialog.get(), &TFormDruh::setKindInUse);
    return dialog;
}

void TFormDefault::startSession()
{
    m_context.runBackup([this] { m_safety.startSession(m_context.clock.now()); });
}

void TFormDefault::undoRemoval()
{
    if (m_safety.removals().isEmpty())
        return;
    const QString broughtBack = m_safety.removals().undo(m_database, m_settings);
    // The lists are refreshed before the message is set: the counts that a listing reports go to
    // the same panel and would overwrite it.
    listAgain();
    Status->setPanelText(SectionCount, broughtBack);
}

void TFormDefault::listAgain()
{
    m_records->listAgain();
    // Hidden contacts are skipped, which also avoids building them here. RadKontaktyClick() lists
    // them whenever they are shown.
    if (!Panel2->isHidden())
        contacts().ListAllContacts();
}

void TFormDefault::ImgZalClick()
{
    BackupsDialog dialog(m_context, this);
    // Connected before exec(), which returns only when the dialog closes, so the window behind is
    // brought up to date as soon as a restore is reported. As in undoRemoval(), the message comes
    // after the listing.
    connect(&dialog, &BackupsDialog::restored, this, [this] {
        listAgain();
        Status->setPanelText(SectionCount, QStringLiteral("Data obnovena ze zálohy"));
    });
    dialog.exec();
}

void TFormDefault::ImgExitClick()
{
    close();
}

void TFormDefault::ImgInfClick()
{
    m_context.dialogs.inform(QStringLiteral("E-mail autora: ") +
                             QString::fromUtf8(Version::AuthorEmail));
}

void TFormDefault::ButSouctyClick()
{
    const RecordScope shown = m_records->scope();
    // An empty table name means that no kind is chosen, so there is nothing to compute.
    if (shown.table.isEmpty()) {
        m_context.dialogs.inform(QStringLiteral("Vyberte druh!"));
        return;
    }
    // A kind that another instance removed: listing it again brings the lists up to date.
    if (!KindTables::exists(m_database, shown.table)) {
        m_records->RadNakupClick();
        return;
    }
    const KindFigures figures = ComputeKindFigures(m_database, shown.table, shown.year);
    TFormSouc window(this);
    window.showKind(KindName::capitals(shown.table), shown.year, figures);
    // The single kind is dressed as a year of one kind, so that offerExport() serves both
    // statistics windows. The totals are copied, not computed again: purchaseTotal 100, saleTotal
    // 150 and profit 50 become totalExpenses 100, totalIncome 150 and totalProfit 50.
    YearFigures asYear;
    asYear.kinds = {figures};
    asYear.totalExpenses = figures.purchaseTotal;
    asYear.totalIncome = figures.saleTotal;
    asYear.totalProfit = figures.profit;
    offerExport(window, QStringLiteral("Statistika_%1_%2.xlsx").arg(shown.table, shown.year),
                {KindName::capitals(shown.table)}, asYear);
    window.exec();
}

void TFormDefault::ButSoucVseClick()
{
    // Listed kinds without a table are left out before the figures are computed. The captions are
    // then built in the order of kinds, and the two lists must stay in step, because they are
    // passed on side by side.
    const QStringList kinds = KindTables::withTables(m_database, m_records->listedKinds());
    const QString year = m_records->scope().year;
    const YearFigures figures = ComputeYearFigures(m_database, kinds, year);
    QStringList captions;
    for (const QString& kind : kinds)
        captions.append(KindName::capitals(kind));
    TFormSouc window(this);
    window.showYear(year, captions, figures);
    offerExport(window, QStringLiteral("Statistika_%1.xlsx").arg(year), captions, figures);
    // The window is captured by reference, which holds because it is itself the sender and lives
    // until exec() returns. The kinds and captions are copies, so they stay as they were when the
    // window opened.
    connect(&window, &TFormSouc::historyRequested, this,
            m_context.handler([this, &window, kinds, captions] {
                // The history is computed anew at each request, over all the years in the settings
                // and not just the year of the window.
                const auto history =
                    HistoryView::make(YearHistory::compute(m_database, kinds, m_settings.years()),
                                      captions, m_context.dialogs, m_context.clock, &window);
                history->exec();
            }));
    connect(&window, &TFormSouc::yearReportRequested, this,
            m_context.handler([this, &window, kinds, captions, year, figures] {
                // Lays out the figures already computed for the window, so the yearly totals are
                // not worked out a second time. The title also gives the PDF its suggested name.
                const QString title = YearReport::title(year);
                showPreview(window,
                            YearReport::layOut(m_database, kinds, captions, year, figures,
                                               m_context.clock.todayText()),
                            title, TableFile::fileNameOf(title) + QStringLiteral(".pdf"));
            }));
    window.exec();
}

void TFormDefault::showPreview(TFormSouc& window, const QList<PagedReport::Page>& pages,
                               const QString& title, const QString& pdfName)
{
    // Modal over the modal statistics window; it deletes itself when it closes.
    PrintPreview::make(pages, title, pdfName, m_context.dialogs, &window)->exec();
}

// Connects printing and export of a statistics window; both take their rows from the same captions
// and figures. It has to be called before the window's exec(). The handlers capture copies because
// the arguments may be gone by the time a button is pressed: ButSouctyClick() passes a temporary
// list of captions.
void TFormDefault::offerExport(TFormSouc& window, const QString& suggestedName,
                               const QStringList& captions, const YearFigures& figures)
{
    connect(&window, &TFormSouc::printRequested, this,
            m_context.handler([this, &window, suggestedName, captions, figures] {
                PagedReport::Layout layout;
                const QString title = window.windowTitle();
                layout.addTable(title, StatisticsTable::columns(), StatisticsTable::printedWidths(),
                                StatisticsTable::rows(captions, figures),
                                PagedReport::Layout::Sums::None);
                // Only the last suffix is replaced: Statistika_2006.xlsx is offered as
                // Statistika_2006.pdf.
                showPreview(window, layout.finish(m_context.clock.todayText()), title,
                            QFileInfo(suggestedName).completeBaseName() + QStringLiteral(".pdf"));
            }));
    connect(&window, &TFormSouc::exportRequested, this,
            m_context.handler([this, suggestedName, captions, figures] {
                const QString path = m_context.dialogs.saveTableFile(
                    QDir::home().filePath(TableFile::fileNameOf(suggestedName)));
                // With an empty path no file is written.
                if (!path.isEmpty())
                    TableFile::write(path, StatisticsTable::columns(),
                                     StatisticsTable::rows(captions, figures),
                                     TableFile::SumRow::None);
            }));
}

void TFormDefault::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Show events come again, for instance when a minimized window is restored. Without this check
    // each would centre the window anew and start another session.
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    // On a free area of 1920 by 1040 at the origin the centres are (959, 519) and (420, 241), so
    // the window moves to (539, 278). rect() leaves out the title bar while move() places the
    // frame, so the whole sits slightly low.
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

void TFormDefault::startWithData()
{
    // The session starts first, so that a restore which was interrupted is dealt with before
    // FormShow() reconciles and lists the kinds.
    startSession();
    FormShow();
}

// Polls the preparation every 100 ms and leaves the event loop free, so the window can still be
// moved or closed. The data commands stay disabled meanwhile, and m_preparing tells closeEvent()
// that no session has started yet.
void TFormDefault::waitForPreparation()
{
    m_preparing = true;
    setDataCommandsEnabled(false);
    showPreparation();
    auto* progress = new QTimer(this);
    progress->setInterval(100);
    connect(progress, &QTimer::timeout, this, m_context.handler([this, progress] {
        if (m_database.isPreparing()) {
            showPreparation();
            return;
        }
        // This runs inside the timer's own signal, so the timer may only be deleted later, not at
        // once.
        progress->deleteLater();
        // Cleared before startWithData(), which may open the kinds dialog and close the window
        // from there: closeEvent() must then end the session instead of stopping a preparation
        // that is already over.
        m_preparing = false;
        setDataCommandsEnabled(true);
        Status->setPanelText(SectionCount, QString());
        startWithData();
    }));
    progress->start();
}

void TFormDefault::showPreparation()
{
    const Database::Preparing preparing = m_database.preparing();
    // Whole percents, rounded down: 3 of 8 indexes give 300 / 8 = 37. While the number of indexes
    // is still 0, the check avoids a division by zero and shows 0.
    const int percent =
        preparing.indexesToMake > 0 ? 100 * preparing.indexesMade / preparing.indexesToMake : 0;
    Status->setPanelText(SectionCount,
                         QStringLiteral("Připravuji data k prvnímu otevření… %1 %").arg(percent));
}

void TFormDefault::setDataCommandsEnabled(bool enabled)
{
    // Disabling a panel or group disables the controls in it as well. ImgExit and ImgInf are not
    // in the list, so the program can still be ended while the data is prepared.
    for (QWidget* command :
         std::initializer_list<QWidget*>{Panel1, Panel2, GroupSoucty, GroupSekce, ImgZal})
        command->setEnabled(enabled);
    // The shortcuts belong to the window, not to a disabled button, so Ctrl+B and Ctrl+Z would go
    // on working unless switched off themselves.
    m_backupsShortcut->setEnabled(enabled);
    m_undoShortcut->setEnabled(enabled);
}

void TFormDefault::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The focus coming back from the print preview is an activation: the flow runs again.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_previewLeft) {
        // Cleared before the flow runs: FormShow() may open a dialog, and the activation after it
        // closes would otherwise start the flow again.
        m_previewLeft = false;
        m_context.guarded([this] { FormShow(); });
    }
}

void TFormDefault::closeEvent(QCloseEvent* event)
{
    // Closed while the data was prepared: nothing of the session to keep, and the preparation
    // is not waited for.
    if (m_preparing)
        m_database.stopPreparing();
    else
        m_context.runBackup([this] { m_safety.endSession(m_context.clock.now()); });
    // Done on both paths, after the session was ended or the preparation told to stop. The event
    // is then accepted, so a close is not refused here.
    FormClose();
    event->accept();
}

void TFormDefault::FormClose()
{
    for (QueryObject* query : {ADOQuery, ADOmat, ADOkon})
        query->close();
}
