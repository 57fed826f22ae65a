/*
 * Builds the surroundings a window test runs in and drives the main window inside them. Kinds,
 * years and rows go in through the fixture's own connection and settings, while the window works
 * on files opened separately from the same folder. The first call of form() opens those files and
 * makes the window; activate(), start() and closeAndFinish() all go through it, so whichever runs
 * first creates the window. Whatever the window should find when it opens has to be stored before
 * that call.
 */
#include "AppFixture.h"

#include "app/MainWindow.h"
#include "core/ExtractField.h"
#include "core/Guard.h"
#include "ledger/KindStore.h"
#include "ledger/MaterialQueries.h"
#include "ledger/QueryObject.h"
#include "ledger/RecordQueries.h"
#include "widgets/DataGrid.h"
#include "widgets/Look.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>

// Members are built in the order the header declares them, so the folder exists before the
// settings and the database get their paths inside it.
AppFixture::AppFixture(QDate today)
    : clock(today)
    , settings(folder.iniPath())
    , database(folder.file(QStringLiteral("data.mdb")))
{
    // Windows are measured and rendered with the application's own look and texts.
    static const bool setUp = [] {
        // A static initialiser runs once a process, however many fixtures follow. It needs a
        // QApplication to exist before the first of them.
        setUpApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));
        return true;
    }();
    Q_UNUSED(setUp);
}

// After this body the members go in reverse order of declaration: the window before its files, and
// both before the dialogs, the clock and the folder.
AppFixture::~AppFixture()
{
    // The testers watch the window's query objects: they go first.
    m_modelTesters.clear();
}

MainWindow& AppFixture::form()
{
    if (!m_form) {
        m_files = std::make_unique<ProgramFiles>(folder.path());
        m_files->openAhead();
        m_form = std::make_unique<MainWindow>(*m_files, clock, dialogs);
        // The search goes through all levels below the window, but only once: a query object made
        // later gets no tester. In QtTest mode a broken model rule fails the running test.
        for (QueryObject* query : m_form->findChildren<QueryObject*>()) {
            m_modelTesters.push_back(std::make_unique<QAbstractItemModelTester>(
                query, QAbstractItemModelTester::FailureReportingMode::QtTest));
        }
    }
    return *m_form;
}

void AppFixture::createKind(const QString& name)
{
    KindStore(database, settings).add(name);
}

void AppFixture::addYear(const QString& year)
{
    settings.addYear(year);
}

void AppFixture::markFirstRunDone()
{
    settings.markFirstRunDone();
}

void AppFixture::prepare(const QStringList& kinds, const QStringList& years)
{
    for (const QString& kind : kinds)
        createKind(kind);
    for (const QString& year : years)
        addYear(year);
    markFirstRunDone();
}

void AppFixture::insertRecord(const QString& kind, const QString& date, const QString& section,
                              const QString& pieces, const QString& price,
                              const QString& identification, const QString& note)
{
    // A text that is no whole number counts as 0 here but is stored as given: pieces "3" at price
    // "10" give the total "30", empty pieces give "0".
    const QString total =
        QString::number(pieces.trimmed().toLongLong() * price.trimmed().toLongLong());
    database.execute(RecordQueries::insert(kind),
                     {date, pieces, price, total, identification, note, section,
                      ExtractField(date, QLatin1Char('.'), 2)});
}

void AppFixture::insertMaterial(const QString& material, const QString& price, const QString& year,
                                const QString& note)
{
    database.execute(MaterialQueries::insert, {material, price, note, year});
}

void AppFixture::guarded(const std::function<void()>& handler)
{
    guard(dialogs, handler);
}

void AppFixture::activate()
{
    // form() is called inside the handler, so a failure while the window is being made is guarded
    // too.
    guarded([this] { form().activate(); });
}

void AppFixture::start()
{
    // Connected before the window shows: the wait for activation turns the event loop, and a
    // backup that ends during it must already be counted.
    QSignalSpy backedUp(&form(), &MainWindow::startBackupDone);
    form().show();
    if (!QTest::qWaitForWindowActive(&form()))
        qFatal("the main window did not become active");
    // The first activation runs from the event queue, the backup of the start off it: a test
    // begins with both done.
    if (backedUp.isEmpty() && !backedUp.wait())
        qFatal("the backup of the start did not end");
}

void AppFixture::closeAndFinish()
{
    form().close();
    form().finishSession();
}

void AppFixture::clickRow(DataGrid& grid, int row)
{
    // visualRect() answers in viewport coordinates, hence the click on the viewport. The row has
    // to be scrolled into view for the centre of its first cell to be hit.
    const QRect cell = grid.visualRect(grid.model()->index(row, 0));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
}

QStringList AppFixture::column(const QueryObject& query, int position)
{
    QStringList texts;
    for (int row = 0; row < query.recordCount(); ++row)
        texts.append(query.text(row, position));
    return texts;
}
