// Guards the flyback wizard's editable lists (the four wire-diameter lists and
// the number of outputs) against rewriting what was typed: a value that
// begins an entry of the list ("0.3" of 0.315, "0" of 0.05, "2" of 2.0; "02"
// of the count 2), typed with keys and left each way (Continue, Enter, Tab,
// a click on another box), stays as typed: the box shows it, the wizard
// holds it, and the step check, the design, the result sheet and the saved
// bytes are those of the same text typed into the widget-free wizard (a
// typed "0" reaches its "should be >0" check).
#include "design_script.h"
#include "flyback_main_window.h"

#include "common/numbers/leading_number.h"
#include "tools/flyback/flyback_sheet.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace kelmora;
using namespace kelmora::flyback;
using namespace kelmora::flyback::test;

namespace {

enum class Leave { Continue, Enter, Tab, Click };

/// The worked design with `list` typed by `typeList` at its step (the count
/// of outputs with three outputs filled before it); `typeList` also presses
/// "&Continue" of that step.
void RunWithList(FlybackWizard& w, const std::string& list, const std::function<void()>& typeList) {
    form::FormState& f = w.form();
    const int at = list == "NrOfOutputs_combo" ? 5 : 6;
    for (int step = 1; step <= 7; ++step) {
        if (step != at || w.DesignStep() != step) {
            TypeStep(f, Design::Worked, step);
            w.Continue();
            continue;
        }
        TypeStep(f, Design::Worked, step);
        if (at == 5) {
            f.setIndex("NrOfOutputs_combo", 2);
            f.type("Output_text_2", "15");
        }
        typeList();
        if (w.DesignStep() == step)
            return; // refused: the rest is not reached
    }
}

/// Everything the design shows and keeps.
struct Outcome {
    QStringList messages;
    int step = 0;
    FlybackDesignState design;
    std::map<std::string, std::string> sheet;
    QByteArray saved;
};

Outcome outcomeOf(FlybackWizard& w, kelmora::test::RecordingMessages& messages,
                  const FlybackSheet* sheet) {
    Outcome o{messages.texts(), w.DesignStep(), w.design().state(), {}, {}};
    if (sheet)
        for (const std::string& name : sheet->form().names())
            o.sheet[name] = sheet->form().text(name);
    messages.clear();
    if (w.DesignStep() == 7)
        o.saved = w.FBSave(QStringLiteral("Flyback transformer design")).value_or(QByteArray());
    messages.clear();
    return o;
}

} // namespace

class FlybackEditableListsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ScopedFixtureCatalogue> catalogue;

