/*
 * Builds and drives the standard-core inductance window. The constructor lays out the shape,
 * material, calculation and output frames. load opens the catalogue tables and runs a cascade: the
 * shape picks a per-shape size table, the size row gives the grade list, and the grade row gives
 * the face quality and µi. Each step selects its list's first row and calls the next step itself.
 * Every step writes into d_, which the guarded first calculation reads, and the gap controls are
 * enabled or disabled together by d_.gapped.
 */
#include "tools/inductance_factor/standard_core_window.h"

#include "catalogue/catalogue.h"
#include "catalogue/records.h"
#include "common/numbers/format_mask.h"
#include "common/platform/services.h"
#include "shell/tool_registry.h"
#include "tools/inductance_factor/al_chain.h"
#include "tools/inductance_factor/al_reports.h"
#include "tools/inductance_factor/list_helpers.h"
#include "tools/inductance_factor/value_box.h"
#include "tools/inductance_factor/window_layout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace kelmora::inductance_factor {

namespace {
// Constructed at namespace scope during static initialisation, this object hands the shell a
// factory that makes a new window on each call.
const shell::ToolRegistration standardCoreRegistration(0, [] {
    return std::make_unique<StandardCoreWindow>();
});
} // namespace

StandardCoreWindow::StandardCoreWindow(QWidget* parent) : shell::ToolWindow(parent) {
    setObjectName(QStringLiteral("frmALStndrdCore"));
    setWindowTitle(kStandardCaption);
    resize(px(11844), px(6440));
    // Every widget pointer stays null until buildControls sets it, so the controls are built
    // before anything is connected.
    buildControls();
    connectControls();
}

StandardCoreWindow::~StandardCoreWindow() = default;

void StandardCoreWindow::buildControls() {
    auto* top = new QGridLayout(this);

    auto* fraShape = new QGroupBox(QStringLiteral("Input - Core shape"), this);
    auto* shapeGrid = new QGridLayout(fraShape);
    lstShape_ = new QListWidget(fraShape);
    lstShape_->setObjectName(QStringLiteral("lstShape"));
    lstSize_ = new QListWidget(fraShape);
    lstSize_->setObjectName(QStringLiteral("lstSize"));
    shapeGrid->addWidget(new QLabel(QStringLiteral("Core type")), 0, 0);
    shapeGrid->addWidget(new QLabel(QStringLiteral("Core size")), 0, 1);
    shapeGrid->addWidget(lstShape_, 1, 0);
    shapeGrid->addWidget(lstSize_, 1, 1);

    auto* fraMat = new QGroupBox(QStringLiteral("Input - Material"), this);
    auto* matGrid = new QGridLayout(fraMat);
    lstMatGrade_ = new QListWidget(fraMat);
    lstMatGrade_->setObjectName(QStringLiteral("lstMatGrade"));
    txtMui_ = new ValueBox(QStringLiteral("txtMui"), false, fraMat);
    txtMui_->setMinimumWidth(widestValueWidth(txtMui_));
    cboMatFaceIn_ = new QComboBox(fraMat);
    cboMatFaceIn_->setObjectName(QStringLiteral("cboMatFaceIn"));
    cboMatFaceIn_->addItems({QStringLiteral("polished"), QStringLiteral("ground")});
    matGrid->addWidget(new QLabel(QStringLiteral("Material")), 0, 0);
    matGrid->addWidget(lstMatGrade_, 1, 0, 1, 2);
    // fromUtf8 decodes the µ sign from the source's UTF-8 bytes.
    addRow(matGrid, 2, 0, QString::fromUtf8(" µi"), txtMui_);
    auto* lblFace = new QLabel(QStringLiteral("Mating face quality"));
    matGrid->addWidget(lblFace, 3, 0, 1, 2);
    matGrid->addWidget(cboMatFaceIn_, 4, 0, 1, 2);

    calc_ = buildCalculationFrame(this, QStringLiteral("Input/output -Calculations"));
    out_ = buildOutputFrame(this);

    cmdGo_ = new QPushButton(QStringLiteral("&Go"), this);
    cmdGo_->setObjectName(QStringLiteral("cmdGo"));
    cmdShow_ = new QPushButton(QStringLiteral("&Data sheet"), this);
    cmdShow_->setObjectName(QStringLiteral("cmdShow"));
    cmdGoUserdef_ = new QPushButton(QStringLiteral("&User defined cores"), this);
    cmdGoUserdef_->setObjectName(QStringLiteral("cmdGoUserdef"));
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdGo_);
    buttons->addWidget(cmdShow_);
    buttons->addWidget(cmdGoUserdef_);

    top->addWidget(fraShape, 0, 0);
    top->addWidget(fraMat, 0, 1);
    top->addWidget(calc_.frame, 1, 0, 1, 2);
    top->addWidget(out_.frame, 2, 0);
    top->addLayout(buttons, 2, 1);

    // The parasitic-gap and gap-position controls of the output frame, the total-gap controls of
    // the calculation frame, and the face-quality label and combo are gathered here, so
    // EnableGapControls can switch them all in one pass.
    gapControls_ = out_.parGapControls + out_.gapPosControls + calc_.gapTotControls;
    gapControls_ << lblFace << cboMatFaceIn_;
}

// Leaves rows positioned on the matching record; every later field(n) read in the Load steps
// depends on that position.
void StandardCoreWindow::findRow(catalogue::RecordSet& rows, std::string_view field,
                                 const std::string& value) {
    findOrEnd(rows, field, value, QStringLiteral("Database Error"), QStringLiteral("Error"));
}

