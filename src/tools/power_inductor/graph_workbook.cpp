#include "tools/power_inductor/graph_workbook.h"

#include "common/codec/entry_file.h"
#include "common/codec/entry_file_error.h"

#include <QFile>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <clocale>
#include <locale.h>
#include <memory>

namespace kelmora::power_inductor {

namespace {

void check(lxw_error error) {
    if (error != LXW_NO_ERROR)
        throw ExportError(QString::fromUtf8(lxw_strerror(error)), static_cast<int>(error));
}

// The workbook being written; closed (and so written) or freed exactly once.
struct Workbook {
    explicit Workbook(const QByteArray& file) : book(workbook_new(file.constData())) {}
    ~Workbook() {
        if (book)
            workbook_close(book); // an unfinished workbook: its file is thrown away
    }
    void close() {
        lxw_workbook* b = book;
        book = nullptr;
        check(workbook_close(b));
    }
    lxw_workbook* book;
};

struct Formats {
    lxw_format* number; ///< "#,##0"
};

void writeEntry(lxw_worksheet* sheet, int row, int column, const QString& entry) {
    if (entry.isEmpty())
        return;
    double number = 0;
    const auto r = static_cast<lxw_row_t>(row - 1);
    const auto c = static_cast<lxw_col_t>(column);
    if (entryNumber(entry, number)) {
        check(worksheet_write_number(sheet, r, c, number, nullptr));
        return;
    }
    // A string cell is a text, which is what the leading apostrophe asks for.
    check(worksheet_write_string(sheet, r, c, shownEntry(entry).toUtf8().constData(), nullptr));
}

/// The core block at A1:E13 of `sheet`, moved right by `columnOffset` columns.
void writeBlock(lxw_worksheet* sheet, const GraphSheet& g, int columnOffset) {
    for (int r = 0; r < kBlockRows; ++r) {
        const auto u = static_cast<std::size_t>(r);
        writeEntry(sheet, r + 1, columnOffset + 0, g.labels[u]);
        writeEntry(sheet, r + 1, columnOffset + 1, g.current[u]);
        writeEntry(sheet, r + 1, columnOffset + 3, g.stored[u]);
    }
}

void writeData(lxw_worksheet* sheet, const GraphSheet& g, const Formats& f) {
    for (int c = 0; c < kDataColumns; ++c)
        writeEntry(sheet, kHeaderRow, 1 + c, g.headers[static_cast<std::size_t>(c)]);
    for (int row = kFirstDataRow; row <= kLastFormattedRow; ++row)
        for (int c = 0; c < kDataColumns; ++c) {
            const auto r = static_cast<lxw_row_t>(row - 1);
            const auto col = static_cast<lxw_col_t>(1 + c);
            double v = 0;
            if (g.value(row, c, v))
                check(worksheet_write_number(sheet, r, col, v, f.number));
            else
                check(worksheet_write_blank(sheet, r, col, f.number));
        }
}

void addChart(lxw_workbook* book, lxw_worksheet* graphs, int tab, bool stored, int row,
              int column) {
    const SheetChart c = sheetChart(tab);
    lxw_chart* chart = workbook_add_chart(book, LXW_CHART_SCATTER_STRAIGHT);
    if (!chart)
        throw ExportError(QStringLiteral("Memory error, failed to allocate chart"),
                          LXW_ERROR_MEMORY_MALLOC_FAILED);
    const auto first = static_cast<lxw_row_t>(kFirstDataRow - 1);
    const auto last = static_cast<lxw_row_t>(c.lastRow - 1);
    for (int s = 0; s < 2; ++s) {
        const auto x = static_cast<lxw_col_t>(1 + c.xColumn + 2 * s);
        lxw_chart_series* series = chart_add_series(chart, nullptr, nullptr);
        chart_series_set_categories(series, kGraphDataSheet, first, x, last, x);
        chart_series_set_values(series, kGraphDataSheet, first, x + 1, last, x + 1);
        chart_series_set_name_range(series, kGraphDataSheet, static_cast<lxw_row_t>(kHeaderRow - 1),
                                    x + 1);
        lxw_chart_line line{};
        line.color = s == 0 ? 0x0000FF : 0xFF0000;
        line.width = 1.5;
        chart_series_set_line(series, &line);
    }
    const QByteArray title = c.title.toUtf8();
    const QByteArray xTitle = c.xTitle.toUtf8();
    const QByteArray yTitle = c.yTitle.toUtf8();
    chart_title_set_name(chart, title.constData());
    chart_axis_set_name(chart->x_axis, xTitle.constData());
    chart_axis_set_name(chart->y_axis, yTitle.constData());
    chart_legend_set_position(chart, LXW_CHART_LEGEND_BOTTOM);
    if (!stored) {
        // The second legend entry belongs to the stored curve.
        int16_t remove[] = {1, -1};
        check(chart_legend_delete_series(chart, remove));
    }
    check(worksheet_insert_chart(graphs, static_cast<lxw_row_t>(row),
                                 static_cast<lxw_col_t>(column), chart));
}

/// While it lives, this thread writes and reads numbers with "." whatever the
/// process's locale: the library writes every number of the workbook (cells,
/// chart ranges, page margins) with printf, and a spreadsheet program refuses
/// a file with decimal commas, which a German desktop would give it.
class ProgramNumbers {
public:
    ProgramNumbers() : c_(newlocale(LC_NUMERIC_MASK, "C", nullptr)) {
        if (!c_)
            throw ExportError(QStringLiteral("Memory error, failed to allocate locale"),
                              LXW_ERROR_MEMORY_MALLOC_FAILED);
        previous_ = uselocale(c_);
    }
    ~ProgramNumbers() {
        uselocale(previous_);
        freelocale(c_);
    }
    ProgramNumbers(const ProgramNumbers&) = delete;
    ProgramNumbers& operator=(const ProgramNumbers&) = delete;

private:
    locale_t c_;
    locale_t previous_ = nullptr;
};

void build(const GraphSheet& g, const QString& file) {
    const ProgramNumbers numbers;
    Workbook w(QFile::encodeName(file));
    if (!w.book)
        throw ExportError(QStringLiteral("Error creating output xlsx file"),
                          LXW_ERROR_CREATING_XLSX_FILE);
    lxw_worksheet* graphs = workbook_add_worksheet(w.book, kGraphsSheet);
    lxw_worksheet* data = workbook_add_worksheet(w.book, kGraphDataSheet);
    if (!graphs || !data)
        throw ExportError(QStringLiteral("Memory error, failed to allocate worksheet"),
                          LXW_ERROR_MEMORY_MALLOC_FAILED);
    Formats f{workbook_add_format(w.book)};
    format_set_num_format(f.number, kDataNumberFormat);

    writeBlock(graphs, g, 0);
    writeBlock(graphs, g, 7); // H1:L13
    writeBlock(data, g, 0);
    writeData(data, g, f);
    worksheet_set_column(graphs, 0, 0, 20, nullptr);
    worksheet_set_column(graphs, 7, 7, 20, nullptr);
    // Four charts in two rows under the core block, in the order of the window's tabs.
    const int places[4][2] = {{15, 0}, {15, 7}, {31, 0}, {31, 7}};
    for (int tab = 0; tab < kTabCount; ++tab)
        addChart(w.book, graphs, tab, g.hasStored, places[tab][0], places[tab][1]);
    worksheet_activate(graphs);
    w.close();
}

} // namespace

void writeGraphWorkbook(const GraphSheet& sheet, const QString& path) {
    QTemporaryDir scratch;
    if (!scratch.isValid())
        throw ExportError(scratch.errorString(), LXW_ERROR_CREATING_TMPFILE);
    const QString built = scratch.filePath(QStringLiteral("graphs.xlsx"));
    build(sheet, built);

    QFile in(built);
    if (!in.open(QIODevice::ReadOnly))
        throw ExportError(in.errorString(), static_cast<int>(in.error()));
    // A workbook not read back whole would replace the target with a part of
    // itself: the save fails, and the target stays as it was.
    const QByteArray bytes = in.readAll();
    if (in.error() != QFileDevice::NoError || bytes.size() != in.size())
        throw codec::EntryFileError::saveFailed();
    // The target refused as any file the program writes is: "Error saving file ...".
    if (!codec::replaceFile(path, bytes))
        throw codec::EntryFileError::saveFailed();
}

} // namespace kelmora::power_inductor
