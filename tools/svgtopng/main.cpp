// svgtopng: renders one of the program's own SVG pictures into a PNG of a given size at build time.
//   svgtopng SOURCE.svg TARGET.png WIDTH HEIGHT

#include <QGuiApplication>
#include <QImage>
#include <QLoggingCategory>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char* argv[])
{
    // Rendering needs no display; the build may run without one.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform's remarks about the session (no runtime folder and the like) are noise in a build
    // log; the SVG parser's warnings have a category of their own and stay.
    QLoggingCategory::setFilterRules(QStringLiteral("default.warning=false"));
    QGuiApplication app(argc, argv);
    if (argc != 5) {
        std::fprintf(stderr, "usage: svgtopng SOURCE.svg TARGET.png WIDTH HEIGHT\n");
        return 2;
    }
    bool widthOk = false;
    bool heightOk = false;
    const int width = QString::fromLocal8Bit(argv[3]).toInt(&widthOk);
    const int height = QString::fromLocal8Bit(argv[4]).toInt(&heightOk);
    if (!widthOk || !heightOk || width <= 0 || height <= 0) {
        std::fprintf(stderr, "svgtopng: the size must be two positive whole numbers\n");
        return 2;
    }

    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "svgtopng: %s is not a valid SVG picture\n", argv[1]);
        return 1;
    }
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
    }
    if (!image.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "svgtopng: %s cannot be written\n", argv[2]);
        return 1;
    }
    return 0;
}
