#pragma once
// The one QApplication of a widget test program, made on first use: a second
// one in the same program would crash at exit.

#include <QApplication>

namespace kelmora::test {

inline QApplication& app() {
    static int argc = 1;
    static char name[] = "qt_services_tests";
    static char* argv[] = {name, nullptr};
    static QApplication instance(argc, argv);
    return instance;
}

} // namespace kelmora::test
