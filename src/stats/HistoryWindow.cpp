#include "stats/HistoryWindow.h"

#include "core/Clock.h"
#include "core/Guard.h"
#include "core/OutputFile.h"
#include "core/WriteFailure.h"
#include "io/TableWriter.h"
#include "preview/ReportPreview.h"
#include "preview/ReportWords.h"
#include "widgets/DataGrid.h"
#include "widgets/ObjectNames.h"
#include "widgets/OutputFolder.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QMenu>
#include <QPainter>
#include <QPicture>
#include <QPushButton>
#include <QShortcut>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

// A year keeps its colour whatever other years are shown beside it: the colour follows the year,
// and ten years in a row are told apart.
QColor colourOfYear(const QString& year)
{
    // The year's remainder after ten is the index: 2024 takes the fifth colour, and so does 2014.
    // A text that is not a number counts as 0 and takes the first.
    static const std::array<QColor, 10> palette{QColor(0x1f, 0x77, 0xb4), QColor(0xff, 0x7f, 0x0e),
                                                QColor(0x2c, 0xa0, 0x2c), QColor(0xd6, 0x27, 0x28),
                                                QColor(0x94, 0x67, 0xbd), QColor(0x8c, 0x56, 0x4b),
                                                QColor(0xe3, 0x77, 0xc2), QColor(0x7f, 0x7f, 0x7f),
                                                QColor(0xbc, 0xbd, 0x22), QColor(0x17, 0xbe, 0xcf)};
    return palette[size_t(std::abs(year.toInt()) % int(palette.size()))];
}
const QString kNoChange = QStringLiteral("—");

// For the screen only: the locale may put separators between thousands, so the exported rows use
// plain digits instead.
QString money(qint64 amount)
{
    return QLocale().toString(amount);
}

// A value axis with round ticks and Czech numbers.
QValueAxis* valueAxis(qreal least, qreal most)
{
    // The range takes in zero and reaches at least 1, so figures that are all zero still give an
    // axis of some height: -350 and 0 become -350 to 1 before the rounding widens them. The axis
    // has no owner until the caller adds it to the chart.
    auto* axis = new QValueAxis;
    axis->setRange(std::min<qreal>(least, 0), std::max<qreal>(most, 1));
    axis->applyNiceNumbers();
    axis->setLabelFormat(QStringLiteral("%.0f"));
    return axis;
}

} // namespace

HistoryWindow::HistoryWindow(QList<YearHistory::Line> lines, QStringList kindCaptions,
                             Dialogs& dialogs, const Clock& clock, QWidget* parent)
    : QDialog(parent)
    , m_dialogs(dialogs)
    , m_clock(clock)
    , m_lines(std::move(lines))
    , m_captions(std::move(kindCaptions))
{
    setObjectName(ObjectNames::FormVyvoj);
    setWindowTitle(tr("Vývoj podle let"));
    // Room for the table and the chart at first; the window may grow, and its texts with it.
    resize(1000, 560);

    // The nine columns are filled by position. fillTable, tableColumns, tableRows and the widths
    // in printedReport keep the same order, so a column added or moved here has to be changed in
    // all of them.
    m_table = new QTreeWidget(this);
    m_table->setObjectName(ObjectNames::ListVyvoj);
    // The units on a line of their own: the columns are narrow.
    m_table->setHeaderLabels({tr("Druh / rok"), tr("Koupeno\nks"), tr("Prodáno\nks"),
                              tr("Výdaje\nKč"), tr("Příjmy\nKč"), tr("Materiál\nKč"),
                              tr("Zisk\nKč"), tr("Změna\nKč"), tr("Změna\n%")});
    // The columns take 96 + 8 × 49 = 488 pixels; with the stretching off, the last one keeps its
    // 49 as well.
    m_table->header()->setDefaultSectionSize(49);
    m_table->header()->resizeSection(0, 96);
    m_table->header()->setStretchLastSection(false);
    m_table->setUniformRowHeights(true);

    m_chartView = new QChartView(this);
    m_chartView->setObjectName(ObjectNames::ChartVyvoj);
    m_chartView->setMinimumWidth(360);
    m_chartView->setRenderHint(QPainter::Antialiasing);
    // Without this the value axis would write its numbers without regard to the locale set on the
    // next line.
    chart()->setLocalizeNumbers(true);
    chart()->setLocale(QLocale());

    m_noteLabel = new QLabel(this);
    m_noteLabel->setObjectName(ObjectNames::LabPozn);
    m_noteLabel->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setObjectName(ObjectNames::ButZavrit);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* chartSide = new QVBoxLayout;
    chartSide->addWidget(m_chartView, 1);
    chartSide->addWidget(m_noteLabel);
    auto* panes = new QHBoxLayout;
    panes->addWidget(m_table, 4);
    panes->addLayout(chartSide, 3);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(panes, 1);
    layout->addWidget(buttons);

    // The table is filled before its signal is connected, and the first chart is drawn by the
    // direct call at the end, when the label and the chart view it writes to exist.
    fillTable();
    connect(m_table, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item) { lineChosen(item); });
    connect(new QShortcut(QKeySequence::Save, this), &QShortcut::activated, this,
            guardedSlot(m_dialogs, this, &HistoryWindow::askAndSavePng));
    connect(new QShortcut(QKeySequence::Print, this), &QShortcut::activated, this,
            &HistoryWindow::printHistory);
    connect(new QShortcut(DataGrid::kExportKey, this), &QShortcut::activated, this,
            guardedSlot(m_dialogs, this, &HistoryWindow::exportTable));
    showProfitBars();
}

