#pragma once

#include <QIcon>
#include <QList>
#include <QSize>
#include <QString>

// An icon of picture files, one a size, read only when a picture of it is first asked for: a
// QIcon made of files reads and decodes them all as they are added, which would cost every start
// of the program, though an offscreen or Wayland window never shows its icon.
namespace DeferredIcon {

struct File {
    QString path;
    QSize size;
};

QIcon fromFiles(const QList<File>& files);

} // namespace DeferredIcon
