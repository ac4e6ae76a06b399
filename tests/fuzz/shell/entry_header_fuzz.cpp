// The File Open header of any file: 40 characters of the first item (nothing
// for an empty file), never a comma or a line break in it, and the tool it
// names is the one its caption matches.
#include "shell/entry_header.h"
#include "support/fuzz_support.h"

using namespace kelmora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString path = fuzz::scratchFile(QStringLiteral("entry.log"), fuzz::bytes(data, size));
    const auto header = shell::readEntryHeader(path);
    fuzz::check(header.has_value(), "an existing file gave no header");
    if (size == 0) {
        fuzz::check(header->text.isEmpty() && header->tool == -1, "an empty file has a header");
        return 0;
    }
    fuzz::check(header->text.size() == 40, "the header is not 40 characters");
    for (const QChar c : header->text)
        fuzz::check(c != QLatin1Char(',') && c != QLatin1Char('\r') && c != QLatin1Char('\n'),
                    "the header runs past its first item");
    fuzz::check(header->tool >= -1 && header->tool < 8, "the header names no tool index");
    fuzz::check(header->tool == shell::matchToolCaption(header->text),
                "the header's tool is not its caption's");
    return 0;
}
