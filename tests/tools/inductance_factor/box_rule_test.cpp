// Guards that both tool 0 windows take a number the same way typed into its
// box and stored in an entry file: turns are whole (a stored 2.5 opens as the
// 2 the box shows) and within 16 bits, Vrms, Idc, le and Ae never negative;
// a stored value its box refuses refuses the file, and one it takes opens to
// the boxes typing gives. Overflowing and absurd texts (1e309, -1e309, 1e300,
// 1e-320) in every box give the calculation error or the box's own message
// and leave the window as it was, and their stored values likewise.
#include "open_entry_file.h"
#include "recording_services.h"
#include "tools/inductance_factor/al_entry_records.h"
#include "tools/inductance_factor/standard_core_window.h"
#include "tools/inductance_factor/user_core_window.h"
#include "window_fixture.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>

using namespace kelmora;
using namespace kelmora::inductance_factor;

namespace {

const QString kRefused = QStringLiteral("Wrong log file or file corrupted");
const QString kCalculationError = QStringLiteral("Calculation error");

/// The window a row starts from.
enum class Start {
    Standard, ///< E cores, E100, MK25 (µi 2000), N 100, 1 V, 10 kHz
    Direct,   ///< user-defined: direct input, two core halves, le = Ae = 100 mm, height 20 mm
    Toroid,   ///< user-defined: the toroid 20/10/5 mm
    Rod,      ///< user-defined: the rod 10 x 100 mm
};

/// The record field that stores a box's value (in the design's unit).
struct Field {
    double ALStandardRecord::*standard = nullptr;
    double ALUserDefRecord::*user = nullptr;
    int dimension = -1;
    bool stored() const { return standard || user || dimension >= 0; }
};

void type(QLineEdit* b, const QString& text) {
    b->setFocus();
    b->selectAll();
    QTest::keyClick(b, Qt::Key_Delete);
    QTest::keyClicks(b, text);
}

void enter(QWidget& w, const char* name, const QString& text) {
    auto* b = w.findChild<QLineEdit*>(QString::fromLatin1(name));
    if (!b)
        qFatal("no box %s", name);
    type(b, text);
    QTest::keyClick(b, Qt::Key_Return);
}

/// A window of tool 0 prepared as a row starts.
class Prepared {
public:
    explicit Prepared(Start start) {
        if (start == Start::Standard) {
            auto w = std::make_unique<StandardCoreWindow>();
            standard_ = w.get();
            window_ = std::move(w);
        } else {
            auto w = std::make_unique<UserCoreWindow>();
            user_ = w.get();
            window_ = std::move(w);
        }
        window_->load();
        window_->show();
        QWidget& w = *window_;
        switch (start) {
        case Start::Standard:
            break;
        case Start::Direct: {
            auto* direct = w.findChild<QRadioButton*>("optInputtype_1");
            // On its round mark: the button takes clicks on its mark and caption only.
            QTest::mouseClick(direct, Qt::LeftButton, {}, QPoint(8, direct->height() / 2));
            if (!direct->isChecked())
                qFatal("direct input not chosen");
            auto* build = w.findChild<QComboBox*>("cboShapeType");
            build->setCurrentIndex(1);
            emit build->activated(1);
            enter(w, "txtWinHeightIn", "20");
            enter(w, "txtleIn", "100");
            enter(w, "txtAeIn", "100");
            break;
        }
        case Start::Toroid:
            enter(w, "txtDimensions_0", "20");
            enter(w, "txtDimensions_1", "10");
            enter(w, "txtDimensions_2", "5");
            break;
        case Start::Rod:
            w.findChild<QListWidget*>("lstShape")->setCurrentRow(2);
            enter(w, "txtDimensions_0", "10");
            enter(w, "txtDimensions_1", "100");
            break;
        }
    }

