// Guards the inductance factor, the inductor design, the power loss and the
// power inductor used by the keyboard alone, over the shipped catalogue: each
// shown from the main window's strip by keys, its lists chosen by the arrow
// keys, its boxes typed along their Enter chains, its calculation run by a
// key on its button (or Enter in a box or a list), a result read from a box
// or the picture, then Ctrl+S, Ctrl+O of the saved file with the same results
// after, Ctrl+P answered and a print-out kept, and Tab past the last control
// (or Shift+Tab) back to the main window's buttons; the inductance factor's
// user-defined cores and the power loss's custom waveform entry reached and
// left by keys too. The focus must be in a control of the window in front
// after every key (before, the custom waveform entry, ended by its last
// point or by Cancel, left no window active and no control with the focus).
#include "keyboard_drive.h"
#include "program_fixture.h"
#include "program_helpers.h"

#include "tools/power_loss/power_loss_window.h"
#include "tools/power_loss/wave_window.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QtTest>

#include <utility>

using namespace kelmora;
using test::child;

namespace {

using Entries = std::initializer_list<std::pair<const char*, const char*>>;

QString textOf(QWidget* window, const char* box) {
    return child<QLineEdit>(window, box)->text();
}

/// The texts of `boxes` in `window`, in order.
QStringList textsOf(QWidget* window, const QStringList& boxes) {
    QStringList texts;
    for (const QString& box : boxes)
        texts << textOf(window, qPrintable(box));
    return texts;
}

QString printQuestion() {
    return QStringLiteral("Do you want to print this calculation, selection or design?");
}

/// Ctrl+S to `name`, Ctrl+O of it: `boxes` show what they showed; Ctrl+P
/// then asks its question and keeps a print-out. Tool 0's Open leaves the
/// focus on its strip button (the window it opens into is in front
/// already), from which Tab comes back to `first`.
void saveOpenPrint(test::ProgramFixture& f, test::KeyDrive& keys, const char* name,
                   const QStringList& boxes, const char* first = nullptr) {
    const QStringList before = textsOf(keys.front(), boxes);
    const QString path = f.path(QString::fromLatin1(name));
    keys.save(path);
    if (first)
        keys.openToStrip(path, 0, first);
    else
        keys.open(path);
    QCOMPARE(textsOf(keys.front(), boxes), before);
    QCOMPARE(f.services().messages.texts(), QStringList());
    keys.print();
    QCOMPARE(f.services().messages.texts(), QStringList{printQuestion()});
    f.services().messages.clear();
}

} // namespace