QChart* HistoryWindow::chart() const
{
    return m_chartView->chart();
}

void HistoryWindow::fillTable()
{
    // Expects one line more than there are captions, the total coming first. A caption that is
    // missing shows as an empty text, since value() does not fail beyond the list's end.
    for (int line = 0; line < m_lines.size(); ++line) {
        const QString caption = line == 0 ? tr("CELÝ CHOV") : m_captions.value(line - 1);
        auto* kind = new QTreeWidgetItem(m_table, {caption});
        // The line's number goes on the year rows below as well, so choosing a year shows the
        // chart of its kind.
        kind->setData(0, Qt::UserRole, line);
        QFont bold = kind->font(0);
        bold.setBold(true);
        kind->setFont(0, bold);
        for (const YearHistory::YearRow& row : m_lines[line].years) {
            // Material is given only for the total; under a kind the cell stays empty. A dash
            // means that there is no change to tell, which differs from a change of 0.
            auto* year = new QTreeWidgetItem(
                kind,
                {row.year, QString::number(row.bought), QString::number(row.sold), money(row.spent),
                 money(row.earned), line == 0 ? money(row.material) : QString(), money(row.profit),
                 row.change ? money(*row.change) : kNoChange,
                 row.changePercent ? QLocale().toString(*row.changePercent, 'f', 1) : kNoChange});
            year->setData(0, Qt::UserRole, line);
            for (int column = 1; column < m_table->columnCount(); ++column)
                year->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
            // Column 6 is the profit.
            if (row.profit < 0)
                year->setForeground(6, Qt::red);
        }
        kind->setExpanded(true);
    }
}

void HistoryWindow::lineChosen(QTreeWidgetItem* item)
{
    // No current item is treated as the total, which brings the bars back.
    const int line = item ? item->data(0, Qt::UserRole).toInt() : 0;
    if (line == 0)
        showProfitBars();
    else
        showKindLines(line);
}

void HistoryWindow::clearChart()
{
    QChart* shown = chart();
    // The series go first and are deleted by the chart. The loop below runs over a list returned
    // by value, so removing an axis does not disturb it.
    shown->removeAllSeries();
    // A removed axis is handed back to the caller.
    for (QAbstractAxis* axis : shown->axes()) {
        shown->removeAxis(axis);
        delete axis;
    }
}

// Gives assistive tools the chart as text: the title as its name, one line for each figure. It
// reads the title from the chart, so the title must be set before the call.
void HistoryWindow::describeChart(const QStringList& figures)
{
    m_chartView->setAccessibleName(chart()->title());
    m_chartView->setAccessibleDescription(figures.join(QLatin1Char('\n')));
}

