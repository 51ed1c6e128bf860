/// Where the game keeps its folder when no --data-dir names one.
#include "platform/storage/HomeFolder.h"

#include <gmock/gmock.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <string>

namespace ragtag {
namespace {

using namespace testing;
namespace fs = std::filesystem;

/// Sets an environment variable, or unsets it for nullopt, for as long as it lives.
class Variable {
public:
    Variable(const char* name, std::optional<std::string> value) : name(name) {
        // Copied into a string, because the pointer from getenv may no longer be valid once the
        // variable is set anew.
        if (const char* old = std::getenv(name)) before = old;
        // An empty string still sets the variable; only nullopt unsets it. The tests rely on the
        // difference.
        value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    }
    ~Variable() { before ? setenv(name, before->c_str(), 1) : unsetenv(name); }

private:
    // Only the pointer is kept, so the name has to outlive the object, as a literal does.
    const char* name;
    std::optional<std::string> before;
};

fs::path UserDatabaseHome() { return getpwuid(getuid())->pw_dir; }

TEST(HomeFolder, AHomeThatIsNotAnAbsolutePathGivesWayToTheUserDatabase) {
    // Unset, so that HOME alone decides.
    const Variable dataHome("XDG_DATA_HOME", std::nullopt);
    for (const std::optional<std::string>& home :
         std::initializer_list<std::optional<std::string>>{std::nullopt, "", ".", "relative/home"}) {
        SCOPED_TRACE(home.value_or("unset"));
        const Variable variable("HOME", home);
        EXPECT_EQ(UsersHomeFolder(), UserDatabaseHome());
        EXPECT_EQ(StandardDataFolder(), UserDatabaseHome() / ".local/share/ragtag");
    }
}

TEST(HomeFolder, AnAbsoluteDataHomeComesFirstThenAnAbsoluteHome) {
    const Variable home("HOME", "/somewhere/home");
    {
        const Variable dataHome("XDG_DATA_HOME", "/elsewhere/data");
        EXPECT_EQ(StandardDataFolder(), "/elsewhere/data/ragtag");
    }
    // An empty or relative data home counts as none, and the path is built from HOME.
    for (const char* ignored : {"", "relative/data"}) {
        const Variable dataHome("XDG_DATA_HOME", ignored);
        EXPECT_EQ(StandardDataFolder(), "/somewhere/home/.local/share/ragtag") << ignored;
    }
}

// The superuser can become a user that the user database does not know, who then has no home folder at all.
TEST(HomeFolder, WithoutAnyHomeTheGameRefusesToGuessOne) {
    constexpr uid_t Unknown = 54321;
    if (geteuid() != 0 || getpwuid(Unknown)) GTEST_SKIP() << "needs the superuser, and a user id nobody has";
    // A superuser who gives up that identity cannot take it back, so this happens in a child,
    // whose exit code carries the result.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (setuid(Unknown) != 0) _exit(2);
        unsetenv("XDG_DATA_HOME");
        unsetenv("HOME");
        if (!UsersHomeFolder().empty()) _exit(3);
        try {
            StandardDataFolder();
        } catch (const std::runtime_error& error) {
            // The message has to name the option that helps the player: 0 if it does, 4 if not.
            _exit(std::string(error.what()).find("--data-dir") == std::string::npos ? 4 : 0);
        }
        _exit(5);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // An exit code means something only if the child ended by itself, not by a signal.
    EXPECT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0) << "2: no such user, 3: a home was found, 4: a message without "
                                         "--data-dir, 5: no refusal";
}

}  // namespace
}  // namespace ragtag
