// bench_startup [pairs] [program] [bare program]
// Start-up time of the program against a bare Qt program: each is started
// offscreen with the first-paint hook preloaded and timed from just before its
// exec to the moment its first main window has been painted. The two run in
// alternating pairs (program first in even pairs, the bare program first in
// odd ones), after one unmeasured start of each; the figure is the median of
// the pairs' ratios, since the machine is shared and single starts vary.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

long long nowNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

// Milliseconds from just before the exec to the first painted main window;
// a negative value when the program ended without reporting.
double startOnce(const std::string& program) {
    int fds[2];
    if (pipe(fds) != 0)
        return -1;
    fcntl(fds[0], F_SETFD, FD_CLOEXEC);

    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e)
        if (std::strncmp(*e, "QT_QPA_PLATFORM=", 16) != 0 &&
            std::strncmp(*e, "LD_PRELOAD=", 11) != 0)
            env.emplace_back(*e);
    env.emplace_back("QT_QPA_PLATFORM=offscreen");
    env.emplace_back(std::string("LD_PRELOAD=") + KELMORA_STARTUP_HOOK);
    env.emplace_back("KELMORA_STARTUP_FD=" + std::to_string(fds[1]));
    std::vector<char*> envp;
    for (std::string& s : env)
        envp.push_back(s.data());
    envp.push_back(nullptr);
    std::string path = program;
    char* argv[] = {path.data(), nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);

    pid_t pid = 0;
    const long long start = nowNs();
    const int spawned = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (spawned != 0) {
        close(fds[0]);
        return -1;
    }
    std::string line;
    char buffer[64];
    ssize_t n = 0;
    while ((n = read(fds[0], buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR))
        if (n > 0)
            line.append(buffer, static_cast<std::size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (line.empty())
        return -1;
    return static_cast<double>(std::atoll(line.c_str()) - start) / 1e6;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

} // namespace

int main(int argc, char** argv) {
    const int pairs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 31;
    const std::string program = argc > 2 ? argv[2] : KELMORA_PROGRAM;
    const std::string bare = argc > 3 ? argv[3] : KELMORA_BARE_PROGRAM;

    for (const std::string& p : {program, bare})
        if (access(p.c_str(), X_OK) != 0) {
            std::fprintf(stderr,
                         "bench_startup: no program %s (build the targets kelmora and "
                         "bench_startup)\n",
                         p.c_str());
            return 1;
        }
    if (startOnce(program) < 0 || startOnce(bare) < 0) {
        std::fprintf(stderr, "bench_startup: %s or %s did not report its first paint\n",
                     program.c_str(), bare.c_str());
        return 1;
    }
    std::vector<double> programMs, bareMs, ratios;
    for (int i = 0; i < pairs; ++i) {
        double p = 0, b = 0;
        if (i % 2 == 0) {
            p = startOnce(program);
            b = startOnce(bare);
        } else {
            b = startOnce(bare);
            p = startOnce(program);
        }
        if (p < 0 || b <= 0) {
            std::fprintf(stderr, "bench_startup: pair %d failed\n", i + 1);
            return 1;
        }
        programMs.push_back(p);
        bareMs.push_back(b);
        ratios.push_back(p / b);
    }
    std::printf("pairs %d\n", pairs);
    std::printf("program      median %.1f ms (min %.1f)\n", median(programMs),
                *std::min_element(programMs.begin(), programMs.end()));
    std::printf("bare Qt      median %.1f ms (min %.1f)\n", median(bareMs),
                *std::min_element(bareMs.begin(), bareMs.end()));
    std::printf("median ratio %.3f\n", median(ratios));
    return 0;
}