void HistoryWindow::showProfitBars()
{
    QChart* shown = chart();
    clearChart();
    shown->setTitle(tr("Zisk podle druhů a let"));

    // Numbers of lines, not of captions: they start at 1 because the total gets no bars.
    QList<int> chosen;
    for (int line = 1; line < m_lines.size(); ++line)
        chosen.append(line);
    m_noteLabel->clear();
    if (chosen.size() > kMostBarKinds) {
        // The largest turnovers are picked first, then put back in the table's order. With room
        // for three and turnovers of 10, 40, 20, 50 and 30, the sort begins 4, 2, 5 and the chart
        // shows 2, 4, 5. Equal turnovers keep the table's order, so the earlier kind wins the last
        // place.
        std::stable_sort(chosen.begin(), chosen.end(), [this](int a, int b) {
            return m_lines[a].turnover() > m_lines[b].turnover();
        });
        chosen.resize(kMostBarKinds);
        std::sort(chosen.begin(), chosen.end());
        m_noteLabel->setText(tr("Zobrazeno %1 druhů s největším obratem z %2.")
                                 .arg(kMostBarKinds)
                                 .arg(m_lines.size() - 1));
    }
    // The total's line is looked at too. Leaving here when there is nothing to draw also keeps
    // first() below from being called on an empty list; the note replaces the one about the
    // largest turnovers.
    const bool anyData = std::any_of(m_lines.begin(), m_lines.end(), [](const auto& line) {
        return std::any_of(line.years.begin(), line.years.end(),
                           [](const auto& row) { return row.hasData(); });
    });
    if (!anyData || chosen.isEmpty()) {
        m_noteLabel->setText(tr("V evidenci zatím nejsou žádné záznamy."));
        describeChart({m_noteLabel->text()});
        return;
    }
    auto* series = new QBarSeries;
    qreal least = 0, most = 0;
    // The years of the first line stand for those of every line: a year's position is used as an
    // index into each chosen line, so all must hold the same years in the same order.
    const int years = int(m_lines.first().years.size());
    for (int year = 0; year < years; ++year) {
        const QString shownYear = m_lines.first().years[year].year;
        // A set is one year and holds one value for each kind. The values are matched to the
        // categories by position, so both are appended in the order of chosen.
        auto* set = new QBarSet(shownYear);
        // A loss shows below the axis, in its year's colour as the legend shows it.
        set->setColor(colourOfYear(shownYear));
        set->setBorderColor(colourOfYear(shownYear));
        for (int i = 0; i < chosen.size(); ++i) {
            const qreal profit = qreal(m_lines[chosen[i]].years[year].profit);
            set->append(profit);
            // Both limits start at 0, so a chart of profits alone still begins at zero.
            least = std::min(least, profit);
            most = std::max(most, profit);
        }
        series->append(set);
    }
    // The chart must hold a series and an axis before the two can be attached, hence the order
    // here; it owns both once they are added.
    shown->addSeries(series);
    QStringList categories;
    for (int line : chosen)
        categories.append(m_captions.value(line - 1));
    auto* kinds = new QBarCategoryAxis;
    kinds->append(categories);
    // A kind's name is shown whole, on two lines where it must, never cut with room to spare.
    kinds->setTruncateLabels(false);
    shown->addAxis(kinds, Qt::AlignBottom);
    series->attachAxis(kinds);
    QValueAxis* amounts = valueAxis(least, most);
    shown->addAxis(amounts, Qt::AlignLeft);
    series->attachAxis(amounts);
    shown->legend()->setVisible(true);
    // Describes the kinds that have bars, not those left out for their turnover.
    QStringList figures;
    for (int line : chosen) {
        QStringList profits;
        for (const YearHistory::YearRow& row : m_lines[line].years)
            profits.append(tr("%1 %2 Kč").arg(row.year, QLocale().toString(row.profit)));
        figures.append(m_captions.value(line - 1) + QStringLiteral(": ") +
                       profits.join(QStringLiteral(", ")));
    }
    describeChart(figures);
}

