// Guards that Enter in a box of either inductance factor window that the user
// has not changed since the window wrote it keeps the value the design holds,
// bit for bit, where the box shows it rounded (1.23456 V shows "1.23", an L
// of 1234.56 nH "1.23" µH, a gap of 0.123456 mm "123" µm, 10.4 turns "10"):
// the Enter key pressed in the box, again after leaving it by Tab, after Go,
// and in a window that opened the saved file, leaves the design and the file
// with the value typed; so too for a value worked out (Idc shown again after
// a calculation error, turns solved from L, a flux shown as "Satur."); the
// check of that Enter still runs, on the value held, with its message and
// focus; Enter in an untouched turns box makes the turns held whole where
// the handler makes turns whole (the user-defined window, the rod), and keeps
// the root in the standard window; and the text a box shows, typed or pasted
// over itself, is a number typed, which Enter, Tab and a click away take.
#include "common/numbers/leading_number.h"
#include "exact_double.h"
#include "open_entry_file.h"
#include "paste_text.h"
#include "recording_services.h"
#include "tools/inductance_factor/al_entry_records.h"
#include "tools/inductance_factor/standard_core_window.h"
#include "tools/inductance_factor/user_core_window.h"
#include "window_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <type_traits>

namespace window_enter_test {

using namespace kelmora;
using namespace kelmora::inductance_factor;
using kelmora::test::exactly;

QLineEdit* box(QWidget& w, const char* name) {
    auto* b = w.findChild<QLineEdit*>(QString::fromLatin1(name));
    if (!b)
        qFatal("no box %s", name);
    return b;
}

void enter(QWidget& w, const char* name, const QString& typed) {
    QLineEdit* b = box(w, name);
    b->setFocus();
    b->selectAll();
    QTest::keyClicks(b, typed);
    QTest::keyClick(b, Qt::Key_Return);
}

/// The Enter key in the box, without typing.
void enterUnchanged(QWidget& w, const char* name) {
    QLineEdit* b = box(w, name);
    b->setFocus();
    QTest::keyClick(b, Qt::Key_Return);
}

/// How a box typed in is left.
enum class Leave { Enter, Tab, Click };

/// Enter in the box, Tab out of it, or a click into the Idc box (the Vrms
/// box when it is that one).
void leaveBox(QWidget& w, QLineEdit* b, Leave how) {
    switch (how) {
    case Leave::Enter:
        QTest::keyClick(b, Qt::Key_Return);
        return;
    case Leave::Tab:
        QTest::keyClick(b, Qt::Key_Tab);
        break;
    case Leave::Click: {
        QLineEdit* other = box(w, b->objectName() == "txtIdc" ? "txtvrms" : "txtIdc");
        QTest::mouseClick(other, Qt::LeftButton);
        break;
    }
    }
    QVERIFY(QApplication::focusWidget() != b);
}

/// Types `typed` over the box's text and leaves the box `how`.
void typeAndLeave(QWidget& w, const char* name, const QString& typed, Leave how) {
    QLineEdit* b = box(w, name);
    b->setFocus();
    b->selectAll();
    QTest::keyClicks(b, typed);
    leaveBox(w, b, how);
}

void clickGo(QWidget& w) {
    QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("cmdGo")), Qt::LeftButton);
}

void show(QWidget& w) {
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
}

/// How a user-defined-core row sets up its window.
enum class Core {
    EPair,  ///< an E core pair of 40/10/20/15/12/12 mm, gapped
    Direct, ///< direct input of two core halves: le = Ae = 100, height 20
    Rod,    ///< a rod of 10 x 100 mm, wound over 50 mm
};

/// Direct input of two core halves, before any of its values is typed.
void chooseDirectInput(UserCoreWindow& w) {
    auto* direct = w.findChild<QRadioButton*>(QStringLiteral("optInputtype_1"));
    // On its round mark: the button takes clicks on its mark and caption only.
    QTest::mouseClick(direct, Qt::LeftButton, {}, QPoint(8, direct->height() / 2));
    auto* build = w.findChild<QComboBox*>(QStringLiteral("cboShapeType"));
    build->setCurrentIndex(1);
    emit build->activated(1);
}

