// Guards the breaking of a message line too wide for its box: the break goes
// at the last blank that leaves a part which fits, one blank gives way to it
// and the others stay; a word too long for a line (a path) is broken between
// characters, never inside a character; lines that fit keep every blank.

#include "shell/platform/message_lines.h"

#include "test_application.h"

#include <gtest/gtest.h>

#include <QApplication>

namespace message_lines_test {

using namespace kelmora::platform;

namespace {

using kelmora::test::app;

struct Case {
    QString text;
    QString fits; // the width: as wide as this text
    QString broken;
};

TEST(MessageLines, BreaksALineTooWideAtItsLastFittingBlank) {
    app();
    const QFontMetricsF metrics(QApplication::font());
    const std::vector<Case> cases{
        {"aaa bbb", "aaa bbb", "aaa bbb"},
        {"aaa bbb ccc", "aaa bbb", "aaa bbb\nccc"},
        {"aaa bbb ccc", "aaa bbb c", "aaa bbb\nccc"},
        {"aaa  bbb ccc", "aaa  bbb", "aaa  bbb\nccc"},
        {"aaa  bbb", "aaa ", "aaa \nbbb"},
        {"  aaa bbb", "  aaa", "  aaa\nbbb"},
        {"aaa bbb\naaa bbb aaa", "aaa bbb", "aaa bbb\naaa bbb\naaa"},
        {"aaa  bbb  ", "aaa  bbb  ", "aaa  bbb  "},
        {"", "a", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(brokenToWidth(c.text, metrics, metrics.horizontalAdvance(c.fits)), c.broken)
            << c.text.toStdString() << " in the width of \"" << c.fits.toStdString() << '"';
}

TEST(MessageLines, BreaksAWordTooLongForALineBetweenCharacters) {
    app();
    const QFontMetricsF metrics(QApplication::font());
    const QString path = QStringLiteral("/home/engineering/projects/2010/kelmora_entries.log");
    const QString face = QString::fromUtf8("\U0001F600");
    struct Word {
        QString text, fits, firstLine;
    };
    for (const Word& w : std::vector<Word>{
             {"Error saving file " + path, "Error saving file /home", "Error saving file"},
             {path, "/home/e", "/home/e"},
             {face + face + face, face, face},
             {"x" + face + face, face, "x"},
         }) {
        const qreal width = metrics.horizontalAdvance(w.fits);
        const QString broken = brokenToWidth(w.text, metrics, width);
        const QStringList lines = broken.split(QLatin1Char('\n'));
        ASSERT_GT(lines.size(), 1) << broken.toStdString();
        EXPECT_EQ(lines.front(), w.firstLine) << broken.toStdString();
        for (const QString& line : lines) {
            EXPECT_LE(metrics.horizontalAdvance(line), width) << line.toStdString();
            EXPECT_FALSE(line.isEmpty() || line.back().isHighSurrogate()) << broken.toStdString();
        }
        // Only the blank after the first line gives way; the word is whole when joined.
        const QString rest = lines.mid(1).join(QString());
        EXPECT_EQ(w.text.startsWith(w.firstLine + QLatin1Char(' '))
                      ? w.firstLine + QLatin1Char(' ') + rest
                      : w.firstLine + rest,
                  w.text);
    }
}

} // namespace

} // namespace message_lines_test
