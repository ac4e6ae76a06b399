#include "common/report/picture_file.h"

#include <QImageReader>

namespace kelmora::report {

QImage readPictureToFit(const QString& path, const QSize& box) {
    QImageReader reader(path);
    const QSize own = reader.size();
    if (!box.isEmpty() && own.isValid()) {
        const QSize fitted = own.scaled(box, Qt::KeepAspectRatio);
        // A vector drawing renders at the size shown; a bitmap is scaled smoothly.
        if (reader.supportsOption(QImageIOHandler::ScaledSize)) {
            reader.setScaledSize(fitted);
            return reader.read();
        }
        const QImage image = reader.read();
        return image.isNull() ? image
                              : image.scaled(fitted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    return reader.read();
}

} // namespace kelmora::report
