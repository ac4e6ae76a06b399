/*
 * Drives the power inductor window from tests: the constructor puts the recording host and a
 * fixture catalogue in place before the window exists. The helpers then find children by object
 * name and click or locate them in widget coordinates, as a user's mouse would.
 */
#include "window_fixture.h"

#include <QAbstractButton>
#include <QTabBar>
#include <QtTest>

namespace kelmora::power_inductor::test {

// The host and catalogue go in first, so they are in place when the window is built and loaded.
// The exposure wait lets later clicks land on a mapped window, and a timeout only warns.
WindowFixture::WindowFixture() {
    shell::setShellHost(&host);
    catalogue::installShared(OpenFixtureCatalogue(dir));
    window = std::make_unique<PowerInductorWindow>();
    window->load();
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowExposed(window.get()))
        qWarning("the power inductor window was not exposed");
}

// Tears down in reverse order, so the window is destroyed while the catalogue and host are still
// installed.
WindowFixture::~WindowFixture() {
    window.reset();
    catalogue::installShared(nullptr);
    shell::setShellHost(nullptr);
}

QStringList WindowFixture::items(const char* list) const {
    QStringList out;
    auto* l = child<QListWidget>(list);
    for (int i = 0; i < l->count(); ++i)
        out << l->item(i)->text();
    return out;
}

void WindowFixture::clickRow(const char* list, int row) const {
    auto* l = child<QListWidget>(list);
    // The item's rectangle is in viewport coordinates, so the click goes to the viewport, at the
    // row's centre.
    const QRect r = l->visualItemRect(l->item(row));
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, r.center());
}

void WindowFixture::click(const char* name) const {
    auto* b = child<QAbstractButton>(name);
    // x = 4 at half height lands near the left edge, where a radio button's or check box's
    // indicator sits, yet still inside a push button.
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(4, b->height() / 2));
}

void WindowFixture::clickTab(int tab) const {
    QTabBar* bar = window->charts()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
}

QPoint WindowFixture::pointPosition(int tab, int series, int index) const {
    QChartView* view = window->charts()->view(tab);
    QLineSeries* s = window->charts()->series(tab, series);
    // A value maps to a chart position by the series' axes, then from the chart item to the scene,
    // then from the scene to view pixels.
    const QPointF inScene =
        view->chart()->mapToScene(view->chart()->mapToPosition(s->at(index), s));
    return view->mapFromScene(inScene);
}

} // namespace kelmora::power_inductor::test
