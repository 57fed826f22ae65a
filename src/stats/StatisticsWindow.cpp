/*
 * Computes the statistics of one kind or a whole year and draws them as boxes of labels, with the
 * year's totals in two bands. The constructor builds the empty frame; showKind() or showYear()
 * then computes the figures, stores what the commands need and hands over to drawKind() or
 * drawYear(), which add the boxes through addKindBox(). The key handler and the context menu both
 * work from the list that commands() returns. Closing runs through done(), which deletes the boxes
 * and stops the blinking.
 */
#include "stats/StatisticsWindow.h"

#include "core/KindName.h"
#include "ledger/Ledger.h"
#include "widgets/GradientPanel.h"
#include "widgets/GroupBox.h"
#include "widgets/ObjectNames.h"
#include "widgets/PictureButton.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

namespace {

constexpr int kTopBand = 41;
constexpr int kBottomBand = 52;
// Between the bands 364 - 41 - 52 = 271 pixels remain. Two rows of boxes end at 6 + 125 + 120 =
// 251 and fit; a third ends at 376 and has to be scrolled to.
constexpr QSize kDesignedSize(600, 364);
constexpr QSize kOneKindSize(200, 220);
constexpr QSize kBoxSize(185, 120);
constexpr int kBoxesPerRow = 3;
constexpr int kColumnStep = 190;
constexpr int kRowStep = 125;
constexpr QPoint kFirstBox(8, 6);
constexpr int kValueLeft = 100;
// The value labels end before the box's right frame.
constexpr int kValueRightMargin = 4;
constexpr qreal kSmallestPointSize = 5;

const QColor kGreen(0, 128, 0);
const QColor kRed(255, 0, 0);
const QColor kSilver(192, 192, 192);

// The five lines of a box: caption place and the name prefix of the value label.
struct Line {
    QPoint caption;
    const char* valuePrefix;
};
// The order is shared by three lists: these places, the captions in m_lineCaptions and the values
// in addKindBox(). Changing one alone would put figures beside the wrong captions.
constexpr Line kLines[] = {{{12, 20}, ObjectNames::BoughtPiecesPrefix},
                           {{19, 36}, ObjectNames::ExpensesPrefix},
                           {{15, 52}, ObjectNames::SoldPiecesPrefix},
                           {{22, 68}, ObjectNames::IncomePrefix},
                           {{33, 84}, ObjectNames::ProfitPrefix}};

QString money(qint64 amount)
{
    return QString::number(amount) + QStringLiteral(" Kcz");
}

void setTextColour(QLabel* label, const QColor& colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

// Labels size themselves to their text.
void setSizedText(QLabel* label, const QString& text)
{
    label->setText(text);
    label->adjustSize();
}

// A value too long for its place (ten digits and a sign) gets a smaller font, step by step, until
// it fits; shorter values keep the box's font.
void fitToWidth(QLabel* label, int width)
{
    // The width is measured anew after each half point. From 8 points at most six steps are
    // possible, 7.5 down to 5, so the loop ends however long the text is.
    QFont font = label->font();
    while (label->width() > width && font.pointSizeF() > kSmallestPointSize) {
        font.setPointSizeF(font.pointSizeF() - 0.5);
        label->setFont(font);
        label->adjustSize();
    }
}

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, QPoint place)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->move(place);
    setSizedText(label, text);
    return label;
}

QLabel* makeBoldLabel(QWidget* parent, const QString& name, QPoint place, int pointSize)
{
    // Starts empty and hidden in the final font. Callers set the text afterwards, so that
    // adjustSize() measures it in bold, and show the label once it is in place.
    QLabel* label = makeLabel(parent, name, QString(), place);
    QFont bold = label->font();
    bold.setBold(true);
    bold.setPointSize(pointSize);
    label->setFont(bold);
    setTextColour(label, kGreen);
    label->hide();
    return label;
}

} // namespace

int summaryLeft(Summary summary, int clientWidth, int labelWidth)
{
    // With a client width of 600 and a label of 150, third is 200: material starts at 25, expenses
    // at 225, income at 425 and profit at 440. A label wider than its third starts outside it: at
    // 220 wide, material gets -10.
    const int third = clientWidth / 3;
    switch (summary) {
    case Summary::Material:
        return (third - labelWidth) / 2;
    case Summary::Expenses:
        return clientWidth / 2 - labelWidth / 2;
    case Summary::Income:
        return 2 * third + (third - labelWidth) / 2;
    case Summary::Profit:
        return clientWidth - labelWidth - 10;
    }
    return 0;
}

