/*
 * Builds a report as a list of ops, appended in call order; each builder returns the report for
 * chaining. toLines plays the print ops through a ColumnCursor with no last column, so nothing
 * wraps. Each line is padded with spaces up to the column its text starts at, and each rule adds a
 * row of dashes. The other ops add nothing to the text. toText joins the lines, ending each one
 * with a newline.
 */
#include "common/report/report.h"

#include "common/report/column_cursor.h"

#include <algorithm>

namespace kelmora::report {

bool PrintOp::endsLine() const {
    // An op with no items is a bare Print: it ends the line, leaving an empty line if nothing was
    // printed.
    if (items.empty())
        return true;
    const auto& last = items.back().value();
    // A trailing Zone (",") or Join (";") keeps the line open.
    return !std::holds_alternative<Zone>(last) && !std::holds_alternative<Join>(last);
}

Report& Report::print(std::vector<PrintItem> items) {
    ops_.emplace_back(PrintOp{std::move(items)});
    return *this;
}

Report& Report::setY(double twips) {
    ops_.emplace_back(SetYOp{twips});
    return *this;
}

Report& Report::gap(double twips) {
    ops_.emplace_back(GapOp{twips});
    return *this;
}

Report& Report::picture(const QString& path, double dx, double dy, double width, double height) {
    ops_.emplace_back(PictureOp{path.toStdString(), dx, dy, width, height});
    return *this;
}

Report& Report::line(double x1, double y1, double x2, double y2) {
    ops_.emplace_back(LineOp{x1, y1, x2, y2});
    return *this;
}

Report& Report::rule(double x1, double x2, double dy) {
    ops_.emplace_back(RuleOp{x1, x2, dy});
    return *this;
}

Report& Report::lineWidth(int width) {
    ops_.emplace_back(LineWidthOp{width});
    return *this;
}

Report& Report::fontSize(double points) {
    ops_.emplace_back(FontSizeOp{points});
    return *this;
}

Report& Report::newPage() {
    ops_.emplace_back(NewPageOp{});
    return *this;
}

namespace {
// A rule between the text lines: an open line stays open after it, as the
// print position's column does on paper.
void addRuleLine(std::vector<std::string>& lines) {
    // At least one dash, even when every line is empty.
    int longest = 1;
    for (const std::string& line : lines)
        longest = std::max(longest, columnWidth(line));
    // Goes before the open last line. Example: for {"Ab", "Total: 3", ""}, eight dashes are
    // inserted before "".
    lines.insert(lines.end() - 1, std::string(static_cast<std::size_t>(longest), '-'));
}
} // namespace

std::vector<std::string> Report::toLines() const {
    // The one element is the open line that text is added to.
    std::vector<std::string> lines(1);
    ColumnCursor cursor;
    const auto onText = [&](int column, const std::string& text) {
        std::string& line = lines.back();
        // Pad in characters, not bytes: a line may already hold µ or °.
        const int have = columnWidth(line);
        // Example: a line holding only "µ" (2 bytes, 1 column) gets 13 spaces before a text at
        // column 15. A column already passed gets no padding, and the text follows directly.
        if (have < column - 1)
            line.append(static_cast<std::size_t>(column - 1 - have), ' ');
        line += text;
    };
    const auto onBreak = [&] { lines.emplace_back(); };
    for (const ReportOp& op : ops_) {
        if (const auto* p = std::get_if<PrintOp>(&op))
            cursor.print(*p, onText, onBreak);
        else if (std::holds_alternative<RuleOp>(op))
            addRuleLine(lines);
    }
    if (lines.back().empty())
        lines.pop_back(); // no line was begun after the last line end
    return lines;
}

std::string Report::toText() const {
    std::string out;
    for (const std::string& line : toLines())
        out += line + "\n";
    return out;
}

} // namespace kelmora::report
