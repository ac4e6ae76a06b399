// Guards the window boundary of the core selection: every box typed with
// extreme texts, then Go, Graph and Print, never ends the program nor shows a
// NaN or an infinity.
#include "fixture.h"
#include "fixture_catalogue.h"
#include "recording_services.h"
#include "shell/app_state.h"
#include "tools/core_selection/trafo_window.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

using namespace kelmora;
using namespace kelmora::coresel;

namespace {

// Tiny, huge, negative zero, near the double limit, zero, negative, not a number, and empty.
const QStringList kExtremeTexts{"1e-200", "1e200", "-0", "1e308", "0", "-1", "abc", ""};

const char* const kBoxes[] = {"Power_text",       "maxpower_text", "frequency_text",
                              "temperature_text", "temprise_text", "creepage_text",
                              "Copperfill_text",  "duty_text",     "Airgap_text"};

/// A cell or box that shows a NaN or an infinity, or "".
QString nonFiniteShown(QWidget& w) {
    // Checks every line edit, then every grid cell, lower-cased, for "nan" or "inf"; the first hit
    // is returned as a message naming where it is.
    for (QLineEdit* b : w.findChildren<QLineEdit*>()) {
        const QString t = b->text().toLower();
        if (t.contains("nan") || t.contains("inf"))
            return b->objectName() + " shows " + b->text();
    }
    auto* table = w.findChild<QTableWidget*>("Resultaat_grid");
    for (int r = 0; r < table->rowCount(); ++r)
        for (int c = 0; c < table->columnCount(); ++c)
            if (const QTableWidgetItem* item = table->item(r, c)) {
                // Cells with no item are skipped by the null test above.
                const QString t = item->text().toLower();
                if (t.contains("nan") || t.contains("inf"))
                    return QStringLiteral("cell %1,%2 shows %3").arg(r).arg(c).arg(item->text());
            }
    return {};
}

} // namespace

class TrafoNumericBoundaryTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<kelmora::test::ScopedRecordingServices> services;
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<TrafoWindow> window;

    QLineEdit* box(const char* name) { return window->findChild<QLineEdit*>(name); }
    void click(const char* name) {
        QTest::mouseClick(window->findChild<QPushButton*>(name), Qt::LeftButton);
    }
    // Each run gets fresh recorded services, a temporary catalogue built from the fixture SQL, and
    // a shown window; waiting until it is active lets the mouse clicks below reach the buttons.
    void open() {
        services = std::make_unique<kelmora::test::ScopedRecordingServices>();
        dir = std::make_unique<QTemporaryDir>();
        catalogue::installShared(catalogue::Catalogue::open(
            kelmora::test::makeCatalogueFile(*dir, coresel::test::FixtureSql()), {}));
        window = std::make_unique<TrafoWindow>();
        window->load();
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    // The smallest entries that let Go list cores (E family ticked), so each extreme text is the
    // only odd entry in the window.
    void fillPassing() {
        box("Power_text")->setText("0.001");
        box("frequency_text")->setText("100");
        window->findChild<QCheckBox*>("E_check")->setChecked(true);
    }

private slots:
    // Releases in reverse order of open: the window before the shared catalogue, the catalogue
    // before its folder; the shared graph flag is cleared so a later test does not start with the
    // graph shown.
    void cleanup() {
        window.reset();
        catalogue::installShared(nullptr);
        dir.reset();
        services.reset();
        shell::appState().TrafoGraphShown = false;
    }

    void everyBoxTakesExtremeTexts() {
        open();
        fillPassing();
        for (const char* name : kBoxes) {
            // The box's passing text is kept and put back at the end, so only one box at a time
            // holds an extreme text; 9 boxes by 8 texts make 72 rounds.
            const QString kept = box(name)->text();
            for (const QString& text : kExtremeTexts) {
                box(name)->setText(text);
                click("Go_Command");
                QVERIFY2(nonFiniteShown(*window).isEmpty(),
                         qPrintable(QString(name) + " = " + text + ": " + nonFiniteShown(*window)));
                // Graph and Print run on the same entries after the check; the test only needs
                // them to return.
                click("calc_command");
                window->print();
            }
            box(name)->setText(kept);
        }
    }
};

QTEST_MAIN(TrafoNumericBoundaryTest)
#include "trafo_numeric_boundary_test.moc"