void prepare(UserCoreWindow& w, Core core) {
    auto* shapes = w.findChild<QListWidget*>(QStringLiteral("lstShape"));
    switch (core) {
    case Core::EPair: {
        shapes->setCurrentItem(shapes->findItems(QStringLiteral("E pair"), Qt::MatchExactly)[0]);
        const char* const dims[] = {"40", "10", "20", "15", "12", "12"};
        for (int i = 0; i < 6; ++i)
            enter(w, qPrintable(QStringLiteral("txtDimensions_%1").arg(i)), dims[i]);
        break;
    }
    case Core::Direct: {
        chooseDirectInput(w);
        enter(w, "txtWinHeightIn", "20");
        enter(w, "txtleIn", "100");
        enter(w, "txtAeIn", "100");
        break;
    }
    case Core::Rod:
        shapes->setCurrentItem(shapes->findItems(QStringLiteral("Rod"), Qt::MatchExactly)[0]);
        enter(w, "txtDimensions_0", "10");
        enter(w, "txtDimensions_1", "100");
        enter(w, "txtlcoil", "50");
        break;
    }
}

/// Both windows shown, the user-defined one on the E core pair.
struct BothWindows {
    StandardCoreWindow standard;
    UserCoreWindow user;
    BothWindows() {
        standard.load();
        show(standard);
        user.load();
        show(user);
        prepare(user, Core::EPair);
    }
};

/// Where a window keeps the value of a row's box.
template <class Window, class Record> struct Kept {
    std::function<double(const Window&)> held; ///< in the design's unit
    double Record::*field = nullptr;           ///< where the entry file keeps it, if it does
};

using StandardKept = Kept<StandardCoreWindow, ALStandardRecord>;
using UserKept = Kept<UserCoreWindow, ALUserDefRecord>;

StandardKept standardKept(double ALCoreData::*q, double ALStandardRecord::*field = nullptr) {
    return {[q](const StandardCoreWindow& w) { return w.core().*q; }, field};
}

UserKept userKept(double ALCoreData::*q, double ALUserDefRecord::*field = nullptr) {
    return {[q](const UserCoreWindow& w) { return w.core().*q; }, field};
}

