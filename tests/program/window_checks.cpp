/*
 * Checks windows as the user sees them and turns each problem found into one line of text,
 * prefixed with the name of the check so a known fault can be matched to it. windowFaults joins
 * the layout and grid checks with cut grid texts, the child window's frame in the MDI area or a
 * top-level window's place on screen, and the main window's size, and keeps a picture of each
 * through the fixture. widestValueFaults puts trial texts into value controls and puts the shown
 * text back afterwards, while controlPlaces and movedControlFaults compare two snapshots of where
 * named controls stand. Message boxes and graph legends are checked on their own, the legends both
 * as rectangles and as drawn pixels. FaultLedger gathers the lines of a test and reports only
 * those no known fault explains, together with known faults whose window was checked but that no
 * longer appear.
 */
#include "window_checks.h"

#include "grid_fit.h"
#include "layout_checks.h"
#include "shell/platform/qt_message_service.h"
#include "shell/window_room.h"

#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QtTest>

namespace kelmora::test {

namespace {

QString size(QSize s) {
    return QStringLiteral("%1 x %2").arg(s.width()).arg(s.height());
}

QString place(const QRect& r) {
    return QStringLiteral("%1,%2 %3").arg(r.x()).arg(r.y()).arg(size(r.size()));
}

// Falls back to the class name so that an unnamed widget still reads as something in a fault line.
QString shownName(const QWidget* w) {
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                     : w->objectName();
}

// The frame of a child window in the MDI area: whole in sight, at least as
// large as its window needs, over every child window beneath it.
void checkFrame(const QMdiArea* area, QMdiSubWindow* frame, QStringList& out) {
    // The viewport's rect is in viewport coordinates, the same ones a subwindow's geometry uses,
    // so the two can be compared directly.
    const QRect view = area->viewport()->rect();
    if (!view.contains(frame->geometry()))
        out << QStringLiteral("its frame %1 is not whole in the MDI area's %2")
                   .arg(place(frame->geometry()), size(view.size()));
    if (area->horizontalScrollBar()->isVisible())
        out << QStringLiteral("the MDI area scrolls sideways");
    if (area->verticalScrollBar()->isVisible())
        out << QStringLiteral("the MDI area scrolls up and down");
    const QSize needed = shell::neededFrameSize(frame);
    if (needed.width() > frame->width() || needed.height() > frame->height())
        out << QStringLiteral("its frame is %1, its controls need %2")
                   .arg(size(frame->size()), size(needed));
    // With StackingOrder the list runs from the bottom window to the top one, so every window
    // visited before the loop reaches this frame lies beneath it. Each visible one must lie
    // entirely inside this frame's geometry to count as covered.
    const QList<QMdiSubWindow*> frames = area->subWindowList(QMdiArea::StackingOrder);
    for (const QMdiSubWindow* beneath : frames) {
        if (beneath == frame)
            break;
        if (beneath->isVisible() && !frame->geometry().contains(beneath->geometry()))
            out << QStringLiteral("it does not cover %1 (%2) beneath it")
                       .arg(shownName(beneath->widget()), place(beneath->geometry()));
    }
}

// A window counts as on screen only if its whole outer frame, title bar included, lies in the
// screen's available area.
bool onScreen(const QWidget* window) {
    return window->screen()->availableGeometry().contains(window->frameGeometry());
}

QString offScreen(const QString& what, const QWidget* window) {
    return QStringLiteral("%1 at %2 is beyond the screen's %3")
        .arg(what, place(window->frameGeometry()), place(window->screen()->availableGeometry()));
}

bool isBackground(QRgb pixel, QRgb background) {
    return pixel == background;
}

// A pixel of a black line, also where a line between two pixel rows is
// spread over both (grey, darker than the grid's light grey).
bool isDark(QRgb pixel) {
    // A pixel is dark when its brightest channel is below 176 and its channels differ by less than
    // 16. Example: (120,120,124) is dark, the grid's light grey with channels of 211 is not, and a
    // coloured curve pixel such as (200,0,0) is not.
    const int high = std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)});
    const int low = std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)});
    return high < 176 && high - low < 16;
}

