#include "tools/core_selection/trafo_window.h"

#include "catalogue/catalogue.h"
#include "catalogue/records.h"
#include "common/grid/column_widths.h"
#include "common/numbers/number_in_width.h"
#include "shell/tool_registry.h"
#include "shell/widgets/value_width.h"
#include "shell/widgets/window_going.h"
#include "tools/core_selection/grade_row.h"
#include "tools/core_selection/result_table.h"
#include "tools/core_selection/trafo_entries.h"
#include "tools/core_selection/trafo_graph_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace kelmora::coresel {

namespace {

// Designed sizes are in twips; 15 twips make a pixel.
constexpr int px(int twips) {
    return twips / 15;
}

const char* const kFamilyObjectNames[kFamilyCount] = {
    "E_check",         "EI_Check",  "EPlannar_check", "EplannarPLT_check", "EC_check",
    "EFD_check",       "EP_check",  "EPX_Check",      "EQ_check",          "ER_check",
    "ERplannar_check", "ETD_check", "P_check",        "PI_check",          "PT_check",
    "PTS_check",       "PQ_check",  "RMI_check",      "RMILP_check",       "U_Check",
    "UI_check",        "Ring_check"};

// Families in the left column of the family frame; the rest in the right one.
constexpr int kLeftColumnFamilies = 11;

const shell::ToolRegistration registration(1, [] { return std::make_unique<TrafoWindow>(); });

} // namespace

TrafoWindow::TrafoWindow(QWidget* parent) : shell::ToolWindow(parent) {
    setObjectName(QStringLiteral("trafo"));
    setWindowTitle(QStringLiteral("Transformer core selection"));
    resize(px(11886), px(6482));
    buildControls();
}

TrafoWindow::~TrafoWindow() {
    if (graph_)
        graph_->close();
}