StatisticsWindow::StatisticsWindow(const SectionContext& context, QWidget* parent)
    : QDialog(parent)
    , m_context(context)
{
    setObjectName(ObjectNames::FormSouc);
    setWindowTitle(tr("Detailní součty"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // Set before buildBands(), which lays the bands out from width() and height().
    setFixedSize(kDesignedSize);
    setAutoFillBackground(true);
    setPalette(QPalette(Qt::white));
    buildBands();
    buildSummaryLabels();
    m_blinkTimer = new QTimer(this);
    m_blinkTimer->setObjectName(ObjectNames::Timer1);
    m_blinkTimer->setInterval(500);
    connect(m_blinkTimer, &QTimer::timeout, this, &StatisticsWindow::blinkProfit);
}

void StatisticsWindow::buildBands()
{
    m_topBand = new GradientPanel(MoneyGreen, Qt::white, this);
    m_topBand->setObjectName(ObjectNames::LMDPanelFill1);
    m_bottomBand = new GradientPanel(Qt::white, MoneyGreen, this);
    m_bottomBand->setObjectName(ObjectNames::PanBotom);

    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setObjectName(ObjectNames::Scrol);
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollArea->verticalScrollBar()->setSingleStep(15);
    m_scrollArea->setWidgetResizable(false);
    m_boxArea = new QWidget;
    m_boxArea->setObjectName(ObjectNames::ScrolArea);
    m_scrollArea->setWidget(m_boxArea);

    m_closeButton = new QPushButton(tr("Zavřít okno"), m_bottomBand);
    m_closeButton->setObjectName(ObjectNames::ButZav);
    m_closeButton->setGeometry(518, 20, 75, 25);
    m_closeButton->setAutoDefault(false);
    m_closeButton->hide();
    m_closePicture = addPictureButton(m_bottomBand, ObjectNames::ImgZav, tr("Zavřít okno"),
                                      QRect(518, 20, 75, 25));
    connect(m_closeButton, &QPushButton::clicked, this, &StatisticsWindow::closeDialog);
    connect(m_closePicture, &PictureButton::clicked, this, &StatisticsWindow::closeDialog);
    // Beside the close picture of the year's window: the years compared.
    m_historyPicture = addPictureButton(m_bottomBand, ObjectNames::ImgVyvoj, tr("Vývoj podle let"),
                                        QRect(412, 20, 100, 25), tr("Vývoj podle let (Ctrl+G)"));
    m_historyPicture->hide();
    connect(m_historyPicture, &PictureButton::clicked, this,
            m_context.handler(this, &StatisticsWindow::showHistory));

    // Kept hidden: it serves as the list of line captions, which addKindBox() reads back by index.
    m_lineCaptions = new QComboBox(m_bottomBand);
    m_lineCaptions->setObjectName(ObjectNames::ComboLab);
    m_lineCaptions->setGeometry(400, 28, 105, 21);
    m_lineCaptions->addItems({tr("Koupených kusů:"), tr("Celkové výdaje:"), tr("Prodaných kusů:"),
                              tr("Celkové příjmy:"), tr("Celkový zisk:")});
    m_lineCaptions->hide();

    m_topBand->setGeometry(0, 0, width(), kTopBand);
    m_bottomBand->setGeometry(0, height() - kBottomBand, width(), kBottomBand);
    m_scrollArea->setGeometry(0, kTopBand, width(), height() - kTopBand - kBottomBand);
}

void StatisticsWindow::buildSummaryLabels()
{
    // The x positions are provisional, since drawYear() moves each label once its text is known;
    // the y positions stay. For one kind the labels remain hidden.
    m_profitLabel = makeBoldLabel(m_topBand, QLatin1String(ObjectNames::Zisk), {360, 8}, 10);
    m_materialLabel = makeBoldLabel(m_bottomBand, QLatin1String(ObjectNames::Mater), {8, 0}, 8);
    m_expensesLabel = makeBoldLabel(m_bottomBand, QLatin1String(ObjectNames::Vydaj), {232, 0}, 8);
    m_incomeLabel = makeBoldLabel(m_bottomBand, QLatin1String(ObjectNames::Prijem), {416, 0}, 8);
}

void StatisticsWindow::addKindBox(const QString& caption, const QString& boxName,
                                  const QString& suffix, QPoint place, const KindFigures& figures)
{
    auto* box = new GroupBox(caption, m_boxArea);
    box->setObjectName(boxName);
    box->setGeometry(QRect(place, kBoxSize));
    m_boxes.append(box);

    // For suffix 2 the captions are named with 20 to 24 after the prefix. The index is capped at 4
    // because kLines has five places.
    for (int line = 0; line < m_lineCaptions->count(); ++line) {
        makeLabel(box,
                  QLatin1String(ObjectNames::KindCaptionPrefix) + suffix + QString::number(line),
                  m_lineCaptions->itemText(line), kLines[std::min(line, 4)].caption);
    }
    const QString values[] = {QString::number(figures.boughtPieces), money(figures.purchaseTotal),
                              QString::number(figures.soldPieces), money(figures.saleTotal),
                              money(figures.profit)};
    for (int line = 0; line < 5; ++line) {
        const QString prefix = QLatin1String(kLines[line].valuePrefix);
        // One kind comes with an empty suffix, and its value labels then end in 0, the same as
        // those of a year's first box.
        const QString name = prefix + (suffix.isEmpty() ? QStringLiteral("0") : suffix);
        QLabel* value = makeBoldLabel(box, name, {kValueLeft, kLines[line].caption.y()}, 8);
        setSizedText(value, values[line]);
        // The place is 185 - 4 - 100 = 81 pixels wide. The text must be set first, as the label's
        // current width decides whether the font shrinks.
        fitToWidth(value, kBoxSize.width() - kValueRightMargin - kValueLeft);
        setTextColour(value, line == 4 && figures.profit < 0 ? kRed : kGreen);
        value->show();
    }
    // right() and bottom() name the last pixel inside, hence the + 1: a box at 8, 6 asks for 193
    // by 126. The area only grows here, so a later box in a left column does not cut off those to
    // its right.
    m_boxArea->resize(std::max(m_boxArea->width(), box->geometry().right() + 1),
                      std::max(m_boxArea->height(), box->geometry().bottom() + 1));
}

void StatisticsWindow::showKind(const QString& table, const QString& year)
{
    // Computed into a local first: if this throws, the members still describe what was shown
    // before.
    const KindFigures figures = computeKindFigures(m_context.ledger.database(), table, year);
    m_kinds = {table};
    m_captions = {KindName::capitals(table)};
    m_year = year;
    m_figures = YearFigures{};
    m_figures.kinds = {figures};
    m_figures.totalExpenses = figures.purchaseTotal;
    m_figures.totalIncome = figures.saleTotal;
    m_figures.totalProfit = figures.profit;
    m_suggestedName = QStringLiteral("Statistika_%1_%2.xlsx").arg(table, year);
    drawKind(m_captions.first(), year, figures);
}

void StatisticsWindow::showYear(const QStringList& kinds, const QString& year)
{
    m_figures = computeYearFigures(m_context.ledger.database(), kinds, year);
    m_kinds = kinds;
    m_captions.clear();
    // Captions, kinds and figures are matched by index from here on, so the captions keep the
    // order of the kinds.
    for (const QString& kind : kinds)
        m_captions.append(KindName::capitals(kind));
    m_year = year;
    // Opens the year-only commands in commands() and passes their own checks, and gives the
    // exported table its material row.
    m_wholeYear = true;
    m_suggestedName = QStringLiteral("Statistika_%1.xlsx").arg(year);
    drawYear(year, m_captions, m_figures);
}

void StatisticsWindow::drawKind(const QString& kindCaption, const QString& year,
                                const KindFigures& figures)
{
    setWindowTitle(tr("Statistika"));
    setFixedSize(kOneKindSize);
    m_topBand->setGeometry(0, 0, width(), kTopBand);
    m_bottomBand->setGeometry(0, height() - kBottomBand, width(), kBottomBand);
    m_scrollArea->setGeometry(0, kTopBand, width(), height() - kTopBand - kBottomBand);
    // In the 200 by 52 band this is 118, 22. The close picture, 75 wide, then ends at 193, level
    // with the right edge of the box.
    const QPoint closePlace(m_bottomBand->width() - 82, m_bottomBand->height() - 30);
    m_closeButton->move(closePlace);
    m_closePicture->move(closePlace);
    addKindBox(QLatin1Char(' ') + kindCaption + QLatin1Char(' ') + year + QLatin1Char(' '),
               QLatin1String(ObjectNames::KindBoxPrefix) + year, QString(), kFirstBox, figures);
}

void StatisticsWindow::drawYear(const QString& year, const QStringList& kindCaptions,
                                const YearFigures& figures)
{
    m_historyPicture->show();
    setWindowTitle(tr("Statistika za rok %1").arg(year));
    for (int i = 0; i < figures.kinds.size(); ++i) {
        // Fills rows from the left: for i = 4 the column is 1 and the row 1, so the box stands at
        // 198, 131.
        const QPoint place(kFirstBox.x() + (i % kBoxesPerRow) * kColumnStep,
                           kFirstBox.y() + (i / kBoxesPerRow) * kRowStep);
        addKindBox(QLatin1Char(' ') + kindCaptions[i] + QLatin1Char(' '),
                   QLatin1String(ObjectNames::KindBoxPrefix) + QString::number(i),
                   QString::number(i), place, figures.kinds[i]);
    }

    const std::tuple<QLabel*, Summary, QString> summaries[] = {
        {m_materialLabel, Summary::Material,
         tr("Výdaje za materiál: %1").arg(money(figures.material))},
        {m_expensesLabel, Summary::Expenses,
         tr("Celkové výdaje: %1").arg(money(figures.totalExpenses))},
        {m_incomeLabel, Summary::Income, tr("Celkové příjmy: %1").arg(money(figures.totalIncome))},
        {m_profitLabel, Summary::Profit, tr("Celkový zisk: %1").arg(money(figures.totalProfit))}};
    for (const auto& [label, summary, text] : summaries) {
        // Sized before it is moved, because the place depends on the label's width.
        setSizedText(label, text);
        label->move(summaryLeft(summary, width(), label->width()), label->y());
    }

    if (figures.totalProfit < 0) {
        setTextColour(m_profitLabel, kRed);
        m_blinkTimer->start();
    }
    for (QLabel* label : {m_expensesLabel, m_incomeLabel, m_profitLabel, m_materialLabel})
        label->show();
}

void StatisticsWindow::blinkProfit()
{
    // The colour itself is the state: red is not silver, so it turns silver, and silver turns red.
    // No separate flag has to be kept in step.
    setTextColour(m_profitLabel,
                  m_profitLabel->palette().color(QPalette::WindowText) == kSilver ? kRed : kSilver);
}

QList<StatisticsWindow::Command> StatisticsWindow::commands() const
{
    // Keys and menu both read this list, so a command added here gets its shortcut and its menu
    // entry together.
    QList<Command> listed{
        {tr("Exportovat…"), QKeySequence(Qt::CTRL | Qt::Key_E), &StatisticsWindow::exportFigures},
        {tr("Tisk…"), QKeySequence(Qt::CTRL | Qt::Key_P), &StatisticsWindow::printFigures}};
    if (m_wholeYear) {
        listed.append(
            {{tr("Roční přehled…"), QKeySequence(Qt::CTRL | Qt::Key_R),
              &StatisticsWindow::printYearReport},
             {tr("Roční přehled jako sešit…"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R),
              &StatisticsWindow::exportYearWorkbook},
             {tr("Vývoj podle let…"), QKeySequence(Qt::CTRL | Qt::Key_G),
              &StatisticsWindow::showHistory}});
    }
    return listed;
}

void StatisticsWindow::keyPressEvent(QKeyEvent* event)
{
    // Every key the window's controls leave comes here, wherever the focus stands.
    const QKeySequence pressed(event->keyCombination());
    // The whole combination is compared, modifiers included, so Ctrl+R and Ctrl+Shift+R stay
    // apart.
    for (const Command& command : commands()) {
        if (command.key == pressed) {
            event->accept();
            m_context.guarded([this, run = command.run] { (this->*run)(); });
            return;
        }
    }
    QDialog::keyPressEvent(event);
}

void StatisticsWindow::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    for (const Command& command : commands()) {
        QAction* action = menu.addAction(command.text);
        // Shows the keys beside the text; while no menu is open, keyPressEvent() does the
        // matching.
        action->setShortcut(command.key);
        connect(action, &QAction::triggered, this, m_context.handler(this, command.run));
    }
    menu.exec(event->globalPos());
}

void StatisticsWindow::closeDialog()
{
    // On a visible dialog close() leads through reject() to done(), where the boxes are cleared.
    close();
}

void StatisticsWindow::done(int result)
{
    clearBoxes();
    QDialog::done(result);
}

void StatisticsWindow::clearBoxes()
{
    // Deleting a box takes its labels along. The list must be emptied too, or a second close would
    // delete the same boxes again.
    qDeleteAll(m_boxes);
    m_boxes.clear();
    m_blinkTimer->stop();
}
