#include "tools/magnetic_regulator/regulator_window.h"

#include "catalogue/catalogue.h"
#include "catalogue/layout.h"
#include "common/codec/entry_file.h"
#include "common/codec/entry_file_error.h"
#include "common/grid/column_widths.h"
#include "common/grid/text_grid_model.h"
#include "common/numbers/date_time_text.h"
#include "common/platform/guard.h"
#include "common/report/print_service.h"
#include "shell/app_state.h"
#include "shell/tool_captions.h"
#include "shell/tool_registry.h"
#include "tools/magnetic_regulator/regulator_record.h"
#include "tools/magnetic_regulator/regulator_report.h"
#include "tools/magnetic_regulator/regulator_rings.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QSignalBlocker>
#include <QStyle>
#include <QTableView>

#include <algorithm>

namespace kelmora::regulator {

namespace {

// Designed positions are in twips; 15 twips make a pixel.
QRect tw(int left, int top, int width, int height) {
    return {left / 15, top / 15, width / 15, height / 15};
}

/// The grey of locked boxes (&H00C0C0C0&) and the warning yellow (&H0000FFFF&).
const QColor kLockedGrey(0xC0, 0xC0, 0xC0);
const QColor kWarningYellow(0xFF, 0xFF, 0x00);

const QString kNoShapes = QStringLiteral("No shapes available");

struct BoxPlace {
    Box box;
    const char* label;
    const char* unit;
    int left; ///< twips of the label; the box and the unit follow
    int row;  ///< 0..4
};

// The ten input boxes in two columns of five.
const BoxPlace kInputPlaces[] = {
    {Box::Voltage, "V in", "V", 1860, 0},
    {Box::VoltageOut, "V out", "V", 1860, 1},
    {Box::Current, "Iout", "A", 1860, 2},
    {Box::Freq, "f", "kHz", 1860, 3},
    {Box::Period, "T", "\u00B5s", 1860, 4},
    {Box::Ton, "ton", "\u00B5s", 4000, 0},
    {Box::Duty, "duty factor", "", 4000, 1},
    {Box::Ta, "T ambient", "\u00B0C", 4000, 2},
    {Box::DeltaTmax, "\u0394Tmax", "\u00B0C", 4000, 3},
    {Box::T, "T", "\u00B0C", 4000, 4},
};

const shell::ToolRegistration registration(5, [] { return std::make_unique<RegulatorWindow>(); });

QLabel* caption(const QString& text, QWidget* parent, const QRect& place) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(place);
    return label;
}

QLineEdit* valueBox(Box box, QWidget* parent, const QRect& place, bool locked) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(BoxName(box)));
    edit->setAlignment(Qt::AlignRight);
    edit->setGeometry(place);
    if (locked) {
        edit->setReadOnly(true);
        edit->setFocusPolicy(Qt::NoFocus);
        QPalette p = edit->palette();
        p.setColor(QPalette::Base, kLockedGrey);
        edit->setPalette(p);
    }
    return edit;
}

} // namespace

RegulatorWindow::RegulatorWindow(QWidget* parent) : shell::ToolWindow(parent) {
    setObjectName(QStringLiteral("frmMagneticRegulator"));
    setWindowTitle(QStringLiteral("Magnetic Regulator"));
    resize(11396 / 15, 6664 / 15);
    buildControls();
    showState();
}

RegulatorWindow::~RegulatorWindow() = default;

