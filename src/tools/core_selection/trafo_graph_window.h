#pragma once
// The graph window of the core selection: throughput power, flux swing and
// (flyback) duty factor over the grade's fit range for the row that was
// selected when the window opened. It keeps that row, grade, type and the
// entries of that moment, so its print-out is the graph on screen.

#include "tools/core_selection/trafo_graph.h"
#include "tools/core_selection/trafo_graph_drawing.h"

#include <QWidget>

class QPushButton;

namespace kelmora::coresel {

class TrafoWindow;

/// The picture box: draws the graph through the canvas on every paint.
class GraphPicture : public QWidget {
public:
    GraphPicture(const GraphData& data, ConverterType type, const GraphTitle& title,
                 QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const GraphData& data_;
    ConverterType type_;
    const GraphTitle& title_;
};

class TrafoGraphWindow : public QWidget {
public:
    /// Computes the graph of the core selection's selected row. Returns
    /// nullptr, after saying why, when the row's grade or size is no longer in
    /// the catalogue or the grade's frequency span is too small for a graph.
    static TrafoGraphWindow* create(TrafoWindow& selection);

    ~TrafoGraphWindow() override;

    /// Prints the graph shown (line width 2), recomputed from the same request.
    void print();

    const GraphData& data() const { return data_; }
    const GraphRequest& request() const { return request_; }
    const GraphTitle& title() const { return title_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    TrafoGraphWindow(GraphRequest request, const FrequencyRange& range, GraphTitle title);

    GraphRequest request_;
    FrequencyRange range_;
    GraphTitle title_;
    GraphData data_;
    GraphPicture* picture_ = nullptr;
    QPushButton* close_ = nullptr;
};

/// Computes the points, storing only the last HK41 pair in the catalogue.
GraphData ComputeGraphWithCatalogue(const GraphRequest& request, const FrequencyRange& range);

} // namespace kelmora::coresel
