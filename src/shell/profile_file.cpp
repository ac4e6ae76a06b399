#include "shell/profile_file.h"

#include "common/codec/entry_file.h"

#include <QFile>

#include <optional>
#include <vector>

namespace kelmora::shell {

namespace {

/// One line of the file: its text without the line ending, and where it lies.
/// A line ends at CR LF, LF or a bare CR, as the profile functions read it.
struct Line {
    QByteArray text;
    qsizetype begin = 0; ///< offset of the first byte
    qsizetype end = 0;   ///< offset just past the text (before the line ending)
    qsizetype next = 0;  ///< offset just past the line ending (end when there is none)
};

std::vector<Line> splitLines(const QByteArray& bytes) {
    std::vector<Line> lines;
    qsizetype pos = 0;
    while (pos < bytes.size()) {
        qsizetype stop = pos;
        while (stop < bytes.size() && bytes[stop] != '\n' && bytes[stop] != '\r')
            ++stop;
        qsizetype next = stop;
        if (next < bytes.size())
            next +=
                bytes[next] == '\r' && next + 1 < bytes.size() && bytes[next + 1] == '\n' ? 2 : 1;
        lines.push_back({bytes.mid(pos, stop - pos), pos, stop, next});
        pos = next;
    }
    return lines;
}

/// The file's own line ending: CR LF, a bare CR when it has no other, else LF.
QByteArray lineEnding(const QByteArray& bytes) {
    if (bytes.contains("\r\n"))
        return "\r\n";
    if (bytes.contains('\r') && !bytes.contains('\n'))
        return "\r";
    return "\n";
}

std::optional<QString> sectionName(const QByteArray& line) {
    const QByteArray t = line.trimmed();
    if (!t.startsWith('['))
        return std::nullopt;
    const qsizetype close = t.indexOf(']');
    const QByteArray name = close < 0 ? t.mid(1) : t.mid(1, close - 1);
    return QString::fromUtf8(name.trimmed());
}

bool sameName(const QString& a, const QString& b) {
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

/// The key of a "key=value" line, or nothing.
std::optional<QString> keyName(const QByteArray& line) {
    const qsizetype eq = line.indexOf('=');
    if (eq < 0)
        return std::nullopt;
    return QString::fromUtf8(line.left(eq).trimmed());
}

QByteArray readAll(const QString& path, bool* exists) {
    QFile file;
    *exists = codec::openRegularFile(file, path) == codec::FileOpening::Opened;
    return *exists ? file.readAll() : QByteArray();
}

/// Index range [first, last) of the lines that belong to the named section, or nothing.
std::optional<std::pair<size_t, size_t>> findSection(const std::vector<Line>& lines,
                                                     const QString& section) {
    for (size_t i = 0; i < lines.size(); ++i) {
        const auto name = sectionName(lines[i].text);
        if (!name || !sameName(*name, section))
            continue;
        size_t last = i + 1;
        while (last < lines.size() && !sectionName(lines[last].text))
            ++last;
        return std::make_pair(i + 1, last);
    }
    return std::nullopt;
}

std::optional<size_t> findKey(const std::vector<Line>& lines, std::pair<size_t, size_t> range,
                              const QString& key) {
    for (size_t i = range.first; i < range.second; ++i) {
        const auto name = keyName(lines[i].text);
        if (name && sameName(*name, key))
            return i;
    }
    return std::nullopt;
}

} // namespace

ProfileFile::ProfileFile(QString path) : path_(std::move(path)) {}

QString ProfileFile::value(const QString& section, const QString& key) const {
    bool exists = false;
    const QByteArray bytes = readAll(path_, &exists);
    const auto lines = splitLines(bytes);
    const auto range = findSection(lines, section);
    if (!range)
        return {};
    const auto index = findKey(lines, *range, key);
    if (!index)
        return {};
    const QByteArray& text = lines[*index].text;
    QByteArray raw = text.mid(text.indexOf('=') + 1).trimmed();
    if (raw.size() >= 2 &&
        ((raw.front() == '"' && raw.back() == '"') || (raw.front() == '\'' && raw.back() == '\'')))
        raw = raw.mid(1, raw.size() - 2);
    return QString::fromUtf8(raw).left(kMaxValueLength);
}

bool ProfileFile::setValue(const QString& section, const QString& key, const QString& value) const {
    bool exists = false;
    QByteArray bytes = readAll(path_, &exists);
    if (!exists && QFile::exists(path_))
        return false;
    const QByteArray eol = lineEnding(bytes);
    const QByteArray entry = key.toUtf8() + '=' + value.toUtf8();
    const auto lines = splitLines(bytes);

    if (const auto range = findSection(lines, section)) {
        if (const auto index = findKey(lines, *range, key)) {
            const Line& line = lines[*index];
            bytes.replace(line.begin, line.end - line.begin, entry);
        } else {
            size_t after = range->first - 1; // the section's header line
            for (size_t i = range->first; i < range->second; ++i)
                if (!lines[i].text.trimmed().isEmpty())
                    after = i;
            // After the whole line break of that line, whatever it is.
            const Line& line = lines[after];
            const bool hasEnding = line.next > line.end;
            bytes.insert(line.next, hasEnding ? entry + eol : eol + entry + eol);
        }
    } else {
        if (!bytes.isEmpty() && !bytes.endsWith('\n') && !bytes.endsWith('\r'))
            bytes += eol;
        bytes += '[' + section.toUtf8() + ']' + eol + entry + eol;
    }

    return static_cast<bool>(codec::replaceFile(path_, bytes));
}

} // namespace kelmora::shell
