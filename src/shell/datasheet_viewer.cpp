/*
 * Opens a data-sheet PDF given by a bare name. OpenDatasheet takes Help.pdf from the program
 * folder; any other name is looked up in PdfDir, ignoring letter case. If it is not there, the
 * user is asked before a scan. searchDrives then offers CD-ROM drives and after them fixed drives,
 * one by one, through DriveSearch, and a find updates PdfDir in AppState and in the settings.
 * LastPdf changes only when the system opener accepts the file.
 */
#include "shell/datasheet_viewer.h"

#include "common/platform/services.h"
#include "shell/app_state.h"
#include "shell/ini_settings.h"

#include <QDir>
#include <QFileInfo>

#include <optional>

namespace kelmora::shell {

using platform::Answer;
using platform::Buttons;
using platform::Icon;

namespace {

/// Puts the current folder back to the program folder at every exit.
struct CurrentFolderGuard {
    // Runs on every return from OpenDatasheet, so each early return also leaves AppPath as the
    // current folder.
    ~CurrentFolderGuard() { restoreCurrentFolder(); }
};

/// The file prefix + fileName as spelled on disk: the exact name, else the one
/// entry of its folder that differs from it in letter case only.
std::optional<QString> findFile(const QString& prefix, const QString& fileName) {
    const QFileInfo exact(prefix + fileName);
    if (exact.isFile())
        return exact.absoluteFilePath();
    const QDir dir = exact.absoluteDir();
    // Entries are sorted by name, so among several case variants the first in that order wins;
    // symbolic links are not considered.
    for (const QFileInfo& entry : dir.entryInfoList(QDir::Files | QDir::NoSymLinks, QDir::Name))
        if (entry.fileName().compare(exact.fileName(), Qt::CaseInsensitive) == 0)
            return entry.absoluteFilePath();
    return std::nullopt;
}

void showMissing(const QString& fileName) {
    platform::showCritical(QStringLiteral("Database error or pdf file ") + fileName +
                               QStringLiteral(" missing"),
                           QStringLiteral("File missing"));
}

void showInsertCd(const QString& drive) {
    platform::showMessage(QStringLiteral("Datasheets directory not found ") + QLatin1Char('\r') +
                              QStringLiteral("Insert CD-ROM with Orvantix Data Sheets in drive ") +
                              drive + QStringLiteral(" and try again"),
                          Buttons::Ok, Icon::Exclamation, QStringLiteral("Insert CD-ROM"));
}

} // namespace

// Accepts only a plain file name ending in .pdf. "a.pdf" passes; ".pdf", "..pdf", "x/a.pdf" and
// any name containing a NUL do not, so the name is never a path.
bool isBarePdfName(const QString& fileName) {
    return fileName.size() > 4 && fileName.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive) &&
           !fileName.contains(QLatin1Char('/')) && !fileName.contains(QLatin1Char('\\')) &&
           !fileName.contains(QChar(u'\0')) && !fileName.startsWith(QLatin1Char('.'));
}

DatasheetViewer::DatasheetViewer(const Volumes& volumes, DriveSearch::CaptionSink caption)
    : volumes_(volumes), caption_(std::move(caption)) {}

bool DatasheetViewer::shellOpen(const QString& path, const QString& fileName) {
    auto* opener = platform::services().documents;
    if (!opener || !opener->open(QFileInfo(path).absoluteFilePath())) {
        platform::showMessage(
            QStringLiteral("Orvantix Kelmora could not start Adobe Acrobat. Please install the "
                           "Adobe reader properly on your machine and try again."));
        return false;
    }
    // Only a successful open records the name, and it records the name as requested, not its
    // spelling on disk.
    appState().LastPdf = fileName;
    return true;
}

