// Renders the scalable program icon into square PNGs for the icon theme:
//   ventaro_rendericon <icon.svg> <output folder> <size>...
// writes <output folder>/<size>x<size>/ventaro.png for each size.
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QTextStream err(stderr);
    // Fewer than three arguments means no size was given. Exit code 2 marks a usage mistake and 1
    // a file that could not be read or written.
    if (argc < 4) {
        err << "usage: " << argv[0] << " <icon.svg> <output folder> <size>...\n";
        return 2;
    }
    // The SVG is loaded once here, and the same renderer draws every requested size.
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        err << argv[1] << ": not a readable SVG image\n";
        return 1;
    }
    const QDir output(QString::fromLocal8Bit(argv[2]));
    for (int i = 3; i < argc; ++i) {
        bool ok = false;
        const int size = QByteArray(argv[i]).toInt(&ok);
        // A size must be a whole number from 1 to 4096. For example, "48px" fails toInt and ends
        // the run, while the sizes before it are already written.
        if (!ok || size <= 0 || size > 4096) {
            err << argv[i] << ": not an icon size\n";
            return 2;
        }
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        // A new QImage's pixels are not initialised, so the fill keeps the parts the SVG leaves
        // uncovered transparent.
        image.fill(Qt::transparent);
        {
            // The painter lives in its own block so that its destructor ends painting before the
            // image is saved.
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            renderer.render(&painter, QRectF(0, 0, size, size));
        }
        const QString dir = QStringLiteral("%1x%1").arg(size);
        const QString file = output.filePath(dir + QLatin1String("/ventaro.png"));
        // mkpath also succeeds when the folder already exists. For size 48 the file is
        // <output>/48x48/ventaro.png.
        if (!output.mkpath(dir) || !image.save(file, "PNG")) {
            err << file << ": could not be written\n";
            return 1;
        }
    }
    return 0;
}
