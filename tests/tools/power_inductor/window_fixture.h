#pragma once
// The power inductor window over the fixture catalogue, loaded and shown, with
// recording services and a recording main window host.

#include "fixture_catalogue.h"
#include "recording_services.h"
#include "shell/shell_host.h"
#include "tools/power_inductor/chart_tabs.h"
#include "tools/power_inductor/power_inductor_window.h"

#include <QChartView>
#include <QLineSeries>
#include <QListWidget>
#include <QTemporaryDir>

#include <memory>

namespace kelmora::power_inductor::test {

// Records the data sheets the window hands to the main window.
class RecordingHost : public shell::ShellHost {
public:
    void showTool(int) override {}
    void placeToolForm(QWidget*) override {}
    shell::ToolWindow* toolWindow(int) override { return nullptr; }
    shell::ToolWindow* userDefinedCoreWindow() override { return nullptr; }
    void openDatasheet(const QString& fileName) override { datasheets << fileName; }
    QStringList datasheets;
};

struct WindowFixture {
    WindowFixture();
    ~WindowFixture();

    template <typename T> T* child(const char* name) const {
        return window->findChild<T*>(QString::fromLatin1(name));
    }
    QStringList items(const char* list) const;
    /// Clicks row `row` of a list as the user does.
    void clickRow(const char* list, int row) const;
    /// Clicks a radio button, check box or push button.
    void click(const char* name) const;
    /// Chooses tab n by a click on its tab.
    void clickTab(int tab) const;
    /// The position in the chart view of point `index` of a series of a tab.
    QPoint pointPosition(int tab, int series, int index) const;

    kelmora::test::ScopedRecordingServices services;
    RecordingHost host;
    QTemporaryDir dir;
    std::unique_ptr<PowerInductorWindow> window;
};

} // namespace kelmora::power_inductor::test
