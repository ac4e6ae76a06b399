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
const shell::ToolRegistration registration(0,
                                           [] { return std::make_unique<StandardCoreWindow>(); });
} // namespace

StandardCoreWindow::StandardCoreWindow(QWidget* parent) : shell::ToolWindow(parent) {
    setObjectName(QStringLiteral("frmALStndrdCore"));
    setWindowTitle(kStandardCaption);
    setFixedSize(px(11844), px(6440));
    buildControls();
    connectControls();
}

StandardCoreWindow::~StandardCoreWindow() = default;

ValueBox* StandardCoreWindow::valueBox(const char* name, bool result) {
    return new ValueBox(QString::fromLatin1(name), result, this);
}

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
    txtMui_ = valueBox("txtMui", false);
    cboMatFaceIn_ = new QComboBox(fraMat);
    cboMatFaceIn_->setObjectName(QStringLiteral("cboMatFaceIn"));
    cboMatFaceIn_->addItems({QStringLiteral("polished"), QStringLiteral("ground")});
    matGrid->addWidget(new QLabel(QStringLiteral("Material")), 0, 0);
    matGrid->addWidget(lstMatGrade_, 1, 0, 1, 2);
    addRow(matGrid, 2, 0, QString::fromUtf8(" µi"), txtMui_);
    auto* lblFace = new QLabel(QStringLiteral("Mating face quality"));
    matGrid->addWidget(lblFace, 3, 0, 1, 2);
    matGrid->addWidget(cboMatFaceIn_, 4, 0, 1, 2);

    auto* fraCalc = new QGroupBox(QStringLiteral("Input/output -Calculations"), this);
    auto* calc = new QGridLayout(fraCalc);
    txtAL_ = valueBox("txtAL", false);
    txtGapTot_ = valueBox("txtGapTot", false);
    txtL_ = valueBox("txtL", false);
    txtN_ = valueBox("txtN", false);
    txtvrms_ = valueBox("txtvrms", false);
    txtFreq_ = valueBox("txtFreq", false);
    txtBpeak_ = valueBox("txtBpeak", false);
    txtIdc_ = valueBox("txtIdc", false);
    txtHbias_ = valueBox("txtHbias", false);
    txtBbias_ = valueBox("txtBbias", false);
    addRow(calc, 0, 0, QStringLiteral("A<sub>L</sub>"), txtAL_, QStringLiteral("nH"));
    const RowLabels gapTot =
        addRow(calc, 1, 0, QStringLiteral("Total airgap"), txtGapTot_, QString::fromUtf8("µm"));
    addRow(calc, 0, 1, QStringLiteral("L"), txtL_, QString::fromUtf8("µH"));
    addRow(calc, 1, 1, QStringLiteral("N"), txtN_);
    chkNFix_ = new QCheckBox(fraCalc);
    chkNFix_->setObjectName(QStringLiteral("chkNFix"));
    lblFix_ = new QLabel(QStringLiteral("fix"), fraCalc);
    calc->addWidget(chkNFix_, 1, 2);
    calc->addWidget(lblFix_, 2, 2);
    addRow(calc, 0, 2, QStringLiteral("Vrms"), txtvrms_, QStringLiteral("V"));
    addRow(calc, 1, 2, QStringLiteral("Frequency"), txtFreq_, QStringLiteral("kHz"));
    addRow(calc, 0, 3, QStringLiteral("Bpeak"), txtBpeak_, QStringLiteral("mT"));
    addRow(calc, 0, 4, QStringLiteral("Idc"), txtIdc_, QStringLiteral("A"));
    addRow(calc, 1, 4, QStringLiteral("Hbias"), txtHbias_, QStringLiteral("A/m"));
    addRow(calc, 2, 4, QStringLiteral("Bbias"), txtBbias_, QStringLiteral("mT"));

    auto* fraOut = new QGroupBox(QStringLiteral("Output "), this);
    auto* out = new QGridLayout(fraOut);
    txtle_ = valueBox("txtle", true);
    txtAe_ = valueBox("txtAe", true);
    txtAmin_ = valueBox("txtAmin", true);
    txtVe_ = valueBox("txtVe", true);
    txtEldivA_ = valueBox("txtEldivA", true);
    txtMue_ = valueBox("txtMue", true);
    txtParGap_ = valueBox("txtParGap", true);
    txtGapPos_ = valueBox("txtGapPos", true);
    addRow(out, 0, 0, QStringLiteral("le"), txtle_, QStringLiteral("mm"));
    addRow(out, 1, 0, QStringLiteral("Ae"), txtAe_, QString::fromUtf8("mm²"));
    addRow(out, 0, 1, QStringLiteral("Amin"), txtAmin_, QString::fromUtf8("mm²"));
    addRow(out, 1, 1, QStringLiteral("Ve"), txtVe_, QString::fromUtf8("mm³"));
    addRow(out, 0, 2, QStringLiteral("Core factor<br>(C1)"), txtEldivA_,
           QStringLiteral("mm<sup>-1</sup>"));
    addRow(out, 1, 2, QString::fromUtf8("µe"), txtMue_);
    const RowLabels parGap =
        addRow(out, 0, 3, QStringLiteral("Parasitic airgap"), txtParGap_, QString::fromUtf8("µm"));
    const RowLabels gapPos = addRow(out, 1, 3, QStringLiteral("Gap position"), txtGapPos_);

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
    top->addWidget(fraCalc, 1, 0, 1, 2);
    top->addWidget(fraOut, 2, 0);
    top->addLayout(buttons, 2, 1);

    gapControls_ = {parGap.caption, parGap.unit, txtParGap_, gapPos.caption, txtGapPos_,
                    gapTot.caption, gapTot.unit, txtGapTot_, lblFace,        cboMatFaceIn_};
    chkNFix_->hide();
    lblFix_->hide();
}