    QWidget& window() { return *window_; }
    QLineEdit* box(const char* name) {
        auto* b = window_->findChild<QLineEdit*>(QString::fromLatin1(name));
        if (!b)
            qFatal("no box %s", name);
        return b;
    }
    QByteArray recordBytes() const {
        return standard_ ? encodeALStandard(standard_->record()) : encodeALUserDef(user_->record());
    }
    /// The field's value in the window's record.
    double field(const Field& f) const {
        if (standard_)
            return standard_->record().*f.standard;
        const ALUserDefRecord r = user_->record();
        return f.dimension >= 0 ? r.dimensions[static_cast<std::size_t>(f.dimension)] : r.*f.user;
    }
    /// The window's record with the field set to `value`.
    QByteArray recordWith(const Field& f, double value) const {
        if (standard_) {
            ALStandardRecord r = standard_->record();
            r.*f.standard = value;
            return encodeALStandard(r);
        }
        ALUserDefRecord r = user_->record();
        if (f.dimension >= 0)
            r.dimensions[static_cast<std::size_t>(f.dimension)] = value;
        else
            r.*f.user = value;
        return encodeALUserDef(r);
    }
    bool open(const QString& path) {
        return test::openEntryFile(*static_cast<shell::ToolWindow*>(window_.get()), path);
    }
    /// Every value box's text, by name.
    QStringList boxes() const {
        QStringList shown;
        for (const QLineEdit* b : window_->findChildren<QLineEdit*>())
            shown << b->objectName() + "=" + b->text();
        return shown;
    }

private:
    std::unique_ptr<shell::ToolWindow> window_;
    StandardCoreWindow* standard_ = nullptr;
    UserCoreWindow* user_ = nullptr;
};

/// The catalogue and program folder of every row; each row has windows of its own.
std::unique_ptr<test::InductanceFactorFixture> gFixture;

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    f.write(bytes);
}

/// Types `text` into `box` of a window prepared as `start` and stores
/// `stored` in `field` of another one's file: the typed number gives
/// `messages` and is refused (`refused`: the window stays as it was) or
/// taken, showing `shown` in the box (unless null); the file is refused when
/// typing refuses, else it opens to the boxes typing gave, with
/// `openedMessages` (Open runs the whole calculation, which a typed value
/// whose own step fails does not reach).
void checkTypedAndStored(Start start, const char* box, const QString& text, const Field& field,
                         double stored, const QStringList& messages, bool refused,
                         const QString& shown, const QStringList& openedMessages) {
    const test::InductanceFactorFixture& fixture = *gFixture;
    test::ScopedRecordingServices services;
    Prepared typed(start);
    const QStringList before = typed.boxes();
    const QByteArray record = typed.recordBytes();
    services.messages.clear();
    type(typed.box(box), text);
    QTest::keyClick(typed.box(box), Qt::Key_Return);
    QCOMPARE(services.messages.texts(), messages);
    if (refused) {
        QCOMPARE(typed.boxes(), before);
        QCOMPARE(typed.recordBytes(), record);
    } else if (!shown.isNull()) {
        QCOMPARE(typed.box(box)->text(), shown);
    }
    if (!field.stored())
        return;

    Prepared opened(start);
    const QByteArray openedBefore = opened.recordBytes();
    const QStringList boxesBefore = opened.boxes();
    const QString path = fixture.path(QStringLiteral("stored.log"));
    writeFile(path, opened.recordWith(field, stored));
    services.messages.clear();
    const bool accepted = opened.open(path);
    if (refused) {
        QVERIFY(!accepted);
        QCOMPARE(services.messages.texts(), QStringList{kRefused});
        QCOMPARE(opened.recordBytes(), openedBefore);
        QCOMPARE(opened.boxes(), boxesBefore);
        return;
    }
    QVERIFY(accepted);
    QCOMPARE(services.messages.texts(), openedMessages);
    QCOMPARE(opened.boxes(), typed.boxes());
    QCOMPARE(opened.field(field), typed.field(field));
}

Field standardField(double ALStandardRecord::*f) {
    return {f, nullptr, -1};
}
Field userField(double ALUserDefRecord::*f) {
    return {nullptr, f, -1};
}

} // namespace

Q_DECLARE_METATYPE(Start)
Q_DECLARE_METATYPE(Field)

class BoxRuleTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { gFixture = std::make_unique<test::InductanceFactorFixture>(); }
    void cleanupTestCase() { gFixture.reset(); }

    void storedValuesOpenAsTheyAreTyped_data() {
        QTest::addColumn<Start>("start");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<Field>("field");
        QTest::addColumn<double>("stored");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("shown"); // the box after a number it takes

        const QString turns =
            QStringLiteral("Value should be greater than 0\rand smaller than 32768");
        const QString rodTurns =
            QStringLiteral("Value should be greater than 0\rand smaller than or equal to 32767");
        const QString notBelow0 = QStringLiteral("Value should be equal or greater than  0");
        const QString above0 = QStringLiteral("Value should be greater than  0");
        const QString above1 = QStringLiteral("Value should be greater than  1");
        const Field N = standardField(&ALStandardRecord::N);
        const Field userN = userField(&ALUserDefRecord::N);
        // A refusal gives the box's message; a number taken gives none but
        // what its calculation says.
        auto row = [](const char* name, Start start, const char* box, const char* typed,
                      Field field, double stored, const QString& refusal, const char* shown,
                      const QStringList& said = {}) {
            QTest::newRow(name) << start << QString::fromLatin1(box) << QString::fromLatin1(typed)
                                << field << stored
                                << (refusal.isEmpty() ? said : QStringList{refusal})
                                << !refusal.isEmpty() << QString::fromLatin1(shown);
        };
        row("N 2.5 is 2", Start::Standard, "txtN", "2.5", N, 2.5, "", "2");
        row("N 3.5 is 4", Start::Standard, "txtN", "3.5", N, 3.5, "", "4");
        row("N 0", Start::Standard, "txtN", "0", N, 0, "", "0", {kCalculationError});
        row("N 32767", Start::Standard, "txtN", "32767", N, 32767, "", "32767");
        row("N 32767.5 is 32768", Start::Standard, "txtN", "32767.5", N, 32767.5, turns, "");
        row("N 1e6", Start::Standard, "txtN", "1000000", N, 1e6, turns, "");
        row("N -3", Start::Standard, "txtN", "-3", N, -3, turns, "");
        row("Vrms -3", Start::Standard, "txtvrms", "-3", standardField(&ALStandardRecord::Vrms), -3,
            notBelow0, "");
        row("Vrms 0", Start::Standard, "txtvrms", "0", standardField(&ALStandardRecord::Vrms), 0,
            "", "0");
        row("Idc -0.5", Start::Standard, "txtIdc", "-0.5", standardField(&ALStandardRecord::Idc),
            -0.5, notBelow0, "");
        row("frequency 0", Start::Standard, "txtFreq", "0", standardField(&ALStandardRecord::freq),
            0, above0, "");
        row("frequency -10", Start::Standard, "txtFreq", "-10",
            standardField(&ALStandardRecord::freq), -10, above0, "");
        row("µi 1", Start::Standard, "txtMui", "1", standardField(&ALStandardRecord::mui), 1,
            above1, "");
        row("µi 1.5", Start::Standard, "txtMui", "1.5", standardField(&ALStandardRecord::mui), 1.5,
            "", "1.50");
        row("total gap -1 µm", Start::Standard, "txtGapTot", "-1",
            standardField(&ALStandardRecord::lg), -0.001, notBelow0, "");
        row("total gap 5 µm", Start::Standard, "txtGapTot", "5",
            standardField(&ALStandardRecord::lg), 0.005, "", "5");
        // Turns solved from L are whole too, and L is then the L of those
        // turns: AL = 1.256637·1953.205 = 2454.470 nH, so 100 µH needs
        // 6.38 turns, 6 give 36·AL = 88.36 µH; a rod of 10 x 100 mm with
        // its whole length wound (k = 0.925, µrod = 48.28, Arod = 78.54 mm²)
        // gives 0.035076 µH per turn², so 500 µH needs 119.39 turns, 119
        // give 496.7 µH. More turns than 16 bits is the calculation error.
        const Field none;
        row("L 100 µH", Start::Standard, "txtL", "100", none, 0, "", "88.4");
        row("L beyond the most turns", Start::Standard, "txtL", "100000000000", none, 0,
            kCalculationError, "");
        row("rod L 500 µH", Start::Rod, "txtLRod", "500", none, 0, "", "497");
        row("rod L beyond the most turns", Start::Rod, "txtLRod", "100000000000", none, 0,
            kCalculationError, "");
        row("user N 2.5 is 2", Start::Direct, "txtN", "2.5", userN, 2.5, "", "2");
        row("user N 1e6", Start::Direct, "txtN", "1000000", userN, 1e6, turns, "");
        row("user N -3", Start::Direct, "txtN", "-3", userN, -3, turns, "");
        row("user Vrms -3", Start::Direct, "txtvrms", "-3", userField(&ALUserDefRecord::Vrms), -3,
            notBelow0, "");
        row("user Idc -0.5", Start::Direct, "txtIdc", "-0.5", userField(&ALUserDefRecord::Idc),
            -0.5, notBelow0, "");
        row("user µi 0.5", Start::Direct, "txtMui", "0.5", userField(&ALUserDefRecord::mui), 0.5,
            above1, "");
        row("le -5", Start::Direct, "txtleIn", "-5", userField(&ALUserDefRecord::leIn), -5,
            notBelow0, "");
        row("Ae -5", Start::Direct, "txtAeIn", "-5", userField(&ALUserDefRecord::AeIn), -5,
            notBelow0, "");
        row("window height -1", Start::Direct, "txtWinHeightIn", "-1",
            userField(&ALUserDefRecord::windowHeightIn), -1, above0, "");
        row("rod N 2.5 is 2", Start::Rod, "txtNRod", "2.5", userField(&ALUserDefRecord::NRod), 2.5,
            "", "2");
        row("rod N 0", Start::Rod, "txtNRod", "0", userField(&ALUserDefRecord::NRod), 0, rodTurns,
            "");
        row("rod N 40000", Start::Rod, "txtNRod", "40000", userField(&ALUserDefRecord::NRod), 40000,
            rodTurns, "");
    }

    void storedValuesOpenAsTheyAreTyped() {
        QFETCH(Start, start);
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(Field, field);
        QFETCH(double, stored);
        QFETCH(QStringList, messages);
        QFETCH(bool, refused);
        QFETCH(QString, shown);
        checkTypedAndStored(start, box.toLatin1().constData(), typed, field, stored, messages,
                            refused, shown, messages);
    }

    void absurdNumbersInEveryBox_data() {
        QTest::addColumn<Start>("start");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<Field>("field");
        QTest::addColumn<double>("stored");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QStringList>("opened");

        struct Box {
            Start start;
            const char* name;
            Field field;
            double perUnit = 1; // the box's unit in the record's
        };
        const Field none;
        auto dimension = [](int i) { return Field{nullptr, nullptr, i}; };
        const Box boxes[] = {
            {Start::Standard, "txtMui", standardField(&ALStandardRecord::mui)},
            {Start::Standard, "txtAL", none},
            {Start::Standard, "txtGapTot", standardField(&ALStandardRecord::lg), 1000},
            {Start::Standard, "txtL", none},
            {Start::Standard, "txtN", standardField(&ALStandardRecord::N)},
            {Start::Standard, "txtvrms", standardField(&ALStandardRecord::Vrms)},
            {Start::Standard, "txtFreq", standardField(&ALStandardRecord::freq)},
            {Start::Standard, "txtBpeak", none},
            {Start::Standard, "txtIdc", standardField(&ALStandardRecord::Idc)},
            {Start::Standard, "txtHbias", none},
            {Start::Standard, "txtBbias", none},
            {Start::Direct, "txtMui", userField(&ALUserDefRecord::mui)},
            {Start::Direct, "txtAL", none},
            {Start::Direct, "txtGapTot", userField(&ALUserDefRecord::lg), 1000},
            {Start::Direct, "txtL", none},
            {Start::Direct, "txtN", userField(&ALUserDefRecord::N)},
            {Start::Direct, "txtvrms", userField(&ALUserDefRecord::Vrms)},
            {Start::Direct, "txtFreq", userField(&ALUserDefRecord::freq)},
            {Start::Direct, "txtBpeak", none},
            {Start::Direct, "txtIdc", userField(&ALUserDefRecord::Idc)},
            {Start::Direct, "txtHbias", none},
            {Start::Direct, "txtBbias", none},
            {Start::Direct, "txtleIn", userField(&ALUserDefRecord::leIn)},
            {Start::Direct, "txtAeIn", userField(&ALUserDefRecord::AeIn)},
            {Start::Direct, "txtWinHeightIn", userField(&ALUserDefRecord::windowHeightIn)},
            {Start::Toroid, "txtDimensions_0", dimension(0)},
            {Start::Toroid, "txtDimensions_1", dimension(1)},
            {Start::Toroid, "txtDimensions_2", dimension(2)},
            {Start::Rod, "txtlcoil", userField(&ALUserDefRecord::lcoil)},
            {Start::Rod, "txtLRod", none},
            {Start::Rod, "txtNRod", userField(&ALUserDefRecord::NRod)},
        };
        const double infinity = std::numeric_limits<double>::infinity();
        const QString turns =
            QStringLiteral("Value should be greater than 0\rand smaller than 32768");
        const QString rodTurns =
            QStringLiteral("Value should be greater than 0\rand smaller than or equal to 32767");
        // What the boxes do with 1e300 and 1e-320 where it is not the
        // calculation error: the box's refusal, or a number taken.
        struct Outcome {
            QStringList messages;
            bool refused = true;
            QStringList opened; ///< Open's messages for a number taken
        };
        auto refusal = [](const QString& message) { return Outcome{{message}, true, {}}; };
        auto outcome = [&](const Box& b, bool huge) -> Outcome {
            const QString name = QString::fromLatin1(b.name);
            if (huge) {
                if (name == "txtN")
                    return refusal(turns);
                if (name == "txtNRod")
                    return refusal(rodTurns);
                if (name == "txtlcoil") // the rod is 100 mm long
                    return refusal(QStringLiteral(
                        "Value should be greater than 0\rand smaller than or equal to 100"));
                return refusal(kCalculationError);
            }
            if (name == "txtMui")
                return refusal(QStringLiteral("Value should be greater than  1"));
            if (name == "txtNRod")
                return refusal(rodTurns);
            if (name == "txtN") // 0 turns: the flux cannot be computed
                return b.start == Start::Standard
                           ? Outcome{{kCalculationError}, false, {kCalculationError}}
                           : Outcome{{}, false, {kCalculationError}};
            // Below a double's digits: the gap is raised to the parasitic
            // one, and Bbias reads 0.
            if (name == "txtGapTot" || name == "txtBbias")
                return {{}, false, {}};
            return refusal(kCalculationError);
        };
        for (const Box& b : boxes) {
            const QString where = b.start == Start::Standard ? "standard " : "user ";
            for (const char* text : {"1e309", "-1e309"}) {
                const double stored = text[0] == '-' ? -infinity : infinity;
                QTest::newRow(qPrintable(where + b.name + " " + text))
                    << b.start << QString::fromLatin1(b.name) << QString::fromLatin1(text)
                    << b.field << stored << QStringList{kCalculationError} << true << QStringList();
            }
            for (const bool huge : {true, false}) {
                const Outcome o = outcome(b, huge);
                const char* text = huge ? "1e300" : "1e-320";
                QTest::newRow(qPrintable(where + b.name + " " + text))
                    << b.start << QString::fromLatin1(b.name) << QString::fromLatin1(text)
                    << b.field << (huge ? 1e300 : 1e-320) / b.perUnit << o.messages << o.refused
                    << o.opened;
            }
        }
    }

    void absurdNumbersInEveryBox() {
        QFETCH(Start, start);
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(Field, field);
        QFETCH(double, stored);
        QFETCH(QStringList, messages);
        QFETCH(bool, refused);
        QFETCH(QStringList, opened);
        checkTypedAndStored(start, box.toLatin1().constData(), typed, field, stored, messages,
                            refused, QString(), opened);
    }
};

QTEST_MAIN(BoxRuleTest)
#include "box_rule_test.moc"