// Takes a line from 1 up, as the caption is looked up at line - 1; lineChosen sends 0 to the bars.
void HistoryWindow::showKindLines(int line)
{
    QChart* shown = chart();
    clearChart();
    shown->setTitle(m_captions.value(line - 1));
    m_noteLabel->clear();
    // The pointer to member picks which figure of a year is drawn, so one loop serves three lines.
    // The chart owns the series; the pointer returned is for attaching the axes later.
    const auto addSeries = [&](const QString& name, qint64 YearHistory::YearRow::*figure) {
        auto* series = new QLineSeries;
        series->setName(name);
        // The year itself is the x value, so 2021 and 2023 stand two steps apart when 2022 is not
        // there.
        for (const YearHistory::YearRow& row : m_lines[line].years)
            series->append(row.year.toInt(), qreal(row.*figure));
        shown->addSeries(series);
        return series;
    };
    const QList<QLineSeries*> series{addSeries(tr("Příjmy"), &YearHistory::YearRow::earned),
                                     addSeries(tr("Výdaje"), &YearHistory::YearRow::spent),
                                     addSeries(tr("Zisk"), &YearHistory::YearRow::profit)};
    // One scale for all three figures, zero included, so that they can be compared in one picture.
    qreal least = 0, most = 0, first = 0, last = 0;
    for (const YearHistory::YearRow& row : m_lines[line].years) {
        least = std::min({least, qreal(row.earned), qreal(row.spent), qreal(row.profit)});
        most = std::max({most, qreal(row.earned), qreal(row.spent), qreal(row.profit)});
    }
    // The ends of the axis are the first and last rows, which relies on the years being in
    // ascending order.
    if (!m_lines[line].years.isEmpty()) {
        first = m_lines[line].years.first().year.toInt();
        last = m_lines[line].years.last().year.toInt();
    }
    // A label on each year, written as a year (the chart's numbers take a thousands space).
    auto* yearAxis = new QCategoryAxis;
    yearAxis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    // The axis accepts a label only if it is new and its value lies above the one before, so
    // repeated or unordered years would lose theirs.
    for (const YearHistory::YearRow& row : m_lines[line].years)
        yearAxis->append(row.year, row.year.toInt());
    // Half a year is left free on either side: 2020 to 2024 gives 2019.5 to 2024.5, and a single
    // year still gets a range one wide.
    yearAxis->setRange(first - 0.5, last + 0.5);
    shown->addAxis(yearAxis, Qt::AlignBottom);
    QValueAxis* amounts = valueAxis(least, most);
    shown->addAxis(amounts, Qt::AlignLeft);
    for (QLineSeries* each : series) {
        each->attachAxis(yearAxis);
        each->attachAxis(amounts);
    }
    QStringList figures;
    for (const YearHistory::YearRow& row : m_lines[line].years) {
        figures.append(tr("%1: příjmy %2 Kč, výdaje %3 Kč, zisk %4 Kč")
                           .arg(row.year, QLocale().toString(row.earned),
                                QLocale().toString(row.spent), QLocale().toString(row.profit)));
    }
    describeChart(figures);
}

void HistoryWindow::saveChartPng(const QString& path) const
{
    OutputFile file(path);
    // Drawn anew at twice the window's size, sharp on paper and in a document.
    QImage image(m_chartView->size() * kPngScale, QImage::Format_ARGB32_Premultiplied);
    // A new image has undefined pixels, so it is filled before anything is drawn on it.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Source and target have the same proportions, so the view fills the image without margins.
    m_chartView->render(&painter, QRectF(QPointF(), image.size()), m_chartView->rect());
    painter.end();
    if (!image.save(&file.device(), "PNG"))
        failToWrite(path);
    // Comes last, once the whole image has been encoded into the device.
    file.commit();
}

QList<TableFile::Column> HistoryWindow::tableColumns()
{
    using Kind = TableFile::Column::Kind;
    // The percentage is a text, as tableRows sends it already written in the locale's way with one
    // decimal.
    return {{tr("Druh / rok"), Kind::Text},    {tr("Koupeno (ks)"), Kind::Count},
            {tr("Prodáno (ks)"), Kind::Count}, {tr("Výdaje (Kč)"), Kind::Price},
            {tr("Příjmy (Kč)"), Kind::Price},  {tr("Materiál (Kč)"), Kind::Price},
            {tr("Zisk (Kč)"), Kind::Price},    {tr("Změna (Kč)"), Kind::Price},
            {tr("Změna (%)"), Kind::Text}};
}

TableFile::Rows HistoryWindow::tableRows() const
{
    // The function returned reads m_lines through this window, so it must not be called after the
    // window is gone.
    return [this](const TableFile::RowSink& sink) {
        const auto number = [](qint64 value) { return QString::number(value); };
        for (int line = 0; line < m_lines.size(); ++line) {
            // A kind's own row has nothing but its caption; its years follow as rows of their own.
            TableFile::sendTexts(sink, {line == 0 ? tr("CELÝ CHOV") : m_captions.value(line - 1)});
            for (const YearHistory::YearRow& row : m_lines[line].years) {
                // Unlike on screen, a change that is not known is sent as an empty cell instead of
                // a dash.
                TableFile::sendTexts(
                    sink, {row.year, number(row.bought), number(row.sold), number(row.spent),
                           number(row.earned), line == 0 ? number(row.material) : QString(),
                           number(row.profit), row.change ? number(*row.change) : QString(),
                           row.changePercent ? QLocale().toString(*row.changePercent, 'f', 1)
                                             : QString()});
            }
        }
    };
}

