#include "Icons.h"

#include "Host/store/Files.h"

#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

namespace host {
namespace {

QPixmap rendered(QStringView name, int size, const char* colour)
{
    const QString key = QStringLiteral("%1 %2 %3").arg(name, QString::number(size), QLatin1String(colour));
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;

    pixmap = QPixmap(size, size);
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

} // namespace

QIcon icon(QStringView name)
{
    QIcon icon;
    // Small and large buttons, at the pixel ratios of common screens: 1, 1.5 and 2.
    for (const int size : {16, 24, 32, 48, 64}) {
        icon.addPixmap(rendered(name, size, "#1f63ad"), QIcon::Normal);
        icon.addPixmap(rendered(name, size, "#aab1ba"), QIcon::Disabled);
    }
    return icon;
}

} // namespace host
