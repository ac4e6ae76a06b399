// Guards the layout a user sees in every tool (0 to 7): each window at the
// program's default size, kept as a screenshot, with no caption wider than
// its control, no value cut in its box (L at N = 100000), no control covering
// another or the border of its frame, the "fix" caption beside its box, the
// result grid as wide as its columns with one alignment and its headers
// before the first Go, the shape drawings' letters readable; and the
// print-outs rendered as pictures.
#include "layout_checks.h"
#include "program_fixture.h"

#include "common/report/painter_canvas.h"
#include "common/report/report_font.h"
#include "common/report/report_renderer.h"
#include "shell/app_info.h"
#include "shell/app_state.h"
#include "tools/core_selection/trafo_window.h"
#include "tools/flyback/flyback_window.h"
#include "tools/forward/forward_window.h"
#include "tools/forward/fwd_result_window.h"
#include "tools/inductor/choke_window.h"
#include "tools/magnetic_regulator/regulator_window.h"
#include "tools/power_inductor/chart_tabs.h"
#include "tools/power_inductor/power_inductor_window.h"
#include "tools/power_loss/power_loss_window.h"
#include "tools/power_loss/wave_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTableWidget>
#include <QtTest>

#include <list>

using namespace kelmora;

namespace {

// The printable area the recording printer gives a drawing, as on A4 paper.
constexpr double kPageWidthTwips = 10772;
constexpr double kPageHeightTwips = 15704;

QImage blankPage() {
    QImage page(static_cast<int>(kPageWidthTwips / 15), static_cast<int>(kPageHeightTwips / 15),
                QImage::Format_RGB32);
    page.fill(Qt::white);
    return page;
}

/// A report as it comes out, page by page, at 96 dots per inch.
std::list<QImage> renderedReport(const report::Report& r) {
    std::list<QImage> pages{blankPage()};
    QPainter painter(&pages.back());
    report::PainterCanvas canvas(painter, report::PainterCanvas::screenUnitsPerTwip(),
                                 report::reportFont());
    report::drawReport(r, canvas, kPageWidthTwips, kPageHeightTwips, [&] {
        painter.end();
        pages.push_back(blankPage());
        painter.begin(&pages.back());
        canvas.setFontSize(canvas.fontSize()); // the pen and font again on the new page
    });
    return pages;
}

void keepReport(const QString& name, const report::Report& r) {
    int page = 0;
    for (const QImage& image : renderedReport(r))
        test::ProgramFixture::keep(page++ == 0 ? name : name + QStringLiteral("-page%1").arg(page),
                                   image);
}

/// A printed drawing replayed onto a page.
QImage renderedDrawing(const report::RecordingCanvas& recorded) {
    QImage page = blankPage();
    QPainter painter(&page);
    report::PainterCanvas canvas(painter, report::PainterCanvas::screenUnitsPerTwip(),
                                 QGuiApplication::font());
    recorded.replay(canvas);
    return page;
}

template <typename T> T* child(const QWidget* window, const char* name) {
    T* found = window->findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

void enter(QWidget* window, const char* name, const QString& text) {
    auto* box = child<QLineEdit>(window, name);
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

} // namespace

class WindowScreenshotsTest : public QObject {
    Q_OBJECT

private:
    /// Keeps the main window as it shows `window` and returns its layout faults.
    static QStringList shoot(test::ProgramFixture& f, const QString& name, const QWidget* window,
                             const QList<const QWidget*>& exempt = {}) {
        QCoreApplication::processEvents();
        test::ProgramFixture::keep(name, f.main().grab().toImage());
        QStringList faults;
        for (const QString& fault : test::layoutFaults(window, exempt))
            faults << name + ": " + fault;
        return faults;
    }

private slots:
    void inductanceFactorWindows() {
        test::ProgramFixture f;
        QStringList faults;
        QWidget* standard = f.main().toolWindow(0);
        QCOMPARE(f.main().size(), QSize(802, 580)); // the program's default size
        faults << shoot(f, "tool0-standard", standard);
        // A gapped core: the fix box and its caption side by side.
        const auto* fixBox = child<QCheckBox>(standard, "chkNFix");
        const auto* fix = child<QLabel>(standard, "lblFix");
        QVERIFY(fixBox->isVisible() && fix->isVisible());
        const QRect a = fixBox->geometry(), b = fix->geometry();
        QVERIFY2(std::abs(a.center().y() - b.center().y()) <= 2 && b.left() >= a.right() &&
                     b.left() - a.right() <= 8,
                 "the fix caption stands beside its box");
        // The largest values the tool shows in its boxes: L at N = 100000.
        enter(standard, "txtN", "100000");
        QVERIFY(child<QLineEdit>(standard, "txtL")->text().size() >= 10);
        faults << shoot(f, "tool0-standard-large-values", standard);
        f.main().fileCommands().filePrint();
        QCOMPARE(f.services().printer.reports.size(), std::size_t(1));
        keepReport("print-tool0-standard", f.services().printer.reports.back());

        child<QPushButton>(standard, "cmdGoUserdef")->click();
        QWidget* user = f.main().userDefinedCoreWindow();
        enter(user, "txtDimensions_0", "20");
        enter(user, "txtDimensions_1", "10");
        enter(user, "txtDimensions_2", "5");
        faults << shoot(f, "tool0-user-dimensions", user);
        f.main().fileCommands().filePrint();
        QCOMPARE(f.services().printer.reports.size(), std::size_t(2));
        keepReport("print-tool0-user", f.services().printer.reports.back());
        auto* shapes = child<QListWidget>(user, "lstShape");
        for (int i = 0; i < shapes->count(); ++i) { // every drawing, rods included
            shapes->setCurrentRow(i);
            faults << shoot(f, QStringLiteral("tool0-user-shape-%1").arg(i), user);
        }
        child<QRadioButton>(user, "optInputtype_1")->click();
        auto* build = child<QComboBox>(user, "cboShapeType");
        build->setCurrentIndex(1); // two core halves: the gap choices come in
        emit build->activated(1);
        faults << shoot(f, "tool0-user-direct", user);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // The dimension letters of every shape drawing are at least 10 pixels
    // high in the picture box that shows them (153 x 89 pixels).
    void shapeDrawingsHaveReadableLetters() {
        test::ProgramFixture f;
        auto* user = f.main().userDefinedCoreWindow();
        const QSize box = child<QLabel>(user, "imgShape")->size();
        QCOMPARE(box, QSize(153, 89));
        const QDir folder(shell::appState().AppPath);
        QStringList drawings = folder.entryList({"*.svg"});
        drawings.removeAll("sk61.svg"); // the regulator's drawing
        QVERIFY(drawings.size() >= 10);
        const QRegularExpression fontSize(QStringLiteral("font-size=\"([0-9.]+)\""));
        for (const QString& name : drawings) {
            QSvgRenderer svg(folder.filePath(name));
            QVERIFY2(svg.isValid(), qPrintable(name));
            const QSizeF view = svg.viewBoxF().size();
            const double scale = std::min(box.width() / view.width(), box.height() / view.height());
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(file.readAll());
            int sizes = 0;
            for (const QRegularExpressionMatch& m : fontSize.globalMatch(text)) {
                ++sizes;
                const double pixels = m.captured(1).toDouble() * scale;
                QVERIFY2(pixels >= 10,
                         qPrintable(QStringLiteral("%1: letters of %2 px").arg(name).arg(pixels)));
            }
            QVERIFY2(sizes > 0, qPrintable(name));
        }
    }

    void inductorWindow() {
        test::ProgramFixture f;
        QStringList faults;
        f.main().showTool(4);
        auto* choke = qobject_cast<inductor::ChokeWindow*>(f.main().toolWindow(4));
        QVERIFY(choke);
        faults << shoot(f, "tool4-load", choke);
        enter(choke, "txtL", "1");
        enter(choke, "txtCurrent", "2");
        child<QPushButton>(choke, "cmdGo")->click();
        QVERIFY(child<QComboBox>(choke, "cboSize")->count() > 0);
        faults << shoot(f, "tool4-gapped", choke);
        f.main().fileCommands().filePrint();
        QCOMPARE(f.services().printer.reports.size(), std::size_t(1));
        keepReport("print-tool4-inductor", f.services().printer.reports.back());
        // A fully wound ring as a common mode choke, designed hotter than its limit.
        auto* shapes = child<QListWidget>(choke, "lstShape");
        shapes->setCurrentItem(shapes->findItems("RING cores", Qt::MatchExactly).value(0));
        auto* type = child<QComboBox>(choke, "cboChokeType");
        type->setCurrentIndex(1);
        emit type->activated(1);
        auto* winding = child<QComboBox>(choke, "cboWindingCritToroid");
        winding->setCurrentIndex(1);
        emit winding->activated(1);
        child<QPushButton>(choke, "cmdGo")->click();
        child<QCheckBox>(choke, "chkSizeFix")->click();
        enter(choke, "txtTmax", "61");
        child<QPushButton>(choke, "cmdGo")->click();
        faults << shoot(f, "tool4-ring-choke", choke);
        f.main().fileCommands().filePrint();
        keepReport("print-tool4-choke", f.services().printer.reports.back());
        const QString print =
            QStringLiteral("Do you want to print this calculation, selection or design?");
        QCOMPARE(f.services().messages.texts(), (QStringList{print, print}));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    void magneticRegulatorWindow() {
        test::ProgramFixture f;
        QStringList faults;
        f.main().showTool(5);
        auto* regulator = qobject_cast<regulator::RegulatorWindow*>(f.main().toolWindow(5));
        QVERIFY(regulator);
        faults << shoot(f, "tool5-load", regulator);
        // The worked example on the catalogue's 10/6/4 ring.
        auto* sizes = child<QListWidget>(regulator, "lstSize");
        sizes->setCurrentItem(sizes->findItems("T10/6/4", Qt::MatchExactly).value(0));
        const std::pair<const char*, const char*> inputs[] = {{"txtVoltage", "20"},
                                                              {"txtVoltageOut", "5"},
                                                              {"txtCurrent", "2"},
                                                              {"txtFreq", "100"},
                                                              {"txtduty", "0.45"}};
        for (const auto& [name, text] : inputs)
            enter(regulator, name, QString::fromLatin1(text));
        QVERIFY(regulator->state().design() != nullptr);
        faults << shoot(f, "tool5-design", regulator);
        enter(regulator, "txtduty", "0.25");
        faults << shoot(f, "tool5-duty-warning", regulator);
        enter(regulator, "txtduty", "0.45");
        f.main().fileCommands().filePrint();
        QCOMPARE(f.services().printer.reports.size(), std::size_t(1));
        keepReport("print-tool5-regulator", f.services().printer.reports.back());
        // The ring drawing's letters at the size of its picture box.
        const QSize box = child<QLabel>(regulator, "Picture1")->size();
        QSvgRenderer svg(shell::appState().AppPath + "sk61.svg");
        QVERIFY(svg.isValid());
        const double scale =
            std::min(box.width() / svg.viewBoxF().width(), box.height() / svg.viewBoxF().height());
        QFile file(shell::appState().AppPath + "sk61.svg");
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QRegularExpression fontSize(QStringLiteral("font-size=\"([0-9.]+)\""));
        for (const QRegularExpressionMatch& m :
             fontSize.globalMatch(QString::fromUtf8(file.readAll())))
            QVERIFY(m.captured(1).toDouble() * scale >= 10);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    void powerLossWindows() {
        test::ProgramFixture f;
        QStringList faults;
        f.main().showTool(6);
        auto* loss = qobject_cast<power_loss::PowerLossWindow*>(f.main().toolWindow(6));
        QVERIFY(loss);
        QCOMPARE(loss->font(), QApplication::font());
        faults << shoot(f, "tool6-load", loss);
        enter(loss, "frequency_text", "100");
        enter(loss, "ACFlux_text", "100");
        enter(loss, "DCFlux_text", "50");
        child<QPushButton>(loss, "Draw_button")->click();
        QCOMPARE(loss->model().graphs().graphCount, 1);
        // A custom wave typed into the entry window, shown before it completes.
        child<QComboBox>(loss, "Waveform_Combo")->setCurrentIndex(1);
        child<QPushButton>(loss, "Draw_button")->click();
        power_loss::WaveWindow* wave = loss->waveWindow();
        QVERIFY(wave);
        const std::pair<const char*, const char*> steps[] = {
            {"PeriodTime_text", "10"}, {"B0_text(0)", "-50"}, {"t1_text(0)", ".3"},
            {"B0_text(1)", "250"},     {"t1_text(1)", ".6"},  {"B0_text(2)", "100"}};
        for (const auto& [name, text] : steps)
            enter(wave, name, QString::fromLatin1(text));
        QCoreApplication::processEvents();
        test::ProgramFixture::keep("tool6-custom-waveform", wave->grab().toImage());
        for (const QString& fault : test::layoutFaults(wave))
            faults << "tool6-custom-waveform: " + fault;
        enter(wave, "t1_text(2)", "1");
        enter(wave, "B0_text(3)", "-50");
        QCOMPARE(loss->model().graphs().graphCount, 2);
        faults << shoot(f, "tool6-two-graphs", loss);
        f.main().fileCommands().filePrint();
        QCOMPARE(f.services().printer.drawings.size(), std::size_t(1));
        test::ProgramFixture::keep("print-tool6-loss-density",
                                   renderedDrawing(f.services().printer.drawings.back()));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    void powerInductorWindow() {
        test::ProgramFixture f;
        QStringList faults;
        f.main().showTool(7);
        auto* window = qobject_cast<power_inductor::PowerInductorWindow*>(f.main().toolWindow(7));
        QVERIFY(window);
        QCOMPARE(window->font(), QApplication::font());
        // Combo1 only takes the focus after Enter; it lies under the dimensions frame.
        const QList<const QWidget*> focusTarget{child<QComboBox>(window, "Combo1")};
        faults << shoot(f, "tool7-load", window, focusTarget);
        // Its controls need no more room than the tool area.
        const QSize area(11832 / 15, 6982 / 15);
        QCOMPARE(window->parentWidget()->minimumSizeHint().boundedTo(area),
                 window->parentWidget()->minimumSizeHint());
        // Every size of every shape whole in its list.
        auto* shapes = child<QListWidget>(window, "lstShapes");
        for (int row = shapes->count() - 1; row >= 0; --row) {
            shapes->setCurrentRow(row);
            for (const QString& fault : test::captionFaults(child<QListWidget>(window, "lstSizes")))
                faults << shapes->item(row)->text() + ": " + fault;
        }
        child<QPushButton>(window, "cmdstore")->click();
        auto* grades = child<QListWidget>(window, "lstMat");
        grades->setCurrentRow(grades->count() - 1);
        faults << shoot(f, "tool7-stored", window, focusTarget);
        for (int tab = 1; tab < 4; ++tab) {
            window->charts()->setCurrentIndex(tab);
            faults << shoot(f, QStringLiteral("tool7-tab%1").arg(tab), window, focusTarget);
        }
        child<QRadioButton>(window, "optUserdef")->click();
        QVERIFY(!shapes->isVisible());
        faults << shoot(f, "tool7-user-defined", window, focusTarget);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    void flybackWindows() {
        test::ProgramFixture f;
        QStringList faults;
        f.main().showTool(2);
        auto* window = qobject_cast<flyback::FlybackWindow*>(f.main().toolWindow(2));
        QVERIFY(window);
        faults << shoot(f, "tool2-load", window);
        // The wizard and its sheet need more width than the tool area in the
        // program's font (the area scrolls), but no more height: the buttons
        // and every row stay in sight.
        const int areaHeight = 6982 / 15;
        QVERIFY(window->parentWidget()->minimumSizeHint().height() <= areaHeight);
        const auto choose = [window](const char* name, const char* item) {
            auto* combo = child<QComboBox>(window, name);
            const int i = combo->findText(QString::fromLatin1(item));
            QVERIFY2(i >= 0, item);
            combo->setCurrentIndex(i);
            emit combo->activated(i);
        };
        const auto type = [window](const char* name, const char* text) {
            auto* box = child<QLineEdit>(window, name);
            box->setFocus();
            box->selectAll();
            QTest::keyClicks(box, QString::fromLatin1(text));
        };
        const auto typeCombo = [window](const char* name, const char* text) {
            auto* combo = child<QComboBox>(window, name);
            combo->lineEdit()->selectAll();
            QTest::keyClicks(combo->lineEdit(), QString::fromLatin1(text));
        };
        const auto next = [window] { child<QPushButton>(window, "Continue_button")->click(); };
        choose("Ferite_combo", "MK25");
        choose("Corefamily_combo", "ETD");
        child<QListWidget>(window, "Coretype_list")->setCurrentRow(0);
        const char* const values[9] = {"100", "300", "12", "0.7", "1", "0.4", "60", "40", "2"};
        for (int i = 0; i < 9; ++i)
            type(qPrintable(QStringLiteral("input_text_%1").arg(i)), values[i]);
        next();
        type("Flux_text", "200");
        type("Interleaving_text", "0.05");
        type("Screen_text", "0.1");
        next();
        type("PrimLayers_text", "2");
        next();
        QCOMPARE(window->wizard().DesignStep(), 4);
        faults << shoot(f, "tool2-step4", window);
        next();
        child<QCheckBox>(window, "RequiredSupply_check")->click();
        child<QCheckBox>(window, "RequiredOutputs_check")->click();
        type("Supply_text", "15");
        choose("NrOfOutputs_combo", "3");
        type("Output_text_0", "5");
        type("Output_text_1", "24");
        type("Output_text_2", "3.3");
        next();
        typeCombo("PrimaryWireDiameter_combo", "0.3");
        typeCombo("WireDiameter_combo_1", "0.5");
        typeCombo("WireDiameter_combo_2", "0.1");
        typeCombo("WireDiameter_combo_3", "0.1");
        next();
        QCOMPARE(window->wizard().DesignStep(), 7);
        faults << shoot(f, "tool2-step7", window);
        // The whole wizard, also what lies beyond the area's right edge.
        test::ProgramFixture::keep("tool2-step7-window", window->grab().toImage());
        type("Airgap_text", "0.1");
        next();
        QVERIFY(window->resultSheet());
        faults << shoot(f, "tool2-result-sheet", window->resultSheet());
        QVERIFY(window->parentWidget()->minimumSizeHint().height() <= areaHeight);
        QVERIFY(window->resultSheet()->parentWidget()->minimumSizeHint().height() <= areaHeight);
        test::ProgramFixture::keep("tool2-result-sheet-window",
                                   window->resultSheet()->grab().toImage());
        f.main().fileCommands().filePrint();
        QCOMPARE(f.services().printer.reports.size(), std::size_t(1));
        keepReport("print-tool2-flyback", f.services().printer.reports.back());
        QCOMPARE(f.services().messages.texts(),
                 QStringList{"Do you want to print this calculation, selection or design?"});
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    void forwardWindows() {
        test::ProgramFixture f;
        QStringList faults;
        f.main().showTool(3);
        auto* window = dynamic_cast<forward::ForwardWindow*>(f.main().toolWindow(3));
        QVERIFY(window);
        faults << shoot(f, "tool3-load", window);
        // ETD34/17/11 in MK22, 48 V to 5 V at 100 kHz, split, with a supply
        // and two auxiliary outputs, through all seven steps.
        using forward::Ctl;
        forward::ForwardWizard& w = window->wizard();
        const auto index = [&](Ctl list, const std::string& item) {
            const auto& items = w.form().items(list);
            return static_cast<int>(std::find(items.begin(), items.end(), item) - items.begin());
        };
        w.chooseEntry(Ctl::FeriteCombo, index(Ctl::FeriteCombo, "MK22"));
        w.chooseEntry(Ctl::CorefamilyCombo, index(Ctl::CorefamilyCombo, "ETD"));
        w.chooseEntry(Ctl::CoretypeList, index(Ctl::CoretypeList, "ETD34/17/11"));
        w.chooseOption(Ctl::SplitOption);
        const char* const inputs[9] = {"100", "48", "5", "0.5", "0.7", "0.4", "60", "40", "1"};
        for (int i = 0; i < 9; ++i)
            w.type(forward::Nth(Ctl::Input0, i), inputs[i]);
        w.clickContinue();
        w.type(Ctl::FluxText, "200");
        for (int step = 2; step <= 4; ++step)
            w.clickContinue();
        w.tick(Ctl::RequiredSupplyCheck, true);
        w.type(Ctl::SupplyText, "12");
        w.type(Ctl::SupplyNrOfLayersText, "1");
        w.tick(Ctl::RequiredOutputsCheck, true);
        w.chooseEntry(Ctl::NrOfOutputsCombo, 1);
        w.type(Ctl::Output0, "12");
        w.type(Ctl::Output1, "15");
        w.type(Ctl::OutputNrOfLayersText, "1");
        w.clickContinue();
        for (Ctl wire :
             {Ctl::WireDiam1, Ctl::SecondaryWireDiamCombo, Ctl::WireDiam2, Ctl::WireDiam3})
            w.type(wire, "0.2");
        w.clickContinue();
        QCOMPARE(w.designStep(), 7);
        f.main().placeToolForm(window); // the input window in front, every frame shown
        faults << shoot(f, "tool3-step7", window);
        // The whole wizard, also what lies beyond the area's right edge: it
        // needs more width than the tool area in the program's font (the area
        // scrolls), but no more height, so the buttons stay in sight.
        test::ProgramFixture::keep("tool3-step7-window", window->grab().toImage());
        QVERIFY(window->parentWidget()->minimumSizeHint().height() <= shell::twips(6982));
        w.clickContinue();
        forward::FwdResultWindow* sheet = window->resultSheet();
        QVERIFY(sheet);
        faults << shoot(f, "tool3-sheet", sheet);
        // Every row of the sheet in the tool area: its child window at the
        // designed size and in sight (the layout checks keep the rows inside it).
        const QWidget* frame = sheet->parentWidget();
        QCOMPARE(frame->size(), QSize(shell::twips(11832), shell::twips(6982)));
        QVERIFY(f.main().mdiArea()->viewport()->rect().contains(frame->geometry()));
        // Both warnings at once and the widest volume take their room without
        // pushing a row out or cutting a value.
        forward::FwdSheet warned = sheet->sheet();
        warned[forward::Field::Message] = forward::kHeightWarning;
        warned[forward::Field::Power] = forward::kLossWarning;
        warned[forward::Field::Ve] = "202000.0"; // the catalogue's largest core, E100/60/28
        sheet->fill(warned);
        faults << shoot(f, "tool3-sheet-warnings", sheet);
        QCOMPARE(frame->size(), QSize(shell::twips(11832), shell::twips(6982)));
        f.main().fileCommands().filePrint();
        QCOMPARE(f.services().printer.reports.size(), std::size_t(1));
        keepReport("print-tool3-forward", f.services().printer.reports.back());
        // Back at step 1 with a custom core on foil: the custom boxes shown.
        f.main().placeToolForm(window);
        w.clickReenter();
        w.chooseOption(Ctl::CustomOption);
        w.chooseOption(Ctl::FoilOption);
        QVERIFY(w.form().usable(Ctl::Custom6));
        faults << shoot(f, "tool3-custom-core", window);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    void coreSelectionWindows() {
        test::ProgramFixture f;
        QStringList faults;
        f.main().showTool(1);
        auto* trafo = qobject_cast<coresel::TrafoWindow*>(f.main().toolWindow(1));
        QVERIFY(trafo);
        QCOMPARE(trafo->font(), QApplication::font()); // the program's one font
        faults << shoot(f, "tool1-before-go", trafo);
        auto* grid = child<QTableWidget>(trafo, "Resultaat_grid");
        // Before the first Go: the headers of the type, no highlighted empty row.
        QCOMPARE(grid->horizontalHeaderItem(5)->text(), QStringLiteral("Bmax (mT)"));
        QVERIFY(grid->selectedItems().isEmpty());

        child<QLineEdit>(trafo, "Power_text")->setText("10");
        child<QLineEdit>(trafo, "frequency_text")->setText("100");
        child<QCheckBox>(trafo, "E_check")->setChecked(true);
        child<QCheckBox>(trafo, "ETD_check")->setChecked(true);
        for (int type : {1, 0}) { // Forward with 6 columns, Flyback with 8
            child<QComboBox>(trafo, "type_combo")->setCurrentIndex(type);
            trafo->go();
            QVERIFY(trafo->grid().resultCount() > 0);
            QCOMPARE(grid->columnCount(), type == 0 ? 8 : 6);
            for (int c = 0; c < grid->columnCount(); ++c) // one alignment in every column
                QCOMPARE(grid->item(0, c)->textAlignment(), grid->item(0, 0)->textAlignment());
            const QString name = type == 0 ? "flyback" : "forward";
            faults << shoot(f, "tool1-" + name, trafo);
            child<QPushButton>(trafo, "calc_command")->click();
            QVERIFY(trafo->graphWindow());
            faults << shoot(f, "graph-" + name, trafo->graphWindow());
            f.main().fileCommands().filePrint();
            QCOMPARE(f.services().printer.drawings.size(), std::size_t(type == 0 ? 2 : 1));
            test::ProgramFixture::keep("print-graph-" + name,
                                       renderedDrawing(f.services().printer.drawings.back()));
            child<QPushButton>(trafo->graphWindow(), "CloseGraph_button")->click();
            for (int pass = 0; pass < 2; ++pass) // the window, then its frame
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(!trafo->graphWindow());
        }
        f.main().fileCommands().filePrint();
        QCOMPARE(f.services().printer.reports.size(), std::size_t(1));
        keepReport("print-tool1-list", f.services().printer.reports.back());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }
};

QTEST_MAIN(WindowScreenshotsTest)
#include "window_screenshots_test.moc"