class KeyboardToolsTest : public QObject {
    Q_OBJECT

private slots:
    void inductanceFactor() {
        test::ProgramFixture f;
        test::KeyDrive keys(f);
        QWidget* standard = keys.showTool(0, "lstShape");
        QVERIFY(!QTest::currentTestFailed());
        // Each list's choice taken by Enter, which calculates.
        keys.choose(QStringLiteral("ETD cores"));
        keys.enter("lstShape");
        keys.tab("lstSize");
        keys.choose(QStringLiteral("ETD29/16/10"));
        keys.enter("lstSize");
        keys.tab("lstMatGrade");
        keys.choose(QStringLiteral("MK22"));
        keys.enter("lstMatGrade");
        for (const char* next : {"txtMui", "cboMatFaceIn", "txtAL", "txtGapTot", "txtL", "txtN"})
            keys.tab(next);
        const QString l = textOf(standard, "txtL");
        const QString bpeak = textOf(standard, "txtBpeak");
        keys.typeOver(QStringLiteral("50"));
        keys.enter("txtN");
        QVERIFY2(textOf(standard, "txtL") != l, qPrintable(l));
        keys.tab("chkNFix");
        for (const auto& [box, text] : Entries{{"txtvrms", "10"}, {"txtFreq", "100"}}) {
            keys.tab(box);
            keys.typeOver(QString::fromLatin1(text));
            keys.enter(box);
        }
        QVERIFY2(textOf(standard, "txtBpeak") != bpeak, qPrintable(bpeak));
        keys.tab("txtBpeak");
        keys.tab("txtIdc");
        keys.typeOver(QStringLiteral("0.1"));
        keys.enter("txtIdc");
        QVERIFY2(textOf(standard, "txtHbias").toDouble() > 0,
                 qPrintable(textOf(standard, "txtHbias")));
        keys.tab("txtHbias");
        keys.tab("txtBbias");
        keys.tab("cmdGo");
        keys.key(Qt::Key_Space);
        QCOMPARE(f.services().messages.texts(), QStringList());
        const QStringList results{"txtMui",   "txtAL",    "txtL",     "txtN",
                                  "txtvrms",  "txtFreq",  "txtBpeak", "txtIdc",
                                  "txtHbias", "txtBbias", "txtle",    "txtAe"};
        saveOpenPrint(f, keys, "keys-al.log", results, "lstShape");
        keys.tabTo("cmdGoUserdef");
        keys.tabOutToStrip();
        keys.backTab("cmdGoUserdef");

        // The user-defined cores by their button, a toroid typed and calculated.
        keys.keyInto(Qt::Key_Space, "frmALUserdefCore");
        QCOMPARE(keys.focusName(), QStringLiteral("optInputtype_0"));
        QWidget* user = keys.front();
        keys.tab("lstShape");
        keys.choose(QStringLiteral("Toroid, rectangular section"));
        // Enter in a dimension calculates, and asks for the dimensions not
        // typed yet: Tab between them, Enter in the last.
        for (const auto& [box, text] : Entries{
                 {"txtDimensions_0", "20"}, {"txtDimensions_1", "10"}, {"txtDimensions_2", "5"}}) {
            keys.tab(box);
            keys.typeOver(QString::fromLatin1(text));
        }
        keys.enter("txtDimensions_2");
        keys.tab("lstMatGrade");
        keys.choose(QStringLiteral("MK22"));
        keys.enter("lstMatGrade");
        keys.tabTo("cmdGo");
        keys.key(Qt::Key_Space);
        QCOMPARE(f.services().messages.texts(), QStringList());
        QVERIFY2(textOf(user, "txtAL").toDouble() > 0, qPrintable(textOf(user, "txtAL")));
        QVERIFY2(textOf(user, "txtL").toDouble() > 0, qPrintable(textOf(user, "txtL")));
        saveOpenPrint(f, keys, "keys-al-user.log", {"txtMui", "txtAL", "txtL", "txtN", "txtBpeak"},
                      "optInputtype_0");
        keys.tabTo("cmdGoStandard");
        keys.tabOutToStrip();
        keys.backTab("cmdGoStandard");
        keys.keyInto(Qt::Key_Space, "frmALStndrdCore");
        QCOMPARE(keys.front(), standard);
    }

    void inductor() {
        test::ProgramFixture f;
        test::KeyDrive keys(f);
        QWidget* choke = keys.showTool(4, "txtL");
        QVERIFY(!QTest::currentTestFailed());
        keys.typeOver(QStringLiteral("0.1"));
        keys.enter("txtL");
        keys.tab("txtCurrent");
        keys.typeOver(QStringLiteral("1"));
        keys.enter("txtCurrent");
        for (const char* next : {"txtTempAmb", "txtTmax", "txtRdcMax", "txtWindFactor", "txtMui",
                                 "cboChokeType", "cboWindingCrit", "cboOptimCrit", "lstShape"})
            keys.tab(next);
        keys.choose(QStringLiteral("ETD cores"));
        keys.tab("lstMatGrade");
        keys.choose(QStringLiteral("MK22"));
        keys.tab("cboMatFace");
        keys.tab("cmdGo");
        keys.key(Qt::Key_Space);
        QCOMPARE(f.services().messages.texts(), QStringList());
        QVERIFY2(textOf(choke, "txtN").toDouble() > 0, qPrintable(textOf(choke, "txtN")));
        QVERIFY(!child<QComboBox>(choke, "cboSize")->currentText().isEmpty());
        saveOpenPrint(f, keys, "keys-choke.log",
                      {"txtL", "txtCurrent", "txtAL", "txtN", "txtRdc", "txtDiamCopper", "txtB"});
        keys.tabTo("chkSizeFix");
        keys.tabOutToStrip();
        keys.backTab("chkSizeFix");
    }

