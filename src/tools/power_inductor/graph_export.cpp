/*
 * Holds the texts of the export's messages and the two naming rules, and runs the export and the
 * print. Both flows first require a current curve and build the same GraphSheet from the state.
 * The export asks for a name through the platform's file dialog and turns it into the .xlsx path.
 * It asks before replacing a file the user did not name, then reports either success or the kind
 * of failure.
 */
#include "tools/power_inductor/graph_export.h"

#include "common/codec/entry_file_error.h"
#include "common/platform/services.h"
#include "common/report/print_service.h"
#include "tools/power_inductor/graph_sheet.h"
#include "tools/power_inductor/graph_workbook.h"
#include "tools/power_inductor/graphs_page.h"

#include <QFileInfo>

namespace kelmora::power_inductor {

QString exportMessageTitle() {
    return QStringLiteral("Excel Export Example");
}

QString exportCompleteMessage() {
    return QStringLiteral("Data export complete");
}

QString exportFailedMessage(const QString& description, int number) {
    return QStringLiteral("%1 (%2)").arg(description).arg(number);
}

QString replaceQuestion(const QString& fileName) {
    return QStringLiteral("The workbook is written as %1,\r\nwhich exists already !!\r\n\n"
                          "Do you want to replace it?")
        .arg(fileName);
}

QString nothingToExportMessage() {
    return QStringLiteral("There is no graph to export !!");
}

QString nothingToPrintMessage() {
    return QStringLiteral("There is no graph to print !!");
}

// Trimming comes first, so a name of spaces only ends up empty and falls back to the tool's name;
// " EE 25 " gives "EE_25.xlsx".
QString defaultWorkbookName(const QString& core) {
    QString name = core.trimmed();
    for (QChar& c : name)
        if (!c.isLetterOrNumber() && c != QLatin1Char('-'))
            c = QLatin1Char('_');
    if (name.isEmpty())
        name = QStringLiteral("Power inductor properties");
    return name + QStringLiteral(".xlsx");
}

// The suffix tests ignore case: "Data.XLS" gives "Data.xlsx", "Data." gives "Data.xlsx" rather
// than "Data..xlsx", and "Data" gets ".xlsx" added.
QString workbookPath(const QString& chosen) {
    const QString xlsx = QStringLiteral(".xlsx");
    if (chosen.endsWith(xlsx, Qt::CaseInsensitive))
        return chosen;
    if (chosen.endsWith(QStringLiteral(".xls"), Qt::CaseInsensitive))
        return chosen.chopped(4) + xlsx;
    if (chosen.endsWith(QLatin1Char('.')))
        return chosen.chopped(1) + xlsx;
    return chosen + xlsx;
}

void exportGraphs(const PowerInductorState& state) {
    if (!state.design().hasCurve) {
        platform::showMessage(nothingToExportMessage(), platform::Buttons::Ok,
                              platform::Icon::Exclamation);
        return;
    }
    // Without a file dialog service the export ends with no message.
    platform::FileDialogService* dialogs = platform::services().fileDialogs;
    if (!dialogs)
        return;
    // The workbook is the modern format, so its name ends in ".xlsx".
    const QString core =
        state.userDefined() ? QStringLiteral("Userdefined") : state.sizes().currentText();
    const QString chosen = dialogs->saveFileName(
        {state.dbFolder(), defaultWorkbookName(core), QStringLiteral("Export results"),
         QStringLiteral("xlsx"), QStringLiteral("*.xlsx|*.xlsx")});
    // A name left at the pattern is no name: the dialog was cancelled.
    if (chosen.isEmpty() || QFileInfo(chosen).fileName() == QStringLiteral("*.xlsx"))
        return;
    const QString path = workbookPath(chosen);
    // The name written is not the one chosen (".xlsx" for ".xls"): a file of
    // that name is one the user did not name, so it is replaced only when the
    // user says so.
    if (path != chosen && QFileInfo(path).isFile() &&
        platform::showMessage(replaceQuestion(QFileInfo(path).fileName()), platform::Buttons::YesNo,
                              platform::Icon::Question,
                              exportMessageTitle()) != platform::Answer::Yes)
        return;
    // The hourglass lives only inside the try block, so it is gone before any message below is
    // shown.
    try {
        platform::Hourglass busy;
        writeGraphWorkbook(graphSheet(state), path);
    } catch (const ExportError& error) {
        platform::showMessage(exportFailedMessage(error.description(), error.number()),
                              platform::Buttons::Ok, platform::Icon::Exclamation,
                              exportMessageTitle());
        return;
    } catch (const std::exception&) {
        platform::showCritical(codec::kSaveFailedMessage);
        return;
    }
    // Reached only after the workbook was written.
    platform::showMessage(exportCompleteMessage(), platform::Buttons::Ok,
                          platform::Icon::Information, exportMessageTitle());
}

// The sheet is built once here and the drawing callback reads it to draw the page.
void printGraphs(const PowerInductorState& state) {
    if (!state.design().hasCurve) {
        platform::showMessage(nothingToPrintMessage(), platform::Buttons::Ok,
                              platform::Icon::Exclamation);
        return;
    }
    const GraphSheet sheet = graphSheet(state);
    platform::printDrawing([&sheet](report::Canvas& canvas) { drawGraphsPage(canvas, sheet); });
}

} // namespace kelmora::power_inductor