/// The value the file the window saves holds for a row's box.
template <class Window, class Record>
QString saved(Window& w, const Kept<Window, Record>& kept, const QString& path) {
    QFile::remove(path);
    w.save(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("not saved");
    const QByteArray bytes = file.readAll();
    if constexpr (std::is_same_v<Record, ALStandardRecord>)
        return exactly(decodeALStandard(bytes).*kept.field);
    else
        return exactly(decodeALUserDef(bytes).*kept.field);
}

/// Types `typed` into the box and presses Enter in it again and again
/// without typing, with Tab, Go and Open between: the box shows `shows`
/// throughout, nothing is said, and the design keeps `value` (in its unit)
/// bit for bit, as does each file saved; or, for a quantity the chain works
/// out again from what the typed value solved (`within` above 0), to that
/// relative difference of it.
template <class Window, class Record>
void checkEnterKeeps(const std::function<void(Window&)>& prepareWindow, const char* name,
                     const QString& typed, const QString& shows, double value, double within,
                     const Kept<Window, Record>& kept) {
    test::InductanceFactorFixture fixture;
    test::ScopedRecordingServices services;
    // "" when the window holds the value.
    const auto keeps = [&](const Window& w) {
        const double v = kept.held(w);
        if (within == 0)
            return exactly(v) == exactly(value) ? QString() : exactly(v);
        return std::abs(v - value) <= within * std::abs(value) ? QString() : exactly(v);
    };
    Window w;
    w.load();
    show(w);
    prepareWindow(w);
    services.messages.clear();
    enter(w, name, typed);
    QCOMPARE(services.messages.texts(), QStringList());
    QCOMPARE(box(w, name)->text(), shows);
    QCOMPARE(keeps(w), QString());
    // Enter in the box showing the rounded text, then again after leaving
    // it by Tab: the check passes and the value stays.
    for (int again = 0; again < 2; ++again) {
        enterUnchanged(w, name);
        QCOMPARE(services.messages.texts(), QStringList());
        QCOMPARE(box(w, name)->text(), shows);
        QCOMPARE(keeps(w), QString());
        QTest::keyClick(box(w, name), Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != box(w, name));
    }
    // Go shows the boxes again.
    clickGo(w);
    QCOMPARE(services.messages.texts(), QStringList());
    QCOMPARE(box(w, name)->text(), shows);
    enterUnchanged(w, name);
    QCOMPARE(services.messages.texts(), QStringList());
    QCOMPARE(keeps(w), QString());
    if (!kept.field)
        return;
    QCOMPARE(saved(w, kept, fixture.path("entered.log")), exactly(value));
    // Opened in another window, the box shows the same, and Enter in it
    // keeps the value the file holds, without a message.
    Window other;
    other.load();
    show(other);
    services.messages.clear(); // the user-defined window's missing picture
    QVERIFY(test::openEntryFile(other, fixture.path("entered.log")));
    QCOMPARE(services.messages.texts(), QStringList());
    QCOMPARE(box(other, name)->text(), shows);
    enterUnchanged(other, name);
    QCOMPARE(services.messages.texts(), QStringList());
    QCOMPARE(keeps(other), QString());
    QCOMPARE(saved(other, kept, fixture.path("opened.log")), exactly(value));
}

/// The record of the file the window saves.
ALStandardRecord savedRecord(StandardCoreWindow& w, const QString& path) {
    QFile::remove(path);
    w.save(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("not saved: %s", qPrintable(path));
    return decodeALStandard(file.readAll());
}

ALUserDefRecord savedRecord(UserCoreWindow& w, const QString& path) {
    QFile::remove(path);
    w.save(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("not saved: %s", qPrintable(path));
    return decodeALUserDef(file.readAll());
}

struct StandardRow {
    const char* box;
    const char* typed;
    const char* shows;
    double value;
    double within;
    StandardKept kept;
};

struct UserRow {
    Core core;
    const char* box;
    const char* typed;
    const char* shows;
    double value;
    double within;
    UserKept kept;
};

/// The relative difference of a value the chain works out again from what
/// the typed one solved.
constexpr double kSolved = 1e-12;
/// The same for an AL worked out again from the gap its solve finds: each
/// solve, Enter in the unchanged box too, stops within 0.001 of the µe it
/// seeks, which moves AL by up to about 1e-5 of itself each time (rounded
/// to what the box shows, 123.456 nH would be 3.7e-3 of itself away).
constexpr double kGapSolved = 1e-4;

const QList<StandardRow>& standardRows() {
    using R = ALStandardRecord;
    static const QList<StandardRow> rows = {
        {"txtvrms", "1.23456", "1.23", 1.23456, 0, standardKept(&ALCoreData::Vrms, &R::Vrms)},
        {"txtFreq", "12.3456", "12.3", 12.3456, 0, standardKept(&ALCoreData::freq, &R::freq)},
        // µH in the box, nH in the design; N is worked out again from it.
        {"txtL", "1.23456", "1.23", 1000 * 1.23456, kSolved, standardKept(&ALCoreData::L)},
        {"txtN", "10.4", "10", 10.4, 0, standardKept(&ALCoreData::N, &R::N)},
        {"txtMui", "2345.6", "2346", 2345.6, 0, standardKept(&ALCoreData::mui, &R::mui)},
        {"txtIdc", "0.123456", "0.123", 0.123456, 0, standardKept(&ALCoreData::Idc, &R::Idc)},
        {"txtHbias", "12.3456", "12.3", 12.3456, kSolved, standardKept(&ALCoreData::Hbias)},
        {"txtBpeak", "12.3456", "12.3", 12.3456, kSolved, standardKept(&ALCoreData::Bpeak)},
        // mT in the box, T in the design.
        {"txtBbias", "12.3456", "12.3", 12.3456 / 1000, kSolved, standardKept(&ALCoreData::Bbias)},
        {"txtAL", "123.456", "123", 123.456, kGapSolved, standardKept(&ALCoreData::AL)},
        // µm in the box, mm in the design.
        {"txtGapTot", "123.456", "123", 123.456 / 1000, 0, standardKept(&ALCoreData::lg, &R::lg)},
        // Above 400 mT the flux shows "Satur.", which reads as 0.
        {"txtBpeak", "500", "Satur.", 500, kSolved, standardKept(&ALCoreData::Bpeak)},
        {"txtBbias", "500", "Satur.", 0.5, kSolved, standardKept(&ALCoreData::Bbias)},
    };
    return rows;
}

const QList<UserRow>& userRows() {
    using R = ALUserDefRecord;
    const auto rod = [](double RodCoilData::*q, double R::*field) {
        return UserKept{[q](const UserCoreWindow& w) { return w.rod().*q; }, field};
    };
    const auto direct = [](double UserCoreQuantities::*q, double R::*field) {
        return UserKept{[q](const UserCoreWindow& w) { return w.quantities().*q; }, field};
    };
    static const QList<UserRow> rows = {
        {Core::EPair, "txtvrms", "1.23456", "1.23", 1.23456, 0,
         userKept(&ALCoreData::Vrms, &R::Vrms)},
        {Core::EPair, "txtFreq", "12.3456", "12.3", 12.3456, 0,
         userKept(&ALCoreData::freq, &R::freq)},
        {Core::EPair, "txtL", "1.23456", "1.23", 1000 * 1.23456, kSolved, userKept(&ALCoreData::L)},
        {Core::EPair, "txtIdc", "0.123456", "0.123", 0.123456, 0,
         userKept(&ALCoreData::Idc, &R::Idc)},
        {Core::EPair, "txtHbias", "12.3456", "12.3", 12.3456, kSolved,
         userKept(&ALCoreData::Hbias)},
        {Core::EPair, "txtBpeak", "12.3456", "12.3", 12.3456, kSolved,
         userKept(&ALCoreData::Bpeak)},
        {Core::EPair, "txtBbias", "12.3456", "12.3", 12.3456 / 1000, kSolved,
         userKept(&ALCoreData::Bbias)},
        {Core::EPair, "txtAL", "123.456", "123", 123.456, kGapSolved, userKept(&ALCoreData::AL)},
        // The total gap shows its tenths in this window.
        {Core::EPair, "txtGapTot", "123.456", "123.5", 123.456 / 1000, 0,
         userKept(&ALCoreData::lg, &R::lg)},
        {Core::EPair, "txtMui", "2345.6", "2346", 2345.6, 0, userKept(&ALCoreData::mui, &R::mui)},
        {Core::EPair, "txtBpeak", "500", "Satur.", 500, kSolved, userKept(&ALCoreData::Bpeak)},
        {Core::Direct, "txtleIn", "12.3456", "12.3", 12.3456, 0,
         direct(&UserCoreQuantities::leIn, &R::leIn)},
        {Core::Direct, "txtAeIn", "12.3456", "12.3", 12.3456, 0,
         direct(&UserCoreQuantities::AeIn, &R::AeIn)},
        {Core::Direct, "txtWinHeightIn", "12.3456", "12.3", 12.3456, 0,
         direct(&UserCoreQuantities::windowHeightIn, &R::windowHeightIn)},
        {Core::Rod, "txtlcoil", "45.6789", "45.7", 45.6789, 0, rod(&RodCoilData::lcoil, &R::lcoil)},
        {Core::Rod, "txtLRod", "1234.56", "1235", 1234.56, 0, rod(&RodCoilData::L, nullptr)},
    };
    return rows;
}

class WindowEnterTest : public QObject {
    Q_OBJECT

private slots:
    void standardEnterInAnUnchangedBoxKeepsTheValueTyped_data() {
        QTest::addColumn<int>("row");
        for (int i = 0; i < standardRows().size(); ++i)
            QTest::addRow("%s %s", standardRows()[i].box, standardRows()[i].typed) << i;
    }

    void standardEnterInAnUnchangedBoxKeepsTheValueTyped() {
        QFETCH(int, row);
        const StandardRow& r = standardRows()[row];
        checkEnterKeeps<StandardCoreWindow, ALStandardRecord>(
            [](StandardCoreWindow&) {}, r.box, QString::fromLatin1(r.typed),
            QString::fromLatin1(r.shows), r.value, r.within, r.kept);
    }

    void userEnterInAnUnchangedBoxKeepsTheValueTyped_data() {
        QTest::addColumn<int>("row");
        for (int i = 0; i < userRows().size(); ++i)
            QTest::addRow("%s %s", userRows()[i].box, userRows()[i].typed) << i;
    }

    void userEnterInAnUnchangedBoxKeepsTheValueTyped() {
        QFETCH(int, row);
        const UserRow& r = userRows()[row];
        const Core core = r.core;
        checkEnterKeeps<UserCoreWindow, ALUserDefRecord>(
            [core](UserCoreWindow& w) { prepare(w, core); }, r.box, QString::fromLatin1(r.typed),
            QString::fromLatin1(r.shows), r.value, r.within, r.kept);
    }

    // A calculation error puts back the Idc worked out from Bbias before, and
    // its box shows it rounded: Enter in that box keeps it.
    void idcShownAgainAfterACalculationErrorIsKept() {
        const QString largest = QStringLiteral("1.7976931348623157e308");
        test::InductanceFactorFixture fixture;
        test::ScopedRecordingServices services;
        BothWindows windows;
        auto& [standard, user] = windows;
        const auto check = [&](auto& w) {
            show(w);
            enter(w, "txtBbias", "12.3456");
            const double worked = w.core().Idc;
            const QString shows = box(w, "txtIdc")->text();
            QVERIFY2(std::abs(worked - Val(shows)) > 1e-9, qPrintable(exactly(worked)));
            services.messages.clear();
            enter(w, "txtIdc", largest);
            QCOMPARE(services.messages.texts(), QStringList{"Calculation error"});
            QCOMPARE(box(w, "txtIdc")->text(), shows);
            QCOMPARE(exactly(w.core().Idc), exactly(worked));
            services.messages.clear();
            enterUnchanged(w, "txtIdc");
            QCOMPARE(services.messages.texts(), QStringList());
            QCOMPARE(box(w, "txtIdc")->text(), shows);
            QCOMPARE(exactly(w.core().Idc), exactly(worked));
            QCOMPARE(exactly(savedRecord(w, fixture.path("idc.log")).Idc), exactly(worked));
        };
        check(standard);
        check(user);
    }

    // Turns solved from L are the root, which the N box shows whole. Enter in
    // the box runs its handler on the turns held: the standard window stores
    // N as it reads it and keeps the root; the user-defined window and the
    // rod frame make turns whole, the root too, and L follows the whole
    // turns. Worked by hand for a closed core typed directly (le = Ae =
    // 100 mm, µi 2000): AL = 1e6·µ0·µi·Ae/le = 2513.274 nH, so 100 µH needs
    // √(100000/AL) = 6.3078 turns, shown "6"; 6 whole turns give 36·AL =
    // 90.477864 µH ("90.5") and Bpeak = 1e6·1 V/(6·4.44288·10 kHz·100 mm²)
    // = 37.51 mT ("37.5").
    void enterInAnUntouchedTurnsBoxRunsItsOwnRule() {
        test::InductanceFactorFixture fixture;
        test::ScopedRecordingServices services;
        StandardCoreWindow standard;
        standard.load();
        show(standard);
        enter(standard, "txtL", "1.23456");
        const double root = standard.core().N;
        const QString shows = box(standard, "txtN")->text();
        QVERIFY2(root != std::nearbyint(root), qPrintable(exactly(root)));
        const QString L = box(standard, "txtL")->text();
        services.messages.clear();
        enterUnchanged(standard, "txtN");
        QCOMPARE(services.messages.texts(), QStringList());
        QCOMPARE(box(standard, "txtN")->text(), shows);
        QCOMPARE(box(standard, "txtL")->text(), L);
        QCOMPARE(exactly(standard.core().N), exactly(root));
        QCOMPARE(exactly(savedRecord(standard, fixture.path("turns.log")).N), exactly(root));

        UserCoreWindow user;
        user.load();
        show(user);
        chooseDirectInput(user);
        // Back to a closed core, by the arrow key in the list.
        auto* build = user.findChild<QComboBox*>(QStringLiteral("cboShapeType"));
        build->setFocus();
        QTest::keyClick(build, Qt::Key_Up);
        QCOMPARE(build->currentText(), QString("Closed core"));
        enter(user, "txtleIn", "100");
        enter(user, "txtAeIn", "100");
        enter(user, "txtMui", "2000");
        enter(user, "txtL", "100");
        QVERIFY2(std::abs(user.core().AL - 2513.274) < 1e-9, qPrintable(exactly(user.core().AL)));
        QVERIFY2(std::abs(user.core().N - 6.3078) < 1e-4, qPrintable(exactly(user.core().N)));
        QCOMPARE(box(user, "txtN")->text(), QString("6"));
        services.messages.clear();
        enterUnchanged(user, "txtN");
        QCOMPARE(services.messages.texts(), QStringList());
        QCOMPARE(exactly(user.core().N), exactly(6));
        QVERIFY2(std::abs(user.core().L - 90477.864) < 1e-6, qPrintable(exactly(user.core().L)));
        QCOMPARE(box(user, "txtL")->text(), QString("90.5"));
        QCOMPARE(box(user, "txtBpeak")->text(), QString("37.5"));
        QCOMPARE(exactly(savedRecord(user, fixture.path("user.log")).N), exactly(6));
        // Typed turns are made whole too.
        enter(user, "txtN", "10.5");
        QCOMPARE(exactly(user.core().N), exactly(10));
        enter(user, "txtN", "11.5");
        QCOMPARE(exactly(user.core().N), exactly(12));

        // The rod: the turns its L needs become whole, and L follows them by
        // L = k·µrod·N²·Arod/(1000·lrod).
        UserCoreWindow rod;
        rod.load();
        show(rod);
        prepare(rod, Core::Rod);
        enter(rod, "txtLRod", "1234.56");
        const double rodRoot = rod.rod().N;
        QVERIFY2(rodRoot != std::nearbyint(rodRoot), qPrintable(exactly(rodRoot)));
        const RodCoilData before = rod.rod();
        services.messages.clear();
        enterUnchanged(rod, "txtNRod");
        QCOMPARE(services.messages.texts(), QStringList());
        const double whole = std::nearbyint(rodRoot);
        QCOMPARE(exactly(rod.rod().N), exactly(whole));
        const double k = CalcRodCoilFactor(before.lcoil / before.lrod);
        const double expected =
            k * before.murod * whole * whole * before.Arod / (1000 * before.lrod);
        QVERIFY2(std::abs(rod.rod().L - expected) <= 1e-12 * expected,
                 qPrintable(exactly(rod.rod().L)));
        QVERIFY(std::abs(rod.rod().L - 1234.56) > 1);
        QCOMPARE(exactly(savedRecord(rod, fixture.path("rod.log")).NRod), exactly(whole));
    }

    // A bias field of 1.5e308 A/m gives a Bbias past 1.8e305 T, whose mT the
    // computer does not hold; the box shows "Satur.", which reads as 0. Enter
    // in it checks the flux held and keeps it, and the current with it.
    void aBiasFluxBeyondWhatItsUnitHoldsIsKeptOnEnter() {
        test::InductanceFactorFixture fixture;
        test::ScopedRecordingServices services;
        StandardCoreWindow w;
        w.load();
        show(w);
        enter(w, "txtHbias", "1.5e308");
        QCOMPARE(services.messages.texts(), QStringList());
        QCOMPARE(box(w, "txtBbias")->text(), QString("Satur."));
        const double flux = w.core().Bbias;
        const double current = w.core().Idc;
        QVERIFY2(std::isinf(1000 * flux), qPrintable(exactly(flux)));
        enterUnchanged(w, "txtBbias");
        QCOMPARE(services.messages.texts(), QStringList());
        QCOMPARE(box(w, "txtBbias")->text(), QString("Satur."));
        QVERIFY2(std::abs(w.core().Bbias - flux) <= kSolved * flux,
                 qPrintable(exactly(w.core().Bbias)));
        QVERIFY2(std::abs(w.core().Idc - current) <= kSolved * current,
                 qPrintable(exactly(w.core().Idc)));
    }

    // The check of Enter in an unchanged box runs on the value held: a coil
    // wound over the whole rod of 45.6789 mm shows "45.7", longer than the
    // rod, and is taken; a current or a voltage solved negative from
    // negative turns, an L below what µH hold, a window height not typed
    // yet, are refused with the box's message, the focus back in the box
    // and the value as it was.
    void enterInAnUnchangedBoxChecksTheValueHeld() {
        test::InductanceFactorFixture fixture;
        test::ScopedRecordingServices services;
        UserCoreWindow rod;
        rod.load();
        show(rod);
        auto* shapes = rod.findChild<QListWidget*>(QStringLiteral("lstShape"));
        shapes->setCurrentItem(shapes->findItems(QStringLiteral("Rod"), Qt::MatchExactly)[0]);
        enter(rod, "txtDimensions_0", "10");
        enter(rod, "txtDimensions_1", "45.6789");
        QCOMPARE(box(rod, "txtlcoil")->text(), QString("45.7"));
        QCOMPARE(exactly(rod.rod().lcoil), exactly(45.6789));
        services.messages.clear();
        enterUnchanged(rod, "txtlcoil");
        QCOMPARE(services.messages.texts(), QStringList());
        QCOMPARE(exactly(rod.rod().lcoil), exactly(45.6789));
        QCOMPARE(exactly(savedRecord(rod, fixture.path("coil.log")).lcoil), exactly(45.6789));

        const QString atLeast0 = QStringLiteral("Value should be equal or greater than  0");
        const auto refused = [&](auto& w, const char* name, auto held, const QString& message) {
            const double before = held(w);
            const QString shows = box(w, name)->text();
            box(w, "txtFreq")->setFocus();
            services.messages.clear();
            enterUnchanged(w, name);
            QCOMPARE(services.messages.texts(), QStringList{message});
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(box(w, name)));
            QCOMPARE(box(w, name)->text(), shows);
            QCOMPARE(exactly(held(w)), exactly(before));
        };
        BothWindows windows;
        auto& [standard, user] = windows;
        const auto negative = [&](auto& w) {
            using W = std::remove_reference_t<decltype(w)>;
            show(w);
            enter(w, "txtN", "-10");
            enter(w, "txtHbias", "5");
            QVERIFY(w.core().Idc < 0);
            refused(
                w, "txtIdc", [](const W& v) { return v.core().Idc; }, atLeast0);
            enter(w, "txtBpeak", "100");
            QVERIFY(w.core().Vrms < 0);
            refused(
                w, "txtvrms", [](const W& v) { return v.core().Vrms; }, atLeast0);
        };
        negative(standard);
        negative(user);

        // 1e-162 turns give an L of 2.5e-321 nH, which is 0 µH to a double,
        // as the box shows: refused as 0, the turns as they were.
        show(standard);
        enter(standard, "txtN", "1e-162");
        QCOMPARE(box(standard, "txtL")->text(), QString("0"));
        QVERIFY(standard.core().L > 0);
        refused(
            standard, "txtL", [](const StandardCoreWindow& v) { return v.core().L; },
            QStringLiteral("Value should be greater than  0"));
        QCOMPARE(exactly(standard.core().N), exactly(1e-162));

        UserCoreWindow direct;
        direct.load();
        show(direct);
        chooseDirectInput(direct);
        QCOMPARE(box(direct, "txtWinHeightIn")->text(), QString("0"));
        refused(
            direct, "txtWinHeightIn",
            [](const UserCoreWindow& v) { return v.quantities().windowHeightIn; },
            QStringLiteral("Value should be greater than  0"));
    }

    // The text the box shows, typed or pasted over itself, is a value the
    // user gives: Enter takes the number typed, as any typed number, and so
    // does leaving the box by Tab or by a click into another box.
    void theShownTextTypedOrPastedAgainIsTaken_data() {
        QTest::addColumn<int>("leave");
        QTest::newRow("Enter") << int(Leave::Enter);
        QTest::newRow("Tab") << int(Leave::Tab);
        QTest::newRow("click") << int(Leave::Click);
    }

    void theShownTextTypedOrPastedAgainIsTaken() {
        QFETCH(int, leave);
        const auto how = static_cast<Leave>(leave);
        test::InductanceFactorFixture fixture;
        test::ScopedRecordingServices services;
        BothWindows windows;
        auto& [standard, user] = windows;
        const auto check = [&](auto& w) {
            show(w);
            services.messages.clear();
            enter(w, "txtvrms", "1.23456");
            QCOMPARE(box(w, "txtvrms")->text(), QString("1.23"));
            typeAndLeave(w, "txtvrms", "1.23", how);
            QCOMPARE(exactly(w.core().Vrms), exactly(1.23));
            enter(w, "txtL", "1.23456");
            const QString turns = box(w, "txtN")->text();
            QVERIFY(w.core().N != Val(turns));
            typeAndLeave(w, "txtN", turns, how);
            QCOMPARE(exactly(w.core().N), exactly(Val(turns)));
            enter(w, "txtFreq", "12.3456");
            QLineEdit* b = box(w, "txtFreq");
            b->selectAll();
            QVERIFY(test::pasteText(b, QStringLiteral("12.3")));
            QCOMPARE(b->text(), QString("12.3"));
            leaveBox(w, b, how);
            QCOMPARE(exactly(w.core().freq), exactly(12.3));
            QCOMPARE(services.messages.texts(), QStringList());
        };
        check(standard);
        check(user);
    }
};

} // namespace window_enter_test

QTEST_MAIN(window_enter_test::WindowEnterTest)
#include "window_enter_test.moc"
