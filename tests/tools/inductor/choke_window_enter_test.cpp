// Guards that Enter in a box of the inductor window that the user has not
// changed since the window wrote it keeps the value the design holds, bit for
// bit, where the box shows it rounded or in E notation (a T ambient of 1e-320
// shows "0", 25.4 shows "25", the largest double "1.7E+308"): the Enter key
// pressed in the box, again after leaving it by Tab, after Go, and in a
// window that opened the saved file, leaves the design and the file with the
// value typed; the resistance limit keeps its limit, or none, when its box
// shows the typed text, an empty text or Go's three digits; and the check of
// that Enter still runs, on the value held, with its message and focus.
#include "exact_double.h"
#include "open_entry_file.h"
#include "tools/inductor/choke_window.h"

#include "model_fixture.h"
#include "recording_services.h"
#include "shell/app_state.h"
#include "tools/inductor/choke_box_rules.h"
#include "tools/inductor/choke_record.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include <bit>
#include <cstdint>
#include <limits>

using namespace kelmora;
using namespace kelmora::inductor;
using kelmora::test::exactly;

namespace {

/// The value of an input box in a record, in the design's unit.
double recorded(const ChokeRecord& r, Box box) {
    switch (box) {
    case Box::L:
        return r.inductance;
    case Box::Current:
        return r.ratedCurrent;
    case Box::TempAmb:
        return r.tamb;
    case Box::Tmax:
        return r.tmax;
    case Box::RdcMax:
        return r.rdcMax;
    case Box::WindFactor:
        return r.fillFactor;
    case Box::InsSpacing:
        return r.insulSpacing;
    default:
        return r.mui;
    }
}

Box boxNamed(const QString& name) {
    for (int i = 0; i <= static_cast<int>(Box::Mui); ++i)
        if (name == QLatin1String(boxName(static_cast<Box>(i))))
            return static_cast<Box>(i);
    qFatal("no input box %s", qPrintable(name));
}

} // namespace

class ChokeWindowEnterTest : public QObject {
    Q_OBJECT

private:
    QLineEdit* find(ChokeWindow& w, const char* name) {
        auto* c = w.findChild<QLineEdit*>(QString::fromLatin1(name));
        if (!c)
            qFatal("no box %s", name);
        return c;
    }
    void enter(ChokeWindow& w, const char* name, const QString& typed) {
        QLineEdit* b = find(w, name);
        b->setFocus();
        b->selectAll();
        QTest::keyClicks(b, typed);
        QTest::keyClick(b, Qt::Key_Return);
    }
    /// The Enter key in the box, without typing.
    void enterUnchanged(ChokeWindow& w, const char* name) {
        QLineEdit* b = find(w, name);
        b->setFocus();
        QTest::keyClick(b, Qt::Key_Return);
    }
    void show(ChokeWindow& w) {
        w.load();
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
    }
    /// A common mode choke, so that every input box takes typing, designed.
    void designed(ChokeWindow& w) {
        show(w);
        auto* type = w.findChild<QComboBox*>(QStringLiteral("cboChokeType"));
        type->setCurrentIndex(kCommonModeChoke);
        emit type->activated(kCommonModeChoke);
        enter(w, "txtL", "4");
        enter(w, "txtCurrent", "1");
        QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("cmdGo")), Qt::LeftButton);
    }
    /// The value the window's design holds for a box, in the design's unit.
    QString held(ChokeWindow& w, const char* name) {
        ChokeDesign d = w.model().design();
        return exactly(DesignValue(boxNamed(name), d));
    }
    /// The value the file saved by the window holds for a box.
    QString saved(ChokeWindow& w, const char* name, const QString& path) {
        QFile::remove(path);
        w.save(path);
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return QStringLiteral("not saved");
        return exactly(recorded(DecodeChokeRecord(file.readAll()), boxNamed(name)));
    }

