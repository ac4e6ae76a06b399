// Guards what the user sees of the flyback design (tool 2) at the main
// window's default size, on both screens and scaled: each of the seven wizard
// steps and the result sheet whole in sight without scrolling, no caption or
// value cut, nothing covering anything, the sheet covering its wizard; the
// same after File Open of the design's entry file (no label reflowing, every
// value shown from its start); the designs at the ends of their ranges (a
// 400 V and an 85 V input, a duty factor of 0.45, three outputs, a custom
// core of 99999 mm³, values typed with many digits) at every step and on
// their sheets; designs of absurd values the steps let through (a screen of
// 1e300 mm, an interleaving of 1e200, a custom core of 1e300 mm), whose
// fixed-point texts of up to 303 digits the sheet and the wizard's captions
// show in E notation in their room, the print-out in full, the same again
// after Save and Open; every value box and label filled with the widest text
// its format and range give, E notation too; every list dropping down with
// all its entries; the
// wire lists reading as the catalogue writes them, a picked 1.12 mm wire
// designed as 1.12 mm, under any locale; and the print-out rendered as
// pictures.
#include "program_fixture.h"
#include "program_helpers.h"
#include "window_checks.h"
#include "window_typing.h"

#include "common/numbers/number_in_width.h"
#include "shell/app_info.h"
#include "tools/flyback/flyback_window.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace kelmora;
using test::child;
using test::type;

