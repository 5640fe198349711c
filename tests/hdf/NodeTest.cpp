/*
 * Checks what groups and arrays have in common: datatype codes, attributes, copying, and the
 * errors of handles whose file has been closed. The attribute cases write through the root group
 * and read back by name or index, and some reopen the file to see what was really stored.
 */
#include "tests/hdf/FileFixture.hpp"

using namespace tarvo::hdf;
using namespace tarvo::hdf::TDataType;

using Node = FileFixture;

TEST_F(Node, CodesOfOneDatatypeAreRecognisedAsTheLowest)
{
    // Entry code - 1 is the code that comes back. Codes 9 and 11 return as 7, 10 and 12 as 8, and
    // 15 and 16 as 13 and 14, because their HDF5 datatypes are equal and the lowest match wins.
    const int recognised[] = {1, 2, 3, 4, 5, 6, 7, 8, 7, 8, 7, 8, 13, 14, 13, 14};
    const unsigned sizes[] = {1, 1, 2, 2, 4, 4, 8, 8, 8, 8, 8, 8, 4, 8, 4, 8};
    for (int code = dtSChar; code < dtString; ++code) {
        const auto type = static_cast<enum TDataType>(code);
        EXPECT_EQ(INode::HDFTypeToDataType(INode::DataTypeToHDFType(type)), recognised[code - 1]) << code;
        EXPECT_EQ(INode::GetDataTypeSize(type), sizes[code - 1]) << code;
    }
    for (const auto type : {ownType, dtVarString})
        EXPECT_ERROR(INode::DataTypeToHDFType(type), "invalid TDataType");
    for (const auto type : {ownType, dtString, dtVarString})
        EXPECT_ERROR(INode::GetDataTypeSize(type), "unknown datatype!");
    EXPECT_ERROR(INode::HDFTypeToDataType(Identifier(H5Tvlen_create(H5T_NATIVE_INT))), "invalid HDF type");
}

TEST_F(Node, AnAttributeKeepsEachValueWhole)
{
    // The lengths grow and shrink on purpose. An attribute that kept its old size would cut
    // "0123456789" to three characters, or leave a tail behind "xy".
    for (const std::string value : {"", "abc", "0123456789", "xy", "9876543210", ""}) {
        root->SetAttr("unit", value);
        EXPECT_EQ(root->GetAttr("unit"), value);
        EXPECT_EQ(root->ListAttrs(), Strings{"unit"});
    }
    EXPECT_EQ(root->GetAttrType("unit"), dtString);
}

TEST_F(Node, AttributesAreListedInOrderOfCreationUnderTheirWholeNames)
{
    // The names are not in alphabetical order, so a listing sorted by name would fail.
    const Strings names{"z", std::string(600, 'n'), "a"};
    for (const std::string& name : names)
        root->SetAttr(name, "value");
    EXPECT_EQ(root->ListAttrs(), names);

    root->DelAttr("z");
    EXPECT_FALSE(root->HasAttr("z"));
    EXPECT_EQ(root->GetNumberOfAttrs(), 2);
    EXPECT_ERROR(root->GetAttr("z"), "invalid attribute name: z");
    EXPECT_ERROR(root->GetAttrType("z"), "invalid attribute name: z");
    EXPECT_ERROR(root->DelAttr("z"), "could not delete attribute z");
    // Two attributes remain after the deletion, so 2 is the first index past the end.
    EXPECT_ERROR(root->GetAttrName(2), "could not open attribute by index");
    EXPECT_ERROR(root->GetAttrName(-1), "could not open attribute by index");
}

TEST_F(Node, AFailedWriteKeepsTheOldAttribute)
{
    root->SetAttr("unit", "bar");
    // HDF5 limits an attribute in ordinary compact storage to 64 KB. The old value must not be
    // deleted before the new one is known to fit.
    EXPECT_ERROR(root->SetAttr("unit", std::string(100'000, 'x')), "could not create or open attribute");

    Reopen("r");
    // "psi" is as long as the stored "bar" and "pascal" is longer, so both a rewrite in place and
    // a change of size are tried on the read-only file.
    EXPECT_ERROR(root->SetAttr("unit", "psi"), "could not write attribute");
    EXPECT_ERROR(root->SetAttr("unit", "pascal"), "could not write attribute");
    EXPECT_EQ(root->ListAttrs(), Strings{"unit"});
    EXPECT_EQ(root->GetAttr("unit"), "bar");
}

TEST_F(Node, ACopyOutlivesItsSourceAndItsGroup)
{
    // The group and the array returned here are destroyed at the end of the statement, so the copy
    // must keep what it needs open by itself.
    IArray copy = *root->CreateGroup("g")->CreateArray("a", Doubles{1, 2});
    EXPECT_EQ(Read(copy), (Doubles{1, 2}));

    copy = *root->CreateGroup("g")->CreateArray("b", Doubles{3});
    // Going from one value to three changes the dataset's size, which must work although the group
    // object is gone.
    copy.Set(Doubles{4, 5, 6});
    EXPECT_EQ(Read(*root->GetArray("g/b")), (Doubles{4, 5, 6}));
}

TEST_F(Node, AHandleThatOutlivesItsFileFailsCleanly)
{
    const auto oldRoot = root;
    const auto numbers = IArray::Create(file->FileID(), "numbers", Doubles{1, 2});
    const auto strings = root->CreateArray("strings", Strings{"a"});
    Reopen("r+");

    // Copying a stale array must not crash; the error appears on reading.
    EXPECT_ERROR(Read(IArray(*numbers)), "error reading from dataset");
    EXPECT_ERROR(numbers->Set(Doubles{3, 4}), "error writing to dataset");
    // Two values would fit the old dataset and fail on writing, whereas one value needs a new
    // dataset and fails on creating it.
    EXPECT_ERROR(numbers->Set(Doubles{3}), "could not create dataset");
    EXPECT_ERROR(Read<std::string>(*strings), "not a string array");
    EXPECT_ERROR(oldRoot->SetAttr("a", "b"), "could not create or open attribute");
    EXPECT_ERROR(oldRoot->ListAttrs(), "could not get number of attributes");
    EXPECT_ERROR(oldRoot->ListArrays(), "error getting number of objects in group");
    EXPECT_FALSE(oldRoot->HasArray("numbers"));
    EXPECT_EQ(Read(*root->GetArray("numbers")), (Doubles{1, 2}));
}
