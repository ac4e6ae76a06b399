/*
 * Supplies the fuzz input as Qt bytes and scratch files for path-taking readers, and turns a
 * broken property into a message on stderr followed by an abort.
 */
#include "support/fuzz_support.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace kelmora::fuzz {

QByteArray bytes(const std::uint8_t* data, std::size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

QString scratchFolder() {
    // Made at the first call and kept for the process's lifetime, so every scratch file of a run
    // lands in the same folder.
    static QTemporaryDir dir;
    if (!dir.isValid())
        fail("no scratch folder");
    return dir.path();
}

QString scratchFile(const QString& name, const QByteArray& contents) {
    const QString path = scratchFolder() + QLatin1Char('/') + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(contents) != contents.size())
        fail("scratch file not written");
    return path;
}

void fail(const char* what) {
    std::fprintf(stderr, "property broken: %s\n", what);
    std::fflush(stderr);
    std::abort();
}

} // namespace kelmora::fuzz
