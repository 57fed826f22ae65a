/*
 * Lets the user add and remove animal kinds, keeping the rows on screen parallel to the stored
 * kinds. The list is filled once from the settings. After that, an addition or removal changes the
 * stored kinds first, the list second and emits its signal last, so a failure on the way leaves
 * the list as it was. Closing runs through reject, which asks FormCloseQuery whether the dialog
 * may go.
 */
#include "kinds/TFormDruh.h"

#include "core/Dialogs.h"
#include "core/KindName.h"
#include "core/Settings.h"
#include "data/LedgerSafety.h"
#include "widgets/GradientPanel.h"
#include "widgets/PictureButton.h"

#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {
constexpr int kItemHeight = 16;
} // namespace

TFormDruh::TFormDruh(const SectionContext& context, const QString& kindInUse, QWidget* parent)
    : QDialog(parent)
    , m_context(context)
    , m_kinds(context.database, context.settings)
    , m_kindInUse(kindInUse)
{
    setObjectName(QStringLiteral("FormDruh"));
    setWindowTitle(QStringLiteral("Druhy zvířat"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // The places below are absolute pixels fitted to this size: the list ends at 8 + 193 = 201,
    // which leaves the same margin of 8 on the right as on the left.
    setFixedSize(209, 278);

    LMDLabel2 = new QLabel(QStringLiteral("Zadejte druh :"), this);
    LMDLabel2->setObjectName(QStringLiteral("LMDLabel2"));
    LMDLabel2->setGeometry(8, 8, 68, 15);
    EditDruh = new QLineEdit(this);
    EditDruh->setObjectName(QStringLiteral("EditDruh"));
    EditDruh->setGeometry(8, 24, 129, 21);

    ListDruh = new QTreeWidget(this);
    ListDruh->setObjectName(QStringLiteral("ListDruh"));
    ListDruh->setGeometry(8, 56, 193, 185);
    ListDruh->setHeaderLabel(QStringLiteral("Seznam druhů"));
    ListDruh->header()->resizeSection(0, 193);
    ListDruh->setRootIsDecorated(false);
    ListDruh->setUniformRowHeights(true);
    ListDruh->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QWidget::setTabOrder(EditDruh, ListDruh);
    // Focus events of the list reach eventFilter before the list itself.
    ListDruh->installEventFilter(this);

    const QRect addPlace(144, 24, 59, 21), removePlace(8, 248, 75, 25),
        closePlace(125, 248, 75, 25);
    const auto add = addTextCommand(this, "ImgPrid", "ButPrid", QStringLiteral("Přidat"), addPlace);
    const auto remove =
        addTextCommand(this, "ImgOdstr", "ButOdstr", QStringLiteral("Odstranit"), removePlace);
    const auto close =
        addTextCommand(this, "ImgZav", "ButZav", QStringLiteral("Zavřít"), closePlace);
    // Each command is a pair of picture and button; onCommand takes the pair whole, the members
    // keep its halves.
    std::tie(ImgPrid, ButPrid) = add;
    std::tie(ImgOdstr, ButOdstr) = remove;
    std::tie(ImgZav, ButZav) = close;
    onCommand(add, this, m_context.handler(this, &TFormDruh::ButPridClick));
    onCommand(remove, this, m_context.handler(this, &TFormDruh::ButOdstrClick));
    onCommand(close, this, m_context.handler(this, &TFormDruh::ButZavClick));
    // Enter in the name field adds the kind, as "Přidat" does.
    connect(EditDruh, &QLineEdit::returnPressed, this,
            m_context.handler(this, &TFormDruh::ButPridClick));

    // Comes last because appendToList needs ListDruh.
    m_context.guarded([this] { FormCreate(); });
}

// Keeps the order of the settings, so a row number is also the kind's position there. It does not
// clear the list first: a second call would show the kinds twice.
void TFormDruh::FormCreate()
{
    for (const QString& kind : m_context.settings.kinds())
        appendToList(kind);
}

// The name is compared letter for letter with a row's text when a kind is to be removed, so it
// must be spelt as listed, underscores included.
void TFormDruh::setKindInUse(const QString& tableName)
{
    m_kindInUse = tableName;
}

void TFormDruh::appendToList(const QString& kindName)
{
    // Built with the list as parent, the item becomes its last row and belongs to it.
    auto* item = new QTreeWidgetItem(ListDruh, {kindName});
    item->setSizeHint(0, QSize(0, kItemHeight));
}

// Gives -1 when no row is selected; a row that is merely current does not count.
int TFormDruh::selectedIndex() const
{
    const QList<QTreeWidgetItem*> selected = ListDruh->selectedItems();
    return selected.isEmpty() ? -1 : ListDruh->indexOfTopLevelItem(selected.first());
}

void TFormDruh::ButPridClick()
{
    if (EditDruh->text().isEmpty()) {
        m_context.dialogs.inform(QStringLiteral("Zadejte druh zvířete!"));
        EditDruh->setFocus();
        return;
    }
    // "morské prase" becomes "morské_prase". The field is changed too, so it shows the name
    // actually tried if the addition fails.
    EditDruh->setText(EditDruh->text().replace(QLatin1Char(' '), QLatin1Char('_')));
    const QString kindName = EditDruh->text();

    // An exception here skips the rest: no row appears, no signal goes out and the typed name
    // stays in the field.
    m_kinds.add(kindName);
    appendToList(kindName);
    emit kindAdded();
    EditDruh->clear();
    EditDruh->setFocus();
}

void TFormDruh::ButOdstrClick()
{
    const int index = selectedIndex();
    if (index < 0) {
        m_context.dialogs.inform(QStringLiteral("Zvolte druh ze seznamu!"));
        EditDruh->setFocus();
        return;
    }
    const QString kindName = ListDruh->topLevelItem(index)->text(0);
    if (kindName == m_kindInUse) {
        m_context.dialogs.inform(QStringLiteral("Nelze odebrat, druh [") + kindName +
                                 QStringLiteral("] je právě používán aplikací."));
        return;
    }
    if (!m_context.dialogs.confirm(QStringLiteral("Opravdu chcete druh [") + kindName +
                                   QStringLiteral("] odstranit? Odstraní se tak i všechny "
                                                  "záznamy k tomuto druhu.")))
        return;

    // The kind's records go with it: the ledger is backed up first, and the removal can be
    // taken back during the session.
    m_context.backUp();
    // If this throws, the row stays in the list and kindRemoved is not sent. The text is in the
    // past tense because it tells of the kind once it has been restored.
    m_context.safety.removals().removeKind(
        m_context.database, m_context.settings, kindName,
        QStringLiteral("Obnoven druh %1 se všemi záznamy").arg(KindName::capitals(kindName)));
    // The main window's kind lists hold the same kinds in the same order.
    delete ListDruh->takeTopLevelItem(index);
    // Taking the current row out makes a neighbour current, and Qt may select it; without this, a
    // second press of "Odstranit" could aim at a kind the user never chose.
    ListDruh->clearSelection();
    // The index is the position before the removal.
    emit kindRemoved(index);
    EditDruh->setFocus();
}

void TFormDruh::ButZavClick()
{
    // QDialog answers the close event by calling reject, so the button passes the same check as
    // Escape.
    close();
}

// More than a question: it may show messages, end the dialog itself or write the marker, so call
// it only for a real attempt to close.
bool TFormDruh::FormCloseQuery()
{
    if (ListDruh->topLevelItemCount() == 0) {
        m_context.dialogs.inform(QStringLiteral("Nebyl zadán žádný druh zvířat. Zadání je nutné "
                                                "pro pokračování aplikace."));
        // The program cannot go on without a kind, but the user can always leave it.
        if (m_context.dialogs.confirm(QStringLiteral("Ukončit program?"))) {
            // This ends the dialog with its own result. Returning false then keeps reject from
            // going on to the base class, which would replace the result with Rejected.
            done(QuitProgram);
            return false;
        }
        EditDruh->setFocus();
        return false;
    }
    // A marker that cannot be written only means the next start asks for the kinds again.
    m_context.guarded([this] { m_context.settings.markFirstRunDone(); });
    return true;
}

void TFormDruh::reject()
{
    // When the answer is no, the dialog is either still visible, and QDialog ignores the close
    // event, or already ended by QuitProgram.
    m_context.guarded([this] {
        if (FormCloseQuery())
            QDialog::reject();
    });
}

bool TFormDruh::eventFilter(QObject* watched, QEvent* event)
{
    // The list highlights the kind it stands on as soon as it has the focus, so that the arrows,
    // Home and "Odstranit" act on the kind that is shown chosen.
    if (watched == ListDruh && event->type() == QEvent::FocusIn &&
        ListDruh->selectedItems().isEmpty() && ListDruh->topLevelItemCount() > 0) {
        QTreeWidgetItem* current = ListDruh->currentItem();
        // In a list of single selection, making an item current selects it as well. After a
        // removal the selection is empty but a neighbour may be current, and that one is
        // highlighted; otherwise the first row is.
        ListDruh->setCurrentItem(current ? current : ListDruh->topLevelItem(0));
    }
    // The event is passed on, so the list still handles its focus itself.
    return QDialog::eventFilter(watched, event);
}

void TFormDruh::paintEvent(QPaintEvent*)
{
    paintGradient(this, MoneyGreen, Qt::white);
}
