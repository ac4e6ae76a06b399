// A test run under a comma locale (ctest's "_de_DE" runs) proves something
// only where that locale exists: without it the C library keeps "." and the
// run would pass for the wrong reason. Such a run ends at once instead.
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

struct CommaLocaleCheck {
    CommaLocaleCheck() {
        const char* wanted = std::getenv("KELMORA_COMMA_LOCALE");
        if (wanted == nullptr || *wanted == '\0')
            return;
        // What QCoreApplication does on start-up; a test without one sees
        // the locale all the same.
        const char* set = std::setlocale(LC_ALL, "");
        if (set == nullptr || std::strcmp(std::localeconv()->decimal_point, ",") != 0) {
            std::fprintf(stderr,
                         "This run needs the comma locale %s, which the machine does not have "
                         "(scripts/setup.sh makes it with localedef).\n",
                         wanted);
            std::exit(1);
        }
    }
};

const CommaLocaleCheck check;

} // namespace
