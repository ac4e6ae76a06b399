#pragma once
// File names of a given length in bytes of their encoded (UTF-8) form, up to
// the longest a file system takes (255 bytes), for the tests of every save.

#include <QFile>
#include <QString>

namespace kelmora::test {

/// A name of exactly `bytes` encoded bytes: `start`, then "x" up to the
/// length, then `extension` (".log"). A `start` with multi-byte characters
/// ("Übertrager µ€") gives a name of fewer characters than bytes.
inline QString nameOfBytes(int bytes, const QString& start, const QString& extension) {
    QString name = start;
    while (QFile::encodeName(name + extension).size() < bytes)
        name += QLatin1Char('x');
    return name + extension;
}

/// The bytes of `name` as the file system takes them.
inline int bytesOf(const QString& name) {
    return static_cast<int>(QFile::encodeName(name).size());
}

} // namespace kelmora::test