    void powerLoss() {
        test::ProgramFixture f;
        test::KeyDrive keys(f);
        auto* loss = qobject_cast<power_loss::PowerLossWindow*>(keys.showTool(6, "frequency_text"));
        QVERIFY(loss);
        keys.typeOver(QStringLiteral("100"));
        keys.enter("Ferite_combo");
        keys.choose(QStringLiteral("MK22"));
        keys.enter("ACFlux_text");
        keys.typeOver(QStringLiteral("100"));
        keys.enter("DCFlux_text");
        keys.typeOver(QStringLiteral("50"));
        keys.enter("Waveform_Combo");
        keys.enter("Draw_button");
        keys.key(Qt::Key_Space);
        QCOMPARE(f.services().messages.texts(), QStringList());
        QCOMPARE(loss->model().graphs().graphCount, 1);

        // A custom wave in its entry window, point by point along Enter.
        keys.backTab("Waveform_Combo");
        keys.choose(QStringLiteral("Custom"));
        keys.tab("Draw_button");
        keys.keyIntoWindow(Qt::Key_Space, "Wave_form");
        QCOMPARE(keys.focusName(), QStringLiteral("PeriodTime_text"));
        const std::pair<const char*, const char*> points[] = {
            {"PeriodTime_text", "10"}, {"B0_text(0)", "-50"}, {"t1_text(0)", ".3"},
            {"B0_text(1)", "250"},     {"t1_text(1)", ".6"},  {"B0_text(2)", "100"},
            {"t1_text(2)", "1"}};
        for (const auto& [box, text] : points) {
            QCOMPARE(keys.focusName(), QString::fromLatin1(box));
            keys.typeOver(QString::fromLatin1(text));
            keys.key(Qt::Key_Return);
        }
        QCOMPARE(keys.focusName(), QStringLiteral("B0_text(3)"));
        keys.typeOver(QStringLiteral("-50"));
        // The cycle complete, the entry goes, and the focus is back on Draw.
        keys.keyInto(Qt::Key_Return, "PVGrafiek_form");
        QCOMPARE(keys.focusName(), QStringLiteral("Draw_button"));
        QCOMPARE(f.services().messages.texts(),
                 QStringList{QStringLiteral("You have entered a complete cycle.")});
        f.services().messages.clear();
        QCOMPARE(loss->model().graphs().graphCount, 2);
        // Another entry, given up by its accelerator: nothing drawn, the
        // focus back on Draw too.
        keys.keyIntoWindow(Qt::Key_Space, "Wave_form");
        keys.acceleratorInto(Qt::Key_C, "PVGrafiek_form");
        QCOMPARE(keys.focusName(), QStringLiteral("Draw_button"));
        QCOMPARE(f.services().messages.texts(), QStringList());
        QCOMPARE(loss->model().graphs().graphCount, 2);

        const QString path = f.path(QStringLiteral("keys-loss.log"));
        keys.save(path);
        keys.open(path);
        QCOMPARE(loss->model().graphs().graphCount, 2);
        keys.print();
        QCOMPARE(f.services().messages.texts(), QStringList{printQuestion()});
        keys.tabTo("Reset_button");
        keys.tabOutToStrip();
        keys.backTab("Reset_button");
    }

    void powerInductor() {
        test::ProgramFixture f;
        test::KeyDrive keys(f);
        QWidget* window = keys.showTool(7, "lstShapes");
        QVERIFY(!QTest::currentTestFailed());
        keys.choose(QStringLiteral("E"));
        keys.tab("lstSizes");
        keys.choose(QStringLiteral("E100/60/28"));
        keys.tab("lstMat");
        const QString mui = textOf(window, "cmbMui");
        keys.choose(QStringLiteral("MK27"));
        QVERIFY2(textOf(window, "cmbMui") != mui, qPrintable(mui));
        keys.tab("optBrevandel");
        keys.tab("opt25");
        keys.key(Qt::Key_Right);
        QCOMPARE(keys.focusName(), QStringLiteral("opt100"));
        keys.tab("cmdstore");
        keys.key(Qt::Key_Space);
        QCOMPARE(f.services().messages.texts(), QStringList());
        QVERIFY(!child<QLabel>(window, "value_2")->text().isEmpty());
        keys.tab("cmdexport");
        keys.tab("cmdclear");
        keys.tab("cboMue");
        const QString al = textOf(window, "cboAl");
        keys.typeOver(QStringLiteral("500"));
        keys.enter("Combo1");
        QCOMPARE(f.services().messages.texts(), QStringList());
        QCOMPARE(textOf(window, "cboMue"), QStringLiteral("500"));
        QVERIFY2(textOf(window, "cboAl") != al, qPrintable(al));
        saveOpenPrint(f, keys, "keys-bh.log", {"cboLeff", "cboAeff", "cboMue", "cboAl", "cboLg"});
        // Combo1, which Enter sent the focus to, is the window's last control.
        keys.tabOutToStrip();
        keys.backTab("Combo1");
        keys.backTab("chtBH");
    }
};

QTEST_MAIN(KeyboardToolsTest)
#include "keyboard_tools_test.moc"
