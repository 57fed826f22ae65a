/*
 * Draws statistics that the caller has already computed and reports the user's wishes as signals;
 * it does no computing, exporting or printing itself. The constructor builds the bands, the scroll
 * area and hidden labels, then showKind() or showYear() fills them through addKindBox(). Keys,
 * menu entries and the history picture only emit requests. Closing passes through done(), where
 * FormClose() deletes the boxes and stops the timer, so a window to be shown again has to be
 * filled again.
 */
#include "stats/TFormSouc.h"

#include "data/StatisticsFigures.h"
#include "widgets/GradientPanel.h"
#include "widgets/GroupBox.h"
#include "widgets/PictureButton.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

namespace {

constexpr int kTopBand = 41;
constexpr int kBottomBand = 52;
constexpr QSize kDesignedSize(600, 364);
// Holds one box: its right edge is at 8 + 185 = 193 of 200, and of the height 220 - 41 - 52 leaves
// 127 for a box that ends at 126.
constexpr QSize kOneKindSize(200, 220);
constexpr QSize kBoxSize(185, 120);
constexpr int kBoxesPerRow = 3;
// A step is the box plus a gap of 5. Three columns end at 8 + 2 * 190 + 185 = 573, which leaves 27
// of the 600 pixels for the scroll bar.
constexpr int kColumnStep = 190;
constexpr int kRowStep = 125;
constexpr QPoint kFirstBox(8, 6);
constexpr int kValueLeft = 100;
// The value labels end before the box's right frame.
constexpr int kValueRightMargin = 4;
// The floor for fitToWidth(): a text still too wide at this size is left so.
constexpr qreal kSmallestPointSize = 5;

const QColor kGreen(0, 128, 0);
const QColor kRed(255, 0, 0);
const QColor kSilver(192, 192, 192);

// The five lines of a box: caption place and the name prefix of the value label.
struct Line {
    QPoint caption;
    const char* valuePrefix;
};
// Index 0 to 4 means the same line here, in ComboLab and in the values of addKindBox(); the loss
// colour also relies on the profit being 4.
constexpr Line kLines[] = {{{12, 20}, "LabKK"},
                           {{19, 36}, "LabV"},
                           {{15, 52}, "LabPK"},
                           {{22, 68}, "LabP"},
                           {{33, 84}, "LabZ"}};

QString money(qint64 amount)
{
    return QString::number(amount) + QStringLiteral(" Kcz");
}

void setTextColour(QLabel* label, const QColor& colour)
{
    // Works on a copy of the label's palette, so only the text colour changes.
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
    QFont font = label->font();
    // The label must already have its text and size. Each turn takes off half a point and measures
    // again: from 8 points the sixth turn reaches 5 and is the last.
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
    // Integer division: a width of 200 gives a third of 66. With a width of 600 and a label of 100
    // the results are 50, 250, 450 and 490, in the order of the cases.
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

TFormSouc::TFormSouc(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FormSouc"));
    setWindowTitle(QStringLiteral("Detailní součty"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(kDesignedSize);
    setAutoFillBackground(true);
    setPalette(QPalette(Qt::white));
    // The fixed size has to be in force here, since the bands take their geometry from it.
    buildBands();
    buildSummaryLabels();
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, &TFormSouc::Timer1Timer);
}

void TFormSouc::buildBands()
{
    LMDPanelFill1 = new GradientPanel(MoneyGreen, Qt::white, this);
    LMDPanelFill1->setObjectName(QStringLiteral("LMDPanelFill1"));
    PanBotom = new GradientPanel(Qt::white, MoneyGreen, this);
    PanBotom->setObjectName(QStringLiteral("PanBotom"));

    Scrol = new QScrollArea(this);
    Scrol->setObjectName(QStringLiteral("Scrol"));
    Scrol->setFrameShape(QFrame::NoFrame);
    Scrol->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Scrol->verticalScrollBar()->setSingleStep(15);
    // Sizing is left to addKindBox(), which enlarges the area as boxes are added; once it is
    // higher than the view, the scroll bar appears.
    Scrol->setWidgetResizable(false);
    m_boxArea = new QWidget;
    m_boxArea->setObjectName(QStringLiteral("ScrolArea"));
    Scrol->setWidget(m_boxArea);

    ButZav = new QPushButton(QStringLiteral("Zavřít okno"), PanBotom);
    ButZav->setObjectName(QStringLiteral("ButZav"));
    ButZav->setGeometry(518, 20, 75, 25);
    // Keeps Enter from pressing this hidden button; ImgZav at the same place leads to the same
    // slot.
    ButZav->setAutoDefault(false);
    ButZav->hide();
    ImgZav =
        addPictureButton(PanBotom, "ImgZav", QStringLiteral("Zavřít okno"), QRect(518, 20, 75, 25));
    connect(ButZav, &QPushButton::clicked, this, &TFormSouc::ButZavClick);
    connect(ImgZav, &PictureButton::clicked, this, &TFormSouc::ButZavClick);
    // Beside the close picture of the year's window: the years compared.
    ImgVyvoj =
        addPictureButton(PanBotom, "ImgVyvoj", QStringLiteral("Vývoj podle let"),
                         QRect(412, 20, 100, 25), QStringLiteral("Vývoj podle let (Ctrl+G)"));
    ImgVyvoj->hide();
    // A signal tied to a signal: the click is passed on to whoever listens.
    connect(ImgVyvoj, &PictureButton::clicked, this, &TFormSouc::historyRequested);

    ComboLab = new QComboBox(PanBotom);
    ComboLab->setObjectName(QStringLiteral("ComboLab"));
    ComboLab->setGeometry(400, 28, 105, 21);
    ComboLab->addItems({QStringLiteral("Koupených kusů:"), QStringLiteral("Celkové výdaje:"),
                        QStringLiteral("Prodaných kusů:"), QStringLiteral("Celkové příjmy:"),
                        QStringLiteral("Celkový zisk:")});
    ComboLab->hide();

    LMDPanelFill1->setGeometry(0, 0, width(), kTopBand);
    PanBotom->setGeometry(0, height() - kBottomBand, width(), kBottomBand);
    Scrol->setGeometry(0, kTopBand, width(), height() - kTopBand - kBottomBand);
}

void TFormSouc::buildSummaryLabels()
{
    // Only the heights are final here: showYear() recomputes each x from the text's width, while
    // showKind() leaves the four labels hidden.
    Zisk = makeBoldLabel(LMDPanelFill1, QStringLiteral("Zisk"), {360, 8}, 10);
    Mater = makeBoldLabel(PanBotom, QStringLiteral("Mater"), {8, 0}, 8);
    Vydaj = makeBoldLabel(PanBotom, QStringLiteral("Vydaj"), {232, 0}, 8);
    Prijem = makeBoldLabel(PanBotom, QStringLiteral("Prijem"), {416, 0}, 8);
}

void TFormSouc::addKindBox(const QString& caption, const QString& boxName, const QString& suffix,
                           QPoint place, const KindFigures& figures)
{
    auto* box = new GroupBox(caption, m_boxArea);
    box->setObjectName(boxName);
    box->setGeometry(QRect(place, kBoxSize));
    m_boxes.append(box);

    for (int line = 0; line < ComboLab->count(); ++line) {
        // std::min keeps the place within kLines: a sixth caption would be drawn over the fifth.
        makeLabel(box, QStringLiteral("LabX") + suffix + QString::number(line),
                  ComboLab->itemText(line), kLines[std::min(line, 4)].caption);
    }
    const QString values[] = {QString::number(figures.boughtPieces), money(figures.purchaseTotal),
                              QString::number(figures.soldPieces), money(figures.saleTotal),
                              money(figures.profit)};
    for (int line = 0; line < 5; ++line) {
        const QString prefix = QLatin1String(kLines[line].valuePrefix);
        // An empty suffix, as showKind() passes, becomes 0 here, while the caption names above
        // take it as it is.
        const QString name = prefix + (suffix.isEmpty() ? QStringLiteral("0") : suffix);
        QLabel* value = makeBoldLabel(box, name, {kValueLeft, kLines[line].caption.y()}, 8);
        setSizedText(value, values[line]);
        fitToWidth(value, kBoxSize.width() - kValueRightMargin - kValueLeft);
        setTextColour(value, line == 4 && figures.profit < 0 ? kRed : kGreen);
        value->show();
    }
    // Grows to the farthest box and does not shrink: after boxes at 8 and 388 the width is 573,
    // and a fourth box back at 8 leaves it there.
    m_boxArea->resize(std::max(m_boxArea->width(), box->geometry().right() + 1),
                      std::max(m_boxArea->height(), box->geometry().bottom() + 1));
}

void TFormSouc::showKind(const QString& kindCaption, const QString& year,
                         const KindFigures& figures)
{
    setWindowTitle(QStringLiteral("Statistika"));
    setFixedSize(kOneKindSize);
    // setFixedSize() has just made the window smaller, so the geometry from buildBands() no longer
    // holds.
    LMDPanelFill1->setGeometry(0, 0, width(), kTopBand);
    PanBotom->setGeometry(0, height() - kBottomBand, width(), kBottomBand);
    Scrol->setGeometry(0, kTopBand, width(), height() - kTopBand - kBottomBand);
    const QPoint closePlace(PanBotom->width() - 82, PanBotom->height() - 30);
    ButZav->move(closePlace);
    ImgZav->move(closePlace);
    addKindBox(QLatin1Char(' ') + kindCaption + QLatin1Char(' ') + year + QLatin1Char(' '),
               QStringLiteral("Group") + year, QString(), kFirstBox, figures);
}

void TFormSouc::showYear(const QString& year, const QStringList& kindCaptions,
                         const YearFigures& figures)
{
    ImgVyvoj->show();
    setWindowTitle(QStringLiteral("Statistika za rok ") + year);
    for (int i = 0; i < figures.kinds.size(); ++i) {
        const QPoint place(kFirstBox.x() + (i % kBoxesPerRow) * kColumnStep,
                           kFirstBox.y() + (i / kBoxesPerRow) * kRowStep);
        addKindBox(QLatin1Char(' ') + kindCaptions[i] + QLatin1Char(' '),
                   QStringLiteral("Group") + QString::number(i), QString::number(i), place,
                   figures.kinds[i]);
    }

    const std::tuple<QLabel*, Summary, QString> summaries[] = {
        {Mater, Summary::Material,
         QStringLiteral("Výdaje za materiál: ") + money(figures.material)},
        {Vydaj, Summary::Expenses,
         QStringLiteral("Celkové výdaje: ") + money(figures.totalExpenses)},
        {Prijem, Summary::Income, QStringLiteral("Celkové příjmy: ") + money(figures.totalIncome)},
        {Zisk, Summary::Profit, QStringLiteral("Celkový zisk: ") + money(figures.totalProfit)}};
    for (const auto& [label, summary, text] : summaries) {
        setSizedText(label, text);
        label->move(summaryLeft(summary, width(), label->width()), label->y());
    }

    // Red from the start, then toggled by the timer; a zero or positive total keeps the green of
    // makeBoldLabel().
    if (figures.totalProfit < 0) {
        setTextColour(Zisk, kRed);
        Timer1->start();
    }
    for (QLabel* label : {Vydaj, Prijem, Zisk, Mater})
        label->show();
}

void TFormSouc::Timer1Timer()
{
    // Reads the present colour back from the palette instead of keeping a flag, so the first tick
    // after red gives silver.
    setTextColour(Zisk, Zisk->palette().color(QPalette::WindowText) == kSilver ? kRed : kSilver);
}

void TFormSouc::keyPressEvent(QKeyEvent* event)
{
    // Ctrl must be the only modifier: Ctrl+Shift+E goes on to QDialog.
    if (event->modifiers() == Qt::ControlModifier) {
        switch (event->key()) {
        case Qt::Key_E:
            emit exportRequested();
            return;
        case Qt::Key_P:
            emit printRequested();
            return;
        case Qt::Key_R:
            emit yearReportRequested();
            return;
        case Qt::Key_G:
            emit historyRequested();
            return;
        default:
            break;
        }
    }
    // QDialog still gets the rest, so Escape closes the window.
    QDialog::keyPressEvent(event);
}

void TFormSouc::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    // Takes a signal as a member pointer, so that choosing an entry emits the same signal as its
    // key. Capturing by reference is enough, as add is used only within this call.
    const auto add = [&](const QString& text, int key, void (TFormSouc::*requested)()) {
        QAction* action = menu.addAction(text);
        action->setShortcut(QKeySequence(Qt::CTRL | key));
        connect(action, &QAction::triggered, this, requested);
    };
    add(QStringLiteral("Exportovat…"), Qt::Key_E, &TFormSouc::exportRequested);
    add(QStringLiteral("Tisk…"), Qt::Key_P, &TFormSouc::printRequested);
    add(QStringLiteral("Roční přehled…"), Qt::Key_R, &TFormSouc::yearReportRequested);
    add(QStringLiteral("Vývoj podle let…"), Qt::Key_G, &TFormSouc::historyRequested);
    menu.exec(event->globalPos());
}

void TFormSouc::ButZavClick()
{
    close();
}

void TFormSouc::done(int result)
{
    // Comes before the base class, which hides the dialog and ends exec().
    FormClose();
    QDialog::done(result);
}

void TFormSouc::FormClose()
{
    // qDeleteAll() frees the boxes, and their labels with them, but leaves the pointers in the
    // list, so clear() has to follow.
    qDeleteAll(m_boxes);
    m_boxes.clear();
    Timer1->stop();
}
