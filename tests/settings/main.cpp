/*
 * Runs the three settings test suites in turn under one QApplication and exits with how many of
 * them reported a failure.
 */
#include <QApplication>

int runSuiteSettingsTests(int argc, char** argv);
int runTrimSpacesTests(int argc, char** argv);
int runClientLibraryPathTests(int argc, char** argv);

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    int failedClasses = 0;
    for (const auto run : {runSuiteSettingsTests, runTrimSpacesTests, runClientLibraryPathTests})
        failedClasses += run(argc, argv) == 0 ? 0 : 1;
    return failedClasses;
}
