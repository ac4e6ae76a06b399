// Guards what the user sees of the forward design (tool 3) at the main
// window's default size, on both screens: each of the seven wizard steps, the
// custom core's boxes and the result sheet (also with both warnings and the
// widest volume) whole in sight without scrolling, no caption or value cut,
// nothing covering anything, the sheet covering its wizard; the same after
// File Open of the design's entry file; and the print-out rendered. Also
// designs at the extremes of their ranges, every value control showing the
// widest text its format gives, and drop-down lists showing every entry.
// Faults guarded: values cut at their first digit, which read as another
// number (a primary voltage 146.4975 shown as "46.4975", a Rac "1.3E+00" as
// ".3E+00", a V in "325.55" clipped in its box); the sheet's output list
// showing six of its seven windings behind a scroll arrow; absurd values the
// steps let through (a screen of 1e300 mm, a custom core of 1e300 mm, a flux
// of 2e-6 mT) giving fixed-point texts of up to 303 digits, which the sheet
// and the wizard's captions now show in E notation in their room (the
// print-out in full, the sheet the same after Save and Open), and turns of
// ten digits, which the wizard's turns boxes now hold; the boxes of step 1 a
// character narrower than the ten they take (V out "12.3456789" showed as
// "2.3456789" in its frozen box through every later step and after Open).
#include "forward_user.h"
#include "program_fixture.h"
#include "program_helpers.h"
#include "window_checks.h"

#include "common/numbers/number_in_width.h"
#include "shell/app_info.h"
#include "tools/forward/forward_window.h"
#include "tools/forward/fwd_result_window.h"

#include <QComboBox>
#include <QLabel>
#include <QMdiArea>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace kelmora;
using forward::Ctl;
using forward::test::ForwardUser;
using forward::test::UserDesign;