// The black frame around a graph's plot: the outermost lines with dark pixels
// along at least 40 % of the picture (curves that start or end on the frame
// cross it).
QRect plotFrame(const QImage& image) {
    const auto darkPixels = [&](int fixed, bool column) {
        int dark = 0;
        const int length = column ? image.height() : image.width();
        for (int i = 0; i < length; ++i)
            dark += isDark(column ? image.pixel(fixed, i) : image.pixel(i, fixed)) ? 1 : 0;
        return dark;
    };
    int left = -1, right = -1, top = -1, bottom = -1;
    for (int x = 0; x < image.width(); ++x)
        if (darkPixels(x, true) * 10 >= image.height() * 4) {
            left = left < 0 ? x : left;
            right = x;
        }
    for (int y = 0; y < image.height(); ++y)
        if (darkPixels(y, false) * 10 >= image.width() * 4) {
            top = top < 0 ? y : top;
            bottom = y;
        }
    // Fewer than two such columns or two such rows means no frame was found, and the empty rect
    // tells the caller so.
    if (left < 0 || top < 0 || right <= left || bottom <= top)
        return {};
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace

QStringList windowFaults(ProgramFixture& f, const QString& name, const QWidget* window,
                         const QList<const QWidget*>& exempt) {
    // Pending events are handled first so the layouts and paints reflect the last input before
    // anything is measured or grabbed.
    QCoreApplication::processEvents();
    QStringList faults = layoutFaults(window, exempt) + gridFaults(window, exempt);
    // What the user reads in a grid: a text the grid draws elided is cut,
    // however its column measures.
    for (QTableView* grid : window->findChildren<QTableView*>()) {
        if (!grid->isVisibleTo(window) || exempt.contains(grid))
            continue;
        for (const QString& text : elidedGridTexts(grid))
            faults << QStringLiteral("%1 %2: '%3' is drawn cut")
                          .arg(QString::fromLatin1(grid->metaObject()->className()),
                               grid->objectName(), text);
    }
    shell::MainWindow& main = f.main();
    auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    // A tool window inside the main window's MDI area is judged by its frame there; a separate
    // top-level window by its own place on screen; anything else only by the main window's
    // picture.
    if (frame && frame->mdiArea() == main.mdiArea()) {
        f.shoot(name, main.grab().toImage());
        checkFrame(main.mdiArea(), frame, faults);
    } else if (window->isWindow()) {
        f.shoot(name, const_cast<QWidget*>(window)->grab().toImage());
        if (!onScreen(window))
            faults << offScreen(QStringLiteral("the window"), window);
    } else {
        f.shoot(name, main.grab().toImage());
    }
    // Every check also fails if the main window left the size the fixture started it with.
    if (main.size() != f.startSize())
        faults << QStringLiteral("the main window went from its default %1 to %2")
                      .arg(size(f.startSize()), size(main.size()));
    if (!onScreen(&main))
        faults << offScreen(QStringLiteral("the main window"), &main);
    // The name prefix is what FaultLedger's matches reads back, taking the text before the first
    // ": " as the window name.
    for (QString& fault : faults)
        fault.prepend(name + QStringLiteral(": "));
    return faults;
}

namespace {

QString shownText(const QWidget* w) {
    if (const auto* l = qobject_cast<const QLabel*>(w))
        return l->text();
    if (const auto* e = qobject_cast<const QLineEdit*>(w))
        return e->text();
    if (const auto* c = qobject_cast<const QComboBox*>(w))
        return c->currentText();
    return {};
}

void showText(QWidget* w, const QString& text) {
    // Signals are blocked so that the trial text does not reach the tool's own handlers, which
    // could recompute its values or change other controls.
    const QSignalBlocker quiet(w);
    if (auto* l = qobject_cast<QLabel*>(w))
        l->setText(text);
    else if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setText(text);
    else if (auto* c = qobject_cast<QComboBox*>(w); c && c->isEditable())
        c->setEditText(text);
    else if (c)
        c->setItemText(c->currentIndex(), text);
}

/// The layouts of `window` redone for the texts now shown, as the event loop
/// would before the next paint.
void relayout(QWidget* window) {
    // Three passes, each delivering posted layout requests and activating every layout, so that
    // requests posted while one pass activates layouts are handled by the next.
    for (int pass = 0; pass < 3; ++pass) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        for (QLayout* layout : window->findChildren<QLayout*>())
            layout->activate();
        if (window->layout())
            window->layout()->activate();
    }
}

} // namespace

QStringList widestValueFaults(const QString& name, QWidget* window,
                              const QList<WidestValue>& values,
                              const QList<const QWidget*>& exempt) {
    QStringList faults;
    for (const WidestValue& value : values) {
        QWidget* control = window->findChild<QWidget*>(value.control);
        // Only labels, line edits and combo boxes have a shown text that showText can set, so any
        // other control, or a name not found, is a fault in the list of values rather than a
        // crash.
        if (!control || !(qobject_cast<QLabel*>(control) || qobject_cast<QLineEdit*>(control) ||
                          qobject_cast<QComboBox*>(control))) {
            faults << QStringLiteral("%1: no value control %2").arg(name, value.control);
            continue;
        }
        const QString before = shownText(control);
        for (const QString& text : value.texts) {
            showText(control, text);
            relayout(window);
            for (const QString& fault : layoutFaults(window, exempt))
                faults << QStringLiteral("%1: %2 showing '%3': %4")
                              .arg(name, value.control, text, fault);
        }
        // The text shown before is put back and the layouts redone, so the next control is tried
        // in the window's own state.
        showText(control, before);
        relayout(window);
    }
    return faults;
}

