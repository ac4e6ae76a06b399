// The yardstick of the start-up benchmark: a bare Qt program with a main
// window, an MDI area and one child window, nothing else.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    auto* area = new QMdiArea(&window);
    window.setCentralWidget(area);
    QMdiSubWindow* child = area->addSubWindow(new QLabel(QStringLiteral("child window")));
    child->setWindowTitle(QStringLiteral("Child"));
    child->setGeometry(0, 0, 789, 465);
    window.resize(802, 580);
    window.show();
    return QApplication::exec();
}
