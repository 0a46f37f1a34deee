/*
 * Renders a resource picture from the SVG beside it where one exists, and otherwise loads the path
 * itself. Either result goes through Qt's global pixmap cache.
 */
#include "Pictures.h"

#include <QFileInfo>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

namespace {

/// The SVG source of a picture that the build rendered, or nothing.
QString drawingOf(const QString& path)
{
    if (!path.startsWith(':') || !path.endsWith(".png"))
        return {};
    const QString drawing = path.chopped(4) + ".svg";
    return QFileInfo::exists(drawing) ? drawing : QString();
}

} // namespace

QPixmap pictureOf(const QString& path, const QSize& size, qreal pixelRatio)
{
    // Size and ratio belong to the key, or a window at ratio 2 could be given the pixmap made for
    // ratio 1.
    const QString key = QStringLiteral("picture %1 %2 %3 %4")
                            .arg(path, QString::number(size.width()), QString::number(size.height()),
                                 QString::number(pixelRatio));
    QPixmap picture;
    if (QPixmapCache::find(key, &picture))
        return picture;

    if (QSvgRenderer drawing(drawingOf(path)); drawing.isValid()) {
        // A size of 24 by 24 at ratio 1.5 gives 36 by 36 pixels.
        picture = QPixmap((size.isEmpty() ? drawing.defaultSize() : size) * pixelRatio);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        drawing.render(&painter);
        painter.end();
        // Set only after painting, this makes those 36 pixels count as 24 in layouts.
        picture.setDevicePixelRatio(pixelRatio);
    } else {
        picture = QPixmap(path);
    }
    QPixmapCache::insert(key, picture);
    return picture;
}
