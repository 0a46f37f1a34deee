#include "Icons.h"

#include "Host/store/Files.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

namespace host {
namespace {

QPixmap rendered(const QString& name, QSize size, const char* colour)
{
    const QString key =
        QStringLiteral("icon %1 %2x%3 %4")
            .arg(name, QString::number(size.width()), QString::number(size.height()), QLatin1String(colour));
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;

    pixmap = QPixmap(size);
    pixmap.fill(Qt::transparent);
    {
        QPainter painter(&pixmap);
        QSvgRenderer(
            readFile(QStringLiteral(":/icons/%1.svg").arg(name)).value_or("").replace("currentColor", colour))
            .render(&painter);
    }
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

/// Draws the picture at the size that it is shown, when it is shown: a ribbon has dozens of icons, and most
/// of them are never shown at most of the sizes that a screen may ask for.
class PictureIconEngine : public QIconEngine
{
public:
    explicit PictureIconEngine(QString name)
        : m_name(std::move(name))
    {
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        const QSize square = actualSize(size, mode, state);
        return square.isEmpty() ? QPixmap()
                                : rendered(m_name, square, mode == QIcon::Disabled ? "#aab1ba" : "#1f63ad");
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap drawn = pixmap(rect.size() * ratio, mode, state);
        drawn.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect, drawn);
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int side = std::min(size.width(), size.height());
        return {side, side};
    }

    QString key() const override { return QStringLiteral("PictureIconEngine"); }
    QIconEngine* clone() const override { return new PictureIconEngine(m_name); }

private:
    const QString m_name;
};

} // namespace

QIcon icon(QStringView name)
{
    return QIcon(new PictureIconEngine(name.toString()));
}

} // namespace host
