#include "tools/magnetic_regulator/regulator_window.h"

#include "catalogue/catalogue.h"
#include "catalogue/layout.h"
#include "common/codec/entry_file.h"
#include "common/codec/entry_file_error.h"
#include "common/grid/column_widths.h"
#include "common/grid/text_grid_model.h"
#include "common/numbers/date_time_text.h"
#include "common/numbers/number_in_width.h"
#include "common/platform/guard.h"
#include "common/report/print_service.h"
#include "shell/app_state.h"
#include "shell/tool_captions.h"
#include "shell/tool_registry.h"
#include "shell/widgets/value_width.h"
#include "shell/widgets/window_going.h"
#include "tools/magnetic_regulator/regulator_record.h"
#include "tools/magnetic_regulator/regulator_report.h"
#include "tools/magnetic_regulator/regulator_rings.h"
#include "tools/magnetic_regulator/regulator_texts.h"

#include <QEvent>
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
    int column; ///< 0 or 1
    int row;    ///< 0..4
};

// The ten input boxes in two columns of five.
const BoxPlace kInputPlaces[] = {
    {Box::Voltage, "V in", "V", 0, 0},
    {Box::VoltageOut, "V out", "V", 0, 1},
    {Box::Current, "Iout", "A", 0, 2},
    {Box::Freq, "f", "kHz", 0, 3},
    {Box::Period, "T", "\u00B5s", 0, 4},
    {Box::Ton, "ton", "\u00B5s", 1, 0},
    {Box::Duty, "duty factor", "", 1, 1},
    {Box::Ta, "T ambient", "\u00B0C", 1, 2},
    {Box::DeltaTmax, "\u0394Tmax", "\u00B0C", 1, 3},
    {Box::T, "T", "\u00B0C", 1, 4},
};

// The result boxes on their line, left to right: designed place and widths
// (twips) of the caption and the box.
struct ResultPlace {
    Box box;
    const char* label;
    const char* unit;
    int left;
    int labelWidth;
    int boxWidth;
};
const ResultPlace kResultPlaces[] = {
    {Box::TdTb, "td + tb", "\u00B5s", 240, 700, 800},
    {Box::Nmin, "Nmin", "", 2300, 600, 700},
    {Box::Nmax, "Nmax", "", 3760, 600, 700},
    {Box::Dcu, "dcu min", "mm", 5200, 760, 800},
    {Box::FluxSwingMax, "Maximum flux swing", "mT", 7360, 1920, 800},
};

// Designed places and gaps, twips.
constexpr int kFrameLeft = 120;
constexpr int kFrameWidth = 11175;
constexpr int kFirstColumnLeft = 1860;
constexpr int kSecondColumnLeft = 4000;
constexpr int kFirstLabelWidth = 700;
constexpr int kSecondLabelWidth = 1150; // the right column has the longer labels
constexpr int kInputBoxWidth = 900;
constexpr int kUnitWidth = 450;
constexpr int kResultUnitWidth = 400;
constexpr int kPictureLeft = 6960;
constexpr int kPictureWidth = 4095;
// The second column starts where the first one's units end; the picture
// keeps its designed distance from the units before it.
constexpr int kPictureGap =
    kPictureLeft - (kSecondColumnLeft + kSecondLabelWidth + 20 + kInputBoxWidth + 60 + kUnitWidth);

int px(int twips) {
    return twips / 15;
}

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

