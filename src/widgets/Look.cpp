#include "widgets/Look.h"

#include "core/AppTitle.h"
#include "core/Version.h"
#include "widgets/DeferredIcon.h"
#include "widgets/FontKeeper.h"
#include "widgets/TwinlessAccessible.h"

#include <QAccessible>
#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QStyleFactory>

namespace {

// A money-green disc bearing a white S, in the sizes of a title bar and a task bar.
QIcon applicationIcon()
{
    QList<DeferredIcon::File> files;
    for (const int size : {16, 24, 32, 48, 64})
        files.append({QStringLiteral(":/icons/stadovar-%1.png").arg(size), QSize(size, size)});
    return DeferredIcon::fromFiles(files);
}

} // namespace

void applyLook(QApplication& application)
{
    // Installed once: a factory stays for the process.
    static const bool twinsLeftOut = [] {
        QAccessible::installFactory(&TwinlessAccessible::factory);
        return true;
    }();
    Q_UNUSED(twinsLeftOut);
    application.setWindowIcon(applicationIcon());
    application.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSize(8);
    application.setFont(font);
    if (!application.findChild<FontKeeper*>(QString(), Qt::FindDirectChildrenOnly))
        new FontKeeper(font, &application);
}

void setUpApplication(QApplication& application)
{
    application.setApplicationName(AppTitle);
    application.setApplicationVersion(QString::fromUtf8(Version::Full));
    // The desktop ties the window to its launcher: by this name on Wayland, by the window's
    // class (StartupWMClass=stadovar) on X11.
    QGuiApplication::setDesktopFileName(QStringLiteral("cz.stadovar.Stadovar"));
    applyLook(application);
}