ControlPlaces controlPlaces(const QWidget* window) {
    ControlPlaces places;
    QStringList twice;
    for (const QWidget* c : window->findChildren<QWidget*>()) {
        const QString control = c->objectName();
        // Unnamed widgets and Qt's own qt_ children cannot be matched between two snapshots, and
        // hidden ones are not seen by the user.
        if (control.isEmpty() || control.startsWith(QStringLiteral("qt_")) ||
            !c->isVisibleTo(window))
            continue;
        if (places.contains(control))
            twice << control;
        places.insert(control, QRect(c->mapTo(window, QPoint(0, 0)), c->size()));
    }
    // A name that occurs twice is dropped altogether, since a later insert overwrote the earlier
    // place and neither can be trusted to match.
    for (const QString& control : twice) // a name given twice tells nothing
        places.remove(control);
    return places;
}

QStringList movedControlFaults(const QString& name, const QWidget* window,
                               const ControlPlaces& before) {
    QStringList faults;
    const ControlPlaces now = controlPlaces(window);
    // Only controls of the earlier snapshot are looked up, so a control that appears afterwards is
    // never reported.
    for (auto it = before.begin(); it != before.end(); ++it) {
        const auto found = now.find(it.key());
        if (found == now.end())
            faults << QStringLiteral("%1: %2 is no longer shown").arg(name, it.key());
        else if (*found != it.value())
            faults << QStringLiteral("%1: %2 stands at %3, was at %4")
                          .arg(name, it.key(), place(*found), place(it.value()));
    }
    return faults;
}

QStringList messageFaults(ProgramFixture& f, const QString& name,
                          const platform::Message& message) {
    const std::unique_ptr<QMessageBox> box = platform::messageBox(message, &f.main());
    // Non-modal so that show returns at once and the test can measure the box without an event
    // loop of its own.
    box->setWindowModality(Qt::NonModal);
    box->show();
    if (!QTest::qWaitForWindowExposed(box.get()))
        return {name + QStringLiteral(": the box did not come up")};
    QCoreApplication::processEvents();
    f.shoot(name, box->grab().toImage());
    QStringList faults = captionFaults(box.get());
    // The title bar shows the title whole: the title in bold, beside the
    // window's icon and title buttons.
    QFont bold = box->font();
    bold.setBold(true);
    // The 100 px added to the bold title's width leave room for the icon and title buttons.
    // Example: a title 180 px wide needs a box at least 280 px wide.
    const int title = QFontMetrics(bold).horizontalAdvance(box->windowTitle()) + 100;
    if (box->width() < title)
        faults << QStringLiteral("the title '%1' needs %2 px, the box is %3 px wide")
                      .arg(box->windowTitle())
                      .arg(title)
                      .arg(box->width());
    if (!onScreen(box.get()))
        faults << offScreen(QStringLiteral("the box"), box.get());
    // The box breaks a line it has no room for: each line of the text whole.
    if (const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        const int width = label->contentsRect().width();
        // Each line of the text as the box displays it is measured on its own against the label's
        // content width.
        for (const QString& line : platform::displayedText(message.text).split(QLatin1Char('\n')))
            if (label->fontMetrics().horizontalAdvance(line) > width)
                faults << QStringLiteral("the line '%1' needs %2 px, the box gives it %3")
                              .arg(line)
                              .arg(label->fontMetrics().horizontalAdvance(line))
                              .arg(width);
    }
    box->hide();
    for (QString& fault : faults)
        fault.prepend(name + QStringLiteral(": "));
    return faults;
}

QStringList shownMessageFaults(ProgramFixture& f, const QString& name) {
    QStringList faults;
    int n = 0;
    for (const platform::Message& message : f.services().messages.shown)
        faults << messageFaults(f, QStringLiteral("%1-msg%2").arg(name).arg(++n), message);
    return faults;
}