void RegulatorWindow::buildControls() {
    // The frames' contents start below their titles (300 twips in the
    // program's font); the input frame is taller than designed by the line
    // of the duty warning, and the grid shorter by as much.
    input_ = new QGroupBox(QStringLiteral("Input"), this);
    QGroupBox* input = input_;
    input->setGeometry(tw(120, 0, 11175, 2340));

    auto* sizeLabel = caption(QStringLiteral("SK61 core size"), input, tw(120, 300, 1560, 240));
    sizeLabel->setObjectName(QStringLiteral("lblCoreSize"));
    lstSize_ = new QListWidget(input);
    lstSize_->setObjectName(QStringLiteral("lstSize"));
    lstSize_->setGeometry(tw(120, 540, 1560, 855));
    connect(lstSize_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            act([&] { state_.SelectSize(row); });
    });

    auto* conditions = new QGroupBox(QStringLiteral("Fixed conditions"), input);
    conditions->setObjectName(QStringLiteral("frmConditions"));
    conditions->setGeometry(tw(120, 1440, 1680, 840));
    caption(QStringLiteral("Hc"), conditions, tw(150, 330, 300, 255));
    boxes_[static_cast<std::size_t>(Box::Hc)] =
        valueBox(Box::Hc, conditions, tw(480, 300, 540, 285), true);
    caption(QStringLiteral("A/m"), conditions, tw(1080, 330, 420, 255));

    for (const BoxPlace& p : kInputPlaces) {
        const int top = 600 + 345 * p.row;
        const bool wide = p.left == 4000; // the right column has the longer labels
        const int labelWidth = wide ? 1150 : 700;
        caption(QString::fromUtf8(p.label), input, tw(p.left, top + 30, labelWidth, 255));
        QLineEdit* edit =
            valueBox(p.box, input, tw(p.left + labelWidth + 20, top, 900, 285), p.box == Box::T);
        caption(QString::fromUtf8(p.unit), input,
                tw(p.left + labelWidth + 980, top + 30, 450, 255));
        boxes_[static_cast<std::size_t>(p.box)] = edit;
        if (p.box != Box::T)
            connect(edit, &QLineEdit::textChanged, this, [this, box = p.box](const QString& text) {
                act([&] { state_.Type(box, text.toStdString()); });
            });
    }

    lblDutyWarning_ = new QLabel(input);
    lblDutyWarning_->setObjectName(QStringLiteral("lblduty_warning"));
    lblDutyWarning_->move(1860 / 15, 300 / 15);

    picture_ = new QLabel(input);
    picture_->setObjectName(QStringLiteral("Picture1"));
    picture_->setGeometry(tw(6960, 570, 4095, 1695));
    picture_->setAlignment(Qt::AlignCenter);
    picture_->setAutoFillBackground(true);
    QPalette white = picture_->palette();
    white.setColor(QPalette::Window, Qt::white);
    picture_->setPalette(white);
    picture_->setFrameShape(QFrame::Box);

    output_ = new QGroupBox(QStringLiteral("Output "), this);
    QGroupBox* output = output_;
    output->setGeometry(tw(120, 2445, 11175, 4000));
    const auto result = [&](Box box, const char* label, int left, int labelWidth, int boxWidth,
                            const char* unit) {
        caption(QString::fromUtf8(label), output, tw(left, 330, labelWidth, 255));
        boxes_[static_cast<std::size_t>(box)] =
            valueBox(box, output, tw(left + labelWidth + 20, 300, boxWidth, 285), true);
        if (*unit != '\0')
            caption(QString::fromUtf8(unit), output,
                    tw(left + labelWidth + boxWidth + 60, 330, 400, 255));
    };
    result(Box::TdTb, "td + tb", 240, 700, 800, "\u00B5s");
    result(Box::Nmin, "Nmin", 2300, 600, 700, "");
    result(Box::Nmax, "Nmax", 3760, 600, 700, "");
    result(Box::Dcu, "dcu min", 5200, 760, 800, "mm");
    result(Box::FluxSwingMax, "Maximum flux swing", 7360, 1920, 800, "mT");

    lblNWarning_ = new QLabel(output);
    lblNWarning_->setObjectName(QStringLiteral("lblN_warning"));
    lblNWarning_->move(240 / 15, 645 / 15);

    grdOutput_ = new QTableView(output);
    grdOutput_->setObjectName(QStringLiteral("grdOutput"));
    grdOutput_->setGeometry(tw(120, 900, 10815, 3030));
    grdOutput_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdOutput_->setSelectionMode(QAbstractItemView::NoSelection);
    grdOutput_->verticalHeader()->hide();
    // A design lists more rows than the grid shows: the scroll bar always
    // takes its room, so the columns fill the grid whether it shows or not.
    grdOutput_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    grdOutput_->verticalHeader()->setDefaultSectionSize(255 / 15);
    grdOutput_->horizontalHeader()->setHighlightSections(false);
    gridModel_ = new grid::TextGridModel(grdOutput_);
    grdOutput_->setModel(gridModel_);
}

QString RegulatorWindow::pictureFile() {
    return shell::appState().AppPath + QStringLiteral("sk61.svg");
}

