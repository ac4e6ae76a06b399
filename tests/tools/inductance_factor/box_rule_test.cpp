// Guards that both tool 0 windows take a number the same way typed into its
// box and stored in an entry file: a stored value opens to the boxes and the
// record typing gives, or as it stands where a solve writes it (turns solved
// from an inductance are fractional; Vrms and Idc solved from the flux and
// the bias take the sign of the turns); a stored value neither typing nor a
// solve gives refuses the file. Turns are real, shown whole within 16 bits,
// negative ones too; le and Ae of the direct input take any number.
// Overflowing and absurd texts (1e309, -1e309, 1e300, 1.5e308, the largest
// double, 1e-320, the smallest subnormal) in every box give the box's own
// message, the calculation's, or the numeric error only where a quantity
// passes the largest double; a value too long for its box shows in E
// notation, and its file opens again to the same boxes and bytes.
#include "common/numbers/leading_number.h"
#include "common/numbers/number_text.h"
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

#include <array>
#include <cmath>
#include <iterator>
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

/// What Open makes of a stored value.
enum class Stored {
    AsTyped, ///< opens to the boxes and the record typing the number gave
    Refused, ///< refused, the window as it was
    AsKept,  ///< opens with the value as it stands (a solve writes such values)
    /// opens to the boxes and the record of typing the number and then Go:
    /// a box whose value is stored without a calculation
    AsTypedThenGo,
};

/// What a number does typed into its box and stored in its field.
struct Outcome {
    QStringList messages; ///< typing it says these
    bool refused = false; ///< typing it leaves the window as it was
    Stored stored = Stored::AsTyped;
    QStringList openedMessages; ///< Open of a file that holds it says these
};

Outcome taken(const QStringList& said = {}) {
    return {said, false, Stored::AsTyped, said};
}
Outcome refusedBy(const QString& message) {
    return {{message}, true, Stored::Refused, {kRefused}};
}

