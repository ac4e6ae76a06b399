// Guards the user guide: the build puts Help.pdf into the program folder, where
// Help opens it, and it covers every tool by the name on its button.
#include "shell/tool_captions.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

TEST(HelpGuideTest, ProgramFolderHoldsAGuideNamingEveryTool) {
    const QString guide = QStringLiteral(KELMORA_PROGRAM_DIR "/Help.pdf");
    ASSERT_TRUE(QFileInfo(guide).isFile());
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_FAIL() << "pdftotext is not installed, which this test needs";
    QProcess process;
    process.start("pdftotext", {"-layout", guide, "-"});
    ASSERT_TRUE(process.waitForFinished());
    const QString text = QString::fromUtf8(process.readAllStandardOutput()).simplified();
    for (int i = 0; i < kelmora::shell::kToolCount; ++i)
        EXPECT_TRUE(text.contains(kelmora::shell::toolCaption(i), Qt::CaseInsensitive))
            << kelmora::shell::toolCaption(i).toStdString();
    EXPECT_TRUE(text.contains("File > Open"));
}
