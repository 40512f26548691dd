// The system's libraries that the program loads only when first needed are
// taken from the system's folder alone: a file of the same name in the
// program's folder, which under CTest is the current directory as well,
// is never loaded in their stead.

#include <gtest/gtest.h>

#include <string>
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include "calculator_windows.h"
#include "application/system_library.h"

namespace {

TEST(SystemLibraries, AreTakenFromTheSystemFolderAlone)
{
    EXPECT_NE(forms::systemLibraryFunction<decltype(ShellExecuteW)>(L"shell32.dll", "ShellExecuteW"), nullptr);
    EXPECT_EQ(forms::systemLibraryAddress(L"shell32.dll", "NoSuchFunction"), nullptr);
    // A library of the tests' own, beside this program.
    ASSERT_NE(GetFileAttributesW(besideThisProgram(L"refuse_about_window.dll").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(forms::systemLibraryAddress(L"refuse_about_window.dll", "refuseTheAboutWindow"), nullptr);
    EXPECT_EQ(GetModuleHandleW(L"refuse_about_window.dll"), nullptr);
}

}  // namespace
