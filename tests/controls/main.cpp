/*
 * Runs every control test class listed below in one QApplication, with Brazilian Portuguese as the
 * default locale. Each runner gets the same arguments and runs even when an earlier one failed.
 * The exit code is the number of classes that failed, so zero means all passed.
 */
#include <QApplication>
#include <QLocale>

int runEventHooksTests(int argc, char** argv);
int runFocusMovesTests(int argc, char** argv);
int runDialogRolesTests(int argc, char** argv);
int runFieldControlsTests(int argc, char** argv);
int runDBGridTests(int argc, char** argv);
int runDBNavigatorTests(int argc, char** argv);
int runAccessibilityTests(int argc, char** argv);
int runScreenLookTests(int argc, char** argv);
int runToolkitTextsTests(int argc, char** argv);

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    int failedClasses = 0;
    for (const auto run :
         {runEventHooksTests, runFocusMovesTests, runDialogRolesTests, runFieldControlsTests, runDBGridTests,
          runDBNavigatorTests, runAccessibilityTests, runScreenLookTests, runToolkitTextsTests})
        failedClasses += run(argc, argv) == 0 ? 0 : 1;
    return failedClasses;
}
