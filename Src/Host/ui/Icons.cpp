#include "Icons.h"

#include "Host/store/Files.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmapCache>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QSvgRenderer>

namespace host {
namespace {

constexpr char kAccent[] = "#1f63ad";
constexpr char kGrey[] = "#aab1ba";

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
    PictureIconEngine(QString name, const char* colour)
        : m_name(std::move(name))
        , m_colour(colour)
    {
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        const QSize square = actualSize(size, mode, state);
        return square.isEmpty() ? QPixmap()
                                : rendered(m_name, square, mode == QIcon::Disabled ? kGrey : m_colour);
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
    QIconEngine* clone() const override { return new PictureIconEngine(m_name, m_colour); }

private:
    const QString m_name;
    const char* const m_colour;
};

/// The base style, with the icons of message boxes and of their buttons drawn from pictures: the base's are
/// bitmaps of 32 px, soft or pixel-doubled on a screen of high density.
class PictureStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override
    {
        static const struct
        {
            StandardPixmap which;
            const char* name;
            const char* colour;
        } kPictures[] = {
            {SP_MessageBoxInformation, "info-circle", kAccent},
            {SP_MessageBoxQuestion, "question-circle", kAccent},
            {SP_MessageBoxWarning, "exclamation-triangle", "#c77700"},
            {SP_MessageBoxCritical, "x-circle", "#c62828"},
            {SP_DialogOkButton, "check-lg", "#2e7d32"},
            {SP_DialogYesButton, "check-lg", "#2e7d32"},
            {SP_DialogApplyButton, "check-lg", "#2e7d32"},
            {SP_DialogCancelButton, "x-lg", "#c62828"},
            {SP_DialogNoButton, "x-lg", "#c62828"},
            {SP_DialogCloseButton, "x-lg", "#c62828"},
            {SP_DialogDiscardButton, "trash", "#c62828"},
            {SP_DialogSaveButton, "save", kAccent},
            {SP_DialogOpenButton, "folder2-open", kAccent},
            {SP_DialogResetButton, "arrow-counterclockwise", kAccent},
            {SP_DialogHelpButton, "question-circle", kAccent},
        };
        for (const auto& picture : kPictures) {
            if (picture.which == which)
                return QIcon(new PictureIconEngine(picture.name, picture.colour));
        }
        return QProxyStyle::standardIcon(which, option, widget);
    }
};

} // namespace

QIcon icon(QStringView name)
{
    return QIcon(new PictureIconEngine(name.toString(), kAccent));
}

QStyle* styleWithPictures(const QString& base)
{
    return new PictureStyle(QStyleFactory::create(base));
}

} // namespace host
