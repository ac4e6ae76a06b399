// icon_build <in.svg> <out.ico>: renders an SVG drawing to a Windows icon file
// with 16, 24, 32, 48 and 64 pixel images (32-bit colour with alpha, stored as
// device-independent bitmaps, the form every icon reader accepts).

#include <cstdint>
#include <cstdio>

#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>

namespace {

// Appends v little-endian, low byte first, as the icon format stores numbers: 0x0120 becomes bytes
// 0x20, 0x01.
void put16(QByteArray& out, std::uint16_t v) {
    out.append(static_cast<char>(v & 0xff));
    out.append(static_cast<char>(v >> 8));
}

// Appends the 32-bit value as four bytes, low byte first.
void put32(QByteArray& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.append(static_cast<char>((v >> (8 * i)) & 0xff));
}

// One icon image: BITMAPINFOHEADER, BGRA rows bottom-up, then the AND mask
// (all zero: the alpha channel decides).
QByteArray dib(const QImage& image) {
    const int w = image.width();
    const int h = image.height();
    // Each mask row holds one bit per pixel, padded to a multiple of 4 bytes. For w = 24 that is
    // ((24 + 31) / 32) * 4 = 4 bytes.
    const int maskStride = ((w + 31) / 32) * 4;
    QByteArray out;
    put32(out, 40);
    put32(out, static_cast<std::uint32_t>(w));
    // The height field counts the colour image and the AND mask together, hence twice the image
    // height.
    put32(out, static_cast<std::uint32_t>(2 * h));
    put16(out, 1);
    put16(out, 32);
    put32(out, 0);
    // The image size is 4 bytes per pixel plus the mask. For 16x16 that is 1024 + 4 * 16 = 1088
    // bytes.
    put32(out, static_cast<std::uint32_t>(w * h * 4 + maskStride * h));
    put32(out, 0);
    put32(out, 0);
    put32(out, 0);
    put32(out, 0);
    for (int y = h - 1; y >= 0; --y)
        for (int x = 0; x < w; ++x) {
            const QRgb p = image.pixel(x, y);
            out.append(static_cast<char>(qBlue(p)));
            out.append(static_cast<char>(qGreen(p)));
            out.append(static_cast<char>(qRed(p)));
            out.append(static_cast<char>(qAlpha(p)));
        }
    out.append(QByteArray(maskStride * h, '\0'));
    return out;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: icon_build <in.svg> <out.ico>\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    if (!svg.isValid()) {
        std::fprintf(stderr, "icon_build: cannot read %s\n", argv[1]);
        return 1;
    }
    const int sizes[] = {16, 24, 32, 48, 64};
    std::vector<QByteArray> images;
    // Each size is drawn afresh from the SVG, which render scales to fill the whole image.
    for (int s : sizes) {
        QImage image(s, s, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        svg.render(&painter);
        painter.end();
        images.push_back(dib(image));
    }
    QByteArray file;
    put16(file, 0);
    put16(file, 1); // icon
    put16(file, static_cast<std::uint16_t>(images.size()));
    // Image data starts after the 6-byte header and one 16-byte directory entry per image. With
    // five images it starts at 6 + 80 = 86.
    std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        // Width and height take one byte each, and every size in the list fits.
        file.append(static_cast<char>(sizes[i]));
        file.append(static_cast<char>(sizes[i]));
        file.append('\0'); // no palette
        file.append('\0');
        put16(file, 1);
        put16(file, 32);
        // Each entry records its image's byte count and offset. The offset then advances, so the
        // images follow in directory order.
        put32(file, static_cast<std::uint32_t>(images[i].size()));
        put32(file, offset);
        offset += static_cast<std::uint32_t>(images[i].size());
    }
    for (const QByteArray& image : images)
        file.append(image);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves any earlier icon untouched.
    QSaveFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly) || out.write(file) != file.size() || !out.commit()) {
        std::fprintf(stderr, "icon_build: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
