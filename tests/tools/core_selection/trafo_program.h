#pragma once
// The core selection in the whole program, as the program tests of its window
// drive it: the window chosen by its button, its boxes typed, its lists and
// family boxes clicked, Go pressed, and File Save and Open through the menu.
#include "press_button.h"
#include "program_fixture.h"
#include "program_helpers.h"

#include "tools/core_selection/trafo_window.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

namespace kelmora::coresel::test_support {

using test::child;
using test::Press;

/// The program with the core selection in front, chosen by its button.
struct Program {
    Program() {
        QTest::mouseClick(child<QPushButton>(&f.main(), "cmdMain1"), Qt::LeftButton);
        trafo = qobject_cast<TrafoWindow*>(f.main().toolWindow(1));
        if (!trafo)
            qFatal("no core selection window");
        // The user works in the window: the keyboard is in its first box.
        box("Power_text")->setFocus();
    }

    QLineEdit* box(const char* name) const { return child<QLineEdit>(trafo, name); }
    QPushButton* button(const char* name) const { return child<QPushButton>(trafo, name); }
    QCheckBox* family(const char* name) const { return child<QCheckBox>(trafo, name); }
    /// Types `text` over the box's text (an empty text deletes it).
    void type(const char* name, const QString& text) const {
        test::type(trafo, name, text);
        if (text.isEmpty())
            QTest::keyClick(box(name), Qt::Key_Delete);
    }
    /// Chooses a converter type as the user does: the list's keys.
    void chooseType(int index) const {
        auto* list = child<QComboBox>(trafo, "type_combo");
        list->setFocus();
        while (list->currentIndex() < index)
            QTest::keyClick(list, Qt::Key_Down);
        while (list->currentIndex() > index)
            QTest::keyClick(list, Qt::Key_Up);
    }
    void tick(const char* name, bool ticked = true) const { tick(family(name), ticked); }
    static void tick(QCheckBox* b, bool ticked) {
        if (b->isChecked() != ticked)
            QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
    }

    /// The family boxes in the family order (the search's and the file's).
    QList<QCheckBox*> families() const {
        return child<QGroupBox>(trafo, "CoreFamilyBox")->findChildren<QCheckBox*>();
    }
    /// Clicks the ferrite list's item `row`.
    void chooseFerrite(int row) const {
        auto* list = child<QListWidget>(trafo, "ferite_list");
        list->scrollToItem(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
    }

    /// Entries that pass every rule and list cores: 10 W at 100 kHz, E cores.
    void typePassing() const {
        type("Power_text", QStringLiteral("10"));
        type("frequency_text", QStringLiteral("100"));
        tick("E_check");
    }

    void pressGo(Press how = Press::Mouse) const {
        test::pressButton(button("Go_Command"), how, Qt::Key_G);
    }

    /// File Save through the File menu, answering the dialog with `name`;
    /// the bytes written.
    QByteArray save(const QString& name) {
        f.services().fileDialogs.answers.push_back(f.path(name));
        child<QAction>(&f.main(), "mnuFileSave")->trigger();
        QFile file(f.path(name));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return file.readAll();
    }
    /// File Open through the File menu of the file `name` (in this program's folder or a path).
    void open(const QString& name) {
        f.services().fileDialogs.answers.push_back(name.contains('/') ? name : f.path(name));
        child<QAction>(&f.main(), "mnuFileOpen")->trigger();
    }
    /// `bytes` written as the file `name` in this program's folder; false where it cannot be.
    bool write(const QString& name, const QByteArray& bytes) {
        QFile file(f.path(name));
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }

    /// `bytes` as the file `name` in this program's folder, opened through the File menu.
    bool open(const QString& name, const QByteArray& bytes) {
        if (!write(name, bytes))
            return false;
        open(name);
        return true;
    }

    QStringList messages() { return f.services().messages.texts(); }
    QStringList cells() const {
        QStringList all;
        for (int r = 0; r < trafo->grid().rowCount(); ++r)
            for (int c = 0; c < trafo->grid().columnCount(); ++c)
                all << QString::fromUtf8(trafo->grid().cell(r, c));
        return all;
    }
    /// The grid of a Go that made no search: the headers and one empty row.
    bool gridEmpty() const {
        return trafo->grid().rowCount() == 2 && !trafo->grid().isResultRow(1) &&
               trafo->grid().cell(0, 0) == "Nr.";
    }

    test::ProgramFixture f;
    TrafoWindow* trafo = nullptr;
};

} // namespace kelmora::coresel::test_support