private slots:
    void init() { shell::appState().CurrentTool = 4; }

    void enterInAnUnchangedBoxKeepsTheValueTyped_data() {
        QTest::addColumn<QByteArray>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shows");
        QTest::addColumn<double>("value"); // what the design holds, in its unit
        const double most = std::numeric_limits<double>::max();
        const QString largest = QStringLiteral("1.7976931348623157e308");
        const auto row = [](const char* box, const QString& typed, const char* shows,
                            double value) {
            QTest::addRow("%s %s", box, qPrintable(typed))
                << QByteArray(box) << typed << QString(shows) << value;
        };
        row("txtTempAmb", "1e-320", "0", 1e-320);
        row("txtTempAmb", "25.4", "25", 25.4);
        row("txtTmax", "99.6", "100", 99.6);
        row("txtL", "1.23456", "1.23", 1.23456 / 1e3);
        row("txtL", largest, "1.7E+308", most / 1e3);
        row("txtCurrent", "0.98765", "0.988", 0.98765);
        row("txtCurrent", largest, "1.7E+308", most);
        row("txtWindFactor", "35.6", "36", 35.6 / 100);
        row("txtInsSpacing", "0.123", "0.1", 0.123 / 1e3);
        row("txtMui", "2345.6", "2346", 2345.6);
        row("txtMui", largest, "1.7E+308", most);
    }

    void enterInAnUnchangedBoxKeepsTheValueTyped() {
        QFETCH(QByteArray, box);
        QFETCH(QString, typed);
        QFETCH(QString, shows);
        QFETCH(double, value);
        const char* name = box.constData();
        inductor::test::ChokeCatalogueFixture fixture;
        kelmora::test::ScopedRecordingServices services;
        ChokeWindow w;
        designed(w);
        services.messages.clear();
        enter(w, name, typed);
        QCOMPARE(services.messages.texts(), QStringList());
        QCOMPARE(find(w, name)->text(), shows);
        QCOMPARE(held(w, name), exactly(value));
        // Enter in the box showing the rounded text, then again after leaving
        // it by Tab: the check passes and the value stays.
        for (int again = 0; again < 2; ++again) {
            enterUnchanged(w, name);
            QCOMPARE(services.messages.texts(), QStringList());
            QCOMPARE(find(w, name)->text(), shows);
            QCOMPARE(held(w, name), exactly(value));
            QTest::keyClick(find(w, name), Qt::Key_Tab);
            QVERIFY(QApplication::focusWidget() != find(w, name));
        }
        // Go shows the boxes again (or says why it cannot design them).
        QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("cmdGo")), Qt::LeftButton);
        QCOMPARE(find(w, name)->text(), shows);
        services.messages.clear();
        enterUnchanged(w, name);
        QCOMPARE(services.messages.texts(), QStringList());
        QCOMPARE(held(w, name), exactly(value));
        QCOMPARE(saved(w, name, fixture.path("entered.log")), exactly(value));
        // Opened in another window (whose Go may say what it said before),
        // the box shows the same, and Enter in it keeps the value the file
        // holds, without a message.
        ChokeWindow other;
        show(other);
        QVERIFY(kelmora::test::openEntryFile(other, fixture.path("entered.log")));
        QCOMPARE(find(other, name)->text(), shows);
        services.messages.clear();
        enterUnchanged(other, name);
        QCOMPARE(services.messages.texts(), QStringList());
        QCOMPARE(held(other, name), exactly(value));
        QCOMPARE(saved(other, name, fixture.path("opened.log")), exactly(value));
    }

    void theResistanceLimitShowsItsTypedTextUntilTheNextDisplay() {
        inductor::test::ChokeCatalogueFixture fixture;
        kelmora::test::ScopedRecordingServices services;
        ChokeWindow w;
        designed(w);
        // Empty, the box stands for no limit, and Enter in it keeps none.
        QCOMPARE(find(w, "txtRdcMax")->text(), QString());
        enterUnchanged(w, "txtRdcMax");
        QCOMPARE(held(w, "txtRdcMax"), exactly(kNoResistanceLimit));
        // A limit taken keeps the text typed; Go shows it with three digits.
        enter(w, "txtRdcMax", "1.23456");
        QCOMPARE(find(w, "txtRdcMax")->text(), QString("1.23456"));
        enterUnchanged(w, "txtRdcMax");
        QCOMPARE(held(w, "txtRdcMax"), exactly(1.23456));
        QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("cmdGo")), Qt::LeftButton);
        QCOMPARE(find(w, "txtRdcMax")->text(), QString("1.23"));
        enterUnchanged(w, "txtRdcMax");
        QCOMPARE(services.messages.texts(), QStringList());
        QCOMPARE(find(w, "txtRdcMax")->text(), QString("1.23"));
        QCOMPARE(held(w, "txtRdcMax"), exactly(1.23456));
        QCOMPARE(saved(w, "txtRdcMax", fixture.path("limit.log")), exactly(1.23456));
        // Emptied by the user, the limit goes.
        QLineEdit* b = find(w, "txtRdcMax");
        b->setFocus();
        b->selectAll();
        QTest::keyClick(b, Qt::Key_Delete);
        QTest::keyClick(b, Qt::Key_Return);
        QCOMPARE(held(w, "txtRdcMax"), exactly(kNoResistanceLimit));
    }

    void enterInAnUnchangedBoxChecksTheValueHeld() {
        inductor::test::ChokeCatalogueFixture fixture;
        kelmora::test::ScopedRecordingServices services;
        ChokeWindow w;
        show(w);
        // No inductance yet: Enter in the untouched box refuses the 0 held.
        enterUnchanged(w, "txtL");
        QCOMPARE(services.messages.texts(), QStringList{"Inductance should be greater than  0"});
        QCOMPARE(held(w, "txtL"), exactly(0));
        // A T ambient of 99.6 shows "100" below a Tmax of 100: Enter checks
        // 99.6, which the bound passes, not the 100 shown.
        services.messages.clear();
        enter(w, "txtTmax", "100");
        enter(w, "txtTempAmb", "99.6");
        QCOMPARE(find(w, "txtTempAmb")->text(), QString("100"));
        enterUnchanged(w, "txtTempAmb");
        QCOMPARE(services.messages.texts(), QStringList());
        QCOMPARE(held(w, "txtTempAmb"), exactly(99.6));
        // A grade whose Tmax (115) is below the T ambient held (120): Enter
        // in the unchanged box refuses it, keeps it and the focus there.
        auto* types = w.findChild<QListWidget*>(QStringLiteral("lstShape"));
        types->setCurrentItem(types->findItems(QStringLiteral("RING cores"), Qt::MatchExactly)[0]);
        enter(w, "txtTempAmb", "120");
        auto* grades = w.findChild<QListWidget*>(QStringLiteral("lstMatGrade"));
        grades->setCurrentItem(grades->findItems(QStringLiteral("G2"), Qt::MatchExactly)[0]);
        QCOMPARE(find(w, "txtTmax")->text(), QString("115"));
        find(w, "txtL")->setFocus();
        services.messages.clear();
        enterUnchanged(w, "txtTempAmb");
        QCOMPARE(services.messages.texts(),
                 QStringList{"Value should be greater than -20\rand smaller than 115"});
        QCOMPARE(held(w, "txtTempAmb"), exactly(120));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(find(w, "txtTempAmb")));
    }

    // The text a box shows, typed over itself, is a value the user gives, on
    // leaving the box as on Enter: a T ambient of 1e-320 shows "0", and "0"
    // typed over it and left by Tab, by a click into another box, or not
    // left before File Save, makes it 0; the file then holds 0.
    void aTextTypedOverItselfIsTakenOnLeaving_data() {
        QTest::addColumn<QString>("leave");
        for (const char* how : {"Tab", "click", "Save"})
            QTest::newRow(how) << QString(how);
    }

    void aTextTypedOverItselfIsTakenOnLeaving() {
        QFETCH(QString, leave);
        inductor::test::ChokeCatalogueFixture fixture;
        kelmora::test::ScopedRecordingServices services;
        ChokeWindow w;
        designed(w);
        enter(w, "txtTempAmb", "1e-320");
        QCOMPARE(find(w, "txtTempAmb")->text(), QString("0"));
        QCOMPARE(held(w, "txtTempAmb"), exactly(1e-320));
        QLineEdit* b = find(w, "txtTempAmb");
        b->setFocus();
        b->selectAll();
        QTest::keyClicks(b, "0");
        services.messages.clear();
        if (leave == "Tab")
            QTest::keyClick(b, Qt::Key_Tab);
        else if (leave == "click")
            QTest::mouseClick(find(w, "txtTmax"), Qt::LeftButton);
        if (leave != "Save") {
            QVERIFY(QApplication::focusWidget() != b);
            QCOMPARE(held(w, "txtTempAmb"), exactly(0));
        }
        QCOMPARE(saved(w, "txtTempAmb", fixture.path("typed.log")), exactly(0));
        QCOMPARE(held(w, "txtTempAmb"), exactly(0));
        QCOMPARE(services.messages.texts(), QStringList());
    }
};

QTEST_MAIN(ChokeWindowEnterTest)
#include "choke_window_enter_test.moc"
