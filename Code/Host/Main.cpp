// The game's program: reads its arguments and runs the app.
#include <fmt/core.h>
#include <pthread.h>
#include <sys/prctl.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string_view>

#include "Host/App.h"
#include "Host/Desktop.h"

namespace {

constexpr int kFailed = 1, kBadArgument = 2;

constexpr std::string_view kHelp = R"(Usage: thimble-isles [--data DIR]

Thimble Isles, an idle game about very small people on floating islands.

  --data DIR  keep the saves in DIR (default: $XDG_DATA_HOME/thimble-isles,
              or else ~/.local/share/thimble-isles)
  --help      show this text
  --version   show the version
)";

int Complain(std::string_view problem, int status) {
    fmt::print(stderr, "thimble-isles: {}\n", problem);
    return status;
}

// Said in a window too, for a player who started the game without a terminal. The game has saved and ended by then,
// so a player who asked it to quit sees no window, and a signal while the window waits ends the program at once.
int Fail(std::string_view problem) {
    Complain(problem, kFailed);
    if (Host::App::Signalled()) return kFailed;
    for (const int number : {SIGINT, SIGTERM}) std::signal(number, [](int) { std::_Exit(kFailed); });
    // The window may be shown by a child process, which must not outlive the program.
    pthread_atfork(nullptr, nullptr, [] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    Host::ShowError("Thimble Isles stopped", problem);
    return kFailed;
}

}  // namespace

int main(int count, char** arguments) {
    std::filesystem::path data;
    for (int i = 1; i < count; ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--help" || argument == "--version") {
            fmt::print("{}", argument == "--help" ? kHelp : "thimble-isles " ISLES_VERSION "\n");
            return 0;
        }
        if (argument != "--data")
            return Complain(fmt::format("unknown argument \"{}\" (see --help)", argument), kBadArgument);
        data = ++i < count ? arguments[i] : "";
        if (data.empty()) return Complain("--data needs a folder", kBadArgument);
    }

    try {
        Host::App::QuitOnSignals();
        const std::filesystem::path package = Host::FindPackage();
        Host::App(package, data.empty() ? Host::DefaultDataFolder() : data).Run();
        return 0;
    } catch (const std::exception& error) {
        return Fail(error.what());
    }
}