// The controls stand in layouts in the designed arrangement, in the program's
// font: a caption as wide as its text needs, the boxes as wide as the widest
// texts they take (holdWidestTexts), the grid as wide as its columns.
void TrafoWindow::buildControls() {
    auto* data = new QGroupBox(QStringLiteral("Transformer data"), this);
    auto* dataGrid = new QGridLayout(data);
    dataGrid->setContentsMargins(8, 4, 8, 6);
    dataGrid->setVerticalSpacing(4);
    dataGrid->setColumnMinimumWidth(3, px(180)); // between the two columns of inputs
    const auto row = [&](int r, int group, const char* caption, QLineEdit*& box, const char* name,
                         const std::string& text, const char* unit) {
        const int column = group * 4;
        dataGrid->addWidget(new QLabel(QString::fromUtf8(caption), data), r, column);
        box = new QLineEdit(QString::fromStdString(text), data);
        box->setObjectName(QString::fromLatin1(name));
        box->setAlignment(Qt::AlignRight);
        box->setFixedWidth(px(1095));
        // No more than the entry file keeps, so that a saved file opens with
        // the text the box showed and the search made from it.
        widgets::keepFieldWidth(box, kTrafoTextWidth);
        dataGrid->addWidget(box, r, column + 1);
        auto* unitLabel = new QLabel(QString::fromUtf8(unit), data);
        dataGrid->addWidget(unitLabel, r, column + 2);
        connect(box, &QLineEdit::textChanged, this, &TrafoWindow::markChanged);
        box->installEventFilter(this);
        return unitLabel;
    };
    const TrafoEntries start = StartTexts();
    row(0, 0, "Minimum throughput power:", power_, "Power_text", start.minPower, "W");
    row(1, 0, "Maximum throughput power:", maxPower_, "maxpower_text", start.maxPower, "W");
    row(2, 0, "Converter operating frequency:", frequency_, "frequency_text", start.frequency,
        "kHz");
    row(3, 0, "Ambient temperature:", temperature_, "temperature_text", start.temperature,
        "\u00B0C");
    row(4, 0, "Allowed temperature rise:", tempRise_, "temprise_text", start.tempRise, "\u00B0C");
    row(1, 1, "Total creepage distance:", creepage_, "creepage_text", start.creepage, "mm");
    row(2, 1, "Copper fill factor:", copperFill_, "Copperfill_text", start.copperFill, "");
    row(3, 1, "Effective duty factor:", duty_, "duty_text", start.duty, "");
    airgapUnit_ = row(4, 1, "Preferred airgap length:", airgap_, "Airgap_text", start.airgap, "");
    airgapUnit_->setObjectName(QStringLiteral("Label13"));
    // The unit column holds "µm" whatever the load step has written yet.
    airgapUnit_->setMinimumWidth(
        airgapUnit_->fontMetrics().horizontalAdvance(QStringLiteral("\u00B5m")));

    dataGrid->addWidget(new QLabel(QStringLiteral("Converter type:"), data), 0, 4);
    type_ = new QComboBox(data);
    type_->setObjectName(QStringLiteral("type_combo"));
    type_->addItems(
        {QStringLiteral("Flyback"), QStringLiteral("Forward"), QStringLiteral("Push-Pull")});
    type_->setMinimumWidth(px(1095));
    type_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    dataGrid->addWidget(type_, 0, 5);
    type_->installEventFilter(this);
    connect(type_, &QComboBox::currentIndexChanged, this, [this] {
        markChanged();
        typeChanged();
    });
    holdWidestTexts();

    auto* feriteBox = new QGroupBox(QStringLiteral("Ferrite"), this);
    auto* feriteLayout = new QVBoxLayout(feriteBox);
    feriteLayout->setContentsMargins(6, 4, 6, 6);
    ferites_ = new QListWidget(feriteBox);
    ferites_->setObjectName(QStringLiteral("ferite_list"));
    ferites_->setFixedWidth(px(1095));
    feriteLayout->addWidget(ferites_);
    ferites_->installEventFilter(this);
    connect(ferites_, &QListWidget::currentRowChanged, this, &TrafoWindow::markChanged);

    auto* familyBox = new QGroupBox(QStringLiteral("Core families"), this);
    familyBox->setObjectName(QStringLiteral("CoreFamilyBox"));
    auto* familyGrid = new QGridLayout(familyBox);
    familyGrid->setContentsMargins(6, 2, 6, 4);
    familyGrid->setHorizontalSpacing(4);
    familyGrid->setVerticalSpacing(0);
    for (int i = 0; i < kFamilyCount; ++i) {
        const std::string_view caption = kCoreFamilies[static_cast<std::size_t>(i)].caption;
        auto* box = new QCheckBox(
            QString::fromUtf8(caption.data(), static_cast<int>(caption.size())), familyBox);
        box->setObjectName(QString::fromLatin1(kFamilyObjectNames[i]));
        familyGrid->addWidget(box, i % kLeftColumnFamilies, i / kLeftColumnFamilies);
        box->installEventFilter(this);
        connect(box, &QCheckBox::toggled, this, &TrafoWindow::markChanged);
        families_[static_cast<std::size_t>(i)] = box;
    }

    auto* results = new QGroupBox(
        QStringLiteral("Suitable cores to design a transformer for the requested power"), this);
    auto* resultsLayout = new QVBoxLayout(results);
    resultsLayout->setContentsMargins(6, 2, 6, 6);
    table_ = new ResultTable(results);
    table_->setObjectName(QStringLiteral("Resultaat_grid"));
    resultsLayout->addWidget(table_, 0, Qt::AlignLeft);
    table_->setToolTip(QStringLiteral("select core"));
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    table_->verticalHeader()->hide();
    // Rows of one text line, as the grid is designed; headers stay plain when
    // a row is selected.
    table_->verticalHeader()->setDefaultSectionSize(
        std::max(px(255), table_->fontMetrics().height() + 4));
    table_->horizontalHeader()->setHighlightSections(false);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    connect(table_, &QTableWidget::currentCellChanged, this, [this](int row, int, int, int) {
        if (row >= 0)
            currentRow_ = row + 1;
    });

    const auto button = [&](const char* name, const char* caption) {
        auto* b = new QPushButton(QString::fromUtf8(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setFixedSize(px(855), px(735));
        return b;
    };
    goButton_ = button("Go_Command", "&Go");
    graphButton_ = button("calc_command", "Graph &Pthr(f)");
    datasheetButton_ = button("Datasheet_button", "&Data sheet");
    // Not the button's `checked` argument: a click, Enter and the accelerator
    // all run the whole Go, messages included.
    connect(goButton_, &QPushButton::clicked, this, [this] { go(); });
    connect(graphButton_, &QPushButton::clicked, this, &TrafoWindow::showGraph);
    connect(datasheetButton_, &QPushButton::clicked, this, &TrafoWindow::showDatasheet);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(goButton_);
    buttons->addWidget(graphButton_);
    buttons->addWidget(datasheetButton_);
    buttons->addStretch(1);
    // Tab runs through the inputs, then the three commands, then the grid,
    // as the Enter chain ends on Go: the keyboard alone reaches every one.
    QWidget* previous = families_[kFamilyCount - 1];
    for (QWidget* next : {static_cast<QWidget*>(goButton_), static_cast<QWidget*>(graphButton_),
                          static_cast<QWidget*>(datasheetButton_), static_cast<QWidget*>(table_)}) {
        setTabOrder(previous, next);
        previous = next;
    }

    auto* top = new QGridLayout(this);
    top->setContentsMargins(6, 4, 6, 6);
    top->setSpacing(6);
    top->addWidget(data, 0, 0, 1, 2);
    top->addWidget(feriteBox, 0, 2);
    top->addLayout(buttons, 0, 3);
    top->addWidget(familyBox, 1, 0);
    top->addWidget(results, 1, 1, 1, 3);
    top->setColumnStretch(1, 1);
    top->setRowStretch(1, 1);
    breakTallButtonCaptions();
    refreshTable();
}

// A box shows every text it takes whole: a text of the 25 characters the
// file keeps, scrolled to its end in a narrow box, reads as another number
// once the keyboard has left it. Each column of boxes (and the type list,
// designed as wide as they are) keeps one right edge.
void TrafoWindow::holdWidestTexts() {
    const QString digits(kTrafoTextWidth, QLatin1Char('8'));
    QStringList widest = {digits, digits.left(kTrafoTextWidth - 1) + QLatin1Char('.'),
                          QLatin1Char('-') + digits.left(kTrafoTextWidth - 1),
                          QLatin1Char('-') + digits.left(kTrafoTextWidth - 2) + QLatin1Char('.')};
    for (const std::string& text : WidestENotation(kTrafoTextWidth))
        widest << QString::fromStdString(text);
    widgets::fitValueColumn({power_, maxPower_, frequency_, temperature_, tempRise_}, widest);
    for (QLineEdit* box : {creepage_, copperFill_, duty_, airgap_})
        widgets::holdTexts(box, widest);
    widgets::alignWidths({type_, creepage_, copperFill_, duty_, airgap_});
}

void TrafoWindow::breakTallButtonCaptions() {
    // The tall buttons are designed for captions of two lines: one too wide
    // for a line breaks at its last blank.
    for (QPushButton* b : {goButton_, graphButton_, datasheetButton_}) {
        QString text = b->text();
        const qsizetype blank = text.lastIndexOf(QLatin1Char(' '));
        const int room = b->width() - b->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b) -
                         2 * b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
        if (blank > 0 &&
            b->fontMetrics().horizontalAdvance(QString(text).remove(QLatin1Char('&'))) > room)
            b->setText(text.replace(blank, 1, QLatin1Char('\n')));
    }
}

void TrafoWindow::load() {
    catalogue::RecordSet materials = catalogue::shared().openTable("materials");
    ferites_->addItem(QString::fromUtf8(kAllGrades.data(), static_cast<int>(kAllGrades.size())));
    for (materials.moveFirst(); !materials.eof(); materials.moveNext())
        if (materials.field(1).toText() == kPowerType)
            ferites_->addItem(QString::fromStdString(materials.field(0).toText()));
    duty_->setEnabled(false);
    airgap_->setEnabled(false);
    type_->setCurrentIndex(1);
    ferites_->setCurrentRow(0);
    airgapUnit_->setText(QStringLiteral("\u00B5m"));
    inputsChanged_ = true;
}

void TrafoWindow::typeChanged() {
    const bool flyback = type_->currentIndex() == static_cast<int>(ConverterType::Flyback);
    duty_->setEnabled(!flyback);
    airgap_->setEnabled(flyback);
    // A grid without results shows the headers of the type chosen, never a
    // blank header row.
    if (grid_.resultCount() == 0) {
        grid_.reset(static_cast<ConverterType>(GetCurrentTransformerType()));
        refreshTable();
    }
}

bool TrafoWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && !widgets::isGoing(this)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && watched->isWidgetType()) {
            focusNextInChain(static_cast<QWidget*>(watched));
            return true;
        }
    }
    return shell::ToolWindow::eventFilter(watched, event);
}

