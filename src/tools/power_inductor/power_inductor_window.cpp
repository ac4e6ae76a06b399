#include "tools/power_inductor/power_inductor_window.h"

#include "common/codec/entry_file.h"
#include "common/codec/entry_file_error.h"
#include "common/platform/services.h"
#include "shell/app_state.h"
#include "shell/shell_host.h"
#include "shell/tool_captions.h"
#include "shell/tool_registry.h"
#include "shell/widgets/event_filters.h"
#include "shell/widgets/value_width.h"
#include "shell/widgets/window_going.h"
#include "tools/power_inductor/bh_log_record.h"
#include "tools/power_inductor/chart_tabs.h"
#include "tools/power_inductor/graph_export.h"
#include "tools/power_inductor/size_rows.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>

#include <cmath>
#include <memory>

namespace kelmora::power_inductor {

namespace {

const shell::ToolRegistration registration(7,
                                           [] { return std::make_unique<PowerInductorWindow>(); });

QLabel* label(const QString& text, QWidget* parent, const char* name = nullptr) {
    auto* l = new QLabel(text, parent);
    if (name)
        l->setObjectName(QString::fromLatin1(name));
    return l;
}

void showList(QListWidget* list, const ListState& state) {
    const QSignalBlocker quiet(list);
    bool same = list->count() == state.items.size();
    for (int i = 0; same && i < list->count(); ++i)
        same = list->item(i)->text() == state.items[i];
    if (!same) {
        list->clear();
        list->addItems(state.items);
    }
    if (list->currentRow() != state.current)
        list->setCurrentRow(state.current);
    if (state.current < 0)
        list->clearSelection();
    list->setVisible(state.visible);
}

void showChecked(QAbstractButton* button, bool checked) {
    const QSignalBlocker quiet(button);
    button->setChecked(checked);
}

} // namespace

PowerInductorWindow::PowerInductorWindow(QWidget* parent) : shell::ToolWindow(parent) {
    setObjectName(QStringLiteral("frmBHcalc"));
    setWindowTitle(QStringLiteral("Power inductor properties"));
    // The tool area; the layouts give the window more where its controls need it.
    resize(11832 / 15, 6982 / 15);
    buildControls();
    connectControls();
}

PowerInductorWindow::~PowerInductorWindow() = default;

// The controls stand in layouts in the program's font, in the designed
// arrangement: the shape and size lists over the core options, the stored
// parameters and their buttons on the left; the grade list, the dimensions and
// the permeability frames over the chart tabs on the right. The temperature
// options stand in a row below the core options, where there is room for them
// in this font. A control the window hides keeps its room, so nothing moves when the
// lists give way to typed dimensions.
void PowerInductorWindow::buildControls() {
    const auto heading = [this](const char* text, const char* name) {
        QLabel* l = label(QString::fromLatin1(text), this, name);
        l->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        return l;
    };
    // Four rows of a list in view (the designed height gives four and a half).
    const auto list = [this](const char* name) {
        auto* l = new QListWidget(this);
        l->setObjectName(QString::fromLatin1(name));
        l->setFixedHeight(4 * l->fontMetrics().height() + 2 * (l->frameWidth() + 4));
        return l;
    };
    lstShapes_ = list("lstShapes");
    lstSizes_ = list("lstSizes");
    lstMat_ = list("lstMat");
    auto* lists = new QGridLayout;
    lists->setSpacing(4);
    lists->addWidget(heading("Shape", "Label2"), 0, 0);
    lists->addWidget(lstShapes_, 1, 0);
    lists->addWidget(heading("Size", "Label3"), 0, 1);
    lists->addWidget(lstSizes_, 1, 1);

    const auto option = [](const char* caption, const char* name, QWidget* parent) {
        auto* o = new QRadioButton(QString::fromLatin1(caption), parent);
        o->setObjectName(QString::fromLatin1(name));
        return o;
    };
    const auto column = [](QGroupBox* frame) {
        auto* c = new QVBoxLayout(frame);
        c->setContentsMargins(4, 0, 4, 2);
        c->setSpacing(0);
        return c;
    };
    auto* cores = new QGroupBox(this);
    auto* coreColumn = column(cores);
    optBrevandel_ = option("Orvantix cores", "optBrevandel", cores);
    optUserdef_ = option("User defined cores", "optUserdef", cores);
    coreColumn->addWidget(optBrevandel_);
    coreColumn->addWidget(optUserdef_);
    coreColumn->addStretch(1);
    optBrevandel_->setChecked(true);

    auto* temp = new QGroupBox(QString::fromUtf8("Temp. (\u00B0C)"), this);
    temp->setObjectName(QStringLiteral("Temp"));
    auto* tempRow = new QHBoxLayout(temp);
    tempRow->setContentsMargins(4, 0, 4, 2);
    tempRow->setSpacing(12);
    opt25_ = option(" 25", "opt25", temp);
    opt100_ = option("100", "opt100", temp);
    opt140_ = option("140", "Opt140", temp);
    for (QRadioButton* o : {opt25_, opt100_, opt140_})
        tempRow->addWidget(o);
    tempRow->addStretch(1);
    opt25_->setChecked(true);

    auto* stored = new QGroupBox(QStringLiteral("parameters of stored graph"), this);
    auto* rows = new QGridLayout(stored);
    // The titles end in a blank, which parts them from their values; the room
    // this leaves goes to the value boxes on the right.
    rows->setContentsMargins(1, 0, 1, 2);
    rows->setHorizontalSpacing(0);
    rows->setVerticalSpacing(0);
    for (int k = 0; k < 12; ++k) {
        const auto u = static_cast<std::size_t>(k);
        label1_[u] = label(QString(), stored);
        label1_[u]->setObjectName(QStringLiteral("Label1_%1").arg(k));
        label1_[u]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value_[u] = label(QString(), stored);
        value_[u]->setObjectName(QStringLiteral("value_%1").arg(k));
        for (QLabel* l : {label1_[u], value_[u]})
            l->setFixedHeight(fontMetrics().height());
        rows->addWidget(label1_[u], k, 0);
        rows->addWidget(value_[u], k, 1);
    }
    // Room for the captions the frame shows once a curve is stored.
    rows->setColumnMinimumWidth(
        0, fontMetrics().horizontalAdvance(QStringLiteral("initial permeability: ")));
    rows->setColumnStretch(1, 1);
    rows->setRowStretch(12, 1);

    const auto button = [this](const char* caption, const char* name) {
        auto* b = new QPushButton(QString::fromLatin1(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    cmdstore_ = button("store graph", "cmdstore");
    cmdexport_ = button("export graph", "cmdexport");
    cmdclear_ = button("clear stored graph", "cmdclear");
    auto* buttons = new QGridLayout;
    buttons->setSpacing(4);
    buttons->addWidget(cmdstore_, 0, 0);
    buttons->addWidget(cmdexport_, 0, 1);
    buttons->addWidget(cmdclear_, 1, 0);

    auto* left = new QVBoxLayout;
    left->setSpacing(2);
    left->addLayout(lists);
    left->addWidget(cores);
    left->addWidget(temp);
    left->addWidget(stored, 1);
    left->addLayout(buttons);

    // Each box is wide enough for the widest text of its room (boxRoom): the
    // dimensions with two decimals up to 99999.99, AL and the gap with one up
    // to 99999.9; a longer text shows in E notation in that room.
    const auto box = [this](Box b, QWidget* parent) {
        auto* e = new QLineEdit(parent);
        e->setObjectName(boxName(b));
        e->setAlignment(Qt::AlignRight);
        e->setFixedWidth(widgets::widthForTexts(e, widestBoxTexts(b)));
        // No more than the entry file keeps, so that a saved file opens with
        // the text the box showed and the design made from it; a longer
        // paste is refused whole, not cut.
        widgets::keepFieldWidth(e, kBoxTextWidth);
        boxes_[static_cast<std::size_t>(b)] = e;
        return e;
    };
    const auto grid = [](QGroupBox* frame) {
        auto* g = new QGridLayout(frame);
        g->setContentsMargins(4, 0, 4, 2);
        g->setHorizontalSpacing(3);
        g->setVerticalSpacing(2);
        return g;
    };
    dims_ = new QGroupBox(QStringLiteral("dimensions"), this);
    dims_->setAutoFillBackground(true);
    auto* dg = grid(dims_);
    const struct {
        Box box;
        const char* caption;
        const char* unit;
    } dimensionRows[] = {{Box::Leff, "effective length", "mm"},
                         {Box::Aeff, "effective area", "mm\u00B2"},
                         {Box::Amin, "minimum area", "mm\u00B2"},
                         {Box::Lleg, "total leg length", "mm"}};
    int r = 0;
    for (const auto& d : dimensionRows) {
        dg->addWidget(label(QString::fromUtf8(d.caption), dims_), r, 0);
        dg->addWidget(box(d.box, dims_), r, 1);
        dg->addWidget(label(QString::fromUtf8(d.unit), dims_), r, 2);
        ++r;
    }
    dg->setRowStretch(r, 1);
    // Room the frame gains goes beyond the units, so that each caption, its
    // box and its unit stay together.
    dg->setColumnStretch(3, 1);

    // A "fix" check box and its caption side by side.
    const auto fix = [](const char* name, const char* labelName, QWidget* parent, QGridLayout* g,
                        int row) {
        auto* c = new QCheckBox(parent);
        c->setObjectName(QString::fromLatin1(name));
        auto* pair = new QHBoxLayout;
        pair->setSpacing(2);
        pair->addWidget(c);
        pair->addWidget(label(QStringLiteral("fix"), parent, labelName));
        g->addLayout(pair, row, 3);
        return c;
    };
    auto* permeability = new QGroupBox(QStringLiteral("permeability"), this);
    auto* pg = grid(permeability);
    pg->addWidget(label(QStringLiteral("initial "), permeability), 0, 0);
    pg->addWidget(box(Box::Mui, permeability), 0, 1);
    pg->addWidget(label(QStringLiteral("effective "), permeability), 1, 0);
    pg->addWidget(box(Box::Mue, permeability), 1, 1);
    modfixper2_ = fix("modfixper2", "lblNFix", permeability, pg, 1);
    modfixper2_->setChecked(true);
    pg->setColumnStretch(4, 1);

    auto* inductance = new QGroupBox(this);
    auto* ig = grid(inductance);
    ig->setContentsMargins(4, 4, 4, 2);
    ig->addWidget(label(QStringLiteral("inductance factor"), inductance), 0, 0);
    ig->addWidget(box(Box::Al, inductance), 0, 1);
    ig->addWidget(label(QStringLiteral("nH"), inductance), 0, 2);
    modfixind2_ = fix("modfixind2", "Label4", inductance, ig, 0);
    ig->addWidget(label(QStringLiteral("gap length"), inductance), 1, 0);
    ig->addWidget(box(Box::Lg, inductance), 1, 1);
    ig->addWidget(label(QString::fromUtf8("\u00B5m"), inductance), 1, 2);
    modenbgap2_ = fix("modenbgap2", "Label5", inductance, ig, 1);
    ig->setColumnStretch(4, 1);
    auto* permeabilities = new QVBoxLayout;
    permeabilities->setSpacing(2);
    permeabilities->addWidget(permeability);
    permeabilities->addWidget(inductance);

    cmdShowpdf_ = button("&Data sheet", "cmdShowpdf");
    auto* grades = new QVBoxLayout;
    grades->setSpacing(4);
    grades->addWidget(heading("material grade", "lblMat"));
    grades->addWidget(lstMat_);
    grades->addWidget(cmdShowpdf_);
    grades->addStretch(1);

    auto* topRight = new QHBoxLayout;
    topRight->setSpacing(4);
    topRight->addLayout(grades);
    topRight->addSpacing(4); // the grade heading apart from the dimensions' caption
    topRight->addWidget(dims_, 1);
    topRight->addLayout(permeabilities, 1);

    charts_ = new ChartTabs(this);
    auto* right = new QVBoxLayout;
    right->setSpacing(4);
    right->addLayout(topRight);
    right->addWidget(charts_, 1);

    auto* top = new QHBoxLayout(this);
    top->setContentsMargins(4, 4, 4, 4);
    top->setSpacing(4);
    top->addLayout(left);
    top->addLayout(right, 1);

    // Combo1 takes the focus after Enter in an input box, so that the box's
    // check on leaving runs; it lies under the dimensions frame, out of sight,
    // wherever the layout puts the frame.
    combo1_ = new QComboBox(this);
    combo1_->setObjectName(QStringLiteral("Combo1"));
    combo1_->setEditable(true);
    combo1_->setEditText(QStringLiteral("Combo1"));
    combo1_->resize(690 / 15, 294 / 15);
    combo1_->lower();
    dims_->installEventFilter(this);

    check1_ = new QCheckBox(QStringLiteral("Corrected"), this);
    check1_->setObjectName(QStringLiteral("Check1"));
    check1_->hide();

    for (QWidget* w : findChildren<QWidget*>()) {
        QSizePolicy policy = w->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        w->setSizePolicy(policy);
    }
}

bool PowerInductorWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == dims_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize) &&
        !widgets::isGoing(this))
        combo1_->move(dims_->geometry().center() - combo1_->rect().center());
    return shell::ToolWindow::eventFilter(watched, event);
}

void PowerInductorWindow::fitLists() {
    // Each list as wide as the longest name it can hold, so that no name is cut
    // and nothing moves when a list is filled again; the stored values as wide
    // as the longest shape or size they can name.
    const QFontMetricsF metrics(font());
    const auto widest = [&metrics](const QStringList& texts) {
        qreal w = 0;
        for (const QString& t : texts)
            w = std::max(w, metrics.horizontalAdvance(t));
        return static_cast<int>(std::ceil(w));
    };
    const auto fit = [](QListWidget* list, int textWidth) {
        const QStyle* s = list->style();
        const int margin = 2 * (s->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
        const int scrollBar = s->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
        // A pixel more than the item needs, which the view rounds up.
        list->setFixedWidth(textWidth + margin + scrollBar + 2 * list->frameWidth() + 1);
    };
    const QStringList shapes = state_.shapes().items;
    QStringList sizes;
    for (const QString& shape : shapes)
        sizes << readSizeNames(shape + QStringLiteral(" cores"));
    QStringList grades;
    for (const QString& name : readBHMaterialNames())
        grades << name.mid(4);
    fit(lstShapes_, widest(shapes));
    fit(lstSizes_, widest(sizes));
    fit(lstMat_, widest(grades));
    const QStringList samples{QStringLiteral("Userdefined"), QString::fromUtf8("140 \u00B0C."),
                              QString::fromUtf8("0000.00 mm\u00B2"), QStringLiteral("00000.0 nH"),
                              QString::fromUtf8("00000.0 \u00B5m")};
    const int values = widest(shapes + sizes + samples);
    for (QLabel* v : value_)
        v->setMinimumWidth(values);
}

void PowerInductorWindow::connectControls() {
    connect(lstShapes_, &QListWidget::currentRowChanged, this,
            [this](int row) { act([&] { state_.clickShape(row); }); });
    connect(lstSizes_, &QListWidget::currentRowChanged, this,
            [this](int row) { act([&] { state_.clickSize(row); }); });
    connect(lstMat_, &QListWidget::currentRowChanged, this,
            [this](int row) { act([&] { state_.clickGrade(row); }); });
    const std::pair<QRadioButton*, Temperature> temperatures[] = {
        {opt25_, Temperature::C25}, {opt100_, Temperature::C100}, {opt140_, Temperature::C140}};
    for (auto [button, t] : temperatures)
        connect(button, &QRadioButton::toggled, this, [this, t = t](bool on) {
            if (on)
                act([&] { state_.chooseTemperature(t); });
        });
    connect(optBrevandel_, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            act([&] { state_.chooseCoreSource(CoreSource::Catalogue); });
    });
    connect(optUserdef_, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            act([&] { state_.chooseCoreSource(CoreSource::UserDefined); });
    });
    connect(modfixper2_, &QCheckBox::clicked, this,
            [this](bool on) { act([&] { state_.clickFixPermeability(on); }); });
    connect(modfixind2_, &QCheckBox::clicked, this,
            [this](bool on) { act([&] { state_.clickFixInductance(on); }); });
    connect(modenbgap2_, &QCheckBox::clicked, this,
            [this](bool on) { act([&] { state_.clickEnableGap(on); }); });
    connect(check1_, &QCheckBox::clicked, this,
            [this](bool on) { act([&] { state_.clickCorrected(on); }); });
    for (int b = 0; b < kBoxCount; ++b) {
        QLineEdit* e = boxes_[static_cast<std::size_t>(b)];
        connect(e, &QLineEdit::textEdited, this, [this, b](const QString& text) {
            const auto box = static_cast<Box>(b);
            // Typing here while another box's typing is unchecked checks that
            // one first, and the window shows what the check gave.
            if (state_.typingBox() && state_.typingBox() != box)
                act([&] { state_.typeBoxText(box, text); });
            else
                state_.typeBoxText(box, text);
        });
        if (static_cast<Box>(b) != Box::Mui)
            // Enter sends the focus on to Combo1, so that leaving the box runs its
            // check, as leaving it by Tab or a click does.
            new widgets::KeyFocusFilter(
                e, [this] { combo1_->setFocus(Qt::OtherFocusReason); },
                [this, b] { act([&] { state_.leaveBox(static_cast<Box>(b)); }); });
        // A box shown in E notation gives the user its whole text to edit.
        new widgets::FocusInFilter(e, [this, e, b] {
            const QString text = state_.boxText(static_cast<Box>(b));
            if (e->text() != text)
                e->setText(text);
        });
    }
    connect(cmdShowpdf_, &QPushButton::clicked, this,
            [this] { shell::OpenDatasheet(state_.datasheetName()); });
    connect(cmdstore_, &QPushButton::clicked, this, [this] { act([&] { state_.clickStore(); }); });
    connect(cmdclear_, &QPushButton::clicked, this, [this] { act([&] { state_.clickClear(); }); });
    connect(cmdexport_, &QPushButton::clicked, this,
            [this] { act([&] { exportGraphs(state_); }); });
    connect(charts_, &QTabWidget::currentChanged, this,
            [this](int tab) { act([&] { state_.clickTab(tab); }); });
    charts_->onPointSelected = [this](int tab, int series, int point) {
        act([&] { state_.selectPoint(tab, series, point); });
    };
    charts_->onChartPressed = [this](int tab) { act([&] { state_.blankPoint(tab); }); };
}

