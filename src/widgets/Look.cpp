#include "widgets/Look.h"

#include "core/AppTitle.h"
#include "core/Logging.h"
#include "core/Version.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QStyleFactory>
#include <QTranslator>
#include <memory>

namespace {

// A money-green disc bearing a white S.
QIcon applicationIcon()
{
    QPixmap picture(32, 32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 110, 0), 2));
    painter.setBrush(QColor(120, 180, 120));
    painter.drawEllipse(QRectF(1, 1, 30, 30));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(22);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(picture.rect(), Qt::AlignCenter, QStringLiteral("S"));
    return QIcon(picture);
}

} // namespace

void applyLook(QApplication& application)
{
    application.setWindowIcon(applicationIcon());
    application.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSize(8);
    application.setFont(font);
}

void setUpApplication(QApplication& application)
{
    application.setApplicationName(AppTitle);
    application.setApplicationVersion(QString::fromUtf8(Version::Full));
    installCzechTranslation(application, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    applyLook(application);
}

bool installCzechTranslation(QApplication& application, const QString& folder)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QLocale(QLocale::Czech), QStringLiteral("qtbase"), QStringLiteral("_"),
                          folder)) {
        qCWarning(lcSetup) << "Qt's Czech translation (qtbase_cs.qm) is not in" << folder
                           << "- the buttons of Qt's dialogs stay English; Debian installs it"
                              " with the package qt6-translations-l10n";
        return false;
    }
    // The application owns the translator from now on.
    translator->setParent(&application);
    QApplication::installTranslator(translator.release());
    return true;
}
