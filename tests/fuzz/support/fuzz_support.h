#pragma once
// Helpers shared by the fuzz targets: the input as Qt bytes, a scratch file for
// readers that take a path, and the check that turns a broken property into a
// finding (an abort libFuzzer reports with the input that caused it).

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace kelmora::fuzz {

/// The fuzzer's input as bytes (copied: Qt may keep a reference otherwise).
QByteArray bytes(const std::uint8_t* data, std::size_t size);

/// Writes `contents` to `name` in a folder that lives as long as the process
/// and returns the file's path.
QString scratchFile(const QString& name, const QByteArray& contents);

/// The scratch folder itself.
QString scratchFolder();

/// A broken property: prints `what` and aborts.
[[noreturn]] void fail(const char* what);

inline void check(bool holds, const char* what) {
    if (!holds)
        fail(what);
}

} // namespace kelmora::fuzz