/// Types `text` into `box` of a window prepared as `start` and stores
/// `stored` in `field` of another one's file, expecting `o`; a number typing
/// takes shows `shown` in its box (unless null).
void checkTypedAndStored(Start start, const char* box, const QString& text, const Field& field,
                         double stored, const Outcome& o, const QString& shown) {
    const test::InductanceFactorFixture& fixture = *gFixture;
    test::ScopedRecordingServices services;
    Prepared typed(start);
    const QStringList before = typed.boxes();
    const QByteArray record = typed.recordBytes();
    services.messages.clear();
    type(typed.box(box), text);
    QTest::keyClick(typed.box(box), Qt::Key_Return);
    QCOMPARE(services.messages.texts(), o.messages);
    if (o.refused) {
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
    QCOMPARE(services.messages.texts(), o.openedMessages);
    if (o.stored == Stored::Refused) {
        QVERIFY(!accepted);
        QCOMPARE(opened.recordBytes(), openedBefore);
        QCOMPARE(opened.boxes(), boxesBefore);
        return;
    }
    QVERIFY(accepted);
    if (o.stored == Stored::AsTypedThenGo) {
        QTest::mouseClick(typed.window().findChild<QPushButton*>("cmdGo"), Qt::LeftButton);
        QCOMPARE(opened.boxes(), typed.boxes());
        QCOMPARE(opened.recordBytes(), typed.recordBytes());
        return;
    }
    if (o.stored == Stored::AsTyped) {
        QCOMPARE(opened.boxes(), typed.boxes());
        QCOMPARE(opened.recordBytes(), typed.recordBytes());
        return;
    }
    // Kept as it stands, and so again after the file the window writes now.
    QCOMPARE(opened.field(field), stored);
    const QString again = fixture.path(QStringLiteral("again.log"));
    writeFile(again, opened.recordBytes());
    Prepared reopened(start);
    services.messages.clear();
    QVERIFY(reopened.open(again));
    QCOMPARE(services.messages.texts(), o.openedMessages);
    QCOMPARE(reopened.boxes(), opened.boxes());
    QCOMPARE(reopened.recordBytes(), opened.recordBytes());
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
Q_DECLARE_METATYPE(Outcome)

namespace {

// The test class stands in the anonymous namespace with the helpers it holds:
// gcc warns (-Wsubobject-linkage) of a class outside it with members of their
// types wherever the file is compiled as part of another, as in a unity build.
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
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<QString>("shown"); // the box after a number it takes

        const QString turns =
            QStringLiteral("Value should be greater than -32768\rand smaller than 32768");
        const QString rodTurns =
            QStringLiteral("Value should be greater than 0\rand smaller than or equal to 32767");
        const QString notBelow0 = QStringLiteral("Value should be equal or greater than  0");
        const QString above0 = QStringLiteral("Value should be greater than  0");
        const QString above1 = QStringLiteral("Value should be greater than  1");
        // Refused typed, and taken stored as it stands: what a solve writes.
        const Outcome solvedOnly = [](const QString& refusal) {
            return Outcome{{refusal}, true, Stored::AsKept, {}};
        }(notBelow0);
        const Field N = standardField(&ALStandardRecord::N);
        const Field userN = userField(&ALUserDefRecord::N);
        const Field rodN = userField(&ALUserDefRecord::NRod);
        const Field none;
        auto row = [](const char* name, Start start, const char* box, const char* typed,
                      Field field, double stored, const Outcome& o, const char* shown) {
            QTest::newRow(name) << start << QString::fromLatin1(box) << QString::fromLatin1(typed)
                                << field << stored << o << QString::fromLatin1(shown);
        };
        // The standard window takes typed turns as they stand and shows them
        // whole, halves to even; any count the box shows, negative ones too.
        row("N 2.5 is used as typed", Start::Standard, "txtN", "2.5", N, 2.5, taken(), "2");
        row("N 3.5 is used as typed", Start::Standard, "txtN", "3.5", N, 3.5, taken(), "4");
        row("N 0", Start::Standard, "txtN", "0", N, 0, taken({kCalculationError}), "0");
        row("N 32767", Start::Standard, "txtN", "32767", N, 32767, taken(), "32767");
        row("N 32767.5 shows 32768", Start::Standard, "txtN", "32767.5", N, 32767.5,
            refusedBy(turns), "");
        row("N -32768.5 shows -32768", Start::Standard, "txtN", "-32768.5", N, -32768.5, taken(),
            "-32768");
        row("N 1e6", Start::Standard, "txtN", "1000000", N, 1e6, refusedBy(turns), "");
        row("N -3", Start::Standard, "txtN", "-3", N, -3, taken(), "-3");
        row("Vrms -3", Start::Standard, "txtvrms", "-3", standardField(&ALStandardRecord::Vrms), -3,
            solvedOnly, "");
        row("Vrms 0", Start::Standard, "txtvrms", "0", standardField(&ALStandardRecord::Vrms), 0,
            taken(), "0");
        row("Idc -0.5", Start::Standard, "txtIdc", "-0.5", standardField(&ALStandardRecord::Idc),
            -0.5, solvedOnly, "");
        row("frequency 0", Start::Standard, "txtFreq", "0", standardField(&ALStandardRecord::freq),
            0, refusedBy(above0), "");
        row("frequency -10", Start::Standard, "txtFreq", "-10",
            standardField(&ALStandardRecord::freq), -10, refusedBy(above0), "");
        row("µi 1", Start::Standard, "txtMui", "1", standardField(&ALStandardRecord::mui), 1,
            refusedBy(above1), "");
        row("µi 1.5", Start::Standard, "txtMui", "1.5", standardField(&ALStandardRecord::mui), 1.5,
            taken(), "1.50");
        row("total gap -1 µm", Start::Standard, "txtGapTot", "-1",
            standardField(&ALStandardRecord::lg), -0.001, refusedBy(notBelow0), "");
        row("total gap 5 µm", Start::Standard, "txtGapTot", "5",
            standardField(&ALStandardRecord::lg), 0.005, taken(), "5");
        // L stays as typed; the turns solved from it are the root itself. More
        // turns than 16 bits show is the calculation error.
        row("L 100 µH", Start::Standard, "txtL", "100", none, 0, taken(), "100");
        row("L beyond the most turns", Start::Standard, "txtL", "100000000000", none, 0,
            refusedBy(kCalculationError), "");
        row("rod L 500 µH", Start::Rod, "txtLRod", "500", none, 0, taken(), "500");
        row("rod L beyond the most turns", Start::Rod, "txtLRod", "100000000000", none, 0,
            refusedBy(kCalculationError), "");
        // The user-defined window rounds typed turns; a stored count is taken
        // as it stands, as the turns solved from an inductance are.
        row("user N 2.5 is 2 typed, 2.5 stored", Start::Direct, "txtN", "2.5", userN, 2.5,
            Outcome{{}, false, Stored::AsKept, {}}, "2");
        row("user N 1e6", Start::Direct, "txtN", "1000000", userN, 1e6, refusedBy(turns), "");
        row("user N -3", Start::Direct, "txtN", "-3", userN, -3, taken(), "-3");
        row("user Vrms -3", Start::Direct, "txtvrms", "-3", userField(&ALUserDefRecord::Vrms), -3,
            solvedOnly, "");
        row("user Idc -0.5", Start::Direct, "txtIdc", "-0.5", userField(&ALUserDefRecord::Idc),
            -0.5, solvedOnly, "");
        row("user µi 0.5", Start::Direct, "txtMui", "0.5", userField(&ALUserDefRecord::mui), 0.5,
            refusedBy(above1), "");
        // Any le and Ae; the fringing factor of a gapped core needs Ae > 0.
        row("le -5", Start::Direct, "txtleIn", "-5", userField(&ALUserDefRecord::leIn), -5, taken(),
            "-5.00");
        row("Ae -5", Start::Direct, "txtAeIn", "-5", userField(&ALUserDefRecord::AeIn), -5,
            taken({kCalculationError}), "-5.00");
        row("window height -1", Start::Direct, "txtWinHeightIn", "-1",
            userField(&ALUserDefRecord::windowHeightIn), -1, refusedBy(above0), "");
        row("rod N 2.5 is 2 typed, 2.5 stored", Start::Rod, "txtNRod", "2.5", rodN, 2.5,
            Outcome{{}, false, Stored::AsKept, {}}, "2");
        row("rod N 0.3: none typed, solved stored", Start::Rod, "txtNRod", "0.3", rodN, 0.3,
            Outcome{{rodTurns}, true, Stored::AsKept, {}}, "");
        row("rod N 0", Start::Rod, "txtNRod", "0", rodN, 0, refusedBy(rodTurns), "");
        row("rod N 40000", Start::Rod, "txtNRod", "40000", rodN, 40000, refusedBy(rodTurns), "");
    }

    void storedValuesOpenAsTheyAreTyped() {
        QFETCH(Start, start);
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(Field, field);
        QFETCH(double, stored);
        QFETCH(Outcome, outcome);
        QFETCH(QString, shown);
        checkTypedAndStored(start, box.toLatin1().constData(), typed, field, stored, outcome,
                            shown);
    }

    void absurdNumbersInEveryBox_data() {
        QTest::addColumn<Start>("start");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<Field>("field");
        QTest::addColumn<double>("stored");
        QTest::addColumn<Outcome>("outcome");

        const Outcome T = taken();
        const Outcome overflow = refusedBy(kCalculationError);
        const Outcome turns = refusedBy(
            QStringLiteral("Value should be greater than -32768\rand smaller than 32768"));
        const QString rodTurnsText =
            QStringLiteral("Value should be greater than 0\rand smaller than or equal to 32767");
        const Outcome rodTurns = refusedBy(rodTurnsText);
        const Outcome above1 = refusedBy(QStringLiteral("Value should be greater than  1"));
        auto impossible = [](const char* mui) {
            return taken({QString::fromUtf8("µe > µi = %1\rimpossible ! ").arg(mui)});
        };
        const Outcome afterGo{{}, false, Stored::AsTypedThenGo, {}};
        const Outcome afterGo_said{{}, false, Stored::AsTypedThenGo, {kCalculationError}};
        // The toroid's inner diameter of 10 mm is then no longer below A.
        auto belowB = [](double A) {
            return taken({QString::fromStdString(
                "Dimension B should be greater than 0\rand smaller than " + GeneralNumber(A))});
        };
        const Outcome dimensionB =
            taken({QStringLiteral("Dimension B should be greater than 0\rand smaller than 20")});
        // The values of every row, in the order of a box's outcomes.
        const char* const texts[] = {"1e300", "1.5e308", "1.7976931348623157e308", "1e-320",
                                     "4.9406564584124654e-324"};
        struct Box {
            Start start;
            const char* name;
            Field field;
            std::array<Outcome, 5> outcomes;
            double perUnit = 1; // the box's unit in the record's
        };
        const Field none;
        auto dimension = [](int i) { return Field{nullptr, nullptr, i}; };
        // Standard: E100 (le = Ae = 100 mm, µi 2000), N 100, 1 V, 10 kHz.
        // Direct input: two halves, le = Ae = 100 mm, height 20 mm, µi 2300.
        // A number is the numeric error only where a quantity passes the
        // largest double: 1e6·Vrms in Bpeak, N·4.44288·f·Ae as the divisor of
        // Bpeak (or its quotient for a tiny frequency or N), Idc·N in Hbias,
        // N·4.44288·f·Bpeak·Ae in Vrms, 1000·L µH in nH or the turns it
        // needs past 16 bits, the volume Ae·le, the area of a toroid as high
        // as 1.5e308 mm or the core factor of a tiny one.
        const Box boxes[] = {
            {Start::Standard,
             "txtMui",
             standardField(&ALStandardRecord::mui),
             {T, T, T, above1, above1}},
            {Start::Standard,
             "txtAL",
             none,
             {impossible("2000"), impossible("2000"), impossible("2000"), T, T}},
            {Start::Standard,
             "txtGapTot",
             standardField(&ALStandardRecord::lg),
             {T, T, T, T, T},
             1000},
            {Start::Standard, "txtL", none, {overflow, overflow, overflow, T, T}},
            {Start::Standard,
             "txtN",
             standardField(&ALStandardRecord::N),
             {turns, turns, turns, overflow, overflow}},
            {Start::Standard,
             "txtvrms",
             standardField(&ALStandardRecord::Vrms),
             {T, overflow, overflow, T, T}},
            {Start::Standard,
             "txtFreq",
             standardField(&ALStandardRecord::freq),
             {T, overflow, overflow, overflow, overflow}},
            {Start::Standard, "txtBpeak", none, {T, overflow, overflow, T, T}},
            {Start::Standard,
             "txtIdc",
             standardField(&ALStandardRecord::Idc),
             {T, overflow, overflow, T, T}},
            {Start::Standard, "txtHbias", none, {T, T, T, T, T}},
            {Start::Standard, "txtBbias", none, {T, T, T, T, T}},
            {Start::Direct, "txtMui", userField(&ALUserDefRecord::mui), {T, T, T, above1, above1}},
            {Start::Direct,
             "txtAL",
             none,
             {impossible("2300"), impossible("2300"), impossible("2300"), T, T}},
            {Start::Direct, "txtGapTot", userField(&ALUserDefRecord::lg), {T, T, T, T, T}, 1000},
            {Start::Direct, "txtL", none, {overflow, overflow, overflow, T, T}},
            // A tiny count is 0 typed here (no flux, said by no message); stored
            // as it stands its flux overflows.
            {Start::Direct,
             "txtN",
             userField(&ALUserDefRecord::N),
             {turns, turns, turns, Outcome{{}, false, Stored::Refused, {kRefused}},
              Outcome{{}, false, Stored::Refused, {kRefused}}}},
            {Start::Direct,
             "txtvrms",
             userField(&ALUserDefRecord::Vrms),
             {T, overflow, overflow, T, T}},
            {Start::Direct,
             "txtFreq",
             userField(&ALUserDefRecord::freq),
             {T, overflow, overflow, overflow, overflow}},
            {Start::Direct, "txtBpeak", none, {T, overflow, overflow, T, T}},
            {Start::Direct,
             "txtIdc",
             userField(&ALUserDefRecord::Idc),
             {T, overflow, overflow, T, T}},
            {Start::Direct, "txtHbias", none, {T, T, T, T, T}},
            {Start::Direct, "txtBbias", none, {T, T, T, T, T}},
            // AL = 1e6·µ0·µe/C1 overflows with C1 = 1e-320/100; the smallest
            // subnormal's C1 is 0, which the calculation says.
            {Start::Direct,
             "txtleIn",
             userField(&ALUserDefRecord::leIn),
             {T, overflow, overflow, overflow, taken({kCalculationError})}},
            {Start::Direct,
             "txtAeIn",
             userField(&ALUserDefRecord::AeIn),
             {T, overflow, overflow, overflow, overflow}},
            // Stored without a calculation, which Open runs; twice a height
            // past the largest double leaves no fringing factor.
            {Start::Direct,
             "txtWinHeightIn",
             userField(&ALUserDefRecord::windowHeightIn),
             {afterGo, afterGo_said, afterGo_said, afterGo, afterGo}},
            {Start::Toroid,
             "txtDimensions_0",
             dimension(0),
             {T, T, T, belowB(1e-320), belowB(4.9406564584124654e-324)}},
            {Start::Toroid,
             "txtDimensions_1",
             dimension(1),
             {dimensionB, dimensionB, dimensionB, overflow, overflow}},
            {Start::Toroid,
             "txtDimensions_2",
             dimension(2),
             {T, overflow, overflow, overflow, overflow}},
            {Start::Rod,
             "txtlcoil",
             userField(&ALUserDefRecord::lcoil),
             {refusedBy(QStringLiteral(
                  "Value should be greater than 0\rand smaller than or equal to 100")),
              refusedBy(QStringLiteral(
                  "Value should be greater than 0\rand smaller than or equal to 100")),
              refusedBy(QStringLiteral(
                  "Value should be greater than 0\rand smaller than or equal to 100")),
              // Solves the turns for the rod's L, which the other file keeps.
              Outcome{{}, false, Stored::AsKept, {}}, Outcome{{}, false, Stored::AsKept, {}}}},
            {Start::Rod, "txtLRod", none, {overflow, overflow, overflow, T, T}},
            // A fraction of a turn is none typed, and what a solve gives stored.
            {Start::Rod,
             "txtNRod",
             userField(&ALUserDefRecord::NRod),
             {rodTurns, rodTurns, rodTurns, Outcome{{rodTurnsText}, true, Stored::AsKept, {}},
              Outcome{{rodTurnsText}, true, Stored::AsKept, {}}}},
        };
        const double infinity = std::numeric_limits<double>::infinity();
        for (const Box& b : boxes) {
            const QString where = b.start == Start::Standard ? "standard " : "user ";
            for (const char* text : {"1e309", "-1e309"}) {
                const double stored = text[0] == '-' ? -infinity : infinity;
                QTest::newRow(qPrintable(where + b.name + " " + text))
                    << b.start << QString::fromLatin1(b.name) << QString::fromLatin1(text)
                    << b.field << stored << overflow;
            }
            for (std::size_t i = 0; i < std::size(texts); ++i)
                QTest::newRow(qPrintable(where + b.name + " " + texts[i]))
                    << b.start << QString::fromLatin1(b.name) << QString::fromLatin1(texts[i])
                    << b.field << Val(texts[i]) / b.perUnit << b.outcomes[i];
        }
    }

    void absurdNumbersInEveryBox() {
        QFETCH(Start, start);
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(Field, field);
        QFETCH(double, stored);
        QFETCH(Outcome, outcome);
        checkTypedAndStored(start, box.toLatin1().constData(), typed, field, stored, outcome,
                            QString());
    }
};

} // namespace

QTEST_MAIN(BoxRuleTest)
#include "box_rule_test.moc"
