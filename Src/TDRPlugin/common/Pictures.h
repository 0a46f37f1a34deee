#pragma once

#include <QPixmap>

/// The picture under a resource path such as ":/PluginRes/images/Column.png", sharp at the given device pixel
/// ratio: a picture that is drawn from an SVG source is rendered from it at that ratio, not scaled from the
/// one rendered at build time. An empty size is the picture's own. Any other path is loaded as it is.
QPixmap pictureOf(const QString& path, const QSize& size, qreal pixelRatio);
