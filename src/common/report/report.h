#pragma once
// A print-out as plain data, written the way the printer object is fed:
//
//     report.setY(300);
//     report.print({Tab(3), "Transformer core selection", Zone(), date, Zone(), time});
//     report.print({});                                   // an empty line
//     report.print({Tab(3), "Frequency:", Zone(), value + " kHz"});
//     report.gap(250);                                    // CurrentY + 250 twips
//
// Print items: Tab(n) moves to character column n (counted from 1; a column the
// line has already passed moves to column n of the next line), Zone() moves to
// the next 14-column print zone (the ","), Join() joins (the ";"). A print ends
// its line unless its last item is Zone() or Join(). A tab character inside a
// text moves to the next print zone, as Zone() does.
//
// Positions on the page are twips (1/1440 inch) from the top-left corner of the
// printable area. Columns are character widths of the report font, a fixed-pitch
// font (see ReportFont), so that the columns of every line are exact.
// The report is one document: it ends where the model ends.

#include <QString>
#include <string>
#include <variant>
#include <vector>

namespace kelmora::report {

/// Tab(n): move to character column n (1 = the left margin).
struct Tab {
    // Spelled out so that Tab(n) also builds where a compiler lacks
    // parenthesised aggregate initialisation (clang 14).
    constexpr explicit Tab(int c) : column(c) {}
    int column;
    bool operator==(const Tab&) const = default;
};
/// ",": move to the start of the next print zone (columns 1, 15, 29, ...).
struct Zone {
    bool operator==(const Zone&) const = default;
};
/// ";": print the next item directly after the previous one.
struct Join {
    bool operator==(const Join&) const = default;
};

/// One item of a print statement: a text (UTF-8), Tab, Zone or Join.
class PrintItem {
public:
    using Value = std::variant<std::string, Tab, Zone, Join>;
    PrintItem(const char* text) : value_(std::string(text)) {}
    PrintItem(std::string text) : value_(std::move(text)) {}
    PrintItem(const QString& text) : value_(text.toStdString()) {}
    PrintItem(Tab tab) : value_(tab) {}
    PrintItem(Zone zone) : value_(zone) {}
    PrintItem(Join join) : value_(join) {}
    const Value& value() const { return value_; }
    bool operator==(const PrintItem&) const = default;

private:
    Value value_;
};

/// Print statement: the items of one Print call.
struct PrintOp {
    std::vector<PrintItem> items;
    /// True when the statement ends its line (its last item is not Zone or Join).
    bool endsLine() const;
    bool operator==(const PrintOp&) const = default;
};
/// CurrentY = y (twips); the next text starts at the left margin.
struct SetYOp {
    double y;
    bool operator==(const SetYOp&) const = default;
};
/// CurrentY += dy (twips): a vertical gap.
struct GapOp {
    double dy;
    bool operator==(const GapOp&) const = default;
};
/// A picture file painted with its top-left corner at (CurrentX + dx,
/// CurrentY + dy) inside a box of the given size in twips: scaled to fit the
/// box with its proportions kept, from the box's top-left corner (0 × 0: the
/// image's own size at 15 twips per pixel). It does not move the print position.
struct PictureOp {
    std::string path;
    double dx, dy, width, height;
    bool operator==(const PictureOp&) const = default;
};
/// A straight line between two points of the page, in twips.
struct LineOp {
    double x1, y1, x2, y2;
    bool operator==(const LineOp&) const = default;
};
/// A horizontal rule at the current print position, from x1 to x2 twips
/// (x2 = kToRightEdge: to the right edge of the printable area); then
/// CurrentY += dy. Unlike LineOp it follows the print position, so a rule
/// under a heading stays under it wherever the heading falls.
struct RuleOp {
    /// x2 of a rule that reaches the right edge of the printable area.
    static constexpr double kToRightEdge = -1;
    double x1, x2, dy;
    bool operator==(const RuleOp&) const = default;
};
/// DrawWidth for the lines that follow, in pixels of 15 twips.
struct LineWidthOp {
    int width;
    bool operator==(const LineWidthOp&) const = default;
};
/// FontSize for the texts that follow, in points.
struct FontSizeOp {
    double points;
    bool operator==(const FontSizeOp&) const = default;
};
/// NewPage: the following output goes to the top of a new page.
struct NewPageOp {
    bool operator==(const NewPageOp&) const = default;
};

using ReportOp = std::variant<PrintOp, SetYOp, GapOp, PictureOp, LineOp, LineWidthOp, FontSizeOp,
                              NewPageOp, RuleOp>;

class Report {
public:
    Report& print(std::vector<PrintItem> items);
    /// An empty line.
    Report& newLine() { return print({}); }
    Report& setY(double twips);
    Report& gap(double twips);
    Report& picture(const QString& path, double dx, double dy, double width, double height);
    Report& line(double x1, double y1, double x2, double y2);
    /// A rule across the printable width at the print position, then a gap of dy twips.
    Report& rule(double dy = 0) { return rule(0, RuleOp::kToRightEdge, dy); }
    /// A rule from x1 to x2 twips at the print position, then a gap of dy twips.
    Report& rule(double x1, double x2, double dy);
    Report& lineWidth(int width);
    Report& fontSize(double points);
    Report& newPage();

    const std::vector<ReportOp>& ops() const { return ops_; }
    bool empty() const { return ops_.empty(); }

    /// The text as it stands on the page: one string per line, items placed at
    /// their columns with blanks; pictures, lines and gaps do not show. A rule
    /// shows as a line of its own, of "-" as long as the longest line before it
    /// (at least one), so that a compared report shows where its rules are.
    std::vector<std::string> toLines() const;
    /// toLines() joined, each line followed by "\n".
    std::string toText() const;

    bool operator==(const Report&) const = default;

private:
    std::vector<ReportOp> ops_;
};

} // namespace kelmora::report
