/*
 * Builds the list of messages that the box tests run through. programMessages fills one vector by
 * passing it in turn to the shell's, the catalogue's and the power inductor's adders here, then to
 * addWizardChecks and addToolChecks; every adder only appends. The three small builders fix the
 * icon and default to an OK button and an empty title. Names a user could choose are filled in
 * with longPath(), a single word without a blank, so the tests also meet lines that can only be
 * broken between characters.
 */
#include "program_messages.h"

#include "common/codec/entry_file_error.h"
#include "common/platform/guard.h"
#include "tools/power_inductor/limit_messages.h"

namespace kelmora::test {

using platform::Buttons;
using platform::Icon;
using platform::Message;

namespace {

// Critical messages here take only an OK button; an empty title makes the message service show the
// program's caption, as qt_services_test shows.
Message critical(const QString& text, const QString& title = {}) {
    return {text, Buttons::Ok, Icon::Critical, title};
}

Message plain(const QString& text, Buttons buttons = Buttons::Ok, const QString& title = {}) {
    return {text, buttons, Icon::None, title};
}

// Icon::Exclamation, which messageIcon maps to QMessageBox::Warning.
Message exclamation(const QString& text, Buttons buttons = Buttons::Ok, const QString& title = {}) {
    return {text, buttons, Icon::Exclamation, title};
}

// The shell's: files, print-outs, settings and the data sheets.
void addShell(std::vector<Message>& all) {
    all.push_back(critical(codec::kFileNotFoundMessage));
    all.push_back(critical(codec::kCorruptEntryFileMessage, codec::kCorruptEntryFileTitle));
    all.push_back(critical(codec::kSaveFailedMessage));
    // Because longPath() begins with a slash, this text starts with "Error saving file /", which
    // is what makes the fit test save a picture of this box.
    all.push_back(critical("Error saving file " + longPath()));
    all.push_back(critical("The print-out could not be made on this printer."));
    all.push_back(critical("Zuzaruza.ini not found or corrupted"));
    all.push_back(critical(platform::kCalculationError, platform::kCalculationErrorTitle));
    all.push_back(plain("Do you want to print this calculation, selection or design?",
                        Buttons::OkCancel, "Print"));
    all.push_back(
        critical("Database error or pdf file " + longPath() + " missing", "File missing"));
    all.push_back(critical("Database error or pdf file E_65_32_13.pdf missing", "File missing"));
    // The blank before the carriage return stays at the end of the first line, and displayedText
    // turns the \r into a line break, so the box shows two lines.
    all.push_back(exclamation("Datasheets directory not found \rInsert CD-ROM with Orvantix Data "
                              "Sheets in drive D:/ and try again",
                              Buttons::Ok, "Insert CD-ROM"));
    all.push_back(plain("Orvantix Kelmora could not start Adobe Acrobat. Please install the Adobe "
                        "reader properly on your machine and try again."));
    all.push_back(plain("Orvantix Kelmora has to scan your drives for datasheets. This may take "
                        "some time.",
                        Buttons::OkCancel, "Searching for datasheets"));
    all.push_back(plain("Please install datasheets on your computer"));
    // The same question with a short folder and with a long one, so both the unbroken and the
    // broken path are checked.
    all.push_back(plain("Search E_65_32_13.pdf on /media/cdrom ?", Buttons::YesNoCancel));
    all.push_back(plain("Search E_65_32_13.pdf on " + longPath() + " ?", Buttons::YesNoCancel));
    // The fit test finds this box by "no cd-roms" and saves a picture of it for each screen size,
    // so changing the wording loses that picture.
    all.push_back(plain("Your computer has no cd-roms. The pdf files must be installed on any "
                        "available harddrive. Do you want to scan your hard drives for the pdf "
                        "files?",
                        Buttons::YesNo));
    all.push_back(plain("There is no cd with pdf files in your cd rom player. Do you want to scan "
                        "your hard drives for the pdf files?",
                        Buttons::YesNo));
    all.push_back(plain("found adobe acrobat version 9", Buttons::Ok, "found executable"));
}

// The catalogue's, which name the file or the table they are about.
void addCatalogue(std::vector<Message>& all) {
    // Every catalogue message that names the file uses this path, so each one holds a word that a
    // narrow box has to break between characters.
    const QString file = longPath() + "/Kelmora.db";
    const QString title = QStringLiteral("Catalogue error");
    all.push_back(critical(QString("The catalogue file %1 is missing.").arg(file), title));
    // The two-argument arg fills %1 with the file and %2 with the reason in one pass, so
    // substituted text is not scanned again for placeholders.
    all.push_back(critical(QString("The catalogue file %1 cannot be opened: %2")
                               .arg(file, "unable to open database file"),
                           title));
    all.push_back(critical(
        QString("The catalogue file %1 cannot be read: %2").arg(file, "file is not a database"),
        title));
    all.push_back(critical("The catalogue table \"Materials\" cannot be read: database disk image "
                           "is malformed",
                           title));
    all.push_back(
        critical(QString("The catalogue %1 has no table \"Materials\".").arg(file), title));
    all.push_back(
        critical("The catalogue table \"ETD cores\" has no field \"Ae\" at position 7.", title));
    all.push_back(critical("The catalogue table \"Materials\" has 14 fields; the loss fit of grade "
                           "HK41 needs 22.",
                           title));
    all.push_back(critical("The catalogue query \"SELECT * FROM Materials WHERE x\" is not one the "
                           "program knows.",
                           title));
    all.push_back(critical("The catalogue search \"Size = E 65/32/13\" is not of the form field = "
                           "'value'.",
                           title));
    all.push_back(exclamation(QString("The catalogue %1 cannot be written.\nThe loss fit of grade "
                                      "HK41 is used for the calculations but not stored.")
                                  .arg(file)));
}

// The power inductor's, from its own list of limits.
void addPowerInductor(std::vector<Message>& all) {
    // Ids run from 1 up to and including kLimitMessageCount; limitMessageHasCancel gives some of
    // them OK and Cancel, and the rest OK alone.
    for (int id = 1; id <= power_inductor::kLimitMessageCount; ++id)
        all.push_back(exclamation(power_inductor::limitMessage(id),
                                  power_inductor::limitMessageHasCancel(id) ? Buttons::OkCancel
                                                                            : Buttons::Ok));
    // Each \r\n pair here shows as a single line break, and the \n after it adds an empty line
    // between the parts of a message.
    for (const char* text :
         {"This core is not available\r\nin calculable grades !!",
          "No curves: this core is not available in calculable grades at this temperature",
          "No curves: the BH data of this grade or the core dimensions give values out of range",
          "The effective permeability exceeds maximum\r\nin case of minimum parasitic gap of 6.3 "
          "\u00B5m!!\r\n\nThe effective permeability is set to maximum !!",
          "The effective permeability cannot be reached:\r\nits gap would be longer than the total "
          "leg length.\r\n\nThe gap is limited to the total leg length !!",
          "The total leg length is empty !!\r\n\nPlease enter the total leg length in mm.",
          "There is no graph to store !!", "There is no graph to print !!",
          "There is no graph to export !!"})
        all.push_back(exclamation(QString::fromUtf8(text)));
    const QString title = QStringLiteral("Excel Export Example");
    // Question and Information icons occur only under this title, so these three boxes are the
    // ones that cover those icons.
    all.push_back({"The workbook is written as power_inductor_graphs_of_the_first_design.xlsx,"
                   "\r\nwhich exists already !!\r\n\nDo you want to replace it?",
                   Buttons::YesNo, Icon::Question, title});
    all.push_back(exclamation("Error creating output xlsx file (11)", Buttons::Ok, title));
    all.push_back({"Data export complete", Buttons::Ok, Icon::Information, title});
}

} // namespace

// Adjacent literals join into one path with no blank. For an available width of 1366 pixels the
// fit test allows a box of min(1366 - 480, 1000) = 886 pixels; at 1024 or less it allows the whole
// width.
QString longPath() {
    return QStringLiteral("/home/engineering/projects/customer_orders_2010/power_supplies/"
                          "flyback_converters/prototypes/second_series/transformer_designs/"
                          "final_revision/kelmora_entries_for_the_production_release.log");
}

// In the fit test each entry becomes two rows, one without and one with an owning window, numbered
// in this order.
std::vector<Message> programMessages() {
    std::vector<Message> all;
    addShell(all);
    addCatalogue(all);
    addPowerInductor(all);
    addWizardChecks(all);
    addToolChecks(all);
    return all;
}

} // namespace kelmora::test
