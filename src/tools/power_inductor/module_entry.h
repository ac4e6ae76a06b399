#pragma once
// The entry point of a module the program loads when it is first needed
// (tool 7's charts, its workbook writer), looked for in a given folder.

#include <QFunctionPointer>
#include <QString>

namespace kelmora::power_inductor {

/// The function `entryName` of the module `fileName` in `folder`, loading the
/// module the first time; nullptr with the loader's reason in `error` when the
/// module or its entry is missing (a later call tries again).
QFunctionPointer resolveModuleEntry(const QString& folder, const char* fileName,
                                    const char* entryName, QString& error);

} // namespace kelmora::power_inductor
