// Guards the text-to-PDF markup: headings, paragraphs, lists, table headers and escaping of the
// source text.

#include <gtest/gtest.h>

#include "text_pdf.h"

namespace {

// Each expected fragment only has to appear somewhere in the output, so the surrounding document
// markup is not constrained.
TEST(TextPdfMarkup, SourceLinesBecomeTheirBlocks) {
    struct Case {
        const char* source;
        const char* html; // expected inside the body
    };
    // Lines of a paragraph are joined by a space, and a blank line starts a new paragraph. A
    // separator row turns the row above it into th cells; without one, every row is td.
    const Case cases[] = {
        {"# Title", "<h1>Title</h1>"},
        {"## Section", "<h2>Section</h2>"},
        {"one\ntwo\n\nthree", "<p>one two</p>\n<p>three</p>"},
        {"- a\n- b", "<ul>\n<li>a</li>\n<li>b</li>\n</ul>"},
        {"| A | B |\n|---|---|\n| 1 | 2 |",
         "<tr><th>A</th><th>B</th></tr>\n<tr><td>1</td><td>2</td></tr>\n</table>"},
        {"| 1 | 2 |\n| 3 | 4 |",
         "<tr><td>1</td><td>2</td></tr>\n<tr><td>3</td><td>4</td></tr>\n</table>"},
        {"a < b & \"c\"", "<p>a &lt; b &amp; &quot;c&quot;</p>"},
        {"| <i> |", "<tr><td>&lt;i&gt;</td></tr>"},
        {"x\n\\newpage\ny", "<p>x</p>\n<p style=\"page-break-after: always\"></p>\n<p>y</p>"},
        {"µ0 = 4π·1e-7 H/m, mm²", "<p>µ0 = 4π·1e-7 H/m, mm²</p>"},
    };
    for (const Case& c : cases) {
        // The source is decoded as UTF-8, so µ, π and ² reach toHtml intact, as the last case
        // checks.
        const QString html = kelmora::textpdf::toHtml(QString::fromUtf8(c.source));
        EXPECT_TRUE(html.contains(QString::fromUtf8(c.html))) << c.source << "\n"
                                                              << html.toStdString();
    }
}

} // namespace
