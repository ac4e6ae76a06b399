// The settings file: reading any file gives values of at most 255 characters,
// and a value written into any file (a name and value the file can hold)
// reads back, while every other key that read before reads the same after.
#include "shell/profile_file.h"
#include "support/fuzz_support.h"

#include <fuzzer/FuzzedDataProvider.h>

using namespace kelmora;

namespace {

QString without(QString s, const QString& characters) {
    for (const QChar c : characters)
        s.remove(c);
    return s;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const auto text = [&](std::size_t most) {
        return QString::fromStdString(in.ConsumeRandomLengthString(most));
    };
    const QString section = without(text(16), QStringLiteral("]\r\n"));
    const QString key = without(text(16), QStringLiteral("=\r\n"));
    const QString value = without(text(300), QStringLiteral("\r\n")).left(255);
    const QString other = without(text(16), QStringLiteral("=\r\n"));
    const std::string contents = in.ConsumeRemainingBytesAsString();
    const QString path =
        fuzz::scratchFile(QStringLiteral("Zuzaruza.ini"), QByteArray::fromStdString(contents));
    const shell::ProfileFile file(path);

    fuzz::check(file.value(section, key).size() <= 255, "a value is longer than 255 characters");
    const bool writable =
        !section.trimmed().isEmpty() && !key.trimmed().isEmpty() &&
        !key.trimmed().startsWith(QLatin1Char('[')) && value == value.trimmed() &&
        !(value.size() >= 2 && (value.front() == value.back()) &&
          (value.front() == QLatin1Char('"') || value.front() == QLatin1Char('\''))) &&
        value.toUtf8() == value.toUtf8().trimmed();
    if (!writable)
        return 0;
    const bool sameKey = other.trimmed().compare(key.trimmed(), Qt::CaseInsensitive) == 0;
    const QString otherBefore = file.value(section, other);
    fuzz::check(file.setValue(section, key, value), "a setting was not written");
    fuzz::check(file.value(section, key) == value, "a written setting does not read back");
    if (!sameKey)
        fuzz::check(file.value(section, other) == otherBefore,
                    "writing one setting changed another");
    return 0;
}
