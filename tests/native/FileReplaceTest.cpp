// Replacing a file in one step: every failure leaves the target as it was
// and no temporary file behind.
#include "runtime/FileReplace.h"

#include <gtest/gtest.h>

#include "platform/sim/Machine.h"

namespace {

using Paths = std::vector<std::string>;

// A distribution file and an earlier copy of it on drive S:.
class FileReplaceTest : public ::testing::Test {
  protected:
    sim::Machine machine;
    os::ScopedBackend use{machine};
    sim::SimFiles& fs = machine.Files();

    FileReplaceTest() {
        fs.AddDrive('S');
        fs.AddFile("C:\\Dist\\Demo.zip", "new demo", os::faReadOnly | os::faArchive);
        fs.AddFile("S:\\App\\Demo.zip", "old demo", os::faArchive);
    }
};

TEST(FileReplaceName, IsTheNameWithATildeAndTmpInTheSameFolder) {
    EXPECT_EQ(ReplacementFileFor("C:\\App\\Demo.zip"), "C:\\App\\~Demo.zip.tmp");
    EXPECT_EQ(ReplacementFileFor("C:\\App\\Vocalith - History.txt"),
              "C:\\App\\~Vocalith - History.txt.tmp");
    EXPECT_EQ(ReplacementFileFor("C:Install.cfg"), "C:~Install.cfg.tmp");
    EXPECT_EQ(ReplacementFileFor("Install.cfg"), "~Install.cfg.tmp");
}

TEST_F(FileReplaceTest, ACopyReplacesTheTargetOrMakesItWithNormalAttributes) {
    EXPECT_EQ(CopyFileReplacing("C:\\Dist\\Demo.zip", "S:\\App\\demo.zip"), 0u);
    EXPECT_EQ(fs.List("S:\\App"), Paths{"demo.zip"});
    EXPECT_EQ(fs.Contents("S:\\App\\Demo.zip"), "new demo");
    EXPECT_EQ(fs.Attributes("S:\\App\\Demo.zip"), os::faNormal);
    EXPECT_EQ(CopyFileReplacing("C:\\Dist\\Demo.zip", "S:\\App\\Second.zip"), 0u);
    EXPECT_EQ(fs.Contents("S:\\App\\Second.zip"), "new demo");
    EXPECT_EQ(fs.List("S:\\App"), (Paths{"demo.zip", "Second.zip"}));
}

TEST_F(FileReplaceTest, AFailedCopyLeavesTheTargetAsItWasAndNoTemporaryFile) {
    struct Case {
        const char* what;
        void (*arrange)(sim::SimFiles&);
        const char* source;
        std::uint32_t error;     // over the earlier copy
        std::uint32_t newError;  // to a target that is not there yet
    };
    const Case cases[] = {
        {"the drive fills up half-way", [](sim::SimFiles& f) { f.SetCapacity('S', 12); },
         "C:\\Dist\\Demo.zip", 112, 112},
        {"nothing fits", [](sim::SimFiles& f) { f.SetCapacity('S', 8); }, "C:\\Dist\\Demo.zip", 112,
         112},
        {"the target is held open", [](sim::SimFiles& f) { f.Lock("S:\\App\\Demo.zip"); },
         "C:\\Dist\\Demo.zip", 32, 0},
        {"the target is read-only",
         [](sim::SimFiles& f) { f.SetAttributes("S:\\App\\Demo.zip", os::faReadOnly); },
         "C:\\Dist\\Demo.zip", 5, 0},
        {"the source is held open", [](sim::SimFiles& f) { f.Lock("C:\\Dist\\Demo.zip"); },
         "C:\\Dist\\Demo.zip", 32, 32},
        {"the source is missing", [](sim::SimFiles&) {}, "C:\\Dist\\Missing.zip", 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sim::Machine fresh;
        os::ScopedBackend again(fresh);
        sim::SimFiles& files = fresh.Files();
        files.AddDrive('S');
        files.AddFile("C:\\Dist\\Demo.zip", "new demo", os::faReadOnly | os::faArchive);
        files.AddFile("S:\\App\\Demo.zip", "old demo", os::faArchive);
        c.arrange(files);
        const Paths before = files.AllPaths();
        const auto attributes = files.Attributes("S:\\App\\Demo.zip");

        EXPECT_EQ(CopyFileReplacing(c.source, "S:\\App\\Demo.zip"), c.error);
        EXPECT_EQ(files.AllPaths(), before);
        EXPECT_EQ(files.Contents("S:\\App\\Demo.zip"), "old demo");
        EXPECT_EQ(files.Attributes("S:\\App\\Demo.zip"), attributes);
        EXPECT_EQ(CopyFileReplacing(c.source, "S:\\App\\New.zip"), c.newError);
        EXPECT_EQ(files.Exists("S:\\App\\New.zip"), c.newError == 0);
        EXPECT_FALSE(files.Exists("S:\\App\\~New.zip.tmp"));
    }
}

TEST_F(FileReplaceTest, ALeftoverOfARunCutShortIsClearedAway) {
    // Cut short between the copy and the move: the temporary file is still
    // read-only, as the source is.
    fs.AddFile("S:\\App\\~Demo.zip.tmp", "half a d", os::faReadOnly);
    EXPECT_EQ(CopyFileReplacing("C:\\Dist\\Demo.zip", "S:\\App\\Demo.zip"), 0u);
    EXPECT_EQ(fs.List("S:\\App"), Paths{"Demo.zip"});
    EXPECT_EQ(fs.Contents("S:\\App\\Demo.zip"), "new demo");

    // One that cannot be removed does not stop the copy from replacing it.
    fs.AddFile("S:\\App\\~Demo.zip.tmp", "half a d");
    fs.InjectFault("S:\\App\\~Demo.zip.tmp", sim::fopDelete, 5);
    fs.AddFile("C:\\Dist\\Demo.zip", "newer demo");
    EXPECT_EQ(CopyFileReplacing("C:\\Dist\\Demo.zip", "S:\\App\\Demo.zip"), 0u);
    EXPECT_EQ(fs.Contents("S:\\App\\Demo.zip"), "newer demo");
}

TEST_F(FileReplaceTest, AWriteReplacesTheFileAndKeepsItsAttributes) {
    fs.AddFile("S:\\App\\Settings.ini", "[S]\r\nA=1\r\n", os::faHidden);
    EXPECT_EQ(WriteFileReplacing("S:\\App\\Settings.ini", "[S]\r\nA=2\r\n"), 0u);
    EXPECT_EQ(fs.Contents("S:\\App\\Settings.ini"), "[S]\r\nA=2\r\n");
    EXPECT_EQ(fs.Attributes("S:\\App\\Settings.ini"), os::faHidden | os::faArchive);
    EXPECT_EQ(WriteFileReplacing("S:\\App\\New.ini", "[S]\r\n"), 0u);
    EXPECT_EQ(fs.Attributes("S:\\App\\New.ini"), os::faArchive);

    // A full drive, a read-only file or one held open: the file stays whole.
    const Paths before = fs.AllPaths();
    fs.SetCapacity('S', fs.UsedSpace('S') + 4);
    EXPECT_EQ(WriteFileReplacing("S:\\App\\Settings.ini", "[S]\r\nA=3\r\n"), 112u);
    fs.SetCapacity('S', 1 << 20);
    fs.SetAttributes("S:\\App\\Settings.ini", os::faReadOnly);
    EXPECT_EQ(WriteFileReplacing("S:\\App\\Settings.ini", "[S]\r\nA=3\r\n"), 5u);
    fs.SetAttributes("S:\\App\\Settings.ini", os::faHidden | os::faArchive);
    fs.Lock("S:\\App\\Settings.ini");
    EXPECT_EQ(WriteFileReplacing("S:\\App\\Settings.ini", "[S]\r\nA=3\r\n"), 32u);
    EXPECT_EQ(fs.AllPaths(), before);
    EXPECT_EQ(fs.Contents("S:\\App\\Settings.ini"), "[S]\r\nA=2\r\n");
}

}  // namespace
