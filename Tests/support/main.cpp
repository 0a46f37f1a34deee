#include "Sandbox.h"

#include "Host/ui/MainWindow.h"

#include <QApplication>

#include <gmock/gmock.h>
#include <sanitizer/lsan_interface.h>

// Read by the sanitizers. The font library keeps its caches until the process ends.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\n";
}
extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}
extern "C" const char* __ubsan_default_options()
{
    return "print_stacktrace=1";
}

int main(int argc, char* argv[])
{
    testing::InitGoogleMock(&argc, argv);
    const test::Sandbox sandbox;
    host::scaleToScreens(); // as the workbench does
    const QApplication app(argc, argv);
#ifdef __SANITIZE_ADDRESS__
    __lsan_ignore_object(QApplication::primaryScreen()); // the offscreen platform never deletes it
#endif
    return RUN_ALL_TESTS();
}