void StandardCoreWindow::load() {
    catalogue::Catalogue& cat = catalogue::shared();
    materials_ = cat.openTable(catalogue::kMaterials);
    shapes_ = cat.openTable(catalogue::kShapes);
    // The shape table must be open before the list is filled, and both tables must be open before
    // the cascade reads them.
    fillList(lstShape_, *shapes_, 0, true, QStringLiteral("No shapes available"));
    selectRowQuietly(lstShape_, 0);
    LoadShapeSizes();
    EnableGapControls();
    takeStartValues(d_);
    guarded([this] {
        // Results are shown only when the calculation returns 0; a throw is handled by guarded,
        // which puts the quantities back.
        if (CalcALResults(d_) == 0) {
            ShowALResults();
            EnableGapControls();
        }
    });
}

// Only these five inputs are fixed here; le, Ae, µi and the gap data come from the catalogue
// cascade.
void StandardCoreWindow::takeStartValues(ALCoreData& d) {
    d.lg = 0;
    d.N = 100;
    d.Vrms = 1;
    d.freq = 10;
    d.Idc = 0;
}

void StandardCoreWindow::LoadShapeSizes() {
    shapeIndex_ = lstShape_->currentRow();
    // With no current item the name is empty, and the lookup then goes through findRow's failure
    // path.
    shapeName_ = lstShape_->currentItem() ? lstShape_->currentItem()->text().toStdString() : "";
    findRow(*shapes_, "Shape", shapeName_);
    const catalogue::ShapeRecord shape = catalogue::readShape(*shapes_);
    d_.faceCount = shape.faceCount;
    d_.gapCount = shape.gapCount;
    d_.gapPosition = shape.gapPosition;
    // A shape is gapped exactly when it has mating faces: a faceCount of 0 leaves every gap
    // control disabled.
    d_.gapped = d_.faceCount > 0;
    // The table is named after the shape, with brackets around the name. Sorting by Veff ascending
    // puts the smallest core at row 0, which is the row selected next.
    sizes_ = catalogue::shared().openSource(QStringLiteral("SELECT * FROM [%1] ORDER BY Veff ASC")
                                                .arg(QString::fromStdString(shapeName_)));
    fillList(lstSize_, *sizes_, 1, false, QStringLiteral("No sizes available"));
    selectRowQuietly(lstSize_, 0);
    LoadSizeData();
}

void StandardCoreWindow::LoadSizeData() {
    sizeIndex_ = lstSize_->currentRow();
    sizeName_ = lstSize_->currentItem() ? lstSize_->currentItem()->text().toStdString() : "";
    findRow(*sizes_, "Size", sizeName_);
    // Columns 2 to 6 of a size row hold le, Ae, Amin, Ve and G in that order.
    d_.le = sizes_->field(2).toReal();
    d_.Ae = sizes_->field(3).toReal();
    d_.Amin = sizes_->field(4).toReal();
    d_.Ve = sizes_->field(5).toReal();
    d_.G = sizes_->field(6).toReal();
    // The ring table keeps its grade list in column 10 and its datasheet in column 11, where the
    // other shape tables use columns 13 and 14.
    const bool ring = shapeName_ == catalogue::kRingShapeName;
    const std::string grades = sizes_->field(ring ? 10 : 13).toText();
    datasheetFile_ = sizes_->field(ring ? 11 : 14).toText();
    // The blocker silences the grade list until this function returns, which also covers the
    // LoadMaterialData call below.
    const QSignalBlocker quiet(lstMatGrade_);
    lstMatGrade_->clear();
    for (const std::string& g : catalogue::splitGradeList(grades, true))
        addSorted(lstMatGrade_, QString::fromStdString(g));
    selectRowQuietly(lstMatGrade_, 0);
    LoadMaterialData();
}

void StandardCoreWindow::LoadMaterialData() {
    gradeIndex_ = lstMatGrade_->currentRow();
    gradeName_ =
        lstMatGrade_->currentItem() ? lstMatGrade_->currentItem()->text().toStdString() : "";
    findRow(*materials_, "Matname", gradeName_);
    const std::string face = materials_->field(2).toTrimmedText();
    d_.mui = materials_->field(3).toReal();
    // The comparison is exact and case-sensitive: any other text, such as "Polished", selects
    // index 1, which is "ground".
    chooseFace(face == "polished" ? 0 : 1);
    // The box shows µi to three significant digits, while d_.mui keeps the full value.
    txtMui_->setProgramText(significant3(d_.mui));
}

void StandardCoreWindow::chooseFace(int index) {
    faceIndex_ = index;
    faceText_ = selectMatingFace(cboMatFaceIn_, index, d_);
}

void StandardCoreWindow::EnableGapControls() {
    for (QWidget* w : gapControls_)
        w->setEnabled(d_.gapped);
    // These two are hidden rather than disabled when the core has no gap.
    calc_.chkNFix->setVisible(d_.gapped);
    calc_.lblFix->setVisible(d_.gapped);
}

void StandardCoreWindow::ShowALResults() {
    txtMui_->setProgramText(significant3(d_.mui));
    // kGapMask "###0" shows the total gap as a whole number of µm.
    showResults(calc_, out_, d_, kGapMask);
}

} // namespace kelmora::inductance_factor