namespace {

// A fault a window is known to show, listed until it is mended (none now;
// see FaultLedger in window_checks.h).
const QList<test::KnownFault> kKnownFaults = {};

/// A design with an internal supply and three auxiliary outputs.
UserDesign withEveryOutput(UserDesign d) {
    d.supply = "-15";
    d.outputs = {"5", "12", "24"};
    return d;
}

UserDesign customCore(UserDesign d) {
    d.family.clear();
    d.custom = {"99999", "600", "590", "45", "12", "150", "60"};
    return d;
}

struct Extreme {
    const char* name;
    UserDesign design;
    /// Texts the sheet shows, by label, worked out by hand.
    std::vector<std::pair<const char*, const char*>> shown = {};
    /// The message of the step the design stops at; none: it reaches its sheet.
    const char* stops = nullptr;
    /// A line of the print-out, its caption and its value, which stands in its
    /// format whatever its length.
    QStringList printed = {};
    /// The winding the sheet's output list shows for `shown`; none: the primary.
    QString output = {};
};

/// Designs at the ends of what the tool is used for: 400 V and 85 V mains,
/// the largest duty factor, three outputs, the largest and a custom core,
/// a step-up design, the lowest frequency of a grade, values typed with as
/// many characters as the file keeps.
std::vector<Extreme> extremes() {
    std::vector<Extreme> rows;
    UserDesign d;
    d.inputs = {"100", "325.55", "12", "0.5", "0.7", "0.45", "60", "40", "1"};
    rows.push_back({"vin325", d});
    d.inputs = {"100", "400", "12", "2.5", "0.7", "0.45", "60", "40", "1"};
    rows.push_back({"vin400", withEveryOutput(d)});
    UserDesign foil = d;
    foil.inputs = {"100", "85", "5", "0.5", "0.7", "0.45", "60", "40", "1"};
    foil.foil = foil.split = true;
    foil.interleaving = "0.05";
    foil.screen = "0.1";
    foil.demagOnPrimary = true;
    rows.push_back({"vin85-foil", withEveryOutput(foil)});
    UserDesign custom = customCore(d);
    custom.inputs = {"100", "400", "24", "2.5", "0.7", "0.45", "60", "40", "1"};
    rows.push_back({"custom99999", withEveryOutput(custom)});
    UserDesign up = d;
    up.inputs = {"100", "85", "400", "0.5", "0.7", "0.45", "40", "60", "2"};
    up.iec = true;
    rows.push_back({"stepup", up});
    UserDesign largest = d;
    largest.grade = "MK21";
    largest.family = "E";
    largest.size = "E100/60/28";
    largest.inputs = {"25", "400", "48", "2.5", "0.7", "0.45", "60", "40", "1"};
    rows.push_back({"e100-25khz", withEveryOutput(largest)});
    // Every value with as many characters as the file keeps, whole in its box
    // at every step; the sheet shows four decimals of what was typed.
    UserDesign digits = withEveryOutput({});
    digits.inputs = {"100.123456", "48.1234567", "12.3456789", "0.51234567", "0.71234567",
                     "0.41234567", "60.1234567", "39.8765432", "1.01234567"};
    digits.interleaving = "0.05123456";
    digits.screen = "0.10123456";
    digits.supply = "-15.123456";
    digits.outputs = {"5.12345678", "12.3456789", "24.1234567"};
    rows.push_back({"digits", digits, {{"Vo_label", "12.3457"}, {"Vi_label", "48.1235"}}});
    // Absurd values the steps let through, whose texts in the sheet's
    // formats have up to 303 digits: each shows in E notation with as many
    // digits as its column holds (ten in the construction frame, eight in
    // the transformer parameters, eleven for the core).
    UserDesign screen;
    screen.screen = "1e300";
    // Used: (heights + 2 x 1e300) x 1.07.
    rows.push_back({"screen1e300",
                    screen,
                    {{"Screen_label", "1.000E+300"}, {"HeightUsed_label", "2.1E+300"}},
                    nullptr,
                    {"Screen thickness:", "1" + QString(300, QLatin1Char('0')) + ".0 mm"}});
    UserDesign interleaving;
    interleaving.interleaving = "1e200";
    // One layer each of primary, demagnetizing and secondary winding, each
    // 1e200 high and more: (3e200 + 4 x 1e200) x 1.07.
    rows.push_back({"interleaving1e200",
                    interleaving,
                    {{"Interleaving_label", "1.000E+200"},
                     {"Height_label", "1.000E+200"},
                     {"HeightUsed_label", "7.5E+200"}}});
    UserDesign layers;
    layers.primLayers = "1e300";
    layers.split = true;
    rows.push_back({"split-layers1e300", layers, {{"Layers_label", "2*1.0E+300"}}});
    UserDesign small = withEveryOutput({});
    small.supplyLayers = "1e300";
    small.outputLayers = "1e200";
    rows.push_back({"outputs-layers1e300",
                    small,
                    {{"Layers_label", "1.000E+300"}},
                    nullptr,
                    {},
                    "Internal supply"});
    // A flux of 2e-6 mT asks for turns of nine and ten digits, which the
    // wizard shows whole until no wire is thin enough for them.
    UserDesign turns;
    turns.flux = "2e-6";
    rows.push_back({"flux2e-6", turns, {}, "Secondary wire diameter should be >0 but < 0.0."});
    const auto absurdCore = [](int box, const char* text) {
        UserDesign d = customCore({});
        d.custom[static_cast<std::size_t>(box)] = text;
        return d;
    };
    rows.push_back({"custom-ae1e300", absurdCore(1, "1e300"), {{"Ae_label", "1.0000E+300"}}});
    rows.push_back({"custom-hw1e300", absurdCore(4, "1e300"), {{"HeightAvail_label", "1.0E+300"}}});
    rows.push_back({"custom-lav1e300", absurdCore(5, "1e300"), {{"lav_label", "1.0000E+300"}}});
    rows.push_back({"custom-bl1e300", absurdCore(6, "1e300"), {{"lcl_label", "1.0000E+300"}}});
    // le = Ve/Ae = 99999 mm³ / 1e-5 mm².
    rows.push_back({"custom-ae1e-5", absurdCore(1, "1e-5"), {{"le_label", "9.99990E+09"}}});
    // Rth = 0.0305 x (1e-9 x 1e-300)^-0.54 = 2.2e165 K/W.
    rows.push_back({"custom-ve1e-300", absurdCore(0, "1e-300"), {{"Thermres_label", "2.2E+165"}}});
    return rows;
}

/// The ten characters a box takes, all the entry file keeps of its text.
const QString kBoxText = QStringLiteral("8888888888");

/// The boxes of step 1 with the widest text they take, for a custom core.
QList<test::WidestValue> stepOneValues() {
    QList<test::WidestValue> v;
    for (int i = 0; i < 9; ++i)
        v.append({QStringLiteral("input_text_%1").arg(i), {kBoxText}});
    for (int i = 0; i < 7; ++i)
        v.append({QStringLiteral("CustomInput_text_%1").arg(i), {kBoxText}});
    return v;
}

/// The widest texts each value control of the wizard can show: four
/// decimals of a value up to 999.9999, signed where the value may be
/// negative, a frequency up to 9999.9999 kHz, five-digit turns typed and the
/// ten digits of the 32-bit turns a step writes (from an absurd flux), a
/// wire under 100 mm; and in every box the ten characters it takes.
QList<test::WidestValue> wizardValues(bool foil) {
    const QStringList value = {"888.8888"};
    QList<test::WidestValue> v = {
        {"input_text_0", {"8888.8888"}},
        {"input_text_1", value},
        {"input_text_2", value},
        {"input_text_3", {"-888.8888", "888.8888"}},
        {"input_text_4", {"-888.8888", "888.8888"}},
        {"input_text_5", {"0.8888"}},
        {"input_text_6", value},
        {"input_text_7", value},
        {"input_text_8", value},
        {"CustomInput_text_0", {"88888.8888"}},
        {"CustomInput_text_1", {"8888.8888"}},
        {"CustomInput_text_2", {"8888.8888"}},
        {"CustomInput_text_3", value},
        {"CustomInput_text_4", value},
        {"CustomInput_text_5", value},
        {"CustomInput_text_6", value},
        {"Flux_text", value},
        {"Interleaving_text", value},
        {"Screen_text", value},
        {"Winding1_text", {"88888", "8888888888"}},
        {"SecLayer_text", {"888.8888", "88888.0", "8888888888"}},
        {"SecStrands_text", value},
        {"Winding2_label", {" 88888", "88888", "8888888888"}},
        {"PrimLayers_text", value},
        {"PrimStrands_text", value},
        {"Supply_text", {"-888.8888"}},
        {"SupplyNrOfLayers_text", value},
        {"NrOfOutputs_combo", {"3"}},
        {"Output_text_0", value},
        {"Output_text_1", value},
        {"Output_text_2", value},
        {"OutputNrOfLayers_text", value},
        {"Wirediameter_combo_1", {"88.8888"}},
        {"Wirediameter_combo_2", {"88.8888"}},
        {"Wirediameter_combo_3", {"88.8888"}},
        {"DemagWireDiam_combo", {"88.8888"}},
    };
    v.push_back(foil ? test::WidestValue{"foil_text", {"88.8888"}}
                     : test::WidestValue{"SecondaryWireDiam_combo", {"88.8888"}});
    for (test::WidestValue& value : v)
        if (value.control == QLatin1String("Winding2_label"))
            value.texts << QLatin1Char(' ') + kBoxText; // a count, blank-led
        else if (value.control != QLatin1String("NrOfOutputs_combo"))
            value.texts << kBoxText;
    return v;
}

/// The same for the result sheet: its masks over the designs' ranges (a
/// volume of six digits, powers up to 99999.9 W, losses to 0.01 W, the
/// E-format resistances); and, frame by frame, the widest E notation of a
/// longer text in the room the frame's widest text gives (nine characters
/// for the user input, ten for the construction, eleven for the core, eight
/// for the transformer parameters).
QList<test::WidestValue> sheetValues(const QStringList& grades) {
    const QStringList four = {"888.8888"};
    const QStringList signedFour = {"-888.8888", "888.8888"};
    const QStringList loss = {"888.88"};
    const QStringList rac = {"8.8E+88", "8.8E-88", "-8.8E+88"};
    const QStringList diameter = {"88.8888"};
    QStringList layers = {"2*888.8888", "888.8888"};
    for (const std::string& text : kelmora::WidestENotation(10, "2*"))
        layers << QString::fromStdString(text);
    const QList<QPair<int, QList<test::WidestValue>>> frames = {
        {9,
         {{"Vi_label", four},
          {"Vo_label", four},
          {"Dutyfactor_label", {"0.8888"}},
          {"Frequency_label", {"8888.8888"}},
          {"Visup_label", signedFour},
          {"Voaux0_label", four},
          {"Voaux1_label", four},
          {"Voaux2_label", four},
          {"Vidrop_label", signedFour},
          {"Vodrop_label", signedFour},
          {"Bopt_label", {" 888.8"}},
          {"Bused_label", {" 888"}}}},
        {11,
         {{"Ve_label", {"888888.8888"}},
          {"le_label", {"8888.8"}},
          {"Ae_label", {"8888.8888"}},
          {"Acp_label", {"8888.8888"}},
          {"lav_label", four},
          {"lcl_label", four},
          {"bw_label", four},
          {"cl_label", four}}},
        {10,
         {{"Interleaving_label", four},
          {"Screen_label", four},
          {"Voltage_label", signedFour},
          {"Turns_label", {"88888.0", "88888"}},
          {"Layers_label", layers},
          {"Optdiam_label", diameter},
          {"Maxdiam_label", diameter},
          {"Seldiam_label", diameter},
          {"Strands_label", {"888.8888", "foil"}},
          {"Height_label", four}}},
        {8,
         {{"HeightAvail_label", four},
          {"HeightUsed_label", four},
          {"Bpeak_label", {" 888"}},
          {"Tamb_label", four},
          {"Trise_label", four},
          {"AllowLoss_label", loss},
          {"Thermres_label", {"888.8"}},
          {"HystResloss_label", loss},
          {"Eddyloss_label", {"888.888"}},
          {"TotalCoreLoss_label", loss},
          {"Ratio_label", loss},
          {"PrimaryLoss_label", loss},
          {"PrimaryRac_label", rac},
          {"PrimaryFR_label", loss},
          {"SecondaryLoss_label", loss},
          {"SecRac_label", rac},
          {"SecFR_label", loss},
          {"Pthrough_label", {"88888.8"}},
          {"Pout_label", {"88888.8"}}}}};
    QList<test::WidestValue> values = {{"SecWinding_label", {"Wire", "Foil"}},
                                       {"Windingtype_label", {"Fully wound", "IEC2"}},
                                       {"Config_label", {"Simple", "Split window"}},
                                       {"Material_label", grades}};
    for (const auto& [room, labels] : frames)
        for (test::WidestValue value : labels) {
            for (const std::string& text : kelmora::WidestENotation(static_cast<std::size_t>(room)))
                value.texts << QString::fromStdString(text);
            values << value;
        }
    return values;
}

/// The captions the wizard writes with numbers, showing the widest numbers
/// they can hold: "#0.0###" of seven characters or E notation in seven (an
/// absurd core's diameters of 1e102 mm), an occupation of seven digits or
/// E notation: each on the lines the window keeps for it.
QStringList captionFaults(const QString& name, QWidget* window) {
    QStringList diameters = {QStringLiteral("88.8888")};
    QStringList shares = {QStringLiteral("8888888")};
    for (const std::string& text : kelmora::WidestENotation(7)) {
        diameters << QString::fromStdString(text);
        shares << QString::fromStdString(text);
    }
    const QList<QPair<const char*, QString>> captions = {
        {"PrimDiam_label", "Prim. windings: (max=%1, opt.=%1)"},
        {"SecFoilDiam_label", "Sec. windings: (max=%1, opt.=%1)"},
        {"SecFoilDiam_label", "Foil thickness:\n (opt =%1)"},
        {"supply_label", "Supply voltage: (max=%1, opt.=%1)"},
        {"auxoutputs_label", "Aux. outputs: (max=%1, opt.=%1)"},
        {"DemagWireDiam_label", "Demag. wire:\n (max=%1, opt=%1)"},
        {"PrimOccupation_label", "The optimum wire diameter for the complete primary winding "
                                 "occupies  %1 % of the available breadth."},
        {"SecOccupation_label", "The optimum wire diameter for the complete secondary winding "
                                "occupies  %1 % of the available breadth."}};
    QStringList faults;
    for (const auto& [control, caption] : captions) {
        auto* label = window->findChild<QLabel*>(QString::fromLatin1(control));
        if (!label) {
            faults << QStringLiteral("%1: no %2").arg(name, QString::fromLatin1(control));
            continue;
        }
        const QString before = label->text();
        // The lines the window keeps for it: two for a wire, three for an occupation.
        const int lines =
            QString::fromLatin1(control).contains(QStringLiteral("Occupation")) ? 3 : 2;
        const int room = lines * label->fontMetrics().lineSpacing();
        for (const QString& number : lines == 3 ? shares : diameters) {
            label->setText(caption.arg(number));
            if (label->heightForWidth(label->width()) > room)
                faults << QStringLiteral("%1: %2 showing '%3' needs %4 px, has %5")
                              .arg(name, QString::fromLatin1(control), label->text())
                              .arg(label->heightForWidth(label->width()))
                              .arg(room);
        }
        label->setText(before);
    }
    return faults;
}

} // namespace

class ForwardWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void everyStepAndTheSheet() {
        QTemporaryDir kept; // the entry file outlives the first program
        const QString file = kept.filePath(QStringLiteral("forward.log"));
        test::ControlPlaces saved; // the wizard's controls when the design was saved
        {
            test::ProgramFixture f;
            test::FaultLedger faults(f, kKnownFaults);
            f.main().showTool(3);
            auto* window = dynamic_cast<forward::ForwardWindow*>(f.main().toolWindow(3));
            QVERIFY(window);
            faults << test::windowFaults(f, "tool3-load", window);
            // ETD34/17/11 in MK22, 48 V to 5 V at 100 kHz, split, with a supply
            // and two auxiliary outputs, through all seven steps.
            forward::ForwardWizard& w = window->wizard();
            const auto index = [&](Ctl list, const std::string& item) {
                const auto& items = w.form().items(list);
                return static_cast<int>(std::find(items.begin(), items.end(), item) -
                                        items.begin());
            };
            w.chooseEntry(Ctl::FeriteCombo, index(Ctl::FeriteCombo, "MK22"));
            w.chooseEntry(Ctl::CorefamilyCombo, index(Ctl::CorefamilyCombo, "ETD"));
            w.chooseEntry(Ctl::CoretypeList, index(Ctl::CoretypeList, "ETD34/17/11"));
            w.chooseOption(Ctl::SplitOption);
            const char* const inputs[9] = {"100", "48", "5", "0.5", "0.7", "0.4", "60", "40", "1"};
            for (int i = 0; i < 9; ++i)
                w.type(forward::Nth(Ctl::Input0, i), inputs[i]);
            faults << test::windowFaults(f, "tool3-step1", window);
            w.clickContinue();
            QCOMPARE(w.designStep(), 2);
            faults << test::windowFaults(f, "tool3-step2", window);
            w.type(Ctl::FluxText, "200");
            for (int step = 2; step <= 4; ++step) {
                w.clickContinue();
                QCOMPARE(w.designStep(), step + 1);
                faults << test::windowFaults(f, QStringLiteral("tool3-step%1").arg(step + 1),
                                             window);
            }
            w.tick(Ctl::RequiredSupplyCheck, true);
            w.type(Ctl::SupplyText, "12");
            w.type(Ctl::SupplyNrOfLayersText, "1");
            w.tick(Ctl::RequiredOutputsCheck, true);
            w.chooseEntry(Ctl::NrOfOutputsCombo, 1);
            w.type(Ctl::Output0, "12");
            w.type(Ctl::Output1, "15");
            w.type(Ctl::OutputNrOfLayersText, "1");
            faults << test::windowFaults(f, "tool3-step5-outputs", window);
            w.clickContinue();
            faults << test::windowFaults(f, "tool3-step6", window);
            for (Ctl wire :
                 {Ctl::WireDiam1, Ctl::SecondaryWireDiamCombo, Ctl::WireDiam2, Ctl::WireDiam3})
                w.type(wire, "0.2");
            w.clickContinue();
            QCOMPARE(w.designStep(), 7);
            f.main().placeToolForm(window); // the input window in front, every frame shown
            faults << test::windowFaults(f, "tool3-step7", window);
            // The whole wizard, also what the frame shows of it; it needs no
            // more height than the designed tool area, so the buttons stay in sight.
            test::ProgramFixture::keep("tool3-step7-window", window->grab().toImage());
            QVERIFY(window->parentWidget()->minimumSizeHint().height() <= shell::twips(6982));
            w.clickContinue();
            forward::FwdResultWindow* sheet = window->resultSheet();
            QVERIFY(sheet);
            faults << test::windowFaults(f, "tool3-sheet", sheet);
            // The sheet's child window as large as its wizard's, over it and in sight.
            const QWidget* frame = sheet->parentWidget();
            QCOMPARE(frame->size(), window->parentWidget()->size());
            QVERIFY(f.main().mdiArea()->viewport()->rect().contains(frame->geometry()));
            // Both warnings at once and the widest volume take their room
            // without pushing a row out or cutting a value.
            forward::FwdSheet warned = sheet->sheet();
            warned[forward::Field::Message] = forward::kHeightWarning;
            warned[forward::Field::Power] = forward::kLossWarning;
            warned[forward::Field::Ve] = "202000.0"; // the catalogue's largest core, E100/60/28
            sheet->fill(warned);
            faults << test::windowFaults(f, "tool3-sheet-warnings", sheet);
            QCOMPARE(frame->size(), window->parentWidget()->size());
            f.main().fileCommands().filePrint();
            QCOMPARE(f.services().printer.reports.size(), std::size_t(1));
            test::keepReport("print-tool3-forward", f.services().printer.reports.back());
            sheet->fill(window->wizard().sheet());
            saved = test::controlPlaces(window);
            f.services().fileDialogs.answers = {file};
            f.main().fileCommands().fileSave();
            QVERIFY(QFileInfo(file).size() > 0);
            // Back at step 1 with a custom core on foil: the custom boxes shown.
            f.main().placeToolForm(window);
            w.clickReenter();
            w.chooseOption(Ctl::CustomOption);
            w.chooseOption(Ctl::FoilOption);
            QVERIFY(w.form().usable(Ctl::Custom6));
            faults << test::windowFaults(f, "tool3-custom-core", window);
            QVERIFY2(faults.clean(), qPrintable(faults.report()));
        }
        // The design again from its entry file, in a program just started.
        test::ProgramFixture f;
        test::FaultLedger faults(f, kKnownFaults);
        f.services().fileDialogs.answers = {file};
        f.main().fileCommands().fileOpen();
        auto* window = dynamic_cast<forward::ForwardWindow*>(f.main().toolWindow(3));
        QVERIFY(window && window->resultSheet());
        faults << test::windowFaults(f, "tool3-opened-sheet", window->resultSheet());
        f.main().placeToolForm(window);
        faults << test::windowFaults(f, "tool3-opened-step7", window);
        faults << test::movedControlFaults("tool3-opened-step7", window, saved);
        QVERIFY2(faults.clean(), qPrintable(faults.report()));
    }

    void designsAtTheirExtremes() {
        test::ProgramFixture f;
        test::FaultLedger faults(f, kKnownFaults);
        f.main().showTool(3);
        auto* window = dynamic_cast<forward::ForwardWindow*>(f.main().toolWindow(3));
        QVERIFY(window);
        ForwardUser user(*window);
        // The designs of absurd values, saved, with what their sheets show.
        QTemporaryDir kept;
        QList<QPair<QString, QMap<QString, QString>>> saved;
        for (const Extreme& row : extremes()) {
            const QString name = QStringLiteral("tool3-%1").arg(QLatin1String(row.name));
            // The next design in the same window, from step 1.
            f.main().placeToolForm(window);
            ForwardUser::press(window, "Reenter_button");
            const bool designed = user.enter(row.design, [&](int step) {
                faults << test::windowFaults(f, QStringLiteral("%1-step%2").arg(name).arg(step),
                                             window);
            });
            if (row.stops) {
                QVERIFY2(!designed, row.name);
                QCOMPARE(f.services().messages.texts(), QStringList{row.stops});
                f.services().messages.shown.clear();
                continue;
            }
            QVERIFY2(designed && f.services().messages.shown.empty(),
                     qPrintable(name + ": " + f.services().messages.texts().join(" | ")));
            const QMap<QString, QString> texts = test::sheetTexts(window->resultSheet());
            if (!row.output.isEmpty()) {
                // Picked in the output list with the arrow keys.
                auto* list = window->resultSheet()->findChild<QComboBox*>("Output_combo");
                list->setFocus(Qt::TabFocusReason);
                while (list->currentText() != row.output &&
                       list->currentIndex() < list->count() - 1)
                    QTest::keyClick(list, Qt::Key_Down);
                QCOMPARE(list->currentText(), row.output);
            }
            faults << test::windowFaults(f, name + QStringLiteral("-sheet"), window->resultSheet());
            for (const auto& [label, text] : row.shown)
                QCOMPARE(window->resultSheet()->findChild<QLabel*>(label)->text(),
                         QString::fromUtf8(text));
            if (!row.printed.isEmpty()) {
                // The print-out has room for every digit: the values as their formats write them.
                const std::size_t before = f.services().printer.reports.size();
                f.main().fileCommands().filePrint();
                QCOMPARE(f.services().printer.reports.size(), before + 1);
                const QString text =
                    QString::fromStdString(f.services().printer.reports.back().toText());
                const QRegularExpression line(QStringLiteral("^ *%1 +%2$")
                                                  .arg(QRegularExpression::escape(row.printed[0]),
                                                       QRegularExpression::escape(row.printed[1])),
                                              QRegularExpression::MultilineOption);
                QVERIFY2(line.match(text).hasMatch(), qPrintable(text.left(3000)));
                test::keepReport(QStringLiteral("print-") + name,
                                 f.services().printer.reports.back());
                f.services().messages.shown.clear(); // the print question
            }
            if (!row.shown.empty()) {
                const QString file = kept.filePath(QString::fromLatin1(row.name) + ".log");
                f.services().fileDialogs.answers = {file};
                f.main().fileCommands().fileSave();
                saved.append({file, texts});
            }
        }
        QVERIFY2(faults.clean(), qPrintable(faults.report()));
        // Opened again through the File menu in a program just started: the
        // same sheets, as what they show is not read back.
        test::ProgramFixture opened;
        test::FaultLedger openedFaults(opened, kKnownFaults);
        for (const auto& [file, texts] : saved) {
            opened.services().fileDialogs.answers = {file};
            opened.main().fileCommands().fileOpen();
            QCOMPARE(opened.services().messages.texts(), QStringList());
            auto* again = dynamic_cast<forward::ForwardWindow*>(opened.main().toolWindow(3));
            QVERIFY(again && again->resultSheet());
            QCOMPARE(test::sheetTexts(again->resultSheet()), texts);
            openedFaults << test::windowFaults(
                opened, QStringLiteral("tool3-opened-%1").arg(QFileInfo(file).baseName()),
                again->resultSheet());
        }
        QVERIFY2(openedFaults.clean(), qPrintable(openedFaults.report()));
    }

    void everyValueShowsItsWidestText() {
        test::ProgramFixture f;
        f.main().showTool(3);
        auto* window = dynamic_cast<forward::ForwardWindow*>(f.main().toolWindow(3));
        QVERIFY(window);
        ForwardUser user(*window);
        QStringList grades;
        for (const std::string& grade : window->wizard().form().items(Ctl::FeriteCombo))
            grades << QString::fromStdString(grade);
        QStringList faults;
        for (bool foil : {false, true}) {
            UserDesign d = withEveryOutput(customCore({}));
            d.foil = foil;
            const QString name = QStringLiteral("tool3-wizard%1").arg(foil ? "-foil" : "");
            f.main().placeToolForm(window);
            ForwardUser::press(window, "Reenter_button");
            // The boxes of step 1 at every step: open for input, then frozen.
            QVERIFY(user.enter(d, [&](int step) {
                faults << test::widestValueFaults(QStringLiteral("%1-step%2").arg(name).arg(step),
                                                  window, stepOneValues());
            }));
            f.main().placeToolForm(window);
            faults << test::widestValueFaults(name, window, wizardValues(foil));
            faults << captionFaults(QStringLiteral("tool3-wizard%1").arg(foil ? "-foil" : ""),
                                    window);
            faults << test::widestValueFaults(QStringLiteral("tool3-sheet"), window->resultSheet(),
                                              sheetValues(grades));
            // And frozen again after the design's file is opened.
            QTemporaryDir dir;
            const QString file = dir.filePath(QStringLiteral("widest.log"));
            test::fileMenu(f, "mnuFileSave", file);
            test::fileMenu(f, "mnuFileOpen", file);
            QCOMPARE(f.services().messages.texts(), QStringList());
            f.main().placeToolForm(window);
            faults << test::widestValueFaults(name + QStringLiteral("-opened"), window,
                                              stepOneValues());
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void dropDownsShowEveryEntry() {
        test::ProgramFixture f;
        f.main().showTool(3);
        auto* window = dynamic_cast<forward::ForwardWindow*>(f.main().toolWindow(3));
        QVERIFY(window);
        ForwardUser user(*window);
        QVERIFY(user.enter(withEveryOutput({}), [&](int step) {
            if (step == 5) {
                auto* outputs = window->findChild<QComboBox*>(QStringLiteral("NrOfOutputs_combo"));
                QCOMPARE(test::hiddenEntries(outputs), QStringList());
            }
        }));
        auto* rows = window->resultSheet()->findChild<QComboBox*>(QStringLiteral("Output_combo"));
        QCOMPARE(rows->count(), 7);
        QCOMPARE(test::hiddenEntries(rows), QStringList());
    }
};

QTEST_MAIN(ForwardWindowsTest)
#include "forward_windows_test.moc"