QStringList legendFaults(const QString& name, const QRect& plot, const QList<QRect>& legend,
                         const QRect& picture, int gap) {
    QStringList faults;
    // The plot is grown by gap on every side, so an entry that comes within gap pixels of it
    // overlaps the clearance.
    const QRect clearance = plot.adjusted(-gap, -gap, gap, gap);
    for (const QRect& entry : legend) {
        if (entry.intersects(clearance))
            faults << QStringLiteral("%1: the legend entry %2 is within %3 px of the plot %4")
                          .arg(name, place(entry))
                          .arg(gap)
                          .arg(place(plot));
        if (!picture.contains(entry))
            faults << QStringLiteral("%1: the legend entry %2 is beyond the picture %3")
                          .arg(name, place(entry), place(picture));
    }
    return faults;
}

QStringList drawnLegendFaults(const QString& name, const QImage& picture, int gap) {
    // The conversion gives pixels in one format, so the colours compared below are comparable.
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const QRect plot = plotFrame(image);
    if (plot.isEmpty())
        return {name + QStringLiteral(": no plot frame drawn")};
    // The top right pixel stands for the background.
    const QRgb background = image.pixel(image.width() - 1, 0);
    QStringList faults;
    // A curve ends on the frame line and may bleed one pixel: from the second on.
    for (int x = plot.right() + 2; x <= std::min(plot.right() + 1 + gap, image.width() - 1); ++x)
        for (int y = plot.top(); y <= plot.bottom(); ++y)
            if (!isBackground(image.pixel(x, y), background)) {
                faults << QStringLiteral("%1: the legend is drawn %2 px right of the plot's "
                                         "frame at %3,%4, within %5 px")
                              .arg(name)
                              .arg(x - plot.right())
                              .arg(x)
                              .arg(y)
                              .arg(gap);
                // Setting x past the end and breaking leaves both loops, so at most one fault is
                // reported for the gap.
                x = image.width();
                break;
            }
    // Any non-background pixel in the last column within the plot's rows means the legend reaches
    // the right edge, reported once.
    for (int y = plot.top(); y <= plot.bottom(); ++y)
        if (!isBackground(image.pixel(image.width() - 1, y), background)) {
            faults << QStringLiteral("%1: the legend runs off the picture's right edge at y %2")
                          .arg(name)
                          .arg(y);
            break;
        }
    return faults;
}

namespace {

bool matchesWindow(const char* pattern, const QString& window) {
    const QString p = QString::fromUtf8(pattern);
    // A pattern ending in '*' matches every window name that starts with the rest of it; any other
    // pattern must match the whole name.
    return p.endsWith(QLatin1Char('*')) ? window.startsWith(p.chopped(1)) : window == p;
}

bool matches(const KnownFault& k, const QString& fault) {
    return matchesWindow(k.window, fault.section(QStringLiteral(": "), 0, 0)) &&
           fault.contains(QString::fromUtf8(k.fault));
}

} // namespace

FaultLedger& FaultLedger::operator<<(const QStringList& faults) {
    faults_ << faults;
    return *this;
}

bool FaultLedger::clean() const {
    // Each unexpected line is written to the test log, which is what report refers to as listed
    // above.
    const QStringList lines = surprises();
    for (const QString& line : lines)
        qWarning().noquote() << line;
    return lines.isEmpty();
}

QString FaultLedger::report() const {
    const qsizetype count = surprises().size();
    return count == 0 ? QString()
                      : QStringLiteral("%1 faults beyond the known ones or known faults mended, "
                                       "listed above")
                            .arg(count);
}

QStringList FaultLedger::surprises() const {
    QList<KnownFault> here;
    // A known fault with a screen applies only when the fixture runs on that screen; one with no
    // screen applies everywhere.
    for (const KnownFault& k : known_)
        if (!k.screen || ProgramFixture::screenName() == QString::fromUtf8(k.screen))
            here << k;
    QStringList lines;
    for (const QString& fault : faults_)
        if (std::none_of(here.begin(), here.end(),
                         [&](const KnownFault& k) { return matches(k, fault); }))
            lines << fault;
    for (const KnownFault& k : here) {
        // A known fault is reported as mended only if a window it names was checked in this run
        // and none of the collected faults matches it, so a test that never reached that window
        // does not call it mended.
        const bool checked =
            std::any_of(fixture_.checked().begin(), fixture_.checked().end(),
                        [&](const QString& w) { return matchesWindow(k.window, w); });
        const bool seen = std::any_of(faults_.begin(), faults_.end(),
                                      [&](const QString& fault) { return matches(k, fault); });
        if (checked && !seen)
            lines << QStringLiteral("mended, remove it from the known faults: %1 / %2")
                         .arg(QString::fromUtf8(k.window), QString::fromUtf8(k.fault));
    }
    return lines;
}

} // namespace kelmora::test
