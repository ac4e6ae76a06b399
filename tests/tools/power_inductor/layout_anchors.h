#pragma once
// What stays put in the power inductor window when it grows, for the tests of
// the window alone and of the window in the program: each caption beside its
// box, and the loop chart's X title at the right end of its plot area.

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>

#include <cmath>
#include <map>

namespace kelmora::power_inductor::test {

/// Each caption with its place taken from its box, by the box's name and the caption.
using CaptionPlaces = std::map<QString, QRect>;

/// The captions of the value boxes (a label or check box in a box's row of a
/// frame), the headings over the lists and the stored parameters' captions,
/// each placed from the box, list or value it names.
inline CaptionPlaces captionPlaces(const QWidget* window) {
    CaptionPlaces out;
    const auto place = [&out, window](const QString& key, const QWidget* caption,
                                      const QWidget* box) {
        if (!caption || !box)
            return;
        const QPoint origin = box->mapTo(window, QPoint(0, 0));
        out[key] = QRect(caption->mapTo(window, QPoint(0, 0)) - origin, caption->size());
    };
    const auto named = [window](const QString& name) { return window->findChild<QWidget*>(name); };
    for (const QGroupBox* frame : window->findChildren<QGroupBox*>()) {
        const QList<QLineEdit*> boxes = frame->findChildren<QLineEdit*>();
        QList<const QWidget*> captions;
        for (const QLabel* l : frame->findChildren<QLabel*>())
            captions << l;
        for (const QCheckBox* c : frame->findChildren<QCheckBox*>())
            captions << c;
        for (const QWidget* caption : captions) {
            const int middle = caption->geometry().center().y();
            const auto* label = qobject_cast<const QLabel*>(caption);
            const QString text = label ? label->text() : caption->objectName();
            for (const QLineEdit* box : boxes)
                if (box->geometry().top() <= middle && middle <= box->geometry().bottom())
                    place(box->objectName() + QStringLiteral(": ") + text, caption, box);
        }
    }
    const std::pair<const char*, const char*> headings[] = {
        {"Label2", "lstShapes"}, {"Label3", "lstSizes"}, {"lblMat", "lstMat"}};
    for (auto [heading, list] : headings)
        place(QString::fromLatin1(heading), named(QString::fromLatin1(heading)),
              named(QString::fromLatin1(list)));
    for (int k = 0; k < 12; ++k)
        place(QStringLiteral("Label1_%1").arg(k), named(QStringLiteral("Label1_%1").arg(k)),
              named(QStringLiteral("value_%1").arg(k)));
    return out;
}

/// One line for each caption of `before` that stands or measures otherwise
/// from its box in `after`.
inline QStringList movedCaptions(const CaptionPlaces& before, const CaptionPlaces& after) {
    const auto shown = [](const QRect& r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    QStringList out;
    for (const auto& [caption, place] : before) {
        const auto now = after.find(caption);
        if (now == after.end())
            out << caption + QStringLiteral(": no longer shown");
        else if (now->second != place)
            out << QStringLiteral("%1: %2 from its box, then %3")
                       .arg(caption, shown(place), shown(now->second));
    }
    return out;
}

/// The places (in the scene) of the visible text items of a chart that show
/// `text`, blanks aside.
inline QList<QRectF> shownTexts(const QChartView* view, const QString& text) {
    QList<QRectF> out;
    for (const QGraphicsItem* item : view->scene()->items()) {
        if (!item->isVisible())
            continue;
        QString shown;
        if (const auto* t = dynamic_cast<const QGraphicsTextItem*>(item))
            shown = t->toPlainText();
        else if (const auto* s = dynamic_cast<const QGraphicsSimpleTextItem*>(item))
            shown = s->text();
        if (shown.trimmed() == text)
            out << item->sceneBoundingRect();
    }
    return out;
}

/// What is wrong with the X title `title` of the chart in `view` (its blanks
/// aside), which should stand once, under the plot area and its axis labels, its right edge on the
/// plot area's right edge, whole in the chart and in the view.
inline QStringList endTitleFaults(const QChartView* view, const QString& title) {
    const QString text = title.trimmed();
    const QList<QRectF> titles = shownTexts(view, text);
    if (titles.size() != 1)
        return {QStringLiteral("the X title \"%1\" shows %2 times").arg(text).arg(titles.size())};
    const QRectF shown = titles.front();
    const QRectF plot = view->chart()->mapRectToScene(view->chart()->plotArea());
    const QString where = QStringLiteral("the X title \"%1\" at %2..%3 x %4..%5, the plot %6..%7 x "
                                         "%8..%9")
                              .arg(text)
                              .arg(shown.left())
                              .arg(shown.right())
                              .arg(shown.top())
                              .arg(shown.bottom())
                              .arg(plot.left())
                              .arg(plot.right())
                              .arg(plot.top())
                              .arg(plot.bottom());
    QStringList out;
    if (std::abs(shown.right() - plot.right()) > 3)
        out << where + QStringLiteral(": not at the plot's right end");
    // The axis labels take the first line under the plot.
    if (shown.top() <= plot.bottom() + 4)
        out << where + QStringLiteral(": not under the axis labels");
    if (!view->chart()->mapRectToScene(view->chart()->rect()).contains(shown) ||
        view->mapFromScene(shown).boundingRect().bottom() >= view->height())
        out << where + QStringLiteral(": not whole in the chart");
    return out;
}

} // namespace kelmora::power_inductor::test
