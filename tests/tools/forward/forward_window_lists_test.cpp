// Guards the fault of the editable lists: a typed "0.23" became the entry
// 0.237, a typed "0" the entry 0.05, so the box, the design, the sheet and the
// file disagreed and a typed 0 never reached its ">0" check. Each wire list
// and the demagnetising list is typed with a value that is the prefix of an
// entry and left each way (Continue, Enter, Tab, a click elsewhere): the box
// shows what was typed, the model holds it, the design is the one the same
// text typed without widgets gives, and the sheet and the saved bytes carry
// it. The number of outputs is typed as well.
#include "forward_fixture.h"
#include "recording_services.h"
#include "tools/forward/forward_window.h"
#include "tools/forward/fwd_result_window.h"

#include "shell/shell_host.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace kelmora;
using namespace kelmora::forward;

namespace {

class PlacingHost : public shell::ShellHost {
public:
    void showTool(int) override {}
    void placeToolForm(QWidget* window) override { window->show(); }
    shell::ToolWindow* toolWindow(int) override { return nullptr; }
    shell::ToolWindow* userDefinedCoreWindow() override { return nullptr; }
    void openDatasheet(const QString&) override {}
};

enum class Leave { Continue, Enter, Tab, Click };

const char* name(Leave how) {
    switch (how) {
    case Leave::Continue:
        return "Continue";
    case Leave::Enter:
        return "Enter";
    case Leave::Tab:
        return "Tab";
    case Leave::Click:
        return "a click elsewhere";
    }
    return "";
}

/// The worked design with an internal supply and one auxiliary output, at
/// step 6 with every wire list filled (or at step 7 when `demag`).
void TypeUpToTheWires(ForwardWizard& w, bool demag) {
    forward::test::TypeWorkedDesign(w, 5);
    w.tick(Ctl::RequiredSupplyCheck, true);
    w.type(Ctl::SupplyText, "12");
    w.type(Ctl::SupplyNrOfLayersText, "1");
    w.tick(Ctl::RequiredOutputsCheck, true);
    w.type(Ctl::Output0, "15");
    w.type(Ctl::OutputNrOfLayersText, "1");
    w.clickContinue();
    w.type(Ctl::WireDiam1, "0.5");
    w.type(Ctl::SecondaryWireDiamCombo, "1");
    w.type(Ctl::WireDiam2, "0.2");
    w.type(Ctl::WireDiam3, "0.2");
    if (demag)
        w.clickContinue();
}

struct Row {
    Ctl list;
    const char* typed;
    Leave how;
    const char* message; ///< the step's refusal, nullptr when it passes
    int offset;          ///< of the list's text in the entry file
    int sheetRow;        ///< of the winding table
};

// The test class stands in the anonymous namespace with the helpers it holds:
// gcc warns (-Wsubobject-linkage) of a class outside it with members of their
// types wherever the file is compiled as part of another, as in a unity build.
class ForwardListsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<forward::test::ForwardCatalogue> cat;
    std::unique_ptr<kelmora::test::ScopedRecordingServices> services;
    std::unique_ptr<PlacingHost> host;

    static QComboBox* combo(ForwardWindow& w, Ctl c) {
        return w.findChild<QComboBox*>(
            QString::fromLatin1(ObjectName(c).data(), int(ObjectName(c).size())));
    }

    static void leave(ForwardWindow& w, QLineEdit* edit, Ctl list, Leave how) {
        auto* next =
            combo(w, list == Ctl::WireDiam1 ? Ctl::SecondaryWireDiamCombo : Ctl::WireDiam1);
        switch (how) {
        case Leave::Continue:
            return;
        case Leave::Enter:
            QTest::keyClick(edit, Qt::Key_Return);
            return;
        case Leave::Tab:
            QTest::keyClick(edit, Qt::Key_Tab);
            return;
        case Leave::Click:
            // At step 7 no other box is enabled: the click lands on a button.
            if (list == Ctl::DemagWireDiamCombo)
                QTest::mouseClick(w.findChild<QPushButton*>("Datasheet_button"), Qt::LeftButton);
            else
                QTest::mouseClick(next->lineEdit(), Qt::LeftButton);
            return;
        }
    }

private slots:
    void init() {
        cat = std::make_unique<forward::test::ForwardCatalogue>();
        services = std::make_unique<kelmora::test::ScopedRecordingServices>();
        host = std::make_unique<PlacingHost>();
        shell::setShellHost(host.get());
    }
    void cleanup() {
        shell::setShellHost(nullptr);
        host.reset();
        services.reset();
        cat.reset();
    }