private slots:
    void initTestCase() { catalogue = std::make_unique<ScopedFixtureCatalogue>(); }
    void cleanupTestCase() { catalogue.reset(); }

    void typedValuesStay_data() {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("leave");
        const char* const wires[] = {"PrimaryWireDiameter_combo", "WireDiameter_combo_1",
                                     "WireDiameter_combo_2", "WireDiameter_combo_3"};
        const char* const ways[] = {"Continue", "Enter", "Tab", "click"};
        for (const char* list : wires)
            for (const char* typed : {"0.3", "0", "2"})
                for (int leave = 0; leave < 4; ++leave)
                    QTest::addRow("%s %s %s", list, typed, ways[leave]) << list << typed << leave;
        for (const char* typed : {"02", "2.0", "1"})
            for (int leave = 0; leave < 4; ++leave)
                QTest::addRow("NrOfOutputs_combo %s %s", typed, ways[leave])
                    << "NrOfOutputs_combo" << typed << leave;
    }

    void typedValuesStay() {
        QFETCH(QString, list);
        QFETCH(QString, typed);
        QFETCH(int, leave);
        FlybackMainWindow m(*catalogue);
        FlybackWindow& window = *m.window;
        auto* combo = window.findChild<QComboBox*>(list);
        QVERIFY(combo && combo->isEditable());
        // Another box of the same frame, for the click.
        const char* other = list == "NrOfOutputs_combo"           ? "Output_text_0"
                            : list == "PrimaryWireDiameter_combo" ? "WireDiameter_combo_1"
                                                                  : "PrimaryWireDiameter_combo";
        QWidget* elsewhere = window.findChild<QWidget*>(QString::fromLatin1(other));
        if (auto* otherList = qobject_cast<QComboBox*>(elsewhere))
            elsewhere = otherList->lineEdit();
        QVERIFY(elsewhere);
        auto* proceed = window.findChild<QPushButton*>(QStringLiteral("Continue_button"));

        const std::string name = list.toStdString();
        RunWithList(window.wizard(), name, [&] {
            QVERIFY(combo->isVisible() && combo->isEnabled());
            QLineEdit* line = combo->lineEdit();
            line->setFocus();
            line->selectAll();
            QTest::keyClick(line, Qt::Key_Delete);
            QTest::keyClicks(line, typed);
            switch (static_cast<Leave>(leave)) {
            case Leave::Continue:
                break;
            case Leave::Enter:
                QTest::keyClick(line, Qt::Key_Return);
                break;
            case Leave::Tab:
                QTest::keyClick(line, Qt::Key_Tab);
                break;
            case Leave::Click:
                QTest::mouseClick(elsewhere, Qt::LeftButton);
                break;
            }
            if (static_cast<Leave>(leave) != Leave::Continue)
                QVERIFY(!line->hasFocus());
            QCOMPARE(line->text(), typed);
            QTest::mouseClick(proceed, Qt::LeftButton);
            QCOMPARE(line->text(), typed);
            QCOMPARE(window.wizard().form().text(name), typed.toStdString());
        });
        if (QTest::currentTestFailed())
            return;
        const Outcome onScreen =
            outcomeOf(window.wizard(), m.services.messages,
                      window.resultSheet() ? &window.resultSheet()->sheet() : nullptr);

        // The same text typed into the widget-free wizard.
        FlybackWizard model(m.catalogue.catalogue());
        model.load();
        bool sheetShown = false;
        model.setHooks({{}, {}, [&] { sheetShown = true; }});
        RunWithList(model, name, [&] {
            model.form().type(name, typed.toStdString());
            model.Continue();
        });
        FlybackSheet sheet;
        if (sheetShown)
            sheet.fill(model);
        const Outcome typedText =
            outcomeOf(model, m.services.messages, sheetShown ? &sheet : nullptr);

        QCOMPARE(onScreen.messages, typedText.messages);
        QCOMPARE(onScreen.step, typedText.step);
        QVERIFY(onScreen.design == typedText.design);
        QVERIFY(onScreen.sheet == typedText.sheet);
        QCOMPARE(onScreen.saved, typedText.saved);
        // What was typed, in the file: the text, or the count's list position.
        if (name == "NrOfOutputs_combo") {
            QCOMPARE(onScreen.step, 7);
            QCOMPARE(window.wizard().GetNrOfAuxOutputs(), static_cast<int>(Val(typed)));
            QCOMPARE(onScreen.saved.mid(348, 2),
                     QByteArray(1, static_cast<char>(Val(typed) - 1)) + QByteArray(1, '\0'));
        } else if (typed == QLatin1String("0")) {
            QCOMPARE(onScreen.step, 6);
            QVERIFY2(onScreen.messages.size() == 1 &&
                         onScreen.messages[0].contains(QLatin1String("should be >0")),
                     qPrintable(onScreen.messages.join('|')));
        } else if (onScreen.step == 7) {
            const int offset =
                name == "PrimaryWireDiameter_combo" ? 410 : 420 + 10 * (name.back() - '1');
            QCOMPARE(onScreen.saved.mid(offset, 10), typed.toLatin1().leftJustified(10, ' '));
        }
    }
};

QTEST_MAIN(FlybackEditableListsTest)
#include "flyback_editable_lists_test.moc"
