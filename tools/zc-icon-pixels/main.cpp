// zc-icon-pixels IMAGE OUTPUT: writes the pixels of IMAGE (a PNG) to OUTPUT as the program's icon
// reads them: rows of 32-bit ARGB values, not premultiplied, in the byte order of this machine,
// with no header. Reading the images this way, the program neither decodes them nor has Qt look
// through its image format plugins at start-up.
#include <QFile>
#include <QImage>
#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: zc-icon-pixels IMAGE OUTPUT\n");
        return 2;
    }
    const QImage image = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_ARGB32);
    if (image.isNull()) {
        std::fprintf(stderr, "zc-icon-pixels: cannot read %s\n", argv[1]);
        return 1;
    }
    QFile output(QString::fromLocal8Bit(argv[2]));
    const auto size = static_cast<qint64>(image.sizeInBytes());
    if (!output.open(QIODevice::WriteOnly) ||
        output.write(reinterpret_cast<const char*>(image.constBits()), size) != size) {
        std::fprintf(stderr, "zc-icon-pixels: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
