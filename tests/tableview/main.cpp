#include <QApplication>

int runTableViewTests(int argc, char** argv);
int runTechnicalSheetTests(int argc, char** argv);
int runHelpSubjectsTests(int argc, char** argv);

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    int failedClasses = 0;
    for (const auto run : {runTableViewTests, runTechnicalSheetTests, runHelpSubjectsTests})
        failedClasses += run(argc, argv) == 0 ? 0 : 1;
    return failedClasses;
}
