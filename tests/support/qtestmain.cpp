// main() of the test suites that need a QApplication: offscreen unless told otherwise.

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char **argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("QTEST_DISABLE_STACK_DUMP", "1", 0);
    // Test programs live outside bin/, so they are told where the build's data is staged.
    setenv("QUILLANE_DATA_DIR", QUILLANE_STAGED_DATA, 0);
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
