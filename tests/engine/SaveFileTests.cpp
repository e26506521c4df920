/*
 * Checks that saves are stored encrypted, that damage is noticed, and that a refused or
 * interrupted save never costs the player older data. The fixture holds a temporary folder and
 * gathers debug lines in mLog. Tests usually read back through a fresh open(), so results come
 * from disk and not from the object that saved. Failed writes are provoked in forked children with
 * a limited file size.
 */
#include "engine/base/Debug.hpp"
#include "engine/base/Required.hpp"
#include "engine/storage/DurableFile.hpp"
#include "engine/storage/SaveFile.hpp"
#include "support/TempFolder.hpp"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace Engine {
namespace {

class SaveFileTest : public testing::Test {
protected:
    // Runs before the members die, so no later debug line can reach the lambda that writes to
    // mLog.
    ~SaveFileTest() override { Debug::SetSink(mOuterSink); }

    SaveFile open(const std::string& password = "pass#word", const std::string& tag = "all") const {
        return {mFolder.Path(), {"data.dat", password, tag}};
    }

    static std::optional<std::string> load(SaveFile file) {
        std::optional<std::string> text;
        // The callback accepts whatever text it gets, so an empty result means that Load never
        // offered one.
        file.Load([&](std::string_view stored) { return (text = stored).has_value(); });
        return text;
    }

    /// Runs `work` in a process of its own, which may not write more than `limit` bytes to any file.
    static int runLimited(rlim_t limit, const std::function<bool()>& work) {
        const pid_t child = fork();
        if (child == 0) {
            const rlimit size{limit, limit};
            setrlimit(RLIMIT_FSIZE, &size);
            // _exit skips the parent's exit handlers, which the forked child has inherited.
            _exit(work() ? 0 : 1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        // This is the raw wait status: 0 when work() succeeded, otherwise it tells an exit code
        // from a signal.
        return status;
    }

    Deepcall::Testing::TempFolder mFolder;
    std::string mPath = mFolder.Path() + "/data.dat";
    std::string mLog;
    Debug::Sink mOuterSink = Debug::SetSink([this](Debug::Level, std::string_view line) { mLog += line; });
};

TEST_F(SaveFileTest, StoresTheTextEncryptedAndNeverTwiceAlike) {
    EXPECT_FALSE(load(open()));
    SaveFile file = open();
    ASSERT_TRUE(file.Save("a secret token"));
    const std::string first = Required(DurableFile::Read(mPath));
    ASSERT_TRUE(file.Save("a secret token"));

    EXPECT_EQ(first.find("secret"), std::string::npos);
    EXPECT_NE(DurableFile::Read(mPath), first);
    EXPECT_EQ(load(open()), "a secret token");
    file.Delete();
    EXPECT_FALSE(load(open()));
    EXPECT_EQ(mLog, "");
}

TEST_F(SaveFileTest, NoticesEveryCutAndEveryAlteredByte) {
    Cipher cipher("password");
    const std::string sealed = cipher.Seal("text", "all");
    for (std::size_t i = 0; i < sealed.size(); ++i) {
        std::string altered = sealed;
        altered[i] ^= 1;
        EXPECT_FALSE(cipher.Open(altered, "all")) << i;
        EXPECT_FALSE(cipher.Open(sealed.substr(0, i), "all")) << i;
    }
    EXPECT_EQ(cipher.Open(sealed, "all"), "text");
}

TEST_F(SaveFileTest, KeepsEveryUnreadableFileUnderANameOfItsOwn) {
    const std::function<void()> damages[]{
        [&] { open("another password").Save("text"); },
        [&] { open("pass#word", "another tag").Save("text"); },
        [&] { open().Save("refused"); },
        [&] { DurableFile::Replace(mPath, "not a save at all"); },
        [&] { DurableFile::Replace(mPath, ""); },
    };
    std::vector<std::string> contents;
    for (const auto& damage : damages) {
        damage();
        contents.push_back(Required(DurableFile::Read(mPath)));
        SaveFile file = open();
        // The callback turns down only "refused"; in the other four cases SaveFile itself must
        // reject the file.
        EXPECT_FALSE(file.Load([](std::string_view text) { return text != "refused"; }));
        EXPECT_TRUE(file.Save("new game"));
    }
    for (std::size_t i = 0; i < contents.size(); ++i)
        EXPECT_EQ(DurableFile::Read(mPath + ".unreadable" + std::to_string(i + 1)), contents[i]);
    EXPECT_NE(mLog.find("unreadable"), std::string::npos);
    EXPECT_EQ(mLog.find("pass#word"), std::string::npos);
}

TEST_F(SaveFileTest, AFileThatCannotBeReadIsAnErrorAndNotANewGame) {
    // A directory in the file's place exists but cannot be read, unlike an absent file, which
    // merely loads nothing.
    std::filesystem::create_directory(mPath);
    EXPECT_THROW(load(open()), std::system_error);
}

TEST_F(SaveFileTest, AFullDiskLeavesThePreviousSave) {
    SaveFile file = open();
    file.Save("previous");
    const int status = runLimited(100, [&] {
        // With the signal ignored, a write past 100 bytes fails with an error instead of ending
        // the child, so Save can report it.
        std::signal(SIGXFSZ, SIG_IGN);
        return !file.Save(std::string(1000, 'x')) && !mLog.empty();
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(load(open()), "previous");
}

TEST_F(SaveFileTest, BeingKilledInMidWriteLeavesThePreviousSave) {
    SaveFile file = open();
    file.Save("previous");
    for (const rlim_t written : {0, 1, 36, 500, 1051}) {
        const int status = runLimited(written, [&] {
            // SIGKILL cannot be caught, so no cleanup runs after the first write past the limit.
            std::signal(SIGXFSZ, [](int) { raise(SIGKILL); });
            return file.Save(std::string(1000, 'x'));
        });
        EXPECT_TRUE(WIFSIGNALED(status)) << written;
        EXPECT_EQ(load(open()), "previous") << written;
    }
    // Whatever the killed children left behind must not hinder the next save.
    EXPECT_TRUE(file.Save("next"));
    EXPECT_EQ(load(open()), "next");
}

} // namespace
} // namespace Engine
