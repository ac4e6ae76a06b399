#pragma once
// Opens a data sheet, or the help document "Help.pdf", in the desktop's PDF
// viewer. A data sheet is looked for in the data-sheet folder PdfDir; when it
// is not there the user may let the program search the CD-ROM volumes and
// then the hard drives (see Volumes) for it, and the folder where it was
// found is stored as "PDFDIR" in the settings file. The current folder is the
// program folder again after every call.

#include "shell/drive_search.h"
#include "shell/volumes.h"

#include <QString>

namespace kelmora::shell {

class DatasheetViewer {
public:
    /// caption receives the main window's caption while a search runs.
    DatasheetViewer(const Volumes& volumes, DriveSearch::CaptionSink caption);

    /// fileName: a bare "*.pdf" file name as the catalogue holds it, or "Help.pdf".
    void OpenDatasheet(const QString& fileName);

private:
    enum class Search { Found, NotFound, Stopped };

    Search searchDrives(const QString& fileName, QString* folder, QString* name);
    bool shellOpen(const QString& path, const QString& fileName);

    const Volumes& volumes_;
    DriveSearch::CaptionSink caption_;
};

/// A name the data-sheet folder can hold: a plain "*.pdf" file name, no
/// folder part, nothing that climbs out of the folder.
bool isBarePdfName(const QString& fileName);

} // namespace kelmora::shell