void HistoryWindow::exportTable()
{
    const QString path =
        OutputFolder::askForTableFile(m_dialogs, QStringLiteral("Vyvoj_podle_let.xlsx"));
    if (path.isEmpty())
        return;
    // The rows hold their own totals: nothing is summed under them.
    TableWriter::write(path, tableColumns(), tableRows(), TableFile::SumRow::None,
                       {windowTitle(), windowTitle()});
}

void HistoryWindow::askAndSavePng()
{
    const QString path =
        m_dialogs.saveFile(tr("Uložit graf jako PNG"),
                           OutputFolder::suggest(QStringLiteral("vyvoj.png")), tr("PNG (*.png)"));
    if (path.isEmpty())
        return;
    OutputFolder::remember(path);
    // The ending is added only where it is missing: "graf" becomes "graf.png", while "graf.PNG"
    // stays as it is.
    saveChartPng(path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)
                     ? path
                     : path + QStringLiteral(".png"));
}

// Makes the report and lays it out at once, with an empty row step.
PagedReport::Document HistoryWindow::printedPages(const PagedReport::PageFrame& frame) const
{
    return printedReport()(frame, {});
}

PagedReport::Report HistoryWindow::printedReport() const
{
    // The chart as its painting commands, drawn here, where the window is: drawn for the paper,
    // vector in a PDF. The report itself is laid out wherever the preview asks.
    QPicture drawing;
    QPainter painter(&drawing);
    painter.setRenderHint(QPainter::Antialiasing);
    m_chartView->render(&painter, QRectF(QPointF(), m_chartView->size()), m_chartView->rect());
    painter.end();
    // The title, date, size and drawing are copied now, so the layout asks no widget for them
    // later. The rows still read m_lines through the window, which therefore has to outlive the
    // report.
    return [title = windowTitle(), columns = tableColumns(), rows = tableRows(), drawing,
            size = QSizeF(m_chartView->size()), chartTitle = chart()->title(),
            date = m_clock.todayText()](const PagedReport::PageFrame& frame,
                                        const PagedReport::RowStep&) {
        PagedReport::Layout layout(reportWords(), PagedReport::Layout::Form::Listing, frame);
        // One width for each of the nine columns.
        layout.addTable(title, columns, {96, 49, 49, 60, 60, 60, 60, 60, 49}, rows,
                        PagedReport::Layout::Sums::None);
        layout.addDrawing(chartTitle, drawing, size);
        return layout.finish(date);
    };
}

// Calls guard itself, which is why the shortcut and the menu connect to it directly and not
// through guardedSlot.
void HistoryWindow::printHistory()
{
    // Modal over this modal window; it deletes itself when it closes.
    guard(m_dialogs, [this] {
        (new ReportPreview(printedReport(), windowTitle(), QStringLiteral("vyvoj.pdf"), m_dialogs,
                           this))
            ->exec();
    });
}

void HistoryWindow::contextMenuEvent(QContextMenuEvent* event)
{
    // The menu lives on the stack and takes its actions with it when exec returns. The keys work
    // without it through the constructor's shortcuts; the ones set here show them beside the
    // entries, so both places must name the same keys.
    QMenu menu(this);
    QAction* save = menu.addAction(tr("Uložit graf jako PNG…"));
    save->setShortcut(QKeySequence::Save);
    connect(save, &QAction::triggered, this,
            guardedSlot(m_dialogs, this, &HistoryWindow::askAndSavePng));
    QAction* exporting = menu.addAction(tr("Exportovat tabulku…"));
    exporting->setShortcut(DataGrid::kExportKey);
    connect(exporting, &QAction::triggered, this,
            guardedSlot(m_dialogs, this, &HistoryWindow::exportTable));
    QAction* print = menu.addAction(tr("Tisk tabulky a grafu…"));
    print->setShortcut(QKeySequence::Print);
    connect(print, &QAction::triggered, this, &HistoryWindow::printHistory);
    menu.exec(event->globalPos());
}
