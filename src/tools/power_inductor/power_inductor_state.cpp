#include "tools/power_inductor/power_inductor_state.h"

#include "catalogue/catalogue.h"
#include "catalogue/records.h"
#include "common/platform/guard.h"
#include "common/platform/services.h"
#include "tools/power_inductor/size_rows.h"

#include <QDir>

#include <algorithm>

namespace kelmora::power_inductor {

QString notAvailableMessage() {
    return QStringLiteral("This core is not available\r\nin calculable grades !!");
}

QString noGradeNote() {
    return QStringLiteral("No curves: this core is not available in calculable grades at this "
                          "temperature");
}

QString noCoreNote() {
    return QStringLiteral("No curves: no core size is chosen");
}

PowerInductorState::PowerInductorState() {
    // The design texts, replaced by the load.
    for (int b = 0; b < kBoxCount; ++b)
        texts_[static_cast<std::size_t>(b)] = designText(static_cast<Box>(b));
    // Catalogue cores: the dimension boxes and µi are outputs; until the first
    // click of a "fix" box both µe and AL take input, the gap box none.
    enabled_.fill(false);
    enabled_[index(Box::Mue)] = true;
    enabled_[index(Box::Al)] = true;
    sizes_.visible = true;
}

double designValue(const Design& d, Box box) {
    switch (box) {
    case Box::Leff:
        return d.dims.effLength;
    case Box::Aeff:
        return d.dims.effArea;
    case Box::Amin:
        return d.dims.minArea;
    case Box::Lleg:
        return d.dims.legLength;
    case Box::Mui:
        return d.initialPerm;
    case Box::Mue:
        return d.effPerm;
    case Box::Al:
        return d.indFactor;
    case Box::Lg:
        break;
    }
    return d.gapLength;
}

void setDesignValue(Design& d, Box box, double value) {
    const auto v = static_cast<float>(value);
    switch (box) {
    case Box::Leff:
        d.dims.effLength = v;
        return;
    case Box::Aeff:
        d.dims.effArea = v;
        return;
    case Box::Amin:
        d.dims.minArea = v;
        return;
    case Box::Lleg:
        d.dims.legLength = v;
        return;
    case Box::Mui:
        d.initialPerm = v;
        return;
    case Box::Mue:
        d.effPerm = v;
        return;
    case Box::Al:
        d.indFactor = v;
        return;
    case Box::Lg:
        break;
    }
    d.gapLength = value;
}

double PowerInductorState::boxValue(Box box) const {
    return designValue(design_, box);
}

void PowerInductorState::typeBoxText(Box box, const QString& text) {
    if (box == Box::Mui || !boxEnabled(box))
        return;
    if (typed_ && typed_ != box)
        commitTyping();
    if (typed_ != box)
        untyped_ = texts_[index(box)];
    texts_[index(box)] = text;
    typed_ = box;
}

void PowerInductorState::commitTyping() {
    if (const std::optional<Box> box = typed_)
        leaveBox(*box);
}

QString PowerInductorState::tempPrefix() const {
    return power_inductor::tempPrefix(temperature_);
}

QString tempPrefix(Temperature t) {
    switch (t) {
    case Temperature::C25:
        return QStringLiteral("025_");
    case Temperature::C100:
        return QStringLiteral("100_");
    case Temperature::C140:
        break;
    }
    return QStringLiteral("140_");
}

void PowerInductorState::load() {
    currentTab_ = 0;
    dbFolder_ = QDir::currentPath();
    if (dbFolder_.endsWith(QLatin1Char('/')))
        dbFolder_.chop(1);
    corrected_ = true;
    ListShapes();
    clickShape(0);
    // No shape, or a first size whose dimensions no box holds: nothing chosen.
    if (shapes_.current < 0)
        dropCurve(noCoreNote());
    loadDone_ = true;
    // The window opens with no stored curve and an empty parameter frame.
    clickClear();
}

void PowerInductorState::ListShapes() {
    shapes_.items.clear();
    shapes_.current = -1;
    for (const std::string& name : catalogue::shared().tableNames()) {
        const QString table = QString::fromStdString(name);
        const qsizetype at = table.indexOf(QStringLiteral("cores"));
        // A family table is named "<family> cores"; the ring cores have no gap.
        if (at < 2 || table == QLatin1String(catalogue::kRingCores))
            continue;
        shapes_.items << table.left(at - 1);
    }
}

void PowerInductorState::clickShape(int row) {
    if (row < 0 || row >= shapes_.items.size())
        return;
    const ListState shapes = shapes_;
    const ListState sizes = sizes_;
    const QString table = shapeTable_;
    shapes_.current = row;
    shapeTable_ = shapes_.currentText() + QStringLiteral(" cores");
    ListSizes();
    if (sizes_.items.isEmpty()) {
        grades_ = {};
        dropCurve(noCoreNote());
        return;
    }
    // A first size whose dimensions no box holds: the shape and size chosen before stay.
    if (!chooseSize(0)) {
        shapes_ = shapes;
        sizes_ = sizes;
        shapeTable_ = table;
    }
}

void PowerInductorState::ListSizes() {
    sizes_.items = readSizeNames(shapeTable_);
    sizes_.current = -1;
}

void PowerInductorState::clickSize(int row) {
    if (row >= 0 && row < sizes_.items.size())
        chooseSize(row);
}

bool PowerInductorState::chooseSize(int row) {
    const int before = sizes_.current;
    const QString name = sizeName_;
    sizes_.current = row;
    sizeName_ = sizes_.currentText();
    if (!readDimensionsGuarded()) {
        sizes_.current = before;
        sizeName_ = name;
        return false;
    }
    ReadBHMaterials();
    ListGrades();
    return true;
}

void PowerInductorState::ReadCoreDimensions() {
    // The calculation takes the dimensions as the boxes show them, to 0.01 mm
    // or mm²; nothing changes unless all four boxes can hold theirs.
    const std::optional<SizeRow> row = readSizeRow(shapeTable_, sizeName_);
    if (!row)
        return; // the name came from this table
    for (std::size_t k = 0; k < row->texts.size(); ++k)
        texts_[k] = row->texts[k];
    const CoreDimensions before = design_.dims;
    design_.dims = row->dims;
    holdOverNewDimensions(before);
    sizeGrades_ = row->grades;
    datasheetName_ = row->datasheet;
}

bool PowerInductorState::readDimensionsGuarded() {
    return platform::guardedCalculation([this] { ReadCoreDimensions(); });
}

void PowerInductorState::ReadBHMaterials() {
    bhMaterialNames_ = readBHMaterialNames();
}

QStringList calculableGrades(const QStringList& bhMaterialNames, Temperature t,
                             const QString& sizeGrades, bool userDefined) {
    const QString prefix = tempPrefix(t);
    // Read as the catalogue module reads a grade list for every tool: items
    // between commas, trimmed, each compared whole.
    const std::vector<std::string> sizeList =
        catalogue::splitGradeList(sizeGrades.toStdString(), true);
    QStringList grades;
    for (const QString& name : bhMaterialNames) {
        if (name.left(3) != prefix.left(3))
            continue;
        const QString grade = name.mid(4);
        if (!userDefined &&
            std::find(sizeList.begin(), sizeList.end(), grade.toStdString()) == sizeList.end())
            continue;
        grades << grade;
    }
    return grades;
}

void PowerInductorState::ListGrades() {
    grades_.items = calculableGrades(bhMaterialNames_, temperature_, sizeGrades_, userDefined());
    grades_.current = -1;
    if (grades_.items.isEmpty()) {
        platform::showMessage(notAvailableMessage(), platform::Buttons::Ok,
                              platform::Icon::Exclamation);
        dropCurve(noGradeNote());
        return;
    }
    // The grade chosen before stays chosen wherever it is listed.
    clickGrade(std::max<int>(0, static_cast<int>(grades_.items.indexOf(gradeName_))));
}

void PowerInductorState::chooseTemperature(Temperature t) {
    temperature_ = t;
    ListGrades();
}

void PowerInductorState::chooseCoreSource(CoreSource source) {
    const bool own = source == CoreSource::UserDefined;
    // The catalogue size's dimensions come back into the boxes; where no box
    // holds them, the user's dimensions stay in use.
    if (!own && sizes_.current >= 0 && !readDimensionsGuarded())
        return;
    source_ = source;
    for (Box b : {Box::Leff, Box::Aeff, Box::Amin, Box::Lleg})
        enabled_[index(b)] = own;
    shapes_.visible = !own;
    sizes_.visible = !own;
    ListGrades();
}

void PowerInductorState::clickFixPermeability(bool ticked) {
    fixPermeability_ = ticked;
    fixInductance_ = !ticked;
    enabled_[index(Box::Al)] = ticked;
    enabled_[index(Box::Mue)] = !ticked;
}

void PowerInductorState::clickFixInductance(bool ticked) {
    clickFixPermeability(!ticked);
}

void PowerInductorState::clickEnableGap(bool ticked) {
    enableGap_ = ticked;
    enabled_[index(Box::Lg)] = ticked;
}

void PowerInductorState::clickCorrected(bool ticked) {
    corrected_ = ticked;
}

} // namespace kelmora::power_inductor
