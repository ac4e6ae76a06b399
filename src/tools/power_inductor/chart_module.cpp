// The entry of the chart module (libkelmora_charts.so): the chart pages built
// with Qt Charts, loaded by the program when it builds tool 7's window.
#include "tools/power_inductor/chart_pages.h"

extern "C" __attribute__((visibility("default"))) kelmora::power_inductor::ChartPages*
kelmora_make_chart_pages(QWidget* parent) {
    return kelmora::power_inductor::makeChartPages(parent).release();
}
