#include <QApplication>
#include <QLocale>

int runTutorialWindowTests(int argc, char** argv);
int runHelpMenuTests(int argc, char** argv);
int runPageNumberTests(int argc, char** argv);

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    int failedClasses = 0;
    for (const auto run : {runTutorialWindowTests, runHelpMenuTests, runPageNumberTests})
        failedClasses += run(argc, argv) == 0 ? 0 : 1;
    return failedClasses;
}
