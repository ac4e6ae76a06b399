// Guards the flyback and forward wizards used by the keyboard alone, over the
// shipped catalogue: shown from the main window's strip by keys (their
// buttons lie covered beneath those of tools 0 and 1), every step typed and
// chosen by keys along its Enter chain, "&Continue" pressed by Enter on the
// button or by Alt+C from a box of the frame the step disables, and after
// each Continue the focus on the first input of the step shown (before, a
// Continue by Alt+C left no control with the focus: Enter did nothing and
// Tab ran out into the main window); then the result sheet in front,
// Ctrl+P, Ctrl+S, Ctrl+O of the saved file (the flyback's air-gap box, the
// input of the step Open ends on, takes the focus again; the forward's Open
// leaves no frame enabled, and "&Re-enter data" takes it) and the sheet
// closed by its accelerator, the focus in a control of the window in front
// after every key.
#include "keyboard_drive.h"
#include "program_fixture.h"
#include "program_helpers.h"

#include "common/numbers/leading_number.h"
#include "tools/flyback/flyback_window.h"
#include "tools/forward/forward_window.h"
#include "tools/forward/fwd_result_window.h"

#include <QtTest>

#include <cmath>
#include <string>
#include <vector>

using namespace kelmora;

namespace {

/// The widest wire of `entries` not above `most` mm.
QString widestWire(const std::vector<std::string>& entries, double most) {
    std::string best;
    for (const std::string& entry : entries)
        if (Val(entry) <= most && Val(entry) > Val(best))
            best = entry;
    return QString::fromStdString(best);
}

QString below(double x, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return QString::number(std::floor(x * scale) / scale, 'f', decimals);
}

/// The nine transformer data along their Enter chain, from input_text_0 to
/// the grade list.
void transformerData(test::KeyDrive& keys, const QStringList& inputs) {
    for (int i = 0; i < 9; ++i) {
        keys.typeOver(inputs[i]);
        keys.enter(i < 8 ? qPrintable(QStringLiteral("input_text_%1").arg(i + 1)) : "Ferite_combo");
    }
}

/// The core chosen along the Enter chain, the options left as they are,
/// and "&Continue" by Alt+C from the last option.
void core(test::KeyDrive& keys, const char* grade, const char* family, const char* size) {
    keys.choose(QString::fromLatin1(grade));
    keys.enter("Corefamily_combo");
    keys.choose(QString::fromLatin1(family));
    keys.enter("Coretype_list");
    keys.choose(QString::fromLatin1(size));
    for (const char* next : {"Existing_option", "Full_option", "wire_option", "Simple_option"})
        keys.enter(next);
    keys.accelerator(Qt::Key_C);
    QCOMPARE(keys.focusName(), QStringLiteral("Flux_text"));
}

} // namespace

class KeyboardWizardsTest : public QObject {
    Q_OBJECT

private slots:
    void flyback() {
        test::ProgramFixture f;
        test::KeyDrive keys(f);
        auto* window = qobject_cast<flyback::FlybackWindow*>(keys.showTool(2, "input_text_0"));
        QVERIFY(window);
        const flyback::FlybackWizard& wizard = window->wizard();
        const auto& design = wizard.design().state();
        const auto value = [&](const char* box) { return Val(wizard.form().text(box)); };

        transformerData(keys, {"100", "300", "12", "0.7", "1", "0.4", "60", "40", "2"});
        core(keys, "MK25", "ETD", "ETD29/16/10");
        QCOMPARE(wizard.DesignStep(), 2);

        keys.typeOver(below(0.9 * design.Bpeakopt, 2));
        keys.enter("Interleaving_text");
        keys.typeOver(QStringLiteral("0.05"));
        keys.enter("Screen_text");
        keys.typeOver(QStringLiteral("0.1"));
        keys.enter("Continue_button");
        keys.enter("PrimWindings_text");
        QCOMPARE(wizard.DesignStep(), 3);

        // More turns while the secondary would get none, more layers while
        // no wire of the list fits.
        for (int i = 0; i < 12 && value("secondaryWinding_label") < 1; ++i)
            keys.typeOver(
                QString::number(2 * std::max(1, static_cast<int>(value("PrimWindings_text")))));
        keys.enter("PrimLayers_text");
        for (int layers = 1; layers <= 64; ++layers) {
            keys.typeOver(QString::number(layers));
            if (design.PrimMaxdiam >= 0.1)
                break;
        }
        keys.enter("PrimStrands_text");
        keys.enter("Continue_button");
        keys.enter("SecLayer_text");
        QCOMPARE(wizard.DesignStep(), 4);

        for (int i = 0; i < 64 && design.SecMaxdiam < 0.1; ++i)
            keys.typeOver(QString::number(static_cast<int>(value("SecLayer_text")) + 1));
        keys.enter("SecStrands_text");
        keys.accelerator(Qt::Key_C);
        QCOMPARE(wizard.DesignStep(), 5);
        QCOMPARE(keys.focusName(), QStringLiteral("RequiredSupply_check"));

        keys.enter("RequiredOutputs_check");
        keys.enter("Continue_button");
        keys.enter("PrimaryWireDiameter_combo");
        QCOMPARE(wizard.DesignStep(), 6);

        keys.typeOver(
            widestWire(wizard.form().items("PrimaryWireDiameter_combo"), design.PrimMaxdiam));
        keys.enter("WireDiameter_combo_1");
        keys.typeOver(widestWire(wizard.form().items("WireDiameter_combo_1"), design.SecMaxdiam));
        keys.accelerator(Qt::Key_C);
        QCOMPARE(wizard.DesignStep(), 7);
        QCOMPARE(keys.focusName(), QStringLiteral("Airgap_text"));

        keys.typeOver(below(0.8 * design.AirgapMax, 3));
        keys.enter("Continue_button");
        keys.keyInto(Qt::Key_Return, "FBResult_form");
        QCOMPARE(f.services().messages.texts(), QStringList());
        sheetAndBack(f, keys, QStringLiteral("keys-flyback.log"), "Flyback_form");
        QCOMPARE(keys.focusName(), QStringLiteral("Airgap_text"));
    }

