#include "widgets/MessageBoxDialogs.h"

#include "core/AppTitle.h"

#include <QApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>

namespace {

// A window manager draws the title beside the window's icon and its buttons, in a font of its
// own that is often larger and bold: room for them besides the title's text.
constexpr int kTitleBarControls = 150;
constexpr double kTitleFontAllowance = 1.3;

// A box no narrower than its title needs: a short message would otherwise cut the title to "…".
void widenForTitle(QMessageBox& box)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    const int title = box.fontMetrics().horizontalAdvance(box.windowTitle());
    const int width = int(title * kTitleFontAllowance) + kTitleBarControls;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

void showBox(QMessageBox::Icon icon, const QString& text)
{
    QMessageBox box(icon, AppTitle, text, QMessageBox::Ok, QApplication::activeWindow());
    widenForTitle(box);
    box.exec();
}

} // namespace

void MessageBoxDialogs::inform(const QString& text)
{
    showBox(QMessageBox::NoIcon, text);
}

bool MessageBoxDialogs::confirm(const QString& text)
{
    // The platform's caption of a confirmation, in Czech as its buttons are.
    QMessageBox box(QMessageBox::Question, tr("Potvrzení"), text,
                    QMessageBox::Yes | QMessageBox::No, QApplication::activeWindow());
    // Every confirmation guards a removal: an Enter pressed by habit must not remove anything.
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    widenForTitle(box);
    return box.exec() == QMessageBox::Yes;
}

int MessageBoxDialogs::choose(const QString& text, const QStringList& answers)
{
    QMessageBox box(QMessageBox::Warning, AppTitle, text, QMessageBox::NoButton,
                    QApplication::activeWindow());
    QList<QAbstractButton*> buttons;
    for (const QString& answer : answers)
        buttons.append(box.addButton(answer, QMessageBox::ActionRole));
    box.setDefaultButton(qobject_cast<QPushButton*>(buttons.value(0)));
    box.setEscapeButton(buttons.value(buttons.size() - 1));
    widenForTitle(box);
    box.exec();
    const qsizetype chosen = buttons.indexOf(box.clickedButton());
    return int(chosen >= 0 ? chosen : answers.size() - 1);
}

QString MessageBoxDialogs::saveTableFile(const QString& suggestedPath)
{
    const QString workbook = tr("Sešit Excel (*.xlsx)");
    const QString csv = tr("CSV pro český Excel (*.csv)");
    QString chosenFilter =
        suggestedPath.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive) ? csv : workbook;
    QString path =
        QFileDialog::getSaveFileName(QApplication::activeWindow(), tr("Exportovat"), suggestedPath,
                                     workbook + QStringLiteral(";;") + csv, &chosenFilter);
    const bool suffixTyped = path.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive) ||
                             path.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive);
    if (!path.isEmpty() && !suffixTyped)
        path += chosenFilter == csv ? QStringLiteral(".csv") : QStringLiteral(".xlsx");
    return path;
}

QString MessageBoxDialogs::saveFile(const QString& title, const QString& suggestedPath,
                                    const QString& filter)
{
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), title, suggestedPath, filter);
}

QString MessageBoxDialogs::openFile(const QString& title, const QString& start,
                                    const QString& filter)
{
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), title, start, filter);
}

QString MessageBoxDialogs::chooseFolder(const QString& title, const QString& start)
{
    return QFileDialog::getExistingDirectory(QApplication::activeWindow(), title, start);
}

void MessageBoxDialogs::error(const QString& text)
{
    showBox(QMessageBox::Critical, text);
}
