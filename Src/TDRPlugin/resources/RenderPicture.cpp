// Used by the build: render-picture IN.svg OUT.png

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

int main(int argc, char* argv[])
{
    // Qt picks its platform plug-in when the application object is built, so this must be set
    // before that. The offscreen one needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "default.warning=false");
    const QGuiApplication app(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();

    QSvgRenderer svg(arguments.value(1));
    QImage image(svg.defaultSize(), QImage::Format_ARGB32_Premultiplied);
    if (svg.isValid()) {
        image.fill(Qt::transparent);
        // The painter has to be gone before the image is saved, and the end of this block sees to
        // that.
        QPainter painter(&image);
        svg.render(&painter);
    }
    if (svg.isValid() && image.save(arguments.value(2)))
        return EXIT_SUCCESS;
    fprintf(stderr, "Cannot render %s\n", qPrintable(arguments.value(1)));
    return EXIT_FAILURE;
}
