#include "tools/core_selection/trafo_window.h"

#include "catalogue/catalogue.h"
#include "catalogue/records.h"
#include "shell/tool_registry.h"
#include "tools/core_selection/grade_row.h"
#include "tools/core_selection/trafo_graph_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

namespace kelmora::coresel {

namespace {

// Designed positions are in twips; 15 twips make a pixel.
QRect tw(int left, int top, int width, int height) {
    return {left / 15, top / 15, width / 15, height / 15};
}

const char* const kFamilyObjectNames[kFamilyCount] = {
    "E_check",         "EI_Check",  "EPlannar_check", "EplannarPLT_check", "EC_check",
    "EFD_check",       "EP_check",  "EPX_Check",      "EQ_check",          "ER_check",
    "ERplannar_check", "ETD_check", "P_check",        "PI_check",          "PT_check",
    "PTS_check",       "PQ_check",  "RMI_check",      "RMILP_check",       "U_Check",
    "UI_check",        "Ring_check"};

const shell::ToolRegistration registration(1, [] { return std::make_unique<TrafoWindow>(); });

} // namespace

TrafoWindow::TrafoWindow(QWidget* parent) : shell::ToolWindow(parent) {
    setObjectName(QStringLiteral("trafo"));
    setWindowTitle(QStringLiteral("Transformer core selection"));
    resize(11886 / 15, 6482 / 15);
    buildControls();
}

TrafoWindow::~TrafoWindow() {
    if (graph_)
        graph_->close();
}

void TrafoWindow::buildControls() {
    auto* data = new QGroupBox(QStringLiteral("Transformer data"), this);
    data->setGeometry(tw(120, 240, 8415, 3135));
    const auto row = [&](int top, int left, const char* caption, QLineEdit*& box, const char* name,
                         const char* text, const char* unit) {
        auto* label = new QLabel(QString::fromUtf8(caption), data);
        label->setGeometry(tw(left, top, 2250, 285));
        box = new QLineEdit(QString::fromUtf8(text), data);
        box->setObjectName(QString::fromLatin1(name));
        box->setAlignment(Qt::AlignRight);
        box->setGeometry(tw(left + 2280, top, 1095, 285));
        auto* unitLabel = new QLabel(QString::fromUtf8(unit), data);
        unitLabel->setGeometry(tw(left + 3480, top, 600, 285));
        connect(box, &QLineEdit::textChanged, this, &TrafoWindow::markChanged);
        box->installEventFilter(this);
        return unitLabel;
    };
    row(600, 240, "Minimum throughput power:", power_, "Power_text", "", "W");
    row(1080, 240, "Maximum throughput power:", maxPower_, "maxpower_text", "1000000", "W");
    row(1560, 240, "Converter operating frequency:", frequency_, "frequency_text", "", "kHz");
    row(2040, 240, "Ambient temperature:", temperature_, "temperature_text", "60", "\u00B0C");
    row(2520, 240, "Allowed temperature rise:", tempRise_, "temprise_text", "40", "\u00B0C");
    row(1080, 4440, "Total creepage distance:", creepage_, "creepage_text", "1.5", "mm");
    row(1560, 4440, "Copper fill factor:", copperFill_, "Copperfill_text", "0.5", "");
    row(2040, 4440, "Effective duty factor:", duty_, "duty_text", "0.4", "");
    airgapUnit_ = row(2520, 4440, "Preferred airgap length:", airgap_, "Airgap_text", "MAX", "");
    airgapUnit_->setObjectName(QStringLiteral("Label13"));

    auto* typeLabel = new QLabel(QStringLiteral("Converter type:"), data);
    typeLabel->setGeometry(tw(4440, 600, 2250, 285));
    type_ = new QComboBox(data);
    type_->setObjectName(QStringLiteral("type_combo"));
    type_->addItems(
        {QStringLiteral("Flyback"), QStringLiteral("Forward"), QStringLiteral("Push-Pull")});
    type_->setGeometry(tw(6720, 600, 1095, 315));
    type_->installEventFilter(this);
    connect(type_, &QComboBox::currentIndexChanged, this, [this] {
        markChanged();
        typeChanged();
    });

    auto* feriteBox = new QGroupBox(QStringLiteral("Ferrite"), this);
    feriteBox->setGeometry(tw(8760, 240, 1575, 3135));
    ferites_ = new QListWidget(feriteBox);
    ferites_->setObjectName(QStringLiteral("ferite_list"));
    ferites_->setGeometry(tw(240, 360, 1095, 2240));
    ferites_->installEventFilter(this);
    connect(ferites_, &QListWidget::currentRowChanged, this, &TrafoWindow::markChanged);

    auto* familyBox = new QGroupBox(QStringLiteral("Core families"), this);
    familyBox->setObjectName(QStringLiteral("CoreFamilyBox"));
    familyBox->setGeometry(tw(120, 3480, 3495, 3015));
    for (int i = 0; i < kFamilyCount; ++i) {
        auto* box = new QCheckBox(
            QString::fromUtf8(
                kCoreFamilies[static_cast<std::size_t>(i)].caption.data(),
                static_cast<int>(kCoreFamilies[static_cast<std::size_t>(i)].caption.size())),
            familyBox);
        box->setObjectName(QString::fromLatin1(kFamilyObjectNames[i]));
        const int column = i < 11 ? 0 : 1;
        box->setGeometry(tw(column == 0 ? 240 : 1800, 240 + 240 * (i % 11), 1500, 240));
        box->installEventFilter(this);
        connect(box, &QCheckBox::toggled, this, &TrafoWindow::markChanged);
        families_[static_cast<std::size_t>(i)] = box;
    }

    auto* results = new QGroupBox(
        QStringLiteral("Suitable cores to design a transformer for the requested power"), this);
    results->setGeometry(tw(3840, 3600, 7815, 2775));
    table_ = new QTableWidget(results);
    table_->setObjectName(QStringLiteral("Resultaat_grid"));
    table_->setGeometry(tw(120, 240, 7575, 2415));
    table_->setToolTip(QStringLiteral("select core"));
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->verticalHeader()->hide();
    // Rows of one text line, as the grid is designed; headers stay plain when
    // a row is selected.
    table_->verticalHeader()->setDefaultSectionSize(255 / 15);
    table_->horizontalHeader()->setHighlightSections(false);
    connect(table_, &QTableWidget::currentCellChanged, this, [this](int row, int, int, int) {
        if (row >= 0)
            currentRow_ = row + 1;
    });

    const auto button = [&](const char* name, const char* caption, int top) {
        auto* b = new QPushButton(QString::fromUtf8(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(tw(10680, top, 855, 735));
        return b;
    };
    goButton_ = button("Go_Command", "&Go", 480);
    graphButton_ = button("calc_command", "Graph &Pthr(f)", 1440);
    datasheetButton_ = button("Datasheet_button", "&Data sheet", 2400);
    connect(goButton_, &QPushButton::clicked, this, &TrafoWindow::go);
    connect(graphButton_, &QPushButton::clicked, this, &TrafoWindow::showGraph);
    connect(datasheetButton_, &QPushButton::clicked, this, &TrafoWindow::showDatasheet);
    fitCaptionFont();
    refreshTable();
}

void TrafoWindow::fitCaptionFont() {
    // The controls keep their designed places and sizes; the texts take the
    // largest font, up to the window's own, in which every caption fits, and a
    // button caption too wide for one line breaks at its blank, as the tall
    // buttons are designed for two lines.
    QFont f = font();
    for (qreal size = f.pointSizeF(); size >= 6.5; size -= 0.5) {
        f.setPointSizeF(size);
        const QFontMetrics m(f);
        bool fits = true;
        for (const QLabel* l : findChildren<QLabel*>())
            fits = fits && m.horizontalAdvance(l->text()) <= l->width();
        for (const QCheckBox* c : findChildren<QCheckBox*>())
            fits = fits && m.horizontalAdvance(c->text()) + 22 <= c->width();
        for (int i = 0; i < type_->count(); ++i)
            fits = fits && m.horizontalAdvance(type_->itemText(i)) + 26 <= type_->width();
        if (fits)
            break;
    }
    setFont(f);
    const QFontMetrics m(f);
    for (QPushButton* b : {goButton_, graphButton_, datasheetButton_}) {
        QString text = b->text();
        const qsizetype blank = text.lastIndexOf(QLatin1Char(' '));
        if (blank > 0 &&
            m.horizontalAdvance(QString(text).remove(QLatin1Char('&'))) + 8 > b->width())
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
}

bool TrafoWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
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
        headers << QString::fromStdString(grid_.cell(0, c));
    table_->setHorizontalHeaderLabels(headers);
    const std::vector<int> widths = grid_.columnWidthsTwips();
    for (int c = 0; c < columns; ++c) {
        table_->setColumnWidth(c, widths[static_cast<std::size_t>(c)] / 15);
        for (int r = 1; r < grid_.rowCount(); ++r) {
            auto* item = new QTableWidgetItem(QString::fromStdString(grid_.cell(r, c)));
            if (c <= ColBmax)
                item->setTextAlignment(Qt::AlignLeft | Qt::AlignBottom);
            table_->setItem(r - 1, c, item);
        }
    }
    setCurrentRow(currentRow_);
}

void TrafoWindow::setCurrentRow(int row) {
    currentRow_ = std::clamp(row, 1, std::max(1, grid_.rowCount() - 1));
    QSignalBlocker block(table_);
    table_->setCurrentCell(currentRow_ - 1, ColShape);
}

} // namespace kelmora::coresel
