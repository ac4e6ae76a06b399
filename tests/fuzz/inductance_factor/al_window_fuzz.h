#pragma once
// One fuzzed session of a tool 0 window (offscreen), the same for the
// standard-core and the user-defined-core window: no exception escapes a
// handler, Open or Print, no box shows NaN or infinity, every quantity stays
// finite and every value box reads back to the quantity it stands for (the
// window's own check). Open of a file the window just saved is refused only
// when the saved values cannot be calculated; an accepted file leaves the
// quantities its dry run predicted.
//
// Actions (one byte each, then their arguments):
//   0 box text: type into the box and press Enter   1 box text: type and leave
//   2: Go                                           3 list row: select a row
//   4 list: double-click the current row            5 combo index: choose
//   6 button: click a radio or check button         7 bytes: Open them as a file
//   8: Print, then Save and Open the saved file
// A box, list, combo or button is the argument byte modulo the count of its
// kind, in the order of their object names.
#include "al_readback.h"
#include "open_entry_file.h"
#include "recording_services.h"
#include "support/fuzz_support.h"
#include "support/lasting_environment.h"
#include "support/window_driver.h"
#include "window_fixture.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <cstddef>
#include <cstdint>

namespace kelmora::fuzz {

template <class T> T* pickOf(const QList<T*>& all, std::uint8_t at) {
    return all.isEmpty() ? nullptr : all[at % all.size()];
}

/// Runs the actions in `data` on a new window of type Window; an opened file
/// is at most `recordLength` bytes. `checkWindow(window)` is the window's own
/// check after every action; `predict(window, bytes)` gives the quantities an
/// accepted file of these bytes must leave (or nothing for bytes the window
/// refuses), `quantities(window)` those it holds.
template <class Window, class CheckWindow, class Predict, class Quantities>
int FuzzAlWindow(const std::uint8_t* data, std::size_t size, int recordLength,
                 CheckWindow checkWindow, Predict predict, Quantities quantities) {
    struct Environment {
        test::ScopedRecordingServices services;
        test::InductanceFactorFixture fixture;
    };
    Environment* env = lastingEnvironment<Environment>();
    env->services.messages.clear();
    env->services.printer.clear();
    const QString file = env->fixture.path(QStringLiteral("fuzz.log"));

    Window w;
    w.load();
    showActive(w);
    const auto boxes = sortedChildren<QLineEdit>(w);
    const auto lists = sortedChildren<QListWidget>(w);
    const auto combos = sortedChildren<QComboBox>(w);
    QList<QAbstractButton*> choices;
    for (QAbstractButton* b : sortedChildren<QAbstractButton>(w))
        if (b->isCheckable())
            choices << b;
    auto* go = w.template findChild<QPushButton*>(QStringLiteral("cmdGo"));

    ActionReader in(data, size);
    for (int step = 0; step < 24 && !in.atEnd(); ++step) {
        switch (in.byte() % 9) {
        case 0:
        case 1: {
            const bool leave = in.byte() % 2 == 1;
            QLineEdit* box = pickOf(boxes, in.byte());
            typeInto(box, in.text(), leave, go);
            break;
        }
        case 2:
            go->click();
            break;
        case 3: {
            QListWidget* list = pickOf(lists, in.byte());
            if (list->count() > 0)
                list->setCurrentRow(in.byte() % list->count());
            break;
        }
        case 4: {
            QListWidget* list = pickOf(lists, in.byte());
            if (list->currentItem())
                emit list->itemDoubleClicked(list->currentItem());
            break;
        }
        case 5: {
            QComboBox* combo = pickOf(combos, in.byte());
            const int index = in.byte() % combo->count();
            if (combo->isEnabled()) {
                combo->setCurrentIndex(index);
                emit combo->activated(index);
            }
            break;
        }
        case 6: {
            QAbstractButton* b = pickOf(choices, in.byte());
            if (b->isEnabled() && b->isVisible())
                b->click();
            break;
        }
        case 7: {
            QByteArray bytes;
            for (int i = 0; i < recordLength && !in.atEnd(); ++i)
                bytes += char(in.byte());
            scratchFile(QStringLiteral("open.log"), bytes);
            const auto expected = predict(w, bytes);
            if (kelmora::test::openEntryFile(w, scratchFolder() + QStringLiteral("/open.log")))
                check(expected && *expected == quantities(w),
                      "an accepted file left other quantities than its dry run");
            break;
        }
        default: {
            w.print();
            const bool calculable = w.designIsFinite();
            w.save(file);
            check(kelmora::test::openEntryFile(w, file) || !calculable,
                  "a file the window saved was refused");
            break;
        }
        }
        // The gap position is a text of the entry file.
        checkNoNonFiniteShown(w, {QStringLiteral("txtGapPos")});
        checkWindow(w);
    }
    return 0;
}

} // namespace kelmora::fuzz