void TrafoWindow::focusNextInChain(QWidget* from) {
    const bool flyback = type_->currentIndex() == static_cast<int>(ConverterType::Flyback);
    QWidget* next = nullptr;
    if (from == power_)
        next = maxPower_;
    else if (from == maxPower_)
        next = frequency_;
    else if (from == frequency_)
        next = temperature_;
    else if (from == temperature_)
        next = tempRise_;
    else if (from == tempRise_)
        next = type_;
    else if (from == type_)
        next = creepage_;
    else if (from == creepage_)
        next = copperFill_;
    else if (from == copperFill_)
        next = duty_->isEnabled() ? static_cast<QWidget*>(duty_) : airgap_;
    else if (from == duty_)
        next = flyback ? static_cast<QWidget*>(airgap_) : ferites_;
    else if (from == airgap_)
        next = ferites_;
    else if (from == ferites_)
        next = families_[0];
    else if (from == families_[kFamilyCount - 1])
        next = inputsChanged_ ? static_cast<QWidget*>(goButton_) : families_[0];
    else
        for (int i = 0; i + 1 < kFamilyCount; ++i)
            if (from == families_[static_cast<std::size_t>(i)])
                next = families_[static_cast<std::size_t>(i + 1)];
    if (next != nullptr)
        next->setFocus(Qt::TabFocusReason);
}