void DatasheetViewer::OpenDatasheet(const QString& fileName) {
    CurrentFolderGuard guard;
    AppState& st = appState();
    // Help.pdf skips the name check and the search: it is opened from AppPath, and a failed open
    // shows only the opener's message.
    if (fileName == QStringLiteral("Help.pdf")) {
        shellOpen(st.AppPath + fileName, fileName);
        return;
    }
    if (!isBarePdfName(fileName)) {
        showMissing(fileName);
        return;
    }
    // A hit in PdfDir opens with no question and no scan.
    if (const auto known = findFile(st.PdfDir, fileName)) {
        // Looked up a second time: the medium may have gone meanwhile.
        if (QFileInfo(*known).isFile())
            shellOpen(*known, fileName);
        else
            showMissing(fileName);
        return;
    }
    const std::vector<Volume> volumes = volumes_.list();
    if (!st.PdfDir.isEmpty()) {
        const Volume* home = volumeOf(volumes, st.PdfDir);
        // If the volume that volumeOf returns for PdfDir is a CD-ROM drive without a disc, the
        // user is asked to insert the disc instead of a scan.
        if (home && home->kind == VolumeKind::CdRom && !home->mediumPresent) {
            showInsertCd(home->root);
            return;
        }
    }
    if (platform::showMessage(QStringLiteral("Orvantix Kelmora has to scan your drives for "
                                             "datasheets. This may take some time."),
                              Buttons::OkCancel, Icon::None,
                              QStringLiteral("Searching for datasheets")) != Answer::Ok)
        return;

    QString folder;
    QString name;
    const Search result = searchDrives(fileName, &folder, &name);
    // Stopped covers Cancel on a drive question and No to the hard-drive scan; in both cases
    // nothing more is shown.
    if (result == Search::Stopped)
        return;
    if (result == Search::Found) {
        // The folder is stored before the open, so it is kept even if the open fails. name is the
        // spelling the search found.
        st.PdfDir = folder;
        writePdfDir(folder);
        shellOpen(folder + name, fileName);
        return;
    }
    // Nothing was found anywhere: the first CD-ROM drive in list order, with or without a disc, is
    // proposed as the data-sheet location.
    const Volume* firstCd = nullptr;
    for (const Volume& v : volumes)
        if (v.kind == VolumeKind::CdRom) {
            firstCd = &v;
            break;
        }
    if (!firstCd) {
        platform::showMessage(QStringLiteral("Please install datasheets on your computer"));
        return;
    }
    // A data-sheet folder that exists stays: the missing sheet does not make it wrong.
    if (st.PdfDir.isEmpty() || !QFileInfo(st.PdfDir).isDir()) {
        st.PdfDir = firstCd->root;
        writePdfDir(firstCd->root);
    }
    showInsertCd(firstCd->root);
}

DatasheetViewer::Search DatasheetViewer::searchDrives(const QString& fileName, QString* folder,
                                                      QString* name) {
    // The volume list is read again here. cds holds every CD-ROM drive, while hard holds only
    // fixed drives with a medium.
    const std::vector<Volume> volumes = volumes_.list();
    QStringList roots;
    std::vector<const Volume*> cds;
    std::vector<const Volume*> hard;
    for (const Volume& v : volumes) {
        roots << v.root;
        if (v.kind == VolumeKind::CdRom)
            cds.push_back(&v);
        else if (v.kind == VolumeKind::Fixed && v.mediumPresent)
            hard.push_back(&v);
    }
    // DriveSearch is given every volume root, not only the roots offered below, together with the
    // caption sink.
    DriveSearch search(roots, caption_);
    // Offers each drive in turn; Stopped on Cancel.
    auto offer = [&](const std::vector<const Volume*>& drives) {
        for (const Volume* v : drives) {
            // A drive without a medium is passed over without a question.
            if (!v->mediumPresent)
                continue;
            const Answer a =
                platform::showMessage(QStringLiteral("Search ") + fileName +
                                          QStringLiteral(" on ") + v->root + QStringLiteral(" ?"),
                                      Buttons::YesNoCancel);
            if (a == Answer::Cancel)
                return Search::Stopped;
            if (a != Answer::Yes)
                continue;
            platform::Hourglass hourglass;
            *folder = search.SearchDrive(v->root, fileName);
            restoreCurrentFolder();
            if (!folder->isEmpty()) {
                *name = search.foundName();
                return Search::Found;
            }
        }
        return Search::NotFound;
    };
    // CD-ROM drives come first. Found or Stopped ends the search there; NotFound moves on to the
    // hard-drive question.
    if (const Search r = offer(cds); r != Search::NotFound)
        return r;
    // The wording depends on whether any CD-ROM drive exists, with or without a disc.
    const QString question =
        cds.empty()
            ? QStringLiteral("Your computer has no cd-roms. The pdf files must be installed "
                             "on any available harddrive. Do you want to scan your hard "
                             "drives for the pdf files?")
            : QStringLiteral("There is no cd with pdf files in your cd rom player. Do you "
                             "want to scan your hard drives for the pdf files?");
    // Declining returns Stopped rather than NotFound, so OpenDatasheet shows no further message.
    if (platform::showMessage(question, Buttons::YesNo) != Answer::Yes)
        return Search::Stopped;
    return offer(hard);
}

} // namespace kelmora::shell
