#include "tools/power_inductor/module_entry.h"

#include <QDir>
#include <QLibrary>

#include <map>

namespace kelmora::power_inductor {

QFunctionPointer resolveModuleEntry(const QString& folder, const char* fileName,
                                    const char* entryName, QString& error) {
    // A QLibrary leaves its library loaded when it goes: an entry found once
    // stays valid for the whole run.
    static std::map<QString, QFunctionPointer> found;
    const QString path = QDir(folder).filePath(QString::fromLatin1(fileName));
    const QString key = path + QLatin1Char('\n') + QString::fromLatin1(entryName);
    if (const auto it = found.find(key); it != found.end())
        return it->second;
    QLibrary module(path);
    if (!module.load()) {
        error = module.errorString();
        return nullptr;
    }
    const QFunctionPointer entry = module.resolve(entryName);
    if (!entry) {
        error = module.errorString();
        return nullptr;
    }
    found.emplace(key, entry);
    return entry;
}

} // namespace kelmora::power_inductor
