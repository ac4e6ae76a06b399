// Guards the core selection grid against clipped texts: after every Go and
// after Open every column, the row numbers too, is as wide as its widest
// cell and its heading in the grid's font, so that no size name ("EFD20/10/7",
// "E64/10/50/PLT") and no row number from 100 up is elided; the columns follow
// each new list; a window with less room scrolls the grid, not the window.
#include "grid_fit.h"
#include "open_entry_file.h"
#include "recording_services.h"
#include "tools/core_selection/trafo_window.h"

#include "catalogue/catalogue.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QtTest>

using namespace kelmora;
using namespace kelmora::coresel;

namespace {

struct Search {
    int type; ///< 0 flyback, 1 forward, 2 push-pull
    const char* minPower;
    QStringList families; ///< object names of the family boxes; empty: every family
};

void enter(TrafoWindow& w, const Search& s) {
    w.findChild<QComboBox*>(QStringLiteral("type_combo"))->setCurrentIndex(s.type);
    w.findChild<QLineEdit*>(QStringLiteral("Power_text"))->setText(QString::fromLatin1(s.minPower));
    w.findChild<QLineEdit*>(QStringLiteral("frequency_text"))->setText(QStringLiteral("100"));
    for (QCheckBox* box : w.findChild<QGroupBox*>(QStringLiteral("CoreFamilyBox"))
                              ->findChildren<QCheckBox*>())
        box->setChecked(s.families.isEmpty() || s.families.contains(box->objectName()));
    w.findChild<QPushButton*>(QStringLiteral("Go_Command"))->click();
}

QTableWidget* table(TrafoWindow& w) {
    return w.findChild<QTableWidget*>(QStringLiteral("Resultaat_grid"));
}

QList<int> columnWidths(TrafoWindow& w) {
    QList<int> widths;
    for (int c = 0; c < table(w)->columnCount(); ++c)
        widths << table(w)->columnWidth(c);
    return widths;
}

bool listsSize(const TrafoWindow& w, const char* size) {
    for (int r = 1; r < w.grid().rowCount(); ++r)
        if (w.grid().cell(r, ColCore) == size)
            return true;
    return false;
}

} // namespace

class TrafoGridFitTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<kelmora::test::ScopedRecordingServices> services;
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<TrafoWindow> window;

    std::unique_ptr<TrafoWindow> shownWindow() {
        auto w = std::make_unique<TrafoWindow>();
        w->load();
        w->show();
        return w;
    }

    /// Every text whole in its column, the grid as wide as its columns and
    /// inside the window.
    void checkWhole(TrafoWindow& w) {
        QTableWidget* grid = table(w);
        QCOMPARE(kelmora::test::gridTextFaults(grid), QStringList());
        QCOMPARE(kelmora::test::elidedGridTexts(grid), QStringList());
        int columns = 0;
        for (int c = 0; c < grid->columnCount(); ++c)
            columns += grid->columnWidth(c);
        QCOMPARE(columns, grid->viewport()->width());
        QVERIFY(w.rect().contains(QRect(grid->mapTo(&w, QPoint(0, 0)), grid->size())));
    }

private slots:
    void init() {
        services = std::make_unique<kelmora::test::ScopedRecordingServices>();
        dir = std::make_unique<QTemporaryDir>();
        // The program's catalogue: its longest size names and lists of hundreds of cores.
        const QString catalogue = dir->filePath(QStringLiteral("Zuzaruza.db"));
        QVERIFY(QFile::copy(QStringLiteral(KELMORA_PROGRAM_DIR "/Zuzaruza.db"), catalogue));
        QFile::setPermissions(catalogue, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        catalogue::installShared(catalogue::Catalogue::open(catalogue));
        window = shownWindow();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    void cleanup() {
        window.reset();
        catalogue::installShared(nullptr);
        dir.reset();
        services.reset();
    }

    void everyTextWholeAfterGo_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("minPower");
        QTest::addColumn<QStringList>("families");
        QTest::addColumn<int>("pointSize"); ///< of the window's font; 0 the program's
        QTest::addColumn<QString>("longestSize");
        const QStringList efdRm = {QStringLiteral("EFD_check"), QStringLiteral("RMILP_check")};
        QTest::newRow("forward EFD and RM/ILP") << 1 << "40" << efdRm << 0 << "EFD12/6/3.5";
        QTest::newRow("flyback every family") << 0 << "1" << QStringList() << 0 << "E64/10/50/PLT";
        QTest::newRow("push-pull every family") << 2 << "1" << QStringList() << 0 << "T9.5/4.8/3.2";
        QTest::newRow("forward, larger font") << 1 << "40" << efdRm << 13 << "EFD12/6/3.5";
    }

    void everyTextWholeAfterGo() {
        QFETCH(int, type);
        QFETCH(QString, minPower);
        QFETCH(QStringList, families);
        QFETCH(int, pointSize);
        QFETCH(QString, longestSize);
        if (pointSize > 0) {
            QFont font = window->font();
            font.setPointSize(pointSize);
            window->setFont(font);
        }
        const QByteArray power = minPower.toLatin1();
        enter(*window, {type, power.constData(), families});
        QVERIFY(services->messages.shown.empty());
        QVERIFY2(window->grid().resultCount() > 100, "row numbers from 100 up");
        QVERIFY(listsSize(*window, longestSize.toLatin1().constData()));
        checkWhole(*window);
    }

    void columnsFollowEachList() {
        // A short list after a long one: the columns narrow again, to what
        // the short list alone gives.
        enter(*window, {0, "1", {}});
        const QList<int> longList = columnWidths(*window);
        const Search shortList = {0, "40", {QStringLiteral("EFD_check")}};
        enter(*window, shortList);
        QVERIFY(window->grid().resultCount() < 100);
        auto fresh = shownWindow();
        enter(*fresh, shortList);
        QCOMPARE(columnWidths(*window), columnWidths(*fresh));
        QVERIFY(columnWidths(*window)[ColNr] < longList[ColNr]);
        checkWhole(*window);
    }

    void everyTextWholeAfterOpen() {
        enter(*window, {1, "40", {QStringLiteral("EFD_check"), QStringLiteral("RMILP_check")}});
        const QString path = dir->filePath(QStringLiteral("efd-rm.log"));
        window->save(path);
        auto other = shownWindow();
        QVERIFY(kelmora::test::openEntryFile(*other, path));
        QCOMPARE(other->grid().resultCount(), window->grid().resultCount());
        checkWhole(*other);
        QCOMPARE(columnWidths(*other), columnWidths(*window));
    }

    void aNarrowWindowScrollsTheGrid() {
        enter(*window, {0, "1", {}});
        QTableWidget* grid = table(*window);
        const int wide = grid->width();
        // As narrow as the window's other controls let it be.
        const int narrow = window->minimumSizeHint().width();
        qInfo() << "wide" << wide << "window" << window->width() << "narrow" << narrow;
        window->resize(narrow, window->height());
        QApplication::processEvents();
        QCOMPARE(window->width(), narrow);
        QVERIFY(grid->width() < wide);
        QVERIFY(grid->horizontalScrollBar()->isVisible());
        QVERIFY(window->rect().contains(QRect(grid->mapTo(window.get(), QPoint(0, 0)), grid->size())));
        QCOMPARE(kelmora::test::elidedGridTexts(grid), QStringList());
    }
};

QTEST_MAIN(TrafoGridFitTest)
#include "trafo_grid_fit_test.moc"
