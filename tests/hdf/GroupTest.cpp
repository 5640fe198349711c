/*
 * Opens, truncates and closes files, and creates, looks up, numbers and removes the children of
 * groups. Each case starts in a new file opened with "w"; Reopen closes it and replaces both file
 * and root, so later lines work on the new handles. Where a call must fail, the message is checked
 * too, since it names the object concerned.
 */
#include "tests/hdf/FileFixture.hpp"

#include <fstream>

using namespace tarvo::hdf;

using File = FileFixture;
using Group = FileFixture;

TEST_F(File, ModesKeepEmptyOrCreateIt)
{
    root->CreateGroup("g");
    Reopen("r+");
    EXPECT_TRUE(root->HasGroup("g"));
    Reopen("r");
    EXPECT_ERROR(root->CreateGroup("h"), "could not create group 'h'");
    Reopen("w");
    EXPECT_FALSE(root->HasGroup("g"));

    // With the file gone, "r+" has to create a new one rather than fail.
    std::filesystem::remove(path);
    EXPECT_FALSE(IFile::IsHDF5File(path));
    Reopen("r+");
    file->Close();
    EXPECT_TRUE(IFile::IsHDF5File(path));
}

TEST_F(File, ARefusedOpenTouchesNothing)
{
    const std::string other = path + ".txt";
    EXPECT_ERROR(IFile::Open(other, "a"), "invalid file mode: a");
    EXPECT_ERROR(IFile::Open(other, "r"), "could not open group '/'");
    // The check must come before the file is opened, because "w" would otherwise leave a new file
    // behind.
    for (const int compression : {-1, 10})
        EXPECT_ERROR(IFile::Open(other, "w", compression), "invalid compression value; must be 0 to 9 (inclusive)");
    EXPECT_FALSE(std::filesystem::exists(other));

    // The temporary stream is closed at the end of the statement, so all four bytes are on disk
    // for the checks below.
    std::ofstream(other) << "text";
    EXPECT_FALSE(IFile::IsHDF5File(other));
    EXPECT_ERROR(IFile::Open(other, "r+"), "could not open group '/'");
    EXPECT_EQ(std::filesystem::file_size(other), 4u);
    std::filesystem::remove(other);
}

TEST_F(File, ClosingLeavesOnlyItsNumber)
{
    const hid_t id = file->FileID();
    file->Close();
    // A second Close must do nothing. The null root then tells TearDown to expect no open
    // identifier.
    file->Close();
    EXPECT_EQ(file->FileID(), id);
    EXPECT_EQ(file->GetRoot(), nullptr);
    EXPECT_ERROR(file->GetFileName(), "Couldn't retrieve file name");
}

TEST_F(File, ALongNameComesBackWhole)
{
    file->Close();
    // POSIX treats three or more leading slashes as one, so this names the same file with more
    // than 300 characters.
    const std::string longPath = std::string(300, '/') + std::filesystem::absolute(path).string();
    EXPECT_EQ(IFile::Open(longPath, "r")->GetFileName(), longPath);
}

TEST_F(Group, APathOpensOrCreatesEachLevelAndHandsDownTheCompression)
{
    Reopen("w", 6);
    // Empty parts of a path are skipped, so this creates "a" and, inside it, "b". The attribute
    // proves that the next call opens the same group.
    root->CreateGroup("/a//b/")->SetAttr("mark", "first");
    const auto again = root->CreateGroup("a/b");
    EXPECT_EQ(again->GetName(), "b");
    EXPECT_EQ(again->GetAttr("mark"), "first");
    EXPECT_EQ(again->GetDefaultCompression(), 6);

    root->SetDefaultCompression(2);
    // The default is handed down when a group object is made: objects obtained after the change
    // get 2, though the groups were created under 6.
    EXPECT_EQ(root->ListGroups().at(0)->GetGroup("b")->GetDefaultCompression(), 2);
    EXPECT_EQ(root->CreateGroup(""), nullptr);
    EXPECT_EQ(root->CreateGroup("//"), nullptr);

    root->CreateArray("a/values", Doubles{1});
    // The message names the level that failed, not the whole path.
    EXPECT_ERROR(root->CreateGroup("a/values/c"), "could not create group 'values'");
}

TEST_F(Group, ChildrenAreNumberedByNameAndRemovedWhateverTheirKind)
{
    const std::string longName(600, 'z');
    root->CreateGroup(longName);
    root->CreateArray("a", Doubles{1});
    EXPECT_EQ(root->GetNumberOfChilds(), 2u);
    // "a" was created later but sorts first, so the long name has index 1.
    EXPECT_EQ(root->GetChildName(1), longName);
    for (const int index : {-1, 2}) {
        EXPECT_EQ(root->GetChildType(index), -1);
        EXPECT_ERROR(root->GetChildName(index), "error getting object name");
    }

    // The calls are deliberately crossed: DelGroup removes an array and DelArray a group.
    root->DelGroup("a");
    root->DelArray(longName);
    EXPECT_EQ(root->GetNumberOfChilds(), 0u);
    EXPECT_ERROR(root->DelGroup("a"), "could not remove group 'a'");
    EXPECT_ERROR(root->DelArray("a"), "could not remove array 'a'");
    EXPECT_ERROR(root->GetGroup("a"), "could not open group 'a'");
    EXPECT_ERROR(root->GetArray("a"), "could not open array 'a'");
    EXPECT_ERROR(root->GetTable("a"), "could not open Table 'a'");
}