[[noreturn]] void StandardCoreWindow::databaseError() {
    platform::showCritical(QStringLiteral("Database Error"), QStringLiteral("Error"));
    platform::endProgram(QStringLiteral("Database Error"));
}

void StandardCoreWindow::load() {
    catalogue::Catalogue& cat = catalogue::shared();
    materials_ = cat.openTable(catalogue::kMaterials);
    shapes_ = cat.openTable(catalogue::kShapes);
    const QSignalBlocker quiet(lstShape_);
    lstShape_->clear();
    if (shapes_->recordCount() == 0) {
        lstShape_->addItem(QStringLiteral("No shapes available"));
        platform::endProgram(QStringLiteral("No shapes available"));
    }
    for (shapes_->moveFirst(); !shapes_->eof(); shapes_->moveNext())
        addSorted(lstShape_, QString::fromStdString(shapes_->field(0).toTrimmedText()));
    selectRowQuietly(lstShape_, 0);
    LoadShapeSizes();
    EnableGapControls();
    d_.lg = 0;
    d_.N = 100;
    d_.Vrms = 1;
    d_.freq = 10;
    d_.Idc = 0;
    if (CalcALResults(d_) == 0) {
        ShowALResults();
        EnableGapControls();
    }
}

void StandardCoreWindow::LoadShapeSizes() {
    shapeIndex_ = lstShape_->currentRow();
    shapeName_ = lstShape_->currentItem() ? lstShape_->currentItem()->text().toStdString() : "";
    if (!shapes_->findFirst("Shape", shapeName_))
        databaseError();
    const catalogue::ShapeRecord shape = catalogue::readShape(*shapes_);
    d_.faceCount = shape.faceCount;
    d_.gapCount = shape.gapCount;
    d_.gapPosition = shape.gapPosition;
    d_.gapped = d_.faceCount > 0;
    sizes_ = catalogue::shared().openSource(QStringLiteral("SELECT * FROM [%1] ORDER BY Veff ASC")
                                                .arg(QString::fromStdString(shapeName_)));
    const QSignalBlocker quiet(lstSize_);
    lstSize_->clear();
    if (sizes_->recordCount() == 0) {
        lstSize_->addItem(QStringLiteral("No sizes available"));
        platform::endProgram(QStringLiteral("No sizes available"));
    }
    for (sizes_->moveFirst(); !sizes_->eof(); sizes_->moveNext())
        lstSize_->addItem(QString::fromStdString(sizes_->field(1).toTrimmedText()));
    selectRowQuietly(lstSize_, 0);
    LoadSizeData();
}

