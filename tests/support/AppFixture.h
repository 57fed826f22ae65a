#pragma once

#include "FixedClock.h"
#include "Named.h"
#include "ProgramFolder.h"
#include "RecordingDialogs.h"
#include "core/Settings.h"
#include "ledger/LedgerFile.h"
#include "sqlite/Database.h"

#include <QStringList>
#include <functional>
#include <memory>

class DataGrid;
class QAbstractItemModelTester;
class QueryObject;
class MainWindow;
struct ProgramFiles;

// A main window in a fresh program folder, with a fixed clock (5.3.2006 unless told) and
// recording message boxes, and helpers that put kinds, years and rows straight into storage
// through a connection and settings of their own.
class AppFixture {
public:
    explicit AppFixture(QDate today = QDate(2006, 3, 5));
    ~AppFixture();

    // The main window, made on first use; every query object it holds is checked by a model
    // tester from then on.
    MainWindow& form();

    // A kind with its table and its settings key, as the kinds dialog leaves it.
    void createKind(const QString& name);
    void addYear(const QString& year);
    void markFirstRunDone();
    // Kinds, years and the first-run marker in one go.
    void prepare(const QStringList& kinds, const QStringList& years);
    void insertRecord(const QString& kind, const QString& date, const QString& section,
                      const QString& pieces = QStringLiteral("1"),
                      const QString& price = QStringLiteral("10"),
                      const QString& identification = {}, const QString& note = {});
    void insertMaterial(const QString& material, const QString& price, const QString& year,
                        const QString& note = {});

    // Runs a handler as the window runs its handlers: a failure shows in the error box.
    void guarded(const std::function<void()>& handler);
    // Runs the activation flow as the window's first activation does.
    void activate();
    // Shows the window and waits until it is active and its first activation has run, so that
    // focus and clicks work as for a user.
    void start();
    // Closes the window as the user does and waits, as the program does, for the session to end.
    void closeAndFinish();
    // Clicks a row of a grid, as a user picks the row that an edit or removal acts on.
    static void clickRow(DataGrid& grid, int row);
    // The texts of one column of a query object's rows.
    static QStringList column(const QueryObject& query, int position);

    ProgramFolder folder;
    FixedClock clock;
    RecordingDialogs dialogs;
    Settings settings;
    LedgerFile database;

private:
    // The window's own files, opened ahead as a start opens them.
    std::unique_ptr<ProgramFiles> m_files;
    std::unique_ptr<MainWindow> m_form;
    std::vector<std::unique_ptr<QAbstractItemModelTester>> m_modelTesters;
};