/// `count` times the font's widest digit: the widest figure of that many characters.
QString widestDigits(const QFontMetrics& metrics, int count) {
    QChar widest = QLatin1Char('0');
    for (char d = '1'; d <= '9'; ++d)
        if (metrics.horizontalAdvance(QLatin1Char(d)) > metrics.horizontalAdvance(widest))
            widest = QLatin1Char(d);
    return QString(count, widest);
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
    // of the duty warning, and the grid shorter by as much. layOut() then
    // makes every value box as wide as its widest figure.
    input_ = new QGroupBox(QStringLiteral("Input"), this);
    QGroupBox* input = input_;
    input->setGeometry(tw(kFrameLeft, 0, kFrameWidth, 2340));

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
        BoxLine& line = lines_[static_cast<std::size_t>(p.box)];
        line.caption = caption(QString::fromUtf8(p.label), input, {});
        line.box = valueBox(p.box, input, {}, p.box == Box::T);
        line.unit = caption(QString::fromUtf8(p.unit), input, {});
        boxes_[static_cast<std::size_t>(p.box)] = line.box;
        if (p.box != Box::T)
            connect(line.box, &QLineEdit::textChanged, this,
                    [this, box = p.box](const QString& text) {
                        act([&] { state_.Type(box, text.toStdString()); });
                    });
    }

    lblDutyWarning_ = new QLabel(input);
    lblDutyWarning_->setObjectName(QStringLiteral("lblduty_warning"));
    lblDutyWarning_->move(px(kFirstColumnLeft), px(300));
    // A new text asks the frame for a new layout; the frame has none, so
    // the label takes its new size here.
    input->installEventFilter(this);

    picture_ = new QLabel(input);
    picture_->setObjectName(QStringLiteral("Picture1"));
    picture_->setGeometry(tw(kPictureLeft, 570, kPictureWidth, 1695));
    picture_->setAlignment(Qt::AlignCenter);
    picture_->setAutoFillBackground(true);
    QPalette white = picture_->palette();
    white.setColor(QPalette::Window, Qt::white);
    picture_->setPalette(white);
    picture_->setFrameShape(QFrame::Box);

    output_ = new QGroupBox(QStringLiteral("Output "), this);
    QGroupBox* output = output_;
    output->setGeometry(tw(kFrameLeft, 2445, kFrameWidth, 4000));
    for (const ResultPlace& p : kResultPlaces) {
        BoxLine& line = lines_[static_cast<std::size_t>(p.box)];
        line.caption = caption(QString::fromUtf8(p.label), output, {});
        line.box = valueBox(p.box, output, tw(0, 300, p.boxWidth, 285), true);
        if (*p.unit != '\0')
            line.unit = caption(QString::fromUtf8(p.unit), output, {});
        boxes_[static_cast<std::size_t>(p.box)] = line.box;
    }

    lblNWarning_ = new QLabel(output);
    lblNWarning_->setObjectName(QStringLiteral("lblN_warning"));
    lblNWarning_->move(px(240), px(645));

    grdOutput_ = new QTableView(output);
    grdOutput_->setObjectName(QStringLiteral("grdOutput"));
    grdOutput_->setGeometry(tw(120, 900, 10815, 3030));
    grdOutput_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdOutput_->setSelectionMode(QAbstractItemView::NoSelection);
    grdOutput_->verticalHeader()->hide();
    // A design lists more rows than the grid shows: the scroll bar always
    // takes its room, so the columns fill the grid whether it shows or not.
    grdOutput_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Sideways by the pixel: a column wider than the grid is read along its
    // whole text, not only from its start.
    grdOutput_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    grdOutput_->verticalHeader()->setDefaultSectionSize(255 / 15);
    grdOutput_->horizontalHeader()->setHighlightSections(false);
    gridModel_ = new grid::TextGridModel(grdOutput_);
    grdOutput_->setModel(gridModel_);
    layOut();
}