    void forward() {
        test::ProgramFixture f;
        test::KeyDrive keys(f);
        auto* window = dynamic_cast<forward::ForwardWindow*>(keys.showTool(3, "input_text_0"));
        QVERIFY(window);
        const forward::ForwardWizard& wizard = window->wizard();
        const forward::ForwardDesign& design = wizard.design();
        using forward::Ctl;

        transformerData(keys, {"100", "48", "5", "0.5", "0.7", "0.4", "60", "40", "1"});
        core(keys, "MK22", "ETD", "ETD34/17/11");
        QCOMPARE(wizard.designStep(), 2);

        keys.typeOver(below(design.StepResults[0], 2));
        keys.enter("Interleaving_text");
        keys.enter("Screen_text");
        keys.accelerator(Qt::Key_C);
        QCOMPARE(wizard.designStep(), 3);
        QCOMPARE(keys.focusName(), QStringLiteral("Winding1_text"));

        keys.enter("SecLayer_text");
        keys.enter("SecStrands_text");
        keys.enter("Continue_button");
        keys.enter("PrimLayers_text");
        QCOMPARE(wizard.designStep(), 4);

        keys.enter("PrimStrands_text");
        keys.enter("DemagOne_option");
        keys.accelerator(Qt::Key_C);
        QCOMPARE(wizard.designStep(), 5);
        QCOMPARE(keys.focusName(), QStringLiteral("RequiredSupply_check"));

        keys.enter("RequiredOutputs_check");
        keys.enter("Continue_button");
        keys.enter("Wirediameter_combo_1");
        QCOMPARE(wizard.designStep(), 6);

        keys.typeOver(widestWire(wizard.form().items(Ctl::WireDiam1), design.PrimMaxdiam));
        keys.enter("SecondaryWireDiam_combo");
        keys.typeOver(
            widestWire(wizard.form().items(Ctl::SecondaryWireDiamCombo), design.SecMaxdiam));
        keys.accelerator(Qt::Key_C);
        QCOMPARE(wizard.designStep(), 7);
        QCOMPARE(keys.focusName(), QStringLiteral("DemagWireDiam_combo"));

        keys.typeOver(
            widestWire(wizard.form().items(Ctl::DemagWireDiamCombo), design.DemagMaxdiam));
        keys.acceleratorInto(Qt::Key_C, "FwdResult_form");
        QCOMPARE(f.services().messages.texts(), QStringList());
        sheetAndBack(f, keys, QStringLiteral("keys-forward.log"), "Forward_form");
        // Open leaves every frame disabled; the keyboard goes back to step 1.
        QCOMPARE(keys.focusName(), QStringLiteral("Reenter_button"));
        keys.key(Qt::Key_Return);
        QCOMPARE(wizard.designStep(), 1);
    }

private:
    /// With a wizard's result sheet in front: Ctrl+P, Ctrl+S, Ctrl+O of the
    /// saved file (the sheet in front again), and the sheet closed by Alt+C
    /// back to the wizard `wizard`.
    static void sheetAndBack(test::ProgramFixture& f, test::KeyDrive& keys, const QString& name,
                             const char* wizard) {
        QWidget* sheet = keys.front();
        keys.print();
        const QString path = f.path(name);
        keys.save(path);
        keys.open(path);
        QCOMPARE(keys.front(), sheet);
        QCOMPARE(f.services().messages.texts(),
                 QStringList{QStringLiteral(
                     "Do you want to print this calculation, selection or design?")});
        keys.acceleratorInto(Qt::Key_C, wizard);
    }
};

QTEST_MAIN(KeyboardWizardsTest)
#include "keyboard_wizards_test.moc"
