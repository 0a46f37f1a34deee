// A program of its own, since the other tests link the library that this one loads.

#include "host/HXVCore.h"

#include <QLibrary>

#include <gtest/gtest.h>

TEST(LoadingTest, CommandsAreRegisteredForAsLongAsTheLibraryIsLoaded)
{
    const auto isRegistered = [](const char* name) {
        return bool(HXVCustomFunctionImp::getInstance()->customFunction(name));
    };
    // Nothing may be registered before the load, or the later checks would prove nothing about the
    // library.
    ASSERT_FALSE(isRegistered("tdrAboutQt"));

    QLibrary library(QCoreApplication::applicationDirPath() + "/libTDRPlugin.so");
    ASSERT_TRUE(library.load()) << library.errorString().toStdString();
    EXPECT_TRUE(library.resolve("getUIPluginFacade"));
    for (const char* name : {"tdrAboutQt", "TDRCMD_EDIT_ColumnNumber"})
        EXPECT_TRUE(isRegistered(name) && library.resolve(name)) << name;
    EXPECT_FALSE(isRegistered("TDRCMD_EDIT_COLUMNNUMBER"));
    EXPECT_FALSE(library.resolve("tdrColumnDetailCheckButtonEnable"));
    // This command is reachable only through the registry, as the library does not export its
    // name. It has to accept three null arguments and return true.
    EXPECT_TRUE(HXVCustomFunctionImp::getInstance()->customFunction("tdrColumnDetailCheckButtonEnable")(
        nullptr, nullptr, nullptr));

    // An entry left behind after this would point into code that is no longer mapped.
    ASSERT_TRUE(library.unload());
    for (const char* name : {"tdrAboutQt", "TDRCMD_EDIT_ColumnNumber", "tdrColumnDetailCheckButtonEnable"})
        EXPECT_FALSE(isRegistered(name)) << name;
}
