/*
 * Runs the session text tests under a console-only application and returns 1 if they fail, 0
 * otherwise.
 */
#include <QCoreApplication>

int runSessionTextsTests(int argc, char** argv);

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    int failedClasses = 0;
    for (const auto run : {runSessionTextsTests})
        failedClasses += run(argc, argv) == 0 ? 0 : 1;
    return failedClasses;
}
