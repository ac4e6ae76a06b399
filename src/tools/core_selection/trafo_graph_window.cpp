/*
 * Opens the graph window of the core selection. create reads the selected row and the entries from
 * the TrafoWindow, finds the row's size and grade records in the shared catalogue and makes the
 * frequency range, and only then builds the window. The constructor computes the GraphData once
 * and gives it, by reference, to a GraphPicture child that draws it again on every paint. print
 * computes a separate copy from the stored request and draws it through the same DrawTrafoGraph.
 * Both computations go through ComputeGraphWithCatalogue. The app state's TrafoGraphShown flag is
 * cleared on close and on destruction.
 */
#include "tools/core_selection/trafo_graph_window.h"

#include "catalogue/catalogue.h"
#include "common/platform/services.h"
#include "common/report/painter_canvas.h"
#include "common/report/print_service.h"
#include "models/update_fit_exponents.h"
#include "shell/app_state.h"
#include "tools/core_selection/catalogue_search_source.h"
#include "tools/core_selection/trafo_window.h"

#include <QCloseEvent>
#include <QPainter>
#include <QPushButton>

namespace kelmora::coresel {

// Holds references to the window's data_ and title_ and reads them on every paint. The constructor
// assigns data_ before it creates the picture.
GraphPicture::GraphPicture(const GraphData& data, ConverterType type, const GraphTitle& title,
                           QWidget* parent)
    : QWidget(parent), data_(data), type_(type), title_(title) {
    setObjectName(QStringLiteral("Graph_Picture"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

void GraphPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The canvas works in twips with the widget's font. SetScreenGraphScale then maps the
    // drawing's units onto the 9375 × 5775 twip box.
    report::PainterCanvas canvas(painter, report::PainterCanvas::screenUnitsPerTwip(), font());
    SetScreenGraphScale(canvas);
    DrawTrafoGraph(canvas, data_, type_, title_);
}

GraphData ComputeGraphWithCatalogue(const GraphRequest& request, const FrequencyRange& range) {
    catalogue::Catalogue& cat = catalogue::shared();
    Hk41Rewrite rewrite;
    // The rewrite is only set when the catalogue has a frequency-dependent grade. Each call only
    // updates the exponents with Persist::Later, and storeFitExponents writes them once after all
    // the points.
    if (models::HasFrequencyDependentGrade(cat))
        rewrite = [&cat](const models::FitExponents& e) {
            cat.updateFitExponents(e.x, e.y, catalogue::Persist::Later);
        };
    GraphData data = ComputeGraph(request, range, rewrite);
    cat.storeFitExponents();
    return data;
}

TrafoGraphWindow* TrafoGraphWindow::create(TrafoWindow& selection) {
    GraphRequest request;
    request.type = static_cast<ConverterType>(selection.GetCurrentTransformerType());
    request.inputs = selection.currentInputs();
    request.baseFrequencyKHz = selection.ReadBaseFrequency();
    request.bmaxMT = selection.ReadBmax();
    request.pthrW = selection.ReadPthr();
    request.gapUm = selection.GetcurrentGap();
    const std::string& table = selection.grid().sizeTable(selection.currentRow());
    const std::string size = selection.GetCurrentCore().toStdString();
    const std::string grade = selection.GetCurrentFerite().toStdString();

    catalogue::Catalogue& cat = catalogue::shared();
    catalogue::RecordSet sizes = cat.openTable(table);
    catalogue::RecordSet materials = cat.openTable(catalogue::kMaterials);
    // The tests stop at the first failure: first an empty table name, then a size that is not
    // found, then a grade that is not found. When both are found, the record sets stand on them
    // for the reads below.
    if (table.empty() || !sizes.findFirst("Size", size) || !materials.findFirst("Matname", grade)) {
        platform::showCritical(
            QStringLiteral("The core or the ferrite of this row is no longer in the catalogue. "
                           "Please click on 'Go' again."));
        return nullptr;
    }
    request.core = ReadCoreRow(sizes);
    request.grade = ReadGradeRow(materials);
    const auto range = MakeFrequencyRange(request.grade.fit);
    if (!range) {
        platform::showCritical(
            QStringLiteral("The frequency range of ferrite %1 is too small to draw a graph.")
                .arg(QString::fromStdString(grade)));
        return nullptr;
    }
    GraphTitle title{selection.GetCurrentCore(), selection.GetCurrentFerite(), request.gapUm};
    // The constructor is private, so a window only comes from create, after these checks.
    return new TrafoGraphWindow(std::move(request), *range, std::move(title));
}

TrafoGraphWindow::TrafoGraphWindow(GraphRequest request, const FrequencyRange& range,
                                   GraphTitle title)
    : request_(std::move(request)), range_(range), title_(std::move(title)) {
    setObjectName(QStringLiteral("TrafoGrafiek_form"));
    setWindowTitle(QStringLiteral("Transformer core selection - Graph Pthr(f)"));
    // Closing the window deletes it, so the destructor runs after closeEvent.
    setAttribute(Qt::WA_DeleteOnClose);
    // The sizes are in twips at 15 twips per pixel: 11886 / 15 gives 792 × 444 pixels by integer
    // division.
    resize(11886 / 15, 6664 / 15);
    data_ = ComputeGraphWithCatalogue(request_, range_);
    picture_ = new GraphPicture(data_, request_.type, title_, this);
    // At 625 × 385 pixels, this is the 9375 × 5775 twip box that SetScreenGraphScale fills.
    picture_->setGeometry(1200 / 15, 240 / 15, 9375 / 15, 5775 / 15);
    close_ = new QPushButton(QStringLiteral("&Close"), this);
    close_->setObjectName(QStringLiteral("CloseGraph_button"));
    close_->setGeometry(10800 / 15, 5640 / 15, 852 / 15, 372 / 15);
    connect(close_, &QPushButton::clicked, this, &QWidget::close);
}

TrafoGraphWindow::~TrafoGraphWindow() {
    shell::appState().TrafoGraphShown = false;
}

void TrafoGraphWindow::closeEvent(QCloseEvent* event) {
    shell::appState().TrafoGraphShown = false;
    QWidget::closeEvent(event);
}

void TrafoGraphWindow::print() {
    platform::Hourglass hourglass;
    // Computed again from the same request and range, so the print shows the graph of the entries
    // taken when the window opened.
    const GraphData printed = ComputeGraphWithCatalogue(request_, range_);
    platform::printDrawing([&](report::Canvas& canvas) {
        // The whole drawing as large as the printable area allows, in its proportions.
        canvas.fitToSurface(TrafoGraphExtent());
        canvas.setLineWidth(2);
        DrawTrafoGraph(canvas, printed, request_.type, title_);
    });
}

} // namespace kelmora::coresel
