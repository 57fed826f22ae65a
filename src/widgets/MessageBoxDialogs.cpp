#include "widgets/MessageBoxDialogs.h"

#include "core/AppTitle.h"

#include <QApplication>
#include <QMessageBox>

namespace {

void showBox(QMessageBox::Icon icon, const QString& text)
{
    QMessageBox box(icon, AppTitle, text, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

} // namespace

void MessageBoxDialogs::inform(const QString& text)
{
    showBox(QMessageBox::NoIcon, text);
}

bool MessageBoxDialogs::confirm(const QString& text)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Confirm"), text,
                    QMessageBox::Yes | QMessageBox::No, QApplication::activeWindow());
    // Every confirmation guards a removal: an Enter pressed by habit must not remove anything.
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void MessageBoxDialogs::error(const QString& text)
{
    showBox(QMessageBox::Critical, text);
}
