// Guards the print-outs of values too long for a line of the page: the
// flyback and forward designs with a screen of 1e300 mm ("Screen thickness"
// and "Used winding height", 303 characters each) and the regulator with a
// T ambient of 1e300 (T ambient, the core temperature and every deltaT of
// its table), typed and opened from their files. Rendered to PDF by the
// program's renderer and read back, the pages hold every digit of each value
// and no word past the printable area. The values ran past the right edge
// of the page, where 69 of their digits stood, and read as another number.
#include "forward_user.h"
#include "pdf_words.h"
#include "program_fixture.h"
#include "program_helpers.h"
#include "window_typing.h"

#include "tools/flyback/flyback_window.h"
#include "tools/forward/forward_window.h"
#include "tools/forward/fwd_result_window.h"
#include "tools/magnetic_regulator/regulator_window.h"

#include <QAction>
#include <QListWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace kelmora;

namespace {

/// The long texts of a print-out and what keeps the page from holding each
/// whole; the report is kept as pictures as `name`.
QStringList printFaults(const QString& name, const report::Report& r, int longTexts) {
    test::keepReport(name, r);
    QStringList faults;
    const QStringList texts = test::longTexts(r);
    if (texts.size() != longTexts)
        faults << QStringLiteral("%1: %2 long texts, not %3")
                      .arg(name)
                      .arg(texts.size())
                      .arg(longTexts);
    for (const QString& fault : test::textsOffThePage(r, test::renderedReport(r)))
        faults << name + QStringLiteral(": ") + fault;
    return faults;
}

/// File Print of the tool in front, answered OK; the report it printed.
report::Report printed(test::ProgramFixture& f) {
    f.services().printer.reports.clear();
    f.main().fileCommands().filePrint();
    if (f.services().printer.reports.size() != 1)
        qFatal("File Print printed %d reports", int(f.services().printer.reports.size()));
    return f.services().printer.reports.back();
}

/// The design saved, opened in a program just started and printed there.
report::Report printedAfterOpen(test::ProgramFixture& f, const QString& file) {
    f.services().fileDialogs.answers = {file};
    f.main().fileCommands().fileSave();
    test::ProgramFixture opened;
    opened.services().fileDialogs.answers = {file};
    opened.main().fileCommands().fileOpen();
    if (!opened.services().messages.shown.empty())
        qFatal("Open said %s", qPrintable(opened.services().messages.texts().join(" | ")));
    return printed(opened);
}

} // namespace

class LongValuesPrintTest : public QObject {
    Q_OBJECT

private slots:
    void flybackScreenOf1e300() {
        test::ProgramFixture f;
        f.main().showTool(2);
        auto* window = qobject_cast<flyback::FlybackWindow*>(f.main().toolWindow(2));
        QVERIFY(window);
        flyback::test::Entries design;
        design.typed = {{2, "Screen_text", "1e300"}};
        QCOMPARE(flyback::test::WindowTyping(*window, f.services().messages).run(design),
                 QString());
        QStringList faults = printFaults("print-tool2-screen1e300", printed(f), 2);
        QTemporaryDir kept;
        faults << printFaults("print-tool2-screen1e300-opened",
                              printedAfterOpen(f, kept.filePath("screen.log")), 2);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    void forwardScreenOf1e300() {
        test::ProgramFixture f;
        f.main().showTool(3);
        auto* window = dynamic_cast<forward::ForwardWindow*>(f.main().toolWindow(3));
        QVERIFY(window);
        forward::test::UserDesign design;
        design.screen = "1e300";
        QVERIFY(forward::test::ForwardUser(*window).enter(design));
        QCOMPARE(f.services().messages.texts(), QStringList());
        QStringList faults = printFaults("print-tool3-screen1e300", printed(f), 2);
        QTemporaryDir kept;
        faults << printFaults("print-tool3-screen1e300-opened",
                              printedAfterOpen(f, kept.filePath("screen.log")), 2);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    void regulatorAmbientOf1e300() {
        test::ProgramFixture f;
        f.main().showTool(5);
        auto* regulator = qobject_cast<regulator::RegulatorWindow*>(f.main().toolWindow(5));
        QVERIFY(regulator);
        auto* sizes = test::child<QListWidget>(regulator, "lstSize");
        sizes->setCurrentItem(sizes->findItems("T10/6/4", Qt::MatchExactly).value(0));
        // The worked example on the 10/6/4 ring, and the ambient.
        for (const auto& [box, text] : {std::pair{"txtVoltage", "20"},
                                        {"txtVoltageOut", "5"},
                                        {"txtCurrent", "2"},
                                        {"txtFreq", "100"},
                                        {"txtduty", "0.45"},
                                        {"txtTa", "1e300"}})
            test::enter(regulator, box, QString::fromLatin1(text));
        QCOMPARE(f.services().messages.texts(), QStringList());
        QVERIFY(regulator->state().design());
        // T ambient, the core temperature and the deltaT of every row.
        const int rows = static_cast<int>(regulator->state().design()->rows.size());
        QVERIFY(rows > 0);
        QStringList faults = printFaults("print-tool5-ambient1e300", printed(f), 2 + rows);
        QTemporaryDir kept;
        faults << printFaults("print-tool5-ambient1e300-opened",
                              printedAfterOpen(f, kept.filePath("hot.log")), 2 + rows);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }
};

QTEST_MAIN(LongValuesPrintTest)
#include "long_values_print_test.moc"
