#pragma once
// The table that shows the core selection's result grid. It asks its layout
// for the width of its columns; where the window has less room, the columns
// scroll sideways inside the table, never the window.

#include <QTableWidget>

namespace kelmora::coresel {

class ResultTable : public QTableWidget {
public:
    using QTableWidget::QTableWidget;

    /// The width the table asks for: its columns, frame and scroll bar.
    void setWantedWidth(int pixels) {
        if (pixels != wantedWidth_) {
            wantedWidth_ = pixels;
            updateGeometry();
        }
    }
    QSize sizeHint() const override { return {wantedWidth_, QTableWidget::sizeHint().height()}; }

private:
    int wantedWidth_ = 0;
};

} // namespace kelmora::coresel