shell::OpenedFile PowerInductorWindow::open(const QString& path) {
    return shell::checkedOpen([&]() -> shell::OpenedFile {
        platform::Hourglass busy;
        const BHEntries entries = DecodeBHLogRecord(codec::readEntryFile(path, kBHLogRecordLength));
        // The design of the file worked out in full, the chain included, on a copy.
        auto opened = std::make_shared<PowerInductorState>(state_.opened(entries));
        return [this, opened] {
            shell::restoreCurrentFolder();
            act([&] { state_.take(std::move(*opened)); });
        };
    });
}

void PowerInductorWindow::save(const QString& path) {
    // A box typed in and not left (File Save from the keyboard or the menu)
    // is checked first, so that the file holds the design the boxes show.
    act([&] { state_.commitTyping(); });
    platform::Hourglass busy;
    codec::writeEntryFile(path, EncodeBHLogRecord(state_.entries(), shell::toolHeader()));
    shell::restoreCurrentFolder();
}

void PowerInductorWindow::print() {
    act([&] { state_.commitTyping(); });
    printGraphs(state_);
}

void PowerInductorWindow::load() {
    act([&] { state_.load(); });
    fitLists();
}

void PowerInductorWindow::sync() {
    syncing_ = true;
    showList(lstShapes_, state_.shapes());
    showList(lstSizes_, state_.sizes());
    showList(lstMat_, state_.grades());
    showChecked(opt25_, state_.temperature() == Temperature::C25);
    showChecked(opt100_, state_.temperature() == Temperature::C100);
    showChecked(opt140_, state_.temperature() == Temperature::C140);
    showChecked(optBrevandel_, !state_.userDefined());
    showChecked(optUserdef_, state_.userDefined());
    showChecked(modfixper2_, state_.fixPermeability());
    showChecked(modfixind2_, state_.fixInductance());
    showChecked(modenbgap2_, state_.enableGap());
    showChecked(check1_, state_.corrected());
    for (int b = 0; b < kBoxCount; ++b) {
        QLineEdit* e = boxes_[static_cast<std::size_t>(b)];
        // A text too long for its box shows in E notation, except to the user
        // editing it.
        const QString text =
            e->hasFocus() ? state_.boxText(static_cast<Box>(b))
                          : shownBoxText(static_cast<Box>(b), state_.boxText(static_cast<Box>(b)));
        if (e->text() != text)
            e->setText(text);
        e->setEnabled(state_.boxEnabled(static_cast<Box>(b)));
    }
    cmdShowpdf_->setVisible(state_.datasheetVisible());
    const StoredParameters& p = state_.storedParameters();
    for (std::size_t k = 0; k < 12; ++k) {
        label1_[k]->setText(p.captions[k]);
        value_[k]->setText(p.values[k]);
    }
    charts_->setNote(state_.curveNote());
    for (int tab = 0; tab < kTabCount; ++tab) {
        const auto t = static_cast<std::size_t>(tab);
        if (drawnFills_[t] != state_.chartFills(tab)) {
            charts_->fill(tab, state_.chart(tab));
            drawnFills_[t] = state_.chartFills(tab);
        }
        charts_->setPointText(tab, state_.pointText(tab));
    }
    {
        const QSignalBlocker quiet(charts_);
        charts_->setCurrentIndex(state_.currentTab());
    }
    syncing_ = false;
}

} // namespace kelmora::power_inductor
