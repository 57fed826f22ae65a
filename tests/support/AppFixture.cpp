#include "AppFixture.h"

#include "widgets/DataGrid.h"
#include "core/IniFile.h"
#include "widgets/Look.h"
#include "app/TFormDefault.h"
#include "data/QueryObject.h"
#include "data/Schema.h"
#include "core/ExtractField.h"
#include "data/MaterialQueries.h"
#include "data/RecordQueries.h"
#include "records/RecordsSection.h"

#include <QApplication>
#include <QTest>

AppFixture::AppFixture(QDate today)
    : clock(today)
{
    // Windows are measured and rendered with the application's own look.
    static const bool looked = [] {
        applyLook(*qobject_cast<QApplication*>(QCoreApplication::instance()));
        return true;
    }();
    Q_UNUSED(looked);
}

AppFixture::~AppFixture() = default;

TFormDefault& AppFixture::form()
{
    if (!m_form)
        m_form = std::make_unique<TFormDefault>(folder.path(), clock, dialogs);
    return *m_form;
}

RecordsSection& AppFixture::records()
{
    return *form().records;
}

void AppFixture::createKind(const QString& name)
{
    form().database.execute(Schema::createKindTable(name));
    IniFile(folder.iniPath()).writeValue(QStringLiteral("DruhyZ"), name, QString());
}

void AppFixture::addYear(const QString& year)
{
    IniFile(folder.iniPath()).writeValue(QStringLiteral("Rocniky"), year, QString());
}

void AppFixture::markFirstRunDone()
{
    IniFile(folder.iniPath())
        .writeValue(QStringLiteral("View"), QStringLiteral("ex"), QStringLiteral("1"));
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
    const QString total =
        QString::number(pieces.trimmed().toLongLong() * price.trimmed().toLongLong());
    form().database.execute(RecordQueries::insert(kind),
                            {date, pieces, price, total, identification, note, section,
                             ExtractField(date, QLatin1Char('.'), 2)});
}

void AppFixture::insertMaterial(const QString& material, const QString& price, const QString& year,
                                const QString& note)
{
    form().database.execute(MaterialQueries::insert, {material, price, note, year});
}

void AppFixture::activate()
{
    form().guarded([this] { form().FormShow(); });
}

void AppFixture::start()
{
    form().show();
    if (!QTest::qWaitForWindowActive(&form()))
        qFatal("the main window did not become active");
    // The first activation runs from the event queue.
    QCoreApplication::processEvents();
}

void AppFixture::clickRow(DataGrid& grid, int row)
{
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
