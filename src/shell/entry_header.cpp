#include "shell/entry_header.h"

#include "common/codec/entry_file.h"
#include "shell/tool_captions.h"

#include <QFile>

namespace kelmora::shell {

namespace {
constexpr qsizetype kHeaderLength = 40;
constexpr qsizetype kCaptionLength = 38;
} // namespace

bool EntryHeader::userDefinedTail() const {
    return text.size() == kHeaderLength && text.right(2).toUpper() == QStringLiteral("UD");
}

int matchToolCaption(const QString& header) {
    if (header.isEmpty())
        return -1;
    // Only blanks are cut: a tab or another white-space character is part of the name.
    QString name = header.left(kCaptionLength);
    while (name.startsWith(QLatin1Char(' ')))
        name.remove(0, 1);
    while (name.endsWith(QLatin1Char(' ')))
        name.chop(1);
    for (int i = 0; i < kToolCount; ++i)
        if (name == toolCaption(i))
            return i;
    return -1;
}

std::optional<EntryHeader> readEntryHeader(const QString& path) {
    QFile file;
    switch (codec::openRegularFile(file, path)) {
    case codec::FileOpening::Missing:
        return std::nullopt;
    case codec::FileOpening::NotRegular:
        return EntryHeader{}; // no header: a named pipe or a device is no entry file
    case codec::FileOpening::Opened:
        break;
    }
    // Only the first item matters; a long first line is read no further than needed.
    QByteArray item;
    char c = 0;
    while (item.size() < kHeaderLength && file.getChar(&c) && c != ',' && c != '\r' && c != '\n')
        item += c;
    EntryHeader header;
    if (file.size() > 0) {
        // Entry-file texts are 8-bit; every caption is plain ASCII.
        header.text =
            QString::fromLatin1(item).leftJustified(kHeaderLength, QLatin1Char(' '), true);
        header.tool = matchToolCaption(header.text);
    }
    return header;
}

} // namespace kelmora::shell