void TrafoWindow::refreshTable() {
    const int columns = grid_.columnCount();
    table_->setColumnCount(columns);
    table_->setRowCount(grid_.rowCount() - 1);
    QStringList headers;
    for (int c = 0; c < columns; ++c)
        headers << QString::fromUtf8(grid_.cell(0, c));
    table_->setHorizontalHeaderLabels(headers);
    for (int r = 1; r < grid_.rowCount(); ++r)
        for (int c = 0; c < columns; ++c) {
            auto* item = new QTableWidgetItem(QString::fromUtf8(grid_.cell(r, c)));
            item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            table_->setItem(r - 1, c, item);
        }
    fitColumns();
    setCurrentRow(currentRow_);
}

void TrafoWindow::fitColumns() {
    // The widths come from the shapes of each column's texts, not from every
    // cell, so a list of tens of thousands of cores is measured at once.
    const std::vector<int> fitted = grid::fittedColumnWidths(grid_.cells(), *table_);
    const std::vector<int> designed = grid_.columnWidthsTwips();
    int total = 0;
    for (std::size_t c = 0; c < fitted.size(); ++c) {
        // At its designed width, wider where a text needs it.
        const int width = std::max(fitted[c], c < designed.size() ? px(designed[c]) : 0);
        table_->setColumnWidth(static_cast<int>(c), width);
        // As the header takes it: never narrower than its least section.
        total += table_->columnWidth(static_cast<int>(c));
    }
    // As wide as its 6 or 8 columns where the window has the room; narrower,
    // the columns scroll inside the grid.
    table_->setWantedWidth(
        total + 2 * table_->frameWidth() +
        table_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, table_));
}

void TrafoWindow::setCurrentRow(int row) {
    currentRow_ = std::clamp(row, 1, std::max(1, grid_.rowCount() - 1));
    QSignalBlocker block(table_);
    // Only a listed core shows as selected; without one no row is highlighted.
    // The current row in sight: a new list keeps the old scroll position
    // otherwise, and its first row would stand out of sight.
    if (grid_.isResultRow(currentRow_)) {
        table_->setCurrentCell(currentRow_ - 1, ColShape);
        table_->scrollToItem(table_->item(currentRow_ - 1, ColShape));
    } else {
        table_->setCurrentCell(-1, -1);
        table_->clearSelection();
        table_->scrollToTop();
    }
}

} // namespace kelmora::coresel