namespace {

// A fault a window is known to show, listed until it is mended (none now;
// see FaultLedger in window_checks.h).
const QList<test::KnownFault> kKnownFaults = {};

void choose(QWidget* window, const char* name, const char* item) {
    auto* combo = child<QComboBox>(window, name);
    const int i = combo->findText(QString::fromLatin1(item));
    QVERIFY2(i >= 0, item);
    combo->setCurrentIndex(i);
    emit combo->activated(i);
}

void typeCombo(QWidget* window, const char* name, const char* text) {
    auto* combo = child<QComboBox>(window, name);
    combo->lineEdit()->selectAll();
    QTest::keyClicks(combo->lineEdit(), QString::fromLatin1(text));
}

/// The flyback window of a started program.
flyback::FlybackWindow* flybackWindow(test::ProgramFixture& f) {
    f.main().showTool(2);
    return qobject_cast<flyback::FlybackWindow*>(f.main().toolWindow(2));
}

using flyback::test::Entries;

/// Texts the sheet shows, by label.
using Shown = QList<QPair<const char*, const char*>>;

struct Extreme {
    QString name;
    Entries design;
    Shown shown; ///< texts of the sheet worked out by hand
    /// A line of the print-out, its caption and its value, which stands in its
    /// format whatever its length.
    QStringList printed = {};
    /// The winding the sheet's output list shows for `shown`; none: the primary.
    QString output = {};
};

/// The designs at the ends of their ranges, by name.
QList<Extreme> extremeDesigns() {
    Entries high; // the highest input of a mains flyback
    high.size = "ETD34/17/11";
    high.inputs[1] = "400";
    high.supply = "15";
    high.outputs = 1;
    Entries low = high; // the lowest
    low.inputs = {"100", "85", "5", "0.5", "1", "0.4", "60", "40", "2"};
    Entries duty;
    duty.inputs[5] = "0.45";
    duty.split = true;
    Entries outputs; // a negative supply and three outputs
    outputs.supply = "-12";
    outputs.outputs = 3;
    outputs.outputVoltages = {"3.3", "24", "48"};
    Entries custom; // a custom core of 99999 mm³, a foil secondary
    custom.family.clear();
    custom.custom = {"99999", "650", "640", "45", "20", "180", "50"};
    custom.foil = true;
    custom.iec = true;
    Entries digits; // every value with as many digits as the file keeps
    digits.inputs = {"100.123456", "300.123456", "12.3456789", "0.71234567", "1.01234567",
                     "0.41234567", "60.1234567", "39.8765432", "2.12345678"};
    digits.interleaving = "0.05123456";
    digits.screen = "0.10123456";
    digits.supply = "15.1234567";
    digits.outputs = 2;
    digits.outputVoltages = {"5.12345678", "12.3456789", ""};
    digits.fluxDigits = 6;
    digits.gapDigits = 7;
    QList<Extreme> rows = {
        {"400V", high, {}},
        {"85V", low, {}},
        {"duty045", duty, {}},
        {"outputs3", outputs, {}},
        {"custom99999", custom, {}},
        // Four decimals of the typed values, whole; the
        // primary's voltage from the two values as shown:
        // 300.1235 x 0.4123.
        {"digits", digits, {{"Vi_label", "300.1235"}, {"Voltage_label", "123.7409"}}}};
    // Absurd values the steps let through, whose texts in the sheet's
    // formats have up to 303 digits: each shows in E notation with as many
    // digits as its column holds (nine in the construction frame, eight for
    // the heights, ten for the core).
    const auto absurd = [](std::vector<Entries::Typed> typed, bool custom = false) {
        Entries d;
        if (custom) {
            d.family.clear();
            d.custom = {"5470", "76", "71", "19.36", "4.88", "50", "22"};
        }
        d.typed = std::move(typed);
        return d;
    };
    // Used: (1.26 + 1.07 primary and secondary + 2 x 1e300 + 4 x 0.05) x 1.07.
    rows.append({"screen1e300",
                 absurd({{2, "Screen_text", "1e300"}}),
                 {{"Screen_label", "1.00E+300"}, {"HeightUsed_label", "2.1E+300"}},
                 {"Screen thickness:", "1" + QString(300, QLatin1Char('0')) + ".0 mm"}});
    // One layer each, every height 1e200 and more: (1e200 + 1e200 + 4e200) x 1.07.
    rows.append({"interleaving1e200",
                 absurd({{2, "Interleaving_text", "1e200"}}),
                 {{"Interleaving_label", "1.00E+200"},
                  {"Height_label", "1.00E+200"},
                  {"HeightUsed_label", "6.4E+200"}}});
    // The primary of 2 mm wire: (1.09 x 2^0.93 + 0.05) x 1e300 = 2.1268e300.
    rows.append({"layers1e300",
                 absurd({{3, "PrimLayers_text", "1e300"}}),
                 {{"Layers_label", "1.00E+300"}, {"Height_label", "2.13E+300"}}});
    Entries supply = absurd({{5, "SupplyNrOfLayers_text", "1e300"}});
    supply.supply = "15";
    rows.append(
        {"supply-layers1e300", supply, {{"Layers_label", "1.00E+300"}}, {}, "Internal supply"});
    rows.append({"custom-hw1e300",
                 absurd({{1, "CustomInput_text_4", "1e300"}}, true),
                 {{"HeightAvail_label", "1.0E+300"}}});
    rows.append({"custom-bl1e300",
                 absurd({{1, "CustomInput_text_6", "1e300"}}, true),
                 {{"lcl_label", "1.000E+300"}}});
    rows.append({"custom-lav1e20",
                 absurd({{1, "CustomInput_text_5", "1e20"}}, true),
                 {{"lav_label", "1.0000E+20"}}});
    rows.append({"custom-ae1e20",
                 absurd({{1, "CustomInput_text_1", "1e20"}}, true),
                 {{"Ae_label", "1.0000E+20"}}});
    // Rth = 0.0305 x (1e-9 x 1e-300)^-0.54 = 2.2e165 K/W: one digit in the
    // seven characters of the losses.
    rows.append({"custom-ve1e-300",
                 absurd({{1, "CustomInput_text_0", "1e-300"}}, true),
                 {{"Thermres_label", "2E+165"}}});
    return rows;
}

/// A value of a box that the entry file keeps: its ten characters.
const QString kBoxText = QStringLiteral("8888888888");

/// Every value box of the wizard with its widest text (the custom core's and
/// the foil's are shown in a design of their own).
QList<test::WidestValue> wizardWidest(bool custom) {
    QList<test::WidestValue> values;
    const QStringList box{kBoxText};
    if (custom) {
        for (int i = 0; i < 7; ++i)
            values.append({QStringLiteral("CustomInput_text_%1").arg(i), box});
        values.append({QStringLiteral("foil_text"), box});
        return values;
    }
    for (int i = 0; i < 9; ++i)
        values.append({QStringLiteral("input_text_%1").arg(i), box});
    for (const char* name :
         {"Flux_text", "Interleaving_text", "Screen_text", "PrimWindings_text", "PrimLayers_text",
          "PrimStrands_text", "SecLayer_text", "SecStrands_text", "Supply_text",
          "SupplyNrOfLayers_text", "Output_text_0", "Output_text_1", "Output_text_2",
          "OutputNrOfLayers_text", "PrimaryWireDiameter_combo", "WireDiameter_combo_1",
          "WireDiameter_combo_2", "WireDiameter_combo_3", "Airgap_text"})
        values.append({QString::fromLatin1(name), box});
    // Counts: the secondary turns of five digits, the number of outputs.
    values.append({QStringLiteral("secondaryWinding_label"), {QStringLiteral("88888")}});
    values.append({QStringLiteral("NrOfOutputs_combo"), {QStringLiteral("88888")}});
    return values;
}

/// Every value label of the sheet with the widest texts of its format
/// ("#0.0###" up to 999.9999, with a sign where a negative value passes;
/// values rounded to fewer decimals with those; counts of five digits; the
/// resistances in "0.0E+00"), the grade with the names of the grades; and,
/// column by column, the widest E notation of a longer text in the room the
/// column's widest text gives (nine characters for the user input and the
/// construction, ten for the core, eight for the heights, the first and the
/// last two columns of the parameters, seven for the losses).
QList<test::WidestValue> sheetWidest(const QStringList& grades) {
    const QStringList f4{QStringLiteral("888.8888")};
    const QStringList signedF4{QStringLiteral("-888.8888")};
    const QList<QPair<int, QList<test::WidestValue>>> columns = {
        {9,
         {{"Vi_label", f4},
          {"Vo_label", f4},
          {"Dutyfactor_label", {"0.8888"}},
          {"Frequency_label", {"8888.8888"}}, // up to the fastest grade's 10 MHz
          {"Visup_label", signedF4},
          {"Voaux0_label", f4},
          {"Voaux1_label", f4},
          {"Voaux2_label", f4},
          {"Vidrop_label", signedF4},
          {"Vodrop_label", signedF4},
          {"Bopt_label", {" 888.8"}},
          {"Bused_label", {" 888"}}}},
        {9,
         {{"Interleaving_label", f4},
          {"Screen_label", f4},
          {"Voltage_label", signedF4},
          {"Turns_label", {"88888.0"}},
          {"Layers_label", {"2*888.5", "88888.0", "888.888", "2*8.8E+88", "2*8E+888"}},
          {"Optdiam_label", f4},
          {"Maxdiam_label", f4},
          {"Seldiam_label", f4},
          {"Strands_label", {"88888.0", "foil"}},
          {"Height_label", f4}}},
        {10,
         {{"Ve_label", {"888888.0", "88888.8888"}},
          {"le_label", {"8888.8"}},
          {"Ae_label", {"8888.8888"}},
          {"Acp_label", {"8888.8888"}},
          {"lav_label", f4},
          {"lcl_label", f4},
          {"bw_label", f4},
          {"cl_label", f4}}},
        {8, {{"HeightAvail_label", f4}, {"HeightUsed_label", f4}}},
        {8,
         {{"AirgapLength_label", f4},
          {"MaxAirgap_label", {"888.888"}},
          {"Bpeak_label", {" 888"}},
          {"Tamb_label", f4},
          {"Trise_label", {"8888.8"}}}},
        {7,
         {{"AllowLoss_label", {"888.88"}},
          {"Thermres_label", {"8888.8"}},
          {"HystResloss_label", {"888.88"}},
          {"Eddyloss_label", {"888.888"}},
          {"TotalCoreLoss_label", {"888.88"}},
          {"Ratio_label", {"88.88"}}}},
        {8,
         {{"PrimaryLoss_label", {"888.88"}},
          {"PrimaryRac_label", {"-8.8E+88", "8.8E-88"}},
          {"PrimaryFR_label", {"888.88"}},
          {"PrimL_label", f4},
          {"Pthrough_label", {"8888.8"}}}},
        {8,
         {{"SecondaryLoss_label", {"888.88"}},
          {"SecRac_label", {"-8.8E+88", "8.8E-88"}},
          {"SecFR_label", {"888.88"}},
          {"Pout_label", {"8888.8"}}}}};
    QList<test::WidestValue> values = {{"Material_label", grades}};
    for (const auto& [room, labels] : columns)
        for (test::WidestValue value : labels) {
            for (const std::string& text : WidestENotation(static_cast<std::size_t>(room)))
                value.texts << QString::fromStdString(text);
            values << value;
        }
    return values;
}

/// The computed captions of the wizard that break onto their lines, with
/// the widest numbers their formats give (in both wordings, the steps' and
/// Open's), also those of an absurd core (a number of seven characters, in
/// E notation where longer): each takes no more room than the window keeps
/// for it.
QStringList wrappedFaults(const QString& name, QWidget* window) {
    QStringList diameters{QStringLiteral("888.888")};
    QStringList shares{QStringLiteral("8888888")};
    for (const std::string& text : WidestENotation(7)) {
        diameters << QString::fromStdString(text);
        shares << QString::fromStdString(text);
    }
    const QList<QPair<const char*, QString>> absurd = {
        {"PrimDiam_label", "Prim. windings: (max.=%1, opt.=%1)"},
        {"PrimDiam_label", "Prim. winding: (max.=%1, opt.=%1)"},
        {"SecFoilDiam_label", "Sec. windings: (max.=%1, opt.=%1)"},
        {"SecFoilDiam_label", "Foil thickness:\n (max. and opt.=%1)"},
        {"supply_label", "Supply voltage: (max.=%1, opt.=%1)"},
        {"auxoutputs_label", "Aux. outputs: (max.=%1, opt.=%1)"},
        {"PrimOccupation_label", "The optimum wire diameter for the complete primary winding "
                                 "occupies  %1 % of the available breadth."},
        {"SecOccupation_label", "The optimum wire diameter for the complete secondary winding "
                                "occupies  %1 % of the available breadth."},
        {"Airgap_label", "The airgap widht:\n(max. and opt. =%1)"}};
    QList<QPair<const char*, QStringList>> captions = {
        {"flux_label",
         {"Max. peak flux density:\n(max.:888.8, opt.:888.8)",
          "Peak flux density:\n(max.=888.8, opt=888.8)"}},
        {"PrimDiam_label",
         {"Prim. windings: (max.=88.888, opt.=8.888)", "Prim. winding: (max.=88.888, opt.=8.888)"}},
        {"SecFoilDiam_label",
         {"Sec. windings: (max.=88.888, opt.=8.888)", "Sec. winding: (max.=88.888, opt.=8.888)",
          "Foil thickness:\n (max. and opt.=8.888)"}},
        {"supply_label", {"Supply voltage: (max.=88.888, opt.=8.888)"}},
        {"auxoutputs_label", {"Aux. outputs: (max.=88.888, opt.=8.888)"}},
        {"PrimOccupation_label",
         {"The optimum wire diameter for the complete primary winding occupies  8888 % of the "
          "available breadth."}},
        {"SecOccupation_label",
         {"The optimum wire diameter for the complete secondary winding occupies  8888 % of the "
          "available breadth."}},
        {"Airgap_label",
         {"The airgap widht:\n(max. and opt. =88.888)",
          "The airgap widht:\n(max. and opt.=88.888)"}}};
    for (const auto& [control, caption] : absurd) {
        QStringList texts;
        for (const QString& number :
             caption.contains(QStringLiteral("occupies")) ? shares : diameters)
            texts << caption.arg(number);
        captions.append({control, texts});
    }
    QStringList faults;
    for (const auto& [control, texts] : captions) {
        auto* label = child<QLabel>(window, control);
        const QString before = label->text();
        const int height = label->height();
        for (const QString& text : texts) {
            label->setText(text);
            if (label->heightForWidth(label->width()) > height)
                faults << QStringLiteral("%1: %2 showing '%3' needs %4 px, has %5")
                              .arg(name, QString::fromLatin1(control), text)
                              .arg(label->heightForWidth(label->width()))
                              .arg(height);
        }
        label->setText(before);
    }
    return faults;
}

/// The lists of `window` that are not typed into drop down with every entry
/// in sight.
QStringList dropDownFaults(const QString& name, QWidget* window, const QList<const char*>& lists) {
    QStringList faults;
    for (const char* list : lists)
        if (const QStringList hidden = test::hiddenEntries(child<QComboBox>(window, list));
            !hidden.isEmpty())
            faults << QStringLiteral("%1: %2 hides %3")
                          .arg(name, QString::fromLatin1(list), hidden.join(QStringLiteral(", ")));
    return faults;
}

} // namespace

