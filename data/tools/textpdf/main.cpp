// textpdf <source.txt> <output.pdf> [title]: renders a text source to a PDF
// (format in text_pdf.h). A build tool; runs without a display.

#include <cstdio>

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

#include "text_pdf.h"

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: textpdf <source.txt> <output.pdf> [title]\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString input = QString::fromLocal8Bit(argv[1]);
    const QString output = QString::fromLocal8Bit(argv[2]);
    QFile file(input);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "textpdf: cannot read %s\n", argv[1]);
        return 1;
    }
    const QString source = QString::fromUtf8(file.readAll());
    const QString title =
        argc == 4 ? QString::fromLocal8Bit(argv[3]) : QFileInfo(input).completeBaseName();
    if (!kelmora::textpdf::renderPdf(source, output, title)) {
        std::fprintf(stderr, "textpdf: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
