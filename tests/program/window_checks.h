#pragma once
// The checks of a window as the user sees it in the program, for every tool's
// windows. A tool's window test checks each window with one call:
//
//     test::FaultLedger faults(f, kKnownFaults);
//     faults << test::windowFaults(f, "tool2-step3", window);
//     ...
//     QVERIFY2(faults.clean(), qPrintable(faults.report()));
//
// windowFaults() keeps the screenshot (build/<config>/screenshots/<name>.png,
// on the small screen in screenshots/1366x768/) and returns every fault it
// finds, each led by the window's name. The known faults of a tool are listed
// at the top of its test file; the ledger lets them pass and fails on any
// other fault, and on a listed fault that no longer shows, so that whoever
// mends a window removes its entries.

#include "program_fixture.h"

#include "common/platform/services.h"

#include <QList>
#include <QMap>
#include <QRect>
#include <QStringList>

class QWidget;

namespace kelmora::test {

/// Everything that is wrong with `window` as the user sees it now: the
/// layout and grid faults (layout_checks.h); for a child window of the main window
/// its frame not whole in sight in the MDI area, a scroll bar of the area,
/// the frame smaller than the window needs, a child window beneath it that
/// it does not cover; the main window no longer at the default size it took
/// at start-up (the window needed it to grow) or beyond the screen's
/// available area; for a window of its own (the waveform entry) the window
/// beyond the screen. Keeps the screenshot `name`: the main window, or the
/// window of its own.
QStringList windowFaults(ProgramFixture& f, const QString& name, const QWidget* window,
                         const QList<const QWidget*>& exempt = {});

/// A control that shows a value, and the texts it may have to show: the
/// widest its format gives over the range the tool can produce (for
/// "#0.0000" up to 999.9999 "-888.8888" and "888.8888", for "0.0E+00"
/// "-8.8E+88", a turns count "88888"), whatever the design on screen.
struct WidestValue {
    QString control; ///< the object name of a QLabel, QLineEdit or QComboBox (its edit text)
    QStringList texts;
};

/// Shows each text of each value in `window` in turn (the control's signals
/// blocked, so no handler runs; the layouts redone as for any new text) and
/// returns the layout faults (layoutFaults()) each one shows, led by `name`
/// and the text; a control it cannot find is a fault too. Puts every text
/// back afterwards. Checked in place, so at every screen scale the test runs
/// on.
QStringList widestValueFaults(const QString& name, QWidget* window,
                              const QList<WidestValue>& values,
                              const QList<const QWidget*>& exempt = {});

/// Where the named controls of a window stand (in the window), by name.
using ControlPlaces = QMap<QString, QRect>;
/// The places of the visible controls of `window` that have a name of their own.
ControlPlaces controlPlaces(const QWidget* window);
/// The controls of `window` that stand or measure otherwise than in `before`
/// (the same window as saved, now opened from its entry file): labels that
/// reflow, frames that jump.
QStringList movedControlFaults(const QString& name, const QWidget* window,
                               const ControlPlaces& before);

/// A message as its box shows it (the program's own message box, shown
/// without blocking): the box beyond the screen, a line of the text broken
/// because the box is narrower than the line, a button caption cut. Keeps
/// the screenshot `name`.
QStringList messageFaults(ProgramFixture& f, const QString& name, const platform::Message& message);

/// Every message the recording services have shown so far, checked as
/// messageFaults(), named `name`-msg1, -msg2, ...
QStringList shownMessageFaults(ProgramFixture& f, const QString& name);

/// The legend of a graph beside its plot: each legend rectangle outside the
/// plot's rectangle grown by `gap` pixels and inside `picture`. For a graph
/// that knows where it draws (its legend entries' and plot's rectangles).
QStringList legendFaults(const QString& name, const QRect& plot, const QList<QRect>& legend,
                         const QRect& picture, int gap = 3);

/// The same from the drawn pixels, for a graph with a black frame around its
/// plot and its legend right of the plot (the loss density graph): nothing
/// drawn within `gap` pixels right of the frame, and nothing drawn on the
/// picture's right edge beside the plot (a legend cut off there).
QStringList drawnLegendFaults(const QString& name, const QImage& picture, int gap = 3);

/// A fault a window shows today, listed until its tool's layout is mended.
struct KnownFault {
    const char* window;           ///< the screenshot's name, or its start followed by '*'
    const char* fault;            ///< a piece of the fault's text
    const char* screen = nullptr; ///< "1366x768" for the small screen only; null: both
};

/// The faults of one test against the known faults of its tool.
class FaultLedger {
public:
    FaultLedger(const ProgramFixture& f, QList<KnownFault> known)
        : fixture_(f), known_(std::move(known)) {}
    FaultLedger& operator<<(const QStringList& faults);
    /// No fault beyond the known ones, and every known fault of a window this
    /// ledger saw still there; otherwise writes each surprise to the test's
    /// log, one line each (a failure message would be cut short).
    bool clean() const;
    /// How many surprises there are, for the failure message.
    QString report() const;

private:
    /// The faults not listed, then the listed ones that no longer show.
    QStringList surprises() const;

    const ProgramFixture& fixture_;
    QList<KnownFault> known_;
    QStringList faults_;
};

} // namespace kelmora::test
