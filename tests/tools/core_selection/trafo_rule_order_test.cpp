// Guards the order of Go's rules in the core selection as a user meets it in
// the program, over the shipped catalogue: a number beyond a double in a box
// that the rules reach after one that fails ("1e309" in the maximum power or
// the creepage distance with no minimum power typed) once hid that rule's
// message behind "Calculation error", by Go and by File Open of its file.
// Now each box is read when the rules reach it: the earlier rule's message,
// and the calculation error only where the rules reach the box.
#include "press_button.h"
#include "program_fixture.h"
#include "program_helpers.h"
#include "trafo_program.h"

#include "tools/core_selection/trafo_log_record.h"
#include "tools/core_selection/trafo_window.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <functional>
#include <tuple>

using namespace kelmora;
using namespace kelmora::coresel;
using test::child;
using test::Press;

namespace {

using coresel::test_support::Program;

const QString kCalculationError = QStringLiteral("Calculation error");
const QString kNoMinimumPower =
    QStringLiteral("Please enter a value for the minimum throughput power.");

/// The rule broken before the box, as the user breaks it.
using Typing = std::function<void(const Program&)>;

} // namespace

Q_DECLARE_METATYPE(Typing)

class TrafoRuleOrderTest : public QObject {
    Q_OBJECT

private slots:
    // Each row: a rule broken (or none), a later box holding a number beyond
    // a double, the converter type, and the message of Go, pressed by mouse
    // and by Alt+G, and of File Open of the file saved with those texts over
    // another design's list.
    void aNumberBeyondADoubleNeverHidesAnEarlierRule_data() {
        QTest::addColumn<Typing>("broken");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("type"); ///< 0 Flyback, 1 Forward, 2 Push-Pull
        QTest::addColumn<QString>("message");
        const auto typing = [](const char* name, const char* text) {
            return Typing([=](const Program& p) { p.type(name, QString::fromLatin1(text)); });
        };
        const Typing none = [](const Program&) {};
        const Typing noMinimum = typing("Power_text", "");
        const QString minimumZero =
            QStringLiteral("The minimum throughput power has to be greater than zero.");
        const QString noFrequency =
            QStringLiteral("Please enter a value for the converter operating frequency.");
        const QString duty =
            QStringLiteral("The Dutyfactor has to be greater than 0, and less than 0.5.");
        const QString noFill = QStringLiteral("Please enter a value for the copperfill factor.");
        const QList<std::tuple<const char*, Typing, const char*, int, QString>> rows = {
            {"no minimum", noMinimum, "maxpower_text", 1, kNoMinimumPower},
            {"no minimum", noMinimum, "creepage_text", 1, kNoMinimumPower},
            {"no minimum", noMinimum, "frequency_text", 2, kNoMinimumPower},
            {"no minimum", noMinimum, "duty_text", 1, kNoMinimumPower},
            {"no minimum", noMinimum, "Copperfill_text", 0, kNoMinimumPower},
            {"no minimum", noMinimum, "Airgap_text", 0, kNoMinimumPower},
            {"minimum 0", typing("Power_text", "0"), "maxpower_text", 0, minimumZero},
            {"no frequency", typing("frequency_text", ""), "creepage_text", 1, noFrequency},
            {"duty 0.6", typing("duty_text", "0.6"), "creepage_text", 2, duty},
            {"no fill", typing("Copperfill_text", ""), "Airgap_text", 0, noFill},
            {"reached", none, "maxpower_text", 1, kCalculationError},
            {"reached", none, "creepage_text", 0, kCalculationError},
            {"rise 0, reached", typing("temprise_text", "0"), "temperature_text", 1,
             kCalculationError},
        };
        for (const char* text : {"1e309", "-1e309"})
            for (const auto& [what, broken, box, type, message] : rows)
                QTest::addRow("%s, %s %s, type %d", what, box, text, type)
                    << broken << QString::fromLatin1(box) << QString::fromLatin1(text) << type
                    << message;
    }

    void aNumberBeyondADoubleNeverHidesAnEarlierRule() {
        QFETCH(Typing, broken);
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(int, type);
        QFETCH(QString, message);
        const QByteArray name = box.toLatin1();
        QByteArray saved;
        TrafoEntries entries;
        {
            Program p;
            p.typePassing();
            p.chooseType(type);
            broken(p);
            p.type(name.constData(), text);
            for (const Press how : {Press::Mouse, Press::Accelerator}) {
                const QStringList before = p.cells();
                p.f.services().messages.clear();
                p.pressGo(how);
                QCOMPARE(p.messages(), QStringList{message});
                // A rule's message leaves the headers and an empty row; the
                // calculation error leaves the grid as it was.
                if (message == kCalculationError)
                    QCOMPARE(p.cells(), before);
                else
                    QVERIFY(p.gridEmpty());
                QVERIFY(p.trafo->inputsChanged());
            }
            entries = p.trafo->currentEntries();
            saved = p.save("beyond.log");
            QCOMPARE(saved.size(), kTrafoLogRecordLength);
        }
        Program q;
        q.typePassing();
        q.pressGo();
        QVERIFY(q.trafo->grid().isResultRow(1));
        q.f.services().messages.clear();
        QVERIFY(q.open("beyond.log", saved));
        QCOMPARE(q.messages(), QStringList{message});
        QVERIFY(q.trafo->currentEntries() == entries);
        QVERIFY(q.gridEmpty());
        QCOMPARE(q.save("again.log"), saved);
    }
};

QTEST_MAIN(TrafoRuleOrderTest)
#include "trafo_rule_order_test.moc"