void StandardCoreWindow::LoadSizeData() {
    sizeIndex_ = lstSize_->currentRow();
    sizeName_ = lstSize_->currentItem() ? lstSize_->currentItem()->text().toStdString() : "";
    if (!sizes_->findFirst("Size", sizeName_))
        databaseError();
    d_.le = sizes_->field(2).toReal();
    d_.Ae = sizes_->field(3).toReal();
    d_.Amin = sizes_->field(4).toReal();
    d_.Ve = sizes_->field(5).toReal();
    d_.G = sizes_->field(6).toReal();
    const bool ring = shapeName_ == catalogue::kRingShapeName;
    const std::string grades = sizes_->field(ring ? 10 : 13).toText();
    datasheetFile_ = sizes_->field(ring ? 11 : 14).toText();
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
    if (!materials_->findFirst("Matname", gradeName_))
        databaseError();
    const std::string face = materials_->field(2).toTrimmedText();
    d_.mui = materials_->field(3).toReal();
    chooseFace(face == "polished" ? 0 : 1);
    txtMui_->setProgramText(significant3(d_.mui));
}

void StandardCoreWindow::chooseFace(int index) {
    selectIndexQuietly(cboMatFaceIn_, index);
    faceIndex_ = index;
    faceText_ = cboMatFaceIn_->itemText(index).toStdString();
    d_.parGap = ParasiticGapPerFace(faceText_);
}

void StandardCoreWindow::EnableGapControls() {
    for (QWidget* w : gapControls_)
        w->setEnabled(d_.gapped);
    chkNFix_->setVisible(d_.gapped);
    lblFix_->setVisible(d_.gapped);
}

void StandardCoreWindow::ShowALResults() {
    txtle_->setProgramText(significant3(d_.le));
    txtAe_->setProgramText(significant3(d_.Ae));
    txtVe_->setProgramText(significant3(d_.Ve));
    txtEldivA_->setProgramText(significant3(d_.C1));
    txtAmin_->setProgramText(significant3(d_.Amin));
    txtMui_->setProgramText(significant3(d_.mui));
    txtAL_->setProgramText(significant3(d_.AL));
    txtL_->setProgramText(significant3(d_.L / 1000));
    txtvrms_->setProgramText(significant3(d_.Vrms));
    txtFreq_->setProgramText(significant3(d_.freq));
    txtIdc_->setProgramText(significant3(d_.Idc));
    txtHbias_->setProgramText(significant3(d_.Hbias));
    txtMue_->setProgramText(significant3(d_.mue));
    txtBpeak_->setProgramText(bpeakDisplay(d_));
    txtBbias_->setProgramText(bbiasDisplay(d_));
    txtN_->setProgramText(turnsText(d_.N));
    if (d_.gapped) {
        txtGapTot_->setProgramText(QString::fromStdString(Format(1000 * d_.lg, "###0")));
        txtParGap_->setProgramText(QString::fromStdString(Format(1000 * d_.parGap, "###0.0")));
        txtGapPos_->setProgramText(QString::fromStdString(d_.gapPosition));
    } else {
        txtGapTot_->setProgramText({});
        txtParGap_->setProgramText({});
        txtGapPos_->setProgramText({});
    }
}

} // namespace kelmora::inductance_factor
