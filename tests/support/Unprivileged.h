/// Runs part of a test as a user who owns nothing: permissions do not stop the superuser.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

namespace ragtag {

/// The user that `AsAnUnprivilegedUser` becomes, where the test runs as the superuser; the test's own user
/// otherwise.
inline uid_t UnprivilegedUser() { return geteuid() == 0 ? 65534 : geteuid(); }
inline gid_t UnprivilegedGroup() { return geteuid() == 0 ? 65534 : getegid(); }

/// Gives a folder to that user, with these permissions.
inline void GiveToUnprivilegedUser(const std::filesystem::path& folder, std::filesystem::perms permissions) {
    std::filesystem::create_directories(folder);
    ASSERT_EQ(chown(folder.c_str(), UnprivilegedUser(), UnprivilegedGroup()), 0);
    std::filesystem::permissions(folder, permissions);
}

/// As the superuser, in a child process that becomes that user; its failures fail the test.
inline void AsAnUnprivilegedUser(const std::function<void()>& body) {
    if (geteuid() != 0) return body();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (setgid(UnprivilegedGroup()) != 0 || setuid(UnprivilegedUser()) != 0) _exit(2);
        body();
        _exit(testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the unprivileged part failed; see above";
}

}  // namespace ragtag
