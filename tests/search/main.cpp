/*
 * Runs both test groups under one application and returns how many of them failed, zero when all
 * pass.
 */
#include <QApplication>

int runNameSearchTests(int argc, char** argv);
int runSynonymPanelTests(int argc, char** argv);

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    int failedClasses = 0;
    for (const auto run : {runNameSearchTests, runSynonymPanelTests})
        failedClasses += run(argc, argv) == 0 ? 0 : 1;
    return failedClasses;
}