void RegulatorWindow::load() {
    // The drawing is decoration: a file that is missing leaves the box white.
    QImageReader reader(pictureFile());
    QSize size = reader.size();
    if (size.isValid()) {
        size.scale(picture_->size() - QSize(2, 2), Qt::KeepAspectRatio);
        reader.setScaledSize(size);
        const QImage image = reader.read();
        if (!image.isNull())
            picture_->setPixmap(QPixmap::fromImage(image));
    }

    catalogue::RecordSet rows = catalogue::shared().openTable(catalogue::kRingShapeName);
    std::vector<RingEntry> rings = ReadRegulatorRings(rows);
    {
        const QSignalBlocker block(lstSize_);
        lstSize_->clear();
        if (rings.empty()) {
            // Without a ring of the grade there is nothing to design with.
            lstSize_->addItem(kNoShapes);
            platform::endProgram(kNoShapes);
        }
        for (const RingEntry& ring : rings)
            lstSize_->addItem(QString::fromStdString(ring.size));
    }
    act([&] { state_.Load(std::move(rings)); });
}

shell::OpenedFile RegulatorWindow::open(const QString& path) {
    return shell::checkedOpen([&]() -> shell::OpenedFile {
        const RegulatorRecord record =
            DecodeRegulatorRecord(codec::readEntryFile(path, kRegulatorRecordLength),
                                  static_cast<int>(state_.rings().size()));
        // The whole Open runs here, on a copy: a file whose design would not
        // be a number is refused before anything changes, and the apply step
        // only puts the worked-out state in place.
        RegulatorState opened = state_.Opened(record.ToroidIndex, record.inputs);
        return [this, opened = std::move(opened)] {
            state_ = opened;
            showState();
        };
    });
}

void RegulatorWindow::save(const QString& path) {
    codec::writeEntryFile(path, EncodeRegulatorRecord(BuildRegulatorRecord(
                                    state_, shell::toolHeader().toStdString())));
}

void RegulatorWindow::print() {
    platform::guardedCalculation([&] {
        platform::printReport(BuildRegulatorReport(ReportInputOf(state_, Now(), pictureFile())));
    });
}

template <typename Action> void RegulatorWindow::act(Action&& action) {
    platform::guardedCalculation(std::forward<Action>(action));
    showState();
}

void RegulatorWindow::showState() {
    for (int i = 0; i < kBoxCount; ++i) {
        const Box box = static_cast<Box>(i);
        QLineEdit* edit = boxes_[static_cast<std::size_t>(i)];
        const QString text = QString::fromStdString(state_.text(box));
        if (edit->text() != text) {
            const QSignalBlocker block(edit);
            edit->setText(text);
        }
        const QString tip = QString::fromStdString(state_.toolTip(box));
        if (edit->toolTip() != tip)
            edit->setToolTip(tip);
    }
    showWarning(lblDutyWarning_, state_.dutyWarning());
    showWarning(lblNWarning_, state_.nWarning());
    if (gridModel_->grid() != state_.sharedGrid()) {
        gridModel_->setGrid(state_.sharedGrid());
        fitGrid();
    }
    if (lstSize_->currentRow() != state_.ToroidIndex() &&
        state_.ToroidIndex() < lstSize_->count()) {
        const QSignalBlocker block(lstSize_);
        lstSize_->setCurrentRow(state_.ToroidIndex());
    }
}

void RegulatorWindow::fitGrid() {
    // A column is as wide as the grid says, or wider where its heading or a
    // value needs it ("dCumax [mm]" in the window's font).
    const std::vector<int> fitted = grid::fittedColumnWidths(state_.grid(), *grdOutput_);
    int columns = 0;
    for (int c = 0; c < state_.grid().columns(); ++c) {
        grdOutput_->setColumnWidth(
            c, std::max(state_.grid().columnWidth(c) / 15, fitted[static_cast<std::size_t>(c)]));
        columns += grdOutput_->columnWidth(c);
    }
    // The grid holds its nine columns beside the scroll bar (the designed
    // 10815 twips do not), and the frames and the window widen with it.
    const int width =
        columns + 2 * grdOutput_->frameWidth() +
        grdOutput_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grdOutput_);
    grdOutput_->resize(width, grdOutput_->height());
    const int frames = std::max(tw(0, 0, 11175, 0).width(), width + 2 * grdOutput_->x());
    input_->resize(frames, input_->height());
    output_->resize(frames, output_->height());
    if (this->width() < output_->geometry().right() + 1 + output_->x())
        resize(output_->geometry().right() + 1 + output_->x(), height());
}

void RegulatorWindow::showWarning(QLabel* label, const WarningLabel& warning) {
    label->setText(QString::fromStdString(warning.caption));
    label->adjustSize();
    label->setAutoFillBackground(warning.yellow);
    QPalette p = label->palette();
    p.setColor(QPalette::Window, warning.yellow
                                     ? kWarningYellow
                                     : label->parentWidget()->palette().color(QPalette::Window));
    label->setPalette(p);
}

} // namespace kelmora::regulator