    void aTypedDiameterStaysAsTypedHoweverTheBoxIsLeft() {
        std::vector<Row> rows;
        const Row lists[5] = {
            {Ctl::WireDiam1, "0.23", Leave::Continue, nullptr, 462, 0},
            {Ctl::SecondaryWireDiamCombo, "0.23", Leave::Continue, nullptr, 452, 2},
            {Ctl::WireDiam2, "0.23", Leave::Continue, nullptr, 472, 3},
            {Ctl::WireDiam3, "0.23", Leave::Continue, nullptr, 482, 4},
            {Ctl::DemagWireDiamCombo, "0.23", Leave::Continue, nullptr, 492, 1},
        };
        for (Row row : lists)
            for (Leave how : {Leave::Continue, Leave::Enter, Leave::Tab, Leave::Click}) {
                row.how = how;
                rows.push_back(row);
            }
        // A typed 0 (or 0.0) is no longer the entry 0.05: it reaches its check.
        rows.push_back(
            {Ctl::WireDiam1, "0", Leave::Tab, "The primary wire diameter should be >0 ", 462, 0});
        rows.push_back({Ctl::SecondaryWireDiamCombo, "0.0", Leave::Enter,
                        "Secondary wire diameter should be >0 but < 7.175.", 452, 2});
        rows.push_back({Ctl::WireDiam2, "0", Leave::Click,
                        "Internal supply wire diameter should be >0 but <   3.38.", 472, 3});
        rows.push_back({Ctl::WireDiam3, "0", Leave::Continue,
                        "The auxilliary output wire diameter should be >0 but <   2.974.", 482, 4});
        rows.push_back({Ctl::DemagWireDiamCombo, "0", Leave::Tab,
                        "Please enter a value >0 but <  2.392 for the demagnetization wire "
                        "diameter.",
                        492, 1});

        for (const Row& row : rows) {
            const QByteArray what = QByteArray(ObjectName(row.list).data()) + " '" + row.typed +
                                    "', left by " + name(row.how);
            const bool demag = row.list == Ctl::DemagWireDiamCombo;
            ForwardWindow window;
            window.load();
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            ForwardWizard& w = window.wizard();
            TypeUpToTheWires(w, demag);
            const int step = w.designStep();
            QCOMPARE(step, demag ? 7 : 6);

            QComboBox* list = combo(window, row.list);
            QVERIFY(list && list->isEditable() && list->isEnabled());
            QLineEdit* edit = list->lineEdit();
            edit->setFocus();
            edit->selectAll();
            QTest::keyClicks(edit, QString::fromLatin1(row.typed));
            leave(window, edit, row.list, row.how);
            QVERIFY2(list->currentText() == QLatin1String(row.typed), what);
            QVERIFY2(w.form().text(row.list) == row.typed, what);
            services->messages.clear();
            QTest::mouseClick(window.findChild<QPushButton*>("Continue_button"), Qt::LeftButton);
            QVERIFY2(list->currentText() == QLatin1String(row.typed), what);
            QVERIFY2(w.form().text(row.list) == row.typed, what);
            if (row.message) {
                QVERIFY2(services->messages.texts() == QStringList{row.message},
                         what + ": " + services->messages.texts().join("|").toUtf8());
                QVERIFY2(w.designStep() == step, what);
                continue;
            }
            if (!demag)
                QTest::mouseClick(window.findChild<QPushButton*>("Continue_button"),
                                  Qt::LeftButton);
            QVERIFY2(services->messages.texts().isEmpty(),
                     what + ": " + services->messages.texts().join("|").toUtf8());
            QVERIFY2(w.hasDesign(), what);

            // The design is the one the same text typed without widgets gives.
            ForwardWizard typed;
            typed.load();
            TypeUpToTheWires(typed, demag);
            typed.type(row.list, row.typed);
            typed.clickContinue();
            if (!demag)
                typed.clickContinue();
            QVERIFY2(typed.hasDesign(), what);
            QVERIFY2(typed.design() == w.design(), what);
            QVERIFY2(typed.entries() == w.entries(), what);
            QVERIFY2(w.sheet().table[static_cast<std::size_t>(row.sheetRow)][5] == row.typed, what);
            const auto* sheetRows = window.resultSheet();
            QVERIFY2(sheetRows && sheetRows->isVisible(), what);

            const QString file = cat->dir.filePath("lists.log");
            window.save(file);
            QFile saved(file);
            QVERIFY2(saved.open(QIODevice::ReadOnly), what);
            QVERIFY2(saved.readAll().mid(row.offset, 10) ==
                         QByteArray(row.typed).leftJustified(10, ' '),
                     what);
        }
    }

    void theNumberOfOutputsIsTyped() {
        ForwardWindow window;
        window.load();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        ForwardWizard& w = window.wizard();
        forward::test::TypeWorkedDesign(w, 5);
        w.tick(Ctl::RequiredOutputsCheck, true);
        QComboBox* count = combo(window, Ctl::NrOfOutputsCombo);
        QVERIFY(count->isEditable() && count->isVisible());
        QLineEdit* edit = count->lineEdit();
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("3"));
        QTest::keyClick(edit, Qt::Key_Tab);
        QCOMPARE(count->currentText(), QStringLiteral("3"));
        QCOMPARE(w.form().index(Ctl::NrOfOutputsCombo), 2);
        for (const char* box : {"Output_text_0", "Output_text_1", "Output_text_2"})
            QVERIFY2(window.findChild<QLineEdit*>(box)->isVisible(), box);
        services->messages.clear();
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("4"));
        QCOMPARE(services->messages.texts(), QStringList{"Number of outputs cannot exceed 3."});
        QCOMPARE(count->currentText(), QStringLiteral("4"));
        QCOMPARE(w.form().index(Ctl::NrOfOutputsCombo), 2);
        QVERIFY(window.findChild<QLineEdit*>("Output_text_2")->isVisible());
        // A choice from the list fills the box with the entry.
        count->setCurrentIndex(1);
        emit count->activated(1);
        QCOMPARE(count->currentText(), QStringLiteral("2"));
        QCOMPARE(w.form().text(Ctl::NrOfOutputsCombo), std::string("2"));
        QVERIFY(!window.findChild<QLineEdit*>("Output_text_2")->isVisible());
    }
};

} // namespace

QTEST_MAIN(ForwardListsTest)
#include "forward_window_lists_test.moc"