Q_DECLARE_METATYPE(flyback::test::Entries)
Q_DECLARE_METATYPE(Shown)

class FlybackWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void everyStepAndTheSheet() {
        QTemporaryDir kept; // the entry file outlives the first program
        const QString file = kept.filePath(QStringLiteral("flyback.log"));
        test::ControlPlaces saved; // the wizard's controls when the design was saved
        {
            test::ProgramFixture f;
            test::FaultLedger faults(f, kKnownFaults);
            f.main().showTool(2);
            auto* window = qobject_cast<flyback::FlybackWindow*>(f.main().toolWindow(2));
            QVERIFY(window);
            const auto next = [window] { child<QPushButton>(window, "Continue_button")->click(); };
            faults << test::windowFaults(f, "tool2-load", window);
            // MK25 on ETD29/16/10: 300 V to 12 V at 100 kHz, with a supply
            // and three auxiliary outputs, through all seven steps.
            choose(window, "Ferite_combo", "MK25");
            choose(window, "Corefamily_combo", "ETD");
            child<QListWidget>(window, "Coretype_list")->setCurrentRow(0);
            const char* const values[9] = {"100", "300", "12", "0.7", "1", "0.4", "60", "40", "2"};
            for (int i = 0; i < 9; ++i)
                type(window, qPrintable(QStringLiteral("input_text_%1").arg(i)),
                     QString::fromLatin1(values[i]));
            faults << test::windowFaults(f, "tool2-step1", window);
            // The wizard and its sheet need no more height than the designed
            // tool area: the buttons and every row stay in sight.
            const int areaHeight = shell::twips(6982);
            QVERIFY(window->parentWidget()->minimumSizeHint().height() <= areaHeight);
            next();
            QCOMPARE(window->wizard().DesignStep(), 2);
            faults << test::windowFaults(f, "tool2-step2", window);
            type(window, "Flux_text", "200");
            type(window, "Interleaving_text", "0.05");
            type(window, "Screen_text", "0.1");
            next();
            faults << test::windowFaults(f, "tool2-step3", window);
            type(window, "PrimLayers_text", "2");
            next();
            QCOMPARE(window->wizard().DesignStep(), 4);
            faults << test::windowFaults(f, "tool2-step4", window);
            next();
            faults << test::windowFaults(f, "tool2-step5", window);
            child<QCheckBox>(window, "RequiredSupply_check")->click();
            child<QCheckBox>(window, "RequiredOutputs_check")->click();
            type(window, "Supply_text", "15");
            choose(window, "NrOfOutputs_combo", "3");
            type(window, "Output_text_0", "5");
            type(window, "Output_text_1", "24");
            type(window, "Output_text_2", "3.3");
            faults << test::windowFaults(f, "tool2-step5-outputs", window);
            next();
            faults << test::windowFaults(f, "tool2-step6", window);
            typeCombo(window, "PrimaryWireDiameter_combo", "0.3");
            typeCombo(window, "WireDiameter_combo_1", "0.5");
            typeCombo(window, "WireDiameter_combo_2", "0.1");
            typeCombo(window, "WireDiameter_combo_3", "0.1");
            next();
            QCOMPARE(window->wizard().DesignStep(), 7);
            faults << test::windowFaults(f, "tool2-step7", window);
            test::ProgramFixture::keep("tool2-step7-window", window->grab().toImage());
            type(window, "Airgap_text", "0.1");
            next();
            QVERIFY(window->resultSheet());
            faults << test::windowFaults(f, "tool2-result-sheet", window->resultSheet());
            QVERIFY(window->parentWidget()->minimumSizeHint().height() <= areaHeight);
            QVERIFY(window->resultSheet()->parentWidget()->minimumSizeHint().height() <=
                    areaHeight);
            test::ProgramFixture::keep("tool2-result-sheet-window",
                                       window->resultSheet()->grab().toImage());
            f.main().fileCommands().filePrint();
            QCOMPARE(f.services().printer.reports.size(), std::size_t(1));
            test::keepReport("print-tool2-flyback", f.services().printer.reports.back());
            QCOMPARE(f.services().messages.texts(),
                     QStringList{"Do you want to print this calculation, selection or design?"});
            saved = test::controlPlaces(window);
            f.services().fileDialogs.answers = {file};
            f.main().fileCommands().fileSave();
            QVERIFY(QFileInfo(file).size() > 0);
            QVERIFY2(faults.clean(), qPrintable(faults.report()));
        }
        // The design again from its entry file, in a program just started.
        test::ProgramFixture f;
        test::FaultLedger faults(f, kKnownFaults);
        f.services().fileDialogs.answers = {file};
        f.main().fileCommands().fileOpen();
        auto* window = qobject_cast<flyback::FlybackWindow*>(f.main().toolWindow(2));
        QVERIFY(window && window->resultSheet());
        faults << test::windowFaults(f, "tool2-opened-sheet", window->resultSheet());
        f.main().placeToolForm(window);
        faults << test::windowFaults(f, "tool2-opened-step7", window);
        faults << test::movedControlFaults("tool2-opened-step7", window, saved);
        child<QPushButton>(window, "Reenter_button")->click();
        faults << test::windowFaults(f, "tool2-opened-reentered", window);
        QVERIFY2(faults.clean(), qPrintable(faults.report()));
    }

    void designsAtTheEndsOfTheirRanges_data() {
        QTest::addColumn<Entries>("design");
        QTest::addColumn<Shown>("shown");
        QTest::addColumn<QStringList>("printed");
        QTest::addColumn<QString>("output");
        for (const Extreme& row : extremeDesigns())
            QTest::newRow(qPrintable(row.name))
                << row.design << row.shown << row.printed << row.output;
    }

    void designsAtTheEndsOfTheirRanges() {
        QFETCH(Entries, design);
        QFETCH(Shown, shown);
        QFETCH(QStringList, printed);
        QFETCH(QString, output);
        const QString name =
            QStringLiteral("tool2-extreme-") + QString::fromLatin1(QTest::currentDataTag());
        test::ProgramFixture f;
        test::FaultLedger faults(f, kKnownFaults);
        flyback::FlybackWindow* window = flybackWindow(f);
        QVERIFY(window);
        flyback::test::WindowTyping typing(*window, f.services().messages);
        const QString message = typing.run(design, [&](int step) {
            faults << test::windowFaults(f, QStringLiteral("%1-step%2").arg(name).arg(step),
                                         window);
        });
        QCOMPARE(message, QString());
        const QMap<QString, QString> before = test::sheetTexts(window->resultSheet());
        if (!output.isEmpty()) {
            // Picked in the output list with the arrow keys.
            auto* list = child<QComboBox>(window->resultSheet(), "Output_combo");
            list->setFocus(Qt::TabFocusReason);
            while (list->currentText() != output && list->currentIndex() < list->count() - 1)
                QTest::keyClick(list, Qt::Key_Down);
            QCOMPARE(list->currentText(), output);
        }
        faults << test::windowFaults(f, name + QStringLiteral("-sheet"), window->resultSheet());
        for (const auto& [label, text] : shown)
            QCOMPARE(child<QLabel>(window->resultSheet(), label)->text(), QString::fromUtf8(text));
        if (!printed.isEmpty()) {
            // The print-out has room for every digit: the values as their formats write them.
            f.main().fileCommands().filePrint();
            QCOMPARE(f.services().printer.reports.size(), std::size_t(1));
            const QString text =
                QString::fromStdString(f.services().printer.reports.back().toText());
            const QRegularExpression line(QStringLiteral("^ *%1 +%2$")
                                              .arg(QRegularExpression::escape(printed[0]),
                                                   QRegularExpression::escape(printed[1])),
                                          QRegularExpression::MultilineOption);
            QVERIFY2(line.match(text).hasMatch(), qPrintable(text.left(3000)));
            test::keepReport(QStringLiteral("print-") + name, f.services().printer.reports.back());
        }
        if (!design.typed.empty()) {
            // Saved and opened again through the File menu: the same sheet, as
            // what it shows is not read back.
            QTemporaryDir kept;
            const QString file = kept.filePath(QStringLiteral("absurd.log"));
            f.services().fileDialogs.answers = {file};
            f.main().fileCommands().fileSave();
            test::ProgramFixture opened;
            test::FaultLedger openedFaults(opened, kKnownFaults);
            opened.services().fileDialogs.answers = {file};
            opened.main().fileCommands().fileOpen();
            QCOMPARE(opened.services().messages.texts(), QStringList());
            auto* again = qobject_cast<flyback::FlybackWindow*>(opened.main().toolWindow(2));
            QVERIFY(again && again->resultSheet());
            QCOMPARE(test::sheetTexts(again->resultSheet()), before);
            openedFaults << test::windowFaults(opened, name + QStringLiteral("-opened-sheet"),
                                               again->resultSheet());
            opened.main().placeToolForm(again);
            openedFaults << test::windowFaults(opened, name + QStringLiteral("-opened-step7"),
                                               again);
            QVERIFY2(openedFaults.clean(), qPrintable(openedFaults.report()));
        }
        QVERIFY2(faults.clean(), qPrintable(faults.report()));
    }

    void everyValueHoldsItsWidestText_data() {
        QTest::addColumn<bool>("custom");
        QTest::newRow("standard core, wire, supply and three outputs") << false;
        QTest::newRow("custom core, foil") << true;
    }

    void everyValueHoldsItsWidestText() {
        QFETCH(bool, custom);
        test::ProgramFixture f;
        flyback::FlybackWindow* window = flybackWindow(f);
        QVERIFY(window);
        Entries design;
        design.supply = "15";
        design.outputs = 3;
        if (custom) {
            design = Entries{};
            design.family.clear();
            design.custom = {"5470", "76", "71", "19.36", "4.88", "50", "22"};
            design.foil = true;
        }
        flyback::test::WindowTyping typing(*window, f.services().messages);
        QCOMPARE(typing.run(design), QString());
        // Every frame of the wizard in sight, its sheet open.
        f.main().placeToolForm(window);
        QCoreApplication::processEvents();
        const QString name =
            custom ? QStringLiteral("tool2-widest-custom") : QStringLiteral("tool2-widest");
        QStringList faults = test::widestValueFaults(name, window, wizardWidest(custom));
        faults << wrappedFaults(name, window);
        QStringList grades;
        auto* ferrites = child<QComboBox>(window, "Ferite_combo");
        for (int i = 0; i < ferrites->count(); ++i)
            grades << ferrites->itemText(i);
        QVERIFY(grades.size() >= 14);
        window->print(); // the sheet again, in front
        faults << test::widestValueFaults(name + QStringLiteral("-sheet"), window->resultSheet(),
                                          sheetWidest(grades));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void everyListDropsDownWhole() {
        test::ProgramFixture f;
        flyback::FlybackWindow* window = flybackWindow(f);
        QVERIFY(window);
        QStringList faults = dropDownFaults(QStringLiteral("tool2-wizard"), window,
                                            {"Ferite_combo", "Corefamily_combo"});
        flyback::test::WindowTyping typing(*window, f.services().messages);
        QCOMPARE(typing.run(Entries{}), QString());
        faults << dropDownFaults(QStringLiteral("tool2-sheet"), window->resultSheet(),
                                 {"Output_combo"});
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void wireListsReadAsTheCatalogueWritesThem() {
        test::ProgramFixture f;
        flyback::FlybackWindow* window = flybackWindow(f);
        QVERIFY(window);
        // The catalogue's wires in their shortest form, sorted as texts, with
        // "." whatever the locale.
        const QStringList wires =
            QStringLiteral("0.05 0.056 0.063 0.071 0.08 0.09 0.1 0.112 0.125 0.14 0.16 0.18 0.2 "
                           "0.224 0.25 0.28 0.315 0.355 0.4 0.45 0.5 0.56 0.63 0.71 0.8 0.9 1 "
                           "1.12 1.25 1.4 1.6 1.8 2")
                .split(QLatin1Char(' '));
        for (const char* list : {"PrimaryWireDiameter_combo", "WireDiameter_combo_1",
                                 "WireDiameter_combo_2", "WireDiameter_combo_3"}) {
            auto* combo = child<QComboBox>(window, list);
            QStringList shown;
            for (int i = 0; i < combo->count(); ++i)
                shown << combo->itemText(i);
            QCOMPARE(shown, wires);
        }
        // A primary of 1.12 mm on ETD59/31/22, picked from the list's drop-down
        // as the user does.
        Entries design;
        design.size = "ETD59/31/22";
        design.fluxShare = 0.6;
        const auto pick = [&](int step) {
            if (step != 6)
                return;
            auto* combo = child<QComboBox>(window, "PrimaryWireDiameter_combo");
            QTest::mouseClick(combo, Qt::LeftButton, {},
                              QPoint(combo->width() - 8, combo->height() / 2));
            QAbstractItemView* view = combo->view();
            QVERIFY(QTest::qWaitForWindowExposed(view->window()));
            // Down from the entry shown to 1.12, and Return.
            const int from = std::max(0, combo->findText(combo->currentText()));
            for (int i = from; i < wires.indexOf(QStringLiteral("1.12")); ++i)
                QTest::keyClick(view, Qt::Key_Down);
            QTest::keyClick(view, Qt::Key_Return);
            QTRY_VERIFY(!view->window()->isVisible());
            QCOMPARE(combo->currentText(), QStringLiteral("1.12"));
            QCOMPARE(window->wizard().form().text("PrimaryWireDiameter_combo"),
                     std::string("1.12"));
        };
        flyback::test::WindowTyping typing(*window, f.services().messages);
        QCOMPARE(typing.run(design, pick), QString());
        auto* sheet = window->resultSheet();
        QCOMPARE(child<QLabel>(sheet, "Seldiam_label")->text(), QStringLiteral("1.12"));
        const QString picked = child<QLabel>(sheet, "PrimaryRac_label")->text();
        const double pickedRac = window->wizard().design().state().PrimRac;
        // The same design with the wire typed: the same resistance, which a
        // wire of 1.0 mm would not have.
        QCOMPARE(typing.run(design,
                            [&](int step) {
                                if (step == 6)
                                    typing.type("PrimaryWireDiameter_combo", "1.12");
                            }),
                 QString());
        QCOMPARE(window->wizard().design().state().PrimRac, pickedRac);
        QCOMPARE(child<QLabel>(window->resultSheet(), "PrimaryRac_label")->text(), picked);
        QCOMPARE(typing.run(design,
                            [&](int step) {
                                if (step == 6)
                                    typing.type("PrimaryWireDiameter_combo", "1");
                            }),
                 QString());
        QVERIFY(window->wizard().design().state().PrimRac != pickedRac);
    }
};

QTEST_MAIN(FlybackWindowsTest)
#include "flyback_windows_test.moc"