void RegulatorWindow::layOut() {
    ensurePolished();
    const QFontMetrics metrics = fontMetrics();
    // A figure of the window's largest count of characters, in digits and in
    // E notation, of turns, and the widest core temperatures the general
    // number format writes (15 digits).
    QStringList figures{widestDigits(metrics, static_cast<int>(kMostShownCharacters))};
    for (const std::string& text : WidestENotation(kMostShownCharacters))
        figures << QString::fromStdString(text);
    const QString turns = widestDigits(metrics, 5);
    const QString digit = widestDigits(metrics, 1);
    const QStringList coreTemperatures = {
        QStringLiteral("-%1.%2E+%3").arg(digit, QString(14, digit[0]), QString(3, digit[0])),
        QStringLiteral("-0.000%1").arg(QString(15, digit[0])),
        QStringLiteral("-%1.%2").arg(QString(14, digit[0]), digit)};
    // An input as Open writes it (TypedText): a value typed with up to 17
    // significant digits, in the exact form that reads back, with an
    // exponent of three digits ("-1.7976931348623157e+308", "E" where the
    // value is subnormal) or as a whole number of 22 digits.
    QStringList opened = figures;
    opened << QStringLiteral("-%1.%2e+%3").arg(digit, QString(16, digit[0]), QString(3, digit[0]))
           << QStringLiteral("-%1.%2E+%3").arg(digit, QString(16, digit[0]), QString(3, digit[0]))
           << QStringLiteral("-%1").arg(QString(22, digit[0]));
    const auto widthOf = [&](Box box, int designedTwips) {
        QLineEdit* edit = lines_[static_cast<std::size_t>(box)].box;
        QStringList widest = figures;
        if (box == Box::T)
            widest = coreTemperatures;
        else if (box == Box::Nmin || box == Box::Nmax)
            widest = {turns};
        else if (IsInputBox(box))
            widest = opened;
        edit->resize(px(designedTwips), px(285));
        return std::max(px(designedTwips), widgets::widthForTexts(edit, widest));
    };

    // The input boxes in two columns, the boxes of a column at one width;
    // the second column and the picture follow the first where its boxes are
    // wider than designed.
    int columnLeft = px(kFirstColumnLeft);
    int columnRight = 0;
    for (int column = 0; column < 2; ++column) {
        const int labelWidth = px(column == 0 ? kFirstLabelWidth : kSecondLabelWidth);
        if (column == 1)
            columnLeft = std::max(px(kSecondColumnLeft), columnRight);
        int boxWidth = 0;
        for (const BoxPlace& p : kInputPlaces)
            if (p.column == column)
                boxWidth = std::max(boxWidth, widthOf(p.box, kInputBoxWidth));
        for (const BoxPlace& p : kInputPlaces) {
            if (p.column != column)
                continue;
            const BoxLine& line = lines_[static_cast<std::size_t>(p.box)];
            const int top = px(600 + 345 * p.row);
            line.caption->setGeometry(columnLeft, top + px(30), labelWidth, px(255));
            const int boxLeft = columnLeft + labelWidth + px(20);
            line.box->setGeometry(boxLeft, top, boxWidth, px(285));
            const int unitLeft = line.box->geometry().right() + 1 + px(60);
            line.unit->setGeometry(unitLeft, top + px(30), px(kUnitWidth), px(255));
            columnRight = std::max(columnRight, line.unit->geometry().right() + 1);
        }
    }
    picture_->move(std::max(px(kPictureLeft), columnRight + px(kPictureGap)), picture_->y());
    const int inputWidth = picture_->geometry().right() + 1 + px(kFrameLeft);

    // The result boxes on their line, each after the one before with the
    // designed gap between them.
    int end = 0;
    int designedEnd = 0;
    for (const ResultPlace& p : kResultPlaces) {
        const BoxLine& line = lines_[static_cast<std::size_t>(p.box)];
        const int left = std::max(px(p.left), end + px(p.left - designedEnd));
        line.caption->setGeometry(left, px(330), px(p.labelWidth), px(255));
        line.box->setGeometry(left + px(p.labelWidth + 20), px(300), widthOf(p.box, p.boxWidth),
                              px(285));
        end = line.box->geometry().right() + 1;
        designedEnd = p.left + p.labelWidth + 20 + p.boxWidth;
        if (line.unit) {
            line.unit->setGeometry(end + px(60), px(330), px(kResultUnitWidth), px(255));
            end = line.unit->geometry().right() + 1;
            designedEnd += 60 + kResultUnitWidth;
        }
    }
    const int outputWidth = end + px(240);

    // The grid with its columns as wide as their headings: a design's values
    // wider than that scroll sideways inside the grid.
    const std::vector<int> headings = grid::fittedColumnWidths(state_.grid(), *grdOutput_);
    int columns = 0;
    for (int c = 0; c < state_.grid().columns(); ++c)
        columns +=
            std::max(px(state_.grid().columnWidth(c)), headings[static_cast<std::size_t>(c)]);
    const int gridWidth = columns + gridOverhead() + 2 * grdOutput_->x();

    const int frames = std::max({px(kFrameWidth), inputWidth, outputWidth, gridWidth});
    input_->resize(frames, input_->height());
    output_->resize(frames, output_->height());
    resize(std::max(width(), output_->geometry().right() + 1 + output_->x()), height());
}

int RegulatorWindow::gridOverhead() const {
    return 2 * grdOutput_->frameWidth() +
           grdOutput_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grdOutput_);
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
    // The grid as wide as its nine columns beside the scroll bar, within its
    // frame: wider values (a temperature rise of -4.6e302 K) scroll sideways
    // inside the grid, the frames and the window keep their size.
    const int room = output_->width() - 2 * grdOutput_->x();
    grdOutput_->resize(std::min(columns + gridOverhead(), room), grdOutput_->height());
}

bool RegulatorWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == input_ && event->type() == QEvent::LayoutRequest && !widgets::isGoing(this))
        lblDutyWarning_->adjustSize();
    return shell::ToolWindow::eventFilter(watched, event);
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
