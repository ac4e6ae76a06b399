#include "tools/power_inductor/power_inductor_window.h"

#include "common/codec/entry_file.h"
#include "common/codec/entry_file_error.h"
#include "common/platform/services.h"
#include "shell/app_state.h"
#include "shell/shell_host.h"
#include "shell/tool_captions.h"
#include "shell/tool_registry.h"
#include "shell/widgets/event_filters.h"
#include "tools/power_inductor/bh_log_record.h"
#include "tools/power_inductor/chart_tabs.h"
#include "tools/power_inductor/graph_export.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

namespace kelmora::power_inductor {

namespace {

const shell::ToolRegistration registration(7,
                                           [] { return std::make_unique<PowerInductorWindow>(); });

// Designed places are in twips; 15 twips make a pixel.
QRect tw(int left, int top, int width, int height) {
    return {left / 15, top / 15, width / 15, height / 15};
}

QLabel* label(const QString& text, QWidget* parent, const QRect& place,
              const char* name = nullptr) {
    auto* l = new QLabel(text, parent);
    l->setGeometry(place);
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
    setFixedSize(11158 / 15, 6608 / 15);
    buildControls();
    fitFont();
    connectControls();
}

PowerInductorWindow::~PowerInductorWindow() {
    // A box that has the focus loses it while the widgets are destroyed; by
    // then the state is gone, so its check must not run.
    for (QObject* filter : leaveFilters_)
        delete filter;
}

void PowerInductorWindow::buildControls() {
    label(QStringLiteral("Shape"), this, tw(480, 0, 1000, 240), "Label2");
    lstShapes_ = new QListWidget(this);
    lstShapes_->setObjectName(QStringLiteral("lstShapes"));
    lstShapes_->setGeometry(tw(120, 240, 1335, 1148));
    label(QStringLiteral("Size"), this, tw(2040, 0, 900, 240), "Label3");
    lstSizes_ = new QListWidget(this);
    lstSizes_->setObjectName(QStringLiteral("lstSizes"));
    lstSizes_->setGeometry(tw(1560, 240, 1335, 1148));
    label(QStringLiteral("material grade"), this, tw(3000, 0, 1200, 240), "lblMat");
    lstMat_ = new QListWidget(this);
    lstMat_->setObjectName(QStringLiteral("lstMat"));
    lstMat_->setGeometry(tw(3000, 240, 1095, 1148));

    auto* temp = new QGroupBox(QString::fromUtf8("Temp. (\u00B0C)"), this);
    temp->setObjectName(QStringLiteral("Temp"));
    temp->setGeometry(tw(4200, 120, 1095, 1335));
    const auto option = [](const char* caption, const char* name, QWidget* parent,
                           const QRect& place) {
        auto* o = new QRadioButton(QString::fromLatin1(caption), parent);
        o->setObjectName(QString::fromLatin1(name));
        o->setGeometry(place);
        return o;
    };
    opt25_ = option(" 25", "opt25", temp, tw(240, 240, 735, 285));
    opt100_ = option("100", "opt100", temp, tw(240, 600, 735, 285));
    opt140_ = option("140", "Opt140", temp, tw(240, 960, 735, 285));
    opt25_->setChecked(true);

    const auto box = [this](Box b, QWidget* parent, const QRect& place) {
        auto* e = new QLineEdit(parent);
        e->setObjectName(boxName(b));
        e->setAlignment(Qt::AlignRight);
        e->setGeometry(place);
        boxes_[static_cast<std::size_t>(b)] = e;
    };
    // Combo1 takes the focus after Enter in an input box, so that the box's
    // check on leaving runs; it lies under the dimensions frame, out of sight.
    combo1_ = new QComboBox(this);
    combo1_->setObjectName(QStringLiteral("Combo1"));
    combo1_->setEditable(true);
    combo1_->setEditText(QStringLiteral("Combo1"));
    combo1_->setGeometry(tw(5880, 600, 690, 294));
    auto* dims = new QGroupBox(QStringLiteral("dimensions"), this);
    dims->setGeometry(tw(5400, 0, 2535, 1935));
    dims->setAutoFillBackground(true);
    const struct {
        Box box;
        const char* caption;
        const char* unit;
        int top;
    } dimensionRows[] = {{Box::Leff, "effective length", "mm", 300},
                         {Box::Aeff, "effective area", "mm\u00B2", 660},
                         {Box::Amin, "minimum area", "mm\u00B2", 1020},
                         {Box::Lleg, "total leg length", "mm", 1380}};
    for (const auto& r : dimensionRows) {
        label(QString::fromUtf8(r.caption), dims, tw(90, r.top, 1215, 285));
        box(r.box, dims, tw(1320, r.top, 735, 285));
        label(QString::fromUtf8(r.unit), dims, tw(2100, r.top, 400, 285));
    }

    auto* permeability = new QGroupBox(QStringLiteral("permeability"), this);
    permeability->setGeometry(tw(8040, 0, 3015, 975));
    label(QStringLiteral("initial "), permeability, tw(90, 240, 735, 285));
    box(Box::Mui, permeability, tw(840, 240, 735, 285));
    label(QStringLiteral("effective "), permeability, tw(90, 600, 735, 285));
    box(Box::Mue, permeability, tw(840, 600, 735, 285));
    const auto fix = [](const char* name, const char* labelName, QWidget* parent, int left,
                        int top) {
        auto* c = new QCheckBox(parent);
        c->setObjectName(QString::fromLatin1(name));
        c->setGeometry(tw(left, top, 255, 285));
        label(QStringLiteral("fix"), parent, tw(left + 270, top, 240, 285), labelName);
        return c;
    };
    modfixper2_ = fix("modfixper2", "lblNFix", permeability, 1680, 600);
    modfixper2_->setChecked(true);

    auto* inductance = new QGroupBox(this);
    inductance->setGeometry(tw(8040, 960, 3015, 975));
    label(QStringLiteral("inductance factor"), inductance, tw(90, 240, 1335, 285));
    box(Box::Al, inductance, tw(1440, 240, 720, 285));
    label(QStringLiteral("nH"), inductance, tw(2175, 240, 330, 285));
    modfixind2_ = fix("modfixind2", "Label4", inductance, 2460, 240);
    label(QStringLiteral("gap length"), inductance, tw(90, 600, 1335, 285));
    box(Box::Lg, inductance, tw(1440, 600, 720, 285));
    label(QString::fromUtf8("\u00B5m"), inductance, tw(2175, 600, 330, 285));
    modenbgap2_ = fix("modenbgap2", "Label5", inductance, 2460, 600);

    auto* cores = new QGroupBox(this);
    cores->setGeometry(tw(120, 1500, 2655, 855));
    optBrevandel_ = option("Orvantix cores", "optBrevandel", cores, tw(120, 240, 2400, 255));
    optUserdef_ = option("User defined cores", "optUserdef", cores, tw(120, 480, 2400, 255));
    optBrevandel_->setChecked(true);

    cmdShowpdf_ = new QPushButton(QStringLiteral("&Data sheet"), this);
    cmdShowpdf_->setObjectName(QStringLiteral("cmdShowpdf"));
    cmdShowpdf_->setGeometry(tw(3000, 1560, 2280, 435));

    auto* stored = new QGroupBox(QStringLiteral("parameters of stored graph"), this);
    stored->setGeometry(tw(120, 2400, 2655, 3255));
    for (int k = 0; k < 12; ++k) {
        const auto u = static_cast<std::size_t>(k);
        label1_[u] = label(QString(), stored, tw(45, 240 + 240 * k, 1530, 240));
        label1_[u]->setObjectName(QStringLiteral("Label1_%1").arg(k));
        label1_[u]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value_[u] = label(QString(), stored, tw(1590, 240 + 240 * k, 1050, 240));
        value_[u]->setObjectName(QStringLiteral("value_%1").arg(k));
    }
    const auto button = [this](const char* caption, const char* name, const QRect& place) {
        auto* b = new QPushButton(QString::fromLatin1(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(place);
        return b;
    };
    cmdstore_ = button("store graph", "cmdstore", tw(120, 5760, 1335, 375));
    cmdexport_ = button("export graph", "cmdexport", tw(1560, 5760, 1215, 375));
    cmdclear_ = button("clear stored graph", "cmdclear", tw(120, 6200, 1335, 375));

    check1_ = new QCheckBox(QStringLiteral("Corrected"), this);
    check1_->setObjectName(QStringLiteral("Check1"));
    check1_->hide();

    charts_ = new ChartTabs(this);
    charts_->setGeometry(tw(3000, 2040, 8055, 4455));
}

void PowerInductorWindow::fitFont() {
    // The controls keep their designed places; the texts take the largest
    // font, up to the window's own, in which every caption fits.
    QFont f = font();
    for (qreal size = f.pointSizeF(); size >= 6.5; size -= 0.5) {
        f.setPointSizeF(size);
        const QFontMetrics m(f);
        bool fits = true;
        for (const QLabel* l : findChildren<QLabel*>())
            fits = fits && m.horizontalAdvance(l->text()) <= l->width();
        for (const QRadioButton* o : findChildren<QRadioButton*>())
            fits = fits && m.horizontalAdvance(o->text()) + 22 <= o->width();
        for (const QPushButton* b : findChildren<QPushButton*>())
            fits = fits && m.horizontalAdvance(QString(b->text()).remove(QLatin1Char('&'))) + 8 <=
                               b->width();
        if (fits)
            break;
    }
    setFont(f);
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
        connect(e, &QLineEdit::textEdited, this,
                [this, b](const QString& text) { state_.typeBoxText(static_cast<Box>(b), text); });
        if (static_cast<Box>(b) != Box::Mui)
            // Enter sends the focus on to Combo1, so that leaving the box runs its
            // check, as leaving it by Tab or a click does.
            leaveFilters_.push_back(new widgets::KeyFocusFilter(
                e, [this] { combo1_->setFocus(Qt::OtherFocusReason); },
                [this, b] { act([&] { state_.leaveBox(static_cast<Box>(b)); }); }));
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

void PowerInductorWindow::open(const QString& path) {
    act([&] {
        platform::Hourglass busy;
        try {
            const BHEntries entries =
                DecodeBHLogRecord(codec::readEntryFile(path, kBHLogRecordLength));
            shell::restoreCurrentFolder();
            state_.restore(entries);
        } catch (const codec::EntryFileError& error) {
            shell::restoreCurrentFolder();
            platform::showCritical(error.message(), error.title());
        }
    });
}

void PowerInductorWindow::save(const QString& path) {
    platform::Hourglass busy;
    codec::writeEntryFile(path, EncodeBHLogRecord(state_.entries(), shell::toolHeader()));
    shell::restoreCurrentFolder();
}

void PowerInductorWindow::print() {
    printGraphs(state_);
}

void PowerInductorWindow::load() {
    act([&] { state_.load(); });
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
        const QString text = state_.boxText(static_cast<Box>(b));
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
