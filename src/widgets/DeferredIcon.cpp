/*
 * Wraps a list of picture files in a QIcon whose engine holds paths and sizes at first. The first
 * call that needs pixels goes through read(), which builds an inner QIcon from the files and keeps
 * it for later calls.
 */
#include "widgets/DeferredIcon.h"

#include <QIconEngine>
#include <optional>

namespace DeferredIcon {

namespace {

// Answers the sizes from the list and reads the files when a picture is painted or asked for.
class Engine : public QIconEngine {
public:
    explicit Engine(QList<File> files)
        : m_files(std::move(files))
    {
    }

    // The copy gets the file list but not the pictures already read, so it reads the files itself
    // when first asked.
    QIconEngine* clone() const override { return new Engine(m_files); }
    QString key() const override { return QStringLiteral("DeferredIcon"); }
    bool isNull() override { return m_files.isEmpty(); }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        // Answered from the listed sizes without read(), so asking for them opens no file.
        QList<QSize> sizes;
        for (const File& file : m_files)
            sizes.append(file.size);
        return sizes;
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return read().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return read().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override
    {
        return read().pixmap(size, scale, mode, state);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        read().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

private:
    const QIcon& read()
    {
        if (!m_read) {
            m_read.emplace();
            for (const File& file : m_files)
                m_read->addFile(file.path, file.size);
        }
        return *m_read;
    }

    QList<File> m_files;
    // Empty until read() fills it; an engine that is never painted or asked for a pixmap leaves it
    // so.
    std::optional<QIcon> m_read;
};

} // namespace

QIcon fromFiles(const QList<File>& files)
{
    return QIcon(new Engine(files));
}

} // namespace DeferredIcon
